/*
 * Packs the options of a game into bit fields, moves them to and from the savegame as one block,
 * and separately fills the developer options from an ini file. Set and Laden go through
 * WarteAufSpeichern before they touch the stored values. LoadEntwicklerOptionen hands the ini line
 * by line to LiesZeile, which finds the key in a table and stores its number or calls a function.
 * Dependent switches are corrected after the last line, then three world switches are copied.
 * StelleWeltOptionenWieder puts that copy back, so the load has to run first.
 */
#include "game/Optionen.h"

#include "foundation/FileHandler.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "platform/Text.h"

#include <cstring>
#include <variant>

namespace {

struct SBitfeld {
    int erstesBit;
    int breite;
};
// Indexed by option - 1. The fields lie end to end in bits 0 to 13; savegames hold this layout, so
// moving a field changes what an existing save means.
constexpr SBitfeld kFelder[COptionen::kLetztesFeld] = {{0, 3}, {3, 2}, {5, 2}, {7, 2}, {9, 2}, {11, 3}};
constexpr std::int32_t kLetzteOption = 15;

template <class Wort>
void SetzeBits(Wort& wort, SBitfeld feld, std::uint32_t wert) {
    // The mask limits both the clearing and the new bits, so a value too wide loses its upper bits
    // instead of spilling into the neighbour: 5 written to {3, 2} gives 0x28 & 0x18 = 0x08, and
    // the field holds 1.
    const std::uint32_t maske = ((1u << feld.breite) - 1) << feld.erstesBit;
    wort = static_cast<Wort>((wort & ~maske) | (wert << feld.erstesBit & maske));
}

using Dev = SEntwicklerOptionen;
// LiesZeile picks the alternative by index, 0 for a switch, 1 for a number, 2 for a function, so
// reordering the variant must be matched there.
struct SSchluessel {
    const char* name;
    /// The field that takes the key's number, or what is done with it.
    std::variant<bool Dev::*, std::int32_t Dev::*, void (*)(int)> ziel;
};

// Teil counts from 0 and the keys from 1: SERVER_IP_1 fills element 0.
template <std::size_t Teil>
void SetzeServerIp(int wert) {
    GetEntwicklerOptionen().m_aiServerIp[Teil] = wert;
}

constexpr SSchluessel kSchluessel[] = {
    {"POKALE", &Dev::m_bPokale},
    {"MEISTERSCHAFTEN", &Dev::m_bMeisterschaften},
    {"KOMPLETTEWELT", &Dev::m_bKomplettewelt},
    {"TRANSFERLOGIK", +[](int wert) { GetEntwicklerOptionen().m_iTransferlogik = wert != 0; }},
    {"LIGA4", &Dev::m_bLiga4},
    {"LIGA3", &Dev::m_bLiga3},
    {"LIGA2", &Dev::m_bLiga2},
    {"FREUNDSCHAFTSSPIELE_VEREINE", &Dev::m_bFreundschaftsspieleVereine},
    {"FREUNDSCHAFTSSPIELE_NATIONAL", &Dev::m_bFreundschaftsspieleNational},
    {"SCHNELLER_WOCHENDURCHLAUF",
     +[](int wert) {
         if (wert != 0) GetLogik()->SetWochendurchlauf(1);
     }},
    {"PYTHON", &Dev::m_bPython},
    {"SKRIPTZEIT", &Dev::m_iSkriptSchritte},
    {"VEREINSVERMOEGEN", &Dev::m_iVereinsvermoegen},
    {"PRIVATVERMOEGEN", &Dev::m_iPrivatvermoegen},
    {"SME_TOY_OJN_UIH", &Dev::m_bBauAufBauAuf},
    {"INTERNATIONALE_TITEL", &Dev::m_iInternationaleTitel},
    {"STADIONNAMEVERTRAG", &Dev::m_bStadionnamevertrag},
    {"NATIONALE_TITEL", &Dev::m_iNationaleTitel},
    {"MEISTER_TITEL", &Dev::m_iMeisterTitel},
    {"VOLLES_HAUS", &Dev::m_bVollesHaus},
    {"GODMODE", &Dev::m_bGodmode},
    {"FANWERBEPUNKTE", &Dev::m_bFanwerbepunkte},
    {"SONDERVERANSTALTUNGEN", &Dev::m_bSonderveranstaltungen},
    {"VORSTANDSVERTRAUEN", &Dev::m_iVorstandsvertrauen},
    {"KOMPATIBEL", +[](int wert) { GetEntwicklerOptionen().m_u8Kompatibel = static_cast<std::uint8_t>(wert); }},
    {"SCHWARZE_KASSE", &Dev::m_iSchwarzeKasse},
    {"ILLEGALES_BESTECHUNG_KLAPPT_IMMER", &Dev::m_bIllegalesBestechungKlapptImmer},
    {"ILLEGALES_KLAPPT_IMMER", &Dev::m_bIllegalesKlapptImmer},
    {"ILLEGALES_FLIEGT_IMMER_AUF", &Dev::m_bIllegalesFliegtImmerAuf},
    {"ILLEGALES_HAT_IMMER_KONSEQUENZEN", &Dev::m_bIllegalesHatImmerKonsequenzen},
    {"ILLEGALES_HAT_KEINE_KONSEQUENZEN", &Dev::m_bIllegalesHatKeineKonsequenzen},
    {"SERVER",
     +[](int wert) {
         // Runs while the file is still being read, so keys on later lines are not applied yet.
         if (wert != 0) GetLogik()->VerbindeMitServer(true);
     }},
    {"CLIENT",
     +[](int wert) {
         if (wert != 0) GetLogik()->VerbindeMitServer(false);
     }},
    {"SERVER_IP_1", SetzeServerIp<0>},
    {"SERVER_IP_2", SetzeServerIp<1>},
    {"SERVER_IP_3", SetzeServerIp<2>},
    {"SERVER_IP_4", SetzeServerIp<3>},
    {"USER_OHNE_VEREIN", &Dev::m_bUserOhneVerein},
    {"ZEITUNG", &Dev::m_bZeitung},
};

constexpr std::size_t kMaxFeld = 260;

// LOGWINDOW, TASKMANAGER, AUSMODUS, TRACE_AP_PUNKE, TRACE_AUF_ABWERTUNGEN and TRACE_LOGS have no effect, like any
// unknown key.
void LiesZeile(CIniFile& datei) {
    std::string feld;
    datei.ReadString(feld, kMaxFeld);
    const std::string name = Gross(feld);
    Dev& optionen = GetEntwicklerOptionen();
    // Handled ahead of the table because its value is text; an empty one keeps the names set so
    // far.
    if (name == "DATENSATZ") {
        datei.ReadString(feld, kMaxFeld);
        if (!feld.empty()) optionen.SetzeDatensatz(feld);
        return;
    }
    for (const SSchluessel& schluessel : kSchluessel) {
        // The search goes on after a hit, so a name entered twice in the table would read a second
        // number from the same line.
        if (name != schluessel.name) continue;
        int wert = 0;
        datei.ReadInt(&wert);
        if (const auto* schalter = std::get_if<0>(&schluessel.ziel))
            optionen.** schalter = wert != 0;
        else if (const auto* zahl = std::get_if<1>(&schluessel.ziel))
            optionen.** zahl = wert;
        else
            std::get<2>(schluessel.ziel)(wert);
    }
}

} // namespace

