#!/usr/bin/env bash
# Makes the MSI from diodes.wxs with Debian's wixl, then marks its strings as
# Cyrillic (code page 1251) with msibuild: wixl writes them in the build
# machine's code page and leaves the database's own code page unset, so that
# Windows would read the Bulgarian names in whatever code page it runs in.
# Usage: make-msi.sh OUTPUT.msi VERSION diodes.exe LICENCE_FOLDER diodes.ico
set -euo pipefail
output=$1
version=$2
program=$3
licences=$4
icon=$5
here=$(dirname "$0")
product='Полупроводникови диоди'

# wixl converts the strings to the code page of WINDOWS_LANGUAGE's language.
WINDOWS_LANGUAGE=bg wixl --arch x64 -D Version="$version" -D Program="$program" \
    -D Licences="$licences" -D Icon="$icon" -o "$output" "$here/diodes.wxs"

# The database's code page, and a summary (shown in the file's properties)
# in the same code page and the package's language, Bulgarian.
codepage=$(mktemp -d)
trap 'rm -rf "$codepage"' EXIT
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$codepage/_ForceCodepage.idt"
WINDOWS_LANGUAGE=bg msibuild "$output" -i "$codepage/_ForceCodepage.idt" \
    -s "$(printf '%s %s' "$product" "$version" | iconv -t CP1251)" diodi.example 'x64;1026'
