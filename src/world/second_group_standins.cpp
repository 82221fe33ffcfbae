// Temporary: second-group rooms not yet built show their picture and lead to the street.
#include "shell/room_actions.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

const std::array<Hotspot, 1> back = {{
    {.label = "Zpět", .rects = {{{0, 0, 0, 23}}}, .action = [](RoomContext&) { return Outcome::go_to("zacatek"); }},
}};

constexpr Room standin(text::Bytes key, text::Bytes picture) {
  return {.key = key, .group = Group::second, .picture = picture, .hotspots = back.data(), .hotspot_count = 1};
}

}  // namespace

const Room cabinet = standin("brokk", "brokk.obr");
const Room shop = standin("v_duosu", "v_duosu3.obr");
const Room chemistry_lab = standin("chemie", "che6.obr");
const Room locker = standin("skrinka", "skrinka.obr");
const Room aesthetics_classroom = standin("zorgl", "zorgl.obr");
const Room anteroom = standin("tvk", "brok3.obr");

}  // namespace world
