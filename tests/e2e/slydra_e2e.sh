#!/usr/bin/env bash
# End-to-end: the real slydra under its own Xvfb and session bus, installed in a fresh
# program folder, plays a three-picture slideshow given on its command line: steps with the
# keyboard, plays full screen with the desktop's screensaver held off (a stand-in service
# records the calls), stops, loses its hold when it is killed, and on SIGTERM ends normally,
# leaving no extracted picture behind and its browse folder in DiaJOLIQ.ini.
#
#   slydra_e2e.sh SLYDRA KWINTO_TOOL SCREENGRAB INHIBIT_STANDIN
# E2E_SHOTS=DIR keeps the screenshots.
set -euo pipefail
if [ -z "${TOLVAR_E2E_BUS:-}" ]; then
    TOLVAR_E2E_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
here="$(dirname "$(realpath -- "$0")")"
slydra_built="$(realpath -- "$1")"
tool="$(realpath -- "$2")"
grab="$(realpath -- "$3")"
standin="$(realpath -- "$4")"

work="$(mktemp -d)"
xvfb_pid=""
slydra_pid=""
standin_pid=""
cleanup() {
    [ -n "$slydra_pid" ] && kill -KILL "$slydra_pid" 2>/dev/null || true
    [ -n "$standin_pid" ] && kill "$standin_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    if [ -n "${E2E_SHOTS:-}" ]; then mkdir -p "$E2E_SHOTS" && cp "$work"/*.png "$E2E_SHOTS"/ 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/slydra.log" ] && cat "$work/slydra.log" >&2
    exit 1
}
source "$here/e2e_support.sh"
# The waits below end as soon as what they wait for is there; their limits are generous, since
# the sanitizer build on a busy machine takes many times longer.

# The player in a program folder of its own, as installed; private temporary and settings
# folders.
program="$work/program"
mkdir -p "$program" "$work/tmp" "$work/pictures"
cp "$slydra_built" "$program/slydra"
export TMPDIR="$work/tmp" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
unset QT_QPA_PLATFORM
bmp "$work/pictures/red.bmp" 255 0 0
bmp "$work/pictures/green.bmp" 0 255 0
bmp "$work/pictures/blue.bmp" 0 0 255
show="$work/Holiday.QXV"
"$tool" slideshow create "$show" "$work/pictures/red.bmp" "$work/pictures/green.bmp" \
    "$work/pictures/blue.bmp" >/dev/null

start_xvfb "$work"
"$standin" "$work/calls.log" >"$work/standin.out" &
standin_pid=$!
wait_for 30 grep -q ready "$work/standin.out" || fail "the screensaver stand-in did not start"

start_slydra() {
    (cd "$work" && exec "$program/slydra" "$@") >"$work/slydra.log" 2>&1 &
    slydra_pid=$!
    # Only the shown window: Qt also names its hidden 1 x 1 client-leader window after the
    # program, and a search that comes early may find that one alone.
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Slydra$' | head -1) ||
        fail "no player window"
    measure
}
# The window's place and the middle of its picture area.
measure() {
    read -r wx wy ww wh < <(xdotool getwindowgeometry --shell "$window" |
        awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
    cx=$((wx + ww / 2))
    cy=$((wy + wh / 2 + 20))
}
# picture_is SHOT COLOUR: the middle of the picture area shows that colour; measured anew each
# time, since a window may still take its final size after it appears.
picture_is() {
    measure
    shows "$grab" "$work/$1" "$cx" "$cy" "$2"
}
start_slydra "$show"
wait_for 30 picture_is 1-first.png red || fail "picture 1 not shown"
xdotool key --window "$window" Right
wait_for 30 picture_is 2-right.png green || fail "Right did not show picture 2"
xdotool key --window "$window" End
wait_for 30 picture_is 3-end.png blue || fail "End did not show picture 3"
xdotool key --window "$window" Home
wait_for 30 picture_is 4-home.png red || fail "Home did not show picture 1"
[ -z "$(ls -A "$work/tmp/tolvar"/slydra-*/ 2>/dev/null)" ] || fail "extracted pictures left behind"

# Play: the small play button above the picture, centred in the window.
xdotool mousemove $((wx + ww / 2 - 63)) $((wy + 37)) click 1
wait_for 30 grep -q "^Inhibit 1 Slydra" "$work/calls.log" || fail "screensaver not held off while playing"
wait_for 30 bash -c "xdotool getwindowgeometry '$window' | grep -q 'Geometry: 1280x800'" ||
    fail "play is not full screen"
wait_for 30 shows "$grab" "$work/5-playing.png" 640 420 red || fail "no picture while playing"
# Stop on the navigation bar at the bottom of the screen.
xdotool mousemove $((640 - 130 + 66 + 14)) $((800 - 60 + 4 + 14)) click 1
wait_for 30 grep -q "^UnInhibit 1" "$work/calls.log" || fail "Stop did not release the screensaver"
"$grab" "$work/6-stopped.png" >/dev/null 2>&1

# Playing again, then killed: the service sees the player leave the bus. Without a window
# manager the window keeps the screen's size, and its buttons are centred again.
measure
xdotool mousemove $((wx + ww / 2 - 63)) $((wy + 37)) click 1
wait_for 30 grep -q "^Inhibit 2 Slydra" "$work/calls.log" || fail "second play not held off"
crashed=$slydra_pid
kill -KILL "$slydra_pid"
wait "$slydra_pid" 2>/dev/null || true
slydra_pid=""
wait_for 30 grep -q "^Gone 2" "$work/calls.log" || fail "the hold of a killed player stayed"
ls -d "$work/tmp/tolvar/slydra-$crashed-"* >/dev/null 2>&1 || fail "expected the crashed player's folder"

# A new player clears what the killed one left, and ends normally on SIGTERM.
start_slydra "$show"
wait_for 30 picture_is 7-again.png red || fail "restart shows no picture"
! ls -d "$work/tmp/tolvar/slydra-$crashed-"* >/dev/null 2>&1 || fail "the crashed player's folder stayed"
kill -TERM "$slydra_pid"
status=0
timeout 30 tail -s 0.1 --pid="$slydra_pid" -f /dev/null || fail "slydra did not end on SIGTERM"
wait "$slydra_pid" || status=$?
slydra_pid=""
[ "$status" -eq 0 ] || fail "slydra exited with $status"
[ -z "$(ls -A "$work/tmp/tolvar" 2>/dev/null | grep '^slydra-')" ] || fail "extract folder left behind"
grep -qx "pathname=$program/" "$program/DiaJOLIQ.ini" || fail "browse folder not written: $(cat "$program/DiaJOLIQ.ini")"
echo "PASS"
