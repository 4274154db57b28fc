#!/usr/bin/python3
"""Every crash point and every failing system call of a save, not a sample.

For each kind of save (a new file, a replacement, both without /proc, the
in-place write of a shared folder, a link through a linked folder, Print to
File new and replacing) the save probe is traced once to list the system calls the save
makes. Then, for every call and every invocation of it, the probe is run
again with strace attached and that invocation either kills the probe
(SIGKILL) or fails with EIO. After a kill the target must hold the old bytes
or the new ones (never empty, never missing where it existed), links must
stay links, owner, group and mode must be kept, and anything left beside
the target must be a temporary file that the next save removes. After a
failure the message must say what the file holds.

    crash_points.py SAVE_PROBE

Needs root (files of other users, the in-place save as nobody, a mount
namespace without /proc), strace, setpriv and unshare; exits with 77
(skipped) without them.
"""

import concurrent.futures
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

from summary import report, run

NOBODY = 65534
NOT_SAVED = ("Einstellungsdatei konnte nicht gespeichert werden! / Parameterfile could not be saved!"
             "\r\rSpeicherung abgebrochen! / Saving aborted!")
UNCONFIRMED = ("Einstellungsdatei gespeichert, aber die Ablage auf dem Datenträger ist nicht bestätigt! / "
               "Parameterfile saved, but its storage on disk is not confirmed!\r\rBitte erneut speichern! / "
               "Please save again!")
DAMAGED = ("Einstellungsdatei unvollständig geschrieben, ihr alter Inhalt ist verloren! / Parameterfile written "
           "incompletely, its old content is lost!\r\rBitte erneut speichern! / Please save again!")
PRINT_NOT_SAVED = ("Druckdatei konnte nicht gespeichert werden! / Printfile could not be saved!"
                   "\r\rDruck abgebrochen! / Print aborted!")
PRINT_UNCONFIRMED = ("Druckdatei gespeichert, aber die Ablage auf dem Datenträger ist nicht bestätigt! / Printfile "
                     "saved, but its storage on disk is not confirmed!\r\rBitte erneut drucken! / Please print again!")
PRINT_DAMAGED = ("Druckdatei unvollständig geschrieben, ihr alter Inhalt ist verloren! / Printfile written "
                 "incompletely, its old content is lost!\r\rBitte erneut drucken! / Please print again!")
DEFAULT_FILE = (b"ProgrammName=Tranchex\r\nProgrammVersion=V1.1b\r\nRZTyp=RZ10\r\nGetriebe=28\r\nMesser=75\r\n"
                b"Schnittstaerke=5\r\nKlingenanzahl=2\r\nProduktaufBand=4\r\n")
SHORT_OLD = b"ProgrammName=Tranchex\r\nMesser=60\r\n"
LONG_OLD = DEFAULT_FILE.replace(b"Messer=75", b"Messer=60") + b"Kommentar=" + b"x" * 80 + b"\r\n"


class Failure(Exception):
    pass



class Save:
    """One kind of save: its fixture, what it is run as and what it writes."""

    def __init__(self, name, chosen, target, old=None, as_nobody=False, printing=False, links=(),
                 owner=(0, 0), mode=0o644, setup=None, without_proc=False):
        self.name, self.chosen, self.target, self.old = name, chosen, target, old
        self.without_proc = without_proc
        self.as_nobody, self.printing, self.links = as_nobody, printing, links
        self.owner, self.mode, self.setup = owner, mode, setup
        self.new = None if printing else DEFAULT_FILE

    def make(self, root):
        os.chmod(root, 0o755)
        if self.setup:
            self.setup(root)
        target = os.path.join(root, self.target)
        if self.old is not None:
            with open(target, "wb") as f:
                f.write(self.old)
            os.chown(target, *self.owner)
            os.chmod(target, self.mode)
        return target

    def command(self, root):
        args = ["--print"] if self.printing else []
        return args + [os.path.join(root, self.chosen)]

    def messages(self):
        if self.printing:
            return {"not saved": PRINT_NOT_SAVED, "unconfirmed": PRINT_UNCONFIRMED, "damaged": PRINT_DAMAGED}
        return {"not saved": NOT_SAVED, "unconfirmed": UNCONFIRMED, "damaged": DAMAGED}


def linked_folder(root, name):
    """The layout where a relative link climbs from a folder reached through a linked folder."""
    os.makedirs(os.path.join(root, "real/a/b"))
    os.makedirs(os.path.join(root, "d"))
    with open(os.path.join(root, "d/target" + os.path.splitext(name)[1]), "wb") as f:
        f.write(b"UNRELATED-FILE\r\n")
    os.symlink("../target" + os.path.splitext(name)[1], os.path.join(root, "real/a/b", name))
    os.symlink("../real/a/b", os.path.join(root, "d/sub"))


def shared_folder(root):
    """A folder the operator (nobody) may not write to; root's file in it is writable by all."""
    os.makedirs(os.path.join(root, "shared"))


