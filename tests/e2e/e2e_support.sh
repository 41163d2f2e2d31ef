# Shared pieces of the end-to-end scripts (sourced): a private Xvfb, waiting, pixels of
# screenshots and pictures made without any image tool.

# start_xvfb WORK: a private X server on a free display; sets DISPLAY and xvfb_pid. It never
# resets: a reset after each short client (screengrab, xdotool) is a moment in which the next
# client cannot connect.
start_xvfb() {
    mkfifo "$1/displayfd"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$1/displayfd" >/dev/null 2>&1 &
    xvfb_pid=$!
    local display
    read -r -t 30 display <"$1/displayfd" || fail "Xvfb did not start"
    export DISPLAY=":$display"
}

# wait_for SECONDS COMMAND...: runs the command every 0.1 s until it succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# (Where a script waits for a process to end with "timeout N tail -s 0.1 --pid=PID -f /dev/null",
# the -s 0.1 matters: tail looks for the process only once a second by default.)

# bmp FILE R G B [W H]: a 24-bit bitmap of one colour.
bmp() {
    /usr/bin/python3 - "$@" <<'PY'
import struct, sys
path, r, g, b = sys.argv[1], *map(int, sys.argv[2:5])
w, h = (int(sys.argv[5]), int(sys.argv[6])) if len(sys.argv) > 6 else (320, 240)
row = bytes([b, g, r]) * w
row += b"\0" * ((4 - len(row) % 4) % 4)
pixels = row * h
header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
open(path, "wb").write(header + info + pixels)
PY
}

# pixel PNG X Y: "R G B" of a pixel of a screenshot (pixelat beside screengrab).
pixel() {
    QT_QPA_PLATFORM=offscreen "$(dirname "$grab")/pixelat" "$@" 2>/dev/null
}

# colour_is PNG X Y NAME: the pixel is near black, red, green, blue or magenta.
colour_is() {
    local r g b
    read -r r g b < <(pixel "$1" "$2" "$3")
    case "$4" in
    black) [ "$r" -lt 40 ] && [ "$g" -lt 40 ] && [ "$b" -lt 40 ] ;;
    red) [ "$r" -gt 200 ] && [ "$g" -lt 60 ] && [ "$b" -lt 60 ] ;;
    green) [ "$r" -lt 60 ] && [ "$g" -gt 200 ] && [ "$b" -lt 60 ] ;;
    blue) [ "$r" -lt 60 ] && [ "$g" -lt 60 ] && [ "$b" -gt 200 ] ;;
    magenta) [ "$r" -gt 200 ] && [ "$g" -lt 60 ] && [ "$b" -gt 200 ] ;;
    *) return 1 ;;
    esac
}

# shows SCREENGRAB OUT X Y COLOUR [WINDOW]; the scripts keep screengrab's path in $grab.: grabs the screen (or a window) and tests a pixel.
shows() {
    "$1" "$2" ${6:+"$6"} >/dev/null 2>&1 && colour_is "$2" "$3" "$4" "$5"
}
