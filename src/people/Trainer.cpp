/*
 * Builds, changes and saves a coach: his starting competences come from preset tables plus a
 * rolled reputation, and his career is kept as a list of stations and searched for its weightiest
 * title. Most setters pass a TrainerFeld bit along with the new value, and Aenderungen uses the
 * same bits to decide which fields belong in a partial save, while Felder carries the full record.
 * Commands from outside arrive in HandleTrainerBefehl, which calls those setters and cancels or
 * books the weekly amateur session in the manager's event queue. Values derived from the
 * reputation points are remembered under a flag that has to be cleared whenever the points are set
 * or loaded.
 */
#include "people/Trainer.h"

#include "clubs/Verein.h"
#include "contracts/TrainerVertrag.h"
#include "cups/Pokal.h"
#include "events/TrainingsEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "manager/UserUmfeld.h"
#include "people/Deskriptor.h"
#include "spielkern/befehle/AngestelltenBefehle.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

namespace {

constexpr const char* kAngestelltenMuster = "Velka.Backend.%s.CAngestellte.ID_%d";
constexpr const char* kTrainerMuster = "Velka.Backend.%s.CTrainer.ID_%d";

/// The focus of the second team's training that books no session.
constexpr std::int32_t kKeinAmateurtraining = 3;

using Kompetenzen = std::array<int, 8>;

/// The eight competences with which a coach starts, by quality 0 (best) to 4, in the order allgemeine
/// Trainingsgestaltung, taktische Kompetenz, Motivation, Fitness, Torwarttraining, Spielerfoerderung, junge Spieler,
/// Charakterbildung.
struct SVorgabe {
    // The key that VorgabeFuer searches for; a type without an entry of its own is mapped to
    // another one there.
    AufgabenTyp typ;
    // The row is the quality and the column the competence, so nachQualitaet[0][4] of the
    // Torwarttrainer entry is 12, his best goalkeeping value.
    Kompetenzen nachQualitaet[5];
};
// The Trainer entry has to stay first: VorgabeFuer falls back on kVorgaben[0] for a type it does
// not find.
constexpr SVorgabe kVorgaben[] = {
    {AufgabenTyp::Trainer,
     {{12, 10, 9, 9, 4, 7, 6, 5},
      {10, 8, 7, 7, 4, 6, 5, 4},
      {9, 7, 6, 6, 3, 5, 4, 4},
      {8, 6, 5, 5, 2, 4, 4, 3},
      {6, 4, 3, 3, 2, 2, 3, 2}}},
    {AufgabenTyp::Amateurtrainer,
     {{8, 7, 6, 6, 3, 5, 5, 4},
      {6, 5, 4, 5, 3, 4, 4, 3},
      {5, 3, 4, 4, 2, 3, 3, 3},
      {4, 2, 3, 4, 2, 3, 2, 2},
      {3, 2, 2, 3, 1, 2, 2, 2}}},
    {AufgabenTyp::Cotrainer,
     {{9, 8, 7, 7, 3, 5, 5, 4},
      {7, 6, 5, 6, 3, 4, 4, 3},
      {6, 4, 4, 5, 2, 3, 4, 3},
      {5, 3, 3, 4, 2, 3, 3, 2},
      {4, 2, 3, 4, 1, 2, 2, 2}}},
    {AufgabenTyp::Torwarttrainer,
     {{5, 3, 6, 4, 12, 5, 5, 4},
      {4, 2, 4, 3, 10, 4, 4, 3},
      {4, 2, 4, 3, 9, 3, 3, 3},
      {3, 1, 3, 2, 8, 3, 2, 2},
      {2, 1, 2, 1, 6, 2, 2, 2}}},
    {AufgabenTyp::Konditionstrainer,
     {{4, 1, 4, 12, 3, 3, 3, 3},
      {3, 1, 3, 10, 2, 2, 3, 2},
      {2, 1, 3, 9, 2, 1, 2, 2},
      {1, 1, 2, 8, 1, 1, 1, 2},
      {1, 1, 2, 6, 1, 1, 1, 1}}},
    {AufgabenTyp::JugendtrainerA,
     {{6, 5, 6, 5, 4, 9, 11, 8},
      {6, 4, 5, 4, 4, 7, 10, 7},
      {5, 4, 4, 4, 3, 6, 9, 6},
      {4, 3, 3, 3, 3, 5, 8, 5},
      {3, 2, 2, 2, 2, 4, 6, 4}}},
};

// National coaches share the presets of the Trainer entry and B youth coaches those of the A youth
// coaches, as the table has no rows for either.
const SVorgabe& VorgabeFuer(AufgabenTyp typ) {
    if (typ == AufgabenTyp::Nationaltrainer) typ = AufgabenTyp::Trainer;
    if (typ == AufgabenTyp::JugendtrainerB) typ = AufgabenTyp::JugendtrainerA;
    for (const SVorgabe& vorgabe : kVorgaben)
        if (vorgabe.typ == typ) return vorgabe;
    // Any remaining type without a row gets the Trainer presets, so the caller can rely on a valid
    // reference.
    return kVorgaben[0];
}

/// How what a coach is known for shifts his competences, by reputation 0 to 12.
constexpr Kompetenzen kRufAnpassung[13] = {
    {-1, -1, 2, 0, 0, 0, 0, 0},  {-1, 0, 1, -1, 0, 0, 1, 0},  {-1, 0, 1, -1, 0, 1, 0, 0}, {0, 2, -1, 0, 0, -1, 0, 0},
    {-1, 0, -1, -1, 0, 1, 1, 1}, {-1, -1, 0, -1, 0, 2, 1, 0}, {-1, 0, 1, 0, 0, 0, 0, 0},  {0, 0, 0, 0, 0, 0, 0, 0},
    {-1, 1, 1, 0, 0, -1, 0, 0},  {-1, 1, -1, 1, 0, 0, 0, 0},  {-1, -1, 0, 2, 0, 0, 0, 0}, {0, 0, -1, 1, 0, 0, 0, 0},
    {0, 1, 1, 0, 0, -1, -1, 0},
};
// A fitness coach known as reputation 9 keeps his general and tactical training.
constexpr Kompetenzen kRufAnpassungKonditionstrainer9 = {0, 0, -1, 1, 0, 0, 0, 0};

/// What a coach is known for: each coach type has its own range.
int WuerfleRuf(AufgabenTyp typ) {
    using enum AufgabenTyp;
    // Eleven rolls are spread over 0 to 11 with 8 left out: 7 stays 7, 8 becomes 9 and 10 becomes
    // 11. Reputations 8 and 12 therefore do not occur for these types.
    if (IstEinsVon(typ, Torwarttrainer, JugendtrainerA, JugendtrainerB)) {
        const int wurf = Zufall(11);
        return wurf < 8 ? wurf : wurf + 1;
    }
    // Three reputations are possible here, each equally likely. Reputation 9 has its own row of
    // shifts for this type, which WuerfleTrainingskompetenz picks.
    if (typ == Konditionstrainer) {
        constexpr int kRufe[] = {2, 9, 10};
        return kRufe[Zufall(3)];
    }
    // The roll covers 0 to 12, exactly the rows of kRufAnpassung; a larger bound would index past
    // the table.
    return Zufall(13);
}

// The mask cuts to four bits and does not clamp: -1 would turn into 15 and 16 into 0. The presets
// with their reputation shifts stay between 0 and 14 (a fitness coach's 12 plus 2 is the highest),
// so a change to either table has to keep the sums within 0 to 15.
STrainingskompetenz AusWerten(const Kompetenzen& w) {
    const auto nibble = [](int wert) { return static_cast<std::uint8_t>(wert & 15); };
    return {nibble(w[0]), nibble(w[1]), nibble(w[2]), nibble(w[3]),
            nibble(w[4]), nibble(w[5]), nibble(w[6]), nibble(w[7])};
}

/// A league's level; -1 without a league.
int StufeVon(const CLiga* liga) { return liga ? liga->GetStufe() : -1; }

// Accepts a null team and answers false for it, so callers may pass a lookup's result straight in.
bool IstVereinsteam(const CTeam* team) { return team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam; }

} // namespace

