// Windows names things in UTF-16; the program keeps UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::wstring wide(std::string_view utf8);
std::string narrow(const wchar_t* utf16);

}  // namespace platform
