// The aesthetics classroom, where the Mercurian inventor Zorgl sits and asks for a fuel
// that nobody has.
#include "shell/room_actions.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

constexpr text::Bytes picture = "zorgl.obr";
constexpr text::Bytes zorgl_label = " Zorgl "_k;
// Index of the game state flag that is set once the story has been told; it decides between
// story() and reminder().
constexpr int heard_zorgls_story = 17;

// The buttons must come up first, so that the corridor is not entered with the leaving press still
// down.
Outcome leave(RoomContext& ctx) {
  wait_release(ctx);
  return Outcome::go_to(aesthetics_corridor);
}

// Only talks: the caller hides the pointer before it, and redraws the picture and sets the flag
// after it.
void story() {
  const text::Bytes noting = " Konstatování: "_k;
  screen::speak(screen::style_you, " Snaha o pozdrav: "_k, "Nazdar. Gdo ses ?"_k);
  screen::speak(screen::style_other, zorgl_label, "Čest. Ja jsem merkurian Zorgl."_k);
  screen::speak(screen::style_other, zorgl_label, "Uz znas muj vynalez nazvany termojaderny nuklearni delic ?"_k);
  screen::speak(screen::style_you, " Speakuješ: "_k, "Ne."_k);
  screen::speak(screen::style_other, zorgl_label, "Aha. Vlastne jsem ho uverejnil jen v merkurianskem casopise."_k);
  screen::speak(screen::style_other, zorgl_label, "Je to stroj pro cestovani v case."_k);
  screen::speak(screen::style_other, zorgl_label, "Problem je, ze jako palivo potrebuju Venusany."_k);
  screen::speak(screen::style_other, zorgl_label, "Nemas nahodou nejakyho ?"_k);
  screen::speak(screen::style_you, noting, "Moment. obvykle s sebou tak dva az tri nosivam."_k);
  screen::speak(screen::style_you, noting, "Ale ted zrovna zadneho nemam."_k);
  screen::speak(screen::style_other, zorgl_label, "Tak se ozvi, az ho mit budes."_k);
}

void reminder() {
  screen::speak(screen::style_other, zorgl_label, "Tak co ? Uz mas ty Venusany ?"_k);
  screen::speak(screen::style_you, " Speakuješ: "_k, "Jeste ne."_k);
}

// The flag is read once at the start, since it chooses the talk and later tells whether it still
// has to be set. The first click gives the story, each later one the reminder, which changes no
// state. The redraw clears the spoken lines off the picture.
Outcome zorgl(RoomContext& ctx) {
  const bool heard = ctx.state.flag(heard_zorgls_story);
  mouse::mouse_hide();
  if (heard)
    reminder();
  else
    story();
  mouse::mouse_show();
  redraw(ctx, picture);
  if (!heard) ctx.state.set_flag(heard_zorgls_story);
  wait_release(ctx);  // the pass goes on with the buttons up
  return Outcome::stay();
}

const std::array<Hotspot, 2> hotspots = {{
    {.label = "Před Hudebnu"_k, .area = both_edges, .action = leave, .way_out = true},
    {.label = "Zorgl"_k, .area = {{8, 0, 70, 23}}, .form = LabelForm::held_if_any, .act = ActRule::left,
     .action = zorgl},
}};

}  // namespace

// The room looks the same before and after the talk, so it names one fixed picture, the one
// zorgl() redraws, and needs no drawing function.
const Room aesthetics_classroom = {
    .key = "zorgl",
    .picture = picture,
    .hotspots = hotspots,
    .bottom_row = {.status = BottomRowRule::Status::before_test, .stays_on_go_on = true},
};

}  // namespace world
