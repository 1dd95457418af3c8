/*
 * Builds and checks the profile with which a manager starts a game. Six abilities, a special
 * ability and learned languages cost points, and the budget follows from the difficulty and the
 * league level of the chosen club. Init spends that budget at random, while
 * HaeltSichAnDieStartpunkte tests a finished profile against it. Pack and Unpack run through one
 * shared field list, so both sides of the transfer agree on the order.
 */
#include "spielkern/SpielstartUser.h"

#include "clubs/Verein.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "platform/Text.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <limits>

namespace {

// No club and no league both read as level 0, the top level; callers that must treat a missing
// club differently test for it themselves.
int LigaStufeVon(const CVerein* verein) { return verein && verein->GetLiga() ? verein->GetLiga()->GetStufe() : 0; }

// Start points and the highest start ability are graded for the four playing levels; a club of any other level
// starts as one of the top level does.
int PunkteStufeVon(const CVerein* verein) {
    const int stufe = LigaStufeVon(verein);
    return stufe >= 0 && stufe <= 3 ? stufe : 0;
}

/// The language of the club's country when the nationality's is another: a manager who starts abroad speaks it.
std::optional<std::int32_t> FremdeSprache(const CVerein* verein, LaenderTyp land) {
    // Data missing for either country ends in no language, just as two countries with the same
    // language do.
    const SLandDaten* dort = verein && verein->GetLand() ? verein->GetLand()->GetLandDaten() : nullptr;
    const SLandDaten* daheim = dort ? CLand::GetLandDatenByTyp(land) : nullptr;
    if (!daheim || daheim->m_iSprache == dort->m_iSprache) return std::nullopt;
    return dort->m_iSprache;
}

} // namespace

// Without a club the budget is capped at 18, which six abilities at 3 already use up, so a default
// profile is not raised at random.
spielstart_user::spielstart_user() { Init(LaenderTyp::GER, {}, -1); }

int spielstart_user::SummeDerFaehigkeiten() const {
    return m_u8Verhandlungsgeschick + m_u8Trainingsgestaltung + m_u8BlickFuerSpieler + m_u8Psychologie +
           m_u8Autoritaet + m_u8Oeffentlichkeitsarbeit;
}

// The average is rounded down: a sum of 35 gives level 5.
std::uint8_t spielstart_user::Managerlevel() const { return static_cast<std::uint8_t>(SummeDerFaehigkeiten() / 6); }

std::uint8_t spielstart_user::BerechnePunkte() const {
    // -1 marks a free entry among the four, so this counts the languages learned. Abilities of 18
    // in all, a special ability and one language make 18 + 12 + 3 = 33 points.
    const auto sprachen = 4 - std::ranges::count(m_aiSprachen, -1);
    return static_cast<std::uint8_t>(SummeDerFaehigkeiten() + (m_eFaehigkeit != 0 ? 12 : 0) + 3 * sprachen);
}

int spielstart_user::BerechneAufwertungspunkte(NSpielkern_dll::SchwierigkeitTyp schwierigkeit,
                                               std::int32_t vereinId) const {
    const CVerein* verein = Finde<CVerein>(vereinId);
    // The cap is 54, 42, 30 or 18 points for levels 0 to 3.
    const int obergrenze = verein ? 54 - 12 * PunkteStufeVon(verein) : 18;
    // The front end names the difficulty: one far off the scale is worked out wide, so that it cannot wrap around into
    // a budget of the other sign.
    const std::int64_t budget = (13 - std::int64_t{Zahl(schwierigkeit)}) * 5;
    // Difficulty 5 gives (13 - 5) * 5 = 40: a level 1 club with its cap of 42 leaves that as it
    // is, a level 2 club cuts it to 30.
    return static_cast<int>(std::clamp<std::int64_t>(budget, std::numeric_limits<int>::min(), obergrenze));
}