// Eight fields of four bits fill the 32-bit word completely. Their order is the saved layout and
// is repeated in the bitfield text in Describe, so both have to change together.
template <class Archiv>
void Felder(Archiv& a, STrainingskompetenz& k) {
    a(Bits<std::uint32_t>(Bit<4>(k.allgemeineTrainingsgestaltung), Bit<4>(k.taktischeKompetenz),
                          Bit<4>(k.Motivationsfaehigkeit), Bit<4>(k.Fitnesstraining), Bit<4>(k.Torwarttraining),
                          Bit<4>(k.Spielerfoerderung), Bit<4>(k.UmgangMitJungenSpielern), Bit<4>(k.Charakterbildung)));
}

// The first word uses 31 of its 32 bits, the second all 8 and the third 6 of 8. The signed fields
// have the widths that their setters give to MitVorzeichen; widening one here alone would leave
// the setter cutting values to the old range.
template <class Archiv>
void CTrainer::SBeschreibung::Felder(Archiv& a) {
    a(Bits<std::uint32_t>(Bit<6>(m_eFaehigkeit), Bit<4>(m_ePhilosophie), Bit<5>(m_eRuf), Bit<5>(m_eReputation),
                          Bit<4>(m_eBeliebtheit), Bit<4>(m_eTrainerStatus), Bit<3>(m_eTrainerEuropaweit)),
      Bits<std::uint8_t>(Bit<1>(m_bWarNationalspieler), Bit<1>(m_bWarErstligaspieler), Bit<3>(m_ucTitelMeister),
                         Bit<3>(m_ucTitelKonti1)),
      Bits<std::uint8_t>(Bit<3>(m_ucTitelKonti2), Bit<3>(m_ucTitelNationalmannschaft)), Fuellung(2));
}

