#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Block.h"
#include "spielkern/ITeam.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "teams/Kader.h"
#include "teams/Kaderzusammensetzung.h"
#include "training/Wochentrainingsplan.h"

class CAngestellte;
class CDateninitialisierung;
class CEreignis;
class CSerialTabelle;
class CLand;
class CLiga;
class CPerson;
class CPokal;
class CRenomee;
class CSpielbericht;
class CStatistikNationalteam;
class CStatistikTeamSaison;
class CSystem;
class CTaktik;
class CTaktikAssistent;
class CTrainingslager;
class CUser;
class CVereinsbestandteileUser;
class CWerbepartner;
class CWerbevertrag;
struct SDBTeam;

/// A team's players by the state of their contracts.
struct SSpielerNachVertrag {
    std::vector<CSpieler*> m_vKommende; ///< Outside the squad at present, and due to join it.
    std::vector<CSpieler*> m_vBleibende;
    std::vector<CSpieler*> m_vAusgeliehene; ///< On loan with this team.
    std::vector<CSpieler*> m_vGehende;      ///< Have signed for another club.
    std::vector<CSpieler*> m_vAuslaufende;  ///< Their contracts end with this season.
};

/// A scout's recommendation.
struct SEmpfehlung {
    std::int32_t m_iSpielerId = -1;
    float m_fGeschaetzteStaerke = 0;
    std::int32_t m_iWert = 0;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId, m_fGeschaetzteStaerke, m_iWert);
    }
};

/// A squad with all that a team carries from week to week.
class CTeam : public CKader, public ITeam {
public:
    SPIELKERN_AUS_BLOECKEN(CTeam)

    explicit CTeam(KaderTyp typ);
    explicit CTeam(CSpielstand* spielstand);
    ~CTeam() override;

    static CTeam* Aus(CKader* kader) {
        return kader->GetKaderKlasse() == KaderKlasse::Jugend ? nullptr : static_cast<CTeam*>(kader);
    }

    /// Also creates the team's season statistic.
    void SetId(int id) override;
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    void Unpack(CSpielstand* spielstand) override;
    void Pack(CSpielstand* spielstand, bool leeren) override;
    bool RemoveSpieler(CSpieler* spieler, bool direkt = false) override;
    void AddSpieler(CSpieler* spieler, bool direkt = false) override;
    int HandleBefehl(std::uint32_t befehl, CBefehlsDaten daten) override;

