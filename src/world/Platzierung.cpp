/*
 * Works out which clubs of the ranked countries enter which European cup competition at which
 * stage, and answers what a single league place earns. Berechne builds one SLandStand per country,
 * holding a best-first list of candidates and a list of entries that start without a team. The
 * steps that follow change, fill or append entries and remove each placed club from the
 * candidates. Their order decides who gets what, from the Champions League down to the Intertoto
 * rounds. The finished lists go to the countries, where GetPlatzierungsArt can read them back.
 */
#include "world/Platzierung.h"

#include "cups/Pokal.h"
#include "cups/PokalHilfen.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "game/EntwicklerOptionen.h"
#include "platform/Dateien.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "spielkern/ISpielbericht.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikManager.h"
#include "teams/Team.h"
#include "world/Laendertabelle.h"
#include "world/Liga.h"

#include <sstream>

namespace {

using enum LaenderTyp;
using enum PlatzierungsArt;

// Length of a country's candidate list. Table entries, the cup place and a fair play place can
// each take a club out of it, so it has to be longer than the table entries alone require.
constexpr std::size_t KANDIDATEN_JE_LAND = 12;
constexpr std::size_t FAIR_PLAY_PLAETZE = 3;
constexpr int LETZTER_RANG = INT32_MAX;

// Berechne creates a country's entries in this order and free ones are filled front to back, so
// the better candidates reach the Champions League entries first. In GetPlatzierungsArtEuropa the
// later element wins if two ranges hold the same place.
constexpr StartplatzArt STARTPLATZARTEN[] = {StartplatzArt::ChampionsLeague, StartplatzArt::CLQualifikation,
                                             StartplatzArt::UEFACup, StartplatzArt::UICup};

constexpr TLaendertabelle<int>
    PLAETZE_AFRIKA(0, {
                          {1, {TUN, RSA, MAR, CMR, NGR, EGY, CIV, ANG, GHA, ZAM, ZIM, SEN, TOG, LBR, ALG, DRC,
                               BUR, CGO, GAB, NAM, KEN, MLI, GUI, LBA, UGA, SUD, MAW, MAD, BDI, MOZ, RWA, LES}},
                      });
// Each pair holds a number of places and the countries that have it: ARG has 6, so its places 0 to
// 5 count, while MEX has 1 and only place 0 does.
constexpr TLaendertabelle<int>
    PLAETZE_SUEDAMERIKA(0, {{6, {ARG}}, {5, {BRA}}, {3, {COL, PAR, URU, ECU, CHI}}, {2, {PER, BOL}}, {1, {MEX, VEN}}});

const CStatistikInternational* GetWertung() { return FindeStatistik<CStatistikInternational>(-1); }

/// The places of a country's top league that earn one kind of entry, counted from 0.
struct SPlatzbereich {
    int erster = 0;
    int anzahl = 0;

