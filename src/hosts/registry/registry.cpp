/*
 * Keeps one list of hosts, sorted again at each registration, so readers find it in order without
 * sorting.
 */
#include "hosts/registry/registry.h"

#include <algorithm>

namespace hosts {

namespace {

std::vector<HostEntry>& entries() {
  // Built on first use, so hosts may register during static initialisation, whichever source file
  // is initialised first.
  static std::vector<HostEntry> all;
  return all;
}

}  // namespace

std::optional<std::string> HostArguments::option(std::string_view name) const {
  // The first match wins when an option is repeated.
  for (const auto& [given, value] : options)
    if (given == name) return value;
  return std::nullopt;
}

bool register_host(HostEntry entry) {
  std::vector<HostEntry>& all = entries();
  all.push_back(std::move(entry));
  std::stable_sort(all.begin(), all.end(), [](const HostEntry& a, const HostEntry& b) { return a.order < b.order; });
  return true;
}

const std::vector<HostEntry>& registered_hosts() { return entries(); }

}  // namespace hosts
