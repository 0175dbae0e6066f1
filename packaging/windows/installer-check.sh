#!/usr/bin/env bash
# The Windows installer as a user meets it, under Wine in a fresh prefix:
# installs it silently, checks the program's folder, its licences and its
# Start-menu entry,
# starts the program from that entry and shoots its window, shoots every
# screen with the shots tool placed beside the installed program (at 100 %,
# 125 % and 150 %, the laptops' scales), uninstalls silently, and checks that nothing of the program
# is left: no file, no Start-menu entry, no registry key. Last, started as a
# user starts it, it shows its licence page, which is shot.
#   packaging/windows/installer-check.sh INSTALLER SHOTS_TOOL OUTPUT_DIR
# Needs a display (DISPLAY), Wine's 64-bit part (the installer is a 64-bit
# program), ImageMagick's import and xdotool.
set -uo pipefail

installer=$(realpath "$1")
shots_tool=$(realpath "$2")
out=$(realpath -m "$3")
# shellcheck source=wine.sh
. "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
failures=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "installer: ok: $what"
    else
        echo "installer: FAILED: $what" >&2
        failures=$((failures + 1))
    fi
}
not() { ! "$@"; }
# Each of the kit's patches is shipped, and named by README.txt; without
# patches README.txt says that Qt's sources are unchanged.
patches="$(dirname "${BASH_SOURCE[0]}")/qt-patches"
patches_shipped() {
    local patch found=0
    for patch in "$patches"/*.patch; do
        [ -e "$patch" ] || continue
        found=1
        cmp -s "$patch" "$1/qt-patches/$(basename "$patch")" && grep -q "qt-patches/$(basename "$patch")" "$1/README.txt" ||
            return 1
    done
    [ "$found" = 1 ] || grep -q "does not change Qt's sources" "$1/README.txt"
}
all_present() {
    local file
    for file in "$@"; do [ -f "$file" ] || return 1; done
}
# A Russian Windows, as the program's users have (Wine takes it from the
# locale). Under Wine's English one the Start-menu entry does not start the
# program: Wine keeps the entry's path in the Western code page, where
# "Эхометрон" becomes "?????????", and resolves it by that path.
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
rm -rf "$out"
mkdir -p "$out/100" "$out/125" "$out/150"
new_prefix "${out}.wine"

# Wine keeps the registry in text files, written when its server ends; a name
# outside ASCII is written with its UTF-16 units as \x escapes.
registry_names() {
    "$wineserver" --kill 2>/dev/null
    "$wineserver" --wait
    cat "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" |
        grep -ci -e 'ekhometron' -e '\\x42d\\x445\\x43e\\x43c\\x435\\x442\\x440\\x43e\\x43d' || true
}
# The program's entry in the list of installed programs, in the registry's
# 64-bit view, where a 64-bit installer writes it.
uninstall_entry() {
    "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Эхометрон' /reg:64 >/dev/null 2>&1
}
program_files="$WINEPREFIX/drive_c/Program Files"
folder="$program_files/Эхометрон"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Эхометрон"
before=$(registry_names)

echo "installer: installing $(basename "$installer") ($(du -k "$installer" | cut -f1) KiB) with /S"
time_start=$(date +%s)
"$wine" "$installer" /S
status=$?
"$wineserver" --wait
echo "installer: installed in $(($(date +%s) - time_start)) s, exit code $status"
check "the installer exits with 0" [ "$status" -eq 0 ]
check "the program is in C:\\Program Files\\Эхометрон" [ -f "$folder/ekhometron.exe" ]
check "the uninstaller is beside it" [ -f "$folder/Uninstall.exe" ]
check "qt.conf, the Windows platform plugin and the Material module are beside it" \
    all_present "$folder/qt.conf" "$folder/plugins/platforms/qwindows.dll" "$folder/qml/QtQuick/Controls/Material/qmldir"
# The program's terms, and Qt's licences with the notices of what is built
# into its DLLs (cmake/WindowsDeploy.cmake).
check "the program's terms, Qt's LGPL and GPL and the file that names Qt's sources are beside it" \
    all_present "$folder/LICENSE.txt" "$folder/licenses/LGPL-3.0-only.txt" "$folder/licenses/GPL-3.0-only.txt" \
    "$folder/licenses/README.txt"
check "the third-party notices of Qt's DLLs are beside it (zlib, PCRE2, HarfBuzz, FreeType, libpng, libjpeg among them)" \
    all_present "$folder"/licenses/third-party/{zlib,pcre2,harfbuzz-ng,freetype,libpng,libjpeg}.txt
check "the kit's patches of Qt are beside it, or the sources are said to be unchanged" \
    patches_shipped "$folder/licenses"
echo "installer: licences: $(find "$folder/licenses" -type f | wc -l) files, $(ls "$folder/licenses/third-party" | wc -l) third-party notices"
check "the Start menu has the program's entry" [ -f "$start_menu/Эхометрон.lnk" ]
check "the list of installed programs has the program" uninstall_entry
check "the registry names the program" [ "$(registry_names)" -gt "$before" ]
echo "installer: installed folder: $(du -sh "$folder" | cut -f1), $(find "$folder" -type f | wc -l) files"

# Started the way a user starts it: from its Start-menu entry.
"$wine" start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Эхометрон\\Эхометрон.lnk" >/dev/null 2>&1
# Wine names the X window after the Windows one: the program's title.
window=""
for _ in $(seq 1 180); do
    window=$(xwininfo -root -tree 2>/dev/null | grep '"Эхометрон"' | head -n 1 | awk '{print $1}')
    [ -n "$window" ] && break
    sleep 0.5
done
check "the program started from the Start menu shows its window" [ -n "$window" ]
if [ -n "$window" ]; then
    sleep 3
    import -window "$window" "$out/started-from-start-menu.png" 2>/dev/null ||
        import -window root "$out/started-from-start-menu.png"
    echo "installer: the window, as started: $out/started-from-start-menu.png"
else
    import -window root "$out/start-menu-failed.png"
fi
"$wineserver" --kill
"$wineserver" --wait

# Every screen from the installed program's own DLLs, plugins and modules.
cp "$shots_tool" "$folder/ekhometron_shots.exe"
for scale in 100 125 150; do
    # Written with a decimal point: under this script's Russian locale awk
    # writes "1,5", which Qt does not read as a scale.
    QT_SCALE_FACTOR=$(LC_ALL=C awk -v s="$scale" 'BEGIN { print s / 100 }') with_qt_environment \
        "$wine" "C:\\Program Files\\Эхометрон\\ekhometron_shots.exe" "$(windows_path "$out/$scale")"
    status=$?
    check "the shots tool shoots every screen from the installed folder at $scale %" [ "$status" -eq 0 ]
done
"$wineserver" --wait
shot_width() { identify -format '%w' "$1" 2>/dev/null || echo 0; }
check "the menu at 150 % is half as wide again as at 100 %" \
    [ "$(shot_width "$out/150/menu.png")" -eq $(($(shot_width "$out/100/menu.png") * 3 / 2)) ]
check "the menu at 125 % is a quarter wider than at 100 %" \
    [ "$(shot_width "$out/125/menu.png")" -eq $(($(shot_width "$out/100/menu.png") * 5 / 4)) ]
rm -f "$folder/ekhometron_shots.exe"
echo "installer: shots: $(ls "$out/100" | wc -l) at 100 %, $(ls "$out/125" | wc -l) at 125 %, $(ls "$out/150" | wc -l) at 150 % in $out"

echo "installer: uninstalling with /S"
"$wine" "C:\\Program Files\\Эхометрон\\Uninstall.exe" /S
status=$?
"$wineserver" --wait
check "the uninstaller exits with 0" [ "$status" -eq 0 ]
check "the program's folder is gone" [ ! -e "$folder" ]
check "the Start-menu entry is gone" [ ! -e "$start_menu" ]
left=$(find "$WINEPREFIX/drive_c" \( -iname '*ekhometron*' -o -iname '*Эхометрон*' \) 2>/dev/null)
check "no file of the program is left${left:+: $left}" [ -z "$left" ]
check "the list of installed programs no longer has it" not uninstall_entry
check "no registry key of the program is left" [ "$(registry_names)" -eq "$before" ]
"$wineserver" --kill 2>/dev/null

# The licence page, the installer's second: started as a user starts it, the
# welcome page passed with Return, shot, and the installer ended there.
"$wine" "$installer" >/dev/null 2>&1 &
installer_window=""
for _ in $(seq 1 120); do
    installer_window=$(xdotool search --name "Эхометрон" 2>/dev/null | head -n 1)
    [ -n "$installer_window" ] && break
    sleep 0.5
done
check "the installer shows its window" [ -n "$installer_window" ]
if [ -n "$installer_window" ]; then
    sleep 2
    xdotool windowfocus --sync "$installer_window" key Return 2>/dev/null || xdotool key Return
    sleep 2
    import -window "$installer_window" "$out/licence-page.png" 2>/dev/null || import -window root "$out/licence-page.png"
    echo "installer: the licence page: $out/licence-page.png"
fi
"$wineserver" --kill 2>/dev/null
"$wineserver" --wait

echo "installer: $failures failed"
[ "$failures" -eq 0 ]
