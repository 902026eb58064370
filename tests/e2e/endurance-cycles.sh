#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fifty starts and quits in a row on one display, closed in turn by the close
# glyph and by Alt+F4 through the window manager: every run opens both
# windows, ends with exit code 0 and leaves no process behind, so the next
# start finds the machine as the first one did. Every fifth run plays the
# explanation first and quits while it plays; its stream goes with it.
# Usage: endurance-cycles.sh PATH/TO/zorbalet [CYCLES]
# PULSE_SERVER (and PULSE_COOKIE) name the sound server, for the program and
# for pactl alike.
source "$(dirname "$0")/lib.sh"

program=${1:-}
cycles=${2:-50}
[[ -x "$program" ]] || e2e_fail "usage: ${0##*/} PATH/TO/zorbalet [CYCLES]"
e2e_require_quiet_sound_server

# A click at a point of the simulation window. Without --sync: xdotool waits
# about 15 s for a motion that never comes when the pointer is already there,
# as it is from the second glyph click on.
click() {
    xdotool mousemove $((E2E_MAIN_X + $1)) $((E2E_MAIN_Y + $2)) click 1
}

e2e_start_display
e2e_start_wm

streams() { pactl list short sink-inputs | wc -l; }
playing() { [[ $(streams) == 1 ]]; }

started=$SECONDS
with_sound=0
for ((cycle = 1; cycle <= cycles; cycle++)); do
    e2e_start_program "$program"
    # A click lands only once the window is painted and ready for it.
    e2e_wait_painted
    if ((cycle % 5 == 4)); then
        click 640 32
        e2e_wait_until "$E2E_TIMEOUT" playing ||
            e2e_fail "cycle $cycle: the loudspeaker started no stream ($(streams) streams)"
        with_sound=$((with_sound + 1))
    fi
    if ((cycle % 2)); then
        how="the close glyph"
        click 781 29
    else
        how="Alt+F4"
        # The window manager closes the window that has the keyboard.
        e2e_wait_until "$E2E_TIMEOUT" e2e_main_active ||
            e2e_fail "cycle $cycle: the simulation window never became active"
        xdotool key alt+F4
    fi
    e2e_wait_exit "$E2E_TIMEOUT"
    [[ "$E2E_RC" == 0 ]] ||
        e2e_fail "cycle $cycle, closed by $how: exit code $E2E_RC; the program said: $(cat "$E2E_TMP/program.log")"
    left=$(e2e_program_processes)
    [[ -z "$left" ]] || e2e_fail "cycle $cycle, closed by $how: processes left behind: $left"
    [[ $(streams) == 0 ]] || e2e_fail "cycle $cycle, closed by $how: $(streams) streams left on the server"
done
e2e_ok "$cycles starts and quits, half by the close glyph and half by Alt+F4, $with_sound of them while the explanation played, each with exit code 0, no stream and nothing left running ($((SECONDS - started)) s)"
