#include "newspaper/Meldung.h"

#include "foundation/Archiv.h"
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
