// The signals that concern a terminal program, turned into flags and a byte on a pipe, so
// that a wait for input also wakes for them and nothing is done inside a handler.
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

  SignalWatch();  // installs the handlers; one watch at a time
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
  struct sigaction previous_[6]{};
};

}  // namespace hosts::terminal
