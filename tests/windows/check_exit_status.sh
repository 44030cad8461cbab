#!/usr/bin/env bash
# run_under_wine.sh ends with the Windows program's exit code, also when
# Wine's server kills Wine's own process at its end: it does that to a
# process whose Linux side is still exiting half a second after its Windows
# side ended, which a busy machine can bring about: a passed test then read
# as failed.
# Usage: check_exit_status.sh exit_with.exe
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/support.sh"

# A wine whose processes, and the Windows programs they start, end only
# through that kill; it comes first on the PATH of the slow runs.
cc -shared -fPIC -o "$work/slow_exit.so" "$here/slow_exit.c"
mkdir "$work/slow"
printf '#!/bin/sh\nLD_PRELOAD=%s exec %s "$@"\n' "$work/slow_exit.so" "$(command -v wine)" >"$work/slow/wine"
chmod +x "$work/slow/wine"
slowly=(env PATH="$work/slow:$PATH")

# Without the kill the slow rows below would show nothing.
status=0
"${slowly[@]}" wine "$program" 0 || status=$?
[ "$status" -eq 137 ] || fail "a slow exit under plain wine ended with $status, not 137 (SIGKILL from Wine's server)"

# The exit code; the status a CTest run must end with.
cases=(
    "0 0"            # passed
    "3 3"            # three Qt Test functions failed
    "256 1"          # a code whose low byte is 0 must not read as success
    "0xC0000005 5"   # an access violation, as Windows ends a crashed program
)
for case in "${cases[@]}"; do
    read -r code expected <<<"$case"
    for how in plain slowly; do
        run=()
        [ "$how" = plain ] || run=("${slowly[@]}")
        status=0
        "${run[@]}" bash "$here/run_under_wine.sh" "$program" "$code" || status=$?
        [ "$status" -eq "$expected" ] || fail "exit code $code ($how): status $status, not $expected"
    done
done

# A program that never started is a failure too.
status=0
bash "$here/run_under_wine.sh" "$work/missing.exe" || status=$?
[ "$status" -ne 0 ] || fail "a missing program ended with status 0"

[ "$failures" -eq 0 ] || exit 1
echo "every exit code came through run_under_wine.sh, with and without a slow exit"
