# Sourced by the end-to-end scripts that look at kwinto's windows: an Xvfb of its own, a
# fresh program folder, kwinto started and stopped, screenshots and their colours.
#
# Needs: $kwinto, $bin (folder of screengrab and screencolours), $example (example folder).
# Gives: $work, $program, $DISPLAY, $kwinto_pid, $main_window and the functions below.

work="$(mktemp -d)"
xvfb_pid=""
kwinto_pid=""
cleanup() {
    if [ -n "${KEEP_SHOTS:-}" ]; then
        mkdir -p "$KEEP_SHOTS" && cp "$work"/*.png "$KEEP_SHOTS/" 2>/dev/null || true
    fi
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

# The program folder: the example album and no tip at start (a modal tip waits for an answer).
program="$work/program"
mkdir -p "$program/Albums/Album1"
cp "$example/Albums/Album1/"*.jpg "$example/Albums/Album1/Photoinfo.ini" "$program/Albums/Album1/"
cp "$example/Album.tqz" "$example/Zeduda Help.html" "$program/"
printf '[Startup]\nShowTip=0\n' >"$program/Joliq.ini"

# Xvfb picks a free display and reports it once it accepts clients.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 30 display <"$work/displayfd" || fail "Xvfb did not start"
export DISPLAY=":$display"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# find_window SECONDS SEARCH-ARGUMENTS...: the first window xdotool finds, waiting up to
# SECONDS for one. A window that closes while xdotool reads it (a progress dialog) makes
# xdotool fail with an X error: that only means looking again.
find_window() {
    local deadline=$((SECONDS + $1)) found
    shift
    while :; do
        found="$(xdotool search "$@" 2>/dev/null | head -1)" || found=""
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# start_kwinto ARG...: starts kwinto in the program folder and waits for its main window.
start_kwinto() {
    (cd "$program" && exec "$kwinto" "$@") >"$work/kwinto.log" 2>&1 &
    kwinto_pid=$!
    main_window="$(find_window 30 --name '^Zeduda Kwinto 1\.7 - freeware')" ||
        fail "no main window"
}

# stop_kwinto: closes kwinto as the desktop would and checks it ends normally.
stop_kwinto() {
    kill -TERM "$kwinto_pid"
    timeout 30 tail -s 0.1 --pid="$kwinto_pid" -f /dev/null || fail "kwinto did not close"
    local status=0
    wait "$kwinto_pid" || status=$?
    kwinto_pid=""
    [ "$status" -eq 0 ] || fail "kwinto exited with $status"
}

# click X Y: a left click at X,Y inside the main window.
click() {
    xdotool mousemove --window "$main_window" "$1" "$2" click 1
}

# grab NAME [WINDOW]: a screenshot of the screen (or one window) into $work/NAME.png.
grab() {
    "$bin/screengrab" "$work/$1.png" ${2:+"$2"} 2>/dev/null || fail "no screenshot $1"
}

# colours NAME X Y W H: the colours of a rectangle of screenshot NAME, most frequent first.
colours() {
    "$bin/screencolours" "$work/$1.png" "$2" "$3" "$4" "$5"
}

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds; false when time runs out.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# kwinto_popups: the visible windows of kwinto other than the main window (menus, dialogs).
kwinto_popups() {
    xdotool search --onlyvisible --pid "$kwinto_pid" 2>/dev/null | grep -vx "$main_window" || true
}

panel_colour="$("$bin/screencolours" --window-colour 2>/dev/null)" ||
    fail "no window colour"
