/*
 * Moves savegame data as raw bytes between callers and one of several targets: a package in
 * memory, a file lent by someone else, chunks handed to a callback, or an own file, chunked or
 * plain. Create, Open and StorageFile set the flags from which Schreibe and Lies pick the target,
 * and both test them in the same order. Chunked data gathers in m_Chunk and moves on when that is
 * full; Close writes the last, shorter chunk and the checksum, so a written file is complete only
 * after it. A failed read zeroes its target and is remembered in the load result, so callers may
 * read on and ask at the end.
 */
#include "spielkern/Spielstand.h"

#include "foundation/Kompression.h"
#include "foundation/Random.h"
#include "foundation/SpielstandMitschrift.h"
#include "platform/Dateien.h"
#include "platform/System.h"
#include "platform/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

using NSpielkern_dll::LoadGame_e;

namespace {

// Also the mark of a chunk that has a successor: a full chunk is always followed by another, a
// shorter one is the last.
constexpr std::size_t CHUNK = 65535;
// Bytes between two progress reports when reading packages and plain files; chunked reads report
// when they move to the next chunk.
constexpr std::size_t MELDEABSTAND = 20000;
/// A network package begins with its plain length (u32) and a byte that tells whether the rest is packed.
constexpr std::size_t PAKETKOPF = 5;
// Index of the flag byte, right behind the four bytes of the length.
constexpr std::size_t PAKET_GEPACKT = 4;
constexpr std::size_t GROESSTES_ROHES_PAKET = 1024;
/// After the last chunk of a file that carries a checksum: "CRC " and the CRC-32 of every byte before them.
constexpr std::uint32_t PRUEFSUMMEN_MARKE = 0x20435243;
// Two words of four bytes, the mark and the sum.
constexpr std::size_t PRUEFSUMMEN_SCHLUSS = 8;

// Belongs to whoever called LeseMit and must outlive the reads noted in it.
std::vector<SGelesen>* g_pMitschrift = nullptr;
/// The file whose reads are noted; null until one is opened while a note is asked for.
const CSpielstand* g_pMitgeschrieben = nullptr;
// True only during the read inside LiesTag, so that a note can tell tags from data.
bool g_bLiestTag = false;

} // namespace

// Takes effect at the next chunked file opened by path, not on one already open; only one stream
// is noted at a time.
void LeseMit(std::vector<SGelesen>* mitschrift) {
    g_pMitschrift = mitschrift;
    g_pMitgeschrieben = nullptr;
}

CSpielstand::CSpielstand() = default;

// Drops the note on this object, since a later one could get the same address. A chunk still being
// filled is not written here, only by Close.
CSpielstand::~CSpielstand() {
    if (g_pMitgeschrieben == this) g_pMitgeschrieben = nullptr;
    if (m_pDatei && !m_bFremdeDatei) std::fclose(m_pDatei);
}

// Closes an own file and returns to the defaults, with chunking on. Data waiting in m_Chunk is
// dropped, not written.
void CSpielstand::init() {
    if (g_pMitgeschrieben == this) g_pMitgeschrieben = nullptr;
    if (m_pDatei && !m_bFremdeDatei) std::fclose(m_pDatei);
    m_pDatei = nullptr;
    m_ChunkCallback = nullptr;
    m_pKontext = nullptr;
    m_Fortschritt = nullptr;
    m_u8LetzterTag = 0;
    m_bSchreibt = m_bSchreibfehler = m_bFremdeDatei = m_bPaket = m_bMitPruefsumme = false;
    m_iSystemfehler = 0;
    m_u32Pruefsumme = 0;
    m_bPacker = true;
    m_ChunkPosition = m_ChunkLaenge = m_SeitMeldung = m_DateiPosition = m_PaketPosition = m_u32Gesamt = 0;
    VergissGrenzen();
    m_eLadeergebnis = LoadGame_e::Ok;
    m_strDatei = m_strErrorPos1 = m_strErrorPos2 = "";
    m_wstrDatei.clear();
    m_Paket.clear();
}

