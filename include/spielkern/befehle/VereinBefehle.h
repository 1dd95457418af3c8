#pragma once

#include "spielkern/IAusschreibung.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/StadionDaten.h"

#include <array>
#include <cstdint>

/// Commands for a club. The building commands answer a BauErgebnis.
enum class VereinBefehl : std::uint32_t {
    BaueImStadiongelaende = 0x5000070, ///< SAnlagenName, which receives the new facility's instance name; 1 when built.
    BaueImVereinsgelaende = 0x5000071,
    BaueInvestition = 0x5000072,
    BaueSonstiges = 0x5000073,
    PlatziereImStadiongelaende = 0x5000074, ///< SAnlagenBefehl with an instance name, as for the next three.
    PlatziereImVereinsgelaende = 0x5000075,
    PlatziereInvestition = 0x5000076,
    PlatziereSonstiges = 0x5000077,
    ErweitereAnlage = 0x5000078,    ///< SAnlagenName with an instance name; 1 when upgraded.
    KaufeJugendcamp = 0x5000079,    ///< The camp's kind.
    VerkaufeJugendcamp = 0x500007A, ///< The camp's kind.
    SpielerEntlassen = 0x500007B,   ///< The player's ID; under contract, only as UserBefehl::SpielerEntlassen.
    SpielerVerschieben = 0x500007C, ///< SVerschiebeBefehl.
    SpielerZuProfis = 0x500007D,    ///< The player's ID.
    SpielerZuAmateuren = 0x500007E, ///< The player's ID.
    WertAJugend = 0x500007F,        ///< The squad's setting.
    WertBJugend = 0x5000080,        ///< The squad's setting.
    SpielerMerken = 0x5000081,      ///< The player's ID, as for the next three.
    SpielerVergessen = 0x5000082,
    PsychoEinzelgespraech = 0x5000083,
    PhysioReha = 0x5000084,
    Fortbildung = 0x5000085,       ///< The staff member's ID; answers a FortbildungErgebnis.
    SpielerBevorzugen = 0x5000086, ///< The player's ID, as for the next three.
    SpielerAusschliessen = 0x5000087,
    VorzugAufheben = 0x5000088,
    AusschlussAufheben = 0x5000089,
    AktienVerkaufenKurz = 0x500008A, ///< std::uint8_t shares.
    Gebot = 0x50000FD,               ///< A packet that holds an SGebot.
    Kredit = 0x50000FE,              ///< SKredit, which receives its number.
    Stadionkredit = 0x50000FF,       ///< SKredit, which receives its number; the money goes straight to the builders.
    Geldanlage = 0x5000100,          ///< SGeldanlage, which receives its number.
    BudgetAnfrageStatus = 0x5000101, ///< SBudgetStatusBefehl.
    VereinKaufen = 0x5000102,        ///< SVereinskaufBefehl.
    Vorstandsvertrauen = 0x5000103,  ///< std::int8_t change; refused, for the board alone moves its confidence.
    BudgetsSetzen = 0x5000105,       ///< Budgets, shared out anew: in all no more than now, none below nothing.
    StrafenNeuBerechnen = 0x500011E,
    StrafenLeeren = 0x500011F,
    StrafeHinzufuegen = 0x5000120,   ///< SOptionseintrag.
    JugendEtatErhoehen = 0x5000124,  ///< The amount.
    Kartenpreise = 0x5000125,        ///< SKartenpreisBefehl.
    AnlageZuruecksetzen = 0x5000126, ///< AnlagenArt.
    AnlageBauen = 0x5000127,         ///< SAnlageBauenBefehl.
    Sonderblock = 0x5000128,         ///< std::uint8_t.
    StadionWertA = 0x5000129,        ///< std::uint8_t.
    PlanungVerwerfen = 0x500012A,
    DachBauen = 0x500012B,          ///< SDachBefehl.
    DachAbreissen = 0x500012C,      ///< SDachBefehl.
    DachArt = 0x500012D,            ///< SDachArtBefehl.
    SektionBauen = 0x500012E,       ///< SSektionBauenBefehl.
    SektionAbreissen = 0x500012F,   ///< SSektionAbreissenBefehl.
    SitzplatzSetzen = 0x5000130,    ///< SSitzplatzBefehl.
    ErweiterungBauen = 0x5000131,   ///< SErweiterungBefehl.
    SitzplaetzeUmbauen = 0x5000132, ///< SSitzplatzBefehl.
    BlockRenovieren = 0x5000133,    ///< std::uint8_t block.
    Sichtungsreise = 0x5000161,
    Spielersuche = 0x5000162,         ///< SSuchkriterien.
    Spielerbeobachtung = 0x5000163,   ///< SSpielerAuftrag.
    Intensivbeobachtung = 0x5000164,  ///< SSpielerAuftrag.
    Transfervorbereitung = 0x5000165, ///< SBeobachtungsAuftrag.
    ScoutZurueckrufen = 0x5000166,    ///< SSpielerAuftrag, of which only the scout counts.
    Heimspielaktion = 0x5000170,
    Fanaktion = 0x5000171,              ///< FanaktionTyp.
    Fanbetreuung = 0x5000172,           ///< The units.
    FanbeauftragterAufgabe = 0x5000173, ///< std::int32_t: 0 advertising, else fan care.
    BudgetAufstocken = 0x5000174,       ///< SBudgetAufstockungBefehl; refused, for only the board raises budgets.
    Budgetanfrage = 0x5000175,          ///< BudgetTyp; answered with Signal::Budgetantwort.
    Boersengang = 0x5000176,
    AktienVerkaufen = 0x5000177, ///< std::int32_t shares.
    BoerseVerlassen = 0x5000178,
};

