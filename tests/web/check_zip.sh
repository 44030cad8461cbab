#!/usr/bin/env bash
# The page's zip holds exactly what a web server needs, the page's files as
# built, side by side with no folder around them, and beside them the
# school's README.txt, the licence and the third-party notice with the texts
# of the LGPL and of the font's OFL.
# Usage: check_zip.sh diodes-VERSION-web.zip PAGE_FOLDER LICENSE
set -euo pipefail
zip=$1
page=$2
licence=$3
source "$(dirname "$0")/../../scripts/support.sh"

expected=$( (cd "$page" && ls; printf '%s\n' README.txt LICENSE.txt THIRD-PARTY.txt) | sort)
listed=$(unzip -Z1 "$zip" | sort)
[ "$listed" = "$expected" ] || fail "the zip holds:
$listed
instead of:
$expected"

unzip -q "$zip" -d "$work/zip"
for file in "$page"/*; do
    cmp -s "$file" "$work/zip/${file##*/}" || fail "${file##*/} in the zip is not the page's"
done
# The texts with Windows line endings, for Notepad; the licence is ours.
[ "$(tr -d '\r' <"$work/zip/LICENSE.txt")" = "$(cat "$licence")" ] || fail "LICENSE.txt is not the licence"
notice=$(tr -d '\r' <"$work/zip/THIRD-PARTY.txt")
grep -q '^GNU LESSER GENERAL PUBLIC LICENSE' <<<"$notice" && grep -q 'Version 3, 29 June 2007' <<<"$notice" \
    || fail "THIRD-PARTY.txt lacks the text of the LGPL"
grep -q 'SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007' <<<"$notice" \
    || fail "THIRD-PARTY.txt lacks the text of the OFL"
readme=$(tr -d '\r' <"$work/zip/README.txt")
grep -q '<iframe src=' <<<"$readme" && grep -q 'application/wasm' <<<"$readme" \
    || fail "README.txt does not say how to put the page on a site and into a course"
grep -q $'\r$' "$work/zip/README.txt" || fail "README.txt lacks Windows line endings"

[ "$failures" -eq 0 ] || exit 1
echo "the zip holds the page and its three texts"
