#include "cups/Pokal.h"
#include "foundation/Random.h"
#include "platform/System.h"
#include "spielkern/Datum.h"
#include "spielkern/GFTKategorie.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILand.h"
#include "spielkern/ILiga.h"
#include "spielkern/ILogik.h"
#include "spielkern/IPokal.h"
#include "spielkern/ITeam.h"
#include "spielkern/IVerein.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "support/Neuspiel.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <map>
#include <set>

namespace {

/// The English cup's state after a match day, as a front end sees it.
struct SPokalstand {
    std::vector<std::pair<int, int>> paarungen;
    std::set<int> teilnehmer;
    int runde = -1;

    static SPokalstand Von(const IPokal& pokal) {
        SPokalstand stand;
        for (int i = 0; i < pokal.GetAnzahlPaarungen(); ++i)
            stand.paarungen.emplace_back(pokal.GetPaarung(i)->m_iHeimId, pokal.GetPaarung(i)->m_iGastId);
        for (int i = 0; i < pokal.GetAnzahlTeilnehmer(); ++i) stand.teilnehmer.insert(pokal.GetTeilnehmerId(i));
        stand.runde = pokal.GetAktuelleRunde();
        return stand;
    }
    bool operator==(const SPokalstand&) const = default;
};

/// England with its three lower divisions and a manager at a top-division club, from a new game to the English cup's
/// third round, when the top clubs have joined it. The game is saved between the matches of the first round that has
/// level ties and their replays; that savegame is loaded afterwards and played past the replays once more.
class CEnglischeSaison : public CFrontendSeite {
public:
    /// The season of the suite that runs: each run of the suite plays its own.
    static CEnglischeSaison& Get() { return *s_pSaison; }
    static void Neu() {
        // The old season gives up the facade before the new one takes it.
        s_pSaison.reset();
        // A facade that earlier tests made goes too, with what they left in the registries.
        ILogik* frueher = GetLogik();
        frueher->Clear();
        SpielkernRelease(&frueher);
        s_pSaison.reset(new CEnglischeSaison);
    }
    static void Ende() { s_pSaison.reset(); }

    bool bereit = false;
    IVerein* verein = nullptr;
    /// The replays as drawn before the save, the cup after the replay day, and the same after the load.
    SPokalstand wiederholungen, nachDenWiederholungen, geladeneWiederholungen, nachDemLaden;
    /// The round of those replays.
    int runde = -1;
    int geladen = -1;
    int vereinsId = -1;
    /// What the cups report as paid to the manager's teams, summed over their matchdays: national prize money,
    /// international prize money, European TV money.
    std::int64_t nationalePraemien = 0, internationalePraemien = 0, fernsehgeld = 0;
    /// The same three as the club's books show them then, read before a load takes the club's world away.
    std::int64_t gebuchtNational = -1, gebuchtInternational = -1, gebuchtFernsehen = -1;

private:
    CEnglischeSaison() {
        SpielkernCreate(&logik);
        logik->ConnectSignal(sigc::mem_fun(*this, &CEnglischeSaison::Empfange));
        if (!InitExporter()) return;
        logik->Init(0, 0, nullptr);
        SSpielstartDaten start;
        start.Laender.push_back(static_cast<NSpielkern_dll::LaenderTyp>(LaenderTyp::ENG));
        start.Unterligen = 3;
        Befehl(LogikBefehl::NeuesSpiel, &start, sizeof start);
        if (m_iErgebnis != 0 || !NeuerManager()) return;

        // The season start gives the cup its dates.
        IPokal* pokal = logik->GetPokal(PokalTyp::FACup);
        if (!pokal || !SpieleBis(logik->GetDatum()->GetJulianisch() + 45) || pokal->GetAnzahlTermine() != 14) return;
        // The first round that has level ties, of the first two: each is played on two dates, its matches and their
        // replays.
        for (runde = 0; runde < 2; ++runde) {
            if (!SpieleBis(pokal->GetTermin(2 * runde).GetJulianisch() + 1)) return;
            wiederholungen = SPokalstand::Von(*pokal);
            if (!wiederholungen.paarungen.empty()) break;
        }
        if (runde == 2) return;
        const std::u16string pfad = u"save\\wiederholung.sav";
        if (Warte(Befehl(LogikBefehl::SpielSpeichern, pfad.c_str(), 2 * (pfad.size() + 1))) != 0) return;
        const std::uint32_t nachWiederholung = pokal->GetTermin(2 * runde + 1).GetJulianisch() + 1;
        if (!SpieleBis(nachWiederholung)) return;
        nachDenWiederholungen = SPokalstand::Von(*pokal);
        // The third round's replays are over and paid.
        if (!SpieleBis(pokal->GetTermin(5).GetJulianisch() + 1)) return;
        IVereinsbestandteileUser* teile = verein->GetVereinsbestandteileUser();
        if (!teile) return;
        const IVereinskapital& buecher = *teile->GetVereinskapital();
        gebuchtNational = buecher.GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SPIELPRAEMIEN_NAT_POKAL);
        gebuchtInternational = buecher.GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SPIELPRAEMIEN_INT_POKAL);
        gebuchtFernsehen = buecher.GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_FERNSEHGELDER_INT_POKALE);
        bereit = true;
    }

