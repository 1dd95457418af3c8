// Clubs in a world that runs: a manager's club commands and staff through the command handler, the coaches that
// computer clubs dismiss over a season, and the general meeting that every league club dates each season.
#include "clubs/Fans.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "economy/Vereinskapital.h"
#include "events/SpieltagEreignisse.h"
#include "foundation/PackedData.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "spielkern/GFTKategorie.h"
#include "spielkern/IAngestellter.h"
#include "spielkern/IBoerse.h"
#include "spielkern/IPerson.h"
#include "spielkern/IProperty.h"
#include "spielkern/ISpieler.h"
#include "spielkern/IStadion.h"
#include "spielkern/ITabelle.h"
#include "spielkern/ITrainer.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "stadium/Compound.h"
#include "stadium/Property.h"
#include "stadium/Stadion.h"
#include "support/Strom.h"
#include "support/Testwelt.h"
#include "teams/Kader.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

/// A world of its own for each test: the tests build, buy, hire and play on, and none may find what another left.
class Vereinswelt : public testing::Test {
protected:
    void SetUp() override {
        // Two divisions; the manager takes the most renowned club of the top one.
        s_pWelt = new CTestwelt({CTestwelt::kDeutschland}, 1);
        s_pWelt->Uebernimm(s_pWelt->BesterVerein(0, CTestwelt::Wahl::Renommee), false);
    }
    void TearDown() override {
        delete s_pWelt;
        s_pWelt = nullptr;
    }
    static CTestwelt* s_pWelt;
};
CTestwelt* Vereinswelt::s_pWelt = nullptr;

std::vector<IVerein*> Ligavereine(ILogik& logik) {
    std::vector<IVerein*> vereine;
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl(); ++i) {
        IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i));
        if (verein && verein->GetProfis() && verein->GetProfis()->GetLiga()) vereine.push_back(verein);
    }
    return vereine;
}

std::int32_t TrainerVon(const IVerein& verein) {
    const ITrainer* trainer = verein.GetTrainer();
    return trainer && trainer->GetPerson() ? trainer->GetPerson()->GetId() : -1;
}

/// The league defeats of a club's first team so far.
int Niederlagen(const IVerein& verein) {
    const ITeam* team = verein.GetProfis();
    const ILiga* liga = team ? team->GetLiga() : nullptr;
    const int platz = liga ? liga->GetPlatzierung(team->GetId()) : -1;
    const ITeamTabellendaten* zeile = platz >= 0 ? liga->GetPlatzierungZeile(platz) : nullptr;
    return zeile ? zeile->GetNiederlagen() : 0;
}

} // namespace

// The lists that the manager's commands fill hold what the world has, once: the watch list players who exist, the
// line-up's lists players of his own, the ticket prices days of matches to come, the catalogue of fines one rule for
// an offence under each kind of card. Whatever else is sent leaves them as
// they were, the club's record too.
TEST_F(Vereinswelt, AClubsListsHoldOnlyPlayersAndDaysThatExist) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    CVerein* verein = welt.Verein();
    CVereinsbestandteileUser* teile = Konkret(verein->GetVereinsbestandteileUser());
    ASSERT_NE(teile, nullptr);
    const auto an = [&](VereinBefehl befehl, auto daten) {
        return welt.befehle->Sende(Adressat::Verein, welt.vereinId, befehl, daten);
    };
    const CSpieler* fremder = nullptr;
    for (const CSpieler* spieler : Verwaltung<CSpieler>())
        if (!fremder && spieler->GetVereinId() != verein->GetId() && spieler->GetVereinId() != -1) fremder = spieler;
    ASSERT_NE(fremder, nullptr);
    const std::int32_t eigener = Konkret(verein->GetProfis())->Spieler().front()->GetId();
    const std::int32_t heute = static_cast<std::int32_t>(welt.Tag());
    std::int32_t keiner = 1'000'000'000;
    while (Finde<CSpieler>(keiner)) ++keiner;

    struct SFall {
        const char* was;
        std::function<void()> senden;
    };
    const auto preise = [&](std::int32_t tag) {
        SKartenpreisBefehl befehl;
        befehl.m_iTag = tag;
        befehl.m_stPreise.m_au16Preise = {1, 2, 3, 4, 5};
        an(VereinBefehl::Kartenpreise, befehl);
    };
    const SFall abgelehnt[] = {
        {"no player watched", [&] { an(VereinBefehl::SpielerMerken, keiner); }},
        {"a player watched twice", [&] { an(VereinBefehl::SpielerMerken, eigener); }},
        {"another club's player preferred", [&] { an(VereinBefehl::SpielerBevorzugen, fremder->GetId()); }},
        {"no player preferred", [&] { an(VereinBefehl::SpielerBevorzugen, keiner); }},
        {"another club's player left out", [&] { an(VereinBefehl::SpielerAusschliessen, fremder->GetId()); }},
        {"no player left out", [&] { an(VereinBefehl::SpielerAusschliessen, std::int32_t{-1}); }},
        {"prices for yesterday", [&] { preise(heute - 1); }},
        {"prices for no day", [&] { preise(-1); }},
        {"prices for a day more than a year ahead", [&] { preise(heute + 367); }},
        {"a fine for an offence listed twice",
         [&] {
             an(VereinBefehl::StrafeHinzufuegen, SOptionseintrag{41, 3, 900, 1});
         }},
        {"a fine under no kind of card",
         [&] {
             an(VereinBefehl::StrafeHinzufuegen, SOptionseintrag{41, 4, 900, 1});
         }},
    };
    an(VereinBefehl::SpielerMerken, eigener);
    an(VereinBefehl::StrafeHinzufuegen, SOptionseintrag{41, 3, 500, 1});
    for (const SFall& fall : abgelehnt) {
        const Bytes vorher = Gespeichert(*teile);
        fall.senden();
        EXPECT_EQ(Gespeichert(*teile), vorher) << fall.was;
    }

    // What exists is taken: another club's player is watched, the day of a match today or a year ahead priced.
    an(VereinBefehl::SpielerMerken, fremder->GetId());
    EXPECT_EQ(std::ranges::count(teile->BereinigeGescouteteSpieler(), fremder->GetId()), 1);
    for (const std::int32_t tag : {heute, heute + 366}) {
        preise(tag);
        EXPECT_EQ(teile->GetKartenpreis4(tag), 5) << tag - heute;
    }
    an(VereinBefehl::SpielerVergessen, fremder->GetId());
    an(VereinBefehl::SpielerVergessen, eigener);
}

TEST_F(Vereinswelt, TheManagersClubCommandsTakeEffectThroughTheCommandHandler) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    welt.Spiele(2);
    IVerein* verein = welt.Verein();
    IVereinsbestandteileUser* teile = verein->GetVereinsbestandteileUser();
    ASSERT_NE(teile, nullptr);
    IVereinskapital* finanzen = teile->GetVereinskapital();
    IBefehlsHandler& befehle = *welt.befehle;
    const auto an = [&](auto befehl, auto daten) {
        return befehle.Sende(Adressat::Verein, welt.vereinId, befehl, daten);
    };
    const auto anTeile = [&](auto befehl, auto daten) {
        return befehle.Sende(Adressat::VereinsbestandteileUser, teile->GetId(), befehl, daten);
    };
    const auto gebucht = [&](GFTKategorie k) { return finanzen->GetBetrag(FinanzbuchTyp::FB_IST, k); };
    ITeam* profis = verein->GetProfis();
    const std::int32_t spieler1 = profis->GetSpieler(0)->GetId();
    const std::int32_t spieler2 = profis->GetSpieler(1)->GetId();

    // A loan brings its principal in; a deposit takes its amount out.
    const std::size_t kredite = verein->GetKredite()->size();
    const std::int64_t ertrag = gebucht(GFTKategorie::GFT_SONSTIGES_GELDGESCHAEFTE_ERTRAG);
    an(VereinBefehl::Kredit, SKredit{0, 100000.0f, 0.0f, 12, 9000.0f});
    EXPECT_EQ(verein->GetKredite()->size(), kredite + 1);
    EXPECT_EQ(gebucht(GFTKategorie::GFT_SONSTIGES_GELDGESCHAEFTE_ERTRAG), ertrag + 100000);
    const std::size_t anlagen = verein->GetGeldanlagen()->size();
    const std::int64_t aufwand = gebucht(GFTKategorie::GFT_SONSTIGES_GELDGESCHAEFTE_AUFWAND);
    an(VereinBefehl::Geldanlage, SGeldanlage{0, 50000.0f, 6, 52000.0f});
    EXPECT_EQ(verein->GetGeldanlagen()->size(), anlagen + 1);
    EXPECT_EQ(gebucht(GFTKategorie::GFT_SONSTIGES_GELDGESCHAEFTE_AUFWAND), aufwand + 50000);

    // The board's trust is the board's own: the manager's command does not move it.
    const int vertrauen = verein->GetVorstandsvertrauen();
    an(VereinBefehl::Vorstandsvertrauen, std::int8_t{-5});
    an(VereinBefehl::Vorstandsvertrauen, std::int8_t{100});
    EXPECT_EQ(verein->GetVorstandsvertrauen(), vertrauen);

    // The youth budget grows by what the club pays in, up to what its 32 bits hold: at the top the club pays only
    // what it rose by, and at the top nothing. A youth camp is bought.
    const std::int32_t jugend = verein->GetJugendEtat();
    const std::int64_t foerderung = gebucht(GFTKategorie::GFT_JUGENDBEREICH_JUGENDFOERDERUNG);
    an(VereinBefehl::JugendEtatErhoehen, std::int32_t{10000});
    EXPECT_EQ(verein->GetJugendEtat(), jugend + 10000);
    EXPECT_EQ(gebucht(GFTKategorie::GFT_JUGENDBEREICH_JUGENDFOERDERUNG), foerderung + 10000);
    for (const std::int32_t betrag : {INT32_MAX, 5}) {
        an(VereinBefehl::JugendEtatErhoehen, betrag);
        EXPECT_EQ(verein->GetJugendEtat(), INT32_MAX) << betrag;
        EXPECT_EQ(gebucht(GFTKategorie::GFT_JUGENDBEREICH_JUGENDFOERDERUNG), foerderung + INT32_MAX - jugend) << betrag;
    }
    const std::int32_t camps = teile->GetAnzahlJugendcamps();
    an(VereinBefehl::KaufeJugendcamp, std::int32_t{1});
    EXPECT_EQ(teile->GetAnzahlJugendcamps(), camps + 1);

    // Fans: the home-match option, and fan care at 20 a unit.
    an(VereinBefehl::Heimspielaktion, std::int32_t{0});
    EXPECT_EQ(teile->GetHeimspieloption(), 1);
    const std::int32_t betreuung = teile->GetFanbetreuung();
    const std::int64_t pr = gebucht(GFTKategorie::GFT_PR_AUFWAND_FANBETREUUNG);
    an(VereinBefehl::Fanbetreuung, std::int32_t{3});
    EXPECT_EQ(teile->GetFanbetreuung(), betreuung + 3);
    EXPECT_EQ(gebucht(GFTKategorie::GFT_PR_AUFWAND_FANBETREUUNG), pr + 60);

    // The line-up lists of the assistant.
    an(VereinBefehl::SpielerBevorzugen, spieler1);
    an(VereinBefehl::SpielerAusschliessen, spieler2);
    const auto enthaelt = [](const std::vector<std::int32_t>& liste, std::int32_t id) {
        return std::ranges::find(liste, id) != liste.end();
    };
    EXPECT_TRUE(enthaelt(teile->GetAufstellungsvorzuege(), spieler1));
    EXPECT_TRUE(enthaelt(teile->GetAufstellungsausschluesse(), spieler2));
    an(VereinBefehl::VorzugAufheben, spieler1);
    an(VereinBefehl::AusschlussAufheben, spieler2);
    EXPECT_FALSE(enthaelt(teile->GetAufstellungsvorzuege(), spieler1));
    EXPECT_FALSE(enthaelt(teile->GetAufstellungsausschluesse(), spieler2));

    // A budget request is answered by signal.
    const int antworten = welt.anzahl[Signal::Budgetantwort];
    an(VereinBefehl::Budgetanfrage, std::int32_t{1});
    EXPECT_EQ(welt.anzahl[Signal::Budgetantwort], antworten + 1);

    // The six budgets are shared out as given, the PR budget going to salaries; a fine joins the club's list; a match
    // gets its own prices.
    Budgets budgets = finanzen->GetBudgets();
    ASSERT_GE(budgets[0], 0);
    ASSERT_GT(budgets[5], 0);
    budgets[0] += budgets[5];
    budgets[5] = 0;
    an(VereinBefehl::BudgetsSetzen, budgets);
    EXPECT_EQ(finanzen->GetBudgets(), budgets);
    const std::int32_t strafen = teile->GetAnzahlOptionen();
    an(VereinBefehl::StrafeHinzufuegen, SOptionseintrag{40, 2, 5000, 1});
    EXPECT_EQ(teile->GetAnzahlOptionen(), strafen + 1);
    SKartenpreisBefehl spielpreise;
    spielpreise.m_iTag = static_cast<std::int32_t>(welt.Tag()) + 20;
    spielpreise.m_stPreise.m_au16Preise = {11, 12, 13, 14, 15};
    an(VereinBefehl::Kartenpreise, spielpreise);
    EXPECT_EQ(teile->GetKartenpreis4(spielpreise.m_iTag), 15);

    // A first-team player moves down to the amateurs: one on an amateur contract, whom no strength keeps up.
    ISpieler* absteiger = profis->GetSpieler(static_cast<std::uint32_t>(profis->GetAnzahlSpieler() - 1));
    const std::int32_t absteigerId = absteiger->GetId();
    Finde<CSpieler>(absteigerId)->GetAktuellerVertrag()->SetTeamId(verein->GetAmateure()->GetId());
    ASSERT_EQ(absteiger->PruefeVersetzungZuAmateuren(), 0);
    an(VereinBefehl::SpielerZuAmateuren, absteigerId);
    EXPECT_EQ(absteiger->GetTeam(), verein->GetAmateure());

    // The user parts: the season-ticket share, a ticket price, a bonus player.
    anTeile(VereinsbestandteileBefehl::DauerkartenProzent, std::uint8_t{12});
    EXPECT_EQ(teile->GetDauerkartenProzent(), 12);
    const auto preise = [&] {
        return std::array{teile->GetKartenpreis0(-1), teile->GetKartenpreis1(-1), teile->GetKartenpreis2(-1),
                          teile->GetKartenpreis3(-1), teile->GetKartenpreis4(-1)};
    };
    const auto vorher = preise();
    anTeile(VereinsbestandteileBefehl::PreisLoge, std::uint16_t{321});
    const auto nachher = preise();
    int geaendert = 0;
    for (std::size_t k = 0; k < 5; ++k) geaendert += nachher[k] != vorher[k];
    EXPECT_EQ(geaendert, 1);
    EXPECT_NE(std::ranges::find(nachher, 321), nachher.end());
    anTeile(VereinsbestandteileBefehl::BonusspielerHinzufuegen, spieler1);
    EXPECT_TRUE(teile->IstBonusspieler(spieler1));
    anTeile(VereinsbestandteileBefehl::BonusspielerEntfernen, spieler1);
    EXPECT_FALSE(teile->IstBonusspieler(spieler1));
}

