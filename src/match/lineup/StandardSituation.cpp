/*
 * Holds who takes a set piece and whom it may be aimed at, as three lists of player ids with the
 * settings that belong to its kind. Fuellen builds the lists from a team: AddSpieler enters each
 * eligible player in all three, then the takers are sorted by shooting accuracy and the targets by
 * heading. Whether a goalkeeper is eligible depends on m_iTyp, so the kind has to be set before
 * the lists are filled. Felder is the one field order that Save and Load share.
 */
#include "spielkern/StandardSituation.h"

#include "foundation/Archiv.h"
#include "people/Spieler.h"
#include "teams/Team.h"

namespace {

// The pair compares the skill first and the base strength only on a tie: skill 7 with strength 60
// beats 7 with 55, but loses to 8 with 40. Equal players give false both ways, as the sort
// requires.
bool IstBesser(const CSpieler* a, const CSpieler* b, int faehigkeit) {
    const auto wert = [&](const CSpieler* spieler) {
        return std::pair(spieler->GetFaehigkeit(faehigkeit), ZuInt(spieler->GetGrundStaerke()));
    };
    return wert(a) > wert(b);
}

// Players who compare equal keep the order in which they were added. Each id must belong to an
// existing player, because the comparison reads both.
void Sortiere(std::vector<int>& ids, bool (*vergleich)(ISpieler*, ISpieler*)) {
    std::stable_sort(ids.begin(), ids.end(),
                     [&](int a, int b) { return vergleich(Finde<CSpieler>(a), Finde<CSpieler>(b)); });
}

} // namespace

void CStandardSituation::SetzeArt(StandardArt art) {
    static constexpr std::array<int, 3> kOptionen[kAnzahlStandardArten] = {
        {0, 1, -1}, {2, 1, -1}, {0, 1, -1}, {4, 1, -1}, {2, 1, -1}, {5, 1, -1}, {1, -1, -1}};

    m_iTyp = m_iArt = art;
    // A kind outside the table keeps the options set before, while the values below are still set
    // for it.
    if (Zahl(art) >= 0 && Zahl(art) < kAnzahlStandardArten) m_aiOptionen = kOptionen[Zahl(art)];
    const bool direkt = art == StandardArt::FreistossDirekt || art == StandardArt::Elfmeter;
    m_u8Wert1 = direkt ? 0 : 100;
    m_u8Wert2 = direkt ? 0 : 50;
    m_bEinzelschuetze = direkt;
    m_bZweiteListe = !direkt;
}

bool CStandardSituation::VergleicheGenauigkeit(ISpieler* a, ISpieler* b) {
    return IstBesser(Konkret(a), Konkret(b), Faehigkeit::Schussgenauigkeit);
}

bool CStandardSituation::VergleicheKopfball(ISpieler* a, ISpieler* b) {
    return IstBesser(Konkret(a), Konkret(b), Faehigkeit::Kopfball);
}

void CStandardSituation::Fuellen(ITeam* team) {
    for (auto* liste : {&m_viSchuetzen, &m_viZiel1, &m_viZiel2}) liste->clear();
    if (!team) return;
    for (const CSpieler* spieler : Konkret(team)->Spieler()) AddSpieler(spieler);
    Sortiere(m_viSchuetzen, VergleicheGenauigkeit);
    Sortiere(m_viZiel1, VergleicheKopfball);
    // Replaces the unsorted entries from AddSpieler with the finished order, which saves sorting
    // the same list again.
    m_viZiel2 = m_viZiel1;
}

// Goalkeepers are left out of each kind but the penalty.
void CStandardSituation::AddSpieler(const ISpieler* spieler) {
    if (!spieler || (Konkret(spieler)->IstTorwart() && m_iTyp != StandardArt::Elfmeter)) return;
    for (auto* liste : {&m_viSchuetzen, &m_viZiel1, &m_viZiel2}) liste->push_back(spieler->GetId());
}

void CStandardSituation::RemoveSpieler(int spielerId) {
    for (auto* liste : {&m_viSchuetzen, &m_viZiel1, &m_viZiel2})
        if (const auto eintrag = std::find(liste->begin(), liste->end(), spielerId); eintrag != liste->end())
            liste->erase(eintrag);
}

// Takes over everything but m_iTyp, so this object goes on admitting or refusing goalkeepers by
// its own kind, even though m_iArt now comes from the source.
void CStandardSituation::Zuweisen(const CStandardSituation& quelle) {
    const StandardArt typ = m_iTyp;
    *this = quelle;
    m_iTyp = typ;
}

template <class Archiv>
void CStandardSituation::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Standardposition);
    a(m_iTyp, m_iArt, m_aiOptionen, m_u8Wert1, m_u8Wert2, m_bEinzelschuetze, m_bZweiteListe, m_viSchuetzen, m_viZiel1,
      m_viZiel2);
    // The front end looks each listed player up by what the list holds: a small number would be taken for whoever
    // stands at that place among the players.
    if constexpr (Archiv::LIEST)
        for (const auto* liste : {&m_viSchuetzen, &m_viZiel1, &m_viZiel2})
            a.Pruefe(std::ranges::all_of(*liste, NichtPerPlatz<CSpieler>));
}

void CStandardSituation::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CStandardSituation::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}
