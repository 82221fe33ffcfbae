# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads compilers,
# for std::thread). The libraries built for Windows (scripts/windows-libraries) are found
# through CMAKE_FIND_ROOT_PATH, which the caller sets to their prefixes.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config sees only the Windows libraries, never the build machine's own.
set(pkg_config_dirs)
foreach(root ${CMAKE_FIND_ROOT_PATH})
  list(APPEND pkg_config_dirs ${root}/lib/pkgconfig)
endforeach()
string(REPLACE ";" ":" pkg_config_dirs "${pkg_config_dirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_dirs}")
# GCC 12 warns of overlapping copies in its own std::string concatenation when optimising hard
# (a known false alarm); the native build does not optimise so far.
set(CMAKE_CXX_FLAGS_INIT -Wno-restrict)
