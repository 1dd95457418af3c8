// The newspaper's definition files, read from the working folder, where data files are looked for first.

#include "newspaper/Definitionen.h"
#include "foundation/Random.h"
#include "newspaper/MeldungCreator.h"
#include "platform/Dateien.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

/// Definition files that stand in for the shipped ones while the object lives; the shipped ones are read again after.
class CEigeneDefinitionen {
public:
    CEigeneDefinitionen(const std::string& vorgaben, const std::string& meldungen) {
        EXPECT_TRUE(NPlattform::SchreibeDatei(NPlattform::ArbeitsPfad(VORGABEN), vorgaben));
        EXPECT_TRUE(NPlattform::SchreibeDatei(NPlattform::ArbeitsPfad(MELDUNGEN), meldungen));
        CZeitungVelka::GetInstance()->Init();
    }
    ~CEigeneDefinitionen() {
        for (const char* datei : {VORGABEN, MELDUNGEN}) NPlattform::LoescheDatei(NPlattform::ArbeitsPfad(datei));
        CZeitungVelka::GetInstance()->Init();
    }
    CEigeneDefinitionen(const CEigeneDefinitionen&) = delete;
    CEigeneDefinitionen& operator=(const CEigeneDefinitionen&) = delete;

private:
    static constexpr const char* VORGABEN = "Zeitung\\Defaults.xml";
    static constexpr const char* MELDUNGEN = "Zeitung\\Meldungen.xml";
};

std::string Meldung(const std::string& typ, const std::string& creator, const std::string& bedingungen = {}) {
    return "<Meldung typ=\"" + typ + "\" creator=\"" + creator +
           "\"><TextIds><Id typ=\"heading\" name=\"ZEITUNG_X\"/>" + "</TextIds><Bedingungen>" + bedingungen +
           "</Bedingungen></Meldung>";
}

} // namespace

// An exclusion names a condition and a value; a definition whose own conditions, or else its creator's defaults, give
// the condition that value is left out, also when the value is empty. The group's own conditions do not count.
TEST(Zeitungsdefinitionen, AnExclusionDropsTheDefinitionsWhoseConditionsOrDefaultsGiveItsValueEvenAnEmptyOne) {
    const std::string leer = "<Paar typ=\"farbe\" wert=\"\"/>";
    const CEigeneDefinitionen dateien(
        "<Defaults><Default creator=\"generic_heading_links\">" + leer + "</Default></Defaults>",
        "<Meldungen><Gruppe name=\"probe\"><Bedingungen>" + leer + "</Bedingungen><AusschlussBedingungen>" + leer +
            "</AusschlussBedingungen>" + Meldung("vorgabe_leer", "generic_heading_links") +
            Meldung("eigene_rot", "generic_heading_links", "<Paar typ=\"farbe\" wert=\"rot\"/>") +
            Meldung("nur_gruppe", "generic_heading_mitte") + Meldung("eigene_leer", "generic_heading_mitte", leer) +
            "</Gruppe></Meldungen>");
    const SGroupData* gruppe = ZeitungsDaten().FindeGruppe("probe");
    ASSERT_NE(gruppe, nullptr);
    std::set<std::string> typen;
    for (const auto& [typ, definitionen] : gruppe->m_Meldungen)
        if (!definitionen.empty()) typen.insert(typ);
    EXPECT_EQ(typen, (std::set<std::string>{"eigene_rot", "nur_gruppe"}));
}

namespace {

/// Runs the group once in each of the issues from `erste` on, preparing each issue as the issue builder does, and
/// gives the number of its items in each.
std::vector<int> MeldungenJeAusgabe(const std::string& name, int erste, int ausgaben) {
    SZeitungData& zeitung = ZeitungsDaten();
    std::vector<int> anzahlen;
    for (int ausgabe = erste; ausgabe < erste + ausgaben; ++ausgabe) {
        zeitung.m_iAusgabe = ausgabe;
        zeitung.m_Rubriken.clear();
        for (auto& [gruppenname, gruppe] : zeitung.m_Gruppen) {
            gruppe.m_iAnzahlDieseAusgabe = 0;
            for (SMeldungData* daten : gruppe.Alle()) {
                daten->m_bVersucht = false;
                daten->m_iAnzahlDieseAusgabe = 0;
            }
        }
        anzahlen.push_back(CZeitungVelka::GetInstance()->RunGruppe(0, name));
    }
    return anzahlen;
}

std::string Werbung(const std::string& attribute = {}) {
    return "<Meldung typ=\"werbung\" creator=\"werbung\" " + attribute +
           "><TextIds><Id typ=\"text\" name=\"ZEITUNG_WERBUNG\"/></TextIds></Meldung>";
}

} // namespace

