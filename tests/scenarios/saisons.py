#!/usr/bin/env python3
"""Plays worlds through the front end and checks that they stay football worlds.

    saisons.py PLAY world [--countries C] [--seasons N | --days N]
    saisons.py PLAY same-seed [--countries C] [--days N] [--manager CLUB]...
    saisons.py PLAY save-load [--countries C]
    saisons.py PLAY continue [--countries C] --days N --at DAY,... [--manager CLUB]...
    saisons.py PLAY mistakes
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

FEHLER = []
BERICHTE = {}  # Kept beside the test when it fails, to be looked at.


def pruefe(bedingung, text):
    if not bedingung:
        FEHLER.append(text)
    return bedingung


def spiele(play, ordner, *argumente, auf=None):
    """Plays and returns the report; `auf` a load, whose processor the run is kept to at its priority."""
    befehl = [play, "--dir", ordner, "--json", *argumente]
    lauf = subprocess.run(befehl, capture_output=True, text=True, preexec_fn=auf.nur_dort if auf else None)
    if lauf.returncode != 0:
        sys.exit("%s failed with %d:\n%s" % (" ".join(befehl), lauf.returncode, lauf.stderr[-3000:]))
    return json.loads(lauf.stdout)


def ohne_zeiten(bericht):
    """The report without what depends on the machine."""
    kopie = json.loads(json.dumps(bericht))
    for saison in kopie["seasons"]:
        saison.pop("seconds", None)
    return kopie


def schluessel(liga):
    return (liga["country"], liga["level"], liga["name"])


def pruefe_saison(saison, vorige, voll):
    jahr = saison["year"]
    pruefe(saison["matches"] > 0, "%d: no match was computed" % jahr)
    pruefe(saison.get("forfeits", 0) * 1000 < max(saison["matches"], 1),
           "%d: %d of %d matches forfeited" % (jahr, saison.get("forfeits", 0), saison["matches"]))
    for liga in saison["leagues"]:
        name = "%d %s %s" % (jahr, liga["country"], liga["name"])
        tabelle = liga["table"]
        if not pruefe(tabelle, name + ": no table"):
            continue
        gespielt = sum(zeile["played"] for zeile in tabelle)
        pruefe(sum(z["goals_for"] for z in tabelle) == sum(z["goals_against"] for z in tabelle),
               name + ": goals scored and conceded differ")
        if voll:
            pruefe(len({zeile["played"] for zeile in tabelle}) == 1, name + ": teams played different numbers")
            pruefe(gespielt == 2 * liga["matches"], name + ": %d matches, but the table counts %d" % (liga["matches"], gespielt / 2))
    for was, anzahl in saison.get("unresolved", {}).items():
        pruefe(anzahl == 0, "%d: %d %s do not resolve" % (jahr, anzahl, was.replace("_", " ")))
    if vorige and voll:
        # Promotion: from every level that has promotion places some teams go up one level, and each of them
        # stood near the top of its table (a play-off may take four more), reserve teams not counted. Several leagues
        # may share the places.
        stufe = {zeile["team_id"]: liga["level"] for liga in saison["leagues"] for zeile in liga["table"]}
        aufgestiegen = {}
        for liga in vorige["leagues"]:
            plaetze = liga.get("promotion_places", 0)
            if liga["level"] == 0 or plaetze <= 0:
                continue
            ebene = (liga["country"], liga["level"])
            aufgestiegen.setdefault(ebene, 0)
            rang = 0
            for zeile in liga["table"]:
                rang += not zeile.get("reserve")
                if stufe.get(zeile["team_id"]) == liga["level"] - 1:
                    aufgestiegen[ebene] += 1
                    pruefe(rang <= plaetze + 4, "%d: %s went up from place %d of %s %s" %
                           (jahr, zeile["team"], rang, liga["country"], liga["name"]))
        for (land, ebene), anzahl in aufgestiegen.items():
            pruefe(anzahl > 0, "%d: no team of %s went up from level %d" % (jahr, land, ebene))
    if vorige:
        alt = {schluessel(liga): len(liga["table"]) for liga in vorige["leagues"]}
        for liga in saison["leagues"]:
            vorher = alt.get(schluessel(liga))
            # German third-level leagues may grow for a season.
            if vorher is not None and not (liga["country"] == "GER" and liga["level"] == 2):
                pruefe(len(liga["table"]) == vorher,
                       "%d %s: %d teams, last season %d" % (jahr, liga["name"], len(liga["table"]), vorher))
    if voll:
        pruefe(saison["transfers"] > 0, "%d: no transfer" % jahr)
        for pokal in saison["cups"]:
            if pokal["final"]:
                pruefe(pokal["winner"], "%d %s: a final without a winner" % (jahr, pokal["name"]))
            else:
                pruefe(not pokal["winner"], "%d %s: a winner without a final" % (jahr, pokal["name"]))


def pruefe_fussball(saisons):
    """Top divisions over all seasons: goals, home wins and the champions' points."""
    spiele = tore = heimsiege = 0
    meister = []
    for saison in saisons:
        for liga in saison["leagues"]:
            if liga["level"] != 0 or not liga["matches"]:
                continue
            spiele += liga["matches"]
            tore += liga["goals"]
            heimsiege += liga["home_wins"]
            erster = liga["table"][0] if liga["table"] else None
            if erster and erster["played"]:
                meister.append(erster["points"] / erster["played"])
    if not pruefe(spiele > 0, "no match in a top division"):
        return
    print("top divisions: %.2f goals a match, %.1f home wins in a hundred, champions %.2f points a match"
          % (tore / spiele, 100 * heimsiege / spiele, sum(meister) / max(len(meister), 1)))
    pruefe(2.0 <= tore / spiele <= 4.0, "%.2f goals a match" % (tore / spiele))
    pruefe(0.30 <= heimsiege / spiele <= 0.60, "%.2f home wins a match" % (heimsiege / spiele))


