// The captain, the team council and the climate around a team.

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "contracts/SpielerVertrag.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "people/Trainer.h"
#include "spielkern/IFans.h"
#include "statistics/StatistikVereinEwig.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"

namespace {

/// A leader goes before everybody else; among equals the stronger one.
CSpieler* BesterKapitaen(const std::vector<CSpieler*>& kandidaten, CSpieler* bester) {
    const auto eignung = [](const CSpieler* s) {
        return std::pair(s->HatEigenschaft(Eigenschaft::Fuehrungsspieler), s->GetAktuelleStaerke());
    };
    // The current holder only loses to a strictly better candidate, since an equal one is skipped.
    // Without a holder the first candidate is taken whatever his strength, so the result is null
    // only for an empty list.
    auto besteEignung = bester ? eignung(bester) : std::pair(false, 0.0f);
    for (CSpieler* spieler : kandidaten) {
        const auto seine = eignung(spieler);
        if (bester && seine <= besteEignung) continue;
        bester = spieler;
        besteEignung = seine;
    }
    return bester;
}

// Accepts null because callers pass the result of a lookup, and a team may have no previous
// captain.
void AendereForm(CSpieler* spieler, int um) {
    if (spieler) spieler->SetForm(spieler->GetForm() + um);
}

/// The manager who is told about his first team's council.
CUser* Ratsempfaenger(const CTeam& team) {
    return team.IstProfiteam() && team.GetVereinObjekt() && !team.GetVereinObjekt()->IstComputer() ? team.GetManager()
                                                                                                   : nullptr;
}

/// The bands 1 to 5 of the values 1 to 12.
using Baender = std::array<int, 12>;
constexpr Baender kStimmungsband{1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5};
constexpr Baender kDisziplinband{1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5};

// Values start at 1, so discipline 9 reads index 8 and gives band 4. Zero and values above 12 fall
// into band 1 instead of reading past the table.
int Band(const Baender& baender, std::size_t wert) {
    return wert >= 1 && wert <= baender.size() ? baender[wert - 1] : 1;
}

bool NenntGegner(const std::vector<SGegnerBilanz>& bilanzen, int teamId) {
    return std::any_of(bilanzen.begin(), bilanzen.end(),
                       [&](const SGegnerBilanz& bilanz) { return bilanz.GegnerId == teamId; });
}

/// A far greater opponent daunts, a far smaller one encourages.
int Klassenunterschied(int eigene, int gegner) {
    // Up to two classes of difference count as even and give 0. From class 3 against 6 the result
    // is -0.5 - 0.5 * 1 = -1, against 8 it is -2.
    if (gegner > eigene + 2) return ZuInt(-0.5 - 0.5 * (gegner - eigene - 2));
    return gegner + 2 < eigene ? ZuInt((eigene - gegner - 1) / 3.0 + 0.5) : 0;
}

} // namespace

void CTeam::SetKapitaen(int id) {
    // Naming the same captain again must change nothing, otherwise he would lose and regain
    // motivation and the change would be counted.
    if (id == m_iKapitaenId) return;
    // The old captain has to be looked up before the ID is overwritten. Either lookup may find
    // nobody, and the ID is stored all the same.
    if (CSpieler* alter = Finde<CSpieler>(m_iKapitaenId)) alter->SetMotivation(alter->GetMotivation() - 10);
    m_iKapitaenId = id;
    if (CSpieler* neuer = Finde<CSpieler>(id)) neuer->SetMotivation(neuer->GetMotivation() + 10);
    AddiereBegrenzt(m_u8Kapitaenswechsel, 1);
    MarkChanged(Feld::Kapitaen, Feld::Kapitaenswechsel);
}

void CTeam::BestimmeKapitaen(KapitaenswechselGrund grund) {
    CSpieler* alter = Finde<CSpieler>(m_iKapitaenId);
    std::vector<CSpieler*> kandidaten = Spieler();
    // The current captain is left out, so this picks a different player or none. Newcomers are not
    // eligible.
    std::erase_if(kandidaten, [&](const CSpieler* s) { return s == alter || s->IstNeuzugang(); });
    const CSpieler* neuer = BesterKapitaen(kandidaten, nullptr);
    // The old captain's form drops even when no successor is found and he stays in office.
    if (IstEinsVon(grund, KapitaenswechselGrund::Formschwaeche, KapitaenswechselGrund::Absetzung))
        AendereForm(alter, -1);
    if (!neuer) return;
    // The new captain is set before his council seat is refilled: the election bars whoever is
    // captain at that moment, so the former captain can already stand for the seat.
    SetKapitaen(neuer->GetId());
    ErsetzeMannschaftsrat(neuer->GetId());
}

