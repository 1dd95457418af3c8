/*
 * Keeps the mood, following and fan clubs of one club and moves them through matchdays, half-years
 * and seasons. Setters go through Setze, which marks the changed field in a mask, while the larger
 * steps write fields directly and then call MarkChanged themselves. The mask selects what Pack
 * sends and Unpack reads, whereas Save and Load move the whole state. Histories keep their newest
 * entry at the front or in bit 0, and Saisonende must shift them before the new season is
 * recorded.
 */
#include "clubs/Fans.h"

#include "clubs/Hilfen.h"
#include "clubs/VereinsbestandteileUser.h"
#include "foundation/Archiv.h"
#include "foundation/TextTabelle.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "statistics/StatistikUserEwig.h"
#include "world/Liga.h"

#include <numeric>

using namespace NVereine;

namespace {

constexpr const char* PROPERTY_NAME = "Velka.Backend.%s.CFans.ID_%d";
// Upper limit of satisfaction and of the long-term atmosphere. The short-term atmosphere of a
// single match may rise above it, up to 255.
constexpr std::int32_t HOECHSTWERT = 120;
constexpr std::size_t HALBJAHRE_IM_VERLAUF = 19;

// Bands of twenty: 1 to 20 give 0, 21 to 40 give 1, and 101 upwards gives 5. A value of 0 also
// gives 0, since -1 / 20 truncates to 0.
std::int32_t Stufe(std::int32_t wert) { return std::clamp((wert - 1) / 20, 0, 5); }

// The outcome of a meeting: the text key to send, the change in the fans' satisfaction, and the
// change in confidence that Fanclubtreffen hands back to its caller.
struct STreffen {
    const char* meldung;
    std::int8_t zufriedenheit;
    std::int8_t vertrauen;
};

// The branches run from the highest satisfaction down, so each one may assume that those above
// failed. With 80 and a combined skill of 13 the result is FALL6 and +2 satisfaction; with a skill
// of 12 it is FALL5 and +1 confidence.
STreffen VerlaufDesTreffens(const CUser& user, std::int32_t zufriedenheit) {
    // Comes first, so that a manager with fewer than five weeks at the club neither gains nor
    // loses by the meeting.
    if (user.m_uiWochenImVerein < 5) return {"FANCLUBTREFFEN_POPUP_ZUKURZ", 0, 0};
    const bool gewandt = user.GetPsychologie() + user.GetOeffentlichkeitsarbeit() >= 13;
    if (zufriedenheit >= 90) return {"FANCLUBTREFFEN_POPUP_FALL7", 0, 1};
    if (zufriedenheit >= 75)
        return gewandt ? STreffen{"FANCLUBTREFFEN_POPUP_FALL6", 2, 0} : STreffen{"FANCLUBTREFFEN_POPUP_FALL5", 0, 1};
    if (zufriedenheit >= 50)
        return gewandt ? STreffen{"FANCLUBTREFFEN_POPUP_FALL4", 2, 1} : STreffen{"FANCLUBTREFFEN_POPUP_FALL3", -1, 0};
    if (gewandt) return {"FANCLUBTREFFEN_POPUP_FALL2", 2, 0};
    return user.GetAnsehen() < 20 ? STreffen{"FANCLUBTREFFEN_POPUP_FALL0", 0, -3}
                                  : STreffen{"FANCLUBTREFFEN_POPUP_FALL1", 0, -2};
}

// Compares this season's league attendance with last season's and answers 1, 0 or -1. Against
// 10000 before, 12000 gives 1, 9500 gives 0 (1.1 times it is still above 10000) and 9000 gives -1.
// Without a manager, statistics or a previous season there is no trend.
std::int32_t Zuschauertrend(const CVerein* verein) {
    const CUser* const user = verein ? verein->GetUserObjekt() : nullptr;
    const CStatistikUserEwig* const statistik = user ? user->GetStatistikUserEwig() : nullptr;
    if (!statistik || statistik->GetLigaZuschauerVorsaison() == 0) return 0;
    const double jetzt = statistik->GetLigaZuschauerSaison();
    const double vorher = statistik->GetLigaZuschauerVorsaison();
    return jetzt >= 1.1f * vorher ? 1 : 1.1f * jetzt <= vorher ? -1 : 0;
}

} // namespace

