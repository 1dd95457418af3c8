#pragma once

#include "spielkern/LaenderTyp.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CDatum;
class ILogik;

/// One game of the library, driven without screens: it starts or loads a world, lets its time run and saves it.
/// The clock is the front end's own, so that a run never waits for real time.
class CSitzung {
public:
    CSitzung();
    ~CSitzung();
    CSitzung(const CSitzung&) = delete;
    CSitzung& operator=(const CSitzung&) = delete;

    /// Writes the world caches when they are stale, and readies the library. False with a message when it failed.
    bool Bereite(std::string& fehler);
    /// The countries of the world cache that have leagues: type and name.
    std::vector<std::pair<NSpielkern_dll::LaenderTyp, std::u16string>> SpielbareLaender();

    bool NeuesSpiel(const std::vector<NSpielkern_dll::LaenderTyp>& laender, std::string& fehler);
    bool Lade(const std::string& pfad, std::string& fehler);
    bool Speichere(const std::string& pfad, std::string& fehler);

    /// Lets one game hour pass and runs the events that are due.
    void Stunde();

    ILogik& Logik() const { return *m_pLogik; }
    const CDatum& Datum() const;
    /// How often each signal arrived, by code.
    const std::map<std::int32_t, std::uint64_t>& Signale() const { return m_Signale; }
    /// Called for every signal after the session has answered it.
    std::function<void(std::int32_t code, void* daten)> BeiSignal;

private:
    int Empfange(std::uint32_t code, void* daten);

    ILogik* m_pLogik = nullptr;
    std::uint32_t m_u32Zeit = 0;
    std::int32_t m_iNeuesSpiel = -1;
    std::int32_t m_iLadeergebnis = -1;
    std::int32_t m_iSpeicherergebnis = -1;
    /// Why the last save failed, as the library says it.
    std::string m_strSpeichergrund;
    std::map<std::int32_t, std::uint64_t> m_Signale;
    /// Every signal that arrived, of both kinds: a call during which it grew was ended by a signal. A save's thread
    /// reports its start while the call that began it is being judged, so the count is shared between threads.
    std::atomic<std::uint64_t> m_u64SignaleGesamt = 0;
};
