#!/usr/bin/env python3
"""Writes a seed for each data file of the data-file target: its index in the target's table, then the shipped
content. The order is the target's: the fixed files, the caches, the question files, the options and pokale.ini, the
scripts, three folders by name, then the world database."""
import os
import sys

daten, ziel = sys.argv[1:3]
caches = sys.argv[3] if len(sys.argv) > 3 else None
feste = ["Interview.txt", "Pressekonferenz.txt", "trainingslager.txt", "Werbepartnergelder.txt", "5jahreswertung.txt",
         "kaderzusammensetzung.xml", "Spielkern/fanartikel.xml", "Properties/Properties.xml",
         "Properties/DefaultMatrix.xml", "Properties/PropertiesStadium.xml", "Properties/PropertiesClub.xml",
         "Properties/PropertiesInvestment.xml", "Properties/PropertiesMisc.xml",
         "Support/012_Deutschland_Regionalkarte.bmp"]
cachedateien = ["laender.bin", "verbaende.bin", "sponsoren.bin", "Cities.bin", "namens_pool.bin", None]
fragen = ["fragen/1 spielstand.txt", "fragen/2 spiellogik.txt", "fragen/3 regeln.txt", "fragen/4 historisch.txt"]
# The files that only a user writes have no shipped content: these seeds stand for them.
eigene = {"save/SpielkernOptions.ini": b"# Developer switches\r\nPOKALE 1\r\nLIGA2 1\r\nLIGA3 0\r\nPYTHON 1\r\n"
          b"VEREINSVERMOEGEN 5000000\r\nKOMPATIBEL 2\r\nDATENSATZ Quarvel4.dat\r\nGODMODE 1\r\nZEITUNG 1\r\n",
          "pokale.ini": b"CL Sieger Land 143, Platz 2\r\nUEFA Sieger Land 143, Platz 3\r\n"
          b"Nat Pokal Sieger Land 143, Platz 1\r\nNat Pokal Finalist Land 12, Platz 4\r\n"}
skripte = ["Skripte/Velka.py", "Skripte/EreignisHandler.py", "Skripte/TeamEreignisse.py"]
ordner = [f"{o}/{n}" for o in ["Zeitung", "Trainingswochen", "Repertoire"] for n in sorted(os.listdir(f"{daten}/{o}"))]
tabelle = [(n, daten) for n in feste] + [(n, caches) for n in cachedateien] + [(n, daten) for n in fragen] + \
    [(n, None) for n in eigene] + [(n, daten) for n in skripte + ordner] + [("Data.Velka/Quarvel2007.dat", daten)]
os.makedirs(ziel, exist_ok=True)
for index, (name, wurzel) in enumerate(tabelle):
    if name in eigene:
        with open(f"{ziel}/{index:03d}", "wb") as saat:
            saat.write(bytes([index]) + eigene[name])
        continue
    pfad = f"{wurzel}/{name}" if wurzel and name else None
    if not pfad or not os.path.isfile(pfad) or os.path.getsize(pfad) > 65536:
        continue
    with open(pfad, "rb") as quelle, open(f"{ziel}/{index:03d}", "wb") as saat:
        saat.write(bytes([index]) + quelle.read())
