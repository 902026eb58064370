# SPDX-License-Identifier: GPL-3.0-or-later
"""Waiting on AT-SPI for the e2e clients: the events that pyatspi delivers
arrive only while GLib's main context is iterated."""
import time

from gi.repository import GLib


def pump(seconds, until=lambda: False):
    """Lets events arrive until the condition holds; False after seconds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()
