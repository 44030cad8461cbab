#!/usr/bin/env bash
# Without a display the program says so in one line instead of Qt's abort,
# and the command it advises, typed in as printed from another folder, shows
# its window. Started by a relative path, as scripts/start.sh starts it.
# Usage: without_a_display.sh path/to/diodes
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/../../scripts/support.sh"
# What the pupil must see, from the one table every test reads.
eval "$(python3 "$(dirname "$0")/../expected.py")"

headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
status=0
output=$(cd "$(dirname "$program")" && "${headless[@]}" "./$(basename "$program")" 2>&1) || status=$?
echo "$output"
[ "$status" -eq 1 ] || fail "the program ended with $status, not 1"
[ "$(wc -l <<<"$output")" -eq 1 ] || fail "the program said more than one line"
advice=${output#*use: }
[ "$advice" != "$output" ] || fail "the program advises no command"
read -ra words <<<"$advice"
[ "${words[0]}" = xvfb-run ] || fail "the advice does not start with xvfb-run"
command -v "${words[0]}" >/dev/null || fail "the advised command ${words[0]} is not on this machine"
[ "${words[-1]}" -ef "$program" ] || fail "the advice starts ${words[-1]}, not the program"
# A machine without xvfb-run is told where to get it.
missing=$(cd "$work" && "${headless[@]}" PATH=/nonexistent "$program" 2>&1 || true)
[[ $missing == *"install Debian's xvfb and xauth packages"* ]] \
    || fail "without xvfb-run the program does not say how to get it: $missing"
if [ "$failures" -gt 0 ]; then
    echo "$failures failed"
    exit 1
fi

# The advice as printed, with nothing of the caller's display; it runs until
# the window is closed, so once the window shows, the program is ended.
cd "$work"
"${headless[@]}" "${words[@]}" >"$work/advice.log" 2>&1 &
xvfb_run=$!
pids+=("$xvfb_run")
shown=
deadline=$((SECONDS + 30))
while [ -z "$shown" ] && [ "$SECONDS" -lt "$deadline" ] && kill -0 "$xvfb_run" 2>/dev/null; do
    for child in $(ps --ppid "$xvfb_run" -o pid=); do
        [ "/proc/$child/exe" -ef "$program" ] || continue
        pids+=("$child")
        # The display and authority that xvfb-run gave the program.
        environment=$(tr '\0' '\n' <"/proc/$child/environ")
        child_display=$(sed -n 's/^DISPLAY=//p' <<<"$environment")
        child_authority=$(sed -n 's/^XAUTHORITY=//p' <<<"$environment")
        shown=$(DISPLAY=$child_display XAUTHORITY=$child_authority timeout 20 \
            xdotool search --sync --onlyvisible --name "$expected_caption" | head -n1 || true)
        [ -n "$shown" ] && kill "$child"
        break
    done
    [ -n "$shown" ] || sleep 0.1
done
if [ -z "$shown" ]; then
    cat "$work/advice.log"
    echo "FAIL: the advised command showed no window"
    exit 1
fi
wait "$xvfb_run" || true
echo "the advice, run as printed, showed the window"
