#include "match/Spielbericht.h"
#include "foundation/Archiv.h"
#include "foundation/PackedData.h"
#include "match/SpielberechnungLogik.h"
#include "match/aftermatch/Nachbereitung.h"
#include "spielkern/SpielEreignisse.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

using namespace NSpielberechnung;

namespace {

constexpr int kHeim = 11, kGast = 22, kFremd = 33;

/// The goals of the side (-1: all) as the rule counts them: event by event up to the first after the next minute.
std::array<int, 2> Nachgezaehlt(const CSpielbericht& b, int seite) {
    std::array<int, 2> tore{};
    for (const auto& e : b.AlleEreignisse()) {
        if (e->m_u8Minute > b.GetMinute() + 1) break;
        if (seite != -1 && e->m_iTeamId != (seite == 0 ? kHeim : kGast)) continue;
        tore[0] += e->m_eTyp == CSpielTorchance::kTyp && static_cast<const CSpielTorchance&>(*e).IstTor();
        tore[1] += e->m_eTyp == CSpielElfmeter::kTyp && static_cast<const CSpielElfmeter&>(*e).m_bTor;
    }
    return tore;
}

void PruefeTore(const CSpielbericht& b, const char* wann) {
    for (const int seite : {-1, 0, 1}) {
        const auto erwartet = Nachgezaehlt(b, seite);
        EXPECT_EQ(b.GetAnzahlTore(seite), erwartet[0]) << wann << ", side " << seite;
        EXPECT_EQ(b.GetElfmetertore(seite), erwartet[1]) << wann << ", side " << seite;
    }
    EXPECT_EQ(b.GetAnzahlTore(kGast), Nachgezaehlt(b, 1)[0]) << wann;
    // A side that is neither counts the events of no team.
    EXPECT_EQ(b.GetAnzahlTore(kFremd), 0) << wann;
}

void Tor(CSpielbericht& b, int minute, int teamId, bool tor = true) {
    CSpielTorchance chance;
    chance.m_iTeamId = teamId;
    chance.m_u8Flags = tor ? CSpielTorchance::Tor : 0;
    b.SetMinute(minute);
    b.AddEreignis(&chance);
}

void Elfmeterschuss(CSpielbericht& b, int teamId, bool tor) {
    CSpielElfmeter schuss;
    schuss.m_iTeamId = teamId;
    schuss.m_bTor = tor;
    b.SetMinute(121);
    b.AddEreignis(&schuss);
}

} // namespace

// The report keeps the goals of its events as it adds them; what it answers must be what walking its events gives,
// and each event carries the score with itself counted.
TEST(Spielbericht, TheGoalsItKeepsAreThoseItsEventsCount) {
    CSpielbericht b;
    b.SetTeam1Id(kHeim);
    b.SetTeam2Id(kGast);
    PruefeTore(b, "no event");
    Tor(b, 3, kHeim);
    Tor(b, 8, kGast, false);
    Tor(b, 20, kGast);
    Tor(b, 20, kFremd);
    Tor(b, 44, kHeim);
    EXPECT_EQ(b.GetLetztesEreignis()->m_u8StandHeim, 2);
    EXPECT_EQ(b.GetLetztesEreignis()->m_u8StandGast, 1);
    PruefeTore(b, "first half");
    Elfmeterschuss(b, kHeim, true);
    Elfmeterschuss(b, kGast, false);
    Elfmeterschuss(b, kGast, true);
    EXPECT_EQ(b.GetLetztesEreignis()->m_u8StandGast, 2);
    EXPECT_EQ(b.GetToreMitElfmetern(0), 3);
    PruefeTore(b, "shoot-out");

    // Set back before the later events, the walk stops at the first of them.
    b.SetMinute(15);
    EXPECT_EQ(b.GetAnzahlTore(-1), 1);
    PruefeTore(b, "minute set back");
    b.SetMinute(121);

    // Read from a savegame, and with the sides' teams changed.
    CLesestrom strom(Gespeichert(b));
    CSpielbericht gelesen;
    gelesen.Load(&strom);
    ASSERT_EQ(gelesen.AlleEreignisse().size(), b.AlleEreignisse().size());
    PruefeTore(gelesen, "loaded");
    b.SetTeam1Id(kGast);
    b.SetTeam2Id(kHeim);
    EXPECT_EQ(b.GetAnzahlTore(0), 1);
    EXPECT_EQ(b.GetElfmetertore(1), 1);
    Tor(b, 121, kGast);
    EXPECT_EQ(b.GetAnzahlTore(0), 2);
    EXPECT_EQ(b.GetLetztesEreignis()->m_u8StandHeim, 3);
}

