// Commands as a peer sends them, to any addressee, ID and code with any data, against a running game with a manager.
// The world is played an hour after each input, so that what a command left behind is worked on.

#include "Welt.h"

#include "foundation/Archiv.h"
#include "game/BefehlsHandler.h"
#include "spielkern/Adressat.h"
#include "spielkern/Spielstand.h"
#include "spielkern/befehle/AngestelltenBefehle.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/SpielberechnungBefehle.h"
#include "spielkern/befehle/SpielberichtBefehle.h"
#include "spielkern/befehle/SpielerBefehle.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/TransfermarktBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"

#include <array>
#include <cstdio>
#include <cstdlib>

using namespace NFuzz;

namespace {

constexpr std::uint32_t kCodes[] = {
#include "Befehlscodes.inc"
};

constexpr Adressat kAdressaten[] = {
    Adressat::System,   Adressat::Logik,           Adressat::Spieler,       Adressat::User,
    Adressat::Manager,  Adressat::Trainer,         Adressat::Praesident,    Adressat::Angestellter,
    Adressat::Verein,   Adressat::Kader,           Adressat::Team,          Adressat::Skript,
    Adressat::Antwort,  Adressat::Spielbericht,    Adressat::Termine,       Adressat::VereinsbestandteileUser,
    Adressat::Optionen, Adressat::Spielberechnung, Adressat::Transfermarkt, Adressat::Verhandlung,
};

/// Commands between two resets of the world, which they wear down.
constexpr int kBefehleJeWelt = 500;
int g_iBefehle = 0;

Bytes Paket(Adressat adressat, std::int32_t id, std::uint32_t code, const Bytes& daten) {
    CSpielstand paket;
    paket.OpenForNetworkPackage();
    Schreibe(&paket, adressat, id, code, static_cast<std::uint32_t>(daten.size()));
    if (!daten.empty()) paket.Write(daten.data(), daten.size());
    return paket.GetNetworkPackage();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CWelt::Get().Grundspiel();
    return 0;
}

/// The input is a list of commands: [addressee u8][ID kind u8][ID i32][code kind u8][code u32][length u16][data].
/// ID kind 0 takes the ID as it is; 1 the manager, 2 his club; 3 a position below 256. Code kind 0 takes the code as
/// it is, any other one of the known codes. Addressee 255 sends the data as a whole package instead.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    CWelt& welt = CWelt::Get();
    if (g_iBefehle >= kBefehleJeWelt) {
        g_iBefehle = 0;
        if (welt.Lade(welt.Ordner() + "/grundspiel.sav") != 0) {
            std::fputs("the sound game no longer loads\n", stderr);
            std::abort();
        }
    }
    CEingabe eingabe(daten, groesse);
    while (!eingabe.Leer()) {
        ++g_iBefehle;
        const auto adressatWahl = eingabe.Nimm<std::uint8_t>();
        const auto idArt = eingabe.Nimm<std::uint8_t>();
        auto id = eingabe.Nimm<std::int32_t>();
        const auto codeArt = eingabe.Nimm<std::uint8_t>();
        auto code = eingabe.Nimm<std::uint32_t>();
        const Bytes block = eingabe.Block(eingabe.Nimm<std::uint16_t>());
        if (adressatWahl == 255) {
            GetBefehlsHandler()->FuehrePaketAus(block.data(), block.size());
            continue;
        }
        switch (idArt % 4) {
        case 1: id = welt.UserId(); break;
        case 2: id = welt.VereinId(); break;
        case 3: id &= 0xFF; break;
        default: break;
        }
        if (codeArt != 0) code = kCodes[code % std::size(kCodes)];
        const Adressat adressat = kAdressaten[adressatWahl % std::size(kAdressaten)];
        const Bytes paket = Paket(adressat, id, code, block);
        GetBefehlsHandler()->FuehrePaketAus(paket.data(), paket.size());
    }
    welt.Spiele(1);
    return 0;
}