bool CSpielstand::Create(const char* pfad) {
    m_Fortschritt = nullptr;
    m_ChunkCallback = nullptr;
    errno = 0;
    NPlattform::Datei datei = pfad ? NPlattform::OeffneDatei(NPlattform::FreierPfadZumSchreiben(pfad), "wb") : nullptr;
    if (!datei) {
        // errno was cleared before, so a 0 here means that the failure left no reason, and ENOENT
        // stands in.
        m_iSystemfehler = pfad && errno != 0 ? errno : ENOENT;
        return false;
    }
    // Sets the writing state without a callback; the file is attached afterwards.
    Create(nullptr, nullptr);
    m_iSystemfehler = 0;
    m_u32Pruefsumme = 0;
    m_pDatei = datei.release();
    m_strDatei = pfad;
    m_wstrDatei = AusUtf8(pfad);
    // The first byte tells Open whether chunks follow. It passes through the checksum too, which
    // is why the sum is reset before it.
    SchreibeInDatei(&m_bPacker, 1);
    return true;
}

bool CSpielstand::Create(const char16_t* pfad) { return Create(pfad ? ZuUtf8(pfad).c_str() : nullptr); }

void CSpielstand::Create(ChunkCallback callback, void* kontext) {
    m_ChunkCallback = callback;
    m_pKontext = kontext;
    m_bSchreibt = true;
    m_bSchreibfehler = false;
    m_Chunk.resize(CHUNK + 1);
    m_ChunkPosition = 0;
    VergissGrenzen();
}

bool CSpielstand::Open(const char* pfad) {
    m_Fortschritt = nullptr;
    m_ChunkCallback = nullptr;
    m_eLadeergebnis = LoadGame_e::Ok;
    const std::string systemPfad = NPlattform::FreierPfad(pfad ? pfad : "");
    NPlattform::Datei datei = NPlattform::OeffneDatei(systemPfad, "rb");
    const auto info = NPlattform::GetDateiInfo(datei.get());
    // Progress is reported in signed 32-bit numbers, and the total is the size plus one, so the
    // size has to stay below INT32_MAX.
    if (!info || info->groesse >= INT32_MAX) return false;
    Open(nullptr, nullptr);
    m_pDatei = datei.release();
    // One more than the size; Rest and PruefeSumme subtract it again. A file of 100 bytes has the
    // total 101, and after the first byte Rest gives 99 if it is plain.
    m_u32Gesamt = static_cast<std::uint32_t>(info->groesse + 1);
    m_DateiPosition = m_SeitMeldung = 0;
    m_strDatei = pfad;
    m_wstrDatei = AusUtf8(pfad);
    std::uint8_t packer = 0;
    LiesAusDatei(&packer, 1);
    m_bPacker = packer != 0;
    if (g_pMitschrift && !g_pMitgeschrieben && m_bPacker) g_pMitgeschrieben = this;
    return true;
}

bool CSpielstand::Open(const char16_t* pfad) { return Open(pfad ? ZuUtf8(pfad).c_str() : nullptr); }

bool CSpielstand::Open(ChunkCallback callback, void* kontext) {
    m_ChunkCallback = callback;
    m_pKontext = kontext;
    m_bSchreibt = false;
    m_Chunk.resize(CHUNK + 1);
    // Position and length at CHUNK look like a full chunk that is used up, so the first read loads
    // one.
    m_ChunkPosition = m_ChunkLaenge = CHUNK;
    VergissGrenzen();
    return true;
}

// The lent file is read and written plainly, without chunks, and neither Close nor the destructor
// closes it.
void CSpielstand::StorageFile(std::FILE* datei) {
    m_pDatei = datei;
    m_bFremdeDatei = datei != nullptr;
    VergissGrenzen();
}

void CSpielstand::CloseStorageFile() {
    if (m_bFremdeDatei) StorageFile(nullptr);
}

