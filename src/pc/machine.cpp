#include "pc/machine.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "pc/host.h"

namespace pc {

namespace {

Machine* current_machine = nullptr;

}  // namespace

Machine& machine() { return *current_machine; }

MachineScope::MachineScope(Machine& m) { current_machine = &m; }
MachineScope::~MachineScope() { current_machine = nullptr; }

Machine::Machine(Host& host, DosFiles files) : host_(host), files_(std::move(files)) {
  for (int k = 0; k < video_bytes; k += 2) {
    video_[k] = ' ';
    video_[k + 1] = 0x07;
  }
  if (host_.pointing_device() == PointingDevice::driver) mouse_.install();
}

void Machine::poke(int offset, std::uint8_t value) {
  video_[offset] = value;
  screen_changed_ = video_changed_ = true;
  ++activity_;
}

void Machine::trace_line(std::string_view line) {
  if (trace_) *trace_ << line << '\n';
}

// ---- video BIOS ----

void Machine::set_text_mode() {
  trace_line("video-mode 3");
  for (int k = 0; k < video_bytes; k += 2) {
    video_[k] = ' ';
    video_[k + 1] = 0x07;
  }
  font_ = text::Font::Builtin;
  cursor_shape_ = 0x0607;
  cursor_column_ = cursor_row_ = 1;
  screen_changed_ = video_changed_ = true;
  ++activity_;
}

void Machine::set_cursor_shape(std::uint16_t cx) {
  char line[32];
  std::snprintf(line, sizeof line, "cursor-shape %04X", cx);
  trace_line(line);
  cursor_shape_ = cx;
  screen_changed_ = true;
  ++activity_;
}

// ---- console ----

void Machine::text_color(int color) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (color & 0x0F) | (color > 15 ? 0x80 : 0));
}

void Machine::text_background(int color) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((color & 0x07) << 4));
}

void Machine::goto_xy(int column, int row) {
  if (column < 1 || column > screen_columns || row < 1 || row > screen_rows) return;
  cursor_column_ = column;
  cursor_row_ = row;
  screen_changed_ = true;
}

void Machine::write(text::Bytes bytes) {
  for (char b : bytes) put_char(static_cast<std::uint8_t>(b));
}

void Machine::write_line(text::Bytes bytes) {
  write(bytes);
  put_char(13);
  put_char(10);
}

void Machine::put_char(std::uint8_t byte) {
  switch (byte) {
    case 7:
      beep();
      return;
    case 8:
      if (cursor_column_ > 1) --cursor_column_;
      return;
    case 10:
      newline();
      return;
    case 13:
      cursor_column_ = 1;
      return;
    default:
      break;
  }
  const int offset = 2 * ((cursor_row_ - 1) * screen_columns + (cursor_column_ - 1));
  video_[offset] = byte;
  video_[offset + 1] = attribute_;
  screen_changed_ = video_changed_ = true;
  ++activity_;
  if (++cursor_column_ > screen_columns) {
    cursor_column_ = 1;
    newline();
  }
}

void Machine::newline() {
  if (cursor_row_ < screen_rows)
    ++cursor_row_;
  else
    scroll_up();
}

void Machine::scroll_up() {
  constexpr int row_bytes = screen_columns * 2;
  std::copy(video_.begin() + row_bytes, video_.end(), video_.begin());
  for (int k = video_bytes - row_bytes; k < video_bytes; k += 2) {
    video_[k] = ' ';
    video_[k + 1] = attribute_;
  }
  screen_changed_ = video_changed_ = true;
  ++activity_;
}

void Machine::clear_screen() {
  for (int k = 0; k < video_bytes; k += 2) {
    video_[k] = ' ';
    video_[k + 1] = attribute_;
  }
  cursor_column_ = cursor_row_ = 1;
  screen_changed_ = video_changed_ = true;
  ++activity_;
}

void Machine::beep() {
  trace_line("beep");
  host_.tone(800);
  host_.silence();
}

bool Machine::key_pressed() {
  mouse_reads_since_key_look_ = 0;
  // A button change still queued is unread input too: the game tests the keyboard between
  // readings of the mouse, and the release that came with a press must not wait a sleep.
  poll(PollKind::keyboard, !keyboard_.empty() || !arrived_.empty() || mouse_.unread_changes() > 0);
  type_arrived_keys();
  return !keyboard_.empty();
}

