#pragma once

#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "spielkern/Datum.h"
#include "spielkern/GFTKategorie.h"
#include "spielkern/IPokal.h"
#include "spielkern/LaenderTyp.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CKader;
class CLand;
class CLiga;
class CSpielbericht;
class CStadion;
class CTabelle;
class CTeam;
class CWettbewerbGelbeKarten;
struct SSpielTermin;

/// The mails that tell a manager about money from a competition.
enum class GeldMail : int {
    NaechsteRunde = 1,
    Ausgeschieden = 2,
    CLVorrunde = 3,
    CLPunktpraemie = 4,
    Achtelfinale = 5,
    Viertelfinale = 6,
    Halbfinale = 7,
    Finale = 8,
    CLFernsehgeld = 9,
    Fernsehgeld = 12,
};

/// A competition other than a league season. On its own it is the national cup of a country without special rules.
class CPokal : public CSyncObject, public IPokal {
public:
    using Teams = std::vector<CTeam*>;
    using Spiele = std::vector<CSpielbericht*>;
    using Paarungen = std::vector<SPaarung>;
    using Gruppen = std::vector<std::vector<int>>;
    using Termine = std::vector<CDatum>;

    explicit CPokal(PokalTyp typ);
    ~CPokal() override;

    /// These create a competition and register it; null for a type of the other family.
    static CPokal* ErzeugeVereinswettbewerb(PokalTyp typ, int verband = 0);
    static CPokal* ErzeugeNationalwettbewerb(PokalTyp typ, int kaderTyp, int kontinent = 0, int zweiterKontinent = 0);
    /// Reads a full record, its leading type included. Null if it is damaged.
    static std::unique_ptr<CPokal> LiesPokal(CSpielstand* spielstand);
    /// The same for a server's cup, which comes into a world that stands: registers it, or reads it into the copy
    /// under its ID when that one is of its class, when the cup names teams and matches that it may play
    /// (FalscherPokalverweis); null, and the client's copy stays, otherwise. A savegame's cups come before their teams
    /// and are held to the same once the whole game is read.
    static CPokal* LoadPokal(CSpielstand* spielstand);
    /// Whether a record of the type `typ` is of the kind of `pokal`: a type builds its own class; a cup of its own
    /// rules also runs as the general national cup.
    static bool IstVonKlasse(PokalTyp typ, const CPokal& pokal);
    /// Reads the type that begins a peer's record for `pokal`: the type where the record is of its kind, nothing
    /// otherwise.
    static std::optional<PokalTyp> LiesEigenenTyp(CSpielstand* spielstand, const CPokal& pokal);
    /// The savegame section. Competitions that have switched themselves off are left out.
    static void SaveAlle(CSpielstand* spielstand);
    static void LoadAlle(CSpielstand* spielstand);
    /// The competition of that type with the lowest ID.
    static CPokal* GetPokalByTyp(PokalTyp typ);
    /// The plain national cup of that country with the lowest ID, or null.
    static CPokal* GetNationalerPokalVon(int landId);
    /// The competitions a team can play in, in ascending ID order: for a national team those of national teams, for
    /// any other team the club competitions of its country and the international ones. Valid until a competition
    /// comes, goes, or takes another type or country.
    static const std::vector<const CPokal*>& GetPokaleFuer(bool nationalteam, int landId);
    /// Rises whenever a competition comes or goes, takes another type or country, or changes its entrants: while it
    /// stands still, every team is listed by the same competitions of GetPokaleFuer.
    static std::uint64_t GetTeilnahmeStand();

    /// Save and Pack begin with the u32 type; Load and Unpack expect the caller to have read it.
    virtual void Save(CSpielstand* spielstand);
    virtual void Load(CSpielstand* spielstand);
    void Pack(CSpielstand* spielstand);
    void Unpack(CSpielstand* spielstand);
    SKennung GetSyncKennung() const override;