// The official flag is derived from the name index, so the two agree from the start; FanclubFelder
// insists on the same when it reads.
CFanClub::CFanClub(std::int32_t namensIndex)
    : m_u16Gruendungsjahr(static_cast<std::uint16_t>(Heute().GetJahr())), m_bOffiziell(namensIndex == OFFIZIELLER_NAME),
      m_iNamensIndex(namensIndex) {}

// One field list serves both reading and writing, so the two cannot drift apart. The order of the
// fields is the stored layout.
template <class Archiv>
void CFanClub::Felder(Archiv& a) {
    a.Tag(SpielstandTag::FanClub);
    a(m_iId, m_u16Gruendungsjahr, m_bOffiziell, m_iNamensIndex, m_u32Name);
}

CFanClub::CFanClub(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

void CFanClub::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

// The club holds just a key into the text table; LeseNamen sets it, and the name is looked up at
// each call.
const std::u16string& CFanClub::GetName() const { return TextVon(TextArt::FanClub, m_u32Name); }
void CFanClub::LeseNamen(const std::u16string& name) { m_u32Name = TextKey(TextArt::FanClub, name); }

// Does nothing unless this side is the server. The club is marked as well as the fans' own mask.
void CFans::MarkChanged(std::initializer_list<Feld> felder) {
    if (!g_Sync.server) return;
    for (Feld feld : felder) m_u32Maske |= 1u << Zahl(feld);
    if (CVerein* const verein = GetVerein()) verein->MarkChanged();
}

template <class T, class W>
void CFans::Setze(T& feld, W wert, Feld bit) {
    // Compares after the conversion to the field's type, so the test sees the value that would
    // really be stored. An unchanged value sets no bit and causes no traffic.
    if (feld == static_cast<T>(wert)) return;
    feld = static_cast<T>(wert);
    MarkChanged({bit});
}

CVerein* CFans::GetVerein() const { return Finde<CVerein>(m_iVereinsId); }

void CFans::Initialisiere(std::int32_t vereinId) {
    m_iVereinsId = vereinId;
    // Current, lowest and highest satisfaction start from one and the same draw, so the lowest is
    // never above the highest. AddZufriedenheit widens the range from here.
    m_u8Zufriedenheit = m_u8ZufriedenheitMin = m_u8ZufriedenheitMax = static_cast<std::uint8_t>(80 + Zufall(11));
    PropertySystem().Register(PROPERTY_NAME, this, m_iVereinsId);
}

template <class Archiv>
void CFans::FanclubFelder(Archiv& a) {
    // Unpack may run on an object that already has fan clubs; clearing first makes the list read
    // replace them.
    if constexpr (Archiv::LIEST) m_Fanclubs.Clear();
    a(m_Fanclubs);
    if constexpr (Archiv::LIEST) {
        // A club founds its official fan club once, and the others under names of their own: a second official one,
        // which the club events would draw past for ever, is no club's fans. The front end shows a fan club by its
        // name, one of the seventeen or the official one's: a name past them, or one that two fan clubs share, is
        // none that a club founds.
        int offizielle = 0;
        std::array<bool, CFanClub::ANZAHL_NAMEN> vergeben{};
        bool wieGegruendet = true;
        // Each ordinary name is ticked off when first met. Indices 3, 5, 3 fail at the second 3,
        // as does an ordinary club whose index lies outside the table. Official clubs are counted
        // instead, and must carry the official index.
        for (const CFanClub* fanclub : m_Fanclubs) {
            const std::int32_t name = fanclub->GetNamensIndex();
            if (fanclub->IstOffiziell()) {
                ++offizielle;
                wieGegruendet = wieGegruendet && name == CFanClub::OFFIZIELLER_NAME;
            } else if (name >= 0 && name < CFanClub::ANZAHL_NAMEN && !vergeben[static_cast<std::size_t>(name)]) {
                vergeben[static_cast<std::size_t>(name)] = true;
            } else {
                wieGegruendet = false;
            }
        }
        a.Pruefe(offizielle <= 1 && wieGegruendet);
    }
}

template <class Archiv>
void CFans::PruefeUeberpruefung(Archiv& a) const {
    // The turnout is reviewed once a season, in a month drawn at the season's end, or not again before the next: a
    // month before January would have it reviewed at once, whatever month was drawn, and one past December never.
    if constexpr (Archiv::LIEST)
        a.Pruefe(m_iAufkommenUeberpruefung == -1 ||
                 (m_iAufkommenUeberpruefung >= 1 && m_iAufkommenUeberpruefung <= 12));
}

// The complete state, for Save and Load. The fillers are part of the layout, so a field added or
// moved here changes what older data would be read as.
template <class Archiv>
void CFans::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Fans);
    a(m_iVereinsId, m_bFanclubTreffen, m_u8Zufriedenheit, m_u8ZufriedenheitMin, m_u8ZufriedenheitMax,
      m_u8WerbungsPunkte, m_au8Aufkommen, m_uiAtmosphaereKurz, m_uiAtmosphaereLang,
      m_uiAtmosphaereBonusNaechstesHeimspiel, m_uiAtmosphaereMin, m_uiAtmosphaereMax, m_iAufkommenUeberpruefung,
      m_iErzRivalIntensitaet, m_iFanFreundschaftIntensitaet, Fuellung(3), m_iErzRivale, m_iFanFreundschaft,
      m_u32LetztesFanclubtreffen, m_Image, m_bAufgestiegen, m_bAbgestiegen, m_bTitel, Fuellung(1), m_vWerbungsverlauf);
    PruefeUeberpruefung(a);
    FanclubFelder(a);
    // A loaded object has not gone through Initialisiere, so it registers here, once its club ID
    // is known and the reading has succeeded.
    if (Archiv::LIEST && a.Ok()) PropertySystem().Register(PROPERTY_NAME, this, m_iVereinsId);
}

