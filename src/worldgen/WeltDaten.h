#pragma once

// The records of the world database. The library fills them, the caches store them, and the set-up
// operations of the world's classes read them.
//
// Each record is a block of numbers (the "...Werte" base) plus texts and lists. The caches hold the
// number blocks byte for byte, so they have no implicit padding and their layout is fixed.
// A "key" is a number of the database, not an object ID.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "spielkern/AngestelltenTyp.h"
#include "spielkern/LaenderTyp.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/LigaDaten.h"
#include "spielkern/StadionDaten.h"

/// An item of the database's country and league lists.
struct SDBEintrag {
    std::string m_strName;
    std::int32_t m_iId = 0;
};

/// Whether a country record's type is one of the game's country types: a country is found by its type, and so is the
/// land file of its clubs.
constexpr bool IstLaenderTyp(std::int32_t typ) { return typ >= 1 && typ <= ANZAHL_LAENDERTYPEN; }

/// Names a country when its leagues are asked for.
struct SDBLandSchluessel {
    std::u16string m_wstrName;
    std::int32_t m_iDBId = 0;
};

// ---------------------------------------------------------------------------------------------
// The world

struct SDBWeltWerte {
    /// Keys of the designated top players of the skills 1, 9, 8, 10, 6, 5, 3, 11, 15, 14, 13 and 18.
    std::array<std::int32_t, 12> m_aiSpitzenspieler{};
    /// The first holders of the competitions in the order of NPokal::Titeltraeger; the last two are unused.
    std::array<std::int32_t, 9> m_aiErsteTiteltraeger{};
    /// A new game starts in this year.
    std::int32_t m_iStartjahr = 0;
};
static_assert(sizeof(SDBWeltWerte) == 88);

/// The global record: the start year and the names of the international competitions.
struct SDBWelt : SDBWeltWerte {
    std::u16string m_wstrUEFACup;
    std::u16string m_wstrUICup;
    std::u16string m_wstrEuroSuperCup;
    std::u16string m_wstrWeltpokal;
    std::u16string m_wstrEuropameisterschaft;
    std::u16string m_wstrCopaAmerica;
    std::u16string m_wstrGoldCup;
    std::u16string m_wstrWeltmeisterschaft;
    /// Kept by the caches from version 6 on.
    std::u16string m_wstrConfederationscup;
    std::u16string m_wstrChampionsLeague;
    std::u16string m_wstrCopaLibertadores;
    std::u16string m_wstrAfricanChampionsLeague;
    std::u16string m_wstrAfricanCupOfNations;
    std::u16string m_wstrAsiencup;
};

// ---------------------------------------------------------------------------------------------
// Leagues, associations, cities, sponsors, names

struct SDBLigaWerte {
    std::int32_t m_iKey = 0;
    std::int32_t m_iVerbandKey = 0;
    /// Key of the league above, 0 for none.
    std::int32_t m_iUebergeordneteLigaKey = 0;
    std::uint8_t m_u8Reserve1 = 0;
    /// 0 for the top division, down to 3.
    std::uint8_t m_u8Stufe = 0;
    std::uint8_t m_u8LaenderTyp = 0;
    std::uint8_t m_u8Reserve2 = 0;
    SLigaKonfig m_stKonfig;
};
static_assert(sizeof(SDBLigaWerte) == 92 && offsetof(SDBLigaWerte, m_stKonfig) == 16);

struct SDBLiga : SDBLigaWerte {
    std::u16string m_wstrName;
    /// A club that two leagues list plays with its second team in the lower one.
    std::vector<std::uint32_t> m_vVereinKeys;
};

struct SDBVerbandWerte {
    std::int32_t m_iKey = 0;
    std::int32_t m_iLaenderTyp = 0;
    /// Key of the president's person record, 0 for none.
    std::int32_t m_iPersonKey = 0;
    /// Not 0: the association exists only when its country is fully simulated.
    std::uint8_t m_u8NurVollSimuliert = 0;
    std::array<std::uint8_t, 3> m_au8Fuellung{};
};
static_assert(sizeof(SDBVerbandWerte) == 16);

