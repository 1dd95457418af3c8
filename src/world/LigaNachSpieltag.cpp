#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "communication/Pressekonferenz.h"
#include "cups/LigaRelegation.h"
#include "events/MeldungsEreignisse.h"
#include "events/StadionEreignisse.h"
#include "foundation/PackedData.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "people/Angestellte.h"
#include "spielkern/IStatistikVereinEwig.h"
#include "statistics/StatistikLand.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikUserSaison.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Platzierung.h"
#include "world/Spielplan.h"

namespace {

constexpr int ABSENDER_FANCLUB = 3;
/// Two semi-finals of two legs, then the final.
constexpr int PLAY_OFF_TEAMS = 4;

/// The human manager whose first team it is, or null.
CUser* GetManagerVon(const CTeam* team) {
    const CVerein* verein = team && team->GetTeamTyp() == TeamTyp::UserProfis ? team->GetVereinObjekt() : nullptr;
    return verein ? verein->GetUserObjekt() : nullptr;
}

void HaengeAn(std::vector<int>& teamIds, CTabelle& tabelle, int ersterPlatz, int anzahl) {
    for (int platz = std::max(ersterPlatz, 0); platz < std::min(ersterPlatz + anzahl, tabelle.GetAnzahlZeilen());
         ++platz)
        teamIds.push_back(tabelle.GetTeamIdAufPlatz(platz));
}

bool IstPraemieVerdient(const CLiga& liga, const CTeam& team, MannschaftspraemieTyp art) {
    switch (art) {
    case MannschaftspraemieTyp::Meisterschaft: return liga.GetStufe() == 0 && liga.Platzierung(team.GetId()) == 0;
    case MannschaftspraemieTyp::Aufstieg:
        return liga.GetStufe() != 0 && team.GetAufAbstieg() == AufAbstiegTyp::Aufgestiegen;
    case MannschaftspraemieTyp::InternationalerPlatz: {
        const PlatzierungsArt platz =
            CPlatzierung::GetTabellenplatzArt(liga.GetLandId(), liga.GetId(), liga.Platzierung(team.GetId()));
        return platz >= PlatzierungsArt::ChampionsLeague && platz <= PlatzierungsArt::Suedamerika;
    }
    case MannschaftspraemieTyp::Klassenerhalt: return !liga.IstAbstiegsplatzTeam(team.GetId());
    default: return false;
    }
}

} // namespace

bool CLiga::SindAllePaarungenErledigt() const {
    // All the pairings that the plan gives the matchday, the rest days among them: a second stage plays its groups'
    // pairings, and a league with fewer teams than its plan's slots has a rest day more than half its teams.
    return m_u8ErledigtePaarungen == GetGezaehltePaarungen(m_u8AktuellerSpieltag);
}

void CLiga::NachSpieltag() {
    MarkChanged();
    // Asked of the matchday being played, before its close moves on to the next.
    const bool erledigt = SindAllePaarungenErledigt();
    // Only German matchdays last longer than a day.
    if (erledigt || (GetLand() && !IstDeutsch())) SchliesseSpieltagAb();
    InformiereUser(erledigt);
}

void CLiga::SchliesseSpieltagAb() {
    MerkeUserPlatzierungen();
    if (CStatistikLigaSaison* statistik = GetStatistikLigaSaison()) statistik->AddElfDesSpieltags();
    if (CStatistikLigaEwig* statistik = GetStatistikLigaEwig()) statistik->NachSpieltag();
    BereiteNaechsteRundeVor();
    ++m_u8AktuellerSpieltag;
    AktualisierePlatzierung(false);
    BewerteUser();
    if (GetRestspieltage() != 0) return;
    KroeneMeister();
    if (CLand* land = GetLand()) land->StarteAufAbstieg();
}

void CLiga::NachRelegation() {
    CLiga* const partner = Finde<CLiga>(m_iPartnerLigaId);
    for (CLiga* liga : {this, partner}) {
        if (!liga || liga->GetRestspieltage() <= 0) continue;
        liga->Setze(liga->m_u8AktuellerSpieltag, liga->m_u8AnzahlSpieltage);
        liga->AktualisierePlatzierung(true);
        liga->KroeneMeister();
    }
    if (CLand* land = GetLand()) land->StarteAufAbstieg();
}