    // GetWertung must not be null here, which is why Berechne and GetPlatzierungsArt return early
    // without it.
    SPlatzbereich(int landId, StartplatzArt art) {
        GetWertung()->GetStartplaetze(landId, art, &erster, &anzahl);
        // The statistic counts the first place from 1. A first place of 3 with a count of 2
        // becomes 2 here, so Enthaelt accepts 2 and 3; a count of 0 accepts no place.
        --erster;
    }
    bool Enthaelt(int platz) const { return platz >= erster && platz < erster + anzahl; }
};

/// The better a country's rank, the later its clubs have to enter.
PlatzierungsArt GetEinstieg(StartplatzArt art, int rang, bool erster) {
    // Ranks count from 0, and erster marks the best of the country's places of this kind.
    switch (art) {
    case StartplatzArt::ChampionsLeague: return ChampionsLeagueDirekt;
    case StartplatzArt::CLQualifikation:
        // At rank 10 the first club enters at Quali3, since 10 <= 14, but the second at Quali2,
        // since 10 > 8. From rank 26 on, both start at Quali1.
        return rang <= (erster ? 14 : 8) ? ChampionsLeagueQuali3
               : rang <= 25              ? ChampionsLeagueQuali2
                                         : ChampionsLeagueQuali1;
    // The limits 7 and 23 recur in the VergebeTabellenplaetze calls of Berechne and must change
    // together with them: an entry whose code and rank match no call there would stay without a
    // team.
    case StartplatzArt::UEFACup: return rang <= 7 ? UefaCupDirekt : rang <= 23 ? UefaCupQuali2 : UefaCupQuali1;
    default:
        // At rank 7 the first club gets round 3 and the others round 2; at rank 9 it is round 2
        // and round 1.
        return rang <= 7 && erster ? IntertotoRunde3 : rang <= (erster ? 11 : 7) ? IntertotoRunde2 : IntertotoRunde1;
    }
}

CTeam* GetTitelverteidiger(PokalTyp typ) {
    const CPokal* pokal = CPokal::GetPokalByTyp(typ);
    return pokal ? NPokal::Vereinsteam(pokal->GetTitelverteidiger()) : nullptr;
}

// Fills the list in falling order of claim: by table place, then in playable countries the other
// teams by squad strength, and last with newly founded clubs. A call can therefore add clubs to
// the country.
std::vector<CTeam*> SammleKandidaten(CLand& land, int anzahlLaender) {
    std::vector<CTeam*> kandidaten;
    // Drops null, repeated and surplus teams, so the sources below may have gaps or overlap.
    const auto nimm = [&kandidaten](CTeam* team) {
        if (team && kandidaten.size() < KANDIDATEN_JE_LAND && !Enthaelt(kandidaten, team)) kandidaten.push_back(team);
    };
    if (land.IstSpielbar()) {
        const CLiga* liga = land.GetErsteLiga();
        for (int slot = 0; liga && slot < liga->GetAnzahlPlatzierungen(); ++slot)
            nimm(NPokal::Vereinsteam(liga->TeamIdAufPlatzierung(slot)));
        if (kandidaten.size() < KANDIDATEN_JE_LAND) {
            std::vector<CTeam*> uebrige = land.GetTeams();
            // Teams of the top league have already had their turn by table place. Without a
            // league, nobody is removed.
            std::erase_if(uebrige, [liga](const CTeam* team) { return liga && team->GetLigaId() == liga->GetId(); });
            std::stable_sort(uebrige.begin(), uebrige.end(), [](const CTeam* a, const CTeam* b) {
                return a->GetKaderstaerke() > b->GetKaderstaerke();
            });
            for (CTeam* team : uebrige) nimm(team);
        }
    } else {
        for (int platz = 0; platz < anzahlLaender; ++platz) nimm(NPokal::Vereinsteam(land.GetTeamIdAufPlatz(platz)));
    }
    // The start value is read once, so 9 candidates lead to exactly 3 foundings.
    for (std::size_t n = kandidaten.size(); n < KANDIDATEN_JE_LAND; ++n) nimm(land.GruendeVerein(KEINE_LIGASTUFE));
    return kandidaten;
}

/// Penalty points for cards per match: the fewer, the fairer.
float GetFairPlayWert(int teamId) {
    using NSpielberechnung::KartenTyp;
    CPackedData::Spiele spiele;
    GetSpielberichte().GetSpieleVonTeam(teamId, spiele, false);
    // Over 10 matches, 12 yellow, 1 yellow-red and 1 red card give 12 + 2 + 5 = 19 points and a
    // value of 1.9.
    int punkte = 0;
    for (const ISpielbericht* spiel : spiele) {
        const int seite = spiel->GetTeam1Id() == teamId ? 0 : 1;
        // A second yellow card makes three points of the first.
        punkte += spiel->GetAnzahlKarten(seite, -1, KartenTyp::Gelb) +
                  2 * spiel->GetAnzahlKarten(seite, -1, KartenTyp::GelbRot) +
                  5 * spiel->GetAnzahlKarten(seite, -1, KartenTyp::Rot);
    }
    // A team without matches gets 0, the best possible value, and the division by zero is avoided.
    return spiele.empty() ? 0.0f : static_cast<float>(punkte) / static_cast<float>(spiele.size());
}

/// The number after the first blank that follows a word, searched from a position.
std::optional<int> LiesZahlNach(std::string_view zeile, std::string_view wort, std::size_t ab) {
    // A missing word needs no test of its own: find then returns npos, and a search starting at
    // npos finds nothing either. The same holds when ab is npos.
    const std::size_t leerzeichen = zeile.find(' ', zeile.find(wort, ab));
    return leerzeichen != std::string_view::npos ? std::optional(LiesGanzzahl(zeile.substr(leerzeichen)))
                                                 : std::nullopt;
}

/// Lets a tester name title holders, in lines such as "CL Sieger Land 12, Platz 2".
void UebernimmVorgaben() {
    std::istringstream datei(NPlattform::LiesDatei(NPlattform::ArbeitsPfad("pokale.ini")).value_or(""));
    // Lives outside the loop, so a line with a country and a place but no cup name applies to the
    // cup chosen last.
    CPokal* pokal = nullptr;
    for (std::string zeile; std::getline(datei, zeile);) {
        const auto nennt = [&zeile](const char* wort) { return zeile.find(wort) != std::string::npos; };
        if (nennt("CL Sieger")) pokal = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
        if (nennt("UEFA Sieger")) pokal = CPokal::GetPokalByTyp(PokalTyp::UEFACup);
        const bool finalist = nennt("Nat Pokal Finalist");
        const bool national = finalist || nennt("Nat Pokal Sieger");
        const std::optional<int> typ = LiesZahlNach(zeile, "Land", 0);
        // The search starts at the comma behind the country. Without that comma there is no place,
        // and the line is skipped below.
        const std::optional<int> platz = LiesZahlNach(zeile, "Platz", zeile.find(',', zeile.find("Land")));
        const CLand* land = typ && platz ? CLand::GetLandByTyp(static_cast<LaenderTyp>(*typ)) : nullptr;
        if (!land || (!pokal && !national)) continue;
        // The national cup depends on the country, so it can only be looked up once the line's
        // country is known.
        if (national) pokal = CLand::GetNationalerPokal(land, false);
        if (!land->IstSpielbar()) {
            NPlattform::Meldungsfenster("", Format("%S ist kein spielbares Land.", land->GetName()));
        } else if (const CLiga* liga = land->GetErsteLiga(); liga && pokal) {
            // Places count from 1: one of 0 or below names no slot, and the title goes to no team.
            const int teamId = *platz > 0 ? liga->TeamIdAufPlatzierung(*platz - 1) : -1;
            finalist ? pokal->SetVorjahresfinalist(teamId) : pokal->SetTitelverteidiger(teamId);
        }
    }
}

PlatzierungsArt GetPlatzierungsArtEuropa(const CLand& land, const CLiga& liga, int platz, bool mitEintraegen) {
    if (liga.GetStufe() != 0)
        return liga.IstAufstiegsplatz(platz) ? Aufstieg : liga.IstAbstiegsplatz(platz) ? Abstieg : Keine;
    // Relegation takes precedence over a cup place that the same rank might earn.
    if (liga.IstAbstiegsplatz(platz)) return Abstieg;
    const CPokal* championsLeague = mitEintraegen ? CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague) : nullptr;
    // In the last round the team's own entry replaces the table, so places won through a cup or
    // fair play show up too. A slot without a club falls through to the table.
    if (championsLeague && championsLeague->GetAktuelleRunde() == championsLeague->GetAnzahlRunden()) {
        if (const CTeam* team = NPokal::Vereinsteam(liga.TeamIdAufPlatzierung(platz)))
            return land.GetQualiEintrag(team->GetId()).m_eCode;
    }
    PlatzierungsArt ergebnis = Keine;
    for (const StartplatzArt art : STARTPLATZARTEN) {
        // The sum works only while the values from ChampionsLeague onwards follow the order of
        // StartplatzArt.
        if (SPlatzbereich(land.GetId(), art).Enthaelt(platz))
            ergebnis = static_cast<PlatzierungsArt>(Zahl(ChampionsLeague) + Zahl(art));
    }
    return ergebnis;
}

} // namespace

