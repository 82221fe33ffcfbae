#include "platform/process.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "platform/windows/utf16.h"

namespace platform {

std::vector<std::string> program_arguments(int, char**) {
  int count = 0;
  LPWSTR* given = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (!given) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(narrow(given[i]));
  ::LocalFree(given);
  return arguments;
}

namespace {

// A handle that a parent gave: a file, a pipe or a console.
bool is_given(DWORD which) {
  const HANDLE handle = ::GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

UINT parents_code_page = 0;

// The console is the player's: it gets its own code page back.
void restore_code_page() { ::SetConsoleOutputCP(parents_code_page); }

}  // namespace

void connect_to_console() {
  const bool output = is_given(STD_OUTPUT_HANDLE), errors = is_given(STD_ERROR_HANDLE);
  if (output && errors) return;
  if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;  // a double-click: no console to write to
  if (!output) std::freopen("CONOUT$", "w", stdout);
  if (!errors) std::freopen("CONOUT$", "w", stderr);
  parents_code_page = ::GetConsoleOutputCP();
  if (parents_code_page != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) std::atexit(restore_code_page);
}

// The Windows build is one program with every host linked in: nothing is started beside it.
std::string run_beside(std::string_view name, char**) {
  return std::string(name) + ": every host plays in this program on Windows";
}

}  // namespace platform
