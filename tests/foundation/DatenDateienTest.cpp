// The data files that users edit by hand, given rubbish: cut off, with words where numbers belong, with lines too long
// and with keys missing. Each reader must do what its file's rules say for such a file, and no more.

#include "support/Strom.h"
#include "support/Testwelt.h"

#include "communication/Interviews.h"
#include "communication/Pressekonferenz.h"
#include "cups/Pokal.h"
#include "foundation/FileHandler.h"
#include "foundation/Verwaltung.h"
#include "foundation/Xml.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "newspaper/Definitionen.h"
#include "newspaper/ZeitungVelka.h"
#include "platform/Dateien.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/Weltexport.h"
#include "stadium/Compound.h"
#include "stadium/Property.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikManager.h"
#include "teams/Kaderzusammensetzung.h"
#include "teams/Team.h"
#include "training/Trainerpruefung.h"
#include "training/Trainingslager.h"
#include "world/Land.h"
#include "world/Landkarte.h"
#include "world/Liga.h"
#include "world/Platzierung.h"
#include "world/Spielplan.h"
#include "worldgen/LumoExporter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

/// A file in the working folder, where the game looks before it looks among the shipped files; gone afterwards.
class CDatei {
public:
    // The path is worked out once and kept, so that the destructor deletes the very file that was
    // written. A failed write is reported with EXPECT, since a fatal ASSERT returns from its
    // function and cannot be used in a constructor.
    CDatei(std::string name, const std::string& inhalt) : m_strPfad(NPlattform::ArbeitsPfad(name)) {
        EXPECT_TRUE(NPlattform::SchreibeDatei(m_strPfad, inhalt)) << name;
    }
    // The file lasts as long as its object. That is why the tests put the object and the reading
    // call into one block: past the closing brace a reader finds the shipped file again, or none.
    ~CDatei() { NPlattform::LoescheDatei(m_strPfad); }
    // A copy would delete the file at the end of its own life, while the first object still counts
    // on it.
    CDatei(const CDatei&) = delete;
    CDatei& operator=(const CDatei&) = delete;

private:
    std::string m_strPfad;
};

