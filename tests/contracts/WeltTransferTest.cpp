// Contracts in a German world that really runs for a season: a loan between two managers' clubs agreed through the
// negotiation commands and ended on 30 June, the computer clubs' January moves with the players' statistics, a
// manager's player sold with the fee in his club's books, the transfer list's weekly upkeep, and the two managers'
// coaching exams.

#include "clubs/Verein.h"
#include "contracts/TransferLogik.h"
#include "contracts/Transfermarkt.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "support/Schritte.h"
#include "support/Testwelt.h"
#include "teams/Team.h"
#include "world/Land.h"

#include "spielkern/GFTKategorie.h"
#include "spielkern/ILand.h"
#include "spielkern/ILiga.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ISpielerVertrag.h"
#include "spielkern/IStatistikInternational.h"
#include "spielkern/IStatistikSpielerEwig.h"
#include "spielkern/ITeam.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "spielkern/signale/VereinsSignale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr auto kDeutschland = static_cast<NSpielkern_dll::LaenderTyp>(12);

/// What the transfer list's weekly upkeep looks at, and what it changes.
struct SListenstand {
    std::int32_t verein = -1;
    std::int32_t team = -1;
    bool amateure = false;
    bool reamateurisiert = false;
    bool loeschbar = false;
    bool gelistet = false;
    std::uint32_t gelistetAm = 0;
    float bewertung = 0;
    bool reichtFuerUntersteLiga = false; ///< at most 1.0 below the lowest league level of his or his listing's country
    bool karriereende = false;           ///< the negotiation precondition would answer that his career ends
    std::vector<std::int32_t> bieter;    ///< the squads whose computer club's bid for him stands
};

std::map<std::int32_t, SListenstand> Listenstaende() {
    std::map<std::int32_t, SListenstand> staende;
    const CTransfermarkt& markt = GetLogik()->Transfermarkt();
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
        SListenstand& stand = staende[spieler->GetId()];
        if (const CTeam* team = spieler->GetTeamObjekt(); team && team->GetVereinObjekt()) {
            stand.verein = team->GetVereinObjekt()->GetId();
            stand.team = team->GetId();
            stand.amateure = team->IstAmateurteam();
        }
        stand.reamateurisiert = spieler->IstReamateurisiert();
        stand.loeschbar = spieler->KannGeloeschtWerden();
        stand.bewertung = spieler->GetAktuelleStaerke();
        const auto reicht = [&](const CLand* land) {
            if (!land || land->GetUntersteLigaStufe() == 5) return false;
            float minimum = 0, maximum = 0;
            land->GetLigaNiveau(land->GetUntersteLigaStufe(), &minimum, &maximum);
            return minimum - 1.0f <= spieler->GetGrundStaerke();
        };
        // His own country, or the one whose club listed him.
        const STransferEintrag* eintrag = markt.FindEintrag(spieler->GetId());
        stand.reichtFuerUntersteLiga =
            reicht(spieler->GetLandObjekt()) ||
            (eintrag && eintrag->m_iLandId != -1 && eintrag->m_iLandId != spieler->GetLandId() &&
             reicht(Finde<CLand>(eintrag->m_iLandId)));
        if (eintrag) {
            stand.gelistet = true;
            stand.gelistetAm = eintrag->m_uDatum;
        }
        stand.karriereende = spieler->Karriereende() || spieler->GetAlter() + 1 > spieler->GetKarriereendeAlter();
        stand.bieter = CTransferLogik::Instance()->GetAnfrageIds(spieler->GetId());
    }
    return staende;
}

/// A player whom the list's upkeep let go: his stand before and after the day of his release.
struct SEntlassung {
    std::int32_t id = -1;
    std::uint32_t tag = 0;
    SListenstand vorher, nachher;
};

/// One day of the list's upkeep: who was released, and what became of the released free agents who were still on it.
struct SListentag {
    std::uint32_t tag = 0;
    int entlassen = 0;
    int freiGelistet = 0; ///< released free agents on the list as the day began
    int nochGelistet = 0; ///< of them, still without a club and on the list as it ended
    int gestrichen = 0;   ///< of them, still without a club but off the list
};

