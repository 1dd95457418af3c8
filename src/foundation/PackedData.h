#pragma once

#include "foundation/Verwaltung.h"
#include "spielkern/SpielTyp.h"

#include <deque>
#include <optional>
#include <span>
#include <unordered_map>

class CDatum;
class CSpielbericht;
class ISpielbericht;

/// An entry of a team's form table.
enum FormCode_e : int {
    FORM_HEIMSIEG = 0,
    FORM_HEIMNIEDERLAGE = 1,
    FORM_HEIMREMIS = 2,
    FORM_AUSWAERTSSIEG = 3,
    FORM_AUSWAERTSNIEDERLAGE = 4,
    FORM_AUSWAERTSREMIS = 5,
    FORM_KEIN_SPIEL = 6,
};

/// Owns all match records. List queries empty the caller's vector and fill it in ascending ID order.
/// A record is taken into the indexes by team, competition and day at the first query after its creation, so its
/// creator fills in these fields first; who changes one later calls IndexTeams again.
class CPackedData final {
public:
    using Spiele = std::vector<ISpielbericht*>;
    static constexpr std::uint8_t HEIM = 2;
    static constexpr std::uint8_t GAST = 4;

    CSpielbericht* CreateSpielbericht();
    /// Takes a record that was read from a stream.
    CSpielbericht* Insert(std::unique_ptr<CSpielbericht> bericht);
    CSpielbericht* GetById(int id) const { return m_Berichte.MitId(id); }
    /// Enters the record in the lists of its HEIM and GAST teams.
    void IndexTeams(CSpielbericht* bericht, std::uint8_t seiten);
    /// Removes the record from the indexes and deletes it; the ID of one that is gone is still sent to the clients.
    void RemoveSpielbericht(int id);
    /// For a league, its matches and all friendlies and other matches, but for the records named in `behalten`;
    /// else the cup's matches.
    void RemoveSpiele(int wettbewerb, bool liga, std::span<const int> behalten = {});
    /// Deletes every record; the IDs go on.
    void Clear();
    /// For a new world: an empty store whose removed IDs are not waiting for the clients hands out the first ID
    /// again, so that the world is numbered as in a fresh start. Removed IDs still to be sent keep the numbering
    /// going, or a client would take the new records for the removed ones.
    void NummeriereNeu();

    void Save(CSpielstand* spielstand) const;
    void Load(CSpielstand* spielstand);

    /// The registry itself, for walking all records in ID order.
    TRegister<CSpielbericht>& GetBerichte() { return m_Berichte; }
    /// The IDs of the team's records, ascending.
    const std::vector<int>& GetSpielIds(int team);
    /// Moves on whenever a record comes or goes or is entered for a team anew, so that an answer kept from the
    /// records holds while it stays the same.
    std::uint64_t GetStand() const { return m_u64Stand; }

    /// The league match with that number on that matchday, or null.
    ISpielbericht* FindLigaSpiel(int wettbewerb, int runde, int nummer);
    /// The cup (or other) match with that number in that round, or null.
    ISpielbericht* FindPokalSpiel(int wettbewerb, int runde, int nummer);
    /// Played or not.
    void GetLigaSpieleDerRunde(Spiele& spiele, int wettbewerb, int runde);
    /// The played ones of that round, or of all rounds for -1.
    void GetPokalSpiele(Spiele& spiele, int wettbewerb, int runde);
    /// All the team's matches, or its played ones.
    void GetSpieleVonTeam(int team, Spiele& spiele, bool nurGespielte);
    // These four give played matches only.
    void GetLigaSpieleVonTeam(int wettbewerb, int team, Spiele& spiele);
    void GetLigaSpiele(int wettbewerb, Spiele& spiele);
    void GetPokalSpieleGespielt(int wettbewerb, Spiele& spiele);
    void GetSpieleVonTeams(std::vector<int>& ids, int team, SpielTyp typ);
    /// The matches of that day, played or not.
    void GetSpieleAmDatum(const CDatum& datum, Spiele& spiele);
    /// The team's latest league or cup match before today.
    CSpielbericht* GetLetztesSpiel(int team);
    /// The team's latest match of any kind before today, other than that one.
    CSpielbericht* GetLetztesSpielAusser(int spielId, int team);
    /// The FormCode_e of the team's last six matches, latest first and without today's; of any kind without `typ`.
    void GetFormTabelle(int form[6], int team, bool nurHeim, std::optional<SpielTyp> typ);
    /// The player's mean rating in the team's league matches, 0 without any.
    int GetLigaDurchschnittsnote(int spieler, int team);
    /// The cup matches of that competition that the team won.
    int GetPokalSiege(int team, int wettbewerb);
    /// The cup matches of that competition that ended without a winner.
    int GetAnzahlPokalUnentschieden(int wettbewerb);

    /// Lists of record IDs by a key. Keys that are registry IDs (teams, competitions) sit in a table by their place
    /// after the first ID, so that a look-up reads one entry; any other key (a day) sits in a map. A list given out
    /// stays where it is while other keys' lists are made.
    class CIndex {
    public:
        /// The key's list, empty when it has none.
        const std::vector<int>& Liste(int schluessel) const;
        /// The key's list, made when it has none.
        std::vector<int>& operator[](int schluessel);
        /// Takes the ID out of the key's list, and lets an emptied list go.
        void TrageAus(int schluessel, int id);
        void Clear();

    private:
        static constexpr std::size_t kDirektGrenze = std::size_t{1} << 20;
        std::deque<std::vector<int>> m_Direkt;
        std::unordered_map<int, std::vector<int>> m_Rest;
    };

private:
    using Index = CIndex;

    void Indiziere();
    template <class Bedingung>
    std::vector<CSpielbericht*> Waehle(const Index& index, int schluessel, Bedingung bedingung);
    template <class Bedingung>
    CSpielbericht* LetztesVonTeam(int team, Bedingung bedingung);
    template <class Bedingung>
    void Entferne(Bedingung bedingung);

    TRegister<CSpielbericht> m_Berichte;
    Index m_NachTeam;
    Index m_NachWettbewerb;
    Index m_NachTag;
    std::vector<int> m_vNeue;
    std::uint64_t m_u64Stand = 0;
};

/// The program's one store of match records.
CPackedData& GetSpielberichte();

template <>
inline CSpielbericht* Finde<CSpielbericht>(int id) {
    return GetSpielberichte().GetById(id);
}
