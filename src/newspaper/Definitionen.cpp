#include "newspaper/Definitionen.h"

#include "foundation/Archiv.h"
#include "foundation/FileHandler.h"
#include "foundation/Nachschlagen.h"
#include "foundation/Random.h"
#include "foundation/Xml.h"
#include "platform/Text.h"

namespace {

/// A savegame gives every name and value one length byte.
constexpr std::size_t LAENGSTER_TEXT = 255;
/// The most definitions that the files give in all: each variant of an element is one, and each element and
/// inclusion of a file may ask for thousands.
constexpr int MEISTE_DEFINITIONEN = 10000;
/// The most text IDs that the files give in all: each definition takes every ID of its element, and an element with
/// thousands of them, read for each of its variants, would otherwise ask for millions.
constexpr int MEISTE_TEXTIDS = 100000;
/// The most conditions and consequences that the definitions hold in all: each copies those of its group and element.
constexpr std::size_t MEISTE_PAARE = 1000000;

std::string Attribut(const CXmlKnoten& element, const char* name, const std::string& vorgabe = {}) {
    return element.Attribut(name).value_or(vorgabe).substr(0, LAENGSTER_TEXT);
}

std::uint8_t Prioritaet(const CXmlKnoten& element, std::uint8_t vorgabe) {
    const auto text = element.Attribut("prioritaet");
    return text ? static_cast<std::uint8_t>(text->c_str()[0]) : vorgabe;
}

/// The element's `Paar` children.
void ReadPaare(const CXmlKnoten& element, Paare& tabelle) {
    for (const CXmlKnoten& paar : element.Kinder("Paar"))
        if (paar.Attribut("typ") && paar.Attribut("wert")) tabelle[Attribut(paar, "typ")] = Attribut(paar, "wert");
}

Paare ReadAllePaare(const CXmlKnoten& element, const char* kind, Paare tabelle = {}) {
    for (const CXmlKnoten& liste : element.Kinder(kind)) ReadPaare(liste, tabelle);
    return tabelle;
}

/// Puts the index in place of %d, %i or %u, which may give a width of up to two digits. Nothing else is a format.
std::string MitIndex(const std::string& muster, int index) {
    std::string text;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const std::size_t art = muster[i] == '%' ? muster.find_first_not_of("0123456789", i + 1) : muster.npos;
        if (art != muster.npos && art - i <= 3 && IstEinsVon(muster[art], 'd', 'i', 'u')) {
            text += Format(muster.substr(i, art - i) + 'd', index);
            i = art;
        } else {
            text += muster[i];
            if (art == i + 1 && muster[art] == '%') ++i;
        }
    }
    return text.substr(0, LAENGSTER_TEXT);
}

/// Takes IDs while fewer than the most have been read, and counts those it takes.
void ReadTextIds(const CXmlKnoten& element, SMeldungData& daten, int index, int& gelesen) {
    for (const CXmlKnoten& liste : element.Kinder("TextIds"))
        for (const CXmlKnoten& id : liste.Kinder("Id"))
            if (id.Attribut("typ") && id.Attribut("name") && gelesen < MEISTE_TEXTIDS) {
                daten.m_TextIds[MitIndex(Attribut(id, "typ"), index)].push_back(MitIndex(Attribut(id, "name"), index));
                ++gelesen;
            }
}

/// Null when the file cannot be read.
CXmlKnoten Oeffne(CXmlDatei& xml, const std::string& datei, const char* wurzel) {
    return xml.Load(datei.c_str()) ? xml.Suche(wurzel) : CXmlKnoten();
}

template <class Archiv>
void MeldungsFelder(Archiv& a, SMeldungData& d, std::string& creator) {
    a(d.m_Typ, creator, d.m_TextIds, d.m_Bedingungen, d.m_Konsequenzen, d.m_iLetzteAusgabe, d.m_iGesperrtBis);
    a(d.m_iAnzahlGesamt, d.m_cPrioritaet, d.m_iSperre, d.m_bVersucht, d.m_iAnzahlProAusgabe);
}

template <class Archiv>
void GruppenFelder(Archiv& a, SGroupData& g) {
    a(g.m_Heading, g.m_Name, g.m_Meldungen, g.m_GruppenBedingungen, g.m_iLetzteAusgabe, g.m_iGesperrtBis);
    a(g.m_iAnzahlGesamt, g.m_iAnzahlDieseAusgabe, g.m_cPrioritaet, g.m_iCount, g.m_bAusgabeFlag, g.m_bGesperrt);
}

} // namespace

void MergePaare(const Paare& quelle, Paare& ziel) {
    for (const auto& [name, wert] : quelle) ziel[name] = wert;
}

