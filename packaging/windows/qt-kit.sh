#!/usr/bin/env bash
# Builds the Windows Qt the program is cross-built with: Qt 6.4.2 for
# x86_64-w64-mingw32 (MinGW-w64 GCC, posix threads), with Debian's own Qt
# 6.4.2 as the host tools. The same Qt as the Linux build gives Windows the
# same Material, and so the same screens.
#
#   packaging/windows/qt-kit.sh           build what is missing, print the kit's folder last
#   packaging/windows/qt-kit.sh --where   print the kit's folder only
#
# Where things go:
#   EKHOMETRON_WINDOWS_KIT=DIR    the kit (default: ~/.cache/ekhometron/qt-6.4.2-mingw-w64).
#                                 A Qt already there that this script did not build is used as it is.
#   EKHOMETRON_QT_SOURCES=DIR     Qt's sources to build from: DIR/qtbase and DIR/qtdeclarative as
#                                 folders, or Qt's release archives (qtbase-everywhere-src-6.4.2.tar.xz, ...).
#                                 Without it, qtbase comes from Debian's source package (apt-get source)
#                                 and what Debian does not serve from Qt's release archive, checked
#                                 against the checksums Qt publishes beside it.
#   EKHOMETRON_KIT_JOBS=N         parallel compile jobs (default: the number of cores)
#
# Resumable: a module that is installed is skipped, and a build that was
# stopped goes on where it stopped (the build trees are kept beside the kit
# until the kit is complete). It takes hours once.
#
# The kit also keeps the licences of what it builds, for the Windows packages
# (cmake/WindowsDeploy.cmake): $kit/.ekhometron/licenses/MODULE/ holds Qt's
# LGPL and GPL texts from the module's LICENSES/, the notices of the
# third-party parts built into each of its DLLs (qt-licenses.py, from Qt's
# qt_attribution.json files and the build itself), the kit's patches of the
# module, and where its sources came from. A kit made before them gets them
# on the next run, from its sources and a configure-only build tree (minutes).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
qt_version=6.4.2
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ekhometron
kit=$(realpath -m "${EKHOMETRON_WINDOWS_KIT:-$cache/qt-$qt_version-mingw-w64}")
work="$kit.work"
# The kit keeps its own copy of the toolchain file: its qt.toolchain.cmake
# loads it, and must not depend on where this checkout is.
toolchain="$kit/.ekhometron/mingw-w64-x86_64.cmake"
jobs=${EKHOMETRON_KIT_JOBS:-$(nproc)}
host_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake

# Only what the program uses: the Windows platform plugin (with UI Automation
# for screen readers), Gui with the JPEG, PNG and ICO readers, Test for the
# tests; then Qml, Quick, Quick Controls (Basic and Material) and Quick Test.
# Qt Quick's shaders are compiled by the host's qsb (Debian's
# qt6-shadertools-dev), so the target needs no qtshadertools. The program reads
# no SVG, and on Windows it leaves the on-screen keyboard to Windows: no
# qtsvg, no qtvirtualkeyboard.
modules=(qtbase qtdeclarative)

qtbase_options=(
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF
    # Debian's source leaves out the tablet (wintab) and SQLite sources.
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF
    -DFEATURE_widgets=OFF -DFEATURE_printsupport=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_gif=OFF
    -DFEATURE_sessionmanager=OFF
    # Not direct2d=OFF: Qt 6.4 then leaves out its DirectWrite font database
    # but the Windows platform plugin still asks for it, and does not link.
)

qtdeclarative_options=(
    -DFEATURE_qml_debug=OFF -DFEATURE_qml_profiler=OFF -DFEATURE_qml_preview=OFF
    -DFEATURE_qml_network=OFF -DFEATURE_qml_xmllistmodel=OFF
    -DFEATURE_quick_particles=OFF -DFEATURE_quick_designer=OFF -DFEATURE_quick_sprite=OFF -DFEATURE_quick_treeview=OFF
    -DFEATURE_quickcontrols2_fusion=OFF -DFEATURE_quickcontrols2_imagine=OFF
    -DFEATURE_quickcontrols2_universal=OFF -DFEATURE_quickcontrols2_windows=OFF
    -DFEATURE_quickcontrols2_macos=OFF -DFEATURE_quickcontrols2_ios=OFF
)

say() { echo "kit: $*"; }

# A Qt this script did not build is the user's own: used as it is.
foreign_kit() {
    [ -f "$kit/lib/cmake/Qt6/Qt6Config.cmake" ] && [ ! -d "$kit/.ekhometron" ]
}

# The changes the kit makes to MODULE's sources (qt-patches/MODULE-*.patch),
# as their checksums: a module is installed when it was built with these.
patches() { ls "$root/packaging/windows/qt-patches/$1"-*.patch 2>/dev/null || true; }
recipe() {
    local patch
    for patch in $(patches "$1"); do sha256sum <"$patch" | cut -d' ' -f1; done
}

