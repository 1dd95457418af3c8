// Each section of a savegame, or one record of it, read on its own by the reader that loading uses, while the rest of
// a small world stands as the savegame left it. The records go to a registry of their own, so that they replace
// nothing of the world, and go with it after the input; a section that belongs to the game as a whole is read over
// the game's own and then read again from the sound savegame. Hundreds of inputs a second, where a whole savegame
// takes seconds.

#include "Welt.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/Verhandlung.h"
#include "cups/Pokal.h"
#include "economy/Boerse.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "foundation/Archiv.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "people/Angestellte.h"
#include "people/Berater.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "people/Verletzung.h"
#include "stadium/Compound.h"
#include "stadium/Stadion.h"
#include "stadium/Stadionnamevertrag.h"
#include "teams/Kader.h"
#include "training/Trainingslager.h"
#include "world/City.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Spielplan.h"
#include "world/Tabelle.h"
#include "world/Verband.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace NFuzz;

namespace {

template <class T>
using Register = typename TVerwaltungsArt<T>::Typ;

struct SAbschnitt {
    const char* name;
    /// Reads the section from the stream, as loading does.
    void (*lies)(CSpielstand*);
    /// Writes the section of the world as it stands, as saving does.
    void (*schreibe)(CSpielstand*);
    /// Reads one record of the section, as loading reads each after the section's head; null for a section that is
    /// one record.
    void (*satz)(CSpielstand*) = nullptr;
    /// The game's own state, which `lies` replaced: read back from the sound section afterwards.
    bool ganzesSpiel = false;
    /// Records whose going would undo what the world keeps of them (a country takes the index of countries by kind):
    /// they stay until the world is loaded again.
    bool behalten = false;
};

/// The registries of the records of this input, which go after it, and of those that stay until the world is
/// loaded again.
std::vector<std::shared_ptr<void>>& Gelesene() {
    static std::vector<std::shared_ptr<void>> gelesene;
    return gelesene;
}
std::vector<std::shared_ptr<void>>& Behaltene() {
    static std::vector<std::shared_ptr<void>> behaltene;
    return behaltene;
}
bool g_bBehalten = false;

template <class T>
Register<T>& NeuesRegister() {
    auto eigene = std::make_shared<Register<T>>();
    (g_bBehalten ? Behaltene() : Gelesene()).push_back(eigene);
    return *eigene;
}

/// A record read by a function of the class, before the registry takes it.
template <class T, auto leser>
void SatzMit(Register<T>& ziel, CSpielstand* strom) {
    if (auto objekt = leser(strom)) ziel.InsertGeladen(std::move(objekt), strom);
}

template <class T>
void LiesRegister(CSpielstand* strom) {
    NeuesRegister<T>().Load(strom);
}
template <class T>
void SatzRegister(CSpielstand* strom) {
    NeuesRegister<T>().LoadRecord(strom);
}
template <class T, auto leser>
void LiesMit(CSpielstand* strom) {
    auto& eigene = NeuesRegister<T>();
    eigene.LoadSection(strom, [&eigene](CSpielstand* s) { SatzMit<T, leser>(eigene, s); });
}
template <class T, auto leser>
void SatzMitLeser(CSpielstand* strom) {
    SatzMit<T, leser>(NeuesRegister<T>(), strom);
}

template <class T>
void SchreibeRegister(CSpielstand* strom) {
    Verwaltung<T>().Save(strom);
}

void LiesWerbevertraege(CSpielstand* strom) { CWerbevertrag::LiesAbschnitt(NeuesRegister<CWerbevertrag>(), strom); }
void SatzWerbevertrag(CSpielstand* strom) { CWerbevertrag::LiesSatz(NeuesRegister<CWerbevertrag>(), strom); }

template <TextArt art>
void LiesTexte(CSpielstand* strom) {
    CTextTabelle tabelle;
    CLeser a(strom);
    a(tabelle);
}

template <TextArt art>
void SchreibeTexte(CSpielstand* strom) {
    CSchreiber a(strom);
    a(GetTextTabelle(art));
}

void LiesBoerse(CSpielstand* strom) { NSpielkern_dll::CBoerse::LoadAlle(strom); }
void SchreibeBoerse(CSpielstand* strom) { NSpielkern_dll::CBoerse::SaveAlle(strom); }
void LiesLogik(CSpielstand* strom) { GetLogik()->LoadLogik(strom); }
void SchreibeLogik(CSpielstand* strom) { GetLogik()->SaveLogik(strom); }

/// A registry's section: whole, and one record.
#define REGISTER(T) LiesRegister<T>, SchreibeRegister<T>, SatzRegister<T>
#define MIT(T, leser, schreiber) LiesMit<T, leser>, schreiber, SatzMitLeser<T, leser>

// In the order of the savegame.
const SAbschnitt ABSCHNITTE[] = {
    {"texte_vereine", LiesTexte<TextArt::Verein>, SchreibeTexte<TextArt::Verein>},
    {"angestellte", MIT(CAngestellte, LiesAngestellten, SchreibeRegister<CAngestellte>)},
    {"schiedsrichter", REGISTER(CSchiedsrichter)},
    {"berater", REGISTER(CBerater)},
    {"laender", REGISTER(CLand), false, true},
    {"staedte", REGISTER(CCity)},
    {"spielplaene", REGISTER(CSpielplan)},
    {"ligen", REGISTER(CLiga)},
    {"verbaende", REGISTER(CVerband)},
    {"spieler", REGISTER(CSpieler)},
    {"spielervertraege", REGISTER(CSpielerVertrag)},
    {"verletzungen", REGISTER(CVerletzung)},
    {"termine", REGISTER(CTermine)},
    {"trainingslager", REGISTER(CTrainingslager)},
    {"stadien", REGISTER(CStadion)},
    {"kader", MIT(CKader, CKader::LiesAusStrom, SchreibeRegister<CKader>)},
    {"vereine", REGISTER(CVerein)},
    {"vereinsbestandteile", REGISTER(CVereinsbestandteileUser)},
    {"vereinsgelaende", REGISTER(CVereinsgelaende)},
    {"investitionen", REGISTER(CInvestmentCompound)},
    {"sonstige_gelaende", REGISTER(CMiscCompound)},
    {"pokale", MIT(CPokal, CPokal::LiesPokal, CPokal::SaveAlle)},
    {"werbepartner", MIT(CWerbepartner, CWerbepartner::CreateFromStream, CWerbepartner::SaveAlle)},
    {"werbevertraege", LiesWerbevertraege, CWerbevertrag::SaveAlle, SatzWerbevertrag},
    {"trainervertraege", REGISTER(CTrainerVertrag)},
    {"werbeangebote", REGISTER(CWerbeangebot)},
    {"boerse", LiesBoerse, SchreibeBoerse, nullptr, true},
    {"stadionnamen", REGISTER(CStadionnamevertrag)},
    {"tabellen", REGISTER(CTabelle)},
    {"sperren", REGISTER(CSpielerSperre)},
    {"texte_personen", LiesTexte<TextArt::Person>, SchreibeTexte<TextArt::Person>},
    {"verhandlungen", REGISTER(NVerhandlung::CVerhandlung)},
    {"spiel", LiesLogik, SchreibeLogik, nullptr, true},
};
constexpr std::size_t ANZAHL = std::size(ABSCHNITTE);
#undef REGISTER
#undef MIT

/// The first byte of an input picks the section; with this bit, one record of it.
constexpr std::uint8_t kEinSatz = 0x80;

/// The sound sections of the game that the world has after its first matchday, as a savegame holds them.
std::vector<Bytes>& GesundeAbschnitte() {
    static std::vector<Bytes> abschnitte;
    return abschnitte;
}

/// A savegame file without chunks, whose size the reader knows, as it knows a savegame's: a count of records is
/// checked against the bytes that are left.
void Lies(void (*leser)(CSpielstand*), const std::uint8_t* daten, std::size_t groesse) {
    static const std::string pfad = CWelt::Get().Ordner() + "/eingabe.sav";
    std::FILE* const datei = std::fopen(pfad.c_str(), "wb");
    if (!datei) std::abort();
    const std::uint8_t ohneChunks = 0;
    const bool geschrieben =
        std::fwrite(&ohneChunks, 1, 1, datei) == 1 && (groesse == 0 || std::fwrite(daten, groesse, 1, datei) == 1);
    if (std::fclose(datei) != 0 || !geschrieben) std::abort();
    CSpielstand strom;
    if (!strom.Open(pfad.c_str())) std::abort();
    leser(&strom);
    strom.Close();
}

Bytes Geschrieben(void (*schreiber)(CSpielstand*)) {
    const std::string pfad = CWelt::Get().Ordner() + "/abschnitt.sav";
    CSpielstand strom;
    strom.Packer(false);
    if (!strom.Create(pfad.c_str())) std::abort();
    schreiber(&strom);
    strom.Close();
    Bytes bytes = LiesDatei(pfad);
    // The first byte says that the file has no chunks.
    if (!bytes.empty()) bytes.erase(bytes.begin());
    return bytes;
}

/// The head of a registry's section, before its records: tag, next ID and count.
std::size_t KopfGroesse() {
    static const std::size_t groesse = Geschrieben([](CSpielstand* strom) { Register<CLiga>().Save(strom); }).size();
    return groesse;
}

/// Seeds: each sound section, cut to its first records where it is long, and its records without the head; the
/// reader sees the count and the cut, and the record reader the first record.
void SchreibeSaat(const std::string& ordner) {
    std::filesystem::create_directories(ordner);
    constexpr std::size_t kGroesste = 4 << 10;
    for (std::size_t i = 0; i < ANZAHL; ++i) {
        const Bytes& abschnitt = GesundeAbschnitte()[i];
        Bytes saat = {static_cast<std::uint8_t>(i)};
        saat.insert(saat.end(), abschnitt.begin(), abschnitt.begin() + std::min(abschnitt.size(), kGroesste));
        SchreibeDatei(ordner + "/" + ABSCHNITTE[i].name, saat.data(), saat.size());
        if (!ABSCHNITTE[i].satz || abschnitt.size() <= KopfGroesse()) continue;
        Bytes satz = {static_cast<std::uint8_t>(i | kEinSatz)};
        const auto anfang = abschnitt.begin() + static_cast<std::ptrdiff_t>(KopfGroesse());
        satz.insert(satz.end(), anfang, anfang + std::min<std::ptrdiff_t>(abschnitt.end() - anfang, kGroesste));
        SchreibeDatei(ordner + "/" + ABSCHNITTE[i].name + "_satz", satz.data(), satz.size());
    }
}

/// What the records leave in the world (a country's index by kind, statistics by player ID, the president a club
/// takes from the market) drifts from the savegame; a fresh load now and then brings it back.
constexpr int kEingabenJeWelt = 20000;
constexpr long kHoechstensMb = 1400;
int g_iEingaben = 0;

long BelegtMb() {
    long seiten = 0, belegt = 0;
    if (std::FILE* const statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &seiten, &belegt) != 2) belegt = 0;
        std::fclose(statm);
    }
    return belegt * (sysconf(_SC_PAGESIZE) >> 10) >> 10;
}

