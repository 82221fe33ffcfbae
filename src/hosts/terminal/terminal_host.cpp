#include "hosts/terminal/terminal_host.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/help/help_gate.h"
#include "hosts/screenshot/screenshot.h"
#include "hosts/terminal/cell_style.h"
#include "hosts/terminal/crash_guard.h"
#include "hosts/terminal/cursor_addressing.h"
#include "hosts/terminal/frame_bytes.h"
#include "hosts/terminal/held_keys.h"
#include "hosts/terminal/input_decoder.h"
#include "hosts/terminal/last_screen.h"
#include "hosts/registry/frame_times.h"
#include "hosts/terminal/screen_cells.h"
#include "hosts/terminal/signal_watch.h"
#include "hosts/terminal/size_notice.h"

namespace hosts {
namespace {

using namespace terminal;

// A wait blocks until input or a signal (a resize among them) arrives, however long.
constexpr int until_woken = -1;
// How long the rest of a sequence begun is waited for: an Esc that nothing follows within
// it is the Esc key. The decoder waits for it itself, so no wait of the host's needs to.
constexpr int escape_wait_ms = 25;

// Curses asks the terminal for clicks only; every motion needs any-event tracking.
constexpr std::string_view any_motion_on = "\x1b[?1003h";
constexpr std::string_view any_motion_off = "\x1b[?1003l";
// Every mouse mode off, for a crash that leaves no time for curses.
constexpr std::string_view all_mouse_off = "\x1b[?1003l\x1b[?1006l\x1b[?1000l";

void write_out(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n <= 0) return;  // the terminal is gone: nothing is left to tell it
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::int64_t monotonic_ms() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1'000'000;
}

// Glyphs go out as UTF-8, whatever the player's locale says about the rest.
void use_utf8_characters() {
  setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) setlocale(LC_CTYPE, "C.UTF-8");
}

// A string capability of the terminal, empty when it has none.
std::string capability(const char* name) {
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1) ? value : "";
}

// Reports that the terminal sent before it stopped reporting (the release of the click
// that ended the game) must not reach the shell as text.
void discard_mouse_reports() {
  constexpr int stragglers_ms = 30;
  for (int round = 0; round < 5; ++round) {
    tcflush(STDIN_FILENO, TCIFLUSH);
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (::poll(&in, 1, stragglers_ms) <= 0 || (in.revents & POLLIN) == 0) return;
  }
}

constexpr HostKey terminal_host_keys[] = {
    help::help_key,
    help::last_texts_key,
    help::contrast_key,
    {"F12", "snímek obrazovky (PNG)"_k, "screenshot (PNG)", int(HostAction::screenshot)},
    {"Ctrl+C", "konec hry"_k, "ends the game"},
    {"Ctrl+Z", "pozastaví hru"_k, "suspends the game"},
};
static_assert(help::fit_the_help(terminal_host_keys));

class TerminalHost final : public pc::Host {
 public:
  TerminalHost(std::filesystem::path game_directory, std::optional<std::filesystem::path> settings_file, bool high_contrast);
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  // Without mouse reports the keyboard points, so the game always finds a driver.
  pc::PointingDevice pointing_device() const override { return pc::PointingDevice::driver; }
  void poll(pc::InputSink& sink) override { take_input(sink); }
  void present(const pc::Frame& frame) override;
  void wait(pc::InputSink& sink, bool for_key) override;
  void delay(pc::InputSink& sink, int milliseconds) override;
  void tone(int hz) override;
  void silence() override { sounding_ = false; }
  void finish(pc::Ending ending, const pc::Frame& last_frame) override;

 private:
  bool take_input(pc::InputSink& sink);
  bool read_input(pc::InputSink* sink) { return input_->read(sink); }
  void handle_signals();
  void block_for_input(int milliseconds);
  void enter_screen();
  void leave_screen();
  void suspend();
  void fit_to_terminal();
  void show_size_notice();
  // Puts `cells` of the frame on the terminal where they differ from it (all, if
  // `everything`), in one write.
  void draw(const pc::CellSet& cells, bool everything);
  void place_cursor(const pc::Frame& shown);
  bool host_key(HostAction action);
  pc::Frame overlay_frame() const;

