#!/usr/bin/env python3
"""Reads a Wayland client's protocol log (WAYLAND_DEBUG) and tells where the
program itself has the pointer and the keyboard: what the compositor told
it, not what the compositor's own tree claims, which may run ahead of the
scene the input is routed through.

    wayland_log.py LOG pointer TITLE X Y
        exit 0 when the pointer is on the surface of the toplevel whose
        title matches the regular expression TITLE, within half a pixel of
        the surface position X, Y (a compositor may place a window at half
        pixels)
    wayland_log.py LOG keyboard TITLE
        exit 0 when the keyboard focus is on that toplevel's surface

Either way prints what the program has, for the log of a failed wait."""
import re
import sys

EVENT = re.compile(r"^\[[0-9. ]+\]\s+(?:\{[^}]*\}\s+)?(->\s+)?([a-z0-9_]+)@(\d+)\.([a-z_]+)\((.*)\)\s*$")


def arguments(text):
    return [a.strip() for a in text.split(",")] if text.strip() else []


def surface_id(text):
    m = re.fullmatch(r"wl_surface@(\d+)", text)
    return m.group(1) if m else None


def read(path):
    xdg_to_surface, toplevel_to_surface, titles = {}, {}, {}
    pointer = {"surface": None, "x": None, "y": None}
    keyboard = None
    with open(path, errors="replace") as log:
        for line in log:
            m = EVENT.match(line)
            if not m:
                continue
            request, interface, object_id, message, text = m.groups()
            args = arguments(text)
            if request:
                if interface == "xdg_wm_base" and message == "get_xdg_surface" and len(args) == 2:
                    new = re.search(r"xdg_surface@(\d+)", args[0])
                    if new:
                        xdg_to_surface[new.group(1)] = surface_id(args[1])
                elif interface == "xdg_surface" and message == "get_toplevel":
                    new = re.search(r"xdg_toplevel@(\d+)", args[0] if args else "")
                    if new:
                        toplevel_to_surface[new.group(1)] = xdg_to_surface.get(object_id)
                elif interface == "xdg_toplevel" and message == "set_title" and args:
                    surface = toplevel_to_surface.get(object_id)
                    if surface:
                        # A title may hold commas: take the whole argument text.
                        titles[surface] = text.strip()[1:-1]
                continue
            if interface == "wl_pointer":
                if message == "enter" and len(args) == 4:
                    pointer = {"surface": surface_id(args[1]), "x": float(args[2]), "y": float(args[3])}
                elif message == "motion" and len(args) == 3:
                    pointer["x"], pointer["y"] = float(args[1]), float(args[2])
                elif message == "leave":
                    pointer = {"surface": None, "x": None, "y": None}
            elif interface == "wl_keyboard":
                if message == "enter" and len(args) >= 2:
                    keyboard = surface_id(args[1])
                elif message == "leave":
                    keyboard = None
    return titles, pointer, keyboard


def name_of(titles, surface):
    if surface is None:
        return "no surface"
    return f"'{titles[surface]}'" if surface in titles else f"wl_surface@{surface} (no title)"


def main():
    if len(sys.argv) < 4 or sys.argv[2] not in ("pointer", "keyboard"):
        sys.exit(__doc__)
    titles, pointer, keyboard = read(sys.argv[1])
    wanted = re.compile(sys.argv[3])

    def is_wanted(surface):
        return surface in titles and wanted.search(titles[surface]) is not None

    if sys.argv[2] == "keyboard":
        print(f"keyboard focus on {name_of(titles, keyboard)}")
        sys.exit(0 if is_wanted(keyboard) else 1)
    x, y = float(sys.argv[4]), float(sys.argv[5])
    if pointer["surface"] is None:
        print("pointer on no surface of the program")
        sys.exit(1)
    print(f"pointer at {pointer['x']:g},{pointer['y']:g} on {name_of(titles, pointer['surface'])}")
    there = abs(pointer["x"] - x) <= 0.5 and abs(pointer["y"] - y) <= 0.5
    sys.exit(0 if there and is_wanted(pointer["surface"]) else 1)


main()