SAVES = [
    Save("new file", "T", "T.RZ10"),
    Save("replacement", "T", "T.RZ10", old=SHORT_OLD, owner=(NOBODY, NOBODY), mode=0o640),
    Save("in place", "shared/T", "shared/T.RZ10", old=LONG_OLD, as_nobody=True, mode=0o666, setup=shared_folder),
    Save("link through a linked folder", "d/sub/T", "real/a/target.RZ10", old=SHORT_OLD,
         links=[("d/sub", "../real/a/b"), ("real/a/b/T.RZ10", "../target.RZ10")],
         setup=lambda root: linked_folder(root, "T.RZ10")),
    # As in a root made for a container or a chroot, without /proc: the new
    # file has a name from the start.
    Save("new file without /proc", "T", "T.RZ10", without_proc=True),
    Save("replacement without /proc", "T", "T.RZ10", old=SHORT_OLD, owner=(NOBODY, NOBODY), mode=0o640,
         without_proc=True),
    Save("Print to File, new", "P.pdf", "P.pdf", printing=True),
    Save("Print to File, replacement", "P.pdf", "P.pdf", old=b"%PDF-1.4 an earlier sheet\n", printing=True,
         owner=(NOBODY, NOBODY), mode=0o664),
]


PROBE_ENVIRONMENT = dict(os.environ, QT_QPA_PLATFORM="offscreen",
                         # LeakSanitizer cannot stop a traced process.
                         ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
PROBE_ENVIRONMENT.pop("QT_QPA_PLATFORMTHEME", None)


def run_probe(probe, save, root, strace_args=None):
    """Runs the probe; with strace_args, strace attaches once the probe is ready and before the save."""
    command = [probe, "--wait"] + save.command(root)
    if save.as_nobody:
        command = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups"] + command
    if save.without_proc:
        command = ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                   'umount -l /proc && exec "$0" "$@"'] + command
    child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             env=PROBE_ENVIRONMENT, cwd=root)
    if child.stdout.readline() != b"ready\n":
        child.kill()
        raise Failure("%s: the probe did not get ready: %s" % (save.name, child.communicate()[1].decode()))
    tracer = None
    if strace_args is not None:
        tracer = subprocess.Popen(["strace", "-f", "-p", str(child.pid)] + strace_args,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        attached = tracer.stderr.readline().decode()
        if "attached" not in attached:
            child.kill()
            raise Failure("%s: strace did not attach: %s" % (save.name, attached))
    child.send_signal(signal.SIGUSR1)
    output, errors = child.communicate()
    if tracer:
        tracer.communicate()
    return child.returncode, output.decode(), errors.decode()


def save_calls(probe, save):
    """The system calls the save makes, in order, as (name, invocation, line)."""
    root = tempfile.mkdtemp(prefix="crash-points-")
    try:
        save.make(root)
        trace = os.path.join(root, "..", os.path.basename(root) + ".trace")
        code, output, errors = run_probe(probe, save, root, ["-o", trace])
        if code != 0:
            raise Failure("%s: the traced save failed: %s" % (save.name, errors))
        target = os.path.join(root, save.target)
        if save.printing:
            with open(target, "rb") as f:
                save.new = f.read()
        with open(trace) as f:
            lines = f.read().splitlines()
        os.unlink(trace)
    finally:
        shutil.rmtree(root)
    calls, seen, pipes = [], {}, set()
    for line in lines:
        match = re.match(r"^\d+\s+([a-z0-9_]+)\((\d*)", line)
        if not match:
            continue
        name = match.group(1)
        # The probe's wait for the signal to save, and its resumption.
        if name in ("rt_sigtimedwait", "restart_syscall"):
            continue
        seen[name] = seen.get(name, 0) + 1
        # The sanitizers test whether memory may be read by writing it
        # into a pipe of their own: not the save's either.
        sanitizers = name == "pipe2" or (name in ("read", "write") and match.group(2) in pipes)
        pipes.update(re.findall(r"\d+", line.split("[", 1)[1].split("]")[0]) if name == "pipe2" else [])
        calls.append((name, seen[name], line, sanitizers))
    return calls


def content_state(save, data):
    if data is None:
        return "missing"
    if save.old is not None and data == save.old:
        return "old"
    if data == save.new or (save.printing and len(data) == len(save.new) and data[:9] == b"%PDF-1.4\n"
                            and data.endswith(b"%%EOF\n")):
        return "new"
    # In place, a new content shorter than the old is written over it before
    # the length is set: for that one moment the new lines come first and
    # the old file's rest follows, which the reader reads as the new.
    if save.as_nobody and save.old is not None and data == save.new + save.old[len(save.new):]:
        return "new lines, old rest"
    return "neither (%d bytes)" % len(data)


def read_target(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def check_files(save, root, target, state):
    """Links, owner, group and mode as they were."""
    for link, text in save.links:
        path = os.path.join(root, link)
        if not os.path.islink(path) or os.readlink(path) != text:
            raise Failure("the link %s was changed" % link)
    if state == "missing":
        return
    info = os.lstat(target)
    owner = save.owner if save.old is not None else ((NOBODY, NOBODY) if save.as_nobody else (0, 0))
    if (info.st_uid, info.st_gid) != owner or stat.S_IMODE(info.st_mode) != save.mode:
        raise Failure("owner %d:%d mode %o, expected %d:%d %o" % (
            info.st_uid, info.st_gid, stat.S_IMODE(info.st_mode), owner[0], owner[1], save.mode))


def beside(target):
    return set(os.listdir(os.path.dirname(target))) - {os.path.basename(target)}


def one_point(probe, save, call, invocation, fault):
    root = tempfile.mkdtemp(prefix="crash-points-")
    try:
        target = save.make(root)
        before = beside(target)
        injection = "inject=%s:%s:when=%d" % (call, "signal=KILL" if fault == "kill" else "error=EIO", invocation)
        code, output, errors = run_probe(probe, save, root, ["-o", "/dev/null", "-e", injection])
        content = content_state(save, read_target(target))
        where = "%s at %s #%d" % (fault, call, invocation)
        if fault == "kill":
            if code != -9:
                raise Failure("%s: the probe was not killed there (status %s): %s" % (where, code, errors))
            allowed = {"old", "new", "new lines, old rest"} if save.old is not None else {"missing", "new"}
            if content not in allowed:
                raise Failure("%s: the target holds %s" % (where, content))
            seen = content
        else:
            if code != 0:
                raise Failure("%s: the probe failed (status %s): %s" % (where, code, errors))
            shown = output
            told = {text: kind for kind, text in save.messages().items()}.get(shown, "saved" if not shown else shown)
            truth = {"saved": {"new"}, "unconfirmed": {"new"}, "not saved": {"old", "missing"},
                     "damaged": {"neither"}}.get(told, set())
            if ("neither" if content.startswith("neither") else content) not in truth:
                raise Failure("%s: the message says %r, the target holds %s" % (where, told, content))
            seen = told
        try:
            check_files(save, root, target, content)
        except Failure as failure:
            raise Failure("%s: %s" % (where, failure))
        left = sorted(beside(target) - before)
        if not left:
            return seen, 0
        leftover = re.compile(r"^\.%s\.tranchex-[A-Za-z0-9]{6}$" % re.escape(os.path.basename(target)))
        if fault != "kill" or not all(leftover.match(name) for name in left):
            raise Failure("%s: left beside the target: %s" % (where, left))
        code, output, errors = run_probe(probe, save, root)
        if code != 0 or beside(target) - before:
            raise Failure("%s: the next save left %s (%s)" % (where, sorted(beside(target) - before), errors))
        return seen, 1
    finally:
        shutil.rmtree(root)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if os.geteuid() != 0 or not all(shutil.which(tool) for tool in ("strace", "setpriv", "unshare")):
        print("crash points: needs root, strace, setpriv and unshare; skipped")
        return 77
    os.umask(0o022)
    # A copy nobody may run, wherever the build is.
    copies = tempfile.mkdtemp(prefix="crash-points-probe-")
    os.chmod(copies, 0o755)
    probe = shutil.copy(sys.argv[1], copies)
    runtime = os.path.join(copies, "runtime")
    os.mkdir(runtime, 0o700)
    PROBE_ENVIRONMENT.setdefault("XDG_RUNTIME_DIR", runtime)
    try:
        return run_all(probe)
    finally:
        shutil.rmtree(copies)


def run_all(probe):
    failures = []
    with open(probe, "rb") as f:
        sanitized = b"__asan_init" in f.read()
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for save in SAVES:
            if save.without_proc and sanitized:
                report("%-30s skipped: the sanitizers cannot run without /proc" % save.name)
                continue
            calls = save_calls(probe, save)
            jobs = []
            for call, invocation, line, sanitizers in calls:
                jobs.append(("kill", pool.submit(one_point, probe, save, call, invocation, "kill")))
                if sanitizers:
                    continue
                # The probe's messages and its exit are not the save's; calls
                # that cannot fail, and the memory allocator's, whose failure
                # no program survives, fail nowhere.
                if not re.search(r"^\d+\s+(write\(1,|exit_group|get[a-z]*id\(|futex|brk|mmap|munmap"
                                 r"|mprotect|madvise|rseq|sched_yield)", line):
                    jobs.append(("fail", pool.submit(one_point, probe, save, call, invocation, "fail")))
            states = {"kill": {}, "fail": {}}
            cleaned = 0
            for fault, job in jobs:
                try:
                    state, left = job.result()
                except Failure as failure:
                    failures.append("%s: %s" % (save.name, failure))
                    continue
                states[fault][state] = states[fault].get(state, 0) + 1
                cleaned += left
            kills = sum(1 for fault, _ in jobs if fault == "kill")
            faults = len(jobs) - kills
            report("%-30s %3d kill points: %s; %d left a temporary file that the next save removed" % (
                save.name, kills, ", ".join("%s %d" % item for item in sorted(states["kill"].items())), cleaned))
            report("%-30s %3d failing calls: %s" % (
                "", faults, ", ".join("%s %d" % item for item in sorted(states["fail"].items()))))
    for failure in failures:
        report("FAILED: %s" % failure)
    return 1 if failures else 0


if __name__ == "__main__":
    run(main, "crash_points")
