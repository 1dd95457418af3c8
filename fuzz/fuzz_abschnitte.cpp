// Each section of a savegame, read on its own by the reader that loading uses, while the rest of a small world stands
// as the savegame left it. The records go to a registry of their own, so that they replace nothing of the world; a
// section that belongs to the game as a whole is read over the game's own and then read again from the sound
// savegame. Hundreds of inputs a second, where a whole savegame takes seconds.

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

struct SAbschnitt {
    const char* name;
    /// Reads the section from the stream, as loading does.
    void (*lies)(CSpielstand*);
    /// Writes the section of the world as it stands, as saving does.
    void (*schreibe)(CSpielstand*);
    /// The game's own state, which `lies` replaced: read back from the sound section afterwards.
    bool ganzesSpiel = false;
};

/// The registries of the records read since the world was loaded. A record that is read links itself to the world
/// as loading wants it (a league to its country), and the world keeps those links: the records stay until the world
/// is loaded again.
std::vector<std::shared_ptr<void>>& Gelesene() {
    static std::vector<std::shared_ptr<void>> gelesene;
    return gelesene;
}

template <class T>
typename TVerwaltungsArt<T>::Typ& NeuesRegister() {
    auto eigene = std::make_shared<typename TVerwaltungsArt<T>::Typ>();
    Gelesene().push_back(eigene);
    return *eigene;
}

template <class T>
void LiesRegister(CSpielstand* strom) {
    NeuesRegister<T>().Load(strom);
}

template <class T>
void SchreibeRegister(CSpielstand* strom) {
    Verwaltung<T>().Save(strom);
}

/// A section whose records a function of the class reads, before the registry takes them.
template <class T, auto leser>
void LiesMit(CSpielstand* strom) {
    auto& eigene = NeuesRegister<T>();
    eigene.LoadSection(strom, [&eigene](CSpielstand* s) {
        if (auto objekt = leser(s)) eigene.InsertGeladen(std::move(objekt), s);
    });
}

void LiesWerbevertraege(CSpielstand* strom) { CWerbevertrag::LiesAbschnitt(NeuesRegister<CWerbevertrag>(), strom); }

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

// In the order of the savegame.
const SAbschnitt ABSCHNITTE[] = {
    {"texte_vereine", LiesTexte<TextArt::Verein>, SchreibeTexte<TextArt::Verein>},
    {"angestellte", LiesMit<CAngestellte, LiesAngestellten>, SchreibeRegister<CAngestellte>},
    {"schiedsrichter", LiesRegister<CSchiedsrichter>, SchreibeRegister<CSchiedsrichter>},
    {"berater", LiesRegister<CBerater>, SchreibeRegister<CBerater>},
    {"laender", LiesRegister<CLand>, SchreibeRegister<CLand>},
    {"staedte", LiesRegister<CCity>, SchreibeRegister<CCity>},
    {"spielplaene", LiesRegister<CSpielplan>, SchreibeRegister<CSpielplan>},
    {"ligen", LiesRegister<CLiga>, SchreibeRegister<CLiga>},
    {"verbaende", LiesRegister<CVerband>, SchreibeRegister<CVerband>},
    {"spieler", LiesRegister<CSpieler>, SchreibeRegister<CSpieler>},
    {"spielervertraege", LiesRegister<CSpielerVertrag>, SchreibeRegister<CSpielerVertrag>},
    {"verletzungen", LiesRegister<CVerletzung>, SchreibeRegister<CVerletzung>},
    {"termine", LiesRegister<CTermine>, SchreibeRegister<CTermine>},
    {"trainingslager", LiesRegister<CTrainingslager>, SchreibeRegister<CTrainingslager>},
    {"stadien", LiesRegister<CStadion>, SchreibeRegister<CStadion>},
    {"kader", LiesMit<CKader, CKader::LiesAusStrom>, SchreibeRegister<CKader>},
    {"vereine", LiesRegister<CVerein>, SchreibeRegister<CVerein>},
    {"vereinsbestandteile", LiesRegister<CVereinsbestandteileUser>, SchreibeRegister<CVereinsbestandteileUser>},
    {"vereinsgelaende", LiesRegister<CVereinsgelaende>, SchreibeRegister<CVereinsgelaende>},
    {"investitionen", LiesRegister<CInvestmentCompound>, SchreibeRegister<CInvestmentCompound>},
    {"sonstige_gelaende", LiesRegister<CMiscCompound>, SchreibeRegister<CMiscCompound>},
    {"pokale", LiesMit<CPokal, CPokal::LiesPokal>, CPokal::SaveAlle},
    {"werbepartner", LiesMit<CWerbepartner, CWerbepartner::CreateFromStream>, CWerbepartner::SaveAlle},
    {"werbevertraege", LiesWerbevertraege, CWerbevertrag::SaveAlle},
    {"trainervertraege", LiesRegister<CTrainerVertrag>, SchreibeRegister<CTrainerVertrag>},
    {"werbeangebote", LiesRegister<CWerbeangebot>, SchreibeRegister<CWerbeangebot>},
    {"boerse", LiesBoerse, SchreibeBoerse, true},
    {"stadionnamen", LiesRegister<CStadionnamevertrag>, SchreibeRegister<CStadionnamevertrag>},
    {"tabellen", LiesRegister<CTabelle>, SchreibeRegister<CTabelle>},
    {"sperren", LiesRegister<CSpielerSperre>, SchreibeRegister<CSpielerSperre>},
    {"texte_personen", LiesTexte<TextArt::Person>, SchreibeTexte<TextArt::Person>},
    {"verhandlungen", LiesRegister<NVerhandlung::CVerhandlung>, SchreibeRegister<NVerhandlung::CVerhandlung>},
    {"spiel", LiesLogik, SchreibeLogik, true},
};
constexpr std::size_t ANZAHL = std::size(ABSCHNITTE);

