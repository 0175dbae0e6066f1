# Wine as the Windows scripts use it; sourced by build-and-test.sh and
# installer-check.sh. Asks for neither Mono nor Gecko, and keeps quiet.
wine=/usr/bin/wine            # picks the 32- or 64-bit loader (the installer is 32-bit)
wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all

# A Windows path for a Linux folder: the folder on drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# A fresh Wine prefix in FOLDER, made and ready.
new_prefix() {
    export WINEPREFIX="$1"
    rm -rf "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1
    "$wineserver" --wait
}
