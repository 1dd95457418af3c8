/*
 * Builds, compresses, reads and saves binary packets, each a head of KOPF bytes followed by a
 * payload. Pushes and pops share one cursor into that payload, and either unpacks a compressed
 * packet first. A signal packet adds a second layer: recipients and signal ID live in members
 * while it is open and go in front of the payload when it is packed. Values carry no type marks,
 * so a reader must pop them in the order in which they were pushed.
 */
#include "spielkern/ZornaPacket.h"

#include "foundation/Archiv.h"
#include "foundation/Kompression.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t KOMPRIMIERTE_LAENGE = 0;
constexpr std::size_t NUTZLAENGE = 4;
constexpr std::size_t KOMPRIMIERT = 8;
constexpr std::uint32_t GROESSTE_ROHE_NUTZLAST = 128;

// Copied with memcpy because the field may stand at an unaligned address; the value is in the
// machine's own byte order.
std::uint32_t Kopffeld(const std::uint8_t* bytes, std::size_t offset) {
    std::uint32_t wert = 0;
    std::memcpy(&wert, bytes + offset, sizeof(wert));
    return wert;
}

void SetzeKopffeld(std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t wert) {
    const auto feld = static_cast<std::uint32_t>(wert);
    std::memcpy(bytes.data() + offset, &feld, sizeof(feld));
}

// The flag decides which length counts: a raw packet with 20 payload bytes gives KOPF + 20, a
// compressed one KOPF plus its compressed length.
std::size_t AngegebeneGroesse(const std::uint8_t* bytes) {
    return std::size_t{CZornaPacket::KOPF} + Kopffeld(bytes, bytes[KOMPRIMIERT] ? KOMPRIMIERTE_LAENGE : NUTZLAENGE);
}

} // namespace

CZornaPacket::CZornaPacket() = default;
CZornaPacket::~CZornaPacket() = default;
CZornaPacket::CZornaPacket(const std::uint8_t* bytes) : CZornaPacket(bytes, SIZE_MAX) {}
CZornaPacket::CZornaPacket(const CZornaPacket* anderes) : m_au8Daten(anderes->m_au8Daten) {}

// The size test must come before the head is read. Surplus bytes after the declared end are
// allowed, and the constructor drops them.
bool CZornaPacket::IstGanz(const std::uint8_t* bytes, std::size_t groesse) {
    return bytes && groesse >= KOPF && AngegebeneGroesse(bytes) <= groesse;
}

CZornaPacket::CZornaPacket(const std::uint8_t* bytes, std::size_t groesse) {
    if (IstGanz(bytes, groesse)) m_au8Daten.assign(bytes, bytes + AngegebeneGroesse(bytes));
}

// The fresh head also clears the compression flag and compressed length. The source must not lie
// in this packet's own buffer, which is overwritten first. The cursor stays put, so callers place
// it themselves.
void CZornaPacket::SetzeNutzdaten(const std::uint8_t* daten, std::size_t n) {
    m_au8Daten.assign(KOPF, 0);
    m_au8Daten.insert(m_au8Daten.end(), daten, daten + n);
    SetzeKopffeld(m_au8Daten, NUTZLAENGE, n);
}

// A payload of 128 bytes stays raw, one of 129 is tried. If compression fails, the packet remains
// as it was.
void CZornaPacket::PackData(int stufe) {
    if (IstKomprimiert() || GetNutzdatenGroesse() <= GROESSTE_ROHE_NUTZLAST) return;
    std::vector<std::uint8_t> gepackt(KOPF);
    if (!HaengeKomprimiertAn(gepackt, std::span(m_au8Daten).subspan(KOPF), stufe)) return;
    SetzeKopffeld(gepackt, KOMPRIMIERTE_LAENGE, gepackt.size() - KOPF);
    // The payload length keeps the unpacked size, which UnpackData needs to decompress.
    SetzeKopffeld(gepackt, NUTZLAENGE, GetNutzdatenGroesse());
    gepackt[KOMPRIMIERT] = 1;
    m_au8Daten = std::move(gepackt);
}

