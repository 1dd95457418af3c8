#include "foundation/FileHandler.h"

#include "foundation/Log.h"
#include "platform/Dateien.h"
#include "spielkern/Zeichensatz.h"

#include <algorithm>

CFileHandler* GetFileHandler() {
    static CFileHandler handler;
    return &handler;
}

std::optional<std::string> CFileHandler::ReadAll(const std::string& pfad) const {
    const std::unique_ptr<SArchivDatei, void (*)(SArchivDatei*)> datei(arc_CreateFile(GetArchiv(), pfad.c_str()),
                                                                       arc_ReleaseFile);
    if (datei) {
        const std::uint32_t laenge = arc_FileLength(datei.get());
        std::optional<std::string> inhalt = NPlattform::Puffer(laenge);
        if (inhalt && arc_Read(datei.get(), inhalt->data(), laenge) == laenge) return inhalt;
    }
    DebugLog("Cannot read the data file %s", pfad);
    return std::nullopt;
}

std::unique_ptr<SDateiHandle> CFileHandler::Open(const std::string& pfad) const {
    auto inhalt = ReadAll(pfad);
    return inhalt ? std::make_unique<SDateiHandle>(SDateiHandle{std::move(*inhalt)}) : nullptr;
}

bool CFileHandler::ReadLine(SDateiHandle& datei, std::string& zeile, std::size_t laenge) {
    zeile.clear();
    while (zeile.size() < laenge) {
        if (datei.position >= datei.inhalt.size()) return !zeile.empty();
        const char zeichen = datei.inhalt[datei.position++];
        if (zeichen == '\r') return true;
        if (zeichen != '\n') zeile += zeichen;
    }
    return false;
}

bool CIniFile::Open(const std::string& pfad) {
    m_pDatei = GetFileHandler()->Open(pfad);
    m_bOhneZeile = true;
    return m_pDatei != nullptr;
}

bool CIniFile::NextLine() {
    constexpr std::size_t ZEILENPUFFER = 1024;
    m_Position = 0;
    while (m_pDatei && CFileHandler::ReadLine(*m_pDatei, m_strZeile, ZEILENPUFFER)) {
        m_bOhneZeile = false;
        m_strZeile.resize(std::min(m_strZeile.find('\0'), m_strZeile.size()));
        if (!m_strZeile.empty() && m_strZeile[0] != '#') return true;
    }
    return false;
}

void CIniFile::UeberspringeTrenner() {
    m_Position = std::min(m_strZeile.find_first_not_of(" \t,", m_Position), m_strZeile.size());
}

bool CIniFile::ReadString(std::string& feld, std::size_t groesse) {
    if (!m_pDatei || m_bOhneZeile) return false;
    UeberspringeTrenner();
    const bool inAnfuehrungszeichen = m_strZeile[m_Position] == '"';
    const std::size_t anfang = m_Position + inAnfuehrungszeichen;
    const std::size_t ende =
        std::min(m_strZeile.find_first_of(inAnfuehrungszeichen ? "\"" : " \t", anfang), m_strZeile.size());
    feld = m_strZeile.substr(anfang, std::min(ende - anfang, groesse - 1));
    m_Position = ende + 1;
    return true;
}

bool CIniFile::ReadInt(int* wert) {
    if (!m_pDatei || m_bOhneZeile) return false;
    UeberspringeTrenner();
    const std::size_t anfang = m_Position;
    *wert = LiesGanzzahl(std::string_view(m_strZeile).substr(anfang));
    m_Position = std::min(m_strZeile.find_first_not_of("0123456789", anfang), m_strZeile.size());
    const bool mitZiffern = m_Position > anfang;
    UeberspringeTrenner();
    return mitZiffern;
}

void CharToWChar(char16_t* ziel, const char* quelle, int n) {
    const std::u16string text = AusAnsi({quelle, static_cast<std::size_t>(std::max(n, 0))});
    std::copy_n(text.c_str(), text.size() + 1, ziel);
}

void WCharToChar(char* ziel, const char16_t* quelle, int n) {
    const std::string text = ZuAnsi({quelle, static_cast<std::size_t>(std::max(n, 0))});
    std::copy_n(text.c_str(), text.size() + 1, ziel);
}
