/*
 * Keeps the running record of a match and answers questions about it, such as score, winner,
 * cards, minutes played and grades. `AddEreignis` stamps an event, stores a copy with a matching
 * head, updates the running counts and the marks in the line-up, and sends it out while the match
 * is shown live. Queries read those counts where they fit the question and otherwise walk the
 * events with a filter for side and minute, -1 meaning no filter. Whatever replaces the event list
 * or the teams must be followed by a recount, because counts and marks are derived from both. Once
 * the result is fixed, the score and winner come from stored values instead of the events.
 */
#include "match/Spielbericht.h"

#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "foundation/SyncObject.h"
#include "game/BefehlsHandler.h"
#include "game/Logik.h"
#include "match/aftermatch/SpielberechnungNoten.h"
#include "match/report/EreignisFabrik.h"
#include "network/Zorna.h"
#include "people/Spieler.h"
#include "spielkern/befehle/SpielberechnungBefehle.h"
#include "teams/Team.h"

using namespace NSpielberechnung;

namespace {

// Goals credited to the side a match is awarded to; the other side gets 0.
constexpr std::uint8_t kToreAmGruenenTisch = 3;

// Grades are held in hundredths. Integer division cuts down to a step of 50 before the clamp, so
// 349 becomes 300 and 30 becomes 0, then 100.
std::uint16_t InHalbenNoten(int note) { return static_cast<std::uint16_t>(std::clamp(note / 50 * 50, 100, 600)); }

// Limits outside 1 to 46, including -1 for no limit, mean the whole first half: 30 stays 30, while
// 70 and -1 become 46.
int BisZurHalbzeit(int minute) { return minute >= 1 && minute <= 46 ? minute : 46; }

/// The player whom the event takes off the pitch against his manager's will, or -1.
int Ausfall(const CSpielEreignis& ereignis) {
    // The type tag decides which class the event is cast to, so it has to be tested before each
    // `static_cast`.
    if (ereignis.m_eTyp == SpielEreignisse_e::Verletzung)
        return static_cast<const CSpielerVerletzung&>(ereignis).m_aiWerte[CSpielerVerletzung::Verletzter];
    if (ereignis.m_eTyp != SpielEreignisse_e::Karte) return -1;
    const auto& karte = static_cast<const CSpielerKarte&>(ereignis);
    return karte.IstPlatzverweis() ? karte.m_iSpielerId : -1;
}

/// A manager may take a player off and name his replacement in two steps.
bool ErgaenzeWechsel(CSpielEreignis* letztes, const CSpielEreignis& neues) {
    // After this test both events are known to be changes, which the two casts below rely on.
    if (!letztes || letztes->m_eTyp != SpielEreignisse_e::Auswechslung || neues.m_eTyp != letztes->m_eTyp) return false;
    auto& raus = static_cast<CSpielerAuswechslung&>(*letztes);
    const auto& rein = static_cast<const CSpielerAuswechslung&>(neues);
    // Only two matching halves are joined: same minute, same team, the first without a replacement
    // and the second without a player going off. In minute 60, "7 off, -1 on" and "-1 off, 12 on"
    // become "7 off, 12 on".
    if (raus.m_u8Minute != rein.m_u8Minute || raus.m_iTeamId != rein.m_iTeamId || raus.m_iSpielerReinId != -1 ||
        rein.m_iSpielerRausId != -1)
        return false;
    // The stored event is completed in place, so the caller must not append the new one as well.
    raus.m_iSpielerReinId = rein.m_iSpielerReinId;
    raus.m_eMTRein = rein.m_eMTRein;
    return true;
}

} // namespace

// The passed event is only stamped and read: the report stores its own copy and does not free the
// original. Null is ignored.
void CSpielbericht::AddEreignis(CSpielEreignis* ereignis) {
    if (!ereignis) return;
    // The report's clock overrides any minute the event came with. It must be set before
    // `ErgaenzeWechsel`, which compares minutes.
    ereignis->m_u8Minute = m_stWerte.m_u8Minute;
    // A completed change adds no event, so IDs, heads and the score stay as they are; only the
    // marks in the line-up need renewing.
    if (ErgaenzeWechsel(GetLetztesEreignis(), *ereignis)) {
        // The change no longer brings on nobody: a line-up entry of no player (-1), as a damaged savegame may hold,
        // keeps no mark of it. Noted anew from all the events, as a loaded report notes them.
        MerkeWechselNeu();
        return MarkChanged();
    }

    // Each kind of atmosphere is kept once per report; a repeat is dropped before anything is
    // stored.
    if (ereignis->m_eTyp == SpielEreignisse_e::Atmosphaere) {
        const Atmosphaerenart art = static_cast<CAtmosphaere*>(ereignis)->m_u8Art;
        if (Enthaelt(m_vAtmosphaere, art)) return;
        m_vAtmosphaere.push_back(art);
    }
    // If no copy can be made, the event is dropped before events and heads are touched, so both
    // lists stay equally long.
    auto kopie = ErzeugeEreignis(m_Speicher, ereignis->m_eTyp, ereignis);
    if (!kopie) return;
    // The ID is the event's position in the list: the first gets 0, and `GetEreignis` finds it
    // under that number.
    kopie->ID(static_cast<int>(m_vEreignisse.size()));
    // A match adds a few dozen events: room for a whole match at once, which the report gives back once the match
    // is over.
    if (m_vEreignisse.capacity() == 0) m_vEreignisse.reserve(64);
    // `kopie` is empty after the move, so the rest of the method works on the stored event through
    // `neu`.
    CSpielEreignis& neu = *m_vEreignisse.emplace_back(std::move(kopie));
    // Room for the events of a whole match at once.
    if (m_vKoepfe.capacity() == 0) m_vKoepfe.reserve(64);
    // Head i must describe event i: `GetEreignisNachTyp` searches the heads and then takes the
    // event at the same position.
    m_vKoepfe.push_back(KopfVon(neu));
    // The counts belong to a pair of team IDs. If they were made for other teams, everything is
    // recounted; the new event is already in the list and so is included exactly once.
    if (m_Gezaehlt.FuerTeams(m_iTeam1Id, m_iTeam2Id))
        ZaehleTor(neu);
    else
        ZaehleToreNeu();
    // While the counts stand for the current minute and no result is fixed, both sides' goals of play and of the
    // shoot-out are read from them at once, as `GetTore` and `GetElfmetertore` would read them one by one.
    if (!HatFlag(Flag::GewertetFuerTeam1) && !HatFlag(Flag::GewertetFuerTeam2) && !IsErgebnisFest() &&
        GezaehlteTore(m_Gezaehlt.tore, 0, -1)) {
        // Each count is cut to eight bits before the sum, just as the return types of `GetTore`
        // and `GetElfmetertore` would do it.
        const auto stand = [this](int s) {
            return static_cast<std::uint8_t>(static_cast<std::uint8_t>(m_Gezaehlt.tore[s]) +
                                             static_cast<std::uint8_t>(m_Gezaehlt.elfmetertore[s]));
        };
        // The event has been counted by now, so a goal carries the score it led to: a home goal at
        // 1:0 stores 2 and 0.
        neu.m_u8StandHeim = stand(0);
        neu.m_u8StandGast = stand(1);
    } else {
        // With an awarded or fixed result, or counts that don't fit the current minute, the
        // getters have to decide what the score is.
        neu.m_u8StandHeim = static_cast<std::uint8_t>(GetToreMitElfmetern(0));
        neu.m_u8StandGast = static_cast<std::uint8_t>(GetToreMitElfmetern(1));
    }
    MarkChanged();
    if (m_u8Anzeige == SpielAnzeige::Live) SendeEreignis(neu);
}

