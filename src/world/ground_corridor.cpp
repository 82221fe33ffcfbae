// The ground-floor corridor: the hub of the school. Every hotspot is a way out.
#include "shell/room_actions.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

const std::array<Hotspot, 6> corridor_hotspots = {{
    {.label = "Pred skolu", .rects = {{{58, 14, 73, 23}}},
     .action = [](RoomContext&) { return Outcome::go_to("zacatek"); }},
    // A right press on the lab's door keeps the hover.
    {.label = "Do chemické pokusárny"_k, .rects = {{{17, 2, 32, 10}}}, .stay = StayRule::left_only,
     .action = [](RoomContext&) { return Outcome::go_to("chemie"); }},
    {.label = "Brokkancl", .rects = {{{8, 14, 16, 23}}},
     .action = [](RoomContext&) { return Outcome::go_to("tvk"); }},
    // Upstairs: the whole top row, and the stairs in the upper-left corner.
    {.label = "Druhé patro"_k, .rects = {{{0, 0, 79, 0}, {0, 0, 16, 10}}}, .rect_count = 2,
     .action = [](RoomContext&) { return Outcome::go_to("h_pat_st"); }},
    {.label = "K estetice", .rects = {{{0, 13, 0, 23}}},
     .action = [](RoomContext&) { return Outcome::go_to("cho_est"); }},
    {.label = "Jít po čichu ..."_k, .rects = {{{79, 13, 79, 23}}},
     .action = [](RoomContext&) { return Outcome::go_to("ch_j"); }},
}};

}  // namespace

const Room ground_corridor = {
    .key = "chodba",
    .picture = "chodba2.obr",
    .hotspots = corridor_hotspots,
};

}  // namespace world
