#!/usr/bin/env bash
# Fetches once Debian's source of the very Qt the Linux build links against,
# for the static Qts of the Windows and the browser builds, and prints where
# it is. Usage: qt-source.sh VERSION CACHE
set -euo pipefail
version=$1
cache=$2
src=$cache/src/qt6-base-$version
exec 8>"$cache/src.lock"
flock 8
if [ ! -d "$src" ]; then
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
                > /etc/apt/sources.list.d/diodes-deb-src.sources
        else
            grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
                > /etc/apt/sources.list.d/diodes-deb-src.list
        fi
        apt-get update >&2
    fi
    rm -rf "$cache/src" "$cache/src.part" && mkdir -p "$cache/src.part"
    (cd "$cache/src.part" && apt-get source "qt6-base=$version" >&2)
    mkdir -p "$cache/src"
    mv "$(find "$cache/src.part" -mindepth 1 -maxdepth 1 -type d)" "$src"
    rm -rf "$cache/src.part"
fi
echo "$src"