struct SDBVerband : SDBVerbandWerte {
    std::u16string m_wstrName;
    std::u16string m_wstrLogo;
};

struct SDBCityWerte {
    std::int32_t m_iKey = 0;
    std::int32_t m_iLaenderTyp = 0;
    /// Position on the grid of the country's map.
    std::int32_t m_iX = 0;
    std::int32_t m_iY = 0;
    std::uint8_t m_u8AttributB = 0;
    std::uint8_t m_u8AttributA = 0;
    std::array<std::uint8_t, 2> m_au8Fuellung{};
};
static_assert(sizeof(SDBCityWerte) == 20);

struct SDBCity : SDBCityWerte {
    std::u16string m_wstrName;
};

struct SDBSponsorWerte {
    std::int32_t m_iKey = 0;
    /// 0, 1 and 2 stand for the partner kinds 3, 6 and 7.
    std::uint8_t m_u8Art = 0;
    /// 1 to 3.
    std::uint8_t m_u8Klasse = 0;
    std::uint8_t m_u8LaenderTyp = 0;
    std::uint8_t m_u8WertB = 0;
    std::uint8_t m_u8WertA = 0;
    std::array<std::uint8_t, 3> m_au8Fuellung{};
};
static_assert(sizeof(SDBSponsorWerte) == 12);

struct SDBSponsor : SDBSponsorWerte {
    std::u16string m_wstrName;
    /// The two logo files and a third text.
    std::string m_strText1;
    std::string m_strText2;
    std::string m_strText3;
};

struct SDBNamen {
    std::vector<std::u16string> m_vVornamen;
    std::vector<std::u16string> m_vNachnamen;
};

struct SDBNamensPool {
    std::array<SDBNamen, 17> m_aPools;
};

// ---------------------------------------------------------------------------------------------
// Stadiums

struct SDBStadionWerte {
    std::int32_t m_iKey = 0;
    std::uint8_t m_u8Stil = 0;
    /// The fans' atmosphere class.
    std::uint8_t m_u8Atmosphaere = 0;
    /// Bit 0: facility 17, bit 1: facility 3.
    std::uint8_t m_u8AnlagenA = 0;
    /// Bit 0: facility 1.
    std::uint8_t m_u8AnlagenB = 0;
    std::uint8_t m_u8Anlage18Stufe = 0;
    /// Bit 0: oval layout.
    std::uint8_t m_u8Grundriss = 0;
    /// The stadium keeps this plus 1.
    std::uint8_t m_u8Sonderblock = 0;
    std::uint8_t m_u8WertA = 0;
    std::array<std::uint8_t, 8> m_au8Reserve{};
    std::array<SStadionBlock, 14> m_aBlock{};
};
static_assert(sizeof(SDBStadionWerte) == 804 && offsetof(SDBStadionWerte, m_u8Atmosphaere) == 5);

/// A stadium as a club record or a template describes it.
struct SDBStadionDaten : SDBStadionWerte {
    std::u16string m_wstrName;
};

/// A template for new stadiums, with the values by which the front end presents an offer.
struct SDBStadion : SDBStadionDaten {
    std::uint16_t m_u16Vorlagenwert = 0;
    std::uint32_t m_u32Vorlagenwert = 0;
    std::string m_strVorlagentext;
    std::array<std::vector<std::uint8_t>, 5> m_avListe;
};

// ---------------------------------------------------------------------------------------------
// Players and teams

