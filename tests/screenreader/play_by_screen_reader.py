#!/usr/bin/python3
"""Plays one round of the real program the way a screen reader user would:
keys only, with every name, row and answer read through AT-SPI, on a private
X server. Run inside a private D-Bus session: dbus-run-session -- python3 this
path/to/diodes. Debian's python3-gi, gir1.2-atspi-2.0 and at-spi2-core."""

import os
import re
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from expected import (CAPTION, CAPTIONS, DEFINITION_OF_KIND, DEFINITIONS, KINDS, SCREEN_READER_NAMES,  # noqa: E402
                      message, right_answer)

# The three pairs the rounds pick, by keys, by accessibility actions and by
# selection.
ZENER_ROW = 9
ZENER_DEFINITION_ROW = DEFINITION_OF_KIND[ZENER_ROW]
RIGHT_ANSWER_LINES = right_answer(ZENER_ROW).splitlines(keepends=True)
PROMPT = message("prompt")
THYRISTOR_ROW = 6
THYRISTOR_DEFINITION_ROW = DEFINITION_OF_KIND[THYRISTOR_ROW]
THYRISTOR_ANSWER = right_answer(THYRISTOR_ROW)
LED_ROW = 4
LED_DEFINITION_ROW = DEFINITION_OF_KIND[LED_ROW]
LED_ANSWER = right_answer(LED_ROW)
ASSIGNMENT_START = message("assignment").splitlines()[0]

failures = []


def check(condition, what):
    print(("ok:   " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


# Only a guard against a hang: every wait ends as soon as its condition
# holds, and a busy machine must never make one fail.
HANG_GUARD_SECONDS = 120.0


def wait_for(condition, seconds=HANG_GUARD_SECONDS):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        if holds(condition):
            return True
    return holds(condition)


def wait_for_value(read, seconds=HANG_GUARD_SECONDS):
    """The first value read that is not None, or None when the wait ends."""
    found = [None]

    def read_one():
        found[0] = read()
        return found[0] is not None

    wait_for(read_one, seconds)
    return found[0]


def holds(condition):
    # A browser replaces objects while the tree is read (a page loading, a
    # message box rewritten): an object gone between two calls is "not yet".
    try:
        return condition()
    except GLib.Error:
        return False


def states(accessible):
    return {Atspi.StateType(s).value_nick for s in accessible.get_state_set().get_states()}


def children(accessible):
    """The children still there when read: one may go between the count and its reading."""
    found = (accessible.get_child_at_index(i) for i in range(accessible.get_child_count()))
    return [child for child in found if child is not None]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def text_of(accessible):
    return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))


def paragraph_breaks_as_newlines(text):
    # Qt reports the line break of a text box as the paragraph separator.
    return text.replace("\u2029", "\n")


def do_action(accessible, name):
    with warnings.catch_warnings():
        # Debian 12's bindings offer only the deprecated name of this call.
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(accessible, i) for i in range(Atspi.Action.get_n_actions(accessible))]
    if not check(name in names, f"{accessible.get_role_name()} '{accessible.get_name()}' offers '{name}' ({names})"):
        return
    Atspi.Action.do_action(accessible, names.index(name))


def start_x_server(work):
    display_file = os.path.join(work, "display")
    # Keys never repeat: on a busy machine a key held a moment would arrive twice.
    with open(display_file, "w") as out:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(out.fileno()), "-r", "-screen", "0", "1024x768x24",
                                 "-nolisten", "tcp"], pass_fds=[out.fileno()],
                                stderr=subprocess.DEVNULL)
    for _ in range(100):
        with open(display_file) as shown:
            number = shown.read().strip()
        if number:
            return xvfb, ":" + number
        time.sleep(0.1)
    raise RuntimeError("Xvfb did not start")


