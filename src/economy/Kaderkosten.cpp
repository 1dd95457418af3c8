// What a club's squads and staff will cost, and the sporting expectations on which that rests.

#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Vereinskapital.h"
#include "events/FinanzEreignisse.h"
#include "foundation/PackedData.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "people/SpielerGehalt.h"
#include "people/Trainer.h"
#include "spielkern/ITabelle.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

using enum GFTKategorie;

namespace {

// Yields null when no follow-up contract is found, so callers test the result before they read it.
const CSpielerVertrag* Nachfolgevertrag(const CSpieler* spieler) {
    return Finde<CSpielerVertrag>(spieler->GetVertragNachfolgeId());
}

// A missing contract counts as zero, which lets the salary sums below run over players without
// one.
std::int64_t Grundgehalt(const CSpielerVertrag* vertrag) { return vertrag ? vertrag->GetGrundgehalt() : 0; }

/// The follow-up contract under which the player joins (or else leaves) the team by the end of the winter window.
const CSpielerVertrag* WechselInDieserSaison(const CSpieler* spieler, const CTeam* team, bool zugang) {
    const CSpielerVertrag* vertrag = spieler ? Nachfolgevertrag(spieler) : nullptr;
    // With zugang set, the new contract must be with this team; without it, with another one. A
    // follow-up contract with the same team is therefore never taken for a departure.
    if (!vertrag || (vertrag->GetTeamId() == team->GetId()) != zugang) return nullptr;
    return vertrag->GetDatumAb() <= GetWinterTransferEnde().GetJulianisch() ? vertrag : nullptr;
}

// Null without a league, so a caller that has tested the row may use the league unchecked.
const ITeamTabellendaten* Tabellenzeile(const CLiga* liga, const CTeam* team) {
    return liga ? liga->GetPlatzierungZeile(liga->Platzierung(team->GetId())) : nullptr;
}

int RestSpieltage(const CLiga* liga) { return liga->GetAnzahlSpieltage(false) - liga->GetAktuellerSpieltag(); }

/// The team's remaining matches in one cup, roughly; 0 when it has no part in it.
int RestSpiele(CTeam* team, CPokal* pokal) {
    return pokal->GetEinstiegsrunde(team) == -1 ? 0 : ErwarteteSpielePokal(team, pokal) - pokal->GetAktuelleRunde();
}

// A bonus counts only if its type fits the goal set for the season; promotion also covers the goal
// of immediate re-promotion. Types not listed here never match.
bool PasstZumZiel(MannschaftspraemieTyp praemie, SaisonzielTyp ziel) {
    switch (praemie) {
    case MannschaftspraemieTyp::Meisterschaft: return ziel == SaisonzielTyp::Meisterschaft;
    case MannschaftspraemieTyp::Aufstieg:
        return IstEinsVon(ziel, SaisonzielTyp::Aufstieg, SaisonzielTyp::Wiederaufstieg);
    case MannschaftspraemieTyp::InternationalerPlatz: return ziel == SaisonzielTyp::InternationalerPlatz;
    case MannschaftspraemieTyp::Klassenerhalt: return ziel == SaisonzielTyp::Klassenerhalt;
    default: return false;
    }
}

SSpielerNachVertrag NachVertrag(const CTeam* team) {
    SSpielerNachVertrag listen;
    team->SortiereSpielerNachVertrag(listen);
    return listen;
}

/// The factor by which the first team's place in the table will change next season's budgets.
double Ausblick(const CLiga* liga, int teamId) {
    // The table says nothing until half the matchdays are reached. With 34 matchdays the factor
    // stays 1.0 up to matchday 16 and follows the place from 17 on.
    if (liga->GetAktuellerSpieltag() < liga->GetAnzahlSpieltage(false) / 2) return 1.0;
    const int platz = liga->Platzierung(teamId);
    if (platz == 0) return 1.07;
    // Places count from 0, so the last of 18 teams has place 17. This test must come before the
    // one for relegation places, or the bottom team could get 0.95 instead of 0.9.
    if (platz == liga->GetAnzahlTeams() - 1) return 0.9;
    return liga->IstAbstiegsplatzTeam(teamId) ? 0.95 : 1.0;
}

} // namespace

