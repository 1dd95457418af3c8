/*
 * Reads the interview questions of "Interview.txt" into a table by category, builds one interview
 * from them after a match and applies the effects of the answer that the manager picks. Load has
 * to fill the table before NachSpiel can find anything to ask. NachSpiel sets the match, the
 * manager's team and the opponent, which the placeholder code reads; AddFragen then gathers
 * pointers to questions, Frage draws one of them, and ErstelleInterview copies its keys, values
 * and effects into m_Interview. From there on the interview stands by itself: it is saved, loaded
 * and answered without the table.
 */
#include "communication/Interviews.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "communication/Fragendatei.h"
#include "cups/Pokal.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "platform/Text.h"
#include "statistics/StatistikUserEwig.h"
#include "teams/Team.h"
#include "world/Liga.h"

namespace {

/// A question that lacks one of its five answers cannot offer three of them; nor can the game keep one whose text key
/// or effect name is longer than the byte that a savegame writes its length in counts.
bool KannAngebotenWerden(const SInterviewFrage& frage) {
    // A length of 255 still passes, 256 does not.
    const auto passt = [](const std::string& text) { return text.size() <= UINT8_MAX; };
    const auto antwortPasst = [&](const SInterviewAntwort& a) {
        // Only the key and the effect names are measured. The further texts are placeholder names,
        // which ErstelleInterview turns into values instead of storing them.
        return !a.m_vecTexte.empty() && passt(a.m_vecTexte.front()) &&
               std::ranges::all_of(a.m_vecAuswirkungen, passt, &SAuswirkung::m_strName);
    };
    // front() needs at least one text; Load provides it by storing the key as it creates a
    // question. One failing answer of the five rules the question out, whichever three the manager
    // would be offered.
    return passt(frage.m_vecTexte.front()) && std::ranges::all_of(frage.m_aAntworten, antwortPasst);
}

std::u16string ZahlText(int wert) { return FormatW(u"%i", wert); }

// The pointer leads into the club's own string, so it is meant for use at once, not for keeping.
// Null when there is no team or the team has no club.
const std::u16string* VereinsnameVon(const CTeam* team) {
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    return verein ? &verein->GetName() : nullptr;
}

} // namespace

// Works as a small state machine over the lines of the file: frage and antwort point to what is
// being filled, and vorher tells a PARAMETER line what it belongs to. The table is not emptied
// first, so a second call appends the same questions again.
void CInterviews::Load(CUser* user) {
    using Wort = SFragenzeile::Wort;
    m_pUser = user;
    m_vecKandidaten.clear(); // They point into the table, which is about to grow.
    std::string kategorie;
    SInterviewFrage* frage = nullptr;
    // The answer that the lines after ANTWORT fill; none before a question's first answer, nor after a sixth.
    SInterviewAntwort* antwort = nullptr;
    int antworten = 0;
    Wort vorher = Wort::Auswirkung;
    LiesFragendatei("Interview.txt", [&](const SFragenzeile& zeile) {
        switch (zeile.wort) {
        case Wort::Kategorie:
            // The question stays current, but its answers are counted afresh: the next ANTWORT is its first.
            kategorie = zeile.wert;
            antwort = nullptr;
            antworten = 0;
            break;
        case Wort::Frage:
            // emplace_back may move the questions already in this category, so both pointers are
            // renewed here: frage takes the new element, and antwort is cleared until the next
            // answer line.
            frage = &m_mapFragen[kategorie].emplace_back();
            frage->m_vecTexte.push_back(zeile.wert);
            antwort = nullptr;
            antworten = 0;
            break;
        case Wort::Antwort:
            // The counter grows only while it is below 5, so the index runs from 0 to 4. A sixth
            // answer sets antwort to null, and the lines that belong to it are dropped instead of
            // landing on the fifth.
            antwort = frage && antworten < 5 ? &frage->m_aAntworten[static_cast<std::size_t>(antworten++)] : nullptr;
            if (antwort) antwort->m_vecTexte.push_back(zeile.wert);
            break;
        case Wort::Parameter:
            // A parameter goes to the text directly before it. As vorher becomes Parameter
            // afterwards, a second parameter line in a row matches none of the three cases and is
            // ignored.
            if (vorher == Wort::Frage && frage) frage->m_vecTexte.push_back(zeile.wert);
            if (vorher == Wort::Antwort && antwort) antwort->m_vecTexte.push_back(zeile.wert);
            if (vorher == Wort::Zeitungsmeldung && antwort) antwort->m_vecZeitungsmeldung.push_back(zeile.wert);
            break;
        case Wort::Auswirkung:
            // An effect line that does not count is skipped, yet it still becomes vorher below, so
            // a parameter after it attaches to nothing.
            if (!antwort || !zeile.gilt) break;
            if (antwort->m_vecAuswirkungen.size() < SInterview::kAuswirkungenJeAntwort)
                antwort->m_vecAuswirkungen.push_back({zeile.wert, zeile.betrag});
            else
                DebugLog("Interview.txt refuses the effect %s of an answer that has %u already", zeile.wert,
                         static_cast<unsigned>(SInterview::kAuswirkungenJeAntwort));
            break;
        case Wort::Zeitungsmeldung:
            if (antwort) antwort->m_vecZeitungsmeldung.push_back(zeile.wert);
            break;
        default: return; // Keywords of the press conference are none here.
        }
        // Reached by the known keywords only; the default case returns before it, so a foreign
        // line between a text and its parameter does not part them.
        vorher = zeile.wort;
    });
}

