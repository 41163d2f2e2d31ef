#!/usr/bin/env bash
# The Debian package of a finished build: made with CPack into a temporary folder, then its
# control fields and files are checked (programs, data, menu entries, icons, MIME type, all
# under /usr, nothing shadowing a system command) and its menu entries validated.
#
#   package_contents.sh BUILD_FOLDER
set -euo pipefail
build="$(realpath -- "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && cpack --config CPackConfig.cmake -B "$work/stage" \
    -D CPACK_OUTPUT_FILE_PREFIX="$work" >"$work/cpack.log" 2>&1) ||
    fail "cpack: $(cat "$work/cpack.log")"
deb="$(ls "$work"/tolvar_*.deb)" || fail "no package"

[ "$(dpkg-deb -f "$deb" Package)" = tolvar ] || fail "package name"
depends="$(dpkg-deb -f "$deb" Depends)"
for dependency in libqt6widgets6 libqt6multimedia6 libjpeg62-turbo libpng16-16 \
    libexif12 qt6-qpa-plugins fonts-comic-neue xdg-utils shared-mime-info; do
    grep -q "\b$dependency\b" <<<"$depends" || fail "$dependency not in Depends: $depends"
done

dpkg-deb -c "$deb" | awk '{print $1, $6}' >"$work/contents.txt"
has() { grep -qx -- "$1 ./$2" "$work/contents.txt" || fail "missing or wrong mode: $1 $2"; }
for program in kwinto slydra velmorax kwinto-tool; do has -rwxr-xr-x "usr/bin/$program"; done
has -rwxr-xr-x usr/lib/tolvar/install
has -rwxr-xr-x usr/lib/tolvar/Uninstall
for file in usr/share/applications/tolvar-kwinto.desktop usr/share/applications/tolvar-slydra.desktop \
    usr/share/applications/tolvar-velmorax.desktop usr/share/mime/packages/tolvar-slideshow.xml \
    usr/share/icons/hicolor/scalable/apps/tolvar-kwinto.svg \
    usr/share/icons/hicolor/scalable/apps/tolvar-slydra.svg \
    usr/share/tolvar/example/Album.tqz "usr/share/tolvar/example/Zeduda"; do
    grep -q " ./$file" "$work/contents.txt" || fail "missing $file"
done
grep -q ' ./usr/share/tolvar/example/Albums/Album1/Sunset.jpg$' "$work/contents.txt" ||
    fail "no example album"
outside="$(awk '{print $2}' "$work/contents.txt" | grep -v '^\./$' | grep -v '^\./usr/' || true)"
[ -z "$outside" ] || fail "files outside /usr: $outside"
! grep -qx -- '-rwxr-xr-x ./usr/bin/install' "$work/contents.txt" || fail "install would shadow install(1)"

dpkg-deb -x "$deb" "$work/root"
for entry in "$work"/root/usr/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "invalid $entry"
done
grep -q 'MimeType=application/x-tolvar-slideshow;' \
    "$work/root/usr/share/applications/tolvar-slydra.desktop" || fail "player entry has no type"
echo "PASS"
