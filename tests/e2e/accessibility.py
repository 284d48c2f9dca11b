# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
"""What a screen reader finds through AT-SPI: every value readable by name,
with its meaning and unit, and no unit a second time; each page's text after
its values, through a text interface; every control usable through its
actions or its value, with its keys; the events that tell a screen reader of
a new value and of a page opened, and no burst of identical ones.

Run by accessibility.sh on the session bus the program runs on, with
Debian's python3 (pyatspi). The argument is the X window id of the Layout
page, to see that a page button's action really hides it on the screen.
Prints one line per check; exits 1 if any failed.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TITLE = "Zarvo Kite Bag"
PAGE_BUTTONS = {
    # button on the main window: heading of the page it shows
    "INTRODUCTION": "INTRODUCTION",
    "LAYOUT": "LAYOUT",
    "STEPS 1 - 4": "STEPS 1 TO 4",
    "STEPS 5 - 8": "STEPS 5 TO 8",
    "SQUARE END (Optional)": "SQUARED BAG ENDS",
}
PAGES_WITH_PRINT = ["LAYOUT", "STEPS 1 TO 4", "STEPS 5 TO 8", "SQUARED BAG ENDS"]
# Orca speaks a slider's step as a bare number and a spin button's as its
# text, so the sliders are spin buttons to screen readers.
SLIDER = pyatspi.ROLE_SPIN_BUTTON

failures = 0
events = []  # (type, source, detail) of every event heard, oldest first
identities = []  # (type, object, detail1) of the same events


def report(ok, what, got, want=None):
    global failures
    if ok:
        print(f"ok: {what}: {got}")
    else:
        failures += 1
        print(f"FAIL: {what}: got {got}" + ("" if want is None else f", want {want}"), file=sys.stderr)


def expect_eq(what, got, want):
    report(got == want, what, got, want)


def pump(seconds):
    """Lets the events that arrived be heard, for about `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() > deadline:
            return
        time.sleep(0.02)


def hear(event):
    try:
        source = (event.source.getRoleName(), event.source.name)
    except Exception as error:  # gone already
        source = (None, f"<{error}>")
    events.append((event.type, source, event.any_data))
    # The object itself, as names repeat across a page.
    identities.append((event.type, getattr(event.source, "path", source), event.detail1))


def wait_for(what, probe, want, seconds=10):
    """Polls probe() until it returns want; reports the last answer."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            got = probe()
        except Exception as error:  # the tree changes under us: ask again
            got = f"<{error}>"
        if got == want or time.monotonic() > deadline:
            expect_eq(what, got, want)
            return got == want
        pump(0.1)


def children(node):
    return [child for child in node if child is not None]


def find(node, match):
    if match(node):
        return node
    for child in children(node):
        found = find(child, match)
        if found is not None:
            return found
    return None


def describe(node, depth=0):
    """The tree below node, one line per object, for failure reports."""
    states = [s.value_nick for s in node.getState().getStates()
              if s in (pyatspi.STATE_SHOWING, pyatspi.STATE_CHECKED, pyatspi.STATE_FOCUSABLE)]
    line = f"{'  ' * depth}{node.getRoleName()} {node.name!r} {states}"
    if node.description:
        line += f" described {node.description!r}"
    return "\n".join([line] + [describe(child, depth + 1) for child in children(node)])


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def do_action(node, name):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index(name))


def has_state(node, state):
    return node.getState().contains(state)


class Program:
    def __init__(self, application):
        self.application = application
        self.main = next(c for c in children(application) if c.name == TITLE)

    def pages(self):
        """The page windows the program has shown so far, by heading."""
        found = {}
        for window in children(self.application):
            if window.name == TITLE:
                continue
            for heading in PAGE_BUTTONS.values():
                if any(c.name == heading and c.getRole() == pyatspi.ROLE_LABEL for c in children(window)):
                    found[heading] = window
        return found

    def page(self, heading):
        return self.pages()[heading]

    def shown_pages(self):
        return sorted(h for h, w in self.pages().items() if has_state(w, pyatspi.STATE_SHOWING))

    def control(self, role, name):
        found = find(self.main, lambda n: n.getRole() == role and n.name == name)
        if found is None:
            raise LookupError(f"no {role} named {name!r} on the main window")
        return found


def label_after(window, caption, skip=0):
    """The text of the label that follows the label caption, as a screen
    reader's flat review reads a value after its caption. Units are read
    with their values, so no label of a unit follows."""
    labels = [c for c in children(window) if c.getRole() == pyatspi.ROLE_LABEL]
    names = [label.name for label in labels]
    return names[names.index(caption) + 1 + skip]


def find_program(seconds=30):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for application in children(desktop):
            try:
                if any(w.name == TITLE and w.getRole() == pyatspi.ROLE_FRAME for w in children(application)):
                    # Values change under us; read them from the program each time.
                    application.set_cache_mask(Atspi.Cache.NONE)
                    return Program(application)
            except Exception:
                pass
        time.sleep(0.2)
    names = [a.name for a in children(desktop)]
    sys.exit(f"FAIL: no application with a frame {TITLE!r} on the accessibility bus; found {names}")


def x_map_state(window_id):
    info = subprocess.run(["xwininfo", "-id", window_id], capture_output=True, text=True).stdout
    for line in info.splitlines():
        if "Map State:" in line:
            return line.split(":", 1)[1].strip()
    return "unknown"


def whole_text(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def slider_reading(slider):
    """Value, minimum, maximum and the text that carries the unit."""
    value = slider.queryValue()
    return (value.currentValue, value.minimumValue, value.maximumValue, whole_text(slider))


def check_start(program):
    diameter = program.control(SLIDER, "Diameter of opening")
    length = program.control(SLIDER, "Length")
    expect_eq("diameter slider value, minimum, maximum, unit", slider_reading(diameter),
              (18, 7, 100, "18 cm"))
    expect_eq("length slider value, minimum, maximum, unit", slider_reading(length), (79, 15, 200, "79 cm"))
    for slider, range in ((diameter, "7 to 100"), (length, "15 to 200")):
        report(has_state(slider, pyatspi.STATE_FOCUSABLE), f"slider {slider.name!r} takes keyboard focus",
               "focusable")
        expect_eq(f"slider {slider.name!r} tells the results and its range", slider.description,
                  "Material to cut 58.55 by 84.50 cm, finished bag 28.3 by 79.0 cm, drawstring 86.5 cm. "
                  f"Whole numbers from {range}.")
    client = next(c for c in children(program.main) if c.getRole() == pyatspi.ROLE_FILLER)
    expect_eq("main window diameter label", label_after(client, "DIAMETER OF OPENING"),
              "Diameter of opening 18 cm")
    expect_eq("main window length label", label_after(client, "LENGTH"), "Bag length 79 cm")
    labels = [c for c in children(client) if c.getRole() == pyatspi.ROLE_LABEL]
    expect_eq("labels without a name on the main window", [c for c in labels if not c.name], [])
    expect_eq("separators between the main window's groups",
              len([c for c in children(client) if c.getRole() == pyatspi.ROLE_SEPARATOR]), 4)
    expect_eq("pages shown at start", program.shown_pages(), ["LAYOUT"])
    expect_eq("Layout page material width", label_after(program.page("LAYOUT"), "WIDTH ="),
              "Material width 58.55 cm")

    for name in PAGE_BUTTONS:
        button = find(program.main, lambda n: n.name == name)
        if button is None:
            report(False, f"page button {name!r}", "missing")
            continue
        expect_eq(f"page button {name!r} role", button.getRoleName(), "push button")
        report("Press" in action_names(button), f"page button {name!r} actions", action_names(button),
               "one named Press")
        expect_eq(f"page button {name!r} keys", button.queryAction().getKeyBinding(0),
                  f"Ctrl+{list(PAGE_BUTTONS).index(name) + 1}")
        report(not has_state(button, pyatspi.STATE_FOCUSABLE), f"page button {name!r} takes no keyboard focus",
               "not focusable")
    for name in ("Metric Units", "Imperial Units"):
        option = find(program.main, lambda n: n.name == name)
        expect_eq(f"option {name!r} role", option.getRoleName() if option else "missing", "radio button")
    expect_eq("selected option at start", checked_options(program), ["Metric Units"])
    return client


def set_diameter(program, client, value, width, layout_shown):
    slider = program.control(SLIDER, "Diameter of opening")
    slider.queryValue().currentValue = value
    wait_for(f"slider value after setting it to {value}", lambda: slider.queryValue().currentValue, value)
    wait_for("diameter slider unit", lambda: whole_text(slider), f"{value} cm")
    wait_for("main window diameter label", lambda: label_after(client, "DIAMETER OF OPENING"),
             f"Diameter of opening {value} cm")
    if layout_shown:
        wait_for("Layout page material width", lambda: label_after(program.page("LAYOUT"), "WIDTH ="),
                 f"Material width {width} cm")


def names_announced():
    """The names of the objects whose new name was announced."""
    return [source[1] for kind, source, _ in events if kind == "object:property-change:accessible-name"]


def check_value_announced(program, client):
    """A new value on the page that shows is announced by its new name, and
    a value that stays the same is not announced again."""
    pump(1)
    clear_events()
    set_diameter(program, client, 20, "64.83", layout_shown=True)
    wait_for("announced with its new name", lambda: "Material width 64.83 cm" in names_announced(), True)
    heard = names_announced()
    report("Material length 84.50 cm" not in heard, "an unchanged value is not announced again", heard)
    print(f"info: {len(identities)} events for one step: {sorted(set(kind for kind, _, _ in identities))}")
    expect_eq("events heard more than once for one step", repeated_events(), [])


def repeated_events():
    """Events heard more than once alike: the same kind from the same object."""
    return sorted({str(event) for event in identities if identities.count(event) > 1})


def clear_events():
    events.clear()
    identities.clear()


def check_layout_reading(layout):
    """The Layout page read in order, as a flat review does: each value with
    its meaning and unit, then the page's own text, instructions first."""
    names = [c.name for c in children(layout)]
    values = ["Material width 58.55 cm", "Material length 84.50 cm", "Finished bag width laid flat 28.3 cm",
              "Finished bag length laid flat 79.0 cm", "Finished bag diameter 18 cm",
              "Finished bag length 79 cm", "Drawstring length 86.5 cm",
              "Side and bottom seam allowance 1.0 cm", "Top fold-over seam allowance 4.5 cm"]
    for value in values:
        report(value in names, f"Layout page reads {value!r}", names)
    report(not any(name in ("cm", "cm ", "in.") for name in names), "the Layout page reads no unit alone", names)
    text = children(layout)[-1]
    expect_eq("role of the Layout page's text", text.getRoleName(), "paragraph")
    words = whole_text(text)
    report(words.startswith("Refer to the layout below to determine the size of rectangular material"),
           "the Layout page's text begins with its instructions", words)
    report("Drawstring Length =" in words, "the Layout page's text runs to its last caption", words)
    report(text.description.startswith("Drawing: "), "the Layout page's drawing described", text.description)
    report(all(names.index(value) < len(names) - 1 for value in values if value in names),
           "the values come before the text", names)
    # Flat review orders the lines by the box of each, asked for with its
    # newline: the box is the line's own, not reaching into the next line.
    reading, start, reaching = text.queryText(), 0, []
    for line in words.split("\n"):
        end = start + len(line)
        if end < len(words):
            own = reading.getRangeExtents(start, end, pyatspi.DESKTOP_COORDS)
            asked = reading.getRangeExtents(start, end + 1, pyatspi.DESKTOP_COORDS)
            if tuple(asked) != tuple(own):
                reaching.append((line, tuple(own), tuple(asked)))
        start = end + 1
    report(not reaching, "each line of the Layout page has its own box", reaching)


def pages_activated():
    return [detail for kind, _, detail in events if kind == "window:activate"]


def press_page_button(program, name, layout_window):
    heading = PAGE_BUTTONS[name]
    clear_events()
    do_action(program.control(pyatspi.ROLE_PUSH_BUTTON, name), "Press")
    if not wait_for(f"pages shown after pressing {name!r}", program.shown_pages, [heading]):
        return None
    # What Orca speaks when a window becomes active: its name, the page's title.
    wait_for(f"title announced on pressing {name!r}", lambda: heading in pages_activated(), True)
    page = program.page(heading)
    if heading in PAGES_WITH_PRINT:
        printer = find(page, lambda n: n.name == "PRINT")
        expect_eq(f"PRINT on {heading!r}",
                  (printer.getRoleName(), action_names(printer), printer.queryAction().getKeyBinding(0))
                  if printer else "missing", ("push button", ["Press"], "Ctrl+P"))
    want = "IsViewable" if heading == "LAYOUT" else "IsUnMapped"
    wait_for(f"Layout page window on the screen after {name!r}", lambda: x_map_state(layout_window), want, 5)
    return page


def checked_options(program):
    return [name for name in ("Metric Units", "Imperial Units")
            if has_state(program.control(pyatspi.ROLE_RADIO_BUTTON, name), pyatspi.STATE_CHECKED)]


def switch_units(program, client, option, diameter, length, unit, ranges):
    pump(1)  # the news of what came before, heard before counting anew
    clear_events()
    do_action(program.control(pyatspi.ROLE_RADIO_BUTTON, option), "Toggle")
    wait_for("selected option", lambda: checked_options(program), [option])
    wait_for("main window diameter and length labels",
             lambda: (label_after(client, "DIAMETER OF OPENING"), label_after(client, "LENGTH")),
             (f"Diameter of opening {diameter} {unit.strip()}", f"Bag length {length} {unit.strip()}"))
    wait_for("diameter slider value, minimum, maximum, unit",
             lambda: slider_reading(program.control(SLIDER, "Diameter of opening")),
             (diameter,) + ranges[0] + (f"{diameter} {unit.strip()}",))
    wait_for("length slider value, minimum, maximum, unit",
             lambda: slider_reading(program.control(SLIDER, "Length")),
             (length,) + ranges[1] + (f"{length} {unit.strip()}",))
    wait_for("the option chosen tells the converted positions",
             lambda: program.control(pyatspi.ROLE_RADIO_BUTTON, option).description,
             f"Diameter {diameter} {unit.strip()}, length {length} {unit.strip()}")
    pump(0.5)
    print(f"info: {len(identities)} events for one unit switch")
    expect_eq("events heard more than once for one unit switch", repeated_events(), [])


def main():
    layout_window = sys.argv[1]
    program = find_program()
    pyatspi.Registry.registerEventListener(hear, "object", "window:activate")
    pump(0.5)  # the program learns that someone listens
    try:
        client = check_start(program)
        check_layout_reading(program.page("LAYOUT"))
        check_value_announced(program, client)

        steps = press_page_button(program, "STEPS 1 - 4", layout_window)
        if steps is not None:
            names = [c.name for c in children(steps)]
            report("Material width 64.8 cm" in names, "Steps 1 to 4 page reads the material width", names)
        for name in ("INTRODUCTION", "STEPS 5 - 8", "SQUARE END (Optional)", "LAYOUT"):
            press_page_button(program, name, layout_window)

        set_diameter(program, client, 18, "58.55", layout_shown=True)
        switch_units(program, client, "Imperial Units", 7, 31, "in.", ((2, 39), (6, 79)))
        switch_units(program, client, "Metric Units", 18, 79, "cm ", ((7, 100), (15, 200)))
        wait_for("Layout page material width back in metric",
                 lambda: label_after(program.page("LAYOUT"), "WIDTH ="), "Material width 58.55 cm")
    except Exception as error:
        report(False, "reading the program through AT-SPI", repr(error))
    if failures:
        print("What the accessibility bus shows:", file=sys.stderr)
        print(describe(program.application), file=sys.stderr)
        sys.exit(f"FAIL: {failures} check(s) failed")
    print("passed")


if __name__ == "__main__":
    main()
