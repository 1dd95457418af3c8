// The reports of a manager's scouts, and the finds of a club's talent scout.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "events/ScoutingEreignisse.h"
#include "events/Stichtage.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <array>
#include <span>

namespace {

using NSpielkern_dll::LaenderTyp;

/// The regions a scout can travel, in the order in which their countries are searched.
const std::array<std::vector<int>, 15> kRegionen{{
    {26, 17, 16, 46, 52, 118, 105, 97, 84},
    {1, 12, 65, 56, 144, 143, 8, 20},
    {14, 15, 31, 67, 47},
    {79, 23, 51, 11, 19, 27, 71, 88, 92},
    {7, 6, 4, 57, 49, 131, 142},
    {10, 50, 18, 100, 89},
    {21, 45, 103, 58, 85, 96, 113, 99},
    {36, 74, 28, 41},
    {61, 40, 37, 44, 68, 33},
    {29, 32, 60},
    {55, 35, 42},
    {62, 115, 106},
    {24, 9, 30},
    {3, 2, 22, 5, 39, 43, 13},
    {48, 83},
}};

/// By the scout's eye for strength: the strongest taken, the others taken at random, and how many he reports.
struct SSuchumfang {
    // The two plain counts serve a search in a single country. The two ProLand counts are
    // multiplied by the number of countries in the searched region.
    int staerkste;
    int weitere;
    int staerksteProLand;
    int weitereProLand;
    int vonMeldungen;
    // The number of reports is drawn between vonMeldungen and bisMeldungen, whatever the size of
    // the searched area.
    int bisMeldungen;
};
// The row is the scout's competence minus one. A better eye takes fewer random players into the
// pool and reports more of it: the first row reports 3 to 6 from a pool of up to 20, the last 7 to
// 10 from up to 12.
constexpr std::array<SSuchumfang, 6> kSuchumfang{{
    {9, 11, 6, 7, 3, 6},
    {9, 9, 6, 6, 3, 7},
    {8, 8, 5, 5, 4, 8},
    {8, 7, 5, 4, 5, 8},
    {8, 6, 4, 3, 6, 9},
    {8, 4, 4, 2, 7, 10},
}};

// The search writes level 2, a plain observation 3 and an intensive one 4.
constexpr std::uint8_t kGefunden = 2;
constexpr std::uint8_t kBeobachtet = 3;
constexpr std::uint8_t kIntensivBeobachtet = 4;

bool HatHauptvertrag(const CSpieler& spieler) {
    return Finde<CSpielerVertrag>(spieler.GetVertragHauptId()) || spieler.GetHauptvertrag();
}

// A player without a main contract passes every filter, since no running deal stands in the way.
// For the others the current contract is tested, and one that has none fails both restrictive
// filters.
bool PasstVertrag(const CSpieler& spieler, SSuchkriterien::Vertrag filter) {
    if (!HatHauptvertrag(spieler)) return true;
    const CSpielerVertrag* const aktuell = spieler.GetAktuellerVertrag();
    switch (filter) {
    case SSuchkriterien::Vertrag::LaeuftAus: return aktuell && aktuell->EndetInDieserSaison();
    case SSuchkriterien::Vertrag::HoechstensZweiSaisons: return aktuell && aktuell->GetRestlaufzeitJahre(true) <= 2;
    default: return true;
    }
}

// The country of his club decides, because the scout travels to where he plays. His own country
// counts only when he has no team or the team has no club; a club whose country is not found
// yields null.
const CLand* LandDesSpielers(const CSpieler& spieler) {
    const CTeam* const team = spieler.GetTeamObjekt();
    const CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
    if (verein) return Finde<CLand>(verein->GetLandId());
    return spieler.GetLandObjekt();
}

// A trip costs a fixed part plus a daily rate. For 14 days that is 10,000 in the club's own
// country, 21,500 elsewhere on the same continent and 29,000 on another one.
std::int64_t ScoutKosten(const CLand& spielerLand, const CLand& vereinsLand, std::int64_t tage) {
    if (spielerLand.GetId() == vereinsLand.GetId()) return 500 * (tage + 6);
    if (spielerLand.GetKontinent() == vereinsLand.GetKontinent()) return 1000 * tage + 7500;
    return 1000 * (tage + 15);
}

/// An idle job record names no event.
bool HatScoutAuftrag(const CVereinsbestandteileUser& teile, std::int32_t scoutId) {
    // A scout without a record counts as idle too.
    const SScoutbericht* const bericht = teile.GetScoutbericht(scoutId);
    return bericht && bericht->m_iEreignis != -1;
}

// The -1 in m_iEreignis is the mark that HatScoutAuftrag reads as idle, so writing this record
// back ends the job.
SScoutbericht FreierAuftrag() {
    SScoutbericht frei;
    frei.m_iZiel = -1;
    frei.m_iEreignis = -1;
    return frei;
}

} // namespace

