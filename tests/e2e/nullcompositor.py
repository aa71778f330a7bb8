#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland compositor that answers and offers nothing: it completes each
# round trip (wl_display.sync) of one client and announces no global, so no
# seat and no data-control. Listens at PATH, touches PATH.ready once it
# does, and ends when that client has gone (or none came within a minute).
# Usage: nullcompositor.py PATH
import socket
import struct
import sys

path = sys.argv[1]
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
server.listen()
open(path + ".ready", "w").close()
server.settimeout(60)
client, _ = server.accept()
pending = b""
while data := client.recv(4096):
    pending += data
    while len(pending) >= 8:
        sender, word = struct.unpack("=II", pending[:8])
        size, opcode = word >> 16, word & 0xFFFF
        if size < 8 or len(pending) < size:
            break
        message, pending = pending[:size], pending[size:]
        if sender == 1 and opcode == 0:  # wl_display.sync(callback)
            (callback,) = struct.unpack("=I", message[8:12])
            # wl_callback.done(serial 0), then wl_display.delete_id(callback).
            client.sendall(struct.pack("=III", callback, 12 << 16 | 0, 0)
                           + struct.pack("=III", 1, 12 << 16 | 1, callback))
client.close()
