// A team's year: its founding, the season's start, the weeks and the season's end.

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "contracts/SpielerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Werbevertrag.h"
#include "events/FinanzEreignisse.h"
#include "events/ScoutingEreignisse.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "people/Trainer.h"
#include "spielkern/IManager.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikVereinEwig.h"
#include "teams/Renomee.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Platzierung.h"
#include "world/Saisonkalender.h"
#include "worldgen/Dateninitialisierung.h"
#include "worldgen/WeltDaten.h"

namespace {

/// The clauses that end a contract early.
enum Endklausel : int {
    // Passed to PruefeVertragsendeKlauseln. The relegation clause is checked by
    // MeldeFansAufAbstieg as soon as a team's status changes, the two others by Wochenroutine in
    // week 21.
    kOhneEuropapokal = 0,
    kBeiAbstieg = 1,
    kOhneAufstieg = 2
};

// Goes into the sender argument of AddEMail, where SetzeSponsorziel passes an employee's ID or -1.
constexpr int kAbsenderFans = 3;
// Calendar weeks in which Wochenroutine tops up the youth players of teams that are not a user's
// professionals.
constexpr std::array kNachwuchswochen{8, 12, 16, 20, 36, 40, 44, 48};
/// A player's weekly chance of doping in percent, by the manager's attitude and his own willingness 0 to 3.
constexpr std::array<std::array<int, 4>, 4> kDopingchance{
    {{0, 0, 0, 5}, {0, 0, 10, 10}, {0, 3, 10, 10}, {0, 5, 12, 15}}};

// Row by attitude, column by willingness: attitude 2 with willingness 1 gives 3, attitude 3 with
// willingness 3 gives 15.
int Dopingchance(std::size_t haltung, std::size_t bereitschaft) {
    // A negative attitude cast to size_t becomes a huge number, so this one test catches both ends
    // of the range and keeps the table from being read out of bounds.
    if (haltung >= kDopingchance.size()) return 0;
    if (bereitschaft < kDopingchance[haltung].size()) return kDopingchance[haltung][bereitschaft];
    // A willingness beyond the table is tempted as much as a willing one, by a manager who looks away.
    return haltung == 1 || haltung == 2 ? 10 : 0;
}

/// The team that the world's data gave that key. A team holds -1 until its record is read, and for good without one:
/// a player whose record names -1 would join whichever of them comes first, a national squad or a team yet to be read.
const CTeam* FindeTeamMitDatenbankId(int key) {
    if (key == -1) return nullptr;
    for (CKader* kader : Verwaltung<CKader>()) {
        const CTeam* team = CTeam::Aus(kader);
        // Not every squad is a team, hence the null test. The search is linear over all squads and
        // returns the first match.
        if (team && team->GetDatenbankId() == key) return team;
    }
    return nullptr;
}

// Dates a contract and the player's career by the day he joined. The contract's start does not
// follow that day: it is fixed by the season year minus one.
void TrageVereinseintrittEin(CSpieler& spieler, CSpielerVertrag& vertrag, std::uint32_t tag) {
    vertrag.SetAbschlussdatum(tag);
    vertrag.SetDatumAb(CDatum(GetSaisonjahr() - 1, 7, 1).GetJulianisch());
    spieler.SetAngestelltSeit(tag);
    CStatistikSpielerEwig* karriere = spieler.GetStatistikSpielerEwig();
    // A career without a station gets one first, so that the start date set next has a station to
    // belong to.
    if (karriere->GetAnzahlStationen() == 0) karriere->AktualisiereStation();
    karriere->SetStationBeginn(CDatum::AusJulianisch(tag));
}

// Creates the player and, from his record, up to two contracts: the main one with this team unless
// he is on loan, and a successor with the team he moves to next.
void ImportiereSpieler(CTeam& team, CDateninitialisierung& import, const SDBSpieler& datensatz) {
    CSpieler& spieler = *CSpieler::ErzeugeImRegister();
    spieler.InitAusDatensatz(datensatz);
    const auto neuerVertrag = [&](int teamId, int saisons) {
        return spieler.CreateVertrag(0, teamId, Heute(), datensatz.m_u8VertragOption, datensatz.m_u8AbloeseKlasse,
                                     saisons);
    };

    CSpielerVertrag* vertrag = nullptr;
    // For a loaned player no main contract is made. The loan is noted with the lender's database
    // key rather than a team ID, because the lender's record may not have been read yet.
    if (datensatz.m_iLeihgeberKey != 0) {
        import.m_vLeihen.push_back({spieler.GetId(), datensatz.m_iLeihgeberKey, team.GetId()});
    } else {
        // Terms of 1 to 5 seasons are taken as they are; anything else is passed on as -1. So 3
        // stays 3, while 0 and 6 both become -1.
        const int saisons = datensatz.GetVertragslaufzeit();
        vertrag = neuerVertrag(team.GetId(), saisons >= 1 && saisons <= 5 ? saisons : -1);
        spieler.SetVertragHauptId(vertrag->GetId());
    }
    // Key 0 names no next team, and a key that no team holds yields null. In both cases no
    // successor contract is made.
    if (const CTeam* naechstes =
            datensatz.m_iNaechstesTeamKey != 0 ? FindeTeamMitDatenbankId(datensatz.m_iNaechstesTeamKey) : nullptr) {
        vertrag = neuerVertrag(naechstes->GetId(), 2);
        spieler.SetVertragNachfolgeId(vertrag->GetId());
    }
    team.AddSpieler(&spieler);
    // The pointer is still null for a loaned player without a next team, and a join day of 0 means
    // the record gives none. The dates are then left alone.
    if (vertrag && datensatz.m_u32ImVereinSeit != 0)
        TrageVereinseintrittEin(spieler, *vertrag, datensatz.m_u32ImVereinSeit);

    // A value above 0 means that an ability is prescribed for this record's key. The game logic is
    // then told which player ID holds it, since that ID exists only after the player has been
    // created.
    if (const int faehigkeit = GetLogik()->GetVorgegebeneSpitzenfaehigkeit(datensatz.m_iKey); faehigkeit > 0) {
        spieler.SetFaehigkeit(faehigkeit, Faehigkeit::kHoechstwert);
        GetLogik()->SetSpitzenspielerFaehigkeit(faehigkeit, spieler.GetId());
    }
}

// Qualification places lead to the same cup as direct ones. A place that earns no cup gives null,
// on which SchreibeSponsorMails leaves out its qualification mail.
const CPokal* WettbewerbFuer(PlatzierungsArt art) {
    switch (art) {
    case PlatzierungsArt::ChampionsLeague:
    case PlatzierungsArt::ChampionsLeagueQualifikation: return CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    case PlatzierungsArt::UefaCup: return CPokal::GetPokalByTyp(PokalTyp::UEFACup);
    case PlatzierungsArt::Intertoto: return CPokal::GetPokalByTyp(PokalTyp::UICup);
    case PlatzierungsArt::Afrika: return CPokal::GetPokalByTyp(PokalTyp::AfricanChampionsLeague);
    case PlatzierungsArt::Suedamerika: return CPokal::GetPokalByTyp(PokalTyp::CopaLibertadores);
    default: return nullptr;
    }
}

// Stores the new target place in the contract and tells the user about it. Without a managing
// director, -1 serves both as the sender and as the name in the mail.
void SetzeSponsorziel(CVerein& verein, CUser& user, CWerbevertrag& vertrag, const char* key, int platz) {
    const CAngestellte* geschaeftsfuehrer = verein.GetGeschaeftsfuehrer();
    const int absender = geschaeftsfuehrer ? geschaeftsfuehrer->GetId() : -1;
    vertrag.SetZielplatz(static_cast<std::uint8_t>(platz));
    user.AddEMail(key, absender, 0)->Zahl(platz).Name(absender);
}

} // namespace

