#include "events/MeldungsEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/SyncObject.h"
#include "game/Logik.h"
#include "game/SignalVerbindungen.h"
#include "network/Zorna.h"
#include "world/Tabelle.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace NSpielkern_dll {
namespace {

constexpr int kPackstufe = 1;

CSignal* g_pSignal = nullptr;

/// The lock of the front end's slots: held by one thread at a time, as often as its sends are nested. Threads take
/// turns in the order they came, so that a thread that sends again and again does not keep the other out.
struct SSendeSperre {
    std::mutex mutex;
    std::condition_variable frei;
    std::thread::id besitzer;
    std::uint32_t tiefe = 0;
    std::uint64_t gezogen = 0, bedient = 0;

    /// Waits for its turn, then holds it `mal` times more.
    void Nimm(std::uint32_t mal) {
        if (mal == 0) return;
        std::unique_lock sperre(mutex);
        const std::thread::id ich = std::this_thread::get_id();
        if (tiefe > 0 && besitzer == ich) {
            tiefe += mal;
            return;
        }
        const std::uint64_t nummer = gezogen++;
        frei.wait(sperre, [&] { return tiefe == 0 && bedient == nummer; });
        ++bedient;
        besitzer = ich;
        tiefe = mal;
    }
    /// Gives up `mal` of this thread's holds, all of them for ~0; how many it gave.
    std::uint32_t Gib(std::uint32_t mal) {
        std::unique_lock sperre(mutex);
        if (tiefe == 0 || besitzer != std::this_thread::get_id()) return 0;
        mal = std::min(mal, tiefe);
        tiefe -= mal;
        if (tiefe == 0) {
            besitzer = {};
            sperre.unlock();
            frei.notify_all();
        }
        return mal;
    }
};
SSendeSperre g_SendeSperre;

/// Holds the lock of the slots while a signal is sent.
struct SBeimSenden {
    SBeimSenden() { g_SendeSperre.Nimm(1); }
    ~SBeimSenden() { g_SendeSperre.Gib(1); }
    SBeimSenden(const SBeimSenden&) = delete;
    SBeimSenden& operator=(const SBeimSenden&) = delete;
};

/// The events of a live match follow each other too fast to send the changed objects before each.
bool GehtOhneAbgleich(const CZornaSignalPacket& paket) { return paket.GetSignal() == Signal::LiveEreignis; }

void GleicheClientsAb() {
    g_Sync.aenderungenOffen = true;
    GetLogik()->GetZorna()->SyncChanges();
}

/// The server's main loop stands still until these users are ready again.
void ErwarteEmpfaenger(const CZornaSignalPacket& paket) {
    CZorna* const zorna = GetLogik()->GetZorna();
    if (paket.m_aiEmpfaenger.empty()) zorna->ResetReady();
    for (const std::int32_t userId : std::set(paket.m_aiEmpfaenger.begin(), paket.m_aiEmpfaenger.end())) {
        zorna->SetUserBereit(userId, false);
    }
}

/// A packet for everybody goes to every client; one that names its managers only to the clients that play them, for
/// another manager's offers and meetings are none of a client's business. The server's own manager has it already.
void SendeAnClients(const CZornaSignalPacket& paket, bool sofort) {
    CZorna* const zorna = GetLogik()->GetZorna();
    const NetzNachricht typ = sofort ? NetzNachricht::SignalSofort : NetzNachricht::SignalEingereiht;
    const std::vector<std::int32_t>& empfaenger = paket.m_aiEmpfaenger;
    if (empfaenger.empty() || std::ranges::find(empfaenger, kAnAlle) != empfaenger.end()) {
        zorna->Send(NETZ_SERVER, NETZ_ALLE, typ, paket.GetDaten(), paket.GetGroesse());
        return;
    }
    std::set<std::uint32_t> clients;
    for (const std::int32_t userId : empfaenger) clients.insert(zorna->FindNetIdOfUser(userId));
    for (const std::uint32_t netzId : clients) {
        if (netzId != NETZ_NIEMAND && netzId != NETZ_SERVER)
            zorna->Send(NETZ_SERVER, netzId, typ, paket.GetDaten(), paket.GetGroesse());
    }
}

void HalteEreignisseAn() {
    if (g_pLogik) g_pLogik->HalteEreignisseAn();
}

// The hour is a byte: an event dated at its last hour plans what comes later at that hour, which its day still runs,
// and not at the day's hour 0, which has passed and would leave it unplanned.
CDatum InStunden(int stunden) { return Heute().MitOrdnung(std::min(Heute().GetOrdnung() + stunden, UINT8_MAX)); }

} // namespace

CSignal::CSignal() : m_pVerbindungen(std::make_unique<SVerbindungen>()) {}
CSignal::~CSignal() = default;