std::uint8_t Machine::read_key() {
  mouse_reads_since_key_look_ = 0;
  type_arrived_keys();
  {
    // However the wait ends: a host that closes the game does so from inside it.
    struct Reading {
      bool& flag;
      explicit Reading(bool& f) : flag(f) { flag = true; }
      ~Reading() { flag = false; }
    } reading(reading_key_);
    while (keyboard_.empty()) {
      host_.poll(*this);
      type_arrived_keys();
      if (keyboard_.empty()) idle(true);
      type_arrived_keys();
    }
  }
  // The game has not looked at the mouse since its last reading: clicks made since then
  // (during a tone before this read, or while it waited) are past, and only the buttons'
  // current state is left for it.
  mouse_.forget_changes_since(std::min(changes_unread_at_mouse_read_, mouse_.unread_changes()));
  const std::uint8_t byte = keyboard_.front();
  keyboard_.pop_front();
  ++activity_;  // a key taken: the next key test answers differently
  return byte;
}

text::PString Machine::read_line(std::uint8_t refused) {
  constexpr std::size_t longest_line = 126;
  text::PString line;
  for (;;) {
    const std::uint8_t key = read_key();
    if (key == 0) {  // an extended key is no part of a line
      read_key();
      continue;
    }
    if (key == 13) {
      put_char(13);
      put_char(10);
      return line;
    }
    if (key == 8 || key == 27) {
      const std::size_t keep = key == 8 && !line.empty() ? line.size() - 1 : 0;
      while (line.size() > keep) {
        line = line.view().substr(0, line.size() - 1);
        write("\b \b");
      }
      continue;
    }
    if (key < 32 || (refused != 0 && key == refused) || line.size() >= longest_line) continue;
    line.push_back(static_cast<char>(key));
    put_char(key);
  }
}

// ---- mouse driver ----

void Machine::mouse_reset() {
  mouse_.reset();
  screen_changed_ = true;
  ++activity_;
}

void Machine::mouse_show() {
  mouse_.show();
  screen_changed_ = true;
}

void Machine::mouse_hide() {
  mouse_.hide();
  screen_changed_ = true;
}

MouseDriver::Registers Machine::mouse_read() {
  if (mouse_reads_since_key_look_ < 2) ++mouse_reads_since_key_look_;
  if (!arrived_.empty() && mouse_reads_since_key_look_ >= 2) point_with_arrived_keys();
  poll(PollKind::mouse, mouse_.unread_changes() > 0 || !arrived_.empty());
  const std::size_t unread = mouse_.unread_changes();
  const MouseDriver::Registers r = mouse_.read();
  changes_unread_at_mouse_read_ = mouse_.unread_changes();
  if (changes_unread_at_mouse_read_ < unread) ++activity_;  // a change read is news to the game
  return r;
}

void Machine::mouse_horizontal_limits(int min_x, int max_x) {
  mouse_.set_horizontal_limits(min_x, max_x);
  screen_changed_ = true;
}

void Machine::mouse_vertical_limits(int min_y, int max_y) {
  mouse_.set_vertical_limits(min_y, max_y);
  screen_changed_ = true;
}

// ---- speaker and clock ----

void Machine::sound(int hz) {
  trace_line("sound " + std::to_string(hz));
  host_.tone(hz);
}

void Machine::nosound() {
  trace_line("nosound");
  host_.silence();
}

void Machine::delay(int milliseconds) {
  trace_line("delay " + std::to_string(milliseconds));
  present_if_changed();
  host_.delay(*this, milliseconds);
}

// ---- DOS program execution ----

void Machine::run_program(std::string_view name, std::string_view tail) {
  trace_line("exec " + std::string(name) + " \"" + std::string(tail) + "\"");
  if (same_name_ignoring_case(name, "csvga.com")) {
    font_ = text::Font::Czech;
    screen_changed_ = true;
    ++activity_;
  } else if (same_name_ignoring_case(name, "mouse.exe")) {
    if (host_.pointing_device() != PointingDevice::none) mouse_.install();
  }
}

// ---- input and waiting ----

void Machine::pointer_moved(int x, int y) {
  mouse_.host_moved(x, y);
  ++activity_;
  screen_changed_ = true;
}

void Machine::buttons_changed(std::uint16_t buttons) {
  mouse_.host_buttons(buttons);
  ++activity_;
}

