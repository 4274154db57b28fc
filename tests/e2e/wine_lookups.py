#!/usr/bin/env python3
"""Reads `strace -f -e trace=file,clone,clone3` of a program started with
wine and tells which Windows files it looked up outside the given folders.

    wine_lookups.py LOG WINEPREFIX FOLDER...
        FOLDER in Windows' form (C:\\windows); exit 0 when every file the
        program's process looked up lies inside one of them, and it looked
        up some inside the first

Wine's ntdll turns each Windows name the process asks for into a name under
WINEPREFIX/dosdevices/ and looks that up from the process itself (the
wineserver, which then may open it, is another process), so those lookups
are all the Windows files the program asked for. The program's process is
the first one in the log with the threads it started; what it started
besides (wine's own services) is not the program. Drive roots and the
folders on the way to a given folder are walked through, not read. Prints
how many files were looked up where, and those outside."""
import posixpath
import re
import sys

CALL = re.compile(r"^(\d+)\s+(.*)$")
RESUMED = re.compile(r"^<\.\.\. \w+ resumed>\s*(.*)$")
CLONE = re.compile(r"^clone3?\(.*\bCLONE_THREAD\b.*\)\s*=\s*(\d+)$")
PATH = re.compile(r'"((?:[^"\\]|\\.)*)"')


def windows_name(path, dosdevices):
    """C:/Program Files/x for WINEPREFIX/dosdevices/c:/Program Files/x,
    lower case (Windows' names are), '..' resolved."""
    if not path.startswith(dosdevices):
        return None
    drive, _, rest = path[len(dosdevices):].partition("/")
    if not re.fullmatch(r"[a-z]:", drive):
        return None
    rest = posixpath.normpath("/" + rest).lstrip("/")
    return (drive + "/" + rest).rstrip("/").lower()


def inside(name, folder):
    return name == folder or name.startswith(folder + "/")


def main():
    log, prefix, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    if not folders:
        sys.exit("usage: wine_lookups.py LOG WINEPREFIX FOLDER...")
    folders = [f.replace("\\", "/").rstrip("/").lower() for f in folders]
    dosdevices = prefix.rstrip("/") + "/dosdevices/"
    program, pending, names = None, {}, set()
    with open(log, errors="replace") as lines:
        for line in lines:
            m = CALL.match(line.rstrip("\n"))
            if not m:
                continue
            pid, call = m.groups()
            program = program or {pid}
            if pid not in program:
                continue
            if call.endswith("<unfinished ...>"):
                pending[pid] = call[: -len("<unfinished ...>")]
                continue
            resumed = RESUMED.match(call)
            if resumed:
                call = pending.pop(pid, "") + resumed.group(1)
            clone = CLONE.match(call)
            if clone:
                program.add(clone.group(1))
                continue
            for path in PATH.findall(call):
                name = windows_name(path, dosdevices)
                if name:
                    names.add(name)
    if program is None:
        sys.exit(f"{log} shows no process")

    def allowed(name):
        return (re.fullmatch(r"[a-z]:", name) or any(inside(name, f) or inside(f, name) for f in folders))

    outside = sorted(n for n in names if not allowed(n))
    counts = ", ".join(f"{sum(inside(n, f) for n in names)} in {f}" for f in folders)
    print(f"{len(names)} names looked up in {len(program)} threads: {counts}")
    for name in outside:
        print(f"outside: {name}")
    if outside or not any(inside(n, folders[0]) for n in names):
        sys.exit(1)


main()
