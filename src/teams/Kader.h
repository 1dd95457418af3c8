#pragma once

#include "foundation/Block.h"
#include <cstdint>
#include <vector>

#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "spielkern/IKader.h"
#include "spielkern/Position.h"

class CAufstellung;
class CPosition;
class CSpieler;
class CSpielstand;
class CTrainer;
class CVerein;

/// A squad. Youth squads are plain squads; CTeam and CNationalTeam add what a team needs.
class CKader : public CSyncObject, public IKader {
public:
    SPIELKERN_AUS_BLOECKEN(CKader)

    explicit CKader(KaderTyp typ);
    explicit CKader(CSpielstand* spielstand);
    CKader(const CKader&) = delete;
    CKader& operator=(const CKader&) = delete;
    ~CKader() override;

    /// For a player who goes (his object is deleted): the squads whose lists hold his ID find their players again.
    static void SpielerGeht(int id);

    /// Creates and registers a club's team (Profis, Amateure) or youth squad.
    static CKader* Erzeuge(KaderTyp typ, int vereinId);
    /// Reads a full record of any class. Null for an unknown class or a damaged record.
    static std::unique_ptr<CKader> LiesAusStrom(CSpielstand* spielstand);
    /// The same, and registers the squad.
    static CKader* CreateFromStream(CSpielstand* spielstand);
    static CKader* GetKaderAnIndex(std::uint32_t index) { return Verwaltung<CKader>().GetAt(static_cast<int>(index)); }
    static int GetKaderAnzahl() { return Verwaltung<CKader>().GetAnzahl(); }

    SKennung GetSyncKennung() const override { return {SyncKlasse::Kader, m_iId}; }
    virtual void SetId(int id);
    /// Save and Pack begin with the class byte, which the reader consumes before Load and Unpack.
    virtual void Save(CSpielstand* spielstand);
    virtual void Load(CSpielstand* spielstand);
    virtual void Unpack(CSpielstand* spielstand);
    virtual void Pack(CSpielstand* spielstand, bool leeren);
    /// With `direkt` only the player's team ID changes, without the consequences of a change of team.
    virtual bool RemoveSpieler(CSpieler* spieler, bool direkt = false);
    virtual void AddSpieler(CSpieler* spieler, bool direkt = false);

    // IKader
    ISpieler* GetSpielerById(int id) const override;
    ISpieler* GetSpielerAufPosition(int platz) const override;
    bool EnthaeltSpieler(int id) const override { return Enthaelt(m_viSpieler, id); }
    int GetAnzahlSpieler() const override { return static_cast<int>(m_viSpieler.size()); }
    IVerein* GetVerein() const override;
    int GetVereinId() const final { return m_clVerein.GetId(); }
    int GetId() const override { return m_iId; }
    int GetWert() const final { return m_i4Wert; }
    void SetWert(int wert) final;
    int HandleBefehl(std::uint32_t befehl, CBefehlsDaten daten) override;
    KaderTyp GetKaderTyp() const final { return m_eKaderTyp; }
    KaderKlasse GetKaderKlasse() const final { return KlasseVon(m_eKaderTyp); }
    void GetSpielerNachMannschaftsteil(std::vector<ISpieler*>& spieler, std::uint8_t maske) const override;

    CVerein* GetVereinObjekt() const { return m_clVerein.Get(); }
    void SetVereinId(int id) { m_clVerein.SetId(id); }
    void SetKaderTyp(KaderTyp typ) { m_eKaderTyp = typ; }

