#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Stops the server that start.sh started and removes what it left behind.
# Usage: stop.sh RUNTIME_DIR
set -eu

runtime=${1:?usage: stop.sh RUNTIME_DIR}
[ -d "$runtime" ] || exit 0
export XDG_RUNTIME_DIR="$runtime"
# The server's cookie and state stay in there too, out of the home directory.
export XDG_CONFIG_HOME="$runtime/config"

if pulseaudio --check 2>/dev/null; then
    pulseaudio --kill
    # The socket and pid file go only once the daemon has really exited.
    tries=0
    while pulseaudio --check 2>/dev/null; do
        tries=$((tries + 1))
        if [ "$tries" -ge 100 ]; then
            echo "PulseAudio in $runtime did not exit within 10 s" >&2
            exit 1
        fi
        sleep 0.1
    done
fi

# Only the server's own entries, in case the directory is shared by mistake.
rm -rf "$runtime/pulse" "$runtime/config" "$runtime/pulse.log"
rmdir "$runtime" 2>/dev/null || true
