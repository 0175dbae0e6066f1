#!/usr/bin/env bash
# The Windows build, made and checked on Debian (run through `./dev windows`,
# which installs tools/windows-packages.txt first):
#   1. the Windows Qt kit (packaging/windows/qt-kit.sh), built once;
#   2. the program, its tests and the shots tool cross-built with it;
#   3. every test under Wine, in a Wine prefix made for the run, in a
#      virtual X server;
#   4. the installed folder, the NSIS installer and the portable ZIP;
#   5. the installer run silently in a fresh prefix, the installed program
#      started and shot on every screen, then uninstalled, and checked that
#      nothing of it is left.
# The ZIP is checked for the program's terms and Qt's licences too.
# Closes with the same line as ./dev test: "Total: N passed, N failed".
#   packaging/windows/build-and-test.sh [ctest arguments]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build-windows"
started=$(date +%s)
say() { echo "windows: $*"; }

kit=$("$root/packaging/windows/qt-kit.sh" | tail -n 1)
[ -f "$kit/lib/cmake/Qt6/qt.toolchain.cmake" ] || { echo "windows: no Qt kit in $kit" >&2; exit 1; }
toolchain="$root/packaging/windows/mingw-w64-x86_64.cmake"
# shellcheck source=wine.sh
. "$root/packaging/windows/wine.sh"
mkdir -p "$build"

# GoogleTest for Windows, from Debian's googletest sources.
gtest="$build/gtest"
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    say "GoogleTest for Windows"
    cmake -S /usr/src/googletest -B "$build/gtest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF >/dev/null
    cmake --build "$build/gtest-build" >/dev/null
    cmake --install "$build/gtest-build" >/dev/null
fi

say "the program, its tests and the shots tool"
project="$build/project"
# ctest runs the tests through wine-run.sh, which hands them their QT_*
# settings past Wine.
cmake -S "$root" -B "$project" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$kit/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DEKHOMETRON_WINDOWS_ROOTS="$gtest" -DGTest_ROOT="$gtest" \
    -DEKHOMETRON_WINE="$root/packaging/windows/wine-run.sh" \
    -DCMAKE_BUILD_TYPE=Release \
    -DEKHOMETRON_BUILD_BENCH=OFF -DEKHOMETRON_WERROR=ON >/dev/null
cmake --build "$project" --parallel "$(nproc)"

runtime_dirs=()
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    runtime_dirs+=("$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")")
done

# Xvfb for everything that shows a window (Wine's own windows included),
# tall enough for the tallest screen at 150 % (Windows keeps a window within
# its screen, so a shorter one would cut the shots).
if [ -z "${DISPLAY:-}" ] || [ "${EKHOMETRON_OWN_X:-0}" = 1 ]; then
    display_number=$((100 + RANDOM % 800))
    Xvfb ":$display_number" -screen 0 1600x3000x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null || true; "$wineserver" -k 2>/dev/null || true' EXIT
    export DISPLAY=":$display_number"
    sleep 1
fi

