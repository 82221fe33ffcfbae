// The bottom row: Load, Save, the inventory screen and quitting with its question.
#pragma once

#include <cstdint>
#include <span>

#include "pc/accessibility.h"

#include "state/game_state.h"

namespace state {

// menu result values.
inline constexpr std::int16_t menu_go_on = 0;
inline constexpr std::int16_t menu_quit = 1;
inline constexpr std::int16_t menu_own_screen = 2;  // load, save or the inventory screen was used

// A cell of each item (Load, Save, Inventář, Konec), where the pointer opens it.
std::span<const pc::Cell> menu_bar_targets();
// The letters that reach the bar's items from a room at once: L Load, S Save, I Inventář,
// K Konec.
std::span<const pc::Shortcut> menu_bar_shortcuts();

// Draws the bar and runs it while the pointer stays on the bottom row; before returning,
// waits until all buttons are up. Writes `result` only when something was chosen.
void menu_bar(std::int16_t& result, GameState& state);

}  // namespace state
