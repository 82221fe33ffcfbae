// --record in the window: part of the game played with xdotool on a private X server while
// it is recorded, then the recording replayed headless. The replay comes to the screen the
// window showed at the mark, cell by cell and pixel by pixel, and writes the same save,
// byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "text/codepage.h"
#include "text/kstring.h"
#include "vga/vga.h"
#include "window_cells.h"
#include "x_session.h"

namespace {

using namespace std::chrono_literals;
using window_test::Image;
using Clock = std::chrono::steady_clock;

constexpr auto patience = 30s;  // for a busy test machine; a state that never comes fails

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::set<std::string> saves_in(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".sav") names.insert(entry.path().filename().string());
  return names;
}

// A screen dump read back into the frame it shows: characters, attributes and the pointer.
// The dump has no cursor shape, so a visible cursor is drawn as the BIOS's default one.
pc::Frame read_dump(const std::filesystem::path& path) {
  std::istringstream in(read_text(path));
  pc::Frame frame;
  frame.font = text::Font::Czech;
  std::string line;
  for (int row = 0; row < pc::screen_rows && std::getline(in, line); ++row) {
    std::size_t at = 0;
    for (int column = 0; column < pc::screen_columns && at < line.size(); ++column)
      frame.video[2 * (row * pc::screen_columns + column)] =
          text::byte_for_glyph(text::Font::Czech, text::decode_utf8(line, at)).value_or('?');
  }
  std::getline(in, line);
  for (int row = 0; row < pc::screen_rows && std::getline(in, line); ++row)
    for (int column = 0; column < pc::screen_columns && 2 * column + 1 < static_cast<int>(line.size()); ++column)
      frame.video[2 * (row * pc::screen_columns + column) + 1] =
          static_cast<std::uint8_t>(std::stoi(line.substr(2 * column, 2), nullptr, 16));
  std::string word, cursor_shown, pointer_shown;
  in >> word >> frame.cursor_column >> frame.cursor_row >> cursor_shown >> word >> frame.pointer_column >>
      frame.pointer_row >> pointer_shown;
  if (cursor_shown != "visible") frame.cursor_shape = 0x2000;
  frame.pointer_visible = pointer_shown == "visible";
  return frame;
}

// The cells where the window does not show `frame` in either phase of the blink.
std::vector<std::pair<int, int>> cells_unlike(const Image& window, const pc::Frame& frame) {
  const std::vector<vga::Argb> on = vga::render(frame, {true, true}), off = vga::render(frame, {false, false});
  std::vector<std::pair<int, int>> differing;
  for (int row = 0; row < pc::screen_rows; ++row)
    for (int column = 0; column < pc::screen_columns; ++column) {
      const auto looks_like = [&](const std::vector<vga::Argb>& picture) {
        for (int y = 0; y < vga::cell_height; ++y)
          for (int x = 0; x < vga::cell_width; ++x) {
            const int px = column * vga::cell_width + x, py = row * vga::cell_height + y;
            if (window.at(px, py) != (picture[static_cast<std::size_t>(py) * vga::width + px] & 0xFFFFFF)) return false;
          }
        return true;
      };
      if (!looks_like(on) && !looks_like(off)) differing.emplace_back(column, row);
    }
  return differing;
}

class RecordedWindowGame : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("vrbol_window_record_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    for (const auto* name : {"game", "replay"}) {
      std::filesystem::create_directories(dir_ / name);
      std::filesystem::copy(VRBOL_PICTURES, dir_ / name);
    }
  }

  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(dir_);
  }

  // The game in its window, recorded, with square pixels in a window of the picture's size.
  void start_recording() {
    game_.emplace(std::vector<std::string>{VRBOL_BINARY, "--window", "--lang", "cs", "--dir", (dir_ / "game").string(), "--record",
                                           recording().string()},
                  std::vector<std::string>{"DISPLAY=" + x_.display_name(), "SDL_AUDIODRIVER=dummy",
                                           "LSAN_OPTIONS=suppressions=" VRBOL_LEAK_SUPPRESSIONS,
                                           "HOME=" + (dir_ / "home").string()},
                  dir_ / "output");
    window_ = x_.find_window("vrbol", patience).value_or(0);
    ASSERT_NE(window_, 0u) << "no window; the game said: " << read_text(dir_ / "output");
    const std::string id = std::to_string(window_);
    x_.run("xdotool windowfocus " + id + " key F11 windowsize " + id + " 720 400");
    shown_ = settled();
  }

  std::filesystem::path recording() const { return dir_ / "session.txt"; }

  // What the window shows, once it has the picture's size and shows nothing new any more:
  // every look it has while it stands still (a screen with blinking cells has two).
  using Looks = std::vector<std::vector<std::uint32_t>>;
  static bool among(const Looks& looks, const Image& image) {
    return std::find(looks.begin(), looks.end(), image.pixels) != looks.end();
  }
  Looks settled() {
    const auto end = Clock::now() + patience;
    Looks looks;
    for (int repeated = 0; repeated < 4 && Clock::now() < end;) {
      const Image now = x_.grab(window_);
      if (now.width != vga::width || now.height != vga::height) {
        repeated = 0;
      } else if (among(looks, now)) {
        ++repeated;
      } else {
        looks.push_back(now.pixels);
        repeated = 0;
      }
      std::this_thread::sleep_for(100ms);
    }
    EXPECT_FALSE(looks.empty()) << "the window never had the picture's size";
    return looks;
  }
  Image grab_settled() {
    settled();
    return x_.grab(window_);
  }

  // Runs an xdotool command and waits until the window shows something new and then stands still.
  void act(const std::string& xdotool) {
    x_.run("xdotool " + xdotool);
    const Image changed = x_.grab_until(window_, [&](const Image& i) { return !among(shown_, i); }, patience);
    ASSERT_FALSE(among(shown_, changed)) << "nothing changed after xdotool " << xdotool << "\n"
                                         << tail_of_recording();
    shown_ = settled();
  }
  std::string to_cell(int column, int row) const {
    return "mousemove --window " + std::to_string(window_) + " " + std::to_string(column * vga::cell_width + 4) +
           " " + std::to_string(row * vga::cell_height + 8);
  }
  void move(int column, int row) { act(to_cell(column, row)); }
  void click(int column, int row) {
    x_.run("xdotool " + to_cell(column, row));
    act("click 1");
  }

  bool recording_has(const std::string& text) const { return read_text(recording()).find(text) != std::string::npos; }
  void wait_for(const std::function<bool()>& done, const std::string& what) {
    const auto end = Clock::now() + patience;
    while (!done() && Clock::now() < end) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(done()) << "never: " << what << "\n" << tail_of_recording();
  }
  std::string tail_of_recording() const {
    const std::string text = read_text(recording());
    return "the recording ends: " + text.substr(text.size() > 600 ? text.size() - 600 : 0);
  }

  window_test::XSession x_;
  std::filesystem::path dir_;
  std::optional<window_test::Child> game_;
  Window window_ = 0;
  Looks shown_;
};

