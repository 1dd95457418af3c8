// Before and after a match, and what makes a pairing attractive.

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "events/MeldungsEreignisse.h"
#include "events/SpielerEreignisse.h"
#include "events/Stichtage.h"
#include "foundation/Arbeitslisten.h"
#include "foundation/PackedData.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "match/TaktikAssistent.h"
#include "people/NaechsteSpieleMerker.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "people/Verletzung.h"
#include "statistics/StatistikManager.h"
#include "teams/NationalTeam.h"
#include "teams/Renomee.h"
#include "world/City.h"
#include "world/Land.h"
#include "world/Liga.h"

using NSpielkern_dll::LaenderTyp;

namespace {

// The earliest place in the day's order at which the matchday menu is planned; a day that has
// already come that far gets the place after its current one.
constexpr int kStundeSpieltagsmenue = 19;

// Referee levels run from 0 to 4 and index kKompetenzDerStufe. A league match reaches at most 3;
// level 4 is asked for matches on neutral terms, and as a substitute for level 3.
constexpr int kStufeErsteLiga = 3;
constexpr int kStufeInternational = 4;
/// The competence that a referee of each level has.
constexpr std::pair<int, int> kKompetenzDerStufe[] = {{1, 5}, {4, 8}, {6, 9}, {8, 11}, {10, 12}};
// A referee is drawn from at least this many candidates; WaehleSchiedsrichter creates the ones
// that are short.
constexpr std::size_t kMindestAuswahl = 3;
// Bounds the drawing, so that it also ends in a world where no country meets the condition.
constexpr int kVersucheNeutralesLand = 1000;

// League tiers count downwards from 0 while referee levels count upwards: tier 0 gives 3, tier 2
// gives 1, and tier 3 or lower gives 0, as does a team without a league.
int Schiedsrichterstufe(const CTeam& team) {
    const CLiga* const liga = team.GetLigaObjekt();
    return liga ? std::max(kStufeErsteLiga - liga->GetStufe(), 0) : 0;
}

/// A third country or, between two continents, a country of a third continent; failing that, any.
std::int32_t ZieheNeutralesLand(const CLand* a, const CLand* b) {
    const CLand* land = nullptr;
    for (int versuch = 0; versuch < kVersucheNeutralesLand; ++versuch) {
        land = Verwaltung<CLand>().GetAt(Zufall(Verwaltung<CLand>().GetAnzahl()));
        if (!land) return -1;
        // A side without a country rules out the continent test; the draw then only has to differ
        // from the countries that are known.
        const bool zweiKontinente = a && b && a->GetKontinent() != b->GetKontinent();
        if (zweiKontinente ? !IstEinsVon(land->GetKontinent(), a->GetKontinent(), b->GetKontinent())
                           : land != a && land != b)
            break;
    }
    // Not null here, since a null draw has already returned -1. After the last attempt the country
    // drawn last stands, even if it is that of one of the sides.
    return land->GetId();
}

CSchiedsrichter* ErzeugeSchiedsrichter(CLand* land, int stufe) {
    CSchiedsrichter* const schiedsrichter = Verwaltung<CSchiedsrichter>().AddNew(std::make_unique<CSchiedsrichter>());
    schiedsrichter->Generiere(land, stufe);
    // The clamp keeps the index inside the five entries of the table: level 3 gives a competence
    // from 8 to 11, and a level above 4 is treated as 4.
    const auto [mindestens, hoechstens] = kKompetenzDerStufe[std::clamp(stufe, 0, kStufeInternational)];
    if (land) land->BesetzeSchiedsrichter(schiedsrichter, mindestens, hoechstens);
    schiedsrichter->MarkChanged();
    return schiedsrichter;
}

// Gives null for a missing team and for one without a club, so callers test the result before they
// use it.
CFans* FansVon(const CTeam* team) {
    CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
    return verein ? Konkret(verein->GetFans()) : nullptr;
}

// A national team's stadium replaces whatever the match names. A club's is filled in only while
// the match has none (-1), so a venue set beforehand stays.
void BestimmeStadion(CSpielbericht& spiel, CTeam& heim) {
    if (heim.GetKaderKlasse() == KaderKlasse::Nationalteam) {
        spiel.SetStadionId(static_cast<CNationalTeam&>(heim).GetStadionId());
    } else if (const CVerein* verein = heim.GetVereinObjekt(); verein && spiel.GetStadionId() == -1) {
        spiel.SetStadionId(verein->GetStadionIdFuer(!heim.IstAmateurteam()));
    }
}

// Describes the match as a calendar entry, the form in which ErmittleBeobachter asks the managers
// about it.
void TrageBeobachterEin(CSpielbericht& spiel) {
    SDatumseintrag schluessel;
    schluessel.m_iHeimTeamId = spiel.GetTeam1Id();
    schluessel.m_iGastTeamId = spiel.GetTeam2Id();
    schluessel.m_iSpielArt = Zahl(spiel.GetArt());
    schluessel.m_Datum = CDatum::AusJulianisch(spiel.GetDatum());
    schluessel.m_iWettbewerbId = spiel.GetWettbewerbId();
    std::map<std::int32_t, std::int32_t> beobachter;
    // With a highest status of 0 the match keeps the map it had; it is not emptied.
    if (CLogik::ErmittleBeobachter(schluessel, beobachter) != 0) *spiel.GetSpielerStatus() = beobachter;
}

/// The squared distance on the map within which two towns play a derby; in Germany it shrinks with the division.
int Derbygrenze(const ILand* land, const CLiga& liga) {
    constexpr int kDeutschland[] = {196, 196, 100, 49};
    if (!land || land->GetTyp() != LaenderTyp::GER) return 225;
    // The limits are squares: 196 stands for a distance of 14, 49 for 7. A German tier outside the
    // table gives 0, which CTeam::IstDerby takes as no derby by distance.
    return liga.GetStufe() >= 0 && liga.GetStufe() < std::ssize(kDeutschland) ? kDeutschland[liga.GetStufe()] : 0;
}

// Adds 0 to 2: one point for at least three wins among the six entries, one for at least five
// without defeat. Three wins and two draws give 2, two wins and three draws give 1.
int ReizDerForm(CTeam& team) {
    std::array<int, 6> form{};
    team.GetFormTabelle(form, false);
    const auto siege = std::ranges::count(form, FORM_HEIMSIEG) + std::ranges::count(form, FORM_AUSWAERTSSIEG);
    const auto remis = std::ranges::count(form, FORM_HEIMREMIS) + std::ranges::count(form, FORM_AUSWAERTSREMIS);
    return (siege > 2) + (siege + remis > 4);
}

// Only an opponent whose league quality is equal or lower adds anything: a gap of 0 to 5 gives 1,
// from 6 on 2. A missing league counts as a gap of -1 and gives 0.
int ReizDerLigen(const CLiga* liga, const CLiga* gegner) {
    const int abstand = liga && gegner ? liga->GetLigaQualitaet() - gegner->GetLigaQualitaet() : -1;
    return abstand < 0 ? 0 : abstand < 6 ? 1 : 2;
}

int ReizDerStaerke(float staerke, float gegner) {
    // An opponent without a line-up is weaker than any side that has one, by as much as can be.
    if (gegner <= 0) return staerke > 0 ? 3 : 0;
    // The divisor is above zero here. A strength of 65 against 50 makes 1.3 and gives 2; an equal
    // or stronger opponent gives 0.
    const float verhaeltnis = staerke / gegner;
    return verhaeltnis <= 1.0f ? 0 : verhaeltnis < 1.2f ? 1 : verhaeltnis < 1.4f ? 2 : 3;
}

// The league is that of the team's own next match, not one derived from the pairing. If that match
// is no league match, or either side has no renown, the table adds nothing.
int ReizDerTabelle(CTeam& team, CTeam& gegner) {
    SNaechstesSpiel spiel;
    team.GetNaechsterGegner(spiel, false);
    const CLiga* const liga = spiel.m_eArt == SpielTyp::Liga ? Finde<CLiga>(spiel.m_iWettbewerbId) : nullptr;
    if (!liga || !team.Renomee() || !gegner.Renomee()) return 0;
    const int abstand = team.Renomee()->GetKomponente(RenomeeKomponente::Saisonplatz) -
                        gegner.Renomee()->GetKomponente(RenomeeKomponente::Saisonplatz);
    const int drittel = liga->GetAnzahlTeams() / 3;
    return std::abs(abstand) < drittel || abstand > drittel;
}

/// The steps in which the line-ups of a match are asked for ahead, each one match nearer than the one before.
enum class Vorabschritt {
    Kaderliste,
    Spielerliste,
    Spieler
};

/// Asks the memory ahead for what the line-ups of both sides of a match read first: the record of the players each
/// squad last found, then that list, then what choosing the eleven reads of each player. A day's matches are
/// prepared one after the other, and the players of each squad lie all over memory.
void HoleSeitenVor(std::int32_t spielId, Vorabschritt schritt) {
    // This only warms the memory and decides nothing, so a match or team that is not found is
    // simply passed over.
    const CSpielbericht* const spiel = Finde<CSpielbericht>(spielId);
    if (!spiel) return;
    for (const std::int32_t teamId : {spiel->GetTeam1Id(), spiel->GetTeam2Id()}) {
        const CTeam* const team = GetTeam(teamId);
        if (!team) continue;
        switch (schritt) {
        case Vorabschritt::Kaderliste: team->HoleGefundeneVor(); break;
        case Vorabschritt::Spielerliste: team->HoleGefundeneListeVor(); break;
        case Vorabschritt::Spieler: team->HoleGefundeneTagesformVor(); break;
        }
    }
}

// Depends on the order of the sides: an Italian club against a foreign one adds 1, while the same
// pairing seen from a club outside the four countries adds 0.
int ReizDesAuslands(CVerein* verein, CVerein* gegner) {
    using enum LaenderTyp;
    const ILand* const land = verein ? verein->GetLand() : nullptr;
    return land && gegner && gegner->GetLand() && gegner->GetLand() != land &&
           IstEinsVon(land->GetTyp(), ITA, ESP, ENG, GER);
}

} // namespace