// Without a record the team gets no players from here and keeps its database key, but is still set
// up and scouted.
void CTeam::ImportiereKader(CDateninitialisierung& import, const SDBTeam* datensatz) {
    if (datensatz) {
        for (const SDBSpieler& spieler : datensatz->m_vSpieler) ImportiereSpieler(*this, import, spieler);
        SetLigaIdVorsaison(m_iLigaId);
        // The record counts places from 1, the team from 0: a record's 1 is stored as 0, its 18 as
        // 17.
        SetPlatzVorsaison(static_cast<std::uint8_t>(datensatz->m_u8PlatzVorsaison - 1));
        m_iDatenbankId = datensatz->m_iKey;
        if (CLand* land = GetLand()) {
            if (datensatz->m_u8PokalRolle == 1) land->SetPokalsieger(GetId());
            if (datensatz->m_u8PokalRolle == 2) land->SetPokalfinalist(GetId());
        }
    }
    Einrichten();
    // Three scouting events with different rhythms, begun 7, 21 and 42 days from now so that their
    // first runs do not fall on one day.
    PlaneEreignis<CEreignisScouting>(Heute() + 7, GetId(), ScoutingTakt::Taeglich);
    PlaneEreignis<CEreignisScouting>(Heute() + 21, GetId(), ScoutingTakt::AlleDreiTage);
    PlaneEreignis<CEreignisScouting>(Heute() + 42, GetId(), ScoutingTakt::AlleSechsTage);
}

