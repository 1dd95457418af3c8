/*
 * Loads the limits on squad size and roles for each financial class from an XML file and hands
 * them out by class. CTeam::LeseKaderzusammensetzung walks the classes in a fixed order and lets
 * LiesKlasse fill one record at a time, which then goes into a table shared by all teams.
 * GetKaderzusammensetzung returns a reference into that table, so a later reading changes what its
 * holder sees.
 */
#include "teams/Kaderzusammensetzung.h"

#include "foundation/FileHandler.h"
#include "foundation/Xml.h"
#include "teams/Team.h"

namespace {

constexpr const char* kDatei = "kaderzusammensetzung.xml";
// The order is binding: a name's place here is the FinanzklasseTyp value by which its record is
// looked up.
constexpr std::array kKlassen{"BrauchtDringendGeld",           "MuessenSparen",
                              "KoennenIhrLevelGeradeHalten",   "AusreichendeMittelFuerGuteMannschaft",
                              "GuteFinanzielleMoeglichkeiten", "MehrAlsGenugGeld",
                              "GeldSpieltKeineRolle"};
constexpr std::array kTeile{"Torhueter", "Abwehr", "Mittelfeld", "Sturm"};
constexpr std::array kRolleMin{"SuperstarMin", "TopspielerMin", "ErgaenzungMin"};
constexpr std::array kRolleMax{"SuperstarMax", "TopspielerMax", "ErgaenzungMax"};

constinit std::array<SKaderzusammensetzung, kKlassen.size()> g_aZusammensetzung{};

/// Finds an element's children by name, each from the place of the one before.
class CReihenfolge {
public:
    explicit CReihenfolge(CXmlKnoten eltern) : m_vKinder(eltern.Kinder()) {}

    // The search never goes back. Were "Abwehr" to stand before "Torhueter", finding the latter
    // would pass it by, and the search for "Abwehr" would run to the end and leave nothing for
    // later names.
    CXmlKnoten Naechstes(std::string_view name) {
        while (m_Position < m_vKinder.size() && m_vKinder[m_Position].Name() != name) ++m_Position;
        return m_Position < m_vKinder.size() ? m_vKinder[m_Position] : CXmlKnoten();
    }

private:
    std::vector<CXmlKnoten> m_vKinder;
    std::size_t m_Position = 0;
};

bool LiesByte(CXmlKnoten daten, const char* name, std::uint8_t& wert) {
    // Tells a missing attribute, which fails the whole reading, from a limit of 0.
    if (!daten.Attribut(name)) return false;
    wert = static_cast<std::uint8_t>(daten.Ganzzahl(name));
    return true;
}

bool LiesKlasse(CXmlKnoten knoten, SKaderzusammensetzung& klasse) {
    CReihenfolge teile(knoten);
    for (std::size_t p = 0; p < kTeile.size(); ++p) {
        const CXmlKnoten daten = teile.Naechstes(kTeile[p]).Kind("Data");
        SKaderzusammensetzung::STeil& teil = klasse.m_aTeile[p];
        if (!LiesByte(daten, "GesamtMin", teil.m_u8Min) || !LiesByte(daten, "GesamtMax", teil.m_u8Max)) return false;
        for (std::size_t r = 0; r < kRolleMin.size(); ++r) {
            if (!LiesByte(daten, kRolleMin[r], teil.m_au8RolleMin[r])) return false;
        }
    }
    const CXmlKnoten daten = teile.Naechstes("Gesamt").Kind("Data");
    if (!LiesByte(daten, "GesamtMin", klasse.m_u8GesamtMin) || !LiesByte(daten, "GesamtMax", klasse.m_u8GesamtMax))
        return false;
    for (std::size_t r = 0; r < kRolleMin.size(); ++r) {
        if (!LiesByte(daten, kRolleMin[r], klasse.m_au8RolleMin[r]) ||
            !LiesByte(daten, kRolleMax[r], klasse.m_au8RolleMax[r]))
            return false;
    }
    return true;
}

} // namespace

const SKaderzusammensetzung& GetKaderzusammensetzung(FinanzklasseTyp klasse) {
    const auto index = static_cast<std::size_t>(klasse);
    // A value outside the table gets the first class's record.
    return g_aZusammensetzung[index < g_aZusammensetzung.size() ? index : 0];
}

bool CTeam::LeseKaderzusammensetzung() {
    const auto inhalt = GetFileHandler()->ReadAll(kDatei);
    CXmlDatei xml;
    if (!inhalt || !xml.Parse(*inhalt, kDatei) || xml.Wurzel().Name() != "Kaderzusammenstellung") return false;
    CReihenfolge klassen(xml.Wurzel());
    for (std::size_t k = 0; k < kKlassen.size(); ++k) {
        // Filled apart from the table, so a class that fails halfway leaves its old record whole;
        // the classes read before it keep their new ones.
        SKaderzusammensetzung klasse;
        if (!LiesKlasse(klassen.Naechstes(kKlassen[k]), klasse)) return false;
        g_aZusammensetzung[k] = klasse;
    }
    return true;
}