TEST_F(Vereinswelt, TheSeasonTicketEstimatesTakeTheShareOfEveryMatchdaysPrice) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    welt.Spiele(2);
    IVereinsbestandteileUser* teile = welt.Verein()->GetVereinsbestandteileUser();
    ASSERT_NE(teile, nullptr);
    const auto anTeile = [&](auto befehl, auto daten) {
        return welt.befehle->Sende(Adressat::VereinsbestandteileUser, teile->GetId(), befehl, daten);
    };
    // A top-division club's box costs 100 by default, a covered seat 25, an open one 15; the league has 34
    // matchdays.
    welt.befehle->Sende(Adressat::VereinsbestandteileUser, teile->GetId(), VereinsbestandteileBefehl::Kartenpreise);
    ASSERT_EQ(welt.Verein()->GetProfis()->GetLiga()->GetAnzahlSpieltage(false), 34);
    ASSERT_EQ(teile->GetKartenpreis4(-1), 100);
    anTeile(VereinsbestandteileBefehl::DauerkartenProzent, std::uint8_t{1});
    EXPECT_EQ(teile->GetDauerkartenpreis3(), 34u) << "1 % of 100, 34 times";
    EXPECT_EQ(teile->GetDauerkartenpreis1(), 6u) << "half of 1 % of 40, 34 times: 6.8";
    anTeile(VereinsbestandteileBefehl::DauerkartenProzent, std::uint8_t{2});
    EXPECT_EQ(teile->GetDauerkartenpreis3(), 68u);
    anTeile(VereinsbestandteileBefehl::DauerkartenProzent, std::uint8_t{0});
    EXPECT_EQ(teile->GetDauerkartenpreis2(), 0u);
}

TEST_F(Vereinswelt, TheManagerHiresAndDismissesTheStaffOfHisOwnClubOnly) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    IVerein* verein = welt.Verein();
    IVereinsbestandteileUser* teile = verein->GetVereinsbestandteileUser();
    ASSERT_NE(teile, nullptr);
    // The command handler keeps no answer of the club parts: the effects show in the club.
    const auto personal = [&](VereinsbestandteileBefehl befehl, const IAngestellter* wer) {
        std::int32_t id = wer ? wer->GetPerson()->GetId() : -1;
        welt.befehle->Sende(Adressat::VereinsbestandteileUser, teile->GetId(), befehl, id);
    };
    const auto frei = [&](AufgabenTyp typ) -> IAngestellter* {
        for (std::uint32_t i = 0; i < welt.logik->GetAngestellteAnzahl(); ++i) {
            IAngestellter* a = welt.logik->GetAngestellter(static_cast<std::int32_t>(i));
            if (a && !a->GetVerein() && a->GetAngestellterTyp() == typ && a->GetPerson() &&
                a->GetPerson()->GetLand() == verein->GetLand())
                return a;
        }
        return nullptr;
    };

    // A post of his club's staff that the job market also offers, and another post that is filled.
    std::vector<AufgabenTyp> posten;
    for (int nummer = 1; nummer <= 31; ++nummer) {
        const auto typ = static_cast<AufgabenTyp>(nummer);
        // The manager's own post, the president's and the coach's are not the manager's to fill.
        if (typ == AufgabenTyp::Manager || typ == AufgabenTyp::Praesident || typ == AufgabenTyp::Oppositionschef ||
            typ == AufgabenTyp::Trainer || typ == AufgabenTyp::Nationaltrainer)
            continue;
        if (verein->GetAngestellter(typ) && (!posten.empty() || frei(typ))) posten.push_back(typ);
    }
    ASSERT_GE(posten.size(), 2u);

    // The first goes at once, and one from the job market takes the post.
    const IAngestellter* alt = verein->GetAngestellter(posten[0]);
    personal(VereinsbestandteileBefehl::SofortEntlassen, alt);
    EXPECT_NE(verein->GetAngestellter(posten[0]), alt);
    IAngestellter* neu = frei(posten[0]);
    ASSERT_NE(neu, nullptr);
    // He is paid the expectation that the job market showed the manager, whatever it was.
    Konkret(neu)->SetGehaltsVorstellung(neu->GetGehaltsVorstellung() + 1);
    const std::int32_t gezeigt = neu->GetGehaltsVorstellung();
    personal(VereinsbestandteileBefehl::SofortEinstellen, neu);
    EXPECT_EQ(verein->GetAngestellter(posten[0]), neu);
    EXPECT_EQ(neu->GetGehalt(), gezeigt);
    EXPECT_EQ(neu->GetGehaltsVorstellung(), gezeigt);

    // A dismissal for the season end leaves him in his post until then.
    const IAngestellter* spaeter = verein->GetAngestellter(posten[1]);
    personal(VereinsbestandteileBefehl::ZumSaisonendeEntlassen, spaeter);
    EXPECT_EQ(verein->GetAngestellter(posten[1]), spaeter);

    // Another club's coach is not his to dismiss: that club keeps him.
    IVerein* anderer = nullptr;
    for (std::uint32_t i = 0; i < welt.logik->GetVereinAnzahl() && !anderer; ++i) {
        IVerein* v = welt.logik->GetVerein(static_cast<std::int32_t>(i));
        if (v && v != verein && v->GetAngestellter(posten[0])) anderer = v;
    }
    ASSERT_NE(anderer, nullptr);
    const IAngestellter* fremder = anderer->GetAngestellter(posten[0]);
    personal(VereinsbestandteileBefehl::SofortEntlassen, fremder);
    EXPECT_EQ(anderer->GetAngestellter(posten[0]), fremder);
    EXPECT_EQ(verein->GetAngestellter(posten[0]), neu);
}

