// A small program on the emulated PC for driving the window host in tests: it paints
// known cells and shows on screen what the host hands over.
//
//   row 0:  "A" yellow on blue, "─" and "A" light grey on black, "█" blinking white on red,
//           and bytes 87h 88h (ç ê in code page 437, č ě in the Czech page)
//   row 2:  the bytes typed, as hex pairs
//   row 24: "C R B": the pointer's cell and the button word, as the game reads them
//
// Keys: F2 runs the font loader, F3 shows the cursor, F4 beeps; Esc ends like quit_game.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "hosts/window/window_host.h"
#include "pc/machine.h"

namespace {

void put(pc::Machine& m, int column, int row, std::uint8_t byte, std::uint8_t attribute) {
  const int offset = 2 * (row * pc::screen_columns + column);
  m.poke(offset, byte);
  m.poke(offset + 1, attribute);
}

void put_text(pc::Machine& m, int column, int row, const std::string& text, std::uint8_t attribute) {
  for (std::size_t k = 0; k < text.size(); ++k)
    put(m, column + static_cast<int>(k), row, static_cast<std::uint8_t>(text[k]), attribute);
}

void run(pc::Machine& m) {
  put(m, 0, 0, 'A', 0x1E);
  put(m, 2, 0, 0xC4, 0x07);
  put(m, 3, 0, 'A', 0x07);
  put(m, 5, 0, 0xDB, 0xCF);
  put(m, 7, 0, 0x87, 0x07);
  put(m, 8, 0, 0x88, 0x07);
  m.set_cursor_shape(0x2607);
  m.mouse_reset();
  m.mouse_show();
  int typed = 0;
  std::string status;
  for (;;) {
    const pc::MouseDriver::Registers r = m.mouse_read();
    char line[32];
    std::snprintf(line, sizeof line, "%d %d %d  ", r.cx / 8, r.dx / 8, r.bx);
    if (line != status) {
      status = line;
      m.mouse_hide();
      put_text(m, 0, 24, status, 0x70);
      m.mouse_show();
    }
    if (!m.key_pressed()) continue;
    const std::uint8_t key = m.read_key();
    if (key == 27) throw pc::ProgramEnded{pc::Ending::quit};
    const std::uint8_t scan = key == 0 ? m.read_key() : 0;
    for (std::uint8_t byte : key == 0 ? std::string{'\0', static_cast<char>(scan)} : std::string(1, key)) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02x", byte);
      if (typed < 40) put_text(m, 2 * typed++, 2, hex, 0x0F);
    }
    if (scan == 60) m.run_program("csvga.com", " /f:4");
    if (scan == 61) {
      m.set_cursor_shape(0x0D0E);
      m.goto_xy(11, 1);
    }
    if (scan == 62) {
      m.sound(440);
      m.delay(300);
      m.nosound();
    }
  }
}

}  // namespace

int main() {
  try {
    std::unique_ptr<pc::Host> host = hosts::make_window_host();
    pc::Machine machine(*host, pc::DosFiles({std::filesystem::current_path()}));
    pc::MachineScope scope(machine);
    pc::Ending ending = pc::Ending::quit;
    try {
      run(machine);
    } catch (const pc::ProgramEnded& end) {
      ending = end.ending;
    } catch (const pc::HostClosed& closed) {
      ending = closed.ending;
    }
    machine.finish(ending);
    std::cout << "ended " << (ending == pc::Ending::quit ? "quit" : "halt") << std::endl;
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "window_probe: " << e.what() << '\n';
    return 1;
  }
}
