#pragma once

#include "spielkern/Datum.h"
#include "spielkern/ZornaPacket.h"

#include <memory>
#include <string>
#include <vector>

class CEreignis;

namespace NSpielkern_dll {

/// Passes everything that the library has to tell to the front end and, on a server, to the clients. Every signal
/// ends the main loop's run after the current event. A result is that of the last handler, 0 without any.
class CSignal final {
public:
    struct SVerbindungen;

    static CSignal* Instance();
    /// Ends all connections.
    static void Loesche();
    ~CSignal();

    /// To the local front end only.
    int SendeSignal(Signal signal, const void* daten = nullptr);
    /// Packs the packet. The clients are brought up to date first and nobody is awaited.
    int SendeSignalAnAlle(CZornaSignalPacket& paket);
    /// Packs the packet. With its m_bFreigabe, the clients are brought up to date and the recipients awaited.
    int SendeSignalPaket(CZornaEvent& paket, bool sofort = false);
    /// Sends the packet that an event carries; -1 for no event.
    int SendeEreignisSignal(CEreignis* ereignis, bool sofort = false);
    /// A signal that this instance has received, to its own front end only.
    int EmpfangeSignal(Signal signal, const void* daten, std::uint32_t groesse);
    /// Emits the one-value connection.
    void SendeSignal2(std::uint32_t wert);
    /// Emits the two-value connection, which a front end reaches through ConnectSignal3; ends the run like a signal.
    void SendeSignal3(std::uint32_t wert1, std::uint32_t wert2);

    // These queue an event that sends the signal later. An hour above 23 lies after every other of its day.
    int PlaneDaten(const CDatum* datum, Signal signal, const void* daten, std::uint32_t groesse);
    int PlaneDatenZurStunde(Signal signal, const void* daten, std::uint32_t groesse, std::uint8_t stunde);
    int PlaneDatenInStunden(Signal signal, const void* daten, std::uint32_t groesse, int stunden);
    void PlaneSignal(const CZornaEvent& paket, const CDatum& datum);
    void PlaneSignalZurStunde(const CZornaEvent& paket, std::uint8_t stunde);
    void PlaneSignalInStunden(const CZornaEvent& paket, int stunden);

    /// See game/SignalVerbindungen.h.
    SVerbindungen& GetVerbindungen() { return *m_pVerbindungen; }

    /// The front end's slots run one at a time, whichever thread sends, and a slot may send again on its own thread.
    /// A thread that waits for the save thread holds none of it while it waits, for the save thread may be waiting to
    /// send: make one of these around the wait.
    class CFreigabe final {
    public:
        CFreigabe();
        ~CFreigabe();
        CFreigabe(const CFreigabe&) = delete;
        CFreigabe& operator=(const CFreigabe&) = delete;

    private:
        std::uint32_t m_u32Tiefe = 0;
    };

private:
    CSignal();

    std::unique_ptr<SVerbindungen> m_pVerbindungen;
};

} // namespace NSpielkern_dll

inline NSpielkern_dll::CSignal* GetSignal() { return NSpielkern_dll::CSignal::Instance(); }

/// The recipient of a packet that is for everybody.
constexpr std::int32_t kAnAlle = -1;

/// Pushes a value as its bytes, and a vector as its u32 count and its elements.
template <class T>
void PushWert(CZornaPacket& paket, const T& wert) {
    paket.Push(wert);
}
template <class T>
void PushWert(CZornaPacket& paket, const std::vector<T>& werte) {
    paket.Push(static_cast<std::uint32_t>(werte.size()));
    for (const T& wert : werte) paket.Push(wert);
}

/// The usual packet: m_bFreigabe set, one recipient or kAnAlle, and the values in their own widths.
template <class... T>
CZornaEvent Signalpaket(Signal signal, std::int32_t userId, const T&... werte) {
    CZornaEvent paket(signal, true);
    paket.AddEmpfaenger(userId);
    (PushWert(paket, werte), ...);
    return paket;
}

/// Sends the usual packet at once: SendeAnUser(Signal::Sportgala, kAnAlle, landId).
template <class... T>
int SendeAnUser(Signal signal, std::int32_t userId, const T&... werte) {
    CZornaEvent paket = Signalpaket(signal, userId, werte...);
    return GetSignal()->SendeSignalPaket(paket);
}

/// Sends the usual packet an hour of game time later.
template <class... T>
void SendeInEinerStunde(Signal signal, std::int32_t userId, const T&... werte) {
    GetSignal()->PlaneSignalInStunden(Signalpaket(signal, userId, werte...), 1);
}

/// `anfang` becomes the text before the first colon, or all of it. Returns the colon's position, or -1.
std::int32_t VorDoppelpunkt(const std::u16string& text, std::u16string& anfang);