TEST_F(Vereinswelt, SectionsExtensionsAndSeatRebuildsAreBuiltAndAPlanIsDiscardedThroughTheCommandHandler) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    IVerein* verein = welt.Verein();
    IVereinskapital* finanzen = verein->GetVereinsbestandteileUser()->GetVereinskapital();
    IStadion* stadion = verein->GetStadion(true);
    ASSERT_NE(stadion, nullptr);
    const auto an = [&](auto befehl, auto daten) {
        return static_cast<BauErgebnis>(welt.befehle->Sende(Adressat::Verein, welt.vereinId, befehl, daten));
    };
    const auto gebucht = [&](GFTKategorie k) { return finanzen->GetBetrag(FinanzbuchTyp::FB_IST, k); };
    constexpr auto kBau = GFTKategorie::GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU;
    const auto sektionen = [&](int block) {
        int n = 0;
        while (n < 6 && stadion->GetPlaetze(block, n) != 0) ++n;
        return n;
    };
    // Blocks that no work has touched yet, each used for one order.
    std::vector<int> frei;
    for (int b = 0; b < 14; ++b)
        if (!stadion->IstBlockImBau(b) && sektionen(b) > 0 && sektionen(b) < 6) frei.push_back(b);
    ASSERT_GE(frei.size(), 4u);

    // A section on the lowest tier: what the quote gives is what is built and booked.
    const int sektionsblock = frei[0];
    const std::uint8_t stil = stadion->GetSektionsStil(sektionsblock, sektionen(sektionsblock) - 1);
    int preis = 0, plaetze = 0;
    std::uint8_t wochen = 0;
    const int sektion = sektionen(sektionsblock);
    const std::uint8_t rang0 = stadion->GetRangsektionen(sektionsblock, 0);
    ASSERT_EQ(stadion->BerechneSektion(sektionsblock, 0, stil, true, -1, &preis, &wochen, &plaetze), BauErgebnis::Ok);
    ASSERT_GT(preis, 0);
    std::int64_t vorher = gebucht(kBau);
    SSektionBauenBefehl neu{static_cast<std::uint8_t>(sektionsblock), 0, stil, 1, -1, 0};
    EXPECT_EQ(an(VereinBefehl::SektionBauen, neu), BauErgebnis::Ok);
    EXPECT_EQ(stadion->GetPlaetze(sektionsblock, sektion), plaetze);
    EXPECT_TRUE(stadion->IstSitzplatz(sektionsblock, sektion));
    EXPECT_EQ(stadion->GetRangsektionen(sektionsblock, 0), rang0 + 1);
    EXPECT_TRUE(stadion->IstBlockImBau(sektionsblock));
    EXPECT_EQ(gebucht(kBau), vorher + preis);
    // No tier above the third, and nothing changes.
    neu.m_u8Rang = 3;
    EXPECT_EQ(an(VereinBefehl::SektionBauen, neu), BauErgebnis::UngueltigerRang);
    EXPECT_EQ(sektionen(sektionsblock), sektion + 1);

    // The outermost section of another block comes down at its demolition price; an inner one does not.
    const int abrissblock = frei[1];
    const int aussen = sektionen(abrissblock) - 1;
    if (aussen > 0) {
        SSektionAbreissenBefehl innen{static_cast<std::uint8_t>(abrissblock), static_cast<std::uint8_t>(aussen - 1)};
        EXPECT_EQ(an(VereinBefehl::SektionAbreissen, innen), BauErgebnis::NichtAeussersteSektion);
        EXPECT_NE(stadion->GetPlaetze(abrissblock, aussen - 1), 0);
    }
    const int abriss = stadion->GetAbrisskosten(abrissblock, aussen, false);
    ASSERT_GT(abriss, 0);
    vorher = gebucht(kBau);
    EXPECT_EQ(an(VereinBefehl::SektionAbreissen,
                 SSektionAbreissenBefehl{static_cast<std::uint8_t>(abrissblock), static_cast<std::uint8_t>(aussen)}),
              BauErgebnis::Ok);
    EXPECT_EQ(stadion->GetPlaetze(abrissblock, aussen), 0);
    EXPECT_EQ(stadion->GetDach(abrissblock), 0);
    EXPECT_TRUE(stadion->IstBlockImBau(abrissblock));
    EXPECT_EQ(gebucht(kBau), vorher + abriss);

    // A box row on the lower tier of a third block: built once at its price, then there is nothing to change.
    const int logenblock = frei[2];
    ASSERT_FALSE(stadion->HatLoge(logenblock, 0));
    constexpr int kLogen = 2;
    int logenpreis = 0, logenwochen = 0;
    stadion->GetErweiterungKosten(kLogen, &logenpreis, &logenwochen);
    ASSERT_GT(logenpreis, 0);
    vorher = gebucht(kBau);
    const SErweiterungBefehl logen{logenblock, 0, kLogen};
    EXPECT_EQ(an(VereinBefehl::ErweiterungBauen, logen), BauErgebnis::Ok);
    EXPECT_TRUE(stadion->HatLoge(logenblock, 0));
    EXPECT_EQ(stadion->GetErweiterung(logenblock, 0), kLogen);
    EXPECT_TRUE(stadion->IstBlockImBau(logenblock));
    EXPECT_EQ(gebucht(kBau), vorher + logenpreis);
    EXPECT_EQ(an(VereinBefehl::ErweiterungBauen, logen), BauErgebnis::Unveraendert);
    EXPECT_EQ(an(VereinBefehl::ErweiterungBauen, SErweiterungBefehl{logenblock, 2, kLogen}),
              BauErgebnis::UngueltigerRang);
    EXPECT_EQ(an(VereinBefehl::ErweiterungBauen, SErweiterungBefehl{14, 0, kLogen}), BauErgebnis::UngueltigerBlock);
    EXPECT_EQ(gebucht(kBau), vorher + logenpreis);

    // A section of a fourth block is rebuilt between seats and standing: places x 2/3 to seats, x 1.5 to standing.
    const int umbaublock = frei[3];
    const bool sitze = stadion->IstSitzplatz(umbaublock, 0);
    const int platzzahl = stadion->GetPlaetze(umbaublock, 0);
    vorher = gebucht(kBau);
    const SSitzplatzBefehl umbau{static_cast<std::uint8_t>(umbaublock), 0, static_cast<std::uint8_t>(!sitze)};
    EXPECT_EQ(an(VereinBefehl::SitzplaetzeUmbauen, umbau), BauErgebnis::Ok);
    EXPECT_EQ(stadion->IstSitzplatz(umbaublock, 0), !sitze);
    EXPECT_EQ(stadion->GetPlaetze(umbaublock, 0), sitze ? platzzahl * 3 / 2 : platzzahl * 2 / 3);
    EXPECT_TRUE(stadion->IstBlockImBau(umbaublock));
    EXPECT_EQ(gebucht(kBau), vorher + (sitze ? 100'000 : 200'000));
    EXPECT_EQ(an(VereinBefehl::SitzplaetzeUmbauen, umbau), BauErgebnis::Unveraendert);
    EXPECT_EQ(an(VereinBefehl::SitzplaetzeUmbauen, SSitzplatzBefehl{static_cast<std::uint8_t>(umbaublock), 6, 1}),
              BauErgebnis::BlockVoll);
    EXPECT_EQ(gebucht(kBau), vorher + (sitze ? 100'000 : 200'000));

    // An order that asks for its section free of charge is paid for and built as works all the same.
    const auto offen = std::ranges::find_if(frei, [&](int b) { return b != sektionsblock && sektionen(b) < 6; });
    ASSERT_NE(offen, frei.end());
    const int gratisblock = *offen;
    const int gratissektion = sektionen(gratisblock);
    const std::uint8_t gratisstil = stadion->GetSektionsStil(gratisblock, gratissektion - 1);
    ASSERT_EQ(stadion->BerechneSektion(gratisblock, 0, gratisstil, false, -1, &preis, &wochen, &plaetze),
              BauErgebnis::Ok);
    ASSERT_GT(preis, 0);
    vorher = gebucht(kBau);
    EXPECT_EQ(an(VereinBefehl::SektionBauen,
                 SSektionBauenBefehl{static_cast<std::uint8_t>(gratisblock), 0, gratisstil, 0, -1, 1}),
              BauErgebnis::Ok);
    EXPECT_EQ(stadion->GetPlaetze(gratisblock, gratissektion), plaetze);
    EXPECT_TRUE(stadion->IstBlockImBau(gratisblock));
    EXPECT_EQ(gebucht(kBau), vorher + preis);

    // The front end plans on the stadium's planning copy; discarding it gives a fresh copy of the stadium as it is.
    IStadion* plan = stadion->GetPlanung();
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(plan, stadion);
    const bool geplant = !stadion->IstSitzplatz(umbaublock, 0);
    plan->SetSitzplatz(umbaublock, 0, geplant);
    plan->SetErweiterung(frei[1], 1, 3);
    EXPECT_EQ(stadion->GetPlanung()->IstSitzplatz(umbaublock, 0), geplant);
    EXPECT_NE(stadion->IstSitzplatz(umbaublock, 0), geplant);
    welt.befehle->Sende(Adressat::Verein, welt.vereinId, VereinBefehl::PlanungVerwerfen);
    plan = stadion->GetPlanung();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->IstSitzplatz(umbaublock, 0), stadion->IstSitzplatz(umbaublock, 0));
    EXPECT_EQ(plan->GetErweiterung(frei[1], 1), stadion->GetErweiterung(frei[1], 1));
    for (int b = 0; b < 14; ++b)
        for (int s = 0; s < 6; ++s) EXPECT_EQ(plan->GetPlaetze(b, s), stadion->GetPlaetze(b, s)) << b << ' ' << s;
}

