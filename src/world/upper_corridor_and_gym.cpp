// The upper corridor, a dead end, and the gym, where Pepa mourns his whisky, gets drunk on
// the canteen's tea and lends his keys while asleep. Neither room answers a pointless
// click.
#include "shell/room_actions.h"
#include "world/items.h"
#include "world/rooms.h"

namespace world {

using namespace shell;
using screen::speak;
using screen::style_other;
using screen::style_you;

namespace {

// These flags can only be set in this order: he is offered tea only once the whisky is gone, and
// the keys are taken only from the sleeping Pepa.
constexpr int whisky_taken = 2;
constexpr int pepa_asleep = 12;
constexpr int keys_borrowed = 13;
using items::tea;
constexpr text::Bytes you = " You are talking: "_k;
constexpr text::Bytes ferdy = " Ferdy: "_k;

const std::array<Hotspot, 1> upper_corridor_hotspots = {{
    {.label = "Do spodniho patra"_k, .area = {{0, 21, 79, 23}},
     .action = [](RoomContext&) { return Outcome::go_to(ground_corridor); }, .way_out = true},
}};

// The flags alone decide what is drawn, so the room looks right on every entry. The sleeping
// picture comes last to lie on top: with flags 2 and 12 set, pepicek2.obr is drawn first and
// pepicek3.obr over it.
void draw_gym(const state::GameState& state) {
  screen::show_picture(state.flag(whisky_taken) ? "pepicek2.obr" : "pepicek.obr");
  if (state.flag(pepa_asleep)) screen::show_picture("pepicek3.obr");
}

// Sets no flag, so the same talk repeats until the whisky is taken. The picture drawn at the end
// is the one draw_gym picks while that flag is unset.
void pepa_with_whisky() {
  mouse::mouse_hide();
  speak(style_you, you, " Zdar Pepo, jak De zivot ?"_k);
  speak(style_other, ferdy, " Uf Hek ! "_k);
  speak(style_other, ferdy, " Brok je ***** a ******. "_k);
  speak(style_other, ferdy, " Ha*** jeden za******. "_k);
  screen::show_picture("pepicek.obr");
  mouse::mouse_show();
}

// Drunk on tea, he falls asleep; the tea stays in hand and in the inventory.
Outcome pepa_drinks_tea(RoomContext& ctx) {
  speak(style_you, you, " Ferdy, mam pro tebe supreALKOHOLICKOU pochoutku."_k);
  speak(style_you, you, " Je to CAJ ZE SKOLNI KUCHYNE !!!"_k);
  speak(style_other, ferdy, " Oh ! "_k);
  speak(style_other, ferdy, " Tak na zdravi a na marky ! "_k);
  speak(style_other, ferdy, " Schkyt ! "_k);
  speak(style_other, ferdy, " @*&^#@%$"_k);
  speak(style_you, you, " Usnul."_k);
  speak(style_you, you, " To se hned tak nevidi aby se nekdo opil z caje."_k);
  // The flag swaps the sober hotspot for the sleeping one and adds a picture in draw_gym, so the
  // outcome is reenter and not stay.
  ctx.state.set_flag(pepa_asleep);
  // Pairs with the hide in pepa_without_whisky, which calls this function with the pointer already
  // hidden.
  mouse::mouse_show();
  return Outcome::reenter();
}

// The item in hand picks the scene: tea puts him to sleep, whisky gets an aside, and anything
// else, an empty hand included, gets his complaint. Tea returns early, so it skips the repaint
// below and must show the pointer itself.
Outcome pepa_without_whisky(RoomContext& ctx) {
  mouse::mouse_hide();
  const text::PString& held = ctx.state.held_item();
  if (held == tea) return pepa_drinks_tea(ctx);
  if (held == items::whisky) {
    speak(style_you, " Žblept: "_k, " Přece mu ji nevrátím (!)"_k);
  } else {
    speak(style_you, you, " Hi Ferdy, jak De zivot ?"_k);
    speak(style_other, ferdy, " Ukradli mi WHISKY ! "_k);
    speak(style_other, ferdy, " MOJI Whisky ! "_k);
    speak(style_other, ferdy, " Brok jeden za******. "_k);
    speak(style_you, you, " To je fakt hrozný."_k);
    speak(style_you, you, " Hned jak Broka potkám, vymlátím z něj ten chlast."_k);
    speak(style_other, ferdy, " Díky. "_k);
  }
  mouse::mouse_show();
  screen::show_picture("pepicek2.obr");
  // Drawing a picture can leave the pointer hidden again, so the show before it is not enough. If
  // the pointer is already visible, this one does nothing.
  mouse::mouse_show();
  return Outcome::stay();
}

Outcome sober_pepa(RoomContext& ctx) {
  if (!ctx.state.flag(whisky_taken)) {
    pepa_with_whisky();
    return Outcome::stay();
  }
  return pepa_without_whisky(ctx);
}

// Setting the flag also removes the whisky's hotspot, whose exists test reads it, so the bottle
// can be taken only once. From here on the repaints use pepicek2.obr, as draw_gym does when the
// flag is set.
Outcome take_whisky(RoomContext& ctx) {
  state::add_item(ctx.state, items::whisky);
  ctx.state.set_flag(whisky_taken);
  mouse::mouse_hide();
  screen::show_picture("whisky.obr");
  screen::wait_click_clear();
  redraw(ctx, "pepicek2.obr");
  speak(style_other, " Naštvaný Ferdy: "_k, " Gde je moje whisky ?!?! "_k);
  screen::show_picture("pepicek2.obr");
  mouse::mouse_show();
  mouse::mouse_show();
  return Outcome::stay();
}

// Every wake-up gets the same three lines; the keys come with the first one only.
Outcome drunk_pepa(RoomContext& ctx) {
  mouse::mouse_hide();
  speak(style_you, you, " Vstavat ! Uz je rano !"_k);
  speak(style_you, " Pokus "_k, " Orel vola Ferdyho ! Orel vola Ferdyho ! "_k);
  speak(style_you, " Poznatek "_k, " Je jen trochu v nalade."_k);
  screen::show_picture("pepicek3.obr");
  // One hide and one picture need at most two shows to bring the pointer back; a surplus show has
  // no effect.
  for (int k = 0; k < 3; ++k) mouse::mouse_show();
  // The borrowing hides the pointer and draws a picture once more, so it needs its own two shows
  // at the end.
  if (!ctx.state.flag(keys_borrowed)) {
    mouse::mouse_hide();
    speak(style_you, you, " Pujcim si od nej klice"_k);
    screen::show_picture("pepicek3.obr");
    state::add_item(ctx.state, items::ferdys_keys);
    ctx.state.set_flag(keys_borrowed);
    mouse::mouse_show();
    mouse::mouse_show();
  }
  return Outcome::stay();
}

// The two Pepas test pepa_asleep in opposite ways, so exactly one of them exists at a time. That
// matters because their areas overlap in columns 30 to 42 of rows 20 and 21: cell (35, 20) is the
// sober one before the tea and the sleeping one after it. The whisky, at columns 58 to 60, lies
// clear of both.
const std::array<Hotspot, 4> gym_hotspots = {{
    {.label = "Před kabinet"_k, .area = both_edges,
     .action = [](RoomContext&) { return Outcome::go_to(anteroom); }, .way_out = true},
    {.label = "Slizký, oplzlý, nejmenovaný, Pepa"_k, .area = {{30, 10, 42, 21}}, .form = LabelForm::held_if_any,
     .stay = StayRule::left_only, .action = sober_pepa,
     .exists = [](const state::GameState& s) { return !s.flag(pepa_asleep); }},
    {.label = "Whisky"_k, .area = {{58, 12, 60, 14}}, .action = take_whisky,
     .exists = [](const state::GameState& s) { return !s.flag(whisky_taken); }},
    {.label = "Slizký, oplzlý, ozraly, Pepa"_k, .area = {{11, 20, 54, 22}}, .form = LabelForm::held_if_any,
     .stay = StayRule::left_only, .act = ActRule::left, .action = drunk_pepa,
     .exists = [](const state::GameState& s) { return s.flag(pepa_asleep); }},
}};

}  // namespace

const Room upper_corridor = {
    .key = "h_pat_st",
    .picture = "2_pat_st.obr",
    .hotspots = upper_corridor_hotspots,
    .uses_nothing_done = false,
};

// Has draw_pictures where other rooms name one fixed picture, because what the gym shows depends
// on the flags.
const Room gym = {
    .key = "telocvicna",
    .draw_pictures = draw_gym,
    .hotspots = gym_hotspots,
    .uses_nothing_done = false,
};

}  // namespace world
