#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What an assistive technology gets from the running program over AT-SPI.

Run by accessibility.sh on a private session bus with the accessibility bus
up and the program started. It reads the accessible tree and checks the
Czech names, the roles, the slider values in their units, the press actions,
and it fires shots through the accessibility actions: the range notification
must come every time, the focus must end on "Pauza", and pausing must be
announced as "Pokračovat". With M, a click on the default trail at
x = 100 m and the [ and ] keys must each announce the reading there. Each
failure names the object and what it reported.
"""
import subprocess
import sys

import pyatspi
from atspi_pump import pump

TIMEOUT = float(sys.argv[1]) if len(sys.argv) > 1 else 20.0
failures = []
events = []  # (kind, role, name) in the order they arrived


def log(message):
    print(f"accessibility-client: {message}", flush=True)


def fail(message):
    failures.append(message)
    print(f"accessibility-client: FAIL: {message}", file=sys.stderr, flush=True)


def describe(obj):
    try:
        return f"{obj.getRoleName()} '{obj.name}'"
    except Exception as error:  # a defunct object
        return f"<gone: {error}>"


def on_event(event):
    try:
        events.append((event.type, event.detail1, event.source.getRole(), event.source.name))
    except Exception:
        pass


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    found = []

    def look():
        found[:] = [app for app in desktop if app is not None and app.name == "Zorbalet"]
        return bool(found) and any(
            window.getState().contains(pyatspi.STATE_SHOWING) for window in found[0]
        )

    if not pump(TIMEOUT, look):
        names = [app.name for app in desktop if app is not None]
        sys.exit(f"accessibility-client: FAIL: no application 'Zorbalet' on the bus, only {names}")
    return found[0]


def descendants(obj):
    for child in obj:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def one(scope, role, name):
    matches = [o for o in descendants(scope) if o.getRole() == role and o.name == name]
    if len(matches) != 1:
        seen = sorted({describe(o) for o in descendants(scope) if o.name})
        fail(f"expected one {role.value_nick} named '{name}', "
             f"found {len(matches)}; named objects: {seen}")
        return None
    return matches[0]


def value_text(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def press(obj):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"{describe(obj)} offers no Press action, only {names}")
        return
    action.doAction(names.index("Press"))


def focused_object(scope):
    for obj in descendants(scope):
        if obj.getState().contains(pyatspi.STATE_FOCUSED):
            return obj
    return None


def notifications_since(start):
    return [
        name
        for kind, detail, role, name in events[start:]
        if kind == "object:state-changed:showing" and detail == 1 and role == pyatspi.ROLE_NOTIFICATION
    ]


def expect_notification(start, prefix, what):
    if not pump(TIMEOUT, lambda: any(n.startswith(prefix) for n in notifications_since(start))):
        fail(f"{what}: no notification starting '{prefix}'; notifications: {notifications_since(start)}")
        return None
    heard = [n for n in notifications_since(start) if n.startswith(prefix)]
    if len(heard) != 1:
        fail(f"{what}: notification '{prefix}…' came {len(heard)} times: {heard}")
    return heard[0]


def read_the_trail(main_window, chart, height, fire):
    """M reads the default trail: a click on it at x = 100 m pins a reading,
    and ] and [ step along it from the muzzle by the marks' interval; each
    reading is announced with the words the label shows."""
    if chart is None:
        return
    if not pump(60, lambda: fire.getState().contains(pyatspi.STATE_ENABLED)):
        fail("the second shot did not land within a minute")
        return
    clear = one(main_window, pyatspi.ROLE_PUSH_BUTTON, "Znovu")
    if clear is None:
        return
    press(clear)
    height.queryValue().currentValue = 6.0
    pump(TIMEOUT, lambda: value_text(height) == "6,00 m")
    press(fire)
    if not pump(TIMEOUT, lambda: not fire.getState().contains(pyatspi.STATE_ENABLED)) or \
            not pump(60, lambda: fire.getState().contains(pyatspi.STATE_ENABLED)):
        fail("the default shot did not fly and land")
        return
    subprocess.run(["xdotool", "key", "m"], check=True)
    # The default trail passes x = 100 m at the picture's point (189, 238).
    box = chart.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    start = len(events)
    subprocess.run(["xdotool", "mousemove", str(box.x + 189), str(box.y + 238), "click", "1"],
                   check=True)
    heard = expect_notification(start, "t = 0,50 s · x = 100,00 m · h = 4,7", "the probe at x = 100 m")
    if heard is not None:
        log(f"the probe at x = 100 m: '{heard}'")
        for part in ("vₓ = 200,00 m/s", "v_y = 4,90 m/s", "v ≐ 200,06 m/s"):
            if part not in heard:
                fail(f"the probe at x = 100 m reads '{heard}', without '{part}'")
    for key, reading in (("bracketright", "t = 0,00 s · x = 0,00 m · h = 6,00 m"),
                         ("bracketright", "t = 0,10 s · x = 20,00 m · h = 5,95 m"),
                         ("bracketleft", "t = 0,00 s · x = 0,00 m · h = 6,00 m")):
        start = len(events)
        subprocess.run(["xdotool", "key", key], check=True)
        heard = expect_notification(start, reading, f"the probe stepped with {key}")
        if heard is not None:
            log(f"{key}: '{heard}'")


def main():
    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:showing", "object:state-changed:focused"
    )
    app = find_application()
    windows = list(app)
    log(f"application with windows {[describe(w) for w in windows]}")

    # The windows: the simulation is the application's frame; nothing is a
    # nameless filler, and the backdrop never claims to be active.
    frames = [w for w in windows if w.getRole() == pyatspi.ROLE_FRAME and w.childCount > 0]
    if len(frames) != 1:
        sys.exit(f"accessibility-client: FAIL: expected one frame with controls, found {[describe(w) for w in windows]}")
    main_window = frames[0]
    if main_window.name != "Zorbalet":
        fail(f"the simulation window is named '{main_window.name}', not 'Zorbalet'")
    for window in windows:
        if window.getRole() == pyatspi.ROLE_FILLER:
            fail(f"window {describe(window)} is a filler")
        if window is not main_window and window.getState().contains(pyatspi.STATE_ACTIVE):
            fail(f"the backdrop {describe(window)} reports itself active")

    # Names, roles and the parts left out.
    for name in ("Vystřelit", "Pauza", "Znovu", "Výklad (F1)", "Zavřít"):
        one(main_window, pyatspi.ROLE_PUSH_BUTTON, name)
    for name in ("Výška h₀", "Rychlost v₀", "Rychlost animace"):
        one(main_window, pyatspi.ROLE_LABEL, name)
    one(main_window, pyatspi.ROLE_HEADING, "Zorbalet")
    chart = one(main_window, pyatspi.ROLE_CHART, "Graf letu koule")
    if chart is not None and "Vodorovná osa s" not in chart.description:
        fail(f"the graph's description does not tell its axes: '{chart.description}'")
    shown_names = [o.name for o in descendants(main_window)]
    for noise in ("0", "2", "h [m]", "s [m]", "50", "500", "10"):
        if noise in shown_names:
            fail(f"a decorative piece named '{noise}' is in the tree")
    for name in ("Výklad (F1)", "Zavřít"):
        obj = one(main_window, pyatspi.ROLE_PUSH_BUTTON, name)
        if obj is not None and obj.getState().contains(pyatspi.STATE_FOCUSABLE):
            fail(f"{describe(obj)} is a tab stop")

    # Slider values in their units, also when set through the value.
    height = one(main_window, pyatspi.ROLE_SPIN_BUTTON, "Výška h₀")
    sliders = {
        "Výška h₀": " m",
        "Rychlost v₀": " m/s",
        "Tíhové zrychlení g": " m/s²",
    }
    for name, unit in sliders.items():
        obj = one(main_window, pyatspi.ROLE_SPIN_BUTTON, name)
        if obj is None:
            continue
        value = obj.queryValue().currentValue
        expected = f"{value:.2f}".replace(".", ",") + unit
        if value_text(obj) != expected:
            fail(f"slider '{name}' reads '{value_text(obj)}' at value {value}, not '{expected}'")
    speed = one(main_window, pyatspi.ROLE_SPIN_BUTTON, "Rychlost animace")
    if speed is not None and value_text(speed) != "skutečná rychlost":
        fail(f"slider 'Rychlost animace' reads '{value_text(speed)}'")
    if height is not None:
        height.queryValue().currentValue = 6.1
        pump(TIMEOUT, lambda: value_text(height) == "6,10 m")
        if value_text(height) != "6,10 m" or abs(height.queryValue().currentValue - 6.1) > 1e-9:
            fail(f"slider 'Výška h₀' set to 6.1 reads '{value_text(height)}', "
                 f"value {height.queryValue().currentValue}")
        labels = [o.name for o in descendants(main_window) if o.getRole() == pyatspi.ROLE_LABEL]
        if "6,10 m" not in labels:
            fail(f"the window does not show the height set through the slider's value: labels {labels}")
    gravity = [o.name for o in descendants(main_window) if o.name.endswith(" m/s²")
               and o.getRole() == pyatspi.ROLE_LABEL]
    if len(gravity) != 1:
        fail(f"no label reads the gravity with its whole unit 'm/s²': {gravity}")

    # Firing through the accessibility action while a slider has the focus:
    # the range is announced and the focus lands on "Pauza".
    fire = one(main_window, pyatspi.ROLE_PUSH_BUTTON, "Vystřelit")
    if height is None or fire is None:
        sys.exit(1)
    height.queryComponent().grabFocus()
    if not pump(TIMEOUT, lambda: height.getState().contains(pyatspi.STATE_FOCUSED)):
        fail(f"the slider 'Výška h₀' did not take the focus; focused: {describe(focused_object(main_window))}")
    for shot in (1, 2):
        start = len(events)
        press(fire)
        heard = expect_notification(start, "Dolet: s = ", f"shot {shot}")
        if heard is not None:
            log(f"shot {shot}: notification '{heard}'")
            if not heard.endswith(" m") or "?" in heard:
                fail(f"shot {shot}: the range notification reads '{heard}'")
        pump(TIMEOUT, lambda: (focused_object(main_window) or height).name == "Pauza")
        focused = focused_object(main_window)
        if focused is None or focused.name != "Pauza":
            went = [name for kind, detail, role, name in events[start:]
                    if kind == "object:state-changed:focused" and detail == 1]
            fail(f"shot {shot}: the focus is on {describe(focused) if focused else 'nothing'} "
                 f"after firing, not on 'Pauza'; it went to {went}")
        if shot == 1:
            # The next shot is fired once this one has landed.
            if not pump(60, lambda: fire.getState().contains(pyatspi.STATE_ENABLED)):
                fail("the shot did not land within a minute")
            height.queryComponent().grabFocus()
            pump(TIMEOUT, lambda: height.getState().contains(pyatspi.STATE_FOCUSED))

    # Pausing is announced with the button's new text.
    pause = one(main_window, pyatspi.ROLE_PUSH_BUTTON, "Pauza")
    if pause is not None:
        start = len(events)
        press(pause)
        expect_notification(start, "Pokračovat", "pause")
        start = len(events)
        continued = one(main_window, pyatspi.ROLE_PUSH_BUTTON, "Pokračovat")
        if continued is not None:
            press(continued)
            expect_notification(start, "Pauza", "continue")

    if chart is not None and "Dráha 1" not in chart.description:
        fail(f"the graph's description does not tell the trails: '{chart.description}'")
    else:
        log(f"graph: '{chart.description}'")

    read_the_trail(main_window, chart, height, fire)

    if failures:
        sys.exit(1)
    log("ok")


main()
