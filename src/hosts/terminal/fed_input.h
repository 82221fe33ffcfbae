// Terminal input without a terminal: bytes decoded as if a terminal of a given type had
// sent them, through the same curses decoding the host uses. For tests and fuzzing.
#pragma once

#include <string_view>

#include "hosts/terminal/input_decoder.h"

namespace hosts::terminal {

// Decodes all of `bytes` into `sink`, with the input setup of the host, on a curses screen
// of its own that reads them from memory and writes nowhere. False when curses knows no
// terminal `term`.
bool decode_fed_input(const char* term, std::string_view bytes, InputDecoder& decoder, pc::InputSink& sink);

}  // namespace hosts::terminal
