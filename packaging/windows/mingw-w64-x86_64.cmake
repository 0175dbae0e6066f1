# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads),
# running what is built under Wine. Serves the compile check of the Windows
# code paths of the core and its tests; Debian has no Qt for Windows, so the
# application itself is not built this way.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# GoogleTest is built for Windows into a folder of the build (GTest_ROOT).
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# One self-contained .exe: Wine then needs none of MinGW's runtime DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(EKHOMETRON_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(EKHOMETRON_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${EKHOMETRON_WINE}")
endif()
