#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tisk… through a real print queue: a CUPS scheduler of the test's own, with
# one queue, the default, whose device is a file and whose driver takes PDF
# as a PDF printer does (cups-filters' pdftopdf, then straight out). Three
# shots, Uložit PDF… for the pages as saved, then Ctrl+P and Enter in Qt's
# print dialog: the job goes through the scheduler and ends completed, and
# what reached the device reads back as the saved pages do: the lesson with
# the three shots, the worksheet and its answer key, on A4.
# The scheduler listens on a socket in the test's folder, keeps its
# configuration, spool, state and logs there, and ends with the test; the
# program finds it through CUPS_SERVER, as libcups and with it Qt's CUPS
# plugin read it.
# Usage: print-queue.sh PATH/TO/zorbalet (as root, as CI runs it; otherwise
# the test is skipped)
source "$(dirname "$0")/lib.sh"

# lpadmin and cupsd live in sbin, which a user's PATH may leave out.
PATH=$PATH:/usr/sbin:/sbin
for tool in cupsd lpadmin lpstat pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || e2e_skip "no $tool: tools/install-deps test installs it"
done
# The driver's one filter, from where the scheduler looks for filters.
[[ -x /usr/lib/cups/filter/pdftopdf ]] || e2e_skip "no pdftopdf: tools/install-deps test installs it"
# The scheduler runs its filters as lp and needs root to become lp.
((EUID == 0)) || e2e_skip "the scheduler needs root to run its filters as lp"

queue=zorbalet-test
cups=$E2E_TMP/cups
printed=$cups/printed.pdf
saved=$E2E_TMP/saved.pdf
mkdir -p "$cups/log" "$cups/etc" "$cups/tmp"
# The filters run as lp: they read the spooled job from inside the test's
# folder and write their own files to the scheduler's TempDir.
chmod o+x "$E2E_TMP" "$cups"
chmod 1777 "$cups/tmp"

# Everything the scheduler reads or writes is under $cups: FileDevice lets a
# queue print into a file, and the printcap it keeps for old LPD programs
# goes there too instead of /run.
cat >"$cups/cups-files.conf" <<EOF
ServerRoot $cups/etc
RequestRoot $cups/spool
TempDir $cups/tmp
CacheDir $cups/cache
StateDir $cups/state
Printcap $cups/printcap
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
FileDevice Yes
User lp
Group lp
SystemGroup root
EOF
# The socket alone, no network; anyone who reaches it may do anything.
cat >"$cups/cupsd.conf" <<EOF
Listen $cups/cups.sock
Browsing No
WebInterface No
LogLevel debug
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
# A PDF printer: it takes the PDF pdftopdf makes of the job as it is.
cat >"$cups/pdf.ppd" <<'EOF'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ZORBALET.PPD"
*Manufacturer: "Zorbalet"
*Product: "(Zorbalet test printer)"
*ModelName: "Zorbalet test printer"
*ShortNickName: "Zorbalet test printer"
*NickName: "Zorbalet test printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*cupsFilter: "application/vnd.cups-pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
EOF

# Every CUPS client from here on, the program included, talks to this
# scheduler alone; PRINTER names its queue as the user's default, before any
# lpoptions of the machine's.
export CUPS_SERVER=$cups/cups.sock PRINTER=$queue
# In the C locale, so that lpstat's words are the ones looked for.
cups_answers() {
    kill -0 "$cupsd_pid" 2>/dev/null || e2e_fail "cupsd ended at once"
    [[ -S "$CUPS_SERVER" ]] && [[ $(LC_ALL=C lpstat -r 2>/dev/null) == "scheduler is running" ]]
}
# No system bus for it: a machine's colord would otherwise keep a colour
# profile for the test's queue.
DBUS_SYSTEM_BUS_ADDRESS=unix:path=$cups/no-system-bus \
    cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" >"$E2E_TMP/cupsd.log" 2>&1 &
cupsd_pid=$!
E2E_HELPERS+=("$cupsd_pid")
e2e_wait_until "$E2E_TIMEOUT" cups_answers || e2e_fail "cupsd does not answer at $CUPS_SERVER"
# Its own log, shown with the others if the test fails.
ln -s "$cups/log/error_log" "$E2E_TMP/cupsd-error.log"
lpadmin -p "$queue" -E -v "file://$printed" -P "$cups/pdf.ppd" -D "Zorbalet test" \
    -o printer-is-shared=false >"$E2E_TMP/lpadmin.log" 2>&1 ||
    e2e_fail "lpadmin could not add the queue: $(cat "$E2E_TMP/lpadmin.log")"
lpadmin -d "$queue" >>"$E2E_TMP/lpadmin.log" 2>&1 || e2e_fail "lpadmin could not make $queue the default"
[[ $(LC_ALL=C lpstat -d) == "system default destination: $queue" ]] ||
    e2e_fail "the default is not $queue: $(LC_ALL=C lpstat -d 2>&1)"
e2e_ok "cupsd $cupsd_pid with the queue $queue printing into a file, the default"

e2e_setup "$@"
e2e_wait_painted
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active || e2e_fail "the simulation window does not have the keyboard"

# The keyboard starts on the height slider; Tab goes on to Vystřelit, which
# takes the keyboard back once the ball has landed.
landed() {
    sleep 1.5
    e2e_wait_until "$E2E_TIMEOUT" e2e_picture_settled || e2e_fail "shot $1 never landed"
}
e2e_log "three shots: at the defaults, from 10 m, from 0.1 m"
e2e_keys Tab space
landed 1
e2e_keys shift+Tab End Tab space
landed 2
e2e_keys shift+Tab Home Tab space
landed 3
e2e_ok "three shots landed"