/// The records kept go first, while the world they linked themselves to still stands, and then the world is loaded
/// as the savegame holds it.
void LadeWelt() {
    Behaltene().clear();
    CWelt& welt = CWelt::Get();
    if (welt.Lade(welt.Ordner() + "/gespielt.sav") != 0) {
        std::fputs("the sound game no longer loads\n", stderr);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CWelt& welt = CWelt::Get();
    welt.GespieltesSpiel();
    LadeWelt();
    for (const SAbschnitt& abschnitt : ABSCHNITTE) GesundeAbschnitte().push_back(Geschrieben(abschnitt.schreibe));
    if (const char* ordner = std::getenv("SPIELKERN_FUZZ_SAAT")) {
        SchreibeSaat(ordner);
        std::exit(0);
    }
    return 0;
}

/// The input: [section u8] and the bytes of that section, or with the section's top bit the bytes of one record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    if (++g_iEingaben > kEingabenJeWelt || BelegtMb() > kHoechstensMb) {
        g_iEingaben = 0;
        LadeWelt();
    }
    const std::size_t nummer = (daten[0] & ~kEinSatz) % ANZAHL;
    const SAbschnitt& abschnitt = ABSCHNITTE[nummer];
    g_bBehalten = abschnitt.behalten;
    Lies((daten[0] & kEinSatz) && abschnitt.satz ? abschnitt.satz : abschnitt.lies, daten + 1, groesse - 1);
    if (abschnitt.ganzesSpiel) {
        const Bytes& gesund = GesundeAbschnitte()[nummer];
        Lies(abschnitt.lies, gesund.data(), gesund.size());
    }
    // The records go with their registry, and with them what they linked to the world.
    Gelesene().clear();
    return 0;
}
