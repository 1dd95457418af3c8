/*
 * Runs the calendar of the game: day, week, half-year and season each have an event whose Execute
 * does the work due and, for the recurring ones, a GetFolgeEreignis that builds the next link of
 * the chain. The season's end creates the next season's start, and that start plans the dates
 * which depend on the season, such as the reviews and the awards. Work passes from here to clubs,
 * teams, managers, contracts and statistics, mostly in passes over everything of one kind, and the
 * order of those passes matters. KalenderWieImSpiel checks a queue against the numbers of events
 * that this planning can produce.
 */
#include "events/KalenderEreignisse.h"

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "contracts/Transfermarkt.h"
#include "cups/Pokal.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbevertrag.h"
#include "events/EhrungsEreignisse.h"
#include "events/KarriereEreignisse.h"
#include "events/MeldungsEreignisse.h"
#include "events/SpieltagEreignisse.h"
#include "events/Stichtage.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Spieler.h"
#include "people/Verletzung.h"
#include "platform/Speicher.h"
#include "stadium/Compound.h"
#include "stadium/Stadionnamevertrag.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikManager.h"
#include "teams/Team.h"
#include "training/Training.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Platzierung.h"
#include "world/Saisonkalender.h"
#include "worldgen/Weltimport.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

CVereinsTeams TeamsVon(CVerein& verein) {
    CVereinsTeams teams;
    teams.Fuege(GetTeam(verein.GetProfisId()));
    teams.Fuege(GetTeam(verein.GetAmateureId()));
    return teams;
}

// A team in a league gets a fully simulated week. One without a league gets only its condition and
// freshness, worked out from its cup entries, and the weekly chance of an injury.
void TrainiereComputerverein(CTraining& training, CVerein& verein) {
    for (CTeam* team : TeamsVon(verein)) {
        if (team->GetLigaObjekt()) {
            training.SimuliereWoche(team);
        } else {
            CTraining::KonditionFrischeOhneLiga(team, training.ZaehlePokalteilnahmen(*team));
            CTraining::WoechentlicheVerletzung(team);
        }
    }
}

// Covers both teams of each manager's club. A manager without a club is skipped, and players of
// computer clubs are not touched here.
void WocheDerUserSpieler() {
    for (CUser* user : AlleUser()) {
        if (!user->GetVereinObjekt()) continue;
        for (CTeam* team : TeamsVon(*user->GetVereinObjekt())) {
            for (CSpieler* spieler : team->Spieler()) spieler->Wochenwechsel();
        }
    }
}

// Works in separate passes, so every cup that starts has started before the first one is prepared.
// Only cups of a playable country are started, while preparation runs for all cups, including
// those without a country. The international competitions are then reset by type, and a type that
// has no cup is passed over.
void StarteWettbewerbe() {
    using enum PokalTyp;
    for (CPokal* pokal : Verwaltung<CPokal>()) {
        if (pokal->GetLand() && pokal->GetLand()->IstSpielbar()) pokal->Starten();
    }
    for (CPokal* pokal : Verwaltung<CPokal>()) pokal->Vorbereiten();
    for (const PokalTyp typ : {UICup, ChampionsLeague, CLQuali, UEFAQuali, UEFACup, EuroSuperCup, Weltpokal}) {
        if (CPokal* pokal = CPokal::GetPokalByTyp(typ)) pokal->ResetSaison();
    }
}

// Places everything relative to the season's bounds. If the season ended on 30 June, the managers'
// season end would fall on 29 June at order 8, ahead of that day's player review at order 12. The
// two reviews of the players and the one of the contracts are the most that KalenderWieImSpiel
// accepts, so another one planned here needs a higher limit there.
void PlaneSaisontermine() {
    const CDatum vorletzterTag = GetSaisonende() - 1;
    PlaneEreignis<CEreignisSaisonstartUser>(Heute().MitOrdnung(13));
    PlaneEreignis<CEreignisTermin>((GetWinterTransferBeginn() - 1).MitOrdnung(12), TerminArt::AufAbwertung);
    PlaneEreignis<CEreignisTermin>(vorletzterTag.MitOrdnung(12), TerminArt::AufAbwertung);
    PlaneEreignis<CEreignisSaisonendeUser>(vorletzterTag.MitOrdnung(8));
    PlaneEreignis<CEreignisTermin>(GetSaisonende().AddMonate(-2).MitOrdnung(12), TerminArt::Vertragspruefung);
}

} // namespace

