// Every translation fits where the game draws its Czech text, by the game's own layout:
// the 48-cell status band, the inventory's name field, the menu bar's fixed cells, the
// dialogs' windows, a said line for a picture's description and, for everything else, the
// speech window. A text the Czech game
// already lets run past its place may be as long in translation, no longer.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "screen/picture_descriptions.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "world/items.h"
#include "world/rooms.h"

namespace {

using text::Bytes;

constexpr std::size_t status_band = 48;
constexpr std::size_t speech_window = 64;  // the inner cells of (5, 1)-(70, 3)
constexpr std::size_t name_field = 24;     // the inventory's item name, columns 28 to 51
constexpr std::size_t longest_picture_name = 12;
constexpr std::size_t spoken_line = text::PString::capacity;  // a picture's description is said, not drawn

struct Place {
  std::string name;
  std::size_t width;
  bool exact = false;  // the text has cells of its own that the pointer is tested against
};

// Texts drawn in a place of their own, other than a room's status line.
const std::vector<std::pair<Bytes, Place>> fixed_places = {
    {" Load  Save                                                    Inventář  Konec "_k, {"menu bar", 79, true}},
    {" Load "_k, {"menu item", 6, true}},
    {" Save "_k, {"menu item", 6, true}},
    {" Inventář "_k, {"menu item", 10, true}},
    {" Konec "_k, {"menu item", 7, true}},
    {"Chcete opravdu skončit ? <Ano>  <Ne>"_k, {"quit question", 36, true}},
    {" <Ano> "_k, {"quit answer", 7, true}},
    {" <Ne> "_k, {"quit answer", 6, true}},
    {" SAVE "_k, {"save list's title", 29}},
    {" LOAD "_k, {"save list's title", 29}},
    {"********* Zrušit ********"_k, {"save list's cancel entry", 27}},
    {" Nové Jméno "_k, {"name prompt's title", 19}},
    {" ERROR "_k, {"error window's title", 36}},
    {" MESÁŽ "_k, {"error window's title", 36}},
    {"  Disk je plnej."_k, {"error window", 36}},
    {"  Sem nesmíš nic zapisovat."_k, {"error window", 36}},
    {"  Soubor nejde zapsat."_k, {"error window", 36}},
    {"  Hra nebyla uložena."_k, {"error window", 36}},
    {"  Pokračuj klávesou ..."_k, {"error window", 36}},
    {"  Hele, tendle save je vadnej ..."_k, {"error window", 36}},
};

const std::vector<Bytes> items = {
    world::items::lunch_ticket, world::items::football_boots, world::items::invitation,
    world::items::old_shoes,    world::items::pin,            world::items::remote_control,
    world::items::whisky,       world::items::ferdys_keys,    world::items::glasses,
    world::items::tea,          world::items::tshirt,         world::items::condom,
};

std::vector<const shell::Room*> every_room() {
  const shell::RoomDirectory& rooms = world::rooms();
  std::vector<const shell::Room*> all(rooms.first_group.begin(), rooms.first_group.end());
  all.insert(all.end(), rooms.second_group.begin(), rooms.second_group.end());
  return all;
}

// The narrowest place each text is drawn in, by what the game's tables say of it.
std::map<std::string, Place> places() {
  std::map<std::string, Place> out;
  const auto narrow = [&out](Bytes czech, Place place) {
    auto [at, added] = out.emplace(std::string(czech), place);
    if (!added && place.width < at->second.width) at->second = place;
  };
  for (const auto& [czech, place] : fixed_places) narrow(czech, place);
  for (const shell::Room* room : every_room())
    for (const shell::Hotspot& h : room->hotspots) {
      narrow(h.label, {"status band", status_band});
      if (!h.item_form.empty()) narrow(h.item_form, {"status band", status_band});
    }
  for (Bytes item : items) narrow(item, {"inventory name field", name_field});
  for (const screen::PictureDescriptionLine& d : screen::picture_description_lines())
    narrow(d.line, {"picture description", spoken_line});
  return out;
}

std::string shown(Bytes bytes) { return text::kamenicky_to_utf8(bytes); }

const text::Catalogue& catalogue(std::string_view code) {
  for (const text::Catalogue& c : text::catalogues())
    if (c.code == code) return c;
  throw std::runtime_error("no catalogue " + std::string(code));
}

Bytes in(const text::Catalogue& c, Bytes czech) {
  const text::CatalogueEntry* e = text::find_entry(c, czech);
  return e ? e->translated : czech;
}

class Fit : public testing::TestWithParam<std::string_view> {};

TEST_P(Fit, EveryEntryFitsItsPlace) {
  const std::map<std::string, Place> known = places();
  for (const text::CatalogueEntry& e : catalogue(GetParam()).entries) {
    const auto at = known.find(std::string(e.czech));
    const Place place = at != known.end() ? at->second : Place{"speech window", speech_window};
    if (place.exact)
      EXPECT_EQ(e.translated.size(), e.czech.size())
          << place.name << ": '" << shown(e.translated) << "' must take the cells of '" << shown(e.czech) << "'";
    else
      EXPECT_LE(e.translated.size(), std::max(place.width, e.czech.size()))
          << place.name << " of " << place.width << " cells: '" << shown(e.translated) << "'";
  }
}

// The status line joins the held item and a hotspot's item form; every pair must fit the band.
TEST_P(Fit, EveryItemWithEveryItemFormFitsTheBand) {
  const text::Catalogue& c = catalogue(GetParam());
  for (const shell::Room* room : every_room())
    for (const shell::Hotspot& h : room->hotspots) {
      if (h.form == shell::LabelForm::plain) continue;
      for (Bytes item : items) {
        const std::size_t czech =
            item.size() + (h.item_form.empty() ? 3 + h.label.size() : h.item_form.size());
        const std::size_t translated = in(c, item).size() + (h.item_form.empty()
                                                                 ? in(c, " & "_k).size() + in(c, h.label).size()
                                                                 : in(c, h.item_form).size());
        EXPECT_LE(translated, std::max(status_band, czech))
            << "'" << shown(in(c, item)) << "' with the item form of '" << shown(in(c, h.label)) << "'";
      }
    }
}

// The answers are read from the pointer's cell: each must stand where the Czech one does.
TEST_P(Fit, QuitAnswersStandInTheirCells) {
  const text::Catalogue& c = catalogue(GetParam());
  constexpr Bytes czech = "Chcete opravdu skončit ? <Ano>  <Ne>"_k;
  const Bytes question = in(c, czech);
  const auto trimmed = [](Bytes s) { return s.substr(1, s.size() - 2); };
  for (Bytes answer : {" <Ano> "_k, " <Ne> "_k})
    EXPECT_EQ(question.find(trimmed(in(c, answer))), czech.find(trimmed(answer))) << shown(question);
}

// A missing picture's window: "  File NAME not found." for the longest name the game has.
TEST_P(Fit, MissingPictureMessageFitsItsWindow) {
  const text::Catalogue& c = catalogue(GetParam());
  EXPECT_LE(in(c, "  Soubor "_k).size() + longest_picture_name + in(c, " nenalezen."_k).size(), 36u);
}

std::vector<std::string_view> languages() {
  std::vector<std::string_view> codes;
  for (const text::Catalogue& c : text::catalogues()) codes.push_back(c.code);
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Languages, Fit, testing::ValuesIn(languages()));

}  // namespace