TEST_F(Vereinswelt, TheStadiumExchangeScoutTourAndTicketCommandsTakeEffectThroughTheCommandHandler) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    IVerein* verein = welt.Verein();
    IVereinsbestandteileUser* teile = verein->GetVereinsbestandteileUser();
    ASSERT_NE(teile, nullptr);
    IBefehlsHandler& befehle = *welt.befehle;
    const auto an = [&](auto befehl, auto daten) {
        return befehle.Sende(Adressat::Verein, welt.vereinId, befehl, daten);
    };
    const auto anTeile = [&](auto befehl, auto daten) {
        return befehle.Sende(Adressat::VereinsbestandteileUser, teile->GetId(), befehl, daten);
    };
    const std::int32_t heute = static_cast<std::int32_t>(welt.Tag());

    // The stadium: a setting, and the oldest block renovated to new, under works.
    IStadion* stadion = verein->GetStadion(true);
    ASSERT_NE(stadion, nullptr);
    an(VereinBefehl::StadionWertA, std::uint8_t{3});
    EXPECT_EQ(stadion->GetWertA(), 3);
    int block = -1;
    for (int b = 0; b < 14; ++b) {
        if (!stadion->IstBlockImBau(b) && (block < 0 || stadion->GetBlockAlter(b) > stadion->GetBlockAlter(block)))
            block = b;
    }
    ASSERT_GE(block, 0);
    ASSERT_GT(stadion->GetBlockAlter(block), 0);
    EXPECT_EQ(an(VereinBefehl::BlockRenovieren, static_cast<std::uint8_t>(block)),
              static_cast<std::int32_t>(BauErgebnis::Ok));
    EXPECT_EQ(stadion->GetBlockAlter(block), 0);
    EXPECT_TRUE(stadion->IstBlockImBau(block));

    // The first of the stadium's special blocks, a block's roof, and a measure that is started once.
    an(VereinBefehl::Sonderblock, std::uint8_t{4});
    std::uint8_t erster = 0, zweiter = 0, dritter = 0;
    stadion->GetSonderbloecke(erster, zweiter, dritter);
    EXPECT_EQ(erster, 4);
    // The kind of a roof that stands changes for nothing; a roof is not put up or pulled down that way.
    for (int b = 0; b < 14; ++b) {
        const std::uint8_t dach = stadion->GetDach(b);
        for (const std::uint8_t art : {std::uint8_t{0}, std::uint8_t{7}, std::uint8_t{255}}) {
            an(VereinBefehl::DachArt, SDachArtBefehl{b, art});
            EXPECT_EQ(stadion->GetDach(b), dach) << b << ' ' << int{art};
        }
        an(VereinBefehl::DachArt, SDachArtBefehl{b, 2});
        EXPECT_EQ(stadion->GetDach(b), dach != 0 ? 2 : 0) << b;
    }
    // Without the facility first, so that the measure can always be started.
    EXPECT_EQ(an(VereinBefehl::AnlageZuruecksetzen, AnlagenArt::Anlage3), static_cast<std::int32_t>(BauErgebnis::Ok));
    ASSERT_FALSE(stadion->HatAnlage3());
    // Only the facilities 1, 3, 16 and 17 can be reset; any other kind is refused, not reported as done.
    for (const auto& [art, ergebnis] :
         {std::pair{AnlagenArt::Anlage16, BauErgebnis::Ok}, std::pair{AnlagenArt::Rasen, BauErgebnis::UnbekannteAnlage},
          std::pair{AnlagenArt::Anlage18, BauErgebnis::UnbekannteAnlage}})
        EXPECT_EQ(an(VereinBefehl::AnlageZuruecksetzen, art), static_cast<std::int32_t>(ergebnis)) << Zahl(art);
    EXPECT_FALSE(stadion->HatBlockAnlage16(block));
    EXPECT_EQ(an(VereinBefehl::AnlageBauen, SAnlageBauenBefehl{AnlagenArt::Anlage3, 0}),
              static_cast<std::int32_t>(BauErgebnis::Ok));
    EXPECT_GT(stadion->GetMassnahmeWochen(AnlagenArt::Anlage3), 0);
    EXPECT_EQ(an(VereinBefehl::AnlageBauen, SAnlageBauenBefehl{AnlagenArt::Anlage3, 0}),
              static_cast<std::int32_t>(BauErgebnis::LaeuftBereits));

    // A facility's state is reset; a section of the club's stadium is not turned between seats and standing for
    // nothing.
    an(VereinBefehl::AnlageZuruecksetzen, AnlagenArt::Anlage3);
    EXPECT_FALSE(stadion->HatAnlage3());
    int sektion = 0;
    while (sektion < 6 && stadion->GetPlaetze(block, sektion) == 0) ++sektion;
    ASSERT_LT(sektion, 6);
    const bool sitze = stadion->IstSitzplatz(block, sektion);
    an(VereinBefehl::SitzplatzSetzen,
       SSitzplatzBefehl{static_cast<std::uint8_t>(block), static_cast<std::uint8_t>(sektion), !sitze});
    EXPECT_EQ(stadion->IstSitzplatz(block, sektion), sitze);

    // Another block loses its roof, with works, and is given one back.
    int dachblock = -1;
    for (int b = 0; b < 14 && dachblock < 0; ++b) {
        if (b != block && stadion->GetDach(b) != 0 && !stadion->IstBlockImBau(b)) dachblock = b;
    }
    ASSERT_GE(dachblock, 0);
    const auto dachnummer = static_cast<std::uint8_t>(dachblock);
    EXPECT_EQ(an(VereinBefehl::DachAbreissen, SDachBefehl{dachnummer, 1}), static_cast<std::int32_t>(BauErgebnis::Ok));
    EXPECT_EQ(stadion->GetDach(dachblock), 0);
    EXPECT_TRUE(stadion->IstBlockImBau(dachblock));
    // A quote puts up no roof; the order does, as works.
    EXPECT_EQ(an(VereinBefehl::DachBauen, SDachBefehl{dachnummer, 0}), static_cast<std::int32_t>(BauErgebnis::Ok));
    EXPECT_EQ(stadion->GetDach(dachblock), 0);
    EXPECT_EQ(an(VereinBefehl::DachBauen, SDachBefehl{dachnummer, 1}), static_cast<std::int32_t>(BauErgebnis::Ok));
    EXPECT_NE(stadion->GetDach(dachblock), 0);

    // The stock exchange: the club, gone public, sells shares, and leaves again. A manager new in his job does not
    // take it public himself: the board waits two years.
    an(VereinBefehl::Boersengang, std::int32_t{0});
    EXPECT_EQ(verein->GetBoerse(), nullptr);
    welt.Verein()->GeheAnBoerse();
    NSpielkern_dll::IBoerse* boerse = verein->GetBoerse();
    ASSERT_NE(boerse, nullptr);
    const std::uint8_t anteile = boerse->GetAnteile();
    an(VereinBefehl::AktienVerkaufen, std::int32_t{1});
    EXPECT_NE(boerse->GetAnteile(), anteile);
    const std::uint8_t nachVerkauf = boerse->GetAnteile();
    an(VereinBefehl::AktienVerkaufenKurz, std::uint8_t{1});
    EXPECT_NE(boerse->GetAnteile(), nachVerkauf);
    an(VereinBefehl::BoerseVerlassen, std::int32_t{0});
    EXPECT_EQ(verein->GetBoerse(), nullptr);

    // The scout, hired from the job market: a tour of sightings, then a search whose report is due within its
    // days, then called back.
    if (!verein->GetAngestellter(AufgabenTyp::Talentscout)) {
        for (std::uint32_t i = 0; i < welt.logik->GetAngestellteAnzahl(); ++i) {
            const IAngestellter* a = welt.logik->GetAngestellter(static_cast<std::int32_t>(i));
            if (a && !a->GetVerein() && a->GetAngestellterTyp() == AufgabenTyp::Talentscout && a->GetPerson()) {
                anTeile(VereinsbestandteileBefehl::SofortEinstellen, a->GetPerson()->GetId());
                break;
            }
        }
    }
    const IAngestellter* scout = verein->GetAngestellter(AufgabenTyp::Talentscout);
    ASSERT_NE(scout, nullptr);
    const std::int32_t scoutId = scout->GetPerson()->GetId();
    an(VereinBefehl::Sichtungsreise, std::int32_t{0});
    EXPECT_EQ(scout->GetAufgabe(), Aufgabe::Sichtungsreise);
    SSuchkriterien suche;
    suche.m_iScoutId = scoutId;
    suche.m_iLaenderTyp = static_cast<std::int32_t>(verein->GetLand()->GetTyp());
    an(VereinBefehl::Spielersuche, suche);
    const SScoutbericht* bericht = teile->GetScoutbericht(scoutId);
    ASSERT_NE(bericht, nullptr);
    EXPECT_EQ(bericht->m_iStartTag, heute);
    EXPECT_LE(bericht->m_u8MinTage, bericht->m_u8MaxTage);
    EXPECT_GT(bericht->m_u8MaxTage, 0);
    EXPECT_NE(bericht->m_iEreignis, -1);
    EXPECT_NE(scout->GetAufgabe(), Aufgabe::Sichtungsreise);

    // Watching a player of another club, closely, and sounding out his move for two weeks: each order takes the
    // scout's report over, the last with its days fixed and the player marked as being sounded out.
    IVerein* anderer = nullptr;
    for (IVerein* v : Ligavereine(*welt.logik)) {
        if (v != verein && v->GetProfis()->GetAnzahlSpieler() > 0) anderer = v;
    }
    ASSERT_NE(anderer, nullptr);
    const std::int32_t ziel = anderer->GetProfis()->GetSpieler(0)->GetId();
    for (const VereinBefehl befehl : {VereinBefehl::Spielerbeobachtung, VereinBefehl::Intensivbeobachtung}) {
        an(befehl, SSpielerAuftrag{ziel, scoutId});
        ASSERT_NE(teile->GetScoutbericht(scoutId), nullptr);
        EXPECT_EQ(teile->GetScoutbericht(scoutId)->m_iZiel, ziel);
    }
    an(VereinBefehl::Transfervorbereitung, SBeobachtungsAuftrag{ziel, scoutId, 2});
    ASSERT_NE(teile->GetScoutbericht(scoutId), nullptr);
    EXPECT_EQ(teile->GetScoutbericht(scoutId)->m_u8MinTage, 14);
    EXPECT_EQ(teile->GetScoutbericht(scoutId)->m_u8MaxTage, 14);
    ASSERT_NE(teile->GetScoutauftrag(ziel), nullptr);
    EXPECT_EQ(teile->GetScoutauftrag(ziel)->m_eStatus, Transferbereitschaft::WirdErkundet);
    // Sounding out takes its weeks in days, also beyond the 255 that the report's bounds hold: 40 weeks report on
    // day 280, with bounds of 280 kept in a byte.
    for (const std::uint8_t wochen : {std::uint8_t{2}, std::uint8_t{36}, std::uint8_t{37}, std::uint8_t{40}}) {
        an(VereinBefehl::Transfervorbereitung, SBeobachtungsAuftrag{ziel, scoutId, wochen});
        const SScoutbericht* sondierung = teile->GetScoutbericht(scoutId);
        ASSERT_NE(sondierung, nullptr);
        const CEreignis* bericht = welt.User()->FindeEigenesEreignis(sondierung->m_iEreignis);
        ASSERT_NE(bericht, nullptr) << int{wochen};
        EXPECT_EQ(static_cast<std::int32_t>(bericht->GetDatum().GetJulianisch()), heute + wochen * 7) << int{wochen};
        EXPECT_EQ(sondierung->m_u8MinTage, static_cast<std::uint8_t>(wochen * 7)) << int{wochen};
        EXPECT_EQ(sondierung->m_u8MaxTage, static_cast<std::uint8_t>(wochen * 7)) << int{wochen};
    }
    an(VereinBefehl::ScoutZurueckrufen, SSpielerAuftrag{-1, scoutId});
    EXPECT_EQ(scout->GetAufgabe(), Aufgabe::ScoutZurueckgerufen);

    // A staff course begins for a member of his staff, and not twice.
    const IAngestellter* schueler = verein->GetAngestellter(AufgabenTyp::Cotrainer);
    if (!schueler) schueler = verein->GetAngestellter(AufgabenTyp::Fanbeauftragter);
    ASSERT_NE(schueler, nullptr);
    const std::int32_t schuelerId = schueler->GetPerson()->GetId();
    EXPECT_EQ(an(VereinBefehl::Fortbildung, schuelerId), static_cast<std::int32_t>(FortbildungErgebnis::Begonnen));
    EXPECT_TRUE(schueler->IstInFortbildung());
    EXPECT_EQ(an(VereinBefehl::Fortbildung, schuelerId), static_cast<std::int32_t>(FortbildungErgebnis::LaeuftBereits));

    // A marketing tour is kept with its days and expected takings. Ten days give four friendlies, so the takings are
    // ((category - 7) x 300,000 + international class x 1,000,000) / 2, less 0 to 19 %; no player of the first team
    // plays for a national team of Japan, China or Korea, which cuts them to three quarters.
    SMarketingtour tour;
    tour.m_iStartTag = heute + 3;
    tour.m_iEndTag = heute + 13;
    tour.m_iRegion = 1;
    const ITeam* profis = verein->GetProfis();
    const std::int64_t basis =
        ((profis->GetVereinsKategorie() - 7) * 300'000 + profis->GetInternationaleKlasse() * 1'000'000) / 2;
    ASSERT_GT(basis, 0);
    // Its friendlies' results are the tour's own to fill as they are played: a tour sent with results of other
    // matches, or with the zeros of a block that was never filled in, begins with none.
    tour.m_aiSpielIds = {0, 0, 1, 2, 3};
    anTeile(VereinsbestandteileBefehl::Marketingtour, tour);
    ASSERT_NE(teile->GetMarketingtour(), nullptr);
    EXPECT_EQ(teile->GetMarketingtour()->m_iStartTag, tour.m_iStartTag);
    EXPECT_EQ(teile->GetMarketingtour()->m_iEndTag, tour.m_iEndTag);
    EXPECT_EQ(teile->GetMarketingtour()->m_aiSpielIds, (std::array<std::int32_t, 5>{-1, -1, -1, -1, -1}));
    EXPECT_GE(teile->GetMarketingtour()->m_iEinnahmen, static_cast<std::int32_t>(basis * 81 / 100 * 0.75f));
    EXPECT_LE(teile->GetMarketingtour()->m_iEinnahmen, static_cast<std::int32_t>(basis * 0.75f));

    // The raw ticket packet replaces the prices of every match; an empty command restores the usual default prices
    // and leaves those of the matches.
    KartenPreiseStr preise;
    preise.m_au16Preise = {21, 22, 23, 24, 25};
    CZornaPacket paket;
    paket.Push(std::uint32_t{1});
    paket.Push(heute + 30);
    paket.Push(preise);
    paket.PackData(0);
    befehle.SendeBefehl(Adressat::VereinsbestandteileUser, teile->GetId(),
                        static_cast<std::uint32_t>(VereinsbestandteileBefehl::Kartenpreise),
                        const_cast<std::uint8_t*>(paket.GetDaten()), paket.GetGroesse());
    std::map<std::int32_t, KartenPreiseStr> gesetzt;
    teile->GetKartenpreise(gesetzt);
    ASSERT_EQ(gesetzt.size(), 1u);
    EXPECT_EQ(gesetzt.begin()->first, heute + 30);
    EXPECT_EQ(teile->GetKartenpreis4(heute + 30), 25);
    anTeile(VereinsbestandteileBefehl::PreisLoge, std::uint16_t{777});
    befehle.Sende(Adressat::VereinsbestandteileUser, teile->GetId(), VereinsbestandteileBefehl::Kartenpreise);
    const std::array standard{teile->GetKartenpreis0(-1), teile->GetKartenpreis1(-1), teile->GetKartenpreis2(-1),
                              teile->GetKartenpreis3(-1), teile->GetKartenpreis4(-1)};
    EXPECT_EQ(std::ranges::find(standard, 777), standard.end());
    EXPECT_EQ(teile->GetKartenpreis4(heute + 30), 25);
}

