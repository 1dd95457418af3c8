#include "Sitzung.h"

#include "Texte.h"

#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/Signale.h"
#include "spielkern/Weltexport.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/signale/SpielstandSignale.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

namespace {

std::u16string AlsPfad(const std::string& pfad) {
    // A savegame path is handed over as UTF-16; the front end's paths are plain ASCII or UTF-8 bytes, which the
    // library turns back into the same bytes.
    std::u16string text;
    for (const unsigned char zeichen : pfad) text.push_back(zeichen);
    return text;
}

std::int32_t SendeSystembefehl(ILogik& logik, LogikBefehl befehl, void* daten, std::uint32_t groesse) {
    return logik.GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(befehl), daten,
                                                  groesse);
}

} // namespace

CSitzung::CSitzung() {
    SpielkernCreate(&m_pLogik);
    m_pLogik->ConnectSignal(sigc::mem_fun(*this, &CSitzung::Empfange));
    // The signal of two plain values carries nothing this front end shows, but it too ends a call's run of events.
    m_pLogik->ConnectSignal3([this](std::uint32_t, std::uint32_t) { ++m_u64SignaleGesamt; });
}

CSitzung::~CSitzung() { SpielkernRelease(&m_pLogik); }

bool CSitzung::Bereite(std::string& fehler) {
    if (!InitExporter()) {
        fehler = "the world database could not be exported to its caches";
        return false;
    }
    m_pLogik->Init(0, 0, nullptr);
    return true;
}

std::vector<std::pair<NSpielkern_dll::LaenderTyp, std::u16string>> CSitzung::SpielbareLaender() {
    std::vector<SDBLand> laender;
    m_pLogik->GetLaenderAusCache(&laender);
    std::vector<std::pair<NSpielkern_dll::LaenderTyp, std::u16string>> ergebnis;
    for (const SDBLand& land : laender) {
        ergebnis.emplace_back(static_cast<NSpielkern_dll::LaenderTyp>(land.m_iLaenderTyp), land.m_wstrName);
    }
    return ergebnis;
}

bool CSitzung::NeuesSpiel(const std::vector<NSpielkern_dll::LaenderTyp>& laender, std::string& fehler) {
    SSpielstartDaten start;
    start.Laender = laender;
    start.Unterligen = 3;
    m_iNeuesSpiel = -1;
    SendeSystembefehl(*m_pLogik, LogikBefehl::NeuesSpiel, &start, sizeof start);
    if (m_iNeuesSpiel == 0) return true;
    fehler = "the world could not be created (result " + std::to_string(m_iNeuesSpiel) + ")";
    return false;
}

bool CSitzung::Lade(const std::string& pfad, std::string& fehler) {
    std::u16string text = AlsPfad(pfad);
    text.push_back(u'\0');
    m_iLadeergebnis = -1;
    SendeSystembefehl(*m_pLogik, LogikBefehl::SpielLaden, text.data(),
                      static_cast<std::uint32_t>(text.size() * sizeof(char16_t)));
    // 0 is a current savegame; 1 one of an older version, which loads all the same.
    if (m_iLadeergebnis == 0 || m_iLadeergebnis == 1) {
        // The clock stands where it was saved; its hours count from this front end's time on.
        SUhrMeldung uhr{m_u32Zeit, -1};
        SendeSystembefehl(*m_pLogik, LogikBefehl::UhrFortsetzen, &uhr, sizeof uhr);
        return true;
    }
    fehler = "cannot load the savegame " + pfad + " (result " + std::to_string(m_iLadeergebnis) + ")";
    return false;
}

