/*
 * Checks the numbering of screenshot files, the reading of the pictures entry from a user-dirs
 * text, and the saving and the choice of directory on a real disk. The first two tests hand plain
 * values to functions that need no files. The others share a directory that the fixture makes
 * afresh for each test, and they fill it before the call, because the outcome depends on what is
 * already there.
 */
#include "hosts/screenshot/screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace hosts::screenshot;

TEST(Screenshot, TheNextNumberIsOnePastTheHighestPictureThere) {
  struct Case {
    std::vector<std::string> names;
    int next;
  };
  // An empty list gives 1, so numbering starts at one. Names that do not fit the pattern are
  // passed over rather than stopping the search: the too long number is skipped and 4 still leads
  // to 5.
  const Case cases[] = {
      {{}, 1},
      {{"vrbol-001.png", "vrbol-002.png"}, 3},
      {{"vrbol-003.png", "vrbol-001.png"}, 4},  // a gap is not filled: the order stays
      {{"vrbol-999.png"}, 1000},
      {{"vrbol-1200.png", "vrbol-002.png"}, 1201},
      // Not screenshots: another name, another type, no digits, digits and more.
      {{"vrbol-007.jpg", "photo-009.png", "vrbol-.png", "vrbol-0x5.png", "vrbol1.sav", "vrbol-12a.png"}, 1},
      {{"vrbol-99999999999999.png", "vrbol-004.png"}, 5},  // a number too long to be ours
  };
  for (const Case& c : cases) EXPECT_EQ(next_number(c.names), c.next) << ::testing::PrintToString(c.names);
  // Three digits are a minimum width, not a limit: 1 is padded to 001, while 1000 keeps its four
  // digits.
  EXPECT_EQ(numbered_name(1), "vrbol-001.png");
  EXPECT_EQ(numbered_name(1000), "vrbol-1000.png");
}

TEST(Screenshot, ThePicturesDirectoryOfUserDirs) {
  const fs::path home = "/home/hana";
  struct Case {
    const char* file;
    std::optional<fs::path> named;
  };
  const Case cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Plocha\"\nXDG_PICTURES_DIR=\"$HOME/Obrázky\"\n", home / "Obrázky"},
      {"# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"/srv/pictures\"", fs::path("/srv/pictures")},
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},  // turned off
      {"XDG_PICTURES_DIR=\"relative/dir\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"$HOME/unclosed\n", std::nullopt},
      {"  XDG_PICTURES_DIR=\"$HOME/indented\"\n# XDG_PICTURES_DIR=\"$HOME/commented\"\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(pictures_entry(c.file, home), c.named) << c.file;
}

// The process id in the name keeps test processes running at the same time apart. The removal
// before the creation clears what a run that ended before TearDown may have left.
class ScreenshotFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vrbol_screenshot_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ScreenshotFiles, EachScreenshotIsANewPngAndNoFileIsWrittenOver) {
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // save looks at the directory. Number 1 is free, yet the first picture becomes 3.
  std::ofstream(dir_ / "vrbol-002.png") << "the player's own";
  pc::Frame frame;
  const fs::path first = save(frame, dir_);
  const fs::path second = save(frame, dir_);
  EXPECT_EQ(first, dir_ / "vrbol-003.png");
  EXPECT_EQ(second, dir_ / "vrbol-004.png");
  std::ifstream png(first, std::ios::binary);
  char signature[8] = {};
  png.read(signature, 8);
  EXPECT_EQ(std::string(signature, 8), "\x89PNG\r\n\x1a\n");
  std::ifstream own(dir_ / "vrbol-002.png");
  std::string kept;
  std::getline(own, kept);
  EXPECT_EQ(kept, "the player's own");
}

TEST_F(ScreenshotFiles, ADirectoryThatCannotBeReadIsSaidSo) {
  EXPECT_THROW(save(pc::Frame{}, dir_ / "missing"), std::runtime_error);
}

TEST_F(ScreenshotFiles, ThePicturesDirectoryIsTheXdgOneThenPicturesThenTheGamesOwn) {
  const fs::path home = dir_ / "home", game = dir_ / "game";
  fs::create_directories(home / ".config");
  fs::create_directories(game);
  // Copied into a string before setenv, which may invalidate the pointer that getenv returned.
  const std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", home.c_str(), 1);
  // If set, this variable would take the place of .config under the home directory, and the test
  // would depend on the settings of whoever runs it.
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(pictures_directory(game), game);  // neither exists
  fs::create_directories(home / "Pictures");
  EXPECT_EQ(pictures_directory(game), home / "Pictures");
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Obrázky\"\n";
  EXPECT_EQ(pictures_directory(game), home / "Pictures");  // named, but not there
  fs::create_directories(home / "Obrázky");
  EXPECT_EQ(pictures_directory(game), home / "Obrázky");
  setenv("HOME", "relative", 1);
  EXPECT_EQ(pictures_directory(game), game);
  setenv("HOME", old_home.c_str(), 1);
}

}  // namespace
