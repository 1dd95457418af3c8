#!/usr/bin/env python3
"""The table of every signal in docs/front-end.md, made from include/spielkern/Signale.h.

    scripts/signaltabelle.py            prints the table
    scripts/signaltabelle.py --write    puts it into docs/front-end.md
    scripts/signaltabelle.py --check    fails when the document's table is not the header's (./check runs this)
"""
import os
import re
import sys

WURZEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KOPF = os.path.join(WURZEL, "include", "spielkern", "Signale.h")
DOKUMENT = os.path.join(WURZEL, "docs", "front-end.md")
# The table follows the paragraph that begins so, and runs to the end of the document.
BEGINN = "Made from `include/spielkern/Signale.h`"


def signale():
    """(code, name, comment) of every enumerator, with the doc comment above it."""
    zeilen, kommentar = [], []
    with open(KOPF, encoding="utf-8") as kopf:
        for zeile in kopf:
            text = zeile.strip()
            if text.startswith("///"):
                kommentar.append(text[3:].strip())
                continue
            treffer = re.match(r"(\w+) = (\d+),", text)
            if treffer:
                zeilen.append((int(treffer.group(2)), treffer.group(1), " ".join(kommentar)))
            if text:
                kommentar = []
    return zeilen


def art(kommentar):
    klein = kommentar.lower()
    if "packet" in klein:
        return "packet"
    if "no data" in klein:
        return "nothing"
    return "data"


def tabelle():
    zeilen = ["| code | signal | comes with | what it says, and its data |", "|---|---|---|---|"]
    for code, name, kommentar in signale():
        zeilen.append("| %d | `%s` | %s | %s |" % (code, name, art(kommentar), kommentar.replace("|", "\\|")))
    return "\n".join(zeilen) + "\n"


def main():
    if len(sys.argv) == 1:
        sys.stdout.write(tabelle())
        return 0
    with open(DOKUMENT, encoding="utf-8") as datei:
        text = datei.read()
    beginn = text.find(BEGINN)
    if beginn < 0:
        print("%s has no table of signals" % DOKUMENT, file=sys.stderr)
        return 1
    ende = text.index("\n\n", beginn) + 2
    if sys.argv[1] == "--write":
        with open(DOKUMENT, "w", encoding="utf-8") as datei:
            datei.write(text[:ende] + tabelle())
        return 0
    if text[ende:] != tabelle():
        print("docs/front-end.md: the table of signals is not that of Signale.h; run scripts/signaltabelle.py --write",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
