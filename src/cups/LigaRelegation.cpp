#include "cups/LigaRelegation.h"

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "cups/PokalHilfen.h"
#include "manager/User.h"
#include "newspaper/Texte.h"
#include "world/Tabelle.h"

#include <algorithm>

using namespace NPokal;

namespace {

/// The champions of the leagues below or, without such leagues, teams that play in none. Each team is one opponent:
/// with more play-off places than leagues below, the next places of those leagues follow their champions, as a
/// champion taken twice would meet two of the league's teams at once and enter the play-off twice. A place that no
/// team fills is none, and its tie is not played.
Teams Herausforderer(CLiga& liga, CLand& land, int anzahl) {
    std::vector<CLiga*> untere;
    liga.GetUntereLigen(untere);
    Teams teams;
    if (untere.empty()) {
        for (int i = 0; i < anzahl; ++i) {
            teams.push_back(land.WaehleAufsteiger(&liga));
            if (teams.back()) teams.back()->SetFlagBit2(true);
        }
        return teams;
    }
    for (int i = 0; i < anzahl && i < std::ssize(untere); ++i) teams.push_back(untere[i]->GetTeamAufPlatzierung(0));
    for (int platz = 1; std::ssize(teams) < anzahl && platz < CLiga::MAX_PLATZIERUNGEN; ++platz) {
        for (const CLiga* untereLiga : untere) {
            CTeam* const team = untereLiga->GetTeamAufPlatzierung(platz);
            if (std::ssize(teams) < anzahl && team && !Enthaelt(teams, team)) teams.push_back(team);
        }
    }
    teams.resize(static_cast<std::size_t>(std::max(anzahl, 0)), nullptr);
    return teams;
}

} // namespace

void CLigaRelegation::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    Schreibe(spielstand, m_iTabellenId);
}

void CLigaRelegation::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    Lies(spielstand, m_iTabellenId);
    // The play-off's table goes with it at the season's end, so it is no league's own nor another play-off's. The
    // leagues are read before the competitions. A server's answer may replace this play-off before another that has
    // since taken a freed table ID, so only a savegame is held to it.
    if (m_iTabellenId == -1 || spielstand->IsNetworkPackage()) return;
    // The registry would read a small number as a place among the tables, which are the leagues' own.
    const CTabelle* const tabelle = Finde<CTabelle>(m_iTabellenId);
    bool fremd = tabelle && tabelle->GetId() != m_iTabellenId;
    for (const CLiga* liga : Verwaltung<CLiga>()) fremd = fremd || liga->NenntTabelle(m_iTabellenId);
    for (CPokal* pokal : Verwaltung<CPokal>()) {
        const CLigaRelegation* andere = AlsKlasse<CLigaRelegation>(pokal);
        fremd = fremd || (andere && andere->GetId() != m_iId && andere->m_iTabellenId == m_iTabellenId);
    }
    if (fremd) spielstand->Beschaedigt();
}

CTabelle* CLigaRelegation::GetTabelle() const {
    // A server's record may name the table by its place among the tables: that one is another's.
    CTabelle* const tabelle = m_iTabellenId == -1 ? nullptr : Finde<CTabelle>(m_iTabellenId);
    return tabelle && tabelle->GetId() == m_iTabellenId ? tabelle : nullptr;
}

void CLigaRelegation::SendeRelegationsMail(CTeam* team, bool gut) {
    CUser* const user = UserVon(team);
    if (!user || !team->IstProfiteam() || VereinVon(team)->IstComputer()) return;
    const CAngestellte* praesident = VereinVon(team)->FindAngestellter(AufgabenTyp::Praesident);
    if (!praesident) return;
    user->AddEMail(gut ? "EMAIL_RELEGATION_ERREICHT_GUT" : "EMAIL_RELEGATION_ERREICHT_BOESE", praesident->GetId(), 0)
        ->Name(praesident->GetId());
}

void CLigaRelegation::SetzePaarung(CTeam* heim, bool heimGut, CTeam* gast) {
    if (!heim || !gast) return;
    m_vPaarungen.push_back(Paarung(heim, gast));
    NimmTeilnehmerAuf(heim->GetId());
    NimmTeilnehmerAuf(gast->GetId());
    SendeRelegationsMail(heim, heimGut);
    SendeRelegationsMail(gast, true);
}

void CLigaRelegation::SetzePaarungen(CLiga& liga) {
    if (const CLiga* partner = Finde<CLiga>(liga.GetPartnerLigaId()))
        return SetzePaarung(liga.GetTeamAufPlatzierung(0), true, partner->GetTeamAufPlatzierung(0));
    CLand* const land = Finde<CLand>(m_iLandId);
    if (!land) return;

    // The play-off places lie just above those that go down directly, and both among the league's ranking slots: a
    // rule that names more places than the slots hold, or fewer than none, is held to them.
    const int slots = liga.GetAnzahlPlatzierungen();
    const int plaetze = std::clamp(land->GetRegelwertE(liga.GetId()), 0, slots);
    const int erster = slots - plaetze - std::clamp(land->GetAbsteigerzahl(liga.GetId()), 0, slots - plaetze);
    const auto bedroht = [&](int i) { return liga.GetTeamAufPlatzierung(erster + i); };
    if (land->GetLigaRegeln(liga.GetId()).m_bRelegationEinTeam) {
        const Teams gegner = Herausforderer(liga, *land, plaetze);
        for (int i = 0; i < plaetze; ++i) SetzePaarung(bedroht(i), false, gegner[plaetze - 1 - i]);
    } else {
        for (int i = 0; i < plaetze / 2; ++i) SetzePaarung(bedroht(i), true, bedroht(plaetze - 1 - i));
    }
}

void CLigaRelegation::Einrichten(CLiga& liga, const std::vector<CDatum>& termine) {
    SetName(GetLokaText("RELEGATION"));
    SetLandId(liga.GetLandId());
    SetzePaarungen(liga);

    CTabelle* const tabelle = CTabelle::Create();
    m_iTabellenId = tabelle->GetId();
    tabelle->SetSortierModus(SortierModus::Paarweise);
    tabelle->Init(GetTeilnehmerIds());

    m_u8AnzahlRunden = 1;
    m_bHinUndRueckspiel = true;
    m_vTermine = termine;
    CPokal::Starten();
}

void CLigaRelegation::RundeBeendet(const Spiele& spiele) {
    CPokal::RundeBeendet(spiele);
    if (CTabelle* tabelle = GetTabelle())
        for (const CSpielbericht* spiel : spiele) tabelle->AddSpiel(spiel);
    if (IstBeendet()) {
        for (CLiga* liga : Verwaltung<CLiga>()) {
            if (liga->GetRelegation() != this) continue;
            liga->NachRelegation();
            break;
        }
    }
    ++m_u8Spieltag;
}
