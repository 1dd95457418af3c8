#pragma once

#include "newspaper/ZeitungVelka.h"
#include "spielkern/LaenderTyp.h"

#include <optional>

class CDatum;
struct SMeldungData;

enum class JaNein {
    Egal,
    Ja,
    Nein
};

constexpr bool Passt(JaNein wunsch, bool wert) { return wunsch == JaNein::Egal || (wunsch == JaNein::Ja) == wert; }

/// Two bounds, both included; -1 is none.
struct SBereich {
    int min = -1;
    int max = -1;

    bool Gesetzt() const { return min != -1 || max != -1; }
    bool Passt(double wert) const { return (min == -1 || wert >= min) && (max == -1 || wert <= max); }
};

/// The values of a table-place condition beyond plain places.
enum PlatzCode : int {
    PLATZ_ABSTIEG = 0x7FFFFFF8,
    PLATZ_AUFSTIEG = 0x7FFFFFF9,
    PLATZ_INTERNATIONAL = 0x7FFFFFFB,
    PLATZ_IQPE = 0x7FFFFFFC,
    PLATZ_IVPE = 0x7FFFFFFD,
    PLATZ_IMCE = 0x7FFFFFFE,
    PLATZ_BELIEBIG = 0x7FFFFFFF,
};

/// Countries in ascending order.
using Laender = std::vector<LaenderTyp>;

/// What the defaults file gives a creator for a condition; empty when nothing.
const std::string& GetDefaultString(const std::string& creator, const std::string& name);
JaNein ParseJaNeinEgal(const std::string& text);
std::optional<WetterTyp> ParseWetter(const std::string& text);
int ParseWettbewerb(const std::string& text);
/// Day, month and year with dots between them.
bool ParseDatum(const std::string& text, CDatum& datum);
Laender GetScopeLaender(const std::string& scope);
CLiga* GetScopeLiga(const std::string& scope);

/// Reads a definition's conditions: its own value, else the creator's default, else the one given here.
class CBedingungen {
public:
    explicit CBedingungen(SMeldungData& daten) : m_Daten(daten) {}

    const SMeldungData& GetDaten() const { return m_Daten; }
    /// Without the creator's default.
    std::string EigenerText(const std::string& name, const char* vorgabe = "");
    std::string Text(const std::string& name, const char* vorgabe = "");
    int Ganzzahl(const std::string& name, int vorgabe = -1);
    float Kommazahl(const std::string& name);
    JaNein Wahl(const std::string& name, const char* vorgabe = "egal") { return ParseJaNeinEgal(Text(name, vorgabe)); }
    bool Ja(const std::string& name, const char* vorgabe) { return Text(name, vorgabe) == "ja"; }
    /// A lower and an upper bound, each a condition of its own.
    SBereich Bereich(const std::string& min, const std::string& max) { return {Ganzzahl(min), Ganzzahl(max)}; }
    Laender Land(const char* vorgabe) { return GetScopeLaender(Text("land", vorgabe)); }
    CLiga* Liga(const char* vorgabe) { return GetScopeLiga(Text("liga", vorgabe)); }

private:
    SMeldungData& m_Daten;
};
