// A server's record names the class of what it describes; a client holds one object under the ID, and a record of
// another class cannot be read into it: the package is refused as a damaged one is, and the object stays as it was.

#include "clubs/Fans.h"
#include "contracts/TrainerVertrag.h"
#include "cups/Pokal.h"
#include "cups/domestic/NationalePokale.h"
#include "economy/Ausschreibung.h"
#include "economy/Boerse.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "events/VereinsEreignisse.h"
#include "foundation/PackedData.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "network/Nachrichten.h"
#include "network/Zorna.h"
#include "people/Praesident.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "people/Trainer.h"
#include "people/Verletzung.h"
#include "stadium/Stadion.h"
#include "stadium/Stadionnamevertrag.h"
#include "statistics/StatistikManager.h"
#include "support/Managerverein.h"
#include "teams/NationalTeam.h"
#include "teams/Team.h"
#include "training/Trainingslager.h"
#include "world/Liga.h"
#include "world/Spielplan.h"
#include "world/Tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

struct FremderDatensatz : testing::Test, SManagerverein {
    void SetUp() override { Erzeuge(CDatum(2007, 10, 2, 18)); }
    void TearDown() override {
        Verwaltung<CPokal>().Clear();
        Verwaltung<CKader>().Clear();
        Abbauen();
    }

