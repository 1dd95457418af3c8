#pragma once

#include "foundation/Block.h"
#include "people/FaehigkeitsWerte.h"
#include "people/Person.h"
#include "spielkern/BefehlsDaten.h"
#include "spielkern/ISpieler.h"
#include "spielkern/SaisonzielTyp.h"

#include <optional>

class CAufstellung;
class CBerater;
class CKader;
class CNationalTeam;
class CPosition;
class CSpielerSperre;
class CSpielerTransfermarkt;
class CSpielerVertrag;
class CStatistikSpielerEwig;
class CLiga;
class CTeam;
class CTrainer;
class CUser;
class CVerein;
class CVerletzung;
struct SDBSpieler;

/// A football player. Setters take an int and clamp it before they narrow it, so a caller may pass any sum.
class CSpieler final : public ISpieler, public CPerson, public CAussehen {
public:
    SPIELKERN_AUS_BLOECKEN(CSpieler)

    /// The bits of the change mask.
    enum class Feld {
        NotenAnzahl,
        WochenNichtGespielt,
        Rueckennummer,
        WochenInterneSperre,
        Einberufungen,
        Mannschaftsteil,
        Einsatz,
        FormVerlauf,
        ObjektivePunkte,
        Note,
        StaerkeVerlauf,
        Verstoss,
        Flags,
        Moral,
        Physis,
        Verletzung,
        Vertrag,
        Ausnahmestaerken,
        FormPhase,
        LetzterEinsatz,
        Saisonstatistik,
        Erfahrung,
        Staerke,
        Faehigkeiten,
        Sperren,
        Reserviert,
        Nationalitaeten,
        VerletzungsHistorie,
        Fortschritt,
        Beziehungen,
        Datumswerte,
    };

    static constexpr std::uint8_t kNeutralerFortschritt = 10;
    static constexpr int kMittlereNote = 350;
    /// The entries of the appearance list.
    static constexpr std::uint8_t kNichtEingesetzt = 1, kEingesetzt = 2;

    /// An empty player; draws his three morales.
    CSpieler();
    explicit CSpieler(CSpielstand* spielstand);
    /// Takes his contracts, suspensions, injury, statistic and every link to him along, unless the whole world goes
    /// with him (CGanzeWeltGeht).
    ~CSpieler() override;

    /// While one lives on a thread, the players that leave on it keep their links: for the emptying of the whole
    /// world, which empties everything that a player is linked to in the same sweep, so that taking his links out
    /// one by one would only rebalance maps and lists about to go. Anything else that removes a player still
    /// unlinks him.
    class CGanzeWeltGeht {
    public:
        CGanzeWeltGeht() { ++s_iGanzeWeltGeht; }
        ~CGanzeWeltGeht() { --s_iGanzeWeltGeht; }
        CGanzeWeltGeht(const CGanzeWeltGeht&) = delete;
        CGanzeWeltGeht& operator=(const CGanzeWeltGeht&) = delete;
    };

    /// A new, empty, registered player with his all-time statistic, recorded as changed.
    static CSpieler* ErzeugeImRegister();
    static CSpieler* GetById(std::int32_t id) { return Finde<CSpieler>(id); }
    /// Reads the registry's savegame section.
    static void LadeAlle(CSpielstand* spielstand);

