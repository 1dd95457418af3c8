// The shipped data files, the world database, the world caches, the event scripts and the files that a user may
// write (the options and pokale.ini), each replaced by the input and read again by the code that reads it; then the
// world plays on with what was read. Every file is put back before the next input.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "Welt.h"

#include "clubs/Verein.h"
#include "communication/Interviews.h"
#include "communication/Pressekonferenz.h"
#include "economy/Fanartikelagentur.h"
#include "economy/Werbepartner.h"
#include "foundation/NamenGenerator.h"
#include "foundation/Pruefsumme.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "newspaper/ZeitungVelka.h"
#include "platform/Text.h"
#include "scripting/PythonHandler.h"
#include "stadium/Compound.h"
#include "stadium/Property.h"
#include "statistics/StatistikInternational.h"
#include "teams/Team.h"
#include "training/Trainerpruefung.h"
#include "training/Training.h"
#include "training/Trainingslager.h"
#include "training/Wochentrainingsplan.h"
#include "world/Landkarte.h"
#include "world/Platzierung.h"
#include "world/Spielplan.h"
#include "worldgen/DBLoader.h"
#include "worldgen/LumoExporter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <list>
#include <string_view>
#include <utility>

using namespace NFuzz;

namespace {

std::int32_t g_iLandDatei = 0;

void LiesCaches() {
    CLumoExporter cache;
    std::vector<SDBLand> laender;
    SDBWelt welt;
    std::vector<SDBVerband> verbaende;
    std::vector<SDBSponsor> sponsoren;
    std::vector<SDBCity> cities;
    cache.CheckLaenderHeader();
    cache.LoadLaender(laender, welt);
    cache.LoadVerbaende(verbaende);
    cache.LoadSponsoren(sponsoren);
    cache.LoadCities(cities);
    std::vector<SDBLand> ausCache;
    GetLogik()->GetLaenderAusCache(&ausCache);
}

void LiesLand() {
    CLumoExporter cache;
    if (!cache.OpenLand(g_iLandDatei)) return;
    std::vector<SDBLiga> ligen;
    std::list<SLandEintrag> personen;
    std::vector<SDBSpielername> namen;
    std::vector<SDBVereinsperson> vereinspersonen;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> freie;
    cache.ReadLigen(ligen);
    cache.ReadLandEintraege(personen);
    cache.ReadSpielernamen(namen);
    cache.ReadVereinspersonen(vereinspersonen);
    cache.ReadFreieVereine(freie);
    for (const auto& [staerke, key] : freie) {
        SDBVerein verein;
        SDBTeam profis, amateure;
        cache.ReadVerein(key, verein, profis, amateure);
    }
    cache.CloseLand();
}

void LiesNamen() {
    CNamenGenerator namen;
    if (!namen.Open(CLumoExporter().Lies("namens_pool.bin"), "namens_pool.bin")) return;
    std::u16string name;
    for (int typ = 1; typ <= ANZAHL_LAENDERTYPEN; ++typ)
        namen.GetZufallsName(static_cast<NSpielkern_dll::LaenderTyp>(typ), name, typ % 2 == 0);
}

/// The registry keeps each compound file once read: it starts again as the game's start fills it.
template <class Compound>
void NeueCompounds() {
    GetPropertyRegistry()->Clear();
    GetPropertyRegistry()->LoadPropertyFile("Properties/Properties.xml");
    GetPropertyRegistry()->LoadMatrixFile("Properties/DefaultMatrix.xml");
    Compound compound;
}

CUser* Manager() { return GetUser(CWelt::Get().UserId()); }

/// A week read from the file becomes the manager's plan of this week and is trained unit by unit, whatever kinds it
/// names; the computer clubs read the week again when they next choose theirs.
void TrainiereWoche(const std::string& name) {
    CTraining::Freigeben();
    CWochentrainingsplan plan;
    plan.ImportXML(name);
    const CVerein* verein = Manager() ? Manager()->GetVereinObjekt() : nullptr;
    CTeam* team = verein ? Finde<CTeam>(verein->GetProfisId()) : nullptr;
    if (!team) return;
    CDatum montag = Heute();
    montag.SetWochenanfang();
    team->SetTrainingsplanDerWoche(plan, montag.GetKalenderwoche());
    CTraining training;
    training.Vorbereiten(team);
    for (int tag = 0; tag < CWochentrainingsplan::kTage; ++tag) {
        for (const int stunde : CWochentrainingsplan::kStunden) {
            CDatum datum = montag + tag;
            datum.SetOrdnung(stunde);
            if (const TrainingsTyp* typ = training.GetEinheitFuerDatum(team, datum))
                training.TrainiereMannschaft(team, datum, *typ);
        }
    }
}

/// The world database as a new game reads it: the database library is loaded again, reads the file and builds its
/// world, which is exported to caches of their own, so that the world's caches stay those of the shipped database.
void LiesWeltdatenbank() {
    ZerstoereDBLoader();
    SEntwicklerOptionen& optionen = GetEntwicklerOptionen();
    const std::string ordner = std::exchange(optionen.m_strExportOrdner, "Probe.bin");
    CLumoExporter().ExportAll();
    optionen.m_strExportOrdner = ordner;
    ZerstoereDBLoader();
}

/// The options as they were before any options file was read, and the clock's pace with them.
SEntwicklerOptionen g_StandardOptionen;
std::uint32_t g_u32Wochendurchlauf = 0;

/// The options are read as the game object starts, and a game is then loaded with them.
void LiesOptionen() {
    GetEntwicklerOptionen() = g_StandardOptionen;
    GetLogik()->SetWochendurchlauf(g_u32Wochendurchlauf);
    GetLogik()->LoadEntwicklerOptionen();
    // The keys SERVER and CLIENT start a networked game; the next input starts without one.
    GetLogik()->BeendeNetzwerk();
    CWelt::Get().Lade(CWelt::Get().Ordner() + "/grundspiel.sav");
}

constexpr const char* kSkripte[] = {"Velka", "EreignisHandler", "TeamEreignisse"};

/// Each script as the game calls it: the start script, the weekly handler and the dressing-room events.
void LaufeSkripte() {
    {
        // The interpreter keeps the modules it has imported: a changed script is read again.
        const PyGILState_STATE zustand = PyGILState_Ensure();
        PyRun_SimpleString("import importlib, sys\n"
                           "importlib.invalidate_caches()\n"
                           "for m in ('Velka', 'EreignisHandler', 'TeamEreignisse'): sys.modules.pop(m, None)\n");
        PyGILState_Release(zustand);
    }
    const int user = CWelt::Get().UserId();
    CPythonHandler& skripte = *CPythonHandler::Instance();
    skripte.CallFunction("Velka");
    skripte.CallFunction(Format("EreignisHandler %i", user));
    // The front end's command names the event alone; the event it schedules passes the manager.
    skripte.CallEreignisFunction(user, "Team_Streit");
    for (const char* ereignis : {"Team_Mannschaftsabend", "Team_Streit", "Team_Aussprache"})
        skripte.CallFunction(Format("TeamEreignisse:%s %i", ereignis, user));
}

/// The files of a shipped folder, by name.
std::vector<std::string> Ordner(const char* ordner) {
    std::vector<std::string> namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(std::filesystem::path(SPIELKERN_DATEN) / ordner))
        namen.push_back(std::string(ordner) + "/" + eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

std::vector<SDatenDatei> Dateien() {
    std::string cache = CLumoExporter().GetOrdner();
    std::replace(cache.begin(), cache.end(), '\\', '/');
    std::vector<SDatenDatei> dateien = {
        {"Interview.txt",
         [] {
             CInterviews interviews;
             interviews.Load(Manager());
         }},
        {"Pressekonferenz.txt", [] { CPressekonferenz().Load(); }},
        {"trainingslager.txt",
         [] {
             std::vector<std::unique_ptr<CTrainingslager>> angebote;
             CTrainingslager::LadeRegionen(angebote);
         }},
        {"Werbepartnergelder.txt", [] { CWerbepartner::LoadWerbepartnergelder(); }},
        {"5jahreswertung.txt",
         [] {
             if (CStatistikInternational* wertung = GetStatistikInternational()) wertung->LeseFuenfJahresWertung();
         }},
        {"kaderzusammensetzung.xml", [] { CTeam::LeseKaderzusammensetzung(); }},
        {"Spielkern/fanartikel.xml",
         [] {
             for (int kategorie = 0; kategorie < ANZAHL_FANARTIKEL_KATEGORIEN; ++kategorie)
                 CFanartikelagentur::LeseKatalog(static_cast<FanartikelKategorie>(kategorie));
         }},
        {"Properties/Properties.xml", [] { GetPropertyRegistry()->LoadPropertyFile("Properties/Properties.xml"); }},
        {"Properties/DefaultMatrix.xml", [] { GetPropertyRegistry()->LoadMatrixFile("Properties/DefaultMatrix.xml"); }},
        {"Properties/PropertiesStadium.xml", NeueCompounds<CStadiongelaende>},
        {"Properties/PropertiesClub.xml", NeueCompounds<CVereinsgelaende>},
        {"Properties/PropertiesInvestment.xml", NeueCompounds<CInvestmentCompound>},
        {"Properties/PropertiesMisc.xml", NeueCompounds<CMiscCompound>},
        {"Support/012_Deutschland_Regionalkarte.bmp",
         [] {
             CLandkarte karte;
             if (karte.Init(0)) karte.GetAnzahlRegionen();
         }},
        {cache + "/laender.bin", LiesCaches},
        {cache + "/verbaende.bin", LiesCaches},
        {cache + "/sponsoren.bin", LiesCaches},
        {cache + "/Cities.bin", LiesCaches},
        {cache + "/namens_pool.bin", LiesNamen},
        {cache + "/land_" + std::to_string(g_iLandDatei) + ".bin", LiesLand},
    };
    for (const char* frage :
         {"fragen/1 spielstand.txt", "fragen/2 spiellogik.txt", "fragen/3 regeln.txt", "fragen/4 historisch.txt"})
        dateien.push_back({frage, [] { CTrainerpruefung pruefung; }});
    dateien.push_back({"save/SpielkernOptions.ini", LiesOptionen, false});
    dateien.push_back({"pokale.ini", [] { CPlatzierung().Berechne(); }, false});
    // A script that fails is reported by the interpreter's error, which names its module.
    for (const char* skript : kSkripte)
        dateien.push_back({std::string("Skripte/") + skript + ".py", LaufeSkripte, false});
    for (const std::string& name : Ordner("Zeitung"))
        dateien.push_back({name, [] { CZeitungVelka::GetInstance()->Init(); }});
    for (const std::string& name : Ordner("Trainingswochen"))
        dateien.push_back({name, [name] { TrainiereWoche(name); }});
    for (const std::string& name : Ordner("Repertoire")) dateien.push_back({name, [] { CSpielplan::LadeVorlagen(); }});
    // The database library names a file that it cannot read itself, and takes the installed one when the working
    // folder has none.
    dateien.push_back({"Data.Velka/" + GetEntwicklerOptionen().m_strDatendatei, LiesWeltdatenbank, false});
    return dateien;
}

constexpr int kEingabenJeWelt = 200;
int g_iEingaben = 0;

} // namespace

const std::vector<SDatenDatei>& NFuzz::DatenDateien() {
    static const std::vector<SDatenDatei> dateien = Dateien();
    return dateien;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CWelt& welt = CWelt::Get();
    welt.Grundspiel();
    std::vector<SDBLand> laender;
    GetLogik()->GetLaenderAusCache(&laender);
    for (const SDBLand& land : laender)
        if (land.m_iLaenderTyp == static_cast<int>(NSpielkern_dll::LaenderTyp::LUX)) g_iLandDatei = land.m_iDBId;
    DatenDateien();
    g_StandardOptionen = GetEntwicklerOptionen();
    g_u32Wochendurchlauf = GetLogik()->GetWochendurchlauf();
    // A user's scripts in the working folder come before the shipped ones.
    const std::filesystem::path skripte = std::filesystem::path(welt.Ordner()) / "Skripte";
    std::filesystem::create_directories(skripte);
    for (const char* skript : kSkripte) {
        const std::string name = std::string(skript) + ".py";
        std::filesystem::copy_file(std::filesystem::path(SPIELKERN_DATEN) / "Skripte" / name, skripte / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const PyGILState_STATE zustand = PyGILState_Ensure();
    PyObject* const suchpfad = PySys_GetObject("path");
    PyObject* const ordner = PyUnicode_DecodeFSDefault(skripte.c_str());
    if (!suchpfad || !ordner || PyList_Insert(suchpfad, 0, ordner) != 0) {
        std::fputs("the scripts' folder cannot be put on the search path\n", stderr);
        std::abort();
    }
    Py_DECREF(ordner);
    PyGILState_Release(zustand);
    return 0;
}

/// The input: [file u8][its new content]. The file's reader runs, and the world plays a day.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    CWelt& welt = CWelt::Get();
    if (++g_iEingaben > kEingabenJeWelt) {
        g_iEingaben = 0;
        if (welt.Lade(welt.Ordner() + "/grundspiel.sav") != 0) {
            std::fputs("the sound game no longer loads\n", stderr);
            std::abort();
        }
    }
    const SDatenDatei& datei = DatenDateien()[daten[0] % DatenDateien().size()];
    const std::filesystem::path pfad = std::filesystem::path(welt.Ordner()) / datei.name;
    // A cache is the game's own, written to the working folder; a shipped file has none there.
    const bool gab = std::filesystem::exists(pfad);
    const Bytes vorher = gab ? LiesDatei(pfad.string()) : Bytes{};
    std::filesystem::create_directories(pfad.parent_path());
    // A cache is read only with the checksum at its end: the input gets one in place of its own, so that it reaches
    // the cache's readers.
    std::string cache = CLumoExporter().GetOrdner();
    std::replace(cache.begin(), cache.end(), '\\', '/');
    if (datei.name.starts_with(cache + "/")) {
        std::string_view inhalt(reinterpret_cast<const char*>(daten + 1), groesse - 1);
        if (NPruefsumme::Pruefe(inhalt) != NPruefsumme::Schluss::Fehlt) inhalt.remove_suffix(NPruefsumme::SCHLUSS);
        const std::string versiegelt = NPruefsumme::MitPruefsumme(inhalt);
        SchreibeDatei(pfad.string(), reinterpret_cast<const std::uint8_t*>(versiegelt.data()), versiegelt.size());
    } else {
        SchreibeDatei(pfad.string(), daten + 1, groesse - 1);
    }
    datei.lies();
    welt.Spiele(24);

    if (gab)
        SchreibeDatei(pfad.string(), vorher.data(), vorher.size());
    else
        std::filesystem::remove(pfad);
    datei.lies();
    return 0;
}