    /// A sync package of one record of `klasse` under `id`, as a server writes it: the facade's record follows the
    /// match records.
    static bool Lies(SyncKlasse klasse, int id, bool voll, const std::function<void(CSpielstand*)>& satz) {
        const bool spiel = klasse == SyncKlasse::Spielbericht;
        const CZorna::Bytes paket = NNetz::Paket([&](CSpielstand* strom) {
            strom->WriteULong(1u << Zahl(klasse));
            if (!spiel) GetLogik()->SaveLogik(strom);
            Schreibe(strom, std::uint32_t{1}, voll, id);
            satz(strom);
            if (spiel) GetLogik()->SaveLogik(strom);
            strom->WriteULong(0);
        });
        NNetz::CPaketleser strom(paket);
        return GetLogik()->GetZorna()->ReadSyncPackage(&strom);
    }
    /// The record that `schreibe` writes, under the head type `kopf` in place of its own.
    template <class Typ>
    static void MitKopf(Typ kopf, const std::function<void(CSpielstand*)>& schreibe, CSpielstand* strom) {
        Schreibe(strom, kopf);
        CSpielstand satz;
        satz.OpenForNetworkPackage();
        schreibe(&satz);
        std::uint8_t* daten = nullptr;
        std::uint32_t n = 0;
        satz.GetBuffer(daten, n);
        ASSERT_GE(n, sizeof(Typ));
        strom->Write(daten + sizeof(Typ), n - sizeof(Typ));
    }
    /// A cup's change record under the type `typ` in place of its own.
    static void MitTyp(CPokal& pokal, PokalTyp typ, CSpielstand* strom) {
        MitKopf(
            typ, [&](CSpielstand* satz) { pokal.Pack(satz); }, strom);
    }
    /// A staff member's whole record as it would be of the type `koerper`, under his own type's head.
    static void MitKoerper(CAngestellte& angestellter, AufgabenTyp koerper, CSpielstand* strom) {
        const AufgabenTyp eigener = angestellter.GetAngestellterTyp();
        angestellter.SetAngestellterTyp(koerper);
        MitKopf(
            eigener, [&](CSpielstand* satz) { angestellter.Save(satz); }, strom);
        angestellter.SetAngestellterTyp(eigener);
    }
    /// A cup's whole record under its own type's head, whose body names the type `koerper` after its ID.
    static void MitKoerper(CPokal& pokal, PokalTyp koerper, CSpielstand* strom) {
        CSpielstand satz;
        satz.OpenForNetworkPackage();
        pokal.Save(&satz);
        std::uint8_t* daten = nullptr;
        std::uint32_t n = 0;
        satz.GetBuffer(daten, n);
        std::vector<std::uint8_t> bytes(daten, daten + n);
        std::array<std::uint8_t, 8> kennung{};
        const std::array<std::int32_t, 2> felder{pokal.GetId(), Zahl(pokal.GetTyp())};
        std::memcpy(kennung.data(), felder.data(), kennung.size());
        const auto stelle = std::search(bytes.begin() + 4, bytes.end(), kennung.begin(), kennung.end());
        ASSERT_NE(stelle, bytes.end());
        const std::int32_t typ = Zahl(koerper);
        std::memcpy(&*(stelle + 4), &typ, 4);
        strom->Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
};

/// A cup whose lists a test sets by hand, to write its change record.
struct CSatzPokal : CPokal {
    CSatzPokal() : CPokal(PokalTyp::NationalerPokal) {}
    using CPokal::m_vGruppen;
    using CPokal::m_vGruppenPaarungen;
    using CPokal::m_vGruppenTabellen;
    using CPokal::m_vPaarungen;
    using CPokal::SetzeTeilnehmerIds;
};

// A server's change of a cup is held to the rules of a whole game from the server: it enters, groups and pairs teams
// of the world that the cup may play, each group's team once, named by their IDs. The cups come before the squads in
// a package, so a team that the package brings with its squads counts.
TEST_F(FremderDatensatz, ACupsChangeIsHeldToTheRulesOfAWholeGame) {
    CPokal* const pokal = Verwaltung<CPokal>().AddNew(std::make_unique<CPokal>(PokalTyp::NationalerPokal));
    const int pokalId = pokal->GetId();
    const int team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    const int anderes = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    int platz = 0;
    while (!Finde<CTeam>(platz)) ++platz;
    ASSERT_NE(Finde<CTeam>(platz)->GetId(), platz);
    // A team that the client does not hold yet, whose whole record the package brings.
    CKader* const neues = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    const int neuesId = neues->GetId();
    CSpielstand satz;
    satz.OpenForNetworkPackage();
    neues->Save(&satz);
    std::uint8_t* daten = nullptr;
    std::uint32_t n = 0;
    satz.GetBuffer(daten, n);
    const std::vector<std::uint8_t> neuesTeam(daten, daten + n);
    Verwaltung<CKader>().Remove(neuesId);
    ASSERT_EQ(Finde<CKader>(neuesId), nullptr);
    const int stadion = Verwaltung<CStadion>().AddNew(std::make_unique<CStadion>())->GetId();
    ASSERT_NE(stadion, 0);
    ASSERT_EQ(Finde<CStadion>(0)->GetId(), stadion);
    // First legs of the tie of `team` at home to `anderes` in its second leg: the cup's, another competition's, the
    // cup's the wrong way round and the cup's of another tie.
    const int drittes = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    const auto spiel = [](int nummer, int wettbewerb, int heim, int gast) {
        auto neu = std::make_unique<CSpielbericht>();
        neu->SetId(CRegisterKern::ERSTE_ID + 4800 + nummer);
        neu->SetArt(SpielTyp::Pokal);
        neu->SetWettbewerbId(wettbewerb);
        neu->SetTeam1Id(heim);
        neu->SetTeam2Id(gast);
        return GetSpielberichte().Insert(std::move(neu))->GetId();
    };
    const int hinspiel = spiel(0, pokalId, anderes, team);
    const int fremdes = spiel(1, pokalId + 1, anderes, team);
    const int verkehrtes = spiel(2, pokalId, team, anderes);
    const int anderesDuell = spiel(3, pokalId, drittes, team);
    const auto gruppentabelle = [](const std::vector<int>& teams) {
        CTabelle tabelle;
        tabelle.Init(teams);
        return tabelle;
    };

    const auto paket = [&](const CSatzPokal& vorlage, bool mitTeam) {
        const CZorna::Bytes bytes = NNetz::Paket([&](CSpielstand* strom) {
            strom->WriteULong(1u << Zahl(SyncKlasse::Pokal) | (mitTeam ? 1u << Zahl(SyncKlasse::Kader) : 0u));
            GetLogik()->SaveLogik(strom);
            Schreibe(strom, std::uint32_t{1}, false, pokalId);
            const_cast<CSatzPokal&>(vorlage).Pack(strom);
            if (mitTeam) {
                Schreibe(strom, std::uint32_t{1}, true, neuesId);
                strom->Write(neuesTeam.data(), static_cast<std::uint32_t>(neuesTeam.size()));
            }
            strom->WriteULong(0);
        });
        NNetz::CPaketleser strom(bytes);
        return GetLogik()->GetZorna()->ReadSyncPackage(&strom);
    };
    const struct {
        const char* was;
        std::function<void(CSatzPokal&)> setze;
        bool mitTeam;
        bool gelesen;
    } faelle[] = {
        {"two entrants of the world",
         [&](CSatzPokal& p) {
             p.SetzeTeilnehmerIds({team, anderes});
         },
         false, true},
        {"an entrant that the package brings",
         [&](CSatzPokal& p) {
             p.SetzeTeilnehmerIds({team, neuesId});
         },
         true, true},
        {"an entrant that is not there",
         [&](CSatzPokal& p) {
             p.SetzeTeilnehmerIds({team, 0x7ffffff0});
         },
         false, false},
        {"an entrant by its place among the squads", [&](CSatzPokal& p) { p.SetzeTeilnehmerIds({platz}); }, false,
         false},
        {"a team twice in a group",
         [&](CSatzPokal& p) {
             p.m_vGruppen = {{team, anderes, team}};
         },
         false, false},
        {"a team in two groups",
         [&](CSatzPokal& p) {
             p.m_vGruppen = {{team}, {anderes, team}};
         },
         false, false},
        {"a tie against a team that is not there",
         [&](CSatzPokal& p) {
             p.m_vPaarungen = {{0, team, 0x7ffffff0}};
         },
         false, false},
        // clang-format off
        {"a tie at a ground of the world", [&](CSatzPokal& p) { p.m_vPaarungen = {{0, team, anderes, -1, stadion}}; },
         false, true},
        {"a tie at a ground by its place among the grounds",
         [&](CSatzPokal& p) { p.m_vPaarungen = {{0, team, anderes, -1, 0}}; }, false, false},
        {"a second leg after a match of the cup",
         [&](CSatzPokal& p) { p.m_vPaarungen = {{0, team, anderes, hinspiel, -1}}; }, false, true},
        {"a second leg after a match of another competition",
         [&](CSatzPokal& p) { p.m_vPaarungen = {{0, team, anderes, fremdes, -1}}; }, false, false},
        {"a second leg after its first leg with the same side at home",
         [&](CSatzPokal& p) { p.m_vPaarungen = {{0, team, anderes, verkehrtes, -1}}; }, false, false},
        {"a second leg after the first leg of another tie",
         [&](CSatzPokal& p) { p.m_vPaarungen = {{0, team, anderes, anderesDuell, -1}}; }, false, false},
        {"a group's second leg after a match of another competition",
         [&](CSatzPokal& p) { p.m_vGruppenPaarungen = {{{1, team, anderes, fremdes, -1}}}; }, false, false},
        {"a group table of two teams",
         [&](CSatzPokal& p) {
             p.m_vGruppen = {{team, anderes}};
             p.m_vGruppenTabellen = {gruppentabelle({team, anderes})};
         },
         false, true},
        {"a group table of a team of no group",
         [&](CSatzPokal& p) {
             p.m_vGruppen = {{team}};
             p.m_vGruppenTabellen = {gruppentabelle({team, anderes})};
         },
         false, false},
        {"a group table of a team twice", [&](CSatzPokal& p) { p.m_vGruppenTabellen = {gruppentabelle({team, team})}; },
         false, false},
        {"a group table of a team that is not there",
         [&](CSatzPokal& p) { p.m_vGruppenTabellen = {gruppentabelle({team, 0x7ffffff0})}; }, false, false},
        // clang-format on
    };
    for (const auto& fall : faelle) {
        CSatzPokal vorlage;
        fall.setze(vorlage);
        EXPECT_EQ(paket(vorlage, fall.mitTeam), fall.gelesen) << fall.was;
    }
    Verwaltung<CStadion>().Clear();
}

// The cups that a server sends on their own, as its answer to a client's look-up or as a message, are held to the same
// rules before each one is registered: a refused cup leaves the client's copy under its ID as it was, and the sound
// cups of the same answer still come.
TEST_F(FremderDatensatz, ACupTheServerSendsIsHeldToTheRulesOfAWholeGame) {
    const int eigenerId = Verwaltung<CPokal>().AddNew(std::make_unique<CPokal>(PokalTyp::NationalerPokal))->GetId();
    const int zweiterId = Verwaltung<CPokal>().AddNew(std::make_unique<CPokal>(PokalTyp::NationalerPokal))->GetId();
    const int team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    const int anderes = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    const int national =
        Verwaltung<CKader>()
            .AddNew(std::make_unique<CNationalTeam>(NSpielkern_dll::LaenderTyp::FRA, KaderTyp::Nationalteam))
            ->GetId();
    int platz = 0;
    while (!Finde<CTeam>(platz)) ++platz;
    ASSERT_NE(Finde<CTeam>(platz)->GetId(), platz);

    // The answer: the case's cup under the client's cup's ID, then a sound cup under the second one's.
    const auto antwort = [&](const CSatzPokal& vorlage) {
        CSatzPokal gesund;
        gesund.SetId(zweiterId);
        gesund.SetzeTeilnehmerIds({team});
        const CZorna::Bytes bytes = NNetz::Paket([&](CSpielstand* strom) {
            strom->WriteULong(2);
            const_cast<CSatzPokal&>(vorlage).Save(strom);
            gesund.Save(strom);
        });
        NNetz::CPaketleser strom(bytes);
        LiesPokaleVomServer(&strom);
    };
    const struct {
        const char* was;
        std::function<void(CSatzPokal&)> setze;
        bool genommen;
        /// Whether the record can be read at all: a damaged one ends the answer, and the cup behind it stays unread.
        bool lesbar;
    } faelle[] = {
        // clang-format off
        {"two entrants of the world", [&](CSatzPokal& p) { p.SetzeTeilnehmerIds({team, anderes}); }, true, true},
        {"an entrant that is not there", [&](CSatzPokal& p) { p.SetzeTeilnehmerIds({team, 0x7ffffff0}); }, false, true},
        {"an entrant by its place", [&](CSatzPokal& p) { p.SetzeTeilnehmerIds({platz}); }, false, true},
        {"a national squad", [&](CSatzPokal& p) { p.SetzeTeilnehmerIds({team, national}); }, false, false},
        {"a team twice in a group", [&](CSatzPokal& p) { p.m_vGruppen = {{team, anderes, team}}; }, false, true},
        {"a title holder that is not there", [&](CSatzPokal& p) { p.SetTitelverteidiger(0x7ffffff0); }, false, true},
        // clang-format on
    };
    // A mark on the client's copies that no record of the answer carries tells whether a record took their place.
    for (const auto& fall : faelle) {
        Verwaltung<CPokal>().MitId(eigenerId)->SetTitelverteidiger(anderes);
        Verwaltung<CPokal>().MitId(zweiterId)->SetTitelverteidiger(anderes);
        CSatzPokal vorlage;
        vorlage.SetId(eigenerId);
        fall.setze(vorlage);
        antwort(vorlage);
        const CPokal* const jetzt = Verwaltung<CPokal>().MitId(eigenerId);
        ASSERT_NE(jetzt, nullptr) << fall.was;
        EXPECT_EQ(jetzt->GetTitelverteidiger() != anderes, fall.genommen) << fall.was;
        if (fall.genommen) {
            EXPECT_EQ(jetzt->GetTeilnehmerIds(), (std::vector<int>{team, anderes})) << fall.was;
        }
        const CPokal* const zweiter = Verwaltung<CPokal>().MitId(zweiterId);
        ASSERT_NE(zweiter, nullptr) << fall.was;
        EXPECT_EQ(zweiter->GetTitelverteidiger(), fall.lesbar ? -1 : anderes) << fall.was << ", the sound cup after it";
        if (fall.lesbar) {
            EXPECT_EQ(zweiter->GetTeilnehmerIds(), std::vector<int>{team}) << fall.was << ", the sound cup after it";
        }
    }
}

// A cup that a server sends on its own is read into the client's copy under its ID only where that copy is of its
// class, as a package's record of a cup must be: the copy stays the object that a front end holds, and a refused record
// leaves it as it was.
TEST_F(FremderDatensatz, ACupTheServerSendsIsReadIntoTheClientsCopyOnlyWhenItIsOfItsClass) {
    const int dfb = Verwaltung<CPokal>().AddNew(std::make_unique<CDFBPokal>())->GetId();
    const int allgemein = Verwaltung<CPokal>().AddNew(std::make_unique<CPokal>(PokalTyp::NationalerPokal))->GetId();
    const struct {
        const char* was;
        int id;
        std::function<std::unique_ptr<CPokal>()> neu;
        bool genommen;
    } faelle[] = {
        {"a cup of its own rules for one of the same", dfb, [] { return std::make_unique<CDFBPokal>(); }, true},
        {"another cup of its own rules", dfb, [] { return std::make_unique<CFACup>(); }, false},
        {"the general cup for a cup of its own rules that runs as it", dfb,
         [] { return std::make_unique<CPokal>(PokalTyp::NationalerPokal); }, true},
        {"a cup of its own rules for the general cup", allgemein, [] { return std::make_unique<CDFBPokal>(); }, false},
    };
    for (const auto& fall : faelle) {
        CPokal* const gehalten = Verwaltung<CPokal>().MitId(fall.id);
        ASSERT_NE(gehalten, nullptr) << fall.was;
        const PokalTyp typ = gehalten->GetTyp();
        const std::unique_ptr<CPokal> satz = fall.neu();
        satz->SetId(fall.id);
        // Another country than the copy's, one that the client does not hold: a small number would be one by its
        // place, which a record never names.
        satz->SetLandId(gehalten->GetLandId() == -1 ? INT32_MAX - 7 : gehalten->GetLandId() + 1);
        const CZorna::Bytes bytes = NNetz::Paket([&](CSpielstand* strom) {
            strom->WriteULong(1);
            satz->Save(strom);
        });
        NNetz::CPaketleser strom(bytes);
        LiesPokaleVomServer(&strom);
        ASSERT_EQ(Verwaltung<CPokal>().MitId(fall.id), gehalten) << fall.was;
        EXPECT_EQ(gehalten->GetTyp(), fall.genommen ? satz->GetTyp() : typ) << fall.was;
        EXPECT_EQ(gehalten->GetLandId() == satz->GetLandId(), fall.genommen) << fall.was;
        // The cup of its own rules again, for the next case.
        if (fall.id == dfb && gehalten->GetTyp() != PokalTyp::DFBPokal) {
            Verwaltung<CPokal>().Remove(dfb);
            auto wieder = std::make_unique<CDFBPokal>();
            wieder->SetId(dfb);
            Verwaltung<CPokal>().Insert(std::move(wieder));
        }
    }
}

// A cup of its own rules that a server's record shows running as the general national cup keeps none of its own
// rules' lists, which that record does not hold: a seed list kept from before would name a team long gone, and the
// client would refuse every later record of the cup.
TEST_F(FremderDatensatz, ACupOfItsOwnRulesReadAsTheGeneralCupKeepsNoneOfItsOwnLists) {
    const int saat = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    CPokal* const gehalten = Verwaltung<CPokal>().AddNew(std::make_unique<CItalienPokal>());
    const auto sende = [&](PokalTyp typ, const std::vector<int>* setzliste) {
        CPokal satz(typ);
        satz.SetId(gehalten->GetId());
        const CZorna::Bytes bytes = NNetz::Paket([&](CSpielstand* strom) {
            strom->WriteULong(1);
            satz.Save(strom);
            if (setzliste) Schreibe(strom, *setzliste);
        });
        NNetz::CPaketleser strom(bytes);
        LiesPokaleVomServer(&strom);
    };
    const std::vector<int> setzliste{saat};
    sende(PokalTyp::ItalienPokal, &setzliste);
    ASSERT_EQ(Verwaltung<CPokal>().MitId(gehalten->GetId()), gehalten);
    ASSERT_TRUE(gehalten->SindTeamsMoeglich());
    sende(PokalTyp::NationalerPokal, nullptr);
    ASSERT_EQ(gehalten->GetTyp(), PokalTyp::NationalerPokal);
    Verwaltung<CKader>().Remove(saat);
    EXPECT_EQ(FalscherPokalverweis(*gehalten), "");
}

// A match's and a table's records are held to the same once the package stands whole: a match names two teams of the
// world by their IDs, and a table's slots and rows name club teams by their IDs, each once.
TEST_F(FremderDatensatz, AMatchsAndATablesRecordNameTeamsByTheirIds) {
    const int team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    const int anderes = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    int platz = 0;
    while (!Finde<CTeam>(platz)) ++platz;
    ASSERT_NE(Finde<CTeam>(platz)->GetId(), platz);
    const struct {
        const char* was;
        std::vector<int> teams;
        bool gelesen;
    } faelle[] = {
        {"two teams", {team, anderes}, true},
        {"a team twice", {team, team}, false},
        {"a team by its place among the squads", {team, platz}, false},
    };
    for (const auto& fall : faelle) {
        // A client holds the server's matches under their IDs in the registries' range.
        auto neu = std::make_unique<CSpielbericht>();
        neu->SetId(CRegisterKern::ERSTE_ID + 4711 + static_cast<int>(&fall - faelle));
        CSpielbericht* const spiel = GetSpielberichte().Insert(std::move(neu));
        spiel->SetArt(SpielTyp::Freundschaft);
        spiel->SetTeam1Id(fall.teams[0]);
        spiel->SetTeam2Id(fall.teams[1]);
        const int spielId = spiel->GetId();
        EXPECT_EQ(Lies(SyncKlasse::Spielbericht, spielId, true, [&](CSpielstand* s) { spiel->Save(s); }), fall.gelesen)
            << fall.was << ", a match";
        CTabelle* const tabelle = CTabelle::Create();
        tabelle->Init(fall.teams);
        const int id = tabelle->GetId();
        EXPECT_EQ(Lies(SyncKlasse::Tabelle, id, true, [&](CSpielstand* s) { tabelle->Save(s); }), fall.gelesen)
            << fall.was;
    }
    Verwaltung<CTabelle>().Clear();
}

// A server's fresh match, numbered below the registries' range, that comes whole a second time is read into the
// client's record of it, which a front end may hold: a new record in its place would leave that pointer to a deleted
// one.
TEST_F(FremderDatensatz, AFreshMatchThatComesAgainIsReadIntoTheRecordTheClientHolds) {
    const int heim = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    const int gast = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    const int anderer = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    constexpr int id = 4711;
    const auto sende = [&](int zweites) {
        CSpielbericht satz;
        satz.SetId(id);
        satz.SetArt(SpielTyp::Freundschaft);
        satz.SetTeam1Id(heim);
        satz.SetTeam2Id(zweites);
        return Lies(SyncKlasse::Spielbericht, id, true, [&](CSpielstand* s) { satz.Save(s); });
    };
    ASSERT_TRUE(sende(gast));
    CSpielbericht* const gehalten = GetSpielberichte().GetById(id);
    ASSERT_NE(gehalten, nullptr);
    EXPECT_TRUE(sende(anderer));
    EXPECT_EQ(GetSpielberichte().GetById(id), gehalten);
    EXPECT_EQ(gehalten->GetTeam2Id(), anderer);
    EXPECT_EQ(gehalten->GetTeam1Id(), heim);
    GetSpielberichte().RemoveSpielbericht(id);
}

/// The bytes that `schreibe` writes into a stream.
CZorna::Bytes Satz(const std::function<void(CSpielstand*)>& schreibe) {
    CSpielstand satz;
    satz.OpenForNetworkPackage();
    schreibe(&satz);
    std::uint8_t* daten = nullptr;
    std::uint32_t n = 0;
    satz.GetBuffer(daten, n);
    return {daten, daten + n};
}

// A manager new to the clients comes with his whole record, his queue's events in it; his next change record carries
// the events added since the last change record, and so those again: the client holds each of them once, and a game
// it saves loads again. An event that it does not hold yet is taken.
TEST_F(FremderDatensatz, AManagersChangeAfterHisWholeRecordGivesTheClientEachOfHisEventsOnce) {
    g_Sync.server = true;
    const std::int32_t geplant = user->Plane<CEreignisImageBestimmen>(Heute() + 3, verein->GetId());
    const CZorna::Bytes ganz = Satz([&](CSpielstand* s) { user->Save(s); });
    const std::int32_t spaeter = user->Plane<CEreignisImageBestimmen>(Heute() + 4, verein->GetId());
    const CZorna::Bytes aenderung = Satz([&](CSpielstand* s) { user->SaveDelta(s); });
    g_Sync.server = false;
    const auto schreibe = [](const CZorna::Bytes& bytes) {
        return [&bytes](CSpielstand* s) { s->Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())); };
    };
    ASSERT_TRUE(Lies(SyncKlasse::Angestellte, userId, true, schreibe(ganz)));
    ASSERT_TRUE(Lies(SyncKlasse::Angestellte, userId, false, schreibe(aenderung)));
    std::vector<std::int32_t> serials;
    user->m_Ereignisse.SammleSerials(serials);
    EXPECT_EQ(std::ranges::count(serials, geplant), 1);
    EXPECT_EQ(std::ranges::count(serials, spaeter), 1);
    EXPECT_TRUE(GetLogik()->SindSerialsEindeutig());
}

