// The street in front of the school, where every game begins, and the pavement in front of
// the shop VuRO.
#include "shell/room_actions.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

// Speaks one remark and paints the street again, changing no flag, so it answers the same way each
// time. The picture name repeats the one in the street's Room and must change with it, here and in
// the windows' action.
Outcome signpost(RoomContext& ctx) {
  screen::speak(screen::style_you, " Pokec: "_k, " Doufám, že ji nechceš absolutně přesměrovat !"_k);
  redraw(ctx, "budova4.obr");
  return Outcome::stay();
}

Outcome windows(RoomContext& ctx) {
  screen::speak(screen::style_you, " Pokec: "_k, " Cena jedné okenní tabulky je 257,34 Kč. (Na to nemám !)"_k);
  redraw(ctx, "budova4.obr");
  return Outcome::stay();
}

// Areas are left, top, right, bottom in text cells, both ends included. The windows (columns 13 to
// 66) and the signpost (70 to 74) share rows 12 to 14 without touching, and the school door starts
// below them at row 17, so no cell belongs to two hotspots.
const std::array<Hotspot, 4> street_hotspots = {{
    {.label = "Exit to VuRO"_k, .area = {{79, 0, 79, 24}},
     .action = [](RoomContext&) { return Outcome::go_to(shop_front); }, .way_out = true},
    {.label = "Hurá do školy"_k, .area = {{31, 17, 41, 21}},
     .action = [](RoomContext&) { return Outcome::go_to(ground_corridor); }, .way_out = true},
    {.label = "Směrovka"_k, .area = {{70, 12, 74, 14}}, .form = LabelForm::held_always, .action = signpost},
    {.label = "Windousy"_k, .area = {{13, 12, 66, 14}}, .form = LabelForm::held_always, .action = windows},
}};

// The way back is the left edge, column 0, matching the street's exit on its right edge, column
// 79.
const std::array<Hotspot, 2> shop_front_hotspots = {{
    {.label = "Ke škole"_k, .area = {{0, 0, 0, 24}},
     .action = [](RoomContext&) { return Outcome::go_to(street); }, .way_out = true},
    {.label = "Do DuOSu"_k, .area = {{31, 16, 40, 22}},
     .action = [](RoomContext&) { return Outcome::go_to(shop); }, .way_out = true},
}};

}  // namespace

const Room street = {
    .key = "zacatek",
    .picture = "budova4.obr",
    .hotspots = street_hotspots,
    .runs_font_loader = true,
    .street_entry = true,
};

const Room shop_front = {
    .key = "pred_duosem",
    .picture = "vuro3.obr",
    .hotspots = shop_front_hotspots,
};

}  // namespace world