// Counts and blocks of the definition files are numbers of any size: one beyond what the issue numbers reach blocks
// for good, a sum of counts stays the largest count, and a definition that may appear any number of times fills one
// run of its group with ten thousand items at most.
TEST(Zeitungsdefinitionen, CountsAndBlocksBeyondTheIssueNumbersBlockForGoodAndARunStaysBounded) {
    constexpr int GROESSTE = std::numeric_limits<std::int32_t>::max();
    const std::string gross = std::to_string(GROESSTE);
    const CEigeneDefinitionen dateien(
        "<Defaults/>",
        "<Meldungen><Gruppe name=\"gesperrt\" count=\"1\">" + Werbung("sperre=\"" + gross + "\"") +
            "</Gruppe><Gruppe name=\"gruppe_gesperrt\" count=\"1\"><GruppenBedingungen><Paar "
            "typ=\"sperre\" wert=\"" +
            gross + "\"/></GruppenBedingungen>" + Werbung() + "</Gruppe><Gruppe name=\"viele\" count=\"" + gross +
            "\">" + Werbung("anzahl_pro_ausgabe=\"-1\"") + "</Gruppe><Gruppe name=\"viele\" count=\"" + gross +
            "\"/><Gruppe name=\"spaet_gesperrt\" count=\"1\">" + Werbung("sperre=\"20\"") + "</Gruppe></Meldungen>");
    const int ausgabeVorher = ZeitungsDaten().m_iAusgabe;
    struct SFall {
        const char* gruppe;
        int ersteAusgabe;
        std::vector<int> erwartet;
    };
    const SFall faelle[] = {
        {"gesperrt", 1, {1, 0, 0}},                  // blocked after its use in the first issue, in every one after it
        {"spaet_gesperrt", GROESSTE - 5, {1, 0, 0}}, // a block that reaches beyond the last issue number
        {"gruppe_gesperrt", GROESSTE - 10, {1}},     // the group's block is drawn up to the largest number
        {"viele", 1, {10000}},                       // the sum of two such counts, and a definition without limit
    };
    for (const SFall& fall : faelle)
        EXPECT_EQ(MeldungenJeAusgabe(fall.gruppe, fall.ersteAusgabe, static_cast<int>(fall.erwartet.size())),
                  fall.erwartet)
            << fall.gruppe << " from issue " << fall.ersteAusgabe;
    EXPECT_GT(ZeitungsDaten().FindeGruppe("gruppe_gesperrt")->m_iGesperrtBis, GROESSTE - 10)
        << "blocked beyond the issue in which it was used";
    EXPECT_EQ(ZeitungsDaten().FindeGruppe("viele")->m_iCount, GROESSTE);
    ZeitungsDaten().m_Rubriken.clear();
    ZeitungsDaten().m_iAusgabe = ausgabeVorher;
}

// Each variant of an element is a definition of its own, so a small file could ask for millions: the files give ten
// thousand definitions in all, in the order they are read, and the others are left out.
TEST(Zeitungsdefinitionen, TheFilesGiveTenThousandDefinitionsInAll) {
    std::string gruppen;
    for (const char* name : {"erste", "zweite", "dritte"})
        gruppen += "<Gruppe name=\"" + std::string(name) + "\">" + Werbung("anzahl=\"6000\"") + "</Gruppe>";
    const CEigeneDefinitionen dateien("<Defaults/>", "<Meldungen>" + gruppen + "</Meldungen>");
    std::vector<std::size_t> anzahlen;
    for (const char* name : {"erste", "zweite", "dritte"})
        anzahlen.push_back(ZeitungsDaten().FindeGruppe(name)->Alle().size());
    EXPECT_EQ(anzahlen, (std::vector<std::size_t>{6000, 4000, 0}));
}

