#include "hosts/terminal/input_decoder.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include "hosts/terminal/key_input.h"

namespace hosts::terminal {

bool prepare_input() {
  cbreak();  // Ctrl-C and Ctrl-Z stay signals
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  return mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr) != 0;
}

InputDecoder::InputDecoder(int fd, int escape_wait_ms)
    : fd_(fd), escape_wait_ms_(escape_wait_ms), keys_(terminal_key_sequences()) {}

bool InputDecoder::read(pc::InputSink* sink) {
  bool delivered = false;
  // A flood of input is taken a part at a time: the host sees signals between the parts.
  constexpr std::size_t most_at_once = 64 * 1024;
  for (std::size_t taken = 0; taken < most_at_once;) {
    const std::size_t before = pending_.size();
    if (!take_bytes(0)) {
      if (pending_.empty()) break;
      // A sequence has begun and its rest is not there yet: it gets a moment to come.
      if (!take_bytes(escape_wait_ms_)) {
        delivered |= decode(sink, true);
        break;
      }
    }
    taken += pending_.size() - before;
    delivered |= decode(sink, false);
  }
  return delivered;
}

// One read of what is there; poll first, so that the read never blocks whatever the
// descriptor's mode.
bool InputDecoder::take_bytes(int timeout_ms) {
  pollfd in{fd_, POLLIN, 0};
  if (::poll(&in, 1, timeout_ms) <= 0 || (in.revents & POLLIN) == 0) return false;
  char chunk[4096];
  const ssize_t got = ::read(fd_, chunk, sizeof chunk);
  if (got <= 0) return false;
  pending_.append(chunk, static_cast<std::size_t>(got));
  return true;
}

bool InputDecoder::decode(pc::InputSink* sink, bool at_end) {
  bool delivered = false;
  std::string_view rest = pending_;
  while (!rest.empty()) {
    if (in_overlong_) {
      bool ended = false;
      rest.remove_prefix(rest_of_overlong(rest, ended));
      in_overlong_ = !ended;
      continue;
    }
    const InputPiece piece = first_piece(rest, keys_, at_end);
    if (piece.kind == InputPiece::Kind::unfinished) break;
    rest.remove_prefix(piece.length);
    in_overlong_ = piece.kind == InputPiece::Kind::overlong;
    if (piece.kind == InputPiece::Kind::mouse) {
      // The buttons follow the terminal also while the game does not listen.
      const bool changed = buttons_.update(piece.mouse);
      if (sink == nullptr) continue;
      sink->pointer_moved(piece.mouse.column * pc::mouse_pixels_per_cell, piece.mouse.row * pc::mouse_pixels_per_cell);
      if (changed) deliver_buttons(*sink);
      delivered = true;
    } else if (sink != nullptr) {
      delivered |= deliver(piece, *sink);
    }
  }
  pending_.erase(0, pending_.size() - rest.size());
  return delivered;
}

bool InputDecoder::deliver(const InputPiece& piece, pc::InputSink& sink) {
  switch (piece.kind) {
    case InputPiece::Kind::character: return deliver_character(piece.character, sink);
    case InputPiece::Kind::key: return deliver_function_key(piece.key, sink);
    default: return false;
  }
}

void InputDecoder::deliver_buttons(pc::InputSink& sink) {
  delivered_buttons_ = buttons_.word();
  sink.buttons_changed(delivered_buttons_);
}

}  // namespace hosts::terminal
