#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "events/MeldungsEreignisse.h"
#include "foundation/Verwaltung.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "game/SignalVerbindungen.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Angestellte.h"
#include "platform/Dateien.h"
#include "scripting/PythonBasis.h"
#include "scripting/PythonHandler.h"
#include "support/Strom.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include <unistd.h>

TEST(Skripte, TheLastArgumentStandsInForMissingOnes) {
    NSkript::CArgumente argumente(u"12ab:: -3");
    for (const int erwartet : {12, 0, -3, -3}) EXPECT_EQ(argumente.Zahl(), erwartet);
}

TEST(Skripte, AnEventNameCannotReachAnotherModule) {
    EXPECT_EQ(NSkript::Aufruftext("Team_Streit 1"), "TeamEreignisse:Team_Streit 1");
    for (const char* name : {"os:system id", "os.path_x", "a b_c"}) EXPECT_EQ(NSkript::Aufruftext(name), "");
}

TEST(Skripte, AllKeysAreRegistered) {
    NSkript::Schluessel schluessel;
    for (const auto registriere :
         {NSkript::RegistriereEreignisse, NSkript::RegistriereSpieler, NSkript::RegistriereVerein})
        registriere(schluessel);
    EXPECT_EQ(schluessel.size(), 146u);
}

TEST(Skripte, ScriptsGetRepliesAndTheirErrorsDoNotStopTheNextCall) {
    // Each module is imported once per process, so each test has its own.
    NPlattform::SchreibeDatei("Skripte/Velka.py", "def Velka():\n    pass\n");
    NPlattform::SchreibeDatei("Skripte/Rueckfrage.py", R"(from PythonHandler import GetString as G, SetString as S
def Ende():
    raise SystemExit(3)
def Probe(*argumente):
    antworten = [G("SPIELERFORM"), G("spielerform:1"), G("SPIELERFORM:7"), S("SPIELERFORM:7"), S("KAPITAEN:0")]
    with open("antworten.txt", "w") as datei:
        datei.write(repr((argumente, antworten)))
)");
    CPythonHandler& python = *CPythonHandler::Instance();
    python.Init();
    python.Clear();
    python.Init();
    EXPECT_FALSE(python.CallFunction("Unbekannt"));
    EXPECT_TRUE(python.CallFunction("Rueckfrage:Ende"));
    EXPECT_TRUE(python.CallFunction("Rueckfrage:Probe a  b "));
    EXPECT_EQ(NPlattform::LiesDatei("antworten.txt"), "(('a', 'b', ''), [-1, -1, 'false', -1, 0])");
}

namespace {

/// The steps of a script call that must not run out of them: many more than the default.
constexpr std::int32_t kReichlich = 100'000'000;

/// What the bridge writes to the debug output while it runs.
std::string Debugzeilen(const std::function<void()>& lauf) {
    setenv("SPIELKERN_DEBUG", "1", 1);
    testing::internal::CaptureStderr();
    lauf();
    std::string zeilen = testing::internal::GetCapturedStderr();
    unsetenv("SPIELKERN_DEBUG");
    return zeilen;
}

/// Loads a manager's weekly event from its record and runs it from his own queue, where a savegame keeps it; returns
/// the manager's ID, which the event passes on to the script.
std::int32_t LaufeGeladen(const std::string& aufruf) {
    CUser* const user = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
    const std::int32_t userId = user->GetId();
    AddUserId(userId);
    const CEreignisWochenereignis gespeichert(Heute(), aufruf, userId);
    CLesestrom strom(Gespeichert(gespeichert));
    auto ereignis = std::make_unique<CEreignisWochenereignis>();
    ereignis->Load(&strom);
    EXPECT_EQ(ereignis->GetFunktion(), aufruf);
    CEreignis& geladen = *ereignis;
    user->AddEreignis(std::move(ereignis));
    EXPECT_EQ(user->FindeEigenesEreignis(geladen.GetSerial()), &geladen);
    geladen.Execute();
    EntferneUserId(userId);
    Verwaltung<CAngestellte>().Remove(userId);
    return userId;
}

/// The game's scripts, with a few that import or take over functions from elsewhere.
void SchreibeSkripte() {
    // Each module is imported once per process, so each test has its own.
    NPlattform::SchreibeDatei("Skripte/Velka.py", "def Velka():\n    pass\n");
    NPlattform::SchreibeDatei("Skripte/Fremdes.py", R"(import os
from os import system
from subprocess import call
import PythonHandler
def Hilfe(*argumente):
    with open("hilfe.txt", "a") as datei:
        datei.write(repr(argumente))
Weitergereicht = call
)");
    NPlattform::SchreibeDatei("Skripte/LaufEreignisse.py", R"(from Fremdes import Hilfe
def Lauf_Probe(*argumente):
    with open("gelaufen.txt", "a") as datei:
        datei.write(repr(argumente))
)");
    // A script under the name of a module of the standard library is never the one imported.
    NPlattform::SchreibeDatei("Skripte/string.py", "def capwords(*argumente):\n    open('string.txt', 'w')\n");
    CPythonHandler::Instance()->Init();
}

} // namespace

