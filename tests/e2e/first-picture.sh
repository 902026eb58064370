#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures a user has always seen stay pixel for pixel what they were:
# the real program on a real display, driven from the keyboard only, in seven
# states (at start, a landed default shot, six shots, a shot paused at once at
# the slowest pace, a shot without gravity, the highest and the lowest launch
# height), each compared with the picture in tests/e2e/first-picture/.
# Every view the program can add is off in all of them.
# Usage: first-picture.sh PATH/TO/zorbalet [--save]
#   --save  writes the pictures as the new references instead of comparing
E2E_SCREEN=1280x1024
source "$(dirname "$0")/lib.sh"

program=${1:-}
save=${2:-}
references=$(cd "$(dirname "$0")" && pwd)/first-picture
[[ -x "$program" ]] || e2e_fail "usage: ${0##*/} PATH/TO/zorbalet [--save]"

e2e_start_display
e2e_start_wm

# keys KEY…: one key at a time, as a user types them.
keys() { xdotool key --delay 60 "$@"; }

# The picture no longer changes: two screenshots a moment apart are equal.
picture_settled() {
    e2e_window_screenshot "$E2E_TMP/a.png"
    sleep 0.3
    e2e_window_screenshot "$E2E_TMP/b.png"
    [[ $(compare -metric AE "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1) == 0 ]]
}

# state NAME KEYS…: a fresh program, the keys typed into it, then the
# picture once it has settled.
state() {
    local name=$1 file
    shift
    e2e_start_program "$program"
    e2e_wait_painted
    e2e_wait_until "$E2E_TIMEOUT" e2e_main_active || e2e_fail "$name: the window is not active"
    # The pointer rests on the backdrop, where it lights up nothing. Without
    # --sync, which waits for a motion that never comes when the pointer is
    # already there; the picture is only read once it has settled.
    xdotool mousemove 5 5
    (($# == 0)) || "$@"
    e2e_wait_until "$E2E_TIMEOUT" picture_settled || e2e_fail "$name: the picture never settled"
    file=$E2E_TMP/$name.png
    cp "$E2E_TMP/b.png" "$file"
    e2e_log "$name: settled, ${SECONDS} s into the test"
    e2e_stop "$E2E_PID"
    E2E_PID=''
    if [[ "$save" == --save ]]; then
        mkdir -p "$references"
        cp "$file" "$references/$name.png"
        e2e_log "saved $references/$name.png"
        return
    fi
    [[ -f "$references/$name.png" ]] || e2e_fail "$name: no reference picture"
    local differ
    differ=$(compare -metric AE "$references/$name.png" "$file" "$E2E_TMP/$name-diff.png" 2>&1 || true)
    [[ "$differ" == 0 ]] ||
        e2e_fail "$name: $differ pixels differ from $references/$name.png (kept: $(cp "$file" "${TMPDIR:-/tmp}/first-picture-$name.png" && echo "${TMPDIR:-/tmp}/first-picture-$name.png"))"
    e2e_ok "$name: pixel for pixel as before"
}

# The keyboard starts on the height slider; Tab goes on to Vystřelit, the
# speed, the gravity, Pauza, Znovu and the animation speed.
fire() { keys Tab space; }
six_shots() {
    keys Tab
    local i
    for ((i = 0; i < 6; i++)); do
        keys space
        # Vystřelit takes the keyboard back once the ball has landed.
        sleep 1.5
        e2e_wait_until "$E2E_TIMEOUT" picture_settled
    done
}
# At the slowest pace the ball moves a quarter of a pixel a tick: firing and
# pausing in one go leaves it where a few ticks more or less look the same.
# Two different keys, so that the second is not taken for a repeat of the
# first.
paused_at_once() {
    keys shift+Tab Home Tab Tab
    xdotool key --delay 0 space Return
}
without_gravity() { keys Tab Tab Tab Home shift+Tab shift+Tab space; }

state at-start
state default-shot fire
state six-shots six_shots
state paused paused_at_once
state without-gravity without_gravity
state height-10m keys End
state height-0.1m keys Home
