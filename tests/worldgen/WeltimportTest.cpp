#include "clubs/Verein.h"
#include "foundation/Pruefsumme.h"
#include "foundation/Verwaltung.h"
#include "spielkern/ILogik.h"
#include "spielkern/LaenderTyp.h"
#include "spielkern/Signale.h"
#include "spielkern/Weltexport.h"
#include "support/Neuspiel.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Verband.h"

#include <gtest/gtest.h>
#include <sigc++/sigc++.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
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

/// Makes a new game of these countries from the caches as they lie, and lets the check look at it while it stands.
bool MacheNeuesSpiel(const std::vector<LaenderTyp>& laender, std::int32_t unterligen,
                     const std::function<void()>& pruefe) {
    ILogik* logik = nullptr;
    std::int32_t ergebnis = -1;
    const auto empfange = [&](std::uint32_t code, void* daten) {
        if (static_cast<Signal>(code) == Signal::NeuesSpielFertig && daten)
            ergebnis = *static_cast<const std::int32_t*>(daten);
        return 0;
    };
    const bool gemacht = StarteNeuesSpiel(logik, empfange, laender, unterligen) && ergebnis == 0;
    if (gemacht) pruefe();
    SpielkernRelease(&logik);
    return gemacht;
}

/// A new game of these countries: the number of clubs of Austria and of Switzerland, and whether Switzerland is
/// simulated in full.
struct SNeuesSpiel {
    bool gemacht = false;
    std::size_t oesterreich = 0, schweiz = 0;
    bool schweizVoll = false;

    explicit SNeuesSpiel(const std::vector<LaenderTyp>& laender) {
        gemacht = MacheNeuesSpiel(laender, 0, [&] {
            const CLand* a = CLand::GetLandByTyp(LaenderTyp::AUT);
            const CLand* s = CLand::GetLandByTyp(LaenderTyp::SUI);
            if (!a || !s) return;
            oesterreich = a->GetVereine().size();
            schweiz = s->GetVereine().size();
            schweizVoll = s->IstSpielbar();
        });
        gemacht = gemacht && oesterreich + schweiz > 0;
    }
};

/// A league record of a land file: where it lies, its level's byte, its name and its clubs' keys. A record is the
/// league's 92 bytes, its name counted in 16 bits and its keys counted in 32.
struct SLigasatz {
    std::size_t stufe = 0;
    std::u16string name;
    std::vector<std::uint32_t> keys;
};

std::vector<SLigasatz> Ligasaetze(const std::string& datei) {
    std::uint32_t anzahl = 0, ab = 0;
    std::memcpy(&anzahl, datei.data() + 8, 4);
    std::memcpy(&ab, datei.data() + 32, 4);
    std::vector<SLigasatz> ligen(anzahl);
    for (SLigasatz& liga : ligen) {
        liga.stufe = ab + 13;
        std::int16_t laenge = 0;
        std::memcpy(&laenge, datei.data() + ab + 92, 2);
        liga.name.resize(static_cast<std::size_t>(std::max<int>(laenge, 0)));
        std::memcpy(liga.name.data(), datei.data() + ab + 94, 2 * liga.name.size());
        ab += 94 + 2 * static_cast<std::uint32_t>(liga.name.size());
        std::uint32_t keys = 0;
        std::memcpy(&keys, datei.data() + ab, 4);
        liga.keys.resize(keys);
        std::memcpy(liga.keys.data(), datei.data() + ab + 4, 4 * keys);
        ab += 4 + 4 * keys;
    }
    return ligen;
}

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

