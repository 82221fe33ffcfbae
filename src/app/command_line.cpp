#include "app/command_line.h"

namespace app {

const char* const usage_text =
    "usage: vrbol [--dir DIR] | --window [--dir DIR] | --replay SCRIPT [--dir DIR] [--dump FILE]"
    " [--trace FILE] [--mouse present|fallback|none] | --help | --version\n";

Options parse_command_line(const std::vector<std::string>& args) {
  Options o;
  // Help answers whatever else the line holds, so a mistyped command still gets it.
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      o.mode = Options::Mode::help;
      return o;
    }
  bool replay_only_seen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
      return args[++i];
    };
    if (a == "--version") {
      o.mode = Options::Mode::version;
    } else if (a == "--window") {
      if (o.mode == Options::Mode::replay) throw UsageError{"--window and --replay exclude each other"};
      o.mode = Options::Mode::window;
    } else if (a == "--replay") {
      if (o.mode == Options::Mode::window) throw UsageError{"--window and --replay exclude each other"};
      o.mode = Options::Mode::replay;
      o.script = value();
    } else if (a == "--dir") {
      o.dir = value();
    } else if (a == "--dump") {
      o.dump = value();
      replay_only_seen = true;
    } else if (a == "--trace") {
      o.trace = value();
      replay_only_seen = true;
    } else if (a == "--mouse") {
      const std::string& m = value();
      if (m == "present")
        o.mouse = pc::PointingDevice::driver;
      else if (m == "fallback")
        o.mouse = pc::PointingDevice::needs_driver;
      else if (m == "none")
        o.mouse = pc::PointingDevice::none;
      else
        throw UsageError{"--mouse takes present, fallback or none, not '" + m + "'"};
      replay_only_seen = true;
    } else {
      throw UsageError{"unknown argument '" + a + "'"};
    }
  }
  if (replay_only_seen && o.mode != Options::Mode::replay && o.mode != Options::Mode::version)
    throw UsageError{"--dump, --trace and --mouse go with --replay"};
  return o;
}

}  // namespace app
