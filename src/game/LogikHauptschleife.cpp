// The main loop: the game clock, and the choice of the event that runs next.

#include "foundation/Register.h"
#include "game/Logik.h"
#include "game/SignalVerbindungen.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "network/Zorna.h"
#include "people/NaechsteSpieleMerker.h"
#include "people/Spieler.h"
#include "platform/PropertySystem.h"
#include "world/Tabelle.h"

#include <limits>
#include <optional>

namespace {

/// The real time after which a Tick starts no further event. It is read before every event, so from the coarse clock:
/// the budget holds to within its step of a few milliseconds.
constexpr std::uint32_t kBudgetMillisekunden = 50;
constexpr std::uint32_t kLetzteStunde = 23;
constexpr std::uint32_t kStandardWochendurchlauf = 82;
constexpr std::uint32_t kLaengsterSchritt = std::numeric_limits<std::int32_t>::max();
constexpr char kWochendurchlauf[] = "Application.Wochendurchlauf:number(unsigned)";

ILogik::Rueckruf g_Rueckruf = nullptr;

/// The manager whose next event comes before `datum`, which then becomes that event's; the first of equals.
CUser* SucheUserVor(CDatum& datum) {
    CUser* fruehester = nullptr;
    for (const int id : GetUserIdListe()) {
        CUser* const user = GetUser(id);
        const CEreignis* const ereignis = user ? user->m_Ereignisse.GetErstes() : nullptr;
        if (ereignis && ereignis->GetDatum() < datum) {
            datum = ereignis->GetDatum();
            fruehester = user;
        }
    }
    return fruehester;
}

} // namespace

void CLogik::Tick(std::uint32_t jetzt) {
    if (m_bImTick || m_iLaufendeBefehle > 0 || SpeichertGerade() || !WarteAufSpeichern()) return;
    const CSpielArbeit arbeit;
    const std::uint32_t beginn = NPlattform::GrobeMillisekunden();
    m_bImTick = true;
    if (g_Sync.client) {
        ReicheSignaleWeiter();
    } else if (!WartetAufClients()) {
        const bool inArbeit = IstEreignisInArbeit();
        m_u32LetzterTick = jetzt;
        if (!inArbeit) StelleUhrWeiter(jetzt);
        FuehreEreignisseAus(beginn, inArbeit);
    }
    m_bImTick = false;
    ErledigeVorgemerktes();
}

bool CLogik::WartetAufClients() { return g_Sync.server && !GetZorna()->AllUsersReady(); }

bool CLogik::IstEreignisInArbeit() const {
    return m_Ereignisse.IstInArbeit() ||
           std::ranges::any_of(AlleUser(), [](CUser* user) { return user->m_Ereignisse.IstInArbeit(); });
}

void CLogik::StelleUhrWeiter(std::uint32_t jetzt) {
    const std::uint32_t intervall = std::max(GetWochendurchlauf(), 1u);
    const std::uint32_t vergangen = jetzt - m_u32LetzterStundenschritt;
    // A front end's time that runs backwards (its clock set back or started again) is no time passed: the hours
    // count on from it. Only a difference beyond half the range is such a step back, so that the counter's wrap
    // after 49 days is time that passed.
    if (vergangen > kLaengsterSchritt) {
        m_u32LetzterStundenschritt = jetzt;
        return;
    }
    if (vergangen <= intervall) return;
    m_u32LetzterStundenschritt = jetzt;

    // However long the front end was away, the clock goes no further than to the next midnight.
    const std::uint32_t stunden = vergangen / intervall;
    if (stunden > kLetzteStunde - m_u8Stunde) {
        m_u8Stunde = 0;
        ++m_Uhrdatum;
    } else {
        m_u8Stunde = static_cast<std::uint8_t>(m_u8Stunde + stunden);
    }
}

void CLogik::FuehreEreignisseAus(std::uint32_t beginn, bool inArbeit) {
    const CDatum uhr = m_Uhrdatum.MitOrdnung(m_u8Stunde);
    // Between two events nothing holds a serial but the queues and the world's records: the place to number them
    // again, long before they could run out.
    if (!CRegisterKern::LaesstRaum(std::int64_t{CEreignis::GetLetzteSerial()} + 1) && !IstEreignisInArbeit())
        HalteSerialsLadbar();
    m_bEreignisseLaufen = true;
    // A national call-up changes no fixture, so the call-ups that follow one another in a queue at the same hour
    // share one memo of the teams' next matches; any other event, hour or queue ends it.
    std::optional<CNaechsteSpieleMerker> einberufungen;
    const CEreignisVerwaltung* einberufungenQueue = nullptr;
    CDatum einberufungenZeit;
    // The matchdays of one hour and the computation of the day's matches change a team's next match only by adding
    // its match to the day's, by a league's next fixture, a friendly's date or a cup's entrants or round, or by
    // clearing the day's matches, each of which tells the memos; their tables move as they read them. So the events
    // of one such kind that follow one another in a queue at the same hour hand each team's answers on from one memo
    // to the next; any other event, hour or queue ends the stretch.
    std::optional<CNaechsteSpieleStrecke> spieltage;
    const CEreignisVerwaltung* spieltageQueue = nullptr;
    CDatum spieltageZeit;
    EreignisTyp spieltageTyp = EreignisTyp::Keines;
    while (m_bEreignisseLaufen && m_Ereignisse.GetErstes() &&
           NPlattform::GrobeMillisekunden() - beginn < kBudgetMillisekunden && !WartetAufClients()) {
        CDatum faellig = m_Ereignisse.GetErstes()->GetDatum();
        CUser* const user = SucheUserVor(faellig);
        if (!inArbeit && faellig >= uhr) {
            m_bEreignisseLaufen = false;
            break;
        }
        CEreignisVerwaltung& ereignisse = user ? user->m_Ereignisse : m_Ereignisse;
        m_iAktiverUser = user ? user->GetId() : -1;
        const EreignisTyp typ = ereignisse.GetErstes()->GetTyp();
        const CDatum zeit = ereignisse.GetErstes()->GetDatum();
        const bool einberufung = typ == EreignisTyp::NationalteamBerufen;
        if (einberufungen && (!einberufung || einberufungenQueue != &ereignisse || !(einberufungenZeit == zeit)))
            einberufungen.reset();
        if (einberufung && !einberufungen) {
            einberufungen.emplace();
            einberufungenQueue = &ereignisse;
            einberufungenZeit = zeit;
        }
        const bool spieltag = typ == EreignisTyp::Spieltag || typ == EreignisTyp::Spielberechnung;
        if (spieltage && (typ != spieltageTyp || spieltageQueue != &ereignisse || !(spieltageZeit == zeit)))
            spieltage.reset();
        if (spieltag && !spieltage) {
            spieltage.emplace();
            spieltageQueue = &ereignisse;
            spieltageZeit = zeit;
            spieltageTyp = typ;
        }
        ereignisse.ProcessNext();
        m_iLetzterEreignisTyp = typ;
        // An event in progress is carried on whether or not it is due; once it is done, the events after it wait for
        // the clock. Otherwise how many of them ran early would depend on how fast the machine is.
        if (inArbeit) inArbeit = IstEreignisInArbeit();
    }
}