// A club whose two teams two leagues list has its first team in the league of the higher of the four levels of the
// pyramid. Leagues of any other level rank alike below them: the league that lists the club first keeps its first
// team, whatever their levels' numbers.
TEST(Weltimport, AClubsFirstTeamPlaysInTheLeagueOfTheHigherClassAndOfTheFirstListingAmongEquals) {
    ASSERT_TRUE(InitExporter());
    const std::filesystem::path pfad = "Data.Velka/BinExport/land_12.bin";
    const std::string heil = Inhalt(pfad);
    ASSERT_EQ(NPruefsumme::Pruefe(heil), NPruefsumme::Schluss::Stimmt);
    std::string datei = heil.substr(0, heil.size() - NPruefsumme::SCHLUSS);
    const std::vector<SLigasatz> ligen = Ligasaetze(datei);
    const auto liga = [&](std::u16string_view name) { return std::ranges::find(ligen, name, &SLigasatz::name); };
    const auto erste = liga(u"Erste Liga");
    const auto vierte = liga(u"Vierte Liga Nord");
    ASSERT_NE(erste, ligen.end());
    ASSERT_NE(vierte, ligen.end());
    ASSERT_LT(erste, vierte);
    // A club of the first division whose second team plays in the fourth.
    const auto beide = std::ranges::find_if(
        vierte->keys, [&](std::uint32_t key) { return std::ranges::find(erste->keys, key) != erste->keys.end(); });
    ASSERT_NE(beide, vierte->keys.end());
    const auto key = static_cast<std::int32_t>(*beide);

    const struct {
        std::uint8_t ersteStufe, vierteStufe;
        const char16_t* profis;
        const char16_t* amateure;
    } faelle[] = {
        {0, 7, u"Erste Liga", u"Vierte Liga Nord"},
        {7, 0, u"Vierte Liga Nord", u"Erste Liga"},
        {7, 4, u"Erste Liga", u"Vierte Liga Nord"},
        {4, 7, u"Erste Liga", u"Vierte Liga Nord"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << int{fall.ersteStufe} << " " << int{fall.vierteStufe});
        datei[erste->stufe] = static_cast<char>(fall.ersteStufe);
        datei[vierte->stufe] = static_cast<char>(fall.vierteStufe);
        Schreibe(pfad, NPruefsumme::MitPruefsumme(datei));
        std::u16string profis, amateure;
        const bool gemacht = MacheNeuesSpiel({LaenderTyp::GER}, 3, [&] {
            for (const CVerein* verein : CLand::GetLandByTyp(LaenderTyp::GER)->GetVereine()) {
                if (verein->GetDBId() != key) continue;
                for (const auto& [id, name] :
                     {std::pair{verein->GetProfisId(), &profis}, {verein->GetAmateureId(), &amateure}}) {
                    const CTeam* team = Finde<CTeam>(id);
                    if (const CLiga* l = team ? team->GetLigaObjekt() : nullptr) *name = l->GetName();
                }
            }
        });
        Schreibe(pfad, heil);
        ASSERT_TRUE(gemacht);
        EXPECT_TRUE(profis == fall.profis);
        EXPECT_TRUE(amateure == fall.amateure);
    }
}

// A country simulated in full takes every club of its file where its lowest league is of the pyramid's lowest level
// or the level below it may be played; otherwise as many as its region's quota, 12 in Europe, or four for each of its
// lowest leagues, whichever is more. A lowest league of a level outside the four of the pyramid has no level below it.
// Austria's file holds 120 clubs, ten of them in its first division; without lower divisions its second is not made.
TEST(Weltimport, ACountryWhoseLowestLeagueLiesOutsideThePyramidTakesItsQuotaOfFreeClubs) {
    ASSERT_TRUE(InitExporter());
    const std::string heil = Inhalt(kOesterreichsDatei);
    ASSERT_EQ(NPruefsumme::Pruefe(heil), NPruefsumme::Schluss::Stimmt);
    std::string datei = heil.substr(0, heil.size() - NPruefsumme::SCHLUSS);
    const std::vector<SLigasatz> ligen = Ligasaetze(datei);
    ASSERT_EQ(ligen.size(), 2u);
    ASSERT_EQ(ligen[0].keys.size(), 10u);
    const struct {
        char stufe;
        std::size_t vereine;
    } faelle[] = {{0, 120}, {7, 10 + 12}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(int{fall.stufe});
        datei[ligen[0].stufe] = fall.stufe;
        Schreibe(kOesterreichsDatei, NPruefsumme::MitPruefsumme(datei));
        std::size_t vereine = 0;
        const bool gemacht = MacheNeuesSpiel(
            {LaenderTyp::AUT}, 0, [&] { vereine = CLand::GetLandByTyp(LaenderTyp::AUT)->GetVereine().size(); });
        Schreibe(kOesterreichsDatei, heil);
        ASSERT_TRUE(gemacht);
        EXPECT_EQ(vereine, fall.vereine);
    }
}