# dialog_active TITLE: a window of the program titled TITLE has the keyboard.
dialog=''
dialog_active() {
    dialog=$(xdotool search --all --onlyvisible --pid "$E2E_PID" --name "$1" 2>/dev/null | head -n 1)
    [[ -n "$dialog" && "$(xdotool getactivewindow 2>/dev/null)" == "$dialog" ]]
}
dialog_gone() { ! dialog_active "$1"; }

e2e_log "Ctrl+Shift+S saves the pages as PDF"
e2e_keys ctrl+shift+s
e2e_wait_until "$E2E_TIMEOUT" dialog_active '^Uložit PDF' || e2e_fail "Ctrl+Shift+S opened no save dialog"
# The file name's field has the keyboard, its name selected.
e2e_keys ctrl+a
xdotool type --delay 20 "$saved"
e2e_keys Return
e2e_wait_until "$E2E_TIMEOUT" test -s "$saved" || e2e_fail "nothing saved at $saved"
e2e_wait_until "$E2E_TIMEOUT" dialog_gone '^Uložit PDF' || e2e_fail "the save dialog stayed open"
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active || e2e_fail "the window did not get the keyboard back"
pages=$(pdfinfo "$saved" | awk '/^Pages:/ { print $2 }')
e2e_ok "saved $pages pages"

e2e_log "Ctrl+P, and Enter in the print dialog"
e2e_keys ctrl+p
e2e_wait_until "$E2E_TIMEOUT" dialog_active '^Tisk' || e2e_fail "Ctrl+P opened no print dialog"
e2e_keys Return
e2e_wait_until "$E2E_TIMEOUT" dialog_gone '^Tisk' || e2e_fail "Enter left the print dialog open"

# Done: the job has left the queue, completed, and the file has all of it.
done_jobs=''
job_done() {
    [[ -z "$(LC_ALL=C lpstat -o "$queue" 2>/dev/null)" ]] || return 1
    done_jobs=$(LC_ALL=C lpstat -W completed -o "$queue" 2>/dev/null)
    [[ -n "$done_jobs" ]]
}
e2e_wait_until "$E2E_TIMEOUT" job_done || e2e_fail "no job of $queue done: $(LC_ALL=C lpstat -t 2>&1)"
(($(wc -l <<<"$done_jobs") == 1)) || e2e_fail "more than one job: $done_jobs"
grep -q '\] Job completed\.$' "$cups/log/error_log" || e2e_fail "the job did not complete"
e2e_ok "the job went through: ${done_jobs%% *}"

# What the device got: PDF, on A4, the pages that were saved.
[[ $(file -b --mime-type "$printed") == application/pdf ]] ||
    e2e_fail "the queue printed $(file -b "$printed"), not PDF"
info=$(pdfinfo "$printed") || e2e_fail "pdfinfo cannot read what was printed"
printed_pages=$(awk '/^Pages:/ { print $2 }' <<<"$info")
[[ "$printed_pages" == 3 && "$pages" == 3 ]] ||
    e2e_fail "$printed_pages pages printed, $pages saved; the lesson, the worksheet and the answer key are 3"
grep -q '^Page size: *595\(\.[0-9]*\)\? x 842\(\.[0-9]*\)\? pts (A4)' <<<"$info" ||
    e2e_fail "not A4: $(grep '^Page size' <<<"$info")"
e2e_ok "PDF, $printed_pages pages of A4"

# page FILE N: page N's text, without the time of printing, which may have
# turned a minute between the save and the print.
page() { pdftotext -f "$2" -l "$2" -layout "$1" - | grep -v 'Vytištěno'; }
for n in 1 2 3; do
    [[ "$(page "$printed" "$n")" == "$(page "$saved" "$n")" ]] ||
        e2e_fail "page $n printed differs from page $n saved: $(diff <(page "$saved" "$n") <(page "$printed" "$n"))"
done
e2e_ok "the printed pages read as the saved ones"

# has N TEXT: page N printed shows TEXT, its numbers written with a decimal
# point whichever mark the machine's locale puts there.
has() {
    page "$printed" "$1" | sed -E 's/([0-9]),([0-9])/\1.\2/g' | grep -qF -- "$2" ||
        e2e_fail "page $1 printed has no '$2'"
}
has 1 "Zorbalet – vodorovný vrh z výšky"
has 1 "Výstřel 1 (oranžová): h₀ = 6.00 m, v₀ = 200.00 m/s, g = 9.80 m/s², dolet 221.31 m"
has 1 "Výstřel 2 (červená): h₀ = 10.00 m, v₀ = 200.00 m/s, g = 9.80 m/s², dolet 285.71 m"
has 1 "Výstřel 3 (modrá): h₀ = 0.10 m, v₀ = 200.00 m/s, g = 9.80 m/s², dolet 28.57 m"
has 1 "Tabulka výstřelů"
has 1 "Řešení posledního výstřelu (č. 3)"
has 2 "Pracovní list"
has 3 "Pracovní list – řešení"
e2e_ok "the lesson with shots 1 to 3, the worksheet and its answer key"

# The scheduler counted the pages pdftopdf passed on, under the job's name.
entry=$(tail -n 1 "$cups/log/page_log")
[[ "$entry" == "$queue root 1 ["*"] total 3 "*" Zorbalet – vodorovný vrh z výšky A4 "* ]] ||
    e2e_fail "the page log does not count the program's 3 pages: '$entry'"
e2e_ok "the page log: $entry"

e2e_log "the close glyph ends the program"
e2e_click 781 29
e2e_wait_exit "$E2E_TIMEOUT"
[[ "$E2E_RC" == 0 ]] || e2e_fail "exit code $E2E_RC"
e2e_ok "exit code 0"
