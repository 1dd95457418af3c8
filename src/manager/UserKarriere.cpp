// A manager's stations, titles and premiums, and the image that they earn him.

#include "foundation/PackedData.h"
#include "manager/UserUmfeld.h"
#include "match/Spielbericht.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The current placing counts only while the league's season runs; between seasons, or for a team
// without a league, last season's place stands in.
int TabellenplatzVon(const CTeam& team) {
    const CLiga* liga = team.GetLigaObjekt();
    return liga && liga->LaeuftSaison() ? liga->Platzierung(team.GetId()) : team.GetPlatzVorsaison();
}

// -1 stands for a manager without a first team, and the title lists store it as the league in that
// case.
int LigaIdVon(const CUser& user) { return user.GetProfis() ? user.GetProfis()->GetLigaId() : -1; }

/// A station counts each kind in one byte, which stops at its largest value rather than start again from none.
void Zaehle(CUser& user, std::uint8_t SKarriereStation::*zaehler) {
    // Without a current station nothing is counted. The title functions append to their list
    // before they call this, so a title won then is listed but appears in no station's counter.
    SKarriereStation* station = user.GetAktuelleStation();
    if (station && station->*zaehler < UINT8_MAX) ++(station->*zaehler);
}

/// Who came after the team's last league match has no part in its promotion or relegation; cup ties, play-offs
/// and friendlies played after the league had ended do not count.
bool KamNachDerSaison(const CUser& user) {
    // The comparison is strict: with the last league match on day 1000, a manager hired on day
    // 1001 came too late, while one hired on day 1000 still has his part. If no league match is
    // found, letzterSpieltag stays at -1 and the answer is false, so the promotion or relegation
    // is credited.
    const CTeam* team = user.GetProfis();
    if (!team) return false;
    CPackedData::Spiele spiele;
    GetSpielberichte().GetSpieleVonTeam(team->GetId(), spiele, true);
    int letzterSpieltag = -1;
    for (const ISpielbericht* spiel : spiele) {
        if (spiel->GetArt() == SpielTyp::Liga) letzterSpieltag = std::max(letzterSpieltag, spiel->GetDatum());
    }
    return letzterSpieltag != -1 && letzterSpieltag < static_cast<int>(user.GetAngestelltSeit().GetJulianisch());
}

// Entries are appended as they happen, so the search runs from the back and the one added last for
// the club wins. When nothing is found, datum and ligaId keep what the caller put in them.
bool FindeLetzten(const std::vector<SAufAbstiegEintrag>& liste, int vereinId, CDatum& datum, std::int32_t& ligaId) {
    const auto eintrag = std::ranges::find(liste.rbegin(), liste.rend(), vereinId, &SAufAbstiegEintrag::m_iVereinId);
    if (eintrag == liste.rend()) return false;
    datum = eintrag->m_Datum;
    ligaId = eintrag->m_iLigaId;
    return true;
}

// Gives the national cup of the country that the given cup belongs to, or null if the cup or its
// country is not found. Callers compare the result with the cup itself to learn whether it is the
// national cup.
const CPokal* NationalpokalZu(const CPokal* pokal) {
    const CLand* land = pokal ? Finde<CLand>(pokal->GetLandId()) : nullptr;
    return land ? CLand::GetNationalerPokal(land, false) : nullptr;
}

// Premiums of zero or less are dropped here, so callers may pass the result of a lost match
// unchecked. The running total is added in 64 bits, because the sum of two 32-bit amounts may not
// fit in 32.
void ZahlePraemie(CUser& user, int betrag) {
    if (betrag <= 0) return;
    user.AddPrivatgeld(betrag, GFTKategorie::GFT_ANGESTELLTE_GEHALT_MANAGER, true);
    user.m_aiEinkommenssummen.m_iPraemien = Auf32(std::int64_t{user.m_aiEinkommenssummen.m_iPraemien} + betrag);
}

} // namespace

// The start date and the merit points are kept in the manager himself even when he has no team;
// only the entry in the career list needs one. AktualisiereKarrierestation reads these fields
// again later.
void CUser::BeginneKarriereStation() {
    m_datStationsbeginn = Heute();
    Speichere(m_iVerdienstpunkteStationsbeginn, m_iVerdienstpunkte);
    if (!GetProfis()) return;
    SKarriereStation& station = m_lstKarriere.emplace_back();
    station.m_iVereinId = GetVereinId();
    station.m_u32Beginn = Heute().GetJulianisch();
    // The place goes into both fields because AktualisiereKarrierestation copies the manager's
    // field back over the station's; set in the station alone, it would be lost at the next
    // update.
    station.m_i8PlatzBeginn = m_iStartpositionStationsbeginn = TabellenplatzVon(*GetProfis());
    station.m_iVerdienstpunkteBeginn = m_iVerdienstpunkte;
}

