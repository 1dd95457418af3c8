#include "newspaper/Texte.h"
#include "foundation/Random.h"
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
