#include "people/Spielbeobachtung.h"

#include "clubs/Verein.h"
#include "game/Buchungen.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "stadium/Stadion.h"
#include "world/Land.h"

#include <array>

namespace {

/// What a scout costs by the club's financial level 1 to 5: at home, on the continent, farther away.
constexpr std::array<std::array<std::int32_t, 3>, 5> kBeobachtungskosten{{
    {500, 1500, 2500},
    {700, 1800, 2800},
    {800, 2200, 3300},
    {1000, 2500, 4000},
    {2000, 3000, 5000},
}};

/// 0 in the manager's own country, 1 on its continent, 2 farther away.
int Entfernung(const CSpielbericht& spiel, const CUser& user) {
    const CStadion* stadion = Finde<CStadion>(spiel.GetStadionId());
    const IVerein* verein = stadion ? stadion->GetVerein() : nullptr;
    const CLand* ort = verein ? Finde<CLand>(verein->GetLandId()) : nullptr;
    const CLand* heimat = Finde<CLand>(user.GetLandId());
    if (!ort || !heimat) return 2;
    if (ort->GetId() == heimat->GetId()) return 0;
    return ort->GetKontinent() == heimat->GetKontinent() ? 1 : 2;
}

} // namespace

void WerteSpielbeobachtungAus(const CSpielbericht& spiel, std::int32_t userId, bool eigenesSpiel) {
    if (eigenesSpiel) return;
    CUser* user = GetUser(userId);
    CVerein* verein = user ? Finde<CVerein>(user->GetVereinsId()) : nullptr;
    if (!verein || !verein->FindAngestellter(AufgabenTyp::Spielerbeobachter)) return;
    SDatumseintrag* auftrag = user->FindeEintragZuEreignis(&spiel);
    // An order for another match leaves the scout at home, and costs nothing.
    if (!auftrag) return;
    auftrag->m_iSpielId = spiel.GetId();
    const int stufe = std::clamp<int>(verein->FinanzStufe(), 1, 5);
    const std::int32_t kosten =
        kBeobachtungskosten[static_cast<std::size_t>(stufe - 1)][static_cast<std::size_t>(Entfernung(spiel, *user))];
    BucheAusgabe(verein, GFTKategorie::GFT_SONSTIGES_SPIELBEOBACHTER, 0, kosten);
}
