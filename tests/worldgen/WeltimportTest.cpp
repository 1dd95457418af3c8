#include "foundation/Pruefsumme.h"
#include "spielkern/ILogik.h"
#include "spielkern/LaenderTyp.h"
#include "spielkern/Signale.h"
#include "spielkern/Weltexport.h"
#include "support/Neuspiel.h"
#include "world/Land.h"

#include <gtest/gtest.h>
#include <sigc++/sigc++.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kOesterreichsDatei = "Data.Velka/BinExport/land_56.bin";

std::string Inhalt(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

void Schreibe(const std::filesystem::path& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << inhalt;
}

/// Austria's land file with every club record giving Switzerland as the club's country: the index of the clubs
/// follows the 48-byte head, each entry of 20 bytes ending with where the club's block begins, whose record holds the
/// country type at byte 152.
std::string OesterreichsVereineAlsSchweizer(std::string datei) {
    datei.resize(datei.size() - NPruefsumme::SCHLUSS);
    std::uint32_t vereine = 0;
    std::memcpy(&vereine, datei.data() + 12, 4);
    const auto schweiz = static_cast<std::int32_t>(LaenderTyp::SUI);
    for (std::uint32_t i = 0; i < vereine; ++i) {
        std::uint32_t ab = 0;
        std::memcpy(&ab, datei.data() + 48 + 20 * i + 16, 4);
        std::memcpy(datei.data() + ab + 152, &schweiz, 4);
    }
    return NPruefsumme::MitPruefsumme(datei);
}

/// A new game of these countries, made from the caches as they lie; the number of clubs of Austria and of
/// Switzerland, and whether Switzerland is simulated in full.
struct SNeuesSpiel {
    bool gemacht = false;
    std::size_t oesterreich = 0, schweiz = 0;
    bool schweizVoll = false;

    explicit SNeuesSpiel(const std::vector<LaenderTyp>& laender) {
        ILogik* logik = nullptr;
        std::int32_t ergebnis = -1;
        const auto empfange = [&](std::uint32_t code, void* daten) {
            if (static_cast<Signal>(code) == Signal::NeuesSpielFertig && daten)
                ergebnis = *static_cast<const std::int32_t*>(daten);
            return 0;
        };
        if (StarteNeuesSpiel(logik, empfange, laender, 0) && ergebnis == 0) {
            const CLand* a = CLand::GetLandByTyp(LaenderTyp::AUT);
            const CLand* s = CLand::GetLandByTyp(LaenderTyp::SUI);
            gemacht = a && s;
            if (gemacht) {
                oesterreich = a->GetVereine().size();
                schweiz = s->GetVereine().size();
                schweizVoll = s->IstSpielbar();
            }
        }
        SpielkernRelease(&logik);
    }
};

} // namespace

// A club's country is the one its record gives, whichever country's file holds it. Another country's clubs do not
// count as a country's own: a chosen country is still built from its own file, with its leagues, and a country that
// is not simulated in full still gets its share of free clubs from its own file.
TEST(Weltimport, ClubsOfAnotherCountrysFileTakeNoCountrysOwnClubsOrLeagues) {
    ASSERT_TRUE(InitExporter());
    const SNeuesSpiel wieGeliefert({LaenderTyp::AUT});
    ASSERT_TRUE(wieGeliefert.gemacht);
    ASSERT_GT(wieGeliefert.oesterreich, 0u);
    ASSERT_GT(wieGeliefert.schweiz, 0u);
    ASSERT_FALSE(wieGeliefert.schweizVoll);

    const std::string heil = Inhalt(kOesterreichsDatei);
    ASSERT_EQ(NPruefsumme::Pruefe(heil), NPruefsumme::Schluss::Stimmt);
    Schreibe(kOesterreichsDatei, OesterreichsVereineAlsSchweizer(heil));
    const SNeuesSpiel nurOesterreich({LaenderTyp::AUT});
    const SNeuesSpiel beide({LaenderTyp::AUT, LaenderTyp::SUI});
    Schreibe(kOesterreichsDatei, heil);

    ASSERT_TRUE(nurOesterreich.gemacht);
    EXPECT_EQ(nurOesterreich.oesterreich, 0u);
    EXPECT_EQ(nurOesterreich.schweiz, wieGeliefert.oesterreich + wieGeliefert.schweiz);
    EXPECT_FALSE(nurOesterreich.schweizVoll);
    ASSERT_TRUE(beide.gemacht);
    EXPECT_TRUE(beide.schweizVoll);
    EXPECT_GT(beide.schweiz, wieGeliefert.oesterreich);
}
