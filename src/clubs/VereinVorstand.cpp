// How the board takes results.

#include "clubs/Hilfen.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "foundation/PackedData.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "spielkern/IPraesident.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikLigaEwig.h"
#include "world/Land.h"
#include "world/Liga.h"

using namespace NVereine;
using NSpielkern_dll::LaenderTyp;

namespace {

// Dismissal takes two weekly values in a row below this mark; a single bad week is not enough.
constexpr std::int32_t KRISE_UNTER = 50;
// WoechentlichesVorstandsvertrauen drops the oldest week once the record grows beyond this.
constexpr std::size_t WOCHEN_IM_VERLAUF = 9;

// The match must also lead to its league, so callers may use GetLigaObjekt unchecked once this is
// true.
bool IstLigaspiel(const CSpielbericht* spiel) { return spiel->GetArt() == SpielTyp::Liga && spiel->GetLigaObjekt(); }

CPokal* PokalDes(const CSpielbericht* spiel) {
    // Matches of type Sonstiges can belong to a cup as well. The result may be null, which callers
    // take as "no cup match".
    return IstEinsVon(spiel->GetArt(), SpielTyp::Pokal, SpielTyp::Sonstiges) ? spiel->GetPokalObjekt() : nullptr;
}

/// The less the board trusts the management, the more easily a success pleases it.
bool IstErfreut(const CVerein* verein) {
    // With no bonus, a trust of 80 leaves 20, and 20 * 20 / 10 is a chance of 40 percent. From 32
    // upwards, that is at a trust of 68 or less, success is certain to please; at 100 it can't.
    const std::int32_t spielraum = verein->GetRenommeeBonus() - verein->GetVorstandsvertrauen() + 100;
    // The sign has to be tested before squaring, or a bonus of -10 at full trust would turn -10
    // into a chance of 10.
    return spielraum > 0 && Chance(spielraum * spielraum / 10);
}

/// 1 for the most patient president, 5 for the least; 0 without one.
std::int32_t Ungeduld(const CVerein* verein) {
    const IPraesident* const praesident = verein->GetPraesident();
    // The clamp keeps the result usable as an index into the six chances in
    // VorstandsvertrauenNachSpiel.
    return praesident ? std::clamp(praesident->GetCharakterwert3(), 0, 5) : 0;
}

// Only Germany, England and France have a league cup here; elsewhere the comparison is with
// Keiner. VorstandsvertrauenNachSpiel uses this to leave results in that cup without effect on
// trust.
bool IstEigenerLigapokal(const CPokal* pokal, const CLand* land) {
    if (!land) return false;
    const LaenderTyp typ = land->GetTyp();
    return pokal->GetTyp() == (typ == LaenderTyp::GER   ? PokalTyp::DeutschlandLigaPokal
                               : typ == LaenderTyp::ENG ? PokalTyp::EnglandLigaPokal
                               : typ == LaenderTyp::FRA ? PokalTyp::FrankreichLigaPokal
                                                        : PokalTyp::Keiner);
}

// Rounds count from 0, so a current round equal to their number lies one past the final.
bool IstAusgespielt(const CPokal* pokal) { return pokal->GetAktuelleRunde() == pokal->GetAnzahlRunden(); }

/// Whether the match is the one that decides the cup: the final, or its second leg. A club weighs its match before the
/// cup moves past the round, so then the cup still names last season's holder. The qualifiers and the relegation
/// play-off send their winners on, and the Intertoto cup has several: they crown nobody.
bool EntscheidetPokal(const CPokal* pokal, const CSpielbericht* spiel) {
    using enum PokalTyp;
    return spiel && PokalDes(spiel) == pokal && spiel->GetRunde() == pokal->GetAktuelleRunde() && pokal->IstFinale() &&
           pokal->IstEntscheidungsspiel() && !pokal->IstNationalmannschaftsWettbewerb() &&
           !IstEinsVon(pokal->GetTyp(), UICup, LigaRelegation, CLQuali, UEFAQuali);
}

/// Whether the team has won the cup: its holder once the cup is over, the winner of the match that decides it as that
/// match is weighed.
bool HatGewonnen(const CPokal* pokal, std::int32_t teamId, const CSpielbericht* spiel) {
    // A match without a winner also reports -1, so a club without a first team would otherwise
    // pass for the winner of a draw.
    if (teamId == -1) return false;
    if (IstAusgespielt(pokal)) return pokal->GetTitelverteidiger() == teamId;
    return EntscheidetPokal(pokal, spiel) && spiel->GetSiegerId() == teamId;
}

// Looks for the national cup of the team's own country. The first one found settles the answer,
// and a team without a league is never its winner.
bool IstPokalsieger(const CTeam* team, const CSpielbericht* spiel) {
    using enum PokalTyp;
    if (!team || !team->GetLigaObjekt()) return false;
    for (const CPokal* pokal : Verwaltung<CPokal>()) {
        if (pokal->GetLandId() == team->GetLandId() &&
            IstEinsVon(pokal->GetTyp(), DFBPokal, NationalerPokal, FACup, FrankreichPokal, ItalienPokal, CopaDelRey,
                       MemphisCup))
            return HatGewonnen(pokal, team->GetId(), spiel) && pokal->IstTeilnehmer(team->GetId());
    }
    return false;
}

} // namespace

