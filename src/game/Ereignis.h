#pragma once

#include "spielkern/BefehlsDaten.h"
#include "spielkern/Datum.h"
#include "spielkern/EreignisTyp.h"
#include "spielkern/ZornaPacket.h"

#include <memory>
#include <unordered_map>

/// The new serials that the queued events take when the serials are numbered again, keeping their order.
class CSerialTabelle {
public:
    /// The new serial of the event that had `alt`; `keiner` where no queued event had it.
    template <class T>
    T Neu(T alt, T keiner) const {
        const auto neu = m_Neu.find(static_cast<std::int32_t>(alt));
        return neu == m_Neu.end() ? keiner : static_cast<T>(neu->second);
    }
    void Setze(std::int32_t alt, std::int32_t neu) { m_Neu[alt] = neu; }

private:
    std::unordered_map<std::int32_t, std::int32_t> m_Neu;
};

/// Something that happens in the world at a date and hour. A queue owns it until it is done.
class CEreignis : public CZornaEvent {
public:
    /// Runs the event at its date. True asks to be run again, while the game clock stands still.
    virtual bool Execute() = 0;
    /// Takes the manager's answer while this is the running event. It may arrive while the question is being sent.
    virtual void VerarbeiteAntwort(CBefehlsDaten /*antwort*/) {}
    /// Asked once when the event is done; the result goes into the same queue.
    virtual std::unique_ptr<CEreignis> GetFolgeEreignis() { return nullptr; }
    /// For an event whose follow-up is itself at a later date and nothing else: true, and that date, asked instead
    /// of GetFolgeEreignis. The queue then puts the event back as such a follow-up would be, with a new serial
    /// taken at that moment and the packet of a new event, so that the game goes on as with one made anew.
    virtual bool KehrtWieder(CDatum& /*datum*/) const { return false; }
    /// Takes over the new serials of the events whose serials this event keeps.
    virtual void NummeriereUm(const CSerialTabelle& /*tabelle*/) {}
    /// Whether the manager may give this answer, once the question is his: one that speaks for another manager's side
    /// is not his to give. Any answer unless the class says otherwise.
    virtual bool NimmtAntwortAn(std::int32_t /*userId*/, CBefehlsDaten /*antwort*/) const { return true; }
    /// A value of the event's own for a front end that asks; 0 unless the class says otherwise.
    virtual std::uint32_t GetParameter(std::uint32_t /*nummer*/) const { return 0; }

    void Save(CSpielstand* spielstand) const override;
    void Load(CSpielstand* spielstand) override;

    const CDatum& GetDatum() const { return m_Datum; }
    EreignisTyp GetTyp() const { return m_eTyp; }
    /// Unique within a game; events of the same date and hour run in the order of their serials.
    std::int32_t GetSerial() const { return m_iSerial; }
    /// The serial that the last event made took.
    static std::int32_t GetLetzteSerial() { return s_iLetzteSerial; }

protected:
    CEreignis(const CDatum& datum, EreignisTyp typ) : m_Datum(datum), m_eTyp(typ), m_iSerial(++s_iLetzteSerial) {}
    /// An event that carries a copy of a prepared packet.
    CEreignis(const CZornaEvent& paket, const CDatum& datum, EreignisTyp typ);
    /// An event that is about to be loaded, and so takes no serial.
    explicit CEreignis(EreignisTyp typ) : m_eTyp(typ) {}
    /// Puts the event's question to one manager: only he may answer it. Nobody (-1) leaves it open to all.
    void FrageAn(std::int32_t userId) {
        m_aiEmpfaenger.clear();
        AddEmpfaenger(userId);
    }

private:
    friend class CEreignisVerwaltung;

    static inline std::int32_t s_iLetzteSerial = 0;

    CDatum m_Datum;
    EreignisTyp m_eTyp;
    std::int32_t m_iSerial = 0;
};

/// The event that is running or waiting for an answer; null when there is none.
inline CEreignis* g_aktuellesEreignis = nullptr;
