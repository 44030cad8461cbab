#!/usr/bin/env bash
# The MSI as a school's administrator deploys it. Its tables, read back with
# msiinfo: a 64-bit package for all users that puts diodes.exe and the
# licence texts into Program Files, a Start-menu shortcut with the program's
# icon, an "Apps & features" entry without "Modify", and a major upgrade.
# Under Wine's msiexec, silent as a script runs it: a damaged copy is refused
# and changes nothing; /i installs all of it and the installed program plays
# a round; /x takes it all away; a build with a higher version replaces this
# one, leaving one entry.
# Usage: check_msi.sh diodes-VERSION.msi diodes.exe diodes.ico LICENCE_FOLDER VERSION
set -euo pipefail
msi=$(realpath "$1")
program=$2
icon=$3
licences=$4
version=$5
here=$(dirname "$0")
source "$here/../../scripts/support.sh"
# What the pupil must see, from the one table every test reads.
eval "$(python3 "$(dirname "$0")/../expected.py")"
: "${WINEPREFIX:?run through scripts/windows.sh}"

product=$expected_product
upgrade_code='{D38D135E-3577-4C0C-81F5-1BC6F2790524}'
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/$product"

# ---- The tables.
# A table's rows, without the three lines of column names, types and keys.
# msiinfo writes a table's streams into a folder named after it, in the
# current one: the scratch folder.
rows() { (cd "$work" && msiinfo export "$msi" "$1") | tr -d '\r' | tail -n +4; }
# Column $3 of the row of table $1 whose first column is $2.
cell() { rows "$1" | awk -F'\t' -v key="$2" -v column="$3" '$1 == key { print $column }'; }
# A file or folder name, without the short name that may come before "|".
long_name() { sed 's/^[^|]*|//'; }
expect() { [ "$2" = "$3" ] || fail "$1 is '$2', expected '$3'"; }
# Icon $1 holds the .ico that diodes.exe carries.
expect_icon() {
    local stream
    stream=$(cell Icon "$1" 2)
    [ -n "$stream" ] && msiinfo extract "$msi" "$stream" >"$work/icon" 2>/dev/null && cmp -s "$work/icon" "$icon" \
        || fail "$2 is not the program's icon"
}

template=$(msiinfo suminfo "$msi" | sed -n 's/^Template: //p')
[[ $template == x64\;* ]] || fail "the package's template is '$template', not a 64-bit one"
expect ALLUSERS "$(cell Property ALLUSERS 2)" 1
expect ProductName "$(cell Property ProductName 2)" "$product"
expect ProductVersion "$(cell Property ProductVersion 2)" "$version"
expect Manufacturer "$(cell Property Manufacturer 2)" diodi.example
expect ARPNOMODIFY "$(cell Property ARPNOMODIFY 2)" 1
expect UpgradeCode "$(cell Property UpgradeCode 2)" "$upgrade_code"
expect_icon "$(cell Property ARPPRODUCTICON 2)" "the product's icon (ARPPRODUCTICON)"

# The major upgrade: every older version of the same UpgradeCode is found
# (VersionMax this one, not only detected) and removed.
rows Upgrade | awk -F'\t' -v code="$upgrade_code" -v version="$version" \
    '$1 == code && $2 == "" && $3 == version && int($5 / 2) % 2 == 0 { found = 1 } END { exit !found }' \
    || fail "the Upgrade table finds no older version to replace"
rows InstallExecuteSequence | grep -q '^RemoveExistingProducts' || fail "no RemoveExistingProducts: an older version would stay"

# The files, in a 64-bit component in the program's folder in Program Files.
expect files "$(rows File | cut -f3 | long_name | sort | tr '\n' ' ')" "LICENSE.txt THIRD-PARTY.txt diodes.exe "
while IFS=$'\t' read -r file component; do
    directory=$(cell Component "$component" 3)
    expect "the folder of $file" "$(cell Directory "$directory" 3 | long_name)" "$product"
    expect "the parent folder of $file" "$(cell Directory "$directory" 2)" ProgramFiles64Folder
    (($(cell Component "$component" 4) & 256)) || fail "the component of $file is not 64-bit"
