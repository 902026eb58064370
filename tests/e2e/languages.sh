#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts in the desktop's language: under sk_SK.UTF-8 a screen
# reader finds the controls named in Slovak, under en_US.UTF-8 in English,
# and no Czech name is left; under cs_CZ.UTF-8 they stay Czech. Each start
# also shows a shot with the worked solution, the README's picture of the
# language.
# Usage: languages.sh PATH/TO/zorbalet
source "$(dirname "$0")/lib.sh"
program=${1:-}
[[ -x "$program" ]] || e2e_fail "usage: ${0##*/} PATH/TO/zorbalet"
here=$(cd "$(dirname "$0")" && pwd)

# The three locales, built into a directory of the test's own.
mkdir -p "$E2E_TMP/locale"
for locale in cs_CZ sk_SK en_US; do
    localedef -i "$locale" -f UTF-8 "$E2E_TMP/locale/$locale.UTF-8" ||
        e2e_fail "cannot build the $locale.UTF-8 locale"
done

e2e_start_display
e2e_start_wm
e2e_start_accessibility_bus

# check LOCALE CODE EXPECTED… -- FORBIDDEN…: the names read over AT-SPI
# include every EXPECTED and none of the FORBIDDEN.
check() {
    local locale=$1 code=$2 name
    shift 2
    # No LANGUAGE: the locale alone says which language the desktop speaks.
    e2e_start_program env -u LANGUAGE "LOCPATH=$E2E_TMP/locale" "LC_ALL=$locale" "$program"
    # Where the pictures go beside: the program's folder, not env's.
    E2E_PROGRAM=$program
    e2e_wait_painted
    /usr/bin/python3 "$here/languages-client.py" "$E2E_TIMEOUT" >"$E2E_TMP/names-$code.txt" \
        2>"$E2E_TMP/client-$code.log" ||
        e2e_fail "$locale: the AT-SPI client failed: $(cat "$E2E_TMP/client-$code.log")"
    local expected=1
    for name in "$@"; do
        if [[ "$name" == -- ]]; then
            expected=0
            continue
        fi
        if grep -qxF -- "$name" "$E2E_TMP/names-$code.txt"; then
            ((expected)) || e2e_fail "$locale: '$name' is still there"
        else
            ((expected)) || continue
            e2e_fail "$locale: no '$name' among: $(tr '\n' '|' <"$E2E_TMP/names-$code.txt")"
        fi
    done
    e2e_ok "$locale: the controls are named in its language"
    # The worked solution over a shot.
    xdotool windowfocus --sync "$E2E_MAIN" 2>/dev/null || true
    e2e_keys v
    e2e_click 732 508
    sleep 0.3
    e2e_wait_until "$E2E_TIMEOUT" e2e_picture_settled || e2e_fail "$locale: the shot did not land"
    e2e_window_screenshot "$E2E_TMP/language-$code.png"
    e2e_keep_doc "$E2E_TMP/language-$code.png" "screenshot-language-$code.png"
    e2e_stop "$E2E_PID"
    E2E_PID=''
}

check cs_CZ.UTF-8 cs "Vystřelit" "Znovu" "Rychlost v₀" "Tíhové zrychlení g"
check sk_SK.UTF-8 sk "Vystreliť" "Znova" "Rýchlosť v₀" "Tiažové zrýchlenie g" \
    -- "Vystřelit" "Znovu" "Rychlost v₀" "Tíhové zrychlení g"
check en_US.UTF-8 en "Fire" "Again" "Speed v₀" "Gravity g" "Explanation (F1)" \
    -- "Vystřelit" "Znovu" "Rychlost v₀" "Tíhové zrychlení g" "Výklad (F1)"
e2e_ok "a start under each locale speaks its language"
