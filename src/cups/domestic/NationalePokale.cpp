#include "cups/domestic/NationalePokale.h"

#include "clubs/Verein.h"
#include "cups/PokalHilfen.h"
#include "world/Land.h"

#include <algorithm>
#include <array>

using namespace NPokal;

void CEigenerPokal::Starten() {
    if (IstAllgemeinerPokal() || !PruefeLigastruktur()) return StarteAlsAllgemeinerPokal();
    RichteEin();
    CPokal::Starten();
}

void CEigenerPokal::RundeBeendet(const Spiele& spiele) {
    CPokal::RundeBeendet(spiele);
    if (!IstAllgemeinerPokal()) ZahleRundenpraemien(spiele);
}

int CEigenerPokal::GetRundenpraemieNachLand(int runde) const {
    return IstAllgemeinerPokal() ? CPokal::GetRundenpraemieNachLand(runde) : GetEigeneRundenpraemie(runde);
}

// Switzerland

bool CSchweizPokal::PruefeLigastruktur() const {
    return EinzigeLiga(LaenderTyp::SUI, 0) && EinzigeLiga(LaenderTyp::SUI, 1) &&
           TeamsDesLandes(LaenderTyp::SUI).size() >= 64;
}

void CSchweizPokal::ErmittleTeilnehmer(Teams& teams) const {
    HaengeAn(teams, TeamsDerStufe(LaenderTyp::SUI, 0));
    HaengeAn(teams, TeamsDerStufe(LaenderTyp::SUI, 1));
    Teams uebrige = TeamsDesLandes(LaenderTyp::SUI);
    std::erase_if(uebrige, [](const CTeam* team) { return StufeVon(team) <= 1; });
    HaengeAn(teams, Staerkste(uebrige, 64 - static_cast<int>(teams.size())));
}

void CSchweizPokal::RichteEin() {
    Teams teams;
    ErmittleTeilnehmer(teams);
    ZahleAntrittspraemie(teams, 8000);
    LoseAus(teams);
    SetzeRundenplan(GetSaisonjahr(), {{0, {257}}, {0, {285}}, {0, {306}}, {0, {334}}, {1, {58}}, {1, {131}}});
    SetzeRundenpraemien({8000, 12000, 12000, 25000, 50000, 100000});
    SetzeTeilnehmer(teams);
}

void CSchweizPokal::LoseAus(Teams& teams) {
    // At first both top divisions are seeded, then only the first, then nobody.
    const int gesetztBis = 1 - m_u8AktuelleRunde;
    Teams gesetzte;
    Teams andere;
    for (CTeam* team : teams) (StufeVon(team) <= gesetztBis ? gesetzte : andere).push_back(team);
    while (gesetzte.size() < andere.size()) gesetzte.push_back(Ziehe(andere));
    while (andere.size() + 1 < gesetzte.size()) andere.push_back(Ziehe(gesetzte));

    for (std::size_t i = 0; i < andere.size(); ++i) {
        const bool tausch = gesetztBis >= 0 && StufeVon(andere[i]) > StufeVon(gesetzte[i]);
        m_vPaarungen.push_back(tausch ? Paarung(andere[i], gesetzte[i]) : Paarung(gesetzte[i], andere[i]));
    }
    MarkChanged();
}

int CSchweizPokal::GetEigeneRundenpraemie(int runde) const {
    return PraemieAus({12000, 12000, 25000, 50000, 100000, 100000}, runde, m_u8AnzahlRunden - 1);
}

// Austria