void CTeam::WaehleKapitaenComputer() {
    constexpr std::size_t kSchwaechste = 8;
    std::vector<CSpieler*> kandidaten = Spieler();
    std::erase_if(kandidaten, [](const CSpieler* s) { return s->IstNeuzugang(); });
    // A squad made up of newcomers only still gets a captain, chosen from all of them.
    if (kandidaten.empty()) kandidaten = Spieler();
    SortiereNachStaerke(kandidaten);
    // Cuts the eight at the end of the sorted list but keeps at least one: 20 candidates leave 12,
    // and 8 or fewer leave 1.
    if (!kandidaten.empty()) kandidaten.resize(kandidaten.size() > kSchwaechste ? kandidaten.size() - kSchwaechste : 1);
    // The current captain competes even if the cut removed him from the list, and he wins ties. If
    // he stays, SetKapitaen returns at once.
    if (const CSpieler* bester = BesterKapitaen(kandidaten, Finde<CSpieler>(m_iKapitaenId))) {
        SetKapitaen(bester->GetId());
        ErsetzeMannschaftsrat(bester->GetId());
    }
}

void CTeam::WechsleKapitaen(int spielerId, KapitaenswechselGrund grund) {
    CSpieler* alter = Finde<CSpieler>(m_iKapitaenId);
    // The captain is one of the team's own players.
    CSpieler* neuer = EnthaeltSpieler(spielerId) ? Finde<CSpieler>(spielerId) : nullptr;
    // An outsider, an unknown ID or the present captain ends the call before anything is changed.
    if (!neuer || neuer == alter) return;
    SetKapitaen(neuer->GetId());
    // The captain holds no seat on the council: a member who becomes captain leaves his seat to a successor.
    ErsetzeMannschaftsrat(neuer->GetId());
    // A change for misconduct or for a new start is a measure that the board and the team reward; one made again
    // within the week is none, and gains nothing: swapping the captain back and forth would raise them at will.
    constexpr int kWoche = 7;
    const int heute = static_cast<int>(Heute().GetJulianisch());
    // After a reward on day 100 a change on day 106 earns nothing, while one on day 107 does.
    const bool belohnt = IstEinsVon(grund, KapitaenswechselGrund::Fehlverhalten, KapitaenswechselGrund::Neuanfang) &&
                         (!m_oKapitaenswechselBelohnt || heute - *m_oKapitaenswechselBelohnt >= kWoche);
    // Only a rewarded change restarts the week; unrewarded ones in between do not prolong the
    // wait.
    if (belohnt) m_oKapitaenswechselBelohnt = heute;
    switch (grund) {
    case KapitaenswechselGrund::Formschwaeche: AendereForm(alter, -2); break;
    case KapitaenswechselGrund::Fehlverhalten:
        // The former captain's form suffers in any case; only the gains below depend on the
        // reward.
        AendereForm(alter, -1);
        if (!belohnt) break;
        if (CVerein* verein = GetVereinObjekt()) verein->SetVorstandsvertrauen(verein->GetVorstandsvertrauen() + 2);
        AendereDisziplin(2);
        break;
    case KapitaenswechselGrund::Neuanfang:
        if (belohnt) AendereDisziplin(2);
        break;
    case KapitaenswechselGrund::Absetzung:
        AendereForm(alter, -3);
        AendereForm(neuer, 1);
        break;
    }
    // The team does not respect a troublemaker, a youngster or a weak player.
    const bool zuSchwach = neuer->GetAktuelleStaerke() + 2.0 < GetKaderstaerke() * static_cast<double>(1.0f / 18.0f);
    // Checked for every reason of change, and deducted once even if several conditions hold. With
    // a squad strength of 180 the average is about 10, so a captain at 7.5 is too weak and one at
    // 8.5 is not.
    if (neuer->HatEigenschaft(Eigenschaft::Skandalnudel) || neuer->GetAlter() < 23 || zuSchwach) AendereDisziplin(-1);
}

// Gives the seat's index, or -1 for a player without one. Empty seats hold -1 themselves, so ask
// only with a real player ID.
int CTeam::GetRatsplatz(int spielerId) const {
    const auto sitz = std::find(m_aiRatsmitglieder.begin(), m_aiRatsmitglieder.end(), spielerId);
    return sitz == m_aiRatsmitglieder.end() ? -1 : static_cast<int>(sitz - m_aiRatsmitglieder.begin());
}

