// Players and staff in a German world that really runs: the job market as the new world stocks it, the weekly close
// of form, condition and freshness, both re-gradings of strengths, and the season end, where contracts run out and
// the season start deletes the players whom nothing holds any more.

#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "match/Aufstellung.h"
#include "match/Spielbericht.h"
#include "people/Angestellte.h"
#include "people/NaechsteSpieleMerker.h"
#include "people/Spieler.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikSpielerEwig.h"
#include "support/Testwelt.h"
#include "teams/Finanzlage.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"
#include "world/Tabelle.h"

#include "spielkern/Datum.h"
#include "spielkern/ILand.h"
#include "spielkern/ISpieler.h"
#include "spielkern/SpielerReferenz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

/// A world of its own for each test: the tests play on to the dates they look at, and each starts from the first day.
class WeltSpieler : public ::testing::Test {
protected:
    void SetUp() override { welt = std::make_unique<CTestwelt>(); }
    void TearDown() override { welt.reset(); }

    static std::map<std::int32_t, std::array<std::uint8_t, 12>> FormVerlaeufe() {
        std::map<std::int32_t, std::array<std::uint8_t, 12>> verlaeufe;
        for (const CSpieler* spieler : Verwaltung<CSpieler>())
            verlaeufe[spieler->GetId()] = spieler->GetFormLetzte12Wochen();
        return verlaeufe;
    }

    /// Plays on into the afternoon of the last day of the year, the day before the winter window opens.
    static void SpieleBisZumWinter() {
        const CDatum heute = *welt->Logik().GetDatum();
        welt->Bis(CDatum(heute.GetMonat() >= 7 ? heute.GetJahr() : heute.GetJahr() - 1, 12, 31).GetJulianisch());
        for (int stunde = 0; stunde < 8; ++stunde) welt->Stunde();
    }
    /// Plays on into the next season: by then the players' forms have had their ups and downs.
    static void SpieleEineSaison() {
        const CDatum heute = *welt->Logik().GetDatum();
        welt->Bis(CDatum(heute.GetJahr() + (heute.GetMonat() >= 7 ? 1 : 0), 7, 10).GetJulianisch());
    }

    static inline std::unique_ptr<CTestwelt> welt;
};

TEST_F(WeltSpieler, DerArbeitsmarktJedesSpielbarenLandesIstFuerJedeArtUndStufeGefuellt) {
    ASSERT_TRUE(welt->bereit);
    // Employed and free staff per country, type and competence level.
    std::map<std::int32_t, std::array<std::array<int, 13>, 88>> zahl;
    for (const CAngestellte* angestellter : Verwaltung<CAngestellte>()) {
        const IAngestellter& a = *angestellter;
        const int stufe = a.GetKompetenz(), art = static_cast<int>(a.GetAngestellterTyp());
        if (stufe < 1 || stufe > 12 || art < 0 || art > 43) continue;
        ++zahl[angestellter->GetLandId()][static_cast<std::size_t>(a.GetVereinId() == -1 ? art + 44 : art)]
              [static_cast<std::size_t>(stufe)];
    }
    std::vector<ILand*> laender;
    welt->Logik().GetLandListe(laender);
    int spielbar = 0, freieAufStufe9 = 0;
    for (const ILand* land : laender) {
        if (!land || !land->IstSpielbar()) continue;
        ++spielbar;
        auto& block = zahl[land->GetId()];
        for (int art = 1; art <= 43; ++art) {
            // Managers, presidents, scouts and the like are not kept on the market.
            if (art == 11 || art == 12 || art == 13 || (art >= 21 && art <= 25) || (art >= 31 && art <= 36) ||
                (art >= 38 && art <= 41))
                continue;
            for (int stufe = 1; stufe <= 12; ++stufe) {
                const int angestellt = block[static_cast<std::size_t>(art)][static_cast<std::size_t>(stufe)];
                const int frei = block[static_cast<std::size_t>(art + 44)][static_cast<std::size_t>(stufe)];
                const int ziel = stufe == 9    ? 10
                                 : stufe == 10 ? 5
                                 : stufe == 11 ? 4
                                 : stufe == 12 ? 2
                                               : std::max(1, (17 * angestellt + 15) / 16);
                EXPECT_GE(angestellt + frei, ziel) << land->GetId() << " type " << art << " level " << stufe;
                if (stufe == 9) freieAufStufe9 += frei;
            }
        }
    }
    std::printf("job market: %d playable countries, %d free staff at level 9\n", spielbar, freieAufStufe9);
    EXPECT_GE(spielbar, 1);
    EXPECT_GT(freieAufStufe9, 0);
}

TEST_F(WeltSpieler, JedeWocheRueckenDieFormwochenUndDieWerteBleibenInIhrenGrenzen) {
    ASSERT_TRUE(welt->bereit);
    for (int woche = 0; woche < 3; ++woche) {
        const auto vorher = FormVerlaeufe();
        welt->Spiele(7);
        int geprueft = 0;
        for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
            const ISpieler& s = *spieler;
            EXPECT_GE(s.GetForm(), 40) << s.GetId();
            EXPECT_LE(s.GetForm(), 150) << s.GetId();
            EXPECT_GE(s.GetKondition(), 1) << s.GetId();
            EXPECT_LE(s.GetKondition(), 120) << s.GetId();
            EXPECT_GE(s.GetFrische(), 1) << s.GetId();
            EXPECT_LE(s.GetFrische(), 120) << s.GetId();
            const auto alt = vorher.find(s.GetId());
            if (alt == vorher.end()) continue;
            // One week's close: the oldest week drops out, the others move one place, and the newest is the form
            // the player had at that close.
            const auto jetzt = s.GetFormLetzte12Wochen();
            for (int i = 0; i < 11; ++i) ASSERT_EQ(jetzt[i], alt->second[i + 1]) << s.GetId() << " week " << i;
            EXPECT_GE(jetzt[11], 40) << s.GetId();
            ++geprueft;
        }
        EXPECT_GT(geprueft, 10000) << "week " << woche;
    }
}