def welt(play, ordner, argumente):
    bericht = BERICHTE["world"] = spiele(play, ordner, "--countries", argumente.countries,
                     *(["--days", str(argumente.days)] if argumente.days else ["--seasons", str(argumente.seasons)]))
    saisons = bericht["seasons"]
    pruefe(saisons, "the report has no season")
    pruefe(bericht["clubs"] > 0 and bericht["players"] > 0, "a world without clubs or players")
    for index, saison in enumerate(saisons):
        # A season cut short by --days has not finished.
        voll = not argumente.days
        pruefe_saison(saison, saisons[index - 1] if index else None, voll)
    if not argumente.days:
        pruefe_fussball(saisons)
        erste, letzte = saisons[0], saisons[-1]
        print("players %d -> %d, mean strength %.2f -> %.2f, %.0f s a season"
              % (erste["players"], letzte["players"], erste["mean_strength"], letzte["mean_strength"],
                 sum(saison["seconds"] for saison in saisons) / len(saisons)))
        pruefe(abs(letzte["players"] - erste["players"]) <= erste["players"] / 4,
               "players: %d, first season %d" % (letzte["players"], erste["players"]))
        pruefe(abs(letzte["mean_strength"] - erste["mean_strength"]) <= erste["mean_strength"] / 4,
               "mean strength: %.2f, first season %.2f" % (letzte["mean_strength"], erste["mean_strength"]))
        # Players who left the game stay only while a statistic shows them: a season's lists let them go at the next
        # season's start; what stays for good is an eleven of the season a league and season, a club's record
        # purchase and sale, and the 25 dearest transfers of each of the world's countries.
        for saison in saisons:
            for name in saison.get("unfinished_competitions", []):
                print("%d: unfinished: %s" % (saison["year"], name))
        geblieben = [saison.get("players_left", 0) for saison in saisons]
        laenderlisten = 145 * 25
        grenze = geblieben[0] + (len(saisons) - 1) * 11 * len(letzte["leagues"]) + 2 * bericht["clubs"] + laenderlisten
        print("players who left, kept: %s (at most %d)" % (geblieben, grenze))
        pruefe(geblieben[-1] <= grenze, "%d players who left are kept, more than %d" % (geblieben[-1], grenze))


def lies(pfad):
    with open(pfad, "rb") as datei:
        return datei.read()


