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
source scripts/edition.sh
edition_begin web "$PWD/build-web" "$@"
source scripts/web/emscripten-env.sh

# The Linux window is also played on X, and its pictures grabbed by grabscaled.
linux_build_step kind-pictures icons diodes grabscaled

targets=(all page web-zip)
$figures && targets=(page firstpaint_bare firstpaint_diodes)
# ccache knows emcc by the versions of Debian's emscripten.
CCACHE_COMPILERCHECK=$emscripten_check qt_build_step web-build "$out" MinSizeRel "${targets[@]}"

# The browsers are driven from Node.js by the versions the lock file names,
# taken from npm's cache, kept with the others, before the registry is asked;
# a slow registry gets more and longer retries than npm's own two.
step npm bash -c 'cd tests/web && npm ci --no-audit --no-fund --prefer-offline --cache "$0" \
    --fetch-retries=5 --fetch-retry-mintimeout=20000 --fetch-retry-maxtimeout=120000' \
    "${XDG_CACHE_HOME:-$HOME/.cache}/diodes/npm"

if $figures; then
    figures_step node tests/web/figures.mjs "$out" "$tools"
else
    tests_step web-tests "$out" 1800
fi