// A match day resumed from a savegame plays its unfinished matches again from the kick-off: the goals of the dropped
// events must not be counted again once the new events pass the minute the old ones reached.
TEST(Spielbericht, AMatchPlayedAgainCountsOnlyItsNewGoals) {
    CSpielbericht b;
    b.SetTeam1Id(kHeim);
    b.SetTeam2Id(kGast);
    Tor(b, 12, kHeim);
    Tor(b, 30, kGast);
    Tor(b, 50, kHeim);
    ASSERT_EQ(b.GetAnzahlTore(-1), 3);

    b.VerwirfEreignisse();
    b.SetMinute(0);
    PruefeTore(b, "dropped");
    Tor(b, 20, kGast, false);
    Tor(b, 70, kGast);
    EXPECT_EQ(b.GetAnzahlTore(-1), 1);
    EXPECT_EQ(b.GetLetztesEreignis()->m_u8StandHeim, 0);
    EXPECT_EQ(b.GetLetztesEreignis()->m_u8StandGast, 1);
    PruefeTore(b, "played again");
}

/// The entries of a table of grades, in its order.
template <class Tafel>
std::vector<std::pair<int, std::uint16_t>> Paare(const Tafel& tafel) {
    return {tafel.begin(), tafel.end()};
}

// A report's events read back as they were stored; an event whose type is not that of its class, or whose running
// number is not its place among the report's events, makes the record damaged: readers go by both.
TEST(Spielbericht, AnEventReadWithAnotherTypeOrRunningNumberThanItsOwnIsRefused) {
    CSpielbericht b;
    b.SetTeam1Id(kHeim);
    b.SetTeam2Id(kGast);
    Tor(b, 3, kHeim);
    Tor(b, 8, kGast, false);
    CSpielerVerwarnung verwarnung;
    verwarnung.m_iTeamId = kHeim;
    verwarnung.m_iSpielerId = 0x5A5A1234;
    b.AddEreignis(&verwarnung);
    Tor(b, 20, kGast);
    const Bytes satz = Gespeichert(b);
    // The caution's record: the base's ten bytes, then the player; its running number at 3, its type at 9.
    const Bytes spieler = {0x34, 0x12, 0x5A, 0x5A};
    const auto stelle = std::ranges::search(satz, spieler).begin();
    ASSERT_NE(stelle, satz.end());
    const std::size_t anfang = static_cast<std::size_t>(stelle - satz.begin()) - 10;
    const struct {
        const char* fall;
        std::size_t stelle;
        Bytes bytes;
        bool gilt;
    } faelle[] = {
        {"as stored", anfang + 3, {2, 0}, true},
        {"the running number of the first place", anfang + 3, {0, 0}, false},
        {"the running number of the next place", anfang + 3, {3, 0}, false},
        {"the running number of a place 256 further", anfang + 3, {2, 1}, false},
        {"the type of a card", anfang + 9, {Zahl(SpielEreignisse_e::Karte)}, false},
    };
    for (const auto& fall : faelle) {
        Bytes geaendert = satz;
        std::ranges::copy(fall.bytes, geaendert.begin() + static_cast<std::ptrdiff_t>(fall.stelle));
        CLesestrom strom(geaendert);
        CSpielbericht gelesen;
        gelesen.Load(&strom);
        EXPECT_EQ(strom.Ok(), fall.gilt) << fall.fall;
        if (fall.gilt) {
            ASSERT_EQ(gelesen.AlleEreignisse().size(), 4u);
            for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(gelesen.AlleEreignisse()[i]->ID(), static_cast<int>(i));
        }
    }
}