// Everything about the previous match is overwritten before the early return, so no pointer to an
// older opponent, league or cup survives a call without a report or a team.
bool CInterviews::NachSpiel(CSpielbericht* bericht, SpielTyp art) {
    m_bGefragt = false;
    m_pSpielbericht = bericht;
    m_pUserTeam = m_pUser ? m_pUser->GetProfis() : nullptr;
    m_bHeim = bericht && m_pUserTeam && m_pUserTeam->GetId() == bericht->GetTeam1Id();
    // The opponent is the other side of the report: team 2 when the manager's team is team 1,
    // otherwise team 1.
    m_pGegner = !bericht ? nullptr : m_bHeim ? bericht->GetTeam2() : bericht->GetTeam1();
    m_pNaechsterGegner = nullptr;
    m_pLiga = nullptr;
    m_pPokal = nullptr;
    // The conditions read the match and the manager's team throughout.
    if (!bericht || !m_pUserTeam) return false;
    if (art == SpielTyp::Liga) LigaInterview();
    if (art == SpielTyp::Pokal) PokalInterview();
    // The candidates are pointers into the question table; none may remain once the choice is
    // over.
    m_vecKandidaten.clear();
    // Set by ErstelleInterview alone, so it tells whether this match produced a question, not
    // whether m_Interview is filled.
    return m_bGefragt;
}

// Adds to the candidates without asking yet, so several categories can be pooled before Frage
// draws. The result is true even for an unknown category or one without a usable question; it says
// nothing about whether candidates were found.
bool CInterviews::AddFragen(std::string_view kategorie) {
    const auto liste = m_mapFragen.find(kategorie);
    if (liste == m_mapFragen.end()) return true;
    for (const SInterviewFrage& frage : liste->second)
        if (KannAngebotenWerden(frage)) m_vecKandidaten.push_back(&frage);
    return true;
}

// When it is called again with new candidates for the same match, the later interview replaces the
// earlier one. Without candidates m_Interview stays untouched.
void CInterviews::Frage() {
    if (!m_vecKandidaten.empty()) ErstelleInterview();
    m_vecKandidaten.clear();
}

// Needs at least one candidate, which Frage checks: the draw indexes the list directly.
void CInterviews::ErstelleInterview() {
    const SInterviewFrage frage =
        *m_vecKandidaten[static_cast<std::size_t>(Zufall(static_cast<std::uint32_t>(m_vecKandidaten.size())))];
    SInterview interview;
    BerechneParameter(interview.m_vecFrageParameter, frage.m_vecTexte);

    // Public relations skill plus a third of the press officer's competence, rounded down, decides
    // which three neighbouring answers are offered. Skill 5 and competence 14 give 5 + 4 = 9, so
    // the offer starts at index 1 and holds answers 1, 2 and 3. From 10 on it is 0 to 2, below 6
    // it is 2 to 4; the last index is thus 4, the end of the array.
    int geschick = m_pUser ? m_pUser->GetOeffentlichkeitsarbeit() : 0;
    const CVerein* verein = m_pUser ? m_pUser->GetVereinObjekt() : nullptr;
    if (const CAngestellte* sprecher = verein ? verein->FindAngestellter(AufgabenTyp::Pressesprecher) : nullptr)
        geschick += sprecher->GetKompetenz() / 3;
    interview.m_strFrage = frage.m_vecTexte.front();

    // The adroit manager is offered the best answers; the clumsiest three are left to the clumsy.
    const std::size_t erste = geschick > 9 ? 0 : geschick >= 6 ? 1 : 2;
    for (std::size_t i = 0; i < 3; ++i) {
        const SInterviewAntwort& antwort = frage.m_aAntworten[erste + i];
        BerechneParameter(interview.m_avecAntwortParameter[i], antwort.m_vecTexte);
        interview.m_astrAntwort[i] = antwort.m_vecTexte.empty() ? std::string() : antwort.m_vecTexte.front();
        interview.m_avecAuswirkungen[i] = antwort.m_vecAuswirkungen;
    }
    // The interview is built in a local and moved in whole, so nothing of the previous one, such
    // as its parameter values, is left behind.
    m_Interview = std::move(interview);
    m_bGefragt = true;
}