int GetSuedamerikanischePlaetze(LaenderTyp land) { return PLAETZE_SUEDAMERIKA[land]; }

PlatzierungsArt CPlatzierung::GetPlatzierungsArtAfrika(const CLand* land, int platz) {
    return platz >= 0 && platz < PLAETZE_AFRIKA[land->GetTyp()] ? Afrika : Keine;
}

PlatzierungsArt CPlatzierung::GetPlatzierungsArtSuedamerika(const CLand* land, int platz) {
    return platz >= 0 && platz < PLAETZE_SUEDAMERIKA[land->GetTyp()] ? Suedamerika : Keine;
}

PlatzierungsArt CPlatzierung::GetPlatzierungsArt(int landId, int ligaId, int platz) {
    return GetPlatzierungsArt(landId, ligaId, platz, true);
}

PlatzierungsArt CPlatzierung::GetTabellenplatzArt(int landId, int ligaId, int platz) {
    return GetPlatzierungsArt(landId, ligaId, platz, false);
}

PlatzierungsArt CPlatzierung::GetPlatzierungsArt(int landId, int ligaId, int platz, bool mitEintraegen) {
    const CLand* land = Finde<CLand>(landId);
    const CLiga* liga = Finde<CLiga>(ligaId);
    if (!GetWertung() || !land || !liga) return Keine;
    switch (land->GetKontinent()) {
    case Kontinent::Europa: return GetPlatzierungsArtEuropa(*land, *liga, platz, mitEintraegen);
    case Kontinent::Afrika: return GetPlatzierungsArtAfrika(land, platz);
    case Kontinent::Suedamerika: return GetPlatzierungsArtSuedamerika(land, platz);
    default: return Keine;
    }
}

