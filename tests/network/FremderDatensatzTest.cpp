// A server's record names the class of what it describes; a client holds one object under the ID, and a record of
// another class cannot be read into it: the package is refused as a damaged one is, and the object stays as it was.

#include "cups/Pokal.h"
#include "cups/domestic/NationalePokale.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "network/Nachrichten.h"
#include "network/Zorna.h"
#include "people/Praesident.h"
#include "people/Trainer.h"
#include "support/Managerverein.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct FremderDatensatz : testing::Test, SManagerverein {
    void SetUp() override { Erzeuge(CDatum(2007, 10, 2, 18)); }
    void TearDown() override {
        Verwaltung<CPokal>().Clear();
        Abbauen();
    }

    /// A sync package of one record of `klasse` under `id`, as a server writes it.
    static bool Lies(SyncKlasse klasse, int id, bool voll, const std::function<void(CSpielstand*)>& satz) {
        const CZorna::Bytes paket = NNetz::Paket([&](CSpielstand* strom) {
            strom->WriteULong(1u << Zahl(klasse));
            GetLogik()->SaveLogik(strom);
            Schreibe(strom, std::uint32_t{1}, voll, id);
            satz(strom);
            strom->WriteULong(0);
        });
        NNetz::CPaketleser strom(paket);
        return GetLogik()->GetZorna()->ReadSyncPackage(&strom);
    }
    /// A cup's change record under the type `typ` in place of its own.
    static void MitTyp(CPokal& pokal, PokalTyp typ, CSpielstand* strom) {
        Schreibe(strom, typ);
        CSpielstand satz;
        satz.OpenForNetworkPackage();
        pokal.Pack(&satz);
        std::uint8_t* daten = nullptr;
        std::uint32_t n = 0;
        satz.GetBuffer(daten, n);
        ASSERT_GE(n, 4u);
        strom->Write(daten + 4, n - 4);
    }
};

TEST_F(FremderDatensatz, ARecordOfAnotherClassThanTheObjectUnderItsIdIsRefused) {
    CPokal* dfb = Verwaltung<CPokal>().AddNew(std::make_unique<CDFBPokal>());
    CPokal* fa = Verwaltung<CPokal>().AddNew(std::make_unique<CFACup>());
    CPokal* allgemein = Verwaltung<CPokal>().AddNew(std::make_unique<CPokal>(PokalTyp::NationalerPokal));
    CTrainer* trainer = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>());
    trainer->SetAngestellterTyp(AufgabenTyp::Trainer);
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

} // namespace