// A kind of facility that a compound holds once is built once; a finished facility is upgraded to its next stage and
// paid for, one still being built is not, on each of the three compounds that upgrade.
TEST_F(Vereinswelt, AFacilityHeldOnceIsNotBuiltTwiceAndOneBeingBuiltTakesNoNextStage) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    CVerein* verein = welt.Verein();
    CStadion* stadion = Finde<CStadion>(verein->GetStadionId());
    ASSERT_NE(stadion, nullptr);
    IVereinskapital* finanzen = Konkret(verein->GetVereinsbestandteileUser())->GetVereinskapital();
    const auto kosten = [&] {
        return finanzen->GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE);
    };
    const auto sende = [&](VereinBefehl befehl, const char* anlage, SAnlagenName* antwort = nullptr) {
        SAnlagenName name;
        std::snprintf(name.m_acName, sizeof name.m_acName, "%s", anlage);
        const std::int32_t ergebnis = welt.befehle->Sende(Adressat::Verein, welt.vereinId, befehl, name);
        if (antwort) *antwort = name;
        return ergebnis;
    };
    struct SFall {
        VereinBefehl bauen;
        CCompound* gelaende;
        const char* einmal;
        const char* mehrfach;
    };
    for (const SFall& fall :
         {SFall{VereinBefehl::BaueImStadiongelaende, &stadion->GetGelaende(), "PROP_RESTAURENT", "PROP_PIZZARIA"},
          SFall{VereinBefehl::BaueImVereinsgelaende, GetVereinsgelaende(verein), "PROP_HOSPITAL", "PROP_TRAININGCOURT"},
          SFall{VereinBefehl::BaueInvestition, GetInvestmentCompoundObjekt(verein), "PROP_ICERINK", nullptr}}) {
        ASSERT_NE(fall.gelaende, nullptr) << fall.einmal;
        // The first of its kind is built; a second is refused and costs nothing.
        SAnlagenName erste;
        if (!fall.gelaende->HasProperty(fall.einmal)) {
            EXPECT_EQ(sende(fall.bauen, fall.einmal, &erste), 1) << fall.einmal;
        }
        const int anzahl = fall.gelaende->GetPropertyCount();
        const std::int64_t vorher = kosten();
        EXPECT_EQ(sende(fall.bauen, fall.einmal), 0) << fall.einmal;
        EXPECT_EQ(fall.gelaende->GetPropertyCount(), anzahl) << fall.einmal;
        EXPECT_EQ(kosten(), vorher) << fall.einmal;
        if (fall.mehrfach) {
            EXPECT_EQ(sende(fall.bauen, fall.mehrfach), 1) << fall.mehrfach;
            EXPECT_EQ(sende(fall.bauen, fall.mehrfach), 1) << fall.mehrfach;
            EXPECT_EQ(fall.gelaende->GetPropertyCount(), anzahl + 2) << fall.mehrfach;
        }

        // Upgraded only once it is finished.
        CProperty* anlage = fall.gelaende->FindPropertyByInstance(erste.m_acName);
        ASSERT_NE(anlage, nullptr) << fall.einmal;
        ASSERT_TRUE(anlage->IsUnderConstruction()) << fall.einmal;
        const std::int64_t bauend = kosten();
        EXPECT_EQ(sende(VereinBefehl::ErweitereAnlage, erste.m_acName), 0) << fall.einmal;
        EXPECT_EQ(anlage->GetStage(), 0) << fall.einmal;
        EXPECT_EQ(kosten(), bauend) << fall.einmal;
        fall.gelaende->Update(static_cast<std::int32_t>(welt.Tag()) + anlage->GetDaysToCompletion(), false);
        ASSERT_FALSE(anlage->IsUnderConstruction()) << fall.einmal;
        EXPECT_EQ(sende(VereinBefehl::ErweitereAnlage, erste.m_acName), 1) << fall.einmal;
        EXPECT_EQ(anlage->GetStage(), 1) << fall.einmal;
        EXPECT_GT(kosten(), bauend) << fall.einmal;
        EXPECT_TRUE(anlage->IsUnderConstruction()) << fall.einmal;
        EXPECT_EQ(sende(VereinBefehl::ErweitereAnlage, erste.m_acName), 0) << fall.einmal;
        EXPECT_EQ(anlage->GetStage(), 1) << fall.einmal;
    }
}