// Keeps the ID and not the pointer, so a match deleted before its day is merely not found then.
// The day is a Julian day number, as VorgemerkteSpieleVorbereiten looks it up.
void CLogik::SpielVormerken(CSpielbericht* spiel, std::uint32_t tag) {
    m_VorgemerkteSpiele[tag].push_back(spiel->GetId());
}

void CLogik::VorgemerkteSpieleVorbereiten() {
    // Taking the day's list out of the map means it is worked through once, and a match noted
    // while the loop runs cannot change the list being walked.
    const auto heute = m_VorgemerkteSpiele.extract(m_Datum.GetJulianisch());
    if (!heute) return;
    const std::vector<std::int32_t>& ids = heute.mapped();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Each match passes the three steps in successive rounds: match 3 has its squad record
        // fetched at i = 0, its list at i = 1, its players at i = 2, and is prepared at i = 3. The
        // first matches of the day skip the steps there was no time for.
        if (i + 3 < ids.size()) HoleSeitenVor(ids[i + 3], Vorabschritt::Kaderliste);
        if (i + 2 < ids.size()) HoleSeitenVor(ids[i + 2], Vorabschritt::Spielerliste);
        if (i + 1 < ids.size()) HoleSeitenVor(ids[i + 1], Vorabschritt::Spieler);
        SpielVorbereiten(Finde<CSpielbericht>(ids[i]));
    }
}