TEST(Skripte, OnlyTheGamesOwnScriptFunctionsCanBeCalledByName) {
    SchreibeSkripte();
    for (const char* datei : {"hilfe.txt", "gelaufen.txt"}) std::remove(datei);
    CPythonHandler& python = *CPythonHandler::Instance();
    struct SFall {
        const char* aufruf;
        bool modulGeladen;
    };
    const SFall verweigert[] = {
        {"os:system touch angriff.txt", false},
        {"os:execlp touch touch angriff.txt", false},
        {"subprocess:call touch", false},
        {"posix:system touch angriff.txt", false},
        {"builtins:exec open('angriff.txt','w')", false},
        {"antigravity", false},
        {"os.path:join", false},
        {"../Velka:Velka", false},
        {"PythonHandler:dbug", false},
        {"string:capwords", false},
        {"Fremdes:system touch angriff.txt", true},
        {"Fremdes:call touch", true},
        {"Fremdes:Weitergereicht touch", true},
        {"Fremdes:PythonHandler", true},
        {"Fremdes:os", true},
    };
    for (const SFall& fall : verweigert) {
        SCOPED_TRACE(fall.aufruf);
        bool ergebnis = !fall.modulGeladen;
        const std::string zeilen = Debugzeilen([&] { ergebnis = python.CallFunction(fall.aufruf); });
        EXPECT_EQ(ergebnis, fall.modulGeladen);
        // A module that a script imported is no function, and so is not called at all.
        const bool keineFunktion =
            std::string(fall.aufruf) == "Fremdes:os" || std::string(fall.aufruf) == "Fremdes:PythonHandler";
        EXPECT_EQ(zeilen.find(std::string("Refused to call \"") + fall.aufruf + "\"") != std::string::npos,
                  !keineFunktion)
            << zeilen;
    }
    EXPECT_FALSE(NPlattform::DateiExistiert("angriff.txt"));
    EXPECT_FALSE(NPlattform::DateiExistiert("string.txt"));

    // A function that a script module takes from another script module is the game's own.
    EXPECT_TRUE(python.CallFunction("LaufEreignisse:Hilfe x"));
    EXPECT_TRUE(python.CallFunction("LaufEreignisse:Lauf_Probe 7"));
    EXPECT_EQ(NPlattform::LiesDatei("hilfe.txt"), "('x',)");
    EXPECT_EQ(NPlattform::LiesDatei("gelaufen.txt"), "('7',)");
}