// Base of the tests that read through the global file handler. Its set-up runs before each test,
// so a test may leave the handler pointing at the empty folder "leer" and the next one still
// starts from the shipped data.
class Datendateien : public ::testing::Test {
protected:
    void SetUp() override { GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data"); }
};

/// What a reader writes to the debug output, which is switched on while it reads.
std::string Debugzeilen(const std::function<void()>& lies) {
    // The value is copied at once, because the pointer from getenv may no longer hold after the
    // setenv below. Afterwards the pointer serves only as a flag that says whether the variable
    // was set.
    const char* vorher = std::getenv("SPIELKERN_DEBUG");
    const std::string alt = vorher ? vorher : "";
    setenv("SPIELKERN_DEBUG", "1", 1);
    // GoogleTest allows one capture of stderr at a time, so the callback must not start another,
    // and calls of this function must not be nested.
    testing::internal::CaptureStderr();
    lies();
    std::string zeilen = testing::internal::GetCapturedStderr();
    // A variable that was set but empty is put back as empty, and one that was not set is removed:
    // the two states stay distinct for whatever reads it later.
    if (vorher)
        setenv("SPIELKERN_DEBUG", alt.c_str(), 1);
    else
        unsetenv("SPIELKERN_DEBUG");
    return zeilen;
}

// Joins the lines with the carriage return and line feed of a Windows text file. The last line
// gets its ending too, so a file "cut off" by a test ends after a whole line.
std::string Zeilen(std::initializer_list<std::string> zeilen) {
    std::string text;
    for (const std::string& zeile : zeilen) text += zeile + "\r\n";
    return text;
}

TEST_F(Datendateien, TheOptionsFileSetsWhatItsKeysSayAndADivisionNeedsTheOneAbove) {
    // The options are one global object handed out by reference, so a full copy is taken before
    // the file changes it.
    const SEntwicklerOptionen vorher = GetEntwicklerOptionen();
    {
        // Each line tries one rule: a commented key, an empty line, a key in small letters, an
        // unknown key, a key without a value, a number too big for a byte, a word for a number, a
        // negative number, a quoted name with a blank in it and a number with a letter behind it.
        const CDatei datei(
            "save\\SpielkernOptions.ini",
            Zeilen({"# liga2 0", "", "liga3 0", "UNBEKANNT 1", "POKALE", "KOMPATIBEL 257", "VEREINSVERMOEGEN viel",
                    "VORSTANDSVERTRAUEN -5", "LOGWINDOW 1", "DATENSATZ \"meine welt.xyz\"", "PRIVATVERMOEGEN 12x"}));
        GetLogik()->LoadEntwicklerOptionen();
    }
    // The result is copied out and the old options put back ahead of the checks, so that later
    // tests find them unchanged whatever the checks say.
    const SEntwicklerOptionen gelesen = GetEntwicklerOptionen();
    GetEntwicklerOptionen() = vorher;

    // A key without its value reads 0; a word where a number belongs reads 0; a number ends at its last digit.
    EXPECT_TRUE(gelesen.m_bLiga2);
    // Only the third division is switched off in the file. The fourth falls with it although no
    // line names it, and the second stays on because its line is a comment.
    EXPECT_FALSE(gelesen.m_bLiga3);
    EXPECT_FALSE(gelesen.m_bLiga4);
    // The number is kept in eight bits: 257 - 256 = 1.
    EXPECT_EQ(gelesen.m_u8Kompatibel, 1);
    EXPECT_EQ(gelesen.m_iVereinsvermoegen, 0);
    EXPECT_EQ(gelesen.m_iVorstandsvertrauen, -5);
    EXPECT_EQ(gelesen.m_iPrivatvermoegen, 12);
    // The quotes keep the blank inside the name. The ending given, .xyz, is dropped: the data file
    // gets .dat and the export folder .bin.
    EXPECT_EQ(gelesen.m_strDatendatei, "meine welt.dat");
    EXPECT_EQ(gelesen.m_strExportOrdner, "meine welt.bin");
    // POKALE stands alone on its line, and a missing value counts as 0, which means off.
    EXPECT_FALSE(gelesen.m_bPokale);
    // What no line names keeps its value.
    EXPECT_EQ(gelesen.m_bZeitung, vorher.m_bZeitung);
    EXPECT_EQ(gelesen.m_iTransferlogik, vorher.m_iTransferlogik);
}

TEST_F(Datendateien, ADataSetNamedOutOfTheGamesFoldersGivesNoPathToWriteTheWorldTo) {
    const SEntwicklerOptionen vorher = GetEntwicklerOptionen();
    {
        // The name climbs three folders up. Reading the options takes it as it stands; it is the
        // path functions checked below that must turn it down.
        const CDatei datei("save\\SpielkernOptions.ini", Zeilen({"DATENSATZ ..\\..\\..\\tmp\\fremd.dat"}));
        GetLogik()->LoadEntwicklerOptionen();
    }
    // The exporter builds its folder from the options, so it has to be asked while they still hold
    // the foreign name, before the next line puts the old ones back.
    const std::string ordner = CLumoExporter().GetOrdner();
    GetEntwicklerOptionen() = vorher;
    // An empty string is the answer for a path that leaves the game's folders. It is checked for
    // the path to write to and for the search for a file to read, since each has a function of its
    // own.
    EXPECT_EQ(NPlattform::ArbeitsPfad(ordner + "\\laender.bin"), "") << ordner;
    EXPECT_EQ(NPlattform::FindeDatenDatei(ordner + "\\laender.bin"), "") << ordner;
}

TEST_F(Datendateien, ASquadRuleWithoutAnAttributeEndsTheReadingAndKeepsWhatCameBefore) {
    // Builds the inside of one finance class: four parts with five attributes each and a total
    // with eight, all holding the same text. With mitLetztem false only the very last attribute,
    // ErgaenzungMax of the total, is missing, so the reader has gone through the rest of the class
    // when it meets the gap.
    const auto klasse = [](const std::string& wert, bool mitLetztem) {
        std::string teile;
        for (const char* teil : {"Torhueter", "Abwehr", "Mittelfeld", "Sturm"})
            teile += std::string("<") + teil + "><Data GesamtMin=\"" + wert + "\" GesamtMax=\"" + wert +
                     "\" SuperstarMin=\"" + wert + "\" TopspielerMin=\"" + wert + "\" ErgaenzungMin=\"" + wert +
                     "\"/></" + teil + ">";
        return teile + "<Gesamt><Data GesamtMin=\"" + wert + "\" GesamtMax=\"" + wert + "\" SuperstarMin=\"" + wert +
               "\" SuperstarMax=\"" + wert + "\" TopspielerMin=\"" + wert + "\" TopspielerMax=\"" + wert +
               "\" ErgaenzungMin=\"" + wert + "\"" + (mitLetztem ? " ErgaenzungMax=\"" + wert + "\"" : "") +
               "/></Gesamt>";
    };
    // The position in this list is the number that the lambda wert casts to FinanzklasseTyp, so
    // the order must follow that type. It is also the order of the classes in the file, which
    // decides what counts as before and after the gap.
    const char* namen[] = {"BrauchtDringendGeld",           "MuessenSparen",
                           "KoennenIhrLevelGeradeHalten",   "AusreichendeMittelFuerGuteMannschaft",
                           "GuteFinanzielleMoeglichkeiten", "MehrAlsGenugGeld",
                           "GeldSpieltKeineRolle"};
    // The argument ohneAttribut is the index of the class that lacks its last attribute; -1
    // matches no class and gives a complete file. The element Fremd in front checks that an
    // unknown element is passed over.
    const auto datei = [&](const std::string& wert, int ohneAttribut) {
        std::string text = "<?xml version=\"1.0\"?><Kaderzusammenstellung><Fremd/>";
        for (int k = 0; k < 7; ++k)
            text += std::string("<") + namen[k] + ">" + klasse(wert, k != ohneAttribut) + "</" + namen[k] + ">";
        return text + "</Kaderzusammenstellung>";
    };
    // One field stands for the whole class. That is enough, because klasse writes the same text
    // into all the attributes.
    const auto wert = [](int k) {
        return GetKaderzusammensetzung(static_cast<FinanzklasseTyp>(k)).m_aTeile[2].m_u8Max;
    };

    {
        // Text is read as the C library reads a number, and kept in a byte.
        const CDatei vollstaendig("kaderzusammensetzung.xml", datei(" 300 Spieler", -1));
        // The text " 300 Spieler" has its leading blank skipped and ends at the last digit, which
        // gives 300. In a byte 300 - 256 = 44 is left, and the blocks below count on that 44.
        EXPECT_TRUE(CTeam::LeseKaderzusammensetzung());
    }
    for (int k = 0; k < 7; ++k) EXPECT_EQ(wert(k), 300 % 256) << k;
    {
        // Class 3 lacks its attribute. Classes 0 to 2 come before it and take the new 7, and class
        // 3 itself is in neither loop below, since it is partly read.
        const CDatei ohne("kaderzusammensetzung.xml", datei("7", 3));
        EXPECT_FALSE(CTeam::LeseKaderzusammensetzung());
    }
    // The class that lacks it is in part read; the others after it keep their values.
    for (int k : {0, 1, 2}) EXPECT_EQ(wert(k), 7) << k;
    // The 44 is left from the complete file read first, so the two readings must stay in this
    // order.
    for (int k : {4, 5, 6}) EXPECT_EQ(wert(k), 44) << k;
    // An element that is never closed, an empty file and two bytes that are no text of an XML
    // file.
    for (const std::string kaputt : {"<Kaderzusammenstellung><BrauchtDringendGeld>", "", "\xff\xfe"}) {
        // Inside the loop this object hides the lambda of the same name.
        const CDatei datei("kaderzusammensetzung.xml", kaputt);
        EXPECT_FALSE(CTeam::LeseKaderzusammensetzung());
        // The 7 comes from the file before. A text that does not parse is refused before a class
        // is touched, unlike the missing attribute above, which stops the reading halfway.
        EXPECT_EQ(wert(0), 7) << "malformed: the table stays as it was";
    }
    // The shipped rules again, for whatever runs after.
    EXPECT_TRUE(CTeam::LeseKaderzusammensetzung());
}

TEST_F(Datendateien, PressConferenceLinesOutsideTheirQuestionAreIgnored) {
    // The order of the lines is the test. TEXT and PERSON come before a category, then PARAMETER
    // and TEXT before a person, then AUSWIRKUNG before a text, and each of them is dropped. FRAGE
    // and ANTWORT are no keys of the press conference. The line of 1100 letters ends the reading,
    // so the text behind it is not taken.
    const CDatei datei("Pressekonferenz.txt",
                       Zeilen({"TEXT = vor allem", "PERSON = niemandes", "KATEGORIE = A", "PARAMETER = ohne Text",
                               "TEXT = ohne Person", "PERSON = Trainer", "AUSWIRKUNG = STIMMUNG", "TEXT = T1",
                               "AUSWIRKUNG = STIMMUNG zwei", "PARAMETER = P1", "FRAGE = nicht hier",
                               "ANTWORT = auch nicht", std::string(1100, 'x'), "TEXT = nach der langen Zeile"}));
    CPressekonferenz konferenz;
    konferenz.Load();
    const auto& fragen = konferenz.GetFragen();
    // The sizes are asserted step by step, since at() throws for a missing key and an index into
    // an empty block is undefined.
    ASSERT_EQ(fragen.size(), 1u);
    ASSERT_EQ(fragen.at("A").size(), 1u);
    const SPressekonferenzBlock& block = fragen.at("A")[0];
    ASSERT_EQ(block.size(), 1u);
    EXPECT_EQ(block[0].m_strPerson, "Trainer");
    EXPECT_EQ(block[0].m_vecTexte, (std::vector<std::string>{"T1"}));
    EXPECT_EQ(block[0].m_vecParameter, (std::vector<std::vector<std::string>>{{"P1"}}));
    // Of the two effects only the one behind T1 is left. Its value is the word "zwei", which reads
    // 0; the effect ahead of the text had nothing to belong to.
    EXPECT_EQ(block[0].m_vecAuswirkungen, (std::vector<std::vector<SAuswirkung>>{{{"STIMMUNG", 0}}}));
}

// Blocks are numbered over the whole file: a category has a place for every block up to its last, the others'
// empty. A file of many categories keeps only the blocks it fills, where a place for each would hold billions.
TEST_F(Datendateien, PressConferenceBlocksTakeTheirPlacesInTheFileAndOnlyFilledOnesAreKept) {
    // Enough categories that a full row of places for each of them would show at once in memory
    // and time.
    constexpr std::size_t KATEGORIEN = 20000;
    // Three blocks with the numbers 0, 1 and 2. Category A owns 0 and 2, so it has three places
    // with an empty one in the middle; B owns 1 and has two places, the first of them empty.
    std::string inhalt = Zeilen(
        {"KATEGORIE = A", "PERSON = erste", "KATEGORIE = B", "PERSON = zweite", "KATEGORIE = A", "PERSON = dritte"});
    // Three blocks stand ahead, so category Ki takes block i + 3: K0 has number 3 and four places,
    // K19999 has number 20002 and 20003 places.
    for (std::size_t i = 0; i < KATEGORIEN; ++i) inhalt += "KATEGORIE = K" + std::to_string(i) + "\r\nPERSON = P\r\n";
    const CDatei datei("Pressekonferenz.txt", inhalt);
    CPressekonferenz konferenz;
    konferenz.Load();
    const auto& fragen = konferenz.GetFragen();
    ASSERT_EQ(fragen.size(), KATEGORIEN + 2);
    // One question to the result: how many places the category reports, which place is looked at,
    // and the persons expected there. An empty list means a place without a block.
    struct SFall {
        std::string kategorie;
        std::size_t plaetze;
        std::size_t platz;
        std::vector<std::string> personen;
    };
    const SFall faelle[] = {
        {"A", 3, 0, {"erste"}},
        {"A", 3, 1, {}},
        {"A", 3, 2, {"dritte"}},
        {"B", 2, 0, {}},
        {"B", 2, 1, {"zweite"}},
        {"K0", 4, 3, {"P"}},
        {"K0", 4, 0, {}},
        {"K19999", KATEGORIEN + 3, KATEGORIEN + 2, {"P"}},
        {"K19999", KATEGORIEN + 3, KATEGORIEN + 1, {}},
    };
    // Some categories come up more than once, so that their filled and their empty places are both
    // looked at.
    for (const SFall& fall : faelle) {
        const auto& bloecke = fragen.at(fall.kategorie);
        EXPECT_EQ(bloecke.size(), fall.plaetze) << fall.kategorie;
        // Collecting the names lets an empty place be compared like a filled one: no question
        // gives an empty list.
        std::vector<std::string> personen;
        for (const SPressekonferenzFrage& frage : bloecke[fall.platz]) personen.push_back(frage.m_strPerson);
        EXPECT_EQ(personen, fall.personen) << fall.kategorie << " at " << fall.platz;
    }
}

TEST_F(Datendateien, WithoutItsFileThePressConferenceKeepsItsQuestions) {
    CPressekonferenz konferenz;
    // The first reading takes the shipped file, because this test puts none into the working
    // folder.
    konferenz.Load();
    const std::size_t geliefert = konferenz.GetFragen().size();
    // Without this check the comparison at the end would also hold for a reader that never read a
    // question: 0 equals 0.
    ASSERT_GT(geliefert, 0u);
    // A folder that the tests do not fill, so the file is found neither in the working folder nor
    // in the archive. The next test's set-up points the handler at the shipped data again.
    GetFileHandler()->SetArchiv(NPlattform::ArbeitsPfad("leer").c_str());
    // The same object reads a second time. Finding no file must leave its questions alone, where a
    // reader that cleared them first would end with none.
    konferenz.Load();
    EXPECT_EQ(konferenz.GetFragen().size(), geliefert);
}

TEST_F(Datendateien, InterviewQuestionsEndAtALineTooLongAndAreNoneWithoutTheirFile) {
    {
        // The answer and the effect ahead of the first question are dropped. The effect STIMMUNG
        // of answer A has no number. The line of 1024 letters ends the reading, so "dahinter" does
        // not become a second question.
        const CDatei datei("Interview.txt", Zeilen({"ANTWORT = ohne Frage", "AUSWIRKUNG = STIMMUNG 3", "KATEGORIE = K",
                                                    "FRAGE = F", "ANTWORT = A", "AUSWIRKUNG = STIMMUNG",
                                                    std::string(1024, 'x'), "FRAGE = dahinter"}));
        CInterviews interviews;
        interviews.Load(nullptr);
        const auto& fragen = interviews.GetFragen();
        // One category with one question: neither the dropped lines at the top nor the question
        // behind the long line left an entry.
        ASSERT_EQ(fragen.size(), 1u);
        ASSERT_EQ(fragen.at("K").size(), 1u);
        // An effect without its number is kept with the value 0, as one with a word for a number
        // is in the press conference.
        EXPECT_EQ(fragen.at("K")[0].m_aAntworten[0].m_vecAuswirkungen, (std::vector<SAuswirkung>{{"STIMMUNG", 0}}));
    }
    GetFileHandler()->SetArchiv(NPlattform::ArbeitsPfad("leer").c_str());
    // A new object, so an empty result cannot be confused with questions left from the reading
    // above.
    CInterviews ohne;
    ohne.Load(nullptr);
    EXPECT_TRUE(ohne.GetFragen().empty());
}

TEST_F(Datendateien, ACampFileCutOffInsideAnOfferStillGivesThatOffer) {
    std::vector<std::unique_ptr<CTrainingslager>> angebote;
    {
        // The first offer has words where numbers belong: "120 Euro" reads 120 and "Programm"
        // reads 0. The second ends after its price, because the file ends there.
        const CDatei datei("trainingslager.txt", Zeilen({"Region = 5", "", "Lager Eins", "120 Euro", "Programm", "3",
                                                         "", "", "", "", "", "Lager Zwei", "80"}));
        // A file that stops inside an offer still counts as read, and the unfinished offer is
        // handed over with what it has.
        ASSERT_TRUE(CTrainingslager::LadeRegionen(angebote));
    }
    ASSERT_EQ(angebote.size(), 2u);
    EXPECT_EQ(angebote[0]->GetPreisProTag(), 120);
    EXPECT_EQ(static_cast<int>(angebote[0]->GetProgramm()), 0);
    EXPECT_EQ(angebote[0]->GetAusstattung(), 3);
    EXPECT_TRUE(angebote[0]->GetEffekte().empty());
    EXPECT_EQ(angebote[1]->GetPreisProTag(), 80);
    // The lines that the second offer lacks leave their values at 0, while its price of 80 was
    // still read.
    EXPECT_EQ(angebote[1]->GetAusstattung(), 0);
    // The region stands once at the top of the file and holds for the later offers too, not just
    // for the one that follows it.
    EXPECT_EQ(angebote[1]->GetRegion(), 5);

    // A line too long ends the file.
    angebote.clear();
    {
        // The first offer is complete and closed by an empty line. The line of 300 letters then
        // stops the reading, so the offer at 60 behind it must not show up.
        const CDatei datei("trainingslager.txt", Zeilen({"", "Lager", "50", "1", "1", "1", "1", "1", "",
                                                         std::string(300, 'x'), "", "Lager", "60"}));
        ASSERT_TRUE(CTrainingslager::LadeRegionen(angebote));
    }
    ASSERT_EQ(angebote.size(), 1u);
    EXPECT_EQ(angebote[0]->GetPreisProTag(), 50);

    // Emptied first, so that the check for an empty list below speaks of this reading alone.
    angebote.clear();
    GetFileHandler()->SetArchiv(NPlattform::ArbeitsPfad("leer").c_str());
    // A missing file is reported as false, unlike a file that is broken or cut short, which gives
    // true and the offers read so far.
    EXPECT_FALSE(CTrainingslager::LadeRegionen(angebote));
    EXPECT_TRUE(angebote.empty());
}

TEST_F(Datendateien, AnXmlFileThatDeclaresEntitiesIsNotReadAndOneWithoutThemIs) {
    // An entity is expanded wherever its text is read: a file of a hundred kilobytes that names an entity of a
    // hundred thousand letters a thousand times holds a hundred megabytes in an attribute. Character references and
    // the five built-in entities need no declaration, and a document type without entities is no harm.
    const std::string ohne = "<?xml version=\"1.0\"?>\n<!DOCTYPE Plan>\n<Plan Name=\"A&#98;c &amp; d\"/>\n";
    // The entity is tiny, three letters used once. The declaration itself is what gets a file
    // refused, not the size the text would grow to.
    const std::string mit = "<?xml version=\"1.0\"?>\n<!DOCTYPE Plan [<!ENTITY n \"Abc\">]>\n<Plan Name=\"&n;\"/>\n";
    // The two ways into the parser, a text in memory and a file found by name, are held to the
    // same rule by running both texts through each.
    const struct {
        const char* leser;
        std::function<bool(CXmlDatei&, const std::string&)> lies;
    } leser[] = {
        {"a text", [](CXmlDatei& xml, const std::string& inhalt) { return xml.Parse(inhalt, "plan.xml"); }},
        {"a data file",
         [](CXmlDatei& xml, const std::string& inhalt) {
             // The file is deleted when the lambda returns. The result of Load is worked out
             // before that, so the reading is over by then.
             const CDatei datei("plan.xml", inhalt);
             return xml.Load("plan.xml");
         }},
    };
    for (const auto& l : leser) {
        SCOPED_TRACE(l.leser);
        // One object takes both texts in turn, so the refused one meets a document that is already
        // loaded.
        CXmlDatei xml;
        ASSERT_TRUE(l.lies(xml, ohne));
        // The reference &#98; is the letter b and &amp; is the ampersand, so "A&#98;c &amp; d"
        // becomes "Abc & d".
        EXPECT_EQ(xml.Wurzel().Attribut("Name"), "Abc & d");
        EXPECT_FALSE(l.lies(xml, mit));
        // The refusal also drops the document from the reading before: a caller who overlooks the
        // false finds no old root to work with.
        EXPECT_FALSE(xml.Wurzel());
    }
}

TEST_F(Datendateien, ExamQuestionsAreCutToTheirFieldsAndAFileEndsAtALineTooLong) {
    // Both texts are longer than their fields: of the 100 letters of the question 64 are kept, of
    // the 256 letters of the answer 255.
    const std::string frage(100, 'F'), antwort(256, 'A');
    // The line without a number in front is passed over. One whole question follows, then a second
    // one is begun, and its line of 270 letters ends the file. What stands behind is not read,
    // which leaves a single question to choose from.
    const CDatei historisch("fragen\\4 historisch.txt",
                            Zeilen({"kein Kopf", "01 71234 Kopf", "02 " + frage, "03 " + antwort, "04 falsch 1",
                                    "05 falsch 2", "06 falsch 3", "01", std::string(270, 'x'), "01 2 dahinter"}));
    const CTrainerpruefung pruefung;
    STrainerpruefungFrage gelesen;
    // The draw has only the one complete question, so its result is certain and can be compared
    // letter by letter.
    ASSERT_TRUE(pruefung.WaehleFrage(FragenKategorie::Historisch, 0, gelesen));
    // The header's number in sixteen bits; its second digit is the difficulty.
    EXPECT_EQ(gelesen.m_u16Nummer, 71234 % 65536);
    // The string is built from the bare pointer and so stops at the first zero byte. The
    // comparison therefore also shows that the cut text is still terminated.
    EXPECT_EQ(std::string(gelesen.m_acFrage.data()), std::string(64, 'F'));
    std::size_t laengste = 0;
    // The longest of the four is taken, so the test does not depend on the place at which the long
    // answer comes out.
    for (int i = 0; i < 4; ++i) laengste = std::max(laengste, std::string(gelesen.m_aacAntworten[i].data()).size());
    EXPECT_EQ(laengste, 255u);
}

/// A stage with all twelve attributes, or without the one named.
std::string Stufe(const std::string& name, const std::string& ohne = "") {
    // One text goes into all twelve attributes, so NameID tells afterwards which stage was kept.
    // In the number attributes a word such as "eins" does not cost the stage its place; only a
    // missing attribute does.
    std::string stufe = "<Stage";
    // The comparison with ohne is one of texts, since ohne is a std::string. Its empty default
    // equals none of the names and leaves the stage whole.
    for (const char* attribut :
         {"NameID", "DescriptionID", "Price", "Construction_Time", "SeasonIncome", "Income", "FileName",
          "FileNameConst", "Vegetation", "Thumbnail", "ThumbnailInactive", "FILE_3D_Positional_Audio"})
        if (attribut != ohne) stufe += std::string(" ") + attribut + "=\"" + name + "\"";
    return stufe + "/>";
}

TEST_F(Datendateien, PropertyObjectsAndStagesThatLackWhatTheyNeedAreLeftOut) {
    // The registry is shared by the whole program: what a test loads stays until it is replaced or
    // cleared. The underscore is needed because register is a reserved word in C++.
    CPropertyRegistry& register_ = *GetPropertyRegistry();
    {
        // The count of 9 is higher than the four objects there are. The first has no name and is
        // left out, the second HALLE does not replace the first, and LEER has no stages. In the
        // first HALLE the stage "zwei" lacks its price.
        const CDatei datei("Properties/Properties.xml", "<File Fileinfo=\"Property_Script\"><Objects ObjectCount=\"9\">"
                                                        "<Data MultiInstances=\"1\"><Stages StageCount=\"1\">" +
                                                            Stufe("namenlos") +
                                                            "</Stages></Data>"
                                                            "<Data ObjectName=\"HALLE\"><Stages StageCount=\"3\">" +
                                                            Stufe("eins") + Stufe("zwei", "Price") + Stufe("drei") +
                                                            "</Stages></Data>"
                                                            "<Data ObjectName=\"HALLE\"><Stages StageCount=\"1\">" +
                                                            Stufe("zweite Halle") +
                                                            "</Stages></Data>"
                                                            "<Data ObjectName=\"LEER\"/>"
                                                            "</Objects></File>");
        EXPECT_TRUE(register_.LoadPropertyFile("Properties/Properties.xml"));
    }
    const CPropertyStageDescription* erste = register_.GetStageDescription("HALLE", 0);
    const CPropertyStageDescription* zweite = register_.GetStageDescription("HALLE", 1);
    ASSERT_TRUE(erste && zweite);
    // "eins" belongs to the first HALLE. If the later object of that name had won, "zweite Halle"
    // would stand here.
    EXPECT_EQ(erste->GetNameID(), "eins");
    EXPECT_EQ(zweite->GetNameID(), "drei") << "the incomplete stage leaves no gap";
    // Two stages are left, with the indexes 0 and 1. An index past the last gives a null pointer,
    // so callers have to check.
    EXPECT_FALSE(register_.GetStageDescription("HALLE", 2));
    // A kind without stages is still known. Its description and its stages are asked for
    // separately, and only the second question gives null.
    EXPECT_TRUE(register_.GetDescription("LEER"));
    EXPECT_FALSE(register_.GetStageDescription("LEER", 0));

    {
        // OHNE has no transform at all. HALB gives X as 5 and Z as a word and leaves Y out.
        const CDatei matrix("Properties/DefaultMatrix.xml",
                            "<File Fileinfo=\"Matrix_Script\"><Objects ObjectCount=\"2\">"
                            "<Data ObjectName=\"OHNE\"/>"
                            "<Data ObjectName=\"HALB\"><PivotTransform TransFormX=\"5\" TransFormZ=\"weit\"/></Data>"
                            "</Objects></File>");
        EXPECT_TRUE(register_.LoadMatrixFile("Properties/DefaultMatrix.xml"));
    }
    // Without a PivotTransform no matrix is kept for the name, and null is returned rather than a
    // matrix that changes nothing.
    EXPECT_FALSE(register_.GetPivotMatrix("OHNE"));
    const float* halb = register_.GetPivotMatrix("HALB");
    ASSERT_TRUE(halb);
    // No turn, and the missing or unreadable numbers are 0.
    EXPECT_EQ(std::vector<float>(halb, halb + 16),
              (std::vector<float>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1}));

