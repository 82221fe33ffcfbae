// The game in its window on a private X server, driven with xdotool as a player would:
// what the window shows, pixel by pixel, and how the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "text/codepage.h"
#include "vga/vga.h"
#include "window_cells.h"
#include "x_session.h"

namespace {

using namespace std::chrono_literals;
using window_test::cell_pixel;
using window_test::Image;
using window_test::row_text;

constexpr std::uint32_t black = 0x000000, blue = 0x0000AA, green = 0x00AA00, red = 0xAA0000, brown = 0xAA5500,
                        grey = 0xAAAAAA, yellow = 0xFFFF55, white = 0xFFFFFF;
constexpr auto patience = 20s;  // for a busy test machine; a state that never comes fails

// A picture of the game: written as a screen image (character and attribute per cell,
// row by row) or in cell triples (character, foreground, background).
class Picture {
 public:
  explicit Picture(std::uint8_t attribute) {
    for (int k = 0; k < 2000; ++k) {
      bytes_[2 * k] = ' ';
      bytes_[2 * k + 1] = static_cast<char>(attribute);
    }
  }
  Picture& put(int column, int row, std::uint8_t byte, std::uint8_t attribute) {
    bytes_[2 * (row * 80 + column)] = static_cast<char>(byte);
    bytes_[2 * (row * 80 + column) + 1] = static_cast<char>(attribute);
    return *this;
  }
  void write(const std::filesystem::path& path) const { std::ofstream(path, std::ios::binary).write(bytes_, 4000); }
  void write_cells(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary);
    for (int k = 0; k < 2000; ++k) {
      const auto attribute = static_cast<std::uint8_t>(bytes_[2 * k + 1]);
      out << bytes_[2 * k] << static_cast<char>(attribute & 0x0F) << static_cast<char>(attribute >> 4 & 0x07);
    }
  }

 private:
  char bytes_[4000];
};

bool shows_glyph(const Image& image, int column, int row, text::Font font, std::uint8_t byte,
                 std::uint32_t foreground, std::uint32_t background) {
  const auto glyph = vga::glyph_bitmap(font, byte);
  for (int y = 0; y < vga::cell_height; ++y)
    for (int x = 0; x < 8; ++x)
      if (cell_pixel(image, column, row, x, y) != ((glyph[y] & (0x80 >> x)) ? foreground : background)) return false;
  return true;
}

class WindowGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // Czech letters and a space, as in a player's folder: the game must open it all the same.
    dir_ = std::filesystem::temp_directory_path() / std::filesystem::path(u8"vrbol okno Žluťoučký_");
    dir_ += std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // The first intro picture: known cells on black, and a yellow block in the last cell.
    Picture(0x00)
        .put(0, 0, 'A', 0x1E)    // yellow on blue
        .put(2, 0, 0xC4, 0x07)   // ─, which joins across the 9th column
        .put(3, 0, 'A', 0x07)
        .put(5, 0, 0xDB, 0xCF)   // █ blinking white on red
        .put(7, 0, 0x87, 0x0F)   // č in the Czech font, ç in code page 437
        .put(79, 24, 0xDB, 0x0E)
        .write(dir_ / "Lx.obr");
    Picture(0x20).write_cells(dir_ / "uvadi.obr");  // all green; it shows the pointer again
    Picture(0x20).write(dir_ / "vrbolan.obr");
    Picture(0x20).write(dir_ / "pribeh4.obr");
    Picture(0x10).write(dir_ / "budova4.obr");  // the street, all blue
  }

  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(dir_);
  }

  // `audio`: SDL's audio settings; by default a device that plays nowhere.
  // `options`: the window's own, after --window.
  Window start_game(const std::vector<std::string>& audio = {"SDL_AUDIODRIVER=dummy"},
                    const std::vector<std::string>& options = {}) {
    // The settings file is the test's own (settings_file()), never the player's.
    std::vector<std::string> env = {"DISPLAY=" + x_.display_name(), "LSAN_OPTIONS=suppressions=" VRBOL_LEAK_SUPPRESSIONS,
                                    "HOME=" + (dir_ / "home").string(),
                                    "XDG_CONFIG_HOME=" + settings_file().parent_path().parent_path().string()};
    env.insert(env.end(), audio.begin(), audio.end());
    // In Czech whatever the locale (or, under wine, the display language) would choose.
    std::vector<std::string> argv = {VRBOL_BINARY, "--window", "--lang", "cs", "--dir", dir_.string()};
    argv.insert(argv.end(), options.begin(), options.end());
    game_.emplace(argv, env, dir_ / "output");
    const std::optional<Window> window = x_.find_window("vrbol", patience);
    if (!window) ADD_FAILURE() << "no window; the game said: " << output();
    return window.value_or(0);
  }

  // Square pixels in a window of exactly the picture's size.
  void make_pixels_square(Window window) {
    const std::string id = std::to_string(window);
    x_.run("xdotool windowfocus " + id + " key F11 windowsize " + id + " 720 400");
  }

  std::filesystem::path settings_file() const { return dir_ / "config" / "vrbol" / "vrbol.conf"; }

  std::string output() const {
    std::ifstream in(dir_ / "output");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The game with its intro skipped by the right button: the street, all blue.
  Window start_in_street(const std::vector<std::string>& options = {}) {
    const Window window = start_game({"SDL_AUDIODRIVER=dummy"}, options);
    if (window == 0) return 0;
    make_pixels_square(window);
    x_.grab_until(window, [](const Image& i) { return i.height == 400 && i.at(715, 392) == yellow; }, patience);
    move_to_cell(window, 40, 12);
    x_.run("xdotool click 3");
    x_.grab_until(window, [](const Image& i) { return i.height == 400 && i.at(100, 100) == blue; }, patience);
    return window;
  }

  void move_to_cell(Window window, int column, int row) {
    x_.run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(column * 9 + 4) + " " +
           std::to_string(row * 16 + 8));
  }

  window_test::XSession x_;
  std::filesystem::path dir_;
  std::optional<window_test::Child> game_;
};

