#pragma once

#include "foundation/Basis.h"
#include "foundation/SyncObject.h"
#include "spielkern/ILand.h"
#include "world/AufAbstieg.h"
#include "world/LandPerson.h"
#include "world/Saisonkalender.h"
#include "world/Verband.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

class CAngestellte;
class CLandkarte;
class CLiga;
class CPerson;
class CPokal;
class CSchiedsrichter;
class CSponsor;
class CStadion;
class CStatistikLand;
class CTeam;
class CVerein;
class ISpieler;
class IVerein;
struct SDBLand;
struct SDBPerson;

/// The matchdays in which that many teams meet `durchgaenge` + 1 times.
int BerechneSpieltage(int teams, int durchgaenge);
/// How good a country's players are, from 1 to 12.
std::uint8_t GetSpielerQualitaetsstufe(LaenderTyp typ);

/// How a league's matchdays divide among its stages.
struct SSaisonplanung {
    int gesamt = 0;
    int hauptrunde = 0;
    int gruppeA = 0;
    int wartezeitB = 0; ///< matchdays by which group B starts later than group A
    int gruppeB = 0;
    int relegation = 0;
};

/// A country: its leagues and clubs, the pools from which they draw people and sponsors, and its share of the season.
class CLand final : public CSyncObject, public ILand {
public:
    enum class Feld {
        Ersatzstadion,
        ErsatzPokalsieger,
        Nationalstadion,
        Zweitverband,
        Pokalsieger,
        Pokalfinalist,
        BesterScorer,
        Torschuetzenkoenig,
        Werbepools,
        SpielerDesJahres,
        TrainerDesJahres,
        NeueAngestellte,
        EntfernteAngestellte,
        Personen,
        Berater,
    };

    CLand();
    explicit CLand(CSpielstand* spielstand);
    ~CLand() override;
    /// A new country in the registry.
    static CLand* Create();
    /// Takes the fixed data, and creates the association and the statistics.
    void InitAusWeltdaten(const SDBLand& datensatz, int datenbankId);

    /// The country of a type, or null.
    static CLand* GetLandByTyp(LaenderTyp typ);
    /// Null for a type outside 1 to 145.
    static const SLandDaten* GetLandDatenByTyp(LaenderTyp typ);

