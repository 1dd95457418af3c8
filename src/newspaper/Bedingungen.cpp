/*
 * Turns the text conditions of a news definition into typed values such as choices, weather,
 * places, dates, countries and leagues. CBedingungen finds the text first, going from the
 * definition's own value to the creator's default to the caller's fallback, and its readers then
 * convert it. The scope functions also consult the game's current users and the data of the issue,
 * so the same word can give a different result later.
 */
#include "newspaper/Bedingungen.h"

#include "foundation/Nachschlagen.h"
#include "manager/UserListe.h"
#include "newspaper/Themen.h"

using namespace NZeitung;

namespace {

// Compares whole words, case included, and returns the first match. The array is taken by
// reference so that N is deduced.
template <class T, std::size_t N>
std::optional<T> Schlage(const std::pair<const char*, T> (&tabelle)[N], const std::string& wort) {
    for (const auto& [name, wert] : tabelle)
        if (wort == name) return wert;
    return std::nullopt;
}

constexpr std::pair<const char*, LaenderTyp> LAENDERKUERZEL[] = {{"fr", LaenderTyp::FRA}, {"it", LaenderTyp::ITA},
                                                                 {"sp", LaenderTyp::ESP}, {"nl", LaenderTyp::NED},
                                                                 {"en", LaenderTyp::ENG}, {"de", LaenderTyp::GER}};

// Follows the user list, so a country may appear twice and out of order; GetScopeLaender only
// tests membership in it.
Laender GetUserLaender() {
    Laender laender;
    for (const CUser* user : AlleUser())
        if (const CLand* land = LandVon(user->GetVereinObjekt())) laender.push_back(land->GetTyp());
    return laender;
}

} // namespace

const std::string& GetDefaultString(const std::string& creator, const std::string& name) {
    // Static, so that a miss can return a reference too. A hit refers into m_Defaults and lasts
    // only until those defaults are read again.
    static const std::string leer;
    const auto& vorgaben = ZeitungsDaten().m_Defaults;
    const auto tabelle = vorgaben.find(creator);
    if (tabelle == vorgaben.end()) return leer;
    const auto wert = tabelle->second.find(name);
    return wert == tabelle->second.end() ? leer : wert->second;
}

// Any other text, empty included, becomes Egal, which Passt accepts for both values.
JaNein ParseJaNeinEgal(const std::string& text) {
    return text == "ja" ? JaNein::Ja : text == "nein" ? JaNein::Nein : JaNein::Egal;
}

std::optional<WetterTyp> ParseWetter(const std::string& text) {
    using enum WetterTyp;
    constexpr std::pair<const char*, WetterTyp> WETTER[] = {{"extrem_heiss", ExtremHeiss},
                                                            {"sonne", Sonne},
                                                            {"bewoelkt", Bewoelkt},
                                                            {"nebel", Nebel},
                                                            {"leichter_regen", LeichterRegen},
                                                            {"starker_regen", StarkerRegen},
                                                            {"schnee", Schnee},
                                                            {"extrem_kalt", ExtremKalt}};
    return Schlage(WETTER, text);
}

// Empty text means any place, and an unlisted word is read as a plain number. The number is parsed
// even when a code matches, because value_or evaluates its argument first.
int ParseWettbewerb(const std::string& text) {
    constexpr std::pair<const char*, int> CODES[] = {
        {"international", PLATZ_INTERNATIONAL}, {"imce", PLATZ_IMCE},       {"ivpe", PLATZ_IVPE}, {"iqpe", PLATZ_IQPE},
        {"aufstieg", PLATZ_AUFSTIEG},           {"abstieg", PLATZ_ABSTIEG}, {"", PLATZ_BELIEBIG}};
    return Schlage(CODES, text).value_or(LiesGanzzahl(text));
}

