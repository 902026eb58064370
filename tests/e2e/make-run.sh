#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's first command, as a new user types it: `make run` in the source
# tree builds what is missing and starts the program it built. The simulation
# window appears, its close glyph ends the program, and make reports success.
# Usage: make-run.sh SOURCE_DIR BUILD_DIR
source "$(dirname "$0")/lib.sh"

source_dir=${1:-}
build=${2:-}
[[ -f "$source_dir/Makefile" && -f "$build/CMakeCache.txt" ]] ||
    e2e_fail "usage: ${0##*/} SOURCE_DIR BUILD_DIR (a configured build)"
build=$(cd "$build" && pwd)

e2e_start_display
e2e_start_wm

runtime=$E2E_TMP/runtime
mkdir -p "$runtime"
chmod 700 "$runtime"
# The build's own settings stay as its cache holds them (a sanitizer build
# stays one), so make has nothing to rebuild.
e2e_log "make run BUILD=$build"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime \
    make -C "$source_dir" run BUILD="$build" CMAKE_FLAGS= >"$E2E_TMP/program.log" 2>&1 &
make_pid=$!
E2E_HELPERS+=("$make_pid")

program_started() {
    kill -0 "$make_pid" 2>/dev/null || e2e_fail "make ended before the program started"
    E2E_PID=$(pgrep -P "$make_pid" -x zorbalet || true)
    [[ -n "$E2E_PID" ]]
}
# Configuring again takes a few seconds of its own.
e2e_wait_until $((E2E_TIMEOUT * 3)) program_started ||
    e2e_fail "make run did not start the program"
E2E_MAIN='' E2E_BACK=''
e2e_wait_until "$E2E_TIMEOUT" e2e_find_windows ||
    e2e_fail "the program's windows did not appear (main '${E2E_MAIN}', backdrop '${E2E_BACK}')"
e2e_ok "make run started $E2E_PID with its 800×600 window at ($E2E_MAIN_X,$E2E_MAIN_Y)"
e2e_wait_painted

e2e_log "a click on the close glyph ends the program, and make with it"
e2e_click 781 29
# From here on it is make whose end and exit code count.
E2E_PID=$make_pid
e2e_wait_exit "$E2E_TIMEOUT"
[[ "$E2E_RC" == 0 ]] || e2e_fail "make run exited with $E2E_RC: $(tail -n 5 "$E2E_TMP/program.log")"
e2e_ok "make run exited with 0"
