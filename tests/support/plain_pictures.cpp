/*
 * Makes pictures out of dots and a centred file name, in either of two cell layouts. One function
 * builds the bytes of a picture; the other writes one for each name in the table, choosing form
 * and background from its index.
 */
#include "plain_pictures.h"

#include <array>
#include <fstream>

namespace testing_support {

namespace {

constexpr std::array<const char*, 36> game_pictures = {
    "Lx.obr",       "uvadi.obr",    "vrbolan.obr",  "pribeh4.obr", "budova4.obr",  "vuro3.obr",
    "v_duosu3.obr", "chodba2.obr",  "che6.obr",     "brok3.obr",   "brok4.obr",    "brokk.obr",
    "papir.obr",    "bota.obr",     "spendlik.obr", "ovladac.obr", "2_pat_st.obr", "pepicek.obr",
    "pepicek2.obr", "pepicek3.obr", "whisky.obr",   "cho_est.obr", "skrinka.obr",  "tricko.obr",
    "Guma.obr",     "zorgl.obr",    "ch_j.obr",     "kuch.obr",    "kuch2.obr",    "kuch3.obr",
    "sm1.obr",      "sm2.obr",      "inv2.obr",     "skl.obr",     "kopacky3.obr", "strav.obr"};

}  // namespace

std::string plain_picture(const std::string& name, int background, PictureForm form) {
  std::string chars(2000, '.');
  const std::string label = "[ " + name + " ]";
  // Row 13 starts at offset 960 and its middle is 1000. A 13-character label starts at 1000 - 6 =
  // 994, column 34 counted from 0.
  chars.replace(12 * 80 + 40 - label.size() / 2, label.size(), label);
  std::string bytes;
  for (char c : chars) {
    bytes += c;
    if (form == PictureForm::screen_image) {
      bytes += static_cast<char>(background << 4 | 15);
    } else {
      bytes += static_cast<char>(15);
      bytes += static_cast<char>(background);
    }
  }
  return bytes;
}

void write_plain_pictures(const std::filesystem::path& dir) {
  for (std::size_t n = 0; n < game_pictures.size(); ++n) {
    // Even entries are screen images, odd ones cells; backgrounds run from 1 to 7, never black.
    // Entry 9 gets cells on background 3.
    const PictureForm form = n % 2 == 0 ? PictureForm::screen_image : PictureForm::cells;
    std::ofstream(dir / game_pictures[n], std::ios::binary)
        << plain_picture(game_pictures[n], static_cast<int>(n % 7) + 1, form);
  }
}

}  // namespace testing_support
