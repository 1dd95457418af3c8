#pragma once

#include "foundation/Basis.h"
#include "foundation/PackedData.h"
#include "foundation/SyncObject.h"
#include "match/EreignisSpeicher.h"
#include "match/Notentafel.h"
#include "platform/PropertySystem.h"
#include "spielkern/BefehlsDaten.h"
#include "spielkern/ISpielbericht.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class CKader;
class CLiga;
class CPokal;
class CSpielberechnungLogik;
class CSpielberechnungNoten;
class CSpieler;
class CStadion;
class CTeam;
class CVerein;

/// A player of a side's eleven at kick-off, with the team part of his place (255 for none).
struct SAufstellungseintrag {
    int m_iSpielerId = -1;
    std::uint8_t m_eMannschaftsteil = 255;
    /// Neither saved nor sent: what the report's changes and goals say of him, kept by the report as its events come
    /// and go (`CSpielbericht::MerkeWechsel`). The minutes of the last change that took him off and of the last that
    /// brought him on, valid where `m_u8Gewechselt` has bit 0 and bit 1; its six bits above count his goals up to
    /// `kVieleTore`, from which on they are counted by a walk. They lie in the room that the line-up keeps anyway.
    std::uint8_t m_u8RausMinute = 0;
    std::uint8_t m_u8ReinMinute = 0;
    std::uint8_t m_u8Gewechselt = 0;
    static constexpr int kVieleTore = 63;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId, m_eMannschaftsteil);
    }
};
static_assert(sizeof(SAufstellungseintrag) == 8);

/// A match's figures, final result and flags.
struct SSpielberichtWerte {
    /// The crowd's mood, kept between 20 and 120 while the match runs.
    std::uint8_t m_u8Stimmung = 0;
    /// The grade of the match times 100, 100 to 600.
    std::uint16_t m_u16Spielnote = 350;
    std::uint8_t m_u8Minute = 0;
    /// The home side's share, in per cent, from technique, tackling and its foulers, worked out at the final whistle.
    std::uint8_t m_u8Quote1 = 0;
    /// The home side's running share of the play, in per cent, recomputed every fourth minute.
    std::uint8_t m_u8Quote2 = 50;
    /// A byte per side that the work after the match reads; nothing in the game changes it.
    std::array<std::uint8_t, 2> m_au8Seitenwert{};
    /// The home side's possession in per cent.
    std::uint8_t m_u8Ballbesitz = 50;
    /// The periods completed: 1 at half time, 2 after normal time, 3 and 4 after each half of extra time.
    std::uint8_t m_u8Abschnitt = 0;
    /// The minute while play stays within the regular time of a half.
    std::uint8_t m_u8RegulaereMinute = 1;
    // The result, valid once it is frozen.
    int m_iSiegerId = 0;
    std::array<std::uint8_t, 2> m_au8Tore{};
    std::array<std::uint8_t, 2> m_au8Elfmetertore{};
    std::uint16_t m_u16Flags = 0;
};

/// The record of one match. Everything about its course is worked out from its events when asked for.
class CSpielbericht final : public CSyncObject, public ISpielbericht, public NPropertySystem::IProperty {
public:
    /// The pattern under which a report is known to the property system, by its ID.
    static constexpr const char* PROPERTY_NAME = "Velka.Backend.%s.CSpielbericht.ID_%d";
    /// The group of a cup match outside a group phase.
    static constexpr std::uint8_t KO_RUNDE = 255;

    /// What the match statistics count per player.
    enum Zaehler {
        ZWEIKAMPFQUOTE,
        GELUNGENE_AKTIONEN,
        MISSLUNGENE_AKTIONEN,
        CHANCENAKTIONEN,
        KOPFBALLQUOTE,
        ANZAHL_ZAEHLER
    };
    using Ereignisse = std::vector<NSpielberechnung::CEreignisSpeicher::Zeiger>;

    CSpielbericht() = default;
    explicit CSpielbericht(CSpielstand* spielstand);
    ~CSpielbericht() override;

    SKennung GetSyncKennung() const override { return {SyncKlasse::Spielbericht, m_iId}; }
    void Describe(NPropertySystem::CSenke&) const override {}

    /// The whole record; written into a network package, it also counts as sent.
    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    /// What changed since the last package; `zuruecksetzen` forgets the changes once written.
    void Pack(CSpielstand* spielstand, bool zuruecksetzen);
    void Unpack(CSpielstand* spielstand);
    /// Whether a frozen result's winner is one of the two sides, or none.
    bool IstAnteilMoeglich() const;
    bool IstSiegerMoeglich() const;
    /// A CRC-32 over the record's fixture, attendance, result and course.
    std::uint32_t GetPruefsumme();
    /// Carries out a SpielberichtBefehl; returns 0.
    int HandleBefehl(std::uint32_t befehl, CBefehlsDaten daten);

