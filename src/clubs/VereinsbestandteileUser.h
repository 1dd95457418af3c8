#pragma once

#include "economy/Vereinskapital.h"
#include "spielkern/AngestelltenTyp.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/SpielTyp.h"

#include <algorithm>
#include <cstdint>

class CAngestellte;
class CSerialTabelle;
class CJugendcamp;
class CSpielbericht;
class CTaktik;
class CWochentrainingsplan;
struct SSpielTermin;
enum class PersonalErgebnis : std::int32_t;

/// How well a user knows a player.
namespace NKenntnis {
inline constexpr std::uint8_t GRUNDWISSEN = 1;
inline constexpr std::uint8_t GESICHTET = 2;
inline constexpr std::uint8_t BEOBACHTET = 3;
inline constexpr std::uint8_t GENAU = 4;
} // namespace NKenntnis

/// What the club doctor found at a player's trial.
struct SProbetrainingsbericht {
    static constexpr std::uint8_t KREUZBANDRISS = 1;
    static constexpr std::uint8_t ACHILLESSEHNE = 2;
    static constexpr std::uint8_t KNORPELSCHADEN = 4;

    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iWert = -1;
    std::uint8_t m_u8Befunde = 0;
};

/// The image of a human manager's club. The quarterly review gives all but 5 and 11, which come from elsewhere.
enum class Vereinsimage : std::int32_t {
    Keines = 0,
    Fahrstuhl = 1,
    Fair = 2,
    Blamabel = 3,
    Riesentoeter = 4,
    Techniker = 6,
    Pokalheld = 7,
    Alt = 8,
    Sensibel = 9,
    Gedemuetigt = 10,
    Schlecht = 11,
    Legionaere = 12,
    Jung = 13,
    Stark = 14,
    Multikulti = 15,
    Serienmeister = 16,
    Meister = 17,
};

/// Where a user's team stands this season, for the interviews: the low byte holds the standing, the high byte what
/// has happened once.
enum class Saisonstand : std::uint16_t {
    Tabellenfuehrer = 0x01,
    AufAbstiegsplatz = 0x02,
    MeisterschaftEntschieden = 0x04,
    ChampionsLeagueSicher = 0x08, ///< A place in the Champions League is certain.
    UefaCupSicher = 0x10,         ///< A place in the UEFA Cup is certain.
    AbstiegEntschieden = 0x20,
    KlassenerhaltSicher = 0x40,
    WarAufAbstiegsplatz = 0x80,
    WarAufAufstiegsplatz = 0x100,
    WarTabellenfuehrer = 0x200,
};

class CVereinsbestandteileUser final : public CSyncObject, public IVereinsbestandteileUser {
public:
    static constexpr std::int32_t PREIS_FANBETREUUNG = 20;
    /// The training group of the players who have not been put into another.
    static constexpr std::int32_t STANDARDGRUPPE = 4;
    static constexpr std::int32_t ANZAHL_VERANSTALTUNGSARTEN = 25;

    CVereinsbestandteileUser();
    explicit CVereinsbestandteileUser(CSpielstand* spielstand);
    ~CVereinsbestandteileUser() override;

