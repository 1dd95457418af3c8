/*
 * Checks who may give which command in a game with several human managers. The first tests read
 * the command codes out of the public headers and hold them against the table of rights, so that
 * neither list can grow without the other. The later tests share one world with two human
 * managers, in which the second one sends commands that name the first one's objects, as a packet
 * from a peer or as a local command, and must be refused while the world stays as it was. A table
 * written by hand says for each code where its data holds IDs, and the largest test walks through
 * it. Because the world lives for the whole suite, what a test leaves changed in it is there for
 * the tests that run after it.
 */
#include "game/Befehlsrechte.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/Verhandlung.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbevertrag.h"
#include "foundation/PackedData.h"
#include "game/BefehlsHandler.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "spielkern/IWerbepartner.h"
#include "spielkern/IWerbevertrag.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/AngestelltenBefehle.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/SpielberechnungBefehle.h"
#include "spielkern/befehle/SpielberichtBefehle.h"
#include "spielkern/befehle/SpielerBefehle.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/TransfermarktBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "support/Testwelt.h"
#include "teams/Kader.h"
#include "teams/Team.h"
#include "world/Saisonkalender.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

/// The addressee kind of each family of codes in the public headers.
const std::map<std::string, Adressat> kFamilien = {
    {"LogikBefehl", Adressat::System},
    {"AngestelltenBefehl", Adressat::Angestellter},
    {"TrainerBefehl", Adressat::Trainer},
    {"LiveBefehl", Adressat::Spielberechnung},
    {"SpielberichtBefehl", Adressat::Spielbericht},
    {"SpielerBefehl", Adressat::Spieler},
    {"TeamBefehl", Adressat::Team},
    {"TransfermarktBefehl", Adressat::Transfermarkt},
    {"UserBefehl", Adressat::User},
    {"VereinBefehl", Adressat::Verein},
    {"VereinsbestandteileBefehl", Adressat::VereinsbestandteileUser},
    {"VerhandlungsBefehl", Adressat::Verhandlung},
};

// One enumerator of a public header. `name` is the family and the enumerator, as in
// "TeamBefehl::SetzeSystem"; the messages show it, and the part before the first colon serves
// later to tell where one family ends. `art` comes from `kFamilien` and not from the rights, so
// that comparing the two means something.
struct SCode {
    std::string name;
    Adressat art;
    std::uint32_t code;
};

/// Every command code that the headers declare, read from the headers themselves.
std::vector<SCode> CodesDerHeader() {
    // Codes of one family stand next to each other in the result, since each enumeration is read
    // whole before the next. The order of the families is not fixed, because a directory iterator
    // promises no order of files.
    std::vector<SCode> codes;
    // Finds only enumerations whose underlying type is written as `std::uint32_t`, and takes the
    // body up to the first closing brace. A closing brace inside a comment of the body would
    // therefore keep the whole enumeration from being found.
    const std::regex aufzaehlung(R"(enum class (\w+) : std::uint32_t \{([^}]*)\};)");
    // An enumerator counts only if its number is written out; one that merely follows its
    // predecessor is not seen. The hexadecimal form has to stand first: with the decimal form in
    // front, "0x12" would match as "0" and give the code 0.
    const std::regex eintrag(R"((\w+)\s*=\s*(0x[0-9A-Fa-f]+|[0-9]+))");
    // Comments are cut out of a body before its entries are read, or a remark such as "mode = 3"
    // would be taken for an enumerator.
    const std::regex kommentar(R"(//[^\n]*)");
    for (const auto& datei : std::filesystem::directory_iterator(std::filesystem::path(SPIELKERN_SOURCE_DIR) /
                                                                 "include/spielkern/befehle")) {
        // The file's text is kept in a named string, as the regex iterators below point into it
        // and must not outlive it. The same holds for `rumpf`. A file that can't be opened gives
        // an empty text and so no codes.
        std::ostringstream text;
        text << std::ifstream(datei.path()).rdbuf();
        const std::string quelle = text.str();
        for (std::sregex_iterator it(quelle.begin(), quelle.end(), aufzaehlung), ende; it != ende; ++it) {
            const auto familie = kFamilien.find((*it)[1]);
            // EXPECT and `continue` instead of ASSERT: a fatal assertion returns without a value,
            // which a function with a result can't do. An unknown family is reported and left out,
            // and the others are still read.
            EXPECT_NE(familie, kFamilien.end()) << "a family of codes without an addressee: " << (*it)[1];
            if (familie == kFamilien.end()) continue;
            const std::string rumpf = std::regex_replace((*it)[2].str(), kommentar, "");
            for (std::sregex_iterator e(rumpf.begin(), rumpf.end(), eintrag), fertig; e != fertig; ++e) {
                // Base 0 lets `stoul` go by the prefix: "0x50000E1" is read as hexadecimal and
                // "18" as decimal. A number written with a leading zero would be read as octal, so
                // "010" would become 8.
                codes.push_back({familie->first + "::" + (*e)[1].str(), familie->second,
                                 static_cast<std::uint32_t>(std::stoul((*e)[2].str(), nullptr, 0))});
            }
        }
    }
    return codes;
}

} // namespace

// A new command cannot reach a network game unclassified: every code of the headers says who may give it.
TEST(Befehlsrechte, EveryCommandCodeSaysWhoMayGiveIt) {
    // The headers are the measure here: a code added there without a right fails this test, as
    // does a right whose code no header declares.
    const std::vector<SCode> codes = CodesDerHeader();
    // Guards against passing on nothing. If the folder or the notation of the enumerations
    // changed, the list would be empty or short, and the loop below would have little or nothing
    // to check.
    ASSERT_GT(codes.size(), 350u);
    for (const SCode& code : codes) {
        // A missing right ends the test at once, because the next line reads through the pointer.
        // A wrong kind of addressee is only noted, so that one run shows every such code.
        const SBefehlsrecht* const recht = FindeBefehlsrecht(code.code);
        ASSERT_NE(recht, nullptr) << code.name << " has no right";
        EXPECT_EQ(recht->art, code.art) << code.name;
    }
    // `insert` gives false in `.second` for a number already in the set, which shows a code with
    // two rights.
    std::set<std::uint32_t> gesehen;
    for (const SBefehlsrecht& recht : Befehlsrechte())
        EXPECT_TRUE(gesehen.insert(recht.code).second) << "code " << std::hex << recht.code << " twice";
    // Every header code was found among the rights above, and the set counts each right's code
    // once. Equal sizes then mean that the rights hold nothing beyond the headers. Two enumerators
    // with one number would also show here, since `codes` counts both and the set only one.
    EXPECT_EQ(gesehen.size(), codes.size());
}

// What changes the game for everyone is the server's alone, whatever manager a peer plays, and a code sent to an
// addressee of another kind is refused too.
TEST(Befehlsrechte, ThePeersMayNotGiveTheServersCommands) {
    // Kind of addressee and code are given as a pair, because a right belongs to both: a code can
    // be refused just for being sent to the wrong kind.
    struct SFall {
        Adressat adressat;
        std::uint32_t code;
    };
    // `Optionen` is the addressee of no family in `kFamilien`, so its case shows that a kind
    // without codes of its own is refused as well. The first element names its type so that the
    // compiler can deduce the type of the list from it; the others follow.
    for (const SFall fall : {SFall{Adressat::System, 18u},
                             {Adressat::System, 0x50000E1u},
                             {Adressat::System, 26u},
                             {Adressat::System, 21u},
                             {Adressat::Optionen, 3u},
                             {Adressat::System, 0x50000E2u},
                             {Adressat::Spielberechnung, 0x50000E4u},
                             {Adressat::Verein, 0x5000031u}}) {
        // Four zero bytes and the addressee 0 go with each code, and the sender is -1, which is no
        // manager. This test sets up no world, so the answer has to come from the code and the
        // kind of addressee alone.
        const std::uint32_t daten = 0;
        EXPECT_FALSE(DarfBefehlGeben(-1, fall.adressat, 0, fall.code, CBefehlsDaten(&daten, sizeof daten)))
            << std::hex << fall.code;
    }
}

// The server takes no peer's command to remove a manager, so a client does not remove its own either: both keep him.
TEST(Befehlsrechte, AClientRemovesNoManagerOfItsOwnAccord) {
    // The test has a world of its own instead of the shared one, since at its end the manager is
    // really removed.
    CTestwelt welt({NSpielkern_dll::LaenderTyp::AUT}, 0, "7");
    ASSERT_TRUE(welt.bereit && welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Renommee), true));
    std::int32_t id = welt.userId;
    // The flag is global, so it is set for this one call and taken back before anything is
    // checked. An ASSERT between the two settings could leave the function with the flag still on,
    // and later tests would then run as a client.
    g_Sync.client = true;
    const std::int32_t ergebnis = welt.Befehle().SendeBefehl(
        Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::EntferneManager), &id, sizeof id);
    g_Sync.client = false;
    EXPECT_EQ(ergebnis, BEFEHL_ABGELEHNT);
    EXPECT_NE(welt.User(), nullptr);
    // The same command with the same data, now without the client flag, is carried out. This shows
    // that the refusal above came from the flag and not from a malformed command or a wrong ID.
    EXPECT_EQ(welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::EntferneManager),
                                         &id, sizeof id),
              1);
    EXPECT_EQ(welt.User(), nullptr);
}

