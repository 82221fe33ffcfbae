// The ground-floor corridor cell by cell: the top row is the way upstairs over its whole
// width, the edge columns lead out only over their row ranges, and a click on a cell that
// belongs to no exit earns a refusal line.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "school_run.h"
#include "text/codepage.h"

namespace {

struct Cell {
  int column, row;
  const char* label;   // the status band while the pointer is there, UTF-8, trimmed
  const char* leads;   // the picture a left click shows, or "Pokec" for a refusal line
};

const Cell cells[] = {
    {0, 0, "Druhé patro", "2_pat_st.obr"},
    {40, 0, "Druhé patro", "2_pat_st.obr"},
    {79, 0, "Druhé patro", "2_pat_st.obr"},
    {16, 10, "Druhé patro", "2_pat_st.obr"},
    {17, 10, "Do chemické pokusárny", "che6.obr"},
    {17, 11, "&", "Pokec"},
    {0, 11, "&", "Pokec"},
    {0, 12, "&", "Pokec"},
    {0, 13, "K estetice", "cho_est.obr"},
    {0, 23, "K estetice", "cho_est.obr"},
    {79, 1, "&", "Pokec"},
    {79, 12, "&", "Pokec"},
    {79, 13, "Jít po čichu ...", "ch_j.obr"},
    {79, 23, "Jít po čichu ...", "ch_j.obr"},
    {16, 23, "Brokkancl", "brok3.obr"},
    {58, 14, "Pred skolu", "budova4.obr"},
};

void PrintTo(const Cell& cell, std::ostream* out) { *out << "column " << cell.column << ", row " << cell.row; }

class GroundCorridorCell : public testing::TestWithParam<Cell> {};

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The status band (screen columns 16 to 63 of row 25) and the top three rows, as UTF-8.
struct Seen {
  std::string band, top;
};

Seen seen(const pc::Frame& frame) {
  const auto utf8 = [&](int row, int from, int to) {
    std::string bytes;
    for (int column = from; column <= to; ++column) bytes += static_cast<char>(frame.character(column, row));
    return text::kamenicky_to_utf8(bytes);
  };
  return {trimmed(utf8(24, 15, 62)), utf8(0, 0, 79) + utf8(1, 0, 79) + utf8(12, 0, 79)};
}

TEST_P(GroundCorridorCell, LabelAndClick) {
  const Cell& cell = GetParam();
  std::ostringstream script;
  script << "click 40 5 right\nclick 35 19\nmove " << cell.column << ' ' << cell.row << "\nscreen hover\nclick "
         << cell.column << ' ' << cell.row << "\nscreen clicked\n";
  std::istringstream in(script.str());
  std::map<std::string, Seen> screens;
  hosts::HeadlessHost host(replay::parse_replay_script(in), pc::PointingDevice::driver,
                           [&](const pc::Frame& frame, const std::string& name) { screens[name] = seen(frame); });
  const world_tests::GameDir dir;
  world_tests::play_new_game(host, dir);

  EXPECT_EQ(screens["hover"].band, cell.label);
  EXPECT_NE(screens["clicked"].top.find(cell.leads), std::string::npos) << screens["clicked"].top;
}

INSTANTIATE_TEST_SUITE_P(Cells, GroundCorridorCell, testing::ValuesIn(cells),
                         [](const testing::TestParamInfo<Cell>& info) {
                           return "column" + std::to_string(info.param.column) + "row" + std::to_string(info.param.row);
                         });

}  // namespace
