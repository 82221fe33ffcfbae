// Writes the saves that start replay cases in a later state of the game, from a list with
// one save a line (see tests/replay/saves.txt), through the game's own save encoder.
// With --check it writes nothing and reports every listed file that differs instead.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "state/save_file.h"
#include "text/codepage.h"

namespace {

std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, separator);) {
    const auto first = field.find_first_not_of(' ');
    fields.push_back(first == std::string::npos ? "" : field.substr(first, field.find_last_not_of(' ') - first + 1));
  }
  if (!line.empty() && line.back() == separator) fields.emplace_back();
  return fields;
}

text::PString kamenicky(const std::string& utf8) { return text::PString(text::utf8_to_kamenicky(utf8)); }

// file | save name | room key | held item | flags set | carried items
std::string encode(const std::vector<std::string>& f) {
  state::GameState game;
  game.room_key() = kamenicky(f[2]);
  game.held_item() = kamenicky(f[3]);
  game.flag_string() = std::string(state::flag_count, ' ');
  for (const std::string& flag : split(f[4], ','))
    if (!flag.empty()) game.set_flag(std::stoi(flag));
  int slot = state::first_item_slot;
  for (const std::string& item : split(f[5], ','))
    if (!item.empty()) game.slots[slot++] = kamenicky(item);
  return state::encode_save(text::utf8_to_kamenicky(f[1]), game);
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 4 && std::string(argv[1]) == "--check";
  if (argc != 3 && !check) {
    std::cerr << "usage: make_saves [--check] LIST DIR\n";
    return 2;
  }
  std::ifstream list(argv[argc - 2]);
  if (!list) {
    std::cerr << "make_saves: cannot read " << argv[argc - 2] << '\n';
    return 2;
  }
  const std::string dir = argv[argc - 1];
  int differing = 0;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = split(line, '|');
    if (fields.size() != 6) {
      std::cerr << "make_saves: not six fields: " << line << '\n';
      return 2;
    }
    const std::string path = dir + "/" + fields[0], bytes = encode(fields);
    if (!check) {
      std::ofstream(path, std::ios::binary) << bytes;
    } else if (contents(path) != bytes) {
      std::cerr << "differs: " << fields[0] << '\n';
      ++differing;
    }
  }
  return differing == 0 ? 0 : 1;
}
