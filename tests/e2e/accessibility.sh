#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind student gets from the program, on the test's own session bus
# with the accessibility bus (at-spi-bus-launcher) beside it, under Czech:
#   1. an AT-SPI client (pyatspi, accessibility-client.py) reads the tree:
#      the Czech names and roles, the slider values in their units, the
#      press actions; it fires through the accessibility actions and checks
#      the range notification, the focus on "Pauza" and the pause notice;
#      with M it clicks the default trail at x = 100 m and steps along it
#      with [ and ], and each reading must be announced;
#   2. where Orca is installed, Orca itself, its speech going only to its
#      debug log (no speech server is started, nothing sounds), must say the
#      height "6,10 m" after an arrow key, the range after a shot, and
#      "Pokračovat" after a pause.
# A failure names the object and what was reported or heard.
# Usage: accessibility.sh PATH/TO/zorbalet
source "$(dirname "$0")/lib.sh"
program=${1:-}
[[ -x "$program" ]] || e2e_fail "usage: ${0##*/} PATH/TO/zorbalet"
here=$(cd "$(dirname "$0")" && pwd)

# Czech, built into a directory of the test's own: the program's decimal
# comma and Orca's own words ("oznámení") both follow it.
mkdir -p "$E2E_TMP/locale"
localedef -i cs_CZ -f UTF-8 "$E2E_TMP/locale/cs_CZ.UTF-8" ||
    e2e_fail "cannot build the cs_CZ.UTF-8 locale"
czech=(env "LOCPATH=$E2E_TMP/locale" LC_ALL=cs_CZ.UTF-8 LANGUAGE=cs)

e2e_start_display
e2e_start_wm
e2e_start_accessibility_bus

# 1. The AT-SPI client. It types M, [ and ] into the active window.
e2e_start_program "${czech[@]}" "$program"
e2e_wait_painted
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active || e2e_fail "the simulation window is not active"
/usr/bin/python3 "$here/accessibility-client.py" "$E2E_TIMEOUT" >"$E2E_TMP/client.log" 2>&1 ||
    e2e_fail "the AT-SPI client found faults:
$(cat "$E2E_TMP/client.log")"
cat "$E2E_TMP/client.log"
e2e_stop "$E2E_PID"
E2E_PID=''

# 2. Orca.
if ! command -v orca >/dev/null; then
    e2e_ok "AT-SPI client; Orca is not installed, so what it says was not checked"
    exit 0
fi
debug_log=$E2E_TMP/orca-debug.log
mkdir -p "$E2E_TMP/orca-prefs"
# SPEECHD_CMD: the speech server Orca would start cannot start, so speech
# goes only to the debug log; the debug log is written line by line.
SPEECHD_CMD=/bin/false "${czech[@]}" /usr/bin/python3 "$here/orca-line-buffered.py" --user-prefs "$E2E_TMP/orca-prefs" \
    --debug --debug-file "$debug_log" >"$E2E_TMP/orca.log" 2>&1 &
orca_pid=$!
E2E_HELPERS+=("$orca_pid")
e2e_wait_until "$E2E_TIMEOUT" grep -qs 'SPEECH OUTPUT' "$debug_log" ||
    e2e_fail "Orca did not start: $(tail -n 5 "$debug_log" 2>/dev/null)"

# What Orca has said so far, one utterance a line.
# Each line reads SPEECH OUTPUT: 'TEXT', then the voice, if any.
heard() { grep -oP "SPEECH OUTPUT: '\K.*?(?='( voice=\S+)? ?(\{|None|$))" "$debug_log" 2>/dev/null; }
# orca_said MARK TEXT: Orca has said TEXT since it had said MARK lines.
orca_said() { heard | tail -n +"$(($1 + 1))" | grep -qF -- "$2"; }
# expect_said TEXT WHAT: waits for TEXT from the mark on, or fails with what
# was heard instead.
# Orca asks the program about every event it hears; a sanitizer build on a
# loaded machine answers slowly, and Orca's speech then trails by many
# seconds, so the patience is generous (it costs nothing when all is well).
expect_said() {
    e2e_wait_until $((E2E_TIMEOUT * 3)) orca_said "$mark" "$1" ||
        e2e_fail "$2: Orca did not say '$1'; it said: $(heard | tail -n +"$((mark + 1))" | paste -sd '|')"
    e2e_log "$2: Orca said $(heard | tail -n +"$((mark + 1))" | grep -F -- "$1" | head -n 1)"
}