// Only the interview asked is stored. The question table comes from the text file, and the match
// pointers are set anew by NachSpiel.
void CInterviews::SaveInterview(CSpielstand* spielstand) const {
    CSchreiber a(spielstand);
    a(m_Interview);
}

void CInterviews::LoadInterview(CSpielstand* spielstand) {
    m_Interview = {};
    CLeser a(spielstand);
    a(m_Interview);
}

// Texts and their values

void CInterviews::BerechneParameter(std::vector<std::u16string>& werte, const std::vector<std::string>& texte) const {
    werte.clear();
    for (const std::string& name : texte) AddPlatzhalter(werte, name);
}

// Appends the values for one placeholder, in the order in which the text uses them. Most names
// give one value, USERNAME and PRAESIDENT give two (first name, surname). An unknown name, or one
// whose object is missing, appends nothing, so the values after it move up a place.
void CInterviews::AddPlatzhalter(std::vector<std::u16string>& werte, const std::string& name) const {
    const CSpielbericht* bericht = m_pSpielbericht;
    const auto name16 = [&](const std::u16string* text) {
        if (text) werte.push_back(*text);
    };
    const auto nachname = [&](int spielerId) {
        if (const CSpieler* spieler = Finde<CSpieler>(spielerId)) werte.push_back(spieler->GetNachname());
    };
    const SSerien::SErgebnisse serien = GetSerien();

    if (name == "POKALWETTBEWERB") {
        if (const CPokal* pokal = bericht ? Finde<CPokal>(bericht->GetWettbewerbId()) : nullptr)
            werte.push_back(pokal->GetName());
    } else if (name == "ERGEBNIS") {
        // Team 1's goals come first, whichever side the manager was on; USERTORE and GEGNERTORE
        // give the view from his side.
        if (bericht) werte.push_back(FormatW(u"%i : %i", bericht->GetToreTeam1(), bericht->GetToreTeam2()));
    } else if (name == "USERNAME") {
        if (m_pUser) {
            werte.push_back(m_pUser->GetVorname());
            werte.push_back(m_pUser->GetNachname());
        }
    } else if (name == "USERNACHNAME") {
        if (m_pUser) werte.push_back(m_pUser->GetNachname());
    } else if (name == "GEGNERNAME") {
        name16(VereinsnameVon(m_pGegner));
    } else if (name == "GEGNERSTADT" || name == "STADTNAME") {
        const CTeam* team = name == "STADTNAME" ? m_pUserTeam : m_pGegner;
        if (const CVerein* verein = team ? team->GetVereinObjekt() : nullptr) werte.push_back(verein->GetStadt());
    } else if (name == "PRAESIDENT") {
        const CVerein* verein = m_pUser ? m_pUser->GetVereinObjekt() : nullptr;
        if (const CAngestellte* praesident = verein ? verein->FindAngestellter(AufgabenTyp::Praesident) : nullptr) {
            werte.push_back(praesident->GetVorname());
            werte.push_back(praesident->GetNachname());
        }
    } else if (name == "SPIELER_BESTE_NOTE" || name == "SPIELER_SCHLECHTESTE_NOTE") {
        nachname(SpielerMitNote(name == "SPIELER_BESTE_NOTE"));
    } else if (name == "SPIELER_HATTRICK") {
        if (!bericht) return;
        std::vector<int> ids;
        bericht->GetHattricks(ids);
        if (ids.empty()) return;
        nachname(ids[static_cast<std::size_t>(Zufall(static_cast<std::uint32_t>(ids.size())))]);
    } else if (name == "SPIELERNAME" || name == "JOKER") {
        nachname(m_iSpielerId);
    } else if (name == "USERVEREIN") {
        name16(VereinsnameVon(m_pUserTeam));
    } else if (name == "ANZAHL_SERIE_SPIELE_NICHTGEWONNEN") {
        werte.push_back(ZahlText(serien.OhneSieg));
    } else if (name == "ANZAHL_SERIE_SPIELE_VERLOREN") {
        werte.push_back(ZahlText(serien.Niederlagen));
    } else if (name == "ANZAHL_SERIE_SPIELE_NICHTVERLOREN") {
        werte.push_back(ZahlText(serien.OhneNiederlage));
    } else if (name == "ANZAHL_SERIE_SPIELE_GEWONNEN") {
        werte.push_back(ZahlText(serien.Siege));
    } else if (name == "HALBFINALIST1" || name == "HALBFINALIST2" || name == "HALBFINALIST3") {
        // The last digit of the name becomes the index: '2' - '1' is 1, the second of the other
        // semi-finalists.
        if (const CVerein* verein = Halbfinalist(name.back() - '1')) werte.push_back(verein->GetName());
    } else if (name == "NEXTGEGNER") {
        // This name stands for two places in the text, so the same club name is appended twice;
        // NEXT_GEGNER, spelt with the underscore, appends it once.
        if (const std::u16string* text = VereinsnameVon(m_pNaechsterGegner)) werte.insert(werte.end(), 2, *text);
    } else if (name == "NEXT_GEGNER") {
        name16(VereinsnameVon(m_pNaechsterGegner));
    } else if (name == "USERTORE") {
        if (bericht) werte.push_back(ZahlText(GetUserTore()));
    } else if (name == "GEGNERTORE") {
        if (bericht) werte.push_back(ZahlText(GetGegnerTore()));
    }
}

