// Writing a replay script: each line as the reader (replay/script.h) takes it back.
#pragma once

#include <cstdint>
#include <string>

#include "pc/host.h"
#include "replay/script.h"

namespace replay {

// An input as its command: `move`, `press`/`release` or `key` (a character as itself, a
// space as SPACE, after its modifiers). `screen` writes its file.
std::string command_line(const ScriptCommand& command);
// `wait MS` to the microsecond ("wait 50", "wait 0.01").
std::string wait_line(std::int64_t us);
// The run's head: the clock at the start to the microsecond, and the mouse.
std::string time_line(std::int64_t time_of_day_us);
std::string mouse_line(pc::PointingDevice device);

}  // namespace replay
