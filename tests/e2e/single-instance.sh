#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One Zorbalet at a time on a desktop session:
#   second-start  a second start, while another window covers the first, ends
#                 at once with exit code 0 and shows nothing; the first comes
#                 back to the front, backdrop and simulation in it, and has
#                 the keyboard; closed and started again at once, it opens
#                 again
#   no-bus        without a session bus two starts give two programs, and
#                 both end with exit code 0
#   hung-owner    a program that holds the name but never answers delays a
#                 start by the timeout only; then it opens its windows
# Usage: single-instance.sh PATH/TO/zorbalet SCENARIO [PATH/TO/name-holder]
source "$(dirname "$0")/lib.sh"

program=${1:-}
scenario=${2:-}
holder=${3:-}
[[ -x "$program" ]] ||
    e2e_fail "usage: ${0##*/} PATH/TO/zorbalet second-start|no-bus|hung-owner [PATH/TO/name-holder]"
# How long a second start may take to hand over; a sanitizer build starts
# several times slower, so it gets the general timeout.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then
    handover_ms=$((E2E_TIMEOUT * 1000))
else
    handover_ms=1000
fi

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The windows on the screen that the program calls Zorbalet, of any process.
zorbalet_windows() { xdotool search --onlyvisible --name '^Zorbalet$' 2>/dev/null || true; }

# e2e_close_program: the close glyph of the simulation window in front, then
# exit code 0.
close_program() {
    e2e_click 781 29
    e2e_wait_exit "$E2E_TIMEOUT"
    [[ "$E2E_RC" == 0 ]] || e2e_fail "$1 ended with exit code $E2E_RC"
    e2e_ok "$1 ended with exit code 0"
}

second_start() {
    e2e_setup "$program"
    e2e_wait_painted
    # Away from anything that changes under the pointer.
    xdotool mousemove 5 5
    e2e_window_screenshot "$E2E_TMP/before.png"

    # An ordinary window over the simulation window's left edge and the
    # backdrop beside it, clicked as a user would, so that it has the keyboard.
    local cover_x=$((E2E_MAIN_X - 150)) cover_y=$((E2E_MAIN_Y + 200)) cover
    xmessage -geometry "400x200+$cover_x+$cover_y" "Jiné okno" >"$E2E_TMP/xmessage.log" 2>&1 &
    E2E_HELPERS+=($!)
    cover_shown() { cover=$(xdotool search --onlyvisible --class Xmessage 2>/dev/null | head -n 1) && [[ -n "$cover" ]]; }
    e2e_wait_until "$E2E_TIMEOUT" cover_shown || e2e_fail "the covering window did not appear"
    xdotool mousemove $((cover_x + 200)) $((cover_y + 100)) click 1 mousemove 5 5
    cover_active() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$cover" ]]; }
    e2e_wait_until "$E2E_TIMEOUT" cover_active ||
        e2e_fail "the covering window $cover does not have the keyboard: $(xdotool getactivewindow)"
    # Its middle: on the backdrop left of the simulation window, and inside.
    local outside=$((cover_x + 75)),$((cover_y + 100)) inside=$((E2E_MAIN_X + 100)),$((cover_y + 100))
    e2e_screenshot "$E2E_TMP/covered.png"
    local covered
    covered=$(e2e_pixels_of "$E2E_TMP/covered.png" "$outside" "$inside")
    [[ "$covered" != "000000 F7F7EF" ]] || e2e_fail "the covering window does not show at ($outside) ($inside)"
    e2e_ok "another window covers the backdrop and the simulation window, and has the keyboard"

    local started rc=0 took
    started=$(now_ms)
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$E2E_TMP/runtime \
        timeout "$E2E_TIMEOUT" "$program" >"$E2E_TMP/second.log" 2>&1 || rc=$?
    took=$(($(now_ms) - started))
    ((rc == 0)) || e2e_fail "the second start ended with exit code $rc after $took ms"
    ((took <= handover_ms)) || e2e_fail "the second start took $took ms, more than $handover_ms ms"
    e2e_ok "the second start ended with exit code 0 after $took ms"

    e2e_wait_until "$E2E_TIMEOUT" e2e_main_active ||
        e2e_fail "the active window is $(xdotool getactivewindow), not the first program's window $E2E_MAIN"
    local -a windows
    mapfile -t windows < <(zorbalet_windows)
    [[ "${windows[*]}" == "$E2E_BACK" ]] ||
        e2e_fail "the windows called Zorbalet are (${windows[*]}), not the first program's one window $E2E_BACK"
    e2e_ok "one window, the first program's, with the simulation in it; it is active"

    # The backdrop is over the other window and the simulation window over
    # both: black beside it, and the window as it was before it was covered.
    xdotool mousemove 5 5
    e2e_screenshot "$E2E_TMP/after.png"
    local beside
    beside=$(e2e_pixel_of "$E2E_TMP/after.png" "${outside%,*}" "${outside#*,}")
    [[ "$beside" == 000000 ]] || e2e_fail "the backdrop is not in front of the other window: ($outside) is #$beside"
    # The part of the simulation window that was covered is as it was: a
    # repainted window may differ elsewhere in a few slider tick pixels, which
    # Fusion draws from its cache.
    e2e_window_screenshot "$E2E_TMP/window-after.png"
    local part=250x200+0+200 differ
    differ=$(compare -metric AE "$E2E_TMP/before.png[$part]" "$E2E_TMP/window-after.png[$part]" null: 2>&1) || true
    [[ "$differ" == 0 ]] ||
        e2e_fail "the part of the simulation window that was covered differs in $differ pixels from before"
    e2e_ok "the backdrop covers the other window, and the simulation window shows where it was covered"

    # Closed and started again at once, as a teacher starts afresh: the new
    # start must not hand over to the program on its way out.
    local first=$E2E_PID
    e2e_click 781 29
    e2e_start_program "$program"
    rc=0
    wait "$first" || rc=$?
    ((rc == 0)) || e2e_fail "the first program ended with exit code $rc"
    e2e_ok "closed and started again at once: the first ended with exit code 0, the new start shows its windows"
    close_program "the new program"
}

