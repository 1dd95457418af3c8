#!/usr/bin/env python3
"""Which functions of the library a played world never runs.

    scripts/coverage.py [--seasons N] [--countries C] [--seed N] [--out DIR] [--keep] [-- PLAY OPTIONS...]

Builds the coverage preset, plays the world through the front end with gcov counting (options after -- go to the
front end, such as --manager GER:1), and writes to DIR (default build/coverage/report): summary.txt, the functions
and lines run per folder; codes.tsv, every command code, event type, signal and mail key with the lines that name
it and whether one of them ran; and never-run.tsv, one line per function that never ran, with what the code says about its
callers:

  interface           an operation of the class's interface in include/, which the front end calls
  frontend-query      declared in include/ and called nowhere in src/: a query or command for the front end
  savegame            writes or reads a savegame record (the run saves nothing)
  network             writes or reads the changes that a server sends to its clients
  made-by-loader      a constructor that only the savegame reader or the event factory uses
  no-call-site        nothing in src/ names it
  call-site-ran       a line that names it ran: the situation that calls it did not arise
  callers-never-ran   every line that names it belongs to code that never ran
  part-of-another     a lambda, operator or destructor, which runs with its owner

Names are matched as words, so a function that shares its name with another is judged by both. With --keep the
counts of earlier runs stay, so that several worlds (with managers, from a savegame) add up.
"""
import argparse
import collections
import json
import os
import re
import shutil
import subprocess
import sys

WURZEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ORDNER = ["foundation", "platform", "game", "world", "clubs", "teams", "people", "cups", "match", "events", "worldgen",
          "manager", "contracts", "economy", "stadium", "training", "statistics", "newspaper", "communication",
          "scripting", "network"]


def lauf(*befehl, **optionen):
    print("+", " ".join(befehl), file=sys.stderr)
    subprocess.run(befehl, check=True, **optionen)


def kurzname(signatur):
    """Class and function of a demangled signature, without template arguments."""
    tiefe, ende = 0, len(signatur)
    for i, zeichen in enumerate(signatur):
        if zeichen == "<":
            tiefe += 1
        elif zeichen == ">":
            tiefe -= 1
        elif zeichen == "(" and tiefe == 0 and not signatur.startswith("(anonymous namespace)", i):
            ende = i
            break
    kopf = signatur[:ende].replace("(anonymous namespace)::", "").replace("[abi:cxx11]", "")
    tiefe, anfang = 0, 0
    for i, zeichen in enumerate(kopf):
        if zeichen == "<":
            tiefe += 1
        elif zeichen == ">":
            tiefe -= 1
        elif zeichen == " " and tiefe == 0:
            anfang = i + 1
    ohne, tiefe = "", 0
    for zeichen in kopf[anfang:]:
        tiefe += zeichen == "<"
        if tiefe == 0:
            ohne += zeichen
        tiefe -= zeichen == ">"
    teile = ohne.split("::")
    return (teile[-2] if len(teile) > 1 else ""), teile[-1]


def woerter(pfade):
    """Every word of the code, with the places that name it."""
    stellen = collections.defaultdict(list)
    for ordner in pfade:
        for verzeichnis, _, dateien in os.walk(os.path.join(WURZEL, ordner)):
            for datei in dateien:
                if not datei.endswith((".cpp", ".h")):
                    continue
                pfad = os.path.join(verzeichnis, datei)
                relativ = os.path.relpath(pfad, WURZEL)
                with open(pfad, errors="replace") as text:
                    for nummer, zeile in enumerate(text, 1):
                        code = zeile.split("//")[0]
                        for wort in set(re.findall(r"[A-Za-z_~][A-Za-z0-9_]*", code)):
                            stellen[wort].append((relativ, nummer, code.strip()))
    return stellen


def schnittstellen():
    """The operations of each interface class of include/, by class."""
    ergebnis = collections.defaultdict(set)
    verzeichnis = os.path.join(WURZEL, "include", "spielkern")
    for datei in sorted(os.listdir(verzeichnis)):
        if not datei.endswith(".h"):
            continue
        with open(os.path.join(verzeichnis, datei), errors="replace") as text:
            inhalt = text.read()
        for klasse in re.finditer(r"^class (I\w+)[^;{]*\{(.*?)^\};", inhalt, re.S | re.M):
            ergebnis[klasse.group(1)].update(re.findall(r"virtual [^;(]*?\b(\w+)\s*\(", klasse.group(2)))
    return ergebnis


