#!/usr/bin/env bash
# The portable zip as a school gets it: diodes.exe with the licence and the
# third-party notice beside it, no folder around them; the program is the one
# the build made and starts under Wine from where it was unpacked, the
# licence is ours, and both texts have Windows line endings, so that Notepad
# shows their lines.
# Usage: check_zip.sh diodes-VERSION-windows.zip diodes.exe LICENSE
set -euo pipefail
zip=$1
program=$2
licence=$3
source "$(dirname "$0")/../../scripts/support.sh"
: "${WINEPREFIX:?run through scripts/windows.sh}"

contents=$(unzip -Z1 "$zip" | sort)
[ "$contents" = "$(printf '%s\n' LICENSE.txt THIRD-PARTY.txt diodes.exe)" ] \
    || fail "the zip holds $(echo "$contents" | tr '\n' ' ')instead of diodes.exe, LICENSE.txt and THIRD-PARTY.txt"
unzip -q "$zip" -d "$work/stick"
cmp -s "$work/stick/diodes.exe" "$program" || fail "the zip's diodes.exe is not the one the build made"
for text in LICENSE.txt THIRD-PARTY.txt; do
    # Every line ends in CR LF: no line feed without its carriage return.
    ! grep -q $'[^\r]$\|^$' "$work/stick/$text" || fail "$text has lines without a Windows line ending"
done
tr -d '\r' <"$work/stick/LICENSE.txt" | cmp -s - "$licence" || fail "LICENSE.txt is not the program's licence"
# Read whole first: grep -q ending a pipe early would fail it under pipefail.
notice=$(tr -d '\r' <"$work/stick/THIRD-PARTY.txt")
grep -q 'GNU Lesser General Public License, version 3' <<<"$notice" \
    || fail "THIRD-PARTY.txt does not name Qt's licence"
grep -q '^  0\. Additional Definitions\.$' <<<"$notice" \
    || fail "THIRD-PARTY.txt lacks the text of the LGPL"
wine_program_shows_its_window "$work/stick/diodes.exe" "the program from the zip"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "the zip holds diodes.exe, its licence and the third-party notice, and the program starts from it"
