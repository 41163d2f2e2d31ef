#!/usr/bin/env bash
# End-to-end screenshot checks of kwinto under its own Xvfb, in three parts that ctest runs
# as three tests:
#   paint         around the photos of several tabs, after switching and resizing, and on a
#                 picture that is refused, only the panel colour shows
#   menus         the Window menu (after a photo chosen in the "Open photo" overview), the
#                 help window and Alt with a letter
#   command_line  scripts/run-kwinto with photos named relative to the user's folder
#
#   kwinto_screens_e2e.sh KWINTO BIN_FOLDER EXAMPLE_FOLDER PART
# Set KEEP_SHOTS=FOLDER to keep the screenshots.
set -euo pipefail
kwinto="$(realpath -- "$1")"
bin="$(realpath -- "$2")"
example="$(realpath -- "$3")"
part="$4"
. "$(dirname "$0")/xvfb_session.sh"

# The main window opens at 1000 x 720 at the screen's corner; with the fonts the suite
# installs, the tab bar's tabs sit at these places.
tab_y=80
tab_x=(33 97 162)
photo_w=640 # the example photos are 640 x 480 and are shown at their own size
palette_w=64 # the tool palette at the left of every photo page

# only_panel NAME X Y W H: the rectangle shows nothing but the panel colour.
only_panel() {
    local found
    found="$(colours "$@")" || return 1
    [ "$found" = "$panel_colour $(($4 * $5))" ]
}

# margins_are_panel NAME W H: around the photo of a W x H main window, centred right of the
# tool palette, left, right (below the tab's "X") and along the bottom edge, only the panel
# colour shows.
margins_are_panel() {
    local name=$1 w=$2 h=$3
    local side=$(((w - palette_w - photo_w) / 2 - 3))
    grab "$name"
    only_panel "$name" $((palette_w + 2)) 100 "$side" $((h - 104)) &&
        only_panel "$name" $((w - side - 2)) 115 "$side" $((h - 119)) &&
        only_panel "$name" $((palette_w + 2)) $((h - 5)) $((w - palette_w - 4)) 3
}

