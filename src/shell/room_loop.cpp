/*
 * Runs one room at a time. enter draws the room and opens the menu bar, then each pass reads the
 * mouse, serves the bottom row and tests the hotspots in list order. The hotspot code goes on
 * reading into the same MouseState, so later steps of a pass see its newest reading. Outcomes
 * travel from a hotspot's action up to the room's loop, which stays, enters again, or hands
 * control back to the game loop. The two groups differ in how they leave: first-group rooms return
 * a Next, while second-group rooms leave a key in the state and a menu result.
 */
#include "shell/room_loop.h"

#include "mouse/mouse.h"
#include "screen/pictures.h"
#include "screen/text_screen.h"
#include "screen/windows.h"
#include "shell/room_targets.h"
#include "shell/startup.h"
#include "state/menu_bar.h"
#include "text/catalogue.h"

namespace shell {

namespace {

using mouse::MouseState;

// The held item and the hotspot's item form, each part in the player's language.
text::PString held_with_form(const Hotspot& h, const state::GameState& state) {
  if (!h.item_form.empty()) return screen::status_pair(state.held_item(), h.item_form);
  text::PString s = screen::status_pair(state.held_item(), " & "_k);
  s.append(text::translated(h.label));
  return s;
}

void show_label(const Hotspot& h, const state::GameState& state) {
  if (!h.answers_any_button()) screen::show_status(screen::status_band);
  switch (h.form) {
    case LabelForm::plain:
      screen::show_status(h.label);
      break;
    case LabelForm::held_always:
      screen::show_status(held_with_form(h, state));
      break;
    case LabelForm::held_if_any:
      screen::show_status(h.label);
      // With an item in hand this second text follows the plain label; with an empty hand the
      // label stands alone.
      if (!state.held_item().empty()) screen::show_status(held_with_form(h, state));
      break;
  }
}

bool ends_stay(const Hotspot& h, std::int16_t buttons) {
  return h.stay == StayRule::any_button ? buttons != 0 : buttons == mouse::left_button;
}

void end_hover(const Hotspot& h, const state::GameState& state) {
  if (h.answers_any_button())
    screen::show_status(screen::status_band);
  else
    restore_status(state);
}

// The hotspot protocol once the pointer is in: label, stay loop, act test, action.
// Returns the outcome when the room is left or entered again, else `stay`.
Outcome run_hotspot(const Hotspot& h, RoomContext& ctx) {
  show_label(h, ctx.state);
  // A button still down from earlier is waited out, because the stay loop below could take it for
  // a new press.
  if (h.answers_any_button())
    while (ctx.mouse.buttons != 0) mouse::mouse_read(ctx.mouse);
  while (h.contains(ctx.mouse) && !ends_stay(h, ctx.mouse.buttons)) mouse::mouse_read(ctx.mouse);
  if (!hotspot_acts(h, ctx.mouse)) {
    end_hover(h, ctx.state);
    return Outcome::stay();
  }
  const Outcome out = h.action(ctx);
  // An action that draws the bar again leaves its result unexamined; a Yes given there
  // ends the game when the room returns to the game loop.
  if (ctx.menu_result == state::menu_quit) return {Outcome::Kind::quit};
  // no_action leaves the flag as it was, so a click that achieved nothing can still earn the
  // refusal line in run_first_group_room.
  if (out.kind != Outcome::Kind::no_action) ctx.nothing_done = 0;
  // Both kinds come back as stay, so run_hotspots goes on to the hotspots after this one. If the
  // pointer has moved from here onto a later hotspot, that one can answer in the same pass; an
  // earlier one waits for the next pass.
  if (out.kind == Outcome::Kind::stay || out.kind == Outcome::Kind::no_action) {
    end_hover(h, ctx.state);
    return Outcome::stay();
  }
  return out;
}

// Runs the room's hotspots in order on one reading; the first that leaves or re-enters
// ends the pass.
Outcome run_hotspots(const Room& room, RoomContext& ctx) {
  for (const Hotspot& h : room.hotspots) {
    // No exists test means the hotspot is there unconditionally. The test runs at this hotspot's
    // turn, so it sees state changed by an action earlier in the pass.
    if (h.exists && !h.exists(ctx.state)) continue;
    if (!h.contains(ctx.mouse)) continue;
    const Outcome out = run_hotspot(h, ctx);
    if (out.kind != Outcome::Kind::stay) return out;
  }
  return Outcome::stay();
}

// Entry steps: key, pictures, pointer, menu bar, idle status. False when the entry's menu
// bar was answered with quit.
bool enter(const Room& room, state::GameState& state, std::int16_t& menu_result) {
  // The loader clears the screen, so it has to run before the pictures are drawn.
  if (room.runs_font_loader) run_font_loader(" /f:4");
  // Set before the menu bar opens, so the screens started from the bar get a state that already
  // names this room.
  state.room_key() = room.key;
  mouse::mouse_hide();
  if (room.draw_pictures)
    room.draw_pictures(state);
  else
    screen::show_picture(room.picture);
  if (room.street_entry) {
    screen::cursor_hide();
    mouse::mouse_show();
  }
  mouse::mouse_show();
  // menu_bar writes the result only when an item is used; without this reset an old quit or
  // own-screen answer would count for this entry.
  menu_result = state::menu_go_on;
  state::menu_bar(menu_result, state);
  if (menu_result == state::menu_quit) return false;
  screen::show_status(idle_status(state));
  mouse::mouse_show();
  return true;
}

void empty_hand_on_right_click(const MouseState& m, state::GameState& state) {
  // The button word must equal right_button exactly; any other combination keeps the item.
  if (m.buttons != mouse::right_button) return;
  state.held_item().clear();
  restore_status(state);
}

// The bottom row of a second-group room. True when the room returns to the game loop.
bool second_group_bottom_row(const Room& room, MouseState& m, state::GameState& state, std::int16_t& result) {
  const BottomRowRule& rule = room.bottom_row;
  if (rule.wait_release)
    while (m.buttons != 0) mouse::mouse_read(m);
  mouse::mouse_hide();
  state::menu_bar(result, state);
  using Status = BottomRowRule::Status;
  if (rule.status == Status::before_test) screen::show_status(idle_status(state));
  // The room stays only if its rule allows it and the bar answered menu_go_on. After the
  // inventory, for instance, the result is menu_own_screen and the room returns even with
  // stays_on_go_on set.
  if (!rule.stays_on_go_on || result != state::menu_go_on) {
    if (rule.status == Status::unless_quit && result != state::menu_quit) screen::show_status(idle_status(state));
    return true;
  }
  if (rule.status == Status::when_staying) screen::show_status(idle_status(state));
  mouse::mouse_show();
  return false;
}

}  // namespace

bool hotspot_acts(const Hotspot& h, const MouseState& m) {
  switch (h.act) {
    case ActRule::left_inside: return m.buttons == mouse::left_button && h.contains(m);
    case ActRule::left: return m.buttons == mouse::left_button;
    case ActRule::any_button: return m.buttons != 0;
  }
  // Reached only if act holds a value outside the enumeration.
  return false;
}

text::PString idle_status(const state::GameState& state) { return screen::status_pair(state.held_item(), " & "_k); }

void restore_status(const state::GameState& state) {
  // The blanks come first so that the end of a longer label does not remain beside a shorter idle
  // status.
  screen::show_status(screen::status_band);
  screen::show_status(idle_status(state));
}

// The references alias the Game's own fields, so the last mouse reading and menu result remain
// there after the return. The outer loop enters the room, the inner loop makes the passes, and a
// break from the inner one means entering again.
Next run_first_group_room(const Room& room, Game& game) {
  state::GameState& state = game.state;
  std::int16_t& result = game.menu_result;
  MouseState& m = game.mouse;
  std::uint8_t& nothing_done = game.nothing_done;
  RoomContext ctx{state, m, result, nothing_done};
  RoomTargetPublisher targets;
  for (;;) {
    // Quitting at the entry halts with the screen left as it is; quitting from the bottom row
    // below goes through quit_game, which resets the screen first.
    if (!enter(room, state, result)) halt_game();
    for (;;) {
      targets.publish(room, state);
      mouse::mouse_read(m);
      // Assumes a wasted pass. An action with any outcome but no_action, or the bottom row in
      // rooms with menu_clears_nothing_done, sets it back to 0 before the test below.
      if (room.uses_nothing_done) nothing_done = 1;
      screen::park_cursor();
      // menu_bar reads into a MouseState of its own, so m still holds this row 24 reading, buttons
      // included, when the hotspots and the refusal test see it.
      if (m.row == 24) {
        if (room.menu_clears_nothing_done) nothing_done = 0;
        mouse::mouse_hide();
        state::menu_bar(result, state);
        if (result == state::menu_quit) quit_game();
        // Another screen has run in between, and the inventory, for one, has painted over the
        // room, so the game loop has to start a room afresh.
        if (result == state::menu_own_screen) return {Next::Kind::game_loop};
        screen::show_status(idle_status(state));
        mouse::mouse_show();
      }
      const Outcome out = run_hotspots(room, ctx);
      if (out.kind == Outcome::Kind::reenter) break;
      if (out.kind == Outcome::Kind::quit) return {Next::Kind::game_loop};
      // A first-group target is passed back for the caller to enter, so rooms that lead to each
      // other do not nest calls. A second-group target is run here to its end.
      if (out.kind == Outcome::Kind::go_to) {
        if (game.rooms.in_first_group(*out.room)) return {Next::Kind::room, out.room};
        run_second_group_room(*out.room, state, result);
        return {Next::Kind::game_loop};
      }
      if (room.uses_nothing_done && nothing_done == 1 && m.buttons != 0) {
        screen::refusal_line(nothing_done);
        // Breaking repeats the whole entry; otherwise the picture and the bar are drawn again and
        // the pass goes on.
        if (room.refusal_reenters) break;
        screen::show_picture(room.picture);
        state::menu_bar(result, state);
      }
      // Comes after the hotspots, so an action that answers a right click still finds the item in
      // hand.
      empty_hand_on_right_click(m, state);
    }
  }
}

void run_room_group(const RoomDirectory& rooms, state::GameState& state, std::int16_t& menu_result,
                    text::Bytes key) {
  const Room* room = rooms.second_group_room(key);
  // front() needs second_group to hold at least one room.
  run_second_group_room(room ? *room : *rooms.second_group.front(), state, menu_result);
}

void run_second_group_room(const Room& room, state::GameState& state, std::int16_t& result) {
  MouseState m;
  // RoomContext needs a flag for run_hotspot to clear; this group never reads it, so it has no
  // refusal line.
  std::uint8_t unused_flag = 0;
  RoomContext ctx{state, m, result, unused_flag};
  RoomTargetPublisher targets;
  // On quit the caller finds menu_quit in result; nothing is halted here.
  if (!enter(room, state, result)) return;
  for (;;) {
    targets.publish(room, state);
    mouse::mouse_read(m);
    screen::park_cursor();
    if (m.row == 24 && second_group_bottom_row(room, m, state, result)) return;
    const Outcome out = run_hotspots(room, ctx);
    if (out.kind == Outcome::Kind::go_to) {
      // The key is the whole handover: the target is not run here, the caller finds its name in
      // the state.
      state.room_key() = out.room->key;
      return;
    }
    if (out.kind == Outcome::Kind::reenter || out.kind == Outcome::Kind::quit) return;  // to the game loop
    empty_hand_on_right_click(m, state);
  }
}

}  // namespace shell
