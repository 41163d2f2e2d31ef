#!/usr/bin/env bash
# End-to-end: the real kwinto under its own Xvfb, in a fresh program folder, with a photo on
# its command line. Checks the photo's tab is active (window caption), closes the program as
# the desktop would (SIGTERM, handled as a normal close) and checks the [Reopen] keys; then
# starts it again with its start-up tip and closes it while the tip is open.
#
#   kwinto_e2e.sh KWINTO EXAMPLE_FOLDER
set -euo pipefail
kwinto="$(realpath -- "$1")"
example="$(realpath -- "$2")"

work="$(mktemp -d)"
xvfb_pid=""
kwinto_pid=""
cleanup() {
    [ -n "$kwinto_pid" ] && kill -KILL "$kwinto_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/kwinto.log" ] && cat "$work/kwinto.log" >&2
    exit 1
}

# wait_window PATTERN: waits (30 s at most) for a window of that name. A window that closes
# while xdotool reads it (the opening progress) makes xdotool fail with an X error: that
# only means looking again.
wait_window() {
    local deadline=$((SECONDS + 30))
    until xdotool search --name "$1" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# The program folder: an album with a photo whose device is recorded, and no tip at start
# (a modal tip would wait for an answer).
program="$work/program"
mkdir -p "$program/Albums/Album1"
cp "$example/Albums/Album1/Sunset.jpg" "$example/Albums/Album1/Photoinfo.ini" \
    "$program/Albums/Album1/"
cp "$example/Album.tqz" "$program/"
printf '[Startup]\nShowTip=0\n' > "$program/Joliq.ini"
photo="$program/Albums/Album1/Sunset.jpg"

# Xvfb picks a free display and reports it once it accepts clients.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/displayfd" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 30 display <"$work/displayfd" || fail "Xvfb did not start"
export DISPLAY=":$display"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
unset QT_QPA_PLATFORM

(cd "$program" && exec "$kwinto" "$photo") >"$work/kwinto.log" 2>&1 &
kwinto_pid=$!

caption="Zeduda Kwinto 1.7 - freeware \\[Nokia 6230\\]"
wait_window "^${caption}\$" ||
    fail "no window captioned with the photo tab's device"

kill -TERM "$kwinto_pid"
status=0
timeout 30 tail -s 0.1 --pid="$kwinto_pid" -f /dev/null || fail "kwinto did not close"
wait "$kwinto_pid" || status=$?
kwinto_pid=""
[ "$status" -eq 0 ] || fail "kwinto exited with $status"

ini="$program/Joliq.ini"
grep -qx "Filename0=$photo" "$ini" || fail "Filename0 is not the photo: $(cat "$ini")"
for n in 1 2 3 4 5 6 7 8 9; do
    grep -qx "Filename$n=" "$ini" || fail "Filename$n is not written empty: $(cat "$ini")"
done
grep -qx "ShowTip=0" "$ini" || fail "ShowTip not written back: $(cat "$ini")"

# Second start without a tip setting: the start-up tip opens, and closing the program while
# it waits for an answer must still end it normally and keep the reopen list.
printf '[Reopen]\nFilename0=%s\n' "$photo" >"$ini"
(cd "$program" && exec "$kwinto") >"$work/kwinto.log" 2>&1 &
kwinto_pid=$!
wait_window '^Tip!$' || fail "no start-up tip"
kill -TERM "$kwinto_pid"
timeout 30 tail -s 0.1 --pid="$kwinto_pid" -f /dev/null || fail "kwinto hung with its tip open"
status=0
wait "$kwinto_pid" || status=$?
kwinto_pid=""
[ "$status" -eq 0 ] || fail "kwinto exited with $status"
grep -qx "ShowTip=1" "$ini" || fail "ShowTip=1 not written back: $(cat "$ini")"
grep -qx "Filename0=$photo" "$ini" || fail "reopen list lost: $(cat "$ini")"
echo "PASS"