// Repeats only this one step of the preparation, without booking travel costs or choosing referees
// again; LoadLogik uses it for older savegames.
void CLogik::TrageHeutigeBeobachterEin() {
    for (CSpielbericht* spiel : GetHeutigeSpiele()) TrageBeobachterEin(*spiel);
}

void CLogik::SpielVorbereiten(CSpielbericht* spiel) {
    if (!spiel) return;
    // An empty list marks the first match of the day, so this part runs once per matchday. It
    // relies on LeereHeutigeSpiele having cleared the matches of the day before.
    if (m_vHeutigeSpiele.empty()) {
        CVerletzung::Wochenwechsel(false);
        m_bSpieltagsmenueGeprueft = false;
    }
    m_vHeutigeSpiele.push_back(spiel->GetId());
    // An index not built yet needs no entry: FindeAktuellesSpiel builds it from the whole list
    // when first asked.
    if (m_bHeutigeSpieleNachTeam) MerkeHeutigesSpiel(*spiel, m_vHeutigeSpiele.size() - 1);
    // Each side's next match is now this one.
    VergissNaechstesSpiel(spiel->GetTeam1Id());
    VergissNaechstesSpiel(spiel->GetTeam2Id());

    CTeam* const heim = GetTeam(spiel->GetTeam1Id());
    CTeam* const gast = GetTeam(spiel->GetTeam2Id());
    // A match that lacks a side is already among the day's matches at this point, but gets no
    // stadium, referee or line-ups.
    if (!heim || !gast) return;
    if (IstEinsVon(TeamTyp::UserProfis, heim->GetTeamTyp(), gast->GetTeamTyp())) PlaneSpieltagsmenue();
    if (CFans* fans = FansVon(heim)) fans->VorHeimspiel();
    if (CVerein* verein = gast->GetVereinObjekt()) {
        BucheAusgabe(verein, GFTKategorie::GFT_SONSTIGES_REISEKOSTEN, 0, verein->Freundschaftsspielgage(gast, heim));
    }
    BestimmeStadion(*spiel, *heim);
    TrageBeobachterEin(*spiel);
    BestimmeSchiedsrichter(spiel);
    // Held for its lifetime alone: it exists while BereiteSpielVor runs and ends with the method.
    // By then the match has its stadium, watchers and referee.
    const CNaechsteSpieleMerker merker;
    CTaktikAssistent::BereiteSpielVor(spiel);
}

