#!/usr/bin/env bash
# Makes the MSI from diodes.wxs with Debian's wixl, then marks its strings as
# Cyrillic (code page 1251) with msibuild: wixl writes them in the build
# machine's code page and leaves the database's own code page unset, so that
# Windows would read the Bulgarian names in whatever code page it runs in.
# Usage: make-msi.sh OUTPUT.msi VERSION diodes.exe LICENCE_FOLDER diodes.ico
set -euo pipefail
output=$(realpath -m "$1")
version=$2
wxs=$(realpath "$(dirname "$0")/diodes.wxs")
product='Полупроводникови диоди'

# wixl takes only names relative to where it runs: the package's files are
# gathered under the names the .wxs gives them.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
ln -s "$(realpath "$3")" "$stage/diodes.exe"
ln -s "$(realpath "$4")/LICENSE.txt" "$(realpath "$4")/THIRD-PARTY.txt" "$stage"
ln -s "$(realpath "$5")" "$stage/diodes.ico"

# wixl converts the strings to the code page of WINDOWS_LANGUAGE's language.
(cd "$stage" && WINDOWS_LANGUAGE=bg wixl --arch x64 -D Version="$version" -o "$output" "$wxs")

# The database's code page, and a summary (shown in the file's properties)
# in the same code page and the package's language, Bulgarian.
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$stage/_ForceCodepage.idt"
WINDOWS_LANGUAGE=bg msibuild "$output" -i "$stage/_ForceCodepage.idt" \
    -s "$(printf '%s %s' "$product" "$version" | iconv -t CP1251)" diodi.example 'x64;1026'