enum class FortbildungErgebnis : std::int32_t {
    NichtMoeglich = 0,
    Begonnen = 1,
    LaeuftBereits = 2
};

/// What the club does for its fans. The first three advertise; the last stirs up the rivalry.
enum class FanaktionTyp : std::int32_t {
    GrosseWerbung = 0,
    Werbung = 1,
    Fanfest = 2,
    Rivalitaet = 3
};

/// A zero-terminated name of a kind of facility, or of one facility.
struct SAnlagenName {
    char m_acName[512] = {};
};

struct SAnlagenBefehl {
    SAnlagenName m_stName;
    std::array<float, 16> m_afMatrix{};
};

struct SVerschiebeBefehl {
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iZiel = 0; ///< A KaderTyp value.
};

struct SBudgetStatusBefehl {
    std::uint32_t m_u32Budget = 0; ///< A BudgetTyp value in the low five bits.
    std::uint8_t m_u8Status = 0;   ///< In the low three bits.
};

struct SVereinskaufBefehl {
    std::int32_t m_iUserId = -1;
    std::int32_t m_iPreis = 0;
};

struct SKartenpreisBefehl {
    KartenPreiseStr m_stPreise;
    std::int32_t m_iTag = 0;
};

struct SAnlageBauenBefehl {
    AnlagenArt m_eArt = AnlagenArt::Keine;
    std::int32_t m_iStufe = 0;
};

struct SDachBefehl {
    std::uint8_t m_u8Block = 0;
    std::uint8_t m_u8Ausfuehren = 0;
};

struct SDachArtBefehl {
    std::int32_t m_iBlock = 0;
    std::uint8_t m_u8Dach = 0;
};

struct SSektionBauenBefehl {
    std::uint8_t m_u8Block = 0;
    std::uint8_t m_u8Rang = 0;
    std::uint8_t m_u8Stil = 0;
    std::uint8_t m_u8Sitzplaetze = 0;
    std::int32_t m_iPlaetze = 0;
    std::uint8_t m_u8Kostenlos = 0; ///< kept for the layout: the club pays for every section that it orders
};

struct SSektionAbreissenBefehl {
    std::uint8_t m_u8Block = 0;
    std::uint8_t m_u8Sektion = 0;
    std::uint8_t m_u8Ecke = 0;
    std::uint8_t m_u8NurAngebot = 0;
    std::uint8_t m_u8Behalten = 0;
};

struct SSitzplatzBefehl {
    std::uint8_t m_u8Block = 0;
    std::uint8_t m_u8Sektion = 0;
    std::uint8_t m_u8Sitzplaetze = 0;
};

struct SErweiterungBefehl {
    std::int32_t m_iBlock = 0;
    std::int32_t m_iOberrang = 0;
    std::int32_t m_iArt = 0;
};

/// What a scout is to search for.
struct SSuchkriterien {
    enum class Filter : std::uint8_t {
        Keiner = 0,
        Mannschaftsteil = 1,
        Position = 2,
        Unter24 = 3
    };
    enum class Vertrag : std::uint8_t {
        LaeuftAus = 0,
        HoechstensZweiSaisons = 1,
        Beliebig = 2
    };

    Filter m_eFilter = Filter::Keiner;
    std::uint8_t m_u8Filterwert = 0; ///< The team part or position.
    std::uint8_t m_u8FuerProfis = 1; ///< 0: compare with the second team.
    std::uint8_t m_u8Rolle = 4;      ///< The squad role, 0 to 3, whose strength is wanted.
    std::uint8_t m_u8NurInlaender = 0;
    Vertrag m_eVertrag = Vertrag::Beliebig;
    std::uint16_t m_u16Frei = 0;
    std::uint32_t m_u32Region = 0; ///< 1 to 15; 0 for the single country.
    std::int32_t m_iLaenderTyp = -1;
    std::int32_t m_iScoutId = -1;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_eFilter, m_u8Filterwert, m_u8FuerProfis, m_u8Rolle, m_u8NurInlaender, m_eVertrag, m_u16Frei, m_u32Region,
          m_iLaenderTyp, m_iScoutId);
    }
};
static_assert(sizeof(SSuchkriterien) == 20);

struct SSpielerAuftrag {
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iScoutId = -1;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId, m_iScoutId);
    }
};

struct SBeobachtungsAuftrag {
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iScoutId = -1;
    std::uint8_t m_u8Wochen = 1;
};

struct SBudgetAufstockungBefehl {
    enum class Ziel : std::int32_t {
        Bau = 0,
        Mannschaft = 1
    };

    std::uint32_t m_u32Kennung = 3;
    std::uint32_t m_u32Betrag = 0;
    std::uint32_t m_u32Frei = 0;
    Ziel m_eZiel = Ziel::Bau; ///< For the team, 60 % go to transfers and 40 % to salaries.
};