struct SDBSpielerWerte {
    /// 0 goalkeeper, 1 defence, 2 midfield, 3 attack.
    std::int32_t m_iMannschaftsteil = 0;
    std::int32_t m_iStarkerFuss = 0;
    std::int32_t m_iKey = 0;
    /// Julian day.
    std::uint32_t m_u32Geburtstag = 0;
    std::int32_t m_iReserve1 = 0;
    std::uint8_t m_u8Rueckennummer = 0;
    std::array<std::uint8_t, 3> m_au8Fuellung{};
    std::int32_t m_iBeraterKey = 0;
    /// Julian day on which he joined his club, 0 when unknown.
    std::uint32_t m_u32ImVereinSeit = 0;
    /// Start values of the all-time counters 1, 6, 4 and 9.
    std::uint32_t m_u32Karrierezaehler1 = 0;
    std::uint32_t m_u32Karrierezaehler6 = 0;
    std::uint32_t m_u32Karrierezaehler4 = 0;
    std::uint32_t m_u32Karrierezaehler9 = 0;
    /// Key of the club that has lent him to this team, 0 for none.
    std::int32_t m_iLeihgeberKey = 0;
    std::array<std::int32_t, 2> m_aiReserve2{};
    /// Key of the team that he joins next season, 0 for none.
    std::int32_t m_iNaechstesTeamKey = 0;
    /// 2: not available for the national team.
    std::uint8_t m_u8Nationalteam = 0;
    std::uint8_t m_u8Eigenschaft1 = 0;
    /// Bits 0-2: the second appearance feature.
    std::uint8_t m_u8AussehenMerkmal2 = 0;
    std::uint8_t m_u8LaenderTyp = 0;
    /// Further nationalities, 0 for none.
    std::array<std::uint8_t, 3> m_au8Nationalitaeten{};
    /// Option clause (0 to 3) and fee class (0 to 16) of his contract.
    std::uint8_t m_u8VertragOption = 0;
    std::uint8_t m_u8AbloeseKlasse = 0;
    std::array<std::uint8_t, 3> m_au8WeitereEigenschaften{};
    /// Bits 0-3: the appearance variant.
    std::uint32_t m_u32AussehenVariante = 0;
    /// Bits 0-1 consistency, bits 4-6 eagerness in training.
    std::uint8_t m_u8Charakter = 0;
    /// Half-bytes, low half first: proneness to injury, then the skills at the places of kFaehigkeitPlatz.
    std::array<std::uint8_t, 12> m_au8Faehigkeiten{};
    std::array<std::uint8_t, 3> m_au8Reserve3{};
    /// Bits 0-2 the appearance type, bits 3-5 the first appearance feature.
    std::uint32_t m_u32Aussehen = 0;
    /// Bits 0-2 contract length in seasons, bits 3-5 creativity.
    std::uint8_t m_u8LaufzeitKreativitaet = 0;
    /// Bits 0-2 presence, bits 3-5 instinct, bit 7 marks a talent.
    std::uint8_t m_u8Ausnahmestaerken = 0;
    std::uint8_t m_u8Reserve4 = 0;
    /// Experience classes, 1 to 5.
    std::uint8_t m_u8ErfahrungLiga = 0;
    std::uint8_t m_u8ErfahrungInternational = 0;
    std::uint8_t m_u8ErfahrungMeisterschaft = 0;
    std::uint8_t m_u8ErfahrungAbstieg = 0;
    std::uint8_t m_u8ErfahrungAufstieg = 0;
    /// Keys of clubs and persons he has a relation to; read them through GetBeziehungKey.
    std::array<std::int32_t, 11> m_aiBeziehungen{};

    /// For the skills 1 to 18: the half-byte of m_au8Faehigkeiten that holds it.
    static constexpr std::array<int, 19> kFaehigkeitPlatz = {0,  11, 5, 6, 7,  16, 17, 8, 9, 10,
                                                             14, 19, 1, 2, 21, 18, 3,  4, 22};
    /// For the relation kinds 0 to 4: the place in m_aiBeziehungen.
    static constexpr std::array<int, 5> kBeziehungPlatz = {1, 3, 6, 8, 10};

    int GetHalbbyte(int platz) const { return (m_au8Faehigkeiten[platz / 2] >> (platz % 2 * 4)) & 15; }
    /// The stored value (0 to 15) of a skill 1 to 18.
    int GetFaehigkeit(int faehigkeit) const { return GetHalbbyte(kFaehigkeitPlatz[faehigkeit]); }
    std::int32_t GetBeziehungKey(int art) const { return m_aiBeziehungen[kBeziehungPlatz[art]]; }