namespace {

struct SQuote {
    int landesverband;
    int teams;
};
constexpr SQuote OESTERREICH_QUOTEN[] = {{37, 7}, {36, 4},  {35, 6}, {34, 10}, {33, 5},
                                         {32, 9}, {31, 11}, {30, 6}, {29, 6}};

constexpr std::size_t kVerbaende = std::size(OESTERREICH_QUOTEN);

/// The amateur teams of each association of the quota list, in its order, each in the country's order of teams.
/// One walk of the country serves all nine associations.
std::array<Teams, kVerbaende> AmateureNachVerband() {
    std::array<Teams, kVerbaende> gruppen;
    const CLand* land = CLand::GetLandByTyp(LaenderTyp::AUT);
    if (!land) return gruppen;
    for (CTeam* team : land->GetTeams()) {
        const CVerein* verein = VereinVon(team);
        if (StufeVon(team) <= 1 || !verein) continue;
        const int landesverband = verein->GetLandesverband();
        for (std::size_t i = 0; i < kVerbaende; ++i)
            if (OESTERREICH_QUOTEN[i].landesverband == landesverband) {
                gruppen[i].push_back(team);
                break;
            }
    }
    return gruppen;
}

bool HatEineZehnerliga(int stufe) {
    const std::vector<CLiga*> ligen = LigenDerStufe(LaenderTyp::AUT, stufe);
    return std::count_if(ligen.begin(), ligen.end(), [](const CLiga* liga) { return liga->GetAnzahlTeams() == 10; }) ==
           1;
}

} // namespace

void CMemphisCup::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    if (!IstAllgemeinerPokal()) Schreibe(spielstand, m_mapRanglistenTeams);
}

void CMemphisCup::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    // A record of the general national cup holds none of the own rules' lists: a copy read from one keeps none.
    m_mapRanglistenTeams.clear();
    m_vTeilnehmerRunde1.clear();
    m_vTeilnehmerRunde2.clear();
    m_vTeilnehmerRunde3.clear();
    if (IstAllgemeinerPokal()) return;
    Lies(spielstand, m_mapRanglistenTeams);
    // The ranking joins the draw beside the field: a team in it twice, or from abroad, would be drawn twice.
    if (!IstRanglisteDesLandes(m_mapRanglistenTeams)) spielstand->Beschaedigt();
    StelleFelderWiederHer();
}

void CMemphisCup::StelleFelderWiederHer() {
    // The savegame keeps every team with the round it joined in, the teams knocked out with their round, and the field
    // of the current round as it was drawn: together they give the fields of the first rounds. The first round's field
    // was entered in the order of its draw; the field of a later round is exact while that round is being played,
    // afterwards only its members are (which is all the participation test asks of it).
    m_vTeilnehmerRunde1.clear();
    m_vTeilnehmerRunde2.clear();
    m_vTeilnehmerRunde3.clear();
    for (const auto& [id, runde] : m_vTeilnahmen)
        if (runde == 1) m_vTeilnehmerRunde1.push_back(id);
    if (m_u8AktuelleRunde == 1) {
        m_vTeilnehmerRunde2 = GetTeilnehmerIds();
    } else if (m_u8AktuelleRunde > 1) {
        // Sorted once, so that the restore takes time in proportion to the lists, whatever their lengths.
        std::vector<int> ausgeschiedenInRunde1;
        for (const auto& [id, runde] : m_vAusgeschieden)
            if (runde == 0) ausgeschiedenInRunde1.push_back(id);
        std::ranges::sort(ausgeschiedenInRunde1);
        for (const int id : m_vTeilnehmerRunde1)
            if (!std::ranges::binary_search(ausgeschiedenInRunde1, id)) m_vTeilnehmerRunde2.push_back(id);
        for (const auto& [id, runde] : m_vTeilnahmen)
            if (runde == 2) m_vTeilnehmerRunde2.push_back(id);
    }
    // The third round's field is kept only until the fourth round is drawn.
    if (m_u8AktuelleRunde == 2) m_vTeilnehmerRunde3 = GetTeilnehmerIds();
}

bool CMemphisCup::PruefeLigastruktur() const {
    if (!HatEineZehnerliga(0) || !HatEineZehnerliga(1)) return false;
    const std::array<Teams, kVerbaende> amateure = AmateureNachVerband();
    for (std::size_t i = 0; i < kVerbaende; ++i)
        if (std::ssize(amateure[i]) < OESTERREICH_QUOTEN[i].teams) return false;
    return true;
}

