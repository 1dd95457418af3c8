#include "foundation/Archiv.h"
#include "foundation/PackedData.h"
#include "foundation/Register.h"
#include "statistics/StatistikManager.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int ERSTE = CRegisterKern::ERSTE_ID;

/// A record that links itself to the world as it is read, as a league does to its country.
struct SVerknuepft {
    static inline std::vector<SVerknuepft*> welt;
    int id = 0;
    explicit SVerknuepft(CSpielstand* strom) {
        Lies(strom, id);
        welt.push_back(this);
    }
    ~SVerknuepft() { std::erase(welt, this); }
    SVerknuepft(const SVerknuepft&) = delete;
    SVerknuepft& operator=(const SVerknuepft&) = delete;
    int GetId() const { return id; }
};

/// A savegame file of the section: tag, next ID, count and the records' IDs.
void SchreibeAbschnitt(const char* pfad, std::initializer_list<int> ids) {
    CSpielstand strom;
    ASSERT_TRUE(strom.Create(pfad));
    strom.WriteTag(SpielstandTag::Datenverwaltung);
    Schreibe(&strom, ERSTE + 2, static_cast<int>(ids.size()));
    for (const int id : ids) Schreibe(&strom, id);
    strom.Close();
}

} // namespace

// Two records under one ID in a damaged savegame: the first has linked itself, so replacing it would leave the world
// a pointer to a deleted object. The stream is damaged, nothing more is read, and both stay until the registry goes.
TEST(Register, ARecordUnderATakenIdDamagesTheSavegameAndDeletesNothingThatIsLinked) {
    SchreibeAbschnitt("doppelt.sav", {ERSTE, ERSTE, ERSTE + 1});
    TRegister<SVerknuepft> register_;
    {
        CSpielstand strom;
        ASSERT_TRUE(strom.Open("doppelt.sav"));
        register_.Load(&strom);
        EXPECT_FALSE(strom.Ok());
    }
    ASSERT_EQ(SVerknuepft::welt.size(), 2u);
    EXPECT_EQ(register_.GetAnzahl(), 1);
    EXPECT_EQ(register_.MitId(ERSTE), SVerknuepft::welt[0]);
    register_.Clear();
    EXPECT_TRUE(SVerknuepft::welt.empty());

    // A sound section still loads whole.
    SchreibeAbschnitt("gesund.sav", {ERSTE, ERSTE + 1});
    CSpielstand strom;
    ASSERT_TRUE(strom.Open("gesund.sav"));
    register_.Load(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(register_.GetAnzahl(), 2);
    register_.Clear();
}

// A server's package takes the place of what a client holds under the same IDs, as it always did.
TEST(Register, ANetworkPackageReplacesTheObjectsUnderItsIds) {
    const Bytes paket = Geschrieben([](CSpielstand* strom) {
        strom->WriteTag(SpielstandTag::Datenverwaltung);
        Schreibe(strom, ERSTE + 1, 2, ERSTE, ERSTE);
    });
    TRegister<SVerknuepft> register_;
    CLesestrom strom(paket);
    register_.Load(&strom);
    EXPECT_TRUE(strom.Ok());
    EXPECT_EQ(register_.GetAnzahl(), 1);
    register_.Clear();
}

// The game hands out IDs from the first on. A savegame's or a server's object under a lower ID is damage: under -1
// every lookup of no object would find it, and under a number below the count the lookup would give the object at
// that position. It is kept aside as an object under a taken ID is, for it may have linked itself as it was read.
TEST(Register, AnObjectUnderAnIdBelowTheFirstIsRefusedInASavegameAndAPackage) {
    for (const int id : {-1, 0, 1, ERSTE - 1, INT32_MIN}) {
        for (const bool paket : {false, true}) {
            const Bytes abschnitt = Geschrieben([&](CSpielstand* strom) {
                strom->WriteTag(SpielstandTag::Datenverwaltung);
                Schreibe(strom, ERSTE + 2, 2, ERSTE, id);
            });
            TRegister<SVerknuepft> register_;
            std::unique_ptr<CSpielstand> strom;
            if (paket)
                strom = std::make_unique<CLesestrom>(abschnitt);
            else
                strom = std::make_unique<CDateistrom>(abschnitt);
            register_.Load(strom.get());
            EXPECT_EQ(strom->LoadError(), NSpielkern_dll::LoadGame_e::Beschaedigt) << id << " package " << paket;
            EXPECT_EQ(register_.GetAnzahl(), 1) << id;
            EXPECT_EQ(register_.MitId(id), nullptr) << id;
            EXPECT_EQ(SVerknuepft::welt.size(), 2u) << id;
            register_.Clear();
            EXPECT_TRUE(SVerknuepft::welt.empty()) << id;
        }
    }
}

namespace {
struct SEintragTest {
    int id = 0;
    int GetId() const { return id; }
    void SetId(int neu) { id = neu; }
};
} // namespace

// A walk that asks the memory ahead reads the entries after its own: a removed object must come back as null, never
// as the deleted object, and nothing past the end is read.
TEST(Register, AWalkPeeksAtTheLivingObjectsAheadAndSeesGapsAsNull) {
    TRegister<SEintragTest> register_;
    for (int n = 0; n < 20; ++n) register_.AddNew(std::make_unique<SEintragTest>());
    ASSERT_TRUE(register_.Remove(ERSTE + 5));

    auto eintrag = register_.begin();
    ASSERT_EQ((*eintrag)->id, ERSTE);
    const struct {
        std::size_t abstand;
        int id; // 0: null
    } faelle[] = {{0, ERSTE}, {4, ERSTE + 4}, {5, 0}, {6, ERSTE + 6}, {19, ERSTE + 19}, {20, 0}, {1000, 0}};
    for (const auto& fall : faelle) {
        const SEintragTest* voraus = eintrag.Voraus(fall.abstand);
        EXPECT_EQ(voraus ? voraus->id : 0, fall.id) << fall.abstand;
    }

    // An object removed ahead while the walk runs is null to the peek and is not visited.
    std::vector<int> besucht;
    for (auto e = register_.begin(); e != nullptr; ++e) {
        besucht.push_back((*e)->id);
        if ((*e)->id == ERSTE + 8) {
            ASSERT_TRUE(register_.Remove(ERSTE + 10));
            EXPECT_EQ(e.Voraus(2), nullptr);
            ASSERT_NE(e.Voraus(3), nullptr);
            EXPECT_EQ(e.Voraus(3)->id, ERSTE + 11);
        }
    }
    EXPECT_EQ(besucht.size(), 18u);
    EXPECT_EQ(std::count(besucht.begin(), besucht.end(), ERSTE + 10), 0);
    EXPECT_EQ(besucht.back(), ERSTE + 19);
}

// A counter at the most that a savegame's load accepts cannot count on: the savegame would be refused, and further on
// the next ID would leave what 32 bits hold. The next new object takes the lowest ID from the first on that no object
// holds, the place of one that has gone first, every object keeps its ID, and the counter stays where a load takes it.
TEST(Register, ACounterAtTheMostALoadAcceptsGivesTheLowestFreeIdAndNoLiveOne) {
    struct SObjekt {
        int id = 0;
        int GetId() const { return id; }
        void SetId(int neu) { id = neu; }
    };
    constexpr int OBEN = CRegisterKern::HOECHSTER_GELADENER_ZAEHLER;
    TRegister<SObjekt> register_;
    std::vector<SObjekt*> alte;
    for (int i = 0; i < 4; ++i) alte.push_back(register_.AddNew(std::make_unique<SObjekt>()));
    ASSERT_TRUE(register_.Remove(ERSTE + 1));
    alte.erase(alte.begin() + 1);
    register_.SetNaechsteId(OBEN - 1);
    EXPECT_EQ(register_.AddNew(std::make_unique<SObjekt>())->GetId(), OBEN - 1);
    EXPECT_EQ(register_.GetNaechsteId(), OBEN);
    for (const int erwartet : {ERSTE + 1, ERSTE + 4, ERSTE + 5}) {
        SObjekt* neu = register_.AddNew(std::make_unique<SObjekt>());
        EXPECT_EQ(neu->GetId(), erwartet);
        EXPECT_EQ(register_.MitId(erwartet), neu);
        EXPECT_EQ(register_.GetNaechsteId(), OBEN);
        EXPECT_TRUE(CRegisterKern::LaesstRaum(register_.GetNaechsteId()));
    }
    for (SObjekt* alt : alte) EXPECT_EQ(register_.MitId(alt->GetId()), alt);
    EXPECT_EQ(register_.GetAnzahl(), 7);
}

// The game hands out IDs from the first on and never writes a next ID below it. A savegame whose registry, match
// store or statistics would count on from below it is damaged: the IDs it gave would be read as places in the registry
// (a player under ID 5 found as the sixth), the store would make matches that no match ID names, -1 would be a match,
// and a statistic under -1 would never reach a client. A server's package is read as it comes, as its counters are: a
// client hands out no IDs.
TEST(Register, ASavegameWhoseNextIdLiesBelowTheFirstIsDamaged) {
    struct SFall {
        int naechste;
        bool ok;
    };
    const SFall faelle[] = {{ERSTE, true}, {ERSTE + 7, true}, {ERSTE - 1, false}, {5, false},
                            {0, false},    {-1, false},       {INT32_MIN, false}};
    for (const SFall fall : faelle) {
        const Bytes register_ = Geschrieben([&](CSpielstand* strom) {
            strom->WriteTag(SpielstandTag::Datenverwaltung);
            Schreibe(strom, fall.naechste, 0);
        });
        const Bytes spiele = Geschrieben([&](CSpielstand* strom) {
            strom->WriteTag(SpielstandTag::PackedData);
            Schreibe(strom, fall.naechste, 0u);
        });
        TRegister<SVerknuepft> verwaltung;
        CDateistrom datei(register_);
        verwaltung.Load(&datei);
        EXPECT_EQ(datei.Ok(), fall.ok) << "registry " << fall.naechste;

        CPackedData daten;
        CDateistrom spielstand(spiele);
        daten.Load(&spielstand);
        EXPECT_EQ(spielstand.Ok(), fall.ok) << "match store " << fall.naechste;

        CDateistrom statistiken(Geschrieben([&](CSpielstand* strom) {
            strom->WriteTag(SpielstandTag::StatistikManager);
            Schreibe(strom, fall.naechste, 0u);
        }));
        CStatistikManager::Instance()->Load(&statistiken);
        CStatistikManager::Release();
        EXPECT_EQ(statistiken.Ok(), fall.ok) << "statistics " << fall.naechste;

        CLesestrom paket(register_);
        TRegister<SVerknuepft> beimClient;
        beimClient.Load(&paket);
        EXPECT_TRUE(paket.Ok()) << "package " << fall.naechste;
    }
}
