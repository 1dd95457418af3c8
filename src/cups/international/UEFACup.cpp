#include "cups/PokalHilfen.h"
#include "cups/international/Europapokale.h"

#include <cmath>
#include <vector>

using namespace NPokal;

namespace {

constexpr int UEFA_GRUPPENPHASE = 1;
constexpr int UEFA_SECHZEHNTELFINALE = 2;

/// The entry, and the number of clubs, that joins in each of the Intertoto cup's first rounds.
constexpr std::pair<PlatzierungsArt, int> UI_EINSTEIGER[] = {{PlatzierungsArt::IntertotoRunde1, 40},
                                                             {PlatzierungsArt::IntertotoRunde2, 12},
                                                             {PlatzierungsArt::IntertotoRunde3, 8}};

void HoleUIEinsteiger(int runde, Teams& teams) {
    CCLQuali::SammleTeams(UI_EINSTEIGER[runde].first, teams, UI_EINSTEIGER[runde].second);
}

/// Qualification classes 17 and 18: the clubs of the qualifying round's first round, and those joining in the second.
void HoleKlasse17(Teams& teams) { CCLQuali::SammleTeams(PlatzierungsArt::UefaCupQuali1, teams, 56); }
void HoleKlasse18(Teams& teams) { CCLQuali::SammleTeams(PlatzierungsArt::UefaCupQuali2, teams, 36); }

} // namespace

CPokal::Teams CUEFACup::HoleTeilnehmer() {
    const auto* intertoto = FindePokal<CUICup>(PokalTyp::UICup);
    const auto* qualifikation = FindePokal<CUEFAQuali>(PokalTyp::UEFAQuali);
    const auto* clQualifikation = FindePokal<CCLQuali>(PokalTyp::CLQuali);
    if (!intertoto || !qualifikation || !clQualifikation) return {};
    Teams teams;
    CCLQuali::SammleTeams(PlatzierungsArt::UefaCupDirekt, teams, 29);
    // A club enters once, however often the lists that a savegame brings name it.
    for (const std::vector<int>* ids :
         {&clQualifikation->GetAusgeschiedene(), &qualifikation->GetSieger(), &intertoto->GetSieger()})
        for (const int id : *ids) NimmAuf(teams, Vereinsteam(id));
    return teams;
}

void CUEFACup::SetzeRundenDaten() {
    SetzeRundenplan(Heute().GetJahr(), {{0, {255, 269}},
                                        {0, {290, 304, 325, 332, 339}},
                                        {1, {45, 52}},
                                        {1, {66, 73}},
                                        {1, {87, 94}},
                                        {1, {108, 115}},
                                        {1, {128}}});
}

void CUEFACup::Vorbereiten() {
    ResetSaison();
    SetzeRundenpraemien({0, 0, 0, 0, 0, 0, 3500000});
    SetzeRundenDaten();
    const Teams teams = HoleTeilnehmer();
    for (CTeam* team : teams) MerkeErreicht(team, m_eTyp, PokalStufe::Teilnahme);
    SetzeTeilnehmer(teams);
    ErgaenzeEintraege();
}

void CUEFACup::Starten() {
    m_vTeilnahmen.clear();
    m_bHinUndRueckspiel = true;
    const Teams teams = HoleTeilnehmer();
    for (CTeam* team : teams) MerkeErreicht(team, m_eTyp, PokalStufe::Teilnahme);
    SetzeRundenDaten();
    StarteKoRunde(teams);
}

/// The groups play a single round.
void CUEFACup::StarteGruppenphase(const Spiele& spiele) {
    Teams sieger;
    ErmittleSieger(spiele, sieger);
    m_vGruppen.clear();
    CChampionsLeague::LoseGruppen(sieger, m_vGruppen);
    m_bHinUndRueckspiel = false;
    NaechsteRunde(5, m_vGruppen, m_vGruppenPaarungen);
    m_bGruppenphase = true;
    MeldeTermineAnUser();
}