CPokal* CVerein::GetNationalenPokal() const {
    const CLand* const land = Finde<CLand>(m_iLand);
    return land ? CLand::GetNationalerPokal(land, false) : nullptr;
}

bool CVerein::HaeltPokal(const CPokal* pokal) const {
    // The check for -1 keeps a club without a first team from matching a cup that has no holder.
    return pokal && GetProfisId() != -1 && pokal->GetTitelverteidiger() == GetProfisId();
}

bool CVerein::IstMeister() const {
    const CTeam* const profis = Profis(this);
    // Places and tiers both count from 0: champion is whoever finished last season at place 0 in a
    // league of tier 0.
    const CLiga* const liga =
        profis && profis->GetPlatzVorsaison() == 0 ? Finde<CLiga>(profis->GetLigaIdVorsaison()) : nullptr;
    return liga && liga->GetStufe() == 0;
}

// Standing earned by past success, which IstErfreut adds to its leeway. A champion who also holds
// the national cup and the Champions League has 12 + 8 + 12 = 32, enough to please even a board at
// full trust for certain.
std::int32_t CVerein::GetRenommeeBonus() const {
    using enum PokalTyp;
    std::int32_t bonus = GetLogik()->GetEinstellung1() != 0 ? -10 : 0;
    const CTeam* const profis = Profis(this);
    if (!profis) return bonus;
    if (IstMeister()) bonus += 12;
    if (profis->IstAufsteiger()) bonus += 10;
    if (HaeltPokal(GetNationalenPokal())) bonus += 8;
    for (PokalTyp typ : {ChampionsLeague, UEFACup, CopaLibertadores, AfricanChampionsLeague}) {
        // Returns at the first cup held, so a second international title adds nothing.
        if (HaeltPokal(CPokal::GetPokalByTyp(typ))) return bonus + 12;
    }
    return bonus;
}

bool CVerein::IstUnerwarteterTitel(CSpielbericht* spiel) const {
    // Without a winner there is no team and so no title, even if a draw on the last matchday is
    // enough for first place.
    const CTeam* const sieger = GetTeam(spiel->GetSiegerId());
    if (!sieger || sieger->GetVereinId() != m_iId) return false;
    if (IstLigaspiel(spiel)) {
        const CLiga* const liga = spiel->GetLigaObjekt();
        // Matchdays count from 0, hence the - 1. The tier doesn't matter: first place in a lower
        // league is a title too, unless the championship was the goal.
        return liga->GetAktuellerSpieltag() == liga->GetAnzahlSpieltage(false) - 1 &&
               liga->Platzierung(sieger->GetId()) == 0 && sieger->GetSaisonziel() != SaisonzielTyp::Meisterschaft;
    }
    // The cup names the holder it had before this match until it has moved past the final.
    const CPokal* const pokal = PokalDes(spiel);
    return pokal && (IstAusgespielt(pokal) || EntscheidetPokal(pokal, spiel)) &&
           pokal->GetTitelverteidiger() != sieger->GetId();
}

