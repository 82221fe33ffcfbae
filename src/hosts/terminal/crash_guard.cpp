#include "hosts/terminal/crash_guard.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace hosts::terminal {
namespace {

constexpr int crash_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int crash_signal_count = sizeof crash_signals / sizeof crash_signals[0];

std::string reset_bytes;
std::string terminal_path;  // the terminal, opened afresh to write to it without waiting
termios saved_modes{};
bool installed = false;
struct sigaction previous[crash_signal_count]{};

void on_crash(int signal, siginfo_t* info, void*) {
  [[maybe_unused]] const ssize_t ignored = write(STDOUT_FILENO, reset_bytes.data(), reset_bytes.size());
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_modes);
  for (int k = 0; k < crash_signal_count; ++k)
    if (crash_signals[k] == signal) sigaction(signal, &previous[k], nullptr);
  // A fault happens again when the handler returns, now for the handler before ours; a
  // signal that was sent is sent again.
  if (info->si_code <= 0) raise(signal);
}

}  // namespace

void install_crash_guard(std::string reset, const termios& shell_modes) {
  reset_bytes = std::move(reset);
  saved_modes = shell_modes;
  const char* name = ttyname(STDOUT_FILENO);
  terminal_path = name ? name : "";
  installed = true;
  struct sigaction action {};
  action.sa_sigaction = on_crash;
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int k = 0; k < crash_signal_count; ++k) sigaction(crash_signals[k], &action, &previous[k]);
}

void remove_crash_guard() {
  for (int k = 0; k < crash_signal_count; ++k) sigaction(crash_signals[k], &previous[k], nullptr);
  installed = false;
}

void restore_terminal_at_once() {
  if (!installed) return;
  // A file description of its own, so that not waiting is not left on the shell's.
  const int fd = terminal_path.empty() ? -1 : open(terminal_path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) {
    // CAN ends a control sequence cut short, so that the reset is read as it is.
    const char cancel = '\x18';
    if (write(fd, &cancel, 1) == 1) {
      [[maybe_unused]] const ssize_t ignored = write(fd, reset_bytes.data(), reset_bytes.size());
    }
    close(fd);
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
}

}  // namespace hosts::terminal