TEST_F(WindowGame, ThePictureLooksLikeVgaTextModeAtFourToThreeAndWithSquarePixels) {
  const Window window = start_game();
  ASSERT_NE(window, 0u);
  // 4:3: the picture fills the 720x540 window, the last row of cells reaching its bottom.
  Image image = x_.grab_until(window, [](const Image& i) { return i.height == 540 && i.at(715, 530) == yellow; }, patience);
  ASSERT_EQ(image.at(715, 530), yellow);

  make_pixels_square(window);
  image = x_.grab_until(window, [](const Image& i) { return i.height == 400 && i.at(715, 392) == yellow; }, patience);
  ASSERT_EQ(image.width, 720);
  ASSERT_EQ(image.at(715, 392), yellow);

  EXPECT_TRUE(shows_glyph(image, 0, 0, text::Font::Czech, 'A', yellow, blue));
  EXPECT_EQ(cell_pixel(image, 0, 0, 8, 5), blue);  // a letter's 9th column is background
  for (int y = 0; y < 16; ++y) EXPECT_EQ(cell_pixel(image, 3, 0, 8, y), black) << y;
  EXPECT_TRUE(shows_glyph(image, 2, 0, text::Font::Czech, 0xC4, grey, black));
  EXPECT_EQ(cell_pixel(image, 2, 0, 8, 7), grey);  // the line runs on through the 9th column

  // The font loader ran at start-up: 87h is č, not ç.
  EXPECT_TRUE(shows_glyph(image, 7, 0, text::Font::Czech, 0x87, white, black));
  EXPECT_FALSE(shows_glyph(image, 7, 0, text::Font::Builtin, 0x87, white, black));

  // The blinking block: white in the on phase, its red background in the off phase.
  const auto block_is = [](std::uint32_t colour) {
    return [colour](const Image& i) { return i.width == 720 && cell_pixel(i, 5, 0, 4, 8) == colour; };
  };
  EXPECT_EQ(cell_pixel(x_.grab_until(window, block_is(red), patience), 5, 0, 4, 8), red);
  EXPECT_EQ(cell_pixel(x_.grab_until(window, block_is(white), patience), 5, 0, 4, 8), white);
}