void CSpielstand::Close() {
    VergissGrenzen();
    // Ends only the package mode; the bytes in m_Paket stay.
    if (std::exchange(m_bPaket, false)) return;
    if (m_ChunkCallback) {
        if (m_bSchreibt) SchreibeChunk();
        m_ChunkCallback = nullptr;
        return;
    }
    if (!m_pDatei || m_bFremdeDatei) return;

    if (m_bSchreibt) {
        // Written even when empty: after exactly 65535 bytes the full chunk is already out, and a
        // chunk of length 0 marks the end.
        if (m_bPacker) SchreibeChunk();
        if (m_bPacker && m_bMitPruefsumme) {
            // The sum is copied before SchreibeInDatei runs, which would otherwise count the
            // closing words into it.
            const std::uint32_t schluss[] = {PRUEFSUMMEN_MARKE, m_u32Pruefsumme};
            SchreibeInDatei(schluss, sizeof schluss);
        }
        if (!NPlattform::SichereDatei(m_pDatei)) Schreibfehler(errno);
    } else if (m_Fortschritt) {
        std::exchange(m_Fortschritt, nullptr)(static_cast<std::int32_t>(m_u32Gesamt),
                                              static_cast<std::int32_t>(m_u32Gesamt));
    }
    // Buffered bytes may fail to reach the file only now, so a failed close counts as a write
    // error, but only when writing.
    if (std::fclose(std::exchange(m_pDatei, nullptr)) != 0 && m_bSchreibt) Schreibfehler(errno);
    m_strDatei.clear();
    m_wstrDatei.clear();
}

// Must agree with the branches of Schreibe, as LiestAusChunks must with those of Lies; otherwise
// the limits would let bytes into a chunk that the current target does not use.
bool CSpielstand::SchreibtInChunks() const {
    return !m_bPaket && !(m_bFremdeDatei || (m_bSchreibt && m_pDatei && !m_bPacker)) && m_bSchreibt &&
           (m_pDatei || m_ChunkCallback);
}

bool CSpielstand::LiestAusChunks() const {
    return !m_bPaket && !m_bFremdeDatei && !m_bSchreibt && (m_ChunkCallback || (m_pDatei && m_bPacker));
}

// A write stays in the chunk while it ends before its last byte, as SchreibeInChunks has it; a read while it ends
// before a full chunk's last byte, or at a shorter chunk's end, as LiesAusChunks has it.
void CSpielstand::SetzeGrenzen() {
    m_SchreibGrenze = SchreibtInChunks() ? CHUNK : 0;
    // A chunk of 10 bytes gives 10, a full one 65534: a read that takes the last byte of a full
    // chunk must go through LiesAusChunks, which loads the next. At position CHUNK no chunk is at
    // hand, so the limit is 0.
    m_LeseGrenze = LiestAusChunks() && m_ChunkPosition < CHUNK ? std::min(m_ChunkLaenge, CHUNK - 1) : 0;
    // Each read of a file being noted takes the full way, where it is noted.
    if (g_pMitgeschrieben == this) m_LeseGrenze = 0;
}

// In a package new bytes always go to the end, and the position follows them. A stream opened for
// reading drops the data silently.
void CSpielstand::Schreibe(const void* daten, std::size_t n) {
    SetzeGrenzen();
    if (!daten || n == 0) return;
    const auto* const bytes = static_cast<const std::uint8_t*>(daten);
    if (m_bPaket) {
        m_Paket.insert(m_Paket.end(), bytes, bytes + n);
        m_PaketPosition = m_Paket.size();
    } else if (m_bFremdeDatei || (m_bSchreibt && m_pDatei && !m_bPacker)) {
        SchreibeInDatei(daten, n);
    } else if (m_bSchreibt && (m_pDatei || m_ChunkCallback)) {
        SchreibeInChunks(bytes, n);
    }
}

void CSpielstand::SchreibeInDatei(const void* daten, std::size_t n) {
    if (m_bMitPruefsumme) m_u32Pruefsumme = CRC32Weiter(m_u32Pruefsumme, daten, n);
    if (std::fwrite(daten, 1, n, m_pDatei) != n) Schreibfehler(errno);
}

void CSpielstand::Schreibfehler(int fehler) {
    // Later errors are often consequences of the first, so only the first code is kept; EIO
    // replaces a missing one.
    if (!m_bSchreibfehler) m_iSystemfehler = fehler != 0 ? fehler : EIO;
    m_bSchreibfehler = true;
}