// Taking a club also removes it, so no two entries receive the same candidate. The -1 for an empty
// list equals the mark of a free entry.
int CPlatzierung::SLandStand::NimmKandidat() {
    if (kandidaten.empty()) return -1;
    const int id = kandidaten.front()->GetId();
    kandidaten.erase(kandidaten.begin());
    return id;
}

void CPlatzierung::SLandStand::BesetzeFreie(PlatzierungsArt von, PlatzierungsArt bis) {
    for (SPlatzierungsEintrag& eintrag : eintraege) {
        // Entries that already have a team, such as those appended by Qualifiziere, stay
        // untouched.
        if (eintrag.m_iTeamId == -1 && eintrag.m_eCode >= von && eintrag.m_eCode <= bis)
            eintrag.m_iTeamId = NimmKandidat();
    }
}

SPlatzierungsEintrag* CPlatzierung::SLandStand::FindeEintrag(PlatzierungsArt code) {
    const auto eintrag = std::find_if(eintraege.begin(), eintraege.end(),
                                      [code](const SPlatzierungsEintrag& e) { return e.m_eCode == code; });
    return eintrag != eintraege.end() ? &*eintrag : nullptr;
}

bool CPlatzierung::SLandStand::IstQualifiziert(const CTeam* team) const {
    return std::any_of(eintraege.begin(), eintraege.end(),
                       [team](const SPlatzierungsEintrag& e) { return e.m_iTeamId == team->GetId(); });
}

// Appends an extra entry instead of filling a free one, so the country's table places remain for
// the other candidates. The append can move the vector's storage, so pointers from FindeEintrag
// must not be kept across it.
void CPlatzierung::SLandStand::Qualifiziere(const CTeam* team, PlatzierungsArt code, PlatzierungsArt herkunft) {
    std::erase(kandidaten, team);
    eintraege.push_back({team->GetId(), SPlatzierungsEintrag::KEIN_PLATZ, code, herkunft});
}