void Machine::key_pressed(Key key, unsigned modifiers) { key_arrived({key, 0, true, modifiers}); }

void Machine::character_typed(char32_t c, unsigned modifiers) { key_arrived({Key::escape, c, false, modifiers}); }

bool Machine::key_from_pad(Key key) {
  if (!reading_key_) return false;
  key_arrived({key, 0, true, 0});
  return true;
}

// What the key is, the game's next reading of its input decides (keyboard_pointer.cpp).
void Machine::key_arrived(const ArrivedKey& key) {
  if (!arrived_.full()) arrived_.push_back(key);
  mouse_reads_since_key_look_ = 0;
  ++activity_;
}

void Machine::type_arrived_keys() {
  for (; !arrived_.empty(); arrived_.pop_front()) type_key(arrived_.front());
}

void Machine::type_key(const ArrivedKey& key) {
  type(key.named ? dos_key(key.key, key.modifiers) : dos_character(key.character, key.modifiers));
}

// One key press: its bytes go in together, or not at all when the buffer is full.
void Machine::type(KeyBytes key) {
  if (key.count == 0) return;
  if (keyboard_.size() + static_cast<std::size_t>(key.count) <= keyboard_capacity)
    for (int k = 0; k < key.count; ++k) keyboard_.push_back(key.bytes[k]);
  ++activity_;
}

void Machine::poll(PollKind kind, bool unread) {
  host_.poll(*this);
  // A mouse reading or a key test that finds nothing new since the previous one of its
  // kind (nothing drawn, no input, no key taken) tells the game what it already knows: the
  // game waits, so the screen is shown. Each kind counts apart, because a loop may read the
  // mouse once more after testing the keyboard and only then see where it stands. It
  // sleeps only when nothing is left unread either (a click's release held back for the
  // shortest click is read by the readings that follow). Input that ends the sleep is new to
  // the next poll of each kind, so they read it before the machine sleeps again.
  //
  // One quiet poll is not yet a wait: the game often reads the mouse once more and only
  // then draws what that reading says (the menu bar lights the item the pointer came to
  // after its second reading). The second quiet poll in a row is: whatever the game drew
  // before it is on the screen when the machine sleeps.
  const auto k = static_cast<std::size_t>(kind);
  quiet_polls_[k] = activity_ == seen_activity_[k] ? std::min(quiet_polls_[k] + 1, 2) : 0;
  seen_activity_[k] = activity_;
  if (quiet_polls_[k] < 2) return;
  present_if_changed();
  if (unread) return;
  host_.wait(*this, false);
}

void Machine::idle(bool for_key) {
  present_if_changed();
  host_.wait(*this, for_key);
}

void Machine::present_if_changed() {
  if (!screen_changed_) return;
  screen_changed_ = false;
  // The game places the cursor and shows the pointer again and again while nothing moves,
  // and polls the mouse thousands of times a second: without a write to video memory, the
  // few fields beside it say whether the frame differs, with no copy of the screen.
  if (!video_changed_ && font_ == presented_.font && cursor_shape_ == presented_.cursor_shape &&
      cursor_column_ == presented_.cursor_column && cursor_row_ == presented_.cursor_row &&
      mouse_.pointer_visible() == presented_.pointer_visible &&
      mouse_.pointer_x() / mouse_pixels_per_cell == presented_.pointer_column &&
      mouse_.pointer_y() / mouse_pixels_per_cell == presented_.pointer_row)
    return;
  video_changed_ = false;
  // Only a frame that differs is worth a host's drawing.
  const Frame now = frame();
  if (now == presented_) return;
  presented_ = now;
  host_.present(presented_);
}

std::int64_t Machine::time_of_day_us() { return host_.time_of_day_us(); }

void Machine::finish(Ending ending) { host_.finish(ending, frame()); }

Frame Machine::frame() const {
  Frame f;
  f.video = video_;
  f.font = font_;
  f.cursor_shape = cursor_shape_;
  f.cursor_column = cursor_column_;
  f.cursor_row = cursor_row_;
  f.pointer_visible = mouse_.pointer_visible();
  f.pointer_column = mouse_.pointer_x() / mouse_pixels_per_cell;
  f.pointer_row = mouse_.pointer_y() / mouse_pixels_per_cell;
  return f;
}

}  // namespace pc