// Sends one event to those following the match, then pauses it for a manager whose player was
// injured or sent off. Callers pass the event after its score has been filled in, since `Save`
// writes it as it stands.
void CSpielbericht::SendeEreignis(const CSpielEreignis& ereignis) const {
    const CSpieler* ausfall = Finde<CSpieler>(Ausfall(ereignis));
    // A player without a club (-1) has no manager to look up; a club may also have no user, and
    // then nobody gets the pause.
    const SNetzwerkUser* betroffener = ausfall && ausfall->GetVereinId() != -1
                                           ? GetLogik()->GetZorna()->FindUserByClub(ausfall->GetVereinId())
                                           : nullptr;
    // The -1 is never used as an address, because the pause below is sent only when a user was
    // found.
    const int clientId = betroffener ? static_cast<int>(betroffener->m_u32NetzId) : -1;

    CZornaEvent paket(Signal::LiveEreignis, true);
    // With the same random number, every front end picks the same commentary.
    paket.Push(m_iId, static_cast<std::uint32_t>(ereignis.m_eTyp), GetRandom()->Rand());
    ereignis.Save(&paket);
    for (int id : m_vBeobachter) paket.AddEmpfaenger(id);
    // On a server, a match that nobody follows is still its clubs' managers' own: a packet that names nobody would go
    // to every client, and the server would wait for all of them. Without either it goes to no client.
    if (g_Sync.server && m_vBeobachter.empty()) {
        // Either team may be missing or have no club object, and a club without a user adds no
        // recipient. The packet can therefore still be without recipients at the check below.
        for (const CTeam* team : {GetTeam1(), GetTeam2()}) {
            const CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
            if (verein && verein->GetUserObjekt()) paket.AddEmpfaenger(verein->GetUserId());
        }
    }
    if (!g_Sync.server || !paket.m_aiEmpfaenger.empty()) GetSignal()->SendeSignalPaket(paket);

    // A manager who has just lost a player gets time to react.
    if (betroffener)
        GetBefehlsHandler()->Sende(Adressat::Spielberechnung, clientId, LiveBefehl::Pause, SLivePause{.pause = 1});
}

// Takes in an event of any type, not just goals: it also advances the latest minute and updates
// the line-up marks. It must run exactly once per stored event, as a second run would count a goal
// twice.
void CSpielbericht::ZaehleTor(const CSpielEreignis& ereignis) {
    m_Gezaehlt.spaetesteMinute = std::max<int>(m_Gezaehlt.spaetesteMinute, ereignis.m_u8Minute);
    MerkeWechsel(ereignis);
    // Goals of play and of the shoot-out are kept apart, each as first team, second team and
    // total. A goal by the second team turns {1, 0, 1} into {1, 1, 2}.
    std::array<int, 3>* tore = nullptr;
    if (ereignis.m_eTyp == CSpielTorchance::kTyp && static_cast<const CSpielTorchance&>(ereignis).IstTor())
        tore = &m_Gezaehlt.tore;
    else if (ereignis.m_eTyp == CSpielElfmeter::kTyp && static_cast<const CSpielElfmeter&>(ereignis).m_bTor)
        tore = &m_Gezaehlt.elfmetertore;
    if (!tore) return;
    (*tore)[0] += ereignis.m_iTeamId == m_Gezaehlt.teams[0];
    (*tore)[1] += ereignis.m_iTeamId == m_Gezaehlt.teams[1];
    // The total rises even if the event's team ID matches neither side, so it need not equal the
    // sum of the other two.
    ++(*tore)[2];
}

// Empties everything derived from the events together with them, so that no count, head or grade
// outlives its source. Pointers handed out by the getters are invalid afterwards.
void CSpielbericht::VerwirfEreignisse() {
    // The events were created with `m_Speicher`, so the list has to let go of them before that
    // storage is emptied.
    m_vEreignisse.clear();
    m_Speicher.Leere();
    m_vKoepfe.clear();
    // The grades were given for those events: a player who played only then must not keep his.
    m_mapNoten.clear();
    m_vAtmosphaere.clear();
    // With no events left, this sets the goal counts, the latest minute and the marks in the
    // line-up back to their start.
    ZaehleToreNeu();
}

