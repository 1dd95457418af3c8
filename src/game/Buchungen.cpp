/*
 * Keeps the books of clubs, transfers and titles: each of the three entry points resolves its
 * clubs, then passes the event on to the club's, managers', countries' and international
 * statistics. Money goes to the finances of a club's user parts and makes their forecast stale, so
 * a booking either asks for a new forecast at once or, while a batch is open, queues the club's
 * parts for the batch's end. The batch state is global and shared by all clubs. Titles and
 * transfers touch neither that state nor the account.
 */
#include "game/Buchungen.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "economy/Boerse.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikLand.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikUserEwig.h"
#include "statistics/StatistikVereinEwig.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

namespace {

// Counts the open batches, so that they may nest: only the end of the outermost one brings the
// count to 0 and works off the list.
int g_iSammelbuchungen = 0;
/// The user parts whose forecast waits for the end of the batch, in the order of their first booking.
std::vector<std::int32_t> g_viOffenePrognosen;

// A client sends no command; the forecast is asked for only where the instance is not a client.
void BerechnePrognose(std::int32_t teileId) {
    if (!g_Sync.client)
        GetBefehlsHandler()->Sende(Adressat::VereinsbestandteileUser, teileId,
                                   VereinsbestandteileBefehl::PrognoseBerechnen);
}

constexpr int kPunkteMeisterschaft = 35;
constexpr int kPunkteNationalerPokal = 25;
constexpr int kPunkteInternationalerPokal = 50;
// Comes on top of the points for an international cup: a competition without a country that is on
// the list in BuchePokalsieg brings 12 + 50 = 62.
constexpr int kPunkteKontinentalmeister = 12;

/// The transfers of a manager's first days were made before he came, and do not burden his books.
constexpr int kTageDesVorgaengers = 3;

// The test is a range over the enum, so it depends on the order of the transfer categories there.
// A manager employed for 2 days still has such bookings withheld; from a difference of 3 on they
// count.
bool StammtVomVorgaenger(CVerein& verein, GFTKategorie kategorie) {
    if (kategorie < GFTKategorie::GFT_TRANSFER_ERTRAG || kategorie > GFTKategorie::GFT_SPONSOR_TRANSFERZUSCHUSS)
        return false;
    const CAngestellte* const manager = verein.IstComputer() ? nullptr : verein.FindAngestellter(AufgabenTyp::Manager);
    return manager && Heute() - manager->GetAngestelltSeit() < kTageDesVorgaengers;
}

// Null for an unknown team as well as for a team without a club; callers check for it.
CVerein* VereinVon(std::int32_t teamId) { return GetTeam(teamId) ? GetTeam(teamId)->GetVereinObjekt() : nullptr; }

/// A balance that a savegame or decades of sales have brought to the end of its range stays there.
void AendereTransferbilanz(CVerein* verein, std::int64_t betrag) {
    // Only computer clubs carry this balance. The sum is formed in 64 bits and then clamped, so
    // that it cannot wrap around.
    if (verein && verein->IstComputer())
        verein->SetTransferBilanz(Begrenzt<std::int32_t>(std::int64_t{verein->GetTransferBilanz()} + betrag));
}

void BewegeKurs(const CVerein* verein, bool kauf) {
    if (auto* boerse = verein ? NSpielkern_dll::CBoerse::FindByVerein(verein->GetId()) : nullptr)
        boerse->GetVarianzTransfer().Ausloesen(kauf);
}

void BucheTrainertitel(const CTeam& team) {
    if (CStatistikInternational* statistik = GetStatistikInternational()) statistik->BucheTrainerTitel(team.GetId());
}

void BucheMeisterschaft(const CLiga& liga, const CTeam& team, CVerein& verein) {
    // The club's permanent record takes titles of the professional squad only, while the coach's
    // title below is booked for any squad.
    if (CStatistikVereinEwig* statistik = GetStatistikVereinEwig(&verein);
        statistik && team.GetKaderTyp() == KaderTyp::Profis) {
        statistik->AddLigaEintrag(liga.GetId(), GetSaisonjahr(), HistorienArt::Meisterschaft);
        statistik->ZaehleTitel(TitelKategorie::Meisterschaft);
    }
    BucheTrainertitel(team);
    if (CUser* user = verein.GetUserObjekt(); user && team.GetTeamTyp() == TeamTyp::UserProfis) {
        user->AddVerdienstpunkte(kPunkteMeisterschaft);
        user->AddMeisterschaft(liga.GetId(), verein.GetId(), GetSaisonbeginn());
    }
}

void BuchePokalsieg(const CPokal& pokal, const CTeam& team, CVerein& verein) {
    BucheTrainertitel(team);
    // The coach has his title already; club and manager get nothing for a cup won by another
    // squad.
    if (team.GetKaderTyp() != KaderTyp::Profis) return;

    // A cup without a country (-1) counts as international, which decides the history entry, the
    // points and the manager's list of wins.
    const bool national = pokal.GetLandId() != -1;
    if (CStatistikVereinEwig* statistik = GetStatistikVereinEwig(&verein)) {
        statistik->ZaehleTitel(CStatistikVereinEwig::GetGezaehlteKategorie(verein, pokal));
        statistik->AddLigaEintrag(pokal.GetId(), GetSaisonjahr(),
                                  national ? HistorienArt::NationalerPokal : HistorienArt::InternationalerPokal);
    }

    CUser* const user = verein.IstComputer() ? nullptr : verein.GetUserObjekt();
    if (!user) return;
    if (IstEinsVon(pokal.GetTyp(), PokalTyp::CopaLibertadores, PokalTyp::ChampionsLeague,
                   PokalTyp::AfricanChampionsLeague)) {
        user->AddVerdienstpunkte(kPunkteKontinentalmeister);
    }
    user->AddVerdienstpunkte(national ? kPunkteNationalerPokal : kPunkteInternationalerPokal);
    if (national)
        user->AddPokalsieg(pokal.GetId(), verein.GetId(), GetSaisonbeginn());
    else
        user->AddInternationalerPokalsieg(pokal.GetId(), verein.GetId(), GetSaisonbeginn());
}

} // namespace

