#!/usr/bin/python3
"""Runs Orca with its debug log written line by line, so that a test reads
each utterance as soon as Orca has said it. Orca opens the log with the
default block buffering; only files opened for writing in text mode change.
Arguments go to Orca."""
import builtins
import runpy
import sys

_open = builtins.open


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "w" in mode and "b" not in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["/usr/bin/orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
