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

# The process ids of the Wine servers of $WINEPREFIX: Wine keeps at most one
# per prefix, while other jobs may run their own beside it.
wine_servers() {
    local pid
    for pid in $(pgrep -x 'wineserver(32|64)?'); do
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
    done
    return 0
}

# The X server of the desktop process of $WINEPREFIX (explorer.exe /desktop),
# which serves Wine's clipboard.
wine_desktop_display() {
    local pid
    for pid in $(pgrep -f 'explorer\.exe /desktop'); do
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" \
            && tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | sed -n 's/^DISPLAY=//p'
    done
    return 0
}

# Once a Wine program has shown its window: it met the one Wine server that
# scripts/windows.sh keeps for the run, and that server's desktop, on this X
# server. On any other X server the program would copy into a clipboard no
# test reads.
expect_the_one_wine() {
    local before=$failures
    [ "$DISPLAY" = "${DIODES_WINE_DISPLAY:-}" ] \
        || fail "Wine runs on X display $DISPLAY, not on the run's ${DIODES_WINE_DISPLAY:-(none: run through scripts/windows.sh)}"
    local servers desktop
    servers=$(wine_servers | tr '\n' ' ')
    [ "$servers" = "${DIODES_WINESERVER:-} " ] \
        || fail "the Wine server of $WINEPREFIX is '${servers% }', not the run's '${DIODES_WINESERVER:-}'"
    desktop=$(wine_desktop_display | sort -u | tr '\n' ' ')
    [ "$desktop" = "$DISPLAY " ] || fail "Wine's desktop is on X display '${desktop% }', not on $DISPLAY"
    [ "$failures" -gt "$before" ] || echo "Wine: server $DIODES_WINESERVER and its desktop on X display $DISPLAY"
}

# Starts the Windows program $1 under Wine and ends it once its window shows
# and it met the run's one Wine; $2 names it in a failure.
wine_program_shows_its_window() {
    wine "$1" >"$work/program.log" 2>&1 &
    local started=$!
    if timeout 30 xdotool search --sync --onlyvisible --name 'Физика - Полупроводникови диоди' >/dev/null; then
        expect_the_one_wine
    else
        cat "$work/program.log"
        fail "$2 showed no window"
    fi
    kill "$started" 2>/dev/null || true
    wait "$started" 2>/dev/null || true
}