// The return type is deduced, so this and Betreuung have to be defined above the functions that
// use them. Felder, Aenderungen and Describe all go through the same layout.
auto CTrainer::Bitset() { return Bits<std::uint8_t>(Bit<1>(m_bAbwesend), Bit<1>(m_bSonderschicht)); }

// Two separate 16-bit words, three bits used in the first and nine in the second. The nine bits
// are the reason why SetAbnutzung stops at 511.
auto CTrainer::Betreuung() {
    return std::make_pair(Bits<std::uint16_t>(Bit<3>(m_u8VerhaeltnisZuSpielern)),
                          Bits<std::uint16_t>(Bit<9>(m_u16Abnutzung)));
}

// A new coach begins as a Trainer with a random philosophy and reputation; a caller who wants
// another kind sets the type afterwards. The philosophy roll of 0 to 7 fits the non-negative half
// of its signed four-bit field.
CTrainer::CTrainer() {
    SetAngestellterTyp(AufgabenTyp::Trainer);
    m_stTrainerBeschreibung.m_ePhilosophie = static_cast<std::int8_t>(Zufall(8));
    m_stTrainerBeschreibung.m_eRuf = static_cast<std::int8_t>(Zufall(14));
    PropertySystem().Register(kAngestelltenMuster, this, m_iId);
    PropertySystem().Register(kTrainerMuster, this, m_iId);
}

// Registration follows Load because the property name is built from m_iId, which has to be the id
// from the saved game by then. No random values are rolled on this path.
CTrainer::CTrainer(CSpielstand* spielstand) : CAngestellte(SWirdGeladen{}) {
    CTrainer::Load(spielstand);
    PropertySystem().Register(kTrainerMuster, this, m_iId);
}

ITrainerVertrag* CTrainer::GetVertrag() const { return GetVertragObjekt(); }

// An id of -1 stands for no contract and skips the lookup, so callers have to expect null.
CTrainerVertrag* CTrainer::GetVertragObjekt() const {
    return m_iVertragId == -1 ? nullptr : Finde<CTrainerVertrag>(m_iVertragId);
}

IUser* CTrainer::GetUser() const { return GetUserObjekt(); }

// The coach does not store which user he belongs to: the users are searched for the one whose
// coach is this very object. The result is null for a coach whom no user plays, and the cost grows
// with the number of users.
CUser* CTrainer::GetUserObjekt() const {
    for (const std::int32_t id : GetUserIdListe()) {
        CUser* user = ::GetUser(id);
        if (user && user->GetTrainerObjekt() == this) return user;
    }
    return nullptr;
}

// Null does not mean that m_iTeamId is -1: a coach of a squad of another class, such as a youth
// squad, has a team id but gets null here.
CTeam* CTrainer::GetTeam() const {
    CTeam* team = m_iTeamId == -1 ? nullptr : ::GetTeam(m_iTeamId);
    return IstVereinsteam(team) ? team : nullptr;
}

// The caller's vector is overwritten, not appended to.
void CTrainer::GetTitel(std::vector<STrainerTitel>& titel) const { titel = GetLogik()->GetTrainerTitel(m_iId); }

// A title record's group (bits 0 to 2) says what was won: 2 a league, 3 a cup, 0 a promotion out of the amateur
// leagues, which counts as a league title of the second kind.
void CTrainer::GetWichtigsterTitel(std::int32_t& kategorie, std::int32_t& wettbewerbId, std::int32_t& teamId,
                                   std::uint16_t& jahr) const {
    // The order is the ranking, most valuable first, and also indexes kKategorie and bester; a new
    // rank has to be added to the enum and to kKategorie at the same place.
    enum Rang {
        Weltpokal,
        ChampionsLeague,
        UEFACup,
        Liga,
        NationalerPokal,
        Aufstieg,
        Anzahl
    };
    // Several ranks share one answer: the three international cups all report 3, a league title 1,
    // the national cup 2 and a promotion 4.
    constexpr std::int32_t kKategorie[Anzahl] = {3, 3, 3, 1, 2, 4};
    // Holds addresses of entries in the logic's title list, so that list has to outlive the loop
    // that fills this array.
    const STrainerTitel* bester[Anzahl] = {};

    // A later entry replaces an earlier one of the same rank, so the last in the list is reported,
    // whatever its year.
    for (const STrainerTitel& titel : GetLogik()->GetTrainerTitel(m_iId)) {
        if (titel.GetGruppe() == TitelGruppe::Meisterschaft) {
            bester[Liga] = &titel;
        } else if (titel.GetGruppe() == TitelGruppe::Aufstieg) {
            bester[Aufstieg] = &titel;
        } else if (titel.GetGruppe() == TitelGruppe::Pokal) {
            const CPokal* pokal = Finde<CPokal>(titel.wettbewerbId);
            if (!pokal) continue;
            // International cups other than these three are passed over. At home only the cup that
            // the country itself names as its national cup counts, so further domestic cups do not
            // reach the ranking.
            if (pokal->IstInternational()) {
                if (pokal->GetTyp() == PokalTyp::Weltpokal) bester[Weltpokal] = &titel;
                if (pokal->GetTyp() == PokalTyp::ChampionsLeague) bester[ChampionsLeague] = &titel;
                if (pokal->GetTyp() == PokalTyp::UEFACup) bester[UEFACup] = &titel;
            } else if (const CLand* land = Finde<CLand>(pokal->GetLandId());
                       land && CLand::GetNationalerPokal(land, false) == pokal) {
                bester[NationalerPokal] = &titel;
            }
        }
    }
    // Without a title the category is 0 and the other three outputs keep what the caller put in
    // them, so the category has to be read first.
    kategorie = 0;
    // The first filled rank wins regardless of age: a UEFACup title of 2001 beats a league title
    // of 2005 and is returned as category 3 with the year 2001.
    for (int rang = 0; rang < Anzahl; ++rang) {
        if (!bester[rang]) continue;
        kategorie = kKategorie[rang];
        wettbewerbId = bester[rang]->wettbewerbId;
        teamId = bester[rang]->teamId;
        jahr = bester[rang]->jahr;
        return;
    }
}

