/*
 * Picks the output form by the file name's ending and reports a failed dump as an exception.
 */
#include "hosts/headless/screen_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "hosts/headless/screen_dump.h"
#include "platform/utf8_path.h"
#ifdef VRBOL_VGA_PNG
#include "vga/vga.h"
#endif

namespace hosts {

std::string cannot_write(const std::string& file) { return "cannot write " + file + ": " + std::strerror(errno); }

void write_screen(const pc::Frame& frame, const std::string& file) {
#ifdef VRBOL_VGA_PNG
  // The case counts, and a name that is only ".png" gets the dump.
  if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) {
    vga::write_png(platform::utf8_path(file), frame, 1);
    return;
  }
#endif
  std::ofstream out(platform::utf8_path(file), std::ios::binary);
  out << screen_dump(frame);
  // Closing flushes what is still buffered, so the test below also catches a late write error.
  out.close();
  if (!out) throw std::runtime_error(cannot_write(file));
}

}  // namespace hosts