    std::int32_t GetId() const override { return m_iId; }
    std::int32_t GetVereinId() const override { return m_iVereinId; }
    IVereinskapital* GetVereinskapital() override;
    std::int32_t GetAnzahlJugendcamps() const override { return static_cast<std::int32_t>(m_vJugendcamps.size()); }
    IJugendcamp* GetJugendcamp(std::int32_t index) const override;
    bool HatJugendcamp() const override { return !m_vJugendcamps.empty(); }
    std::int32_t GetImagewert() const override { return m_iImagewert; }
    SSpieltagseintrag* GetNaechsterSpieltagseintrag() override;
    const std::vector<std::int32_t>& GetAufstellungsausschluesse() const override {
        return m_viAufstellungsausschluesse;
    }
    const std::vector<std::int32_t>& GetAufstellungsvorzuege() const override { return m_viAufstellungsvorzuege; }
    std::uint16_t GetKartenpreis0(std::int32_t tag) const override { return GetKartenpreis(0, tag); }
    std::uint16_t GetKartenpreis1(std::int32_t tag) const override { return GetKartenpreis(1, tag); }
    std::uint16_t GetKartenpreis2(std::int32_t tag) const override { return GetKartenpreis(2, tag); }
    std::uint16_t GetKartenpreis3(std::int32_t tag) const override { return GetKartenpreis(3, tag); }
    std::uint16_t GetKartenpreis4(std::int32_t tag) const override { return GetKartenpreis(4, tag); }
    std::int32_t HandleBefehl(VereinsbestandteileBefehl befehl, CBefehlsDaten daten) override;
    void GetJugendcampPreise(std::int32_t art, std::int32_t& preis, std::int32_t& unterhalt) const override;
    std::uint64_t GetJugendcampKosten() const override;
    std::int32_t GetFanbetreuung() const override { return m_iFanbetreuung; }
    void AddFanbetreuung(std::int32_t einheiten) override;
    std::uint32_t GetDauerkartenpreis1() const override;
    std::uint32_t GetDauerkartenpreis2() const override;
    std::uint32_t GetDauerkartenpreis3() const override;
    std::uint8_t GetHeimspieloption() const override { return m_u8Heimspieloption; }
    std::uint8_t GetDauerkartenProzent() const override { return m_u8DauerkartenProzent; }
    std::int32_t GetAnzahlInGruppe(std::int32_t gruppe) const override;
    std::int32_t GetSpielerInGruppe(std::int32_t gruppe, std::int32_t index) const override;
    IWochentrainingsplan* GetTrainingsplan(std::int32_t gruppe) const override;
    std::int32_t GetAnzahlBonusspieler() const override { return static_cast<std::int32_t>(m_mapBonusspieler.size()); }
    std::int32_t GetBonusspieler(std::uint32_t index) const override;
    bool IstBonusspieler(std::int32_t spielerId) const override { return m_mapBonusspieler.contains(spielerId); }
    std::int32_t GetFanbetreuungSumme() const override { return m_iFanbetreuungSumme; }
    std::vector<std::int32_t>& GetFrontendListe() override { return m_viFrontendListe; }
    void SetTabellenwert(std::int32_t a, std::int32_t b, std::int32_t wert) override;
    std::int32_t GetTabellenwert(std::int32_t a, std::int32_t b) const override;
    void ClearTabelle() override;
    void SetzeStandardKartenpreise() override;
    std::int32_t GetAnzahlOptionen() const override { return static_cast<std::int32_t>(m_vOptionen.size()); }
    SOptionseintrag* FindeOption(std::int32_t eintrag, std::int32_t kategorie) override;
    SOptionseintrag* GetOption(std::int32_t index) override;
    void KopiereOptionen(std::vector<SOptionseintrag>& ziel) const override;
    void SetzeOptionen(const std::vector<SOptionseintrag>& optionen) override;
    void SchreibeOptionsdatei(const std::string& pfad) const override;
    void LeseOptionsdatei(const std::string& pfad) override;
    void BerechneOptionskosten(std::uint8_t aktiv) override;
    void SetAufstellungslisten(const std::vector<ISpieler*>& vorzuege,
                               const std::vector<ISpieler*>& ausschluesse) override;
    void SetKartenpreise(std::int32_t tag, const KartenPreiseStr& preise) override;
    void GetKartenpreise(std::map<std::int32_t, KartenPreiseStr>& ziel) const override;
    std::u16string GetText(std::int32_t schluessel) const override;
    const SScoutbericht* GetScoutbericht(std::int32_t scoutId) const override;
    const SMarketingtour* GetMarketingtour() const override { return &m_stMarketingtour; }
    /// Whether a marketing tour is planned whose last day, on which it is closed and paid, has not gone by.
    bool IstMarketingtourOffen() const;
    const std::map<std::int32_t, std::vector<std::int32_t>>& GetVertragshistorie() const override {
        return m_mapVertragshistorie;
    }
    const SScoutauftrag* GetScoutauftrag(std::int32_t spielerId) const override;
    std::int32_t GetAnzahlSpieltagseintraege() const override {
        return static_cast<std::int32_t>(m_vSpieltagseintraege.size());
    }
    SSpieltagseintrag* GetSpieltagseintrag(std::int32_t index) override;
    std::int32_t GetFinanztag() const override { return m_iFinanztag; }

    void Save(CSpielstand* spielstand);
    /// A club ID other than -1 replaces the one in the record.
    void Load(CSpielstand* spielstand, std::int32_t vereinId = -1);
    void Pack(CSpielstand* spielstand);
    void Unpack(CSpielstand* spielstand);
    SKennung GetSyncKennung() const override { return {SyncKlasse::VereinsbestandteileUser, m_iId}; }

