/*
 * Runs a user's illegal dealings, which are paid from the fund in m_i32Schwarzgeld. PlaneAktion
 * stores an action with an appointment that carries its number; FuehreTerminAus finds it by that
 * number, draws its success, applies the effect and takes the price. Kinds other than blackmail
 * may then come out: PruefeAufdeckung and later FliegtAuf each set a further appointment, and
 * BearbeiteAufdeckung looks the action up again to expose, punish or drop it. A successful bribe
 * stays active until MarkiereVerwendet spends it. Since the number is the only link between these
 * steps, it must stay unique, across savegames too.
 */
#include "economy/Illegales.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "contracts/Vertrag.h"
#include "economy/Vereinskapital.h"
#include "events/KalenderEreignisse.h"
#include "events/TransferEreignisse.h"
#include "events/VereinsEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "foundation/Register.h"
#include "foundation/Ziehungen.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <limits>
#include <string>

/// An action's record in the user's block.
template <class Archiv>
void Felder(Archiv& a, SIllegaleAktion& aktion) {
    // Saving and loading both run through this one list, so its order is the layout in the
    // savegame: a field moved here would be read into the wrong member from older savegames.
    a(aktion.m_eArt, aktion.m_eStatus, aktion.m_i32Tag, aktion.m_i32Ziel1, aktion.m_i32Ziel2, aktion.m_i32Nummer);
}

