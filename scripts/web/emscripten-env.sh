# Sourced: makes Debian's emscripten look like the emsdk layout that Qt's
# CMake helpers look for, and lets its Node programs find Debian's modules.

# emcc runs Node programs that need acorn, which Debian installs where only
# Debian's own Node.js looks.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export EMSDK_PYTHON=/usr/bin/python3

# Qt reads EMSCRIPTEN_ROOT from $EMSDK/.emscripten and expects emcc and the
# CMake toolchain file under it; Debian keeps them in /usr/bin and
# /usr/share/emscripten.
EMSDK=${XDG_CACHE_HOME:-$HOME/.cache}/diodes/emsdk
export EMSDK
if [ ! -x "$EMSDK/upstream/emscripten/emcc" ]; then
    rm -rf "$EMSDK" && mkdir -p "$EMSDK/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
    for entry in /usr/share/emscripten/*; do
        ln -s "$entry" "$EMSDK/upstream/emscripten/"
    done
    for tool in emcc em++ emar emranlib emcmake; do
        ln -s "/usr/bin/$tool" "$EMSDK/upstream/emscripten/$tool"
    done
fi