    void SetId(std::int32_t id) { m_iId = id; }
    /// Also sets the usual fines and ticket prices of the club's league.
    void SetVereinId(std::int32_t vereinId);
    /// The user's club, or null.
    CVerein* GetVerein() const;
    /// The club's books as the user keeps them.
    CVereinskapital& GetFinanzen() { return m_Finanzen; }
    /// The user's standard tactic; neither saved nor sent.
    CTaktik* GetTaktik() const { return m_pTaktik.get(); }
    void SetFinanztag(std::int32_t tag) { Setze(m_iFinanztag, tag); }
    std::int32_t GetLetzterZuschusstag() const { return m_iLetzterZuschusstag; }
    void SetLetzterZuschusstag(std::int32_t tag) { Setze(m_iLetzterZuschusstag, tag); }
    void SetImagewert(std::int32_t image) { Setze(m_iImagewert, image); }
    /// A text the user has written (a name, a slogan), kept under its key.
    void SetText(std::int32_t schluessel, const std::u16string& text);
    void RemoveText(std::int32_t schluessel);
    bool HatSaisonstand(Saisonstand stand) const { return (m_u16Saisonstand & Zahl(stand)) != 0; }
    /// Sets or clears one flag of the season's standing.
    void SetSaisonstand(Saisonstand stand, bool wert);
    /// How many club events of a kind (0 to 24) have been held this season.
    std::uint8_t GetVeranstaltungszaehler(std::int32_t art) const;
    /// Counts one more event of that kind, up to 255.
    void ZaehleVeranstaltung(std::int32_t art);
    /// A flag that the stadium grounds read and no rule sets.
    bool GetGelaendeFlag() const { return m_u8GelaendeFlag != 0; }

    // Youth camps and fines
    /// Buys a youth camp of that kind at its price; a kind that no camp is changes nothing.
    void KaufeJugendcamp(std::int32_t art);
    /// Sells the first camp of that kind for half its price; nothing without one.
    void VerkaufeJugendcamp(std::int32_t art);
    /// The club's fines back to the list of usual offences, none of them set, and their costs for the league.
    void SetzeStandardOptionen();
    void AddOption(const SOptionseintrag& option);

    // Tickets
    /// `kategorie` is a position in KARTENKATEGORIEN.
    std::uint16_t GetKartenpreis(std::int32_t kategorie, std::int32_t tag) const;
    /// Opens the ticket account of a home match; a league match of the main table counts the season tickets.
    /// Nothing without a stadium.
    void AddSpieltagseintrag(const SSpielTermin& spiel);
    /// Refunds the tickets of a match that is called off; false when none were on sale.
    bool StorniereSpieltagseintrag(std::uint32_t tag, SpielTyp art, std::int32_t gegnerId);
    void SetHeimspieloption(std::uint8_t option) { Setze(m_u8Heimspieloption, option); }
    /// Whether the promotion tickets of the coming home match have been given out.
    bool GetKartenverkaufFlag() const { return m_bKartenverkauf; }
    void SetKartenverkaufFlag(bool wert) { Setze(m_bKartenverkauf, wert); }
    void SetFanbetreuung(std::int32_t einheiten) { Setze(m_iFanbetreuung, einheiten); }
    /// The season's takings from fan care stop at the largest sum the record carries.
    void AddFanbetreuungSumme(std::int64_t betrag) {
        Setze(m_iFanbetreuungSumme, static_cast<std::int32_t>(std::min<std::int64_t>(
                                        std::int64_t{m_iFanbetreuungSumme} + betrag, INT32_MAX)));
    }
    void SetAuswaertsfans(std::int32_t anzahl) { Setze(m_iAuswaertsfans, anzahl); }
    /// Enters a match of the marketing tour in its first free slot; a full tour keeps what it has.
    void AddTourergebnis(std::int32_t spielId);

    // Line-up, man-marking and training
    /// The players the line-up assistant must leave out, or must pick first; a player is entered once.
    void AddAufstellungsausschluss(std::int32_t spielerId);
    void AddAufstellungsvorzug(std::int32_t spielerId);
    void RemoveAufstellungsausschluss(std::int32_t spielerId);
    void RemoveAufstellungsvorzug(std::int32_t spielerId);
    /// The man-markers, each with the player he marks.
    const std::vector<std::pair<std::int32_t, std::int32_t>>& GetPaare() const { return m_vPaare; }
    /// Man-marking pairs: a marker and the opponent he marks.
    void AddPaar(std::int32_t bewacherId, std::int32_t gegenspielerId);
    void RemovePaar(std::int32_t bewacherId, std::int32_t gegenspielerId);
    void LoeschePaare();
    /// The week's plan of a training group; a group outside the groups is ignored.
    void SetTrainingsplan(std::int32_t gruppe, const CWochentrainingsplan& plan);
    /// Puts a player into a group (once); a group outside the groups is ignored.
    void AddZuTrainingsgruppe(std::int32_t gruppe, std::int32_t spielerId);
    /// Takes a player out of every group.
    void RemoveAusTrainingsgruppen(std::int32_t spielerId);
    /// Empties every group; always true.
    bool ClearTrainingsgruppen();