// Reads the whole file past the chunk buffer and then puts the file position back, so it can be
// called between reads. Only an own file opened for reading is examined.
CSpielstand::Pruefsumme CSpielstand::PruefeSumme() {
    if (!m_pDatei || m_bSchreibt || m_bFremdeDatei || m_ChunkCallback) return Pruefsumme::Fehlt;
    const long zurueck = std::ftell(m_pDatei);
    const std::uint64_t groesse = m_u32Gesamt - 1;
    // The mark is looked for at the end first, so that a file whose chunks were damaged still shows that it has one.
    std::uint32_t schluss[2] = {};
    // The smallest file with a checksum has 13 bytes: the first byte, the length of an empty chunk
    // and the closing 8.
    const bool markiert = groesse >= 1 + 4 + PRUEFSUMMEN_SCHLUSS &&
                          std::fseek(m_pDatei, static_cast<long>(groesse - PRUEFSUMMEN_SCHLUSS), SEEK_SET) == 0 &&
                          std::fread(schluss, sizeof schluss, 1, m_pDatei) == 1 && schluss[0] == PRUEFSUMMEN_MARKE;

    // The chunks are walked as the writer wrote them: full ones until the last, which is shorter.
    std::vector<std::uint8_t> chunk(CHUNK);
    std::uint32_t summe = 0;
    std::uint64_t position = 0;
    const auto lies = [&](void* ziel, std::size_t n) {
        if (std::fread(ziel, 1, n, m_pDatei) != n) return false;
        summe = CRC32Weiter(summe, ziel, n);
        position += n;
        return true;
    };
    std::uint8_t packer = 0;
    std::uint32_t laenge = CHUNK;
    if (std::fseek(m_pDatei, 0, SEEK_SET) == 0 && lies(&packer, 1)) {
        // The length is checked before the chunk is read, as the buffer holds no more than CHUNK
        // bytes.
        while (laenge == CHUNK && lies(&laenge, 4) && laenge <= CHUNK && lies(chunk.data(), laenge)) {
        }
    }
    std::fseek(m_pDatei, zurueck, SEEK_SET);
    // The walk must end exactly at the end or at the mark: with 10 bytes of data, 1 + 4 + 10 + 8 =
    // 23.
    const bool kette = laenge < CHUNK && position + (markiert ? PRUEFSUMMEN_SCHLUSS : 0) == groesse;
    // A plain file is no chain of chunks; a mark behind one says that the file was written chunked with a checksum,
    // and that its first byte has changed since.
    if (!m_bPacker) return markiert && kette ? Pruefsumme::Falsch : Pruefsumme::Fehlt;
    if (!markiert) return kette ? Pruefsumme::Fehlt : Pruefsumme::Unvollstaendig;
    return kette && schluss[1] == summe ? Pruefsumme::Stimmt : Pruefsumme::Falsch;
}

// A rest of 32768 bytes or more is put into the chunk and then fills it up again from its own beginning. Those
// repeated bytes are part of the file format; LiesAusChunks takes the same steps.
void CSpielstand::SchreibeInChunks(const std::uint8_t* daten, std::size_t n) {
    // Strictly less, so a chunk that becomes exactly full is written at once and the position
    // never rests at CHUNK while writing.
    if (m_ChunkPosition + n < CHUNK) {
        std::memcpy(m_Chunk.data() + m_ChunkPosition, daten, n);
        m_ChunkPosition += n;
        return;
    }
    do {
        const std::size_t platz = CHUNK - m_ChunkPosition;
        std::memcpy(m_Chunk.data() + m_ChunkPosition, daten, platz);
        daten += platz;
        n -= platz;
        m_ChunkPosition = CHUNK;
        SchreibeChunk();
        // Writing 105535 bytes into an empty chunk leaves a rest of 40000 after the first. It is
        // put into the second chunk, and as 40000 + 40000 reaches CHUNK, the loop adds its first
        // 25535 bytes again and writes. The last 14465 bytes then open the third chunk.
        if (n < CHUNK) {
            std::memcpy(m_Chunk.data(), daten, n);
            m_ChunkPosition = n;
        }
    } while (m_ChunkPosition + n >= CHUNK);
}

void CSpielstand::SchreibeChunk() {
    // The position is reset along with the flush, so the next byte starts a new chunk. Only files
    // store the length in front; a callback receives it as an argument.
    int laenge = static_cast<int>(std::exchange(m_ChunkPosition, 0));
    if (m_ChunkCallback) {
        m_ChunkCallback(m_Chunk.data(), laenge, m_pKontext);
    } else {
        SchreibeInDatei(&laenge, 4);
        SchreibeInDatei(m_Chunk.data(), laenge);
    }
}

