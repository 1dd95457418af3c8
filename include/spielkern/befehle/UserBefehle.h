#pragma once

#include <array>
#include <cstdint>

#include "spielkern/Datum.h"
#include "spielkern/ITermine.h"

/// The commands addressed to a human manager. Unless a line says otherwise, the data is one i32 and the result is 0.
/// "Packet" is the byte image of a CZornaPacket with those values. Data that is too short changes nothing.
enum class UserBefehl : std::uint32_t {
    // Match preparation
    Aufstellungsassistent = 0x5000009,
    AufstellungsModus = 0x500000A, ///< Also lines the first team up.
    TeamAufstellen = 0x500000B,    ///< A team ID.
    ErsatzbankModus = 0x500000C,   ///< Also fills the first team's bench.
    AufstellungsWert = 0x500000D,
    Taktikassistent = 0x500000E,
    Schalter2 = 0x500000F,
    Schalter3 = 0x5000010,
    AssistentZustand = 0x5000011,
    Schalter6 = 0x5000012,
    Schalter7 = 0x5000013,
    AnspracheEinstellung = 0x5000015,
    SetAssistentenwert = 0x5000016,
    GetAssistentenwert = 0x5000017, ///< Writes the value into the command's data.
    StandardWerte = 0x5000018,      ///< Packet: u32 kind, two u8, four setting bytes, two i32 options.
    StandardSpieler = 0x5000019,    ///< Packet: u32 kind, ID list, u32 list 0 to 2.
    Managerwert = 0x5000040,
    Managerschalter = 0x5000041, ///< On when there is any data.
    VorbereitungsMassnahme = 0x5000043,
    TaktischeVerschiebung = 0x5000044,
    FernsehgeldWunsch = 0x500004E,
    HalbzeitprogrammKosten = 0x500004F,
    Teampraemie = 0x5000050,
    Siegpraemie = 0x5000051,
    Schalter9 = 0x5000052,  ///< On when there is any data.
    Schalter10 = 0x5000059, ///< On when there is no data.
    Startwert = 0x5000122,  ///< One byte.
    Nationalteamwert = 0x500016F,

    // Stored training plans; the first byte is the plan
    Trainingsassistent = 0x5000014,
    TrainingsplanLeeren = 0x5000118,
    TrainingsplanBenennen = 0x5000119,    ///< Zero-terminated UTF-16 from offset 4.
    TrainingsplanImportieren = 0x500011A, ///< Zero-terminated file name from offset 1; local only; 1 on success.
    TrainingsplanExportieren = 0x500011B, ///< Zero-terminated file name from offset 4; local only; 1 on success.
    TrainingsplanEinheit = 0x500011C,     ///< SUserPlanEinheitBefehl.
    TrainingsplanAnwenden = 0x500011D,    ///< Two bytes: the team's plan, the stored plan.

    // Calendar
    TerminEintragen = 0x5000005,     ///< STerminBefehl; 1 when entered.
    TerminEntfernen = 0x5000006,     ///< STerminPosition.
    Veranstaltung = 0x5000007,       ///< STerminBefehl up to `wert`; the date's order is the day part.
    Spielbeobachtung = 0x5000008,    ///< SDatumseintrag.
    Probetraining = 0x500001A,       ///< A player ID.
    Vereinsverhandlung = 0x5000033,  ///< STerminBefehl: club, at once. 0 not allowed, 1 refused, 2 busy, 3 booked.
    Autogrammstunde = 0x5000038,     ///< STerminPosition; 1 when booked.
    Verbandstermin = 0x5000039,      ///< No data; 1 when booked.
    Fanclubtreffen = 0x500003E,      ///< STerminPosition; 1 when booked.
    Einzelgespraech = 0x5000042,     ///< SEinzelgespraechBefehl; 1 when booked.
    Vertragsgespraech = 0x5000047,   ///< STerminPosition; 1 booked, 2 he has signed elsewhere, 3 busy.
    StadionnamenVerkauf = 0x50000F2, ///< No data.
    Sponsorentermin = 0x50000F6,     ///< Packet: STerminPosition, contract ID, value. -1; a signal answers.
    Fortbildung = 0x500016E,         ///< A course kind; 1 when booked, and a signal tells more.