class Last:
    """Busy processes on the processor that a run is kept to, so that the run gets a small share of it, as on a
    heavily loaded machine."""

    def __init__(self, prozesse=10):
        self.prozessor = min(os.sched_getaffinity(0))
        self.prozesse = prozesse
        self.laeufe = []

    def __enter__(self):
        for _ in range(self.prozesse):
            self.laeufe.append(subprocess.Popen([sys.executable, "-c", "while True: pass"],
                                                preexec_fn=self.nur_dort))
        return self

    def __exit__(self, *fehler):
        for lauf in self.laeufe:
            lauf.kill()
            lauf.wait()

    def nur_dort(self):
        os.sched_setaffinity(0, {self.prozessor})
        os.nice(19)


def gleicher_seed(play, ordner, argumente):
    """Two runs of one seed, the second on a busy processor, give the same report and the same savegame; human
    managers answer the game between its calls, so how far a call got must not change the game."""
    tage = str(argumente.days or 120)
    manager = [wort for verein in argumente.manager for wort in ("--manager", verein)]
    berichte = []
    for lauf in ("a", "b"):
        befehl = [os.path.join(ordner, lauf), "--countries", argumente.countries, "--days", tage, *manager,
                  "--save", os.path.join(ordner, lauf + ".sav")]
        if lauf == "a":
            berichte.append(spiele(play, *befehl))
            continue
        with Last() as last:
            berichte.append(spiele(play, *befehl, auf=last))
    pruefe(ohne_zeiten(berichte[0]) == ohne_zeiten(berichte[1]), "one seed gave two reports")
    pruefe(lies(os.path.join(ordner, "a.sav")) == lies(os.path.join(ordner, "b.sav")), "one seed gave two savegames")
    anderer = spiele(play, os.path.join(ordner, "c"), "--countries", argumente.countries, "--days", tage, "--seed", "2")
    pruefe(ohne_zeiten(anderer)["seasons"] != ohne_zeiten(berichte[0])["seasons"], "another seed gave the same season")


def speichern_und_laden(play, ordner, argumente):
    """A load drops the match records of more than a year ago, so the first reload may differ from the file; from
    then on loading and saving again must give the same bytes."""
    # The middle of August has matchdays; the end of August a transfer window; 29 June the season's last hours.
    for tage in (46, 61, 363):
        spiel = os.path.join(ordner, "tag%d" % tage)
        spiele(play, spiel, "--countries", argumente.countries, "--days", str(tage), "--save", spiel + ".sav")
        spiele(play, spiel, "--load", spiel + ".sav", "--days", "0", "--save", spiel + "-1.sav")
        spiele(play, spiel, "--load", spiel + "-1.sav", "--days", "0", "--save", spiel + "-2.sav")
        pruefe(lies(spiel + "-1.sav") == lies(spiel + "-2.sav"),
               "day %d: loading and saving again changed the savegame" % tage)
    spiel = os.path.join(ordner, "tag46")
    weiter = [spiele(play, spiel + lauf, "--load", spiel + ".sav", "--seasons", "1") for lauf in ("a", "b")]
    pruefe(ohne_zeiten(weiter[0]) == ohne_zeiten(weiter[1]), "two loads of one savegame went on differently")
    pruefe(weiter[0]["seasons"], "the loaded game did not finish its season")
    for saison in weiter[0]["seasons"]:
        pruefe_saison(saison, None, False)


def ohne_gesehenes(bericht):
    """The report without its times and without what the front end counts of its managers' mails, interviews, news and
    questions as it sees them, which a front end that loads a game has not seen."""
    kopie = ohne_zeiten(bericht)
    kopie.pop("loaded", None)
    for saison in kopie["seasons"]:
        for manager in saison.get("managers", []):
            for gesehen in ("mails", "interviews", "newspaper_items", "script_events", "unanswered"):
                manager.pop(gesehen, None)
    return kopie