// Sets upper limits only: a queue that lacks an event still passes, one that holds too many fails.
bool KalenderWieImSpiel(const CEreignisVerwaltung& ereignisse, bool hauptqueue) {
    using enum EreignisTyp;
    const auto anzahl = [&](EreignisTyp typ) { return ereignisse.GetEreignisseVonTyp(typ).size(); };
    if (!hauptqueue) {
        // These types belong to the main queue alone, so a single one of them in another queue is
        // enough to fail.
        return std::ranges::none_of(std::initializer_list<EreignisTyp>{Tag, WochenablaufDatumsAenderung, Wochenwechsel,
                                                                       Halbjahrende, Saisonstart, Saisonende, Spieltag,
                                                                       NachSpieltag, Pokalstarten, Sportgala,
                                                                       Menuaufruf, Nachricht},
                                    [&](EreignisTyp typ) { return anzahl(typ) > 0; });
    }
    // Each of these creates its own successor, so a duplicate would never die out. Two week
    // changes, for example, would train every computer club twice a week for the rest of the game.
    for (const EreignisTyp typ : {Tag, WochenablaufDatumsAenderung, Wochenwechsel, Halbjahrende}) {
        if (anzahl(typ) > 1) return false;
    }
    // Start and end count together because the end creates the next start: one of each pending
    // makes 2 and fails.
    if (anzahl(Saisonstart) + anzahl(Saisonende) > 1) return false;
    // A season plans the review of the players twice, and the review of the contracts and the awards once; the awards
    // hold one gala in each country, and every competition waits for one start of its next edition.
    std::map<TerminArt, int> termine;
    // The cast relies on the filter by type just before it. A kind that never occurs reads as 0 in
    // the checks that follow.
    for (const CEreignis* termin : ereignisse.GetEreignisseVonTyp(Termin))
        ++termine[static_cast<const CEreignisTermin*>(termin)->GetArt()];
    if (termine[TerminArt::AufAbwertung] > 2 || termine[TerminArt::Vertragspruefung] > 1 ||
        termine[TerminArt::Ehrungen] > 1)
        return false;
    // insert reports false for a key already seen, so the keys 3, 5, 3 fail at the third event and
    // an empty list passes.
    const auto einmalJe = [&](EreignisTyp typ, auto wofuer) {
        std::set<std::int32_t> gesehen;
        return std::ranges::all_of(ereignisse.GetEreignisseVonTyp(typ),
                                   [&](const CEreignis* ereignis) { return gesehen.insert(wofuer(*ereignis)).second; });
    };
    return einmalJe(Sportgala, [](const CEreignis& gala) { return static_cast<std::int32_t>(gala.GetParameter(0)); }) &&
           einmalJe(Pokalstarten, [](const CEreignis& start) {
               return static_cast<const CEreignisPokalstarten&>(start).GetPokalId();
           });
}

bool CEreignisTag::Execute() {
    for (CLand* land : Verwaltung<CLand>()) land->BestimmeWetter(GetDatum());
    for (CUser* user : AlleUser()) user->TaeglicheEMails();
    // What the heap has gained lies in small pages: the day's walks over the world's players, squads and contracts
    // miss fewer address translations once it lies in large ones, moved there once it has grown by a large page.
    NPlattform::HeapAufGrossseiten(NPlattform::GROSSSEITE);
    return false;
}

std::unique_ptr<CEreignis> CEreignisTag::GetFolgeEreignis() {
    // Keeps the order value within the day, so the chain stays at the same place in each day.
    return std::make_unique<CEreignisTag>((GetDatum() + 1).MitOrdnung(GetDatum().GetOrdnung()));
}

bool CEreignisWochenablaufDatumsAenderung::Execute() {
    // Only a run at order 0 does the work of the day change.
    if (GetDatum().GetOrdnung() != 0) return false;
    CCompound::UpdateAll(static_cast<std::int32_t>(GetDatum().GetJulianisch()));
    CZornaEvent paket(Signal::Tageswechsel);
    paket.Push(GetDatum().GetJulianisch());
    ::GetSignal()->SendeSignalAnAlle(paket);
    GetLogik()->VorgemerkteSpieleVorbereiten();
    return false;
}

std::unique_ptr<CEreignis> CEreignisWochenablaufDatumsAenderung::GetFolgeEreignis() {
    // The weekday serves as an array index, so a negative one is raised to 0. Each slot is
    // overwritten when the same weekday comes round again, which leaves one week of history. This
    // method therefore changes the managers as well as building the successor.
    const int tag = std::max(GetDatum().GetWochentagIndex(), 0);
    for (CUser* user : AlleUser()) {
        CTeam* const team = user->GetProfis();
        if (!team) continue;
        user->m_afVerlaufA[tag] = team->GetFormTop18();
        user->m_afVerlaufB[tag] = team->GetKonditionBegrenzt(true);
        user->m_afVerlaufC[tag] = team->GetFrischeBegrenzt(true);
        user->MarkChanged();
    }
    return std::make_unique<CEreignisWochenablaufDatumsAenderung>(GetDatum() + 1);
}