// Strongest first. Strengths are compared as whole numbers, so ties are common, and the lower id
// then goes first to keep the order the same from one sort to the next.
bool VergleicheSpielerNachStaerke(ISpieler* a, ISpieler* b) {
    const auto staerkeA = ZuInt<std::uint32_t>(a->GetGrundStaerke());
    const auto staerkeB = ZuInt<std::uint32_t>(b->GetGrundStaerke());
    return staerkeA != staerkeB ? staerkeA > staerkeB : Konkret(a)->GetId() < Konkret(b)->GetId();
}

// Compares the unconverted strengths and has no tie-break: std::sort may leave equally strong
// players in either order.
bool VergleicheGesamtstaerke(ISpieler* a, ISpieler* b) { return a->GetGrundStaerke() > b->GetGrundStaerke(); }

bool VergleicheGrundgehalt(ISpieler* a, ISpieler* b) {
    return Grundgehalt(Konkret(a)->GetAktuellerVertrag()) > Grundgehalt(Konkret(b)->GetAktuellerVertrag());
}

// True when at least three of the six strongest players who are not on loan have an expiring
// contract. A squad with fewer than three such players can never qualify.
bool HatAuslaufendeLeistungstraeger(CTeam* team) {
    std::vector<CSpieler*> kader = team->Spieler();
    std::erase_if(kader, [](const CSpieler* spieler) { return spieler->GetVertragLeiheId() != -1; });
    std::sort(kader.begin(), kader.end(), VergleicheSpielerNachStaerke);
    // The minimum matters: resizing a smaller squad to 6 would append null pointers, which the
    // count below would dereference.
    kader.resize(std::min<std::size_t>(kader.size(), 6));
    return std::count_if(kader.begin(), kader.end(), [](CSpieler* spieler) {
               const CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag();
               return vertrag && vertrag->IstAuslaufend();
           }) >= 3;
}

std::int32_t MindestGehaltsbudget(CTeam* team) {
    if (!team) return 0;
    float schwach = 0;
    float stark = 0;
    // Fills both bounds by reference. With bounds of 40 and 80, the sum below takes six salaries
    // at strength 60 and ten at strength 40.
    team->Staerkebereich(schwach, stark, false);
    // Six players of middling strength and ten from the lower end.
    return 6 * CSpielerGehalt::GetInstance().GetGehalt(team, 1.2f, (schwach + stark) * 0.5f) +
           10 * CSpielerGehalt::GetInstance().GetGehalt(team, 1.2f, schwach);
}

// Like the other estimates in m_stErwartungen, the count is computed once and kept, with -1
// meaning not yet known. The store is not keyed by team: the first team asked for fixes the value
// until GetErwartetePunkte clears it.
std::int32_t CVereinskapital::GetGespielteSpiele(CTeam* team) {
    std::int32_t& spiele = m_stErwartungen.m_iGespielteSpiele;
    if (spiele != -1) return spiele;
    spiele = 0;
    for (const int id : GetSpielberichte().GetSpielIds(team->GetId())) {
        const CSpielbericht* spiel = Finde<CSpielbericht>(id);
        // Matches whose report is missing or whose result is not yet final are not counted as
        // played.
        if (spiel && spiel->IsErgebnisFest()) ++spiele;
    }
    return spiele;
}

std::int32_t CVereinskapital::GetRestPokalspiele(CTeam* team) {
    std::int32_t& spiele = m_stErwartungen.m_iRestPokalspiele;
    if (spiele != -1) return spiele;
    spiele = 0;
    for (CPokal* pokal : Verwaltung<CPokal>()) spiele += RestSpiele(team, pokal);
    return spiele;
}

std::int32_t CVereinskapital::GetRestspiele(CTeam* team) {
    std::int32_t& spiele = m_stErwartungen.m_iRestspiele;
    if (spiele != -1) return spiele;
    const CLiga* liga = team->GetLigaObjekt();
    // Returned without being stored, so the value stays unknown and is worked out once the team
    // has a league.
    if (!liga) return 0;
    return spiele = RestSpieltage(liga) + GetRestPokalspiele(team);
}

