// The open locker in the aesthetics corridor, seen from close up: a poster and a backpack
// that gives two items, one per click.
#include "shell/room_actions.h"
#include "world/items.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

constexpr text::Bytes picture = "skrinka.obr";
// Both numbers index flags in the one GameState that every room shares, so a new flag must avoid
// those in use elsewhere: the shop has 1, the gym 2, 12 and 13, the canteen corridor 11.
constexpr int took_condom = 14;
constexpr int took_tshirt = 16;

Outcome poster(RoomContext&) {
  mouse::mouse_hide();
  screen::speak(screen::style_you, " Kec: "_k, " Takovejch uz mam."_k);
  screen::show_picture(picture);
  mouse::mouse_show();
  return Outcome::stay();
}

// The two flags make a sequence: the first click finds 16 unset and gives the T-shirt, the second
// finds 16 set and 14 unset and gives the other item, and later clicks bring only the remark. Each
// flag is set in the branch that adds its item, so neither item can be added twice.
Outcome backpack(RoomContext& ctx) {
  mouse::mouse_hide();
  if (!ctx.state.flag(took_tshirt)) {
    screen::speak(screen::style_you, " Vobjef: "_k, " Huh. Kohoutovo tricko"_k);
    screen::show_picture("tricko.obr");
    screen::wait_click_clear();
    // The close-up has replaced the locker on the screen, so the locker is drawn again before the
    // next line is spoken over it.
    screen::show_picture(picture);
    state::add_item(ctx.state, items::tshirt);
    screen::speak(screen::style_you, " Pokec: "_k, " A jak skvele vovni !"_k);
    screen::show_picture(picture);
    ctx.state.set_flag(took_tshirt);
    mouse::mouse_show();
    ctx.mouse.buttons = mouse::no_button;  // one item per click
  } else if (!ctx.state.flag(took_condom)) {
    screen::speak(screen::style_you, " Pokec: "_k, " Yeeee. Prezervativ."_k);
    screen::show_picture("Guma.obr");
    screen::wait_click_clear();
    screen::show_picture(picture);
    state::add_item(ctx.state, items::condom);
    ctx.state.set_flag(took_condom);
    mouse::mouse_show();
    // Cleared as in the T-shirt branch. The last branch gives nothing and leaves the buttons
    // alone.
    ctx.mouse.buttons = mouse::no_button;
  } else {
    screen::speak(screen::style_you, " Pokec: "_k, " Az na Pepickovy ponozky tam nic neni."_k);
    screen::show_picture(picture);
    mouse::mouse_show();
  }
  return Outcome::stay();
}

const std::array<Hotspot, 3> hotspots = {{
    {.label = "Vykoknot ze skrinky"_k, .area = both_edges,
     .action = [](RoomContext&) { return Outcome::go_to(aesthetics_corridor); }, .way_out = true},
    {.label = "Plakat"_k, .area = {{7, 1, 26, 20}}, .form = LabelForm::held_if_any, .act = ActRule::left,
     .action = poster},
    {.label = "Bagl"_k, .area = {{47, 2, 74, 22}}, .act = ActRule::left, .action = backpack},
}};

}  // namespace

const Room locker = {
    .key = "skrinka",
    .picture = picture,
    .hotspots = hotspots,
    .bottom_row = {.wait_release = true, .status = BottomRowRule::Status::when_staying, .stays_on_go_on = true},
};

}  // namespace world
