// Where a team stands in its league and its cups.

#include "clubs/Verein.h"
#include "cups/LigaRelegation.h"
#include "cups/Pokal.h"
#include "foundation/Nachschlagen.h"
#include "statistics/StatistikInternational.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Tabelle.h"

namespace {

// Answers questions about a team's standing by asking its league, its country and the cups afresh
// on each call; the only result kept is the map of table places that MerkeTabellenplaetze fills
// and GetPlatzwert reads. League questions start from GetLigaObjekt and have a fallback for a team
// without a league. Cup questions run through the small helpers below, which read -1 as "no such
// round"; SpieltMit and HatGewonnen also accept a null cup. Table places count from 0, and 0xFF,
// which becomes -1 when cast to a signed byte, stands for no place.
constexpr std::uint8_t kKeinPlatz = 0xFF;

/// The interface may draw random numbers for the entry round, but it does not change the team.
bool HatEinstiegsrunde(const CPokal& pokal, const CTeam& team) {
    return pokal.GetEinstiegsrunde(const_cast<CTeam*>(&team)) != -1;
}

bool IstAusgeschieden(const CPokal& pokal, const CTeam& team) {
    return pokal.GetAusscheidungsrunde(team.GetId()) != -1;
}

bool SpieltMit(const CPokal* pokal, const CTeam& team) {
    // The entry round is asked first, so IstTeilnehmer only runs for a team without one. Swapping
    // the two would change how often the entry round is asked, and with it the random numbers it
    // may draw.
    return pokal && (HatEinstiegsrunde(*pokal, team) || pokal->IstTeilnehmer(team.GetId()));
}

bool HatGewonnen(const CPokal* pokal, const CTeam& team) {
    // The title holder counts only once the current round equals the number of rounds; a team that
    // holds the title while the cup is still running has not won it here.
    return pokal && pokal->GetAktuelleRunde() == pokal->GetAnzahlRunden() &&
           pokal->GetTitelverteidiger() == team.GetId();
}

CPokal* GetLandespokal(const CTeam& team) {
    const CLand* land = team.GetLand();
    return land ? CLand::GetNationalerPokal(land, false) : nullptr;
}

/// The country's main cup as the interviews know it; league cups and super cups do not count.
const CPokal* FindeHauptpokal(int landId) {
    for (const CPokal* pokal : Verwaltung<CPokal>()) {
        // The first cup that fits in the order of the collection wins, and a country without one
        // gives null, which the caller must check.
        if (pokal->GetLandId() == landId &&
            IstEinsVon(pokal->GetTyp(), PokalTyp::DFBPokal, PokalTyp::NationalerPokal, PokalTyp::FACup,
                       PokalTyp::FrankreichPokal, PokalTyp::ItalienPokal, PokalTyp::CopaDelRey, PokalTyp::MemphisCup))
            return pokal;
    }
    return nullptr;
}

bool StehtAufStartplatz(const CTeam& team, StartplatzArt art) {
    const CStatistikInternational* statistik = GetStatistikInternational();
    if (!statistik) return false;
    // Both zeros together describe an empty range, so no place matches if the call leaves them as
    // they are. With a first place of 3 and a count of 2, the places 3 and 4 match.
    int erster = 0;
    int anzahl = 0;
    statistik->GetStartplaetze(team.GetLandId(), art, &erster, &anzahl);
    // The start places count from 1, the table position from 0; a team without one stands on none.
    const int platz = team.GetTabellenplatz() + 1;
    return platz >= erster && platz < erster + anzahl;
}

} // namespace

ILiga* CTeam::GetLiga() const { return GetLigaObjekt(); }

int CTeam::GetLigaStufe() const {
    const CLiga* liga = GetLigaObjekt();
    return liga ? liga->GetStufe() : KEINE_LIGASTUFE;
}

int CTeam::GetLigaKlasse() const {
    const int stufe = GetLigaStufe();
    // Levels 0 to 3 become classes 1 to 4; any other level ends in class 5.
    return stufe >= 0 && stufe <= 3 ? stufe + 1 : 5;
}

