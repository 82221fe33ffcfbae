// Every item the player can carry, by the name it has in the inventory list and in a save.
#pragma once

#include "text/kstring.h"

namespace world::items {

inline constexpr text::Bytes lunch_ticket = "Stravenka"_k;
inline constexpr text::Bytes football_boots = "Kopačky"_k;
inline constexpr text::Bytes invitation = "Pozvánka"_k;
inline constexpr text::Bytes old_shoes = "Boty"_k;
inline constexpr text::Bytes pin = "Špendlík"_k;
inline constexpr text::Bytes remote_control = "Ovladač"_k;
inline constexpr text::Bytes whisky = "Whisky"_k;
inline constexpr text::Bytes ferdys_keys = "Ferdyho Klice"_k;
inline constexpr text::Bytes glasses = "Skleničky"_k;
inline constexpr text::Bytes tea = "Čajíček"_k;
inline constexpr text::Bytes tshirt = "Tricko"_k;
inline constexpr text::Bytes condom = "Prezervativ"_k;

}  // namespace world::items
