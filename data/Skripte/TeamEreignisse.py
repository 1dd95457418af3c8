"""Events in the dressing room. The event Team_X is the function of that name here."""
from Velka import frage, melde, setze


def Team_Mannschaftsabend(user):
    setze("TEAMSTIMMUNG", user, 1)
    setze("GELDAENDERUNG", user, "SONSTIGES_SONSTIGES_AUFWAND", -2000)
    melde("SKRIPT_MANNSCHAFTSABEND")


def Team_Streit(user):
    spieler = frage("HITZKOPFERMITTELN", user)
    if spieler is None:
        return
    setze("TEAMSTIMMUNG", user, -1)
    melde("SKRIPT_STREIT", frage("VORNAMENHOLEN", spieler), frage("NAMENHOLEN", spieler))
    setze("FOLGEEREIGNISERZEUGEN", user, "Team_Aussprache", 2)


def Team_Aussprache(user):
    setze("TEAMSTIMMUNG", user, 1)
    melde("SKRIPT_AUSSPRACHE")