/// Lots decide which of a group's second and third meets a group winner and which a Champions League third.
void CUEFACup::LoseSechzehntelfinale(Teams& teams) {
    const auto* championsLeague = FindePokal<CChampionsLeague>(PokalTyp::ChampionsLeague);
    if (!championsLeague) return;
    Teams sieger;
    Teams gegenSieger;
    Teams gegenDritte;
    for (int gruppe = 0; gruppe < GetAnzahlGruppen(); ++gruppe) {
        NimmAuf(sieger, GetGruppenplatz(gruppe, 0));
        const int los = Zufall(2);
        NimmAuf(gegenSieger, GetGruppenplatz(gruppe, 2 - los));
        NimmAuf(gegenDritte, GetGruppenplatz(gruppe, 1 + los));
        TrageGruppenausEin(gruppe, 3);
    }
    // A club takes one place in the draw, however often the list, as a savegame brings it, names it. A club that
    // finished third in the Champions League plays no UEFA Cup group: one that a savegame puts in both has its place
    // from the group already and is not drawn into a second tie.
    const auto gezogen = [&](CTeam* team) {
        return Enthaelt(sieger, team) || Enthaelt(gegenSieger, team) || Enthaelt(gegenDritte, team);
    };
    Teams dritte;
    for (const int id : championsLeague->GetDritte())
        if (CTeam* const team = Vereinsteam(id); !gezogen(team)) NimmAuf(dritte, team);
    for (const Teams* topf : {&sieger, &gegenSieger, &dritte, &gegenDritte}) HaengeAn(teams, *topf);
    CChampionsLeague::LoseAchtelfinale(sieger, gegenSieger, m_vPaarungen);
    CChampionsLeague::LoseAchtelfinale(dritte, gegenDritte, m_vPaarungen);
}

void CUEFACup::RundeBeendet(const Spiele& spiele) {
    // The final is a single match.
    if (m_bRueckspiel && IstHalbfinale()) m_bHinUndRueckspiel = false;
    if (m_u8AktuelleRunde == 0 && m_bRueckspiel) RueckeSelbstVor();
    CPokal::RundeBeendet(spiele);

    if (m_u8AktuelleRunde == UEFA_GRUPPENPHASE && !m_bGruppenphase) {
        StarteGruppenphase(spiele);
    } else if (m_u8AktuelleRunde == UEFA_SECHZEHNTELFINALE && !m_bRueckspiel) {
        m_bHinUndRueckspiel = true;
        m_vPaarungen.clear();
        Teams teams;
        LoseSechzehntelfinale(teams);
        SetzeTeilnehmer(teams);
        MeldeTermineAnUser();
        SetzeSpielorte();
    } else if (IstFinale()) {
        for (const CSpielbericht* spiel : spiele) {
            MerkeErreicht(VerliererVon(spiel), m_eTyp, PokalStufe::Halbfinale);
            ZahlePraemie(VerliererVon(spiel), GetRundenpraemieNachLand(5), GeldMail::Ausgeschieden);
        }
    } else if (IstBeendet() && !spiele.empty()) {
        const CSpielbericht* finale = spiele.front();
        MerkeErreicht(SiegerVon(finale), m_eTyp, PokalStufe::Titel);
        MerkeErreicht(VerliererVon(finale), m_eTyp, PokalStufe::Finale);
        ZahleFinalpraemien(finale, GetRundenpraemieNachLand(7), GetRundenpraemieNachLand(6));
        SendePokalsiegMail(finale->GetSiegerId());
    }
    // Each round is worth half as much again as the one before.
    ZahleHeimspielFernsehgeld(GFTKategorie::GFT_FERNSEHGELDER_UEFA_CUP, 610000, std::pow(1.5, 6 - m_u8AktuelleRunde));
}

int CUEFACup::GetRundenpraemieNachLand(int runde) const {
    return PraemieAus({0, 0, 0, 0, 0, 750000, 2000000, 3500000}, runde, m_u8AnzahlRunden);
}

/// The final may be played at any entrant's ground, each as likely as another: drawn in the order of the entrants, not
/// by size. Asking changes no entrant's record of how far he went.
int CUEFACup::WaehleFinalort() const { return LoseStadionInReihe(HoleTeilnehmer()); }

void CUEFAQuali::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    Block<CSchreiber>(spielstand, SpielstandTag::UEFAQuali, m_aiSieger);
}

void CUEFAQuali::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    Block<CLeser>(spielstand, SpielstandTag::UEFAQuali, m_aiSieger);
}

bool CUEFAQuali::SindTeamsMoeglich() const {
    // The last round's winners enter the UEFA Cup, each club once.
    return CPokal::SindTeamsMoeglich() && IstTeamliste(m_aiSieger);
}

void CUEFAQuali::SetzeRundenDaten() {
    SetzeRundenplan(NaechsterTag(28, DO).GetJahr(),
                    {{0, {InWoche(28, DO), InWoche(30, DO)}}, {0, {InWoche(32, DO), InWoche(34, DO)}}});
}

void CUEFAQuali::ResetSaison() {
    CPokal::ResetSaison();
    m_aiSieger.clear();
}

void CUEFAQuali::Vorbereiten() {
    ResetSaison();
    SetzeRundenpraemien({0, 0});
    SetzeRundenDaten();
    // Until the start the step into the cup itself counts as a round.
    m_u8AnzahlRunden = 3;
    Teams teams;
    HoleKlasse18(teams);
    HoleKlasse17(teams);
    SetzeTeilnehmer(teams);
    ErgaenzeEintraege();
}

