// What a club is worth: money, marketing and titles.

#include "clubs/Fans.h"
#include "clubs/Hilfen.h"
#include "contracts/TrainerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Ausschreibung.h"
#include "economy/Boerse.h"
#include "economy/Vereinskapital.h"
#include "foundation/Gleitzahl.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikVereinEwig.h"
#include "teams/Finanzlage.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <cmath>

using namespace NVereine;
using NSpielkern_dll::LaenderTyp;

namespace {

// Returns an empty list when the club has no professional team, so the callers can loop over the
// result without a null check.
std::vector<CSpieler*> Profispieler(const CVerein* verein) {
    const CTeam* const profis = Profis(verein);
    return profis ? profis->Spieler() : std::vector<CSpieler*>();
}

// A player whose country object cannot be found counts as coming from none of the countries.
bool KommtAus(const CSpieler* spieler, const std::vector<LaenderTyp>& laender) {
    const CLand* const land = spieler->GetLandObjekt();
    return land && Enthaelt(laender, land->GetTyp());
}

// Base amount for SchaetzeVermoegen, which uses it for top-class clubs only. The default also
// serves Kontinent::Keiner, which is passed when the club's country is not found.
double VermoegenAusserhalbEuropas(Kontinent kontinent) {
    switch (kontinent) {
    case Kontinent::Afrika:
    case Kontinent::Asien: return 1'500'000;
    case Kontinent::Suedamerika: return 3'000'000;
    case Kontinent::Nordamerika: return 4'000'000;
    default: return 2'000'000;
    }
}

/// The higher the greater the success; 0 for an entry that does not count.
std::int32_t Rang(const SHistorienEintrag& eintrag) {
    // The ranks order world cup 6, Champions League 5, UEFA Cup 4, championship 3, national cup 2
    // and promotion 1. An entry whose competition can no longer be found drops to 0, so
    // GetGroessterErfolg cannot report it.
    switch (eintrag.Art) {
    case HistorienArt::Aufstieg: return Finde<CLiga>(eintrag.WettbewerbId) ? 1 : 0;
    case HistorienArt::Meisterschaft: return Finde<CLiga>(eintrag.WettbewerbId) ? 3 : 0;
    case HistorienArt::NationalerPokal: {
        const CPokal* const pokal = Finde<CPokal>(eintrag.WettbewerbId);
        const CLand* const land = pokal ? Finde<CLand>(pokal->GetLandId()) : nullptr;
        // Only the cup that the country itself names as its national cup counts; another cup of
        // the same country gives 0.
        return land && CLand::GetNationalerPokal(land, false) == pokal ? 2 : 0;
    }
    case HistorienArt::InternationalerPokal: {
        const CPokal* const pokal = Finde<CPokal>(eintrag.WettbewerbId);
        const PokalTyp typ = pokal ? pokal->GetTyp() : PokalTyp::Keiner;
        return typ == PokalTyp::Weltpokal ? 6 : typ == PokalTyp::ChampionsLeague ? 5 : typ == PokalTyp::UEFACup ? 4 : 0;
    }
    default: return 0;
    }
}

} // namespace

// FinanzStufe delivers 1 to 5, which gives 0.8 to 1.3 with 1.0 at stage 3. Stage 0 and values
// outside the table are neutral.
float GetFinanzFaktorFuerStufe(std::int32_t stufe) {
    constexpr float FAKTOREN[] = {1.0f, 0.8f, 0.9f, 1.0f, 1.2f, 1.3f};
    return IstIndex(FAKTOREN, stufe) ? FAKTOREN[stufe] : 1.0f;
}

std::vector<LaenderTyp> GetLaenderDerRegion(std::int32_t region) {
    using enum LaenderTyp;
    constexpr LaenderTyp REGIONEN[][3] = {
        {KSA, IRI, UAE}, {JPN, CHN, KOR}, {THA, VIE, SIN}, {USA, CAN, MEX}, {URU, BRA, ARG}};
    // An unknown region gives an empty list, so GetVermarktungspotential then counts no
    // compatriots but still counts the stars.
    if (!IstIndex(REGIONEN, region)) return {};
    return {std::begin(REGIONEN[region]), std::end(REGIONEN[region])};
}

