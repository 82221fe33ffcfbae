// Screenshots on Windows: the user's Pictures folder, wherever the user moved it.
#include <windows.h>
#include <shlobj.h>

#include <system_error>

#include "hosts/screenshot/screenshot.h"
#include "hosts/screenshot/system.h"

namespace hosts::screenshot {

namespace fs = std::filesystem;

fs::path pictures_directory(const fs::path& fallback) {
  PWSTR folder = nullptr;
  fs::path pictures;
  // The assignment copies the string, so the buffer can be freed right after; on failure pictures
  // stays empty and the fallback is returned.
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_DEFAULT, nullptr, &folder))) pictures = folder;
  ::CoTaskMemFree(folder);
  std::error_code error;
  return !pictures.empty() && fs::is_directory(pictures, error) ? pictures : fallback;
}

bool claim_new_file(const fs::path& path) {
  // CREATE_NEW fails if the name is taken, which makes the check and the creation a single step.
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
}

}  // namespace hosts::screenshot
