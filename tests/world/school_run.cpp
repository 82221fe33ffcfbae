#include "school_run.h"

#include <fstream>
#include <random>

#include "pc/machine.h"
#include "shell/game_loop.h"
#include "shell/startup.h"

namespace world_tests {

namespace fs = std::filesystem;

namespace {

constexpr const char* pictures[] = {
    "Lx.obr",       "uvadi.obr",    "vrbolan.obr", "pribeh4.obr",  "budova4.obr",  "vuro3.obr",  "v_duosu3.obr",
    "chodba2.obr",  "che6.obr",     "brok3.obr",   "brok4.obr",    "brokk.obr",    "2_pat_st.obr", "pepicek.obr",
    "pepicek2.obr", "pepicek3.obr", "whisky.obr",  "cho_est.obr",  "skrinka.obr",  "zorgl.obr",  "ch_j.obr",
    "kuch.obr",     "kuch2.obr",    "kuch3.obr",   "sm1.obr",      "sm2.obr"};

void write_picture(const fs::path& dir, const std::string& name) {
  std::string chars(2000, '.');
  chars.replace(12 * 80 + 40 - name.size() / 2, name.size(), name);
  std::string cells;
  for (char c : chars) cells += {c, '\x1F'};
  std::ofstream(dir / name, std::ios::binary) << cells;
}

}  // namespace

GameDir::GameDir() {
  std::random_device random;
  path_ = fs::temp_directory_path() / ("vrbol-school-" + std::to_string(random()));
  fs::create_directories(path_);
  for (const char* picture : pictures) write_picture(path_, picture);
}

GameDir::~GameDir() {
  std::error_code error;
  fs::remove_all(path_, error);
}

pc::Ending play_new_game(pc::Host& host, const GameDir& dir) {
  pc::Machine machine(host, pc::DosFiles({dir.path()}));
  pc::MachineScope scope(machine);
  shell::game() = {};
  try {
    shell::start_up();
  } catch (const pc::ProgramEnded& end) {
    return end.ending;
  } catch (const pc::HostClosed& closed) {
    return closed.ending;
  }
  return pc::Ending::quit;
}

std::string row_text(const pc::Frame& frame, int row) {
  std::string text;
  for (int column = 0; column < pc::screen_columns; ++column) text += static_cast<char>(frame.character(column, row));
  return text;
}

}  // namespace world_tests
