/*
 * Builds the fields for three kinds of German cup, draws their ties and pays their prizes. The
 * national cup takes its field from the league levels, last season's table, and the holders and
 * runners-up kept by the regional cups, so its entrants depend on what those cups have recorded. A
 * regional cup picks eight teams of its own association. The league cup takes a ranking when it
 * starts and goes back to it later to find the two clubs that join after the opening round.
 */
#include "clubs/Verein.h"
#include "cups/PokalHilfen.h"
#include "cups/domestic/Ligapokale.h"
#include "cups/domestic/NationalePokale.h"
#include "stadium/Stadion.h"

using namespace NPokal;

namespace {

// In a later season 36 clubs of the top two levels, 4 from the foot of the old second-division
// table, 21 regional winners and 3 runners-up make 64, if both divisions have 18 clubs and nobody
// qualifies twice.
constexpr std::size_t DFB_POKAL_TEAMS = 64;
constexpr int LANDESVERBAENDE = 21;
constexpr std::size_t LANDESPOKAL_TEAMS = 8;

// Positions count from 0. One past the end of the list gives nullptr, so callers can ask for fixed
// positions without knowing the division's size.
CTeam* TeamAnPosition(const CLiga* liga, std::size_t position) {
    const std::vector<int>& ids = liga->GetTeamIds();
    return position < ids.size() ? Vereinsteam(ids[position]) : nullptr;
}

/// In a new world no regional cup has been played, so the third level sends its teams.
void NimmDrittligistenAuf(Teams& teams, const CLiga* a, const CLiga* b) {
    const auto nimmBeide = [&](const CLiga* erste, const CLiga* zweite, int position) {
        NimmAuf(teams, TeamAnPosition(erste, position));
        NimmAuf(teams, TeamAnPosition(zweite, position));
    };
    // Positions 0 and 1 give 4 clubs, 3 to 12 give 20, and 14 and 15 give 4 more. These 28 and 36
    // clubs from the levels above fill the 64 places.
    for (const CLiga* liga : {a, b}) {
        NimmAuf(teams, TeamAnPosition(liga, 0));
        NimmAuf(teams, TeamAnPosition(liga, 1));
    }
    for (int position = 3; position <= 12; ++position) nimmBeide(a, b, position);
    if (Zufall(2) == 0)
        nimmBeide(a, b, 14);
    else
        nimmBeide(b, a, 14);
    nimmBeide(a, b, 15);
}

// Takes rows 14 to 17 of last season's final table, counted from 0, which are the last four of an
// 18-club division. If there is no such table, the first two of both third-level divisions are
// offered instead, again four clubs.
void NimmZweitligaAbsteigerAuf(Teams& teams, const CLiga* zweiteLiga, const CLiga* a, const CLiga* b) {
    if (const auto* endstand = zweiteLiga->GetHistorischeTabelle(GetSaisonjahr() - 1, TabellenArt::Endstand)) {
        // A place without a row is kept as team 0, and the table comes from the savegame as it stands.
        for (std::size_t platz = 14; platz <= 17 && platz < endstand->size(); ++platz)
            NimmAuf(teams, VereinsteamDesLandes((*endstand)[platz].m_iTeamId, zweiteLiga->GetLandId()));
        // Without this return the substitutes below would come on top of the clubs from the table.
        return;
    }
    for (int position : {0, 1}) {
        NimmAuf(teams, TeamAnPosition(a, position));
        NimmAuf(teams, TeamAnPosition(b, position));
    }
}

/// All regional winners, and three of the runners-up by lot.
void NimmLandespokalteamsAuf(Teams& teams, int landId) {
    // Both lists are indexed by association number minus 1, and -1 marks an association for which
    // no cup was found.
    std::vector<int> sieger(LANDESVERBAENDE, -1);
    std::vector<int> zweite(LANDESVERBAENDE, -1);
    for (CPokal* pokal : Verwaltung<CPokal>()) {
        const auto* regional = AlsKlasse<CDtlLandespokal>(pokal);
        if (!regional || pokal->GetTyp() != PokalTyp::DtlLandespokal || pokal->GetLandId() != landId) continue;
        const int index = regional->GetLandesverband() - 1;
        if (index < 0 || index >= LANDESVERBAENDE) continue;
        sieger[index] = pokal->GetTitelverteidiger();
        zweite[index] = pokal->GetVorjahresfinalist();
    }
    for (const int id : sieger) NimmAuf(teams, VereinsteamDesLandes(id, landId));

    // The loop below draws again when it hits an empty slot, so it would never end once every slot
    // is -1. With only two runners-up known it stops after two.
    const auto nochOffen = [&] { return std::any_of(zweite.begin(), zweite.end(), [](int id) { return id != -1; }); };
    for (int gezogen = 0; gezogen < 3 && nochOffen();) {
        const int id = zweite[Zufall(LANDESVERBAENDE)];
        if (id == -1) continue;
        // Clears every slot with this club, so it cannot be drawn twice. The id has to be a copy:
        // std::replace takes its values by reference, and a reference into the list would change
        // during the run.
        std::replace(zweite.begin(), zweite.end(), id, -1);
        NimmAuf(teams, VereinsteamDesLandes(id, landId));
        // The draw counts whatever NimmAuf makes of the club. FuelleAusRegionalligen tops up a
        // field that stays short.
        ++gezogen;
    }
}

} // namespace