// Squeezes the team's levels 0 to 7 into stages 1 to 5: levels 0 to 2 give 1, level 5 gives 4,
// levels 6 and 7 give 5. A club without a professional team is treated as level 0, and a level
// outside the table also gives 1.
std::uint8_t CVerein::FinanzStufe() const {
    constexpr std::uint8_t NACH_FINANZLAGE[] = {1, 1, 1, 2, 3, 4, 5, 5};
    const CTeam* const profis = Profis(this);
    const std::int32_t lage = profis ? profis->Finanzlage() : 0;
    return IstIndex(NACH_FINANZLAGE, lage) ? NACH_FINANZLAGE[lage] : 1;
}

// At the start of the world the stage is not even read, and every club gets the neutral factor.
float CVerein::FinanzFaktor() const {
    return GetLogik()->IstWeltstart() ? 1.0f : GetFinanzFaktorFuerStufe(FinanzStufe());
}

// A front end's look at the club's money moves nothing: the professional team's level moves on only when the game
// reads it.
std::uint8_t CVerein::GetFinanzStufe() const {
    // The object must be a named local: it has to live until the function returns, while a
    // temporary would be gone before FinanzStufe runs.
    const CNurAngesehen angesehen;
    return FinanzStufe();
}

float CVerein::GetFinanzFaktor() const {
    const CNurAngesehen angesehen;
    return FinanzFaktor();
}

std::int64_t CVerein::GetVereinskapital() const {
    // Needed here as well, because without books the capital comes from SchaetzeVermoegen, which
    // reads the finance stage.
    const CNurAngesehen angesehen;
    return Vereinskapital();
}

// A club with books reports their capital; for any other club the figure is an estimate, worked
// out anew at each call.
std::int64_t CVerein::Vereinskapital() const {
    const CVereinskapital* const finanzen = GetFinanzen(this);
    return finanzen ? finanzen->GetKapital() : SchaetzeVermoegen();
}

std::int32_t CVerein::SchaetzeVermoegen() const {
    const CLiga* const liga = GetLiga();
    const std::int32_t stufe = liga ? liga->GetStufe() : 3;
    // Stages 0 to 3 become classes 1 to 4. A club without a league is taken as stage 3 and so
    // lands in class 4.
    const std::int32_t klasse = stufe <= 3 ? stufe + 1 : 1;
    const std::int32_t finanzstufe = FinanzStufe();
    // Comes to 0.6 when the setting is non-zero and to 1.0 when it is zero.
    const double schwierigkeit = 0.4 + 0.2 * (GetLogik()->GetEinstellung1() != 0 ? 1 : 3);
    const CLand* const land = Finde<CLand>(m_iLand);

    // Stays 0 for a club outside Europe below class 1. Such a club gets only the amount added at
    // the end, which varies with the club's ID between 40,000 and 60,000, and its transfer
    // balance.
    double vermoegen = 0;
    if (land && land->GetKontinent() == Kontinent::Europa) {
        const CStatistikInternational* const statistik = GetStatistikInternational();
        const std::int32_t rang = statistik ? statistik->GetWertungIndex(m_iLand, false) : -1;
        const std::int32_t fans = m_pFans ? m_pFans->GetAufkommen() : 1;
        // The divisions fans / 10 and rang³ / 160 are whole-number divisions, so ranks -1 to 5 all
        // give 0 there, and a missing statistic counts like a leading country. Stage 3, class 1,
        // 25 fans, rank 4 and difficulty 1.0 give 6⁴ * 10000 * 2.6 / 0.6 = 56,160,000. In class 2
        // the doubling falls away and 2⁵ divides, which leaves about 109,700.
        vermoegen = std::pow(finanzstufe * (klasse == 1 ? 2 : 1), 4) * 10000 * (fans / 10 + 0.6) / std::pow(klasse, 5) /
                    (rang * rang * rang / 160 + 0.6) * schwierigkeit;
    } else if (klasse == 1) {
        // Stage 5 in Asia at difficulty 1.0 gives 1.9 * 1,500,000 = 2,850,000.
        vermoegen = (finanzstufe * 0.3 + 0.4) * schwierigkeit *
                    VermoegenAusserhalbEuropas(land ? land->GetKontinent() : Kontinent::Keiner);
    }
    // The estimate is a 32-bit amount: a transfer balance near the top of its type, or a turnout that a savegame set
    // high, takes it to the largest amount there is and never round to a debt.
    return Begrenzt<std::int32_t>(ZuInt<std::int64_t>(vermoegen + (0.8 + 0.1 * (m_iId % 5)) * 50000) +
                                  m_iTransferBilanz);
}

