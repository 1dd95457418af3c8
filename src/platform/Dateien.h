#pragma once

#include "spielkern/ArchivHandle.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Paths may use backslashes. A file to read may be named in any letter case (the exact name is looked for first);
// what the game writes names exactly the file that it says. The working folder is the process's
// current directory: the game writes there, and looks there before it looks into the archive.
namespace NPlattform {

struct SDateiSchliesser {
    void operator()(std::FILE* datei) const { std::fclose(datei); }
};
using Datei = std::unique_ptr<std::FILE, SDateiSchliesser>;

/// The system's path of a data file's name inside the working folder, in any letter case; empty when the name would
/// leave it.
std::string ArbeitsPfad(std::string_view name);
/// The system's path for a file that the game writes inside the working folder, exactly as named; empty when the name
/// would leave it.
std::string ArbeitsPfadZumSchreiben(std::string_view name);
/// The system's path of a file to read that the local front end chose, which may lie anywhere, in any letter case.
std::string FreierPfad(std::string_view pfad);
/// The system's path for a savegame or export that the local front end chose, which may lie anywhere: exactly the
/// file it names.
std::string FreierPfadZumSchreiben(std::string_view pfad);
/// The system's path of a data file, in the working folder or else in the archive; empty when there is none.
std::string FindeDatenDatei(std::string_view name, ArchivHandle archiv = nullptr);

// These take the system's paths.
/// Opens like fopen; for writing, missing folders are created. For reading only a regular file is opened, as the open
/// found it: a folder, a device or a pipe is not.
Datei OeffneDatei(const std::string& pfad, const char* modus);
/// The largest file that the game reads, as the archive's lengths and the progress of a savegame's load count it.
constexpr std::uint64_t kGroessteDatei = INT32_MAX;
/// The whole file; nothing when it cannot be read, is larger than the largest, or does not fit the memory.
std::optional<std::string> LiesDatei(const std::string& pfad);
/// The whole file of that name that stands in the folder itself, as LiesDatei reads it: nothing when the name leads
/// out of the folder or through a symbolic link, whether the file's or the folder's own. The folder is a system's path.
std::optional<std::string> LiesDateiImOrdner(const std::string& ordner, const std::string& name);
/// Room for that many bytes, zeros; nothing when the memory cannot hold them.
std::optional<std::string> Puffer(std::uint64_t groesse);
/// Writes through a temporary file, so that a failure leaves the old file as it was. On failure `fehler`, when given,
/// holds the system's error.
bool SchreibeDatei(const std::string& pfad, std::string_view inhalt, int* fehler = nullptr);
/// Forces what was written to the disk.
bool SichereDatei(std::FILE* datei);
/// Puts the finished file `neu` in the place of `ziel`, in one step.
bool ErsetzeDatei(const std::string& neu, const std::string& ziel);

/// What became of a file written through an SEntwurf.
enum class Ersetzung : std::uint8_t {
    Ersetzt,   ///< The file stands in the target's place.
    Ueberholt, ///< A file begun later stands there already; this one was dropped.
    Fehler,    ///< The system refused; the target is as it was.
};

/// A file written beside its target under a name of its own, which takes the target's place only when it is whole and
/// on the disk. It keeps the target's owner and permissions; a target that this process may not write is not replaced,
/// a device or a pipe is written where it stands, and a symbolic link stays and leads to the new file. Two writers of
/// one target never share a file: each gets its own, and of two begun in this process the one begun later is the one
/// that stays, whichever finishes first. A writer of another process into the same folder waits until this process has
/// no file begun there (for at most half a minute), so that the one begun later stays there too. Folders missing on the
/// way are created.
class CEntwurf final {
public:
    explicit CEntwurf(std::string ziel);
    /// Removes the file unless it took the target's place.
    ~CEntwurf();
    CEntwurf(const CEntwurf&) = delete;
    CEntwurf& operator=(const CEntwurf&) = delete;

    /// The system's path to write to; empty when no file could be made (Fehler says why). OeffneDatei opens the file
    /// that was made under it, or the device or pipe that was found under the target's name, whatever has taken the
    /// name since.
    const std::string& Pfad() const { return m_strPfad; }
    const std::string& Ziel() const { return m_strZiel; }
    /// Forces the written file to the disk and puts it in the target's place; the writer has closed it.
    Ersetzung Uebernimm();
    /// The system's error (errno) of the step that failed; 0 when none did.
    int Fehler() const { return m_iFehler; }

private:
    std::string m_strZiel;
    std::string m_strPfad;
    /// The folder whose lock this writer shares; empty when none was taken.
    std::string m_strOrdner;
    std::uint64_t m_u64Nummer = 0;
    static constexpr std::uint32_t kKeineRechte = ~0u;
    /// The permissions of the file that was there; none when there was none.
    std::uint32_t m_u32Rechte = kKeineRechte;
    /// Its owner and group.
    std::pair<std::uint32_t, std::uint32_t> m_Besitzer{};
    /// The file as it was made, open until this writer ends, and its device and number.
    int m_iHandle = -1;
    std::pair<std::uint64_t, std::uint64_t> m_Kennung{};
    int m_iFehler = 0;
    bool m_bUebernommen = false;
    /// The target is no file but a device or a pipe, which is written where it stands.
    bool m_bAnOrt = false;
};

/// The system's text for an error number: "No space left on device", "Read-only file system".
std::string Fehlertext(int fehler);
/// False when there was no such file or it cannot be removed.
bool LoescheDatei(const std::string& pfad);
/// Creates the folder and those above it; true when it exists afterwards.
bool ErzeugeOrdner(const std::string& pfad);
/// Only a regular file counts, not a folder.
bool DateiExistiert(const std::string& pfad);

struct SDateiInfo {
    std::uint64_t groesse = 0;
    std::uint64_t geaendert = 0; ///< In units of 100 ns since 1601.
};
/// Size and last change; nothing when there is no such file.
std::optional<SDateiInfo> GetDateiInfo(const std::string& pfad);
/// Size and last change of the open file, whatever its name names by now; nothing when it is no regular file.
std::optional<SDateiInfo> GetDateiInfo(std::FILE* datei);

} // namespace NPlattform

/// An open file of the data archive.
struct SArchivDatei;
/// Null when the archive lacks the file.
SArchivDatei* arc_CreateFile(ArchivHandle archiv, const char* name);
/// Its length in bytes.
std::uint32_t arc_FileLength(SArchivDatei* datei);
/// Reads up to n bytes from the current position; the number read.
std::uint32_t arc_Read(SArchivDatei* datei, void* puffer, std::uint32_t n);
/// Moves to a position, at most the file's end; the position reached.
std::uint32_t arc_Seek(SArchivDatei* datei, std::uint32_t position);
/// Closes the file and frees what arc_CreateFile gave.
void arc_ReleaseFile(SArchivDatei* datei);
