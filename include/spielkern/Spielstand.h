#pragma once

#include "spielkern/Export.h"
#include "spielkern/SpielstandTag.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace NSpielkern_dll {

/// The result of loading a savegame.
enum class LoadGame_e : std::int32_t {
    Ok = 0,
    AeltereVersion = 1, ///< Loaded; the savegame is of an older version that is still accepted.
    NichtZuOeffnen = 2,
    KeinSpielstand = 3, ///< The file does not begin with the savegame magic.
    NeuereVersion = 4,
    ZuAlt = 5,
    Beschaedigt = 6,
    FalscherTag = 7,
    Inkompatibel = 8,
};

} // namespace NSpielkern_dll

/// The byte stream of savegames and network packages: to a chunked file, a plain file, a callback or memory.
/// A read past the end sets the load result to Beschaedigt and yields zeros.
class SPIELKERN_API CSpielstand {
public:
    using ChunkCallback = void (*)(void* puffer, int& laenge, void* kontext);
    using FortschrittCallback = void (*)(std::int32_t position, std::int32_t gesamt);

    /// The most bytes that a package may hold once it is inflated.
    static constexpr std::uint32_t MAX_PAKET = 256u << 20;

    CSpielstand();
    virtual ~CSpielstand();
    CSpielstand(const CSpielstand&) = delete;
    CSpielstand& operator=(const CSpielstand&) = delete;
    /// Back to the state after construction.
    void init();

    /// Starts a savegame file at that path, chunked unless Packer said otherwise; false when it cannot be made.
    bool Create(const char* pfad);
    bool Create(const char16_t* pfad);
    /// Hands each chunk to the callback.
    void Create(ChunkCallback callback, void* kontext);
    /// Opens a savegame file to read, chunked or plain as its first byte says; false when there is none.
    bool Open(const char* pfad);
    bool Open(const char16_t* pfad);
    /// Takes each chunk from the callback, which may lower the length (65535 on entry) to the bytes it supplies.
    bool Open(ChunkCallback callback, void* kontext);
    /// Reads and writes go unchunked to the caller's file, which Close leaves open.
    void StorageFile(std::FILE* datei);
    /// Lets go of the caller's file.
    void CloseStorageFile();
    /// Before Create: whether the file is chunked (the default) or plain.
    void Packer(bool an) {
        m_bPacker = an;
        VergissGrenzen();
    }
    /// Told the position and the size now and then while a file or package is read.
    void LoadCallback(FortschrittCallback callback) { m_Fortschritt = callback; }
    void OpenForNetworkPackage() {
        m_bPaket = true;
        VergissGrenzen();
    }
    bool IsNetworkPackage() const { return m_bPaket; }
    /// Completes a written file and forces it to the disk.
    void Close();
    /// Whether any write since Create has failed, Close included.
    bool WriteFailed() const { return m_bSchreibfehler; }
    /// The system's error (errno) of the first write that failed, or of a Create that failed; 0 when none did.
    int WriteErrno() const { return m_iSystemfehler; }

    /// Before Create: Close ends the chunked file with a checksum of all its bytes, which an older reader never
    /// reaches (it reads no further than the last chunk).
    void MitPruefsumme() { m_bMitPruefsumme = true; }
    enum class Pruefsumme : std::uint8_t {
        /// The file ends with its last chunk, as files written without one do.
        Fehlt,
        /// The file ends with a checksum, which matches the bytes before it.
        Stimmt,
        /// The file ends with a checksum that the bytes before it do not match.
        Falsch,
        /// The file neither ends with a checksum nor where its chunks say: cut, grown, or no chunked file at all.
        Unvollstaendig,
    };
    /// Checks an opened chunked file against its checksum, reading it once; the read position stays where it was.
    Pruefsumme PruefeSumme();

