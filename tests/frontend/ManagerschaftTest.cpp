// The front end's managers, played on a world of the library: what they do with their squads.

#include "Manager.h"

#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "events/KarriereEreignisse.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "spielkern/IPerson.h"
#include "spielkern/ITrainer.h"
#include "spielkern/ITrainerVertrag.h"
#include "spielkern/TerminArt.h"
#include "support/Testwelt.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

/// Germany's top league alone, with a front end's manager at the club that the forecast puts first.
class Managerschaft : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_pWelt = new CTestwelt({CTestwelt::kDeutschland}, 0);
        s_pManager = new CManagerschaft(s_pWelt->Logik());
        std::string fehler;
        s_bBereit = s_pWelt->bereit && s_pManager->Fuege("GER:1", CTestwelt::kDeutschland, fehler);
    }
    static void TearDownTestSuite() {
        delete s_pManager;
        delete s_pWelt;
        s_pManager = nullptr;
        s_pWelt = nullptr;
    }

    static IVerein* Verein() {
        IUser* user = s_pWelt->Logik().GetUserAnzahl() > 0 ? s_pWelt->Logik().GetUser(0) : nullptr;
        return user ? user->GetVerein() : nullptr;
    }

    static inline CTestwelt* s_pWelt = nullptr;
    static inline CManagerschaft* s_pManager = nullptr;
    static inline bool s_bBereit = false;
};

// He offers every contract that runs out soon an extension, but not to a player whose career ends: such a player's
// contract must run out, or he would never retire.
TEST_F(Managerschaft, VerlaengertNurVertraegeVonSpielernDieWeiterspielen) {
    ASSERT_TRUE(s_bBereit);
    IVerein* verein = Verein();
    ASSERT_NE(verein, nullptr);
    ASSERT_FALSE(verein->IstComputer());

    const CDatum heute = *s_pWelt->Logik().GetDatum();
    struct SFall {
        const char* wer;
        bool angekuendigt;    ///< He has announced the end of his career.
        bool ueberAlter;      ///< He is past the age at which his career ends.
        bool wirdVerlaengert; ///< By the rule: only a player who plays on signs again.
        CSpieler* spieler = nullptr;
        std::uint32_t ende = 0;
    };
    std::vector<SFall> faelle = {
        {"a player who plays on", false, false, true},
        {"a player who has announced his retirement", true, false, false},
        {"a player past his retirement age", false, true, false},
    };

    // Squad players with a plain contract of their own and years of career ahead of them.
    std::vector<CSpieler*> kandidaten;
    const ITeam* profis = verein->GetProfis();
    ASSERT_NE(profis, nullptr);
    for (int i = 0; i < profis->GetAnzahlSpieler(); ++i) {
        const ISpieler* s = profis->GetSpieler(static_cast<std::uint32_t>(i));
        CSpieler* spieler = s ? Finde<CSpieler>(s->GetId()) : nullptr;
        if (!spieler || spieler->Karriereende() || spieler->GetVertragNachfolgeId() != -1 ||
            spieler->GetVertragLeiheId() != -1 || !spieler->GetHauptvertragObjekt() ||
            spieler->GetAlter() + 3 > spieler->GetKarriereendeAlter())
            continue;
        kandidaten.push_back(spieler);
    }
    ASSERT_GE(kandidaten.size(), faelle.size());

    // Every contract of the squad but these runs on for years, so that only these are due.
    for (int i = 0; i < profis->GetAnzahlSpieler(); ++i) {
        const ISpieler* s = profis->GetSpieler(static_cast<std::uint32_t>(i));
        CSpieler* spieler = s ? Finde<CSpieler>(s->GetId()) : nullptr;
        if (CSpielerVertrag* vertrag = spieler ? spieler->GetHauptvertragObjekt() : nullptr)
            vertrag->SetDatumBis(heute.GetJulianisch() + 3 * 365);
    }
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SFall& fall = faelle[i];
        fall.spieler = kandidaten[i];
        CSpielerVertrag* vertrag = fall.spieler->GetHauptvertragObjekt();
        vertrag->SetVereinOption(false);
        vertrag->SetDatumBis(heute.GetJulianisch() + 60);
        fall.ende = vertrag->GetDatumBis();
        if (fall.angekuendigt) fall.spieler->SetKarriereende(true);
        if (fall.ueberAlter)
            fall.spieler->SetGeburtsdatum(
                CDatum(heute.GetJahr() - fall.spieler->GetKarriereendeAlter() - 1, 1, 1).GetJulianisch());
    }

    // The morning part of the day at which he looks at his squad's contracts.
    CDatum morgen = heute;
    morgen.SetOrdnung(9);
    s_pWelt->Logik().SetDatum(morgen);
    s_pManager->Stunde();

    for (const SFall& fall : faelle) {
        const std::uint32_t ende = fall.spieler->GetHauptvertragObjekt()->GetDatumBis();
        if (fall.wirdVerlaengert)
            EXPECT_GT(ende, fall.ende + 365) << fall.wer << ": two more seasons";
        else
            EXPECT_EQ(ende, fall.ende) << fall.wer << ": his contract runs out";
    }
}