void CMemphisCup::ErmittleTeilnehmer(Teams& teams) const {
    std::array<Teams, kVerbaende> amateure = AmateureNachVerband();
    for (std::size_t i = 0; i < kVerbaende; ++i)
        HaengeAn(teams, Staerkste(std::move(amateure[i]), OESTERREICH_QUOTEN[i].teams));
}

// A ranking that a savegame hands in may name a team of the field, or of the second division: it is drawn once.
void CMemphisCup::ErgaenzeRunde2(Teams& teams) const {
    for (CTeam* team : AusRangliste(m_mapRanglistenTeams, 4)) NimmAuf(teams, team);
    const std::vector<CLiga*> zweiteLigen = LigenDerStufe(LaenderTyp::AUT, 1);
    if (!zweiteLigen.empty())
        for (CTeam* team : TeamsDerLiga(zweiteLigen.front())) NimmAuf(teams, team);
}

void CMemphisCup::ErgaenzeRunde4(Teams& teams) const {
    for (CTeam* team : AusRangliste(m_mapRanglistenTeams, 0, 4)) NimmAuf(teams, team);
}

void CMemphisCup::RichteEin() {
    m_mapRanglistenTeams.clear();
    LeseLigaTabelle(LigenDerStufe(LaenderTyp::AUT, 0).front(), m_mapRanglistenTeams);
    Teams teams;
    ErmittleTeilnehmer(teams);
    m_vTeilnehmerRunde1 = IdsVon(teams);
    m_vTeilnehmerRunde2.clear();
    ZahleAntrittspraemie(teams, 10000);
    LoseKoRundeAus(teams, m_vPaarungen);
    SetzeRundenplan(GetSaisonjahr(),
                    {{0, {212}}, {0, {233}}, {0, {254}}, {1, {58}}, {1, {100}}, {1, {121}}, {1, {138}}});
    SetzeRundenpraemien({10000, 15000, 40000, 80000, 150000});
    SetzeTeilnehmer(teams);
}

void CMemphisCup::ErgaenzeTeilnehmer(Teams& teams) {
    if (m_u8AktuelleRunde == 0) {
        ErgaenzeRunde2(teams);
        m_vTeilnehmerRunde2 = IdsVon(teams);
    } else if (m_u8AktuelleRunde == 1) {
        m_vTeilnehmerRunde3 = IdsVon(teams);
    } else if (m_u8AktuelleRunde == 2) {
        m_vTeilnehmerRunde3.clear();
        ErgaenzeRunde4(teams);
    }
}

bool CMemphisCup::NimmtTeil(const CDatum& datum, CTeam* team) const {
    if (m_vTermine.empty()) return false;
    if (IstAllgemeinerPokal() || !GemerkteBedingung(0, [this] { return PruefeLigastruktur(); }))
        return CPokal::NimmtTeil(datum, team);
    // The field drawn for a round, or else the one expected for it (the case is the round).
    const auto steht = [&](int fall, const std::vector<int>& gelost, void (CMemphisCup::*erwartete)(Teams&) const) {
        if (!gelost.empty()) return Enthaelt(gelost, IdVon(team));
        return ErwartetEnthaelt(fall, team, [this, erwartete](Teams& teams) { (this->*erwartete)(teams); });
    };
    const bool abErsterRunde = steht(0, m_vTeilnehmerRunde1, &CMemphisCup::ErmittleTeilnehmer);
    if (IstTermin(datum, 0) && abErsterRunde) return true;
    if (IstAbTermin(datum, 1)) {
        if (m_u8AktuelleRunde == 1) return IstDabei(team);
        if (abErsterRunde || steht(1, m_vTeilnehmerRunde2, &CMemphisCup::ErgaenzeRunde2)) return true;
    }
    if (IstAbTermin(datum, 2) && m_u8AktuelleRunde != 2 && steht(2, m_vTeilnehmerRunde3, &CMemphisCup::ErgaenzeRunde4))
        return true;
    return IstDabei(team);
}

