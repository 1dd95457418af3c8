#pragma once

#include "newspaper/Meldung.h"
#include "newspaper/MeldungCreator.h"
#include "spielkern/ITransfermarkt.h"
#include "spielkern/LaenderTyp.h"

class CSpieler;

/// The definition of an item: its creator, texts and conditions, and how it has been used.
struct SMeldungData {
    static constexpr int UNBEGRENZT = -1;

    bool IstVerfuegbar(int ausgabe) const;
    void ReadConditions();
    void Save(CSpielstand* spielstand);
    /// Leaves the definition without a creator when its layout key is unknown.
    void Load(CSpielstand* spielstand);

    std::string m_Typ;
    std::unique_ptr<CMeldungCreator> m_pCreator;
    std::map<std::string, std::vector<std::string>> m_TextIds;
    Paare m_Bedingungen;
    Paare m_Konsequenzen;
    std::int32_t m_iLetzteAusgabe = 0;
    std::int32_t m_iGesperrtBis = -1;
    std::int32_t m_iAnzahlGesamt = 0;
    /// A character; the lowest is tried first.
    std::uint8_t m_cPrioritaet = 0;
    /// The number of issues that it stays out of after a use.
    std::int32_t m_iSperre = -1;
    bool m_bVersucht = false;
    std::int32_t m_iAnzahlProAusgabe = 1;
    std::int32_t m_iAnzahlDieseAusgabe = 0;
};

/// A group of definitions that fills one place in the paper.
struct SGroupData {
    /// In the order of their types.
    std::vector<SMeldungData*> Alle();
    void MarkUsed(SZeitungData& zeitung);
    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

    /// The group whose item heads this group's.
    std::string m_Heading;
    std::string m_Name;
    std::map<std::string, std::vector<SMeldungData>> m_Meldungen;
    Paare m_GruppenBedingungen;
    std::int32_t m_iLetzteAusgabe = 0;
    std::int32_t m_iGesperrtBis = -1;
    std::int32_t m_iAnzahlGesamt = 0;
    std::int32_t m_iAnzahlDieseAusgabe = 0;
    std::uint8_t m_cPrioritaet = 0;
    std::int32_t m_iCount = 0;
    bool m_bAusgabeFlag = false;
    bool m_bGesperrt = false;
};

struct SZeitungData {
    SGroupData* FindeGruppe(const std::string& name);
    /// Whether the definitions hold no more than the definition files give: so many, each with its text IDs,
    /// conditions and consequences, can be tried for every item of an issue.
    bool HaeltDieGrenzenDerDateien() const;

    std::int32_t m_iSaison = -1;
    std::int32_t m_iAusgabe = 0;
    std::vector<std::vector<CMeldung>> m_Rubriken;
    std::map<std::string, SGroupData> m_Gruppen;
    /// This season's team checks: the teams checked before the season, by team ID.
    std::vector<std::int32_t> m_SaisonIds1;
    /// The countries whose league leader has been checked, by country ID; emptied when every country has had one.
    std::vector<std::int32_t> m_SaisonIds2;
    /// What the issue that is being built may write about: players, clubs, leagues and teams.
    std::vector<CSpieler*> m_AusgabeIds1;
    std::vector<CVerein*> m_AusgabeIds2;
    std::vector<CLiga*> m_AusgabeIds3;
    std::vector<CTeam*> m_AusgabeIds4;
    /// The country of each player's club in m_AusgabeIds1, at the same place; null for a player without a club.
    std::vector<const CLand*> m_AusgabeLaender1;
    /// The places in m_AusgabeIds1 of the players in a run of form or in a crisis.
    std::vector<std::size_t> m_AusgabeInForm1;
    /// A player with transfer requests, the team he plays in, and his club's country and league.
    struct SAnfrageThema {
        CSpieler* Spieler;
        CTeam* Team;
        CLand* Land;
        CLiga* Liga;
        std::vector<STransferanfrage> Anfragen;
    };
    /// Every player with transfer requests who plays in a team, in the order of the transfer logic's list.
    std::vector<SAnfrageThema> m_Anfragen;
    std::map<LaenderTyp, CLand*> m_AusgabeMap;
    std::map<std::string, Paare> m_Defaults;
    std::uint32_t m_iDateiCrc = 0xFFFFFFFF;
};

inline SZeitungData& ZeitungsDaten() { return CZeitungVelka::GetInstance()->GetDaten(); }

/// Copies every entry into the target, overwriting.
void MergePaare(const Paare& quelle, Paare& ziel);
