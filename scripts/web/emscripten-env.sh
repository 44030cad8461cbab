# Sourced: makes Debian's emscripten look like the emsdk layout that Qt's
# CMake helpers look for, and lets its Node programs find Debian's modules.
# Sets $emscripten_check, ccache's compiler check for emcc: emcc is a script
# whose date says nothing of the clang behind it, so the versions of Debian's
# emscripten and of the packages it depends on stand for the compiler.

# emcc runs Node programs that need acorn, which Debian installs where only
# Debian's own Node.js looks.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export EMSDK_PYTHON=/usr/bin/python3

# shellcheck disable=SC2046 # one package name a word
emscripten_versions=$(dpkg-query -W -f='${Package} ${Version}\n' emscripten \
    $(dpkg-query -W -f='${Depends}' emscripten 2>/dev/null | sed 's/([^)]*)//g; s/|[^,]*//g; s/:any//g; s/,/ /g') \
    2>/dev/null || true)
emscripten_check="string:$emscripten_versions"

# Qt reads EMSCRIPTEN_ROOT from $EMSDK/.emscripten and expects emcc and the
# CMake toolchain file under it; Debian keeps them in /usr/bin and
# /usr/share/emscripten. The links are made anew whenever those versions
# change, since a new emscripten may add or drop files; the versions are
# written last, so that an interrupted making is made again.
EMSDK=${XDG_CACHE_HOME:-$HOME/.cache}/diodes/emsdk
export EMSDK
if [ "$(cat "$EMSDK/versions" 2>/dev/null)" != "$emscripten_versions" ]; then
    mkdir -p "${EMSDK%/*}"
    (
        flock 7
        [ "$(cat "$EMSDK/versions" 2>/dev/null)" != "$emscripten_versions" ] || exit 0
        rm -rf "$EMSDK" && mkdir -p "$EMSDK/upstream/emscripten"
        echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
        for entry in /usr/share/emscripten/*; do
            ln -s "$entry" "$EMSDK/upstream/emscripten/"
        done
        for tool in emcc em++ emar emranlib emcmake; do
            ln -s "/usr/bin/$tool" "$EMSDK/upstream/emscripten/$tool"
        done
        printf '%s\n' "$emscripten_versions" >"$EMSDK/versions"
    ) 7>"$EMSDK.lock"
fi