bool CZornaPacket::UnpackData() {
    if (!IstKomprimiert()) return true;
    const auto entpackt = Entpackt(std::span(m_au8Daten).subspan(KOPF), Kopffeld(GetDaten(), NUTZLAENGE));
    if (entpackt) SetzeNutzdaten(entpackt->data(), entpackt->size());
    return entpackt.has_value();
}

void CZornaPacket::PushData(const void* daten, std::size_t n) {
    if (IstKomprimiert()) {
        CZornaPacket::UnpackData();
        // Writing goes on at the end of the unpacked payload, whereas PopData starts again at its
        // beginning.
        m_u32Cursor = GetNutzdatenGroesse();
    }
    if (n == 0) return;
    if (m_au8Daten.size() < KOPF + m_u32Cursor + n) m_au8Daten.resize(KOPF + m_u32Cursor + n);
    std::memcpy(m_au8Daten.data() + KOPF + m_u32Cursor, daten, n);
    m_u32Cursor += static_cast<std::uint32_t>(n);
    // The payload now ends at the cursor: 8 bytes pushed at cursor 4 make its length 12.
    SetzeKopffeld(m_au8Daten, NUTZLAENGE, m_u32Cursor);
}

bool CZornaPacket::PopData(void* daten, std::size_t n) {
    if (IstKomprimiert()) {
        if (!CZornaPacket::UnpackData()) return false;
        m_u32Cursor = 0;
    }
    // A read beyond the rest fails whole: neither target nor cursor changes.
    if (n > GetRest()) return false;
    if (n > 0) std::memcpy(daten, GetCursorDaten(), n);
    m_u32Cursor += static_cast<std::uint32_t>(n);
    return true;
}

void CZornaPacket::PushText(std::u16string_view text) {
    Push(static_cast<std::uint32_t>(2 * text.size()));
    PushData(text.data(), 2 * text.size());
}

bool CZornaPacket::PopText(std::u16string& text) {
    std::uint32_t bytes = 0;
    // The length counts bytes, two per UTF-16 unit, so an odd one is damaged. It is checked before
    // the resize, so a false length allocates nothing.
    if (!Pop(bytes) || bytes > GetRest() || bytes % 2 != 0) return false;
    text.resize(bytes / 2);
    return PopData(text.data(), bytes);
}

void CZornaPacket::Save(CSpielstand* spielstand) const {
    spielstand->WriteULong(GetGroesse());
    spielstand->Write(GetDaten(), GetGroesse());
    spielstand->WriteULong(m_u32Cursor);
}

void CZornaPacket::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    a(m_au8Daten, m_u32Cursor);
    // The cursor of a compressed packet needs no check, since the next push or pop sets it anew
    // after unpacking.
    a.Pruefe(m_au8Daten.size() >= KOPF && AngegebeneGroesse(GetDaten()) <= GetGroesse() &&
             (IstKomprimiert() || m_u32Cursor <= GetNutzdatenGroesse()));
    if (a.Ok()) return;
    m_au8Daten.clear();
    m_u32Cursor = 0;
}

CZornaSignalPacket::CZornaSignalPacket(const std::uint8_t* bytes) : CZornaSignalPacket(bytes, SIZE_MAX) {}

CZornaSignalPacket::CZornaSignalPacket(const std::uint8_t* bytes, std::size_t groesse)
    : CZornaPacket(bytes, groesse), m_bGepackt(true) {
    CZornaSignalPacket::UnpackData();
}

CZornaSignalPacket::CZornaSignalPacket(const CZornaSignalPacket& anderes)
    : CZornaPacket(&anderes), m_aiEmpfaenger(anderes.m_aiEmpfaenger), m_u32SignalId(anderes.m_u32SignalId),
      m_bGepackt(anderes.m_bGepackt), m_u32Vorspann(anderes.m_u32Vorspann) {
    // An unpacked copy of a received packet reads on from the writer's first value, not from its recipients.
    if (!m_bGepackt) m_u32Cursor = m_u32Vorspann;
    CZornaSignalPacket::UnpackData();
}

