/*
 * Runs a cup from the draw of its groups to the venue of its final. A knockout round goes from
 * NaechsteRundeAuslosen through ErmittleSieger, which records the losers, to KoRundeNachGruppen,
 * which draws the ties and then sets participants and venues. Group play is built by
 * NaechsteRunde, and ErmittleGruppenbeste later turns the tables into the teams that go on. The
 * steps share m_vPaarungen, m_bGruppenphase and m_u8AktuelleRunde, so their order matters: old
 * ties are cleared before new ones are appended, and venues come last. A team ID of -1 means no
 * team.
 */
#include "clubs/Verein.h"
#include "cups/PokalHilfen.h"
#include "economy/Boerse.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "stadium/Stadion.h"
#include "world/Spielplan.h"
#include "world/Tabelle.h"

using namespace NPokal;

namespace {

/// Between the two top divisions the order of the draw stands.
bool HatHeimrecht(const CTeam* zweiter, const CTeam* erster) {
    // A first team without a league keeps home advantage, even against another such team, so this
    // test must come before the one for the second team.
    if (!erster->GetLigaObjekt()) return false;
    if (!zweiter->GetLigaObjekt()) return true;
    // A higher number is a lower division: a second team of tier 2 takes home advantage from tier
    // 0 or 1, but tier 1 does not take it from tier 0.
    return StufeVon(zweiter) >= 2 && StufeVon(zweiter) > StufeVon(erster);
}

/// In a group of odd size one team rests on each matchday.
CPokal::Paarungen Hinrunde(const Teams& teams, int spieltage) {
    const int anzahl = static_cast<int>(teams.size());
    const SPaarungsblock* runden = CSpielplan::GetRundenTabelle(anzahl);
    CPokal::Paarungen paarungen;
    // Without a table for this group size the result is empty; a block without pairs ends the
    // schedule early.
    for (int spieltag = 0; runden && spieltag < spieltage && runden[spieltag].m_iAnzahl > 0; ++spieltag) {
        for (int paar = 0; paar < runden[spieltag].m_iAnzahl; ++paar) {
            const auto [heim, gast] = runden[spieltag].m_aPaare[paar];
            // The table may name a place beyond the group, and whoever is paired with that place
            // has the matchday off.
            if (heim >= anzahl || gast >= anzahl) continue;
            SPaarung paarung = Paarung(teams[heim], teams[gast]);
            paarung.m_u8Spieltag = static_cast<std::uint8_t>(spieltag);
            if (!CPokal::IstPaarungBelegt(paarungen, paarung)) paarungen.push_back(paarung);
        }
    }
    return paarungen;
}

} // namespace

void CPokal::LoseKoRundeAus(const Teams& teams, Paarungen& paarungen, bool unterklassigZuhause) {
    // Only the copy is shuffled and swapped, so the caller's list keeps its order.
    Teams topf = teams;
    Mische(topf);
    // With an odd number the last team gets no tie: of five teams, i takes the values 0 and 2 and
    // the fifth is left over.
    for (std::size_t i = 0; i + 1 < topf.size() && topf[i] && topf[i + 1]; i += 2) {
        if (unterklassigZuhause && HatHeimrecht(topf[i + 1], topf[i])) std::swap(topf[i], topf[i + 1]);
        paarungen.push_back(Paarung(topf[i], topf[i + 1]));
    }
}

// The groups are filled one after the other, so a shortage of teams falls on the last ones, which
// may stay empty but are still created. The list comes by value because the draw uses it up.
void CPokal::BildeZufallsgruppen(Teams teams, int anzahl, int groesse, Gruppen& gruppen) {
    for (int i = 0; i < anzahl; ++i) {
        std::vector<int>& gruppe = gruppen.emplace_back();
        while (std::ssize(gruppe) < groesse && !teams.empty()) gruppe.push_back(Ziehe(teams)->GetId());
    }
}

