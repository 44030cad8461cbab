#!/usr/bin/env bash
# Plays one round in the real program on a private X server, as a pupil
# would: mouse clicks and keys through xdotool, the message box read back by
# selecting and copying its text, the picture display read from screenshots.
# Usage: play_a_round.sh path/to/diodes[.exe] [screenshot.png]
set -euo pipefail

program=$1
screenshot=${2:-}
run=("$program")
# The Windows build plays under Wine (scripts/windows.sh).
[[ $program == *.exe ]] && run=(wine "$program")
source "$(dirname "$0")/../../scripts/support.sh"
# What the pupil must see, from the one table every test reads.
eval "$(python3 "$(dirname "$0")/../expected.py")"
width=${expected_window_size[0]}
height=${expected_window_size[1]}

start_x_server
export DISPLAY=$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Qt's own options must change nothing: the program takes no command line.
"${run[@]}" -platform no-such-platform -reverse extra words >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
# Searched for until a deadline, and kept only once its size can be read:
# under Wine a window found a moment too early may be gone again.
find_window() {
    window=$(xdotool search --onlyvisible --name "$expected_caption" 2>/dev/null | head -n1)
    [ -n "$window" ] && xdotool getwindowgeometry "$window" >/dev/null 2>&1
}
if ! eventually 30 find_window; then
    cat "$work/program.log"
    echo "FAIL: the program showed no window"
    exit 1
fi
[ "${run[0]}" = wine ] && expect_the_one_wine
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ] || fail "window is ${WIDTH}x$HEIGHT, not ${width}x$height"
left=$X
top=$Y
# Centred on the 1024 x 768 screen.
# On Windows the frame goes where the window would be centred, and the title
# bar above the window moves it down by its height.
title_bar=0
[ "${run[0]}" = wine ] && title_bar=30
[ $((left - (1024 - width) / 2)) -ge -1 ] && [ $((left - (1024 - width) / 2)) -le 1 ] \
    && [ $((top - (768 - height) / 2)) -ge -1 ] && [ $((top - (768 - height) / 2)) -le $((1 + title_bar)) ] \
    || fail "window at $left,$top is not centred"

# The X server hands the program clicks and keys in the order they are
# made, so nothing waits after them; what the program shows is read until it
# is as expected or a deadline passes.
click() { xdotool mousemove --sync $((left + $1)) $((top + $2)) click 1; }
keys() { xdotool key --delay 80 "$@"; }

# What the message box says, as the pupil could copy it out: nothing when
# the copy cannot be read. A marker goes into the clipboard first and must
# read back before the copy, so that an earlier copy never reads as this
# one; once the copy replaces it, the copy is what reads back. Under Wine the
# clipboard passes through Wine's own clipboard, which now and then is a
# moment behind the X server: each step waits for what it expects.
message() {
    local marker="copy-not-made-$RANDOM$RANDOM"
    printf '%s' "$marker" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    pids+=($!)
    eventually 5 clipboard_reads "$marker" || return 0
    keys ctrl+a ctrl+c
    eventually 5 clipboard_replaced "$marker" || return 0
    xclip -o -selection clipboard
}
clipboard_reads() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
clipboard_replaced() {
    local now
    now=$(xclip -o -selection clipboard 2>/dev/null) && [ -n "$now" ] && [ "$now" != "$1" ]
}
message_is() {
    seen=$(message)
    [ "$seen" = "$1" ]
}
expect_message() {
    eventually 30 message_is "$1" || fail "$2: message box says '$seen', expected '$1'"
}

# Colours in the picture display's inner area.
picture_colours() {
    local x y w h
    read -r x y w h <<<"${expected_picture_area[*]}"
    import -window root -crop "${w}x$h+$((left + x))+$((top + y))" +repage "$work/picture.png"
    convert "$work/picture.png" -format '%k' info:
}
# $1 describes the picture; the rest compares its number of colours, as test does.
expect_picture() {
    local what=$1
    shift
    picture_has() {
        colours=$(picture_colours)
        [ "$colours" "$@" ]
    }
    eventually 10 picture_has "$@" || fail "$what: the picture display has $colours colours"
}


# The keyboard is in the message box from the start.
assignment_starts() {
    seen=$(message | head -n1)
    [ "$seen" = "$expected_assignment_first_line" ]
}
eventually 30 assignment_starts || fail "at start the message box says '$seen'"
expect_picture "at start, an empty picture display" -eq 1

click "${expected_checkButton[@]}"
click "${expected_messageBox[@]}"
expect_message "$expected_incomplete" 'check with nothing chosen'

# A right answer: the light-emitting diode, its row reached with the arrow keys.
click "${expected_kindRow0[@]}"
keys Down Down Down Down
expect_picture "after picking a kind, a picture" -gt 8
click "${expected_definitionRow0[@]}"
keys Down Down Down Down
keys Return Escape
if [ -n "$screenshot" ]; then
    import -window "$window" "$work/before.png"
    click "${expected_checkButton[@]}"
    # Once the answer shows, the window differs from the one before the press.
    window_changed() {
        import -window "$window" "$screenshot"
        [ "$(compare -metric AE "$work/before.png" "$screenshot" null: 2>&1 || true)" != 0 ]
    }
    eventually 10 window_changed || fail "the window did not change for the screenshot"
else
    click "${expected_checkButton[@]}"
fi
click "${expected_messageBox[@]}"
expect_message "$expected_led_right_answer" 'right answer'

# A wrong one: the same kind with the first definition.
click "${expected_definitionRow0[@]}"
click "${expected_checkButton[@]}"
click "${expected_messageBox[@]}"
expect_message "$expected_wrong" 'wrong answer'

# Clearing keeps the picture and asks for a new choice; a kind alone is incomplete.
before_clear=$(picture_colours)
click "${expected_clearButton[@]}"
click "${expected_messageBox[@]}"
expect_message "$expected_prompt" 'after clearing'
# No deadline can show that something stays as it was; by the time the
# message reads back, the clear has been handled and, 80 ms of keys later,
# repainted.
[ "$(picture_colours)" = "$before_clear" ] || fail "clearing changed the picture"
click "${expected_kindRow0[@]}"
keys Home Down Down Down
click "${expected_checkButton[@]}"
click "${expected_messageBox[@]}"
expect_message "$expected_incomplete" 'kind only after clearing'

# The laser diode's photograph is in colour.
expect_picture "the laser diode's photograph, in colour" -gt 100

# Keyboard only: Tab to the check button and press it with Space. Cleared
# first, so that the answer is not already in the message box.
click "${expected_clearButton[@]}"
click "${expected_messageBox[@]}"
expect_message "$expected_prompt" 'cleared before pressing with Space'
keys Tab Tab Tab space
click "${expected_messageBox[@]}"
expect_message "$expected_incomplete" 'check pressed with Space'
# The keypad's Enter and Return press the focused button too.
keys Tab Tab Tab Tab KP_Enter
click "${expected_messageBox[@]}"
expect_message "$expected_prompt" 'clear pressed with the keypad Enter'
keys Tab Tab Tab Return
click "${expected_messageBox[@]}"
expect_message "$expected_incomplete" 'check pressed with Return'

kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the round"
if [ "$failures" -gt 0 ]; then
    cat "$work/program.log"
    echo "$failures failed"
    exit 1
fi
echo "the round played as expected"
