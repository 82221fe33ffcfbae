// The emulated PC that the game runs on: video memory, the video BIOS, a Crt-like console,
// the keyboard buffer, the mouse driver, the speaker, the clock, DOS files and program
// execution. The game polls it in busy loops, as it polled the real one; the machine turns
// a poll that finds nothing new into a wait in the host, so those loops cost nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "pc/accessibility.h"
#include "pc/dos_files.h"
#include "pc/fixed_queue.h"
#include "pc/frame.h"
#include "pc/input.h"
#include "pc/mouse_driver.h"
#include "text/kstring.h"

namespace pc {

class Host;

// The game ends: quit_game and halt_game unwind to main with this.
struct ProgramEnded {
  Ending ending;
};

class Machine : private InputSink {
 public:
  Machine(Host& host, DosFiles files);

  // -- video memory, page 0 of segment B800h --
  void poke(int offset, std::uint8_t value);

  // -- video BIOS, INT 10h --
  void set_text_mode();                     // AH=0, AL=3
  void set_cursor_shape(std::uint16_t cx);  // AH=1

  // -- the console (the Crt unit's rules) --
  void text_color(int color);       // above 15: colour and 15 with blink
  void text_background(int color);  // keeps three bits
  std::uint8_t text_attribute() const { return attribute_; }
  void goto_xy(int column, int row);  // 1-based; positions outside the screen are ignored
  int where_x() const { return cursor_column_; }
  int where_y() const { return cursor_row_; }
  void write(text::Bytes bytes);       // at the cursor, with 7, 8, 10 and 13 as controls
  void write_line(text::Bytes bytes);  // then CR LF
  void clear_screen();
  bool key_pressed();
  std::uint8_t read_key();  // waits; an extended key reads as 0, then its scan code
  // Line input with simple editing: bytes from 32 echoed and kept (up to 126), Backspace,
  // Esc clears the line, Enter ends it. `refused` is a byte never taken (0: none).
  text::PString read_line(std::uint8_t refused = 0);

  // -- mouse driver, INT 33h --
  void mouse_reset();
  void mouse_show();
  void mouse_hide();
  MouseDriver::Registers mouse_read();
  void mouse_horizontal_limits(int min_x, int max_x);
  void mouse_vertical_limits(int min_y, int max_y);
  const MouseDriver& mouse() const { return mouse_; }

  // -- speaker and clock --
  void sound(int hz);
  void nosound();
  void delay(int milliseconds);
  std::int64_t time_of_day_us();

  // -- DOS --
  const DosFiles& files() const { return files_; }
  // The built-in programs: "csvga.com" puts the Czech font in place, "mouse.exe" installs
  // the mouse driver where there is a pointing device. No host program is ever started.
  void run_program(std::string_view name, std::string_view tail);

  // -- for players without a mouse or without sight (keyboard_pointer.cpp) --
  // The cells Tab and Shift+Tab put the pointer on, in order, until the game publishes
  // others; the game publishes them for the screen it polls.
  void set_targets(std::span<const Cell> targets);
  // Targets that depend on what the game holds (a room's hotspots that exist now): worked
  // out only when a key asks for them, so a polling pass pays nothing for them.
  using TargetSource = std::function<TargetList(std::span<Cell, max_targets> into, Cell pointer)>;
  void set_target_source(TargetSource source);
  // Letters that click a cell while the keyboard points, until the game publishes targets
  // again (so they belong to the screen that set them with its targets).
  void set_shortcuts(std::span<const Shortcut> shortcuts);
  // Counts the targets published, so a publisher can tell its own still stand.
  std::uint64_t targets_version() const { return targets_version_; }
  void set_text_sink(TextSink* sink) { text_sink_ = sink; }
  // A text the game shows, for the sink: blanks around it trimmed, a line with nothing to
  // read (a blank band, the bare "&" of an empty hand) and the status line written again
  // with the label it shows are left out.
  void say(TextKind kind, text::Bytes line);
  // The last kept_texts lines said, oldest first, for the host to show again.
  std::vector<text::PString> last_texts() const override { return last_texts_; }

  // -- the machine's own --
  void set_trace(std::ostream* trace) { trace_ = trace; }
  void trace_line(std::string_view line);
  Frame frame() const;
  void finish(Ending ending);