void CUEFAQuali::Starten() {
    m_vTeilnahmen.clear();
    m_aiSieger.clear();
    m_bHinUndRueckspiel = true;
    Teams teams;
    HoleKlasse17(teams);
    SetzeRundenDaten();
    StarteKoRunde(teams);
}

void CUEFAQuali::ErgaenzeTeilnehmer(Teams& teams) {
    if (m_u8AktuelleRunde == 0) HoleKlasse18(teams);
}

void CUEFAQuali::RundeBeendet(const Spiele& spiele) {
    CPokal::RundeBeendet(spiele);
    if (!IstBeendet()) return;
    for (const CSpielbericht* spiel : spiele)
        if (spiel->GetSiegerId() != -1) m_aiSieger.push_back(spiel->GetSiegerId());
}

void CUICup::Save(CSpielstand* spielstand) {
    CPokal::Save(spielstand);
    Block<CSchreiber>(spielstand, SpielstandTag::UICup, m_aiSieger);
}

void CUICup::Load(CSpielstand* spielstand) {
    CPokal::Load(spielstand);
    Block<CLeser>(spielstand, SpielstandTag::UICup, m_aiSieger);
}

bool CUICup::SindTeamsMoeglich() const {
    // The last round's winners enter the UEFA Cup, each club once.
    return CPokal::SindTeamsMoeglich() && IstTeamliste(m_aiSieger);
}

void CUICup::SetzeRundenDaten() {
    SetzeRundenplan(NaechsterTag(28, MI).GetJahr(), {{0, {InWoche(28, MI), InWoche(28, SA)}},
                                                     {0, {InWoche(29, MI), InWoche(29, SA)}},
                                                     {0, {InWoche(30, MI), InWoche(30, SA)}},
                                                     {0, {InWoche(31, MI), InWoche(32, MI)}},
                                                     {0, {InWoche(34, MI), InWoche(35, MI)}}});
}

void CUICup::ResetSaison() {
    CPokal::ResetSaison();
    m_aiSieger.clear();
}

void CUICup::Vorbereiten() {
    ResetSaison();
    SetzeRundenpraemien({0, 0, 0, 0, 900000});
    SetzeRundenDaten();
    Teams teams;
    for (int runde : {2, 1, 0}) HoleUIEinsteiger(runde, teams);
    SetzeTeilnehmer(teams);
    ErgaenzeEintraege();
}

void CUICup::Starten() {
    m_vTeilnahmen.clear();
    m_bHinUndRueckspiel = true;
    Teams teams;
    HoleUIEinsteiger(0, teams);
    SetzeRundenDaten();
    StarteKoRunde(teams);
}

void CUICup::ErgaenzeTeilnehmer(Teams& teams) {
    if (m_u8AktuelleRunde + 1 < std::ssize(UI_EINSTEIGER)) HoleUIEinsteiger(m_u8AktuelleRunde + 1, teams);
}

bool CUICup::NimmtTeil(const CDatum& datum, CTeam* team) const {
    if (m_vTermine.empty()) return false;
    for (int runde = 0; runde < std::ssize(UI_EINSTEIGER); ++runde) {
        if (!IstTermin(datum, 2 * runde) && !IstTermin(datum, 2 * runde + 1)) continue;
        if (runde > 0 && runde == m_u8AktuelleRunde) break;
        Teams erwartet;
        for (int welle = 0; welle <= runde; ++welle) HoleUIEinsteiger(welle, erwartet);
        return Enthaelt(erwartet, team);
    }
    return IstDabei(team);
}

void CUICup::RundeBeendet(const Spiele& spiele) {
    CPokal::RundeBeendet(spiele);
    ZahleHeimspielFernsehgeld(GFTKategorie::GFT_FERNSEHGELDER_UI_CUP, 30000, 1.0);
    if (!IstBeendet()) return;
    for (const CSpielbericht* spiel : spiele) {
        if (CTeam* sieger = SiegerVon(spiel)) {
            BuchePraemie(GFTKategorie::GFT_SPIELPRAEMIEN_INT_POKAL, sieger, GetRundenpraemieNachLand(5));
            SendePraemienMail(sieger, GetRundenpraemieNachLand(5), "EMAIL_SIEGPRAEMIE_UICUP", true);
            m_aiSieger.push_back(sieger->GetId());
        }
        ZahlePraemie(VerliererVon(spiel), GetRundenpraemieNachLand(4), MAIL_ZWEITER);
    }
}

int CUICup::GetRundenpraemieNachLand(int runde) const {
    return PraemieAus({0, 0, 0, 0, 500000, 900000}, runde, m_u8AnzahlRunden);
}
