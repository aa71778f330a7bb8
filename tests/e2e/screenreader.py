#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses a window's button the way a screen reader does, over AT-SPI.

Usage: screenreader.py APP-NAME PRESSES

Finds the application's "Quorvel!" push button, then presses it PRESSES times
through its accessible "Press" action, waiting after each press. It prints one
line per press that tells which controls gained the focus meanwhile and
whether the control that had the focus before still has it; it never reads a
password.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

name, presses = sys.argv[1], int(sys.argv[2])


# By the role's number: its name differs between at-spi2-core releases
# ("push button" in 2.46, "button" in 2.56).
def find(node, role, label):
    if node.getRole() == role and node.name == label:
        return node
    for child in node:
        found = child and find(child, role, label)
        if found:
            return found
    return None


def focused(node):
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        return node
    for child in node:
        found = child and focused(child)
        if found:
            return found
    return None


app = None
deadline = time.monotonic() + 10
while app is None and time.monotonic() < deadline:
    app = next((a for a in pyatspi.Registry.getDesktop(0) if a and a.name == name), None)
    if app is None:
        time.sleep(0.1)
if app is None:
    sys.exit(f"screenreader: no application {name} on the accessibility bus")
button = find(app, pyatspi.ROLE_PUSH_BUTTON, "Quorvel!")
if button is None:
    sys.exit("screenreader: no Quorvel! button")
action = button.queryAction()
press = next(i for i in range(action.nActions) if action.getName(i) == "Press")

gained = []
pyatspi.Registry.registerEventListener(
    lambda event: event.detail1 and gained.append(f"{event.source.getRoleName()}:{event.source.name}"),
    "object:state-changed:focused")


def wait(ms):
    loop = GLib.MainLoop()
    GLib.timeout_add(ms, loop.quit)
    loop.run()


for number in range(1, presses + 1):
    before = focused(app)
    gained.clear()
    action.doAction(press)
    wait(700)
    after = focused(app)
    kept = before is not None and after is not None and before == after
    print(f"press {number}: focus before {before and before.getRoleName()}:"
          f"{before and before.name}, kept {kept}, gained by {','.join(gained) or 'none'}")
