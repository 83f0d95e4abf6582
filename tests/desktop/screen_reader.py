#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a game as a screen reader's user does: the board read over the
accessibility bus (at-spi), discs and holes pressed through their actions,
the score read back, and the OK button pressed, to a win.
Usage: screen_reader.py <boxes file>"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

boxes = sys.argv[1]


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def application():
    deadline = time.time() + 20
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "Kelvorn Network":
                return app
        time.sleep(0.2)
    fail("the game never showed on the accessibility bus")


def everything(node, depth=0):
    found = []
    if depth > 8:
        return found
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        found.append(child)
        found.extend(everything(child, depth + 1))
    return found


def named(app):
    return {a.get_name(): a for a in everything(app) if a.get_name()}


def press(app, name, wait=True):
    parts = named(app)
    if name not in parts:
        fail("nothing is named %r; the board says: %s" % (name, sorted(parts)[:40]))
    part = parts[name]
    if part.get_role() != Atspi.Role.PUSH_BUTTON:
        fail("%r is a %s, not a button" % (name, part.get_role_name()))
    if Atspi.Action.get_n_actions(part) < 1:
        fail("%r cannot be pressed" % name)
    try:
        Atspi.Action.do_action(part, 0)
    except gi.repository.GLib.GError:
        # A press that opens a box answers only once the box is closed.
        if wait:
            raise


def expect(app, name):
    deadline = time.time() + 5
    while time.time() < deadline:
        if name in named(app):
            return
        time.sleep(0.1)
    fail("the board never said %r" % name)


app = application()
expect(app, "Palette: Aqua, key 1, picked")
expect(app, "Row 1, hole 1: empty")
roles = {a.get_name(): a.get_role_name() for a in everything(app)}
if roles.get("OK") != "push button" or roles.get("Menu") != "push button":
    fail("the OK and menu buttons are not buttons: %s %s" % (roles.get("OK"), roles.get("Menu")))

# Row 1: lime, aqua, red, navy against lime, aqua, navy, red.
for column, colour in enumerate(["Lime", "Aqua", "Red", "Navy"], start=1):
    key = {"Lime": 3, "Aqua": 1, "Red": 2, "Navy": 8}[colour]
    picked = "Palette: %s, key %d" % (colour, key)
    if picked not in named(app):
        picked += ", picked"
    press(app, picked)
    expect(app, "Palette: %s, key %d, picked" % (colour, key))
    press(app, "Row 1, hole %d: empty" % column)
    expect(app, "Row 1, hole %d: %s" % (column, colour))
press(app, "OK")
expect(app, "Row 1 score: 2 black, 2 red")
expect(app, "Row 1, key peg 3: red")
print("row 1 read back: 2 black, 2 red")

# Row 2: the combination, then OK, which opens the win box.
for column, colour in enumerate(["Lime", "Aqua", "Navy", "Red"], start=1):
    key = {"Lime": 3, "Aqua": 1, "Red": 2, "Navy": 8}[colour]
    picked = "Palette: %s, key %d" % (colour, key)
    if picked not in named(app):
        picked += ", picked"
    press(app, picked)
    press(app, "Row 2, hole %d: empty" % column)
Atspi.set_timeout(1500, 1500)
press(app, "OK", wait=False)
deadline = time.time() + 10
while time.time() < deadline:
    with open(boxes) as f:
        if "You Win!!" in f.read():
            break
    time.sleep(0.2)
else:
    fail("no win box")
expect(app, "Combination, peg 3: Navy")
print("won, and the combination read back")