    // ITeam
    ILiga* GetLiga() const final;
    IVerein* GetVerein() const final { return CKader::GetVerein(); }
    IStatistikTeamSaison* GetStatistikTeamSaison() const final;
    float GetGrundStaerkeSumme() const final;
    bool IstAmateurteam() const final { return GetKaderTyp() == KaderTyp::Amateure; }
    bool IstProfiteam() const final { return GetKaderTyp() == KaderTyp::Profis; }
    bool IstTopteam() const final { return m_stFlags.topteam; }
    std::uint8_t GetByte7() const final { return m_u8Anzeigewert1; }
    int GetAufstellungsvorgabe() const final { return m_iAufstellungsvorgabe; }
    ISpieler* GetKapitaen() const final;
    int GetKapitaenId() const final { return m_iKapitaenId; }
    int GetMannschaftsratId(std::uint8_t sitz) const final {
        return sitz < m_aiRatsmitglieder.size() ? m_aiRatsmitglieder[sitz] : -1;
    }
    std::uint8_t GetStimmung() const final { return m_u8Stimmung; }
    std::uint8_t GetDisziplin() const final { return m_u8Disziplin; }
    bool GetFlagBit0() const final { return m_stFlags.gruppentraining; }
    std::unique_ptr<IWochentrainingsplan> CreateTrainingsplan() const final;
    IWochentrainingsplan* FindTrainingsplan(std::uint8_t woche) final;
    float GetDurchschnittMotivation(bool ganzerKader) const final;
    float GetDurchschnittFaehigkeit(int faehigkeit, bool ganzerKader) const final;
    float GetDurchschnittKondition(bool ganzerKader) const final;
    float GetDurchschnittFrische(bool ganzerKader) const final;
    std::uint32_t GetOffensivwert() const final;
    std::uint8_t GetTrainingsstandArt4() const final { return m_u8TrainingsstandArt4; }
    std::uint8_t GetTrainingsstandArt8() const final { return m_u8TrainingsstandArt8; }
    std::uint32_t GetDefensivwert() const final;
    float GetKonditionBegrenzt(bool ganzerKader) const final {
        return std::clamp(GetDurchschnittKondition(ganzerKader), 0.0f, 120.0f);
    }
    float GetFrischeBegrenzt(bool ganzerKader) const final {
        return std::clamp(GetDurchschnittFrische(ganzerKader), 0.0f, 120.0f);
    }
    float GetMotivationBegrenzt(bool ganzerKader) const final {
        return std::clamp(GetDurchschnittMotivation(ganzerKader), 0.0f, 125.0f);
    }
    float GetFormTop18() const final;
    int GetAnzahlTorhueter() const final { return GetAnzahlSpielerImMannschaftsteil(MannschaftsteilTyp::Torwart); }
    int GetAnzahlAbwehrspieler() const final { return GetAnzahlSpielerImMannschaftsteil(MannschaftsteilTyp::Abwehr); }
    int GetAnzahlMittelfeldspieler() const final {
        return GetAnzahlSpielerImMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
    }
    int GetAnzahlStuermer() const final { return GetAnzahlSpielerImMannschaftsteil(MannschaftsteilTyp::Sturm); }
    int GetWert33() const final { return m_iFormfoerderungSpieler; }
    std::uint8_t GetByte34() const final { return m_u8FormfoerderungModus; }
    std::uint8_t GetByte35() const final { return m_u8Kapitaenswechsel; }
    std::uint8_t GetByte36() const final { return m_u8FormSchuebe; }
    bool GetFlagBit1() const final { return m_stFlags.formSchub; }
    int GetId() const final { return CKader::GetId(); }
    int GetLigaId() const final { return m_iLigaId; }
    int GetLandId() const override;
    float GetAufstellungsstaerke() const final;
    /// The same, and the players it counted, as `GetAnzahlAufgestellte` counts them.
    float GetAufstellungsstaerke(int& aufgestellt) const;
    /// Whether `GetAufstellungsstaerke` counts the squad player `spieler`, whose place in this team's own line-up is
    /// `eigenerPlatz` (-1 for none): a club team's own players by that place, the others by the line-up of the team
    /// they stand in.
    bool ZaehltZurAufstellungsstaerke(const CSpieler& spieler, int eigenerPlatz) const;
    float GetPositionsstaerkeSumme() const final;
    float GetKaderstaerke() const final;
    bool IstAufgestellt(int spielerId) const final;
    int GetAnzahlSpielerImMannschaftsteil(MannschaftsteilTyp teil) const final;
    int GetAnzahlSpieler() const final { return CKader::GetAnzahlSpieler(); }
    ISpieler* GetSpieler(std::uint32_t index) const final;
    float GetTorwartStaerke() final { return GetMannschaftsteilStaerke(MannschaftsteilTyp::Torwart, false, false); }
    float GetAbwehrStaerke(bool mitFitness) final {
        return GetMannschaftsteilStaerke(MannschaftsteilTyp::Abwehr, mitFitness, false);
    }
    float GetMittelfeldStaerke(bool mitFitness) final {
        return GetMannschaftsteilStaerke(MannschaftsteilTyp::Mittelfeld, mitFitness, false);
    }
    float GetSturmStaerke(bool mitFitness) final {
        return GetMannschaftsteilStaerke(MannschaftsteilTyp::Sturm, mitFitness, false);
    }
    int GetAnzahlAufgestellte() const final { return ZaehleAufgestellte(MannschaftsteilTyp::Keiner); }
    int GetAnzahlAufgestellteMittelfeld() const final { return ZaehleAufgestellte(MannschaftsteilTyp::Mittelfeld); }
    int GetAnzahlAufgestellteAbwehr() const final { return ZaehleAufgestellte(MannschaftsteilTyp::Abwehr); }
    int GetAnzahlAufgestellteSturm() const final { return ZaehleAufgestellte(MannschaftsteilTyp::Sturm); }
    int GetAnzahlAufgestellteTorhueter() const final { return ZaehleAufgestellte(MannschaftsteilTyp::Torwart); }
    bool IstAufstellungUnvollstaendig() const final { return GetAnzahlAufgestellte() < 11; }
    void VergibRueckennummern() final;
    void VergibFreieRueckennummern() final;
    int GetFreieRueckennummer(MannschaftsteilTyp teil) const final;
    bool HatWochentermine() const final;
    int ZaehleWochentermine(const CDatum& datum) const final;
    int ZaehleAufgestellteReserviert61() const final;
    int GetAnzahlAufgestellteAmateure() const final;
    TeamTyp GetTeamTyp() const final { return m_u8TeamTyp; }
    int GetAnzahlAmateure() const final;
    int GetAnzahlNichtAmateure() const final { return GetAnzahlSpieler() - GetAnzahlAmateure(); }
    ITeam* GetNaechsterGegner(SNaechstesSpiel& spiel, bool ohneTermine) const final;
    ISpielbericht* GetAktuellesSpiel() const final;
    void GetSpielerImMannschaftsteil(MannschaftsteilTyp teil, bool nachAufstellung,
                                     std::vector<ISpieler*>& spieler) const final;
    IAufstellung* GetAufstellung() final;
    bool IstSaisonzielErreicht(ZielBereich bereich, int teilziel, bool vorsaison) const final;
    bool HatSaisonzielUebertroffen(int abstand, bool vorsaison) const final;
    bool IstPokalzielErreicht(bool international) const final;
    void GetTermine(std::vector<SSpielTermin>& termine) const final;
    SaisonzielTyp GetSaisonziel() const final { return static_cast<SaisonzielTyp>(m_stSaisonziel.Saisonziel); }
    int GetNatPokalziel() const final { return m_stPokalziele.NatPokalziel; }
    int GetIntPokalziel() const final { return m_stPokalziele.IntPokalziel; }
    VorstandszielTyp GetVorstandsziel() const final {
        return static_cast<VorstandszielTyp>(m_stPokalziele.Vorstandsziel);
    }
    FinanzzielTyp GetFinanzziel() const final { return m_iFinanzziel; }
    bool HatStadionziel(int teilziel) const final { return Enthaelt(m_viStadionziele, teilziel); }
    void GetStadionziele(std::vector<int>& teilziele) const final { teilziele = m_viStadionziele; }
    ITrainer* GetTrainer() const final;
    const std::vector<int>& GetProbetrainingSpieler() const final { return m_viProbetrainingSpieler; }
    const std::vector<SProbetrainingEintrag>& GetProbetrainingEintraege() const final {
        return m_vstProbetrainingEintraege;
    }
    const std::vector<int>& GetListe86() const final { return m_viEingeladeneSpieler; }
    int GetWert87() const final { return m_stPokalziele.torwartSchwerpunkt; }
    int GetWert87Vorwoche() const final { return m_stPokalziele.torwartSchwerpunktVorwoche; }
    std::uint8_t GetByte89() const final { return m_u8Anzeigewert2; }
    ISystem* GetSystem() final;
    ISystem* GetManagerSystem() const final;
    bool IstAufsteiger() const final;
    bool IstAbsteiger() const final;
    const std::vector<std::pair<int, int>>* GetUserWertepaare() const final;
    ISpieler* GetSpielerAufPosition(int platz) const final { return CKader::GetSpielerAufPosition(platz); }
    IKader* GetKader() final { return this; }
    ISystem* GetGespeichertesSystem(int index) const final;
    void GetVerbleibendeSpieler(const CDatum& datum, std::vector<ISpieler*>& spieler) const final;
    void Unbelegt99() const final {}
    bool EnthaeltSpieler(int id) const final { return CKader::EnthaeltSpieler(id); }
    void GetFormTabelle(std::array<int, 6>& form, bool nurHeim) const final;
    void GetPokale(bool mitAusgeschiedenen, std::vector<IPokal*>& pokale) const final;
    std::int8_t GetPlatzwert(PlatzwertTyp tabelle) const final;
    bool EnthaeltId104(int id) const final { return Enthaelt(m_viSaisonliste1, id); }
    bool EnthaeltId105(int id) const final { return Enthaelt(m_viSaisonliste2, id); }
    void Saisonwechsel() final;
    ISponsor* Hauptsponsor() const final;
    ISponsor* Nebensponsor1() const final;
    ISponsor* Nebensponsor2() const final;
    ISponsor* Ausruester() const final;
    IWerbepartner* Bandenwerbung() const final;
    IWerbevertrag* GetHauptsponsorVertrag() const final;
    IWerbevertrag* GetNebensponsorVertrag1() const final;
    IWerbevertrag* GetNebensponsorVertrag2() const final;
    IWerbevertrag* GetAusruesterVertrag() const final;
    IWerbevertrag* GetBandenwerbungVertrag() const final;
    IWerbevertrag* GetWerbevertrag(WerbevertragArt art, int nummer) const final;
    int GetAnzahlTermine() const final { return static_cast<int>(m_vstTermine.size()); }
    CDatum GetTerminDatum(int index) const final;
    bool GetTermin(int index, SSpielTermin& termin) const final;
    void GetFreundschaftsspielKandidaten(SFreundschaftsspielAnfrage& anfrage, std::vector<int>& teamIds) const final;
    /// The range as a front end reads it: the club's finance level that it reads stores nothing.
    void GetStaerkebereich(float& min, float& max, bool saisonwechsel) const final;
    /// The range as the game reads it.
    void Staerkebereich(float& min, float& max, bool saisonwechsel) const;
    std::uint8_t GetPlatzVorsaison() const final { return m_u8PlatzVorsaison; }
    int GetLigaIdVorsaison() const final { return m_iLigaIdVorsaison; }
    float GetMannschaftsteilStaerke(MannschaftsteilTyp teil, bool mitFitness, bool nachMannschaftsteil) final;
    /// The same measured in the line-up that the team has.
    float MissMannschaftsteil(MannschaftsteilTyp teil, bool mitFitness, bool nachMannschaftsteil) const;
    /// The same for the game's own preparation of a match: a team outside the leagues whose eleven is short gets the
    /// eleven that the assistant chooses, and keeps it, before it is measured.
    float MannschaftsteilStaerkeMitElf(MannschaftsteilTyp teil, bool mitFitness, bool nachMannschaftsteil);
    std::uint32_t SummeAuflaufpraemien(const std::vector<int>& spielerIds) const final;
    std::uint32_t SummePunktpraemien(const std::vector<int>& spielerIds, int punkte) const final;
    ISpielbericht* GetLetztesHeimspiel() const final;
    ISpielbericht* GetLetztesSpiel() const final;
    IStatistikNationalteam* GetStatistikNationalteam() const final;
    std::uint8_t GetTabellenplatz() const final;
    void GetTop18(std::vector<ISpieler*>& spieler) const final;
    ITaktik* GetTaktik() final;
    IPokal* IstImNatPokal() const final;
    IPokal* GetIntPokal() const final;
    std::uint8_t GetByte136() const final { return m_u8VorstandszielPause; }
    int GetZielwert() const final { return m_iZielwert; }
    float GetDurchschnittsalter() const final;
    AufAbstiegTyp GetAufAbstieg() const final { return static_cast<AufAbstiegTyp>(m_stSaisonziel.AufAbstieg); }
    int BerechneListenbetrag(const std::vector<int>& liste) const final;
    void GetSpielerNachMannschaftsteil(std::vector<ISpieler*>& spieler, std::uint8_t maske) const final {
        CKader::GetSpielerNachMannschaftsteil(spieler, maske);
    }
    void GetFaehigkeitsband(int faehigkeit, float& schnitt, float& sehrSchwach, float& schwach, float& stark,
                            float& sehrStark) const final;
    int GetRenomeeSumme() const final;
    int GetRenomee() const final;
    int GetVereinsKategorie() const final;
    int GetInternationaleKlasse() const final;
    IRenomee* GetRenomeeObjekt() const final;
    /// The financial level worked out now, without moving the stored one: what a front end reads.
    std::uint8_t GetFinanzlage() const final;
    /// The financial level as the game reads it: worked out and stored.
    std::uint8_t Finanzlage() const;
    /// Whether a living CFinanzlageMerker keeps this team's level, so that reading it again changes nothing.
    bool IstFinanzlageGemerkt() const;
    /// Asks the memory ahead for what the week's close of a player reads of his squad: its first lines, which hold
    /// the squad's own fields, the coach it keeps and its league, and the line of the financial level kept for the
    /// week. For the squad of a player a few places ahead of the close's walk, whose kind is not known without the
    /// read that is to be asked for: a youth squad is shorter, and a request past its end reads nothing and cannot
    /// fault.
    [[gnu::always_inline]] static void HoleWochenfelderVor(const CKader* kader);
    /// Asks the memory ahead for the line that holds the squad's list of its forwards, for a forward a few places
    /// ahead of the close's walk, in the way of HoleWochenfelderVor.
    [[gnu::always_inline]] static void HoleStuermerlisteVor(const CKader* kader);
    /// The list of forwards that GefundeneStuermer() last made, as it stands, whether it still holds or not; null for
    /// a youth squad. Only for asking the memory ahead for its players, as they may have left the squad since.
    static const std::vector<const CSpieler*>* LetzteStuermerliste(const CKader* kader) {
        return kader->GetKaderKlasse() == KaderKlasse::Jugend ? nullptr
                                                              : &static_cast<const CTeam*>(kader)->m_vStuermer;
    }
    /// The class kept for the season, or, before the game has read it, the class worked out now without keeping it.
    std::uint8_t GetTeamklasse() const final;
    /// The class as the game reads it: worked out on the first reading of a season and kept.
    std::uint8_t Teamklasse() const;
    int GetManagerwertA() const final;
    int GetManagerwertB() const final;
    std::uint8_t GetManagerwertC() const final;
    const std::vector<int>* GetManagerlisteA() const final;
    const std::vector<int>* GetManagerlisteB() const final;
    int GetManagerwertD() const final;
    int GetTeamgeistNote() const final;
    int GetGesamtstimmung() const final;
    int GetTrainerwert() const final;
    std::uint8_t GetSpielbrisanz() const final;
    SaisonzielTyp GetErreichtesSaisonziel() const final;
    std::uint8_t GetPrognoseplatz() const final;
    std::uint8_t GetZielplatz() const final { return m_u8Zielplatz; }
    std::uint8_t GetStaerkerang(const ISpieler* spieler) const final;
    /// The two answers as a front end reads them: the financial level and the class that they read store nothing.
    bool ErmittleTransferbedarf(int spielerId, int unbenutzt) const final;
    bool IstSpielerAbgebbar(ISpieler* spieler) const final;
    /// The same as the game reads them.
    bool Transferbedarf(int spielerId) const;
    bool SpielerAbgebbar(ISpieler* spieler) const;
    std::uint8_t ZaehleVerlieheneSpieler() const final;
    /// The band by the class that GetTeamklasse gives.
    void GetStaerkeband(int rolle, float& min, float& max) const final;
    /// The band by the class that Teamklasse gives.
    void Staerkeband(int rolle, float& min, float& max) const;
    /// The band by the class that Teamklasse gives, as the class's table holds it: the class offset is not in it, as
    /// the squad roles measure a player's strength less that offset against it.
    void Klassenband(int rolle, float& min, float& max) const;
    /// Team classes run from 1 (weakest) to this; 0 stands for a class not yet worked out this season.
    static constexpr std::uint8_t kHoechsteTeamklasse = 12;
    /// The class offset runs from the poorest level's cut with a promoted team's (-1.5 and -0.5) to a level 5 team's
    /// gain with the Champions League holder's (0.5 and 1.0).
    static constexpr float kKleinsterKlassenoffset = -2.0f;
    static constexpr float kGroessterKlassenoffset = 1.5f;
    /// The squad role (KaderRolle) of a player of that strength, by the bands of the four roles: for a team of the
    /// classes 1 to 12, which have bands.
    std::int32_t KaderRolleBei(float staerke) const;

private:
    struct STeamklasse {
        std::uint8_t klasse = 1;
        float offset = 0;
    };
    /// The class and its offset from the team's league, money and success now; `speichern` stores the financial
    /// level that it reads.
    STeamklasse BerechneTeamklasse(bool speichern) const;
    static void BandDerKlasse(const STeamklasse& klasse, int rolle, float& min, float& max);
    /// The class and offset as this reading takes them: those of Teamklasse, or while the game only looks those of
    /// GetTeamklasse.
    STeamklasse GeleseneTeamklasse() const;
    /// GetTeamklassenoffset before the game has read the class this season.
    float OffsetOhneKlasse() const;

public:
    TrainingsTyp* GetTrainingseinheitVortag(const CDatum& datum) final;

