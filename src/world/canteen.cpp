// The school canteen: the ticket buys the lunch, the glasses are filled with tea at the old
// barrel, and the tea makes the head cook's surprise edible. Every line here is spoken
// with the pointer hidden, and almost every action ends by entering the canteen afresh.
#include "shell/room_actions.h"
#include "world/items.h"
#include "world/rooms.h"

namespace world {

using namespace shell;
using screen::speak_hidden;
using screen::style_other;
using screen::style_you;

namespace {

using items::glasses;
using items::tea;
constexpr text::Bytes ticket = items::lunch_ticket;
// The three flags follow one another: handing over the ticket lets the plate give the lunch, the
// lunch makes the surprise appear, and eating that leaves the rizoto. None is cleared in this
// room.
constexpr int ticket_given = 3;
constexpr int lunch_taken = 4;
constexpr int surprise_eaten = 5;

constexpr text::Bytes grumpy = " Nevrlost sama promlouvá: "_k;
constexpr text::Bytes chatter = " Kec "_k;
constexpr text::Bytes remark = " Konstatování: "_k;

// Once the surprise is eaten the lunch has been taken too, so kuch2.obr is drawn first and
// kuch3.obr over it.
void draw_canteen(const state::GameState& state) {
  screen::show_picture(state.flag(lunch_taken) ? "kuch2.obr" : "kuch.obr");
  if (state.flag(surprise_eaten)) screen::show_picture("kuch3.obr");
}

// Nobody leaves with the canteen's glasses; filled with tea they may go.
Outcome way_out(RoomContext& ctx) {
  // The glasses count wherever they are carried, not just in hand. The barrel replaces them with
  // the tea, which this test does not look for.
  if (!state::has_item(ctx.state, glasses)) return Outcome::go_to(canteen_corridor);
  speak_hidden(style_other, grumpy, " Hej ty, neutíkej s těma skleničkama."_k);
  return Outcome::reenter();
}

Outcome bin(RoomContext&) {
  speak_hidden(style_you, " Průzkum: "_k, " Je na něm napsáno: Již dnes myslete na své zítřky"_k);
  return Outcome::reenter();
}

Outcome cooks(RoomContext& ctx) {
  constexpr text::Bytes trying = " Snaha o komunikaci "_k;
  // The ticket has to be in hand; merely carrying it gets the refusal and changes nothing.
  if (!(ctx.state.held_item() == ticket)) {
    speak_hidden(style_you, trying, " Daly byste mi oběd, prosím ?"_k);
    speak_hidden(style_other, grumpy, " Bez stravenky ani ránu ! (co sem vubec lezeš)"_k);
    speak_hidden(style_you, trying, " Dám vám ji zítra."_k);
    speak_hidden(style_other, " Kuchařky: "_k, " Nelze !"_k);
    return Outcome::reenter();
  }
  speak_hidden(style_you, chatter, " Tady máte ..."_k);
  speak_hidden(style_other, grumpy, " Grrrr. (gdes jí sakra sehnal ?!?!?)"_k);
  speak_hidden(style_other, " Kucharka 1: "_k, " A nezapomeň na pití !"_k);
  speak_hidden(style_other, " Kucharka 2: "_k, " Dnes máme opravdu dobroučký čajíček."_k);
  speak_hidden(style_you, chatter, " Ále jó ..."_k);
  state::remove_item(ctx.state, ticket);
  // The hand is emptied along with the inventory, so that plate() does not take the next click for
  // one made with the ticket.
  ctx.state.held_item().clear();
  // Opens both the plate and the container of glasses, which test this flag.
  ctx.state.set_flag(ticket_given);
  return Outcome::reenter();
}

// Three cases tested one after another on the same click; only the last enters the room
// again, and a click that meets none of them earns a refusal line.
Outcome plate(RoomContext& ctx) {
  // Remembers that one of the first two cases has run. They cannot both run, since one needs the
  // ticket not yet given and the other needs it given. With the ticket still in hand neither runs,
  // and the click falls through to the third.
  bool done = false;
  if (!ctx.state.flag(ticket_given) && ctx.state.held_item().empty()) {
    speak_hidden(style_other, grumpy, " Nech toho zloději, naval stravenku."_k);
    speak_hidden(style_other, " Kucharky: "_k, " Jestli ne, budeš zítra k obědu !"_k);
    redraw(ctx, "kuch.obr");
    done = true;
  }
  if (ctx.state.flag(ticket_given) && !ctx.state.flag(lunch_taken) && !ctx.state.flag(surprise_eaten)) {
    ctx.state.set_flag(lunch_taken);
    // Shows the canteen without the lunch while the line is spoken; the same call after it clears
    // the line away.
    redraw(ctx, "kuch2.obr");
    speak_hidden(style_you, chatter, " Výborně. Získal jsem nějakej blivajz. To su fakt dost dobrej"_k);
    redraw(ctx, "kuch2.obr");
    done = true;
  }
  if (ctx.state.held_item() == ticket) {
    speak_hidden(style_you, " Domluva: "_k, "Přece si ji nebudu házet do jídla !"_k);
    return Outcome::reenter();
  }
  // Nothing was done when, for example, the lunch is already taken, or when another item than the
  // ticket is held before the ticket is given.
  return done ? Outcome::stay() : Outcome::no_action();
}

// The tea need only be carried, not held, and it is not used up: it stays in the inventory
// afterwards.
Outcome surprise(RoomContext& ctx) {
  if (!state::has_item(ctx.state, tea)) {
    speak_hidden(style_you, " Mluvka: "_k, " A čajíček bys mi nedopřál ?"_k);
    return Outcome::reenter();
  }
  speak_hidden(style_you, chatter, " S chutí do toho, půl je hotovo ..."_k);
  // Two pictures, each kept until a click. The flag is set after both, and from then on the
  // surprise's hotspot is gone and the rizoto's is there.
  screen::show_picture("sm1.obr");
  screen::wait_click_clear();
  screen::show_picture("sm2.obr");
  screen::wait_click_clear();
  ctx.state.set_flag(surprise_eaten);
  screen::show_picture("kuch3.obr");
  speak_hidden(style_you, chatter, " Pozvraceno jest ..."_k);
  speak_hidden(style_you, chatter, " Takový rizoto jsem viděl naposled na škloním výletě."_k);
  mouse::mouse_show();
  return Outcome::reenter();
}

Outcome rizoto(RoomContext&) {
  speak_hidden(style_you, remark, " Hmmmm. Skoro jako Fikus. "_k);
  return Outcome::reenter();
}

Outcome barrel(RoomContext& ctx) {
  if (!state::has_item(ctx.state, glasses)) {
    speak_hidden(style_you, " Question: "_k, "To si ten čaj mám nalít do dlaní ?"_k);
    return Outcome::reenter();
  }
  speak_hidden(style_you, remark, "Výborně. Mám čaj a ani mi nevynadaly !"_k);
  // The swap is what lets the player leave: way_out() stops the glasses but not the tea. A further
  // click on the barrel finds no glasses and gets the question again.
  state::remove_item(ctx.state, glasses);
  state::add_item(ctx.state, tea);
  return Outcome::reenter();
}

// The glasses come only once the ticket is handed over, and only once.
Outcome glasses_container(RoomContext& ctx) {
  if (!ctx.state.flag(ticket_given)) {
    speak_hidden(style_other, " Kuchařky: "_k, " A co stravenka ?!? "_k);
    speak_hidden(style_you, " Šprechčíš: "_k, "Nic nebude ! "_k);
    speak_hidden(style_other, " Kuchařky: "_k, " Nic nebude => Nic Nebude ! => Čaj nebude. "_k);
    return Outcome::reenter();
  }
  // Tea is the same glasses filled, so carrying either one blocks a second pair. The click then
  // counts as no action.
  if (state::has_item(ctx.state, glasses) || state::has_item(ctx.state, tea)) return Outcome::no_action();
  speak_hidden(style_you, remark, " Radši vezmu ty sklinky dvě. "_k);
  speak_hidden(style_you, remark, " Člověk nikdy nevi, kdy se může ten jed hodit. "_k);
  speak_hidden(style_you, remark, " Jééé z jedné leze pavouk."_k);
  speak_hidden(style_other, " Vyplašená kuchařky: "_k, " Cože ? "_k);
  speak_hidden(style_you, remark, " Ale nic. (jen že to bude s masem)"_k);
  state::add_item(ctx.state, glasses);
  return Outcome::reenter();
}

// Everything but the way out answers any button, with the held item's form of its label.
constexpr Hotspot thing(text::Bytes label, Rect where, Action action, Condition exists = nullptr) {
  // `exists` may be left out for things that are there at every stage, such as the bin, the plate
  // and the barrel.
  return {.label = label,
          .area = where,
          .form = LabelForm::held_if_any,
          .act = ActRule::any_button,
          .action = action,
          .exists = exists};
}

// The rizoto's area covers the surprise's. They never exist together, as one needs surprise_eaten
// set and the other needs it clear. The cooks end at row 16 and the plate begins at row 17, so
// those two do not overlap.
const std::array<Hotspot, 8> canteen_hotspots = {{
    {.label = "Před jídelnu"_k, .area = {{0, 0, 0, 24}}, .action = way_out, .way_out = true},
    thing("Odpad"_k, {37, 20, 45, 23}, bin),
    thing("Vražedně vyhlížející kuchařky"_k, {7, 10, 27, 16}, cooks,
          [](const state::GameState& s) { return !s.flag(lunch_taken); }),
    thing("Talíř plný slizké hmoty"_k, {13, 17, 20, 17}, plate),
    thing("Překvapení šéfky kuchyně"_k, {59, 17, 66, 17}, surprise,
          [](const state::GameState& s) { return s.flag(lunch_taken) && !s.flag(surprise_eaten); }),
    thing("\"Rizoto\"", {55, 16, 75, 23}, rizoto, [](const state::GameState& s) { return s.flag(surprise_eaten); }),
    thing("Sud ze druhé světové"_k, {34, 11, 43, 18}, barrel),
    thing("Nádoba se sklenkama"_k, {46, 15, 50, 17}, glasses_container),
}};

}  // namespace

// The picture depends on the flags, so a function draws it. Entering afresh after an action runs
// through it again, which is why most actions here redraw nothing themselves.
const Room canteen = {
    .key = "kuch",
    .draw_pictures = draw_canteen,
    .hotspots = canteen_hotspots,
    .menu_clears_nothing_done = true,
    .refusal_reenters = true,
};

}  // namespace world