int CTeam::GetSpielklasse() const {
    if (const CLiga* liga = GetLigaObjekt()) return liga->GetStufe();
    const CLand* land = GetLand();
    // A team without a league is put one level below the lowest league of its country: with a
    // lowest level of 2 it gets 3. A country whose lowest level is already 3 has no room below.
    const int tiefste = land ? land->GetTiefsteLigaStufe() : KEINE_LIGASTUFE;
    return tiefste >= 0 && tiefste <= 2 ? tiefste + 1 : KEINE_LIGASTUFE;
}

int CTeam::GetLigaRang() const {
    if (IstTopteam()) return 0;
    const int stufe = GetLigaStufe();
    if (stufe < 0 || stufe > 3) return 6;
    const CLand* land = GetLand();
    // Lower is better: 0 is kept for top teams and 6 for teams outside the four levels. The top
    // division gives 1 in a country of class 4 and 2 elsewhere, so the fourth level ends at 4 or
    // 5.
    return stufe + (land && land->GetLigaKlasse() == 4 ? 1 : 2);
}

bool CTeam::IstAufsteiger() const {
    const CLiga* vorher = Finde<CLiga>(m_iLigaIdVorsaison);
    const CLiga* jetzt = GetLigaObjekt();
    // A higher level number means a lower division. Coming from no league at all into one also
    // counts as promotion.
    return jetzt && (!vorher || vorher->GetStufe() > jetzt->GetStufe());
}

bool CTeam::IstAbsteiger() const {
    const CLiga* vorher = Finde<CLiga>(m_iLigaIdVorsaison);
    const CLiga* jetzt = GetLigaObjekt();
    // Mirrors IstAufsteiger: dropping out of the leagues counts as relegation. A team without a
    // league in both seasons is neither.
    return vorher && (!jetzt || vorher->GetStufe() < jetzt->GetStufe());
}

std::uint8_t CTeam::GetTabellenplatz() const {
    const CLiga* liga = GetLigaObjekt();
    return liga ? static_cast<std::uint8_t>(liga->Platzierung(GetId())) : kKeinPlatz;
}

std::uint8_t CTeam::GetPrognoseplatz() const {
    const CLiga* liga = GetLigaObjekt();
    if (!liga) return kKeinPlatz;
    // Last season's place says little after a change of division, so a promoted team starts from
    // the number of teams and a relegated one from 3.
    const auto vorher = static_cast<std::int8_t>(IstAufsteiger()  ? liga->GetAnzahlTeams()
                                                 : IstAbsteiger() ? 3
                                                                  : m_u8PlatzVorsaison);
    // The signed cast turns kKeinPlatz into the -1 tested below.
    const auto jetzt = static_cast<std::int8_t>(GetTabellenplatz());
    const int spieltage = liga->GetVorgabeSpieltage();
    if (jetzt == -1 || spieltage == 0) return static_cast<std::uint8_t>(vorher);
    const int gespielt = liga->GetAktuellerSpieltag();
    // Weights the current place by the matchdays played and the earlier one by those left. Place 4
    // now and 10 before, after 17 of 34 matchdays, give (68 + 170) / 34 = 7 before the half is
    // added. The sum is cast before dividing to keep the fraction.
    return static_cast<std::uint8_t>(
        ZuInt(static_cast<double>(jetzt * gespielt + vorher * (spieltage - gespielt)) / spieltage + 0.5));
}

// Gives -1 for a table that was never stored.
std::int8_t CTeam::GetPlatzwert(PlatzwertTyp tabelle) const { return WertOder(m_mapPlaetze, tabelle, std::int8_t{-1}); }