// The partial state, for Pack and Unpack. The club ID is not among the fields, so the receiving
// object must already have it.
template <class Archiv>
void CFans::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::Fans);
    a.Maske(m_u32Maske);
    a(Fuellung(4));
    // In the order of Feld.
    int bit = 0;
    // The comma fold runs from left to right, so each field's place in the call is its bit number.
    const auto nacheinander = [&](auto&... felder) { (a.Wenn(bit++, felder), ...); };
    // These 22 fields take bits 0 to 21 and leave bit at 22, which then stands for the fan clubs.
    // A new field needs the same place here as in Feld, or both sides would read every later field
    // under the wrong bit.
    nacheinander(m_bFanclubTreffen, m_u8Zufriedenheit, m_u8ZufriedenheitMin, m_u8ZufriedenheitMax, m_u8WerbungsPunkte,
                 m_au8Aufkommen, m_uiAtmosphaereKurz, m_uiAtmosphaereLang, m_uiAtmosphaereBonusNaechstesHeimspiel,
                 m_uiAtmosphaereMin, m_uiAtmosphaereMax, m_iAufkommenUeberpruefung, m_iErzRivalIntensitaet,
                 m_iFanFreundschaftIntensitaet, m_iErzRivale, m_iFanFreundschaft, m_u32LetztesFanclubtreffen, m_Image,
                 m_bAufgestiegen, m_bAbgestiegen, m_bTitel, m_vWerbungsverlauf);
    PruefeUeberpruefung(a);
    // The fan clubs that the season's end founds or dissolves go with the change, so that a client's fans hold the
    // same.
    if (a.Hat(bit)) FanclubFelder(a);
}

void CFans::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CFans::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

void CFans::Pack(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Aenderungen(a);
}

void CFans::Unpack(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Aenderungen(a);
}

