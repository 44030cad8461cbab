#!/usr/bin/env bash
# Builds the program and every test, and runs them all; then builds them all
# again with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer in
# build-asan and runs every test once more, failing on any report. The second
# run happens even when the first fails, since a sanitizer's report often
# explains a plain failure; the last two lines give both results.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test

# Runs the tests of build folder $1, with the environment settings that
# follow, keeping CTest's output in $1/ctest.log; sets $result to CTest's
# summary, with the names of the tests that failed.
run_tests() {
    local build=$1
    shift
    local status=0
    env "$@" ctest --test-dir "$build" --no-tests=error --output-on-failure -j"$(nproc)" 2>&1 | tee "$build/ctest.log" || status=$?
    result=$(grep -E '^[0-9]+% tests passed' "$build/ctest.log" || echo "no summary: CTest ended with status $status")
    local failed
    failed=$(awk '/^The following tests FAILED:/ {listed = 1; next}
                  listed && /^[[:space:]]+[0-9]+ - / {printf " %s", $3; next}
                  {listed = 0}' "$build/ctest.log")
    [ -z "$failed" ] || result+=":$failed"
    return "$status"
}

bash scripts/linux-build.sh
plain_status=0
run_tests build || plain_status=$?
plain=$result

source scripts/ccache-env.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIODES_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build build-asan -j"$(nproc)"
# Reports go to files as well, so that one from a process whose exit status
# no test looks at (the program under the end-to-end test) still counts.
reports="$PWD/build-asan/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
sanitizer_status=0
run_tests build-asan \
    ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan" || sanitizer_status=$?
sanitized=$result
report_count=$(find "$reports" -type f | wc -l)
if [ "$report_count" -gt 0 ]; then
    cat "$reports"/*
    echo "Sanitizer reports above, in $reports"
    sanitized+="; $report_count sanitizer reports"
    sanitizer_status=1
fi

echo
echo "Plain build (build):          $plain"
echo "Sanitizer build (build-asan): $sanitized"
[ "$plain_status" -eq 0 ] && [ "$sanitizer_status" -eq 0 ]