TEST(Spielbericht, TheGradesAreStoredAndReadAsAMapOfThemIs) {
    // Stored: the same bytes as a map of the same grades.
    CNotentafel noten;
    std::map<int, std::uint16_t> karte;
    for (const auto& [id, note] : {std::pair{40, 250}, {7, 300}, {-1, 600}, {12, 100}, {7, 350}, {90, 450}}) {
        noten[id] = static_cast<std::uint16_t>(note);
        karte[id] = static_cast<std::uint16_t>(note);
    }
    const auto bytes = [](auto& tafel) { return Geschrieben([&](CSpielstand* s) { Schreibe(s, tafel); }); };
    EXPECT_EQ(bytes(noten), bytes(karte));
    EXPECT_EQ(Paare(noten), Paare(karte));
    for (const int id : {-1, 7, 12, 40, 90, 8, -5, 100}) {
        const auto eintrag = noten.find(id);
        ASSERT_EQ(eintrag == noten.end(), !karte.contains(id)) << id;
        if (eintrag != noten.end()) {
            EXPECT_EQ(eintrag->second, karte.at(id)) << id;
        }
    }

    // An entry is found or added in its place wherever the search is told to start.
    for (const int id : {-5, -1, 3, 7, 12, 20, 40, 60, 90, 95}) {
        for (std::size_t ab = 0; ab <= noten.size(); ++ab) {
            CNotentafel tafel = noten;
            std::map<int, std::uint16_t> erwartet = karte;
            const auto eintrag = tafel.try_emplace(tafel.begin() + static_cast<std::ptrdiff_t>(ab), id);
            EXPECT_EQ(eintrag->first, id);
            erwartet.try_emplace(id);
            EXPECT_EQ(Paare(tafel), Paare(erwartet)) << id << ' ' << ab;
        }
    }

    // Read from a stream whose keys come out of order and twice: what a map reads, the first of a key kept.
    const Bytes gestreut = Geschrieben([&](CSpielstand* s) {
        Schreibe(s, std::uint32_t{5});
        for (const auto& [id, note] : {std::pair{3, 150}, {1, 200}, {9, 250}, {1, 550}, {5, 300}})
            Schreibe(s, id, static_cast<std::uint16_t>(note));
    });
    CNotentafel gelesen;
    std::map<int, std::uint16_t> erwartet;
    CLesestrom strom(gestreut), zweiter(gestreut);
    ASSERT_TRUE(Lies(&strom, gelesen));
    ASSERT_TRUE(Lies(&zweiter, erwartet));
    EXPECT_EQ(gelesen.size(), 4u);
    EXPECT_EQ(Paare(gelesen), Paare(erwartet));
    EXPECT_EQ(gelesen.find(1)->second, 200);
}

TEST(Spielbericht, ThePlayersCountersAreStoredAndReadAsAMapOfThemIs) {
    using Zaehler = std::array<std::uint8_t, CSpielbericht::ANZAHL_ZAEHLER>;
    TSpielertafel<Zaehler> tafel;
    std::map<int, Zaehler> karte;
    for (const auto& [id, zaehler, wert] : {std::tuple{40, 0, 55}, {7, 3, 12}, {12, 4, 90}, {7, 0, 61}, {-1, 2, 8}}) {
        tafel[id][static_cast<std::size_t>(zaehler)] = static_cast<std::uint8_t>(wert);
        karte[id][static_cast<std::size_t>(zaehler)] = static_cast<std::uint8_t>(wert);
    }
    const auto bytes = [](auto& t) { return Geschrieben([&](CSpielstand* s) { Schreibe(s, t); }); };
    EXPECT_EQ(bytes(tafel), bytes(karte));
    TSpielertafel<Zaehler> gelesen;
    CLesestrom strom(bytes(karte));
    ASSERT_TRUE(Lies(&strom, gelesen));
    EXPECT_EQ(gelesen, tafel);
    EXPECT_EQ(gelesen.find(7)->second, (Zaehler{61, 0, 0, 12, 0}));
}

