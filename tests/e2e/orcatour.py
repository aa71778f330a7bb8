#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears: a window driven by keyboard under Orca.

Usage: orcatour.py SETTINGS-FOLDER PROGRAM

Run by orca_e2e.sh, which starts the X server, the window manager and the
buses. Starts Orca, whose utterances come to this process, which stands in
for its speech server, and the window, then: start-up, a tour by Tab and by Shift+Tab (and the arrow keys through the
two choices), a press, a move into the password box, and a press that makes
no password. Checks facts, never a whole transcript, since Orca releases word
things differently: each control's name and role is spoken as the focus
reaches it, the button's description with it, the press is confirmed and
does not speak the password, moving into the box speaks the password and its
strength, and the empty press says so. Role words are asked of the platform
in the session's language. The password stays in this process: what is
printed has it blanked out.
"""
import html
import itertools
import locale
import os
import re
import socket
import subprocess
import sys
import threading
import time

locale.setlocale(locale.LC_ALL, "")

import gi  # noqa: E402

gi.require_version("Atk", "1.0")
gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atk, Atspi  # noqa: E402

settings, program = sys.argv[1], sys.argv[2]
name = os.path.basename(program)

# What the press says, by the session's language: the facts of this test.
LANGUAGE = (os.environ.get("LANGUAGE") or os.environ.get("LANG") or "en").split(":")[0][:2]
ANNOUNCEMENTS = {
    "en": ("New password copied to the clipboard", "No password made; the clipboard is unchanged",
           "No new password made; the previous one copied to the clipboard again"),
    "sv": ("Nytt lösenord kopierat till urklipp", "Inget lösenord skapat; urklippet är oförändrat",
           "Inget nytt lösenord skapat; det förra har kopierats till urklipp igen"),
}
# A caption of each kind that only the translation speaks.
CAPTIONS = {
    "en": ("These characters:", "Makes a new password and copies it to the clipboard"),
    "sv": ("Dessa tecken:", "Skapar ett nytt lösenord och kopierar det till urklipp"),
}
COPIED, NOTHING, AGAIN = ANNOUNCEMENTS.get(LANGUAGE, ANNOUNCEMENTS["en"])

# Orca has said all it will of a key once it has been quiet this long.
QUIET = 1.0
TIMEOUT = 20

failures = 0
password = None


def log(text):
    print(f"orca: {text}", file=sys.stderr, flush=True)


def check(description, ok):
    global failures
    log(("ok: " if ok else "FAILED: ") + description)
    if not ok:
        failures += 1


def shown(text):
    """Text for the log, with the password (and any 3 characters of it, as
    Orca 43 also reads it one character short) left out."""
    if password and any(password[i:i + 3] in text for i in range(len(password) - 2)):
        return "[an utterance with the password]"
    return text


class Speech:
    """Orca's utterances as they arrive. The test stands in for Speech
    Dispatcher, which every Orca release speaks through by default: a small
    SSIP server on the socket Orca's client looks for in the session's
    runtime folder. What Orca asks it to speak is kept here, in memory, never
    in a file, since Orca reads the password out when the user moves into its
    box; everything else SSIP asks is answered as a synthesizer that speaks
    at once."""

    def __init__(self, path):
        self.lines = []
        self.last = time.monotonic()
        self.lock = threading.Lock()
        self.messages = itertools.count(1)
        self.clients = itertools.count(1)
        os.makedirs(os.path.dirname(path), mode=0o700, exist_ok=True)
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(path)
        self.server.listen()
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            connection, _ = self.server.accept()
            threading.Thread(target=self._serve, args=(connection,), daemon=True).start()

    def _said(self, text):
        with self.lock:
            self.lines.append(" ".join(text.split()))
            self.last = time.monotonic()

    def _serve(self, connection):
        client = next(self.clients)
        with connection, connection.makefile("rb") as stream:
            def reply(code, text, *data):
                lines = [f"{code}-{item}" for item in data] + [f"{code} {text}"]
                connection.sendall("".join(line + "\r\n" for line in lines).encode())

            for raw in stream:
                words = raw.decode("utf-8", "replace").rstrip("\r\n").split(" ")
                command = words[0].upper()
                args = [w.upper() for w in words[1:3]]
                if command == "SPEAK":
                    reply(230, "OK RECEIVING DATA")
                    text = []
                    for line in stream:
                        line = line.decode("utf-8", "replace").rstrip("\r\n")
                        if line == ".":
                            break
                        text.append(line[1:] if line.startswith("..") else line)
                    # SSML from the later releases: the words without the markup.
                    self._said(html.unescape(re.sub(r"<[^>]*>", " ", "\n".join(text))))
                    message = next(self.messages)
                    reply(225, "OK MESSAGE QUEUED", message)
                    for code, event in ((701, "BEGIN"), (702, "END")):
                        reply(code, event, message, client)
                elif command in ("CHAR", "KEY", "SOUND_ICON"):
                    reply(225, "OK MESSAGE QUEUED", next(self.messages))
                elif command == "HISTORY" and args == ["GET", "CLIENT_ID"]:
                    reply(200, "OK CLIENT ID SENT", client)
                elif command == "LIST" and args[:1] == ["OUTPUT_MODULES"]:
                    reply(250, "OK MODULE LIST SENT", "dummy")
                elif command == "LIST" and args[:1] == ["SYNTHESIS_VOICES"]:
                    reply(249, "OK VOICE LIST SENT", "test\ten\tnone")
                elif command == "LIST":
                    reply(249, "OK VOICE LIST SENT", "MALE1")
                elif command == "GET":
                    value = {"OUTPUT_MODULE": "dummy", "LANGUAGE": "en"}.get(args[0] if args else "", "0")
                    reply(251, "OK GET RETURNED", value)
                elif command == "QUIT":
                    reply(231, "HAPPY HACKING")
                    return
                else:
                    reply(200, "OK")

    def mark(self):
        with self.lock:
            return len(self.lines)

    def since(self, mark):
        with self.lock:
            return self.lines[mark:]

    def settle(self, mark):
        """Waits for something said after mark, then for Orca to fall quiet."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            with self.lock:
                said, quiet = len(self.lines) > mark, time.monotonic() - self.last
            if said and quiet >= QUIET:
                return self.since(mark)
            time.sleep(0.1)
        return self.since(mark)


