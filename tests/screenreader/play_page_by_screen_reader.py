#!/usr/bin/python3
"""Plays the page's round the way a screen reader user would, in Chromium or
Firefox on a private X server: every name, row and verdict read through
AT-SPI, as Orca reads the browser; picks and presses made by keys and by the
elements' own accessibility actions, never at canvas coordinates; then a
pick by mouse on the canvas read back from the tree, and a pick through the
tree seen highlighted on the canvas. The same pairs and verdicts as the
desktop's round. Run inside a private D-Bus session:
dbus-run-session -- python3 this PAGE_FOLDER chromium|firefox"""

import functools
import http.server
import os
import re
import subprocess
import sys
import tempfile
import threading

import play_by_screen_reader as desktop
from expected import CLICK_POINTS, ROW_HEIGHT, WINDOW_COLOUR, place
from play_by_screen_reader import (ASSIGNMENT_START, CAPTION, CAPTIONS, DEFINITIONS, KINDS, LED_ANSWER,
                                   LED_DEFINITION_ROW, LED_ROW, PROMPT, RIGHT_ANSWER_LINES, SCREEN_READER_NAMES,
                                   THYRISTOR_ANSWER, THYRISTOR_DEFINITION_ROW, THYRISTOR_ROW, ZENER_DEFINITION_ROW,
                                   ZENER_ROW, Atspi, check, children, descendants, keys, states,
                                   text_of, wait_for, wait_for_value)

# The browser reads an element's name with its trailing blanks dropped.
KIND_NAMES = [kind.strip() for kind in KINDS]
# Where the pupil clicks the first kind row, in CSS pixels inside the window,
# as the Linux round does; and the kind list's inside, without its scroll bar.
KIND_ROW0 = CLICK_POINTS["kindRow0"]
DEFINITION_ROW0 = CLICK_POINTS["definitionRow0"]
KIND_LIST_INSIDE = (place("kindList")[0] + 2, place("kindList")[1] + 2, 140, 90)
# The window's background, which finds the window on the screen, and the
# highlight behind a picked row (Qt's Highlight colour).
HIGHLIGHT = (0x30, 0x8c, 0xc6)
# A browser's window names the page by its title: the caption, whose second
# blank between the address and the title is a no-break space there.
TITLE = CAPTION.split("  ", 1)[1]

CHROMIUM = ["/usr/bin/chromium", "--no-sandbox", "--force-renderer-accessibility", "--use-angle=swiftshader",
            "--enable-unsafe-swiftshader", "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-features=Translate,MediaRouter,OptimizationHints", "--window-size=1000,800"]
# No first-run pages or update checks beside the page.
FIREFOX_PREFS = {
    "browser.aboutwelcome.enabled": "false",
    "browser.startup.homepage_override.mstone": '"ignore"',
    "startup.homepage_welcome_url": '""',
    "browser.shell.checkDefaultBrowser": "false",
    "app.update.enabled": "false",
    "datareporting.policy.dataSubmissionEnabled": "false",
    "toolkit.telemetry.reportingpolicy.firstRun": "false",
}


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def start_browser(name, url, work):
    profile = os.path.join(work, "profile")
    os.makedirs(profile)
    if name == "chromium":
        command = CHROMIUM + [f"--user-data-dir={profile}", url]
        environment = dict(os.environ, ACCESSIBILITY_ENABLED="1")
    else:
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            prefs.writelines(f'user_pref("{key}", {value});\n' for key, value in FIREFOX_PREFS.items())
        command = ["/usr/bin/firefox-esr", "--no-remote", "--profile", profile, url]
        environment = dict(os.environ, GNOME_ACCESSIBILITY="1", MOZ_ENABLE_WAYLAND="0")
    return subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def find_document():
    for application in children(Atspi.get_desktop(0)):
        for accessible in descendants(application) if application else []:
            if accessible.get_role() == Atspi.Role.DOCUMENT_WEB and TITLE in (accessible.get_name() or ""):
                return accessible
    return None