TEST_F(Vereinswelt, GroundsSquadsMoneyAndStaffOrdersTakeEffectThroughTheCommandHandler) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    CVerein* verein = welt.Verein();
    CVereinsbestandteileUser* teile = Konkret(verein->GetVereinsbestandteileUser());
    ASSERT_NE(teile, nullptr);
    IBefehlsHandler& befehle = *welt.befehle;
    const auto an = [&](VereinBefehl befehl, auto daten) {
        return befehle.Sende(Adressat::Verein, welt.vereinId, befehl, daten);
    };
    const auto anTeile = [&](VereinsbestandteileBefehl befehl, auto daten) {
        return befehle.Sende(Adressat::VereinsbestandteileUser, teile->GetId(), befehl, daten);
    };

    // A facility on the stadium's grounds, in the investment and in the other compound: each built with its
    // instance name written back, and then placed where the front end puts it.
    CStadion* stadion = Finde<CStadion>(verein->GetStadionId());
    ASSERT_NE(stadion, nullptr);
    IVereinskapital* finanzen = teile->GetVereinskapital();
    const auto gelaendeKosten = [&] {
        return finanzen->GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE);
    };
    struct SGelaende {
        VereinBefehl bauen, platzieren;
        CCompound* gelaende;
        const char* anlage;
    };
    for (const SGelaende& g : {SGelaende{VereinBefehl::BaueImStadiongelaende, VereinBefehl::PlatziereImStadiongelaende,
                                         &stadion->GetGelaende(), "PROP_BEERTENT"},
                               SGelaende{VereinBefehl::BaueInvestition, VereinBefehl::PlatziereInvestition,
                                         GetInvestmentCompoundObjekt(verein), "PROP_HOTEL"},
                               SGelaende{VereinBefehl::BaueSonstiges, VereinBefehl::PlatziereSonstiges,
                                         GetMiscCompoundObjekt(verein), "PROP_FOUNTAIN"}}) {
        ASSERT_NE(g.gelaende, nullptr) << g.anlage;
        const int anzahl = g.gelaende->GetPropertyCount();
        SAnlagenName name;
        std::snprintf(name.m_acName, sizeof name.m_acName, "%s", g.anlage);
        EXPECT_EQ(befehle.Sende(Adressat::Verein, welt.vereinId, g.bauen, name), 1) << g.anlage;
        EXPECT_EQ(g.gelaende->GetPropertyCount(), anzahl + 1);
        EXPECT_TRUE(g.gelaende->HasProperty(g.anlage));
        IProperty* instanz = g.gelaende->GetPropertyByInstance(name.m_acName);
        ASSERT_NE(instanz, nullptr) << name.m_acName;
        SAnlagenBefehl ort;
        ort.m_stName = name;
        ort.m_afMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 12, 0, -7, 1};
        an(g.platzieren, ort);
        EXPECT_EQ(instanz->GetMatrix()[12], 12.0f);
        EXPECT_EQ(instanz->GetMatrix()[14], -7.0f);
        // Still being built, it takes no next stage yet, and nothing is paid.
        const std::uint8_t stufe = instanz->GetStage();
        const std::int64_t kosten = gelaendeKosten();
        EXPECT_EQ(befehle.Sende(Adressat::Verein, welt.vereinId, VereinBefehl::ErweitereAnlage, name), 0) << g.anlage;
        EXPECT_EQ(instanz->GetStage(), stufe) << g.anlage;
        EXPECT_EQ(gelaendeKosten(), kosten) << g.anlage;
    }

    // The squads: a youth camp sold, a player released, one moved down to the youth, one up to the first team;
    // the youth squads' settings.
    const std::int32_t camps = teile->GetAnzahlJugendcamps();
    an(VereinBefehl::KaufeJugendcamp, std::int32_t{2});
    ASSERT_EQ(teile->GetAnzahlJugendcamps(), camps + 1);
    an(VereinBefehl::VerkaufeJugendcamp, std::int32_t{2});
    EXPECT_EQ(teile->GetAnzahlJugendcamps(), camps);
    CKader* profis = Finde<CKader>(verein->GetProfisId());
    CKader* amateure = Finde<CKader>(verein->GetAmateureId());
    CKader* ajugend = Finde<CKader>(verein->GetAJugendId());
    ASSERT_TRUE(profis && amateure && ajugend);
    const std::vector<CSpieler*> kader = Konkret(verein->GetProfis())->Spieler();
    ASSERT_GE(kader.size(), 20u);
    // A player under contract goes only where his contract may be ended: after a grave offence.
    CSpieler* entlassen = kader[kader.size() - 1];
    std::uint32_t abfindung = 0;
    ASSERT_FALSE(entlassen->KannGekuendigtWerden(abfindung));
    const std::uint32_t vertragsende = entlassen->GetAktuellerVertrag()->GetDatumBis();
    an(VereinBefehl::SpielerEntlassen, entlassen->GetId());
    EXPECT_TRUE(profis->EnthaeltSpieler(entlassen->GetId()));
    EXPECT_EQ(entlassen->GetAktuellerVertrag()->GetDatumBis(), vertragsende);
    entlassen->Disziplinarstrafe(3, 1, 0);
    ASSERT_TRUE(entlassen->KannGekuendigtWerden(abfindung));
    an(VereinBefehl::SpielerEntlassen, entlassen->GetId());
    EXPECT_FALSE(profis->EnthaeltSpieler(entlassen->GetId()));
    EXPECT_NE(entlassen->GetVereinId(), verein->GetId());
    CSpieler* verschoben = kader[kader.size() - 2];
    an(VereinBefehl::SpielerVerschieben, SVerschiebeBefehl{verschoben->GetId(), Zahl(KaderTyp::AJugend)});
    EXPECT_FALSE(profis->EnthaeltSpieler(verschoben->GetId()));
    EXPECT_TRUE(ajugend->EnthaeltSpieler(verschoben->GetId()));
    an(VereinBefehl::SpielerVerschieben, SVerschiebeBefehl{verschoben->GetId(), Zahl(KaderTyp::U21)});
    EXPECT_TRUE(ajugend->EnthaeltSpieler(verschoben->GetId()));
    // One on an amateur contract goes down to the amateurs and up again.
    CSpieler* aufsteiger = kader[kader.size() - 3];
    aufsteiger->GetAktuellerVertrag()->SetTeamId(verein->GetAmateureId());
    an(VereinBefehl::SpielerZuAmateuren, aufsteiger->GetId());
    ASSERT_TRUE(amateure->EnthaeltSpieler(aufsteiger->GetId()));
    an(VereinBefehl::SpielerZuProfis, aufsteiger->GetId());
    EXPECT_TRUE(profis->EnthaeltSpieler(aufsteiger->GetId()));
    EXPECT_FALSE(amateure->EnthaeltSpieler(aufsteiger->GetId()));
    an(VereinBefehl::WertAJugend, std::int32_t{5});
    an(VereinBefehl::WertBJugend, std::int32_t{3});
    EXPECT_EQ(ajugend->GetWert(), 5);
    EXPECT_EQ(Finde<CKader>(verein->GetBJugendId())->GetWert(), 3);

    // Players noted as scouted and forgotten again; the psychologist's and physiotherapist's patients.
    an(VereinBefehl::SpielerMerken, kader[0]->GetId());
    an(VereinBefehl::SpielerMerken, kader[0]->GetId());
    EXPECT_EQ(std::ranges::count(teile->BereinigeGescouteteSpieler(), kader[0]->GetId()), 1);
    an(VereinBefehl::SpielerVergessen, kader[0]->GetId());
    EXPECT_EQ(std::ranges::count(teile->BereinigeGescouteteSpieler(), kader[0]->GetId()), 0);
    an(VereinBefehl::PsychoEinzelgespraech, kader[1]->GetId());
    an(VereinBefehl::PhysioReha, kader[2]->GetId());
    EXPECT_EQ(verein->GetPsychoEinzelgespraechMit(), kader[1]->GetId());
    EXPECT_EQ(verein->GetPhysioRehaMit(), kader[2]->GetId());
    // A small number is no player's ID, even where the registry finds one of the club's own at that place among the
    // players: the club would keep the number as his.
    std::int32_t platz = 0;
    while (platz < Verwaltung<CSpieler>().GetAnzahl() && Finde<CSpieler>(platz) != kader[3]) ++platz;
    ASSERT_LT(platz, Verwaltung<CSpieler>().GetAnzahl());
    an(VereinBefehl::PsychoEinzelgespraech, platz);
    an(VereinBefehl::PhysioReha, platz);
    an(VereinBefehl::SpielerMerken, platz);
    EXPECT_EQ(verein->GetPsychoEinzelgespraechMit(), kader[1]->GetId());
    EXPECT_EQ(verein->GetPhysioRehaMit(), kader[2]->GetId());
    EXPECT_EQ(std::ranges::count(teile->BereinigeGescouteteSpieler(), platz), 0);

    // A loan for a new stadium is numbered from 1 above the loans held, books nothing and is remembered.
    const std::int64_t ertrag =
        finanzen->GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_GELDGESCHAEFTE_ERTRAG);
    const std::size_t kredite = verein->GetKredite()->size();
    // The banks lend what the new stadium costs beyond 80 % of the cash, here over 5 years at 6.0 %.
    CUser* const manager = verein->GetUserObjekt();
    ASSERT_NE(manager, nullptr);
    manager->m_iStadionneubauKosten =
        static_cast<std::int32_t>(std::min<std::int64_t>(verein->Vereinskapital(), 100'000'000) * 4 / 5 + 5'000'000);
    std::vector<SKreditangebot> angebote;
    manager->GetKreditangebote(angebote);
    ASSERT_EQ(angebote.size(), 3u);
    SKredit stadionkredit{0, angebote[0].m_fBetrag, 0.0f, 60, angebote[0].m_fMonatsrate};
    befehle.Sende(Adressat::Verein, welt.vereinId, VereinBefehl::Stadionkredit, stadionkredit);
    EXPECT_EQ(stadionkredit.m_u8Nummer, kredite + 1);
    EXPECT_EQ(verein->GetKreditFuerStadionneubau(), kredite + 1);
    EXPECT_EQ(verein->GetKredite()->size(), kredite + 1);
    EXPECT_EQ(finanzen->GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_GELDGESCHAEFTE_ERTRAG), ertrag);

    // A budget request's state: the key in five signed bits, the state in three.
    an(VereinBefehl::BudgetAnfrageStatus, SBudgetStatusBefehl{32 + 2, 8 + 3});
    EXPECT_EQ(finanzen->GetBudgetAnfrageStatus(static_cast<BudgetTyp>(2)), 3);

    // A raise of the budgets that no board granted is no command of the manager's.
    const Budgets vorher = finanzen->GetBudgets();
    SBudgetAufstockungBefehl bau;
    bau.m_u32Betrag = 1000;
    an(VereinBefehl::BudgetAufstocken, bau);
    SBudgetAufstockungBefehl mannschaft = bau;
    mannschaft.m_eZiel = SBudgetAufstockungBefehl::Ziel::Mannschaft;
    an(VereinBefehl::BudgetAufstocken, mannschaft);
    EXPECT_EQ(finanzen->GetBudgets(), vorher);

    // Fines: recomputed, then the list emptied.
    an(VereinBefehl::StrafeHinzufuegen, SOptionseintrag{40, 2, 5000, 1});
    ASSERT_GT(teile->GetAnzahlOptionen(), 0);
    befehle.Sende(Adressat::Verein, welt.vereinId, VereinBefehl::StrafenNeuBerechnen);
    EXPECT_GT(teile->GetAnzahlOptionen(), 0);
    befehle.Sende(Adressat::Verein, welt.vereinId, VereinBefehl::StrafenLeeren);
    EXPECT_EQ(teile->GetAnzahlOptionen(), 0);

    // The fan officer's task.
    if (const CAngestellte* betreuer = verein->FindAngestellter(AufgabenTyp::Fanbeauftragter)) {
        an(VereinBefehl::FanbeauftragterAufgabe, std::int32_t{1});
        EXPECT_EQ(betreuer->GetAufgabe(), Aufgabe::Fanbetreuung);
        an(VereinBefehl::FanbeauftragterAufgabe, std::int32_t{0});
        EXPECT_EQ(betreuer->GetAufgabe(), Aufgabe::Fanwerbung);
    }

    // Fan actions: a big campaign is worth two advertising points, a small one or a fan party one; stirring up the
    // rivalry raises its intensity.
    CFans* fans = Konkret(verein->GetFans());
    ASSERT_NE(fans, nullptr);
    const std::uint8_t punkte = fans->GetWerbungsPunkte();
    const std::int8_t rivalitaet = fans->GetErzRivalIntensitaet();
    for (const FanaktionTyp aktion :
         {FanaktionTyp::GrosseWerbung, FanaktionTyp::Werbung, FanaktionTyp::Fanfest, FanaktionTyp::Rivalitaet})
        an(VereinBefehl::Fanaktion, aktion);
    EXPECT_EQ(fans->GetWerbungsPunkte(), std::min(punkte + 4, 255));
    EXPECT_EQ(fans->GetErzRivalIntensitaet(), std::clamp(rivalitaet + 1, 1, 127));

    // The four other default prices, each in its own category.
    const std::array<std::pair<VereinsbestandteileBefehl, int>, 4> preise = {
        std::pair{VereinsbestandteileBefehl::PreisSitzOffen, 0},
        {VereinsbestandteileBefehl::PreisStehOffen, 1},
        {VereinsbestandteileBefehl::PreisSitzUeberdacht, 2},
        {VereinsbestandteileBefehl::PreisStehUeberdacht, 3}};
    for (const auto& [befehl, kategorie] : preise) anTeile(befehl, static_cast<std::uint16_t>(50 + kategorie));
    EXPECT_EQ(teile->GetKartenpreis0(-1), 50);
    EXPECT_EQ(teile->GetKartenpreis1(-1), 51);
    EXPECT_EQ(teile->GetKartenpreis2(-1), 52);
    EXPECT_EQ(teile->GetKartenpreis3(-1), 53);

    // Staff to be hired at the season's end go back to the job market, and stay on the list.
    CAngestellte* kandidat = nullptr;
    for (CAngestellte* a : Verwaltung<CAngestellte>())
        if (a->GetVereinId() == -1 && a->GetLandObjekt() && a->GetAngestellterTyp() == AufgabenTyp::Psychologe)
            kandidat = a;
    ASSERT_NE(kandidat, nullptr);
    anTeile(VereinsbestandteileBefehl::ZumSaisonendeEinstellen, kandidat->GetId());
    ASSERT_EQ(std::ranges::count(teile->GetEinstellungen(), kandidat->GetId()), 1);
    const auto amMarkt = [&] {
        return std::ranges::count(kandidat->GetLandObjekt()->GetFreieAngestellteIds(), kandidat->GetId());
    };
    EXPECT_EQ(amMarkt(), 0);
    befehle.Sende(Adressat::VereinsbestandteileUser, teile->GetId(), VereinsbestandteileBefehl::KandidatenFreigeben);
    EXPECT_EQ(amMarkt(), 1);
    EXPECT_EQ(std::ranges::count(teile->GetEinstellungen(), kandidat->GetId()), 1);
}

// A player whose contract does not suit his team, a professional in the amateur team or an amateur in the first
// team, leaves the club's count of such players when he is let go, whether the club's or the manager's own command
// releases him.
TEST_F(Vereinswelt, AReleasedPlayerLeavesTheCountsOfContractsThatDoNotSuitTheirTeamByEitherCommand) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    CVerein* verein = welt.Verein();
    CVereinsbestandteileUser* teile = Konkret(verein->GetVereinsbestandteileUser());
    ASSERT_NE(teile, nullptr);
    CKader* profis = Finde<CKader>(verein->GetProfisId());
    CKader* amateure = Finde<CKader>(verein->GetAmateureId());
    ASSERT_TRUE(profis && amateure);
    const auto zaehler = [&] { return std::pair{verein->GetUserZaehler1(), verein->GetUserZaehler2()}; };

    const struct {
        const char* fall;
        bool imAmateurteam;
        bool durchManager;
    } faelle[] = {
        {"an amateur in the first team, by the club's command", false, false},
        {"an amateur in the first team, by the manager's command", false, true},
        {"a professional in the amateur team, by the club's command", true, false},
        {"a professional in the amateur team, by the manager's command", true, true},
    };
    for (const auto& [fall, imAmateurteam, durchManager] : faelle) {
        CKader* const team = imAmateurteam ? amateure : profis;
        CSpieler* spieler = nullptr;
        for (CSpieler* s : team->Spieler())
            if (s->GetAktuellerVertrag() && s->GetVertragLeiheId() == -1 && s->GetVertragNachfolgeId() == -1)
                spieler = s;
        ASSERT_NE(spieler, nullptr) << fall;
        // His contract is made one with the club's other team, and he is counted as the moves count him.
        spieler->GetAktuellerVertrag()->SetTeamId(imAmateurteam ? profis->GetId() : amateure->GetId());
        ASSERT_EQ(spieler->SpieltBeiAmateuren(), !imAmateurteam) << fall;
        if (imAmateurteam)
            teile->AendereProfisImAmateurteam(1);
        else
            teile->AendereAmateureImProfiteam(1);
        const auto vorher = zaehler();
        spieler->Disziplinarstrafe(3, 1, 0);
        std::uint32_t abfindung = 0;
        ASSERT_TRUE(spieler->KannGekuendigtWerden(abfindung)) << fall;

        if (durchManager)
            EXPECT_EQ(welt.befehle->Sende(Adressat::User, welt.userId, UserBefehl::SpielerEntlassen, spieler->GetId()),
                      1)
                << fall;
        else
            welt.befehle->Sende(Adressat::Verein, welt.vereinId, VereinBefehl::SpielerEntlassen, spieler->GetId());
        EXPECT_FALSE(team->EnthaeltSpieler(spieler->GetId())) << fall;
        const auto nachher = zaehler();
        EXPECT_EQ(nachher.first, vorher.first - (imAmateurteam ? 1 : 0)) << fall;
        EXPECT_EQ(nachher.second, vorher.second - (imAmateurteam ? 0 : 1)) << fall;
    }
}