void CTeam::MerkeTabellenplaetze() {
    const CLiga* liga = GetLigaObjekt();
    // Without a league the places stored earlier stay as they are.
    if (!liga) return;
    // Runs parallel to kAnsichten: entry i here is the key for the place read with view i. Add or
    // reorder entries in both, or places end up under the wrong key.
    static constexpr PlatzwertTyp kSchluessel[] = {PlatzwertTyp::Gesamt, PlatzwertTyp::Heim, PlatzwertTyp::Auswaerts,
                                                   PlatzwertTyp::ErsteHalbzeit, PlatzwertTyp::ZweiteHalbzeit};
    static constexpr TabellenAnsicht kAnsichten[] = {TabellenAnsicht::Gesamt, TabellenAnsicht::Heim,
                                                     TabellenAnsicht::Auswaerts, TabellenAnsicht::ErsteHalbzeit,
                                                     TabellenAnsicht::ZweiteHalbzeit};
    static constexpr std::pair<PlatzwertTyp, TabellenArt> kTabellen[] = {
        {PlatzwertTyp::Haupttabelle, TabellenArt::Haupt},
        {PlatzwertTyp::GruppeA, TabellenArt::GruppeA},
        {PlatzwertTyp::GruppeB, TabellenArt::GruppeB},
        {PlatzwertTyp::Relegation, TabellenArt::Relegation},
    };
    std::array<int, std::size(kAnsichten)> plaetze{};
    liga->GetPlatzierungen(GetId(), kAnsichten, plaetze);
    for (std::size_t i = 0; i < plaetze.size(); ++i)
        m_mapPlaetze[kSchluessel[i]] = static_cast<std::int8_t>(plaetze[i]);
    for (const auto& [schluessel, art] : kTabellen) {
        const ITabelle* tabelle = liga->GetTabelle(art);
        // A missing table is written as -1 rather than skipped, so a place from an earlier call
        // cannot linger.
        m_mapPlaetze[schluessel] = static_cast<std::int8_t>(tabelle ? tabelle->GetPlatz(GetId()) : -1);
    }
    MarkChanged();
}

CPokal* CTeam::GetNatPokal() const {
    CPokal* pokal = GetLandespokal(*this);
    // Unlike IstImNatPokal, this also accepts a team that is a participant without having an entry
    // round.
    return pokal && (SpieltMit(pokal, *this) || IstAusgeschieden(*pokal, *this)) ? pokal : nullptr;
}

IPokal* CTeam::IstImNatPokal() const {
    CPokal* pokal = GetLandespokal(*this);
    return pokal && (HatEinstiegsrunde(*pokal, *this) || IstAusgeschieden(*pokal, *this)) ? pokal : nullptr;
}

CPokal* CTeam::GetIntPokalObjekt() const {
    CPokal* championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    CPokal* uefaCup = CPokal::GetPokalByTyp(PokalTyp::UEFACup);
    // SpieltMit is false for a null cup, so the Champions League pointer is known to be set after
    // this line.
    if (!SpieltMit(championsLeague, *this)) return SpieltMit(uefaCup, *this) ? uefaCup : nullptr;
    // Some teams that drop out of the Champions League go on in the UEFA Cup.
    return IstAusgeschieden(*championsLeague, *this) && SpieltMit(uefaCup, *this) ? uefaCup : championsLeague;
}

IPokal* CTeam::GetIntPokal() const { return GetIntPokalObjekt(); }

void CTeam::GetPokale(bool mitAusgeschiedenen, std::vector<IPokal*>& pokale) const {
    // Appends to the caller's vector without clearing it. An entry round alone does not count
    // here.
    for (CPokal* pokal : Verwaltung<CPokal>()) {
        if (pokal->IstTeilnehmer(GetId()) || (mitAusgeschiedenen && IstAusgeschieden(*pokal, *this)))
            pokale.push_back(pokal);
    }
}