namespace {

/// What each walk of the report answers, against a walk of all its events up to the first after the limit.
void PruefeSuchen(const CSpielbericht& b, const char* wann) {
    const auto grenzeVon = [&](int minute) { return minute == -1 ? b.GetMinute() + 1 : minute; };
    for (const int minute : {-1, 0, 10, 45, 46, 80, 86, 90, 121, 300}) {
        for (const int seite : {-1, 0, 1}) {
            for (const auto typ : {SpielEreignisse_e::Alle, CSpielTorchance::kTyp, CSpielerAuswechslung::kTyp,
                                   CSpielerKarte::kTyp, CSpielElfmeter::kTyp}) {
                int erwartet = 0;
                for (const auto& e : b.AlleEreignisse()) {
                    if (e->m_u8Minute > grenzeVon(minute)) break;
                    erwartet += (typ == SpielEreignisse_e::Alle || e->m_eTyp == typ) &&
                                (seite == -1 || e->m_iTeamId == (seite == 0 ? kHeim : kGast));
                }
                EXPECT_EQ(b.ZaehleEreignisse(seite, minute, typ), erwartet)
                    << wann << ", minute " << minute << ", side " << seite << ", type " << Zahl(typ);
            }
            std::vector<const CSpielEreignis*> wechsel, erwartet;
            b.FuerJedes<CSpielerAuswechslung>([&](const auto& w) { wechsel.push_back(&w); }, seite, minute);
            for (const auto& e : b.AlleEreignisse()) {
                if (e->m_u8Minute > grenzeVon(minute)) break;
                if (e->m_eTyp == CSpielerAuswechslung::kTyp &&
                    (seite == -1 || e->m_iTeamId == (seite == 0 ? kHeim : kGast)))
                    erwartet.push_back(e.get());
            }
            EXPECT_EQ(wechsel, erwartet) << wann << ", minute " << minute << ", side " << seite;
            std::vector<const CSpielEreignis*> tore, erwarteteTore;
            b.FuerJedesTor([&](const auto& t) { tore.push_back(&t); }, seite, minute);
            for (const auto& e : b.AlleEreignisse()) {
                if (e->m_u8Minute > grenzeVon(minute)) break;
                if (e->m_eTyp == CSpielTorchance::kTyp && static_cast<const CSpielTorchance&>(*e).IstTor() &&
                    (seite == -1 || e->m_iTeamId == (seite == 0 ? kHeim : kGast)))
                    erwarteteTore.push_back(e.get());
            }
            EXPECT_EQ(tore, erwarteteTore) << wann << ", minute " << minute << ", side " << seite;
        }
    }
    for (int index = 0; index < 4; ++index) {
        const CSpielEreignis* erwartet = nullptr;
        int rest = index;
        for (const auto& e : b.AlleEreignisse())
            if (e->m_eTyp == CSpielerKarte::kTyp && rest-- == 0) {
                erwartet = e.get();
                break;
            }
        EXPECT_EQ(b.GetEreignisNachTyp(index, CSpielerKarte::kTyp), erwartet) << wann << ", card " << index;
    }
}

void Wechsel(CSpielbericht& b, int minute, int teamId, int raus, int rein) {
    CSpielerAuswechslung wechsel;
    wechsel.m_iTeamId = teamId;
    wechsel.m_iSpielerRausId = raus;
    wechsel.m_iSpielerReinId = rein;
    b.SetMinute(minute);
    b.AddEreignis(&wechsel);
}

void Karte(CSpielbericht& b, int minute, int teamId, int spieler) {
    CSpielerKarte karte;
    karte.m_iTeamId = teamId;
    karte.m_iSpielerId = spieler;
    b.SetMinute(minute);
    b.AddEreignis(&karte);
}

} // namespace

// The walks read the minute and type of each event from a list beside the events: it must follow them as they are
// added, completed, read from a savegame and dropped.
TEST(Spielbericht, ItsWalksFindTheEventsThatAWalkOfAllOfThemFinds) {
    CSpielbericht b;
    b.SetTeam1Id(kHeim);
    b.SetTeam2Id(kGast);
    PruefeSuchen(b, "no event");
    Tor(b, 3, kHeim);
    Tor(b, 3, kGast, false);
    Karte(b, 10, kGast, 5);
    Wechsel(b, 10, kHeim, 1, 2);
    Tor(b, 44, kGast, false);
    Wechsel(b, 46, kGast, 6, -1);
    // Named in a second step, the one who comes on completes the change taken off before.
    Wechsel(b, 46, kGast, -1, 7);
    ASSERT_EQ(b.GetLetztesEreignis()->m_eTyp, CSpielerAuswechslung::kTyp);
    EXPECT_EQ(static_cast<const CSpielerAuswechslung*>(b.GetLetztesEreignis())->m_iSpielerReinId, 7);
    Karte(b, 70, kHeim, 8);
    // Enough events that the walk ends in a later group of eight heads.
    for (const int minute : {72, 75, 78, 80, 84, 86, 88, 89})
        Tor(b, minute, minute % 3 == 0 ? kHeim : kGast, minute % 4 == 0);
    Karte(b, 90, kGast, 9);
    Elfmeterschuss(b, kHeim, true);
    PruefeSuchen(b, "played");
    b.SetMinute(45);
    PruefeSuchen(b, "minute set back");
    b.SetMinute(121);

    CLesestrom strom(Gespeichert(b));
    CSpielbericht gelesen;
    gelesen.Load(&strom);
    ASSERT_EQ(gelesen.AlleEreignisse().size(), b.AlleEreignisse().size());
    PruefeSuchen(gelesen, "loaded");
    // Read again into the same report, the events are replaced and not added.
    CLesestrom nochmal(Gespeichert(b));
    gelesen.Load(&nochmal);
    ASSERT_EQ(gelesen.AlleEreignisse().size(), b.AlleEreignisse().size());
    PruefeSuchen(gelesen, "loaded twice");

    b.VerwirfEreignisse();
    b.SetMinute(0);
    PruefeSuchen(b, "dropped");
    Karte(b, 5, kHeim, 3);
    Tor(b, 30, kGast);
    Wechsel(b, 60, kGast, 4, 5);
    b.SetMinute(90);
    PruefeSuchen(b, "played again");
}

