// Framed windows in the four named styles, the speech window at the top of the screen,
// and the random answer to a pointless click. Nothing is saved under a window.
#pragma once

#include <cstdint>

#include "pc/accessibility.h"
#include "text/kstring.h"

namespace screen {

inline constexpr text::Bytes style_normal = "normalni";
inline constexpr text::Bytes style_error = "chybova";
inline constexpr text::Bytes style_you = "rozhovor_ty";
inline constexpr text::Bytes style_other = "rozhovor_on";

// A double-line frame in the current colours (screen coordinates, 1-based).
void draw_frame(int left, int top, int right, int bottom);

// Fills and frames the window, centres the title (in the player's language) in its top
// border, puts the cursor at its first inner cell and leaves the style's body colours set.
void open_window(int left, int top, int right, int bottom, text::Bytes title, text::Bytes style);

// A window's title and its message to the game's listener, as one line "Title: message"
// (both already in the player's language).
void say_window(pc::TextKind kind, text::Bytes title, text::Bytes message);
// One line of conversation, in the player's language, in the window (5, 1)-(70, 3),
// waiting for one click.
void speak(text::Bytes style, text::Bytes label, text::Bytes line);
// The same with the pointer hidden while it is shown.
void speak_hidden(text::Bytes style, text::Bytes label, text::Bytes line);

// One full click of any button (release, press, release), then the status band blanked.
void wait_click_clear();

// One of six lines, at random, for a click that did nothing; clears the nothing-done flag.
void refusal_line(std::uint8_t& nothing_done);

}  // namespace screen
