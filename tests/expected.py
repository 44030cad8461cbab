"""What the pupil must see, from tests/expected.json: read by the Python
tests as a module, and by the shell tests as shell variables:
    eval "$(python3 tests/expected.py)"
"""

import json
import pathlib
import shlex

TABLE = json.loads((pathlib.Path(__file__).parent / "expected.json").read_text(encoding="utf-8"))
CAPTION = TABLE["caption"]
KINDS = TABLE["kinds"]
DEFINITIONS = TABLE["definitions"]
DEFINITION_OF_KIND = TABLE["definitionOfKind"]
CAPTIONS = TABLE["captions"]
SCREEN_READER_NAMES = TABLE["screenReaderNames"]
CLICK_POINTS = {name: tuple(point) for name, point in TABLE["clickPoints"].items()}
ROW_HEIGHT = TABLE["rowHeight"]
WINDOW_COLOUR = tuple(TABLE["colours"]["window"])


def place(name):
    """A control's left, top, width and height."""
    return tuple(next(control["place"] for control in TABLE["controls"] if control["name"] == name))


def message(name, line_end="\n"):
    """A message as the message box shows it, each line ended by line_end."""
    return "".join(line + line_end for line in TABLE["messages"][name])


def right_answer(kind, line_end="\n"):
    return (message("rightAnswer", line_end).replace("{kind}", KINDS[kind])
            .replace("{definition}", DEFINITIONS[DEFINITION_OF_KIND[kind]]))


def shell_variables():
    """The facts the shell tests use: messages as xclip reads them back,
    without the last line end; points and places as arrays of numbers."""
    words = {
        "caption": CAPTION,
        "product": TABLE["product"],
        "assignment_first_line": TABLE["messages"]["assignment"][0],
        "incomplete": message("incomplete").rstrip("\n"),
        "wrong": message("wrong").rstrip("\n"),
        "prompt": message("prompt").rstrip("\n"),
        "led_right_answer": right_answer(4).rstrip("\n"),
    }
    numbers = {
        "window_size": [TABLE["window"]["width"], TABLE["window"]["height"]],
        "picture_area": TABLE["pictureArea"],
        **{name: point for name, point in TABLE["clickPoints"].items()},
    }
    lines = [f"expected_{name}={shlex.quote(value)}" for name, value in words.items()]
    lines += [f"expected_{name}=({' '.join(map(str, value))})" for name, value in numbers.items()]
    return "\n".join(lines)


if __name__ == "__main__":
    print(shell_variables())
