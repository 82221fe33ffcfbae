/*
 * Tells whether a terminal is too small for the game's screen, and lays out the centred message to
 * draw instead.
 */
#include "hosts/terminal/size_notice.h"

#include <algorithm>

#include "pc/frame.h"

namespace hosts::terminal {

bool too_small(int columns, int rows) { return columns < pc::screen_columns || rows < pc::screen_rows; }

std::vector<NoticeLine> size_notice(int columns, int rows) {
  const std::vector<std::wstring> message = {
      L"Zvětšete okno alespoň na 80×25",
      L"Please enlarge the window to 80x25",
      L"(" + std::to_wstring(columns) + L"×" + std::to_wstring(rows) + L")",
  };
  std::vector<NoticeLine> lines;
  const int shown = std::min(static_cast<int>(message.size()), std::max(rows, 0));
  // Ten rows give top 3; two rows keep only the first two lines, from row 0.
  const int top = (rows - shown) / 2;
  for (int k = 0; k < shown && columns > 0; ++k) {
    // Cut before centring, so the column can't go negative: at width 20 the first line keeps 20
    // characters, at column 0.
    const std::wstring text = message[k].substr(0, columns);
    lines.push_back({top + k, (columns - static_cast<int>(text.size())) / 2, text});
  }
  return lines;
}

}  // namespace hosts::terminal