// Rebuilds the list that `AddEreignis` checks for repeats. Without it, a report whose events came
// from elsewhere would accept a kind it already holds.
void CSpielbericht::MerkeAtmosphaereNeu() {
    m_vAtmosphaere.clear();
    for (const auto& ereignis : m_vEreignisse)
        if (ereignis->m_eTyp == SpielEreignisse_e::Atmosphaere)
            if (const Atmosphaerenart art = static_cast<const CAtmosphaere&>(*ereignis).m_u8Art;
                !Enthaelt(m_vAtmosphaere, art))
                m_vAtmosphaere.push_back(art);
}

void CSpielbericht::GibUngenutztenPlatzFrei() {
    // The lists grow by doubling while the match runs, and a match ends with a third to a half of their room unused;
    // the reports stay until the season is over, so that room would add up to megabytes.
    m_vEreignisse.shrink_to_fit();
    // Shrinking may move the elements, so iterators into the lists must not be kept across this
    // call. The events themselves are held by pointer and stay where they are.
    m_vKoepfe.shrink_to_fit();
    m_mapNoten.shrink_to_fit();
    m_mapSpielerZaehler.shrink_to_fit();
}

// Needed whenever the events or team IDs change other than by appending one event. The counts
// start from zero for the current teams and every event is taken in again.
void CSpielbericht::ZaehleToreNeu() {
    m_Gezaehlt = {.teams = {m_iTeam1Id, m_iTeam2Id}};
    // The marks hold goal counts too, and `ZaehleTor` adds to them; without this reset each
    // recount would add the same goals once more.
    for (auto& aufstellung : m_avAufstellung)
        for (SAufstellungseintrag& eintrag : aufstellung) eintrag.m_u8Gewechselt = 0;
    for (const auto& ereignis : m_vEreignisse) ZaehleTor(*ereignis);
}

// Packs a player's goals and changes into `m_u8Gewechselt`: bit 0 for taken off, bit 1 for brought
// on, and the goals from bit 2 upwards. Two goals and a departure give 2 * 4 + 1 = 9.
void CSpielbericht::MerkeWechsel(const CSpielEreignis& ereignis) {
    if (ereignis.m_eTyp == CSpielTorchance::kTyp) {
        const auto& chance = static_cast<const CSpielTorchance&>(ereignis);
        if (!chance.IstTor()) return;
        // One goal is worth 4 because the count starts at bit 2. It stops at `kVieleTore`, which
        // keeps the byte from overflowing and tells `GetToreVonSpieler` that the number is no
        // longer exact.
        for (auto& aufstellung : m_avAufstellung)
            for (SAufstellungseintrag& eintrag : aufstellung)
                if (chance.m_iSchuetzeId == eintrag.m_iSpielerId &&
                    eintrag.m_u8Gewechselt >> 2 < SAufstellungseintrag::kVieleTore)
                    eintrag.m_u8Gewechselt = static_cast<std::uint8_t>(eintrag.m_u8Gewechselt + 4);
        return;
    }
    if (ereignis.m_eTyp != CSpielerAuswechslung::kTyp) return;
    const auto& wechsel = static_cast<const CSpielerAuswechslung&>(ereignis);
    // The same comparisons as a walk of the changes for one player, in the same order.
    for (auto& aufstellung : m_avAufstellung)
        for (SAufstellungseintrag& eintrag : aufstellung) {
            if (wechsel.m_iSpielerRausId == eintrag.m_iSpielerId) {
                // The minute counts only while its bit is set, since a reset clears the mark and
                // leaves the minute. A later change overwrites an earlier one, so the last one
                // holds.
                eintrag.m_u8RausMinute = wechsel.m_u8Minute;
                eintrag.m_u8Gewechselt |= 1;
            }
            if (wechsel.m_iSpielerReinId == eintrag.m_iSpielerId) {
                eintrag.m_u8ReinMinute = wechsel.m_u8Minute;
                eintrag.m_u8Gewechselt |= 2;
            }
        }
}

// Goals share the byte with the change marks, so clearing it means replaying goals as well as
// changes. The team counts in `m_Gezaehlt` are left alone.
void CSpielbericht::MerkeWechselNeu() {
    for (auto& aufstellung : m_avAufstellung)
        for (SAufstellungseintrag& eintrag : aufstellung) eintrag.m_u8Gewechselt = 0;
    for (const auto& ereignis : m_vEreignisse) MerkeWechsel(*ereignis);
}

// Returns a pointer to the ready count, or null when the caller must walk the events. The counts
// cover all events, so they fit only without a minute limit and with no event later than one
// minute past the clock: at minute 30 an event in 31 is fine, one in 32 is not.
const int* CSpielbericht::GezaehlteTore(const std::array<int, 3>& tore, int seite, int minute) const {
    if (minute != -1 || m_Gezaehlt.spaetesteMinute > m_stWerte.m_u8Minute + 1 ||
        !m_Gezaehlt.FuerTeams(m_iTeam1Id, m_iTeam2Id))
        return nullptr;
    // Index 2 is the total of both sides; an unknown side gets null, not 0, and is left to the
    // walk.
    if (seite == -1) return &tore[2];
    const int s = GetSeite(seite);
    return s == -1 ? nullptr : &tore[s];
}

// `FuerJedes` picks out the events by type, side and minute; `bedingung` sees only those and
// decides which of them count.
template <class T, class Bedingung>
int CSpielbericht::Zaehle(int seite, int minute, Bedingung bedingung) const {
    int anzahl = 0;
    FuerJedes<T>([&](const T& ereignis) { anzahl += bedingung(ereignis) ? 1 : 0; }, seite, minute);
    return anzahl;
}

// Appends copies and does not clear the list first, so a caller can gather several queries in one
// list. A null list is ignored.
template <class T>
void CSpielbericht::Sammle(std::vector<T>* liste, int seite, int minute) const {
    if (liste) FuerJedes<T>([&](const T& ereignis) { liste->push_back(ereignis); }, seite, minute);
}

// Counts by the compact heads and needs no look into the events, which makes it cheaper than
// `Zaehle` where only the type matters.
int CSpielbericht::ZaehleEreignisse(int seite, int minute, SpielEreignisse_e typ) const {
    int anzahl = 0;
    const bool alle = typ == SpielEreignisse_e::Alle;
    // Mask and value 0 switch the type filter off for `Alle`. The callback returns false so that
    // the search never stops early.
    SucheNachKopf(seite, minute, alle ? 0 : kKopfTyp, alle ? 0 : Zahl(typ),
                  [&](const CSpielEreignis&) { return ++anzahl, false; });
    return anzahl;
}

