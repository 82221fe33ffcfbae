/*
 * Turns the argument strings into Options and builds the usage text from the same host and option
 * tables. Parsing scans for help first, then reads the arguments left to right, and only
 * afterwards settles the host and checks the options against it, since a host's flag may follow
 * its options. Bad input leaves as a UsageError. The lookups return pointers into the host list,
 * so that list must outlive the Options.
 */
#include "app/command_line.h"

#include "app/speech.h"

namespace app {

const std::vector<CommonOption> common_options = {
    {"--record", "FILE", "write the session as a replay script to FILE; Ctrl+F10 marks it", false},
    {"--transcript", "FILE", "write every text the game shows to FILE, as UTF-8 lines", true},
    {"--speak", "", "speak every text the game shows (speech-dispatcher)", true, true},
    {"--lang", "cs|en", "play in Czech or English (the default: the settings file, else the locale)", true},
    {"--high-contrast", "", "start in the high-contrast colours (F9 turns them on and off)", false},
};

bool offered(const CommonOption& option) { return !option.needs_speech || speech_service_built(); }

// With a repeated option the first one given wins: --lang cs --lang en yields cs. A flag without a
// value yields an empty string, so callers test for presence, not for text.
std::optional<std::string> Options::common_option(std::string_view name) const {
  for (const auto& [given, value] : common)
    if (given == name) return value;
  return std::nullopt;
}

namespace {

const CommonOption* common_named(std::string_view name) {
  for (const CommonOption& o : common_options)
    if (o.name == name) return &o;
  return nullptr;
}

std::string host_form(const hosts::HostEntry& host, bool flag_optional) {
  std::string form;
  if (!host.flag.empty()) {
    form += flag_optional ? "[" + std::string(host.flag) + "]" : std::string(host.flag);
    if (!host.flag_value.empty()) form += " " + std::string(host.flag_value);
    form += " ";
  }
  form += "[--dir DIR]";
  const auto add = [&form](std::string_view name, std::string_view value_name) {
    form += " [" + std::string(name);
    if (!value_name.empty()) form += " " + std::string(value_name);
    form += "]";
  };
  for (const hosts::HostOption& o : host.options) add(o.name, o.value_name);
  for (const CommonOption& o : common_options)
    if ((o.scripted_too || !host.scripted) && offered(o)) add(o.name, o.value_name);
  return form;
}

// An empty flag finds the host registered without one, so the parser must not look up an empty
// argument here.
const hosts::HostEntry* host_with_flag(const std::vector<hosts::HostEntry>& hosts, std::string_view flag) {
  for (const hosts::HostEntry& h : hosts)
    if (h.flag == flag) return &h;
  return nullptr;
}

// The host that takes this option, and the option.
std::pair<const hosts::HostEntry*, const hosts::HostOption*> owner_of(const std::vector<hosts::HostEntry>& hosts,
                                                                      std::string_view name) {
  for (const hosts::HostEntry& h : hosts)
    for (const hosts::HostOption& o : h.options)
      if (o.name == name) return {&h, &o};
  return {nullptr, nullptr};
}

}  // namespace

// A host with an empty flag comes first; failing that, the first in list order that plays when
// alone.
const hosts::HostEntry* host_without_flag(const std::vector<hosts::HostEntry>& hosts) {
  if (const hosts::HostEntry* plain = host_with_flag(hosts, "")) return plain;
  for (const hosts::HostEntry& h : hosts)
    if (h.plays_when_alone) return &h;
  return nullptr;
}

std::string usage_text(const std::vector<hosts::HostEntry>& hosts) {
  std::string text = "usage: vrbol ";
  const hosts::HostEntry* plain = host_without_flag(hosts);
  for (const hosts::HostEntry& h : hosts) text += host_form(h, &h == plain) + " | ";
  return text + "--help | --version\n";
}

// For three names, k = 1 adds a comma and k = 2, the last, adds "and"; a single name gets no
// separator.
std::string option_list(const hosts::HostEntry& host) {
  std::string list;
  for (std::size_t k = 0; k < host.options.size(); ++k) {
    if (k > 0) list += k + 1 == host.options.size() ? " and " : ", ";
    list += host.options[k].name;
  }
  return list;
}

Options parse_command_line(const std::vector<std::string>& args, const std::vector<hosts::HostEntry>& hosts) {
  Options o;
  // Help answers whatever else the line holds, so a mistyped command still gets it.
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      o.mode = Options::Mode::help;
      return o;
    }
  // Held back until the loop ends, when the host is known.
  std::vector<std::pair<const hosts::HostEntry*, std::pair<std::string, std::string>>> host_options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances i past the value, so the loop never reads it as an option: --dir --version names a
    // directory called --version.
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
      return args[++i];
    };
    if (a == "--version") {
      o.mode = Options::Mode::version;
    } else if (a == "--dir") {
      o.dir = value();
    } else if (const hosts::HostEntry* h = a.empty() ? nullptr : host_with_flag(hosts, a)) {
      // The same flag may be repeated, and its later value replaces the earlier one; only two
      // different hosts clash.
      if (o.host && o.host != h) throw UsageError{std::string(o.host->flag) + " and " + a + " exclude each other"};
      o.host = h;
      if (!h->flag_value.empty()) o.arguments.flag_value = value();
    } else if (const CommonOption* common = common_named(a)) {
      o.common.push_back({a, common->value_name.empty() ? std::string() : value()});
    } else if (const auto [owner, option] = owner_of(hosts, a); owner) {
      host_options.push_back({owner, {a, option->value_name.empty() ? std::string() : value()}});
    } else {
      throw UsageError{"unknown argument '" + a + "'"};
    }
  }
  // Returns before a host is chosen, so --version works even in a build where none plays alone,
  // though a malformed argument has already thrown.
  if (o.mode == Options::Mode::version) return o;
  if (!o.host) o.host = host_without_flag(hosts);
  // With no host chosen, any held option fails here, because its owner is never null.
  for (const auto& [owner, given] : host_options) {
    if (owner != o.host) throw UsageError{option_list(*owner) + " go with " + std::string(owner->flag)};
    o.arguments.options.push_back(given);
  }
  // The host may still be null at this point; that case is reported below.
  if (o.host && o.host->scripted)
    for (const auto& [given, value] : o.common)
      if (!common_named(given)->scripted_too)
        throw UsageError{given + " goes with the hosts that play, not with " + std::string(o.host->flag)};
  if (!o.host) {
    std::string flags;
    for (const hosts::HostEntry& h : hosts) flags += (flags.empty() ? "" : " or ") + std::string(h.flag);
    throw UsageError{"this vrbol was built with no host that plays without a flag; use " + flags};
  }
  return o;
}

}  // namespace app