CSignal* CSignal::Instance() {
    if (!g_pSignal) g_pSignal = new CSignal;
    return g_pSignal;
}

void CSignal::Loesche() { delete std::exchange(g_pSignal, nullptr); }

CSignal::CFreigabe::CFreigabe() : m_u32Tiefe(g_SendeSperre.Gib(~0u)) {}
CSignal::CFreigabe::~CFreigabe() { g_SendeSperre.Nimm(m_u32Tiefe); }

int CSignal::SendeSignal(Signal signal, const void* daten) {
    const SBeimSenden senden;
    const CSpielArbeit::CAntwort antwort;
    const int ergebnis = m_pVerbindungen->signal1.emit(static_cast<std::uint32_t>(signal), const_cast<void*>(daten));
    HalteEreignisseAn();
    return ergebnis;
}

int CSignal::SendeSignalAnAlle(CZornaSignalPacket& paket) {
    paket.PackData(kPackstufe);
    if (g_Sync.server) {
        if (!GehtOhneAbgleich(paket)) GleicheClientsAb();
        SendeAnClients(paket, false);
    }
    return SendeSignal(paket.GetSignal(), paket.GetDaten());
}

int CSignal::SendeSignalPaket(CZornaEvent& paket, bool sofort) {
    paket.PackData(kPackstufe);
    if (g_Sync.server) {
        if (paket.m_bFreigabe) {
            g_Sync.aenderungenOffen = true;
            ErwarteEmpfaenger(paket);
            if (!GehtOhneAbgleich(paket)) GleicheClientsAb();
        }
        SendeAnClients(paket, sofort);
    }
    return SendeSignal(paket.GetSignal(), paket.GetDaten());
}

int CSignal::SendeEreignisSignal(CEreignis* ereignis, bool sofort) {
    if (!ereignis) return -1;
    if (g_Sync.server) {
        if (ereignis->m_bFreigabe) ErwarteEmpfaenger(*ereignis);
        if (ereignis->m_bFreigabe || ereignis->GetTyp() == EreignisTyp::WochenablaufDatumsAenderung) GleicheClientsAb();
        SendeAnClients(*ereignis, sofort);
    }
    return SendeSignal(ereignis->GetSignal(), ereignis->GetDaten());
}

// A received signal was meant for this front end: passed on, it would reach every client, whoever it was for.
int CSignal::EmpfangeSignal(Signal signal, const void* daten, std::uint32_t) { return SendeSignal(signal, daten); }

void CSignal::SendeSignal2(std::uint32_t wert) {
    const SBeimSenden senden;
    const CSpielArbeit::CAntwort antwort;
    m_pVerbindungen->signal2.emit(wert);
}

void CSignal::SendeSignal3(std::uint32_t wert1, std::uint32_t wert2) {
    const SBeimSenden senden;
    const CSpielArbeit::CAntwort antwort;
    m_pVerbindungen->signal3.emit(wert1, wert2);
    HalteEreignisseAn();
}

int CSignal::PlaneDaten(const CDatum* datum, Signal signal, const void* daten, std::uint32_t groesse) {
    if (!datum) return -1;
    PlaneEreignis<CEreignisSignalSenden>(*datum, signal, daten, groesse);
    return 0;
}

int CSignal::PlaneDatenZurStunde(Signal signal, const void* daten, std::uint32_t groesse, std::uint8_t stunde) {
    const CDatum datum = Heute().MitOrdnung(stunde);
    return PlaneDaten(&datum, signal, daten, groesse);
}

int CSignal::PlaneDatenInStunden(Signal signal, const void* daten, std::uint32_t groesse, int stunden) {
    const CDatum datum = InStunden(stunden);
    return PlaneDaten(&datum, signal, daten, groesse);
}

void CSignal::PlaneSignal(const CZornaEvent& paket, const CDatum& datum) {
    CZornaEvent gepackt;
    gepackt = paket; // Unlike a copy construction, this leaves a packed packet packed.
    gepackt.PackData(kPackstufe);
    PlaneEreignis<CEreignisSignalSenden>(datum, gepackt);
}

void CSignal::PlaneSignalZurStunde(const CZornaEvent& paket, std::uint8_t stunde) {
    PlaneSignal(paket, Heute().MitOrdnung(stunde));
}

void CSignal::PlaneSignalInStunden(const CZornaEvent& paket, int stunden) { PlaneSignal(paket, InStunden(stunden)); }

} // namespace NSpielkern_dll

std::int32_t VorDoppelpunkt(const std::u16string& text, std::u16string& anfang) {
    const std::size_t position = text.find(u':');
    anfang = text.substr(0, position);
    return position == std::u16string::npos ? -1 : static_cast<std::int32_t>(position);
}
