// The gym teacher's own cabinet: the waste bin, the notice board and the loudspeaker box
// each give one item, a step per click.
#include "shell/room_actions.h"
#include "world/items.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

constexpr text::Bytes picture = "brokk.obr";
// Flags in the game state, one for each step. They stay set when an item later leaves the
// inventory, so a thing once taken is not found here again.
constexpr int took_invitation = 6;
constexpr int took_shoes = 7;
constexpr int looked_at_board = 8;
constexpr int took_pin = 9;
constexpr int took_remote = 10;

// One line, then the cabinet again.
Outcome remark(text::Bytes label, text::Bytes line) {
  // Expects the pointer to be shown and leaves it so. The picture is drawn again to clear the
  // spoken line. No state changes, so the same remark can be had on every click.
  mouse::mouse_hide();
  screen::speak(screen::style_you, label, line);
  screen::show_picture(picture);
  mouse::mouse_show();
  return Outcome::stay();
}

// A close-up of a found item, held until a click.
void close_up(text::Bytes name) {
  // Callers hide the pointer beforehand and add the item themselves. The cabinet is back on the
  // screen when this returns.
  screen::show_picture(name);
  screen::wait_click_clear();
  screen::show_picture(picture);
}

Outcome dumbbell(RoomContext&) { return remark(" Kec: "_k, " To by nezvedl snad ani jeřáb !"_k); }

Outcome window(RoomContext&) { return remark(" kec: "_k, " Viditelnost: 0 m.   Špinavost: 100%"_k); }

// Each unset flag handles its step and returns before the next is tested: the first click gives
// the invitation, the second the old shoes, and later ones just the remark.
Outcome bin(RoomContext& ctx) {
  if (!ctx.state.flag(took_invitation)) {
    mouse::mouse_hide();
    screen::speak(screen::style_you, " Průzkum: "_k, " Vězí tam kus papíru. toaletního. použitýho."_k);
    close_up("papir.obr");
    state::add_item(ctx.state, items::invitation);
    screen::speak(screen::style_you, " Pokec: "_k, " Děkuji za pozvání, ale představa smrti udušením mě neláká"_k);
    // Needed although close_up has already restored the cabinet, because another line was spoken
    // since. The shoes below have no line after their close-up and do without it.
    screen::show_picture(picture);
    ctx.state.set_flag(took_invitation);
    mouse::mouse_show();
    ctx.mouse.buttons = mouse::no_button;  // one step per click
    return Outcome::stay();
  }
  if (!ctx.state.flag(took_shoes)) {
    mouse::mouse_hide();
    screen::speak(screen::style_you, " Pokec: "_k, " A hele broukovy stary botky."_k);
    close_up("bota.obr");
    state::add_item(ctx.state, items::old_shoes);
    ctx.state.set_flag(took_shoes);
    mouse::mouse_show();
    ctx.mouse.buttons = mouse::no_button;
    return Outcome::stay();
  }
  return remark(" Pokec: "_k, " Někdo ho vykradl !"_k);
}

// Three stages like the bin's, but the first click only looks and gives nothing. The pin comes on
// the second, and from the third on the board is described without it.
Outcome notice_board(RoomContext& ctx) {
  if (!ctx.state.flag(looked_at_board)) {
    mouse::mouse_hide();
    screen::speak(screen::style_you, " kec: "_k, " Nástěnka. Se špendlíkama"_k);
    screen::show_picture(picture);
    ctx.state.set_flag(looked_at_board);
    mouse::mouse_show();
    ctx.mouse.buttons = mouse::no_button;
    return Outcome::stay();
  }
  if (!ctx.state.flag(took_pin)) {
    mouse::mouse_hide();
    screen::speak(screen::style_you, " kec: "_k, " Jeden špendlík bych si mohl půjčit."_k);
    // Clears the spoken line; close_up then replaces the cabinet with the pin and brings it back.
    screen::show_picture(picture);
    ctx.state.set_flag(took_pin);
    close_up("spendlik.obr");
    state::add_item(ctx.state, items::pin);
    mouse::mouse_show();
    // The press is dropped from the context after every step that sets a flag, so that one press
    // cannot carry on into the next step.
    ctx.mouse.buttons = mouse::no_button;
    return Outcome::stay();
  }
  return remark(" kec: "_k, " Nastenka. Bez Špendlíku."_k);
}

// There is a single find here, so one flag separates it from the remark. The flag is set before
// the long talk, and the item is added before the remote is tried out in the lines that follow.
Outcome loudspeaker(RoomContext& ctx) {
  if (ctx.state.flag(took_remote)) return remark(" kec: "_k, " Výborná značka."_k);
  ctx.state.set_flag(took_remote);
  mouse::mouse_hide();
  screen::speak(screen::style_you, " Pokec: "_k, " A hele ! Je za ní položenej ovladač."_k);
  close_up("ovladac.obr");
  state::add_item(ctx.state, items::remote_control);
  const text::Bytes warm_up = " Brokova rozcvička: "_k;
  screen::speak(screen::style_you, " Pokec: "_k, " Vyzkouším to..."_k);
  screen::speak(screen::style_other, warm_up, " Jeden dřep, sousto."_k);
  screen::speak(screen::style_other, warm_up, " Druhej dřep, sousto."_k);
  screen::speak(screen::style_you, " Pokec: "_k, " Radši to vypnu ..."_k);
  // Five lines have been spoken by now, four of them after the close-up, so the cabinet is drawn
  // once more before the pointer returns.
  screen::show_picture(picture);
  mouse::mouse_show();
  ctx.mouse.buttons = mouse::no_button;
  return Outcome::stay();
}

// Except for the exit, a left press acts without the pointer being tested again.
const std::array<Hotspot, 6> hotspots = {{
    {.label = "Rychle pryc"_k, .area = both_edges,
     .action = [](RoomContext&) { return Outcome::go_to(anteroom); }, .way_out = true},
    {.label = "Činka"_k, .area = {{25, 16, 47, 19}}, .form = LabelForm::held_if_any, .act = ActRule::left,
     .action = dumbbell},
    {.label = "Kos"_k, .area = {{3, 14, 9, 19}}, .act = ActRule::left, .action = bin},
    {.label = "Wokno"_k, .area = {{4, 1, 36, 12}}, .act = ActRule::left, .action = window},
    {.label = "Nastenka"_k, .area = {{49, 2, 74, 10}}, .act = ActRule::left, .action = notice_board},
    {.label = "Reprobedna Sono"_k, .area = {{13, 15, 20, 19}, {68, 15, 79, 19}},
     .act = ActRule::left, .action = loudspeaker},
}};

}  // namespace

// Nothing taken here alters the picture, so a fixed one serves for every stage; the flags show
// only in what the clicks do.
const Room cabinet = {
    .key = "brokk",
    .picture = picture,
    .hotspots = hotspots,
    .bottom_row = {.wait_release = true, .status = BottomRowRule::Status::when_staying, .stays_on_go_on = true},
};

}  // namespace world
