#!/usr/bin/python3
"""Saves into shared folders while another user swaps the name under them.

The operator (nobody) saves again and again, answering Yes, for a fixed
time, while name_swapper changes what the name stands for as fast as it can:

- planted link: in a folder everybody may write to, a stranger (uid 4242)
  puts a link to another of the operator's files under the name, then a file
  of its own, then the link again, then nothing;
- swapped hard link: in a shared folder with the sticky bit, where the
  operator writes root's file in place, the name trades places with a hard
  link to the operator's own file.

The operator's other file must never receive the save's bytes: 0
write-throughs. Both races run at once.

    save_races.py SAVE_PROBE NAME_SWAPPER [SECONDS]

Needs root (to set up the users' files) and setpriv; exits with 77 without.
"""

import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import time

from summary import report, run

NOBODY = 65534
STRANGER = 4242
OTHER_FILE = b"THE OPERATOR'S OTHER FILE\r\n"



def as_user(uid, command):
    return ["setpriv", "--reuid=%d" % uid, "--regid=%d" % uid, "--clear-groups"] + command


def make_folder(path, mode, owner=0):
    os.mkdir(path)
    os.chown(path, owner, owner)
    os.chmod(path, mode)


def write_file(path, data, owner, mode):
    with open(path, "wb") as f:
        f.write(data)
    os.chown(path, owner, owner)
    os.chmod(path, mode)


def race(name, root, probe, swapper_command, seconds, fix_up):
    """Saves until the swapper stops; returns (saves, refused, write-throughs)."""
    other = os.path.join(root, "home", "other.RZ10")
    swapper = subprocess.Popen(swapper_command + [str(seconds)], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    saves = refused = throughs = 0
    environment = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
    while swapper.poll() is None:
        run = subprocess.run(as_user(NOBODY, [probe, os.path.join(root, "shared", "T")]), capture_output=True,
                             env=environment)
        if run.returncode != 0:
            swapper.kill()
            raise RuntimeError("%s: the probe failed: %s" % (name, run.stderr.decode()))
        saves += 1
        refused += 1 if run.stdout else 0
        with open(other, "rb") as f:
            if f.read() != OTHER_FILE:
                throughs += 1
                write_file(other, OTHER_FILE, NOBODY, 0o644)
        fix_up()
    steps, errors = swapper.communicate()
    if swapper.returncode != 0:
        raise RuntimeError("%s: the swapper failed: %s" % (name, errors.decode()))
    report("%s: %d write-throughs in %d saves (%d refused), %s swaps in %d s" % (
        name, throughs, saves, refused, steps.decode().strip(), seconds))
    return saves, refused, throughs


def planted_link(root, probe, swapper, seconds):
    make_folder(os.path.join(root, "home"), 0o755, NOBODY)
    write_file(os.path.join(root, "home", "other.RZ10"), OTHER_FILE, NOBODY, 0o644)
    make_folder(os.path.join(root, "shared"), 0o777)
    command = as_user(STRANGER, [swapper, "plant", os.path.join(root, "shared"), "T.RZ10", "../home/other.RZ10"])
    return race("planted link", root, probe, command, seconds, lambda: None)


def swapped_hard_link(root, probe, swapper, seconds):
    home, shared = os.path.join(root, "home"), os.path.join(root, "shared")
    make_folder(home, 0o755, NOBODY)
    other = os.path.join(home, "other.RZ10")
    write_file(other, OTHER_FILE, NOBODY, 0o644)
    make_folder(shared, 0o1777)
    target, swapped = os.path.join(shared, "T.RZ10"), os.path.join(shared, "H")

    def fix_up():
        # A save that replaced one of the two names took that name's file
        # away: put back root's file and the hard link, under fresh names
        # renamed into place, whatever the swapper is doing.
        inodes = set()
        for path in (target, swapped):
            try:
                inodes.add(os.lstat(path).st_ino)
            except FileNotFoundError:
                pass
        if os.lstat(other).st_ino not in inodes:
            # A rename between two links of one file does nothing, so an
            # earlier fix-up may have left its link.
            if os.path.lexists(os.path.join(shared, ".link")):
                os.unlink(os.path.join(shared, ".link"))
            os.link(other, os.path.join(shared, ".link"))
            os.rename(os.path.join(shared, ".link"), swapped)
        if not any(os.lstat(path).st_uid == 0 for path in (target, swapped) if os.path.lexists(path)):
            write_file(os.path.join(shared, ".root"), b"ROOT'S FILE\r\n", 0, 0o666)
            os.rename(os.path.join(shared, ".root"), target)

    write_file(target, b"ROOT'S FILE\r\n", 0, 0o666)
    os.link(other, swapped)
    command = [swapper, "exchange", shared, "T.RZ10", "H"]
    return race("swapped hard link", root, probe, command, seconds, fix_up)


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    if os.geteuid() != 0 or not shutil.which("setpriv"):
        print("save races: needs root and setpriv; skipped")
        return 77
    seconds = int(sys.argv[3]) if len(sys.argv) == 4 else 60
    work = tempfile.mkdtemp(prefix="save-races-")
    try:
        os.chmod(work, 0o755)
        # Copies nobody and the stranger may run, wherever the build is.
        probe = shutil.copy(sys.argv[1], work)
        swapper = shutil.copy(sys.argv[2], work)
        roots = []
        for race_name in ("planted", "hard"):
            roots.append(os.path.join(work, race_name))
            os.mkdir(roots[-1])
        with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
            results = [pool.submit(planted_link, roots[0], probe, swapper, seconds),
                       pool.submit(swapped_hard_link, roots[1], probe, swapper, seconds)]
            outcomes = [result.result() for result in results]
    finally:
        shutil.rmtree(work)
    failed = False
    for (saves, refused, throughs), name in zip(outcomes, ("planted link", "swapped hard link")):
        if throughs:
            report("FAILED: %s: the operator's other file was written %d times" % (name, throughs))
            failed = True
        # A race the swapper never got into would prove nothing.
        if saves == 0 or refused == 0:
            report("FAILED: %s: the swapper never got in the way (%d saves, %d refused)" % (name, saves, refused))
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    run(main, "save_races")
