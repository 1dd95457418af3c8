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

#include <cstring>
#include <memory>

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
    const Antwort antwort = handler ? handler(rest) : Antwort(0);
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
    PyEval_SaveThread();
    return true;
}

void RichteModulEin() {
    static PyMethodDef funktionen[] = {{"GetString", GetString, METH_VARARGS, nullptr},
                                       {"SetString", SetString, METH_VARARGS, nullptr},
                                       {"dbug", dbug, METH_VARARGS, nullptr},
                                       {}};
    PyObject* const modul = PyImport_AddModule("PythonHandler");
    if (!modul || PyModule_AddFunctions(modul, funktionen) != 0) MeldeFehler("PythonHandler");

    const std::string start = NPlattform::FindeDatenDatei("Skripte\\Velka.py", GetFileHandler()->GetArchiv());
    PyObject* const suchpfad = PySys_GetObject("path");
    if (start.empty() || !suchpfad) return;
    const Objekt ordner(PyUnicode_DecodeFSDefault(start.substr(0, start.rfind('/')).c_str()));
    if (!ordner || (PySequence_Contains(suchpfad, ordner.get()) == 0 && PyList_Append(suchpfad, ordner.get()) != 0))
        MeldeFehler(start);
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

} // namespace

CPythonHandler* CPythonHandler::Instance() {
    static CPythonHandler bruecke;
    return &bruecke;
}

void CPythonHandler::Init() {
    if (!StarteInterpreter()) return DebugLog("The Python interpreter cannot start; the game runs without scripts");
    const SSperre sperre;
    if (NPlattform::Umgebungsvariable("ENABLE_VELKA_PYTHON_TRACING")) PyEval_SetTrace(PythonTrace, nullptr);
    RichteModulEin();
    RegistriereEreignisse(g_Schluessel);
    RegistriereSpieler(g_Schluessel);
    RegistriereVerein(g_Schluessel);
}

void CPythonHandler::Clear() {
    g_Schluessel.clear();
    CEreignisDarstellen::SetUser(-1);
}

bool CPythonHandler::CallFunction(const std::string& aufruf) {
    if (!GetEntwicklerOptionen().m_bPython || !Py_IsInitialized() || aufruf.empty()) return false;
    const SSperre sperre;
    const std::string kopf = aufruf.substr(0, aufruf.find(' '));
    const std::size_t doppelpunkt = kopf.find(':');
    const Objekt modul(PyImport_Import(Latin1(kopf.substr(0, doppelpunkt)).get()));
    if (!modul) {
        MeldeFehler(aufruf);
        return false;
    }
    const Objekt funktion(PyObject_GetAttr(modul.get(), Latin1(kopf.substr(doppelpunkt + 1)).get()));
    PyErr_Clear();
    if (funktion && PyCallable_Check(funktion.get()) &&
        !Objekt(PyObject_CallObject(funktion.get(), Argumente(aufruf).get())))
        MeldeFehler(aufruf);
    return true;
}

int CPythonHandler::CallEreignisFunction(int user, const std::string& ereignis) {
    CEreignisDarstellen::SetUser(user);
    CallFunction(Aufruftext(ereignis));
    return 0;
}
