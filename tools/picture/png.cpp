// png: a picture file, a picture source or a replay's screen dump, as the VGA shows it.
#include <charconv>

#include "picture/cli.h"
#include "picture/frames.h"
#include "picture/source.h"
#include "vga/vga.h"

namespace picture::cli {

namespace {

constexpr int largest_scale = 8;

int scale_of(const std::string& option) {
  if (option.empty()) return 1;
  int scale = 0;
  const auto [end, error] = std::from_chars(option.data(), option.data() + option.size(), scale);
  // from_chars stops quietly at the first character it cannot use, so "2x" yields 2 without an
  // error; comparing end with the end of the text rejects it. Overflow is reported through error.
  if (error != std::errc() || end != option.data() + option.size() || scale < 1 || scale > largest_scale)
    throw UsageError("--scale must be a whole number from 1 to 8");
  return scale;
}

pc::Frame read_frame(const std::filesystem::path& path) {
  const auto bytes = read_file(path);
  if (extension_of(path) == ".obr") return frame_of_file(bytes);
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Looks in the first line only, and for the signature anywhere in it, so a byte order mark or
  // blanks around it do not turn a source into a dump. parse_source then checks that line
  // strictly.
  const bool is_source = text.substr(0, text.find('\n')).find(source_signature) != std::string_view::npos;
  try {
    return is_source ? frame_of(parse_source(text)) : parse_dump(text);
  } catch (const SourceError& e) {
    throw InputError(path.string() + ":" + std::to_string(e.line()) + ": " + e.what() +
                     (is_source ? "" : " (read as a screen dump)"));
  }
}

}  // namespace

int png(const Arguments& args) {
  if (args.positional.empty() || args.positional.size() > 2)
    throw UsageError("png needs a picture file, a picture source or a screen dump");
  const int scale = scale_of(args.option("--scale"));
  const std::filesystem::path in = args.positional[0];
  // replace_extension changes its object, so it works on a temporary copy and leaves in as the
  // path to read.
  const std::filesystem::path out =
      args.positional.size() == 2 ? std::filesystem::path(args.positional[1]) : std::filesystem::path(in).replace_extension(".png");
  const pc::Frame frame = read_frame(in);
  // Rethrown as InputError so that main reports it with status 1.
  try {
    vga::write_png(out, frame, scale, frame.pointer_visible);
  } catch (const std::runtime_error& e) {
    throw InputError("cannot write " + out.string() + ": " + e.what());
  }
  return 0;
}

}  // namespace picture::cli