void CLogik::PlaneSpieltagsmenue() {
    // The exchange lets only the first call of a matchday through. The flag is reset with the
    // day's first match and is kept in the savegame, so a load does not plan the menu a second
    // time.
    if (std::exchange(m_bSpieltagsmenueGeprueft, true)) return;
    CDatum naechster;
    // A menu call already due today serves the purpose, and no second one is added.
    if (GetNaechsterMenuaufruf(naechster).GetJulianisch() == m_Datum.GetJulianisch()) return;
    // At place 10 of the day the menu is planned for 19, at place 21 for 22: always after the
    // present moment.
    PlaneEreignis<CEreignisMenuaufruf>(m_Datum.MitOrdnung(std::max(m_Datum.GetOrdnung() + 1, kStundeSpieltagsmenue)),
                                       MenuArt::Spieltag);
}

// Adds each manager with a status other than 0 to the map, which is not cleared first, and returns
// the highest status found, or 0.
std::int32_t CLogik::ErmittleBeobachter(const SDatumseintrag& spiel, std::map<std::int32_t, std::int32_t>& beobachter) {
    std::int32_t hoechste = 0;
    for (CUser* user : AlleUser()) {
        const std::int32_t art = user->PruefeEintragStatus(spiel);
        if (art != 0) beobachter[user->GetId()] = art;
        hoechste = std::max(hoechste, art);
    }
    return hoechste;
}

