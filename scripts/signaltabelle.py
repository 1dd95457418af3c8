#!/usr/bin/env python3
"""The table of every signal in docs/front-end.md, made from include/spielkern/Signale.h.

    scripts/signaltabelle.py            prints the table
    scripts/signaltabelle.py --write    puts it into docs/front-end.md
    scripts/signaltabelle.py --check    fails when the document's table is not the header's, or when Signalform in
                                        Signalformen.h gives a signal another kind than its comment (./check runs this)
"""
import os
import re
import sys

WURZEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KOPF = os.path.join(WURZEL, "include", "spielkern", "Signale.h")
FORMEN = os.path.join(WURZEL, "include", "spielkern", "Signalformen.h")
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


def signalformen():
    """{name: kind} of every case of Signalform."""
    with open(FORMEN, encoding="utf-8") as formen:
        text = formen.read()
    rumpf = text[text.index("constexpr SSignalform Signalform") :]
    formen, offen = {}, []
    for zeile in rumpf.splitlines():
        for name in re.findall(r"case (\w+):", zeile):
            offen.append(name)
        treffer = re.search(r"return \{SignalArt::(\w+)", zeile)
        if treffer and offen:
            for name in offen:
                formen[name] = treffer.group(1)
            offen = []
    return formen


# Which kinds of Signalform each kind of comment allows: what this instance says of itself may have any.
ERLAUBTE_FORMEN = {"packet": ("Paket", "Eigen"), "data": ("Daten", "Eigen"), "nothing": ("Nichts", "Eigen")}


def formfehler():
    formen = signalformen()
    fehler = []
    for _, name, kommentar in signale():
        form = formen.get(name)
        if form not in ERLAUBTE_FORMEN[art(kommentar)]:
            fehler.append("%s: Signalform gives %s, its comment says %s" % (name, form, art(kommentar)))
    return fehler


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
    fehler = formfehler()
    for zeile in fehler:
        print("include/spielkern/Signalformen.h: " + zeile, file=sys.stderr)
    if fehler:
        return 1
    if text[ende:] != tabelle():
        print("docs/front-end.md: the table of signals is not that of Signale.h; run scripts/signaltabelle.py --write",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