    // ISpielbericht
    int GetId() const override { return m_iId; }
    int GetDatum() const override { return m_lDatum; }
    bool IsUnentschiedenMoeglich() const override { return HatFlag(Flag::UnentschiedenMoeglich); }
    bool GetMerker6() const override { return HatFlag(Flag::Merker6); }
    bool IsLiveBerechnung() const override { return HatFlag(Flag::LiveBerechnung); }
    int GetNote(int spielerId, int minute = -1) const override;
    void GetNoten(std::map<int, std::uint16_t>& noten) const override;
    bool IsElfmeterschiessen() const override { return HatFlag(Flag::Elfmeterschiessen); }
    bool IsVorzeitigEntschieden() const override { return HatFlag(Flag::VorzeitigEntschieden); }
    bool IsModus3Ende() const override { return HatFlag(Flag::Modus3Ende); }
    bool IsVerlaengerung() const override { return HatFlag(Flag::Verlaengerung); }
    bool IsElfmeterschiessen2() const override { return IsElfmeterschiessen(); }
    bool GetMerker3() const override { return HatFlag(Flag::Merker3); }
    bool GetMerker4() const override { return HatFlag(Flag::Merker4); }
    Entscheidungsmodus GetEntscheidungsmodus() const override { return m_u8Entscheidungsmodus; }
    int GetTeam1Id() const override { return m_iTeam1Id; }
    int GetTeam2Id() const override { return m_iTeam2Id; }
    ITeam* GetTeamInterface(int seite) const override;
    ITeam* GetTeam1Interface() const override { return GetTeamInterface(0); }
    ITeam* GetTeam2Interface() const override { return GetTeamInterface(1); }
    int GetGegnerId(int seite) const override;
    std::map<int, int>* GetSpielerStatus() override { return &m_mapSpielerStatus; }
    bool HatSpielerStatus2(int userId) const override;
    int GetErsterSpielerStatus2() const override;
    std::uint8_t GetMaxWechsel() const override { return m_u8MaxWechsel; }
    SpielTyp GetArt() const override { return m_u8Art; }
    int GetRunde() const override { return m_u8Runde; }
    std::uint8_t GetSpieltag() const override { return m_u8Spieltag; }
    int GetStadionId() const override { return m_iStadionId; }
    std::uint8_t GetRasenzustand() const override { return m_u8Rasenzustand; }
    int GetWettbewerbId() const override { return m_iWettbewerbId; }
    ILiga* GetLiga() const override;
    IPokal* GetPokal() const override;
    int GetHinspielId() const override { return m_iHinspielId; }
    std::uint8_t GetPunkteSieg() const override { return m_u8PunkteSieg; }
    std::uint8_t GetPunkteRemis() const override { return m_u8PunkteRemis; }
    void GetSpielerZaehler(int index, std::map<int, int>& werte) const override;
    void GetSpielerZaehler1(std::map<int, int>& werte) const override { GetSpielerZaehler(1, werte); }
    void GetSpielerZaehler2(std::map<int, int>& werte) const override { GetSpielerZaehler(2, werte); }
    void GetSpielerZaehler3(std::map<int, int>& werte) const override { GetSpielerZaehler(3, werte); }
    void GetSpielerZaehler4(std::map<int, int>& werte) const override { GetSpielerZaehler(4, werte); }
    bool KannWechseln(int seite) const override;
    IStadion* GetStadion() const override;
    int GetEcken(int seite, int minute = -1) const override;
    int GetEckenTeam1(int /*minute*/ = -1) const override { return GetEcken(0); }
    int GetEckenTeam2(int /*minute*/ = -1) const override { return GetEcken(1); }
    int GetQuote1Team1() const override { return m_stWerte.m_u8Quote1; }
    int GetQuote1Team2() const override { return 100 - m_stWerte.m_u8Quote1; }
    int GetQuote2Team1() const override { return m_stWerte.m_u8Quote2; }
    int GetQuote2Team2() const override { return 100 - m_stWerte.m_u8Quote2; }
    int GetAnzahlAbseitsfallen(int seite) const override;
    int GetAnzahlErfolgreicheAbseitsfallen(int seite) const override;
    std::uint8_t GetSeitenwert(int seite) const override;
    int GetAnzahlEreignisseBis(int minute = -1) const override;
    NSpielberechnung::CSpielEreignis* GetEreignis(int index) const override;
    NSpielberechnung::CSpielEreignis* GetLetztesEreignis() const override;
    std::uint8_t GetElfmetertoreTeam1(int minute = -1) const override { return GetElfmetertore(0, minute); }
    std::uint8_t GetElfmetertoreTeam2(int minute = -1) const override { return GetElfmetertore(1, minute); }
    std::uint8_t GetElfmetertore(int seite, int minute = -1) const override;
    bool IsGewertet() const override { return HatFlag(Flag::GewertetFuerTeam1) || HatFlag(Flag::GewertetFuerTeam2); }
    bool IsErgebnisFest() const override { return HatFlag(Flag::ErgebnisFest); }
    int GetSiegerId() const override;
    int GetVerliererId() const override;
    int GetAnzahlNoten() const override { return static_cast<int>(m_mapNoten.size()); }
    int GetNoteRoh(int spielerId) const override;
    std::uint8_t GetMinute() const override { return m_stWerte.m_u8Minute; }
    bool IstAufgestellt(int spielerId) const override;
    ISpieler* GetAufstellungsspieler(int seite, int index) const override;
    int GetAnzahlAufstellung(int seite) const override;
    int GetAufstellungsspielerId(int seite, int index) const override;
    /// A side's eleven at kick-off, in place; empty for a team that is not in the match.
    std::span<const SAufstellungseintrag> GetAufstellung(int seite) const {
        seite = GetSeite(seite);
        return seite == -1 ? std::span<const SAufstellungseintrag>() : m_avAufstellung[seite];
    }
    std::uint8_t GetGruppe() const override { return m_u8Gruppe; }
    int GetEinsatzminuten(int spielerId, int minute = -1) const override;
    /// `GetEinsatzminuten` up to the current minute of everyone who played, by player ID, from one walk of the events;
    /// the ID of nobody (-1) among them where a line-up or a change that brings on nobody names it.
    std::vector<std::pair<int, int>> GetEinsatzminutenAller() const;
    /// Asks the memory ahead for the record's own fields that a walk of a team's records reads: the teams and the day,
    /// the elevens, the minute, and where the events and their heads lie.
    void HoleKopfVor() const {
        const char* const von = reinterpret_cast<const char*>(&m_iTeam1Id);
        const char* const bis = reinterpret_cast<const char*>(&m_vKoepfe + 1);
        for (const char* p = von; p < bis; p += 64) __builtin_prefetch(p);
        __builtin_prefetch(bis - 1);
    }
    /// Asks the memory ahead for what a player's minutes and goals read after the record itself: both elevens, the
    /// heads of the events and the events' addresses, each of which lies apart from the record and from the others.
    void HoleVerlaufVor() const {
        __builtin_prefetch(m_avAufstellung[0].data());
        __builtin_prefetch(m_avAufstellung[1].data());
        __builtin_prefetch(&m_Gezaehlt);
        __builtin_prefetch(m_vKoepfe.data());
        __builtin_prefetch(m_vEreignisse.data());
    }
    void GetEingesetzteSpieler(int seite, std::vector<int>& ids, bool mitEinwechslungen) const override;
    void GetSpielerAufDemPlatz(int seite, MannschaftsteilTyp teil, int minute,
                               std::vector<ISpieler*>& spieler) const override;
    void GetHattricks(std::vector<int>& ids) const override;
    int GetZuschauer5() const override { return Zuschauer(5); }
    int GetZuschauer6() const override { return Zuschauer(6); }
    int GetZuschauer56() const override { return Zuschauer(5) + Zuschauer(6); }
    std::uint8_t GetAuslastung() const override { return m_u8Auslastung; }
    int GetZuschauer() const override {
        return Zuschauer(0) + Zuschauer(1) + Zuschauer(2) + Zuschauer(3) + Zuschauer(4);
    }
    int GetZuschauer1() const override { return Zuschauer(1); }
    int GetZuschauer0() const override { return Zuschauer(0); }
    int GetZuschauer3() const override { return Zuschauer(3); }
    int GetZuschauer2() const override { return Zuschauer(2); }
    int GetZuschauer4() const override { return Zuschauer(4); }
    std::uint8_t GetGruppenspieltag() const override { return m_u8Gruppenspieltag; }
    int GetSpielnoteBerechnet(int minute = -1) const override;
    int GetAnzahlKarten(int seite, int minute, NSpielberechnung::KartenTyp typ) const override;
    int GetAnzahlKartenEreignisse(int seite = -1, int minute = -1) const override;
    int GetAnzahlTore(int seite = -1, int minute = -1) const override;
    std::uint8_t GetTore(int seite, int minute = -1) const override;
    std::uint8_t GetToreTeam1(int minute = -1) const override { return GetTore(0, minute); }
    std::uint8_t GetToreTeam2(int minute = -1) const override { return GetTore(1, minute); }
    std::uint8_t GetHalbzeittoreTeam1(int minute = -1) const override;
    std::uint8_t GetHalbzeittoreTeam2(int minute = -1) const override;
    int GetBallbesitz(int seite) const override;
    std::uint8_t GetSpielerZaehler0(int spielerId) const override;
    int GetAnzahlWechsel(int seite, int minute, bool nurMitEinwechslung) const override;
    NSpielberechnung::CSpielerAuswechslung* GetWechsel(int index, bool nurMitEinwechslung) const override;
    int GetAnzahlStrafstoesse(int seite = -1, int minute = -1) const override;
    int GetAnzahlElfmeterschuesse(int seite = -1, int minute = -1) const override;
    void GetToreListe(std::vector<NSpielberechnung::CSpielTorchance>* tore, int seite = -1,
                      int minute = -1) const override;
    NSpielberechnung::CSpielTorchance* GetTor(int index) const override;
    int GetAnzahlTorchancen(int seite = -1, int minute = -1) const override;
    void GetTorchancen(std::vector<NSpielberechnung::CSpielTorchance>* chancen, int seite = -1,
                       int minute = -1) const override;
    NSpielberechnung::CSpielTorchance* GetTorchance(int index) const override;
    int GetAnzahlKleineChancen(int seite = -1, int minute = -1) const override;
    NSpielberechnung::CSpielKleineTorChance* GetKleineChance(int index) const override;
    int GetAnzahlVerletzungen(int seite = -1, int minute = -1) const override;
    NSpielberechnung::CSpielerVerletzung* GetVerletzung(int index) const override;
    NSpielberechnung::CSpielerElfmeter* GetStrafstoss(int index) const override;
    void GetStrafstoesse(std::vector<NSpielberechnung::CSpielerElfmeter>* elfmeter, int seite = -1,
                         int minute = -1) const override;
    NSpielberechnung::CSpielElfmeter* GetElfmeterschuss(int index) const override;
    void GetElfmeterschuesse(std::vector<NSpielberechnung::CSpielElfmeter>* schuesse, int seite = -1,
                             int minute = -1) const override;
    void GetKarten(std::vector<NSpielberechnung::CSpielerKarte>* karten, int seite = -1,
                   int minute = -1) const override;
    NSpielberechnung::CSpielerKarte* GetKarte(int index) const override;
    bool HatGelbeKarte(int spielerId, int minute = -1) const override;
    bool HatRoteKarte(int spielerId, int minute = -1) const override;
    void GetVerwarnungen(std::vector<NSpielberechnung::CSpielerVerwarnung>* verwarnungen, int seite = -1,
                         int minute = -1) const override;
    NSpielberechnung::CSpielerVerwarnung* GetVerwarnung(int index) const override;
    bool IstVerwarnt(int spielerId, int minute = -1) const override;
    int GetSchiedsrichterId() const override { return m_iSchiedsrichterId; }
    std::uint16_t GetSpielnote() const override { return m_stWerte.m_u16Spielnote; }
    int GetWetter() const override { return m_iWetter; }
    int GetGlanzparaden(int spielerId, int minute = -1) const override;
    bool IstBeobachter(int id) const override;
    Heimstatus GetHeimstatus(int seite) const override;
    int GetToreVonSpieler(int spielerId, int minute = -1) const override;
    int GetTorvorlagenVonSpieler(int spielerId, int minute = -1) const override;
    NSpielberechnung::CSpielEreignis* GetEreignis2(int index) const override { return GetEreignis(index); }
    bool IsPflichtspiel() const override { return m_u8Art != SpielTyp::Freundschaft; }
    std::uint8_t GetStimmung() const override { return m_stWerte.m_u8Stimmung; }
    std::uint8_t GetAbschnitt() const override { return m_stWerte.m_u8Abschnitt; }
    std::uint8_t GetRegulaereMinute() const override { return m_stWerte.m_u8RegulaereMinute; }
    MannschaftsteilTyp GetAufstellungsMannschaftsteil(int seite, int index) const override;