// Asks for exactly one league on each of the two top levels, two on the third and nine on the
// fourth. ErmittleTeilnehmer depends on this, as it uses the second division and both third-level
// divisions without a test of its own.
bool CDFBPokal::PruefeLigastruktur() const {
    constexpr std::size_t LIGEN_JE_STUFE[] = {1, 1, 2, 9};
    for (int stufe = 0; stufe < 4; ++stufe)
        if (LigenDerStufe(LaenderTyp::GER, stufe).size() != LIGEN_JE_STUFE[stufe]) return false;
    return true;
}

// The first five amounts repeat entries 1 to 5 of the list in RichteEin, and the sixth is half the
// highest, so a change to one list needs the other checked.
int CDFBPokal::GetEigeneRundenpraemie(int runde) const {
    return PraemieAus({52000, 104000, 312000, 624000, 1248000, 624000}, runde, m_u8AnzahlRunden - 1);
}

// The field comes first because the starting money, the draw, the number of rounds and the
// registration all work from this one list. A knockout of 64 teams takes six rounds (64, 32, 16,
// 8, 4, 2), which matches the six entries of the round plan.
void CDFBPokal::RichteEin() {
    Teams teams;
    ErmittleTeilnehmer(m_bErsteSaison, teams);
    ZahleAntrittspraemie(teams, 52000);
    LoseAus(teams);
    SetzeRundenplan(GetSaisonjahr(), {{0, {236}}, {0, {275}}, {0, {310}}, {1, {58}}, {1, {100}}, {1, {138}}});
    m_u8AnzahlRunden = GetRundenFuerTeilnehmer(teams.size());
    SetzeRundenpraemien({52000, 52000, 104000, 312000, 624000, 1248000});
    SetzeTeilnehmer(teams);
}

void CDFBPokal::ErmittleTeilnehmer(bool ersteSaison, Teams& teams) const {
    const CLiga* zweiteLiga = EinzigeLiga(LaenderTyp::GER, 1);
    const std::vector<CLiga*> dritte = LigenDerStufe(LaenderTyp::GER, 2);
    HaengeAn(teams, TeamsDerStufe(LaenderTyp::GER, 0));
    HaengeAn(teams, TeamsDerLiga(zweiteLiga));
    if (ersteSaison) {
        NimmDrittligistenAuf(teams, dritte[0], dritte[1]);
    } else {
        NimmZweitligaAbsteigerAuf(teams, zweiteLiga, dritte[0], dritte[1]);
        NimmLandespokalteamsAuf(teams, zweiteLiga->GetLandId());
    }
    // Runs last, because it only closes the gap up to 64, for instance when fewer regional cups
    // exist than there are associations.
    FuelleAusRegionalligen(teams, dritte[0], dritte[1]);
}

// Goes through both divisions in step, one club of a and then one of b. It begins at the top
// again, so clubs chosen earlier are offered once more. The size is tested before each club
// because the field can fill up between a and b.
void CDFBPokal::FuelleAusRegionalligen(Teams& teams, CLiga* a, CLiga* b) {
    for (int position = 0; position < 18; ++position)
        for (const CLiga* liga : {a, b})
            if (teams.size() < DFB_POKAL_TEAMS) NimmAuf(teams, TeamAnPosition(liga, position));
}

// A club is professional only if it plays on level 1 or above now and its league of last season,
// if known, was no lower, so a promoted club goes into the amateurs' pot. In the first season
// places 0 to 13 of the second division pass: with 18-club divisions that is 18 + 14 = 32
// professionals. The cast turns a place of 255 into -1, which does not count as the bottom.
bool CDFBPokal::IstProfiteam(CTeam* team) const {
    const int stufe = StufeVon(team);
    const CLiga* vorsaison = Finde<CLiga>(team->GetLigaIdVorsaison());
    if (stufe > 1 || (vorsaison && vorsaison->GetStufe() > 1)) return false;
    // A new world knows no promoted teams: the bottom of the second division stands in for them.
    return !(m_bErsteSaison && stufe == 1 && static_cast<std::int8_t>(team->GetTabellenplatz()) > 13);
}

