#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "scripting/PythonHandler.h"

#include "foundation/FileHandler.h"
#include "foundation/Log.h"
#include "game/EntwicklerOptionen.h"
#include "platform/Dateien.h"
#include "platform/Modul.h"
#include "platform/System.h"
#include "scripting/PythonBasis.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

using namespace NSkript;

namespace {

struct SFreigabe {
    void operator()(PyObject* objekt) const { Py_DECREF(objekt); }
};
using Objekt = std::unique_ptr<PyObject, SFreigabe>;

/// Holds the interpreter's lock, which a front end that is itself written in Python may have given up.
struct SSperre {
    PyGILState_STATE zustand = PyGILState_Ensure();
    ~SSperre() { PyGILState_Release(zustand); }
};

Schluessel g_Schluessel;

/// The folders of the game's own scripts, as they were put on the interpreter's search path, and the modules that lie
/// in them. Only these modules, and the functions that they define, can be called by name: a name in a savegame, a
/// peer's package or a command can choose among the scripts, never bring its own code or reach the standard library.
std::vector<std::filesystem::path> g_SkriptOrdner;
std::set<std::string> g_SkriptModule;

/// Whether the game started the interpreter. A front end that started it keeps its own imports: only those made on
/// the thread of a running script call are the scripts'.
bool g_bEigenerInterpreter = false;

/// The exception that ends a script that overran its time. It derives from BaseException, so that a script's
/// "except Exception" does not keep it running.
PyObject* g_pZeitueberschreitung = nullptr;

/// An exception that the game's code threw while it answered a script. It never passes through the interpreter, whose
/// frames it would leave half unwound for the next call to crash on: the script's request fails as a Python error,
/// and the exception goes on from the script call once the interpreter has been left. Held with its lock.
std::exception_ptr g_AusnahmeDesSpiels;

/// The running script call and what it may still do. The call is measured in steps, the Python lines and calls that
/// it runs, never in time: it is then stopped at the same step on every machine, however fast or busy.
struct SWache {
    std::mutex mutex;
    std::condition_variable bedingung;
    /// The thread that runs the call; 0 while none runs.
    unsigned long thread = 0;
    bool fertig = true;
    bool abgebrochen = false;
    /// Whether it was the last resort that stopped the call, after it made no step for too long.
    bool stillstand = false;
    /// Whether the counting tracer was put on the thread.
    bool verfolgt = false;
    /// The steps that the call may make; read and counted only on its own thread.
    std::int64_t budget = 0;
    std::atomic<std::int64_t> schritte{0};
    /// Once set, every further step of the call raises the stopping exception.
    std::atomic<bool> gestoppt{false};
    /// While the game sleeps for the script or answers it, the call makes no step and stands not still; each such
    /// pause, when it ends, is a sign of life for the last resort.
    std::atomic<int> ruht{0};
    std::atomic<std::uint64_t> regungen{0};
};
SWache g_Wache;

/// A pause of the running call in the game's own code.
class CRuhe {
public:
    CRuhe() { ++g_Wache.ruht; }
    ~CRuhe() {
        ++g_Wache.regungen;
        --g_Wache.ruht;
    }
    CRuhe(const CRuhe&) = delete;
    CRuhe& operator=(const CRuhe&) = delete;
};

/// Whether the calling thread makes the game's running script call. The world is the game thread's: only the script
/// that the game is calling asks and changes it, while a thread that a script started runs on beside the game.
bool IstImSkriptaufruf() {
    const std::lock_guard sperre(g_Wache.mutex);
    return !g_Wache.fertig && g_Wache.thread == PyThread_get_thread_ident();
}

std::string Darstellung(PyObject* objekt) {
    const Objekt text(objekt ? PyObject_Repr(objekt) : nullptr);
    const char* const zeichen = text ? PyUnicode_AsUTF8(text.get()) : nullptr;
    PyErr_Clear();
    return zeichen ? zeichen : "";
}

/// Logs the pending error with the place where it was raised, and clears it. SystemExit is an error like any other.
void MeldeFehler(const std::string& aufruf) {
    PyObject *typ = nullptr, *wert = nullptr, *verlauf = nullptr;
    PyErr_Fetch(&typ, &wert, &verlauf);
    PyErr_NormalizeException(&typ, &wert, &verlauf);
    const Objekt gehalten[] = {Objekt(typ), Objekt(wert), Objekt(verlauf)};
    std::string datei = aufruf;
    int zeile = 0;
    for (auto* stelle = reinterpret_cast<PyTracebackObject*>(verlauf); stelle; stelle = stelle->tb_next) {
        PyCodeObject* const code = PyFrame_GetCode(stelle->tb_frame);
        datei = Darstellung(code->co_filename);
        zeile = PyCode_Addr2Line(code, stelle->tb_lasti);
        Py_DECREF(code);
    }
    DebugLog("%s:%d: %s", datei, zeile, Darstellung(wert));
}

PyObject* Beantworte(PyObject* argumente, Handler CPythonBasis::*richtung) {
    if (!IstImSkriptaufruf()) {
        PyErr_SetString(PyExc_RuntimeError, "the game answers only the script call that it makes, on its thread");
        return nullptr;
    }
    PyObject* text = nullptr;
    if (!PyArg_ParseTuple(argumente, "U", &text)) return nullptr;
    const Objekt bytes(PyUnicode_AsEncodedString(text, "utf-16-le", "surrogatepass"));
    if (!bytes) return nullptr;
    std::u16string anfrage(PyBytes_Size(bytes.get()) / 2, u'\0');
    std::memcpy(anfrage.data(), PyBytes_AsString(bytes.get()), 2 * anfrage.size());

    // The key text ends at its first NUL.
    CArgumente rest(anfrage.c_str());
    const auto schluessel = rest.HatDoppelpunkt() ? g_Schluessel.find(rest.Wort()) : g_Schluessel.end();
    if (schluessel == g_Schluessel.end()) return PyLong_FromLong(-1);
    const Handler& handler = schluessel->second.*richtung;
    Antwort antwort(0);
    try {
        const CRuhe ruhe;
        if (handler) antwort = handler(rest);
    } catch (...) {
        if (!g_AusnahmeDesSpiels) g_AusnahmeDesSpiels = std::current_exception();
        PyErr_SetString(PyExc_RuntimeError, "the game could not answer");
        return nullptr;
    }
    if (const int* const zahl = std::get_if<int>(&antwort)) return PyLong_FromLong(*zahl);
    const auto& wort = std::get<std::u16string>(antwort);
    int niedrigesByteZuerst = -1;
    return PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(wort.data()), static_cast<Py_ssize_t>(2 * wort.size()),
                                 "surrogatepass", &niedrigesByteZuerst);
}