TEST_F(WindowGame, ClicksTurnThePagesAndThePointerShowsWhatItIsOver) {
  const Window window = start_game();
  ASSERT_NE(window, 0u);
  make_pixels_square(window);
  x_.grab_until(window, [](const Image& i) { return i.height == 400 && i.at(715, 392) == yellow; }, patience);

  move_to_cell(window, 40, 12);
  x_.run("xdotool click 1");  // the left button: the next intro picture
  Image image = x_.grab_until(window, [](const Image& i) { return i.height == 400 && i.at(100, 100) == green; }, patience);
  ASSERT_EQ(image.at(100, 100), green);
  x_.run("xdotool click 3");  // the right button skips the rest: the street
  const auto street_shown = [](const Image& i) { return i.height == 400 && i.at(100, 100) == blue; };
  ASSERT_EQ(x_.grab_until(window, street_shown, patience).at(100, 100), blue);

  const std::string school = text::utf8_to_kamenicky("Hurá do školy");
  move_to_cell(window, 35, 19);
  image = x_.grab_until(window, [&](const Image& i) { return row_text(i, 24).find(school) != std::string::npos; }, patience);
  EXPECT_NE(row_text(image, 24).find(school), std::string::npos) << row_text(image, 24);
  EXPECT_EQ(cell_pixel(image, 35, 19, 4, 8), brown);  // the pointer's cell: 10h shows as 67h
  EXPECT_EQ(cell_pixel(image, 36, 19, 4, 8), blue);

  move_to_cell(window, 20, 13);
  image = x_.grab_until(window, [](const Image& i) { return row_text(i, 24).find("Windousy") != std::string::npos; }, patience);
  EXPECT_NE(row_text(image, 24).find("Windousy"), std::string::npos) << row_text(image, 24);
  EXPECT_EQ(row_text(image, 24).find(school), std::string::npos);
  EXPECT_EQ(cell_pixel(image, 20, 13, 4, 8), brown);
  EXPECT_EQ(cell_pixel(image, 35, 19, 4, 8), blue);
}

// What the game draws before it waits is in the window while it waits, with no further
// input: the menu item reached in one motion, and the answer lit when the question opens.
TEST_F(WindowGame, TheItemThePointerCameToIsLitWithoutFurtherInput) {
  const Window window = start_in_street();
  ASSERT_NE(window, 0u);
  move_to_cell(window, 75, 24);  // " Konec " is columns 72 to 78
  const auto lit = [](int column) { return [column](const Image& i) { return cell_pixel(i, column, 24, 4, 2) == blue; }; };
  EXPECT_TRUE(lit(72)(x_.grab_until(window, lit(72), patience))) << "Konec is not lit";
  x_.run("xdotool click 1");  // the question; the pointer held on " <Ne> ", columns 49 to 54
  EXPECT_TRUE(lit(49)(x_.grab_until(window, lit(49), patience))) << "<Ne> is not lit";
}

// Enter held down over the window in the street clicks once: one line is said, and its
// speech window waits for the next click.
TEST_F(WindowGame, AHeldEnterClicksOnce) {
  const Window window = start_in_street({"--transcript", (dir_ / "transcript.txt").string()});
  ASSERT_NE(window, 0u);
  move_to_cell(window, 20, 13);
  x_.grab_until(window, [](const Image& i) { return row_text(i, 24).find("Windousy") != std::string::npos; }, patience);
  x_.run("xdotool keydown Return sleep 1.5 keyup Return");
  std::this_thread::sleep_for(300ms);
  std::ifstream in(dir_ / "transcript.txt");
  int said = 0;
  for (std::string line; std::getline(in, line);) said += line.rfind("Pokec:", 0) == 0;
  EXPECT_EQ(said, 1);
}

// The settings file gives the click to F5: F5 clicks and Enter no longer does; a bad binding
// beside it is reported and leaves the rest in force.
TEST_F(WindowGame, AClickReboundInTheSettingsFileClicksAndTheOldKeyNoLonger) {
  std::filesystem::create_directories(settings_file().parent_path());
  std::ofstream(settings_file()) << "[keys]\nclick = F5\nnext = PAD_Q\n";
  const auto transcript = dir_ / "transcript.txt";
  const Window window = start_in_street({"--transcript", transcript.string()});
  ASSERT_NE(window, 0u);
  const auto said = [&] {
    std::ifstream in(transcript);
    int lines = 0;
    for (std::string line; std::getline(in, line);) lines += line.rfind("Pokec:", 0) == 0;
    return lines;
  };
  move_to_cell(window, 20, 13);
  x_.grab_until(window, [](const Image& i) { return row_text(i, 24).find("Windousy") != std::string::npos; }, patience);
  x_.run("xdotool key Return");
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(said(), 0) << "Enter still clicks";
  x_.run("xdotool key F5");
  const auto end = std::chrono::steady_clock::now() + patience;
  while (said() == 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
  EXPECT_EQ(said(), 1) << output();
  const std::string problem =
      "vrbol: " + settings_file().string() + ":3: unknown pad button 'PAD_Q' for next (ignored)\n";
  EXPECT_NE(output().find(problem), std::string::npos) << output();
  EXPECT_EQ(output().find("click"), std::string::npos) << output();
}

// The X server's screen is 1280x1024: twice the picture (1440x1080) does not fit, so the
// window opens at once the picture and says why.
TEST_F(WindowGame, AScaleAskedForIsTheWindowsSizeWhereItFits) {
  const Window window = start_game({"SDL_AUDIODRIVER=dummy"}, {"--scale", "2"});
  ASSERT_NE(window, 0u);
  EXPECT_NE(x_.run("xdotool getwindowgeometry " + std::to_string(window)).find("Geometry: 720x540"),
            std::string::npos);
  EXPECT_NE(output().find("--scale 2 does not fit the desktop (1280x1024): the window opens at --scale 1"),
            std::string::npos)
      << output();
}

// The X server's screen is 1280x1024: at 4:3 the picture takes its whole width, 1280x960,
// with bars of 32 rows above and below, not the 720x540 of the largest whole multiple.
// Without a window manager nobody grants the window's request for the full screen, so
// the test does what one would: it gives the window the whole screen.
TEST_F(WindowGame, FullScreenFillsTheDisplayAtFourToThree) {
  const Window window = start_game({"SDL_AUDIODRIVER=dummy"}, {"--fullscreen"});
  ASSERT_NE(window, 0u);
  const std::string id = std::to_string(window);
  x_.run("xdotool windowmove " + id + " 0 0 windowsize " + id + " 1280 1024");
  const Image image =
      x_.grab_until(window, [](const Image& i) { return i.width == 1280 && i.at(1275, 985) == yellow; }, patience);
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 1024);
  EXPECT_EQ(image.at(1275, 985), yellow);  // the last cell reaches the picture's corner
  EXPECT_EQ(image.at(1275, 992), black);   // and below it the bar
  EXPECT_EQ(image.at(1275, 950), black);   // the cell above the last is blank
  EXPECT_EQ(image.at(15, 33), blue);  // the first cell's background
}

