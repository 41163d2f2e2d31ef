#!/usr/bin/env bash
# End-to-end: a talk balloon on a photo. kwinto under its own Xvfb opens a photo, "Insert" >
# "Talkballoon" adds a balloon with its handles, typing goes through the object properties
# dialog's memo into the balloon, the mouse drags it to another place, and closing asks
# whether to save the changed photo.
#
#   kwinto_balloon_e2e.sh KWINTO BIN_FOLDER EXAMPLE_FOLDER
# Set KEEP_SHOTS=FOLDER to keep the screenshots.
set -euo pipefail
kwinto="$(realpath -- "$1")"
bin="$(realpath -- "$2")"
example="$(realpath -- "$3")"
. "$(dirname "$0")/xvfb_session.sh"

# The page beside the tool palette, in the main window; the menu bar's "Insert" title.
page="70 95 925 620"
insert_x=100
menu_y=8

# changes NAME: where screenshot NAME differs from the one before the balloon, on the page.
changes() {
    "$bin/screendiff" "$work/base.png" "$work/$1.png" $page
}

# shows_balloon NAME MIN_COUNT: screenshot NAME shows something the size of a 180 x 120
# balloon with its handles, of at least MIN_COUNT changed pixels; sets box and count.
shows_balloon() {
    grab "$1" "$main_window"
    local found
    found="$(changes "$1")" || return 1
    [ "$found" != none ] || return 1
    read -r box_x box_y box_w box_h count <<<"$found"
    [ "$box_w" -ge 186 ] && [ "$box_w" -le 200 ] && [ "$box_h" -ge 126 ] && [ "$box_h" -le 140 ] &&
        [ "$count" -ge "$2" ]
}

start_kwinto "$program/Albums/Album1/Sunset.jpg"
find_window 30 --name 'freeware \[Nokia 6230\]$' >/dev/null ||
    fail "the photo's tab did not open"
wait_until 10 grab base "$main_window" || fail "no first screenshot"

# Insert > Talkballoon, by the keyboard once the menu is down.
click "$insert_x" "$menu_y"
wait_until 5 test -n "$(kwinto_popups)" || fail "the Insert menu did not drop down"
xdotool key Down Return
find_window 10 --onlyvisible --name '^Object properties$' >/dev/null ||
    fail "no object properties dialog after adding a balloon"
wait_until 10 shows_balloon added 300 || fail "no balloon with handles appeared: $(changes added)"
added_x=$box_x added_y=$box_y added_count=$count

# The memo has the keyboard; the balloon shows the text after a pause in the typing.
xdotool type --delay 20 "Hello world"
wait_until 10 shows_balloon typed $((added_count + 150)) ||
    fail "the typed text did not reach the balloon: $(changes typed) after $added_count"
typed_count=$count

# Drag the balloon by its body 60 right and 40 down, as a hand would: in steps.
from_x=$((added_x + box_w / 2))
from_y=$((added_y + box_h / 2 - 10))
xdotool mousemove --window "$main_window" "$from_x" "$from_y" mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove --window "$main_window" $((from_x + step * 10)) $((from_y + step * 20 / 3))
done
xdotool mousemove --window "$main_window" $((from_x + 60)) $((from_y + 40)) mouseup 1
dragged() {
    shows_balloon dragged $((typed_count - 200)) &&
        [ "$box_x" -eq $((added_x + 60)) ] && [ "$box_y" -eq $((added_y + 40)) ]
}
wait_until 10 dragged ||
    fail "the balloon did not move by (60, 40) from $added_x,$added_y: $(changes dragged)"

# The changed photo is not closed without a question; No closes without saving.
kill -TERM "$kwinto_pid"
# The question's buttons sit at fixed places: No is the middle one.
question="$(find_window 10 --onlyvisible --name '^Information$')" ||
    fail "closing the changed photo did not ask to save it"
xdotool mousemove --window "$question" 159 77 click 1
stop_kwinto_answered() {
    timeout 30 tail -s 0.1 --pid="$kwinto_pid" -f /dev/null || return 1
    local status=0
    wait "$kwinto_pid" || status=$?
    kwinto_pid=""
    [ "$status" -eq 0 ]
}
stop_kwinto_answered || fail "kwinto did not end normally after No"
echo "PASS"
