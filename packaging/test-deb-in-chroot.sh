#!/usr/bin/env bash
# Installs the .deb on a clean Debian 12 root and starts the installed program
# there, as an operator's fresh machine would:
#   packaging/test-deb-in-chroot.sh DEB [ROOT_DIR] [SHOTS_DIR]
# ROOT_DIR (default /var/tmp/ekhometron-bookworm) is made once with debootstrap
# (minbase) and kept clean; every run works in a fresh copy of it. The program
# is installed with apt and --no-install-recommends, so only its Depends come
# along; then, as separate packages, the tools of the test itself (Xvfb, xwd,
# xdotool). Writes SHOTS_DIR/chroot-menu.png and chroot-keyboard.png (the
# in-window keyboard, asked for with QT_IM_MODULE, on the first calculator's
# angle field). Needs root, debootstrap, network access to the Debian mirror,
# and ImageMagick on the host.
set -euo pipefail

deb=$(realpath "${1:?usage: $0 DEB [ROOT_DIR] [SHOTS_DIR]}")
clean=${2:-/var/tmp/ekhometron-bookworm}
target="$clean-run"
shots=$(realpath -m "${3:-$(dirname "$deb")}")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
mkdir -p "$shots"

in_root() { chroot "$target" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
mount_into() { # type-or-bind source dir
    mkdir -p "$target/$3"
    if [ "$1" = bind ]; then mount --bind "$2" "$target/$3"; else mount -t "$1" "$2" "$target/$3"; fi
    mounted+=("$target/$3")
}

if [ ! -f "$clean/.ekhometron-root-ready" ]; then
    echo "test-deb: debootstrap bookworm into $clean"
    rm -rf "$clean"
    debootstrap --variant=minbase bookworm "$clean" "$mirror"
    cat >"$clean/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
    touch "$clean/.ekhometron-root-ready"
fi
echo "test-deb: a fresh copy of the clean root: $target"
# A run that was killed may have left /dev bound in there: never delete
# through a mount.
{ grep -o " $target/[^ ]*" /proc/mounts || true; } | sort -r | xargs -r -n 1 umount -l
if grep -q " $target/" /proc/mounts; then
    echo "test-deb: still mounted under $target, not deleting it" >&2
    exit 1
fi
rm -rf --one-file-system "$target"
cp -a "$clean" "$target"

mount_into proc proc proc
mount_into bind /dev dev
mount_into bind /dev/pts dev/pts
mount_into tmpfs tmpfs dev/shm
cp /etc/resolv.conf "$target/etc/resolv.conf" 2>/dev/null || true

in_root apt-get update -qq
before=$(in_root dpkg-query -W -f='${Package}\n' | sort)

cp "$deb" "$target/tmp/ekhometron.deb"
echo "test-deb: apt-get install --no-install-recommends $(basename "$deb")"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/ekhometron.deb >/dev/null
after=$(in_root dpkg-query -W -f='${Package}\n' | sort)
echo "test-deb: $(comm -13 <(echo "$before") <(echo "$after") | wc -l) packages came with it"

echo "test-deb: installed files"
in_root dpkg -L ekhometron | grep -E 'bin/|\.desktop$|metainfo|256x256'
in_root sh -c 'command -v ekhometron'
in_root sh -c 'grep -E "^(Name|Exec|Icon)=" /usr/share/applications/ekhometron.desktop'
in_root test -f /usr/share/icons/hicolor/48x48/apps/ekhometron.png

echo "test-deb: the test's own tools"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    xvfb xauth x11-apps xdotool >/dev/null

# Starts the installed program in a fresh X server, waits, optionally clicks
# (menu button 1, then the angle field of its screen), dumps the screen.
cat >"$target/tmp/start-and-shoot.sh" <<'EOF'
#!/bin/sh
set -eu
out=$1 clicks=$2
ekhometron >/tmp/ekhometron.log 2>&1 &
pid=$!
sleep 6
kill -0 "$pid" || { cat /tmp/ekhometron.log; exit 1; }
if [ "$clicks" = yes ]; then
    xdotool mousemove 280 308 click 1
    sleep 2
    xdotool mousemove 280 188 click 1
    sleep 2
fi
xwd -root -silent >"$out"
kill "$pid"
cat /tmp/ekhometron.log
EOF
chmod +x "$target/tmp/start-and-shoot.sh"

echo "test-deb: start /usr/bin/ekhometron under Xvfb"
in_root xvfb-run -a -s "-screen 0 560x860x24" /tmp/start-and-shoot.sh /tmp/menu.xwd no
convert "xwd:$target/tmp/menu.xwd" "$shots/chroot-menu.png"
echo "test-deb: again with QT_IM_MODULE=qtvirtualkeyboard, a field tapped"
in_root env QT_IM_MODULE=qtvirtualkeyboard \
    xvfb-run -a -s "-screen 0 560x860x24" /tmp/start-and-shoot.sh /tmp/keyboard.xwd yes
convert "xwd:$target/tmp/keyboard.xwd" "$shots/chroot-keyboard.png"
echo "test-deb: $shots/chroot-menu.png $shots/chroot-keyboard.png"
