#include "hosts/terminal/fed_input.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace hosts::terminal {

// A pipe that never blocks stands for the terminal: once it is empty a read fails as one of
// a terminal with nothing more to say does, also in the middle of a mouse report.
FedTerminal::FedTerminal(const char* term) {
  int fds[2];
  if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
  write_fd_ = fds[1];
  in_ = ::fdopen(fds[0], "rb");
  if (in_ == nullptr) ::close(fds[0]);
  out_ = std::fopen("/dev/null", "wb");
  if (in_ == nullptr || out_ == nullptr) return;
  screen_ = newterm(term, out_, in_);
  if (screen_ == nullptr) return;
  SCREEN* previous = set_term(screen_);
  prepare_input();
  set_term(previous);
}

// Every byte is there at once: the rest of a sequence begun has nothing to wait for.
InputDecoder FedTerminal::decoder() const {
  if (screen_ == nullptr) return InputDecoder(-1, 0);
  SCREEN* previous = set_term(screen_);
  InputDecoder decoder(::fileno(in_), 0);
  set_term(previous);
  return decoder;
}

FedTerminal::~FedTerminal() {
  if (screen_ != nullptr) {
    SCREEN* previous = set_term(screen_);
    endwin();
    set_term(previous);
    delscreen(screen_);
  }
  if (in_) std::fclose(in_);
  if (out_) std::fclose(out_);
  if (write_fd_ >= 0) ::close(write_fd_);
}

void FedTerminal::feed(std::string_view bytes, InputDecoder& decoder, pc::InputSink& sink) {
  if (screen_ == nullptr) return;
  // The bytes arrive in pieces as large as the pipe holds; each is read to its end.
  for (;;) {
    const ssize_t written = ::write(write_fd_, bytes.data(), bytes.size());
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    decoder.read(&sink);
    if (bytes.empty() || (written < 0 && errno != EAGAIN)) break;
  }
  // A read takes a bounded part: what it left in the pipe is read too.
  int left = 0;
  while (::ioctl(::fileno(in_), FIONREAD, &left) == 0 && left > 0) decoder.read(&sink);
}

}  // namespace hosts::terminal