namespace NSpielkern_dll {

namespace {

constexpr int ANZAHL_ARTEN = 12;
// Columns of the price table, picked by GetStufe: 0 is the dearest level, 4 the cheapest.
constexpr int ANZAHL_STUFEN = 5;

/// What kind of misdeed an action is when it comes out; blackmail never does.
enum Vergehen : std::int32_t {
    KommtNieAus = -1,
    // From here on the values are also the index into KEYS in StelleVerfahrenEin; renumbering them
    // means reordering that table.
    Bestechung = 0,
    Verleumdung = 1,
    Diebstahl = 2,
    Bilanzfaelschung = 3,
    Attentat = 4,
};

struct SAktionsdaten {
    // By level, from 0 to 4. GetAnzahlung adds a down payment for two of the bribes.
    std::int32_t kosten[ANZAHL_STUFEN];
    // Compared with a draw from 0 to 99: 0 never succeeds by itself, and 101 always does.
    std::int32_t erfolgProzent;
    // Days from planning to the appointment; PlaneAktion shortens them when the caller names an
    // earlier day.
    std::int32_t verzoegerung;
    Vergehen kategorie;
    // The stem of a mail key: FuehreAktionAus appends _ERFOLG or _MISSERFOLG to it.
    const char* mail;
};

// Indexed by the number of the IllegalesArt, so the rows must stand in the order of that
// enumeration, with the bribes first.
constexpr SAktionsdaten AKTIONEN[ANZAHL_ARTEN] = {
    {{150000, 60000, 20000, 10000, 5000}, 50, 1, Bestechung, "EMAIL_ILLEGALES_BESTECHUNG_SCHIEDSRICHTER"},
    {{160000, 70000, 30000, 15000, 10000}, 40, 1, Bestechung, "EMAIL_ILLEGALES_BESTECHUNG_SCHLUESSELSPIELER"},
    {{100000, 40000, 20000, 10000, 7000}, 50, 1, Bestechung, "EMAIL_ILLEGALES_BESTECHUNG_BUSFAHRER"},
    {{150000, 60000, 20000, 10000, 5000}, 30, 7, KommtNieAus, "EMAIL_ILLEGALES_ERPRESSUNG_PRAESIDENT"},
    {{150000, 60000, 20000, 10000, 5000}, 0, 7, KommtNieAus, "EMAIL_ILLEGALES_ERPRESSUNG_SCHIEDSRICHTER"},
    {{150000, 60000, 20000, 10000, 5000}, 40, 7, KommtNieAus, "EMAIL_ILLEGALES_ERPRESSUNG_STARSPIELER"},
    {{150000, 70000, 30000, 15000, 10000}, 70, 1, Verleumdung, "EMAIL_ILLEGALES_VERLEUMDUNG_VEREIN"},
    {{100000, 40000, 20000, 10000, 7000}, 55, 1, Verleumdung, "EMAIL_ILLEGALES_VERLEUMDUNG_SPIELER"},
    {{100000, 40000, 20000, 10000, 7000}, 55, 1, Verleumdung, "EMAIL_ILLEGALES_VERLEUMDUNG_TRAINER"},
    {{100000, 40000, 20000, 10000, 7000}, 55, 1, Diebstahl, "EMAIL_ILLEGALES_DIEBSTAHL"},
    {{75000, 30000, 10000, 5000, 5000}, 101, 1, Bilanzfaelschung, "EMAIL_ILLEGALES_BILANZFAELSCHUNG"},
    {{75000, 30000, 10000, 5000, 5000}, 40, 1, Attentat, "EMAIL_ILLEGALES_ATTENTAT"},
};

/// The same for every category: threshold and weeks until it comes out, and until it is confirmed.
constexpr int AUFDECKUNG_SCHWELLE = 10;
constexpr int AUFDECKUNG_WOCHEN = 4;
constexpr int BESTAETIGUNG_SCHWELLE = 50;
constexpr int BESTAETIGUNG_WOCHEN = 1;

constexpr std::int32_t ABSENDER_KONTAKT = 8;
/// An action for today must be planned before this hour.
constexpr int LETZTE_STUNDE_HEUTE = 6;

// The guard for every access to AKTIONEN: a kind must pass it before it reaches Daten, which
// indexes the table without a check of its own.
bool IstArt(IllegalesArt art) { return Zahl(art) >= 0 && Zahl(art) < ANZAHL_ARTEN; }
// Tests a range, so it relies on the enumeration running without gaps from ERLEDIGT_ERFOLG to
// BESTECHUNG_AKTIV. A new state belongs between the two, or Load will reject it.
bool IstStatus(IllegalesStatus status) {
    return Zahl(status) >= Zahl(IllegalesStatus::ERLEDIGT_ERFOLG) &&
           Zahl(status) <= Zahl(IllegalesStatus::BESTECHUNG_AKTIV);
}
const SAktionsdaten& Daten(IllegalesArt art) { return AKTIONEN[Zahl(art)]; }
// Relies on the three bribes being the lowest kinds. A bribe added further down would be paid for
// and finished like any other action.
bool IstBestechung(IllegalesArt art) { return Zahl(art) <= Zahl(IllegalesArt::BESTECHUNG_BUSFAHRER); }
std::int32_t HeuteTag() { return static_cast<std::int32_t>(Heute().GetJulianisch()); }

// Keeps the present hour, so the appointment falls on the same time of day as the event that
// causes it.
CDatum InTagen(int tage) {
    const CDatum& heute = Heute();
    return CDatum::AusJulianisch(heute.GetJulianisch() + tage, heute.GetOrdnung());
}

// Returns -1 when the team is unknown or belongs to no club.
std::int32_t VereinIdVon(std::int32_t teamId) {
    const CTeam* team = Finde<CTeam>(teamId);
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    return verein ? verein->GetId() : -1;
}

void SenkeVertrauen(CVerein* verein, int um) {
    if (verein) verein->SetVorstandsvertrauen(std::max(0, verein->GetVorstandsvertrauen() - um));
}

/// The most that one action takes from the fund: its price at the dearest level, and a bribe's down payment.
constexpr std::int64_t HoechsterPreis() {
    // Reckoned in 64 bits and with the 15 percent on each row, even for kinds without a down
    // payment, which makes it an upper bound for all of them. The largest entry, 160000, gives
    // 160000 + 24000 = 184000.
    std::int64_t hoechster = 0;
    for (const SAktionsdaten& daten : AKTIONEN)
        for (const std::int32_t kosten : daten.kosten)
            hoechster = std::max<std::int64_t>(hoechster, kosten + kosten / 100 * 15);
    return hoechster;
}

} // namespace

// Queries

KontaktStatus CIllegales::GetKontaktStatus() const {
    // Four meetings fit into a half-year: with 3 made another is still possible, with 4 it is not.
    // This test comes first, so too many meetings hide a planned action in the answer.
    if (m_i32Kontakte > 3) return KontaktStatus::ZuVieleTreffen;
    return GetGeplanteArt() != IllegalesArt::KEINE ? KontaktStatus::AktionGeplant : KontaktStatus::Moeglich;
}

// Answers 0 for an unknown kind and for a level outside the table, so a price of 0 does not prove
// that the kind exists.
std::int32_t CIllegales::GetKosten(IllegalesArt art) const {
    const std::int32_t stufe = GetStufe();
    if (!IstArt(art) || stufe < 0 || stufe >= ANZAHL_STUFEN) return 0;
    return Daten(art).kosten[stufe];
}

// The prices are whole hundreds, so dividing first loses nothing: 150000 / 100 * 15 = 22500.
// Bribing the bus driver takes no down payment, although it counts as a bribe elsewhere.
std::int32_t CIllegales::GetAnzahlung(IllegalesArt art) const {
    if (art != IllegalesArt::BESTECHUNG_SCHIEDSRICHTER && art != IllegalesArt::BESTECHUNG_SCHLUESSELSPIELER) return 0;
    return GetKosten(art) / 100 * 15;
}

// Searches from the back, because a planned action is the latest one added.
IllegalesArt CIllegales::GetGeplanteArt() const {
    for (auto it = m_vAktionen.rbegin(); it != m_vAktionen.rend(); ++it) {
        if (it->m_eStatus == IllegalesStatus::GEPLANT) return it->m_eArt;
    }
    return IllegalesArt::KEINE;
}

// Falls with the level: 100000 at level 0, 50000 at level 1, 20000 at level 4.
std::int32_t CIllegales::GetKontaktPreis() const { return 100000 / (GetStufe() + 1); }

bool CIllegales::BestechungGelingt() const {
    if (GetEntwicklerOptionen().m_bIllegalesBestechungKlapptImmer) return true;
    // A fund in debt is no fund that buys anyone. The front end asks before it offers the bribe: the chance is read
    // from the number the game would draw next and given back, so that asking, however often, changes no later draw
    // and answers the same until the game has drawn on.
    if (m_i32Schwarzgeld <= 100000) return false;
    // Must live until the draw below is done: the returned value is computed first, and only then
    // does this object go out of scope.
    const CZiehungenZurueck ziehungen;
    // One chance in twenty.
    return Zufall(20) == 0;
}

CVerein* CIllegales::GetVerein() const { return m_pUser ? m_pUser->GetVereinObjekt() : nullptr; }

// The index into the price columns: a low number is a high division and a high price. A division
// of level 0 stays at 0 in a country of class 4 and becomes 1 in one of another class, so a
// referee's bribe costs 150000 in the first and 60000 in the second.
std::int32_t CIllegales::GetStufe() const {
    const CVerein* verein = GetVerein();
    const CTeam* profis = verein ? Finde<CTeam>(verein->GetProfisId()) : nullptr;
    const CLiga* liga = profis ? profis->GetLigaObjekt() : nullptr;
    // Without a professional team in a league the level starts at 5, beyond the price table, and
    // GetKosten answers 0.
    std::int32_t stufe = liga ? liga->GetStufe() : 5;
    const CLand* land = verein ? Finde<CLand>(verein->GetLandId()) : nullptr;
    if (land && land->GetLigaKlasse() != 4) ++stufe;
    return stufe;
}

void CIllegales::MarkChanged() {
    if (m_pUser) m_pUser->MarkChanged();
}

// The one way in which this code changes the fund while the game runs, so that the user is marked
// as changed whenever the amount really differs.
void CIllegales::SetSchwarzgeld(std::int32_t betrag) {
    if (betrag == m_i32Schwarzgeld) return;
    m_i32Schwarzgeld = betrag;
    MarkChanged();
}

// The user's commands

void CIllegales::SetAbzweigung(std::uint8_t promille) {
    if (promille == m_u8Abzweigung) return;
    m_u8Abzweigung = promille;
    MarkChanged();
}

void CIllegales::UeberweiseAnVerein(std::int32_t betrag) {
    // Only money that is in the fund can leave it.
    if (betrag <= 0 || betrag > m_i32Schwarzgeld) return;
    // Fetched before any money moves: without these parts of the club there is no account to pay
    // into, and the fund keeps its money.
    CVereinsbestandteileUser* teile = ::GetVereinsbestandteileUser(GetVerein());
    if (!teile) return;
    CVereinskapital& kapital = teile->GetFinanzen();
    kapital.SetVermoegen(kapital.GetVermoegen() + betrag);
    SetSchwarzgeld(m_i32Schwarzgeld - betrag);
}

// The limit is tested by subtracting from the maximum, because adding first could itself overflow.
// With 2147483000 in the fund a deposit of 1000 is refused: 2147483647 - 1000 is less than what is
// already there.
void CIllegales::Einzahlen(std::int32_t betrag) {
    // Only money that the manager has can go into the fund, and only as much as its 32 bits can count.
    if (!m_pUser || betrag <= 0 || betrag > m_pUser->GetPrivatvermoegen() ||
        m_i32Schwarzgeld > std::numeric_limits<std::int32_t>::max() - betrag)
        return;
    SetSchwarzgeld(m_i32Schwarzgeld + betrag);
    m_pUser->AddPrivatgeld(-betrag, GFTKategorie::SCHWARZEKASSE, false);
}

// Returns the serial of the booked meeting, or -1 when none was made. The meeting counts towards
// the limit from its booking, not from the day it takes place.
std::int32_t CIllegales::Kontaktiere(const CDatum& datum) {
    // A meeting gone by, or beyond the calendar's last year, would never come, and still count as made; one on an
    // hour that no day has would set the game's clock to that hour.
    if (!m_pUser || GetKontaktStatus() != KontaktStatus::Moeglich || !KannTerminKommen(datum)) return -1;
    CTermine* termine = m_pUser->GetTermineObjekt();
    const STerminPosition position = STerminPosition::ZurStunde(datum);
    if (!termine || !termine->IstFrei(position, 1)) return -1;
    auto treffen = std::make_unique<CEreignisJohnDoe>(datum, m_pUser->GetId());
    // Read before the event is moved away below; afterwards treffen is empty.
    const std::int32_t serial = treffen->GetSerial();
    AddiereBegrenzt(m_i32Kontakte, 1);
    MarkChanged();
    m_pUser->AddEreignis(std::move(treffen));
    termine->BucheTermin(position, TerminArt::JohnDoe, m_pUser->GetId(), serial);
    return serial;
}

// Normally counts up by one. The comparison is made in 64 bits, so that adding 1 to a very high
// last number cannot overflow.
std::int32_t CIllegales::NeueNummer() {
    // A load takes a last number only with room for the next after it. There the last number stays, and the lowest
    // number that no action holds is taken: counting on would write a savegame that its own load refuses.
    if (std::int64_t{m_i32LetzteNummer} + 1 < CRegisterKern::HOECHSTER_GELADENER_ZAEHLER) return ++m_i32LetzteNummer;
    std::vector<std::int64_t> belegt;
    for (const SIllegaleAktion& aktion : m_vAktionen) belegt.push_back(aktion.m_i32Nummer);
    return static_cast<std::int32_t>(CRegisterKern::KleinsteFreie(std::move(belegt), 1));
}

// The caller supplies the kind, the targets and a latest day, or -1 for none; state, day and
// number are set here whatever he passes. A refusal is silent: no action is stored and no
// appointment made.
void CIllegales::PlaneAktion(SIllegaleAktion aktion) {
    if (!m_pUser || !IstArt(aktion.m_eArt)) return;
    // New actions go to the back, and only when the last one is no longer planned, so looking at
    // the last is enough to keep a single plan open.
    if (!m_vAktionen.empty() && m_vAktionen.back().m_eStatus == IllegalesStatus::GEPLANT) return;
    // The money is only required here, not taken: FuehreAktionAus collects it on the day. A
    // referee's bribe at level 0 needs 150000 + 22500 = 172500 in the fund.
    if (GetKosten(aktion.m_eArt) + GetAnzahlung(aktion.m_eArt) > m_i32Schwarzgeld) return;
    std::int32_t tag = HeuteTag() + Daten(aktion.m_eArt).verzoegerung;
    // The earlier of the two days wins. With today at 1000 and a delay of 7, a latest day of 1003
    // gives 1003, while 1010 leaves 1007.
    if (aktion.m_i32Tag != -1 && tag > aktion.m_i32Tag) tag = aktion.m_i32Tag;
    // An appointment that has passed would never come, and its action would block every later one.
    const CDatum& heute = Heute();
    if (tag < HeuteTag() || (tag == HeuteTag() && heute.GetOrdnung() >= LETZTE_STUNDE_HEUTE)) return;
    aktion.m_eStatus = IllegalesStatus::GEPLANT;
    aktion.m_i32Tag = tag;
    aktion.m_i32Nummer = NeueNummer();
    m_vAktionen.push_back(aktion);
    MarkChanged();
    // The event holds the number instead of a pointer, since the actions lie in a vector that
    // grows and shrinks. Its hour is LETZTE_STUNDE_HEUTE, which is why a plan for today has to be
    // made before that hour.
    m_pUser->AddEreignis(
        std::make_unique<CEreignisTermin>(CDatum::AusJulianisch(static_cast<std::uint32_t>(tag), LETZTE_STUNDE_HEUTE),
                                          TerminArt::IllegaleAktion, m_pUser->GetId(), aktion.m_i32Nummer));
}

// Carrying actions out

void CIllegales::FuehreTerminAus(std::int32_t nummer) {
    const auto erste = std::find_if(m_vAktionen.begin(), m_vAktionen.end(),
                                    [nummer](const SIllegaleAktion& a) { return a.m_i32Nummer == nummer; });
    if (erste == m_vAktionen.end()) return;
    const std::int32_t heute = HeuteTag();
    for (std::size_t i = static_cast<std::size_t>(erste - m_vAktionen.begin()); i < m_vAktionen.size(); ++i) {
        // The named action runs whatever day it carries; those after it must be due today.
        if (i != static_cast<std::size_t>(erste - m_vAktionen.begin()) && m_vAktionen[i].m_i32Tag != heute) continue;
        // Skips what has already run, so a second appointment on the same day neither repeats an
        // effect nor charges twice.
        if (m_vAktionen[i].m_eStatus != IllegalesStatus::GEPLANT) continue;
        // A chance of 50 succeeds on draws from 0 to 49. The draw is made even when the option
        // below decides the result, so the option does not shift the sequence of draws.
        bool erfolg = Zufall(100) < Daten(m_vAktionen[i].m_eArt).erfolgProzent;
        if (GetEntwicklerOptionen().m_bIllegalesKlapptImmer) erfolg = true;
        FuehreAktionAus(m_vAktionen[i], erfolg);
    }
}

// Settles one planned action in a fixed order: state, result mail, effect, risk of being found
// out, and only then the price. FaelscheBilanz counts on the price still being in the fund when it
// runs.
void CIllegales::FuehreAktionAus(SIllegaleAktion& aktion, bool erfolg) {
    if (aktion.m_eStatus != IllegalesStatus::GEPLANT || !IstArt(aktion.m_eArt)) return;
    const IllegalesArt art = aktion.m_eArt;
    // Only a successful bribe stays open, because its effect comes in a match; all other actions
    // are finished at once.
    aktion.m_eStatus = !erfolg              ? IllegalesStatus::ERLEDIGT_MISSERFOLG
                       : IstBestechung(art) ? IllegalesStatus::BESTECHUNG_AKTIV
                                            : IllegalesStatus::ERLEDIGT_ERFOLG;
    MarkChanged();
    const SIllegaleAktion kopie = aktion;
    const auto meldeErgebnis = [&](bool gelungen) {
        if (m_pUser)
            m_pUser->AddEMail(std::string(Daten(art).mail) + (gelungen ? "_ERFOLG" : "_MISSERFOLG"), ABSENDER_KONTAKT,
                              1);
    };
    // A player who has left the game cannot be hurt: the manager is told of a failure and no
    // effect follows.
    if (art == IllegalesArt::ATTENTAT && erfolg && !Finde<CSpieler>(kopie.m_i32Ziel1)) erfolg = false;
    // Blackmailing a referee is reported as a failure in any case. Its chance is 0, so only the
    // developer option makes it succeed, and WendeErfolgAn has no effect for it.
    meldeErgebnis(erfolg && art != IllegalesArt::ERPRESSUNG_SCHIEDSRICHTER);
    if (erfolg) WendeErfolgAn(kopie);
    // The risk does not depend on success: a failed attempt can come out as well.
    if (Daten(art).kategorie != KommtNieAus) PruefeAufdeckung(kopie);

    // A bribe that fails costs only its down payment. At level 0 a referee costs 22500 on failure
    // and 22500 + 150000 on success, and a bus driver nothing or 100000. Every other kind costs
    // its full price either way.
    if (IstBestechung(art)) {
        SetSchwarzgeld(m_i32Schwarzgeld - GetAnzahlung(art));
        if (aktion.m_eStatus == IllegalesStatus::BESTECHUNG_AKTIV) SetSchwarzgeld(m_i32Schwarzgeld - GetKosten(art));
    } else {
        SetSchwarzgeld(m_i32Schwarzgeld - GetKosten(art));
    }
}

namespace {

// The mail of each draw. A club's sixth draw repeats the first rumour.
constexpr const char* GERUECHTE_VEREIN[] = {
    "EMAIL_ILLEGALES_VERLEUMDUNG_VEREIN_GERUECHT0",  "EMAIL_ILLEGALES_VERLEUMDUNG_VEREIN_GERUECHT01",
    "EMAIL_ILLEGALES_VERLEUMDUNG_VEREIN_GERUECHT02", "EMAIL_ILLEGALES_VERLEUMDUNG_VEREIN_GERUECHT03",
    "EMAIL_ILLEGALES_VERLEUMDUNG_VEREIN_GERUECHT04", "EMAIL_ILLEGALES_VERLEUMDUNG_VEREIN_GERUECHT0"};
// The number of entries here and in the next two tables must match the draw in WendeErfolgAn that
// indexes them: 4, 3 and 3.
constexpr const char* GERUECHTE_SPIELER[] = {
    "EMAIL_ILLEGALES_VERLEUMDUNG_SPIELER_GERUECHT0", "EMAIL_ILLEGALES_VERLEUMDUNG_SPIELER_GERUECHT01",
    "EMAIL_ILLEGALES_VERLEUMDUNG_SPIELER_GERUECHT02", "EMAIL_ILLEGALES_VERLEUMDUNG_SPIELER_GERUECHT03"};
constexpr const char* GERUECHTE_TRAINER[] = {"EMAIL_ILLEGALES_VERLEUMDUNG_TRAINER_GERUECHT0",
                                             "EMAIL_ILLEGALES_VERLEUMDUNG_TRAINER_GERUECHT01",
                                             "EMAIL_ILLEGALES_VERLEUMDUNG_TRAINER_GERUECHT02"};
constexpr const char* NACHRICHTEN_ATTENTAT[] = {"EMAIL_ILLEGALES_ATTENTAT_NACHRICHT0",
                                                "EMAIL_ILLEGALES_ATTENTAT_NACHRICHT01",
                                                "EMAIL_ILLEGALES_ATTENTAT_NACHRICHT02"};

} // namespace

// Applies what a successful action does at once. Bribes, and blackmail of a referee, fall through
// to the default and change nothing here. The meaning of the targets depends on the kind:
// m_i32Ziel1 may be a team, a player or a budget.
void CIllegales::WendeErfolgAn(const SIllegaleAktion& aktion) {
    CVerein* verein = GetVerein();
    const std::int32_t praesident = verein ? verein->GetAngestellterId(AufgabenTyp::Praesident) : -1;
    // Rumours and news reach the manager through his president.
    const auto gerucht = [&](const std::string& key) -> CEMail* {
        // Without a president there is no mail, but the effect still takes place. Callers have to
        // test the result.
        return m_pUser && praesident != -1 ? m_pUser->AddEMail(key, praesident, 0) : nullptr;
    };

    switch (aktion.m_eArt) {
    case IllegalesArt::ERPRESSUNG_PRAESIDENT:
        // Capped at 100: a trust of 90 rises to 100, not to 105.
        if (verein) verein->SetVorstandsvertrauen(std::min(100, verein->GetVorstandsvertrauen() + 15));
        break;
    case IllegalesArt::ERPRESSUNG_STARSPIELER:
        if (CSpieler* spieler = Finde<CSpieler>(aktion.m_i32Ziel1)) spieler->SetErpresst(true);
        break;
    case IllegalesArt::VERLEUMDUNG_VEREIN: {
        CTeam* team = Finde<CTeam>(aktion.m_i32Ziel1);
        if (!team) break;
        std::vector<int> ids;
        team->GetSpielerIds(ids);
        for (const int id : ids) {
            if (CSpieler* spieler = Finde<CSpieler>(id))
                spieler->SetMotivation(std::max(0, spieler->GetMotivation() - 5));
        }
        // Drawn outside the test for the mail, so the sequence of draws is the same with and
        // without a president.
        const auto r = static_cast<std::uint32_t>(Zufall(6));
        if (CEMail* mail = gerucht(GERUECHTE_VEREIN[r]))
            mail->AddParameter(EMailParameterTyp::Gegner, VereinIdVon(team->GetId())).Spieler(praesident);
        break;
    }
    case IllegalesArt::VERLEUMDUNG_SPIELER: {
        CSpieler* spieler = Finde<CSpieler>(aktion.m_i32Ziel1);
        if (!spieler) break;
        spieler->SetForm(std::max(0, spieler->GetForm() - 15));
        const auto r = static_cast<std::uint32_t>(Zufall(4));
        if (CEMail* mail = gerucht(GERUECHTE_SPIELER[r]))
            mail->Spieler(aktion.m_i32Ziel1)
                .AddParameter(EMailParameterTyp::Kennung, aktion.m_i32Ziel2)
                .Spieler(praesident);
        break;
    }
    case IllegalesArt::VERLEUMDUNG_TRAINER: {
        // The rumour costs the board's trust in its coach down to 55, never below; a board that trusts him less
        // already is not won back by it, or a manager slandering his own coach would buy his board's trust.
        if (CVerein* ziel = Finde<CVerein>(aktion.m_i32Ziel2)) {
            // A trust of 80 falls to 75, one of 57 to 55, and one of 40 stays at 40.
            const int vertrauen = ziel->GetVorstandsvertrauen();
            ziel->SetVorstandsvertrauen(std::min(vertrauen, std::max(vertrauen - 5, 55)));
        }
        const auto r = static_cast<std::uint32_t>(Zufall(3));
        if (CEMail* mail = gerucht(GERUECHTE_TRAINER[r]))
            mail->Spieler(aktion.m_i32Ziel1)
                .AddParameter(EMailParameterTyp::Gegner, aktion.m_i32Ziel2)
                .Spieler(praesident);
        break;
    }
    case IllegalesArt::DIEBSTAHL: {
        const CTeam* team = Finde<CTeam>(aktion.m_i32Ziel1);
        CVerein* opfer = team ? team->GetVereinObjekt() : nullptr;
        if (!opfer) break;
        const std::int32_t direktor = verein ? verein->GetAngestellterId(AufgabenTyp::Geschaeftsfuehrer) : -1;
        if (m_pUser && direktor != -1) {
            m_pUser->AddEMail("EMAIL_ILLEGALES_DIEBSTAHL_EINBRUCH", direktor, 0)
                ->AddParameter(EMailParameterTyp::Kennung, aktion.m_i32Ziel1)
                .AddParameter(EMailParameterTyp::Vereinsstadt, opfer->GetId())
                .Spieler(direktor);
        }
        // Only a club led by a human player has a fund to empty; for a computer's club the
        // break-in leaves just the mail.
        CUser* bestohlener = opfer->IstComputer() ? nullptr : opfer->GetUserObjekt();
        if (bestohlener) bestohlener->m_Illegales.SetSchwarzgeld(0);
        break;
    }
    case IllegalesArt::BILANZFAELSCHUNG: FaelscheBilanz(aktion.m_i32Ziel1); break;
    case IllegalesArt::ATTENTAT: {
        CSpieler* spieler = Finde<CSpieler>(aktion.m_i32Ziel1);
        if (!spieler) break;
        constexpr std::int32_t VERLETZUNG[3] = {17, 68, 62};
        // One draw picks both the injury and the news that reports it, so VERLETZUNG and
        // NACHRICHTEN_ATTENTAT must keep the same length and order.
        const int r = Zufall(3);
        spieler->Verletzen(VERLETZUNG[r], 1, false);
        if (CEMail* mail = gerucht(NACHRICHTEN_ATTENTAT[r])) mail->Spieler(aktion.m_i32Ziel1).Spieler(praesident);
        break;
    }
    default: break;
    }
}

// Moves all that the fund holds beyond the price into one budget and leaves exactly the price,
// which FuehreAktionAus takes right afterwards. With 200000 in the fund and a price of 75000, the
// budget gains 125000, the fund drops to 75000 and then to 0.
void CIllegales::FaelscheBilanz(std::int32_t budget) {
    CVereinsbestandteileUser* teile = ::GetVereinsbestandteileUser(GetVerein());
    if (!teile) return;
    CVereinskapital& kapital = teile->GetFinanzen();
    const std::int32_t preis = GetKosten(IllegalesArt::BILANZFAELSCHUNG) + GetAnzahlung(IllegalesArt::BILANZFAELSCHUNG);
    const std::int32_t rest = m_i32Schwarzgeld - preis;
    if (rest > 0) {
        // The action names its budget in an order of its own.
        using enum BudgetTyp;
        constexpr BudgetTyp kZiel[] = {BUDGET_GEHALT, BUDGET_TRANSFER, BUDGET_ANGESTELLTE,
                                       BUDGET_JUGEND, BUDGET_PR,       BUDGET_BAU};
        // An index outside the list adds nothing to any budget, yet the fund is still cut down to
        // the price.
        if (budget >= 0 && budget < static_cast<std::int32_t>(std::size(kZiel))) kapital.AddBudget(kZiel[budget], rest);
    }
    SetSchwarzgeld(preis);
}

// Decides once, when the action runs, whether it will come out. Nothing is stored in the action
// itself; the outcome exists only as the appointment made here.
void CIllegales::PruefeAufdeckung(const SIllegaleAktion& aktion) {
    if (!m_pUser || !IstArt(aktion.m_eArt) || Daten(aktion.m_eArt).kategorie == KommtNieAus) return;
    // The draw from 0 to 99 is raised by 1 and must stay below 10, so the draws 0 to 8 count: nine
    // chances in a hundred.
    const bool aufgedeckt = Zufall(100) + 1 < AUFDECKUNG_SCHWELLE;
    if (!aufgedeckt && !GetEntwicklerOptionen().m_bIllegalesFliegtImmerAuf) return;
    // Four full weeks and one to seven days more: 29 to 35 days.
    const int tage = 7 * AUFDECKUNG_WOCHEN + Zufall(7) + 1;
    m_pUser->AddEreignis(std::make_unique<CEreignisTermin>(InTagen(tage), TerminArt::IllegalesAufgedeckt,
                                                           m_pUser->GetId(), aktion.m_i32Nummer));
}

// The match engine's view

bool CIllegales::IstAktiv(IllegalesArt art, std::int32_t gegnerId) const {
    const std::int32_t heute = HeuteTag();
    for (const SIllegaleAktion& aktion : m_vAktionen) {
        // For the bribes asked about here, m_i32Ziel2 is compared as a day, with the same count as
        // HeuteTag.
        if (aktion.m_i32Ziel2 != heute || aktion.m_eArt != art) continue;
        bool passt = false;
        if (art == IllegalesArt::BESTECHUNG_SCHLUESSELSPIELER) {
            // Goes by the team the player belongs to now, not the one he had when he was bribed.
            const CSpieler* spieler = Finde<CSpieler>(aktion.m_i32Ziel1);
            const CTeam* team = spieler ? spieler->GetTeamObjekt() : nullptr;
            passt = team && team->GetId() == gegnerId;
        } else if (art == IllegalesArt::BESTECHUNG_SCHIEDSRICHTER || art == IllegalesArt::BESTECHUNG_BUSFAHRER) {
            passt = aktion.m_i32Ziel1 == gegnerId;
        }
        // The first action that fits decides, even with false: a used or failed bribe ends the
        // search, and later entries are not looked at.
        if (passt) return aktion.m_eStatus == IllegalesStatus::BESTECHUNG_AKTIV;
    }
    return false;
}

// Unlike IstAktiv this passes over bribes that are not active and asks for no opponent. When it
// returns false, gefunden is left untouched.
bool CIllegales::GetAktiveAktion(IllegalesArt art, SIllegaleAktion& gefunden) const {
    const std::int32_t heute = HeuteTag();
    for (const SIllegaleAktion& aktion : m_vAktionen) {
        if (aktion.m_i32Ziel2 == heute && aktion.m_eArt == art &&
            aktion.m_eStatus == IllegalesStatus::BESTECHUNG_AKTIV) {
            gefunden = aktion;
            return true;
        }
    }
    return false;
}

// Spends every active bribe of this kind for today, so neither IstAktiv nor GetAktiveAktion finds
// it again, and Halbjahresende may clear it away.
void CIllegales::MarkiereVerwendet(IllegalesArt art) {
    const std::int32_t heute = HeuteTag();
    for (SIllegaleAktion& aktion : m_vAktionen) {
        if (aktion.m_i32Ziel2 == heute && aktion.m_eArt == art &&
            aktion.m_eStatus == IllegalesStatus::BESTECHUNG_AKTIV) {
            aktion.m_eStatus = IllegalesStatus::ERLEDIGT_ERFOLG;
            MarkChanged();
        }
    }
}

void CIllegales::Halbjahresende() {
    m_i32Kontakte = 0;
    // Planned actions and active bribes stay, since an appointment or a match still has to find
    // them.
    std::erase_if(m_vAktionen, [](const SIllegaleAktion& aktion) {
        return aktion.m_eStatus == IllegalesStatus::ERLEDIGT_ERFOLG ||
               aktion.m_eStatus == IllegalesStatus::ERLEDIGT_MISSERFOLG;
    });
    MarkChanged();
}

// Found out

void CIllegales::BearbeiteAufdeckung(std::int32_t nummer, AufdeckungsPhase phase) {
    if (!m_pUser) return;
    // The loop runs over a copy, so the references given to the handlers stay valid even if the
    // list changes under them.
    const std::vector<SIllegaleAktion> aktionen = m_vAktionen;
    for (const SIllegaleAktion& aktion : aktionen) {
        if (aktion.m_i32Nummer != nummer || !IstArt(aktion.m_eArt)) continue;
        switch (phase) {
        case AufdeckungsPhase::FliegtAuf: FliegtAuf(aktion); break;
        case AufdeckungsPhase::Bestaetigt: Bestrafe(aktion); break;
        case AufdeckungsPhase::NichtBestaetigt: StelleVerfahrenEin(aktion); break;
        }
    }
}

// Reports the discovery and sets the date of the verdict. It uses m_pUser without a test, as do
// Bestrafe and StelleVerfahrenEin, because BearbeiteAufdeckung has made sure of it. Without a
// president the mail is dropped, but the case goes on.
void CIllegales::FliegtAuf(const SIllegaleAktion& aktion) {
    CVerein* verein = GetVerein();
    const std::int32_t praesident = verein ? verein->GetAngestellterId(AufgabenTyp::Praesident) : -1;
    const Vergehen kategorie = Daten(aktion.m_eArt).kategorie;
    if (praesident != -1) {
        CEMail* mail = nullptr;
        // Stores the mail in the outer variable and also returns it, so that each case can chain
        // its own parameters while the president is added once, after the switch.
        const auto neu = [&](const char* key) { return mail = m_pUser->AddEMail(key, praesident, 0); };
        switch (aktion.m_eArt) {
        case IllegalesArt::BESTECHUNG_SCHIEDSRICHTER:
            neu("EMAIL_ILLEGALES_BESTECHUNG_FLIEGTAUF")
                ->AddParameter(EMailParameterTyp::Grund, 7)
                .AddParameter(EMailParameterTyp::Kennung, aktion.m_i32Ziel1);
            break;
        case IllegalesArt::BESTECHUNG_SCHLUESSELSPIELER:
            neu("EMAIL_ILLEGALES_BESTECHUNG_FLIEGTAUF")
                ->Spieler(aktion.m_i32Ziel1)
                .AddParameter(EMailParameterTyp::Kennung, aktion.m_i32Ziel2);
            break;
        case IllegalesArt::BESTECHUNG_BUSFAHRER:
            neu("EMAIL_ILLEGALES_BESTECHUNG_FLIEGTAUF")
                ->AddParameter(EMailParameterTyp::Grund, 8)
                .AddParameter(EMailParameterTyp::Kennung, aktion.m_i32Ziel1);
            break;
        case IllegalesArt::VERLEUMDUNG_VEREIN:
            neu("EMAIL_ILLEGALES_VERLEUMDUNG_FLIEGTAUF")
                ->AddParameter(EMailParameterTyp::Gegner, VereinIdVon(aktion.m_i32Ziel1));
            break;
        case IllegalesArt::VERLEUMDUNG_SPIELER:
        case IllegalesArt::VERLEUMDUNG_TRAINER:
            neu("EMAIL_ILLEGALES_VERLEUMDUNG_FLIEGTAUF")->Spieler(aktion.m_i32Ziel1);
            break;
        case IllegalesArt::DIEBSTAHL:
            neu("EMAIL_ILLEGALES_DIEBSTAHL_FLIEGTAUF")
                ->AddParameter(EMailParameterTyp::Gegner, VereinIdVon(aktion.m_i32Ziel1));
            break;
        // The club needs no test here: without one there is no president, and this block is not
        // entered.
        case IllegalesArt::BILANZFAELSCHUNG:
            neu("EMAIL_ILLEGALES_BILANZFAELSCHUNG_FLIEGTAUF")
                ->Spieler(verein->GetAngestellterId(AufgabenTyp::Geschaeftsfuehrer));
            break;
        case IllegalesArt::ATTENTAT: neu("EMAIL_ILLEGALES_ATTENTAT_FLIEGTAUF")->Spieler(aktion.m_i32Ziel1); break;
        default: break;
        }
        // The president comes last in every mail of this method, after the parameters of its kind.
        // A kind without a case leaves mail at null.
        if (mail) mail->Spieler(praesident);
    }
    if (kategorie == KommtNieAus) return;
    // The draws 0 to 48 confirm the case: 49 chances in a hundred.
    const bool bestaetigt = Zufall(100) + 1 < BESTAETIGUNG_SCHWELLE;
    // One week and one to seven days more: 8 to 14 days.
    const int tage = 7 * BESTAETIGUNG_WOCHEN + Zufall(7) + 1;
    const SEntwicklerOptionen& optionen = GetEntwicklerOptionen();
    const bool folgen =
        bestaetigt || optionen.m_bIllegalesHatImmerKonsequenzen || optionen.m_bIllegalesHatKeineKonsequenzen;
    m_pUser->m_Ereignisse.AddEreignis(std::make_unique<CEreignisTermin>(
        InTagen(tage), folgen ? TerminArt::IllegalesBestaetigt : TerminArt::IllegalesNichtBestaetigt, m_pUser->GetId(),
        aktion.m_i32Nummer));
    MarkChanged();
}

// Punishes in three steps: the board's trust, then private money and image, then the mail. The
// steps before the mail do not need a president.
void CIllegales::Bestrafe(const SIllegaleAktion& aktion) {
    const Vergehen kategorie = Daten(aktion.m_eArt).kategorie;
    if (kategorie == KommtNieAus) return;
    CVerein* verein = GetVerein();
    const std::int32_t direktor = verein ? verein->GetAngestellterId(AufgabenTyp::Geschaeftsfuehrer) : -1;
    // A falsified balance needs the managing director who signed it.
    if (kategorie == Bilanzfaelschung && direktor == -1) return;
    // Slander and theft cost 10 points of trust, the other kinds 15; SenkeVertrauen stops at 0.
    SenkeVertrauen(verein, kategorie == Verleumdung || kategorie == Diebstahl ? 10 : 15);
    std::int32_t strafe = 0;
    if (kategorie != Bilanzfaelschung) {
        // Three quarters of the private fortune, as a negative amount because it is booked through
        // AddPrivatgeld: 1000000 gives -750000 before rounding. A falsified balance carries no
        // such fine, and strafe stays 0.
        strafe = -ZuInt(m_pUser->BerechnePrivatvermoegen() * 0.75);
        RundeBetrag(strafe);
        m_pUser->AddPrivatgeld(strafe, GFTKategorie::USER, false);
        m_pUser->SetImage(24);
        m_pUser->MarkChanged();
    }
    const std::int32_t praesident = verein ? verein->GetAngestellterId(AufgabenTyp::Praesident) : -1;
    // From here on only the mail is written; the penalty stands even if nobody can report it.
    if (praesident == -1) return;
    // The mail names the fine without its sign.
    const std::int32_t betrag = strafe < 0 ? -strafe : strafe;
    CEMail* mail = nullptr;
    switch (kategorie) {
    case Bestechung:
        // AddEMail returns a pointer, but the parameter calls return a reference to the mail, so
        // its address is taken to get back to a pointer.
        mail = &m_pUser->AddEMail("EMAIL_ILLEGALES_BESTECHUNG_BESTAETIGT", praesident, 0)->Betrag(betrag);
        break;
    case Verleumdung:
        mail = m_pUser->AddEMail("EMAIL_ILLEGALES_VERLEUMDUNG_BESTAETIGT", praesident, 0);
        if (aktion.m_eArt == IllegalesArt::VERLEUMDUNG_VEREIN)
            mail->AddParameter(EMailParameterTyp::Gegner, VereinIdVon(aktion.m_i32Ziel1));
        else
            mail->Spieler(aktion.m_i32Ziel1);
        mail->Betrag(betrag);
        break;
    case Diebstahl:
        mail = &m_pUser->AddEMail("EMAIL_ILLEGALES_DIEBSTAHL_BESTAETIGT", praesident, 0)
                    ->AddParameter(EMailParameterTyp::Gegner, VereinIdVon(aktion.m_i32Ziel1))
                    .Betrag(betrag);
        break;
    case Bilanzfaelschung:
        mail = &m_pUser->AddEMail("EMAIL_ILLEGALES_BILANZFAELSCHUNG_BESTAETIGT", praesident, 0)->Spieler(direktor);
        break;
    // Only the attack is left here, since blackmail returned at the top.
    default: mail = &m_pUser->AddEMail("EMAIL_ILLEGALES_ATTENTAT_BESTAETIGT", praesident, 0)->Betrag(betrag); break;
    }
    mail->Spieler(praesident);
}

// Only sends a mail: trust, money and image stay as they are, and the action keeps its state.
void CIllegales::StelleVerfahrenEin(const SIllegaleAktion& aktion) {
    const Vergehen kategorie = Daten(aktion.m_eArt).kategorie;
    // Also protects the table below: KommtNieAus is -1 and would index before its start.
    if (kategorie == KommtNieAus) return;
    CVerein* verein = GetVerein();
    const std::int32_t direktor = verein ? verein->GetAngestellterId(AufgabenTyp::Geschaeftsfuehrer) : -1;
    if (kategorie == Bilanzfaelschung && direktor == -1) return;
    const std::int32_t praesident = verein ? verein->GetAngestellterId(AufgabenTyp::Praesident) : -1;
    if (praesident == -1) return;
    // By misdeed; dropped bribery cases go out with the slander wording.
    constexpr const char* KEYS[5] = {
        "EMAIL_ILLEGALES_VERLEUMDUNG_NICHTBESTAETIGT", "EMAIL_ILLEGALES_VERLEUMDUNG_NICHTBESTAETIGT",
        "EMAIL_ILLEGALES_DIEBSTAHL_NICHTBESTAETIGT", "EMAIL_ILLEGALES_BILANZFAELSCHUNG_NICHTBESTAETIGT",
        "EMAIL_ILLEGALES_ATTENTAT_NICHTBESTAETIGT"};
    CEMail* mail = m_pUser->AddEMail(KEYS[kategorie], praesident, 0);
    if (kategorie == Bilanzfaelschung) mail->Nachname(direktor);
    mail->Spieler(praesident);
}

// The block inside the user's records

template <class Archiv>
void CIllegales::Felder(Archiv& a) {
    // The last number is saved beside the actions, because Halbjahresende deletes finished ones:
    // counting on from those that remain could hand out a number that an open appointment still
    // carries.
    a(m_i32Schwarzgeld, m_u8Abzweigung, m_i32Kontakte, m_vAktionen, m_i32LetzteNummer);
}

void CIllegales::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

// Reads the whole block first and then checks it, since some checks compare fields with each
// other.
void CIllegales::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // An action's kind picks its row of the tables, and its state is one of the four an action passes through.
    for (const SIllegaleAktion& aktion : m_vAktionen) a.Pruefe(IstArt(aktion.m_eArt) && IstStatus(aktion.m_eStatus));
    // Meetings count up from 0 each half-year.
    a.Pruefe(m_i32Kontakte >= 0);
    // An action's price comes off the fund when it runs: a fund so deep that the price would carry it past 32 bits is
    // none that a game could have left.
    a.Pruefe(std::int64_t{m_i32Schwarzgeld} - HoechsterPreis() >= std::numeric_limits<std::int32_t>::min());
    // Each planned action takes the number after the last, and the game must have room to count on.
    a.Pruefe(CRegisterKern::LaesstRaum(std::int64_t{m_i32LetzteNummer} + 1));
    // An action is found by its number: a new one must not take the number of one that came with the savegame.
    std::int64_t naechste = std::int64_t{m_i32LetzteNummer} + 1;
    // Each action moves naechste past its own number where needed; 64 bits leave room to count
    // beyond the largest 32-bit number.
    for (const SIllegaleAktion& aktion : m_vAktionen)
        a.Pruefe(CRegisterKern::ZaehleUeber(aktion.m_i32Nummer, naechste));
    // naechste is the next number to give, so the last one given is one less: with a stored last
    // number of 5 it starts at 6, and if no action pushes it on, 5 is kept. After a failed check
    // the value stays as read.
    if (a.Ok()) m_i32LetzteNummer = static_cast<std::int32_t>(naechste - 1);
}

} // namespace NSpielkern_dll