    const std::u16string& GetName() const override;
    const char16_t* GetKuerzel() const override;
    int GetId() const override { return m_iId; }
    WetterTyp GetWetter() const override { return m_eWetter; }
    std::uint8_t GetKlimazone() const override { return m_u8Klimazone; }
    Kontinent GetKontinent() const override { return m_eKontinent; }
    bool IstNordhalbkugel() const override { return m_bNordhalbkugel; }
    LaenderTyp GetTyp() const override { return m_eTyp; }
    int GetLigaKlasse() const override { return m_iLigaKlasse; }
    int GetZusatzrundenWert(TabellenArt art, int ligaId) const override;
    int GetTiefsteLigaStufe() const override;
    Saisonphase GetSaisonphase(const CDatum& datum) const override { return ::GetSaisonphase(datum); }
    int GetSpieltagAm(const CDatum& datum) const override;
    CDatum GetSaisonbeginn(bool aktuell) const override { return ::GetSaisonbeginn(aktuell); }
    CDatum GetSaisonende(bool aktuell) const override { return ::GetSaisonende(aktuell); }
    int GetAnzahlBerater() const override { return static_cast<int>(m_viBerater.size()); }
    IBerater* GetBerater(int index) const override;
    IBerater* GetBeraterById(int id) const override;
    const SLandDaten* GetLandDaten() const override { return GetLandDatenByTyp(m_eTyp); }
    CVerband* GetVerband() const override;
    void GetFreieAngestellte(std::vector<IAngestellter*>& angestellte, AufgabenTyp typ) const override;
    const std::u16string& GetVermittlerName2(int index) const override;
    const std::u16string& GetVermittlerName1(int index) const override;
    const std::u16string& GetVermittlerText(int index) const override;
    int GetVermittlerWert(int index) const override;
    bool IstSpielbar() const override { return m_bSpielbar; }
    int GetAnzahlLigen() const override { return static_cast<int>(m_vLigen.size()); }
    void GetLigenDerStufe(std::vector<ILiga*>& ligen, int stufe) const override;
    void GetLigenSortiert(std::vector<ILiga*>& ligen) const override;
    bool IstSaisonVersetzt() const override { return m_bSaisonVersetzt; }
    void GetPokale(std::vector<IPokal*>& pokale) const override;
    int GetPokalAm(const CDatum& datum) const override;
    const SLigaKonfig& GetLigaRegeln(int ligaId) const override;
    void GetPokalTeilnahmen(std::vector<std::pair<ITeam*, IPokal*>>& teilnahmen) const override;
    PlatzierungsArt GetPlatzierungsArt(const ILiga* liga, int platz) const override;
    int GetLigaIndex(const ILiga* liga, int, int) const override;
    CDatum GetTransferfensterDatum(TransferfensterGrenze grenze, bool aktuell) const override {
        return ::GetTransferfensterDatum(grenze, aktuell);
    }
    int GetErsteLigaId() const override;
    IPokal* GetNationalerPokal(bool ligapokal = false) const override;
    CVerband* GetZweitverband() const override;
    IStatistikLand* GetStatistik() const override;
    int GetAnzahlNationalteams() const override { return static_cast<int>(m_viNationalteams.size()); }
    ITeam* GetNationalteam(KaderTyp art) const override;
    int GetAnzahlSpielerDesJahres() const override { return static_cast<int>(m_vSpielerDesJahres.size()); }
    int GetSpielerDesJahresA(int index) const override;
    int GetSpielerDesJahresB(int index) const override;
    int GetSpielerDesJahres() const override { return m_iSpielerDesJahres; }
    int GetAnzahlTrainerDesJahres() const override { return static_cast<int>(m_vTrainerDesJahres.size()); }
    int GetTrainerDesJahresA(int index) const override;
    int GetTrainerDesJahresB(int index) const override;
    int GetTrainerDesJahres() const override { return m_iTrainerDesJahres; }
    const std::vector<SWahlergebnis>& GetAuszeichnungsliste() const override { return m_vAuszeichnungen; }
    int GetTorschuetzenkoenig() const override { return m_iTorschuetzenkoenig; }
    const std::vector<SWahlergebnis>& GetSpielerDesJahresListe() const override { return m_vSpielerDesJahres; }
    const std::vector<SWahlergebnis>& GetTrainerDesJahresListe() const override { return m_vTrainerDesJahres; }
    void GetQualifikationen(std::map<int, PlatzierungsArt>& qualifikationen) const override;
    int GetBesterScorer() const override { return m_iBesterScorer; }
    int GetNationalstadion() const override { return m_iNationalstadion; }
    std::u16string GetTrainerDesJahresName() const override { return m_wstrTrainerDesJahres; }
    bool IstTopLand() const override;
    int GetLandKategorie() const override;
    const std::vector<SRenommeeEintrag>& GetRenommeeListe() const override { return m_vRenommee; }
    bool IstVor(int teamIdA, int teamIdB) const override;
    int GetRangAbstand(int teamIdA, int teamIdB) const override;
    int GetRang(int teamId) const override;
    int GetRenommeeTeam(int index) const override;
    int GetRenommeeKlasseVon(int teamId) const override;
    int GetRenommeeKlasse(int index) const override;
    int GetWert68() const override { return m_aiWerte[0]; }
    int GetWert69() const override { return m_aiWerte[1]; }
    int GetWert70() const override { return m_aiWerte[2]; }
    const std::u16string& GetText71() const override { return m_aTexte[0]; }
    const std::u16string& GetText72() const override { return m_aTexte[1]; }
    const std::u16string& GetText73() const override { return m_aTexte[2]; }
    const std::u16string& GetText74() const override { return m_aTexte[3]; }
    const std::u16string& GetText75() const override { return m_aTexte[4]; }
    const std::u16string& GetText76() const override { return m_aTexte[5]; }
    const std::u16string& GetText77() const override { return m_aTexte[6]; }
    void GetWerbepartner(std::vector<ISponsor*>& sponsoren, int art) const override;
    int GetAnzahlPersonen() const override { return static_cast<int>(m_vPersonen.size()); }
    IPerson* GetPerson(int index) const override;

