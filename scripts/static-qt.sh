# shellcheck shell=bash disable=SC2034,SC2154 # the caller's variables and functions, and those its prepare_build reads
# Sourced by scripts/web/build-qt.sh and scripts/windows/build-qt.sh, which
# each build a static Qt once from Debian's own source of the Qt the Linux
# build uses: the build and the cache they share.

scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
version=$(dpkg-query -W -f='${Version}' libqt6core6)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/diodes

# CMake options that every static Qt takes, each platform's $options naming
# them among its own: their order there is part of the cache key. Qt's
# examples and tests, and the modules and image formats that the program and
# its tests use on no platform, are left out;
unused_parts=(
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
)
# so are the ODF writer and the Markdown reader and writer;
unused_text_formats=(
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
)
# and Qt's own copies of these libraries are built in, not the build
# machine's, which are Linux ones.
bundled_libraries=(
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_freetype=OFF
)

# static_qt NAME PLATFORM: prints the folder NAME-VERSION-KEY of the cache
# that holds Qt built for PLATFORM with the CMake options in $options, and
# builds it there first unless a finished build is there already. KEY is a
# hash of Qt's version, the line $compiler, the options and what the
# caller's key_extra prints: a change to any of them makes another Qt.
# Inside the build, after ccache's settings, the caller's prepare_build sets
# $src to the source to build, given Debian's in $debian_src (a prepared
# copy goes to $copy, removed once built); it may add CMake options to
# $platform_options, put files into $prefix and set ccache's settings of
# its own.
static_qt() {
    local name=$1 platform=$2 key prefix log build copy status
    key=$( (echo "$version"; echo "$compiler"; printf '%s\n' "${options[@]}"; key_extra) | sha256sum | cut -c1-12)
    prefix=$cache/$name-${version%%+*}-$key
    mkdir -p "$cache"
    # One build at a time: a second run waits for the first and then finds
    # its Qt, instead of wiping the half-built one under it.
    exec 9>"$prefix.lock"
    flock 9
    if [ -f "$prefix/complete" ]; then
        echo "$prefix"
        return 0
    fi

    log=$cache/$name-build.log
    build=$cache/$name-build-$key
    copy=$cache/$name-src-$key
    echo "Building a static Qt $version for $platform once, into $prefix (log: $log; bench/README.md says how long)" >&2
    set +e
    (
        set -e
        debian_src=$(bash "$scripts/qt-source.sh" "$version" "$cache")
        # shellcheck source=scripts/ccache-env.sh
        source "$scripts/ccache-env.sh"
        rm -rf "$build" "$prefix"
        platform_options=()
        prepare_build
        cmake -G Ninja -S "$src" -B "$build" "${platform_options[@]}" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DCMAKE_INSTALL_PREFIX="$prefix" "${launcher[@]}" "${options[@]}"
        cmake --build "$build" --parallel "$(nproc)"
        cmake --install "$build"
    ) >>"$log" 2>&1
    status=$?
    set -e
    if [ $status -ne 0 ]; then
        echo "Building Qt for $platform failed; the end of $log:" >&2
        tail -n 30 "$log" >&2
        exit 1
    fi
    # Marked only once complete, so a broken build is never taken for a cache.
    touch "$prefix/complete"
    rm -rf "$build" "$copy"
    echo "$prefix"
}
