# SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
# SPDX-License-Identifier: MIT
"""The program started in German, read through AT-SPI as a screen reader
reads it: its menus, page buttons and page titles in German, and its values
with a decimal comma. The expected texts are those of
translations/zarvo-kite-bag_de.ts.

Run by language.sh through check_through_atspi, with the X window id of the
Layout page as the argument. Prints one line per check; exits 1 if any failed.
"""

import sys

import pyatspi

import accessibility
from accessibility import SLIDER, children, expect_eq, find, find_program, label_after, wait_for

# Button on the main window: title of the page it shows.
PAGE_BUTTONS = {
    "EINFÜHRUNG": "EINFÜHRUNG",
    "ZUSCHNITT": "ZUSCHNITT",
    "SCHRITTE 1 - 4": "SCHRITTE 1 BIS 4",
    "SCHRITTE 5 - 8": "SCHRITTE 5 BIS 8",
    "ECKEN ABNÄHEN (optional)": "BODEN MIT ABGENÄHTEN ECKEN",
}


def shown_page_windows(program):
    return [window for window in children(program.application)
            if window.name != accessibility.TITLE and window.getState().contains(pyatspi.STATE_SHOWING)]


def shown_pages(program):
    return [window.name for window in shown_page_windows(program)]


def reading_after(window, caption):
    """The label after the caption, or what is missing: a program left in
    English has no German caption, and the checks after it still run."""
    try:
        return label_after(window, caption)
    except (ValueError, IndexError):
        return f"no label after {caption!r}"


def names_of(node, role):
    return [child.name for child in children(node) if child.getRole() == role]


def check_main_window(program):
    menu_bar = find(program.main, lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
    expect_eq("menu bar", [item.name for item in children(menu_bar)] if menu_bar else "missing",
              ["Datei", "Hilfe"])
    client = find(program.main, lambda n: n.getRole() == pyatspi.ROLE_FILLER)
    expect_eq("page buttons", names_of(client, pyatspi.ROLE_PUSH_BUTTON), list(PAGE_BUTTONS))
    expect_eq("options", names_of(client, pyatspi.ROLE_RADIO_BUTTON), ["Metrisch", "Zoll"])
    expect_eq("sliders", names_of(client, SLIDER), ["Durchmesser der Öffnung", "Länge"])
    diameter = find(client, lambda n: n.getRole() == SLIDER)
    expect_eq("diameter slider tells the results with decimal commas", diameter.description,
              "Zuschnitt 58,55 mal 84,50 cm, fertiger Beutel 28,3 mal 79,0 cm, Kordel 86,5 cm. "
              "Ganze Zahlen von 7 bis 100.")
    expect_eq("main window diameter label", reading_after(client, "Ø DER ÖFFNUNG"),
              "Durchmesser der Öffnung 18 cm")
    return client


def check_pages(program, client):
    expect_eq("page shown at start", shown_pages(program), ["ZUSCHNITT"])
    layout = shown_page_windows(program)[0]
    expect_eq("Layout page material width", reading_after(layout, "BREITE ="), "Stoffbreite 58,55 cm")
    names = [c.name for c in children(layout)]
    accessibility.report("Kordellänge 86,5 cm" in names, "Layout page reads the drawstring length", names,
                         "'Kordellänge 86,5 cm' among them")
    buttons = [child for child in children(client) if child.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    for button, title in zip(buttons, PAGE_BUTTONS.values()):
        accessibility.do_action(button, "Press")
        wait_for(f"page shown after pressing {button.name!r}", lambda: shown_pages(program), [title])


def main():
    program = find_program()
    try:
        check_pages(program, check_main_window(program))
    except Exception as error:
        accessibility.report(False, "reading the program through AT-SPI", repr(error))
    if accessibility.failures:
        print("What the accessibility bus shows:", file=sys.stderr)
        print(accessibility.describe(program.application), file=sys.stderr)
        sys.exit(f"FAIL: {accessibility.failures} check(s) failed")
    print("passed")


if __name__ == "__main__":
    main()