void CLogik::BestimmeSchiedsrichter(CSpielbericht* spiel) {
    CTeam* const heim = GetTeam(spiel->GetTeam1Id());
    CTeam* const gast = GetTeam(spiel->GetTeam2Id());
    if (!heim || !gast) return;

    const CPokal* const pokal = spiel->GetArt() == SpielTyp::Pokal ? Finde<CPokal>(spiel->GetWettbewerbId()) : nullptr;
    SSchiedsrichterAnfrage anfrage;
    // A cup that belongs to no country is treated like a match of the type Sonstiges: its referee
    // comes from a neutral country and must have the highest level.
    if (spiel->GetArt() == SpielTyp::Sonstiges || (pokal && pokal->GetLandId() == -1)) {
        anfrage = {ZieheNeutralesLand(heim->GetLand(), gast->GetLand()), kStufeInternational, -1};
    } else {
        // The higher side decides: a first-tier team (3) at a third-tier one (1) gets a referee of
        // level 3 from the home side's country. Only at that level may an international referee
        // stand in; -1 names no substitute.
        const int stufe = std::max(Schiedsrichterstufe(*heim), Schiedsrichterstufe(*gast));
        anfrage = {heim->GetLandId(), stufe, stufe == kStufeErsteLiga ? kStufeInternational : -1};
    }
    spiel->SetSchiedsrichterId(WaehleSchiedsrichter(anfrage));
}

std::int32_t CLogik::WaehleSchiedsrichter(const SSchiedsrichterAnfrage& anfrage) {
    auto& alle = Verwaltung<CSchiedsrichter>();
    // The index by country is rebuilt only when the registry has changed since the last draw,
    // which also drops referees that no longer exist.
    if (m_u64SchiedsrichterStand != alle.GetStand()) {
        m_SchiedsrichterNachLand.clear();
        for (const CSchiedsrichter* einer : alle)
            m_SchiedsrichterNachLand[einer->GetLandId()].push_back(einer->GetId());
    }

    std::vector<std::int32_t>& desLandes = m_SchiedsrichterNachLand[anfrage.landId];
    const TArbeitslisten<std::vector<std::int32_t>> listen;
    std::vector<std::int32_t>& kandidaten = *listen;
    // The work list is not assumed to be empty when it is handed out.
    kandidaten.clear();
    std::ranges::copy_if(desLandes, std::back_inserter(kandidaten), [&](std::int32_t id) {
        // The result of MitId is used untested, so the index may name only referees that the
        // registry holds.
        return IstEinsVon(alle.MitId(id)->GetEinsatzberechtigung(), anfrage.stufe, anfrage.ersatzStufe);
    });
    // With one suitable referee, two are created. They stay in the registry and the index, so the
    // next match of this country and level can draw from them too.
    while (kandidaten.size() < kMindestAuswahl) {
        const CSchiedsrichter* const neuer = ErzeugeSchiedsrichter(Finde<CLand>(anfrage.landId), anfrage.stufe);
        m_SchiedsrichterNachLand[neuer->GetLandId()].push_back(neuer->GetId());
        kandidaten.push_back(neuer->GetId());
    }
    // Read after the creation above: the new referees are in the index already and must not cause
    // a rebuild at the next call.
    m_u64SchiedsrichterStand = alle.GetStand();
    return ZieheAus(kandidaten);
}

void CLogik::SpielNachbereiten(CSpielbericht* spiel) {
    for (CTeam* team : {spiel->GetTeam1(), spiel->GetTeam2()}) {
        // Only professional teams run by a manager keep a count of their results; a missing team
        // is passed over.
        CVerein* const verein = team && team->GetTeamTyp() == TeamTyp::UserProfis ? team->GetVereinObjekt() : nullptr;
        CVereinsbestandteileUser* const teile =
            verein && verein->GetUserObjekt() ? GetVereinsbestandteileUser(verein) : nullptr;
        if (teile) teile->ZaehleSpielergebnis(spiel);
    }
    if (CFans* fans = FansVon(spiel->GetTeam1())) fans->NachHeimspiel();
    CStatistikManager::Instance()->SpielAuswerten(spiel);
}

// The index by team holds places in this list, so it has to go with it. The empty list is also
// what tells SpielVorbereiten that a new matchday begins.
void CLogik::LeereHeutigeSpiele() {
    m_vHeutigeSpiele.clear();
    m_bHeutigeSpieleNachTeam = false;
    // The teams that played have their next match ahead again.
    VergissNaechsteSpiele();
}