    int GetKonstanz() const { return m_u8Charakter & 3; }
    int GetTrainingseifer() const { return (m_u8Charakter >> 4) & 7; }
    int GetVerletzungsanfaelligkeit() const { return m_au8Faehigkeiten[0] & 3; }
    /// 1 to 5 seasons; any other value leaves the length to chance.
    int GetVertragslaufzeit() const { return m_u8LaufzeitKreativitaet & 7; }
    int GetKreativitaet() const { return (m_u8LaufzeitKreativitaet >> 3) & 7; }
    int GetPraesenz() const { return m_u8Ausnahmestaerken & 7; }
    int GetInstinkt() const { return (m_u8Ausnahmestaerken >> 3) & 7; }
    bool IstTalent() const { return (m_u8Ausnahmestaerken & 0x80) != 0; }
    int GetAussehenTyp() const { return static_cast<int>(m_u32Aussehen & 7); }
    int GetAussehenVariante() const { return static_cast<int>(m_u32AussehenVariante & 15); }
    int GetAussehenMerkmal1() const { return static_cast<int>((m_u32Aussehen >> 3) & 7); }
    int GetAussehenMerkmal2() const { return m_u8AussehenMerkmal2 & 7; }
};
static_assert(sizeof(SDBSpielerWerte) == 152 && offsetof(SDBSpielerWerte, m_iNaechstesTeamKey) == 60 &&
              offsetof(SDBSpielerWerte, m_au8Faehigkeiten) == 81 && offsetof(SDBSpielerWerte, m_u32Aussehen) == 96 &&
              offsetof(SDBSpielerWerte, m_aiBeziehungen) == 108);

struct SDBSpieler : SDBSpielerWerte {
    std::u16string m_wstrVorname;
    std::u16string m_wstrNachname;
    std::u16string m_wstrKuenstlername;
    std::u16string m_wstrBild;
};

struct SDBTeamWerte {
    std::array<std::uint8_t, 32> m_au8Reserve{};
    std::int32_t m_iKey = 0;
    /// Last season's final place, 1-based.
    std::uint8_t m_u8PlatzVorsaison = 0;
    /// 1: won the national cup last season, 2: lost its final.
    std::uint8_t m_u8PokalRolle = 0;
    std::array<std::uint8_t, 2> m_au8Fuellung{};
};
static_assert(sizeof(SDBTeamWerte) == 40);

struct SDBTeam : SDBTeamWerte {
    std::vector<SDBSpieler> m_vSpieler;
};

struct SDBSpielernameWerte {
    /// Key of the player's club, -1 for none.
    std::int32_t m_iVereinKey = -1;
    std::uint8_t m_u8LaenderTyp = 0;
    /// The team part, as in SDBSpielerWerte.
    std::uint8_t m_u8Position = 0;
    std::array<std::uint8_t, 2> m_au8Fuellung{};
};
static_assert(sizeof(SDBSpielernameWerte) == 8);

/// A youth player of whom the database knows only the name.
struct SDBSpielername : SDBSpielernameWerte {
    std::u16string m_wstrNachname;
    std::u16string m_wstrVorname;
    std::u16string m_wstrKuenstlername;
    std::u16string m_wstrBild;
};

// ---------------------------------------------------------------------------------------------
// Clubs

/// One past season of a club.
struct SDBSaison {
    /// Minus the number of seasons ago.
    std::int8_t m_i8Versatz = 0;
    /// Final place in the top league, 0 when the club did not play there.
    std::uint8_t m_u8Platz = 0;
    /// Bit 0 champion, bit 2 cup winner, bits 3 to 6 the UEFA cup from title to quarter-final, bit 7 Champions League
    /// title.
    std::uint8_t m_u8Flags1 = 0;
    /// Champions League: bit 0 lost the final, bit 1 took part.
    std::uint8_t m_u8Flags2 = 0;
};

/// A record result of a club.
struct SDBRekordspiel {
    /// Key of the opposing club, 0 when there is no record.
    std::int32_t m_iGegnerKey = 0;
    /// In the order of the match: in an away record the club's own goals come second.
    std::uint8_t m_u8ToreHeim = 0;
    std::uint8_t m_u8ToreGast = 0;
    std::uint16_t m_u16Saison = 0;
};