    // The cycle of an edition.
    /// Gives the competitions of a new world their holders and runners-up.
    static void Saisonstart();
    /// Called by the club competitions' factory right after registration; every competition is ready as made.
    virtual bool Initialisiere() { return true; }
    /// At the start of the season: publishes dates, prizes and the likely field.
    virtual void Vorbereiten() {}
    /// Opens an edition: cards, entries, the first matchday, the managers' dates, venues, statistics and the draw.
    virtual void Starten();
    /// Clears the last edition (rounds, groups, pairings, entries, its match records) and waits for the start.
    virtual void ResetSaison();
    /// Queues the matchday and the after-matchday event of the next date.
    void PlaneNaechsteRunde();
    /// Creates today's match records and, unless the caller plays them itself, hands them to the game.
    void Spieltag(bool selbstBerechnet = false);
    /// After a matchday: tables, statistics, the evaluation of the round, ticket prices, interviews and the draw.
    void NachSpieltag();
    /// Evaluates a matchday: moves on to the next matchday, leg or round, or names the winner.
    virtual void RundeBeendet(const Spiele& spiele);
    /// Both clubs take the result into account.
    static void VerbucheErgebnisBeiVereinen(CSpielbericht* spiel);

    void GetQualifikationsDaten(int& kaderTyp, int& kontinent, int& zweiterKontinent) const override;
    int GetId() const override { return m_iId; }
    PokalTyp GetTyp() const override { return m_eTyp; }
    std::u16string GetName() const override;
    int GetAnzahlTeilnehmer() const override { return static_cast<int>(m_vTeilnehmer.size()); }
    int GetTeilnehmerId(int index) const override;
    ILand* GetLand() const override;
    ITeam* GetTeilnehmerTeam(int teamId) const override;
    ITeam* GetTeilnehmerTeamAnPosition(int index) const override;
    void GetTeilnahmeTeams(std::vector<ITeam*>& teams) const override;
    void GetTeilnehmerTeams(std::vector<ITeam*>& teams) const override;
    int GetTitelverteidiger() const override { return m_iTitelverteidiger; }
    int GetVorjahresfinalist() const override { return m_iVorjahresfinalist; }
    int GetRundeZuRundenTyp(RundenTyp typ) const override;
    std::uint8_t GetAktuelleRunde() const override { return m_u8AktuelleRunde; }
    std::uint8_t GetAnzahlRunden() const override { return m_u8AnzahlRunden; }
    void GetSpiele(std::vector<ISpielbericht*>& spiele) const override;
    RundenTyp GetRundenTyp(int runde) const override;
    int GetAnzahlPaarungen() const override { return static_cast<int>(m_vPaarungen.size()); }
    const SPaarung* GetPaarung(int index) const override;
    int GetAnzahlGruppenPaarungslisten() const override { return static_cast<int>(m_vGruppenPaarungen.size()); }
    int GetAnzahlGruppenPaarungen(int gruppe) const override;
    const SPaarung* GetGruppenPaarung(int gruppe, int index) const override;
    bool IstGruppenphase() const override { return m_bGruppenphase; }
    int GetAnzahlTermine() const override { return static_cast<int>(m_vTermine.size()); }
    CDatum GetTermin(int index) const override;
    int GetAnzahlGruppenlisten() const override { return static_cast<int>(m_vGruppen.size()); }
    const std::vector<int>* GetGruppenliste(int gruppe) const override;
    ITabelle* GetGruppenTabelle(int gruppe) override;
    int GetAusscheidungsrunde(int teamId) const override;
    ITeam* GetTeilnahmeTeam(int teamId) const override;
    ITeam* GetTeilnahmeTeamAnPosition(int index) const override;
    bool IstNationalmannschaftsWettbewerb() const override { return m_bNationalmannschaften; }
    bool IstFinale() const override { return m_u8AktuelleRunde + 1 == m_u8AnzahlRunden; }
    bool IstHalbfinale() const override { return m_u8AktuelleRunde + 2 == m_u8AnzahlRunden; }
    bool IstViertelfinale() const override { return m_u8AktuelleRunde + 3 == m_u8AnzahlRunden; }
    bool IstSpieltag(const CDatum& datum) const override;
    bool WartetAufStart() const override { return m_bWartetAufStart; }
    int GetFinalstadionId() const override;
    int GetFernsehgeld(int teamId) const override;
    int GetPraemien(int teamId) const override;
    CDatum GetRundenTermin(int index) const override { return GetTermin(index); }
    bool IstHinUndRueckspiel() const override { return m_bHinUndRueckspiel; }
    bool IstRueckspiel() const override { return m_bRueckspiel; }
    int GetTurnierkennzahl1() const override { return -1; }
    int GetTurnierkennzahl2() const override { return -1; }
    int GetTurnierkennzahl3() const override { return -1; }
    bool IstTeilnehmer(int teamId) const override {
        // A negative ID is never indexed, nor are entrants too far apart: the list is asked for them as it stands.
        if (teamId < 0 || m_vTeilnehmerBits.empty()) return Enthaelt(m_vTeilnehmer, teamId);
        const std::size_t wort = static_cast<std::size_t>(teamId >> 6) - m_uTeilnehmerErstesWort;
        return wort < m_vTeilnehmerBits.size() && (m_vTeilnehmerBits[wort] >> (teamId & 63) & 1) != 0;
    }
    void GetTorschuetzenliste(std::vector<STorschuetze>& liste) const override;
    int GetLandId() const override { return m_iLandId; }
    int GetAnzahlSpieltage(int runde) const override;
    int GetRundenpraemie(int runde) const override;
    /// A front end's look at whether a team plays in a round, and from which round on: the draws that some cups make
    /// for the field they expect are given back, so that looking changes nothing of the game.
    bool SpieltInRunde(int runde, ITeam* team) const final;
    int GetEinstiegsrunde(ITeam* team) const final;
    /// The game's own questions, which draw where a cup's expected field is drawn.
    bool SpieltInRunde(int runde, CTeam* team) const;
    int GetEinstiegsrunde(CTeam* team) const;
    int GetGruppeVonTeam(int teamId, bool nurInGruppenphase) const override;
    int GetVorherigerPlatz(int teamId) const override;
    std::uint8_t GetSpieltag() const override { return m_u8Spieltag; }
    std::uint8_t GetAnzahlGruppenspieltage() const override { return m_u8AnzahlGruppenspieltage; }
    int GetRundenwert(int) const override { return 0; }
    int GetRundenpraemieNachLand(int runde) const override;
    int GetLetzteRunde() const override { return m_iLetzteRunde; }
    PokalRegion GetRegion() const override;
    int GetNaechsterGegner(int teamId, Spielort* wo, int* stadionId, SPaarung* paarung,
                           const CDatum* bis) const override;
    /// The venue of the final: where the competition plays its final at the ground it draws, the one drawn for it
    /// once it is drawn; else a front end's look at the venue, whose draw among the venues is given back.
    int GetFinalortStadionId() const final;