    std::int32_t GetId() const override { return m_iSpielerId; }
    // His age from the copy of his birth date beside what his day form reads.
    std::int32_t GetAlter(const CDatum& datum) const override {
        return datum.GetJahr() - m_i16Jahrgang - (datum.GetTagImJahr() < m_i16Geburtstag ? 1 : 0);
    }
    std::int32_t GetAlter() const override { return AlterHeute(m_i16Jahrgang, m_i16Geburtstag); }
    std::int32_t GetTeamId() const override { return m_stContract.m_i32TeamId; }
    ITeam* GetTeam() const override;
    ITeam* GetLetztesTeam() const override;
    IVerein* GetVerein() const override;
    IKader* GetKader() const override;
    IAussehen* GetAussehen() const override { return const_cast<CSpieler*>(this); }
    const std::vector<std::int32_t>& GetNationalitaeten() const override { return m_vecNationalitaeten; }
    bool KannGeloeschtWerden() const override { return Hat(Flag::KannGeloeschtWerden); }
    std::int32_t GetVerhandlungsId() const override { return m_stContract.m_i32VerhandlungsId; }
    bool Reserviert10(std::int32_t, std::int32_t) const override { return true; }
    std::int32_t GetQualitaetBeiVereinseintritt() const override {
        return m_stContract.m_eSpielerQualitaetBeiVereinseintritt;
    }
    bool Reserviert12(std::int32_t) const override { return false; }
    std::int32_t GetKarriereendeAlter() const override {
        return IstTorwart() ? 33 + m_iSpielerId % 8 : 32 + m_iSpielerId % 5;
    }
    std::int32_t GetStarkerFuss() const override { return m_u8StarkerFuss; }
    std::uint8_t GetFrische() const override { return m_stPhysics.m_u8Frische; }
    std::uint8_t GetForm() const override { return m_stPhysics.m_u8Form; }
    std::uint8_t GetKondition() const override { return m_stPhysics.m_u8Kondition; }
    std::uint8_t GetFormVorwoche() const override { return m_stPhysics.m_u8FormVorwoche; }
    std::uint8_t GetKonditionVorwoche() const override { return m_stPhysics.m_u8KonditionVorwoche; }
    std::uint8_t GetFitnessVorwoche() const override { return m_stPhysics.m_u8FitnessVorwoche; }
    std::uint8_t GetFrischeVorwoche() const override { return m_stPhysics.m_u8FrischeVorwoche; }
    std::uint8_t GetStaerkeVorwoche() const override { return m_stPhysics.m_u8StaerkeVorwoche; }
    std::int32_t GetUserEintrag(std::int32_t faehigkeit) const override;
    std::uint8_t GetFaehigkeitFortschritt(std::int32_t faehigkeit) const override {
        return m_mapFaehigkeitFortschritt.Get(faehigkeit, kNeutralerFortschritt);
    }
    std::int32_t GetFortschrittGegenUserEintrag(std::int32_t faehigkeit) const override {
        return GetFaehigkeitFortschritt(faehigkeit) - GetUserEintrag(faehigkeit);
    }
    std::int32_t GetFortschrittDurchschnitt(std::int32_t faehigkeit) const override;
    float GetTrainingsfaktor() const override;
    MannschaftsteilTyp GetMannschaftsteil() const override { return MannschaftsteilAusByte(m_u8Mannschaftsteil); }
    IdealpositionTyp GetBestePosition() const override;
    bool PositionKompatibel(IdealpositionTyp a, IdealpositionTyp b) const override;
    IPosition* GetPosition(std::int32_t teamArt) const override;
    std::uint32_t GetAngestelltSeit() const override { return m_stContract.m_u32AngestelltSeit; }
    bool IstGedopt() const override { return Hat(Flag::Gedopt); }
    bool IstReamateurisiert() const override { return Hat(Flag::Reamateurisiert); }
    std::int32_t GetGehaltsforderung(std::int32_t ersatz) const override;
    std::int32_t GetBeraterWunsch() const override;
    IBerater* GetBerater() const override;
    IVerletzung* GetVerletzung() const override;
    std::uint8_t GetVerletzungMerkmalD() const override;
    std::uint16_t GetAusfallzeit() const override;
    std::uint8_t GetVerletzungMerkmalC() const override;
    std::uint8_t GetVerletzungMerkmalA() const override;
    std::uint8_t GetVerletzungMerkmalB() const override;
    std::int32_t GetVerletzungWertC() const override;
    std::int32_t GetVerletzungWertB() const override;
    bool GetVerletzungDatum2(CDatum& datum) const override;
    bool GetVerletzungEnde(CDatum& datum) const override;
    std::uint8_t GetSpielpraxis() const override;
    std::uint8_t GetMotivation() const override { return m_stPhysics.m_u8Motivation; }
    std::uint8_t GetDopingbereitschaft() const override { return m_u8Dopingbereitschaft; }
    bool PruefeAnwesenheit(std::int32_t art) const override;
    bool IstVerletzt() const override;
    bool IstVerletzungStatus2() const override;
    bool IstVerletzungStatus3() const override;
    bool IstEinsatzbereit(std::int32_t wettbewerbId, SpielTyp art, std::int32_t teamArt) const override;
    bool IstNeuzugang() const override { return Hat(Flag::Neuzugang); }
    std::int32_t GetVerletzungWertA() const override;
    float GetFaehigkeitMitFortschritt(std::int32_t faehigkeit) const override;
    std::int32_t GetPositionsWert(std::int32_t faehigkeit, std::int32_t teamArt) const override;
    std::uint8_t GetFitness() const override { return std::min(GetKondition(), GetFrische()); }
    bool Reserviert61() const override { return false; }
    bool SpieltBeiAmateuren() const override;
    std::uint8_t GetAusfallzeitSaisonGesamt() const override { return m_stInjury.m_u8AusfallzeitSaisonGesamt; }
    bool PsychoGespraechLetzteWoche() const override { return Hat(Flag::PychoEinzelgespraechLetzteWoche); }
    bool EinzelgespraechMitUser() const override { return Hat(Flag::EinzelgespraechMitUser); }
    bool Karriereende() const override { return Hat(Flag::Karriereende); }
    std::int32_t GetAnzahlSperren() const override { return static_cast<std::int32_t>(m_vecSperren.size()); }
    ISpielerSperre* GetSperre(std::int32_t index) const override;
    ISpielerSperre* GetSperreMitId(std::int32_t id) const override;
    std::uint8_t GetRueckennummer() const override { return m_u8Rueckennummer; }
    IPerson* GetPerson() const override { return const_cast<CSpieler*>(this); }
    ISpielerVertrag* GetVertrag() const override;
    ISpielerVertrag* GetHauptvertrag() const override;
    ISpielerVertrag* GetLeihvertrag() const override;
    ISpielerVertrag* GetNachfolgevertrag() const override;
    std::int32_t GetVertragHauptId() const override { return m_stContract.m_i32VertragHauptId; }
    std::int32_t GetVertragLeiheId() const override { return m_stContract.m_i32VertragLeiheId; }
    std::int32_t GetVertragNachfolgeId() const override { return m_stContract.m_i32VertragNachfolgeId; }
    std::int32_t PruefeVersetzungZuAmateuren() const override;
    /// His squad role as a front end reads it: the team's class that it reads is not kept for the season.
    std::int32_t BerechneKaderRolle(const ITeam* team) const override;
    /// The same as the game reads it: the team's class is worked out on its first reading of a season and kept.
    std::int32_t Kaderrolle(const ITeam* team) const;
    std::int32_t GetHauptfaehigkeit() const override;
    std::int32_t GetSchwaechsteFaehigkeit() const override;
    std::int32_t GetVertragsendeStatus(bool mitSaisonende) const override;
    std::int32_t GetNotenschnittImTeam(std::int32_t teamArt) const override;
    float GetGrundStaerke() const override;
    float GetStaerkeAufPosition(IdealpositionTyp position) const override;
    /// His strength on each of `anzahl` positions, as GetStaerkeAufPosition gives it, written `abstand` values apart
    /// from `werte` on: his best place, his strength and his day form are read once for all of them.
    void GetStaerkenAufPositionen(const IdealpositionTyp* positionen, std::size_t anzahl, float* werte,
                                  std::size_t abstand) const;
    /// Scaled by the mean of his six percentages of the day.
    float GetAktuelleStaerke() const override { return GetStaerke() * GetTagesform() / 6.0f * 0.01f; }
    /// What his day form (GetTagesform) can be at most, found without his next match and his coach; nothing where
    /// only working the day form out tells, as it would read his league's table (see ErfahrungHoechstens).
    std::optional<float> TagesformHoechstens() const;
    /// Asks the memory ahead for what his day form, his strength and his availability read (the fields kept side by
    /// side below): a walk over a squad that reads them then finds each player at hand instead of waiting for him.
    void HoleTagesformVor() const { HoleTagesformAnVor(this); }
    /// The same for the address of a player who may have left the game since it was kept: the lines are asked for by
    /// their place in the record, without touching him, as a request for lines that are gone reads nothing and
    /// cannot fault.
    [[gnu::always_inline]] static void HoleTagesformAnVor(const CSpieler* spieler);
    /// Asks the memory ahead for his ID and his condition and freshness, which the weekly work of a team without a
    /// league sets for its whole squad one player after the other.
    void HoleKonditionVor() const {
        __builtin_prefetch(&m_iSpielerId);
        __builtin_prefetch(&m_stPhysics);
    }
    /// Asks the memory ahead for his part of the team and his team, which listing a squad's forwards reads.
    void HoleTeilVor() const {
        __builtin_prefetch(&m_u8Mannschaftsteil);
        __builtin_prefetch(&m_stContract.m_i32TeamId);
    }
    /// Asks the memory ahead for what finding his place in a line-up reads: his ID and his team. A walk that only
    /// looks for a squad's line-up then finds each player at hand, without asking for the rest of him.
    void HoleAufstellungVor() const {
        __builtin_prefetch(&m_iSpielerId);
        __builtin_prefetch(&m_stContract.m_i32TeamId);
    }
    /// Asks the memory ahead for what the bookings after a match read and change of every squad player: his ID, his
    /// contracts' IDs, his experience beside his bans, and his last appearances between the count and the sum of his
    /// grades. A squad's evaluation then finds each player at hand; what his day form alone reads is left out.
    void HoleEinsatzVor() const {
        __builtin_prefetch(&m_iSpielerId);
        __builtin_prefetch(&m_stContract);
        __builtin_prefetch(&m_stExperience);
        __builtin_prefetch(&m_u8NotenAnzahl);
        __builtin_prefetch(&m_u16Note);
    }
    /// Asks the memory ahead for what the close of a match changes of every squad player who played, besides his
    /// fitness: his relations, which his coach's word reads, his team and morale, his last appearance and his list of
    /// match days. A side's close then finds each player at hand instead of waiting for him at each step.
    void HoleNachbereitungVor() const {
        __builtin_prefetch(&m_mapBeziehungen);
        __builtin_prefetch(&m_stContract);
        __builtin_prefetch(&m_stLetzterEinsatz);
        __builtin_prefetch(&m_mapDatumswerte);
    }
    /// Asks the memory ahead for the count and the sum of his grades, which a match's grades are added to.
    void HoleNotenVor() const {
        __builtin_prefetch(&m_u8NotenAnzahl);
        __builtin_prefetch(&m_u16Note);
    }
    /// Asks the memory ahead for his counts of the season, which a career's booking of his appearance raises.
    void HoleSaisonstatistikVor() const { __builtin_prefetch(&m_strStatistikDieseSaison); }
    /// Asks the memory ahead for his zeal in training (and his injury-proneness beside it), which lie apart from what
    /// his day form reads: a training week reads them for its whole squad one player after the other.
    void HoleEiferVor() const { __builtin_prefetch(&m_stSonstigeEigenschaften); }
    /// Asks the memory ahead for his willingness to dope and his flags, which a squad's weekly doping reads and sets.
    void HoleDopingVor() const {
        __builtin_prefetch(&m_u8Dopingbereitschaft);
        __builtin_prefetch(&m_tBools);
    }
    /// Asks the memory ahead for his skills and his progress in each, which a side's tactic and strength before the
    /// kick-off read of every player of the eleven, a match day's hours after its line-up read them.
    void HoleFaehigkeitenVor() const {
        m_mapFaehigkeiten.HoleVor();
        m_mapFaehigkeitFortschritt.HoleVor();
    }
    /// Asks the memory ahead for his progress in each skill, which the choice of a squad's training week sums: the
    /// values and the mask of those set, which may lie on two lines.
    void HoleFortschrittVor() const { m_mapFaehigkeitFortschritt.HoleVor(); }
    /// Asks the memory ahead for what his strength reads: a walk over a squad's strengths then overlaps its reads.
    void HoleStaerkeVor() const { HoleStaerkeAnVor(this); }
    /// The same for the address of a player who may have left the game since it was kept, in the way of
    /// HoleTagesformAnVor.
    [[gnu::always_inline]] static void HoleStaerkeAnVor(const CSpieler* spieler);
    float GetStaerkeInAufstellung(std::int32_t teamArt) const override;
    const SDisziplinarVerstoss* GetDisziplinarVerstoss() const override {
        return m_stDisziplinarVerstoss.bIstAktuell ? &m_stDisziplinarVerstoss : nullptr;
    }
    std::int32_t MeldeAnLogik() const override;
    std::uint32_t GetMarktwert(bool mitVertrag, std::uint8_t saisons) const override;
    std::int32_t BerechneJahreseinkommen(const ISpielerVertrag* vertrag) const override;
    std::u16string GetKuenstlername() const override;
    bool HatKreuzbandriss() const override { return Hat(Flag::Kreuzbandriss); }
    bool HatArchillessehne() const override { return Hat(Flag::Archillessehne); }
    bool HatKnorpelschaden() const override { return Hat(Flag::Knorpelschaden); }
    std::int32_t GetNationalteamId() const override;
    std::uint8_t GetVerletzungRestwochen() const override;
    std::int32_t GetSpitzenFaehigkeit() const override;
    std::int32_t GetSperrSpiele(std::int32_t wettbewerbId, SpielTyp art, std::int32_t* grund = nullptr,
                                bool* inSpielen = nullptr) const override;
    std::uint8_t GetFaehigkeit(std::int32_t faehigkeit) const override { return m_mapFaehigkeiten.Get(faehigkeit, 0); }
    bool KannGekuendigtWerden(std::uint32_t& abfindung) const override;
    std::int32_t GetTransferBilanz() const override;
    std::int32_t GetTeamSaisonWert1() const override;
    std::int32_t GetTeamSaisonWert2() const override;
    std::int32_t GetTeamSaisonWert3() const override;
    std::int32_t GetTeamSaisonWert4() const override;
    std::int32_t PruefeTransferliste(std::uint32_t& entschaedigung) const override;
    bool KannVerhandeln() const override;
    void Reserviert110(std::int32_t, std::int32_t, std::int32_t, std::int32_t) const override {}
    bool Reserviert111(std::int32_t, std::int32_t, std::int32_t) const override { return true; }
    bool Reserviert112(std::int32_t, std::int32_t, std::int32_t) const override { return false; }
    std::int32_t Reserviert113(const ITeam*) const override { return 0; }
    std::int32_t Reserviert114(std::int32_t, std::int32_t, std::int32_t) const override { return 0; }
    IPerson* AlsPerson1() const override { return GetPerson(); }
    IPerson* AlsPerson2() const override { return GetPerson(); }
    IPerson* AlsPerson3() const override { return GetPerson(); }
    IPerson* AlsPerson4() const override { return GetPerson(); }
    std::int32_t GetLeistungsstufe() const override;
    std::uint8_t GetNotenAnzahl() const override { return m_u8NotenAnzahl; }
    std::int32_t GetNotenschnitt() const override {
        return m_u8NotenAnzahl ? m_u16Note / m_u8NotenAnzahl : kMittlereNote;
    }
    IStatistikSpielerEwig* GetStatistik() const override;
    bool GetWettbewerbsWert(std::int32_t wettbewerbId, bool liga) const override;
    IVerein* GetVereinInJahr(std::int32_t jahr) const override;
    bool PruefeVerletzungWerte() const override;
    bool KarriereendeNachVertrag() const override;
    std::int32_t GetAbwesenheitsGrund() const override;
    bool PasstFussZuPosition(IdealpositionTyp position) const override;
    void Disziplinarstrafe(std::int32_t grad, std::int32_t verstoss, std::int32_t karte) override;
    ISpielerTransfermarkt* GetTransfermarktEintrag() const override;
    void Reserviert131() const override {}
    bool WillWeg() const override { return Hat(Flag::SpielerWillWeg); }
    std::int32_t GetEinsatzListe(std::int32_t* summe) const override;
    std::uint32_t GetZuletztBezahlteAbloese() const override { return m_stContract.m_u32ZuletztBezahlteAbloese; }
    std::int32_t GetBeziehung(std::int32_t art) const override {
        const auto eintrag = m_mapBeziehungen.find(art);
        return eintrag == m_mapBeziehungen.end() ? -1 : eintrag->second;
    }
    const std::map<std::int32_t, std::int32_t>& GetBeziehungen() const override { return m_mapBeziehungen; }
    std::int8_t GetTrainerVerhaeltnis() const override { return m_stMoral.m_i8TrainerVerhaeltnis; }
    const std::vector<SPositionsstaerke>& GetPositionsstaerken() const override;
    std::uint8_t GetKreativitaet() const override { return m_stAusnahmestaerken.Kreativitaet; }
    std::uint8_t GetInstinkt() const override { return m_stAusnahmestaerken.Instinkt; }
    std::uint8_t GetPraesenz() const override { return m_stAusnahmestaerken.Praesenz; }
    std::uint16_t GetSummeAusnahmestaerken() const override {
        return static_cast<std::uint16_t>(GetPraesenz() + GetInstinkt() + GetKreativitaet());
    }
    float GetStaerke() const override { return GetGrundStaerke() + GetSummeAusnahmestaerken(); }
    std::array<std::uint8_t, 12> GetFormLetzte12Wochen() const override { return m_au8FormLetzte12Wochen; }
    std::uint8_t GetTalent() const override { return m_stSonstigeEigenschaften.Talent; }
    std::uint8_t GetTrainingseifer() const override;
    std::uint8_t GetKonstanz() const override { return m_u8Konstanz; }
    std::uint8_t GetVerletzungsanfaelligkeit() const override {
        return m_stSonstigeEigenschaften.Verletzungsanfaelligkeit;
    }
    bool HatFormLauf() const override { return GetFormLaufDauer() > 0; }
    bool HatFormKrise() const override { return GetFormKriseDauer() > 0; }
    std::uint8_t GetFormKriseDauer() const override {
        return m_stFormKriseOderLauf.FormKrise ? m_stFormKriseOderLauf.Dauer : 0;
    }
    std::uint8_t GetFormLaufDauer() const override {
        return m_stFormKriseOderLauf.FormKrise ? 0 : m_stFormKriseOderLauf.Dauer;
    }
    std::int32_t GetFormGrund() const override { return m_stFormKriseOderLauf.Grund; }
    std::int8_t GetSportlicheMoral() const override;
    std::uint8_t GetVertraglicheMoral() const override { return m_stMoral.m_u8VertraglicheMoral; }
    std::uint8_t GetPrivateMoral() const override { return m_stMoral.m_u8PrivateMoral; }
    std::int32_t GetMoral() const override {
        return (GetSportlicheMoral() + GetVertraglicheMoral() + GetPrivateMoral()) / 3;
    }
    float GetLigaspielErfahrung() const override { return m_stExperience.m_f32LigaspielErfahrung; }
    std::uint8_t GetInternationaleErfahrung() const override { return m_stExperience.m_u8InternationaleErfahrung; }
    std::uint8_t GetMeisterschaftskampfErfahrung() const override {
        return m_stExperience.m_u8MeisterschaftskampfErfahrung;
    }
    std::uint8_t GetAufstiegskampfErfahrung() const override { return m_stExperience.m_u8AufstiegskampfErfahrung; }
    std::uint8_t GetAbstiegskampfErfahrung() const override { return m_stExperience.m_u8AbstiegskampfErfahrung; }
    std::int32_t GetErfahrungsStufe(std::int32_t art) const override;
    std::uint8_t GetErfahrungFuerNaechstesSpiel(std::map<std::int32_t, std::int32_t>& stufen) const override;
    std::uint8_t GetErfahrungsfaktorNaechstesSpiel() const override;
    std::uint8_t GetDauerLetzteVerletzung() const override { return m_stInjury.m_u8DauerLetzteVerletzung; }
    const std::vector<SVerletzungsEintrag>& GetVerletzungsHistorie() const override { return m_vecVerletzungsHistorie; }
    void GetEigenschaften(std::vector<std::int32_t>& eigenschaften) const override;
    const SSpielerSaisonstatistik* GetStatistikDieseSaison() const override { return &m_strStatistikDieseSaison; }
    /// His judgements of a team as a front end reads them: the classes that they read are not kept for the season.
    std::int32_t BewerteTeam(const ITeam* team) const override;
    std::int32_t BewerteKader(std::int32_t teamId) const override;
    bool IstUeberragend(const ITeam* team, float abstand) const override;
    /// The same as the game reads them.
    std::int32_t TeamUrteil(const ITeam* team) const;
    std::int32_t KaderUrteil(std::int32_t teamId) const;
    bool Ueberragend(const ITeam* team, float abstand) const;
    std::int32_t PruefeVerlaengerungsgespraech(std::int32_t teamId) override;
    std::vector<std::int32_t>& GetTransferAnfragen(std::vector<std::int32_t>& teams) const override;
    float GetStaerkeBeiVereinseintritt() const override { return m_stContract.m_f32StaerkeBeiVereinseintritt; }
    std::int32_t GetPersonTyp() const override { return 3; }
    void GetStaerkeLetzte5Jahre(std::array<float, 10>& staerken) override;
    bool HatEigenschaft(std::int32_t eigenschaft) const override {
        return eigenschaft >= Eigenschaft::Ballverliebt && eigenschaft <= Eigenschaft::Treter &&
               Hat(FlagVon(eigenschaft));
    }
    std::int32_t GetStaerkeKlasse(float staerke) const override;
    std::int32_t GetEinsatzPrognose() const override;
    SKennung GetSyncKennung() const override { return {SyncKlasse::Spieler, m_iSpielerId}; }

