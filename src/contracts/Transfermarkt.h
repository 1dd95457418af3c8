#pragma once

#include "foundation/Basis.h"
#include "foundation/Block.h"
#include "foundation/IdIndex.h"
#include "spielkern/BefehlsDaten.h"
#include "spielkern/ITransfermarkt.h"
#include "spielkern/Position.h"

#include <array>
#include <map>

class CSpieler;
class CSpielerTransfermarkt;
class CSpielstand;

/// One listed player.
struct STransferEintrag {
    std::int32_t m_iSpielerId = -1;
    std::uint32_t m_uDatum = 0; ///< The day he was listed.
    std::uint32_t m_uPreis = 0;
    std::uint32_t m_uZusatzbetrag = 0;
    std::int32_t m_iLandId = -1; ///< The country of the club that listed him.
    std::int32_t m_iArt = TransferArt::Verkauf;
    /// In thousandths, the chance that his club loses patience; it grows by m_iZuwachs.
    std::int16_t m_i16Zaehler = 0;
    std::int32_t m_iZuwachs = 0;
    bool m_bMitKonditionen = false;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId, m_uDatum, m_uPreis, m_iArt, m_uZusatzbetrag, m_i16Zaehler, m_iZuwachs, m_bMitKonditionen,
          m_iLandId);
        // A player is listed for sale, free, on loan or on loan with an option to buy: the negotiations and the
        // front end read the kind as one of the four, and -1 as not listed at all.
        a.Pruefe(m_iArt >= TransferArt::Verkauf && m_iArt <= TransferArt::LeiheMitKaufoption);
    }
};

/// The game's one transfer list, a member of the facade.
class CTransfermarkt final : public ITransfermarkt {
public:
    /// Its nodes come from block storage: the list holds thousands of players, all read at a load.
    using Eintraege = std::map<std::int32_t, STransferEintrag, std::less<std::int32_t>,
                               TBlockAllokator<std::pair<const std::int32_t, STransferEintrag>>>;

    CTransfermarkt() = default;
    // The index points into the list's own entries.
    CTransfermarkt(const CTransfermarkt&) = delete;
    CTransfermarkt& operator=(const CTransfermarkt&) = delete;

    void GetNeueSpieler(std::vector<std::int32_t>& spieler) const override;
    void GetAbgaenge(std::vector<std::int32_t>& spieler) const override;
    std::int32_t GetArt(std::int32_t spielerId) const override;
    std::int32_t GetPreis(std::int32_t spielerId) const override;
    bool GetEintrag(std::int32_t idOderPosition, STransferInfo& info) const override;

    /// Every listed player's entry, in ID order.
    const Eintraege& GetEintraege() const { return m_mapSpieler; }
    /// Calls `f(spielerId, eintrag)` for every listed player, in ID order, as a walk of GetEintraege does. The
    /// index is read instead where it can give that order: a plain array, where the map's nodes lie apart in memory.
    /// `f` must not change the list.
    template <class F>
    void FuerAlleEintraege(F&& f) const {
        if (m_Index.FuerAlleInOrdnung([&f](std::int32_t id, const STransferEintrag* eintrag) { f(id, *eintrag); }))
            return;
        for (const auto& [id, eintrag] : m_mapSpieler) f(id, eintrag);
    }
    /// The player's entry; null when he is not listed.
    const STransferEintrag* FindEintrag(std::int32_t spielerId) const;
    /// Whether he is listed, read from the index's bit without his entry's slot.
    bool IstGelistet(std::int32_t spielerId) const { return m_Index.Hat(spielerId); }
    /// Asks the memory for what IstGelistet(spielerId) reads, for a walk over players spread over the IDs.
    void HoleGelistetVor(std::int32_t spielerId) const { m_Index.HoleVor(spielerId); }
    /// Asks the memory for what FindEintrag(spielerId) reads, for a walk over players spread over the IDs: his bit,
    /// and his slot, which is read where he is listed.
    void HoleEintragVor(std::int32_t spielerId) const {
        m_Index.HoleVor(spielerId);
        m_Index.HoleWertVor(spielerId);
    }

    /// Lists the player, with terms or without. A free player whom no league would take is marked deletable instead.
    bool AddSpieler(std::int32_t spielerId, const CSpielerTransfermarkt* konditionen, bool markieren);
    /// Takes him off the list through the command handler. Always true.
    bool RemoveSpielerCommand(std::int32_t spielerId, bool alsTransfer);
    /// Takes him off the list at once; a transfer a few days after his listing is noted among the departures.
    /// False when he is not listed.
    bool RemoveSpieler(std::int32_t spielerId, bool alsTransfer);
    /// Drops the entry of a player who is being deleted.
    void VergissSpieler(std::int32_t spielerId);
    /// Carries out a TransfermarktBefehl.
    int FuehreBefehlAus(std::uint32_t code, CBefehlsDaten daten);
    /// The weekly upkeep: retires those whom nobody will sign, and lets clubs release those who stay unsold.
    void VerarbeiteTag();

    /// Sorts the free players by team part and strength, for clubs that fill their squads.
    void RebuildBuckets();
    /// Empties the buckets; the list itself stays.
    void ClearBuckets();
    /// Takes the strongest free player of that range out of the buckets; null when there is none.
    CSpieler* HoleSpielerAusBucket(int minStaerke, MannschaftsteilTyp teil, int maxStaerke);

    /// Empties the list, its departures and its record of changes, for a new or loaded game.
    void Clear();
    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    /// The network's record of what has changed.
    void PackData(CSpielstand* spielstand);
    void UnpackData(CSpielstand* spielstand);

private:
    static constexpr int kHoechsteKlasse = 13;
    /// A player's ID and the day on which he left the list.
    using Abgang = std::pair<std::int32_t, std::uint32_t>;

    void VerarbeiteEintrag(STransferEintrag& eintrag, CSpieler& spieler);
    void LeereAenderungen();
    /// Lists or overwrites the entry under its player's ID, and Entferne takes it off (false when there is none):
    /// the only changes of m_mapSpieler but for Clear, so that m_Index follows it.
    void Setze(const STransferEintrag& eintrag);
    bool Entferne(std::int32_t spielerId);

    /// Player ID to his whole strength, by team part and strength class.
    std::array<std::array<std::map<std::int32_t, int>, kHoechsteKlasse + 1>, kAnzahlMannschaftsteile> m_aBuckets;
    Eintraege m_mapSpieler;
    /// Each entry of m_mapSpieler by its player's ID, for the lookups: every buyer's pool and every rating ask.
    /// The map, in ID order, is what the savegame and the positional queries read. A few of the world's players
    /// are listed, spread over all the IDs the years have handed out: a bit for each ID answers most asks and lets
    /// the walks in ID order read a few kilobytes instead of a slot for every ID.
    TIdIndex<STransferEintrag*, nullptr, true> m_Index;
    std::vector<Abgang> m_vAbgaenge;
    // What a server has not yet told its clients.
    Eintraege m_mapGeaendert;
    std::vector<std::int32_t> m_vEntfernt;
    std::vector<Abgang> m_vNeueAbgaenge;
    std::vector<std::int32_t> m_vVerfalleneAbgaenge;
};
SPIELKERN_KONKRET(ITransfermarkt, CTransfermarkt);