// Most days of the game have no event at the hour of his look, and the game's date takes only its events' hours: he
// looks at the contracts once he is past that hour, once a day.
TEST_F(Managerschaft, SiehtAuchAnTagenOhneEreignisZurStundeSeinesBlicksNachDenVertraegen) {
    ASSERT_TRUE(s_bBereit);
    ILogik& logik = s_pWelt->Logik();
    IUser* user = logik.GetUser(0);
    ASSERT_TRUE(user && user->GetVerein() && user->GetTrainer() && user->GetTrainer()->GetVertrag());
    ASSERT_EQ(user->GetTrainerVertrag(), nullptr);
    auto* termine = static_cast<CTermine*>(user->GetTermine());
    ASSERT_NE(termine, nullptr);
    termine->EntferneTermineVonArt(TerminArt::Vertragsgespraech);
    const auto gespraeche = [&] {
        std::vector<const STermin*> liste;
        termine->GetTermine(liste, TerminArt::Vertragsgespraech, false);
        return liste.size();
    };
    // His contract runs to the end of this season; the day is 60 days before, and its events are at 8 and 13.
    const CDatum vorher = *logik.GetDatum();
    static_cast<CTrainerVertrag*>(user->GetTrainer()->GetVertrag())->SetLaufzeit(1);
    CDatum ende;
    user->GetTrainer()->GetVertrag()->GetDatumBis(ende);
    CDatum tag = CDatum::AusJulianisch(ende.GetJulianisch() - 60);
    tag.SetOrdnung(8);
    logik.SetDatum(tag);
    s_pManager->Stunde();
    EXPECT_EQ(gespraeche(), 0u) << "before the hour of his look";
    tag.SetOrdnung(13);
    logik.SetDatum(tag);
    s_pManager->Stunde();
    EXPECT_EQ(gespraeche(), 1u) << "he asks his board for a talk about a new contract";
    termine->EntferneTermineVonArt(TerminArt::Vertragsgespraech);
    logik.SetDatum(vorher);
}

// A loaded game's managers go on as they were when it was saved: a manager who asked for a talk about his contract
// does not ask again for the same end, and a manager without a club goes on looking for one.
TEST_F(Managerschaft, GehtNachDemLadenWeiterWieVorDemSpeichern) {
    ASSERT_TRUE(s_bBereit);
    IUser* user = s_pWelt->Logik().GetUser(0);
    ASSERT_TRUE(user && user->GetVerein() && user->GetTrainer() && user->GetTrainer()->GetVertrag());
    ASSERT_EQ(user->GetTrainerVertrag(), nullptr);
    auto* termine = static_cast<CTermine*>(user->GetTermine());
    ASSERT_NE(termine, nullptr);
    const auto gespraeche = [&] {
        std::vector<const STermin*> liste;
        termine->GetTermine(liste, TerminArt::Vertragsgespraech, false);
        return liste.size();
    };

    // His contract runs to the end of this season, on 30 June.
    const CDatum heute = *s_pWelt->Logik().GetDatum();
    static_cast<CTrainerVertrag*>(user->GetTrainer()->GetVertrag())->SetLaufzeit(1);
    CDatum ende;
    user->GetTrainer()->GetVertrag()->GetDatumBis(ende);
    struct SFall {
        const char* wann;
        int tageVorEnde;   ///< When the game was saved, counted back from the end of his contract.
        int ordnung;       ///< The part of that day.
        bool fragtNachdem; ///< By the rule: he asks at the first look once the end is 80 days or less away.
    } const faelle[] = {
        {"saved on the day the end came within reach, before his look at the contracts", 80, 5, true},
        {"saved on the day the end came within reach, after his look", 80, 10, false},
        {"saved weeks after he asked", 40, 10, false},
    };
    for (const SFall& fall : faelle) {
        termine->EntferneTermineVonArt(TerminArt::Vertragsgespraech);
        CDatum gespeichert = CDatum::AusJulianisch(ende.GetJulianisch() - static_cast<std::uint32_t>(fall.tageVorEnde));
        gespeichert.SetOrdnung(fall.ordnung);
        ASSERT_GT(gespeichert.GetJulianisch(), heute.GetJulianisch());
        s_pWelt->Logik().SetDatum(gespeichert);
        CManagerschaft geladen(s_pWelt->Logik());
        geladen.UebernimmAlle();
        // His next look at the contracts.
        CDatum blick = fall.ordnung < 9 ? gespeichert : gespeichert + 1;
        blick.SetOrdnung(9);
        s_pWelt->Logik().SetDatum(blick);
        geladen.Stunde();
        EXPECT_EQ(gespraeche(), fall.fragtNachdem ? 1u : 0u) << fall.wann;
    }
    termine->EntferneTermineVonArt(TerminArt::Vertragsgespraech);

    // Dismissed, he is without a club when the game is saved, with the pool of clubs that may take him.
    static_cast<CUser*>(user)->Rausschmiss(false, std::nullopt, true);
    ASSERT_EQ(user->GetVerein(), nullptr);
    CEreignisVereinsangebotspoolErstellen::FuellePool(static_cast<CUser*>(user), AngebotsPhase::Saisonende);
    // The game was saved after the hour of the day's look, which he, without a club, did not have.
    ASSERT_GE(s_pWelt->Logik().GetDatum()->GetOrdnung(), 9);
    std::map<std::int32_t, std::uint16_t> tageVorher;
    for (std::int32_t i = 0; ISpieler* spieler = s_pWelt->Logik().GetSpieler(i); ++i)
        if (const ISpielerVertrag* vertrag = spieler->GetVertrag())
            tageVorher[spieler->GetId()] = vertrag->TageBisDatum(true);
    CManagerschaft geladen(s_pWelt->Logik());
    geladen.UebernimmAlle();
    geladen.Stunde();
    ASSERT_NE(user->GetVerein(), nullptr) << "he takes one of the clubs that his pool of offers holds";
    // Having a club now, he looks at its contracts that day: those that run out soon are offered an extension.
    int faellig = 0, verlaengert = 0;
    const ITeam* profis = user->GetVerein()->GetProfis();
    for (int i = 0; profis && i < profis->GetAnzahlSpieler(); ++i) {
        const ISpieler* spieler = profis->GetSpieler(static_cast<std::uint32_t>(i));
        const auto vorher = spieler ? tageVorher.find(spieler->GetId()) : tageVorher.end();
        if (vorher == tageVorher.end() || vorher->second > 120) continue;
        ++faellig;
        verlaengert += spieler->GetVertrag()->TageBisDatum(true) > vorher->second + 365;
    }
    ASSERT_GT(faellig, 0) << "contracts of his new club run out within weeks";
    EXPECT_GT(verlaengert, 0) << "he looks at his new club's contracts on the day he takes it";
}

