// A picture file of the game: 80x25 cells, each a byte of the screen font, a foreground
// colour, a background colour and the blink bit, stored in one of the two forms the game
// reads (told apart by the file's size alone).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace picture {

inline constexpr int columns = 80;
inline constexpr int rows = 25;
inline constexpr int cell_count = columns * rows;
inline constexpr std::size_t image_size = 4000;  // character, attribute per cell
inline constexpr std::size_t cells_size = 6000;  // character, foreground, background per cell

enum class Form {
  image,  // copied straight into video memory
  cells,  // painted cell by cell through the console
};

std::optional<Form> form_from_name(std::string_view name);
std::string_view form_name(Form form);

struct Cell {
  std::uint8_t glyph = ' ';
  std::uint8_t foreground = 7;  // 0..15
  std::uint8_t background = 0;  // 0..7
  bool blink = false;

  std::uint8_t attribute() const {
    return static_cast<std::uint8_t>(foreground | background << 4 | (blink ? 0x80 : 0));
  }
  bool operator==(const Cell&) const = default;
};

struct Picture {
  std::string name;  // the picture file's name, e.g. "budova4.obr"
  Form form = Form::image;
  std::vector<std::string> comments;
  // What the picture shows, in the game's language, one line to be said after another:
  // for players who hear the game instead of seeing it.
  std::vector<std::string> descriptions;
  std::array<Cell, cell_count> cells{};

  Cell& at(int column, int row) { return cells[row * columns + column]; }  // 0-based
  const Cell& at(int column, int row) const { return cells[row * columns + column]; }
};

// The file bytes of `picture` in `form`.
std::vector<std::uint8_t> encode(const Picture& picture, Form form);

// A picture file as the game reads it: exactly 4000 bytes is the image form, any other
// length the cell form, whose missing bytes read as 26 and whose bytes past 6000 are ignored.
Picture decode(std::span<const std::uint8_t> file);

// What keeps `picture` from being stored in `form`, and what the game would not show.
struct FormCheck {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};
FormCheck check_form(const Picture& picture, Form form);

}  // namespace picture