namespace {

/// Whose object a field names, as the attacker finds it: each kind has the objects of another manager to try.
enum class Art {
    // No object. As an addressee it means that the command goes to -1 and that no other addressee
    // is tried for it.
    Keine,
    User,
    Verein,
    Team,
    Spieler,
    Person,
    Trainer,
    Teile,
    Verhandlung, ///< One in which his team takes no part.
    Kauf,        ///< One in which the other manager's team wants the player: the steps of that side.
    Ablehnung,   ///< One in which the other manager's team would give the player up: its refusal of offers for him.
    Spielbericht,
    Werbeangebot,
    Trainervertrag,
    Werbevertrag,
};

// Stands in place of an offset and says that the ID to vary is the addressee itself and not a part
// of the data. It can't be mistaken for a real offset, as the data that the test sends is only 600
// bytes long.
constexpr std::uint16_t kAdressat = 0xFFFF;

// One ID in a command: the byte at which its four bytes begin in the data, and the kind of object
// it names. The kind selects which of the other manager's objects are written there.
struct SFeld {
    std::uint16_t stelle = kAdressat;
    Art art = Art::Keine;
};

/// How the data is laid out: a plain block, or a packet of a known shape.
enum class Form {
    // IDs sit at fixed offsets, so the row's `felder` describe them fully. The other forms are
    // written value by value into a packet, where no offset of a record can be given; the test
    // builds one packet for each of them.
    Block,
    Standardspieler,
    Aufstellung,
    Sponsortermin,
};

// What the test needs to know of one code. `adressat` is the kind it is sent to: the second
// manager's own object while the data is varied, and the host's objects in turn when the addressee
// is. `felder` lists the IDs in the data, each tried by itself. With `server` set, neither is
// varied: a single attempt is made, and it must be refused even though the sender addresses only
// what is his.
struct SZeile {
    Art adressat = Art::Keine;
    std::vector<SFeld> felder;
    Form form = Form::Block;
    bool server = false;
};

// Takes the offset from the command's own record, so a row follows when members of that record
// move. The last argument is put behind `Art::`, which lets a row write plain `Spieler`. The macro
// is undefined after the table.
#define FELD(typ, feld, art)                                                                                           \
    SFeld { static_cast<std::uint16_t>(offsetof(typ, feld)), Art::art }

/// Every command code that a peer may send, with every ID of its data and whose it must be. Written from the
/// commands' records and handlers, apart from the rights themselves.
std::map<std::uint32_t, SZeile> Zeilen() {
    // Keyed by the bare number, with all families in one map, because the handler gets numbers and
    // not enumerators.
    std::map<std::uint32_t, SZeile> z;
    // The commonest layout: the data begins with the ID of a player.
    const SFeld daten0{0, Art::Spieler};
    // Takes an enumerator of whichever family. `emplace` keeps the first row when a number comes
    // twice and reports the second, so a code entered twice, or two families that share a number,
    // can't silently replace a row.
    const auto zeile = [&](auto code, SZeile inhalt) {
        const bool neu = z.emplace(static_cast<std::uint32_t>(code), std::move(inhalt)).second;
        EXPECT_TRUE(neu) << std::hex << static_cast<std::uint32_t>(code);
    };
    // Rows for codes whose data holds no ID to try. Only the addressee is varied for them. With
    // `Art::Keine` there is no addressee to vary either, and the test then makes no attempt: the
    // row merely records that the code was considered.
    const auto alle = [&](Art adressat, auto... codes) { (zeile(codes, SZeile{adressat, {}}), ...); };
    // Rows for codes that no peer may give. They carry the flag and no fields, as a refusal must
    // not depend on what the data names.
    const auto server = [&](auto... codes) { (zeile(codes, SZeile{Art::Keine, {}, Form::Block, true}), ...); };
    {
        using enum LogikBefehl;
        // Each family has a block of its own because `using enum` reaches only to the end of its
        // block. Several families share names, such as `SetzeSystem` of the coach and of the team,
        // which would clash in one scope.
        server(NeuesSpiel, NeuerManager, EntferneManager, SpielLaden, SpielBeenden, SetzeEinstellung1,
               VerbraucheZaehler1, VerbraucheZaehler2, UhrNeuStellen, UhrFortsetzen, SpielSpeichern, Autosave,
               SpielLadenAlle, Jobangebote, JobangeboteVergessen, SetzeWochendurchlauf, Menuaufruf);
        zeile(WerbeangebotAuswerten, {Art::Keine, {{0, Art::Werbeangebot}}});
        zeile(VonTransferlisteNehmen, {Art::Keine, {daten0}});
    }
    {
        using enum AngestelltenBefehl;
        alle(Art::Person, SetzeVorname, SetzeNachname, SetzeAufgabe);
    }
    {
        using enum TrainerBefehl;
        alle(Art::Trainer, SetzeZielvorgabe, SetzeSchwerpunkt, SetzeSystem, Assistieren, TrainingLeiten);
        zeile(SetzeSonderschicht, {Art::Trainer, {daten0}});
    }
    {
        using enum LiveBefehl;
        server(Schritt);
        alle(Art::Keine, SpieleHolen, Fortsetzen, TeamsAktualisieren, HoleWert, Pause);
        // Three IDs, each tried alone: the player on either side of the change and the match. A
        // right that looked only at the players would let the host's match through, and one that
        // looked only at the match would let his players through.
        zeile(Wechsel, {Art::Keine,
                        {FELD(SLiveWechsel, spielerA, Spieler), FELD(SLiveWechsel, spielerB, Spieler),
                         FELD(SLiveWechsel, spielId, Spielbericht)}});
        zeile(SetzeWert, {Art::Keine, {FELD(SLiveWert, spielId, Spielbericht)}});
    }
    {
        using enum SpielberichtBefehl;
        alle(Art::Spielbericht, Anzeige);
        // Only the manager named in the data is varied here, although the other command of this
        // family is tried through its addressee, the match report.
        zeile(Beobachter, {Art::Keine, {FELD(SBeobachterBefehl, userId, User)}});
    }
    {
        using enum SpielerBefehl;
        alle(Art::Spieler, SetzeRueckennummer, WaehleArzt, VerhaengeStrafe, MeldeVerstoss, DopeVerletzten,
             OrdneBehandlungAn, PlaneKrankenbesuch, Abfinden, ZieheVereinsoption, OhneWirkung, AufTransferliste,
             VonTransferliste);
    }
    {
        using enum TeamBefehl;
        alle(Art::Team, SetzeJugendsystem, BenenneSystem0, BenenneSystem1, BenenneSystem2, BenenneSystem3,
             BenenneSystem4, SetzeSystem, SetzeManagerSystem, VerschiebePosition, VerschiebeManagerPosition,
             TauschePlaetze, SpeichereManagerSystem, UebernehmeTeamSystem, SpeichereTeamSystem, LadeTeamSystem,
             LadeManagerSystem, LeereBankplatz, TaktikAngriffsgewicht2, TaktikAngriffsgewicht1, TaktikAngriffsgewicht0,
             TaktikEinsatz, TaktikGrundausrichtung, TaktikSpielweise, TaktikAngriffsgewicht3, TaktikSchalter0,
             TaktikDrangphase, TaktikSchalter1, TaktikAbseitsfalle, TaktikRaumaufteilung, TaktikZusatzwert,
             SetzeAufstellungsvorgabe, SetzeGruppentraining, KopierePlanInGruppe, SetzeTorwartSchwerpunkt,
             NeuerTrainingsplan, SetzeTrainingsplan, EntferneTrainingsplan, LoescheManndeckungen, FordereFormSchub,
             LeereTrainingsgruppen, BestimmeKapitaen, BestimmeKapitaenMitGrund, VorabendTaktikbesprechung,
             VorabendFormanalyse, VorabendGegneranalyse, VorabendGenaueGegneranalyse, BenenneTrainingsplan,
             BucheTrainingslager);
        // They name a file of the instance that runs them.
        server(ImportiereTrainingsplan, LadeSystemDatei, LadeTrainingsplaene, SpeichereSystemDatei,
               SpeichereTrainingsplaene);
        for (const TeamBefehl code :
             {NimmAusElf, NimmVonBank, SetzeKapitaen, TaktikGeschonterSpieler, TaktikSpielmacher})
            zeile(code, {Art::Team, {daten0}});
        // The marked player is the opponent's; the marker is his own.
        for (const TeamBefehl code : {AddManndeckung, EntferneManndeckung, WechsleKapitaen})
            zeile(code, {Art::Team, {FELD(SWertepaarBefehl, m_iErster, Spieler)}});
        zeile(AddZuTrainingsgruppe, {Art::Team, {FELD(SWertepaarBefehl, m_iZweiter, Spieler)}});
        zeile(StelleSpielerAuf, {Art::Team, {FELD(SPositionBefehl, m_iSpielerId, Spieler)}});
        for (const TeamBefehl code : {SetzeAufBank, SetzeElfplatz, SetzeBankplatz})
            zeile(code, {Art::Team, {FELD(SPlatzBefehl, m_iSpielerId, Spieler)}});
        zeile(Auswechseln,
              {Art::Team,
               {FELD(SAuswechslungBefehl, m_iRausId, Spieler), FELD(SAuswechslungBefehl, m_iReinId, Spieler),
                FELD(SAuswechslungBefehl, m_iSpielberichtId, Spielbericht)}});
        zeile(AnspracheVorDemSpiel, {Art::Team, {FELD(SAnspracheBefehl, m_iSpielberichtId, Spielbericht)}});
        for (const TeamBefehl code : {AnspracheZurHalbzeit, AnspracheNachDemSpiel})
            zeile(code, {Art::Team,
                         {FELD(SAnspracheBefehl, m_iSpielberichtId, Spielbericht),
                          FELD(SAnspracheBefehl, m_iSpielerId, Spieler)}});
        // Both teams are varied. The opponent may well be someone else's: the test of places and
        // IDs asks for a friendly against a computer club's team and expects it to be allowed.
        // Refused is a team that another human manager runs.
        zeile(VereinbareFreundschaftsspiel, {Art::Team,
                                             {FELD(SFreundschaftsspielAnfrage, m_iTeamId, Team),
                                              FELD(SFreundschaftsspielAnfrage, m_iGegnerId, Team)}});
    }
    zeile(TransfermarktBefehl::EntferneSpieler, {Art::Keine, {FELD(STransferlisteEntfernen, spielerId, Spieler)}});
    {
        using enum UserBefehl;
        // Probetraining, Spielbeobachtung, Wunschspieler, Beobachten, SpielerVormerken, IllegaleAktion and
        // VerhandlungsterminPruefen name other clubs' players and teams: that is what they are for.
        alle(Art::User, Aufstellungsassistent, AufstellungsModus, ErsatzbankModus, AufstellungsWert, Taktikassistent,
             Schalter2, Schalter3, AssistentZustand, Schalter6, Schalter7, AnspracheEinstellung, SetAssistentenwert,
             GetAssistentenwert, StandardWerte, Managerwert, Managerschalter, VorbereitungsMassnahme,
             TaktischeVerschiebung, FernsehgeldWunsch, HalbzeitprogrammKosten, Teampraemie, Siegpraemie, Schalter9,
             Schalter10, Startwert, Nationalteamwert, Trainingsassistent, TrainingsplanLeeren, TrainingsplanBenennen,
             TrainingsplanEinheit, TrainingsplanAnwenden, TerminEintragen, TerminEntfernen, Veranstaltung,
             Spielbeobachtung, Probetraining, Autogrammstunde, Verbandstermin, Fanclubtreffen, Vertragsgespraech,
             StadionnamenVerkauf, Fortbildung, EMailGelesen, ArchivEMailGelesen, EMailAufbewahrung, ZusatzstatusSetzen,
             EinmaligeMassnahme, ZusatzstatusLoeschen, InterviewAntwort, MeldungenLoeschen, AngeboteBereinigen,
             SpielVerlassen, Vertrauensfrage, UmVertrauenBitten, EreignisZaehlen, Dopingtest, AktionZaehlen,
             EMailLoeschen, ArchivEMailLoeschen, AlleEMailsLoeschen, Ruecktritt, Mannschaftsversprechen, Vereinstext,
             GelaendeVorschlag, VereinAufgeben, Vorgabe, Praemie, Investieren, TopSpielerVerkaufen, Trainergespraech,
             ArbeitsmarktFuellen, Nachschiessen, Beobachten, SpielerVormerken, BesitzName, BesitzKurzform,
             BesitzAbkuerzung, BesitzLogoKlein, BesitzLogo, TribueneBauen, StadionAusbauen, Blockbau, ZielBewerten,
             SpracheLernen, Lebensstil, Spende, StiftungGruenden, StiftungAufstocken, StatussymbolKaufen, Wertepaar,
             Abzweigung, SchwarzgeldAnVerein, SchwarzgeldEinzahlen, Bild, IllegalerKontakt, Einstellung1, Einstellung2,
             Einstellung3, AntwortKompetenzepisode, AntwortGehaltsverzicht, AntwortSchwarzeKasse, StatusA, StatusB,
             PrivatstatusUmschalten, IllegaleAktion, VerhandlungsterminPruefen, AufVereinsoptionenVerzichten,
             Wunschspieler);
        // These two name files, like the team's file commands above, and are refused even when the
        // sender addresses himself.
        server(TrainingsplanImportieren, TrainingsplanExportieren);
        // Not even to his own manager: they set his money and abilities as sent.
        for (const UserBefehl code : {Privatvermoegen, Faehigkeiten})
            zeile(code, SZeile{Art::User, {}, Form::Block, true});
        zeile(TeamAufstellen, {Art::User, {{0, Art::Team}}});
        zeile(Einzelgespraech, {Art::User, {FELD(SEinzelgespraechBefehl, spielerId, Spieler)}});
        for (const UserBefehl code : {VertragBeenden, SpielerEntlassen, VertragVerlaengern, LeihvertragUebernehmen,
                                      AufTransferliste, AufLeihliste, AufLeihlisteLang})
            zeile(code, {Art::User, {daten0}});
        // The player to let go is of the club that he is to join, never of one that he runs.
        zeile(Streichkandidat, {Art::User, {}});
        // The other manager himself, his head coach and assistant are never for hire.
        for (const UserBefehl code :
             {PersonalSofortEinstellen, PersonalZumSaisonendeEinstellen, PersonalSofortEntlassen,
              PersonalZumSaisonendeEntlassen, BesitzPersonalSofortEinstellen, BesitzPersonalZumSaisonendeEinstellen,
              BesitzPersonalSofortEntlassen, BesitzPersonalZumSaisonendeEntlassen, PersonalFortbildung})
            zeile(code, {Art::User, {{0, Art::Person}}});
        for (const UserBefehl code : {TrainervertragAendern, TrainervertragAnnehmen, TrainervertragAblehnen})
            zeile(code, {Art::User, {{0, Art::Trainervertrag}}});
        // The club's ID travels in the general member `wert` of the appointment record, so the row
        // has to say that it is a club.
        zeile(Vereinsverhandlung, {Art::User, {FELD(STerminBefehl, wert, Verein)}});
        zeile(VereinUebernehmen, {Art::User, {{0, Art::Verein}}});
        // From here on the field lists are empty although the data does name objects. The form
        // tells the test to build a packet with the host's object in it.
        zeile(StandardSpieler, {Art::User, {}, Form::Standardspieler});
        zeile(Sponsorentermin, {Art::User, {}, Form::Sponsortermin});
        for (const UserBefehl code : {AufstellungVorgeben, AufstellungVorschlagen})
            zeile(code, {Art::User, {}, Form::Aufstellung});
    }
    {
        using enum VereinBefehl;
        // SpielerMerken and SpielerVergessen keep a list of any players he has heard of; Gebot bids for any tender.
        alle(Art::Verein, BaueImStadiongelaende, BaueImVereinsgelaende, BaueInvestition, BaueSonstiges,
             PlatziereImStadiongelaende, PlatziereImVereinsgelaende, PlatziereInvestition, PlatziereSonstiges,
             ErweitereAnlage, KaufeJugendcamp, VerkaufeJugendcamp, WertAJugend, WertBJugend, SpielerMerken,
             SpielerVergessen, AktienVerkaufenKurz, Gebot, Kredit, Stadionkredit, Geldanlage, BudgetAnfrageStatus,
             Vorstandsvertrauen, BudgetsSetzen, StrafenNeuBerechnen, StrafenLeeren, StrafeHinzufuegen,
             JugendEtatErhoehen, Kartenpreise, AnlageZuruecksetzen, AnlageBauen, Sonderblock, StadionWertA,
             PlanungVerwerfen, DachBauen, DachAbreissen, DachArt, SektionBauen, SektionAbreissen, SitzplatzSetzen,
             ErweiterungBauen, SitzplaetzeUmbauen, BlockRenovieren, Sichtungsreise, Heimspielaktion, Fanaktion,
             Fanbetreuung, FanbeauftragterAufgabe, BudgetAufstocken, Budgetanfrage, Boersengang, AktienVerkaufen,
             BoerseVerlassen);
        for (const VereinBefehl code :
             {SpielerEntlassen, SpielerZuProfis, SpielerZuAmateuren, PsychoEinzelgespraech, PhysioReha,
              SpielerBevorzugen, SpielerAusschliessen, VorzugAufheben, AusschlussAufheben})
            zeile(code, {Art::Verein, {daten0}});
        zeile(SpielerVerschieben, {Art::Verein, {FELD(SVerschiebeBefehl, m_iSpielerId, Spieler)}});
        zeile(Fortbildung, {Art::Verein, {{0, Art::Person}}});
        zeile(Spielersuche, {Art::Verein, {FELD(SSuchkriterien, m_iScoutId, Person)}});
        for (const VereinBefehl code : {Spielerbeobachtung, Intensivbeobachtung, ScoutZurueckrufen})
            zeile(code, {Art::Verein, {FELD(SSpielerAuftrag, m_iScoutId, Person)}});
        zeile(Transfervorbereitung, {Art::Verein, {FELD(SBeobachtungsAuftrag, m_iScoutId, Person)}});
        // The club to be bought is the addressee, yet it is entered as a field, and the row's own
        // addressee stays `Keine`. So the club is tried with the marker `kAdressat`, and while
        // `m_iUserId` is tried the command goes to -1.
        zeile(VereinKaufen, {Art::Keine, {{kAdressat, Art::Verein}, FELD(SVereinskaufBefehl, m_iUserId, User)}});
    }
    {
        using enum VereinsbestandteileBefehl;
        alle(Art::Teile, PreisSitzUeberdacht, DauerkartenProzent, PreisSitzOffen, PreisStehUeberdacht, PreisStehOffen,
             PreisLoge, KandidatenFreigeben, TrainerEntlassen, PrognoseBerechnen, Kartenpreise);
        for (const VereinsbestandteileBefehl code :
             {SofortEinstellen, ZumSaisonendeEinstellen, SofortEntlassen, ZumSaisonendeEntlassen})
            zeile(code, {Art::Teile, {{0, Art::Person}}});
        for (const VereinsbestandteileBefehl code : {BonusspielerEntfernen, BonusspielerHinzufuegen})
            zeile(code, {Art::Teile, {daten0}});
        // The record holds five match IDs in a row, four bytes each, so the fields lie 0, 4, 8, 12
        // and 16 bytes after the start of the array. Each gets a field of its own: a right that
        // checked only the first match would fail on the other four.
        std::vector<SFeld> spiele;
        for (std::size_t i = 0; i < 5; ++i)
            spiele.push_back(
                {static_cast<std::uint16_t>(offsetof(SMarketingtour, m_aiSpielIds) + 4 * i), Art::Spielbericht});
        zeile(Marketingtour, {Art::Teile, spiele});
    }
    {
        using enum VerhandlungsBefehl;
        // All of these are steps of the side that wants the player. `Art::Kauf` therefore also
        // tries talks in which the sender does take part, but as the club that gives the player
        // up.
        alle(Art::Kauf, SchlageSchlussterminVor, SetzeVertragsbedingungen, SendeTransferangebot,
             SetzeWechselbedingungen, SendeGehaltsangebot, VerschiebeTreffen, VereinbareTreffen, UebernimmFixeAbloese,
             SchliesseLeiheAb, PlaneAbloesegespraech);
        // Talks have no negotiation to address when they begin, so the command goes to -1 and the
        // two teams in the data decide whether it is the sender's.
        zeile(Beginne,
              {Art::Keine,
               {FELD(SVerhandlungsBeginn, aufnehmendesTeam, Team), FELD(SVerhandlungsBeginn, abgebendesTeam, Team)}});
        // Either side may break off, so only talks without the sender's team are tried. Breaking
        // off with a refusal of further offers belongs to the giving side alone, and
        // `Art::Ablehnung` adds talks in which the sender is the buyer.
        zeile(Abbrechen, {Art::Keine, {{0, Art::Verhandlung}}});
        zeile(AbbrechenUndAblehnen, {Art::Keine, {{0, Art::Ablehnung}}});
    }
    return z;
}
#undef FELD

// The whole world as saved bytes, so that two states can be compared without knowing what a
// command might have touched. The stream is opened as for sending, which needs no file. The bytes
// are copied into the vector before the stream is destroyed.
std::vector<std::uint8_t> Weltbytes() {
    CSpielstand strom;
    strom.OpenForNetworkPackage();
    GetLogik()->SaveGame(&strom);
    std::uint8_t* bytes = nullptr;
    std::uint32_t n = 0;
    strom.GetBuffer(bytes, n);
    return {bytes, bytes + n};
}

// Packs what was pushed and copies it out, so that a packet can be sent through the same path as a
// plain block of bytes.
std::vector<std::uint8_t> Paketbytes(CZornaPacket& paket) {
    paket.PackData(0);
    return {paket.GetDaten(), paket.GetDaten() + paket.GetGroesse()};
}

/// Two human managers at two clubs of the top division: the host, whose objects the other tries to reach.
class Fremdbefehle : public testing::Test {
protected:
    // Builds the world once for the suite, since every test needs the same two clubs with a human
    // manager. The tests can thus see each other's traces, and which of them ran before matters.
    static void SetUpTestSuite() {
        s_pWelt = new CTestwelt({CTestwelt::kDeutschland}, 1);
        CTestwelt& welt = *s_pWelt;
        ASSERT_TRUE(welt.bereit);
        IVerein* ersterVerein = welt.BesterVerein(0, CTestwelt::Wahl::Renommee);
        ASSERT_TRUE(welt.Uebernimm(ersterVerein, true));
        // Asked with the same arguments as before, but only after the host has taken his club.
        // Without that change in between, both managers would be given the same club.
        IVerein* zweiterVerein = welt.BesterVerein(0, CTestwelt::Wahl::Renommee);
        s_iAngreifer = welt.NeuerManager(*zweiterVerein, u"Fremd");
        ASSERT_NE(s_iAngreifer, -1);
    }
    static void TearDownTestSuite() {
        delete s_pWelt;
        s_pWelt = nullptr;
    }

