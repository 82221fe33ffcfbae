/*
 * Turns the text of a settings file into a Settings value and lays it under the command line.
 * Parsing goes line by line; an entry that cannot be used leaves a report in problems and the next
 * line is read as usual. Applying appends only options the command line lacks, then binds keys in
 * two tables shared by the program, the host's and the pointer's. The options must already name
 * the chosen host by then, since its option list decides what is added.
 */
#include "app/settings.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <variant>

#include "hosts/registry/host_keys.h"

#include "platform/utf8_path.h"
#include "text/catalogue.h"

namespace app {

namespace {

// Takes off a trailing carriage return too, so a file with CRLF line ends reads the same. The
// result is a view into the caller's text.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The match is exact, so "EN" is not "en". Czech is tested by itself, as language_list names it
// apart from the catalogues.
bool known_language(std::string_view code) {
  if (code == text::czech_code) return true;
  for (const text::Catalogue& c : text::catalogues())
    if (c.code == code) return true;
  return false;
}

// Case counts: "Yes" gives nullopt, which parse_settings reports.
std::optional<bool> yes_or_no(std::string_view value) {
  if (value == "yes" || value == "true" || value == "on" || value == "1") return true;
  if (value == "no" || value == "false" || value == "off" || value == "0") return false;
  return std::nullopt;
}

bool host_takes(const Options& options, std::string_view name) {
  for (const hosts::HostOption& o : options.host->options)
    if (o.name == name) return true;
  return false;
}

bool given(const Options& options, std::string_view name) {
  for (const auto& [option, value] : options.arguments.options)
    if (option == name) return true;
  return false;
}

bool has_action(const pc::KeyTable& table, std::string_view name) {
  for (const pc::KeyAction& a : table.actions())
    if (a.name == name) return true;
  return false;
}

// "click = F5, SPACE" in [keys]: the binding, or why it cannot be one.
std::variant<Settings::Binding, std::string> binding(std::string_view action, std::string_view value) {
  // Remembered because why_not_a_host_key below can refuse a key only for an action in the host's
  // table; a pointer action skips that refusal.
  const bool host = has_action(hosts::host_keys(), action);
  if (!host && !has_action(pc::pointer_keys(), action)) return "unknown action '" + std::string(action) + "'";
  Settings::Binding b{std::string(action), {}};
  // One word per comma: "F5, SPACE" gives "F5" and leaves " SPACE", which the second pass trims
  // and uses up. A single comma at the end adds no word.
  while (!value.empty()) {
    const std::size_t comma = value.find(',');
    const std::string_view word = trimmed(value.substr(0, comma));
    value.remove_prefix(comma == std::string_view::npos ? value.size() : comma + 1);
    const std::optional<pc::KeyChord> key = pc::chord_named(word);
    const bool pad = word.starts_with(pc::pad_prefix);
    // The first bad word refuses the whole binding, along with the good keys before it.
    if (!key) return (pad ? "unknown pad button '" : "unknown key '") + std::string(word) + "' for " + std::string(action);
    if (const std::string_view why = hosts::why_not_a_host_key(*key); host && !why.empty())
      return std::string(word) + " cannot be " + std::string(action) + ": " + std::string(why);
    b.keys.push_back(*key);
  }
  // Each pass above adds a key or returns, so this catches just the empty value, as in "click =".
  if (b.keys.empty()) return "no key for " + std::string(action);
  return b;
}

}  // namespace

std::string language_list() {
  std::string list(text::czech_code);
  for (const text::Catalogue& c : text::catalogues()) list += " or " + std::string(c.code);
  return list;
}

Settings parse_settings(std::string_view text, const std::string& name, std::vector<std::string>& problems) {
  Settings s;
  enum class Section { none, keys, unknown } section = Section::none;
  int number = 0;
  // Captures number by reference, so a report names the line being read at that moment.
  const auto problem = [&](const std::string& why) {
    problems.push_back(name + ":" + std::to_string(number) + ": " + why);
  };
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    // A # or ; opens a comment only at the start of a line. In "scale = 2 # big" it belongs to the
    // value, which is then reported.
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (line.front() == '[') {
      // An unknown section: one report for the section, none for its entries.
      section = Section::unknown;
      if (line == "[keys]")
        section = Section::keys;
      else if (line.back() != ']')
        problem("a section's name stands between [ and ]");
      else
        problem("unknown section " + std::string(line));
      continue;
    }
    // Covers entries after a header without its closing bracket too; the next line that starts
    // with [ is looked at afresh.
    if (section == Section::unknown) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      problem(section == Section::keys ? "'action = key' expected" : "'key = value' expected");
      continue;
    }
    const std::string_view key = trimmed(line.substr(0, equals)), value = trimmed(line.substr(equals + 1));
    // No header leads back to the settings outside a section, so "language = en" below [keys] is
    // taken for an action name.
    if (section == Section::keys) {
      auto b = binding(key, value);
      if (auto* why = std::get_if<std::string>(&b))
        problem(*why);
      else
        s.keys.push_back(std::move(std::get<Settings::Binding>(b)));
    } else if (key == "language") {
      if (known_language(value))
        s.language = std::string(value);
      else
        problem("language is " + language_list() + ", not '" + std::string(value) + "'");
    } else if (key == "scale") {
      int scale = 0;
      const auto [at, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
      // from_chars stops at the first character that is no digit: "2x" yields 2 with the end not
      // reached, and is refused. An empty value or one too large for an int sets error.
      if (error == std::errc() && at == value.data() + value.size() && scale >= 1 && scale <= 8)
        s.scale = scale;
      else
        problem("scale is a whole number from 1 to 8, not '" + std::string(value) + "'");
    } else if (key == "fullscreen" || key == "speak") {
      const std::optional<bool> on = yes_or_no(value);
      if (!on)
        problem(std::string(key) + " is yes or no, not '" + std::string(value) + "'");
      else
        (key == "speak" ? s.speak : s.fullscreen) = on;
    } else {
      problem("unknown setting '" + std::string(key) + "'");
    }
  }
  return s;
}

