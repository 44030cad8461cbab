#!/usr/bin/env bash
# How CTest runs a Windows Qt Test program: under Wine, whose X display and
# prefix scripts/windows.sh provides. Qt Test's log does not reach a
# redirected standard output under Wine, so it goes to a file shown after.
set -u
program=$1
shift
log=$(mktemp --suffix=.txt)
# Qt's offscreen platform reads its fonts from one folder on Windows.
export QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation2
# Wine keeps the Unix QT_ variables from Windows programs, but hands them
# WINEQT_ ones under their QT_ names.
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep '^QT_')
wine "$program" "$@" -o "Z:$log,txt"
status=$?
cat "$log"
rm -f "$log"
exit $status
