#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two hundred shots fired with the mouse at the fastest animation speed, with
# three hundred clicks on the loudspeaker between them, against a real sound
# server: every shot flies and lands in its own trail colour, the server never
# has two of our streams at once, and afterwards the program still answers,
# Znovu clears the picture and the close glyph ends it with exit code 0.
# Usage: endurance-shots.sh PATH/TO/zorbalet [SHOTS]
# PULSE_SERVER (and PULSE_COOKIE) name the sound server, for the program and
# for pactl alike.
source "$(dirname "$0")/lib.sh"

program=${1:-}
shots=${2:-200}
[[ -x "$program" ]] || e2e_fail "usage: ${0##*/} PATH/TO/zorbalet [SHOTS]"
pactl info >/dev/null 2>&1 || e2e_fail "no sound server at '${PULSE_SERVER:-the default place}'"
[[ -z "$(pactl list short sink-inputs)" ]] || e2e_fail "the sound server is already playing something"

# Window coordinates.
fire=(732 508)
reset=(732 572)
speaker=(640 32)
fastest=(754 36)          # the speed selector's groove, right of its handle
fire_text=(680 496 105 25) # Vystřelit, dark while it can be clicked
landing=(340 420 60 40)   # where each trail meets the ground, left of the ball
picture=(56 32 737 449)
trail=(FF9900 CC3300 0033CC 008F00 CC0099)

# A click at a point of the simulation window. Without --sync: xdotool waits
# about 15 s for a motion that never comes when the pointer is already there,
# as it is for every click after the first on the same button.
click() {
    xdotool mousemove $((E2E_MAIN_X + $1)) $((E2E_MAIN_Y + $2)) click 1
}

shot=$E2E_TMP/window.png
look() { e2e_window_screenshot "$shot"; }
count() { e2e_count_colour "$shot" "$1" "${@:2}"; }
fire_enabled() {
    (($(convert "$shot" -crop "${fire_text[2]}x${fire_text[3]}+${fire_text[0]}+${fire_text[1]}" \
        +repage -colorspace gray -threshold 40% -format '%[fx:round(w*h*(1-mean))]' info:) > 100))
}
# landed COLOUR: the shot in that colour has reached the ground, and
# Vystřelit, disabled during the flight, can be clicked again.
landed() {
    look
    (($(count "$1" "${landing[@]}") > 0)) && fire_enabled
}
trail_pixels() {
    local colour n=0
    for colour in "${trail[@]}"; do n=$((n + $(count "$colour" "${picture[@]}"))); done
    echo "$n"
}

e2e_setup "$program"
e2e_wait_painted

# The sound server's streams, counted twenty times a second from here on.
streams=$E2E_TMP/streams.log
(while :; do
    pactl list short sink-inputs | wc -l
    sleep 0.05
done >"$streams" 2>/dev/null) &
E2E_HELPERS+=($!)

e2e_log "the fastest animation speed, then $shots shots and $((shots * 3 / 2)) loudspeaker clicks"
click "${fastest[@]}"
started=$SECONDS
speaker_clicks=0
for ((n = 1; n <= shots; n++)); do
    click "${fire[@]}"
    # Two clicks after odd shots, one after even ones, while the ball flies.
    for ((i = 0; i < 1 + n % 2; i++)); do
        click "${speaker[@]}"
        speaker_clicks=$((speaker_clicks + 1))
    done
    colour=${trail[(n - 1) % 5]}
    e2e_wait_until "$E2E_TIMEOUT" landed "$colour" ||
        e2e_fail "shot $n did not land in #$colour with Vystřelit enabled again"
done
e2e_ok "$shots shots landed, each in its colour, with $speaker_clicks loudspeaker clicks between them ($((SECONDS - started)) s)"

most=$(sort -n "$streams" | tail -1)
samples=$(wc -l <"$streams")
((samples > 0)) || e2e_fail "the sound server's streams were never counted"
((most <= 1)) || e2e_fail "the sound server had $most streams at once"
grep -qx 1 "$streams" || e2e_fail "no stream was ever seen: the loudspeaker played nothing"
e2e_ok "never more than one stream at once in $samples counts"

look
before=$(trail_pixels)
((before > 500)) || e2e_fail "only $before trail pixels in the picture before Znovu"
e2e_log "a click on Znovu clears the $before trail pixels"
click "${reset[@]}"
cleared() {
    look
    (($(trail_pixels) == 0))
}
e2e_wait_until "$E2E_TIMEOUT" cleared || e2e_fail "$(trail_pixels) trail pixels are left after Znovu"
e2e_ok "the picture is clear of trails"

click 781 29
e2e_wait_exit "$E2E_TIMEOUT"
[[ "$E2E_RC" == 0 ]] || e2e_fail "exit code $E2E_RC; the program said: $(cat "$E2E_TMP/program.log")"
left=$(e2e_program_processes)
[[ -z "$left" ]] || e2e_fail "processes left behind: $left"
e2e_ok "exit code 0, nothing left running"