// Each order kind has its own data block, and a null pointer leaves that block at its defaults.
// FindeScout depends on this: it takes the first block whose scout ID is not -1.
CEreignisScoutUser::CEreignisScoutUser(const CDatum& datum, ScoutAuftrag auftrag, std::int32_t vereinId,
                                       const SSpielerAuftrag* spieler, const SSuchkriterien* suche,
                                       const SBeobachtungsAuftrag* sondierung)
    : TEreignis(datum), m_eAuftrag(auftrag), m_iVereinId(vereinId) {
    if (spieler) m_Spieler = *spieler;
    if (suche) m_Suche = *suche;
    if (sondierung) m_Sondierung = *sondierung;
    // The length of the job in days must be kept now: when the event falls due, today has caught
    // up with its date and the difference is gone. Beobachte charges by it.
    m_iDauer = datum - Heute();
}

CAngestellte* CEreignisScoutUser::FindeScout() const {
    const std::int32_t id = m_Suche.m_iScoutId != -1     ? m_Suche.m_iScoutId
                            : m_Spieler.m_iScoutId != -1 ? m_Spieler.m_iScoutId
                                                         : m_Sondierung.m_iScoutId;
    if (CAngestellte* scout = Finde<CAngestellte>(id)) return scout;
    // An order restored from a savegame may have lost its scout: the job record names him by this event.
    const CVerein* const verein = Finde<CVerein>(m_iVereinId);
    const CVereinsbestandteileUser* const teile = verein ? GetVereinsbestandteileUser(verein) : nullptr;
    if (!teile) return nullptr;
    for (CAngestellte* angestellter : verein->GetAngestellte()) {
        const SScoutbericht* const bericht = angestellter ? teile->GetScoutbericht(angestellter->GetId()) : nullptr;
        // The serial number ties a job record to exactly one event, so a colleague busy with
        // another order is not mistaken for the lost scout.
        if (bericht && bericht->m_iEreignis == GetSerial()) return angestellter;
    }
    return nullptr;
}

// Checks that club, manager, scout and task still fit the order, does the work and then frees the
// scout. Each path returns false, so the event never waits for an answer.
bool CEreignisScoutUser::Execute() {
    // The manager's order goes to a scout of his own club, and its report falls due in his own queue.
    CVerein* const verein = Finde<CVerein>(m_iVereinId);
    if (!verein || !VereinDesManagers(*verein, *this)) return false;
    CAngestellte* const scout = FindeScout();
    if (!scout || scout->GetVereinId() != verein->GetId()) return false;
    CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(verein);
    // The cast relies on ScoutAuftrag and Aufgabe using the same number for the same job. If one
    // enum is renumbered alone, valid orders no longer match and end without a report.
    const auto aufgabe = static_cast<Aufgabe>(Zahl(m_eAuftrag));
    if (scout->GetAufgabe() != aufgabe) {
        scout->SetAufgabe(Aufgabe::Keine);
        return false;
    }
    if (verein) {
        switch (m_eAuftrag) {
        case ScoutAuftrag::Spielersuche: Spielersuche(*scout, *verein); break;
        case ScoutAuftrag::Spielerbeobachtung:
        // Both kinds of observation share one method, which reads m_eAuftrag again to choose the
        // knowledge level.
        case ScoutAuftrag::Intensivbeobachtung: Beobachte(*scout, *verein); break;
        case ScoutAuftrag::Transfervorbereitung: Sondiere(*scout, *verein); break;
        }
    }
    // The record may be cleared only after the work: Beobachte and Sondiere look it up through
    // HatScoutAuftrag and would skip the cost or the sounding if it were already idle.
    if (teile) teile->SetScoutbericht(scout->GetId(), FreierAuftrag());
    scout->SetAufgabe(Aufgabe::Keine);
    return false;
}