  SignalWatch signals_{restore_terminal_at_once};
  SCREEN* screen_ = nullptr;  // null once finished
  ColourDepth depth_ = ColourDepth::mono;
  bool mouse_ = false;
  bool alternate_screen_ = false;
  bool on_screen_ = false;  // curses holds the terminal
  bool closing_ = false;
  bool too_small_ = false;
  bool sounding_ = false;
  std::optional<InputDecoder> input_;  // from when curses has set the terminal up
  TerminalStrings strings_;
  std::optional<FrameBytes> out_;  // for the terminal's current size
  pc::Frame frame_;  // the last frame presented
  Cells shown_{};    // what the terminal shows of it
  int cursor_visibility_ = -1;
  FrameTimes frame_times_;
  std::filesystem::path game_directory_;
  help::HelpGate gate_;
  HeldKeys held_keys_{monotonic_ms};
  pc::Frame help_;  // what the terminal shows: frame_, with the help or the last texts over it while open
  std::vector<std::string> after_game_;  // lines for stderr once the terminal is the shell's again
};

TerminalHost::TerminalHost(std::filesystem::path game_directory, std::optional<std::filesystem::path> settings_file,
                           bool high_contrast)
    : game_directory_(std::move(game_directory)),
      gate_([this](HostAction action) { return host_key(action); }, terminal_host_keys,
            {game_directory_, std::move(settings_file)}) {
  gate_.set_high_contrast(high_contrast);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw UnsuitableTerminal("the terminal host needs a terminal on stdin and stdout (try --window or --replay)");
  if (const auto reason = why_no_cursor_addressing())
    throw UnsuitableTerminal(*reason + ", so it cannot show the game; play in a window with --window");
  use_utf8_characters();
  termios shell_modes{};
  tcgetattr(STDIN_FILENO, &shell_modes);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot start curses on this terminal (TERM=") + (term ? term : "") + ")");
  }
  mouse_ = prepare_input();
  input_.emplace(STDIN_FILENO, escape_wait_ms);
  if (has_colors()) start_color();
  depth_ = colour_depth(has_colors(), COLORS, COLOR_PAIRS);
  for (const PairColours& p : colour_pairs(depth_))
    init_pair(static_cast<short>(p.pair), static_cast<short>(p.foreground), static_cast<short>(p.background));
  alternate_screen_ = !capability("smcup").empty();
  strings_ = current_terminal_strings();
  install_crash_guard(std::string(mouse_ ? all_mouse_off : "") + "\x1b[0m" + capability("cnorm") + capability("rmkx") +
                          capability("rmcup"),
                      shell_modes);
  erase();
  enter_screen();
  fit_to_terminal();
}

TerminalHost::~TerminalHost() {
  if (screen_ == nullptr) return;  // finished already
  if (on_screen_) leave_screen();
  delscreen(screen_);
  remove_crash_guard();
}

// Curses takes the terminal (again, after a suspension) and the mouse reports every motion.
void TerminalHost::enter_screen() {
  refresh();
  if (mouse_) {
    mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
    refresh();
    write_out(any_motion_on);
  }
  on_screen_ = true;
}

void TerminalHost::leave_screen() {
  if (mouse_) {
    write_out(any_motion_off);
    mousemask(0, nullptr);
    discard_mouse_reports();
  }
  write_out(strings_.cnorm);
  cursor_visibility_ = -1;
  endwin();
  on_screen_ = false;
}

void TerminalHost::present(const pc::Frame& frame) {
  // Only the cells that changed since the last frame are worth comparing with the screen.
  const pc::CellSet changed = pc::changed_cells(frame_, frame);
  frame_ = frame;
  if (on_screen_ && !too_small_) draw(changed, false);
  frame_times_.shown();
}

void TerminalHost::wait(pc::InputSink& sink, bool) {
  if (take_input(sink)) return;
  block_for_input(until_woken);
  take_input(sink);
}

void TerminalHost::delay(pc::InputSink& sink, int milliseconds) {
  const std::int64_t deadline = monotonic_ms() + milliseconds;
  for (;;) {
    take_input(sink);
    const std::int64_t left = deadline - monotonic_ms();
    if (left <= 0) return;
    block_for_input(static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<int>::max())));
  }
}

void TerminalHost::tone(int) {
  if (!sounding_ && on_screen_) beep();  // the terminal has one sound: the bell
  sounding_ = true;
}

void TerminalHost::finish(pc::Ending ending, const pc::Frame& last_frame) {
  if (screen_ == nullptr) return;
  if (on_screen_) leave_screen();
  // Leaving curses switches back from the alternate screen; a halt shows its last screen
  // again on the normal one, where it stays after the program.
  if (ending == pc::Ending::halt && alternate_screen_) write_out(last_screen_text(last_frame, depth_));
  delscreen(screen_);
  screen_ = nullptr;
  remove_crash_guard();
  for (const std::string& line : after_game_) std::fprintf(stderr, "vrbol: %s\n", line.c_str());
}

