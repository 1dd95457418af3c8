#include "economy/Ausschreibung.h"
#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "economy/Fanartikelagentur.h"
#include "economy/Vereinskapital.h"
#include "events/FinanzEreignisse.h"
#include "events/KalenderEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/FileHandler.h"
#include "foundation/Random.h"
#include "foundation/Register.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "stadium/Stadion.h"
#include "statistics/Statistik.h"
#include "statistics/StatistikManager.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "world/Land.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

namespace {

void Wort(Bytes& b, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(w >> 8 * i));
}

/// A tender section with two international entries: tender 0 (fixed payment 1000, 2 years) and an empty entry 1.
Bytes Ausschreibungen() {
    Bytes b{203};
    Wort(b, 2);                             // counter
    for (int i = 0; i < 4; ++i) Wort(b, 0); // hidden, contract and bid lists, capacities
    Wort(b, 1);
    Wort(b, SCHLUESSEL_INTERNATIONAL);
    Wort(b, 2);
    Wort(b, 0);
    b.push_back(1);
    b.push_back(202);
    Wort(b, 0);          // id
    Wort(b, 5);          // agency
    Wort(b, 1000);       // fixed payment
    Wort(b, 0);          // share base
    Wort(b, 0x3f800000); // factor 1.0
    b.push_back(2);
    b.push_back(4);
    Wort(b, 3); // condition kind
    Wort(b, 2); // condition value
    Wort(b, 1);
    b.push_back(0);
    Wort(b, 0); // no user tenders
    return b;
}

SGebot Gebot(std::uint8_t jahre) {
    SGebot gebot;
    gebot.m_iAusschreibungId = 0;
    gebot.m_iFestbetrag = 2000;
    gebot.m_iBeteiligungsbasis = 5200;
    gebot.m_u8Laufzeit = jahre;
    gebot.m_i16Chance = 100;
    gebot.m_fFaktor = 1.5f;
    return gebot;
}

struct AusschreibungTest : testing::Test {
    void SetUp() override {
        CLesestrom strom(section);
        CAusschreibung::LoadAlle(&strom);
        ok = strom.Ok();
    }
    void TearDown() override { CAusschreibung::ClearAll(); }
    Bytes section = Ausschreibungen();
    bool ok = false;
};

} // namespace

TEST_F(AusschreibungTest, TheSectionKeepsEmptyEntriesUntilThePurge) {
    ASSERT_TRUE(ok);
    EXPECT_EQ(Geschrieben(CAusschreibung::SaveAlle), section);
    ASSERT_NE(CAusschreibung::FindById(0), nullptr);
    EXPECT_EQ(CAusschreibung::FindById(0)->GetFestbetrag(), 1000u);
    EXPECT_EQ(CAusschreibung::FindById(1), nullptr);
    CAusschreibung::Bereinige();
    EXPECT_EQ(Geschrieben(CAusschreibung::SaveAlle).size(), section.size() - 5);

    CLesestrom kurz(Bytes(section.begin(), section.end() - 10));
    CAusschreibung::LoadAlle(&kurz);
    EXPECT_FALSE(kurz.Ok());
}

namespace {

/// An entry of a registry in a savegame: its key, its ID, and the ID that its tender or agency carries (none when
/// the entry is empty).
struct SEintrag {
    std::int32_t schluessel;
    std::uint32_t id;
    std::optional<std::uint32_t> getragen;
};

/// Each entry under a key of its own; a key that comes twice is read into the same place.
template <class Satz>
void Eintraege(Bytes& b, const std::vector<SEintrag>& eintraege, Satz satz) {
    Wort(b, static_cast<std::uint32_t>(eintraege.size()));
    for (const SEintrag& e : eintraege) {
        Wort(b, static_cast<std::uint32_t>(e.schluessel));
        Wort(b, 1);
        Wort(b, e.id);
        b.push_back(e.getragen ? 1 : 0);
        if (e.getragen) satz(*e.getragen);
    }
}

Bytes Ausschreibungsabschnitt(const std::vector<SEintrag>& bereich, const std::vector<SEintrag>& user) {
    Bytes b{203};
    Wort(b, 10);
    for (int i = 0; i < 4; ++i) Wort(b, 0); // hidden, contract and bid lists, capacities
    const auto satz = [&b](std::uint32_t id) {
        b.push_back(202);
        Wort(b, id);
        for (int i = 0; i < 3; ++i) Wort(b, 0); // agency, fixed payment, share base
        Wort(b, 0x3f800000);                    // factor 1.0
        b.push_back(1);
        b.push_back(4);
        Wort(b, 0);
        Wort(b, 0);
    };
    Eintraege(b, bereich, satz);
    Eintraege(b, user, satz);
    return b;
}

Bytes Agenturabschnitt(const std::vector<SEintrag>& bereich, const std::vector<SEintrag>& user) {
    Bytes b;
    Wort(b, 10); // counter
    Wort(b, 0);  // no catalogue
    const auto satz = [&b](std::uint32_t id) {
        b.push_back(110);
        Wort(b, id);
        for (int i = 0; i < 3; ++i) Wort(b, 0); // scope and category, name, variant
    };
    Eintraege(b, bereich, satz);
    Eintraege(b, user, satz);
    return b;
}

} // namespace

// A savegame enters each tender and each agency once, under the ID that it carries: a won tender leaves its club's
// contracts by its own ID, and a tender finds its agency by the agency's.
TEST(Ausschreibungsregister, ASavegameEntersEachTenderAndAgencyOnceUnderItsOwnId) {
    const std::int32_t land = Zahl(NSpielkern_dll::LaenderTyp::GER);
    struct Fall {
        const char* name;
        std::vector<SEintrag> bereich;
        std::vector<SEintrag> user;
        bool ok;
    };
    const std::vector<Fall> faelle = {
        {"each once", {{land, 1, 1}, {SCHLUESSEL_INTERNATIONAL, 2, 2}, {land, 3, std::nullopt}}, {{7, 4, 4}}, true},
        {"carries another ID", {{land, 1, 2}}, {}, false},
        {"twice under one key", {{land, 1, 1}, {land, 1, 1}}, {}, false},
        {"under two keys", {{land, 1, 1}, {SCHLUESSEL_INTERNATIONAL, 1, 1}}, {}, false},
        {"a pool's and a user's", {{land, 1, 1}}, {{7, 1, 1}}, false},
        {"two users'", {}, {{7, 1, 1}, {8, 1, 1}}, false},
        {"beside an empty entry", {{land, 1, std::nullopt}}, {{7, 1, 1}}, false},
    };
    for (const Fall& fall : faelle) {
        CLesestrom ausschreibungen(Ausschreibungsabschnitt(fall.bereich, fall.user));
        CAusschreibung::LoadAlle(&ausschreibungen);
        EXPECT_EQ(ausschreibungen.Ok(), fall.ok) << "tenders " << fall.name;
        CAusschreibung::ClearAll();

        CLesestrom agenturen(Agenturabschnitt(fall.bereich, fall.user));
        CFanartikelagentur::LoadAlle(&agenturen);
        EXPECT_EQ(agenturen.Ok(), fall.ok) << "agencies " << fall.name;
        CFanartikelagentur::ClearAll();
    }
}

