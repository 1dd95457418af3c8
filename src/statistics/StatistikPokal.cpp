/*
 * Records the course of competitions round by round, keeps the finals of a competition, and
 * answers questions about both. WettbewerbFortschreiben has to enter a round's pairings or groups
 * first; SpieltagFortschreiben then fills in results and tables, and enters nothing for a round it
 * does not find. Lookups by competition, round or index go through OderLeer, so an unknown one
 * gives an empty value and leaves m_Pokale as it was. Top scorers, the eleven of the round and who
 * got through the last round are taken from the competition itself.
 */
#include "statistics/StatistikPokal.h"

#include "cups/international/Europapokale.h"
#include "cups/national/Qualifikation.h"
#include "foundation/Ziehungen.h"
#include "stadium/Stadion.h"
#include "statistics/Hilfen.h"
#include "statistics/StatistikLigaSaison.h"
#include "world/Tabelle.h"

// The order is that of the savegame. The ID takes four bytes and the five figures one each, so
// three filler bytes round a row up to 12; without them everything after the first row would be
// read from the wrong place.
STATISTIK_FELDER(SGruppenZeile, e.TeamId, e.Spiele, e.Punkte, e.Tore, e.Gegentore, e.Platz, Fuellung(3))
STATISTIK_FELDER(SPokalSpiel, e.Team1Id, e.Team2Id, e.Tore1, e.Tore2, e.Gespielt, e.Rueckspiel, e.Datum, e.Entscheidung)
STATISTIK_FELDER(SPokalRunden, e.Gruppenrunden, e.KoRunden, e.IstGruppenrunde)
STATISTIK_FELDER(SEndspiel, e.Jahr, e.Tore1, e.Tore2, e.Halbzeittore1, e.Halbzeittore2, e.Team1Id, e.Team2Id, e.LandId,
                 e.Entscheidung, e.SiegerId)

namespace {

Entscheidungsart EntscheidungVon(const CSpielbericht& s) {
    using enum Entscheidungsart;
    // The order of the tests decides. A shoot-out follows extra time, so asking for extra time
    // first would hide it. With IsModus3Ende set, a match that ended in minute 105 is a
    // SilverGoal, while one that went to minute 120 falls through to Verlaengerung.
    return s.IsVorzeitigEntschieden()                ? GoldenGoal
           : s.IsElfmeterschiessen()                 ? Elfmeterschiessen
           : s.GetMinute() < 120 && s.IsModus3Ende() ? SilverGoal
           : s.IsVerlaengerung()                     ? Verlaengerung
                                                     : Regulaer;
}

template <class T>
const T& OderLeer(const std::map<int, T>& werte, int schluessel) {
    // Returned by reference, so the empty value has to outlive the call. Unlike operator[], a
    // missing key adds nothing to the map, which is why the const readers can use this.
    static const T leer{};
    return werte.contains(schluessel) ? werte.at(schluessel) : leer;
}

template <class T>
T OderLeer(const std::vector<T>& liste, int index) {
    // Returns a copy, or T's defaults for an index outside the list: for SPokalSpiel that is a
    // match with both team IDs -1, no goals and Gespielt false.
    return index >= 0 && index < std::ssize(liste) ? liste[index] : T{};
}

/// The country of the final's stadium, which the stadium knows by its type.
int AustragungslandVon(const CSpielbericht& spiel) {
    const CStadion* stadion = spiel.GetStadionObjekt();
    const CLand* land = stadion ? CLand::GetLandByTyp(static_cast<LaenderTyp>(stadion->GetLandKennung())) : nullptr;
    return land ? land->GetId() : -1;
}

CPokal* Laufender(int id) {
    CPokal* pokal = PerId<CPokal>(id);
    // Null for a competition that is gone, still waits for its start or is a league relegation.
    // Both methods that extend the record ask here first and so pass over these.
    return pokal && !pokal->WartetAufStart() && pokal->GetTyp() != PokalTyp::LigaRelegation ? pokal : nullptr;
}

} // namespace

