// A room is a table: its key, its pictures, its hotspots in test order and the named
// options in which it departs from the shared room loop. One engine runs every room.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "mouse/mouse.h"
#include "state/game_state.h"
#include "text/kstring.h"

namespace shell {

using mouse::Rect;

// Where a hotspot lies: one rectangle or two; the pointer is in when it is in either.
class Area {
 public:
  constexpr Area() = default;
  constexpr Area(Rect only) : rects_{only}, count_(1) {}
  constexpr Area(Rect first, Rect second) : rects_{first, second}, count_(2) {}

  std::span<const Rect> rects() const { return std::span(rects_).first(count_); }
  bool contains(const mouse::MouseState& m) const {
    for (const Rect& r : rects())
      if (r.contains(m)) return true;
    return false;
  }

 private:
  std::array<Rect, 2> rects_ = {};
  std::size_t count_ = 0;
};

// The exits that cover the whole left and right screen columns.
inline constexpr Area both_edges = {{0, 0, 0, 24}, {79, 0, 79, 24}};

// What the status line shows while the pointer is in a hotspot.
enum class LabelForm {
  plain,         // the label alone
  held_always,   // held item + item form, also with an empty hand
  held_if_any,   // the label, then held item + item form over it when an item is held
};

// What ends the stay loop once the pointer is in.
enum class StayRule {
  any_button,   // S: any button
  left_only,    // S1: only the left button alone; a right press keeps the hover
};

// Which ending of the stay loop acts.
enum class ActRule {
  left_inside,  // A: the left button alone with the pointer still inside
  left,         // A1: the left button alone, the pointer not tested again
  // A thing that answers any button and keeps quiet otherwise: its label written over the
  // status line as it stands, a button already held on entry ignored until released, the
  // pointer not tested again at the press, and the band left blank behind it.
  any_button,
};

struct RoomContext {
  state::GameState& state;
  mouse::MouseState& mouse;   // the room's copy; an action may change what later steps see
  std::int16_t& menu_result;
  std::uint8_t& nothing_done;
};

struct Room;

// How an action ends.
struct Outcome {
  enum class Kind {
    stay,       // the room goes on and the hotspot's hover ends
    no_action,  // nothing was done after all (the click may still earn a refusal line)
    reenter,    // the room is entered again from its first step
    go_to,      // leave for `room`
    quit,       // quitting was confirmed in a bar the action drew: back to the game loop
  } kind = Kind::stay;
  const Room* room = nullptr;

  static Outcome stay() { return {Kind::stay}; }
  static Outcome no_action() { return {Kind::no_action}; }
  static Outcome reenter() { return {Kind::reenter}; }
  static Outcome go_to(const Room& room) { return {Kind::go_to, &room}; }
};

using Action = Outcome (*)(RoomContext&);
using Condition = bool (*)(const state::GameState&);

struct Hotspot {
  text::Bytes label;
  Area area;
  LabelForm form = LabelForm::plain;
  StayRule stay = StayRule::any_button;
  ActRule act = ActRule::left_inside;
  Action action = nullptr;
  Condition exists = nullptr;         // the hotspot exists in this pass (null: always)
  text::Bytes item_form = {};         // after the held item; empty means " & " + label
  bool way_out = false;               // leads to another room: Tab reaches it after the room's things

  bool contains(const mouse::MouseState& m) const { return area.contains(m); }
  bool answers_any_button() const { return act == ActRule::any_button; }
};

// The bottom row of a room of the second group: each room has its own rule.
struct BottomRowRule {
  bool wait_release = false;  // wait until no button is held before the menu
  enum class Status {
    none,          // the status line is left as the menu bar left it
    unless_quit,   // the idle status unless the result is 1
    before_test,   // the idle status, then the result is tested
    when_staying,  // the idle status only when the room goes on
  } status = Status::none;
  bool stays_on_go_on = false;  // the room goes on after a result of 0 instead of returning
};

struct Room {
  text::Bytes key;
  text::Bytes picture = {};                           // shown at entry and by the refusal step
  void (*draw_pictures)(const state::GameState&) = nullptr;  // instead, where flags choose
  std::span<const Hotspot> hotspots;

  // -- the first group's deviations --
  bool runs_font_loader = false;       // the street: the font loader before everything
  bool street_entry = false;           // the street: cursor hidden and the pointer shown twice
  bool uses_nothing_done = true;       // false: no nothing-done flag and no refusal line
  bool menu_clears_nothing_done = false;  // a menu visit never earns a refusal line
  bool refusal_reenters = false;       // the refusal line is followed by a re-entry

  // -- the second group's --
  BottomRowRule bottom_row = {};
};

}  // namespace shell
