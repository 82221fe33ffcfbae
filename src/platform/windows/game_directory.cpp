#include "platform/game_directory.h"
#include "platform/player_settings.h"

#include <windows.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/windows/windows_storage.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The folder the program stands in, wherever the player put it; none when Windows cannot say.
std::optional<fs::path> program_folder() {
  std::wstring program(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (length == 0) return std::nullopt;
    if (length < program.size()) {
      program.resize(length);
      return fs::path(program).parent_path();
    }
    program.resize(program.size() * 2);
  }
}

}  // namespace

std::optional<fs::path> player_directory() {
  // A portable copy (portable.txt beside the program, as the zip ships it) keeps its saves
  // with it, on the stick it travels on.
  std::error_code error;
  if (const auto folder = program_folder(); folder && fs::is_regular_file(*folder / L"portable.txt", error))
    return *folder;
  const wchar_t* roaming = ::_wgetenv(L"APPDATA");
  if (!roaming || !*roaming || !fs::path(roaming).is_absolute()) return std::nullopt;
  return fs::path(roaming) / L"vrbol";
}

fs::path shipped_pictures_directory() { return program_folder().value_or(fs::path()) / L"pictures"; }

const char* no_player_directory_reason() { return "APPDATA is not set"; }

std::unique_ptr<pc::Storage> directory_storage(std::vector<fs::path> directories) {
  return std::make_unique<WindowsStorage>(std::move(directories));
}

std::optional<fs::path> settings_file() {
  const wchar_t* roaming = ::_wgetenv(L"APPDATA");
  if (!roaming || !*roaming || !fs::path(roaming).is_absolute()) return std::nullopt;
  return fs::path(roaming) / L"vrbol" / L"vrbol.ini";
}

std::string system_language() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (::LCIDToLocaleName(MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
    return {};
  std::string ascii;
  for (const wchar_t* c = name; *c; ++c) ascii.push_back(static_cast<char>(*c < 0x80 ? *c : '?'));
  return ascii;
}

}  // namespace platform
