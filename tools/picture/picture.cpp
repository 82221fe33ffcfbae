/*
 * Converts between the in-memory cell array and the two byte layouts, and reports which cells the
 * cells form cannot show. The layout is chosen by file size on decoding but by the caller on
 * encoding, so encode ignores the form stored in the picture. Decoding accepts input of any
 * length; check_form is separate, and encode does not call it.
 */
#include "picture/picture.h"

#include <string>

namespace picture {

namespace {

constexpr std::uint8_t missing_byte = 26;  // what DOS reads past the end of a file
constexpr int last_cell = cell_count - 1;  // (80, 25): writing there would scroll the screen

bool is_console_control(std::uint8_t byte) { return byte == 7 || byte == 8 || byte == 10 || byte == 13; }

// Turns a 0-based index into 1-based column and row: k = 1999 gives 1999 % 80 + 1 = 80 and 1999 /
// 80 + 1 = 25.
std::string cell_name(int k) {
  return "cell (" + std::to_string(k % columns + 1) + ", " + std::to_string(k / columns + 1) + ")";
}

}  // namespace

std::optional<Form> form_from_name(std::string_view name) {
  if (name == "image") return Form::image;
  if (name == "cells") return Form::cells;
  return std::nullopt;
}

std::string_view form_name(Form form) { return form == Form::image ? "image" : "cells"; }

std::vector<std::uint8_t> encode(const Picture& picture, Form form) {
  std::vector<std::uint8_t> out;
  out.reserve(form == Form::image ? image_size : cells_size);
  for (const Cell& c : picture.cells) {
    out.push_back(c.glyph);
    if (form == Form::image) {
      out.push_back(c.attribute());
    } else {
      // Here blink is bit 4 of the foreground byte, not bit 7 as in an attribute: blinking colour
      // 7 is stored as 0x17.
      out.push_back(static_cast<std::uint8_t>(c.foreground | (c.blink ? 0x10 : 0)));
      out.push_back(c.background);
    }
  }
  return out;
}

Picture decode(std::span<const std::uint8_t> file) {
  Picture p;
  p.form = file.size() == image_size ? Form::image : Form::cells;
  // Only the cells form needs this guard; an image has exactly 4000 bytes, so its last index, 2 *
  // 1999 + 1, is in range. A wholly missing cell gets glyph 26, foreground 26 & 15 = 10,
  // background 26 & 7 = 2 and, as 26 > 15, blink.
  auto byte = [&](std::size_t i) { return i < file.size() ? file[i] : missing_byte; };
  for (int k = 0; k < cell_count; ++k) {
    Cell& c = p.cells[k];
    if (p.form == Form::image) {
      const std::uint8_t attribute = file[2 * k + 1];
      c = {file[2 * k], static_cast<std::uint8_t>(attribute & 15),
           static_cast<std::uint8_t>(attribute >> 4 & 7), (attribute & 0x80) != 0};
    } else {
      const std::uint8_t foreground = byte(3 * k + 1);
      c = {byte(3 * k), static_cast<std::uint8_t>(foreground & 15),
           static_cast<std::uint8_t>(byte(3 * k + 2) & 7), foreground > 15};
    }
  }
  return p;
}

FormCheck check_form(const Picture& picture, Form form) {
  FormCheck check;
  if (form != Form::cells) return check;
  // Stops before the last cell, which is never written, so a control byte there gives only the
  // warning below.
  for (int k = 0; k < last_cell; ++k)
    if (is_console_control(picture.cells[k].glyph))
      check.errors.push_back(cell_name(k) + " holds byte " + std::to_string(picture.cells[k].glyph) +
                             ", a console control that the cells form does not paint");
  const std::uint8_t last = picture.cells[last_cell].glyph;
  if (last != ' ' && last != 0)
    check.warnings.push_back(cell_name(last_cell) + " is never painted in the cells form; only its background shows");
  return check;
}

}  // namespace picture