void CUser::AktualisiereKarrierestation() {
    // An empty list gets its first entry here, which covers a manager whose station began without
    // a team. Otherwise the last entry is brought up to date in place, so repeated calls add no
    // further stations.
    SKarriereStation& station = m_lstKarriere.empty() ? m_lstKarriere.emplace_back() : m_lstKarriere.back();
    // Without a team the club, the league and the final place keep their last values, while the
    // dates and points below are still updated.
    if (const CTeam* team = GetProfis()) {
        station.m_iVereinId = GetVereinId();
        station.m_iLigaId = GetLiga() ? team->GetLigaId() : team->GetLigaIdVorsaison();
        station.m_i8PlatzEnde = TabellenplatzVon(*team);
    }
    // The beginning is written again from the manager's own fields, since an entry created just
    // above has none yet.
    station.m_u32Beginn = m_datStationsbeginn.GetJulianisch();
    station.m_i8PlatzBeginn = m_iStartpositionStationsbeginn;
    station.m_u32Ende = Heute().GetJulianisch();
    station.m_iVerdienstpunkteBeginn = m_iVerdienstpunkteStationsbeginn;
    Speichere(station.m_iVerdienstpunkteEnde, m_iVerdienstpunkte);
}

void CUser::AddMeisterschaft(std::int32_t wettbewerbId, std::int32_t vereinId, const CDatum& datum) {
    // The league stored is the one his team plays in at the time of the call, so the title should
    // be added before the team changes league. This list holds the championships that
    // ZaehleErfolge and GetGroessterErfolg read.
    Haenge(m_lstKarriereliste1, {wettbewerbId, LigaIdVon(*this), vereinId, datum});
    Zaehle(*this, &SKarriereStation::m_u8Meisterschaften);
}

void CUser::AddPokalsieg(std::int32_t wettbewerbId, std::int32_t vereinId, const CDatum& datum) {
    // Any cup may be entered here; whether it is a national cup is decided only when the list is
    // read, through NationalpokalZu.
    Haenge(m_lstKarriereliste4, {wettbewerbId, LigaIdVon(*this), vereinId, datum});
    Zaehle(*this, &SKarriereStation::m_u8Pokalsiege);
}

void CUser::AddInternationalerPokalsieg(std::int32_t wettbewerbId, std::int32_t vereinId, const CDatum& datum) {
    Haenge(m_lstKarriereliste5, {wettbewerbId, LigaIdVon(*this), vereinId, datum});
    Zaehle(*this, &SKarriereStation::m_u8InternationalePokalsiege);
}

void CUser::AddAufstieg(std::int32_t vereinId) {
    // The check comes before both steps, so that the list and the station's counter either both
    // take the promotion or both leave it out.
    if (KamNachDerSaison(*this)) return;
    // A promotion carries the date of the season's beginning, whereas AddAbstieg takes its date
    // from the caller.
    Haenge(m_lstKarriereliste2, {LigaIdVon(*this), vereinId, GetSaisonbeginn()});
    Zaehle(*this, &SKarriereStation::m_u8Aufstiege);
}

void CUser::AddAbstieg(std::int32_t vereinId, const CDatum& datum) {
    if (KamNachDerSaison(*this)) return;
    Haenge(m_lstKarriereliste3, {LigaIdVon(*this), vereinId, datum});
    Zaehle(*this, &SKarriereStation::m_u8Abstiege);
}

bool CUser::FindeAufstieg(std::int32_t vereinId, CDatum& datum, std::int32_t& ligaId) const {
    return FindeLetzten(m_lstKarriereliste2, vereinId, datum, ligaId);
}

bool CUser::FindeAbstieg(std::int32_t vereinId, CDatum& datum, std::int32_t& ligaId) const {
    return FindeLetzten(m_lstKarriereliste3, vereinId, datum, ligaId);
}

// The goal difference decides first and the goals scored break a tie. After a 4:0, a 5:1 replaces
// the record, as both differ by 4 but 5 is more than 4; another 4:0 is equal and leaves the first
// opponent in place.
void CUser::SetzeHoechstenSieg(int tore, int gegentore, std::int32_t gegner) {
    if (!GetAktuelleStation()) return;
    SKarriereStation::SRekord& rekord = GetAktuelleStation()->m_stHoechsterSieg;
    if (std::pair(tore - gegentore, tore) >
        std::pair<int, int>(rekord.m_u8Tore - rekord.m_u8Gegentore, rekord.m_u8Tore))
        Speichere(rekord, {static_cast<std::uint8_t>(tore), static_cast<std::uint8_t>(gegentore), gegner});
}