// Deleted matches are left out, so a position in the result need not be the place that
// m_HeutigeSpieleNachTeam stores.
std::vector<CSpielbericht*> CLogik::GetHeutigeSpiele() const {
    std::vector<CSpielbericht*> spiele;
    for (const std::int32_t id : m_vHeutigeSpiele) {
        if (CSpielbericht* spiel = Finde<CSpielbericht>(id)) spiele.push_back(spiel);
    }
    return spiele;
}

// Both callers add matches in list order and a taken entry is not overwritten: a team with matches
// at places 2 and 5 keeps 2.
void CLogik::MerkeHeutigesSpiel(const CSpielbericht& spiel, std::size_t platz) const {
    for (const std::int32_t teamId : {spiel.GetTeam1Id(), spiel.GetTeam2Id()})
        if (m_HeutigeSpieleNachTeam.Get(teamId) == -1) m_HeutigeSpieleNachTeam.Set(teamId, static_cast<int>(platz));
}

// Gives the team's first match of the day that still exists, or null. The index is built on the
// first question after a change of day or a load, and SpielVorbereiten extends it from then on.
CSpielbericht* CLogik::FindeAktuellesSpiel(std::int32_t teamId) const {
    if (!m_bHeutigeSpieleNachTeam) {
        m_HeutigeSpieleNachTeam.Clear();
        for (std::size_t platz = 0; platz < m_vHeutigeSpiele.size(); ++platz)
            if (const CSpielbericht* spiel = Finde<CSpielbericht>(m_vHeutigeSpiele[platz]))
                MerkeHeutigesSpiel(*spiel, platz);
        m_bHeutigeSpieleNachTeam = true;
    }
    const int erster = m_HeutigeSpieleNachTeam.Get(teamId);
    if (erster == -1) return nullptr;
    CSpielbericht* const gemerkt = Finde<CSpielbericht>(m_vHeutigeSpiele[static_cast<std::size_t>(erster)]);
    if (gemerkt && IstEinsVon(teamId, gemerkt->GetTeam1Id(), gemerkt->GetTeam2Id())) return gemerkt;
    // That match has been deleted since: a later one of the day may still be his.
    for (const std::int32_t id : m_vHeutigeSpiele) {
        CSpielbericht* const spiel = Finde<CSpielbericht>(id);
        if (spiel && IstEinsVon(teamId, spiel->GetTeam1Id(), spiel->GetTeam2Id())) return spiel;
    }
    return nullptr;
}

std::int32_t CLogik::SpielerMitMeistenMinuten(const CSpielbericht* spiel, int seite) {
    std::int32_t bester = -1;
    // Starting below zero lets a player with 0 minutes be chosen. Among equals the first one
    // listed stays, and a side without players gives -1.
    int meiste = -1;
    for (const int id : spiel->EingesetzteSpieler(seite)) {
        if (const int minuten = spiel->GetEinsatzminuten(id); minuten > meiste) {
            meiste = minuten;
            bester = id;
        }
    }
    return bester;
}

void CLogik::PlaneSpielerZumNationalteam(const CDatum& datum, std::int32_t userId, KaderTyp kaderTyp,
                                         std::int32_t wettbewerbId) {
    const auto dasselbe = [&](const CEreignisUserSpielerZumNationalteam& e) {
        return e.GetDatum() == datum && e.GetUserId() == userId && e.GetKaderTyp() == kaderTyp &&
               e.GetWettbewerbId() == wettbewerbId;
    };
    // An event for a competition is planned once per date, manager and squad type. Without a
    // competition (-1) there is no such check, and each call plans one.
    if (wettbewerbId != -1 && m_Ereignisse.FindeVonTyp<CEreignisUserSpielerZumNationalteam>(dasselbe)) return;
    PlaneEreignis<CEreignisUserSpielerZumNationalteam>(datum, userId, kaderTyp, wettbewerbId);
}

