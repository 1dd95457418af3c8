#!/usr/bin/env python3
"""Human managers play their careers through the front end, with a save and a load into a new process each season.

    karriere.py PLAY careers [--countries C] [--seasons N | --days N] [--manager CLUB]...

Each season (or each stretch of days) runs in a process of its own, which loads the savegame of the one before.
Nothing may stall, every question must find its answer, and over the whole run each manager must have had mails,
interviews, newspaper items and script events.
"""
import argparse
import os
import sys
import tempfile

from saisons import FEHLER, pruefe, spiele


def karrieren(play, argumente):
    manager = [a for m in argumente.manager for a in ("--manager", m)]
    laenge = ["--days", str(argumente.days)] if argumente.days else ["--seasons", "1"]
    abschnitte = argumente.abschnitte or (2 if argumente.days else argumente.seasons)
    summen = {}
    with tempfile.TemporaryDirectory() as ordner:
        spielstand = None
        for abschnitt in range(abschnitte):
            neu = os.path.join(ordner, "karriere_%d.sav" % abschnitt)
            start = ["--load", spielstand] if spielstand else ["--countries", argumente.countries, *manager]
            bericht = spiele(play, ordner, *start, *laenge, "--save", neu)
            spielstand = neu
            for saison in bericht["seasons"]:
                liste = saison.get("managers", [])
                if not pruefe(len(liste) == len(argumente.manager),
                              "%d: %d managers reported, not %d" % (saison["year"], len(liste), len(argumente.manager))):
                    continue
                for nummer, m in enumerate(liste):
                    name = "%d manager %d (%s)" % (saison["year"], nummer, m["club"])
                    pruefe(m["unanswered"] == 0, name + ": %d questions unanswered" % m["unanswered"])
                    summe = summen.setdefault(nummer, {})
                    for was in ("mails", "interviews", "newspaper_items", "script_events"):
                        summe[was] = summe.get(was, 0) + m[was]
                    print("%s: place %d, capital %d, %d mails, %d interviews, %d newspaper items, %d script events"
                          % (name, m["place"], m["capital"], m["mails"], m["interviews"], m["newspaper_items"],
                             m["script_events"]))
    for nummer, summe in sorted(summen.items()):
        for was, anzahl in summe.items():
            if was in argumente.brauche and not (was == "newspaper_items" and nummer in argumente.ohne_zeitung):
                pruefe(anzahl > 0, "manager %d (%s) had no %s" % (nummer, argumente.manager[nummer],
                                                                  was.replace("_", " ")))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("play")
    parser.add_argument("was", choices=["careers"])
    parser.add_argument("--countries", default="GER,ENG")
    parser.add_argument("--seasons", type=int, default=5)
    parser.add_argument("--days", type=int)
    parser.add_argument("--parts", dest="abschnitte", type=int, help="processes to play in, one after the other")
    parser.add_argument("--manager", action="append", default=[])
    parser.add_argument("--need", dest="brauche", default="mails,interviews,newspaper_items,script_events",
                        help="what every manager must have had over the run")
    parser.add_argument("--no-newspaper", dest="ohne_zeitung", type=int, action="append", default=[],
                        help="a manager, by number, whose club the newspaper need not name: one that keeps a club "
                             "below the third level")
    argumente = parser.parse_args()
    argumente.brauche = argumente.brauche.split(",") if argumente.brauche else []
    karrieren(argumente.play, argumente)
    for fehler in FEHLER:
        print("FAIL: " + fehler)
    sys.exit(1 if FEHLER else 0)


if __name__ == "__main__":
    main()