    void SetId(int id) { m_iId = id; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Land, m_iId}; }
    /// The country's ID in the world database.
    int GetDatenbankId() const { return m_iDBId; }
    /// The national association, and the continental one to which it belongs.
    int GetVerbandId() const { return m_iVerbandId; }
    int GetZweitverbandId() const { return m_iZweitverbandId; }
    void SetZweitverbandId(int id) { Setze(m_iZweitverbandId, id, Feld::Zweitverband); }
    /// Whether the leagues break from mid-December to late January, rather than over the new year only.
    bool HatWinterpause() const { return m_bWinterpause; }
    CStatistikLand* GetStatistikLand() const;
    /// A random one of the related countries, or null.
    CLand* GetZufallslandAusListe() const;
    /// No country limits foreigners.
    bool IstAuslaender(const IPerson*) const { return false; }

    // The country's texts, each kept as a key of its text table.
    const std::u16string& GetNationalpokalName() const;
    const std::u16string& GetLigapokalName() const;
    const std::u16string& GetHauptstadt() const;
    void SetName(const std::u16string& name);
    void SetNationalpokalName(const std::u16string& name);
    void SetLigapokalName(const std::u16string& name);
    void SetLogo1(const std::u16string& logo);
    void SetLogo2(const std::u16string& logo);

    // What belongs to the country registers here whenever it is created or loaded.
    /// A country whose leagues reach down to level 2 or 3 also joins the facade's list of such countries.
    void AddLiga(CLiga* liga);
    /// The club with its first and amateur team.
    void AddVerein(CVerein* verein);
    /// For a team that a club founds or dissolves later.
    void AddTeam(CTeam* team);
    void RemoveTeam(const CTeam* team);
    /// A league, club, team or sponsor that goes leaves the list of every country that holds it, whatever country it
    /// names now: the lists hold the objects themselves.
    static void Verlasse(const CLiga* liga);
    static void Verlasse(const CVerein* verein);
    static void Verlasse(const CTeam* team);
    static void Verlasse(const CSponsor* sponsor);
    void AddSponsor(CSponsor* sponsor);
    void AddSpieler(int spielerId) { m_viSpieler.push_back(spielerId); }
    /// Takes back the last AddSpieler, where it was this player's.
    void NimmLetztenSpielerZurueck(int spielerId) {
        if (!m_viSpieler.empty() && m_viSpieler.back() == spielerId) m_viSpieler.pop_back();
    }
    void RemoveSpieler(int spielerId);
    /// Part of the country's record, so only for a new national team.
    void AddNationalteam(int teamId);
    const std::vector<CLiga*>& GetLigen() const { return m_vLigen; }
    const std::vector<CVerein*>& GetVereine() const { return m_vVereine; }
    const std::vector<CTeam*>& GetTeams() const { return m_vTeams; }
    const std::vector<CSponsor*>& GetSponsoren() const { return m_vSponsoren; }
    /// The players of this nationality.
    const std::vector<int>& GetSpielerIds() const { return m_viSpieler; }
    const std::vector<int>& GetNationalteamIds() const { return m_viNationalteams; }
    /// The national team of that kind, or null.
    CTeam* GetNationalTeam(KaderTyp art) const;

    // Leagues.
    /// The top league, or null.
    CLiga* GetErsteLiga() const;
    /// The first league below the top level.
    CLiga* GetZweiteLiga() const;
    /// At most UNTERSTE_LIGASTUFE; KEINE_LIGASTUFE without leagues.
    int GetUntersteLigaStufe() const;
    /// The leagues of a level, in the country's order.
    int GetAnzahlLigenDerStufe(int stufe) const;
    void GetLigenDerStufe(std::vector<CLiga*>& ligen, int stufe) const;
    /// Amateur teams may play at this level and below.
    int GetAmateurTiefe() const;

    // The rules of the leagues. A league without rules answers 0.
    /// Also makes the country playable. A figure that counts teams or places is kept within a league's table.
    void AddLigaRegeln(int ligaId, const SLigaKonfig& regeln);
    /// Whether every figure of the rules that counts teams or places fits in a league's table, as AddLigaRegeln
    /// keeps them.
    static bool SindLigaRegelnMoeglich(const SLigaKonfig& regeln);
    /// Group A (`erste`) or group B of the second stage.
    SLigaRunde GetZusatzrunde(int ligaId, bool erste) const;
    /// The league's nominal size.
    int GetLigaTeamzahl(int ligaId) const;
    /// The league's teams in the relegation play-off, and the play-off's pairs.
    int GetRegelwertE(int ligaId) const;
    int GetRegelwertEHalbiert(int ligaId) const;
    /// How often each pair meets; 1 without rules.
    int GetLigaRundenzahl(int ligaId) const;
    /// For the league's nominal size.
    int GetLigaSpieltage(int ligaId) const;
    /// These three go by the league's actual size. The teams and rounds of the main round or of an active group;
    /// false for a group that is not played.
    bool GetRundenDaten(int ligaId, TabellenArt art, int* teams, int* durchgaenge) const;
    int GetSpieltageDerRunde(int ligaId, TabellenArt art) const;
    /// The main round's matchdays (`basis`) and group A's (`zusatz`, four for a play-off), and their sum.
    int GetSpieltageGesamt(int ligaId, int* zusatz = nullptr, int* basis = nullptr) const;
    /// The league's stages, from its rules and, for a group B with teams from below, from the league above.
    SSaisonplanung BerechneSaisonplanung(const CLiga* liga) const;
    /// The direct relegation places; GetAbgaenge adds those that lead into the play-off and group B.
    int GetAbsteigerzahl(int ligaId) const;
    int GetAbgaenge(int ligaId, bool mitGruppeB) const;
    /// A league's share of the places that the league above gives up: its direct relegation places, or with
    /// `MitRelegation` all its departures, shared out (rounded up) among the leagues of this level below it.
    /// The top league has none.
    int GetAufsteigerzahl(const CLiga* liga) const;
    int GetAufsteigerzahlMitRelegation(const CLiga* liga) const;

    // Classification.
    /// 1 to 10.
    std::uint8_t GetFussballNiveau() const;
    /// What the country's players are worth against a German player, by country or else by continent.
    float GetMarktwertFaktor() const;
    /// The range of playing strength of a league level.
    void GetLigaNiveau(int stufe, float* minimum, float* maximum) const;
    /// The range below the lowest league, scaled by a club's means when one is given. `nachTiefe` goes further
    /// down, to the level of the amateur teams.
    void GetLigaNiveauSkaliert(const CVerein* verein, float* untere, float* obere, bool nachTiefe) const;

    // Cups and qualification.
    /// The country's national cup, or its league cup; null when it has none.
    static CPokal* GetNationalerPokal(const CLand* land, bool ligapokal);
    /// The teams of the last national cup final.
    int GetPokalsieger() const { return m_iPokalsieger; }
    int GetPokalfinalist() const { return m_iPokalfinalist; }
    void SetPokalsieger(int teamId) { Setze(m_iPokalsieger, teamId, Feld::Pokalsieger); }
    void SetPokalfinalist(int teamId) { Setze(m_iPokalfinalist, teamId, Feld::Pokalfinalist); }
    /// A country without simulated leagues draws its ranking and its cup winner at the season start.
    int GetErsatzPokalsieger() const { return m_iErsatzPokalsieger; }
    /// The drawn ranking: the team at a place (from 0), and a team's place; -1 when there is none.
    int GetTeamIdAufPlatz(int platz) const;
    int GetPlatzVonTeam(int teamId) const;
    /// The teams' final places of the last season and what each earned in the continent's club competitions.
    const std::vector<SPlatzierungsEintrag>& GetQualiEintraege() const { return m_vQualiEintraege; }
    void SetQualiEintraege(std::vector<SPlatzierungsEintrag> eintraege);
    /// The team's entry, or one without place and code.
    SPlatzierungsEintrag GetQualiEintrag(int teamId) const;

    // Stadiums.
    void SetNationalstadion(int stadionId) { Setze(m_iNationalstadion, stadionId, Feld::Nationalstadion); }
    /// The stadium that ErzeugeNationalstadion has built, or -1.
    int GetErsatzstadion() const { return m_iErsatzstadion; }
    /// Builds the country of that type a home ground for its national teams, unless it has one, and returns it.
    static CStadion* ErzeugeNationalstadion(LaenderTyp typ);

    // Regions.
    /// Builds the regional map once the leagues have their teams.
    void InitRegionalkarte();
    bool HatRegionalkarte() const { return m_bRegionalkarte; }
    const CLandkarte* GetLandkarte() const { return m_pLandkarte.get(); }

    // The staff job market.
    const std::vector<int>& GetFreieAngestellteIds() const { return m_viFreieAngestellte; }
    /// Appends the free staff of that type in the market's order. The kept types are brought up to date first, so
    /// that only the staff of that type are read.
    void GetFreieAngestellte(std::vector<CAngestellte*>& angestellte, AufgabenTyp typ);
    /// Puts a person on the market, out of his club; a managing director who is a manager seeks a manager's post.
    void AddFreierAngestellter(IAngestellter* angestellter);
    void AddFreierAngestellterNachId(int id);
    /// False when he was not on the market.
    bool RemoveFreierAngestellter(int id);
    /// The best free one whom the club can attract, or with `erzeugen` a new one. He stays on the market. `ausser` is
    /// never the one found: a club does not take back the man it has just sent away.
    CAngestellte* SucheFreienAngestellten(CVerein* verein, AufgabenTyp typ, bool erzeugen,
                                          const CAngestellte* ausser = nullptr);

    // People. The pool holds the world database's records that have not been given out yet.
    /// A world-database person record for the pool.
    void AddDatensatz(const SDBPerson& datensatz);
    /// Takes the record with that key out of the pool; false when there is none.
    bool NimmDatensatz(int id, SDBPerson& datensatz);
    /// Give a generated person the name and age of a fitting record, which leaves the pool; false when there is
    /// none. A referee's record fits by its competence, a staff member's by his job, quality and nationality.
    bool BesetzeSchiedsrichter(CSchiedsrichter* schiedsrichter, int minimum, int maximum);
    bool BesetzeAngestellten(IAngestellter* angestellter, int qualitaet);
    /// A public figure outside football, and a players' agent, from a record; without a nationality he is of
    /// this country.
    void AddPersonAusDatensatz(const SDBPerson& datensatz);
    void AddBeraterAusDatensatz(const SDBPerson& datensatz);
    /// Ten agents with generated names.
    void ErzeugeBerater();
    const std::vector<int>& GetBeraterIds() const { return m_viBerater; }
    /// The five player finders, unless the country has them.
    void ErzeugeVermittler();
    /// One of the five player finders, or null.
    const CLandPerson* GetVermittler(int index) const;
    /// -1 without such a finder.
    int GetVermittlerHonorar(int index, const CTeam* team, const ISpieler* spieler) const;

    // Sponsors. Kinds run from 1 to 3.
    /// The next sponsor of the pool of that kind for a league level; an empty or used-up pool is drawn afresh.
    CSponsor* GetNaechstenWerbepartner(int stufe, int art);
    /// Draws the pool of a kind from the country's fitting sponsors; the level's other pools are emptied.
    void FuelleWerbepartnerPool(int art, int stufe);

    // The season.
    /// Draws the day's weather from the country's climate zone and the month.
    void BestimmeWetter(const CDatum& datum);
    /// The class of the most renowned team of a country; the least renowned are of class 1.
    static constexpr int HOECHSTE_RENOMMEEKLASSE = 13;
    /// Ranks the senior teams by renown and gives each its class, from 13 down to 1.
    void BerechneRenommeeKlassen();
    /// Empties the awards of the year and checks the referees; in the first season also ranks the teams by renown.
    void BeginneSaison();
    /// Retires the referees who fail their season check, and generates those that the league levels lack.
    void PruefeSchiedsrichter();
    /// For a country without simulated leagues: draws its teams' ranking and, in Europe, its substitute cup winner.
    void LoseRanglisteAus();
    /// A team from outside the leagues to move up into this one; founds a club when there is none.
    CTeam* WaehleAufsteiger(const CLiga* liga);
    /// The candidate whose city lies nearest to one of the league's regions, or else a random one; null when
    /// there are none. The chosen team is marked.
    CTeam* WaehleNaechstenAufsteiger(const std::vector<CTeam*>& kandidaten, const CLiga* liga) const;
    static CTeam* WaehleZufaelligenAufsteiger(const std::vector<CTeam*>& kandidaten);
    /// A new computer club of this country for a league level; returns its first team.
    CTeam* GruendeVerein(int stufe);
    /// Decides promotion and relegation, once all leagues are over.
    void StarteAufAbstieg();
    bool IstAufAbstiegBerechnet() const { return m_bAufAbstiegBerechnet; }
    /// Whether every pending move is one the season could have decided: a club team of this country, from and into
    /// no league or one of this country's. The moves are read before the teams, so this is asked once all are there.
    bool SindLigawechselMoeglich() const;
    /// Whether the drawn ranking places only this country's club teams, as the season start draws it; it is read
    /// before the teams, so this is asked once all are there.
    bool IstGelosteRanglisteMoeglich() const;
    /// Whether the qualification entries, the national cup's last winner and finalist and the substitute cup winner
    /// name only club teams, each by its ID, or none yet, as the international qualification and the cups fill them;
    /// they are read before the teams, so this is asked once all are there.
    bool SindQualifikationenMoeglich() const;
    /// Whether the stadiums, the free staff, the agents and the sponsors of the pools that the country names are each
    /// named by their ID, or are no longer there: a stadium hosts its finals and national teams, its clubs hire from
    /// its market, its players are given its agents and its clubs sign with the sponsors of its pools. They are read
    /// before those objects, so this is asked once all are there.
    bool NenntAllesPerId() const;
    /// The moves decided after the last matchday, carried out at the season end.
    const std::vector<AufAbstiegsWechsel>& GetLigawechsel() const { return m_vLigawechsel; }
    /// Applies promotion and relegation, ends the leagues' and cups' season and ranks the teams by renown anew.
    void BeendeSaison();
    /// Notes the top league's best scorer and its top goal scorer, whom the player's statistics honour.
    void ErmittleTorjaeger();

    // The awards of the year.
    /// The whole election, with its results, statistics and honours.
    void WaehleTrainerDesJahres();
    /// Draws the votes of the first three in a top league of that size.
    static std::array<int, 3> LoseStimmenAus(int teams);
    /// The winner's share of those votes: half the league and up to a quarter more.
    static int LoseSiegerstimmen(int teams);
    /// Three quarters of the votes the winner left, shared by the second and the third.
    static std::array<int, 2> LoseZweitenUndDritten(int teams, int siegerstimmen);
    void SetTrainerDesJahres(int id) { Setze(m_iTrainerDesJahres, id, Feld::TrainerDesJahres); }
    /// Also notes the title in the player's statistics.
    void SetSpielerDesJahres(int spielerId);
    void AddTrainerDesJahresErgebnis(int id, int stimmen);
    void AddSpielerDesJahresErgebnis(int spielerId, int stimmen);
    /// A player whom the sports gala honours for his goals.
    void AddAuszeichnung(int spielerId, int tore);

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    void SaveDelta(CSpielstand* spielstand);
    void LoadDelta(CSpielstand* spielstand);

