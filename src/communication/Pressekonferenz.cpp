/*
 * Reads press conference questions into numbered blocks by category and picks one block to suit a
 * team's situation in its league. Load has to run before WaehleFrage can find a block. WaehleFrage
 * goes from user to team to league, lets PruefeAnlass compare table rows and store a category
 * through Setze, then draws one of that category's places. When the occasion does not fit, the
 * category and block of the previous choice stay as they were. The shared object lives from the
 * first GetPressekonferenz until LoeschePressekonferenz, which also ends the life of blocks handed
 * out.
 */
#include "communication/Pressekonferenz.h"

#include "communication/Fragendatei.h"
#include "foundation/Random.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "spielkern/ITabelle.h"
#include "teams/Team.h"
#include "world/Liga.h"

namespace {

constinit TDauerhaft<std::unique_ptr<CPressekonferenz>> g_Pressekonferenz;

struct SAbstand {
    int punkte;
    int tordifferenz;
};

/// By how much one place of the table leads another; nothing when either has no team.
std::optional<SAbstand> Vorsprung(const CLiga& liga, int platz, int vorPlatz) {
    const ITeamTabellendaten* zeile = liga.GetPlatzierungZeile(platz);
    if (!zeile) return std::nullopt;
    // The values are copied out here because zeile is reused for the second row. With 40 points
    // and +12 against 38 and +15 the result is {2, -3}: positive means that platz is ahead.
    const SAbstand erster{zeile->GetPunkte(), zeile->GetTordifferenz()};
    zeile = liga.GetPlatzierungZeile(vorPlatz);
    if (!zeile) return std::nullopt;
    return SAbstand{erster.punkte - zeile->GetPunkte(), erster.tordifferenz - zeile->GetTordifferenz()};
}

// A missing lead counts as not close, so a place without a team never triggers a question.
bool IstKnapperAls(const std::optional<SAbstand>& abstand, int punkte) { return abstand && abstand->punkte < punkte; }

} // namespace

CPressekonferenz* GetPressekonferenz() {
    if (!g_Pressekonferenz.wert) g_Pressekonferenz.wert = std::make_unique<CPressekonferenz>();
    return g_Pressekonferenz.wert.get();
}

void LoeschePressekonferenz() { g_Pressekonferenz.wert.reset(); }

const SPressekonferenzBlock& CPressekonferenzBloecke::operator[](std::size_t platz) const {
    // Static, because the caller gets a reference and WaehleFrage keeps its address beyond the
    // call.
    static const SPressekonferenzBlock leer;
    const auto block = m_Belegt.find(platz);
    return block == m_Belegt.end() ? leer : block->second;
}

SPressekonferenzBlock& CPressekonferenzBloecke::Oeffne(std::size_t platz) {
    // Places count from 0, so a block opened at place 4 makes the size 5 even if it is the only
    // one filled.
    m_iPlaetze = std::max(m_iPlaetze, platz + 1);
    SPressekonferenzBlock& block = m_Belegt[platz];
    block.clear();
    return block;
}

void CPressekonferenz::Load() {
    using Wort = SFragenzeile::Wort;
    std::size_t bloecke = 0;
    SPressekonferenzBlock* block = nullptr;
    // The order of lines matters: a category opens a block, a person opens a question in it, and a
    // text opens the entry that later parameters and effects belong to. Lines that come before
    // their opener are dropped.
    LiesFragendatei("Pressekonferenz.txt", [&](const SFragenzeile& zeile) {
        // The blocks are numbered over the whole file, so a key's list has empty ones in between.
        if (zeile.wort == Wort::Kategorie) block = &m_mapFragen[zeile.wert].Oeffne(bloecke++);
        if (block && zeile.wort == Wort::Person) block->emplace_back().m_strPerson = zeile.wert;
        if (!block || block->empty()) return;
        SPressekonferenzFrage& frage = block->back();
        if (zeile.wort == Wort::Text) {
            // All three lists grow together, so one index fits a text, its parameters and its
            // effects, even when the latter two stay empty.
            frage.m_vecTexte.push_back(zeile.wert);
            frage.m_vecParameter.emplace_back();
            frage.m_vecAuswirkungen.emplace_back();
        }
        if (frage.m_vecTexte.empty()) return;
        if (zeile.wort == Wort::Parameter) frage.m_vecParameter.back().push_back(zeile.wert);
        if (zeile.wort == Wort::Auswirkung && zeile.gilt)
            frage.m_vecAuswirkungen.back().push_back({zeile.wert, zeile.betrag});
    });
}

