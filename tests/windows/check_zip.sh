#!/usr/bin/env bash
# The portable zip as a USB stick carries it: diodes.exe alone, the very
# program built, which starts under Wine from where it was unpacked.
# Usage: check_zip.sh diodes-VERSION-windows.zip diodes.exe
set -euo pipefail
zip=$1
program=$2
source "$(dirname "$0")/../../scripts/support.sh"
: "${WINEPREFIX:?run through scripts/windows.sh}"

contents=$(unzip -Z1 "$zip")
[ "$contents" = diodes.exe ] || fail "the zip holds $(echo "$contents" | tr "\n" " ")rather than diodes.exe alone"
unzip -q "$zip" -d "$work/stick"
cmp -s "$work/stick/diodes.exe" "$program" || fail "the zip's diodes.exe is not the one built"
wine_program_shows_its_window "$work/stick/diodes.exe" "the program from the zip"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "the zip holds diodes.exe alone, which started from where it was unpacked"
