// The name a file gets while it is written: "." + its name + "." + six letters or digits, so
// that listings hide it and a later run can tell what an interrupted write left of a name.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t temporary_suffix_length = 6;

// The temporary name without its six letters or digits.
inline std::string temporary_prefix(std::string_view name) { return "." + std::string(name) + "."; }

inline bool is_temporary_of(std::string_view candidate, std::string_view name) {
  const std::size_t prefix = name.size() + 2;
  if (candidate.size() != prefix + temporary_suffix_length || candidate[0] != '.' ||
      candidate.substr(1, name.size()) != name || candidate[prefix - 1] != '.')
    return false;
  for (char c : candidate.substr(prefix))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace platform
