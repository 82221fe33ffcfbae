// Terminal input without a terminal: bytes decoded as if a terminal of a given type had
// sent them, through the same input setup, keys and decoding the host uses. For tests and
// fuzzing.
#pragma once

#include <curses.h>

#include <cstdio>
#include <string_view>

#include "hosts/terminal/input_decoder.h"

namespace hosts::terminal {

class FedTerminal {
 public:
  // A curses screen of its own for `term` that reads from a pipe and writes nowhere.
  explicit FedTerminal(const char* term);
  ~FedTerminal();
  FedTerminal(const FedTerminal&) = delete;
  FedTerminal& operator=(const FedTerminal&) = delete;

  bool ready() const { return screen_ != nullptr; }  // false when curses knows no such terminal

  // A decoder of what is fed to this terminal, with its keys; it waits for nothing.
  InputDecoder decoder() const;

  // Decodes all of `bytes` into `sink`.
  void feed(std::string_view bytes, InputDecoder& decoder, pc::InputSink& sink);

 private:
  int write_fd_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  SCREEN* screen_ = nullptr;
};

}  // namespace hosts::terminal