    // The objects around the team; each null when there is none.
    virtual CLand* GetLand() const;
    CLiga* GetLigaObjekt() const { return Finde<CLiga>(m_iLigaId); }
    /// The human manager of the team's club.
    CUser* GetManager() const;
    CVereinsbestandteileUser* GetUserBestandteile() const;
    CTrainer* GetTrainerObjekt() const;
    int GetTrainerId() const { return m_iTrainerId; }
    CRenomee* Renomee() const { return m_pRenomee.get(); }
    /// Asks the memory ahead for where the team keeps its renown, for a walk over many teams that reads it.
    void HoleRenomeeZeigerVor() const { __builtin_prefetch(&m_pRenomee); }
    CAufstellung* GetAufstellungObjekt() const { return m_clAufstellung.get(); }
    CTaktik* GetTaktikObjekt() const { return m_clTaktik.get(); }
    CSystem* GetAufstellungsSystem() const;
    CSystem* GetAktivesSystem() const { return GetAufstellungsSystem(); }
    CSystem* GetManagerSystemObjekt() const;
    CSystem* GetErstesGespeichertesSystem() const;
    CWerbevertrag* GetHauptsponsorVertragObjekt() const;
    CWerbevertrag* GetAusruesterVertragObjekt() const;
    CStatistikTeamSaison* GetStatistikTeamSaisonObjekt() const;
    CStatistikNationalteam* GetStatistikNationalteamObjekt() const;
    /// The player whom this one marks in a human manager's team, or -1.
    int GetUserWert(int spielerId) const;

