# Wine as the Windows scripts use it; sourced by build-and-test.sh and
# installer-check.sh. Asks for neither Mono nor Gecko, and keeps quiet. Its
# menu builder stays off: it would copy every Start-menu entry into this
# machine's own menus, and note each copy in the prefix's registry, whence
# it removes it in its own time after the uninstaller has run.
#
# Every program here is 64-bit, the installer too: Wine's 64-bit loader runs
# them all in 64-bit prefixes, and nothing needs 32-bit code, which some
# machines cannot run at all (their kernels refuse i386 programs).
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINELOADER=$wine WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" WINEDEBUG=-all

# A Windows path for a Linux folder: the folder on drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# Windows' system font, as the prefix's message font (the one Qt takes for
# its default font): FAMILY at 9 points. Debian's Wine never loads the fonts
# of its own data folder, so the family Wine names by default, "MS Shell
# Dlg", has no Tahoma behind it: GDI then draws Latin text without Cyrillic
# in a serif and Qt takes the first family it knows (DejaVu Math TeX Gyre,
# with a math font's tall lines) for its metrics.
system_font() {
    local hex
    hex=$(python3 -c '
import struct, sys
face = sys.argv[1].encode("utf-16-le")
# LOGFONTW: height -12 (9 points at 96 dots per inch), normal weight,
# DEFAULT_CHARSET, then the face name in 32 UTF-16 units.
print((struct.pack("<5l8B", -12, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0)
       + face + bytes(64 - len(face))).hex())' "$1")
    "$wine" reg add 'HKCU\Control Panel\Desktop\WindowMetrics' /v MessageFont /t REG_BINARY /d "$hex" /f \
        >/dev/null 2>&1
}

# Runs COMMAND with this environment's QT_* variables set for the Windows
# programs it starts. Wine drops every QT_* variable of the Linux environment
# on the way in (it keeps them for the host's own Qt), so that QT_QPA_PLATFORM
# or QT_SCALE_FACTOR never reach a Windows Qt. Wine adds the prefix's user
# environment (HKCU\Environment) to every program it starts: the variables
# stand there while COMMAND runs. One at a time in a prefix, as ctest runs
# its tests.
with_qt_environment() {
    local name names status=0
    names=$(compgen -e | grep '^QT_' || true)
    for name in $names; do
        "$wine" reg add 'HKCU\Environment' /v "$name" /t REG_SZ /d "${!name}" /f >/dev/null 2>&1
    done
    "$@" || status=$?
    for name in $names; do
        "$wine" reg delete 'HKCU\Environment' /v "$name" /f >/dev/null 2>&1
    done
    return "$status"
}

# A fresh Wine prefix in FOLDER, made and ready. Its system font is DejaVu
# Sans, the family the Linux build draws with, so that the Windows screens
# compare with the Linux ones.
new_prefix() {
    export WINEPREFIX="$1"
    rm -rf "$WINEPREFIX"
    if ! "$wine" wineboot --init >/dev/null 2>&1; then
        echo "wine: no Wine prefix could be made in $WINEPREFIX: $("$wine" --version 2>&1 | head -n 1)" >&2
        return 1
    fi
    system_font 'DejaVu Sans'
    "$wineserver" --wait
}