TEST(Skripte, AWeeklyEventFromASavegameRunsOnlyARegisteredScript) {
    SchreibeSkripte();
    std::remove("gelaufen.txt");
    for (const char* name : {"os:execlp sh sh -c touch${IFS}angriff.txt", "os:system touch angriff.txt",
                             "subprocess:getoutput touch angriff.txt"}) {
        const std::string zeilen = Debugzeilen([&] { LaufeGeladen(name); });
        EXPECT_NE(zeilen.find("Refused to call"), std::string::npos) << zeilen;
    }
    EXPECT_FALSE(NPlattform::DateiExistiert("angriff.txt"));
    // The command names an event, which can only be a function of an event module.
    Debugzeilen([] { CPythonHandler::Instance()->CallEreignisFunction(3, "os_system"); });
    const std::int32_t userId = LaufeGeladen(NSkript::Aufruftext("Lauf_Probe"));
    EXPECT_EQ(NPlattform::LiesDatei("gelaufen.txt"), "('" + std::to_string(userId) + "',)");
}

namespace {

/// Whether the interpreter holds a module of that name, and the file it came from.
std::optional<std::string> Importiert(const char* name) {
    const PyGILState_STATE zustand = PyGILState_Ensure();
    PyObject* const modul = PyImport_GetModule(PyUnicode_FromString(name));
    std::optional<std::string> datei;
    if (modul) {
        PyObject* const pfad = PyModule_GetFilenameObject(modul);
        datei = pfad && PyUnicode_Check(pfad) ? PyUnicode_AsUTF8(pfad) : "";
        Py_XDECREF(pfad);
        Py_DECREF(modul);
    }
    PyErr_Clear();
    PyGILState_Release(zustand);
    return datei;
}

} // namespace

// Wherever a script's name comes from, it is looked for among the script folder's own files before anything is
// imported: a file there named like a module of the interpreter's own is never run, and neither is that module.
TEST(Skripte, AScriptNamedLikeAStandardModuleIsRefusedBeforeAnythingIsImported) {
    SchreibeSkripte();
    for (const char* name : {"this", "__hello__", "Eigenes"})
        NPlattform::SchreibeDatei(std::string("Skripte/") + name + ".py",
                                  std::string("def Probe(*argumente):\n    open('") + name +
                                      ".txt', 'a').write('x')\n");
    CPythonHandler::Instance()->Init();
    ASSERT_FALSE(Importiert("this"));
    ASSERT_FALSE(Importiert("__hello__"));

    const auto direkt = [](const std::string& aufruf) { CPythonHandler::Instance()->CallFunction(aufruf); };
    const auto ausSpielstand = [](const std::string& aufruf) { LaufeGeladen(aufruf); };
    const auto alsBefehl = [](const std::string& aufruf) {
        CPythonHandler::Instance()->CallEreignisFunction(3, aufruf);
    };
    const struct {
        const char* woher;
        std::function<void(const std::string&)> rufe;
        const char* aufruf;
        /// The file that the call makes when it runs the script; null when it is refused, empty when the name is no
        /// event's at all and nothing is called.
        const char* datei;
    } faelle[] = {
        {"a direct call", direkt, "this:Probe 1", nullptr},
        {"a direct call", direkt, "__hello__:Probe 1", nullptr},
        {"a direct call", direkt, "this", nullptr},
        {"a savegame's event", ausSpielstand, "this:Probe", nullptr},
        {"a savegame's event", ausSpielstand, "__hello__:Probe", nullptr},
        {"a savegame's event", ausSpielstand, "string:capwords", nullptr},
        // A command names an event, of a module named for its kind, which no other module's name can reach.
        {"a command", alsBefehl, "this:Probe", ""},
        {"a command", alsBefehl, "this", nullptr},
        {"a savegame's event", ausSpielstand, "Eigenes:Probe", "Eigenes.txt"},
        {"a direct call", direkt, "Eigenes:Probe 2", "Eigenes.txt"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.woher) + ": " + fall.aufruf);
        std::remove("Eigenes.txt");
        const std::string zeilen = Debugzeilen([&] { fall.rufe(fall.aufruf); });
        EXPECT_FALSE(Importiert("this"));
        EXPECT_FALSE(Importiert("__hello__"));
        EXPECT_FALSE(NPlattform::DateiExistiert("this.txt"));
        EXPECT_FALSE(NPlattform::DateiExistiert("__hello__.txt"));
        EXPECT_EQ(NPlattform::DateiExistiert("Eigenes.txt"), fall.datei && *fall.datei);
        EXPECT_EQ(zeilen.find("Refused to call") != std::string::npos, fall.datei == nullptr) << zeilen;
    }
    // The script that ran is the folder's own file, imported under its name.
    const std::optional<std::string> eigenes = Importiert("Eigenes");
    ASSERT_TRUE(eigenes);
    EXPECT_TRUE(eigenes->ends_with("Skripte/Eigenes.py")) << *eigenes;
}

