// The headless host on the command line: `--replay SCRIPT` plays a script on a virtual
// clock, with the trace and the final screen written where the options say.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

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

// A script is an ordinary file of bounded size: a directory, a device or a pipe is refused
// before anything is read, and so is a longer file (or one that grows past the bound while
// it is read). An hour of play records to a few megabytes.
std::istringstream read_script(const std::string& file) {
  constexpr std::uintmax_t longest_script = 64 << 20;
  const std::filesystem::path path = platform::utf8_path(file);
  const auto too_long = [&] {
    return UsageError{"the script " + file + " is longer than " + std::to_string(longest_script >> 20) + " MiB"};
  };
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) throw UsageError{"cannot read the script " + file + ": " + error.message()};
  if (!std::filesystem::is_regular_file(status)) throw UsageError{"the script " + file + " is not an ordinary file"};
  if (std::filesystem::file_size(path, error) > longest_script && !error) throw too_long();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError{"cannot read the script " + file + ": " + std::strerror(errno)};
  std::string text;
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > longest_script) throw too_long();
  }
  if (in.bad()) throw UsageError{"cannot read the script " + file + ": " + std::strerror(errno)};
  return std::istringstream(std::move(text));
}

std::unique_ptr<pc::Host> make_scripted_run(const HostArguments& arguments) {
  const std::optional<pc::PointingDevice> mouse = mouse_option(arguments);
  const std::string& file = arguments.flag_value;
  std::istringstream in = read_script(file);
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