namespace {

/// A player's minutes by the rule: a starter from the kick-off, a player brought on from his change, each up to the
/// last change that took him off, over the events up to the first after the report's minute.
int MinutenNachRegel(const CSpielbericht& b, int spielerId) {
    int beginn = b.IstAufgestellt(spielerId) ? 0 : -1, ende = b.GetMinute();
    for (const auto& e : b.AlleEreignisse()) {
        if (e->m_u8Minute > b.GetMinute()) break;
        if (e->m_eTyp != CSpielerAuswechslung::kTyp) continue;
        const auto& w = static_cast<const CSpielerAuswechslung&>(*e);
        if (w.m_iSpielerRausId == spielerId) ende = w.m_u8Minute;
        if (w.m_iSpielerReinId == spielerId) beginn = w.m_u8Minute;
    }
    return beginn == -1 ? -1 : ende - beginn;
}

/// A player's goals over the events up to the first after the limit.
int ToreNachRegel(const CSpielbericht& b, int spielerId, int minute) {
    int tore = 0;
    for (const auto& e : b.AlleEreignisse()) {
        if (e->m_u8Minute > (minute == -1 ? b.GetMinute() + 1 : minute)) break;
        tore += e->m_eTyp == CSpielTorchance::kTyp && static_cast<const CSpielTorchance&>(*e).IstTor() &&
                static_cast<const CSpielTorchance&>(*e).m_iSchuetzeId == spielerId;
    }
    return tore;
}

void PruefeMinuten(const CSpielbericht& b, const char* wann) {
    for (const int id : {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99}) {
        EXPECT_EQ(b.GetEinsatzminuten(id), MinutenNachRegel(b, id)) << wann << ", player " << id;
        for (const int minute : {-1, 0, 45, 90, 121})
            EXPECT_EQ(b.GetToreVonSpieler(id, minute), ToreNachRegel(b, id, minute))
                << wann << ", player " << id << ", minute " << minute;
    }
}

void TorVon(CSpielbericht& b, int minute, int teamId, int schuetze, bool tor = true) {
    CSpielTorchance chance;
    chance.m_iTeamId = teamId;
    chance.m_iSchuetzeId = schuetze;
    chance.m_u8Flags = tor ? CSpielTorchance::Tor : 0;
    b.SetMinute(minute);
    b.AddEreignis(&chance);
}

} // namespace

// A starter's changes and goals are noted in his line-up entry as the report's events come and go: his minutes and
// goals must be those that a walk of the events gives after every way the events or the line-ups change.
TEST(Spielbericht, AStartersMinutesAndGoalsAreThoseOfTheEventsThatNameHim) {
    CSpielbericht b;
    b.SetTeam1Id(kHeim);
    b.SetTeam2Id(kGast);
    for (const int id : {1, 3, 4}) b.AddAufstellungseintrag(0, id, MannschaftsteilTyp::Mittelfeld);
    for (const int id : {6, 8, 10}) b.AddAufstellungseintrag(1, id, MannschaftsteilTyp::Sturm);
    b.SetMinute(1);
    PruefeMinuten(b, "kick-off");
    TorVon(b, 10, kHeim, 1);
    TorVon(b, 12, kHeim, 3, false);
    Wechsel(b, 30, kHeim, 1, 2);
    TorVon(b, 35, kHeim, 2);
    Karte(b, 40, kGast, 6);
    TorVon(b, 44, kGast, 8);
    // Taken off, then the one who comes on named in a second step, twice.
    Wechsel(b, 46, kGast, 6, -1);
    Wechsel(b, 46, kGast, -1, 7);
    Wechsel(b, 50, kGast, 7, -1);
    Wechsel(b, 50, kGast, -1, 10);
    // A starter taken off and brought on again, and a sending-off that nobody replaces.
    Wechsel(b, 60, kHeim, 3, 5);
    Wechsel(b, 70, kHeim, 5, 3);
    TorVon(b, 72, kHeim, 3);
    Wechsel(b, 75, kGast, 8, -1);
    b.SetMinute(90);
    PruefeMinuten(b, "played");
    // More goals than the entry counts.
    for (int i = 0; i < SAufstellungseintrag::kVieleTore + 2; ++i) TorVon(b, 88, kHeim, 4);
    b.SetMinute(90);
    PruefeMinuten(b, "many goals");
    // With the minute set back before the later changes, they do not count.
    b.SetMinute(50);
    PruefeMinuten(b, "minute set back");
    b.SetMinute(90);

    CLesestrom strom(Gespeichert(b));
    CSpielbericht gelesen;
    gelesen.Load(&strom);
    PruefeMinuten(gelesen, "loaded");
    // A line-up entry added after the changes that name him.
    gelesen.AddAufstellungseintrag(1, 7, MannschaftsteilTyp::Sturm);
    PruefeMinuten(gelesen, "entry added");

    b.VerwirfEreignisse();
    b.SetMinute(0);
    PruefeMinuten(b, "dropped");
    Wechsel(b, 20, kHeim, 4, 9);
    TorVon(b, 80, kHeim, 3);
    b.SetMinute(90);
    PruefeMinuten(b, "played again");
}