int CInterviews::SpielerMitNote(bool beste) const {
    if (!m_pSpielbericht || !m_pUserTeam) return -1;
    std::vector<int> ids;
    m_pUserTeam->GetSpielerIds(ids);
    std::vector<std::pair<int, int>> noten; // rating, id
    // A rating of -1 means that the player has none in this match; it has to stay out, or it would
    // win as the lowest value.
    for (int id : ids)
        if (const int note = m_pSpielbericht->GetNote(id); note != -1) noten.emplace_back(note, id);
    if (noten.empty()) return -1;
    // A lower value is a better rating; among equals the lower ID.
    const auto gewaehlt =
        beste ? std::ranges::min_element(noten) : std::ranges::max_element(noten, [](auto& a, auto& b) {
            return a.first < b.first || (a.first == b.first && a.second > b.second);
        });
    return gewaehlt->second;
}

const CVerein* CInterviews::Halbfinalist(int n) const {
    if (!m_pPokal || !m_pUserTeam || !m_pPokal->IstHalbfinale()) return nullptr;
    const SPaarung* erste = m_pPokal->GetPaarung(0);
    const SPaarung* zweite = m_pPokal->GetPaarung(1);
    if (!erste || !zweite) return nullptr;
    const std::array<int, 4> teams{erste->m_iHeimId, erste->m_iGastId, zweite->m_iHeimId, zweite->m_iGastId};
    // The last team is the fallback when the count does not reach n. With teams 11, 12, 13, 14 and
    // the manager's team 12, n = 0, 1, 2 give 11, 13 and 14.
    int id = teams.back();
    for (int gefunden = 0; int teamId : teams) {
        if (teamId == m_pUserTeam->GetId()) continue;
        if (gefunden++ == n) {
            id = teamId;
            break;
        }
    }
    // A youth squad yields no club, and the placeholder is then left without a value.
    const CKader* kader = Finde<CKader>(id);
    return kader && kader->GetKaderKlasse() != KaderKlasse::Jugend ? kader->GetVereinObjekt() : nullptr;
}

// Answering

void CInterviews::WendeAntwortAn(int antwort) {
    // Any other number is ignored. The interview is not emptied here, so a second call would apply
    // the effects again; LeereInterview does the emptying.
    if (antwort < 0 || antwort > 2) return;
    for (const SAuswirkung& auswirkung : m_Interview.m_avecAuswirkungen[static_cast<std::size_t>(antwort)])
        WendeAn(auswirkung);
}