/// What a club has achieved before the game starts.
struct SDBVereinHistorie {
    /// Its line in the league's all-time table.
    std::uint32_t m_u32LigaSpiele = 0;
    std::uint32_t m_u32LigaPunkte = 0;
    std::uint32_t m_u32LigaTore = 0;
    std::uint32_t m_u32LigaGegentore = 0;
    /// Titles won before the seasons of m_aSaisons.
    std::uint32_t m_u32Meisterschaften = 0;
    std::uint32_t m_u32Pokale = 0;
    std::uint32_t m_u32Ligapokale = 0;
    std::uint32_t m_u32Weltpokale = 0;
    std::uint32_t m_u32Supercups = 0;
    /// Raised by bit 7 of a season's first flag byte.
    std::uint32_t m_u32ChampionsLeagues = 0;
    /// Raised by bit 3 of a season's first flag byte.
    std::uint32_t m_u32UEFACups = 0;
    SDBRekordspiel m_stHeimsieg;
    SDBRekordspiel m_stHeimniederlage;
    SDBRekordspiel m_stAuswaertssieg;
    SDBRekordspiel m_stAuswaertsniederlage;
    /// Key of the opponent at the record attendance, 0 when there is no record.
    std::int32_t m_iZuschauerGegnerKey = 0;
    std::uint32_t m_u32Zuschauerrekord = 0;
    std::array<std::uint8_t, 8> m_au8Reserve1{};
    std::array<SDBSaison, 10> m_aSaisons{};
    /// For the reputation record: titles older than the ten seasons.
    std::uint8_t m_u8AlteMeisterschaften = 0;
    std::uint8_t m_u8AltePokale = 0;
    std::uint8_t m_u8Traditionsverein = 0;
    std::uint8_t m_u8ZweiteGeige = 0;
    std::array<std::uint8_t, 2> m_au8Reserve2{};
    /// Bit 0: the club once played in the top league.
    std::uint8_t m_u8RenomeeFlags = 0;
    std::uint8_t m_u8Reserve3 = 0;
    std::uint8_t m_u8AlteChampionsLeagues = 0;
    std::uint8_t m_u8AlteUEFACups = 0;
    std::array<std::uint8_t, 2> m_au8Fuellung{};
};
static_assert(sizeof(SDBVereinHistorie) == 144 && offsetof(SDBVereinHistorie, m_u32ChampionsLeagues) == 36 &&
              offsetof(SDBVereinHistorie, m_aSaisons) == 92 &&
              offsetof(SDBVereinHistorie, m_u8AlteChampionsLeagues) == 140);

struct SDBVereinWerte {
    std::uint8_t m_u8Landesverband = 0;
    std::array<std::uint8_t, 3> m_au8Fuellung{};
    SDBVereinHistorie m_stHistorie;
    std::int32_t m_iKey = 0;
    std::int32_t m_iLaenderTyp = 0;
    std::int32_t m_iReserve1 = 0;
    /// Keys of the befriended club and of the arch rival, 0 for none.
    std::int32_t m_iFreundKey = 0;
    std::int32_t m_iRivaleKey = 0;
    /// Keys of the first and the second team, 0 for none.
    std::int32_t m_iProfisKey = 0;
    std::int32_t m_iAmateureKey = 0;
    std::int32_t m_iFarbe1 = 0;
    std::int32_t m_iFarbe2 = 0;
    std::int32_t m_iReserve2 = 0;
    std::int32_t m_iHauptsponsor = 0;
    std::int32_t m_iAusruester = 0;
    std::int32_t m_iCityKey = 0;
    std::int32_t m_iStartkapital = 0;
    /// Bit 0: listed on the stock exchange.
    std::uint8_t m_u8Boerse = 0;
    std::uint8_t m_u8Reserve3 = 0;
    std::uint8_t m_u8FreundIntensitaet = 0;
    std::uint8_t m_u8RivaleIntensitaet = 0;
    /// The fans' turnout level minus 1.
    std::uint8_t m_u8Fanaufkommen = 0;
    std::array<std::uint8_t, 2> m_au8Nebensponsoren{};
    std::uint8_t m_u8Grammatik = 0;
};
static_assert(sizeof(SDBVereinWerte) == 212 && offsetof(SDBVereinWerte, m_iKey) == 148 &&
              offsetof(SDBVereinWerte, m_iHauptsponsor) == 188);

