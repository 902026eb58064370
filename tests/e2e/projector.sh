#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a 1920×1080 projector: F11 fits the simulation to the screen (1440×1080
# at (240, 0)), a default shot is fired from the keyboard and lands, and F11
# again brings the window back to 800×600 in the middle, the trail still on
# it and the picture that of a default shot never zoomed. The two pictures
# are the README's under "Na projektoru".
# Usage: projector.sh PATH/TO/zorbalet
E2E_SCREEN=1920x1080
source "$(dirname "$0")/lib.sh"

reference=$(cd "$(dirname "$0")" && pwd)/first-picture/default-shot.png
e2e_setup "$@"
e2e_wait_painted
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active || e2e_fail "the window is not active"
# On the backdrop at every size of the window, where it lights up nothing.
xdotool mousemove 5 5

orange() { e2e_count_colour "$1" FF9900 "$2" "$3" "$4" "$5"; }

e2e_log "F11, then a default shot"
e2e_keys F11
e2e_wait_until "$E2E_TIMEOUT" e2e_picture_settled screen || e2e_fail "the fitted window never settled"
[[ $(e2e_lit_box "$E2E_TMP/b.png") == 1440x1080+240+0 ]] ||
    e2e_fail "F11: the window is at $(e2e_lit_box "$E2E_TMP/b.png"), not 1440x1080+240+0"
e2e_ok "F11: 1440x1080 at (240, 0)"
e2e_keys Tab space
sleep 1.5
e2e_wait_until "$E2E_TIMEOUT" e2e_picture_settled screen || e2e_fail "the shot never landed"
fitted=$(orange "$E2E_TMP/b.png" 240 0 1440 1080)
# The trail at 1× has some 1100 orange pixels; at 1,8 its length and its
# width both grow.
((fitted > 3000)) || e2e_fail "fitted: only $fitted trail pixels"
e2e_ok "fitted: the shot landed, $fitted trail pixels"
e2e_save_doc screenshot-projector-fit.png

e2e_keys F11
e2e_wait_until "$E2E_TIMEOUT" e2e_picture_settled screen || e2e_fail "the window never settled at 1x"
[[ $(e2e_lit_box "$E2E_TMP/b.png") == 800x600+560+240 ]] ||
    e2e_fail "F11 again: the window is at $(e2e_lit_box "$E2E_TMP/b.png"), not 800x600+560+240"
convert "$E2E_TMP/b.png" -crop 800x600+560+240 +repage "$E2E_TMP/one.png"
back=$(orange "$E2E_TMP/one.png" 0 0 800 600)
((back > 500)) || e2e_fail "at 1x again: only $back trail pixels"
e2e_ok "F11 again: 800x600 in the middle, the trail still there ($back pixels)"
# Fusion paints slider tick marks from a pixmap cache whose state a new
# layout changes (some of their grey pixels); those rows are left out.
untick() {
    convert "$1" -fill black -draw "rectangle 664,48 763,58" -draw "rectangle 0,575 560,600" "$2"
}
untick "$reference" "$E2E_TMP/reference.png"
untick "$E2E_TMP/one.png" "$E2E_TMP/one-unticked.png"
differ=$(compare -metric AE "$E2E_TMP/reference.png" "$E2E_TMP/one-unticked.png" null: 2>&1 || true)
[[ "$differ" == 0 ]] ||
    e2e_fail "at 1x again, $differ pixels differ from a default shot never zoomed (kept: $(cp "$E2E_TMP/one.png" "${TMPDIR:-/tmp}/projector-one.png" && echo "${TMPDIR:-/tmp}/projector-one.png"))"
e2e_ok "at 1x again: pixel for pixel a default shot never zoomed"
e2e_save_doc screenshot-projector-1x.png