// Each key holds the field's name, its type and, after the #, an optional label. The advertising
// history and the fan clubs are not listed.
void CFans::Describe(NPropertySystem::CSenke& s) const {
    s("m_iVereinsId:number#Vereins ID", m_iVereinsId);
    s("m_bFanclubTreffen:bool#Fanclubtreffen schon stattgefunden in dieser Saison?", m_bFanclubTreffen);
    s("m_u8Zufriedenheit:number(unsigned)#Zufriedenheit", m_u8Zufriedenheit);
    s("m_u8ZufriedenheitMin:number(unsigned)#Zufriedenheit min.", m_u8ZufriedenheitMin);
    s("m_u8ZufriedenheitMax:number(unsigned)#Zufriedenheit max.", m_u8ZufriedenheitMax);
    s("m_u8WerbungsPunkte:number(unsigned)#Werbungspunkte", m_u8WerbungsPunkte);
    s("m_au8Aufkommen:bitfield(data:64)", m_au8Aufkommen);
    s("m_uiAtmosphaereKurz:number(unsigned)", m_uiAtmosphaereKurz);
    s("m_uiAtmosphaereLang:number(unsigned)", m_uiAtmosphaereLang);
    s("m_uiAtmosphaereBonusNaechstesHeimspiel:number(unsigned)", m_uiAtmosphaereBonusNaechstesHeimspiel);
    s("m_uiAtmosphaereMin:number(unsigned)", m_uiAtmosphaereMin);
    s("m_uiAtmosphaereMax:number(unsigned)", m_uiAtmosphaereMax);
    s("m_iAufkommenUeberpruefung:number", m_iAufkommenUeberpruefung);
    s("m_iErzRivalIntensitaet:number", m_iErzRivalIntensitaet);
    s("m_iFanFreundschaftIntensitaet:number", m_iFanFreundschaftIntensitaet);
    s("m_iErzRivale:number#Erzrivalen ID", m_iErzRivale);
    s("m_iFanFreundschaft:number", m_iFanFreundschaft);
    s("m_u32LetztesFanclubtreffen:number(unsigned)#Juliandate letztes Fanclubtreffen", m_u32LetztesFanclubtreffen);
    s("m_Image:number#NSpielkern_dll::MannschaftsImage", m_Image);
    s("m_bAufgestiegen:bitfield(data:8)", m_bAufgestiegen);
    s("m_bAbgestiegen:bitfield(data:8)", m_bAbgestiegen);
    s("m_bTitel:bitfield(data:8)", m_bTitel);
}

// Adds the running points to at most the fourteen newest entries of the history, which works
// because Halbjahr inserts at the front. The 32-bit start value makes the sum 32 bits wide, so it
// does not wrap at 255.
std::uint32_t CFans::GetWerbungsPunkteSumme() const {
    const auto anfang = m_vWerbungsverlauf.begin();
    return std::accumulate(anfang, anfang + std::min<std::ptrdiff_t>(std::ssize(m_vWerbungsverlauf), 14),
                           std::uint32_t{m_u8WerbungsPunkte});
}

std::uint32_t CFans::GetWerbungsPunkteGesamt() const {
    return std::accumulate(m_vWerbungsverlauf.begin(), m_vWerbungsverlauf.end(), std::uint32_t{m_u8WerbungsPunkte});
}
std::int32_t CFans::GetZufriedenheitsStufe() const { return Stufe(m_u8Zufriedenheit); }
std::int32_t CFans::GetAtmosphaereStufe() const { return Stufe(m_uiAtmosphaereLang); }
// The midpoint of the two extremes, not an average over time, rounded down: 71 and 90 give 80.
std::uint8_t CFans::GetZufriedenheitMittel() const {
    return static_cast<std::uint8_t>((m_u8ZufriedenheitMin + m_u8ZufriedenheitMax) / 2);
}
std::int32_t CFans::GetAnzahlFanclubs() const { return m_Fanclubs.GetAnzahl(); }
IFanClub* CFans::GetFanclub(std::int32_t positionOderId) const { return m_Fanclubs.GetById(positionOderId); }

void CFans::SetFanclubTreffen(bool geplant) { Setze(m_bFanclubTreffen, geplant, Feld::Treffen); }
void CFans::SetErzRivale(std::int32_t vereinId) { Setze(m_iErzRivale, vereinId, Feld::Rivale); }
void CFans::SetFanFreundschaft(std::int32_t vereinId) { Setze(m_iFanFreundschaft, vereinId, Feld::Freundschaft); }
void CFans::SetAtmosphaereLang(std::uint8_t atmosphaere) {
    Setze(m_uiAtmosphaereLang, atmosphaere, Feld::AtmosphaereLang);
}
// Leaves the lowest and highest values alone; AddZufriedenheit is the one that keeps them in step.
void CFans::SetZufriedenheit(std::uint8_t zufriedenheit) {
    Setze(m_u8Zufriedenheit, zufriedenheit, Feld::Zufriedenheit);
}
void CFans::AddWerbungsPunkte(std::uint8_t punkte) {
    // The sum is formed as an int and capped before it is stored: 254 + 2 stays at 255 instead of
    // wrapping to 0.
    Setze(m_u8WerbungsPunkte, std::min(m_u8WerbungsPunkte + punkte, 255), Feld::Werbung);
}

