#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The spoken explanation, heard at a null sink while a user goes on working.
#   through-controls  the loudspeaker starts it; the animation speed, Vystřelit,
#                     Pauza, Pokračovat, Znovu and the three sliders are used
#                     meanwhile. It stays one and the same stream and is
#                     heard to its end, neither cut short nor begun again.
#   quit-glyph        the close glyph, while it plays: exit code 0, and the
#   quit-alt-f4       stream is gone with the program; Alt+F4 the same.
#   natural-ends      played to its end three times in a row, with Qt's
#                     PulseAudio output logging what it asks of the server:
#                     the program stays alive, each is heard whole, and the
#                     stream is never drained at its end by a request that
#                     outlives it.
# Usage: explanation.sh PATH/TO/zorbalet SCENARIO
# PULSE_SERVER (and PULSE_COOKIE) name the sound server, for the program and
# for pactl and parec alike.
source "$(dirname "$0")/lib.sh"

program=${1:-}
scenario=${2:-}
[[ -x "$program" && -n "$scenario" ]] || e2e_fail "usage: ${0##*/} PATH/TO/zorbalet SCENARIO"
recording=$(dirname "$0")/../../res/commentary.wav
e2e_require_quiet_sound_server

# Window coordinates.
speaker=(640 32)
slowest=(668 36) # the animation speed's groove, left of its handle
fire=(732 508)
pause=(732 540)
reset=(732 572)
picture=(56 32 737 449)
sliders=(40 566 216 566 376 566) # left in each groove: a page down
slider_values=(56 516 440 24)    # the three values under them
trail=FF9900

if [[ "$scenario" == natural-ends ]]; then
    export QT_LOGGING_RULES=qt.multimedia.pulseaudio.output.debug=true
fi
e2e_setup "$program"
e2e_wait_painted
# After e2e_setup: the e2e_click helpers need the window's place.
click() { e2e_click "$@"; }

shot=$E2E_TMP/window.png
look() { e2e_window_screenshot "$shot"; }
trail_pixels() { e2e_count_colour "$shot" "$trail" "${picture[@]}"; }

# The explanation's stream: the one sink input, by its index.
stream=
one_stream() {
    local lines
    lines=$(pactl list short sink-inputs)
    [[ -n "$lines" && $(wc -l <<<"$lines") -eq 1 ]] || return 1
    stream=${lines%%[[:space:]]*}
}
no_stream() { [[ -z "$(pactl list short sink-inputs)" ]]; }
# still_playing WHEN: the same stream as at the start is the only one.
still_playing() {
    local first=$stream
    one_stream || e2e_fail "$1: the server has $(pactl list short sink-inputs | wc -l) streams"
    [[ "$stream" == "$first" ]] || e2e_fail "$1: stream $stream replaced stream $first"
    e2e_ok "$1: stream $stream plays on"
}

# Loud 50-ms windows (RMS above 300) of raw mono 16-bit sound at 44.1 kHz:
# how much speech there is, wherever pauses and latency put it.
loud_windows() {
    od -An -v -td2 -w2 "$1" | awk '{ sum += $1 * $1; if (++n == 2205) { loud += sqrt(sum / n) > 300; sum = n = 0 } }
        END { print loud + 0 }'
}

# Records the null sink's monitor into FILE until the test ends.
record_sink() {
    parec -d test_sink.monitor --format=s16le --channels=1 --rate=44100 --latency-msec=20 \
        "$1" 2>"$E2E_TMP/parec.log" &
    E2E_HELPERS+=($!)
    listening() { [[ -n "$(pactl list short source-outputs)" ]]; }
    e2e_wait_until "$E2E_TIMEOUT" listening || e2e_fail "parec did not start listening"
}
recording_loud_windows() {
    sox "$recording" -t raw -r 44100 -e signed -b 16 -c 1 "$E2E_TMP/recording.raw"
    loud_windows "$E2E_TMP/recording.raw"
}

start_explanation() {
    e2e_log "a click on the loudspeaker starts the explanation"
    click "${speaker[@]}"
    e2e_wait_until "$E2E_TIMEOUT" one_stream || e2e_fail "no stream after the click on the loudspeaker"
    e2e_ok "stream $stream plays"
}