// Positive capital counts half, debt counts in full, and half the squad value is added. Capital of
// 10 million and a squad of 6 million give 8 million; a debt of 4 million with the same squad
// would be -1 million and becomes 0. The sum is limited in 64 bits before it is narrowed.
std::int32_t CVerein::GetFirmenwert() const {
    const CVereinskapital* const finanzen = GetFinanzen(this);
    if (!finanzen) return 0;
    const std::int64_t kapital = finanzen->GetKapital();
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>((kapital > 0 ? kapital / 2 : kapital) + GetKaderwert(Profis(this)) / 2, 0, INT32_MAX));
}

// Collects every obstacle instead of stopping at the first, so that the caller can show them all.
// It ends early only where an object is missing that the following checks dereference. Earlier
// contents of the list are discarded.
bool CVerein::KannAnBoerse(std::vector<BoersenHindernis>& gruende) const {
    using enum BoersenHindernis;
    constexpr std::int32_t NOETIGES_VERTRAUEN = 86;
    gruende.clear();
    // Hands the condition back, so one call can both record the reason and decide on the early
    // return.
    const auto hindert = [&gruende](bool bedingung, BoersenHindernis grund) {
        if (bedingung) gruende.push_back(grund);
        return bedingung;
    };

    const CLiga* const liga = GetLiga();
    if (hindert(!liga, Unvollstaendig)) return false;
    hindert(liga->GetStufe() != 0, NichtErstklassig);

    const CUser* const user = GetUserObjekt();
    const CTrainerVertrag* const vertrag = user ? user->GetLaufenderVertrag() : nullptr;
    if (hindert(!vertrag, Unvollstaendig)) return false;
    CDatum fruehestens;
    vertrag->GetDatum(fruehestens);
    fruehestens.AddJahre(2);
    // The second anniversary of the contract's date is enough: a contract of 1 July 2004 stops
    // being an obstacle on 1 July 2006.
    hindert(fruehestens.GetJulianisch() > Heute().GetJulianisch(), ManagerZuKurzImAmt);

    const CVereinskapital* const finanzen = GetFinanzen(this);
    if (hindert(!finanzen, Unvollstaendig)) return false;
    hindert(finanzen->GetVermoegen() <= 0, KeinVermoegen);
    hindert(finanzen->GetKapital() < finanzen->GetVermoegen(), NegativeBilanz);
    hindert(!Profis(this)->IstSaisonzielErreicht(ZielBereich::Liga, 0, false), SaisonzielVerfehlt);
    // A trust of 86 passes, 85 does not.
    hindert(m_ucVorstandsvertrauen < NOETIGES_VERTRAUEN, ZuWenigVertrauen);
    return gruende.empty();
}

// Does not ask KannAnBoerse first. ErzeugeVerein relies on that for clubs which the database
// already lists on the exchange.
NSpielkern_dll::CBoerse* CVerein::GeheAnBoerse() { return NSpielkern_dll::CBoerse::Boersengang(m_iId); }

std::int32_t CVerein::Freundschaftsspielgage(CTeam* team, CTeam* gegner) const {
    constexpr std::int32_t INLAND[] = {12100, 6400, 2150, 1320};
    constexpr std::int32_t AUSLAND[] = {33400, 19300, 15300, 15300};
    constexpr double NACH_LIGAKLASSE[] = {1.0, 0.1, 0.3, 0.6};
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    // Both fee tables have four entries, so this one check covers AUSLAND too. Without a team, a
    // league or a stage from 0 to 3 there is no fee.
    if (!liga || !IstIndex(INLAND, liga->GetStufe())) return 0;
    // A missing opponent is paid as a domestic one. A stage 1 team against a foreign opponent
    // starts from 19,300; finance stage 3 raises that by 1.6 to 30,880, and league class 2 of the
    // club's country cuts it to about 9,264.
    const std::int32_t basis =
        (gegner && gegner->GetLandId() != team->GetLandId() ? AUSLAND : INLAND)[liga->GetStufe()];
    const CLand* const land = Finde<CLand>(m_iLand);
    const std::int32_t klasse = land ? land->GetLigaKlasse() : 0;
    return ZuInt<std::int32_t>(basis * (1 + 0.2 * FinanzStufe()) *
                               (IstIndex(NACH_LIGAKLASSE, klasse) ? NACH_LIGAKLASSE[klasse] : 1.0));
}

