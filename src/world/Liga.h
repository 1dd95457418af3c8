#pragma once

#include "foundation/Verwaltung.h"
#include "spielkern/ILiga.h"
#include "world/Land.h"
#include "world/Tabelle.h"
#include "world/WettbewerbGelbeKarten.h"

#include <limits>
#include <span>

class CVerein;
class CLigaRelegation;
class CSpielplan;
class CStatistikLigaEwig;
class CStatistikLigaSaison;
struct SDBLiga;
struct SSpielTermin;

/// One position of a league's order: a place in one of its tables. Place -1 marks a free slot.
struct SPlatzierungsSlot {
    TabellenArt art = TabellenArt::Keine;
    int platz = -1;

    bool operator==(const SPlatzierungsSlot&) const = default;
};

/// A team whose final place at the top or at the bottom is settled.
struct SFesterPlatz {
    int teamId;
    bool oben;
    bool unten;
};

/// A pairing of a matchday, with its teams. The opponent of a resting team is null.
struct SLigaPaarung {
    CTeam* heim = nullptr;
    CTeam* gast = nullptr;
    bool hinspiel = false;
    bool rueckspiel = false; ///< a second leg that decides a tie
    bool relegation = false;
    CTabelle* tabelle = nullptr;
    TabellenArt art = TabellenArt::Keine;
};

/// A division of a country. It always travels to clients as a full record.
class CLiga final : public CSyncObject, public ILiga {
public:
    static constexpr int MAX_PLATZIERUNGEN = 40;
    /// The size a German league works its way back to through promotion and relegation.
    static constexpr int DEUTSCHE_LIGAGROESSE = 18;

    CLiga();
    explicit CLiga(CSpielstand* spielstand);
    ~CLiga() override;
    /// A new league in the registry.
    static CLiga* Create();
    /// Null for an unknown ID.
    static CLiga* GetLiga(int id) { return Finde<CLiga>(id); }
    /// Joins the record's country. The association and the league above stay database keys until they are set.
    void InitAusDatenbank(const SDBLiga& datensatz);

