// The club that a manager owns: its trainer's relation to the owner, investments, watched players and its value.

#include "manager/EigenerVerein.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "foundation/PackedData.h"
#include "manager/UserUmfeld.h"
#include "match/Spielbericht.h"
#include "people/Angestellte.h"
#include "spielkern/ISpielerVertrag.h"
#include "spielkern/ITransfermarkt.h"
#include "stadium/Property.h"
#include "teams/Finanzlage.h"
#include "world/Tabelle.h"

namespace NSpielkern_dll {

namespace {

bool Chance(int prozent) { return Zufall(100) < prozent; }

/// A tier exists up to the first empty section.
int Raenge(const SStadionBlock& block) {
    int n = 0;
    while (n < BLOCK_SEKTIONEN && block.m_au16Plaetze[n] != 0) ++n;
    return n;
}

int Plaetze(const SStadionBlock& block) {
    int summe = 0;
    for (int i = 0; i < BLOCK_SEKTIONEN; ++i) summe += block.m_au16Plaetze[i];
    return summe;
}

/// A block with a roof is counted as finished: new tiers go to open blocks first.
bool IstMarkiert(const SStadionBlock& block) { return block.m_u8Dach != 0; }

/// The style in which the owner's new sections are built.
constexpr std::uint8_t kTribuenenstil = 2;

/// The tier that a block's next section goes on: the first one not yet full, else the outermost that has sections.
int GetTribuenenTyp(const CStadion& stadion, int block, int sektionen, bool innen) {
    const int t0 = stadion.GetRangsektionen(block, 0);
    const int t1 = stadion.GetRangsektionen(block, 1);
    const int t2 = stadion.GetRangsektionen(block, 2);
    if (sektionen < t0) return 0;
    if (sektionen < t0 + t1) return 1;
    if (sektionen < t0 + t1 + t2) return 2;
    return innen ? 0 : t2 != 0 ? 2 : t1 != 0 ? 1 : 0;
}

/// The block that a new section goes on, and its sections; -1 and six when no block may take one.
struct STribuenenwahl {
    bool alleMarkiert = true;
    int block = -1;
    int raenge = BLOCK_SEKTIONEN;
};

/// The block with the fewest sections that may be extended, preferring one beside a higher block. A block is kept
/// free while works run on it, or when without it the stadium could not seat its season-ticket holders.
STribuenenwahl WaehleTribuenenblock(const CStadion& stadion) {
    STribuenenwahl wahl;
    bool einerUnmarkiert = false;
    for (int b = 0; b < STADION_BLOECKE; ++b) {
        einerUnmarkiert |= !IstMarkiert(stadion.GetBlock(b));
        wahl.alleMarkiert &= IstMarkiert(stadion.GetBlock(b));
    }
    const int kapazitaet = stadion.GetKapazitaet(true);
    const auto dauerkarten = static_cast<std::uint32_t>(stadion.GetDauerkartenGesamt());
    std::vector<int> kandidaten;
    int wenigste = BLOCK_SEKTIONEN;
    for (int b = 0; b < STADION_BLOECKE; ++b) {
        const SStadionBlock& block = stadion.GetBlock(b);
        const bool gesperrt =
            block.m_u8ImBau != 0 || static_cast<std::uint32_t>(kapazitaet - Plaetze(block)) < dauerkarten;
        if (gesperrt || (einerUnmarkiert && IstMarkiert(block))) continue;
        const int raenge = Raenge(block);
        if (raenge < wenigste) {
            wenigste = raenge;
            kandidaten.clear();
        }
        if (raenge == wenigste) kandidaten.push_back(b);
    }
    if (kandidaten.empty()) return wahl;
    wahl.block = kandidaten.front();
    wahl.raenge = wenigste;
    for (std::size_t i = 1; i < kandidaten.size(); ++i) {
        const int b = kandidaten[i];
        if (Raenge(stadion.GetBlock((b + 1) % STADION_BLOECKE)) > wenigste ||
            Raenge(stadion.GetBlock((b + STADION_BLOECKE - 1) % STADION_BLOECKE)) > wenigste) {
            wahl.block = b;
            break;
        }
    }
    return wahl;
}

/// The facilities of the grounds, the fan shop in the stadium's and the others in the club's.
constexpr std::array<const char*, 7> kGelaendeAnlagen = {"PROP_FANSHOP", "PROP_BORDINGSCHOOL", "PROP_CONDITIONPARCOURS",
                                                         "PROP_GYM",     "PROP_TRAININGCOURT", "PROP_CLUBASYLUM",
                                                         "PROP_HOSPITAL"};

/// The works proposed for the grounds, given which facilities stand: now and then, or when all stand, the dearest
/// next stage of one; otherwise a facility not yet built, in the order of need.
void WaehleGelaendeBau(const std::array<bool, kGelaendeAnlagen.size()>& vorhanden, CCompound& stadiongelaende,
                       CCompound& vereinsgelaende, SBauvorschlag& vorschlag) {
    const auto gelaende = [&](std::size_t i) -> CCompound& { return i == 0 ? stadiongelaende : vereinsgelaende; };
    const bool eins = std::find(vorhanden.begin(), vorhanden.end(), true) != vorhanden.end();
    const bool alle = std::find(vorhanden.begin(), vorhanden.end(), false) == vorhanden.end();
    const auto uebernimm = [&](const char* key, const CPropertyStageDescription* stufe) {
        vorschlag.uiPreis = static_cast<std::uint32_t>(stufe->GetPrice());
        vorschlag.u8Zusatz = static_cast<std::uint8_t>(stufe->GetConstructionTime());
        std::strncpy(vorschlag.szSchluessel, key, sizeof vorschlag.szSchluessel - 1);
    };
    vorschlag.uiPreis = 0;
    if ((Zufall(99) < 40 && eins) || alle) {
        for (std::size_t i = 0; i < kGelaendeAnlagen.size(); ++i) {
            const CProperty* property = gelaende(i).GetProperty(kGelaendeAnlagen[i]);
            if (!vorhanden[i] || !property || property->IsUnderConstruction() ||
                property->GetStage() >= property->GetStageCount() - 1)
                continue;
            const CPropertyStageDescription* stufe = GetPropertyRegistry()->GetStageDescription(
                kGelaendeAnlagen[i], static_cast<std::uint8_t>(property->GetStage() + 1));
            if (stufe && static_cast<std::uint32_t>(stufe->GetPrice()) > vorschlag.uiPreis)
                uebernimm(kGelaendeAnlagen[i], stufe);
        }
        return;
    }
    for (const int nummer : {0, 4, 2, 5, 3, 1, 6}) {
        const auto i = static_cast<std::size_t>(nummer);
        if (vorhanden[i] || gelaende(i).GetProperty(kGelaendeAnlagen[i])) continue;
        if (const CPropertyStageDescription* stufe =
                GetPropertyRegistry()->GetStageDescription(kGelaendeAnlagen[i], 1)) {
            uebernimm(kGelaendeAnlagen[i], stufe);
            vorschlag.bNeubau = 1;
        }
        return;
    }
}

/// The open blocks with the most sections to roof together: the first run of three neighbours, else the last pair,
/// else the last single one. Returns 1 for a run of three, else whether works on an open block keep it out.
std::uint8_t WaehleBlockgruppe(const CStadion& stadion, std::vector<SBlockvorschlag>& bloecke) {
    std::uint8_t imBau = 0;
    std::array<std::vector<SBlockvorschlag>, BLOCK_SEKTIONEN + 1> eimer;
    int hoechste = -1;
    for (int b = 0; b < STADION_BLOECKE; ++b) {
        const SStadionBlock& block = stadion.GetBlock(b);
        if (IstMarkiert(block)) continue;
        if (block.m_u8ImBau != 0) {
            imBau = 1;
            continue;
        }
        if (Plaetze(block) <= 0) continue;
        SBlockvorschlag vorschlag;
        vorschlag.iBlock = b;
        vorschlag.iRaenge = Raenge(block);
        vorschlag.u8Flag = 0;
        vorschlag.iPlaetze = Plaetze(block);
        eimer[vorschlag.iRaenge].push_back(vorschlag);
        hoechste = std::max(hoechste, vorschlag.iRaenge);
    }
    bloecke.clear();
    if (hoechste < 0) return imBau;
    // Runs of neighbouring blocks; the first one of three wins.
    std::vector<std::vector<SBlockvorschlag>> gruppen;
    for (const SBlockvorschlag& kandidat : eimer[hoechste]) {
        for (auto& gruppe : gruppen)
            if (gruppe.back().iBlock == kandidat.iBlock - 1) gruppe.push_back(kandidat);
        gruppen.push_back({kandidat});
    }
    for (const auto& gruppe : gruppen)
        if (gruppe.size() > 2) {
            bloecke.assign(gruppe.begin(), gruppe.begin() + 3);
            return 1;
        }
    const std::vector<SBlockvorschlag>* wahl = &gruppen.back();
    for (const auto& gruppe : gruppen)
        if (gruppe.size() == 2) wahl = &gruppe;
    bloecke = *wahl;
    return imBau;
}
} // namespace

// The club and its parts, looked up on each use.

CVerein* CEigenerVerein::GetVerein() const { return Finde<CVerein>(m_iVereinsId); }
IVerein* CEigenerVerein::GetVereinInterface() const { return GetVerein(); }
CTeam* CEigenerVerein::GetTeam() const {
    const CVerein* verein = GetVerein();
    return verein ? Finde<CTeam>(verein->GetProfisId()) : nullptr;
}
CUser* CEigenerVerein::GetBesitzer() const {
    const CVerein* verein = GetVerein();
    CUser* besitzer = verein ? GetUser(verein->GetVereinsBesitzer()) : nullptr;
    // It acts for its own manager alone: bound to a club that names another, it pays and charges nobody.
    return besitzer && &besitzer->m_EigenerVerein == this ? besitzer : nullptr;
}
CTrainer* CEigenerVerein::GetTrainerObjekt() const {
    const CVerein* verein = GetVerein();
    return verein ? verein->GetAngestellterObjekt<CTrainer>(AufgabenTyp::Trainer) : nullptr;
}
CStadion* CEigenerVerein::GetStadion() const {
    const CVerein* verein = GetVerein();
    return verein ? Finde<CStadion>(verein->GetStadionId()) : nullptr;
}
CVereinskapital* CEigenerVerein::GetFinanzen() const {
    const CVerein* verein = GetVerein();
    return verein && ::GetVereinsbestandteileUser(verein) ? ::GetFinanzen(verein) : nullptr;
}
ITrainer* CEigenerVerein::GetTrainer() const { return GetTrainerObjekt(); }
IAngestellter* CEigenerVerein::GetManager() const {
    const CVerein* verein = GetVerein();
    return verein ? verein->GetAngestellter(AufgabenTyp::Manager) : nullptr;
}

void CEigenerVerein::Start(std::int32_t vereinId) {
    // What he put into a club he owned before, promised its team or noted for it, and its places, stay with that club.
    LeereListen();
    m_iInvestiertesPrivatgeld = 0;
    m_iPraemie = 0;
    m_DatumLetzteVorgabe = *GetLogik()->GetDatum2();
    SetVerein(vereinId);
    m_iVorgabeWert1 = 10;
    m_iVorgabeWert2 = 10;
    m_iVorgabeSystem = 4;
    AktualisiereTrainer();
    if (GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::EigenerVerein).empty()) {
        CDatum erster = Heute().LetzterTagDesMonats() + 1;
        erster.SetOrdnung(12);
        PlaneEreignis<CEreignisEigenerVerein>(erster);
    }
    HolePlatzierungenNach();
}

