#!/usr/bin/env bash
# The program for the browser, made on Debian 12 (as root): builds it with
# Debian's emscripten against a static Qt for WebAssembly built once from
# Debian's own Qt source, puts the page together in build-web/page with the
# zip build-web/diodes-1.0-web.zip beside it, and tests both in Debian's
# Chromium and Firefox. With --figures it tests nothing and prints instead
# what a pupil's browser downloads and how soon the window is painted.
# Usage: web.sh [--figures]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
figures=false
case ${1:-} in
'') ;;
--figures) figures=true ;;
*) echo "usage: $0 [--figures]" >&2; exit 2 ;;
esac

bash scripts/install-packages.sh web
qt=$(bash scripts/web/build-qt.sh)
source scripts/web/emscripten-env.sh
source scripts/ccache-env.sh
cache=${XDG_CACHE_HOME:-$HOME/.cache}/diodes

out=$root/build-web
tools=$root/build
logs=$out/logs
mkdir -p "$logs"
source scripts/step.sh

# The Linux build runs the build tools, which are Linux programs: the drawings
# rasterised into PNGs and the icons; and it is the Linux window to compare
# with, played on X and its pictures grabbed by grabscaled. After the test
# command it is there already.
step linux-build bash scripts/linux-build.sh kind-pictures icons diodes grabscaled

targets=(all page web-zip)
$figures && targets=(page firstpaint_bare firstpaint_diodes)
step web-build env CCACHE_COMPILERCHECK="$emscripten_check" bash -c '
    "$0/bin/qt-cmake" -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DDIODES_HOST_BUILD="$2" -DDIODES_QT_TRANSLATION="$3" "${@:5}" &&
    cmake --build "$1" --target $4' \
    "$qt" "$out" "$tools" "$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)/qtbase_bg.qm" "${targets[*]}" \
    "${launcher[@]}"

# The browsers are driven from Node.js by the versions the lock file names,
# taken from npm's cache, kept with the others, before the registry is asked;
# a slow registry gets more and longer retries than npm's own two.
step npm bash -c 'cd tests/web && npm ci --no-audit --no-fund --prefer-offline --cache "$0" \
    --fetch-retries=5 --fetch-retry-mintimeout=20000 --fetch-retry-maxtimeout=120000' "$cache/npm"

if $figures; then
    step figures node tests/web/figures.mjs "$out" "$tools"
    cat "$logs/figures.log"
else
    step web-tests ctest --test-dir "$out" --output-on-failure --timeout 1800
    grep -E '^[0-9]+% tests passed|Not Run|Failed' "$logs/web-tests.log" || true
fi