struct SSaison {
    CTestwelt welt{{kDeutschland}, 3, "5", CTestwelt::Fragen::Offen};
    IVerein* verleiher = nullptr;
    IVerein* leiher = nullptr;
    std::int32_t verleiherUser = -1;
    std::int32_t leiherUser = -1;
    ISpieler* leihspieler = nullptr;
    std::uint32_t saisonEnde = 0;
    int kaderVerleiher = 0, kaderLeiher = 0;
    /// The players of both managers' clubs at the start, first team and amateurs, each with the side of his club (0 the
    /// lender).
    std::vector<std::pair<std::int32_t, std::size_t>> angeboten;
    /// What the managers' books held for transfers then.
    std::array<std::int64_t, 2> transfereinnahmen{};

    // The coaching exam: one manager knows four answers, the other three.
    std::map<std::int32_t, std::uint32_t> richtigeAntworten;
    std::map<std::int32_t, SPruefungsergebnis> pruefungen;

    /// Club, appearances and goals of every club player on 31 December.
    struct SStand {
        std::int32_t verein = -1;
        int einsaetze = 0;
        int stationen = 0;
    };
    std::map<std::int32_t, SStand> winter;
    std::map<std::int32_t, SStand> nachDemWinter;

    /// The season, played once from its first day to mid-July by its steps, whoever asks first.
    static SSaison& Get() {
        static SSaison s;
        s.SpieleDieSaison();
        return s;
    }
    CSchritte schritte;
    void SpieleDieSaison();