    // The club's own players
    /// The players with a professional contract in the amateur team, and with an amateur contract in the first team.
    std::uint8_t GetProfisImAmateurteam() const { return m_u8ProfisImAmateurteam; }
    std::uint8_t GetAmateureImProfiteam() const { return m_u8AmateureImProfiteam; }
    void AendereProfisImAmateurteam(std::int32_t aenderung) {
        Setze(m_u8ProfisImAmateurteam, std::clamp(m_u8ProfisImAmateurteam + aenderung, 0, 255));
    }
    void AendereAmateureImProfiteam(std::int32_t aenderung) {
        Setze(m_u8AmateureImProfiteam, std::clamp(m_u8AmateureImProfiteam + aenderung, 0, 255));
    }
    /// Gives a player a motivation bonus and puts him in the standard training group; not once the first team and
    /// the bonus players reach 30.
    void AddBonusspieler(std::int32_t spielerId);
    /// Ends a player's bonus; his lift in motivation is taken back at the next application.
    void RemoveBonusspieler(std::int32_t spielerId);
    /// Ends the bonus of the bonus player of the lowest current strength.
    void RemoveSchwaechstenBonusspieler();
    /// New bonus players gain 10 motivation once; those whose bonus ended lose it again.
    void WendeMotivationsbonusAn();
    /// Records a contract the player signed with the club; the list stays sorted.
    void AddVertragshistorie(std::int32_t spielerId, std::int32_t vertragId);
    /// The day of this season's last contract talk with the player; 0 when there was none.
    std::int32_t GetLetzteVerhandlung(std::int32_t spielerId) const;
    /// Records a contract talk with the player today.
    void SetLetzteVerhandlung(std::int32_t spielerId);
    /// Other clubs' requests for a protected player are turned away until the season ends.
    bool IstAnfrageGesperrt(std::int32_t spielerId) const { return Enthaelt(m_viGeschuetzteSpieler, spielerId); }
    /// Protects the player from other clubs' requests for the rest of the season.
    void SperreAnfragen(std::int32_t spielerId);

    // Scouting
    /// How well the user knows the player (an `NKenntnis` level): what scouting stored, raised for a player of 14 or
    /// more, for one at home, and for one in view (a top division at home, the user's own league, a club he owns).
    std::uint8_t GetKenntnisstufe(CSpieler* spieler) const;
    /// The level that scouting has stored; 0 when there is none.
    std::uint8_t GetGespeicherteKenntnisstufe(std::int32_t spielerId) const;
    void SetKenntnisstufe(std::int32_t spielerId, std::uint8_t stufe);
    /// The players the user's scouts have looked at.
    void AddGescoutetenSpieler(std::int32_t spielerId);
    void RemoveGescoutetenSpieler(std::int32_t spielerId);
    /// Drops the scouted players who no longer exist, and gives the rest.
    const std::vector<std::int32_t>& BereinigeGescouteteSpieler();
    void LeereGescouteteSpieler();
    /// A scout's latest report, replacing the one before.
    void SetScoutbericht(std::int32_t scoutId, const SScoutbericht& bericht);
    /// Takes over the new serials of the events that bring the scouts' reports.
    void NummeriereUm(const CSerialTabelle& tabelle);
    /// Dated today.
    void SetScoutauftrag(std::int32_t spielerId, Transferbereitschaft status);
    /// The doctor's findings from the trials; not saved.
    void AddProbetrainingsbericht(const SProbetrainingsbericht& bericht);
    const std::vector<SProbetrainingsbericht>& GetProbetrainingsberichte() const { return m_vProbetrainingsberichte; }

    // The IDs of the staff who come and go at the season end
    const std::vector<std::int32_t>& GetEinstellungen() const { return m_viEinstellungen; }
    const std::vector<std::int32_t>& GetEntlassungen() const { return m_viEntlassungen; }
    /// The staff chosen for hiring at the season end, whom the choice took off the job market, go back to it.
    void GibKandidatenFrei() const;

