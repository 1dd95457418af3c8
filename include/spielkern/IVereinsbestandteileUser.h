#pragma once

#include "spielkern/BefehlsDaten.h"
#include "spielkern/Datum.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class IJugendcamp;
class ISpieler;
class IVereinskapital;
class IWochentrainingsplan;
enum class VereinsbestandteileBefehl : std::uint32_t;

inline constexpr int ANZAHL_TRAININGSGRUPPEN = 5;

/// The ticket prices of one match, in the order of KARTENKATEGORIEN.
struct KartenPreiseStr {
    std::int8_t m_i8Aufschlag =
        0; ///< When not 0: the default prices changed by this percentage, in place of m_au16Preise.
    std::uint8_t m_u8Frei = 0;
    std::array<std::uint16_t, 5> m_au16Preise{};
};
static_assert(sizeof(KartenPreiseStr) == 12);

/// The advance ticket sales of one home match.
struct SSpieltagseintrag {
    std::int32_t m_iZuschauerHeim = 0;
    std::int32_t m_iZuschauerGast = 0;
    std::int32_t m_iArt = -1; ///< A SpielTyp value.
    std::int32_t m_iGegnerId = -1;
    CDatum m_Datum;
    std::array<std::int32_t, 5> m_aiVerkauft{}; ///< In the order of the block categories 4, 2, 5, 3, 6.
    std::int32_t m_iEinnahmen = 0;              ///< Refunded when the match is called off.
    std::int32_t m_iDauerkarten = 0;
    std::int32_t m_iWettbewerbId = -1;
    std::int32_t m_iEinnahmenLetzterTag = 0;
};
static_assert(sizeof(SSpieltagseintrag) == 64);

/// An entry of the club's list of fines.
struct SOptionseintrag {
    std::int32_t m_iEintrag = 0;   ///< The offence.
    std::int32_t m_iKategorie = 0; ///< 0 to 3: the card that it brought.
    std::int32_t m_iKosten = 0;    ///< The fine.
    std::uint8_t m_u8Aktiv = 0;
};
static_assert(sizeof(SOptionseintrag) == 16);

/// A marketing tour through one of the five marketing regions.
struct SMarketingtour {
    std::int32_t m_iStartTag = 0;
    std::int32_t m_iEndTag = 0;
    std::int32_t m_iRegion = -1;
    std::array<std::int32_t, 5> m_aiSpielIds{-1, -1, -1, -1, -1};
    std::int32_t m_iEinnahmen = 0;
};
static_assert(sizeof(SMarketingtour) == 36);

/// What a scout is busy with.
struct SScoutbericht {
    std::int32_t m_iStartTag = 0;
    std::uint8_t m_u8MinTage = 0;
    std::uint8_t m_u8MaxTage = 0;
    std::uint16_t m_u16Frei = 0;
    std::int32_t m_iRegion = 0;    ///< Of a search.
    std::int32_t m_iZiel = -1;     ///< The country type of a search, else the player.
    std::int32_t m_iEreignis = -1; ///< Serial of the event that brings the report.
};
static_assert(sizeof(SScoutbericht) == 20);

/// What sounding out a player has shown.
enum class Transferbereitschaft : std::int32_t {
    WirdErkundet = 1,
    Nein = 2,
    Ja = 3
};

struct SScoutauftrag {
    Transferbereitschaft m_eStatus = Transferbereitschaft::WirdErkundet;
    std::int32_t m_iTag = 0;
};

