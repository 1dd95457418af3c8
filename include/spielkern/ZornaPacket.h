#pragma once

#include "spielkern/Export.h"
#include "spielkern/Signale.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class CSpielstand;

/// A byte buffer with a 9-byte header (u32 compressed length, u32 payload length, u8 compressed) and a payload of raw
/// values. Reading and writing share one cursor.
class SPIELKERN_API CZornaPacket {
public:
    static constexpr std::uint32_t KOPF = 9;

    CZornaPacket();
    /// From bytes that the library has handed over; their header tells their length.
    explicit CZornaPacket(const std::uint8_t* bytes);
    /// From bytes that cannot be trusted; the packet is empty when the header claims more than `groesse`.
    CZornaPacket(const std::uint8_t* bytes, std::size_t groesse);
    /// True when the bytes hold at least a header and all that it announces.
    static bool IstGanz(const std::uint8_t* bytes, std::size_t groesse);
    /// A copy of the other's buffer, with the cursor at 0.
    explicit CZornaPacket(const CZornaPacket* anderes);
    CZornaPacket(const CZornaPacket&) = default;
    CZornaPacket& operator=(const CZornaPacket&) = default;
    virtual ~CZornaPacket();

    /// Compresses a payload of more than 128 bytes at that zlib level.
    virtual void PackData(int stufe);
    /// True when the packet is plain afterwards.
    virtual bool UnpackData();
    virtual void PushData(const void* daten, std::size_t n);
    /// False, with nothing changed, when fewer than n bytes are left.
    virtual bool PopData(void* daten, std::size_t n);
    virtual void Save(CSpielstand* spielstand) const;
    virtual void Load(CSpielstand* spielstand);

    /// The whole buffer, header first: what a signal or a message carries.
    const std::uint8_t* GetDaten() const { return m_au8Daten.empty() ? LEERER_KOPF : m_au8Daten.data(); }
    std::uint32_t GetGroesse() const {
        return m_au8Daten.empty() ? KOPF : static_cast<std::uint32_t>(m_au8Daten.size());
    }
    const std::uint8_t* GetCursorDaten() const { return GetDaten() + KOPF + m_u32Cursor; }
    std::uint32_t GetNutzdatenGroesse() const { return GetGroesse() - KOPF; }
    /// The payload bytes after the cursor.
    std::uint32_t GetRest() const {
        return m_u32Cursor < GetNutzdatenGroesse() ? GetNutzdatenGroesse() - m_u32Cursor : 0;
    }

    /// Pushes each value as its raw bytes.
    template <class... T>
    void Push(const T&... werte) {
        static_assert((std::is_trivially_copyable_v<T> && ...));
        (PushData(&werte, sizeof(T)), ...);
    }
    template <class... T>
    bool Pop(T&... werte) {
        static_assert((std::is_trivially_copyable_v<T> && ...));
        return (PopData(&werte, sizeof(T)) && ...);
    }
    /// A wide text as u32 byte count and UTF-16 units.
    void PushText(std::u16string_view text);
    bool PopText(std::u16string& text);

protected:
    static constexpr std::uint8_t LEERER_KOPF[KOPF] = {};

    bool IstKomprimiert() const { return GetDaten()[8] != 0; }
    void SetzeNutzdaten(const std::uint8_t* daten, std::size_t n);

    std::uint32_t m_u32Cursor = 0;
    /// Stays empty until the first push: every game event is a packet, and most carry nothing.
    std::vector<std::uint8_t> m_au8Daten;
};

/// A packet with a signal and its recipients, which packing moves to the front of the payload.
class SPIELKERN_API CZornaSignalPacket : public CZornaPacket {
public:
    CZornaSignalPacket() = default;
    explicit CZornaSignalPacket(Signal signal) : m_u32SignalId(static_cast<std::uint32_t>(signal)) {}
    /// From a signal's data: takes out recipients and signal, and leaves the cursor on the first value.
    explicit CZornaSignalPacket(const std::uint8_t* bytes);
    CZornaSignalPacket(const std::uint8_t* bytes, std::size_t groesse);
    CZornaSignalPacket(const CZornaSignalPacket& anderes);
    CZornaSignalPacket& operator=(const CZornaSignalPacket&) = default;

    /// Adds a user ID; -1 is ignored.
    void AddEmpfaenger(int userId);
    Signal GetSignal() const { return static_cast<Signal>(m_u32SignalId); }
    void SetSignal(Signal signal) { m_u32SignalId = static_cast<std::uint32_t>(signal); }

    void PackData(int stufe) override;
    bool UnpackData() override;
    bool PopData(void* daten, std::size_t n) override;
    void Save(CSpielstand* spielstand) const override;
    void Load(CSpielstand* spielstand) override;

    std::vector<std::int32_t> m_aiEmpfaenger; ///< Empty for no particular recipient.
    std::uint32_t m_u32SignalId = 0;
    bool m_bGepackt = false;
    /// Bytes of recipients and signal still in front of the payload after unpacking; not saved.
    std::uint32_t m_u32Vorspann = 0;
};

/// A signal packet that the library sends; the base of every game event.
class SPIELKERN_API CZornaEvent : public CZornaSignalPacket {
public:
    CZornaEvent() = default;
    explicit CZornaEvent(Signal signal, bool freigabe = false) : CZornaSignalPacket(signal), m_bFreigabe(freigabe) {}

    void Save(CSpielstand* spielstand) const override;
    void Load(CSpielstand* spielstand) override;

    /// Set, a server brings its clients up to date and waits for the recipients.
    bool m_bFreigabe = false;
};

/// Asks the front end for the display text of a key; it writes m_wstrText before its signal handler returns.
class SPIELKERN_API CLokaToolStr final : public CZornaEvent {
public:
    explicit CLokaToolStr(std::string schluessel = {});

    std::string m_strSchluessel;
    std::u16string m_wstrText;
};

/// A list of IDs inside a packet: u32 count, then the IDs.
SPIELKERN_API void PushIntVector(CZornaPacket& packet, const std::vector<std::int32_t>& ids);
/// False, with the list empty, when the packet holds fewer IDs than it announces.
SPIELKERN_API bool ReadIdListe(CZornaPacket& packet, std::vector<std::int32_t>& ids);
