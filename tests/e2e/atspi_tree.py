"""The running program's accessible tree as the end-to-end scripts read it:
finding its nodes, reading their text, waiting for them. A failed check
ends the script with a message that starts with `log_name`."""
import sys
import time

import pyatspi

TIMEOUT = 30.0
log_name = "atspi"


def fail(message):
    print(log_name + ": " + message, file=sys.stderr)
    sys.exit(1)


def wait_until(what, predicate, every=0.1):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(every)
    fail("timed out waiting for " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "tranchex":
            return app
    return None


def main_window():
    app = wait_until("the program on the accessibility bus", application)
    return app, wait_until("the main window", lambda: app.getChildAtIndex(0))


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name):
    for node in descendants(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def need(root, role, name):
    return wait_until("%s %r" % (role, name), lambda: find(root, role, name))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount).strip()
