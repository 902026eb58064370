#!/usr/bin/env bash
# A program installed without its sound module (lib/zorbalet/modules/zorbalet-sound.so
# beside it): it starts, the loudspeaker still turns red under the pointer,
# a click on it plays nothing and crashes nothing, the captions still run on
# the clock, and the program quits cleanly.
# Usage: sound-module-missing.sh PATH/TO/zorbalet
source "$(dirname "$0")/lib.sh"

[[ $# -ge 1 && -x "$1" ]] || e2e_fail "usage: ${0##*/} PATH/TO/zorbalet"
# A copy alone in a folder of its own has no module beside it.
mkdir -p "$E2E_TMP/bin"
cp "$1" "$E2E_TMP/bin/zorbalet"
e2e_setup "$E2E_TMP/bin/zorbalet"

upper_half=(116 50 677 190) # x y width height, as in captions.sh
loudspeaker=(640 32)
loudspeaker_box=(620 12 40 40)
aside=(400 10)
close=(781 29)

e2e_wait_painted
e2e_log "C, then a click on the loudspeaker"
xdotool key c
e2e_click "${loudspeaker[@]}"

shot=$E2E_TMP/shot.png
red_loudspeaker() {
    e2e_window_screenshot "$shot"
    (($(e2e_count_colour "$shot" FF0000 "${loudspeaker_box[@]}") > 20))
}
e2e_wait_until "$E2E_TIMEOUT" red_loudspeaker || e2e_fail "the loudspeaker is not red under the pointer"
e2e_ok "the loudspeaker turns red under the pointer"

xdotool mousemove $((E2E_MAIN_X + aside[0])) $((E2E_MAIN_Y + aside[1]))
caption_shown() {
    e2e_window_screenshot "$shot"
    (($(e2e_count_colour "$shot" FFFFFF "${upper_half[@]}") > 200))
}
e2e_wait_until "$E2E_TIMEOUT" caption_shown || e2e_fail "no caption without the sound module"
e2e_ok "the captions run on the clock"
grep -q 'no sound module' "$E2E_TMP/program.log" ||
    e2e_fail "the program did not say that the module is missing: $(cat "$E2E_TMP/program.log")"

e2e_click "${loudspeaker[@]}"
e2e_click "${close[@]}"
e2e_wait_exit "$E2E_TIMEOUT"
[[ "$E2E_RC" == 0 ]] || e2e_fail "exit code $E2E_RC; the program said: $(cat "$E2E_TMP/program.log")"
e2e_ok "clicked twice and quit cleanly"
