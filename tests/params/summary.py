"""The lines a save test reports: printed, and kept in NAME.log in the
working folder, which scripts/test shows also when the test passes."""

import os
import sys

_lines = []


def report(line):
    print(line)
    _lines.append(line)


def run(main, name):
    """Runs main and exits with its status, the summary written first."""
    log = name + ".log"
    if os.path.exists(log):
        os.remove(log)
    status = main()
    if _lines:
        with open(log, "w") as summary:
            summary.write("\n".join(_lines) + "\n")
    sys.exit(status)
