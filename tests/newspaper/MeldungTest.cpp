#include "newspaper/Meldung.h"

#include "foundation/Archiv.h"
#include "game/Logik.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

// An item's texts come back whole from a savegame, whose record counts each text's length in 16 signed bits: a text
// that the item composes keeps the 32767 units that fit, and the front end's laid-out text is taken only when it fits.
TEST(Meldung, ItsTextsKeepWhatASavegameKeepsAndComeBackWholeFromIt) {
    const std::u16string lang(MAX_SPIELSTAND_TEXT + 100, u'x');
    const std::u16string passend(MAX_SPIELSTAND_TEXT, u'y');
    struct SFall {
        const char* text;
        void (*setze)(CMeldung&, const std::u16string&);
        const std::u16string& (CMeldung::*lies)() const;
        std::u16string erwartetNachLang;
    };
    const SFall faelle[] = {
        {"text", [](CMeldung& m, const std::u16string& t) { m.SetText(t); }, &CMeldung::GetText,
         std::u16string(MAX_SPIELSTAND_TEXT, u'x')},
        {"info", [](CMeldung& m, const std::u16string& t) { m.SetInfoText(t); }, &CMeldung::GetInfoText,
         std::u16string(MAX_SPIELSTAND_TEXT, u'x')},
        {"issue", [](CMeldung& m, const std::u16string& t) { m.SetAusgabeText(t); }, &CMeldung::GetAusgabeText,
         passend},
    };
    for (const SFall& fall : faelle) {
        CMeldung meldung("typ", "gruppe");
        fall.setze(meldung, passend);
        fall.setze(meldung, lang);
        EXPECT_EQ((meldung.*fall.lies)(), fall.erwartetNachLang) << fall.text;
        CLesestrom strom(Gespeichert(meldung));
        CMeldung gelesen;
        gelesen.Load(&strom);
        EXPECT_TRUE(strom.Ok()) << fall.text;
        EXPECT_EQ((gelesen.*fall.lies)(), fall.erwartetNachLang) << fall.text << " after a reload";
    }
}

namespace {

void Haenge(Bytes& bytes, const void* wert, std::size_t n) {
    const auto* von = static_cast<const std::uint8_t*>(wert);
    bytes.insert(bytes.end(), von, von + n);
}
template <class T>
void Haenge(Bytes& bytes, T wert) {
    Haenge(bytes, &wert, sizeof wert);
}
/// A list of one value: its u32 count and the value.
template <class T>
void HaengeEins(Bytes& bytes, T wert) {
    Haenge(bytes, std::uint32_t{1});
    Haenge(bytes, wert);
}

/// The record of an item with every text and one entry in every list, in the order in which a savegame holds it;
/// the front end's laid-out text only where the savegame's version has it.
Bytes Satz(bool mitAusgabeText) {
    Bytes b;
    Haenge(b, std::uint8_t{2});
    Haenge(b, "ab", 2);
    Haenge(b, std::uint8_t{1});
    Haenge(b, "c", 1);
    for (const char16_t zeichen : {u'T', u'I', u'A'}) {
        if (zeichen == u'A' && !mitAusgabeText) continue;
        Haenge(b, std::int16_t{1});
        Haenge(b, zeichen);
    }
    Haenge(b, std::int16_t{0});
    HaengeEins(b, std::int32_t{1});
    HaengeEins(b, std::int32_t{2});
    HaengeEins(b, std::int32_t{3});
    HaengeEins(b, std::int32_t{4});
    Haenge(b, std::int32_t{2}); // the kind of person comes before his country
    Haenge(b, std::int32_t{-1});
    for (const std::int32_t wert : {5, 6, -7, 8, 9, 10}) HaengeEins(b, wert);
    HaengeEins(b, std::uint32_t{11});
    HaengeEins(b, 1.5f);
    return b;
}

} // namespace

// A savegame holds an item as its two keys with one length byte each, its four texts, and its twelve lists, the
// persons (id, kind, country) between the countries and the leagues; a savegame older than the front end's laid-out
// text lacks that text, and the item reads the rest all the same.
TEST(Meldung, ItsRecordHoldsTheKeysTextsAndListsInTheirOrder) {
    CMeldung meldung("ab", "c");
    meldung.SetAusgabeText(u"A");
    meldung.SetText(u"T");
    meldung.SetInfoText(u"I");
    const int positionen[] = {meldung.AddVereinId(1),  meldung.AddTeamId(2),
                              meldung.AddLandId(3),    meldung.AddPersonId(4, PersonenArt::Schiedsrichter),
                              meldung.AddLigaId(5),    meldung.AddSpielerId(6),
                              meldung.AddZahl(-7),     meldung.AddSpielberichtId(8),
                              meldung.AddVerbandId(9), meldung.AddPokalId(10),
                              meldung.AddWert(11),     meldung.AddKommazahl(1.5f)};
    for (const int position : positionen) EXPECT_EQ(position, 0);
    EXPECT_EQ(Gespeichert(meldung), Satz(true));

    std::uint32_t& version = GetLogik()->GetSavegameHeader()->m_u32Version;
    const std::uint32_t vorher = version;
    for (const bool alt : {false, true}) {
        version = alt ? 6000022 : 6000023;
        CLesestrom strom(Satz(!alt));
        CMeldung gelesen("x", "y");
        gelesen.AddVereinId(99);
        gelesen.Load(&strom);
        EXPECT_TRUE(strom.Ok()) << alt;
        EXPECT_EQ(gelesen.GetTyp(), "ab");
        EXPECT_EQ(gelesen.GetTypCrc(), 0x9E83486Du) << "the CRC-32 of the key";
        EXPECT_EQ(gelesen.GetGruppeCrc(), 0x06B9DF6Fu);
        EXPECT_EQ(CMeldung().GetTypCrc(), 0u);
        EXPECT_EQ(gelesen.GetText(), u"T");
        EXPECT_EQ(gelesen.GetAusgabeText(), alt ? u"" : u"A");
        EXPECT_EQ(gelesen.GetZahl(0), -7);
        EXPECT_EQ(gelesen.GetZahl(1), -1) << "one number, read once: the old list is gone";
        EXPECT_EQ(gelesen.GetWert(0), 11u);
        EXPECT_EQ(gelesen.GetKommazahl(0), 1.5f);
        EXPECT_EQ(gelesen.GetKommazahl(1), 0.0f);
        if (!alt) {
            EXPECT_EQ(Gespeichert(gelesen), Satz(true));
        }
    }
    version = vorher;
}