/// Replays this season's league matches so far into a table of its own, to know the club's place after each day.
void CEigenerVerein::HolePlatzierungenNach() {
    const CTeam* team = GetTeam();
    const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
    if (!liga || liga->GetAnzahlSpieltage(false) == 0) return;
    std::vector<std::int32_t> teams;
    for (int i = 0; i < liga->GetAnzahlTeams(); ++i) {
        const int id = liga->GetTeamIds()[static_cast<std::size_t>(i)];
        if (!Finde<CTeam>(id)) return;
        teams.push_back(id);
    }
    CTabelle tabelle;
    tabelle.SetTemporaer(true);
    tabelle.Init(teams);
    const auto platz = [&] { return static_cast<std::uint8_t>(std::max(tabelle.GetPlatz(team->GetId()), 0)); };
    CPackedData::Spiele spiele;
    GetSpielberichte().GetLigaSpiele(liga->GetId(), spiele);
    // A league match's round is its matchday; its own matchday field numbers the pairing within that day.
    int spieltag = 0;
    for (ISpielbericht* eintrag : spiele) {
        auto* bericht = static_cast<CSpielbericht*>(eintrag);
        if (bericht->GetRunde() != spieltag) {
            m_vecPlatzierungsverlauf.emplace_back(static_cast<std::uint8_t>(spieltag), platz());
            spieltag = bericht->GetRunde();
        }
        if (!bericht->IsErgebnisFest() || bericht->GetRunde() >= liga->GetVorgabeSpieltage()) break;
        tabelle.AddSpiel(bericht);
    }
    m_vecPlatzierungsverlauf.emplace_back(static_cast<std::uint8_t>(spieltag), platz());
}