PyObject* GetString(PyObject*, PyObject* argumente) { return Beantworte(argumente, &CPythonBasis::Get); }
PyObject* SetString(PyObject*, PyObject* argumente) { return Beantworte(argumente, &CPythonBasis::Set); }

PyObject* dbug(PyObject*, PyObject* argumente) {
    NPlattform::DebugAusgabe(Darstellung(argumente));
    Py_RETURN_NONE;
}

int PythonTrace(PyObject*, PyFrameObject*, int ereignis, PyObject* ausnahme) {
    if (ereignis == PyTrace_EXCEPTION) NPlattform::Meldungsfenster("EXCEPTION", Darstellung(ausnahme));
    return 0;
}

bool IstModulname(const std::string& name) {
    const auto erlaubt = [](char c) {
        return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    return !name.empty() && !(name[0] >= '0' && name[0] <= '9') && std::all_of(name.begin(), name.end(), erlaubt);
}

/// Whether the module object was loaded from a file of one of the script folders.
bool LiegtImSkriptOrdner(PyObject* modul) {
    const Objekt datei(PyModule_GetFilenameObject(modul));
    const char* const pfad = datei ? PyUnicode_AsUTF8(datei.get()) : nullptr;
    PyErr_Clear();
    if (!pfad) return false;
    std::error_code fehler;
    const std::filesystem::path ordner = std::filesystem::weakly_canonical(pfad, fehler).parent_path();
    return !fehler && std::find(g_SkriptOrdner.begin(), g_SkriptOrdner.end(), ordner) != g_SkriptOrdner.end();
}

/// A plain function that one of the game's script modules defines.
bool IstSkriptFunktion(PyObject* funktion) {
    if (!PyFunction_Check(funktion)) return false;
    PyObject* const modulname = PyFunction_GetModule(funktion);
    const char* const name = modulname && PyUnicode_Check(modulname) ? PyUnicode_AsUTF8(modulname) : nullptr;
    PyErr_Clear();
    if (!name || !g_SkriptModule.contains(name)) return false;
    PyObject* const modul = PyImport_GetModule(modulname);
    const bool eigen = modul && LiegtImSkriptOrdner(modul);
    Py_XDECREF(modul);
    PyErr_Clear();
    return eigen;
}

/// Adds the folder and the modules in it to the scripts that can be called. The folder that the game starts its scripts
/// from now is the first one looked in: the folders of earlier starts stay for the modules imported from them.
void MerkeSkriptOrdner(const std::string& ordner) {
    std::error_code fehler;
    const std::filesystem::path pfad = std::filesystem::weakly_canonical(ordner, fehler);
    if (fehler) return;
    std::erase(g_SkriptOrdner, pfad);
    g_SkriptOrdner.insert(g_SkriptOrdner.begin(), pfad);
    for (const auto& eintrag : std::filesystem::directory_iterator(pfad, fehler)) {
        const std::filesystem::path datei = eintrag.path();
        if (datei.extension() == ".py" && IstModulname(datei.stem().string()))
            g_SkriptModule.insert(datei.stem().string());
    }
}

bool StarteInterpreter() {
    if (Py_IsInitialized()) return true;
    NPlattform::TeileSymbole(reinterpret_cast<void*>(&Py_IsInitialized));
    PyPreConfig vorab;
    PyPreConfig_InitIsolatedConfig(&vorab);
    vorab.utf8_mode = 1;
    if (PyStatus_Exception(Py_PreInitialize(&vorab))) return false;
    PyConfig konfiguration;
    PyConfig_InitIsolatedConfig(&konfiguration);
    konfiguration.site_import = 0;
    konfiguration.write_bytecode = 0;
    konfiguration.use_hash_seed = 1; // Else the order of a script's sets would differ from run to run.
    konfiguration.hash_seed = 0;
    // Else the standard library would be looked for beside whichever python3 comes first on the PATH.
    PyConfig_SetBytesString(&konfiguration, &konfiguration.home, SPIELKERN_PYTHON_HOME);
    const PyStatus status = Py_InitializeFromConfig(&konfiguration);
    PyConfig_Clear(&konfiguration);
    if (PyStatus_Exception(status)) return false;
    g_bEigenerInterpreter = true;
    PyEval_SaveThread();
    return true;
}

/// The module "PythonHandler" with the game's functions and nothing else: what a script put in it or in their place
/// is gone.
void RichteBrueckeEin() {
    static PyMethodDef funktionen[] = {{"GetString", GetString, METH_VARARGS, nullptr},
                                       {"SetString", SetString, METH_VARARGS, nullptr},
                                       {"dbug", dbug, METH_VARARGS, nullptr},
                                       {}};
    PyObject* const modul = PyImport_AddModule("PythonHandler");
    PyObject* const namensraum = modul ? PyModule_GetDict(modul) : nullptr;
    const Objekt namen(namensraum ? PyDict_Keys(namensraum) : nullptr);
    for (Py_ssize_t i = 0; namen && i < PyList_Size(namen.get()); ++i) {
        PyObject* const name = PyList_GetItem(namen.get(), i);
        const char* const text = PyUnicode_Check(name) ? PyUnicode_AsUTF8(name) : nullptr;
        if (!text || std::strncmp(text, "__", 2) != 0) PyDict_DelItem(namensraum, name);
        PyErr_Clear();
    }
    if (!namen || PyModule_AddFunctions(modul, funktionen) != 0) MeldeFehler("PythonHandler");
}

void RichteModulEin() {
    RichteBrueckeEin();
    const std::string start = NPlattform::FindeDatenDatei("Skripte\\Velka.py", GetFileHandler()->GetArchiv());
    if (!start.empty()) MerkeSkriptOrdner(start.substr(0, start.rfind('/')));
}

Objekt Latin1(const std::string& text) {
    return Objekt(PyUnicode_DecodeLatin1(text.data(), static_cast<Py_ssize_t>(text.size()), nullptr));
}

/// The words after the first; a run of blanks separates like one, and one at the end adds an empty word.
Objekt Argumente(const std::string& aufruf) {
    const Objekt liste(PyList_New(0));
    for (std::size_t ende = aufruf.find(' '); ende != std::string::npos;) {
        const std::size_t anfang = std::min(aufruf.find_first_not_of(' ', ende), aufruf.size());
        ende = aufruf.find(' ', anfang);
        PyList_Append(liste.get(), Latin1(aufruf.substr(anfang, ende - anfang)).get());
    }
    return Objekt(PyList_AsTuple(liste.get()));
}

/// A second of the script's sleep counts as this many steps against its call's budget, about as many as the
/// interpreter makes in a second.
constexpr double kSchritteJeSekunde = 1e6;

/// Ends the running call: from now on every step of it raises the stopping exception.
void StoppeAufruf(bool stillstand) {
    {
        const std::lock_guard sperre(g_Wache.mutex);
        if (g_Wache.fertig) return;
        g_Wache.gestoppt = true;
        if (!g_Wache.abgebrochen) g_Wache.stillstand = stillstand;
        g_Wache.abgebrochen = true;
    }
    g_Wache.bedingung.notify_all();
}

/// time.sleep, as the scripts see it. In the game's running script call a sleep counts against the call's steps: a
/// sleep that the call has no steps left for is refused at once with the stopping exception, whatever the clock says,
/// and one within them sleeps as the standard one does.
PyObject* Schlafe(PyObject*, PyObject* argumente) {
    double sekunden = 0;
    if (!PyArg_ParseTuple(argumente, "d:sleep", &sekunden)) return nullptr;
    if (std::isnan(sekunden)) {
        PyErr_SetString(PyExc_ValueError, "Invalid value NaN (not a number)");
        return nullptr;
    }
    if (sekunden < 0) {
        PyErr_SetString(PyExc_ValueError, "sleep length must be non-negative");
        return nullptr;
    }
    const unsigned long ich = PyThread_get_thread_ident();
    const bool gezaehlt = [ich] {
        const std::lock_guard sperre(g_Wache.mutex);
        return !g_Wache.fertig && g_Wache.thread == ich && g_Wache.verfolgt;
    }();
    if (gezaehlt) {
        const double rest = static_cast<double>(g_Wache.budget - g_Wache.schritte.load());
        if (g_Wache.gestoppt || sekunden * kSchritteJeSekunde > rest) {
            StoppeAufruf(false);
            PyErr_SetString(g_pZeitueberschreitung, "the script ran out of steps");
            return nullptr;
        }
        g_Wache.schritte += static_cast<std::int64_t>(sekunden * kSchritteJeSekunde);
    }
    bool abgebrochen = false;
    Py_BEGIN_ALLOW_THREADS;
    {
        const CRuhe ruhe;
        std::unique_lock sperre(g_Wache.mutex);
        const auto geweckt = [ich] { return g_Wache.abgebrochen && g_Wache.thread == ich; };
        // Beyond a few years, a sleep is one without end.
        if (sekunden > 1e8)
            g_Wache.bedingung.wait(sperre, geweckt);
        else
            abgebrochen = g_Wache.bedingung.wait_for(sperre, std::chrono::duration<double>(sekunden), geweckt);
        abgebrochen = abgebrochen || geweckt();
    }
    Py_END_ALLOW_THREADS;
    if (abgebrochen) {
        PyErr_SetString(g_pZeitueberschreitung, "the script ran out of steps");
        return nullptr;
    }
    Py_RETURN_NONE;
}

/// The tracer of a counted call: it counts each line and each call that the script runs, and once the call is out of
/// steps it raises the stopping exception at every step, so that not even an "except" that takes every exception in
/// a loop keeps it running.
int ZaehleSchritt(PyObject* objekt, PyFrameObject* rahmen, int ereignis, PyObject* argument) {
    if (ereignis == PyTrace_EXCEPTION && NPlattform::Umgebungsvariable("ENABLE_VELKA_PYTHON_TRACING"))
        PythonTrace(objekt, rahmen, ereignis, argument);
    if (ereignis != PyTrace_LINE && ereignis != PyTrace_CALL) return 0;
    if (!g_Wache.gestoppt.load(std::memory_order_relaxed)) {
        if (g_Wache.schritte.fetch_add(1, std::memory_order_relaxed) < g_Wache.budget) return 0;
        StoppeAufruf(false);
    }
    PyErr_SetString(g_pZeitueberschreitung, "the script ran out of steps");
    return -1;
}

/// Counts the steps of one script call on the thread that makes it, and keeps a last resort for what the count cannot
/// see: a function of the interpreter that blocks and makes no step. Only when the call has made no step for far
/// longer than any call pauses is it stopped by the clock: an exception is raised into it again and again until it
/// ends. Made and ended with the interpreter's lock held by the calling thread.
class CZeitwache {
public:
    CZeitwache(std::int64_t schritte, std::chrono::milliseconds stillstand) {
        {
            const std::lock_guard sperre(g_Wache.mutex);
            g_Wache.thread = PyThread_get_thread_ident();
            g_Wache.fertig = false;
            g_Wache.abgebrochen = false;
            g_Wache.stillstand = false;
            g_Wache.verfolgt = schritte > 0;
            g_Wache.budget = schritte;
            g_Wache.schritte = 0;
            g_Wache.gestoppt = false;
        }
        if (schritte <= 0) return;
        PyEval_SetTrace(ZaehleSchritt, nullptr);
        if (stillstand.count() <= 0) return;
        // Without its watch the call is still counted: a thread that cannot be made fails neither the call nor
        // the event that makes it.
        try {
            m_Wache = std::thread([stillstand] { Wache(stillstand); });
        } catch (const std::system_error& fehler) {
            DebugLog("A script call runs without a watch for standing still: %s", fehler.what());
        }
    }
    struct SEnde {
        bool abgebrochen = false;
        bool stillstand = false;
        bool verfolgt = false;
        unsigned long thread = 0;
    };
    /// How the call ended. Then the thread's pending exception, if it came too late to be raised, is dropped, so
    /// that it does not end the next call.
    SEnde Beende() {
        const SEnde ende = SchliesseRunde();
        RaeumeAuf(ende);
        return ende;
    }
    /// Joins the watch. The interpreter's lock must be free by now, for the watch may wait for it. A call that an
    /// exception of the game's own code left was not ended: the watch would go on interrupting it and never return.
    ~CZeitwache() {
        const std::optional<SEnde> ende = m_bBeendet ? std::nullopt : std::optional(SchliesseRunde());
        if (m_Wache.joinable()) m_Wache.join();
        if (ende && (ende->abgebrochen || ende->verfolgt)) {
            const SSperre sperre;
            RaeumeAuf(*ende);
        }
    }
    CZeitwache(const CZeitwache&) = delete;
    CZeitwache& operator=(const CZeitwache&) = delete;

private:
    /// Tells the watch that the call has ended, and what was done to it.
    SEnde SchliesseRunde() {
        m_bBeendet = true;
        SEnde ende;
        {
            const std::lock_guard sperre(g_Wache.mutex);
            g_Wache.fertig = true;
            ende = {g_Wache.abgebrochen, g_Wache.stillstand, g_Wache.verfolgt, g_Wache.thread};
            g_Wache.thread = 0;
            g_Wache.abgebrochen = false;
            g_Wache.stillstand = false;
            g_Wache.verfolgt = false;
            g_Wache.gestoppt = false;
        }
        g_Wache.bedingung.notify_all();
        return ende;
    }
    /// With the interpreter's lock held.
    static void RaeumeAuf(const SEnde& ende) {
        if (ende.verfolgt)
            PyEval_SetTrace(NPlattform::Umgebungsvariable("ENABLE_VELKA_PYTHON_TRACING") ? PythonTrace : nullptr,
                            nullptr);
    }

    static void Wache(std::chrono::milliseconds stillstand) {
        std::unique_lock sperre(g_Wache.mutex);
        const auto regung = [] { return std::pair(g_Wache.schritte.load(), g_Wache.regungen.load()); };
        for (auto gesehen = regung();;) {
            if (g_Wache.bedingung.wait_for(sperre, stillstand, [] { return g_Wache.fertig; })) return;
            if (g_Wache.ruht > 0 || regung() != gesehen) {
                gesehen = regung();
                continue;
            }
            break;
        }
        // No exception is raised into the thread: one still pending when the call ends could not be taken back
        // without leaving the interpreter's check for it set, and the next counted call would stall in it. The
        // tracer raises at the call's next step.
        if (!g_Wache.abgebrochen) g_Wache.stillstand = true;
        g_Wache.abgebrochen = true;
        g_Wache.gestoppt = true;
    }

    std::thread m_Wache;
    bool m_bBeendet = false;
};

/// Puts the game's sleep in place of the standard one.
void ErsetzeSchlaf() {
    static PyMethodDef schlaf = {"sleep", Schlafe, METH_VARARGS, nullptr};
    const Objekt zeit(PyImport_ImportModule("time"));
    const Objekt funktion(zeit ? PyCFunction_New(&schlaf, nullptr) : nullptr);
    if (!funktion || PyObject_SetAttrString(zeit.get(), "sleep", funktion.get()) != 0) MeldeFehler("time");
}

/// A script module's file as it was read: what runs is these bytes, never the file opened again by its name, which by
/// then may name another.
struct SSkriptDatei {
    std::filesystem::path pfad;
    std::string quelle;
};

/// The file of the module among the script folders' own files, the first folder first, read through the one open that
/// found it a regular file standing in the folder itself; nothing when no folder has one that can be read. A symbolic
/// link is not followed: a module leads out of its folder to nowhere.
std::optional<SSkriptDatei> SkriptDatei(const std::string& modulname) {
    const std::string dateiname = modulname + ".py";
    for (const std::filesystem::path& ordner : g_SkriptOrdner) {
        if (std::optional<std::string> quelle = NPlattform::LiesDateiImOrdner(ordner.string(), dateiname))
            return SSkriptDatei{ordner / dateiname, std::move(*quelle)};
    }
    return std::nullopt;
}

/// Whether the interpreter has a module of that name of its own, of the standard library, built in or frozen; -1 with
/// the error pending when it cannot tell.
int IstModulDesInterpreters(PyObject* name) {
    for (const char* liste : {"stdlib_module_names", "builtin_module_names"}) {
        PyObject* const namen = PySys_GetObject(liste);
        const int enthalten = namen ? PySequence_Contains(namen, name) : 0;
        if (enthalten != 0) return enthalten;
    }
    const Objekt imp(PyImport_ImportModule("_imp"));
    const Objekt gefroren(imp ? PyObject_CallMethod(imp.get(), "is_frozen", "O", name) : nullptr);
    return gefroren ? PyObject_IsTrue(gefroren.get()) : -1;
}

/// The finder and loader of the scripts' imports, asked before every other finder: an object of the module's kind,
/// with the functions find_spec, create_module and exec_module.
PyObject* g_pEinfuhr = nullptr;
/// The interpreter's own module path, as it stood before any script ran, less what names no folder for certain: where
/// the modules of its standard library are looked for, whatever has been put on the search path since.
PyObject* g_pEigenerPfad = nullptr;

/// Whether an import made now is the scripts' own, which their finder decides.
bool IstImportDerSkripte() { return g_bEigenerInterpreter || IstImSkriptaufruf(); }

/// A part of the interpreter's import system, taken from the modules that it runs on: importing it could ask the
/// finders, and so the scripts' finder itself.
Objekt Einfuhrteil(const char* name) {
    for (const char* modul : {"_frozen_importlib", "_frozen_importlib_external"}) {
        const Objekt modulname(PyUnicode_FromString(modul));
        const Objekt geladen(modulname ? PyImport_GetModule(modulname.get()) : nullptr);
        PyObject* const teil = geladen ? PyObject_GetAttrString(geladen.get(), name) : nullptr;
        if (teil) return Objekt(teil);
        PyErr_Clear();
    }
    PyErr_Format(PyExc_ImportError, "the import system has no %s", name);
    return nullptr;
}

/// The description of a script module that the import system loads with the bytes that were read.
Objekt Beschreibung(const std::string& modulname, const SSkriptDatei& datei) {
    const Objekt art(Einfuhrteil("ModuleSpec"));
    const Objekt name(Latin1(modulname));
    const Objekt pfad(PyUnicode_DecodeFSDefault(datei.pfad.c_str()));
    const Objekt quelle(PyBytes_FromStringAndSize(datei.quelle.data(), static_cast<Py_ssize_t>(datei.quelle.size())));
    if (!art || !name || !pfad || !quelle) return nullptr;
    const Objekt argumente(PyTuple_Pack(2, name.get(), g_pEinfuhr));
    const Objekt benannt(Py_BuildValue("{sOsO}", "origin", pfad.get(), "loader_state", quelle.get()));
    return Objekt(argumente && benannt ? PyObject_Call(art.get(), argumente.get(), benannt.get()) : nullptr);
}

/// Raises the error of an import that found nothing, as the interpreter words it.
PyObject* KeinModul(PyObject* name) {
    const Objekt text(PyUnicode_FromFormat("No module named %R", name));
    if (text) PyErr_SetImportErrorSubclass(PyExc_ModuleNotFoundError, text.get(), name, nullptr);
    return nullptr;
}

/// The description of a module of the interpreter's own, found as the interpreter finds it, but on its own module
/// path alone.
PyObject* ModulDesInterpreters(PyObject* name) {
    for (const char* finder : {"BuiltinImporter", "FrozenImporter", "PathFinder"}) {
        const Objekt art(Einfuhrteil(finder));
        Objekt gefunden(art ? PyObject_CallMethod(art.get(), "find_spec", "OO", name,
                                                  std::strcmp(finder, "PathFinder") ? Py_None : g_pEigenerPfad)
                            : nullptr);
        if (!gefunden || gefunden.get() != Py_None) return gefunden.release();
    }
    return KeinModul(name);
}

/// find_spec(name, path=None, target=None). A script imports a module of the interpreter's own from the interpreter's
/// own module path, and the game's script modules from their folders' own files, read now; every other module, on the
/// search path or in the working folder, a package or a module within one, a compiled copy or a native module, is not
/// found. A module within a package of the interpreter's is left to the finders that come after.
PyObject* FindeModul(PyObject*, PyObject* argumente, PyObject* benannt) {
    static const char* namen[] = {"fullname", "path", "target", nullptr};
    PyObject *name = nullptr, *pfad = Py_None, *ziel = Py_None;
    if (!PyArg_ParseTupleAndKeywords(argumente, benannt, "U|OO:find_spec", const_cast<char**>(namen), &name, &pfad,
                                     &ziel))
        return nullptr;
    if (!IstImportDerSkripte()) Py_RETURN_NONE;
    const char* const text = PyUnicode_AsUTF8(name);
    if (!text) return nullptr;
    const std::string modulname = text;
    const std::size_t punkt = modulname.find('.');
    const Objekt oben(PyUnicode_FromStringAndSize(text, static_cast<Py_ssize_t>(std::min(punkt, modulname.size()))));
    const int eigen = oben ? IstModulDesInterpreters(oben.get()) : -1;
    if (eigen < 0) return nullptr;
    if (eigen > 0) return punkt == std::string::npos ? ModulDesInterpreters(name) : Py_NewRef(Py_None);
    if (punkt == std::string::npos && IstModulname(modulname) && g_SkriptModule.contains(modulname))
        if (const std::optional<SSkriptDatei> datei = SkriptDatei(modulname))
            return Beschreibung(modulname, *datei).release();
    return KeinModul(name);
}

/// create_module(spec): the import system makes a plain module.
PyObject* ErzeugeModul(PyObject*, PyObject*) { Py_RETURN_NONE; }

/// exec_module(module): runs the bytes that were read when the module was found, compiled now. No compiled copy is
/// read, none is written.
PyObject* FuehreModulAus(PyObject*, PyObject* modul) {
    const Objekt beschreibung(PyObject_GetAttrString(modul, "__spec__"));
    const Objekt quelle(beschreibung ? PyObject_GetAttrString(beschreibung.get(), "loader_state") : nullptr);
    const Objekt pfad(quelle ? PyObject_GetAttrString(beschreibung.get(), "origin") : nullptr);
    const Objekt eingebaut(PyImport_ImportModule("builtins"));
    if (!pfad || !eingebaut) return nullptr;
    if (!PyBytes_Check(quelle.get()) || !PyUnicode_Check(pfad.get())) {
        PyErr_SetString(PyExc_ImportError, "the script module was not found by the game");
        return nullptr;
    }
    // The bytes run once; a reload reads the file anew.
    if (PyObject_SetAttrString(beschreibung.get(), "loader_state", Py_None) != 0 ||
        PyObject_SetAttrString(modul, "__file__", pfad.get()) != 0)
        return nullptr;
    // Compiled from bytes, so that the file's own declaration of its encoding holds, as in an import.
    const Objekt code(PyObject_CallMethod(eingebaut.get(), "compile", "OOsii", quelle.get(), pfad.get(), "exec", 0, 1));
    PyObject* const namensraum = code ? PyModule_GetDict(modul) : nullptr;
    // As exec gives them, the builtins of the code that runs the import.
    const Objekt eingebauteName(PyUnicode_FromString("__builtins__"));
    if (!namensraum || !eingebauteName || !PyDict_SetDefault(namensraum, eingebauteName.get(), PyEval_GetBuiltins()) ||
        !Objekt(PyEval_EvalCode(code.get(), namensraum, namensraum)))
        return nullptr;
    Py_RETURN_NONE;
}

/// Puts the finder of the scripts' imports before every other, once the game's scripts are known and before any of
/// them runs. The script folders are not on the search path: no other finder finds a script.
void RichteEinfuhrEin() {
    static PyMethodDef funktionen[] = {{"find_spec",
                                        reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(FindeModul)),
                                        METH_VARARGS | METH_KEYWORDS, nullptr},
                                       {"create_module", ErzeugeModul, METH_O, nullptr},
                                       {"exec_module", FuehreModulAus, METH_O, nullptr},
                                       {}};
    if (!g_pEinfuhr) {
        PyObject* const suchpfad = PySys_GetObject("path");
        Objekt eigenerPfad(PyList_New(0));
        const Py_ssize_t anzahl = suchpfad && PyList_Check(suchpfad) ? PyList_Size(suchpfad) : 0;
        for (Py_ssize_t i = 0; eigenerPfad && i < anzahl; ++i) {
            // The working folder stands on it as an empty or a relative name.
            PyObject* const ordner = PyList_GetItem(suchpfad, i);
            const char* const name = PyUnicode_Check(ordner) ? PyUnicode_AsUTF8(ordner) : nullptr;
            PyErr_Clear();
            if (name && std::filesystem::path(name).is_absolute() && PyList_Append(eigenerPfad.get(), ordner) != 0)
                eigenerPfad.reset();
        }
        Objekt einfuhr(PyModule_New("PythonHandler.Einfuhr"));
        if (!eigenerPfad || !einfuhr || PyModule_AddFunctions(einfuhr.get(), funktionen) != 0)
            return MeldeFehler("PythonHandler");
        g_pEigenerPfad = eigenerPfad.release();
        g_pEinfuhr = einfuhr.release();
    }
    PyObject* const finder = PySys_GetObject("meta_path");
    const int vorhanden = finder ? PySequence_Contains(finder, g_pEinfuhr) : -1;
    if (vorhanden < 0 || (vorhanden == 0 && PyList_Insert(finder, 0, g_pEinfuhr) != 0)) MeldeFehler("PythonHandler");
}