// A whole record that the stream finds damaged part-way is refused whole: the object under its ID stays as the client
// held it, whatever the record had read into it before the damage, and a new object of such a record is not taken.
TEST_F(FremderDatensatz, AWholeRecordFoundDamagedLeavesTheObjectAsItWas) {
    CPokal* const pokal = Verwaltung<CPokal>().AddNew(std::make_unique<CPokal>(PokalTyp::NationalerPokal));
    CKader* const kader = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CTeam* const team = CTeam::Aus(kader);
    const int anderes = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))->GetId();
    CTrainer* const trainer = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>());
    trainer->SetAngestellterTyp(AufgabenTyp::Trainer);
    CSpieler* const spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    auto neu = std::make_unique<CSpielbericht>();
    neu->SetId(CRegisterKern::ERSTE_ID + 4711);
    CSpielbericht* const spiel = GetSpielberichte().Insert(std::move(neu));
    spiel->SetArt(SpielTyp::Freundschaft);
    spiel->SetTeam1Id(team->GetId());
    spiel->SetTeam2Id(anderes);
    // A package that ends inside its one whole record: the stream finds it damaged before the record's end.
    const auto abgebrochen = [](SyncKlasse klasse, int id, const CZorna::Bytes& satz) {
        const CZorna::Bytes paket = NNetz::Paket([&](CSpielstand* strom) {
            strom->WriteULong(1u << Zahl(klasse));
            if (klasse != SyncKlasse::Spielbericht) GetLogik()->SaveLogik(strom);
            Schreibe(strom, std::uint32_t{1}, true, id);
            strom->Write(satz.data(), static_cast<std::uint32_t>(satz.size() - 1));
        });
        NNetz::CPaketleser strom(paket);
        return GetLogik()->GetZorna()->ReadSyncPackage(&strom);
    };
    const struct {
        const char* was;
        SyncKlasse klasse;
        int id;
        std::function<void(CSpielstand*)> schreibe;
        /// Changes the object as the server's record has it, and changes it back.
        std::function<void(bool)> aendere;
    } faelle[] = {
        {"a cup", SyncKlasse::Pokal, pokal->GetId(), [&](CSpielstand* s) { pokal->Save(s); },
         [&](bool hin) { pokal->SetTitelverteidiger(hin ? anderes : -1); }},
        {"a squad", SyncKlasse::Kader, kader->GetId(), [&](CSpielstand* s) { kader->Save(s); },
         [&, liga = team->GetLigaId()](bool hin) { team->SetLigaId(hin ? 4711 : liga); }},
        {"a coach", SyncKlasse::Angestellte, trainer->GetId(), [&](CSpielstand* s) { trainer->Save(s); },
         [&](bool hin) { trainer->SetGehalt(hin ? 4711 : 0); }},
        {"a player", SyncKlasse::Spieler, spieler->GetId(), [&](CSpielstand* s) { spieler->Save(s); },
         [&, bisher = spieler->GetAlteForm()](bool hin) { spieler->SetAlteForm(hin ? bisher + 7 : bisher); }},
        {"a match", SyncKlasse::Spielbericht, spiel->GetId(), [&](CSpielstand* s) { spiel->Save(s); },
         [&](bool hin) { spiel->SetTeam2Id(hin ? team->GetId() : anderes); }},
    };
    for (const auto& fall : faelle) {
        const CZorna::Bytes bisher = Satz(fall.schreibe);
        fall.aendere(true);
        const CZorna::Bytes satz = Satz(fall.schreibe);
        fall.aendere(false);
        ASSERT_EQ(Satz(fall.schreibe), bisher) << fall.was;
        ASSERT_NE(satz, bisher) << fall.was;
        EXPECT_FALSE(abgebrochen(fall.klasse, fall.id, satz)) << fall.was;
        EXPECT_EQ(Satz(fall.schreibe), bisher) << fall.was;
    }
    // A player and a statistic that the client does not hold yet.
    CSpieler* const neuer = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    const int neuerId = neuer->GetId();
    neuer->SetLandId(land->GetId());
    const CZorna::Bytes spielersatz = Satz([&](CSpielstand* s) { neuer->Save(s); });
    Verwaltung<CSpieler>().Remove(neuerId);
    ASSERT_EQ(Verwaltung<CSpieler>().MitId(neuerId), nullptr);
    EXPECT_FALSE(abgebrochen(SyncKlasse::Spieler, neuerId, spielersatz));
    EXPECT_EQ(Verwaltung<CSpieler>().MitId(neuerId), nullptr) << "a new player";
    EXPECT_EQ(std::ranges::count(land->GetSpielerIds(), neuerId), 0) << "a new player";
    // A record under a new ID that names a player whom the client holds: he stays on his country's list, once, and
    // keeps his suspension.
    spieler->SetLandId(land->GetId());
    land->AddSpieler(spieler->GetId());
    CSpielerSperre* const sperre = Verwaltung<CSpielerSperre>().AddNew(std::make_unique<CSpielerSperre>());
    spieler->AddSperre(sperre);
    const int sperreId = sperre->GetId();
    EXPECT_FALSE(Lies(SyncKlasse::Spieler, neuerId, true, [&](CSpielstand* s) { spieler->Save(s); }));
    EXPECT_EQ(Verwaltung<CSpieler>().MitId(neuerId), nullptr) << "another player's record";
    EXPECT_EQ(land->GetSpielerIds(), std::vector{spieler->GetId()}) << "another player's record";
    EXPECT_NE(Verwaltung<CSpielerSperre>().MitId(sperreId), nullptr) << "another player's record";
    CStatistikManager* const statistiken = CStatistikManager::Instance();
    CStatistik* const statistik = statistiken->CreateStatistik(StatistikTyp::VereinEwig, verein->GetId());
    const int statistikId = statistik->GetId();
    const CZorna::Bytes satz = Satz([&](CSpielstand* s) { statistik->Save(s); });
    statistiken->RemoveStatistiken({statistikId});
    ASSERT_EQ(statistiken->GetById(statistikId), nullptr);
    EXPECT_FALSE(abgebrochen(SyncKlasse::Statistik, statistikId, satz));
    EXPECT_EQ(statistiken->GetById(statistikId), nullptr) << "a new statistic";
    // A listing of a club that the client has not listed yet, whole but cut short or naming another club.
    NSpielkern_dll::CBoerse* const boerse = NSpielkern_dll::CBoerse::Boersengang(verein->GetId());
    ASSERT_NE(boerse, nullptr);
    const CZorna::Bytes boersensatz = Satz([&](CSpielstand* s) { boerse->Save(s); });
    boerse->Entfernen();
    ASSERT_EQ(NSpielkern_dll::CBoerse::FindByVerein(verein->GetId()), nullptr);
    EXPECT_FALSE(abgebrochen(SyncKlasse::Boerse, verein->GetId(), boersensatz));
    EXPECT_EQ(NSpielkern_dll::CBoerse::FindByVerein(verein->GetId()), nullptr) << "a new listing cut short";
    const int andererVerein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>())->GetId();
    EXPECT_FALSE(Lies(SyncKlasse::Boerse, andererVerein, true, [&](CSpielstand* s) {
        s->Write(boersensatz.data(), static_cast<std::uint32_t>(boersensatz.size()));
    }));
    EXPECT_EQ(NSpielkern_dll::CBoerse::FindByVerein(andererVerein), nullptr) << "a new listing of another club";
    EXPECT_EQ(NSpielkern_dll::CBoerse::FindByVerein(verein->GetId()), nullptr) << "a new listing of another club";
    Verwaltung<CVerein>().Remove(andererVerein);
    Verwaltung<CSpieler>().Clear();
}