// Frees the scout without doing the work. Task and record are each reset only if they still belong
// to this order, so a newer job of the same scout stays untouched.
void CEreignisScoutUser::FaelltAus() const {
    CVerein* const verein = Finde<CVerein>(m_iVereinId);
    CAngestellte* const scout = FindeScout();
    if (!verein || !scout || scout->GetVereinId() != verein->GetId()) return;
    if (scout->GetAufgabe() == static_cast<Aufgabe>(Zahl(m_eAuftrag))) scout->SetAufgabe(Aufgabe::Keine);
    CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(verein);
    const SScoutbericht* const bericht = teile ? teile->GetScoutbericht(scout->GetId()) : nullptr;
    if (bericht && bericht->m_iEreignis == GetSerial()) teile->SetScoutbericht(scout->GetId(), FreierAuftrag());
}

// Gathers the players of the other clubs in the chosen countries, filters them by the manager's
// criteria, forms a pool of the strongest and some random others, and reports a few from that
// pool.
void CEreignisScoutUser::Spielersuche(const CAngestellte& scout, CVerein& verein) const {
    std::vector<const CLand*> laender;
    int regionsgroesse = 0;
    // Region 0 means the one country in m_iLaenderTyp. Other values count from 1, so 10 selects
    // the tenth row, with three countries. A number beyond the table leaves the list empty and the
    // search finds nobody.
    if (m_Suche.m_u32Region == 0) {
        laender.push_back(CLand::GetLandByTyp(static_cast<LaenderTyp>(m_Suche.m_iLaenderTyp)));
    } else if (m_Suche.m_u32Region <= kRegionen.size()) {
        const std::vector<int>& region = kRegionen[m_Suche.m_u32Region - 1];
        // The size counts the row's entries, including one whose country is not found and is
        // skipped below.
        regionsgroesse = static_cast<int>(region.size());
        for (const int typ : region) laender.push_back(CLand::GetLandByTyp(static_cast<LaenderTyp>(typ)));
    }

    std::vector<CSpieler*> kandidaten;
    for (const CLand* land : laender) {
        if (!land) continue;
        for (const CVerein* anderer : land->GetVereine()) {
            if (anderer == &verein) continue;
            for (const std::int32_t teamId : {anderer->GetProfisId(), anderer->GetAmateureId()}) {
                const CTeam* const team = GetTeam(teamId);
                if (!team || team->GetKaderKlasse() != KaderKlasse::Vereinsteam) continue;
                std::ranges::copy(team->Spieler(), std::back_inserter(kandidaten));
            }
        }
    }
    // The squad to be strengthened sets the strength range. Without that squad there is nothing to
    // measure against, and the search ends with no reports.
    const CTeam* const vergleich = GetTeam(m_Suche.m_u8FuerProfis ? verein.GetProfisId() : verein.GetAmateureId());
    if (!vergleich) return;
    float von = 0.0f;
    float bis = 0.0f;
    vergleich->Staerkeband(m_Suche.m_u8Rolle, von, bis);
    // The range is widened so that slightly weaker and stronger players also qualify: 6.0 to 8.0
    // becomes 4.5 to 9.0. The lower end stops at 1, so 2.0 becomes 1.0 and not 0.5.
    von = std::max(von - 1.5f, 1.0f);
    bis += 1.0f;
    const CLand* const heimat = Finde<CLand>(verein.GetLandId());

    // Returning true drops the player. A case that breaks has only passed its own filter;
    // strength, nationality and contract are still tested below for every filter.
    std::erase_if(kandidaten, [&](const CSpieler* s) {
        switch (m_Suche.m_eFilter) {
        case SSuchkriterien::Filter::Mannschaftsteil:
            if (Zahl(s->GetMannschaftsteil()) != m_Suche.m_u8Filterwert) return true;
            break;
        case SSuchkriterien::Filter::Position:
            if (!s->PositionKompatibel(s->GetBestePosition(), static_cast<IdealpositionTyp>(m_Suche.m_u8Filterwert)))
                return true;
            break;
        case SSuchkriterien::Filter::Unter24:
            if (s->GetAlter() >= 24) return true;
            break;
        default: break;
        }
        if (s->GetStaerke() < von || s->GetStaerke() > bis) return true;
        if (m_Suche.m_u8NurInlaender && !s->HatNationalitaetDesLandes(heimat)) return true;
        return !PasstVertrag(*s, m_Suche.m_eVertrag);
    });
    // The selection below cuts the strongest from the front, so it needs descending order. Players
    // of equal strength keep the order in which they were gathered.
    std::ranges::stable_sort(kandidaten, std::greater{}, [](const CSpieler* s) { return s->GetStaerke(); });

    // A competence outside 1 to 6 has no row in the table. All three counts then stay 0 and
    // nothing is reported.
    const int kompetenz = scout.GetScoutKompetenzen().starkenerkennung;
    int staerkste = 0;
    int weitere = 0;
    int meldungen = 0;
    if (kompetenz >= 1 && kompetenz <= 6) {
        const SSuchumfang& umfang = kSuchumfang[kompetenz - 1];
        meldungen = ZufallVonBis(umfang.vonMeldungen, umfang.bisMeldungen);
        // With competence 6 and a region of three countries, the pool takes 4 * 3 = 12 of the
        // strongest and 2 * 3 = 6 others.
        staerkste = m_Suche.m_u32Region == 0 ? umfang.staerkste : umfang.staerksteProLand * regionsgroesse;
        weitere = m_Suche.m_u32Region == 0 ? umfang.weitere : umfang.weitereProLand * regionsgroesse;
    }

    std::vector<CSpieler*> auswahl;
    // With competence 1 in one country, 30 candidates give the 9 strongest plus 11 drawn from the
    // other 21. Of 15 candidates, the 6 left over are fewer than 11 and all join; with 9 or fewer
    // everyone is in the pool.
    if (std::ssize(kandidaten) > staerkste) {
        auswahl.assign(kandidaten.begin(), kandidaten.begin() + staerkste);
        std::vector<CSpieler*> rest(kandidaten.begin() + staerkste, kandidaten.end());
        if (std::ssize(rest) <= weitere) {
            std::ranges::copy(rest, std::back_inserter(auswahl));
        } else {
            for (int i = 0; i < weitere; ++i) auswahl.push_back(ZieheHeraus(rest));
        }
    } else {
        auswahl = kandidaten;
    }

    CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(&verein);
    // A small pool can run out before the drawn number of reports is reached, hence the second
    // condition.
    for (int i = 0; i < meldungen && !auswahl.empty(); ++i) {
        const CSpieler* const gemeldet = ZieheHeraus(auswahl);
        if (!teile) continue;
        teile->AddGescoutetenSpieler(gemeldet->GetId());
        teile->SetKenntnisstufe(gemeldet->GetId(), kGefunden);
    }
    if (teile) teile->MarkChanged();
}

