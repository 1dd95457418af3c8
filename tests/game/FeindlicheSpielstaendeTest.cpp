// A savegame is outside input: players share them, and a front end loads whatever file it is given. Each field of one
// record of each kind is given hostile values, found by the reads that the record's loader makes, and the file is
// loaded: it must either be refused, leaving a game that does not run, or give a world that plays two weeks without a
// crash, an endless loop or a memory blow-up. Each file is loaded and played in a child process of its own, which a
// crash, a time limit or a memory limit ends without ending the test.

#include "foundation/Random.h"
#include "foundation/SpielstandMitschrift.h"
#include "platform/Speicher.h"
#include "spielkern/Spielstand.h"
#include "support/Testwelt.h"
#include "support/Versiegelt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Bytes = std::string;

constexpr auto kLuxemburg = NSpielkern_dll::LaenderTyp::LUX;
/// Loading a small world and playing two weeks of it takes a few seconds; ten times that is an endless loop.
constexpr unsigned kSekundenHoechstens = 60;
/// A small world needs some hundred MiB; a load that asks for more than this beyond it has blown up.
constexpr rlim_t kSpeicherMehrHoechstens = rlim_t{2} << 30;
int KinderZugleich() {
    const char* wert = std::getenv("SPIELKERN_FEINDLICH_KINDER");
    return wert ? std::max(1, std::atoi(wert)) : 4;
}