// Every definition takes all the text IDs of its element, so a small file could also ask for millions of IDs: the
// files give a hundred thousand IDs in all, and a definition that would get none of them is left out.
TEST(Zeitungsdefinitionen, TheFilesGiveAHundredThousandTextIdsInAll) {
    std::string ids;
    for (int i = 0; i < 200; ++i) ids += "<Id typ=\"text\" name=\"ZEITUNG_WERBUNG_" + std::to_string(i) + "\"/>";
    const CEigeneDefinitionen dateien("<Defaults/>",
                                      "<Meldungen><Gruppe name=\"viele\"><Meldung typ=\"werbung\" creator=\"werbung\" "
                                      "anzahl=\"10000\"><TextIds>" +
                                          ids + "</TextIds></Meldung></Gruppe><Gruppe name=\"danach\">" + Werbung() +
                                          "</Gruppe></Meldungen>");
    const std::vector<SMeldungData*> viele = ZeitungsDaten().FindeGruppe("viele")->Alle();
    ASSERT_EQ(viele.size(), 500u);
    for (const SMeldungData* daten : viele) EXPECT_EQ(daten->m_TextIds.at("text").size(), 200u);
    EXPECT_TRUE(ZeitungsDaten().FindeGruppe("danach")->Alle().empty());
}

// Every definition also copies the conditions of its group and the conditions and consequences of its element: the
// definitions hold a million of them in all, and one that would go beyond is left out with the rest of its element.
TEST(Zeitungsdefinitionen, TheDefinitionsHoldAMillionConditionsAndConsequencesInAll) {
    const auto paare = [](const char* name, int anzahl) {
        std::string text;
        for (int i = 0; i < anzahl; ++i)
            text += "<Paar typ=\"" + std::string(name) + std::to_string(i) + "\" wert=\"1\"/>";
        return text;
    };
    // 300 conditions of the group, 200 of the element of which 100 overlay the group's, and 100 consequences: 500 in
    // each definition, so 2000 of them reach the million.
    const CEigeneDefinitionen dateien(
        "<Defaults/>", "<Meldungen><Gruppe name=\"viele\"><Bedingungen>" + paare("b", 300) +
                           "</Bedingungen><Meldung typ=\"werbung\" creator=\"werbung\" anzahl=\"3000\"><TextIds><Id "
                           "typ=\"text\" name=\"ZEITUNG_WERBUNG\"/></TextIds><Bedingungen>" +
                           paare("b", 100) + paare("e", 100) + "</Bedingungen><Konsequenzen>" + paare("k", 100) +
                           "</Konsequenzen></Meldung></Gruppe><Gruppe name=\"danach\">" + Werbung() +
                           "</Gruppe></Meldungen>");
    const std::vector<SMeldungData*> viele = ZeitungsDaten().FindeGruppe("viele")->Alle();
    ASSERT_EQ(viele.size(), 2000u);
    EXPECT_EQ(viele.back()->m_Bedingungen.size(), 400u);
    EXPECT_EQ(viele.back()->m_Konsequenzen.size(), 100u);
    // A definition without tables of its own still fits.
    EXPECT_EQ(ZeitungsDaten().FindeGruppe("danach")->Alle().size(), 1u);
}

// A savegame's newspaper holds no more than the definition files give: ten thousand definitions, a hundred thousand
// text IDs and a million conditions and consequences, all of which an issue may try for every item. The game writes
// no more, and a record that holds one more is refused.
TEST(Zeitungsdefinitionen, ASavegameHoldsNoMoreDefinitionsTextIdsOrConditionsThanTheFilesGive) {
    std::string ids;
    for (int i = 0; i < 200; ++i) ids += "<Id typ=\"text\" name=\"ZEITUNG_WERBUNG_" + std::to_string(i) + "\"/>";
    std::string paare;
    for (int i = 0; i < 500; ++i) paare += "<Paar typ=\"b" + std::to_string(i) + "\" wert=\"1\"/>";
    const auto ersteDefinition = [](SZeitungData& zeitung) -> SMeldungData& {
        return *zeitung.FindeGruppe("viele")->Alle().front();
    };
    struct SFall {
        const char* name;
        std::string meldung;
        std::function<void(SZeitungData&)> eineMehr;
    };
    const SFall faelle[] = {
        {"definitions", Werbung("anzahl=\"10000\""),
         [](SZeitungData& zeitung) {
             SMeldungData daten;
             daten.m_Typ = "werbung";
             daten.m_pCreator = CreateCreator("werbung");
             daten.m_TextIds["text"] = {"ZEITUNG_WERBUNG"};
             zeitung.FindeGruppe("viele")->m_Meldungen["werbung"].push_back(std::move(daten));
         }},
        {"text IDs",
         "<Meldung typ=\"werbung\" creator=\"werbung\" anzahl=\"500\"><TextIds>" + ids + "</TextIds></Meldung>",
         [&](SZeitungData& zeitung) { ersteDefinition(zeitung).m_TextIds["text"].push_back("ZEITUNG_WERBUNG"); }},
        {"conditions",
         "<Meldung typ=\"werbung\" creator=\"werbung\" anzahl=\"2000\"><TextIds><Id typ=\"text\" "
         "name=\"ZEITUNG_WERBUNG\"/></TextIds><Bedingungen>" +
             paare + "</Bedingungen></Meldung>",
         [&](SZeitungData& zeitung) { ersteDefinition(zeitung).m_Konsequenzen["k"] = "1"; }},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const CEigeneDefinitionen dateien("<Defaults/>", "<Meldungen><Gruppe name=\"viele\">" + fall.meldung +
                                                             "</Gruppe></Meldungen>");
        CZeitungVelka& zeitung = *CZeitungVelka::GetInstance();
        const std::size_t definitionen = ZeitungsDaten().FindeGruppe("viele")->Alle().size();
        for (const bool mehr : {false, true}) {
            if (mehr) fall.eineMehr(ZeitungsDaten());
            CLesestrom strom(Geschrieben([&](CSpielstand* s) { zeitung.Save(s); }));
            zeitung.Load(&strom);
            EXPECT_EQ(strom.Ok(), !mehr);
            SGroupData* gruppe = ZeitungsDaten().FindeGruppe("viele");
            EXPECT_EQ(gruppe ? gruppe->Alle().size() : 0, mehr ? 0 : definitionen);
        }
    }
}