/// A facility that a club owns from the start.
struct SDBAnlage {
    /// 0: on the stadium's grounds, 1: on the club grounds.
    std::uint8_t m_u8Art = 0;
    std::u16string m_wstrName;
    std::uint8_t m_u8Stufe = 0;
};

struct SDBVerein : SDBVereinWerte {
    std::u16string m_wstrName;
    /// Carried by the caches; no rule reads it.
    std::u16string m_wstrZusatz;
    std::u16string m_wstrLogoKlein;
    std::u16string m_wstrLogo;
    std::u16string m_wstrAbkuerzung;
    std::u16string m_wstrKurzform;
    std::u16string m_wstrFanclub;
    /// Not kept by the caches.
    std::u16string m_wstrAmateurstadion;
    /// Plural, singular and three alternatives.
    std::array<std::u16string, 5> m_awstrBezeichnungen;
    SDBStadionDaten m_stStadion;
    std::vector<SDBAnlage> m_vAnlagen;
};

struct SDBVereinspersonWerte {
    std::int32_t m_iVereinKey = 0;
    std::array<std::uint8_t, 16> m_au8Daten{};
};
static_assert(sizeof(SDBVereinspersonWerte) == 20);

/// A figure of a club's history; the club keeps the record unread.
struct SDBVereinsperson : SDBVereinspersonWerte {
    std::u16string m_wstrNachname;
    std::u16string m_wstrVorname;
    std::u16string m_wstrKuenstlername;
    std::u16string m_wstrBild;
};

// ---------------------------------------------------------------------------------------------
// Persons

/// The kinds of person records that world creation names; the others are known by their job.
namespace NPersonenArt {
constexpr std::uint8_t kCoTrainer = 18;
constexpr std::uint8_t kBerater = 24;
constexpr std::uint8_t kSchiedsrichter = 25;
constexpr std::uint8_t kPerson = 30;
constexpr std::uint8_t kManager = 42;
constexpr std::uint8_t kPraesident = 43;
constexpr std::uint8_t kTrainer = 47;
constexpr std::uint8_t kNationaltrainer = 49;
constexpr std::uint8_t kVerbandsperson = 53;
} // namespace NPersonenArt

/// The staff job (an AufgabenTyp value) that a kind of person record stands for, 0 for none.
constexpr int JobDerPersonenArt(int art) {
    using enum AufgabenTyp;
    constexpr std::array<AufgabenTyp, 64> kJobs = {
        // 0 to 15
        Cotrainer, Cotrainer, Cotrainer, Cotrainer, Cotrainer, Cotrainer, Cotrainer, Cotrainer, Cotrainer, Cotrainer,
        Cotrainer, Cotrainer, Cotrainer, Cotrainer, Keiner, Keiner,
        // 16 to 31
        Trainer, Keiner, Cotrainer, Torwarttrainer, Keiner, Keiner, Keiner, Keiner, Spielerberater, Stadionsprecher,
        ProminenterFan, Keiner, Kommentator, Moderator, Experte, Prominenter,
        // 32 to 47
        Spielerbeobachter, Physiotherapeut, Psychologe, Fanbeauftragter, Pressesprecher, Marketingmanager, Vereinsarzt,
        JAKoordinator, Platzwart, Keiner, Manager, Praesident, Oppositionschef, JugendtrainerA, JugendtrainerB, Trainer,
        // 48 to 63
        Amateurtrainer, Nationaltrainer, Geschaeftsfuehrer, Keiner, Spezialarzt, Verbandspraesident, Finanzmanager,
        Baumanager, Talentscout, Auslandsscout, Europascout, Inlandsscout, Talentsucher, Jugendscout, Konditionstrainer,
        Repraesentant};
    return art >= 0 && art < static_cast<int>(kJobs.size()) ? static_cast<int>(kJobs[static_cast<std::size_t>(art)])
                                                            : 0;
}