    // Another format's file, or none that parses, reads nothing, and leaves nothing of the file before.
    for (const std::string& kaputt : {std::string("<File Fileinfo=\"Matrix_Script\"><Objects ObjectCount=\"1\">"
                                                  "<Data ObjectName=\"HALLE\"/></Objects></File>"),
                                      std::string("<File><Objects"), std::string()}) {
        const CDatei datei("Properties/Properties.xml", kaputt);
        EXPECT_FALSE(register_.LoadPropertyFile("Properties/Properties.xml")) << kaputt;
        // HALLE was loaded further up. That it is gone shows that the registry is emptied even
        // when the new file is then refused.
        EXPECT_FALSE(register_.GetDescription("HALLE")) << kaputt;
    }
    // The working folder holds no such file any more, so both calls read the shipped ones, and
    // later users of the shared registry find them.
    EXPECT_TRUE(register_.LoadPropertyFile("Properties/Properties.xml"));
    EXPECT_TRUE(register_.LoadMatrixFile("Properties/DefaultMatrix.xml"));
}

// A stage's price and income are booked as unsigned amounts and its building time is kept in a byte: a stage whose
// figures fall outside them is left out, as an incomplete one is, and the stages around it stay.
TEST_F(Datendateien, PropertyStagesWithFiguresOutOfRangeAreLeftOut) {
    // The values lie on both sides of each limit: -1 and 0 for the price, 255 and 256 for the
    // building time. The last column says whether the stage is kept.
    const struct {
        const char* attribut;
        const char* wert;
        bool bleibt;
    } faelle[] = {{"Price", "-1", false},
                  {"Price", "0", true},
                  {"Price", "2147483647", true},
                  {"Income", "-5", false},
                  {"Income", "0", true},
                  {"Construction_Time", "-1", false},
                  {"Construction_Time", "255", true},
                  {"Construction_Time", "256", false}};
    CPropertyRegistry& register_ = *GetPropertyRegistry();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.attribut) + "=" + fall.wert);
        // The stage starts with 7 in all its attributes, so that after the exchange only the
        // figure under test can be a reason to leave it out.
        std::string mitte = Stufe("7");
        // The blank in front is needed: without it the search for Income would stop inside
        // SeasonIncome, which is written earlier, and change the wrong attribute.
        const std::string alt = std::string(" ") + fall.attribut + "=\"7\"";
        mitte.replace(mitte.find(alt), alt.size(), std::string(" ") + fall.attribut + "=\"" + fall.wert + "\"");
        {
            const CDatei datei("Properties/Properties.xml",
                               "<File Fileinfo=\"Property_Script\"><Objects ObjectCount=\"1\">"
                               "<Data ObjectName=\"HALLE\"><Stages StageCount=\"3\">" +
                                   Stufe("1") + mitte + Stufe("3") + "</Stages></Data></Objects></File>");
            ASSERT_TRUE(register_.LoadPropertyFile("Properties/Properties.xml"));
        }
        // The stage under test stands between two sound ones. If it stays, index 1 is "7" and
        // index 2 is there; if it is left out, "3" moves up to index 1 and index 2 gives null.
        const CPropertyStageDescription* zweite = register_.GetStageDescription("HALLE", 1);
        ASSERT_TRUE(zweite);
        EXPECT_EQ(zweite->GetNameID(), fall.bleibt ? "7" : "3");
        EXPECT_EQ(register_.GetStageDescription("HALLE", 2) != nullptr, fall.bleibt);
    }
    // Takes the made-up HALLE out of the shared registry again.
    register_.Clear();
}