// The goals conceded come first here, the reverse of SetzeHoechstenSieg, but the record still
// stores his own goals in m_u8Tore. After a 0:4, a 1:5 takes over: the difference is the same,
// with more goals conceded.
void CUser::SetzeHoechsteNiederlage(int gegentore, int tore, std::int32_t gegner) {
    if (!GetAktuelleStation()) return;
    SKarriereStation::SRekord& rekord = GetAktuelleStation()->m_stHoechsteNiederlage;
    if (std::pair(gegentore - tore, gegentore) >
        std::pair<int, int>(rekord.m_u8Gegentore - rekord.m_u8Tore, rekord.m_u8Gegentore))
        Speichere(rekord, {static_cast<std::uint8_t>(tore), static_cast<std::uint8_t>(gegentore), gegner});
}

void CUser::ZaehleSkriptEreignis(const std::string& key) {
    // A savegame may bring a count to its top: there it stays, where it would wrap to a negative count.
    const bool erstes = m_mSkriptzaehlerGesamt[key] == 0;
    // The total must be raised only after erstes was read, or no event would ever count as the
    // first. A first event sets the week's count to 1 whatever stood there; later ones add to it.
    AddiereBegrenzt(m_mSkriptzaehlerGesamt[key], 1);
    if (erstes)
        m_mSkriptzaehlerWoche[key] = 1;
    else
        AddiereBegrenzt(m_mSkriptzaehlerWoche[key], 1);
    AddiereBegrenzt(m_mSkriptzaehlerSaison[key], 1);
    MarkChanged();
}

void CUser::Halbjahresende() {
    m_mSpielertabelle.clear();
    Speichere(m_iSpielertabelleIndex, -1);
}

void CUser::ZaehleErfolge(int jahre, int& international, int& pokale, int& meisterschaften,
                          bool nurNationalpokal) const {
    // The window includes its first day: a title dated exactly jahre years ago still counts, as
    // each comparison adds 1 when true and 0 when false.
    CDatum ab = Heute();
    ab.AddJahre(-jahre);
    international = pokale = meisterschaften = 0;
    for (const SUserListeneintrag& titel : m_lstKarriereliste1) meisterschaften += titel.m_Datum >= ab;
    for (const SUserListeneintrag& titel : m_lstKarriereliste5) international += titel.m_Datum >= ab;
    for (const SUserListeneintrag& titel : m_lstKarriereliste4) {
        const CPokal* pokal = Finde<CPokal>(titel.m_iWettbewerbId);
        const CPokal* nationalpokal = NationalpokalZu(pokal);
        // A cup win counts only if the cup is still found and its country has a national cup. With
        // nurNationalpokal set it must also be that very cup, so wins in the country's other cups
        // drop out.
        pokale += titel.m_Datum >= ab && nationalpokal && (!nurNationalpokal || nationalpokal == pokal);
    }
}

// Counts by days and without looking at the kind of cup, unlike ZaehleErfolge: a title 364 days
// old is included, one 365 days old is not.
int CUser::ZaehleErfolgeLetztesJahr() const {
    int anzahl = 0;
    for (const auto* liste : {&m_lstKarriereliste1, &m_lstKarriereliste4, &m_lstKarriereliste5}) {
        for (const SUserListeneintrag& titel : *liste) anzahl += Heute() - titel.m_Datum < 365;
    }
    return anzahl;
}

bool CUser::ErfuelltErfolgsbedingung() const {
    int international, pokale, meisterschaften;
    ZaehleErfolge(5, international, pokale, meisterschaften, true);
    // AddJahre changes the date it is called on, so a copy is taken; otherwise each query would
    // push the game's own date five years on.
    CDatum fruehestens = *GetLogik()->GetDatum2();
    // The three kinds are added together, so one championship and two national cups within five
    // years are enough.
    return m_u8Wartezaehler == 0 && international + pokale + meisterschaften >= 3 && m_u8Bekanntheit >= 85 &&
           Heute() >= fruehestens.AddJahre(5);
}