    void SetId(int id) { m_iId = id; }
    void SetName(const std::u16string& name);
    std::uint32_t GetNameKey() const { return m_u32Name; }
    /// Every change of country goes through here, so that GetNationalerPokalVon and GetPokaleFuer see it.
    void SetLandId(int landId);
    void SetTitelverteidiger(int teamId) { Setze(m_iTitelverteidiger, teamId); }
    void SetVorjahresfinalist(int teamId) { Setze(m_iVorjahresfinalist, teamId); }
    void SetHinUndRueckspiel(bool zweiSpiele) { Setze(m_bHinUndRueckspiel, zweiSpiele); }
    /// The losing semi-finalists, known once the final has been drawn.
    int GetErgebnisTeam1() const { return m_iErgebnisTeam1; }
    int GetErgebnisTeam2() const { return m_iErgebnisTeam2; }
    /// Also the index of the date that is being played.
    int GetGespielteSpieltage() const { return m_u8GespielteSpieltage; }
    bool IstErsteSaison() const { return m_bErsteSaison; }
    bool IstInternational() const { return m_iLandId == -1; }
    /// Whether an edition has been played to its end.
    bool IstBeendet() const { return m_u8AnzahlRunden > 0 && m_u8AktuelleRunde >= m_u8AnzahlRunden; }
    CWettbewerbGelbeKarten& GetGelbeKarten() { return *m_GelbeKarten; }
    const Termine& GetTermine() const { return m_vTermine; }
    const std::vector<int>& GetTeilnehmerIds() const { return m_vTeilnehmer; }
    /// Every team of the edition with the round, counted from 1, in which it was entered.
    const std::vector<std::pair<int, int>>& GetTeilnahmen() const { return m_vTeilnahmen; }
    /// The match records of the running matchday.
    Spiele GetHeutigeSpiele() const;
    /// Their IDs as kept, including those of records that have gone.
    const std::vector<int>& GetHeutigeSpielIds() const { return m_vSpielIds; }
    /// The number of group tables.
    int GetAnzahlGruppen() const;
    /// A group's table; null outside the groups.
    CTabelle* GetGruppe(int gruppe);