// A player's, a squad's, a coach's, a manager's, a league's and a club's records are held to the rules of a whole game
// once the package stands whole: what each names is there, of its kind, and names it back.
TEST_F(FremderDatensatz, APackagesRecordsNameWhatIsThereAndOfItsKind) {
    CSpieler* const spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    CKader* const kader = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CTeam* const team = CTeam::Aus(kader);
    CTeam* const anderes = CTeam::Aus(Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis)));
    const int national =
        Verwaltung<CKader>()
            .AddNew(std::make_unique<CNationalTeam>(NSpielkern_dll::LaenderTyp::FRA, KaderTyp::Nationalteam))
            ->GetId();
    CTrainer* const trainer = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>());
    trainer->SetAngestellterTyp(AufgabenTyp::Trainer);
    CLiga* const liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    teile->SetVereinId(verein->GetId());
    CKader* const ersteElf = verein->ErzeugeKader(KaderTyp::Profis);
    constexpr int FEHLT = 0x7ffffff0;
    const struct {
        const char* was;
        SyncKlasse klasse;
        int id;
        std::function<void(CSpielstand*)> schreibe;
        /// Changes the object as the server's record has it, and changes it back.
        std::function<void(bool)> aendere;
        bool gelesen;
    } faelle[] = {
        {"a player of no squad", SyncKlasse::Spieler, spieler->GetId(), [&](CSpielstand* s) { spieler->Save(s); },
         [](bool) {}, true},
        {"a player of a squad that is not there", SyncKlasse::Spieler, spieler->GetId(),
         [&](CSpielstand* s) { spieler->Save(s); }, [&](bool hin) { spieler->SetTeamId(hin ? FEHLT : -1); }, false},
        {"a player whose own squad is a national squad", SyncKlasse::Spieler, spieler->GetId(),
         [&](CSpielstand* s) { spieler->Save(s); }, [&](bool hin) { spieler->SetTeamId(hin ? national : -1); }, false},
        {"a squad of no club", SyncKlasse::Kader, kader->GetId(), [&](CSpielstand* s) { kader->Save(s); }, [](bool) {},
         true},
        {"a squad of a club that is not there", SyncKlasse::Kader, kader->GetId(),
         [&](CSpielstand* s) { kader->Save(s); }, [&](bool hin) { kader->SetVereinId(hin ? FEHLT : -1); }, false},
        {"a club's first team", SyncKlasse::Kader, ersteElf->GetId(), [&](CSpielstand* s) { ersteElf->Save(s); },
         [](bool) {}, true},
        {"a club's first team whose record makes it its amateurs", SyncKlasse::Kader, ersteElf->GetId(),
         [&](CSpielstand* s) { ersteElf->Save(s); },
         [&](bool hin) { ersteElf->SetKaderTyp(hin ? KaderTyp::Amateure : KaderTyp::Profis); }, false},
        {"a team of a league that is not there", SyncKlasse::Kader, kader->GetId(),
         [&](CSpielstand* s) { kader->Save(s); }, [&](bool hin) { team->SetLigaId(hin ? FEHLT : -1); }, false},
        {"a team whose captain is a player it does not list", SyncKlasse::Kader, kader->GetId(),
         [&](CSpielstand* s) { kader->Save(s); }, [&](bool hin) { team->SetKapitaen(hin ? spieler->GetId() : -1); },
         false},
        {"a coach of a team that has another", SyncKlasse::Angestellte, trainer->GetId(),
         [&](CSpielstand* s) { trainer->Save(s); }, [&](bool hin) { trainer->SetTeamId(hin ? team->GetId() : -1); },
         false},
        {"a manager of his club", SyncKlasse::Angestellte, userId, [&](CSpielstand* s) { user->Save(s); }, [](bool) {},
         true},
        {"a manager of a club that is not there", SyncKlasse::Angestellte, userId,
         [&](CSpielstand* s) { user->Save(s); }, [&](bool hin) { user->SetVereinId(hin ? FEHLT : verein->GetId()); },
         false},
        {"a league of its own team", SyncKlasse::Liga, liga->GetId(), [&](CSpielstand* s) { liga->Save(s); },
         [&](bool hin) {
             if (hin) liga->AddTeam(anderes);
         },
         true},
        {"a league of a team that plays in another", SyncKlasse::Liga, liga->GetId(),
         [&](CSpielstand* s) { liga->Save(s); },
         [&](bool hin) {
             if (hin) {
                 liga->AddTeam(anderes);
                 anderes->SetLigaId(-1);
             } else {
                 liga->RemoveTeam(anderes);
             }
         },
         false},
        {"a club of its manager", SyncKlasse::Verein, verein->GetId(), [&](CSpielstand* s) { verein->Save(s); },
         [](bool) {}, true},
        // The last: the club keeps naming its squad that has gone.
        {"a club whose first team is not there", SyncKlasse::Verein, verein->GetId(),
         [&](CSpielstand* s) { verein->Save(s); },
         [&](bool hin) {
             if (hin) Verwaltung<CKader>().Remove(verein->ErzeugeKader(KaderTyp::Profis)->GetId());
         },
         false},
    };
    for (const auto& fall : faelle) {
        fall.aendere(true);
        const CZorna::Bytes satz = Satz(fall.schreibe);
        fall.aendere(false);
        EXPECT_EQ(Lies(fall.klasse, fall.id, true,
                       [&](CSpielstand* s) { s->Write(satz.data(), static_cast<std::uint32_t>(satz.size())); }),
                  fall.gelesen)
            << fall.was;
        fall.aendere(false);
    }
    Verwaltung<CLiga>().Clear();
    Verwaltung<CSpieler>().Clear();
}

