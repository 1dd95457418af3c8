#pragma once

#include "spielkern/ArchivHandle.h"

#include <memory>
#include <optional>
#include <string>

/// A data file that is being read.
struct SDateiHandle {
    std::string inhalt;
    std::size_t position = 0;
};

/// Reads data files: from the working folder, else from the archive.
class CFileHandler final {
public:
    /// The data archive that files missing from the working folder are read from; null for none.
    void SetArchiv(ArchivHandle archiv) { m_strArchiv = archiv ? archiv : ""; }
    ArchivHandle GetArchiv() const { return m_strArchiv.empty() ? nullptr : m_strArchiv.c_str(); }

    /// The whole file; nothing, and a debug line, when it is missing.
    std::optional<std::string> ReadAll(const std::string& pfad) const;
    /// The whole file, to be read line by line; null when it is missing.
    std::unique_ptr<SDateiHandle> Open(const std::string& pfad) const;
    /// A line ends at CR or CR LF; a bare LF is passed over. False at the end, or for a line of `laenge` characters.
    static bool ReadLine(SDateiHandle& datei, std::string& zeile, std::size_t laenge);

private:
    std::string m_strArchiv;
};

/// The program's one file reader.
CFileHandler* GetFileHandler();

/// Reads a text file of comment lines (#) and lines of fields, which blanks, tabs and commas separate.
class CIniFile final {
public:
    /// False when the file is missing; the first line is read by NextLine.
    bool Open(const std::string& pfad);
    void Close() { m_pDatei.reset(); }
    /// Moves to the next line that is neither empty nor a comment; false at the end.
    bool NextLine();
    /// The next field, cut to `groesse` - 1 characters. It may be quoted; at the line's end it is empty.
    bool ReadString(std::string& feld, std::size_t groesse = 1024);
    /// The next field as a number. One with a sign is stored but not consumed, and gives false.
    bool ReadInt(int* wert);
    /// The current line as it stands in the file.
    const std::string& GetZeile() const { return m_strZeile; }

private:
    void UeberspringeTrenner();

    std::unique_ptr<SDateiHandle> m_pDatei;
    bool m_bOhneZeile = true;
    std::string m_strZeile;
    std::size_t m_Position = 0;
};
