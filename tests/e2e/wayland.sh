#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same picture on a Wayland desktop, with Qt's own Wayland plugin: a
# nested compositor runs inside the test's X display, shows its output there
# at the screen's size, and takes the display's pointer and keyboard as its
# seat. On it, as on X11: one black full-screen window with the 800×600
# simulation centred in front; a shot lands; a click on the black area keeps
# the simulation in front; the close glyph and Alt+F4 end the program with
# exit code 0.
#   mutter       mutter --nested --wayland
#   gnome-shell  gnome-shell --nested --wayland, with a stand-in system bus
#                and configuration folders of its own
# Usage: wayland.sh PATH/TO/zorbalet mutter|gnome-shell
E2E_SCREEN=1280x1024
source "$(dirname "$0")/lib.sh"

program=${1:-}
compositor=${2:-}
[[ -x "$program" ]] || e2e_fail "usage: ${0##*/} PATH/TO/zorbalet mutter|gnome-shell"
command -v "$compositor" >/dev/null || e2e_fail "no $compositor (tools/install-deps test)"
# Without Qt's Wayland plugin Qt cannot open a Wayland connection at all.
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
    e2e_fail "Qt's Wayland plugin is missing (Debian package qt6-wayland)"

# Window coordinates.
fire=(732 508)
fastest=(754 36)
fire_text=(680 496 105 25)
landing=(340 420 60 40)
orange=FF9900

runtime=$E2E_TMP/runtime
mkdir -p "$runtime"
chmod 700 "$runtime"
socket=zorbalet-wayland
COMPOSITOR_PID=

e2e_start_display

start_compositor() {
    local -a command
    case "$compositor" in
    mutter) command=(mutter --nested --wayland --no-x11 --wayland-display="$socket") ;;
    gnome-shell)
        # GNOME Shell asks the system bus for logins, networks and the
        # like; a private bus of its own stands in for it.
        dbus-daemon --session --nofork --nopidfile --address="unix:path=$E2E_TMP/system-bus" \
            >"$E2E_TMP/system-bus.log" 2>&1 &
        E2E_HELPERS+=($!)
        e2e_wait_until "$E2E_TIMEOUT" test -S "$E2E_TMP/system-bus" || e2e_fail "no stand-in system bus"
        export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$E2E_TMP/system-bus
        mkdir -p "$E2E_TMP"/{config,cache,data}
        export XDG_CONFIG_HOME=$E2E_TMP/config XDG_CACHE_HOME=$E2E_TMP/cache XDG_DATA_HOME=$E2E_TMP/data
        # Do Not Disturb, as a user may set it: no banners. Started by root,
        # the shell announces "Logged in as a privileged user" at every start
        # and "Screen Lock disabled" at a first one, and a banner that comes
        # while the user is idle stays until the next input, over the top of
        # the simulation. Its settings in a key file of the test's own, which
        # also keeps them out of the machine's dconf database.
        mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
        printf '[org/gnome/desktop/notifications]\nshow-banners=false\n' \
            >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
        command=(env GSETTINGS_BACKEND=keyfile
            gnome-shell --nested --wayland --no-x11 --wayland-display="$socket")
        ;;
    *) e2e_fail "unknown compositor '$compositor'" ;;
    esac
    # The nested output as large as the display, so screen and output
    # coordinates are the same.
    MUTTER_DEBUG_DUMMY_MODE_SPECS=$E2E_SCREEN XDG_RUNTIME_DIR=$runtime \
        "${command[@]}" >"$E2E_TMP/compositor.log" 2>&1 &
    COMPOSITOR_PID=$!
    E2E_HELPERS+=("$COMPOSITOR_PID")
    compositor_ready() {
        compositor_alive
        [[ -S "$runtime/$socket" ]]
    }
    e2e_wait_until $((E2E_TIMEOUT * 2)) compositor_ready || e2e_fail "$compositor did not open $socket"
    e2e_log "$compositor listens on $socket"
    wait_first_frame
    [[ "$compositor" != gnome-shell ]] || leave_overview
}

compositor_alive() {
    kill -0 "$COMPOSITOR_PID" 2>/dev/null || e2e_fail "$compositor ended: $(tail -n 20 "$E2E_TMP/compositor.log")"
}

# The socket opens long before the first frame: on a busy two-core machine
# mutter drew its background 10 s later, and the program's own wait must not
# pay for that. GNOME Shell holds its startup animation back until its main
# loop is idle, 10 s and more on a busy machine, and takes no key before it
# has ended; it logs "GNOME Shell started" then. Both are waited for as
# long as a busy, freshly installed machine may need, and no longer than it
# takes: the screen is drawn once it shows more than a few colours.
first_frame_bound=$((E2E_TIMEOUT * 12))
wait_first_frame() {
    local start=$SECONDS
    if [[ "$compositor" == gnome-shell ]]; then
        e2e_wait_until "$first_frame_bound" shell_started ||
            e2e_fail "GNOME Shell did not finish starting within $first_frame_bound s"
    fi
    e2e_wait_until $((start + first_frame_bound - SECONDS)) compositor_drawn ||
        e2e_fail "$compositor drew nothing within $first_frame_bound s"
    e2e_log "$compositor drew its first frame $((SECONDS - start)) s after opening $socket"
}
compositor_drawn() {
    compositor_alive
    e2e_screenshot "$E2E_TMP/compositor.png"
    (($(convert "$E2E_TMP/compositor.png" -format %k info:) > 50))
}
shell_started() {
    compositor_alive
    unstick_spawn
    grep -q "GNOME Shell started at" "$E2E_TMP/compositor.log"
}