// A number the field cannot hold is refused, not cut down to another system: 264 is not system 8.
void CTrainer::SetBevorzugtesSystem(int system) {
    if (system < 0 || system > UINT8_MAX) return;
    Setze(m_ucBevorzugtesSystem, system, BitVon(TrainerFeld::System));
}

void CTrainer::SetAktuellerStatusImVerein(int status) {
    // Values above 100 are stored as 100.
    Setze(m_ucAktuellerStatusImVerein, std::min(status, 100), BitVon(TrainerFeld::StatusImVerein));
}

void CTrainer::SetReputationWachstum(int punkte) {
    if (punkte == m_iReputationWachstum) return;
    // The argument is a total, and what is kept is its distance from the present points: 520
    // against 500 points gives 20. Calling SetReputationsPunkte with the same total first would
    // make the difference 0.
    m_iReputationWachstum = static_cast<std::int16_t>(punkte - m_uiReputationsPunkte);
    MarkChanged(BitVon(TrainerFeld::Wachstum));
}

void CTrainer::SetReputationStationen(int punkte) {
    Setze(m_uiReputationStationen, punkte, BitVon(TrainerFeld::ReputationStationen));
}

void CTrainer::SetReputationsPunkte(int punkte) {
    Setze(m_uiReputationsPunkte, punkte, BitVon(TrainerFeld::Punkte));
    // The remembered value rests on the points, so it is dropped here to be worked out again; Load
    // and LoadDelta do the same.
    m_bReputationsWertGemerkt = false;
}

void CTrainer::SetSonderschichtSpielerId(std::int32_t spielerId) {
    Setze(m_iSonderschichtSpielerId, spielerId, BitVon(TrainerFeld::SonderschichtSpieler));
}

// Also keeps the career history. Taking over team 7 in 2003 appends a station with 2003 as its
// start, 0 as its end and -1 as its final league; the call with -1 in 2005 then enters 2005 and
// the league the team is in by then. Only that call with -1 completes a station, so it has to come
// before the next team if the old station is to get its end.
void CTrainer::SetTeamId(std::int32_t teamId) {
    if (teamId == m_iTeamId) return;
    m_iTeamId = teamId;
    MarkChanged(BitVon(TrainerFeld::Team));

    const auto jahr = static_cast<std::uint16_t>(Heute().GetJahr());
    if (teamId != -1) {
        const CTeam* team = ::GetTeam(teamId);
        // The league is entered only for a club's first-class squad kind that IstVereinsteam
        // accepts; other squads get -1.
        m_vStationen.push_back({jahr, 0, teamId, IstVereinsteam(team) ? team->GetLigaId() : -1, -1});
    } else if (!m_vStationen.empty()) {
        STrainerStation& letzte = m_vStationen.back();
        letzte.bisJahr = jahr;
        // The team is looked up through the station, because m_iTeamId already holds -1 at this
        // point.
        if (const CTeam* team = ::GetTeam(letzte.teamId); IstVereinsteam(team)) letzte.ligaIdEnde = team->GetLigaId();
    } else {
        // Leaving without any station changes no history, so the Stationen bit stays unset.
        return;
    }
    MarkChanged(BitVon(TrainerFeld::Stationen));
}

void CTrainer::SetVertragId(std::int32_t vertragId) { Setze(m_iVertragId, vertragId, BitVon(TrainerFeld::Vertrag)); }