// Effects are matched by name. Those on players are looked up in the table, the rest follow in the
// chain of comparisons, and a name found in neither changes nothing.
void CInterviews::WendeAn(const SAuswirkung& auswirkung) {
    enum class Ziel {
        Motivation,
        Form
    };
    struct SSpielerwirkung {
        std::string_view name;
        Ziel ziel;
        MannschaftsteilTyp teil;
        // Restricts the effect to players who were not used in the latest match.
        bool nurNichtEingesetzte;
    };
    static constexpr std::array<SSpielerwirkung, 10> kSpielerwirkungen{{
        {"MOTIVATION_MANNSCHAFT", Ziel::Motivation, MannschaftsteilTyp::Keiner, false},
        {"MOTIVATION_ABWEHR", Ziel::Motivation, MannschaftsteilTyp::Abwehr, false},
        {"MOTIVATION_MITTELFELD", Ziel::Motivation, MannschaftsteilTyp::Mittelfeld, false},
        {"MOTIVATION_STUERMER", Ziel::Motivation, MannschaftsteilTyp::Sturm, false},
        {"FORM_MANNSCHAFT", Ziel::Form, MannschaftsteilTyp::Keiner, false},
        {"FORM_ABWEHR", Ziel::Form, MannschaftsteilTyp::Abwehr, false},
        {"FORM_MITTELFELD", Ziel::Form, MannschaftsteilTyp::Mittelfeld, false},
        {"FORM_STURM", Ziel::Form, MannschaftsteilTyp::Sturm, false},
        {"MOTIVATION_NICHTEINGESETZTE_SPIELER", Ziel::Motivation, MannschaftsteilTyp::Keiner, true},
        {"FORM_NICHTEINGESETZTE_SPIELER", Ziel::Form, MannschaftsteilTyp::Keiner, true},
    }};
    // The entry of the latest match in a player's appearance record when he played in it.
    constexpr std::uint8_t kGespielt = 2;

    const std::string& name = auswirkung.m_strName;
    const int v = auswirkung.m_iWert;
    CVerein* verein = m_pUser ? m_pUser->GetVereinObjekt() : nullptr;
    CTeam* team = m_pUser ? m_pUser->GetProfis() : nullptr;

    const auto wirkung = std::ranges::find(kSpielerwirkungen, name, &SSpielerwirkung::name);
    if (wirkung != kSpielerwirkungen.end()) {
        if (!team) return;
        std::vector<int> ids;
        team->GetSpielerIds(ids, wirkung->teil);
        if (ids.empty()) return;
        const int schritt = v < 0 ? -1 : 1;
        // The amount is spread in single steps over random players: -3 means three draws, each
        // taking one point, and the same player can be drawn more than once. An amount of 0 draws
        // nobody.
        for (int i = 0; i < std::abs(v); ++i) {
            const int id = ids[static_cast<std::size_t>(Zufall(static_cast<std::uint32_t>(ids.size())))];
            CSpieler* spieler = Finde<CSpieler>(id);
            if (!spieler) continue;
            // A draw that hits a player who was used is spent, not repeated, so the total effect
            // can be smaller than the amount.
            if (wirkung->nurNichtEingesetzte && spieler->GetEinsaetze()[0] == kGespielt) continue;
            if (wirkung->ziel == Ziel::Motivation)
                spieler->SetMotivation(spieler->GetMotivation() + schritt);
            else
                spieler->SetForm(spieler->GetForm() + schritt);
        }
    } else if (name == "ANSEHEN_MANAGER") {
        if (m_pUser) m_pUser->SetAnsehen(m_pUser->GetAnsehen() + v);
    } else if (name == "BEKANNTHEIT_MANAGER") {
        if (m_pUser) m_pUser->SetBekanntheit(m_pUser->GetBekanntheit() + v);
    } else if (name == "FANZUFRIEDENHEIT") {
        if (CFans* fans = verein ? Konkret(verein->GetFans()) : nullptr) fans->AddZufriedenheit(v);
    } else if (name == "VERTRAUEN_VORSTAND") {
        // Board trust is kept within 0 to 100: 97 + 5 ends at 100. Discipline and mood below are
        // kept within 1 to 12.
        if (verein) verein->SetVorstandsvertrauen(std::clamp(verein->GetVorstandsvertrauen() + v, 0, 100));
    } else if (name == "DISZIPLIN") {
        if (team) team->SetDisziplin(std::clamp(team->GetDisziplin() + v, 1, 12));
    } else if (name == "STIMMUNG") {
        if (team) team->SetStimmung(std::clamp(team->GetStimmung() + v, 1, 12));
    }
    // MOTIVATION_SPIELER and FORM_SPIELER name no player, and change nothing.
}