void CPressekonferenz::WaehleFrage(int userId, PressekonferenzAnlass anlass) {
    // Each step yields null if the one before did, so a league implies a team. The checks that
    // need a league rely on this when they use m_pTeam.
    m_pUser = GetUser(userId);
    m_pTeam = m_pUser ? m_pUser->GetProfis() : nullptr;
    m_pLiga = m_pTeam ? m_pTeam->GetLigaObjekt() : nullptr;
    m_pKapitaen = m_pTeam ? Finde<CSpieler>(m_pTeam->GetKapitaenId()) : nullptr;
    if (!PruefeAnlass(anlass)) return;
    const auto liste = m_mapFragen.find(m_strKategorie);
    // A list gets its first block as soon as Load creates it, so the range of the draw is at least
    // 1. The draw covers empty places too: a category with its only block at place 4 gives that
    // block for one of five numbers and an empty block for the others.
    if (liste != m_mapFragen.end()) m_pBlock = &liste->second[Zufall(static_cast<std::uint32_t>(liste->second.size()))];
}

// Returns true so that it can stand at the end of a condition and store the category only if
// everything before it held.
bool CPressekonferenz::Setze(const char* kategorie) {
    m_strKategorie = kategorie;
    return true;
}

bool CPressekonferenz::PruefeAnlass(PressekonferenzAnlass anlass) {
    switch (anlass) {
    case PressekonferenzAnlass::Titelrennen: return m_pLiga && PruefeTitelrennen();
    case PressekonferenzAnlass::Aufstiegsrennen: return m_pLiga && PruefeAufstiegsrennen();
    case PressekonferenzAnlass::Abstiegskampf: return m_pLiga && PruefeAbstiegskampf();
    // The three first-time occasions are taken at the caller's word: neither the table nor the
    // league is looked at.
    case PressekonferenzAnlass::ErstmalsAbstiegsplatz: return Setze("ERSTMALS_IN_SAISON_ABSTIEGSPLATZ");
    case PressekonferenzAnlass::ErstmalsTabellenfuehrer: return Setze("ERSTMALS_IN_SAISON_TABELLENFUEHRER");
    case PressekonferenzAnlass::ErstmalsAufstiegsplatz: return Setze("ERSTMALS_IN_SAISON_AUFSTIEGSPLATZ");
    default: return false;
    }
}

bool CPressekonferenz::PruefeTitelrennen() {
    const std::optional<SAbstand> abstand = Vorsprung(*m_pLiga, 0, 1);
    if (!abstand || m_pLiga->GetStufe() != 0 || m_pTeam->GetTabellenplatz() != 0) return false;
    if (abstand->punkte == 0 && abstand->tordifferenz < 5)
        return Setze("LETZTER_SPIELTAG_PUNKTGLEICH_ZWEITER_5_TORE_BESSER");
    // Has to come before the plain 3-point case, which would otherwise catch it. A goal difference
    // better by 8 lands here, one better by 7 goes on to the next line.
    if (abstand->punkte == 3 && abstand->tordifferenz > 7)
        return Setze("LETZTER_SPIELTAG_3_PUNKTE_UND_7_TORE_BESSER_ALS_ZWEITER");
    if (abstand->punkte == 3) return Setze("LETZTER_SPIELTAG_3_PUNKTE_BESSER_ALS_ZWEITER");
    return IstEinsVon(abstand->punkte, -1, -2) &&
           Setze("LETZTER_SPIELTAG_ZWEITER_MIT_MIN_1_UND_MAX_2_PUNKTEN_RUECKSTAND");
}

bool CPressekonferenz::PruefeAufstiegsrennen() {
    if (m_pLiga->IstAbstiegsplatzTeam(m_pTeam->GetId())) return Setze("LETZTER_SPIELTAG_AUF_AUFSTIEGSPLATZ");
    const int platz = m_pTeam->GetTabellenplatz();
    return platz == m_pLiga->GetAnzahlAufstiegsplaetze() && IstKnapperAls(Vorsprung(*m_pLiga, platz - 1, platz), 1) &&
           Setze("LETZTER_SPIELTAG_PLATZ_HINTER_AUFSTIEGSPLATZ_1_PUNKT_RUECKSTAND");
}

bool CPressekonferenz::PruefeAbstiegskampf() {
    if (!m_pLiga->HatNurHaupttabelle()) return false;
    const int platz = m_pTeam->GetTabellenplatz();
    // The last place above relegation, counted from 0: 18 teams with 3 relegation places give 14,
    // and places 15 to 17 go down.
    const int rettend = m_pLiga->GetAnzahlTeams() - m_pLiga->GetAnzahlAbstiegsplaetze() - 1;
    if (m_pLiga->IstAbstiegsplatzTeam(m_pTeam->GetId()))
        return IstKnapperAls(Vorsprung(*m_pLiga, rettend, platz), 2) &&
               Setze("LETZTER_SPIELTAG_ABSTIEGSPLATZ_NICHT_MEHR_ALS_2_PUNKTE_RUECKSTAND");
    // Compares the last saved team with the one right below it: a lead of 2 points still counts, a
    // lead of 3 does not.
    return platz == rettend && IstKnapperAls(Vorsprung(*m_pLiga, platz, platz + 1), 3) &&
           Setze("LETZTER_SPIELTAG_NICHT_ABSTIEGSPLATZ_ABER_MAX_2_PUNKTE_MEHR");
}