// An issue number counts up from 0 and stays at the largest that 32 bits hold: a savegame's negative number, under
// which no definition would be available for two billion issues, is refused.
TEST(Zeitungsdefinitionen, ASavegamesIssueNumberIsNeverNegative) {
    CZeitungVelka& zeitung = *CZeitungVelka::GetInstance();
    zeitung.Init();
    const int vorher = ZeitungsDaten().m_iAusgabe;
    for (const int ausgabe :
         {0, std::numeric_limits<std::int32_t>::max(), -1, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(ausgabe);
        ZeitungsDaten().m_iAusgabe = ausgabe;
        CLesestrom strom(Geschrieben([&](CSpielstand* s) { zeitung.Save(s); }));
        zeitung.Load(&strom);
        EXPECT_EQ(strom.Ok(), ausgabe >= 0);
        EXPECT_EQ(ZeitungsDaten().m_iAusgabe, ausgabe >= 0 ? ausgabe : 0);
    }
    zeitung.Init();
    ZeitungsDaten().m_iAusgabe = vorher;
}

// The checksum of the listed files is that of their contents joined in list order, a file listed twice counting
// twice; each is read only while it is counted, so that a list that names large files many times needs no more room
// than the largest of them.
TEST(Zeitungsdefinitionen, TheChecksumOfTheListedFilesIsThatOfTheirContentsJoined) {
    struct SDatei {
        const char* name;
        std::string inhalt;
    };
    const SDatei dateien[] = {
        {"Zeitung\\Eins.txt", "ab"}, {"Zeitung\\Zwei.txt", "c"}, {"Zeitung\\Gross.txt", std::string(1 << 20, 'g')}};
    for (const SDatei& datei : dateien)
        ASSERT_TRUE(NPlattform::SchreibeDatei(NPlattform::ArbeitsPfad(datei.name), datei.inhalt));
    const auto liste = [](std::initializer_list<const char*> namen, int mal) {
        std::string xml = "<FileList>";
        for (int i = 0; i < mal; ++i)
            for (const char* name : namen) xml += "<File name=\"" + std::string(name) + "\"/>";
        return xml + "</FileList>";
    };
    const std::string pfad = NPlattform::ArbeitsPfad("Zeitung\\FileList.xml");
    ASSERT_TRUE(NPlattform::SchreibeDatei(
        pfad, liste({"Zeitung\\Eins.txt", "Zeitung\\Fehlt.txt", "Zeitung\\Zwei.txt", "Zeitung\\Eins.txt"}, 1)));
    EXPECT_EQ(CZeitungVelka::ReadFileList(), Pruefsumme("abcab")) << "a file that cannot be read adds nothing";
    constexpr int MAL = 2500;
    ASSERT_TRUE(NPlattform::SchreibeDatei(pfad, liste({"Zeitung\\Gross.txt"}, MAL)));
    const std::string gross(1 << 20, 'g');
    std::uint32_t erwartet = 0;
    for (int i = 0; i < MAL; ++i) erwartet = CRC32Weiter(erwartet, gross.data(), gross.size());
    EXPECT_EQ(CZeitungVelka::ReadFileList(), erwartet);
    NPlattform::LoescheDatei(pfad);
    for (const SDatei& datei : dateien) NPlattform::LoescheDatei(NPlattform::ArbeitsPfad(datei.name));
}

// Reading the conditions, as every start and every run of a group does, leaves them as the files gave them: they are
// saved and sent to the other players as they stand, so a name that was only looked up must not appear in them.
TEST(Zeitungsdefinitionen, ReadingTheConditionsLeavesThemAsTheFilesGaveThem) {
    const CEigeneDefinitionen dateien(
        "<Defaults/>",
        "<Meldungen><Gruppe name=\"erfolg\">" +
            Meldung("mit_bedingung", "headline_erfolg", "<Paar typ=\"erfolg\" wert=\"meister\"/>") +
            Meldung("ohne_bedingung", "headline_erfolg") + "</Gruppe><Gruppe name=\"werbung_frei\" count=\"1\">" +
            Werbung() +
            "</Gruppe><Gruppe name=\"werbung_gesperrt\" count=\"1\"><GruppenBedingungen><Paar typ=\"sperre\" "
            "wert=\"0\"/></GruppenBedingungen>" +
            Werbung() + "</Gruppe></Meldungen>");
    // The group's own conditions are read when one of its items is used.
    for (const char* gruppe : {"werbung_frei", "werbung_gesperrt"}) EXPECT_EQ(MeldungenJeAusgabe(gruppe, 1, 1)[0], 1);

    struct SFall {
        const char* gruppe;
        const char* typ;
        Paare bedingungen;
        Paare gruppenBedingungen;
    };
    const SFall faelle[] = {
        {"erfolg", "mit_bedingung", {{"erfolg", "meister"}}, {}},
        {"erfolg", "ohne_bedingung", {}, {}},
        {"werbung_frei", "werbung", {}, {}},
        {"werbung_gesperrt", "werbung", {}, {{"sperre", "0"}}},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.gruppe) + "/" + fall.typ);
        const SGroupData* gruppe = ZeitungsDaten().FindeGruppe(fall.gruppe);
        ASSERT_NE(gruppe, nullptr);
        EXPECT_EQ(gruppe->m_GruppenBedingungen, fall.gruppenBedingungen);
        const auto definitionen = gruppe->m_Meldungen.find(fall.typ);
        ASSERT_NE(definitionen, gruppe->m_Meldungen.end());
        ASSERT_EQ(definitionen->second.size(), 1u);
        EXPECT_EQ(definitionen->second[0].m_Bedingungen, fall.bedingungen);
    }
}

