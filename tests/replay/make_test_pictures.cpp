// Plain pictures for replay cases: each picture file the game opens becomes a screen that
// names its file, so a case's expected screens say which picture is shown, whatever the
// game's art looks like. Every other picture uses the cell form, so both forms are played.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_test_pictures DIR\n";
    return 2;
  }
  const std::vector<std::string> names = {
      "Lx.obr",       "uvadi.obr",    "vrbolan.obr",  "pribeh4.obr", "budova4.obr",  "vuro3.obr",
      "v_duosu3.obr", "chodba2.obr",  "che6.obr",     "brok3.obr",   "brok4.obr",    "brokk.obr",
      "papir.obr",    "bota.obr",     "spendlik.obr", "ovladac.obr", "2_pat_st.obr", "pepicek.obr",
      "pepicek2.obr", "pepicek3.obr", "whisky.obr",   "cho_est.obr", "skrinka.obr",  "tricko.obr",
      "Guma.obr",     "zorgl.obr",    "ch_j.obr",     "kuch.obr",    "kuch2.obr",    "kuch3.obr",
      "sm1.obr",      "sm2.obr",      "inv2.obr",     "skl.obr",     "kopacky3.obr", "strav.obr"};
  for (std::size_t n = 0; n < names.size(); ++n) {
    const std::string& name = names[n];
    const int background = static_cast<int>(n % 7) + 1;
    std::string chars(2000, '.'), label = "[ " + name + " ]";
    chars.replace(12 * 80 + 40 - label.size() / 2, label.size(), label);
    std::string bytes;
    for (int k = 0; k < 2000; ++k) {
      if (n % 2 == 0) {
        bytes += chars[k];
        bytes += static_cast<char>(background << 4 | 15);
      } else {
        bytes += chars[k];
        bytes += static_cast<char>(15);
        bytes += static_cast<char>(background);
      }
    }
    std::ofstream(std::string(argv[1]) + "/" + name, std::ios::binary) << bytes;
  }
  return 0;
}
