#!/usr/bin/env bash
# The two windows a user sees at start: the 800×600 simulation window centred
# in front of a black backdrop that hides the whole desktop. A click on the
# backdrop keeps the simulation in front; the close glyph ends the program.
# Usage: windows.sh PATH/TO/zorbalet
# The checks need a screen larger than the window, all round.
E2E_SCREEN=1280x1024
source "$(dirname "$0")/lib.sh"

window_colour=F7F7EF
e2e_setup "$@"

e2e_log "the simulation window is centred on the ${E2E_SCREEN} screen"
want_x=$(((E2E_SCREEN_W - 800) / 2)) want_y=$(((E2E_SCREEN_H - 600) / 2))
[[ "$E2E_MAIN_X,$E2E_MAIN_Y" == "$want_x,$want_y" ]] ||
    e2e_fail "top-left at ($E2E_MAIN_X,$E2E_MAIN_Y), expected ($want_x,$want_y)"
e2e_ok "top-left at ($E2E_MAIN_X,$E2E_MAIN_Y)"

e2e_wait_painted

# check_in_front WHEN: the backdrop is black all round the window, and the
# window's own colour shows just inside each of its edges.
check_in_front() {
    local right=$((E2E_MAIN_X + 800)) bottom=$((E2E_MAIN_Y + 600)) mid_x=$((E2E_MAIN_X + 400)) \
        mid_y=$((E2E_MAIN_Y + 300)) outside inside
    outside=("20,20" "$((E2E_SCREEN_W - 20)),$((E2E_SCREEN_H - 20))" "$((E2E_MAIN_X - 1)),$mid_y"
        "$right,$mid_y" "$mid_x,$((E2E_MAIN_Y - 1))" "$mid_x,$bottom")
    inside=("$mid_x,$((E2E_MAIN_Y + 10))" "$((E2E_MAIN_X + 2)),$mid_y" "$((right - 3)),$mid_y"
        "$mid_x,$((bottom - 3))")
    e2e_screenshot "$E2E_TMP/front.png"
    local -a colours
    read -ra colours < <(e2e_pixels_of "$E2E_TMP/front.png" "${outside[@]}" "${inside[@]}")
    local i want
    for i in "${!colours[@]}"; do
        if ((i < ${#outside[@]})); then want=000000; else want=$window_colour; fi
        [[ "${colours[i]}" == "$want" ]] || e2e_fail "$1: screen (${outside[*]} ${inside[*]}) reads (${colours[*]}): pixel $((i + 1)) should be #$want"
    done
    e2e_ok "$1: black backdrop all round, the simulation window in front"
}

check_in_front "at start"

e2e_log "the desktop shows the program's title for both windows"
for window in "$E2E_MAIN" "$E2E_BACK"; do
    name=$(xdotool getwindowname "$window")
    [[ "$name" == Zorbalet ]] || e2e_fail "window $window is called '$name', not 'Zorbalet'"
done
wm_class=$(xprop -id "$E2E_MAIN" WM_CLASS 2>/dev/null || true)
[[ "$wm_class" == *'"Zorbalet"'* ]] || e2e_fail "window class is $wm_class"
e2e_ok "both windows are called Zorbalet, class $wm_class"
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active ||
    e2e_fail "at start the active window is $(xdotool getactivewindow), not the simulation window $E2E_MAIN"
e2e_ok "at start the simulation window is active"
e2e_save_doc screenshot-start.png

# Whenever the backdrop receives the keyboard, the program must hand it back
# to the simulation window. The watcher shows that the backdrop really had it,
# so the checks below do not pass merely before anything happened.
e2e_watch_focus "$E2E_BACK" backdrop
backdrop_focused() { grep -qx backdrop "$E2E_TMP/focus.log" 2>/dev/null; }
activate_backdrop() {
    xdotool windowactivate "$E2E_BACK" 2>/dev/null || true
    backdrop_focused
}

e2e_log "activating the backdrop, as a task switcher does, brings the simulation window back"
# Asked again until the watcher, which starts on its own, has seen it.
e2e_wait_until "$E2E_TIMEOUT" activate_backdrop ||
    e2e_fail "the backdrop never received the keyboard"
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active ||
    e2e_fail "after activating the backdrop the active window is $(xdotool getactivewindow), not $E2E_MAIN"
check_in_front "after activating the backdrop"

e2e_log "a click on the backdrop brings the simulation window back"
rm -f "$E2E_TMP/focus.log"
e2e_click_screen 20 20
e2e_wait_until "$E2E_TIMEOUT" backdrop_focused ||
    e2e_fail "the click did not give the backdrop the keyboard"
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active ||
    e2e_fail "after a click on the backdrop the active window is $(xdotool getactivewindow), not $E2E_MAIN"
check_in_front "after a click on the backdrop"

e2e_log "a click on the close glyph ends the program with exit code 0"
e2e_click 781 29
e2e_wait_exit "$E2E_TIMEOUT"
[[ "$E2E_RC" == 0 ]] || e2e_fail "exit code $E2E_RC"
e2e_ok "exit code 0"
