#!/usr/bin/env bash
# Builds once a static Qt for WebAssembly from Debian's own source of the Qt
# the Linux build uses, with Debian's emscripten, and prints where it is
# installed. Later runs find it in the cache and build nothing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/static-qt.sh
source "$here/../static-qt.sh"
# shellcheck source=scripts/web/emscripten-env.sh
source "$here/emscripten-env.sh"
compiler=$(dpkg-query -W -f='${Version}' emscripten)

# Only what the program and its tests use; the smaller Qt, the smaller the
# download. The browser build is single-threaded, as Qt 6.4 makes it.
options=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=MinSizeRel
    "${unused_parts[@]}"
    "${unused_text_formats[@]}"
    -DFEATURE_graphicsview=OFF
    -DFEATURE_gestures=OFF
    "${bundled_libraries[@]}"
)
# Qt for WebAssembly builds three fonts into every program, for Qt's own
# windows such as a message box. They are cut down to the letters such a
# window shows here: Latin, Bulgarian Cyrillic and punctuation. That is
# 85 kB of the download, as Brotli, instead of 460 kB. cut-font.sh cuts them
# as it cuts the window's own font (window/fonts-web.cmake); the letters it
# keeps are part of the key:
font_letters=$(<"$here/../../window/fonts-web-letters.txt")
key_extra() { printf '%s\n' "$font_letters"; }

# shellcheck disable=SC2031 # static_qt sets $debian_src in the build's shell, which runs this
prepare_build() {
    # A copy of the source with the fonts cut; the copy's other files are
    # hard links to Debian's source, which the Windows build also uses.
    src=$copy
    rm -rf "$src"
    cp -al "$debian_src" "$src"
    for font in "$src"/src/3rdparty/wasm/*.ttf; do
        rm "$font"
        bash "$here/cut-font.sh" "$debian_src/src/3rdparty/wasm/${font##*/}" "$font"
    done
    export CCACHE_COMPILERCHECK=$emscripten_check
}

static_qt qt-wasm WebAssembly