CPlatzierung::SLandStand* CPlatzierung::AufRang(int rang) {
    // A ranked ID without a country has no map element and gives null, just like a rank beyond the
    // list.
    const auto stand = rang < std::ssize(m_viRangliste) ? m_mapLaender.find(m_viRangliste[rang]) : m_mapLaender.end();
    return stand != m_mapLaender.end() ? &stand->second : nullptr;
}

CPlatzierung::SLandStand* CPlatzierung::VonTeam(const CTeam* team) {
    const auto stand = team ? m_mapLaender.find(team->GetLandId()) : m_mapLaender.end();
    return stand != m_mapLaender.end() ? &stand->second : nullptr;
}

void CPlatzierung::Berechne() {
    if (!GetEntwicklerOptionen().m_bPokale && !GetEntwicklerOptionen().m_bKomplettewelt) return;
    // Comes before everything else so that title holders named by a tester already count in this
    // run.
    UebernimmVorgaben();
    const CStatistikInternational* wertung = GetWertung();
    if (!wertung) return;
    m_mapLaender.clear();
    m_viRangliste.clear();
    const int laender = wertung->GetAnzahlLaender(false);
    for (int rang = 0; rang < laender; ++rang) {
        // Stored before the country is checked, so that an index in this list stays equal to the
        // rank even if a country is not found.
        m_viRangliste.push_back(wertung->GetWertungLandId(rang, false));
        CLand* land = Finde<CLand>(m_viRangliste.back());
        if (!land) continue;
        SLandStand& stand = m_mapLaender[land->GetId()] = {land, SammleKandidaten(*land, laender), {}};
        for (const StartplatzArt art : STARTPLATZARTEN) {
            const SPlatzbereich plaetze(land->GetId(), art);
            for (int i = 0; i < plaetze.anzahl; ++i) {
                const PlatzierungsArt code = GetEinstieg(art, rang, i == 0);
                // The team ID -1 marks the entry as free. Code and origin start out equal and
                // differ once a title holder's right changes the stage.
                stand.eintraege.push_back({-1, static_cast<std::uint8_t>(plaetze.erster + i), code, code});
            }
        }
    }

    // Runs while all entries are still free, because it alters their stages and the order of the
    // candidates that the next call hands out.
    BeruecksichtigeChampionsLeagueSieger();
    VergebePlaetze(ChampionsLeagueQuali1, ChampionsLeagueDirekt);
    VergebeTabellenplaetze(UefaCupDirekt, 0, 7);
    // Cup places are direct up to rank 9, table places only up to rank 7. At ranks 8 and 9 the cup
    // winner is thus chosen before the UEFA Cup table places are filled.
    VergebePokalplaetze(UefaCupDirekt, 0, 9);
    // Must precede the next two calls, as it may promote a free table entry at ranks 8 and 24 and
    // give it a team itself.
    BeruecksichtigeUefaCupSieger();
    VergebeTabellenplaetze(UefaCupQuali2, 8, 23);
    VergebeTabellenplaetze(UefaCupQuali1, 24, LETZTER_RANG);
    VergebePokalplaetze(UefaCupQuali2, 10, 23);
    VergebePokalplaetze(UefaCupQuali1, 24, LETZTER_RANG);
    VergebeFairPlayPlaetze();
    // Comes last, so Intertoto entries go to the best clubs that won nothing better.
    VergebePlaetze(IntertotoRunde1, IntertotoRunde3);
    for (auto& [landId, stand] : m_mapLaender) stand.land->SetQualiEintraege(stand.eintraege);
}