void CTrainer::SetEreignisId(std::int32_t ereignisId) {
    Setze(m_iEreignisId, ereignisId, BitVon(TrainerFeld::Ereignis));
}

void CTrainer::SetZielvorgabe(int ziel) { Setze(m_eZielvorgabe, ziel, BitVon(TrainerFeld::Zielvorgabe)); }

void CTrainer::SetSchwerpunkt(int schwerpunkt) { Setze(m_eSchwerpunkt, schwerpunkt, BitVon(TrainerFeld::Schwerpunkt)); }

void CTrainer::SetTrainerschein(Trainerschein schein) {
    Setze(m_eTrainerschein, schein, BitVon(TrainerFeld::Trainerschein));
}

void CTrainer::SetSonderschicht(bool sonderschicht) {
    Setze(m_bSonderschicht, sonderschicht, BitVon(TrainerFeld::Bitset));
}

void CTrainer::SetAbwesend(bool abwesend) { Setze(m_bAbwesend, abwesend, BitVon(TrainerFeld::Bitset)); }

void CTrainer::SetTrainingskompetenz(const STrainingskompetenz& kompetenz) {
    // Setting equal values again marks nothing as changed.
    if (kompetenz == m_stTrainingskompetenz) return;
    // Passing the values through AusWerten keeps each within the four bits that are saved, so the
    // competences in memory match those read back later.
    m_stTrainingskompetenz =
        AusWerten({kompetenz.allgemeineTrainingsgestaltung, kompetenz.taktischeKompetenz,
                   kompetenz.Motivationsfaehigkeit, kompetenz.Fitnesstraining, kompetenz.Torwarttraining,
                   kompetenz.Spielerfoerderung, kompetenz.UmgangMitJungenSpielern, kompetenz.Charakterbildung});
    MarkChanged(BitVon(TrainerFeld::Trainingskompetenz));
}

// The wear stops counting at the limit: a coach who has worn out his squad stays worn out until it is set lower.
void CTrainer::SetAbnutzung(int abnutzung) {
    // 511 is the largest number that nine bits hold; a higher one would lose its top bits on
    // saving.
    abnutzung = std::clamp(abnutzung, 0, 511);
    // This also drops a reduction that ends at or above the limit; only a value below it takes
    // effect again.
    if (m_u16Abnutzung >= kAbnutzungsgrenze && abnutzung >= kAbnutzungsgrenze) return;
    Setze(m_u16Abnutzung, abnutzung, BitVon(TrainerFeld::Betreuung));
}

// The sum is formed as a signed int, so a negative amount is allowed: a wear of 5 less 8 ends at
// 0. Once the limit is reached, further additions have no effect.
void CTrainer::AddAbnutzung(int betrag) { SetAbnutzung(std::max(m_u16Abnutzung + betrag, 0)); }

// The number handed to MitVorzeichen here and in the setters below is the field's width in
// SBeschreibung::Felder, so the value held in memory is one that the saved field can represent.
void CTrainer::SetFaehigkeit(int wert) { Beschreibung(m_stTrainerBeschreibung.m_eFaehigkeit, MitVorzeichen<6>(wert)); }

void CTrainer::SetPhilosophie(int wert) {
    Beschreibung(m_stTrainerBeschreibung.m_ePhilosophie, MitVorzeichen<4>(wert));
}

void CTrainer::SetRuf(int wert) { Beschreibung(m_stTrainerBeschreibung.m_eRuf, MitVorzeichen<5>(wert)); }

void CTrainer::SetReputation(int wert) { Beschreibung(m_stTrainerBeschreibung.m_eReputation, MitVorzeichen<5>(wert)); }

void CTrainer::SetBeliebtheit(int wert) {
    Beschreibung(m_stTrainerBeschreibung.m_eBeliebtheit, MitVorzeichen<4>(wert));
}

void CTrainer::SetTrainerStatus(int wert) {
    Beschreibung(m_stTrainerBeschreibung.m_eTrainerStatus, MitVorzeichen<4>(wert));
}

void CTrainer::SetTrainerEuropaweit(int wert) {
    Beschreibung(m_stTrainerBeschreibung.m_eTrainerEuropaweit, MitVorzeichen<3>(wert));
}

void CTrainer::SetWarNationalspieler(bool wert) { Beschreibung(m_stTrainerBeschreibung.m_bWarNationalspieler, wert); }

void CTrainer::SetWarErstligaspieler(bool wert) { Beschreibung(m_stTrainerBeschreibung.m_bWarErstligaspieler, wert); }

// This count and the three below have three bits and wrap instead of stopping: 7 is kept, 8
// becomes 0. Callers have to cap the number themselves.
void CTrainer::SetTitelMeister(int wert) { Beschreibung(m_stTrainerBeschreibung.m_ucTitelMeister, wert & 7); }

void CTrainer::SetTitelKonti1(int wert) { Beschreibung(m_stTrainerBeschreibung.m_ucTitelKonti1, wert & 7); }