std::int32_t CVerein::FreundschaftsspielBlamage(CSpielbericht* spiel) const {
    const CTeam* const profis = Profis(this);
    if (!profis || !IstEinsVon(GetProfisId(), spiel->GetTeam1Id(), spiel->GetTeam2Id())) return 0;
    const int seite = spiel->GetTeam1Id() == GetProfisId() ? 0 : 1;
    // Only a defeat by five goals or more goes on: 0:5 does, 1:5 does not.
    if (spiel->GetTore(1 - seite) < spiel->GetTore(seite) + 5) return 0;
    const CTeam* const gegner = spiel->GetTeam(1 - seite);
    if (gegner && gegner->GetKaderKlasse() > profis->GetKaderKlasse()) return 0;
    return Chance(50) ? -1 : 0;
}

// Entry point after a match. The board's trust is settled first, so the check on the trainer that
// follows already finds the new value.
void CVerein::VerarbeiteSpielergebnis(CSpielbericht* spiel) {
    if (!spiel) return;
    const bool ligaAuswaerts = IstLigaspiel(spiel) && spiel->GetTeam2Id() == GetProfisId();
    if (CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(this); teile && ligaAuswaerts) {
        if (const CStadion* const stadion = spiel->GetStadionObjekt())
            teile->SetAuswaertsfans(stadion->GetZuschauerGast());
    }
    // Team 1 is the host, so a 4:0 against the club sets the bit and a 3:0 does not. Each match
    // handled here writes it anew.
    SetzeBitsetBit(VereinsBit::LetztesAuswaertsSpielMitMehrAls3TorenAbstandVerloren,
                   ligaAuswaerts && spiel->GetVerliererId() == GetProfisId() &&
                       spiel->GetToreTeam1() > spiel->GetToreTeam2() + 3);
    VorstandsvertrauenNachSpiel(spiel);
    PruefeTrainerentlassung(spiel);
    VergibManagerpunkte(spiel);
}

// Points for cup matches only, and only for a user: computer clubs and matches outside a cup end
// here.
void CVerein::VergibManagerpunkte(CSpielbericht* spiel) {
    CUser* const user = IstComputer() ? nullptr : GetUserObjekt();
    const CPokal* const pokal = PokalDes(spiel);
    if (!user || !pokal) return;
    std::int32_t punkte = 0;
    if (pokal->IstTeilnehmer(GetProfisId()) && pokal->GetAusscheidungsrunde(GetProfisId()) == 0) punkte += 2;
    for (const CTeam* team : {spiel->GetTeam1(), spiel->GetTeam2()}) {
        if (IstPokalsieger(team, spiel)) punkte += 15;
    }
    // Only these two cups pay by their type; winning any other adds nothing at this point.
    if (HatGewonnen(pokal, GetProfisId(), spiel))
        punkte += pokal->GetTyp() == PokalTyp::EuroSuperCup ? 24 : pokal->GetTyp() == PokalTyp::Weltpokal ? 10 : 0;
    if (punkte != 0) user->AddVerdienstpunkte(punkte);
}