void CLiga::MerkeUserPlatzierungen() const {
    for (const int id : m_viTeamIds) {
        const CTeam* team = Finde<CTeam>(id);
        const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
        if (!verein) continue;
        if (verein->IstEigenerVereinDesBesitzers() && team->IstProfiteam()) {
            if (CUser* besitzer = GetUser(verein->GetVereinsBesitzer()))
                besitzer->GetEigenerVerein()->AddPlatzierung(m_u8AktuellerSpieltag,
                                                             static_cast<std::uint8_t>(Platzierung(id)));
        } else if (const CUser* user = GetManagerVon(team)) {
            if (CStatistikUserSaison* statistik = user->GetStatistikUserSaison())
                statistik->AddTabellenplatz(m_u8AktuellerSpieltag, static_cast<std::uint8_t>(Platzierung(id)));
        }
    }
}

void CLiga::BewerteUser() const {
    for (const int id : m_viTeamIds) {
        const CTeam* team = Finde<CTeam>(id);
        if (CUser* user = GetManagerVon(team))
            user->AddVerdienstpunkte(5 * (Platzierung(id) - team->GetPlatzwert(PlatzwertTyp::Gesamt)));
    }
}

void CLiga::BereiteNaechsteRundeVor() {
    const CSpielplan* plan = GetSpielplan();
    if (!plan || !GetLand() || !GetTabelle()) return;
    const int naechster = m_u8AktuellerSpieltag + 1;
    if (plan->GetStartGruppeA() != -1 && GetTabelle(TabellenArt::GruppeA)) {
        if (naechster == plan->GetStartGruppeA()) BildeGruppeA();
        if (naechster == plan->GetStartGruppeA() + 2 &&
            GetZusatzrunde(TabellenArt::GruppeA).m_iModus == RundenModus::PlayOff)
            BildeFinale();
    }
    if (naechster == plan->GetStartGruppeB() && GetTabelle(TabellenArt::GruppeB)) BildeGruppeB();
    if (naechster == plan->GetSpieltageHauptrunde() && (m_iPartnerLigaId == -1 || m_iPartnerLigaId > m_iId))
        ErzeugeRelegation();
}

SLigaRunde CLiga::GetAufstellungGruppeA(int zeilen) const {
    SLigaRunde runde = GetZusatzrunde(TabellenArt::GruppeA);
    const int teams = std::max(zeilen, 0);
    if (runde.m_iModus == RundenModus::PlayOff) {
        // The play-offs seed four teams: where they would run past the table's end, they take its last four.
        runde.m_iAnzahlTeams = std::min(PLAY_OFF_TEAMS, teams);
        runde.m_iErsterPlatz = std::clamp(runde.m_iErsterPlatz, 0, teams - runde.m_iAnzahlTeams);
    } else {
        // A group takes no more teams than the main table has from its first place on.
        runde.m_iErsterPlatz = std::clamp(runde.m_iErsterPlatz, 0, teams);
        runde.m_iAnzahlTeams = std::clamp(runde.m_iAnzahlTeams, 0, teams - runde.m_iErsterPlatz);
    }
    return runde;
}

void CLiga::BildeGruppeA() {
    CTabelle& haupt = *GetTabelle();
    CTabelle& gruppe = *GetTabelle(TabellenArt::GruppeA);
    const SLigaRunde regeln = GetAufstellungGruppeA(haupt.GetAnzahlZeilen());
    std::vector<int> teamIds;
    if (regeln.m_iModus == RundenModus::PlayOff) {
        // The first meets the fourth, the second the third.
        for (const int platz : {0, 3, 1, 2}) HaengeAn(teamIds, haupt, regeln.m_iErsterPlatz + platz, 1);
    } else {
        HaengeAn(teamIds, haupt, regeln.m_iErsterPlatz, regeln.m_iAnzahlTeams);
    }
    gruppe.Init(teamIds);
    UebernimmWertung(regeln.m_iUebernahme, gruppe, haupt);
    PlaneEintrittspreise(gruppe);
}

