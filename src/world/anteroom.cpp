// The space before the gym teacher's cabinet. While the player carries the football boots
// the teacher stands guard and chases everyone off; handed the boots, he goes to try them
// and leaves his cabinet door open.
#include "shell/room_actions.h"
#include "state/menu_bar.h"
#include "world/items.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

constexpr text::Bytes boots = items::football_boots;

// The teacher has no flag of his own: carrying the boots, in hand or not, is what puts him here.
// Taking them from the inventory therefore changes the picture and swaps the hotspots as well.
bool teacher_here(const state::GameState& state) { return state::has_item(state, boots); }
bool teacher_gone(const state::GameState& state) { return !teacher_here(state); }

void draw_room(const state::GameState& state) {
  screen::show_picture(teacher_here(state) ? "brok3.obr" : "brok4.obr");
}

// Leaves the state as it was, so whoever comes back with the boots meets him again.
Outcome chased_out(RoomContext& ctx) {
  const text::Bytes teacher = " Pozor ! Ticho ! (Brouk mluví) "_k;
  const text::Bytes you = " You are talking: "_k;
  wait_release(ctx);
  mouse::mouse_hide();
  screen::speak(screen::style_other, teacher, " Co tu sakra chceš, simulante jeden ?!?!?!"_k);
  screen::speak(screen::style_you, you, " (Tím drsným hlasem tě fakt dostal.)"_k);
  screen::speak(screen::style_you, you, "Já nejsu tvoje svačina, Brouku !"_k);
  screen::speak(screen::style_other, teacher, "Grrrrr."_k);
  screen::speak(screen::style_you, you, "Uáááááá. (Zdrháš)"_k);
  mouse::mouse_show();
  return Outcome::go_to(ground_corridor);
}

Outcome boots_handed_over(RoomContext& ctx) {
  mouse::mouse_hide();
  screen::speak(screen::style_you, " You are talking: "_k, "Tady Vám nesu skvělý nový kopačky, můj pane."_k);
  screen::speak(screen::style_other, " Šťastný Brouk: "_k, "Ufffff. Musím je hned vyzkoušet. Čest."_k);
  mouse::mouse_show();
  // From here teacher_here() is false. The picture shown next is the one draw_room would now
  // choose, so the screen agrees with the state without entering the room again.
  state::remove_item(ctx.state, boots);
  mouse::mouse_hide();
  screen::show_picture("brok4.obr");
  mouse::mouse_show();
  ctx.menu_result = state::menu_go_on;
  // The new picture has painted over the bottom row, so the bar is drawn again on top of it.
  state::menu_bar(ctx.menu_result, ctx.state);
  return Outcome::stay();
}

// The boots must be in hand to be given. With an empty hand or another item in it, the player is
// chased out even though he carries them.
Outcome teacher(RoomContext& ctx) {
  if (ctx.state.held_item() == boots) return boots_handed_over(ctx);
  return chased_out(ctx);
}

// A door: any press leaves.
constexpr Hotspot door(text::Bytes label, Rect rect, Action action, Condition exists) {
  return {.label = label, .area = rect, .act = ActRule::any_button, .action = action, .exists = exists, .way_out = true};
}

// The cabinet door's area contains both of the teacher's, as he stands in front of it. Their
// conditions are opposites, so just one of the two exists at a time and their order does not
// matter.
const std::array<Hotspot, 4> hotspots = {{
    {.label = "Rychle pryč"_k, .area = both_edges,
     .action = [](RoomContext&) { return Outcome::go_to(ground_corridor); }, .way_out = true},
    door("Tělocvična"_k, {54, 7, 74, 23}, [](RoomContext&) { return Outcome::go_to(gym); }, nullptr),
    door("Brokův Kabinet"_k, {13, 1, 51, 23}, [](RoomContext&) { return Outcome::go_to(cabinet); }, teacher_gone),
    {.label = "p. p. Brok"_k, .area = {{23, 3, 40, 7}, {15, 8, 49, 23}},
     .form = LabelForm::held_if_any, .action = teacher, .exists = teacher_here},
}};

}  // namespace

const Room anteroom = {
    .key = "tvk",
    .draw_pictures = draw_room,
    .hotspots = hotspots,
    .bottom_row = {.wait_release = true},
};

}  // namespace world