/// Germany's land file as the caches hold it, without its checksum, and its league records; the file is put back as
/// it was when the object goes.
struct SDeutscheLigen {
    const std::filesystem::path pfad = "Data.Velka/BinExport/land_12.bin";
    const std::string heil = Inhalt(pfad);
    std::string datei = heil.substr(0, heil.size() - NPruefsumme::SCHLUSS);
    const std::vector<SLigasatz> ligen = Ligasaetze(datei);

    ~SDeutscheLigen() { Schreibe(pfad, heil); }
    /// A league record begins with its key; its club keys follow its name and their count.
    char* Key(const SLigasatz& liga) { return datei.data() + liga.stufe - 13; }
    char* Vereinskeys(const SLigasatz& liga) { return datei.data() + liga.stufe - 13 + 94 + 2 * liga.name.size() + 4; }
    /// The first club's country: the u32 at 152 of his block, whose place ends his entry of the index after the head.
    void SetzeVereinslandtyp(std::int32_t typ) {
        std::uint32_t ab = 0;
        std::memcpy(&ab, datei.data() + 48 + 16, 4);
        std::memcpy(datei.data() + ab + 152, &typ, 4);
    }
    bool MacheNeuesSpiel(const std::function<void()>& pruefe) {
        Schreibe(pfad, NPruefsumme::MitPruefsumme(datei));
        return ::MacheNeuesSpiel({LaenderTyp::GER}, 3, pruefe);
    }
};

// A league names the league above it by its ID. Where two league records of a land file share a key, the first of
// them is the league of that key; the second is still made, and names the league above it as every league does, by
// the ID of the first league of its key or by none, never by the key itself.
TEST(Weltimport, EveryLeagueNamesTheLeagueAboveItByItsIDWhereTwoLeagueRecordsShareAKey) {
    ASSERT_TRUE(InitExporter());
    SDeutscheLigen deutsche;
    ASSERT_GE(deutsche.ligen.size(), 3u);
    const SLigasatz& zweite = deutsche.ligen[1];
    ASSERT_TRUE(zweite.name == u"Zweite Liga");
    // The league after the second division takes the second division's key.
    std::memcpy(deutsche.Key(deutsche.ligen[2]), deutsche.Key(zweite), 4);
    const bool gemacht = deutsche.MacheNeuesSpiel([&] {
        const CLand* land = CLand::GetLandByTyp(LaenderTyp::GER);
        std::size_t ligen = 0;
        for (const CLiga* liga : Verwaltung<CLiga>()) {
            if (liga->GetLandId() != land->GetId()) continue;
            ++ligen;
            SCOPED_TRACE(testing::Message() << liga->GetId());
            const int ober = liga->GetUebergeordneteLigaId();
            const CLiga* oberliga = ober == -1 ? nullptr : Finde<CLiga>(ober);
            EXPECT_TRUE(ober == -1 ||
                        (oberliga && oberliga->GetId() == ober && oberliga->GetLandId() == land->GetId()));
            if (liga->GetName() == u"Zweite Liga") {
                EXPECT_TRUE(oberliga && oberliga->GetName() == u"Erste Liga");
            }
        }
        EXPECT_EQ(ligen, deutsche.ligen.size());
    });
    ASSERT_TRUE(gemacht);
}

// A league names its association by the association's database key. The associations that the countries make
// themselves carry the key 0, which names no association of the database: a league whose key is 0 has none, and is
// not taken into the first country's own association.
TEST(Weltimport, ALeagueWhoseAssociationKeyIsZeroBelongsToNoAssociation) {
    ASSERT_TRUE(InitExporter());
    SDeutscheLigen deutsche;
    ASSERT_GE(deutsche.ligen.size(), 2u);
    ASSERT_TRUE(deutsche.ligen[1].name == u"Zweite Liga");
    // The association key is the u32 at 4 of the league's record.
    char* const schluessel = deutsche.Key(deutsche.ligen[1]) + 4;
    std::uint32_t bisher = 0;
    std::memcpy(&bisher, schluessel, 4);
    ASSERT_NE(bisher, 0u);
    std::memset(schluessel, 0, 4);
    const bool gemacht = deutsche.MacheNeuesSpiel([&] {
        ASSERT_NE(CVerband::FindeVerband(0), nullptr) << "a country's own association carries the key 0";
        std::size_t gesehen = 0;
        for (const CLiga* liga : Verwaltung<CLiga>()) {
            if (liga->GetName() == u"Zweite Liga") {
                ++gesehen;
                EXPECT_EQ(liga->GetVerbandId(), -1);
            } else if (liga->GetName() == u"Erste Liga") {
                const CVerband* verband = Finde<CVerband>(liga->GetVerbandId());
                EXPECT_TRUE(verband && verband->GetDatenbankId() == static_cast<std::int32_t>(bisher));
            }
        }
        EXPECT_EQ(gesehen, 1u);
    });
    ASSERT_TRUE(gemacht);
}