/// Runs the file's bytes as the module of that name, as an import of it does, and keeps it among the imported
/// modules; null, with the error pending and nothing kept, when it cannot be run.
Objekt LadeSkriptModul(const std::string& modulname, const SSkriptDatei& datei) {
    const Objekt erzeuge(Einfuhrteil("module_from_spec"));
    const Objekt name(Latin1(modulname));
    const Objekt beschreibung(erzeuge && name && g_pEinfuhr ? Beschreibung(modulname, datei) : nullptr);
    Objekt modul(beschreibung ? PyObject_CallOneArg(erzeuge.get(), beschreibung.get()) : nullptr);
    if (!modul) return nullptr;
    PyObject* const module = PyImport_GetModuleDict();
    if (PyDict_SetItem(module, name.get(), modul.get()) != 0) return nullptr;
    if (!Objekt(FuehreModulAus(nullptr, modul.get()))) {
        // As a failed import does, the half-run module is not kept.
        PyObject *typ = nullptr, *wert = nullptr, *verlauf = nullptr;
        PyErr_Fetch(&typ, &wert, &verlauf);
        if (PyDict_DelItem(module, name.get()) != 0) PyErr_Clear();
        PyErr_Restore(typ, wert, verlauf);
        return nullptr;
    }
    // The module may have put another object in its place, as an import would hand over.
    PyObject* const gehalten = PyDict_GetItemWithError(module, name.get());
    return gehalten ? Objekt(Py_NewRef(gehalten)) : std::move(modul);
}