public:
    /// Loads the savegame and plays it past the replays; the world is the loaded one afterwards.
    void LadeUndSpieleWiederholungen() {
        if (geladen != -1) return;
        // The load ends the world that the club belonged to.
        verein = nullptr;
        const std::u16string pfad = u"save\\wiederholung.sav";
        Befehl(LogikBefehl::SpielLaden, pfad.c_str(), 2 * (pfad.size() + 1));
        geladen = m_iErgebnis;
        IPokal* pokal = logik->GetPokal(PokalTyp::FACup);
        if (geladen != 0 || !pokal) return;
        geladeneWiederholungen = SPokalstand::Von(*pokal);
        if (SpieleBis(pokal->GetTermin(2 * runde + 1).GetJulianisch() + 1)) nachDemLaden = SPokalstand::Von(*pokal);
    }

private:
    bool NeuerManager() {
        const ILand* land = logik->GetLandByTyp(static_cast<NSpielkern_dll::LaenderTyp>(LaenderTyp::ENG));
        std::vector<ILiga*> ligen;
        if (land) land->GetLigenDerStufe(ligen, 0);
        std::vector<ITeam*> teams;
        if (!ligen.empty()) ligen.front()->GetTeams(teams);
        if (teams.empty()) return false;
        verein = teams.front()->GetVerein();
        vereinsId = verein->GetId();
        spielstart_user manager;
        manager.Init(NSpielkern_dll::LaenderTyp::ENG, NSpielkern_dll::SchwierigkeitTyp::Normal, vereinsId);
        manager.m_iVereinsId = vereinsId;
        std::u16string(u"Ada").copy(manager.m_wszVorname, 3);
        std::u16string(u"Lindqvist").copy(manager.m_wszNachname, 9);
        manager.m_bTrainingsassistent = manager.m_bTaktikassistent = manager.m_bAufstellungsassistent = true;
        return Befehl(LogikBefehl::NeuerManager, &manager, sizeof manager) >= 0 && !verein->IstComputer();
    }

    bool SpieleBis(std::uint32_t tag) {
        for (int stunde = 0; stunde < 24 * 400 && logik->GetDatum()->GetJulianisch() < tag; ++stunde) {
            m_u32Zeit += logik->GetWochendurchlauf() + 1;
            logik->Tick(m_u32Zeit);
            logik->PollSpeicherThread();
            if (geladen == -1) SammlePraemien();
        }
        return logik->GetDatum()->GetJulianisch() >= tag;
    }

    // A cup reports what it has paid each team since its current matchday began.
    void SammlePraemien() {
        std::vector<IPokal*> pokale;
        logik->GetPokalListe(pokale);
        for (const IPokal* pokal : pokale) {
            for (const ITeam* team : {verein->GetProfis(), verein->GetAmateure()}) {
                if (!team) continue;
                const auto nimm = [&](std::map<std::pair<int, int>, int>& stand, int wert, std::int64_t& summe) {
                    int& vorher = stand[{pokal->GetId(), team->GetId()}];
                    summe += wert >= vorher ? wert - vorher : wert;
                    vorher = wert;
                };
                nimm(m_mapPraemien, pokal->GetPraemien(team->GetId()),
                     pokal->GetLand() ? nationalePraemien : internationalePraemien);
                nimm(m_mapFernsehgeld, pokal->GetFernsehgeld(team->GetId()), fernsehgeld);
            }
        }
    }

    std::map<std::pair<int, int>, int> m_mapPraemien, m_mapFernsehgeld;
    std::uint32_t m_u32Zeit = 0;
    static inline std::unique_ptr<CEnglischeSaison> s_pSaison;
};

class PokalWelt : public testing::Test {
protected:
    static void SetUpTestSuite() { CEnglischeSaison::Neu(); }
    static void TearDownTestSuite() { CEnglischeSaison::Ende(); }
};

} // namespace

// What a cup pays a club is what the club's books show: prize money per kind of cup, and the European TV money.
TEST_F(PokalWelt, CupPremiumsReachTheManagersBooks) {
    CEnglischeSaison& saison = CEnglischeSaison::Get();
    ASSERT_TRUE(saison.bereit);
    const std::int64_t national = saison.nationalePraemien;
    const std::int64_t international = saison.internationalePraemien;
    const std::int64_t fernsehen = saison.fernsehgeld;
    EXPECT_GT(national, 0);
    EXPECT_GT(international, 0);
    EXPECT_EQ(saison.gebuchtNational, national);
    EXPECT_EQ(saison.gebuchtInternational, international);
    EXPECT_EQ(saison.gebuchtFernsehen, fernsehen);
}