void CEigenerVerein::LeereListen() {
    m_Beobachtungsliste.clear();
    m_vecSpielerIds.clear();
    m_vecPlatzierungsverlauf.clear();
}

// The trainer and the owner.

void CEigenerVerein::AktualisiereTrainer() {
    const CTrainer* trainer = GetTrainerObjekt();
    if (!trainer) return;
    m_iVertrauen = std::max(0, trainer->GetId() % 10 * 2 + 10 + 4 * trainer->GetKompetenz());
    m_iZufriedenheit = Zufall(6) + 9;
}

void CEigenerVerein::Aendere(int vertrauen, int zufriedenheit) {
    // Neither falls below 0. Neither has a top, but a value at the top of its 32 bits stays there.
    m_iVertrauen = Begrenzt<std::int32_t>(std::max<std::int64_t>(0, std::int64_t{m_iVertrauen} + vertrauen));
    m_iZufriedenheit =
        Begrenzt<std::int32_t>(std::max<std::int64_t>(0, std::int64_t{m_iZufriedenheit} + zufriedenheit));
}

std::uint8_t CEigenerVerein::GetVertrauensstufe(std::int32_t v) const {
    return v > 50 ? 0 : v > 40 ? 1 : v > 30 ? 2 : v > 20 ? 3 : v >= 11 ? 4 : 5;
}

std::uint8_t CEigenerVerein::GetZufriedenheitsstufe(std::int32_t v) const {
    return v > 18 ? 0 : v > 15 ? 1 : v > 9 ? 2 : v > 6 ? 3 : v >= 4 ? 4 : 5;
}

