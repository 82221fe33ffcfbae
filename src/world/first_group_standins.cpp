// Temporary: first-group rooms not yet built show their picture and lead back to the street.
#include "shell/room_actions.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

const std::array<Hotspot, 1> back = {{
    {.label = "Zpět", .rects = {{{0, 0, 0, 23}}}, .action = [](RoomContext&) { return Outcome::go_to("zacatek"); }},
}};

constexpr Room standin(text::Bytes key, text::Bytes picture) {
  return {.key = key, .picture = picture, .hotspots = back.data(), .hotspot_count = 1};
}

}  // namespace

const Room ground_corridor = standin("chodba", "chodba2.obr");
const Room gym = standin("telocvicna", "pepicek.obr");
const Room canteen_corridor = standin("ch_j", "ch_j.obr");
const Room aesthetics_corridor = standin("cho_est", "cho_est.obr");
const Room upper_corridor = standin("h_pat_st", "2_pat_st.obr");
const Room canteen = standin("kuch", "kuch.obr");

}  // namespace world
