#!/usr/bin/env bash
# Figures of the Windows build: the sizes of what a school gets, and the
# start-up under Wine to the window's first paint against a bare Qt window
# with one label, cross-built the same way. Each start-up program ends once
# its first paint is on screen; its whole run under Wine is timed, the
# median of RUNS (default 11), the two taken in turn.
# Usage: figures.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
: "${WINEPREFIX:?run through scripts/windows.sh}"
runs=${RUNS:-11}

size() { stat -c '%n %s' "$1" | awk '{ n = split($1, path, "/"); printf "%-28s %6.2f MiB\n", path[n], $2 / 1048576 }'; }
size "$build/diodes.exe"
size "$build/diodes-$version-setup.exe"
size "$build/diodes-$version.msi"
size "$build/diodes-$version-windows.zip"

milliseconds() {
    local start end
    start=$(date +%s%N)
    wine "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
: >"$build/startup-bare" && : >"$build/startup-diodes"
for _ in $(seq "$runs"); do
    milliseconds "$build/firstpaint_bare.exe" >>"$build/startup-bare"
    milliseconds "$build/firstpaint_diodes.exe" >>"$build/startup-diodes"
done
bare=$(median <"$build/startup-bare")
diodes=$(median <"$build/startup-diodes")
echo "start-up to first paint under Wine (median of $runs): diodes.exe $diodes ms, bare Qt window $bare ms, ratio $(awk "BEGIN { printf \"%.2f\", $diodes / $bare }")"