int CMemphisCup::GetEigeneRundenpraemie(int runde) const {
    return PraemieAus({15000, 40000, 80000, 150000, 125000}, runde, m_u8AnzahlRunden - 1);
}

// Italy

void CItalienPokal::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    if (!IstAllgemeinerPokal()) Schreibe(spielstand, m_vSetzliste);
}

void CItalienPokal::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    // A record of the general national cup holds none of the own rules' lists: a copy read from one keeps none.
    m_vSetzliste.clear();
    if (!IstAllgemeinerPokal()) Lies(spielstand, m_vSetzliste);
}

bool CItalienPokal::SindTeamsMoeglich() const {
    // The seeds are drawn into the groups and the bracket by their places in the list: each of them once.
    return CEigenerPokal::SindTeamsMoeglich() && IstTeamliste(m_vSetzliste);
}

bool CItalienPokal::PruefeLigastruktur() const {
    return EinzigeLiga(LaenderTyp::ITA, 0, 20) && EinzigeLiga(LaenderTyp::ITA, 1, 22);
}

/// Both divisions by rank, those relegated from the second, and teams without a league by lot.
void CItalienPokal::ErstelleSetzliste() {
    m_vSetzliste.clear();
    const CLiga* zweiteLiga = EinzigeLiga(LaenderTyp::ITA, 1);
    for (const CLiga* liga : {static_cast<const CLiga*>(EinzigeLiga(LaenderTyp::ITA, 0)), zweiteLiga})
        for (int platz = 0; platz < liga->GetAnzahlTeams(); ++platz)
            m_vSetzliste.push_back(liga->TeamIdAufPlatzierung(platz));

    std::map<int, int> absteiger;
    std::vector<int> topf;
    int freiePlaetze = 6;
    for (const CTeam* team : TeamsOhneLiga(LaenderTyp::ITA)) {
        if (team->GetLigaIdVorsaison() == zweiteLiga->GetId()) {
            absteiger[team->GetPlatzVorsaison()] = team->GetId();
            --freiePlaetze;
        } else {
            topf.push_back(team->GetId());
        }
    }
    for (const CTeam* team : AusRangliste(absteiger, 18, 22)) m_vSetzliste.push_back(team->GetId());
    for (; freiePlaetze > 0 && !topf.empty(); --freiePlaetze) m_vSetzliste.push_back(Ziehe(topf));
}

void CItalienPokal::ErstelleGruppen() {
    for (int gruppe = 0; gruppe < 8; ++gruppe) {
        std::vector<int>& teams = m_vGruppen.emplace_back();
        for (const int position : {16 + gruppe, 31 - gruppe, 32 + gruppe, 47 - gruppe})
            if (position < std::ssize(m_vSetzliste) && m_vSetzliste[position] != -1)
                teams.push_back(m_vSetzliste[position]);
    }
}

void CItalienPokal::RichteEin() {
    ErstelleSetzliste();
    ErstelleGruppen();
    SetzeTeilnehmerAusGruppen();
    ZahleAntrittspraemie(VereinsteamsAusIds(GetTeilnehmerIds()), 150000);
    m_bGruppenphase = true;
    NaechsteRunde(3, m_vGruppen, m_vGruppenPaarungen);
    SetzeRundenplan(
        GetSaisonjahr(),
        {{0, {215, 222, 229}}, {0, {275, 296}}, {0, {345, 352}}, {1, {9, 16}}, {1, {30, 37}}, {1, {100, 121}}});
    SetzeRundenpraemien({150000, 75000, 150000, 300000, 600000});
}