    // Neither accessor checks for null: they rely on the set-up having succeeded. Both look their
    // manager up afresh on each call, so no pointer is kept across commands.
    static CUser& Gastgeber() { return *s_pWelt->User(); }
    static CUser& Angreifer() { return *Finde<CUser>(s_iAngreifer); }

    // Sends a command the way it comes over the network: it is packed into bytes and run with the
    // second manager as the sender. The handler thus knows who asks, whatever the addressee says.
    // The result may be empty, and an empty one equals no number, so comparing it with
    // `BEFEHL_ABGELEHNT` demands an actual refusal and not just silence.
    static std::optional<std::int32_t> VomAngreifer(Adressat adressat, std::int32_t id, std::uint32_t code,
                                                    const std::vector<std::uint8_t>& daten) {
        const std::vector<std::uint8_t> paket =
            CBefehlsHandler::Paket(adressat, id, code, daten.data(), static_cast<std::uint32_t>(daten.size()));
        return GetBefehlsHandler()->FuehrePaketAus(paket.data(), paket.size(), s_iAngreifer);
    }

    static inline CTestwelt* s_pWelt = nullptr;
    static inline std::int32_t s_iAngreifer = -1;
};

/// The objects of each kind that a manager may call his, and the other's that he may not.
struct SObjekte {
    // One object of each kind is enough here, since it only gives a command a proper addressee
    // while something else is varied. The other side holds several, as each of them has to be
    // refused.
    std::map<Art, std::int32_t> eigene;
    std::map<Art, std::vector<std::int32_t>> fremde;
};

// The first employee of the club who is not a human manager. The second condition is needed
// because a manager is found among the employees under the same ID. Gives null when the club has
// nobody else; `Objekte` reads through the result, so both clubs must have someone.
CAngestellte* Personal(const CVerein& verein) {
    for (CAngestellte* person : Verwaltung<CAngestellte>())
        if (person->GetVereinId() == verein.GetId() && !Finde<CUser>(person->GetId())) return person;
    return nullptr;
}

// The first player of the professional squad, or -1 when the club has no such team or the team is
// empty. Callers use the -1 to pass over clubs that can't serve as a partner in talks.
std::int32_t Spieler(const CVerein& verein) {
    const CTeam* const team = Finde<CTeam>(verein.GetProfisId());
    return team && team->GetAnzahlSpieler() > 0 ? team->GetSpieler(0)->GetId() : -1;
}

// Opens talks by calling the handler itself, past the check of rights, because the test also needs
// talks that the second manager could not have begun. The answer is the ID of the new negotiation.
// Mind the order of the arguments: player, giving team, receiving team.
std::int32_t Verhandlung(std::int32_t spielerId, std::int32_t abgeber, std::int32_t aufnehmer) {
    SVerhandlungsBeginn beginn;
    beginn.spielerId = spielerId;
    beginn.abgebendesTeam = abgeber;
    beginn.aufnehmendesTeam = aufnehmer;
    return NVerhandlung::HandleBefehl(static_cast<std::uint32_t>(VerhandlungsBefehl::Beginne), -1,
                                      CBefehlsDaten::Aus(beginn));
}

// Creates only a report with its two teams; no match is played. That suffices for a command to
// name it.
std::int32_t Spiel(std::int32_t heim, std::int32_t gast) {
    CSpielbericht* const bericht = GetSpielberichte().CreateSpielbericht();
    bericht->SetTeam1Id(heim);
    bericht->SetTeam2Id(gast);
    return bericht->GetId();
}

// Creates what the two managers don't have yet (talks, match reports, ad offers, a sponsor's
// contract) and gathers the IDs. It changes the world, so it has to run before the first state is
// saved for comparison.
SObjekte Objekte(CUser& gastgeber, CUser& angreifer) {
    SObjekte o;
    CVerein& seiner = *gastgeber.GetVereinObjekt();
    CVerein& eigener = *angreifer.GetVereinObjekt();
    // A computer club, whose players either may ask for.
    const CVerein* dritter = nullptr;
    // The loop doesn't stop at the first hit, so the last suitable club is taken. It must have no
    // human manager, or its players and team would count as somebody's, and it needs a player over
    // whom talks can be opened. At least one such club has to exist, as the result is used
    // unchecked.
    for (const CVerein* verein : Verwaltung<CVerein>())
        if (!verein->GetUserObjekt() && Spieler(*verein) != -1 && Finde<CTeam>(verein->GetProfisId())) dritter = verein;
    const std::int32_t dritteProfis = dritter->GetProfisId();

    o.eigene[Art::User] = angreifer.GetId();
    o.fremde[Art::User] = {gastgeber.GetId()};
    o.eigene[Art::Verein] = eigener.GetId();
    o.fremde[Art::Verein] = {seiner.GetId()};
    o.eigene[Art::Team] = eigener.GetProfisId();
    // The amateurs are tried as well as the professionals: a right that compared only with the
    // first team would miss them.
    o.fremde[Art::Team] = {seiner.GetProfisId(), seiner.GetAmateureId()};
    o.eigene[Art::Spieler] = Spieler(eigener);
    o.fremde[Art::Spieler] = {Spieler(seiner)};
    o.eigene[Art::Person] = Personal(eigener)->GetId();
    // His head coach and assistant, and the manager himself.
    o.fremde[Art::Person] = {gastgeber.GetId()};
    // The host and his two closest helpers are tried apart from the ordinary employee added below.
    // Should that employee turn out to be one of them, he is simply tried twice.
    for (const AufgabenTyp typ : {AufgabenTyp::Trainer, AufgabenTyp::Cotrainer})
        if (const CAngestellte* person = seiner.FindAngestellter(typ)) o.fremde[Art::Person].push_back(person->GetId());
    o.fremde[Art::Person].push_back(Personal(seiner)->GetId());
    const auto trainer = [](const CUser& user) {
        return user.GetTrainerObjekt() ? user.GetTrainerObjekt()->GetId() : -1;
    };
    o.eigene[Art::Trainer] = trainer(angreifer);
    o.fremde[Art::Trainer] = {trainer(gastgeber)};
    o.eigene[Art::Teile] = GetVereinsbestandteileUser(&eigener)->GetId();
    o.fremde[Art::Teile] = {GetVereinsbestandteileUser(&seiner)->GetId()};
    // Both managers seek the same player of the computer club. This gives two negotiations that
    // differ only in the buyer: one is the sender's own, and in the other he has no part.
    o.eigene[Art::Verhandlung] = Verhandlung(Spieler(*dritter), dritteProfis, eigener.GetProfisId());
    o.fremde[Art::Verhandlung] = {Verhandlung(Spieler(*dritter), dritteProfis, seiner.GetProfisId())};
    // Where the host wants the other's player, the other may break off, but not make the host's offers.
    o.eigene[Art::Kauf] = o.eigene[Art::Verhandlung];
    // The first entry is the negotiation between the host and the computer club. In the second the
    // host wants the sender's player, which makes the sender a party to the talks, but on the
    // giving side.
    o.fremde[Art::Kauf] = {o.fremde[Art::Verhandlung][0],
                           Verhandlung(Spieler(eigener), eigener.GetProfisId(), seiner.GetProfisId())};
    // Where he wants the host's player, he may break off, but not refuse the offers that would reach the host.
    o.eigene[Art::Ablehnung] = o.eigene[Art::Verhandlung];
    // The mirror image: the sender is the buyer and the host gives the player up. The sender's
    // team takes part here too, so a check for taking part alone would not refuse.
    o.fremde[Art::Ablehnung] = {o.fremde[Art::Verhandlung][0],
                                Verhandlung(Spieler(seiner), seiner.GetProfisId(), eigener.GetProfisId())};
    o.eigene[Art::Spielbericht] = Spiel(eigener.GetProfisId(), dritteProfis);
    o.fremde[Art::Spielbericht] = {Spiel(seiner.GetProfisId(), dritteProfis)};
    o.eigene[Art::Werbeangebot] =
        CWerbeangebot::ErstelleAngebot(eigener.GetProfisId(), WerbevertragArt::HAUPTSPONSOR, angreifer.GetId())
            ->GetId();
    o.fremde[Art::Werbeangebot] = {
        CWerbeangebot::ErstelleAngebot(seiner.GetProfisId(), WerbevertragArt::HAUPTSPONSOR, gastgeber.GetId())
            ->GetId()};
    const auto vertrag = [](const CUser& user) {
        const CTrainer* const t = user.GetTrainerObjekt();
        return t ? t->GetVertragId() : -1;
    };
    // Only the host gets a sponsor's contract, as the packet for a sponsor's appointment is tried
    // with the host's contract alone.
    CWerbevertrag* const sponsor = CWerbevertrag::Create();
    sponsor->SetTeamId(seiner.GetProfisId());
    o.fremde[Art::Werbevertrag] = {sponsor->GetId()};
    o.eigene[Art::Trainervertrag] = vertrag(angreifer);
    o.fremde[Art::Trainervertrag] = {vertrag(gastgeber)};
    // A missing coach or contract was entered as -1. Such an entry would test nothing, since the
    // fields that are not being varied hold -1 anyway.
    for (auto& [art, ids] : o.fremde) std::erase(ids, -1);
    return o;
}

} // namespace

