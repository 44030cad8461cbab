#!/usr/bin/env bash
# The portable zip as a school gets it: diodes.exe with the licence and the
# third-party notice beside it, no folder around them; the program is the one
# the build made, the licence is ours, and both texts have Windows line
# endings, so that Notepad shows their lines.
# Usage: check_zip.sh diodes-VERSION-windows.zip diodes.exe LICENSE
set -euo pipefail
zip=$1
program=$2
licence=$3
stop() {
    echo "FAIL: $*"
    exit 1
}

[ "$(unzip -Z1 "$zip" | sort)" = "$(printf '%s\n' LICENSE.txt THIRD-PARTY.txt diodes.exe)" ] \
    || stop "the zip holds $(unzip -Z1 "$zip" | tr '\n' ' ')instead of diodes.exe, LICENSE.txt and THIRD-PARTY.txt"
unzip -p "$zip" diodes.exe | cmp -s - "$program" || stop "its diodes.exe is not the one the build made"
for text in LICENSE.txt THIRD-PARTY.txt; do
    # Every line ends in CR LF: no line feed without its carriage return.
    ! unzip -p "$zip" "$text" | grep -q $'[^\r]$\|^$' || stop "$text has lines without a Windows line ending"
done
unzip -p "$zip" LICENSE.txt | tr -d '\r' | cmp -s - "$licence" || stop "LICENSE.txt is not the program's licence"
unzip -p "$zip" THIRD-PARTY.txt | tr -d '\r' | grep -q 'GNU Lesser General Public License, version 3' \
    || stop "THIRD-PARTY.txt does not name Qt's licence"
unzip -p "$zip" THIRD-PARTY.txt | tr -d '\r' | grep -q '^  0\. Additional Definitions\.$' \
    || stop "THIRD-PARTY.txt lacks the text of the LGPL"
echo "the zip holds diodes.exe, its licence and the third-party notice"