# caption_readable NAME W H: the page shows the panel colour with a short dark caption.
caption_readable() {
    local name=$1 w=$2 h=$3
    grab "$name"
    colours "$name" $((palette_w + 2)) 110 $((w - palette_w - 30)) $((h - 114)) >"$work/$name.txt" ||
        return 1
    [ "$(head -1 "$work/$name.txt" | cut -d' ' -f1)" = "$panel_colour" ] || return 1
    # Dark pixels (grey below 100) make the caption; little else may differ from the panel.
    local colour count dark=0 other=0
    while read -r colour count; do
        [ "$colour" = "$panel_colour" ] && continue
        other=$((other + count))
        local r=$((16#${colour:1:2})) g=$((16#${colour:3:2})) b=$((16#${colour:5:2}))
        [ $(((r * 11 + g * 16 + b * 5) / 32)) -lt 100 ] && dark=$((dark + count))
    done <"$work/$name.txt"
    [ "$dark" -ge 20 ] && [ "$other" -lt 4000 ]
}

# only_tab_free_window: the page area shows no tab bar any more (the tabs' row is panel-
# coloured from the left edge).
only_tab_free_window() {
    grab tabs_closed
    only_panel tabs_closed 2 70 150 20
}

# window_caption_has TEXT: the main window's caption contains TEXT.
window_caption_has() {
    xdotool getwindowname "$main_window" | grep -qF "$1"
}

# menu_dropped_down NAME: a drop-down of kwinto is visible and shows entries (more than one
# colour); saved as screenshot NAME.
menu_dropped_down() {
    local popup
    popup="$(kwinto_popups | head -1)"
    [ -n "$popup" ] || return 1
    grab "$1" "$popup"
    local size
    size="$(xdotool getwindowgeometry "$popup" | sed -n 's/.*Geometry: //p')"
    [ "$(colours "$1" 0 0 "${size%x*}" "${size#*x}" | wc -l)" -gt 1 ]
}

printf 'no picture at all' >"$program/Albums/Album1/broken.jpg"
album="$program/Albums/Album1"

# --- The area around the photo is painted ------------------------------------------------
part_paint() {
    # (Generous limits: a sanitizer build on a busy machine is many times slower; each wait
    # ends as soon as the screenshot shows what it looks for.)
    # A file that is no picture, alone: its tab shows the caption on the panel colour.
    start_kwinto "$album/broken.jpg"
    wait_until 30 caption_readable refused 1000 720 ||
        fail "the refused picture's tab does not show its caption on the panel colour"
    stop_kwinto

    # Two photos and the refused file; switching tabs and resizing leave nothing behind.
    # The caption names the active tab's device: none for the refused file, which opens last.
    start_kwinto "$album/Sunset.jpg" "$album/Desert.jpg" "$album/broken.jpg"
    wait_until 30 window_caption_has '[]' || fail "the photos did not open"
    click "${tab_x[0]}" "$tab_y"
    wait_until 30 window_caption_has '[Nokia 6230]' || fail "the first tab did not come up"
    wait_until 30 margins_are_panel sunset 1000 720 || fail "around the first photo is not the panel"
    click "${tab_x[1]}" "$tab_y"
    xdotool windowsize "$main_window" 800 600
    wait_until 30 margins_are_panel resized 800 600 ||
        fail "after switching and resizing, around the photo is not the panel"
    click "${tab_x[2]}" "$tab_y"
    wait_until 30 caption_readable refused_again 800 600 ||
        fail "the refused picture shows what the previous tab left"
    stop_kwinto
}

# --- The Window menu stays alive ----------------------------------------------------------
part_menus() {
    # Opened while no tab exists, it must still drop down once a photo is open again.
    start_kwinto "$album/Sunset.jpg"
    wait_until 30 window_caption_has '[Nokia 6230]' || fail "the photo did not open"
    click 180 45 # Close
    wait_until 10 only_tab_free_window || fail "the tabs did not close"
    click 353 8 # Window
    xdotool key Escape
    click 110 45 # Open
    open_dialog="$(find_window 10 --onlyvisible --name '^Open photo - Selected album: Example$')" ||
        fail "no Open photo overview"
    # Its grid shows Desert, Meadow and Sunset (broken.jpg is left out), each with its phone:
    # double-click the first card, again while the overview is still there (a slow start may
    # not have shown the cards yet).
    choose_photo() {
        if xdotool search --onlyvisible --name '^Open photo - ' >/dev/null 2>&1; then
            xdotool mousemove --window "$open_dialog" 72 72 click --repeat 2 --delay 80 1 \
                2>/dev/null || true
        fi
        wait_until 2 window_caption_has 'Nokia 6230'
}
wait_until 20 choose_photo || fail "the chosen photo did not open"
click 353 8 # Window
wait_until 5 menu_dropped_down window_menu || fail "the Window menu no longer drops down"
xdotool key Escape

# --- The help window ----------------------------------------------------------------------
# It opens centred over the main window (1000 x 720 at the corner), follows its links, and
# Escape or its Close button close it.
help_window() {
    xdotool search --onlyvisible --name '^Zeduda Kwinto Help$' 2>/dev/null | head -1 || true
}
help_open() {
    [ -n "$(help_window)" ]
}
help_closed() {
    [ -z "$(help_window)" ]
}
# top_differs NAME OTHER WINDOW: a new shot NAME of WINDOW shows another page top than OTHER
# (a focus frame around the clicked link lies further down and does not count).
top_differs() {
    grab "$1" "$3"
    [ "$(colours "$1" 0 0 600 60)" != "$(colours "$2" 0 0 600 60)" ]
}
click 493 45 # Help
wait_until 10 help_open || fail "no help window"
help="$(help_window)"
geometry="$(xdotool getwindowgeometry "$help")"
position="$(sed -n 's/.*Position: \([0-9]*,[0-9]*\).*/\1/p' <<<"$geometry")"
size="$(sed -n 's/.*Geometry: //p' <<<"$geometry")"
centre_x=$((${position%,*} + ${size%x*} / 2))
centre_y=$((${position#*,} + ${size#*x} / 2))
[ "$centre_x" -ge 499 ] && [ "$centre_x" -le 501 ] && [ "$centre_y" -ge 359 ] &&
    [ "$centre_y" -le 361 ] ||
    fail "help window at $position size $size is not centred over the main window"
grab help "$help"
# Topic 14 lies near the end of the page, whose last line is the link back to the contents.
xdotool mousemove --window "$help" 67 473 click 1
wait_until 5 top_differs help_followed help "$help" || fail "a help link went nowhere"
xdotool key Escape
wait_until 5 help_closed || fail "Escape did not close the help window"
click 493 45 # Help
wait_until 10 help_open || fail "no help window the second time"
help="$(help_window)"
xdotool mousemove --window "$help" 590 500 click 1 # Close
wait_until 5 help_closed || fail "the Close button did not close the help window"

# --- Alt and a letter open a menu ----------------------------------------------------------
xdotool windowfocus --sync "$main_window"
xdotool key alt+i
wait_until 5 menu_dropped_down insert_menu || fail "Alt+I did not open the Insert menu"
xdotool key Escape
stop_kwinto
}

# --- Photos named relative to the user's own folder ----------------------------------------
part_command_line() {
    # scripts/run-kwinto typed in the user's folder, with a photo there and one that does not
    # exist: the photo opens (its recorded device shows in the caption), the missing one shows
    # the error card, and both are remembered by their full paths.
    user="$work/user"
    mkdir -p "$user/photos" "$work/build/bin" "$work/build/run-kwinto"
    cp "$example/Albums/Album1/Sunset.jpg" "$user/photos/a.jpg"
    printf '[photo]\najpg=Nokia 6230\n' >"$user/photos/Photoinfo.ini"
    ln -s "$kwinto" "$work/build/bin/kwinto"
    ln -s "$example" "$work/build/example"
    printf '[Startup]\nShowTip=0\n' >"$work/build/run-kwinto/Joliq.ini"
    run_kwinto="$(realpath -- "$(dirname "$0")/../../scripts/run-kwinto")"
    (cd "$user" && TOLVAR_BUILD="$work/build" exec "$run_kwinto" photos/missing.jpg photos/a.jpg) \
        >"$work/kwinto.log" 2>&1 &
    kwinto_pid=$!
    main_window="$(find_window 30 --name '^Zeduda Kwinto 1\.7 - freeware \[Nokia 6230\]$')" ||
        fail "the photo named relative to the user's folder did not open"
    click "${tab_x[0]}" "$tab_y"
    wait_until 10 caption_readable missing 1000 720 || fail "the missing photo shows no error card"
    stop_kwinto
    ini="$work/build/run-kwinto/Joliq.ini"
    grep -qx "Filename0=$user/photos/missing.jpg" "$ini" && grep -qx "Filename1=$user/photos/a.jpg" "$ini" ||
        fail "the photos are not remembered by their full paths: $(cat "$ini")"
}

case "$part" in
paint | menus | command_line) "part_$part" ;;
*) fail "no part $part" ;;
esac
echo "PASS"
