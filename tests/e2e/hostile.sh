#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on machines less friendly than a developer's:
#   no-sound      no sound server anywhere: the loudspeaker stays silent, a
#                 shot still flies, and nothing is left running afterwards
#   no-fonts      no system fonts at all: the window looks the same to the
#                 pixel as with them, before and after a shot
#   locales       a comma and a point as the decimal separator: the range is
#                 drawn with a comma under cs_CZ.UTF-8 and a point under
#                 C.UTF-8, in the same place and size
#   small-screen  a 640×480 screen: the 800×600 simulation opens with its
#                 top-left corner on the screen's, as the first picture's
#                 top-left part, and Alt+F4 still ends it
# Each one ends the program with exit code 0 and nothing left running.
# Usage: hostile.sh PATH/TO/zorbalet SCENARIO
program=${1:-}
scenario=${2:-}
if [[ "$scenario" == small-screen ]]; then
    E2E_SCREEN=640x480
else
    E2E_SCREEN=1280x1024
fi
source "$(dirname "$0")/lib.sh"
[[ -x "$program" ]] || e2e_fail "usage: ${0##*/} PATH/TO/zorbalet no-sound|no-fonts|locales|small-screen"

# Window coordinates.
fire=(732 508)
speaker=(640 32)
fastest=(754 36)           # the speed selector's groove, right of its handle
fire_text=(680 496 105 25) # Vystřelit, dark while it can be clicked
landing=(340 420 60 40)    # where the trail at the defaults meets the ground
range_text=(520 518 150 24)
height_text=(60 518 60 18)
orange=FF9900

# A click at a point of the simulation window. Without --sync: xdotool waits
# about 15 s for a motion that never comes when the pointer is already there.
click() {
    xdotool mousemove $((E2E_MAIN_X + $1)) $((E2E_MAIN_Y + $2)) click 1
}

shot=$E2E_TMP/window.png
look() { e2e_window_screenshot "$shot"; }
# landed: the first shot has reached the ground, and Vystřelit, disabled in
# flight, can be clicked again.
landed() {
    look
    (($(e2e_count_colour "$shot" "$orange" "${landing[@]}") > 0)) || return 1
    (($(convert "$shot" -crop "${fire_text[2]}x${fire_text[3]}+${fire_text[0]}+${fire_text[1]}" \
        +repage -colorspace gray -threshold 40% -format '%[fx:round(w*h*(1-mean))]' info:) > 100))
}
# fire_and_land: a shot at the defaults and the fastest speed, until it lands.
fire_and_land() {
    click "${fastest[@]}"
    click "${fire[@]}"
    e2e_wait_until "$E2E_TIMEOUT" landed || e2e_fail "the shot did not land"
}
# quit_cleanly HOW: ends the program by the close glyph or by Alt+F4 and
# checks that it ends well.
quit_cleanly() {
    if [[ "$1" == glyph ]]; then
        click 781 29
    else
        e2e_wait_until "$E2E_TIMEOUT" e2e_main_active || e2e_fail "the simulation window never became active"
        xdotool key alt+F4
    fi
    e2e_wait_exit "$E2E_TIMEOUT"
    [[ "$E2E_RC" == 0 ]] || e2e_fail "exit code $E2E_RC; the program said: $(cat "$E2E_TMP/program.log")"
    local left
    left=$(e2e_program_processes)
    [[ -z "$left" ]] || e2e_fail "processes left behind: $left"
    e2e_ok "closed by $1: exit code 0, nothing left running"
}
# text_box FILE X Y W H: the box around the ink in a region, as
# WIDTHxHEIGHT+LEFT+TOP within the region. Ink is anything clearly darker
# than the window, so that the light edges of a small comma count too.
text_box() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 80% -negate \
        -format '%@' info:
}

e2e_start_display
e2e_start_wm

case "$scenario" in
no-sound)
    # A socket that does not exist: libpulse neither finds a server nor
    # starts one, and the runtime directory lib.sh gives the program is empty.
    PULSE_SERVER=unix:$E2E_TMP/no-sound-server e2e_start_program "$program"
    e2e_wait_painted
    for ((i = 0; i < 5; i++)); do click "${speaker[@]}"; done
    fire_and_land
    click "${speaker[@]}"
    e2e_ok "five loudspeaker clicks without a sound server, then a shot that landed"
    quit_cleanly glyph
    ;;

no-fonts)
    # The system's rendering rules without a single font directory.
    cat >"$E2E_TMP/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$E2E_TMP/fontconfig</cachedir>