// A new value is kept within 1 to 127, so 128 is stored as 127 and 0 as 1. Asking for the value
// already stored leaves it alone, even a 0.
void CFans::SetErzRivalIntensitaet(std::int32_t intensitaet) {
    if (intensitaet != m_iErzRivalIntensitaet)
        Setze(m_iErzRivalIntensitaet, std::clamp(intensitaet, 1, 127), Feld::RivalIntensitaet);
}

void CFans::SetFanFreundschaftIntensitaet(std::int32_t intensitaet) {
    if (intensitaet != m_iFanFreundschaftIntensitaet)
        Setze(m_iFanFreundschaftIntensitaet, std::clamp(intensitaet, 1, 127), Feld::FreundschaftIntensitaet);
}

// Picks the middle of the band that Stufe reads back: level 3 becomes 70, and (70 - 1) / 20 is 3
// again. Level 0 would be 10 and is lifted to 20, still in band 0. Any other level keeps the
// present value, within 20 to 120.
void CFans::SetzeAtmosphaereStufe(std::int32_t stufe) {
    SetAtmosphaereLang(static_cast<std::uint8_t>(
        std::clamp<std::int32_t>(stufe >= 0 && stufe <= 5 ? 10 + 20 * stufe : m_uiAtmosphaereLang, 20, HOECHSTWERT)));
}

// Overwrites the whole history, so front and back agree and the next review may move the level at
// once.
void CFans::SetzeAufkommen(std::uint8_t stufe) {
    m_au8Aufkommen.fill(stufe);
    MarkChanged({Feld::Aufkommen});
}

std::uint8_t CFans::AddZufriedenheit(std::int32_t aenderung) {
    // The satisfaction has to be stored first, because the next two steps compare the extremes
    // with the new value. From 80 with a minimum of 79, a change of -2 gives 78 and pulls the
    // minimum down to 78.
    SetZufriedenheit(static_cast<std::uint8_t>(std::clamp(m_u8Zufriedenheit + aenderung, 0, HOECHSTWERT)));
    Setze(m_u8ZufriedenheitMax, std::max(m_u8ZufriedenheitMax, m_u8Zufriedenheit), Feld::ZufriedenheitMax);
    Setze(m_u8ZufriedenheitMin, std::min(m_u8ZufriedenheitMin, m_u8Zufriedenheit), Feld::ZufriedenheitMin);
    return m_u8Zufriedenheit;
}

void CFans::Fanaktion(FanaktionTyp aktion) {
    if (aktion == FanaktionTyp::GrosseWerbung) AddWerbungsPunkte(2);
    if (IstEinsVon(aktion, FanaktionTyp::Werbung, FanaktionTyp::Fanfest)) AddWerbungsPunkte(1);
    if (aktion == FanaktionTyp::Rivalitaet) SetErzRivalIntensitaet(m_iErzRivalIntensitaet + 1);
}

IFanClub* CFans::GetOffiziellerFanclub() const {
    for (CFanClub* fanclub : m_Fanclubs.Rueckwaerts()) {
        if (fanclub->IstOffiziell()) return fanclub;
    }
    return nullptr;
}

CFanClub* CFans::GruendeOffiziellenFanclub(const std::u16string& name) {
    // Keeps the rule that FanclubFelder checks on reading: at most one official fan club. Callers
    // get a null pointer when there is one already.
    if (GetOffiziellerFanclub()) return nullptr;
    CFanClub* const fanclub = m_Fanclubs.AddNew(std::make_unique<CFanClub>(CFanClub::OFFIZIELLER_NAME));
    fanclub->LeseNamen(name);
    MarkChanged({Feld::Fanclubs});
    return fanclub;
}