float CVereinskapital::GetErwartetenPlatz(CTeam* team) {
    float& erwartet = m_stErwartungen.m_fErwarteterPlatz;
    const CLiga* liga = team->GetLigaObjekt();
    // Without a league this hands back the stored value, which is -1 if nothing has been computed
    // yet.
    if (erwartet != -1 || !liga) return erwartet;

    // The table speaks for the matchdays played, the squad's strength for the rest.
    const int nachStaerke = liga->Platzierung(team->GetId(), TabellenAnsicht::Kaderstaerke);
    const int inTabelle = liga->Platzierung(team->GetId());
    // A team without a place in the table (-1) is judged by strength alone. With 24 matchdays
    // left, 10 played, place 5 by strength and 2 in the table, the sum is 24 * 5 + 10 * 2 = 140.
    auto platz = static_cast<float>(RestSpieltage(liga) * nachStaerke +
                                    liga->GetAktuellerSpieltag() * (inTabelle == -1 ? nachStaerke : inTabelle));
    if (platz > 0) {
        const int spiele = GetGespielteSpiele(team) + GetRestspiele(team);
        platz = spiele == 0 ? static_cast<float>(nachStaerke) : platz / static_cast<float>(spiele);
    }
    // The lower bound of 0 also keeps the result apart from -1, which would read as not yet
    // computed.
    return erwartet = std::max(platz - 1.0f, 0.0f);
}

float CVereinskapital::GetPunkteProSpiel(CTeam* team) {
    float& punkte = m_stErwartungen.m_fPunkteProSpiel;
    if (punkte != -1) return punkte;
    const CLiga* liga = team->GetLigaObjekt();
    if (!liga || liga->GetAnzahlTeams() == 0) return 0;
    const auto teams = static_cast<float>(liga->GetAnzahlTeams());
    // A straight line over the places: in a league of 18, place 0 gives 1.35 + 0.7 = 2.05 points a
    // match and place 17 gives 0.075 + 0.7 = 0.775.
    return punkte = 1.35f / teams * ((teams + 1) - (GetErwartetenPlatz(team) + 1)) + 0.7f;
}

float CVereinskapital::GetErwartetePunkte(CTeam* team, bool neuBerechnen) {
    // Drops all the stored estimates, not just the points, so that place, match counts and points
    // per match are also worked out afresh when next needed.
    if (neuBerechnen) m_stErwartungen = {};
    float& erwartet = m_stErwartungen.m_fErwartetePunkte;
    if (erwartet != -1) return erwartet;
    const CLiga* liga = team->GetLigaObjekt();
    if (!liga || liga->GetAnzahlTeams() == 0) return 0;

    const ITeamTabellendaten* zeile = Tabellenzeile(liga, team);
    const auto punkte = static_cast<float>(zeile ? zeile->GetPunkte() : 0);
    auto spieltage = static_cast<float>(liga->GetAnzahlSpieltage(false));
    auto rest = static_cast<float>(RestSpieltage(liga));
    // A league without matchdays is treated as a full season still to play, twice the number of
    // teams, which also avoids dividing by zero.
    if (spieltage == 0) spieltage = rest = static_cast<float>(2 * liga->GetAnzahlTeams());
    // The remaining matchdays are valued at a blend of forecast and actual points, weighted by the
    // share of the season each covers. With 20 points after 17 of 34 matchdays and a forecast of
    // 2.0 a match, this gives 20 + 17 * (34 + 20) / 34 = 47.
    return erwartet = punkte + rest * (GetPunkteProSpiel(team) * rest + punkte) / spieltage;
}