void CEigenerVerein::WaehleErgebnis(std::int32_t kategorie, std::int32_t abweichung, SEigenerVereinErgebnis& ergebnis) {
    struct SOption {
        SEigenerVereinErgebnis ergebnis;
        int gewicht;
    };
    using Zeile = std::vector<SOption>;
    // For each category the row of large deviations, then the row of small ones.
    static const Zeile kTabelle[8][2] = {
        {{{{3, 0, 0, 1}, 75}, {{0, 0, -1, 2}, 25}}, {{{3, 0, 0, 3}, 15}, {{0, 0, -1, 4}, 85}}},
        {{{{0, 0, 0, 5}, 50}, {{0, 0, 1, 6}, 30}, {{0, 0, -1, 7}, 20}},
         {{{0, 0, 0, 8}, 20}, {{0, 0, 1, 9}, 50}, {{0, 0, -1, 10}, 30}}},
        {{{{0, 0, 1, 11}, 40}, {{-8, 0, 0, 12}, 10}, {{0, 0, 0, 13}, 47}, {{0, 0, 0, 14}, 3}},
         {{{0, 0, 1, 15}, 27}, {{-8, 0, 0, 16}, 15}, {{-4, 0, 0, 17}, 55}, {{0, 0, 0, 18}, 3}}},
        {{{{0, 0, 1, 22}, 60}, {{-8, 0, 0, 23}, 20}, {{0, 0, 0, 24}, 20}},
         {{{0, 0, 1, 19}, 15}, {{-8, 0, 0, 20}, 35}, {{0, -4, 0, 21}, 50}}},
        {{{{-3, 0, 0, 28}, 15}, {{0, 0, 0, 29}, 35}, {{0, 0, 1, 30}, 50}},
         {{{-3, 0, 0, 25}, 40}, {{0, 0, 0, 26}, 40}, {{0, 0, 1, 27}, 20}}},
        {{{{3, 0, 0, 34}, 30}, {{-3, 0, 0, 35}, 65}, {{0, 0, 0, 36}, 5}},
         {{{3, 0, 0, 31}, 60}, {{-3, 0, 0, 32}, 10}, {{0, 0, 0, 33}, 30}}},
        {{{{2, 0, 0, 40}, 25}, {{-4, 0, 0, 41}, 65}, {{0, 0, 1, 42}, 10}},
         {{{2, 0, 0, 37}, 25}, {{-4, 0, 0, 38}, 10}, {{0, 0, 1, 39}, 65}}},
        {{{{0, 0, -1, 46}, 30}, {{-3, 0, 0, 47}, 60}, {{0, 0, 1, 48}, 10}},
         {{{0, 0, -1, 43}, 35}, {{-3, 0, 0, 44}, 10}, {{0, 0, 1, 45}, 55}}},
    };
    // The deviation from which the first row counts.
    static constexpr int kGrenze[8] = {3, 3, 3, 3, 3, 2, 3, 4};
    ergebnis = {};
    if (kategorie < 0 || kategorie > 7) return;
    if (kategorie <= 3 && abweichung < 1) return;
    const Zeile& zeile = kTabelle[kategorie][abweichung >= kGrenze[kategorie] ? 0 : 1];
    int summe = 0;
    for (const SOption& option : zeile) summe += option.gewicht;
    int r = Zufall(static_cast<std::uint32_t>(summe));
    for (const SOption& option : zeile) {
        r -= option.gewicht;
        if (r < 0) {
            ergebnis = option.ergebnis;
            return;
        }
    }
}

void CEigenerVerein::VerarbeiteEreignis(std::int32_t kategorie, SEigenerVereinErgebnis& ergebnis) {
    const CTeam* team = GetTeam();
    if (!team) return;
    // The most ambitious goal that the team's place reaches, against the board's goal.
    int erreicht = Zahl(SaisonzielTyp::Keines);
    for (int ziel = Zahl(SaisonzielTyp::Meisterschaft); ziel <= Zahl(SaisonzielTyp::Klassenerhalt); ++ziel)
        if (team->IstSaisonzielErreicht(team->GetLigaObjekt(), static_cast<SaisonzielTyp>(ziel))) {
            erreicht = ziel;
            break;
        }
    // A title or promotion goal is judged as the goal of coming back up.
    const SaisonzielTyp vorgabe = team->GetSaisonziel();
    const int ziel = IstEinsVon(vorgabe, SaisonzielTyp::Meisterschaft, SaisonzielTyp::Aufstieg)
                         ? Zahl(SaisonzielTyp::Wiederaufstieg)
                         : Zahl(vorgabe);
    int abweichung = erreicht - ziel;
    if ((kategorie == 6 || kategorie == 7) && erreicht <= 3) abweichung = -1;
    WaehleErgebnis(kategorie, abweichung, ergebnis);
    Aendere(ergebnis.dVertrauen, ergebnis.dZufriedenheit);
    if (CTrainer* trainer = GetTrainerObjekt())
        trainer->SetKompetenz(static_cast<std::uint8_t>(trainer->GetKompetenz() + ergebnis.dKompetenz));
}

/// The points of the first team's latest league matches.
int CEigenerVerein::SummeLetzteSpiele(int anzahl) const {
    const CTeam* team = GetTeam();
    const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
    if (!liga) return 0;
    CPackedData::Spiele spiele;
    GetSpielberichte().GetLigaSpieleVonTeam(liga->GetId(), team->GetId(), spiele);
    int summe = 0;
    int zaehler = 0;
    // The count of matches looked at goes up by one for every match and by one more for a league match.
    for (auto it = spiele.rbegin(); it != spiele.rend() && zaehler < anzahl; ++it) {
        const auto* bericht = static_cast<const CSpielbericht*>(*it);
        ++zaehler;
        if (bericht->GetArt() != SpielTyp::Liga) continue;
        ++zaehler;
        if (bericht->GetSiegerId() == team->GetId())
            summe += bericht->GetPunkteSieg();
        else if (bericht->GetTore(0) == bericht->GetTore(1))
            summe += bericht->GetPunkteRemis();
    }
    return summe;
}