void CTrainer::SetTitelKonti2(int wert) { Beschreibung(m_stTrainerBeschreibung.m_ucTitelKonti2, wert & 7); }

void CTrainer::SetTitelNationalmannschaft(int wert) {
    Beschreibung(m_stTrainerBeschreibung.m_ucTitelNationalmannschaft, wert & 7);
}

// The two top divisions want the full licence, the third at least the A licence.
bool CTrainer::HatNoetigenTrainerschein(const CLiga* liga) const {
    // StufeVon gives -1 without a league, which lands in the default branch: a coach without a
    // league needs no licence, and neither does one below the third level.
    switch (StufeVon(liga)) {
    case 0:
    case 1: return m_eTrainerschein == Trainerschein::Fussballlehrer;
    case 2: return m_eTrainerschein == Trainerschein::ALizenz || m_eTrainerschein == Trainerschein::Fussballlehrer;
    default: return true;
    }
}

// Returns the ability itself when it is in the list and 0 otherwise: 5 gives 5, 4 gives 0. As 0 is
// not in the list, it can serve as the answer for "not trainable".
int CTrainer::TrainierbareFaehigkeit(int faehigkeit) {
    constexpr int kTrainierbar[] = {1, 3, 5, 6, 8, 9, 10, 11, 13, 14, 15, 18};
    return std::find(std::begin(kTrainierbar), std::end(kTrainierbar), faehigkeit) != std::end(kTrainierbar)
               ? faehigkeit
               : 0;
}

// The coach type has to be set beforehand, as it selects both the preset row and the range of
// reputations. A Trainer of quality 0 starts from 12, 10, 9, 9, 4, 7, 6, 5; reputation 3 adds 2 to
// the tactical value and takes 1 each from motivation and player development, which leaves 12, 12,
// 8, 9, 4, 6, 6, 5.
void CTrainer::WuerfleTrainingskompetenz(int qualitaet) {
    const AufgabenTyp typ = m_eAngestellterTyp;
    // The presets stop at quality 4; a weaker coach starts from the weakest row.
    Kompetenzen werte = VorgabeFuer(typ).nachQualitaet[std::clamp(qualitaet, 0, 4)];
    const int ruf = WuerfleRuf(typ);
    // The rolled reputation is stored along with the competences, so what he is known for agrees
    // with the shifts applied below.
    SetRuf(ruf);
    const Kompetenzen& anpassung =
        typ == AufgabenTyp::Konditionstrainer && ruf == 9 ? kRufAnpassungKonditionstrainer9 : kRufAnpassung[ruf];
    for (std::size_t i = 0; i < werte.size(); ++i) werte[i] += anpassung[i];
    SetTrainingskompetenz(AusWerten(werte));
}

// Sessions live in a user's event queue, so a club without a user books none and the remembered id
// stays as it was. The kind of training is read from m_eSchwerpunkt, which has to be set before
// this call.
void CTrainer::PlaneAmateurtraining() {
    const CVerein* verein = GetVereinObjekt();
    CUser* user = verein ? verein->GetUserObjekt() : nullptr;
    if (!user) return;
    SetEreignisId(
        user->Plane<CEreignisAmateurtrainer>(NaechsterMontag(), m_iTeamId, static_cast<TrainingsTyp>(m_eSchwerpunkt)));
}

// The session books itself again every week under a new serial, so the one remembered names only its first week:
// what is cancelled is every session of his team still in the manager's queue. A team has one choice of training at a
// time, and a new choice, or none, replaces the old one instead of running beside it for good.
void CTrainer::StreicheAmateurtraining() {
    const CVerein* verein = GetVereinObjekt();
    if (CUser* user = verein ? verein->GetUserObjekt() : nullptr) {
        for (const CEreignis* ereignis : user->GetEigeneEreignisseVonTyp(EreignisTyp::Amateurtrainer)) {
            // The cast relies on the queue having been asked for this one event type. The team
            // comparison spares the sessions of the manager's other teams.
            if (static_cast<const CEreignisAmateurtrainer*>(ereignis)->GetTeamId() == m_iTeamId)
                user->RemoveEreignis(ereignis->GetSerial());
        }
    }
    // The id is cleared even when no user was found, so no stale serial remains.
    SetEreignisId(-1);
}