// The squad size is drawn before it is checked. An existing CRenomee is kept, so a second call
// does not wipe its history.
void CTeam::Einrichten() {
    WuerfleKadergroesse();
    PruefeKadergroesse(true);
    if (!m_pRenomee) m_pRenomee = std::make_unique<CRenomee>(GetId());
}

// Resets what belongs to one season. The promotion status goes back to open here, so whatever
// reads last season's result, such as ZahleSponsorPraemien, has to run before.
void CTeam::Jahresbeginn(bool ersteSaison) {
    m_u8Teamklasse = 0;
    m_viTransferkandidaten.clear();
    m_viAbgabekandidaten.clear();
    m_viNeuzugaenge.clear();
    // Counts down by one a season and stops at 0; the test keeps the unsigned value from wrapping.
    if (m_u8VorstandszielPause > 0) Setze(m_u8VorstandszielPause, m_u8VorstandszielPause - 1, Feld::VorstandszielPause);
    m_mapTrainingsplaene.Leere();
    m_vstPraemien.clear();
    m_stSaisonziel.AufAbstieg = Zahl(AufAbstiegTyp::Offen);
    for (CSpieler* spieler : Spieler()) spieler->SaisonstartZuruecksetzen(ersteSaison);
    m_u8FormSchuebe = 0;

    const CVerein* verein = GetVereinObjekt();
    const CUser* user = GetManager();
    const CLand* land = GetLand();
    // A user's professional team gets its numbers here only if his start value is not 0.
    if (IstAmateurteam() || (verein && verein->IstComputer()) || (user && user->GetStartwert() != 0))
        VergibRueckennummern();
    // Needs the top league, finance level 4 or more and a country of class 4. The flag is only
    // raised here; ZahleSponsorPraemien lowers it at the season's end.
    if (verein && land && GetLigaStufe() == 0 && verein->FinanzStufe() >= 4 && land->GetLigaKlasse() == 4)
        m_stFlags.topteam = true;
    WuerfleKadergroesse();
    if (m_pRenomee && GetLigaObjekt()) m_pRenomee->LigaHistorie()[0] = static_cast<std::int8_t>(GetLigaKlasse());
    if (!GetLogik()->IstErsteSaison() && m_u8TeamTyp != TeamTyp::UserProfis) ErgaenzeSponsoren();
    MarkChanged(Feld::Status, Feld::FormSchuebe);
}

// The council is emptied to -1 first, and a computer team's captain is chosen before the council
// is elected. A computer team without a league skips the check of its squad size.
void CTeam::Saisonstart() {
    m_aiRatsmitglieder.fill(-1);
    if (GetVereinObjekt() && GetVereinObjekt()->IstComputer()) {
        WaehleKapitaenComputer();
        if (m_iLigaId != -1) PruefeKadergroesse(false);
    }
    WaehleMannschaftsrat(-1);
    MeldeNeuesSaisonziel();
    if (m_u8TeamTyp == TeamTyp::UserProfis) PlanePraemienverhandlung();
    MarkChanged();
}

/// Three weeks into the season the players want their premiums settled.
void CTeam::PlanePraemienverhandlung() {
    CUser* user = GetManager();
    if (!user) return;
    CDatum datum = Heute();
    // Going back to the start of the week first puts the talk on a week's first day: from a
    // Wednesday it falls on the Monday 19 days later.
    datum.SetWochenanfang();
    datum.AddWochen(3);
    auto ereignis = std::make_unique<CEreignisMannschaftspraemien>(datum, user->GetId(), GetId());
    // Drawn before the calendar is looked at, so the game uses up the same number of random draws
    // whether or not the slot is free.
    const int teil = Zufall(3);
    // The talk is held on its day all the same; an appointment that stands in the slot drawn keeps it.
    if (CTermine* kalender = user->GetTermineObjekt(); kalender && kalender->IstFrei({datum, teil}, 1))
        kalender->BucheTermin({datum, teil}, TerminArt::Probetraining, GetId(), ereignis->GetSerial());
    // Must come last: the move empties the pointer, and the booking above still needs the event's
    // serial to link the appointment to it.
    user->AddEreignis(std::move(ereignis));
}