    /// The team, if it has played in this edition.
    CTeam* GetTeilnehmer(int teamId) const;
    /// The team of that entry of `GetTeilnahmen`, or null.
    CTeam* GetTeilnahmeAnPosition(int index) const;
    /// Appends the managers whose first team is still in; false when the list is empty.
    bool GetBeteiligteUser(std::vector<int>& user) const;
    /// Whether the team has to keep that date free.
    virtual bool NimmtTeil(const CDatum& datum, CTeam* team) const;
    /// Whether `NimmtTeil` may answer differently on different days; where it cannot, a team that takes part in one
    /// round takes part in all of them. Every cup that has its own `NimmtTeil` says it may.
    virtual bool TeilnahmeNachTag() const { return false; }
    /// Whether today's matches must have a winner.
    virtual bool IstEntscheidungsspiel() const;
    /// The first date after now; today's counts until 20:00 if asked.
    bool GetNaechsteRunde(CDatum& termin, bool heuteMitzaehlen) const;
    /// The first leg between two teams in the current round or group stage, or null.
    CSpielbericht* GetHinspiel(int team1, int team2) const;
    /// 2 for the late rounds of a major competition, else 0.
    int GetSpielGewicht() const;
    /// Appends the team's coming fixtures.
    void ErstelleTermine(int teamId, std::vector<SSpielTermin>& spiele, Termine* tage) const;
    /// Appends the team's coming fixtures in all competitions.
    static void AktualisiereTeamTermine(int teamId, std::vector<SSpielTermin>& spiele);
    /// Whether the team plays in its continent's club competition this season.
    static bool IstImKontinentalpokal(const CTeam* team);

    // Money.
    /// A national cup's premium for reaching round 0 to 5, by the country's wealth; 0 outside.
    static int GetRundenpraemieTabelle(const ILand* land, int runde);
    /// The country's national cup TV money for a season.
    static int GetFernsehgeldBasis(LaenderTyp land);
    /// The team's share of its country's TV money by last season's place.
    int GetFernsehgeldAnteil(CTeam* team) const;
    /// The team's share of its country's TV money by success, or by the matchdays it can expect.
    int BerechneTVAnteil(CTeam* team, bool nachSpieltagen) const;
    /// The team's weight in sharing the TV money: by the matchdays it can expect, or by how far it came.
    int GetTVGewicht(int teamId, bool nachSpieltagen) const;
    /// The mail that announces the money of the round now played.
    GeldMail GetRundenMailArt() const;
    /// Books money to the team's club, and notes it as premium or TV money of this competition.
    void BuchePraemie(GFTKategorie kategorie, CTeam* team, int betrag);
    /// These tell the manager of the team's first team about money or a title; computer clubs get none.
    void SendeGeldMail(CTeam* team, int betrag, GeldMail art) const;
    void SendePraemienMail(CTeam* team, int betrag, const char* schluessel, bool mitUefaCup = false) const;
    void SendePokalsiegMail(int teamId) const;