std::int32_t CEigenerVerein::Gespraech() {
    if (SummeLetzteSpiele(3) > 5) {
        Aendere(-5, -2);
        return 0;
    }
    // Worked out beyond 32 bits: trust has no top.
    const std::int64_t y = SummeLetzteSpiele(5);
    const std::int64_t v = m_iVertrauen;
    const std::int64_t c = 100 - 3 * y - v;
    if (c > 0 && Zufall(100) < c) {
        Aendere(-15, -5);
        return 1;
    }
    if (Zufall(100) < v + 3 * y) return 2;
    if (Zufall(100) < v + 3 * y) {
        Aendere(10, 4);
        return 3;
    }
    return 4;
}

std::int32_t CEigenerVerein::Vorgabe(std::int32_t art) {
    if (art == 2) {
        if (CUser* user = GetBesitzer()) user->AddPrivatgeld(-m_iPraemie, GFTKategorie::USER);
        return 3;
    }
    // A target of no known kind is answered as a doubtful one, and costs trust as such.
    int ergebnis = art == 1 ? 1 : 3;
    if (art == 0 || art == 1) AddiereBegrenzt(art == 1 ? m_iAnzahlVorgaben1 : m_iAnzahlVorgaben0, 1);
    CTeam* team = art == 0 || art == 1 ? GetTeam() : nullptr;
    // The trainer judges a target by the team's latest match: whom it met there, and who won it. A team that has
    // played none gives him nothing to judge by.
    const auto* letztes = team ? static_cast<const CSpielbericht*>(team->GetLetztesSpiel()) : nullptr;
    if (letztes) {
        const CTeam* gegner =
            Finde<CTeam>(letztes->GetTeam1Id() == team->GetId() ? letztes->GetTeam2Id() : letztes->GetTeam1Id());
        const int sieger = letztes->GetSiegerId();
        std::array<int, 6> form{};
        team->GetFormTabelle(form, false);
        const auto alle = [&](int n, std::initializer_list<int> codes) {
            return std::all_of(form.begin(), form.begin() + n,
                               [&](int f) { return std::find(codes.begin(), codes.end(), f) != codes.end(); });
        };
        const CLiga* liga = team->GetLigaObjekt();
        if (art == 1) {
            if (gegner && gegner->GetAufstellungsstaerke() > team->GetAufstellungsstaerke() * 1.25 &&
                sieger == team->GetId())
                ergebnis = Chance(50) ? 0 : 1;
            else if (alle(3, {0, 3}))
                ergebnis = Chance(60) ? 0 : 1;
            else if (liga && team->GetTabellenplatz() == 0)
                ergebnis = Chance(80) ? 0 : 1;
            else if (liga && liga->IstAufstiegsplatzTeam(team->GetId()))
                ergebnis = Chance(60) ? 0 : 1;
        } else {
            if (gegner && team->GetAufstellungsstaerke() * 0.7 > gegner->GetAufstellungsstaerke() &&
                sieger == gegner->GetId())
                ergebnis = Chance(50) ? 2 : 3;
            else if (alle(3, {1, 4}) || alle(6, {1, 2, 4, 5}))
                ergebnis = Chance(60) ? 2 : 3;
            else if (liga && team->GetTabellenplatz() + 1 == liga->GetAnzahlTeams())
                ergebnis = Chance(80) ? 2 : 3;
            else if (liga && liga->IstAbstiegsplatzTeam(team->GetId()))
                ergebnis = Chance(60) ? 2 : 3;
        }
    }
    switch (ergebnis) {
    case 0:
    case 2:
        Aendere(-1, 0);
        if (Zufall(32768) & 1) Aendere(0, 1);
        break;
    case 1: Aendere(-3, 0); break;
    default:
        Aendere(-3, 0);
        if (Zufall(32768) & 1) Aendere(0, -1);
        break;
    }
    return ergebnis;
}

/// True when the next match is not the one for which the last instruction was charged.
bool CEigenerVerein::IstErsteVorgabeZumSpiel() {
    const CTeam* team = GetTeam();
    if (!team) return false;
    SNaechstesSpiel spiel;
    team->GetNaechstesSpiel(spiel, false);
    if (spiel.m_Datum == m_DatumLetzteVorgabe) return false;
    m_DatumLetzteVorgabe = spiel.m_Datum;
    return true;
}

void CEigenerVerein::UebernimmAufstellung(const std::vector<ISpieler*>& elf, const std::vector<ISpieler*>& bank,
                                          std::int32_t system, std::int32_t wert1, std::int32_t wert2) {
    m_iVorgabeSystem = system;
    m_iVorgabeWert1 = wert1;
    m_iVorgabeWert2 = wert2;
    const CVerein* verein = GetVerein();
    if (CVereinsbestandteileUser* teile = verein ? ::GetVereinsbestandteileUser(verein) : nullptr)
        teile->SetAufstellungslisten(elf, bank);
}

