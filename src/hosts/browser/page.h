// What the host asks of its page (module.js): the C++ side of a small bridge to JavaScript.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "hosts/gamepad/pad_pointer.h"
#include "pc/accessibility.h"
#include "vga/vga.h"

namespace hosts::browser {

// Input the page has queued, one event at a time, in the order it came.
enum class EventKind { none, pointer, buttons, key, character };
struct PageEvent {
  EventKind kind = EventKind::none;
  int a = 0, b = 0;  // pointer: x, y in the driver's pixels; buttons: the mask; key: the
                     // modifiers in b; character: the code point, then the modifiers
  std::array<char, 16> key{};  // key: its name in a replay script ("ESC", "F1")
};
PageEvent next_event();

// A reading of the page's gamepads, handed over by the page's export vrbol_gamepad (the
// page reads them once a display frame while one is connected; a reading that changes
// nothing for the game is left out): their state, and the milliseconds since the reading
// before. Readings come out in the order they came.
struct PadReading {
  gamepad::PadState state;
  double elapsed_ms = 0;
};
std::optional<PadReading> next_pad_reading();

// Yields to the browser until the page queues input or `milliseconds` pass (a negative
// `milliseconds`: until input, however long).
void sleep_until_input(int milliseconds);

// Paints the rectangles `rects` of the VGA picture, each pixel four bytes red, green, blue,
// alpha, into the canvas; the screen's text (UTF-8, rows ended by newlines) is kept for the
// page to read.
void paint(const std::uint32_t* rgba, std::span<const vga::PixelRect> rects, const std::string& text);

void tone(int hz);
void silence();

// Stores the file at `written` in IndexedDB under the path `target`, leaving what other
// tabs stored alone, and tells them; true once the browser says it is stored.
bool store_file(const char* written, const char* target);

// A text the game showed or said (UTF-8), for the page's live region and its speech; `mark`
// is what a written record puts before it ("Obrázek: ").
void said(pc::TextKind kind, const std::string& mark, const std::string& line);

// Offers 720x400 pixels, four bytes each (red, green, blue, alpha), to the player as a
// numbered PNG download.
void offer_screenshot(const std::uint32_t* rgba);

// The high-contrast colours are on or off now (F9), for the page's button to show.
void colours_changed(bool high_contrast);

// The game has ended; the page says so.
void game_ended();

}  // namespace hosts::browser
