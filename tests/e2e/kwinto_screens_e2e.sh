#!/usr/bin/env bash
# End-to-end screenshot checks of kwinto under its own Xvfb: what the user sees around the
# photos of several tabs, after switching and resizing, and on a picture that is refused.
#
#   kwinto_screens_e2e.sh KWINTO BIN_FOLDER EXAMPLE_FOLDER
# Set KEEP_SHOTS=FOLDER to keep the screenshots.
set -euo pipefail
kwinto="$(realpath -- "$1")"
bin="$(realpath -- "$2")"
example="$(realpath -- "$3")"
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

# --- The area around the photo is painted ------------------------------------------------
# A file that is no picture, alone: its tab shows the caption on the panel colour.
printf 'no picture at all' >"$program/Albums/Album1/broken.jpg"
album="$program/Albums/Album1"
start_kwinto "$album/broken.jpg"
wait_until 10 caption_readable refused 1000 720 ||
    fail "the refused picture's tab does not show its caption on the panel colour"
stop_kwinto

# Two photos and the refused file; switching tabs and resizing leave nothing behind.
start_kwinto "$album/Sunset.jpg" "$album/Desert.jpg" "$album/broken.jpg"
click "${tab_x[0]}" "$tab_y"
wait_until 10 margins_are_panel sunset 1000 720 || fail "around the first photo is not the panel"
click "${tab_x[1]}" "$tab_y"
xdotool windowsize "$main_window" 800 600
wait_until 10 margins_are_panel resized 800 600 ||
    fail "after switching and resizing, around the photo is not the panel"
click "${tab_x[2]}" "$tab_y"
wait_until 10 caption_readable refused_again 800 600 ||
    fail "the refused picture shows what the previous tab left"

# --- The Window menu stays alive ----------------------------------------------------------
# Opened while no tab exists, it must still drop down once a photo is open again.
for _ in 1 2 3; do
    click 180 45 # Close
done
wait_until 10 only_tab_free_window || fail "the tabs did not close"
click 353 8 # Window
xdotool key Escape
click 110 45 # Open
open_dialog="$(timeout 10 xdotool search --sync --onlyvisible --name '^Open photo$' | head -1)" ||
    fail "no Open photo dialog"
# Its file list holds broken.jpg, Desert.jpg, Meadow.jpg and Sunset.jpg; choose Sunset.
xdotool mousemove --window "$open_dialog" 252 133 click 1
xdotool mousemove --window "$open_dialog" 303 384 click 1
wait_until 10 window_caption_has 'Nokia 6230' || fail "the chosen photo did not open"
click 353 8 # Window
wait_until 5 menu_dropped_down window_menu || fail "the Window menu no longer drops down"
xdotool key Escape
stop_kwinto

echo "PASS"