CFanClub* CFans::GruendeFanclub() {
    const auto vergeben = [this](std::int32_t name) {
        for (const CFanClub* fanclub : m_Fanclubs)
            if (fanclub->GetNamensIndex() == name) return true;
        return false;
    };
    // A name is drawn until it is free; when every name is taken, no club is founded.
    bool frei = false;
    for (std::int32_t name = 0; name < CFanClub::ANZAHL_NAMEN && !frei; ++name) frei = !vergeben(name);
    if (!frei) return nullptr;
    // Can only finish because a free name was found above; with all names taken it would draw for
    // ever.
    std::int32_t name = Zufall(CFanClub::ANZAHL_NAMEN);
    while (vergeben(name)) name = Zufall(CFanClub::ANZAHL_NAMEN);
    CFanClub* const fanclub = m_Fanclubs.AddNew(std::make_unique<CFanClub>(name));
    MarkChanged({Feld::Fanclubs});
    return fanclub;
}

// Dissolves the last ordinary fan club in the list and passes over the official one. With no
// ordinary club left nothing happens. The loop is left right after the removal, so it never goes
// on over a changed list.
void CFans::EntferneFanclub() {
    for (const CFanClub* fanclub : m_Fanclubs.Rueckwaerts()) {
        if (fanclub->IstOffiziell()) continue;
        m_Fanclubs.Remove(fanclub->GetId());
        MarkChanged({Feld::Fanclubs});
        return;
    }
}

// Turns the season into a change in the number of fan clubs. A club with 5 that was promoted, drew
// clearly more spectators and rose in turnout gets 3 + 1 + 2 = 6 more.
void CFans::AktualisiereFanclubs() {
    std::int32_t zuwachs = 3 * IstAufgestiegen(0) - IstAbgestiegen(0) + Zuschauertrend(GetVerein());
    // Saisonende has already shifted the history, so entry 1 is the season just ended and entry 2
    // the one before. Entry 0 still equals entry 1 at this point and would show no difference.
    if (m_au8Aufkommen[1] != m_au8Aufkommen[2]) zuwachs += m_au8Aufkommen[1] > m_au8Aufkommen[2] ? 2 : -2;
    // Limits the resulting total, official club included, and then turns it back into a
    // difference. With 16 clubs and a growth of 6, the total stops at 17 and one club is founded.
    zuwachs = std::clamp(GetAnzahlFanclubs() + zuwachs, 1, CFanClub::ANZAHL_NAMEN) - GetAnzahlFanclubs();
    for (; zuwachs > 0; --zuwachs) GruendeFanclub();
    for (; zuwachs < 0; ++zuwachs) EntferneFanclub();
}

// Applies the satisfaction itself but only returns the change in confidence, which the caller has
// to apply. The date is recorded even when the meeting came too early to have an effect.
std::int8_t CFans::Fanclubtreffen(CUser* user) {
    if (!user) return 0;
    Setze(m_u32LetztesFanclubtreffen, Heute().GetJulianisch(), Feld::LetztesTreffen);
    const STreffen treffen = VerlaufDesTreffens(*user, m_u8Zufriedenheit);
    if (treffen.zufriedenheit != 0) AddZufriedenheit(treffen.zufriedenheit);
    // The extra byte carries the terminating zero along with the text key.
    SendeAnUser(Signal::Fanclubtreffen, user->GetId(),
                std::vector<char>(treffen.meldung, treffen.meldung + std::strlen(treffen.meldung) + 1));
    return treffen.vertrauen;
}

// Adds up what makes the next match special; without an opponent it is 0. A derby against the
// arch-rival that also decides the league season gives 20 + 15 + 20 = 55.
std::int32_t CFans::GetSpieltagsstimmung() const {
    const CTeam* const team = Profis(GetVerein());
    SNaechstesSpiel spiel;
    if (team) team->GetNaechstesSpiel(spiel, false);
    const CTeam* const gegner = GetTeam(spiel.m_iGegnerId);
    if (!gegner) return 0;

    std::int32_t stimmung = (CTeam::IstDerby(team, gegner) ? 20 : 0) +
                            (m_iErzRivale != -1 && gegner->GetVereinId() == m_iErzRivale ? 15 : 0);
    // In the cup, an opponent whose league number is higher than the club's own adds 10, a lower
    // one takes 10 away, however many leagues lie between. Both teams need a league for the
    // comparison.
    if (spiel.m_eArt == SpielTyp::Pokal && team->GetLigaObjekt() && gegner->GetLigaObjekt())
        stimmung +=
            10 * std::clamp(gegner->GetLigaObjekt()->GetLigaNummer() - team->GetLigaObjekt()->GetLigaNummer(), -1, 1);
    const CLiga* const liga = spiel.m_eArt == SpielTyp::Liga ? Finde<CLiga>(spiel.m_iWettbewerbId) : nullptr;
    const std::int32_t id = team->GetId();
    // Holds from the last matchday but one: of 34, matchday 33 leaves 1 and counts, matchday 32
    // leaves 2 and does not. The team must also stand on a relegation or promotion place or still
    // have the title open.
    if (liga && liga->GetAnzahlSpieltage(false) - liga->GetAktuellerSpieltag() < 2 &&
        (liga->IstAbstiegsplatzTeam(id) || liga->IstAufstiegsplatzTeam(id) ||
         liga->PruefeMeisterschaft(id) == PlatzStatus::Offen))
        stimmung += 20;
    return stimmung;
}

