#!/usr/bin/env bash
# scripts/web/emscripten-env.sh with a dpkg database of our own: the emsdk
# folder of links is made once, kept while Debian's emscripten and the
# packages it depends on stay as they are, and made anew when one of them
# changes or the folder has no record of what it was made for; ccache's
# check for emcc names those versions.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
env_script=$here/../../scripts/web/emscripten-env.sh
source "$here/../../scripts/support.sh"

export XDG_CACHE_HOME=$work/cache DPKG_ADMINDIR=$work/dpkg
emsdk=$XDG_CACHE_HOME/diodes/emsdk
mkdir -p "$DPKG_ADMINDIR/updates" "$DPKG_ADMINDIR/info"
: >"$DPKG_ADMINDIR/available"
# Writes the dpkg database: emscripten $1, which depends on clang-14 $2.
installed() {
    cat >"$DPKG_ADMINDIR/status" <<STATUS
Package: emscripten
Status: install ok installed
Maintainer: Test <test@example.org>
Architecture: all
Version: $1
Depends: clang-14 (>= 1:14), python3:any
Description: test

Package: clang-14
Status: install ok installed
Maintainer: Test <test@example.org>
Architecture: amd64
Version: $2
Description: test
STATUS
}
# Sources the script as web.sh does, and prints its compiler check.
source_env() {
    bash -c 'set -euo pipefail; source "$0"; echo "$emscripten_check"' "$env_script" 2>"$work/env.log" ||
        { cat "$work/env.log"; fail "sourcing emscripten-env.sh failed"; }
}
marker=$emsdk/upstream/emscripten/made-before

installed 3.1.6~dfsg-5 1:14.0.6-12
check=$(source_env)
[ "$(readlink "$emsdk/upstream/emscripten/emcc")" = /usr/bin/emcc ] || fail "no emcc link in $emsdk"
grep -qF "emsdk_path + '/upstream/emscripten'" "$emsdk/.emscripten" 2>/dev/null || fail "no .emscripten in $emsdk"
case $check in
string:*"clang-14 1:14.0.6-12"*"emscripten 3.1.6~dfsg-5"*) ;;
*) fail "ccache's check for emcc is '$check', without the versions of emscripten and clang-14" ;;
esac
touch "$marker"
source_env >/dev/null
[ -e "$marker" ] || fail "the folder was made again with nothing changed"

# What changed, and the versions of emscripten and clang-14 after it.
while read -r change emscripten clang; do
    touch "$marker"
    if [ "$change" = no-record ]; then
        rm -f "$emsdk/versions"
    fi
    installed "$emscripten" "$clang"
    source_env >/dev/null
    [ ! -e "$marker" ] || fail "$change: the folder was not made again"
    [ "$(readlink "$emsdk/upstream/emscripten/emcc")" = /usr/bin/emcc ] || fail "$change: no emcc link"
done <<CHANGES
emscripten_upgraded 3.1.7~dfsg-1 1:14.0.6-12
clang_upgraded      3.1.7~dfsg-1 1:14.0.6-13
no-record           3.1.7~dfsg-1 1:14.0.6-13
CHANGES

if [ "$failures" -gt 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "emscripten-env.sh: the emsdk folder kept while emscripten stays, made again when it changes"