installed() { [ -f "$kit/.ekhometron/$1.installed" ] && [ "$(cat "$kit/.ekhometron/$1.installed")" = "$(recipe "$1")" ]; }

kit_complete() {
    local module
    foreign_kit && return 0
    for module in "${modules[@]}"; do installed "$module" || return 1; done
}

licenses="$kit/.ekhometron/licenses"
# The licences are those of the modules as built: gathered again when a
# module's patches change.
licenses_recipe() {
    local module
    for module in "${modules[@]}"; do echo "$module $(recipe "$module" | tr '\n' ' ')"; done
}
licenses_current() {
    foreign_kit || [ "$(cat "$licenses/.recipe" 2>/dev/null)" = "$(licenses_recipe)" ]
}

if [ "${1:-}" = --where ]; then
    echo "$kit"
    exit 0
fi

if kit_complete && licenses_current; then
    say "Qt $qt_version for Windows is in $kit"
    echo "$kit"
    exit 0
fi

for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres cmake ninja python3; do
    command -v "$tool" >/dev/null || { echo "kit: $tool is missing (./dev windows installs it)" >&2; exit 1; }
done
[ -x /usr/lib/qt6/libexec/moc ] && [ -d "$host_cmake_dir/Qt6ShaderToolsTools" ] && [ -d "$host_cmake_dir/Qt6QmlTools" ] ||
    { echo "kit: the host Qt tools are missing (./dev windows installs them)" >&2; exit 1; }

mkdir -p "$work/sources" "$work/downloads" "$kit/.ekhometron"
[ -f "$toolchain" ] || cp "$root/packaging/windows/mingw-w64-x86_64.cmake" "$toolchain"

# Qt's release archive of MODULE, checked against the MD5 sums Qt publishes in
# the same folder.
download_from_qt() {
    local module=$1 name="$1-everywhere-src-$qt_version.tar.xz"
    local folder="https://download.qt.io/archive/qt/${qt_version%.*}/$qt_version/submodules"
    if [ ! -f "$work/downloads/$name" ]; then
        command -v curl >/dev/null || { echo "kit: curl is missing" >&2; return 1; }
        say "downloading $name"
        curl -fL --retry 3 -o "$work/downloads/$name.part" "$folder/$name"
        curl -fsSL --retry 3 -o "$work/downloads/md5sums.txt" "$folder/md5sums.txt"
        (cd "$work/downloads" && grep " $name\$" md5sums.txt | sed "s| $name\$| $name.part|" | md5sum -c --quiet -) ||
            { echo "kit: $name does not match Qt's published checksum" >&2; rm -f "$work/downloads/$name.part"; return 1; }
        mv "$work/downloads/$name.part" "$work/downloads/$name"
    fi
    echo "$work/downloads/$name"
}

# qtbase from Debian's source package: the very sources of the host Qt, its
# checksums checked by apt against the signed archive.
download_from_debian() {
    local package=$1
    (cd "$work/downloads" && apt-get source --download-only "$package" >/dev/null 2>&1) || return 1
    ls "$work/downloads/${package}_$qt_version"*.dsc 2>/dev/null | head -n 1
}

# Unpacks MODULE's sources into $work/sources/MODULE once, with the kit's
# changes applied.
unpack() {
    local module=$1 target="$work/sources/$1" given=${EKHOMETRON_QT_SOURCES:-} archive dsc patch
    [ -f "$target/.ekhometron-unpacked" ] && [ "$(cat "$target/.ekhometron-unpacked")" = "$(recipe "$module")" ] && return 0
    rm -rf "$target" "$target.tmp"
    mkdir -p "$target.tmp"
    if [ -n "$given" ] && [ -d "$given/$module" ]; then
        say "$module from $given/$module"
        cp -a "$given/$module/." "$target.tmp/"
    elif [ -n "$given" ] && archive=$(ls "$given/$module"-everywhere-src-"$qt_version".tar.* 2>/dev/null | head -n 1) && [ -n "$archive" ]; then
        say "$module from $archive"
        tar -xf "$archive" -C "$target.tmp" --strip-components=1
    elif [ "$module" = qtbase ] && dsc=$(download_from_debian qt6-base) && [ -n "$dsc" ]; then
        say "$module from Debian's source package $(basename "$dsc")"
        rm -rf "$target.tmp"
        dpkg-source --no-check -x "$dsc" "$target.tmp" >/dev/null
    else
        archive=$(download_from_qt "$module")
        say "$module from $(basename "$archive")"
        tar -xf "$archive" -C "$target.tmp" --strip-components=1
    fi
    grep -q "QT_REPO_MODULE_VERSION \"$qt_version\"" "$target.tmp/.cmake.conf" ||
        { echo "kit: the sources of $module are not Qt $qt_version" >&2; exit 1; }
    for patch in $(patches "$module"); do
        say "$module: applying $(basename "$patch")"
        patch -d "$target.tmp" -p1 --quiet <"$patch"
    done
    recipe "$module" >"$target.tmp/.ekhometron-unpacked"
    mv "$target.tmp" "$target"
}