bool SMeldungData::IstVerfuegbar(int ausgabe) const {
    if (m_iAnzahlProAusgabe == UNBEGRENZT || (m_iAnzahlProAusgabe >= 2 && m_iAnzahlDieseAusgabe < m_iAnzahlProAusgabe))
        return true;
    return m_iLetzteAusgabe < ausgabe && m_iGesperrtBis <= ausgabe && !m_bVersucht;
}

void SMeldungData::ReadConditions() { m_pCreator->ReadConditions(CBedingungen(*this)); }

void SMeldungData::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    std::string creator = m_pCreator->GetKey();
    MeldungsFelder(a, *this, creator);
}

void SMeldungData::Load(CSpielstand* spielstand) {
    *this = {};
    CLeser a(spielstand);
    std::string creator;
    MeldungsFelder(a, *this, creator);
    m_pCreator = CreateCreator(creator);
}

std::vector<SMeldungData*> SGroupData::Alle() {
    std::vector<SMeldungData*> alle;
    for (auto& [typ, liste] : m_Meldungen)
        for (SMeldungData& daten : liste) alle.push_back(&daten);
    return alle;
}

void SGroupData::MarkUsed(SZeitungData& zeitung) {
    // A count that a savegame brings at its top stays there.
    if (m_iAnzahlGesamt < INT32_MAX) ++m_iAnzahlGesamt;
    ++m_iAnzahlDieseAusgabe;
    m_iLetzteAusgabe = zeitung.m_iAusgabe;
    // The group's conditions are saved as they stand: look them up without adding names.
    if (const std::string sperre = WertOder(m_GruppenBedingungen, "sperre");
        !sperre.empty() && m_iAnzahlDieseAusgabe >= m_iCount) {
        const int hoechstens = LiesGanzzahl(sperre);
        m_iGesperrtBis = Auf32(std::int64_t{zeitung.m_iAusgabe} + (hoechstens >= 0 ? Zufall(hoechstens + 1u) : 0) + 1);
    }
    const std::string name = WertOder(m_GruppenBedingungen, "sperrt_gruppe");
    if (SGroupData* andere = name.empty() ? nullptr : zeitung.FindeGruppe(name)) andere->m_bGesperrt = true;
}

void SGroupData::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    GruppenFelder(a, *this);
}

void SGroupData::Load(CSpielstand* spielstand) {
    *this = {};
    CLeser a(spielstand);
    GruppenFelder(a, *this);
    for (auto& [typ, liste] : m_Meldungen)
        std::erase_if(liste, [](const SMeldungData& daten) { return !daten.m_pCreator; });
}

SGroupData* SZeitungData::FindeGruppe(const std::string& name) {
    const auto gruppe = m_Gruppen.find(name);
    return gruppe == m_Gruppen.end() ? nullptr : &gruppe->second;
}

bool SZeitungData::HaeltDieGrenzenDerDateien() const {
    int definitionen = 0;
    std::size_t textIds = 0;
    std::size_t paare = 0;
    for (const auto& [name, gruppe] : m_Gruppen)
        for (const auto& [typ, liste] : gruppe.m_Meldungen)
            for (const SMeldungData& daten : liste) {
                ++definitionen;
                for (const auto& [teil, ids] : daten.m_TextIds) textIds += ids.size();
                paare += daten.m_Bedingungen.size() + daten.m_Konsequenzen.size();
            }
    return definitionen <= MEISTE_DEFINITIONEN && textIds <= static_cast<std::size_t>(MEISTE_TEXTIDS) &&
           paare <= MEISTE_PAARE;
}

std::uint32_t CZeitungVelka::ReadFileList() {
    CXmlDatei xml;
    std::uint32_t summe = 0;
    // One run over the files as if they were one text, each held only while it is counted.
    for (const CXmlKnoten& datei : Oeffne(xml, "Zeitung\\FileList.xml", "FileList").Kinder("File"))
        if (const auto name = datei.Attribut("name"))
            if (const auto inhalt = GetFileHandler()->ReadAll(*name))
                summe = CRC32Weiter(summe, inhalt->data(), inhalt->size());
    return summe;
}

bool CZeitungVelka::ReadDefaults(const std::string& datei) {
    m_pDaten->m_Defaults.clear();
    CXmlDatei xml;
    for (const CXmlKnoten& vorgaben : Oeffne(xml, datei, "Defaults").Kinder("Default"))
        if (const auto creator = vorgaben.Attribut("creator")) ReadPaare(vorgaben, m_pDaten->m_Defaults[*creator]);
    return true;
}