void CStatistikPokal::Save(CSpielstand* s) {
    s->WriteTag(SpielstandTag::StatistikPokal);
    Schreibe(s, m_Pokale);
}
void CStatistikPokal::Load(CSpielstand* s) {
    // Without the tag nothing is read, and the record keeps what it held.
    if (s->ReadTag(SpielstandTag::StatistikPokal)) Lies(s, m_Pokale);
}
bool CStatistikPokal::NenntPerId() const {
    for (const auto& [id, runden] : m_Pokale) {
        if (!NichtPerPlatz<CPokal>(id)) return false;
        for (const auto& [runde, spiele] : runden.KoRunden)
            for (const SPokalSpiel& spiel : spiele)
                if (!NichtPerPlatz<CTeam>(spiel.Team1Id) || !NichtPerPlatz<CTeam>(spiel.Team2Id)) return false;
        for (const auto& [runde, gruppen] : runden.Gruppenrunden)
            for (const auto& [gruppe, zeilen] : gruppen)
                for (const SGruppenZeile& zeile : zeilen)
                    if (!NichtPerPlatz<CTeam>(zeile.TeamId)) return false;
    }
    return true;
}
const std::map<int, std::vector<SGruppenZeile>>& CStatistikPokal::Gruppen(int id, int runde) const {
    // Both lookups refer to m_Pokale or to a static empty value, never to a temporary, so the
    // result outlives this call. It holds until the competition is erased or the record cleared.
    return OderLeer(OderLeer(m_Pokale, id).Gruppenrunden, runde);
}
const std::vector<SPokalSpiel>& CStatistikPokal::Spiele(int id, int runde) const {
    return OderLeer(OderLeer(m_Pokale, id).KoRunden, runde);
}
SGruppenZeile CStatistikPokal::Zeile(int id, int runde, int gruppe, int zeile) const {
    return OderLeer(OderLeer(Gruppen(id, runde), gruppe), zeile);
}
SPokalSpiel CStatistikPokal::Spiel(int id, int runde, int index) const { return OderLeer(Spiele(id, runde), index); }
int CStatistikPokal::GetPokalId(int index) const {
    // The map is sorted by ID, so the index counts competitions in ascending order of ID. It
    // shifts when one with a smaller ID is added or erased.
    return index >= 0 && index < GetAnzahlPokale() ? std::next(m_Pokale.begin(), index)->first : -1;
}
int CStatistikPokal::GetAnzahlRunden(int id) const {
    // Every recorded round has an entry here, group or knockout, so this is the number of rounds
    // recorded so far and not the number the competition will have.
    return static_cast<int>(OderLeer(m_Pokale, id).IstGruppenrunde.size());
}
bool CStatistikPokal::IstGruppenrunde(int id, int runde) const {
    return OderLeer(OderLeer(m_Pokale, id).IstGruppenrunde, runde);
}
int CStatistikPokal::GetAnzahlGruppen(int id, int runde) const { return static_cast<int>(Gruppen(id, runde).size()); }
int CStatistikPokal::GetAnzahlGruppenteams(int id, int runde, int gruppe) const {
    return static_cast<int>(OderLeer(Gruppen(id, runde), gruppe).size());
}
int CStatistikPokal::GetAnzahlSpiele(int id, int runde) const { return static_cast<int>(Spiele(id, runde).size()); }
void CStatistikPokal::GetTorjaeger(int id, std::vector<STorschuetze>& liste) const {
    // If the competition is gone, the list stays as the caller passed it.
    if (const CPokal* pokal = PerId<CPokal>(id)) pokal->GetTorschuetzenliste(liste);
}

// Built anew for every look: the lot among equal grades draws, and gives its draws back, so that looking at the
// eleven leaves the game's random numbers as they were.
void CStatistikPokal::GetElfDerRunde(int id, SElfDesSpieltags& elf) const {
    const CZiehungenZurueck ziehungen;
    std::vector<ISpielbericht*> spiele;
    if (const CPokal* pokal = PerId<CPokal>(id)) pokal->GetSpiele(spiele);
    CStatistikLigaSaison::BildeElfDesSpieltags(elf, spiele);
}

// A team is through if it turns up in the record of the next round; after the last round the
// competition itself is asked. With five rounds, numbered from 0, round 3 is answered from the
// entries of round 4, and round 4 from the winner or the qualified teams.
bool CStatistikPokal::IstWeiter(int id, int runde, int teamId) const {
    using enum PokalTyp;
    const CPokal* pokal = PerId<CPokal>(id);
    if (!pokal) return false;
    const PokalTyp typ = pokal->GetTyp();
    // A tournament's round stands in its first entry: a team that won that match is through.
    if (pokal->IstNationalmannschaftsWettbewerb() && typ >= Europameisterschaft && typ <= Confederationscup) {
        // A match not yet played stands at 0:0 and a missing one has no teams, so neither lets
        // anyone through. A team that did not win here still goes on to the checks below.
        const SPokalSpiel erstes = Spiel(id, runde, 0);
        if ((erstes.Team1Id == teamId && erstes.Tore1 > erstes.Tore2) ||
            (erstes.Team2Id == teamId && erstes.Tore2 > erstes.Tore1))
            return true;
    }
    const int naechste = runde + 1;
    if (naechste == pokal->GetAnzahlRunden()) {
        if (typ == UICup) return Enthaelt(static_cast<const CUICup*>(pokal)->GetSieger(), teamId);
        // A tournament keeps its winner apart from the cups' holder.
        if (IstMeisterschaftsTyp(typ)) return pokal->GetTurnierkennzahl2() == teamId;
        // The type is tested before each cast, since static_cast itself checks nothing. A
        // qualification can let several teams through, and in WMQuali the one from
        // GetRelegationsTeam counts as well.
        if (typ >= WMQuali && typ <= AfrikaQuali) {
            const auto* quali = static_cast<const CQualifikation*>(pokal);
            return Enthaelt(quali->GetQualifizierte(), teamId) ||
                   (typ == WMQuali && static_cast<const CWMQuali*>(pokal)->GetRelegationsTeam() == teamId);
        }
        return pokal->GetTitelverteidiger() == teamId;
    }
    if (IstGruppenrunde(id, naechste)) {
        for (const auto& [gruppe, zeilen] : Gruppen(id, naechste))
            for (const auto& zeile : zeilen)
                if (zeile.TeamId == teamId) return true;
        return false;
    }
    // As long as the next round is not recorded, this list is empty and nobody is through.
    for (const auto& spiel : Spiele(id, naechste))
        if (spiel.Team1Id == teamId || spiel.Team2Id == teamId) return true;
    return false;
}