    /// Counts a league or cup result of the user's own first team into his career: wins, draws, defeats, goals,
    /// his highest win and defeat.
    void ZaehleSpielergebnis(CSpielbericht* spiel);
    /// Clears what lasts a season: event counts, standing, ticket accounts, fan care spent, the marketing tour,
    /// contract talks, scouting orders and protected players.
    void Saisonende();

private:
    struct SOhnePlaene {};
    explicit CVereinsbestandteileUser(SOhnePlaene);

    template <class Archiv>
    void Felder(Archiv& a, bool voll);
    template <class Archiv>
    void Jugendcamps(Archiv& a);
    void FuegeHinzu(std::vector<std::int32_t>& liste, std::int32_t id);
    void Entferne(std::vector<std::int32_t>& liste, std::int32_t id);
    std::uint32_t GetDauerkartenpreis(std::int32_t summe, float anteil) const;
    PersonalErgebnis PersonalBefehl(VereinsbestandteileBefehl befehl, CAngestellte* angestellter);
    PersonalErgebnis StelleEin(CAngestellte* angestellter);
    PersonalErgebnis Entlasse(CAngestellte* angestellter);
    void WechslePersonal(CVerein* verein);
    void StarteMarketingtour(const SMarketingtour& tour);

    CVereinskapital m_Finanzen;
    std::vector<std::unique_ptr<CJugendcamp>> m_vJugendcamps;
    std::int32_t m_iVereinId = -1;
    std::int32_t m_iId = -1;
    std::int32_t m_iImagewert = 0;
    std::vector<std::int32_t> m_viAufstellungsausschluesse;
    std::vector<std::int32_t> m_viAufstellungsvorzuege;
    std::vector<std::int32_t> m_viGescouteteSpieler;
    std::uint8_t m_u8ProfisImAmateurteam = 0;
    std::uint8_t m_u8AmateureImProfiteam = 0;
    /// The day of the president's last grant of any kind; the finance day is that of his last share of the capital.
    std::int32_t m_iLetzterZuschusstag = 0;
    std::array<std::uint16_t, 5> m_au16Kartenpreise{13, 7, 19, 9, 63};
    std::uint8_t m_u8DauerkartenProzent = 0;
    std::uint8_t m_u8Heimspieloption = 0;
    std::int32_t m_iFanbetreuung = 0;
    std::int32_t m_iAuswaertsfans = 0; ///< At the last away match in the league.
    std::uint8_t m_u8GelaendeFlag = 0;
    std::uint16_t m_u16Saisonstand = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> m_vPaare;
    std::array<std::vector<std::int32_t>, ANZAHL_TRAININGSGRUPPEN> m_aviTrainingsgruppen;
    std::array<std::unique_ptr<CWochentrainingsplan>, ANZAHL_TRAININGSGRUPPEN> m_apTrainingsplaene;
    std::vector<SSpieltagseintrag> m_vSpieltagseintraege;
    bool m_bKartenverkauf = false;
    std::map<std::int32_t, bool> m_mapBonusspieler; ///< True once the player has had his lift in motivation.
    std::vector<std::int32_t> m_viBonusEntzug;
    std::int32_t m_iFanbetreuungSumme = 0;
    std::array<std::uint8_t, ANZAHL_VERANSTALTUNGSARTEN> m_au8Veranstaltungszaehler{};
    std::vector<std::int32_t> m_viFrontendListe;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> m_mapTabellenwerte;
    std::vector<SOptionseintrag> m_vOptionen;
    std::vector<std::int32_t> m_viEinstellungen;
    std::vector<std::int32_t> m_viEntlassungen;
    std::map<std::int32_t, KartenPreiseStr> m_mapKartenpreise;
    std::map<std::int32_t, std::uint8_t> m_mapKenntnisstufen;
    std::map<std::int32_t, SScoutbericht> m_mapScoutberichte;
    SMarketingtour m_stMarketingtour;
    std::map<std::int32_t, std::vector<std::int32_t>> m_mapVertragshistorie;
    std::map<std::int32_t, std::int32_t> m_mapVerhandlungstage;
    std::map<std::int32_t, SScoutauftrag> m_mapScoutauftraege;
    std::vector<std::int32_t> m_viGeschuetzteSpieler;
    std::map<std::int32_t, std::u16string> m_mapTexte;
    std::vector<SProbetrainingsbericht> m_vProbetrainingsberichte; ///< Not saved.
    std::int32_t m_iFinanztag = 0;
    std::unique_ptr<CTaktik> m_pTaktik;
};
SPIELKERN_KONKRET(IVereinsbestandteileUser, CVereinsbestandteileUser);

/// A human manager, or the trainer record that stands for him on the bench: no club's staff decision lets him go.
bool IstMenschlicherManager(const CAngestellte& angestellter);