bool CEreignisWochenwechsel::Execute() {
    // A sponsor cancels only the contract of a human manager's club: a world without one has none to look at.
    if (GetAnzahlUser() > 0)
        for (CWerbevertrag* vertrag : Verwaltung<CWerbevertrag>()) vertrag->PruefeKuendigung();
    // With a run every seven days, exactly one falls on days 1 to 7 of a month. Runs on the 3rd,
    // 10th, 17th, 24th and 31st give true only for the 3rd, so the work tied to this flag is
    // monthly.
    const bool ersteWoche = GetDatum().GetTag() < 8;
    if (ersteWoche) {
        ArbeitsmarktAuffuellen();
        for (CStadionnamevertrag* vertrag : Verwaltung<CStadionnamevertrag>()) vertrag->Wochenwechsel();
    }
    GetLogik()->WochenwechselMarkt(ersteWoche);
    CVerletzung::Wochenwechsel(true);
    CSpieler::WochenAbschlussAlle();
    WocheDerUserSpieler();

    CTraining training;
    // While a club trains, what the next club's week will read of its stadiums and players is asked for.
    for (auto eintrag = Verwaltung<CVerein>().begin(); eintrag != nullptr; ++eintrag) {
        CVerein* const verein = *eintrag;
        // Only a look ahead: it is null at the last club and the results do not depend on it.
        if (const CVerein* const naechster = eintrag.Voraus(1)) naechster->HoleWocheVor();
        // Computer clubs train before their weekly processing. A manager's club skips this
        // training but is processed like the others.
        if (verein->IstComputer()) TrainiereComputerverein(training, *verein);
        verein->Wochenverarbeitung(GetDatum());
    }
    // The classes and rankings follow the club loop, so they rest on the week of all clubs, not
    // just of some.
    for (CLand* land : Verwaltung<CLand>()) land->BerechneRenommeeKlassen();
    if (CStatistikInternational* statistik = GetStatistikInternational()) {
        statistik->BerechneVereinsranking();
        statistik->BerechneTrainerRanking(false);
    }
    for (CUser* user : AlleUser()) user->Wochenroutine(ersteWoche);
    CStatistikManager::Instance()->Wochenwechsel();
    CWerbeangebot::PruefeOffeneAngebote();

    CZornaEvent paket(Signal::Wochenwechsel);
    ::GetSignal()->SendeSignalPaket(paket);
    return false;
}

std::unique_ptr<CEreignis> CEreignisWochenwechsel::GetFolgeEreignis() {
    return std::make_unique<CEreignisWochenwechsel>((GetDatum() + 7).MitOrdnung(kStundeWochenwechsel));
}

// The first one falls on the season's opening day, whatever the phase. Later ones fall on the eve
// of the next window or season: a window opening on 1 January gives 31 December at order 23.
std::unique_ptr<CEreignisHalbjahrende> CEreignisHalbjahrende::Erzeuge(bool erstes) {
    const Saisonphase phase = GetAktuelleSaisonphase();
    const CDatum fenster = phase == Saisonphase::Sommertransfer ? GetWinterTransferBeginn()
                           : phase == Saisonphase::Rueckrunde   ? GetWinterTransferBeginn(false)
                                                                : GetSaisonbeginn(false);
    return std::make_unique<CEreignisHalbjahrende>((erstes ? GetSaisonbeginn() : fenster - 1).MitOrdnung(23), erstes);
}

bool CEreignisHalbjahrende::Execute() {
    // The first event of a game has no half-year behind it, so it only announces the transfer
    // window.
    if (!m_bErstes) {
        // Every manager's half-year, whether he has a club or not: his image is chosen again, his skill history
        // emptied, and his illegal dealings start a new half-year.
        for (CUser* user : AlleUser()) {
            user->SetImage(user->BestimmeImage());
            user->Halbjahresende();
            user->m_Illegales.Halbjahresende();
        }
        for (CVerein* verein : Verwaltung<CVerein>()) verein->Halbjahresende();
    }
    for (CUser* user : AlleUser()) {
        const CAngestellte* const absender =
            user->GetVereinObjekt() ? user->GetVereinObjekt()->GetGeschaeftsfuehrer() : nullptr;
        // The managing director is the sender, so a manager without a club, or whose club has
        // none, gets no mail.
        if (absender) user->AddEMail("OEFFNUNG_DER_TL", absender->GetId(), 1)->Name(absender->GetId());
    }
    const int monat = GetDatum().GetMonat();
    // The event's month picks the closing day. December gives the end of the winter window; June
    // gives the summer end with false, July and August with true.
    const CDatum schluss = monat >= 2 && monat <= 8 ? GetSommerTransferEnde(monat >= 7) : GetWinterTransferEnde();
    PlaneEreignis<CEreignisNachricht>(schluss.MitOrdnung(0), NachrichtArt::TransferfensterSchliesst, kAnAlle);
    return false;
}