void CStatistikPokal::WettbewerbFortschreiben(int id) {
    const CPokal* p = Laufender(id);
    // Rounds are numbered from 0, so a current round equal to their number means that the last one
    // is over.
    if (!p || p->GetAnzahlRunden() == p->GetAktuelleRunde()) return;
    m_pBesitzer->MarkChanged();
    auto& r = m_Pokale[id];
    const int runde = p->GetAktuelleRunde();
    // try_emplace adds the round only if it is missing, so a second call for the same round ends
    // here. Otherwise its pairings would be entered again beside the ones that may already have
    // results.
    if (p->IstGruppenphase() ? !r.Gruppenrunden.try_emplace(runde).second : !r.KoRunden.try_emplace(runde).second)
        return;
    r.IstGruppenrunde[runde] = p->IstGruppenphase();
    // Teams start in the order of the group list with places from 0 and all other figures at 0,
    // until SpieltagFortschreiben takes them from the table.
    for (int g = 0; p->IstGruppenphase() && g < p->GetAnzahlGruppenlisten(); ++g)
        for (std::uint8_t platz = 0; int team : *p->GetGruppenliste(g))
            r.Gruppenrunden[runde][g].push_back({.TeamId = team, .Platz = platz++});
    for (int j = 0; !p->IstGruppenphase() && j < p->GetAnzahlPaarungen(); ++j) {
        const SPaarung& paar = *p->GetPaarung(j);
        r.KoRunden[runde].push_back(
            {.Team1Id = paar.m_iHeimId, .Team2Id = paar.m_iGastId, .Datum = p->GetTermin(p->GetGespielteSpieltage())});
        // The second leg is entered along with the first, teams swapped and dated one matchday
        // later: A against B is followed by B against A with Rueckspiel set.
        if (p->IstHinUndRueckspiel())
            r.KoRunden[runde].push_back({.Team1Id = paar.m_iGastId,
                                         .Team2Id = paar.m_iHeimId,
                                         .Rueckspiel = true,
                                         .Datum = p->GetTermin(p->GetGespielteSpieltage() + 1)});
    }
}

void CStatistikPokal::SpieltagFortschreiben(int id, const std::vector<ISpielbericht*>& spiele) {
    CPokal* p = Laufender(id);
    if (!p) return;
    m_pBesitzer->MarkChanged();
    auto& r = m_Pokale[id];
    const int runde = p->GetAktuelleRunde();
    if (p->IstGruppenphase() && r.Gruppenrunden.contains(runde))
        for (auto& [g, zeilen] : r.Gruppenrunden[runde]) {
            // A recorded group without a table keeps the figures it had.
            CTabelle* tabelle = g >= 0 && g < p->GetAnzahlGruppen() ? p->GetGruppe(g) : nullptr;
            if (!tabelle) continue;
            for (auto& z : zeilen) {
                // The place is set first because the row is rebuilt from z itself below. A team
                // without a row in the table gets only its new place.
                z.Platz = static_cast<std::uint8_t>(tabelle->GetPlatz(z.TeamId));
                if (const auto* t = tabelle->GetZeileByTeam(z.TeamId))
                    // A row's figures beyond its bytes read as the most they hold, not as what is left of them.
                    z = {z.TeamId,
                         Begrenzt<std::uint8_t>(t->GetWerte().GetSpiele()),
                         Begrenzt<std::uint8_t>(t->GetPunkte()),
                         Begrenzt<std::uint8_t>(t->GetTore()),
                         Begrenzt<std::uint8_t>(t->GetGegentore()),
                         z.Platz};
            }
            // The helper sorts in descending order, so the place is negated: places 2, 0, 1 become
            // -2, 0, -1 and end up as 0, 1, 2.
            SortiereAbsteigend(zeilen, [](const auto& z) { return -z.Platz; });
        }
    if (p->IstGruppenphase() || !r.KoRunden.contains(runde)) return;
    // A report finds its entry by its first team and by the leg, where a first leg's ID marks a
    // return match. Both legs name the same two teams, so without comparing the leg the return
    // match would overwrite the first.
    for (const ISpielbericht* spiel : spiele)
        for (auto& e : r.KoRunden[runde])
            if (const CSpielbericht& s = *Konkret(spiel);
                IstEinsVon(s.GetTeam1Id(), e.Team1Id, e.Team2Id) && e.Rueckspiel == (s.GetHinspielId() != -1)) {
                // The goals are fetched by team ID, so they stand right even if the report lists
                // the teams the other way round. Teams, leg and date are carried over from the
                // entry.
                e = {e.Team1Id,
                     e.Team2Id,
                     Begrenzt<std::uint8_t>(s.GetToreMitElfmetern(e.Team1Id)),
                     Begrenzt<std::uint8_t>(s.GetToreMitElfmetern(e.Team2Id)),
                     true,
                     e.Rueckspiel,
                     e.Datum,
                     EntscheidungVon(s)};
                break;
            }
}