// A manager names in a command only what is his, or what the game lets him approach: for every code a peer may
// send, each ID of its data and its addressee set in turn to the other manager's object leaves the world as it was.
TEST_F(Fremdbefehle, NoIdInAPeersCommandReachesAnotherManagersObjects) {
    const std::vector<SCode> codes = CodesDerHeader();
    const std::map<std::uint32_t, SZeile> tabelle = Zeilen();
    // The two checks work together: each code has a row, and as there are as many rows as codes,
    // no row is left over for a code that no longer exists.
    for (const SCode& code : codes) EXPECT_TRUE(tabelle.contains(code.code)) << code.name << " has no row";
    EXPECT_EQ(tabelle.size(), codes.size());

    const SObjekte objekte = Objekte(Gastgeber(), Angreifer());
    std::vector<std::uint8_t> vorher = Weltbytes();
    // Two saves of an untouched world must be equal. If they were not, every later comparison
    // would blame a command for a difference that saving makes by itself.
    ASSERT_EQ(Weltbytes(), vorher) << "saving changes the world";
    // A save of the world takes a while: it is compared after each family of codes, and every attempt must be
    // refused on its own.
    std::string familie;
    const auto vergleiche = [&] {
        std::vector<std::uint8_t> nachher = Weltbytes();
        if (nachher == vorher) return;
        ADD_FAILURE() << "a command of " << familie << " changed the world";
        // After a difference the new state becomes the measure. Otherwise one command that got
        // through would make every family after it look guilty too.
        vorher = std::move(nachher);
    };
    // These only count what was done for the report at the end; nothing is decided by them.
    int zeilen = 0, nurServer = 0, adressaten = 0, felder = 0, versuche = 0;
    for (const SCode& code : codes) {
        const auto zeile = tabelle.find(code.code);
        if (zeile == tabelle.end()) continue;
        ++zeilen;
        const SZeile& z = zeile->second;
        // The family is the part of the name before the colon: "TeamBefehl::SetzeSystem" gives
        // "TeamBefehl". When it changes, the family just finished is compared under its old name,
        // which is why the comparison comes before the assignment. On the first code there is
        // nothing to compare yet. This relies on the codes of a family standing together in the
        // list.
        if (const std::string neue = code.name.substr(0, code.name.find(':')); neue != familie) {
            if (!familie.empty()) vergleiche();
            familie = neue;
        }
        // The sender's own object of a kind, or -1 where the command has no addressee to choose.
        // `at` throws if `Objekte` provides none of that kind, so a new kind can't be forgotten
        // there.
        const auto eigenes = [&](Art art) { return art == Art::Keine ? -1 : objekte.eigene.at(art); };
        // The data with every field -1, but for the one that names the other's object.
        const auto versuche_ = [&](const std::string& was, std::int32_t adressat, std::vector<std::uint8_t> daten) {
            ++versuche;
            const std::optional<std::int32_t> ergebnis = VomAngreifer(code.art, adressat, code.code, daten);
            EXPECT_EQ(ergebnis, BEFEHL_ABGELEHNT) << code.name << " " << was;
        };
        // Bytes of 0xFF read as -1 in a signed four-byte field at whatever offset it lies, so a
        // row needs to name only the field that is varied. The block has to reach beyond the last
        // byte of every field in the table.
        std::vector<std::uint8_t> leer(600, 0xFF);
        if (z.server) {
            ++nurServer;
            // One attempt is enough. It goes to the sender's own object where the row names a
            // kind, so the refusal can't be owed to a foreign addressee.
            versuche_("from a peer", eigenes(z.adressat), leer);
            continue;
        }
        if (z.adressat != Art::Keine) {
            ++adressaten;
            // Here only the addressee is the host's; the data names nothing.
            for (const std::int32_t fremd : objekte.fremde.at(z.adressat))
                versuche_("to the other's " + std::to_string(fremd), fremd, leer);
        }
        for (const SFeld& feld : z.felder) {
            ++felder;
            for (const std::int32_t fremd : objekte.fremde.at(feld.art)) {
                std::vector<std::uint8_t> daten = leer;
                if (feld.stelle == kAdressat) {
                    versuche_("naming the other's " + std::to_string(fremd), fremd, daten);
                    continue;
                }
                // Copied byte by byte, as the offset in a vector of bytes promises no alignment.
                // For the second match of a marketing tour, bytes 4 to 7 of the array then hold
                // the ID of the host's match, and the other four matches stay -1.
                std::memcpy(daten.data() + feld.stelle, &fremd, sizeof fremd);
                versuche_("at " + std::to_string(feld.stelle) + " naming " + std::to_string(fremd), eigenes(z.adressat),
                          daten);
            }
        }
        if (z.form != Form::Block) {
            // `Objekte` enters one player of the host, so each form is sent once. The sponsor's
            // form runs in the same loop but uses the host's sponsor contract in place of the
            // player.
            for (const std::int32_t fremd : objekte.fremde.at(Art::Spieler)) {
                CZornaPacket paket;
                if (z.form == Form::Standardspieler)
                    paket.Push(std::uint32_t{0}, std::uint32_t{1}, fremd, std::uint32_t{0});
                if (z.form == Form::Aufstellung)
                    paket.Push(std::uint32_t{1}, fremd, std::uint32_t{0}, std::uint32_t{0}, std::uint32_t{0},
                               std::uint32_t{0});
                if (z.form == Form::Sponsortermin) {
                    // The appointment lies three days ahead, so that its date gives no reason to
                    // refuse it and the contract it names is what stands out.
                    const STerminPosition position{*GetLogik()->GetDatum() + 3, STerminPosition::kMorgen};
                    paket.Push(position, objekte.fremde.at(Art::Werbevertrag).front(), std::int32_t{0});
                }
                ++felder;
                versuche_("with the other's object in its packet", eigenes(z.adressat), Paketbytes(paket));
            }
        }
    }
    // The loop compares only when a new family begins, so the last one still has to be compared
    // here.
    vergleiche();
    // A script call for himself that names the other manager runs for nobody.
    familie = "the script calls";
    // Three ways to name somebody other than the sender: the host's ID, his place 0 in the list of
    // managers, and a word that is no number. The sender addresses each call to himself, so only
    // its words can give it away.
    for (const std::string& aufruf : {"Team_Mannschaftsabend " + std::to_string(Gastgeber().GetId()),
                                      std::string("Team_Mannschaftsabend 0"), std::string("Team_Mannschaftsabend x")}) {
        ++versuche;
        std::vector<std::uint8_t> text(aufruf.begin(), aufruf.end());
        // The call is sent as text that ends with a zero byte.
        text.push_back(0);
        EXPECT_EQ(VomAngreifer(Adressat::Skript, s_iAngreifer, 0, text), BEFEHL_ABGELEHNT) << aufruf;
    }
    vergleiche();
    std::printf(
        "%d command codes, %d of them the server's alone; %d addressees and %d IDs of the data set in turn to the "
        "other manager's objects, in %d attempts\n",
        zeilen, nurServer, adressaten, felder, versuche);
}

