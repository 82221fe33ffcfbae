// What the command line and --help know of the window host, without SDL: its flag, its
// options, the keys it keeps. Both programs that carry the flag register it from here.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "hosts/registry/registry.h"

namespace hosts {

// The program that plays in the window where it is a program of its own, beside `vrbol`
// (so that the terminal and replays load no SDL).
inline constexpr std::string_view window_program = "vrbol-window";

// The keys the window host keeps for itself.
std::span<const HostKey> window_keys();

// The window host's entry in the registry; `make` null with `program` set: the host plays in
// that program, which this one starts in its place.
HostEntry window_entry(std::unique_ptr<pc::Host> (*make)(const HostArguments&), std::string_view program = {});

}  // namespace hosts