// A club's second team never plays in his first team's league: a league that lists a club again gives his second
// team no place in it.
TEST(Weltimport, ALeagueThatListsAClubTwiceTakesOnlyHisFirstTeam) {
    ASSERT_TRUE(InitExporter());
    SDeutscheLigen deutsche;
    // In every league each second club's key becomes the key before it.
    for (const SLigasatz& liga : deutsche.ligen) {
        char* keys = deutsche.Vereinskeys(liga);
        for (std::size_t i = 1; i < liga.keys.size(); i += 2) std::memcpy(keys + 4 * i, keys + 4 * (i - 1), 4);
    }
    std::size_t zweiteTeams = 0;
    const bool gemacht = deutsche.MacheNeuesSpiel([&] {
        for (const CVerein* verein : CLand::GetLandByTyp(LaenderTyp::GER)->GetVereine()) {
            const CTeam* profis = Finde<CTeam>(verein->GetProfisId());
            const CTeam* amateure = Finde<CTeam>(verein->GetAmateureId());
            if (!profis || !amateure || !amateure->GetLigaObjekt()) continue;
            ++zweiteTeams;
            EXPECT_NE(profis->GetLigaId(), amateure->GetLigaId()) << verein->GetId();
        }
    });
    ASSERT_TRUE(gemacht);
    EXPECT_GT(zweiteTeams, 0u);
}

// A land file holds the leagues of its own country, which list clubs that its index holds, and clubs of the
// countries of the country list. One that the export could not have written so, on which a new game would fail, is
// damaged: it is written anew, at the front end's start and by a new game, which is then made from it.
TEST(Weltimport, ALandFileOnWhichANewGameWouldFailIsDamaged) {
    ASSERT_TRUE(InitExporter());
    const auto fremd = static_cast<std::int32_t>(LaenderTyp::AUT);
    const struct {
        const char* fall;
        std::function<void(SDeutscheLigen&)> aendere;
    } faelle[] = {
        {"a league of another country",
         [&](SDeutscheLigen& d) { d.datei[d.ligen[0].stufe + 1] = static_cast<char>(fremd); }},
        {"a league listing a club that the file lacks",
         [](SDeutscheLigen& d) {
             const std::uint32_t key = 0xFFFF'FFF0;
             std::memcpy(d.Vereinskeys(d.ligen.back()), &key, 4);
         }},
        {"a club of no country's type", [](SDeutscheLigen& d) { d.SetzeVereinslandtyp(0); }},
        {"a club of a type beyond the game's",
         [](SDeutscheLigen& d) { d.SetzeVereinslandtyp(ANZAHL_LAENDERTYPEN + 1); }},
        // A club is read by the key of his entry and known by the key of his record, at 152 - 4 of his block: one
        // whose keys differ, or whose entry names another club's block, would be that other club made twice.
        {"a club whose record gives another key than his entry",
         [](SDeutscheLigen& d) {
             std::uint32_t ab = 0;
             std::memcpy(&ab, d.datei.data() + 48 + 16, 4);
             const std::uint32_t key = 0xFFFF'FFF0;
             std::memcpy(d.datei.data() + ab + 148, &key, 4);
         }},
        {"two entries naming one club's block",
         [](SDeutscheLigen& d) { std::memcpy(d.datei.data() + 48 + 20 + 16, d.datei.data() + 48 + 16, 4); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        SDeutscheLigen deutsche;
        fall.aendere(deutsche);
        const std::string kaputt = NPruefsumme::MitPruefsumme(deutsche.datei);
        Schreibe(deutsche.pfad, kaputt);
        ASSERT_TRUE(InitExporter());
        EXPECT_TRUE(Inhalt(deutsche.pfad) == deutsche.heil);

        Schreibe(deutsche.pfad, kaputt);
        EXPECT_TRUE(::MacheNeuesSpiel({LaenderTyp::GER}, 3, [] {}));
        EXPECT_TRUE(Inhalt(deutsche.pfad) == deutsche.heil);
    }
}
