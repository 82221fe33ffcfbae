// --record FILE: the host that plays, with a recorder between it and the machine.
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pc/session_recorder.h"
#include "pc/storage.h"

namespace app {

class Recording {
 public:
  // Opens FILE, before the host takes the screen: a UsageError when it cannot be written.
  explicit Recording(const std::string& file);
  // Records `host` from now on, after a head that names the directories played in (the game
  // directory first) and the saves in the game directory at the start; returns the host the
  // machine is to run on.
  pc::Host& record(std::unique_ptr<pc::Host> host, const pc::Storage& storage,
                   const std::vector<std::string>& directories);

 private:
  std::ofstream out_;
  std::unique_ptr<pc::Host> inner_;
  std::optional<pc::SessionRecorder> recorder_;
};

// The comment lines that say what a replay needs beside the script: where the game played
// (the game directory, then the directories of pictures under it), each save in the game
// directory with its size and a checksum (FNV-1a, 64 bits).
std::vector<std::string> recording_notes(const pc::Storage& storage, const std::vector<std::string>& directories);

}  // namespace app