// Raises what the club knows about the player, then books the trip. The knowledge level does not
// depend on the job record; the cost does.
void CEreignisScoutUser::Beobachte(const CAngestellte& scout, CVerein& verein) const {
    CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(&verein);
    // The order names the player by his ID: a number that the registry takes for a place among the players is none.
    const CSpieler* const spieler = PerId<CSpieler>(m_Spieler.m_iSpielerId);
    if (!teile || !spieler) return;
    teile->SetKenntnisstufe(spieler->GetId(),
                            m_eAuftrag == ScoutAuftrag::Spielerbeobachtung ? kBeobachtet : kIntensivBeobachtet);
    if (!HatScoutAuftrag(*teile, scout.GetId())) return;
    const CLand* const land = LandDesSpielers(*spieler);
    const CLand* const heimat = Finde<CLand>(verein.GetLandId());
    // If either country is unknown, no distance can be judged and the trip is booked at 0.
    const std::int64_t kosten = land && heimat ? ScoutKosten(*land, *heimat, m_iDauer) : 0;
    BucheAusgabe(&verein, GFTKategorie::GFT_TRANSFER_AUFWAND, -1, kosten);
}

// Decides whether the player would be willing to move. A base chance from the weeks spent is
// multiplied by factors for age, clubs, squad, country and scout, then compared with one random
// draw, and the verdict is stored for the manager.
void CEreignisScoutUser::Sondiere(const CAngestellte& scout, CVerein& verein) const {
    CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(&verein);
    const CSpieler* const spieler = PerId<CSpieler>(m_Sondierung.m_iSpielerId);
    const CTeam* const profis = GetTeam(verein.GetProfisId());
    if (!teile || !HatScoutAuftrag(*teile, scout.GetId()) || !spieler || !profis) return;

    // This value stands for every number of weeks without a case of its own.
    double chance = 8.0;
    switch (m_Sondierung.m_u8Wochen) {
    case 1: chance = 4.0; break;
    case 2: chance = 6.4; break;
    case 4: chance = 12.0; break;
    case 8: chance = 20.0; break;
    case 16: chance = 32.0; break;
    default: break;
    }
    const int alter = spieler->GetAlter();
    // Players from 25 to 31 keep the chance unchanged.
    if (alter > 31)
        chance *= 2;
    else if (alter < 25)
        chance *= 0.5;
    // The clubs are compared only if he plays in a regular club team; for a player without one
    // this factor is left out.
    if (const CTeam* team = spieler->GetTeamObjekt(); team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam) {
        const int eigene = profis->GetInternationaleKlasse();
        const int seine = team->GetInternationaleKlasse();
        if (seine < eigene)
            chance *= 2.5;
        else if (seine > eigene)
            chance *= 0.7;
    }
    float von = 0.0f;
    float bis = 0.0f;
    profis->Staerkeband(0, von, bis);
    // Every star of his own squad makes a newcomer less keen.
    for (const CSpieler* s : profis->Spieler()) {
        // The factor applies once per star, so three players above the band leave about 34 percent
        // of the chance.
        if (s->GetStaerke() > bis) chance *= 0.7;
    }
    if (spieler->GetLandId() == verein.GetLandId()) chance *= 1.6;
    constexpr std::array<double, 6> kGeschick{0.1, 0.3, 0.5, 0.8, 1.1, 1.5};
    const int kompetenz = scout.GetScoutKompetenzen().transfervorbereitung;
    if (kompetenz >= 1 && kompetenz <= 6) chance *= kGeschick[kompetenz - 1];
    // Four weeks give 12. An age of 33 makes it 24, a club of lower class 60, one star in the
    // squad 42, the same country 67.2 and competence 4 finally 53.76, so draws from 0 to 53 mean
    // yes. A product above 100 makes it certain.
    const bool bereit = static_cast<double>(Zufall(100)) < chance;
    teile->SetScoutauftrag(spieler->GetId(), bereit ? Transferbereitschaft::Ja : Transferbereitschaft::Nein);
}

