#include "hosts/terminal/screen_cells.h"

namespace hosts::terminal {

Cells compose(const pc::Frame& frame) {
  Cells cells;
  for (std::size_t k = 0; k < cells.size(); ++k)
    cells[k] = {text::glyph(frame.font, frame.video[2 * k]), frame.video[2 * k + 1]};
  if (frame.pointer_visible && frame.pointer_column >= 0 && frame.pointer_column < pc::screen_columns &&
      frame.pointer_row >= 0 && frame.pointer_row < pc::screen_rows) {
    Cell& under = cells[frame.pointer_row * pc::screen_columns + frame.pointer_column];
    under.attribute = pc::pointer_attribute(under.attribute);
  }
  return cells;
}

}  // namespace hosts::terminal
