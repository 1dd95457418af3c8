/*
 * Keeps one country's records: its cup figures, finals, qualifiers, coaches of the year and
 * dearest transfers. Match, league and transfer events are booked into these lists as they happen,
 * and the getters hand them out by appending to the caller's list or by pointer. Saving and
 * loading share a single field list, and loading then checks the IDs it has read. The stadium
 * ranking is the exception, as it is worked out from the world's stadiums at each call and stores
 * nothing.
 */
#include "statistics/StatistikLand.h"

#include "people/Angestellte.h"
#include "stadium/Stadion.h"
#include "statistics/Hilfen.h"
#include "world/Platzierung.h"
#include "world/Tabelle.h"

STATISTIK_FELDER(SQualifikant, e.TeamId, e.Saison, e.Punkte, e.Tordifferenz, e.Platz)
STATISTIK_FELDER(STrainerDesJahres, e.TrainerId, e.Wert1, e.Wert2, e.Produkt, e.VereinId, e.Saison)
STATISTIK_FELDER(SLandTransfer, e.Spieler, e.Datum, e.Abloese, e.AlterTeamId, e.NeuerTeamId)

template <class Archiv>
void CStatistikLand::Felder(Archiv& a) {
    // Writing and reading both run through this function, so the order here is the layout of the
    // savegame. A field moved or added on its own would make older savegames read wrongly.
    a.Tag(SpielstandTag::StatistikLand);
    a(PokalStatistik, Endspiele, Qualifikanten, TrainerDesJahres, Transfers);
}

