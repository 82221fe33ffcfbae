// The ground-floor corridor: the hub of the school. Every hotspot is a way out.
#include "shell/room_actions.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

const std::array<Hotspot, 6> corridor_hotspots = {{
    {.label = "Pred skolu"_k, .area = {{58, 14, 73, 23}},
     .action = [](RoomContext&) { return Outcome::go_to(street); }, .way_out = true},
    // A right press on the lab's door keeps the hover.
    {.label = "Do chemické pokusárny"_k, .area = {{17, 2, 32, 10}}, .stay = StayRule::left_only,
     .action = [](RoomContext&) { return Outcome::go_to(chemistry_lab); }, .way_out = true},
    {.label = "Brokkancl"_k, .area = {{8, 14, 16, 23}},
     .action = [](RoomContext&) { return Outcome::go_to(anteroom); }, .way_out = true},
    // Upstairs: the whole top row, and the stairs in the upper-left corner.
    {.label = "Druhé patro"_k, .area = {{0, 0, 79, 0}, {0, 0, 16, 10}},
     .action = [](RoomContext&) { return Outcome::go_to(upper_corridor); }, .way_out = true},
    {.label = "K estetice"_k, .area = {{0, 13, 0, 23}},
     .action = [](RoomContext&) { return Outcome::go_to(aesthetics_corridor); }, .way_out = true},
    {.label = "Jít po čichu ..."_k, .area = {{79, 13, 79, 23}},
     .action = [](RoomContext&) { return Outcome::go_to(canteen_corridor); }, .way_out = true},
}};

}  // namespace

const Room ground_corridor = {
    .key = "chodba",
    .picture = "chodba2.obr",
    .hotspots = corridor_hotspots,
};

}  // namespace world