std::int64_t CVereinskapital::SchaetzeFestgehaelter(CTeam* team) {
    std::int64_t kader = 0;
    std::int64_t abgaenge = 0;
    std::int64_t zugaenge = 0;
    for (CSpieler* spieler : team->Spieler()) {
        const std::int64_t gehalt = Grundgehalt(spieler->GetAktuellerVertrag());
        kader += gehalt;
        // Leavers stay in the squad total as well; the final formula takes their half year off
        // again.
        if (WechselInDieserSaison(spieler, team, false)) abgaenge += gehalt;
    }
    for (const int id : team->GetNeuzugaenge())
        zugaenge += Grundgehalt(WechselInDieserSaison(Finde<CSpieler>(id), team, true));

    const std::int64_t bisher =
        Ist().Get(team->IstProfiteam() ? GFT_SPIELERGEHAELTER_PRO_FESTGEHALT : GFT_SPIELERGEHAELTER_AMA_FESTGEHALT);
    // Salaries are yearly, and a change of club counts for half a year. A squad at 12,000,000 with
    // 5 months left, leavers at 1,200,000, arrivals at 2,400,000 and 7,000,000 already booked
    // gives 5,000,000 - 600,000 + 1,200,000 + 7,000,000 = 12,600,000.
    return kader * RestMonate() / 12 - abgaenge / 2 + zugaenge / 2 + bisher;
}

std::int64_t CVereinskapital::SchaetzeAuflaufpraemien(CTeam* team) {
    constexpr double SPIELER_JE_SPIEL = 13.5;
    const CLiga* liga = team->GetLigaObjekt();
    if (!liga) return 0;
    const std::int64_t bisher = Ist().Get(team->IstProfiteam() ? GFT_SPIELERGEHAELTER_PRO_AUFLAUFPRAEMIE
                                                               : GFT_SPIELERGEHAELTER_AMA_AUFLAUFPRAEMIE);

    const std::vector<CSpieler*> beste = team->GetTop18();
    std::int64_t praemien = 0;
    for (CSpieler* spieler : beste) {
        if (const CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag()) praemien += vertrag->GetAuflaufPraemie();
    }
    // Also catches an empty selection, whose size is the divisor in the next step.
    if (praemien <= 0) return bisher;

    const auto nachVertraegen =
        ZuInt<std::int64_t>(static_cast<double>(praemien / std::ssize(beste)) * SPIELER_JE_SPIEL);
    const std::int64_t gespielt = GetGespielteSpiele(team);
    const std::int64_t beobachtet = bisher > 0 && gespielt > 0 ? bisher / gespielt : 0;
    const std::int64_t spieltage = liga->GetAnzahlSpieltage(false);
    std::int64_t spiele = RestSpieltage(liga);
    // Weighs the average paid so far against the contracts by matchdays. With 10 of 34 played,
    // 10,000 observed and 13,500 by contract, a match costs (100,000 + 324,000) / 34 = 12,470.
    const std::int64_t jeSpiel =
        spieltage != 0 ? (liga->GetAktuellerSpieltag() * beobachtet + spiele * nachVertraegen) / spieltage : 0;
    // Cup matches may join only now: the average above needs spiele to hold league matchdays
    // alone.
    for (CPokal* pokal : Verwaltung<CPokal>()) spiele += RestSpiele(team, pokal);
    return bisher + jeSpiel * spiele;
}

std::int64_t CVereinskapital::SchaetzePunktpraemien(CTeam* team) {
    constexpr double SPIELER_JE_SPIEL = 13;
    const CLiga* liga = team->GetLigaObjekt();
    const ITeamTabellendaten* zeile = Tabellenzeile(liga, team);
    // A missing row covers a missing league too, so liga is not null from here on.
    if (!zeile) return 0;
    const double punkte = zeile->GetPunkte();
    const std::int64_t bisher =
        Ist().Get(team->IstProfiteam() ? GFT_SPIELERGEHAELTER_PRO_PUNKTPRAEMIE : GFT_SPIELERGEHAELTER_AMA_PUNKTPRAEMIE);

    const std::vector<CSpieler*> beste = team->GetTop18();
    double praemien = 0;
    for (const CSpieler* spieler : beste) {
        const int leihe = spieler->GetVertragLeiheId();
        // For a player on loan the loan contract decides the bonus, not his main one.
        const CSpielerVertrag* vertrag = Finde<CSpielerVertrag>(leihe != -1 ? leihe : spieler->GetVertragHauptId());
        if (vertrag) praemien += vertrag->GetPunktPraemie();
    }
    if (praemien <= 0) return bisher;

    const double nachVertraegen = praemien / static_cast<double>(beste.size()) * SPIELER_JE_SPIEL;
    const double beobachtet = punkte > 0 ? static_cast<double>(bisher) / punkte : 0;
    const double schnitt = GetPunkteProSpiel(team);
    const double endstand = GetErwartetePunkte(team, false);
    if (endstand == 0) return bisher;
    const double jePunkt =
        (liga->GetAktuellerSpieltag() * beobachtet + schnitt * RestSpieltage(liga) * nachVertraegen) / endstand;
    return ZuInt<std::int64_t>(jePunkt * std::abs(endstand - punkte) + static_cast<double>(bisher));
}

