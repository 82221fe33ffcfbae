// The aesthetics corridor: lockers, of which the middle one opens with Ferdy's keys, and
// the door of the aesthetics classroom.
#include "shell/room_actions.h"
#include "world/items.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

constexpr text::Bytes keys = items::ferdys_keys;
constexpr int locker_unlocked = 15;

// The outer lockers never open; the keys stay in hand. The picture is drawn again without
// the menu bar: its own bottom row stands in for it until the bar is next drawn.
Outcome locked_locker(RoomContext&) {
  screen::speak_hidden(screen::style_you, " Průzkum: "_k, "Je zamcena."_k);
  screen::show_picture("cho_est.obr");
  mouse::mouse_show();
  return Outcome::stay();
}

// The keys unlock it for good, and it opens in the same click.
Outcome middle_locker(RoomContext& ctx) {
  if (ctx.state.held_item() == keys) {
    screen::speak_hidden(screen::style_you, " Průzkum: "_k, " Ten klic pasuje. (To je ale nahoda)"_k);
    state::remove_item(ctx.state, keys);
    ctx.state.set_flag(locker_unlocked);
  }
  if (ctx.state.flag(locker_unlocked)) return Outcome::go_to(locker);
  screen::speak_hidden(screen::style_you, " Průzkum: "_k, " Je zamcena."_k);
  return Outcome::reenter();
}

const std::array<Hotspot, 4> corridor_hotspots = {{
    {.label = "Naprosto neznámá chodba"_k, .area = {{79, 0, 79, 24}},
     .action = [](RoomContext&) { return Outcome::go_to(ground_corridor); }, .way_out = true},
    {.label = "Skrinka"_k, .area = {{23, 11, 27, 23}, {35, 11, 45, 23}},
     .form = LabelForm::held_if_any, .act = ActRule::left, .action = locked_locker},
    {.label = "Skrinka"_k, .area = {{29, 11, 33, 23}}, .form = LabelForm::held_if_any, .act = ActRule::left,
     .action = middle_locker},
    {.label = "Ucebna estetiky"_k, .area = {{3, 11, 21, 23}}, .act = ActRule::left,
     .action = [](RoomContext&) { return Outcome::go_to(aesthetics_classroom); }, .way_out = true},
}};

}  // namespace

const Room aesthetics_corridor = {
    .key = "cho_est",
    .picture = "cho_est.obr",
    .hotspots = corridor_hotspots,
};

}  // namespace world