    // A savegame is written and read a few bytes at a time. While the bytes stay inside the current chunk, they are
    // copied here; everything else, a chunk's end above all, takes the full way.
    void Write(const void* daten, std::size_t n) {
        if (daten && n != 0 && m_ChunkPosition + n < m_SchreibGrenze) {
            std::memcpy(m_Chunk.data() + m_ChunkPosition, daten, n);
            m_ChunkPosition += n;
            return;
        }
        Schreibe(daten, n);
    }
    /// A read past the end gives zeros and fails the load as Beschaedigt.
    void Read(void* daten, std::size_t n) {
        if (n != 0 && m_ChunkPosition + n <= m_LeseGrenze) {
            std::memcpy(daten, m_Chunk.data() + m_ChunkPosition, n);
            m_ChunkPosition += n;
            return;
        }
        Lies(daten, n);
    }
    /// No more than this many bytes can still be read.
    std::size_t Rest() const;
    /// Whether `anzahl` elements of at least `bytesJe` bytes each can still be read: anzahl <= Rest() / bytesJe.
    bool Fasst(std::size_t anzahl, std::size_t bytesJe) const {
        // The rest of the chunk is part of the rest: a list that fits in it is answered without working the rest out.
        if (m_ChunkPosition <= m_LeseGrenze && anzahl <= (m_LeseGrenze - m_ChunkPosition) / bytesJe) return true;
        return anzahl <= Rest() / bytesJe;
    }
    /// Whether everything that was written has been read.
    bool AmEnde();

    void WriteTag(SpielstandTag tag) { Write(&tag, 1); }
    /// A tag other than the expected one sets the load result to FalscherTag. Returns Ok().
    bool ReadTag(SpielstandTag erwartet) {
        // Nearly every record's tag is the expected one and lies in the chunk: the full way would find it there too.
        if (m_ChunkPosition < m_LeseGrenze && m_Chunk[m_ChunkPosition] == static_cast<std::uint8_t>(erwartet) && Ok()) {
            m_u8LetzterTag = m_Chunk[m_ChunkPosition++];
            return true;
        }
        return LiesTag(erwartet);
    }
    void WriteULong(std::uint32_t wert) { Write(&wert, 4); }
    void WriteUInt(std::uint32_t wert) { Write(&wert, 4); }
    std::uint32_t ReadULong();
    std::uint32_t ReadUInt() { return ReadULong(); }
    /// One length byte (the size modulo 256), then that many bytes.
    void WriteString(std::string_view text);
    void WriteStringVec(const std::vector<char>& text) { WriteString({text.data(), text.size()}); }
    /// The result is overwritten by the next call.
    const std::string& ReadString();
    /// ReadString into the caller's string.
    void ReadString(std::string& text);
    /// ReadString into the caller's vector.
    void ReadStringVec(std::vector<char>& text);
    /// A signed 16-bit length, then that many UTF-16 units.
    void WriteWString(std::u16string_view text);
    void WriteWStringVec(const std::vector<char16_t>& text) { WriteWString({text.data(), text.size()}); }
    /// The result is overwritten by the next call.
    const std::u16string& ReadWString();
    /// ReadWString into the caller's string.
    void ReadWString(std::u16string& text);
    /// ReadWString into the caller's vector.
    void ReadWStringVec(std::vector<char16_t>& text);

    NSpielkern_dll::LoadGame_e LoadError() const { return m_eLadeergebnis; }
    /// Sets the load result; a damaged or incompatible one names itself as both error positions.
    void LoadError(NSpielkern_dll::LoadGame_e ergebnis);
    /// Whether reading may go on: the load result is Ok or AeltereVersion.
    bool Ok() const { return m_eLadeergebnis <= NSpielkern_dll::LoadGame_e::AeltereVersion; }
    /// Fails the load as Beschaedigt, unless it has failed already.
    void Beschaedigt();
    /// After a tag mismatch: the record read before it, and the record found.
    const std::string& ErrorPos1() const { return m_strErrorPos1; }
    const std::string& ErrorPos2() const { return m_strErrorPos2; }
    /// The path of the file, as Create or Open was given it.
    const char* Filename() const { return m_strDatei.c_str(); }
    const char16_t* FilenameW() const { return m_wstrDatei.c_str(); }