    // Links to other objects; null where there is none.

    /// His team; null for a youth player.
    CTeam* GetTeamObjekt() const;
    CKader* GetKaderObjekt() const;
    std::int32_t GetVereinId() const;
    CVerein* GetVereinObjekt() const;
    /// The human manager of his team's club.
    CUser* GetUserObjekt() const;
    /// The coach of his team.
    CTrainer* GetTrainerObjekt() const;
    CNationalTeam* GetNationalteam() const;
    CVerletzung* GetVerletzungObjekt() const;
    std::int32_t GetBeraterId() const;
    CBerater* GetBeraterObjekt() const;
    CStatistikSpielerEwig* GetStatistikSpielerEwig() const;
    /// The club of the career station before the present one.
    CVerein* GetVorherigerVerein() const;
    IVerein* GetVorigenVerein() const;
    bool HatKarriereStation(std::int32_t vereinId) const;
    CAufstellung* GetAufstellung(std::int32_t teamArt) const;
    /// His place in the line-up, the bench included; -1 for none.
    int GetAufstellungsIndex(std::int32_t teamArt) const;
    CPosition* GetPositionObjekt(std::int32_t teamArt) const;
    void SetzeAufstellungsPosition(std::int32_t teamArt, int platz);
    /// Leaves both the bench and the eleven.
    void VerlasseAufstellung(std::int32_t teamArt);
    /// By the nationality code of a country's built-in record.
    bool HatNationalitaet(std::int32_t nationalitaet) const;
    bool HatNationalitaetDesLandes(const CLand* land) const;
    /// The nationality code that the built-in record of a country gives its people; -1 for none.
    static std::int32_t NationalitaetVon(const CLand* land);
    void AddNationalitaetDesLandes(const CLand* land);
    /// Gives him the agent of his database key, else one of his country's, else any.
    void WeiseBeraterZu();
    const std::vector<std::int32_t>& GetSperren() const { return m_vecSperren; }
    /// Returns the number of his suspensions.
    int AddSperre(const CSpielerSperre* sperre);
    /// Deletes the suspension too.
    void RemoveSperre(std::int32_t sperreId);
    /// Whom he likes or dislikes, by a Beziehung.
    void SetBeziehung(std::int32_t art, std::int32_t id);
    /// Turns the database keys in every player's relations into IDs, once the world is built.
    static void LoeseBeziehungenAuf();

    // Creation.

    /// Makes him up as a NeuerSpieler of that kind. A null country is drawn; squad and contract are left to the caller.
    void Generiere(CLand* land, const CVerein* verein, std::int32_t art, MannschaftsteilTyp teil);
    /// Draws his main position, strong foot and skills towards the strength that a NeuerSpieler of that kind has.
    void GeneriereFaehigkeiten(bool nachLand, const CVerein* verein, std::int32_t art);
    /// A youth player's skills: 1 each, raised by chance for each year past 15, and what his country is known for.
    void GeneriereJugendFaehigkeiten();
    /// Takes his values from the world database's record.
    void InitAusDatensatz(const SDBSpieler& datensatz);
    void SetKuenstlername(const std::u16string& name);
    /// Gives him a trait; other numbers do nothing.
    void SetEigenschaft(std::int32_t eigenschaft);

    // Skills and strength.