void CZornaSignalPacket::AddEmpfaenger(int userId) {
    if (userId != -1) m_aiEmpfaenger.push_back(userId);
}

// Two recipients take 4 + 8 bytes ahead of the signal ID. With an old prefix of 16 bytes in a
// payload of 36, the last 20 are carried over behind the new prefix.
void CZornaSignalPacket::PackData(int stufe) {
    if (!m_bGepackt) {
        CZornaPacket::UnpackData();
        CZornaPacket neu;
        PushIntVector(neu, m_aiEmpfaenger);
        neu.Push(m_u32SignalId);
        // A packet that came packed still holds its old recipients and signal in front: they are not sent twice.
        const std::uint32_t vorspann = std::min(m_u32Vorspann, GetNutzdatenGroesse());
        neu.PushData(GetDaten() + KOPF + vorspann, GetNutzdatenGroesse() - vorspann);
        SetzeNutzdaten(neu.GetDaten() + KOPF, neu.GetNutzdatenGroesse());
        m_bGepackt = true;
        m_u32Vorspann = 0;
    }
    CZornaPacket::PackData(stufe);
}

bool CZornaSignalPacket::UnpackData() {
    if (!m_bGepackt) return true;
    // Cleared before anything is read, so that a PopData during the reading finds nothing left to
    // unpack.
    m_bGepackt = false;
    if (!CZornaPacket::UnpackData()) return false;
    m_u32Cursor = 0;
    if (!ReadIdListe(*this, m_aiEmpfaenger) || !Pop(m_u32SignalId)) return false;
    m_u32Vorspann = m_u32Cursor;
    return true;
}

bool CZornaSignalPacket::PopData(void* daten, std::size_t n) {
    CZornaSignalPacket::UnpackData();
    return CZornaPacket::PopData(daten, n);
}

// Own fields go ahead of the base's, and Load must read them in the same order.
void CZornaSignalPacket::Save(CSpielstand* spielstand) const {
    Schreibe(spielstand, m_aiEmpfaenger, m_u32SignalId, m_bGepackt);
    CZornaPacket::Save(spielstand);
}

void CZornaSignalPacket::Load(CSpielstand* spielstand) {
    Lies(spielstand, m_aiEmpfaenger, m_u32SignalId, m_bGepackt);
    CZornaPacket::Load(spielstand);
}

void CZornaEvent::Save(CSpielstand* spielstand) const {
    Schreibe(spielstand, m_bFreigabe);
    CZornaSignalPacket::Save(spielstand);
}

void CZornaEvent::Load(CSpielstand* spielstand) {
    Lies(spielstand, m_bFreigabe);
    CZornaSignalPacket::Load(spielstand);
}

CLokaToolStr::CLokaToolStr(std::string schluessel)
    : CZornaEvent(Signal::Textanfrage), m_strSchluessel(std::move(schluessel)) {}

void PushIntVector(CZornaPacket& packet, const std::vector<std::int32_t>& ids) {
    packet.Push(static_cast<std::uint32_t>(ids.size()));
    packet.PushData(ids.data(), sizeof(std::int32_t) * ids.size());
}

bool ReadIdListe(CZornaPacket& packet, std::vector<std::int32_t>& ids) {
    ids.clear();
    std::uint32_t anzahl = 0;
    // Dividing the rest avoids an overflow that multiplying the count could cause: with 16 bytes
    // left, a count of 5 is refused. The list is then left empty.
    if (!packet.Pop(anzahl) || anzahl > packet.GetRest() / sizeof(std::int32_t)) return false;
    ids.resize(anzahl);
    return packet.PopData(ids.data(), sizeof(std::int32_t) * ids.size());
}
