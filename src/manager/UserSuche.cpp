// The player search that a manager runs from the front end: it walks every player of the world.

#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "foundation/Ziehungen.h"
#include "manager/Quorb.h"
#include "manager/UserUmfeld.h"
#include "teams/Finanzlage.h"
#include "world/LandPerson.h"

namespace {

// Youth and national squads are never searched; players without a squad are.
bool IstSuchbar(const CSpieler& spieler) {
    const IKader* kader = spieler.GetKader();
    return !kader || kader->GetKaderKlasse() == KaderKlasse::Vereinsteam;
}

bool AufTransferliste(const CSpieler& spieler) {
    return GetLogik()->Transfermarkt().FindEintrag(spieler.GetId()) != nullptr;
}

bool InBereich(std::int32_t wert, std::int32_t min, std::int32_t max) {
    return (min == -1 || wert >= min) && (max == -1 || wert <= max);
}

/// What a search asks of a player's contract.
enum Vertragsfilter : std::int32_t {
    Beliebig = 0,
    OhneTeam = 1,
    Auslaufend = 2,
    MitFixerAbloese = 3,
    EndetBeiAbstieg = 4,
    EndetOhneEuropapokal = 5,
};

/// Where a searched player comes from, seen from the searching team's country.
enum Regionfilter : std::int32_t {
    Ueberall = 0,
    Inland = 1,
    KeineAuslaender = 2,
    NurAuslaender = 3,
};

bool PruefeVertrag(const CSpieler& spieler, std::int32_t filter) {
    if (filter == Beliebig) return true;
    if (filter == OhneTeam) return spieler.GetTeamId() == -1;
    if (filter < Beliebig || filter > EndetOhneEuropapokal) return false;
    if (spieler.GetVertragNachfolgeId() != -1) return false;
    const CSpielerVertrag* vertrag = spieler.GetAktuellerVertrag();
    if (!vertrag) return false;
    switch (filter) {
    case Auslaufend:
        return vertrag->GetDatumBis() <= static_cast<std::uint32_t>(GetSaisonbeginn(false).GetJulianisch());
    case MitFixerAbloese: return vertrag->GetFixeAbloese() > 0;
    case EndetBeiAbstieg: return vertrag->GetVertragsende() == NVerhandlung::VertragsEnde::BeiAbstieg;
    default: return vertrag->GetVertragsende() == NVerhandlung::VertragsEnde::OhneEuropapokal;
    }
}

// Upper case for the Latin letters of the name tables, the same whatever the locale.
std::u16string Grossschrift(std::u16string text) {
    for (char16_t& c : text) {
        if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            c = static_cast<char16_t>(c - 0x20);
        else if (c == 0xFF)
            c = 0x178;
    }
    return text;
}

} // namespace