TEST_F(WindowGame, FOneShowsTheHelpOverTheGameAndAKeyLeavesTheGameAsItWas) {
  const Window window = start_game();
  ASSERT_NE(window, 0u);
  make_pixels_square(window);
  const Image before =
      x_.grab_until(window, [](const Image& i) { return i.height == 400 && i.at(715, 392) == yellow; }, patience);
  x_.run("xdotool key F1");
  const auto help_shown = [](const Image& i) {
    return i.height == 400 && row_text(i, 0).find(text::utf8_to_kamenicky("vrbol: nápověda")) != std::string::npos;
  };
  Image image = x_.grab_until(window, help_shown, patience);
  ASSERT_TRUE(help_shown(image)) << row_text(image, 0);
  EXPECT_EQ(image.at(715, 392), yellow);  // the game around the window
  x_.run("xdotool key x");  // closes the help; the game sees no key
  image = x_.grab_until(window, [&](const Image& i) { return i.pixels == before.pixels; }, patience);
  EXPECT_EQ(image.pixels, before.pixels);
  // The intro still waits on its first picture: a click on the help was not the game's.
  x_.run("xdotool key F1");
  x_.grab_until(window, help_shown, patience);
  move_to_cell(window, 40, 12);
  x_.run("xdotool click 1");
  image = x_.grab_until(window, [&](const Image& i) { return !help_shown(i); }, patience);
  std::this_thread::sleep_for(300ms);
  image = x_.grab(window);
  EXPECT_EQ(image.at(100, 100), black) << "the click on the help turned the page";
  EXPECT_EQ(image.at(715, 392), yellow);
}

