"""Runs when a game is started or loaded, and holds what the event scripts share."""
import PythonHandler


def Velka():
    PythonHandler.dbug("The event scripts are ready.")


def frage(schluessel, *argumente):
    """Asks the game; None where it answers "false"."""
    antwort = PythonHandler.GetString(schluessel + ":" + ":".join(map(str, argumente)))
    return None if antwort == "false" else antwort


def setze(schluessel, *argumente):
    return PythonHandler.SetString(schluessel + ":" + ":".join(map(str, argumente)))


def chance(prozent):
    """Draws from the game's own generator, so that a seed gives the same events."""
    return frage("RANDOMNUMBER") % 100 < prozent


def melde(text, *werte):
    """Shows the front end's text of that key to the manager whose event is running."""
    setze("EREIGNISDARSTELLEN", 7, text, *werte)