private:
    /// Ten sponsors of each kind for one league level, handed out in turn.
    struct SWerbepool {
        static constexpr std::size_t GROESSE = 10;
        static constexpr std::size_t ARTEN = 3;

        SWerbepool();
        std::array<std::array<std::int32_t, GROESSE>, ARTEN> ids{};
        std::array<std::uint8_t, ARTEN> naechster{};

        template <class Archiv>
        void Felder(Archiv& a);
    };

    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a);
    template <class Archiv>
    void Attribute(Archiv& a);
    template <class Archiv>
    void PersonenFelder(Archiv& a);
    template <class Archiv>
    void KartenFelder(Archiv& a);
    template <class Archiv>
    void VermittlerFelder(Archiv& a);
    template <class Archiv>
    void PoolFelder(Archiv& a);
    void TrageInTypindexEin();
    /// Fails a load whose league rules or renown ranking no game makes.
    template <class Archiv>
    void PruefeLigaRegeln(Archiv& a) const;
    template <class Archiv>
    void PruefeRenommee(Archiv& a) const;
    /// Fails a load whose weather, continent or league class is none of the game's.
    template <class Archiv>
    void PruefeAttribute(Archiv& a) const;
    void BaueRenommeeIndex();
    /// Whether m_vFreieTypen holds the type of each free staff member as it stands.
    bool FreieTypenGelten() const;
    /// Reads the type of each free staff member anew.
    void LiesFreieTypen();
    /// Brings m_vFreieTypen up to date: while the changes of type since it held are known by ID, only the entries
    /// of those who changed are read; else every one.
    void FrischeFreieTypenAuf();
    /// Appends the free staff of that type in the market's order: with `typenGelten` only those whose kept type is
    /// that one or unknown are read, else every one.
    void SammleFreieAngestellte(std::vector<CAngestellte*>& angestellte, AufgabenTyp typ, bool typenGelten) const;
    void BaueRegionalkarte(const std::vector<CLiga*>& ligen);
    const SLigaKonfig* FindeLigaRegeln(int ligaId) const;
    int VerteileAufstiegsplaetze(const CLiga* liga, int plaetze) const;
    void LosePlaetzeAus(const std::vector<CTeam*>& teams);
    void LoseErsatzPokalsiegerAus(int plaetze);
    int GetTeamIdAufEndplatz(int platz) const;

    int m_iId = -1;
    int m_iDBId = -1;
    LaenderTyp m_eTyp = LaenderTyp::GER;
    std::uint32_t m_u32Name = UINT32_MAX;
    std::uint32_t m_u32NationalpokalName = 0;
    std::uint32_t m_u32LigapokalName = 0;
    std::uint32_t m_u32Logo1 = UINT32_MAX;
    std::uint32_t m_u32Logo2 = UINT32_MAX;
    std::uint32_t m_u32Hauptstadt = UINT32_MAX;
    std::array<int, 3> m_aiWerte{0, 0, -1};
    std::array<std::u16string, 7> m_aTexte;
    std::vector<int> m_viVerwandteLaender; ///< IDs of the world database

    bool m_bSpielbar = false;
    bool m_bNordhalbkugel = true;
    bool m_bSaisonVersetzt = false;
    bool m_bRegionalkarte = false;
    bool m_bWinterpause = false;
    WetterTyp m_eWetter = WetterTyp::Sonne;
    std::uint8_t m_u8Klimazone = 1;
    Kontinent m_eKontinent = Kontinent::Keiner;
    int m_iLigaKlasse = 4;

    int m_iVerbandId = -1;
    int m_iZweitverbandId = -1;
    int m_iNationalstadion = -1;
    int m_iErsatzstadion = -1;
    std::vector<int> m_viNationalteams;
    std::map<int, SLigaKonfig> m_mapLigaRegeln;
    std::unique_ptr<CLandkarte> m_pLandkarte;

    bool m_bAufAbstiegBerechnet = false;
    std::vector<AufAbstiegsWechsel> m_vLigawechsel;
    std::map<int, int> m_mapGelosteRangliste; ///< team to place
    std::vector<SPlatzierungsEintrag> m_vQualiEintraege;
    int m_iErsatzPokalsieger = -1;
    int m_iPokalsieger = -1;
    int m_iPokalfinalist = -1;
    std::vector<SRenommeeEintrag> m_vRenommee;

    int m_iBesterScorer = -1;
    int m_iTorschuetzenkoenig = -1;
    int m_iSpielerDesJahres = -1;
    int m_iTrainerDesJahres = -1;
    std::u16string m_wstrTrainerDesJahres;
    std::vector<SWahlergebnis> m_vSpielerDesJahres;
    std::vector<SWahlergebnis> m_vTrainerDesJahres;
    std::vector<SWahlergebnis> m_vAuszeichnungen;

    std::vector<int> m_viFreieAngestellte;
    std::vector<int> m_viNeueAngestellte; ///< since the last delta, like the next
    std::vector<int> m_viEntfernteAngestellte;
    std::vector<SDBPerson> m_vDatensaetze;
    std::vector<std::unique_ptr<CPerson>> m_vPersonen;
    std::vector<int> m_viBerater;
    std::vector<CLandPerson> m_vVermittler; ///< none or five
    std::array<SWerbepool, UNTERSTE_LIGASTUFE + 1> m_aWerbepools;

    // Not stored.
    /// Beside m_viFreieAngestellte, the type of each one as it stood when he came onto the list or when the list was
    /// last read (a mark that says "unknown" for one not found then or of a type beyond a byte), so that a search for
    /// one type reads only the staff of that type instead of every free one. Trusted while the list has as many
    /// entries and no registered staff member has changed his type since m_u64FreieTypenStand
    /// (CAngestellte::GetTypstand), 0 for never.
    std::vector<std::uint8_t> m_vFreieTypen;
    std::uint64_t m_u64FreieTypenStand = 0;
    /// By team ID, the place in the renown ranking (the upper half) and the class (the lower half) that the last build
    /// of the index gave, each kept until a build gives the team anew; place -1 and class 1 for a team never given.
    /// Every player's weekly wage check reads his team's class: a country's teams took their IDs one after another,
    /// so they lie close together in an array from the smallest ID it was given, one read each. IDs outside the
    /// registries' range, and those that would spread the array far beyond what the ranking's teams fill, are kept in
    /// the map, which holds none of the IDs that the array spans.
    void SetzeRenommeeRang(int teamId, std::uint64_t rang, std::size_t teams);
    std::uint64_t RenommeeRang(int teamId) const;
    std::vector<std::uint64_t> m_vRenommeeIndex;
    int m_iRenommeeIndexBasis = 0;
    std::map<int, std::uint64_t> m_mapRenommeeSonst;
    std::vector<CLiga*> m_vLigen;
    std::vector<CVerein*> m_vVereine;
    std::vector<CTeam*> m_vTeams;
    std::vector<CSponsor*> m_vSponsoren;
    std::vector<int> m_viSpieler;
    bool m_bRegistriert = false; ///< in the facade's list of countries with deep league systems
};
SPIELKERN_KONKRET(ILand, CLand);