    SSaison() {
        if (!welt.bereit) return;
        ILogik& logik = welt.Logik();
        for (std::uint32_t i = 0; i < logik.GetVereinAnzahl() && !leiher; ++i) {
            IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i));
            if (!verein || !verein->IstComputer() || !verein->GetProfis() || !verein->GetProfis()->GetLiga() ||
                verein->GetProfis()->GetLiga()->GetStufe() != 0)
                continue;
            if (!verleiher) {
                verleiher = verein;
                verleiherUser = welt.NeuerManager(*verein, u"Albers");
            } else {
                leiher = verein;
                leiherUser = welt.NeuerManager(*verein, u"Brandt");
            }
        }
        richtigeAntworten = {{verleiherUser, 4}, {leiherUser, 3}};
        const int jahr = logik.GetDatum()->GetJahr();
        saisonEnde = CDatum(jahr + 1, 6, 30).GetJulianisch();
        welt.Antwort = [this](Signal signal, void* daten) {
            Beantworte(signal, daten);
            return true;
        };
    }

    void Beantworte(Signal signal, void* daten) {
        IBefehlsHandler& befehle = welt.Befehle();
        switch (signal) {
        case Signal::Trainerpruefung: {
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            if (paket.m_aiEmpfaenger.size() == 1) befehle.Antworte(richtigeAntworten[paket.m_aiEmpfaenger[0]]);
            break;
        }
        case Signal::TrainerpruefungErgebnis: {
            CZornaSignalPacket paket(static_cast<const std::uint8_t*>(daten));
            SPruefungsergebnis ergebnis;
            if (paket.m_aiEmpfaenger.size() == 1 && paket.Pop(ergebnis)) pruefungen[paket.m_aiEmpfaenger[0]] = ergebnis;
            break;
        }
        default: break;
        }
    }

    static std::int64_t Transfereinnahmen(const IVerein* verein) {
        IVereinsbestandteileUser* teile = verein->GetVereinsbestandteileUser();
        return teile ? teile->GetVereinskapital()->GetBetrag(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_TRANSFER_ERTRAG)
                     : 0;
    }

    std::map<std::int32_t, SStand> Bestand() const {
        std::map<std::int32_t, SStand> stand;
        ILogik& logik = welt.Logik();
        for (std::uint32_t i = 0; i < logik.GetKaderAnzahl(); ++i) {
            ITeam* team = logik.GetKader(static_cast<std::int32_t>(i));
            if (!team || !team->GetVerein()) continue;
            for (int k = 0; k < team->GetAnzahlSpieler(); ++k) {
                const ISpieler* spieler = team->GetSpieler(static_cast<std::uint32_t>(k));
                if (!spieler || !spieler->GetStatistikDieseSaison()) continue;
                stand[spieler->GetId()] = {team->GetVerein()->GetId(),
                                           spieler->GetStatistikDieseSaison()->m_ucEinsaetzeDieseSaison,
                                           spieler->GetStatistik() ? spieler->GetStatistik()->GetAnzahlStationen() : 0};
            }
        }
        return stand;
    }

    /// Every club player whose contract runs out on that day, with his club.
    std::map<std::int32_t, std::int32_t> Auslaufend(std::uint32_t tag) const {
        std::map<std::int32_t, std::int32_t> auslaufend;
        ILogik& logik = welt.Logik();
        for (std::uint32_t i = 0; i < logik.GetKaderAnzahl(); ++i) {
            ITeam* team = logik.GetKader(static_cast<std::int32_t>(i));
            if (!team || !team->GetVerein()) continue;
            for (int k = 0; k < team->GetAnzahlSpieler(); ++k) {
                const ISpieler* spieler = team->GetSpieler(static_cast<std::uint32_t>(k));
                const ISpielerVertrag* vertrag = spieler ? spieler->GetHauptvertrag() : nullptr;
                if (vertrag && !spieler->GetLeihvertrag() && vertrag->GetDatumBis() == tag)
                    auslaufend[spieler->GetId()] = team->GetVerein()->GetId();
            }
        }
        return auslaufend;
    }

    void LaufeBis(std::uint32_t tag) {
        for (std::uint32_t heute = welt.Tag(); heute < tag; ++heute) {
            // Boards that keep faith: both managers stay in office through the season, so that their books are kept.
            for (IVerein* verein : {verleiher, leiher}) {
                auto* club = static_cast<CVerein*>(verein);
                if (club && !club->IstComputer() && club->GetVorstandsvertrauen() < 95) club->SetVorstandsvertrauen(95);
            }
            if (listenstand.empty()) listenstand = Listenstaende();
            std::vector<IStatistikInternational::STransferEintrag> zuege;
            welt.Logik().GetStatistikInternational()->GetTransfersSaison(zuege);
            const std::size_t gebucht = zuege.size();
            welt.Bis(heute + 1);
            // Signed again the same day, a released free agent is a professional once more; his release to no club
            // is still booked. The season's list starts anew with the season.
            welt.Logik().GetStatistikInternational()->GetTransfersSaison(zuege);
            for (std::size_t i = zuege.size() >= gebucht ? gebucht : 0; i < zuege.size(); ++i)
                if (zuege[i].Wert2 == -1) entlasseneHeute.insert(static_cast<int>(zuege[i].Spieler));
            if (welt.Tag() == saisonEnde && amSaisonende.empty()) amSaisonende = Auslaufend(saisonEnde);
            NotiereListentag(heute);
        }
    }

    void NotiereListentag(std::uint32_t heute) {
        auto jetzt = Listenstaende();
        SListentag tag;
        tag.tag = heute;
        for (const auto& [id, alt] : listenstand) {
            const auto neu = jetzt.find(id);
            if (neu == jetzt.end()) continue;
            if (alt.verein != -1 && !alt.reamateurisiert &&
                (neu->second.reamateurisiert || entlasseneHeute.contains(id))) {
                ++tag.entlassen;
                entlassungen.push_back({id, heute, alt, neu->second});
            }
            if (alt.verein == -1 && alt.reamateurisiert && alt.gelistet) {
                ++tag.freiGelistet;
                tag.nochGelistet += neu->second.verein == -1 && neu->second.gelistet;
                tag.gestrichen += neu->second.verein == -1 && !neu->second.gelistet;
            }
        }
        listentage.push_back(tag);
        listenstand = std::move(jetzt);
        entlasseneHeute.clear();
    }

    /// The players whose contract ends with the season, and their clubs, as 30 June begins.
    std::map<std::int32_t, std::int32_t> amSaisonende;

    /// The list's upkeep, day by day, from the loan's day on.
    std::map<std::int32_t, SListenstand> listenstand;
    std::vector<SEntlassung> entlassungen;
    /// The players whose move to no club was booked during the day.
    std::set<std::int32_t> entlasseneHeute;
    std::vector<SListentag> listentage;
};

