/*
 * Finds a picture file, reads it, paints it over the whole screen and then tells the listener what
 * it shows. The size in the file's entry alone chooses between a copy into video memory and
 * painting cell by cell. Painting starts only after the reading has succeeded, so a read failure
 * leaves the old screen behind the error window.
 */
#include "screen/pictures.h"

#include <algorithm>
#include <array>
#include <string>

#include "mouse/mouse.h"
#include "pc/machine.h"
#include "screen/picture_descriptions.h"
#include "screen/text_screen.h"
#include "screen/windows.h"
#include "text/catalogue.h"

namespace screen {

namespace {

void report_missing(text::Bytes name) {
  pc::Machine& m = pc::machine();
  // open_window leaves the cursor at the first inner cell, so the parts of the message are written
  // one after another from there.
  open_window(20, 10, 57, 12, " ERROR "_k, style_error);
  m.write(text::translated("  Soubor "_k));
  m.write(name);
  m.write(text::translated(" nenalezen."_k));
  say_window(pc::TextKind::window, text::translated(" ERROR "_k),
                    text::concat(text::concat(text::translated("Soubor "_k), name), text::translated(" nenalezen."_k)));
  m.sound(200);
  m.delay(200);
  m.nosound();
  m.read_key();
}

// Reads `count` bytes; false if the file could not be read (the end itself reads as 26s).
template <std::size_t N>
bool read_bytes(pc::FileReader& reader, std::array<std::uint8_t, N>& bytes) {
  // Failure is tested once, after the last read, so a cell file shorter than 6000 bytes is still
  // painted, its tail filled with 26s.
  for (auto& b : bytes) b = reader.read_byte();
  return !reader.failed();
}

void paint_image(const std::array<std::uint8_t, image_form_size>& bytes) {
  pc::Machine& m = pc::machine();
  // Two bytes for each of the 2000 cells; the bottom right cell is set too, as a poke cannot
  // scroll the screen.
  for (int i = 0; i < image_form_size; ++i) m.poke(i, bytes[i]);
}

void paint_cells(const std::array<std::uint8_t, cell_form_size>& bytes) {
  pc::Machine& m = pc::machine();
  // Columns and rows count from 1: cell (1, 1) starts at byte 0 and cell (80, 25) at 3 * 1999 =
  // 5997.
  const auto cell = [&](int column, int row, int field) { return bytes[3 * ((row - 1) * 80 + (column - 1)) + field]; };
  m.text_color(black);
  // The last cell is never written below, so clearing with its background is what gives it its
  // colour.
  m.text_background(cell(80, 25, 2));
  m.clear_screen();
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (row == 25 && column == 80) break;  // writing there would scroll the screen
      m.text_background(cell(column, row, 2));
      m.text_color(cell(column, row, 1));
      m.goto_xy(column, row);
      const char c = static_cast<char>(cell(column, row, 0));
      m.write(text::Bytes(&c, 1));
    }
  }
  m.text_color(white);
  m.text_background(black);
}

bool same_name(text::Bytes a, text::Bytes b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// What the picture shows, line by line; a picture the game has no words for is named.
void describe(text::Bytes name) {
  bool described = false;
  for (const PictureDescriptionLine& d : picture_description_lines()) {
    // The scan goes on after a match, because a picture may have several lines.
    if (!same_name(d.picture, name)) continue;
    pc::machine().say(pc::TextKind::picture, text::translated(d.line));
    described = true;
  }
  if (!described) pc::machine().say(pc::TextKind::picture, name);
}

}  // namespace

void show_picture(text::Bytes name) {
  mouse::mouse_hide();
  pc::Machine& m = pc::machine();
  // Pictures with words in them have variants in a folder named after the language.
  const std::string_view language = text::language();
  const auto entry = language == text::czech_code ? m.files().find(name) : m.files().find_variant(language, name);
  auto reader = entry ? m.files().open(*entry) : std::nullopt;
  if (!reader) {
    report_missing(name);
    return;
  }
  if (entry->size == image_form_size) {
    std::array<std::uint8_t, image_form_size> bytes;
    if (!read_bytes(*reader, bytes)) return report_missing(name);
    paint_image(bytes);
    describe(name);
    // The image form returns with the pointer still hidden; only the cell form shows it again.
    return;
  }
  std::array<std::uint8_t, cell_form_size> bytes;
  if (!read_bytes(*reader, bytes)) return report_missing(name);
  paint_cells(bytes);
  describe(name);
  mouse::mouse_show();
  cursor_hide();
}

}  // namespace screen