# Qt 6.4 builds every Quick Controls style and the modules beside them
# whatever its features say. Of these the program uses Basic and Material;
# the kit leaves out the other styles (Fusion, Imagine, Universal, Windows
# and the native style under it), Quick Dialogs, the Qt.labs modules, and the
# helpers of Qt's own tests: a third less to build.
lean_qtdeclarative() {
    local sources="$work/sources/qtdeclarative"
    [ -f "$sources/.ekhometron-lean" ] && return 0
    sed -i -E '/^ *add_subdirectory\((quickdialogs2|quicknativestyle|quickcontrolstestutils|quicktestutils|labs)\)/d' \
        "$sources/src/CMakeLists.txt"
    sed -i -E '/^ *add_subdirectory\((fusion|imagine|universal|windows)\)/d' "$sources/src/quickcontrols2/CMakeLists.txt"
    touch "$sources/.ekhometron-lean"
}

# Configures MODULE's sources into the build tree BUILD as the kit builds
# them.
configure() {
    local module=$1 build=$2 options_name="${1}_options[@]" module_toolchain="$toolchain"
    # qtbase with the MinGW toolchain, the rest through the toolchain qtbase
    # installed, which adds the kit to the folders searched.
    [ "$module" = qtbase ] || module_toolchain="$kit/lib/cmake/Qt6/qt.toolchain.cmake"
    cmake -S "$work/sources/$module" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$module_toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$kit" \
        -DCMAKE_PREFIX_PATH="$kit" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DBUILD_WITH_PCH=OFF \
        "${!options_name}" >"$build.configure.log" 2>&1 ||
        { tail -n 40 "$build.configure.log" >&2; rm -rf "$build"; exit 1; }
}

# The licences of the kit's modules (see the top), from their build trees:
# the kit's own while it is being built, or configured anew for a kit that
# is complete.
gather_licenses() {
    local module sources build out patch
    rm -rf "$licenses" "$work/licenses-build"
    for module in "${modules[@]}"; do
        unpack "$module"
        [ "$module" != qtdeclarative ] || lean_qtdeclarative
        sources="$work/sources/$module"
        build="$work/build/$module"
        if [ ! -f "$build/build.ninja" ]; then
            build="$work/licenses-build/$module"
            mkdir -p "$build"
            say "$module: configuring, for its licences"
            configure "$module" "$build"
        fi
        say "$module: the licences of what it builds"
        out="$licenses/$module"
        mkdir -p "$out/qt-patches"
        python3 "$root/packaging/windows/qt-licenses.py" "$sources" "$build" "$out" "$jobs" | sed "s/^/kit: $module: /"
        cp "$sources/LICENSES/LGPL-3.0-only.txt" "$sources/LICENSES/GPL-3.0-only.txt" "$out/"
        for patch in $(patches "$module"); do cp "$patch" "$out/qt-patches/"; done
        # Debian's source package says so in debian/changelog; any other
        # source is Qt's own release, whose .tag names its commit.
        if [ -f "$sources/debian/changelog" ]; then
            echo "debian $(dpkg-parsechangelog -l "$sources/debian/changelog" -S Source) $(dpkg-parsechangelog -l "$sources/debian/changelog" -S Version)" >"$out/origin"
        else
            echo "qt $module $qt_version $(cat "$sources/.tag" 2>/dev/null || true)" >"$out/origin"
        fi
    done
    rm -rf "$work/licenses-build"
    licenses_recipe >"$licenses/.recipe"
}

count=${#modules[@]}
index=0
for module in "${modules[@]}"; do
    index=$((index + 1))
    if installed "$module"; then
        say "$module ($index of $count) is installed"
        continue
    fi
    say "$module ($index of $count; $((count - index)) after it)"
    unpack "$module"
    [ "$module" != qtdeclarative ] || lean_qtdeclarative
    build="$work/build/$module"
    # A build tree of other sources (the kit's changes changed) starts anew.
    if [ -f "$build/build.ninja" ] && [ "$(cat "$build.recipe" 2>/dev/null)" != "$(recipe "$module")" ]; then
        rm -rf "$build"
    fi
    mkdir -p "$build"
    recipe "$module" >"$build.recipe"
    if [ ! -f "$build/build.ninja" ]; then
        say "$module: configuring"
        configure "$module" "$build"
    fi
    steps=$(ninja -C "$build" -n 2>/dev/null | grep -c '^\[' || true)
    say "$module: building ($steps steps left, $jobs jobs)"
    cmake --build "$build" --parallel "$jobs"
    say "$module: installing"
    cmake --install "$build" >"$build.install.log"
    recipe "$module" >"$kit/.ekhometron/$module.installed"
done

licenses_current || gather_licenses

# The kit is complete: the build trees are no longer needed.
rm -rf "$work/build"
say "Qt $qt_version for Windows is in $kit ($(du -sh "$kit" | cut -f1))"
echo "$kit"
