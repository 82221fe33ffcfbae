// The headless host on the command line: `--replay SCRIPT` plays a script on a virtual
// clock, with the trace and the final screen written where the options say.
#include <cerrno>
#include <cstring>
#include <fstream>

#include "hosts/headless/headless_host.h"
#include "hosts/headless/screen_file.h"
#include "hosts/registry/registry.h"
#include "platform/utf8_path.h"

namespace hosts {

namespace {

// The command line's --mouse, if given; a script may say it with `mouse`.
std::optional<pc::PointingDevice> mouse_option(const HostArguments& arguments) {
  const std::optional<std::string> m = arguments.option("--mouse");
  if (!m) return std::nullopt;
  if (*m == "present") return pc::PointingDevice::driver;
  if (*m == "fallback") return pc::PointingDevice::needs_driver;
  if (*m == "none") return pc::PointingDevice::none;
  throw UsageError{"--mouse takes present, fallback or none, not '" + *m + "'"};
}

// A scripted run as the command line asks for it: its trace kept in a file, its last
// screen dumped at the end. A screen the script asks for that cannot be written ends the
// run (std::runtime_error).
class ScriptedRun final : public HeadlessHost {
 public:
  ScriptedRun(ReplayScript script, pc::PointingDevice device, std::ofstream trace, std::string dump)
      : HeadlessHost(std::move(script), device, write_screen), trace_(std::move(trace)), dump_(std::move(dump)) {}

  std::ostream* trace() override { return trace_.is_open() ? &trace_ : nullptr; }
  void finish(pc::Ending ending, const pc::Frame& last_frame) override {
    HeadlessHost::finish(ending, last_frame);
    if (!dump_.empty()) write_screen(last_frame, dump_);
  }

 private:
  std::ofstream trace_;
  std::string dump_;
};

std::ofstream open_output(const std::string& file) {
  std::ofstream out(platform::utf8_path(file), std::ios::binary);
  if (!out) throw UsageError{cannot_write(file)};
  return out;
}

std::unique_ptr<pc::Host> make_scripted_run(const HostArguments& arguments) {
  const std::optional<pc::PointingDevice> mouse = mouse_option(arguments);
  const std::string& file = arguments.flag_value;
  std::ifstream in(platform::utf8_path(file));
  if (!in) throw UsageError{"cannot read the script " + file + ": " + std::strerror(errno)};
  ReplayScript script;
  try {
    script = parse_replay_script(in);
  } catch (const ScriptError& e) {
    throw UsageError{file + ':' + std::to_string(e.line) + ": " + e.what(), false};
  }
  const pc::PointingDevice device = mouse.value_or(script.pointing_device.value_or(pc::PointingDevice::driver));
  // Last, so that a refused command line leaves no output file behind.
  std::ofstream trace;
  if (const auto t = arguments.option("--trace")) trace = open_output(*t);
  const std::string dump = arguments.option("--dump").value_or("");
  if (!dump.empty()) open_output(dump);
  return std::make_unique<ScriptedRun>(std::move(script), device, std::move(trace), dump);
}

const bool registered = register_host({
    .flag = "--replay",
    .flag_value = "SCRIPT",
    .options = {{"--dump", "FILE"}, {"--trace", "FILE"}, {"--mouse", "present|fallback|none"}},
    .help = "run a replay script headless",
    .keys = {},
    .scripted = true,
    .order = 30,
    .make = make_scripted_run,
});

}  // namespace

}  // namespace hosts