TEST_F(WindowGame, FTwelveWritesANumberedScreenshotAndTheTitleSaysWhere) {
  const std::filesystem::path pictures = dir_ / "home" / "Pictures";
  std::filesystem::create_directories(pictures);
  const Window window = start_game();
  ASSERT_NE(window, 0u);
  x_.grab_until(window, [](const Image& i) { return i.height == 540 && i.at(715, 530) == yellow; }, patience);
  const std::string id = std::to_string(window);
  x_.run("xdotool windowfocus " + id + " key F12");
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!std::filesystem::exists(pictures / "vrbol-001.png") && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(50ms);
  ASSERT_TRUE(std::filesystem::exists(pictures / "vrbol-001.png")) << output();
  const std::string said = "vrbol: screenshot saved as " + (pictures / "vrbol-001.png").string();
  std::string title;
  while ((title = x_.run("xdotool getwindowname " + id)).find(said) == std::string::npos &&
         std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(50ms);
  EXPECT_NE(title.find(said), std::string::npos) << title;
  x_.run("xdotool key F12");
  while (!std::filesystem::exists(pictures / "vrbol-002.png") && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(std::filesystem::exists(pictures / "vrbol-002.png"));
  EXPECT_NE(output().find(said), std::string::npos) << output();
}

TEST_F(WindowGame, ClosingTheWindowEndsTheProgram) {
  const Window window = start_game();
  ASSERT_NE(window, 0u);
  x_.grab_until(window, [](const Image& i) { return i.height == 540 && i.at(715, 530) == yellow; }, patience);
  x_.request_close(window);
  EXPECT_EQ(game_->wait_exit(patience), std::optional<int>(0)) << output();
}

// A recording named with Czech letters and a space, in such a folder, is written and whole.
TEST_F(WindowGame, ARecordingGoesWhereTheCommandLineNamesIt) {
  const std::filesystem::path recording = dir_ / u8"záznam hry.txt";
  const Window window = start_game({"SDL_AUDIODRIVER=dummy"}, {"--record", recording.string()});
  ASSERT_NE(window, 0u);
  x_.grab_until(window, [](const Image& i) { return i.height == 540 && i.at(715, 530) == yellow; }, patience);
  x_.request_close(window);
  EXPECT_EQ(game_->wait_exit(patience), std::optional<int>(0)) << output();
  std::ifstream in(recording);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_NE(s.str().find("time "), std::string::npos) << s.str();
}

// The desktop entry's StartupWMClass names the window's class, and the task bar shows the
// game's icon: the yellow V on blue.
TEST_F(WindowGame, TheWindowHasTheClassOfItsDesktopEntryAndTheGamesIcon) {
  const Window window = start_game();
  ASSERT_NE(window, 0u);
  EXPECT_EQ(x_.wm_class(window), std::make_pair(std::string("vrbol"), std::string("vrbol")));
  const Image icon = x_.icon(window);
  ASSERT_EQ(icon.width, 64);
  ASSERT_EQ(icon.height, 64);
  EXPECT_TRUE(std::all_of(icon.pixels.begin(), icon.pixels.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; }));
  const auto shows = [&icon](std::uint32_t colour) {
    return std::any_of(icon.pixels.begin(), icon.pixels.end(), [colour](std::uint32_t p) { return (p & 0xFFFFFF) == colour; });
  };
  EXPECT_TRUE(shows(yellow));
  EXPECT_TRUE(shows(blue));
}

// SDL's disk audio driver writes what the speaker plays to a file, in real time, as
// 16-bit mono samples at the rate the host asks for.
std::vector<std::int16_t> read_samples(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::int16_t> samples;
  for (std::int16_t s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
  return samples;
}

TEST_F(WindowGame, AMissingPictureSoundsTheSpeakersToneAndStopsIt) {
  constexpr int sample_rate = 48000;
  std::filesystem::remove(dir_ / "Lx.obr");  // the error window, then 200 Hz for 200 ms
  const auto sound = dir_ / "speaker.raw";
  ASSERT_NE(start_game({"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound.string()}), 0u);

  // Wait for the tone and a tenth of a second of silence after it.
  const auto end = std::chrono::steady_clock::now() + patience;
  std::vector<std::int16_t> samples;
  std::size_t first = 0, last = 0;
  for (;;) {
    samples = read_samples(sound);
    const auto on = [](std::int16_t s) { return s != 0; };
    const auto begin = std::find_if(samples.begin(), samples.end(), on);
    if (begin != samples.end()) {
      first = begin - samples.begin();
      last = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), on) - 1;
      if (samples.size() - last > sample_rate / 10) break;
    }
    ASSERT_LT(std::chrono::steady_clock::now(), end) << "no tone that ended; the game said: " << output();
    std::this_thread::sleep_for(50ms);
  }
  int edges = 0;
  for (std::size_t k = first + 1; k <= last; ++k) edges += (samples[k] > 0) != (samples[k - 1] > 0);
  const double seconds = static_cast<double>(last - first + 1) / sample_rate;
  EXPECT_NEAR(edges / 2.0 / seconds, 200.0, 6.0);  // a square wave of the game's pitch
  for (std::size_t k = first; k <= last; ++k) ASSERT_EQ(std::abs(samples[k]), std::abs(samples[first])) << k;
}

TEST(WindowWithoutDisplay, SaysSoAndPointsToTheTerminal) {
  const auto out = std::filesystem::temp_directory_path() / ("vrbol_no_display_" + std::to_string(getpid()));
  std::optional<int> status;
  {
    window_test::Child game({VRBOL_BINARY, "--window", "--dir", std::filesystem::temp_directory_path().string()},
                            {}, out);
    status = game.wait_exit(patience);
  }
  std::ifstream in(out);
  std::stringstream said;
  said << in.rdbuf();
  std::filesystem::remove(out);
  EXPECT_EQ(status, std::optional<int>(1)) << said.str();
  EXPECT_NE(said.str().find("terminal"), std::string::npos) << said.str();
}

}  // namespace
