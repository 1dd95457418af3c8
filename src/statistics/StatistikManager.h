#pragma once

#include "foundation/Block.h"
#include "foundation/IdIndex.h"
#include "statistics/Statistik.h"

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class CSpielbericht;

/// Owns every statistic and drives them through the matches, weeks and seasons.
class CStatistikManager final {
public:
    /// The one manager, created on first use. Inline, as every look-up of a statistic starts here.
    static CStatistikManager* Instance() { return s_pInstanz ? s_pInstanz : Erzeuge(); }
    /// Destroys it with all its statistics; the next `Instance` starts afresh.
    static void Release();

    CStatistikManager(const CStatistikManager&) = delete;
    CStatistikManager& operator=(const CStatistikManager&) = delete;

    /// Reads every statistic of a savegame; a record of an unknown kind leaves the stream failed.
    void Load(CSpielstand* spielstand);
    /// Writes the next ID and every statistic, each after its kind.
    void Save(CSpielstand* spielstand);

    /// The statistic of that kind and owner, or of that ID; null when there is none, or while the manager is torn down.
    CStatistik* GetStatistik(StatistikTyp typ, int besitzerId) const {
        if (m_bAbbau || Zahl(typ) < 0 || Zahl(typ) >= kAnzahlTypen) return nullptr;
        return m_NachBesitzer[Zahl(typ)].Get(besitzerId);
    }
    CStatistik* GetById(int id) const;
    /// Asks the memory ahead for what GetStatistik reads first, the slot of that owner in the index of the kind.
    void HoleVor(StatistikTyp typ, int besitzerId) const {
        if (Zahl(typ) >= 0 && Zahl(typ) < kAnzahlTypen) m_NachBesitzer[Zahl(typ)].HoleVor(besitzerId);
    }
    /// Null for an unknown kind. Only a manager's all-time record is created with the flag.
    CStatistik* CreateStatistik(StatistikTyp typ, int besitzerId, bool flag = false);
    /// For a statistic that a client receives.
    CStatistik* CreateStatistikMitId(StatistikTyp typ, int besitzerId, int id, bool flag);
    /// Removes it and, on a server, notes its ID for the clients; false when there is none (true while torn down).
    bool RemoveStatistik(StatistikTyp typ, int besitzerId);
    /// For the removals that a client receives.
    bool RemoveStatistiken(const std::vector<int>& ids);
    /// Whether a server has removed statistics since the network last took their IDs.
    bool HatEntfernteIds() const { return !m_vEntfernteIds.empty(); }
    /// The IDs that a server has removed since the network last took them, the newest first; the list is then empty.
    std::vector<int> NimmEntfernteIds();

    /// Books a finished match, unless it was awarded.
    void SpielAuswerten(const CSpielbericht* spiel);
    /// Each human manager's season statistic closes its week.
    void Wochenwechsel();
    /// Every statistic opens a new season, or closes the old one.
    void NeueSaisonAlle() { FuerAlle(&CStatistik::NeueSaison); }
    void SaisonAbschlussAlle() { FuerAlle(&CStatistik::SaisonAbschluss); }
    /// Only for a new game.
    void NachLadenAlle() { FuerAlle(&CStatistik::NachLaden); }

private:
    static constexpr int kAnzahlTypen = 11;

    CStatistikManager() = default;
    ~CStatistikManager();
    static CStatistikManager* Erzeuge();

    static inline CStatistikManager* s_pInstanz = nullptr;

    static std::unique_ptr<CStatistik> ErzeugeStatistik(StatistikTyp typ);
    CStatistik* Registriere(std::unique_ptr<CStatistik> statistik);
    void Entferne(int id);
    /// The ID of the next statistic that this game makes.
    int NeueId() const;
    void FuerAlle(void (CStatistik::*schritt)());

    std::array<TIdIndex<CStatistik*, nullptr>, kAnzahlTypen> m_NachBesitzer;
    /// Its nodes come from block storage: a world holds one for each statistic, about one for each person.
    std::map<int, std::unique_ptr<CStatistik>, std::less<int>,
             TBlockAllokator<std::pair<const int, std::unique_ptr<CStatistik>>>>
        m_NachId;
    /// The statistics have a counter of their own, which starts where the registries' does.
    int m_iNaechsteId = CRegisterKern::ERSTE_ID;
    /// A dying statistic may release a player, whose deletion asks for his own statistic.
    bool m_bAbbau = false;
    /// In the order of their removal: a season's end removes thousands, each added at the end.
    std::vector<int> m_vEntfernteIds;
};

/// An owner's statistic of class T, or null: FindeStatistik<CStatistikLigaEwig>(ligaId).
template <class T>
T* FindeStatistik(int besitzerId) {
    return static_cast<T*>(CStatistikManager::Instance()->GetStatistik(T::kTyp, besitzerId));
}