// A savegame writes the length of a kind's name and of a facility's instance name in a byte. A compound file's kind
// whose name is longer is left out, and a facility whose instance name (the kind's name, an underscore and three
// digits) would be longer is not placed: either would come back from the savegame cut short.
TEST_F(Datendateien, NoKindOrFacilityIsKeptUnderANameThatASavegameCutsShort) {
    // The instance name is four characters longer than the kind's name. With 251 it is 255 and
    // just fits a byte; with 252 it would be 256, so the kind is known but not placed. A kind's
    // name of 255 still fits by itself, one of 256 does not.
    const struct {
        std::size_t laenge;
        bool kategorie;
        bool platziert;
    } faelle[] = {{251, true, true}, {252, true, false}, {255, true, false}, {256, false, false}};
    CPropertyRegistry& register_ = *GetPropertyRegistry();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.laenge);
        const std::string name(fall.laenge, 'K');
        // The compound files already read are kept in the registry. Without clearing it, the
        // second case would still see the kind of the first.
        register_.Clear();
        {
            // Both files must exist until the compound has been built: one describes the kind and
            // its stage, the other lists it as something this compound may build.
            const CDatei eigenschaften(
                "Properties/Properties.xml",
                "<File Fileinfo=\"Property_Script\"><Objects ObjectCount=\"1\"><Data ObjectName=\"" + name +
                    "\"><Stages StageCount=\"1\">" + Stufe("1") + "</Stages></Data></Objects></File>");
            const CDatei anlage("Properties/PropertiesInvestment.xml",
                                "<File Fileinfo=\"Compound_Script\"><Objects ObjectCount=\"1\"><Data ObjectName=\"" +
                                    name + "\" Category=\"4\"/></Objects></File>");
            ASSERT_TRUE(register_.LoadPropertyFile("Properties/Properties.xml"));
            CInvestmentCompound compound;
            CategoryMap kategorien;
            compound.GetCategories(kategorien);
            EXPECT_EQ(kategorien.contains(name), fall.kategorie);

            std::string instanz;
            // The name of the new instance comes back through the second argument; the return
            // value says whether the facility was placed.
            EXPECT_EQ(compound.AddProperty(name.c_str(), instanz, false, 0), fall.platziert);
            EXPECT_EQ(compound.GetPropertyCount(), fall.platziert ? 1 : 0);
            // The compound is written out and built again from those bytes. A name too long for
            // its length byte would shift what follows it, so the stream's state is checked before
            // the contents.
            CLesestrom strom(Gespeichert(compound));
            CInvestmentCompound geladen(&strom);
            ASSERT_TRUE(strom.Ok());
            CategoryMap geladeneKategorien;
            geladen.GetCategories(geladeneKategorien);
            // The kinds must come back under the same names and categories, also in the cases
            // where nothing was placed.
            EXPECT_EQ(geladeneKategorien, kategorien);
            // Without a placed facility there is no instance to look for, but the round trip above
            // has been checked.
            if (!fall.platziert) continue;
            // The first facility of a kind gets the number 000.
            const CProperty* anlageGeladen = geladen.FindPropertyByInstance((name + "_000").c_str());
            ASSERT_TRUE(anlageGeladen);
            EXPECT_EQ(anlageGeladen->GetObjectName(), name);
        }
    }
    // The kinds with the long names must go before the shipped files are read again for later
    // tests.
    register_.Clear();
    EXPECT_TRUE(register_.LoadPropertyFile("Properties/Properties.xml"));
    EXPECT_TRUE(register_.LoadMatrixFile("Properties/DefaultMatrix.xml"));
}