void CLiga::BildeFinale() {
    CTabelle& tabelle = *GetTabelle(TabellenArt::GruppeA);
    const auto entscheide = [&tabelle](int a, int b) {
        const int teamA = tabelle.GetTeamIdVonSlot(a);
        const int teamB = tabelle.GetTeamIdVonSlot(b);
        // A seed that the table could not fill gives its opponent a walkover.
        const bool siegA = teamB == -1 || (teamA != -1 && tabelle.GetPlatz(teamA) < tabelle.GetPlatz(teamB));
        tabelle.SetZeile(CTeamTabellendaten(siegA ? teamB : teamA));
        return static_cast<std::uint8_t>(siegA ? a : b);
    };
    const std::uint8_t erster = entscheide(0, 1);
    const std::uint8_t zweiter = entscheide(2, 3);
    GetSpielplan()->SetzeFinale(erster, zweiter);
    PlaneEintrittspreise(tabelle);
}

namespace {

constexpr int GROESSTE_LIGA = 24;

} // namespace

SLigaRunde CLiga::GetAufstellungGruppeB(int zeilen) const {
    SLigaRunde runde = GetZusatzrunde(TabellenArt::GruppeB);
    // A group of the main table's teams takes all its teams from there. A group joined from below takes no more of
    // its own than it has places: its fixtures are drawn for its size, and a team past it would never play.
    const int eigene =
        std::clamp(runde.m_iModus == RundenModus::Gruppe ? runde.m_iAnzahlTeams
                                                         : std::min(runde.m_iEigeneTeams, runde.m_iAnzahlTeams),
                   0, std::max(zeilen, 0));
    // A group that would run past the table's end takes the table's last teams.
    runde.m_iErsterPlatz = std::clamp(runde.m_iErsterPlatz, 0, std::max(zeilen, 0) - eigene);
    runde.m_iAnzahlTeams = runde.m_iModus == RundenModus::Gruppe
                               ? eigene
                               : std::max(eigene, std::min(runde.m_iAnzahlTeams, GROESSTE_LIGA));
    runde.m_iEigeneTeams = eigene;
    return runde;
}

void CLiga::BildeGruppeB() {
    CLand& land = *GetLand();
    CTabelle& haupt = *GetTabelle();
    CTabelle& gruppe = *GetTabelle(TabellenArt::GruppeB);
    const SLigaRunde regeln = GetAufstellungGruppeB(haupt.GetAnzahlZeilen());
    const int eigene = regeln.m_iEigeneTeams;
    int gaeste = regeln.m_iAnzahlTeams - eigene;
    std::vector<int> teamIds;
    HaengeAn(teamIds, haupt, regeln.m_iErsterPlatz, eigene);

    // The guests are the best teams from below that are not promoted anyway.
    std::vector<CLiga*> untere;
    GetUntereLigen(untere);
    const int vergeben =
        land.GetAbsteigerzahl(m_iId) + (land.GetLigaRegeln(m_iId).m_bRelegationEinTeam ? land.GetRegelwertE(m_iId) : 0);
    for (int slot = untere.empty() ? GROESSTE_LIGA : vergeben / static_cast<int>(untere.size());
         gaeste > 0 && slot < GROESSTE_LIGA; ++slot) {
        // The group has as many places as its fixtures: a round stops when they are full.
        for (const CLiga* liga : untere) {
            if (gaeste == 0) break;
            if (const int id = liga->TeamIdAufPlatzierung(slot); id != -1) {
                teamIds.push_back(id);
                --gaeste;
            }
        }
    }
    for (; gaeste > 0; --gaeste) {
        if (const CTeam* team = land.WaehleAufsteiger(this)) teamIds.push_back(team->GetId());
    }
    gruppe.Init(teamIds);
    UebernimmWertung(regeln.m_iUebernahme, gruppe, haupt);
    PlaneEintrittspreise(gruppe);
}