/// The sound sections of the game that the world has after its first matchday, as a savegame holds them.
std::vector<Bytes>& GesundeAbschnitte() {
    static std::vector<Bytes> abschnitte;
    return abschnitte;
}

/// A savegame stream without chunks, over the bytes in memory.
void Lies(void (*leser)(CSpielstand*), const std::uint8_t* daten, std::size_t groesse) {
    std::FILE* const datei = groesse > 0 ? fmemopen(const_cast<std::uint8_t*>(daten), groesse, "rb") : std::tmpfile();
    if (!datei) std::abort();
    CSpielstand strom;
    strom.StorageFile(datei);
    leser(&strom);
    strom.CloseStorageFile();
    std::fclose(datei);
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

/// Seeds: each sound section, cut to its first records where it is long; the reader sees the count and the cut.
void SchreibeSaat(const std::string& ordner) {
    std::filesystem::create_directories(ordner);
    constexpr std::size_t kGroesste = 16 << 10;
    for (std::size_t i = 0; i < ANZAHL; ++i) {
        Bytes saat = {static_cast<std::uint8_t>(i)};
        const Bytes& abschnitt = GesundeAbschnitte()[i];
        saat.insert(saat.end(), abschnitt.begin(), abschnitt.begin() + std::min(abschnitt.size(), kGroesste));
        SchreibeDatei(ordner + "/" + ABSCHNITTE[i].name, saat.data(), saat.size());
    }
}

constexpr int kEingabenJeWelt = 1000;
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

/// The world as the savegame holds it, and then the records read since the last time go; whatever they would still
/// change by their IDs is the new world's, which nobody looks at before the next input.
void LadeWelt() {
    CWelt& welt = CWelt::Get();
    if (welt.Lade(welt.Ordner() + "/gespielt.sav") != 0) {
        std::fputs("the sound game no longer loads\n", stderr);
        std::abort();
    }
    Gelesene().clear();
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

/// The input: [section u8] and the bytes of that section.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    // The records read leave traces in the world (links, statistics by player ID, entries of the change list),
    // which a fresh load wipes now and then.
    if (++g_iEingaben > kEingabenJeWelt || BelegtMb() > kHoechstensMb) {
        g_iEingaben = 0;
        LadeWelt();
    }
    const std::size_t nummer = daten[0] % ANZAHL;
    const SAbschnitt& abschnitt = ABSCHNITTE[nummer];
    Lies(abschnitt.lies, daten + 1, groesse - 1);
    if (abschnitt.ganzesSpiel) {
        const Bytes& gesund = GesundeAbschnitte()[nummer];
        Lies(abschnitt.lies, gesund.data(), gesund.size());
    }
    return 0;
}