void CStatistikLand::SaveDaten(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CStatistikLand::LoadDaten(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // The checks look at the lists just read, so they must come after the fields. An empty list
    // passes.
    a.Pruefe(CStatistikPokalendspiele::JedeUnterIhremPokal(Endspiele) &&
             CStatistikPokalendspiele::NennenPerId(Endspiele) && PokalStatistik.NenntPerId());
    // Qualifiers, coaches of the year and transfers name their teams, coaches, clubs and players by their IDs.
    a.Pruefe(std::ranges::all_of(Qualifikanten, [](const SQualifikant& e) { return NichtPerPlatz<CTeam>(e.TeamId); }) &&
             std::ranges::all_of(TrainerDesJahres,
                                 [](const STrainerDesJahres& e) {
                                     return NichtPerPlatz<CAngestellte>(e.TrainerId) &&
                                            NichtPerPlatz<CVerein>(e.VereinId);
                                 }) &&
             std::ranges::all_of(Transfers, [](const SLandTransfer& e) {
                 return NichtPerPlatz<CSpieler>(e.Spieler) && NichtPerPlatz<CTeam>(e.AlterTeamId) &&
                        NichtPerPlatz<CTeam>(e.NeuerTeamId);
             }));
}

void CStatistikLand::GetPokale(std::vector<int>& ids) const {
    for (const auto& [id, liste] : Endspiele)
        if (PerId<CPokal>(id)) ids.push_back(id);
}

// The lookup comes first because the index operator would insert an empty entry for a cup that has
// had no final yet. The result points into this object's own map.
IStatistikPokalendspiele* CStatistikLand::GetEndspiele(int id) {
    return Endspiele.contains(id) ? &Endspiele[id] : nullptr;
}
IStatistikPokal* CStatistikLand::GetPokalStatistik() { return &PokalStatistik; }
// Appends to what the caller already holds. The minimum keeps the end within the list when it has
// fewer than five entries.
void CStatistikLand::GetQualifikanten(std::vector<SQualifikant>& liste) const {
    liste.insert(liste.end(), Qualifikanten.begin(),
                 Qualifikanten.begin() + std::min<std::size_t>(Qualifikanten.size(), 5));
}
// Only the cup figures start afresh; finals, qualifiers, coaches and transfers carry over into the
// next season.
void CStatistikLand::SaisonAbschluss() {
    PokalStatistik.Leeren();
    MarkChanged();
}

void CStatistikLand::SpielAuswertenLand(const CSpielbericht* spiel) {
    const CPokal* pokal = spiel->GetPokalObjekt();
    // The country comes from the cup, so the final is booked there whichever object the call was
    // made on. A match without a cup, one that is no final, a league relegation final or a country
    // without statistics books nothing.
    auto* land = pokal && pokal->IstFinale() && pokal->GetTyp() != PokalTyp::LigaRelegation
                     ? FindeStatistik<CStatistikLand>(pokal->GetLandId())
                     : nullptr;
    if (!land) return;
    // The first final of a cup creates its list; later ones get the existing list back and add to
    // it.
    land->Endspiele.try_emplace(pokal->GetId(), pokal->GetId()).first->second.AddSpiel(spiel);
    land->MarkChanged();
}

void CStatistikLand::BucheQualifikanten(CLiga* liga) {
    for (int i = 0; i < liga->GetAnzahlTeams(); ++i) {
        const auto art = CPlatzierung::GetTabellenplatzArt(liga->GetLandId(), liga->GetId(), i);
        // The range test relies on the order of the enumerators: a kind inserted between these two
        // would count as a qualifying place. The index counts from 0 and the stored place from 1,
        // so index 3 is saved as place 4.
        if (const auto* z = liga->GetPlatzierungZeile(i);
            z && art >= PlatzierungsArt::ChampionsLeague && art <= PlatzierungsArt::Suedamerika)
            Qualifikanten.push_back(
                {z->GetTeamId(), static_cast<std::uint16_t>(GetSaisonjahr()), static_cast<std::uint8_t>(z->GetPunkte()),
                 static_cast<std::uint8_t>(z->GetTordifferenz()), static_cast<std::uint8_t>(i + 1)});
    }
    SortiereAbsteigend(Qualifikanten, [](const auto& e) { return std::pair(-e.Punkte, -e.TeamId); });
    MarkChanged();
}

void CStatistikLand::AddTrainerDesJahres(int id, std::uint8_t stimmen, std::uint8_t ligaTeams) {
    // With 18 teams and 50 votes the product is 18 * 0.01 * 50 = 9. The club is stored as it is
    // now, so a later move of the coach leaves the entry alone; it is -1 if the ID finds nobody.
    TrainerDesJahres.push_back({id, stimmen, ligaTeams, ligaTeams * 0.01f * stimmen,
                                PerId<CAngestellte>(id) ? PerId<CAngestellte>(id)->GetVereinId() : -1,
                                static_cast<std::uint16_t>(GetSaisonjahr())});
    MarkChanged();
}

void CStatistikLand::AddLandTransfer(std::uint32_t abloese, int spielerId, int alterTeamId, int neuerTeamId,
                                     const CDatum& datum) {
    // Free transfers never enter the list. The sort below also cuts it to the 25 highest fees, so
    // a new entry cheaper than all of a full list drops out again at once.
    if (abloese == 0) return;
    Transfers.push_back({CSpielerReferenz(spielerId), datum, abloese, alterTeamId, neuerTeamId});
    SortiereAbsteigend(
        Transfers, [](const auto& e) { return e.Abloese; }, 25);
    MarkChanged();
}

void CStatistikLand::SpieltagFortschreibenLand(int id, const std::vector<ISpielbericht*>& spiele) {
    // The owner's ID is the country's ID here, so matchdays of another country's cups and of IDs
    // that are no cup are passed over.
    if (const CPokal* pokal = PerId<CPokal>(id); pokal && pokal->GetLandId() == GetBesitzerId())
        PokalStatistik.SpieltagFortschreiben(id, spiele);
}

// A country of -1 means the whole world. Stadiums without an owning club are left out even then.
// Candidates are gathered in a list of their own, so that sorting and cutting to ten leaves the
// caller's earlier entries untouched.
void SammleGroessteStadien(std::vector<SGrossesStadion>& stadien, int landId) {
    std::vector<SGrossesStadion> kandidaten;
    for (const CStadion* stadion : Verwaltung<CStadion>()) {
        // A stadium lies in the country of the club that owns it.
        const CVerein* verein = stadion->GetVereinsId() == -1 ? nullptr : PerId<CVerein>(stadion->GetVereinsId());
        const int land = verein ? verein->GetLandId() : -1;
        if (verein && (landId == -1 || land == landId))
            kandidaten.push_back({stadion->GetId(), stadion->GetVereinsId(),
                                  static_cast<std::uint32_t>(stadion->GetKapazitaet(true)), land});
    }
    // The ten largest; of equal ones the older stadium.
    SortiereAbsteigend(
        kandidaten, [](const SGrossesStadion& s) { return std::pair(s.Kapazitaet, -s.StadionId); }, 10);
    stadien.insert(stadien.end(), kandidaten.begin(), kandidaten.end());
}

void CStatistikLand::GetGroessteStadien(std::vector<SGrossesStadion>& stadien) const {
    SammleGroessteStadien(stadien, GetBesitzerId());
}