// The server hands out IDs from the first on. A new object under a lower ID is refused: under -1 it would be what every
// lookup of no object finds on the client, and under a small number the lookup would give the object at that place.
TEST_F(FremderDatensatz, ANewObjectUnderAnIdBelowTheFirstIsRefused) {
    const struct {
        int id;
        bool gelesen;
    } faelle[] = {{-1, false},
                  {0, false},
                  {3, false},
                  {CRegisterKern::ERSTE_ID - 1, false},
                  {CRegisterKern::ERSTE_ID + 77, true}};
    for (const auto& fall : faelle) {
        CVerletzung verletzung;
        verletzung.SetId(fall.id);
        const CZorna::Bytes satz = Satz([&](CSpielstand* s) { verletzung.Save(s); });
        EXPECT_EQ(Lies(SyncKlasse::Verletzung, fall.id, true,
                       [&](CSpielstand* s) { s->Write(satz.data(), static_cast<std::uint32_t>(satz.size())); }),
                  fall.gelesen)
            << fall.id;
        EXPECT_EQ(Verwaltung<CVerletzung>().MitId(fall.id) != nullptr, fall.gelesen) << fall.id;

        // A statistic, which the statistics' manager holds by its ID as the registries hold their objects.
        CStatistikManager* const statistiken = CStatistikManager::Instance();
        CStatistik* const statistik = statistiken->CreateStatistik(StatistikTyp::VereinEwig, 7);
        const int vergeben = statistik->GetId();
        statistik->SetId(fall.id);
        const CZorna::Bytes statistiksatz = Satz([&](CSpielstand* s) { statistik->Save(s); });
        statistiken->RemoveStatistiken({vergeben});
        EXPECT_EQ(Lies(SyncKlasse::Statistik, fall.id, true,
                       [&](CSpielstand* s) {
                           s->Write(statistiksatz.data(), static_cast<std::uint32_t>(statistiksatz.size()));
                       }),
                  fall.gelesen)
            << "statistic " << fall.id;
        EXPECT_EQ(statistiken->GetById(fall.id) != nullptr, fall.gelesen) << "statistic " << fall.id;
        statistiken->RemoveStatistiken({fall.id});

        // A cup that the server sends on its own, with a sound one behind it.
        const int sonstGesund = CRegisterKern::ERSTE_ID + 78;
        const CZorna::Bytes pokale = NNetz::Paket([&](CSpielstand* strom) {
            strom->WriteULong(2);
            for (const int id : {fall.id, sonstGesund}) {
                CSatzPokal pokal;
                pokal.SetId(id);
                pokal.Save(strom);
            }
        });
        NNetz::CPaketleser strom(pokale);
        LiesPokaleVomServer(&strom);
        EXPECT_EQ(Verwaltung<CPokal>().MitId(fall.id) != nullptr, fall.gelesen) << "cup " << fall.id;
        EXPECT_NE(Verwaltung<CPokal>().MitId(sonstGesund), nullptr) << "the cup after " << fall.id;
        Verwaltung<CPokal>().Clear();
    }
    Verwaltung<CVerletzung>().Clear();
}