// `index` runs from 0 over the events of this type from both sides. It is lowered only on a type
// match, so 2 yields the third; a negative or too large index yields null.
CSpielEreignis* CSpielbericht::GetEreignisNachTyp(int index, SpielEreignisse_e typ) const {
    for (std::size_t i = 0; i < m_vKoepfe.size(); ++i)
        if ((m_vKoepfe[i] & kKopfTyp) == Zahl(typ) && index-- == 0) return m_vEreignisse[i].get();
    return nullptr;
}

int CSpielbericht::GetAnzahlEreignisseBis(int minute) const {
    return ZaehleEreignisse(-1, minute, SpielEreignisse_e::Alle);
}

// The report keeps ownership of the returned event. `std::ssize` is signed, which keeps the
// comparison with a negative index correct.
CSpielEreignis* CSpielbericht::GetEreignis(int index) const {
    return index >= 0 && index < std::ssize(m_vEreignisse) ? m_vEreignisse[index].get() : nullptr;
}

CSpielEreignis* CSpielbericht::GetLetztesEreignis() const {
    return m_vEreignisse.empty() ? nullptr : m_vEreignisse.back().get();
}

// Goals are chances whose `IstTor` holds, so they are included here.
int CSpielbericht::GetAnzahlTorchancen(int seite, int minute) const {
    return ZaehleEreignisse(seite, minute, CSpielTorchance::kTyp);
}

CSpielTorchance* CSpielbericht::GetTorchance(int index) const {
    return static_cast<CSpielTorchance*>(GetEreignisNachTyp(index, CSpielTorchance::kTyp));
}

void CSpielbericht::GetTorchancen(std::vector<CSpielTorchance>* liste, int seite, int minute) const {
    Sammle(liste, seite, minute);
}

int CSpielbericht::GetAnzahlKleineChancen(int seite, int minute) const {
    return ZaehleEreignisse(seite, minute, CSpielKleineTorChance::kTyp);
}

CSpielKleineTorChance* CSpielbericht::GetKleineChance(int index) const {
    return static_cast<CSpielKleineTorChance*>(GetEreignisNachTyp(index, CSpielKleineTorChance::kTyp));
}

// Counts `CSpielerElfmeter` events. The shoot-out uses the similarly named `CSpielElfmeter`, and
// only that one feeds the shoot-out score.
int CSpielbericht::GetAnzahlStrafstoesse(int seite, int minute) const {
    return ZaehleEreignisse(seite, minute, CSpielerElfmeter::kTyp);
}

CSpielerElfmeter* CSpielbericht::GetStrafstoss(int index) const {
    return static_cast<CSpielerElfmeter*>(GetEreignisNachTyp(index, CSpielerElfmeter::kTyp));
}

void CSpielbericht::GetStrafstoesse(std::vector<CSpielerElfmeter>* liste, int seite, int minute) const {
    Sammle(liste, seite, minute);
}

// Includes missed attempts; `GetElfmetertore` counts only those with `m_bTor` set.
int CSpielbericht::GetAnzahlElfmeterschuesse(int seite, int minute) const {
    return ZaehleEreignisse(seite, minute, CSpielElfmeter::kTyp);
}

CSpielElfmeter* CSpielbericht::GetElfmeterschuss(int index) const {
    return static_cast<CSpielElfmeter*>(GetEreignisNachTyp(index, CSpielElfmeter::kTyp));
}

void CSpielbericht::GetElfmeterschuesse(std::vector<CSpielElfmeter>* liste, int seite, int minute) const {
    Sammle(liste, seite, minute);
}

int CSpielbericht::GetAnzahlKartenEreignisse(int seite, int minute) const {
    return ZaehleEreignisse(seite, minute, CSpielerKarte::kTyp);
}

CSpielerKarte* CSpielbericht::GetKarte(int index) const {
    return static_cast<CSpielerKarte*>(GetEreignisNachTyp(index, CSpielerKarte::kTyp));
}

void CSpielbericht::GetKarten(std::vector<CSpielerKarte>* liste, int seite, int minute) const {
    Sammle(liste, seite, minute);
}

int CSpielbericht::GetAnzahlVerletzungen(int seite, int minute) const {
    return ZaehleEreignisse(seite, minute, CSpielerVerletzung::kTyp);
}

CSpielerVerletzung* CSpielbericht::GetVerletzung(int index) const {
    return static_cast<CSpielerVerletzung*>(GetEreignisNachTyp(index, CSpielerVerletzung::kTyp));
}

CSpielerVerwarnung* CSpielbericht::GetVerwarnung(int index) const {
    return static_cast<CSpielerVerwarnung*>(GetEreignisNachTyp(index, CSpielerVerwarnung::kTyp));
}

void CSpielbericht::GetVerwarnungen(std::vector<CSpielerVerwarnung>* liste, int seite, int minute) const {
    Sammle(liste, seite, minute);
}

// Goals of play without the shoot-out, always as the events have them: an awarded or fixed result
// changes only `GetTore`.
int CSpielbericht::GetAnzahlTore(int seite, int minute) const {
    if (const int* tore = GezaehlteTore(m_Gezaehlt.tore, seite, minute)) return *tore;
    int anzahl = 0;
    FuerJedesTor([&](const auto&) { ++anzahl; }, seite, minute);
    return anzahl;
}

// An award comes before a fixed result, and that before the count. With an award to the second
// team the score is 0:3 whatever was played, and in both of the first two cases `minute` has no
// effect.
std::uint8_t CSpielbericht::GetTore(int seite, int minute) const {
    const int index = GetSeite(seite) == 0 ? 0 : 1;
    if (HatFlag(Flag::GewertetFuerTeam2)) return index == 1 ? kToreAmGruenenTisch : 0;
    if (HatFlag(Flag::GewertetFuerTeam1)) return index == 0 ? kToreAmGruenenTisch : 0;
    return IsErgebnisFest() ? m_stWerte.m_au8Tore[index] : static_cast<std::uint8_t>(GetAnzahlTore(seite, minute));
}

