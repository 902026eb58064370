#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The names the running program gives its parts over AT-SPI, one a line.

Run by languages.sh on a private session bus with the accessibility bus up
and the program started: what a screen reader would read, in the language
the program started in.
"""
import sys

import pyatspi
from atspi_pump import pump

TIMEOUT = float(sys.argv[1]) if len(sys.argv) > 1 else 20.0


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    found = []

    def look():
        found[:] = [app for app in desktop if app is not None and app.name == "Zorbalet"]
        return bool(found) and len(found[0]) > 0

    if not pump(TIMEOUT, look):
        sys.exit("languages-client: no application 'Zorbalet' on the bus")
    names = set()
    stack = list(found[0])
    while stack:
        obj = stack.pop()
        try:
            if obj.name:
                names.add(obj.name)
            stack.extend(child for child in obj if child is not None)
        except Exception:  # a part gone while it was read
            continue
    for name in sorted(names):
        print(name)


main()