/// The countries of the game, without a world around them, for the ranking file.
class Rangliste : public Datendateien {
protected:
    // Runs once for the suite and before the set-up of its first test. The countries are therefore
    // made from bare records that hold only their type, with the same number passed along, and no
    // data file is read for them here.
    static void SetUpTestSuite() {
        for (int typ = 1; typ <= 145; ++typ) {
            SDBLand datensatz;
            datensatz.m_iLaenderTyp = typ;
            Verwaltung<CLand>().AddNew(std::make_unique<CLand>())->InitAusWeltdaten(datensatz, typ);
        }
        // The manager hands out the general statistics type, and the cast relies on the type asked
        // for in the call.
        wertung = static_cast<CStatistikInternational*>(
            CStatistikManager::Instance()->CreateStatistik(StatistikTyp::International, -1));
    }
    // The tests after these start from an empty world.
    static void TearDownTestSuite() { GetLogik()->Clear(); }
    // Dereferences the country without a check, so the type must be one of the 145 made above.
    static int LandId(LaenderTyp typ) { return CLand::GetLandByTyp(typ)->GetId(); }
    // Static because the suite's set-up is static. The pointer is not deleted by the fixture.
    static inline CStatistikInternational* wertung = nullptr;
};

TEST_F(Rangliste, ARankingRecordCutOffReadsTheRestAsNothingAndAnUnknownCountryIsSkipped) {
    {
        // The lines before the first "#" are skipped, as is the stray line between two records.
        // The number 999 belongs to no country, so its eight lines are dropped without upsetting
        // England behind them. England ends after its first season, and the others count as 0.
        const CDatei datei("5jahreswertung.txt", Zeilen({"Vorspann ohne Raute",
                                                         "12",
                                                         "# Deutschland",
                                                         "12",
                                                         "3",
                                                         "1.5",
                                                         "viel",
                                                         "2",
                                                         "3",
                                                         "4",
                                                         "5",
                                                         "zwischen den Saetzen",
                                                         "# Fantasia",
                                                         "999",
                                                         "1",
                                                         "9",
                                                         "9",
                                                         "9",
                                                         "9",
                                                         "9",
                                                         "9",
                                                         "# England",
                                                         "10",
                                                         "2",
                                                         "7.25"}));
        wertung->LeseFuenfJahresWertung();
    }
    ASSERT_EQ(wertung->GetAnzahlLaender(false), 2);
    const int deutschland = wertung->GetWertungIndex(LandId(LaenderTyp::GER), false);
    const int england = wertung->GetWertungIndex(LandId(LaenderTyp::ENG), false);
    // An index of -1 means that the country is not in the ranking. The getters below take the
    // index, so going on with -1 would ask for a row that does not exist.
    ASSERT_NE(deutschland, -1);
    ASSERT_NE(england, -1);
    // The oldest season first; a word reads 0, and the newest season is not in the five-year sum.
    EXPECT_NEAR(wertung->GetFuenfJahresPunkte(deutschland, false), 1.5 + 0 + 2 + 3 + 4, 1e-4);
    // The second number of Germany's record is 3 and comes back as 2, and England's 2 comes back
    // as 1.
    EXPECT_EQ(wertung->GetVorjahresPlatz(deutschland, false), 2);
    EXPECT_NEAR(wertung->GetFuenfJahresPunkte(england, false), 7.25, 1e-4);
    EXPECT_NEAR(wertung->GetSaisonPunkte(england, 0, false), 0, 1e-6);
    EXPECT_EQ(wertung->GetVorjahresPlatz(england, false), 1);
    EXPECT_EQ(wertung->GetAnzahlLaender(true), 2) << "the running ranking starts as a copy";

    // Here a missing file does clear the old values, in both rankings, where the press conference
    // keeps what it had.
    GetFileHandler()->SetArchiv(NPlattform::ArbeitsPfad("leer").c_str());
    wertung->LeseFuenfJahresWertung();
    EXPECT_EQ(wertung->GetAnzahlLaender(false), 0);
    EXPECT_EQ(wertung->GetAnzahlLaender(true), 0);
    EXPECT_EQ(wertung->GetWertungIndex(LandId(LaenderTyp::GER), false), -1);
}

TEST(Titelvorgaben, PokaleIniSetsTheHoldersItNamesAndSkipsWhatItCannotRead) {
    // A real world with one country is needed, because the lines of the file name teams by their
    // place in a table.
    CTestwelt welt({LaenderTyp::AUT}, 0, "2");
    ASSERT_TRUE(welt.bereit);
    const CLand* oesterreich = CLand::GetLandByTyp(LaenderTyp::AUT);
    CPokal* championsLeague = CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague);
    CPokal* uefaCup = CPokal::GetPokalByTyp(PokalTyp::UEFACup);
    CPokal* pokal = CLand::GetNationalerPokal(oesterreich, false);
    ASSERT_TRUE(oesterreich && oesterreich->GetErsteLiga() && championsLeague && uefaCup && pokal);
    const CLiga& liga = *oesterreich->GetErsteLiga();
    // The places are those of the table, which the first matchday fills.
    ASSERT_TRUE(welt.SpieleBis([&] { return liga.GetTeamIdAufPlatzierung(4) != -1; }, 90));
    // Known holders are set beforehand. The UEFA Cup must lose its own and the national cup must
    // keep its finalist, and neither could be seen if the fields were empty at the start.
    uefaCup->SetTitelverteidiger(liga.GetTeamIdAufPlatzierung(3));
    pokal->SetVorjahresfinalist(liga.GetTeamIdAufPlatzierung(4));
    {
        // Places count from 1 in the file and from 0 in the table. The first line gives the
        // Champions League to place 3. The second names no cup, still means that one and changes
        // the holder to place 1. Place 0 becomes index -1, for which there is no team. The
        // finalist's line has no place, and the last line has no comma.
        const CDatei datei("pokale.ini",
                           Zeilen({"# Vorgaben", "CL Sieger Land 56, Platz 3", "Land 56, Platz 1",
                                   "UEFA Sieger Land 56, Platz 0", "Nat Pokal Finalist Land 56",
                                   "Nat Pokal Sieger Land 56, Platz 2", "Nat Pokal Sieger Land 56 Platz 4"}));
        // The file is read inside this call, so it has to happen before the block ends.
        CPlatzierung().Berechne();
    }
    // A chosen cup stays chosen for the lines after it.
    EXPECT_EQ(championsLeague->GetTitelverteidiger(), liga.GetTeamIdAufPlatzierung(0));
    // A place that names no slot of the table gives the title to nobody.
    EXPECT_EQ(uefaCup->GetTitelverteidiger(), -1);
    // A line without a place, or without the comma before it, is skipped.
    EXPECT_EQ(pokal->GetTitelverteidiger(), liga.GetTeamIdAufPlatzierung(1));
    EXPECT_EQ(pokal->GetVorjahresfinalist(), liga.GetTeamIdAufPlatzierung(4));
}

TEST_F(Datendateien, NewspaperItemsThatLackWhatTheyNeedAreLeftOutAndTheOthersRead) {
    // The one text reference that an item needs. The items share it, so they differ only in what
    // each of them lacks.
    const std::string text = "<Id typ=\"heading\" name=\"ZEITUNG_X\"/>";
    {
        // Only "gut" is whole. The others lack a type, lack a text, name a creator that does not
        // exist, or write their count as a word. One include names a missing file and one climbs
        // out of the folder. The last item stands outside the group.
        const CDatei datei("Zeitung\\Meldungen.xml",
                           "<Meldungen><Gruppe name=\"probe\" creator=\"generic_heading_links\" count=\"1\">"
                           "<Meldung typ=\"gut\"><TextIds>" +
                               text +
                               "</TextIds></Meldung>"
                               "<Meldung><TextIds>" +
                               text +
                               "</TextIds></Meldung>"
                               "<Meldung typ=\"ohne_text\"/>"
                               "<Meldung typ=\"fremd\" creator=\"gibt_es_nicht\"><TextIds>" +
                               text +
                               "</TextIds></Meldung>"
                               "<Include file=\"fehlt.xml\"/>"
                               "<Include file=\"..\\..\\..\\..\\..\\etc\\hostname\"/>"
                               "<Meldung typ=\"auch_gut\" anzahl=\"zwei\"><TextIds>" +
                               text +
                               "</TextIds></Meldung>"
                               "</Gruppe>"
                               "<Meldung typ=\"ohne_layout\"><TextIds>" +
                               text + "</TextIds></Meldung></Meldungen>");
        // A bad item does not make the whole file fail: the call still succeeds, and only the item
        // is missing.
        ASSERT_TRUE(CZeitungVelka::GetInstance()->Init());
    }
    const SZeitungData& daten = ZeitungsDaten();
    ASSERT_EQ(daten.m_Gruppen.count("probe"), 1u);
    // A type can have an entry with an empty list behind it, so only types with at least one
    // definition are collected.
    std::vector<std::string> typen;
    for (const auto& [typ, definitionen] : daten.m_Gruppen.at("probe").m_Meldungen)
        if (!definitionen.empty()) typen.push_back(typ);
    // A count written as a word reads 0, so that item has no variant.
    EXPECT_EQ(typen, (std::vector<std::string>{"gut"}));
    // The item outside a group would belong to the group "default". The group may be absent or be
    // there without items; both mean that the item was dropped.
    const auto standard = daten.m_Gruppen.find("default");
    EXPECT_TRUE(standard == daten.m_Gruppen.end() || standard->second.m_Meldungen.empty());

    // The shipped definitions again, for whatever runs after.
    ASSERT_TRUE(CZeitungVelka::GetInstance()->Init());
    EXPECT_GT(ZeitungsDaten().m_Gruppen.size(), 1u);
}

