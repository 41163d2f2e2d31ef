#!/usr/bin/env bash
# End-to-end: photos into a new album through the import browser. kwinto under its own Xvfb:
# Album > "Manage..." docks the album management tab, the tool strip's "New..." makes the album
# "Summer", its "Import..." opens the import browser in the folder last imported from, which
# holds three camera photos; Ctrl+A and "Import" copy them (the summary message answers), and
# the browser stays open with nothing selected. Importing one of them again asks the "Warning"
# question, "Overwrite" replaces it and the "Report" says so. Esc ends the browser; the strip's
# "Open..." shows the album in the photo overview, where two photos chosen with a click and a
# Ctrl+click open as two photo tabs, each showing its photo.
#
#   kwinto_import_e2e.sh KWINTO BIN_FOLDER EXAMPLE_FOLDER
# Set KEEP_SHOTS=FOLDER to keep the screenshots.
set -euo pipefail
kwinto="$(realpath -- "$1")"
bin="$(realpath -- "$2")"
example="$(realpath -- "$3")"
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/e2e_support.sh"
# pixel() finds pixelat beside the screengrab named here.
grab="$bin/screengrab"

album_x=248 # the Album menu's title
menu_y=8
strip_x=31 # the album tool strip at the left of the tab: New, Open, Delete, Rename, Import
strip_new_y=120
strip_open_y=170
strip_import_y=340
card_y=145 # the album books: the third (the new album) is centred at x 360
new_card_x=360
# The import browser's and the photo overview's first thumbnails (window coordinates).
thumb_x=283
thumb_y=100
photo_thumb_x=(72 177 282 387)
photo_thumb_y=75

camera="$work/camera"
mkdir -p "$camera"
for name in Desert Meadow Sunset; do
    cp "$example/Albums/Album1/$name.jpg" "$camera/cam_$name.jpg"
done
# The browser starts where the user last imported from.
printf '[Startup]\nShowTip=0\n[Explore]\nDirectory=%s\n' "$camera" >"$program/Joliq.ini"

# gone SEARCH...: no visible window matches any more.
gone() { test -z "$(xdotool search --onlyvisible "$@" 2>/dev/null)"; }
# thumbnail_drawn NAME WINDOW X Y: the window's screenshot shows a picture, not the panel, there.
thumbnail_drawn() {
    grab "$1" "$2"
    local r g b
    read -r r g b < <(pixel "$work/$1.png" "$3" "$4")
    [ "#$(printf '%02x%02x%02x' "$r" "$g" "$b")" != "$panel_colour" ]
}
# page_shows NAME COLOUR: the photo page's lower middle (the photo's hills) is green or dark.
page_shows() {
    grab "$1" "$main_window"
    local r g b
    read -r r g b < <(pixel "$work/$1.png" 532 600)
    case "$2" in
    green) [ "$g" -gt $((r + 30)) ] && [ "$g" -gt $((b + 30)) ] ;;
    dark) [ "$r" -lt 90 ] && [ "$g" -lt 90 ] && [ "$b" -lt 90 ] ;;
    esac
}
# click_until SECONDS X Y SEARCH...: clicks X,Y in the main window until a window matching
# SEARCH shows (a click before the tab or the selection is ready does nothing).
click_until() {
    local deadline=$((SECONDS + $1)) x=$2 y=$3
    shift 3
    until [ -n "$(xdotool search --onlyvisible "$@" 2>/dev/null)" ]; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        click "$x" "$y"
        sleep 0.3
    done
    xdotool search --onlyvisible "$@" 2>/dev/null | head -1
}

start_kwinto
click "$album_x" "$menu_y"
wait_until 5 test -n "$(kwinto_popups)" || fail "the Album menu did not drop down"
xdotool key Down Return # Manage...
click_until 10 "$strip_x" "$strip_new_y" --name '^New album' >/dev/null ||
    fail "no album management tab with its New... button"