    bool IstTorwart() const { return m_u8Mannschaftsteil == Zahl(MannschaftsteilTyp::Torwart); }
    /// The range of the skills that he has.
    std::int32_t GetErsteFaehigkeit() const {
        return IstTorwart() ? Faehigkeit::kErsteTorwart : Faehigkeit::kErsteFeld;
    }
    std::int32_t GetLetzteFaehigkeit() const {
        return IstTorwart() ? Faehigkeit::kLetzteTorwart : Faehigkeit::kLetzteFeld;
    }
    /// Clamps to 0..15. The skill in which he is the world's best does not change. A field skill rebuilds the
    /// position strengths unless the caller rebuilds them itself after a run of skills; true when they were rebuilt.
    bool SetFaehigkeit(std::int32_t faehigkeit, int wert, bool staerkenNeu = true);
    void AendereFaehigkeit(std::int32_t faehigkeit, int betrag);
    /// Changes a skill, or another that lags six behind it; 11 and 12 are hard to reach. Reports the skill changed.
    void ErhoeheFaehigkeit(std::int32_t faehigkeit, int betrag, std::int32_t* geaendert = nullptr);
    /// Makes him the world's best in that skill, at the highest value.
    void GibSpitzenfaehigkeit(std::int32_t faehigkeit);
    /// He is no longer the world's best in his skill, which falls to 12.
    void NimmSpitzenfaehigkeit();
    /// The value comes first. Clamps to 0..20.
    void SetFaehigkeitFortschritt(int wert, std::int32_t faehigkeit);
    /// Adds to a skill's training progress.
    void AendereFaehigkeitFortschritt(std::int32_t faehigkeit, int betrag);
    /// Every skill's training progress starts at 12 to 16.
    void InitFaehigkeitFortschritt();
    std::int32_t GetBesteFaehigkeit() const;
    void SucheSchwaechsteUndStaerksteFaehigkeit(std::int32_t& schwaechste, std::int32_t& staerkste, int& hoechsterWert,
                                                int& niedrigsterWert) const;
    /// What a skill of that value counts when he plays in that team part.
    int GetFaehigkeitImMannschaftsteil(int wert, MannschaftsteilTyp teil, std::int32_t faehigkeit) const;
    /// A skill with its training progress, as it counts in that team part.
    int GetEffektiveFaehigkeit(std::int32_t faehigkeit, MannschaftsteilTyp teil) const;
    /// What a skill of that value counts on his place in the line-up of that TeamArt.
    int GetPositionsWertMitWert(std::int32_t faehigkeit, int wert, std::int32_t teamArt) const;
    /// Derives a field player's position strengths and team part from his skills.
    void BerechnePositionsstaerken();
    /// His club team and his national team choose their best eighteen again when next asked, as they would after a
    /// load: his strength or his part of the team has changed.
    void VergissTop18SeinerTeams() const;
    /// The squad of that team ID lists its forwards anew when next asked: he has changed his part of the team, or
    /// joined or left it.
    static void VergissStuermerDesKaders(std::int32_t teamId);
    void ZaehleSpielpraxis();
    /// Puts the days of a list just read in their order, each once with the event first read for it, as the map
    /// that the list stands for holds them.
    void OrdneDatumswerte();
    /// The fitness, plus 15 when he is doped.
    std::uint8_t GetEinsatzFitness() const { return static_cast<std::uint8_t>(GetFitness() + (IstGedopt() ? 15 : 0)); }
    /// An observer always misjudges the same player in the same way.
    std::uint8_t GetGeschaetztesTalent(std::int32_t beobachterId) const {
        return GeschaetztesTalent(m_iSpielerId, GetTalent(), beobachterId);
    }
    /// GetGeschaetztesTalent of the player of this ID and talent.
    static std::uint8_t GeschaetztesTalent(std::int32_t spielerId, int talent, std::int32_t beobachterId);
    float GetGeschaetzteStaerke(std::int32_t beobachterId) const;
    /// Whether his base strength fits a wanted range; young players may lie below it.
    bool StaerkeImBereich(float min, float max, bool genau) const;
    const std::array<float, 10>& GetStaerkeVerlauf() const { return m_afStaerkeLetzte5Jahre; }
    /// Drops the oldest entry of the strength history and adds his present strength.
    void MerkeStaerke();
    /// Sets the whole history to his present strength.
    void InitStaerkeVerlauf();
    /// The more valuable first; then the higher ID.
    static bool VergleicheMarktwert(const CSpieler* a, const CSpieler* b);
    /// The higher whole base strength first; then the higher ID.
    static bool VergleicheGrundStaerke(const CSpieler* a, const CSpieler* b);

    // Form, fitness and morale.

    void SetForm(int form);
    void SetKondition(int kondition);
    void SetFrische(int frische);
    /// SetKondition(GetKondition() + um) and SetFrische(GetFrische() + um) where `um` is not 0, nothing where it is.
    /// Without a branch on `um`: a training unit's gain or loss is a draw, which a branch would often guess wrong.
    void AendereKondition(int um) { AendereUm(m_stPhysics.m_u8Kondition, um); }
    void AendereFrische(int um) { AendereUm(m_stPhysics.m_u8Frische, um); }
    void SetMotivation(int motivation);
    std::uint8_t GetAlteForm() const { return m_stPhysics.m_u8AlteForm; }
    void SetAlteForm(int form) { Setze(m_stPhysics.m_u8AlteForm, form, Feld::Physis); }
    /// The stored value, before coach and form shape it.
    std::uint8_t GetSportlicheMoralRoh() const { return m_stMoral.m_u8SportlicheMoral; }
    // These three clamp to 1..125.
    void SetSportlicheMoral(int moral) { SetzeMoral(m_stMoral.m_u8SportlicheMoral, moral); }
    void SetVertraglicheMoral(int moral) { SetzeMoral(m_stMoral.m_u8VertraglicheMoral, moral); }
    void SetPrivateMoral(int moral) { SetzeMoral(m_stMoral.m_u8PrivateMoral, moral); }
    void SetTrainerVerhaeltnis(int verhaeltnis);
    /// Draws how he gets on with his coach: better with a favourite, worse with one he hates.
    void WuerfleTrainerVerhaeltnis();
    /// Both may refuse. The caller stores the reason afterwards, with SetFormGrund.
    void StarteFormkrise();
    /// A field player in good form among his team's best may start a run of form.
    void StarteFormLauf();
    /// Why his crisis or run began, a FormGrund.
    void SetFormGrund(std::int32_t grund);
    /// Draws for a run of form: the reasons 12 to 19 have chances of their own, others take the one given, in percent.
    void WuerfleFormLauf(std::int32_t grund, std::uint32_t chance);
    /// Each week of a run or a crisis of form may end it, by its length and his last match.
    void FormLaufWoche();
    void FormKriseWoche();
    /// Notes a match or training of kind 0 to 7 on that day, for his match practice.
    void AddDatumswert(std::int32_t julianisch, std::int32_t art);
    /// Asks the memory for his days of match practice, which lie apart from him, ahead of an `AddDatumswert`: where
    /// it drops the old days and where the new day goes. Only reads.
    void LiesDatumswerteVoraus() const {
        if (m_mapDatumswerte.empty()) return;
        __builtin_prefetch(&m_mapDatumswerte.front());
        __builtin_prefetch(&m_mapDatumswerte.back());
    }
    /// Draws his stamina and freshness; `schwer` starts him lower.
    void SetzeStartfitness(bool schwer);
    /// Raises stamina and freshness below 45, unless the game is played on the hard setting.
    void HebeNiedrigeFitness();
    /// Clears the season's counts and flags; after the first season fitness and form move halfway to their means.
    void SaisonstartZuruecksetzen(bool ersteSaison);
    /// What speaks for him this week, 0 to 15.
    int GetZustandsGrund() const;
    /// What stands out about his attitude and fitness this week, 0 to 14.
    int GetAuffaelligkeit() const;

    // Matches.

    /// Enters kEingesetzt or kNichtEingesetzt, and counts a competitive appearance towards a deferred payment.
    void AddEinsatz(std::uint8_t eintrag, SpielTyp art, bool ueberspringen);
    /// The newest first; a 0 ends the list.
    const std::array<std::uint8_t, 32>& GetEinsaetze() const { return m_au8Einsatz; }
    /// The percentage of the listed matches that he played; both outputs get their number.
    int GetEinsatzQuote(int* einsaetze = nullptr, int* einsaetzeKopie = nullptr) const;
    /// His minutes, grade and whether he scored in his latest match.
    void SetLetzterEinsatz(int minuten, int note, bool tor);
    int GetLetzteNote() const { return m_stLetzterEinsatz.Note; }
    int GetLetzteMinuten() const { return m_stLetzterEinsatz.Minuten; }
    bool HatZuletztGetroffen() const { return m_stLetzterEinsatz.Tor; }
    /// Counts a grade, times 100, towards the season's mean.
    void AddNote(int note);
    std::uint16_t GetNotensumme() const { return m_u16Note; }
    /// Clears the season's grades.
    void LoescheNoten();
    /// How the grading leans for him during a match. Neither saved nor sent.
    float GetNotenTendenz() const { return m_fNotenTendenz; }
    void SetNotenTendenz(float tendenz) { m_fNotenTendenz = tendenz; }
    std::uint8_t GetWochenNichtGespielt() const { return m_u8WochenNichtGespielt; }
    std::uint8_t GetAnzahlEinberufungen() const { return m_u8AnzahlEinberufungenZumNationalteam; }
    /// Stops at the most its byte holds, as every count of his does: past it, a player who has not played for years
    /// would read as one who has just played.
    void ErhoeheWochenNichtGespielt() { Zaehle(m_u8WochenNichtGespielt, Feld::WochenNichtGespielt); }
    void ErhoeheEinberufungen() { Zaehle(m_u8AnzahlEinberufungenZumNationalteam, Feld::Einberufungen); }
    void ErhoeheEinsaetze() { Zaehle(m_strStatistikDieseSaison.m_ucEinsaetzeDieseSaison); }
    void ErhoeheMoeglicheEinsaetze() { Zaehle(m_strStatistikDieseSaison.m_ucMoeglicheEinsaetzeDieseSaison); }
    void ErhoeheTore() { Zaehle(m_strStatistikDieseSaison.m_ucToreDieseSaison); }
    void ErhoeheTorvorlagen() { Zaehle(m_strStatistikDieseSaison.m_ucTorvorlagenDieseSaison); }
    void ErhoeheEinwechslungen() { Zaehle(m_strStatistikDieseSaison.m_ucEinwechslungenDieseSaison); }
    void ErhoeheAuswechslungen() { Zaehle(m_strStatistikDieseSaison.m_ucAuswechslungenDieseSaison); }
    // Experience grows only while it is below its limit.
    void AddInternationaleErfahrung(int betrag) { AddErfahrung(m_stExperience.m_u8InternationaleErfahrung, betrag); }
    void AddMeisterschaftskampfErfahrung(int betrag) {
        AddErfahrung(m_stExperience.m_u8MeisterschaftskampfErfahrung, betrag);
    }
    void AddAufstiegskampfErfahrung(int betrag) { AddErfahrung(m_stExperience.m_u8AufstiegskampfErfahrung, betrag); }
    void AddAbstiegskampfErfahrung(int betrag) { AddErfahrung(m_stExperience.m_u8AbstiegskampfErfahrung, betrag); }
    void AddLigaspielErfahrung(float betrag);

