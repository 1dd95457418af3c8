// Records from a network peer against the version of the savegame that the receiving game was loaded from: a peer
// writes every record as this game writes it, so that each is read whole, whatever that version; only a newspaper
// keeps the layout of the savegame that held it, and is read by the version that its sender names.
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TransferLogik.h"
#include "contracts/Verhandlung.h"
#include "economy/Vereinskapital.h"
#include "events/MeldungsEreignisse.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "newspaper/Meldung.h"
#include "people/Spieler.h"
#include "spielkern/SavegameHeader.h"
#include "support/Managerwelt.h"
#include "support/Strom.h"
#include "world/Land.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

class Paketversion : public TManagerwelt<Paketversion> {
protected:
    /// Runs `lies` while the game's savegame version is the given one.
    static void MitVersion(std::uint32_t version, const std::function<void()>& lies) {
        std::uint32_t& gemerkt = GetLogik()->GetSavegameHeader()->m_u32Version;
        const std::uint32_t vorher = std::exchange(gemerkt, version);
        lies();
        gemerkt = vorher;
    }
};

struct SSatz {
    const char* name;
    std::function<void(CSpielstand*)> schreibe;
    std::function<void(CSpielstand*)> lies;
};

template <class T>
SSatz Satz(const char* name, T* objekt) {
    return {name, [objekt](CSpielstand* strom) { objekt->Save(strom); },
            [objekt](CSpielstand* strom) { objekt->Load(strom); }};
}

TEST_F(Paketversion, EveryRecordFromAPeerIsReadWholeInAGameLoadedFromAnOlderSavegame) {
    ASSERT_TRUE(s_pWelt->bereit);
    CVerein* verein = s_pWelt->Verein();
    ASSERT_NE(verein, nullptr);
    CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(verein);
    ASSERT_NE(teile, nullptr);
    CLand* land = *Verwaltung<CLand>().begin();
    CSpieler* spieler = *Verwaltung<CSpieler>().begin();
    CSpielerVertrag* vertrag = *Verwaltung<CSpielerVertrag>().begin();
    ASSERT_TRUE(land && spieler && vertrag);
    NVerhandlung::CVerhandlung verhandlung;
    CEreignisMenuaufruf aufruf(*GetLogik()->GetDatum(), MenuArt::Befehl);

    const SSatz saetze[] = {
        Satz("country", land),
        Satz("player", spieler),
        Satz("player's contract", vertrag),
        {"club", [verein](CSpielstand* strom) { verein->Save(strom); },
         [verein](CSpielstand* strom) { verein->LadeVerein(strom); }},
        {"manager's club parts", [teile](CSpielstand* strom) { teile->Save(strom); },
         [teile](CSpielstand* strom) { teile->Load(strom, -1); }},
        Satz("club's finances", &teile->GetFinanzen()),
        Satz("negotiation", &verhandlung),
        Satz("menu call", &aufruf),
        Satz("transfer logic", CTransferLogik::Instance()),
    };
    for (const SSatz& satz : saetze) {
        // A read drops what no record brings back (the front end's lists): the record of a read one is the measure.
        const Bytes vorher = Geschrieben(satz.schreibe);
        CLesestrom eigen(vorher);
        satz.lies(&eigen);
        ASSERT_TRUE(eigen.Ok() && eigen.AmEnde()) << satz.name;
        const Bytes geschrieben = Geschrieben(satz.schreibe);
        // Below every version from which these records have gained a field.
        MitVersion(6000000, [&] {
            CLesestrom strom(geschrieben);
            satz.lies(&strom);
            EXPECT_TRUE(strom.Ok()) << satz.name;
            EXPECT_TRUE(strom.AmEnde()) << satz.name;
        });
        EXPECT_EQ(Geschrieben(satz.schreibe), geschrieben) << satz.name;
    }
}

// The newspaper that a server sends its user's client is the one that the savegame held, as that savegame's version
// wrote it; an item of a savegame before its third text has none, and the texts and lists after it stand.
TEST_F(Paketversion, ANewspaperItemOfAnOlderSavegameIsReadByItsVersionAlsoFromAPackage) {
    CMeldung meldung("typ", "gruppe");
    meldung.SetText(u"Text");
    meldung.SetInfoText(u"Info");
    meldung.AddZahl(17);
    Bytes alt = Gespeichert(meldung);
    // The third text (empty: its i16 length alone) follows the two keys and the first two texts.
    const std::size_t dritter = (1 + 3) + (1 + 6) + (2 + 2 * 4) + (2 + 2 * 4);
    ASSERT_GT(alt.size(), dritter + 2);
    ASSERT_EQ(alt[dritter], 0);
    ASSERT_EQ(alt[dritter + 1], 0);
    alt.erase(alt.begin() + dritter, alt.begin() + dritter + 2);

    for (const auto& fall : {std::pair{6000022u, alt}, std::pair{CSavegameHeader::VERSION, Gespeichert(meldung)}}) {
        const std::uint32_t version = fall.first;
        const Bytes& satz = fall.second;
        CMeldung gelesen;
        MitVersion(version, [&] {
            CLesestrom strom(satz);
            gelesen.Load(&strom);
            EXPECT_TRUE(strom.Ok()) << version;
            EXPECT_TRUE(strom.AmEnde()) << version;
        });
        EXPECT_EQ(gelesen.GetText(), u"Text") << version;
        EXPECT_EQ(gelesen.GetInfoText(), u"Info") << version;
        EXPECT_TRUE(gelesen.GetAusgabeText().empty()) << version;
        EXPECT_EQ(Gespeichert(gelesen), Gespeichert(meldung)) << version;
    }
}

} // namespace
