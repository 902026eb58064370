#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private PulseAudio server whose only output is a null sink named
# test_sink, so that sound tests can record what the program plays without a
# sound card and without touching anyone else's server.
# Usage: start.sh RUNTIME_DIR
set -eu

runtime=${1:?usage: start.sh RUNTIME_DIR}
mkdir -p "$runtime"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
# The server's cookie and state stay in there too, out of the home directory.
export XDG_CONFIG_HOME="$runtime/config"

# A server left over from an interrupted run would keep its old state.
if pulseaudio --check 2>/dev/null; then
    pulseaudio --kill || true
fi

# As root the server warns that it is meant for --system; the warning is
# harmless here, and a system-wide server would need a system bus.
pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
    --load="module-null-sink sink_name=test_sink" \
    --load=module-native-protocol-unix \
    --log-target=file:"$runtime/pulse.log"

# The daemon returns before its socket accepts clients.
tries=0
until pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -ge 100 ]; then
        echo "PulseAudio did not answer within 10 s; its log:" >&2
        cat "$runtime/pulse.log" >&2 || true
        exit 1
    fi
    sleep 0.1
done

pactl set-default-sink test_sink
echo "PulseAudio ready in $runtime, default sink $(pactl get-default-sink)"