bool CQuorb::PruefeKriterien(const CSpieler& spieler, const CTeam* team, const SuchKriterien& k) {
    if (spieler.GetTeamId() == -1 && !AufTransferliste(spieler)) return false;

    const CLand* teamLand = team ? team->GetLand() : nullptr;
    switch (k.iRegion) {
    case Ueberall: break;
    case Inland:
        if (!teamLand || spieler.GetLandId() != teamLand->GetId()) return false;
        break;
    case KeineAuslaender:
    case NurAuslaender: {
        const bool auslaender = teamLand && teamLand->IstAuslaender(&spieler);
        if (auslaender != (k.iRegion == NurAuslaender)) return false;
        break;
    }
    default: return false;
    }

    if (!InBereich(spieler.GetAlter(), k.iAlterMin, k.iAlterMax)) return false;

    if (k.iPosition != -1) {
        if (static_cast<std::int32_t>(spieler.GetBestePosition()) != k.iPosition) return false;
    } else if (k.iMannschaftsteil != -1 &&
               static_cast<std::int32_t>(spieler.GetMannschaftsteil()) != k.iMannschaftsteil)
        return false;

    if (k.iKaderRolle != -1 && spieler.BerechneKaderRolle(team) != k.iKaderRolle) return false;

    const ITeam* seinTeam = spieler.GetTeam();
    if (k.iTeamLand != 0) {
        const ILand* land = seinTeam ? Finde<CLand>(seinTeam->GetLandId()) : nullptr;
        if (!land || static_cast<std::int32_t>(land->GetTyp()) != k.iTeamLand) return false;
    }

    if (k.iLigaId != -1) {
        if (!seinTeam || seinTeam->GetLigaId() != k.iLigaId) return false;
    } else if (k.iLigaStufe != 5) {
        const ILiga* liga = seinTeam ? seinTeam->GetLiga() : nullptr;
        if (!liga || liga->GetStufe() == 0) return false;
    }

    const std::int32_t staerke = ZuInt<std::int32_t>(spieler.GetStaerke());
    if (k.iStaerkeMin != -1 && staerke < k.iStaerkeMin) return false;
    if (k.iStaerkeMax != -1 && staerke >= k.iStaerkeMax) return false;

    return PruefeVertrag(spieler, k.iVertrag);
}

std::int32_t CQuorb::SucheImLand(std::int32_t n, const CTeam* team, const SuchauftragKriterien& k,
                                 std::vector<std::int32_t>& ids) {
    // The skill ranges are stored for 1, 9, 8, 10, 3, ... and tested with 3 before 10.
    static constexpr std::int32_t kFaehigkeit[12] = {1, 9, 8, 10, 3, 5, 6, 15, 11, 13, 14, 18};
    static constexpr std::size_t kReihenfolge[12] = {0, 1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11};
    ids.clear();
    const std::int32_t eigenerVerein = team ? team->GetVereinId() : -1;
    std::vector<std::int32_t> kandidaten;
    for (CSpieler* spieler : Verwaltung<CSpieler>()) {
        const IKader* kader = spieler->GetKader();
        if (kader && kader->GetKaderKlasse() != KaderKlasse::Vereinsteam) continue;
        if (kader && team && kader->GetVereinId() == eigenerVerein) continue;
        if (!PruefeKriterien(*spieler, team, k)) continue;
        if (k.uiWertMax != 0xFFFFFFFF && spieler->GetMarktwert(true, 0) > k.uiWertMax) continue;
        bool passt = true;
        for (std::size_t i : kReihenfolge) {
            const auto& bereich = k.aFaehigkeiten[i];
            if (!InBereich(spieler->GetFaehigkeit(kFaehigkeit[i]), bereich.iMin, bereich.iMax)) {
                passt = false;
                break;
            }
        }
        if (passt) kandidaten.push_back(spieler->GetId());
    }
    const std::int32_t gefunden = static_cast<std::int32_t>(kandidaten.size());
    for (std::int32_t i = 0; i < n / 2 + 1 && !kandidaten.empty(); ++i) {
        const std::size_t r = static_cast<std::size_t>(Zufall(static_cast<std::uint32_t>(kandidaten.size())));
        ids.push_back(kandidaten[r]);
        kandidaten.erase(kandidaten.begin() + static_cast<std::ptrdiff_t>(r));
    }
    return gefunden;
}

std::int32_t CQuorb::SucheNachKriterien(const CTeam* team, NamensKriterien& k, std::vector<ISpieler*>& ergebnis) {
    k.sName = Grossschrift(k.sName);
    ergebnis.clear();
    for (CSpieler* spieler : Verwaltung<CSpieler>()) {
        if (!IstSuchbar(*spieler)) continue;
        if (!k.sName.empty()) {
            const std::u16string text = Grossschrift(spieler->GetVorname() + u" " + spieler->GetNachname() + u" ___ " +
                                                     spieler->GetKuenstlername());
            if (text.find(k.sName) == std::u16string::npos) continue;
        }
        if (!PruefeKriterien(*spieler, team, k)) continue;
        if (k.iBesteFaehigkeit != 0 && spieler->GetBesteFaehigkeit() != k.iBesteFaehigkeit) continue;
        if (k.uiWertMax != 0xFFFFFFFF && spieler->GetMarktwert(true, 0) > k.uiWertMax) continue;
        ergebnis.push_back(spieler);
    }
    return static_cast<std::int32_t>(ergebnis.size());
}