// Builds the match's atmosphere on top of the long-term one, which stays as it was. With 80, a
// bonus of 5 and a mood of 35 the match starts at 120 and the answer is 40.
std::int32_t CFans::VorHeimspiel() {
    m_uiAtmosphaereKurz = static_cast<std::uint8_t>(
        std::clamp(m_uiAtmosphaereLang + m_uiAtmosphaereBonusNaechstesHeimspiel + GetSpieltagsstimmung(), 0, 255));
    // The match's extremes start at its opening value, dropping those of the previous home match.
    m_uiAtmosphaereMin = m_uiAtmosphaereMax = m_uiAtmosphaereKurz;
    // The bonus counts for one home match, so it must be cleared after it has gone into the sum.
    m_uiAtmosphaereBonusNaechstesHeimspiel = 0;
    MarkChanged({Feld::AtmosphaereKurz, Feld::AtmosphaereBonus, Feld::AtmosphaereMin, Feld::AtmosphaereMax});
    return m_uiAtmosphaereKurz - m_uiAtmosphaereLang;
}

void CFans::NachHeimspiel() {
    constexpr int SIEG = 0;
    constexpr int NIEDERLAGE = 1;
    std::int32_t serie = 0;
    if (const CTeam* const team = Profis(GetVerein())) {
        std::array<int, 6> form{};
        team->GetFormTabelle(form, true);
        // Only three equal results in a row move the atmosphere: wins by +1, defeats by -1. Three
        // draws are equal too but match neither constant and give 0.
        if (form[0] == form[1] && form[1] == form[2]) serie = (form[0] == SIEG) - (form[0] == NIEDERLAGE);
    }
    SetAtmosphaereLang(static_cast<std::uint8_t>(std::clamp(m_uiAtmosphaereLang + serie, 1, HOECHSTWERT)));
}

// The officer's task decides whether a successful draw brings an advertising point or
// satisfaction. The review below runs whether or not the club has such an officer.
void CFans::Fanbetreuung() {
    const CVerein* const verein = GetVerein();
    const CAngestellte* const beauftragter = verein ? verein->FindAngestellter(AufgabenTyp::Fanbeauftragter) : nullptr;
    if (beauftragter && Chance(beauftragter->GetKompetenz())) {
        if (beauftragter->GetAufgabe() == Aufgabe::Fanwerbung) AddWerbungsPunkte(1);
        if (beauftragter->GetAufgabe() == Aufgabe::Fanbetreuung) AddZufriedenheit(1);
    }
    // Testing for "this month or later" lets a review drawn for month 3 still take place if the
    // first call comes in month 4. PruefeAufkommen then sets -1, which stops a second one.
    if (m_iAufkommenUeberpruefung != -1 && Heute().GetMonat() >= m_iAufkommenUeberpruefung) PruefeAufkommen();
}

