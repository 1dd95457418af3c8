/*
 * Derives a player's links, availability, morale, experience and rankings from the IDs, flags and
 * counters he carries. Most links start at his squad: the squad gives the team, the team gives
 * club, coach and league, and the club gives the user; a missing step is passed on as null, so a
 * player without a team still gets a neutral answer. Match practice runs in stages:
 * OrdneDatumswerte puts the day list in order, ZaehleSpielpraxis sums it into a stored score, and
 * GetSpielpraxis reads that score, so a changed list shows only after a recount. Injury queries
 * look the injury up anew and give a fixed answer when there is none.
 */
#include "clubs/Verein.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "people/Verletzung.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikTeamSaison.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>

// Links to other objects.

CTeam* CSpieler::GetTeamObjekt() const {
    CKader* kader = GetKaderObjekt();
    return kader ? CTeam::Aus(kader) : nullptr;
}

ITeam* CSpieler::GetTeam() const { return GetTeamObjekt(); }

IKader* CSpieler::GetKader() const { return GetKaderObjekt(); }

// His present team comes first. Without one, his career stations are walked from the last entry
// back, and the first club that can still be found answers with its GetProfis team; a station
// tells only the club here, not which of its teams he was in.
ITeam* CSpieler::GetLetztesTeam() const {
    if (CTeam* team = GetTeamObjekt()) return team;
    const CStatistikSpielerEwig* statistik = GetStatistikSpielerEwig();
    if (!statistik) return nullptr;
    const std::vector<SSpielerStation>& stationen = statistik->Stationen();
    for (auto station = stationen.rbegin(); station != stationen.rend(); ++station) {
        // A station with -1 has no club and is passed over; so is one whose ID finds no club any
        // more.
        if (station->VereinId == -1) continue;
        if (const CVerein* verein = Finde<CVerein>(station->VereinId)) return verein->GetProfis();
    }
    return nullptr;
}

// The last station is left out, whether or not he still has a team. Unlike GetLetztesTeam, the
// search ends at the first station with a club ID, even if that club is not found and the result
// is null. Stations 5, -1, 9 give club 5: 9 is the last one, -1 has no club.
CVerein* CSpieler::GetVorherigerVerein() const {
    const CStatistikSpielerEwig* statistik = GetStatistikSpielerEwig();
    // Two stations are needed, as the walk below starts one past the last entry; on an empty list
    // that start would lie outside it.
    if (!statistik || statistik->Stationen().size() < 2) return nullptr;
    const std::vector<SSpielerStation>& stationen = statistik->Stationen();
    for (auto station = stationen.rbegin() + 1; station != stationen.rend(); ++station) {
        if (station->VereinId != -1) return Finde<CVerein>(station->VereinId);
    }
    return nullptr;
}

IVerein* CSpieler::GetVorigenVerein() const { return GetVorherigerVerein(); }

// The present station counts like the earlier ones. Asking for -1 finds a station without a club.
bool CSpieler::HatKarriereStation(std::int32_t vereinId) const {
    const CStatistikSpielerEwig* statistik = GetStatistikSpielerEwig();
    if (!statistik) return false;
    for (const SSpielerStation& station : statistik->Stationen())
        if (station.VereinId == vereinId) return true;
    return false;
}

// The user is reached over team and club, so null can mean no team, a team without a club or a
// club without a user.
CUser* CSpieler::GetUserObjekt() const {
    const CTeam* team = GetTeamObjekt();
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    return verein ? verein->GetUserObjekt() : nullptr;
}

CTrainer* CSpieler::GetTrainerObjekt() const {
    const CTeam* team = GetTeamObjekt();
    return team ? team->GetTrainerObjekt() : nullptr;
}

std::int32_t CSpieler::GetNationalteamId() const { return GetLogik()->GetNationalteamDesSpielers(GetId()); }

std::int32_t CSpieler::GetBeraterId() const { return GetLogik()->GetBeraterDesSpielers(m_iSpielerId); }

bool CSpieler::IstSeinTrainer(std::int32_t beziehung) const {
    const CTrainer* trainer = GetTrainerObjekt();
    // The cast picks the ID of the person, the same kind of ID that LoeseBeziehungenAuf stores for
    // coaches in the relations. With no coach the answer is false, whatever the relation holds.
    return trainer && static_cast<const CPerson*>(trainer)->GetId() == GetBeziehung(beziehung);
}