    // Plain values
    bool IstAufstiegskandidat() const { return m_stFlags.aufstiegskandidat; }
    bool IstWochenabschlussErfolgt() const { return m_stFlags.wochenabschluss; }
    bool HatVerletzungsschutz() const { return m_stFlags.verletzungsschutz; }
    /// The note on why promotion or relegation did not follow the table (AufAbstiegsVermerk).
    int GetPokalzielZaehler() const { return m_stPokalziele.vermerk; }
    SaisonzielTyp GetReferenzziel() const { return static_cast<SaisonzielTyp>(m_stSaisonziel.Referenzziel); }
    /// The points of the last three league matches, the oldest first.
    const std::array<int, 3>& GetLetzteSpielwerte() const { return m_aiLetzteSpielwerte; }
    /// The manager's words have fired the team up for one match.
    std::uint8_t GetMarkierung() const { return m_u8Markierung; }
    int GetKadergroesseSoll(bool aktuell) const { return aktuell ? m_iKadergroesseSoll : m_iKadergroesseSollNeu; }
    std::uint8_t GetZielplatzVorher() const { return m_u8ZielplatzVorher; }
    int GetDatenbankId() const { return m_iDatenbankId; }
    /// The financial level as last computed, 1 to 7; 0 before that.
    std::uint8_t GetGespeicherteFinanzlage() const { return m_u8Finanzklasse; }
    /// The offset of the class that Teamklasse gives.
    float GetTeamklassenoffset() const { return m_u8Teamklasse != 0 ? m_f32Teamklassenoffset : OffsetOhneKlasse(); }
    int GetHauptsponsorVertragId() const { return m_iHauptsponsorVertragId; }
    int GetNebensponsorVertrag1Id() const { return m_iNebensponsorVertrag1Id; }
    int GetNebensponsorVertrag2Id() const { return m_iNebensponsorVertrag2Id; }
    int GetAusruesterVertragId() const { return m_iAusruesterVertragId; }
    int GetBandenwerbungVertragId() const { return m_iBandenwerbungVertragId; }
    /// The seat 0 to 2 on the team council, or -1.
    int GetRatsplatz(int spielerId) const;

    /// Training in groups.
    void SetFlagBit0(bool wert) { Setze(m_stFlags.gruppentraining, wert, Feld::Status); }
    /// The request for a form boost.
    void SetFlagBit1(bool wert) { Setze(m_stFlags.formSchub, wert, Feld::Status); }
    /// Chosen for promotion.
    void SetFlagBit2(bool wert) { Setze(m_stFlags.aufstiegskandidat, wert, Feld::Status); }
    /// The end of this training week has been run.
    void SetFlagBit4(bool wert) { Setze(m_stFlags.wochenabschluss, wert, Feld::Status); }
    /// Protected against training injuries for the rest of the week.
    void SetFlagBit5(bool wert) { Setze(m_stFlags.verletzungsschutz, wert, Feld::Status); }
    /// Notes why promotion or relegation did not follow the table; an ordinary note leaves a forced relegation.
    void SetPokalzielZaehler(int vermerk);
    /// The focus of the goalkeeper training.
    void SetWert87(int schwerpunkt);
    /// Stores the league goal as given, without working it out.
    void SetSaisonzielBits(SaisonzielTyp ziel);
    /// The place at which the board expects the team; it decides the target that BerechneSaisonziel gives.
    void SetReferenzziel(int platz);
    void SetZielplatz(std::uint8_t platz) { Setze(m_u8Zielplatz, platz, Feld::Zielplatz); }
    /// Adds the points of the latest league match and drops the oldest.
    void SchiebeLetzteSpielwerte(int punkte);
    void SetAufstellungsvorgabe(int vorgabe) { Setze(m_iAufstellungsvorgabe, vorgabe, Feld::Aufstellungsvorgabe); }
    void SetLigaId(int id) { Setze(m_iLigaId, id, Feld::Liga); }
    /// The player whose form gets special care.
    void SetWert33(int spielerId) { Schreibe(m_iFormfoerderungSpieler, spielerId, Feld::FormfoerderungSpieler); }
    void SetTeamTyp(TeamTyp typ) { Schreibe(m_u8TeamTyp, typ, Feld::TeamTyp); }
    // These four take any sum and keep it within their range.
    void SetTrainingsstandArt4(int wert) {
        Setze(m_u8TrainingsstandArt4, std::clamp(wert, 1, 120), Feld::TrainingsstandArt4);
    }
    void SetTrainingsstandArt8(int wert) {
        Setze(m_u8TrainingsstandArt8, std::clamp(wert, 1, 120), Feld::TrainingsstandArt8);
    }
    void SetStimmung(int wert);
    void SetDisziplin(int wert);
    void AendereStimmung(int um) { SetStimmung(m_u8Stimmung + um); }
    void AendereDisziplin(int um) { SetDisziplin(m_u8Disziplin + um); }
    /// Stored for the front end.
    void SetByte7(std::uint8_t wert) { Schreibe(m_u8Anzeigewert1, wert, Feld::Anzeigewert1); }
    /// The mode of the form care.
    void SetByte34(std::uint8_t modus) { Schreibe(m_u8FormfoerderungModus, modus, Feld::FormfoerderungModus); }
    /// The form boosts used.
    void SetByte36(std::uint8_t anzahl) { Setze(m_u8FormSchuebe, anzahl, Feld::FormSchuebe); }
    void SetLigaIdVorsaison(int id) { Setze(m_iLigaIdVorsaison, id, Feld::LigaVorsaison); }
    void SetPlatzVorsaison(std::uint8_t platz) { Setze(m_u8PlatzVorsaison, platz, Feld::PlatzVorsaison); }
    void SetHauptsponsorVertrag(int id) { Schreibe(m_iHauptsponsorVertragId, id, Feld::Hauptsponsor); }
    void SetNebensponsorVertrag1(int id) { Schreibe(m_iNebensponsorVertrag1Id, id, Feld::Nebensponsor1); }
    void SetNebensponsorVertrag2(int id) { Schreibe(m_iNebensponsorVertrag2Id, id, Feld::Nebensponsor2); }
    void SetAusruesterVertrag(int id) { Schreibe(m_iAusruesterVertragId, id, Feld::Ausruester); }
    void SetBandenwerbungVertrag(int id) { Setze(m_iBandenwerbungVertragId, id, Feld::Bandenwerbung); }
    void SetMarkierung(std::uint8_t wert) { Setze(m_u8Markierung, wert); }
    /// The offence and defence bonus of a new world.
    void SetzeTrainingsstandZurueck();