// The steps of the season, each looking at the world on its day. The loan is agreed first, in the first days of the
// season; the other steps look at the season it leads to.
void ALoanAgreedInJulyMovesThePlayerAtOnceUntil30June(SSaison& s) {
    ASSERT_TRUE(s.welt.bereit);
    ASSERT_NE(s.leiher, nullptr);
    ASSERT_NE(s.verleiherUser, -1);
    ASSERT_NE(s.leiherUser, -1);
    ITeam* von = s.verleiher->GetProfis();
    ITeam* nach = s.leiher->GetProfis();
    s.leihspieler = von->GetSpieler(static_cast<std::uint32_t>(von->GetAnzahlSpieler() - 1));
    const std::int32_t spielerId = s.leihspieler->GetId();
    const int kaderVon = von->GetAnzahlSpieler(), kaderNach = nach->GetAnzahlSpieler();
    s.kaderVerleiher = kaderVon;
    s.kaderLeiher = kaderNach;

    SVerhandlungsBeginn beginn;
    beginn.spielerId = spielerId;
    beginn.abgebendesTeam = von->GetId();
    beginn.aufnehmendesTeam = nach->GetId();
    const std::int32_t verhandlung = s.welt.Befehle().SendeBefehl(
        Adressat::Verhandlung, -1, static_cast<std::uint32_t>(VerhandlungsBefehl::Beginne), &beginn, sizeof beginn);
    ASSERT_NE(s.welt.Logik().GetVerhandlungById(verhandlung), nullptr);
    s.welt.Befehle().SendeBefehl(Adressat::Verhandlung, verhandlung,
                                 static_cast<std::uint32_t>(VerhandlungsBefehl::SchliesseLeiheAb), nullptr, 0);

    EXPECT_EQ(s.leihspieler->GetVerein(), s.leiher);
    EXPECT_TRUE(nach->EnthaeltSpieler(spielerId));
    EXPECT_FALSE(von->EnthaeltSpieler(spielerId));
    EXPECT_EQ(von->GetAnzahlSpieler(), kaderVon - 1);
    EXPECT_EQ(nach->GetAnzahlSpieler(), kaderNach + 1);
    const ISpielerVertrag* leihe = s.leihspieler->GetLeihvertrag();
    ASSERT_NE(leihe, nullptr);
    EXPECT_EQ(leihe->GetTeam(), nach);
    EXPECT_EQ(leihe->GetDatumAb(), s.welt.Tag());
    EXPECT_EQ(leihe->GetDatumBis(), s.saisonEnde);
    ASSERT_NE(s.leihspieler->GetHauptvertrag(), nullptr);
    EXPECT_EQ(s.leihspieler->GetHauptvertrag()->GetTeam(), von);
    EXPECT_EQ(s.leihspieler->GetVertrag(), leihe);

    // Neither manager refuses a computer club's request: what they are asked for goes, with its fee.
    s.transfereinnahmen = {SSaison::Transfereinnahmen(s.verleiher), SSaison::Transfereinnahmen(s.leiher)};
    for (const auto& [team, seite] : {std::pair{von, 0u}, std::pair{s.verleiher->GetAmateure(), 0u},
                                      std::pair{nach, 1u}, std::pair{s.leiher->GetAmateure(), 1u}}) {
        for (int i = 0; team && i < team->GetAnzahlSpieler(); ++i)
            s.angeboten.emplace_back(team->GetSpieler(static_cast<std::uint32_t>(i))->GetId(), seite);
    }
}