bool ParseDatum(const std::string& text, CDatum& datum) {
    int teile[3] = {};
    std::size_t beginn = 0;
    for (int i = 0; i < 3; ++i) {
        // The last part takes the whole rest. In "24.12.2005" the parts start at 0, 3 and 6;
        // "24.12" fails for want of a second dot, "24..2005" for an empty month.
        const std::size_t ende = i < 2 ? text.find('.', beginn) : text.size();
        if (ende == text.npos || ende == beginn) return false;
        teile[i] = LiesGanzzahl(std::string_view(text).substr(beginn, ende - beginn));
        if (teile[i] < 0) return false;
        beginn = ende + 1;
    }
    // The text runs day, month, year but the constructor takes the year first. On failure the
    // caller's date stays untouched.
    datum = CDatum(teile[2], teile[1], teile[0]);
    return true;
}

Laender GetScopeLaender(const std::string& scope) {
    using enum LaenderTyp;
    Laender laender;
    if (scope == "user") {
        if (const CLand* land = LandVon(UserVerein())) laender.push_back(land->GetTyp());
    } else if (scope == "grosse_laender") {
        laender = {GER, ITA, FRA, ESP, ENG};
        // The home country joins only if it is not among the five, so none is listed twice.
        if (const CLand* heimat = UserHeimat(); heimat && !Enthaelt(laender, heimat->GetTyp()))
            laender.push_back(heimat->GetTyp());
        // Restores the ascending order that Laender promises.
        std::sort(laender.begin(), laender.end());
    } else if (const auto typ = Schlage(LAENDERKUERZEL, scope)) {
        if (LandDerAusgabe(*typ)) laender.push_back(*typ);
    } else {
        const bool nurSpielbare = scope == "spielbar" || scope == "spielbar_nichtuser";
        const bool ohneUser = scope == "nichtuser" || scope == "spielbar_nichtuser";
        // An unknown scope gives an empty list, just as a scope without matching countries does.
        if (!nurSpielbare && !ohneUser && scope != "egal") return {};
        const Laender ausgenommen = ohneUser ? GetUserLaender() : Laender();
        // The map runs in key order, so no sort is needed. For "spielbar_nichtuser" both filters
        // apply: a playable country drops out once a user's club belongs to it.
        for (const auto& [typ, land] : ZeitungsDaten().m_AusgabeMap)
            if ((!nurSpielbare || land->IstSpielbar()) && !Enthaelt(ausgenommen, typ)) laender.push_back(typ);
    }
    return laender;
}

CLiga* GetScopeLiga(const std::string& scope) {
    if (scope == "user") return LigaVon(UserProfis());
    // A country code leads to that country's first league, whereas "user" gives the league the
    // user's team is in.
    const CLand* land = LandDerAusgabe(Schlage(LAENDERKUERZEL, scope).value_or(LaenderTyp::Keines));
    return land ? land->GetErsteLiga() : nullptr;
}

std::string CBedingungen::EigenerText(const std::string& name, const char* vorgabe) {
    // Reading must not add the name: the conditions are saved and sent as they stand.
    const std::string* wert = Eintrag(m_Daten.m_Bedingungen, name);
    // An empty own value counts as missing and cannot blank out a default.
    return wert && !wert->empty() ? *wert : vorgabe;
}

std::string CBedingungen::Text(const std::string& name, const char* vorgabe) {
    // Needs a definition whose creator is set. With an empty own value, default "5" and fallback
    // "-1", the result is "5".
    const std::string& standard = m_Daten.m_pCreator->GetDefault(name);
    return EigenerText(name, standard.empty() ? vorgabe : standard.c_str());
}

int CBedingungen::Ganzzahl(const std::string& name, int vorgabe) {
    const std::string text = Text(name);
    // The fallback replaces only missing text; text that is present goes to the parser whatever it
    // holds.
    return text.empty() ? vorgabe : LiesGanzzahl(text);
}

float CBedingungen::Kommazahl(const std::string& name) { return static_cast<float>(LiesKommazahl(Text(name, "-1"))); }