// The current injury.

IVerletzung* CSpieler::GetVerletzung() const { return GetVerletzungObjekt(); }

// An injury object alone does not make him injured: only treatment and rehabilitation count. In
// aftercare or build-up training he still has one, yet PruefeAnwesenheit can call him available.
bool CSpieler::IstVerletzt() const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    return verletzung && (verletzung->GetStadium() == VerletzungsStadium::Behandlung ||
                          verletzung->GetStadium() == VerletzungsStadium::Reha);
}

bool CSpieler::IstVerletzungStatus2() const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    return verletzung && verletzung->GetStadium() == VerletzungsStadium::Nachsorge;
}

bool CSpieler::IstVerletzungStatus3() const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    return verletzung && verletzung->GetStadium() == VerletzungsStadium::Aufbautraining;
}

// Here and in the next queries 0 stands for no injury as well as for a plain no, so a caller who
// must tell them apart has to ask GetVerletzung first.
std::uint8_t CSpieler::GetVerletzungMerkmalA() const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    return verletzung ? verletzung->IstGedopt() : 0;
}

std::uint8_t CSpieler::GetVerletzungMerkmalB() const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    return verletzung ? verletzung->IstAngeordnet() : 0;
}

std::uint8_t CSpieler::GetVerletzungMerkmalC() const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    return verletzung ? verletzung->IstKuerzlichBesucht() : 0;
}

std::uint8_t CSpieler::GetVerletzungMerkmalD() const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    return verletzung ? verletzung->GetUrsache() : 0;
}

std::int32_t CSpieler::GetVerletzungWertA() const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    return verletzung ? verletzung->GetArztwahl() : 0;
}

std::int32_t CSpieler::GetVerletzungWertB() const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    return verletzung ? verletzung->GetOperation() : 0;
}

std::int32_t CSpieler::GetVerletzungWertC() const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    // No injury gives -1 and not 0, matching PruefeVerletzungWerte, which takes -1 as an injury
    // without a type.
    return verletzung ? verletzung->GetTyp() : -1;
}

// On false the caller's date is left as it was, so it must not be read without checking the
// result. GetVerletzungEnde does the same.
bool CSpieler::GetVerletzungDatum2(CDatum& datum) const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    if (!verletzung) return false;
    datum = verletzung->GetOperationsdatum();
    return true;
}

bool CSpieler::GetVerletzungEnde(CDatum& datum) const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    if (!verletzung) return false;
    // The end is worked out from start and length in weeks, not stored: three weeks end 21 days
    // after the start.
    datum = verletzung->GetBeginn() + 7 * verletzung->GetWochen();
    return true;
}

bool CSpieler::PruefeVerletzungWerte() const {
    const CVerletzung* verletzung = GetVerletzungObjekt();
    return verletzung && verletzung->GetTyp() != -1 && verletzung->GetOperation() == OperationsStand::Geplant;
}

// Availability.

bool CSpieler::PruefeAnwesenheit(std::int32_t art) const {
    switch (art) {
    case Anwesenheit::Verfuegbar:
        // Available means that nothing at all keeps him away, while the other kinds each look at a
        // single flag and ignore injuries.
        return !IstVerletzt() && !Hat(Flag::ImProbetraining) && !Hat(Flag::Abwesend) &&
               !Hat(Flag::AbwesendNationalteam);
    case Anwesenheit::Probetraining: return Hat(Flag::ImProbetraining);
    case Anwesenheit::Abwesend: return Hat(Flag::Abwesend);
    case Anwesenheit::Nationalteam: return Hat(Flag::AbwesendNationalteam);
    default: return false;
    }
}

// Injury and ban are asked first, because they rule him out for the national team too. A
// competition of -1 means none in particular and skips the ban.
bool CSpieler::IstEinsatzbereit(std::int32_t wettbewerbId, SpielTyp art, std::int32_t teamArt) const {
    if (IstVerletzt()) return false;
    if (wettbewerbId != -1 && GetSperrSpiele(wettbewerbId, art) > 0) return false;
    if (PruefeAnwesenheit(Anwesenheit::Verfuegbar)) return true;
    // Being away with the national team makes the check above fail, but it is no obstacle to a
    // match of that very team.
    return teamArt == TeamArt::National && Hat(Flag::AbwesendNationalteam);
}

