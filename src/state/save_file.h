// The save file, byte for byte: the save name, then the 50 slots, each opened by byte 255
// and stored shifted down by the character shift, then the checksum in decimal digits and
// CR LF. Ten positions, "vrbol1.sav" to "vrbol10.sav", in the game directory.
#pragma once

#include <optional>
#include <string>

#include "pc/dos_files.h"
#include "state/game_state.h"
#include "text/kstring.h"

namespace state {

inline constexpr int save_positions = 10;
inline constexpr std::size_t longest_save_name = 20;
inline constexpr char slot_separator = '\xFF';
// Every slot character is stored as its code minus this, modulo 256. Slot characters are
// 32 and above, so none is ever stored as the separator.
inline constexpr int character_shift = 17;

// "vrbol" + position + ".sav".
std::string save_file_name(int position);

// The longest file encode_save writes: the longest name, 50 separators each opening a full
// slot of 255 bytes, the 7 digits of the largest checksum (50 x 255 x 255 = 3251250), CR LF.
inline constexpr std::size_t longest_save = longest_save_name + 50 * (1 + 255) + 7 + 2;

// The whole file for this name and state.
std::string encode_save(text::Bytes name, const GameState& state);

// Reads a whole save file and checks it. Only a file laid out exactly as encode_save lays
// it out, with a matching checksum, gives a record; a damaged or unreadable one gives none.
// Reading stops at the line end after the checksum, at the end of the file, or after
// longest_save bytes: a file that goes on past that is damaged.
std::optional<GameState> decode_save(pc::FileReader& file);

}  // namespace state
