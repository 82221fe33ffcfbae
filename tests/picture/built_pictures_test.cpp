// The build makes every picture the game opens, in one of the two forms it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "picture/source.h"
#include "screen/picture_descriptions.h"
#include "text/codepage.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* game_pictures[] = {
    "Lx.obr",       "uvadi.obr",    "vrbolan.obr",  "pribeh4.obr",  "budova4.obr",  "vuro3.obr",
    "v_duosu3.obr", "chodba2.obr",  "che6.obr",     "brok3.obr",    "brok4.obr",    "brokk.obr",
    "papir.obr",    "bota.obr",     "spendlik.obr", "ovladac.obr",  "2_pat_st.obr", "pepicek.obr",
    "pepicek2.obr", "pepicek3.obr", "whisky.obr",   "cho_est.obr",  "skrinka.obr",  "tricko.obr",
    "Guma.obr",     "zorgl.obr",    "ch_j.obr",     "kuch.obr",     "kuch2.obr",    "kuch3.obr",
    "sm1.obr",      "sm2.obr",      "inv2.obr",     "skl.obr",      "kopacky3.obr", "strav.obr",
};

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

TEST(BuiltPictures, EveryPictureTheGameOpensIsThereInAValidForm) {
  // The game finds names without regard to letter case.
  std::map<std::string, fs::path> built;
  for (const auto& entry : fs::directory_iterator(VRBOL_BUILD_PICTURE_DIR))
    built[lower(entry.path().filename().string())] = entry.path();
  std::string missing;
  for (const char* name : game_pictures) {
    const auto found = built.find(lower(name));
    if (found == built.end()) {
      missing += std::string(" ") + name;
      continue;
    }
    const auto size = fs::file_size(found->second);
    EXPECT_TRUE(size == 4000 || size == 6000) << name << " has " << size << " bytes";
  }
  EXPECT_EQ(missing, "") << "not built";
}

// The game says what a picture shows from the table the build makes of the sources: it
// must hold each source's description lines as the picture tool reads them, in order.
TEST(BuiltPictures, TheGameSaysEveryPicturesDescriptionAsItsSourceHasIt) {
  std::map<std::string, std::vector<std::string>> said;
  for (const auto& d : screen::picture_description_lines())
    said[lower(std::string(d.picture))].push_back(text::kamenicky_to_utf8(d.line));
  std::map<std::string, std::vector<std::string>> written;
  for (const auto& entry : fs::directory_iterator(VRBOL_PICTURE_SOURCE_DIR)) {
    if (entry.path().extension() != ".pic") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const picture::Picture p = picture::parse_source(text.str());
    written[lower(p.name)] = p.descriptions;
  }
  EXPECT_EQ(said, written);
  for (const char* name : game_pictures) EXPECT_FALSE(said[lower(name)].empty()) << name << " is not described";
}

}  // namespace
