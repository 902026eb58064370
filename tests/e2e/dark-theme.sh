#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The simulation window looks the same on a dark desktop as on a light one:
# started under GNOME's dark theme (Qt's GTK 3 platform theme with Adwaita's
# dark variant), its pixels are those of a normal start, at the start and
# after a shot has landed. The window paints its own light background, so
# every text, button and slider on it must keep its own colours too.
# Usage: dark-theme.sh PATH/TO/zorbalet
source "$(dirname "$0")/lib.sh"

program=${1:-}
[[ -x "$program" ]] || e2e_fail "usage: ${0##*/} PATH/TO/zorbalet"
e2e_start_display
e2e_start_wm

background=F7F7EF
range_text=(520 518 150 24) # window x y width height
ball=(390 455 7 4)          # where the default shot comes to rest

# pictures NAME: screenshots of the window at the start and after the default
# shot, as $E2E_TMP/NAME-start.png and NAME-landed.png; then quits by the
# close glyph.
pictures() {
    local name=$1 shot
    e2e_wait_painted
    # The window has the keyboard, so its focus frame is drawn the same way
    # in both runs.
    e2e_wait_until "$E2E_TIMEOUT" e2e_main_active || e2e_fail "$name: the window never became active"
    e2e_window_screenshot "$E2E_TMP/$name-start.png"

    e2e_click 732 508 # Vystřelit
    shot=$E2E_TMP/$name-landed.png
    landed() {
        e2e_window_screenshot "$shot"
        [[ $(e2e_count_colour "$shot" 000000 "${ball[@]}") -eq $((ball[2] * ball[3])) ]] &&
            (($(e2e_count_other "$shot" "$background" "${range_text[@]}") > 100))
    }
    e2e_wait_until "$E2E_TIMEOUT" landed || e2e_fail "$name: the shot did not land"
    # Away from the button, so that neither picture shows it hovered.
    xdotool mousemove --sync $((E2E_MAIN_X + 400)) $((E2E_MAIN_Y + 300))
    e2e_window_screenshot "$shot"

    e2e_click 781 29
    e2e_wait_exit "$E2E_TIMEOUT"
    [[ "$E2E_RC" == 0 ]] || e2e_fail "$name: exit code $E2E_RC"
    e2e_ok "$name: pictures at the start and after the shot"
}

e2e_log "a normal start, with Qt's own light colours"
e2e_start_program env -u QT_QPA_PLATFORMTHEME -u GTK_THEME "$program"
pictures light

e2e_log "a start under GNOME's dark theme"
e2e_start_program env QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$program"
# Without the theme's plugin Qt quietly falls back to its light colours, and
# the comparison below would prove nothing.
grep -q 'libqgtk3\.so' "/proc/$E2E_PID/maps" ||
    e2e_fail "Qt's GTK 3 platform theme is not loaded (Debian package qt6-gtk-platformtheme)"
e2e_ok "the GTK 3 platform theme is loaded"
e2e_wait_painted
[[ $(e2e_pixel 20 20) == 000000 ]] || e2e_fail "the backdrop is not black on the dark desktop"
e2e_ok "the backdrop stays black"
pictures dark

for state in start landed; do
    differing=$(compare -metric AE "$E2E_TMP/light-$state.png" "$E2E_TMP/dark-$state.png" \
        "$E2E_TMP/diff-$state.png" 2>&1 >/dev/null) || true
    [[ "$differing" == 0 ]] ||
        e2e_fail "$state: $differing pixels differ between the light and the dark desktop"
    e2e_ok "$state: the window's 800×600 pixels are identical on the light and the dark desktop"
done
