/*
 * Turns a picture file, a picture in memory or a text dump into one frame of cells, cursor and
 * pointer. The first two share a path: the picture is encoded to bytes, written to a scratch
 * directory and painted by the game's loader on an emulated machine, whose frame is then copied
 * out. A dump skips the machine and is parsed straight into a frame, and a malformed one ends in a
 * SourceError that carries a line number.
 */
#include "picture/frames.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "platform/game_directory.h"
#include "screen/pictures.h"

#include "picture/glyphs.h"
#include "picture/source.h"
#include "picture/text_lines.h"
#include "text/kstring.h"

namespace picture {

namespace {

constexpr std::uint16_t hidden_cursor = 0x2607;  // bit 5 of the start line hides it
constexpr std::uint16_t shown_cursor = 0x0607;

// Owns its directory: the destructor removes it with all it holds, also when painting throws.
struct ScratchDirectory {
  std::filesystem::path dir;
  // A new directory of a random name: creating it fails rather than reuse one that is there.
  ScratchDirectory() {
    std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
      dir = std::filesystem::temp_directory_path() / ("vrbol-picture-" + std::to_string(random() % 1000000000));
      std::error_code error;
      // A name already taken gives false without an error, so the loop draws another; a real error
      // ends the attempts at once.
      if (std::filesystem::create_directory(dir, error)) return;
      if (error) throw std::runtime_error("cannot make a scratch directory: " + error.message());
    }
    throw std::runtime_error("cannot make a scratch directory: every name tried is taken");
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir, ignored);
  }
  // A copy would remove the same directory a second time, perhaps while the other still needs it.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
};

// Leaves `visible` untouched when the word is missing or unknown.
bool read_visibility(std::istringstream& in, bool& visible) {
  std::string word;
  if (!(in >> word) || (word != "visible" && word != "hidden")) return false;
  visible = word == "visible";
  return true;
}

}  // namespace

pc::Frame frame_of_file(std::span<const std::uint8_t> file) {
  // The game reads pictures from its DOS directory: a scratch one holding this file alone.
  const ScratchDirectory scratch;
  // The unnamed stream closes at the end of this statement, so the bytes are written out before
  // the loader opens the file.
  std::ofstream(scratch.dir / "picture.obr", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

  replay::ReplayScript no_input;
  no_input.end_us = 60'000'000;  // painting never waits; this only bounds a fault
  hosts::HeadlessHost host(no_input, pc::PointingDevice::driver);
  // Declared after `scratch`, the machine is destroyed first, so its directory outlasts it.
  pc::Machine machine(host, pc::DosFiles(platform::directory_storage({scratch.dir})));
  pc::Frame frame;
  {
    pc::MachineScope scope(machine);
    try {
      // If the host closes during painting, the frame below still takes whatever the screen holds
      // by then.
      screen::show_picture("picture.obr");
    } catch (const pc::HostClosed&) {
    }
    frame = machine.frame();
  }
  // These settings follow the copy above, which would overwrite them.
  frame.font = text::Font::Czech;  // the game shows its pictures in its own font
  frame.cursor_shape = hidden_cursor;
  frame.pointer_visible = false;
  return frame;
}

pc::Frame frame_of(const Picture& picture) { return frame_of_file(encode(picture, picture.form)); }

pc::Frame parse_dump(std::string_view text) {
  const auto lines = split_lines(text);
  constexpr std::size_t attribute_start = rows + 1, status_line = 2 * rows + 1;
  if (lines.size() < status_line + 1)
    throw SourceError(static_cast<int>(lines.size()), "a screen dump has 52 lines, this text has " +
                                                          std::to_string(lines.size()));
  pc::Frame frame;
  frame.font = text::Font::Czech;
  for (int row = 0; row < rows; ++row) {
    const std::string_view line = lines[row];
    int column = 0;
    // `decode_utf8` moves `i` past each glyph, so `column` counts glyphs rather than bytes.
    for (std::size_t i = 0; i < line.size(); ++column) {
      const auto byte = byte_of_glyph(text::decode_utf8(line, i));
      if (!byte || column >= columns)
        throw SourceError(row + 1, "a dump row holds 80 glyphs of the code page");
      // Characters take the even bytes and attributes the odd ones: row 1, column 2 is cell 82, at
      // bytes 164 and 165.
      frame.video[2 * (row * columns + column)] = *byte;
    }
    if (column != columns) throw SourceError(row + 1, "a dump row holds 80 glyphs of the code page");
  }
  if (!lines[rows].empty()) throw SourceError(rows + 1, "the glyph rows end with an empty line");
  for (int row = 0; row < rows; ++row) {
    const std::string_view line = lines[attribute_start + row];
    const int n = static_cast<int>(attribute_start) + row + 1;
    if (line.size() != 2 * columns) throw SourceError(n, "an attribute row holds 160 hex digits");
    for (int column = 0; column < columns; ++column) {
      const int high = hex_digit_value(line[2 * column]), low = hex_digit_value(line[2 * column + 1]);
      if (high < 0 || low < 0) throw SourceError(n, "an attribute row holds 160 hex digits");
      // The digits "1F" give 1 and 15, packed as 1Fh.
      frame.video[2 * (row * columns + column) + 1] = static_cast<std::uint8_t>(high << 4 | low);
    }
  }
  std::istringstream status{std::string(lines[status_line])};
  std::string cursor_word, pointer_word;
  bool cursor_visible = false;
  if (!(status >> cursor_word >> frame.cursor_column >> frame.cursor_row) || cursor_word != "cursor" ||
      !read_visibility(status, cursor_visible) ||
      !(status >> pointer_word >> frame.pointer_column >> frame.pointer_row) || pointer_word != "pointer" ||
      !read_visibility(status, frame.pointer_visible))
    throw SourceError(static_cast<int>(status_line) + 1,
                      "expected \"cursor C R visible|hidden pointer C R visible|hidden\"");
  // The cursor counts from 1 (columns 1 to 80), the pointer from 0 (columns 0 to 79).
  if (frame.cursor_column < 1 || frame.cursor_column > columns || frame.cursor_row < 1 || frame.cursor_row > rows ||
      frame.pointer_column < 0 || frame.pointer_column >= columns || frame.pointer_row < 0 ||
      frame.pointer_row >= rows)
    throw SourceError(static_cast<int>(status_line) + 1, "the cursor or the pointer lies off the screen");
  frame.cursor_shape = cursor_visible ? shown_cursor : hidden_cursor;
  return frame;
}

}  // namespace picture