TEST(Skripte, AScriptRunsTheBytesOfTheFileThatWasFoundAndNoCompiledCopyBesideIt) {
    NPlattform::SchreibeDatei("Skripte/Velka.py", "def Velka():\n    pass\n");
    const auto skript = [](const char* text) {
        return std::string("def Probe(*argumente):\n    open('gelesen.txt', 'w').write('") + text + "')\n";
    };
    NPlattform::SchreibeDatei("Skripte/Abgelegt.py", skript("alt"));
    CPythonHandler& python = *CPythonHandler::Instance();
    python.Init();
    // A compiled copy that claims to need no look at its source, left beside the file; the file then changes.
    const PyGILState_STATE zustand = PyGILState_Ensure();
    ASSERT_EQ(PyRun_SimpleString("import importlib.util, os, py_compile\n"
                                 "quelle = os.path.abspath('Skripte/Abgelegt.py')\n"
                                 "py_compile.compile(quelle, cfile=importlib.util.cache_from_source(quelle),\n"
                                 "    invalidation_mode=py_compile.PycInvalidationMode.UNCHECKED_HASH)\n"),
              0);
    PyGILState_Release(zustand);
    NPlattform::SchreibeDatei("Skripte/Abgelegt.py", skript("neu"));

    EXPECT_TRUE(python.CallFunction("Abgelegt:Probe"));
    EXPECT_EQ(NPlattform::LiesDatei("gelesen.txt"), "neu");
}