void JanuaryMovesTakeTheirSeasonAndCareerWithThem(SSaison& s) {
    ASSERT_TRUE(s.welt.bereit);
    const int jahr = s.welt.Logik().GetDatum()->GetJahr();
    s.LaufeBis(CDatum(jahr, 12, 31).GetJulianisch());
    s.winter = s.Bestand();
    s.LaufeBis(CDatum(jahr + 1, 2, 1).GetJulianisch());
    s.nachDemWinter = s.Bestand();

    int gewechselt = 0, mitEinsaetzen = 0;
    for (const auto& [id, vorher] : s.winter) {
        const auto nachher = s.nachDemWinter.find(id);
        if (nachher == s.nachDemWinter.end() || nachher->second.verein == vorher.verein) continue;
        const ISpieler* spieler = s.welt.Logik().GetSpieler(id);
        ASSERT_NE(spieler, nullptr);
        SCOPED_TRACE(id);
        ++gewechselt;
        // The appearances of the autumn stay his; no match was played in January.
        EXPECT_EQ(nachher->second.einsaetze, vorher.einsaetze);
        mitEinsaetzen += vorher.einsaetze > 0;
        // His career has a new station at the new club, the old one closed behind him.
        ASSERT_NE(spieler->GetStatistik(), nullptr);
        EXPECT_EQ(nachher->second.stationen, vorher.stationen + 1);
        const SSpielerStation* neu = spieler->GetStatistik()->GetLetzteStation();
        const SSpielerStation* alt = spieler->GetStatistik()->GetVorletzteStation();
        ASSERT_NE(neu, nullptr);
        ASSERT_NE(alt, nullptr);
        EXPECT_EQ(neu->VereinId, nachher->second.verein);
        EXPECT_EQ(alt->VereinId, vorher.verein);
        EXPECT_NE(alt->Ende, 0);
        // The contract that he plays under is with the squad that he is in.
        ASSERT_NE(spieler->GetVertrag(), nullptr);
        ASSERT_NE(spieler->GetVertrag()->GetTeam(), nullptr);
        EXPECT_TRUE(spieler->GetVertrag()->GetTeam()->EnthaeltSpieler(id));
        EXPECT_EQ(spieler->GetVerein()->GetId(), nachher->second.verein);
    }
    std::printf("%d players changed clubs in January, %d of them with autumn appearances\n", gewechselt, mitEinsaetzen);
    EXPECT_GT(mitEinsaetzen, 0);
}

void AManagersPlayerBoughtByAComputerClubLeavesWithHisFeeInTheBooks(SSaison& s) {
    ASSERT_TRUE(s.welt.bereit);
    const std::array<const IVerein*, 2> verkaeufer{s.verleiher, s.leiher};
    std::array<std::int64_t, 2> erste{};
    int verkauft = 0, mitAbloese = 0;
    for (const auto& [id, seite] : s.angeboten) {
        const ISpieler* spieler = s.welt.Logik().GetSpieler(id);
        if (!spieler || !spieler->GetVerein() || spieler->GetVerein() == s.verleiher ||
            spieler->GetVerein() == s.leiher || spieler->GetLeihvertrag())
            continue;
        SCOPED_TRACE(id);
        ++verkauft;
        EXPECT_FALSE(s.verleiher->GetProfis()->EnthaeltSpieler(id));
        EXPECT_FALSE(s.leiher->GetProfis()->EnthaeltSpieler(id));
        const ISpielerVertrag* vertrag = spieler->GetHauptvertrag();
        ASSERT_NE(vertrag, nullptr);
        ASSERT_NE(vertrag->GetTeam(), nullptr);
        EXPECT_TRUE(vertrag->GetTeam()->EnthaeltSpieler(id));
        EXPECT_EQ(vertrag->GetVerein(), spieler->GetVerein());
        mitAbloese += vertrag->GetHauptzahlung() > 0;
        erste[seite] += vertrag->GetHauptzahlung() / std::max<int>(vertrag->GetAbloeseraten(), 1);
    }
    std::printf("%d of the managers' players went to other clubs by 1 February, %d of them for a fee\n", verkauft,
                mitAbloese);
    if (mitAbloese == 0) GTEST_SKIP() << "no club paid for a manager's player";
    // The boards keep faith, so both managers still run their clubs.
    EXPECT_FALSE(s.verleiher->IstComputer());
    EXPECT_FALSE(s.leiher->IstComputer());
    // The fees are in the books of a club that still has its manager; a dismissed manager's club is run by the
    // computer, whose books no longer move.
    for (std::size_t seite = 0; seite < verkaeufer.size(); ++seite) {
        std::printf("  %s club: fees %lld, transfer income %lld -> %lld\n",
                    verkaeufer[seite]->IstComputer() ? "computer" : "manager's", static_cast<long long>(erste[seite]),
                    static_cast<long long>(s.transfereinnahmen[seite]),
                    static_cast<long long>(SSaison::Transfereinnahmen(verkaeufer[seite])));
        if (verkaeufer[seite]->IstComputer()) continue;
        // Other players of the club (from its second team, say) may have been sold too: only the listed players'
        // postings are summed.
        std::vector<SFinanzposten> posten;
        verkaeufer[seite]->GetVereinsbestandteileUser()->GetVereinskapital()->GetPosten(
            FinanzbuchTyp::FB_IST, FinanzGruppe::Transfers, posten);
        std::int64_t fuerAngebotene = 0;
        for (const SFinanzposten& p : posten)
            if (p.m_eKategorie == GFTKategorie::GFT_TRANSFER_ERTRAG &&
                std::ranges::any_of(s.angeboten, [&](const auto& a) { return a.first == p.m_iPersonId; }))
                fuerAngebotene += p.m_i64Betrag;
        EXPECT_GE(SSaison::Transfereinnahmen(verkaeufer[seite]) - s.transfereinnahmen[seite], erste[seite]) << seite;
        EXPECT_EQ(fuerAngebotene, erste[seite]) << seite;
    }
}