void CLiga::UebernimmWertung(RundenUebernahme art, CTabelle& ziel, CTabelle& quelle) const {
    if (art == RundenUebernahme::Direktvergleiche) {
        CPackedData::Spiele spiele;
        GetSpielberichte().GetLigaSpiele(m_iId, spiele);
        for (ISpielbericht* spiel : spiele) {
            if (ziel.GetZeileByTeam(spiel->GetTeam1Id()) && ziel.GetZeileByTeam(spiel->GetTeam2Id()))
                ziel.AddSpiel(Konkret(spiel));
        }
    } else if (IstEinsVon(art, RundenUebernahme::Zeilen, RundenUebernahme::HalbePunkte)) {
        for (int platz = 0; platz < quelle.GetAnzahlZeilen(); ++platz) {
            // The group starts from a copy: the main table keeps the season that its teams played, and so does
            // the season's archive of it.
            CTeamTabellendaten zeile = *quelle.GetZeile(platz);
            if (!ziel.GetZeileByTeam(zeile.GetTeamId())) continue;
            if (art == RundenUebernahme::HalbePunkte) zeile.HalbierePunkte();
            ziel.SetZeile(zeile);
        }
    }
}

void CLiga::PlaneEintrittspreise(const CTabelle& tabelle) const {
    for (int slot = 0; slot < tabelle.GetAnzahlZeilen(); ++slot) {
        if (CUser* user = GetManagerVon(Finde<CTeam>(tabelle.GetTeamIdVonSlot(slot))))
            user->Plane<CEreignisEintrittspreiseFestlegen>(Heute() + 1, user->GetId(), m_iId, true);
    }
}

void CLiga::ErzeugeRelegation() {
    std::vector<CDatum> termine;
    CDatum datum = Heute();
    for (int rest = GetRestspieltage() - 1; rest > 0 && GetSpielplan()->NaechsterSpieltag(datum + 1, &datum); --rest)
        termine.push_back(datum);
    CLigaRelegation* relegation = Verwaltung<CPokal>().AddNew(std::make_unique<CLigaRelegation>());
    relegation->Initialisiere();
    relegation->Einrichten(*this, termine);
    m_Relegation.SetId(relegation->GetId());
    if (CLiga* partner = Finde<CLiga>(m_iPartnerLigaId)) {
        partner->m_Relegation = m_Relegation;
        partner->MarkChanged();
    }
}

void CLiga::KroeneMeister() {
    if (CStatistikLand* statistik = m_iStufe == 0 && GetLand() ? GetLand()->GetStatistikLand() : nullptr)
        statistik->BucheQualifikanten(this);
    // A championship group decides the title; a promotion play-off below the top places does not.
    CTabelle* endrunde =
        GetAufstellungGruppeA(GetAnzahlTeams()).m_iErsterPlatz == 0 ? GetTabelle(TabellenArt::GruppeA) : nullptr;
    CTeam* meister = endrunde ? endrunde->GetTeamAufPlatz(0) : nullptr;
    if (!meister) meister = GetTeamAufPlatzierung(0);
    if (meister) {
        meister->VerarbeiteSaisonerfolg(SaisonerfolgTyp::Meisterschaft, m_iId);
        if (CLiga* partner = m_iPartnerLigaId > m_iId ? Finde<CLiga>(m_iPartnerLigaId) : nullptr) {
            Setze(m_bStelltMeister, Enthaelt(m_viTeamIds, meister->GetId()));
            partner->Setze(partner->m_bStelltMeister, !m_bStelltMeister);
        }
    }
    // The lower leagues pay their premiums once the country has decided who is promoted.
    if (m_iStufe != 0) return;
    if (meister) {
        GratuliereMeister(*meister);
        VerbucheSpielStatistik(m_iId, -1, meister->GetId());
    }
    for (const int id : m_viTeamIds) ZahleMannschaftspraemien(Finde<CTeam>(id));
}