    // The fixture. Its creator sets it before the record first travels.
    void SetId(int id) { m_iId = id; }
    void SetArt(SpielTyp art) { m_u8Art = art; }
    void SetWettbewerbId(int id) { m_iWettbewerbId = id; }
    void SetRunde(int runde) { m_u8Runde = static_cast<std::uint8_t>(runde); }
    void SetDatum(std::uint32_t julianisch) { m_lDatum = julianisch; }
    void SetTeam1Id(int id) { m_iTeam1Id = id; }
    void SetTeam2Id(int id) { m_iTeam2Id = id; }
    void SetPunkteSieg(int punkte) { m_u8PunkteSieg = static_cast<std::uint8_t>(punkte); }
    void SetPunkteRemis(int punkte) { m_u8PunkteRemis = static_cast<std::uint8_t>(punkte); }
    void SetGruppe(int gruppe) { Schreibe(m_u8Gruppe, gruppe); }
    /// The index of the pairing within its round.
    void SetSpieltag(int paarung) { Schreibe(m_u8Spieltag, paarung); }
    void SetMaxWechsel(int wechsel) { Schreibe(m_u8MaxWechsel, wechsel); }
    void SetGruppenspieltag(int spieltag) { Schreibe(m_u8Gruppenspieltag, spieltag); }
    /// A return match must decide the tie.
    void SetHinspielId(int id);
    void SetEntscheidungsmodus(Entscheidungsmodus modus) {
        Setze(m_u8Entscheidungsmodus, modus, Feld::Entscheidungsmodus);
    }
    void SetSchiedsrichterId(int id) { Schreibe(m_iSchiedsrichterId, id, Feld::Schiedsrichter); }

