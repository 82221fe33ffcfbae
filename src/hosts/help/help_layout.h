// Where the help window sits on the screen and how it lays out a key's line: the key, then
// what it does in Czech, then in English, each in its column (in English, the English
// straight after the key). A line must fit or it runs into the next column or off the
// window, so every host checks its keys against these columns when it is compiled.
#pragma once

#include <algorithm>
#include <span>

#include "hosts/registry/registry.h"

namespace hosts::help {

inline constexpr int window_left = 2, window_right = 77;  // the window's frame columns
inline constexpr int text_column = window_left + 2;
inline constexpr int text_width = window_right - 1 - text_column;
inline constexpr int key_width = 12, czech_width = 30;
inline constexpr int english_width = text_width - key_width - czech_width;

// Whether `key` fits its columns with a space after each of the first two, in either
// language.
constexpr bool fits_the_help(const HostKey& key) {
  return key.key.size() < key_width && key.czech.size() < czech_width && key.english.size() <= english_width;
}
constexpr bool fit_the_help(std::span<const HostKey> keys) { return std::all_of(keys.begin(), keys.end(), fits_the_help); }

}  // namespace hosts::help
