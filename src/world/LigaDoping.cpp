/*
 * Draws one team of the league per due doping check and tests two of its players if a user runs
 * it, while a computer team only risks a random ban. A positive test creates an open-ended
 * suspension and a sports court event that refers to it by id; the computer's ban gets its length
 * at once.
 */
#include "clubs/Verein.h"
#include "events/SpielerEreignisse.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "platform/System.h"
#include "teams/Team.h"
#include "world/Liga.h"

namespace {

constexpr int PROBEN_JE_KONTROLLE = 2;
constexpr int STUNDE_SPORTGERICHT = 18;

/// Weeks between two tests: the lower leagues are tested less often.
int Kontrollabstand(int stufe) { return stufe == 2 ? 4 : stufe == 3 ? 6 : 1; }

// Each player is taken with the chance open samples / players left, which yields exactly two, or
// the whole squad if it is smaller. With three players the first has 2 in 3; if he is passed over,
// the other two are certain.
std::vector<CSpieler*> LoseProbenAus(const std::vector<CSpieler*>& kader) {
    std::vector<CSpieler*> ausgelost;
    int uebrig = static_cast<int>(kader.size());
    for (CSpieler* spieler : kader) {
        const int offen = PROBEN_JE_KONTROLLE - static_cast<int>(ausgelost.size());
        if (offen > 0 && NPlattform::rand() % uebrig < offen) ausgelost.push_back(spieler);
        --uebrig;
    }
    return ausgelost;
}

/// Without weeks the suspension waits for the sports court.
CSpielerSperre* Sperre(CSpieler& spieler, const CLiga& liga, int wochen) {
    CSpielerSperre* sperre = CSpielerSperre::Create();
    sperre->InitArt(SperrGeltung::Land, liga.GetId(), SperrGrund::Doping, wochen, liga.GetLandId());
    sperre->SetNaechstesSpiel(wochen == 0);
    spieler.AddSperre(sperre);
    return sperre;
}

} // namespace

void CLiga::Dopingkontrolle() {
    if (m_viTeamIds.empty()) return;
    MarkChanged();
    // After a test the counter restarts at 1, so an interval of 4 skips the calls that find 1, 2
    // and 3 and tests on the one that finds 4.
    if (m_u8Dopingzaehler++ < Kontrollabstand(m_iStufe)) return;
    m_u8Dopingzaehler = 1;
    // One draw picks the team and, for a computer team, decides the 2 % chance of a suspension.
    const std::uint32_t los = GetRandom()->Rand();
    CTeam* team = GetTeam(static_cast<int>(los % static_cast<std::uint32_t>(GetAnzahlTeams())));
    if (!team) return;
    if (team->GetTeamTyp() != TeamTyp::UserProfis) {
        if (los % 100 <= 1) Dopingsperre(team);
        return;
    }

    std::vector<int> positive;
    for (CSpieler* spieler : LoseProbenAus(team->Spieler())) {
        if (Dopingpruefung(team, spieler, false)) positive.push_back(spieler->GetId());
    }
    if (positive.empty()) return;
    if (const CVerein* verein = team->GetVereinObjekt(); verein && verein->GetUserObjekt()) {
        SendeAnUser(Signal::DopingPositiv, verein->GetUserId(), positive);
    } else {
        // Starting from 0 instead of 1 delays the next check by one call.
        m_u8Dopingzaehler = 0;
    }
}

bool CLiga::Dopingpruefung(CTeam* team, ISpieler* spieler, bool nurTest) {
    if (!spieler || !spieler->IstGedopt()) return false;
    // A good club doctor gets a player through both samples.
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    const CAngestellte* arzt = verein ? verein->FindAngestellter(AufgabenTyp::Vereinsarzt) : nullptr;
    const int kompetenz = arzt ? arzt->GetKompetenz() : 2 + Zufall(9);
    // Either roll above its limit clears the player. Competence 10 gives limits of 50 and 60, so
    // about 31 % of doped players test positive; competence 2 gives about 64 %.
    if (Zufall(100) > 90 - 4 * kompetenz) return false;
    if (Zufall(100) > 2 * (40 - kompetenz)) return false;
    if (nurTest) return true;

    // The suspension must exist first, as the court event carries its id.
    const CSpielerSperre* sperre = Sperre(*Konkret(spieler), *this, 0);
    const CDatum montag = Heute() + (7 - Heute().GetWochentagIndex());
    PlaneEreignis<CEreignisSportgericht>(montag.MitOrdnung(STUNDE_SPORTGERICHT), Konkret(spieler)->GetId(),
                                         sperre->GetId(), false, false);
    return true;
}

// Picks any player, without asking whether he is doped.
void CLiga::Dopingsperre(CTeam* team) {
    const std::vector<CSpieler*> kader = team->Spieler();
    if (kader.empty()) return;
    CSpieler* spieler = kader[Zufall(static_cast<std::uint32_t>(kader.size()))];
    Sperre(*spieler, *this, Zufall(2) == 1 ? 26 : 52);
}