    // Draws and schedules.
    /// Appends random ties; an odd team is left out.
    static void LoseKoRundeAus(const Teams& teams, Paarungen& paarungen, bool unterklassigZuhause = false);
    /// Draws `anzahl` groups of up to `groesse` teams.
    static void BildeZufallsgruppen(Teams teams, int anzahl, int groesse, Gruppen& gruppen);
    /// Appends the country's strongest 64, 32, 16 or 8 teams.
    static void WaehleStaerksteTeams(LaenderTyp land, Teams& teams);
    /// Orders for sorting: the stronger squad, the larger ground, first.
    static bool VergleicheKaderstaerke(CTeam* a, CTeam* b);
    static bool VergleicheStadiongroesse(CStadion* a, CStadion* b);
    /// The rounds of a knockout cup of 8, 16, 32 or 64 teams; 0 for another number.
    static int GetRundenFuerTeilnehmer(std::size_t anzahl);
    /// The usual dates of a knockout cup of 3 to 6 rounds, from autumn to May.
    static void ErzeugeStandardTermine(int runden, Termine& termine);
    /// Whether the two teams already meet, or one of them already plays on that matchday.
    static bool IstPaarungBelegt(const Paarungen& paarungen, const SPaarung& neu);
    /// The value stored under a key, or `vorgabe` when there is none.
    static int GetMapWert(const std::map<int, int>& werte, int schluessel, int vorgabe = -1);
    /// The league's team IDs by place, from 0.
    static void LeseLigaTabelle(CLiga* liga, std::map<int, int>& rangliste);
    /// Whether the competition is one of clubs, as all are but the national-team tournaments and their qualifiers.
    bool IstVereinswettbewerb() const { return !IstMeisterschaftsTyp(m_eTyp) && !IstQualifikationsTyp(m_eTyp); }
    /// The team of that ID as the competition counts it: a club competition counts a national squad as none, as no
    /// club competition plays one; a national-team competition takes the team as it is.
    CTeam* FindeTeam(int id) const;
    /// The teams of those IDs that the competition counts, in their order.
    Teams FindeTeams(const std::vector<int>& ids) const;
    /// Whether a ranking read from a stream could be one that LeseLigaTabelle gave: each team in it once, and each of
    /// those that are there a club team of the competition's country.
    bool IstRanglisteDesLandes(const std::map<int, int>& rangliste) const;
    /// Whether `id` names, by its ID, a team of the kind that the competition plays: a national squad where national
    /// teams play, a club team anywhere else.
    bool KannAntreten(std::int32_t id) const;
    /// Whether the teams of the saved lists are ones the competition could have drawn: its entrants and entries, its
    /// groups, their tables and the lists it keeps for other competitions name teams of its kind by their IDs, a
    /// group, a table or a list each team once. They are read before the teams, so this is asked once all are there.
    virtual bool SindTeamsMoeglich() const;
    /// Builds the fixtures of a group stage with that many matchdays per leg.
    virtual void NaechsteRunde(int spieltage, const Gruppen& gruppen, std::vector<Paarungen>& paarungen);

protected:
    /// Whether each ID of the list is none (-1) or a team that KannAntreten, and no team stands in it twice.
    bool IstTeamliste(const std::vector<int>& ids) const;
    /// The venue of the final by the competition's rule, which may draw among the candidates.
    virtual int WaehleFinalort() const;
    /// Whether the final is played at the ground that WaehleFinalort draws when it is drawn; else at the venue of the
    /// cup's country, or without one at the home side's ground.
    virtual bool SpieltFinaleAmFinalort() const { return false; }

    /// Whether the team is in the field that `ermittle` fills for the case `fall` of this competition (a round, or a
    /// group of dates). While a CEinstiegsrundenMerker lives, each case's field is filled once and read for every
    /// team, unless filling it drew a random number.
    bool ErwartetEnthaelt(int fall, CTeam* team, const std::function<void(Teams&)>& ermittle) const;
    /// The answer of `pruefe` (a test of the country's leagues that the rounds' fields rest on), kept in the same way.
    bool GemerkteBedingung(int fall, const std::function<bool()>& pruefe) const;

    /// Every change of the entrant list goes through these two, so that IstTeilnehmer's index stays that of the list.
    void SetzeTeilnehmerIds(std::vector<int> ids);
    void NimmTeilnehmerAuf(int teamId);

    /// A round: its dates, as days after the Monday of week 1 of the base year plus `jahr`.
    struct SRundenplan {
        int jahr;
        std::initializer_list<int> tage;
    };

    /// Adds the teams that join the winners for the next draw.
    virtual void ErgaenzeTeilnehmer(Teams&) {}
    /// Draws the next knock-out round. A cup whose seeded teams join here appends them.
    virtual void LoseAus(Teams& teams);
    /// Chooses a neutral ground for a tie.
    virtual void WaehleSpielort(SPaarung&) const {}