TEST_F(AusschreibungTest, ATenderIsWonByOneClubOnceInASavegame) {
    ASSERT_TRUE(ok);
    struct Fall {
        const char* name;
        std::vector<std::int32_t> erster;
        std::vector<std::int32_t> zweiter;
        bool ok;
    };
    for (const Fall& fall : {Fall{"one club", {0}, {}, true}, Fall{"each its own", {0}, {1}, true},
                             Fall{"twice by one club", {0, 0}, {}, false}, Fall{"by two clubs", {0}, {0}, false}}) {
        CLesestrom frisch(section);
        CAusschreibung::LoadAlle(&frisch);
        CAusschreibung::GetVertraege(11) = fall.erster;
        CAusschreibung::GetVertraege(12) = fall.zweiter;
        CLesestrom strom(Geschrieben(CAusschreibung::SaveAlle));
        CAusschreibung::LoadAlle(&strom);
        EXPECT_EQ(strom.Ok(), fall.ok) << fall.name;
    }
}

TEST_F(AusschreibungTest, ATenderCanBeWonOnlyOnce) {
    // Two clubs bid on the same tender; both agencies say yes, but it can be sold only once.
    CAusschreibung::GetGebote(1).push_back(0);
    CAusschreibung::GetGebote(2).push_back(0);
    CAusschreibung::Entscheide(1, Gebot(2));
    CAusschreibung::Entscheide(2, Gebot(4));
    EXPECT_EQ(CAusschreibung::GetVertraege(1), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(CAusschreibung::GetVertraege(2).empty());
    const CAusschreibung* ausschreibung = CAusschreibung::FindById(0);
    EXPECT_EQ(ausschreibung->GetLaufzeit(), 2);
    EXPECT_EQ(ausschreibung->GetFestbetrag(), 2000u);
    EXPECT_EQ(ausschreibung->GetFaktor(), 1.5f);

    // Each season start counts the contract down; after its last year the tender is open again.
    CAusschreibung::GetLaufende(1).front()->ZaehleSaison(1);
    EXPECT_TRUE(CAusschreibung::IstVergeben(0));
    CAusschreibung::GetLaufende(1).front()->ZaehleSaison(1);
    EXPECT_FALSE(CAusschreibung::IstVergeben(0));
    EXPECT_EQ(ausschreibung->GetLaufzeit(), 0);
    EXPECT_NE(CAusschreibung::FindById(0), nullptr);
}

// Both amounts of a bid are what the agency pays the club; a negative one would come back from the unsigned tender as
// billions. A contract runs one to five years at a factor of 0.5 to 2, and the chance is a percentage: a bid beyond
// them would have the agency pay for seasons on end, or accept for sure. The club's command takes no such bid, and a
// savegame whose pending decision carries one is damaged.
TEST_F(AusschreibungTest, ABidBeyondTheTermsOfAContractIsNoBid) {
    SManagerverein club;
    club.Erzeuge(CDatum(2007, 8, 1));
    CEreignisVerwaltung& ereignisse = GetLogik()->GetEreignisse();
    struct SFall {
        const char* name;
        std::function<void(SGebot&)> setze;
        bool gueltig;
    };
    const SFall faelle[] = {
        {"a fair bid", [](SGebot&) {}, true},
        {"nothing at all asked", [](SGebot& g) { g.m_iFestbetrag = g.m_iBeteiligungsbasis = 0; }, true},
        {"a negative payment", [](SGebot& g) { g.m_iFestbetrag = -1; }, false},
        {"a negative share", [](SGebot& g) { g.m_iBeteiligungsbasis = -52; }, false},
        {"both the least", [](SGebot& g) { g.m_iFestbetrag = g.m_iBeteiligungsbasis = INT32_MIN; }, false},
        {"one year", [](SGebot& g) { g.m_u8Laufzeit = 1; }, true},
        {"five years", [](SGebot& g) { g.m_u8Laufzeit = 5; }, true},
        {"no year", [](SGebot& g) { g.m_u8Laufzeit = 0; }, false},
        {"six years", [](SGebot& g) { g.m_u8Laufzeit = 6; }, false},
        {"255 years", [](SGebot& g) { g.m_u8Laufzeit = 255; }, false},
        {"factor 0.5", [](SGebot& g) { g.m_fFaktor = 0.5f; }, true},
        {"factor 2", [](SGebot& g) { g.m_fFaktor = 2.0f; }, true},
        {"factor below 0.5", [](SGebot& g) { g.m_fFaktor = 0.49f; }, false},
        {"factor above 2", [](SGebot& g) { g.m_fFaktor = 2.01f; }, false},
        {"factor 0", [](SGebot& g) { g.m_fFaktor = 0; }, false},
        {"factor no number", [](SGebot& g) { g.m_fFaktor = std::nanf(""); }, false},
        {"factor infinite", [](SGebot& g) { g.m_fFaktor = INFINITY; }, false},
        {"chance 0", [](SGebot& g) { g.m_i16Chance = 0; }, true},
        {"chance 100", [](SGebot& g) { g.m_i16Chance = 100; }, true},
        {"chance 101", [](SGebot& g) { g.m_i16Chance = 101; }, false},
        {"chance the most", [](SGebot& g) { g.m_i16Chance = INT16_MAX; }, false},
        {"chance below 0", [](SGebot& g) { g.m_i16Chance = -1; }, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SGebot gebot = Gebot(2);
        fall.setze(gebot);
        const std::size_t vorher = ereignisse.GetEreignisseVonTyp(EreignisTyp::AusschreibungEntscheidung).size();
        CAusschreibung::Biete(club.verein, gebot);
        EXPECT_EQ(ereignisse.GetEreignisseVonTyp(EreignisTyp::AusschreibungEntscheidung).size(),
                  vorher + (fall.gueltig ? 1 : 0));
        EXPECT_EQ(CAusschreibung::IstBeworben(0), fall.gueltig);
        CAusschreibung::GetGebote(club.verein->GetId()).clear();

        const CEreignisAusschreibungEntscheidung entscheidung(CDatum(2007, 8, 5), club.verein->GetId(), gebot);
        CLesestrom strom(Gespeichert(entscheidung));
        CEreignisVerwaltung::CreateEreignis(&strom, EreignisTyp::AusschreibungEntscheidung);
        EXPECT_EQ(strom.Ok(), fall.gueltig);
    }
    ereignisse.EntferneEreignisseVomTyp(EreignisTyp::AusschreibungEntscheidung);
    club.Abbauen();
}

// A tender in a savegame carries the terms that its creation or a bid gave it: up to five years (none left once its
// contract has run out) and a factor of 0.5 to 2. One beyond them is damaged.
TEST_F(AusschreibungTest, ASavedTenderBeyondTheTermsOfAContractIsRefused) {
    // The years and the factor of tender 0 in the section.
    constexpr std::size_t kFaktor = 1 + 4 + 16 + 4 + 4 + 4 + 4 + 1 + 1 + 4 * 4;
    constexpr std::size_t kJahre = kFaktor + 4;
    ASSERT_EQ(section[kJahre], 2);
    const struct {
        std::uint8_t jahre;
        float faktor;
        bool gueltig;
    } faelle[] = {{0, 1.0f, true}, {5, 1.0f, true},   {6, 1.0f, false},  {255, 1.0f, false}, {2, 0.5f, true},
                  {2, 2.0f, true}, {2, 0.49f, false}, {2, 2.01f, false}, {2, 0.0f, false},   {2, std::nanf(""), false}};
    for (const auto& fall : faelle) {
        Bytes b = section;
        b[kJahre] = fall.jahre;
        std::memcpy(&b[kFaktor], &fall.faktor, sizeof fall.faktor);
        CLesestrom strom(b);
        CAusschreibung::LoadAlle(&strom);
        EXPECT_EQ(strom.Ok(), fall.gueltig) << int{fall.jahre} << " " << fall.faktor;
    }
}

// A tender's condition is one of twelve kinds with a value of 0 to 6, and the capacities are the table that the game
// draws once: every category with the user's pool at 1 to 4, the national at 3 to 7 and the international at 2 to 6,
// or no table yet. A savegame with another condition or table is damaged.
TEST_F(AusschreibungTest, ASavedConditionOrCapacityThatNoDrawGivesIsRefused) {
    constexpr std::size_t kKapazitaeten = 1 + 4 + 4 + 4 + 4;
    constexpr std::size_t kBedingung = kKapazitaeten + 4 + 4 + 4 + 4 + 1 + 1 + 4 * 6 + 1 + 1;
    ASSERT_EQ(section[kBedingung], 3);
    ASSERT_EQ(section[kBedingung + 4], 2);
    using Tabelle = std::vector<std::vector<std::pair<std::int32_t, std::uint8_t>>>;
    const Tabelle gezogen(5, {{0, 4}, {1, 7}, {2, 6}});
    const auto mit = [&](std::uint32_t art, std::uint32_t wert, const std::optional<Tabelle>& tabelle,
                         std::int32_t ersteKategorie = 0) {
        Bytes b(section.begin(), section.begin() + kKapazitaeten);
        Bytes t;
        Wort(t, tabelle ? static_cast<std::uint32_t>(tabelle->size()) : 0);
        for (std::size_t k = 0; tabelle && k < tabelle->size(); ++k) {
            Wort(t, static_cast<std::uint32_t>(ersteKategorie + static_cast<std::int32_t>(k)));
            Wort(t, static_cast<std::uint32_t>((*tabelle)[k].size()));
            for (const auto& [bereich, kapazitaet] : (*tabelle)[k]) {
                Wort(t, static_cast<std::uint32_t>(bereich));
                t.push_back(kapazitaet);
            }
        }
        b.insert(b.end(), t.begin(), t.end());
        Bytes rest(section.begin() + kKapazitaeten + 4, section.end());
        std::memcpy(&rest[kBedingung - kKapazitaeten - 4], &art, 4);
        std::memcpy(&rest[kBedingung - kKapazitaeten], &wert, 4);
        b.insert(b.end(), rest.begin(), rest.end());
        return b;
    };
    Tabelle ohneKategorie = gezogen;
    ohneKategorie.pop_back();
    Tabelle ohneBereich = gezogen;
    ohneBereich[2].pop_back();
    Tabelle kleinste(5, {{0, 1}, {1, 3}, {2, 2}});
    const struct {
        const char* was;
        Bytes b;
        bool gueltig;
    } faelle[] = {
        {"as saved", mit(3, 2, std::nullopt), true},
        {"kind 11, value 6", mit(11, 6, std::nullopt), true},
        {"kind 12", mit(12, 2, std::nullopt), false},
        {"value 7", mit(3, 7, std::nullopt), false},
        {"a bit above the kind", mit(3 | 0x100, 2, std::nullopt), false},
        {"the drawn table at its most", mit(3, 2, gezogen), true},
        {"the drawn table at its least", mit(3, 2, kleinste), true},
        {"a category missing", mit(3, 2, ohneKategorie), false},
        {"categories 1 to 5", mit(3, 2, gezogen, 1), false},
        {"a pool missing", mit(3, 2, ohneBereich), false},
        {"a user's pool of 5", mit(3, 2, Tabelle(5, {{0, 5}, {1, 7}, {2, 6}})), false},
        {"a national pool of 2", mit(3, 2, Tabelle(5, {{0, 4}, {1, 2}, {2, 6}})), false},
        {"an international pool of 7", mit(3, 2, Tabelle(5, {{0, 4}, {1, 7}, {2, 7}})), false},
        {"a pool of scope 3", mit(3, 2, Tabelle(5, {{0, 4}, {1, 7}, {3, 6}})), false},
    };
    for (const auto& fall : faelle) {
        CLesestrom strom(fall.b);
        CAusschreibung::LoadAlle(&strom);
        EXPECT_EQ(strom.Ok(), fall.gueltig) << fall.was;
    }
}

// The agency answers the bids that clubs make. A decision that a savegame or a peer brings for a tender the club never
// bid for sells nothing and pays nothing; the club's earlier bid on a tender taken since, struck from its list by its
// later bid, is still turned down and told.
TEST_F(AusschreibungTest, ADecisionAnswersOnlyABidThatTheClubHasMade) {
    ASSERT_TRUE(ok);
    const struct {
        const char* name;
        std::vector<std::int32_t> gebote;
        bool vergeben;
        std::vector<std::int32_t> vertraege;
        std::int64_t bezahlt;
        std::size_t mails;
    } faelle[] = {
        {"a bid that the club made", {0}, false, {0}, 2000, 1},
        {"no bid", {}, false, {}, 0, 0},
        {"a bid struck since, on a tender taken", {}, true, {}, 0, 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SManagerverein club;
        club.Erzeuge(CDatum(2007, 8, 1));
        CAusschreibung::GetGebote(club.verein->GetId()) = fall.gebote;
        if (fall.vergeben) CAusschreibung::GetVertraege(club.verein->GetId() + 1) = {0};
        CAusschreibung::Entscheide(club.verein->GetId(), Gebot(2));
        EXPECT_EQ(CAusschreibung::LiesVertraege(club.verein->GetId()), fall.vertraege);
        EXPECT_EQ(CAusschreibung::IstVergeben(0), fall.vergeben || !fall.vertraege.empty());
        EXPECT_EQ(club.teile->GetFinanzen().GetBetrag(FinanzbuchTyp::FB_IST,
                                                      GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL),
                  fall.bezahlt);
        EXPECT_EQ(club.user->GetAnzahlEMails(), fall.mails);
        CAusschreibung::ClearAll();
        CLesestrom strom(section);
        CAusschreibung::LoadAlle(&strom);
        club.Abbauen();
    }
}

// The agency says no: the bid is over, whether or not the club's manager is still there to be told. Only a manager
// who is there hides the tender and reads the answer.
TEST_F(AusschreibungTest, ABidThatIsTurnedDownEndsAlsoForAClubWhoseManagerHasLeft) {
    ASSERT_TRUE(ok);
    for (const bool mitManager : {true, false}) {
        SManagerverein club;
        club.Erzeuge(CDatum(2007, 8, 1));
        if (!mitManager) club.verein->SetUser(-1);
        CAusschreibung::GetGebote(club.verein->GetId()) = {0};
        SGebot gebot = Gebot(2);
        gebot.m_i16Chance = 0;
        CAusschreibung::Entscheide(club.verein->GetId(), gebot);
        EXPECT_TRUE(CAusschreibung::LiesGebote(club.verein->GetId()).empty()) << mitManager;
        EXPECT_FALSE(CAusschreibung::IstBeworben(0)) << mitManager;
        EXPECT_EQ(Enthaelt(CAusschreibung::GetVerborgene(club.userId), 0), mitManager);
        EXPECT_EQ(club.user->GetAnzahlEMails(), mitManager ? 1 : 0);
        CAusschreibung::GetVerborgene(club.userId).clear();
        club.Abbauen();
    }
}

// After a load each decision that waits answers one of its club's bids on its tender; a bid that none answers would
// keep the tender pending for good, and is dropped. What the lists name must be there: the club of a list or of a
// decision, and the tender of a contract or a bid.
TEST_F(AusschreibungTest, AfterALoadEveryBidWaitsForADecisionAndEveryListNamesWhatIsThere) {
    ASSERT_TRUE(ok);
    SManagerverein club;
    club.Erzeuge(CDatum(2007, 8, 1));
    const std::int32_t eins = club.verein->GetId();
    CVerein* const zweiter = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    const std::int32_t zwei = zweiter->GetId();
    CEreignisVerwaltung& ereignisse = GetLogik()->GetEreignisse();
    const auto entscheidung = [&](std::int32_t vereinId, std::int32_t id) {
        SGebot gebot = Gebot(1);
        gebot.m_iAusschreibungId = id;
        ereignisse.Plane<CEreignisAusschreibungEntscheidung>(CDatum(2007, 8, 5), vereinId, gebot);
    };
    // The first club has bid twice, and one decision waits; the second club's bid waits for none; a decision whose
    // bid another bid on the taken tender has ended finds none.
    CAusschreibung::GetGebote(eins) = {0, 0};
    CAusschreibung::GetGebote(zwei) = {0};
    entscheidung(eins, 0);
    entscheidung(zwei, 1);
    CAusschreibung::VerwerfeUnbeantworteteGebote();
    EXPECT_EQ(CAusschreibung::LiesGebote(eins), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(CAusschreibung::LiesGebote(zwei).empty());
    EXPECT_EQ(CAusschreibung::FalscherVerweis(), "");

    const std::int32_t keiner = INT32_MAX - 7;
    const struct {
        const char* fall;
        std::function<void()> stoere;
    } faelle[] = {
        {"contracts of no club", [&] { CAusschreibung::GetVertraege(keiner) = {0}; }},
        {"bids of no club", [&] { CAusschreibung::GetGebote(keiner) = {0}; }},
        {"a club's contract for no tender", [&] { CAusschreibung::GetVertraege(eins) = {1}; }},
        {"a club's bid for no tender", [&] { CAusschreibung::GetGebote(zwei) = {7}; }},
        {"a decision for no club", [&] { entscheidung(keiner, 0); }},
        {"a decision for a club by its place", [&] { entscheidung(0, 0); }},
    };
    for (const auto& [fall, stoere] : faelle) {
        stoere();
        EXPECT_NE(CAusschreibung::FalscherVerweis(), "") << fall;
        CAusschreibung::ClearAll();
        CLesestrom strom(section);
        CAusschreibung::LoadAlle(&strom);
        ereignisse.EntferneEreignisseVomTyp(EreignisTyp::AusschreibungEntscheidung);
    }
    club.Abbauen();
}

TEST_F(AusschreibungTest, OnlyOpenTendersImprove) {
    CAusschreibung::Entwickle();
    const std::uint32_t nachEinem = CAusschreibung::FindById(0)->GetFestbetrag();
    EXPECT_GE(nachEinem, 1001u);
    EXPECT_LE(nachEinem, 1010u);
    CAusschreibung::GetGebote(3).push_back(0);
    CAusschreibung::Entwickle();
    EXPECT_EQ(CAusschreibung::FindById(0)->GetFestbetrag(), nachEinem);
}

// An open tender whose payment a bid fixed high gains its tenth of a per cent or more in full, and at the most that a
// payment can carry stays there: the raise never wraps round to a payment of a few units.
TEST_F(AusschreibungTest, AHighPaymentGainsItsRaiseInFullAndStopsAtItsTop) {
    constexpr std::size_t kFestbetrag = 1 + 4 + 4 * 4 + 4 + 4 + 4 + 4 + 1 + 1 + 4 + 4;
    for (const std::uint32_t festbetrag : {3'000'000'000u, 4'294'000'000u, 4'294'967'295u}) {
        SCOPED_TRACE(festbetrag);
        Bytes geaendert = section;
        ASSERT_EQ(geaendert.at(kFestbetrag), 1000 % 256);
        for (int i = 0; i < 4; ++i) geaendert[kFestbetrag + i] = static_cast<std::uint8_t>(festbetrag >> 8 * i);
        CLesestrom strom(geaendert);
        CAusschreibung::LoadAlle(&strom);
        ASSERT_TRUE(strom.Ok());
        ASSERT_EQ(CAusschreibung::FindById(0)->GetFestbetrag(), festbetrag);
        CAusschreibung::Entwickle();
        const std::uint64_t vorher = festbetrag;
        const std::uint64_t nachher = CAusschreibung::FindById(0)->GetFestbetrag();
        EXPECT_GE(nachher, std::min<std::uint64_t>(vorher + vorher / 1000, 4'294'967'295u));
        EXPECT_LE(nachher, std::min<std::uint64_t>(vorher + vorher / 100, 4'294'967'295u));
    }
}

TEST(Tenderbasis, TheCategoryShareFavoursFanGoods) {
    EXPECT_EQ(GetKategorieAnteil(FanartikelKategorie::Fanbedarf), 0.4f);
    EXPECT_EQ(GetKategorieAnteil(FanartikelKategorie::Luxus), 0.1f);
    EXPECT_EQ(GetKategorieAnteil(static_cast<FanartikelKategorie>(7)), 0.0f);
    // Without a club there is no football level, and no money in merchandise.
    EXPECT_EQ(GetTenderBasisNational(nullptr, FanartikelKategorie::Haushalt), 0u);
}

TEST(Tenderbasis, AStadiumWithoutAFanShopSellsAsOneAtLevelZero) {
    SManagerverein club;
    club.Erzeuge(CDatum(2007, 8, 1));
    const std::uint32_t ohneStadion = GetTenderBasisNational(club.verein, FanartikelKategorie::Fanbedarf);
    // No fans, no finance manager, a country of level 9: 13000 x (0.5^1.6 + 1) for the category.
    EXPECT_NEAR(ohneStadion, 13000 * (std::pow(0.5, 1.6) + 1), 2);
    club.verein->SetStadionId(CStadion::Create()->GetId());
    // S = 0 + 1, W = 2^1.3 - 1.
    EXPECT_NEAR(GetTenderBasisNational(club.verein, FanartikelKategorie::Fanbedarf),
                ohneStadion * (std::pow(2, 1.3) - 1), 2);
    Verwaltung<CStadion>().Clear();
    club.Abbauen();
}

TEST(Tenderbasis, EachStepOfTheFactorsIsHeldInSinglePrecision) {
    SManagerverein club;
    club.Erzeuge(CDatum(2007, 8, 1));
    const std::int32_t aktion = 0;
    club.verein->HandleBefehl(VereinBefehl::Fanaktion, CBefehlsDaten(&aktion, sizeof aktion));
    CFans* fans = Konkret(club.verein->GetFans());
    ASSERT_NE(fans, nullptr);
    // No stadium (W = 1), no finance manager (M = 1), a country of level 9 (n = 81 x 1/81 = 1).
    struct SFall {
        std::uint8_t fans;
        FanartikelKategorie kategorie;
        std::uint32_t basis;
    };
    // Fans 2: 2^1.15 = 2.2191389 in single precision, a = 1.2191389. Household (weight 9): 9.5^1.6 = 36.673958,
    // K = 28.673958. 13000 x K = 372761.44, times a = 454447.97: 454447 (with the powers kept in double, 454448).
    // Fans 12, luxury (weight 11): a = 17.420412 - 11 = 6.420412, K = 49.787067 - 10 = 39.787067: 3320841.75.
    // No fans, fan goods (weight 0): a = 1, K = 0.32987702 + 1, 13000 x K = 17288.4.
    for (const SFall& fall :
         {SFall{2, FanartikelKategorie::Haushalt, 454447}, SFall{12, FanartikelKategorie::Luxus, 3320841},
          SFall{0, FanartikelKategorie::Fanbedarf, 17288}}) {
        fans->SetzeAufkommen(fall.fans);
        EXPECT_EQ(GetTenderBasisNational(club.verein, fall.kategorie), fall.basis) << int{fall.fans};
    }
    club.Abbauen();
}

namespace {

struct KatalogTest : testing::Test {
    void SetUp() override { CFanartikelagentur::ClearAll(); }
    void TearDown() override {
        CFanartikelagentur::ClearAll();
        std::filesystem::remove_all("Spielkern");
        GetFileHandler()->SetArchiv(nullptr);
    }
    static void Schreibe(const std::string& inhalt) {
        std::filesystem::create_directories("Spielkern");
        std::ofstream("Spielkern/fanartikel.xml") << inhalt;
    }
};

} // namespace

TEST_F(KatalogTest, ACategoryReadsWhatItHasUpToItsCount) {
    Schreibe(R"(<?xml version="1.0" encoding="UTF-8"?>
<Fanartikel>
  <Haushalt Anzahl="3">
    <Artikel><Data Name="Becher" Grafik="b.kbi" Preis="8.5"/></Artikel>
    <Artikel><Data Name="Tuch" Grafik="t.kbi" Preis="6"/></Artikel>
  </Haushalt>
  <Luxus Anzahl="2">
    <Artikel><Data Name="Uhr" Grafik="u.kbi"/></Artikel>
  </Luxus>
  <Medien/>
</Fanartikel>
)");
    EXPECT_TRUE(CFanartikelagentur::LeseKatalog(FanartikelKategorie::Haushalt));
    EXPECT_TRUE(CFanartikelagentur::LeseKatalog(FanartikelKategorie::Luxus));
    EXPECT_FALSE(CFanartikelagentur::LeseKatalog(FanartikelKategorie::Fashion));
    EXPECT_FALSE(CFanartikelagentur::LeseKatalog(FanartikelKategorie::Medien));
    EXPECT_FALSE(CFanartikelagentur::LeseKatalog(static_cast<FanartikelKategorie>(5)));

    CFanartikelagentur::ErzeugeFuerUser(NSpielkern_dll::LaenderTyp::GER, 77);
    const std::vector<CFanartikelagentur*> haushalt =
        CFanartikelagentur::GetKandidatenUser(77, FanartikelKategorie::Haushalt);
    ASSERT_EQ(haushalt.size(), 10u);
    const std::map<std::int32_t, SFanartikel> artikel = haushalt.front()->GetArtikel();
    ASSERT_EQ(artikel.size(), 2u);
    EXPECT_EQ(artikel.at(0).m_strName, u"Becher");
    EXPECT_EQ(artikel.at(1).m_fPreis, 6.0f);
    EXPECT_TRUE(CFanartikelagentur::GetKandidatenUser(77, FanartikelKategorie::Luxus).front()->GetArtikel().empty());
}

// The catalogue is saved with the game, an article's name with a length of 16 bits (at most 32767 units) and its
// graphic's with one of a byte (at most 255 bytes): an article with a longer text is left out, as it would come back
// cut short, and the rest reads and comes back from the savegame whole.
TEST_F(KatalogTest, AnArticleIsTakenOnlyWithTextsThatASavegameKeepsWhole) {
    const std::string lang(32767, 'n');
    const std::string grafik(255, 'g');
    const struct {
        std::string name, grafik;
        bool genommen;
    } faelle[] = {
        {lang, "a.kbi", true},         {lang + "n", "b.kbi", false}, {"Becher", grafik, true},
        {"Tuch", grafik + "g", false}, {"Schal", "s.kbi", true},
    };
    std::string katalog = R"(<?xml version="1.0" encoding="UTF-8"?>
<Fanartikel>
  <Haushalt Anzahl="5">
)";
    for (const auto& fall : faelle)
        katalog +=
            "    <Artikel><Data Name=\"" + fall.name + "\" Grafik=\"" + fall.grafik + "\" Preis=\"3\"/></Artikel>\n";
    Schreibe(katalog + "  </Haushalt>\n</Fanartikel>\n");
    ASSERT_TRUE(CFanartikelagentur::LeseKatalog(FanartikelKategorie::Haushalt));
    CFanartikelagentur::ErzeugeFuerUser(NSpielkern_dll::LaenderTyp::GER, 77);

    const Bytes section = Geschrieben(CFanartikelagentur::SaveAlle);
    CFanartikelagentur::ClearAll();
    CLesestrom strom(section);
    CFanartikelagentur::LoadAlle(&strom);
    ASSERT_TRUE(strom.Ok());
    const std::map<std::int32_t, SFanartikel> artikel =
        CFanartikelagentur::GetKandidatenUser(77, FanartikelKategorie::Haushalt).front()->GetArtikel();
    std::int32_t key = 0;
    for (const auto& fall : faelle) {
        if (!fall.genommen) continue;
        ASSERT_TRUE(artikel.contains(key)) << key;
        EXPECT_TRUE(artikel.at(key).m_strName == std::u16string(fall.name.begin(), fall.name.end())) << key;
        EXPECT_EQ(artikel.at(key).m_strGrafik, fall.grafik) << key;
        ++key;
    }
    EXPECT_EQ(artikel.size(), 3u);
}

TEST_F(KatalogTest, TheShippedCatalogueHasEveryCategory) {
    GetFileHandler()->SetArchiv(SPIELKERN_SOURCE_DIR "/data");
    for (int kategorie = 0; kategorie < ANZAHL_FANARTIKEL_KATEGORIEN; ++kategorie)
        EXPECT_TRUE(CFanartikelagentur::LeseKatalog(static_cast<FanartikelKategorie>(kategorie))) << kategorie;
}

TEST_F(KatalogTest, EveryTakeoverBringsAHundredAndFiftyAgencies) {
    CFanartikelagentur::ErzeugeFuerUser(NSpielkern_dll::LaenderTyp::GER, 77);
    CFanartikelagentur::ErzeugeFuerUser(NSpielkern_dll::LaenderTyp::GER, 77);
    std::size_t eigene = 0;
    std::size_t international = 0;
    for (int k = 0; k < ANZAHL_FANARTIKEL_KATEGORIEN; ++k) {
        const auto kategorie = static_cast<FanartikelKategorie>(k);
        eigene += CFanartikelagentur::GetKandidatenUser(77, kategorie).size();
        international += CFanartikelagentur::GetKandidaten(SCHLUESSEL_INTERNATIONAL, kategorie).size();
    }
    EXPECT_EQ(eigene, 100u);
    EXPECT_EQ(international, 100u);
    const CFanartikelagentur* agentur = CFanartikelagentur::GetKandidatenUser(77, FanartikelKategorie::Medien).back();
    EXPECT_EQ(CFanartikelagentur::FindById(agentur->GetId()), agentur);
    EXPECT_EQ(agentur->GetBereich(), AgenturBereich::User);

    const Bytes section = Geschrieben(CFanartikelagentur::SaveAlle);
    CFanartikelagentur::ClearAll();
    CLesestrom strom(section);
    CFanartikelagentur::LoadAlle(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(Geschrieben(CFanartikelagentur::SaveAlle), section);
    EXPECT_EQ(CFanartikelagentur::GetKandidatenUser(77, FanartikelKategorie::Medien).size(), 20u);
}

namespace {

/// A manager with his club, its books and its country, and the agencies that his takeover brought.
struct AusschreibungUserTest : testing::Test, SManagerverein {
    void SetUp() override {
        Erzeuge(CDatum(2006, 7, 10));
        // The pools' capacities and the balancing of a creation are drawn: the same seed whatever ran before.
        GetRandom()->Seed(1);
        CFanartikelagentur::ErzeugeFuerUser(land->GetTyp(), user->GetId());
    }
    void TearDown() override {
        CAusschreibung::ClearAll();
        CFanartikelagentur::ClearAll();
        Abbauen();
    }
    std::int32_t Anzahl(FanartikelKategorie kategorie) const {
        std::int32_t anzahl = 0;
        for (const AgenturBereich bereich :
             {AgenturBereich::User, AgenturBereich::National, AgenturBereich::International})
            anzahl += CAusschreibung::Zaehle(kategorie, bereich, user->GetId());
        return anzahl;
    }
};

} // namespace

TEST_F(AusschreibungUserTest, TendersFillTheSharedCapacitiesAndCanBeWon) {
    std::vector<std::int32_t> ids;
    for (int versuch = 0; versuch < 40; ++versuch) {
        if (const CAusschreibung* neu =
                CAusschreibung::Erzeuge(FanartikelKategorie::Fashion, user->GetId(), versuch == 0))
            ids.push_back(neu->GetId());
    }
    // At most 4 + 7 + 6 places, and the pools do fill: the last attempts find no room.
    ASSERT_FALSE(ids.empty());
    EXPECT_LE(ids.size(), 17u);
    EXPECT_EQ(Anzahl(FanartikelKategorie::Fashion), static_cast<std::int32_t>(ids.size()));
    EXPECT_EQ(Anzahl(FanartikelKategorie::Medien), 0);
    EXPECT_EQ(CAusschreibung::Erzeuge(FanartikelKategorie::Fashion, user->GetId(), false), nullptr);
    // The user's own tenders come first, then those of the pools; each of them once.
    std::vector<std::int32_t> gesehen = CAusschreibung::GetFuerUser(user->GetId());
    std::sort(gesehen.begin(), gesehen.end());
    EXPECT_EQ(gesehen, ids);
    for (const std::int32_t id : ids) {
        const CAusschreibung* ausschreibung = CAusschreibung::FindById(id);
        EXPECT_EQ(ausschreibung->GetAgentur()->GetKategorie(), FanartikelKategorie::Fashion);
        EXPECT_GE(ausschreibung->GetLaufzeit(), 1);
        EXPECT_LE(ausschreibung->GetLaufzeit(), 5);
    }

    SGebot gebot;
    gebot.m_iAusschreibungId = ids.front();
    gebot.m_iFestbetrag = 30000;
    gebot.m_u8Laufzeit = 1;
    gebot.m_i16Chance = 100;
    gebot.m_fFaktor = 1.0f;
    CAusschreibung::Biete(verein, gebot);
    EXPECT_TRUE(CAusschreibung::IstBeworben(ids.front()));
    CAusschreibung::Entscheide(verein->GetId(), gebot);
    EXPECT_TRUE(CAusschreibung::IstVergeben(ids.front()));
    EXPECT_FALSE(CAusschreibung::IstBeworben(ids.front()));
    EXPECT_EQ(teile->GetFinanzen().GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL),
              30000);
    // A won tender is the club's contract, no longer an offer.
    const std::vector<std::int32_t> sichtbar = CAusschreibung::GetFuerUser(user->GetId());
    EXPECT_EQ(std::count(sichtbar.begin(), sichtbar.end(), ids.front()), 0);
    EXPECT_EQ(sichtbar.size(), ids.size() - 1);

    // Bidding on a tender that is taken hides it and asks nobody.
    CAusschreibung::Biete(verein, gebot);
    EXPECT_FALSE(CAusschreibung::IstBeworben(ids.front()));
    EXPECT_EQ(CAusschreibung::GetVerborgene(user->GetId()), (std::vector<std::int32_t>{ids.front()}));
}

TEST(Tenderstart, ATakeoverOpensTheFiveCategoriesInTheirOrderEachOnItsOwnDraw) {
    SManagerverein club;
    club.Erzeuge(CDatum(2007, 8, 1));
    GetRandom()->Seed(4711);
    std::vector<std::uint32_t> zuege;
    for (int i = 0; i < 5; ++i) zuege.push_back(GetRandom()->Rand());
    GetRandom()->Seed(4711);
    CAusschreibung::PlaneAusschreibungen(club.user);

    std::vector<const CEreignisAusschreibungStart*> starts;
    for (const CEreignis* ereignis : club.user->m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::AusschreibungStart))
        starts.push_back(static_cast<const CEreignisAusschreibungStart*>(ereignis));
    std::ranges::sort(starts, {}, [](const CEreignis* e) { return e->GetSerial(); });
    // Fan goods, media, fashion, household, luxury: the i-th takes the i-th draw, 1 to 7 days ahead.
    constexpr std::array<std::int32_t, 5> kReihenfolge{4, 3, 2, 0, 1};
    ASSERT_EQ(starts.size(), kReihenfolge.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i]->GetKategorie(), kReihenfolge[i]) << i;
        EXPECT_EQ(starts[i]->GetDatum().GetJulianisch(),
                  (CDatum(2007, 8, 1) + static_cast<int>(zuege[i] % 7 + 1)).GetJulianisch())
            << i;
    }
    club.user->m_Ereignisse.Clear();
    club.Abbauen();
}

// A savegame may give objects whose IDs the counter that goes with them has not passed: one at the counter, one above
// it. The load raises the counter past them, so that the next new object takes an ID of its own and every loaded
// object stays under its ID.
// A club bids for the tenders offered to it: its manager's own agencies', its country's and all countries'. Another
// manager's own offer is not laid before it, and its bid for one waits for no decision.
TEST_F(AusschreibungUserTest, AClubBidsOnlyForTheTendersOfferedToIt) {
    std::vector<const CAusschreibung*> ausschreibungen;
    for (int versuch = 0; versuch < 40; ++versuch) {
        if (const CAusschreibung* neu =
                CAusschreibung::Erzeuge(FanartikelKategorie::Fashion, user->GetId(), versuch == 0))
            ausschreibungen.push_back(neu);
    }
    // A second manager's club in the same country, with no agencies of his own.
    CVerein* const zweiter = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    zweiter->SetzeBitsetBit(VereinsBit::IstComputer, false);
    zweiter->SetLandId(land->GetId());
    CUser* const andererManager = Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>());
    AddUserId(andererManager->GetId());
    andererManager->SetVereinId(zweiter->GetId());
    zweiter->SetUser(andererManager->GetId());

    CEreignisVerwaltung& ereignisse = GetLogik()->GetEreignisse();
    std::set<AgenturBereich> bereiche;
    for (const CAusschreibung* ausschreibung : ausschreibungen) {
        const AgenturBereich bereich = ausschreibung->GetAgentur()->GetBereich();
        SCOPED_TRACE(static_cast<int>(bereich));
        bereiche.insert(bereich);
        SGebot gebot = Gebot(1);
        gebot.m_iAusschreibungId = ausschreibung->GetId();
        for (CVerein* bieter : {zweiter, verein}) {
            const bool angeboten = bieter == verein || bereich != AgenturBereich::User;
            const std::size_t vorher = ereignisse.GetEreignisseVonTyp(EreignisTyp::AusschreibungEntscheidung).size();
            CAusschreibung::Biete(bieter, gebot);
            EXPECT_EQ(ereignisse.GetEreignisseVonTyp(EreignisTyp::AusschreibungEntscheidung).size(),
                      vorher + (angeboten ? 1 : 0));
            EXPECT_EQ(Enthaelt(CAusschreibung::LiesGebote(bieter->GetId()), ausschreibung->GetId()), angeboten);
        }
    }
    EXPECT_TRUE(bereiche.contains(AgenturBereich::User));
    ereignisse.EntferneEreignisseVomTyp(EreignisTyp::AusschreibungEntscheidung);
    EntferneUserId(andererManager->GetId());
}

TEST_F(AusschreibungUserTest, ANewObjectAfterALoadTakesNoIdThatTheSavegameGave) {
    const auto zaehlerAuf = [](Bytes& bytes, std::size_t stelle, std::int32_t zaehler) {
        for (int i = 0; i < 4; ++i) bytes.at(stelle + i) = static_cast<std::uint8_t>(zaehler >> 8 * i);
    };
    const std::size_t nachTag = Geschrieben([](CSpielstand* s) { s->WriteTag(SpielstandTag::Ausschreibungen); }).size();
    auto* statistiken = CStatistikManager::Instance();
    CEreignisVerwaltung ereignisse;
    std::vector<std::int32_t> geladeneSerials;
    const CEreignis* neuesEreignis = nullptr;
    const struct {
        const char* was;
        // Makes objects and gives their IDs, lowest first.
        std::function<std::vector<std::int32_t>()> erzeuge;
        std::function<Bytes()> speichere;
        std::size_t stelle;
        std::function<bool(const Bytes&)> lade;
        std::function<const void*(std::int32_t)> finde;
    } orte[] = {
        {"tenders",
         [&] {
             std::vector<std::int32_t> ids;
             for (int i = 0; i < 2; ++i)
                 ids.push_back(CAusschreibung::Erzeuge(FanartikelKategorie::Fashion, user->GetId(), i == 0)->GetId());
             return ids;
         },
         [] { return Geschrieben(CAusschreibung::SaveAlle); }, nachTag,
         [](const Bytes& bytes) {
             CAusschreibung::ClearAll();
             CLesestrom strom(bytes);
             CAusschreibung::LoadAlle(&strom);
             return strom.Ok();
         },
         [](std::int32_t id) -> const void* { return CAusschreibung::FindById(id); }},
        {"merchandise agencies",
         [&] {
             std::vector<std::int32_t> ids;
             for (const CFanartikelagentur* agentur :
                  CFanartikelagentur::GetKandidatenUser(user->GetId(), FanartikelKategorie::Medien))
                 ids.push_back(agentur->GetId());
             std::ranges::sort(ids);
             return std::vector<std::int32_t>{ids.end() - 2, ids.end()};
         },
         [] { return Geschrieben(CFanartikelagentur::SaveAlle); }, 0,
         [](const Bytes& bytes) {
             CFanartikelagentur::ClearAll();
             CLesestrom strom(bytes);
             CFanartikelagentur::LoadAlle(&strom);
             return strom.Ok();
         },
         [](std::int32_t id) -> const void* { return CFanartikelagentur::FindById(id); }},
        {"statistics",
         [&] {
             return std::vector<std::int32_t>{statistiken->CreateStatistik(StatistikTyp::VereinEwig, 901)->GetId(),
                                              statistiken->CreateStatistik(StatistikTyp::VereinEwig, 902)->GetId()};
         },
         [&] { return Geschrieben([&](CSpielstand* s) { statistiken->Save(s); }); }, nachTag,
         [&](const Bytes& bytes) {
             CStatistikManager::Release();
             statistiken = CStatistikManager::Instance();
             CLesestrom strom(bytes);
             statistiken->Load(&strom);
             return strom.Ok();
         },
         [&](std::int32_t id) -> const void* { return statistiken->GetById(id); }},
        {"events",
         [&] {
             std::vector<std::int32_t> serials;
             for (int tag = 1; tag <= 2; ++tag) {
                 auto ereignis = std::make_unique<CEreignisTag>(CDatum(2030, 1, tag));
                 serials.push_back(ereignis->GetSerial());
                 ereignisse.AddEreignis(std::move(ereignis));
             }
             geladeneSerials = serials;
             return serials;
         },
         [&] { return Geschrieben([&](CSpielstand* s) { ereignisse.SaveKomplett(s); }); }, nachTag,
         [&](const Bytes& bytes) {
             CLesestrom strom(bytes);
             ereignisse.Load2(&strom);
             return strom.Ok();
         },
         [&](std::int32_t serial) -> const void* { return ereignisse.FindeMitSerial(serial); }},
    };
    const std::vector<std::function<std::int32_t()>> neu = {
        [&] { return CAusschreibung::Erzeuge(FanartikelKategorie::Medien, user->GetId(), false)->GetId(); },
        [&] {
            CFanartikelagentur::ErzeugeFuerUser(land->GetTyp(), user->GetId());
            std::int32_t hoechste = -1;
            for (const CFanartikelagentur* agentur :
                 CFanartikelagentur::GetKandidatenUser(user->GetId(), FanartikelKategorie::Medien))
                hoechste = std::max(hoechste, agentur->GetId());
            return hoechste;
        },
        [&] { return statistiken->CreateStatistik(StatistikTyp::VereinEwig, 903)->GetId(); },
        [&] {
            auto ereignis = std::make_unique<CEreignisTag>(CDatum(2030, 2, 1));
            neuesEreignis = ereignis.get();
            ereignisse.AddEreignis(std::move(ereignis));
            return neuesEreignis->GetSerial();
        },
    };
    for (std::size_t o = 0; o < std::size(orte); ++o) {
        const auto& ort = orte[o];
        const std::vector<std::int32_t> ids = ort.erzeuge();
        Bytes bytes = ort.speichere();
        zaehlerAuf(bytes, ort.stelle, ids.front());
        ASSERT_TRUE(ort.lade(bytes)) << ort.was;
        std::vector<const void*> geladen;
        for (const std::int32_t id : ids) {
            geladen.push_back(ort.finde(id));
            ASSERT_NE(geladen.back(), nullptr) << ort.was << " " << id;
        }
        const std::int32_t frisch = neu[o]();
        EXPECT_GT(frisch, ids.back()) << ort.was;
        for (std::size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(ort.finde(ids[i]), geladen[i]) << ort.was << " " << ids[i];
    }
    // Events are removed by serial: the loaded one goes, the new one stays.
    ASSERT_TRUE(ereignisse.EntferneEreignisMitSerial(geladeneSerials.back()));
    EXPECT_EQ(ereignisse.FindeMitSerial(geladeneSerials.back()), nullptr);
    EXPECT_EQ(ereignisse.FindeMitSerial(neuesEreignis->GetSerial()), neuesEreignis);
    ereignisse.Clear();

    // A loaded serial that leaves no room to count on damages the savegame, as such a counter does. The serial is
    // where the savegames of two events that differ only in it differ.
    const auto mitEinem = [&] {
        ereignisse.Clear();
        ereignisse.AddEreignis(std::make_unique<CEreignisTag>(CDatum(2030, 3, 1)));
        return Geschrieben([&](CSpielstand* s) { ereignisse.SaveKomplett(s); });
    };
    const Bytes vorher = mitEinem();
    Bytes bytes = mitEinem();
    ASSERT_EQ(bytes.size(), vorher.size());
    std::size_t stelle = nachTag + 4;
    while (stelle < bytes.size() && bytes[stelle] == vorher[stelle]) ++stelle;
    ASSERT_LT(stelle, bytes.size());
    constexpr int kGrenze = CRegisterKern::HOECHSTER_GELADENER_ZAEHLER;
    for (const auto& [serial, ok] : {std::pair{kGrenze - 1, true}, {kGrenze, false}, {INT_MAX, false}}) {
        zaehlerAuf(bytes, stelle, serial);
        CDateistrom strom(bytes);
        ereignisse.Load2(&strom);
        EXPECT_EQ(strom.Ok(), ok) << serial;
    }
    // The serials go on as before.
    CDateistrom strom(vorher);
    ereignisse.Load2(&strom);
    ereignisse.Clear();
}

// A counter that a savegame gave at the most that its load accepts stays there, and new objects take the lowest IDs
// that none holds: counting on would write a savegame that its own load refuses.
TEST_F(AusschreibungUserTest, ACounterAtTheTopGivesTheLowestFreeIdsAndTheNextSavegameLoads) {
    constexpr std::int32_t kOben = CRegisterKern::HOECHSTER_GELADENER_ZAEHLER;
    const std::size_t nachTag = Geschrieben([](CSpielstand* s) { s->WriteTag(SpielstandTag::Ausschreibungen); }).size();
    auto* statistiken = CStatistikManager::Instance();
    const struct {
        const char* was;
        std::function<Bytes()> speichere;
        std::size_t stelle;
        std::function<bool(const Bytes&)> lade;
        std::function<const void*(std::int32_t)> finde;
        std::int32_t erste;
        // Makes new objects and gives their IDs.
        std::function<std::vector<std::int32_t>()> neu;
    } orte[] = {
        {"tenders", [] { return Geschrieben(CAusschreibung::SaveAlle); }, nachTag,
         [](const Bytes& bytes) {
             CAusschreibung::ClearAll();
             CLesestrom strom(bytes);
             CAusschreibung::LoadAlle(&strom);
             return strom.Ok();
         },
         [](std::int32_t id) -> const void* { return CAusschreibung::FindById(id); }, 0,
         [&] {
             std::vector<std::int32_t> ids;
             for (const FanartikelKategorie kategorie : {FanartikelKategorie::Medien, FanartikelKategorie::Fashion}) {
                 const CAusschreibung* neu = CAusschreibung::Erzeuge(kategorie, user->GetId(), false);
                 EXPECT_NE(neu, nullptr);
                 if (neu) ids.push_back(neu->GetId());
             }
             return ids;
         }},
        {"merchandise agencies", [] { return Geschrieben(CFanartikelagentur::SaveAlle); }, 0,
         [](const Bytes& bytes) {
             CFanartikelagentur::ClearAll();
             CLesestrom strom(bytes);
             CFanartikelagentur::LoadAlle(&strom);
             return strom.Ok();
         },
         [](std::int32_t id) -> const void* { return CFanartikelagentur::FindById(id); }, 0,
         [&] {
             // A takeover brings national and international agencies too: all that a lookup by ID finds.
             const auto alle = [] {
                 std::vector<std::int32_t> ids;
                 for (std::int32_t id = 0; id < 2000; ++id) {
                     if (CFanartikelagentur::FindById(id)) ids.push_back(id);
                 }
                 return ids;
             };
             const std::vector<std::int32_t> vorher = alle();
             CFanartikelagentur::ErzeugeFuerUser(land->GetTyp(), user->GetId());
             std::vector<std::int32_t> ids = alle();
             std::erase_if(ids, [&](std::int32_t id) { return Enthaelt(vorher, id); });
             return ids;
         }},
        {"statistics", [&] { return Geschrieben([&](CSpielstand* s) { statistiken->Save(s); }); }, nachTag,
         [&](const Bytes& bytes) {
             CStatistikManager::Release();
             statistiken = CStatistikManager::Instance();
             CLesestrom strom(bytes);
             statistiken->Load(&strom);
             return strom.Ok();
         },
         [&](std::int32_t id) -> const void* { return statistiken->GetById(id); }, CRegisterKern::ERSTE_ID,
         [&] {
             return std::vector<std::int32_t>{statistiken->CreateStatistik(StatistikTyp::VereinEwig, 901)->GetId(),
                                              statistiken->CreateStatistik(StatistikTyp::VereinEwig, 902)->GetId()};
         }},
    };
    // A few objects of each kind before the savegame.
    for (const FanartikelKategorie kategorie : {FanartikelKategorie::Fashion, FanartikelKategorie::Haushalt})
        ASSERT_NE(CAusschreibung::Erzeuge(kategorie, user->GetId(), false), nullptr);
    statistiken->CreateStatistik(StatistikTyp::VereinEwig, 900);
    for (const auto& ort : orte) {
        SCOPED_TRACE(ort.was);
        Bytes bytes = ort.speichere();
        for (int i = 0; i < 4; ++i) bytes.at(ort.stelle + i) = static_cast<std::uint8_t>(kOben >> 8 * i);
        ASSERT_TRUE(ort.lade(bytes));
        std::vector<std::int32_t> frei;
        for (std::int32_t id = ort.erste; frei.size() < 400; ++id) {
            if (!ort.finde(id)) frei.push_back(id);
        }
        std::vector<std::int32_t> ids = ort.neu();
        EXPECT_FALSE(ids.empty()) << "no new object among the lowest IDs";
        std::ranges::sort(ids);
        EXPECT_EQ(ids, std::vector<std::int32_t>(frei.begin(), frei.begin() + std::ssize(ids)));
        // Those objects are in the next savegame, which loads.
        EXPECT_TRUE(ort.lade(ort.speichere()));
        for (const std::int32_t id : ids) EXPECT_NE(ort.finde(id), nullptr) << id;
    }
}

// A pool of more tenders of a category than a count can hold (a shared country pool over many seasons, or a savegame)
// is full: its count stops at 255 rather than starting again from 0, and the season's running tenders stop there.
TEST_F(AusschreibungUserTest, APoolOfMoreTendersThanACountHoldsStaysFull) {
    const std::int32_t schluessel = Zahl(land->GetTyp());
    const std::vector<CFanartikelagentur*> agenturen =
        CFanartikelagentur::GetKandidaten(schluessel, FanartikelKategorie::Fashion);
    ASSERT_FALSE(agenturen.empty());
    constexpr std::uint32_t kTender = 260;
    Bytes b{203};
    Wort(b, kTender);
    for (int i = 0; i < 4; ++i) Wort(b, 0); // hidden, contract and bid lists, capacities
    Wort(b, 1);
    Wort(b, static_cast<std::uint32_t>(schluessel));
    Wort(b, kTender);
    for (std::uint32_t id = 0; id < kTender; ++id) {
        Wort(b, id);
        b.push_back(1);
        b.push_back(202);
        Wort(b, id);
        Wort(b, static_cast<std::uint32_t>(agenturen.front()->GetId()));
        Wort(b, 0);          // fixed payment
        Wort(b, 0);          // share base
        Wort(b, 0x3f800000); // factor 1.0
        b.push_back(1);
        b.push_back(5);
        Wort(b, 0);
        Wort(b, 0);
    }
    Wort(b, 0); // no user tenders
    CLesestrom strom(b);
    CAusschreibung::LoadAlle(&strom);
    ASSERT_TRUE(strom.Ok());

    EXPECT_EQ(CAusschreibung::Zaehle(FanartikelKategorie::Fashion, AgenturBereich::National, user->GetId()), 255);
    EXPECT_EQ(CAusschreibung::Zaehle(FanartikelKategorie::Medien, AgenturBereich::National, user->GetId()), 0);
    LaufeBeimManager<CEreignisAusschreibung>(Zahl(FanartikelKategorie::Fashion), user->GetId());
    EXPECT_EQ(CAusschreibung::GetFuerUser(user->GetId()).size(), kTender);
}
