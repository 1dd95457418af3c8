#pragma once

#include <map>
#include <string>
#include <vector>

#include "spielkern/Interview.h"

class CLiga;
class CSpieler;
class CTeam;
class CUser;

struct SPressekonferenzFrage {
    std::string m_strPerson;
    std::vector<std::string> m_vecTexte;
    // One list for each text.
    std::vector<std::vector<std::string>> m_vecParameter;
    std::vector<std::vector<SAuswirkung>> m_vecAuswirkungen;
};

using SPressekonferenzBlock = std::vector<SPressekonferenzFrage>;

/// The blocks of one category at their places in the file's numbering of all blocks: the places of the other
/// categories' blocks are empty, and only the filled ones are kept.
class CPressekonferenzBloecke {
public:
    /// The number of places, up to the last block of the category.
    std::size_t size() const { return m_iPlaetze; }
    /// An empty block at a place of another category's block.
    const SPressekonferenzBlock& operator[](std::size_t platz) const;
    /// Opens the block at that place, empty.
    SPressekonferenzBlock& Oeffne(std::size_t platz);

private:
    std::size_t m_iPlaetze = 0;
    std::map<std::size_t, SPressekonferenzBlock> m_Belegt;
};

enum class PressekonferenzAnlass : int {
    Titelrennen = 0,
    Aufstiegsrennen = 1,
    Abstiegskampf = 2,
    ErstmalsAbstiegsplatz = 3,
    ErstmalsTabellenfuehrer = 4,
    ErstmalsAufstiegsplatz = 5,
    Spielerwechsel = 7, ///< Has no questions.
};

/// The questions of the press conferences, by the team's situation in its league.
class CPressekonferenz final {
public:
    /// Reads "Pressekonferenz.txt".
    void Load();
    /// Chooses a block of questions if the situation fits the occasion.
    void WaehleFrage(int userId, PressekonferenzAnlass anlass);

    /// The blocks of questions read, by category.
    const std::map<std::string, CPressekonferenzBloecke>& GetFragen() const { return m_mapFragen; }
    /// The category that the last fitting occasion chose.
    const std::string& GetKategorie() const { return m_strKategorie; }
    /// The block last chosen, or null.
    const SPressekonferenzBlock* GetBlock() const { return m_pBlock; }

private:
    bool Setze(const char* kategorie);
    bool PruefeAnlass(PressekonferenzAnlass anlass);
    bool PruefeTitelrennen();
    bool PruefeAufstiegsrennen();
    bool PruefeAbstiegskampf();

    CUser* m_pUser = nullptr;
    CLiga* m_pLiga = nullptr;
    CTeam* m_pTeam = nullptr;
    CSpieler* m_pKapitaen = nullptr;
    std::string m_strKategorie;
    const SPressekonferenzBlock* m_pBlock = nullptr;
    std::map<std::string, CPressekonferenzBloecke> m_mapFragen;
};

/// Creates the object on first use.
CPressekonferenz* GetPressekonferenz();
/// Destroys it; the next one starts without questions.
void LoeschePressekonferenz();
