#!/usr/bin/env bash
# The teaching views on the real program: V, P and Z turn on the worked
# solution, the dropped ball and the marks at equal times; a default shot
# then lands with its marks, the grey ball beside them on the ground. The
# title, the loudspeaker, the speed selector, the close glyph and the axes'
# numbers are pixel for pixel those of the same shot without the views. This
# is the screenshot the README shows under "Pro výuku". V, P and Z again
# leave exactly the picture of a default shot without views.
# Usage: teaching.sh PATH/TO/zorbalet
E2E_SCREEN=1280x1024
source "$(dirname "$0")/lib.sh"

reference=$(cd "$(dirname "$0")" && pwd)/first-picture/default-shot.png
e2e_setup "$@"
e2e_wait_painted
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active || e2e_fail "the window is not active"
# Where the pointer rests in the reference picture.
xdotool mousemove 5 5

keys() { xdotool key --delay 60 "$@"; }
picture_settled() {
    e2e_window_screenshot "$E2E_TMP/a.png"
    sleep 0.3
    e2e_window_screenshot "$E2E_TMP/b.png"
    [[ $(compare -metric AE "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1) == 0 ]]
}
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
keys v p z Tab space
sleep 1.5
e2e_wait_until "$E2E_TIMEOUT" picture_settled || e2e_fail "the shot never settled"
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

keys v p z
e2e_wait_until "$E2E_TIMEOUT" picture_settled || e2e_fail "the picture never settled"
untick "$E2E_TMP/b.png" "$E2E_TMP/off.png"
differ=$(compare -metric AE "$E2E_TMP/reference.png" "$E2E_TMP/off.png" null: 2>&1 || true)
[[ "$differ" == 0 ]] ||
    e2e_fail "with the views off again, $differ pixels differ from a default shot (kept: $(cp "$E2E_TMP/b.png" "${TMPDIR:-/tmp}/teaching-off.png" && echo "${TMPDIR:-/tmp}/teaching-off.png"))"
e2e_ok "off again: pixel for pixel a default shot without the views"