Bytes Inhalt(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

void Schreibe(const std::string& pfad, const Bytes& bytes) {
    std::ofstream(pfad, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct CTagNamen : CSpielstand {
    static std::string Name(std::uint8_t tag) {
        std::string name;
        Tag2String(tag, name);
        return name.substr(0, name.find(' '));
    }
};

/// A field of a record as its loader reads it: the record's tag, the field's number within the record (from 0, the
/// tag not counted), where it lies and how wide it is.
struct SFeld {
    std::uint8_t tag = 0;
    int nummer = 0;
    std::uint64_t stelle = 0;
    std::uint32_t bytes = 0;
};

/// One record of each kind: the middle one of the records of that tag, so that neither the first nor the last, which
/// are often special, stands for the kind. The fields are those read after the tag, before the next tag: the first
/// `hoechstens`, and as many again at each of `tiefen` depths spread evenly over the rest, so that a long list of
/// records without tags of their own (the players of a registry) is met deep inside as well as at its head.
std::vector<SFeld> FelderEinesSatzesJeArt(const Bytes& datei, const std::vector<SGelesen>& gelesen, int hoechstens,
                                          int tiefen) {
    std::map<std::uint8_t, std::vector<std::size_t>> saetze;
    for (std::size_t i = 0; i < gelesen.size(); ++i)
        if (gelesen[i].m_bTag) saetze[static_cast<std::uint8_t>(datei[gelesen[i].m_u64Stelle])].push_back(i);
    std::vector<SFeld> felder;
    for (const auto& [tag, beginne] : saetze) {
        const std::size_t anfang = beginne[beginne.size() / 2] + 1;
        std::size_t ende = anfang;
        while (ende < gelesen.size() && !gelesen[ende].m_bTag) ++ende;
        const auto n = static_cast<std::size_t>(hoechstens);
        const std::size_t anzahl = ende - anfang;
        std::size_t genommenBis = 0;
        for (int tiefe = 0; tiefe <= tiefen; ++tiefe) {
            const std::size_t von =
                std::max(genommenBis, anzahl * static_cast<std::size_t>(tiefe) / static_cast<std::size_t>(tiefen + 1));
            const std::size_t bis = std::min(anzahl, von + n);
            for (std::size_t k = von; k < bis; ++k)
                felder.push_back(
                    {tag, static_cast<int>(k), gelesen[anfang + k].m_u64Stelle, gelesen[anfang + k].m_u32Bytes});
            genommenBis = std::max(genommenBis, bis);
        }
    }
    return felder;
}

/// The bytes of a number, lowest first, as wide as given.
Bytes Zahlbytes(std::uint64_t wert, std::size_t breite) {
    Bytes bytes(breite, '\0');
    std::memcpy(bytes.data(), &wert, std::min(breite, sizeof wert));
    return bytes;
}

/// The four bytes of a number, lowest first, over and over for as wide as given.
Bytes Wiederholt(std::uint32_t wert, std::size_t breite) {
    Bytes bytes(breite, '\0');
    for (std::size_t bei = 0; bei < breite; ++bei) bytes[bei] = static_cast<char>(wert >> (8 * (bei % 4)));
    return bytes;
}

/// The hostile values for a field, as the bytes written over it: all bits set (-1 for a signed field, the largest
/// count or ID for an unsigned one), the largest signed value, the smallest, an ID far beyond any record's, and one
/// short of the largest (a counter that has room for one more). A wider block (a list of numbers read at once, a
/// record read whole) gets them in each of its four bytes, so that every number of it holds the value; one of a
/// date's width gets whole dates as well: the calendar's last day, and its own day with the largest and the smallest
/// year.
std::vector<Bytes> FeindlicheWerte(const SFeld& feld, const Bytes& datei) {
    switch (feld.bytes) {
    case 1: return {Zahlbytes(0xFF, 1), Zahlbytes(0x7F, 1), Zahlbytes(0x80, 1)};
    case 2: return {Zahlbytes(0xFFFF, 2), Zahlbytes(0x7FFF, 2), Zahlbytes(0x8000, 2)};
    case 8:
        return {Zahlbytes(~std::uint64_t{0}, 8), Zahlbytes(0x7FFF'FFFF'FFFF'FFFF, 8),
                Zahlbytes(0x8000'0000'0000'0000, 8), Zahlbytes(0x7FFF'FFFF'FFFF'FFFE, 8)};
    default: break;
    }
    const std::size_t breite = std::max<std::size_t>(feld.bytes, 4);
    std::vector<Bytes> werte;
    for (const std::uint32_t wert : {0xFFFF'FFFFu, 0x7FFF'FFFFu, 0x8000'0000u, 1'000'003u, 0x7FFF'FFFEu})
        werte.push_back(Wiederholt(wert, breite));
    if (feld.bytes == sizeof(CDatum)) {
        const CDatum letzter = CDatum::AusJulianisch(0xFFFF'FFFF);
        werte.emplace_back(reinterpret_cast<const char*>(&letzter), sizeof letzter);
        for (const std::uint32_t jahr : {0x7FFF'FFFFu, 0x8000'0000u}) {
            Bytes datum = datei.substr(feld.stelle, sizeof(CDatum));
            std::memcpy(datum.data() + 4, &jahr, sizeof jahr);
            werte.push_back(datum);
        }
    }
    return werte;
}

/// The bytes as they lie, in hexadecimal.
std::string Hex(const Bytes& bytes) {
    std::string text;
    char paar[3];
    for (const char byte : bytes) {
        std::snprintf(paar, sizeof paar, "%02x", static_cast<unsigned char>(byte));
        text += paar;
    }
    return text;
}

enum class Ausgang {
    Gespielt,
    Abgelehnt,
    Abgestuerzt,
    Endlos,
    /// Loaded, but the game's days did not go on.
    Steht,
};

const char* Text(Ausgang ausgang) {
    switch (ausgang) {
    case Ausgang::Gespielt: return "loaded and played two weeks";
    case Ausgang::Abgelehnt: return "refused";
    case Ausgang::Abgestuerzt: return "CRASHED";
    case Ausgang::Endlos: return "DID NOT END";
    case Ausgang::Steht: return "LOADED BUT DID NOT PLAY ON";
    }
    return "";
}

class FeindlicheSpielstaende : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_pWelt = new CTestwelt({kLuxemburg}, 0, "5", CTestwelt::Fragen::Alle);
        if (!s_pWelt->Uebernimm(s_pWelt->BesterVerein(0, CTestwelt::Wahl::Prognose), true)) return;
        // A few weeks in, so that the world holds matches, reports, transfers and mails.
        s_pWelt->Spiele(24);
        std::filesystem::create_directories("save");
        // As a front end saves: the clock starts again at the game date first.
        SUhrMeldung uhr{s_pWelt->Zeit(), -1};
        s_pWelt->Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::UhrNeuStellen),
                                       &uhr, sizeof uhr);
        if (s_pWelt->Speichere(u"save\\heil.sav") != 0) return;
        s_Heil = Inhalt("save/heil.sav");
    }
    static void TearDownTestSuite() {
        delete s_pWelt;
        s_pWelt = nullptr;
    }

    static void BegrenzeSpeicher() {
        rlimit speicher{};
        getrlimit(RLIMIT_AS, &speicher);
        std::ifstream status("/proc/self/statm");
        std::uint64_t seiten = 0;
        status >> seiten;
        const rlim_t grenze = seiten * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + kSpeicherMehrHoechstens;
        speicher.rlim_cur = std::min(speicher.rlim_max, grenze);
        setrlimit(RLIMIT_AS, &speicher);
    }

    /// Loads the file in a child process, plays two weeks of what loaded, and ends the child as it went.
    static pid_t LadeImKind(const std::string& name) {
        const pid_t kind = fork();
        if (kind != 0) return kind;
        alarm(kSekundenHoechstens);
        // The address sanitizer's allocator reserves its room as it likes: there the time limit alone stays.
        if (!NPlattform::kAdressSanitizer) BegrenzeSpeicher();
        const std::int32_t ergebnis = s_pWelt->Lade(u"save\\" + std::u16string(name.begin(), name.end()));
        std::filesystem::remove("save/" + name);
        // What a refused load leaves is not run: the front end's clock ticks on over it.
        const bool geladen = ergebnis == 0 || ergebnis == 1;
        // As a front end does, the clock goes on where it stood.
        SUhrMeldung uhr{s_pWelt->Zeit(), -1};
        s_pWelt->Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::UhrFortsetzen),
                                       &uhr, sizeof uhr);
        if (!geladen) {
            s_pWelt->Spiele(1);
            _exit(1);
        }
        const std::uint32_t tag = s_pWelt->Tag();
        s_pWelt->Spiele(14);
        _exit(s_pWelt->Tag() >= tag + 14 ? 0 : 3);
    }

    static Ausgang Ende(int status) {
        if (WIFEXITED(status)) {
            switch (WEXITSTATUS(status)) {
            case 0: return Ausgang::Gespielt;
            case 1: return Ausgang::Abgelehnt;
            case 3: return Ausgang::Steht;
            default: return Ausgang::Abgestuerzt;
            }
        }
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? Ausgang::Endlos : Ausgang::Abgestuerzt;
    }

    static inline CTestwelt* s_pWelt = nullptr;
    static inline Bytes s_Heil;
};