void CItalienPokal::BeendeGruppenphase(Teams& sieger) {
    for (int gruppe = 0; gruppe < GetAnzahlGruppen(); ++gruppe) {
        CTeam* const erster = GetGruppenplatz(gruppe, 0);
        ZahlePraemie(erster, GetRundenpraemieNachLand(0), GeldMail::NaechsteRunde);
        // A winner who cannot be found keeps his group's place in the draw, so that every other winner meets the
        // seed of his own group.
        sieger.push_back(erster);
        TrageGruppenausEin(gruppe, 1);
    }
}

void CItalienPokal::LoseAus(Teams& teams) {
    const int anzahl = static_cast<int>(teams.size());
    if (m_iLetzteRunde > 1) {
        for (int i = 0; i + 1 < anzahl; i += 2)
            m_vPaarungen.push_back(Paarung(teams[i], teams[anzahl - 1 - anzahl % 2 - i]));
        return;
    }
    // The group winners meet the places 16 down to 9; the next round's winners the places 1 to 8. A seed that a
    // savegame's groups or ties have taken on already is one of the winners and plays as one: its place's tie is not
    // played, where a winner would meet itself, or the seed two winners.
    for (int i = 0; i < anzahl; ++i) {
        const int position = m_iLetzteRunde == 0 ? 15 - i : i;
        if (position < 0 || position >= std::ssize(m_vSetzliste)) continue;
        const int gesetzt = m_vSetzliste[position];
        if (gesetzt != -1 && std::ranges::any_of(teams, [&](const CTeam* team) { return IdVon(team) == gesetzt; }))
            continue;
        m_vPaarungen.push_back(Paarung(IdVon(teams[i]), gesetzt));
        NimmAuf(teams, Vereinsteam(gesetzt));
    }
}

void CItalienPokal::RundeBeendet(const Spiele& spiele) {
    CPokal::RundeBeendet(spiele);
    if (IstAllgemeinerPokal()) return;
    if (m_u8AktuelleRunde == 1 && !m_bGruppenphase && !m_bRueckspiel) {
        m_bHinUndRueckspiel = true;
        Teams sieger;
        BeendeGruppenphase(sieger);
        KoRundeNachGruppen(sieger);
    }
    if (m_u8AktuelleRunde >= 2) ZahleRundenpraemien(spiele);
}

int CItalienPokal::GetEigeneRundenpraemie(int runde) const {
    return PraemieAus({75000, 115000, 150000, 300000, 600000, 300000}, runde, m_u8AnzahlRunden - 1);
}

// Spain

void CCopaDelRey::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    if (!IstAllgemeinerPokal()) Schreibe(spielstand, m_mapErsteLiga, m_mapZweiteLiga);
}

void CCopaDelRey::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    // A record of the general national cup holds none of the own rules' lists: a copy read from one keeps none.
    m_mapErsteLiga.clear();
    m_mapZweiteLiga.clear();
    if (!IstAllgemeinerPokal()) Lies(spielstand, m_mapErsteLiga, m_mapZweiteLiga);
}

bool CCopaDelRey::SindTeamsMoeglich() const {
    // The two divisions' rankings of the season's start give the field.
    return CEigenerPokal::SindTeamsMoeglich() && IstRanglisteDesLandes(m_mapErsteLiga) &&
           IstRanglisteDesLandes(m_mapZweiteLiga);
}

bool CCopaDelRey::PruefeLigastruktur() const {
    return EinzigeLiga(LaenderTyp::ESP, 0, 20) && EinzigeLiga(LaenderTyp::ESP, 1, 22) &&
           TeamsOhneLiga(LaenderTyp::ESP).size() >= 8;
}

/// Second teams take part only when there are too few first teams.
void CCopaDelRey::HoleTeilnehmer(Teams& teams) const {
    for (const auto* tabelle : {&m_mapZweiteLiga, &m_mapErsteLiga})
        for (CTeam* team : AusRangliste(*tabelle, 0))
            if (team->IstProfiteam()) NimmAuf(teams, team);

    const int fehlend = 64 - static_cast<int>(teams.size());
    const Teams ohneLiga = TeamsOhneLiga(LaenderTyp::ESP);
    Teams kandidaten;
    for (CTeam* team : ohneLiga)
        if (team->IstProfiteam()) kandidaten.push_back(team);
    for (CTeam* team : ohneLiga)
        if (std::ssize(kandidaten) < fehlend) NimmAuf(kandidaten, team);
    for (CTeam* team : Staerkste(kandidaten, fehlend)) NimmAuf(teams, team);
}