// A damaged savegame may hold a line-up entry that names no player (-1), as a change names nobody brought on until
// its second step names him: once named, the change brings on nobody, and the entry's minutes are those of a starter
// whom no change names, as they are in the same report read back.
TEST(Spielbericht, AChangeCompletedInASecondStepNoLongerNamesNobody) {
    CSpielbericht b;
    b.SetTeam1Id(kHeim);
    b.SetTeam2Id(kGast);
    for (const int id : {1, -1, 3}) b.AddAufstellungseintrag(0, id, MannschaftsteilTyp::Mittelfeld);
    b.AddAufstellungseintrag(1, 6, MannschaftsteilTyp::Sturm);
    Wechsel(b, 30, kHeim, 1, -1);
    Wechsel(b, 30, kHeim, -1, 2);
    ASSERT_EQ(b.AlleEreignisse().size(), 1u);
    b.SetMinute(90);
    EXPECT_EQ(b.GetEinsatzminuten(-1), 90);
    EXPECT_EQ(b.GetEinsatzminuten(1), 30);
    EXPECT_EQ(b.GetEinsatzminuten(2), 60);
    PruefeMinuten(b, "completed");

    CLesestrom strom(Gespeichert(b));
    CSpielbericht gelesen;
    gelesen.Load(&strom);
    for (const int id : {-1, 1, 2, 3, 6}) EXPECT_EQ(gelesen.GetEinsatzminuten(id), b.GetEinsatzminuten(id)) << id;
}

// The aftermath reads every player's minutes from one walk of the match: each must be what the report answers for him
// alone, also for the ID of nobody (-1), which a change names when nobody comes on or nobody goes off, and which a
// damaged savegame may hold in a line-up or as a player's own ID. The minutes are worked out by the rule: from the
// kick-off for a starter, from the last change that brought him on, to the last change that took him off or the
// whistle at 90; -1 where nothing brought him on.
TEST(Spielbericht, TheMinutesOfEveryoneReadAtOnceAreThoseAskedOneByOne) {
    struct SFall {
        const char* name;
        std::vector<int> heim, gast;
        std::vector<std::tuple<int, int, int, int>> wechsel; // minute, team, off, on
        std::vector<std::pair<int, int>> minuten;            // player, minutes
    };
    const std::vector<SFall> faelle{
        {"a player sent off whom nobody replaces",
         {1, 3, 4},
         {6, 8},
         {{30, kHeim, 1, 2}, {75, kGast, 8, -1}},
         {{1, 30}, {2, 60}, {3, 90}, {4, 90}, {6, 90}, {8, 75}, {-1, 15}, {99, -1}}},
        {"nobody in the line-up, taken off and named on in two minutes",
         {1, -1},
         {6},
         {{30, kHeim, 1, -1}, {31, kHeim, -1, 2}},
         {{1, 30}, {2, 59}, {6, 90}, {-1, 1}}},
        {"nobody in the line-up whom no change names", {1, -1}, {6}, {{40, kGast, 6, 7}}, {{-1, 90}, {6, 40}, {7, 50}}},
    };
    for (const SFall& fall : faelle) {
        CSpielbericht b;
        b.SetTeam1Id(kHeim);
        b.SetTeam2Id(kGast);
        for (const int id : fall.heim) b.AddAufstellungseintrag(0, id, MannschaftsteilTyp::Mittelfeld);
        for (const int id : fall.gast) b.AddAufstellungseintrag(1, id, MannschaftsteilTyp::Sturm);
        for (const auto& [minute, team, raus, rein] : fall.wechsel) Wechsel(b, minute, team, raus, rein);
        b.SetMinute(90);
        const SEinsaetze einsaetze(b);
        for (const auto& [id, minuten] : fall.minuten) {
            EXPECT_EQ(b.GetEinsatzminuten(id), minuten) << fall.name << ", player " << id;
            EXPECT_EQ(einsaetze.Minuten(id), minuten) << fall.name << ", player " << id;
        }
    }
}