TEST_F(FeindlicheSpielstaende, AnyFieldOfAnyRecordWithAHostileValueIsRefusedOrPlaysOnTwoWeeks) {
    ASSERT_FALSE(s_Heil.empty());
    std::vector<SGelesen> gelesen;
    LeseMit(&gelesen);
    ASSERT_EQ(s_pWelt->Lade(u"save\\heil.sav"), 0);
    LeseMit(nullptr);
    // The whole table takes a quarter of an hour of eight processes in an optimised build: the long run takes each
    // kind's first 200 fields (a list of records without tags of their own, such as the players, reads as one record)
    // with every hostile value, or as many as SPIELKERN_FEINDLICH_WERTE says; the short one, the first 4 with all
    // bits set. SPIELKERN_FEINDLICH_TIEFE=3 takes as many again at three depths of each longer record, the long run
    // 25 at three depths unless it says otherwise. SPIELKERN_FEINDLICH_TAG=CVEREIN,CTEAM takes only those kinds.
    const bool lang = std::getenv("SPIELKERN_FEINDLICH_LANG") != nullptr;
    const char* const tiefenJeSatz = std::getenv("SPIELKERN_FEINDLICH_TIEFE");
    const int tiefen = tiefenJeSatz ? std::atoi(tiefenJeSatz) : 0;
    std::vector<SFeld> felder = FelderEinesSatzesJeArt(s_Heil, gelesen, lang ? 200 : 4, tiefen);
    if (lang && !tiefenJeSatz) {
        // Beyond the first 200, the fields deep in each long record.
        for (const SFeld& feld : FelderEinesSatzesJeArt(s_Heil, gelesen, 25, 3))
            if (feld.nummer >= 200) felder.push_back(feld);
    }
    ASSERT_GT(felder.size(), 100u);

    struct SFall {
        SFeld feld;
        Bytes wert;
        Ausgang ausgang = Ausgang::Gespielt;
    };
    std::vector<SFall> faelle;
    const char* const werteJeFeld = std::getenv("SPIELKERN_FEINDLICH_WERTE");
    const std::size_t werte = werteJeFeld ? std::strtoul(werteJeFeld, nullptr, 10) : 0;
    for (const SFeld& feld : felder) {
        std::size_t genommen = 0;
        for (const Bytes& wert : FeindlicheWerte(feld, s_Heil)) {
            faelle.push_back({feld, wert});
            if (!lang || ++genommen == werte) break;
        }
    }
    if (std::getenv("SPIELKERN_FEINDLICH_LISTE")) {
        std::map<std::string, int> jeArt;
        for (const SFeld& feld : felder) ++jeArt[CTagNamen::Name(feld.tag)];
        for (const auto& [name, n] : jeArt) std::printf("%s %d\n", name.c_str(), n);
        std::printf("%zu fields, %zu cases\n", felder.size(), faelle.size());
    }
    if (const char* nur = std::getenv("SPIELKERN_FEINDLICH_TAG")) {
        const std::string arten = std::string(",") + nur + ",";
        std::erase_if(faelle, [&](const SFall& fall) {
            return arten.find("," + CTagNamen::Name(fall.feld.tag) + ",") == std::string::npos;
        });
    }

    std::map<pid_t, std::size_t> laufend;
    const auto warte = [&] {
        int status = 0;
        const pid_t kind = wait(&status);
        if (kind <= 0) return;
        faelle[laufend.at(kind)].ausgang = Ende(status);
        laufend.erase(kind);
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        while (std::ssize(laufend) >= KinderZugleich()) warte();
        Bytes datei = s_Heil;
        const Bytes& wert = faelle[i].wert;
        std::memcpy(datei.data() + faelle[i].feld.stelle, wert.data(),
                    std::min<std::size_t>(wert.size(), faelle[i].feld.bytes));
        datei = Versiegelt(std::move(datei));
        const std::string name = "feind" + std::to_string(i) + ".sav";
        Schreibe("save/" + name, datei);
        laufend[LadeImKind(name)] = i;
    }
    while (!laufend.empty()) warte();

    std::map<Ausgang, int> anzahl;
    for (const SFall& fall : faelle) {
        ++anzahl[fall.ausgang];
        const bool fehler = fall.ausgang != Ausgang::Gespielt && fall.ausgang != Ausgang::Abgelehnt;
        EXPECT_FALSE(fehler) << CTagNamen::Name(fall.feld.tag) << " field " << fall.feld.nummer << " ("
                             << fall.feld.bytes << " bytes at " << fall.feld.stelle << ") = " << Hex(fall.wert) << ": "
                             << Text(fall.ausgang);
    }
    for (const auto& [ausgang, n] : anzahl) std::printf("%6d  %s\n", n, Text(ausgang));
    // The sound file still loads in this process.
    EXPECT_EQ(s_pWelt->Lade(u"save\\heil.sav"), 0);
}

} // namespace
