#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two hundred shots fired with the mouse at the fastest animation speed, with
# three hundred clicks on the loudspeaker between them, against a real sound
# server: every shot flies and lands in its own trail colour, the server never
# has two of our streams at once, and afterwards the program still answers,
# Znovu clears the picture and the close glyph ends it with exit code 0. Its
# resident memory and open file descriptors at shot 10 and at the last shot
# are reported, and must not have grown clearly: 190 shots and 285 clicks
# would make any leak of theirs plain.
# Usage: endurance-shots.sh PATH/TO/zorbalet [SHOTS]
# PULSE_SERVER (and PULSE_COOKIE) name the sound server, for the program and
# for pactl alike.
source "$(dirname "$0")/lib.sh"

program=${1:-}
shots=${2:-200}
if [[ ! -x "$program" ]] || ((shots < 10)); then
    e2e_fail "usage: ${0##*/} PATH/TO/zorbalet [SHOTS, 10 or more]"
fi
e2e_require_quiet_sound_server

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
# landing_counts: the pixels of each trail colour where the trails meet the
# ground, in the trails' order; one pass over that region. Every shot flies
# the same path, so each trail still in the picture shows there.
landing_counts() {
    convert "$shot" -crop "${landing[2]}x${landing[3]}+${landing[0]}+${landing[1]}" +repage \
        -alpha off -depth 8 -format %c histogram:info:- |
        awk -v colours="${trail[*]}" 'BEGIN { n = split(colours, c, " ") }
            { for (i = 1; i <= n; i++) if (toupper($0) ~ " #" c[i] " ") count[i] += $1 }
            END { for (i = 1; i <= n; i++) printf "%d%s", count[i], i < n ? " " : "\n" }'
}
# landed N: shot N has reached the ground. A picture taken before the window
# repainted after the click shows the previous landing, with Vystřelit
# enabled too; so the state is read from what only shot N's landing shows:
# its colour where the trails meet the ground, and none of the colours of
# the shots after it in the round of five, which the sixth shot cleared.
landed() {
    local colour=$((($1 - 1) % 5)) i counts
    look
    fire_enabled || return 1
    read -ra counts < <(landing_counts)
    ((counts[colour] > 0)) || return 1
    for ((i = colour + 1; i < ${#trail[@]}; i++)); do
        ((counts[i] == 0)) || return 1
    done
}
trail_pixels() {
    local colour n=0
    for colour in "${trail[@]}"; do n=$((n + $(count "$colour" "${picture[@]}"))); done
    echo "$n"
}

# footprint N: after shot N, the program's resident memory (KiB) and open
# file descriptors, added to rss and fds. The explanation plays each time, so
# its stream's descriptors count each time.
rss=() fds=()
one_stream() { [[ $(pactl list short sink-inputs | wc -l) == 1 ]]; }
footprint() {
    local n=$1
    e2e_wait_until "$E2E_TIMEOUT" one_stream || e2e_fail "shot $n: the explanation is not playing"
    rss+=("$(awk '/^VmRSS:/ { print $2 }' "/proc/$E2E_PID/status")")
    fds+=("$(find "/proc/$E2E_PID/fd" -mindepth 1 -maxdepth 1 | wc -l)")
    e2e_log "after shot $n: resident memory $((rss[-1] / 1024)) MiB, ${fds[-1]} open file descriptors"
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
    e2e_wait_until "$E2E_TIMEOUT" landed "$n" ||
        e2e_fail "shot $n did not land in #${trail[(n - 1) % 5]} with Vystřelit enabled again"
    ((n == 10)) && footprint 10
done
footprint "$shots"
e2e_ok "$shots shots landed, each in its colour, with $speaker_clicks loudspeaker clicks between them ($((SECONDS - started)) s)"

# What a leak of 190 shots and 285 clicks would show. A sanitizer build
# holds up to 256 MiB of freed memory back in quarantine, so that a late use
# of it is caught; that is allowed for on top.
allowance=$((32 * 1024))
[[ -n "${ASAN_OPTIONS:-}" ]] && allowance=$((allowance + 256 * 1024))
e2e_log "from shot 10 to shot $shots: resident memory $((rss[0] / 1024)) → $((rss[1] / 1024)) MiB, open file descriptors ${fds[0]} → ${fds[1]}"
((fds[1] <= fds[0] + 2)) || e2e_fail "open file descriptors grew from ${fds[0]} to ${fds[1]}"
((rss[1] <= rss[0] + allowance)) ||
    e2e_fail "resident memory grew by $(((rss[1] - rss[0]) / 1024)) MiB, more than $((allowance / 1024)) MiB"
e2e_ok "no clear growth of memory or file descriptors"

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