// Works out how the first team's match moves the board's trust, applies it and returns the change.
// Matches of the club's other teams return 0 and leave the trust alone.
std::int32_t CVerein::VorstandsvertrauenNachSpiel(CSpielbericht* spiel) {
    // Chance in percent of a further point lost, indexed by Ungeduld: none for 0 and 1, up to 25
    // for the most impatient president.
    constexpr std::int32_t NACHSCHLAG_NACH_UNGEDULD[] = {0, 0, 5, 8, 15, 25};
    if (!Profis(this) || !IstEinsVon(GetProfisId(), spiel->GetTeam1Id(), spiel->GetTeam2Id())) return 0;
    const int seite = spiel->GetTeam1Id() == GetProfisId() ? 0 : 1;

    std::int32_t aenderung = 0;
    if (IstLigaspiel(spiel)) {
        aenderung = VertrauensaenderungLiga(spiel->GetTore(seite), spiel->GetTore(1 - seite));
    } else if (const CPokal* const pokal = PokalDes(spiel)) {
        if (!IstEigenerLigapokal(pokal, Finde<CLand>(m_iLand))) aenderung = VertrauensaenderungPokal(spiel);
    } else if (spiel->GetArt() == SpielTyp::Freundschaft) {
        aenderung = FreundschaftsspielBlamage(spiel);
    }
    if (IstUnerwarteterTitel(spiel)) aenderung += 5;
    // Both extra deductions apply only to a loss of trust and can add up: -2 becomes -4 at worst,
    // for a listed club with an impatient president.
    if (aenderung < 0 && ::GetBoerse(this) && Chance(25)) --aenderung;
    if (aenderung < 0 && Chance(NACHSCHLAG_NACH_UNGEDULD[Ungeduld(this)])) --aenderung;
    AendereVorstandsvertrauen(aenderung);
    return aenderung;
}

// Weighs a league result against the season goal. Nothing is changed here; the caller applies the
// value.
std::int32_t CVerein::VertrauensaenderungLiga(std::int32_t tore, std::int32_t gegentore) const {
    const CTeam* const profis = Profis(this);
    if (!profis) return 0;
    const bool imSoll = profis->IstSaisonzielErreicht(ZielBereich::Liga, 0, false);

    std::int32_t aenderung = 0;
    if (tore > gegentore) {
        // On target a pleased board gives 2. Short of it there is 1 as long as the goal isn't
        // missed yet, and after that 1 only in half of the cases.
        if (IstErfreut(this)) aenderung = imSoll ? 2 : !profis->IstSaisonzielVerfehlt(false) || Chance(50) ? 1 : 0;
    } else if (tore < gegentore) {
        aenderung = imSoll ? -1 : -2;
    } else if (!imSoll && (profis->IstSaisonzielVerfehlt(false) || Chance(50))) {
        aenderung = -1;
    }
    // The bonus for a clear win rolls IstErfreut afresh, so a 3:0 can bring it even if the win
    // itself left the board cold. At best a win is worth 3, while a 0:3 short of the target costs
    // 3.
    if (tore >= gegentore + 3 && IstErfreut(this)) ++aenderung;
    if (tore <= gegentore - 3) --aenderung;
    return aenderung;
}

