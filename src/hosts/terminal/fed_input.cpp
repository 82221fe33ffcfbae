#include "hosts/terminal/fed_input.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

namespace hosts::terminal {
namespace {

// The bytes as a file that reads to its end and then reports the end, as a terminal that
// was closed would.
std::FILE* file_holding(std::string_view bytes) {
  const int fd = ::memfd_create("fed-input", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::lseek(fd, 0, SEEK_SET) != 0) {
    ::close(fd);
    return nullptr;
  }
  return ::fdopen(fd, "rb");
}

}  // namespace

bool decode_fed_input(const char* term, std::string_view bytes, InputDecoder& decoder, pc::InputSink& sink) {
  std::FILE* in = file_holding(bytes);
  std::FILE* out = std::fopen("/dev/null", "wb");
  SCREEN* screen = in && out ? newterm(term, out, in) : nullptr;
  if (screen != nullptr) {
    SCREEN* previous = set_term(screen);
    prepare_input();
    decoder.read(&sink);
    endwin();
    set_term(previous);
    delscreen(screen);
  }
  if (in) std::fclose(in);
  if (out) std::fclose(out);
  return screen != nullptr;
}

}  // namespace hosts::terminal