xdotool type --delay 20 "Summer"
xdotool key Return
wait_until 10 test -d "$program/Albums/Album3" || fail "the album was not created"

# Select the new album and import into it.
click "$new_card_x" "$card_y"
browser="$(click_until 10 "$strip_x" "$strip_import_y" \
    --name '^Import photos into album: Summer$')" || fail "no import browser"
wait_until 15 thumbnail_drawn browser "$browser" "$thumb_x" "$thumb_y" ||
    fail "the browser shows no thumbnails of $camera"
xdotool mousemove --window "$browser" "$thumb_x" "$thumb_y" click 1
xdotool key ctrl+a
wait_until 5 grab browser_selected "$browser" || fail "no screenshot of the selection"
xdotool key Return # "Import" took the focus when the selection enabled it
message="$(find_window 10 --onlyvisible --name '^Message$')" || fail "no import summary"
grab summary "$message"
xdotool key Return
wait_until 10 gone --name '^Message$' || fail "the summary did not close"
for name in Desert Meadow Sunset; do
    cmp -s "$camera/cam_$name.jpg" "$program/Albums/Album3/cam_$name.jpg" ||
        fail "cam_$name.jpg was not imported"
done
[ -n "$(xdotool search --onlyvisible --name '^Import photos into album: Summer$')" ] ||
    fail "the browser closed after the import"

# The same photo again: the question, the photo overwritten, the report.
xdotool mousemove --window "$browser" "$thumb_x" "$thumb_y" click 1
xdotool key Return
question="$(find_window 10 --onlyvisible --name '^Warning$')" || fail "no collision question"
grab question "$question"
xdotool mousemove --window "$question" 212 72 click 1 # Overwrite
report="$(find_window 10 --onlyvisible --name '^Report$')" || fail "no import report"
grab report "$report"
xdotool key Return # Sluiten
wait_until 10 gone --name '^Report$' || fail "the report did not close"
[ "$(ls "$program/Albums/Album3" | wc -l)" -eq 3 ] || fail "the album does not hold 3 photos"
xdotool key Escape
wait_until 10 gone --name '^Import photos into album' || fail "the browser did not close"
# (grep reads the whole list: with -q it could stop early and break the pipe under pipefail.)
"$bin/kwinto-tool" --program-folder "$program" album list | grep -x $'Summer\tAlbum3' >/dev/null ||
    fail "the album index does not hold Summer"

# Open the album and two of its photos as tabs.
photos="$(click_until 10 "$strip_x" "$strip_open_y" --name '^Photos - Selected album: Summer$')" ||
    fail "no photo overview of the album"
wait_until 15 thumbnail_drawn photos "$photos" "${photo_thumb_x[1]}" "$photo_thumb_y" ||
    fail "the photo overview shows no thumbnails"
xdotool mousemove --window "$photos" "${photo_thumb_x[0]}" "$photo_thumb_y" click 1
xdotool keydown ctrl mousemove --window "$photos" "${photo_thumb_x[1]}" "$photo_thumb_y" \
    click 1 keyup ctrl
grab photos_selected "$photos"
eval "$(xdotool getwindowgeometry --shell "$photos")"
xdotool mousemove --window "$photos" $((WIDTH - 73)) $((HEIGHT - 55)) click 1 # Open
wait_until 10 gone --name '^Photos - Selected album' || fail "the photo overview did not close"
# The first photo's tab is active; the third tab (after "Album management") holds the second.
wait_until 10 thumbnail_drawn first_tab "$main_window" 532 400 || fail "no photo tab opened"
click 296 80
second_tab_shown() {
    thumbnail_drawn second_tab "$main_window" 532 400 &&
        [ "$("$bin/screendiff" "$work/first_tab.png" "$work/second_tab.png" 212 166 640 480)" != none ]
}
wait_until 10 second_tab_shown || fail "no second photo tab with another photo"
stop_kwinto
echo "PASS"