say "tests under Wine"
new_prefix "$build/wine-tests"
# The tests find Qt and the compiler's runtime where they were built, and
# the kit's QML modules; Qt finds the kit's plugins by itself, beside the
# folder of its DLLs.
winepath_value="$(windows_path "$kit/bin")"
for folder in "${runtime_dirs[@]}"; do winepath_value+=";$(windows_path "$folder")"; done
export WINEPATH="$winepath_value"
export QML_IMPORT_PATH="$(windows_path "$kit/qml")"
# The long random screen run is shorter under Wine.
export EKHOMETRON_MONKEY_ACTIONS="${EKHOMETRON_MONKEY_ACTIONS_WINE:-1500}"
# One Wine server for the whole run: every test starts in a fraction of a
# second. The first program in a new prefix waits for Wine to finish setting
# it up (its desktop and font cache): that is done here, outside any test.
# And here, on this display, Wine's desktop starts, which every later window
# is drawn on: started by the first program that uses windows, it would be
# the command-line tests' program, which runs without a display, and every
# screen test after it would have a desktop that shows nothing (its grabs of
# the window came back empty).
"$wineserver" --persistent
"$wine" rundll32.exe user32.dll,MessageBeep >/dev/null 2>&1 || true
summaries="$build/ctest-summaries.txt"
: >"$summaries"
# A check that is not a ctest run counts as one test in the closing line.
summarise() {
    if [ "$2" -eq 0 ]; then echo "$1: 1 passed, 0 failed"; else echo "$1: 0 passed, 1 failed"; fi >>"$summaries"
}
# A Wine start takes a while: each test binary is listed within a minute.
# Not render_parity nor the buttons' faces on the GPU: under Wine the
# hardware scene graph cannot be checked. Its Direct3D 11 (Wine's, over
# OpenGL) draws every screen in one colour and the program never ends;
# through Qt's OpenGL (QSG_RHI_BACKEND=opengl) the screens are drawn, but the
# tool the test starts does not end either. The faces on the software scene
# graph, at every scale, run.
echo "windows: render_parity and button_faces.gpu.* are left out under Wine (its GPU renderer draws nothing and does not end)"
(cd "$project" && ctest --output-on-failure --timeout 1800 -E '^(render_parity|button_faces\.gpu\..*)$' "$@") | tee -a "$summaries" || true
"$wineserver" --kill || true
"$wineserver" --wait || true
unset WINEPATH QML_IMPORT_PATH

say "the installed folder, the installer and the ZIP"
rm -rf "$build/packages"
(cd "$project" && cpack -G "NSIS;ZIP" -B "$build/packages" >/dev/null)
installer=$(ls "$build"/packages/ekhometron-*-win64.exe)
zip=$(ls "$build"/packages/ekhometron-*-win64.zip)
ls -l "$installer" "$zip"

# The portable folder runs where it is unpacked.
say "the ZIP, unpacked and started"
rm -rf "$build/portable"
mkdir -p "$build/portable"
(cd "$build/portable" && cmake -E tar xf "$zip")
portable_exe=$(find "$build/portable" -name ekhometron.exe | head -n 1)
new_prefix "$build/wine-portable"
portable_version=$("$wine" "$portable_exe" --version 2>&1 | tr -d '\r' || true)
"$wineserver" --wait
echo "$portable_version"
# It carries the same terms and licences as the installed folder.
portable_dir=$(dirname "$portable_exe")
ls "$portable_dir/LICENSE.txt" "$portable_dir/licenses/README.txt" "$portable_dir/licenses/LGPL-3.0-only.txt" || true
echo "windows: the ZIP's licences: $(find "$portable_dir/licenses" -type f 2>/dev/null | wc -l) files"
portable_status=1
[[ "$portable_version" == "Эхометрон "* ]] && [ -f "$portable_dir/LICENSE.txt" ] &&
    [ -f "$portable_dir/licenses/README.txt" ] && [ -f "$portable_dir/licenses/LGPL-3.0-only.txt" ] && portable_status=0
summarise Portable "$portable_status"

say "installing, starting and uninstalling under Wine"
set +e
"$root/packaging/windows/installer-check.sh" "$installer" "$(find "$project" -name ekhometron_shots.exe | head -n 1)" \
    "$build/installed-shots" 2>&1 | tee "$build/installer-check.log"
installer_status=${PIPESTATUS[0]}
set -e
summarise Installer "$installer_status"

say "took $(( ($(date +%s) - started) / 60 )) min $(( ($(date +%s) - started) % 60 )) s"
result=$(awk '/tests failed out of/ { failed += $4; total += $9 }
     /^(Installer|Portable):/ { total += 1; failed += $4 }
     END { printf "Total: %d passed, %d failed\n", total - failed, failed }' "$summaries")
echo "$result"
[[ "$result" == *", 0 failed" ]]