TEST_F(FremderDatensatz, ARecordOfAnotherClassThanTheObjectUnderItsIdIsRefused) {
    CPokal* dfb = Verwaltung<CPokal>().AddNew(std::make_unique<CDFBPokal>());
    CPokal* fa = Verwaltung<CPokal>().AddNew(std::make_unique<CFACup>());
    CKader* team = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CKader* team2 = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    const int dfbId = dfb->GetId();
    const int teamId = team->GetId();
    CPokal* allgemein = Verwaltung<CPokal>().AddNew(std::make_unique<CPokal>(PokalTyp::NationalerPokal));
    // A world holds one cup of Germany's own rules: another, of another ID, is a record that no copy stands for.
    const auto dfb2 = std::make_unique<CDFBPokal>();
    dfb2->SetId(Verwaltung<CPokal>().GetNaechsteId() + 1);
    CTrainer* trainer = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>());
    trainer->SetAngestellterTyp(AufgabenTyp::Trainer);
    CTrainer* trainer2 = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>());
    trainer2->SetAngestellterTyp(AufgabenTyp::Trainer);
    const int trainerId = trainer->GetId();
    CPraesident* praesident = Verwaltung<CAngestellte>().AddNew(std::make_unique<CPraesident>());
    praesident->SetAngestellterTyp(AufgabenTyp::Praesident);
    user->SetAngestellterTyp(AufgabenTyp::Manager);

    const struct {
        const char* was;
        SyncKlasse klasse;
        int id;
        bool voll;
        std::function<void(CSpielstand*)> satz;
        bool gelesen;
        std::function<bool()> unveraendert;
    } faelle[] = {
        {"a cup, its own change", SyncKlasse::Pokal, dfb->GetId(), false, [&](CSpielstand* s) { dfb->Pack(s); }, true,
         [&] { return dfb->GetTyp() == PokalTyp::DFBPokal; }},
        {"a cup of its own rules, run as the general cup", SyncKlasse::Pokal, dfb->GetId(), false,
         [&](CSpielstand* s) { MitTyp(*dfb, PokalTyp::NationalerPokal, s); }, true,
         [&] { return dfb->GetTyp() == PokalTyp::DFBPokal; }},
        {"a cup, another cup's change", SyncKlasse::Pokal, dfb->GetId(), false,
         [&](CSpielstand* s) { MitTyp(*dfb, PokalTyp::FACup, s); }, false,
         [&] { return dfb->GetTyp() == PokalTyp::DFBPokal; }},
        {"a general cup, a cup of its own rules' change", SyncKlasse::Pokal, allgemein->GetId(), false,
         [&](CSpielstand* s) { MitTyp(*allgemein, PokalTyp::DFBPokal, s); }, false,
         [&] { return allgemein->GetTyp() == PokalTyp::NationalerPokal; }},
        {"a cup, another cup's whole record", SyncKlasse::Pokal, dfb->GetId(), true,
         [&](CSpielstand* s) { fa->Save(s); }, false,
         [&] { return dfb->GetTyp() == PokalTyp::DFBPokal && dfb->GetId() != fa->GetId(); }},
        {"a cup, its own whole record", SyncKlasse::Pokal, dfb->GetId(), true, [&](CSpielstand* s) { dfb->Save(s); },
         true, [&] { return dfb->GetTyp() == PokalTyp::DFBPokal; }},
        {"a cup, its whole record under its head with another cup's type", SyncKlasse::Pokal, dfb->GetId(), true,
         [&](CSpielstand* s) { MitKoerper(*dfb, PokalTyp::FACup, s); }, false,
         [&] { return dfb->GetTyp() == PokalTyp::DFBPokal; }},
        {"a cup of its own rules, its whole record as the general cup's head with its own type", SyncKlasse::Pokal,
         dfb->GetId(), true,
         [&](CSpielstand* s) {
             MitKopf(
                 PokalTyp::NationalerPokal, [&](CSpielstand* satz) { dfb->Save(satz); }, s);
         },
         false, [&] { return dfb->GetTyp() == PokalTyp::DFBPokal; }},
        {"a general cup, its whole record under its head with a cup of its own rules' type", SyncKlasse::Pokal,
         allgemein->GetId(), true, [&](CSpielstand* s) { MitKoerper(*allgemein, PokalTyp::DFBPokal, s); }, false,
         [&] { return allgemein->GetTyp() == PokalTyp::NationalerPokal; }},
        {"a cup, another cup of its class's whole record", SyncKlasse::Pokal, dfbId, true,
         [&](CSpielstand* s) { dfb2->Save(s); }, false,
         [&] { return dfb->GetId() == dfbId && dfb->GetTyp() == PokalTyp::DFBPokal && Finde<CPokal>(dfbId) == dfb; }},
        {"a squad, another squad of its class's whole record", SyncKlasse::Kader, teamId, true,
         [&](CSpielstand* s) { team2->Save(s); }, false,
         [&] { return team->GetId() == teamId && team->GetKaderTyp() == KaderTyp::Profis; }},
        {"a coach, another coach's whole record", SyncKlasse::Angestellte, trainerId, true,
         [&](CSpielstand* s) { trainer2->Save(s); }, false,
         [&] { return trainer->GetId() == trainerId && trainer->GetAngestellterTyp() == AufgabenTyp::Trainer; }},
        {"a coach, his whole record under his head with a national coach's type", SyncKlasse::Angestellte,
         trainer->GetId(), true, [&](CSpielstand* s) { MitKoerper(*trainer, AufgabenTyp::Nationaltrainer, s); }, false,
         [&] { return trainer->GetAngestellterTyp() == AufgabenTyp::Trainer; }},
        {"a coach, his own whole record", SyncKlasse::Angestellte, trainer->GetId(), true,
         [&](CSpielstand* s) { trainer->Save(s); }, true,
         [&] { return trainer->GetAngestellterTyp() == AufgabenTyp::Trainer; }},
        {"a coach, his own change", SyncKlasse::Angestellte, trainer->GetId(), false,
         [&](CSpielstand* s) { trainer->SaveDelta(s); }, true,
         [&] { return trainer->GetAngestellterTyp() == AufgabenTyp::Trainer; }},
        {"a coach, a president's change", SyncKlasse::Angestellte, trainer->GetId(), false,
         [&](CSpielstand* s) { praesident->SaveDelta(s); }, false,
         [&] { return trainer->GetAngestellterTyp() == AufgabenTyp::Trainer; }},
        {"a human manager, his own change", SyncKlasse::Angestellte, userId, false,
         [&](CSpielstand* s) { user->SaveDelta(s); }, true, [&] { return Finde<CUser>(userId) == user; }},
        {"a human manager, a coach's whole record", SyncKlasse::Angestellte, userId, true,
         [&](CSpielstand* s) { trainer->Save(s); }, false,
         [&] { return user->GetAngestellterTyp() == AufgabenTyp::Manager; }},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Lies(fall.klasse, fall.id, fall.voll, fall.satz), fall.gelesen) << fall.was;
        EXPECT_TRUE(fall.unveraendert()) << fall.was;
    }
}

/// The record's bytes with the first run of `alt` replaced by `neu`, as 32-bit fields.
CZorna::Bytes Ersetzt(CZorna::Bytes satz, std::initializer_list<std::int32_t> alt,
                      std::initializer_list<std::int32_t> neu) {
    const auto bytes = [](std::initializer_list<std::int32_t> felder) {
        std::vector<std::uint8_t> b(felder.size() * 4);
        std::memcpy(b.data(), std::data(felder), b.size());
        return b;
    };
    const std::vector<std::uint8_t> von = bytes(alt), zu = bytes(neu);
    const auto stelle = std::search(satz.begin(), satz.end(), von.begin(), von.end());
    EXPECT_NE(stelle, satz.end());
    if (stelle != satz.end()) std::copy(zu.begin(), zu.end(), stelle);
    return satz;
}

/// The first place among the objects of the class at which one stands, whose ID is never that place.
template <class Klasse>
std::int32_t PlatzEines() {
    std::int32_t platz = 0;
    while (!Finde<Klasse>(platz)) ++platz;
    EXPECT_NE(Finde<Klasse>(platz)->GetId(), platz);
    return platz;
}