bool CZeitungVelka::ReadMeldungen(const std::string& datei) {
    ClearGruppen();
    m_iGeleseneDefinitionen = 0;
    m_iGeleseneTextIds = 0;
    m_iGelesenePaare = 0;
    CXmlDatei xml;
    for (const CXmlKnoten& element : Oeffne(xml, datei, "Meldungen").Kinder()) {
        if (element.Name() == "Gruppe") {
            const auto [gruppe, neu] = m_pDaten->m_Gruppen.try_emplace(Attribut(element, "name", "default"));
            if (neu) gruppe->second.m_Name = gruppe->first;
            ReadGruppe(element, gruppe->second);
        } else if (element.Name() == "Meldung") {
            ReadMeldung(element, m_pDaten->m_Gruppen["default"], {}, {}, {});
        }
    }
    return true;
}

int CZeitungVelka::ReadGruppe(const CXmlKnoten& element, SGroupData& gruppe) {
    const std::string creator = Attribut(element, "creator");
    gruppe.m_iCount = Auf32(std::int64_t{gruppe.m_iCount} + element.Ganzzahl("count"));
    gruppe.m_cPrioritaet = Prioritaet(element, gruppe.m_cPrioritaet);
    gruppe.m_GruppenBedingungen = ReadAllePaare(element, "GruppenBedingungen", gruppe.m_GruppenBedingungen);
    for (const CXmlKnoten& heading : element.Kinder("Heading")) gruppe.m_Heading = Attribut(heading, "gruppe", "none");
    const Paare bedingungen = ReadAllePaare(element, "Bedingungen");
    const Paare ausschluss = ReadAllePaare(element, "AusschlussBedingungen");

    int anzahl = 0;
    for (const CXmlKnoten& kind : element.Kinder()) {
        if (kind.Name() == "Meldung") anzahl += ReadMeldung(kind, gruppe, creator, bedingungen, ausschluss);
        if (kind.Name() == "Include")
            anzahl += ReadInclude(Attribut(kind, "file"), gruppe, creator, bedingungen, ausschluss);
    }
    return anzahl;
}

int CZeitungVelka::ReadInclude(const std::string& datei, SGroupData& gruppe, const std::string& creator,
                               const Paare& bedingungen, const Paare& ausschluss) {
    CXmlDatei xml;
    int anzahl = 0;
    for (const CXmlKnoten& element : Oeffne(xml, datei, "Meldungen").Kinder("Meldung"))
        anzahl += ReadMeldung(element, gruppe, creator, bedingungen, ausschluss);
    return anzahl;
}

int CZeitungVelka::ReadMeldung(const CXmlKnoten& element, SGroupData& gruppe, const std::string& creator,
                               const Paare& bedingungen, const Paare& ausschluss) {
    const std::string key = Attribut(element, "creator", creator);
    const int erste = element.Ganzzahl("start");
    if (!element.Attribut("typ") || !GetCreatorMap().contains(key) || erste < 0) return 0;

    // Exclusions look at the definition's own conditions over its creator's defaults, not at the group's. A name
    // that neither gives is no match, even for an empty value.
    const Paare eigene = ReadAllePaare(element, "Bedingungen");
    const auto vorgaben = m_pDaten->m_Defaults.find(key);
    Paare gesetzt = vorgaben != m_pDaten->m_Defaults.end() ? vorgaben->second : Paare();
    MergePaare(eigene, gesetzt);
    for (const auto& [name, wert] : ausschluss) {
        if (const auto eintrag = gesetzt.find(name); eintrag != gesetzt.end() && eintrag->second == wert) return 0;
    }

    // Every variant copies the same tables: the group's conditions overlaid with its own, and its consequences.
    Paare bedingungenJeVariante = bedingungen;
    MergePaare(eigene, bedingungenJeVariante);
    const Paare konsequenzen = ReadAllePaare(element, "Konsequenzen");
    const std::size_t paare = bedingungenJeVariante.size() + konsequenzen.size();

    int anzahl = 0;
    for (int index = erste, ende = element.Ganzzahl("anzahl", 1);
         index < ende && m_iGeleseneDefinitionen < MEISTE_DEFINITIONEN && m_iGelesenePaare + paare <= MEISTE_PAARE;
         ++index, ++anzahl, ++m_iGeleseneDefinitionen, m_iGelesenePaare += paare) {
        SMeldungData daten;
        ReadTextIds(element, daten, index, m_iGeleseneTextIds);
        if (daten.m_TextIds.empty()) break;
        daten.m_Typ = Attribut(element, "typ");
        daten.m_pCreator = CreateCreator(key);
        daten.m_iAnzahlProAusgabe = element.Ganzzahl("anzahl_pro_ausgabe", 1);
        daten.m_cPrioritaet = Prioritaet(element, gruppe.m_cPrioritaet);
        daten.m_iSperre = element.Ganzzahl("sperre", -1);
        daten.m_Bedingungen = bedingungenJeVariante;
        daten.m_Konsequenzen = konsequenzen;
        gruppe.m_Meldungen[Attribut(element, "typ")].push_back(std::move(daten));
    }
    return anzahl;
}