namespace {

// The bytes of a value as they lie in memory, padding included. Meant for numbers, arrays of
// numbers and plain records; for a type that owns memory it would copy pointers instead of
// content.
template <class T>
std::vector<std::uint8_t> Bytes(const T& wert) {
    const auto* const anfang = reinterpret_cast<const std::uint8_t*>(&wert);
    return {anfang, anfang + sizeof wert};
}

/// The command as this machine's front end gives it, for the manager it is addressed to.
template <class Befehl>
std::int32_t Lokal(Adressat adressat, std::int32_t id, Befehl code, std::vector<std::uint8_t> daten) {
    // No sender is passed on this way. What is known is only the addressee, so the refusals
    // expected of it must come from checks that compare the data with him.
    return GetBefehlsHandler()->SendeBefehl(adressat, id, static_cast<std::uint32_t>(code), daten.data(),
                                            static_cast<std::uint32_t>(daten.size()));
}

} // namespace

// The other manager hires into his own club the host himself, his head coach and his assistant: none of them moves,
// whether the command comes from a peer or from a second manager at the same machine. Someone free is hired.
TEST_F(Fremdbefehle, NobodyHiresAnotherClubsManagerOrStaff) {
    const CVerein& seiner = *Gastgeber().GetVereinObjekt();
    std::vector<std::int32_t> leute{Gastgeber().GetId()};
    for (const AufgabenTyp typ : {AufgabenTyp::Trainer, AufgabenTyp::Cotrainer})
        if (const CAngestellte* person = seiner.FindAngestellter(typ)) leute.push_back(person->GetId());
    // With fewer than three people the club would lack a coach or an assistant, and the test would
    // pass without having tried them.
    ASSERT_EQ(leute.size(), 3u);
    CVereinsbestandteileUser& teile = *GetVereinsbestandteileUser(Angreifer().GetVereinObjekt());
    for (const std::int32_t id : leute) {
        // Hiring at once and hiring for the end of the season are separate commands, and each is
        // tried from the peer and from this machine.
        for (const UserBefehl code :
             {UserBefehl::PersonalSofortEinstellen, UserBefehl::PersonalZumSaisonendeEinstellen}) {
            EXPECT_EQ(VomAngreifer(Adressat::User, s_iAngreifer, static_cast<std::uint32_t>(code), Bytes(id)),
                      BEFEHL_ABGELEHNT);
            EXPECT_EQ(Lokal(Adressat::User, s_iAngreifer, code, Bytes(id)), BEFEHL_ABGELEHNT);
        }
        // Nor do the club's parts take someone whom a club employs, whoever asks them.
        EXPECT_EQ(teile.HandleBefehl(VereinsbestandteileBefehl::SofortEinstellen, CBefehlsDaten::Aus(id)),
                  static_cast<std::int32_t>(PersonalErgebnis::Nichts));
        // Besides the answers, the person's club is checked: a refusal that came after the move
        // would be too late.
        EXPECT_EQ(Finde<CAngestellte>(id)->GetVereinId(), seiner.GetId());
    }
    EXPECT_EQ(Gastgeber().GetVereinId(), seiner.GetId());

    // The counterpart to the refusals: somebody without a club, who is no human manager and has a
    // country. The last such scout is taken.
    CAngestellte* frei = nullptr;
    for (CAngestellte* person : Verwaltung<CAngestellte>())
        if (person->GetVereinId() == -1 && !Finde<CUser>(person->GetId()) && person->GetLandObjekt() &&
            person->GetAngestellterTyp() == AufgabenTyp::Talentscout)
            frei = person;
    ASSERT_NE(frei, nullptr);
    const std::int32_t freiId = frei->GetId();
    // The same command, the same sender and the same way as above, only with a person who is free.
    // It succeeds, so it was the person who made the difference before. He is not dismissed again
    // and stays with the second manager's club for later tests of the suite.
    EXPECT_EQ(VomAngreifer(Adressat::User, s_iAngreifer,
                           static_cast<std::uint32_t>(UserBefehl::PersonalSofortEinstellen), Bytes(freiId)),
              static_cast<std::int32_t>(PersonalErgebnis::Erledigt));
    EXPECT_EQ(Finde<CAngestellte>(freiId)->GetVereinId(), Angreifer().GetVereinId());
}