no_bus() {
    # An address where no bus listens, as on a machine without a session: an
    # unset one would let libdbus launch a bus where dbus-x11 is installed.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_TMP/no-bus
    e2e_setup "$program"
    local first=$E2E_PID first_main=$E2E_MAIN first_back=$E2E_BACK
    e2e_start_program "$program"
    local second=$E2E_PID
    [[ "$E2E_MAIN $E2E_BACK" != "$first_main $first_back" ]] || e2e_fail "the second start found the first one's windows"
    local count
    count=$(zorbalet_windows | wc -l)
    ((count == 2)) || e2e_fail "$count windows called Zorbalet, not one of each program"
    e2e_ok "two programs ($first, $second) with a window each"
    # The second one's windows are in front; closing it shows the first one's.
    e2e_wait_painted
    close_program "the second program"
    E2E_PID=$first E2E_MAIN=$first_main
    e2e_wait_until "$E2E_TIMEOUT" e2e_painted ||
        e2e_fail "the first program's simulation window does not show after the second ended"
    close_program "the first program"
}

hung_owner() {
    [[ -x "$holder" ]] || e2e_fail "hung-owner needs PATH/TO/name-holder"
    "$holder" >"$E2E_TMP/holder.log" 2>&1 &
    E2E_HELPERS+=($!)
    holder_ready() { grep -qx ready "$E2E_TMP/holder.log"; }
    e2e_wait_until "$E2E_TIMEOUT" holder_ready || e2e_fail "the name holder did not start"
    e2e_ok "a program that never answers holds cz.zorbalet.Zorbalet"
    e2e_start_display
    e2e_start_wm
    local started
    started=$(now_ms)
    e2e_start_program "$program"
    e2e_ok "the program opened its windows after $(($(now_ms) - started)) ms"
    grep -q 'did not come to the front' "$E2E_TMP/program.log" ||
        e2e_fail "the program did not ask the name's owner: $(cat "$E2E_TMP/program.log")"
    e2e_wait_painted
    close_program "the program"
}

case "$scenario" in
second-start) second_start ;;
no-bus) no_bus ;;
hung-owner) hung_owner ;;
*) e2e_fail "unknown scenario '$scenario'" ;;
esac
