// The inside of the shop VuRO: a hard-of-hearing salesman at the counter, who talks once
// and then only stands there.
#include "shell/room_actions.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

constexpr text::Bytes picture = "v_duosu3.obr";
// Kept in the game state, not in the room, so leaving the shop and coming back does not start the
// conversation again.
constexpr int talked_to_salesman = 1;

Outcome leave(RoomContext& ctx) {
  // The shop front has its way back to the street on column 0, so a button still held there could
  // take the player through two rooms with one press.
  wait_release(ctx);  // the press must not carry into the shop front's own exit
  return Outcome::go_to(shop_front);
}

// Hides the pointer once for the whole run of lines and leaves the repainting to its caller.
void first_conversation() {
  mouse::mouse_hide();
  const text::Bytes salesman = " Nahluchlý prodavač: "_k;
  screen::speak(screen::style_you, " Snaha o pozdrav: "_k, "Dobrý den."_k);
  screen::speak(screen::style_other, salesman, "Čest. Nejseš ten, kdo mi včera ukradl Hašlerky ?"_k);
  screen::speak(screen::style_you, " Speakuješ: "_k, "Nevzpomínám si."_k);
  screen::speak(screen::style_other, salesman, "Tak co si vlastně pře ..."_k);
  screen::speak(screen::style_other, salesman, "... j ..."_k);
  screen::speak(screen::style_other, salesman, "... e ..."_k);
  screen::speak(screen::style_you, " Konstatování: "_k, "Ende."_k);
  screen::speak(screen::style_you, " Konstatování: "_k, "Asi mu došla životni energie."_k);
  mouse::mouse_show();
}

Outcome salesman(RoomContext& ctx) {
  if (!ctx.state.flag(talked_to_salesman)) {
    first_conversation();
    redraw(ctx, picture);
    // Set only after the conversation has run to its end; from then on each click gets the single
    // remark.
    ctx.state.set_flag(talked_to_salesman);
  } else {
    screen::speak(screen::style_you, " Konstatování: "_k, "Hodně tuhej."_k);
    redraw(ctx, picture);
  }
  // Both branches stay in the room with the pointer still over the salesman, so the button must be
  // up before the next click is looked for.
  wait_release(ctx);
  return Outcome::stay();
}

const std::array<Hotspot, 2> hotspots = {{
    {.label = "Před shop"_k, .area = both_edges, .action = leave, .way_out = true},
    {.label = "Prodavac"_k, .area = {{32, 8, 52, 13}}, .action = salesman},
}};

}  // namespace

const Room shop = {
    .key = "v_duosu",
    .picture = picture,
    .hotspots = hotspots,
    .bottom_row = {.status = BottomRowRule::Status::unless_quit},
};

}  // namespace world