std::int64_t CVereinskapital::SchaetzeTeampraemieLiga(CTeam* team) {
    if (!team->GetLiga()) return 0;
    // Bonuses already set for the team take precedence; they are calculated only when there are
    // none.
    const std::vector<SMannschaftspraemie> praemien =
        team->GetPraemien().empty() ? CEreignisMannschaftspraemien::BerechnePraemien(team) : team->GetPraemien();
    GetErwartetenPlatz(team); // Fixed now, before the amateur team can ask.
    for (const SMannschaftspraemie& praemie : praemien) {
        if (PasstZumZiel(praemie.m_eArt, team->GetSaisonziel())) return ZuInt<std::int64_t>(praemie.m_fBetrag);
    }
    return 0;
}

std::int64_t CVereinskapital::SchaetzeTeampraemienSonstige(CTeam* team) {
    const CLiga* liga = team->GetLigaObjekt();
    if (!liga) return 0;
    const std::int64_t bisher = Ist().Get(GFT_TEAMPRAEMIEN_SONSTIGES);
    const std::int64_t gespielt = GetGespielteSpiele(team);
    const std::int64_t beobachtet = bisher > 0 && gespielt > 0 ? bisher / gespielt : 0;
    const std::int64_t rang = 5 - liga->GetSpielklasse();
    // The customary sum for a season rises with the fourth power of the rank. At m_u8FinanzStufe
    // 3, Spielklasse 1 gives (3 * 256 + 5) * 1000 = 773,000 and Spielklasse 4 gives 8,000.
    const std::int64_t ueblich = (m_u8FinanzStufe * rang * rang * rang * rang + 5) * 1000;
    const std::int64_t spiele = gespielt + GetRestspiele(team);
    if (spiele == 0) return ueblich;
    const std::int64_t rest = RestSpieltage(liga);
    // With 17 of 34 matches played, no cups, 340,000 booked and 680,000 customary, both rates are
    // 20,000 a match, and the result is 340,000 + 680,000 * 17 / 34 = 680,000.
    return bisher + (liga->GetAktuellerSpieltag() * beobachtet + rest * ueblich / spiele) * rest / spiele;
}

void CVereinskapital::SchaetzeAngestelltenkosten(CTeam* team) {
    const CVerein* verein = GetVerein();
    const CUser* user = verein ? verein->GetUserObjekt() : nullptr;
    const CTrainer* trainer = user ? user->GetTrainerObjekt() : nullptr;
    // Without a trainer under contract and a row in the table, no staff costs are estimated and
    // the expectations stay untouched.
    if (!trainer || !trainer->GetVertrag() || !Tabellenzeile(team->GetLigaObjekt(), team)) return;

    std::int64_t gehaelter = 0;
    for (const CAngestellte* angestellter : verein->GetAngestellte()) {
        // Managers and trainers are left out of the salary total.
        if (!IstEinsVon(angestellter->GetAngestellterTyp(), AufgabenTyp::Manager, AufgabenTyp::Trainer))
            gehaelter += angestellter->GetGehalt();
    }
    Erwarte(GFT_ANGESTELLTE_GEHALT, gehaelter * RestMonate() / 12);
    Uebernimm({GFT_ANGESTELLTE_GEHALT, GFT_ANGESTELLTE_FORTBILDUNG});
    Erwarte(GFT_SONSTIGES_ABFINDUNG, std::abs(Ist().Get(GFT_SONSTIGES_ABFINDUNG)));
    // Called for its side effect of filling the stored estimates; the result is not needed here.
    GetErwartetePunkte(team, false);
}

