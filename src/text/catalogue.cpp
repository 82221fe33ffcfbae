/*
 * Keeps one program-wide language choice as a pointer into the table behind catalogues(), which
 * must outlive it, and finds each text there by binary search on its Czech bytes.
 */
#include "text/catalogue.h"

#include <algorithm>

namespace text {

namespace {

const Catalogue* chosen = nullptr;  // nullptr: Czech

}  // namespace

bool set_language(std::string_view code) {
  if (code == czech_code) {
    chosen = nullptr;
    return true;
  }
  for (const Catalogue& c : catalogues())
    if (c.code == code) {
      chosen = &c;
      return true;
    }
  return false;
}

std::string_view language() { return chosen ? chosen->code : czech_code; }

const CatalogueEntry* find_entry(const Catalogue& catalogue, Bytes czech) {
  const auto at = std::lower_bound(catalogue.entries.begin(), catalogue.entries.end(), czech,
                                   [](const CatalogueEntry& e, Bytes key) { return e.czech < key; });
  // lower_bound stops at the first key not below `czech`, so a missing text lands on its successor
  // or on the end; both count as not found.
  return at != catalogue.entries.end() && at->czech == czech ? &*at : nullptr;
}

Bytes translated(Bytes czech) {
  if (!chosen) return czech;
  const CatalogueEntry* entry = find_entry(*chosen, czech);
  return entry ? entry->translated : czech;
}

}  // namespace text