    // The day of the match
    void SetStadionId(int id) { Setze(m_iStadionId, id, Feld::Stadion); }
    void SetWetter(int wetter) { Setze(m_iWetter, wetter, Feld::Wetter); }
    void SetRasenzustand(int zustand) { Setze(m_u8Rasenzustand, zustand, Feld::Rasenzustand); }
    void SetAuslastung(int prozent) { Setze(m_u8Auslastung, prozent, Feld::Auslastung); }
    void SetZuschauer0(int kategorie5) { SetZuschauer(0, kategorie5, Feld::Zuschauer0); }
    void SetZuschauer1(int kategorie4) { SetZuschauer(1, kategorie4, Feld::Zuschauer1); }
    void SetZuschauer2(int kategorie3) { SetZuschauer(2, kategorie3, Feld::Zuschauer2); }
    void SetZuschauer3(int kategorie2) { SetZuschauer(3, kategorie2, Feld::Zuschauer3); }
    void SetZuschauer4(int kategorie6) { SetZuschauer(4, kategorie6, Feld::Zuschauer4); }
    void SetZuschauer5(int heim) { SetZuschauer(5, heim, Feld::Zuschauer5); }
    void SetZuschauer6(int gast) { SetZuschauer(6, gast, Feld::Zuschauer6); }
    SpielAnzeige GetAnzeige() const { return m_u8Anzeige; }
    void SetAnzeige(SpielAnzeige anzeige) { Setze(m_u8Anzeige, anzeige, Feld::Anzeige); }
    /// Names a player of the side's eleven at kick-off, after those named before him.
    void AddAufstellungseintrag(int seite, int spielerId, MannschaftsteilTyp teil);
    /// Adds or removes a receiver who follows the match live.
    void SetzeBeobachter(bool hinzufuegen, int id);

    void SetUnentschiedenMoeglich(bool an) { SetFlag(Flag::UnentschiedenMoeglich, an); }
    void SetLiveBerechnung(bool an) { SetFlag(Flag::LiveBerechnung, an); }
    void SetVorzeitigEntschieden(bool an) { SetFlag(Flag::VorzeitigEntschieden, an); }
    void SetModus3Ende(bool an) { SetFlag(Flag::Modus3Ende, an); }
    void SetElfmeterschiessen(bool an) { SetFlag(Flag::Elfmeterschiessen, an); }
    void SetVerlaengerung(bool an) { SetFlag(Flag::Verlaengerung, an); }
    void SetMerker3(bool an) { SetFlag(Flag::Merker3, an); }
    void SetMerker4(bool an) { SetFlag(Flag::Merker4, an); }
    void SetMerker6(bool an) { SetFlag(Flag::Merker6, an); }
    /// The home side's manager (11) or the away side's (12) was sent to the stands.
    void SetMerker11() { SetFlag(Flag::Merker11, true); }
    void SetMerker12() { SetFlag(Flag::Merker12, true); }
    bool GetMerker11() const { return HatFlag(Flag::Merker11); }
    bool GetMerker12() const { return HatFlag(Flag::Merker12); }