// The first reason that holds is reported, so the order is a ranking: an injured player who is
// also banned is reported as injured.
std::int32_t CSpieler::GetAbwesenheitsGrund() const {
    if (IstVerletzt()) return AbwesenheitsGrund::Verletzt;
    const CTeam* team = GetTeamObjekt();
    SNaechstesSpiel spiel;
    // Set beforehand for a player without a team, where nothing fills in a next match; -1 is what
    // IstEinsatzbereit takes as no competition.
    spiel.m_iWettbewerbId = -1;
    if (team) team->GetNaechsterGegner(spiel, false);
    if (GetSperrSpiele(spiel.m_iWettbewerbId, spiel.m_eArt) > 0) return AbwesenheitsGrund::Gesperrt;
    if (Hat(Flag::ImProbetraining)) return AbwesenheitsGrund::Probetraining;
    if (Hat(Flag::Abwesend)) return AbwesenheitsGrund::Abwesend;
    if (Hat(Flag::AbwesendNationalteam) || (team && team->GetKaderKlasse() == KaderKlasse::Nationalteam))
        return AbwesenheitsGrund::Nationalteam;
    return AbwesenheitsGrund::Keiner;
}

// Gives the percentage of listed matches he played in, cut to a whole number: 2 of 3 give 66. An
// empty list gives 0 instead of dividing by zero. Both pointers may be null, and both receive the
// same count.
int CSpieler::GetEinsatzQuote(int* einsaetze, int* einsaetzeKopie) const {
    int gelistet = 0, gespielt = 0;
    // The first 0 ends the list, and entries behind it are not counted; a completely filled array
    // is bounded by its size.
    for (; gelistet < static_cast<int>(m_au8Einsatz.size()) && m_au8Einsatz[gelistet] != 0; ++gelistet)
        if (m_au8Einsatz[gelistet] == kEingesetzt) ++gespielt;
    if (einsaetze) *einsaetze = gespielt;
    if (einsaetzeKopie) *einsaetzeKopie = gespielt;
    return gelistet == 0 ? 0 : gespielt * 100 / gelistet;
}

