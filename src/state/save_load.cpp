#include "state/save_load.h"

#include <array>
#include <optional>
#include <string>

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

// The pointer cells that choose: a position's row (7 for position 1) or the cancel entry's.
constexpr int cancel_row = 17;
bool in_list(const mouse::MouseState& m) { return m.column >= 25 && m.column <= 53 && m.row >= 7 && m.row <= cancel_row; }

// An ordinary file of at least 4 bytes: the least a save can be.
std::optional<pc::DirectoryEntry> occupied(int position) {
  auto entry = pc::machine().files().find(save_file_name(position));
  if (entry && entry->size >= 4) return entry;
  return std::nullopt;
}

text::PString listed_name(const pc::DirectoryEntry& entry) {
  text::PString name;
  auto file = pc::machine().files().open(entry);
  if (!file) return name;
  for (std::uint8_t b = file->read_byte(); !file->at_end() && b != 0xFF && name.size() < longest_listed_name;
       b = file->read_byte())
    name.push_back(static_cast<char>(b));
  return name;
}

// What a row of the list says as the pointer comes onto it: "3: Konec hry", "4: volno",
// or the cancel entry.
class PositionNames {
 public:
  void list(int position, text::Bytes name) {
    text::PString& line = lines_[position - 1];
    line = std::to_string(position);
    line.append(": "_k);
    line.append(name.empty() ? text::translated("volno"_k) : name);
  }
  void follow(const mouse::MouseState& m) {
    const int row = in_list(m) ? m.row : 0;
    if (row != 0 && row != last_row_) pc::machine().say(pc::TextKind::label, row == cancel_row ? text::translated("Zrušit"_k) : lines_[row - 7].view());
    last_row_ = row;
  }

 private:
  std::array<text::PString, save_positions> lines_;
  int last_row_ = 0;
};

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
  PositionNames names;
  for (int n = 1; n <= save_positions; ++n) {
    m.goto_xy(list_column, n + 7);
    const auto entry = occupied(n);
    const text::PString name = entry ? listed_name(*entry) : text::PString();
    m.write(entry ? text::Bytes(name) : free_position);
    names.list(n, name);
  }
  mouse::mouse_show();
  screen::say_window(pc::TextKind::window, text::translated(title), "");
  // Tab goes through the ten positions, then the cancel entry.
  std::array<pc::Cell, save_positions + 1> targets;
  for (int n = 0; n <= save_positions; ++n) targets[n] = {list_column, n + 7};
  m.set_targets(targets);
  mouse::MouseState mouse;
  do {
    mouse::mouse_read(mouse);
    names.follow(mouse);
  } while (mouse.buttons == 0 || !in_list(mouse));
  if (mouse.row == cancel_row) return std::nullopt;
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

// Nothing on the screen shows that a save went well: a player who does not see hears it.
void report_saved(int position, text::Bytes name) {
  text::PString line = text::translated("Hra uložena na pozici "_k);
  line.append(std::to_string(position));
  line.append(text::translated(name.empty() ? " bez jména."_k : " jako "_k));
  if (!name.empty()) {
    line.append(name);
    line.append("."_k);
  }
  pc::machine().say(pc::TextKind::window, line);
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
    if (file->commit()) return report_saved(*position, name);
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
