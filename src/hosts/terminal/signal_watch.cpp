#include "hosts/terminal/signal_watch.h"

#include <fcntl.h>
#include <sys/time.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace hosts::terminal {
namespace {

constexpr int watched[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGWINCH, SIGALRM};
constexpr int watched_count = sizeof watched / sizeof watched[0];
// How long an ending may take before the program is taken to be stuck.
constexpr suseconds_t give_up_after_us = 500'000;

volatile sig_atomic_t close_flag = 0, suspend_flag = 0, resize_flag = 0;
volatile sig_atomic_t ending = 0;  // the first signal that ends the game has come
int wake_fd = -1;
void (*give_up_fn)() = nullptr;

void set_give_up_timer(suseconds_t us) {
  itimerval timer{};
  timer.it_value.tv_usec = us;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

// Output the player stopped with Ctrl-S starts again when the terminal stops honouring
// Ctrl-S; the shell's modes, put back as the game ends, honour it again.
void start_stopped_output() {
  termios modes{};
  if (tcgetattr(STDOUT_FILENO, &modes) != 0 || !(modes.c_iflag & IXON)) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  tcsetattr(STDOUT_FILENO, TCSANOW, &modes);
}

void on_signal(int signal) {
  const int saved_errno = errno;
  if (signal == SIGALRM) {  // the ending is stuck
    if (give_up_fn) give_up_fn();
    _exit(0);
  }
  if (signal == SIGTSTP) suspend_flag = 1;
  else if (signal == SIGWINCH) resize_flag = 1;
  else {
    close_flag = 1;
    if (!ending) {
      ending = 1;
      start_stopped_output();
      set_give_up_timer(give_up_after_us);
    }
  }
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

SignalWatch::SignalWatch(void (*give_up)()) {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe for signals");
  read_fd_ = fds[0];
  wake_fd = fds[1];
  close_flag = 0;
  suspend_flag = 0;
  resize_flag = 0;
  ending = 0;
  give_up_fn = give_up;
  for (int k = 0; k < watched_count; ++k) install(watched[k], &previous_[k]);
}

SignalWatch::~SignalWatch() {
  set_give_up_timer(0);  // the host has ended in time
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
