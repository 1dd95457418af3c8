#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

class CSpieler;
class CTeam;
class CUser;
class CVerein;

namespace NSkript {

/// What a script gets back: a number or a text.
using Antwort = std::variant<int, std::u16string>;

/// A number read like atoi; 0 for what is no number.
int AlsZahl(const std::u16string& text);

/// The reply for a missing object.
inline Antwort Falsch() { return u"false"; }

/// The text after a key, cut at its colons. The last argument stands in for every missing one.
class CArgumente {
public:
    explicit CArgumente(std::u16string text) : m_wstrRest(std::move(text)) {}

    /// Whether another argument follows the next one.
    bool HatDoppelpunkt() const { return m_wstrRest.find(u':') != std::u16string::npos; }
    /// The next argument.
    std::u16string Wort();
    /// The next argument as a number (AlsZahl).
    int Zahl();
    /// A change to a value, from -128 to 127. A larger number is the largest change that way: taken as the low byte,
    /// 200 would lower a value by 56 and 256 leave it as it was.
    int Aenderung() { return std::clamp(Zahl(), -128, 127); }
    /// A player by ID.
    CSpieler* Spieler();
    /// A manager by index or person ID, his club, and its first team.
    CUser* User();
    CVerein* Verein();
    CTeam* Profis();

private:
    std::u16string m_wstrRest;
};

using Handler = std::function<Antwort(CArgumente&)>;

/// What answers one key. A direction without a handler answers 0.
struct CPythonBasis {
    Handler Get;
    Handler Set;
};
using Schluessel = std::map<std::u16string, CPythonBasis>;

/// A handler that reads its subject from the first argument, and answers Falsch when there is none.
template <class T, class Funktion>
Handler Mit(T* (CArgumente::*lies)(), Funktion funktion) {
    return [=](CArgumente& argumente) -> Antwort {
        T* const objekt = (argumente.*lies)();
        if (!objekt) return Falsch();
        if constexpr (std::is_invocable_v<Funktion, T&>)
            return funktion(*objekt);
        else
            return funktion(*objekt, argumente);
    };
}

/// A handler that changes its subject, if there is one, and always gives the same reply.
template <class T, class Funktion>
Handler Immer(Antwort antwort, T* (CArgumente::*lies)(), Funktion funktion) {
    return [=](CArgumente& argumente) {
        if (T* const objekt = (argumente.*lies)()) funktion(*objekt, argumente);
        return antwort;
    };
}

/// 1 when the condition holds, else the reply for a missing object.
inline Antwort EinsOderFalsch(bool bedingung) { return bedingung ? Antwort(1) : Falsch(); }

/// The value that a table of (word, value) pairs gives a word.
template <class Tabelle>
int WertVon(const Tabelle& tabelle, const std::u16string& wort, int sonst) {
    for (const auto& [name, wert] : tabelle) {
        if (wort == name) return static_cast<int>(wert);
    }
    return sonst;
}

/// "ModulEreignisse:Modul_Name" for the event "Modul_Name"; empty when the name could reach another module.
std::string Aufruftext(const std::string& ereignis);

/// Each fills the registry with the keys of its topic: scripted events and their display, players, clubs.
void RegistriereEreignisse(Schluessel& schluessel);
void RegistriereSpieler(Schluessel& schluessel);
void RegistriereVerein(Schluessel& schluessel);

} // namespace NSkript