def fortsetzung(play, ordner, argumente):
    """A game saved on any of the days and loaded goes on as the game never saved: the same savegame at its end and
    the same report of the seasons that the loaded game plays."""
    manager = [wort for verein in argumente.manager for wort in ("--manager", verein)]
    welt = ["--countries", argumente.countries, *manager]
    durch = spiele(play, os.path.join(ordner, "durch"), *welt, "--days", str(argumente.days),
                   "--save", os.path.join(ordner, "durch.sav"))
    for tag in (int(t) for t in argumente.at.split(",")):
        gespeichert = os.path.join(ordner, "tag%d.sav" % tag)
        spiele(play, os.path.join(ordner, "tag%d" % tag), *welt, "--days", str(tag), "--save", gespeichert)
        weiter = spiele(play, os.path.join(ordner, "tag%d" % tag), "--load", gespeichert,
                        "--days", str(argumente.days - tag), "--save", os.path.join(ordner, "weiter%d.sav" % tag))
        pruefe(lies(os.path.join(ordner, "weiter%d.sav" % tag)) == lies(os.path.join(ordner, "durch.sav")),
               "saved on day %d and loaded: another savegame on day %d" % (tag, argumente.days))
        # A loaded game reports the seasons from the one it was saved in.
        erwartet = ohne_gesehenes(durch)
        erwartet["seasons"] = erwartet["seasons"][len(durch["seasons"]) - len(weiter["seasons"]):]
        if not pruefe(ohne_gesehenes(weiter) == erwartet, "saved on day %d and loaded: another report" % tag):
            BERICHTE["durch"] = durch
            BERICHTE["weiter%d" % tag] = weiter
        os.remove(gespeichert)


def falsche_aufrufe(play, ordner, argumente):
    """Each mistake gives one line and a non-zero status, and plays nothing."""
    faelle = [
        ["--countries", "XYZ"],
        ["--countries", "GER,,ENG"],
        ["--seasons", "0"],
        ["--seasons", "2", "--days", "10"],
        ["--bogus"],
        ["--load", os.path.join(ordner, "missing.sav")],
    ]
    kaputt = os.path.join(ordner, "broken.sav")
    with open(kaputt, "wb") as datei:
        datei.write(b"not a savegame")
    faelle.append(["--load", kaputt])
    # A link that leads round in a circle.
    kreis = os.path.join(ordner, "kreis.sav")
    os.symlink(kreis, kreis)
    faelle.append(["--load", kreis])
    for argumente in faelle:
        lauf = subprocess.run([play, "--dir", os.path.join(ordner, "welt"), *argumente], capture_output=True, text=True)
        zeilen = lauf.stderr.strip().splitlines()
        pruefe(lauf.returncode not in (0, -6, 134) and len(zeilen) == 1 and not lauf.stdout,
               "%s: status %d, %d lines:\n%s" % (" ".join(argumente), lauf.returncode, len(zeilen), lauf.stderr))
    # A save that fails says why, in the system's words.
    ordner_als_ziel = os.path.join(ordner, "ordner.sav")
    os.mkdir(ordner_als_ziel)
    lauf = subprocess.run([play, "--dir", os.path.join(ordner, "welt"), "--countries", "AUT", "--days", "0", "--save",
                           ordner_als_ziel], capture_output=True, text=True)
    letzte = lauf.stderr.strip().splitlines()[-1:]
    pruefe(lauf.returncode not in (0, -6, 134) and letzte == ["play: cannot save to %s: Is a directory" % ordner_als_ziel],
           "--save to a folder: status %d:\n%s" % (lauf.returncode, lauf.stderr))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("play")
    parser.add_argument("was", choices=["world", "same-seed", "save-load", "continue", "mistakes"])
    parser.add_argument("--countries", default="GER")
    parser.add_argument("--seasons", type=int, default=1)
    parser.add_argument("--days", type=int, default=0)
    parser.add_argument("--manager", action="append", default=[])
    parser.add_argument("--at", default="")
    argumente = parser.parse_args()
    laeufe = {"world": welt, "same-seed": gleicher_seed, "save-load": speichern_und_laden, "continue": fortsetzung,
              "mistakes": falsche_aufrufe}
    with tempfile.TemporaryDirectory(prefix="spielkern-scenario-") as ordner:
        laeufe[argumente.was](argumente.play, ordner, argumente)
    for fehler in FEHLER:
        print("FAILED:", fehler)
    for was, bericht in BERICHTE.items() if FEHLER else ():
        with open("%s-report.json" % was, "w") as datei:
            json.dump(bericht, datei)
        print("The report is in", os.path.abspath("%s-report.json" % was))
    sys.exit(1 if FEHLER else 0)


if __name__ == "__main__":
    main()
