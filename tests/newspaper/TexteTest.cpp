#include "newspaper/Texte.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "game/SignalVerbindungen.h"
#include "newspaper/Definitionen.h"
#include "newspaper/MeldungCreator.h"
#include "platform/Text.h"
#include "spielkern/ZornaPacket.h"

#include <gtest/gtest.h>

namespace {

/// Answers every request for a text with its key, so that a composed text shows which keys were drawn.
class CSchluesselAlsText {
public:
    CSchluesselAlsText() {
        m_Verbindung = GetSignal()->GetVerbindungen().signal1.connect([](std::uint32_t code, void* daten) {
            if (static_cast<Signal>(code) == Signal::Textanfrage && daten) {
                auto* anfrage = static_cast<CLokaToolStr*>(daten);
                anfrage->m_wstrText = Erweitert(anfrage->m_strSchluessel);
            }
            return 0;
        });
    }
    ~CSchluesselAlsText() { m_Verbindung.disconnect(); }

private:
    sigc::connection m_Verbindung;
};

SMeldungData KurzeMeldung() {
    SMeldungData daten;
    daten.m_TextIds["template"] = {"V0 %1 %2", "V1 %1 %2"};
    daten.m_TextIds["heading"] = {"K0", "K1"};
    daten.m_TextIds["body"] = {"T0", "T1"};
    return daten;
}

} // namespace

TEST(Texte, AShortItemDrawsItsThreeTextsInTheOrderAsked) {
    const CSchluesselAlsText texte;
    const SMeldungData daten = KurzeMeldung();
    // The game's facade, which each text request asks, is there before the draws: making it seeds the generator.
    GetLogik();
    for (const Textfolge folge : {Textfolge::VorlageTextKopf, Textfolge::KopfTextVorlage}) {
        for (std::uint32_t saat = 1; saat <= 8; ++saat) {
            g_Random.Seed(saat);
            const int erste = Zufall(2), zweite = Zufall(2), dritte = Zufall(2);
            const int vorlage = folge == Textfolge::VorlageTextKopf ? erste : dritte;
            const int kopf = folge == Textfolge::VorlageTextKopf ? dritte : erste;
            const std::string erwartet =
                "V" + std::to_string(vorlage) + " K" + std::to_string(kopf) + " T" + std::to_string(zweite);
            g_Random.Seed(saat);
            EXPECT_EQ(SetzeKurzmeldung(daten, folge), Erweitert(erwartet)) << "seed " << saat;
        }
    }
}

TEST(Texte, PlaceholdersAreFilledOnceAndThePercentSignIsEscaped) {
    const std::u16string ergebnis = ReplacePlatzhalter(u"%1 and %2, 100%% %3", {u"%2", u"b"});
    EXPECT_EQ(ergebnis, u"%2 and b, 100% %3") << "an inserted text is not searched again; %3 has no parameter";
    EXPECT_EQ(ReplacePlatzhalter(u"%1%1", {u""}), u"");
}

// A placeholder's number may be written in the decimal digits of any script of the basic plane: here "%12", its
// digit one of each block of ten (as the character data of the standard lists them) followed by the next, two.
TEST(Texte, APlaceholderNumberMayBeWrittenInTheDigitsOfAnyScript) {
    const std::u16string einsen = u"\u0031\u0661\u06F1\u07C1\u0967\u09E7\u0A67\u0AE7\u0B67\u0BE7\u0C67\u0CE7\u0D67"
                                  u"\u0DE7\u0E51\u0ED1\u0F21\u1041\u1091\u17E1\u1811\u1947\u19D1\u1A81\u1A91\u1B51"
                                  u"\u1BB1\u1C41\u1C51\uA621\uA8D1\uA901\uA9D1\uA9F1\uAA51\uABF1\uFF11";
    std::vector<std::u16string> parameter;
    for (int i = 1; i <= 12; ++i) parameter.push_back(u"P" + Erweitert(std::to_string(i)));
    for (const char16_t eins : einsen) {
        const std::u16string vorlage = {u'%', eins, static_cast<char16_t>(eins + 1), u'.'};
        EXPECT_EQ(ReplacePlatzhalter(vorlage, parameter), u"P12.") << "digit one U+" << std::hex << +eins;
    }
}
