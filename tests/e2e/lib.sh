# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by every end-to-end test. It gives the test a private X display with
# a window manager, starts the real program on it, and offers what a user does
# and sees: clicks at window coordinates, the colours of the screen's pixels,
# screenshots, and the program's exit code. Every test has a D-Bus session
# bus of its own, as a desktop session has: without one, libdbus on a machine
# with dbus-x11 would launch a bus of its own that outlives the test.
# Everything it starts is stopped, and everything it creates removed, however
# the test ends.
#
# From a build directory: ctest -L e2e --output-on-failure
# One test by hand:        bash tests/e2e/shot.sh build/zorbalet
#
#   E2E_SCREEN   screen size, WIDTHxHEIGHT (default 1280x1024)
#   E2E_TIMEOUT  seconds any wait may take before the test fails (default 20)
#   E2E_DOCS     where the screenshots the README shows are saved (default:
#                screenshots/ beside the program, in the build folder; `make
#                screenshots` points it at docs/ to refresh the README's pictures)

set -euo pipefail

E2E_SCREEN=${E2E_SCREEN:-1280x1024}
E2E_TIMEOUT=${E2E_TIMEOUT:-20}
E2E_DOCS=${E2E_DOCS:-}
E2E_SCREEN_W=${E2E_SCREEN%x*}
E2E_SCREEN_H=${E2E_SCREEN#*x}

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zorbalet-e2e.XXXXXX")
E2E_XVFB_PID=
E2E_WM_PID=
E2E_BUS_PID=
E2E_PID=      # the program
E2E_PROGRAM=  # its executable, once started
E2E_RC=       # its exit code, once e2e_wait_exit has seen it end
E2E_HELPERS=() # watchers a test starts beside the program

e2e_log() { printf '%s: %s\n' "${0##*/}" "$*"; }
e2e_fail() {
    printf '%s: FAIL: %s\n' "${0##*/}" "$*" >&2
    exit 1
}
e2e_ok() { printf '%s: ok: %s\n' "${0##*/}" "$*"; }
# Exit code 77 tells ctest that the test was skipped.
e2e_skip() {
    e2e_log "skipped: $*"
    exit 77
}

# Stops one process we started: politely, then for good if it lingers.
e2e_stop() {
    local pid=$1 i
    [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for ((i = 0; i < 30; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

e2e_cleanup() {
    local rc=$? pid log
    trap - EXIT INT TERM
    if ((rc != 0)); then
        for log in "$E2E_TMP"/*.log; do
            [[ -s "$log" ]] && printf -- '--- %s\n%s\n' "${log##*/}" "$(tail -n 20 "$log")" >&2
        done
    fi
    # The program first, so that it does not see its display vanish.
    e2e_stop "$E2E_PID"
    for pid in "${E2E_HELPERS[@]}"; do e2e_stop "$pid"; done
    e2e_stop "$E2E_WM_PID"
    e2e_stop "$E2E_XVFB_PID"
    e2e_stop "$E2E_BUS_PID"
    rm -rf "$E2E_TMP"
    exit "$rc"
}
trap e2e_cleanup EXIT
# A signal ends the test through the EXIT trap, so the cleanup runs once.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# e2e_wait_until SECONDS COMMAND…: polls until COMMAND succeeds; fails after
# SECONDS.
e2e_wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Starts a private session bus and exports its address. The daemon writes the
# address once it listens, so a non-empty file means the bus is ready.
e2e_start_bus() {
    local address=$E2E_TMP/bus.address
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$E2E_TMP/bus" \
        --print-address=3 3>"$address" >"$E2E_TMP/dbus.log" 2>&1 &
    E2E_BUS_PID=$!
    e2e_wait_until "$E2E_TIMEOUT" test -s "$address" || e2e_fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
    export DBUS_SESSION_BUS_ADDRESS
}
e2e_start_bus

# Starts Xvfb on the first free display from :90 up and exports DISPLAY.
# Tests running side by side may race for a number; the lock file names the
# server that won it.
e2e_start_display() {
    local n lock owner
    for ((n = 90; n < 190; n++)); do
        lock=/tmp/.X$n-lock
        [[ -e "$lock" || -e /tmp/.X11-unix/X$n ]] && continue
        # Without -noreset the server resets whenever its last client leaves,
        # as the probe below does, and refuses connections meanwhile.
        Xvfb ":$n" -screen 0 "${E2E_SCREEN}x24" -nolisten tcp -noreset \
            >"$E2E_TMP/xvfb.log" 2>&1 &
        E2E_XVFB_PID=$!
        export DISPLAY=:$n
        if e2e_wait_until "$E2E_TIMEOUT" e2e_display_answers; then
            owner=$(tr -d ' \n' <"$lock" 2>/dev/null || true)
            if [[ "$owner" == "$E2E_XVFB_PID" ]] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
                e2e_log "display $DISPLAY, $E2E_SCREEN"
                return 0
            fi
        fi
        e2e_stop "$E2E_XVFB_PID"
        E2E_XVFB_PID=
    done
    e2e_fail "no free X display from :90 to :189"
}

e2e_display_answers() {
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || return 0 # lost the race: stop waiting
    xdotool getdisplaygeometry >/dev/null 2>&1
}

# Starts openbox and waits until it manages the screen: only a window manager
# that is running answers for the number of desktops.
e2e_start_wm() {
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_wait_until "$E2E_TIMEOUT" e2e_wm_answers || e2e_fail "openbox did not start on $DISPLAY"
}

e2e_wm_answers() {
    kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "openbox ended at once on $DISPLAY"
    xdotool get_num_desktops >/dev/null 2>&1
}

# Starts the accessibility bus (at-spi-bus-launcher) beside the session bus
# and waits until it gives its address; it ends with its launcher. Programs
# started after it tell it about themselves without asking whether a screen
# reader runs.
e2e_start_accessibility_bus() {
    local launcher='' candidate
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [[ -x "$candidate" ]] && launcher=$candidate && break
    done
    [[ -n "$launcher" ]] || e2e_fail "at-spi-bus-launcher is missing: tools/install-deps test"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
        e2e_fail "python3-pyatspi is missing: tools/install-deps test"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    "$launcher" --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
    E2E_HELPERS+=($!)
    e2e_wait_until "$E2E_TIMEOUT" dbus-send --session --dest=org.a11y.Bus --print-reply \
        /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
        e2e_fail "the accessibility bus did not start"
}

# e2e_start_program BINARY [ARGS…]: starts the program with a runtime
# directory of its own, then waits for its window and the simulation in it.
# Sets E2E_PID, E2E_BACK (the program's one window, the full-screen
# backdrop), E2E_MAIN (the window that has the keyboard when the simulation
# has it: the same one) and E2E_MAIN_X/Y (the simulation's top-left on the
# screen).
e2e_start_program() {
    local runtime=$E2E_TMP/runtime
    mkdir -p "$runtime"
    chmod 700 "$runtime"
    # The real display, whatever platform the caller may have chosen.
    E2E_PROGRAM=$1
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime "$@" >"$E2E_TMP/program.log" 2>&1 &
    E2E_PID=$!
    E2E_MAIN='' E2E_BACK=''
    e2e_wait_until "$E2E_TIMEOUT" e2e_find_windows ||
        e2e_fail "the program's window did not appear (backdrop '${E2E_BACK}', simulation at '${E2E_MAIN_X:-}','${E2E_MAIN_Y:-}')"
    e2e_log "program $E2E_PID: window $E2E_BACK, the simulation at ($E2E_MAIN_X,$E2E_MAIN_Y)"
}

# Finds the program's full-screen window, then the simulation in it by what
# the screen shows: the box around everything that is not black. The
# simulation is a widget, not a window of its own, so only its pixels tell
# where it is. Where the screen is smaller than the simulation, the box
# covers the screen that way, and the simulation's top-left is taken to be
# the screen's; a test there checks what the screen shows. With several
# monitors on one X screen, E2E_BACK_GEOMETRY ("X Y WIDTH HEIGHT") names the
# monitor the window must cover instead.
e2e_find_windows() {
    # shellcheck disable=SC2034 # the answer names WINDOW and SCREEN too
    local win geometry WINDOW X Y WIDTH=0 HEIGHT=0 SCREEN box
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended early: $(cat "$E2E_TMP/program.log")"
    E2E_BACK='' E2E_MAIN='' E2E_MAIN_X='' E2E_MAIN_Y=''
    for win in $(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
        # A window may go away between the search and this question.
        geometry=$(xdotool getwindowgeometry --shell "$win" 2>/dev/null) || continue
        eval "$geometry"
        if [[ -n "${E2E_BACK_GEOMETRY:-}" ]]; then
            [[ "$X $Y $WIDTH $HEIGHT" == "$E2E_BACK_GEOMETRY" ]] && E2E_BACK=$win
        elif ((WIDTH == E2E_SCREEN_W && HEIGHT == E2E_SCREEN_H)); then
            E2E_BACK=$win
        fi
    done
    [[ -n "$E2E_BACK" ]] || return 1
    box=$(e2e_simulation_box) || return 1
    E2E_MAIN=$E2E_BACK E2E_MAIN_X=${box%,*} E2E_MAIN_Y=${box#*,}
}

# e2e_lit_box FILE: WxH+X+Y around everything in the picture that is not
# black. A black border goes on first, so that a picture with no black left
# still has a black corner to trim against.
e2e_lit_box() {
    convert "$1" -bordercolor black -border 1 -format %@ info: 2>/dev/null |
        awk -F'[x+]' '{ printf "%dx%d+%d+%d", $1, $2, $3 - 1, $4 - 1 }'
}

# e2e_simulation_box: the simulation's top-left on the screen now, as X,Y;
# fails while the screen does not show an 800×600 box on black (or, on a
# small screen, the simulation all over it).
e2e_simulation_box() {
    local box w h x y
    e2e_screenshot "$E2E_TMP/find.png"
    box=$(e2e_lit_box "$E2E_TMP/find.png")
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
    e2e_box_fits "$w" "$x" 800 "$E2E_SCREEN_W" && e2e_box_fits "$h" "$y" 600 "$E2E_SCREEN_H" ||
        return 1
    echo "$x,$y"
}
# e2e_box_fits SIZE START WANTED SCREEN: along one axis, the box is the
# simulation's whole size, or the whole screen where the screen is smaller.
e2e_box_fits() {
    (($1 == $3)) || (($4 < $3 && $1 == $4 && $2 == 0))
}

# The simulation window is mapped before it is painted; this waits for its
# colour, #F7F7EF, in a place nothing covers.
e2e_wait_painted() {
    e2e_wait_until "$E2E_TIMEOUT" e2e_painted ||
        e2e_fail "the simulation window is not painted: window (400,10) is #$(e2e_window_pixel 400 10)"
}
e2e_painted() { [[ $(e2e_window_pixel 400 10) == F7F7EF ]]; }

# e2e_main_active: the program's window, and with it the simulation, has the
# keyboard, as the window manager sees it.
e2e_main_active() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$E2E_MAIN" ]]; }

# e2e_watch_focus WINDOW NAME: from now on, each time WINDOW receives the
# keyboard focus, a line NAME is added to $E2E_TMP/focus.log. It shows a
# focus that was there only for a moment.
e2e_watch_focus() {
    xdotool behave "$1" focus exec sh -c "echo $2 >>'$E2E_TMP/focus.log'" >/dev/null 2>&1 &
    E2E_HELPERS+=($!)
}

# e2e_keys KEY…: one key at a time, as a user types them.
e2e_keys() { xdotool key --delay 60 "$@"; }

# e2e_other_window GEOMETRY: another program's window (xmessage) at GEOMETRY
# (WxH+X+Y), waited for until it has the keyboard, as after Alt+Tab.
e2e_other_window() {
    xmessage -geometry "$1" "Jiné okno" >"$E2E_TMP/xmessage.log" 2>&1 &
    E2E_HELPERS+=($!)
    e2e_wait_until "$E2E_TIMEOUT" e2e_other_active || e2e_fail "the other window never had the keyboard"
}
e2e_other_active() {
    local other
    other=$(xdotool search --onlyvisible --class Xmessage 2>/dev/null | head -n 1) || return 1
    [[ -n "$other" ]] && xdotool windowactivate "$other" 2>/dev/null &&
        [[ "$(xdotool getactivewindow 2>/dev/null)" == "$other" ]]
}

# e2e_picture_settled [screen]: the simulation (or, with "screen", the whole
# screen) no longer changes: two screenshots a moment apart are equal; the
# later one stays in $E2E_TMP/b.png.
e2e_picture_settled() {
    local shot=e2e_window_screenshot
    [[ "${1:-}" == screen ]] && shot=e2e_screenshot
    "$shot" "$E2E_TMP/a.png"
    sleep 0.3
    "$shot" "$E2E_TMP/b.png"
    [[ $(compare -metric AE "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1) == 0 ]]
}

# e2e_check_in_front WHEN: the backdrop is black all round the simulation, and
# the simulation's own colour shows just inside each of its edges.
e2e_check_in_front() {
    local right=$((E2E_MAIN_X + 800)) bottom=$((E2E_MAIN_Y + 600)) mid_x=$((E2E_MAIN_X + 400)) \
        mid_y=$((E2E_MAIN_Y + 300)) outside inside
    outside=("20,20" "$((E2E_SCREEN_W - 20)),$((E2E_SCREEN_H - 20))" "$((E2E_MAIN_X - 1)),$mid_y"
        "$right,$mid_y" "$mid_x,$((E2E_MAIN_Y - 1))" "$mid_x,$bottom")
    inside=("$mid_x,$((E2E_MAIN_Y + 10))" "$((E2E_MAIN_X + 2)),$mid_y" "$((right - 3)),$mid_y"
        "$mid_x,$((bottom - 3))")
    e2e_screenshot "$E2E_TMP/front.png"
    local -a colours
    read -ra colours < <(e2e_pixels_of "$E2E_TMP/front.png" "${outside[@]}" "${inside[@]}")
    local i want
    for i in "${!colours[@]}"; do
        if ((i < ${#outside[@]})); then want=000000; else want=F7F7EF; fi
        [[ "${colours[i]}" == "$want" ]] || e2e_fail "$1: screen (${outside[*]} ${inside[*]}) reads (${colours[*]}): pixel $((i + 1)) should be #$want"
    done
    e2e_ok "$1: black backdrop all round, the simulation in front"
}

# e2e_click_screen X Y / e2e_click X Y: a left click at a screen point, or at
# a point of the simulation window.
# No --sync: it waits for a motion, and none comes when the pointer is
# already there.
e2e_click_screen() {
    xdotool mousemove "$1" "$2" click 1
}
e2e_click() {
    e2e_click_screen $((E2E_MAIN_X + $1)) $((E2E_MAIN_Y + $2))
}

# e2e_screenshot FILE: the whole screen as PNG. Without time stamps, so that
# the same picture makes the same file.
e2e_screenshot() {
    import -window root -define png:exclude-chunk=date,time "$1"
}

# e2e_window_screenshot FILE: the simulation window alone, so that its
# pictures are read at window coordinates.
e2e_window_screenshot() {
    e2e_screenshot "$E2E_TMP/screen.png"
    convert "$E2E_TMP/screen.png" -crop "800x600+$E2E_MAIN_X+$E2E_MAIN_Y" +repage "$1"
}

# e2e_pixels_of FILE X,Y [X,Y…]: the colours of pixels of a picture, as
# RRGGBB, one line, in the order asked; read in one pass over the file.
e2e_pixels_of() {
    local file=$1 format='' point
    shift
    for point in "$@"; do format+="%[hex:p{$point}] "; done
    convert "$file" -alpha off -depth 8 -format "${format% }\n" info:
}
e2e_pixel_of() { e2e_pixels_of "$1" "$2,$3"; }

# e2e_pixel X Y: the colour of a screen pixel now; e2e_window_pixel X Y: the
# same at a point of the simulation window.
e2e_pixel() {
    e2e_screenshot "$E2E_TMP/pixel.png"
    e2e_pixel_of "$E2E_TMP/pixel.png" "$1" "$2"
}
e2e_window_pixel() {
    e2e_pixel $((E2E_MAIN_X + $1)) $((E2E_MAIN_Y + $2))
}

# e2e_count_colour FILE RRGGBB X Y W H: how many pixels of a region have the
# colour; e2e_count_other: how many have any other. Read from the region's
# histogram, which is far shorter than a list of its pixels.
e2e_count_colour() {
    convert "$1" -crop "$5x$6+$3+$4" +repage -alpha off -depth 8 -format %c histogram:info:- |
        awk -v colour="#$2" 'toupper($0) ~ " " toupper(colour) " " { n += $1 } END { print n + 0 }'
}
e2e_count_other() {
    echo $(($5 * $6 - $(e2e_count_colour "$@")))
}

# e2e_wait_exit SECONDS: waits for the program to end and sets E2E_RC; fails
# if it is still running after SECONDS.
e2e_wait_exit() {
    e2e_wait_until "$1" e2e_program_ended || e2e_fail "the program is still running after $1 s"
    E2E_RC=0
    # shellcheck disable=SC2034 # read by the tests
    wait "$E2E_PID" || E2E_RC=$?
    E2E_PID=''
}

e2e_program_ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }

# Lists the processes that still run with the program's runtime directory:
# the program itself, or anything it started.
e2e_program_processes() {
    local dir
    for dir in /proc/[0-9]*; do
        grep -qzxF "XDG_RUNTIME_DIR=$E2E_TMP/runtime" "$dir/environ" 2>/dev/null &&
            echo "${dir#/proc/}"
    done
    return 0
}

# e2e_require_quiet_sound_server: the sound server PULSE_SERVER names, for
# the program and for pactl alike, answers and plays nothing yet.
e2e_require_quiet_sound_server() {
    pactl info >/dev/null 2>&1 || e2e_fail "no sound server at '${PULSE_SERVER:-the default place}'"
    [[ -z "$(pactl list short sink-inputs)" ]] || e2e_fail "the sound server is already playing something"
}

# e2e_save_doc NAME: saves a screenshot of the screen as NAME among the
# README's pictures; e2e_keep_doc FILE NAME saves a picture taken before.
# A test run never writes into the source tree: unless E2E_DOCS says
# otherwise, they go to screenshots/ beside the program the test started.
e2e_save_doc() {
    e2e_screenshot "$E2E_TMP/$1"
    e2e_keep_doc "$E2E_TMP/$1" "$1"
}
e2e_keep_doc() {
    local dir=${E2E_DOCS:-$(dirname "$E2E_PROGRAM")/screenshots}
    mkdir -p "$dir"
    cp "$1" "$dir/$2"
    e2e_log "saved $dir/$2"
}

# The usual start of a test: display, window manager, program.
e2e_setup() {
    [[ $# -ge 1 && -x "$1" ]] || e2e_fail "usage: ${0##*/} PATH/TO/zorbalet"
    e2e_start_display
    e2e_start_wm
    e2e_start_program "$@"
}
