// The build makes every picture the game opens, in one of the two forms it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A cell of a word: a letter, a digit, punctuation or a blank, in ASCII or one of the Czech
// letters below the code page's line and block glyphs. Arrows, suns and frames are below 20h
// or from B0h up.
bool is_word_glyph(unsigned char c) { return c >= 0x20 && c < 0xB0; }

// What is wrong with `variant` as a picture drawn from `czech` with only its words changed
// (into ASCII): empty when nothing is. Cells keep their colours and their art.
std::string words_only_differ(const std::string& czech, const std::string& variant) {
  if (variant.size() != czech.size()) return "another form: " + std::to_string(variant.size()) + " bytes";
  const std::size_t width = czech.size() == 4000 ? 2 : 3;
  for (std::size_t cell = 0; cell * width < czech.size(); ++cell) {
    const std::string where = "row " + std::to_string(cell / 80 + 1) + " column " + std::to_string(cell % 80 + 1);
    if (czech.compare(cell * width + 1, width - 1, variant, cell * width + 1, width - 1) != 0)
      return "colours changed at " + where;
    const auto cs = static_cast<unsigned char>(czech[cell * width]);
    const auto en = static_cast<unsigned char>(variant[cell * width]);
    if (cs == en) continue;
    if (!is_word_glyph(cs)) return "art changed at " + where;
    if (en < 0x20 || en >= 0x7F) return "not ASCII at " + where;
  }
  return "";
}

TEST(BuiltPictures, TheWordCheckCatchesAVariantThatChangesMoreThanWords) {
  std::string czech(4000, '\0');
  for (std::size_t i = 0; i < czech.size(); i += 2) czech[i] = static_cast<char>(0xB1), czech[i + 1] = 0x07;
  czech.replace(0, 10, "\x8A\x07\xA0\x07" "B\x07" "\x10\x07" " \x07");  // a Czech word, an arrow, a blank
  struct Case {
    const char* what;
    std::size_t offset;
    std::string bytes;
    const char* fault;
  };
  const Case cases[] = {
      {"the word in English", 0, "S\x07" "a\x07" "y\x07", ""},
      {"a letter on the blank", 8, "!\x07", ""},
      {"a letter over the arrow", 6, "x\x07", "art changed at row 1 column 4"},
      {"a letter over the shading", 10, "x\x07", "art changed at row 1 column 6"},
      {"a Czech letter in English", 0, "\x9F\x07", "not ASCII at row 1 column 1"},
      {"art over a letter", 2, "\xDB\x07", "not ASCII at row 1 column 2"},
      {"a word recoloured", 0, "S\x0E", "colours changed at row 1 column 1"},
  };
  for (const Case& c : cases) {
    std::string variant = czech;
    variant.replace(c.offset, c.bytes.size(), c.bytes);
    EXPECT_EQ(words_only_differ(czech, variant), c.fault) << c.what;
  }
  EXPECT_EQ(words_only_differ(czech, std::string(6000, ' ')), "another form: 6000 bytes");
}

// Each language's variant is its Czech picture with the words translated: the same form,
// the same colours, every frame, arrow and hotspot's art where it was.
TEST(BuiltPictures, EveryVariantChangesOnlyTheWordsOfItsCzechPicture) {
  int variants = 0;
  for (const auto& folder : fs::directory_iterator(VRBOL_BUILD_PICTURE_DIR)) {
    if (!folder.is_directory()) continue;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      const fs::path name = folder.path().filename() / entry.path().filename();
      const fs::path czech = fs::path(VRBOL_BUILD_PICTURE_DIR) / entry.path().filename();
      ASSERT_TRUE(fs::exists(czech)) << name << " has no Czech picture of its name";
      EXPECT_EQ(words_only_differ(read_bytes(czech), read_bytes(entry.path())), "") << name;
      EXPECT_NE(read_bytes(czech), read_bytes(entry.path())) << name << " is the Czech picture";
      ++variants;
    }
  }
  EXPECT_TRUE(fs::is_directory(fs::path(VRBOL_BUILD_PICTURE_DIR) / "en"));
  EXPECT_GT(variants, 0);
}

}  // namespace