// F12 takes a screenshot of the game's screen; where it went is said after the game, so
// that nothing is written over the screen meanwhile.
bool TerminalHost::host_key(HostAction action) {
  if (action != HostAction::screenshot) return false;
  try {
    const std::filesystem::path saved = screenshot::save(frame_, screenshot::pictures_directory(game_directory_));
    after_game_.push_back("screenshot saved as " + saved.string());
  } catch (const std::exception& e) {
    after_game_.push_back(std::string("no screenshot: ") + e.what());
  }
  return true;
}

bool TerminalHost::take_input(pc::InputSink& game) {
  pc::InputSink& sink = held_keys_.over(gate_.over(game));
  handle_signals();
  bool delivered = false;
  if (too_small_) {
    // The game is paused: input is read and dropped. Buttons pressed meanwhile were
    // pressed on the notice, not on the game; those let go are up for the game too.
    MouseButtons& buttons = input_->buttons();
    const std::uint16_t held_before = buttons.word();
    while (too_small_) {
      read_input(nullptr);
      block_for_input(until_woken);
      handle_signals();
    }
    read_input(nullptr);  // what came before the terminal grew was meant for the notice too
    buttons.ignore(static_cast<std::uint16_t>(buttons.word() & ~held_before));
    if (buttons.word() != input_->delivered_buttons()) {
      input_->deliver_buttons(sink);
      delivered = true;
    }
  }
  delivered |= read_input(&sink);
  if (gate_.take_change()) draw(pc::CellSet().set(), false);  // the help opened or closed: every cell
  return delivered;
}

void TerminalHost::handle_signals() {
  if (signals_.any_pending()) {
    const SignalWatch::Pending pending = signals_.take();
    if (pending.close) closing_ = true;
    if (!closing_ && pending.suspend) suspend();
    if (!closing_ && pending.resize) fit_to_terminal();
  }
  if (closing_) throw pc::HostClosed{pc::Ending::quit};
}

void TerminalHost::block_for_input(int milliseconds) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
  const int ready = ::poll(fds, 2, milliseconds);
  if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)))
    closing_ = true;  // the terminal hung up
}

void TerminalHost::suspend() {
  leave_screen();
  signals_.stop_process();
  enter_screen();
  fit_to_terminal();
}

void TerminalHost::fit_to_terminal() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resize_term(size.ws_row, size.ws_col);
  out_.emplace(strings_, depth_, LINES, COLS);
  too_small_ = too_small(COLS, LINES);
  if (too_small_) {
    show_size_notice();
    return;
  }
  erase();
  clearok(curscr, TRUE);
  refresh();  // a clear screen, for every cell to be drawn on
  draw(pc::CellSet().set(), true);
}

// Curses draws the notice; it does not know the game's cells on the screen (the host
// writes those itself), so it clears the screen first.
void TerminalHost::show_size_notice() {
  erase();
  clearok(curscr, TRUE);
  attrset(A_BOLD);
  for (const NoticeLine& line : size_notice(COLS, LINES)) mvaddwstr(line.row, line.column, line.text.c_str());
  attrset(A_NORMAL);
  curs_set(0);
  cursor_visibility_ = 0;
  refresh();
}

void TerminalHost::draw(const pc::CellSet& cells, bool everything) {
  help_ = gate_.shown(frame_);
  const pc::Frame& shown = help_;
  for (int k = 0; k < static_cast<int>(shown_.size()); ++k) {
    if (!cells.test(static_cast<std::size_t>(k))) continue;
    const Cell cell = compose_cell(shown, k);
    if (everything || cell != shown_[k])
      out_->put(k / pc::screen_columns, k % pc::screen_columns, cell.glyph, cell_style(depth_, cell.attribute));
    shown_[k] = cell;
  }
  place_cursor(shown);
  write_out(out_->take());
}

void TerminalHost::place_cursor(const pc::Frame& shown) {
  const bool visible = shown.cursor_visible() && shown.cursor_column >= 1 &&
                       shown.cursor_column <= pc::screen_columns && shown.cursor_row >= 1 &&
                       shown.cursor_row <= pc::screen_rows;
  if (cursor_visibility_ != static_cast<int>(visible)) {
    out_->cursor_visibility(visible);
    cursor_visibility_ = visible;
  }
  if (visible) out_->place_cursor(shown.cursor_row - 1, shown.cursor_column - 1);
}

}  // namespace

std::unique_ptr<pc::Host> make_terminal_host(std::filesystem::path game_directory,
                                             std::optional<std::filesystem::path> settings_file, bool high_contrast) {
  return std::make_unique<TerminalHost>(std::move(game_directory), std::move(settings_file), high_contrast);
}

std::span<const HostKey> terminal_keys() { return terminal_host_keys; }

}  // namespace hosts
