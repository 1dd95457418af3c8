/*
 * Picks the players whom a country honours from the season statistics of its first league, raises
 * one ability of each and enters the result in the country. The gala runs both elections on the
 * spot, through temporary events with its own date and country, then honours the top scorers. The
 * player election ranks by places in the elevens of the matchday and draws among those level at
 * the top. Without the statistics no player is honoured.
 */
#include "events/EhrungsEreignisse.h"

#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "statistics/StatistikLigaSaison.h"
#include "world/Land.h"
#include "world/Liga.h"

namespace {

constexpr int kFaehigkeitSpielerDesJahres = Faehigkeit::Spielintelligenz;
constexpr int kFaehigkeitTorjaeger = Faehigkeit::Schusskraft;

// A result other than null proves that the country and its first league exist, so callers test
// only the result before they use either.
CStatistikLigaSaison* StatistikDerErstenLiga(const CLand* land) {
    return land && land->GetErsteLiga() ? land->GetErsteLiga()->GetStatistikLigaSaison() : nullptr;
}

void Ehre(CSpieler* spieler, int faehigkeit, Signal signal) {
    if (!spieler) return;
    spieler->ErhoeheFaehigkeit(faehigkeit, 1);
    spieler->BerechnePositionsstaerken();
    // The honour is news for the manager of the player's club; a club that its owner runs without one tells nobody.
    if (const CVerein* verein = spieler->GetVereinObjekt(); verein && !verein->IstComputer() && verein->GetUserObjekt())
        SendeInEinerStunde(signal, verein->GetUserId(), spieler->GetId());
}

/// Pairs of player and places in an eleven of the matchday; the most first, then by ID.
std::vector<std::pair<int, int>> ZaehleBerufungen(const CStatistikLigaSaison& statistik) {
    std::map<int, int> berufungen;
    for (int i = 0; i < statistik.GetAnzahlElfDesSpieltags(); ++i) {
        SElfDesSpieltags elf;
        if (!statistik.GetElfDesSpieltags(i, elf)) continue;
        for (const SElfPosition& position : elf) ++berufungen[static_cast<int>(position.Spieler)];
    }
    // Places without a player were counted under -1; left in, they could win the election.
    berufungen.erase(-1);
    std::vector<std::pair<int, int>> liste(berufungen.begin(), berufungen.end());
    // Stable, so that the map's ascending IDs survive among equals: 3 with two, 7 with five and 9
    // with five become 7, 9, 3.
    std::ranges::stable_sort(liste, std::greater(), &std::pair<int, int>::second);
    return liste;
}

} // namespace

bool CEreignisWahlZumTrainerDesJahres::Execute() {
    if (CLand* land = Finde<CLand>(m_iLandId)) land->WaehleTrainerDesJahres();
    return false;
}

bool CEreignisWahlZumSpielerDesJahres::Execute() {
    CLand* const land = Finde<CLand>(m_iLandId);
    const CStatistikLigaSaison* const statistik = StatistikDerErstenLiga(land);
    if (!statistik) return false;
    std::vector<std::pair<int, int>> liste = ZaehleBerufungen(*statistik);
    if (liste.empty()) return false;

    const auto gleichauf =
        static_cast<std::uint32_t>(std::ranges::count(liste, liste.front().second, &std::pair<int, int>::second));
    // A number is drawn only for a tie: counts of 5, 5 and 4 draw between the first two.
    const auto sieger = liste.begin() + (gleichauf > 1 ? Zufall(gleichauf) : 0);
    // Those whom the winner passes keep their order for the votes: with B drawn, A, B, C becomes
    // B, A, C.
    std::rotate(liste.begin(), sieger, sieger + 1);
    land->SetSpielerDesJahres(liste.front().first);
    Ehre(Finde<CSpieler>(liste.front().first), kFaehigkeitSpielerDesJahres, Signal::SpielerDesJahres);

    const std::array<int, 3> stimmen = CLand::LoseStimmenAus(land->GetErsteLiga()->GetAnzahlTeams());
    for (std::size_t platz = 0; platz < std::min(liste.size(), stimmen.size()); ++platz)
        land->AddSpielerDesJahresErgebnis(liste[platz].first, stimmen[platz]);
    return false;
}

bool NSpielkern_dll::CEreignisSportgala::Execute() {
    CEreignisWahlZumTrainerDesJahres(GetDatum(), m_iLandId).Execute();
    CEreignisWahlZumSpielerDesJahres(GetDatum(), m_iLandId).Execute();

    CLand* const land = Finde<CLand>(m_iLandId);
    std::vector<IStatistikLigaSaison::STorjaeger> torjaeger;
    if (CStatistikLigaSaison* statistik = StatistikDerErstenLiga(land)) statistik->GetTorjaeger(torjaeger, -1);
    for (const IStatistikLigaSaison::STorjaeger& eintrag : torjaeger) {
        // The first entry sets the mark and whoever is level with it is honoured too: sums of 20,
        // 20 and 18 honour two. Without statistics the list is empty, so a null country is not
        // touched here.
        if (!eintrag.Spieler || eintrag.Summe() < torjaeger.front().Summe()) continue;
        Ehre(Konkret(eintrag.Spieler), kFaehigkeitTorjaeger, Signal::Torschuetzenkoenig);
        land->AddAuszeichnung(eintrag.Spieler->GetId(), eintrag.Summe());
    }
    SendeAnUser(Signal::Sportgala, kAnAlle, m_iLandId);
    return false;
}
