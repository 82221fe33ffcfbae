/*
 * Converts between UTF-8 and UTF-16 by calling the Windows conversion twice, once to measure and
 * once to fill a string of that length.
 */
#include "platform/windows/utf16.h"

#include <windows.h>

namespace platform {

std::wstring wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), length);
  return out;
}

std::string narrow(const wchar_t* utf16) {
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, utf16, -1, nullptr, 0, nullptr, nullptr);
  // The length counts the terminator, so 1 is an empty text and 0 a failed conversion.
  if (length <= 1) return {};
  std::string out(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, utf16, -1, out.data(), length, nullptr, nullptr);
  out.pop_back();  // the terminator
  return out;
}

}  // namespace platform
