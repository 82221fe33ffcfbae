// A session written down as a replay script while it is played (`--record FILE`).
//
// The recorder stands between a host and the machine, so every host records the same way.
// It keeps the replay's virtual clock (replay/virtual_clock.h) and hands the machine each input
// at the point where the replay will hand it over, in the form the script gives it:
// - input that comes while the game waits on the mouse or sleeps in a delay is given at the
//   poll after the wait, or at the end of the delay, as the replay delivers its commands;
// - input that ends a wait for a key comes after the time the player took, at least one
//   poll later;
// - the pointer moves by cells, and a press made off the screen is left out (the driver
//   would ignore it too), as a script cannot say either;
// - keys DOS gives the game nothing for are dropped, and a pad's Enter or Esc is kept only
//   where the game took it as that key.
// The time of day the game sees is the start time plus the virtual clock, as in the replay,
// so the seeds taken from the clock and every delay come out the same; the driver counts the
// shortest click in readings, which the replay makes as the session did.
// Input is held in a buffer of fixed size however fast it comes: moves in a row come to the
// last of them (the machine keeps only where the pointer is), and what comes once the
// buffer is full is left out, as the machine's own buffers would drop it, and noted in the
// script. The script is flushed after every handing over: a killed session leaves every
// input the game was given up to the kill.
// The mark key (Ctrl+F10) marks the recording: the screen's text as comments and a `screen` command.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "pc/host.h"
#include "pc/key_bindings.h"

namespace replay {

class SessionRecorder final : public pc::Host, private pc::InputSink {
 public:
  // `notes` become comment lines at the top (what the run depends on beyond the script).
  SessionRecorder(pc::Host& inner, std::ostream& out, std::int64_t start_time_of_day_us,
                  const std::vector<std::string>& notes);

  pc::PointingDevice pointing_device() const override { return inner_.pointing_device(); }
  void poll(pc::InputSink& sink) override;
  void present(const pc::Frame& frame) override { inner_.present(frame); }
  void wait(pc::InputSink& sink, bool for_key) override;
  void delay(pc::InputSink& sink, int milliseconds) override;
  void tone(int hz) override { inner_.tone(hz); }
  void silence() override { inner_.silence(); }
  std::int64_t time_of_day_us() override { return start_us_ + clock_us_; }
  std::ostream* trace() override { return inner_.trace(); }
  void finish(pc::Ending ending, const pc::Frame& last_frame) override;

  // The key that marks the recording (Ctrl+F10 unless the player bound another).
  void set_mark_key(const pc::KeyChord& key) { mark_key_ = key; }

 private:
  struct Input {
    enum class Kind { pointer, buttons, key, pad_key, character, mark } kind;
    int column = 0, row = 0;
    std::uint16_t buttons = 0;
    pc::Key key = pc::Key::escape;
    char32_t character = 0;
    unsigned modifiers = 0;
  };

  // What the inner host sends: held until the replay's point of delivery.
  void pointer_moved(int x, int y) override;
  void buttons_changed(std::uint16_t buttons) override;
  void key_pressed(pc::Key key, unsigned modifiers) override;
  void character_typed(char32_t c, unsigned modifiers) override;
  // Held like the rest (so true); whether the game takes it only the game knows when it is
  // handed over: it is written down then, as the key it was taken for, or not at all.
  bool key_from_pad(pc::Key key) override;
  pc::Frame current_frame() const override { return game_->current_frame(); }

  // Runs one call of the inner host with its input held; notes a close from outside.
  template <class Call>
  void collect(pc::InputSink& game, Call call);
  // Writes down and hands over everything held, at the clock's present time.
  void deliver();
  void hold(const Input& input);
  void write_input(const Input& input);
  void write_mark();
  void line(const std::string& text);

  pc::Host& inner_;
  std::ostream& out_;
  std::int64_t start_us_;
  std::int64_t clock_us_ = 0;
  std::int64_t written_us_ = 0;  // the time of the last command written
  pc::InputSink* game_ = nullptr;
  // Far more than the keyboard (16 keys) and the mouse driver (64 changes) hold at once.
  static constexpr std::size_t most_held = 4096;
  std::vector<Input> held_, delivering_;
  std::size_t left_out_ = 0;  // inputs that came while the buffer was full
  int column_ = 0, row_ = 0;     // the pointer's cell as the script has it
  bool off_screen_ = false;      // where the host has the pointer
  std::uint16_t pressed_ = 0;    // the buttons as the host has them
  std::uint16_t ignored_ = 0;    // pressed off the screen, left out until let go
  std::uint16_t buttons_ = 0;    // as the script has them
  int marks_ = 0;
  pc::KeyChord mark_key_ = pc::KeyChord::of(pc::Key::f10, pc::ctrl);
  bool closed_ = false;          // the player ended the program from outside the game
};

}  // namespace replay