void CPokal::WaehleStaerksteTeams(LaenderTyp land, Teams& teams) {
    const Teams alle = TeamsDesLandes(land);
    // Takes the largest field the country can fill: 40 teams give the 32 strongest, fewer than 8
    // add nothing. GetRundenFuerTeilnehmer knows the same four sizes.
    for (const int feld : {64, 32, 16, 8})
        if (std::ssize(alle) >= feld) return HaengeAn(teams, Staerkste(alle, feld));
}

// Strictly greater, as the sort requires: two equal teams must not each come before the other.
bool CPokal::VergleicheKaderstaerke(CTeam* a, CTeam* b) { return a->GetKaderstaerke() > b->GetKaderstaerke(); }

bool CPokal::VergleicheStadiongroesse(CStadion* a, CStadion* b) {
    return a->GetKapazitaet(true) > b->GetKapazitaet(true);
}

int CPokal::GetRundenFuerTeilnehmer(std::size_t anzahl) {
    // A field halves each round, so 8 teams need 3 rounds and 64 need 6; any other size returns 0.
    for (int runden = 3; runden <= 6; ++runden)
        if (anzahl == 1u << runden) return runden;
    return 0;
}

void CPokal::ErzeugeStandardTermine(int runden, Termine& termine) {
    const auto trageEin = [&](std::initializer_list<int> herbst, std::initializer_list<int> fruehjahr) {
        for (const int tag : herbst) termine.push_back(TagImJahr(GetSaisonjahr(), tag));
        for (const int tag : fruehjahr) termine.push_back(TagImJahr(GetSaisonjahr() + 1, tag));
    };
    // Each list has one date per round, autumn in the season's first year and spring in the next.
    // The days count from a Monday, so the remainder by 7 gives the weekday: 275 leaves 2, a
    // Wednesday, and 138 leaves 5, a Saturday.
    if (runden == 3) trageEin({275}, {58, 138});
    if (runden == 4) trageEin({236, 310}, {58, 138});
    if (runden == 5) trageEin({275, 310}, {58, 100, 138});
    if (runden == 6) trageEin({236, 275, 310}, {58, 100, 138});
}

bool CPokal::IstPaarungBelegt(const Paarungen& paarungen, const SPaarung& neu) {
    return std::any_of(paarungen.begin(), paarungen.end(), [&](const SPaarung& alt) {
        // Two shared teams mean the tie exists already, on whatever matchday and with either side
        // at home. One shared team is a conflict only on the same matchday, as it would play
        // twice.
        const int gemeinsam = alt.Enthaelt(neu.m_iHeimId) + alt.Enthaelt(neu.m_iGastId);
        return gemeinsam == 2 || (gemeinsam == 1 && alt.m_u8Spieltag == neu.m_u8Spieltag);
    });
}

int CPokal::GetMapWert(const std::map<int, int>& werte, int schluessel, int vorgabe) {
    const auto eintrag = werte.find(schluessel);
    return eintrag == werte.end() ? vorgabe : eintrag->second;
}

void CPokal::LeseLigaTabelle(CLiga* liga, std::map<int, int>& rangliste) {
    // Places count from 0, the numbering AusRangliste expects. Entries beyond the league's size
    // are left as they were.
    for (int platz = 0; platz < liga->GetAnzahlTeams(); ++platz) rangliste[platz] = liga->TeamIdAufPlatzierung(platz);
}