// The first run draws for a find and, on success, puts the question and returns true to stay in
// the queue. Later runs only repeat the question's addressee until VerarbeiteAntwort clears
// m_bWartet.
bool CEreignisTalentsucher::Execute() {
    const CVerein* const verein = Finde<CVerein>(m_iVereinId);
    // The find is put to the manager whose scout made it, and he alone answers. A loaded search keeps no addressee,
    // so each turn of the wait names him again.
    if (m_bGefragt) {
        if (verein) FrageAn(verein->GetUserId());
        return m_bWartet;
    }
    const CAngestellte* const scout = verein ? verein->FindAngestellter(AufgabenTyp::Talentsucher) : nullptr;
    int chance = 0;
    if (scout) {
        const CKader* const aeltere = Finde<CKader>(verein->GetAJugendId());
        const CKader* const juengere = Finde<CKader>(verein->GetBJugendId());
        // Full youth squads lower the chance: each A youth player costs a point, four B youth
        // players cost one. Competence 80 with 20 in the B and 18 in the A youth gives 40 - 5 - 18
        // = 17.
        chance = scout->GetKompetenz() / 2 - (juengere ? juengere->GetAnzahlSpieler() : 0) / 4 -
                 (aeltere ? aeltere->GetAnzahlSpieler() : 0);
    }
    // A chance of 17 succeeds on draws 0 to 16. At zero or below no draw can succeed.
    if (chance <= static_cast<int>(Zufall(100))) return m_bWartet;

    CSpieler* const talent = CSpieler::ErzeugeImRegister();
    talent->MarkChanged();
    const int r = static_cast<int>(Zufall(100));
    // The four classes come up in 10, 30, 35 and 25 of 100 draws.
    const int klasse = r < 10 ? 0 : r < 40 ? 1 : r < 75 ? 2 : 3;
    // The player must be generated before the next two steps: Platziere reads his age group, and
    // FormeFaehigkeiten his age, position and country.
    talent->Generiere(nullptr, nullptr, 6, static_cast<MannschaftsteilTyp>(klasse));
    Platziere(*talent, *verein, *scout);
    FormeFaehigkeiten(*talent);
    FrageAn(verein->GetUserId());
    m_bGefragt = true;
    m_bWartet = true;
    return true;
}