TEST_F(WeltSpieler, DieWinterUmstufungHebtUndSenktStaerken) {
    ASSERT_TRUE(welt->bereit);
    const int jahr = welt->Logik().GetDatum()->GetMonat() >= 7 ? welt->Logik().GetDatum()->GetJahr()
                                                               : welt->Logik().GetDatum()->GetJahr() - 1;
    // The run comes at noon on the day before the winter window opens; from the morning to the afternoon of that
    // day nothing else moves a skill.
    welt->Bis(CDatum(jahr, 12, 31).GetJulianisch());
    for (int stunde = 0; stunde < 8; ++stunde) welt->Stunde();
    std::map<std::int32_t, float> vorher;
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) vorher[spieler->GetId()] = spieler->GetStaerke();
    for (int stunde = 0; stunde < 8; ++stunde) welt->Stunde();
    ASSERT_EQ(welt->Logik().GetDatum()->GetMonat(), 12);

    int gestiegen = 0, gefallen = 0, gleich = 0;
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
        const auto alt = vorher.find(spieler->GetId());
        if (alt == vorher.end()) continue;
        const float neu = spieler->GetStaerke();
        if (neu > alt->second + 1e-4f)
            ++gestiegen;
        else if (neu < alt->second - 1e-4f)
            ++gefallen;
        else
            ++gleich;
    }
    std::printf("winter re-grading: %d rose, %d fell, %d unchanged\n", gestiegen, gefallen, gleich);
    EXPECT_GT(gestiegen, 100);
    EXPECT_GT(gefallen, 100);
    EXPECT_GT(gleich, gestiegen + gefallen);
}

using SErfahrung = std::pair<std::uint8_t, std::map<std::int32_t, std::int32_t>>;

SErfahrung erfahrung(const CSpieler& spieler) {
    SErfahrung e;
    e.first = spieler.GetErfahrungFuerNaechstesSpiel(e.second);
    return e;
}

// The same question asked under a memo of the next matches.
SErfahrung imMerker(const CSpieler& spieler) {
    const CNaechsteSpieleMerker merker;
    return erfahrung(spieler);
}

// A player of a league team with no match today, whose league reads no table for its players (not yet the run-in),
// in no national team, whose next match is a league match; with `ohneTermine` also of a team with no friendly set.
const CSpieler* FindeLigaspieler(bool ohneTermine) {
    for (const CSpieler* s : Verwaltung<CSpieler>()) {
        const CTeam* team = s->GetTeamObjekt();
        const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
        if (liga && liga->GetVorgabeSpieltage() - liga->GetAktuellerSpieltag() >= 12 && liga->GetAnzahlTeams() > 1 &&
            !team->FindAktuellesSpiel() && !s->GetNationalteam() && (!ohneTermine || team->GetAnzahlTermine() == 0) &&
            erfahrung(*s).second.size() == 1 && erfahrung(*s).second.contains(Erfahrung::Ligaspiel))
            return s;
    }
    return nullptr;
}

// Through a stretch of matchdays each memo of the next matches starts from the answers of the memos before it, as
// long as they still read as they would be worked out: a team's match of the day prepared or the day's matches
// cleared gives it another next match, and a league match of the day is read from its table, which a reading sorts
// back into the order it reads once another view has moved it.
TEST_F(WeltSpieler, AStretchOfMatchdaysHandsATeamsNextMatchOnOnlyWhileItWouldReadTheSame) {
    ASSERT_TRUE(welt->bereit);
    // Half a season played: a player who has played league matches, with enough of the season left.
    SpieleBisZumWinter();
    const CSpieler* spieler = FindeLigaspieler(false);
    ASSERT_NE(spieler, nullptr);
    CTeam& team = *spieler->GetTeamObjekt();
    CLiga& liga = *team.GetLigaObjekt();
    const int gegnerId =
        liga.GetTeamIds().front() != team.GetId() ? liga.GetTeamIds().front() : liga.GetTeamIds().back();
    const SErfahrung liga0 = erfahrung(*spieler);

    CLogik& logik = *GetLogik();
    const auto heutiges = [&](SpielTyp art, int wettbewerbId) {
        CSpielbericht* bericht = GetSpielberichte().CreateSpielbericht();
        bericht->SetDatum(Heute().GetJulianisch());
        bericht->SetTeam1Id(team.GetId());
        bericht->SetTeam2Id(gegnerId);
        bericht->SetArt(art);
        bericht->SetWettbewerbId(wettbewerbId);
        return bericht;
    };
    {
        // The game's own work reads the tables in place.
        const CSpielArbeit arbeit;
        const CNaechsteSpieleStrecke strecke;
        EXPECT_EQ(imMerker(*spieler), liga0);
        // A cup match of no national cup counts as an international one.
        CSpielbericht* pokalspiel = heutiges(SpielTyp::Pokal, -1);
        logik.SpielVorbereiten(pokalspiel);
        const SErfahrung international = imMerker(*spieler);
        EXPECT_TRUE(international.second.contains(Erfahrung::International));
        EXPECT_EQ(international, erfahrung(*spieler));
        logik.LeereHeutigeSpiele();
        EXPECT_EQ(imMerker(*spieler), liga0);
        GetSpielberichte().RemoveSpielbericht(pokalspiel->GetId());

        CSpielbericht* ligaspiel = heutiges(SpielTyp::Liga, liga.GetId());
        logik.SpielVorbereiten(ligaspiel);
        EXPECT_EQ(imMerker(*spieler).second, liga0.second);
        CTabelle& tabelle = *liga.GetTabelle();
        tabelle.Sortiere(TabellenAnsicht::Heim);
        const std::uint64_t heim = CTabelle::Stand();
        EXPECT_EQ(imMerker(*spieler).second, liga0.second);
        EXPECT_NE(CTabelle::Stand(), heim);
        // Standing still, the tables are read as they stand: no reading moves them.
        const std::uint64_t gesamt = CTabelle::Stand();
        EXPECT_EQ(imMerker(*spieler).second, liga0.second);
        EXPECT_EQ(CTabelle::Stand(), gesamt);
        logik.LeereHeutigeSpiele();
        GetSpielberichte().RemoveSpielbericht(ligaspiel->GetId());
    }
    EXPECT_EQ(erfahrung(*spieler), liga0);
}