    /// The players in the order in which they joined. A copy, so the squad may change while it is walked.
    std::vector<CSpieler*> Spieler() const;
    /// The same players, read in place: only for a walk that changes neither the squad's list nor the players
    /// registry, either of which makes the next reading find them anew in the list walked.
    const std::vector<CSpieler*>& GefundeneSpieler() const;
    const std::vector<int>& SpielerIds() const { return m_viSpieler; }
    /// The players GefundeneSpieler() holds, each at the place of his ID in the list, while it holds them without
    /// finding them anew and found every ID; null otherwise. Finds nothing itself: a reading that needs only a few of
    /// the squad's players takes them from here, and looks up only those few where it is null.
    const std::vector<CSpieler*>* GefundeneAmPlatz() const;
    /// One of the squad's players has changed his part of the team, or his team: a team lists its forwards anew
    /// (CTeam::GefundeneStuermer).
    void VergissStuermer() const { m_Gefunden.stuermerGelten = false; }
    /// Counts every change of the list of players.
    std::uint64_t GetListenstand() const { return m_u64Listenstand; }
    /// For a walk over many squads that reads each one's players (GefundeneSpieler) and their strengths, asked a few
    /// squads ahead in three steps, each one squad nearer than the one before: the record of the players it last
    /// found, then the list in that record, then what each listed player's strength reads. None of them reads the
    /// players registry; a list that is found anew before it is walked only leaves the requests unused.
    void HoleGefundeneVor() const {
        __builtin_prefetch(&m_Gefunden);
        __builtin_prefetch(&m_Gefunden.spieler);
    }
    void HoleGefundeneListeVor() const {
        const auto* const anfang = reinterpret_cast<const char*>(m_Gefunden.spieler.data());
        const auto* const ende = reinterpret_cast<const char*>(m_Gefunden.spieler.data() + m_Gefunden.spieler.size());
        for (const char* p = anfang; p < ende; p += 64) __builtin_prefetch(p);
    }
    void HoleGefundeneStaerkenVor() const;
    /// The same for what the weekly doping draw reads of each player, and only while the list holds.
    void HoleGefundeneDopingVor() const;
    /// The same for what choosing a line-up reads first of each player: his day form, fitness and availability.
    void HoleGefundeneTagesformVor() const;
    /// The player at this index; beyond the squad, the value is looked up among all players.
    CSpieler* GetSpielerAt(std::uint32_t index) const;
    /// Null when there is nobody else.
    CSpieler* GetZufaelligenSpieler(int ausgenommenId = -1) const;
    /// Lets every player go, with the consequences of a change of team.
    void Leeren();

    /// The player's place in the eleven of his club or, for a national squad, his national team; -1 for none.
    int GetAufstellungsplatz(const CSpieler* spieler) const;
    /// The formation's position on that place, or null.
    const CPosition* GetAufstellungsposition(const CSpieler* spieler) const;

    /// Appends the players who are fit and present or with their national team (with `alle`: everybody).
    /// Players whom the manager has called up count for the first team, not for their own squad.
    void GetVerfuegbareSpieler(std::vector<CSpieler*>& spieler, bool alle) const;
    /// The same without `alle`, appending to `bereit` for each of them whether he is fit and present
    /// (PruefeAnwesenheit of Verfuegbar) rather than with his national team.
    void GetVerfuegbareSpieler(std::vector<CSpieler*>& spieler, std::vector<std::uint8_t>& bereit) const;
    /// Appends the players of a team part (`Keiner`: all), then those of the club's called-up players.
    void GetSpielerIds(std::vector<int>& ids, MannschaftsteilTyp teil = MannschaftsteilTyp::Keiner,
                       bool nachAufstellung = false) const;
    std::vector<CSpieler*> GetSpielerListe(MannschaftsteilTyp teil = MannschaftsteilTyp::Keiner,
                                           bool nachAufstellung = false) const;
    /// The field players of the eleven; never the goalkeeper.
    std::vector<int> GetAufgestellteSpielerIds(MannschaftsteilTyp teil, int ausgenommenId = -1) const;
    /// The players of the squad with a greater strength.
    int ZaehleBessereSpieler(const CSpieler* spieler) const;
    /// He is among the best 2, 6, 6 or 4 of his team part.
    bool IstUnterDenBesten(const CSpieler* spieler) const;
    /// Orders by current strength, the best first.
    static bool VergleicheSpielerwert(const CSpieler* a, const CSpieler* b);