/// The script's module, found among the script folders' own files before anything is imported: the module imported
/// from that file before, or else the file, run now. A name that the interpreter has a module of its own for, or that
/// a module from elsewhere has been imported under, is refused before anything runs: the name says which script to
/// call, never which module to import, and a script under such a name would take that module's place for everyone.
Objekt SkriptModul(const std::string& aufruf, const std::string& modulname) {
    const std::optional<SSkriptDatei> datei = SkriptDatei(modulname);
    if (!datei) {
        DebugLog("Refused to call \"%s\": the game has no script module \"%s\"", aufruf, modulname);
        return nullptr;
    }
    const Objekt name(Latin1(modulname));
    if (const int eigen = name ? IstModulDesInterpreters(name.get()) : -1; eigen != 0) {
        if (eigen < 0) MeldeFehler(aufruf);
        DebugLog("Refused to call \"%s\": \"%s\" names a module of the interpreter's own", aufruf, modulname);
        return nullptr;
    }
    Objekt geladen(name ? PyImport_GetModule(name.get()) : nullptr);
    if (!geladen && PyErr_Occurred()) {
        MeldeFehler(aufruf);
        return nullptr;
    }
    if (geladen && !LiegtImSkriptOrdner(geladen.get())) {
        DebugLog("Refused to call \"%s\": the module \"%s\" is not one of the game's scripts", aufruf, modulname);
        return nullptr;
    }
    if (geladen) return geladen;
    Objekt modul = LadeSkriptModul(modulname, *datei);
    if (!modul) MeldeFehler(aufruf);
    return modul;
}

