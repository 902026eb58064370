#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A laptop (1280×1024) and a projector to its right (1920×1080 at x 1280), as
# one desktop: one Xvfb screen of 3200×1080 split into two monitors with
# xrandr, which Qt and openbox both read as two screens.
# - Started with the pointer on either screen, the program's one window
#   covers exactly that screen, the simulation centred on it, and the other
#   screen stays dark.
# - A shot fired on the laptop and Shift+F11 pressed while it flies: it lands
#   on the projector with its whole trail; Shift+F11 again brings the window
#   back with the trail as it was.
# - The projector unplugged while the window is on it: the window covers the
#   laptop instead. Openbox alone already moves a full-screen window off a
#   monitor that goes; where nothing does, the program's own move is what
#   tst_screens checks.
# Usage: two-screens.sh PATH/TO/zorbalet
# shellcheck disable=SC2034 # read by lib.sh
E2E_SCREEN=3200x1080
source "$(dirname "$0")/lib.sh"

[[ $# -ge 1 && -x "$1" ]] || e2e_fail "usage: ${0##*/} PATH/TO/zorbalet"

# X Y WIDTH HEIGHT of each screen.
laptop=(0 0 1280 1024)
projector=(1280 0 1920 1080)

e2e_start_display
xrandr --setmonitor laptop 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor projector 1920/508x1080/286+1280+0 none >/dev/null
# The window manager reads the monitors when it starts.
e2e_start_wm

# lib.sh finds the window that covers E2E_BACK_GEOMETRY, one monitor of the
# X screen as "X Y WIDTH HEIGHT", and the simulation by its pixels.

# on SCREEN…: waits until the window covers the screen and the simulation is
# centred on it, and nothing shows on the rest of the desktop.
on() {
    local x=$1 y=$2 w=$3 h=$4 where
    E2E_BACK_GEOMETRY="$*"
    e2e_wait_until "$E2E_TIMEOUT" e2e_find_windows || {
        where=$(for win in $(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
            xdotool getwindowgeometry "$win" | tr '\n' ' '
        done)
        e2e_fail "no window covering $w×$h at ($x,$y): $where"
    }
    local cx=$((x + (w - 800) / 2)) cy=$((y + (h - 600) / 2))
    [[ "$E2E_MAIN_X,$E2E_MAIN_Y" == "$cx,$cy" ]] ||
        e2e_fail "the simulation is at ($E2E_MAIN_X,$E2E_MAIN_Y), not centred at ($cx,$cy)"
    e2e_wait_painted
    e2e_ok "the window covers $w×$h at ($x,$y), the simulation is centred at ($cx,$cy)"
}

# Window coordinates, as in shot.sh: the ball at rest on the ground at
# 221.31 m, the picture, and the start of the trail at the muzzle.
picture=(56 32 737 449)
ball=(390 455 7 4)
at_muzzle=(125 213 20 16)
trail=FF9900

# The trail is counted exactly, so the picture must have settled: the ball
# may show at the landing point a moment before the last stroke of the trail.
landed() {
    e2e_picture_settled || return 1
    cp "$E2E_TMP/b.png" "$E2E_TMP/shot.png"
    [[ $(e2e_count_colour "$E2E_TMP/shot.png" 000000 "${ball[@]}") -eq $((ball[2] * ball[3])) ]]
}
trail_pixels() { e2e_count_colour "$E2E_TMP/shot.png" "$trail" "${picture[@]}"; }

quit() {
    e2e_click 781 29
    e2e_wait_exit "$E2E_TIMEOUT"
    [[ "$E2E_RC" == 0 ]] || e2e_fail "exit code $E2E_RC"
}

e2e_log "pointer on the projector: the program opens there"
xdotool mousemove 2240 540
E2E_BACK_GEOMETRY="${projector[*]}"
e2e_start_program "$1"
on "${projector[@]}"
[[ $(e2e_count_other "$E2E_TMP/find.png" 000000 "${laptop[@]}") -eq 0 ]] ||
    e2e_fail "something shows on the laptop's screen"
e2e_ok "the laptop's screen stays dark"
quit

e2e_log "pointer on the laptop: the program opens there"
xdotool mousemove 640 512
E2E_BACK_GEOMETRY="${laptop[*]}"
e2e_start_program "$1"
on "${laptop[@]}"
[[ $(e2e_count_other "$E2E_TMP/find.png" 000000 "${projector[@]}") -eq 0 ]] ||
    e2e_fail "something shows on the projector's screen"
e2e_ok "the projector's screen stays dark"

e2e_log "a shot at the defaults, and Shift+F11 while it flies"
e2e_click 732 508
e2e_keys shift+F11
on "${projector[@]}"
e2e_wait_until "$E2E_TIMEOUT" landed || e2e_fail "the ball did not land on the projector"
on_projector=$(trail_pixels)
muzzle=$(e2e_count_colour "$E2E_TMP/shot.png" "$trail" "${at_muzzle[@]}")
((on_projector >= 800 && muzzle >= 20)) ||
    e2e_fail "the trail on the projector has $on_projector pixels, $muzzle at the muzzle"
e2e_ok "the ball landed at 221.31 m on the projector, a trail of $on_projector pixels from the muzzle"

e2e_log "Shift+F11 again: back on the laptop, the trail as it was"
e2e_keys shift+F11
on "${laptop[@]}"
e2e_wait_until "$E2E_TIMEOUT" landed || e2e_fail "the ball is no longer at the landing point"
[[ $(trail_pixels) -eq $on_projector ]] ||
    e2e_fail "the trail has $(trail_pixels) pixels back on the laptop, $on_projector on the projector"
e2e_ok "the ball and the trail of $on_projector pixels are still there"

e2e_log "on the projector, the projector is unplugged: back on the laptop"
e2e_keys shift+F11
on "${projector[@]}"
xrandr --delmonitor projector >/dev/null
on "${laptop[@]}"
if ! e2e_wait_until "$E2E_TIMEOUT" landed || [[ $(trail_pixels) -ne $on_projector ]]; then e2e_fail "the shot did not come along"; fi
e2e_ok "the window covers the laptop again, with the shot"
quit
e2e_ok "exit code 0"