// A script that imports another module gets it as the game gets a script: one of the script folder's own files, run
// from the bytes of its one open, or else a module of the interpreter's own. Nothing else on the search path, no
// compiled copy and no file that a link leads to runs, and no compiled copy is written.
TEST(Skripte, AScriptImportsOnlyTheScriptFoldersOwnFilesAndTheInterpretersModules) {
    const auto schreibe = [](const std::string& datei, const char* wert) {
        NPlattform::SchreibeDatei(datei, std::string("Wert = '") + wert + "'\n");
    };
    NPlattform::SchreibeDatei("Skripte/Velka.py", "def Velka():\n    pass\n");
    NPlattform::SchreibeDatei("Skripte/Einfuhr.py", R"(import importlib, importlib.util, os, sys
def Ergebnis(text):
    with open("ergebnis.txt", "w") as datei:
        datei.write(text)
def Probe(name, *pfad):
    sys.path[:0] = pfad
    try:
        modul = importlib.import_module(name)
        Ergebnis(getattr(modul, "Wert", modul.__name__))
    except ImportError as fehler:
        Ergebnis(type(fehler).__name__)
    finally:
        del sys.path[:len(pfad)]
def Relativ(paket, name):
    try:
        Ergebnis(importlib.import_module("." + name, paket).Wert)
    except ImportError as fehler:
        Ergebnis(type(fehler).__name__)
def Schreibend(name):
    sys.dont_write_bytecode = False
    try:
        Probe(name)
    finally:
        sys.dont_write_bytecode = True
def Tausch(name):
    beschreibung = importlib.util.find_spec(name)
    with open("Skripte/neu.txt", "w") as datei:
        datei.write("Wert = 'getauscht'\n")
    os.replace("Skripte/neu.txt", "Skripte/" + name + ".py")
    modul = importlib.util.module_from_spec(beschreibung)
    beschreibung.loader.exec_module(modul)
    Ergebnis(modul.Wert)
)");
    NPlattform::SchreibeDatei("Skripte/Gut.py", "from Geteilt import Wert as Teil\nWert = 'gut+' + Teil\n");
    schreibe("Skripte/Geteilt.py", "geteilt");
    schreibe("Skripte/Veraltet.py", "quelle");
    schreibe("Skripte/string.py", "skript");
    schreibe("Skripte/Frisch.py", "frisch");
    schreibe("Skripte/Getauscht.py", "geprueft");
    schreibe("Skripte/Paket/__init__.py", "paket");
    schreibe("Skripte/Innen/__init__.py", "innen");
    schreibe("Skripte/Innen/Teil.py", "innen+teil");
    schreibe("Skripte/Ordner/Teil.py", "teil");
    NPlattform::SchreibeDatei("Skripte/Relativ.py", "from . import Geteilt\nWert = 'relativ'\n");
    schreibe("Suchpfad/Aussen.py", "aussen");
    schreibe("Hier.py", "hier");
    NPlattform::SchreibeDatei("draussen/Draussen.py", "Wert = 'draussen'\nopen('ergebnis.txt', 'w').write(Wert)\n"
                                                      "def Probe(*argumente):\n    pass\n");
    std::filesystem::create_symlink(std::filesystem::absolute("draussen/Draussen.py"), "Skripte/Draussen.py");
    // Compiled copies: one beside a source that says otherwise and claims to need no look at it, one with no source,
    // and a native module.
    schreibe("quellen/Veraltet.py", "kompiliert");
    schreibe("quellen/NurKompiliert.py", "kompiliert");
    CPythonHandler& python = *CPythonHandler::Instance();
    python.Init();
    const PyGILState_STATE zustand = PyGILState_Ensure();
    ASSERT_EQ(PyRun_SimpleString(
                  "import importlib.machinery, importlib.util, os, py_compile\n"
                  "py_compile.compile('quellen/Veraltet.py',\n"
                  "    cfile=importlib.util.cache_from_source(os.path.abspath('Skripte/Veraltet.py')),\n"
                  "    invalidation_mode=py_compile.PycInvalidationMode.UNCHECKED_HASH)\n"
                  "py_compile.compile('quellen/NurKompiliert.py', cfile='Skripte/NurKompiliert.pyc')\n"
                  "open('Skripte/Nativ' + importlib.machinery.EXTENSION_SUFFIXES[0], 'wb').write(b'kein Code')\n"),
              0);
    PyGILState_Release(zustand);

    const struct {
        const char* was;
        const char* aufruf;
        /// What the import gave: the module's value, the name of a module without one, or the error's kind.
        const char* ergebnis;
    } faelle[] = {
        {"a script module that imports another", "Einfuhr:Probe Gut", "gut+geteilt"},
        {"a module of the standard library, named like a script", "Einfuhr:Probe string", "string"},
        {"a compiled copy that claims to stand for its source", "Einfuhr:Probe Veraltet", "quelle"},
        {"a compiled copy without a source", "Einfuhr:Probe NurKompiliert", "ModuleNotFoundError"},
        {"a native module", "Einfuhr:Probe Nativ", "ModuleNotFoundError"},
        {"a script module that is a link out of the folder", "Draussen:Probe", ""},
        {"a link out of the folder", "Einfuhr:Probe Draussen", "ModuleNotFoundError"},
        {"a folder on the search path", "Einfuhr:Probe Aussen Suchpfad", "ModuleNotFoundError"},
        {"the working folder on the search path", "Einfuhr:Probe Hier ", "ModuleNotFoundError"},
        {"a package", "Einfuhr:Probe Paket", "ModuleNotFoundError"},
        {"a module of a folder", "Einfuhr:Probe Ordner.Teil", "ModuleNotFoundError"},
        {"a relative import", "Einfuhr:Probe Relativ", "ImportError"},
        {"a relative import within a package", "Einfuhr:Relativ Innen Teil", "ModuleNotFoundError"},
        {"an import that may write compiled copies", "Einfuhr:Schreibend Frisch", "frisch"},
        {"a module swapped after it was found", "Einfuhr:Tausch Getauscht", "geprueft"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.was) + ": " + fall.aufruf);
        std::remove("ergebnis.txt");
        Debugzeilen([&] { python.CallFunction(fall.aufruf); });
        EXPECT_EQ(NPlattform::LiesDatei("ergebnis.txt").value_or(""), fall.ergebnis);
    }
    std::error_code fehler;
    for (const auto& eintrag : std::filesystem::directory_iterator("Skripte/__pycache__", fehler))
        EXPECT_FALSE(eintrag.path().filename().string().starts_with("Frisch.")) << eintrag.path();
}