// On a stream opened for writing, apart from a package or lent file, the target is left untouched
// and no error is set.
void CSpielstand::Lies(void* daten, std::size_t n) {
    if (n == 0) return;
    bool gelesen = false;
    if (m_bPaket) {
        gelesen = LiesAusPaket(daten, n);
    } else if (m_bFremdeDatei) {
        gelesen = LiesAusDatei(daten, n);
    } else if (m_bSchreibt) {
        return;
    } else if (m_ChunkCallback || (m_pDatei && m_bPacker)) {
        const std::size_t chunkVorher = m_ChunkPosition, dateiVorher = m_DateiPosition;
        gelesen = LiesAusChunks(static_cast<std::uint8_t*>(daten), n);
        // A read within the chunk that was at hand, or the first read of a file, which loads the first chunk.
        const bool inEinemChunk = m_DateiPosition == dateiVorher || (chunkVorher == CHUNK && m_ChunkPosition == n);
        // m_DateiPosition stands behind the loaded chunk, so this gives the read's own offset in
        // the file. With a first chunk of 100 bytes, a first read of 4 gives 105 - 100 + 4 - 4 =
        // 5.
        if (g_pMitgeschrieben == this && gelesen && inEinemChunk)
            g_pMitschrift->push_back(
                {m_DateiPosition - m_ChunkLaenge + m_ChunkPosition - n, static_cast<std::uint32_t>(n), g_bLiestTag});
        // The read may have loaded a chunk of another length, so the limits are taken anew.
        SetzeGrenzen();
    } else if (m_pDatei) {
        gelesen = LiesAusDatei(daten, n);
        // Keeps the remainder: a read of 50000 bytes reports twice and carries 10000 over.
        for (m_SeitMeldung += n; m_SeitMeldung > MELDEABSTAND; m_SeitMeldung -= MELDEABSTAND) MeldeDateiposition();
    }
    if (gelesen) return;
    std::memset(daten, 0, n);
    Beschaedigt();
}

bool CSpielstand::LiesAusDatei(void* daten, std::size_t n) {
    const std::size_t gelesen = std::fread(daten, 1, n, m_pDatei);
    m_DateiPosition += gelesen;
    return gelesen == n;
}

bool CSpielstand::LiesAusPaket(void* daten, std::size_t n) {
    // Compares with what is left instead of adding to the position, so a huge n cannot overflow. A
    // refused read does not move the position.
    if (n > m_Paket.size() - m_PaketPosition) return false;
    std::memcpy(daten, m_Paket.data() + m_PaketPosition, n);
    m_PaketPosition += n;
    if (m_Fortschritt && (m_SeitMeldung += n) > MELDEABSTAND) {
        m_SeitMeldung = 0;
        m_Fortschritt(static_cast<std::int32_t>(m_PaketPosition), static_cast<std::int32_t>(m_Paket.size()));
    }
    return true;
}

// Because of the repeated bytes, a long block has to be read in one call of the length it was
// written with. Split up, later reads would meet the repetition as data.
bool CSpielstand::LiesAusChunks(std::uint8_t* daten, std::size_t n) {
    // The first chunk is loaded beforehand, so that even a long first read takes the steps that the writer took.
    if (m_ChunkPosition == CHUNK && !LiesChunk()) return false;
    if (m_ChunkPosition + n < CHUNK) {
        if (m_ChunkPosition + n > m_ChunkLaenge) return false;
        std::memcpy(daten, m_Chunk.data() + m_ChunkPosition, n);
        m_ChunkPosition += n;
        return true;
    }
    do {
        // Only a full chunk has a successor, so here the data ends before the read does.
        if (m_ChunkLaenge < CHUNK) return false;
        MeldeDateiposition();
        const std::size_t vorrat = CHUNK - m_ChunkPosition;
        std::memcpy(daten, m_Chunk.data() + m_ChunkPosition, vorrat);
        daten += vorrat;
        n -= vorrat;
        if (!LiesChunk()) return false;
        if (n < CHUNK) {
            if (n > m_ChunkLaenge) return false;
            std::memcpy(daten, m_Chunk.data(), n);
            m_ChunkPosition = n;
        }
    } while (m_ChunkPosition + n >= CHUNK);
    return true;
}