// The other manager gives the host's coach contract his own terms, or refuses it for him: it stays as it was. A
// club's offer to himself he edits; the contract that he works under stays as he signed it.
TEST_F(Fremdbefehle, NobodyChangesOrRefusesAnotherManagersCoachContract) {
    const auto vertragVon = [](const CUser& user) {
        return Finde<CTrainerVertrag>(user.GetTrainerObjekt() ? user.GetTrainerObjekt()->GetVertragId() : -1);
    };
    const CTrainerVertrag* const seiner = vertragVon(Gastgeber());
    ASSERT_NE(seiner, nullptr);
    // The values are noted before the first attempt, because `seiner` points to the live contract
    // and would show a change on both sides of a comparison.
    const std::int32_t gehalt = seiner->GetGrundgehalt();
    const std::uint8_t laufzeit = seiner->GetLaufzeit();
    const bool gueltig = seiner->IstGueltig();
    // The change asks for a salary of 1. If the contract already had it, an accepted change would
    // go unnoticed.
    ASSERT_NE(gehalt, 1);
    const STrainervertragBefehl aenderung{.vertragId = seiner->GetId(), .grundgehalt = 1, .laufzeit = 0};
    EXPECT_EQ(VomAngreifer(Adressat::User, s_iAngreifer, static_cast<std::uint32_t>(UserBefehl::TrainervertragAendern),
                           Bytes(aenderung)),
              BEFEHL_ABGELEHNT);
    EXPECT_EQ(Lokal(Adressat::User, s_iAngreifer, UserBefehl::TrainervertragAendern, Bytes(aenderung)),
              BEFEHL_ABGELEHNT);
    for (const UserBefehl code : {UserBefehl::TrainervertragAblehnen, UserBefehl::TrainervertragAnnehmen}) {
        EXPECT_EQ(VomAngreifer(Adressat::User, s_iAngreifer, static_cast<std::uint32_t>(code), Bytes(seiner->GetId())),
                  BEFEHL_ABGELEHNT);
        EXPECT_EQ(Lokal(Adressat::User, s_iAngreifer, code, Bytes(seiner->GetId())), BEFEHL_ABGELEHNT);
    }
    EXPECT_EQ(seiner->GetGrundgehalt(), gehalt);
    EXPECT_EQ(seiner->GetLaufzeit(), laufzeit);
    EXPECT_EQ(seiner->IstGueltig(), gueltig);

    const CTrainerVertrag* const eigener = vertragVon(Angreifer());
    ASSERT_NE(eigener, nullptr);
    const std::int32_t seinGehalt = eigener->GetGrundgehalt();
    // An offer of his present club to himself, next to the contract in force. Both name him as the
    // coach and the same team, so the two are told apart only by which of them he works under.
    CTrainerVertrag* const angebot = CTrainerVertrag::Create();
    angebot->SetTrainerId(Angreifer().GetTrainerObjekt()->GetId());
    angebot->SetTeamId(eigener->GetTeamId());
    // Both commands are answered with 0, so the answer doesn't show whether anything was written.
    // Only the salaries below do: the contract in force keeps the old one, and the offer has 1000
    // more.
    for (const std::int32_t id : {eigener->GetId(), angebot->GetId()}) {
        STrainervertragBefehl eigene{
            .vertragId = id, .grundgehalt = seinGehalt + 1000, .laufzeit = eigener->GetLaufzeit()};
        eigene.status = eigener->GetStatus();
        EXPECT_EQ(VomAngreifer(Adressat::User, s_iAngreifer,
                               static_cast<std::uint32_t>(UserBefehl::TrainervertragAendern), Bytes(eigene)),
                  0);
    }
    EXPECT_EQ(eigener->GetGrundgehalt(), seinGehalt);
    EXPECT_EQ(angebot->GetGrundgehalt(), seinGehalt + 1000);
    // The offer is taken out of the registry again, or he would enter the next test with an open
    // offer.
    Verwaltung<CTrainerVertrag>().Remove(angebot->GetId());
}

// Of a move agreed, the second manager names a player of his next club to let go and frees the slot again, whether
// the command comes from a peer or from a second manager at the same machine: that player is never of a club that he
// runs. A player of the host's is still refused, and leaves the slot as it was.
TEST_F(Fremdbefehle, AManagerWhoHasAgreedToMoveNamesHisNextClubsPlayersToLetGo) {
    CUser& er = Angreifer();
    const CVerein* naechster = nullptr;
    // The first club without a human manager that is not its owner's own and has a squad. The test
    // on `naechster` in the condition keeps the later hits from replacing it.
    for (const CVerein* verein : Verwaltung<CVerein>())
        if (!naechster && !verein->GetUserObjekt() && !verein->IstEigenerVereinDesBesitzers() &&
            Finde<CKader>(verein->GetProfisId()))
            naechster = verein;
    ASSERT_NE(naechster, nullptr);
    const CSpieler* frei = nullptr;
    for (const CSpieler* spieler : Finde<CKader>(naechster->GetProfisId())->Spieler())
        if (!frei && spieler->GetVertragsendeStatus(true) == 0) frei = spieler;
    ASSERT_NE(frei, nullptr);
    // A real offer is worked out and accepted, since the promise of a move is what gives him a
    // next club whose players he may name.
    CTrainerVertrag* const angebot = CTrainerVertrag::Create();
    angebot->BerechneAngebot(&er, naechster->GetProfisId(), true);
    er.NimmVereinsangebotAn(angebot->GetId(), false);
    ASSERT_TRUE(er.IstVertragZugesagt());

    const std::uint32_t code = static_cast<std::uint32_t>(UserBefehl::Streichkandidat);
    for (const bool vomPeer : {true, false}) {
        const auto sende = [&](std::int32_t id, std::int32_t platz) {
            // Two numbers follow each other: the player and the slot. Slot 1 is used throughout
            // and read back from `m_aVormerkungen1[1]`.
            const std::array<std::int32_t, 2> daten{id, platz};
            // The local answer is wrapped in an optional so that both branches of the conditional
            // have one type.
            return vomPeer
                       ? VomAngreifer(Adressat::User, s_iAngreifer, code, Bytes(daten))
                       : std::optional(Lokal(Adressat::User, s_iAngreifer, UserBefehl::Streichkandidat, Bytes(daten)));
        };
        // The order matters. The slot is filled first, so that an attempt with the host's player
        // would visibly overwrite it. Then -1 empties it, which checks the release and gives the
        // second way of sending an empty slot to begin with.
        EXPECT_EQ(sende(frei->GetId(), 1), 1) << vomPeer;
        EXPECT_EQ(er.m_aVormerkungen1[1].m_iId, frei->GetId()) << vomPeer;
        EXPECT_NE(sende(Spieler(*Gastgeber().GetVereinObjekt()), 1), 1) << vomPeer;
        EXPECT_EQ(er.m_aVormerkungen1[1].m_iId, frei->GetId()) << vomPeer;
        EXPECT_EQ(sende(-1, 1), 1) << vomPeer;
        EXPECT_EQ(er.m_aVormerkungen1[1].m_iId, -1) << vomPeer;
    }
    // Promise, contract ID and offer are taken back in this order, so that he doesn't refer to an
    // offer that has been removed. Later tests find him without an agreed move.
    er.SetzeVertragZugesagt(false);
    er.m_iTrainerVertragId = -1;
    Verwaltung<CTrainerVertrag>().Remove(angebot->GetId());
}