void CDFBPokal::LoseAus(Teams& teams) {
    MarkChanged();
    // Rounds 0 and 1 are drawn from two pots, later rounds from one.
    if (m_u8AktuelleRunde <= 1) return LoseProfisGegenAmateure(teams);
    LoseKoRundeAus(teams, m_vPaarungen);
    for (SPaarung& paarung : m_vPaarungen)
        if (StufeVon(Vereinsteam(paarung.m_iHeimId)) <= 1 && StufeVon(Vereinsteam(paarung.m_iGastId)) >= 2)
            std::swap(paarung.m_iHeimId, paarung.m_iGastId);
}

// Pairs one club from each pot, the amateur at home, until a pot is empty. With 20 professionals
// and 12 amateurs that makes 12 mixed ties, and the 8 professionals left over go to the plain
// draw.
void CDFBPokal::LoseProfisGegenAmateure(const Teams& teams) {
    Teams profis;
    Teams amateure;
    for (CTeam* team : teams) (IstProfiteam(team) ? profis : amateure).push_back(team);

    // Only a clash before the first tie stands counts as a failure, since there is no earlier host
    // to exchange with. The limit ends the loop if the pots hold nothing but one club's two teams.
    for (int fehlversuche = 0; !profis.empty() && !amateure.empty() && fehlversuche < 1000;) {
        CTeam* const profi = profis[Zufall(profis.size())];
        CTeam* const amateur = amateure[Zufall(amateure.size())];
        SPaarung paarung = Paarung(amateur, profi);
        // A club does not meet its own second team: that one changes places with the host of an earlier tie.
        if (VereinVon(profi) == VereinVon(amateur)) {
            if (m_vPaarungen.empty()) {
                ++fehlversuche;
                continue;
            }
            std::swap(paarung.m_iHeimId, m_vPaarungen[Zufall(m_vPaarungen.size())].m_iHeimId);
        }
        m_vPaarungen.push_back(paarung);
        // The drawn pointers are erased, not the teams named in the tie, because after an exchange
        // the tie holds a host who left the pot earlier.
        std::erase(profis, profi);
        std::erase(amateure, amateur);
    }
    HaengeAn(profis, amateure);
    LoseKoRundeAus(profis, m_vPaarungen);
}

void CDtlLandespokal::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    if (m_eTyp == PokalTyp::DtlLandespokal)
        Block<CSchreiber>(spielstand, SpielstandTag::DtlLandespokal, m_iLandesverband);
}

void CDtlLandespokal::Load(CSpielstand* spielstand) {
    // The base part was written first and has to be read first. The type test below must match the
    // one in Save, or a block would be expected that was never written.
    CPokal::Load(spielstand);
    if (m_eTyp != PokalTyp::DtlLandespokal) return;
    Block<CLeser>(spielstand, SpielstandTag::DtlLandespokal, m_iLandesverband);
    // Germany has 21 regional associations, and each of them its cup.
    if (m_iLandesverband < 1 || m_iLandesverband > LANDESVERBAENDE) spielstand->Beschaedigt();
}

bool CDtlLandespokal::SindTeamsMoeglich() const {
    // An association's teams play its one cup: a second cup of the association would enter them again, on the same
    // days, and the national cup would take the holder of only one of the two.
    if (!CPokal::SindTeamsMoeglich()) return false;
    if (m_eTyp != PokalTyp::DtlLandespokal) return true;
    for (CPokal* anderer : Verwaltung<CPokal>()) {
        const auto* regional = AlsKlasse<CDtlLandespokal>(anderer);
        // The ID test keeps this cup from finding itself in the list.
        if (regional && regional->GetId() != m_iId && regional->GetTyp() == PokalTyp::DtlLandespokal &&
            regional->m_iLandesverband == m_iLandesverband)
            return false;
    }
    return true;
}