    // The course of the match
    void SetStimmung(int stimmung) { Setze(m_stWerte.m_u8Stimmung, stimmung, Feld::Stimmung); }
    void SetSpielnote(int note) { Setze(m_stWerte.m_u16Spielnote, note, Feld::Spielnote); }
    void SetMinute(int minute) { Setze(m_stWerte.m_u8Minute, minute, Feld::Minute); }
    void SetQuote1(int prozent) { Setze(m_stWerte.m_u8Quote1, prozent, Feld::Quote1); }
    void SetQuote2(int prozent) { Setze(m_stWerte.m_u8Quote2, prozent, Feld::Quote2); }
    void SetBallbesitz(int prozent) { Setze(m_stWerte.m_u8Ballbesitz, prozent, Feld::Ballbesitz); }
    void SetAbschnitt(int abschnitt) { Setze(m_stWerte.m_u8Abschnitt, abschnitt, Feld::Abschnitt); }
    void SetRegulaereMinute(int minute) { Setze(m_stWerte.m_u8RegulaereMinute, minute, Feld::RegulaereMinute); }
    /// One of a player's match statistics; it keeps its lowest eight bits.
    void SetSpielerZaehler(int spielerId, Zaehler zaehler, int wert);
    /// A player's counters, entered all nought if he has none yet, for the caller to write several at one look-up.
    std::array<std::uint8_t, ANZAHL_ZAEHLER>& SpielerZaehler(int spielerId);
    /// Gives the event the current minute and keeps a copy.
    void AddEreignis(NSpielberechnung::CSpielEreignis* ereignis);
    /// Rates the players on the events so far; `verlauf` keeps what the earlier runs of this match have counted.
    /// `runden` takes each grade down to a multiple of a half, within 1 and 6.
    void BerechneNoten(bool runden, CSpielberechnungNoten& verlauf, const CSpielberechnungLogik& logik);
    /// Freezes the result from the events so far, or, with false, opens it again.
    void ErgebnisFestschreiben(bool festschreiben);
    /// Awards the match 3:0, with true to the away side.
    void WerteKampflos(bool fuerTeam2);

    /// 0 or 1 for a side or a team's ID; else -1.
    int GetSeite(int seite) const {
        return seite == 0 || seite == 1 ? seite
               : seite == -1            ? -1
               : seite == m_iTeam1Id    ? 0
               : seite == m_iTeam2Id    ? 1
                                        : -1;
    }
    int GetTeamId(int seite) const;
    CTeam* GetTeam(int seite) const;
    CTeam* GetTeam1() const { return GetTeam(0); }
    CTeam* GetTeam2() const { return GetTeam(1); }
    CTeam* GetGegnerTeam(int seite) const;
    int GetVereinId1() const;
    int GetVereinId2() const;
    CVerein* GetVerein1() const;
    CVerein* GetVerein2() const;
    CLiga* GetLigaObjekt() const;
    CPokal* GetPokalObjekt() const;
    CStadion* GetStadionObjekt() const;
    CSpieler* GetAufstellungsspielerObjekt(int seite, int index) const;
    /// Replaces the list by the managers whose observation is of kind 2.
    void GetSpielerMitStatus2(std::vector<int>& userIds) const;
    /// The starters, then those who came on.
    void GetEingesetzteSpielerMitTeil(int seite, std::vector<SAufstellungseintrag>& eintraege) const;
    std::vector<int> EingesetzteSpieler(int seite, bool mitEinwechslungen = true) const;
    /// Whom the final whistle concerns as players of a side is not always its squad `kader` as it then stands: a
    /// player may have left the squad during the match, or joined it from the other side. Where it differs, `spieler`
    /// becomes the squad in its order without those who played for the other side, then those who played for this
    /// side and are no longer in its squad; the answer is whether it differs.
    bool SpielerDerSeite(int seite, const std::vector<CSpieler*>& kader, std::vector<CSpieler*>& spieler) const;
    bool IstEingewechselt(int spielerId, int minute = -1) const;
    /// The shots that a goalkeeper had a hand in.
    int GetParaden(int spielerId, int minute = -1) const;
    /// Goals from play and from the shoot-out.
    int GetToreMitElfmetern(int seite) const { return GetTore(seite) + GetElfmetertore(seite); }
    /// The grades as stored, by player ID.
    const CNotentafel& Noten() const { return m_mapNoten; }
    const Ereignisse& AlleEreignisse() const { return m_vEreignisse; }
    /// Drops every event, for a match that is to be played again from its kick-off; the goals kept and the grades
    /// given go with them.
    void VerwirfEreignisse();
    /// Gives back the room that the lists of a finished match hold beyond their entries: a season keeps its reports.
    void GibUngenutztenPlatzFrei();
    /// The events of that type (`Alle`: of any type) of the side up to the minute; a side or minute of -1 counts both
    /// sides or every minute played.
    int ZaehleEreignisse(int seite, int minute, NSpielberechnung::SpielEreignisse_e typ) const;
    /// The index-th event of that type, counted from 0 over both sides; null when there are fewer.
    NSpielberechnung::CSpielEreignis* GetEreignisNachTyp(int index, NSpielberechnung::SpielEreignisse_e typ) const;

