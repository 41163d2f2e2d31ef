#!/usr/bin/env bash
# End-to-end: the real velmorax under its own Xvfb.
# - Started as xscreensaver starts a hack (--window-id in hex, and --root with
#   XSCREENSAVER_WINDOW in decimal) it draws the configured photo into a window this test
#   made, and ends within 3 seconds of SIGTERM.
# - XSCREENSAVER_WINDOW alone still opens the configuration window; a key closes it.
# - With a slideshow configured it hands the window to slydra, which ends with it; "/S" starts
#   slydra in its screensaver mode (once), which a mouse move ends.
# - The ~/.xscreensaver entry the programs write makes the real xscreensaver run it.
#
#   velmorax_e2e.sh VELMORAX SLYDRA KWINTO_TOOL SCREENGRAB WINDOWHOST SET_SCREENSAVER
# E2E_SHOTS=DIR keeps the screenshots.
set -euo pipefail
here="$(dirname "$(realpath -- "$0")")"
velmorax_built="$(realpath -- "$1")"
slydra_built="$(realpath -- "$2")"
tool="$(realpath -- "$3")"
grab="$(realpath -- "$4")"
windowhost="$(realpath -- "$5")"
set_screensaver="$(realpath -- "$6")"

work="$(mktemp -d)"
pids=()
xvfb_pid=""
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    if [ -n "${E2E_SHOTS:-}" ]; then mkdir -p "$E2E_SHOTS" && cp "$work"/*.png "$E2E_SHOTS"/ 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    cat "$work"/*.log >&2 2>/dev/null || true
    exit 1
}
source "$here/e2e_support.sh"
# The waits below end as soon as what they wait for is there; their limits are generous, since
# the sanitizer build on a busy machine takes many times longer.
# The program ends within 3 s of SIGTERM; a sanitizer build also scans for leaks on its way out.
# (ldd's output is taken whole first: grep -q stopping at the match could break ldd's pipe,
# which pipefail turned into "no sanitizer" now and then.)
end_limit=3
libraries="$(ldd "$velmorax_built")"
if grep -q libasan <<<"$libraries"; then end_limit=15; fi

# Both programs in a program folder of their own, readable by the unprivileged user that
# runs xscreensaver below (it refuses to start screensavers as root).
chmod 755 "$work"
program="$work/program"
mkdir -p "$program" "$work/tmp" "$work/config/tolvar" "$work/home" "$work/pictures"
cp "$velmorax_built" "$program/velmorax"
cp "$slydra_built" "$program/slydra"
export TMPDIR="$work/tmp" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work/home"
unset QT_QPA_PLATFORM XSCREENSAVER_WINDOW
bmp "$work/pictures/red.bmp" 255 0 0
bmp "$work/pictures/blue.bmp" 0 0 255
"$tool" slideshow create "$work/Blue.QXV" "$work/pictures/blue.bmp" >/dev/null
config="$work/config/tolvar/VELMORAX.INI"
printf '[Config]\nFiles="%s","%s"\n' "$work/pictures/red.bmp" "$work/missing.jpg" >"$config"

start_xvfb "$work"
"$windowhost" 640x400 >"$work/host.out" 2>"$work/host.log" &
pids+=($!)
wait_for 30 grep -q '^0x' "$work/host.out" || fail "no window to draw into"
host=$(head -1 "$work/host.out")
wait_for 30 shows "$grab" "$work/0-host.png" 320 200 magenta "$host" || fail "host window not shown"

# run_embedded NAME COLOUR ARGS...: starts velmorax, waits for COLOUR in the middle of the
# host window and black in its corner, then ends it with SIGTERM within 3 seconds.
run_embedded() {
    local name=$1 colour=$2
    shift 2
    "$@" >"$work/$name.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    wait_for 30 shows "$grab" "$work/$name.png" 320 200 "$colour" "$host" ||
        fail "$name: no $colour photo in the given window"
    colour_is "$work/$name.png" 5 5 black || fail "$name: the window is not drawn over"
    kill -TERM "$pid"
    timeout "$end_limit" tail -s 0.1 --pid="$pid" -f /dev/null ||
        fail "$name: still running $end_limit s after SIGTERM"
}
run_embedded 1-window-id red "$program/velmorax" --window-id "$host"
run_embedded 2-root red env XSCREENSAVER_WINDOW=$((host)) "$program/velmorax" --root

# A bare start is the configuration window even where xscreensaver set its variable.
XSCREENSAVER_WINDOW=$((host)) "$program/velmorax" >"$work/config.log" 2>&1 &
pid=$!
pids+=("$pid")
# Only a mapped window can take the focus: the title is set before the window is shown.
cfg=$(timeout 30 xdotool search --sync --onlyvisible --name '^Configuratie$' | head -1) ||
    fail "no configuration window"
"$grab" "$work/3-configuration.png" "$cfg" >/dev/null 2>&1 || true
xdotool windowfocus --sync "$cfg" key a
timeout 30 tail -s 0.1 --pid="$pid" -f /dev/null || fail "a key did not close the configuration window"

# A slideshow named: the player draws it into the window and ends with the screensaver.
printf '[Screensaver]\nProgram=%s\nFilename=%s\n' "$program/slydra" "$work/Blue.QXV" >>"$config"
run_embedded 4-slideshow blue "$program/velmorax" --window-id "$host"
wait_for 30 bash -c "! pgrep -x slydra -P $$ >/dev/null && ! pgrep -f '^$program/slydra' >/dev/null" ||
    fail "the player outlived the screensaver"

# "/S" with a slideshow: the player starts full screen in screensaver mode and velmorax ends;
# a second "/S" while the player runs starts no second player; a mouse move ends the show.
xdotool mousemove 10 10
"$program/velmorax" /S >"$work/handover.log" 2>&1 || fail "/S with a slideshow failed"
wait_for 30 pgrep -f "^$program/slydra $work/Blue.QXV S\$" >/dev/null || fail "/S did not start the player"
wait_for 30 shows "$grab" "$work/5-player-screensaver.png" 640 420 blue || fail "the player shows no slideshow"
colour_is "$work/5-player-screensaver.png" 20 20 black || fail "the player's screensaver is not black"
"$program/velmorax" /S >>"$work/handover.log" 2>&1
[ "$(pgrep -cf "^$program/slydra ")" -eq 1 ] || fail "a second player was started"
xdotool mousemove 200 200
wait_for 30 bash -c "! pgrep -f '^$program/slydra ' >/dev/null" || fail "a mouse move did not end the player"
printf '[Config]\nFiles="%s"\n' "$work/pictures/red.bmp" >"$config"

# The real xscreensaver, as an unprivileged user, with the entry the programs write.
"$set_screensaver" "$program/velmorax"
grep -q "'$program/velmorax' --root" "$HOME/.xscreensaver" || fail "no entry in ~/.xscreensaver"
chmod -R a+rX "$work"
as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$HOME" "$@"; }
kill "${pids[0]}" 2>/dev/null || true # the host window is no longer needed
as_user xscreensaver -no-splash >"$work/xscreensaver.log" 2>&1 &
pids+=($!)
wait_for 30 as_user xscreensaver-command -version >/dev/null 2>&1 || fail "xscreensaver did not start"
as_user xscreensaver-command -activate >/dev/null 2>&1
wait_for 30 pgrep -f "^$program/velmorax --root" >/dev/null || fail "xscreensaver did not run velmorax"
wait_for 30 shows "$grab" "$work/6-xscreensaver.png" 640 400 red || fail "nothing drawn under xscreensaver"
# A busy xscreensaver can miss the exit command: it is asked again until it has ended (a
# process that has ended but is not yet reaped shows state Z).
xscreensaver_ended() {
    case "$(ps -o stat= -p "${pids[-1]}" 2>/dev/null)" in
    "" | Z*) return 0 ;;
    esac
    as_user xscreensaver-command -exit >/dev/null 2>&1 || true
    sleep 0.5
    return 1
}
wait_for 30 xscreensaver_ended || fail "xscreensaver did not exit"
wait_for 30 bash -c "! pgrep -f '^$program/velmorax' >/dev/null" || fail "velmorax outlived xscreensaver"
echo "PASS"