void CTeam::NeueWoche() {
    SetFlagBit4(false);
    // Keeps the current value as last week's, so it must run before a new one is chosen for the
    // coming week.
    Setze(m_stPokalziele.torwartSchwerpunktVorwoche, m_stPokalziele.torwartSchwerpunkt, Feld::Status);
    SetFlagBit5(false);
    Setze(m_viEingeladeneSpieler, std::vector<int>{});
}

void CTeam::Wochenroutine(int kalenderwoche) {
    constexpr int kErsteAngebotswoche = 8;
    constexpr int kLetzteAngebotswoche = 23;
    constexpr int kKuendigungswoche = 21;
    if (m_u8TeamTyp == TeamTyp::UserProfis) {
        // Looks only at the front, so it relies on the entries being in order of date. Today's
        // entries stay, as only earlier days are dropped.
        while (!m_vstProbetrainingEintraege.empty() && m_vstProbetrainingEintraege.front().m_Datum < Heute()) {
            m_vstProbetrainingEintraege.erase(m_vstProbetrainingEintraege.begin());
            MarkChanged();
        }
    } else if (Enthaelt(kNachwuchswochen, kalenderwoche)) {
        ErgaenzeJugendspieler();
    }
    // Spreads the teams over weeks 16 to 21 by their ID, so that the work does not fall on one
    // week. ID 8 gives 8 % 6 = 2 and thus week 19.
    if (kalenderwoche == kKuendigungswoche - GetId() % 6) {
        PruefeSpieleroptionen();
        PruefeAuslaufendeVertraege();
    }
    // The argument counts the weeks of the offer period from 0: week 8 passes 0, week 23 passes
    // 15.
    if (kalenderwoche >= kErsteAngebotswoche && kalenderwoche <= kLetzteAngebotswoche)
        BieteAuslaufendeVertraegeAn(kalenderwoche - kErsteAngebotswoche);
    if (kalenderwoche == kKuendigungswoche) {
        PruefeVertragsendeKlauseln(kOhneEuropapokal);
        PruefeVertragsendeKlauseln(kOhneAufstieg);
    }
}

void CTeam::WoechentlichesDoping() {
    const IManager* manager = GetVereinObjekt() ? GetVereinObjekt()->GetManager() : nullptr;
    // A team without a club or manager uses row 0 of the table, where only a willingness of 3 has
    // a chance above 0.
    const auto haltung = static_cast<std::size_t>(manager ? manager->GetManagerwert() : 0);
    // Read in place: setting the flag changes no squad. Every professional squad of the world is walked once a week,
    // each player somewhere else in memory, so all of them are asked for before the first draw.
    const std::vector<CSpieler*>& kader = GefundeneSpieler();
    for (const CSpieler* spieler : kader) spieler->HoleDopingVor();
    for (CSpieler* spieler : kader) {
        const int chance = Dopingchance(haltung, spieler->GetDopingbereitschaft());
        // Written for every player at each call, so last week's flag does not carry over.
        spieler->SetGedopt(Zufall(100) <= chance);
    }
}

void CTeam::SetzeFitnessNachLiga() {
    const CLand* land = GetLand();
    const int stufe =
        GetKaderKlasse() == KaderKlasse::Nationalteam && land ? land->GetLigaKlasse() - 1 : GetLigaStufe();
    // League levels 0, 1 and 2 give 71, 66 and 61; any other level, negative ones included, gives
    // 56. Condition and freshness then each add their own draw, so they differ within one player.
    const int basis = stufe >= 0 && stufe <= 2 ? 71 - 5 * stufe : 56;
    for (CSpieler* spieler : Spieler()) {
        spieler->SetKondition(basis + Zufall(10));
        spieler->SetFrische(basis + Zufall(10));
    }
}