/// A place at this stage is not needed: in each earlier stage, the best-ranked country's club moves up one.
void CPlatzierung::LasseNachruecken(PlatzierungsArt frei) {
    // The ranks fit GetEinstieg: 9 is the first where only one club starts in Quali3, 15 the first
    // with no club there, and 26 the first in Quali1. Changing limits there means changing them
    // here.
    constexpr struct {
        int rang;
        PlatzierungsArt von;
        PlatzierungsArt nach;
    } KETTE[] = {{9, ChampionsLeagueQuali3, ChampionsLeagueDirekt},
                 {15, ChampionsLeagueQuali2, ChampionsLeagueQuali3},
                 {26, ChampionsLeagueQuali1, ChampionsLeagueQuali2}};
    for (const auto& [rang, von, nach] : KETTE) {
        // Only stages up to the vacated one are refilled. If Quali3 is free, rank 15 moves up to
        // Quali3 and rank 26 to Quali2, while rank 9 stays. This relies on the stages ascending in
        // the enum.
        SLandStand* stand = nach <= frei ? AufRang(rang) : nullptr;
        if (SPlatzierungsEintrag* eintrag = stand ? stand->FindeEintrag(von) : nullptr)
            eintrag->m_eCode = eintrag->m_eHerkunft = nach;
    }
}

void CPlatzierung::BeruecksichtigeChampionsLeagueSieger() {
    constexpr int HOECHSTZAHL_JE_LAND = 4;
    CTeam* sieger = GetTitelverteidiger(PokalTyp::ChampionsLeague);
    SLandStand* stand = VonTeam(sieger);
    if (!stand) return;
    const CLand& land = *stand->land;
    const CLiga* liga = land.GetErsteLiga();
    const int platz = !land.IstSpielbar() ? land.GetPlatzVonTeam(sieger->GetId())
                      : liga              ? liga->Platzierung(sieger->GetId())
                                          : -1;
    const SPlatzbereich direkt(land.GetId(), StartplatzArt::ChampionsLeague);
    const SPlatzbereich qualifikation(land.GetId(), StartplatzArt::CLQualifikation);

    // The holder is already in directly by table place, so the place kept for the holder is free
    // for others.
    if (direkt.Enthaelt(platz)) {
        LasseNachruecken(ChampionsLeagueDirekt);
    } else if (qualifikation.Enthaelt(platz)) {
        const auto eintrag = std::find_if(stand->eintraege.begin(), stand->eintraege.end(),
                                          [platz](const SPlatzierungsEintrag& e) { return e.m_u8Platz == platz; });
        if (eintrag == stand->eintraege.end()) return;
        eintrag->m_eHerkunft = ChampionsLeagueSieger;
        // The entry becomes direct before the chain runs, so the chain cannot pick it, and its old
        // stage is what gets refilled. An old stage of Quali2 moves only rank 26.
        LasseNachruecken(std::exchange(eintrag->m_eCode, ChampionsLeagueDirekt));
    } else if (direkt.anzahl + qualifikation.anzahl == HOECHSTZAHL_JE_LAND) {
        std::erase(stand->kandidaten, sieger);
        stand->kandidaten.insert(stand->kandidaten.begin(), sieger);
        LasseNachruecken(ChampionsLeagueDirekt);
    } else {
        stand->Qualifiziere(sieger, ChampionsLeagueDirekt, ChampionsLeagueSieger);
    }
}

void CPlatzierung::BeruecksichtigeUefaCupSieger() {
    const CTeam* sieger = GetTitelverteidiger(PokalTyp::UEFACup);
    SLandStand* stand = VonTeam(sieger);
    if (!stand) return;
    // A holder already in the Champions League or a direct UEFA Cup place needs no extra entry, so
    // the spare place passes down to ranks 8 and 24.
    if (!stand->IstQualifiziert(sieger)) {
        stand->Qualifiziere(sieger, UefaCupDirekt, UefaCupSieger);
        return;
    }
    const auto rueckeNach = [this](int rang, PlatzierungsArt von, PlatzierungsArt nach) {
        SLandStand* nachruecker = AufRang(rang);
        if (SPlatzierungsEintrag* eintrag = nachruecker ? nachruecker->FindeEintrag(von) : nullptr) {
            eintrag->m_eCode = nach;
            // Filled at once, because the later call for this rank looks for the old code and
            // would pass over the promoted entry.
            eintrag->m_iTeamId = nachruecker->NimmKandidat();
        }
    };
    rueckeNach(8, UefaCupQuali2, UefaCupDirekt);
    rueckeNach(24, UefaCupQuali1, UefaCupQuali2);
}

