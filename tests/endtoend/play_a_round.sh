#!/usr/bin/env bash
# Plays one round in the real program on a private X server, as a pupil
# would: mouse clicks and keys through xdotool, the message box read back by
# selecting and copying its text, the picture display read from screenshots.
# Usage: play_a_round.sh path/to/diodes [screenshot.png]
set -euo pipefail

program=$1
screenshot=${2:-}
source "$(dirname "$0")/../scriptsupport.sh"

start_x_server
export DISPLAY=$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Qt's own options must change nothing: the program takes no command line.
"$program" -platform no-such-platform -reverse extra words >"$work/program.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Физика - Полупроводникови диоди' | head -n1)
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 609 ] && [ "$HEIGHT" = 345 ] || fail "window is ${WIDTH}x$HEIGHT, not 609x345"
left=$X
top=$Y
# Centred on the 1024 x 768 screen.
[ $((left - (1024 - 609) / 2)) -ge -1 ] && [ $((left - (1024 - 609) / 2)) -le 1 ] \
    && [ $((top - (768 - 345) / 2)) -ge -1 ] && [ $((top - (768 - 345) / 2)) -le 1 ] \
    || fail "window at $left,$top is not centred"

click() { xdotool mousemove --sync $((left + $1)) $((top + $2)) click 1; sleep 0.3; }
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }

# What the message box says, as the pupil could copy it out.
message() {
    keys ctrl+a ctrl+c
    xclip -o -selection clipboard
}

# The program answers in its own time: look again for a few seconds.
expect_message() {
    local seen
    for _ in $(seq 20); do
        seen=$(message)
        [ "$seen" = "$1" ] && return 0
        sleep 0.25
    done
    fail "$2: message box says '$seen', expected '$1'"
}

# Colours in the picture display's inner area.
picture_colours() {
    import -window root -crop 125x109+$((left + 10))+$((top + 210)) +repage "$work/picture.png"
    convert "$work/picture.png" -format '%k' info:
}

kind_row0=(20 70)
definition_row0=(200 70)
check_button=(96 188)
clear_button=(264 188)
message_box=(300 260)

# The keyboard is in the message box from the start.
first_line=$(message | head -n1)
[ "$first_line" = "Да се състави проект, чрез който се осъществява междупредметна връзка Физика и Информатика." ] \
    || fail "at start the message box says '$first_line'"
[ "$(picture_colours)" = 1 ] || fail "the picture display is not empty at start"

click "${check_button[@]}"
click "${message_box[@]}"
expect_message 'Непълен избор!' 'check with nothing chosen'

# A right answer: the light-emitting diode, its row reached with the arrow keys.
click "${kind_row0[@]}"
keys Down Down Down Down
[ "$(picture_colours)" -gt 8 ] || fail "no picture after picking a kind"
click "${definition_row0[@]}"
keys Down Down Down Down
keys Return Escape
click "${check_button[@]}"
if [ -n "$screenshot" ]; then
    sleep 1
    import -window "$window" "$screenshot"
fi
click "${message_box[@]}"
expect_message $'Название: светодиод \nОпределение: излъчва светлина при право свързване\nВерен избор' 'right answer'

# A wrong one: the same kind with the first definition.
click "${definition_row0[@]}"
click "${check_button[@]}"
click "${message_box[@]}"
expect_message 'Грешен избор!!!' 'wrong answer'

# Clearing keeps the picture and asks for a new choice; a kind alone is incomplete.
before_clear=$(picture_colours)
click "${clear_button[@]}"
click "${message_box[@]}"
expect_message 'Направете своя избор!' 'after clearing'
[ "$(picture_colours)" = "$before_clear" ] || fail "clearing changed the picture"
click "${kind_row0[@]}"
keys Home Down Down Down
click "${check_button[@]}"
click "${message_box[@]}"
expect_message 'Непълен избор!' 'kind only after clearing'

# The laser diode's photograph is in colour.
laser_colours=$(picture_colours)
[ "$laser_colours" -gt 100 ] || fail "the laser diode's picture has only $laser_colours colours"

# Keyboard only: Tab to the check button and press it with Space.
click "${message_box[@]}"
keys Tab Tab Tab space
click "${message_box[@]}"
expect_message 'Непълен избор!' 'check pressed with Space'
# The keypad's Enter and Return press the focused button too.
keys Tab Tab Tab Tab KP_Enter
click "${message_box[@]}"
expect_message 'Направете своя избор!' 'clear pressed with the keypad Enter'
keys Tab Tab Tab Return
click "${message_box[@]}"
expect_message 'Непълен избор!' 'check pressed with Return'

kill -0 "${pids[1]}" 2>/dev/null || fail "the program ended during the round"
if [ "$failures" -gt 0 ]; then
    cat "$work/program.log"
    echo "$failures failed"
    exit 1
fi
echo "the round played as expected"