void CPokal::NaechsteRunde(int spieltage, const Gruppen& gruppen, std::vector<Paarungen>& paarungen) {
    // The return matches come in reverse order; the Champions League has an order of its own.
    std::vector<int> vorbilder;
    for (int spieltag = spieltage - 1; m_bHinUndRueckspiel && spieltag >= 0; --spieltag) vorbilder.push_back(spieltag);
    // Entry i names the first-leg matchday that return matchday i repeats. With three matchdays
    // the normal order is 2, 1, 0; here matchdays 3, 4 and 5 repeat 2, 0 and 1.
    if (m_eTyp == PokalTyp::ChampionsLeague && vorbilder.size() == 3) vorbilder = {2, 0, 1};

    paarungen.clear();
    for (const std::vector<int>& gruppe : gruppen) {
        const Paarungen hinrunde = Hinrunde(FindeTeams(gruppe), spieltage);
        // A copy, because the loop below reads hinrunde while it appends to alle.
        Paarungen& alle = paarungen.emplace_back(hinrunde);
        for (int i = 0; i < std::ssize(vorbilder); ++i)
            for (const SPaarung& hinspiel : hinrunde)
                if (hinspiel.m_u8Spieltag == vorbilder[i])
                    alle.push_back({static_cast<std::uint8_t>(spieltage + i), hinspiel.m_iGastId, hinspiel.m_iHeimId});
    }
    m_u8AnzahlGruppenspieltage = !m_bHinUndRueckspiel ? spieltage : gruppen.empty() ? 0 : 2 * spieltage;
    MarkChanged();
}

// Appends to m_vPaarungen, so the caller has to clear the old ties first.
void CPokal::LoseAus(Teams& teams) { LoseKoRundeAus(teams, m_vPaarungen); }

void CPokal::ErmittleSieger(const Spiele& spiele, Teams& sieger) {
    for (const CSpielbericht* spiel : spiele) {
        if (CTeam* team = FindeTeam(WeiterId(spiel))) sieger.push_back(team);
        // The exit is recorded even if the winner cannot be found. A second pass over the same
        // reports would record it twice.
        TrageAusscheidenEin(AusgeschiedenId(spiel));
    }
}

void CPokal::TrageAusscheidenEin(int teamId) {
    if (teamId == -1) return;
    m_vAusgeschieden.emplace_back(teamId, m_u8AktuelleRunde);
    MarkChanged();

    // Investors follow the international cups, and the national cup of the country in which the manager works.
    const CUser* user = GetUser(GetLogik()->GetLokalerUser());
    const CVerein* userVerein = user ? user->GetVereinObjekt() : nullptr;
    const CLand* userLand = userVerein ? Finde<CLand>(userVerein->GetLandId()) : nullptr;
    // A manager without a club has no country here, so national cups then move no share price.
    const bool beachtet =
        IstInternational() ? !m_bNationalmannschaften : userLand && CLand::GetNationalerPokal(userLand, false) == this;
    if (auto* boerse = beachtet ? GetBoerse(VereinVon(FindeTeam(teamId))) : nullptr)
        boerse->GetVarianzAusscheidung().Ausloesen();
}

void CPokal::TrageGruppenausEin(int teamId) {
    // The exit is stored under the round before the current one, so the counter is lowered for
    // this one call and restored afterwards.
    --m_u8AktuelleRunde;
    TrageAusscheidenEin(teamId);
    ++m_u8AktuelleRunde;
}

void CPokal::TrageGruppenausEin(int gruppe, int abPlatz) {
    const CTabelle* tabelle = GetGruppe(gruppe);
    // Places count from 0: with abPlatz 2, a group of four records its last two teams.
    for (int platz = abPlatz; tabelle && platz < tabelle->GetAnzahlZeilen(); ++platz)
        TrageGruppenausEin(GetGruppenplatzId(gruppe, platz));
}

int CPokal::GetGruppenplatzId(int gruppe, int platz) {
    CTabelle* const tabelle = GetGruppe(gruppe);
    return tabelle && platz < tabelle->GetAnzahlZeilen() ? tabelle->GetTeamIdAufPlatz(platz) : -1;
}

CTeam* CPokal::GetGruppenplatz(int gruppe, int platz) { return FindeTeam(GetGruppenplatzId(gruppe, platz)); }

CPokal::Teams CPokal::ErmittleGruppenbeste(int anzahl) {
    Teams beste;
    for (int gruppe = 0; gruppe < GetAnzahlGruppen(); ++gruppe) {
        for (int platz = 0; platz < anzahl; ++platz) NimmAuf(beste, GetGruppenplatz(gruppe, platz));
        // Recording the others is part of the selection, so this must run only once per group
        // phase.
        TrageGruppenausEin(gruppe, anzahl);
    }
    return beste;
}

