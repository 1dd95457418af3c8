/*
 * Holds a team's tactical settings, which are changed one at a time through SetzeEigenschaft or
 * several at once through a basic orientation. An orientation overwrites the style of play, the
 * effort, three attack weights, the pressure phase and the first switch, so single settings that
 * should differ from it have to be made afterwards.
 */
#include "match/Taktik.h"

#include "foundation/Archiv.h"

void CTaktik::SetzeGrundausrichtung(int ausrichtung) {
    struct SVorgabe {
        int gewicht0, gewicht1, gewicht2, drangphase;
        std::uint8_t schalter;
    };
    static constexpr SVorgabe kVorgaben[] = {
        {1, 2, 2, 0, 0}, {2, 1, 2, 0, 0}, {0, 0, 0, 0, 0}, {3, 2, 3, 2, 0}, {3, 3, 3, 3, 1}};

    m_iGrundausrichtung = ausrichtung;
    // An orientation without a preset is stored, but the other settings stay as they were.
    if (ausrichtung < 0 || ausrichtung >= std::ssize(kVorgaben)) return;
    const SVorgabe& vorgabe = kVorgaben[ausrichtung];
    m_iSpielweise = ausrichtung;
    m_iEinsatz = 2;
    // The fourth weight belongs to no preset and keeps its value. Orientation 3, for example,
    // gives the weights 3, 2 and 3 and a pressure phase of 2.
    m_aiAngriffsgewicht = {vorgabe.gewicht0, vorgabe.gewicht1, vorgabe.gewicht2, m_aiAngriffsgewicht[3]};
    m_iDrangphase = vorgabe.drangphase;
    m_au8Schalter[0] = vorgabe.schalter;
}

int CTaktik::SetzeEigenschaft(TaktikEigenschaft eigenschaft, int wert) {
    // Keeps the low eight bits, so for the byte-sized settings and the offside trap 256 counts as
    // 0.
    const auto byte = static_cast<std::uint8_t>(wert);
    switch (eigenschaft) {
        using enum TaktikEigenschaft;
    case Angriffsgewicht0: m_aiAngriffsgewicht[0] = wert; break;
    case Angriffsgewicht1: m_aiAngriffsgewicht[1] = wert; break;
    case Angriffsgewicht2: m_aiAngriffsgewicht[2] = wert; break;
    case Angriffsgewicht3: m_aiAngriffsgewicht[3] = wert; break;
    case Einsatz: m_iEinsatz = wert; break;
    case Grundausrichtung: SetzeGrundausrichtung(wert); break;
    case Spielweise: m_iSpielweise = wert; break;
    case Schalter0: m_au8Schalter[0] = byte; break;
    case Schalter1: m_au8Schalter[1] = byte; break;
    case Drangphase: m_iDrangphase = wert; break;
    case Abseitsfalle: m_bAbseitsfalle = byte != 0; break;
    case Raumaufteilung: m_iRaumaufteilung = wert; break;
    case GeschonterSpieler: m_iGeschonterSpielerId = wert; break;
    case Spielmacher: m_iSpielmacherId = wert; break;
    case Zusatzwert: m_u8Zusatzwert = byte; break;
    }
    return 0;
}

template <class Archiv>
void CTaktik::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Taktik);
    // The order is the stream format shared by Save and Load; the fourth weight stands apart from
    // the other three.
    a(m_iSpielmacherId, m_iGrundausrichtung, m_iEinsatz, m_iSpielweise, m_aiAngriffsgewicht[0], m_aiAngriffsgewicht[1],
      m_aiAngriffsgewicht[2], m_iDrangphase, m_iRaumaufteilung, m_aiAngriffsgewicht[3], m_au8Schalter, m_bAbseitsfalle,
      m_u8Zusatzwert);
}

void CTaktik::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CTaktik::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}
