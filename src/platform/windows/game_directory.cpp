/*
 * Answers where a Windows run keeps the player's files and where its pictures lie, and wraps a
 * list of directories in the Windows storage.
 */
#include "platform/game_directory.h"

#include <windows.h>

#include <cstdlib>
#include <vector>

#include "platform/windows/windows_storage.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<fs::path> player_directory() {
  // An empty or relative value counts as unset, since a relative one would shift with the current
  // directory.
  const wchar_t* roaming = ::_wgetenv(L"APPDATA");
  if (!roaming || !*roaming || !fs::path(roaming).is_absolute()) return std::nullopt;
  return fs::path(roaming) / L"vrbol";
}

fs::path shipped_pictures_directory() {
  // The pictures stand in a folder beside the program, wherever the player unpacked it.
  std::wstring program(MAX_PATH, L'\0');
  for (;;) {
    // A path that does not fit is cut short and its length equals the buffer size, so the buffer
    // doubles, from 260 characters to 520 and on, until the length is smaller.
    const DWORD length = ::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (length == 0) return fs::path(L"pictures");
    if (length < program.size()) {
      program.resize(length);
      break;
    }
    program.resize(program.size() * 2);
  }
  return fs::path(program).parent_path() / L"pictures";
}

const char* no_player_directory_reason() { return "APPDATA is not set"; }

std::unique_ptr<pc::Storage> directory_storage(std::vector<fs::path> directories) {
  return std::make_unique<WindowsStorage>(std::move(directories));
}

}  // namespace platform