    // Lists
    /// The players who hold a loan or follow-up contract with the team.
    const std::vector<int>& GetNeuzugaenge() const { return m_viNeuzugaenge; }
    void AddZukuenftigerSpieler(int id);
    void RemoveZukuenftigerSpieler(int id);
    /// The players whom the team wants.
    const std::vector<int>& GetTransferkandidaten() const { return m_viTransferkandidaten; }
    void AddTransferkandidat(int id);
    /// The own players for whom other clubs have bid.
    const std::vector<int>& GetTransferkandidaten2() const { return m_viAbgabekandidaten; }
    void AddTransferkandidat2(int id);
    /// By position code.
    const std::map<int, std::vector<SEmpfehlung>>& GetEmpfehlungen() const { return m_mapEmpfehlungen; }
    /// These two add to the two ID lists that last for a season.
    void AddId104(int id);
    void AddId105(int id);
    /// Empties the squad without telling the players.
    void LeereSpielerliste();
    void AddEingeladenerSpieler(int id);
    void AddProbetrainingSpieler(int id);
    /// Moves the player from the running trials to the finished ones.
    void BeendeProbetraining(int id);
    /// Takes the player off the running trials when his trial will not take place.
    void SageProbetrainingAb(int id);
    const std::vector<int>& GetProbetrainingBeendet() const { return m_viProbetrainingBeendet; }
    /// Remembers for a year that the player has been on trial.
    void MerkeProbespieler(int id);
    const std::vector<SMannschaftspraemie>& GetPraemien() const { return m_vstPraemien; }
    /// Does nothing when a premium of that kind is agreed already.
    void AddPraemie(MannschaftspraemieTyp art, float betrag);
    /// Every agreed premium times the factor.
    void SkalierePraemien(float faktor);

    // Training
    CWochentrainingsplan* FindTrainingsplanObjekt(int woche);
    /// The team's plan of that week, now a copy of `plan`.
    CWochentrainingsplan& SetTrainingsplanDerWoche(const CWochentrainingsplan& plan, int woche);
    bool EntferneTrainingsplan(int woche);
    /// Replaces all plans, or none when the file cannot be read to its end.
    bool LadeTrainingsplaene(const std::string& datei);
    bool SpeichereTrainingsplaene(const std::string& datei);
    CTrainingslager* FindTrainingslager(const CDatum& datum) const;

    // Strength
    void BerechneTop18() const;
    /// Up to eighteen players, the strongest first.
    std::vector<CSpieler*> GetTop18() const;
    /// The forwards among GefundeneSpieler(), in the squad's order, for the same walks. Kept from one reading to the
    /// next, often for weeks, while the found players hold and none of them changes his part of the team or his team:
    /// a player tells the squad of his team ID of either (CKader::VergissStuermer), so a list is kept only while
    /// every found player's team ID is this team's.
    const std::vector<const CSpieler*>& GefundeneStuermer() const;
    void LoescheTop18();
    /// Lets the best eighteen be chosen again at the next request, as after a load: one of the squad's players has
    /// changed his strength or his part of the team.
    void VergissTop18() const { m_aiTop18.fill(0); }
    int ZaehleAufgestellte(MannschaftsteilTyp teil) const;
    std::vector<int> GetAufgestellteIds() const;
    /// -1 for an empty eleven.
    int GetZufaelligenAufgestellten() const;
    /// The players with a greater base strength.
    int GetSpielerRang(const CSpieler* spieler) const;
    int ZaehleFormlauf() const;
    int ZaehleFormkrise() const;
    int ZaehleVerletzte(MannschaftsteilTyp teil = MannschaftsteilTyp::Keiner) const;
    /// Draws whether a player with old serious injuries passes a medical.
    static bool BestehtVerletzungsprobe(const CSpieler* spieler);

    // Squad planning
    static bool LeseKaderzusammensetzung();
    FinanzklasseTyp GetFinanzklasse() const;
    /// The limits of the team's financial class. Like the four below, it computes the financial level anew.
    const SKaderzusammensetzung& GetZusammensetzung() const { return GetKaderzusammensetzung(GetFinanzklasse()); }
    /// The maximum of a team part.
    int GetKaderzusammensetzungWert(MannschaftsteilTyp teil) const;
    int GetKaderzusammensetzungMin(MannschaftsteilTyp teil) const;
    int GetKaderzusammensetzungGesamtMin() const { return GetZusammensetzung().m_u8GesamtMin; }
    int GetKaderzusammensetzungGesamtMax() const { return GetZusammensetzung().m_u8GesamtMax; }
    /// Folds the ideal positions that the analysis does not tell apart; -1 for none.
    static int GetPositionsschluessel(IdealpositionTyp position);
    /// Works out wants and surplus; a computer team lists its surplus players.
    void AnalysiereKaderbedarf();
    /// After loading: the tables of the analysis that are not saved are worked out again from the squad, the saved
    /// wants and surplus stay as they were, and no player is listed.
    void StelleKaderanalyseWiederHer();
    SKaderanalyse& Analyse() { return m_Analyse; }
    const SKaderanalyse& Analyse() const { return m_Analyse; }
    /// Counts the ways in which the squad has too many of his role and position; a computer team lists him for sale.
    int PruefeUeberschuss(CSpieler* spieler);
    /// By the counts of the last analysis.
    bool IstSpielerEntbehrlich(CSpieler* spieler) const;
    std::uint8_t ZaehleSpielerMitRolle(MannschaftsteilTyp teil, int rolle) const;
    /// 0 to 2: one point each for a wanted role and a wanted position.
    int BewerteSpielerBedarf(CSpieler* spieler);
    /// With `einbeziehen` the player is ranked as if he were in the squad already.
    bool ErmittleTransferbedarf(const CSpieler* spieler, bool einbeziehen) const;
    /// His team part holds more players than the best eighteen take, unless he is one of too few home players.
    bool IstUeberzaehlig(const CSpieler* spieler) const;
    /// He would strengthen a squad that has room in his team part.
    bool IstVerstaerkung(const CSpieler* spieler) const;
    /// The squad's size next season, and in `imTeil` that of one team part.
    int ZaehleKaderNaechsteSaison(MannschaftsteilTyp teil, int& imTeil) const;
    void WuerfleKadergroesse();
    /// Fills a computer team up to its minima and returns the number of new players.
    int PruefeKadergroesse(bool rueckdatieren);
    /// Signs a free player of the team's level for the team part, or makes one up; `rueckdatieren` dates his joining
    /// up to two years back.
    void FuelleMannschaftsteilAuf(MannschaftsteilTyp teil, bool rueckdatieren);
    /// A player without a club whose strength suits the team, taken off the market; or null.
    CSpieler* SucheSpielerImNiveau(MannschaftsteilTyp teil) const;
    void ErgaenzeJugendspieler();