    // Injuries and absence.

    /// Replaces any injury he has. During a match he keeps his place in the line-ups, so that he can be substituted.
    void Verletzen(std::int32_t typ, std::uint8_t ursache, bool aufstellungBehalten);
    void BeendeVerletzung();
    /// Books a hospital visit at the hour 8, 13 or 18 in his manager's calendar.
    bool PlaneBesuch(const CDatum& datum);
    /// A visit while he is injured lifts his motivation by 5; his manager is told.
    void BesucheVerletzten();
    void SetKreuzbandriss(const CDatum& beginn) { SetzeDauerschaden(Flag::Kreuzbandriss, beginn); }
    void SetArchillessehne(const CDatum& beginn) { SetzeDauerschaden(Flag::Archillessehne, beginn); }
    void SetKnorpelschaden(const CDatum& beginn) { SetzeDauerschaden(Flag::Knorpelschaden, beginn); }
    /// The doctor chosen for his injury, a VerletzungsArzt.
    void SetVerletzungArztbehandlung(std::int32_t arzt);
    bool HatteSchwereVerletzung() const { return Hat(Flag::Verletzung); }
    void LoescheVerletzung() { SetzeFlagImmer(Flag::Verletzung, false); }
    std::int32_t GetLetzteVerletzung() const { return m_stInjury.m_eLetzteVerletzung; }
    std::uint32_t GetDatumEndeLetzterVerletzung() const { return m_stInjury.m_u32DatumEndeLetzterVerletzung; }
    std::uint32_t GetDatumLetzteSchwereVerletzung() const { return m_stInjury.m_u32DatumLetzteSchwereVerletzung; }
    void SetDauerLetzteVerletzung(int wochen) { Setze(m_stInjury.m_u8DauerLetzteVerletzung, wochen, Feld::Verletzung); }
    void SetAusfallzeitSaisonGesamt(int wochen) {
        Setze(m_stInjury.m_u8AusfallzeitSaisonGesamt, wochen, Feld::Verletzung);
    }
    void SetAusfallzeit(int wochen) { Setze(m_stInjury.m_u16Ausfallzeit, wochen, Feld::Verletzung); }
    /// Each takes an Anwesenheit other than Verfuegbar.
    void SetAbwesenheit(std::int32_t art);
    void LoescheAbwesenheit(std::int32_t art);

    // Discipline.

    /// His last offence, current or not.
    const SDisziplinarVerstoss& GetLetzterVerstoss() const { return m_stDisziplinarVerstoss; }
    /// His manager's penalty for the current offence; returns a Strafurteil.
    int VerhaengeInterneStrafe(const SDisziplinarVerstoss& strafe);
    std::uint8_t GetWochenInterneSperre() const { return m_u8WochenInterneSperre; }
    void SetWochenInterneSperre(int wochen) { Setze(m_u8WochenInterneSperre, wochen, Feld::WochenInterneSperre); }
    /// Ends what his club holds against him: the open offence on its disciplinary list and his suspension within the
    /// club. Another club has not suspended him, and only a manager's week lets an offence go and counts a suspension
    /// down: kept at a club that no manager runs, they would stand for good.
    void BeendeVereinsstrafen();
    /// The weeks to the season's end that his manager's last promise to the team gave him.
    std::uint8_t GetVersprechen() const { return m_u8Versprechen; }
    void SetVersprechen(int wochen) { Setze(m_u8Versprechen, wochen); }

    // The weeks.

    /// The weekly routine of every player in the world.
    static void WochenAbschlussAlle();
    /// His own weekly routine: suspensions, absence, form, morale, form phases and his contract. `vertrag` is his
    /// current contract as the week's walk has just found it; without one it is looked up (and a missing one replaced).
    void WochenAbschluss(const CSpielerVertrag* vertrag = nullptr);
    /// The strongest forward of his team who has gone 300 minutes without a goal may fall into a crisis.
    void PruefeTorflaute();
    /// The further week change of a player in a human manager's team.
    void Wochenwechsel();

    // Contracts.

    /// The contract of his loan, or else the main one.
    CSpielerVertrag* GetAktuellerVertrag() const;
    CSpielerVertrag* GetHauptvertragObjekt() const;
    /// Asks the memory ahead for his main and his loan contract, as they stand, without replacing a missing one: a
    /// walk over a squad that settles each one's appearance then finds the contracts at hand.
    void HoleVertraegeVor() const;
    /// Asks the memory ahead for the slots of his main and his loan contract in the contracts' table by ID, which
    /// HoleVertraegeVor reads: a squad's slots are asked for together before its contracts.
    void HoleVertragsplaetzeVor() const;
    /// Asks the memory ahead for the IDs of his main and his loan contract, which HoleVertragsplaetzeVor reads.
    void HoleVertragsIdsVor() const {
        __builtin_prefetch(&m_stContract.m_i32VertragHauptId);
        __builtin_prefetch(&m_stContract.m_i32VertragLeiheId);
    }
    CSpielerVertrag* GetLeihvertragObjekt() const;
    CSpielerVertrag* GetNachfolgevertragObjekt() const;
    /// A new contract on the usual terms, not yet linked to him. `art` is 0, or 2 or 3 for a loan; `option` 1 is his,
    /// 2 the club's, 3 an extension clause; `abloeseKlasse` 1 to 14 is a release clause, 15 and 16 an end clause;
    /// -1 seasons draws 2 or 3.
    CSpielerVertrag* CreateVertrag(int art, std::int32_t teamId, const CDatum& beginn, int option, int abloeseKlasse,
                                   int saisons);
    /// Gives him a main contract with his team for the running season.
    void CreateHauptvertrag();
    void SetVertragHauptId(std::int32_t vertragId);
    void SetVertragLeiheId(std::int32_t vertragId);
    void SetVertragNachfolgeId(std::int32_t vertragId);
    /// Whether he is free when his contract ends, and that is soon.
    bool VertragLaeuftAus() const;
    /// His severance pay: half a salary if `halb`, else a salary and a share for each day beyond a year.
    std::uint32_t BerechneAbfindung(bool halb) const;
    /// Moves the end of his current contract, if he is still with that club.
    void SetVertragsende(std::int32_t vereinId, const CDatum& ende);
    /// Gives notice: at once when the end is not in the future, else on a random day before it.
    void Kuendige(std::int32_t vereinId, const CDatum& ende, bool merkmal);
    /// Prolongs the main contract; an option is always one season. False with a follow-up contract.
    bool VerlaengereVertrag(int saisons, bool option);
    /// Notes a new main contract's league level, the dearest transfer and the club's contract history.
    void NachVertragsabschluss();
    /// The club that has him on loan buys him.
    void UebernehmeLeihvertrag();
    /// Deletes his follow-up, loan and main contracts.
    void LoescheVertraege();
    /// The usual salary at the team, for a strength (-1: his own).
    std::int32_t BerechneGehalt(const CTeam* team, const CSpielerVertrag* vertrag, float staerke = -1.0f) const;
    /// The usual salary at his club team; 0 elsewhere.
    std::int32_t BerechneGehaltImTeam() const;
    /// What his team pays its weakest and its strongest players.
    void BerechneGehaltsspanne(std::uint32_t& unten, std::uint32_t& oben) const;
    /// Judges his Vertragslage; his agent may write to a human manager. `vertrag` is his current contract if the
    /// caller has just found it; without one it is looked up (and a missing one replaced).
    void PruefeVertragszufriedenheit(const CSpielerVertrag* vertrag = nullptr);
    void SetVerhandlungsId(std::int32_t id) { Setze(m_stContract.m_i32VerhandlungsId, id, Feld::Vertrag); }
    void LoescheVerhandlungsId() { SetVerhandlungsId(-1); }
    void SetZuletztBezahlteAbloese(std::uint32_t betrag) {
        Setze(m_stContract.m_u32ZuletztBezahlteAbloese, betrag, Feld::Vertrag);
    }
    void SetAngestelltSeit(std::uint32_t julianisch) {
        Setze(m_stContract.m_u32AngestelltSeit, julianisch, Feld::Vertrag);
    }
    void SetAngestelltSeitUndStation(const CDatum& datum);

    // Changing clubs.