SPIELSTAND = {"Save", "Load", "Felder", "Speichere", "Lade"}
NETZ = {"Pack", "Unpack", "Aenderungen", "PackAenderungen", "UnpackAenderungen"}


def ist_deklaration(code, name):
    return code.endswith(";") and re.search(r"[\w>\*&]\s+[\*&]?" + re.escape(name) + r"\s*\(", code) is not None \
        or code.startswith("virtual ")


def ist_definition(code, name):
    """The head of a member function's definition: Klasse::Name(...) followed by its body."""
    return re.match(r"^[\w:<>,\s\*&]*\b\w+::" + re.escape(name) + r"\s*\(.*\)\s*(const)?\s*(noexcept)?\s*\{", code) \
        is not None


def aufzaehlungen(datei, endung):
    """The enumerators (name, value) of the enumerations in the header whose names end so."""
    with open(os.path.join(WURZEL, datei)) as text:
        inhalt = text.read()
    for aufzaehlung in re.finditer(r"enum class (\w+)\s*:\s*std::u?int32_t\s*\{(.*?)\n\};", inhalt, re.S):
        if aufzaehlung.group(1).endswith(endung):
            for eintrag in re.finditer(r"^\s*(\w+)\s*=\s*(\w+)", aufzaehlung.group(2), re.M):
                yield aufzaehlung.group(1), eintrag.group(1), eintrag.group(2)


def codes(zeilen, funktionen, ziel):
    """Command codes, event types and signals: whether a line that names one ran. An event type counts as reached
    when its class's Execute ran."""
    gezaehlt = collections.Counter()
    for (_, signatur, _), anzahl in funktionen.items():
        gezaehlt[signatur] += anzahl
    liste = [("signal", *e) for e in aufzaehlungen("include/spielkern/Signale.h", "Signal")]
    liste += [("event", *e) for e in aufzaehlungen("include/spielkern/EreignisTyp.h", "EreignisTyp")]
    befehle = os.path.join("include", "spielkern", "befehle")
    for datei in sorted(os.listdir(os.path.join(WURZEL, befehle))):
        liste += [("command", *e) for e in aufzaehlungen(os.path.join(befehle, datei), "Befehl")]
    quellen = []
    for verzeichnis, _, dateien in os.walk(os.path.join(WURZEL, "src")):
        for datei in sorted(dateien):
            if datei.endswith((".cpp", ".h")):
                with open(os.path.join(verzeichnis, datei), errors="replace") as text:
                    quellen.append((os.path.relpath(os.path.join(verzeichnis, datei), WURZEL), text.read().split("\n")))

    def lief(datei, nummer, text):
        if zeilen.get((datei, nummer)):
            return True
        # A line that gcov does not count (a case label, a declaration that the optimiser folded into the next
        # statement): the next line that it counts.
        if (datei, nummer) not in zeilen or (re.match(r"\s*case\s", text) and text.rstrip().endswith(":")):
            for weiter in range(1, 4):
                if (datei, nummer + weiter) in zeilen:
                    return zeilen[(datei, nummer + weiter)] > 0
        return False

    with open(os.path.join(ziel, "codes.tsv"), "w") as ausgabe:
        zahlen = collections.Counter()
        # Short names that a file gives an enumeration: `using B = UserBefehl;`, `using enum TeamBefehl;`.
        kurz = {}
        for datei, text_zeilen in quellen:
            inhalt = "\n".join(text_zeilen)
            kurz[datei] = ({m.group(2): m.group(1) for m in re.finditer(r"using (\w+) = (\w+);", inhalt)},
                           set(re.findall(r"using enum (\w+);", inhalt)))
        for art, aufzaehlung, name, wert in liste:
            orte = []
            for datei, text_zeilen in quellen:
                namen, offen = kurz[datei]
                vorsaetze = aufzaehlung + ("|" + namen[aufzaehlung] if aufzaehlung in namen else "")
                muster = r"\b(" + vorsaetze + ")::" + name + r"\b"
                if aufzaehlung in offen:
                    muster += r"|\bcase\s+" + name + r"\s*:"
                muster = re.compile(muster)
                orte += [(datei, nummer, lief(datei, nummer, text)) for nummer, text in enumerate(text_zeilen, 1)
                         if muster.search(text.split("//")[0])]
            erreicht = any(ort[2] for ort in orte)
            stand = "reached" if erreicht else "not reached"
            if art == "event":
                # The event classes live in a namespace of their own (NSpielkern_dll::CEreignisBoerse).
                ausfuehrungen = [s for s in gezaehlt if re.match(r"(\w+::)*CEreignis_?" + name + r"::Execute\(", s)]
                if any(gezaehlt[s] for s in ausfuehrungen):
                    stand, erreicht = "reached", True
                else:
                    # Made (or read from a savegame), but never run.
                    stand = "created, never run" if erreicht else "not reached"
                    erreicht = False
            zahlen[art, erreicht] += 1
            zahlen[art, stand] += 1
            ausgabe.write("\t".join([art, aufzaehlung, name, wert, stand,
                                      ";".join("%s:%d%s" % (d, n, "*" if r else "") for d, n, r in orte[:6])]) + "\n")
        # Mail keys: the keys written where a mail is made (the quoted upper-case texts of lines that add a mail,
        # and of the mail generators' tables).
        schluessel = collections.defaultdict(list)
        for datei, text_zeilen in quellen:
            for nummer, text in enumerate(text_zeilen, 1):
                code = text.split("//")[0]
                if "EMail" in code or datei.startswith("src/communication/"):
                    for key in re.findall(r'"([A-Z][A-Z0-9_]{5,})"', code):
                        schluessel[key].append((datei, nummer, lief(datei, nummer, text)))
        for key, orte in sorted(schluessel.items()):
            erreicht = any(ort[2] for ort in orte)
            zahlen["mail", erreicht] += 1
            ausgabe.write("\t".join(["mail", "", key, "", "reached" if erreicht else "not reached",
                                      ";".join("%s:%d%s" % (d, n, "*" if r else "") for d, n, r in orte[:6])]) + "\n")
    return zahlen