void CLiga::GratuliereMeister(CTeam& meister) const {
    const CVerein* verein = meister.GetVereinObjekt();
    CUser* user = verein ? verein->GetUserObjekt() : nullptr;
    const CLand* land = user ? Finde<CLand>(verein->GetLandId()) : nullptr;
    if (!land) return;
    if (const CAngestellte* praesident = CVerband::GetPraesidentVon(land->GetVerband())) {
        user->AddEMail("EMAIL_GLUECKWUNSCH_MEISTERSCHAFT", praesident->GetId(), 1)
            ->Nachname(user->GetId())
            .Name(praesident->GetId())
            .AddParameter(EMailParameterTyp::Verband, land->GetVerbandId());
    }
    const IStatistikVereinEwig* geschichte = verein->GetStatistikVereinEwig();
    const IFanClub* fanclub = verein->GetFans() ? verein->GetFans()->GetOffiziellerFanclub() : nullptr;
    if (fanclub && geschichte && geschichte->GetAnzahlTitel(HistorienArt::Meisterschaft, m_iId) == 0) {
        user->AddEMail("EMAIL_TITELGEWINN_FANCLUB", ABSENDER_FANCLUB, 1)
            ->Nachname(user->GetId())
            .Nachname(user->GetId())
            .AddParameter(EMailParameterTyp::Fanclub, fanclub->GetId());
    }
}

void CLiga::ZahleMannschaftspraemien(CTeam* team) {
    CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    if (!verein) return;
    const bool eigenerVerein = verein->IstEigenerVereinDesBesitzers();
    if (!eigenerVerein && team->GetTeamTyp() != TeamTyp::UserProfis) return;
    for (const SMannschaftspraemie& praemie : team->GetPraemien()) {
        if (!IstPraemieVerdient(*this, *team, praemie.m_eArt)) continue;
        const auto betrag = ZuInt<std::int64_t>(praemie.m_fBetrag);
        BucheAusgabe(verein, GFTKategorie::GFT_TEAMPRAEMIEN_LIGA, -1, betrag);
        if (eigenerVerein) continue;

        // A club that the manager does not own pays only the first premium that was earned.
        const CAngestellte* absender = verein->GetGeschaeftsfuehrer();
        const int absenderId = absender ? absender->GetId() : -1;
        if (CUser* user = verein->GetUserObjekt()) {
            user->AddEMail("EMAIL_MANNSCHAFTSPRAEMIEN_AUSSCHUETTUNG", absenderId, 0)
                ->AddParameter(EMailParameterTyp::Praemie, Zahl(praemie.m_eArt))
                .Betrag(betrag)
                .Name(absenderId);
        }
        return;
    }
}

void CLiga::InformiereUser(bool alleErledigt) {
    bool beteiligt = false;
    bool heuteGespielt = false;
    std::vector<CSpielbericht*> spiele;
    GetSpiele(spiele);
    for (CSpielbericht* spiel : spiele) {
        for (CTeam* team : {spiel->GetTeam1(), spiel->GetTeam2()}) {
            const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
            if (!verein || verein->GetUserId() == -1) continue;
            beteiligt = true;
            if (spiel->GetDatum() != static_cast<int>(Heute().GetJulianisch())) continue;
            heuteGespielt = true;
            // The manager hears of an interview at the day's end, when one waits for him.
            if (NachLigaspielUser(team, spiel))
                GetSignal()->PlaneSignalZurStunde(Signalpaket(Signal::InterviewWartet, verein->GetUserId()), 24);
        }
    }
    if (beteiligt && !heuteGespielt && alleErledigt) {
        GetSignal()->PlaneSignalZurStunde(Signalpaket(Signal::Spieltagstabellen, kAnAlle, m_viSpielberichtIds), 23);
    }
}

namespace {

// The press meets the manager at eight the next morning on a weekday; towards the weekend it waits for Monday.
CDatum Pressekonferenztermin() {
    constexpr int kStunde = 8;
    const CDatum heute = Heute();
    if (heute.GetWochentag() >= MONTAG && heute.GetWochentag() <= DONNERSTAG) return (heute + 1).MitOrdnung(kStunde);
    CDatum montag = heute;
    montag.SetWochenanfang();
    return (montag + 7).MitOrdnung(kStunde);
}

} // namespace

