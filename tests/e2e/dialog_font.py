"""Reads, through AT-SPI, how wide the program's own font draws the letters
of the focused text field in one of its dialogs: the field holds NARROW
followed by WIDE, each COUNT times, typed there before.

Usage: dialog_font.py DIALOG_TITLE NARROW WIDE COUNT   (a part of the title will do)

Prints both widths; exits non-zero unless the wide letters take at least
half as much room again as the narrow ones, as in a proportional font (in a
monospaced one every letter takes the same).
"""
import sys

import pyatspi

import atspi_tree
from atspi_tree import application, descendants, fail, wait_until

atspi_tree.log_name = "dialog font"


def field_holding(app, title, wanted):
    for dialog in descendants(app):
        if dialog.getRoleName() != "dialog" or title not in dialog.name:
            continue
        for node in descendants(dialog):
            state = node.getState()
            if (node.getRoleName() == "text" and state.contains(pyatspi.STATE_EDITABLE)
                    and state.contains(pyatspi.STATE_FOCUSED)):
                text = node.queryText()
                if text.getText(0, text.characterCount) == wanted:
                    return text
    return None


def main():
    title, narrow, wide, count = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    wanted = narrow * count + wide * count
    app = wait_until("the program on the accessibility bus", application)
    text = wait_until("the field holding %r in the dialog %r" % (wanted, title),
                      lambda: field_holding(app, title, wanted))
    widths = [text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)[2] for i in range(len(wanted))]
    narrow_width, wide_width = sum(widths[:count]), sum(widths[count:])
    print("dialog font: %d x %r take %d px, %d x %r take %d px" % (count, narrow, narrow_width, count, wide,
                                                                  wide_width))
    if narrow_width <= 0:
        fail("the field reports no widths: %r" % widths)
    if 2 * wide_width < 3 * narrow_width:
        fail("the dialog's font is monospaced: %r and %r take nearly the same room" % (narrow, wide))


main()