void CUser::GetGroessterErfolg(std::int32_t& art, std::int32_t& wettbewerbId, std::uint32_t& tag) const {
    // art is both result and stop sign: once a search has set it, the loops of the later ones do
    // not run. The order of the calls below is therefore the ranking of the titles. Within a list
    // the search starts at the back, so the title added last is reported.
    const auto suche = [&](int gesucht, const std::vector<SUserListeneintrag>& liste, auto passt) {
        for (auto titel = liste.rbegin(); art == 0 && titel != liste.rend(); ++titel) {
            if (!passt(titel->m_iWettbewerbId)) continue;
            art = gesucht;
            wettbewerbId = titel->m_iWettbewerbId;
            tag = titel->m_Datum.GetJulianisch();
        }
    };
    // This has to be cleared before the first search, which would otherwise skip its loop on a
    // value left by the caller. If no title fits, art stays 0 and the other two results are left
    // untouched.
    art = 0;
    for (const PokalTyp typ : {PokalTyp::Weltpokal, PokalTyp::ChampionsLeague, PokalTyp::UEFACup})
        suche(3, m_lstKarriereliste5, [&](int id) { return Finde<CPokal>(id) && Finde<CPokal>(id)->GetTyp() == typ; });
    suche(1, m_lstKarriereliste1, [](int id) { return Finde<CLiga>(id) != nullptr; });
    suche(2, m_lstKarriereliste4,
          [](int id) { return Finde<CPokal>(id) && NationalpokalZu(Finde<CPokal>(id)) == Finde<CPokal>(id); });
}

void CUser::GetDreifachzaehler(std::int32_t vereinId, int& international, int& pokale, int& meisterschaften) const {
    // A club without an entry yields a default SVereinsTitel; the map is not extended by asking.
    const SVereinsTitel titel = m_mTitelProVerein.contains(vereinId) ? m_mTitelProVerein.at(vereinId) : SVereinsTitel{};
    international = titel.m_u16InternationalePokale;
    pokale = titel.m_u16Pokale;
    meisterschaften = titel.m_u16Meisterschaften;
}

void CUser::SummiereDreifachzaehler(int& international, int& pokale, int& meisterschaften) const {
    international = pokale = meisterschaften = 0;
    // The savegame may name more clubs than an int counts titles of: the sums stop at what it holds.
    for (const auto& [id, titel] : m_mTitelProVerein) {
        AddiereBegrenzt(international, titel.m_u16InternationalePokale);
        AddiereBegrenzt(pokale, titel.m_u16Pokale);
        AddiereBegrenzt(meisterschaften, titel.m_u16Meisterschaften);
    }
}

void CUser::PruefeEhrungen() {
    const CVerein* heute = GetVereinObjekt();
    if (!heute || !heute->GetLand()) return;
    // Titles are summed over all his clubs, not just the present one. Three international cups
    // with one club and two with another in the same country make 5, which passes the limit of
    // more than 4; a single championship in the present club's town is enough for the other
    // honour.
    int imLand = 0, inDerStadt = 0;
    for (const auto& [id, titel] : m_mTitelProVerein) {
        const CVerein* verein = Finde<CVerein>(id);
        if (verein && verein->GetLandId() == heute->GetLandId()) imLand += titel.m_u16InternationalePokale;
        if (verein && verein->GetStadt() == heute->GetStadt()) inDerStadt += titel.m_u16Meisterschaften;
    }
    using enum LaenderTyp;
    if (imLand > 4 && IstEinsVon(heute->GetLand()->GetTyp(), FRA, BRA, ITA, ESP, NED, ENG, GER, CZE, SWE, DEN, BEL, RUS,
                                 TUR, USA, POL, JPN, ISR, SCO, AUT, SUI))
        AddAuszeichnung(EhrungTyp::Landesorden, heute->GetLandId());
    if (inDerStadt > 0) AddAuszeichnung(EhrungTyp::Ehrenbuerger, heute->GetId());
}

void CUser::ZahleSaisonzielPraemie(int ziel) {
    // Any target other than the league and the national cup is paid by the third premium. Without
    // a running contract nothing is paid.
    if (const CTrainerVertrag* vertrag = GetLaufenderVertrag())
        ZahlePraemie(*this, ziel == Zahl(ZielBereich::Liga)              ? vertrag->GetPraemie1()
                            : ziel == Zahl(ZielBereich::NationalerPokal) ? vertrag->GetPraemie2()
                                                                         : vertrag->GetPraemie3());
}

void CUser::ZahlePunktPraemie(int punkteFuerSieg, int tore, int gegentore) {
    if (const CTrainerVertrag* vertrag = GetLaufenderVertrag())
        ZahlePraemie(*this, Auf32(std::int64_t{vertrag->GetPunktPraemie()} *
                                  (tore > gegentore ? punkteFuerSieg : tore == gegentore)));
}