// A fixed result ignores `minute` here too. Otherwise the ready count is used where it fits, or
// the converted attempts are counted one by one.
std::uint8_t CSpielbericht::GetElfmetertore(int seite, int minute) const {
    if (IsErgebnisFest()) return m_stWerte.m_au8Elfmetertore[GetSeite(seite) == 0 ? 0 : 1];
    if (const int* tore = GezaehlteTore(m_Gezaehlt.elfmetertore, seite, minute))
        return static_cast<std::uint8_t>(*tore);
    return static_cast<std::uint8_t>(
        Zaehle<CSpielElfmeter>(seite, minute, [](const auto& schuss) { return schuss.m_bTor; }));
}

// The limit is always between 1 and 46, so the ready counts never apply and the goals are walked.
// An awarded or fixed final score does not change the half-time score.
std::uint8_t CSpielbericht::GetHalbzeittoreTeam1(int minute) const {
    return static_cast<std::uint8_t>(GetAnzahlTore(0, BisZurHalbzeit(minute)));
}

std::uint8_t CSpielbericht::GetHalbzeittoreTeam2(int minute) const {
    return static_cast<std::uint8_t>(GetAnzahlTore(1, BisZurHalbzeit(minute)));
}

void CSpielbericht::GetToreListe(std::vector<CSpielTorchance>* tore, int seite, int minute) const {
    if (tore) FuerJedesTor([&](const auto& tor) { tore->push_back(tor); }, seite, minute);
}

// `index` is lowered only for chances that are goals, because `&&` skips the rest; the search ends
// when it reaches 0.
CSpielTorchance* CSpielbericht::GetTor(int index) const {
    return EreignisSuchen<CSpielTorchance>(-1, -1, [&](const auto& chance) { return chance.IstTor() && index-- == 0; });
}

int CSpielbericht::GetToreVonSpieler(int spielerId, int minute) const {
    // A starter's goals are counted in his line-up entry (`MerkeWechsel`): where no event lies beyond the limit, the
    // walk below would read every goal.
    if (m_Gezaehlt.spaetesteMinute <= (minute == -1 ? m_stWerte.m_u8Minute + 1 : minute))
        for (const auto& aufstellung : m_avAufstellung)
            for (const SAufstellungseintrag& eintrag : aufstellung)
                if (eintrag.m_iSpielerId == spielerId) {
                    // A mark of 9 gives 9 >> 2 = 2 goals. A count that has reached `kVieleTore` is
                    // only a lower bound, so it is not returned and the walk below finds the real
                    // number.
                    if (const int tore = eintrag.m_u8Gewechselt >> 2; tore < SAufstellungseintrag::kVieleTore)
                        return tore;
                    break;
                }
    // Reached by substitutes, by starters with too many goals for the mark, and whenever events
    // lie beyond the limit.
    int anzahl = 0;
    FuerJedesTor([&](const auto& tor) { anzahl += tor.m_iSchuetzeId == spielerId; }, -1, minute);
    return anzahl;
}

// Assists have no mark in the line-up, so they are walked every time.
int CSpielbericht::GetTorvorlagenVonSpieler(int spielerId, int minute) const {
    int anzahl = 0;
    FuerJedesTor([&](const auto& tor) { anzahl += tor.m_iVorbereiterId == spielerId; }, -1, minute);
    return anzahl;
}

// Tests only the `Glanzparade` flag; `GetParaden` tests a flag of its own, and neither query
// implies the other.
int CSpielbericht::GetGlanzparaden(int spielerId, int minute) const {
    return Zaehle<CSpielTorchance>(-1, minute, [&](const auto& c) {
        return c.m_iTorwartId == spielerId && (c.m_u8Flags & CSpielTorchance::Glanzparade);
    });
}

int CSpielbericht::GetParaden(int spielerId, int minute) const {
    return Zaehle<CSpielTorchance>(-1, minute, [&](const auto& c) {
        return c.m_iTorwartId == spielerId && (c.m_u8Flags & CSpielTorchance::Parade);
    });
}

// Appends each player who scored three goals in a row within one period, with no goal by anyone
// else in between. Goals in minutes 10, 20 and 44 count; with 40, 44 and 47 the third starts a new
// series.
void CSpielbericht::GetHattricks(std::vector<int>& ids) const {
    int schuetze = -1, serie = 0, abschnittDerSerie = 0;
    FuerJedesTor(
        [&](const CSpielTorchance& tor) {
            // Numbers the period from 0 to 3: minute 45 gives 0, 50 gives 1, 95 gives 2 and 110
            // gives 3.
            const int abschnitt = (tor.m_u8Minute >= 46) + (tor.m_u8Minute >= 91) + (tor.m_u8Minute >= 106);
            if (tor.m_iSchuetzeId != schuetze || abschnitt != abschnittDerSerie) {
                schuetze = tor.m_iSchuetzeId;
                abschnittDerSerie = abschnitt;
                serie = 1;
            } else if (++serie == 3) {
                // Forgetting the scorer makes his next goal start at 1 again, so a fourth goal
                // does not report him twice; six in a row in one period do.
                ids.push_back(std::exchange(schuetze, -1));
            }
        },
        -1, std::min(GetMinute() + 1, 120));
}

// Returns -1 for a draw. In a second leg the sides are swapped, so the first leg's second team is
// this match's first team, and its goals are credited that way round.
int CSpielbericht::GetSiegerId() const {
    if (IsErgebnisFest()) return m_stWerte.m_iSiegerId;
    const CSpielbericht* hinspiel = Finde<CSpielbericht>(m_iHinspielId);
    int vorsprung = GetToreMitElfmetern(0) - GetToreMitElfmetern(1);
    if (hinspiel) vorsprung += hinspiel->GetToreTeam2() - hinspiel->GetToreTeam1();

    // Names the one mode in which away goals don't count at this point; it depends on whether
    // there was extra time. In every other mode they break a tie over two legs.
    const auto ohneAuswaertstore =
        IsVerlaengerung() ? Entscheidungsmodus::SilverGoal : Entscheidungsmodus::AuswaertstoreNachVerlaengerung;
    // After a 2:1 first leg and a 1:0 here the lead is 1 + (1 - 2) = 0. Away goals are then 1 for
    // the first team and 0 for the second, so the first team wins.
    if (vorsprung == 0 && hinspiel && m_u8Entscheidungsmodus != ohneAuswaertstore)
        vorsprung = hinspiel->GetToreTeam2() - GetToreTeam2();
    return vorsprung > 0 ? m_iTeam1Id : vorsprung < 0 ? m_iTeam2Id : -1;
}