// Ranks the teams that share one place in their groups, such as all third-placed ones. Copied rows
// go into a temporary table, so the group tables stay unchanged. Groups too small for the place
// are left out, and the result can be shorter than the number of groups.
std::vector<int> CPokal::VergleicheGruppenplatz(int platz) {
    std::vector<CTeamTabellendaten> zeilen;
    std::vector<int> ids;
    for (CTabelle& gruppe : m_vGruppenTabellen) {
        if (platz >= gruppe.GetAnzahlZeilen()) continue;
        zeilen.push_back(*gruppe.GetZeile(platz));
        ids.push_back(zeilen.back().GetTeamId());
    }
    CTabelle vergleich;
    vergleich.Init(ids);
    for (const CTeamTabellendaten& zeile : zeilen) vergleich.SetZeile(zeile);
    for (int rang = 0; rang < std::ssize(ids); ++rang) ids[rang] = vergleich.GetTeamIdAufPlatz(rang);
    return ids;
}

void CPokal::NaechsteRundeAuslosen(const Spiele& spiele) {
    Teams sieger;
    ErmittleSieger(spiele, sieger);
    KoRundeNachGruppen(std::move(sieger));
}

void CPokal::KoRundeNachGruppen(Teams teams) {
    // SetzeSpielorte reads this flag to choose between group matches and knockout ties, so it has
    // to change first.
    m_bGruppenphase = false;
    m_vPaarungen.clear();
    if (IstAllgemeinerPokal()) {
        CPokal::LoseAus(teams);
    } else {
        ErgaenzeTeilnehmer(teams);
        // Those who join are drawn with the winners, each team once: a savegame's ties or lists may have taken one of
        // them on already, which would meet itself or two others. A winner who cannot be found keeps his place.
        std::vector<int> gesehen;
        gesehen.reserve(teams.size());
        std::erase_if(teams, [&](const CTeam* team) {
            if (!team) return false;
            if (Enthaelt(gesehen, team->GetId())) return true;
            gesehen.push_back(team->GetId());
            return false;
        });
        LoseAus(teams);
    }
    SetzeTeilnehmer(teams);
    MeldeTermineAnUser();
    SetzeSpielorte();
}

void CPokal::ErstelleRueckspiele(const Spiele& spiele) {
    // The exchange empties the member while the loop runs over the old ties, so the return matches
    // can be written straight back. A tie without a report of its first leg gets none.
    for (const SPaarung& hin : std::exchange(m_vPaarungen, {})) {
        const auto hinspiel = std::find_if(spiele.begin(), spiele.end(), [&](const CSpielbericht* spiel) {
            return hin.Enthaelt(spiel->GetTeam1Id()) && hin.Enthaelt(spiel->GetTeam2Id());
        });
        if (hinspiel != spiele.end()) m_vPaarungen.push_back({0, hin.m_iGastId, hin.m_iHeimId, (*hinspiel)->GetId()});
    }
    MarkChanged();
}

void CPokal::SetzeSpielorte() {
    // The final is drawn while the semi-finals are still the current round.
    const bool finale = (IstHalbfinale() || m_u8AnzahlRunden == 1) && !m_bNationalmannschaften && !m_bHinUndRueckspiel;
    const auto setze = [&](Paarungen& paarungen) {
        for (SPaarung& paarung : paarungen) {
            WaehleSpielort(paarung);
            // Replaces the stadium WaehleSpielort has just chosen, so it must come after that
            // call.
            if (finale) paarung.m_iStadionId = SpieltFinaleAmFinalort() ? WaehleFinalort() : GetFinalstadionId();
        }
    };
    if (m_bGruppenphase)
        std::for_each(m_vGruppenPaarungen.begin(), m_vGruppenPaarungen.end(), setze);
    else
        setze(m_vPaarungen);
    MarkChanged();
}