    /// Called by the squad that adds or removes him: keeps career, form, flags and the transfer list in step.
    void SetTeamId(std::int32_t teamId);
    /// Stores the squad without any of that.
    void SetzeTeamIdDirekt(std::int32_t teamId);
    /// Lists him as a free player when he has just lost his team, and takes him off once he has one.
    void AktualisiereVereinslosListung(std::int32_t altesTeamId);
    /// What a new club starts afresh: appearances, offence, motivation, grades, leave to move.
    void ResetBeiVereinswechsel();
    /// Without a team, with leave to move, or in the second half of the season.
    bool DarfJetztWechseln() const;
    /// Ends his loan, or starts his follow-up contract, or lets his contract run out. Always true.
    bool WechsleVerein();
    /// Pays him off and releases him from professional football.
    void Abfinden(std::uint32_t betrag);
    /// Lists him under a TransferArt, at his market value. False when the list does not take him.
    bool SetzeAufTransferliste(std::int32_t art);
    /// Lists him on those terms; where listing costs a compensation, he is owed it. False when the list does not take
    /// him, and then nothing is owed.
    bool SetzeAufTransferlisteMit(const CSpielerTransfermarkt& konditionen);
    /// Whether his manager may put him on the transfer list: the listing check, asked as a front end's look, finds
    /// nothing against it (it answers OhneEntschaedigung or MitEntschaedigung).
    bool IstListbar() const;
    /// Whether he has a future in professional football. `mitTeam`: having a team is enough.
    bool IstVermittelbar(bool mitTeam) const;
    /// He leaves his national team and the transfer list, and is deleted once nothing refers to him.
    void SetzeKannGeloeschtWerden();
    /// Marks every player who has no link to the game as deletable.
    static void VerarbeiteVereinsloseSpieler();
    /// Deletes the deletable players; if asked, only those who have been free for over a year.
    static void LoescheVerwaisteSpieler(bool nurLangeVereinslose);
    /// Scores how available and attractive he is to any buyer.
    void BerechneObjektivePunkte();
    std::int16_t GetObjektivePunkte() const { return m_i16ObjektivePunkteFuerNeuzugang; }
    /// That score plus what he is worth to this buyer.
    std::int16_t GetPunkteFuerTeam(const CTeam* team) const;
    /// The part of GetPunkteFuerTeam that does not look at the buyer, for a caller that rates him for many buyers
    /// while nothing about him changes. Working it out can make his career statistics, as the rating can.
    struct SPunkteGrundlage {
        const CSpieler* spieler = nullptr;
        const CStatistikSpielerEwig* statistik = nullptr;
        const CLand* land = nullptr;
        std::int32_t landesNationalitaet = -1; ///< NationalitaetVon(land), when he has a country.
        std::int32_t kaderVerein = -1;         ///< The club of his squad, when he has one.
        std::int32_t id = -1;
        std::int16_t punkte = 0;
        std::uint8_t talent = 0;       ///< GetTalent, for the buyer's estimate of it.
        std::uint8_t landesNiveau = 0; ///< His country's football level, when he has a country.
        // His nationalities, when there are no more than fit here; else they are read from him.
        std::array<std::int32_t, 4> nationalitaeten{};
        std::uint8_t anzahlNationalitaeten = 0;
        bool vieleNationalitaeten = false;
        // What his career stations say of a buyer's club: the club of his first station, and the clubs where he
        // spent more than five years in all (when there are no more than fit here; else the stations are read).
        bool hatStationen = false;
        std::int32_t ersterVerein = -1;
        std::array<std::int32_t, 3> langeVereine{};
        std::uint8_t anzahlLangeVereine = 0;
        bool vieleLangeVereine = false;
        bool hatKader = false;
        // His experience of level 4 or more, by kind.
        bool international = false;
        bool meisterschaftskampf = false;
        bool aufstiegskampf = false;
        bool abstiegskampf = false;
    };
    SPunkteGrundlage GetPunkteGrundlage() const;
    /// The part of GetPunkteFuerTeam that looks only at the buyer, for a caller that rates many players for it while
    /// nothing about it changes.
    struct SPunkteKaeufer {
        const CTeam* team = nullptr;
        const CLand* land = nullptr; ///< CTeam::GetLand.
        std::int32_t vereinId = -1;
        std::int32_t nationalitaet = -1; ///< NationalitaetVon(land), when it has a country.
        std::uint8_t niveau = 0;         ///< Its country's football level, when it has a country.
        SaisonzielTyp saisonziel{};
        /// Its answer to CTeam::IstNochImPokal(false), kept by the first rating whose asking drew no lot (-1 until
        /// then): the competitions stand while a caller rates many players for one buyer, and an answer worked out
        /// without a lot is worked out so again, drawing none.
        mutable std::int8_t internationalSicher = -1;
    };
    /// `teamland` is CTeam::GetLand of the buyer, looked up by the caller.
    static SPunkteKaeufer GetPunkteKaeufer(const CTeam& team, const CLand* teamland);
    /// GetPunkteFuerTeam from his part and the buyer's.
    static std::int16_t GetPunkteFuerTeam(const SPunkteGrundlage& grundlage, const SPunkteKaeufer& kaeufer);
    /// Asks the buyer what GetPunkteFuerTeam asks that can draw lots, for a caller that needs no rating, so that the
    /// draws stay where a rating makes them.
    static void FrageWieDieWertung(const SPunkteGrundlage& grundlage, const SPunkteKaeufer& kaeufer);

    // Plain values and flags.

    void SetRueckennummer(int nummer) { Setze(m_u8Rueckennummer, nummer, Feld::Rueckennummer); }
    void SetMannschaftsteil(MannschaftsteilTyp teil) {
        // A goalkeeper's kept base strength is not a field player's, nor the other way round.
        if ((teil == MannschaftsteilTyp::Torwart) != IstTorwart()) m_eBestePosition = IdealpositionTyp::Keine;
        const bool wechsel = m_u8Mannschaftsteil != static_cast<std::uint8_t>(teil);
        if (wechsel) VergissTop18SeinerTeams();
        Setze(m_u8Mannschaftsteil, teil, Feld::Mannschaftsteil);
        if (wechsel) VergissStuermerDesKaders(m_stContract.m_i32TeamId);
    }
    void SetKreativitaet(int wert) {
        Setze(m_stAusnahmestaerken.Kreativitaet, wert & 7, Feld::Ausnahmestaerken);
        VergissTop18SeinerTeams();
    }
    void SetInstinkt(int wert) {
        Setze(m_stAusnahmestaerken.Instinkt, wert & 7, Feld::Ausnahmestaerken);
        VergissTop18SeinerTeams();
    }
    void SetPraesenz(int wert) {
        Setze(m_stAusnahmestaerken.Praesenz, wert & 7, Feld::Ausnahmestaerken);
        VergissTop18SeinerTeams();
    }
    // These travel only in the full record.
    void SetTalent(int wert) { m_stSonstigeEigenschaften.Talent = static_cast<std::uint8_t>(std::clamp(wert, 0, 15)); }
    void SetTrainingseifer(int wert) { m_stSonstigeEigenschaften.Trainingseifer = static_cast<std::uint8_t>(wert & 7); }
    void SetKonstanz(int wert) {
        m_stSonstigeEigenschaften.Konstanz = static_cast<std::uint8_t>(wert & 3);
        m_u8Konstanz = m_stSonstigeEigenschaften.Konstanz;
    }
    void SetVerletzungsanfaelligkeit(int wert) {
        m_stSonstigeEigenschaften.Verletzungsanfaelligkeit = static_cast<std::uint8_t>(wert & 3);
    }
    void SetDopingbereitschaft(int wert) { m_u8Dopingbereitschaft = static_cast<std::uint8_t>(wert); }
    void SetStarkerFuss(int fuss) { m_u8StarkerFuss = static_cast<std::uint8_t>(fuss); }

    bool HatNeueAnzeigenstufe() const { return Hat(Flag::NeueAnzeigenstufe); }
    /// His club owes him a compensation when he leaves.
    bool HatEntschaedigung() const { return Hat(Flag::Entschaedigung); }
    /// A human manager has brought about his coming transfer.
    bool IstUserTransfer() const { return Hat(Flag::UserTransfer); }
    bool IstAufTransfermarkt() const { return Hat(Flag::SpielerAufTransfermarkt); }
    bool HatPsychoGespraech() const { return Hat(Flag::PychoEinzelgespraech); }
    bool IstErpresst() const { return Hat(Flag::Erpresst); }
    bool IstEinberufungMoeglich() const { return Hat(Flag::EinberufungMoeglich); }
    bool DarfWechseln() const { return Hat(Flag::DarfWechseln); }
    bool WarDieseSaisonSchonVerletzt() const { return Hat(Flag::DieseSaisonSchonVerletzt); }
    void SetNeueAnzeigenstufe(bool wert) { SetzeFlag(Flag::NeueAnzeigenstufe, wert); }
    void SetEntschaedigung(bool wert) { SetzeFlag(Flag::Entschaedigung, wert); }
    void SetUserTransfer(bool wert) { SetzeFlag(Flag::UserTransfer, wert); }
    void SetSpielerAufTransfermarkt(bool wert) { SetzeFlag(Flag::SpielerAufTransfermarkt, wert); }
    void SetNeuzugang(bool wert) { SetzeFlag(Flag::Neuzugang, wert); }
    void SetPsychoGespraech(bool wert) { SetzeFlag(Flag::PychoEinzelgespraech, wert); }
    void SetPsychoGespraechLetzteWoche(bool wert) { SetzeFlag(Flag::PychoEinzelgespraechLetzteWoche, wert); }
    void SetGedopt(bool wert) { SetzeFlag(Flag::Gedopt, wert); }
    void SetKarriereende(bool wert) { SetzeFlag(Flag::Karriereende, wert); }
    void SetErpresst(bool wert) { SetzeFlag(Flag::Erpresst, wert); }
    void SetEinberufungMoeglich(bool wert) { SetzeFlag(Flag::EinberufungMoeglich, wert); }
    void SetEinzelgespraechMitUser(bool wert) { SetzeFlag(Flag::EinzelgespraechMitUser, wert); }
    void SetDarfWechseln(bool wert) { SetzeFlag(Flag::DarfWechseln, wert); }
    void SetReamateurisiert(bool wert) { SetzeFlag(Flag::Reamateurisiert, wert); }
    void SetDieseSaisonSchonVerletzt(bool wert) { SetzeFlag(Flag::DieseSaisonSchonVerletzt, wert); }
    void SetKannGeloeschtWerdenFlag(bool wert) { SetzeFlagImmer(Flag::KannGeloeschtWerden, wert); }
    /// False makes him want to leave.
    void SetWillBleiben(bool wert) { SetzeFlagImmer(Flag::SpielerWillWeg, !wert); }

