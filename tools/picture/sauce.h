// The SAUCE record that art editors append to a file: 128 bytes starting "SAUCE00", after an
// end-of-file byte (1Ah) and an optional comment block ("COMNT" and 64-byte lines).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace picture {

struct Sauce {
  std::string title, author, group;
  std::uint8_t data_type = 0, file_type = 0;
  std::uint16_t width = 0;  // TInfo1: the character width of text art
  bool ice_colours = false;  // attribute bit 7 means a bright background, not blink
  std::vector<std::string> comments;
  std::size_t content_size = 0;  // the bytes of the art itself, before the EOF byte
};

std::optional<Sauce> read_sauce(std::span<const std::uint8_t> file);

inline constexpr std::uint8_t sauce_binary_text = 5;  // DataType of a raw screen image

}  // namespace picture
