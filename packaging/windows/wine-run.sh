#!/usr/bin/env bash
# Runs a Windows program under Wine with the Qt settings of its environment:
# the emulator through which ctest runs the cross-built tests.
#   packaging/windows/wine-run.sh PROGRAM [ARGUMENT...]
# Wine passes none of the QT_* variables of the Linux environment to Windows
# programs (it keeps them for the host's own Qt), so QT_QPA_PLATFORM,
# QT_SCALE_FACTOR and the like would never reach Qt. See with_qt_environment
# in wine.sh.
# shellcheck source=wine.sh
. "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
with_qt_environment "$wine" "$@"