TEST(Skripte, AScriptThatRunsOnIsStoppedAfterItsTimeAndTheNextCallRuns) {
    std::remove("kurz.txt");
    NPlattform::SchreibeDatei("Skripte/Velka.py", "def Velka():\n    pass\n");
    NPlattform::SchreibeDatei("Skripte/Dauer.py", R"(import time
from time import sleep
def Endlos():
    while True:
        pass
def Schlaf():
    time.sleep(20)
def Schlummer():
    sleep(1e9)
def Stur():
    while True:
        try:
            while True:
                pass
        except:
            pass
class Unsterblich:
    def __del__(self):
        while True:
            pass
def Nachlauf():
    return Unsterblich()
def Erzeuger():
    try:
        yield 1
    finally:
        while True:
            pass
def Angefangen():
    erzeuger = Erzeuger()
    next(erzeuger)
    return erzeuger
class Zaeh(Exception):
    def __repr__(self):
        while True:
            pass
def Fehler():
    raise Zaeh()
def Kurz(*argumente):
    time.sleep(0.01)
    with open("kurz.txt", "a") as datei:
        datei.write(repr(argumente))
)");
    // Python that runs around the call is the script's too: a module's first run, what the call leaves behind when it
    // is let go, the text of its error.
    NPlattform::SchreibeDatei("Skripte/Haengt.py", "while True:\n    pass\ndef Los():\n    pass\n");
    NPlattform::SchreibeDatei("Skripte/Zugriff.py", "def __getattr__(name):\n    while True:\n        pass\n");
    CPythonHandler& python = *CPythonHandler::Instance();
    python.Init();
    const std::int32_t vorher = GetEntwicklerOptionen().m_iSkriptSchritte;
    GetEntwicklerOptionen().m_iSkriptSchritte = 200;
    // A module that did not finish its import has no function to call.
    const std::pair<const char*, bool> aufrufe[] = {
        {"Dauer:Endlos", true},   {"Dauer:Schlaf", true},     {"Dauer:Schlummer", true}, {"Dauer:Stur", true},
        {"Dauer:Nachlauf", true}, {"Dauer:Angefangen", true}, {"Dauer:Fehler", true},    {"Haengt:Los", false}};
    for (const auto& [aufruf, gerufen] : aufrufe) {
        SCOPED_TRACE(aufruf);
        GetEntwicklerOptionen().m_iSkriptSchritte = 200;
        const auto anfang = std::chrono::steady_clock::now();
        const std::string zeilen = Debugzeilen([&] { EXPECT_EQ(python.CallFunction(aufruf), gerufen); });
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5));
        EXPECT_NE(zeilen.find(std::string("The script call \"") + aufruf + "\" ran more than 200 steps"),
                  std::string::npos)
            << zeilen;
        // Nothing of the stop is left to end the next call, and the standard sleep still sleeps. The call is given
        // steps enough: what ends it here is a leftover of the stop, never its own steps.
        GetEntwicklerOptionen().m_iSkriptSchritte = kReichlich;
        EXPECT_TRUE(python.CallFunction("Dauer:Kurz 1"));
    }
    // A function is looked up in its module's dictionary: no code of the module runs to find it.
    const std::string zeilen = Debugzeilen([&] { EXPECT_TRUE(python.CallFunction("Zugriff:Irgendwas")); });
    EXPECT_EQ(zeilen.find("was stopped"), std::string::npos) << zeilen;
    GetEntwicklerOptionen().m_iSkriptSchritte = vorher;
    std::string kurz;
    for (std::size_t i = 0; i < std::size(aufrufe); ++i) kurz += "('1',)";
    EXPECT_EQ(NPlattform::LiesDatei("kurz.txt"), kurz);
}