// Gives -1 for a draw and also when the stored winner is neither of the two current teams.
int CSpielbericht::GetVerliererId() const {
    const int sieger = GetSiegerId();
    return sieger == -1 ? -1 : sieger == m_iTeam1Id ? m_iTeam2Id : sieger == m_iTeam2Id ? m_iTeam1Id : -1;
}

// Takes the values from the getters and stores them. The flag must be off meanwhile, or the
// getters would return the old stored result, and goes back on only once all values are in.
void CSpielbericht::BerechneErgebnis() {
    constexpr std::uint16_t kFest = 1 << Zahl(Flag::ErgebnisFest);
    m_stWerte.m_u16Flags &= ~kFest;
    m_stWerte.m_iSiegerId = GetSiegerId();
    // Any mode but `Keiner` demands a winner, so a match still level goes to the first team.
    if (m_stWerte.m_iSiegerId == -1 && m_u8Entscheidungsmodus != Entscheidungsmodus::Keiner)
        m_stWerte.m_iSiegerId = m_iTeam1Id;
    m_stWerte.m_au8Tore = {GetTore(0), GetTore(1)};
    m_stWerte.m_au8Elfmetertore = {GetElfmetertore(0), GetElfmetertore(1)};
    m_stWerte.m_u16Flags |= kFest;
}

// Fixing again recalculates from the current events. Releasing only clears the flag: the stored
// values stay, but the getters turn to the events again.
void CSpielbericht::ErgebnisFestschreiben(bool festschreiben) {
    if (festschreiben) {
        BerechneErgebnis();
        MarkChanged(Feld::Ergebnis);
    }
    SetFlag(Flag::ErgebnisFest, festschreiben);
    MarkChanged(Feld::Flags);
}

void CSpielbericht::WerteKampflos(bool fuerTeam2) {
    // The award has to be set before the result is fixed, because `GetTore` reads it while the
    // score is being stored.
    SetFlag(fuerTeam2 ? Flag::GewertetFuerTeam2 : Flag::GewertetFuerTeam1, true);
    ErgebnisFestschreiben(true);
}

// `KartenTyp::Keine` stands for no filter and counts cards of every type.
int CSpielbericht::GetAnzahlKarten(int seite, int minute, KartenTyp typ) const {
    return Zaehle<CSpielerKarte>(
        seite, minute, [&](const auto& karte) { return typ == KartenTyp::Keine || karte.m_eKarteTyp == typ; });
}

// A second yellow card is stored as `GelbRot` and does not match here; `HatGelbRoteKarte` asks for
// it.
bool CSpielbericht::HatGelbeKarte(int spielerId, int minute) const {
    return EreignisSuchen<CSpielerKarte>(
        -1, minute, [&](const auto& k) { return k.m_iSpielerId == spielerId && k.m_eKarteTyp == KartenTyp::Gelb; });
}

bool CSpielbericht::HatGelbRoteKarte(int spielerId) const {
    return EreignisSuchen<CSpielerKarte>(
        -1, -1, [&](const auto& k) { return k.m_iSpielerId == spielerId && k.m_eKarteTyp == KartenTyp::GelbRot; });
}

bool CSpielbericht::HatPlatzVerlassen(int spielerId) const {
    // A change with nobody going off stores -1, so without this test the question about "nobody"
    // would be answered with yes.
    return spielerId != -1 &&
           EreignisSuchen<CSpielerAuswechslung>(-1, -1, [&](const auto& w) { return w.m_iSpielerRausId == spielerId; });
}

bool CSpielbericht::HatRoteKarte(int spielerId, int minute) const {
    return EreignisSuchen<CSpielerKarte>(
        -1, minute, [&](const auto& k) { return k.m_iSpielerId == spielerId && k.m_eKarteTyp == KartenTyp::Rot; });
}

// A warning is an event type of its own and unrelated to the yellow card that `HatGelbeKarte`
// looks for.
bool CSpielbericht::IstVerwarnt(int spielerId, int minute) const {
    return EreignisSuchen<CSpielerVerwarnung>(-1, minute, [&](const auto& v) { return v.m_iSpielerId == spielerId; });
}

int CSpielbericht::GetAnzahlWechsel(int seite, int minute, bool nurMitEinwechslung) const {
    return Zaehle<CSpielerAuswechslung>(seite, minute,
                                        [&](const auto& w) { return !nurMitEinwechslung || w.m_iSpielerReinId != -1; });
}

// Applies the same filter as `GetAnzahlWechsel`, so with equal arguments the indexes run from 0 to
// that count minus 1.
CSpielerAuswechslung* CSpielbericht::GetWechsel(int index, bool nurMitEinwechslung) const {
    return EreignisSuchen<CSpielerAuswechslung>(
        -1, -1, [&](const auto& w) { return (!nurMitEinwechslung || w.m_iSpielerReinId != -1) && index-- == 0; });
}

bool CSpielbericht::KannWechseln(int seite) const {
    // A player taken off without a replacement uses up none of the allowance: with a limit of 5
    // and 4 completed changes another is possible. The first test rejects an unknown side.
    return GetSeite(seite) != -1 && GetAnzahlWechsel(seite, GetMinute(), true) < m_u8MaxWechsel;
}

bool CSpielbericht::IstEingewechselt(int spielerId, int minute) const {
    return EreignisSuchen<CSpielerAuswechslung>(-1, minute,
                                                [&](const auto& w) { return w.m_iSpielerReinId == spielerId; });
}

