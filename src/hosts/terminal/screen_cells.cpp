/*
 * Builds terminal cells from video memory, where each cell is a character byte followed by its
 * attribute byte.
 */
#include "hosts/terminal/screen_cells.h"

namespace hosts::terminal {

Cell compose_cell(const pc::Frame& frame, int index) {
  Cell cell{text::glyph(frame.font, frame.video[2 * index]), frame.video[2 * index + 1]};
  // Without the range checks, a pointer at column 80 of row 0 would mark cell 80, the start of row
  // 1.
  if (frame.pointer_visible && index == frame.pointer_row * pc::screen_columns + frame.pointer_column &&
      frame.pointer_column >= 0 && frame.pointer_column < pc::screen_columns && frame.pointer_row >= 0 &&
      frame.pointer_row < pc::screen_rows)
    cell.attribute = pc::pointer_attribute(cell.attribute);
  return cell;
}

Cells compose(const pc::Frame& frame) {
  Cells cells;
  for (std::size_t k = 0; k < cells.size(); ++k) cells[k] = compose_cell(frame, static_cast<int>(k));
  return cells;
}

}  // namespace hosts::terminal