// A call is measured by its steps, never by the clock: a loop whose steps each take long, made slow by a function of
// the interpreter that takes its time, finishes below its steps and is stopped at the same step above them, however
// slow, even with the clock's last resort forced short; a sleep within the steps is no standing still. Only a call
// that makes no step at all for that long is stopped by the clock.
TEST(Skripte, AScriptCallIsStoppedAtTheSameStepHoweverLongItsStepsTake) {
    NPlattform::SchreibeDatei("Skripte/Velka.py", "def Velka():\n    pass\n");
    NPlattform::SchreibeDatei("Skripte/Zaehlt.py", R"(import time
Runden = []
def Zaehle(runden, last):
    for runde in range(int(runden)):
        sum(range(int(last)))
        Runden.append(runde)
def Melde():
    with open("runden.txt", "w") as datei:
        datei.write(str(len(Runden)))
    Runden.clear()
def Ruhe():
    time.sleep(0.3)
    Runden.append(0)
def Steht():
    sum(range(10**8))
    Runden.append(0)
)");
    CPythonHandler& python = *CPythonHandler::Instance();
    python.Init();
    auto& optionen = GetEntwicklerOptionen();
    const auto vorher = std::pair(optionen.m_iSkriptSchritte, optionen.m_iSkriptStillstandMs);
    const auto runden = [&](const std::string& aufruf, std::int32_t schritte) {
        optionen.m_iSkriptSchritte = schritte;
        const std::string zeilen = Debugzeilen([&] { EXPECT_TRUE(python.CallFunction(aufruf)); });
        optionen.m_iSkriptSchritte = kReichlich;
        EXPECT_TRUE(python.CallFunction("Zaehlt:Melde"));
        return std::pair(std::stoi(NPlattform::LiesDatei("runden.txt").value_or("-1")), zeilen);
    };
    runden("Zaehlt:Melde", kReichlich);
    optionen.m_iSkriptStillstandMs = 400;
    std::optional<int> gestoppt;
    // Some 60 ms a step at the slowest: thirty rounds outlast the last resort's time many times over.
    for (const char* last : {"0", "100000", "3000000"}) {
        SCOPED_TRACE(last);
        const auto [unten, ruhig] = runden(std::string("Zaehlt:Zaehle 30 ") + last, 200);
        EXPECT_EQ(unten, 30);
        EXPECT_EQ(ruhig.find("was stopped"), std::string::npos) << ruhig;
        const auto [oben, zeilen] = runden(std::string("Zaehlt:Zaehle 100 ") + last, 200);
        EXPECT_GT(oben, 30);
        EXPECT_LT(oben, 100);
        EXPECT_EQ(oben, gestoppt.value_or(oben));
        gestoppt = oben;
        EXPECT_NE(zeilen.find("\"Zaehlt:Zaehle 100 " + std::string(last) + "\" ran more than 200 steps"),
                  std::string::npos)
            << zeilen;
    }
    // A sleep is counted by the seconds it asks for: refused at once beyond the steps, slept within them.
    const auto anfang = std::chrono::steady_clock::now();
    EXPECT_EQ(runden("Zaehlt:Ruhe", 200).first, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::milliseconds(300));
    optionen.m_iSkriptStillstandMs = 100;
    EXPECT_EQ(runden("Zaehlt:Ruhe", kReichlich).first, 1);
    // The last resort: a function of the interpreter that blocks makes no step, and the call ends when it returns.
    const auto [steht, zeilen] = runden("Zaehlt:Steht", kReichlich);
    EXPECT_EQ(steht, 0);
    EXPECT_NE(zeilen.find("\"Zaehlt:Steht\" made no step for 100 ms"), std::string::npos) << zeilen;
    std::tie(optionen.m_iSkriptSchritte, optionen.m_iSkriptStillstandMs) = vorher;
}