    // Contracts
    int ZaehleVerbleibendeSpieler(const CDatum& datum) const;
    void GetVerbleibendeSpieler(const CDatum& datum, std::vector<CSpieler*>& spieler) const;
    void SortiereSpielerNachVertrag(SSpielerNachVertrag& listen) const;
    void ZieheVereinsoptionen();
    /// A player paid more than his usual salary takes up his option for a season; one who wants to leave, has another
    /// contract or is negotiating loses it.
    void PruefeSpieleroptionen();
    void VerzichteAufVereinsoptionen();
    /// True when a contract had a relegation clause.
    bool HebeAbstiegsoptionenAuf();
    /// Lists the sixteenth of the squad whose turn it is.
    void BieteAuslaufendeVertraegeAn(int gruppe);
    bool NimmLeihspielerAuf(CSpieler* spieler);
    /// The players whose contract ends within 30 days move on.
    void PruefeVertragsenden();
    /// Releases the players whose contracts carry this end clause, if it has come due.
    void PruefeVertragsendeKlauseln(int klausel);
    /// The squad checks at the renewal week and after a change of the promotion state; a computer club renews no
    /// contract at these points, so they change nothing.
    void PruefeAuslaufendeVertraege();
    void PruefeSpielerNachLigawechsel();

    // League and cups
    /// From 0; 5 without a league.
    int GetLigaStufe() const;
    /// From 1; 5 without a league.
    int GetLigaKlasse() const;
    /// From 0; without a league, one below the country's lowest.
    int GetSpielklasse() const;
    /// 0 (a top team) to 6 (no league).
    int GetLigaRang() const;
    CPokal* GetNatPokal() const;
    CPokal* GetIntPokalObjekt() const;
    /// With `aktuell`: still in a cup or holding one. Without: sure to play internationally next season.
    bool IstNochImPokal(bool aktuell) const;
    bool PruefeWettbewerbsbedingung(Wettbewerbsbedingung bedingung) const;
    void MerkeTabellenplaetze();
    static bool IstDerby(const CTeam* a, const CTeam* b);

    // Matches
    CSpielbericht* FindAktuellesSpiel() const;
    /// Whether the player stands on the pitch for this team in the live match that it is playing. He plays that match
    /// out for it, with his place in its eleven, whatever else befalls him until the final whistle.
    bool SpieltGeradeFuerUns(int spielerId) const;
    void GetNaechstesSpiel(SNaechstesSpiel& spiel, bool ohneTermine) const;
    /// Whether the player may be lined up for the team's next match, that of GetNaechstesSpiel: a banned or hurt
    /// player, or one who is away, is not. Without a match ahead he is only to be fit and present.
    bool IstAufstellbarFuer(const CSpieler& spieler, const SNaechstesSpiel& naechstes) const;
    /// The next match as a player's experience reads it on the game's own thread: GetNaechsterGegner(spiel, false)
    /// without the opponent, the competitions that list the team kept (m_Teilnahmen) from one question to the next,
    /// and without the venue: `m_iStadionId` and `m_eOrt` are not worked out and are not to be read. A save in the
    /// background asks the plain one, which keeps nothing.
    void GetNaechstesSpielFuerErfahrung(SNaechstesSpiel& spiel) const;
    /// An opponent of -1 means that there is no further league match.
    void SetNaechstesLigaspiel(int gegnerId, int ligaId, bool heim, const CDatum& datum, std::uint8_t platzierungscode);
    /// The goal margin that the team is expected to reach. In a return leg, `auswaertsTore` (playing away) and
    /// `erlaubteGegentore` (at home) tell what the first leg asks for; else both are 0.
    int BewerteAusgangslage(const CSpielbericht* spiel, int& auswaertsTore, int& erlaubteGegentore) const;
    /// 0 outsider, 1 even, 2 favourite.
    int BewerteLigaspiel(const CSpielbericht* spiel) const;
    void ZaehleMoeglicheEinsaetze();
    /// Fills the tactic from the eleven and makes it the team's own. `gegnerId` may be -1.
    void ErstelleAutoTaktik(CTaktik* taktik, int gegnerId);
    void PasseTaktikAnGegnerAn(CTaktik* taktik, CTeam* gegner, bool heim) const;
    /// The same with both elevens' strengths (`GetAufstellungsstaerke`) already weighed, and the opponent's players
    /// in his eleven already counted, by the caller.
    void PasseTaktikAnGegnerAn(CTaktik* taktik, CTeam* gegner, bool heim, float eigeneStaerke, float gegnerStaerke,
                               int gegnerAufgestellt) const;
    /// The manager's words at half-time (1 to 15), after the match (16 to 34) and before it (35 to 42).
    bool ReaktionAufAussageA(int spielId, int aussage, bool zurueckhaltend, int spielerId);
    bool ReaktionAufAussageB(int spielId, int aussage, bool zurueckhaltend, int spielerId);
    bool ReaktionAufAussageC(int spielId, int aussage, bool zurueckhaltend);

    /// The next league match as the league stored it, before today's matches, friendlies and cups are asked.
    const SNaechstesSpiel& GetGespeichertesNaechstesSpiel() const { return m_stNaechstesSpiel; }

    // Friendlies
    const std::vector<SSpielTermin>& GetFreundschaftsspiele() const { return m_vstTermine; }
    void AddTermin(const SSpielTermin& termin);
    /// Takes over the new serials of the events that play the friendlies.
    void NummeriereUm(const CSerialTabelle& tabelle);
    void EntferneTermin(std::uint32_t julianisch);
    /// The day kind that a league's calendar gives one date, kept for the teams that are asked about that date one
    /// after another: it holds the last league asked, and lives no longer than the question about one date.
    struct STerminArtMerker {
        const CLiga* liga = nullptr;
        int art = 0;
    };
    bool IstTerminFrei(const CDatum& datum, STerminArtMerker* merker = nullptr) const;
    /// Plans a computer team's request and finds its candidates. False for a team that makes no requests.
    bool SucheFreundschaftsspiel(const CDatum& datum, SFreundschaftsspielAnfrage& anfrage,
                                 std::vector<int>& gegner) const;
    /// Replaces the list and writes the fee into the request. Reseeds the C generator.
    void SucheFreundschaftsspielGegner(SFreundschaftsspielAnfrage& anfrage, std::vector<int>& gegner) const;
    static int GetFreundschaftsspielGage(int gegnerRang, int rang);
    /// Queues the match and writes its event's serial into the request.
    static bool BucheFreundschaftsspiel(SFreundschaftsspielAnfrage& anfrage);
    bool StorniereFreundschaftsspiel(const CDatum& datum);

    // Captain and council
    void SetKapitaen(int id);
    void WechsleKapitaen(int spielerId, KapitaenswechselGrund grund);
    void BestimmeKapitaen(KapitaenswechselGrund grund);
    void WaehleKapitaenComputer();
    /// Fills the empty seats and returns the last player elected, or -1.
    int WaehleMannschaftsrat(int ausgenommenId);
    void ErsetzeMannschaftsrat(int spielerId);