bool CSitzung::Speichere(const std::string& pfad, std::string& fehler) {
    // The clock starts again at the game date, so that the bytes do not depend on how far it ran ahead.
    SUhrMeldung uhr{m_u32Zeit, -1};
    SendeSystembefehl(*m_pLogik, LogikBefehl::UhrNeuStellen, &uhr, sizeof uhr);

    std::u16string text = AlsPfad(pfad);
    text.push_back(u'\0');
    m_iSpeicherergebnis = -1;
    if (!SendeSystembefehl(*m_pLogik, LogikBefehl::SpielSpeichern, text.data(),
                           static_cast<std::uint32_t>(text.size() * sizeof(char16_t)))) {
        fehler = "cannot save to " + pfad;
        return false;
    }
    // The file is written on the library's own thread. Waiting by yielding would keep this thread running on its
    // core the whole time, and with it pinned to one core, take turns with the writer; a short sleep leaves it alone.
    while (m_iSpeicherergebnis < 0) {
        m_pLogik->PollSpeicherThread();
        if (m_iSpeicherergebnis < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (m_iSpeicherergebnis == 0) return true;
    fehler = "cannot save to " + pfad + (m_strSpeichergrund.empty() ? "" : ": " + m_strSpeichergrund);
    return false;
}

void CSitzung::Stunde() {
    // One interval and a millisecond: the clock moves on by exactly one hour.
    m_u32Zeit += m_pLogik->GetWochendurchlauf() + 1;
    // A call runs events for at most about 50 ms of real time. When it may have been cut short, the same time is
    // handed over again, which runs what is still due without moving the clock: so the game does not depend on how
    // fast the machine is, and one seed plays one game.
    // A signal ends the call's run of events, so that the front end sees to it before the game goes on: the hour
    // ends there however long the call took, as it would on an idle machine. On a busy one a call that a signal
    // ended can last longer than the budget, and running on would let events overtake the answer.
    // An event that stands and runs again (a live match waiting at half time) would fill every call, so an hour is
    // given twenty calls and two seconds of processor time, whichever lasts longer: on a busy machine most of a
    // call's 50 ms go by waiting for a processor, and a count of calls alone would cut a long hour short there.
    using Uhr = std::chrono::steady_clock;
    constexpr auto kVielleichtUnterbrochen = std::chrono::milliseconds(40);
    constexpr int kMindestensAufrufe = 20;
    constexpr std::clock_t kRechenzeit = 2 * CLOCKS_PER_SEC;
    const std::clock_t rechenbeginn = std::clock();
    for (int aufrufe = 1;; ++aufrufe) {
        const std::uint64_t signaleVorher = m_u64SignaleGesamt;
        const Uhr::time_point beginn = Uhr::now();
        m_pLogik->Tick(m_u32Zeit);
        const bool vielleichtUnterbrochen = Uhr::now() - beginn >= kVielleichtUnterbrochen;
        if (m_u64SignaleGesamt != signaleVorher || !vielleichtUnterbrochen) break;
        if (aufrufe >= kMindestensAufrufe && std::clock() - rechenbeginn >= kRechenzeit) break;
    }
    m_pLogik->PollSpeicherThread();
}

const CDatum& CSitzung::Datum() const { return *m_pLogik->GetDatum(); }

int CSitzung::Empfange(std::uint32_t code, void* daten) {
    const auto signal = static_cast<Signal>(code);
    ++m_Signale[static_cast<std::int32_t>(code)];
    ++m_u64SignaleGesamt;
    switch (signal) {
    case Signal::Textanfrage:
        if (auto* anfrage = static_cast<CLokaToolStr*>(daten))
            anfrage->m_wstrText = Anzeigetext(anfrage->m_strSchluessel);
        break;
    case Signal::NeuesSpielFertig:
        if (daten) m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
        break;
    case Signal::LadenFertig:
        if (daten) m_iLadeergebnis = *static_cast<const std::int32_t*>(daten);
        break;
    case Signal::SpeichernFertig:
        if (daten) {
            const auto& ergebnis = *static_cast<const SSpeicherErgebnis*>(daten);
            m_strSpeichergrund.assign(ergebnis.m_acGrund, strnlen(ergebnis.m_acGrund, sizeof ergebnis.m_acGrund));
            m_iSpeicherergebnis = static_cast<std::int32_t>(ergebnis.m_u32Ergebnis);
        }
        break;
    default: break;
    }
    if (BeiSignal) BeiSignal(static_cast<std::int32_t>(code), daten);
    return 0;
}