// The searches are a front end's look: a team's class or financial level that they read is kept by none of them, so
// that searching, or when, changes nothing in the game.

std::int32_t CUser::SucheSpieler(NamensKriterien& k, std::vector<ISpieler*>& ergebnis) const {
    const CNurAngesehen angesehen;
    return CQuorb::SucheNachKriterien(GetProfis(), k, ergebnis);
}

std::int32_t CUser::SucheSpielerImLand(std::int32_t landId, std::int32_t art, const SuchauftragKriterien& k,
                                       Suchauftrag& ergebnis) {
    // The front end asks what an order would bring: the picks are given back, so that asking leaves the game's
    // random numbers as they were, and asking again before the game draws names the same players.
    const CZiehungenZurueck ziehungen;
    const CNurAngesehen angesehen;
    ergebnis.aiSpielerIds = {-1, -1, -1};
    ergebnis.iPreis = 0;
    const CTeam* team = GetProfis();
    const CLand* land = Finde<CLand>(landId);
    const CLandPerson* vermittler = land && art >= 0 && art <= 4 ? land->GetVermittler(art) : nullptr;
    const std::int32_t n = vermittler ? land->GetVermittlerWert(art) : -1;
    std::vector<std::int32_t> ids;
    const std::int32_t gefunden = CQuorb::SucheImLand(n, team, k, ids);
    if (gefunden > 100) return 1;
    if (gefunden < 1) return 2;
    // The country's ID fills the upper half of the order's ID and wraps past it as 32 bits do.
    const auto landId32 = static_cast<std::uint32_t>(land ? land->GetId() : 0);
    ergebnis.iAuftragId = static_cast<std::int32_t>((landId32 + 13824u) * 65536u | static_cast<std::uint32_t>(art));
    std::int64_t preis = 0;
    for (std::int32_t& platz : ergebnis.aiSpielerIds) {
        if (ids.empty()) break;
        const std::size_t r = static_cast<std::size_t>(Zufall(static_cast<std::uint32_t>(ids.size())));
        platz = ids[r];
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(r));
        const CSpieler* spieler = Finde<CSpieler>(platz);
        preis += vermittler ? vermittler->GetHonorar(spieler, team) : -1;
    }
    // The agents' fees are in thousands. Summed wide, a price beyond 32 bits is the nearest that they hold.
    ergebnis.iPreis = Auf32(preis * 1000);
    return 0;
}

std::int32_t CUser::SucheAblaufendeVertraege(std::int32_t mannschaftsteil, std::vector<ISpieler*>& ergebnis) const {
    const CNurAngesehen angesehen;
    return CQuorb::SucheAblaufendeVertraege(mannschaftsteil, ergebnis);
}

std::int32_t CQuorb::SucheAblaufendeVertraege(std::int32_t mannschaftsteil, std::vector<ISpieler*>& ergebnis) {
    for (CSpieler* spieler : Verwaltung<CSpieler>()) {
        if (!IstSuchbar(*spieler)) continue;
        if (spieler->GetTeamId() == -1 && !AufTransferliste(*spieler)) continue;
        if (mannschaftsteil != -1 && static_cast<std::int32_t>(spieler->GetMannschaftsteil()) != mannschaftsteil)
            continue;
        if (!spieler->VertragLaeuftAus()) continue;
        ergebnis.push_back(spieler);
    }
    return static_cast<std::int32_t>(ergebnis.size());
}
