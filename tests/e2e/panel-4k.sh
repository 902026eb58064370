#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a 3840×2160 interactive panel: F11 fits the simulation at 3,6 (2880×2160
# at (480, 0)), a default shot is fired and lands, and its trail is drawn at
# the zoomed width, 4 px at 1× being 14 to 15 px here.
# Usage: panel-4k.sh PATH/TO/zorbalet
E2E_SCREEN=3840x2160
source "$(dirname "$0")/lib.sh"

e2e_setup "$@"
e2e_wait_painted
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active || e2e_fail "the window is not active"
xdotool mousemove 5 5

e2e_log "F11, then a default shot"
e2e_keys F11
e2e_wait_until "$E2E_TIMEOUT" e2e_picture_settled screen || e2e_fail "the fitted window never settled"
[[ $(e2e_lit_box "$E2E_TMP/b.png") == 2880x2160+480+0 ]] ||
    e2e_fail "F11: the window is at $(e2e_lit_box "$E2E_TMP/b.png"), not 2880x2160+480+0"
e2e_ok "F11: 2880x2160 at (480, 0)"
e2e_keys Tab space
sleep 1.5
e2e_wait_until "$E2E_TIMEOUT" e2e_picture_settled screen || e2e_fail "the shot never landed"
e2e_save_doc screenshot-panel-4k.png

# Across the nearly level start of the trail, 20 m past the muzzle: base
# column 56 + 67 + 20 of the window, 3,6 times as far in from its left edge.
column=$((480 + (143 * 36 + 5) / 10))
width=$(e2e_count_colour "$E2E_TMP/b.png" FF9900 "$column" 0 1 2160)
((width >= 13 && width <= 16)) || e2e_fail "the trail is $width px wide at column $column, not 4 × 3,6"
all=$(e2e_count_colour "$E2E_TMP/b.png" FF9900 480 0 2880 2160)
# At 1× the trail has some 1100 orange pixels; its length and width both
# grow 3,6 times.
((all > 10000)) || e2e_fail "only $all trail pixels"
e2e_ok "the shot landed: the trail $width px wide, $all pixels in all"