bool CSpielstand::LiesChunk() {
    // Cleared first, so that after a failed load the chunk is empty and later reads fail too.
    m_ChunkPosition = m_ChunkLaenge = 0;
    int laenge = CHUNK;
    if (m_ChunkCallback)
        m_ChunkCallback(m_Chunk.data(), laenge, m_pKontext);
    else if (!LiesAusDatei(&laenge, 4))
        return false;
    // The cast turns a negative length into a huge one, so one comparison refuses both.
    if (static_cast<std::size_t>(laenge) > CHUNK || (!m_ChunkCallback && !LiesAusDatei(m_Chunk.data(), laenge)))
        return false;
    m_ChunkLaenge = laenge;
    return true;
}

// For chunked files the position is the end of the loaded chunk. As the total is one above the
// size, only the report in Close reaches it.
void CSpielstand::MeldeDateiposition() {
    if (m_Fortschritt && m_pDatei)
        m_Fortschritt(static_cast<std::int32_t>(m_DateiPosition), static_cast<std::int32_t>(m_u32Gesamt));
}

// An upper bound for chunked files, since chunk lengths, repeated bytes and a checksum count as
// well. For a callback or lent file the length is unknown and MAX_PAKET is returned.
std::size_t CSpielstand::Rest() const {
    if (m_bPaket) return m_Paket.size() - m_PaketPosition;
    if (m_ChunkCallback || m_bFremdeDatei) return MAX_PAKET;
    if (!m_pDatei || m_bSchreibt) return 0;
    const std::size_t inDatei = m_u32Gesamt - 1 - std::min<std::size_t>(m_DateiPosition, m_u32Gesamt - 1);
    return inDatei + (m_bPacker ? m_ChunkLaenge - m_ChunkPosition : 0);
}

bool CSpielstand::AmEnde() {
    if (m_bPaket) return Rest() == 0;
    if (m_bFremdeDatei) return std::ungetc(std::fgetc(m_pDatei), m_pDatei) == EOF;
    if (m_bSchreibt || !(m_ChunkCallback || (m_pDatei && m_bPacker))) return Rest() == 0;
    // Position CHUNK occurs only before the first load, as LiesAusChunks moves on from a full
    // chunk itself. If loading fails, position and length are both 0 and the stream counts as
    // ended.
    if (m_ChunkPosition == CHUNK && !LiesChunk()) Beschaedigt();
    return m_ChunkPosition >= m_ChunkLaenge;
}

bool CSpielstand::LiesTag(SpielstandTag erwartet) {
    const bool bisherOk = Ok();
    std::uint8_t gefunden = 0;
    g_bLiestTag = true;
    Read(&gefunden, 1);
    g_bLiestTag = false;
    // A stream that has ended holds no tag at all.
    const bool zuEnde = bisherOk ? !Ok() : m_eLadeergebnis == LoadGame_e::Beschaedigt;
    if (gefunden != static_cast<std::uint8_t>(erwartet) && !zuEnde) {
        // The error names the tag read before this one and the tag found, not the expected one.
        Tag2String(m_u8LetzterTag, m_strErrorPos1);
        Tag2String(gefunden, m_strErrorPos2);
        LoadError(LoadGame_e::FalscherTag);
    }
    m_u8LetzterTag = gefunden;
    return Ok();
}

std::uint32_t CSpielstand::ReadULong() {
    std::uint32_t wert = 0;
    Read(&wert, 4);
    return wert;
}

void CSpielstand::WriteString(std::string_view text) {
    // One byte holds the length, so a text must stay within 255 bytes to come back whole.
    const auto laenge = static_cast<std::uint8_t>(text.size());
    Write(&laenge, 1);
    Write(text.data(), laenge);
}

// The reference leads to a member that the next ReadString() or ReadStringVec overwrites.
const std::string& CSpielstand::ReadString() {
    ReadString(m_strErgebnis);
    return m_strErgebnis;
}

void CSpielstand::ReadString(std::string& text) {
    std::uint8_t laenge = 0;
    Read(&laenge, 1);
    text.resize(laenge);
    Read(text.data(), laenge);
}

void CSpielstand::ReadStringVec(std::vector<char>& text) {
    ReadString();
    text.assign(m_strErgebnis.begin(), m_strErgebnis.end());
}

void CSpielstand::WriteWString(std::u16string_view text) {
    // Counts UTF-16 units, not bytes, and must stay within 32767.
    const auto laenge = static_cast<std::int16_t>(text.size());
    Write(&laenge, 2);
    if (laenge > 0) Write(text.data(), 2 * static_cast<std::size_t>(laenge));
}