// A level tie of an early round is replayed at the other ground two days later; a game saved in between plays the
// same replays, and one side of each goes through.
TEST_F(PokalWelt, TheEnglishCupsReplaysSurviveASaveAndALoad) {
    CEnglischeSaison& saison = CEnglischeSaison::Get();
    ASSERT_TRUE(saison.bereit);
    const SPokalstand& vorher = saison.wiederholungen;
    ASSERT_FALSE(vorher.paarungen.empty());
    EXPECT_EQ(vorher.runde, saison.runde);
    EXPECT_LT(vorher.paarungen.size(), vorher.teilnehmer.size() / 2);
    // Half of the round's field goes on, with the clubs that join the next round.
    const auto weiter = [&vorher](const SPokalstand& danach) {
        return std::ranges::count_if(vorher.teilnehmer, [&](int id) { return danach.teilnehmer.contains(id); });
    };
    EXPECT_EQ(saison.nachDenWiederholungen.runde, saison.runde + 1);
    EXPECT_EQ(weiter(saison.nachDenWiederholungen), std::ssize(vorher.teilnehmer) / 2);
    for (const auto& [heim, gast] : vorher.paarungen)
        EXPECT_NE(saison.nachDenWiederholungen.teilnehmer.count(heim),
                  saison.nachDenWiederholungen.teilnehmer.count(gast));

    saison.LadeUndSpieleWiederholungen();
    ASSERT_EQ(saison.geladen, 0);
    EXPECT_EQ(saison.geladeneWiederholungen, vorher);
    // The loaded game need not play each match as the unsaved one did: some rules draw from the runtime's generator,
    // which a savegame does not carry, a load lets go of free players nobody holds, and a player who has no agent is
    // given one from his country's. The replays are played all the same, and each sends one of its two sides on.
    EXPECT_EQ(saison.nachDemLaden.runde, saison.nachDenWiederholungen.runde);
    EXPECT_EQ(saison.nachDemLaden.teilnehmer.size(), saison.nachDenWiederholungen.teilnehmer.size());
    EXPECT_EQ(weiter(saison.nachDemLaden), std::ssize(vorher.teilnehmer) / 2);
    for (const auto& [heim, gast] : vorher.paarungen)
        EXPECT_NE(saison.nachDemLaden.teilnehmer.count(heim), saison.nachDemLaden.teilnehmer.count(gast));
}

namespace {

/// France with its two divisions, from a new game until the league cup has its dates: the second division and those
/// relegated from it enter, and lots among the other lower clubs fill the remaining places.
class CFranzoesischeWelt : public CFrontendSeite {
public:
    bool bereit = false;
    CPokal* ligapokal = nullptr;

    CFranzoesischeWelt() {
        // A facade that earlier tests made goes, with what they left in the registries.
        ILogik* frueher = GetLogik();
        frueher->Clear();
        SpielkernRelease(&frueher);
        if (!StarteNeuesSpiel(logik, sigc::mem_fun(*this, &CFranzoesischeWelt::Empfange), {LaenderTyp::FRA}, 1) ||
            m_iErgebnis != 0)
            return;
        ligapokal = CPokal::GetPokalByTyp(PokalTyp::FrankreichLigaPokal);
        std::uint32_t zeit = 0;
        for (int stunde = 0; ligapokal && stunde < 24 * 30 && ligapokal->GetAnzahlTermine() == 0; ++stunde) {
            zeit += logik->GetWochendurchlauf() + 1;
            logik->Tick(zeit);
        }
        bereit = ligapokal && ligapokal->GetAnzahlRunden() > 0;
    }
};

} // namespace

// Who is expected in the French league cup's rounds is drawn anew whenever the game asks. A front end that asks the
// cup gets the answer the game would get at that moment, and the game's random numbers and the runtime's generator
// stand where they stood, so that looking changes no later draw.
TEST(FranzoesischerLigapokal, AFrontEndsLookAtWhoPlaysInWhichRoundLeavesTheGamesDrawsWhereTheyWere) {
    CFranzoesischeWelt welt;
    ASSERT_TRUE(welt.bereit);
    const CPokal& pokal = *welt.ligapokal;
    const IPokal& schnittstelle = pokal;
    int gezogen = 0;
    for (std::uint32_t i = 0; i < welt.logik->GetKaderAnzahl(); ++i) {
        ITeam* const team = welt.logik->GetKader(static_cast<std::int32_t>(i));
        if (!team) continue;
        const CRandom vorher = *GetRandom();
        const std::uint32_t cVorher = NPlattform::RandZustand();
        const int runde = schnittstelle.GetEinstiegsrunde(team);
        for (int r = 0; r < pokal.GetAnzahlRunden(); ++r) static_cast<void>(schnittstelle.SpieltInRunde(r, team));
        ASSERT_EQ(GetRandom()->GetPosition(), vorher.GetPosition()) << "team " << i;
        ASSERT_EQ(NPlattform::RandZustand(), cVorher) << "team " << i;
        // The game's own question, from the same numbers.
        EXPECT_EQ(pokal.GetEinstiegsrunde(Konkret(team)), runde) << "team " << i;
        gezogen += !(GetRandom()->GetPosition() == vorher.GetPosition());
    }
    EXPECT_GT(gezogen, 0) << "the league cup drew for no team: the case would show nothing";
}