def werte_aus(gcovr_jsons, ziel):
    """Evaluates one or more gcovr JSON reports; a line or function counts as run when it ran in any of them."""
    zeilen, funktionen, erste_zeile = {}, {}, {}
    for bericht in gcovr_jsons:
        with open(bericht) as datei:
            daten = json.load(datei)
        for datei in daten["files"]:
            for zeile in datei["lines"]:
                if not zeile["gcovr/noncode"]:
                    schluessel = (datei["file"], zeile["line_number"])
                    zeilen[schluessel] = zeilen.get(schluessel, 0) + zeile["count"]
            for funktion in datei["functions"]:
                # By name: reports of builds from slightly different sources may place a function a line apart.
                name = (datei["file"], funktion["name"])
                erste_zeile.setdefault(name, funktion["lineno"])
                schluessel = (*name, erste_zeile[name])
                funktionen[schluessel] = funktionen.get(schluessel, 0) + funktion["execution_count"]

    stellen = woerter(["src"])
    schnittstelle = woerter(["include"])
    operationen = schnittstellen()
    zahlen = collections.defaultdict(lambda: [0, 0, 0, 0])
    for (datei, _), anzahl in zeilen.items():
        teile = datei.split("/")
        if len(teile) > 2 and teile[0] == "src":
            zahlen[teile[1]][2] += 1
            zahlen[teile[1]][3] += anzahl > 0
    nie = []
    for (datei, signatur, nummer), anzahl in sorted(funktionen.items()):
        teile = datei.split("/")
        if len(teile) < 3 or teile[0] != "src":
            continue
        zahlen[teile[1]][0] += 1
        zahlen[teile[1]][1] += anzahl > 0
        if anzahl:
            continue
        klasse, name = kurzname(signatur)
        if "lambda" in signatur or name.startswith(("~", "operator")) or signatur.startswith("_Z"):
            art, orte = "part-of-another", []
        elif name == klasse and ("CSpielstand*" in signatur or signatur.endswith("()")):
            art, orte = "made-by-loader", []
        elif name in SPIELSTAND:
            art, orte = "savegame", []
        elif name in NETZ:
            art, orte = "network", []
        elif klasse.startswith("C") and name in operationen.get("I" + klasse[1:], ()):
            art, orte = "interface", []
        else:
            orte = [(f, z) for f, z, code in stellen.get(name, [])
                    if not (f == datei and abs(z - nummer) <= 1) and not ist_definition(code, name)
                    and not (f.endswith(".h") and ist_deklaration(code, name))]
            if not orte:
                art = "frontend-query" if name in schnittstelle else "no-call-site"
            elif any(zeilen.get(ort) for ort in orte):
                art = "call-site-ran"
            elif any(zeilen.get(ort) == 0 for ort in orte):
                art = "callers-never-ran"
            else:
                art = "call-sites-uncounted"
        nie.append((art, "%s:%d" % (datei, nummer), signatur, ";".join("%s:%d" % ort for ort in orte[:3])))

    os.makedirs(ziel, exist_ok=True)
    with open(os.path.join(ziel, "never-run.tsv"), "w") as datei:
        for eintrag in nie:
            datei.write("\t".join(eintrag) + "\n")
    erreicht = codes(zeilen, funktionen, ziel)
    with open(os.path.join(ziel, "summary.txt"), "w") as datei:
        gesamt = [0, 0, 0, 0]
        for ordner in ORDNER:
            z = zahlen[ordner]
            gesamt = [a + b for a, b in zip(gesamt, z)]
            datei.write("%-14s functions %5d run %5d (%5.1f%%)   lines %6d run %6d (%5.1f%%)\n" %
                        (ordner, z[0], z[1], 100 * z[1] / max(z[0], 1), z[2], z[3], 100 * z[3] / max(z[2], 1)))
        datei.write("%-14s functions %5d run %5d (%5.1f%%)   lines %6d run %6d (%5.1f%%)\n" %
                    ("all", gesamt[0], gesamt[1], 100 * gesamt[1] / max(gesamt[0], 1), gesamt[2], gesamt[3],
                     100 * gesamt[3] / max(gesamt[2], 1)))
        datei.write("\nnever run, by what the code says of their callers:\n")
        for art, anzahl in collections.Counter(e[0] for e in nie).most_common():
            datei.write("  %-20s %5d\n" % (art, anzahl))
        datei.write("\ncodes reached (a line naming them ran) and not reached:\n")
        for art in ("command", "event", "signal", "mail"):
            datei.write("  %-8s %4d %4d\n" % (art, erreicht[art, True], erreicht[art, False]))
        datei.write("  (of the event types not run, %d were made or read)\n" % erreicht["event", "created, never run"])
    with open(os.path.join(ziel, "summary.txt")) as datei:
        print(datei.read(), end="")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seasons", type=int, default=10)
    parser.add_argument("--countries", default="GER,ENG,ESP,ITA,FRA")
    parser.add_argument("--seed", default="1")
    parser.add_argument("--out", default=os.path.join(WURZEL, "build", "coverage", "report"))
    parser.add_argument("--keep", action="store_true", help="add to the counts of an earlier run")
    argumente, spieloptionen = parser.parse_known_args()
    spieloptionen = [o for o in spieloptionen if o != "--"]

    # Before the long build and run: the report needs gcovr, which the setup installs like the other packages.
    if not shutil.which("gcovr"):
        lauf("bash", "-c", 'source scripts/setup.sh && PACKAGES+=("${COVERAGE_PACKAGES[@]}") && install_packages',
             cwd=WURZEL)
    bau = os.path.join(WURZEL, "build", "coverage")
    if not os.path.exists(os.path.join(bau, "build.ninja")):
        lauf("cmake", "--preset", "coverage", cwd=WURZEL, stdout=subprocess.DEVNULL)
    lauf("ninja", "-C", bau, "spielkern-play")
    if not argumente.keep:
        for verzeichnis, _, dateien in os.walk(bau):
            for datei in dateien:
                if datei.endswith(".gcda"):
                    os.remove(os.path.join(verzeichnis, datei))
    spiel = os.path.join(bau, "play")
    lauf(os.path.join(bau, "bin", "spielkern-play"), "--dir", spiel, "--countries", argumente.countries, "--seed",
         argumente.seed, "--seasons", str(argumente.seasons), *spieloptionen, stdout=subprocess.DEVNULL)
    if not shutil.which("gcovr"):
        sys.exit("gcovr is missing (Debian package gcovr)")
    ergebnis = os.path.join(argumente.out, "gcovr.json")
    os.makedirs(argumente.out, exist_ok=True)
    lauf("gcovr", "-r", WURZEL, "--object-directory", bau, "-f", "src/", "-j", str(os.cpu_count() or 2), "--json",
         ergebnis, bau)
    werte_aus([ergebnis], argumente.out)


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "--evaluate":
        # Only the evaluation: scripts/coverage.py --evaluate DIR REPORT.json... (gcovr JSON reports written earlier,
        # for instance of the unit tests: gcovr -r . --object-directory build/X -f src/ --json R.json build/X).
        werte_aus(sys.argv[3:], sys.argv[2])
    else:
        main()
