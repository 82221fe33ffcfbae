/*
 * Reads the trailing metadata record and works out where the art in front of it ends. It works
 * backwards from the end of the file: the fixed record, then the comment block, then the
 * end-of-file byte, each moving the end of the content forward in the file only if found. A file
 * without the record gives nullopt.
 */
#include "picture/sauce.h"

#include <algorithm>
#include <string_view>

namespace picture {

namespace {

constexpr std::size_t record_size = 128;
constexpr std::size_t comment_line_size = 64;

std::string field(std::span<const std::uint8_t> record, std::size_t offset, std::size_t size) {
  std::string s(record.begin() + offset, record.begin() + offset + size);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

bool starts_with(std::span<const std::uint8_t> bytes, std::string_view tag) {
  return bytes.size() >= tag.size() && std::equal(tag.begin(), tag.end(), bytes.begin());
}

}  // namespace

std::optional<Sauce> read_sauce(std::span<const std::uint8_t> file) {
  if (file.size() < record_size) return std::nullopt;
  const auto record = file.last(record_size);
  if (!starts_with(record, "SAUCE00")) return std::nullopt;

  Sauce s;
  s.title = field(record, 7, 35);
  s.author = field(record, 42, 20);
  s.group = field(record, 62, 20);
  s.data_type = record[94];
  s.file_type = record[95];
  // Low byte first: bytes 0xA0, 0x00 give 160.
  s.width = static_cast<std::uint16_t>(record[96] | record[97] << 8);
  const std::size_t comment_lines = record[104];
  s.ice_colours = (record[105] & 1) != 0;

  std::size_t start = file.size() - record_size;
  // The 5 is the length of "COMNT", so two comment lines make a block of 5 + 2 * 64 = 133 bytes.
  // If the tag is not there, the bytes stay part of the content.
  const std::size_t block = 5 + comment_lines * comment_line_size;
  if (comment_lines > 0 && start >= block && starts_with(file.subspan(start - block), "COMNT")) {
    start -= block;
    for (std::size_t i = 0; i < comment_lines; ++i)
      s.comments.push_back(field(file.subspan(start + 5), i * comment_line_size, comment_line_size));
  }
  if (start > 0 && file[start - 1] == 0x1A) --start;
  s.content_size = start;
  return s;
}

}  // namespace picture