int CSpielbericht::GetEinsatzminuten(int spielerId, int minute) const {
    // The limit never lies ahead of the clock, so a player still on the pitch is credited only
    // with time already played.
    const int grenze = minute == -1 ? GetMinute() : std::min<int>(minute, GetMinute());
    // A starter's changes are noted in his line-up entry as the events come (`MerkeWechsel`): where no event lies
    // beyond the limit, the walk below would read every change, and his entry says what it would find.
    if (m_Gezaehlt.spaetesteMinute <= grenze)
        for (const auto& aufstellung : m_avAufstellung)
            for (const SAufstellungseintrag& eintrag : aufstellung)
                if (eintrag.m_iSpielerId == spielerId)
                    return ((eintrag.m_u8Gewechselt & 1) ? eintrag.m_u8RausMinute : grenze) -
                           ((eintrag.m_u8Gewechselt & 2) ? eintrag.m_u8ReinMinute : 0);
    // -1 marks a player who has not come on and is also the result for him. A substitute who
    // enters in minute 60 and leaves in 80 gets 80 - 60 = 20.
    int beginn = IstAufgestellt(spielerId) ? 0 : -1;
    int ende = grenze;
    FuerJedes<CSpielerAuswechslung>(
        [&](const auto& wechsel) {
            if (wechsel.m_iSpielerRausId == spielerId) ende = wechsel.m_u8Minute;
            if (wechsel.m_iSpielerReinId == spielerId) beginn = wechsel.m_u8Minute;
        },
        -1, grenze);
    return beginn == -1 ? -1 : ende - beginn;
}

// Gives for everyone at once what `GetEinsatzminuten` gives for one player, with a single pass
// over the changes. Players who never came on are left out, and the list is sorted by ID.
std::vector<std::pair<int, int>> CSpielbericht::GetEinsatzminutenAller() const {
    const int grenze = GetMinute();
    // Each player's start and end as the walk for him alone leaves them; -1 for a start means he never came on.
    struct SEinsatz {
        int id, beginn, ende;
    };
    std::vector<SEinsatz> einsaetze;
    einsaetze.reserve(32);
    // Finds a player's entry or adds one that starts as "never on". The reference is for immediate
    // use only, since the next call may enlarge the vector and move the entries.
    const auto einsatz = [&](int id) -> SEinsatz& {
        for (SEinsatz& e : einsaetze)
            if (e.id == id) return e;
        return einsaetze.emplace_back(SEinsatz{id, -1, grenze});
    };
    for (const auto& aufstellung : m_avAufstellung)
        for (const SAufstellungseintrag& eintrag : aufstellung) einsatz(eintrag.m_iSpielerId).beginn = 0;
    // The ID of nobody (-1) as well: `GetEinsatzminuten` answers for it as for any other.
    FuerJedes<CSpielerAuswechslung>(
        [&](const auto& wechsel) {
            // Each line fetches its entry anew for that reason, and a later change overwrites an
            // earlier one.
            einsatz(wechsel.m_iSpielerRausId).ende = wechsel.m_u8Minute;
            einsatz(wechsel.m_iSpielerReinId).beginn = wechsel.m_u8Minute;
        },
        -1, grenze);
    std::vector<std::pair<int, int>> minuten;
    minuten.reserve(einsaetze.size());
    for (const SEinsatz& e : einsaetze)
        if (e.beginn != -1) minuten.emplace_back(e.id, e.ende - e.beginn);
    // Each ID occurs once, so the order depends on the ID alone and the minutes never decide it.
    std::sort(minuten.begin(), minuten.end());
    return minuten;
}

// Starters come first in line-up order, then substitutes in the order they came on. Nobody is
// filtered out as a duplicate; an unknown side gives an empty list.
std::vector<int> CSpielbericht::EingesetzteSpieler(int seite, bool mitEinwechslungen) const {
    std::vector<int> ids;
    seite = GetSeite(seite);
    if (seite == -1) return ids;
    ids.reserve(16);
    for (const SAufstellungseintrag& eintrag : m_avAufstellung[seite]) ids.push_back(eintrag.m_iSpielerId);
    if (mitEinwechslungen)
        FuerJedeEinwechslung([&](const auto& wechsel) { ids.push_back(wechsel.m_iSpielerReinId); }, seite);
    return ids;
}

// Works out who belonged to the side on match day if players have moved since. False means that
// the current squad can be used as it is or that the side is unknown; `spieler` is then left
// untouched.
bool CSpielbericht::SpielerDerSeite(int seite, const std::vector<CSpieler*>& kader,
                                    std::vector<CSpieler*>& spieler) const {
    const CTeam* const team = GetTeam(seite);
    if (!team || GetSeite(seite) == -1) return false;
    // Asked of every side after every match, where it mostly holds: the players are first only compared.
    const auto gegangen = [team](int id) { return !team->EnthaeltSpieler(id) && Finde<CSpieler>(id); };
    bool anders = false;
    for (int s : {0, 1}) {
        // Two things make a difference: someone who played for this side has left the team but
        // still exists, or someone who played for the opponents now belongs to it. After the first
        // hit the remaining players are no longer looked up.
        const auto pruefe = [&](int id) { anders = anders || (s == seite ? gegangen(id) : team->EnthaeltSpieler(id)); };
        for (const SAufstellungseintrag& eintrag : m_avAufstellung[s]) pruefe(eintrag.m_iSpielerId);
        FuerJedeEinwechslung([&](const auto& wechsel) { pruefe(wechsel.m_iSpielerReinId); }, s);
    }
    if (!anders) return false;
    const std::vector<int> eigene = EingesetzteSpieler(seite), andere = EingesetzteSpieler(1 - seite);
    spieler.clear();
    // Starts from the squad without those who played for the other side; those who played here and
    // have left are added after it.
    for (CSpieler* s : kader)
        if (!Enthaelt(andere, s->GetId())) spieler.push_back(s);
    // A player brought back on after he was taken off is named twice.
    for (int id : eigene)
        if (CSpieler* s = gegangen(id) ? Finde<CSpieler>(id) : nullptr; s && !Enthaelt(spieler, s))
            spieler.push_back(s);
    return true;
}

