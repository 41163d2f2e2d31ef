#!/usr/bin/env bash
# End-to-end: a talk balloon and a picture on a photo, saved. kwinto under its own Xvfb opens
# a 640 x 480 photo, "Insert" > "Talkballoon" adds a balloon and typing fills it, "Insert" >
# "From file..." puts a red picture on it, which the mouse drags aside, the tool bar's "Save"
# writes the photo, and the saved JPEG holds the balloon and the picture where the screen
# showed them, at the photo's own resolution, and the photo unchanged elsewhere.
#
#   kwinto_compose_e2e.sh KWINTO BIN_FOLDER EXAMPLE_FOLDER
# Set KEEP_SHOTS=FOLDER to keep the screenshots.
set -euo pipefail
kwinto="$(realpath -- "$1")"
bin="$(realpath -- "$2")"
example="$(realpath -- "$3")"
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/e2e_support.sh"
# pixel() finds pixelat beside the screengrab named here.
grab="$bin/screengrab"

insert_x=100
menu_y=8
save_x=258
save_y=42
photo="$program/Albums/Album1/Sunset.jpg"
# The file chooser opens in the program folder.
bmp "$program/Red.bmp" 230 20 20 80 60
cp "$photo" "$work/original.jpg"

# compare ORIGINAL SAVED X Y W H: "SIZE CHANGED RED" of the saved JPEG against the original
# in a rectangle of photo pixels: its size, the pixels that differ clearly (sum of the
# channel differences over 90) and the pixels near the picture's red.
compare() {
    /usr/bin/python3 - "$@" <<'PY'
import subprocess, sys
def load(path):
    data = subprocess.run(["djpeg", path], check=True, capture_output=True).stdout
    fields, at = [], 0
    while len(fields) < 4:
        end = data.index(b"\n", at) if data[at:at + 1] != b"#" else data.index(b"\n", at)
        line = data[at:end]
        at = end + 1
        if not line.startswith(b"#"):
            fields += line.split()
    return int(fields[1]), int(fields[2]), data[at:]
w, h, a = load(sys.argv[1])
w2, h2, b = load(sys.argv[2])
x0, y0, rw, rh = map(int, sys.argv[3:7])
changed = red = 0
for y in range(max(y0, 0), min(y0 + rh, h2)):
    for x in range(max(x0, 0), min(x0 + rw, w2)):
        i = 3 * (y * w2 + x)
        p, q = a[i:i + 3], b[i:i + 3]
        if sum(abs(p[c] - q[c]) for c in range(3)) > 90:
            changed += 1
        if q[0] > 190 and q[1] < 70 and q[2] < 70:
            red += 1
print(f"{w2}x{h2} {changed} {red}")
PY
}

start_kwinto "$photo"
find_window 30 --name 'freeware \[Nokia 6230\]$' >/dev/null ||
    fail "the photo's tab did not open"
