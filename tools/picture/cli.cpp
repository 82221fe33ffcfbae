/*
 * Splits a command's words into positional arguments and options, and does the commands' file
 * reading, writing and warnings. Errors leave as exceptions: UsageError for a badly formed command
 * line, InputError for a file that cannot be read or written.
 */
#include "picture/cli.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

namespace picture::cli {

std::string Arguments::option(std::string_view name) const {
  std::string value;
  int seen = 0;
  // Goes on after a match, so that a repeated option is counted and refused below.
  for (const auto& [key, v] : options)
    if (key == name) value = v, ++seen;
  if (seen > 1) throw UsageError(std::string(name) + " is given twice");
  return value;
}

Arguments split_arguments(const std::vector<std::string>& words, const std::vector<std::string_view>& known) {
  Arguments args;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // A lone "-" is positional, as is an empty word.
    if (w.size() < 2 || w[0] != '-') {
      args.positional.push_back(w);
      continue;
    }
    bool is_known = false;
    for (std::string_view k : known) is_known = is_known || w == k;
    if (!is_known) throw UsageError("unknown option " + w);
    if (i + 1 >= words.size()) throw UsageError(w + " needs a value");
    // The next word is taken whatever it looks like, even with a leading dash.
    args.options.emplace_back(w, words[++i]);
  }
  return args;
}

std::vector<std::uint8_t> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A stream may open on a directory, so that is tested separately.
  if (!in || std::filesystem::is_directory(path))
    throw InputError("cannot read " + path.string() + ": " + (in ? "it is a directory" : std::strerror(errno)));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out a failure to write buffered bytes, which the destructor would
  // swallow.
  if (!out.flush()) throw InputError("cannot write " + path.string() + ": " + std::strerror(errno));
}

void warn(const std::string& message) { std::cerr << "vrbol-picture: warning: " << message << "\n"; }

std::string extension_of(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // tolower is undefined for negative values, which a plain char may hold.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace picture::cli