    /// The written bytes as [u32 length][u8 packed][data], to be freed with delete[]. False when there are none.
    bool GetNetworkPackage(char*& paket, std::uint32_t& groesse, int stufe) const;
    /// The same as a vector, which is empty on failure.
    std::vector<std::uint8_t> GetNetworkPackage(int stufe = 1) const;
    /// Takes a package to read from; false when it is damaged.
    bool SetNetworkPackage(const void* paket, std::size_t groesse);
    /// Takes a copy of plain bytes to read from.
    void SetBuffer(const std::uint8_t* daten, std::size_t n);
    /// The plain bytes of the package, up to the position written or read; valid until the next write.
    void GetBuffer(std::uint8_t*& daten, std::uint32_t& n);
    /// The bytes written to the package, or read from it.
    std::uint32_t _DataPtrPos() const { return static_cast<std::uint32_t>(m_PaketPosition); }

protected:
    /// The class name of a tag, followed by eight blanks.
    static void Tag2String(std::uint8_t tag, std::string& out);

private:
    void Schreibe(const void* daten, std::size_t n);
    void Lies(void* daten, std::size_t n);
    bool LiesTag(SpielstandTag erwartet);
    /// Whether writes, or reads, go through the chunk; the same tests as the full way's.
    bool SchreibtInChunks() const;
    bool LiestAusChunks() const;
    /// After a write or read the full way: how far the next ones may go within the chunk.
    void SetzeGrenzen();
    void VergissGrenzen() { m_SchreibGrenze = m_LeseGrenze = 0; }
    void SchreibeInChunks(const std::uint8_t* daten, std::size_t n);
    void SchreibeChunk();
    void SchreibeInDatei(const void* daten, std::size_t n);
    void Schreibfehler(int fehler);
    bool LiesAusChunks(std::uint8_t* daten, std::size_t n);
    bool LiesChunk();
    bool LiesAusDatei(void* daten, std::size_t n);
    bool LiesAusPaket(void* daten, std::size_t n);
    void MeldeDateiposition();

    std::uint8_t m_u8LetzterTag = 0;
    std::FILE* m_pDatei = nullptr;
    bool m_bSchreibt = false;
    bool m_bSchreibfehler = false;
    int m_iSystemfehler = 0;
    bool m_bMitPruefsumme = false;
    std::uint32_t m_u32Pruefsumme = 0;
    std::vector<std::uint8_t> m_Chunk;
    std::size_t m_ChunkPosition = 0;
    std::size_t m_ChunkLaenge = 0;
    /// A write may end before this position of the chunk, a read at it; both 0 outside those modes.
    std::size_t m_SchreibGrenze = 0;
    std::size_t m_LeseGrenze = 0;
    std::size_t m_SeitMeldung = 0;
    std::size_t m_DateiPosition = 0;
    std::u16string m_wstrDatei;
    std::string m_strDatei;
    ChunkCallback m_ChunkCallback = nullptr;
    void* m_pKontext = nullptr;
    std::string m_strErgebnis;
    std::u16string m_wstrErgebnis;
    bool m_bFremdeDatei = false;
    bool m_bPaket = false;
    bool m_bPacker = true;
    std::uint32_t m_u32Gesamt = 0;
    FortschrittCallback m_Fortschritt = nullptr;
    std::string m_strErrorPos1;
    std::string m_strErrorPos2;
    NSpielkern_dll::LoadGame_e m_eLadeergebnis = NSpielkern_dll::LoadGame_e::Ok;
    std::vector<std::uint8_t> m_Paket;
    std::size_t m_PaketPosition = 0;
};

/// An object that writes and reads its own record.
class SPIELKERN_API ISpielstand {
public:
    virtual void Save(CSpielstand* spielstand) = 0;
    virtual void Load(CSpielstand* spielstand) = 0;

protected:
    ~ISpielstand() = default;
};
