#!/usr/bin/env bash
# The Windows compile check that runs on Debian: the core, its tests and the
# app's plain C++ tests cross-compiled with MinGW-w64 (warnings as errors),
# the tests run under Wine, and the program's resource script compiled by
# windres.
#   packaging/windows/cross-check.sh [BUILD_DIR]
# Needs g++-mingw-w64-x86-64, wine64 and googletest (the source package, for
# /usr/src/googletest). Not part of ./dev test: Wine's first start alone takes
# a while.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath -m "${1:-$root/build-windows-cross}")
toolchain="$root/packaging/windows/mingw-w64-x86_64.cmake"
mkdir -p "$build"

if [ ! -f "$build/gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    echo "cross-check: GoogleTest for Windows from /usr/src/googletest"
    cmake -S /usr/src/googletest -B "$build/gtest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$build/gtest" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON
    cmake --build "$build/gtest-build"
    cmake --install "$build/gtest-build" >/dev/null
fi

echo "cross-check: the core and its tests"
# -O2 as in the Debian build: GCC 12's -O3 warns falsely (-Wrestrict) inside
# std::string.
cmake -S "$root" -B "$build/project" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGTest_ROOT="$build/gtest" \
    -DEKHOMETRON_BUILD_APP=OFF -DEKHOMETRON_BUILD_BENCH=OFF -DEKHOMETRON_WERROR=ON
cmake --build "$build/project" --target core_tests app_tests

echo "cross-check: the resource script"
version=$(sed -n 's/^ *VERSION \([0-9]*\)\.\([0-9]*\)\.\([0-9]*\).*/\1 \2 \3/p' "$root/CMakeLists.txt" | head -n 1)
read -r major minor patch <<<"$version"
sed -e "s|@PROJECT_SOURCE_DIR@|$root|g" -e "s|@PROJECT_VERSION@|$major.$minor.$patch|g" \
    -e "s|@PROJECT_VERSION_MAJOR@|$major|g" -e "s|@PROJECT_VERSION_MINOR@|$minor|g" \
    -e "s|@PROJECT_VERSION_PATCH@|$patch|g" \
    "$root/packaging/windows/ekhometron.rc.in" >"$build/ekhometron.rc"
x86_64-w64-mingw32-windres "$build/ekhometron.rc" -O coff -o "$build/ekhometron.res.o"
x86_64-w64-mingw32-windres "$build/ekhometron.res.o" -O rc | grep -E 'FILEVERSION|ProductName'

# One run of the whole binary: ctest would start Wine once per test.
echo "cross-check: the tests under Wine"
export WINEPREFIX="$build/wine" WINEDEBUG=-all
/usr/lib/wine/wine64 "$build/project/tests/core/core_tests.exe" --gtest_brief=1
/usr/lib/wine/wine64 "$build/project/tests/app/app_tests.exe" --gtest_brief=1