    /// The first event of class T, of the side and up to the minute, for which `treffer` holds; or null.
    template <class T, class Treffer>
    T* EreignisSuchen(int seite, int minute, Treffer treffer) const {
        // Only the events of class T are read.
        constexpr bool alle = std::is_same_v<T, NSpielberechnung::CSpielEreignis>;
        return static_cast<T*>(SucheNachKopf(seite, minute, alle ? 0 : kKopfTyp, alle ? 0 : Zahl(T::kTyp),
                                             [&](const NSpielberechnung::CSpielEreignis& ereignis) {
                                                 return treffer(static_cast<const T&>(ereignis));
                                             }));
    }
    /// Hands every event of class T to `besuch`, in the order of the match.
    template <class T, class Besuch>
    void FuerJedes(Besuch besuch, int seite = -1, int minute = -1) const {
        EreignisSuchen<T>(seite, minute, [&](const T& ereignis) { return besuch(ereignis), false; });
    }
    /// Hands every chance that was a goal to `besuch`, in the order of the match.
    template <class Besuch>
    void FuerJedesTor(Besuch besuch, int seite = -1, int minute = -1) const {
        // Only the goals are read.
        SucheNachKopf(seite, minute, kKopfTyp | kKopfTor, Zahl(NSpielberechnung::CSpielTorchance::kTyp) | kKopfTor,
                      [&](const NSpielberechnung::CSpielEreignis& tor) {
                          besuch(static_cast<const NSpielberechnung::CSpielTorchance&>(tor));
                          return false;
                      });
    }
    /// Only the changes in which somebody came on.
    template <class Besuch>
    void FuerJedeEinwechslung(Besuch besuch, int seite = -1) const {
        FuerJedes<NSpielberechnung::CSpielerAuswechslung>(
            [&](const auto& wechsel) {
                if (wechsel.m_iSpielerReinId != -1) besuch(wechsel);
            },
            seite);
    }
    /// Hands every player ID that the events name to `besuch`, -1 for nobody as well: the players of a chance, of a
    /// penalty of play and of a shoot-out, of a change, a card, an injury, an offside trap and a caution. An
    /// atmosphere cue's values name teams as well as players, and nothing here looks them up.
    template <class Besuch>
    void FuerJedenGenanntenSpieler(Besuch besuch) const {
        using namespace NSpielberechnung;
        for (const auto& ereignis : m_vEreignisse) {
            const auto alle = [&](const auto&... ids) { (besuch(ids), ...); };
            switch (ereignis->m_eTyp) {
            case SpielEreignisse_e::Torchance: {
                const auto& e = static_cast<const CSpielTorchance&>(*ereignis);
                alle(e.m_iTorwartId, e.m_iSchuetzeId, e.m_iVorbereiterId);
                break;
            }
            case SpielEreignisse_e::KleineTorchance: {
                const auto& e = static_cast<const CSpielKleineTorChance&>(*ereignis);
                alle(e.m_iTorwartId, e.m_iSchuetzeId, e.m_iVorbereiterId);
                break;
            }
            case SpielEreignisse_e::Strafstoss: {
                const auto& e = static_cast<const CSpielerElfmeter&>(*ereignis);
                alle(e.m_iSchuetzeId, e.m_iTorwartId, e.m_aiSchiessen[CSpielerElfmeter::Gefoulter],
                     e.m_aiSchiessen[CSpielerElfmeter::Verursacher], e.m_aiSchiessen[CSpielerElfmeter::Nachschuetze]);
                break;
            }
            case SpielEreignisse_e::Elfmeterschuss: {
                const auto& e = static_cast<const CSpielElfmeter&>(*ereignis);
                alle(e.m_iSchuetzeId, e.m_iTorwartId);
                break;
            }
            case SpielEreignisse_e::Auswechslung: {
                const auto& e = static_cast<const CSpielerAuswechslung&>(*ereignis);
                alle(e.m_iSpielerRausId, e.m_iSpielerReinId);
                break;
            }
            case SpielEreignisse_e::Karte: besuch(static_cast<const CSpielerKarte&>(*ereignis).m_iSpielerId); break;
            case SpielEreignisse_e::Verletzung: {
                const auto& e = static_cast<const CSpielerVerletzung&>(*ereignis);
                alle(e.m_aiWerte[CSpielerVerletzung::Verletzter], e.m_aiWerte[CSpielerVerletzung::Verursacher]);
                break;
            }
            case SpielEreignisse_e::Abseitsfalle:
                besuch(static_cast<const CAbseitsfalle&>(*ereignis).m_iSpielerId);
                break;
            case SpielEreignisse_e::Verwarnung:
                besuch(static_cast<const CSpielerVerwarnung&>(*ereignis).m_iSpielerId);
                break;
            default: break;
            }
        }
    }
    /// Whether the player was sent off with a second yellow card.
    bool HatGelbRoteKarte(int spielerId) const;
    /// Whether the player has left the pitch of this match, taken off, sent off or sent away: he does not come on
    /// again in it.
    bool HatPlatzVerlassen(int spielerId) const;