case "$scenario" in
through-controls)
    heard=$E2E_TMP/heard.raw
    record_sink "$heard"
    look
    convert "$shot" -crop "${slider_values[2]}x${slider_values[3]}+${slider_values[0]}+${slider_values[1]}" \
        +repage "$E2E_TMP/values-before.png"

    start_explanation
    click "${slowest[@]}"
    still_playing "the slowest animation speed"
    click "${fire[@]}"
    flying() {
        look
        (($(trail_pixels) > 0))
    }
    e2e_wait_until "$E2E_TIMEOUT" flying || e2e_fail "no trail after Vystřelit"
    still_playing "Vystřelit"
    click "${pause[@]}"
    still_playing "Pauza"
    click "${pause[@]}"
    still_playing "Pokračovat"
    click "${reset[@]}"
    cleared() {
        look
        (($(trail_pixels) == 0))
    }
    e2e_wait_until "$E2E_TIMEOUT" cleared || e2e_fail "the trail is still there after Znovu"
    still_playing "Znovu"
    for ((i = 0; i < ${#sliders[@]}; i += 2)); do
        click "${sliders[i]}" "${sliders[i + 1]}"
        xdotool key Right Right
    done
    moved() {
        look
        convert "$shot" -crop "${slider_values[2]}x${slider_values[3]}+${slider_values[0]}+${slider_values[1]}" \
            +repage "$E2E_TMP/values-after.png"
        [[ $(compare -metric AE "$E2E_TMP/values-before.png" "$E2E_TMP/values-after.png" null: 2>&1) != 0 ]]
    }
    e2e_wait_until "$E2E_TIMEOUT" moved || e2e_fail "the sliders' values did not change"
    still_playing "the three sliders, clicked and moved with the arrow keys"

    # The recording lasts 23 s; the wait allows for a slow machine.
    e2e_wait_until $((E2E_TIMEOUT * 3)) no_stream || e2e_fail "stream $stream never ended"
    e2e_ok "the stream ended on its own"
    want=$(recording_loud_windows)
    got=$(loud_windows "$heard")
    e2e_log "the recording has $want loud 50-ms windows, the sink heard $got"
    # Cut short at any of the actions, a fifth or more would be missing;
    # begun again, as much more would be heard.
    ((got * 100 >= want * 95 && got * 100 <= want * 105)) ||
        e2e_fail "heard $got loud windows of the recording's $want"
    e2e_ok "the whole explanation was heard once, through every action"

    click 781 29
    ;;
natural-ends)
    heard=$E2E_TMP/heard.raw
    record_sink "$heard"
    for round in 1 2 3; do
        start_explanation
        e2e_wait_until $((E2E_TIMEOUT * 3)) no_stream || e2e_fail "stream $stream never ended"
        kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program died at the end of round $round"
        e2e_ok "round $round: the stream ended on its own, and the program lives"
    done
    # Any reply to a request made at the end would have come by now.
    sleep 1
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program died after the last round"
    grep -q "Stream state callback" "$E2E_TMP/program.log" ||
        e2e_fail "Qt's PulseAudio output logged nothing: is its debug output on?"
    drains=$(grep -c "Draining stream at end of buffer" "$E2E_TMP/program.log" || true)
    ((drains == 0)) || e2e_fail "the stream was drained at its end $drains times"
    e2e_ok "no drain at the end of a stream, in $(grep -c "Buffer underflow" "$E2E_TMP/program.log" || true) underflows"
    want=$(recording_loud_windows)
    got=$(loud_windows "$heard")
    e2e_log "the recording has $want loud 50-ms windows, the sink heard $got in three rounds"
    ((got * 100 >= want * 3 * 95 && got * 100 <= want * 3 * 105)) ||
        e2e_fail "heard $got loud windows of three times the recording's $want"
    e2e_ok "the whole explanation was heard three times"
    click 781 29
    ;;
quit-glyph | quit-alt-f4)
    start_explanation
    # Well into the recording, with the server's buffers full.
    sleep 1
    still_playing "a second later"
    if [[ "$scenario" == quit-glyph ]]; then
        e2e_log "the close glyph, while it plays"
        click 781 29
    else
        e2e_log "Alt+F4, while it plays"
        e2e_wait_until "$E2E_TIMEOUT" e2e_main_active ||
            e2e_fail "the simulation window never became active"
        xdotool key alt+F4
    fi
    ;;
*) e2e_fail "unknown scenario '$scenario'" ;;
esac

e2e_wait_exit "$E2E_TIMEOUT"
[[ "$E2E_RC" == 0 ]] || e2e_fail "exit code $E2E_RC; the program said: $(cat "$E2E_TMP/program.log")"
no_stream || e2e_fail "a stream is left on the server: $(pactl list short sink-inputs)"
left=$(e2e_program_processes)
[[ -z "$left" ]] || e2e_fail "processes left behind: $left"
e2e_ok "exit code 0, no stream left, nothing left running"
