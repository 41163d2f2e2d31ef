#!/usr/bin/env bash
# Prints from the preview to a real CUPS queue that prints to PDF: a private cupsd (its own
# configuration, spool and socket in a temporary folder) with a cups-pdf queue as its
# default, then CupsPrintTest against it. Exit 77 (skipped, with the reason) where CUPS or
# its PDF printer cannot run here.
#   cups_print_test.sh TEST_PROGRAM
set -uo pipefail
program=$1
skip() { echo "SKIPPED: $*"; exit 77; }
for tool in /usr/sbin/cupsd lpadmin pdfinfo pdftoppm; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps)"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf printer driver is not installed"
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null) || skip "no cups-pdf PPD"
[ "$(id -u)" = 0 ] || skip "the cups-pdf backend and its queue settings need root"
[ -w /etc/cups ] || skip "/etc/cups is not writable for the queue's output setting"

work=$(mktemp -d /tmp/tolvar-cups.XXXXXX)
queue="tolvar-sheets-$$"
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -f "/etc/cups/cups-pdf-$queue.conf"
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work"/{etc/ppd,spool,tmp,cache,state,log,out}
chmod 755 "$work" "$work"/*
chmod 1777 "$work/tmp" # the filters run as lp
cat >"$work/etc/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel info
Browsing Off
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
Sandboxing Relaxed
CONF
/usr/sbin/cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" \
    >"$work/log/cupsd.out" 2>&1 &
pid=$!
export CUPS_SERVER="$work/cups.sock"
for _ in $(seq 100); do [ -S "$work/cups.sock" ] && break; sleep 0.1; done
[ -S "$work/cups.sock" ] || skip "cupsd did not start: $(tail -3 "$work/log/cupsd.out")"
# cups-pdf reads the settings of a queue named in its device address from /etc/cups.
echo "Out $work/out" >"/etc/cups/cups-pdf-$queue.conf"
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" 2>/dev/null ||
    skip "lpadmin could not create the queue"
lpadmin -d "$queue" || skip "lpadmin could not make the queue the default"
SHEETS_PDF_OUT="$work/out" QT_QPA_PLATFORM=offscreen "$program"
status=$?
[ $status = 0 ] || tail -20 "$work/log/error_log"
exit $status
