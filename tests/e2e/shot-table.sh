#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The class's data on a real display: O asks for a prediction, 200 m, which
# stands as a flag on the ground line; the shot at the defaults lands and the
# result shows above the flag. T opens the shot table as a second window of
# the program, beside the simulation window (the screen is wide enough) and
# in front of it; Ctrl+C there puts the table on the clipboard as text a
# Czech spreadsheet takes, and as text/csv. Escape closes it again. The
# flag and the table are the screenshots the README shows.
# Usage: shot-table.sh PATH/TO/zorbalet
E2E_SCREEN=${E2E_SCREEN:-1920x1080}
source "$(dirname "$0")/lib.sh"

e2e_setup "$@"
e2e_wait_painted
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active || e2e_fail "the simulation window does not have the keyboard"

# window_named TITLE: the program's visible window of that title.
window_named() { xdotool search --all --onlyvisible --pid "$E2E_PID" --name "$1" 2>/dev/null | head -n 1; }

e2e_log "O, 200, Enter"
xdotool key o
dialog=''
dialog_shown() { dialog=$(window_named '^Odhad dopadu'); [[ -n "$dialog" ]]; }
e2e_wait_until "$E2E_TIMEOUT" dialog_shown || e2e_fail "O opened no dialog"
e2e_wait_until "$E2E_TIMEOUT" eval '[[ "$(xdotool getactivewindow 2>/dev/null)" == "$dialog" ]]' ||
    e2e_fail "the dialog does not have the keyboard"
xdotool type --delay 50 200
xdotool key Return
dialog_gone() { [[ -z "$(window_named '^Odhad dopadu')" ]]; }
e2e_wait_until "$E2E_TIMEOUT" dialog_gone || e2e_fail "Enter left the dialog open"

# The flag at 200 m: the picture starts at (56,32), the origin is at window
# (123,461), 1.22 px a metre; the pole is #202020, 2 px wide and 26 px tall,
# just above the ground line.
ground_y=461
pole=($((123 + 244 - 6)) $((ground_y - 24)) 12 20)
shot=$E2E_TMP/flag.png
flag_shown() {
    e2e_window_screenshot "$shot"
    (($(e2e_count_colour "$shot" 202020 "${pole[@]}") == 2 * pole[3]))
}
e2e_wait_until "$E2E_TIMEOUT" flag_shown ||
    e2e_fail "no flag pole around window (${pole[0]},${pole[1]}): $(e2e_count_colour "$shot" 202020 "${pole[@]}") pixels"
flag_x=$((pole[0] + 6))
e2e_ok "the flag stands at 200 m"

# The result's dark box shows above the flag, where the trails are not:
# somewhere in the plotted area above the pole's top, right of the axis. It
# darkens some 6000 pixels there; the trail, the one other newcomer, fewer
# than 2000.
result_region=(116 32 677 $((ground_y - 26 - 32)))
other_before=$(e2e_count_other "$shot" F7F7EF "${result_region[@]}")
e2e_log "a click on Vystřelit"
e2e_click 732 508
result_shown() {
    e2e_window_screenshot "$shot"
    (($(e2e_count_other "$shot" F7F7EF "${result_region[@]}") > other_before + 4000))
}
e2e_wait_until "$E2E_TIMEOUT" result_shown || e2e_fail "no result line above the flag"
e2e_ok "the result line shows above the flag"
xdotool mousemove --sync $((E2E_MAIN_X + 400)) $((E2E_MAIN_Y + 10))
sleep 0.3
e2e_window_screenshot "$shot"
e2e_keep_doc "$shot" screenshot-prediction.png

e2e_log "T opens the shot table"
xdotool key t
table=''
table_shown() { table=$(window_named '^Tabulka výstřelů – Zorbalet$'); [[ -n "$table" ]]; }
e2e_wait_until "$E2E_TIMEOUT" table_shown || e2e_fail "T opened no window titled 'Tabulka výstřelů – Zorbalet'"
count=$(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null | wc -l)
# The program's one full-screen window, which holds the simulation, and the
# table beside it.
((count == 2)) || e2e_fail "$count visible windows, not the program's window and the table"
e2e_ok "the table is a window of its own"

# In front: later in the window manager's stacking order than the
# simulation window, and it has the keyboard.
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g')
position=0 main_at=-1 table_at=-1
for id in $stacking; do
    (($((id)) == E2E_MAIN)) && main_at=$position
    (($((id)) == table)) && table_at=$position
    position=$((position + 1))
done
((main_at >= 0 && table_at > main_at)) ||
    e2e_fail "the table is not in front of the simulation window (stacking: $stacking)"
e2e_wait_until "$E2E_TIMEOUT" eval '[[ "$(xdotool getactivewindow 2>/dev/null)" == "$table" ]]' ||
    e2e_fail "the table does not have the keyboard"
e2e_ok "the table is in front and has the keyboard"

# Beside the simulation window, on the screen.
eval "$(xdotool getwindowgeometry --shell "$table")"
((X >= E2E_MAIN_X + 800 && X + WIDTH <= E2E_SCREEN_W && Y + HEIGHT <= E2E_SCREEN_H)) ||
    e2e_fail "the table at ($X,$Y) ${WIDTH}x$HEIGHT is not beside the simulation window"
e2e_ok "the table opens beside the simulation window, at ($X,$Y)"

e2e_log "Ctrl+C in the table"
xdotool key ctrl+c
expected=$(printf '%s\n' \
    $'č.\th₀ [m]\tv₀ [m/s]\tg [m/s²]\tt [s]\ts [m]\todhad [m]\tchyba [m]' \
    $'1\t6,00\t200,00\t9,80\t1,106567\t221,3133\t200,00\t-21,31' | od -c)
clipboard_holds_table() {
    [[ "$(xclip -selection clipboard -o 2>/dev/null | od -c)" == "$expected" ]]
}
e2e_wait_until "$E2E_TIMEOUT" clipboard_holds_table ||
    e2e_fail "the clipboard holds: $(xclip -selection clipboard -o 2>&1 | od -c | head -n 20)"
e2e_ok "the clipboard holds the table as tab-separated text"
csv=$(xclip -selection clipboard -t text/csv -o | od -c)
expected_csv=$(printf '%s\r\n' \
    'č.;h₀ [m];v₀ [m/s];g [m/s²];t [s];s [m];odhad [m];chyba [m]' \
    '1;6,00;200,00;9,80;1,106567;221,3133;200,00;-21,31' | od -c)
[[ "$csv" == "$expected_csv" ]] || e2e_fail "text/csv on the clipboard: $csv"
e2e_ok "and as text/csv"

e2e_screenshot "$E2E_TMP/screen.png"
convert "$E2E_TMP/screen.png" -crop "$((X + WIDTH - E2E_MAIN_X + 8))x$((600 + 16))+$((E2E_MAIN_X - 8))+$((E2E_MAIN_Y - 8))" \
    +repage "$E2E_TMP/shot-table.png"
e2e_keep_doc "$E2E_TMP/shot-table.png" screenshot-shot-table.png

xdotool key Escape
table_gone() { [[ -z "$(window_named '^Tabulka výstřelů')" ]]; }
e2e_wait_until "$E2E_TIMEOUT" table_gone || e2e_fail "Escape left the table open"
e2e_ok "Escape closes the table"