    // After the match
    /// Turns the match's cards into suspensions in the competitions for which they count.
    void KartenAuswerten();
    /// Each player of the squad who was banned from this competition has served one more match of his ban.
    void SperrenAbsitzen(const CKader* kader, const CLiga* liga, const CPokal* pokal) const;
    /// What the match is worth to its players: international and league experience.
    void GetSpielgewicht(std::uint8_t& punkte, float& faktor) const;
    /// Settles the match for the team: a human manager's measures end, his win bonuses are paid and his away fans'
    /// care is charged; places kept empty open again; after a league match the club's youth squads get an invented
    /// matchday.
    void TeamNachbereiten(CTeam* team);
    /// Moves the contentment of a human manager's fans, by a draw, after a win or a defeat.
    void FansNachSpiel(const CTeam* team) const;
    /// Lets a first team's result move its club's share price.
    void BoerseNachSpiel(const CTeam* team) const;
    /// Hands the result to its league, to its cup's clubs, or to the friendly's arrangement.
    void ErgebnisAnWettbewerb();
    /// Invents a matchday for a youth squad's career records; `niveau` is the strength of the club's league.
    static void HintergrundStatistik(const CKader* kader, int niveau);

private:
    /// The bits of the change mask.
    enum class Feld {
        Stimmung,
        Spielnote,
        Minute,
        Quote1,
        Quote2,
        SeitenwertHeim,
        SeitenwertGast,
        Ballbesitz,
        Abschnitt,
        RegulaereMinute,
        Ergebnis,
        Flags,
        Wetter,
        Zuschauer1,
        Zuschauer0,
        Zuschauer3,
        Zuschauer2,
        Zuschauer4,
        Rasenzustand,
        Stadion,
        Zuschauer5,
        Zuschauer6,
        Auslastung,
        Anzeige,
        Entscheidungsmodus,
        Schiedsrichter,
    };
    enum class Flag {
        GewertetFuerTeam2,
        GewertetFuerTeam1,
        ErgebnisFest,
        Merker3, ///< Read for the pitch wear after a home match.
        Merker4, ///< Read by the interview questions; a league clears it when it creates the record.
        UnentschiedenMoeglich,
        Merker6, ///< Read by the league's and the cup's work after a match; nothing in the game sets it.
        VorzeitigEntschieden,
        Modus3Ende, ///< Extra time has ended under the silver-goal decision mode.
        Elfmeterschiessen,
        Verlaengerung,
        Merker11, ///< The home side's manager was sent to the stands.
        Merker12, ///< The away side's manager was sent to the stands.
        LiveBerechnung,
    };