// A manager added to a loaded game takes the name that he would have taken in the game that was saved: the one after
// the names that its managers bear.
TEST_F(Managerschaft, BenenntEinenNachDemLadenHinzugekommenenManagerWieOhneSpeichern) {
    ASSERT_TRUE(s_bBereit);
    ILogik& logik = s_pWelt->Logik();
    const std::uint32_t vorher = logik.GetUserAnzahl();
    CManagerschaft geladen(logik);
    geladen.UebernimmAlle();
    std::string fehler;
    bool hinzu = false;
    for (int platz = 2; platz <= 6 && !hinzu; ++platz)
        hinzu = geladen.Fuege("GER:" + std::to_string(platz), CTestwelt::kDeutschland, fehler);
    ASSERT_TRUE(hinzu) << fehler;
    ASSERT_EQ(logik.GetUserAnzahl(), vorher + 1);
    const IPerson* neu = logik.GetUser(static_cast<std::int32_t>(vorher))->GetPerson();
    EXPECT_TRUE(neu->GetVorname() == u"Bernd" && neu->GetNachname() == u"Falkner")
        << "the second of the front end's names, after that of the manager who was there";
}

// The front end's names go round: in a loaded game whose managers have taken every name and begun them again, the
// next manager takes the name after that of the last of them, as he would have without the save.
TEST_F(Managerschaft, BenenntNachDemLadenWeiterReihumWennDieNamenWiederVonVornBegonnenHaben) {
    ASSERT_TRUE(s_bBereit);
    ILogik& logik = s_pWelt->Logik();
    std::string fehler;
    const auto fuegeHinzu = [&](CManagerschaft& managerschaft) {
        for (int platz = 2; platz <= 18; ++platz)
            if (managerschaft.Fuege("GER:" + std::to_string(platz), CTestwelt::kDeutschland, fehler)) return true;
        return false;
    };
    const auto letzter = [&] {
        const IPerson* person = logik.GetUser(static_cast<std::int32_t>(logik.GetUserAnzahl()) - 1)->GetPerson();
        return person->GetVorname() + u" " + person->GetNachname();
    };
    // Played on from a load, the game's managers come to seven: the seventh is an Anna again.
    {
        CManagerschaft gespielt(logik);
        gespielt.UebernimmAlle();
        while (logik.GetUserAnzahl() < 7) ASSERT_TRUE(fuegeHinzu(gespielt)) << fehler;
    }
    ASSERT_TRUE(letzter() == u"Anna Berger") << "the seventh manager of a game begins the names again";
    CManagerschaft geladen(logik);
    geladen.UebernimmAlle();
    ASSERT_TRUE(fuegeHinzu(geladen)) << fehler;
    EXPECT_TRUE(letzter() == u"Bernd Falkner") << "the eighth, after the seventh's Anna";
}

} // namespace