e2e_start_program "${czech[@]}" "$program"
e2e_wait_painted
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active || e2e_fail "the simulation window is not active"
# The window opens with the height slider focused. Each key waits for what
# Orca says, or it may skip a focus that a newer one follows.
mark=$(heard | wc -l)
xdotool key Tab
expect_said "Vystřelit" "the fire button, focused"
mark=$(heard | wc -l)
xdotool key shift+Tab
expect_said "Výška h₀ 6,00 m" "the height slider, focused"
mark=$(heard | wc -l)
xdotool key Right
expect_said "6,10 m" "the height slider after Right"
# A tenth of the real speed, so that the shot is still in the air when it
# is paused: Shift+Tab from the height goes round to the animation speed.
mark=$(heard | wc -l)
xdotool key shift+Tab
expect_said "Rychlost animace skutečná rychlost" "the animation speed, focused"
mark=$(heard | wc -l)
xdotool key Left
expect_said "desetina skutečné rychlosti" "the animation speed after Left"
mark=$(heard | wc -l)
xdotool key Tab
expect_said "Výška h₀ 6,10 m" "the height slider, focused again"
mark=$(heard | wc -l)
xdotool key Tab
expect_said "Vystřelit" "the fire button, focused"
mark=$(heard | wc -l)
xdotool key space
expect_said "Dolet: s = " "a shot fired"
heard | tail -n +"$((mark + 1))" | grep -F "Dolet: s = " | grep -qF "?" &&
    e2e_fail "Orca read the range before it was known: $(heard | tail -n +"$((mark + 1))" | paste -sd '|')"
expect_said "Pauza" "the focus after firing"
mark=$(heard | wc -l)
xdotool key space # the focus is on Pauza now
expect_said "Pokračovat" "the shot paused"
# Back from another window, as with Alt+Tab: the program's one window is
# announced once, with the focus in it.
# Qt takes the keyboard's loss for a change only when it lasts (a focus that
# comes straight back is none), so the way back waits until Orca has heard
# the window go inactive.
deactivations() { grep -c 'window:deactivate for \[frame | Zorbalet\]' "$debug_log" || true; }
away_since() { (($(deactivations) > $1)); }
before=$(deactivations)
e2e_other_window 300x100+10+10
e2e_wait_until "$E2E_TIMEOUT" away_since "$before" ||
    e2e_fail "another window had the keyboard, but Orca never heard the simulation window go inactive"
mark=$(heard | wc -l)
xdotool windowactivate "$E2E_BACK"
expect_said "Pokračovat tlačítko" "the window after coming back"
frames=$(heard | tail -n +"$((mark + 1))" | sed '/Pokračovat tlačítko/q' | grep -c "rám" || true)
((frames <= 1)) ||
    e2e_fail "coming back: Orca announced $frames windows: $(heard | tail -n +"$((mark + 1))" | paste -sd '|')"

# Orca ends before the session it reads. It may take a while to shut down
# and is stopped for good then: how it ends is not the program's business.
orca_ended() { ! kill -0 "$orca_pid" 2>/dev/null; }
kill -TERM "$orca_pid"
e2e_wait_until 10 orca_ended || kill -KILL "$orca_pid" 2>/dev/null || true
{ wait "$orca_pid"; } 2>/dev/null || true
e2e_ok "Orca says the height, the range, the pause and only the simulation window"
