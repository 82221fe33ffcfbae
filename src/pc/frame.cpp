/*
 * Works out which cells a host must repaint between two frames. Video memory is compared by row,
 * then by cell within rows that differ, and the pointer's old and new cells are added.
 */
#include "pc/frame.h"

#include <cstring>

namespace pc {

namespace {

void add_pointer_cell(CellSet& cells, const Frame& frame) {
  // The column test matters even inside the set: column 80 of row 0 would mark cell 80, the start
  // of row 1.
  if (frame.pointer_visible && frame.pointer_column >= 0 && frame.pointer_column < screen_columns &&
      frame.pointer_row >= 0 && frame.pointer_row < screen_rows)
    cells.set(static_cast<std::size_t>(frame.pointer_row * screen_columns + frame.pointer_column));
}

}  // namespace

CellSet changed_cells(const Frame& before, const Frame& after) {
  CellSet cells;
  if (before.font != after.font) return cells.set();
  // Rows first: most of a screen stays as it was between two frames.
  constexpr int row_bytes = screen_columns * 2;
  for (int row = 0; row < screen_rows; ++row) {
    const int start = row * row_bytes;
    if (std::memcmp(before.video.data() + start, after.video.data() + start, row_bytes) == 0) continue;
    for (int column = 0; column < screen_columns; ++column) {
      const int at = start + 2 * column;
      if (before.video[at] != after.video[at] || before.video[at + 1] != after.video[at + 1])
        cells.set(static_cast<std::size_t>(row * screen_columns + column));
    }
  }
  if (before.pointer_visible != after.pointer_visible || before.pointer_column != after.pointer_column ||
      before.pointer_row != after.pointer_row) {
    // Moving the pointer leaves video memory untouched, so both cells are added here; a hidden
    // pointer adds none.
    add_pointer_cell(cells, before);
    add_pointer_cell(cells, after);
  }
  return cells;
}

}  // namespace pc