def read_text(accessible):
    """The text of a box that holds a paragraph per line, as a screen reader
    reads it: line by line."""
    return "".join(text_of(paragraph) + "\n" for paragraph in children(accessible))


def attributes(accessible):
    return accessible.get_attributes() or {}


def lines_of(accessible):
    """The lines of a live region: one paragraph each."""
    return [text_of(paragraph).strip() for paragraph in children(accessible)]


def first_action(accessible, names):
    count = Atspi.Action.get_n_actions(accessible)
    offered = [Atspi.Action.get_action_name(accessible, i) for i in range(count)]
    for index, name in enumerate(offered):
        if name in names:
            Atspi.Action.do_action(accessible, index)
            return True
    check(False, f"{accessible.get_role_name()} '{accessible.get_name()}' offers one of {names} (offers {offered})")
    return False


def screen():
    """The screen's pixels as a list of rows of (r, g, b)."""
    raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                         capture_output=True, check=True, timeout=120).stdout
    width = int(subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True,
                               check=True).stdout.split()[0])
    pixels = [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]
    return [pixels[row:row + width] for row in range(0, len(pixels), width)]


def near(pixel, colour):
    return all(abs(a - b) <= 8 for a, b in zip(pixel, colour))


def window_on_screen(pixels):
    """The top-left corner of the window's client area: where its background starts."""
    for y, row in enumerate(pixels):
        for x, pixel in enumerate(row):
            if near(pixel, WINDOW_COLOUR):
                return x, y
    return None


def kind_list_highlighted():
    """Whether any row inside the kind list shows the highlight across most of it."""
    pixels = screen()
    corner = window_on_screen(pixels)
    if corner is None:
        return False
    left, top, width, height = KIND_LIST_INSIDE
    for y in range(corner[1] + top, corner[1] + top + height):
        row = pixels[y][corner[0] + left:corner[0] + left + width]
        if sum(1 for pixel in row if near(pixel, HIGHLIGHT)) > width // 2:
            return True
    return False