CSammelbuchung::CSammelbuchung() { ++g_iSammelbuchungen; }

CSammelbuchung::~CSammelbuchung() {
    if (--g_iSammelbuchungen > 0) return;
    // The list is emptied before the first command goes out, so the loop walks its own copy and a
    // booking made meanwhile cannot disturb it. The count is 0 by now, so such a booking asks for
    // its forecast directly.
    for (const std::int32_t teileId : std::exchange(g_viOffenePrognosen, {})) BerechnePrognose(teileId);
}

void BucheVereinsgeld(CVerein* verein, GFTKategorie kategorie, std::int32_t referenz, std::int64_t betrag) {
    if (betrag == 0 || kategorie == GFTKategorie::USER || !verein) return;
    // A computer club passes only if it is its owner's own club.
    if (verein->IstComputer() && !verein->IstEigenerVereinDesBesitzers()) return;
    if (StammtVomVorgaenger(*verein, kategorie)) return;

    if (CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(verein)) {
        teile->GetFinanzen().Buche(FinanzbuchTyp::FB_IST, kategorie, referenz, betrag);
        // Ten salaries booked for one club within a batch leave one entry here, and so cause one
        // forecast instead of ten.
        if (g_iSammelbuchungen == 0)
            BerechnePrognose(teile->GetId());
        else if (!Enthaelt(g_viOffenePrognosen, teile->GetId()))
            g_viOffenePrognosen.push_back(teile->GetId());
    }
    // Sent even when the club has no user parts, but not for a booking turned away above.
    GetSignal()->SendeSignal(Signal::Vereinsgeld);
}

void VollzieheSpielerwechsel(std::int32_t spielerId, std::int32_t vonTeamId, std::int32_t nachTeamId,
                             std::int32_t abloese, WechselArt, CDatum datum) {
    CVerein* const verkaeufer = VereinVon(vonTeamId);
    CVerein* const kaeufer = VereinVon(nachTeamId);
    // Every manager's statistics record the move, whether or not his club takes part.
    for (CUser* user : AlleUser()) {
        if (CStatistikUserEwig* statistik = user->GetStatistikUserEwig())
            statistik->AddTransfer(spielerId, vonTeamId, nachTeamId, abloese, datum);
    }
    for (CVerein* verein : {verkaeufer, kaeufer}) {
        if (auto* statistik = verein ? GetStatistikVereinEwig(verein) : nullptr)
            statistik->AddTransfer(spielerId, vonTeamId, nachTeamId, abloese);
    }
    AendereTransferbilanz(verkaeufer, abloese);
    // Widened before the negation, since the lowest 32-bit value has no positive counterpart.
    AendereTransferbilanz(kaeufer, -std::int64_t{abloese});
    if (CStatistikInternational* statistik = GetStatistikInternational()) {
        statistik->AddTransfer(GetSaisonjahr(datum) == GetSaisonjahr(), spielerId, vonTeamId, nachTeamId, abloese);
    }
    BewegeKurs(kaeufer, true);
    BewegeKurs(verkaeufer, false);

    // Country statistics need two different clubs: a move from or to no club, or between two teams
    // of one club, ends here.
    if (!verkaeufer || !kaeufer || verkaeufer == kaeufer) return;
    const auto bucheImLand = [&](std::int32_t landId) {
        if (auto* statistik = FindeStatistik<CStatistikLand>(landId))
            statistik->AddLandTransfer(abloese, spielerId, vonTeamId, nachTeamId, datum);
    };
    bucheImLand(verkaeufer->GetLandId());
    // Two clubs of the same country share one entry, which would otherwise be booked twice.
    if (kaeufer->GetLandId() != verkaeufer->GetLandId()) bucheImLand(kaeufer->GetLandId());
}

void VerbucheSpielStatistik(std::int32_t ligaId, std::int32_t pokalId, std::int32_t teamId) {
    const CTeam* const team = GetTeam(teamId);
    if (!team) return;
    const CLiga* const liga = Finde<CLiga>(ligaId);
    const CPokal* const pokal = Finde<CPokal>(pokalId);
    // Comes before the look at the club, so the players get their title even if the team has none.
    CStatistikSpielerEwig::BucheMannschaftstitel(team, liga, pokal);

    CVerein* const verein = team->GetVereinObjekt();
    if (verein && liga) BucheMeisterschaft(*liga, *team, *verein);
    if (verein && pokal) BuchePokalsieg(*pokal, *team, *verein);
}