// A stadium's, a naming contract's, a sponsor's contract's and offer's, an injury's, a plan's, a coach's and a club's
// records are held to the rules of a whole game as the others are: what each names by its place among its kind, an
// injury that begins after the server's day, a plan that another league names, a manager's trainer record that
// coaches for another club, and a club's owner named by his place among the managers are refused.
TEST_F(FremderDatensatz, EveryClassOfAPackageIsHeldToTheRulesOfAWholeGame) {
    teile->SetVereinId(verein->GetId());
    CKader* const kader = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    const int andererVerein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>())->GetId();
    CStadion* const stadion = Verwaltung<CStadion>().AddNew(std::make_unique<CStadion>());
    // The naming contract's ID is not its club's, which its record is searched for.
    Verwaltung<CStadionnamevertrag>().AddNew(std::make_unique<CStadionnamevertrag>());
    CStadionnamevertrag* const namensvertrag =
        Verwaltung<CStadionnamevertrag>().AddNew(std::make_unique<CStadionnamevertrag>());
    ASSERT_NE(namensvertrag->GetId(), verein->GetId());
    namensvertrag->Abschliessen(verein, 100, 10, -1, u"Arena", 3);
    CWerbevertrag* const werbevertrag = Verwaltung<CWerbevertrag>().AddNew(std::make_unique<CWerbevertrag>());
    CWerbeangebot* const angebot = Verwaltung<CWerbeangebot>().AddNew(std::make_unique<CWerbeangebot>());
    CSponsor* const sponsor = CSponsor::Create();
    CSpieler* const spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    CVerletzung* const verletzung = Verwaltung<CVerletzung>().AddNew(std::make_unique<CVerletzung>());
    const CDatum heute = Heute();
    verletzung->Beginne(*spieler, 1, 0);
    CSpielplan* const plan = Verwaltung<CSpielplan>().AddNew(std::make_unique<CSpielplan>());
    CSpielplan* const andererPlan = Verwaltung<CSpielplan>().AddNew(std::make_unique<CSpielplan>());
    CLiga* const liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    CLiga* const andereLiga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    plan->SetLigaId(liga->GetId());
    andererPlan->SetLigaId(andereLiga->GetId());
    // The league names its plan as a season set-up has it name the plan that it makes.
    {
        const CZorna::Bytes satz = Ersetzt(Satz([&](CSpielstand* s) { liga->Save(s); }), {-1, liga->GetStufe()},
                                           {plan->GetId(), liga->GetStufe()});
        NNetz::CPaketleser strom(
            NNetz::Paket([&](CSpielstand* s) { s->Write(satz.data(), static_cast<std::uint32_t>(satz.size())); }));
        liga->Load(&strom);
        ASSERT_TRUE(strom.Ok());
        ASSERT_EQ(liga->GetSpielplanId(), plan->GetId());
    }
    CTrainingslager* const lager = Verwaltung<CTrainingslager>().AddNew(std::make_unique<CTrainingslager>());
    CTrainerVertrag* const managervertrag = CTrainerVertrag::Create();
    CTrainer* const trainer = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>());
    trainer->SetAngestellterTyp(AufgabenTyp::Trainer);
    user->m_iTrainerId = trainer->GetId();
    // A coach on the club's post, whose ID its record holds once.
    CTrainer* const vereinstrainer = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>());
    vereinstrainer->SetAngestellterTyp(AufgabenTyp::Trainer);
    verein->AddAngestellten(vereinstrainer, CVerein::Gehaltswahl::WieGezeigt);
    ASSERT_EQ(verein->GetAngestellterId(AufgabenTyp::Trainer), vereinstrainer->GetId());
    // A club read from a record has fans of that record.
    const auto fans = [&] { return static_cast<CFans*>(verein->GetFans()); };
    const auto ganz = [](auto* objekt) { return [objekt](CSpielstand* s) { objekt->Save(s); }; };
    const auto gleich = [](const CZorna::Bytes& satz) { return satz; };
    const struct {
        const char* was;
        SyncKlasse klasse;
        int id;
        std::function<void(CSpielstand*)> schreibe;
        /// Changes the object as the server's record has it, and changes it back.
        std::function<void(bool)> aendere;
        /// The server's record as it has it.
        std::function<CZorna::Bytes(const CZorna::Bytes&)> satz;
        bool gelesen;
    } faelle[] = {
        {"a stadium of a club", SyncKlasse::Stadion, stadion->GetId(), ganz(stadion),
         [&](bool hin) { stadion->SetVerein(hin ? verein->GetId() : -1); }, gleich, true},
        {"a stadium of a club named by its place", SyncKlasse::Stadion, stadion->GetId(), ganz(stadion),
         [&](bool hin) { stadion->SetVerein(hin ? PlatzEines<CVerein>() : -1); }, gleich, false},
        {"a stadium whose naming contract is named by its place", SyncKlasse::Stadion, stadion->GetId(), ganz(stadion),
         [&](bool hin) { stadion->SetNamensvertragId(hin ? PlatzEines<CStadionnamevertrag>() : -1); }, gleich, false},
        {"a naming contract of a club", SyncKlasse::Stadionnamevertrag, namensvertrag->GetId(), ganz(namensvertrag),
         [](bool) {}, gleich, true},
        {"a naming contract of a club named by its place", SyncKlasse::Stadionnamevertrag, namensvertrag->GetId(),
         ganz(namensvertrag), [](bool) {},
         [&](const CZorna::Bytes& satz) { return Ersetzt(satz, {verein->GetId()}, {PlatzEines<CVerein>()}); }, false},
        {"a sponsor's contract of a team", SyncKlasse::Werbevertrag, werbevertrag->GetId(), ganz(werbevertrag),
         [&](bool hin) { werbevertrag->SetTeamId(hin ? kader->GetId() : -1); }, gleich, true},
        {"a sponsor's contract of a team named by its place", SyncKlasse::Werbevertrag, werbevertrag->GetId(),
         ganz(werbevertrag), [&](bool hin) { werbevertrag->SetTeamId(hin ? PlatzEines<CTeam>() : -1); }, gleich, false},
        {"a sponsor's offer of no team", SyncKlasse::Werbeangebot, angebot->GetId(), ganz(angebot), [](bool) {}, gleich,
         true},
        // The offer's ID is followed by its sponsor, its manager and its team.
        {"a sponsor's offer to a team named by its place", SyncKlasse::Werbeangebot, angebot->GetId(), ganz(angebot),
         [](bool) {},
         [&](const CZorna::Bytes& satz) {
             return Ersetzt(satz, {angebot->GetId(), -1, -1, -1}, {angebot->GetId(), -1, -1, PlatzEines<CTeam>()});
         },
         false},
        {"a sponsor of a country", SyncKlasse::Werbepartner, sponsor->GetId(), ganz(sponsor),
         [&](bool hin) { sponsor->SetLandId(hin ? land->GetId() : -1); }, gleich, true},
        {"a sponsor of a country named by its place", SyncKlasse::Werbepartner, sponsor->GetId(), ganz(sponsor),
         [&](bool hin) { sponsor->SetLandId(hin ? PlatzEines<CLand>() : -1); }, gleich, false},
        {"an injury that begins today", SyncKlasse::Verletzung, verletzung->GetId(), ganz(verletzung), [](bool) {},
         gleich, true},
        {"an injury that begins after today", SyncKlasse::Verletzung, verletzung->GetId(), ganz(verletzung),
         [&](bool hin) {
             GetLogik()->SetDatum(hin ? heute + 3 : heute);
             verletzung->Beginne(*spieler, 1, 0);
             GetLogik()->SetDatum(heute);
         },
         gleich, false},
        {"a plan of the league that names it", SyncKlasse::Spielplan, plan->GetId(), ganz(plan), [](bool) {}, gleich,
         true},
        {"a plan of another league than the one that names it", SyncKlasse::Spielplan, plan->GetId(), ganz(plan),
         [&](bool hin) { plan->SetLigaId(hin ? andereLiga->GetId() : liga->GetId()); }, gleich, false},
        {"a plan of no league that names it", SyncKlasse::Spielplan, andererPlan->GetId(), ganz(andererPlan),
         [&](bool hin) { andererPlan->SetLigaId(hin ? liga->GetId() : andereLiga->GetId()); }, gleich, true},
        {"a training camp of no team", SyncKlasse::Trainingslager, lager->GetId(), ganz(lager), [](bool) {}, gleich,
         true},
        // The camp's ID is followed by its team.
        {"a training camp of a team named by its place", SyncKlasse::Trainingslager, lager->GetId(), ganz(lager),
         [](bool) {},
         [&](const CZorna::Bytes& satz) {
             return Ersetzt(satz, {lager->GetId(), -1}, {lager->GetId(), PlatzEines<CTeam>()});
         },
         false},
        {"a manager's contract with a team", SyncKlasse::TrainerVertrag, managervertrag->GetId(), ganz(managervertrag),
         [&](bool hin) { managervertrag->SetTeamId(hin ? kader->GetId() : -1); }, gleich, true},
        {"a manager's contract with a team named by its place", SyncKlasse::TrainerVertrag, managervertrag->GetId(),
         ganz(managervertrag), [&](bool hin) { managervertrag->SetTeamId(hin ? PlatzEines<CTeam>() : -1); }, gleich,
         false},
        {"a manager's trainer record of his club", SyncKlasse::Angestellte, trainer->GetId(), ganz(trainer),
         [&](bool hin) { trainer->SetVereinId(hin ? verein->GetId() : -1); }, gleich, true},
        {"a manager's trainer record of another club", SyncKlasse::Angestellte, trainer->GetId(), ganz(trainer),
         [&](bool hin) { trainer->SetVereinId(hin ? andererVerein : -1); }, gleich, false},
        {"a club owned by its manager", SyncKlasse::Verein, verein->GetId(), ganz(verein),
         [&](bool hin) { verein->SetVereinsBesitzer(hin ? userId : -1); }, gleich, true},
        {"a club of a rival", SyncKlasse::Verein, verein->GetId(), ganz(verein),
         [&](bool hin) { fans()->SetErzRivale(hin ? andererVerein : -1); }, gleich, true},
        {"a club of a rival named by his place among the clubs", SyncKlasse::Verein, verein->GetId(), ganz(verein),
         [&](bool hin) { fans()->SetErzRivale(hin ? PlatzEines<CVerein>() : -1); }, gleich, false},
        {"a club of friends named by their place among the clubs", SyncKlasse::Verein, verein->GetId(), ganz(verein),
         [&](bool hin) { fans()->SetFanFreundschaft(hin ? PlatzEines<CVerein>() : -1); }, gleich, false},
        {"a club whose owner is named by his place among the managers", SyncKlasse::Verein, verein->GetId(),
         ganz(verein), [&](bool hin) { verein->SetVereinsBesitzer(hin ? 0 : -1); }, gleich, false},
        // The last: a refused package leaves its records read, and the club keeps naming the post so.
        {"a club whose coach's post is named by his place among the staff", SyncKlasse::Verein, verein->GetId(),
         ganz(verein), [](bool) {},
         [&](const CZorna::Bytes& satz) {
             return Ersetzt(satz, {vereinstrainer->GetId()}, {PlatzEines<CAngestellte>()});
         },
         false},
    };
    ASSERT_EQ(GetUser(0), user);
    // The facade's record, which comes in every package, names a specialist by his place among the staff.
    GetLogik()->SetSpezialistId(1, PlatzEines<CAngestellte>());
    EXPECT_FALSE(Lies(SyncKlasse::Spieler, spieler->GetId(), true, ganz(spieler))) << "a specialist named by his place";
    GetLogik()->SetSpezialistId(1, -1);
    EXPECT_TRUE(Lies(SyncKlasse::Spieler, spieler->GetId(), true, ganz(spieler))) << "no specialist";
    // And the tenders: a club's merchandise contract for a tender that is not there.
    CAusschreibung::GetVertraege(verein->GetId()).push_back(INT32_MAX - 7);
    EXPECT_FALSE(Lies(SyncKlasse::Spieler, spieler->GetId(), true, ganz(spieler))) << "a contract for no tender";
    CAusschreibung::GetVertraege(verein->GetId()).clear();
    EXPECT_TRUE(Lies(SyncKlasse::Spieler, spieler->GetId(), true, ganz(spieler))) << "no contract";
    for (const auto& fall : faelle) {
        fall.aendere(true);
        const CZorna::Bytes satz = fall.satz(Satz(fall.schreibe));
        fall.aendere(false);
        EXPECT_EQ(Lies(fall.klasse, fall.id, true,
                       [&](CSpielstand* s) { s->Write(satz.data(), static_cast<std::uint32_t>(satz.size())); }),
                  fall.gelesen)
            << fall.was;
        fall.aendere(false);
    }
    user->m_iTrainerId = -1;
    Verwaltung<CTrainingslager>().Clear();
    Verwaltung<CLiga>().Clear();
    Verwaltung<CSpielplan>().Clear();
    Verwaltung<CVerletzung>().Clear();
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CWerbeangebot>().Clear();
    Verwaltung<CWerbevertrag>().Clear();
    Verwaltung<CWerbepartner>().Clear();
    Verwaltung<CStadionnamevertrag>().Clear();
    Verwaltung<CStadion>().Clear();
}

