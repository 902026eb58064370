#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The teaching views on the real program: V, P and Z turn on the worked
# solution, the dropped ball and the marks at equal times; a default shot
# then lands with its marks, the grey ball beside them on the ground. The
# title, the loudspeaker, the speed selector, the close glyph and the axes'
# numbers are pixel for pixel those of the same shot without the views. This
# is the screenshot the README shows under "Pro výuku". V, P and Z again
# leave exactly the picture of a default shot without views. Then R shows
# the velocity arrows on a flying ball, and M pins a reading on the trail at
# x = 100 m, which the shot table copies to the clipboard.
# Usage: teaching.sh PATH/TO/zorbalet
E2E_SCREEN=1280x1024
source "$(dirname "$0")/lib.sh"

reference=$(cd "$(dirname "$0")" && pwd)/first-picture/default-shot.png
e2e_setup "$@"
e2e_wait_painted
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active || e2e_fail "the window is not active"
# Where the pointer rests in the reference picture.
xdotool mousemove 5 5

# same_region A B X Y W H: both pictures have the same pixels there.
same_region() {
    [[ $(convert "$1" -crop "$5x$6+$3+$4" +repage -depth 8 rgb:- | md5sum) == \
        $(convert "$2" -crop "$5x$6+$3+$4" +repage -depth 8 rgb:- | md5sum) ]]
}

# Fusion paints the speed selector's tick marks from a pixmap cache whose
# state a repaint of the window may change (some pixels of their grey); they
# are left out, everything else must be exactly the reference.
untick() { convert "$1" -fill black -draw "rectangle 664,48 763,58" "$2"; }
untick "$reference" "$E2E_TMP/reference.png"

e2e_log "V, P, Z, then a default shot"
e2e_keys v p z Tab space
sleep 1.5
e2e_wait_until "$E2E_TIMEOUT" e2e_picture_settled || e2e_fail "the shot never settled"
shot=$E2E_TMP/teaching.png
cp "$E2E_TMP/b.png" "$shot"

# Window coordinates: the title and the controls above the picture, the
# height numbers left of the vertical axis, the distance numbers under the
# ground line (right of the dropped ball lying at the foot of the axis).
untick "$shot" "$E2E_TMP/shot-unticked.png"
same_region "$E2E_TMP/reference.png" "$E2E_TMP/shot-unticked.png" 0 0 800 60 || e2e_fail "a view covers the title, the loudspeaker, the speed selector or the close glyph"
same_region "$reference" "$shot" 56 32 56 440 || e2e_fail "a view covers the height numbers"
same_region "$reference" "$shot" 135 463 658 30 || e2e_fail "a view covers the distance numbers"
e2e_ok "the controls and the axes' numbers are as without the views"

# The grey ball at the foot of the vertical axis, the panel in the upper
# right, the marks' dark rings along the trail.
[[ $(e2e_pixel_of "$shot" 123 461) == 808080 ]] || e2e_fail "no grey ball on the ground at the vertical axis"
# The rings are the only near-black right of the axis above the legend.
rings=$(convert "$shot" -crop 300x210+130+200 +repage -colorspace gray -threshold 30% \
    -format %c histogram:info:- | awk '/#000000|gray\(0\)/ { n += $1 } END { print n + 0 }')
((rings > 50)) || e2e_fail "no marks along the trail ($rings dark pixels)"
(($(compare -metric AE "$reference" "$shot" null: 2>&1) > 0)) || e2e_fail "the views changed nothing"
same_region "$reference" "$shot" 320 62 470 80 && e2e_fail "no worked solution in the upper right"
e2e_ok "the dropped ball, the marks and the worked solution show"
e2e_save_doc screenshot-teaching.png

e2e_keys v p z
e2e_wait_until "$E2E_TIMEOUT" e2e_picture_settled || e2e_fail "the picture never settled"
untick "$E2E_TMP/b.png" "$E2E_TMP/off.png"
differ=$(compare -metric AE "$E2E_TMP/reference.png" "$E2E_TMP/off.png" null: 2>&1 || true)
[[ "$differ" == 0 ]] ||
    e2e_fail "with the views off again, $differ pixels differ from a default shot (kept: $(cp "$E2E_TMP/b.png" "${TMPDIR:-/tmp}/teaching-off.png" && echo "${TMPDIR:-/tmp}/teaching-off.png"))"
e2e_ok "off again: pixel for pixel a default shot without the views"

# R during a flight: the v arrow in the second trail's colour made darker
# (#CC3300 → #882200) rides on the ball.
e2e_log "R, then a default shot"
e2e_keys r space
sleep 0.5
e2e_window_screenshot "$E2E_TMP/flying.png"
arrows=$(e2e_count_colour "$E2E_TMP/flying.png" 882200 56 32 737 449)
((arrows > 10)) || e2e_fail "no velocity arrow during the flight ($arrows pixels)"
e2e_keep_doc "$E2E_TMP/flying.png" screenshot-velocity.png
e2e_ok "the velocity arrows fly with the ball"
e2e_wait_until "$E2E_TIMEOUT" e2e_picture_settled || e2e_fail "the shot never settled"

# M: the pointer on the default trail at x = 100 m (image point 189,238, the
# picture at 56,32 of the window) pins a reading there; the shot table's rows
# copy it, and the copy is read back from the clipboard.
e2e_log "M, a click on the trail at x = 100 m, the pinned reading copied"
e2e_keys r m
e2e_click 245 270
sleep 0.3
e2e_window_screenshot "$E2E_TMP/probe.png"
e2e_keep_doc "$E2E_TMP/probe.png" screenshot-probe.png
same_region "$E2E_TMP/probe.png" "$shot" 240 200 300 70 && e2e_fail "no reading beside the trail"
printf '' | xclip -selection clipboard
e2e_keys t
table_active() {
    local table
    table=$(xdotool search --onlyvisible --name '^Tabulka výstřelů – Zorbalet$' 2>/dev/null | head -n 1)
    [[ -n "$table" && "$(xdotool getactivewindow 2>/dev/null)" == "$table" ]]
}
e2e_wait_until "$E2E_TIMEOUT" table_active || e2e_fail "the shot table did not open in front"
# The rows' context menu has one item.
e2e_keys Menu
sleep 0.3
e2e_keys Down Return
reading_copied() {
    xclip -selection clipboard -o 2>/dev/null | grep -q $'^2\t0,500\t100,000\t4,775\t200,000\t4,900\t200,060$'
}
e2e_wait_until "$E2E_TIMEOUT" reading_copied ||
    e2e_fail "the clipboard holds: $(xclip -selection clipboard -o 2>&1 | head -n 5)"
e2e_ok "the reading at x = 100 m: t = 0,50 s, h = 4,775 m, v_y = 4,90 m/s"