    bool IstAllgemeinerPokal() const { return m_eTyp == PokalTyp::NationalerPokal; }
    /// For good: the cup's country no longer has the leagues that its own rules need.
    void StarteAlsAllgemeinerPokal();
    void SchalteAb();
    /// Draws the first round at random and starts.
    void StarteKoRunde(const Teams& teams);
    /// `ersteWoche` moves the whole plan to begin with a later calendar week.
    void SetzeRundenplan(int basisjahr, std::initializer_list<SRundenplan> runden, int ersteWoche = 1);
    void SetzeRundenpraemien(std::initializer_list<int> praemien);
    void SetzeTeilnehmer(const Teams& teams);
    void SetzeTeilnehmerAusGruppen();
    void ErgaenzeEintraege();
    void MeldeTermineAnUser();
    /// The same for a competition that consists of its final.
    void MeldeEinzelspielAnUser();
    bool IstTermin(const CDatum& datum, int index) const;
    bool IstAbTermin(const CDatum& datum, int index) const;
    bool IstDabei(const CTeam* team) const;

    void ErmittleSieger(const Spiele& spiele, Teams& sieger);
    void TrageAusscheidenEin(int teamId);
    /// For use after the round counter has left the group stage.
    void TrageGruppenausEin(int teamId);
    /// Records the teams of a group from that place down as out.
    void TrageGruppenausEin(int gruppe, int abPlatz);
    /// The first teams of every group; the others are recorded as out.
    Teams ErmittleGruppenbeste(int anzahl);
    CTeam* GetGruppenplatz(int gruppe, int platz);
    int GetGruppenplatzId(int gruppe, int platz);
    /// The IDs of the teams on that place of every group, ranked by their group results.
    std::vector<int> VergleicheGruppenplatz(int platz);
    void NaechsteRundeAuslosen(const Spiele& spiele);
    void KoRundeNachGruppen(Teams teams);
    void ErstelleRueckspiele(const Spiele& spiele);
    void SetzeSpielorte();
    /// Moves to the next round, so that the base's round end neither advances nor draws.
    void RueckeSelbstVor();

    /// These book a premium and announce it. A missing team gets nothing.
    void ZahlePraemie(CTeam* team, int betrag, GeldMail art);
    void ZahlePraemie(CTeam* team, int betrag, const char* schluessel);
    void ZahleAntrittspraemie(const Teams& teams, int betrag);
    /// Rounded to three significant digits.
    void ZahleFernsehgeld(GFTKategorie kategorie, CTeam* team, int betrag, GeldMail art);
    void ZahleFinalpraemien(const CSpielbericht* finale, int sieger, int zweiter);
    /// The TV money of the human managers whose next match is at home.
    void ZahleHeimspielFernsehgeld(GFTKategorie kategorie, int grundbetrag, double teiler);
    /// Pays the winners of the round that has just been completed.
    void ZahleRundenpraemien(const Spiele& spiele);
    /// Entry `runde` of the table if it is at most `letzteRunde`, else 0.
    static int PraemieAus(std::initializer_list<int> tabelle, int runde, int letzteRunde);
    /// Every change of type in place goes through here, so that GetPokalByTyp sees it.
    void SetTyp(PokalTyp typ);