bool CTeam::IstNochImPokal(bool aktuell) const {
    const CPokal* landespokal = GetLandespokal(*this);
    if (aktuell) {
        for (const PokalTyp typ : {PokalTyp::ChampionsLeague, PokalTyp::UEFACup, PokalTyp::AfricanChampionsLeague,
                                   PokalTyp::CopaLibertadores}) {
            const CPokal* pokal = CPokal::GetPokalByTyp(typ);
            if (!pokal) continue;
            const bool dabei = pokal->GetTeilnehmer(GetId()) || pokal->IstTeilnehmer(GetId());
            // A team that is out of the cup can still pass through its entry round or as title
            // holder.
            if ((dabei && !IstAusgeschieden(*pokal, *this)) || HatEinstiegsrunde(*pokal, *this) ||
                pokal->GetTitelverteidiger() == GetId())
                return true;
        }
        // For the current state, the national cup counts only through its title holder.
        return landespokal && landespokal->GetTitelverteidiger() == GetId();
    }
    const CLiga* liga = GetLigaObjekt();
    // Comes before the cup wins, so a league without international places answers false even for a
    // cup winner. It also keeps the place index below from becoming -1.
    if (!liga || liga->GetInternationalePlaetze() <= 0) return false;
    return HatGewonnen(landespokal, *this) || HatGewonnen(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague), *this) ||
           HatGewonnen(CPokal::GetPokalByTyp(PokalTyp::UEFACup), *this) ||
           liga->PruefePlatz(GetId(), liga->GetInternationalePlaetze() - 1) == PlatzStatus::Sicher;
}

bool CTeam::PruefeWettbewerbsbedingung(Wettbewerbsbedingung bedingung) const {
    const CLiga* liga = GetLigaObjekt();
    // Without a league each condition is false, including the negative ones and those about the
    // cup.
    if (!liga) return false;
    const int id = GetId();
    // The last international place, counted from 0 as the place test counts; a league without one offers none.
    const auto international = [&] {
        const int plaetze = liga->GetInternationalePlaetze();
        return plaetze > 0 ? liga->PruefePlatz(id, plaetze - 1) : PlatzStatus::Unerreichbar;
    };
    switch (bedingung) {
        using enum Wettbewerbsbedingung;
    case MeisterSicher: return liga->PruefeMeisterschaft(id) == PlatzStatus::Sicher;
    case MeisterMoeglich: return liga->PruefeMeisterschaft(id) != PlatzStatus::Unerreichbar;
    case MeisterUnmoeglich: return liga->PruefeMeisterschaft(id) == PlatzStatus::Unerreichbar;
    case UefaCupPlatz: return StehtAufStartplatz(*this, StartplatzArt::UEFACup);
    case ChampionsLeaguePlatz: return StehtAufStartplatz(*this, StartplatzArt::ChampionsLeague);
    case AufstiegSicher: return liga->PruefeAufstieg(id) == PlatzStatus::Sicher;
    case AufstiegMoeglich: return liga->PruefeAufstieg(id) != PlatzStatus::Unerreichbar;
    case AufstiegUnmoeglich: return liga->PruefeAufstieg(id) == PlatzStatus::Unerreichbar;
    case InternationalSicher: return international() == PlatzStatus::Sicher;
    case InternationalMoeglich: return international() != PlatzStatus::Unerreichbar;
    case InternationalUnmoeglich: return international() == PlatzStatus::Unerreichbar;
    case AbstiegSicher: return liga->PruefeAbstieg(id) == PlatzStatus::Sicher;
    // Narrower than the other "Moeglich" cases: certain relegation does not count as possible
    // here, while a certain title or promotion does.
    case AbstiegMoeglich: return liga->PruefeAbstieg(id) == PlatzStatus::Offen;
    case KlassenerhaltSicher:
    case AbstiegUnmoeglich: return liga->PruefeAbstieg(id) == PlatzStatus::Unerreichbar;
    case Pokalsieger:
    case ImPokal:
    case NichtImPokal: {
        const CPokal* pokal = FindeHauptpokal(GetLandId());
        // Without a main cup, even NichtImPokal is false.
        if (!pokal) return false;
        if (bedingung == NichtImPokal) return !pokal->IstTeilnehmer(id);
        return pokal->IstTeilnehmer(id) && (bedingung == ImPokal || pokal->GetTitelverteidiger() == id);
    }
    }
    return false;
}