    /// Carries out a SpielerBefehl.
    int FuehreBefehlAus(std::uint32_t code, CBefehlsDaten daten);

    /// Creates his all-time statistic.
    void OnRegister(std::int32_t) override;
    /// Takes the copy of his birth date beside his day form's fields from the person.
    void GeburtsdatumGesetzt() override;
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    void SaveDelta(CSpielstand* spielstand) override;
    void LoadDelta(CSpielstand* spielstand) override;
    void Describe(NPropertySystem::CSenke& senke) const override;

private:
    /// The work of BerechnePositionsstaerken.
    void RechnePositionsstaerken();
    /// The bits of m_tBools; the traits follow.
    enum class Flag {
        NeueAnzeigenstufe,
        Kreuzbandriss,
        Archillessehne,
        Knorpelschaden,
        KannGeloeschtWerden,
        Verletzung,
        ImProbetraining,
        Abwesend,
        AbwesendNationalteam,
        Entschaedigung,
        UserTransfer,
        SpielerWillWeg,
        SpielerAufTransfermarkt,
        Neuzugang,
        PychoEinzelgespraech,
        PychoEinzelgespraechLetzteWoche,
        Gedopt,
        Karriereende,
        Erpresst,
        EinberufungMoeglich,
        EinzelgespraechMitUser,
        DarfWechseln,
        Reamateurisiert,
        DieseSaisonSchonVerletzt,
        ErsteEigenschaft,
    };

    struct SSonstigeEigenschaften {
        std::uint8_t Talent = 0;
        std::uint8_t Trainingseifer = 0;
        std::uint8_t Konstanz = 0;
        std::uint8_t Verletzungsanfaelligkeit = 0;
        template <class Archiv>
        void Felder(Archiv& a);
    };
    struct SMoral {
        std::int8_t m_i8TrainerVerhaeltnis = 0;
        std::uint8_t m_u8SportlicheMoral = 0;
        std::uint8_t m_u8VertraglicheMoral = 0;
        std::uint8_t m_u8PrivateMoral = 0;
        template <class Archiv>
        void Felder(Archiv& a);
    };
    struct SPhysics {
        std::uint8_t m_u8Form = 0;
        std::uint8_t m_u8Kondition = 0;
        std::uint8_t m_u8Frische = 0;
        std::uint8_t m_u8KonditionVorwoche = 0;
        std::uint8_t m_u8FormVorwoche = 0;
        std::uint8_t m_u8FrischeVorwoche = 0;
        std::uint8_t m_u8FitnessVorwoche = 0;
        std::uint8_t m_u8AlteForm = 0;
        std::uint8_t m_u8StaerkeVorwoche = 0;
        std::uint8_t m_u8Motivation = 0;
        template <class Archiv>
        void Felder(Archiv& a);
        /// Whether every bounded value is one that the game can give him: form up to 150, stamina, freshness and
        /// motivation up to 120. A doped player's match fitness adds 15 to the byte of the lower of stamina and
        /// freshness, which a larger value would wrap.
        bool InGrenzen() const {
            return m_u8Form <= 150 && m_u8Kondition <= 120 && m_u8Frische <= 120 && m_u8Motivation <= 120;
        }
    };
    struct SInjury {
        std::uint8_t m_u8AusfallzeitSaisonGesamt = 0;
        std::uint8_t m_u8DauerLetzteVerletzung = 0;
        std::uint16_t m_u16Ausfallzeit = 0;
        std::uint32_t m_u32DatumLetzteSchwereVerletzung = 0;
        std::uint32_t m_u32DatumEndeLetzterVerletzung = 0;
        std::int32_t m_eLetzteVerletzung = -1;
        template <class Archiv>
        void Felder(Archiv& a);
    };
    struct SContract {
        std::int32_t m_i32TeamId = -1;
        std::int32_t m_i32VertragHauptId = -1;
        std::int32_t m_i32VertragLeiheId = -1;
        std::int32_t m_i32VertragNachfolgeId = -1;
        std::int32_t m_i32VerhandlungsId = -1;
        std::uint32_t m_u32AngestelltSeit = 0;
        std::uint32_t m_u32ZuletztBezahlteAbloese = 0;
        float m_f32StaerkeBeiVereinseintritt = 0.0f;
        std::int32_t m_eSpielerQualitaetBeiVereinseintritt = Vertragslage::Zufrieden;
        /// Whether his standing to his contract is one of those that its weekly judgement gives.
        bool LageBekannt() const {
            return m_eSpielerQualitaetBeiVereinseintritt >= Vertragslage::Karriereende &&
                   m_eSpielerQualitaetBeiVereinseintritt <= Vertragslage::OffenFuerVerlaengerung;
        }
        template <class Archiv>
        void Felder(Archiv& a);
    };
    struct SAusnahmestaerken {
        std::uint8_t Kreativitaet = 0;
        std::uint8_t Instinkt = 0;
        std::uint8_t Praesenz = 0;
        template <class Archiv>
        void Felder(Archiv& a);
    };
    struct SFormKriseOderLauf {
        std::uint8_t Dauer = 0;
        bool FormKrise = false;
        std::int8_t Grund = 0;
        template <class Archiv>
        void Felder(Archiv& a);
    };
    struct SLetzterEinsatz {
        std::uint16_t Note = 0;
        std::uint8_t Minuten = 0;
        bool Tor = false;
        template <class Archiv>
        void Felder(Archiv& a);
    };
    struct SExperience {
        std::uint8_t m_u8InternationaleErfahrung = 0;
        std::uint8_t m_u8MeisterschaftskampfErfahrung = 0;
        std::uint8_t m_u8AufstiegskampfErfahrung = 0;
        std::uint8_t m_u8AbstiegskampfErfahrung = 0;
        float m_f32LigaspielErfahrung = 0.0f;
        template <class Archiv>
        void Felder(Archiv& a);
    };

    static constexpr std::size_t kFlagBytes = 5;
    static constexpr Flag FlagVon(std::int32_t eigenschaft) {
        return static_cast<Flag>(Zahl(Flag::ErsteEigenschaft) + eigenschaft - 1);
    }
    static constexpr std::uint64_t Maske(Flag flag) { return std::uint64_t{1} << Zahl(flag); }
    bool Hat(Flag flag) const { return (m_tBools & Maske(flag)) != 0; }
    void SetzeFlag(Flag flag, bool wert) {
        Setze(m_tBools, wert ? m_tBools | Maske(flag) : m_tBools & ~Maske(flag), Feld::Flags);
    }
    /// Marks him even when the flag had that value already.
    void SetzeFlagImmer(Flag flag, bool wert) {
        m_tBools = wert ? m_tBools | Maske(flag) : m_tBools & ~Maske(flag);
        MarkChanged(Feld::Flags);
    }
    /// One more, up to the most the byte holds: a savegame may bring a count to its top, and one more would wrap it to
    /// nought.
    void Zaehle(std::uint8_t& zaehler, Feld feld = Feld::Saisonstatistik) {
        if (zaehler < UINT8_MAX) Setze(zaehler, zaehler + 1, feld);
    }
    /// The value moved by `um` into 1 to 120, or left as it is for 0. The new value is chosen by a mask: the compiler
    /// makes a branch of a plain choice.
    void AendereUm(std::uint8_t& wert, int um) {
        const int alt = wert;
        const int maske = -static_cast<int>(um != 0);
        wert = static_cast<std::uint8_t>(alt ^ ((alt ^ std::clamp(alt + um, 1, 120)) & maske));
        if (g_Sync.server && um != 0) MarkChanged(Feld::Physis);
    }
    void SetzeMoral(std::uint8_t& moral, int wert) {
        if (wert == moral) return;
        moral = static_cast<std::uint8_t>(std::clamp(wert, 1, 125));
        MarkChanged(Feld::Moral);
    }
    void AddErfahrung(std::uint8_t& erfahrung, int betrag);
    void SetzeDauerschaden(Flag schaden, const CDatum& beginn);

    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Block(Archiv& a, bool altesFormat);
    template <class Archiv>
    void Flags(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a);
    void MeldeAn();
    void LoeseVerbindungen();
    static thread_local int s_iGanzeWeltGeht;

    float GetTagesform() const;
    /// His day form worked out afresh, neither read from nor kept for a living CTagesformMerker.
    float BerechneTagesform() const;
    /// Forgets the day form kept for the living CTagesformMerker, so that the next reading works it out again.
    void VergissTagesform() const { m_u32TagesformMerker = 0; }
    /// His experience for the next match at his team (GetTeamObjekt), looked up by the caller.
    std::uint8_t BerechneErfahrung(std::map<std::int32_t, std::int32_t>* stufen, CTeam* team) const;
    /// What BerechneErfahrung at that team can give at most, without asking for the next match; nothing in the
    /// team's league's last twelve matchdays and on a day either of his teams plays, where working it out may read
    /// (and so sort) a league's table.
    std::optional<std::uint8_t> ErfahrungHoechstens(const CTeam* team) const;
    /// GetErfahrungsStufe, with his team's league looked up by the caller.
    std::int32_t ErfahrungsStufeIn(std::int32_t art, const CLiga* liga) const;
    /// GetSportlicheMoral, with his team's coach (GetTrainerObjekt) looked up by the caller.
    std::int8_t SportlicheMoralBei(const CTrainer* trainer) const;
    /// His sporting morale before his coach's word: a drill-master only caps it at kMoralUnterSchleifer, so a caller
    /// whose test that cap cannot change need not read the coach.
    std::int8_t SportlicheMoralOhneTrainer() const;
    static constexpr std::int8_t kMoralUnterSchleifer = 75;
    /// GetTrainingsfaktor, with his team looked up by the caller.
    float TrainingsfaktorBei(const CTeam* team) const;
    /// Whether m_fGrundStaerke and m_eBestePosition hold a field player's best entry.
    bool HatFeldstaerken() const {
        return m_eBestePosition != IdealpositionTyp::Keine && m_eBestePosition != IdealpositionTyp::Torwart;
    }
    void SetzeFormphaseFort(int endChance);
    bool IstSeinTrainer(std::int32_t beziehung) const;
    void SetzeAbwesenheit(std::int32_t art, bool abwesend);
    void VerhaengeKatalogstrafe(CUser& user, CVerein& verein, std::int32_t betrag);
    void ZaehleSperrenHerunter();
    void PruefeKrisenbeginn();

