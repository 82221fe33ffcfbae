#include "hosts/browser/browser_host.h"

#include "text/catalogue.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "hosts/browser/page.h"
#include "hosts/help/help_gate.h"
#include "pc/screen_text.h"
#include "replay/words.h"
#include "text/codepage.h"
#include "vga/vga.h"

namespace hosts {

namespace {

using Clock = std::chrono::steady_clock;

constexpr HostKey browser_host_keys[] = {
    help::help_key,
    help::last_texts_key,
    help::contrast_key,
    {"F12", "snímek obrazovky ke stažení"_k, "screenshot (a PNG download)", int(HostAction::screenshot)},
    {"Esc Esc", "ze hry na tlačítka stránky"_k, "out to the page's buttons"},
    pad_buttons_key,
};
static_assert(help::fit_the_help(browser_host_keys));

// A wait with nothing on the screen that blinks sleeps until the player does something,
// as the terminal and the window do: any timer would wake the browser for nothing.
constexpr int until_input = -1;

// 0xAARRGGBB as the canvas wants its bytes: red, green, blue, alpha.
constexpr std::uint32_t canvas_order(vga::Argb argb) {
  return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

// The game's texts, to the page as they come.
class PageTexts final : public pc::TextSink {
 public:
  void text_shown(pc::TextKind kind, text::Bytes line) override {
    browser::said(kind, text::kamenicky_to_utf8(text::translated(pc::transcript_mark(kind))), text::kamenicky_to_utf8(line));
  }
};

class BrowserHost final : public pc::Host {
 public:
  BrowserHost(std::filesystem::path saves, bool high_contrast) : saves_(std::move(saves)) {
    gate_.set_high_contrast(high_contrast);
    // Emscripten starts with a umask that masks every permission, so saves would be made
    // unreadable; a browser has no login to set the usual one.
    ::umask(022);
  }

  pc::PointingDevice pointing_device() const override { return pc::PointingDevice::driver; }

  void poll(pc::InputSink& sink) override {
    take_events(sink);
    follow_blink();
  }

  void present(const pc::Frame& frame) override {
    frame_ = frame;
    blinking_ = vga::blinking(frame_);
    show();
  }

  void wait(pc::InputSink& sink, bool) override {
    if (!take_events(sink)) {
      browser::sleep_until_input(wait_ms(until_input));
      take_events(sink);
    }
    follow_blink();
  }

  void delay(pc::InputSink& sink, int milliseconds) override {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    take_events(sink);
    for (Clock::time_point now; (now = Clock::now()) < end;) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now).count();
      browser::sleep_until_input(wait_ms(static_cast<int>(left)));
      take_events(sink);
      follow_blink();
    }
  }

  pc::TextSink* texts() override { return &texts_; }

  void tone(int hz) override { browser::tone(hz); }
  void silence() override { browser::silence(); }

  // The page keeps the last screen and says that the game has ended.
  void finish(pc::Ending, const pc::Frame& last_frame) override {
    browser::silence();
    present(last_frame);
    browser::game_ended();
  }

 private:
  // Hands over everything the page has queued, its gamepads' readings last, through the
  // help's gate; true if there was any.
  bool take_events(pc::InputSink& game) {
    pc::InputSink& sink = gate_.over(game);
    bool input = false;
    for (browser::PageEvent event; (event = browser::next_event()).kind != browser::EventKind::none;) {
      input = true;
      switch (event.kind) {
        case browser::EventKind::pointer: sink.pointer_moved(event.a, event.b); break;
        case browser::EventKind::buttons: sink.buttons_changed(static_cast<std::uint16_t>(event.a)); break;
        case browser::EventKind::key:
          if (const std::optional<pc::Key> key = replay::key_named(event.key.data()))
            sink.key_pressed(*key, static_cast<unsigned>(event.b));
          break;
        case browser::EventKind::character:
          sink.character_typed(static_cast<char32_t>(event.a), static_cast<unsigned>(event.b));
          break;
        case browser::EventKind::none: break;
      }
      follow_gate();
    }
    // The pads' buttons pass the help's gate too: Back asks for the help as F1 does.
    while (const std::optional<browser::PadReading> reading = browser::next_pad_reading()) {
      input = true;
      pad_.update(reading->state, reading->elapsed_ms, sink);
      follow_gate();
    }
    return input;
  }

