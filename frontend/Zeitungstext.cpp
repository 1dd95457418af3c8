/*
 * Turns the template of a message into finished text by replacing placeholders in braces with
 * values from the lists of that message. FertigerText picks the template, Fuelle walks it from
 * left to right, and Eintrag looks up one placeholder by kind, index and field. A missing value
 * travels back as nullopt from Eintrag and as false from Fuelle, which is how a bracketed stretch
 * learns that it must vanish as a whole.
 */
#include "Zeitungstext.h"

#include "spielkern/ILand.h"
#include "spielkern/ILiga.h"
#include "spielkern/IMeldung.h"
#include "spielkern/IPerson.h"
#include "spielkern/IPokal.h"
#include "spielkern/ISpielbericht.h"
#include "spielkern/ISpieler.h"
#include "spielkern/IStadion.h"
#include "spielkern/ITabelle.h"
#include "spielkern/ITeam.h"
#include "spielkern/IVerband.h"
#include "spielkern/IVerein.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// The output of %lld is plain ASCII, so each char widens to one UTF-16 unit; the longest value
// takes 20 characters and fits the buffer.
std::u16string Zahl(long long wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld", wert);
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

std::u16string Name(const IPerson* person) {
    return person ? person->GetVorname() + u" " + person->GetNachname() : std::u16string();
}

// A team without a club gives an empty text, not nullopt: Eintrag counts it as present, and a
// bracket around it stays.
std::u16string Teamname(const ITeam* team) {
    const IVerein* verein = team ? team->GetVerein() : nullptr;
    return verein ? verein->GetName() : std::u16string();
}

/// One entry: "verein:0", "spieler:2.tore"; nothing when the item lacks it.
std::optional<std::u16string> Eintrag(const IMeldung& m, std::string_view art, std::uint32_t i, std::string_view feld) {
    // Both arguments are evaluated before the call, even when da is false. That is why the callers
    // guard the pointer a second time inside the text argument.
    const auto wenn = [](bool da, std::u16string text) { return da ? std::optional(std::move(text)) : std::nullopt; };
    if (art == "verein") {
        const IVerein* verein = m.GetVerein(i);
        if (!verein) return std::nullopt;
        if (feld == "stadion") {
            const IStadion* stadion = verein->GetStadion(true);
            return wenn(stadion != nullptr, stadion ? stadion->GetName() : u"");
        }
        return verein->GetName();
    }
    if (art == "team") {
        const ITeam* team = m.GetTeam(i);
        const ILiga* liga = team ? team->GetLiga() : nullptr;
        if (!team) return std::nullopt;
        if (feld.empty()) return Teamname(team);
        const ITabelle* tabelle = liga ? liga->GetTabelle() : nullptr;
        // Places count from 0 here, and -1 stands for a team without a league. The first place, 0,
        // is printed as 1, while the unshifted value picks the table row.
        const int platz = liga ? liga->GetPlatzierung(team->GetId()) : -1;
        const ITeamTabellendaten* zeile = tabelle && platz >= 0 ? tabelle->GetZeile(platz) : nullptr;
        if (feld == "platz") return wenn(platz >= 0, Zahl(platz + 1));
        if (!zeile) return std::nullopt;
        // Games played are summed from the results: 5 wins, 3 draws and 2 defeats give 10.
        if (feld == "spiele") return Zahl(zeile->GetSiege() + zeile->GetUnentschieden() + zeile->GetNiederlagen());
        if (feld == "tore") return Zahl(zeile->GetTore()) + u":" + Zahl(zeile->GetGegentore());
        if (feld == "punkte") return Zahl(zeile->GetPunkte());
        return std::nullopt;
    }
    if (art == "spieler") {
        const ISpieler* spieler = m.GetSpieler(i);
        if (!spieler || !spieler->GetPerson()) return std::nullopt;
        return feld.empty() ? std::optional(Name(spieler->GetPerson())) : std::nullopt;
    }
    if (art == "person") {
        const IPerson* person = m.GetPerson(i);
        return wenn(person != nullptr, Name(person));
    }
    if (art == "liga") {
        const ILiga* liga = m.GetLiga(i);
        return wenn(liga != nullptr, liga ? liga->GetName() : u"");
    }
    if (art == "land") {
        const ILand* land = m.GetLand(i);
        return wenn(land != nullptr, land ? land->GetName() : u"");
    }
    if (art == "pokal") {
        const IPokal* pokal = m.GetPokal(i);
        return wenn(pokal != nullptr, pokal ? pokal->GetName() : u"");
    }
    if (art == "verband") {
        const IVerband* verband = m.GetVerband(i);
        return wenn(verband != nullptr, verband ? verband->GetName() : u"");
    }
    // A number of -1 counts as missing and can never be printed; the kind "wert" below has no such
    // mark and always yields text.
    if (art == "zahl") return wenn(m.GetZahl(i) != -1, Zahl(m.GetZahl(i)));
    if (art == "wert") return Zahl(m.GetWert(i));
    if (art == "kommazahl") {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(m.GetKommazahl(i)));
        return std::u16string(text, text + std::char_traits<char>::length(text));
    }
    if (art == "spiel") {
        const ISpielbericht* spiel = m.GetSpielbericht(i);
        if (!spiel) return std::nullopt;
        if (feld == "heim") return Teamname(spiel->GetTeam1Interface());
        if (feld == "gast") return Teamname(spiel->GetTeam2Interface());
        // Without "heim" or "gast" the entry is the score, as 2:1; this holds for an unknown field
        // too.
        return Zahl(spiel->GetTore(0)) + u":" + Zahl(spiel->GetTore(1));
    }
    return std::nullopt;
}

