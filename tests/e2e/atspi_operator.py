"""Drives the running program through AT-SPI as assistive technology does.

Usage: atspi_operator.py SAVE_PATH_WITHOUT_EXTENSION
       atspi_operator.py --shows BELT_SPEED CAPACITY
       atspi_operator.py --document NAME
The second only waits until the result displays show those texts; the third
presses the documents button, checks that the dialog lists NAME first among
its PDF files, chooses it there and opens it.
Exits non-zero with a message on the first check that fails.
"""
import struct
import sys
import time

import pyatspi

from atspi_tree import TIMEOUT, descendants, fail, main_window, need, text_of, wait_until


def press(node, action_name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == action_name:
            action.doAction(i)
            return
    names = [action.getName(i) for i in range(action.nActions)]
    fail("%r offers no action %r (it offers %s)" % (node.name, action_name, names))


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def results(knife, mm, blades, load):
    """Belt speed and capacity as the calculator computes them, step by step."""
    q = mm * blades
    b = 391.4 * knife / 50.0
    q = q * b / 1000.0 * 50.0 / 8.69
    belt = round(q)  # halves to even, as the calculator does
    d = 8.69 * 2.0 * belt / 100.0 * load * 60.0
    single = struct.unpack("f", struct.pack("f", d))[0]
    return str(belt), str(int(single // 1))


def expect(what, seen, wanted):
    if seen != wanted:
        fail("%s: expected %r, got %r" % (what, wanted, seen))


BELT = "Bandgeschwindigkeit / Belt-Speed"
CAPACITY = "~Kapazit\u00e4t / ~Capacity (kg/h)"


def shows(wanted_belt, wanted_capacity):
    _, window = main_window()
    belt = need(window, "text", BELT)
    capacity = need(window, "text", CAPACITY)
    seen = []
    def shown():
        seen[:] = [text_of(belt), text_of(capacity)]
        return seen == [wanted_belt, wanted_capacity]
    deadline = time.monotonic() + TIMEOUT
    while not shown():
        if time.monotonic() >= deadline:
            fail("the displays show %r, not %r" % (seen, [wanted_belt, wanted_capacity]))
        time.sleep(0.1)
    print("atspi: the displays show %s and %s" % (wanted_belt, wanted_capacity))


def main():
    save_path = sys.argv[1]
    app, window = main_window()
    expect("the window's role", window.getRoleName() in ("frame", "window"), True)
    expect("the window's name", window.name, "Tranchex RZ10 (i=28) V1.1b")

    belt = need(window, "text", BELT)
    capacity = need(window, "text", CAPACITY)
    knife = need(window, "text", "Messergeschwindigkeit / Knife-Speed")
    knife_up = need(window, "push button", "Erh\u00f6he Messergeschwindigkeit / Increase Knife-Speed")
    blades = need(window, "spin button", "Klingenanzahl / Quantity of Blades")
    need(window, "push button", "Drucken / Print")
    need(window, "image", "Bild der RZ10 Bandschneidemaschine / Picture of the RZ10 Belt Cutting Machine")
    expect("the blade field's label", labelled_by(blades), ["Klingenanzahl / Quantity of Blades"])
    expect("the blade field's range in its description", "(1-10)" in blades.description, True)

    # Start-up texts; no computation has run yet.
    expect("the belt speed at start-up", text_of(belt), "34")
    expect("the knife speed at start-up", text_of(knife), "75")
    # What a screen reader builds its speech from: the attribute run over the
    # whole text, the word at the caret (Qt 6.4's own line edit never answered it).
    for node in (belt, knife):
        text = node.queryText()
        expect("the attribute run of %r" % node.name, tuple(text.getAttributeRun(0)[1:]), (0, text.characterCount))
        word = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_WORD_START)[0]
        expect("the word at the caret of %r" % node.name, word, text_of(node))

    # The knife button and a spin field's action step the inputs as a click does.
    press(knife_up, "Press")
    wait_until("knife speed 76", lambda: text_of(knife) == "76")
    value = blades.queryValue()
    expect("the blade field's limits", (value.minimumValue, value.maximumValue), (1.0, 10.0))
    expect("the blade field's value", value.currentValue, 2.0)
    press(blades, "Increase")
    wait_until("3 blades", lambda: blades.queryValue().currentValue == 3.0)
    wanted_belt, wanted_capacity = results(76, 5.0, 3, 4.0)
    wait_until("the results for 76 %, 5 mm, 3 blades, 4 kg/m",
               lambda: text_of(belt) == wanted_belt and text_of(capacity) == wanted_capacity)

    # A read-only display offers no text to write: a write is refused.
    try:
        written = capacity.queryEditableText().setTextContents("9999")
    except NotImplementedError:
        written = False
    expect("a write into the capacity display", written, False)
    # The program answers calls in turn: what the write changed, or queued
    # for its event loop, shows in the next read.
    expect("the capacity display after a refused write", text_of(capacity), wanted_capacity)

    # Save through the real file dialog, reached through AT-SPI as well.
    press(need(window, "push button", "Speichern / Save"), "Press")
    dialog = wait_until("the save dialog", lambda: next(
        (node for node in descendants(app)
         if node.getRoleName() == "dialog" and "Save Parameters to File" in node.name), None))
    name_field = wait_until("the dialog's file name field", lambda: next(
        (node for node in descendants(dialog)
         if node.getRoleName() == "text" and node.getState().contains(pyatspi.STATE_EDITABLE)
         and node.getState().contains(pyatspi.STATE_FOCUSED)), None))
    name_field.queryEditableText().setTextContents(save_path)
    press(need(dialog, "push button", "Save"), "Press")
    wait_until("the save dialog to close", lambda: not any(
        node.getRoleName() == "dialog" for node in descendants(app)))
    print("atspi: names, roles, relations, results, actions, refused write and save checked")


def open_document(name):
    app, window = main_window()
    button = need(window, "push button", "Info-PDFs (RZ10)")
    expect("the documents button enabled", button.getState().contains(pyatspi.STATE_ENABLED), True)
    press(button, "Press")
    dialog = wait_until("the document dialog", lambda: next(
        (node for node in descendants(app)
         if node.getRoleName() == "dialog" and "Load PDF-File" in node.name), None))
    def listed():
        return [node for node in descendants(dialog)
                if node.getRoleName() in ("table cell", "list item") and node.name.lower().endswith(".pdf")]
    cells = wait_until("the dialog listing a PDF file", listed)
    expect("the first PDF file the dialog lists", cells[0].name, name)
    # Chosen in the list, as a click would: its row selected, nothing typed.
    cell = cells[0]
    table = cell.parent.queryTable()
    table.addRowSelection(table.getRowAtIndex(cell.getIndexInParent()))
    wait_until("the manual's row selected", lambda: cell.getState().contains(pyatspi.STATE_SELECTED))
    press(need(dialog, "push button", "Open"), "Press")
    wait_until("the document dialog to close", lambda: not any(
        node.getRoleName() == "dialog" for node in descendants(app)))
    print("atspi: the dialog listed %s first; chosen and opened" % name)


if len(sys.argv) == 4 and sys.argv[1] == "--shows":
    shows(sys.argv[2], sys.argv[3])
elif len(sys.argv) == 3 and sys.argv[1] == "--document":
    open_document(sys.argv[2])
else:
    main()