// Within a stretch of matchdays a team's next league match set anew, or a friendly added to its dates or taken out
// of them, gives it another next match: the next memo reads it, as a reading without any memo does.
TEST_F(WeltSpieler, AStretchOfMatchdaysForgetsATeamsNextMatchWhenItsLeagueMatchOrAFriendlyIsSet) {
    ASSERT_TRUE(welt->bereit);
    // Half a season played: a player who has played league matches, with enough of the season left.
    SpieleBisZumWinter();
    const CSpieler* spieler = FindeLigaspieler(true);
    ASSERT_NE(spieler, nullptr);
    CTeam& team = *spieler->GetTeamObjekt();
    SNaechstesSpiel ligaspiel;
    team.GetNaechstesSpiel(ligaspiel, true);
    ASSERT_EQ(ligaspiel.m_eKlasse, SpielKlasse::Liga);
    const int gegnerId = ligaspiel.m_iGegnerId;
    const SErfahrung liga0 = erfahrung(*spieler);
    {
        const CNaechsteSpieleStrecke strecke;
        EXPECT_EQ(imMerker(*spieler), liga0);
        team.SetNaechstesLigaspiel(-1, ligaspiel.m_iWettbewerbId, true, ligaspiel.m_Datum, 0);
        const SErfahrung ohneSpiel = imMerker(*spieler);
        EXPECT_NE(ohneSpiel, liga0);
        EXPECT_EQ(ohneSpiel, erfahrung(*spieler));
        team.SetNaechstesLigaspiel(gegnerId, ligaspiel.m_iWettbewerbId, ligaspiel.m_eOrt == Spielort::Heim,
                                   ligaspiel.m_Datum, ligaspiel.m_u8Platzierungscode);
        EXPECT_EQ(imMerker(*spieler), liga0);

        // A friendly before the league match comes first; against a team of another country it counts
        // international experience.
        const CTeam* ausland = nullptr;
        for (const CSpieler* s : Verwaltung<CSpieler>())
            if (const CTeam* t = s->GetTeamObjekt();
                !ausland && t && t->GetKaderKlasse() == KaderKlasse::Vereinsteam && t->GetLandId() != team.GetLandId())
                ausland = t;
        ASSERT_NE(ausland, nullptr);
        SSpielTermin freundschaftsspiel;
        freundschaftsspiel.m_Datum = Heute() + 1;
        ASSERT_LT(freundschaftsspiel.m_Datum, ligaspiel.m_Datum);
        freundschaftsspiel.m_iHeimId = team.GetId();
        freundschaftsspiel.m_iGastId = ausland->GetId();
        team.AddTermin(freundschaftsspiel);
        const SErfahrung mitFreundschaftsspiel = imMerker(*spieler);
        EXPECT_NE(mitFreundschaftsspiel, liga0);
        EXPECT_EQ(mitFreundschaftsspiel, erfahrung(*spieler));
        team.EntferneTermin(freundschaftsspiel.m_Datum.GetJulianisch());
        EXPECT_EQ(imMerker(*spieler), liga0);
    }
    EXPECT_EQ(erfahrung(*spieler), liga0);
}

// In the last twelve matchdays a player's experience weighs his team's fights: relegation, the title or promotion.
// While the next-match memo lives, a squad reads its standing once, until a table changes.
TEST_F(WeltSpieler, APlayersExperienceInTheRunInWeighsHisTeamsFightsAsTheTablesStandAtEachReading) {
    ASSERT_TRUE(welt->bereit);
    const CDatum heute = *welt->Logik().GetDatum();
    welt->Bis(CDatum(heute.GetJahr() + (heute.GetMonat() >= 7 ? 1 : 0), 4, 20).GetJulianisch());

    using SErfahrung = std::pair<std::uint8_t, std::map<std::int32_t, std::int32_t>>;
    const auto erfahrung = [](const CSpieler& spieler) {
        SErfahrung e;
        e.first = spieler.GetErfahrungFuerNaechstesSpiel(e.second);
        return e;
    };
    // Each player read alone, without the memo, is what he reads among his team-mates with it.
    std::map<std::int32_t, SErfahrung> einzeln;
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) einzeln[spieler->GetId()] = erfahrung(*spieler);
    int imKampf = 0;
    {
        const CNaechsteSpieleMerker merker;
        for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
            const SErfahrung e = erfahrung(*spieler);
            EXPECT_EQ(e, einzeln[spieler->GetId()]) << spieler->GetId();
            const bool kampf = e.second.contains(4) || e.second.contains(2) || e.second.contains(3);
            imKampf += kampf;
            // Working out his day form reads his league's table, which sorts it: it has no bound that would spare
            // the reading.
            if (kampf) {
                EXPECT_FALSE(spieler->TagesformHoechstens().has_value()) << spieler->GetId();
            }
        }
    }
    std::printf("players in a fight of the run-in: %d\n", imKampf);
    EXPECT_GT(imKampf, 500);

    // The last of the top league, its next match a league match, given the points to lead by far and then its own
    // back, all under one memo: his fights follow the table.
    const CTeam* letzter = nullptr;
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
        const CTeam* team = spieler->GetTeamObjekt();
        const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
        if (!letzter && liga && liga->GetStufe() == 0 && team->GetTabellenplatz() == liga->GetAnzahlTeams() - 1 &&
            team->Spieler().front() == spieler && erfahrung(*spieler).second.contains(4))
            letzter = team;
    }
    ASSERT_NE(letzter, nullptr);
    CTabelle& tabelle = *letzter->GetLigaObjekt()->GetTabelle();
    const CTeamTabellendaten vorher = *tabelle.GetZeileByTeam(letzter->GetId());
    CTeamTabellendaten vorne = vorher;
    STabellenwerte werte = vorne.GetWerte();
    werte.m_i16Punkte = static_cast<std::int16_t>(werte.m_i16Punkte + 200);
    vorne.SetWerte(TabellenAnsicht::Gesamt, werte);
    const CSpieler& spieler = *letzter->Spieler().front();
    const CNaechsteSpieleMerker merker;
    const SErfahrung unten = erfahrung(spieler);
    EXPECT_TRUE(unten.second.contains(4));
    tabelle.SetZeile(vorne);
    const SErfahrung oben = erfahrung(spieler);
    EXPECT_FALSE(oben.second.contains(4));
    EXPECT_TRUE(oben.second.contains(2));
    tabelle.SetZeile(vorher);
    EXPECT_EQ(erfahrung(spieler), unten);
}

