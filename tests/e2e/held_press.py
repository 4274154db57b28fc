"""Taps and holds a knife button through real input and watches the knife
speed field through AT-SPI meanwhile.

Usage: held_press.py focused up|down
       held_press.py tap up|down [--key]
       held_press.py hold up|down (--to SPEED | --by STEPS) [--key]

The pointer is over the button (or, with --key, the button has the keyboard
focus) before it is called; it presses the pointer's first button (or Space)
with xdotool once it has read the field. `focused` waits until the button
has the keyboard focus. Exits non-zero with a message on the first check
that fails.
"""
import subprocess
import sys
import time

import pyatspi

import atspi_tree
from atspi_tree import TIMEOUT, fail, main_window, need, text_of, wait_until

# Longer than a held button waits before its first repeat, and several of
# its repeats: a button that kept stepping shows within it.
QUIET = 1.5
# How often the field is read: a held button steps every 0.15 s.
POLL = 0.005
# A tap reaches the program as a press and a release a few milliseconds
# apart; the first repeat comes much later, at the spin arrows' delay.
EARLIEST_REPEAT = 0.4

KNIFE = "Messergeschwindigkeit / Knife-Speed"
BUTTONS = {
    "down": "Reduziere Messergeschwindigkeit / Reduce Knife-Speed",
    "up": "Erh\u00f6he Messergeschwindigkeit / Increase Knife-Speed",
}


class Knife:
    def __init__(self, direction):
        _, window = main_window()
        self.field = need(window, "text", KNIFE)
        self.button = need(window, "push button", BUTTONS[direction])
        self.sign = 1 if direction == "up" else -1

    def speed(self):
        shown = text_of(self.field)
        if not shown.isdigit():
            fail("the knife field shows %r" % shown)
        return int(shown)

    def has(self, state):
        return self.button.getState().contains(state)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def input_of(key):
    return ("keydown", "space", "keyup", "space") if key else ("mousedown", "1", "mouseup", "1")


def settles(knife, speed, one_more):
    """Reads the field for QUIET seconds: it stays at speed or, with one_more,
    moves one step further at most; returns what it shows then."""
    allowed = (speed, speed + knife.sign) if one_more else (speed,)
    seen = speed
    deadline = time.monotonic() + QUIET
    while time.monotonic() < deadline:
        seen = knife.speed()
        if seen not in allowed:
            fail("the knife speed went on from %d to %d once the press had ended" % (speed, seen))
        time.sleep(POLL)
    return seen


def tap(knife, key):
    down, down_arg, up, up_arg = input_of(key)
    before = knife.speed()
    # One xdotool for both, so that a loaded machine's slow start of a second
    # one cannot stretch the tap into a hold.
    xdotool(down, down_arg, up, up_arg)
    after = wait_until("a step from %d" % before, lambda: knife.speed() != before and knife.speed(), POLL)
    if after != before + knife.sign:
        fail("a tap went from %d to %d" % (before, after))
    settles(knife, after, False)
    print("held: a tap (%s) stepped from %d to %d, once" % ("Space" if key else "pointer", before, after))


def hold(knife, key, done):
    down, down_arg, up, up_arg = input_of(key)
    start = knife.speed()
    steps = []  # (seconds after the press, speed) at each change read
    pressed_at = time.monotonic()
    xdotool(down, down_arg)
    wait_until("the button pressed", lambda: knife.has(pyatspi.STATE_PRESSED), POLL)
    speed = start
    while not done(start, speed):
        if time.monotonic() > pressed_at + TIMEOUT:
            fail("held for %.0f s, the knife speed went from %d only to %d" % (TIMEOUT, start, speed))
        seen = knife.speed()
        if seen != speed:
            steps.append((time.monotonic() - pressed_at, seen))
            speed = seen
        time.sleep(POLL)
    xdotool(up, up_arg)
    wait_until("the button let up", lambda: not knife.has(pyatspi.STATE_PRESSED), POLL)
    # The release is one click more, which may show only now.
    released = knife.speed()
    settled = settles(knife, released, True)

    first = steps[0][0]
    if first < EARLIEST_REPEAT:
        fail("the first step came %.3f s after the press, within a tap's length" % first)
    moved = abs(speed - start)
    pace = (steps[-1][0] - first) / (moved - 1) if moved > 1 else 0.0
    print("held: %s held from %d: %d steps to %d in %.2f s (the first %.2f s after the press, then one "
          "every %.3f s; %d of the %d speeds read on the way); after the release %d" % (
              "Space" if key else "the pointer", start, moved, speed, steps[-1][0], first, pace,
              len(steps), moved, settled))


def main(argv):
    atspi_tree.log_name = "held"
    if len(argv) < 2 or argv[1] not in BUTTONS:
        fail(__doc__)
    command, direction, rest = argv[0], argv[1], argv[2:]
    key = "--key" in rest
    rest = [arg for arg in rest if arg != "--key"]
    knife = Knife(direction)
    if command == "focused" and not rest:
        wait_until("the keyboard focus on the knife-%s button" % direction,
                   lambda: knife.has(pyatspi.STATE_FOCUSED))
    elif command == "tap" and not rest:
        tap(knife, key)
    elif command == "hold" and len(rest) == 2 and rest[0] in ("--to", "--by") and rest[1].isdigit():
        goal = int(rest[1])
        if rest[0] == "--to":
            hold(knife, key, lambda start, speed: speed == goal)
        else:
            hold(knife, key, lambda start, speed: abs(speed - start) >= goal)
    else:
        fail(__doc__)


main(sys.argv[1:])
