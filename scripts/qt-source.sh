#!/usr/bin/env bash
# Fetches once Debian's source of the very Qt the Linux build links against,
# for the static Qts of the Windows and the browser builds, and prints where
# it is; each version is kept beside the others. apt sees the deb-src
# entries of this machine's Debian archive only for this fetch, with lists
# and caches of their own in a scratch folder that goes at the end, so that
# the machine's apt is left as it was, whatever happens.
# Usage: qt-source.sh VERSION CACHE
set -euo pipefail
version=$1
cache=$2
src=$cache/src/qt6-base-$version
mkdir -p "$cache/src"
exec 8>"$cache/src.lock"
flock 8
if [ ! -d "$src" ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch" "$src.part"' EXIT
    # Where this machine's apt reads its sources, as apt itself says.
    eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
    mkdir -p "$scratch/sources" "$scratch/lists/partial" "$scratch/cache"
    if [ -f "$parts/debian.sources" ]; then
        sed 's/^Types:.*/Types: deb-src/' "$parts/debian.sources" >"$scratch/sources/debian.sources"
    else
        sed -n 's/^deb\([[:space:]]\)/deb-src\1/p' "$list" >"$scratch/sources/debian.list"
    fi
    # apt downloads as its own user where it may write, as into its own lists.
    chmod 755 "$scratch"
    chown _apt "$scratch/lists/partial" 2>/dev/null || true
    apt=(apt-get -o Dir::Etc::SourceList="$scratch/sources.list" -o Dir::Etc::SourceParts="$scratch/sources"
        -o Dir::State::Lists="$scratch/lists" -o Dir::Cache="$scratch/cache")
    "${apt[@]}" update >&2
    rm -rf "$src.part" && mkdir -p "$src.part"
    (cd "$src.part" && "${apt[@]}" source "qt6-base=$version" >&2)
    mv "$(find "$src.part" -mindepth 1 -maxdepth 1 -type d)" "$src"
fi
echo "$src"
