#!/usr/bin/env bash
# End-to-end: the installation medium is made, "install" is run from it under its own Xvfb
# into a fresh home folder, the installed kwinto is started from the completion window, then
# kwinto and the player are uninstalled with their own "Uninstall" (both stages). Finally the
# home folder is compared with its state before the installation: what remains must be what
# the suite leaves on purpose (the registry store and the slideshow file type).
#
#   install_e2e.sh MAKE_MEDIUM PROGRAMS EXAMPLE PACKAGING
# KEEP_SHOTS=DIR keeps the screenshots of every window.
set -euo pipefail
make_medium="$(realpath -- "$1")"
programs="$(realpath -- "$2")"
example="$(realpath -- "$3")"
packaging="$(realpath -- "$4")"
grab="$programs/screengrab"
source "$(dirname "$0")/e2e_support.sh"

work="$(mktemp -d)"
xvfb_pid=""
pids=()
cleanup() {
    if [ -n "${KEEP_SHOTS:-}" ]; then
        mkdir -p "$KEEP_SHOTS" && cp "$work"/*.png "$KEEP_SHOTS/" 2>/dev/null || true
    fi
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }; done
    exit 1
}

# A home folder as a user has it, and nothing of the suite anywhere.
home="$work/home"
mkdir -p "$home/Desktop" "$home/Pictures" "$work/tmp" "$work/run"
chmod 700 "$work/run"
echo "mine" >"$home/Pictures/holiday.jpg"
export HOME="$home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_CURRENT_DESKTOP
unset XDG_DATA_DIRS QT_QPA_PLATFORM
listing() { (cd "$1" && find . -mindepth 1 | LC_ALL=C sort); }
listing "$home" >"$work/before.txt"

medium="$work/medium"
QT_QPA_PLATFORM=offscreen "$make_medium" "$medium" "$programs" "$example" "$packaging" ||
    fail "no medium"
[ -x "$medium/install" ] && [ -f "$medium/Install.ini" ] || fail "medium incomplete"

start_xvfb "$work"

# window NAME [SECONDS]: the id of a visible window of that exact name that was not seen yet.
seen=" "
window() {
    local deadline=$((SECONDS + ${2:-20})) id
    while :; do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            case "$seen" in *" $id "*) ;; *) seen="$seen$id "; echo "$id"; return 0 ;; esac
        done
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
shot() { "$grab" "$work/$1.png" ${2:+"$2"} >/dev/null 2>&1 || fail "no screenshot $1"; }
# key WINDOW KEY: the window takes the focus, then the key goes to it as typed.
key() { xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true; xdotool key "$2"; }

# The installer: background, folder window, confirmation, completion.
(cd "$medium" && exec ./install) >"$work/install.log" 2>&1 &
install_pid=$!
pids+=("$install_pid")
main="$(window 'Installation Kwinto')" || fail "no installer background window"
folder="$(window 'Installation')" || fail "no folder window"
shot install-folder
key "$folder" Return
confirm="$(window 'Installation')" || fail "no confirmation window"
shot install-confirm "$confirm"
key "$confirm" Return
done_window="$(window 'Installation' 30)" || fail "no completion window"
shot install-completed
installed="$home/.local/share/Tolvar software/Kwinto"
[ -x "$installed/kwinto" ] || fail "kwinto not installed"
[ -x "$home/.local/share/Tolvar software/Slydra/slydra" ] || fail "slydra not installed"
[ -f "$home/Desktop/kwinto.desktop" ] || fail "no desktop shortcut"
[ -f "$home/.local/share/applications/Tolvar software/kwinto/Uninstall.desktop" ] ||
    fail "no uninstall shortcut in the programs menu"
[ "$(xdg-mime query default application/x-tolvar-slideshow)" = tolvar-slydra.desktop ] ||
    fail "slideshows do not open in the player"
# (Output is taken whole first: grep -q ending early would break gio's pipe under pipefail.)
opener="$(gio mime application/x-tolvar-slideshow 2>&1)"
grep -q 'Default application.*: tolvar-slydra\.desktop' <<<"$opener" ||
    fail "the desktop's opener does not know the player: $opener"

# "Start program" has the focus: any key starts the installed kwinto in its folder.
key "$done_window" space
timeout 20 tail -s 0.1 --pid="$install_pid" -f /dev/null || fail "the installer did not end"
wait "$install_pid" || fail "the installer failed"
kwinto_window="$(window 'Zeduda Kwinto 1\.7 - freeware.*' 30)" || fail "installed kwinto did not start"
kwinto_pid="$(xdotool getwindowpid "$kwinto_window")"
pids+=("$kwinto_pid")
[ "$(readlink "/proc/$kwinto_pid/cwd")" = "$installed" ] || fail "kwinto not started in its folder"
shot installed-kwinto
kill -TERM "$kwinto_pid"
timeout 30 tail -s 0.1 --pid="$kwinto_pid" -f /dev/null || fail "kwinto did not close"
[ -f "$installed/Joliq.ini" ] || fail "kwinto kept no settings in its installation folder"

# Uninstall kwinto through its own uninstaller: the first stage hands over to a copy.
"$installed/Uninstall" >"$work/uninstall.log" 2>&1 || fail "first stage failed"
uninstall="$(window 'Uninstall kwinto')" || fail "no uninstall window"
[ "$(readlink "/proc/$(xdotool getwindowpid "$uninstall")/exe")" = "$TMPDIR/tolvar/Uninstall" ] ||
    fail "the second stage does not run from the temporary folder"
shot uninstall-kwinto "$uninstall"
xdotool mousemove --window "$uninstall" 250 209 click 1
question="$(window 'Attention')" || fail "no album question"
shot uninstall-question "$question"
key "$question" Return # Yes
removed="$(window 'Information')" || fail "no closing message"
shot uninstall-removed "$removed"
key "$removed" Return
[ ! -e "$installed" ] || fail "installation folder left: $(listing "$installed")"

player="$home/.local/share/Tolvar software/Slydra"
"$player/Uninstall" >"$work/uninstall-player.log" 2>&1 || fail "player's first stage failed"
uninstall="$(window 'Uninstall slydra')" || fail "no player uninstall window"
shot uninstall-slydra "$uninstall"
xdotool mousemove --window "$uninstall" 250 209 click 1
removed="$(window 'Information')" || fail "no closing message for the player"
key "$removed" Return
wait_for 10 test ! -e "$home/.local/share/Tolvar software" || fail "install root left"
# The type stays registered, but the desktop no longer offers the removed player for it.
opener="$(gio mime application/x-tolvar-slideshow 2>&1)"
! grep -q 'tolvar-slydra' <<<"$opener" ||
    fail "the removed player is still offered for slideshows: $opener"

# What remains in the home folder, and why:
#   .config/tolvar/registry.ini (+ its lock): the registry store; the uninstaller removes
#     the product keys but, as on the original system, not the slideshow file class;
#   .config/tolvar/tolvar-slideshow.xml, .local/share/mime/..., .local/share/applications/
#     (tolvar-slydra.desktop, mimeapps.list, mimeinfo.cache) and .config/mimeapps.list: the
#     ".qxv" file type registered for the player, which the uninstaller does not take back
#     (its entry runs the removed player, so the desktop's opener passes it over);
#   .local/share/applications (folder): made for the programs menu.
listing "$home" >"$work/after.txt"
remains="$(comm -13 "$work/before.txt" "$work/after.txt")"
echo "Left in the home folder:"
echo "$remains" | sed 's/^/  /'
unexpected="$(echo "$remains" | grep -Ev \
    '^\./(\.config|\.local|\.local/share)$|^\./\.config/tolvar(/registry\.ini|/\.registry\.ini\.lock|/tolvar-slideshow\.xml)?$|^\./\.config/mimeapps\.list$|^\./\.local/share/(mime|applications)(/.*)?$' || true)"
[ -z "$unexpected" ] || fail "unexpected leftovers: $unexpected"
gone="$(comm -23 "$work/before.txt" "$work/after.txt")"
[ -z "$gone" ] || fail "lost from the home folder: $gone"
echo "Left in the temporary folder: $(cd "$TMPDIR" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')"
echo "PASS"
