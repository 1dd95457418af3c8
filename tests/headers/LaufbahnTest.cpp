// Compiled with the public headers alone, as a front end is: a front end that reads a player's figures and stations
// uses their maps as std::maps, and the same code gives the same answers with both.
#include <spielkern/IStatistikSpielerEwig.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Ehrungen = decltype(SSpielerSaisonwerte::JahresEintraege);
using Bilanzen = decltype(SSpielerStation::ProLigastufe);

// Text has overloads for these two value types alone, and the casts to K below count on unsigned
// keys. A changed type stops the build here, where the reason is plain.
static_assert(std::is_same_v<Ehrungen::key_type, std::uint16_t> && std::is_same_v<Ehrungen::mapped_type, std::uint8_t>);
static_assert(std::is_same_v<Bilanzen::key_type, std::uint8_t> &&
              std::is_same_v<Bilanzen::mapped_type, SStationsBilanz>);

// std::to_string takes the value as a number, so 4 becomes "4"; streamed as it is, a std::uint8_t
// would come out as a character.
std::string Text(std::uint8_t wert) { return std::to_string(wert); }
std::string Text(const SStationsBilanz& bilanz) {
    return std::to_string(bilanz.Einsaetze) + "/" + std::to_string(bilanz.Tore);
}
// Makes a value for either map from one number: 14 stays 14 as a std::uint8_t, and gives a balance
// of 14 and 14 % 5 = 4, so that its two figures differ. A number too large for a std::uint8_t
// wraps, 265 to 9, and does so alike for both maps.
template <class W>
W Wert(int i) {
    if constexpr (std::is_same_v<W, SStationsBilanz>)
        return {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i % 5)};
    else
        return static_cast<W>(i);
}