    std::uint32_t m_u32Name = 0;
    PokalTyp m_eTyp;
    int m_iId = -1;
    int m_iTitelverteidiger = -1;
    int m_iVorjahresfinalist = -1;
    int m_iErgebnisTeam1 = -1;
    int m_iErgebnisTeam2 = -1;
    int m_iLandId = -1;
    std::uint8_t m_u8AnzahlRunden = 0;
    std::uint8_t m_u8AktuelleRunde = 0;
    std::uint8_t m_u8Spieltag = 0;
    std::uint8_t m_u8AnzahlGruppenspieltage = 0;
    bool m_bHinUndRueckspiel = false;
    bool m_bErsteSaison = true;
    bool m_bRueckspiel = false;
    bool m_bGruppenphase = false;
    Gruppen m_vGruppen;
    std::vector<Paarungen> m_vGruppenPaarungen;
    std::vector<CTabelle> m_vGruppenTabellen;
    Termine m_vTermine;
    Paarungen m_vPaarungen;
    std::vector<std::pair<int, int>> m_vTeilnahmen;
    std::vector<std::pair<int, int>> m_vAusgeschieden;
    std::vector<int> m_vSpielIds;
    std::unique_ptr<CWettbewerbGelbeKarten> m_GelbeKarten;
    bool m_bRundenendeVorbereitet = false;
    bool m_bNationalmannschaften = false;
    std::uint8_t m_u8GespielteSpieltage = 0;
    bool m_bWartetAufStart = false;
    std::map<int, int> m_mapFernsehgeld;
    std::map<int, int> m_mapPraemien;
    std::map<int, int> m_mapSpieltageProRunde;
    std::map<int, int> m_mapRundenpraemie;
    std::map<int, int> m_mapVorherigerPlatz;
    int m_iLetzteRunde = 0;

private:
    template <class Archiv>
    void Felder(Archiv& a, bool vollstaendig);
    /// Refuses a record whose rounds, matchdays or entries the game never writes.
    template <class Archiv>
    void PruefeRunden(Archiv& a) const;
    template <class Archiv>
    void PruefeVereinsteams(Archiv& a) const;
    /// Builds IstTeilnehmer's index from the list: at every change of the list and after it is read.
    void IndiziereTeilnehmer();

    /// The entrants, in the order they were set; the savegame holds this list.
    std::vector<int> m_vTeilnehmer;
    /// One bit for every team ID from 64 * m_uTeilnehmerErstesWort on, set for the entrants: every player's next
    /// match asks every cup that could hold his team. Kept by SetzeTeilnehmerIds and NimmTeilnehmerAuf, and built
    /// again when the list is read. Empty when the IDs span more than kHoechstensTeilnehmerWorte words: a damaged
    /// record naming IDs from 0 to 2^31 would otherwise take 256 MB a cup.
    std::vector<std::uint64_t> m_vTeilnehmerBits;
    std::size_t m_uTeilnehmerErstesWort = 0;
    static constexpr std::size_t kHoechstensTeilnehmerWorte = std::size_t{1} << 16;

    GFTKategorie GetPraemienKategorie() const;
    void RichteAllgemeinenPokalEin();
    void AktualisiereStatistik();
    void FrageNachEintrittspreisen();
    void MeldeAuslosung();
    void ErstelleSpielbericht(int nummer, const SPaarung& paarung, int gruppe, bool selbstBerechnet);
    void AktualisiereGruppentabellen(const Spiele& spiele);
    void AktualisiereGruppentabelle(int gruppe, const Spiele& spiele);
    void FuehreInterviews(const Spiele& spiele);
    /// Returns whether the next round was drawn.
    bool RueckeInKoRundeVor(const Spiele& spiele);
    void ZahleSiegpraemien(const Spiele& spiele);
    void SendeFinalMails(const Spiele& spiele);
    void KroeneSieger(int siegerId, int zweiterId);
    void FeiereSieger();
    bool IstNationalerPokalSeinesLandes() const;
    int BerechneEinstiegsrunde(CTeam* team) const;
    const SPaarung* FindeNaechstesGruppenspiel(int teamId, const CDatum& tag, const CDatum* bis) const;
};
SPIELKERN_KONKRET(IPokal, CPokal);

/// While one lives, each competition works out a team's entry round once, and answers the same when asked again;
/// the fields that the domestic cups expect for their rounds are filled once for all teams (ErwartetEnthaelt).
/// An answer whose working out drew a random number is not kept, so that asking again draws again. Put it only
/// around work that changes no competition, fixture, league, squad or player strength: the coaches' weekly ranking,
/// the rating of every player before the re-grading. Nested ones share the outermost's answers, which are forgotten
/// when it ends.
class CEinstiegsrundenMerker {
public:
    CEinstiegsrundenMerker();
    ~CEinstiegsrundenMerker();
    CEinstiegsrundenMerker(const CEinstiegsrundenMerker&) = delete;
    CEinstiegsrundenMerker& operator=(const CEinstiegsrundenMerker&) = delete;
};
