#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A shot at the defaults (6 m, 200 m/s, 9.8 m/s²), fired with the mouse: the
# ball comes to rest on the ground at 221.31 m, an orange trail leads there
# from the muzzle, and the range appears under the picture. The landed shot
# is the screenshot the README shows.
# Usage: shot.sh PATH/TO/zorbalet
source "$(dirname "$0")/lib.sh"

e2e_setup "$@"

# Window coordinates. The ball is 15×15 and lands centred on the ground line
# at (393,461); the line is 3 px of black itself, so the ball is looked for
# just above it.
picture=(56 32 737 449) # x y width height
ball=(390 455 7 4)
at_muzzle=(125 213 20 16)    # the trail starts right of the vertical axis, 6 m up
trail_middle=(238 250 40 60) # around half the range, 4.5 m up
past_landing=(402 32 391 449)
range_text=(520 518 150 24)
background=F7F7EF
trail=FF9900

e2e_wait_painted

# count COLOUR REGION…: pixels of that colour in a region of the window; other
# COLOUR REGION…: pixels of any other colour.
count() { e2e_count_colour "$shot" "$1" "${@:2}"; }
other() { e2e_count_other "$shot" "$1" "${@:2}"; }

shot=$E2E_TMP/before.png
e2e_window_screenshot "$shot"
[[ $(count 000000 "${ball[@]}") -eq 0 ]] || e2e_fail "the landing point is black before the shot"
[[ $(count "$trail" "${picture[@]}") -eq 0 ]] || e2e_fail "the picture has a trail before the shot"
[[ $(other "$background" "${range_text[@]}") -eq 0 ]] || e2e_fail "a range is shown before the shot"
e2e_ok "before the shot: no ball at the landing point, no trail, no range"

e2e_log "a click on Vystřelit fires a shot at the defaults"
e2e_click 732 508
ball_landed() {
    e2e_window_screenshot "$shot"
    [[ $(count 000000 "${ball[@]}") -eq $((ball[2] * ball[3])) ]]
}
shot=$E2E_TMP/after.png
e2e_wait_until "$E2E_TIMEOUT" ball_landed ||
    e2e_fail "no ball at the landing point: window (${ball[0]},${ball[1]}) is $(e2e_pixel_of "$shot" "${ball[0]}" "${ball[1]}")"
e2e_ok "the ball is at the landing point, window (393,461)"

# Resting, not passing: the flight is over once the range is shown, and the
# ball is still there on the picture after that.
range_shown() {
    e2e_window_screenshot "$shot"
    (($(other "$background" "${range_text[@]}") > 100))
}
e2e_wait_until "$E2E_TIMEOUT" range_shown ||
    e2e_fail "the range text did not appear at window (520,520)"
[[ $(count 000000 "${ball[@]}") -eq $((ball[2] * ball[3])) ]] || e2e_fail "the ball moved on from the landing point"
e2e_ok "the range is shown and the ball rests on the ground"

in_picture=$(count "$trail" "${picture[@]}")
((in_picture >= 800)) || e2e_fail "only $in_picture orange trail pixels in the picture"
at_start=$(count "$trail" "${at_muzzle[@]}")
((at_start >= 20)) || e2e_fail "only $at_start orange pixels at the muzzle"
in_middle=$(count "$trail" "${trail_middle[@]}")
((in_middle >= 20)) || e2e_fail "only $in_middle orange pixels around the middle of the flight"
beyond=$(count "$trail" "${past_landing[@]}")
((beyond == 0)) || e2e_fail "$beyond orange pixels beyond the landing point"
e2e_ok "an orange trail of $in_picture pixels from the muzzle to the landing point"

# The pointer still rests on the button it pressed; away from it, the button
# looks as it does to a reader who is not pointing at it.
xdotool mousemove --sync $((E2E_MAIN_X + 400)) $((E2E_MAIN_Y + 300))
e2e_save_doc screenshot.png

e2e_log "the close glyph ends the program"
e2e_click 781 29
e2e_wait_exit "$E2E_TIMEOUT"
[[ "$E2E_RC" == 0 ]] || e2e_fail "exit code $E2E_RC"
e2e_ok "exit code 0"