TEST_F(Vereinswelt, ASeasonDismissesCoachesOnlyAfterDefeatsFromMatchdayFiveAndDatesEveryMeeting) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    // Every league club dates its general meeting in May of the season's last year, season after season.
    const auto versammlungenIm = [&](int jahr) {
        int ohne = 0;
        for (IVerein* verein : Ligavereine(*welt.logik)) {
            const CDatum* datum = verein->GetDatumJahreshauptversammlung();
            ohne += !datum || datum->GetJahr() != jahr || datum->GetMonat() != 5;
        }
        return ohne;
    };
    // The season's start, in the game's first days, dates the meetings.
    welt.Spiele(2);
    const int saison = welt.logik->GetDatum()->GetJahr() + (welt.logik->GetDatum()->GetMonat() >= 7 ? 1 : 0);
    EXPECT_EQ(versammlungenIm(saison), 0);

    // The computer clubs' coaches, watched hour by hour until the next season has begun.
    std::map<std::int32_t, std::int32_t> trainer, niederlagen;
    for (IVerein* verein : Ligavereine(*welt.logik)) trainer[verein->GetId()] = TrainerVon(*verein);
    int entlassungen = 0, zuFrueh = 0, ohneNiederlage = 0, ohneNachfolger = 0;
    const auto beobachte = [&] {
        for (IVerein* verein : Ligavereine(*welt.logik)) {
            if (!verein->IstComputer()) continue;
            const std::int32_t jetzt = TrainerVon(*verein);
            std::int32_t& bisher = trainer[verein->GetId()];
            if (jetzt == bisher) {
                niederlagen[verein->GetId()] = Niederlagen(*verein);
                continue;
            }
            const ILiga* liga = verein->GetProfis()->GetLiga();
            // Within the season: the season end has its own dismissals.
            const int spieltag = liga->GetAktuellerSpieltag();
            if (bisher != -1 && spieltag > 0 && spieltag < liga->GetAnzahlSpieltage(false)) {
                ++entlassungen;
                zuFrueh += spieltag < 5;
                // The defeat that cost him his post was counted in this same hour.
                ohneNiederlage += Niederlagen(*verein) <= niederlagen[verein->GetId()];
            }
            bisher = jetzt;
            niederlagen[verein->GetId()] = Niederlagen(*verein);
        }
        return false;
    };
    const std::uint32_t ende = welt.Tag() + 380;
    welt.SpieleBis([&] { return beobachte() || welt.Tag() >= ende; }, 381);

    EXPECT_GT(entlassungen, 0);
    EXPECT_EQ(zuFrueh, 0);
    EXPECT_EQ(ohneNiederlage, 0);
    EXPECT_EQ(ohneNachfolger, 0);
    EXPECT_EQ(versammlungenIm(saison + 1), 0);
}

// A computer club's compound is paid nothing, so its daily step only finishes what is being built. It rests once
// nothing is, and every way a job starts again (a new facility, an upgrade, a load) still ends on its day.
TEST_F(Vereinswelt, AComputerClubsFacilitiesFinishOnTheirDayAfterTheCompoundHasBeenIdle) {
    ASSERT_TRUE(s_pWelt->Bereit());
    const auto heute = static_cast<std::int32_t>(s_pWelt->Tag());
    CInvestmentCompound anlagen;
    const IPropertyStageDesc* stufe = anlagen.GetStageDescription(NProperty::HOTEL, 0);
    ASSERT_NE(stufe, nullptr);
    ASSERT_GT(stufe->GetConstructionTime(), 0);
    const std::int32_t bauzeit = 7 * stufe->GetConstructionTime();
    // Days of rest before anything is built.
    EXPECT_EQ(anlagen.Update(heute, false), 0u);
    EXPECT_EQ(anlagen.Update(heute + 1, false), 0u);

    std::string name;
    ASSERT_TRUE(anlagen.AddProperty(NProperty::HOTEL, name, true, 0));
    CProperty* hotel = anlagen.FindPropertyByInstance(name.c_str());
    ASSERT_NE(hotel, nullptr);
    const auto bautBis = [&](CCompound& gelaende, const IProperty& anlage, std::int32_t von, std::int32_t fertig) {
        for (std::int32_t tag = von; tag < fertig; ++tag) {
            gelaende.Update(tag, false);
            EXPECT_TRUE(anlage.IsUnderConstruction()) << tag - von;
        }
        gelaende.Update(fertig, false);
        EXPECT_FALSE(anlage.IsUnderConstruction());
        gelaende.Update(fertig + 1, false);
    };
    bautBis(anlagen, *hotel, heute, heute + bauzeit);

    // Its next stage, ordered on a day of rest, and finished as many weeks after today as that stage takes.
    const IPropertyStageDesc* naechste = anlagen.GetStageDescription(NProperty::HOTEL, 1);
    if (naechste && naechste->GetConstructionTime() > 0) {
        ASSERT_TRUE(anlagen.Upgrade(name.c_str()));
        ASSERT_TRUE(hotel->IsUnderConstruction());
        bautBis(anlagen, *hotel, heute + bauzeit + 2, heute + 7 * naechste->GetConstructionTime());
    }

    // Saved while the first stage is being built, then loaded into a compound that has rested.
    CInvestmentCompound quelle;
    std::string zweites;
    ASSERT_TRUE(quelle.AddProperty(NProperty::HOTEL, zweites, true, 0));
    const Bytes bytes = Gespeichert(quelle);
    CInvestmentCompound geladen;
    geladen.Update(heute, false);
    CLesestrom strom(bytes);
    geladen.Load(&strom);
    const CProperty* kopie = geladen.FindPropertyByInstance(zweites.c_str());
    ASSERT_NE(kopie, nullptr);
    ASSERT_TRUE(kopie->IsUnderConstruction());
    bautBis(geladen, *kopie, heute, heute + bauzeit);
}

// The world's daily step passes over computer clubs while no compound anywhere is building; a job started at one of
// them (a new facility, an upgrade) is still stepped, and finishes on its day.
TEST_F(Vereinswelt, TheWorldsDailyStepFinishesAComputerClubsJobStartedWhileAllCompoundsRested) {
    ASSERT_TRUE(s_pWelt->Bereit());
    CVerein* computer = nullptr;
    for (IVerein* verein : Ligavereine(s_pWelt->Logik()))
        if (verein->IstComputer() && GetInvestmentCompoundObjekt(Konkret(verein))) computer = Konkret(verein);
    ASSERT_NE(computer, nullptr);
    CInvestmentCompound* anlagen = GetInvestmentCompoundObjekt(computer);
    const auto heute = static_cast<std::int32_t>(s_pWelt->Tag());
    // A day long after every job of the world is due: then every compound rests.
    CCompound::UpdateAll(heute + 5000);
    CCompound::UpdateAll(heute + 5001);

    // A job's day counts from the game's date.
    const IPropertyStageDesc* stufe = anlagen->GetStageDescription(NProperty::HOTEL, 0);
    ASSERT_NE(stufe, nullptr);
    ASSERT_GT(stufe->GetConstructionTime(), 0);
    const std::int32_t fertig = heute + 7 * stufe->GetConstructionTime();
    std::string name;
    ASSERT_TRUE(anlagen->AddProperty(NProperty::HOTEL, name, true, 0));
    const CProperty* hotel = anlagen->FindPropertyByInstance(name.c_str());
    ASSERT_NE(hotel, nullptr);
    CCompound::UpdateAll(fertig - 1);
    EXPECT_TRUE(hotel->IsUnderConstruction());
    CCompound::UpdateAll(fertig);
    EXPECT_FALSE(hotel->IsUnderConstruction());

    const IPropertyStageDesc* naechste = anlagen->GetStageDescription(NProperty::HOTEL, 1);
    if (!naechste || naechste->GetConstructionTime() == 0) return;
    CCompound::UpdateAll(heute + 5002);
    ASSERT_TRUE(anlagen->Upgrade(name.c_str()));
    const std::int32_t wieder = heute + 7 * naechste->GetConstructionTime();
    CCompound::UpdateAll(wieder - 1);
    EXPECT_TRUE(hotel->IsUnderConstruction());
    CCompound::UpdateAll(wieder);
    EXPECT_FALSE(hotel->IsUnderConstruction());
}

namespace {

/// A won tender as the club reads it: its ID and the yearly base of its share.
struct STestAusschreibung final : IAusschreibung {
    STestAusschreibung(std::int32_t id, std::uint32_t basis) : id(id), basis(basis) {}
    IFanartikelagentur* GetAgentur() const override { return nullptr; }
    const SAusschreibungsBedingung* GetBedingung() const override { return nullptr; }
    std::int32_t GetId() const override { return id; }
    std::uint32_t GetFestbetrag() const override { return 0; }
    std::uint32_t GetBeteiligungsbasis() const override { return basis; }
    float GetFaktor() const override { return 1.0f; }
    std::uint8_t GetLaufzeit() const override { return 1; }
    std::uint8_t GetGewicht() const override { return 3; }
    std::int32_t id;
    std::uint32_t basis;
};

} // namespace