/// Everything a front end may do with one of the maps, written down as text: the same text for the same entries is
/// the same behaviour.
template <class Abbildung>
std::vector<std::string> WieEinFrontend(const Abbildung& gelesen, const std::vector<int>& gefragt) {
    using K = typename Abbildung::key_type;
    using W = typename Abbildung::mapped_type;
    // Two runs match only if each step writes the same text at the same place, so the order of the
    // steps is part of what is compared.
    std::vector<std::string> protokoll;
    // Keys 3 and 1 holding 13 and 11 give "gelesen 2: 1=11 3=13": size, empty() and ascending
    // order are checked in one line.
    const auto schreibe = [&](const std::string& was, const auto& m) {
        std::string zeile = was + " " + std::to_string(m.size()) + (m.empty() ? " leer:" : ":");
        for (const auto& eintrag : m) zeile += " " + std::to_string(eintrag.first) + "=" + Text(eintrag.second);
        protokoll.push_back(zeile);
    };
    // Iterators of two map types cannot be compared with each other, so a place is written as its
    // distance from begin(), or as "ende". The parameter's type makes a plain iterator convert to
    // a const_iterator.
    const auto stelle = [](const auto& m, typename std::decay_t<decltype(m)>::const_iterator it) {
        return it == m.end() ? std::string("ende") : std::to_string(std::distance(m.begin(), it));
    };

    // Reading the library's record, which comes as a const one, and the front end's own copy.
    const auto lies = [&](auto& m) {
        std::string rueckwaerts = "rueckwaerts";
        for (auto it = m.rbegin(); it != m.rend(); ++it) {
            const auto& [schluessel, wert] = *it;
            rueckwaerts += " " + std::to_string(schluessel) + "=" + Text(wert);
        }
        protokoll.push_back(rueckwaerts);
        // One line for each number asked for. With keys 1 and 3, asking for 2 gives "2: 0 fehlt
        // ende 1 1 0 at out_of_range": not found, both bounds at the 3, and an empty equal_range.
        for (const int i : gefragt) {
            const K k = static_cast<K>(i);
            std::string zeile = std::to_string(i) + ": " + std::to_string(m.count(k)) +
                                (m.contains(k) ? " da " : " fehlt ") + stelle(m, m.find(k)) + " " +
                                stelle(m, m.lower_bound(k)) + " " + stelle(m, m.upper_bound(k));
            const auto [von, bis] = m.equal_range(k);
            zeile += " " + std::to_string(std::distance(von, bis));
            try {
                zeile += " at " + Text(m.at(k));
            } catch (const std::out_of_range&) {
                zeile += " at out_of_range";
            }
            // For the changeable copy this compares an iterator with a const_iterator, which has
            // to compile as well.
            if (const auto it = m.find(k); it != m.cend()) zeile += " " + Text(it->second);
            protokoll.push_back(zeile);
        }
    };
    schreibe("gelesen", gelesen);
    lies(gelesen);
    // Needs the map to convert to a std::map; the result also feeds the range insert further down.
    const std::map<K, W> alsStdMap = gelesen;
    schreibe("als std::map", alsStdMap);
    protokoll.push_back("zaehle " + std::to_string(std::count_if(gelesen.begin(), gelesen.end(),
                                                                 [](const auto& e) { return e.first % 2 == 0; })));

    // The front end's own copy, changed.
    Abbildung eigene = gelesen;
    lies(eigene);
    // operator[] creates a missing key with a zero value, so the insert after it finds the key,
    // reports 0 and leaves the value alone; only at() then writes i + 2. Honours with keys 1 and 3
    // give "[] 0 3" and "insert 0 0" for key 0.
    for (const int i : gefragt) {
        const K k = static_cast<K>(i);
        protokoll.push_back("[] " + Text(eigene[k]) + " " + std::to_string(eigene.size()));
        const auto [it, neu] = eigene.insert({k, Wert<W>(i + 1)});
        protokoll.push_back("insert " + std::to_string(neu) + " " + Text(it->second));
        eigene.at(k) = Wert<W>(i + 2);
    }
    schreibe("geschrieben", eigene);
    // No case holds 5 and the loop above does not ask for it, so at() must throw and must not
    // create the entry.
    try {
        protokoll.push_back("at 5 " + Text(eigene.at(static_cast<K>(5))));
    } catch (const std::out_of_range&) {
        protokoll.push_back("at 5 out_of_range");
    }
    {
        // 7 and 8 are new here, while 9 came in through the loop above: the flags read 1 and 0 for
        // 7, 1 for 8 and 0 for 9.
        const auto [it, neu] = eigene.try_emplace(static_cast<K>(7), Wert<W>(70));
        protokoll.push_back("try_emplace " + std::to_string(neu) + " " + Text(it->second));
        const auto [it2, neu2] = eigene.insert_or_assign(static_cast<K>(7), Wert<W>(71));
        protokoll.push_back("insert_or_assign " + std::to_string(neu2) + " " + Text(it2->second));
        const auto [it3, neu3] = eigene.emplace(static_cast<K>(8), Wert<W>(80));
        protokoll.push_back("emplace " + std::to_string(neu3) + " " + Text(it3->second));
        const auto [it4, neu4] = eigene.insert_or_assign(static_cast<K>(9), Wert<W>(90));
        protokoll.push_back("insert_or_assign " + std::to_string(neu4) + " " + Text(it4->second));
    }
    // A new smallest key whose value is read from the entry that has to make room for it.
    Abbildung davor = gelesen;
    // Keys are unsigned: below 0 the subtraction would wrap to the greatest key, so maps that
    // begin with 0 are left out.
    if (!davor.empty() && davor.begin()->first > 0) davor.try_emplace(davor.begin()->first - 1, davor.begin()->second);
    schreibe("davor", davor);
    for (auto& [schluessel, wert] : eigene) wert = Wert<W>(schluessel * 3);
    schreibe("veraendert", eigene);

    // A literal 0 is a key, never a place in the map.
    protokoll.push_back("erase 0: " + std::to_string(eigene.erase(0)) + ", 9: " + std::to_string(eigene.erase(9)) +
                        ", 9: " + std::to_string(eigene.erase(static_cast<K>(9))));
    // erase returns the entry after the erased one; stepping on from the erased iterator itself
    // would be invalid.
    for (auto it = eigene.begin(); it != eigene.end();)
        if (it->first % 3 != 0)
            it = eigene.erase(it);
        else
            ++it;
    schreibe("jede dritte", eigene);
    // With a single entry the range would run backwards, from the end to the beginning. Keys 3 and
    // 6 give an empty range, and 3, 6 and 255 lose the 6; either way the returned place is 1.
    if (eigene.size() >= 2) {
        const auto weiter = eigene.erase(std::next(eigene.cbegin()), std::prev(eigene.cend()));
        protokoll.push_back("erase bis " + stelle(eigene, weiter));
    }
    schreibe("nur die Raender", eigene);

    // The first of two equal keys wins, so 4 holds Wert(4). The range insert likewise keeps the
    // entries already there.
    Abbildung andere{{static_cast<K>(4), Wert<W>(4)}, {static_cast<K>(2), Wert<W>(2)}, {static_cast<K>(4), Wert<W>(5)}};
    andere.insert(alsStdMap.begin(), alsStdMap.end());
    using std::swap;
    swap(eigene, andere);
    schreibe("getauscht", eigene);
    // Swaps back through the member function what the free swap exchanged.
    eigene.swap(andere);
    if constexpr (std::equality_comparable<W>) protokoll.push_back("gleich " + std::to_string(eigene == andere));
    eigene = {{static_cast<K>(1), Wert<W>(1)}};
    schreibe("zugewiesen", eigene);
    eigene.clear();
    schreibe("geleert", eigene);
    return protokoll;
}