const std::u16string& CSpielstand::ReadWString() {
    ReadWString(m_wstrErgebnis);
    return m_wstrErgebnis;
}

void CSpielstand::ReadWString(std::u16string& text) {
    std::int16_t laenge = 0;
    Read(&laenge, 2);
    // A negative length from the file becomes an empty text.
    text.resize(std::max<std::int16_t>(laenge, 0));
    Read(text.data(), 2 * text.size());
}

void CSpielstand::ReadWStringVec(std::vector<char16_t>& text) {
    ReadWString();
    text.assign(m_wstrErgebnis.begin(), m_wstrErgebnis.end());
}

void CSpielstand::LoadError(LoadGame_e ergebnis) {
    // Replaces any earlier result; Beschaedigt is the way that keeps the first.
    m_eLadeergebnis = ergebnis;
    if (ergebnis == LoadGame_e::Beschaedigt) m_strErrorPos1 = m_strErrorPos2 = "'Corrupt file data'";
    if (ergebnis == LoadGame_e::Inkompatibel) m_strErrorPos1 = m_strErrorPos2 = "'Incompatible'";
    NPlattform::DebugAusgabe("Spielkern::CSpielstand::LoadError() - Not yet implemented (L10nLib)\n");
}

void CSpielstand::Beschaedigt() {
    if (Ok()) LoadError(LoadGame_e::Beschaedigt);
}

// An empty result means no package mode, nothing written or failed packing. 1024 bytes go out raw
// as 1029, while 1025 are packed.
std::vector<std::uint8_t> CSpielstand::GetNetworkPackage(int stufe) const {
    if (!m_bPaket || m_Paket.empty()) return {};
    const auto laenge = static_cast<std::uint32_t>(m_Paket.size());
    std::vector<std::uint8_t> paket(PAKETKOPF);
    std::memcpy(paket.data(), &laenge, sizeof(laenge));
    paket[PAKET_GEPACKT] = laenge > GROESSTES_ROHES_PAKET;
    if (!paket[PAKET_GEPACKT])
        paket.insert(paket.end(), m_Paket.begin(), m_Paket.end());
    else if (!HaengeKomprimiertAn(paket, m_Paket, stufe))
        return {};
    return paket;
}

// The caller owns the array and frees it with delete[]; on failure both outputs stay as they were.
bool CSpielstand::GetNetworkPackage(char*& paket, std::uint32_t& groesse, int stufe) const {
    const std::vector<std::uint8_t> bytes = GetNetworkPackage(stufe);
    if (bytes.empty()) return false;
    groesse = static_cast<std::uint32_t>(bytes.size());
    paket = new char[groesse];
    std::memcpy(paket, bytes.data(), groesse);
    return true;
}

// Needs package mode already set. A refused package leaves the current content and position
// unchanged.
bool CSpielstand::SetNetworkPackage(const void* paket, std::size_t groesse) {
    if (!m_bPaket || !paket || groesse < PAKETKOPF) return false;
    const std::span bytes(static_cast<const std::uint8_t*>(paket), groesse);
    const std::span inhalt = bytes.subspan(PAKETKOPF);
    std::uint32_t laenge = 0;
    std::memcpy(&laenge, paket, sizeof(laenge));
    if (bytes[PAKET_GEPACKT] == 0) {
        // Raw content may be longer than announced, and the surplus is ignored; unpacked content
        // must match the length exactly.
        if (laenge > inhalt.size()) return false;
        SetBuffer(inhalt.data(), laenge);
        return true;
    }
    auto entpackt = Entpackt(inhalt, laenge);
    if (!entpackt || entpackt->size() != laenge) return false;
    m_Paket = std::move(*entpackt);
    m_PaketPosition = 0;
    return true;
}

void CSpielstand::SetBuffer(const std::uint8_t* daten, std::size_t n) {
    m_Paket.assign(daten, daten + n);
    m_PaketPosition = 0;
}

void CSpielstand::GetBuffer(std::uint8_t*& daten, std::uint32_t& n) {
    // Points into m_Paket itself, so it holds only until the package next grows or is replaced.
    daten = m_Paket.data();
    n = _DataPtrPos();
}
