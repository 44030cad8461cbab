# Shared by the shell tests, the Windows script and the bench: a scratch
# folder and background processes that go away on exit, a failure count, and
# a private X server.

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs a command until it succeeds; fails when $1 seconds have passed first.
eventually() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Starts an X server on a display number of its own, so that parallel tests
# never meet, and sets $display to it. Without one no test can run: the
# script ends here, saying why. Its keys never repeat: on a busy machine a
# key held a moment between press and release would otherwise arrive twice.
start_x_server() {
    # Under Wine all share the one scripts/windows.sh starts: Wine's desktop
    # process, which serves the clipboard, stays on the first it meets.
    if [ -n "${DIODES_WINE_DISPLAY:-}" ]; then
        display=$DIODES_WINE_DISPLAY
        return
    fi
    exec 3>"$work/display"
    Xvfb -displayfd 3 -r -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    local xvfb=$!
    pids+=("$xvfb")
    exec 3>&-
    if ! eventually 10 test -s "$work/display"; then
        cat "$work/xvfb.log"
        if kill -0 "$xvfb" 2>/dev/null; then
            echo "FAIL: Xvfb named no display within 10 seconds"
        else
            echo "FAIL: Xvfb ended without naming a display"
        fi
        exit 1
    fi
    display=":$(head -n1 "$work/display")"
}
