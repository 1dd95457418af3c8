#pragma once

#include "spielkern/StadionDaten.h"

#include <vector>

class CVerein;

template <class Archiv>
void Felder(Archiv& a, SBaumassnahme& massnahme) {
    a(massnahme.m_u8Restwochen, massnahme.m_u8Rasen, massnahme.m_eArt, massnahme.m_u8Zielstufe, massnahme.m_u8Reserve);
}

/// Takes a week off a work's time; true when the work ends. A work of no weeks ends with the first.
template <class Zaehler>
bool ZaehleWocheAb(Zaehler& restwochen) {
    if (restwochen > 0) --restwochen;
    return restwochen == 0;
}

/// Takes a week off every measure or notice; those that end go to `fertig` and leave the list.
template <class Arbeit, class Zaehler, class Fertig>
void ZaehleWocheAb(std::vector<Arbeit>& arbeiten, Zaehler Arbeit::*restwochen, Fertig fertig) {
    for (auto arbeit = arbeiten.begin(); arbeit != arbeiten.end();) {
        if (ZaehleWocheAb(*arbeit.*restwochen)) {
            fertig(*arbeit);
            arbeit = arbeiten.erase(arbeit);
        } else {
            ++arbeit;
        }
    }
}

/// The weeks that the first measure of a kind still takes, or 0.
int GetRestwochen(const std::vector<SBaumassnahme>& massnahmen, AnlagenArt art);
/// Hands a finished work's notice to the human who manages or owns the club, if there is one.
void MeldeFertigstellung(const CVerein* verein, const SBaumeldung& meldung);