// The season end. Contracts end at 23:00 on 30 June; the season start on 1 July deletes the players whom nothing
// holds any more. One trail, from 20 June to 10 July, serves every test that looks at it.

/// What decides whether a player stays in the world.
struct SStand {
    std::int32_t teamId = -1;
    bool ligateam = false;        ///< his squad plays in a league
    bool spielbaresLand = false;  ///< his squad's club is of a country whose leagues are played
    bool angekuendigt = false;    ///< he leaves when his contract ends
    std::uint32_t vertragBis = 0; ///< end of his current contract, 0 without one
    bool nachfolger = false;      ///< a successor contract is signed
    bool zuAlt = false;           ///< career end set, or older than his retirement age next year
    bool landOhneLiga = false;    ///< his nationality's country has no league
    bool unterNiveau = false;     ///< more than 1.0 below its lowest league level
    bool reamateurisiert = false; ///< out of professional football
    bool gelistet = false;        ///< on the transfer list
    bool loeschbar = false;       ///< marked deletable
    std::int32_t nationalteam = -1;
    std::int32_t verhandlung = -1;
    bool gehalten = false;    ///< a counted reference holds him
    bool nieImVerein = false; ///< his career has no station
};

SStand StandVon(const CSpieler& spieler) {
    SStand stand;
    stand.teamId = spieler.GetTeamId();
    if (const CTeam* team = spieler.GetTeamObjekt()) {
        stand.ligateam = team->GetLigaId() != -1;
        const CVerein* verein = team->GetVereinObjekt();
        stand.spielbaresLand = verein && verein->GetLand() && verein->GetLand()->IstSpielbar();
    }
    stand.angekuendigt = spieler.KarriereendeNachVertrag();
    if (const CSpielerVertrag* vertrag = spieler.GetAktuellerVertrag()) stand.vertragBis = vertrag->GetDatumBis();
    stand.nachfolger = spieler.GetVertragNachfolgeId() != -1;
    stand.zuAlt = spieler.Karriereende() || spieler.GetAlter() + 1 > spieler.GetKarriereendeAlter();
    const CLand* land = spieler.GetLandObjekt();
    stand.landOhneLiga = !land || land->GetUntersteLigaStufe() == 5;
    if (!stand.landOhneLiga) {
        float minimum = 0.0f, maximum = 0.0f;
        land->GetLigaNiveau(land->GetUntersteLigaStufe(), &minimum, &maximum);
        stand.unterNiveau = spieler.GetGrundStaerke() < minimum - 1.0f;
    }
    stand.reamateurisiert = spieler.IstReamateurisiert();
    stand.gelistet = GetLogik()->Transfermarkt().IstGelistet(spieler.GetId());
    stand.loeschbar = spieler.KannGeloeschtWerden();
    stand.nationalteam = spieler.GetNationalteamId();
    stand.verhandlung = spieler.GetVerhandlungsId();
    stand.gehalten = !CSpielerReferenz::DarfSpielerGeloeschtWerden(spieler.GetId());
    const CStatistikSpielerEwig* laufbahn = spieler.GetStatistikSpielerEwig();
    stand.nieImVerein = !laufbahn || laufbahn->GetAnzahlStationen() == 0;
    return stand;
}

using Staende = std::map<std::int32_t, SStand>;

Staende AlleStaende() {
    Staende staende;
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) staende[spieler->GetId()] = StandVon(*spieler);
    return staende;
}

/// Why the season start deleted a player.
enum class Grund {
    Karriereende, ///< he had announced it: his contract's end took him out of professional football
    OhneLigaland, ///< marked before: his country has no league, or he is too weak for its lowest one
    Reamateur,    ///< marked before: released from professional football
    ZuAlt,        ///< marked before: the transfer list gave up on him for his age
    Ungelistet,   ///< without squad, national team and listing: the season start marks him itself
    Unerklaert
};

Grund GrundVon(const SStand& am20, const SStand& vorher) {
    if (am20.angekuendigt) return Grund::Karriereende;
    if (!vorher.loeschbar) return vorher.gelistet ? Grund::Unerklaert : Grund::Ungelistet;
    if (vorher.landOhneLiga || vorher.unterNiveau) return Grund::OhneLigaland;
    if (vorher.reamateurisiert) return Grund::Reamateur;
    if (vorher.zuAlt) return Grund::ZuAlt;
    return Grund::Unerklaert;
}

struct SSaisonende {
    int jahr = 0;
    std::uint32_t vertragsende = 0; ///< 30 June
    std::uint32_t saisonstart = 0;  ///< 1 July
    Staende am20;                   ///< on 20 June
    Staende letzterTag;             ///< 30 June, 22:00: the last hour of the old contracts
    Staende vorDemSaisonstart;      ///< 1 July, 0:00: the contracts have ended, the season start is still to come
    Staende nachDemSaisonstart;     ///< 2 July, 0:00
    Staende zuletzt;                ///< each player as last seen
    std::map<std::int32_t, std::uint32_t> geloeschtAm; ///< the day whose end, or 22:00 on 30 June, first missed him
    Staende vorDerLoeschung;                           ///< each deleted player as last seen
    std::map<std::int32_t, float> staerkeVorUmstufung, staerkeNachUmstufung;
    std::map<std::int32_t, std::array<float, 10>> verlaufVorUmstufung, verlaufNachUmstufung;
    int neu = 0;
    int freiGelistetAm20 = 0, freiGelistetAm10 = 0;
    // Held from 20 June: a retiring player whom the season start would delete.
    std::int32_t referenziert = -1;
    bool referenzierterBleibt = false, referenzierterLoeschbar = false, nachFreigabeGeloescht = false;
    // After the season start.
    int fehlendeKaderspieler = 0, fehlendeAufgestellte = 0, fehlendeGelistete = 0, aufgestellte = 0;
    std::string toterVerweis = "not checked";
    std::uint32_t gespeichert = 99;
    std::int32_t geladen = -1;
};

