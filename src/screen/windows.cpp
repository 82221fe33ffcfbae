/*
 * Draws framed windows straight onto the screen and passes their text to the listener. In speak
 * the steps build on each other: open_window paints the box and leaves cursor and colours ready,
 * the centred line is written, say_window repeats it for the listener, and a click is awaited. The
 * window is still on the screen when speak returns.
 */
#include "screen/windows.h"

#include <array>
#include <random>

#include "mouse/mouse.h"
#include "pc/machine.h"
#include "screen/text_screen.h"
#include "text/catalogue.h"

namespace screen {

namespace {

constexpr char top_left = '\xC9', top_right = '\xBB', bottom_right = '\xBC', bottom_left = '\xC8';
constexpr char horizontal = '\xCD', vertical = '\xBA';

constexpr std::array<text::Bytes, 6> refusals = {
    " Toz to asi ne."_k,    " To tezko."_k,       " Nechapu, co tim myslis."_k,
    " Zkus neco jineho."_k, " To asi nepujde."_k, " Tak tohle tedy ne."_k,
};

void put(int column, int row, char c) {
  pc::Machine& m = pc::machine();
  m.goto_xy(column, row);
  m.write(text::Bytes(&c, 1));
}

text::Bytes trimmed(text::Bytes s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

void say_window(pc::TextKind kind, text::Bytes title, text::Bytes message) {
  title = trimmed(title);
  text::PString line = title;
  // A title that brings its own colon gets no second one: " Pokec: " leads to "Pokec: To tezko.",
  // while " ERROR " becomes "ERROR: ".
  if (!title.empty() && title.back() != ':') line.push_back(':');
  if (!title.empty()) line.push_back(' ');
  line.append(trimmed(message));
  pc::machine().say(kind, line);
}

void draw_frame(int left, int top, int right, int bottom) {
  pc::Machine& m = pc::machine();
  for (int row : {top, bottom}) {
    m.goto_xy(left, row);
    // Stops one column short of `right`; the four corners are put on last, over the ends of the
    // lines.
    for (int k = 0; k < right - left; ++k) m.write(text::Bytes(&horizontal, 1));
  }
  for (int column : {left, right})
    for (int k = 1; k <= bottom - top; ++k) put(column, top + k, vertical);
  put(left, top, top_left);
  put(right, top, top_right);
  put(right, bottom, bottom_right);
  put(left, bottom, bottom_left);
}

void open_window(int left, int top, int right, int bottom, text::Bytes czech_title, text::Bytes style) {
  const text::Bytes title = text::translated(czech_title);
  pc::Machine& m = pc::machine();
  m.text_color(white);
  // Styles are compared by their text, and an unknown one keeps the background already in force.
  if (style == style_error)
    m.text_background(red);
  else if (style == style_normal)
    m.text_background(light_gray);
  else if (style == style_you)
    m.text_background(green);
  else if (style == style_other)
    m.text_background(magenta);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    m.goto_xy(left + 1, row);
    for (int k = 0; k < right - left - 1; ++k) m.write(" "_k);
  }
  draw_frame(left, top, right, bottom);
  // In a window from column 20 to 57, a title of 7 characters starts at 20 + 18 - 3 = 35.
  m.goto_xy(left + (right - left) / 2 - static_cast<int>(title.size()) / 2, top);
  if (style == style_error) {
    m.text_color(light_gray);
    m.text_background(red);
  }
  m.write(title);
  // Has to follow the title, which moves the cursor; callers write the body from here without
  // placing it themselves.
  m.goto_xy(left + 1, top + 1);
  if (style == style_you) {
    m.text_color(black);
    m.text_background(green);
  } else if (style == style_other) {
    m.text_color(black);
    m.text_background(magenta);
  } else if (style == style_normal) {
    m.text_color(black);
    m.text_background(light_gray);
  }
}

void speak(text::Bytes style, text::Bytes label, text::Bytes czech_line) {
  const text::Bytes line = text::translated(czech_line);
  open_window(5, 1, 70, 3, label, style);
  // The smallest margin with twice itself plus the line above 62, which centres the line in the 64
  // inner columns: 20 characters get 22 blanks. A line of 63 or more gets none.
  int margin = 0;
  while (2 * margin + static_cast<int>(line.size()) <= 62) ++margin;
  pc::Machine& m = pc::machine();
  for (int k = 0; k < margin; ++k) m.write(" "_k);
  m.write(line);
  say_window(pc::TextKind::speech, text::translated(label), line);
  mouse::wait_full_click();
}

void speak_hidden(text::Bytes style, text::Bytes label, text::Bytes line) {
  mouse::mouse_hide();
  speak(style, label, line);
  mouse::mouse_show();
}

void wait_click_clear() {
  mouse::wait_full_click();
  // Blanked only after the click, so the old status stays readable until then.
  show_status(status_band);
}

void refusal_line(std::uint8_t& nothing_done) {
  mouse::mouse_hide();
  nothing_done = 0;
  // Seeded afresh from the clock at each call, so the same time of day picks the same line.
  std::minstd_rand generator(static_cast<std::uint32_t>(pc::machine().time_of_day_us()));
  const auto pick = generator() % refusals.size();
  speak(style_you, " Pokec: "_k, refusals[pick]);
  mouse::mouse_show();
}

}  // namespace screen