// The issue number and the counts of uses stop at the largest that their 32 bits hold: a savegame may bring them
// there, and a wrapped one reads as a negative number.
TEST(Zeitungsdefinitionen, TheIssueNumberAndTheCountsOfUsesStopAtTheLargestTheyHold) {
    constexpr int GROESSTE = std::numeric_limits<std::int32_t>::max();
    const CEigeneDefinitionen dateien("<Defaults/>", "<Meldungen><Gruppe name=\"probe\" count=\"1\">" + Werbung() +
                                                         "</Gruppe></Meldungen>");
    SZeitungData& zeitung = ZeitungsDaten();
    const int ausgabeVorher = zeitung.m_iAusgabe;
    SGroupData* gruppe = zeitung.FindeGruppe("probe");
    ASSERT_NE(gruppe, nullptr);
    ASSERT_EQ(gruppe->Alle().size(), 1u);
    SMeldungData& definition = *gruppe->Alle().front();

    struct SFall {
        int vorher;
        int nachher;
    };
    for (const SFall fall : {SFall{7, 8}, SFall{GROESSTE - 1, GROESSTE}, SFall{GROESSTE, GROESSTE}}) {
        SCOPED_TRACE(fall.vorher);
        zeitung.m_iAusgabe = fall.vorher;
        CZeitungVelka::GetInstance()->BeginneAusgabe();
        EXPECT_EQ(zeitung.m_iAusgabe, fall.nachher) << "issue number";

        gruppe->m_iAnzahlGesamt = fall.vorher;
        definition.m_iAnzahlGesamt = fall.vorher;
        definition.m_iLetzteAusgabe = 0;
        definition.m_iGesperrtBis = -1;
        EXPECT_EQ(MeldungenJeAusgabe("probe", 1, 1), std::vector<int>{1});
        EXPECT_EQ(gruppe->m_iAnzahlGesamt, fall.nachher) << "the group's uses";
        EXPECT_EQ(definition.m_iAnzahlGesamt, fall.nachher) << "the definition's uses";
    }
    zeitung.m_Rubriken.clear();
    zeitung.m_iAusgabe = ausgabeVorher;
}