void CStatistikPokalendspiele::Save(CSpielstand* s) {
    s->WriteTag(SpielstandTag::StatistikPokalendspiele);
    Schreibe(s, m_iPokalId, m_Endspiele);
}
void CStatistikPokalendspiele::Load(CSpielstand* s) {
    if (s->ReadTag(SpielstandTag::StatistikPokalendspiele)) Lies(s, m_iPokalId, m_Endspiele);
}
bool CStatistikPokalendspiele::NenntPerId() const {
    return NichtPerPlatz<CPokal>(m_iPokalId) && std::ranges::all_of(m_Endspiele, [](const SEndspiel& e) {
               return NichtPerPlatz<CTeam>(e.Team1Id) && NichtPerPlatz<CTeam>(e.Team2Id) &&
                      NichtPerPlatz<CTeam>(e.SiegerId) && NichtPerPlatz<CLand>(e.LandId);
           });
}

void CStatistikPokalendspiele::AddSpiel(const CSpielbericht* s) {
    const CPokal* pokal = s->GetPokalObjekt();
    // Every match may be passed in; only a final of this list's own competition gets past this
    // line.
    if (!pokal || pokal->GetId() != m_iPokalId || !pokal->IstFinale()) return;
    // Only the loser's players who took part are at risk: with a Konstanz of 3 a draw below 10
    // starts a crisis, with 2 a draw below 3, otherwise none does. The number is drawn in each
    // case, so the count of draws does not depend on Konstanz.
    if (IstGrosserPokal(*pokal))
        for (int id : s->EingesetzteSpieler(s->GetVerliererId()))
            if (CSpieler* spieler = PerId<CSpieler>(id); spieler && Zufall(100) < (spieler->GetKonstanz() == 3   ? 10
                                                                                   : spieler->GetKonstanz() == 2 ? 3
                                                                                                                 : 0)) {
                spieler->StarteFormkrise();
                spieler->SetFormGrund(FormGrund::KriseNachFinale);
            }
    // The values follow the order of SEndspiel's members. National teams' finals are filed under
    // the calendar year and those of clubs under the season's, so two legs of a club final share a
    // year even across New Year.
    const SEndspiel neu{
        static_cast<std::uint16_t>(pokal->IstNationalmannschaftsWettbewerb() ? Heute().GetJahr() : GetSaisonjahr()),
        Begrenzt<std::uint8_t>(s->GetToreMitElfmetern(0)),
        Begrenzt<std::uint8_t>(s->GetToreMitElfmetern(1)),
        s->GetHalbzeittoreTeam1(),
        s->GetHalbzeittoreTeam2(),
        s->GetTeam1Id(),
        s->GetTeam2Id(),
        AustragungslandVon(*s),
        EntscheidungVon(*s),
        s->GetSiegerId()};
    // The return leg decides a two-legged final: its first leg, played with the teams the other way round, takes
    // its winner too, so that the final's entries agree on who won it.
    if (pokal->IstHinUndRueckspiel() && pokal->IstRueckspiel()) {
        const auto hinspiel = std::ranges::find_if(m_Endspiele, [&](const SEndspiel& e) {
            return e.Jahr == neu.Jahr && e.Team1Id == neu.Team2Id && e.Team2Id == neu.Team1Id;
        });
        // If the first leg is not in the list, nothing is corrected and the return leg simply
        // stands alone.
        if (hinspiel != m_Endspiele.end()) hinspiel->SiegerId = neu.SiegerId;
    }
    // Appended only after the search, since push_back may move the entries and would invalidate
    // the iterator found above.
    m_Endspiele.push_back(neu);
}