</fontconfig>
EOF
    fonts=$(FONTCONFIG_FILE=$E2E_TMP/fonts.conf fc-list | wc -l)
    ((fonts == 0)) || e2e_fail "the bare configuration still finds $fonts fonts"
    for run in system none; do
        if [[ "$run" == system ]]; then
            e2e_start_program "$program"
        else
            FONTCONFIG_FILE=$E2E_TMP/fonts.conf e2e_start_program "$program"
        fi
        e2e_wait_painted
        look
        cp "$shot" "$E2E_TMP/start-$run.png"
        fire_and_land
        cp "$shot" "$E2E_TMP/landed-$run.png"
        quit_cleanly glyph
    done
    for when in start landed; do
        differ=$(compare -metric AE "$E2E_TMP/$when-system.png" "$E2E_TMP/$when-none.png" null: 2>&1) ||
            true
        [[ "$differ" == 0 ]] || e2e_fail "at $when, $differ pixels differ without system fonts"
    done
    e2e_ok "without system fonts the window is the same to the pixel, at start and after a shot"
    ;;

locales)
    # cs_CZ.UTF-8 built into a directory of the test's own, so that the
    # machine's locales stay as they are.
    mkdir -p "$E2E_TMP/locale"
    localedef -i cs_CZ -f UTF-8 "$E2E_TMP/locale/cs_CZ.UTF-8" ||
        e2e_fail "cannot build the cs_CZ.UTF-8 locale"
    for locale in C.UTF-8 cs_CZ.UTF-8; do
        LOCPATH=$E2E_TMP/locale LC_ALL=$locale e2e_start_program "$program"
        e2e_wait_painted
        fire_and_land
        cp "$shot" "$E2E_TMP/$locale.png"
        quit_cleanly glyph
        ! grep -q 'not UTF-8' "$E2E_TMP/program.log" ||
            e2e_fail "$locale was not found: $(cat "$E2E_TMP/program.log")"
    done
    # Liberation Sans gives the comma and the point the same width, and
    # nothing else in "Dolet: s = 221,31 m" or "6,00 m" reaches below the
    # line: only the comma does.
    for what in range_text height_text; do
        declare -n region=$what
        point=$(text_box "$E2E_TMP/C.UTF-8.png" "${region[@]}")
        comma=$(text_box "$E2E_TMP/cs_CZ.UTF-8.png" "${region[@]}")
        [[ "$point" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "no $what under C.UTF-8"
        point_bottom=$((BASH_REMATCH[2] + BASH_REMATCH[4]))
        point_start=${BASH_REMATCH[1]}+${BASH_REMATCH[3]},${BASH_REMATCH[4]}
        [[ "$comma" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "no $what under cs_CZ.UTF-8"
        comma_bottom=$((BASH_REMATCH[2] + BASH_REMATCH[4]))
        comma_start=${BASH_REMATCH[1]}+${BASH_REMATCH[3]},${BASH_REMATCH[4]}
        [[ "$point_start" == "$comma_start" ]] ||
            e2e_fail "$what: the text lies at $point under C.UTF-8 but at $comma under cs_CZ.UTF-8"
        ((comma_bottom > point_bottom)) ||
            e2e_fail "$what: no comma reaches below the line under cs_CZ.UTF-8 ($comma against $point)"
        unset -n region
    done
    e2e_ok "the range and the height read with a comma under cs_CZ.UTF-8 and a point under C.UTF-8"
    ;;

small-screen)
    e2e_start_program "$program"
    e2e_wait_painted
    # Nothing in the top-left part lights up under the pointer there.
    xdotool mousemove 5 5
    reference=$(dirname "$0")/first-picture/at-start.png
    # Within a tenth per pixel: the anti-aliased edges of text may differ
    # where the machine's font settings differ from those the reference was
    # made with; a window 80 px off differs in some 36,000 pixels.
    at_corner() {
        e2e_screenshot "$shot"
        [[ $(compare -metric AE -fuzz 10% "$reference[${E2E_SCREEN}+0+0]" "$shot" null: 2>&1) == 0 ]]
    }
    e2e_wait_until "$E2E_TIMEOUT" at_corner ||
        e2e_fail "the 640×480 screen does not show the top-left part of the first picture: $(compare -metric AE -fuzz 10% "$reference[${E2E_SCREEN}+0+0]" "$shot" null: 2>&1) pixels differ (kept: $(cp "$shot" "${TMPDIR:-/tmp}/small-screen.png" && echo "${TMPDIR:-/tmp}/small-screen.png"))"
    e2e_ok "the 800×600 simulation opens with its top-left on a 640×480 screen's"
    # The close glyph lies beyond the screen's right edge.
    quit_cleanly Alt+F4
    ;;

*)
    e2e_fail "unknown scenario '$scenario'"
    ;;
esac