/// The first Austrian division, whose matchdays are dated by Repertoire/spielplan_aut_1.xml.
class Spielplanvorlagen : public Datendateien {
protected:
    // Building a world is costly, so the suite shares one. The tests change only the templates,
    // which Termine reads afresh on each call.
    static void SetUpTestSuite() {
        welt = std::make_unique<CTestwelt>(std::vector<LaenderTyp>{LaenderTyp::AUT}, 0, "2");
    }
    static void TearDownTestSuite() {
        // The world is released first, then the templates, which the schedule class holds for all
        // plans together.
        welt.reset();
        CSpielplan::FreeVorlagen();
    }

    /// The dates that a new plan of the division takes from the templates as they are read now.
    static std::vector<CDatum> Termine() {
        // The templates are shared, so they are loaded again on each call; otherwise a plan would
        // still use the ones from the case before.
        CSpielplan::LadeVorlagen();
        CSpielplan plan;
        plan.ErstelleTermine(CLand::GetLandByTyp(LaenderTyp::AUT)->GetErsteLigaId());
        std::vector<CDatum> tage;
        CDatum nach(2000, 1, 1);
        // Each date found becomes the starting point of the next search, so the dates come out in
        // ascending order. The loop ends only because the search gives a date later than its
        // starting point, or false when there is none.
        for (CDatum datum; plan.NaechsterSpieltag(nach, &datum); nach = datum) tage.push_back(datum);
        return tage;
    }

    static inline std::unique_ptr<CTestwelt> welt;
};

// The text kopf is put directly behind the element's name, so a non-empty one has to begin with a
// blank.
std::string Vorlage(const std::string& kopf, const std::string& eintraege) {
    return "<?xml version=\"1.0\"?><Spielplan" + kopf + "><Spieltage>" + eintraege + "</Spieltage></Spielplan>";
}