TEST_F(Vereinswelt, AWonTendersWeeklyShareTakesTheSalesFactorsSinglePrecisionConstantsAsTheyAre) {
    // The club on the first place of the eighteen-team top division; 93,600 a year is 1,800 a week.
    ASSERT_TRUE(s_pWelt->Bereit());
    const CLiga* liga = nullptr;
    const CVerein* verein = nullptr;
    // The tables are drawn up when the season starts.
    ASSERT_TRUE(s_pWelt->SpieleBis(
        [&] { return Konkret(s_pWelt->Verein())->GetLiga() && Konkret(s_pWelt->Verein())->GetLiga()->GetTabelle(); },
        60));
    for (IVerein* kandidat : Ligavereine(s_pWelt->Logik())) {
        const auto* eigene = static_cast<const CLiga*>(kandidat->GetProfis()->GetLiga());
        if (eigene->GetStufe() == 0 && eigene->GetPlatzierung(kandidat->GetProfis()->GetId()) == 0) {
            liga = eigene;
            verein = Konkret(kandidat);
        }
    }
    ASSERT_NE(verein, nullptr);
    ASSERT_EQ(liga->GetAnzahlTeams(), 18);

    // f = 0.65 + 0.5 x 19 / 18, held in single precision, + 0.5 in July or 0.2 in December, + ((month x ID) mod 50
    // - 25) x 0.01, held again. In decimals each share below is a whole 1,800 x f; the single-precision 0.65 and
    // 0.01 lie a little below their decimals, and the float nearest to the factor, given with each case, lies below
    // it too, so the share is cut to the whole number below.
    struct SFall {
        int monat;
        std::int32_t id;
        std::int32_t anteil;
    };
    const SFall faelle[] = {
        {8, 18, 2461},  // 144 mod 50 = 44: f is held as 1.36777771, 2,462 in decimals
        {3, 48, 2461},  // the same factor in March
        {7, 42, 3361},  // 294 mod 50 = 44, and July's 0.5: held as 1.86777771, 3,362 in decimals
        {12, 12, 2821}, // 144 mod 50 = 44, and December's 0.2: held as 1.56777775, 2,822 in decimals
    };
    const CDatum heute = Heute();
    for (const SFall& fall : faelle) {
        GetLogik()->SetDatum(CDatum(heute.GetJahr(), fall.monat, 14));
        const STestAusschreibung ausschreibung(fall.id, 93'600);
        EXPECT_EQ(verein->GetAusschreibungsEinnahmen(&ausschreibung), fall.anteil)
            << "month " << fall.monat << ", tender " << fall.id;
    }
    GetLogik()->SetDatum(heute);
}

TEST_F(Vereinswelt, TravellingSupportersEarnTheirFansAPointPerTwoThousandUpToWhatThePointsCount) {
    // The manager pays for the care of his supporters at an away match: every 2,000 of them is an advertising point
    // for his fans, and more of them than the points can count fill the points up. Each case in a world of its own,
    // so that the points are not full before it.
    for (const std::int32_t einheiten : {0, 1'999, 6'000, 511'999, 512'000, 600'000, 107'374'182}) {
        TearDown();
        SetUp();
        CTestwelt& welt = *s_pWelt;
        ASSERT_TRUE(welt.Bereit());
        IVerein* verein = welt.Verein();
        IVereinsbestandteileUser* teile = verein->GetVereinsbestandteileUser();
        ASSERT_NE(teile, nullptr);
        CFans* fans = Konkret(verein->GetFans());
        ASSERT_NE(fans, nullptr);
        IVerein* gastgeber = nullptr;
        for (IVerein* v : Ligavereine(*GetLogik()))
            if (v != verein && Finde<CStadion>(v->GetStadionId())) gastgeber = v;
        ASSERT_NE(gastgeber, nullptr);

        welt.befehle->Sende(Adressat::Verein, welt.vereinId, VereinBefehl::Fanbetreuung,
                            einheiten - teile->GetFanbetreuung());
        ASSERT_EQ(teile->GetFanbetreuung(), einheiten);
        const int punkte = fans->GetWerbungsPunkte();
        ASSERT_LT(punkte, 255);
        Finde<CStadion>(gastgeber->GetStadionId())
            ->BerechneZuschauer(SpielTyp::Freundschaft, -1, Konkret(gastgeber->GetProfis()),
                                Konkret(verein->GetProfis()), true, false, 100.0f, nullptr);
        EXPECT_EQ(fans->GetWerbungsPunkte(), std::min(punkte + einheiten / 2000, 255)) << einheiten;
    }
}

// A marketing tour's friendlies are played on days that both teams have free: the tour over one of the first team's
// league matchdays leaves that day without a friendly, and books the others.
TEST_F(Vereinswelt, AMarketingTourPlaysNoFriendlyOnADayOfALeagueMatch) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    welt.Spiele(2);
    CVerein* verein = welt.Verein();
    const CTeam* team = Finde<CTeam>(verein->GetProfisId());
    ASSERT_NE(team, nullptr);
    SMarketingtour tour;
    for (std::int32_t region = 0; region < 5 && tour.m_iRegion == -1; ++region)
        for (const auto typ : GetLaenderDerRegion(region))
            if (const CLand* l = CLand::GetLandByTyp(typ); l && !l->GetVereine().empty()) tour.m_iRegion = region;
    ASSERT_NE(tour.m_iRegion, -1);

    // The tour's first friendly would fall on a league matchday of the first team.
    const std::int32_t heute = static_cast<std::int32_t>(Heute().GetJulianisch());
    std::int32_t spieltag = -1;
    for (std::int32_t tag = heute + 4; tag < heute + 60 && spieltag == -1; ++tag) {
        const CDatum datum = CDatum::AusJulianisch(tag);
        // A league's calendar marks its matchdays 3.
        if (team->GetLigaObjekt()->GetTerminArt(datum) == 3 && !team->IstTerminFrei(datum)) spieltag = tag;
    }
    ASSERT_NE(spieltag, -1);
    tour.m_iStartTag = spieltag - 3;
    tour.m_iEndTag = tour.m_iStartTag + 10;
    // Four friendlies, every second day from the third.
    std::map<std::int32_t, bool> frei;
    for (int i = 0; i < 4; ++i) {
        const std::int32_t tag = tour.m_iStartTag + 3 + 2 * i;
        frei[tag] = team->IstTerminFrei(CDatum::AusJulianisch(tag));
    }
    ASSERT_FALSE(frei.at(spieltag));

    CEreignisVerwaltung& ereignisse = GetLogik()->GetEreignisse();
    std::set<std::int32_t> vorher;
    for (const CEreignis* e : ereignisse.GetEreignisseVonTyp(EreignisTyp::Freundschaftsspiel))
        vorher.insert(e->GetSerial());
    welt.befehle->Sende(Adressat::VereinsbestandteileUser, verein->GetVereinsbestandteileUserId(),
                        VereinsbestandteileBefehl::Marketingtour, tour);
    std::map<std::int32_t, int> gebucht;
    for (const CEreignis* e : ereignisse.GetEreignisseVonTyp(EreignisTyp::Freundschaftsspiel)) {
        if (vorher.contains(e->GetSerial())) continue;
        const auto* spiel = static_cast<const CEreignisFreundschaftsspiel*>(e);
        if (spiel->GetGastId() == team->GetId()) ++gebucht[static_cast<std::int32_t>(e->GetDatum().GetJulianisch())];
    }
    EXPECT_EQ(gebucht.count(spieltag), 0u) << "a friendly on the day of a league match";
    EXPECT_FALSE(gebucht.empty());
    for (const auto& [tag, anzahl] : gebucht) {
        EXPECT_TRUE(frei.contains(tag) && frei.at(tag)) << tag;
        EXPECT_EQ(anzahl, 1) << tag;
    }
}

// A marketing tour over the season's end is closed and paid on its last day: the season's end keeps its plan, and the
// records of the friendlies that it played before, so that they count as its wins when it closes.
TEST_F(Vereinswelt, AMarketingTourOverTheSeasonsEndIsPaidAndCountsTheFriendliesItPlayedBefore) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    welt.vorstandHaeltZuIhm = true;
    CVerein* verein = welt.Verein();
    SMarketingtour tour;
    for (std::int32_t region = 0; region < 5 && tour.m_iRegion == -1; ++region)
        for (const auto typ : GetLaenderDerRegion(region))
            if (const CLand* l = CLand::GetLandByTyp(typ); l && !l->GetVereine().empty()) tour.m_iRegion = region;
    ASSERT_NE(tour.m_iRegion, -1);

    // Five friendlies, from three days before the season's end to five days after it.
    const auto saisonende = static_cast<std::int32_t>(GetSaisonende().GetJulianisch());
    welt.Bis(static_cast<std::uint32_t>(saisonende - 7));
    ASSERT_EQ(static_cast<std::int32_t>(welt.Tag()), saisonende - 7);
    tour.m_iStartTag = saisonende - 6;
    tour.m_iEndTag = saisonende + 8;
    welt.befehle->Sende(Adressat::VereinsbestandteileUser, verein->GetVereinsbestandteileUserId(),
                        VereinsbestandteileBefehl::Marketingtour, tour);
    const CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(verein);
    ASSERT_NE(teile, nullptr);
    const SMarketingtour& plan = *teile->GetMarketingtour();
    ASSERT_EQ(plan.m_iStartTag, tour.m_iStartTag);
    const std::int32_t einnahmen = plan.m_iEinnahmen;

    welt.Bis(static_cast<std::uint32_t>(saisonende + 1));
    ASSERT_GT(static_cast<std::int32_t>(welt.Tag()), saisonende);
    EXPECT_EQ(std::tuple(plan.m_iStartTag, plan.m_iEndTag, plan.m_iRegion, plan.m_iEinnahmen),
              std::tuple(tour.m_iStartTag, tour.m_iEndTag, tour.m_iRegion, einnahmen));
    std::vector<std::int32_t> vorher;
    for (const std::int32_t id : plan.m_aiSpielIds)
        if (id != -1) vorher.push_back(id);
    ASSERT_FALSE(vorher.empty()) << "no friendly before the season's end";
    for (const std::int32_t id : vorher) EXPECT_NE(GetSpielberichte().GetById(id), nullptr) << id;

    // The close books the fee, and a bonus that it may add, as the tour's merchandise money.
    const auto tourgeld = [&] {
        return GetFinanzen(verein)->GetBuchbetrag(FinanzbuchTyp::FB_IST,
                                                  GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL, -1);
    };
    const std::int64_t vorDemSchluss = tourgeld();
    welt.Bis(static_cast<std::uint32_t>(tour.m_iEndTag + 1));
    EXPECT_GE(tourgeld() - vorDemSchluss, einnahmen) << "the tour was not paid";
}

// The psychologist talks to and the physiotherapist treats the club's own players: one who has left since he was named
// gets neither the talk's five points of form before the club's match nor the week's care at his new club, while one
// who stayed gets both.
TEST_F(Vereinswelt, ThePsychologistAndThePhysiotherapistCareOnlyForPlayersStillAtTheClub) {
    CTestwelt& welt = *s_pWelt;
    ASSERT_TRUE(welt.Bereit());
    CVerein* verein = welt.Verein();
    CTeam* profis = Konkret(verein->GetProfis());
    CTeam* fremde = nullptr;
    for (CVerein* anderer : Verwaltung<CVerein>())
        if (anderer != verein && anderer->GetProfis()) fremde = Konkret(anderer->GetProfis());
    ASSERT_TRUE(profis && fremde);
    CAngestellte* psychologe = verein->FindAngestellter(AufgabenTyp::Psychologe);
    for (CAngestellte* a : Verwaltung<CAngestellte>())
        if (!psychologe && a->GetVereinId() == -1 && a->GetAngestellterTyp() == AufgabenTyp::Psychologe) psychologe = a;
    ASSERT_NE(psychologe, nullptr);
    if (psychologe->GetVereinId() != verein->GetId()) verein->AddAngestellten(psychologe);
    psychologe->SetAufgabe(Aufgabe::Einzelgespraech);
    ASSERT_EQ(verein->FindAngestellter(AufgabenTyp::Psychologe), psychologe);

    // Two players in no run of form or crisis, whose form the talk raises from 70 to 75.
    std::vector<CSpieler*> kader = profis->Spieler();
    std::erase_if(kader, [](const CSpieler* s) { return s->HatFormLauf() || s->HatFormKrise(); });
    ASSERT_GE(kader.size(), 2u);
    CSpieler* gegangen = kader[0];
    CSpieler* geblieben = kader[1];
    const auto an = [&](VereinBefehl befehl, const CSpieler* spieler) {
        welt.befehle->Sende(Adressat::Verein, welt.vereinId, befehl, spieler->GetId());
    };
    for (CSpieler* spieler : {gegangen, geblieben}) {
        spieler->SetForm(70);
        spieler->SetKondition(40);
        spieler->SetFrische(40);
    }
    an(VereinBefehl::PsychoEinzelgespraech, gegangen);
    an(VereinBefehl::PhysioReha, gegangen);
    ASSERT_EQ(verein->GetPsychoEinzelgespraechMit(), gegangen->GetId());
    ASSERT_TRUE(profis->RemoveSpieler(gegangen, true));
    fremde->AddSpieler(gegangen, true);
    ASSERT_EQ(verein->KaderMit(*gegangen), nullptr);

    verein->StartePsychoEinzelgespraech();
    EXPECT_EQ(gegangen->GetForm(), 70);
    EXPECT_FALSE(gegangen->PsychoGespraechLetzteWoche());
    welt.User()->Wochenroutine(false);
    EXPECT_EQ(gegangen->GetKondition(), 40);
    EXPECT_EQ(gegangen->GetFrische(), 40);

    an(VereinBefehl::PsychoEinzelgespraech, geblieben);
    an(VereinBefehl::PhysioReha, geblieben);
    verein->StartePsychoEinzelgespraech();
    EXPECT_EQ(geblieben->GetForm(), 75);
    EXPECT_TRUE(geblieben->PsychoGespraechLetzteWoche());
    verein->BeendePsychoEinzelgespraech();
    EXPECT_EQ(geblieben->GetForm(), 70);
    welt.User()->Wochenroutine(false);
    EXPECT_EQ(geblieben->GetKondition(), 41);
    EXPECT_EQ(geblieben->GetFrische(), 41);
}
