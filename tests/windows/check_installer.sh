#!/usr/bin/env bash
# The installer as a school's administrator uses it, under Wine: /S installs
# for all users into Program Files, the licence texts beside the program, with
# a Start-menu shortcut and an entry in "Apps & features"; the installed
# program shows its window; the uninstaller, silent too, takes away every
# file the installer put there and the entry.
# Usage: check_installer.sh diodes-VERSION-setup.exe diodes.exe VERSION
set -euo pipefail
installer=$1
program=$2
version=$3
source "$(dirname "$0")/../../scripts/support.sh"
# What the pupil must see, from the one table every test reads.
eval "$(python3 "$(dirname "$0")/../expected.py")"
: "${WINEPREFIX:?run through scripts/windows.sh}"

product=$expected_product
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/$product"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$product.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\diodes'
[ ! -e "$folder" ] || fail "already installed before the test"

find "$drive_c" | sort >"$work/before"
wine "$installer" /S || fail "the installer ended with status $?"
find "$drive_c" | sort >"$work/installed"
comm -13 "$work/before" "$work/installed" >"$work/new"

cmp -s "$folder/diodes.exe" "$program" || fail "Program Files holds no copy of diodes.exe"
for text in LICENSE.txt THIRD-PARTY.txt; do
    [ -s "$folder/$text" ] || fail "Program Files holds no $text beside the program"
done
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no shortcut in the all-users Start menu"
grep -aq 'diodes\.exe' "$shortcut" || fail "the shortcut does not lead to diodes.exe"

# The entry of "Apps & features", read back as Windows exports it.
entry() {
    wine reg export "$key" 'Z:'"$work/entry.reg" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r'
}
entry >"$work/entry" || fail "no uninstall entry"
expect_entry() { grep -qxF "$1" "$work/entry" || fail "uninstall entry lacks $1"; }
expect_entry "\"DisplayName\"=\"$product\""
expect_entry "\"DisplayVersion\"=\"$version\""
expect_entry "\"UninstallString\"=\"\\\"C:\\\\Program Files\\\\$product\\\\uninstall.exe\\\"\""
expect_entry "\"QuietUninstallString\"=\"\\\"C:\\\\Program Files\\\\$product\\\\uninstall.exe\\\" /S\""

# The installed copy starts and shows its window.
wine_program_shows_its_window "C:\\Program Files\\$product\\diodes.exe" "the installed program"

# The uninstaller runs on from a copy of itself in the temporary folder:
# wait for it to have taken the files away.
wine "C:\\Program Files\\$product\\uninstall.exe" /S || fail "the uninstaller ended with status $?"
for _ in $(seq 120); do [ -e "$folder" ] || break; sleep 0.5; done
# Wine's own bookkeeping in its temporary folder is not the installer's.
left=$(while IFS= read -r path; do [ ! -e "$path" ] || echo "$path"; done <"$work/new" \
    | grep -v '/users/[^/]*/\(Temp\|AppData/Local/Temp\)' || true)
[ -z "$left" ] || { echo "$left" | sed 's/^/left behind: /'; fail "the uninstaller left files behind"; }
[ ! -e "$folder" ] || fail "the program's folder is still there"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
entry >/dev/null && fail "the uninstall entry is still there"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "installed $(wc -l <"$work/new") new paths, the program showed its window, and the uninstaller took them all away"
