#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# No text is left untranslated: lupdate, run over the sources and the forms
# into a copy of each translation, must find every text translated and
# nothing new or gone, so the files in the repository are exactly what
# lupdate writes. Each translation keeps its source's placeholders (%1, …),
# tabs and line breaks, which the program fills in and splits by.
# Usage: complete.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source"/res/translations/*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    (cd "$source" && "$lupdate" -silent -locations none -no-obsolete \
        -source-language cs_CZ src res/frmMain.ui res/frmBack.ui -ts "$work/$name")
    if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
        echo "$name: lupdate finds texts new or gone:"
        cat "$work/$name.diff"
        status=1
    fi
    unfinished=$(grep -c 'type="unfinished"' "$work/$name" || true)
    if [[ $unfinished != 0 ]]; then
        echo "$name: $unfinished texts unfinished"
        status=1
    fi
    python3 - "$ts" <<'PY' || status=1
import re, sys
import xml.etree.ElementTree as ET
bad = 0
for message in ET.parse(sys.argv[1]).getroot().iter("message"):
    source = message.findtext("source") or ""
    translation = message.findtext("translation") or ""
    def shape(text):
        return (sorted(re.findall(r"%\d", text)), text.count("\t"), text.count("\n"))
    if not translation.strip() or shape(source) != shape(translation):
        print(f"{sys.argv[1]}: {source!r} -> {translation!r}")
        bad += 1
sys.exit(1 if bad else 0)
PY
done
exit $status
