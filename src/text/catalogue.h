// The player's language. The game keeps its Czech texts everywhere — in its logic, its
// state and its saves — and looks each one up here only where it reaches the screen, so a
// save is the same file in every language.
#pragma once

#include <span>
#include <string_view>

#include "text/kstring.h"

namespace text {

struct CatalogueEntry {
  Bytes czech;       // the key: the text as the Czech game shows it
  Bytes translated;  // the same text in the catalogue's language, in the game's code page
};

// One language's compiled catalogue, its entries sorted by their Czech bytes.
struct Catalogue {
  std::string_view code;  // "en"
  std::span<const CatalogueEntry> entries;
};

// Every language built into the program besides Czech (made from po/*.po at build time).
std::span<const Catalogue> catalogues();

inline constexpr std::string_view czech_code = "cs";

// Chooses the language by its code; false (and nothing changed) for one the game lacks.
bool set_language(std::string_view code);
std::string_view language();

// The text in the player's language: its translation, or the Czech text itself where the
// language is Czech or the catalogue has no entry for it.
Bytes translated(Bytes czech);

// The translation in one catalogue, or nothing where it has no entry.
const CatalogueEntry* find_entry(const Catalogue& catalogue, Bytes czech);

}  // namespace text
