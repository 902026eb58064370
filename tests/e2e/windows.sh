#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a user sees at start: one full-screen window, black, with the 800×600
# simulation centred in front. A click on the black area, or the desktop
# bringing the window back, keeps the simulation in front and the keyboard in
# it; the close glyph ends the program.
# Usage: windows.sh PATH/TO/zorbalet
# The checks need a screen larger than the simulation, all round.
E2E_SCREEN=1280x1024
source "$(dirname "$0")/lib.sh"

e2e_setup "$@"

e2e_log "the simulation is centred on the ${E2E_SCREEN} screen"
want_x=$(((E2E_SCREEN_W - 800) / 2)) want_y=$(((E2E_SCREEN_H - 600) / 2))
[[ "$E2E_MAIN_X,$E2E_MAIN_Y" == "$want_x,$want_y" ]] ||
    e2e_fail "top-left at ($E2E_MAIN_X,$E2E_MAIN_Y), expected ($want_x,$want_y)"
e2e_ok "top-left at ($E2E_MAIN_X,$E2E_MAIN_Y)"

e2e_wait_painted

# keyboard_reaches_simulation WHEN: End moves the height slider, which has
# the keyboard at start, to 10 m, and the height text below the picture
# changes; Home brings it back.
height_text=120x18+40+518
height_changed() {
    e2e_window_screenshot "$E2E_TMP/now.png"
    [[ $(compare -metric AE "$E2E_TMP/before.png[$height_text]" "$E2E_TMP/now.png[$height_text]" \
        null: 2>&1) != 0 ]]
}
keyboard_reaches_simulation() {
    e2e_window_screenshot "$E2E_TMP/before.png"
    xdotool key End
    e2e_wait_until "$E2E_TIMEOUT" height_changed ||
        e2e_fail "$1: End did not change the launch height"
    xdotool key Home
    e2e_ok "$1: the keyboard reaches the simulation"
}

e2e_check_in_front "at start"

e2e_log "the desktop knows one window, with the program's title and class"
mapfile -t windows < <(xdotool search --onlyvisible --pid "$E2E_PID")
[[ "${windows[*]}" == "$E2E_BACK" ]] || e2e_fail "the program shows windows (${windows[*]}), not one"
name=$(xdotool getwindowname "$E2E_BACK")
[[ "$name" == Zorbalet ]] || e2e_fail "the window is called '$name', not 'Zorbalet'"
wm_class=$(xprop -id "$E2E_BACK" WM_CLASS 2>/dev/null || true)
[[ "$wm_class" == *'"Zorbalet"'* ]] || e2e_fail "window class is $wm_class"
e2e_ok "one window, called Zorbalet, class $wm_class"
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active ||
    e2e_fail "at start the active window is $(xdotool getactivewindow), not the program's $E2E_BACK"
e2e_ok "at start the program's window is active"
keyboard_reaches_simulation "at start"
e2e_save_doc screenshot-start.png

e2e_log "another window over the program, then the program activated again, as a task switcher does"
e2e_other_window "400x200+$((E2E_MAIN_X - 150))+$((E2E_MAIN_Y + 200))"
xdotool windowactivate "$E2E_BACK" 2>/dev/null || true
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active ||
    e2e_fail "after activating the program the active window is $(xdotool getactivewindow), not $E2E_BACK"
e2e_stop "${E2E_HELPERS[-1]}"
e2e_check_in_front "after activating the program again"
keyboard_reaches_simulation "after activating the program again"

e2e_log "a click on the black area keeps the simulation in front"
e2e_click_screen 20 20
sleep 0.3
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active ||
    e2e_fail "after a click on the black area the active window is $(xdotool getactivewindow), not $E2E_BACK"
e2e_check_in_front "after a click on the black area"
keyboard_reaches_simulation "after a click on the black area"

e2e_log "a click on the close glyph ends the program with exit code 0"
e2e_click 781 29
e2e_wait_exit "$E2E_TIMEOUT"
[[ "$E2E_RC" == 0 ]] || e2e_fail "exit code $E2E_RC"
e2e_ok "exit code 0"