/// What a club has only while a user manages or owns it.
class IVereinsbestandteileUser {
public:
    /// The object's own ID.
    virtual std::int32_t GetId() const = 0;
    /// ID of the club.
    virtual std::int32_t GetVereinId() const = 0;
    /// The club's finances.
    virtual IVereinskapital* GetVereinskapital() = 0;
    /// The number of youth camps.
    virtual std::int32_t GetAnzahlJugendcamps() const = 0;
    /// A youth camp, or null.
    virtual IJugendcamp* GetJugendcamp(std::int32_t index) const = 0;
    /// True with at least one youth camp.
    virtual bool HatJugendcamp() const = 0;
    /// The club's image; 0 for none.
    virtual std::int32_t GetImagewert() const = 0;
    /// The ticket sales of the next home match from today on, or null.
    virtual SSpieltagseintrag* GetNaechsterSpieltagseintrag() = 0;
    /// The players whom the line-up assistant leaves out.
    virtual const std::vector<std::int32_t>& GetAufstellungsausschluesse() const = 0;
    /// The players whom he puts first.
    virtual const std::vector<std::int32_t>& GetAufstellungsvorzuege() const = 0;
    /// The price of an open seat on that day; -1 gives the default price.
    virtual std::uint16_t GetKartenpreis0(std::int32_t tag) const = 0;
    /// That of an open standing place.
    virtual std::uint16_t GetKartenpreis1(std::int32_t tag) const = 0;
    /// That of a roofed seat.
    virtual std::uint16_t GetKartenpreis2(std::int32_t tag) const = 0;
    /// That of a roofed standing place.
    virtual std::uint16_t GetKartenpreis3(std::int32_t tag) const = 0;
    /// That of a place in a box.
    virtual std::uint16_t GetKartenpreis4(std::int32_t tag) const = 0;
    /// Carries out a command; the staff commands answer a PersonalErgebnis.
    virtual std::int32_t HandleBefehl(VereinsbestandteileBefehl befehl, CBefehlsDaten daten) = 0;
    /// Price and running cost of a kind of youth camp.
    virtual void GetJugendcampPreise(std::int32_t art, std::int32_t& preis, std::int32_t& unterhalt) const = 0;
    /// The running costs of all camps, spread over the months left in the season.
    virtual std::uint64_t GetJugendcampKosten() const = 0;
    /// The units of fan care booked for the next match.
    virtual std::int32_t GetFanbetreuung() const = 0;
    /// Books, and pays for, more of them.
    virtual void AddFanbetreuung(std::int32_t einheiten) = 0;
    /// The price of a season ticket for a seat.
    virtual std::uint32_t GetDauerkartenpreis1() const = 0;
    /// That for a standing place.
    virtual std::uint32_t GetDauerkartenpreis2() const = 0;
    /// That for a box.
    virtual std::uint32_t GetDauerkartenpreis3() const = 0;
    /// Not 0 when the next home match has a ticket promotion.
    virtual std::uint8_t GetHeimspieloption() const = 0;
    /// The season-ticket percentage.
    virtual std::uint8_t GetDauerkartenProzent() const = 0;
    /// The size of a training group.
    virtual std::int32_t GetAnzahlInGruppe(std::int32_t gruppe) const = 0;
    /// ID of a member of a training group, or -1.
    virtual std::int32_t GetSpielerInGruppe(std::int32_t gruppe, std::int32_t index) const = 0;
    /// The weekly plan of a training group, or null.
    virtual IWochentrainingsplan* GetTrainingsplan(std::int32_t gruppe) const = 0;
    /// The number of players called up to the first team from the club's other squads.
    virtual std::int32_t GetAnzahlBonusspieler() const = 0;
    /// ID of one of them, in ascending order; -1 past the end.
    virtual std::int32_t GetBonusspieler(std::uint32_t index) const = 0;
    /// Whether the player is one of them.
    virtual bool IstBonusspieler(std::int32_t spielerId) const = 0;
    /// The money that fan care has moved this season.
    virtual std::int32_t GetFanbetreuungSumme() const = 0;
    /// A list for the front end; emptied at the season start and by loading.
    virtual std::vector<std::int32_t>& GetFrontendListe() = 0;
    /// Stores a value, at most 150, under two keys. Not saved.
    virtual void SetTabellenwert(std::int32_t a, std::int32_t b, std::int32_t wert) = 0;
    /// Such a value; 0 when there is none.
    virtual std::int32_t GetTabellenwert(std::int32_t a, std::int32_t b) const = 0;
    /// Forgets them all.
    virtual void ClearTabelle() = 0;
    /// Sets the default prices usual in the first team's division.
    virtual void SetzeStandardKartenpreise() = 0;
    /// The length of the list of fines.
    virtual std::int32_t GetAnzahlOptionen() const = 0;
    /// The fine for an offence and a card, or null.
    virtual SOptionseintrag* FindeOption(std::int32_t eintrag, std::int32_t kategorie) = 0;
    /// A fine by position, or null.
    virtual SOptionseintrag* GetOption(std::int32_t index) = 0;
    /// Copies the list of fines.
    virtual void KopiereOptionen(std::vector<SOptionseintrag>& ziel) const = 0;
    /// Replaces it.
    virtual void SetzeOptionen(const std::vector<SOptionseintrag>& optionen) = 0;
    /// Exports it to a file.
    virtual void SchreibeOptionsdatei(const std::string& pfad) const = 0;
    /// Overwrites its entries from such a file; its length stays. A file that is cut or damaged changes nothing.
    virtual void LeseOptionsdatei(const std::string& pfad) = 0;
    /// Fits the fines to the first team's league; a value other than 0 also becomes each entry's switch.
    virtual void BerechneOptionskosten(std::uint8_t aktiv) = 0;
    /// Replaces both lists of the line-up assistant.
    virtual void SetAufstellungslisten(const std::vector<ISpieler*>& vorzuege,
                                       const std::vector<ISpieler*>& ausschluesse) = 0;
    /// Sets the prices for the match on that day.
    virtual void SetKartenpreise(std::int32_t tag, const KartenPreiseStr& preise) = 0;
    /// Copies the prices of all single matches.
    virtual void GetKartenpreise(std::map<std::int32_t, KartenPreiseStr>& ziel) const = 0;
    /// A stored text; empty when there is none.
    virtual std::u16string GetText(std::int32_t schluessel) const = 0;
    /// A scout's mission, or null.
    virtual const SScoutbericht* GetScoutbericht(std::int32_t scoutId) const = 0;
    /// This season's marketing tour.
    virtual const SMarketingtour* GetMarketingtour() const = 0;
    /// By player, the contracts under which he has played for the club.
    virtual const std::map<std::int32_t, std::vector<std::int32_t>>& GetVertragshistorie() const = 0;
    /// What is known of a player's readiness to move, or null.
    virtual const SScoutauftrag* GetScoutauftrag(std::int32_t spielerId) const = 0;
    /// The number of home matches with ticket sales this season.
    virtual std::int32_t GetAnzahlSpieltagseintraege() const = 0;
    /// The sales of one of them, or null.
    virtual SSpieltagseintrag* GetSpieltagseintrag(std::int32_t index) = 0;
    /// Day number of the president's last grant out of the club's capital; 0 for never.
    virtual std::int32_t GetFinanztag() const = 0;

protected:
    ~IVereinsbestandteileUser() = default;
};
