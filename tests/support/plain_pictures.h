// Plain test pictures: each picture file the game opens becomes a screen of dots that
// names its file ("[ budova4.obr ]") in the middle of row 13, so a test or a replay case
// sees which picture is shown, whatever the game's art looks like.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

enum class PictureForm {
  screen_image,  // 4000 bytes: character, attribute
  cells,         // 6000 bytes: character, foreground, background
};

// White on `background`.
std::string plain_picture(const std::string& name, int background = 1,
                          PictureForm form = PictureForm::screen_image);

// Every picture the game opens, in `dir`; the forms alternate so both are played, and the
// backgrounds vary so a screen shows when one picture is drawn over another.
void write_plain_pictures(const std::filesystem::path& dir);

}  // namespace testing_support