TEST_F(Spielplanvorlagen, ABrokenTemplateDatesNoMatchdayAndOneCutShortDatesWhatItHas) {
    ASSERT_TRUE(welt->bereit);
    // The shipped template is measured first, so that the 0 and 3 dates of the cases below are
    // known to come from their files.
    ASSERT_EQ(Termine().size(), 36u) << "the shipped template";
    const std::string datei = "Repertoire/spielplan_aut_1.xml";
    // Read directly from the source folder, past the file handler, to have the true text from
    // which the cut case is made.
    const std::string geliefert = NPlattform::LiesDatei(SPIELKERN_SOURCE_DIR "/data/" + datei).value_or("");
    // Ensures that cutting at 400 characters really leaves something off.
    ASSERT_GT(geliefert.size(), 400u);
    // Three whole entries, used in several cases, so that only the count in the head differs
    // between them.
    const std::string drei =
        "<Data Spieltag=\"1\" Woche=\"30\" Tag=\"5\"/><Data Spieltag=\"2\" Woche=\"31\" Tag=\"5\"/>"
        "<Data Spieltag=\"3\" Woche=\"32\" Tag=\"5\"/>";
    // The columns are the file's text, the number of dates expected and a part of the debug line.
    // One entry without its day makes the whole template useless, giving 0 dates, not 2. A count
    // that is too high is harmless, since only the entries there are get read.
    const struct {
        const char* was;
        std::string inhalt;
        std::size_t tage;
        const char* zeile;
    } faelle[] = {
        {"empty", "", 0, "spielplan_aut_1.xml"},
        {"cut off", geliefert.substr(0, 400), 0, "spielplan_aut_1.xml"},
        {"without a count", Vorlage("", drei), 0, "spielplan_aut_1.xml gives no number of matchdays"},
        {"a count in words", Vorlage(" Anzahl_Spieltage=\"drei\"", drei), 0, "gives no number of matchdays"},
        {"a negative count", Vorlage(" Anzahl_Spieltage=\"-3\"", drei), 0, "gives no number of matchdays"},
        {"an entry without its day",
         Vorlage(" Anzahl_Spieltage=\"3\"",
                 "<Data Spieltag=\"1\" Woche=\"30\" Tag=\"5\"/><Data Spieltag=\"2\" Woche=\"31\"/>"
                 "<Data Spieltag=\"3\" Woche=\"32\" Tag=\"5\"/>"),
         0, "spielplan_aut_1.xml: its matchday 2 lacks"},
        {"a count beyond its entries", Vorlage(" Anzahl_Spieltage=\"2147483647\"", drei), 3,
         "spielplan_aut_1.xml holds 3 of the 2147483647 matchdays"},
        {"fewer entries than the division plays", Vorlage(" Anzahl_Spieltage=\"3\"", drei), 3, ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const CDatei vorlage(datei, fall.inhalt);
        std::vector<CDatum> tage;
        // The dates leave the lambda through the captured variable, because Debugzeilen returns
        // the captured text.
        const std::string zeilen = Debugzeilen([&] { tage = Termine(); });
        EXPECT_EQ(tage.size(), fall.tage);
        // An empty text is found in any string, so the last case asks for no message.
        EXPECT_NE(zeilen.find(fall.zeile), std::string::npos) << zeilen;
    }

    // Numbers are cut to a byte, a word reads 0 and the matchday's own number is not used; a week before the one
    // ahead of it begins the next year.
    {
        const CDatei vorlage(datei,
                             Vorlage(" Anzahl_Spieltage=\"2\"", "<Data Spieltag=\"1\" Woche=\"51\" Tag=\"5\"/>"
                                                                "<Data Spieltag=\"x\" Woche=\"300\" Tag=\"zwei\"/>"));
        // Week 51 with day 5, counted from Monday as 0, is Saturday, 23 December 2006. The 300 is
        // cut to 300 - 256 = 44 and the word reads as day 0; 44 is below 51, so it is the Monday
        // of week 44 in 2007, 29 October.
        EXPECT_EQ(Termine(), (std::vector<CDatum>{CDatum(2006, 12, 23), CDatum(2007, 10, 29)}));
    }

    // Neither in the working folder nor among the shipped files.
    GetFileHandler()->SetArchiv(NPlattform::ArbeitsPfad("leer").c_str());
    std::vector<CDatum> tage;
    const std::string zeilen = Debugzeilen([&] { tage = Termine(); });
    EXPECT_TRUE(tage.empty());
    // The message names the file by its relative path, the same text under which it was asked for.
    EXPECT_NE(zeilen.find("Cannot read the data file " + datei), std::string::npos) << zeilen;
    // Reading once more in the same test shows that the failed attempt left nothing behind that
    // blocks a later one.
    GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
    EXPECT_EQ(Termine().size(), 36u);
}

constexpr int kKartenbreite = 640, kKartenhoehe = 480;
// The cells begin at this offset, so a whole file has at least 1074 + 640 * 480 = 308274 bytes.
constexpr std::size_t kKartenkopf = 1074;
const std::string kKartendatei = "Support\\012_Deutschland_Regionalkarte.bmp";

/// A regional map of Germany's size whose cells mark no region, but for the cells given as (x, y from the top,
/// value). The bitmap keeps its rows from the bottom up.
std::string Karte(std::initializer_list<std::tuple<int, int, int>> zellen) {
    // The zero bytes are the cells without a region, and the rest of the head stays zero as well.
    std::string bild(kKartenkopf + std::size_t{kKartenbreite} * kKartenhoehe, '\0');
    bild.replace(0, 2, "BM");
    // Turns the row round, since the bottom one is stored first: the cell (10, 20) lies in stored
    // row 479 - 20 = 459, at byte 1074 + 640 * 459 + 10 = 294844. The coordinates are not checked
    // and must lie on the map.
    for (const auto& [x, y, wert] : zellen)
        bild[kKartenkopf + std::size_t{kKartenbreite} * (kKartenhoehe - 1 - y) + x] = static_cast<char>(wert);
    return bild;
}

// The squared distance of two cities decides a derby: one of a savegame's coordinates far off the map is far, where
// in 32 bits its square came out as any number, a negative one among them, and so below the limit of a derby.
TEST(Kartenpunkt, TheSquaredDistanceOfTwoCellsIsTheWholeSumOfTheSquares) {
    // The widest gap between two int values, INT_MAX - INT_MIN. It fits neither an int nor its
    // square, which is why the expected values are unsigned and 64 bits wide.
    constexpr std::uint64_t kGanz = 4294967295;
    // The pair with 46341 is the first whose square, 2147488281, passes INT_MAX. In the last pair
    // each square alone still fits 64 bits but their sum does not, so the answer stops at the
    // highest value instead of wrapping round to a small one.
    const struct {
        SKartenpunkt a, b;
        std::uint64_t abstand;
    } faelle[] = {
        {{0, 0}, {3, 4}, 25},
        {{10, 20}, {10, 20}, 0},
        {{46341, 0}, {0, 0}, 2147488281},
        {{INT_MAX, 0}, {INT_MIN, 0}, kGanz * kGanz},
        {{0, INT_MIN}, {0, INT_MAX}, kGanz * kGanz},
        {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, UINT64_MAX},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(AbstandQuadrat(f.a, f.b), f.abstand) << f.a.x << "," << f.a.y << " " << f.b.x << "," << f.b.y;
        // Swapping the points reverses the sign of the differences, and the distance must not
        // notice.
        EXPECT_EQ(AbstandQuadrat(f.b, f.a), f.abstand);
    }
}

TEST_F(Datendateien, TheRegionalMapGivesDistancesToItsRegionsAndNoneWhenItsBitmapIsMissingOrShort) {
    // Region 0 is marked by 239, region 8 by 167.
    const std::string karte = Karte({{10, 20, 239}, {600, 400, 167}});
    // Always the same eight questions, so that one list describes a good map and one a map without
    // cells. From (13, 24) to region 0 it is 3 * 3 + 4 * 4 = 25. Regions 1 and 9 have no cell in
    // this bitmap and give -1.
    const auto abstaende = [](const CLandkarte& gelesen) {
        return std::vector<int>{gelesen.GetAbstandQuadrat(0, {10, 20}), gelesen.GetAbstandQuadrat(0, {13, 24}),
                                gelesen.GetAbstandQuadrat(8, {600, 0}), gelesen.GetAbstandQuadrat(1, {10, 20}),
                                gelesen.GetAbstandQuadrat(9, {10, 20}),
                                // A savegame's point far off the map is as far as an answer can say.
                                gelesen.GetAbstandQuadrat(0, {10 + 46341, 20}),
                                gelesen.GetAbstandQuadrat(0, {INT_MAX, INT_MIN}),
                                gelesen.GetAbstandQuadrat(8, {INT_MIN, 400})};
    };
    // Squares above INT_MAX are held at that value, as for 46341 * 46341. On a map that was not
    // read, -1 goes before this limit, also for the points far outside.
    const std::vector<int> gemessen{0, 25, 400 * 400, -1, -1, INT_MAX, INT_MAX, INT_MAX},
        keine{-1, -1, -1, -1, -1, -1, -1, -1};
    const struct {
        const char* was;
        std::string inhalt;
        bool gelesen;
        const char* zeile;
    } faelle[] = {
        {"sound", karte, true, ""},
        {"with bytes after its cells", karte + std::string(5000, '\xef'), true, ""},
        {"empty", "", false, "012_Deutschland_Regionalkarte.bmp is too short"},
        {"without its last byte", karte.substr(0, karte.size() - 1), false,
         "012_Deutschland_Regionalkarte.bmp is too short"},
        {"only its head", karte.substr(0, kKartenkopf), false, "012_Deutschland_Regionalkarte.bmp is too short"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const CDatei datei(kKartendatei, fall.inhalt);
        // A new map for each case, so that no cells of the case before can answer.
        CLandkarte gelesen;
        bool ok = false;
        const std::string zeilen = Debugzeilen([&] { ok = gelesen.Init(0); });
        EXPECT_EQ(ok, fall.gelesen);
        // A failed Init leaves a map that can still be asked. It answers -1 to each question.
        EXPECT_EQ(abstaende(gelesen), fall.gelesen ? gemessen : keine);
        EXPECT_NE(zeilen.find(fall.zeile), std::string::npos) << zeilen;
    }

    // A saved map keeps its regions' leagues, and reads its cells again from the bitmap, which may be gone by then.
    CLandkarte gespeichert;
    {
        const CDatei datei(kKartendatei, karte);
        ASSERT_TRUE(gespeichert.Init(0));
    }
    // The league is set on the map itself and is not in the bitmap, so it can only come back
    // through the saved record.
    gespeichert.SetLiga(3, 77);
    const Bytes satz = Gespeichert(gespeichert);
    // The bitmap written above is gone with its block, and now the archive has none either, so the
    // map must load without it.
    GetFileHandler()->SetArchiv(NPlattform::ArbeitsPfad("leer").c_str());
    CLesestrom strom(satz);
    std::unique_ptr<CLandkarte> geladen;
    // The map is built inside the lambda because its constructor does the reading. The pointer
    // lets it live on after the call.
    const std::string zeilen = Debugzeilen([&] { geladen = std::make_unique<CLandkarte>(&strom); });
    EXPECT_NE(zeilen.find("012_Deutschland_Regionalkarte.bmp"), std::string::npos) << zeilen;
    // The record is still read to its use although the bitmap is missing: the league is there and
    // only the distances are lost.
    EXPECT_EQ(geladen->GetLiga(3), 77);
    EXPECT_EQ(abstaende(*geladen), keine);
    GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
    const CDatei datei(kKartendatei, karte);
    // The first stream has already been read, so the same bytes get a new one. With the bitmap
    // back, the distances are those of the original map.
    CLesestrom wieder(satz);
    EXPECT_EQ(abstaende(CLandkarte(&wieder)), gemessen);
}

/// The kinds that a new compound of the class may build, by category, as its file reads now.
template <class Compound>
CategoryMap Kategorien() {
    // The registry keeps each compound file once read.
    CPropertyRegistry& register_ = *GetPropertyRegistry();
    // Clearing also throws away the kinds and matrices, which is why both files are loaded again
    // before a compound is built.
    register_.Clear();
    register_.LoadPropertyFile("Properties/Properties.xml");
    register_.LoadMatrixFile("Properties/DefaultMatrix.xml");
    // The constructor reads the compound's file, so a test's file must be in place before this
    // function is called.
    const Compound compound;
    CategoryMap kategorien;
    compound.GetCategories(kategorien);
    return kategorien;
}

std::string Compounddatei(const std::string& kopf, const std::string& objekte) {
    // The tag Objects is left open on purpose: the second argument has to bring the attributes and
    // the closing bracket, or just the bracket when the count is to be missing.
    return "<?xml version=\"1.0\"?><File" + kopf + "><Objects" + objekte + "</Objects></File>";
}

TEST_F(Datendateien, ACompoundWhoseFileIsMissingOrBrokenCanBuildNothingAndSkippedKindsLeaveTheRest) {
    // The four compounds share one file format, and the template gives each of them the same
    // function to call, so all the cases run against each class.
    const struct {
        const char* datei;
        std::function<CategoryMap()> kategorien;
    } compounds[] = {
        {"Properties/PropertiesStadium.xml", Kategorien<CStadiongelaende>},
        {"Properties/PropertiesClub.xml", Kategorien<CVereinsgelaende>},
        {"Properties/PropertiesInvestment.xml", Kategorien<CInvestmentCompound>},
        {"Properties/PropertiesMisc.xml", Kategorien<CMiscCompound>},
    };
    // Five objects: a category in words, a plain one, one without a name, one without a category,
    // and PROP_X a second time with another category.
    const std::string objekte = "<Data ObjectName=\"PROP_GYM\" Category=\"viel\"/><Data ObjectName=\"PROP_X\" "
                                "Category=\"1\"/><Data Category=\"3\"/><Data ObjectName=\"PROP_OHNE\"/>"
                                "<Data ObjectName=\"PROP_X\" Category=\"-2\"/>";
    // The huge count reads all five objects, so the second PROP_X wins with -2. A count of 2 stops
    // before it and leaves PROP_X at 1. The cut at 90 characters falls inside the first Data
    // element.
    const struct {
        const char* was;
        std::string inhalt;
        CategoryMap kategorien;
        const char* zeile;
    } faelle[] = {
        {"empty", "", {}, ""},
        {"cut off",
         Compounddatei(" Fileinfo=\"Compound_Script\"", " ObjectCount=\"2\">" + objekte).substr(0, 90),
         {},
         ""},
        {"of another format",
         Compounddatei(" Fileinfo=\"Property_Script\"", " ObjectCount=\"5\">" + objekte),
         {},
         " is not a Compound_Script file"},
        {"without its format",
         Compounddatei("", " ObjectCount=\"5\">" + objekte),
         {},
         " is not a Compound_Script file"},
        {"without a count", Compounddatei(" Fileinfo=\"Compound_Script\"", ">" + objekte), {}, " has no ObjectCount"},
        {"with a count of 0",
         Compounddatei(" Fileinfo=\"Compound_Script\"", " ObjectCount=\"0\">" + objekte),
         {},
         " names no kind of facility"},
        {"with a count in words",
         Compounddatei(" Fileinfo=\"Compound_Script\"", " ObjectCount=\"alle\">" + objekte),
         {},
         " names no kind of facility"},
        // A kind without its name or category is skipped, a later one of the same name wins, and a count beyond
        // the objects reads those there are.
        {"with a huge count",
         Compounddatei(" Fileinfo=\"Compound_Script\"", " ObjectCount=\"99999999999\">" + objekte),
         {{"PROP_GYM", 0}, {"PROP_X", -2}},
         ""},
        {"with a count below its objects",
         Compounddatei(" Fileinfo=\"Compound_Script\"", " ObjectCount=\"2\">" + objekte),
         {{"PROP_GYM", 0}, {"PROP_X", 1}},
         ""},
    };
    for (const auto& compound : compounds) {
        SCOPED_TRACE(compound.datei);
        // The result from the shipped file is kept, to compare with once the broken files are
        // gone.
        const CategoryMap geliefert = compound.kategorien();
        ASSERT_FALSE(geliefert.empty()) << "the shipped file";
        for (const auto& fall : faelle) {
            SCOPED_TRACE(fall.was);
            const CDatei datei(compound.datei, fall.inhalt);
            CategoryMap kategorien;
            const std::string zeilen = Debugzeilen([&] { kategorien = compound.kategorien(); });
            EXPECT_EQ(kategorien, fall.kategorien);
            // Only a compound without kinds has to explain itself in the debug output. Where the
            // table has no wording, the path of the file is still expected there.
            if (fall.kategorien.empty()) {
                EXPECT_NE(zeilen.find(compound.datei + std::string(fall.zeile)), std::string::npos) << zeilen;
            }
        }
        GetFileHandler()->SetArchiv(NPlattform::ArbeitsPfad("leer").c_str());
        const std::string zeilen = Debugzeilen([&] { EXPECT_TRUE(compound.kategorien().empty()); });
        EXPECT_NE(zeilen.find(std::string("Cannot read the data file ") + compound.datei), std::string::npos) << zeilen;
        GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
        // After the broken and the missing file the same compound can build everything again, so
        // no failure is remembered.
        EXPECT_EQ(compound.kategorien(), geliefert);
    }

    // Nothing can be built where no kind is named.
    CPropertyRegistry& register_ = *GetPropertyRegistry();
    {
        // A well-formed file of the right format whose list is empty, so the refusal below is not
        // due to a reading error.
        const CDatei datei("Properties/PropertiesClub.xml",
                           Compounddatei(" Fileinfo=\"Compound_Script\"", " ObjectCount=\"0\">"));
        register_.Clear();
        register_.LoadPropertyFile("Properties/Properties.xml");
        CVereinsgelaende leer;
        std::string name;
        // The kind is known to the registry, but this compound's own list does not name it.
        EXPECT_FALSE(leer.AddProperty("PROP_GYM", name, false, 0));
    }
    register_.Clear();
    register_.LoadPropertyFile("Properties/Properties.xml");
    register_.LoadMatrixFile("Properties/DefaultMatrix.xml");
    CVereinsgelaende gelaende;
    std::string name;
    // The same call succeeds with the shipped list, which shows that the refusal above came from
    // the list and not from the arguments.
    EXPECT_TRUE(gelaende.AddProperty("PROP_GYM", name, false, 0));
}

/// The text with its first `alt` replaced.
std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu) {
    // A search text that is no longer in the database is reported; otherwise the case would run on
    // the unchanged text and test nothing. The text is then returned as it is, because replace
    // throws for a position past the end.
    const std::size_t stelle = text.find(alt);
    EXPECT_NE(stelle, std::string::npos) << alt;
    return stelle == std::string::npos ? text : text.replace(stelle, alt.size(), neu);
}

/// That many endings of a surname, each of its own, each with its comma.
std::string Endungen(int anzahl) {
    std::string liste;
    // Numbers make the endings distinct. The comma behind each one, also the last, lets the list
    // be put straight in front of the existing endings.
    for (int i = 0; i < anzahl; ++i) liste += "e" + std::to_string(i) + ",";
    return liste;
}

TEST_F(Datendateien, ABrokenWorldDatabaseIsNamedWithItsLineAndLeavesTheCachesOfTheSoundOne) {
    // The sound database is read first, so that the caches exist and their time can be noted.
    ASSERT_TRUE(InitExporter());
    const std::string laender = NPlattform::ArbeitsPfad("Data.Velka\\BinExport\\laender.bin");
    const auto geschrieben = std::filesystem::last_write_time(laender);
    const std::string datenbank =
        NPlattform::LiesDatei(SPIELKERN_SOURCE_DIR "/data/Data.Velka/Quarvel2007.dat").value_or("");
    // Makes sure that the database was really found, since value_or turns a failed reading into an
    // empty text.
    ASSERT_GT(datenbank.size(), 20000u);
    // Each case changes one thing in the sound database and expects the message that names it. The
    // number 4294967296 is 2 to the power of 32: cut to 32 bits it would be 0 and pass as an even
    // number.
    const struct {
        const char* was;
        std::string inhalt;
        const char* zeile;
    } faelle[] = {
        {"empty", "", "Quarvel2007.dat:1: "},
        {"cut off", datenbank.substr(0, datenbank.size() / 2), "Quarvel2007.dat:"},
        {"an odd number of teams", Ersetzt(datenbank, "Teams=\"18\"", "Teams=\"19\""), "an even number of teams"},
        {"a huge number of teams", Ersetzt(datenbank, "Teams=\"18\"", "Teams=\"4294967296\""),
         "Teams has the invalid value \"4294967296\""},
        {"a year in words", Ersetzt(datenbank, "Startjahr=\"2006\"", "Startjahr=\"zwei\""),
         "<Weltdatenbank> Startjahr has the invalid value \"zwei\""},
        {"a name pool beyond the last", Ersetzt(datenbank, "Namenspool Nr=\"1\"", "Namenspool Nr=\"99999\""),
         "Nr has the invalid value \"99999\""},
        {"a huge count of clubs", Ersetzt(datenbank, "Vereine=\"32\"", "Vereine=\"2000000000\""),
         "Vereine has the invalid value \"2000000000\""},
        // Six stems with 20006 endings would be 120036 surnames.
        {"stems and endings that make too many surnames",
         Ersetzt(datenbank, "Endungen=\"in, an, ez, ov, is\"",
                 "Endungen=\"" + Endungen(20001) + "in, an, ez, ov, is\""),
         "<Namenspool> makes more than 100000 surnames of its Staemme and Endungen"},
        // A stem of 700000 letters with five endings would be surnames of 3500010 letters.
        {"entities, which are expanded wherever they are read",
         Ersetzt(
             Ersetzt(datenbank, "<Weltdatenbank", "<!DOCTYPE Weltdatenbank [<!ENTITY j \"2006\">]>\n<Weltdatenbank"),
             "Startjahr=\"2006\"", "Startjahr=\"&j;\""),
         "Quarvel2007.dat: declares entities"},
        {"a stem that makes surnames too long",
         Ersetzt(datenbank, "Staemme=\"Mar, Ver, Dal, Kor, Ren, Sol\"", "Staemme=\"" + std::string(700000, 'a') + "\""),
         "<Namenspool> makes surnames of more than 3200000 letters of its Staemme and Endungen"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // The broken text lies in the working folder, which comes before the shipped one; the
        // shipped database itself is not changed.
        const CDatei datei("Data.Velka\\Quarvel2007.dat", fall.inhalt);
        // Captured directly and not with Debugzeilen: these messages have to appear without the
        // debug output being switched on.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(InitExporter());
        const std::string zeilen = testing::internal::GetCapturedStderr();
        EXPECT_NE(zeilen.find(fall.zeile), std::string::npos) << zeilen;
    }
    // The caches of the sound database were not touched, and serve it again as they are.
    EXPECT_EQ(std::filesystem::last_write_time(laender), geschrieben);
    EXPECT_TRUE(InitExporter());
    EXPECT_EQ(std::filesystem::last_write_time(laender), geschrieben);
}

TEST(Regionalkarte, GermanyWithABrokenBitmapHasNoMapAndItsSixthAndSeventhRegionalLeaguesBecomeTwins) {
    // The test has no fixture, so it points the file handler at the shipped data itself; an
    // earlier test may have left it at the empty folder.
    GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
    std::unique_ptr<CTestwelt> welt;
    {
        // 5000 bytes hold the head and a few rows of the 308274 bytes needed, so the map is
        // refused for its length.
        const CDatei kurz(kKartendatei, Karte({}).substr(0, 5000));
        // The country asks for its map while the world is being built, so the short bitmap must be
        // in place during this call.
        const std::string zeilen = Debugzeilen([&] { welt = std::make_unique<CTestwelt>(); });
        EXPECT_NE(zeilen.find("012_Deutschland_Regionalkarte.bmp is too short"), std::string::npos);
    }
    // The broken map must not stop the world from being built; the country just goes without one.
    ASSERT_TRUE(welt->bereit);
    CLand* deutschland = CLand::GetLandByTyp(CTestwelt::kDeutschland);
    ASSERT_TRUE(deutschland);
    EXPECT_FALSE(deutschland->HatRegionalkarte());
    EXPECT_FALSE(deutschland->GetLandkarte());
    std::vector<CLiga*> regionalligen;
    deutschland->GetLigenDerStufe(regionalligen, 3);
    ASSERT_EQ(regionalligen.size(), 9u);
    // The indexes count from 0, so 5 and 6 are the sixth and seventh league. The link must be
    // there from both sides.
    EXPECT_EQ(regionalligen[5]->GetPartnerLigaId(), regionalligen[6]->GetId());
    EXPECT_EQ(regionalligen[6]->GetPartnerLigaId(), regionalligen[5]->GetId());
    // The other seven leagues have no partner, which -1 stands for.
    for (const std::size_t andere : {0u, 1u, 2u, 3u, 4u, 7u, 8u})
        EXPECT_EQ(regionalligen[andere]->GetPartnerLigaId(), -1) << andere;

    // With its sound bitmap the country gets its map: each region the league whose teams come mostly from it.
    deutschland->InitRegionalkarte();
    ASSERT_TRUE(deutschland->HatRegionalkarte());
    const CLandkarte* karte = deutschland->GetLandkarte();
    ASSERT_TRUE(karte);
    // A set drops repeats: nine different numbers over the regions mean that no league of the nine
    // goes without a region.
    std::set<int> ligen;
    for (int region = 0; region < karte->GetAnzahlRegionen(); ++region) ligen.insert(karte->GetLiga(region));
    EXPECT_EQ(ligen.size(), 9u);
    // -1 would count as one of the nine numbers, so it is ruled out separately: each region has
    // got a league.
    EXPECT_FALSE(ligen.contains(-1));
}

} // namespace