// Weighs a cup result by the strength of the two line-ups. Unlike the league version it may also
// change the club, as it records the round reached.
std::int32_t CVerein::VertrauensaenderungPokal(CSpielbericht* spiel) {
    const CPokal* const pokal = PokalDes(spiel);
    if (!pokal || !IstEinsVon(m_iId, spiel->GetVereinId1(), spiel->GetVereinId2())) return 0;
    const int seite = spiel->GetVereinId1() == m_iId ? 0 : 1;
    const auto [eigene, gegner] = [&] {
        // No fixture changes while both line-ups are weighed: each team's next match is looked up once, not once for
        // each player's experience.
        const CNaechsteSpieleMerker merker;
        const auto staerke = [spiel](int s) {
            // A side without a team counts as strength 0.
            return spiel->GetTeam(s) ? spiel->GetTeam(s)->GetAufstellungsstaerke() : 0.0f;
        };
        return std::pair<double, double>{staerke(seite), staerke(1 - seite)};
    }();
    // A draw counts as not won. For an own strength of 100, failing against 70 costs 2 and against
    // 110 costs 1, while against 130 it is forgiven, since 100 is not above 104.
    if (spiel->GetSiegerId() != GetProfisId()) return gegner < 0.8 * eigene ? -2 : eigene > 0.8 * gegner ? -1 : 0;

    // For a win at strength 100, an opponent of 130 brings 2, one of 90 brings 1 and one of 70
    // nothing.
    const std::int32_t aenderung = !IstErfreut(this) ? 0 : gegner > 1.2 * eigene ? 2 : gegner > 0.8 * eigene ? 1 : 0;
    const std::int32_t runde = pokal->GetAktuelleRunde();
    // The first round, number 0, earns no extra, and later ones need a second roll of IstErfreut,
    // independent of the first.
    if (runde == 0 || !IstErfreut(this)) return aenderung;
    // SaisonstartSchritt turns this round into its flag and then clears it.
    Setze(m_iLetztePokalRunde, runde, Feld::Pokalrunde);
    // With six rounds, numbered 0 to 5, this holds from round 4 on, the semi-final. A cup tied to
    // no country is worth one point more than a national one.
    if (runde > pokal->GetAnzahlRunden() - 3) return aenderung + (pokal->GetLandId() != -1 ? 2 : 3);
    return aenderung + (Chance(50) ? 1 : 0);
}

void CVerein::WoechentlichesVorstandsvertrauen() {
    // The change gathered so far is applied and then zeroed, or it would count again next week.
    AendereVorstandsvertrauen(m_iVorstandsVertrauenAenderung);
    SetVorstandsVertrauenAenderung(0);
    // Computer clubs keep no weekly record here and can't reach the dismissal below.
    if (IstComputer()) return;

    // When the trust has fallen, a patient president remembers the last win and an impatient one the last defeat.
    const std::int32_t vorwoche = m_viVorstandsvertrauenVerlauf.empty() ? -1 : m_viVorstandsvertrauenVerlauf.back();
    if (m_ucVorstandsvertrauen < vorwoche) {
        const CSpielbericht* const spiel = GetSpielberichte().GetLetztesSpiel(GetProfisId());
        // No match and no winner both give -1 and move nothing.
        const std::int32_t sieger = spiel ? spiel->GetSiegerId() : -1;
        const std::int32_t ungeduld = Ungeduld(this);
        if (sieger == GetProfisId()) {
            if (IstEinsVon(ungeduld, 1, 2) && Chance(ungeduld == 1 ? 15 : 5)) AendereVorstandsvertrauen(1);
        } else if (sieger != -1 && ungeduld >= 4 && Chance(ungeduld == 4 ? 10 : 30)) {
            AendereVorstandsvertrauen(-1);
        }
    }

    // Recorded after the president's correction, so next week compares with the trust that really
    // stood.
    m_viVorstandsvertrauenVerlauf.push_back(m_ucVorstandsvertrauen);
    if (m_viVorstandsvertrauenVerlauf.size() > WOCHEN_IM_VERLAUF)
        m_viVorstandsvertrauenVerlauf.erase(m_viVorstandsvertrauenVerlauf.begin());
    MarkChanged();

    CUser* const user = GetUserObjekt();
    // 52 followed by 45 is spared, 45 followed by 48 is not: a slight recovery doesn't help while
    // both weeks are below 50.
    if (!user || vorwoche == -1 || vorwoche >= KRISE_UNTER || m_ucVorstandsvertrauen >= KRISE_UNTER) return;
    // A change of trainer is counted only if the user coaches the first team himself, and it is
    // counted before Rausschmiss, while he still holds the post.
    if (const CLiga* const liga = GetLiga(); liga && Profis(this)->GetTrainerObjekt() == user->GetTrainerObjekt()) {
        if (auto* const statistik = FindeStatistik<CStatistikLigaEwig>(liga->GetId()))
            statistik->ZaehleTrainerwechsel(Profis(this));
    }
    user->Rausschmiss(true);
}
