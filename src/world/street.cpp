// The street in front of the school, where every game begins, and the pavement in front of
// the shop VuRO.
#include "shell/room_actions.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

Outcome signpost(RoomContext& ctx) {
  screen::speak(screen::style_you, " Pokec: ", " Doufám, že ji nechceš absolutně přesměrovat !"_k);
  redraw(ctx, "budova4.obr");
  return Outcome::stay();
}

Outcome windows(RoomContext& ctx) {
  screen::speak(screen::style_you, " Pokec: ", " Cena jedné okenní tabulky je 257,34 Kč. (Na to nemám !)"_k);
  redraw(ctx, "budova4.obr");
  return Outcome::stay();
}

const std::array<Hotspot, 4> street_hotspots = {{
    {.label = "Exit to VuRO", .rects = {{{79, 0, 79, 24}}},
     .action = [](RoomContext&) { return Outcome::go_to("pred_duosem"); }},
    {.label = "Hurá do školy"_k, .rects = {{{31, 17, 41, 21}}},
     .action = [](RoomContext&) { return Outcome::go_to("chodba"); }},
    {.label = "Směrovka"_k, .rects = {{{70, 12, 74, 14}}}, .form = LabelForm::held_always, .action = signpost},
    {.label = "Windousy", .rects = {{{13, 12, 66, 14}}}, .form = LabelForm::held_always, .action = windows},
}};

const std::array<Hotspot, 2> shop_front_hotspots = {{
    {.label = "Ke škole"_k, .rects = {{{0, 0, 0, 24}}},
     .action = [](RoomContext&) { return Outcome::go_to("zacatek"); }},
    {.label = "Do DuOSu", .rects = {{{31, 16, 40, 22}}},
     .action = [](RoomContext&) { return Outcome::go_to("v_duosu"); }},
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
