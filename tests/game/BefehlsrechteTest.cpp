#include "game/Befehlsrechte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

/// The addressee kind of each family of codes in the public headers.
const std::map<std::string, Adressat> kFamilien = {
    {"LogikBefehl", Adressat::System},
    {"AngestelltenBefehl", Adressat::Angestellter},
    {"TrainerBefehl", Adressat::Trainer},
    {"LiveBefehl", Adressat::Spielberechnung},
    {"SpielberichtBefehl", Adressat::Spielbericht},
    {"SpielerBefehl", Adressat::Spieler},
    {"TeamBefehl", Adressat::Team},
    {"TransfermarktBefehl", Adressat::Transfermarkt},
    {"UserBefehl", Adressat::User},
    {"VereinBefehl", Adressat::Verein},
    {"VereinsbestandteileBefehl", Adressat::VereinsbestandteileUser},
    {"VerhandlungsBefehl", Adressat::Verhandlung},
};

struct SCode {
    std::string name;
    Adressat art;
    std::uint32_t code;
};

/// Every command code that the headers declare, read from the headers themselves.
std::vector<SCode> CodesDerHeader() {
    std::vector<SCode> codes;
    const std::regex aufzaehlung(R"(enum class (\w+) : std::uint32_t \{([^}]*)\};)");
    const std::regex eintrag(R"((\w+)\s*=\s*(0x[0-9A-Fa-f]+|[0-9]+))");
    const std::regex kommentar(R"(//[^\n]*)");
    for (const auto& datei : std::filesystem::directory_iterator(std::filesystem::path(SPIELKERN_SOURCE_DIR) /
                                                                 "include/spielkern/befehle")) {
        std::ostringstream text;
        text << std::ifstream(datei.path()).rdbuf();
        const std::string quelle = text.str();
        for (std::sregex_iterator it(quelle.begin(), quelle.end(), aufzaehlung), ende; it != ende; ++it) {
            const auto familie = kFamilien.find((*it)[1]);
            EXPECT_NE(familie, kFamilien.end()) << "a family of codes without an addressee: " << (*it)[1];
            if (familie == kFamilien.end()) continue;
            const std::string rumpf = std::regex_replace((*it)[2].str(), kommentar, "");
            for (std::sregex_iterator e(rumpf.begin(), rumpf.end(), eintrag), fertig; e != fertig; ++e) {
                codes.push_back({familie->first + "::" + (*e)[1].str(), familie->second,
                                 static_cast<std::uint32_t>(std::stoul((*e)[2].str(), nullptr, 0))});
            }
        }
    }
    return codes;
}

} // namespace

// A new command cannot reach a network game unclassified: every code of the headers says who may give it.
TEST(Befehlsrechte, EveryCommandCodeSaysWhoMayGiveIt) {
    const std::vector<SCode> codes = CodesDerHeader();
    ASSERT_GT(codes.size(), 350u);
    for (const SCode& code : codes) {
        const SBefehlsrecht* const recht = FindeBefehlsrecht(code.code);
        ASSERT_NE(recht, nullptr) << code.name << " has no right";
        EXPECT_EQ(recht->art, code.art) << code.name;
    }
    std::set<std::uint32_t> gesehen;
    for (const SBefehlsrecht& recht : Befehlsrechte())
        EXPECT_TRUE(gesehen.insert(recht.code).second) << "code " << std::hex << recht.code << " twice";
    EXPECT_EQ(gesehen.size(), codes.size());
}

// What changes the game for everyone is the server's alone, whatever manager a peer plays, and a code sent to an
// addressee of another kind is refused too.
TEST(Befehlsrechte, ThePeersMayNotGiveTheServersCommands) {
    struct SFall {
        Adressat adressat;
        std::uint32_t code;
    };
    for (const SFall fall : {SFall{Adressat::System, 18u},
                             {Adressat::System, 0x50000E1u},
                             {Adressat::System, 26u},
                             {Adressat::System, 21u},
                             {Adressat::Optionen, 3u},
                             {Adressat::System, 0x50000E2u},
                             {Adressat::Spielberechnung, 0x50000E4u},
                             {Adressat::Verein, 0x5000031u}}) {
        const std::uint32_t daten = 0;
        EXPECT_FALSE(DarfBefehlGeben(-1, fall.adressat, 0, fall.code, CBefehlsDaten(&daten, sizeof daten)))
            << std::hex << fall.code;
    }
}