    /// The overall strength that a new player's skills are spread to reach.
    float BestimmeZielstaerke(bool nachLand, const CVerein* verein, std::int32_t art) const;
    void WuerfleAlterUndFaehigkeiten(const CVerein* verein, std::int32_t art);
    void WuerflePhysis();
    void WuerfleJugendtalent(const CVerein* verein, std::int32_t art);

    /// A letter from his agent to his club's human manager.
    void SchreibeBeraterMail(const char* schluessel) const;
    void WechsleZu(CSpielerVertrag& folgt, CSpielerVertrag* endet, bool leihende, bool userTransfer);
    void BeendeVertrag(CSpielerVertrag* vertrag);
    void VerlasseVerein();

    // His members lie in the order of who reads them. The week's close of every player reads, besides the person's
    // land, ID and birth date just before, the run from his relations to his talent and then his kept day form to his
    // bans; line-ups and matches read that second run, his skills and his progress in them after it, and a training
    // week his zeal and injury-proneness just before it as well. What only his record, his career's events or a front
    // end read follows them.
    std::map<std::int32_t, std::int32_t> m_mapBeziehungen;
    std::array<float, 10> m_afStaerkeLetzte5Jahre{};
    std::array<std::uint8_t, 12> m_au8FormLetzte12Wochen{};
    SInjury m_stInjury;
    SSonstigeEigenschaften m_stSonstigeEigenschaften;
    // Read seldom; here they move the run after them to 288 bytes into him, so that its fields share cache lines as
    // the look-aheads that name them were measured with.
    std::uint32_t m_u32Kuenstlername = 0;
    std::int32_t m_iBeraterSchluessel = 0; ///< His agent's key in the world database, until it is first asked.
    // What line-ups and matches ask of him most, side by side: his strength, on each place and on the day, reads
    // one or two cache lines of him.
    /// The day form worked out while a CTagesformMerker lives, and the number of that merker.
    mutable float m_fGemerkteTagesform = 0.0f;
    mutable std::uint32_t m_u32TagesformMerker = 0;
    // The first entry of the list of position strengths, kept beside it: strengths are asked for far more often
    // than they change. Keine until the list is first made; for a goalkeeper his base strength and his place.
    float m_fGrundStaerke = 0.0f;
    IdealpositionTyp m_eBestePosition = IdealpositionTyp::Keine;
    std::uint8_t m_u8Mannschaftsteil = 0;
    SAusnahmestaerken m_stAusnahmestaerken;
    /// For each position, in halves, the strength of the first entry of the list that counts as that place; written
    /// with the list. kPositionImListe where the list must be searched: no entry, or a value beyond a byte.
    std::array<std::uint8_t, kAnzahlIdealpositionen> m_au8HalbeAufPosition{};
    static constexpr std::uint8_t kPositionImListe = 0xFF;
    /// His consistency once more, in what was padding beside his flags: the week's close reads it for every player
    /// (his chances of a crisis), and the record's own field lies several cache lines after what the close reads.
    /// Set with it in SetKonstanz, and from the record in Felder.
    std::uint8_t m_u8Konstanz = 0;
    /// His ID once more, beside the flags, where his own work reads it: his availability, his day form and his
    /// experience look him up by ID in the side tables (injuries, call-ups), and the person's own field lies a cache
    /// line or two before these. Set with it: the person's constructor hands it out before this one is made, and his
    /// record is read in Felder.
    std::int32_t m_iSpielerId = m_iId;
    // What his day form and his availability read, beside the strengths: his team, flags, morale, fitness and form,
    // experience, practice and bans.
    std::uint64_t m_tBools =
        (std::uint64_t{1} << Zahl(Flag::EinberufungMoeglich)) | (std::uint64_t{1} << Zahl(Flag::DarfWechseln));
    SContract m_stContract;
    SMoral m_stMoral;
    SPhysics m_stPhysics;
    SFormKriseOderLauf m_stFormKriseOderLauf;
    std::uint8_t m_u8WochenNichtGespielt = 0;
    /// His birth year and day of the year once more, in what was padding beside his day form's fields: the week's
    /// close and the transfer rounds read his age with them, and the person's own fields lie a cache line or two
    /// before these. The age by year alone (GetJahrgangsAlter) stays with the person's: the call-ups read it beside
    /// his land. Taken from the person when he is made and whenever his birth date is set, his load
    /// included (GeburtsdatumGesetzt).
    std::int16_t m_i16Jahrgang = GetGeburtsjahr();
    SExperience m_stExperience;
    /// The practice points of his days of matches and training, summed again wherever the days change: on each new
    /// day and on loading.
    std::int32_t m_iSpielpraxisPunkte = 0;
    std::uint8_t m_u8WochenInterneSperre = 0;
    /// Beside his flags, which a squad's weekly doping reads and sets with it.
    std::uint8_t m_u8Dopingbereitschaft = 0;
    /// His day of the year of birth; see m_i16Jahrgang.
    std::int16_t m_i16Geburtstag = GetGeburtstagImJahr();
    /// Right after his internal suspension: the check of his bans before every match reads both.
    std::vector<std::int32_t> m_vecSperren;
    /// A goalkeeper's base strength comes from his skills.
    CFaehigkeitsWerte m_mapFaehigkeiten;
    CFaehigkeitsWerte m_mapFaehigkeitFortschritt;
    // What the booking of a match reads and changes of every squad player, together.
    std::uint8_t m_u8NotenAnzahl = 0;
    std::array<std::uint8_t, 32> m_au8Einsatz{};
    std::uint16_t m_u16Note = 0;
    SLetzterEinsatz m_stLetzterEinsatz;
    SSpielerSaisonstatistik m_strStatistikDieseSaison;
    std::uint8_t m_u8AnzahlEinberufungenZumNationalteam = 0;
    std::uint8_t m_u8Rueckennummer = 0;
    std::uint8_t m_u8Versprechen = 0;
    std::uint8_t m_u8StarkerFuss = StarkerFuss::Beide;
    std::int16_t m_i16ObjektivePunkteFuerNeuzugang = 0;
    float m_fNotenTendenz = 0.0f;
    std::vector<SPositionsstaerke> m_vecPositionsstaerken;
    /// The skills that the clients have not yet heard of.
    std::map<std::int32_t, std::uint8_t> m_mapFaehigkeitAenderungen;
    std::vector<std::int32_t> m_vecReserviert;
    std::vector<std::int32_t> m_vecNationalitaeten;
    std::vector<SVerletzungsEintrag> m_vecVerletzungsHistorie;
    /// Julian day and kind of his recent matches and training sessions, in the order of the days.
    std::vector<std::pair<std::int32_t, std::int32_t>> m_mapDatumswerte;
    SDisziplinarVerstoss m_stDisziplinarVerstoss;
    std::array<std::uint8_t, 8> m_stStrength{}; ///< Spare bytes that both records carry.
};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline void CSpieler::HoleTagesformAnVor(const CSpieler* spieler) {
    const auto anfang = reinterpret_cast<std::uintptr_t>(spieler);
    __builtin_prefetch(reinterpret_cast<const void*>(anfang + offsetof(CSpieler, m_iId)));
    __builtin_prefetch(reinterpret_cast<const void*>(anfang + offsetof(CSpieler, m_fGemerkteTagesform)));
    __builtin_prefetch(reinterpret_cast<const void*>(anfang + offsetof(CSpieler, m_stContract)));
    __builtin_prefetch(reinterpret_cast<const void*>(anfang + offsetof(CSpieler, m_stPhysics)));
}
inline void CSpieler::HoleStaerkeAnVor(const CSpieler* spieler) {
    const auto anfang = reinterpret_cast<std::uintptr_t>(spieler);
    __builtin_prefetch(reinterpret_cast<const void*>(anfang + offsetof(CSpieler, m_fGrundStaerke)));
    __builtin_prefetch(reinterpret_cast<const void*>(anfang + offsetof(CSpieler, m_stAusnahmestaerken)));
}
#pragma GCC diagnostic pop

SPIELKERN_KONKRET(ISpieler, CSpieler);

/// While one lives, a player's experience for his next match asks each team for its next match only once. Put it
/// around a batch of work in which no fixture, draw or match of the day changes: one match, one line-up, the close of
/// a week. Nested ones share the outermost's answers, which are forgotten when it ends.
class CNaechsteSpieleMerker {
public:
    CNaechsteSpieleMerker();
    ~CNaechsteSpieleMerker();
    CNaechsteSpieleMerker(const CNaechsteSpieleMerker&) = delete;
    CNaechsteSpieleMerker& operator=(const CNaechsteSpieleMerker&) = delete;
};

/// While one lives, each player's day form (and so his current strength on any place) is worked out once. Put it
/// only around work that changes no player, team, table or fixture, but only line-ups and draws: choosing a line-up
/// or a bench. The week's close of every player holds one too: it changes each player only in his own close and
/// forgets his value before and after it. Nested ones share the outermost's values, which are forgotten when it
/// ends.
class CTagesformMerker {
public:
    CTagesformMerker();
    ~CTagesformMerker();
    CTagesformMerker(const CTagesformMerker&) = delete;
    CTagesformMerker& operator=(const CTagesformMerker&) = delete;
};
