# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 GCC (posix
# threads: the win32 flavour has no std::thread or std::mutex). Builds the
# Windows Qt kit (packaging/windows/qt-kit.sh), and through the kit's own
# qt.toolchain.cmake, which loads this file, the program and its tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries, headers and packages for Windows only: MinGW's own, and the
# folders named in EKHOMETRON_WINDOWS_ROOTS (GoogleTest built for Windows).
# Programs are the host's (Qt's moc, qsb and the like come from Debian's Qt).
set(EKHOMETRON_WINDOWS_ROOTS "" CACHE STRING "Further folders of Windows libraries and packages")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES EKHOMETRON_WINDOWS_ROOTS)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${EKHOMETRON_WINDOWS_ROOTS})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(EKHOMETRON_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(EKHOMETRON_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${EKHOMETRON_WINE}")
endif()