void TheLoanEndsOn30JuneAndThePlayerGoesBack(SSaison& s) {
    ASSERT_TRUE(s.welt.bereit);
    ASSERT_NE(s.leihspieler, nullptr);
    const std::int32_t spielerId = s.leihspieler->GetId();
    s.LaufeBis(s.saisonEnde);
    ISpieler* spieler = s.welt.Logik().GetSpieler(spielerId);
    ASSERT_NE(spieler, nullptr);
    EXPECT_EQ(spieler->GetVerein(), s.leiher) << "still with the club that borrowed him on 30 June";
    s.LaufeBis(s.saisonEnde + 2);
    spieler = s.welt.Logik().GetSpieler(spielerId);
    ASSERT_NE(spieler, nullptr);
    EXPECT_EQ(spieler->GetLeihvertrag(), nullptr);
    EXPECT_FALSE(s.leiher->GetProfis()->EnthaeltSpieler(spielerId));
    // Managers who never refuse a computer club's request and never buy.
    std::printf("the managers' first teams: %d -> %d and %d -> %d players in a season\n", s.kaderVerleiher,
                s.verleiher->GetProfis()->GetAnzahlSpieler(), s.kaderLeiher, s.leiher->GetProfis()->GetAnzahlSpieler());
    // Back at his own club, unless his contract there ran out with the season.
    if (spieler->GetHauptvertrag())
        EXPECT_EQ(spieler->GetVerein(), s.verleiher);
    else
        EXPECT_EQ(spieler->GetVerein(), nullptr);
}

void ContractsThatRunOutWithTheSeasonHoldUntil30JuneAndThenEnd(SSaison& s) {
    ASSERT_TRUE(s.welt.bereit);
    s.LaufeBis(s.saisonEnde + 2);
    ASSERT_FALSE(s.amSaisonende.empty());
    int freigestellt = 0, verlaengert = 0, gewechselt = 0, abgetreten = 0;
    for (const auto& [id, verein] : s.amSaisonende) {
        SCOPED_TRACE(id);
        const ISpieler* spieler = s.welt.Logik().GetSpieler(id);
        if (!spieler) {
            ++abgetreten;
            continue;
        }
        const ISpielerVertrag* vertrag = spieler->GetHauptvertrag();
        // An ended contract binds him no longer: either he is without a club, or he has signed anew.
        if (!vertrag) {
            EXPECT_EQ(spieler->GetVerein(), nullptr);
            ++freigestellt;
            continue;
        }
        EXPECT_GT(vertrag->GetDatumBis(), s.saisonEnde);
        ASSERT_NE(spieler->GetVerein(), nullptr);
        ++(spieler->GetVerein()->GetId() == verein ? verlaengert : gewechselt);
    }
    EXPECT_GT(freigestellt + gewechselt, 0);
    std::printf("contracts ending on 30 June: %zu; on 2 July %d without a club, %d re-signed, %d at a new club, %d "
                "gone\n",
                s.amSaisonende.size(), freigestellt, verlaengert, gewechselt, abgetreten);
}