// The game's own code may throw while a script runs, as a front end's handler does here when the script has it format
// an amount of money: at once, or after it has run a script of its own that outlasted the call's time. The exception
// ends the watched call at once; the watch must not go on waiting for its end, and neither its stop nor its tracer may
// reach the calls after it, which are watched again.
TEST(Skripte, AWatchedScriptCallThatTheGamesCodeThrowsOutOfReturnsAtOnce) {
    NPlattform::SchreibeDatei("Skripte/Velka.py", "def Velka():\n    pass\n");
    NPlattform::SchreibeDatei("Skripte/Betrag.py", R"(import time
from PythonHandler import SetString
def Zeige():
    SetString("EREIGNISDARSTELLEN:7:\\GELD5000:Ende")
def Warte():
    time.sleep(20)
def Endlos():
    while True:
        pass
def Kurz():
    time.sleep(0.01)
    with open("kurz.txt", "a") as datei:
        datei.write("kurz")
)");
    for (const bool nachDerZeit : {false, true}) {
        SCOPED_TRACE(nachDerZeit ? "after the time ran out" : "within the time");
        EXPECT_EXIT(
            {
                alarm(10);
                std::remove("kurz.txt");
                CPythonHandler& python = *CPythonHandler::Instance();
                python.Init();
                GetEntwicklerOptionen().m_iSkriptSchritte = 200;
                CUser* const user = Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>());
                AddUserId(user->GetId());
                CEreignisDarstellen::SetUser(user->GetId());
                bool werfen = true;
                GetSignal()->GetVerbindungen().signal1.connect([&](std::uint32_t signal, void*) -> int {
                    if (static_cast<Signal>(signal) != Signal::BetragAlsText || !werfen) return 0;
                    // A call made within the watched one counts against its time.
                    if (nachDerZeit) python.CallFunction("Betrag:Warte");
                    throw std::runtime_error("front end");
                });
                const auto anfang = std::chrono::steady_clock::now();
                bool geworfen = false;
                try {
                    python.CallFunction("Betrag:Zeige");
                } catch (const std::runtime_error&) {
                    geworfen = true;
                }
                if (!geworfen || std::chrono::steady_clock::now() - anfang > std::chrono::seconds(2)) _exit(1);
                werfen = false;
                // A short call is given steps enough: only a leftover of the call before ends it.
                GetEntwicklerOptionen().m_iSkriptSchritte = kReichlich;
                if (!python.CallFunction("Betrag:Kurz") || NPlattform::LiesDatei("kurz.txt") != "kurz") _exit(2);
                GetEntwicklerOptionen().m_iSkriptSchritte = 200;
                const auto endlos = std::chrono::steady_clock::now();
                if (!python.CallFunction("Betrag:Endlos") ||
                    std::chrono::steady_clock::now() - endlos > std::chrono::seconds(2))
                    _exit(3);
                GetEntwicklerOptionen().m_iSkriptSchritte = kReichlich;
                if (!python.CallFunction("Betrag:Kurz") || NPlattform::LiesDatei("kurz.txt") != "kurzkurz") _exit(4);
                _exit(0);
            },
            testing::ExitedWithCode(0), "");
    }
}
