#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The one-test commands under "Running one test" in the README, run as they
# stand there against this build: a command that has gone stale (a renamed
# test, a moved executable) fails here. The end-to-end label is left out: it
# is the rest of this very suite.
# Usage: readme-commands.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
readme=$source_dir/README.md

mapfile -t commands < <(awk '/^## Running one test/ { part = 1; next }
    part && /^```sh/ { block = 1; next }
    block && /^```/ { exit }
    block { sub(/[ \t]+#.*$/, ""); print }' "$readme")
((${#commands[@]} > 0)) || { echo "FAIL: no commands under 'Running one test' in $readme" >&2; exit 1; }

ran=0
for command in "${commands[@]}"; do
    [[ "$command" == *"-L e2e"* ]] && continue
    # The README names the default build folder; here it is this build's.
    command=${command//build\//$build\/}
    command=${command//"cd build "/"cd $build "}
    echo "readme-commands: $command"
    (cd "$source_dir" && bash -c "$command") >"$build/readme-command.log" 2>&1 ||
        { cat "$build/readme-command.log" >&2; echo "FAIL: $command" >&2; exit 1; }
    ran=$((ran + 1))
done
echo "readme-commands: ok: $ran commands ran as the README shows them"
