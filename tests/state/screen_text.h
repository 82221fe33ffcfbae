// Reading the screen back in the game's own bytes, for comparing with "..."_k texts, and
// the parts of a screen dump that a script wrote in the middle of a run.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "machine_fixture.h"
#include "plain_pictures.h"

namespace state_tests {

// `length` characters of row `row` from column `column` (1-based), as code-page bytes.
inline std::string text_at(const testing_support::MachineFixture& f, int column, int row, int length) {
  const pc::Frame frame = f.frame();
  std::string out;
  for (int c = column; c < column + length; ++c) out += static_cast<char>(frame.character(c - 1, row - 1));
  return out;
}

// A screen dump file: 25 rows of text, a blank line, 25 rows of attributes, the cursor line.
struct Dump {
  std::vector<std::string> lines;

  explicit Dump(const std::string& contents) {
    std::istringstream in(contents);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  // Row r (1-based) as UTF-8 text.
  const std::string& row(int r) const { return lines.at(r - 1); }
  int attribute(int column, int row) const {
    return std::stoi(lines.at(25 + row).substr(2 * (column - 1), 2), nullptr, 16);
  }
  const std::string& last_line() const { return lines.at(51); }
};

// The file name that a plain picture shows in this row.
inline std::string picture_label(const std::string& row) {
  const auto open = row.find("[ "), close = row.find(" ]");
  if (open == std::string::npos || close == std::string::npos) return "";
  return row.substr(open + 2, close - open - 2);
}

// A plain picture that shows its own name on row 13.
inline void write_picture(const testing_support::MachineFixture& f, const std::string& name) {
  f.write_file(name, testing_support::plain_picture(name));
}

}  // namespace state_tests