void CEigenerVerein::AufstellungVorgeben(const std::vector<ISpieler*>& elf, const std::vector<ISpieler*>& bank,
                                         std::int32_t system, std::int32_t wert1, std::int32_t wert2) {
    UebernimmAufstellung(elf, bank, system, wert1, wert2);
    if (IstErsteVorgabeZumSpiel()) Aendere(-7, -2);
}

void CEigenerVerein::AufstellungVorschlagen(const std::vector<ISpieler*>& elf, const std::vector<ISpieler*>& bank,
                                            std::int32_t system, std::int32_t wert1, std::int32_t wert2) {
    if (Zufall(101) < 3 * std::int64_t{m_iVertrauen}) UebernimmAufstellung(elf, bank, system, wert1, wert2);
    if (IstErsteVorgabeZumSpiel()) {
        Aendere(-3, 0);
        if (Zufall(101) < 50) Aendere(0, -1);
    }
}

// Money.

std::int32_t CEigenerVerein::GetBetrag(std::int32_t stufe) const {
    static constexpr std::int32_t kBetraege[] = {25000, 50000, 100000, 250000, 500000};
    return stufe >= 0 && stufe < 5 ? kBetraege[stufe] : -1;
}

std::int32_t CEigenerVerein::GetVereinswert() const {
    const CNurAngesehen angesehen;
    return Vereinswert();
}

std::int32_t CEigenerVerein::Vereinswert() const {
    const CVerein* verein = GetVerein();
    // Players, ground and financial standing count the more the higher the league, the capital less a million; the
    // value is never below 250,000.
    double spieler = 0, ligafaktor = 0, stadion = 0, finanzkraft = 0, kapital = 0;
    if (const CTeam* team = GetTeam()) {
        for (const CSpieler* einer : team->Spieler()) spieler += einer->GetMarktwert(true, 0);
        if (const CLiga* liga = team->GetLigaObjekt())
            ligafaktor = 16.0 / ((liga->GetStufe() + 1.0) * (liga->GetStufe() + 1.0));
    }
    if (const CStadion* platz = GetStadion()) stadion = 400.0 * static_cast<std::uint32_t>(platz->GetKapazitaet(true));
    if (const CVereinskapital* finanzen = GetFinanzen()) {
        finanzkraft = 500000.0 * verein->FinanzStufe();
        kapital = static_cast<double>(finanzen->GetKapital());
    }
    return ZuInt(std::max((finanzkraft + stadion + spieler) * ligafaktor + kapital - 1000000.0, 250000.0));
}

std::int32_t CEigenerVerein::VereinAufgeben(bool mitAbschlag) {
    CUser* user = GetBesitzer();
    // Only the present owner is paid, and only once.
    if (!user || user->m_iBesitzVereinId != m_iVereinsId) return 0;
    std::int32_t wert = Vereinswert();
    if (mitAbschlag) wert = ZuInt(static_cast<double>(wert) * static_cast<double>(0.66f));
    // The club goes back with all that was his in it, however he comes to give it up: his president, the books that
    // he kept for it and its owner's name. Kept, they would lie in a club of the computer's, and bought again, it
    // would still hold the capital that its value has just paid him.
    if (CVerein* verein = GetVerein()) verein->GibVereinAb();
    user->m_iBesitzVereinId = -1;
    user->AddPrivatgeld(wert, GFTKategorie::USER);
    user->MarkChanged();
    m_iVereinsId = -1;
    return wert;
}

void CEigenerVerein::Investieren(std::int32_t betrag) {
    CUser* user = GetBesitzer();
    // What he has not got he cannot put in, nor more than the 32 bits of what he has put in so far can count.
    if (!user || betrag < 0 || betrag > user->GetPrivatvermoegen() ||
        m_iInvestiertesPrivatgeld > std::numeric_limits<std::int32_t>::max() - betrag)
        return;
    user->AddPrivatgeld(-betrag, GFTKategorie::USER);
    if (CVereinskapital* finanzen = GetFinanzen()) finanzen->SetVermoegen(finanzen->GetVermoegen() + betrag);
    m_iInvestiertesPrivatgeld += betrag;
}

void CEigenerVerein::FuelleArbeitsmarkt() {
    const CVerein* verein = GetVerein();
    CLand* land = verein ? Konkret(verein->GetLand()) : nullptr;
    if (!land) return;
    std::vector<CAngestellte*> freie;
    land->GetFreieAngestellte(freie, AufgabenTyp::Manager);
    for (std::size_t n = freie.size(); n < 20; ++n) {
        // One of the eleven types from the physiotherapist to the president.
        const auto typ = static_cast<AufgabenTyp>(Zufall(11) + Zahl(AufgabenTyp::Physiotherapeut));
        if (CAngestellte* neu = ErzeugeAngestellten(typ, land, 0)) land->AddFreierAngestellter(neu);
    }
}

std::int32_t CEigenerVerein::SetzeTopSpielerAufTransferliste() {
    const CTeam* team = GetTeam();
    if (!team) return 0;
    std::vector<CSpieler*> spieler = team->Spieler();
    std::stable_sort(spieler.begin(), spieler.end(), [](const CSpieler* a, const CSpieler* b) {
        return a->GetMarktwert(true, 0) > b->GetMarktwert(true, 0);
    });
    for (std::size_t i = 0; i < spieler.size() && i < 3; ++i) spieler[i]->SetzeAufTransferliste(TransferArt::Verkauf);
    return 0;
}

