#include "hosts/terminal/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace hosts::terminal {
namespace {

constexpr int watched[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGWINCH};
constexpr int watched_count = sizeof watched / sizeof watched[0];

volatile sig_atomic_t close_flag = 0, suspend_flag = 0, resize_flag = 0;
int wake_fd = -1;

void on_signal(int signal) {
  const int saved_errno = errno;
  if (signal == SIGTSTP) suspend_flag = 1;
  else if (signal == SIGWINCH) resize_flag = 1;
  else close_flag = 1;
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = write(wake_fd, &byte, 1);  // a full pipe already wakes
  errno = saved_errno;
}

// A signal that ends the game interrupts what blocks (a write to a terminal that has
// stopped reading) rather than restart it. The others restart what they interrupt.
void install(int signal, struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = signal == SIGTSTP || signal == SIGWINCH ? SA_RESTART : 0;
  sigaction(signal, &action, previous);
}

}  // namespace

SignalWatch::SignalWatch() {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe for signals");
  read_fd_ = fds[0];
  wake_fd = fds[1];
  close_flag = 0;
  suspend_flag = 0;
  resize_flag = 0;
  for (int k = 0; k < watched_count; ++k) install(watched[k], &previous_[k]);
}

SignalWatch::~SignalWatch() {
  for (int k = 0; k < watched_count; ++k) sigaction(watched[k], &previous_[k], nullptr);
  close(wake_fd);
  close(read_fd_);
  wake_fd = -1;
}

bool SignalWatch::any_pending() const { return close_flag || suspend_flag || resize_flag; }

SignalWatch::Pending SignalWatch::take() {
  char drain[64];
  while (read(read_fd_, drain, sizeof drain) > 0) {
  }
  // A flag is cleared only when it was seen set, so a signal that comes meanwhile stays.
  const auto take_flag = [](volatile sig_atomic_t& flag) {
    if (!flag) return false;
    flag = 0;
    return true;
  };
  Pending p;
  p.close = take_flag(close_flag);
  p.suspend = take_flag(suspend_flag);
  p.resize = take_flag(resize_flag);
  return p;
}

void SignalWatch::stop_process() {
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);  // the process stops here until it is continued
  install(SIGTSTP, nullptr);
}

}  // namespace hosts::terminal
