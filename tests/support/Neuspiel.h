#pragma once

// A new game started as a front end starts it, and played on by the hour, for fixtures that keep a logic of their own
// and hear its signals themselves.

#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/LaenderTyp.h"
#include "spielkern/Signale.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Speicherbericht.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

/// Makes the logic, gives its signals to the receiver, and asks for a new game of these countries with so many
/// divisions below each top one. False where the world database cannot be read; whether the game was made, the
/// receiver hears.
inline bool StarteNeuesSpiel(ILogik*& logik, const ILogik::SignalSlot& empfaenger,
                             const std::vector<LaenderTyp>& laender, std::int32_t unterligen) {
    SpielkernCreate(&logik);
    logik->ConnectSignal(empfaenger);
    if (!InitExporter()) return false;
    logik->Init(0, 0, nullptr);
    SSpielstartDaten start;
    start.Laender = laender;
    start.Unterligen = unterligen;
    logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel),
                                            &start, sizeof start);
    return true;
}

/// Plays on by the hour to the last day of May of the next year, when the leagues' seasons are over, and lets the
/// saves on the way finish; at most 400 days.
inline void SpieleBisEndeMai(ILogik& logik, std::uint32_t& zeit) {
    const CDatum ende(logik.GetDatum()->GetJahr() + 1, 5, 31);
    for (int stunde = 0; stunde < 24 * 400 && *logik.GetDatum() < ende; ++stunde) {
        zeit += logik.GetWochendurchlauf() + 1;
        logik.Tick(zeit);
        logik.PollSpeicherThread();
    }
}

/// The front end's side of a fixture that keeps a logic of its own: it sends system commands, hears whether a new game
/// or a load was made and what a save gave, and waits for a save as a front end polls for it.
class CFrontendSeite {
public:
    ILogik* logik = nullptr;

    /// The front end goes with the facade's registries, so that the tests after it start from empty ones and no
    /// signal reaches it once it is gone.
    ~CFrontendSeite() {
        if (!logik) return;
        logik->Clear();
        SpielkernRelease(&logik);
    }

protected:
    std::int32_t Befehl(LogikBefehl code, const void* daten, std::size_t groesse) {
        return logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(code),
                                                       const_cast<void*>(daten), static_cast<std::uint32_t>(groesse));
    }

    /// Saves on the save thread and waits for its result, polling once a frame; ~0 when no result came.
    std::uint32_t Warte(std::int32_t) {
        WarteAufSpeicherbericht(*logik, [this] { return m_bGespeichert; });
        return std::exchange(m_bGespeichert, false) ? m_u32Speicherergebnis : ~0u;
    }

    int Empfange(std::uint32_t code, void* daten) {
        const auto signal = static_cast<Signal>(code);
        if ((signal == Signal::NeuesSpielFertig || signal == Signal::LadenFertig) && daten)
            m_iErgebnis = *static_cast<const std::int32_t*>(daten);
        if (signal == Signal::SpeichernFertig && daten) {
            m_u32Speicherergebnis = *static_cast<const std::uint32_t*>(daten);
            m_bGespeichert = true;
        }
        return 0;
    }

    std::int32_t m_iErgebnis = -1;
    std::uint32_t m_u32Speicherergebnis = ~0u;
    bool m_bGespeichert = false;
};

/// A new game of Germany with four divisions, started as a front end starts it and played by the hour for so many
/// days, at most so many hours; for the files whose tests all look at one played world. `bereit` says whether the
/// game was made and played.
class CGespielteWelt {
public:
    CGespielteWelt(std::uint32_t tage, int hoechstensStunden) {
        if (!StarteNeuesSpiel(m_pLogik, sigc::mem_fun(*this, &CGespielteWelt::Empfange), {LaenderTyp::GER}, 3)) return;
        if (m_iNeuesSpiel != 0) return;
        const std::uint32_t beginn = m_pLogik->GetDatum()->GetJulianisch();
        for (int stunde = 0; stunde < hoechstensStunden && m_pLogik->GetDatum()->GetJulianisch() < beginn + tage;
             ++stunde) {
            m_u32Zeit += m_pLogik->GetWochendurchlauf() + 1;
            m_pLogik->Tick(m_u32Zeit);
            m_pLogik->PollSpeicherThread();
        }
        bereit = true;
    }
    /// The world goes with the facade's registries, so that the tests after it start from empty ones and no signal
    /// reaches it once it is gone.
    ~CGespielteWelt() {
        if (!m_pLogik) return;
        m_pLogik->Clear();
        SpielkernRelease(&m_pLogik);
    }
    CGespielteWelt(const CGespielteWelt&) = delete;
    CGespielteWelt& operator=(const CGespielteWelt&) = delete;

    bool bereit = false;

private:
    int Empfange(std::uint32_t code, void* daten) {
        if (static_cast<Signal>(code) == Signal::NeuesSpielFertig && daten)
            m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
        return 0;
    }

    ILogik* m_pLogik = nullptr;
    std::uint32_t m_u32Zeit = 0;
    std::int32_t m_iNeuesSpiel = -1;
};