Settings read_settings_file(const std::filesystem::path& file, std::vector<std::string>& problems) {
  std::error_code error;
  // With an error_code the query does not throw; if it fails, the answer is false and the file
  // counts as absent.
  if (!std::filesystem::exists(file, error)) return {};
  const std::string name = platform::utf8_of(file);
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (!in.is_open() || !(text << in.rdbuf() || in.eof())) {
    problems.push_back(name + ": cannot be read");
    return {};
  }
  return parse_settings(text.str(), name, problems);
}

std::string language_of_system(std::string_view system) {
  // "en_GB.UTF-8" gives "en". A shorter name such as "C" is taken whole, matches no language and
  // falls back to Czech.
  const std::string_view code = system.substr(0, 2);
  return known_language(code) ? std::string(code) : std::string(text::czech_code);
}

std::string chosen_language(const std::optional<std::string>& flag, const Settings& settings, std::string_view system) {
  if (flag) return *flag;
  if (settings.language) return *settings.language;
  return language_of_system(system);
}

void apply_settings(Options& options, const Settings& settings) {
  if (settings.scale && host_takes(options, "--scale") && !given(options, "--scale"))
    options.arguments.options.push_back({"--scale", std::to_string(*settings.scale)});
  // "fullscreen = no" adds nothing, just as leaving the line out does.
  if (settings.fullscreen.value_or(false) && host_takes(options, "--fullscreen") && !given(options, "--fullscreen"))
    options.arguments.options.push_back({"--fullscreen", ""});
  if (settings.speak.value_or(false) && !options.host->scripted && !options.common_option("--speak"))
    options.common.push_back({"--speak", ""});
  bind_keys(settings);
}

// A key or button bound to an action of one table leaves the other's too: it does one thing.
void bind_keys(const Settings& settings) {
  // The pointer's table is tried only when the host's bind returns false. Entries go in file
  // order, so when two of them give one key to actions of different tables, the later keeps it.
  for (const Settings::Binding& b : settings.keys)
    if (hosts::host_keys().bind(b.action, b.keys))
      pc::pointer_keys().take_away(b.keys);
    else if (pc::pointer_keys().bind(b.action, b.keys))
      hosts::host_keys().take_away(b.keys);
}

}  // namespace app
