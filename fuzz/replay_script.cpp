// Any text as a replay script: it parses, or it is refused with the line at fault.
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_check.h"
#include "replay/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    replay::parse_replay_script(in);
  } catch (const replay::ScriptError& e) {
    fuzz::check(e.line >= 1, "a script error names no line");
  }
  return 0;
}