// A frozen result reads back as it was frozen: a second leg's winner was decided on the aggregate with the first leg,
// which the store need not hold when the second leg is read, nor read before it. A frozen winner that is neither
// side is no record the game writes.
TEST(Spielbericht, AFrozenResultReadsBackAsItWasFrozenWithoutItsFirstLeg) {
    auto neu = std::make_unique<CSpielbericht>();
    neu->SetId(CRegisterKern::ERSTE_ID + 4711);
    neu->SetTeam1Id(kGast);
    neu->SetTeam2Id(kHeim);
    CSpielbericht* hinspiel = GetSpielberichte().Insert(std::move(neu));
    Tor(*hinspiel, 10, kGast);
    Tor(*hinspiel, 20, kGast);
    CSpielbericht rueckspiel;
    rueckspiel.SetTeam1Id(kHeim);
    rueckspiel.SetTeam2Id(kGast);
    rueckspiel.SetHinspielId(hinspiel->GetId());
    Tor(rueckspiel, 30, kHeim);
    rueckspiel.ErgebnisFestschreiben(true);
    // 1:0 on the day, 1:2 on aggregate.
    ASSERT_EQ(rueckspiel.GetSiegerId(), kGast);
    GetSpielberichte().RemoveSpielbericht(hinspiel->GetId());

    CLesestrom strom(Gespeichert(rueckspiel));
    CSpielbericht gelesen;
    gelesen.Load(&strom);
    ASSERT_TRUE(strom.Ok());
    EXPECT_EQ(gelesen.GetSiegerId(), kGast);
    EXPECT_EQ(gelesen.GetVerliererId(), kHeim);
    EXPECT_EQ(gelesen.GetTore(0), 1);
    EXPECT_EQ(gelesen.GetTore(1), 0);

    rueckspiel.SetTeam2Id(kFremd);
    CLesestrom fremd(Gespeichert(rueckspiel));
    CSpielbericht keiner;
    keiner.Load(&fremd);
    EXPECT_FALSE(fremd.Ok());

    // A server's change that freezes the result is held to the same, against the two sides the client holds.
    g_Sync.server = true;
    CSpielbericht gesendet;
    gesendet.SetTeam1Id(kHeim);
    gesendet.SetTeam2Id(kGast);
    Tor(gesendet, 30, kGast);
    gesendet.ErgebnisFestschreiben(true);
    const Bytes aenderung = Geschrieben([&](CSpielstand* s) { gesendet.Pack(s, true); });
    g_Sync.server = false;
    ASSERT_EQ(gesendet.GetSiegerId(), kGast);
    for (const auto& [gast, ok] : {std::pair{kGast, true}, {kFremd, false}}) {
        CSpielbericht empfangen;
        empfangen.SetTeam1Id(kHeim);
        empfangen.SetTeam2Id(gast);
        CLesestrom strom(aenderung);
        empfangen.Unpack(&strom);
        EXPECT_EQ(strom.Ok(), ok) << gast;
    }
}

// A match is a friendly, a league match, a club-cup match or one of a national-team competition; a record of
// another kind is none the game writes.
TEST(Spielbericht, AReportOfAKindOfMatchTheGameDoesNotKnowIsRefused) {
    for (const auto& [art, gilt] : {std::pair{0, true}, {1, true}, {2, true}, {3, true}, {4, false}, {255, false}}) {
        CSpielbericht b;
        b.SetTeam1Id(kHeim);
        b.SetTeam2Id(kGast);
        b.SetArt(static_cast<SpielTyp>(art));
        CLesestrom strom(Gespeichert(b));
        CSpielbericht gelesen;
        gelesen.Load(&strom);
        EXPECT_EQ(strom.Ok(), gilt) << art;
        if (gilt) {
            EXPECT_EQ(Zahl(gelesen.GetArt()), art);
        }
    }
}

// A win is worth three points and a draw one in every match the game plays; a report that gives another number is
// none the game writes, and the tables and premiums would count it.
TEST(Spielbericht, AReportWhosePointsForAWinOrADrawTheGameNeverGivesIsRefused) {
    const struct {
        int sieg, remis;
        bool gilt;
    } faelle[] = {{3, 1, true}, {4, 1, false}, {255, 1, false}, {0, 1, false}, {3, 0, false}, {3, 3, false}};
    for (const auto& [sieg, remis, gilt] : faelle) {
        SCOPED_TRACE(testing::Message() << sieg << ":" << remis);
        CSpielbericht b;
        b.SetTeam1Id(kHeim);
        b.SetTeam2Id(kGast);
        b.SetPunkteSieg(sieg);
        b.SetPunkteRemis(remis);
        CLesestrom strom(Gespeichert(b));
        CSpielbericht gelesen;
        gelesen.Load(&strom);
        EXPECT_EQ(strom.Ok(), gilt);
        if (gilt) {
            EXPECT_EQ(std::pair(int{gelesen.GetPunkteSieg()}, int{gelesen.GetPunkteRemis()}), std::pair(3, 1));
        }
    }
}

