/*
 * Writes a session down as a replay script while passing it on. Each call that can bring input is
 * made to the inner host with the recorder as its sink, so input lands in held_ and not in the
 * game. poll() and delay(), and a wait for a key that brought input, then move the virtual clock
 * on and call deliver(), which writes each input as a command and hands it to the game. The clock
 * has to move first, because write_input() takes the time of the commands from it.
 */
#include "replay/session_recorder.h"

#include <algorithm>
#include <chrono>

#include "pc/screen_text.h"
#include "replay/virtual_clock.h"
#include "replay/writer.h"

namespace replay {

using pc::Ending;
using pc::Frame;
using pc::HostClosed;
using pc::InputSink;
using pc::Key;
using pc::screen_columns;
using pc::screen_rows;

namespace {

// Only Ctrl with a letter changes what a character gives the game.
unsigned character_modifiers(char32_t c, unsigned modifiers) {
  const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  return letter && (modifiers & pc::ctrl) && !(modifiers & pc::alt) ? unsigned{pc::ctrl} : 0u;
}

// Division rounds towards zero, which would put pixels just left of or above the screen in cell 0;
// -1 keeps them off it.
int cell(int pixels) { return pixels >= 0 ? pixels / pc::mouse_pixels_per_cell : -1; }

}  // namespace

SessionRecorder::SessionRecorder(Host& inner, std::ostream& out, std::int64_t start_time_of_day_us,
                                 const std::vector<std::string>& notes)
    : inner_(inner), out_(out), start_us_(start_time_of_day_us) {
  held_.reserve(most_held);
  delivering_.reserve(most_held);
  line("# A session of vrbol, recorded as it was played: `vrbol --replay FILE` plays it again.");
  for (const std::string& note : notes) line("# " + note);
  line(time_line(start_us_));
  line(mouse_line(inner_.pointing_device()));
  // With no step, commands share one time until a wait line moves it, so the wait lines alone
  // carry the timing.
  line("step 0");
  // The machine starts with the pointer at the top left; a script starts it mid-screen.
  line("move 0 0");
  out_.flush();
}

void SessionRecorder::line(const std::string& text) { out_ << text << '\n'; }

template <class Call>
void SessionRecorder::collect(InputSink& game, Call call) {
  game_ = &game;
  try {
    call();
  } catch (const HostClosed&) {
    // Kept for finish(), which names the reason. The exception skips deliver(), so input held at
    // that point is neither written nor given to the game.
    closed_ = true;
    throw;
  }
}

void SessionRecorder::poll(InputSink& sink) {
  clock_us_ += poll_cost_us;
  collect(sink, [&] { inner_.poll(*this); });
  deliver();
}

void SessionRecorder::wait(InputSink& sink, bool for_key) {
  const auto started = std::chrono::steady_clock::now();
  collect(sink, [&] { inner_.wait(*this, for_key); });
  // A wait on the mouse costs the replay nothing: what came meanwhile goes to the next poll.
  if (!for_key || held_.empty()) return;
  const auto waited = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  // Real time is rounded down to whole polls, but to one at least: a wait of 2.7 polls counts as
  // 2, one of 0.4 as 1.
  clock_us_ += std::max(poll_cost_us, waited.count() / poll_cost_us * poll_cost_us);
  deliver();
}

void SessionRecorder::delay(InputSink& sink, int milliseconds) {
  collect(sink, [&] { inner_.delay(*this, milliseconds); });
  // The clock moves by the time asked for, not the time it really took.
  clock_us_ += milliseconds * 1000LL;
  deliver();
}

void SessionRecorder::finish(Ending ending, const Frame& last_frame) {
  const char* how = closed_ ? "the player closed the game from outside it"
                    : ending == Ending::quit ? "the game quit"
                    : ending == Ending::halt ? "the game halted"
                                             : "the script ran out";
  line(std::string("# The session ended: ") + how + ".");
  out_.flush();
  inner_.finish(ending, last_frame);
}

// ---- what the inner host sends ----

void SessionRecorder::pointer_moved(int x, int y) {
  const int column = cell(x), row = cell(y);
  // The game gets the nearest cell on the screen, but buttons_changed() needs to know that the
  // pointer was really outside.
  off_screen_ = column < 0 || column >= screen_columns || row < 0 || row >= screen_rows;
  Input input{Input::Kind::pointer};
  input.column = std::clamp(column, 0, screen_columns - 1);
  input.row = std::clamp(row, 0, screen_rows - 1);
  hold(input);
}

// A button pressed off the screen stays masked until it is let go, even if the pointer comes back:
// with 1 pressed outside and then 2 inside, the host sends 3, ignored_ is 1 and the game gets 2.
void SessionRecorder::buttons_changed(std::uint16_t buttons) {
  const auto newly_pressed = static_cast<std::uint16_t>(buttons & ~pressed_);
  pressed_ = buttons;
  if (off_screen_) ignored_ |= newly_pressed;
  ignored_ &= buttons;
  Input input{Input::Kind::buttons};
  input.buttons = static_cast<std::uint16_t>(buttons & ~ignored_);
  hold(input);
}

void SessionRecorder::key_pressed(Key key, unsigned modifiers) {
  if (mark_key_.matches(pc::KeyChord::of(key, modifiers))) {
    hold({Input::Kind::mark});
    return;
  }
  if (pc::dos_key(key, modifiers).count == 0) return;
  Input input{Input::Kind::key};
  input.key = key;
  input.modifiers = modifiers;
  hold(input);
}

bool SessionRecorder::key_from_pad(Key key) {
  Input input{Input::Kind::pad_key};
  input.key = key;
  hold(input);
  return true;
}

void SessionRecorder::character_typed(char32_t c, unsigned modifiers) {
  if (mark_key_.matches(pc::KeyChord::of(c, modifiers))) {
    hold({Input::Kind::mark});
    return;
  }
  if (pc::dos_character(c, modifiers).count == 0) return;
  Input input{Input::Kind::character};
  input.character = c;
  input.modifiers = character_modifiers(c, modifiers);
  hold(input);
}

void SessionRecorder::hold(const Input& input) {
  // Only moves directly after one another merge; a move before a press stays, so the press lands
  // in its cell. A merge needs no room, so it works with a full buffer too.
  if (input.kind == Input::Kind::pointer && !held_.empty() && held_.back().kind == Input::Kind::pointer)
    held_.back() = input;
  else if (held_.size() < most_held)
    held_.push_back(input);
  else
    ++left_out_;
}

// ---- written down and handed over ----

void SessionRecorder::deliver() {
  if (held_.empty() && left_out_ == 0) return;
  if (left_out_ > 0) {
    line("# " + std::to_string(left_out_) + " inputs left out here: more came at once than the machine holds");
    left_out_ = 0;
  }
  // What comes while it is handed over is held for the next time.
  delivering_.swap(held_);
  for (const Input& input : delivering_) {
    switch (input.kind) {
      case Input::Kind::pointer:
        if (input.column == column_ && input.row == row_) continue;
        column_ = input.column, row_ = input.row;
        // Written before the game is called, so the line stands even if the call throws.
        write_input(input);
        game_->pointer_at_cell(column_, row_);
        break;
      case Input::Kind::buttons:
        if (input.buttons == buttons_) continue;
        buttons_ = input.buttons;
        write_input(input);
        game_->buttons_changed(buttons_);
        break;
      case Input::Kind::key:
        write_input(input);
        game_->key_pressed(input.key, input.modifiers);
        break;
      case Input::Kind::pad_key:
        // Here the game comes first, since its answer decides whether the key is written.
        if (game_->key_from_pad(input.key)) write_input(input);
        break;
      case Input::Kind::character:
        write_input(input);
        game_->character_typed(input.character, input.modifiers);
        break;
      case Input::Kind::mark:
        write_mark();
        break;
    }
  }
  delivering_.clear();
  out_.flush();
}

void SessionRecorder::write_input(const Input& input) {
  // Inputs handed over together share one wait line: a clock of 5000 after a last command at 2000
  // writes a wait of 3000 microseconds, and the next input finds no difference.
  if (clock_us_ != written_us_) line(wait_line(clock_us_ - written_us_));
  written_us_ = clock_us_;
  ScriptCommand command;
  switch (input.kind) {
    case Input::Kind::pointer:
      command.kind = ScriptCommand::Kind::move;
      command.column = input.column, command.row = input.row;
      break;
    case Input::Kind::buttons:
      command.kind = ScriptCommand::Kind::buttons;
      command.buttons = input.buttons;
      break;
    case Input::Kind::key:
    case Input::Kind::pad_key:
      command.kind = ScriptCommand::Kind::key;
      command.key = input.key;
      command.modifiers = input.modifiers;
      break;
    case Input::Kind::character:
      command.kind = ScriptCommand::Kind::key;
      command.character = input.character;
      command.modifiers = input.modifiers;
      break;
    case Input::Kind::mark:
      return;
  }
  line(command_line(command));
}

// The screen as the player saw it, and a command that writes the replay's own at this point.
void SessionRecorder::write_mark() {
  ++marks_;
  const Frame frame = game_->current_frame();
  line("# mark " + std::to_string(marks_) + ": the screen here was");
  for (int row = 0; row < screen_rows; ++row) line("#| " + pc::row_text(frame, row, text::Font::Czech));
  Input none{Input::Kind::mark};
  // Writes only the wait line, as a mark has no command of its own; without it the screen command
  // would take the time of the last input.
  write_input(none);
  ScriptCommand screen;
  screen.kind = ScriptCommand::Kind::screen;
  screen.file = "mark" + std::to_string(marks_) + ".screen";
  line(command_line(screen));
}

}  // namespace replay
