# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers (scripts/build-windows.sh).
# The -posix variants: the default win32-threads ones have no std::thread or std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and packages come from the MinGW sysroot and from the folder the Windows builds of SFML,
# FreeType and GoogleTest were installed in; programs run during the build are the host's.
# The folder is passed through the environment so that CMake's try-compile projects see it too.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(DEFINED ENV{MAPOWNIK_WINDOWS_DEPS})
  list(PREPEND CMAKE_FIND_ROOT_PATH "$ENV{MAPOWNIK_WINDOWS_DEPS}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests built for Windows run under Wine.
find_program(MAPOWNIK_WINE NAMES wine)
if(MAPOWNIK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MAPOWNIK_WINE})
endif()
