#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints who owns CLIPBOARD on $DISPLAY: the process id of the owner
window's client, as the X server knows it (X-Resource 1.2), or "none"; with
--names, the window's WM_NAME, _NET_WM_NAME and WM_CLASS after it. Reads no clipboard
text."""
import sys

from Xlib import X, Xatom, display
from Xlib.ext import res


def main():
    d = display.Display()
    owner = d.get_selection_owner(d.intern_atom("CLIPBOARD"))
    if owner == X.NONE:
        print("none")
        return
    pid = "?"
    ids = d.res_query_client_ids([{"client": owner.id, "mask": res.LocalClientPIDMask}])
    for client in ids.ids:
        if client.spec.mask & res.LocalClientPIDMask and client.value:
            pid = str(client.value[0])
    if "--names" not in sys.argv:
        print(pid)
        return
    names = []
    for atom in (Xatom.WM_NAME, d.intern_atom("_NET_WM_NAME"), Xatom.WM_CLASS):
        value = owner.get_full_property(atom, X.AnyPropertyType)
        names.append(repr(value.value if value else None))
    print(pid, *names)


main()
