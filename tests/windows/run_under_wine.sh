#!/usr/bin/env bash
# How CTest runs a Windows Qt Test program: under Wine, whose X display and
# prefix scripts/windows.sh provides. Qt Test's log does not reach a
# redirected standard output under Wine, so it goes to a file shown after.
#
# The status is the program's exit code as Wine's server recorded it, which
# cmd writes down as soon as the program has ended, not the status of Wine's
# own process: Wine's server kills (SIGKILL) a process whose Linux side is
# still exiting half a second after its Windows side ended, which a busy
# machine can bring about, and a passed run then ends with 137.
set -u
program=$1
shift
log=$(mktemp --suffix=.txt)
status_file=$(mktemp)
batch=$(mktemp --suffix=.cmd)
trap 'rm -f "$log" "$status_file" "$batch"' EXIT
# Qt's offscreen platform reads its fonts from one folder on Windows.
export QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation2
# Wine keeps the Unix QT_ variables from Windows programs, but hands them
# WINEQT_ ones under their QT_ names.
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep '^QT_')

# A Linux path as Windows programs under Wine see it: drive Z: is /.
windows_path() {
    printf 'Z:%s' "${1//\//\\}"
}

# cmd would expand or split on these inside its batch file.
for argument in "$@"; do
    case $argument in
    *[\"%^\&\|\<\>]*)
        echo "run_under_wine.sh: the argument '$argument' would not reach the program whole through cmd" >&2
        exit 2
        ;;
    esac
done
{
    printf '@echo off\r\n'
    printf '"%s"' "$(windows_path "$program")"
    printf ' "%s"' "$@" -o "Z:$log,txt"
    printf '\r\n'
    printf 'echo %%errorlevel%% >"%s"\r\n' "$(windows_path "$status_file")"
} >"$batch"
wine cmd /c "$(windows_path "$batch")"
wine_status=$?
cat "$log"

code=$(tr -d ' \r\n' <"$status_file")
if ! [[ $code =~ ^-?[0-9]+$ ]]; then
    echo "run_under_wine.sh: no exit code of the program recorded; Wine's own status is $wine_status" >&2
    exit $((wine_status == 0 ? 1 : wine_status))
fi
# As Wine's own status gives it: the code's low byte, or 1 when that is 0
# but the code is not, so that no failure reads as a success.
status=$((code & 255))
[ "$code" -ne 0 ] && [ "$status" -eq 0 ] && status=1
[ "$status" -eq "$wine_status" ] \
    || echo "run_under_wine.sh: the program ended with exit code $code; Wine's own status was $wine_status" >&2
exit "$status"