wait_until 10 grab base "$main_window" || fail "no first screenshot"
# The 640 x 480 photo is shown at its own size, centred on the page at (212, 166).
photo_x=212
photo_y=166
read -r r g b < <(pixel "$work/base.png" $((photo_x + 320)) $((photo_y + 100)))
read -r r0 g0 b0 < <(pixel "$work/original.jpg" 320 100)
[ $((${r#-} - r0)) -le 12 ] && [ $((r0 - r)) -le 12 ] ||
    fail "the photo is not shown at ($photo_x, $photo_y): $r $g $b against $r0 $g0 $b0"

# Insert > Talkballoon, then the text through the object properties' memo.
click "$insert_x" "$menu_y"
wait_until 5 test -n "$(kwinto_popups)" || fail "the Insert menu did not drop down"
xdotool key Down Return
find_window 10 --onlyvisible --name '^Object properties$' >/dev/null ||
    fail "no object properties dialog after adding a balloon"
xdotool type --delay 20 "Hello world"
typed() {
    grab typed "$main_window"
    local found
    found="$("$bin/screendiff" "$work/base.png" "$work/typed.png" 70 95 925 620)" || return 1
    [ "$found" != none ] || return 1
    read -r box_x box_y box_w box_h count <<<"$found"
    [ "$count" -ge 900 ]
}
wait_until 10 typed || fail "no balloon with its text appeared"
# The balloon without its handles, in photo pixels.
balloon="$((box_x - photo_x + 6)) $((box_y - photo_y + 6)) $((box_w - 12)) $((box_h - 12))"

# Insert > From file..., the red picture chosen by a double click in the file list.
click "$insert_x" "$menu_y"
wait_until 5 test -n "$(kwinto_popups)" || fail "the Insert menu did not drop down"
xdotool key Down Down Down Down Down Down Return
chooser="$(find_window 10 --onlyvisible --name '^Import to selected photo: Sunset$')" ||
    fail "no file chooser"
wait_until 10 grab chooser "$chooser" || fail "no screenshot of the chooser"
# The file list is the right half of the chooser; its first entry is the only picture.
eval "$(xdotool getwindowgeometry --shell "$chooser")"
xdotool mousemove --window "$chooser" $((WIDTH * 3 / 4)) 92 click --repeat 2 --delay 80 1
wait_until 10 test -z "$(xdotool search --onlyvisible --name '^Import to selected photo' 2>/dev/null)" ||
    fail "the chooser did not close on a double click of the picture"

# The picture is centred on the photo, over the balloon: drag it 200 right and 120 down.
from_x=$((photo_x + 320))
from_y=$((photo_y + 240))
shows_red() { grab "$1" "$main_window" && colour_is "$work/$1.png" "$2" "$3" red; }
wait_until 10 shows_red inserted "$from_x" "$from_y" || fail "no red picture on the photo"
xdotool mousemove --window "$main_window" "$from_x" "$from_y" mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$main_window" $((from_x + step * 20)) $((from_y + step * 12))
done
xdotool mouseup 1
to_x=$((from_x + 200))
to_y=$((from_y + 120))
wait_until 10 shows_red dragged "$to_x" "$to_y" || fail "the picture did not move"

# Save by the tool bar; the file changes and the window is no longer modified.
cp "$work/dragged.png" "$work/before-save.png"
xdotool mousemove --window "$main_window" "$save_x" "$save_y" click 1
wait_until 20 bash -c '! cmp -s "$1" "$2"' _ "$work/original.jpg" "$photo" ||
    fail "Save did not write the photo"
wait_until 10 test -n "$(xdotool search --name 'freeware \[Nokia 6230\]$' 2>/dev/null)" ||
    fail "no main window after the save"
cp "$photo" "$work/saved.jpg"

# The saved photo: its size; the balloon's outline and text where the screen showed it;
# the picture, red, where it was dragged; the photo as it was far from both.
read -r size changed red < <(compare "$work/original.jpg" "$photo" $balloon)
[ "$size" = 640x480 ] || fail "the saved photo is $size"
[ "$changed" -ge 400 ] || fail "the balloon is not in the saved photo: $changed pixels changed"
[ "$red" -eq 0 ] || fail "red inside the balloon: $red"
read -r size changed red < <(compare "$work/original.jpg" "$photo" \
    $((to_x - photo_x - 40)) $((to_y - photo_y - 25)) 80 50)
[ "$red" -ge 3600 ] || fail "the picture is not red where it was dragged: $red of 4000"
read -r size changed red < <(compare "$work/original.jpg" "$photo" 10 380 150 90)
[ "$changed" -eq 0 ] && [ "$red" -eq 0 ] || fail "the photo changed far from the objects"
echo "saved: $size, balloon at $balloon, picture at $((to_x - photo_x)),$((to_y - photo_y))"

# Nothing left to save: closing asks nothing.
stop_kwinto
echo "PASS"
