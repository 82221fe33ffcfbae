// The keys the hosts take for themselves before the game sees them, as named actions with
// their default keys; the player's settings may bind others before the game starts. A host
// takes only the actions it has (the terminal has no full screen).
#pragma once

#include <string>
#include <string_view>

#include "hosts/registry/registry.h"
#include "pc/key_bindings.h"

namespace hosts {

// In the order of host_keys()'s table.
enum class HostAction : std::uint8_t { help, last_texts, contrast, screenshot, fullscreen, aspect, mark };

pc::KeyTable& host_keys();

// The host action a key pressed is bound to.
std::optional<HostAction> host_action_of(const pc::KeyChord& pressed);

// The keys in force for a host's key: the player's binding, or the default (its pad
// buttons aside, which the help lists with the pad's).
std::string key_in_force(const HostKey& key);

// "A click, B right-click, BACK help, …": what the pad's buttons do as bound, for the help
// (the d-pad goes without saying while it moves the pointer its own way).
std::string pad_buttons_text();

// Why a key cannot be a host's, or empty where it can: a key the game reads as text or to
// edit a line (a save's name) must always reach it.
std::string_view why_not_a_host_key(const pc::KeyChord& chord);

}  // namespace hosts
