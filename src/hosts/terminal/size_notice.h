// The message that stands in for the game while the terminal is smaller than its screen.
#pragma once

#include <string>
#include <vector>

namespace hosts::terminal {

struct NoticeLine {
  int row, column;
  std::wstring text;  // every character one cell wide
};

bool too_small(int columns, int rows);

// The message centred in a terminal of `columns` x `rows`, cut to what fits.
std::vector<NoticeLine> size_notice(int columns, int rows);

}  // namespace hosts::terminal