bool CTeam::IstDerby(const CTeam* a, const CTeam* b) {
    // Only club teams can play a derby; a national team or a missing team leaves the club null and
    // the answer false.
    CVerein* const vereinA = a && a->GetKaderKlasse() == KaderKlasse::Vereinsteam ? a->GetVereinObjekt() : nullptr;
    CVerein* const vereinB = b && b->GetKaderKlasse() == KaderKlasse::Vereinsteam ? b->GetVereinObjekt() : nullptr;
    if (!vereinA || !vereinB || vereinA->GetLandId() != vereinB->GetLandId()) return false;
    // The same town name settles it, whatever the league or distance; two clubs without a town
    // name do not count as neighbours.
    if (!vereinA->GetStadt().empty() && vereinA->GetStadt() == vereinB->GetStadt()) return true;

    // The first team's league sets the distance limit, and the second's only where the first has
    // none.
    const CLiga* const liga = a->GetLigaObjekt() ? a->GetLigaObjekt() : b->GetLigaObjekt();
    const CCity* const stadtA = Finde<CCity>(vereinA->GetCityId());
    const CCity* const stadtB = Finde<CCity>(vereinB->GetCityId());
    const auto aufDerKarte = [](const CCity* stadt) {
        // The position 0, 0 means that the town has no place on the map, so no distance is worked
        // out from it.
        return stadt && (stadt->GetPosition().x != 0 || stadt->GetPosition().y != 0);
    };
    if (!liga || !aufDerKarte(stadtA) || !aufDerKarte(stadtB)) return false;
    const int grenze = Derbygrenze(vereinA->GetLand(), *liga);
    // The limit itself is outside: at 196, towns 13 apart (169) play a derby, towns 14 apart do
    // not.
    return grenze > 0 &&
           AbstandQuadrat(stadtA->GetPosition(), stadtB->GetPosition()) < static_cast<std::uint64_t>(grenze);
}

bool CLogik::IstDerby(ITeam* team1, ITeam* team2) const { return CTeam::IstDerby(Konkret(team1), Konkret(team2)); }

// Rates the pairing from the first team's side, so swapping the IDs can change the result. The
// base of 1 and the parts could add up to 10 and are capped at 6; form 1, leagues 1 and strength 2
// make 5. A missing team gives 1.
std::uint8_t CLogik::BewerteSpielpaarung(std::int32_t teamId1, std::int32_t teamId2) const {
    CTeam* const team = PerId<CTeam>(teamId1);
    CTeam* const gegner = PerId<CTeam>(teamId2);
    if (!team || !gegner) return 1;
    int reiz = 1 + ReizDerForm(*team);
    reiz += ReizDerLigen(team->GetLigaObjekt(), gegner->GetLigaObjekt());
    reiz += ReizDerStaerke(team->GetAufstellungsstaerke(), gegner->GetAufstellungsstaerke());
    reiz += ReizDerTabelle(*team, *gegner);
    reiz += ReizDesAuslands(team->GetVereinObjekt(), gegner->GetVereinObjekt());
    return static_cast<std::uint8_t>(std::min(reiz, 6));
}

// Answers with the index of the clearly stronger side, 0 for the first and 1 for the second; -1
// means about even, or that a team is missing.
std::int32_t CLogik::VergleicheStaerke(ITeam* a, ITeam* b) const {
    if (!a || !b) return -1;
    const float staerke = a->GetKaderstaerke();
    const float gegner = b->GetKaderstaerke();
    // A squad without strength is outweighed by any squad that has some; two without are even.
    if (gegner <= 0) return staerke > 0 ? 0 : -1;
    const float verhaeltnis = staerke / gegner;
    // The lower bound is 1 / 1.3, so both sides need the same lead: 140 against 100 gives 0, 100
    // against 140 gives 1, and 120 against 100 gives -1.
    return verhaeltnis > 1.3f ? 0 : verhaeltnis < 0.7692308f ? 1 : -1;
}