    // Club and career
    EMailGelesen = 0x500001E,
    ArchivEMailGelesen = 0x500001F,
    EMailAufbewahrung = 0x5000020,
    VereinUebernehmen = 0x5000031,
    ZusatzstatusSetzen = 0x500003B,   ///< No data; 1 when set.
    EinmaligeMassnahme = 0x500003D,   ///< Measure 0 to 4; 0 when used before, 4 when it worked.
    ZusatzstatusLoeschen = 0x500003F, ///< No data.
    InterviewAntwort = 0x500004D,
    MeldungenLoeschen = 0x500005D,  ///< No data.
    AngeboteBereinigen = 0x50000F1, ///< No data.
    SpielVerlassen = 0x50000F5,     ///< No data.
    Vertrauensfrage = 0x5000109,    ///< No data; 0 already asked, 1 to 3 dismissed, 4 kept.
    UmVertrauenBitten = 0x500010A,  ///< No data; 0 already asked, 1 granted, 2 refused, 3 not needed.
    EreignisZaehlen = 0x500010B,    ///< Two i32: kind, key.
    Dopingtest = 0x5000111,         ///< No data.
    AktionZaehlen = 0x5000158,      ///< No data.
    EMailLoeschen = 0x500015C,
    ArchivEMailLoeschen = 0x500015D,
    AlleEMailsLoeschen = 0x500015E,     ///< No data.
    Ruecktritt = 0x500016A,             ///< One byte: in anger.
    Mannschaftsversprechen = 0x500016B, ///< No data.

    // Passed on to the staff office of the managed club (2 once he has signed elsewhere), and of the owned club, as
    // the club parts' staff commands; the data is the staff member's ID.
    PersonalSofortEinstellen = 0x5000021,
    PersonalZumSaisonendeEinstellen = 0x5000022,
    PersonalSofortEntlassen = 0x5000023,
    PersonalZumSaisonendeEntlassen = 0x5000024,
    BesitzPersonalSofortEinstellen = 0x5000025,
    BesitzPersonalZumSaisonendeEinstellen = 0x5000026,
    BesitzPersonalSofortEntlassen = 0x5000027,
    BesitzPersonalZumSaisonendeEntlassen = 0x5000028,
    Vereinstext = 0x5000168, ///< Packet: u32 key, 883 UTF-16 units.

    // The owned club
    GelaendeVorschlag = 0x50000F3,
    VereinAufgeben = 0x5000134, ///< No data.
    Vorgabe = 0x5000137,        ///< Returns the trainer's reaction.
    Praemie = 0x5000138,
    Investieren = 0x5000139,
    TopSpielerVerkaufen = 0x500013A, ///< No data.
    Trainergespraech = 0x500013B,    ///< No data; returns the trainer's reaction.
    PersonalFortbildung = 0x500013C, ///< A staff ID; 1 sent, 2 already on a course.
    ArbeitsmarktFuellen = 0x500013D, ///< No data.
    Nachschiessen = 0x500013E,       ///< As Investieren.
    AufstellungVorgeben = 0x500013F, ///< Packet: two ID lists, three i32.
    AufstellungVorschlagen = 0x5000140,
    Beobachten = 0x5000141, ///< SBeobachtung.
    SpielerVormerken = 0x5000142,
    BesitzName = 0x5000143, ///< This and the next two: zero-terminated UTF-16.
    BesitzKurzform = 0x5000144,
    BesitzAbkuerzung = 0x5000145,
    BesitzLogoKlein = 0x5000146, ///< This and the next: packet of 260 UTF-16 units.
    BesitzLogo = 0x5000147,
    TribueneBauen = 0x5000148, ///< Two i32.
    StadionAusbauen = 0x5000149,
    Blockbau = 0x500014A, ///< Packet: u32 count, then SBlockvorschlag records.
    ZielBewerten = 0x500016C,