void CVereinskapital::SchaetzeTransfers(CTeam* team) {
    const auto summe = [team](const std::vector<int>& spielerIds, bool zugang) {
        std::int64_t abloesen = 0;
        for (const int id : spielerIds) {
            // Ids that lead to no player are skipped, since WechselInDieserSaison accepts null.
            if (const CSpielerVertrag* vertrag = WechselInDieserSaison(Finde<CSpieler>(id), team, zugang))
                abloesen += vertrag->GetTransfersumme(true);
        }
        return abloesen;
    };
    Erwarte(GFT_TRANSFER_ERTRAG, summe(team->SpielerIds(), false));
    Erwarte(GFT_TRANSFER_AUFWAND, summe(team->GetNeuzugaenge(), true));
    Uebernimm({GFT_TRANSFER_ERTRAG, GFT_TRANSFER_AUFWAND, GFT_TRANSFER_HANDGELD, GFT_TRANSFER_STRAFE});
}

std::int32_t CVereinskapital::GetSummeNachzahlungen() const {
    const CVerein* verein = GetVerein();
    if (!verein) return 0;
    std::uint32_t summe = 0;
    for (const CTeam* team : verein->GetTeams()) {
        const SSpielerNachVertrag listen = NachVertrag(team);
        // Players who are yet to join are left out; only those in the other three lists count, by
        // their current contract.
        for (const auto* liste : {&listen.m_vBleibende, &listen.m_vAuslaufende, &listen.m_vGehende}) {
            for (CSpieler* spieler : *liste) {
                if (const CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag()) summe += vertrag->GetNachzahlung();
            }
        }
    }
    return static_cast<std::int32_t>(summe);
}

SBudgetvorschlag CVereinskapital::GetBudgetvorschlag() const {
    SBudgetvorschlag vorschlag;
    const CTeam* profis = GetProfis();
    const CLiga* liga = profis ? profis->GetLigaObjekt() : nullptr;
    if (!liga) return vorschlag;

    const double faktor = Ausblick(liga, profis->GetId());
    const auto naechstes = [&](BudgetTyp typ) {
        // Scales the current budget before rounding: 10,000,000 becomes 10,700,000 for the leader
        // in the second half of the season.
        return RundeBetragSignifikant(ZuInt<std::int64_t>(static_cast<double>(GetBudget(typ)) * faktor));
    };
    vorschlag.m_i64Gehaltsbudget = naechstes(BudgetTyp::BUDGET_GEHALT);
    vorschlag.m_i64Transferbudget = naechstes(BudgetTyp::BUDGET_TRANSFER);

    for (const CTeam* team : GetVerein()->GetTeams()) {
        // Only the salaries are kept apart for professionals and amateurs; fees and signing
        // bonuses of all the teams run into shared totals.
        std::int64_t& gehaelter =
            team->IstProfiteam() ? vorschlag.m_i64GehaelterProfis : vorschlag.m_i64GehaelterAmateure;
        const SSpielerNachVertrag listen = NachVertrag(team);
        // Those who stay count with their current contract, those who come with their follow-up
        // contract. Players with expiring contracts add nothing to next season's salaries.
        for (CSpieler* spieler : listen.m_vBleibende) gehaelter += Grundgehalt(spieler->GetAktuellerVertrag());
        for (const CSpieler* spieler : listen.m_vKommende) {
            const CSpielerVertrag* vertrag = Nachfolgevertrag(spieler);
            if (!vertrag) continue;
            gehaelter += vertrag->GetGrundgehalt();
            vorschlag.m_i64Transfersummen += vertrag->GetTransfersumme(true);
            vorschlag.m_i64Handgelder += vertrag->GetHandgeld();
        }
        for (const CSpieler* spieler : listen.m_vGehende) {
            // A leaver without a follow-up contract brings in no fee.
            if (const CSpielerVertrag* vertrag = Nachfolgevertrag(spieler))
                vorschlag.m_i64Transfereinnahmen += vertrag->GetTransfersumme(true);
        }
    }
    return vorschlag;
}
