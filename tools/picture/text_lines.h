// Small helpers for the text inputs: picture sources and screen dumps.
#pragma once

#include <string_view>
#include <vector>

namespace picture {

// The lines of `text`, without their line ends ("\n" or "\r\n").
std::vector<std::string_view> split_lines(std::string_view text);

// The value of a hex digit (either case), or -1.
int hex_digit_value(char c);

}  // namespace picture
