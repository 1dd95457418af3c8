/*
 * Converts a weekly grid of seven days by three units to savegame data and XML and back, and keeps
 * a team's plans sorted by calendar week. Save and Load pass the same fields in the same order, so
 * the two must change together. Setze and Entferne both find their place through Stelle, which
 * relies on ascending weeks without duplicates.
 */
#include "training/Wochentrainingsplan.h"

#include "foundation/Archiv.h"
#include "foundation/FileHandler.h"
#include "foundation/Xml.h"
#include "platform/Dateien.h"
#include "platform/Text.h"

namespace {

/// An attribute value in ISO-8859-1; what that set lacks becomes a character reference.
std::string AlsAttribut(std::u16string_view text) {
    std::string wert;
    for (const char16_t zeichen : text) {
        const bool erlaubt = zeichen >= 0x20 && (zeichen < 0xD800 || zeichen > 0xDFFF) && zeichen < 0xFFFE;
        if (!erlaubt)
            wert += '?';
        else if (zeichen > 0xFF || IstEinsVon(zeichen, u'&', u'<', u'>', u'"'))
            wert += "&#" + std::to_string(zeichen) + ';';
        else
            wert += static_cast<char>(zeichen);
    }
    return wert;
}

} // namespace

int CWochentrainingsplan::GetAnzahlEinheiten(bool mitTyp34) const {
    return static_cast<int>(std::count_if(m_aiTyp.begin(), m_aiTyp.end(), [&](TrainingsTyp typ) {
        return typ != TrainingsTyp::Frei && (mitTyp34 || typ != TrainingsTyp::Torwarttraining);
    }));
}

void CWochentrainingsplan::Save(CSpielstand* spielstand) const {
    spielstand->WriteTag(SpielstandTag::Wochentrainigsplan);
    Schreibe(spielstand, m_strName, m_u32Kennwert, m_bSonderkennung, m_aiTyp);
}

void CWochentrainingsplan::Load(CSpielstand* spielstand) {
    // Without the expected tag the plan keeps its present values.
    if (spielstand->ReadTag(SpielstandTag::Wochentrainigsplan))
        Lies(spielstand, m_strName, m_u32Kennwert, m_bSonderkennung, m_aiTyp);
}

bool CWochentrainingsplan::ExportXML(const std::string& datei) const {
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";
    text += "<Trainingsplan Name=\"" + AlsAttribut(m_strName) + "\">\n<Trainingsdaten>\n";
    for (int tag = 0; tag < kTage; ++tag) {
        for (int einheit = 0; einheit < kEinheitenProTag; ++einheit)
            text += Format("\t<Data Tag=\"%i\" Einheit=\"%i\" Typ=\"%i\" />\n", tag, einheit, GetEinheit(tag, einheit));
    }
    text += "</Trainingsdaten>\n</Trainingsplan>";
    const std::string pfad = NPlattform::FreierPfadZumSchreiben(datei);
    return !pfad.empty() && NPlattform::SchreibeDatei(pfad, text);
}

bool CWochentrainingsplan::Benenne(std::u16string name) {
    // Tested before the move, so a refused name leaves the old one untouched.
    if (name.size() > INT16_MAX) return false;
    m_strName = std::move(name);
    return true;
}

bool CWochentrainingsplan::ImportXML(const std::string& datei) {
    const auto inhalt = GetFileHandler()->ReadAll(datei);
    CXmlDatei xml;
    if (!inhalt || !xml.Parse(*inhalt, datei.c_str()) || xml.Wurzel().Name() != "Trainingsplan") return false;
    const auto name = xml.Wurzel().Attribut("Name");
    if (!name) return false;
    // A file naming the plan longer than a savegame keeps is refused, as one without a name.
    if (!Benenne(AusUtf8(*name))) return false;

    // Counts elements, not distinct cells. The name is already replaced by now, even if the units
    // fail.
    std::size_t gelesen = 0;
    for (const CXmlKnoten& knoten : xml.Wurzel().Kind("Trainingsdaten").Kinder("Data")) {
        const int tag = knoten.Ganzzahl("Tag", -1);
        const int einheit = knoten.Ganzzahl("Einheit", -1);
        // A missing Tag or Einheit reads as -1 and fails here. The check has to come before
        // GetEinheit, whose index clamps the day: Tag 9 would otherwise overwrite day 6.
        if (tag < 0 || tag >= kTage || einheit < 0 || einheit >= kEinheitenProTag || !knoten.Attribut("Typ"))
            return false;
        GetEinheit(tag, einheit) = static_cast<TrainingsTyp>(knoten.Ganzzahl("Typ"));
        if (++gelesen == m_aiTyp.size()) return true;
    }
    return false;
}

CWochentrainingsplan& CTrainingsplaene::Setze(std::uint8_t woche, const CWochentrainingsplan& plan) {
    // The weeks are planned in the order of the season: a new one nearly always goes after the last.
    if (m_vPlaene.empty() || m_vPlaene.back().woche < woche)
        return *m_vPlaene.emplace_back(SEintrag{woche, std::make_unique<CWochentrainingsplan>(plan)}).plan;
    // The last week is not before `woche` here, so Stelle finds an entry and not the end.
    // Assigning into an existing plan keeps its address.
    const auto stelle = Stelle(woche);
    if (stelle->woche == woche) return *stelle->plan = plan;
    // With weeks 5 and 9, week 7 goes in before 9. Entries shift, but the plans stay where they
    // are on the heap.
    return *m_vPlaene.insert(stelle, {woche, std::make_unique<CWochentrainingsplan>(plan)})->plan;
}

bool CTrainingsplaene::Entferne(std::uint8_t woche) {
    const auto stelle = Stelle(woche);
    if (stelle == m_vPlaene.end() || stelle->woche != woche) return false;
    m_vPlaene.erase(stelle);
    return true;
}