def play(document, browser):
    def control(role, name):
        for accessible in descendants(document):
            if accessible.get_role() == role and accessible.get_name() == name:
                return accessible
        return None

    def picture():
        return next((a for a in descendants(document) if a.get_role() == Atspi.Role.IMAGE), None)

    def picture_name():
        shown = picture()
        return shown.get_name() if shown else None

    def live_region():
        return next((a for a in descendants(document) if attributes(a).get("live") == "polite"), None)

    def announced():
        region = live_region()
        return lines_of(region) if region else []

    def controls():
        return (control(Atspi.Role.LIST_BOX, SCREEN_READER_NAMES["kindList"]),
                control(Atspi.Role.LIST_BOX, SCREEN_READER_NAMES["definitionList"]),
                control(Atspi.Role.PUSH_BUTTON, CAPTIONS["checkButton"]),
                control(Atspi.Role.PUSH_BUTTON, CAPTIONS["clearButton"]),
                control(Atspi.Role.ENTRY, SCREEN_READER_NAMES["messageBox"]),
                next((a for a in descendants(document) if a.get_role() == Atspi.Role.CANVAS), None))

    # The browser may hand its tree over in parts while the program starts.
    wait_for(lambda: None not in controls())
    kind_list, definition_list, check_button, clear_button, message_box, canvas = controls()
    for what, found in [(f"kind list box named '{SCREEN_READER_NAMES['kindList']}'", kind_list),
                        (f"definition list box named '{SCREEN_READER_NAMES['definitionList']}'", definition_list),
                        (f"button named '{CAPTIONS['checkButton']}'", check_button),
                        (f"button named '{CAPTIONS['clearButton']}'", clear_button),
                        (f"text area named '{SCREEN_READER_NAMES['messageBox']}'", message_box),
                        ("the canvas", canvas)]:
        check(found is not None, what)
    if None in (kind_list, definition_list, check_button, clear_button, message_box, canvas):
        return

    def rows(listbox):
        return [row.get_name() for row in children(listbox)]

    def selected_rows(listbox):
        return [row.get_name() for row in children(listbox) if "selected" in states(row)]

    check(wait_for(lambda: rows(kind_list) == KIND_NAMES),
          f"the kind list's options are the ten kinds (reads {rows(kind_list)})")
    check(wait_for(lambda: rows(definition_list) == DEFINITIONS), "the definition list's options are the ten definitions")
    check(wait_for(lambda: read_text(message_box).startswith(ASSIGNMENT_START)), "the text area reads the assignment")
    check(selected_rows(kind_list) == [] and selected_rows(definition_list) == [], "no option is picked at start")
    check(picture_name() is None, f"no picture is shown before a pick (reads {picture_name()!r})")
    tails = [a.get_name() for a in descendants(document) if re.search(r"-\d\d$", a.get_name() or "")]
    check(not tails, f"no answer tail can be reached in the page (reachable: {tails[:3]})")

    window_id = subprocess.run(["xdotool", "search", "--sync", "--name", TITLE],
                               capture_output=True, text=True, timeout=300).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)

    def focused(accessible):
        # Firefox puts the focus of a list box on its picked option.
        return wait_for(lambda: "focused" in states(accessible)
                        or any("focused" in states(row) for row in children(accessible)))

    check(focused(message_box), "the keyboard starts in the text area")

    # A pick by mouse on the canvas is the tree's pick too.
    pixels = screen()
    corner = window_on_screen(pixels)
    if not check(corner is not None, "the window is on the screen"):
        return
    subprocess.run(["xdotool", "mousemove", "--sync", str(corner[0] + KIND_ROW0[0]), str(corner[1] + KIND_ROW0[1]),
                    "click", "1"], check=True)
    check(wait_for(lambda: selected_rows(kind_list) == [KIND_NAMES[0]]),
          f"a click on the first kind row picks that option (picked {selected_rows(kind_list)})")
    check(wait_for(lambda: picture_name() == KIND_NAMES[0]), f"and names the picture by it (reads {picture_name()!r})")
    check(focused(kind_list), "and the kind list takes the focus")
    # The focus stays: only the pick tells the page.
    subprocess.run(["xdotool", "mousemove", "--sync", str(corner[0] + KIND_ROW0[0]),
                    str(corner[1] + KIND_ROW0[1] + ROW_HEIGHT), "click", "1"], check=True)
    check(wait_for(lambda: selected_rows(kind_list) == [KIND_NAMES[1]]),
          f"a click on the second kind row picks that option (picked {selected_rows(kind_list)})")
    subprocess.run(["xdotool", "mousemove", "--sync", str(corner[0] + DEFINITION_ROW0[0]),
                    str(corner[1] + DEFINITION_ROW0[1]), "click", "1"], check=True)
    check(wait_for(lambda: selected_rows(definition_list) == [DEFINITIONS[0]]),
          f"a click on the first definition row picks that option (picked {selected_rows(definition_list)})")
    subprocess.run(["xdotool", "mousemove", "--sync", str(corner[0] + DEFINITION_ROW0[0]),
                    str(corner[1] + DEFINITION_ROW0[1] + ROW_HEIGHT), "click", "1"], check=True)
    check(wait_for(lambda: selected_rows(definition_list) == [DEFINITIONS[1]]),
          f"a click on the second definition row picks that option (picked {selected_rows(definition_list)})")
    keys("shift+Tab", "shift+Tab")
    check(focused(message_box), "Shift+Tab goes back through the kind list to the text area")

    # The desktop's round by keys.
    desktop.pick_the_zener_pair_by_keys(kind_list, definition_list, check_button, focused, selected_rows, KIND_NAMES,
                                        lambda kind: picture_name() == kind)
    keys("space")
    right_answer = "".join(RIGHT_ANSWER_LINES)
    check(wait_for(lambda: read_text(message_box) == right_answer),
          f"Space checks; the text area reads the right answer (reads {read_text(message_box)!r})")
    lines = [line.strip() for line in RIGHT_ANSWER_LINES]
    check(wait_for(lambda: announced() == lines), f"the live region says the three lines once (says {announced()})")
    keys("Tab")
    check(focused(clear_button), "Tab reaches the clear button")
    keys("space")
    check(wait_for(lambda: read_text(message_box) == PROMPT), "Space clears; the text area asks for a new choice")
    check(wait_for(lambda: announced() == [PROMPT.strip()]), f"the live region says the prompt (says {announced()})")
    check(selected_rows(kind_list) == [] and selected_rows(definition_list) == [], "clearing leaves no option picked")
    check(wait_for(lambda: not kind_list_highlighted()), "and no kind row is highlighted on the canvas")

    # The options' and buttons' own actions, as switch access and voice control use them.
    first_action(kind_list.get_child_at_index(THYRISTOR_ROW), ("click", "select"))
    first_action(definition_list.get_child_at_index(THYRISTOR_DEFINITION_ROW), ("click", "select"))
    check(wait_for(lambda: picture_name() == KINDS[THYRISTOR_ROW].strip()),
          f"an option's action picks its kind and shows its picture (reads {picture_name()!r})")
    check(wait_for(kind_list_highlighted), "the option picked through the tree is highlighted on the canvas")
    first_action(check_button, ("click", "press"))
    check(wait_for(lambda: read_text(message_box) == THYRISTOR_ANSWER),
          f"the check button's action gives the right answer (reads {read_text(message_box)!r})")
    check(wait_for(lambda: announced() == [line for line in THYRISTOR_ANSWER.split("\n") if line]),
          f"the live region says the answer (says {announced()})")
    first_action(clear_button, ("click", "press"))
    check(wait_for(lambda: read_text(message_box) == PROMPT), "the clear button's action clears")

    # A screen reader moves the focus itself: the window's keys follow it.
    Atspi.Component.grab_focus(definition_list)
    check(focused(definition_list), "the screen reader puts the focus on the definition list")
    keys("End")
    check(wait_for(lambda: selected_rows(definition_list) == [DEFINITIONS[-1]]),
          f"and End picks its last row there (picked {selected_rows(definition_list)}, {selected_rows(kind_list)})")
    keys("Tab")
    check(focused(check_button), "and Tab goes on from there to the check button")

    # Firefox's list box takes a selection through AT-SPI without telling the page.
    if browser == "chromium":
        Atspi.Selection.select_child(kind_list, LED_ROW)
        Atspi.Selection.select_child(definition_list, LED_DEFINITION_ROW)
        check(wait_for(lambda: picture_name() == KINDS[LED_ROW].strip()),
              f"selecting a kind through the list's selection shows its picture (reads {picture_name()!r})")
        first_action(check_button, ("click", "press"))
        check(wait_for(lambda: read_text(message_box) == LED_ANSWER),
              f"after selecting both rows the check gives the right answer (reads {read_text(message_box)!r})")


def main():
    folder, browser = sys.argv[1], sys.argv[2]
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("run me inside dbus-run-session")
    processes = []
    server = serve(folder)
    with tempfile.TemporaryDirectory() as work:
        try:
            xvfb, display = desktop.start_x_server(work)
            processes.append(xvfb)
            os.environ["DISPLAY"] = display
            url = f"http://127.0.0.1:{server.server_address[1]}/"
            processes.append(start_browser(browser, url, work))
            # Loading, compiling and starting the program take a while on a busy machine.
            document = wait_for_value(find_document, 300)
            if check(document is not None, f"{browser}: the page is on the AT-SPI desktop"):
                if check(wait_for(lambda: any(a.get_role() == Atspi.Role.LIST_BOX for a in descendants(document)), 300),
                         f"{browser}: the program put its controls into the page"):
                    play(document, browser)
        finally:
            for process in reversed(processes):
                process.terminate()
                try:
                    process.wait(30)
                except subprocess.TimeoutExpired:
                    process.kill()
            server.shutdown()
    failures = desktop.failures
    print(f"{len(failures)} failed" if failures else f"{browser}: the page's round was read and played through AT-SPI")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