done < <(rows File | cut -f1,2)

# The shortcut: in the Start menu, named as the program, leading to
# diodes.exe, with its icon.
shortcuts=$(rows Shortcut | wc -l)
expect shortcuts "$shortcuts" 1
shortcut() { rows Shortcut | cut -f"$1"; }
expect "the shortcut's folder" "$(shortcut 2)" ProgramMenuFolder
expect "the shortcut's name" "$(shortcut 3 | long_name)" "$product"
target_file=$(shortcut 5 | sed -n 's/^\[#\(.*\)\]$/\1/p')
expect "the shortcut's target" "$(cell File "$target_file" 3 | long_name)" diodes.exe
expect_icon "$(shortcut 9)" "the shortcut's icon"

msiextract -C "$work/extracted" "$msi" >/dev/null
cmp -s "$work/extracted/$product/diodes.exe" "$program" || fail "the package's diodes.exe is not the one the build made"

# ---- Under Wine. Wine hands the shell msiexec's status modulo 256: 1603,
# "installation failed", reads 67; what counts is that it is not 0.
run_msiexec() { wine msiexec "$1" "Z:$2" /qn; }
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# What a package may change: the files of drive C:, and the registry keys of
# the uninstall entries and of Windows Installer's bookkeeping. Wine's own
# files in its temporary folders are not the package's. Every Windows has
# C:\Windows\Installer, where it keeps each installed package, and the keys
# that Windows Installer keeps its records under; what lies in them counts.
state() {
    find "$drive_c" | grep -v '/users/[^/]*/\(Temp\|AppData/Local/Temp\)\|/windows/Installer$' | sort
    { keys "$uninstall_key"
      keys 'HKLM\Software\Classes\Installer'
      keys 'HKLM\Software\Microsoft\Windows\CurrentVersion\Installer'
    } | grep -v '\\\(Installer\|Features\|Products\|UpgradeCodes\|UserData\|S-1-5-18\|Components\)\]$' || true
}
# The registry keys under $1, by name.
keys() {
    wine reg export "$1" 'Z:'"$work/keys.reg" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$work/keys.reg" | tr -d '\r' | grep '^\[' || true
}
# The "Apps & features" entries named as the program, as Windows exports them.
entries() {
    wine reg export "$uninstall_key" 'Z:'"$work/entries.reg" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$work/entries.reg" | tr -d '\r' \
        | awk -v RS= -v name="\"DisplayName\"=\"$product\"" '{ n = split($0, line, "\n"); for (i = 1; i <= n; i++) if (line[i] == name) { print; print ""; next } }'
}
# Where Windows keeps the shortcut for all users; Wine 8 puts a package's
# ProgramMenuFolder in the user's Start menu even for ALLUSERS=1 (a known
# gap of its own), so that is where the shortcut is looked for under Wine.
shortcut_path() {
    find "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
        "$drive_c"/users/*/AppData/Roaming/Microsoft/Windows/'Start Menu'/Programs \
        -maxdepth 1 -name "$product.lnk" 2>/dev/null | head -n1
}
[ ! -e "$folder" ] && [ -z "$(entries)" ] || fail "already installed before the test"
state >"$work/before"

# A damaged package: cut short, or with bytes in the middle (inside the
# compressed files) overwritten.
size=$(stat -c %s "$msi")
for damage in truncated overwritten; do
    cp "$msi" "$work/$damage.msi"
    case $damage in
    truncated) truncate -s $((size / 2)) "$work/$damage.msi" ;;
    overwritten) head -c 4096 /dev/zero | dd of="$work/$damage.msi" bs=1 seek=$((size / 2)) conv=notrunc status=none ;;
    esac
    if run_msiexec /i "$work/$damage.msi"; then
        fail "the $damage package was installed"
    fi
    # Wine's rollback leaves the components' records of an installation that
    # failed part way (Windows' rollback takes them away); they name no
    # product that is installed, and are not compared.
    state | grep -v '\\Components\\' | diff <(grep -v '\\Components\\' "$work/before") - >"$work/changes" \
        || { cat "$work/changes"; fail "the $damage package changed the computer"; }
done

# Installs silently: the three files, the shortcut, the entry.
run_msiexec /i "$msi" || fail "msiexec /i ended with status $?"
cmp -s "$folder/diodes.exe" "$program" || fail "Program Files holds no copy of diodes.exe"
cmp -s "$folder/LICENSE.txt" "$licences/LICENSE.txt" || fail "Program Files holds no LICENSE.txt"
cmp -s "$folder/THIRD-PARTY.txt" "$licences/THIRD-PARTY.txt" || fail "Program Files holds no THIRD-PARTY.txt"
shortcut=$(shortcut_path)
if [ -n "$shortcut" ]; then
    lnkinfo "$shortcut" >"$work/shortcut"
    # Wine writes the link's ANSI path in its own code page, which has no
    # Cyrillic: the folder is read from the Unicode working directory.
    grep -qxF "$(printf '\tWorking directory\t\t: C:\\Program Files\\%s\\' "$product")" "$work/shortcut" \
        && [ "$(sed -n 's/^\t\tName\t\t\t: //p' "$work/shortcut" | tail -n1)" = diodes.exe ] \
        || { cat "$work/shortcut"; fail "the shortcut does not lead to the installed diodes.exe"; }
    shortcut_icon=$(sed -n 's/^\tIcon location\t\t\t: //p' "$work/shortcut")
    cmp -s "$(winepath -u "$shortcut_icon" 2>/dev/null)" "$icon" || fail "the shortcut's icon is not the program's"
else
    fail "no shortcut '$product' in the Start menu"
fi
entry=$(entries)
expect entries "$(grep -c '^\[' <<<"$entry")" 1
expect_entry() { grep -qxF "$1" <<<"$entry" || fail "the entry lacks $1"; }
expect_entry "\"DisplayVersion\"=\"$version\""
expect_entry '"Publisher"="diodi.example"'
expect_entry '"NoModify"=dword:00000001'
# "Apps & features" shows an MSI's icon from the product's registration.
product_icon=$(wine reg query 'HKLM\Software\Classes\Installer\Products' /s /v ProductIcon 2>/dev/null \
    | tr -d '\r' | sed -n 's/^ *ProductIcon *REG_SZ *//p')
cmp -s "$(winepath -u "$product_icon" 2>/dev/null)" "$icon" || fail "the entry's icon is not the program's"

bash "$here/../endtoend/play_a_round.sh" "C:\\Program Files\\$product\\diodes.exe" \
    || fail "the installed program did not play the round"

# Removes silently, leaving the computer as it was.
expect_as_before() {
    state | diff "$work/before" - >"$work/changes" || { cat "$work/changes"; fail "$1 left the computer changed"; }
}
run_msiexec /x "$msi" || fail "msiexec /x ended with status $?"
expect_as_before "msiexec /x"

# A later build replaces this one: its own files, one entry, its version.
newer=$((${version%%.*} + 1)).0
cp "$program" "$work/diodes.exe"
echo "the newer build" >>"$work/diodes.exe"
bash "$here/../../packaging/windows/make-msi.sh" "$work/newer.msi" "$newer" "$work/diodes.exe" "$licences" "$icon"
run_msiexec /i "$msi" || fail "msiexec /i ended with status $? the second time"
run_msiexec /i "$work/newer.msi" || fail "msiexec /i of version $newer ended with status $?"
cmp -s "$folder/diodes.exe" "$work/diodes.exe" || fail "the upgrade left the older diodes.exe"
entry=$(entries)
expect "entries after the upgrade" "$(grep -c '^\[' <<<"$entry")" 1
grep -qxF "\"DisplayVersion\"=\"$newer\"" <<<"$entry" || fail "the entry after the upgrade is not version $newer"
run_msiexec /x "$work/newer.msi" || fail "msiexec /x of version $newer ended with status $?"
expect_as_before "msiexec /x after the upgrade"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "the MSI's tables are as required; under Wine it was refused when damaged, installed, played a round, upgraded and removed without a trace"