// The following changes slowly: only a level that has stood for eight seasons moves.
void CFans::PruefeAufkommen() {
    std::int32_t stufe = m_au8Aufkommen.front();
    // Comparing the two ends is enough: after a move the front differs from the back until the new
    // level has been shifted through to the end.
    if (stufe == m_au8Aufkommen.back()) {
        const std::uint32_t werbung = GetWerbungsPunkteSumme();
        // The rise is tested first and wins if both conditions hold. Advertising alone is not
        // enough in either direction, while a series of titles, promotions or relegations is.
        if ((werbung >= 70 && m_u8Zufriedenheit > 70) || HatTitelSerie() || HatAufstiegsSerie())
            ++stufe;
        else if ((werbung <= 30 && (m_u8Zufriedenheit < 30 || GetZufriedenheitMittel() < 40)) || HatAbstiegsSerie())
            --stufe;
    }
    Setze(m_au8Aufkommen.front(), std::clamp(stufe, 1, 5), Feld::Aufkommen);
    Setze(m_iAufkommenUeberpruefung, -1, Feld::Ueberpruefung);
}

void CFans::PruefeImage() {
    using enum Vereinsimage;
    const CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(GetVerein());
    if (!teile) return;
    const auto image = static_cast<Vereinsimage>(teile->GetImagewert());
    if (IstEinsVon(image, Blamabel, Gedemuetigt, Schlecht)) AddZufriedenheit(-2);
    if (IstEinsVon(image, Techniker, Pokalheld)) AddZufriedenheit(2);
}

// Call it once for each half-year. The points move to the front of the history and are reset in
// the same step, so they are not counted twice. One entry is added, so removing one keeps the
// limit of 19.
void CFans::Halbjahr() {
    m_vWerbungsverlauf.insert(m_vWerbungsverlauf.begin(), std::exchange(m_u8WerbungsPunkte, 0));
    if (m_vWerbungsverlauf.size() > HALBJAHRE_IM_VERLAUF) m_vWerbungsverlauf.pop_back();
    m_bFanclubTreffen = false;
    MarkChanged({Feld::Werbung, Feld::Treffen, Feld::Werbungsverlauf});
}

// The order matters: the histories are shifted, then VermerkeSaison fills the freed place, and
// only then do the fan clubs react to both.
void CFans::Saisonende() {
    const std::int32_t atmosphaere = std::clamp<std::int32_t>(m_uiAtmosphaereLang, 1, HOECHSTWERT);
    // Moves a fifth of the way back towards 80: 120 becomes 112 and 50 becomes 56. A gap below 5
    // is divided down to 0 and stays.
    m_uiAtmosphaereLang = static_cast<std::uint8_t>(atmosphaere + (80 - atmosphaere) / 5);
    // Source and target overlap, so the copy has to run from the back; from the front it would
    // spread the first value over all seasons. The front keeps its level as the start of the new
    // season.
    std::copy_backward(m_au8Aufkommen.begin(), m_au8Aufkommen.end() - 1, m_au8Aufkommen.end());
    // Each bit is a season. The shift leaves bit 0 empty for the season just ended and drops the
    // oldest: 00000101 becomes 00001010.
    for (std::uint8_t* saisons : {&m_bAufgestiegen, &m_bAbgestiegen, &m_bTitel})
        *saisons = static_cast<std::uint8_t>(*saisons << 1);
    if (CVerein* const verein = GetVerein()) VermerkeSaison(verein);
    AktualisiereFanclubs();
    m_iAufkommenUeberpruefung = static_cast<std::int8_t>(1 + Zufall(12));
    MarkChanged({Feld::AtmosphaereLang, Feld::Aufkommen, Feld::Aufgestiegen, Feld::Abgestiegen, Feld::Titel,
                 Feld::Ueberpruefung});
}

// Sets the season bits without marking them, so the caller has to, as Saisonende does. It expects
// bit 0 to be free after the shift.
void CFans::VermerkeSaison(CVerein* verein) {
    if (m_iFanFreundschaft != -1 && m_iFanFreundschaftIntensitaet < 1) SetFanFreundschaftIntensitaet(1);
    const CTeam* const team = Profis(verein);
    if (!team) return;
    // Rivals in different leagues lose 2 points of intensity a season, but the setter stops at 1,
    // so 2 becomes 1.
    if (const CTeam* const rivale = Profis(Finde<CVerein>(m_iErzRivale));
        rivale && rivale->GetLigaId() != team->GetLigaId())
        SetErzRivalIntensitaet(m_iErzRivalIntensitaet - 2);
    if (verein->IstMeister()) m_bTitel |= 1;
    if (team->IstAufsteiger()) m_bAufgestiegen |= 1;
    if (team->IstAbsteiger()) m_bAbgestiegen |= 1;
}