int CTrainer::HandleTrainerBefehl(std::uint32_t code, CBefehlsDaten daten) {
    // Read once for all commands. The commands that need a number do nothing when it is missing;
    // the two that only assign a task ignore it.
    const auto zahl = daten.Lies<std::int32_t>();
    switch (static_cast<TrainerBefehl>(code)) {
    case TrainerBefehl::SetzeZielvorgabe:
        if (!zahl) break;
        SetZielvorgabe(*zahl);
        // A new target cancels a booked session only if one is remembered, and books no
        // replacement.
        if (m_iEreignisId != -1) StreicheAmateurtraining();
        break;
    case TrainerBefehl::SetzeSchwerpunkt:
        if (!zahl) break;
        // The order matters: PlaneAmateurtraining reads the focus set here, and the old sessions
        // have to go before the new one is booked, as StreicheAmateurtraining removes all sessions
        // of the team and would take the new one with them.
        SetSchwerpunkt(*zahl);
        StreicheAmateurtraining();
        if (*zahl != kKeinAmateurtraining) PlaneAmateurtraining();
        break;
    case TrainerBefehl::SetzeSystem:
        if (zahl) SetBevorzugtesSystem(*zahl);
        break;
    case TrainerBefehl::SetzeSonderschicht:
        if (!zahl) break;
        // One number carries both settings: -1 switches the extra shift off and is stored as the
        // player id, anything else switches it on for that player.
        SetSonderschicht(*zahl != -1);
        SetSonderschichtSpielerId(*zahl);
        break;
    case TrainerBefehl::Assistieren: SetAufgabe(Aufgabe::TrainingAssistieren); break;
    case TrainerBefehl::TrainingLeiten: SetAufgabe(Aufgabe::TrainingLeiten); break;
    }
    // The result is 0 in every case, also for an unknown code or a missing number, so it does not
    // tell the caller whether anything changed.
    return 0;
}

// One function serves writing and reading, so the sequence of the fields is the save format:
// moving, adding or removing one makes existing records unreadable in their old form. The Fuellung
// entries hold places in the record that carry no member.
template <class Archiv>
void CTrainer::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Trainer);
    auto [verhaeltnis, abnutzung] = Betreuung();
    a(m_ucBevorzugtesSystem, m_ucTrainerjahre, m_ucAktuellerStatusImVerein, Fuellung(1), m_iReputationWachstum,
      m_uiReputationErfolge, m_uiReputationStationen, m_uiReputationsPunkte);
    a(m_iSonderschichtSpielerId, m_iTeamId, m_iVertragId, m_iEreignisId, m_iPunktequote, m_uiAnsehen, m_eZielvorgabe,
      m_eTrainerschein, m_eSchwerpunkt);
    a(Bitset(), m_stTrainingskompetenz, Fuellung(1), verhaeltnis, abnutzung, Fuellung(2), m_stTrainerBeschreibung);
    a(m_mapReputation, m_vStationen);
    // Comes after all fields because on loading the licence has to be read before it can be
    // checked.
    PruefeTrainerschein(a);
}

template <class Archiv>
void CTrainer::PruefeTrainerschein(Archiv& a) const {
    // A coach holds the basic licence or one of the two that the league rules ask for; the front end is given it
    // as it stands.
    a.Pruefe(IstEinsVon(m_eTrainerschein, Trainerschein::Basis, Trainerschein::ALizenz, Trainerschein::Fussballlehrer));
}

// The partial record: Teilmaske comes first since the mask decides which of the following fields
// are present, and reader and writer then have to go through them in the same order. A new field
// needs its own TrainerFeld bit, passed by its setter and used here.
template <class Archiv>
void CTrainer::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::Trainer);
    Teilmaske(a, kErstesFreiesBit, Zahl(TrainerFeld::Anzahl));
    auto [verhaeltnis, abnutzung] = Betreuung();
    a.Wenn(TrainerFeld::System, m_ucBevorzugtesSystem);
    a.Wenn(TrainerFeld::Trainerjahre, m_ucTrainerjahre);
    a.Wenn(TrainerFeld::StatusImVerein, m_ucAktuellerStatusImVerein);
    a.Wenn(TrainerFeld::Wachstum, m_iReputationWachstum);
    a.Wenn(TrainerFeld::Erfolge, m_uiReputationErfolge);
    a.Wenn(TrainerFeld::ReputationStationen, m_uiReputationStationen);
    a.Wenn(TrainerFeld::Punkte, m_uiReputationsPunkte);
    a.Wenn(TrainerFeld::SonderschichtSpieler, m_iSonderschichtSpielerId);
    a.Wenn(TrainerFeld::Team, m_iTeamId);
    a.Wenn(TrainerFeld::Vertrag, m_iVertragId);
    a.Wenn(TrainerFeld::Ereignis, m_iEreignisId);
    a.Wenn(TrainerFeld::Punktequote, m_iPunktequote);
    a.Wenn(TrainerFeld::Zielvorgabe, m_eZielvorgabe);
    a.Wenn(TrainerFeld::Trainerschein, m_eTrainerschein);
    // Runs whether or not the licence is part of this record, so it checks the value that the
    // coach holds at this point.
    PruefeTrainerschein(a);
    a.Wenn(TrainerFeld::Schwerpunkt, m_eSchwerpunkt);
    a.Wenn(TrainerFeld::Bitset, Bitset());
    a.Wenn(TrainerFeld::Trainingskompetenz, m_stTrainingskompetenz);
    // Both words share one bit, so a change of the wear also carries the relationship to the
    // players.
    a.Wenn(TrainerFeld::Betreuung, verhaeltnis, abnutzung);
    a.Wenn(TrainerFeld::Beschreibung, m_stTrainerBeschreibung);
    a.Wenn(TrainerFeld::Reputation, m_mapReputation);
    a.Wenn(TrainerFeld::Stationen, m_vStationen);
}

