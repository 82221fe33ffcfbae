// The corridor in front of the canteen, where the deputy head wants to see outdoor shoes
// before she lets anyone in.
#include "shell/room_actions.h"
#include "world/items.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

constexpr int shoes_seen = 11;
constexpr text::Bytes deputy = " Zástupka: "_k;

Outcome deputy_head(RoomContext& ctx) {
  if (!(ctx.state.held_item() == items::old_shoes)) {
    screen::speak_hidden(screen::style_other, deputy, " Ha !"_k);
    screen::speak_hidden(screen::style_other, deputy, " Kde máš přezuvky ?!?!"_k);
    screen::speak_hidden(screen::style_you, " Ty: "_k, " Na nohách. Kde jinde ?"_k);
    screen::speak_hidden(screen::style_other, deputy, " Tak mi prines ukázat svoje VENKOVNÍ boty !!!"_k);
    screen::speak_hidden(screen::style_other, deputy,
                         " Jinak bude trojka z chování a na dva měsíce ti seberu skříňku!"_k);
    return Outcome::reenter();
  }
  // The shoes stay in hand: she only wanted to see them.
  screen::speak_hidden(screen::style_other, deputy, " Ha ! Gdes je našel ?!?"_k);
  screen::speak_hidden(screen::style_other, deputy,
                       " Vždyť jsem přece přikázala školníkovi, aby všechny boty spálil!"_k);
  screen::speak_hidden(screen::style_other, deputy, " Jsi první člověk, který mi proklouzl."_k);
  ctx.state.set_flag(shoes_seen);
  return Outcome::go_to(canteen);
}

// The door area is the deputy head until she has seen the shoes, the canteen's door after.
const std::array<Hotspot, 3> corridor_hotspots = {{
    {.label = "Spásná Chodba"_k, .area = {{0, 0, 0, 24}},
     .action = [](RoomContext&) { return Outcome::go_to(ground_corridor); }, .way_out = true},
    {.label = "Jidelna"_k, .area = {{48, 10, 73, 23}},
     .action = [](RoomContext&) { return Outcome::go_to(canteen); },
     .exists = [](const state::GameState& s) { return s.flag(shoes_seen); }, .way_out = true},
    {.label = "Zástupka"_k, .area = {{48, 10, 73, 23}}, .form = LabelForm::held_if_any, .action = deputy_head,
     .exists = [](const state::GameState& s) { return !s.flag(shoes_seen); }},
}};

}  // namespace

const Room canteen_corridor = {
    .key = "ch_j",
    .picture = "ch_j.obr",
    .hotspots = corridor_hotspots,
};

}  // namespace world