// The sum of three capped parts: compatriots up to 9, national players among them up to 12, and
// stars from anywhere up to 5. The maximum of 26 fits the byte. Five compatriots, two of them
// national players, and a star value of 3 give 9 + 6 + 3 = 18.
std::uint8_t CVerein::GetVermarktungspotential(std::int32_t region) const {
    constexpr std::int32_t NACH_LANDSLEUTEN[] = {0, 3, 6, 8, 9};
    constexpr float STAR_AB = 17.0f;
    const std::vector<LaenderTyp> laender = GetLaenderDerRegion(region);
    std::int32_t landsleute = 0;
    std::int32_t nationalspieler = 0;
    std::int32_t glanz = 0;
    for (const CSpieler* spieler : Profispieler(this)) {
        if (KommtAus(spieler, laender)) {
            ++landsleute;
            if (spieler->GetNationalteamId() != -1) ++nationalspieler;
        }
        if (spieler->GetStaerke() > STAR_AB) glanz += ZuInt<std::int32_t>(spieler->GetStaerke() - STAR_AB);
    }
    return static_cast<std::uint8_t>(NACH_LANDSLEUTEN[std::min(landsleute, 4)] + 3 * std::min(nationalspieler, 4) +
                                     std::min(glanz, 5));
}

std::vector<ISpieler*> CVerein::GetTourStars(const std::vector<LaenderTyp>* laender) const {
    std::vector<ISpieler*> stars;
    for (CSpieler* spieler : Profispieler(this)) {
        // A null list means players from everywhere, while an empty list lets nobody through. A
        // strength of exactly 15 is not enough.
        if (spieler->GetStaerke() > 15.0f && (!laender || KommtAus(spieler, *laender))) stars.push_back(spieler);
    }
    return stars;
}

const std::vector<std::int32_t>& CVerein::GetGewonneneAusschreibungen() const {
    return CAusschreibung::LiesVertraege(m_iId);
}

const std::vector<std::int32_t>& CVerein::GetLaufendeBewerbungen() const { return CAusschreibung::LiesGebote(m_iId); }

std::int32_t CVerein::GetAusschreibungsEinnahmen(const IAusschreibung* ausschreibung) const {
    const CLiga* const liga = GetLiga();
    // The check for zero teams also protects the division by the number of teams below.
    if (!ausschreibung || !liga || liga->GetAnzahlTeams() == 0) return 0;
    const std::int32_t teams = liga->GetAnzahlTeams();
    const std::int32_t monat = Heute().GetMonat();
    // The sales factor is held in single precision; each step is formed in extended precision and then stored.
    using G = SGleitzahl;
    // In a league of 18 the leader reaches 0.65 + 0.5 = 1.15, the last team about 0.68.
    float absatz = (G(0.65f) + G(0.5f) * G(teams + 1 - liga->Platzierung(GetProfisId())) / G(teams)).AlsFloat();
    // New kits sell in July, presents in December; the rest is the month's luck.
    absatz += monat == 7 ? 0.5f : monat == 12 ? 0.2f : 0.0f;
    // Not a random draw: the same month and tender always give the same value, so repeated calls
    // agree. Month 7 and ID 12 give 84 % 50 - 25 = 9, which adds 0.09. The product is formed in 64
    // bits so that a large ID cannot overflow it.
    const std::int32_t glueck = static_cast<std::int32_t>(std::int64_t{monat} * ausschreibung->GetId()) % 50 - 25;
    absatz = (G(absatz) + G(glueck) * G(0.01f)).AlsFloat();
    // The base is a year's share and is paid out week by week.
    return std::max((G(ausschreibung->GetBeteiligungsbasis() / 52) * G(absatz)).Ganzzahl<std::int32_t>(), 0);
}

void CVerein::GetGroessterErfolg(std::int32_t* art, std::int32_t* wettbewerbId, std::int32_t* saison) const {
    std::vector<SHistorienEintrag> historie;
    if (const CStatistikVereinEwig* const statistik = ::GetStatistikVereinEwig(this)) statistik->GetHistorie(historie);
    // max_element keeps the first of equal elements, so searching backwards picks the entry that
    // stands last in the history among equal successes.
    const auto groesster = std::ranges::max_element(historie.rbegin(), historie.rend(), {}, Rang);
    // The end check must come first because the history may be empty. The rank check is needed
    // since a history of nothing but uncounted entries still yields a maximum.
    const bool gefunden = groesster != historie.rend() && Rang(*groesster) > 0;
    // Each pointer may be null. Without a success only the kind is written, as 0; the competition
    // and the season keep what the caller put there.
    if (art) *art = gefunden ? Zahl(groesster->Art) : 0;
    if (gefunden && wettbewerbId) *wettbewerbId = groesster->WettbewerbId;
    if (gefunden && saison) *saison = groesster->Saison;
}