// The base class writes its part first; Load, SaveDelta and LoadDelta keep the same order, as the
// coach's data follows directly in the stream.
void CTrainer::Save(CSpielstand* spielstand) {
    CAngestellte::Save(spielstand);
    CSchreiber a(spielstand);
    Felder(a);
}

void CTrainer::Load(CSpielstand* spielstand) {
    CAngestellte::Load(spielstand);
    CLeser a(spielstand);
    Felder(a);
    // The points may just have been replaced, so a value remembered from before the load must not
    // be used.
    m_bReputationsWertGemerkt = false;
}

void CTrainer::SaveDelta(CSpielstand* spielstand) {
    CAngestellte::SaveDelta(spielstand);
    CSchreiber a(spielstand);
    Aenderungen(a);
}

void CTrainer::LoadDelta(CSpielstand* spielstand) {
    CAngestellte::LoadDelta(spielstand);
    CLeser a(spielstand);
    Aenderungen(a);
    // Cleared whether or not the points were in the partial record; at worst the value is worked
    // out once more.
    m_bReputationsWertGemerkt = false;
}

void CTrainer::Describe(NPropertySystem::CSenke& senke) const {
    // Bitset and Betreuung are not const because loading writes through what they return; here the
    // result is only read.
    auto& selbst = const_cast<CTrainer&>(*this);
    auto [verhaeltnis, abnutzung] = selbst.Betreuung();
    senke("m_ucBevorzugtesSystem:number#Bevorzugtes Spielsystem", m_ucBevorzugtesSystem);
    senke("m_ucTrainerjahre:number#Trainerjahre", m_ucTrainerjahre);
    senke("m_ucAktuellerStatusImVerein:number#Aktueller Status im Verein", m_ucAktuellerStatusImVerein);
    senke("m_uiReputationErfolge:number#Anzahl Reputationserfolge", m_uiReputationErfolge);
    senke("m_iReputationWachstum:number#Reputationswachstum", m_iReputationWachstum);
    senke("m_uiReputationStationen:number#Anzahl Reputationsstationen", m_uiReputationStationen);
    senke("m_iSonderschichtSpielerId:number#Spieler ID für Sonderschicht", m_iSonderschichtSpielerId);
    senke("m_iTeamId:number#Team ID", m_iTeamId);
    senke("m_iVertragId:number#Vertrags ID", m_iVertragId);
    senke("m_iEreignisId:number#Ereignis ID", m_iEreignisId);
    senke("m_uiAnsehen:number#Ansehen", m_uiAnsehen);
    senke("m_eZielvorgabe:number#Zielvorgabe", m_eZielvorgabe);
    senke("m_eTrainerschein:number#Trainerschein", m_eTrainerschein);
    senke("m_eSchwerpunkt:number#Trainingsschwerpunkt", m_eSchwerpunkt);
    // The names and widths in this text and the bitfield texts below describe the packed layout to
    // the reader of the property, so they have to follow the Bit entries in the same order and
    // with the same sizes.
    Beschreibe(senke, "m_stBitset:bitfield(m_bAbwesend:1,m_bSonderschicht:1)#Bitfield", selbst.Bitset());
    Beschreibe(senke,
               "m_stTrainingskompetenz:bitfield(allgemeineTrainingsgestaltung:4,taktischeKompetenz:4,"
               "Motivationsfaehigkeit:4,Fitnesstraining:4,Torwarttraining:4,Spielerfoerderung:4,"
               "UmgangMitJungenSpielern:4,Charakterbildung:4)#Bitfield",
               m_stTrainingskompetenz);
    Beschreibe(senke, "m_stBetreuung:bitfield(VerhaeltnisZuSpielern:3,Abnutzung:9)#Bitfield",
               std::make_pair(verhaeltnis, abnutzung));
    Beschreibe(senke,
               "m_stTrainerBeschreibung:bitfield(m_eFaehigkeit:6,m_ePhilosophie:4,m_eRuf:5,m_eReputation:5,"
               "m_eBeliebtheit:4,m_eTrainerStatus:4,m_eTrainerEuropaweit:3,m_bWarNationalspieler:1,"
               "m_bWarErstligaspieler:1,m_ucTitelMeister:3,m_ucTitelKonti1:3,m_ucTitelKonti2:3,"
               "m_ucTitelNationalmannschaft:3)#Bitfield",
               m_stTrainerBeschreibung);
    CAngestellte::Describe(senke);
}
