// Drives the terminal host without the game, for the tmux tests: shows every byte of the
// current font, colours, and what the host delivers. Keys with a job:
//   f font   p pointer   c cursor   b tone   d delay of 300 ms   q quit   h halt   k crash
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "hosts/terminal/terminal_host.h"

namespace {

// Records what the host delivers and paints it as text. The input methods only store values and
// set changed; main polls that flag, runs the bytes in commands, and calls show to write the state
// into the frame.
class Probe final : public pc::InputSink {
 public:
  void pointer_moved(int x, int y) override {
    x_ = x;
    y_ = y;
    changed = true;
  }
  // Counted as well as stored, so a press and release between two pictures still shows as two
  // changes although the word is back at its old value.
  void buttons_changed(std::uint16_t buttons) override {
    buttons_ = buttons;
    ++button_changes_;
    changed = true;
  }
  void key_pressed(pc::Key key, unsigned modifiers) override { type(pc::dos_key(key, modifiers)); }
  void character_typed(char32_t c, unsigned modifiers) override { type(pc::dos_character(c, modifiers)); }
  pc::Frame current_frame() const override { return {}; }

  // The bytes the keyboard buffer gets, as the machine makes them.
  void type(const pc::KeyBytes& key) {
    // Each byte goes two ways: keys_ keeps the latest 16 for display, dropping the oldest, while
    // commands collects them until main clears it. A key that gives no bytes still sets changed.
    for (int k = 0; k < key.count; ++k) {
      keys_.push_back(key.bytes[k]);
      if (keys_.size() > 16) keys_.erase(keys_.begin());
      commands.push_back(key.bytes[k]);
    }
    changed = true;
  }

  // Rewrites the status rows 0, 11 and 12 and the pointer's cell, and leaves the rest of the frame
  // alone. The alternative texts are padded to 12 characters so that the shorter one covers the
  // longer.
  void show(pc::Frame& frame, pc::PointingDevice device, int bells, int delays) const {
    put(frame, 0, 0, frame.font == text::Font::Czech ? "font czech  " : "font builtin", 0x07);
    put(frame, 20, 0, device == pc::PointingDevice::driver ? "mouse driver" : "mouse none  ", 0x07);
    std::string keys = "keys:";
    char hex[8];
    for (std::uint8_t k : keys_) {
      std::snprintf(hex, sizeof hex, " %02x", k);
      keys += hex;
    }
    // At most 5 + 16 * 3 = 53 characters, so the padding length cannot go below zero.
    put(frame, 0, 11, keys + std::string(80 - keys.size(), ' '), 0x07);
    char mouse[80];
    std::snprintf(mouse, sizeof mouse, "pointer %3d %3d buttons %d changes %-4d bells %d delays %d", x_, y_,
                  buttons_, button_changes_, bells, delays);
    put(frame, 0, 12, mouse, 0x07);
    // Positions count 8 to a cell in both directions: x 639 is column 79, and 640 would be held at
    // 79 as well.
    frame.pointer_column = std::min(x_ / 8, pc::screen_columns - 1);
    frame.pointer_row = std::min(y_ / 8, pc::screen_rows - 1);
  }

  // Cuts the text at the right edge, so a long string never runs into the next row. The row itself
  // is not checked and must be 0 to 24.
  static void put(pc::Frame& frame, int column, int row, const std::string& s, std::uint8_t attribute) {
    for (std::size_t k = 0; k < s.size() && column + k < pc::screen_columns; ++k) {
      const std::size_t cell = row * pc::screen_columns + column + k;
      frame.video[2 * cell] = static_cast<std::uint8_t>(s[k]);
      frame.video[2 * cell + 1] = attribute;
    }
  }

  // Starts true, so main draws the first picture before it waits for input.
  bool changed = true;
  std::vector<std::uint8_t> commands;

 private:
  int x_ = 0, y_ = 0;
  std::uint16_t buttons_ = 0;
  int button_changes_ = 0;
  std::vector<std::uint8_t> keys_;
};

pc::Frame first_frame() {
  pc::Frame frame;
  for (int k = 0; k < 256; ++k) {  // every byte, 32 a row, on rows 2 to 9
    // Byte 65 lands on row 2 + 65 / 32 = 4, column 1.
    const int cell = (2 + k / 32) * pc::screen_columns + k % 32;
    frame.video[2 * cell] = static_cast<std::uint8_t>(k);
    frame.video[2 * cell + 1] = 0x07;
  }
  for (int a = 0; a < 256; ++a) {  // every attribute on rows 14 to 17, 64 a row
    // Attribute 200 lands on row 14 + 200 / 64 = 17, column 8.
    const int cell = (14 + a / 64) * pc::screen_columns + a % 64;
    frame.video[2 * cell] = 'A';
    frame.video[2 * cell + 1] = static_cast<std::uint8_t>(a);
  }
  // What a hostile picture might hold: a title change and a clear-screen request.
  Probe::put(frame, 0, 20, "\x1b]2;PWNED\x07\x1b[2J\x1b[?1003l", 0x07);
  Probe::put(frame, 79, 24, "#", 0x4F);
  frame.pointer_visible = true;
  frame.cursor_shape = 0x2607;  // hidden
  return frame;
}

}  // namespace

int main() {
  std::unique_ptr<pc::Host> host;
  try {
    // Nothing can be shown without a host, so a failure to make one is reported on stderr with
    // exit code 1.
    host = hosts::make_terminal_host();
  } catch (const std::runtime_error& e) {
    std::cerr << "terminal_probe: " << e.what() << '\n';
    return 1;
  }
  Probe probe;
  pc::Frame frame = first_frame();
  int bells = 0, delays = 0;
  try {
    for (;;) {
      // Poll comes first, and the loop waits only if nothing has changed. After a wait it polls
      // again before it draws.
      host->poll(probe);
      if (!probe.changed) {
        host->wait(probe, false);
        continue;
      }
      probe.changed = false;
      for (std::uint8_t command : probe.commands) {
        switch (command) {
          case 'f': frame.font = frame.font == text::Font::Czech ? text::Font::Builtin : text::Font::Czech; break;
          case 'p': frame.pointer_visible = !frame.pointer_visible; break;
          case 'c':
            // Switches 2607h, hidden, to 0607h, shown, and back; the bit flipped is the one that
            // hides the cursor.
            frame.cursor_shape ^= 0x2000;
            frame.cursor_column = 5;
            frame.cursor_row = 12;
            break;
          case 'b':
            host->tone(440);
            host->silence();
            ++bells;
            break;
          case 'd':
            host->delay(probe, 300);
            ++delays;
            break;
          case 'q': host->finish(pc::Ending::quit, frame); return 0;
          case 'h': host->finish(pc::Ending::halt, frame); return 0;
          // abort runs no destructors and finish is not called, so the host gets no orderly end
          // here.
          case 'k': std::abort();
          default: break;
        }
      }
      probe.commands.clear();
      probe.show(frame, host->pointing_device(), bells, delays);
      host->present(frame);
    }
  } catch (const pc::HostClosed& closed) {
    // A host call in the loop can end the program by throwing HostClosed, which carries the ending
    // to pass on; the frame goes out as it stood then.
    host->finish(closed.ending, frame);
  }
  return 0;
}