/// Fills the entries of a stretch of text; false when one of them is missing.
bool Fuelle(const IMeldung& m, std::u16string_view text, std::u16string& aus) {
    bool vollstaendig = true;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, 2) == u"[[") {
            std::size_t ende = text.find(u"]]", i + 2);
            // An unclosed bracket reaches to the end of the text; i then lands beyond the size and
            // the loop ends.
            if (ende == std::u16string_view::npos) ende = text.size();
            std::u16string teil;
            // A gap inside the bracket drops only teil. It leaves vollstaendig alone, so the
            // surrounding text still counts as complete.
            if (Fuelle(m, text.substr(i + 2, ende - i - 2), teil)) aus += teil;
            i = ende + 2;
            continue;
        }
        // A brace that is never closed is ordinary text and is copied like any other character.
        const std::size_t schluss = text[i] == u'{' ? text.find(u'}', i) : std::u16string_view::npos;
        if (schluss == std::u16string_view::npos) {
            aus.push_back(text[i++]);
            continue;
        }
        std::string platzhalter(text.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                text.begin() + static_cast<std::ptrdiff_t>(schluss));
        i = schluss + 1;
        const std::size_t doppelpunkt = platzhalter.find(':');
        const std::string art = platzhalter.substr(0, doppelpunkt);
        // Pictures and words without a colon disappear without counting as missing, so they never
        // take a surrounding bracket with them.
        if (art == "bild" || doppelpunkt == std::string::npos) continue;
        const std::string rest = platzhalter.substr(doppelpunkt + 1);
        const std::size_t punkt = rest.find('.');
        std::uint32_t index = 0;
        // Characters other than digits are skipped, so an empty index means 0. For
        // "team:12.punkte" the digits build 1, then 12, and the field after the dot is "punkte".
        for (const char ziffer : rest.substr(0, punkt))
            index = ziffer >= '0' && ziffer <= '9' ? index * 10 + static_cast<std::uint32_t>(ziffer - '0') : index;
        const auto wert = Eintrag(m, art, index, punkt == std::string::npos ? std::string() : rest.substr(punkt + 1));
        if (wert)
            aus += *wert;
        else
            vollstaendig = false;
    }
    return vollstaendig;
}

} // namespace

std::u16string FertigerText(const IMeldung& meldung) {
    std::u16string text;
    // The result is ignored on purpose of the outermost level: a missing entry outside brackets
    // leaves a gap, and the rest of the text is still delivered. GetAusgabeText serves only when
    // GetText is empty.
    Fuelle(meldung, meldung.GetText().empty() ? meldung.GetAusgabeText() : meldung.GetText(), text);
    return text;
}