    /// A setter that marks even an unchanged value.
    template <class T, class... Bit>
    void Schreibe(T& feld, int wert, Bit... bit) {
        feld = static_cast<T>(wert);
        MarkChanged(bit...);
    }
    bool HatFlag(Flag flag) const { return (m_stWerte.m_u16Flags >> Zahl(flag) & 1) != 0; }
    void SetFlag(Flag flag, bool an);
    int Zuschauer(int eintrag) const { return m_stZuschauer[eintrag]; }
    void SetZuschauer(int eintrag, int anzahl, Feld feld) { Setze(m_stZuschauer[eintrag], anzahl & 0xFFFFFF, feld); }
    const SAufstellungseintrag* Aufstellungseintrag(int seite, int index) const;
    void BerechneErgebnis();
    void SendeEreignis(const NSpielberechnung::CSpielEreignis& ereignis) const;
    void ZaehleTor(const NSpielberechnung::CSpielEreignis& ereignis);
    void ZaehleToreNeu();
    /// Notes a change or a goal in the line-up entries of the players it names; `ZaehleTor` hands it every event.
    void MerkeWechsel(const NSpielberechnung::CSpielEreignis& ereignis);
    /// Notes every change of the report in the line-up entries, from none.
    void MerkeWechselNeu();
    /// Notes anew from the events the kinds of atmosphere that the match has told of, each of which it tells once.
    void MerkeAtmosphaereNeu();
    /// The goals counted so far of the side (-1: of all events), when they are what a walk of the events up to the
    /// minute would count; else null.
    const int* GezaehlteTore(const std::array<int, 3>& tore, int seite, int minute) const;
    template <class T, class Bedingung>
    int Zaehle(int seite, int minute, Bedingung bedingung) const;
    template <class T>
    void Sammle(std::vector<T>* liste, int seite, int minute) const;
    template <class Archiv>
    void Kopf(Archiv& a);
    template <class Archiv>
    void PruefeWetter(Archiv& a) const;
    template <class Archiv>
    void PruefeEntscheidungsmodus(Archiv& a) const;
    template <class Archiv>
    void ZuschauerBytes(Archiv& a);
    template <class Archiv>
    void Verlauf(Archiv& a, bool mitTyp = true);
    template <class Archiv>
    void Beobachter(Archiv& a);
    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a, bool zuruecksetzen);

    std::uint8_t m_u8Gruppe = 0;
    std::uint8_t m_u8Runde = 0;
    std::uint8_t m_u8Spieltag = 0;
    std::uint8_t m_u8MaxWechsel = 5;
    SpielTyp m_u8Art = SpielTyp::Liga;
    std::uint8_t m_u8Gruppenspieltag = 0;
    std::uint8_t m_u8PunkteSieg = 3;
    std::uint8_t m_u8PunkteRemis = 1;
    int m_iId = -1;
    int m_iWettbewerbId = -1;
    int m_iSchiedsrichterId = -1;
    int m_iTeam1Id = -1;
    int m_iTeam2Id = -1;
    int m_iHinspielId = -1;
    std::uint32_t m_lDatum = 0;
    std::array<std::vector<SAufstellungseintrag>, 2> m_avAufstellung;
    SSpielberichtWerte m_stWerte;
    int m_iWetter = 2;
    std::uint8_t m_u8Rasenzustand = 0;
    int m_iStadionId = -1;
    /// Block categories 5, 4, 3, 2 and 6, then the home and the away crowd; 24 bits each.
    std::array<int, 7> m_stZuschauer{};
    std::uint8_t m_u8Auslastung = 0;
    SpielAnzeige m_u8Anzeige = SpielAnzeige::Ergebnis;
    Entscheidungsmodus m_u8Entscheidungsmodus = Entscheidungsmodus::Keiner;
    /// Before the events, which it outlives.
    NSpielberechnung::CEreignisSpeicher m_Speicher;
    Ereignisse m_vEreignisse;
    /// The minute and type of each event, in the same order, and whether it is a chance that was a goal. The events
    /// lie spread over memory, and most walks of a report look for one type up to a minute: they read these and only
    /// the events they look for. An event's minute, type and goal never change once it is in the report, so the
    /// heads change only where the events do. A head holds the type in its low seven bits, the goal in the eighth
    /// and the minute in its high byte, so that a walk compares eight of them at once.
    static constexpr std::uint16_t kKopfTyp = 0x7F;
    static constexpr std::uint16_t kKopfTor = 0x80;
    static std::uint16_t KopfVon(const NSpielberechnung::CSpielEreignis& ereignis) {
        const bool tor = ereignis.m_eTyp == NSpielberechnung::CSpielTorchance::kTyp &&
                         static_cast<const NSpielberechnung::CSpielTorchance&>(ereignis).IstTor();
        return static_cast<std::uint16_t>(Zahl(ereignis.m_eTyp) | (tor ? kKopfTor : 0) | ereignis.m_u8Minute << 8);
    }
    std::vector<std::uint16_t> m_vKoepfe;
    /// The first event of the side (-1: of both) up to the minute (-1: up to the first after the next minute) whose
    /// head, masked with `maske`, is `wert`, and for which `treffer` holds; or null. Only those events are read.
    template <class Treffer>
    NSpielberechnung::CSpielEreignis* SucheNachKopf(int seite, int minute, std::uint16_t maske, std::uint16_t wert,
                                                    Treffer treffer) const {
        const int teamId = GetTeamId(seite);
        const int grenze = minute == -1 ? m_stWerte.m_u8Minute + 1 : minute;
        const auto pruefe = [&](std::size_t i) -> NSpielberechnung::CSpielEreignis* {
            NSpielberechnung::CSpielEreignis& ereignis = *m_vEreignisse[i];
            if (seite != -1 && ereignis.m_iTeamId != teamId) return nullptr;
            return treffer(ereignis) ? &ereignis : nullptr;
        };
        const std::uint16_t* const koepfe = m_vKoepfe.data();
        const std::size_t anzahl = m_vKoepfe.size();
        std::size_t i = 0;
#if defined(__SSE2__)
        // Eight heads at a time: the walk ends at the first minute beyond the limit, which a minute of at most 255
        // compared with the limit held between -1 and 255 finds as the walk one by one does.
        const __m128i vMaske = _mm_set1_epi16(static_cast<short>(maske));
        const __m128i vWert = _mm_set1_epi16(static_cast<short>(wert));
        const __m128i vGrenze = _mm_set1_epi16(static_cast<short>(std::clamp(grenze, -1, 255)));
        for (; i + 8 <= anzahl; i += 8) {
            const __m128i acht = _mm_loadu_si128(reinterpret_cast<const __m128i*>(koepfe + i));
            const auto spaeter =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi16(_mm_srli_epi16(acht, 8), vGrenze)));
            auto gesucht =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(acht, vMaske), vWert))) & 0x5555u;
            if (spaeter != 0) gesucht &= (1u << std::countr_zero(spaeter)) - 1;
            for (; gesucht != 0; gesucht &= gesucht - 1)
                if (NSpielberechnung::CSpielEreignis* ereignis = pruefe(i + std::countr_zero(gesucht) / 2u))
                    return ereignis;
            if (spaeter != 0) return nullptr;
        }
#endif
        for (; i < anzahl; ++i) {
            if (koepfe[i] >> 8 > grenze) break;
            if ((koepfe[i] & maske) != wert) continue;
            if (NSpielberechnung::CSpielEreignis* ereignis = pruefe(i)) return ereignis;
        }
        return nullptr;
    }
    TSpielertafel<std::array<std::uint8_t, ANZAHL_ZAEHLER>> m_mapSpielerZaehler;
    CNotentafel m_mapNoten;

    // Neither saved nor sent.
    /// The goals of play and of the shoot-out among all events, of the home side, the away side and in all, with the
    /// latest minute of an event and the teams they were counted for. Counted as `AddEreignis` adds an event and
    /// anew when the events are read or the teams are not those counted for. A walk of the events up to the current
    /// minute stops at the first event after the next minute, so the counts stand for it only while no event lies
    /// beyond that.
    struct SGezaehlteTore {
        std::array<int, 3> tore{};
        std::array<int, 3> elfmetertore{};
        int spaetesteMinute = 0;
        std::array<int, 2> teams{-1, -1};
        /// Asked several times a minute: compared member by member, as a comparison of the arrays calls the C
        /// library.
        bool FuerTeams(int team1, int team2) const { return teams[0] == team1 && teams[1] == team2; }
    } m_Gezaehlt;
    std::map<int, int> m_mapSpielerStatus;
    std::vector<int> m_vBeobachter;
    /// The kinds of atmosphere told of so far; made from the events when they are loaded.
    std::vector<NSpielberechnung::Atmosphaerenart> m_vAtmosphaere;
};

SPIELKERN_KONKRET(ISpielbericht, CSpielbericht);

/// Carries a finished match into the world. It must run exactly once for each.
void SpielberichtAuswerten(CSpielbericht* bericht);