    // Trainer and sponsors
    void SetTrainer(CAngestellte* trainer);
    void SetTrainerId(int id);
    void EntferneTrainer();
    /// The arguments are partners' IDs.
    void ErstelleStartsponsoren(int haupt, int neben1, int ausruester, int neben2);
    void ErstelleHauptsponsorVertrag(CWerbepartner* sponsor);
    void ErstelleAusruesterVertrag(CWerbepartner* sponsor);
    /// The perimeter advertising stays.
    void LoescheSponsorVertraege();
    /// Forgets a main sponsor's contract that no longer exists.
    void PruefeHauptsponsorVertrag();
    /// The season's money of the advertising contracts; the perimeter boards' is left out when it has been paid.
    void BucheSponsorenEinnahmen(bool bandenBezahlt = false);

    // The board's goals
    void BerechneSaisonziel();
    SaisonzielTyp ErmittleSaisonziel();
    void MeldeNeuesSaisonziel();
    /// True without a league.
    bool IstSaisonzielErreicht(const CLiga* liga, SaisonzielTyp ziel) const;
    bool IstSaisonzielVerfehlt(bool vorsaison, bool ueberspringen = false) const;
    /// The league goal as it stands now is more ambitious than the reference goal.
    bool UebertrifftReferenzziel();
    /// That, or last season's reference goal was met.
    bool PruefeReferenzziel();
    void SetzePokalziele();
    void SetzeStadionziele();
    void SetzeFinanzziel();
    void SetzeVorstandsziel();

    // The course of the year
    /// Takes the players over from the world database; without a record the squad is made up.
    void ImportiereKader(CDateninitialisierung& import, const SDBTeam* datensatz);
    void Einrichten();
    void Jahresbeginn(bool ersteSaison);
    void Saisonstart();
    void NeueWoche();
    void Wochenroutine(int kalenderwoche);
    void WoechentlichesDoping();
    void SetzeFitnessNachLiga();
    void VerarbeiteSaisonerfolg(SaisonerfolgTyp art, int wettbewerbId);
    void BeendeSaison();
    void MeldeFansAufAbstieg(AufAbstiegTyp status);
    void ZahleSponsorPraemien();

protected:
    /// For a loading constructor, which calls Load itself.
    CTeam();

private:
    /// The tactic's basic stance from both elevens' strengths, and the man-marking of a manager's players.
    void RichteTaktikAus(CTaktik* taktik, CTeam& gegner, bool heim, float eigeneStaerke, float gegnerStaerke,
                         int gegnerSpieler) const;

    /// The analysis of the squad as it stands, without listing anybody.
    void ZaehleKaderbedarf(SKaderanalyse& analyse) const;
    /// The bits of the change mask.
    enum class Feld {
        Status,
        NaechstesSpiel,
        Aufstellungsvorgabe,
        Kapitaen,
        Liga,
        FormfoerderungSpieler,
        TeamTyp,
        TrainingsstandArt4,
        Stimmung,
        TrainingsstandArt8,
        Disziplin,
        Anzeigewert1,
        FormfoerderungModus,
        Kapitaenswechsel,
        FormSchuebe,
        LigaVorsaison,
        PlatzVorsaison,
        Hauptsponsor,
        Nebensponsor1,
        Nebensponsor2,
        Ausruester,
        Bandenwerbung,
        Anzeigewert2,
        ZielplatzVorher,
        Zielplatz,
        KadergroesseSoll,
        KadergroesseSollNeu,
        LetzteSpielwerte,
        Finanzziel,
        VorstandszielPause,
        Zielwert,
        Empfehlungen,
    };

    struct SFlags {
        bool gruppentraining = false;
        bool formSchub = false;
        bool aufstiegskandidat = false;
        bool topteam = false;
        bool wochenabschluss = false;
        bool verletzungsschutz = false;
    };
    /// Stored as signed fields of five bits.
    struct SPokalziele {
        std::int8_t vermerk = 0;
        std::int8_t NatPokalziel = 0;
        std::int8_t IntPokalziel = 0;
        std::int8_t Vorstandsziel = 0;
        std::int8_t torwartSchwerpunkt = 0;
        std::int8_t torwartSchwerpunktVorwoche = 0;
    };
    struct SSaisonziel {
        std::int8_t AufAbstieg = Zahl(AufAbstiegTyp::Offen);
        std::int8_t Saisonziel = Zahl(SaisonzielTyp::Meisterschaft);
        std::int8_t Referenzziel = Zahl(SaisonzielTyp::Keines);
    };

    /// A setter that marks even an unchanged value.
    template <class T>
    void Schreibe(T& feld, T wert, Feld bit) {
        feld = wert;
        MarkChanged(bit);
    }
    template <class Archiv>
    void Felder(Archiv& a, bool voll, bool leeren);
    void MerkeId(std::vector<int>& liste, int id);
    int ErstelleWerbevertrag(CWerbepartner* partner, WerbevertragArt art);
    void ErgaenzeSponsoren();
    void SchreibeSponsorMails();
    void PlanePraemienverhandlung();
    bool IstVorstandszielErreicht(const CLiga* liga) const;
    bool IstFinanzzielErreicht() const;

    std::unique_ptr<CAufstellung> m_clAufstellung;
    std::unique_ptr<CTaktik> m_clTaktik;
    std::unique_ptr<CRenomee> m_pRenomee;

    SFlags m_stFlags;
    SPokalziele m_stPokalziele;
    SSaisonziel m_stSaisonziel;
    TeamTyp m_u8TeamTyp = TeamTyp::Computer;
    std::uint8_t m_u8Stimmung = 1;
    std::uint8_t m_u8Disziplin = 1;
    std::uint8_t m_u8TrainingsstandArt4 = 1;
    std::uint8_t m_u8TrainingsstandArt8 = 1;
    std::uint8_t m_u8FormfoerderungModus = 0;
    std::uint8_t m_u8FormSchuebe = 0;
    std::uint8_t m_u8Kapitaenswechsel = 0;
    std::uint8_t m_u8Anzeigewert1 = 0;
    std::uint8_t m_u8Anzeigewert2 = 0;
    /// The lift (0 or 1) that the manager's words gave the team for its next kick-off or restart; in the full record,
    /// not in the change record.
    std::uint8_t m_u8Markierung = 0;
    std::int32_t m_iFormfoerderungSpieler = -1;
    std::int32_t m_iAufstellungsvorgabe = -1;
    std::int32_t m_iKapitaenId = -1;
    std::array<int, 3> m_aiRatsmitglieder{-1, -1, -1};
    std::int32_t m_iTrainerId = -1;
    std::int32_t m_iDatenbankId = -1;
    /// The coach last found under the ID kept beside him, while the staff registry has not changed since: every
    /// player's day form asks for his team's coach. Neither saved nor sent.
    mutable CTrainer* m_pGemerkterTrainer = nullptr;
    mutable std::uint64_t m_u64TrainerStand = ~std::uint64_t{0};
    mutable std::int32_t m_iGemerkterTrainerId = -1;

