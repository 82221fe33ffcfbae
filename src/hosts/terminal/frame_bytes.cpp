/*
 * Turns cells into terminal output, leaving out cursor moves and style changes the terminal does
 * not need. The constructor prepares the colour string of each pair; put then appends position,
 * style and glyph to one buffer, which take hands over and empties. Between puts the object tracks
 * where the cursor should be and which style is active, and take forgets both, so the next cell
 * sets them again.
 */
#include "hosts/terminal/frame_bytes.h"

#include <curses.h>
#include <term.h>

#include <utility>

#include "text/codepage.h"

namespace hosts::terminal {

namespace {

std::string string_capability(const char* name) {
  // tigetstr gives null for a capability the terminal lacks and -1 for a name that is not a string
  // capability; both become an empty string, which adds nothing to the output.
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1) ? value : "";
}

bool has_flag(const char* name) { return tigetflag(name) > 0; }

std::string with_parameters(const std::string& capability, int a, int b = 0) {
  if (capability.empty()) return "";
  const char* out = tiparm(capability.c_str(), a, b);
  return out != nullptr ? out : "";
}

}  // namespace

TerminalStrings current_terminal_strings() {
  TerminalStrings s;
  const std::pair<const char*, std::string TerminalStrings::*> named[] = {
      {"cup", &TerminalStrings::cup},     {"sgr0", &TerminalStrings::sgr0},   {"bold", &TerminalStrings::bold},
      {"dim", &TerminalStrings::dim},     {"blink", &TerminalStrings::blink}, {"rev", &TerminalStrings::reverse},
      {"setaf", &TerminalStrings::setaf}, {"setab", &TerminalStrings::setab}, {"civis", &TerminalStrings::civis},
      {"cnorm", &TerminalStrings::cnorm}, {"rmam", &TerminalStrings::rmam},   {"smam", &TerminalStrings::smam},
  };
  for (const auto& [name, member] : named) s.*member = string_capability(name);
  s.scrolls_at_corner = has_flag("am") && !has_flag("xenl");
  return s;
}

FrameBytes::FrameBytes(TerminalStrings strings, ColourDepth depth, int height, int width)
    : strings_(std::move(strings)), lines_(height), columns_(width) {
  for (const PairColours& p : colour_pairs(depth)) {
    // The vector is indexed by pair number, so it grows to fit; slots that no pair fills stay
    // empty strings.
    if (static_cast<std::size_t>(p.pair) >= pair_colours_.size()) pair_colours_.resize(p.pair + 1);
    pair_colours_[p.pair] = with_parameters(strings_.setaf, p.foreground) + with_parameters(strings_.setab, p.background);
  }
}

void FrameBytes::move_to(int row, int column) {
  // Neighbouring cells need no cursor move: after a put at row 3, column 4 the expected position
  // is 3, 5, and a put there adds only its style and glyph.
  if (row != next_row_ || column != next_column_) bytes_ += with_parameters(strings_.cup, row, column);
  next_row_ = row;
  next_column_ = column;
}

void FrameBytes::use_style(CellStyle style) {
  style.blank = false;  // a blank's rendition is its neighbours'
  if (styled_ && style == style_) return;
  // The strings below only switch attributes on, so a change starts from the default rendition.
  // Colours must follow, since sgr0 clears them too.
  bytes_ += strings_.sgr0;
  if (style.bold) bytes_ += strings_.bold;
  if (style.dim) bytes_ += strings_.dim;
  if (style.blink) bytes_ += strings_.blink;
  if (style.reverse) bytes_ += strings_.reverse;
  if (style.pair > 0 && static_cast<std::size_t>(style.pair) < pair_colours_.size()) bytes_ += pair_colours_[style.pair];
  styled_ = true;
  style_ = style;
}

void FrameBytes::put(int row, int column, char32_t glyph, const CellStyle& style) {
  const bool corner = row == lines_ - 1 && column == columns_ - 1;
  if (corner && strings_.scrolls_at_corner && strings_.rmam.empty()) return;  // it would scroll the screen
  move_to(row, column);
  use_style(style);
  if (corner && strings_.scrolls_at_corner) bytes_ += strings_.rmam;
  text::append_utf8(bytes_, style.blank ? U' ' : glyph);
  if (corner && strings_.scrolls_at_corner) bytes_ += strings_.smam;
  // After the last column the cursor waits to wrap: where it is depends on the terminal.
  ++next_column_;
  // In 80 columns, a put at column 79 makes this 80; -1 matches no real cell, so the next put
  // sends a full cursor move.
  if (next_column_ >= columns_) next_row_ = next_column_ = -1;
}

void FrameBytes::cursor_visibility(bool visible) { bytes_ += visible ? strings_.cnorm : strings_.civis; }

std::string FrameBytes::take() {
  if (styled_) bytes_ += strings_.sgr0;  // curses draws from the default rendition
  styled_ = false;
  next_row_ = next_column_ = -1;
  return std::exchange(bytes_, {});
}

}  // namespace hosts::terminal