// Fills both maps by the same writes in the same order, often not ascending, so that entries are
// also put before and between others.
template <class Klein>
void VergleicheMitStdMap() {
    using K = typename Klein::key_type;
    using W = typename Klein::mapped_type;
    const std::vector<int> gefragt{0, 1, 2, 3, 6, 9, 200};
    // From no entry through the room inside the object to beyond it; key 0 and the greatest key of a league level.
    const std::vector<std::vector<int>> faelle{{}, {2}, {0}, {3, 1}, {1, 2, 3}, {9, 6, 3, 200, 1, 0}, {255, 4, 2}};
    for (const auto& schluessel : faelle) {
        Klein klein;
        std::map<K, W> gross;
        for (const int i : schluessel) {
            klein[static_cast<K>(i)] = Wert<W>(i + 10);
            gross[static_cast<K>(i)] = Wert<W>(i + 10);
        }
        EXPECT_EQ(WieEinFrontend(klein, gefragt), WieEinFrontend(gross, gefragt)) << schluessel.size();
    }
}

} // namespace

TEST(LaufbahnImFrontend, AFrontEndReadsAndChangesAPlayersHonoursByYearAsTheStdMapTheyWere) {
    VergleicheMitStdMap<Ehrungen>();
    SSpielerSaisonwerte werte;
    // A year not yet there starts at 0, so or-ing in 4 leaves exactly 4.
    werte.JahresEintraege[2006] |= 4;
    EXPECT_EQ(werte.JahresEintraege.at(2006), 4);
    EXPECT_THROW(static_cast<const SSpielerSaisonwerte&>(werte).JahresEintraege.at(2007), std::out_of_range);
}

TEST(LaufbahnImFrontend, AFrontEndReadsAndChangesAStationsBalancesByLeagueLevelAsTheStdMapTheyWere) {
    VergleicheMitStdMap<Bilanzen>();
    SSpielerStation station;
    ++station.ProLigastufe[1].Tore;
    const SSpielerStation* gelesen = &station;
    EXPECT_EQ(gelesen->ProLigastufe.at(1).Tore, 1);
    EXPECT_EQ(gelesen->ProLigastufe.at(1).Einsaetze, 0);
    EXPECT_THROW(gelesen->ProLigastufe.at(2), std::out_of_range);
}