    std::int32_t m_iLigaId = -1;
    std::int32_t m_iLigaIdVorsaison = -1;
    std::uint8_t m_u8PlatzVorsaison = 0xFF;
    std::uint8_t m_u8Zielplatz = 0xFF;
    std::uint8_t m_u8ZielplatzVorher = 0xFF;
    std::uint8_t m_u8VorstandszielPause = 0;
    std::int32_t m_iZielwert = 0;
    FinanzzielTyp m_iFinanzziel = FinanzzielTyp::Keines;
    std::vector<int> m_viStadionziele;
    std::vector<SMannschaftspraemie> m_vstPraemien;
    std::array<int, 3> m_aiLetzteSpielwerte{};
    std::map<PlatzwertTyp, std::int8_t> m_mapPlaetze;
    SNaechstesSpiel m_stNaechstesSpiel{.m_iGegnerId = 0, .m_Datum = {}};
    std::vector<SSpielTermin> m_vstTermine;
    /// What the manager has said to the team before, at half-time of and after the match he spoke of last in each of
    /// these moments: the statement and the player it names (-1 for none). Each is heard once.
    struct SGesagt {
        std::int32_t iSpielId = -1;
        std::vector<std::pair<std::int32_t, std::int32_t>> vAussagen;
    };
    std::array<SGesagt, 3> m_aGesagt;
    /// The day of the last change of captain that the board and the team took as a measure of the manager's.
    std::optional<std::int32_t> m_oKapitaenswechselBelohnt;
    template <class Archiv>
    void Gehoertes(Archiv& a);
    /// Notes the statement in that moment (0 before, 1 at half-time, 2 after the match); false when it was said of
    /// the match in that moment already.
    bool MerkeAussage(std::size_t moment, std::int32_t spielId, std::int32_t aussage, std::int32_t spielerId);
    /// The competitions open to the team (for its kind and country) that list it as an entrant, in ID order, as they
    /// stood at a count of the cups' changes: every player's day form asks for his team's next match, and the team
    /// stands in few of the competitions its country's teams can play in. Not part of the record.
    struct SPokalTeilnahmen {
        /// More than `pokale` holds: the competitions are walked.
        static constexpr std::uint8_t kViele = 0xFF;
        std::uint64_t u64Stand = ~std::uint64_t{0};
        std::int32_t iLandId = -1;
        bool bNationalteam = false;
        std::uint8_t u8Anzahl = 0;
        std::array<const CPokal*, 5> pokale{};
    };
    mutable SPokalTeilnahmen m_Teilnahmen;
    /// Those of `CPokal::GetPokaleFuer` for the team that list it, from m_Teilnahmen; empty with `viele` set when
    /// there are more than it holds.
    std::span<const CPokal* const> PokaleMitTeilnahme(bool& viele) const;
    /// GetNaechstesSpiel, walking the competitions kept in m_Teilnahmen if asked to; without `mitSpielort` the venue
    /// and the home side are left out.
    void SucheNaechstesSpiel(SNaechstesSpiel& spiel, bool ohneTermine, bool mitTeilnahmen, bool mitSpielort) const;
    /// The record emptied for a league whose season is over.
    static void LeereNachSaison(SNaechstesSpiel& spiel);
    /// The opponent of that next match, after LeereNachSaison.
    static ITeam* GegnerNachSaison(SNaechstesSpiel& spiel);

    std::int32_t m_iHauptsponsorVertragId = -1;
    std::int32_t m_iNebensponsorVertrag1Id = -1;
    std::int32_t m_iNebensponsorVertrag2Id = -1;
    std::int32_t m_iAusruesterVertragId = -1;
    std::int32_t m_iBandenwerbungVertragId = -1;

    /// By calendar week, in the order of the weeks.
    CTrainingsplaene m_mapTrainingsplaene;
    std::vector<int> m_viEingeladeneSpieler;
    std::vector<int> m_viProbetrainingSpieler;
    std::vector<int> m_viProbetrainingBeendet;
    std::vector<SProbetrainingEintrag> m_vstProbetrainingEintraege;
    std::vector<int> m_viNeuzugaenge;
    std::vector<int> m_viTransferkandidaten;
    std::vector<int> m_viAbgabekandidaten;
    std::vector<int> m_viSaisonliste1;
    std::vector<int> m_viSaisonliste2;
    std::map<int, std::vector<SEmpfehlung>> m_mapEmpfehlungen;
    std::int32_t m_iKadergroesseSoll = 18;
    std::int32_t m_iKadergroesseSollNeu = 18;
    SKaderanalyse m_Analyse;

    // Computed when asked for.
    mutable std::array<int, 18> m_aiTop18{}; ///< Player IDs, 0 for none.
    /// The place of each of m_aiTop18 in the squad's list, and the list's stand they hold for (~0 for none): while
    /// the list stands and its found players are held at their places, the eighteen are read from there without a
    /// look-up in the players registry, whose slots lie spread over a table that grows with the years.
    mutable std::array<std::uint8_t, 18> m_au8Top18Platz{};
    mutable std::uint64_t m_u64Top18Liste = ~std::uint64_t{0};
    mutable float m_f32Top18Staerke = 0;
    mutable std::uint8_t m_u8Finanzklasse = 0;
    mutable std::uint8_t m_u8Teamklasse = 0;
    /// The financial level kept by the living CFinanzlageMerker whose number is m_u32FinanzlageMerker.
    mutable std::uint8_t m_u8GemerkteFinanzlage = 0;
    mutable float m_f32Teamklassenoffset = 0;
    mutable std::uint32_t m_u32FinanzlageMerker = 0;
    /// GefundeneStuermer()'s list, while the squad's StuermerGelten().
    mutable std::vector<const CSpieler*> m_vStuermer;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline void CTeam::HoleWochenfelderVor(const CKader* kader) {
    // A team's squad is its first base, so the two begin at the same address.
    constexpr std::size_t kVorn = offsetof(CTeam, m_iLigaId) + sizeof(m_iLigaId);
    constexpr std::size_t kFinanzlage = offsetof(CTeam, m_u32FinanzlageMerker);
    const auto anfang = reinterpret_cast<std::uintptr_t>(kader);
    for (std::size_t zeile = 0; zeile < kVorn; zeile += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(anfang + zeile));
    __builtin_prefetch(reinterpret_cast<const void*>(anfang + kFinanzlage));
}

inline void CTeam::HoleStuermerlisteVor(const CKader* kader) {
    constexpr std::size_t kListe = offsetof(CTeam, m_vStuermer);
    const auto anfang = reinterpret_cast<std::uintptr_t>(kader);
    __builtin_prefetch(reinterpret_cast<const void*>(anfang + kListe));
    __builtin_prefetch(reinterpret_cast<const void*>(anfang + kListe + sizeof(m_vStuermer) - 1));
}
#pragma GCC diagnostic pop

SPIELKERN_KONKRET(ITeam, CTeam);
/// Settles the choice between a team's two interfaces.
inline CTeam* Konkret(CTeam* team) { return team; }
inline const CTeam* Konkret(const CTeam* team) { return team; }

/// A club's team or a national team; null for a youth squad.
inline CTeam* GetTeam(int id) { return Finde<CTeam>(id); }
inline CTeam* GetTeamAnIndex(int index) { return AlsKlasse<CTeam>(Verwaltung<CKader>().GetAt(index)); }