    /// Books one instalment (salary / `teiler`) for every player.
    void BucheGehaelter(CVerein* verein, float teiler);

    /// A youth squad's weekly chance to improve.
    void AufwertungJugend();
    /// Improves up to `anzahl` of the candidates, by points that the first team's league class scales.
    void AufwertungJugendlicher(const std::vector<CSpieler*>& kandidaten, int punkte, std::uint32_t anzahl,
                                CTrainer* trainer);
    /// Raises up to `anzahl` of the skills, drawn in a shuffled order, each with a chance of `punkte` percent. True
    /// when any rose.
    static bool ErhoeheFaehigkeiten(CSpieler* spieler, std::vector<int> faehigkeiten, std::uint32_t anzahl,
                                    std::uint32_t punkte);
    /// May raise a skill that his place in the squad's chosen formation asks for.
    void ErhoeheFaehigkeitNachPosition(CSpieler* spieler) const;

protected:
    /// Whether the team's list of its forwards among the players found holds (CTeam::GefundeneStuermer).
    bool StuermerGelten() const { return m_Gefunden.stuermerGelten; }
    void SetzeStuermerGelten(bool gelten) const { m_Gefunden.stuermerGelten = gelten; }
    /// What a signed field of N bits keeps of a value.
    template <int N>
    static constexpr std::int8_t AlsBitfeld(int wert) {
        return static_cast<std::int8_t>(static_cast<std::int8_t>(wert << (8 - N)) >> (8 - N));
    }
    /// These two change the list and tell the clients, and leave the player as he is.
    void TrageEin(int spielerId);
    bool TrageAus(int spielerId);
    bool PasstZumFilter(const CSpieler* spieler, MannschaftsteilTyp teil, bool nachAufstellung) const;

    std::vector<int> m_viSpieler;

private:
    template <class Archiv>
    void KaderWort(Archiv& a);
    const CAufstellung* GetAufstellungVon(const CSpieler* spieler) const;
    /// GetVerfuegbareSpieler, and into `bereit` where there is one whether each was fit and present.
    void SammleVerfuegbare(std::vector<CSpieler*>& spieler, bool alle, std::vector<std::uint8_t>* bereit) const;

    CIdObjekt<CVerein> m_clVerein;
    std::int32_t m_iId = -1;
    std::int8_t m_i4Wert = 4;
    KaderTyp m_eKaderTyp = KaderTyp::Keiner;
    /// The changes since the last delta record; kept on a server only.
    std::vector<int> m_liHinzugefuegt;
    std::vector<int> m_liEntfernt;
    /// Counts every change of the list of players, so that a reading of them can tell whether it is still the
    /// list it found its players for without reading the list.
    std::uint64_t m_u64Listenstand = 0;
    /// Counts the IDs of this list in the table of listed IDs (+1 or -1 each).
    void ZaehleListe(int schritt) const;

    /// The players that Spieler() last found, with the list's and the players registry's stands they were found
    /// for. Spieler() finds them again whenever the list has changed, or the registry has; a list whose every ID
    /// was found keeps its players while no player whose ID some squad lists has gone (left the registry or been
    /// replaced under his ID), as a player added under a new ID is not on it, and one who goes while no list holds
    /// his ID is on none. Nothing else need forget them.
    struct SGefundeneSpieler {
        std::uint64_t stand = 0;
        std::uint64_t gegangen = 0;
        std::uint64_t liste = ~std::uint64_t{0};
        bool alleGefunden = false;
        /// Whether the team's list of its forwards among these players holds; finding them anew forgets it.
        bool stuermerGelten = false;
        std::vector<CSpieler*> spieler;
    };
    mutable SGefundeneSpieler m_Gefunden;
    /// Whether m_Gefunden holds the players of the list as it stands, as Spieler() would find them now.
    bool GefundeneGelten() const;
};

SPIELKERN_KONKRET(IKader, CKader);

inline int GetAnzahlKader() { return CKader::GetKaderAnzahl(); }