std::int32_t CEigenerVerein::BewerteZiel(std::int32_t ziel) const {
    const CTeam* team = GetTeam();
    if (!team) return 0;
    const int t = static_cast<int>(team->GetSaisonziel());
    int d = t - ziel;
    if (t == 2 && ziel > 2) d += 1;
    if (t == 3 && ziel < 3) d -= 1;
    return d == 0 ? 0 : d == 1 ? 1 : d > 1 ? 2 : d == -1 ? 3 : 4;
}

// Watched players.

void CEigenerVerein::AddBeobachtung(const SBeobachtung& beobachtung) {
    for (const SBeobachtung& eintrag : m_Beobachtungsliste)
        if (eintrag.iSpielerId == beobachtung.iSpielerId) return;
    m_Beobachtungsliste.push_back(beobachtung);
}

void CEigenerVerein::RemoveBeobachtung(std::int32_t spielerId) {
    const auto it = std::find_if(m_Beobachtungsliste.begin(), m_Beobachtungsliste.end(),
                                 [&](const SBeobachtung& eintrag) { return eintrag.iSpielerId == spielerId; });
    if (it != m_Beobachtungsliste.end()) m_Beobachtungsliste.erase(it);
}

void CEigenerVerein::AddSpielerId(std::int32_t spielerId) {
    if (std::find(m_vecSpielerIds.begin(), m_vecSpielerIds.end(), spielerId) == m_vecSpielerIds.end())
        m_vecSpielerIds.push_back(spielerId);
}

void CEigenerVerein::RemoveSpielerId(std::int32_t spielerId) { std::erase(m_vecSpielerIds, spielerId); }

bool CEigenerVerein::IstZuTeuer(std::int32_t spielerId, std::int32_t budget) const {
    const CSpieler* spieler = Finde<CSpieler>(spielerId);
    if (!spieler) return true;
    const ISpielerVertrag* vertrag = spieler->GetHauptvertrag();
    if (!vertrag) return true;
    if (vertrag->GetFixeAbloese() == 0) return false;
    const CVereinskapital* finanzen = GetFinanzen();
    if (!finanzen) return true;
    const double grenze = budget == -1 ? static_cast<double>(finanzen->GetKapital()) : budget;
    return !(1.4 * spieler->GetMarktwert(true, 0) < grenze);
}

std::uint8_t CEigenerVerein::PruefeSpieler(std::int32_t spielerId, std::int32_t art) {
    const CTeam* team = GetTeam();
    const CSpieler* spieler = Finde<CSpieler>(spielerId);
    if (!team || !spieler) return 2;
    spieler->Reserviert110(0, art, (Heute() + 2).GetJulianisch(), 0);
    if (spieler->Reserviert112(0, team->GetId(), 0)) return 2;
    return IstZuTeuer(spielerId, -1) ? 1 : 0;
}

void CEigenerVerein::PruefeBeobachtungen() {
    if (!GetTeam()) return;
    for (auto it = m_Beobachtungsliste.begin(); it != m_Beobachtungsliste.end();) {
        if (it->bErledigt != 0 || Zufall(it->iArt != 0 ? 11 : 3) != 0) {
            ++it;
            continue;
        }
        const CSpieler* spieler = Finde<CSpieler>(it->iSpielerId);
        if (!spieler) {
            ++it;
            continue;
        }
        spieler->Reserviert110(0, it->iArt, (Heute() + 2).GetJulianisch(), 0);
        if (IstZuTeuer(it->iSpielerId, -1)) {
            ++it;
            continue;
        }
        it->bErledigt = 1;
        it = m_Beobachtungsliste.erase(it);
    }
}

void CEigenerVerein::LoescheVorhandeneSpieler() {
    if (!GetTeam()) return;
    std::erase_if(m_vecSpielerIds, [](std::int32_t id) {
        const CSpieler* spieler = Finde<CSpieler>(id);
        if (spieler) spieler->Reserviert110(0, 0, (Heute() + 2).GetJulianisch(), 0);
        return spieler != nullptr;
    });
}

// Investments in the stadium and the grounds.

void CEigenerVerein::PlaneTribuene(SBauvorschlag& vorschlag, std::int32_t sitzplaetze, bool bauen) {
    vorschlag = {};
    CStadion* stadion = GetStadion();
    if (!stadion) return;
    const STribuenenwahl wahl = WaehleTribuenenblock(*stadion);
    const int gewaehlt = wahl.block, wenigste = wahl.raenge;
    vorschlag.iStufe = wenigste;
    vorschlag.iBlock = gewaehlt;
    if (wenigste >= BLOCK_SEKTIONEN || gewaehlt == -1) return;
    const int rang = GetTribuenenTyp(*stadion, gewaehlt, wenigste, false);
    // With every block roofed, the new section needs its block's roof raised as well.
    const int dach = wahl.alleMarkiert ? stadion->GetDachwert(gewaehlt) : 0;
    int preis = 0;
    std::uint8_t wochen = 0;
    int plaetze = 0;
    if (bauen)
        stadion->BaueSektion(gewaehlt, rang, kTribuenenstil, sitzplaetze != 0, -1, false, &preis, &wochen, &plaetze);
    else
        stadion->BerechneSektion(gewaehlt, rang, kTribuenenstil, sitzplaetze != 0, -1, &preis, &wochen, &plaetze);
    vorschlag.uiPreis = static_cast<std::uint32_t>(preis) + static_cast<std::uint32_t>(dach);
    vorschlag.u8Zusatz = wochen;
    vorschlag.iWert = plaetze;
}

