"""Reads what Orca said from its debug log (orca --debug-file).

Usage: orca_speech.py LOG presented
       orca_speech.py LOG check
The first prints how often Orca has finished presenting the window and a
control in it, and the last control so presented ("1 3
text|Bandgeschwindigkeit / Belt-Speed").
The second checks what Orca said at each control the focus reached: its
name, and its number where it shows one; it prints what was said and exits
non-zero when a control was missed, unknown or spoken wrongly.
"""
import re
import sys

# Orca writes "ORCA: Changing locusOfFocus from OLD to [ROLE | NAME]. Notify:
# True", then one "SPEECH OUTPUT: 'TEXT'" line for each utterance, then
# "ORCA: Region of interest: [ROLE | NAME] ..." once the new focus is presented.
FOCUS = re.compile(r" - ORCA: Changing locusOfFocus from .* to \[(?P<target>[^|\]]+ \| .*)\]\. Notify: True$")
SPEECH = re.compile(r" - SPEECH OUTPUT: '(?P<text>.*)'(?: voice=\w+)?\s*\{")
PRESENTED = re.compile(r" - ORCA: Region of interest: \[(?P<target>[^|\]]+ \| .*)\] \(")

# Every control the Tab key reaches, by its accessible name, with the number
# it shows when the program starts (None: a control without one).
CONTROLS = {
    "Bandgeschwindigkeit / Belt-Speed": "34",
    "Messergeschwindigkeit / Knife-Speed": "75",
    "Reduziere Messergeschwindigkeit / Reduce Knife-Speed": None,
    "Erh\u00f6he Messergeschwindigkeit / Increase Knife-Speed": None,
    "Schnittst\u00e4rke / Slice-Thickness (mm)": "5",
    "Schnittst\u00e4rke / Slice-Thickness 1/10 mm": "0",
    "Klingenanzahl / Quantity of Blades": "2",
    "Prod. auf Band / Prod. on Belt (kg/m)": "4",
    "Prod. auf Band / Prod. on Belt 1/10 kg/m": "0",
    "~Kapazit\u00e4t / ~Capacity (kg/h)": "1418",
    "Info-PDFs (RZ10)": None,
    "www.veltar.example": None,
    "info@veltar.example": None,
    "Drucken / Print": None,
    "Speichern / Save": None,
    "Laden / Load": None,
}


def presentations(path):
    """(role, name, utterances) for each focus change Orca finished presenting."""
    done = []
    current = None
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            line = line.rstrip("\n")
            match = FOCUS.search(line)
            if match:
                current = (match.group("target"), [])
                continue
            if current is None:
                continue
            match = SPEECH.search(line)
            if match:
                current[1].append(match.group("text"))
                continue
            match = PRESENTED.search(line)
            if match and match.group("target") == current[0]:
                role, name = current[0].split(" | ", 1)
                done.append((role, name, current[1]))
                current = None
    return done


def is_window(role):
    return role in ("frame", "window")


def words(text):
    """The words of an utterance, without the full stop Orca adds at a pause."""
    return [word.rstrip(".,") for word in text.split()]


def check(path):
    failures = []
    seen = set()
    for role, name, said in presentations(path):
        if is_window(role):
            continue
        print("orca: %s %r: %s" % (role, name, " | ".join(repr(text) for text in said)))
        if name not in CONTROLS:
            failures.append("Orca presented a control the test does not know: %s %r" % (role, name))
            continue
        seen.add(name)
        if not any(name in text for text in said):
            failures.append("Orca did not say the name of %r" % name)
        number = CONTROLS[name]
        # The number stands as a word of its own once the name is taken out:
        # "       3." is not 34, nor "7 selected" 75.
        rest = [word for text in said for word in words(text.replace(name, ""))]
        if number is not None and number not in rest:
            failures.append("Orca said %r for %r, not the number %s" % (said, name, number))
    for name in CONTROLS:
        if name not in seen:
            failures.append("the focus never reached %r, or Orca did not present it" % name)
    for failure in failures:
        print("orca: " + failure, file=sys.stderr)
    return 1 if failures else 0


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("presented", "check"):
        print(__doc__, file=sys.stderr)
        return 2
    if sys.argv[2] == "check":
        return check(sys.argv[1])
    done = presentations(sys.argv[1])
    windows = [p for p in done if is_window(p[0])]
    controls = [p for p in done if not is_window(p[0])]
    last = "%s|%s" % controls[-1][:2] if controls else ""
    print(len(windows), len(controls), last)
    return 0


if __name__ == "__main__":
    sys.exit(main())