bool spielstart_user::HaeltSichAnDieStartpunkte() const {
    const auto sprachen = 4 - std::ranges::count(m_aiSprachen, -1);
    // The same sum as in BerechnePunkte, but kept as an int: in a byte, a total of 256 would read
    // as 0 and pass.
    const int kosten = SummeDerFaehigkeiten() + (m_eFaehigkeit != 0 ? 12 : 0) + 3 * static_cast<int>(sprachen);
    const int punkte = BerechneAufwertungspunkte(NSpielkern_dll::SchwierigkeitTyp::SehrLeicht, m_iVereinsId);
    const auto sprache = FremdeSprache(Finde<CVerein>(m_iVereinsId), m_eLand);
    // The club's foreign language is given free of its 3 points if he has it, so a budget of 54
    // then admits a cost of 57.
    return kosten <= punkte + (sprache && std::ranges::count(m_aiSprachen, *sprache) > 0 ? 3 : 0);
}

void spielstart_user::Init(LaenderTyp land, NSpielkern_dll::SchwierigkeitTyp schwierigkeit, std::int32_t vereinId) {
    const std::array faehigkeiten = {&m_u8Verhandlungsgeschick, &m_u8Trainingsgestaltung, &m_u8BlickFuerSpieler,
                                     &m_u8Psychologie,          &m_u8Autoritaet,          &m_u8Oeffentlichkeitsarbeit};
    InFeld(m_wszVorname, u"");
    InFeld(m_wszNachname, u"");
    InFeld(m_szKennung, "");
    m_lGebDatum = 0;
    m_iVereinsId = m_iZweitvereinId = m_aiSprachen[0] = -1;
    m_eLand = land;
    for (std::uint8_t* faehigkeit : faehigkeiten) *faehigkeit = 3;

    const CVerein* verein = Finde<CVerein>(vereinId);
    const int stufe = LigaStufeVon(verein);
    // Levels 0 and 1 are worth 12, level 2 is worth 6, and a lower level or no club is worth 1.
    m_iLigaWert = !verein || stufe > 2 ? 1 : stufe == 2 ? 6 : 12;
    // A manager who starts abroad speaks the club's language, and pays for it.
    if (const auto sprache = FremdeSprache(verein, land)) m_aiSprachen[0] = *sprache;

    const int punkte = BerechneAufwertungspunkte(schwierigkeit, vereinId);
    // Ends because the ability limits leave room for the cap: at level 0 six times 11 is 66
    // against 54, at level 3 six times 5 is 30 against 18. A draw that hits a full ability is
    // repeated. A budget below the starting cost raises nothing.
    while (punkte > BerechnePunkte()) {
        std::uint8_t& faehigkeit = *faehigkeiten[Zufall(6)];
        if (faehigkeit < 11 - 2 * PunkteStufeVon(verein)) ++faehigkeit;
    }
}

template <class Archiv>
void spielstart_user::Felder(Archiv& a) {
    // The order of these calls is the stored layout. A member added, moved or retyped here changes
    // it for writing and reading alike.
    a(m_wszVorname, m_wszNachname, m_lGebDatum, m_eLand, m_eHeimatland, m_szKennung);
    a(m_u8Verhandlungsgeschick, m_u8Trainingsgestaltung, m_u8BlickFuerSpieler, m_u8Psychologie, m_u8Autoritaet,
      m_u8Oeffentlichkeitsarbeit);
    a(m_iVereinsId, m_iZweitvereinId, m_iErsetzterAngestellterId, m_ePhilosophie, m_aiSprachen, m_eFaehigkeit);
    a(m_iManagerwert, m_iLigaWert, m_u8Managerschalter, m_bLokal, m_bStartflag, m_avDaten, m_u8Startwert,
      m_eBevorzugtesSystem);
}

void spielstart_user::Pack(CSpielstand* spielstand) const {
    CSchreiber a(spielstand);
    // Felder cannot be const because Unpack fills the members through it, so the const Pack has to
    // cast.
    const_cast<spielstart_user*>(this)->Felder(a);
}

void spielstart_user::Unpack(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}