// The list's upkeep runs with the week change, on Sundays. A club lets go of a weak player who stayed unsold on the
// list, against severance; that takes him out of professional football, and unless he is too weak for his country's
// lowest league or his career is over he is a free agent who may sign at once: in the first week of July the clubs
// that fill their squads from the list's free players take him in the same hour. A computer club whose bid for him
// stood signs him when the bid falls due, whatever his strength. A released free agent still on the list goes at the
// next week change, and not before.
void TheWeeklyUpkeepReleasesUnsoldPlayersWhomTheSquadFillingMayTakeAtOnce(SSaison& s) {
    ASSERT_TRUE(s.welt.bereit);
    // Past the first week of July, whose week change fills the squads from the list.
    s.LaufeBis(s.saisonEnde + 16);
    ASSERT_FALSE(s.listentage.empty());
    const auto sonntag = [](std::uint32_t tag) { return CDatum::AusJulianisch(tag).GetWochentagIndex() == 6; };
    const auto halbjahresende = [](std::uint32_t tag) {
        const CDatum datum = CDatum::AusJulianisch(tag);
        return (datum.GetMonat() == 6 && datum.GetTag() == 30) || (datum.GetMonat() == 12 && datum.GetTag() == 31);
    };

    int entlassen = 0, sofortVerpflichtet = 0, beiAmateuren = 0, imJuli = 0, aufGebot = 0, vereinslos = 0,
        ausDemProfifussball = 0;
    for (const SEntlassung& e : s.entlassungen) {
        // Contracts that end with the half-year take their players out of professional football too.
        if (halbjahresende(e.tag)) continue;
        SCOPED_TRACE(e.id);
        ++entlassen;
        EXPECT_TRUE(sonntag(e.tag)) << e.tag;
        // Released by the list: listed 7 to 13 days before, a week later for each step of his id's last two bits,
        // with a rating below 1.5.
        ASSERT_TRUE(e.vorher.gelistet);
        const std::uint32_t versatz = 7 * static_cast<std::uint32_t>(e.id & 3);
        EXPECT_GE(e.vorher.gelistetAm + 13 + versatz, e.tag);
        EXPECT_LE(e.vorher.gelistetAm + 7 + versatz, e.tag);
        EXPECT_LT(e.vorher.bewertung, 1.5f);
        // Free, he may be taken by any club that fills its squad from the list, his own among them.
        const bool frei = e.vorher.reichtFuerUntersteLiga && !e.vorher.karriereende;
        const auto bot = [&](const SListenstand& stand) {
            return std::ranges::find(stand.bieter, e.nachher.team) != stand.bieter.end();
        };
        if (e.nachher.verein != -1 && (bot(e.vorher) || bot(e.nachher))) {
            EXPECT_FALSE(e.nachher.loeschbar);
            EXPECT_FALSE(e.nachher.gelistet);
            ++aufGebot;
        } else if (e.nachher.verein != -1) {
            // Joining a squad keeps him from deletion and takes him off the list.
            EXPECT_TRUE(frei);
            EXPECT_FALSE(e.nachher.loeschbar);
            EXPECT_FALSE(e.nachher.gelistet);
            ++sofortVerpflichtet;
            beiAmateuren += e.nachher.amateure;
            imJuli += CDatum::AusJulianisch(e.tag).GetKalenderwoche() == 27;
        } else if (frei) {
            EXPECT_FALSE(e.nachher.loeschbar);
            EXPECT_TRUE(e.nachher.gelistet);
            ++vereinslos;
        } else {
            EXPECT_TRUE(e.nachher.loeschbar);
            EXPECT_FALSE(e.nachher.gelistet);
            ++ausDemProfifussball;
        }
    }

    // A day's upkeep would take the released free agents off the list the next day; the week's does it on Sunday.
    int tageMitFreien = 0, gestrichen = 0, sonntageMitFreien = 0;
    for (const SListentag& tag : s.listentage) {
        if (tag.freiGelistet == 0) continue;
        SCOPED_TRACE(tag.tag);
        ++tageMitFreien;
        if (sonntag(tag.tag)) {
            ++sonntageMitFreien;
            EXPECT_EQ(tag.nochGelistet, 0);
        } else {
            EXPECT_EQ(tag.gestrichen, 0);
        }
        gestrichen += tag.gestrichen;
    }
    std::printf("the list's upkeep from %zu days: %d unsold players released, all on Sundays: %d signed the same day "
                "(%d by amateur squads, %d in the first week of July), %d on a bid that stood, %d free agents, %d out "
                "of professional football; released free agents on the list on %d days, taken off on %d Sundays (%d "
                "players)\n",
                s.listentage.size(), entlassen, sofortVerpflichtet, beiAmateuren, imJuli, aufGebot, vereinslos,
                ausDemProfifussball, tageMitFreien, sonntageMitFreien, gestrichen);
    EXPECT_GT(entlassen, 0);
    EXPECT_GT(imJuli, 0);
    EXPECT_GT(gestrichen, 0);
    EXPECT_GT(tageMitFreien, sonntageMitFreien);
}

