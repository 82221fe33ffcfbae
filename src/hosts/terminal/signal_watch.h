// The signals that concern a terminal program, turned into flags and a byte on a pipe, so
// that a wait for input also wakes for them and nothing is done inside a handler.
// A signal that ends the game is the exception, as the program may be stuck in a write to a
// terminal that does not take it: output stopped with Ctrl-S is started again, and a
// program that has not ended half a second later puts the terminal back as far as it can
// without waiting on it (`give_up`) and exits.
#pragma once

#include <csignal>

namespace hosts::terminal {

class SignalWatch {
 public:
  struct Pending {
    bool close = false;    // SIGINT, SIGTERM, SIGHUP, SIGQUIT
    bool suspend = false;  // SIGTSTP
    bool resize = false;   // SIGWINCH
  };

  // Installs the handlers; one watch at a time. `give_up` must be safe in a handler.
  explicit SignalWatch(void (*give_up)());
  ~SignalWatch();  // the previous handlers back
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  int fd() const { return read_fd_; }  // readable while a signal is pending
  bool any_pending() const;
  Pending take();  // clears what it returns

  // Stops the process as SIGTSTP would without a handler; returns once it is continued.
  void stop_process();

 private:
  int read_fd_ = -1;
  struct sigaction previous_[7]{};
};

}  // namespace hosts::terminal
