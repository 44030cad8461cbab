#!/usr/bin/env bash
# Builds the program and every test, and runs them all; then builds them all
# again with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer in
# build-asan and runs every test once more, failing on any report.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIODES_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
# Reports go to files as well, so that one from a process whose exit status
# no test looks at (the program under the end-to-end test) still counts.
reports="$PWD/build-asan/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
status=0
ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan" \
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)" || status=$?
if [ -n "$(ls -A "$reports")" ]; then
    cat "$reports"/*
    echo "Sanitizer reports above, in $reports"
    exit 1
fi
exit "$status"