IUser* CLogik::GetUserMitFruehestemEreignis() const {
    CDatum datum;
    m_Ereignisse.GetNaechsterTermin(datum);
    return SucheUserVor(datum);
}

CDatum& CLogik::GetNaechsterMenuaufruf(CDatum& datum) const {
    m_Ereignisse.GetFruehestesDatumVonTyp(datum, EreignisTyp::Menuaufruf);
    return datum;
}

void CLogik::SetDatum(const CDatum& gesetzt) {
    if (m_Datum == gesetzt || !WarteAufSpeichern()) return;
    // The game date is a day and an hour, whoever names it: a front end's, a server's or a savegame's event's date
    // whose year, month and day disagree with its day number would put the season, the calendar's slots and the day
    // of the year on another day than the one the events run on.
    const CDatum datum = CDatum::AusJulianisch(gesetzt.GetJulianisch(), gesetzt.GetOrdnung());
    const bool neuerTag = g_Sync.server && m_Datum.GetTagImJahr() != datum.GetTagImJahr();
    m_Datum = datum;
    if (neuerTag) {
        GetZorna()->Request(NETZ_ALLE, &m_Datum, sizeof m_Datum, NetzNachricht::DatumMitBestaetigung,
                            NetzNachricht::DatumBestaetigt);
    } else if (g_Sync.server) {
        GetZorna()->Send(NETZ_SERVER, NETZ_ALLE, NetzNachricht::Datum, &m_Datum, sizeof m_Datum);
    }
}

void CLogik::QueueEmpfangenesSignal(const void* daten, std::uint32_t groesse, Signal signal) {
    const auto* const bytes = static_cast<const std::uint8_t*>(daten);
    m_EmpfangeneSignale.push_back({{bytes, bytes + (bytes ? groesse : 0)}, signal});
}

void CLogik::ReicheSignaleWeiter() {
    while (!m_EmpfangeneSignale.empty()) {
        SEmpfangenesSignal empfangen = std::move(m_EmpfangeneSignale.front());
        m_EmpfangeneSignale.pop_front();
        // The front end never gets a null pointer, and reads at least a 32-bit value or the header of a packet: data
        // shorter than that comes with zeros behind it, an empty packet for a reader of packets.
        if (empfangen.daten.size() < CZornaPacket::KOPF) empfangen.daten.resize(CZornaPacket::KOPF);
        GetSignal()->EmpfangeSignal(empfangen.signal, empfangen.daten.data(),
                                    static_cast<std::uint32_t>(empfangen.daten.size()));
    }
}

std::uint32_t CLogik::GetWochendurchlauf() const {
    std::uint32_t millisekunden = kStandardWochendurchlauf;
    PropertySystem().GetValue(kWochendurchlauf, &millisekunden, sizeof millisekunden);
    return millisekunden;
}

void CLogik::SetWochendurchlauf(std::uint32_t millisekunden) {
    PropertySystem().SetValue(std::string("Defaults.") + kWochendurchlauf, &millisekunden, sizeof millisekunden);
}

// The save thread sends to the slots while it runs; one of its own slots may connect another meanwhile.
sigc::connection CLogik::ConnectSignal(const SignalSlot& empfaenger) {
    WarteAufSpeichern();
    return GetSignal()->GetVerbindungen().signal1.connect(empfaenger);
}

sigc::connection CLogik::ConnectSignal3(const WerteSlot& empfaenger) {
    WarteAufSpeichern();
    return GetSignal()->GetVerbindungen().signal3.connect(empfaenger);
}

ILogik::Rueckruf CLogik::SetCallback(Rueckruf rueckruf) { return std::exchange(g_Rueckruf, rueckruf); }

void CLogik::RufeCallback() {
    const CSpielArbeit::CAntwort antwort;
    if (g_Rueckruf) g_Rueckruf();
}