// Fills every vacant seat and leaves occupied ones alone. Returns the player elected last, or -1
// if nobody was.
int CTeam::WaehleMannschaftsrat(int ausgenommenId) {
    constexpr std::size_t kEngereWahl = 11;
    constexpr int kRestlaufzeit = 180;
    int letzter = -1;
    int gewaehlte = 0;
    for (int& sitz : m_aiRatsmitglieder) {
        if (sitz != -1) continue;
        // The candidates are gathered anew for each seat, so that a player elected a moment ago
        // drops out through GetRatsplatz.
        std::vector<CSpieler*> kandidaten = Spieler();
        std::erase_if(kandidaten, [&](const CSpieler* s) {
            if (s->GetId() == ausgenommenId || s->IstNeuzugang()) return true;
            const CSpielerVertrag* vertrag = s->GetAktuellerVertrag();
            // A contract with fewer than 180 days left rules a player out; a player without a
            // current contract is not barred by this test.
            return (vertrag && vertrag->TageBisDatum(false) < kRestlaufzeit) || s->GetId() == m_iKapitaenId ||
                   GetRatsplatz(s->GetId()) != -1;
        });
        // With nobody eligible the seat stays at -1 and can be filled by a later election.
        if (kandidaten.empty()) continue;
        // Two sorts decide: the eleven with the highest base strength are shortlisted, then the
        // oldest of them takes the seat.
        SortiereAbsteigend(kandidaten, [](const CSpieler* s) { return s->GetGrundStaerke(); });
        kandidaten.resize(std::min(kandidaten.size(), kEngereWahl));
        SortiereAbsteigend(kandidaten, [](const CSpieler* s) { return s->GetAlter(); });
        sitz = letzter = kandidaten.front()->GetId();
        ++gewaehlte;
    }
    // Only an election of two or more members is announced here; for a single seat
    // ErsetzeMannschaftsrat writes its own mail.
    if (CUser* user = gewaehlte > 1 ? Ratsempfaenger(*this) : nullptr) {
        const int cotrainer = GetRollenId18(GetVereinObjekt());
        CEMail* mail = user->AddEMail("EMAIL_MANNSCHAFTSRAT_NEUWAHL", cotrainer, 1);
        for (const int mitglied : m_aiRatsmitglieder) mail->SpielerName(mitglied);
        mail->Name(cotrainer);
    }
    MarkChanged();
    return letzter;
}

void CTeam::ErsetzeMannschaftsrat(int spielerId) {
    const int sitz = GetRatsplatz(spielerId);
    if (sitz == -1) return;
    // The seat must be vacated first, as the election fills only seats holding -1. Passing the
    // leaving player as excluded keeps him from being elected straight back.
    m_aiRatsmitglieder[sitz] = -1;
    const int nachfolger = WaehleMannschaftsrat(spielerId);
    if (CUser* user = Ratsempfaenger(*this)) {
        const int cotrainer = GetRollenId18(GetVereinObjekt());
        user->AddEMail("NEUES_MITGLIED_MANNSCHAFTSRAT", cotrainer, 1)->SpielerName(nachfolger).Name(cotrainer);
    }
}

int CTeam::GetManagerwertA() const {
    const CUser* user = GetManager();
    // Halves and rounds up, so 5 gives 3 and 6 gives 3.
    return user ? (user->m_i8Spieleruebereinstimmung + 1) / 2 : 0;
}

int CTeam::GetManagerwertB() const {
    const CUser* user = GetManager();
    // The signed byte is read as unsigned: a stored -56 counts as 200 and gives 100.
    return user ? (static_cast<std::uint8_t>(user->m_i8Systemuebereinstimmung) + 1) / 2 : 0;
}

std::uint8_t CTeam::GetManagerwertC() const {
    const CUser* user = GetManager();
    // The fallback of 1 is neutral for GetSpielbrisanz, which adds a point only above 1.
    return user ? user->m_u8Kennwert13 : std::uint8_t{1};
}

int CTeam::GetManagerwertD() const {
    const CUser* user = GetManager();
    return user ? user->m_iKennwert14 : -1;
}

const std::vector<int>* CTeam::GetManagerlisteA() const {
    const CUser* user = GetManager();
    // Points into the manager's own list, so it is valid only as long as he is; null without a
    // manager.
    return user ? &user->m_viZusatzlisteA : nullptr;
}

const std::vector<int>* CTeam::GetManagerlisteB() const {
    const CUser* user = GetManager();
    return user ? &user->m_viZusatzlisteB : nullptr;
}