def main():
    program = sys.argv[1]
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("run me inside dbus-run-session")
    processes = []
    with tempfile.TemporaryDirectory() as work:
        try:
            xvfb, display = start_x_server(work)
            processes.append(xvfb)
            os.environ["DISPLAY"] = display
            environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            environment.pop("WAYLAND_DISPLAY", None)
            processes.append(subprocess.Popen([program], env=environment))
            play(processes[-1])
        finally:
            for process in reversed(processes):
                process.terminate()
                process.wait(10)
    print(f"{len(failures)} failed" if failures else "the round was read and played through AT-SPI")
    return 1 if failures else 0


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def pick_the_zener_pair_by_keys(kind_list, definition_list, check_button, focused, selected_rows, kind_names,
                                picture_shows):
    """From the message box, by keys alone: Tab to each list, pick the Zener
    diode and its definition there, and Tab on to the check button."""
    keys("Tab")
    check(focused(kind_list), "Tab reaches the kind list")
    keys("End")
    check(wait_for(lambda: selected_rows(kind_list) == [kind_names[ZENER_ROW]]), "End picks the Zener diode")
    check(wait_for(lambda: picture_shows(KINDS[ZENER_ROW].strip())), "the picture display tells the kind it shows")
    keys("Tab")
    check(focused(definition_list), "Tab reaches the definition list")
    keys("Home", *["Down"] * ZENER_DEFINITION_ROW)
    check(wait_for(lambda: selected_rows(definition_list) == [DEFINITIONS[ZENER_DEFINITION_ROW]]),
          "Home and Down pick the Zener diode's definition")
    keys("Tab")
    check(focused(check_button), "Tab reaches the check button")