    CLand* GetLand() const override { return Finde<CLand>(m_iLandId); }
    const std::u16string& GetName() const override { return m_wstrName; }
    int GetId() const override { return m_iId; }
    int GetLandId() const override { return m_iLandId; }
    const CDatum& GetErsterSpieltag() const override { return m_datErsterSpieltag; }
    const CDatum& GetSaisonende() const override { return m_datSaisonende; }
    const CDatum& GetWinterpauseBeginn() const override { return m_datWinterpauseBeginn; }
    const CDatum& GetWinterpauseEnde() const override { return m_datWinterpauseEnde; }
    CVerband* GetVerband() const override { return CVerband::GetVerband(m_iVerbandId); }
    TabellenArt GetPlatzierungsArt(int slot) const override;
    bool GetPaarung(int index, ITeam** heim, ITeam** gast, int spieltag, bool* hinspiel = nullptr,
                    bool* rueckspiel = nullptr, bool* relegation = nullptr) const override;
    int GetAnzahlPlatzierungen() const override;
    TabellenArt GetPlatzierungTeam(int teamId, int* platz) const override;
    /// A front end's look at a team's slot and at the team on a slot: the tables are read in copies sorted by the
    /// view and keep their order and view, which the game's own readings below set.
    int GetPlatzierung(int teamId, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const override;
    int GetTeamIdAufPlatzierung(int slot, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const override;
    /// The same answers as the game reads them: each sorts the slot's table in place by the view.
    int Platzierung(int teamId, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const;
    int TeamIdAufPlatzierung(int slot, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const;
    const CTeamTabellendaten* GetPlatzierungZeile(int slot,
                                                  TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const override;
    const std::vector<SHistorischeZeile>* GetHistorischeTabelle(int saison, TabellenArt art) const override;
    int GetTerminArt(const CDatum& datum) const override;
    int GetAktuellerSpieltag() const override { return m_u8AktuellerSpieltag; }
    int GetStartZweiteRunde() const override;
    int GetSpielplanId() const override { return m_iSpielplanId; }
    int GetAnzahlTeams() const override { return static_cast<int>(m_viTeamIds.size()); }
    int GetStufe() const override { return m_iStufe; }
    bool GetUserTeams(std::vector<int>* userIds = nullptr) const override;
    float GetNiveauMin(const IVerein* verein = nullptr) const override;
    float GetNiveauMax(const IVerein* verein = nullptr) const override;
    /// The upper strength of the level for the club as the game reads it: his professional team's financial level
    /// that it reads is stored.
    float NiveauMax(const CVerein& verein) const;
    std::uint8_t GetSpielerlimit1() const override { return m_u8Spielerlimit1; }
    std::uint8_t GetSpielerlimit2() const override { return m_u8Spielerlimit2; }
    int GetTerminTyp() const override;
    void GetTeams(std::vector<ITeam*>& teams) const override;
    ITabelle* GetLiveTabelle(int minute, TabellenArt art = TabellenArt::Haupt) override;
    CTabelle* GetTabelle(TabellenArt art = TabellenArt::Haupt) const override;
    IStatistikLigaSaison* GetStatistikSaison() const override;
    IStatistikLigaEwig* GetStatistikEwig() const override;
    bool IstAbstiegsplatzTeam(int teamId) const override;
    bool IstAbstiegsplatz(int slot) const override;
    bool IstAufstiegsplatzTeam(int teamId) const override;
    bool IstAufstiegsplatz(int slot) const override;
    int GetAnzahlSpieltage(bool gesamt) const override;
    int GetVorgabeSpieltage() const override;
    const std::string& GetKennung() const override { return m_strKennung; }
    TabellenArt GetPlatzierungsArtTeam(int teamId) const override;
    const std::vector<int>& GetSpielberichtIds() const override { return m_viSpielberichtIds; }
    void GetSpiele(std::vector<ISpielbericht*>& spiele) const override;
    int GetUebergeordneteLigaId() const override { return m_iUebergeordneteLigaId; }
    int GetAnzahlAbstiegsplaetze() const override;
    int GetAnzahlAufstiegsplaetze() const override;
    PlatzStatus PruefeMeisterschaft(int teamId) const override;
    PlatzStatus PruefeAufstieg(int teamId) const override;
    PlatzStatus PruefePlatz(int teamId, int platz) const override;
    PlatzStatus PruefeAbstieg(int teamId) const override;
    int GetLigaQualitaet() const override;
    bool IstSaisonBeendet() const override;

    void SetId(int id) { m_iId = id; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Liga, m_iId}; }
    /// The association that runs the league.
    int GetVerbandId() const { return m_iVerbandId; }
    /// The main table's and the two groups' tables' IDs; -1 where there is none.
    const std::array<int, 3>& GetTabellenIds() const { return m_aiTabellenIds; }
    /// The relegation play-off's ID; -1 without one.
    int GetRelegationId() const { return m_Relegation.GetId(); }
    void SetVerbandId(int id) { Setze(m_iVerbandId, id); }
    void SetUebergeordneteLigaId(int id) { Setze(m_iUebergeordneteLigaId, id); }
    /// The leagues that promote into this one, by ascending ID.
    void GetUntereLigen(std::vector<CLiga*>& ligen) const;
    /// A parallel league, whose winner meets this league's for the title and the right to promotion.
    int GetPartnerLigaId() const { return m_iPartnerLigaId; }
    void SetPartnerLiga(int partnerId);
    /// Of two partner leagues, true on the one whose team won the title: it holds the promotion right.
    bool StelltMeister() const { return m_bStelltMeister; }
    /// From the season's set-up to its end.
    bool LaeuftSaison() const { return m_bSaisonLaeuft; }
    /// Whether today's season start is still to come: on its own day before it has run, and on the season's last
    /// day after its closing. It pays a club that a manager takes over then, and draws up its books' season.
    bool StehtSaisonstartBevor() const;
    /// The places that lead into an international club competition.
    int GetInternationalePlaetze() const { return m_u8InternationalePlaetze; }
    /// The nominal size.
    int GetVorgabeTeams() const;
    /// A team's matches in a season: the main round and half the matchdays of the two extra rounds.
    int GetSpieleProTeam() const;
    /// The points for a win in this league.
    std::int8_t GetPunkteProSieg() const { return m_s8PunkteProSieg; }
    /// The division's number 1 to 4; otherwise 0 (GetSpielklasse) or 5.
    int GetSpielklasse() const;
    int GetLigaNummer() const { return KlasseVonStufe(m_iStufe); }
    /// The division's number 1 to 4 for a league level; otherwise the level of no league.
    static int KlasseVonStufe(int stufe);
    /// The level a team reaches by promotion; one from outside the leagues enters the lowest.
    static int StufeNachAufstieg(int stufe);
    /// The level a team falls to by relegation; from the lowest it leaves the leagues.
    static int StufeNachAbstieg(int stufe);
    /// The quality class of a level in a country; any level outside the leagues has the class of the last column.
    static int GetLigaQualitaet(int stufe, LaenderTyp land);

    /// The regions whose clubs the league takes; none stands for the whole country.
    const std::vector<int>& GetRegionen() const { return m_viRegionen; }
    void AddRegion(int region);
    /// Whether a club of that region may play here.
    bool IstRegionZugelassen(int region) const;
    /// Counts the teams that come down into a regional league; it corrects the league's relegation places.
    int GetPlatzkorrektur() const { return m_u8Platzkorrektur; }
    /// The most the count reaches in a season: the league above sends down at most the 40 teams of its ranking, and
    /// after them at most as many second teams that it forces down. A savegame's count beyond it is refused, and the
    /// count stops there rather than wrap to a small number that would turn the correction round.
    static constexpr int MAX_PLATZKORREKTUR = 2 * MAX_PLATZIERUNGEN;
    void ErhoehePlatzkorrektur() {
        if (m_u8Platzkorrektur < MAX_PLATZKORREKTUR) Setze(m_u8Platzkorrektur, m_u8Platzkorrektur + 1);
    }

    /// The teams in the order of entry; a season's main table takes its slots in this order.
    const std::vector<int>& GetTeamIds() const { return m_viTeamIds; }
    /// Null for an index out of range or a missing team.
    CTeam* GetTeam(int index) const;
    void GetTeams(std::vector<CTeam*>& teams) const;
    /// Enters a team and tells it its league; a team already in it is left alone.
    void AddTeam(CTeam* team);
    /// False when the team was not in the league.
    bool RemoveTeam(CTeam* team);

    /// Null before the first season has been set up.
    CSpielplan* GetSpielplan() const;
    /// The relegation play-off of the season, while it exists.
    CLigaRelegation* GetRelegation() const;
    /// Whether the league plays only its main round: no extra round and no play-off.
    bool HatNurHaupttabelle() const;
    /// Whether `tabellenId` is the league's main table or one of its second stage's groups.
    bool NenntTabelle(int tabellenId) const;
    /// The match records of the current matchday.
    void GetSpiele(std::vector<CSpielbericht*>& spiele) const;
    CWettbewerbGelbeKarten& GetGelbeKarten() { return m_GelbeKarten; }
    const CWettbewerbGelbeKarten& GetGelbeKarten() const { return m_GelbeKarten; }
    CStatistikLigaSaison* GetStatistikLigaSaison() const;
    CStatistikLigaEwig* GetStatistikLigaEwig() const;

    // Pairings and dates.
    /// A matchday's pairing with its teams and table; false past the last pairing or without its table.
    bool GetPaarung(int index, int spieltag, SLigaPaarung& paarung) const;
    /// Appends a team's remaining league matches.
    void GetTermineFuerTeam(int teamId, std::vector<SSpielTermin>& termine) const;
    /// The day on which a matchday's match is played, from the matchday's day and the match's number counted from 1.
    /// Only the two top German divisions spread their matches over several days.
    int GetTagesversatz(int tag, int spieltag, int nummer) const;
    /// Whether the matchday just played was the first, the last, or the last of the season's first half.
    bool IstBesondererSpieltag() const;

    // The ranking.
    /// Rebuilds the ranking slots; unless `nurPlaetze`, also tells the teams their next match.
    void AktualisierePlatzierung(bool nurPlaetze);
    /// The table place behind a ranking slot; a free slot for one out of range.
    SPlatzierungsSlot GetPlatzierungsSlot(int slot) const;
    /// A team's ranking slot in each of several views, as Platzierung reads them one after the other, and the
    /// tables left as those readings leave them.
    void GetPlatzierungen(int teamId, std::span<const TabellenAnsicht> ansichten, std::span<int> plaetze) const;
    CTeam* GetTeamAufPlatzierung(int slot, TabellenAnsicht ansicht = TabellenAnsicht::Gesamt) const;
    /// Whether a slot goes down through a second round that the leagues below join.
    bool IstAbstiegsplatzZweiteRunde(int slot) const;
    /// Notes the teams whose top or bottom places can no longer change.
    void BestimmeFestePlaetze();
    /// Fills a table with the sorted rows of one of the league's tables.
    void KopiereTabelle(CTabelle& ziel, TabellenArt art) const;
    /// Whether a team ends in a slot or above it, or with `vonUnten` in it or below.
    PlatzStatus PruefePlatzStatus(int teamId, int platz, bool vonUnten) const;

    // The season.
    /// Takes the range of player strength for the league's level from its country.
    void InitNiveau();
    /// Counts the places of the league that lead into an international club competition.
    void BerechneInternationalePlaetze();
    /// Draws up the season's fixtures and tables and queues the first matchday.
    void StarteSaison();
    /// Creates the match records of the current matchday and queues what follows them.
    void Spieltag();
    /// Enters a finished match. Whoever applies it also calls ZaehleErledigtePaarung, once.
    void VerarbeiteLigaspiel(CSpielbericht* bericht);
    /// The same for the league that the record names.
    static void VerarbeiteSpielbericht(CSpielbericht* bericht);
    /// Settled pairings of the current matchday: finished matches and those without a match.
    int GetErledigtePaarungen() const { return m_u8ErledigtePaarungen; }
    /// The pairings of a matchday that the league counts as it settles them: all of the plan's but those of the
    /// relegation play-off, which plays them as a competition of its own.
    int GetGezaehltePaarungen(int spieltag) const;
    /// The pairings of the open matchday that stand settled before today: those without a match, counted as it
    /// began, and those whose match was played on a day gone.
    int GetSchonErledigtePaarungen() const;
    void ZaehleErledigtePaarung() { Setze(m_u8ErledigtePaarungen, m_u8ErledigtePaarungen + 1); }
    /// Runs in the evening of each day on which the league has played.
    void NachSpieltag();
    /// For the play-off after its return legs: they count as the league's last matchdays, and end its season and
    /// its partner's. Promotion and relegation follow once all leagues of the country are over.
    void NachRelegation();
    /// Whether the user gives an interview, and what the match has settled for his club.
    /// True when the manager has been offered an interview about the match.
    bool NachLigaspielUser(CTeam* team, CSpielbericht* bericht);
    /// Pays the premiums a team has earned in the league, when a human manager runs or owns its club.
    void ZahleMannschaftspraemien(CTeam* team);
    /// Notes every team's final place, and appends the teams that go down and those that have won their way in.
    void ErmittleAbschluss(std::vector<CTeam*>& absteiger, std::vector<CTeam*>& aufsteiger);
    /// Clears the ranking, the season's match records and the play-off.
    void BeendeSaison();

    // Doping.
    /// One weekly turn of the tests.
    void Dopingkontrolle();
    /// True when the player is caught; unless `nurTest`, he is suspended and summoned.
    bool Dopingpruefung(CTeam* team, ISpieler* spieler, bool nurTest);
    /// Suspends a player of the team, drawn at random, for half a year or a whole one.
    void Dopingsperre(CTeam* team);

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

    /// Block A as group A is formed from a main table of `zeilen` rows: the first place taken and the teams taken.
    SLigaRunde GetAufstellungGruppeA(int zeilen) const;
    /// Block B as group B is formed from a main table of `zeilen` rows: the first place taken, the teams taken from
    /// it and the group's size.
    SLigaRunde GetAufstellungGruppeB(int zeilen) const;

private:
    template <class Archiv>
    void Felder(Archiv& a);
    SLigaRunde GetZusatzrunde(TabellenArt art) const;
    bool IstDeutsch() const;
    int GetRestspieltage() const { return m_u8AnzahlSpieltage - m_u8AktuellerSpieltag; }

    void MeldeNaechstesSpiel(const SLigaPaarung& paarung, const CDatum& beginn, int spieltag, int index) const;
    void BelegeSlots(int ersterSlot, int anzahl, TabellenArt art, int ersterPlatz);
    void BelegeRelegationsSlots();
    /// The matches a team has left in a stage after `gespielt` of them.
    int GetRestspiele(TabellenArt runde, int gespielt) const;
    PlatzStatus PruefePlatzVonOben(int teamId, int platz, int gespielt, TabellenArt runde) const;
    PlatzStatus PruefePlatzVonUnten(int teamId, int platz, int gespielt, TabellenArt runde) const;
    PlatzStatus PruefePlatzZweiteRunde(int teamId, int platz, TabellenArt runde, bool vonUnten) const;

    void SetzeWinterpause();
    void ErstelleSaisonplan(CSpielplan& plan, const CLand& land);
    void PlaneVerbandstagung(const std::vector<int>& userIds, const CSpielplan& plan);
    CSpielbericht* ErzeugeSpielbericht(const SLigaPaarung& paarung, int index, const CDatum& datum);

    bool SindAllePaarungenErledigt() const;
    void SchliesseSpieltagAb();
    void MerkeUserPlatzierungen() const;
    void BereiteNaechsteRundeVor();
    void BildeGruppeA();
    void BildeFinale();
    void BildeGruppeB();
    void ErzeugeRelegation();
    void UebernimmWertung(RundenUebernahme art, CTabelle& ziel, CTabelle& quelle) const;
    void PlaneEintrittspreise(const CTabelle& tabelle) const;
    void BewerteUser() const;
    void KroeneMeister();
    void GratuliereMeister(CTeam& meister) const;
    /// The interviews and the matchday's tables for the managers; `alleErledigt` whether all its pairings are settled.
    void InformiereUser(bool alleErledigt);

    void SammleZweiteRunde(const SLigaRunde& gruppe, std::vector<CTeam*>& absteiger,
                           std::vector<CTeam*>& aufsteiger) const;
    void SammleRelegationsergebnis(std::vector<CTeam*>& absteiger, std::vector<CTeam*>& aufsteiger) const;
    void SammleDirekteAbsteiger(std::vector<CTeam*>& absteiger) const;

    std::vector<int> m_viTeamIds;
    std::vector<int> m_viSpielberichtIds;
    std::vector<int> m_viRegionen;
    std::u16string m_wstrName;
    int m_iId = 0;
    int m_iLandId = -1;
    int m_iVerbandId = -1;
    int m_iStufe = KEINE_LIGASTUFE;
    CDatum m_datErsterSpieltag;
    CDatum m_datSaisonende;
    CDatum m_datWinterpauseBeginn;
    CDatum m_datWinterpauseEnde;
    std::uint8_t m_u8AnzahlSpieltage = 0;
    std::uint8_t m_u8Reserviert = 0;
    bool m_bSpielerlimitAktiv = false;
    bool m_bSaisonLaeuft = false;
    std::uint8_t m_u8AktuellerSpieltag = 0;
    int m_iSpielplanId = -1;
    std::array<int, 3> m_aiTabellenIds{-1, -1, -1};
    CIdObjekt<CLigaRelegation> m_Relegation;
    std::uint8_t m_u8Dopingzaehler = 0; ///< weeks since the last test
    float m_fNiveauMin = 0.0f;
    float m_fNiveauMax = 0.0f;
    int m_iUebergeordneteLigaId = -1;
    int m_iPartnerLigaId = -1;
    bool m_bStelltMeister = false;
    std::uint8_t m_u8Spielerlimit1 = 11;
    std::uint8_t m_u8Spielerlimit2 = 3;
    std::uint8_t m_u8InternationalePlaetze = 0;
    std::int8_t m_s8PunkteProSieg = 3;
    std::uint8_t m_u8Zyklus = 3; ///< conferences until the next election
    CWettbewerbGelbeKarten m_GelbeKarten{this};
    std::uint8_t m_u8Platzkorrektur = 0;
    std::uint8_t m_u8ErledigtePaarungen = 0; ///< of the current matchday, rest days included

    // Not stored.
    std::array<SPlatzierungsSlot, MAX_PLATZIERUNGEN> m_astPlatzierung;
    /// As they were before the current matchday; kept for top divisions only.
    std::vector<SFesterPlatz> m_vecFestePlaetze;
    std::unique_ptr<CTabelle> m_pLiveTabelle;
    std::string m_strKennung;
    /// What a GetPlatzierungen read under a CTabellenMerker from a league whose slots all lie in one table: the
    /// readings sort the same rows from the same order and view to the same orders while the merker lives, so another
    /// team's readings from that state find their slots here and leave the table in the order they left it in.
    struct SGemerktePlatzierungen {
        std::uint32_t merker = 0;
        const CTabelle* tabelle = nullptr;
        std::uint64_t inhalt = 0; ///< the table's stand of rows and mode
        std::array<SPlatzierungsSlot, MAX_PLATZIERUNGEN> slots{};
        std::size_t anzahlSlots = 0; ///< those that reach the table
        TabellenAnsicht ansichtVorher = TabellenAnsicht::Unsortiert;
        std::vector<TabellenAnsicht> ansichten;
        std::vector<int> vorher; ///< the teams of the rows, in their order before
        /// For each view, the team at each slot that reads a row, kNiemand at the others.
        std::vector<int> belegung;
        std::vector<std::uint32_t> herkunft; ///< for each row afterwards, the row it came from
        bool unveraendert = false;           ///< every row ends where it was
        std::uint64_t schritte = 0;          ///< how far the readings moved the tables' stand
    };
    static constexpr int kNiemand = std::numeric_limits<int>::min();
    mutable std::array<SGemerktePlatzierungen, 2> m_aGemerktePlatzierungen;
    /// The entry of m_aGemerktePlatzierungen that the next new reading takes.
    mutable std::uint8_t m_u8NaechstePlatzierungen = 0;
};
SPIELKERN_KONKRET(ILiga, CLiga);