struct SDBPersonWerte {
    std::int32_t m_iKey = 0;
    /// Julian days.
    std::uint32_t m_u32Geburtstag = 0;
    std::uint32_t m_u32AngestelltSeit = 0;
    std::int32_t m_iGehalt = 0;
    std::uint8_t m_u8Kompetenz = 0;
    std::uint8_t m_u8Art = 0;
    /// 0: the country that holds the record.
    std::uint8_t m_u8LaenderTyp = 0;
    std::uint8_t m_u8TrainerFaehigkeit = 0;
    /// Two special fields and two further values, whose meaning depends on the job.
    std::uint8_t m_u8Spezial1 = 0;
    std::uint8_t m_u8Spezial2 = 0;
    std::uint8_t m_u8Zusatz1 = 0;
    std::uint8_t m_u8Zusatz2 = 0;
    std::uint8_t m_u8Teamfaehigkeit = 0;
    /// The eight scouting values.
    std::uint8_t m_u8ScoutEuropa1 = 0;
    std::uint8_t m_u8ScoutEuropa2 = 0;
    std::uint8_t m_u8ScoutAusland = 0;
    std::uint8_t m_u8ScoutTempo = 0;
    std::uint8_t m_u8ScoutTalenteinschaetzung = 0;
    std::uint8_t m_u8ScoutPotentialeinschaetzung = 0;
    std::uint8_t m_u8ScoutStaerkenerkennung = 0;
    std::uint8_t m_u8ScoutTransfervorbereitung = 0;
    std::array<std::uint8_t, 4> m_au8Reserve1{};
    /// Bit 0: was a national player, bit 1: was a first-division player.
    std::uint8_t m_u8Spielerkarriere = 0;
    std::uint8_t m_u8Reserve2 = 0;
    std::uint8_t m_u8TitelKontinental1 = 0;
    std::uint8_t m_u8TitelKontinental2 = 0;
    std::uint8_t m_u8Meistertitel = 0;
    std::uint8_t m_u8AnsehenEuropa = 0;
    /// The eight training competences in the low halves; for a president the last is his character minus 1.
    std::array<std::uint8_t, 8> m_au8Trainingskompetenz{};
    std::uint8_t m_u8Philosophie = 0;
    std::uint8_t m_u8BevorzugtesSystem = 0;
    std::uint8_t m_u8Ruf = 0;
    std::uint8_t m_u8Beliebtheit = 0;
    std::uint8_t m_u8Reserve3 = 0;
    std::uint8_t m_u8TrainerStatus = 0;
    std::array<std::uint8_t, 3> m_au8Reserve4{};
    /// A president's private wealth, 0 to 4.
    std::uint8_t m_u8Privatvermoegen = 0;
    /// A scout's five professional values.
    std::uint8_t m_u8Talenteinschaetzung = 0;
    std::uint8_t m_u8Staerkenerkennung = 0;
    std::uint8_t m_u8Transfervorbereitung = 0;
    std::uint8_t m_u8Sichtungstempo = 0;
    std::uint8_t m_u8Potentialeinschaetzung = 0;
    std::array<std::uint8_t, 10> m_au8Reserve5{};
};
static_assert(sizeof(SDBPersonWerte) == 76 && offsetof(SDBPersonWerte, m_u8Spielerkarriere) == 37 &&
              offsetof(SDBPersonWerte, m_au8Trainingskompetenz) == 43 &&
              offsetof(SDBPersonWerte, m_u8Privatvermoegen) == 60);

/// A person as a country keeps him in its pool, and as the persons' set-up operations take him.
struct SDBPerson : SDBPersonWerte {
    std::u16string m_wstrNachname;
    std::u16string m_wstrVorname;
    std::u16string m_wstrBild;
    /// A president's profession.
    std::u16string m_wstrBeruf;
};

struct SDBZugehoerigkeit {
    std::array<std::uint8_t, 12> m_au8Reserve1{};
    /// Key of the person's club, or the database ID of his country when he has no club.
    std::int32_t m_iBesitzerKey = 0;
    std::int32_t m_iReserve2 = 0;
};
static_assert(sizeof(SDBZugehoerigkeit) == 20);

/// A person of a land file, with the club or country that he belongs to.
struct SLandEintrag : SDBPerson {
    SDBZugehoerigkeit m_stZugehoerigkeit;
};