bool CLiga::NachLigaspielUser(CTeam* team, CSpielbericht* bericht) {
    CVerein* verein = team->GetVereinObjekt();
    CUser* user = verein ? verein->GetUserObjekt() : nullptr;
    if (!user) return false;
    const bool interview = team == user->GetProfis() && GetRestspieltage() != 0 &&
                           (bericht->GetMerker6() || IstBesondererSpieltag()) && !bericht->IsGewertet() &&
                           user->m_Interviews.NachSpiel(bericht, SpielTyp::Liga);

    const int id = team->GetId();
    // The standing flags are the club's one set, which the interviews and the papers read for its first team: a second
    // team that led or stood low in its own league would put its standing in the first team's place.
    CVereinsbestandteileUser* teile = team == user->GetProfis() ? GetVereinsbestandteileUser(verein) : nullptr;
    const auto merke = [teile](Saisonstand stand, bool erreicht) {
        if (teile && erreicht) teile->SetSaisonstand(stand, true);
        return erreicht;
    };
    // In the second half of the season the press wants to hear from the manager whose first team reaches the top,
    // the drop zone or a promotion place for the first time.
    if (teile && GetRestspieltage() != 0 && 2 * GetAktuellerSpieltag() > GetVorgabeSpieltage()) {
        const bool wirdSpitze = Platzierung(id) == 0 && !teile->HatSaisonstand(Saisonstand::WarTabellenfuehrer);
        const bool wirdAbstiegsplatz =
            IstAbstiegsplatzTeam(id) && !teile->HatSaisonstand(Saisonstand::WarAufAbstiegsplatz);
        const bool wirdAufstiegsplatz =
            IstAufstiegsplatzTeam(id) && !teile->HatSaisonstand(Saisonstand::WarAufAufstiegsplatz);
        for (const auto& [anlass, art] : {std::pair{wirdSpitze, PressekonferenzAnlass::ErstmalsTabellenfuehrer},
                                          std::pair{wirdAbstiegsplatz, PressekonferenzAnlass::ErstmalsAbstiegsplatz},
                                          std::pair{wirdAufstiegsplatz, PressekonferenzAnlass::ErstmalsAufstiegsplatz}})
            if (anlass)
                user->AddEreignis(CEreignisPressekonferenz::Erzeuge(Pressekonferenztermin(), user->GetId(),
                                                                    static_cast<std::uint32_t>(art)));
    }

    const bool spitze = merke(Saisonstand::WarTabellenfuehrer, Platzierung(id) == 0);
    const bool abstiegsplatz = merke(Saisonstand::WarAufAbstiegsplatz, IstAbstiegsplatzTeam(id));
    merke(Saisonstand::WarAufAufstiegsplatz, IstAufstiegsplatzTeam(id));
    if (teile) {
        teile->SetSaisonstand(Saisonstand::Tabellenfuehrer, spitze);
        teile->SetSaisonstand(Saisonstand::AufAbstiegsplatz, abstiegsplatz);
    }
    const PlatzStatus abstieg = PruefeAbstieg(id);
    merke(Saisonstand::KlassenerhaltSicher, abstieg == PlatzStatus::Unerreichbar);
    if (merke(Saisonstand::MeisterschaftEntschieden, PruefeMeisterschaft(id) == PlatzStatus::Sicher))
        verein->SetzeBitsetBit(VereinsBit::MeisterschaftEntschieden, true);
    if (merke(Saisonstand::AbstiegEntschieden, abstieg == PlatzStatus::Sicher))
        verein->SetzeBitsetBit(VereinsBit::AbstiegEntschieden, true);
    if (PruefeAufstieg(id) == PlatzStatus::Sicher) verein->SetzeBitsetBit(VereinsBit::AufstiegEntschieden, true);
    const bool championsLeague = merke(Saisonstand::ChampionsLeagueSicher,
                                       team->PruefeWettbewerbsbedingung(Wettbewerbsbedingung::ChampionsLeaguePlatz));
    const bool uefaCup =
        merke(Saisonstand::UefaCupSicher, team->PruefeWettbewerbsbedingung(Wettbewerbsbedingung::UefaCupPlatz));
    if (championsLeague || uefaCup) verein->SetzeBitsetBit(VereinsBit::Wettbewerbsbedingung, true);
    return interview;
}