# GNOME Shell 43 starts ibus-daemon with a child-setup function in
# JavaScript, which runs in the forked child before its exec. When the fork
# catches another of the shell's threads holding GLib's type lock, the child
# waits for that lock for ever, and the shell, waiting for the exec, with it
# (once in some twenty starts on a busy two-core machine here). Such a child
# still runs the shell's own executable. Ending it lets the shell go on,
# taking it for an ibus-daemon that quit; the test types nothing that needs
# an input method. A child that execs in time is left alone.
stuck_child='' stuck_since=0
unstick_spawn() {
    local shell child
    shell=$(readlink "/proc/$COMPOSITOR_PID/exe") || return 0
    for child in $(pgrep -P "$COMPOSITOR_PID"); do
        [[ $(readlink "/proc/$child/exe" 2>/dev/null) == "$shell" ]] || continue
        if [[ "$child" != "$stuck_child" ]]; then
            stuck_child=$child stuck_since=$SECONDS
            # Stopped with the test, should it end first.
            E2E_HELPERS+=("$child")
        elif ((SECONDS - stuck_since >= 10)); then
            e2e_log "GNOME Shell's child $child hangs before its exec; ending it"
            kill -KILL "$child" 2>/dev/null || true
        fi
    done
}

# GNOME Shell starts in its overview, as after a login; a program started
# from the overview leaves it, one started from here would not. Escape leaves
# it, and the shell's OverviewActive on the bus says so.
overview_left() {
    [[ $(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Get org.gnome.Shell OverviewActive 2>/dev/null) == "(<false>,)" ]]
}
leave_overview() {
    # The keyboard goes where the pointer is: the display has no window
    # manager of its own.
    xdotool mousemove $((E2E_SCREEN_W / 2)) $((E2E_SCREEN_H / 2))
    xdotool key Escape
    e2e_wait_until "$E2E_TIMEOUT" overview_left || e2e_fail "GNOME Shell's overview stays after Escape"
    e2e_log "left GNOME Shell's overview"
}

# start_program: the program on the compositor, through Qt's Wayland plugin,
# then its simulation where the screen shows it.
start_program() {
    local started=$SECONDS
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket XDG_RUNTIME_DIR=$runtime \
        "$program" >"$E2E_TMP/program.log" 2>&1 &
    E2E_PID=$!
    # The pointer where the simulation must come, so that a cursor the
    # compositor draws never lies on the black around it.
    xdotool mousemove $((E2E_SCREEN_W / 2)) $((E2E_SCREEN_H / 2))
    found() {
        local box
        kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended early: $(cat "$E2E_TMP/program.log")"
        box=$(e2e_simulation_box) || return 1
        E2E_MAIN_X=${box%,*} E2E_MAIN_Y=${box#*,}
    }
    e2e_wait_until "$E2E_TIMEOUT" found ||
        e2e_fail "no 800×600 simulation on black on the screen (kept: $(cp "$E2E_TMP/find.png" "${TMPDIR:-/tmp}/wayland-$compositor.png" && echo "${TMPDIR:-/tmp}/wayland-$compositor.png"))"
    grep -q wayland "/proc/$E2E_PID/maps" || e2e_fail "the program does not use Qt's Wayland plugin"
    e2e_wait_painted
    e2e_ok "the program draws through Qt's Wayland plugin; the simulation is at ($E2E_MAIN_X,$E2E_MAIN_Y), $((SECONDS - started)) s after the start"
}

# check_in_front WHEN: centred, black all round, the simulation's own colour
# just inside each edge.
check_in_front() {
    local want_x=$(((E2E_SCREEN_W - 800) / 2)) want_y=$(((E2E_SCREEN_H - 600) / 2))
    [[ "$E2E_MAIN_X,$E2E_MAIN_Y" == "$want_x,$want_y" ]] ||
        e2e_fail "$1: the simulation is at ($E2E_MAIN_X,$E2E_MAIN_Y), not centred at ($want_x,$want_y)"
    e2e_check_in_front "$1"
}

shot=$E2E_TMP/window.png
landed() {
    e2e_window_screenshot "$shot"
    (($(e2e_count_colour "$shot" "$orange" "${landing[@]}") > 0)) || return 1
    (($(convert "$shot" -crop "${fire_text[2]}x${fire_text[3]}+${fire_text[0]}+${fire_text[1]}" \
        +repage -colorspace gray -threshold 40% -format '%[fx:round(w*h*(1-mean))]' info:) > 100))
}

quit_by() {
    if [[ "$1" == glyph ]]; then
        e2e_click 781 29
    else
        # The keyboard goes where the pointer is, as the display has no
        # window manager: over the simulation.
        xdotool mousemove $((E2E_MAIN_X + 400)) $((E2E_MAIN_Y + 300))
        xdotool key alt+F4
    fi
    e2e_wait_exit "$E2E_TIMEOUT"
    [[ "$E2E_RC" == 0 ]] || e2e_fail "closed by $1: exit code $E2E_RC: $(cat "$E2E_TMP/program.log")"
    e2e_ok "closed by $1: exit code 0"
}

start_compositor

start_program
check_in_front "at start"
e2e_click "${fastest[@]}"
e2e_click "${fire[@]}"
e2e_wait_until "$E2E_TIMEOUT" landed || e2e_fail "the shot did not land"
e2e_ok "a shot landed"
e2e_click_screen 20 20
# The compositor draws the pointer into its output: off the black again.
xdotool mousemove $((E2E_MAIN_X + 400)) $((E2E_MAIN_Y + 300))
sleep 0.5
check_in_front "after a click on the black area"
landed || e2e_fail "after a click on the black area the trail is gone"
e2e_ok "after a click on the black area the trail is still there"
quit_by glyph

start_program
check_in_front "at a second start"
quit_by Alt+F4