/// Notes who is gone since he was last seen, as missed at the end of the day before `tag`.
void Merke(SSaisonende& ende, std::uint32_t tag, const Staende& jetzt) {
    for (const auto& [id, stand] : ende.zuletzt) {
        if (jetzt.contains(id) || ende.geloeschtAm.contains(id)) continue;
        ende.geloeschtAm[id] = tag;
        ende.vorDerLoeschung[id] = stand;
    }
    for (auto& [id, stand] : jetzt) {
        ende.neu += !ende.zuletzt.contains(id);
        ende.zuletzt[id] = stand;
    }
}

SSaisonende Verfolge(CTestwelt& w) {
    SSaisonende ende;
    if (!w.bereit) return ende;
    const CDatum heute = *w.Logik().GetDatum();
    ende.jahr = heute.GetJahr() + (heute.GetMonat() >= 7 ? 1 : 0);
    ende.vertragsende = CDatum(ende.jahr, 6, 30).GetJulianisch();
    ende.saisonstart = ende.vertragsende + 1;
    w.Bis(CDatum(ende.jahr, 6, 20).GetJulianisch());
    ende.am20 = ende.zuletzt = AlleStaende();
    for (const auto& [id, stand] : ende.am20) ende.freiGelistetAm20 += stand.teamId == -1 && stand.gelistet;

    // The lowest id among the retiring players of league squads whose contracts end with the season and whom no
    // other link would keep.
    static CSpielerReferenz referenz;
    for (const auto& [id, stand] : ende.am20) {
        if (!stand.angekuendigt || !stand.ligateam || stand.vertragBis != ende.vertragsende || stand.nachfolger ||
            stand.nationalteam != -1 || stand.verhandlung != -1)
            continue;
        ende.referenziert = id;
        referenz = id;
        break;
    }

    // The day's change of 1 July runs after every event of 30 June, the season's close included, and before the
    // season start, which has the same hour: the world is looked at there, in the middle of the hour. An hour of the
    // test ends wherever the calls of that hour were cut, before or after the season start.
    const std::function<bool(Signal, void*)> frueher = w.Antwort;
    w.Antwort = [&ende, &w, frueher](Signal signal, void* daten) {
        if (signal == Signal::Tageswechsel && w.Tag() == ende.saisonstart && ende.vorDemSaisonstart.empty()) {
            ende.vorDemSaisonstart = AlleStaende();
            Merke(ende, ende.saisonstart, ende.vorDemSaisonstart);
        }
        return frueher && frueher(signal, daten);
    };
    const std::uint32_t bis = CDatum(ende.jahr, 7, 10).GetJulianisch();
    while (w.Tag() < bis) {
        if (w.Tag() == ende.vertragsende - 1) {
            // The June re-grading runs at noon on 29 June; nothing else moves a skill that morning.
            for (int stunde = 0; stunde < 8; ++stunde) w.Stunde();
            for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
                ende.staerkeVorUmstufung[spieler->GetId()] = spieler->GetStaerke();
                ende.verlaufVorUmstufung[spieler->GetId()] = spieler->GetStaerkeVerlauf();
            }
            for (int stunde = 0; stunde < 8; ++stunde) w.Stunde();
            for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
                ende.staerkeNachUmstufung[spieler->GetId()] = spieler->GetStaerke();
                ende.verlaufNachUmstufung[spieler->GetId()] = spieler->GetStaerkeVerlauf();
            }
        }
        if (w.Tag() == ende.vertragsende) {
            for (int stunde = 0; stunde < 22; ++stunde) w.Stunde();
            ende.letzterTag = AlleStaende();
            Merke(ende, w.Tag(), ende.letzterTag);
        }
        w.Bis(w.Tag() + 1);
        if (w.Tag() == ende.saisonstart + 1) ende.nachDemSaisonstart = AlleStaende();
        // Whoever went after the day's change of 1 July went on that day.
        const bool ersterJuli = w.Tag() == ende.saisonstart && !ende.vorDemSaisonstart.empty();
        Merke(ende, ersterJuli ? ende.saisonstart + 1 : w.Tag(), AlleStaende());
    }
    w.Antwort = frueher;
    for (const auto& [id, stand] : ende.zuletzt)
        ende.freiGelistetAm10 += !ende.geloeschtAm.contains(id) && stand.teamId == -1 && stand.gelistet;

    // What the world's objects still name must be there.
    for (const CKader* kader : Verwaltung<CKader>()) {
        for (const int id : kader->SpielerIds()) ende.fehlendeKaderspieler += !Finde<CSpieler>(id);
        const CTeam* team = CTeam::Aus(const_cast<CKader*>(kader));
        const CAufstellung* aufstellung = team ? team->GetAufstellungObjekt() : nullptr;
        if (!aufstellung) continue;
        for (const int id : aufstellung->Startelf()) {
            ende.aufgestellte += id != -1;
            ende.fehlendeAufgestellte += id != -1 && !Finde<CSpieler>(id);
        }
        for (const int id : aufstellung->Bank()) ende.fehlendeAufgestellte += id != -1 && !Finde<CSpieler>(id);
    }
    for (const auto& [id, eintrag] : GetLogik()->Transfermarkt().GetEintraege())
        ende.fehlendeGelistete += !Finde<CSpieler>(id);

    if (const CSpieler* gehalten = Finde<CSpieler>(ende.referenziert)) {
        ende.referenzierterBleibt = true;
        ende.referenzierterLoeschbar = gehalten->KannGeloeschtWerden() && gehalten->GetTeamId() == -1;
    }
    referenz = -1;
    ende.nachFreigabeGeloescht = ende.referenziert != -1 && !Finde<CSpieler>(ende.referenziert);

    ende.toterVerweis = ToterVerweis();
    ende.gespeichert = w.Speichere(u"save\\nach_dem_saisonstart.sav");
    if (ende.gespeichert == 0) ende.geladen = w.Lade(u"save\\nach_dem_saisonstart.sav");
    return ende;
}

