"""Decides every Monday what happens to a manager in the coming week."""
from Velka import chance, frage, setze


def EreignisHandler(user):
    if frage("ANZAHLDERAUFRUFEDIESESAISON", user, "Team_Mannschaftsabend") == 0 and chance(10):
        setze("EREIGNISERZEUGEN", user, "Team_Mannschaftsabend")
    if chance(4):
        setze("EREIGNISERZEUGEN", user, "Team_Streit")