void CSpielbericht::GetEingesetzteSpieler(int seite, std::vector<int>& ids, bool mitEinwechslungen) const {
    ids = EingesetzteSpieler(seite, mitEinwechslungen);
}

void CSpielbericht::GetEingesetzteSpielerMitTeil(int seite, std::vector<SAufstellungseintrag>& eintraege) const {
    eintraege.clear();
    seite = GetSeite(seite);
    if (seite == -1) return;
    eintraege = m_avAufstellung[seite];
    // A substitute is listed with the part of the team he came on for; starters keep the whole
    // entry from the line-up.
    FuerJedeEinwechslung([&](const auto& w) { eintraege.push_back({w.m_iSpielerReinId, w.m_eMTRein}); }, seite);
}

// Starts from the line-up and replays the side's changes up to `minute`, so the order of the
// events matters. `Keiner` accepts every part of the team, and IDs that find no player are
// skipped.
void CSpielbericht::GetSpielerAufDemPlatz(int seite, MannschaftsteilTyp teil, int minute,
                                          std::vector<ISpieler*>& spieler) const {
    spieler.clear();
    seite = GetSeite(seite);
    if (seite == -1) return;
    const auto nimm = [&](int id, std::uint8_t seinTeil) {
        CSpieler* neu = Finde<CSpieler>(id);
        if (neu && (teil == MannschaftsteilTyp::Keiner || teil == MannschaftsteilAusByte(seinTeil)))
            spieler.push_back(neu);
    };
    for (const SAufstellungseintrag& eintrag : m_avAufstellung[seite])
        nimm(eintrag.m_iSpielerId, eintrag.m_eMannschaftsteil);
    FuerJedes<CSpielerAuswechslung>(
        [&](const CSpielerAuswechslung& wechsel) {
            // The departing player is removed first. If the filter had already left him out,
            // nothing is erased, and the replacement is judged by his own part of the team.
            std::erase_if(spieler, [&](const ISpieler* s) { return s->GetId() == wechsel.m_iSpielerRausId; });
            nimm(wechsel.m_iSpielerReinId, wechsel.m_eMTRein);
        },
        seite, minute);
}

// Corners have no event of their own in this count: it is the number of large and small chances
// that arose from one.
int CSpielbericht::GetEcken(int seite, int minute) const {
    const auto nachEcke = [](const auto& chance) { return chance.m_u8Angriffsart == Angriffsart::Ecke; };
    return Zaehle<CSpielTorchance>(seite, minute, nachEcke) + Zaehle<CSpielKleineTorChance>(seite, minute, nachEcke);
}

int CSpielbericht::GetAnzahlAbseitsfallen(int seite) const { return ZaehleEreignisse(seite, -1, CAbseitsfalle::kTyp); }

int CSpielbericht::GetAnzahlErfolgreicheAbseitsfallen(int seite) const {
    return Zaehle<CAbseitsfalle>(seite, -1, [](const auto& falle) { return falle.m_bErfolgreich; });
}

// Rates the entertainment from 100 for the best to 600. The steps run from strict to lenient and
// the first that fits wins, so their order must be kept.
int CSpielbericht::GetSpielnoteBerechnet(int minute) const {
    // Scales to 90 minutes so that unfinished and extended matches compare: 2 goals by minute 45
    // count as 4, and 4 goals in 120 minutes as 3. The lower bound of 1 avoids dividing by zero
    // before kick-off.
    const auto auf90Minuten = [&](int anzahl) { return anzahl * 90 / std::max<int>(GetMinute(), 1); };
    const int tore = auf90Minuten(GetAnzahlTore(-1, minute));
    const int heim = auf90Minuten(GetAnzahlTorchancen(0, minute));
    const int gast = auf90Minuten(GetAnzahlTorchancen(1, minute));
    // The top grades also need chances from the weaker side. With 3 goals and 12 chances, 4 of
    // them by the weaker side, the first two steps fail and the third gives 250.
    const int chancen = heim + gast, schwaechere = std::min(heim, gast);
    if (tore > 4 && chancen > 15 && schwaechere > 5) return 100;
    if (tore > 3 && chancen > 13 && schwaechere > 4) return 150;
    if (tore > 2 && chancen > 11) return schwaechere > 4 ? 200 : 250;
    if (chancen > 8 || (chancen > 6 && tore > 3)) return 300;
    if (chancen > 6 && tore > 2) return 350;
    if (chancen > 5 || tore > 2) return 400;
    if (chancen > 4 || tore > 1) return 450;
    if (chancen > 3 || tore > 0) return 500;
    return chancen > 2 ? 550 : 600;
}

// Returns the grade as stored, without rounding, or -1 for a player who has none.
int CSpielbericht::GetNoteRoh(int spielerId) const {
    const auto eintrag = m_mapNoten.find(spielerId);
    return eintrag == m_mapNoten.end() ? -1 : eintrag->second;
}

int CSpielbericht::GetNote(int spielerId, int) const {
    const int note = GetNoteRoh(spielerId);
    // The -1 must be caught before rounding, which would otherwise lift it to 100, the best grade.
    return note == -1 ? -1 : InHalbenNoten(note);
}

void CSpielbericht::GetNoten(std::map<int, std::uint16_t>& noten) const {
    noten.clear();
    // The hint only saves searching while the IDs arrive in ascending order; the result is right
    // in any order.
    for (const auto& [id, note] : m_mapNoten) noten.emplace_hint(noten.end(), id, InHalbenNoten(note));
}

// `verlauf` writes the grades straight into `m_mapNoten`. With `runden` the stored values
// themselves are rounded, so `GetNoteRoh` returns half grades from then on and the exact ones are
// gone.
void CSpielbericht::BerechneNoten(bool runden, CSpielberechnungNoten& verlauf, const CSpielberechnungLogik& logik) {
    verlauf.Berechnen(*this, m_mapNoten, logik);
    if (runden)
        for (auto& [id, note] : m_mapNoten) note = InHalbenNoten(note);
    MarkChanged();
}