void CSpieler::OrdneDatumswerte() {
    // The list is searched and trimmed by its days. Its own writer keeps them in order; a record may list them in any.
    auto& werte = m_mapDatumswerte;
    // Equal days count as out of order too, so a list that passes the next check is strictly
    // ascending and free of duplicates. The usual ordered list costs one pass and no sorting.
    const auto nichtVor = [](const auto& a, const auto& b) { return a.first >= b.first; };
    if (std::adjacent_find(werte.begin(), werte.end(), nichtVor) == werte.end()) return;
    // The sort must be stable: of several entries for one day, the one listed first stays in front
    // and is the one that the removal keeps. Days 5, 3, 5 become 3, 5, 5 and then 3 with the first
    // 5.
    std::stable_sort(werte.begin(), werte.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    werte.erase(
        std::unique(werte.begin(), werte.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
        werte.end());
}

void CSpieler::ZaehleSpielpraxis() {
    // By the kind of match or training of a day.
    constexpr int kPunkte[] = {10, 7, 4, 2, 6, 4, 2, 1};
    // Four entries of kind 0 and two of kind 1 make 4 * 10 + 2 * 7 = 54. Kinds outside the table
    // add nothing; without the range test they would read beyond it.
    int praxis = 0;
    for (const auto& [tag, art] : m_mapDatumswerte) {
        if (art >= 0 && art < static_cast<int>(std::size(kPunkte))) praxis += kPunkte[art];
        // Practice counts up to 100; stopping there also keeps a long list of a savegame from overflowing.
        if (praxis >= 100) break;
    }
    // The sum can pass 100 a little, since the limit is tested after adding: 99 and a 10 leave
    // 109. GetSpielpraxis caps it when reading.
    m_iSpielpraxisPunkte = praxis;
}

std::uint8_t CSpieler::GetSpielpraxis() const {
    int praxis = m_iSpielpraxisPunkte;
    // Early in a game nobody can have played enough yet, so everybody counts as in practice. A game date before the
    // game's first day (a savegame may bring one) counts as that first day: it gives the full 100 all the same, where
    // the days back to a first day far ahead would run past what an int holds.
    const int tage = GetLogik()->GetTageDifferenz();
    // The bonus shrinks by one a day: on day 30, a score of 20 becomes 20 + 70 = 90, and from day
    // 100 on only the score counts.
    if (tage < 100) praxis += 100 - std::max(tage, 0);
    return static_cast<std::uint8_t>(std::min(praxis, 100));
}

std::int32_t CSpieler::GetErfahrungsStufe(std::int32_t art) const {
    // Only league experience is measured by his league, so the other kinds spare the lookup of
    // team and league.
    if (art != Erfahrung::Ligaspiel) return ErfahrungsStufeIn(art, nullptr);
    const CTeam* team = GetTeamObjekt();
    return ErfahrungsStufeIn(art, team ? team->GetLigaObjekt() : nullptr);
}

// Levels run from 1 to 5. 0 means that there is no level: an unknown kind, or league matches
// without a league or with a league level outside 0 to 3.
std::int32_t CSpieler::ErfahrungsStufeIn(std::int32_t art, const CLiga* liga) const {
    // A value equal to a bound already belongs to the next level, as only smaller values stop the
    // search.
    const auto stufe = [](float wert, const std::array<float, 4>& grenzen) {
        for (int i = 0; i < 4; ++i)
            if (wert < grenzen[i]) return i + 1;
        return 5;
    };
    if (art == Erfahrung::Ligaspiel) {
        if (!liga) return 0;
        // Below each bound, by league level.
        constexpr std::array<std::array<float, 4>, 4> kGrenzen{{{4.0f, 24.0f, 60.0f, 120.0f},
                                                                {2.0f, 12.0f, 30.0f, 60.0f},
                                                                {1.0f, 6.0f, 15.0f, 30.0f},
                                                                {0.5f, 3.0f, 7.5f, 15.0f}}};
        // The bounds halve with each league level, so the same experience weighs more further
        // down: 12.0 is level 2 in a league of level 0 (from 4 to below 24), but level 4 in one of
        // level 3 (from 7.5 to below 15).
        const int ebene = liga->GetStufe();
        return ebene >= 0 && ebene <= 3 ? stufe(m_stExperience.m_f32LigaspielErfahrung, kGrenzen[ebene]) : 0;
    }
    // These kinds share one set of bounds, whatever league he plays in.
    constexpr std::array<float, 4> kGrenzen{5.0f, 25.0f, 50.0f, 100.0f};
    switch (art) {
    case Erfahrung::International: return stufe(m_stExperience.m_u8InternationaleErfahrung, kGrenzen);
    case Erfahrung::Meisterschaftskampf: return stufe(m_stExperience.m_u8MeisterschaftskampfErfahrung, kGrenzen);
    case Erfahrung::Aufstiegskampf: return stufe(m_stExperience.m_u8AufstiegskampfErfahrung, kGrenzen);
    case Erfahrung::Abstiegskampf: return stufe(m_stExperience.m_u8AbstiegskampfErfahrung, kGrenzen);
    default: return 0;
    }
}

std::int8_t CSpieler::GetSportlicheMoral() const { return SportlicheMoralBei(GetTrainerObjekt()); }

// Takes the coach as a parameter so that BerechneTagesform, which already has the team, need not
// look him up again. The drill-master's cap comes last and so holds during a run of form too. It
// may only lower the value: TagesformHoechstens uses the morale without it as an upper bound.
std::int8_t CSpieler::SportlicheMoralBei(const CTrainer* trainer) const {
    const std::int8_t moral = SportlicheMoralOhneTrainer();
    if (trainer && trainer->GetRuf() == CTrainer::kRufSchleifer) return std::min(moral, kMoralUnterSchleifer);
    return moral;
}

std::int8_t CSpieler::SportlicheMoralOhneTrainer() const {
    // Signed, because the deduction below can go under zero: morale 60 with a relation of 10 gives
    // 60 + 2 * (10 - 50) = -20.
    auto moral = static_cast<std::int8_t>(m_stMoral.m_u8SportlicheMoral);
    const std::int8_t verhaeltnis = m_stMoral.m_i8TrainerVerhaeltnis;
    // A player who cannot stand his coach loses heart; one who admires him is lifted to 100.
    if (verhaeltnis < 50) moral = static_cast<std::int8_t>(moral + 2 * (verhaeltnis - 50));
    // A morale of 100 or more is not lifted. Morale 80 with relation 90 makes 85 and is raised to
    // 100; morale 99 with relation 100 makes 109 and keeps it.
    if (verhaeltnis > 80 && moral < 100) {
        const int gehoben = moral + (verhaeltnis - 80) / 2;
        moral = static_cast<std::int8_t>(gehoben >= 100 ? gehoben : 100);
    }
    // A run of form guarantees at least 110, a crisis allows at most 70. Both come after the
    // coach's influence and override it; the crisis is applied last and would win if both held.
    if (HatFormLauf()) moral = std::max<std::int8_t>(moral, 110);
    if (HatFormKrise()) moral = std::min<std::int8_t>(moral, 70);
    return moral;
}

// A drill-master adds one step, but only below 3: 2 becomes 3, while 3 and more stay as they are.
// The stored value is not changed.
std::uint8_t CSpieler::GetTrainingseifer() const {
    const std::uint8_t eifer = m_stSonstigeEigenschaften.Trainingseifer;
    if (eifer >= 3) return eifer;
    const CTrainer* trainer = GetTrainerObjekt();
    return trainer && trainer->GetRuf() == CTrainer::kRufSchleifer ? eifer + 1 : eifer;
}

// Earlier contents of the list are dropped. The loop relies on the traits from Ballverliebt to
// Treter being consecutive numbers, and the result is in ascending order.
void CSpieler::GetEigenschaften(std::vector<std::int32_t>& eigenschaften) const {
    eigenschaften.clear();
    for (std::int32_t eigenschaft = Eigenschaft::Ballverliebt; eigenschaft <= Eigenschaft::Treter; ++eigenschaft)
        if (HatEigenschaft(eigenschaft)) eigenschaften.push_back(eigenschaft);
}

std::int32_t CSpieler::GetUserEintrag(std::int32_t faehigkeit) const {
    const CUser* user = GetUserObjekt();
    // Without a user the answer is -1, while GetFortschrittDurchschnitt answers 0 in that case.
    return user ? user->GetWochenwert(m_iSpielerId, faehigkeit) : -1;
}

std::int32_t CSpieler::GetFortschrittDurchschnitt(std::int32_t faehigkeit) const {
    const CUser* user = GetUserObjekt();
    return user ? user->GetWochenmittel(m_iSpielerId, faehigkeit) : 0;
}

// The first case that holds decides, so moving a line changes the result: a form that rose from 90
// to 96 gives 10 and not 6. 0 means that no case held.
int CSpieler::GetZustandsGrund() const {
    const SPhysics& p = m_stPhysics;
    if (Hat(Flag::Abwesend)) return 9;
    if (IstVerletzungStatus2()) return 12;
    if (p.m_u8Form > 90 && p.m_u8FormVorwoche < 91) return 10;
    if (GetEinsatzFitness() > 80) return 5;
    // Has to stand before the next case, whose condition on form it contains; behind it, it would
    // never be reached.
    if (p.m_u8Motivation > 95 && p.m_u8Form > 95 && GetSpielpraxis() < 80) return 11;
    if (p.m_u8Form > 95) return 6;
    // A gain of at least 5 over last week is needed: from 70, 74 is passed over and 75 counts.
    if (p.m_u8Kondition >= p.m_u8KonditionVorwoche + 5) return 13;
    if (p.m_u8Frische >= p.m_u8FrischeVorwoche + 5) return 14;
    if (p.m_u8Form < 85) return 7;
    // Shares its code with absence, but is reached only when none of the fitness and form cases
    // above has answered.
    if (IstVerletzt()) return 9;
    const CTeam* team = GetTeamObjekt();
    if (HatEigenschaft(Eigenschaft::Skandalnudel) && team && team->GetDisziplin() < 5) return 15;
    return 0;
}

// On a server the fields written here are also marked in m_u64Maske, one bit for each field's
// number, so another field written here needs its bit there as well.
void CSpieler::SetLetzterEinsatz(int minuten, int note, bool tor) {
    // The grade keeps 10 bits (0 to 1023) and the minutes keep 7 (0 to 127). Larger values lose
    // their upper bits instead of being capped: 130 minutes would be stored as 2.
    m_stLetzterEinsatz.Note = static_cast<std::uint16_t>(note & 0x3FF);
    m_stLetzterEinsatz.Minuten = static_cast<std::uint8_t>(minuten & 0x7F);
    m_stLetzterEinsatz.Tor = tor;
    m_u8WochenNichtGespielt = 0;
    // The match application records him afterwards.
    if (g_Sync.server)
        m_u64Maske |= std::uint64_t{1} << Zahl(Feld::WochenNichtGespielt) | std::uint64_t{1}
                                                                                << Zahl(Feld::LetzterEinsatz);
}

std::u16string CSpieler::GetKuenstlername() const {
    return m_u32Kuenstlername == 0 ? std::u16string() : CNamenRegistry::GetName(m_u32Kuenstlername);
}

void CSpieler::SetKuenstlername(const std::u16string& name) {
    // Key 0 stands for no artist name, so it must never be an artist name's key: it goes to the empty text.
    CTextTabelle& namen = GetTextTabelle(TextArt::Person);
    if (!namen.GetTexte().contains(0)) namen.TrageEin(0, u"");
    m_u32Kuenstlername = name.empty() ? 0 : CNamenRegistry::GetKey(name);
    // Finished unless a name that is not empty was given key 0; only that case needs the search
    // below.
    if (m_u32Kuenstlername != 0 || name.empty()) return;
    // The name registered first, before any artist name, holds key 0: an artist name that spells it is kept under a
    // key of its own, found again for the next one.
    const auto& texte = namen.GetTexte();
    // Key 0 has been entered above, so there is a first entry to step over. Without that step the
    // search would find the text under key 0 again.
    const auto gleich =
        std::find_if(std::next(texte.begin()), texte.end(), [&](const auto& e) { return e.second == name; });
    m_u32Kuenstlername = gleich != texte.end() ? gleich->first : namen.NeuerKey(name);
}

// Meant to run once, when all employees, players and clubs exist: the values are replaced in
// place, and a second run would look up finished IDs as if they were database keys.
void CSpieler::LoeseBeziehungenAuf() {
    // World creation leaves database keys in the relations; one index per kind turns them into IDs.
    std::map<std::int32_t, std::int32_t> angestellte, spieler;
    // If two employees share a database key, the first one keeps it, as try_emplace does not
    // overwrite; the same holds for the players below.
    for (const CAngestellte* angestellter : Verwaltung<CAngestellte>())
        angestellte.try_emplace(angestellter->GetDatenbankId(), static_cast<const CPerson*>(angestellter)->GetId());
    for (const CSpieler* anderer : Verwaltung<CSpieler>())
        spieler.try_emplace(anderer->GetDatenbankId(), anderer->GetId());
    const auto suche = [](const std::map<std::int32_t, std::int32_t>& index, std::int32_t schluessel) {
        const auto eintrag = index.find(schluessel);
        // A key that matches nobody becomes -1, so no database key is left behind that could pass
        // for an ID.
        return eintrag == index.end() ? -1 : eintrag->second;
    };
    for (CSpieler* einer : Verwaltung<CSpieler>()) {
        for (auto& [art, wert] : einer->m_mapBeziehungen) {
            switch (art) {
            case Beziehung::Lieblingstrainer:
            case Beziehung::Hasstrainer: wert = suche(angestellte, wert); break;
            case Beziehung::Freund: wert = suche(spieler, wert); break;
            case Beziehung::Lieblingsverein:
            case Beziehung::Hassverein: {
                // Clubs can be found by their key directly and need no index of their own.
                const CVerein* verein = Verwaltung<CVerein>().GetByLookupKey(wert);
                wert = verein ? verein->GetId() : -1;
                break;
            }
            default: break;
            }
        }
    }
}

// Two ways lead to true: a tie in his contract, or enough strength for the lowest league of his
// own country or of the one in his transfer entry.
bool CSpieler::IstVermittelbar(bool mitTeam) const {
    const SContract& c = m_stContract;
    // Any one of these ties is enough, whatever his strength. A current team counts only if the
    // caller asks for it with mitTeam.
    if ((mitTeam && c.m_i32TeamId != -1) || c.m_i32VerhandlungsId != -1 || c.m_i32VertragLeiheId != -1 ||
        c.m_i32VertragNachfolgeId != -1)
        return true;
    const float staerke = GetGrundStaerke();
    const auto reichtFuer = [staerke](const CLand* land) {
        if (!land) return false;
        const int stufe = land->GetUntersteLigaStufe();
        if (stufe == KEINE_LIGASTUFE) return false;
        float min = 0.0f, max = 0.0f;
        land->GetLigaNiveau(stufe, &min, &max);
        // One point below the league's minimum is still enough: a minimum of 5.0 accepts 4.0. A
        // missing country or one without a league level has already been refused.
        return min - 1.0f <= staerke;
    };
    const CLand* land = GetLandObjekt();
    if (reichtFuer(land)) return true;
    const STransferEintrag* eintrag = GetLogik()->Transfermarkt().FindEintrag(m_iSpielerId);
    // The entry's country is tried only if it differs from his own, which has just failed.
    return eintrag && eintrag->m_iLandId != m_iLandId && reichtFuer(Finde<CLand>(eintrag->m_iLandId));
}

// For sorting with the highest value first. Equal values are settled by the larger ID, so the
// order does not depend on the starting order, and a player never comes before himself, as sorting
// requires.
bool CSpieler::VergleicheMarktwert(const CSpieler* a, const CSpieler* b) {
    const std::uint32_t wertA = a->GetMarktwert(true, 0), wertB = b->GetMarktwert(true, 0);
    return wertA != wertB ? wertA > wertB : a->GetId() > b->GetId();
}

bool CSpieler::VergleicheGrundStaerke(const CSpieler* a, const CSpieler* b) {
    // Compared as whole numbers, so strengths that ZuInt maps to the same number tie and the
    // larger ID comes first.
    const int staerkeA = ZuInt(a->GetGrundStaerke()), staerkeB = ZuInt(b->GetGrundStaerke());
    return staerkeA != staerkeB ? staerkeA > staerkeB : a->GetId() > b->GetId();
}

// What the transfer list keeps for him.

std::int32_t CSpieler::MeldeAnLogik() const { return GetLogik()->Transfermarkt().GetArt(m_iSpielerId); }

// His values in his team's season statistic.

namespace {

// Null covers both a player without a team and a team without a season statistic; the queries
// below turn it into -1, which differs from a true count of 0.
const CStatistikTeamSaison* SaisonstatistikDesTeams(const CTeam* team) {
    return team ? FindeStatistik<CStatistikTeamSaison>(team->GetId()) : nullptr;
}

} // namespace

std::int32_t CSpieler::GetTeamSaisonWert1() const {
    const CStatistikTeamSaison* statistik = SaisonstatistikDesTeams(GetTeamObjekt());
    return statistik ? statistik->GetParaden(m_iSpielerId) : -1;
}

std::int32_t CSpieler::GetTeamSaisonWert2() const {
    const CStatistikTeamSaison* statistik = SaisonstatistikDesTeams(GetTeamObjekt());
    return statistik ? statistik->GetNotenschnitt(m_iSpielerId) : -1;
}

std::int32_t CSpieler::GetTeamSaisonWert3() const {
    const CStatistikTeamSaison* statistik = SaisonstatistikDesTeams(GetTeamObjekt());
    return statistik ? statistik->GetVorlagen(m_iSpielerId) : -1;
}

std::int32_t CSpieler::GetTeamSaisonWert4() const {
    const CStatistikTeamSaison* statistik = SaisonstatistikDesTeams(GetTeamObjekt());
    return statistik ? statistik->GetTore(m_iSpielerId) : -1;
}