const SSaisonende& Saisonende(CTestwelt& w) {
    static const SSaisonende ende = Verfolge(w);
    return ende;
}

TEST_F(WeltSpieler, DieJuniUmstufungHebtUndSenktStaerkenUndSchreibtSieInDenVerlauf) {
    const SSaisonende& ende = Saisonende(*welt);
    ASSERT_FALSE(ende.staerkeNachUmstufung.empty());
    int gestiegen = 0, gefallen = 0, gleich = 0, umAnderthalb = 0, verlaufGeschoben = 0;
    for (const auto& [id, neu] : ende.staerkeNachUmstufung) {
        const auto alt = ende.staerkeVorUmstufung.find(id);
        if (alt == ende.staerkeVorUmstufung.end()) continue;
        if (neu > alt->second + 1e-4f)
            ++gestiegen;
        else if (neu < alt->second - 1e-4f)
            ++gefallen;
        else
            ++gleich;
        // Only the June quotas give the strongest down step, 15 tenths.
        umAnderthalb += neu < alt->second - 1.45f;
        // Every player of the world, youth and national squads included, gets one more entry: his strength now.
        const auto& vor = ende.verlaufVorUmstufung.at(id);
        const auto& nach = ende.verlaufNachUmstufung.at(id);
        EXPECT_TRUE(std::equal(vor.begin() + 1, vor.end(), nach.begin())) << id;
        EXPECT_FLOAT_EQ(nach.back(), neu) << id;
        ++verlaufGeschoben;
    }
    std::printf("June re-grading: %d rose, %d fell (%d by 1.5 or more), %d unchanged\n", gestiegen, gefallen,
                umAnderthalb, gleich);
    EXPECT_GT(gestiegen, 100);
    EXPECT_GT(gefallen, 100);
    EXPECT_GT(umAnderthalb, 0);
    EXPECT_GT(gleich, gestiegen + gefallen);
    EXPECT_EQ(verlaufGeschoben, static_cast<int>(ende.staerkeNachUmstufung.size()));
}

TEST_F(WeltSpieler, WerSeinKarriereendeAngekuendigtHatGehtGenauMitSeinemVertrag) {
    const SSaisonende& ende = Saisonende(*welt);
    ASSERT_FALSE(ende.vorDemSaisonstart.empty());
    int gehen = 0, bleibenImVertrag = 0, abgefunden = 0;
    for (const auto& [id, a] : ende.am20) {
        if (!a.angekuendigt || a.teamId == -1 || a.nachfolger) continue;
        if (a.vertragBis == ende.vertragsende) {
            // In his squad through the last hour of his contract, out of it when it has ended.
            ASSERT_TRUE(ende.letzterTag.contains(id)) << id;
            EXPECT_EQ(ende.letzterTag.at(id).teamId, a.teamId) << id;
            ++gehen;
            const auto danach = ende.vorDemSaisonstart.find(id);
            // Out of professional football, he may go that very night with the last reference to him.
            if (danach == ende.vorDemSaisonstart.end()) {
                EXPECT_EQ(ende.geloeschtAm.at(id), ende.saisonstart) << id;
                continue;
            }
            EXPECT_EQ(danach->second.teamId, -1) << id;
            EXPECT_TRUE(danach->second.loeschbar) << id;
        } else if (a.vertragBis > ende.vertragsende) {
            // A longer contract keeps him in a squad until it ends, past the season's turn at least, unless his club
            // paid him off from the transfer list later, which takes him out of professional football.
            ASSERT_TRUE(ende.zuletzt.contains(id) && !ende.geloeschtAm.contains(id)) << id;
            ASSERT_TRUE(ende.nachDemSaisonstart.contains(id)) << id;
            EXPECT_NE(ende.nachDemSaisonstart.at(id).teamId, -1) << id;
            const SStand& zuletzt = ende.zuletzt.at(id);
            if (zuletzt.teamId == -1 && zuletzt.reamateurisiert && !a.reamateurisiert) {
                ++abgefunden;
                continue;
            }
            EXPECT_NE(zuletzt.teamId, -1) << id;
            ++bleibenImVertrag;
        }
    }
    std::printf("retirements: %d left with their contract on 30 June, %d stay under a longer contract, %d paid off\n",
                gehen, bleibenImVertrag, abgefunden);
    EXPECT_GT(gehen, 100);
}