void FourRightAnswersPassTheCoachingExamAndThreeDoNot(SSaison& s) {
    ASSERT_TRUE(s.welt.bereit);
    if (s.pruefungen.empty()) GTEST_SKIP() << "no exam in this season";
    for (const auto& [user, ergebnis] : s.pruefungen) {
        SCOPED_TRACE(user);
        EXPECT_EQ(ergebnis.richtige, s.richtigeAntworten[user]);
        EXPECT_EQ(ergebnis.note == SPruefungsergebnis::Note::Durchgefallen, ergebnis.richtige < 4);
    }
    std::printf("%zu exams graded\n", s.pruefungen.size());
}

void SSaison::SpieleDieSaison() {
    schritte.Spiele({
        {"ALoanAgreedInJulyMovesThePlayerAtOnceUntil30June",
         [this] { ALoanAgreedInJulyMovesThePlayerAtOnceUntil30June(*this); }},
        {"JanuaryMovesTakeTheirSeasonAndCareerWithThem",
         [this] { JanuaryMovesTakeTheirSeasonAndCareerWithThem(*this); }},
        {"AManagersPlayerBoughtByAComputerClubLeavesWithHisFeeInTheBooks",
         [this] { AManagersPlayerBoughtByAComputerClubLeavesWithHisFeeInTheBooks(*this); }},
        {"TheLoanEndsOn30JuneAndThePlayerGoesBack", [this] { TheLoanEndsOn30JuneAndThePlayerGoesBack(*this); }},
        {"ContractsThatRunOutWithTheSeasonHoldUntil30JuneAndThenEnd",
         [this] { ContractsThatRunOutWithTheSeasonHoldUntil30JuneAndThenEnd(*this); }},
        {"TheWeeklyUpkeepReleasesUnsoldPlayersWhomTheSquadFillingMayTakeAtOnce",
         [this] { TheWeeklyUpkeepReleasesUnsoldPlayersWhomTheSquadFillingMayTakeAtOnce(*this); }},
        {"FourRightAnswersPassTheCoachingExamAndThreeDoNot",
         [this] { FourRightAnswersPassTheCoachingExamAndThreeDoNot(*this); }},
    });
}

} // namespace

TEST(WeltTransfer, ALoanAgreedInJulyMovesThePlayerAtOnceUntil30June) { SSaison::Get().schritte.Melde(); }
TEST(WeltTransfer, JanuaryMovesTakeTheirSeasonAndCareerWithThem) { SSaison::Get().schritte.Melde(); }
TEST(WeltTransfer, AManagersPlayerBoughtByAComputerClubLeavesWithHisFeeInTheBooks) { SSaison::Get().schritte.Melde(); }
TEST(WeltTransfer, TheLoanEndsOn30JuneAndThePlayerGoesBack) { SSaison::Get().schritte.Melde(); }
TEST(WeltTransfer, ContractsThatRunOutWithTheSeasonHoldUntil30JuneAndThenEnd) { SSaison::Get().schritte.Melde(); }
TEST(WeltTransfer, TheWeeklyUpkeepReleasesUnsoldPlayersWhomTheSquadFillingMayTakeAtOnce) {
    SSaison::Get().schritte.Melde();
}
TEST(WeltTransfer, FourRightAnswersPassTheCoachingExamAndThreeDoNot) { SSaison::Get().schritte.Melde(); }