int CTeam::BerechneListenbetrag(const std::vector<int>& liste) const {
    const CUser* user = GetManager();
    // The amount is the front end's, any 32-bit number: the product is taken wide and given as far as 32 bits reach.
    return user ? Auf32(std::ssize(liste) * std::int64_t{user->m_iSiegpraemieProSpieler}) : 0;
}

int CTeam::ZaehleWochentermine(const CDatum& datum) const {
    const CUser* user = GetManager();
    const CTermine* kalender = user ? user->GetTermineObjekt() : nullptr;
    if (!kalender) return 0;
    const STerminWoche woche = kalender->GetWoche(datum);
    int spiele = 0;
    for (std::size_t tag = 0; tag < 7; ++tag) {
        for (std::size_t teil = 0; teil < 3;) {
            // The week is a flat list of three slots a day: the second slot of the third day is 3
            // * 2 + 1 = 7.
            const STermin& termin = woche.termine[3 * tag + teil];
            const bool spiel =
                IstEinsVon(termin.m_iArt, TerminArt::Ligaspiel, TerminArt::Pokalspiel, TerminArt::Freundschaftsspiel);
            spiele += spiel;
            // A match of duration 2 in the first slot moves on to the third, so it is counted
            // once. The minimum of 1 keeps the loop advancing when the duration is 0.
            teil += spiel ? std::max<std::size_t>(termin.m_u8Dauer, 1) : 1;
        }
    }
    return spiele;
}

bool CTeam::HatWochentermine() const { return ZaehleWochentermine(Heute()) > 0; }

int CTeam::GetTrainerwert() const {
    const CTrainer* trainer = GetTrainerObjekt();
    return trainer ? trainer->GetAbnutzung() : 0;
}

int CTeam::GetTeamgeistNote() const {
    // Values of 3 and 4 from the manager and discipline 9, which is band 4, make 11 / 3 + 0.5,
    // about 4.17, before conversion.
    return ZuInt((GetManagerwertB() + GetManagerwertA() + Band(kDisziplinband, m_u8Disziplin)) / 3.0 + 0.5);
}

int CTeam::GetGesamtstimmung() const {
    // The division is whole, so trainer wear below 100 costs nothing. Mood 8, wear 250 and a match
    // value of 3 give 4 - 2 + 3 + 5 = 10.
    const int summe = Band(kStimmungsband, m_u8Stimmung) - GetTrainerwert() / 100 + GetSpielbrisanz() + 5;
    const IFans* fans = GetVereinObjekt() ? GetVereinObjekt()->GetFans() : nullptr;
    // The fans are a fourth part of the average; without them the sum is divided by three, so
    // their absence does not drag the mood down.
    return ZuInt((fans ? (summe + fans->GetAtmosphaereKurz() / 20) / 4.0 : summe / 3.0) + 0.5);
}

std::uint8_t CTeam::GetSpielbrisanz() const {
    int brisanz = 3;
    SNaechstesSpiel spiel;
    const ITeam* gegner = GetNaechsterGegner(spiel, false);
    const CStatistikVereinEwig* statistik = GetStatistikVereinEwig(GetVereinObjekt());
    // Without a next opponent or club statistics the middle value 3 stands, subject only to the
    // manager's point below.
    if (gegner && statistik) {
        std::vector<SGegnerBilanz> angstgegner;
        std::vector<SGegnerBilanz> lieblingsgegner;
        statistik->GetAngstgegner(angstgegner);
        statistik->GetLieblingsgegner(lieblingsgegner);
        // This sets the value while the next line adds to it, so the order matters: an opponent on
        // both lists ends at 1 + 2 = 3.
        if (NenntGegner(angstgegner, gegner->GetId())) brisanz = 1;
        if (NenntGegner(lieblingsgegner, gegner->GetId())) brisanz += 2;
        // Opponents from another country are compared by international class, those from the same
        // country by club category.
        brisanz += gegner->GetLandId() != GetLandId()
                       ? Klassenunterschied(GetInternationaleKlasse(), gegner->GetInternationaleKlasse())
                       : Klassenunterschied(GetVereinsKategorie(), gegner->GetVereinsKategorie());
        if (gegner->GetLigaId() == m_iLigaId && spiel.m_eArt == SpielTyp::Liga &&
            Zahl(gegner->GetSaisonziel()) > Zahl(GetSaisonziel()) + 1)
            --brisanz;
    }
    if (GetManagerwertC() > 1) ++brisanz;
    // Clamped only at the end, since the steps may leave the range: a feared opponent two points
    // above gives 1 - 2 = -1, which becomes 1.
    return static_cast<std::uint8_t>(std::clamp(brisanz, 1, 5));
}