// Gathers the German clubs of levels 2 and 3 and those without a league, then keeps only the own
// association's. Without a German country the result is empty, so HatGenugTeilnehmer turns false.
CPokal::Teams CDtlLandespokal::GetKandidaten() const {
    const CLand* land = CLand::GetLandByTyp(LaenderTyp::GER);
    if (!land) return {};
    Teams teams;
    for (const CLiga* liga : Verwaltung<CLiga>())
        if (liga->GetLandId() == land->GetId() && IstEinsVon(liga->GetStufe(), 2, 3))
            HaengeAn(teams, TeamsDerLiga(liga));
    HaengeAn(teams, TeamsOhneLiga(LaenderTyp::GER));
    std::erase_if(teams, [this](const CTeam* team) {
        const CVerein* verein = VereinVon(team);
        return !verein || verein->GetLandesverband() != m_iLandesverband;
    });
    return teams;
}

bool CDtlLandespokal::HatGenugTeilnehmer() const { return GetKandidaten().size() >= LANDESPOKAL_TEAMS; }

// The user's teams go to the front so that the cut to eight spares them: with 2 of them, 6 places
// are left for the sorted others. HatGenugTeilnehmer must hold beforehand, as resize would
// otherwise pad the list with null pointers.
void CDtlLandespokal::ErmittleTeilnehmer(Teams& teams) const {
    Teams andere;
    for (CTeam* team : GetKandidaten()) (IstUserProfis(team) ? teams : andere).push_back(team);
    SortiereNachStaerke(andere);
    HaengeAn(teams, andere);
    teams.resize(LANDESPOKAL_TEAMS);
}

void CDtlLandespokal::Starten() {
    if (m_eTyp == PokalTyp::Keiner || !HatGenugTeilnehmer()) return SchalteAb();
    Teams teams;
    ErmittleTeilnehmer(teams);
    LoseKoRundeAus(teams, m_vPaarungen, true);
    // Eight teams need three rounds (8, 4, 2), hence three dates.
    SetzeRundenplan(GetSaisonjahr(), {{0, {243}}, {0, {317}}, {1, {135}}});
    SetzeRundenpraemien({0, 0, 50000});
    SetzeTeilnehmer(teams);
    CPokal::Starten();
}

void CDtlLandespokal::RundeBeendet(const Spiele& spiele) {
    CPokal::RundeBeendet(spiele);
    // Prizes are due only once the base class has closed the cup, so earlier rounds pay nothing
    // here.
    if (!IstBeendet()) return;
    for (const CSpielbericht* finale : spiele)
        ZahleFinalpraemien(finale, GetRundenpraemieNachLand(3), GetRundenpraemieNachLand(2));
}

int CDtlLandespokal::GetRundenpraemieNachLand(int runde) const {
    return PraemieAus({0, 0, 30000, 50000}, runde, m_u8AnzahlRunden);
}

// The ranking is saved because HoleGesetzteTeams still needs the order taken at the start, and the
// league's own table may have changed since.
void CDeutschlandLigaPokal::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    Schreibe(spielstand, m_mapTabelle);
}

void CDeutschlandLigaPokal::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    Lies(spielstand, m_mapTabelle);
}

bool CDeutschlandLigaPokal::SindTeamsMoeglich() const {
    // The first division's ranking of the season's start names the clubs that are seeded.
    return CPokal::SindTeamsMoeglich() && IstRanglisteDesLandes(m_mapTabelle);
}

// After a false result the outputs must not be used: liga may be set while pokal is null.
bool CDeutschlandLigaPokal::HoleLigaUndPokal(CLiga*& liga, CPokal*& pokal) {
    const std::vector<CLiga*> ligen = LigenDerStufe(LaenderTyp::GER, 0);
    if (ligen.empty()) return false;
    liga = ligen.front();
    pokal = Konkret(liga->GetLand()->GetNationalerPokal(false));
    return pokal != nullptr;
}

void CDeutschlandLigaPokal::Starten() {
    CLiga* liga = nullptr;
    CPokal* pokal = nullptr;
    if (m_eTyp == PokalTyp::Keiner || !HoleLigaUndPokal(liga, pokal)) return SchalteAb();
    m_mapTabelle.clear();
    LeseLigaTabelle(liga, m_mapTabelle);

    // Clubs that already play qualifying rounds in July are passed over.
    const int pokalsieger = pokal->GetTitelverteidiger();
    Teams teams;
    // The list starts behind the seeded clubs: at place 1 normally, at place 2 if the league's
    // first also holds the cup. With the holder at place 2 and everyone free, places 1, 3, 4 and 5
    // play the opening round.
    for (CTeam* team : AusRangliste(m_mapTabelle, GetMapWert(m_mapTabelle, 0) == pokalsieger ? 2 : 1)) {
        using enum PlatzierungsArt;
        const bool hatZeit = IstEinsVon(QualifikationVon(team), Keine, ChampionsLeague, ChampionsLeagueQualifikation,
                                        UefaCup, ChampionsLeagueQuali3, ChampionsLeagueDirekt, UefaCupDirekt);
        if (hatZeit && team->GetId() != pokalsieger && teams.size() < 4) teams.push_back(team);
    }
    SetzeRundenpraemien({0, 0, 1270000});
    LoseKoRundeAus(teams, m_vPaarungen, true);
    for (SPaarung& paarung : m_vPaarungen) WaehleSpielort(paarung);
    // Four teams open, their two winners meet the two seeded clubs, and the final follows: three
    // rounds on three dates.
    SetzeRundenplan(GetSaisonjahr(), {{0, {201}}, {0, {205}}, {0, {209}}});
    SetzeTeilnehmer(teams);
    CPokal::Starten();
}