TEST_F(RecordedWindowGame, TheReplayComesToTheScreenAtTheMarkAndToTheSameSave) {
  ASSERT_NO_FATAL_FAILURE(start_recording());
  // From the intro into the school: four intro pictures, the street, the corridor, the anteroom.
  for (int page = 0; page < 4; ++page) ASSERT_NO_FATAL_FAILURE(click(40, 12));
  ASSERT_NO_FATAL_FAILURE(move(50, 5));
  ASSERT_NO_FATAL_FAILURE(click(36, 19));
  ASSERT_NO_FATAL_FAILURE(click(12, 18));
  // The inventory: the next item, and take it in hand.
  ASSERT_NO_FATAL_FAILURE(click(66, 24));
  ASSERT_NO_FATAL_FAILURE(click(47, 12));
  ASSERT_NO_FATAL_FAILURE(click(32, 15));
  // Save in the third position, named with typed text.
  ASSERT_NO_FATAL_FAILURE(move(8, 24));
  ASSERT_NO_FATAL_FAILURE(click(8, 24));
  ASSERT_NO_FATAL_FAILURE(click(30, 9));
  ASSERT_NO_FATAL_FAILURE(act("type Žák"));
  x_.run("xdotool key Return");
  ASSERT_NO_FATAL_FAILURE(
      wait_for([&] { return std::filesystem::exists(dir_ / "game" / "vrbol3.sav"); }, "a save in the third position"));
  shown_ = settled();

  x_.run("xdotool key ctrl+F10");
  ASSERT_NO_FATAL_FAILURE(wait_for([&] { return recording_has("\nscreen mark1.screen\n"); }, "a mark"));
  const Image marked = grab_settled();

  // Quit: Konec, then Ano, where the pointer held on the answer shows nothing new.
  ASSERT_NO_FATAL_FAILURE(move(75, 24));
  ASSERT_NO_FATAL_FAILURE(click(75, 24));
  x_.run("xdotool " + to_cell(10, 24) + " click 1");
  ASSERT_EQ(game_->wait_exit(patience), std::optional<int>(0)) << read_text(dir_ / "output");
  EXPECT_TRUE(recording_has("\n# The session ended: the game quit.\n")) << tail_of_recording();

  {
    // The marks' screens go to the directory the replay runs in.
    window_test::Child replay({VRBOL_BINARY, "--replay", recording().string(), "--dir", "."}, {},
                              dir_ / "replay_output", dir_ / "replay");
    ASSERT_EQ(replay.wait_exit(patience), std::optional<int>(0)) << read_text(dir_ / "replay_output");
  }
  const pc::Frame replayed = read_dump(dir_ / "replay" / "mark1.screen");
  const auto differing = cells_unlike(marked, replayed);
  std::istringstream dump(read_text(dir_ / "replay" / "mark1.screen"));
  std::string rows, line;
  for (int row = 0; row < pc::screen_rows && std::getline(dump, line); ++row)
    rows += "window: " + text::kamenicky_to_utf8(window_test::row_text(marked, row)) + "\nreplay: " + line + "\n";
  EXPECT_TRUE(differing.empty()) << differing.size() << " cells differ, the first at column " << differing[0].first
                                 << " row " << differing[0].second << ":\n" << rows;

  EXPECT_EQ(read_text(dir_ / "replay" / "vrbol3.sav"), read_text(dir_ / "game" / "vrbol3.sav"));
  EXPECT_EQ(saves_in(dir_ / "replay"), saves_in(dir_ / "game"));
}

}  // namespace
