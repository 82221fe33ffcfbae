/*
 * Hooks five crash signals to restore the terminal, then hands the signal to whichever handler was
 * there before. What the handler needs is stored in file-level variables beforehand, so it
 * allocates nothing while the program is crashing.
 */
#include "hosts/terminal/crash_guard.h"

#include <unistd.h>

#include <csignal>

namespace hosts::terminal {
namespace {

constexpr int crash_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int crash_signal_count = sizeof crash_signals / sizeof crash_signals[0];

std::string reset_bytes;
termios saved_modes{};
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
  // Filled in before the handlers are installed, since a signal may arrive right after the first
  // sigaction.
  reset_bytes = std::move(reset);
  saved_modes = shell_modes;
  struct sigaction action {};
  action.sa_sigaction = on_crash;
  // SA_SIGINFO supplies the si_code that on_crash tests; SA_NODEFER leaves the signal unblocked,
  // so its raise takes effect at once.
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int k = 0; k < crash_signal_count; ++k) sigaction(crash_signals[k], &action, &previous[k]);
}

void remove_crash_guard() {
  for (int k = 0; k < crash_signal_count; ++k) sigaction(crash_signals[k], &previous[k], nullptr);
}

}  // namespace hosts::terminal
