"""Orca's speech and the steps that made it, in time order, one phrase a line.

    python3 parlato.py ORCA_LOG STEPS_LOG

ORCA_LOG is Orca's debug log; STEPS_LOG holds, for each step, a "MARK step" line
and a time line. A phrase that Orca logs over several lines (a text with line
breaks, as a message box's) is printed whole, its lines joined by a blank.
"""
import re
import sys

# A phrase runs from its quote to the quote before the voice Orca gives it,
# across the lines of its text.
FRASE = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'\s*\{", re.MULTILINE | re.DOTALL)


def voci(log):
    return [(m.group(1), re.sub(r"\s*\n\s*", " ", m.group(2))) for m in FRASE.finditer(log)]


def main(orca, passi):
    log = open(orca, errors="replace").read()
    righe = open(passi).read().split("\n")
    segni = [(righe[i + 1][:15], righe[i][5:]) for i in range(0, len(righe) - 1, 2)]
    eventi = sorted([(t[:15], 0, "# " + p) for t, p in segni] + [(t[:15], 1, v) for t, v in voci(log)])
    for _, _, testo in eventi:
        if testo == "# end":
            break
        print(testo)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
