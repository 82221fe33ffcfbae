#include "hosts/browser/page.h"

#include <emscripten.h>

#include <deque>

#include "pc/frame.h"
#include "text/catalogue.h"

// The page's language switch: every text the game draws from now on is in the new language
// (what is on the screen stays until the game draws it again). 1 when the game has it.
extern "C" EMSCRIPTEN_KEEPALIVE int vrbol_set_language(const char* code) { return text::set_language(code) ? 1 : 0; }

namespace hosts::browser {

namespace {

std::deque<PadReading> pad_readings;

// A key comes by its name.
EM_JS(int, take_event, (int* a, int* b, char* name, int name_size), {
  const event = Module.vrbol.input.shift();
  if (!event) return 0;
  if (event[0] === 3) {
    stringToUTF8(event[1], name, name_size);
    HEAP32[b >> 2] = event[2];
  } else {
    HEAP32[a >> 2] = event[1];
    HEAP32[b >> 2] = event[2];
  }
  return event[0];
});

EM_ASYNC_JS(void, sleep_for_input, (int milliseconds), {
  await Module.vrbol.sleep(milliseconds);
});

EM_JS(void, put_picture, (const std::uint32_t* rgba, int width, int height, const int* rects, int count, const char* text), {
  Module.vrbol.paint(rgba, width, height, rects, count, UTF8ToString(text));
});

EM_JS(void, start_tone, (int hz), { Module.vrbol.tone(hz); });
EM_JS(void, stop_tone, (), { Module.vrbol.tone(0); });

EM_ASYNC_JS(int, store_in_browser, (const char* written, const char* target), {
  return await Module.vrbol.store(UTF8ToString(written), UTF8ToString(target));
});

EM_JS(void, say_text, (int kind, const char* mark, const char* line), {
  Module.vrbol.said(kind, UTF8ToString(mark), UTF8ToString(line));
});

EM_JS(void, download_screenshot, (const std::uint32_t* rgba, int width, int height),
      { Module.vrbol.screenshot(rgba, width, height); });

EM_JS(void, say_colours, (int high_contrast), { Module.vrbol.colours(!!high_contrast); });

EM_JS(void, say_ended, (), { Module.vrbol.ended(); });

}  // namespace

PageEvent next_event() {
  PageEvent event;
  const int kind = take_event(&event.a, &event.b, event.key.data(), static_cast<int>(event.key.size()));
  event.kind = static_cast<EventKind>(kind);
  return event;
}

std::optional<PadReading> next_pad_reading() {
  if (pad_readings.empty()) return std::nullopt;
  const PadReading reading = pad_readings.front();
  pad_readings.pop_front();
  return reading;
}

void sleep_until_input(int milliseconds) { sleep_for_input(milliseconds); }
void paint(const std::uint32_t* rgba, std::span<const vga::PixelRect> rects, const std::string& text) {
  static_assert(sizeof(vga::PixelRect) == 4 * sizeof(int));
  put_picture(rgba, vga::width, vga::height, &rects.data()->x, static_cast<int>(rects.size()), text.c_str());
}
void tone(int hz) { start_tone(hz); }
void silence() { stop_tone(); }
bool store_file(const char* written, const char* target) { return store_in_browser(written, target) != 0; }
void said(pc::TextKind kind, const std::string& mark, const std::string& line) {
  say_text(static_cast<int>(kind), mark.c_str(), line.c_str());
}
void offer_screenshot(const std::uint32_t* rgba) { download_screenshot(rgba, vga::width, vga::height); }
void colours_changed(bool high_contrast) { say_colours(high_contrast ? 1 : 0); }
void game_ended() { say_ended(); }

}  // namespace hosts::browser

// A reading of the page's gamepads: the buttons held as a mask in PadButton's order (bit 0
// A, bit 1 B, ...), the left stick's axes from -1 to 1, and the milliseconds since the
// reading before. The host hands it to the game at its next look. Returns 1 when the game
// should look at once (the page then wakes it): a button went down or up, or the stick
// leans or came to rest. A pad that holds still, read once a frame, wakes nothing, and
// readings of a stick leaning on while the game is busy become one, the latest lean for
// their whole time.
extern "C" EMSCRIPTEN_KEEPALIVE int vrbol_gamepad(unsigned buttons, float stick_x, float stick_y, double elapsed_ms) {
  using hosts::browser::pad_readings;
  using hosts::gamepad::PadState;
  const auto leans = [](const PadState& pad) {
    return hosts::gamepad::cells_per_second(pad.stick_x) > 0 || hosts::gamepad::cells_per_second(pad.stick_y) > 0;
  };
  static PadState before;  // the reading before, whether or not the game has it yet
  hosts::browser::PadReading reading;
  reading.state.pressed = std::bitset<hosts::gamepad::pad_buttons>(buttons);
  reading.state.stick_x = stick_x;
  reading.state.stick_y = stick_y;
  reading.elapsed_ms = elapsed_ms;
  const bool news = reading.state.pressed != before.pressed || leans(reading.state) || leans(before);
  before = reading.state;
  if (!news) return 0;
  if (!pad_readings.empty()) {
    hosts::browser::PadReading& waiting = pad_readings.back();
    if (waiting.state.pressed == reading.state.pressed && leans(waiting.state) && leans(reading.state)) {
      reading.elapsed_ms += waiting.elapsed_ms;
      waiting = reading;
      return 1;
    }
  }
  pad_readings.push_back(reading);
  return 1;
}

// The driver's size in pixels, for the page to place the pointer in.
extern "C" {
EMSCRIPTEN_KEEPALIVE int vrbol_mouse_width() { return pc::mouse_width; }
EMSCRIPTEN_KEEPALIVE int vrbol_mouse_height() { return pc::mouse_height; }
}