// Credits a title to up to three holders. The user gets it only for the professional team of a
// club he runs; the trainer gets it even where the team has no club; the club keeps a bit for
// national and international cups, but none for a championship.
void CTeam::VerarbeiteSaisonerfolg(SaisonerfolgTyp art, int wettbewerbId) {
    CVerein* verein = GetVereinObjekt();
    if (CUser* user = verein && !verein->IstComputer() && IstProfiteam() ? GetManager() : nullptr)
        user->VerarbeiteTitel(art, wettbewerbId);
    if (const CTrainer* trainer = GetTrainerObjekt()) {
        const std::uint32_t kennung = STrainerTitel::Kennung(
            art == SaisonerfolgTyp::Meisterschaft ? TitelGruppe::Meisterschaft : TitelGruppe::Pokal,
            static_cast<std::uint32_t>(art));
        GetLogik()->AddTrainerTitel(trainer->GetId(),
                                    {kennung, wettbewerbId, GetId(), static_cast<std::uint16_t>(Heute().GetJahr())});
    }
    if (verein && art == SaisonerfolgTyp::InternationalerPokal)
        verein->SetzeBitsetBit(VereinsBit::InternationalerTitel, true);
    if (verein && art == SaisonerfolgTyp::NationalerPokal) verein->SetzeBitsetBit(VereinsBit::NationalerPokal, true);
}

// The status is settled before the early return, so teams other than professionals get theirs too.
// A promotion or relegation already entered by MeldeFansAufAbstieg is left as it is.
void CTeam::BeendeSaison() {
    if (GetAufAbstieg() == AufAbstiegTyp::Offen)
        Setze(m_stSaisonziel.AufAbstieg, Zahl(AufAbstiegTyp::Geblieben), Feld::Status);
    const CLiga* liga = GetLigaObjekt();
    const CVerein* verein = GetVereinObjekt();
    if (!IstProfiteam()) return;

    if (CFans* fans = verein ? Konkret(verein->GetFans()) : nullptr) {
        // Meeting the goal adds 3 to the fans' satisfaction. Goals are ordered from best to worst,
        // so a greater value than the one set means falling short and costs 5. If no goal was
        // reached at all, nothing changes.
        if (IstSaisonzielErreicht(liga, GetSaisonziel()))
            fans->AddZufriedenheit(3);
        else if (const SaisonzielTyp erreicht = GetErreichtesSaisonziel();
                 erreicht != SaisonzielTyp::Keines && erreicht > GetSaisonziel())
            fans->AddZufriedenheit(-5);
    }
    if (!liga) return;
    const std::uint8_t platz = GetTabellenplatz();
    if (CStatistikVereinEwig* statistik = GetStatistikVereinEwig(verein))
        statistik->AddPlatzierung(liga->GetId(), platz);
    // Places count from 0, so the champion is stored as 1. That leaves 0 free to mean that the
    // team was not in the top league.
    if (m_pRenomee)
        m_pRenomee->Historie().m_au8Platz[0] = static_cast<std::uint8_t>(liga->GetStufe() == 0 ? platz + 1 : 0);
    MarkChanged();
}

void CTeam::MeldeFansAufAbstieg(AufAbstiegTyp status) {
    const CVerein* verein = GetVereinObjekt();
    // The contract checks run only when the status really changes, so a repeated call does not end
    // contracts twice. The new status is stored before them, so that they already find it.
    if (GetAufAbstieg() != status) {
        Setze(m_stSaisonziel.AufAbstieg, AlsBitfeld<4>(Zahl(status)), Feld::Status);
        if (!verein || verein->IstComputer()) PruefeSpielerNachLigawechsel();
        PruefeVertragsendeKlauseln(kBeiAbstieg);
    }

    CUser* user = IstProfiteam() ? GetManager() : nullptr;
    const IFanClub* fanclub = user && verein->GetFans() ? verein->GetFans()->GetOffiziellerFanclub() : nullptr;
    if (!fanclub || !GetLigaObjekt()) return;
    if (status == AufAbstiegTyp::Aufgestiegen && GetLigaStufe() > 0) {
        user->AddEMail("EMAIL_FANS_AUFSTIEG", kAbsenderFans, 1)
            ->Nachname(user->GetId())
            .AddParameter(EMailParameterTyp::Liga, m_iLigaId)
            .AddParameter(EMailParameterTyp::Fanclub, fanclub->GetId());
    } else if (status == AufAbstiegTyp::Abgestiegen) {
        // The fans ask that the best player be kept.
        std::vector<CSpieler*> bleibende = Spieler();
        // Players without a contract or with one that is running out are struck, as the mail
        // should name somebody who is still bound to the club.
        std::erase_if(bleibende, [](const CSpieler* s) {
            const CSpielerVertrag* vertrag = s->GetAktuellerVertrag();
            return !vertrag || vertrag->IstAuslaufend();
        });
        // Also guards front() below, which must not be called on an empty list.
        if (bleibende.empty()) return;
        SortiereAbsteigend(bleibende, [](const CSpieler* s) { return s->GetAktuelleStaerke(); });
        user->AddEMail("EMAIL_FANS_ABSTIEG", kAbsenderFans, 1)
            ->Nachname(user->GetId())
            .Name(bleibende.front()->GetId())
            .AddParameter(EMailParameterTyp::Fanclub, fanclub->GetId());
    }
}