std::unique_ptr<CEreignis> CEreignisHalbjahrende::GetFolgeEreignis() { return Erzeuge(false); }

bool CEreignisSaisonstart::Execute() {
    const bool ersteSaison = GetLogik()->IstErsteSaison();
    PlaneEreignis<CEreignisTermin>(CDatum(Heute().GetJahr() + 1, 6, 28), TerminArt::Ehrungen);
    CWerbeangebot::Saisonstart();
    for (CLiga* liga : Verwaltung<CLiga>()) liga->StarteSaison();
    for (CLand* land : Verwaltung<CLand>()) {
        land->BeginneSaison();
        if (!land->IstSpielbar()) land->LoseRanglisteAus();
    }
    // In later seasons the placement already comes from the end of the season before.
    if (ersteSaison) {
        CPokal::Saisonstart();
        CPlatzierung().Berechne();
    }
    StarteWettbewerbe();
    if (ersteSaison) VergebeWerbevertraege();
    // A manager's club starts his season with its own (see CUser::Saisonstart); a manager without a club starts it
    // here, so that what he may have once a season is his again when he takes a club.
    for (CUser* user : AlleUser()) {
        if (user->GetVereinObjekt()) continue;
        user->m_PraesiAktivitaeten.ResetSaison();
        user->m_EMailSpam.ResetSaison();
    }
    for (CVerein* verein : Verwaltung<CVerein>()) {
        verein->SaisonstartSchritt(ersteSaison);
        // The step before this runs for every club, the full season start only for clubs of
        // playable countries.
        if (verein->GetLand() && verein->GetLand()->IstSpielbar()) verein->Saisonstart();
    }
    PlaneSaisontermine();
    GetLogik()->Saisonstart();
    CStatistikManager::Instance()->NeueSaisonAlle();
    for (CStadionnamevertrag* vertrag : Verwaltung<CStadionnamevertrag>()) vertrag->Saisonstart();
    SendeInEinerStunde(Signal::Saisonstart, kAnAlle);
    return false;
}

bool CEreignisSaisonende::Execute() {
    CPlatzierung().Berechne();
    // The buckets are built before the clubs close their season and cleared only after the last
    // country.
    GetLogik()->Transfermarkt().RebuildBuckets();
    for (CLand* land : Verwaltung<CLand>()) {
        land->BeendeSaison();
        // Both loops walk a copy, so a change to the country's list of clubs cannot upset them.
        // All clubs of a country end their season before the first squad is checked.
        for (CVerein* verein : std::vector(land->GetVereine())) verein->Saisonende();
        for (CVerein* verein : std::vector(land->GetVereine())) verein->PruefeKader();
    }
    CWerbevertrag::Saisonende();
    GetLogik()->Transfermarkt().ClearBuckets();
    CStatistikManager::Instance()->SaisonAbschlussAlle();

    // A coach uses this counter for his years in the job; it stops at the most that its byte holds.
    for (CAngestellte* person : Verwaltung<CAngestellte>()) {
        if (person->IstTrainer()) person->SetLaenderspiele(std::min(person->GetLaenderspiele() + 1, UINT8_MAX));
    }
    for (CStadionnamevertrag* vertrag : Verwaltung<CStadionnamevertrag>()) {
        vertrag->Saisonende();
        if (vertrag->GetRestlaufzeit() == 0) Verwaltung<CStadionnamevertrag>().Remove(vertrag->GetId());
    }
    // From here on the next season start skips its first-season branches.
    GetLogik()->SetErsteSaison(false);
    SendeInEinerStunde(Signal::Saisonende, kAnAlle);
    return false;
}

std::unique_ptr<CEreignis> CEreignisSaisonende::GetFolgeEreignis() {
    return std::make_unique<CEreignisSaisonstart>(GetSaisonbeginn(false).MitOrdnung(0));
}