void CPlatzierung::VergebePlaetze(PlatzierungsArt von, PlatzierungsArt bis) {
    for (auto& [landId, stand] : m_mapLaender) stand.BesetzeFreie(von, bis);
}

void CPlatzierung::VergebeTabellenplaetze(PlatzierungsArt code, int ersterRang, int letzterRang) {
    for (int rang = ersterRang; rang <= letzterRang && rang < std::ssize(m_viRangliste); ++rang) {
        if (SLandStand* stand = AufRang(rang)) stand->BesetzeFreie(code, code);
    }
}

void CPlatzierung::VergebePokalplaetze(PlatzierungsArt code, int ersterRang, int letzterRang) {
    for (int rang = ersterRang; rang <= letzterRang && rang < std::ssize(m_viRangliste); ++rang) {
        SLandStand* stand = AufRang(rang);
        if (!stand || stand->eintraege.empty()) continue;
        // The winner, else the finalist, else the best team of the league that has no place yet.
        const bool gespielt = stand->land->IstSpielbar();
        const CPokal* pokal = gespielt ? CLand::GetNationalerPokal(stand->land, false) : nullptr;
        const int sieger = !gespielt ? stand->land->GetErsatzPokalsieger() : pokal ? pokal->GetTitelverteidiger() : -1;
        // The IDs are read before Qualifiziere changes the candidates, and the break limits each
        // country to one cup place. A cup winner who is already qualified hands the place on to
        // the finalist.
        for (const int id : {sieger, pokal ? pokal->GetVorjahresfinalist() : -1,
                             stand->kandidaten.empty() ? -1 : stand->kandidaten.front()->GetId()}) {
            if (const CTeam* team = NPokal::Vereinsteam(id); team && !stand->IstQualifiziert(team)) {
                stand->Qualifiziere(team, code, Pokalsieger);
                break;
            }
        }
    }
}

void CPlatzierung::VergebeFairPlayPlaetze() {
    // Each country's fairest team, as its score and its ID. Where a human plays, a place can only be won by lot.
    using Bewerber = std::pair<float, int>;
    std::vector<std::pair<Bewerber, SLandStand*>> mitUser;
    std::vector<std::pair<Bewerber, SLandStand*>> bewerber;
    for (auto& [landId, stand] : m_mapLaender) {
        // Candidates are the clubs still without a place, so a qualified team cannot win here.
        if (stand.kandidaten.empty()) continue;
        std::vector<Bewerber> werte;
        for (const CTeam* team : stand.kandidaten) werte.emplace_back(GetFairPlayWert(team->GetId()), team->GetId());
        const CLiga* liga = stand.kandidaten.front()->GetLigaObjekt();
        (liga && liga->GetUserTeams() ? mitUser : bewerber)
            .emplace_back(*std::min_element(werte.begin(), werte.end()), &stand);
    }
    // Pairs compare by value first and by ID second, so equal values favour the lower ID, as in
    // min_element above.
    std::stable_sort(bewerber.begin(), bewerber.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // One country with a human player may jump the queue. It goes to the front, so the cut to
    // three pushes out the third of the others.
    if (Zufall(100) < 5 && !mitUser.empty())
        bewerber.insert(bewerber.begin(), mitUser[Zufall(static_cast<std::uint32_t>(mitUser.size()))]);
    // The minimum keeps resize from adding empty elements with a null stand when fewer than three
    // countries apply.
    bewerber.resize(std::min(bewerber.size(), FAIR_PLAY_PLAETZE));
    for (const auto& [wert, stand] : bewerber) stand->Qualifiziere(Finde<CTeam>(wert.second), UefaCupQuali1, FairPlay);
}