void CCopaDelRey::RichteEin() {
    m_mapErsteLiga.clear();
    m_mapZweiteLiga.clear();
    LeseLigaTabelle(EinzigeLiga(LaenderTyp::ESP, 0), m_mapErsteLiga);
    LeseLigaTabelle(EinzigeLiga(LaenderTyp::ESP, 1), m_mapZweiteLiga);
    Teams teams;
    HoleTeilnehmer(teams);
    ZahleAntrittspraemie(teams, 35000);
    SetzeRundenpraemien({35000, 40000, 60000, 80000, 160000, 290000, 580000});
    m_bHinUndRueckspiel = false;
    LoseAus(teams);
    SetzeRundenplan(GetSaisonjahr(), {{0, {275}}, {0, {345}}, {1, {2, 9}}, {1, {16, 23}}, {1, {30, 37}}, {1, {100}}});
    SetzeTeilnehmer(teams);
}

void CCopaDelRey::LoseAus(Teams& teams) {
    MarkChanged();
    if (m_u8AktuelleRunde > 1) return LoseKoRundeAus(teams, m_vPaarungen);
    Teams erstligisten;
    Teams andere;
    for (CTeam* team : teams) (StufeVon(team) == 0 ? erstligisten : andere).push_back(team);
    while (!erstligisten.empty() && !andere.empty()) {
        const CTeam* gast = Ziehe(erstligisten);
        m_vPaarungen.push_back(Paarung(Ziehe(andere), gast));
    }
    HaengeAn(erstligisten, andere);
    LoseKoRundeAus(erstligisten, m_vPaarungen);
}

bool CCopaDelRey::NimmtTeil(const CDatum& datum, CTeam* team) const {
    if (m_vTermine.empty()) return false;
    if (IstAllgemeinerPokal() || !PruefeLigastruktur()) return CPokal::NimmtTeil(datum, team);
    if (IstDabei(team)) return true;
    const int runde = IstTermin(datum, 0)                            ? 0
                      : IstTermin(datum, 1)                          ? 1
                      : IstTermin(datum, 2) || IstTermin(datum, 3)   ? 2
                      : IstTermin(datum, 4) || IstAbTermin(datum, 5) ? 3
                                                                     : -1;
    if (runde == -1 || (runde > 0 && runde == m_u8AktuelleRunde)) return false;
    return ErwartetEnthaelt(runde, team, [this, runde](Teams& erwartet) {
        HoleTeilnehmer(erwartet);
        if (runde >= 1) {
            HaengeAn(erwartet, AusRangliste(m_mapZweiteLiga, 0, 6));
            HaengeAn(erwartet, AusRangliste(m_mapErsteLiga, static_cast<int>(m_mapErsteLiga.size()) - 6));
        }
        if (runde >= 2) HaengeAn(erwartet, AusRangliste(m_mapErsteLiga, 8, 12));
        if (runde >= 3) HaengeAn(erwartet, AusRangliste(m_mapErsteLiga, 0, 8));
    });
}

void CCopaDelRey::RundeBeendet(const Spiele& spiele) {
    CEigenerPokal::RundeBeendet(spiele);
    if (!IstAllgemeinerPokal()) SetHinUndRueckspiel(m_u8AktuelleRunde >= 2 && m_u8AktuelleRunde < 5);
}

int CCopaDelRey::GetEigeneRundenpraemie(int runde) const {
    return PraemieAus({40000, 60000, 80000, 160000, 290000, 580000}, runde, m_u8AnzahlRunden - 1);
}
