// The keys that event scripts ask and set, with any arguments, as a script passes them to GetString and SetString.

#include "Welt.h"

#include "foundation/Verwaltung.h"
#include "people/Spieler.h"
#include "scripting/PythonHandler.h"

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace NFuzz;

namespace {

std::int32_t g_iSpielerId = -1;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CWelt::Get().Grundspiel();
    CPythonHandler::Instance()->Init();
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
        g_iSpielerId = spieler->GetId();
        break;
    }
    return 0;
}

/// The input: [direction u8] then the text "KEY:argument:...", in which the bytes 1, 2 and 3 stand for the IDs of the
/// manager, his club and a player. Direction bit 0 sets instead of asks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    CWelt& welt = CWelt::Get();
    std::u16string text;
    for (std::size_t i = 1; i < groesse; ++i) {
        const std::int32_t ids[] = {welt.UserId(), welt.VereinId(), g_iSpielerId};
        if (daten[i] >= 1 && daten[i] <= 3) {
            for (const char ziffer : std::to_string(ids[daten[i] - 1])) text.push_back(static_cast<char16_t>(ziffer));
        } else {
            text.push_back(daten[i]);
        }
    }
    const PyGILState_STATE zustand = PyGILState_Ensure();
    PyObject* const modul = PyImport_AddModule("PythonHandler");
    PyObject* const funktion =
        modul ? PyObject_GetAttrString(modul, daten[0] & 1 ? "SetString" : "GetString") : nullptr;
    if (!funktion) {
        std::fputs("the scripts' module has no GetString and SetString\n", stderr);
        std::abort();
    }
    int reihenfolge = -1;
    PyObject* const argument = PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(text.data()),
                                                     static_cast<Py_ssize_t>(2 * text.size()), "replace", &reihenfolge);
    PyObject* const antwort = argument ? PyObject_CallFunctionObjArgs(funktion, argument, nullptr) : nullptr;
    Py_XDECREF(antwort);
    Py_XDECREF(argument);
    Py_DECREF(funktion);
    PyErr_Clear();
    PyGILState_Release(zustand);
    return 0;
}