/// Imports the script's module and calls its function, with the interpreter's lock held; false when the module cannot
/// be imported or is none of the game's. Everything it made is let go before it returns.
bool RufeSkriptAuf(const std::string& aufruf, const std::string& modulname, const std::string& funktionsname) {
    const Objekt modul = SkriptModul(aufruf, modulname);
    if (!modul) return false;
    if (!LiegtImSkriptOrdner(modul.get())) {
        DebugLog("Refused to call \"%s\": the module \"%s\" is not one of the game's scripts", aufruf, modulname);
        return false;
    }
    // Looked up in the module's dictionary only: no code of the module runs to find it.
    PyObject* const gefunden = PyDict_GetItemString(PyModule_GetDict(modul.get()), funktionsname.c_str());
    const Objekt funktion(gefunden ? Py_NewRef(gefunden) : nullptr);
    PyErr_Clear();
    if (!funktion || !PyCallable_Check(funktion.get())) return true;
    if (!IstSkriptFunktion(funktion.get())) {
        DebugLog("Refused to call \"%s\": \"%s\" is no function of the game's scripts", aufruf, funktionsname);
        return true;
    }
    if (!Objekt(PyObject_CallObject(funktion.get(), Argumente(aufruf).get()))) MeldeFehler(aufruf);
    return true;
}

} // namespace

