// The command line of vrbol-picture: one function a command, with the errors that set the
// exit status (2 for bad usage, 1 for a bad input file).
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace picture::cli {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words after the command: the positional ones, and options with their values.
struct Arguments {
  std::vector<std::string> positional;
  std::vector<std::pair<std::string, std::string>> options;

  // The value of `option`, or "" when it is not given; a second use is a usage error.
  std::string option(std::string_view name) const;
};

// Splits `words`; every option must be one of `known` and takes a value.
Arguments split_arguments(const std::vector<std::string>& words, const std::vector<std::string_view>& known);

std::vector<std::uint8_t> read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view bytes);
void warn(const std::string& message);

// The extension of `path` in lower case, e.g. ".obr".
std::string extension_of(const std::filesystem::path& path);

int compile(const Arguments& args);
int source(const Arguments& args);
int png(const Arguments& args);
int import(const Arguments& args);

}  // namespace picture::cli
