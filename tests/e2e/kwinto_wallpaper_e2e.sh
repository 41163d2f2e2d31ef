#!/usr/bin/env bash
# End-to-end: a mobile wallpaper made and uploaded. kwinto under its own Xvfb makes a new
# wallpaper for a chosen phone ("New" > "Select mobile device"), puts a talk balloon on it,
# saves it, and File > "Get my mobile wallpaper!" uploads it to an FTP server on loopback
# started here (pyftpdlib). The file arrives under its upload name (YYMMDDHHMMSSnn.jpg) in
# /public_html/wallpapers with the phone's size and the balloon, the delivery page for that
# name goes to the desktop's opener, and the local upload file is gone.
#
#   kwinto_wallpaper_e2e.sh KWINTO BIN_FOLDER EXAMPLE_FOLDER LOOPBACK_FTPD
# Set KEEP_SHOTS=FOLDER to keep the screenshots.
set -euo pipefail
kwinto="$(realpath -- "$1")"
bin="$(realpath -- "$2")"
example="$(realpath -- "$3")"
ftpd="$(realpath -- "$4")"
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/e2e_support.sh"
grab="$bin/screengrab"

ftpd_pid=""
stop_ftpd() { [ -n "$ftpd_pid" ] && kill "$ftpd_pid" 2>/dev/null || true; }
trap 'stop_ftpd; cleanup' EXIT

# The server, its folder for wallpapers, and the service in the installation's settings.
mkdir -p "$work/server/public_html/wallpapers"
/usr/bin/python3 "$ftpd" "$work/server" wallpap 'e2e:pass/w' 0 >"$work/ftpd.port" 2>"$work/ftpd.log" &
ftpd_pid=$!
wait_until 20 test -s "$work/ftpd.port" || fail "the FTP server did not start"
printf '[WallpaperService]\nHost=127.0.0.1:%s\nUser=wallpap\nPassword=e2e:pass/w\nPageHost=wallpapers.example.net\n' \
    "$(head -1 "$work/ftpd.port")" >>"$program/Joliq.ini"

# The desktop's opener records the delivery page instead of starting a browser; the upload
# file goes to the private temporary folder under $TMPDIR.
mkdir -p "$work/stand-ins" "$work/tmp"
printf '#!/bin/sh\necho "$@" >>"%s/opened"\n' "$work" >"$work/stand-ins/xdg-open"
chmod +x "$work/stand-ins/xdg-open"
export PATH="$work/stand-ins:$PATH" TMPDIR="$work/tmp"

# the visible windows of kwinto named exactly NAME (regular expression), newest last.
named() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$kwinto_pid" 2>/dev/null); do
        xdotool getwindowname "$w" 2>/dev/null | grep -qE "$1" && echo "$w"
    done
    return 0
}
# wait_window SECONDS NAME: the newest visible kwinto window named NAME.
wait_window() {
    local deadline=$((SECONDS + $1)) found
    while :; do
        found="$(named "$2" | tail -1)"
        [ -n "$found" ] && { echo "$found"; return 0; }
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

start_kwinto
grab start "$main_window"

# New mobile wallpaper: the tool bar's "New", then a Motorola RAZR V3 (176 x 220).
click 38 42
devices="$(wait_window 10 '^Select mobile device$')" || fail "no device dialog after New"
xdotool mousemove --window "$devices" 80 89 click 1
grab devices "$devices"
xdotool mousemove --window "$devices" 162 337 click 1
find_window 10 --name 'freeware \[Motorola RAZR V3\]$' >/dev/null ||
    fail "no new wallpaper for the RAZR V3"

# A talk balloon from the tool palette, its text typed into the object properties' memo.
click 31 175
wait_window 10 '^Object properties$' >/dev/null || fail "no object properties after Talk"
xdotool type --delay 20 "Hello phone"
sleep 1.2 # the balloon takes the memo's text after a second's pause in the typing
grab balloon "$main_window"

# Save: the tool bar's "Save" asks a name for the new photo.
click 258 42
ask="$(wait_window 10 '^Save \(Album')" || fail "Save asked no name"
xdotool mousemove --window "$ask" 150 42 click 1
xdotool type --delay 20 "Razr"
xdotool key Return
wait_until 10 test -s "$program/Albums/Album1/Razr.jpg" || fail "the wallpaper was not saved"

# File > "Get my mobile wallpaper!": the menu is the window that was not there before.
before="$(xdotool search --onlyvisible --pid "$kwinto_pid" 2>/dev/null | sort)"
new_window() {
    comm -13 <(echo "$before") <(xdotool search --onlyvisible --pid "$kwinto_pid" 2>/dev/null | sort) |
        head -1
}
click 20 8
wait_until 5 test -n "$(new_window)" || fail "the File menu did not drop down"
menu="$(new_window)"
grab file_menu "$menu"
xdotool mousemove --window "$menu" 60 56 click 1

# answer SECONDS NAME SHOT: waits for a kwinto window titled NAME, keeps a screenshot and
# presses Return on it. The key goes through XTEST to the window under the pointer (there
# is no window manager): a key sent with --window to a box that closes on the press loses
# its release, and the key stays down, repeating into every later box.
answer() {
    local box
    box="$(wait_window "$1" "$2")" || return 1
    grab "$3"
    xdotool mousemove --window "$box" 20 20
    xdotool key Return
    wait_until 5 bash -c '! xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -qx "$2"' \
        _ "$kwinto_pid" "$box"
}
answer 10 '^Zeduda Kwinto$' confirm || fail "no connection notice after Get my mobile wallpaper!"
answer 20 '^Zeduda Kwinto$' stored || fail "no message that the wallpaper was stored"
answer 10 '^Zeduda Kwinto$' transfer || fail "no message before the delivery page"
answer 10 '^Get my mobile wallpaper$' browser || fail "no delivery window"

# On the server: one file, under an upload name, the phone's size, the balloon on it.
mapfile -t arrived < <(ls "$work/server/public_html/wallpapers")
[ "${#arrived[@]}" -eq 1 ] || fail "the server holds ${arrived[*]:-nothing}"
name="${arrived[0]}"
[[ "$name" =~ ^[0-9]{14}\.jpg$ ]] || fail "not an upload name: $name"
read -r size dark < <(djpeg "$work/server/public_html/wallpapers/$name" | /usr/bin/python3 -c '
import sys
data = sys.stdin.buffer.read()
fields, at = [], 0
while len(fields) < 4:
    end = data.index(b"\n", at)
    line = data[at:end]
    at = end + 1
    if not line.startswith(b"#"):
        fields += line.split()
w, h, px = int(fields[1]), int(fields[2]), data[at:]
dark = sum(1 for i in range(0, len(px), 3) if px[i] + px[i + 1] + px[i + 2] < 200)
print(f"{w}x{h} {dark}")')
[ "$size" = 176x220 ] || fail "the uploaded wallpaper is $size"
[ "$dark" -ge 300 ] || fail "no balloon in the uploaded wallpaper: $dark dark pixels"
grep -qx "http://wallpapers.example.net/buy/?prodID=29484&pushproduct=1&picName=$name" \
    "$work/opened" || fail "the delivery page was not opened for $name: $(cat "$work/opened" 2>&1)"
leftovers="$(find "$work/tmp" -name '*.jpg')"
[ -z "$leftovers" ] || fail "the upload file stayed: $leftovers"
echo "uploaded $name ($size, $dark dark pixels)"

stop_kwinto
echo "PASS"