CPythonHandler* CPythonHandler::Instance() {
    static CPythonHandler bruecke;
    return &bruecke;
}

void CPythonHandler::Init() {
    if (!StarteInterpreter()) return DebugLog("The Python interpreter cannot start; the game runs without scripts");
    const SSperre sperre;
    if (NPlattform::Umgebungsvariable("ENABLE_VELKA_PYTHON_TRACING")) PyEval_SetTrace(PythonTrace, nullptr);
    if (!g_pZeitueberschreitung)
        g_pZeitueberschreitung = PyErr_NewException("PythonHandler.Zeitueberschreitung", PyExc_BaseException, nullptr);
    RichteModulEin();
    RichteEinfuhrEin();
    ErsetzeSchlaf();
    RegistriereEreignisse(g_Schluessel);
    RegistriereSpieler(g_Schluessel);
    RegistriereVerein(g_Schluessel);
}

void CPythonHandler::Clear() {
    g_Schluessel.clear();
    CEreignisDarstellen::SetUser(-1);
}

void CPythonHandler::VergissSkriptModule() {
    if (!Py_IsInitialized()) return;
    const SSperre sperre;
    PyObject* const module = PyImport_GetModuleDict();
    for (const std::string& modulname : g_SkriptModule) {
        const Objekt name(Latin1(modulname));
        PyObject* const modul = name ? PyDict_GetItemWithError(module, name.get()) : nullptr;
        // A module of that name from elsewhere is not the scripts' to let go.
        if (modul && LiegtImSkriptOrdner(modul) && PyDict_DelItem(module, name.get()) != 0) MeldeFehler(modulname);
        PyErr_Clear();
    }
    RichteBrueckeEin();
}