std::int32_t COptionen::Feld(std::int32_t option) const {
    const SBitfeld feld = kFelder[option - 1];
    // The left shift drops the bits above the field; the arithmetic right shift brings it down
    // with its top bit as the sign. Two-bit fields thus give -2 to 1, three-bit ones -4 to 3:
    // binary 10 in option 5 reads as -2.
    return static_cast<std::int32_t>(m_u32Felder << (32 - feld.erstesBit - feld.breite)) >> (32 - feld.breite);
}

std::int32_t COptionen::Set(std::int32_t option, const void* wert) {
    // The options are part of the savegame: a save being written keeps those it began with.
    if (!wert || option < 1 || option > kLetzteOption || !GetLogik()->WarteAufSpeichern()) return 0;
    std::uint32_t zahl = 0;
    // The pointer must reach four bytes for options 1 to 6 but just one for the switches, so a
    // bool will do there.
    std::memcpy(&zahl, wert, option <= kLetztesFeld ? sizeof zahl : 1);
    if (option <= kLetztesFeld)
        SetzeBits(m_u32Felder, kFelder[option - 1], zahl);
    else if (option < kLetzteOption)
        SetzeBits(m_u8Schalter, {option - kLetztesFeld - 1, 1}, zahl);
    else
        SetzeBits(m_u8Schalter2, {0, 1}, zahl);
    return 0;
}

std::uint32_t COptionen::Speichern(std::FILE* datei) const {
    // The cast leaves out the virtual table pointer, which means nothing in another run.
    return static_cast<std::uint32_t>(
        std::fwrite(static_cast<const COptionenWerte*>(this), 1, sizeof(COptionenWerte), datei));
}

std::uint32_t COptionen::Laden(std::FILE* datei) {
    // A refusal comes before the read, so the file position stays where it was.
    if (!GetLogik()->WarteAufSpeichern()) return 0;
    // A record cut short would leave options of two games side by side: it changes none of them.
    COptionenWerte gelesen;
    const std::size_t n = std::fread(&gelesen, 1, sizeof gelesen, datei);
    if (n == sizeof gelesen) Werte() = gelesen;
    // After a short read this is less than 8, which tells the caller that nothing was taken over.
    return static_cast<std::uint32_t>(n);
}

void SEntwicklerOptionen::SetzeDatensatz(std::string name) {
    // Without a dot the whole name stays: "abc" and "abc.dat" both give "abc.dat" and "abc.bin".
    name = name.substr(0, name.rfind('.'));
    const bool standard = GleichOhneGrossKlein(name, "quarvel4");
    m_strDatendatei = standard ? "Quarvel4.dat" : name + ".dat";
    m_strExportOrdner = standard ? "BinExport" : name + ".bin";
}

void CLogik::LoadEntwicklerOptionen() {
    SEntwicklerOptionen& optionen = GetEntwicklerOptionen();
    CIniFile datei;
    if (datei.Open("save\\SpielkernOptions.ini")) {
        while (datei.NextLine()) LiesZeile(datei);
        // A division cannot exist without the one above it.
        if (!optionen.m_bLiga2) optionen.m_bLiga3 = false;
        // Has to follow the check of m_bLiga3, so that LIGA2=0 with LIGA3=1 and LIGA4=1 ends with
        // all three off.
        if (!optionen.m_bLiga3) optionen.m_bLiga4 = false;
    }
    // Also taken when the file did not open, from the values already there.
    // StelleWeltOptionenWieder relies on this order.
    m_abWeltOptionenDerDatei = {optionen.m_bPokale, optionen.m_bMeisterschaften, optionen.m_bKomplettewelt};
}

void CLogik::StelleWeltOptionenWieder() {
    SEntwicklerOptionen& optionen = GetEntwicklerOptionen();
    optionen.m_bPokale = m_abWeltOptionenDerDatei[0];
    optionen.m_bMeisterschaften = m_abWeltOptionenDerDatei[1];
    optionen.m_bKomplettewelt = m_abWeltOptionenDerDatei[2];
}