std::int32_t CUser::BestimmeImage() const {
    const CVerein* verein = GetVereinObjekt();
    CTeam* team = GetProfis();
    // The rules below need a team to judge, so without one the stored image is returned unchanged.
    if (!team) return m_iImage;
    const auto istTop = [](const ILand* land) { return land && land->IstTopLand(); };
    int siegerVereine = 0, siege = 0;
    bool pokalspezialist = false;
    for (const auto& [id, titel] : m_mTitelProVerein) {
        // Only clubs that still exist, lie in a top country and brought him an international cup
        // get past this line. So pokalspezialist also requires more than two cups with one of
        // these clubs, not with just any.
        if (!Finde<CVerein>(id) || !istTop(Finde<CVerein>(id)->GetLand()) || titel.m_u16InternationalePokale == 0)
            continue;
        ++siegerVereine;
        siege += titel.m_u16InternationalePokale;
        pokalspezialist |= titel.m_u16Pokale > 2;
    }
    int motivation = 0;
    for (const CSpieler* spieler : team->Spieler()) motivation += spieler->GetMotivation();
    const bool ziel = IstZielErreicht(team);
    // The days in office mean something only when a hiring date is set, so every rule that uses
    // tage tests imAmt as well.
    const bool imAmt = m_lAngestelltSeit != 0;
    const int tage = Heute() - GetAngestelltSeit();
    const int disziplin = team->GetDisziplin();
    // The first rule that applies gives the image.
    const std::pair<bool, int> regeln[] = {
        {m_u8Ansehen > 90 && m_u8Bekanntheit > 80 && siege > 4, 12},
        {siegerVereine > 2, 2},
        {imAmt && tage < 366, 19},
        {GetAlter() > 60 && imAmt && tage > 1095, 5},
        {istTop(GetLand()) && !istTop(verein->GetLand()), 14},
        {m_bKlassenerhalt, 1},
        {verein->GetVorstandsvertrauen() < 60, 20},
        {m_mTitelProVerein.size() > 6 && !pokalspezialist, 13},
        {team->GetDurchschnittsalter() < 24.0f, 23},
        {ziel && m_u8Ansehen >= 77 && m_u8Ansehen <= 90, 22},
        {ziel && m_u8Ansehen >= 50 && m_u8Ansehen <= 75, 21},
        {GetTrainerObjekt() && GetTrainerObjekt()->GetBevorzugtesSystem() == 8, 3},
        {m_u8Trainingsgestaltung > 7 && m_u8Psychologie > 7 && m_u8Autoritaet < 5, 17},
        {3 * m_au16Zaehler[3] + 2 * m_au16Zaehler[4] + m_au16Zaehler[5] > 50, 4},
        {disziplin > 10, 9},
        {motivation / std::max<int>(team->GetAnzahlSpieler(), 1) > 105, 10},
        {disziplin > 8 && GetAlter() > 50, 6},
        {disziplin < 8 && team->GetStimmung() > 8, 11},
        {GetManagerlevel() < 5 && ziel && team->GetLigaStufe() <= 1, 15},
        {GetManagerlevel() < 5 && !ziel, 16},
        {m_u8Bekanntheit < 15, 18},
    };
    // All conditions were already evaluated when the table was built, so an earlier row cannot
    // shield a later one; this is why the motivation row keeps its divisor at 1 or more. The order
    // of the rows decides: someone 200 days in office with a Bekanntheit of 10 gets 19 and not 18,
    // provided the two rows above do not hold.
    for (const auto& [gilt, image] : regeln) {
        if (gilt) return image;
    }
    return 0;
}

void CUser::ZaehleTermin(const CDatum& datum) {
    // Several appointments in one week add up under the same key. LoescheTerminZaehler and
    // BeendeFortbildung empty the map, so the counts belong to one course.
    AddiereBegrenzt(m_mTermineProWoche[datum.GetKalenderwoche()], 1);
    MarkChanged();
}

// BeendeFortbildung takes this sum as the evenings attended and sets it against three a week.
// After five weeks it expects 3 * 5 - 3 = 12, so a sum of 6 gives 50 percent.
int CUser::SummiereWerte() const {
    // The weeks' counts come from the savegame: their sum is taken wide and held at what an int holds.
    std::int64_t summe = 0;
    for (const auto& [woche, anzahl] : m_mTermineProWoche) summe += anzahl;
    return static_cast<int>(
        std::clamp<std::int64_t>(summe, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