// Must mirror the choice in Starten, or a club could enter twice or be left out. The league's
// first is seeded beside the cup holder; if they are the same club, place 1 moves up.
void CDeutschlandLigaPokal::HoleGesetzteTeams(Teams& teams) const {
    CLiga* liga = nullptr;
    CPokal* pokal = nullptr;
    if (!HoleLigaUndPokal(liga, pokal)) return;
    const int pokalsieger = pokal->GetTitelverteidiger();
    NimmAuf(teams, Vereinsteam(GetMapWert(m_mapTabelle, GetMapWert(m_mapTabelle, 0) == pokalsieger ? 1 : 0)));
    // The cup's holder comes from the savegame as it stands: only a German club plays.
    NimmAuf(teams, VereinsteamDesLandes(pokalsieger, liga->GetLandId()));
}

// The seeded clubs join while the round number is still 0, in time for the draw of the second
// round.
void CDeutschlandLigaPokal::ErgaenzeTeilnehmer(Teams& teams) {
    if (m_u8AktuelleRunde == 0) HoleGesetzteTeams(teams);
}

// Prefers a random ground of at least 10000 places from levels 1 and 2. If there is none, a
// first-division club from index 6 on lends its ground, and if that fails too, the tie keeps the
// stadium it had.
void CDeutschlandLigaPokal::WaehleSpielort(SPaarung& paarung) const {
    std::vector<CStadion*> stadien;
    for (int stufe : {1, 2}) {
        for (const CTeam* team : TeamsDerStufe(LaenderTyp::GER, stufe)) {
            CStadion* const stadion = StadionVon(team);
            if (stadion && stadion->GetKapazitaet(true) >= 10000) stadien.push_back(stadion);
        }
    }
    const CStadion* stadion = nullptr;
    if (!stadien.empty()) {
        stadion = stadien[Zufall(stadien.size())];
    } else if (const Teams erstligisten = TeamsDerStufe(LaenderTyp::GER, 0); erstligisten.size() > 6) {
        // With 18 clubs this gives index 6 to 17. The test for more than 6 keeps the range of the
        // draw above zero.
        stadion = StadionVon(erstligisten[6 + Zufall(erstligisten.size() - 6)]);
    }
    if (stadion) paarung.m_iStadionId = stadion->GetId();
}

bool CDeutschlandLigaPokal::NimmtTeil(const CDatum& datum, CTeam* team) const {
    if (m_vTermine.empty()) return false;
    CLiga* liga = nullptr;
    CPokal* pokal = nullptr;
    if (!HoleLigaUndPokal(liga, pokal)) return CPokal::NimmtTeil(datum, team);
    Teams erwartet;
    // The seeded clubs are not in the field during the opening round, so for dates from the second
    // on they are added to the expected teams.
    if (IstAbTermin(datum, 1) && m_u8AktuelleRunde != 1) HoleGesetzteTeams(erwartet);
    return Enthaelt(erwartet, team) || IstDabei(team);
}

void CDeutschlandLigaPokal::RundeBeendet(const Spiele& spiele) {
    CPokal::RundeBeendet(spiele);
    // Read after the base call, because the index counts back from the new round: with the round
    // now at 1, the opening losers get entry 0, which is 255000.
    const int praemie = GetRundenpraemieNachLand(m_u8AktuelleRunde - 1);
    for (const CSpielbericht* spiel : spiele) {
        if (IstBeendet())
            ZahleFinalpraemien(spiel, GetRundenpraemieNachLand(m_u8AktuelleRunde), praemie);
        else
            ZahlePraemie(VerliererVon(spiel), praemie, GeldMail::Ausgeschieden);
    }
}

int CDeutschlandLigaPokal::GetRundenpraemieNachLand(int runde) const {
    return PraemieAus({255000, 511000, 890000, 1270000}, runde, m_u8AnzahlRunden);
}
