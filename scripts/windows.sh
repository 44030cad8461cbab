#!/usr/bin/env bash
# The program for Windows, made on Debian 12 (as root): cross-builds one
# self-contained diodes.exe with mingw-w64 against a static Qt built once from
# Debian's own Qt source, makes the installer diodes-1.0-setup.exe, the MSI
# diodes-1.0.msi and the portable diodes-1.0-windows.zip in build-windows/,
# tests them under Wine on a private X server. With --figures it tests
# nothing and prints instead the files' sizes and the start-up time under
# Wine.
# Usage: windows.sh [--figures]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/edition.sh
edition_begin windows "$PWD/build-windows" "$@"

linux_build_step kind-pictures icons diodes

targets=(all installer msi zip)
$figures && targets=(installer msi zip firstpaint_bare firstpaint_diodes)
qt_build_step windows-build "$out/build" Release "${targets[@]}"

# Wine on an X server of its own, in a prefix of its own, with no questions.
# Every test meets Wine on this one X server: Wine's desktop process, which
# serves the clipboard, stays on the X server its first program came from.
source scripts/support.sh
start_x_server
export DISPLAY=$display DIODES_WINE_DISPLAY=$display
export WINEPREFIX=$out/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Wine's server of this prefix, and the processes it started, end with the
# run, failed or not.
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT
step wine-prefix bash tests/windows/prepare_wine.sh
# One Wine server for the whole run, found by its prefix: other jobs may run
# Wine servers of their own beside it.
wineserver -p
export DIODES_WINESERVER
DIODES_WINESERVER=$(wine_servers)
[ -n "$DIODES_WINESERVER" ] || { echo "windows.sh: Wine's server did not start"; exit 1; }
pids+=("$DIODES_WINESERVER")

if $figures; then
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/build/CMakeCache.txt")
    figures_step bash tests/windows/figures.sh "$out/build" "$version"
else
    tests_step windows-tests "$out/build" 600
fi