    // Private life; those that can be refused return 1 when done
    SpracheLernen = 0x5000032,
    Lebensstil = 0x5000034,
    Spende = 0x5000035,
    StiftungGruenden = 0x5000036,
    StiftungAufstocken = 0x5000037, ///< No data.
    StatussymbolKaufen = 0x500003C,
    Wertepaar = 0x5000045,  ///< Two i32.
    Abzweigung = 0x5000053, ///< One byte.
    SchwarzgeldAnVerein = 0x5000054,
    SchwarzgeldEinzahlen = 0x5000055,
    Bild = 0x5000056, ///< Packet: u32 width, u32 height, the bytes.
    Privatvermoegen = 0x5000057,
    IllegalerKontakt = 0x5000058, ///< A CDatum.
    Einstellung1 = 0x500005A,     ///< This and the next two: one byte.
    Einstellung2 = 0x500005B,
    Einstellung3 = 0x500005C,
    AntwortKompetenzepisode = 0x50000EA,
    AntwortGehaltsverzicht = 0x50000EB,
    AntwortSchwarzeKasse = 0x50000EC,
    StatusA = 0x50000EF, ///< This and the next: one byte.
    StatusB = 0x50000F0,
    PrivatstatusUmschalten = 0x5000123, ///< No data.
    Faehigkeiten = 0x5000135,           ///< Six i32.
    IllegaleAktion = 0x500016D,         ///< SIllegaleAktion.

    // Contracts; 1 means done, 2 that he has signed elsewhere
    VerhandlungsterminPruefen = 0x5000029, ///< SVerhandlungsterminBefehl; 3 busy, 9 squad too large.
    VertragBeenden = 0x500002A,            ///< A player ID; 4 when it cannot be ended.
    SpielerEntlassen = 0x500002B,          ///< A player ID; 4 when he cannot be released.
    VertragVerlaengern = 0x500002C,        ///< Three i32: player, seasons, one season only; 5 when refused.
    LeihvertragUebernehmen = 0x500002D,
    AufVereinsoptionenVerzichten = 0x500002E, ///< No data.
    Wunschspieler = 0x500002F,                ///< Two i32: player, place.
    Streichkandidat = 0x5000030,              ///< Two i32: player, place.
    AufTransferliste = 0x5000048,
    AufLeihliste = 0x5000049,
    AufLeihlisteLang = 0x500004A,
    TrainervertragAendern = 0x5000159, ///< STrainervertragBefehl.
    TrainervertragAnnehmen = 0x500015A,
    TrainervertragAblehnen = 0x500015B,
};

struct STerminBefehl {
    STerminPosition position;
    std::int32_t wert = 0; ///< The kind of appointment, or the club to negotiate with.
    std::uint8_t sofort = 0;
    std::array<std::uint8_t, 3> fuellung{};
    std::int32_t referenz = -1;
};
static_assert(sizeof(STerminBefehl) == 28);
inline void NachTagesnummer(STerminBefehl& befehl) { NachTagesnummer(befehl.position); }

struct SEinzelgespraechBefehl {
    std::int32_t spielerId = -1;
    CDatum datum; ///< At hour 8, 13 or 18.
};
inline void NachTagesnummer(SEinzelgespraechBefehl& befehl) { NachTagesnummer(befehl.datum); }

struct SUserPlanEinheitBefehl {
    std::uint8_t plan = 0;
    std::uint8_t einheit = 0;
    std::uint8_t tag = 0;
    std::uint8_t fuellung = 0;
    std::int32_t trainingsTyp = 0;
};

struct SVerhandlungsterminBefehl {
    STerminPosition position;
    std::int32_t spielerId = -1;
    std::uint8_t reserve = 0;
    std::uint8_t fuerProfis = 1;
    std::array<std::uint8_t, 2> fuellung{};
    std::int32_t vertragsArt = 0;
    std::int32_t wechselModus = 0;
};
static_assert(sizeof(SVerhandlungsterminBefehl) == 32);
inline void NachTagesnummer(SVerhandlungsterminBefehl& befehl) { NachTagesnummer(befehl.position); }

struct STrainervertragBefehl {
    std::int32_t vertragId = -1;
    std::int32_t grundgehalt = 0;
    std::int32_t praemie1 = 0;
    std::int32_t punktPraemie = 0;
    std::int32_t zielpraemie1 = 0;
    std::uint8_t zusatzwert = 0;
    std::array<std::uint8_t, 3> fuellung1{};
    std::int32_t status = 0;
    std::int32_t saisonziel = 0;
    std::uint8_t laufzeit = 0;
    std::array<std::uint8_t, 3> fuellung2{};
    std::int32_t zusatzwert2 = 0;
};
static_assert(sizeof(STrainervertragBefehl) == 40);