// A penalty given with a card names the player who was injured just before it, else the booked player: the event
// before the card by its place, also past the 65,536th event, where the running numbers of 16 bits start again.
TEST(Spielbericht, APenaltyWithACardNamesTheInjuryJustBeforeItAlsoPastTheRunningNumbersRange) {
    constexpr int kVerletzter = 0x1234, kGebuchter = 0x5678, kVerwarnter = 0x4321;
    CSpielerVerwarnung verwarnung;
    verwarnung.m_iTeamId = kHeim;
    verwarnung.m_iSpielerId = kVerwarnter;
    CSpielerVerletzung verletzung;
    verletzung.m_iTeamId = kHeim;
    verletzung.m_aiWerte[CSpielerVerletzung::Verletzter] = kVerletzter;
    CSpielerKarte karte;
    karte.m_iTeamId = kGast;
    karte.m_iSpielerId = kGebuchter;
    for (const int frueher : {0, 3, 65534, 65535, 70000, 70001}) {
        for (const bool verletzt : {false, true}) {
            CSpielbericht b;
            b.SetTeam1Id(kHeim);
            b.SetTeam2Id(kGast);
            // Injuries and cautions by turns, then the event just before the card.
            for (int i = 0; i < frueher; ++i)
                b.AddEreignis(i % 2 ? static_cast<CSpielEreignis*>(&verletzung) : &verwarnung);
            b.AddEreignis(verletzt ? static_cast<CSpielEreignis*>(&verletzung) : &verwarnung);
            b.AddEreignis(&karte);
            ASSERT_EQ(b.AlleEreignisse().size(), static_cast<std::size_t>(frueher) + 2);
            EXPECT_EQ(CSpielberechnungLogik::VerursacherNachKarte(b), verletzt ? kVerletzter : kGebuchter)
                << frueher << " events earlier, " << (verletzt ? "an injury" : "a caution") << " just before the card";
        }
    }
}

// The possession and the two running shares are the home side's in percent, the guests' the rest: a record or a
// server's change with one above 100 would give the guests less than none, and is none the game writes.
TEST(Spielbericht, AShareAbove100PercentIsRefused) {
    const struct {
        const char* name;
        void (CSpielbericht::*setze)(int);
        std::function<int(const CSpielbericht&)> gaeste;
    } anteile[] = {
        {"possession", &CSpielbericht::SetBallbesitz, [](const CSpielbericht& b) { return b.GetBallbesitz(kGast); }},
        {"first share", &CSpielbericht::SetQuote1, [](const CSpielbericht& b) { return b.GetQuote1Team2(); }},
        {"second share", &CSpielbericht::SetQuote2, [](const CSpielbericht& b) { return b.GetQuote2Team2(); }},
    };
    for (const auto& [name, setze, gaeste] : anteile)
        for (const auto& [anteil, gilt] : {std::pair{0, true}, {63, true}, {100, true}, {101, false}, {255, false}}) {
            SCOPED_TRACE(testing::Message() << name << " " << anteil);
            CSpielbericht b;
            b.SetTeam1Id(kHeim);
            b.SetTeam2Id(kGast);
            (b.*setze)(anteil);
            CLesestrom strom(Gespeichert(b));
            CSpielbericht gelesen;
            gelesen.Load(&strom);
            EXPECT_EQ(strom.Ok(), gilt);
            if (gilt) {
                EXPECT_EQ(gaeste(gelesen), 100 - anteil);
            }

            g_Sync.server = true;
            CSpielbericht gesendet;
            gesendet.SetTeam1Id(kHeim);
            gesendet.SetTeam2Id(kGast);
            (gesendet.*setze)(anteil);
            const Bytes aenderung = Geschrieben([&](CSpielstand* s) { gesendet.Pack(s, true); });
            g_Sync.server = false;
            CLesestrom zweiter(aenderung);
            CSpielbericht empfangen;
            empfangen.SetTeam1Id(kHeim);
            empfangen.SetTeam2Id(kGast);
            empfangen.Unpack(&zweiter);
            EXPECT_EQ(zweiter.Ok(), gilt) << "change";
        }
}