def play(program):
    desktop = Atspi.get_desktop(0)
    window = None

    def find_window():
        nonlocal window
        for application in children(desktop):
            for frame in children(application) if application else []:
                if frame is not None and CAPTION in (frame.get_name() or ""):
                    window = frame
                    return True
        return False

    if not check(wait_for(find_window, 30), "the window is on the AT-SPI desktop"):
        return
    check(program.poll() is None, "the program runs")

    # By the role's number, as a screen reader decides what a control is: its
    # name for the role changes between AT-SPI versions ("push button" became
    # "button"), the number stays.
    def control(role, name):
        for accessible in descendants(window):
            if accessible.get_role() == role and accessible.get_name() == name \
                    and "showing" in states(accessible):
                return accessible
        return None

    kind_list = control(Atspi.Role.LIST, SCREEN_READER_NAMES["kindList"])
    definition_list = control(Atspi.Role.LIST, SCREEN_READER_NAMES["definitionList"])
    check_button = control(Atspi.Role.PUSH_BUTTON, CAPTIONS["checkButton"])
    clear_button = control(Atspi.Role.PUSH_BUTTON, CAPTIONS["clearButton"])
    message_box = control(Atspi.Role.TEXT, SCREEN_READER_NAMES["messageBox"])
    picture = control(Atspi.Role.IMAGE, SCREEN_READER_NAMES["pictureDisplay"])
    for what, found in [(f"kind list named '{SCREEN_READER_NAMES['kindList']}'", kind_list),
                        (f"definition list named '{SCREEN_READER_NAMES['definitionList']}'", definition_list),
                        (f"check button named '{CAPTIONS['checkButton']}'", check_button),
                        (f"clear button named '{CAPTIONS['clearButton']}'", clear_button),
                        (f"message box named '{SCREEN_READER_NAMES['messageBox']}'", message_box),
                        (f"picture display: an image named '{SCREEN_READER_NAMES['pictureDisplay']}'", picture)]:
        check(found is not None, what)
    if None in (kind_list, definition_list, check_button, clear_button, message_box, picture):
        return

    check([row.get_name() for row in children(kind_list)] == KINDS, "the kind list's rows read as the ten kinds")
    check([row.get_name() for row in children(definition_list)] == DEFINITIONS,
          "the definition list's rows read as the ten definitions, without answer tails")
    check(text_of(message_box).startswith(ASSIGNMENT_START), "the message box reads the assignment")
    check(picture.get_description() == "", "the empty picture display describes nothing")
    # Nothing a screen reader can step to may carry an answer tail.
    tails = [a.get_name() for a in descendants(window) if re.search(r"-\d\d$", a.get_name() or "")]
    check(not tails, f"no answer tail can be reached in the window (reachable: {tails[:3]})")
    unnamed = [a.get_role_name() for a in descendants(window)
               if {"focusable", "showing"} <= states(a) and a.get_role() != Atspi.Role.LIST_ITEM and not a.get_name()]
    check(not unnamed, f"every control the keyboard reaches has a name (unnamed: {unnamed})")

    events = []
    announced_rows = []

    def record(event):
        source = event.source
        if event.type.endswith("focused"):
            announced_rows.append(source.get_name())
        data = event.any_data if isinstance(event.any_data, str) else None
        events.append((event.type, source, data))

    listener = Atspi.EventListener.new(record)
    for kind in ("object:text-changed", "object:state-changed:focused"):
        listener.register(kind)

    window_id = subprocess.run(["xdotool", "search", "--sync", "--name", CAPTION],
                               capture_output=True, text=True, timeout=20).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    check(wait_for(lambda: "focused" in states(message_box)), "the keyboard starts in the message box")

    def focused(accessible):
        return wait_for(lambda: "focused" in states(accessible))

    def selected_rows(listbox):
        return [row.get_name() for row in children(listbox) if "selected" in states(row)]

    pick_the_zener_pair_by_keys(kind_list, definition_list, check_button, focused, selected_rows, KINDS,
                                lambda kind: picture.get_description() == kind)

    events.clear()
    keys("space")
    right_answer = "".join(RIGHT_ANSWER_LINES)
    check(wait_for(lambda: text_of(message_box) == right_answer),
          f"Space checks; the message box reads the right answer (reads {text_of(message_box)!r})")
    inserted = [paragraph_breaks_as_newlines(data) for kind, source, data in events
                if kind == "object:text-changed:insert" and source == message_box]
    check(inserted == RIGHT_ANSWER_LINES,
          f"the message box announces each written line once (announced {inserted!r})")

    keys("Tab")
    check(focused(clear_button), "Tab reaches the clear button")
    events.clear()
    keys("space")
    check(wait_for(lambda: text_of(message_box) == PROMPT), "Space clears; the message box asks for a new choice")
    inserted = [paragraph_breaks_as_newlines(data) for kind, source, data in events
                if kind == "object:text-changed:insert" and source == message_box]
    check(inserted == [PROMPT], f"the message box announces the prompt (announced {inserted!r})")
    check(selected_rows(kind_list) == [] and selected_rows(definition_list) == [], "clearing leaves no row picked")

    # Switch access and voice control pick rows through the row's Toggle
    # action or the list's table selection: a pick all the same, so the
    # picture and the hidden key list follow it.
    do_action(kind_list.get_child_at_index(THYRISTOR_ROW), "Toggle")
    do_action(definition_list.get_child_at_index(THYRISTOR_DEFINITION_ROW), "Toggle")
    check(wait_for(lambda: picture.get_description() == KINDS[THYRISTOR_ROW].strip()),
          f"Toggle on a kind row shows its picture (describes {picture.get_description()!r})")
    do_action(check_button, "Press")
    check(wait_for(lambda: text_of(message_box) == THYRISTOR_ANSWER),
          f"after Toggle on both rows the check gives the right answer (reads {text_of(message_box)!r})")
    do_action(clear_button, "Press")
    check(wait_for(lambda: text_of(message_box) == PROMPT), "Press on the clear button clears")

    Atspi.Table.add_row_selection(kind_list, LED_ROW)
    Atspi.Table.add_row_selection(definition_list, LED_DEFINITION_ROW)
    check(wait_for(lambda: picture.get_description() == KINDS[LED_ROW].strip()),
          f"selecting a kind's table row shows its picture (describes {picture.get_description()!r})")
    check(selected_rows(kind_list) == [KINDS[LED_ROW]] and selected_rows(definition_list) == [DEFINITIONS[LED_DEFINITION_ROW]],
          "a table row selection leaves that one row picked")
    do_action(check_button, "Press")
    check(wait_for(lambda: text_of(message_box) == LED_ANSWER),
          f"after selecting both table rows the check gives the right answer (reads {text_of(message_box)!r})")

    # The hidden key list's rows end in the answer: a screen reader must never be sent to them.
    answer_tails = [name for name in announced_rows if re.search(r"-\d\d$", name or "")]
    check(not answer_tails, f"no hidden key row is announced (announced {answer_tails})")
    listener.deregister("object:text-changed")
    listener.deregister("object:state-changed:focused")


if __name__ == "__main__":
    sys.exit(main())
