#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the simulation window through the window manager, as Alt+F4 does,
# ends the whole program cleanly: exit code 0 and no process left behind.
# Usage: close-event.sh PATH/TO/zorbalet
source "$(dirname "$0")/lib.sh"

e2e_setup "$@"

# Alt+F4 goes to the window that has the keyboard.
e2e_wait_until "$E2E_TIMEOUT" e2e_main_active ||
    e2e_fail "the simulation window never became active"

e2e_log "Alt+F4 asks the window manager to close the simulation window"
xdotool key alt+F4
e2e_wait_exit "$E2E_TIMEOUT"
[[ "$E2E_RC" == 0 ]] || e2e_fail "exit code $E2E_RC"
e2e_ok "exit code 0"

left=$(e2e_program_processes)
[[ -z "$left" ]] || e2e_fail "processes left behind: $left"
e2e_ok "no process left behind"