// The club that lent a player out keeps his main contract: its manager prolongs it, also where several managers play,
// and the club that has him on loan prolongs it not. The host's player lent out is still not his to prolong.
TEST_F(Fremdbefehle, AManagerProlongsTheContractOfAPlayerWhomHisClubHasLentOut) {
    const CVerein* dritter = nullptr;
    for (const CVerein* verein : Verwaltung<CVerein>())
        if (!dritter && !verein->GetUserObjekt() && Finde<CKader>(verein->GetProfisId())) dritter = verein;
    ASSERT_NE(dritter, nullptr);
    // Lends a player to the computer club by hand: a second contract marked as a loan, which ends
    // with the main contract, is entered with the player. The main contract stays untouched.
    // Returns the loan's ID so that the caller can remove it.
    const auto verleihe = [&](CSpieler& spieler) {
        SVertragsdaten daten;
        daten.spielerId = spieler.GetId();
        daten.teamId = dritter->GetProfisId();
        daten.datumBis = spieler.GetHauptvertragObjekt()->GetDatumBis();
        daten.istLeihe = true;
        CSpielerVertrag* const leihe = CSpielerVertrag::Create();
        leihe->SetVertragsdaten(daten, -1);
        spieler.SetVertragLeiheId(leihe->GetId());
        return leihe->GetId();
    };
    struct SFall {
        CUser* verleiher;
        std::int32_t antwort;
    };
    // The sender is the second manager in both cases; what changes is whose club lent the player.
    // His own is prolonged with the answer 1, the host's is refused.
    for (const SFall fall : {SFall{&Angreifer(), 1}, SFall{&Gastgeber(), BEFEHL_ABGELEHNT}}) {
        CSpieler* spieler = nullptr;
        // A player on loan already, or with a follow-up contract, would bring in a second reason
        // to refuse, so the first one with nothing but a main contract is taken.
        for (CSpieler* einer : Finde<CKader>(fall.verleiher->GetVereinObjekt()->GetProfisId())->Spieler())
            if (!spieler && !einer->GetLeihvertragObjekt() && !einer->GetNachfolgevertrag() &&
                einer->GetHauptvertragObjekt())
                spieler = einer;
        ASSERT_NE(spieler, nullptr);
        CSpielerVertrag& haupt = *spieler->GetHauptvertragObjekt();
        const std::uint32_t bis = haupt.GetDatumBis();
        const std::int32_t team = spieler->GetTeamId();
        // Running out this season, the contract may be prolonged without talks.
        haupt.SetDatumBis(GetSaisonende(true).GetJulianisch());
        // Read back after setting, so that the comparison below starts from the date that the
        // contract really holds.
        const std::uint32_t ende = haupt.GetDatumBis();
        const std::int32_t leihe = verleihe(*spieler);
        // The player now belongs to the borrower's team. A right that went by his present team
        // would refuse the lender, which is the mistake that the first case would show.
        spieler->SetzeTeamIdDirekt(dritter->GetProfisId());
        // Nine bytes in all: the player's ID, the number 1 and a single byte 0. They are put
        // together by hand because a record with these members would usually be padded to twelve.
        std::vector<std::uint8_t> daten = Bytes(std::array<std::int32_t, 2>{spieler->GetId(), 1});
        daten.push_back(0);
        EXPECT_EQ(VomAngreifer(Adressat::User, s_iAngreifer, static_cast<std::uint32_t>(UserBefehl::VertragVerlaengern),
                               daten),
                  fall.antwort);
        // Answer and effect must agree both ways: the end moves if the answer is 1, and stays if
        // the command is refused.
        EXPECT_EQ(haupt.GetDatumBis() > ende, fall.antwort == 1);
        // Everything is put back for the next case. The loan is detached from the player before it
        // is removed, so that he never holds the ID of a contract that is gone.
        spieler->SetzeTeamIdDirekt(team);
        spieler->SetVertragLeiheId(-1);
        Verwaltung<CSpielerVertrag>().Remove(leihe);
        haupt.SetDatumBis(bis);
    }
}

// A script call for the other manager himself whose words name the host runs for nobody: the host's club pays
// nothing, however often it comes. For himself the evening is held and paid.
TEST_F(Fremdbefehle, AScriptCallRunsOnlyForItsSender) {
    const auto konto = [](const CUser& user) {
        return GetVereinsbestandteileUser(user.GetVereinObjekt())->GetFinanzen().GetKontostand();
    };
    const auto text = [](std::int32_t user) {
        const std::string aufruf = "Team_Mannschaftsabend " + std::to_string(user);
        std::vector<std::uint8_t> bytes(aufruf.begin(), aufruf.end());
        bytes.push_back(0);
        return bytes;
    };
    // Both accounts are noted, since a call that ran for the wrong person could charge either
    // club.
    const std::int64_t seinKonto = konto(Gastgeber()), meinKonto = konto(Angreifer());
    // Three rounds of three calls, nine in all, and each must be refused by itself: a check that
    // let only the first or only the last one through would show.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(VomAngreifer(Adressat::Skript, s_iAngreifer, 0, text(Gastgeber().GetId())), BEFEHL_ABGELEHNT);
        EXPECT_EQ(Lokal(Adressat::Skript, s_iAngreifer, 0, text(Gastgeber().GetId())), BEFEHL_ABGELEHNT);
        // By his place in the list of managers the host is named as well.
        EXPECT_EQ(Lokal(Adressat::Skript, s_iAngreifer, 0, text(0)), BEFEHL_ABGELEHNT);
    }
    EXPECT_EQ(konto(Gastgeber()), seinKonto);
    EXPECT_EQ(konto(Angreifer()), meinKonto);
    // The same words with his own ID do run. One evening costs 2000, and the account is down by
    // exactly that, so none of the nine calls before was charged to him.
    EXPECT_NE(VomAngreifer(Adressat::Skript, s_iAngreifer, 0, text(s_iAngreifer)), BEFEHL_ABGELEHNT);
    EXPECT_EQ(konto(Angreifer()), meinKonto - 2000);
}

// A manager whose team calls up the host's player lines him up and talks to him in that team's matches; what his
// club does with him stays the host's: the other manager takes him off no transfer list, dismisses him from no squad.
TEST_F(Fremdbefehle, ACalledUpPlayerIsHisCoachsToLineUpButNeverToActForHisClub) {
    const std::int32_t seinVerein = Gastgeber().GetVereinId();
    // The last player found of the host's club, and below the last squad of the second manager's
    // club, which here plays the part of the team that calls him up.
    const CSpieler* gerufen = nullptr;
    for (const CSpieler* spieler : Verwaltung<CSpieler>())
        if (spieler->GetVereinId() == seinVerein) gerufen = spieler;
    const CKader* aufgebot = nullptr;
    for (const CKader* kader : Verwaltung<CKader>())
        if (kader->GetVereinId() == Angreifer().GetVereinId()) aufgebot = kader;
    ASSERT_NE(gerufen, nullptr);
    ASSERT_NE(aufgebot, nullptr);
    const std::int32_t id = gerufen->GetId();
    CLogik& logik = *GetLogik();
    // The earlier entry is kept and put back at the end. From here to there only EXPECT is used,
    // so a failed check can't leave the player with the call-up.
    const std::int32_t vorher = logik.GetNationalteamDesSpielers(id);
    logik.SetNationalteamDesSpielers(id, aufgebot->GetId());

    EXPECT_EQ(
        VomAngreifer(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::VonTransferlisteNehmen), Bytes(id)),
        BEFEHL_ABGELEHNT);
    EXPECT_EQ(VomAngreifer(Adressat::Transfermarkt, 0, static_cast<std::uint32_t>(TransfermarktBefehl::EntferneSpieler),
                           Bytes(id)),
              BEFEHL_ABGELEHNT);
    // For these the player is the addressee and the data is empty. The commands before them named
    // him in the data and had no addressee of their own.
    for (const SpielerBefehl code : {SpielerBefehl::AufTransferliste, SpielerBefehl::VonTransferliste,
                                     SpielerBefehl::Abfinden, SpielerBefehl::VerhaengeStrafe})
        EXPECT_EQ(VomAngreifer(Adressat::Spieler, id, static_cast<std::uint32_t>(code), {}), BEFEHL_ABGELEHNT)
            << static_cast<int>(code);
    // Addressed to the sender's own club, which he may command; only the player in the data
    // belongs to someone else.
    EXPECT_EQ(VomAngreifer(Adressat::Verein, Angreifer().GetVereinId(),
                           static_cast<std::uint32_t>(VereinBefehl::SpielerEntlassen), Bytes(id)),
              BEFEHL_ABGELEHNT);
    EXPECT_EQ(gerufen->GetVereinId(), seinVerein);
    logik.SetNationalteamDesSpielers(id, vorher);
}

namespace {

/// The object's place among its kind, the number by which the registry also finds it.
template <class T>
std::int32_t Platz(std::int32_t id) {
    // Counts from 0 in the order in which the registry gives its objects: the fourth object has
    // place 3. Gives -1 for an ID that is not there. The place holds only as long as nothing is
    // added or removed, so the test works it out after creating its objects.
    std::int32_t platz = 0;
    for (const T* objekt : Verwaltung<T>()) {
        if (objekt->GetId() == id) return platz;
        ++platz;
    }
    return -1;
}

} // namespace

