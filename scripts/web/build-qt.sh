#!/usr/bin/env bash
# Builds once a static Qt for WebAssembly from Debian's own source of the Qt
# the Linux build uses, with Debian's emscripten, and prints where it is
# installed. Later runs find it in the cache and build nothing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/web/emscripten-env.sh
source "$here/emscripten-env.sh"
version=$(dpkg-query -W -f='${Version}' libqt6core6)
emscripten=$(dpkg-query -W -f='${Version}' emscripten)

# Only what the program and its tests use; the smaller Qt, the smaller the
# download. The browser build is single-threaded, as Qt 6.4 makes it.
options=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=MinSizeRel
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_gestures=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_freetype=OFF
)
# Qt for WebAssembly builds three fonts into every program, for Qt's own
# windows such as a message box. They are cut down to the letters such a
# window shows here: Latin, Bulgarian Cyrillic and punctuation. That is
# 85 kB of the download, as Brotli, instead of 460 kB.
font_letters=U+0020-007E,U+00A0-00FF,U+0400-045F,U+2010-2026,U+2116
key=$( (echo "$version"; echo "$emscripten"; printf '%s\n' "${options[@]}" "$font_letters") | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/diodes
prefix=$cache/qt-wasm-${version%%+*}-$key
mkdir -p "$cache"
# One build at a time: a second run waits for the first and then finds its
# Qt, instead of wiping the half-built one under it.
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/complete" ]; then
    echo "$prefix"
    exit 0
fi

log=$cache/qt-wasm-build.log
echo "Building a static Qt $version for WebAssembly once, into $prefix (log: $log; about 6 minutes on 2 idle cores)" >&2
set +e
(
    set -e
    debian_src=$(bash "$here/../qt-source.sh" "$version" "$cache")
    # A copy of the source with the fonts cut; the copy's other files are
    # hard links to Debian's source, which the Windows build also uses.
    src=$cache/qt-wasm-src-$key
    rm -rf "$src"
    cp -al "$debian_src" "$src"
    for font in "$src"/src/3rdparty/wasm/*.ttf; do
        rm "$font"
        pyftsubset "$debian_src/src/3rdparty/wasm/${font##*/}" --output-file="$font" \
            --unicodes="$font_letters" --layout-features='*' --name-IDs='*' --hinting
    done
    # shellcheck source=scripts/ccache-env.sh
    source "$here/../ccache-env.sh"
    export CCACHE_COMPILERCHECK=$emscripten_check
    build=$cache/qt-wasm-build-$key
    rm -rf "$build" "$prefix"
    cmake -G Ninja -S "$src" -B "$build" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${launcher[@]}" "${options[@]}"
    cmake --build "$build" --parallel "$(nproc)"
    cmake --install "$build"
) >>"$log" 2>&1
status=$?
set -e
if [ $status -ne 0 ]; then
    echo "Building Qt for WebAssembly failed; the end of $log:" >&2
    tail -n 30 "$log" >&2
    exit 1
fi
# Marked only once complete, so a broken build is never taken for a cache.
touch "$prefix/complete"
rm -rf "$cache/qt-wasm-build-$key" "$cache/qt-wasm-src-$key"
echo "$prefix"