void CEigenerVerein::VorschlagTribuene(SBauvorschlag& vorschlag, std::int32_t sitzplaetze, std::int32_t) {
    PlaneTribuene(vorschlag, sitzplaetze, true);
}

void CEigenerVerein::VorschlagTribuene2(SBauvorschlag& vorschlag, std::int32_t sitzplaetze, std::int32_t) {
    PlaneTribuene(vorschlag, sitzplaetze, false);
}

void CEigenerVerein::VorschlagStadionbau(SBauvorschlag& vorschlag, std::int32_t massnahme) {
    vorschlag = {};
    const CStadion* stadion = GetStadion();
    if (!stadion) return;
    vorschlag.uiPreis = 0xFFFFFFFF;
    const auto art = static_cast<AnlagenArt>(massnahme);
    if (stadion->HatMassnahme(art)) return;
    if (art == AnlagenArt::Anlage1 && !stadion->HatAnlage1()) {
        vorschlag.uiPreis = static_cast<std::uint32_t>(stadion->GetMassnahmeKosten(art, 0));
        vorschlag.u8Zusatz = 2;
    } else if (art == AnlagenArt::Anlage3 && !stadion->HatAnlage3()) {
        vorschlag.uiPreis = static_cast<std::uint32_t>(stadion->GetMassnahmeKosten(art, 0));
        vorschlag.u8Zusatz = 1;
    } else if (art == AnlagenArt::Anlage18 && stadion->GetAnlage18Stufe() != 3) {
        vorschlag.uiPreis =
            static_cast<std::uint32_t>(stadion->GetMassnahmeKosten(art, stadion->GetAnlage18Stufe() + 1));
        vorschlag.u8Zusatz = 0;
    }
}

void CEigenerVerein::BaueStadion(std::int32_t massnahme) {
    CStadion* stadion = GetStadion();
    if (!stadion) return;
    switch (static_cast<AnlagenArt>(massnahme)) {
    case AnlagenArt::Anlage1:
    case AnlagenArt::Anlage3: stadion->BaueNeu(static_cast<AnlagenArt>(massnahme)); break;
    case AnlagenArt::Anlage18: {
        const int stufe = stadion->GetAnlage18Stufe();
        if (stufe > 0) stadion->BauzustandZuruecksetzen(AnlagenArt::Anlage18);
        stadion->SetAusbau18(stufe + 1);
        break;
    }
    default: break;
    }
}

void CEigenerVerein::VorschlagGelaende(SBauvorschlag& vorschlag, std::int32_t art) {
    vorschlag = {};
    CVerein* verein = GetVerein();
    CStadion* stadion = GetStadion();
    if (!verein) return;
    if (art == 0) {
        vorschlag.uiPreis = 0xFFFFFFFF;
        return;
    }
    if (art != 1) return;
    CCompound* stadiongelaende = stadion ? &stadion->GetGelaende() : nullptr;
    CCompound* vereinsgelaende = static_cast<CVereinsgelaende*>(verein->GetVereinsgelaende());
    if (!stadiongelaende || !vereinsgelaende) return;
    std::array<bool, kGelaendeAnlagen.size()> vorhanden{};
    for (std::size_t i = 0; i < kGelaendeAnlagen.size(); ++i)
        vorhanden[i] = (i == 0 ? stadiongelaende : vereinsgelaende)->HasProperty(kGelaendeAnlagen[i]);
    WaehleGelaendeBau(vorhanden, *stadiongelaende, *vereinsgelaende, vorschlag);
}

std::int32_t CEigenerVerein::VorschlagBloecke(std::vector<SBlockvorschlag>& bloecke, std::uint8_t& weitere) {
    bloecke.clear();
    weitere = 0;
    CStadion* stadion = GetStadion();
    if (!stadion) return -1;
    weitere = WaehleBlockgruppe(*stadion, bloecke);
    static constexpr int kDauer[7] = {-1, 2, 6, 10, 14, 20, 26};
    int laengste = -1;
    for (SBlockvorschlag& vorschlag : bloecke) {
        vorschlag.iKosten = stadion->GetDachpreis(vorschlag.iBlock, -1);
        laengste = std::max(laengste, kDauer[std::clamp(vorschlag.iRaenge, 0, 6)]);
    }
    return laengste;
}

void CEigenerVerein::StarteBlockbau(const std::vector<SBlockvorschlag>& bloecke) {
    CStadion* stadion = GetStadion();
    if (!stadion) return;
    for (const SBlockvorschlag& vorschlag : bloecke)
        if (vorschlag.iBlock >= 0 && vorschlag.iBlock < STADION_BLOECKE) stadion->BaueDach(vorschlag.iBlock, true);
}

} // namespace NSpielkern_dll