 private:
  void pointer_moved(int x, int y) override;
  void buttons_changed(std::uint16_t buttons) override;
  void key_pressed(Key key, unsigned modifiers) override;
  void character_typed(char32_t c, unsigned modifiers) override;
  Frame current_frame() const override { return frame(); }
  bool key_from_pad(Key key) override;
  void read_aloud(TextKind kind, text::Bytes line) override;
  void type(KeyBytes bytes);

  // A key waits unread until the game next reads its input, which decides what it is: a
  // key test or read types it into the keyboard buffer; two reads of the mouse with no
  // look at the keyboard since the key came say the game waits on the mouse alone, and
  // then a key bound to one of the pointer's actions (pointer_keys(): arrows, Tab, Enter,
  // Space, Backspace, Delete, the shortcuts' letters unless the player chose others) moves
  // or clicks the pointer and every other key is typed. A click key is typed,
  // not clicked, while a mouse button is held; one the keyboard repeats by itself clicks no
  // more.
  struct ArrivedKey {
    Key key;             // when `named`
    char32_t character;  // when it is text
    bool named;
    unsigned modifiers;
  };
  void key_arrived(const ArrivedKey& key);
  bool keyboard_points() const;
  void type_arrived_keys();
  void point_with_arrived_keys();
  // False when the key is no pointing key and must be typed.
  bool point_with_key(const ArrivedKey& key);
  bool click_with_key(std::uint16_t button, bool repeated);
  bool click_shortcut(char letter, bool repeated);
  void type_key(const ArrivedKey& key);
  void point_at(int x, int y);
  void move_pointer_by(int columns, int rows);
  void click_by_key(std::uint16_t button);
  void point_at_target(int direction);

  // Every read of the mouse and every key test comes here; `unread` says the game has
  // input waiting for the read that follows, so it must not sleep.
  enum class PollKind { mouse, keyboard };
  void poll(PollKind kind, bool unread);
  // A wait with nothing new: show the screen, then let the host block.
  void idle(bool for_key);
  // Hands the host the frame when it differs from the one it was last given.
  void present_if_changed();
  void put_char(std::uint8_t byte);
  void newline();
  void scroll_up();
  void beep();

  static constexpr std::size_t keyboard_capacity = 256;

  Host& host_;
  DosFiles files_;
  MouseDriver mouse_;
  std::array<std::uint8_t, video_bytes> video_{};
  text::Font font_ = text::Font::Builtin;
  std::uint16_t cursor_shape_ = 0x0607;
  int cursor_column_ = 1, cursor_row_ = 1;
  std::uint8_t attribute_ = 0x07;
  FixedQueue<std::uint8_t, keyboard_capacity> keyboard_;
  FixedQueue<ArrivedKey, keyboard_capacity> arrived_;  // keys not yet decided, oldest first
  std::ostream* trace_ = nullptr;

  Frame presented_;              // what the host was last given
  bool screen_changed_ = true;   // something that shows may have changed since then
  bool video_changed_ = true;    // video memory was written since then
  std::uint64_t activity_ = 0;   // counts drawing, input and keys taken
  std::array<std::uint64_t, 2> seen_activity_{~0ull, ~0ull};  // at each kind's previous poll
  std::array<int, 2> quiet_polls_{};  // of each kind in a row that found nothing new, up to 2
  bool reading_key_ = false;  // the game waits in a key read, and reads nothing else
  int mouse_reads_since_key_look_ = 0;  // since the game last tested or read the keyboard, or a key came
  std::size_t changes_unread_at_mouse_read_ = 0;  // the driver's queue as the game's last reading left it
  std::array<Cell, max_targets> targets_{};
  std::size_t target_count_ = 0;
  TargetSource target_source_;
  std::array<Shortcut, max_shortcuts> shortcuts_{};
  std::size_t shortcut_count_ = 0;
  std::uint64_t targets_version_ = 0;
  TextSink* text_sink_ = nullptr;
  text::PString last_label_;
  std::vector<text::PString> last_texts_;  // the last kept_texts lines said, oldest first
};

// The machine the game runs on. One exists at a time; MachineScope installs it.
Machine& machine();

class MachineScope {
 public:
  explicit MachineScope(Machine& m);
  ~MachineScope();
  MachineScope(const MachineScope&) = delete;
  MachineScope& operator=(const MachineScope&) = delete;
};

}  // namespace pc