// Puts the talent into the youth squad of a random club. A scout on a talent search looks at clubs
// of his own regional association; otherwise the clubs of the country without a league come into
// question.
void CEreignisTalentsucher::Platziere(CSpieler& talent, const CVerein& verein, const CAngestellte& scout) {
    std::vector<const CVerein*> kandidaten;
    const CLand* const land = Finde<CLand>(verein.GetLandId());
    for (const CVerein* anderer : Verwaltung<CVerein>()) {
        const bool gleicherVerband = anderer->GetLandesverband() == verein.GetLandesverband();
        if (scout.GetAufgabe() == Aufgabe::Talentsuche) {
            if (gleicherVerband) kandidaten.push_back(anderer);
            continue;
        }
        const CTeam* const profis = GetTeam(anderer->GetProfisId());
        if (anderer->GetLandId() != verein.GetLandId() || !profis || profis->GetLigaId() != -1) continue;
        // In Germany the second kind of search leaves out the home association, so there the two
        // searches cover different clubs.
        if (land && land->GetTyp() == LaenderTyp::GER && gleicherVerband) continue;
        kandidaten.push_back(anderer);
    }
    if (kandidaten.empty()) return;
    const CVerein* const ziel = ZieheAus(kandidaten);
    // Talents over 17 join the A youth, the others the B youth.
    CKader* const jugend = Finde<CKader>(talent.GetJahrgangsAlter() > 17 ? ziel->GetAJugendId() : ziel->GetBJugendId());
    if (jugend) jugend->AddSpieler(&talent);
}

// Replaces the generated values of the listed skills: all start at 1, grow by chance with each
// year of age, and then one or two get a bonus. No step goes beyond kHoechstwert.
void CEreignisTalentsucher::FormeFaehigkeiten(CSpieler& talent) {
    const bool torwart = talent.IstTorwart();
    using namespace Faehigkeit;
    static constexpr std::array<int, 5> kTorwart{Herauslaufen, Reflexe, Paraden, Lufthoheit, Ballsicherheit};
    static constexpr std::array<int, 7> kFeld{Schnelligkeit,    Schusskraft, Schussgenauigkeit, Technik,
                                              Spielintelligenz, Zweikampf,   Kopfball};
    const std::span<const int> faehigkeiten = torwart ? std::span<const int>(kTorwart) : std::span<const int>(kFeld);
    for (const int f : faehigkeiten) talent.SetFaehigkeit(f, 1);
    // An 18-year-old goes through three rounds, for 15, 16 and 17, and so reaches between 1 and 4
    // in each skill before the bonus. At 15 or younger all stay at 1.
    for (int jahr = 15; jahr < talent.GetAlter(); ++jahr) {
        for (const int f : faehigkeiten) {
            if (Zufall(100) < 35) talent.SetFaehigkeit(f, std::min(talent.GetFaehigkeit(f) + 1, kHoechstwert));
        }
    }
    const auto plusZwei = [&](int f) { talent.SetFaehigkeit(f, std::min(talent.GetFaehigkeit(f) + 2, kHoechstwert)); };
    if (torwart) {
        // A goalkeeper gets his bonus in a random skill and leaves here, since the national
        // strengths below concern outfield skills.
        plusZwei(kTorwart[Zufall(static_cast<std::uint32_t>(kTorwart.size()))]);
        return;
    }
    const CLand* const land = talent.GetLandObjekt();
    const LaenderTyp typ = land ? land->GetTyp() : LaenderTyp::Keines;
    // Each football nation has its strength.
    using L = LaenderTyp;
    if (typ == L::BRA)
        plusZwei(Technik);
    else if (IstEinsVon(typ, L::POR, L::ESP))
        plusZwei(Schussgenauigkeit);
    else if (IstEinsVon(typ, L::ITA, L::NED))
        plusZwei(Spielintelligenz);
    else if (IstEinsVon(typ, L::ENG, L::NOR, L::SCO))
        plusZwei(Kopfball);
    else if (IstEinsVon(typ, L::GER, L::IRL))
        plusZwei(Zweikampf);
    // This stands outside the chain above, as it goes by continent and not by a single country.
    if (land && land->GetKontinent() == Kontinent::Afrika) plusZwei(Schnelligkeit);
    // Comes last so that the position strengths are worked out from the finished skills.
    talent.BerechnePositionsstaerken();
}

// Any answer ends the wait, whatever it says; the next Execute then returns false.
void CEreignisTalentsucher::VerarbeiteAntwort(CBefehlsDaten /*antwort*/) { m_bWartet = false; }

// The next search is dated from this event's own date and not from today, so a late answer does
// not shift the weekly rhythm. It is a new event and starts with no question asked.
std::unique_ptr<CEreignis> CEreignisTalentsucher::GetFolgeEreignis() {
    return std::make_unique<CEreignisTalentsucher>((GetDatum() + 7).MitOrdnung(0), m_iVereinId);
}