// The goal is copied to the reference and both flags are cleared for every team; mails and
// premiums follow for a user's professionals only.
void CTeam::ZahleSponsorPraemien() {
    m_stSaisonziel.Referenzziel = m_stSaisonziel.Saisonziel;
    m_stFlags.aufstiegskandidat = false;
    m_stFlags.topteam = false;
    MarkChanged(Feld::Status);
    if (m_u8TeamTyp != TeamTyp::UserProfis) return;

    SchreibeSponsorMails();
    if (CUser* user = GetManager()) {
        for (const ZielBereich bereich :
             {ZielBereich::Liga, ZielBereich::NationalerPokal, ZielBereich::InternationalerPokal}) {
            // League, national cup and international cup are judged separately, so one season can
            // pay up to three premiums.
            if (IstSaisonzielErreicht(bereich, 0, false)) user->ZahleSaisonzielPraemie(Zahl(bereich));
        }
    }
}

// Reads the final table and the promotion status, so it has to run while both still stand for the
// season just played.
void CTeam::SchreibeSponsorMails() {
    constexpr int kZielNachAbstieg = 4;
    CWerbevertrag* vertrag = GetHauptsponsorVertragObjekt();
    // The ID may name a contract that no longer exists; it is then reset to -1.
    if (!vertrag) return Setze(m_iHauptsponsorVertragId, -1, Feld::Hauptsponsor);
    CVerein* verein = GetVereinObjekt();
    CUser* user = GetManager();
    const int praesident = GetRollenId12(verein);
    if (!user || praesident == -1) return;

    const CLiga* liga = GetLigaObjekt();
    const bool aufgestiegen = GetAufAbstieg() == AufAbstiegTyp::Aufgestiegen;
    const auto schreibe = [&](const char* key) -> CEMail& {
        return user->AddEMail(key, praesident, 1)->Nachname(user->GetId());
    };
    if (liga && liga->GetStufe() == 0) {
        // Place 0 is the champion. He can get two mails, one for the title and one for the
        // international cup his place earns.
        const int platz = liga->Platzierung(GetId());
        if (platz == 0)
            schreibe("EMAIL_SPONSORPRAEMIE_MEISTERTITEL").Betrag(vertrag->GetLigaPraemie()).Name(praesident);
        if (const CPokal* pokal = WettbewerbFuer(CPlatzierung::GetTabellenplatzArt(GetLandId(), liga->GetId(), platz)))
            schreibe("EMAIL_SPONSORPRAEMIE_INT_POKAL_QUALI")
                .Wettbewerb(pokal->GetId())
                .Betrag(vertrag->GetLigaPraemie())
                .Name(praesident);
    } else if (liga && aufgestiegen) {
        schreibe("EMAIL_SPONSORPRAEMIE_AUFSTIEG").Betrag(vertrag->GetLigaPraemie()).Name(praesident);
    }
    // The new target comes from the league's size: 18 teams with 3 relegation places give 15.
    if (liga && aufgestiegen)
        SetzeSponsorziel(*verein, *user, *vertrag, "EMAIL_SPONSOR_AUFSTIEGSKLAUSEL",
                         liga->GetAnzahlTeams() - liga->GetAnzahlAbstiegsplaetze());
    if (GetAufAbstieg() == AufAbstiegTyp::Abgestiegen)
        SetzeSponsorziel(*verein, *user, *vertrag, "EMAIL_SPONSOR_ABSTIEGSKLAUSEL", kZielNachAbstieg);
}

// Clears the players' marks, so anything that evaluates them must come before. The yearly change
// of the renown is made for club teams only.
void CTeam::Saisonwechsel() {
    m_viSaisonliste1.clear();
    m_viSaisonliste2.clear();
    for (CSpieler* spieler : Spieler()) spieler->LoescheNoten();
    if (m_pRenomee && GetKaderKlasse() == KaderKlasse::Vereinsteam) m_pRenomee->Jahreswechsel();
    MarkChanged();
}
