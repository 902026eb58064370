#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Captions of the spoken explanation, on a machine without a sound server, so
# that they run on the clock: C turns them on, the loudspeaker starts them,
# the first sentence shows centred in the picture's upper half, under the
# controls at its top right, white on dark, and the axes' numbers and the
# landing zone stay as they were. C again takes the caption away and
# leaves the picture as it was before. The caption is the screenshot the
# README shows.
# Usage: captions.sh PATH/TO/zorbalet
source "$(dirname "$0")/lib.sh"

e2e_setup "$@"

# Window coordinates: the ground line is at y = 461, its numbers below it;
# the vertical axis at x = 113 with its numbers left of it.
upper_half=(116 50 677 190) # x y width height
landing_zone=(116 300 677 160)
axis_numbers=(56 462 737 30)
height_numbers=(56 32 56 440)
loudspeaker=(640 32)
aside=(400 10) # where the pointer rests, hovering over nothing

e2e_wait_painted
xdotool mousemove $((E2E_MAIN_X + aside[0])) $((E2E_MAIN_Y + aside[1]))
before=$E2E_TMP/before.png
e2e_window_screenshot "$before"

e2e_log "C, then a click on the loudspeaker"
xdotool key c
e2e_click "${loudspeaker[@]}"
# Off the loudspeaker again, so that it is black as before.
xdotool mousemove $((E2E_MAIN_X + aside[0])) $((E2E_MAIN_Y + aside[1]))

shot=$E2E_TMP/caption.png
caption_shown() {
    e2e_window_screenshot "$shot"
    (($(e2e_count_colour "$shot" FFFFFF "${upper_half[@]}") > 200))
}
e2e_wait_until "$E2E_TIMEOUT" caption_shown ||
    e2e_fail "no white caption text in the picture's upper half"
e2e_ok "a caption shows in the picture's upper half"

same_region() {
    [[ $(convert "$1" -crop "$5x$6+$3+$4" +repage -depth 8 rgb:- | md5sum) == \
        $(convert "$2" -crop "$5x$6+$3+$4" +repage -depth 8 rgb:- | md5sum) ]]
}
same_region "$before" "$shot" "${axis_numbers[@]}" || e2e_fail "the caption covers the distance numbers"
same_region "$before" "$shot" "${height_numbers[@]}" || e2e_fail "the caption covers the height numbers"
same_region "$before" "$shot" "${landing_zone[@]}" || e2e_fail "the caption covers the landing zone"
e2e_ok "the axes' numbers are as before"
e2e_keep_doc "$shot" screenshot-captions.png

xdotool key c
after=$E2E_TMP/after.png
picture_as_before() {
    e2e_window_screenshot "$after"
    same_region "$before" "$after" 0 0 800 600
}
e2e_wait_until "$E2E_TIMEOUT" picture_as_before || e2e_fail "the picture differs from before the captions"
e2e_ok "C again: every pixel as before"
