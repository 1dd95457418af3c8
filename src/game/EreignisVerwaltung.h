#pragma once

#include "game/Ereignis.h"

#include <memory>
#include <span>
#include <vector>

/// A queue of game events, ordered by day, hour and serial. The game has one, and so has every human manager.
///
/// Removing the running event, or clearing its queue, is safe from within that event: it is kept alive until the
/// next event runs, and gets no follow-up.
class CEreignisVerwaltung final {
public:
    explicit CEreignisVerwaltung(std::int32_t userId = -1) : m_iUserId(userId) {}
    CEreignisVerwaltung(const CEreignisVerwaltung&) = delete;
    CEreignisVerwaltung& operator=(const CEreignisVerwaltung&) = delete;
    ~CEreignisVerwaltung() { Clear(); }

    /// The manager who owns the queue and is marked changed with it; -1 for the main queue.
    void SetUserId(std::int32_t userId) { m_iUserId = userId; }
    std::int32_t GetUserId() const { return m_iUserId; }

    /// False, and the event is deleted, when it is dated before the game date and hour.
    bool AddEreignis(std::unique_ptr<CEreignis> ereignis);
    /// Creates and queues an event, and returns its serial: Plane<CEreignisOperation>(datum, spielerId).
    template <class T, class... Argumente>
    std::int32_t Plane(Argumente&&... argumente) {
        auto ereignis = std::make_unique<T>(std::forward<Argumente>(argumente)...);
        const std::int32_t serial = ereignis->GetSerial();
        AddEreignis(std::move(ereignis));
        return serial;
    }

    /// Runs the earliest event once.
    void ProcessNext();
    /// Whether the event that ran last has asked to run again.
    bool IstInArbeit() const { return m_pInArbeit != nullptr; }

    std::size_t GetAnzahl() const { return m_vHeap.size(); }
    /// The earliest event, or null.
    CEreignis* GetErstes() const { return m_vHeap.empty() ? nullptr : m_vHeap.front().ereignis.get(); }
    /// The earliest event's date; false, and `datum` left alone, when the queue is empty.
    bool GetNaechsterTermin(CDatum& datum) const;
    /// Day number 0 when no event of the type is queued.
    void GetFruehestesDatumVonTyp(CDatum& datum, EreignisTyp typ) const;
    /// An event for which `bedingung(CEreignis&)` holds, or null.
    template <class Bedingung>
    CEreignis* FindeEreignis(Bedingung bedingung) const {
        for (const SEintrag& eintrag : m_vHeap) {
            if (bedingung(*eintrag.ereignis)) return eintrag.ereignis.get();
        }
        return nullptr;
    }
    /// An event of class T for which `bedingung(T&)` holds, or null.
    template <class T, class Bedingung>
    T* FindeVonTyp(Bedingung bedingung) const {
        for (const SEintrag& eintrag : m_vHeap) {
            if (eintrag.ereignis->GetTyp() == T::kTyp && bedingung(static_cast<T&>(*eintrag.ereignis))) {
                return static_cast<T*>(eintrag.ereignis.get());
            }
        }
        return nullptr;
    }
    /// Null when no queued event has that serial.
    CEreignis* FindeMitSerial(std::int32_t serial) const;
    /// Appends the serials of the queued events.
    void SammleSerials(std::vector<std::int32_t>& serials) const;
    /// In the order in which they will run.
    std::vector<CEreignis*> GetEreignisseVonTyp(EreignisTyp typ) const;

    /// Moves a queued event to another date and hour; false when no queued event has that serial.
    bool SetzeEreignisDatum(std::int32_t serial, const CDatum& datum);
    // These delete what they remove.
    void EntferneEreignis(const CEreignis* ereignis);
    bool EntferneEreignisMitSerial(std::int32_t serial);
    /// The first event found at exactly that date and hour.
    bool EntferneEreignisAmDatum(const CDatum& datum);
    /// Every event of the type, or only the first one found.
    void EntferneEreignisseVomTyp(EreignisTyp typ, bool alle = true);
    void Clear();

    /// The whole queue, for a savegame.
    void SaveKomplett(CSpielstand* spielstand) const;
    /// Replaces the queue with a savegame's.
    void Load2(CSpielstand* spielstand);
    /// What has changed since the last such record, for the clients.
    void Save(CSpielstand* spielstand);
    /// Applies a change record: adds the new events that are not yet past, drops the ones done.
    void Load(CSpielstand* spielstand);

    /// Reads an event's record. An unknown type fails the load; a retired one is read over. Both give null.
    static std::unique_ptr<CEreignis> CreateEreignis(CSpielstand* spielstand, EreignisTyp typ);
    /// Numbers the events of all the queues again from 1, in the order of their serials, so that the events of one
    /// hour keep their order; each event takes over the new serials of those it keeps. Gives the new serials.
    static CSerialTabelle NummeriereNeu(std::span<CEreignisVerwaltung* const> queues);
    /// For a new world: starts the serials and the count of repeats again, and frees a withdrawn running event.
    static void Zuruecksetzen();

private:
    /// The heap keeps each event's time and serial beside it in one word (Rang), so that ordering and the searches
    /// by serial touch no event: the heap of a world's events, three scouting clocks for each team among them, leaves
    /// the caches between two events, and each step of a pop reads two entries a level further down.
    struct SEintrag {
        explicit SEintrag(std::unique_ptr<CEreignis> neues);

        std::int32_t Serial() const;

        std::uint64_t rang;
        std::unique_ptr<CEreignis> ereignis;
    };

    template <class Bedingung>
    bool Entferne(Bedingung bedingung, bool alle);
    std::unique_ptr<CEreignis> NimmHeraus(std::size_t platz);
    void StelleWiederEin(CEreignis* ereignis, const CDatum& datum);
    void Entsorge(std::unique_ptr<CEreignis> ereignis);
    void SchreibeKopf(CSpielstand* spielstand, std::size_t anzahl) const;
    void LiesEreignisse(CSpielstand* spielstand, bool nurKuenftige);
    void MeldeUser() const;

    CDatum m_Datum; ///< Only saved.
    std::vector<SEintrag> m_vHeap;
    CEreignis* m_pInArbeit = nullptr;
    std::int32_t m_iUserId;
    EreignisTyp m_eLetzterTyp = EreignisTyp::Keines;
    // For the next change record; only a server fills them.
    std::vector<std::int32_t> m_vHinzugefuegt;
    std::vector<std::int32_t> m_vErledigt;
};
