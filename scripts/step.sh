# step NAME COMMAND...: runs one step of a build script with its output in
# $logs/NAME.log, shown only when it fails (then the script stops). A step
# that takes minutes says what it is doing once a minute: its log's latest
# line, such as the file being compiled or linked or the test being run.
# Sourced by scripts that set $logs.
step() {
    local name=$1 log=$logs/$1.log status=0 reporter
    shift
    echo "== $name"
    : >"$log"
    (
        while sleep 60; do
            echo "   $name: $(tail -n 1 "$log" | cut -c1-150)"
        done
    ) &
    reporter=$!
    "$@" >"$log" 2>&1 || status=$?
    kill "$reporter" 2>/dev/null
    wait "$reporter" 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log"
        echo "$(basename "$0"): $name failed; its whole log is $log"
        exit 1
    fi
}