// A command names an object by its ID: a small number that finds one of his own objects by its place among its kind
// names nothing of his, for the handler would keep or act on that number, another object's once the registry
// changes. Each kind of object that the rights look up is named once by its place and once by its ID.
TEST_F(Fremdbefehle, AnObjectIsHisByItsIdNeverByItsPlace) {
    CUser& angreifer = Angreifer();
    CVerein& eigener = *angreifer.GetVereinObjekt();
    const std::int32_t profis = eigener.GetProfisId();
    const CVerein* dritter = nullptr;
    for (const CVerein* verein : Verwaltung<CVerein>())
        if (!verein->GetUserObjekt() && Spieler(*verein) != -1 && Finde<CTeam>(verein->GetProfisId())) dritter = verein;
    ASSERT_NE(dritter, nullptr);
    const std::int32_t dritteProfis = dritter->GetProfisId();
    // The buyer is the second manager, so the steps of both the buyer and either side are his to
    // take in these talks.
    const std::int32_t kauf = Verhandlung(Spieler(*dritter), dritteProfis, profis);
    const CAngestellte* frei = nullptr;
    for (const CAngestellte* person : Verwaltung<CAngestellte>())
        if (person->GetVereinId() == -1 && !Finde<CUser>(person->GetId())) frei = person;
    ASSERT_NE(frei, nullptr);
    CWerbeangebot* const angebot =
        CWerbeangebot::ErstelleAngebot(profis, WerbevertragArt::HAUPTSPONSOR, angreifer.GetId());
    const std::int32_t vertrag = angreifer.GetTrainerObjekt() ? angreifer.GetTrainerObjekt()->GetVertragId() : -1;
    ASSERT_NE(vertrag, -1);

    // One kind of look-up. `id` and `platz` are two numbers for the same object, and `befehl`
    // builds a command around either of them that is otherwise identical.
    struct SFall {
        const char* was;
        Adressat adressat;
        std::uint32_t code;
        std::int32_t id;
        std::int32_t platz;
        /// The addressee and the data of the command that names `nummer`.
        std::function<std::pair<std::int32_t, std::vector<std::uint8_t>>(std::int32_t nummer)> befehl;
    };
    const auto code = [](auto c) { return static_cast<std::uint32_t>(c); };
    // The number is the addressee, and the data names nothing.
    const auto alsAdressat = [](std::int32_t nummer) {
        return std::pair(nummer, std::vector<std::uint8_t>(600, 0xFF));
    };
    // The number stands in the data at the given offset, and the addressee is fixed. The inner
    // function copies both arguments, because it is called long after they have gone.
    const auto inDaten = [](std::int32_t adressat, std::size_t stelle) {
        return [=](std::int32_t nummer) {
            std::vector<std::uint8_t> daten(600, 0xFF);
            std::memcpy(daten.data() + stelle, &nummer, sizeof nummer);
            return std::pair(adressat, daten);
        };
    };
    const std::int32_t spieler = Spieler(eigener), person = Personal(eigener)->GetId();
    const std::int32_t teile = GetVereinsbestandteileUser(&eigener)->GetId(), ich = angreifer.GetId();
    // To begin talks, the whole record must be right except for the one field under test: a block
    // of -1 would be refused even with a proper ID in it. The number then overwrites that field by
    // its offset.
    const auto beginn = [&](std::size_t stelle) {
        return [=](std::int32_t nummer) {
            SVerhandlungsBeginn daten;
            daten.spielerId = Spieler(*dritter);
            daten.abgebendesTeam = dritteProfis;
            daten.aufnehmendesTeam = profis;
            std::memcpy(reinterpret_cast<std::uint8_t*>(&daten) + stelle, &nummer, sizeof nummer);
            return std::pair(-1, Bytes(daten));
        };
    };
    const std::vector<SFall> faelle = {
        {"team", Adressat::Team, code(TeamBefehl::TaktikEinsatz), profis, Platz<CKader>(profis), alsAdressat},
        {"player", Adressat::Spieler, code(SpielerBefehl::SetzeRueckennummer), spieler, Platz<CSpieler>(spieler),
         alsAdressat},
        {"squad player", Adressat::Team, code(TeamBefehl::NimmAusElf), spieler, Platz<CSpieler>(spieler),
         inDaten(profis, 0)},
        {"club's player", Adressat::Verein, code(VereinBefehl::PhysioReha), spieler, Platz<CSpieler>(spieler),
         inDaten(eigener.GetId(), 0)},
        {"staff", Adressat::Angestellter, code(AngestelltenBefehl::SetzeVorname), person, Platz<CAngestellte>(person),
         alsAdressat},
        {"scout", Adressat::Verein, code(VereinBefehl::ScoutZurueckrufen), person, Platz<CAngestellte>(person),
         inDaten(eigener.GetId(), offsetof(SSpielerAuftrag, m_iScoutId))},
        {"club parts", Adressat::VereinsbestandteileUser, code(VereinsbestandteileBefehl::PreisLoge), teile,
         Platz<CVereinsbestandteileUser>(teile), alsAdressat},
        {"negotiation", Adressat::Verhandlung, code(VerhandlungsBefehl::Abbrechen), kauf,
         Platz<NVerhandlung::CVerhandlung>(kauf), inDaten(-1, 0)},
        {"buyer's negotiation", Adressat::Verhandlung, code(VerhandlungsBefehl::SendeTransferangebot), kauf,
         Platz<NVerhandlung::CVerhandlung>(kauf), alsAdressat},
        {"signing", Adressat::Verhandlung, code(VerhandlungsBefehl::PlaneAbloesegespraech), kauf,
         Platz<NVerhandlung::CVerhandlung>(kauf), alsAdressat},
        {"ad offer", Adressat::System, code(LogikBefehl::WerbeangebotAuswerten), angebot->GetId(),
         Platz<CWerbeangebot>(angebot->GetId()), inDaten(0, 0)},
        {"coach contract", Adressat::User, code(UserBefehl::TrainervertragAnnehmen), vertrag,
         Platz<CTrainerVertrag>(vertrag), inDaten(ich, 0)},
        {"team to line up", Adressat::User, code(UserBefehl::TeamAufstellen), profis, Platz<CKader>(profis),
         inDaten(ich, 0)},
        {"club to take over", Adressat::User, code(UserBefehl::VereinUebernehmen), dritter->GetId(),
         Platz<CVerein>(dritter->GetId()), inDaten(ich, 0)},
        {"friendly's opponent", Adressat::Team, code(TeamBefehl::VereinbareFreundschaftsspiel), dritteProfis,
         Platz<CKader>(dritteProfis), inDaten(profis, offsetof(SFreundschaftsspielAnfrage, m_iGegnerId))},
        {"free staff", Adressat::User, code(UserBefehl::PersonalSofortEinstellen), frei->GetId(),
         Platz<CAngestellte>(frei->GetId()), inDaten(ich, 0)},
        {"talks' buying team", Adressat::Verhandlung, code(VerhandlungsBefehl::Beginne), profis, Platz<CKader>(profis),
         beginn(offsetof(SVerhandlungsBeginn, aufnehmendesTeam))},
        {"talks' giving team", Adressat::Verhandlung, code(VerhandlungsBefehl::Beginne), dritteProfis,
         Platz<CKader>(dritteProfis), beginn(offsetof(SVerhandlungsBeginn, abgebendesTeam))},
        {"talks' player", Adressat::Verhandlung, code(VerhandlungsBefehl::Beginne), Spieler(*dritter),
         Platz<CSpieler>(Spieler(*dritter)), beginn(offsetof(SVerhandlungsBeginn, spielerId))},
    };
    for (const SFall& fall : faelle) {
        // A place of -1 would mean that the object was not counted, and a place equal to the ID
        // would make the two questions below the same one.
        ASSERT_NE(fall.platz, -1) << fall.was;
        ASSERT_NE(fall.platz, fall.id) << fall.was;
        // Asks only whether the command may be given and doesn't run it. The world stays as it is,
        // and with it the places worked out above.
        const auto darf = [&](std::int32_t nummer) {
            const auto [adressat, daten] = fall.befehl(nummer);
            return DarfBefehlGeben(s_iAngreifer, fall.adressat, adressat, fall.code,
                                   CBefehlsDaten(daten.data(), daten.size()));
        };
        // The ID is asked first: it shows that the command is his to give, so the refusal of the
        // place can only come from the number.
        EXPECT_TRUE(darf(fall.id)) << fall.was << " by its ID";
        EXPECT_FALSE(darf(fall.platz)) << fall.was << " by its place " << fall.platz;
    }
    Verwaltung<CWerbeangebot>().Remove(angebot->GetId());
}

// The commands that read or write a file by the name in their data run only where they are given: from a peer, even
// for his own team or himself, the server runs none of them.
TEST_F(Fremdbefehle, APeersFileNameChoosesNoFileOfTheServer) {
    const std::int32_t team = Angreifer().GetVereinObjekt()->GetProfisId();
    // The zeros after the name end it as a string. The name stands at the start of the data, where
    // most of these commands are given it.
    std::vector<std::uint8_t> datei(300, 0);
    const std::string name = "plan.xml";
    std::memcpy(datei.data(), name.data(), name.size());
    // This record holds the file name at a member of its own, so the name is written there as
    // well.
    std::vector<std::uint8_t> planDatei = datei;
    std::memcpy(planDatei.data() + offsetof(SPlanDateiBefehl, m_acDatei), name.data(), name.size());
    struct SFall {
        Adressat adressat;
        std::uint32_t code;
        std::int32_t id;
        // A reference is enough, because both blocks outlive the loop.
        const std::vector<std::uint8_t>& daten;
    };
    const auto code = [](auto c) { return static_cast<std::uint32_t>(c); };
    for (const SFall& fall : {SFall{Adressat::Team, code(TeamBefehl::ImportiereTrainingsplan), team, planDatei},
                              {Adressat::Team, code(TeamBefehl::LadeSystemDatei), team, datei},
                              {Adressat::Team, code(TeamBefehl::LadeTrainingsplaene), team, datei},
                              {Adressat::Team, code(TeamBefehl::SpeichereSystemDatei), team, datei},
                              {Adressat::Team, code(TeamBefehl::SpeichereTrainingsplaene), team, datei},
                              {Adressat::User, code(UserBefehl::TrainingsplanImportieren), s_iAngreifer, datei},
                              {Adressat::User, code(UserBefehl::TrainingsplanExportieren), s_iAngreifer, datei},
                              {Adressat::System, code(LogikBefehl::SpielLaden), 0, datei},
                              {Adressat::System, code(LogikBefehl::SpielSpeichern), 0, datei}}) {
        // The addressee is the sender's own team or himself, or 0 for the system, so a foreign
        // object is no reason for the refusal.
        EXPECT_FALSE(DarfBefehlGeben(s_iAngreifer, fall.adressat, fall.id, fall.code,
                                     CBefehlsDaten(fall.daten.data(), fall.daten.size())))
            << std::hex << fall.code;
        // Pins down the reason as well: the right must be the server's alone, so that no later
        // condition on the sender or the data can open these commands to a peer. The pointer is
        // used unchecked; the first test makes sure that each code has a right.
        EXPECT_EQ(FindeBefehlsrecht(fall.code)->recht, Befehlsrecht::NurServer) << std::hex << fall.code;
    }
}