  // Shows the help opened or closed, or the colours changed, by the input just taken.
  void follow_gate() {
    if (!gate_.take_change()) return;
    show();
    browser::colours_changed(gate_.high_contrast());
  }

  bool host_action(HostAction action) {
    if (action != HostAction::screenshot) return false;
    take_screenshot();
    return true;
  }

  // The game's screen as the VGA shows it, without the pointer, for the page to offer as
  // a PNG download (the browser encodes it).
  void take_screenshot() {
    const std::vector<vga::Argb> picture = vga::render(frame_, vga::phase_at(elapsed_us()), false);
    std::vector<std::uint32_t> rgba(picture.size());
    std::transform(picture.begin(), picture.end(), rgba.begin(), canvas_order);
    browser::offer_screenshot(rgba.data());
  }

  std::int64_t elapsed_us() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started_).count();
  }

  // How long a wait may sleep: at most `limit` (until_input: no limit), and no longer than
  // the next flip of what blinks on the screen.
  int wait_ms(int limit) const {
    const std::int64_t now = elapsed_us();
    const std::int64_t next = vga::next_phase_change(now, blinking_);
    if (next < 0) return limit;
    const std::int64_t flip_ms = std::max<std::int64_t>((next - now + 999) / 1000, 1);
    return static_cast<int>(limit == until_input ? flip_ms : std::min<std::int64_t>(flip_ms, limit));
  }

  void follow_blink() {
    if (!blinking_.any()) return;
    const vga::Phase phase = vga::phase_at(elapsed_us());
    if (phase.blink_on != shown_phase_.blink_on || phase.cursor_on != shown_phase_.cursor_on) show();
  }

  // Repaints only the cells that look different from what the canvas shows (none for a
  // pointer that moved within its cell), with the help over the game while that is open;
  // the first picture is painted whole.
  void show() {
    const vga::Phase phase = vga::phase_at(elapsed_us());
    const pc::Frame next = gate_.shown(frame_);
    pc::CellSet cells = vga::changed_cells(on_canvas_, shown_phase_, next, phase);
    if (!painted_) cells.set();
    on_canvas_ = next;
    shown_phase_ = phase;
    if (cells.none()) return;
    painted_ = true;
    vga::render_cells(on_canvas_, rendered_, phase, cells);
    std::array<vga::PixelRect, pc::screen_rows> rects;
    const int count = vga::row_rects(cells, rects);
    for (int k = 0; k < count; ++k)
      for (int y = rects[k].y; y < rects[k].y + rects[k].h; ++y)
        for (int x = rects[k].x; x < rects[k].x + rects[k].w; ++x) {
          const std::size_t at = static_cast<std::size_t>(y) * vga::width + static_cast<std::size_t>(x);
          pixels_[at] = canvas_order(rendered_[at]);
        }
    browser::paint(pixels_.data(), std::span(rects.data(), static_cast<std::size_t>(count)), pc::screen_text(on_canvas_, on_canvas_.font));
  }

  std::filesystem::path saves_;
  PageTexts texts_;
  gamepad::PadPointer pad_;
  // The page reads no settings file and takes no command line: its player has the page's
  // own choices instead.
  help::HelpGate gate_{[this](HostAction action) { return host_action(action); }, browser_host_keys,
                      {.saves = saves_, .settings = std::nullopt, .language_on_page = true}};
  Clock::time_point started_ = Clock::now();
  pc::Frame frame_;
  vga::Blinking blinking_;
  pc::Frame on_canvas_;  // what the canvas shows, in shown_phase_
  vga::Phase shown_phase_;
  bool painted_ = false;
  std::array<vga::Argb, vga::pixel_count> rendered_{};
  std::array<vga::Argb, vga::pixel_count> pixels_{};  // rendered_ in the canvas's byte order
};

}  // namespace

std::unique_ptr<pc::Host> make_browser_host(const std::filesystem::path& saves, bool high_contrast) {
  return std::make_unique<BrowserHost>(saves, high_contrast);
}

std::span<const HostKey> browser_keys() { return browser_host_keys; }

}  // namespace hosts