bool CPythonHandler::CallFunction(const std::string& aufruf) {
    if (!GetEntwicklerOptionen().m_bPython || !Py_IsInitialized() || aufruf.empty()) return false;
    const std::string kopf = aufruf.substr(0, aufruf.find(' '));
    const std::size_t doppelpunkt = kopf.find(':');
    const std::string modulname = kopf.substr(0, doppelpunkt);
    const std::string funktionsname = doppelpunkt == std::string::npos ? kopf : kopf.substr(doppelpunkt + 1);
    // Checked before the import: importing a module of the standard library can itself do harm.
    if (!IstModulname(modulname) || !g_SkriptModule.contains(modulname)) {
        DebugLog("Refused to call \"%s\": the game has no script module \"%s\"", aufruf, modulname);
        return false;
    }
    // Only the outermost call is counted; a nested one counts against its steps. The watch covers all the Python that
    // the call runs: a module's first import, its lookup of a name, what the call leaves behind when it is let go and
    // the text of its error are the script's code as much as the function is.
    std::optional<CZeitwache> wache;
    bool gerufen = false;
    CZeitwache::SEnde ende;
    std::exception_ptr ausnahme;
    {
        const SSperre sperre;
        // A call made while the game answers another script keeps that script's exception for it.
        const std::exception_ptr aeussere = std::exchange(g_AusnahmeDesSpiels, nullptr);
        const bool aussen = [] {
            const std::lock_guard wache(g_Wache.mutex);
            return g_Wache.fertig;
        }();
        if (aussen)
            wache.emplace(GetEntwicklerOptionen().m_iSkriptSchritte,
                          std::chrono::milliseconds(GetEntwicklerOptionen().m_iSkriptStillstandMs));
        try {
            gerufen = RufeSkriptAuf(aufruf, modulname, funktionsname);
        } catch (...) {
            g_AusnahmeDesSpiels = aeussere;
            throw;
        }
        if (wache) ende = wache->Beende();
        ausnahme = std::exchange(g_AusnahmeDesSpiels, aeussere);
    }
    wache.reset();
    if (ende.stillstand)
        DebugLog("The script call \"%s\" made no step for %d ms and was stopped", aufruf,
                 GetEntwicklerOptionen().m_iSkriptStillstandMs);
    else if (ende.abgebrochen)
        DebugLog("The script call \"%s\" ran more than %d steps and was stopped", aufruf,
                 GetEntwicklerOptionen().m_iSkriptSchritte);
    if (ausnahme) std::rethrow_exception(ausnahme);
    return gerufen;
}

int CPythonHandler::CallEreignisFunction(int user, const std::string& ereignis) {
    const CEreignisDarstellen::CFuerAufruf fuer(user);
    CallFunction(Aufruftext(ereignis));
    return 0;
}
