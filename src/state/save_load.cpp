#include "state/save_load.h"

#include <array>
#include <optional>

#include "mouse/mouse.h"
#include "pc/machine.h"
#include "screen/text_screen.h"
#include "screen/windows.h"
#include "state/save_file.h"
#include "text/catalogue.h"

namespace state {

namespace {

constexpr text::Bytes free_position = "........................."_k;
constexpr int list_column = 28;
// A name the game wrote is at most 20 bytes; a foreign file shows no more than fits
// inside the window, so the listing never runs over the screen.
constexpr std::size_t longest_listed_name = 27;

// An ordinary file of at least 4 bytes: the least a save can be.
std::optional<pc::DirectoryEntry> occupied(int position) {
  auto entry = pc::machine().files().find(save_file_name(position));
  if (entry && entry->size >= 4) return entry;
  return std::nullopt;
}

void write_listed_name(const pc::DirectoryEntry& entry) {
  auto file = pc::machine().files().open(entry);
  if (!file) return;
  text::PString name;
  for (std::uint8_t b = file->read_byte(); !file->at_end() && b != 0xFF && name.size() < longest_listed_name;
       b = file->read_byte())
    name.push_back(static_cast<char>(b));
  pc::machine().write(name);
}

// The dialog window with every position; returns the position chosen, or nothing for the
// cancel entry. The window stays on the screen either way.
std::optional<int> choose_position(text::Bytes title) {
  pc::Machine& m = pc::machine();
  screen::open_window(25, 7, 55, 19, title, screen::style_normal);
  m.text_color(screen::black);
  m.text_background(screen::green);
  m.goto_xy(list_column, 18);
  m.write(text::translated("********* Zrušit ********"_k));
  m.text_background(screen::light_gray);
  for (int n = 1; n <= save_positions; ++n) {
    m.goto_xy(list_column, n + 7);
    if (auto entry = occupied(n))
      write_listed_name(*entry);
    else
      m.write(free_position);
  }
  mouse::mouse_show();
  screen::say_window(pc::TextKind::window, text::translated(title), "");
  // Tab goes through the ten positions, then the cancel entry.
  std::array<pc::Cell, save_positions + 1> targets;
  for (int n = 0; n <= save_positions; ++n) targets[n] = {list_column, n + 7};
  m.set_targets(targets);
  mouse::MouseState mouse;
  do mouse::mouse_read(mouse);
  while (mouse.buttons == 0 || mouse.column < 25 || mouse.column > 53 || mouse.row < 7 || mouse.row > 17);
  if (mouse.row == 17) return std::nullopt;
  return mouse.row - 6;
}

// The name prompt; the name starts one blank into it.
void open_name_prompt() {
  screen::open_window(30, 10, 50, 12, " Nové Jméno "_k, screen::style_normal);
  screen::say_window(pc::TextKind::window, text::translated(" Nové Jméno "_k), "");
  pc::machine().write(" "_k);
}

// Byte 255 would end the name early in the file, so it is never taken.
text::PString read_name() { return pc::machine().read_line(0xFF); }

text::Bytes failure_reason(pc::WriteFailure why) {
  switch (why) {
    case pc::WriteFailure::disk_full: return text::translated("  Disk je plnej."_k);
    case pc::WriteFailure::no_permission: return text::translated("  Sem nesmíš nic zapisovat."_k);
    default: return text::translated("  Soubor nejde zapsat."_k);
  }
}

// The message, why, and that a key goes on, each on its own line.
void report_failed_save(pc::WriteFailure why) {
  pc::Machine& m = pc::machine();
  screen::open_window(20, 10, 57, 14, " ERROR "_k, screen::style_error);
  m.write(text::translated("  Hra nebyla uložena."_k));
  m.goto_xy(21, 12);
  m.write(failure_reason(why));
  m.goto_xy(21, 13);
  m.write(text::translated("  Pokračuj klávesou ..."_k));
  screen::say_window(pc::TextKind::window, text::translated(" ERROR "_k),
                     text::concat(text::concat(text::translated("Hra nebyla uložena. "_k), failure_reason(why)),
                                  text::translated(" Pokračuj klávesou ..."_k)));
  m.read_key();
}

void report_damaged_save() {
  screen::open_window(20, 10, 57, 12, " MESÁŽ "_k, screen::style_error);
  pc::machine().write_line(text::translated("  Hele, tendle save je vadnej ..."_k));
  screen::say_window(pc::TextKind::window, text::translated(" MESÁŽ "_k), text::translated("Hele, tendle save je vadnej ..."_k));
  pc::machine().read_key();
}

}  // namespace

void save_game(const GameState& state) {
  const std::optional<int> position = choose_position(" SAVE "_k);
  if (!position) return;
  pc::Machine& m = pc::machine();
  while (m.key_pressed()) m.read_key();
  open_name_prompt();
  screen::cursor_show();
  text::PString name = read_name();
  screen::cursor_hide();
  while (name.size() > longest_save_name) {
    open_name_prompt();
    name = read_name();
  }

  // The new file is written beside the old one and replaces it only once it is whole.
  pc::WriteFailure why = pc::WriteFailure::other;
  auto file = m.files().create(save_file_name(*position), &why);
  if (file) {
    file->write(encode_save(name, state));
    if (file->commit()) return;
    why = file->failure();
  }
  report_failed_save(why);
}

void load_game(GameState& state) {
  const std::optional<int> position = choose_position(" LOAD "_k);
  if (!position) return;
  const pc::DosFiles& files = pc::machine().files();
  const auto entry = files.find(save_file_name(*position));
  if (!entry) return;
  std::optional<GameState> loaded;
  if (auto file = files.open(*entry)) loaded = decode_save(*file);
  if (loaded)
    state = *loaded;
  else
    report_damaged_save();
}

void remove_unfinished_saves() {
  for (int n = 1; n <= save_positions; ++n) pc::machine().files().remove_unfinished_writes(save_file_name(n));
}

}  // namespace state
