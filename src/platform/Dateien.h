#pragma once

#include "spielkern/ArchivHandle.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Paths may use backslashes and any letter case. The working folder is the process's current directory: the game
// writes there, and looks there before it looks into the archive.
namespace NPlattform {

struct SDateiSchliesser {
    void operator()(std::FILE* datei) const { std::fclose(datei); }
};
using Datei = std::unique_ptr<std::FILE, SDateiSchliesser>;

/// The system's path for a name inside the working folder; empty when the name would leave it.
std::string ArbeitsPfad(std::string_view name);
/// The system's path for a savegame or export path that the local front end chose, which may lie anywhere.
std::string FreierPfad(std::string_view pfad);
/// The system's path of a data file, in the working folder or else in the archive; empty when there is none.
std::string FindeDatenDatei(std::string_view name, ArchivHandle archiv = nullptr);

// These take the system's paths.
/// Opens like fopen; for writing, missing folders are created.
Datei OeffneDatei(const std::string& pfad, const char* modus);
/// The whole file; nothing when it cannot be read.
std::optional<std::string> LiesDatei(const std::string& pfad);
/// Writes through a temporary file, so that a failure leaves the old file as it was.
bool SchreibeDatei(const std::string& pfad, std::string_view inhalt);
/// Forces what was written to the disk.
bool SichereDatei(std::FILE* datei);
/// Puts the finished file `neu` in the place of `ziel`, in one step.
bool ErsetzeDatei(const std::string& neu, const std::string& ziel);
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