// A server takes nothing away that the client's own manager stands on while the records of its package still name
// it: he himself, his club, its parts for him, its squads and their players. The package is refused as a damaged one
// is, and they stay. What else it takes away goes, and so does a player whom the package moves out of the squad.
TEST_F(FremderDatensatz, APackageTakesNothingAwayThatTheClientsOwnManagerStandsOn) {
    // The bits of the removal part: the staff, the players, the squads, the clubs and the clubs' parts.
    constexpr int ANGESTELLTE = 0, SPIELER = 10, KADER = 15, VEREINE = 17, VEREINSTEILE = 18;
    CZorna& zorna = *GetLogik()->GetZorna();
    if (!zorna.GetOwnUser()) zorna.CreateOwnUser(u"selbst");
    ASSERT_NE(zorna.GetOwnUser(), nullptr);
    zorna.GetOwnUser()->m_iUserId = userId;
    CKader* const ersteElf = verein->ErzeugeKader(KaderTyp::Profis);
    const int andererVerein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>())->GetId();
    const int trainer = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>())->GetId();
    const auto neuerSpieler = [] { return Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>()); };
    CSpieler* const eigener = neuerSpieler();
    CSpieler* const gehender = neuerSpieler();
    ersteElf->AddSpieler(eigener);
    ersteElf->AddSpieler(gehender);
    const int eigenerId = eigener->GetId();
    const int gehenderId = gehender->GetId();
    const int freier = neuerSpieler()->GetId();
    // The first team's record without the player who goes.
    ersteElf->RemoveSpieler(gehender);
    gehender->SetTeamId(-1);
    const CZorna::Bytes ohneIhn = Satz([&](CSpielstand* s) { ersteElf->Save(s); });
    ersteElf->AddSpieler(gehender);
    ASSERT_TRUE(ersteElf->EnthaeltSpieler(gehenderId));
    const struct {
        const char* was;
        int bit;
        int id;
        /// The first team's record that the package brings before it, if any.
        const CZorna::Bytes* kadersatz;
        bool gelesen;
        std::function<bool()> da;
    } faelle[] = {
        {"the own manager", ANGESTELLTE, userId, nullptr, false, [&] { return Finde<CUser>(userId) == user; }},
        {"the own club", VEREINE, verein->GetId(), nullptr, false,
         [&] { return Verwaltung<CVerein>().MitId(verein->GetId()) == verein; }},
        {"the own club's parts", VEREINSTEILE, teile->GetId(), nullptr, false,
         [&] { return Verwaltung<CVereinsbestandteileUser>().MitId(teile->GetId()) == teile; }},
        {"the own club's first team", KADER, ersteElf->GetId(), nullptr, false,
         [&] { return Verwaltung<CKader>().MitId(ersteElf->GetId()) == ersteElf; }},
        {"a player of the own first team", SPIELER, eigenerId, nullptr, false,
         [&] { return Verwaltung<CSpieler>().MitId(eigenerId) == eigener; }},
        {"a player whom the package takes out of the own first team", SPIELER, gehenderId, &ohneIhn, true,
         [&] { return !Verwaltung<CSpieler>().MitId(gehenderId) && !ersteElf->EnthaeltSpieler(gehenderId); }},
        {"a player of no squad", SPIELER, freier, nullptr, true, [&] { return !Verwaltung<CSpieler>().MitId(freier); }},
        {"another club", VEREINE, andererVerein, nullptr, true,
         [&] { return !Verwaltung<CVerein>().MitId(andererVerein); }},
        {"a coach", ANGESTELLTE, trainer, nullptr, true, [&] { return !Verwaltung<CAngestellte>().MitId(trainer); }},
    };
    for (const auto& fall : faelle) {
        const CZorna::Bytes paket = NNetz::Paket([&](CSpielstand* strom) {
            strom->WriteULong(fall.kadersatz ? 1u << Zahl(SyncKlasse::Kader) : 0u);
            GetLogik()->SaveLogik(strom);
            if (fall.kadersatz) {
                Schreibe(strom, std::uint32_t{1}, true, ersteElf->GetId());
                strom->Write(fall.kadersatz->data(), static_cast<std::uint32_t>(fall.kadersatz->size()));
            }
            strom->WriteULong(1u << fall.bit);
            Schreibe(strom, std::vector{fall.id});
        });
        NNetz::CPaketleser strom(paket);
        EXPECT_EQ(zorna.ReadSyncPackage(&strom), fall.gelesen) << fall.was;
        EXPECT_TRUE(fall.da()) << fall.was;
    }
    zorna.GetOwnUser()->m_iUserId = -1;
    Verwaltung<CSpieler>().Clear();
}

} // namespace
