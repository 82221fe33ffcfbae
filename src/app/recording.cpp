/*
 * Puts a session recorder between the machine and the host that plays, and gathers the notes for
 * the head of the recording. The constructor opens the output; record then takes over the host and
 * builds the recorder on the stream and host held here, so the Recording must outlive the
 * reference it returns.
 */
#include "app/recording.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/command_line.h"
#include "hosts/registry/host_keys.h"
#include "platform/utf8_path.h"
#include "state/save_file.h"

namespace app {

namespace {

// Compares in lower case, so VRBOL1.SAV counts. More than nine characters means at least one
// between prefix and extension: vrbol.sav has exactly nine and is refused.
bool is_save_name(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.size() > 9 && name.starts_with("vrbol") && name.ends_with(".sav");
}

// Of the first longest_save bytes at most: no save the game writes is longer.
std::string checksum(const pc::Storage& storage, const std::string& name) {
  // A file that cannot be opened leaves this start value as its checksum.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  if (const std::unique_ptr<pc::FileSource> file = storage.open(0, name)) {
    std::uint8_t buffer[4096];
    // Takes up to 4096 bytes a time. A short read just lowers what is left; a failed or empty one
    // ends the loop with the hash of the bytes so far.
    for (std::size_t left = state::longest_save; left > 0;) {
      const std::optional<std::size_t> n = file->read(std::span(buffer, std::min(left, sizeof buffer)));
      if (!n || *n == 0) break;
      for (std::size_t k = 0; k < *n; ++k) hash = (hash ^ buffer[k]) * 0x100000001b3ULL;
      left -= *n;
    }
  }
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace

std::vector<std::string> recording_notes(const pc::Storage& storage, const std::vector<std::string>& directories) {
  std::vector<std::string> saves;
  auto visit = [&](std::string_view name) {
    if (is_save_name(std::string(name))) saves.emplace_back(name);
    return false;
  };
  storage.list(0, visit);
  // Sorted so that the notes do not depend on the order the storage lists files in.
  std::sort(saves.begin(), saves.end());
  std::vector<std::string> notes;
  if (!directories.empty()) {
    std::string played = "played in " + directories.front();
    for (std::size_t k = 1; k < directories.size(); ++k) played += ", over the pictures in " + directories[k];
    notes.push_back(played);
  }
  if (saves.empty()) notes.push_back("no saves in the game directory at the start");
  for (const std::string& s : saves) {
    const std::uint64_t size = storage.size(0, s).value_or(0);
    notes.push_back("save at the start: " + s + ", " + std::to_string(size) + " bytes, " +
                    (size > state::longest_save ? "longer than any save the game writes"
                                                : "fnv1a64 " + checksum(storage, s)));
  }
  notes.push_back("replay it with the pictures and these saves in DIR: vrbol --replay FILE --dir DIR");
  return notes;
}

Recording::Recording(const std::string& file) : out_(platform::utf8_path(file), std::ios::binary | std::ios::trunc) {
  if (!out_) throw UsageError{"cannot write " + file + ": " + std::strerror(errno)};
}

pc::Host& Recording::record(std::unique_ptr<pc::Host> host, const pc::Storage& storage,
                            const std::vector<std::string>& directories) {
  inner_ = std::move(host);
  // The recorder is built on *inner_, so the host has to be moved in first.
  recorder_.emplace(*inner_, out_, pc::local_time_of_day_us(), recording_notes(storage, directories));
  const auto mark = hosts::host_keys().first_key(static_cast<std::size_t>(hosts::HostAction::mark));
  recorder_->set_mark_key(mark.value_or(pc::KeyChord{}));
  return *recorder_;
}

}  // namespace app
