// The marketing tour's last day, autograph sessions, fan-club meetings and the anonymous contact.

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "events/Stichtage.h"
#include "events/VereinsEreignisse.h"
#include "foundation/Basis.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <array>

namespace {

using NSpielkern_dll::LaenderTyp;

/// National players from the region draw the crowds.
constexpr std::array<float, 4> kNationalspielerFaktor{0.75f, 1.0f, 1.15f, 1.4f};

// A player whose national team ID is -1 never counts. For the others it is the type of the
// player's own country that is looked up in the region, and a country that isn't found counts as
// outside it.
bool AusDerRegion(const CSpieler& spieler, const std::vector<LaenderTyp>& region) {
    if (spieler.GetNationalteamId() == -1) return false;
    const CLand* const land = Finde<CLand>(spieler.GetLandId());
    return land && std::ranges::find(region, land->GetTyp()) != region.end();
}

// Slots that hold -1 and matches without a report count as not won, so a tour with few or no
// matches played simply gives a low number.
int TourSiege(const SMarketingtour& tour, std::int32_t teamId) {
    return static_cast<int>(std::ranges::count_if(tour.m_aiSpielIds, [&](std::int32_t id) {
        const CSpielbericht* const bericht = id == -1 ? nullptr : Finde<CSpielbericht>(id);
        return bericht && bericht->GetSiegerId() == teamId;
    }));
}

} // namespace

bool CEreignisMarketingtour::Execute() {
    CVerein* const verein = Finde<CVerein>(m_iVereinId);
    CUser* const user = verein ? GetUser(verein->GetUserId()) : nullptr;
    const CVereinsbestandteileUser* const teile = verein ? GetVereinsbestandteileUser(verein) : nullptr;
    const CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    if (!user || !teile || !team) return false;
    const SMarketingtour tour = *teile->GetMarketingtour();
    // A start day of 0 means that no tour is set, and the event ends before any mail or booking.
    if (tour.m_iStartTag == 0) return false;

    const int r1 = static_cast<int>(Zufall(20));
    // The sum is worked out in 64 bits. An international class of 6 and a draw of 10 give (6 + 4)
    // * 90 * 5000 = 4,500,000.
    std::int64_t bonus = static_cast<std::int64_t>(team->GetInternationaleKlasse() + 4) * (100 - r1) * 5000;
    const std::vector<LaenderTyp> region = GetLaenderDerRegion(tour.m_iRegion);
    const auto nationalspieler =
        std::ranges::count_if(team->Spieler(), [&](const CSpieler* s) { return AusDerRegion(*s, region); });
    // Three or more players share the last factor, which keeps the index inside the table. With
    // none of them, 4,500,000 falls to 3,375,000.
    bonus = Mal<std::int64_t>(static_cast<double>(bonus),
                              kNationalspielerFaktor[std::min<std::size_t>(nationalspieler, 3)]);

    const int siege = TourSiege(tour, team->GetId());
    // The chance in percent is the square of the wins: two wins give 4, five give 25, and none
    // leaves no bonus.
    const bool mitBonus = Prozentchance(siege * siege);

    if (const std::int32_t direktor = verein->GetAngestellterId(AufgabenTyp::Geschaeftsfuehrer); direktor != -1) {
        if (mitBonus) {
            user->AddEMail("MARKETINGTOUR_BONUS_MAIL", direktor, 1)
                ->Betrag(tour.m_iEinnahmen)
                .Betrag(bonus)
                .Name(direktor);
        } else {
            user->AddEMail("MARKETINGTOUR_MAIL", direktor, 1)->Betrag(tour.m_iEinnahmen).Name(direktor);
        }
    }
    // The income is booked whether or not a managing director was there to write the mail, and the
    // bonus follows as an entry of its own.
    BucheEinnahme(verein, GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL, -1, tour.m_iEinnahmen);
    if (mitBonus) BucheEinnahme(verein, GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL, -1, bonus);
    return false;
}

bool CEreignisAutogrammstunde::Execute() {
    // He signs at the session that he booked, in his own queue.
    if (CUser* user = EreignisDesManagers(m_iUserId, *this)) user->VerarbeiteAutogrammstunde();
    return false;
}

bool CEreignisFanClubTreffen::Execute() {
    CVerein* const verein = Finde<CVerein>(m_iVereinId);
    // He meets the fan clubs of his own club, on the date that he booked in his own queue.
    CUser* const user = verein ? VereinDesManagers(*verein, *this) : nullptr;
    if (!user || !GetVereinsbestandteileUser(verein)) return false;
    CFans* const fans = Konkret(verein->GetFans());
    if (!fans) return false;
    const int aenderung = fans->Fanclubtreffen(user);
    // The meeting returns a change, not a new level, so it is added to the trust that the board
    // already has.
    verein->SetVorstandsvertrauen(verein->GetVorstandsvertrauen() + aenderung);
    return false;
}

bool CEreignisJohnDoe::Execute() {
    // The meeting is the one he arranged, in his own queue.
    if (m_u32Laeufe++ != 0 || !EreignisDesManagers(m_iUserId, *this)) return false;
    SendeAnUser(Signal::JohnDoe, m_iUserId);
    return true;
}