TEST_F(WeltSpieler, DerSaisonstartLoeschtNurSpielerDieNichtsMehrHaelt) {
    const SSaisonende& ende = Saisonende(*welt);
    ASSERT_FALSE(ende.vorDemSaisonstart.empty());
    std::map<Grund, int> gruende;
    int ungelistetOhneLigaland = 0, ungelistetNieImVerein = 0, freigegeben = 0;
    int abgelaufen = 0, abgelaufenGeloescht = 0, abgelaufenImLigateam = 0, abgelaufenImLigateamGeloescht = 0;
    for (const auto& [id, tag] : ende.geloeschtAm) {
        // Besides the season start's pass, a deletable player goes when the last counted reference to him is let go:
        // the season's close drops last season's transfer records, and a country's list of its 25 biggest transfers
        // lets the smallest go whenever a bigger one comes. A league player whose contract ended gets the record of his
        // move out of the squad in the last hours of 30 June, after he was last seen, and may go with the close.
        if (tag != ende.saisonstart + 1) {
            const SStand& zuletzt = ende.vorDerLoeschung.at(id);
            EXPECT_TRUE(zuletzt.gehalten ||
                        (tag == ende.saisonstart && zuletzt.teamId != -1 && zuletzt.vertragBis == ende.vertragsende))
                << id;
            ++freigegeben;
            continue;
        }
        // The pass deletes only players without squad, national team or negotiation.
        const auto vorher = ende.vorDemSaisonstart.find(id);
        ASSERT_NE(vorher, ende.vorDemSaisonstart.end()) << id;
        EXPECT_EQ(vorher->second.teamId, -1) << id;
        EXPECT_EQ(vorher->second.nationalteam, -1) << id;
        EXPECT_EQ(vorher->second.verhandlung, -1) << id;
        const auto am20 = ende.am20.find(id);
        const Grund grund = am20 != ende.am20.end() ? GrundVon(am20->second, vorher->second) : Grund::Unerklaert;
        EXPECT_NE(grund, Grund::Unerklaert) << id;
        ++gruende[grund];
        // National-team candidates made for countries without league, and dropped at a later nomination.
        ungelistetOhneLigaland += grund == Grund::Ungelistet && vorher->second.landOhneLiga;
        ungelistetNieImVerein +=
            grund == Grund::Ungelistet && vorher->second.landOhneLiga && vorher->second.nieImVerein;
    }
    for (const auto& [id, a] : ende.am20) {
        if (a.teamId == -1 || a.vertragBis != ende.vertragsende || a.nachfolger) continue;
        const bool geloescht = ende.geloeschtAm.contains(id);
        ++abgelaufen;
        abgelaufenGeloescht += geloescht;
        if (!a.ligateam || a.angekuendigt) continue;
        // A league player whose contract ran out is a free agent, unless no league of his country would have him.
        ++abgelaufenImLigateam;
        abgelaufenImLigateamGeloescht += geloescht;
        if (geloescht) {
            EXPECT_TRUE(a.landOhneLiga || a.unterNiveau) << id;
        }
    }
    int ohneLigaAusLandOhneLiga = 0;
    for (const auto& [id, a] : ende.am20) {
        ohneLigaAusLandOhneLiga += a.teamId != -1 && !a.ligateam && !a.spielbaresLand && a.landOhneLiga &&
                                   a.vertragBis == ende.vertragsende && !a.nachfolger && !a.angekuendigt &&
                                   ende.geloeschtAm.contains(id);
    }
    std::printf("%d deleted as their last reference went\n", freigegeben);
    std::printf(
        "season start: %zu deleted: %d announced retirements, %d of a country without league or too weak for "
        "it (%d of them from clubs of such countries whose contracts ran out), %d released from professional "
        "football, %d too old for the transfer list, %d free and not listed (%d of a country without league, %d "
        "of them never at a club); %d new players\n",
        ende.geloeschtAm.size() - static_cast<std::size_t>(freigegeben), gruende[Grund::Karriereende],
        gruende[Grund::OhneLigaland], ohneLigaAusLandOhneLiga, gruende[Grund::Reamateur], gruende[Grund::ZuAlt],
        gruende[Grund::Ungelistet], ungelistetOhneLigaland, ungelistetNieImVerein, ende.neu);
    std::printf("contracts that ran out on 30 June: %d, of which %d deleted; in league squads without announced "
                "retirement %d, of which %d deleted; free and listed: %d on 20 June, %d on 10 July\n",
                abgelaufen, abgelaufenGeloescht, abgelaufenImLigateam, abgelaufenImLigateamGeloescht,
                ende.freiGelistetAm20, ende.freiGelistetAm10);
    EXPECT_GT(gruende[Grund::Karriereende], 100);
    EXPECT_GT(abgelaufenImLigateam, 100);
    EXPECT_LT(abgelaufenImLigateamGeloescht * 20, abgelaufenImLigateam);
    EXPECT_GT(ende.neu, 100);
}

TEST_F(WeltSpieler, NominierteUndGehalteneSpielerUeberstehenDenSaisonstart) {
    const SSaisonende& ende = Saisonende(*welt);
    ASSERT_FALSE(ende.vorDemSaisonstart.empty());
    // A national team holds a player without club.
    int nominiertOhneVerein = 0;
    for (const auto& [id, stand] : ende.vorDemSaisonstart) {
        if (stand.teamId != -1 || stand.nationalteam == -1) continue;
        ++nominiertOhneVerein;
        EXPECT_FALSE(ende.geloeschtAm.contains(id)) << id;
    }
    EXPECT_GT(nominiertOhneVerein, 0);
    // Whoever the season start left although he is deletable and has no other link is held by a counted reference:
    // a statistic's record, a transfer in progress, a front end.
    int gehalten = 0;
    for (const auto& [id, stand] : ende.nachDemSaisonstart) {
        if (!stand.loeschbar || stand.teamId != -1 || stand.nationalteam != -1 || stand.verhandlung != -1) continue;
        EXPECT_TRUE(stand.gehalten) << id;
        ++gehalten;
    }
    EXPECT_GT(gehalten, 0);
    // A counted reference holds a retired player, who goes when it is let go.
    ASSERT_NE(ende.referenziert, -1);
    EXPECT_TRUE(ende.referenzierterBleibt);
    EXPECT_TRUE(ende.referenzierterLoeschbar);
    EXPECT_TRUE(ende.nachFreigabeGeloescht);
    // Squads, line-ups and the transfer list name nobody who is gone, and the load's own check finds nothing.
    EXPECT_EQ(ende.fehlendeKaderspieler, 0);
    EXPECT_GT(ende.aufgestellte, 1000);
    EXPECT_EQ(ende.fehlendeAufgestellte, 0);
    EXPECT_EQ(ende.fehlendeGelistete, 0);
    EXPECT_EQ(ende.toterVerweis, "");
    EXPECT_EQ(ende.gespeichert, 0u);
    EXPECT_EQ(ende.geladen, 0);
    std::printf("kept at the season start: %d nominated without club, %d deletable held by references; %d players in "
                "line-ups\n",
                nominiertOhneVerein, gehalten, ende.aufgestellte);
}

} // namespace

