// The build makes every picture the game opens, in one of the two forms it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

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
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char above 7Fh may be.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

TEST(BuiltPictures, EveryPictureTheGameOpensIsThereInAValidForm) {
  // The game finds names without regard to letter case.
  std::map<std::string, fs::path> built;
  // The lowered name is the key and the real path the value, because file_size needs the spelling
  // on disk. Two files that differ only in case share a key, and the one listed later stays.
  for (const auto& entry : fs::directory_iterator(VRBOL_BUILD_PICTURE_DIR))
    built[lower(entry.path().filename().string())] = entry.path();
  // Absent names are gathered so that one failure lists them together.
  std::string missing;
  for (const char* name : game_pictures) {
    const auto found = built.find(lower(name));
    if (found == built.end()) {
      missing += std::string(" ") + name;
      continue;
    }
    const auto size = fs::file_size(found->second);
    // 80 by 25 cells take 4000 bytes at two bytes a cell and 6000 at three.
    EXPECT_TRUE(size == 4000 || size == 6000) << name << " has " << size << " bytes";
  }
  EXPECT_EQ(missing, "") << "not built";
}

}  // namespace
