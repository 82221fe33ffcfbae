/*
 * Builds the window host's registry entry around one constant key table, which the entry lists and
 * WindowHost hands to its help gate, so both work from the same keys.
 */
#include "hosts/window/window_entry.h"

#include "hosts/help/help_gate.h"
#include "hosts/registry/host_keys.h"

namespace hosts {

namespace {

// Static storage keeps the span from window_keys valid for the whole run. A new HostAction here
// also needs a case in WindowHost::host_key, which returns false for others.
constexpr HostKey window_host_keys[] = {
    help::help_key,
    help::last_texts_key,
    help::contrast_key,
    {"F11", "čtvercové pixely nebo 4:3"_k, "square pixels or 4:3", int(HostAction::aspect)},
    {"F12", "snímek obrazovky (PNG)"_k, "screenshot (PNG)", int(HostAction::screenshot)},
    {"Alt+Enter", "celá obrazovka nebo okno"_k, "full screen or window", int(HostAction::fullscreen)},
    pad_buttons_key,
};
static_assert(help::fit_the_help(window_host_keys));

}  // namespace

std::span<const HostKey> window_keys() { return window_host_keys; }

HostEntry window_entry(std::unique_ptr<pc::Host> (*make)(const HostArguments&), std::string_view program) {
  return {
      .flag = "--window",
      .flag_value = "",
      .options = {{"--fullscreen", ""}, {"--scale", "N"}},
      .help = "play in a window",
      .keys = window_keys(),
      .scripted = false,
      .plays_when_alone = true,
      .order = 20,
      .make = make,
      .program = program,
  };
}

}  // namespace hosts