TEST_F(WeltSpieler, TheWeeksCloseOfEveryPlayerIsEachPlayersOwnCloseOneAfterAnother) {
    ASSERT_TRUE(welt->bereit);
    // After a season, the forwards' drought checks weigh their team-mates and draw.
    SpieleEineSaison();
    const std::u16string datei = u"save\\vor_dem_wochenabschluss.sav";
    ASSERT_EQ(welt->Speichere(datei), 0u);

    // Every player's form, form phase, its reason and his view of his contract, and the generator's next draws (a
    // load sets its words, not its count of draws).
    using SStand = std::pair<std::map<std::int32_t, std::array<std::int32_t, 5>>, std::array<int, 4>>;
    const auto stand = [] {
        SStand s{{}, {Zufall(32768), Zufall(32768), Zufall(32768), Zufall(32768)}};
        for (const CSpieler* spieler : Verwaltung<CSpieler>())
            s.first[spieler->GetId()] = {spieler->GetForm(), spieler->GetFormKriseDauer(), spieler->GetFormLaufDauer(),
                                         spieler->GetFormGrund(), spieler->GetQualitaetBeiVereinseintritt()};
        return s;
    };

    ASSERT_EQ(welt->Lade(datei), 0);
    CSpieler::WochenAbschlussAlle();
    const SStand zusammen = stand();

    ASSERT_EQ(welt->Lade(datei), 0);
    {
        // Each player's routine on its own, his team-mates' day forms worked out where they are asked; the teams'
        // next matches and financial levels are kept as the close keeps them.
        const CNaechsteSpieleMerker spiele;
        const CFinanzlageMerker finanzlagen;
        for (CSpieler* spieler : Verwaltung<CSpieler>()) {
            spieler->GetAktuellerVertrag();
            spieler->WochenAbschluss();
            spieler->ErhoeheWochenNichtGespielt();
        }
    }
    const SStand einzeln = stand();
    EXPECT_EQ(zusammen.second, einzeln.second);
    EXPECT_EQ(zusammen.first, einzeln.first);
    int imTief = 0;
    for (const auto& [id, werte] : einzeln.first) imTief += werte[1] > 0;
    EXPECT_GT(imTief, 0);
}

TEST_F(WeltSpieler, TheWeeksCloseGoesOnPastAForwardWhoLeftTheGameAfterHisSquadListedItsForwards) {
    ASSERT_TRUE(welt->bereit);
    SpieleEineSaison();
    const std::u16string datei = u"save\\nach_einer_saison.sav";
    ASSERT_EQ(welt->Speichere(datei), 0u);
    ASSERT_EQ(welt->Lade(datei), 0);
    // A forward without a national team in a squad of several forwards, whose list of them has been made.
    CTeam* team = nullptr;
    CSpieler* weg = nullptr;
    for (CSpieler* spieler : Verwaltung<CSpieler>()) {
        CTeam* const seins = GetTeam(spieler->GetTeamId());
        if (!seins || spieler->GetNationalteamId() != -1 || spieler->GetMannschaftsteil() != MannschaftsteilTyp::Sturm)
            continue;
        if (seins->GefundeneStuermer().size() < 3) continue;
        team = seins;
        weg = spieler;
        break;
    }
    ASSERT_NE(weg, nullptr);
    const std::int32_t id = weg->GetId();
    // He leaves the squad and, bound to nothing, the game; the squad lists its forwards anew when it is next asked.
    ASSERT_TRUE(team->RemoveSpieler(weg));
    weg->SetzeKannGeloeschtWerden();
    CSpieler::LoescheVerwaisteSpieler(false);
    ASSERT_EQ(Finde<CSpieler>(id), nullptr);

    CSpieler::WochenAbschlussAlle();
    const std::vector<const CSpieler*>& stuermer = team->GefundeneStuermer();
    EXPECT_GE(stuermer.size(), 2u);
    EXPECT_TRUE(std::ranges::none_of(stuermer, [id](const CSpieler* s) { return s->GetId() == id; }));
}

// A season counts once in a country, however many of a player's stations there span it: a career that a savegame
// brings, with thousands of stations each spanning every year since year one, gives the same places in the elevens
// of the season as his own single station, and is read as quickly.
TEST_F(WeltSpieler, ThePlacesInTheElevensOfTheSeasonCountEachSeasonOnceHoweverManyStationsSpanIt) {
    ASSERT_TRUE(welt->bereit);
    SpieleBisZumWinter();
    // A player in the running season's eleven of a league, and his nominations there.
    CSpieler* spieler = nullptr;
    int nominierungen = 0;
    for (const CLiga* liga : Verwaltung<CLiga>()) {
        const CStatistikLigaEwig* statistik = liga->GetStatistikLigaEwig();
        SElfDesSpieltags elf{};
        if (spieler || !statistik || !statistik->GetElfDerSaison(GetSaisonjahr(), elf)) continue;
        for (const SElfPosition& platz : elf) {
            CSpieler* kandidat = Finde<CSpieler>(static_cast<int>(platz.Spieler));
            if (spieler || !kandidat || platz.Wert <= 0 || !kandidat->GetTeamObjekt() ||
                kandidat->GetTeamObjekt()->GetLigaObjekt() != liga)
                continue;
            spieler = kandidat;
            nominierungen = platz.Wert;
        }
    }
    ASSERT_NE(spieler, nullptr);
    const CLand& land = *Konkret(spieler->GetTeamObjekt()->GetVereinObjekt()->GetLand());
    ASSERT_FALSE(land.IstAufAbstiegBerechnet());
    int summe = -1;
    EXPECT_EQ(spieler->GetEinsatzListe(&summe), 1);
    EXPECT_EQ(summe, nominierungen);

    CStatistikSpielerEwig& karriere = *spieler->GetStatistikSpielerEwig();
    for (int n = 0; n < 30000; ++n) {
        karriere.AktualisiereStation();
        karriere.SetStationBeginn(CDatum(1, 7, 1));
    }
    ASSERT_EQ(karriere.Stationen().back().Beginn, 1);
    const auto beginn = std::chrono::steady_clock::now();
    summe = -1;
    EXPECT_EQ(spieler->GetEinsatzListe(&summe), 1);
    EXPECT_EQ(summe, nominierungen);
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(2));
}