def end(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# Orca refuses to start beside another of this user's.
if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                  stdout=subprocess.DEVNULL).returncode == 0:
    print("skipped: an Orca of this user runs already, and Orca starts no second one")
    sys.exit(77)

speech_socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
speech = Speech(speech_socket)
orca = subprocess.Popen(["orca", "-u", settings],
                        env=dict(os.environ, SPEECHD_ADDRESS=f"unix_socket:{speech_socket}"),
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
window = None
app_process = None


def key(*keys):
    """Presses keys in the window, active again first: one run in six on
    Debian 13 lost the window's focus midway. Returns what Orca said."""
    mark = speech.mark()
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "50", *keys], check=True)
    return speech.settle(mark)


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                            text=True)
    return result.stdout if result.returncode == 0 else None


def shown_window(*search):
    """The id of the first visible X window xdotool finds so, once it shows."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", *search],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    sys.exit(f"orcatour: no window found by {' '.join(search)}")


def find_app():
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"orcatour: no application {name} on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child:
            yield from walk(child)


def focused(app):
    return next((n for n in walk(app) if n.getState().contains(pyatspi.STATE_FOCUSED)), None)


def role_words(node):
    """The role as Orca may speak it: ATK's localized name (Orca 43) or
    AT-SPI's (later Orca), in this session's language."""
    role = node.getRole()
    words = {Atk.role_get_localized_name(Atk.role_for_name(Atspi.role_get_name(role)))}
    if hasattr(Atspi, "role_get_localized_name"):
        words.add(Atspi.role_get_localized_name(role))
    return {w.lower() for w in words if w}


def spoken(said, text):
    return text.lower() in " ".join(said).lower()


def describe(node):
    return f"{node.getRoleName()} '{node.name}'"


try:
    # Orca greets once it listens; the window starts after that.
    speech.settle(0)
    if orca.poll() is not None:
        sys.exit("orcatour: Orca ended as it started")
    mark = speech.mark()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app_process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
    window = shown_window("--pid", str(app_process.pid))
    # The window manager gives a new window no focus (orca_e2e.sh): it is
    # activated once the program is on the accessibility bus, as a user
    # brings it to the front. Activated as it mapped, under load it now and
    # then said nothing.
    app = find_app()
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    said = speech.settle(mark)
    start = focused(app)
    log(f"start-up, focus on {start and describe(start)}: {' | '.join(said)}")
    check("start-up speaks the window's title", spoken(said, "Quorvel!"))
    check("start-up speaks the focused control's name", start is not None and spoken(said, start.name))

    button = next(n for n in walk(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    box = next(n for n in walk(app) if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
               and n.getState().contains(pyatspi.STATE_READ_ONLY))
    caption, description = CAPTIONS.get(LANGUAGE, CAPTIONS["en"])
    check("the button's description is the session's language's",
          button.description == description)

    # The tour: round by Tab, through the two choices by the arrow keys on
    # the way, then back by Shift+Tab over the button and the box. Until the first press, the
    # password box is empty; Qt 6.4 then gives Orca 43 no name for it (the
    # same in a bare Qt window), so it is heard after the press, below.
    heard = {}
    order = []
    for step in ["Tab"] * 8 + ["shift+Tab"] * 3:
        said = key(step)
        now = focused(app)
        if now is None:
            check(f"{step} leaves the focus in the window", False)
            continue
        order.append(now)
        log(f"{step} -> {describe(now)}: {' | '.join(shown(s) for s in said)}")
        heard.setdefault(now, []).append(said)
        if now.getRole() == pyatspi.ROLE_RADIO_BUTTON and step == "Tab":
            for arrow in ("Up", "Down"):
                said = key(arrow)
                other = focused(app)
                log(f"{arrow} -> {other and describe(other)}: {' | '.join(said)}")
                if other is not None:
                    heard.setdefault(other, []).append(said)
    controls = [n for n in walk(app) if n.getState().contains(pyatspi.STATE_FOCUSABLE)
                and n.getRole() != pyatspi.ROLE_FRAME]
    for control in controls:
        if control == box:
            continue
        times = heard.get(control, [])
        check(f"the tour reaches {describe(control)}", bool(times))
        check(f"{describe(control)} is spoken with its name each time",
              bool(times) and all(spoken(s, control.name) for s in times))
        check(f"{describe(control)} is spoken with its role each time",
              bool(times) and all(any(spoken(s, w) for w in role_words(control)) for s in times))
    check("the button's description is spoken with it",
          bool(heard.get(button)) and all(spoken(s, description) for s in heard[button]))
    check(f"the session's captions are spoken ('{caption}')",
          any(spoken(s, caption) for times in heard.values() for s in times))

    # The press, from the button.
    for _ in range(10):
        if focused(app) == button:
            break
        key("Tab")
    check("Tab reaches the button", focused(app) == button)
    before = clipboard()
    said = key("space")
    password = clipboard()
    log(f"press: {' | '.join(shown(s) for s in said)}")
    check("the press puts a new password on the clipboard",
          bool(password) and password != before)
    check("the press is confirmed", spoken(said, COPIED))
    check("the press does not speak the password",
          bool(password) and not any(password in s for s in said))
    check("the focus stays on the button", focused(app) == button)

    # Into the password box: the way round that reaches it in one step.
    tabs = order[:8]
    into = "Tab" if tabs[(tabs.index(button) + 1) % len(tabs)] == box else "shift+Tab"
    said = key(into)
    log(f"{into} into the password box: {' | '.join(shown(s) for s in said)}")
    check("the focus is in the password box", focused(app) == box)
    check("the password box is spoken with its name", spoken(said, box.name))
    check("the password box is spoken with its role",
          any(spoken(said, w) for w in role_words(box)))
    check("moving into the box speaks the password",
          bool(password) and any(password in s for s in said))
    check("moving into the box speaks the strength",
          bool(box.description) and spoken(said, box.description))

    # A length that is no number, which only a paste brings: the first
    # edition copies the password it shows again and says it is not new; the
    # main edition makes none and leaves the clipboard as it was.
    length = next(n for n in controls if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                  and n != box and n.queryText().getText(0, -1).isdigit())
    subprocess.run(["xclip", "-selection", "clipboard"], input="x", text=True, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + TIMEOUT
    while clipboard() != "x" and time.monotonic() < deadline:
        time.sleep(0.1)
    for _ in range(10):
        if focused(app) == length:
            break
        key("Tab")
    key("ctrl+a", "ctrl+v")
    check("the paste puts a length that is no number", length.queryText().getText(0, -1) == "x")
    for _ in range(10):
        if focused(app) == button:
            break
        key("Tab")
    said = key("space")
    log(f"press with no number: {' | '.join(shown(s) for s in said)}")
    if name == "quorvel":
        check("the press copies the shown password again", clipboard() == password)
        check("the press says the copy is not new", spoken(said, AGAIN))
    else:
        check("the press leaves the clipboard as it was", clipboard() == "x")
        check("the press says nothing was made", spoken(said, NOTHING))
    check("the press is not confirmed as a new password", not spoken(said, COPIED))

    # A press that makes nothing: length 0 leaves the clipboard as it was.
    for _ in range(10):
        if focused(app) == length:
            break
        key("Tab")
    key("ctrl+a", "0")
    for _ in range(10):
        if focused(app) == button:
            break
        key("Tab")
    kept = clipboard()
    said = key("space")
    log(f"press with length 0: {' | '.join(shown(s) for s in said)}")
    check("the empty press leaves the clipboard as it was", clipboard() == kept)
    check("the empty press says so", spoken(said, NOTHING))
    check("the empty press is not confirmed as a copy", not spoken(said, COPIED))
finally:
    if app_process:
        end(app_process)
    end(orca)

sys.exit(1 if failures else 0)
