#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikLand.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Renomee.h"
#include "teams/Team.h"
#include "world/Landkarte.h"
#include "world/Liga.h"
#include "worldgen/DBImporter.h"

namespace {

/// The places that a country without leagues draws, by continent.
constexpr int GELOSTE_PLAETZE[8] = {0, 12, 3, 3, 6, 3, 3, 0};
int GetGelostePlaetze(Kontinent kontinent) { return GELOSTE_PLAETZE[Zahl(kontinent) & 7]; }

/// Past a country's own places, the substitute cup winner is the tenth team (place 9) of the country ranked 51st
/// or 52nd in the five-year ranking.
constexpr int ERSATZ_LANDRANG = 50;
constexpr int ERSATZ_ENDPLATZ = 9;

/// Referees are of class 0 to 4, 4 the best.
constexpr int SCHIEDSRICHTERKLASSEN = 5;

bool IstVereinsteam(const CTeam* team) { return team->GetKaderKlasse() == KaderKlasse::Vereinsteam; }

bool HaeltTitel(int teamId, PokalTyp typ) {
    const CPokal* pokal = CPokal::GetPokalByTyp(typ);
    return pokal && teamId != -1 && pokal->GetTitelverteidiger() == teamId;
}

/// Sorts by a value that is asked only once per team, the greatest first.
template <class Wert>
auto Ordne(const std::vector<CTeam*>& teams, Wert wert) {
    std::vector<std::pair<decltype(wert(nullptr)), CTeam*>> geordnet;
    geordnet.reserve(teams.size());
    for (CTeam* team : teams) {
        if (IstVereinsteam(team)) geordnet.emplace_back(wert(team), team);
    }
    std::stable_sort(geordnet.begin(), geordnet.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return geordnet;
}

CTeam* AlsAufsteiger(CTeam* team) {
    if (team) team->SetFlagBit2(true);
    return team;
}

struct SAufstiegskandidaten {
    std::vector<CTeam*> profis;
    std::vector<CTeam*> amateure;

    bool Leer() const { return profis.empty() && amateure.empty(); }
    const std::vector<CTeam*>& Bevorzuge(bool zweiteTeams) const {
        return (zweiteTeams && !amateure.empty()) || profis.empty() ? amateure : profis;
    }
    CTeam* Ziehe(int amateurchance) const {
        return CLand::WaehleZufaelligenAufsteiger(Bevorzuge(amateurchance > 0 && Zufall(101) < amateurchance));
    }
};

int GetTrainerPunkte(const CTeam& team) {
    constexpr int JE_TITEL = 8;
    const CLiga* liga = team.GetLigaObjekt();
    const CLand* land = Finde<CLand>(team.GetLandId());
    const int id = team.GetId();
    const bool ziel = team.IstSaisonzielErreicht(liga, SaisonzielTyp::Wiederaufstieg) ||
                      team.IstSaisonzielErreicht(liga, SaisonzielTyp::Aufstieg);
    const int titel = HaeltTitel(id, PokalTyp::ChampionsLeague) + HaeltTitel(id, PokalTyp::UEFACup) +
                      (liga && liga->TeamIdAufPlatzierung(0) == id) + (land && land->GetPokalsieger() == id);
    return ziel + JE_TITEL * titel;
}

void EhreSpieler(int spielerId, JahresEhrung ehrung) {
    if (!Finde<CSpieler>(spielerId)) return;
    if (!FindeStatistik<CStatistikSpielerEwig>(spielerId))
        CStatistikManager::Instance()->CreateStatistik(StatistikTyp::SpielerEwig, spielerId);
    FindeStatistik<CStatistikSpielerEwig>(spielerId)->AddJahresEhrung(Heute().GetJahr() - 1, ehrung);
}

} // namespace

void CLand::BeginneSaison() {
    MarkChanged();
    m_bAufAbstiegBerechnet = false;
    m_vTrainerDesJahres.clear();
    m_vSpielerDesJahres.clear();
    m_vAuszeichnungen.clear();
    PruefeSchiedsrichter();
    CWerbepartner::EntferneUnbenutzteAgenturen(m_iId);
    if (!GetLogik()->IstErsteSaison()) return;
    BerechneRenommeeKlassen();
    for (const CTeam* team : m_vTeams) {
        if (CTrainer* trainer = IstVereinsteam(team) ? team->GetTrainerObjekt() : nullptr)
            trainer->SetReputationsPunkte(static_cast<std::uint16_t>(team->GetRenomee()));
    }
}

void CLand::PruefeSchiedsrichter() {
    std::array<int, KEINE_LIGASTUFE + 1> spiele{};
    for (const CLiga* liga : m_vLigen) {
        if (liga->GetStufe() >= 0 && liga->GetStufe() <= UNTERSTE_LIGASTUFE)
            spiele[liga->GetStufe()] += GetLigaTeamzahl(liga->GetId()) / 2;
    }
    // A level above the lowest needs a referee for each match of a matchday, and one league's worth in reserve.
    const auto bedarf = [&](int stufe) {
        const int ligen = GetAnzahlLigenDerStufe(stufe);
        return ligen > 0 && spiele[stufe + 1] != 0 ? spiele[stufe] / ligen * (ligen + 1) : 0;
    };
    // The top level's referees are of the two best classes, six in ten and four in ten of them.
    std::array<int, SCHIEDSRICHTERKLASSEN> fehlende = {bedarf(3), bedarf(2), bedarf(1), (6 * bedarf(0) + 5) / 10,
                                                       (4 * bedarf(0) + 5) / 10};

    auto& alle = Verwaltung<CSchiedsrichter>();
    for (CSchiedsrichter* schiedsrichter : alle) {
        if (schiedsrichter->GetLandId() != m_iId) continue;
        if (!schiedsrichter->Saisonentwicklung()) {
            alle.Remove(schiedsrichter->GetId());
        } else if (schiedsrichter->GetEinsatzberechtigung() < fehlende.size()) {
            --fehlende[schiedsrichter->GetEinsatzberechtigung()];
        }
    }
    for (int klasse = SCHIEDSRICHTERKLASSEN - 1; klasse >= 0; --klasse) {
        for (int i = 0; i < fehlende[klasse]; ++i)
            alle.AddNew(std::make_unique<CSchiedsrichter>())->Generiere(this, klasse);
    }
}

CTeam* CLand::GruendeVerein(int stufe) {
    const CVerein* verein = CDBImporter::CreateVerein(this, stufe);
    return verein ? Konkret(verein->GetProfis()) : nullptr;
}

void CLand::LoseRanglisteAus() {
    MarkChanged();
    m_mapGelosteRangliste.clear();
    if (!GetEntwicklerOptionen().m_bPokale && !GetEntwicklerOptionen().m_bKomplettewelt) return;
    const int plaetze = GetGelostePlaetze(m_eKontinent);
    std::vector<CTeam*> teams;
    std::copy_if(m_vTeams.begin(), m_vTeams.end(), std::back_inserter(teams), IstVereinsteam);
    while (std::ssize(teams) < plaetze) {
        CTeam* neues = m_eKontinent == Kontinent::Europa ? GruendeVerein(KEINE_LIGASTUFE) : nullptr;
        if (!neues) return;
        neues->PruefeKadergroesse(false);
        teams.push_back(neues);
    }
    LosePlaetzeAus(teams);
    if (m_eKontinent == Kontinent::Europa) LoseErsatzPokalsiegerAus(plaetze);
}

void CLand::LosePlaetzeAus(const std::vector<CTeam*>& teams) {
    auto offene = Ordne(teams, [](const CTeam* team) { return team->GetKaderstaerke(); });
    offene.resize(GetGelostePlaetze(m_eKontinent));
    // The teams try for each place from the strongest down; the wider the field, the sooner one succeeds.
    while (!offene.empty()) {
        const double spanne = offene.front().first - offene.back().first;
        const auto gewinner = std::find_if(offene.begin(), offene.end(), [&](const auto& kandidat) {
            const int chance =
                ZuInt((spanne > 0 ? spanne : 1.0) * 100 / (kandidat.first * static_cast<double>(0.33333334f)));
            return offene.size() == 1 || Zufall(101) <= (chance > 0 ? chance : 5);
        });
        if (gewinner == offene.end()) continue;
        const auto platz = static_cast<std::uint8_t>(m_mapGelosteRangliste.size());
        m_mapGelosteRangliste[gewinner->second->GetId()] = platz;
        gewinner->second->SetPlatzVorsaison(platz);
        offene.erase(gewinner);
    }
}

void CLand::LoseErsatzPokalsiegerAus(int plaetze) {
    // The cup goes to the best team that is not in Europe anyway.
    const auto* wertung = FindeStatistik<CStatistikInternational>(-1);
    if (!wertung) return;
    int platz = wertung->GetAnzahlStartplaetze(m_iId);
    if (platz >= std::ssize(m_mapGelosteRangliste)) return;
    if (HaeltTitel(GetTeamIdAufPlatz(platz), PokalTyp::ChampionsLeague)) ++platz;
    if (HaeltTitel(GetTeamIdAufPlatz(platz), PokalTyp::UEFACup)) ++platz;
    CTeam* team = Finde<CTeam>(GetTeamIdAufPlatz(platz));
    if (platz >= plaetze) {
        // A draw past the end of the ranking takes its last country.
        const int rang = std::min(ERSATZ_LANDRANG + static_cast<int>(Zufall(2)), wertung->GetAnzahlLaender(false) - 1);
        const CLand* aushilfe = Finde<CLand>(wertung->GetWertungLandId(rang, false));
        team = aushilfe ? Finde<CTeam>(aushilfe->GetTeamIdAufEndplatz(ERSATZ_ENDPLATZ)) : nullptr;
    } else if (team && HaeltTitel(team->GetId(), PokalTyp::ChampionsLeague)) {
        team = Finde<CTeam>(GetTeamIdAufPlatz(++platz));
        if (!team) {
            team = GruendeVerein(KEINE_LIGASTUFE);
            if (team) team->PruefeKadergroesse(false);
        }
    }
    if (!team) return;
    Setze(m_iErsatzPokalsieger, team->GetId(), Feld::ErsatzPokalsieger);
    team->SetPlatzVorsaison(static_cast<std::uint8_t>(platz));
}

CTeam* CLand::WaehleAufsteiger(const CLiga* liga) {
    const int stufe = liga->GetStufe();
    const int amateurchance = stufe >= GetAmateurTiefe() ? (stufe + 1) * (stufe + 1) : 0;
    SAufstiegskandidaten ausDerRegion;
    SAufstiegskandidaten uebrige;
    for (CTeam* team : m_vTeams) {
        const CVerein* verein = team->GetVereinObjekt();
        if (!verein || !IstVereinsteam(team) || team->GetLigaId() != -1 || team->IstAufstiegskandidat()) continue;
        SAufstiegskandidaten& gruppe =
            m_bRegionalkarte && liga->IstRegionZugelassen(verein->GetRegion()) ? ausDerRegion : uebrige;
        if (!team->IstAmateurteam()) {
            gruppe.profis.push_back(team);
        } else if (amateurchance > 0 && verein->GetLiga() && verein->GetLiga()->GetStufe() < stufe) {
            gruppe.amateure.push_back(team);
        }
    }
    CTeam* team = nullptr;
    if (m_bRegionalkarte)
        team = ausDerRegion.Leer() ? WaehleNaechstenAufsteiger(uebrige.Bevorzuge(false), liga)
                                   : ausDerRegion.Ziehe(amateurchance);
    if (!team) team = uebrige.Ziehe(amateurchance);
    return team ? team : AlsAufsteiger(GruendeVerein(stufe));
}

CTeam* CLand::WaehleNaechstenAufsteiger(const std::vector<CTeam*>& kandidaten, const CLiga* liga) const {
    CTeam* naechstes = nullptr;
    int kleinster = 0;
    for (const int region : liga->GetRegionen()) {
        int abstand = 0;
        CTeam* team = m_pLandkarte ? m_pLandkarte->FindeNaechstesTeam(kandidaten, region, &abstand) : nullptr;
        if (team && (!naechstes || abstand < kleinster)) {
            naechstes = team;
            kleinster = abstand;
        }
    }
    return naechstes ? AlsAufsteiger(naechstes) : WaehleZufaelligenAufsteiger(kandidaten);
}

CTeam* CLand::WaehleZufaelligenAufsteiger(const std::vector<CTeam*>& kandidaten) {
    return kandidaten.empty() ? nullptr
                              : AlsAufsteiger(kandidaten[Zufall(static_cast<std::uint32_t>(kandidaten.size()))]);
}

void CLand::StarteAufAbstieg() {
    if (m_bAufAbstiegBerechnet ||
        !std::all_of(m_vLigen.begin(), m_vLigen.end(), [](const CLiga* liga) { return liga->IstSaisonBeendet(); }))
        return;
    for (const CLiga* liga : m_vLigen) {
        if (CStatistikLigaEwig* statistik = liga->GetStatistikLigaEwig()) statistik->ArchiviereSaison(GetSaisonjahr());
    }
    Setze(m_bAufAbstiegBerechnet, true);
    CAufAbstieg().Berechne(this, m_vLigawechsel);
    for (CLiga* liga : m_vLigen) {
        if (liga->GetStufe() == 0) continue;
        for (const int id : liga->GetTeamIds()) liga->ZahleMannschaftspraemien(Finde<CTeam>(id));
    }
    for (CTeam* team : std::vector(m_vTeams)) {
        if (team->GetLigaId() != -1) team->BeendeSaison();
    }
}

void CLand::BeendeSaison() {
    MarkChanged();
    ErmittleTorjaeger();
    for (CTeam* team : m_vTeams) {
        if (IstVereinsteam(team) && team->GetLigaStufe() == KEINE_LIGASTUFE) team->SetLigaIdVorsaison(-1);
    }
    for (CVerein* verein : std::vector(m_vVereine)) verein->SaisonendeLand();
    CAufAbstieg::Anwenden(this, std::exchange(m_vLigawechsel, {}));
    // The season's notes keep a team that was refused promotion, forced down or kept in its league out of the
    // evening-out of parallel leagues: they are cleared once the moves are applied.
    for (CTeam* team : m_vTeams) {
        if (IstVereinsteam(team)) team->SetPokalzielZaehler(Zahl(AufAbstiegsVermerk::Keiner));
    }
    for (CLiga* liga : m_vLigen) liga->BeendeSaison();
    for (CPokal* pokal : Verwaltung<CPokal>()) {
        if (pokal->GetLandId() == m_iId) pokal->ResetSaison();
    }
    CWerbeangebot::Saisonende();
    BerechneRenommeeKlassen();
}

void CLand::ErmittleTorjaeger() {
    const CStatistikLigaSaison* statistik = GetErsteLiga() ? GetErsteLiga()->GetStatistikLigaSaison() : nullptr;
    if (!statistik) return;
    std::vector<IStatistikLigaSaison::SScorer> scorer;
    statistik->GetScorerliste(scorer, false);
    if (!scorer.empty() && scorer.front().Spieler)
        Setze(m_iBesterScorer, Konkret(scorer.front().Spieler)->GetId(), Feld::BesterScorer);
    std::vector<IStatistikLigaSaison::STorjaeger> torjaeger;
    statistik->GetTorjaeger(torjaeger, -1);
    if (torjaeger.empty() || !torjaeger.front().Spieler) return;
    Setze(m_iTorschuetzenkoenig, Konkret(torjaeger.front().Spieler)->GetId(), Feld::Torschuetzenkoenig);
    EhreSpieler(m_iTorschuetzenkoenig, JahresEhrung::Torschuetzenkoenig);
}

void CLand::BerechneRenommeeKlassen() {
    // A team's renown reads its squad's players, each somewhere else in memory: while one team's is worked out, what
    // the next teams' will read of their players is asked for, a step nearer for each team nearer.
    // The renown itself lies elsewhere again: where the team keeps it is asked for three teams ahead, the renown two
    // ahead, the first of its reasons one ahead.
    const std::size_t anzahl = m_vTeams.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (i + 3 < anzahl) {
            m_vTeams[i + 3]->HoleGefundeneVor();
            m_vTeams[i + 3]->HoleRenomeeZeigerVor();
        }
        if (i + 2 < anzahl) {
            m_vTeams[i + 2]->HoleGefundeneListeVor();
            if (const CRenomee* renomee = m_vTeams[i + 2]->Renomee()) renomee->HoleVor();
        }
        if (i + 1 < anzahl) {
            m_vTeams[i + 1]->HoleGefundeneStaerkenVor();
            if (const CRenomee* renomee = m_vTeams[i + 1]->Renomee()) renomee->HoleGruendeVor();
        }
        // A savegame may hold a senior team without its renown: it ranks with none.
        if (CRenomee* renomee = IstVereinsteam(m_vTeams[i]) ? m_vTeams[i]->Renomee() : nullptr) renomee->Berechne();
    }
    // A team's sum reads only its own components, which no other team's computation writes.
    const auto teams = Ordne(m_vTeams, [](const CTeam* team) { return team->GetRenomeeSumme(); });
    m_vRenommee.clear();
    int klasse = HOECHSTE_RENOMMEEKLASSE;
    int gruppenerster = 0;
    for (int i = 0; i < std::ssize(teams); ++i) {
        const auto unter = [&](float faktor, int position) {
            return teams[i].first <
                   static_cast<double>(static_cast<float>(teams[position].first * static_cast<double>(faktor)));
        };
        int abzug = 0;
        if (i == 1) {
            // Only a team that has twice the renown of the second stands alone at the top.
            // In 64 bits: a renown is any 32-bit value, which twice over does not hold.
            const bool gleichauf = teams[0].first < std::int64_t{2} * teams[1].first;
            klasse = gleichauf ? 12 : 11;
            if (gleichauf) m_vRenommee[0].m_iKlasse = 12;
        } else if (IstEinsVon(i, 2, 5, 8, 12)) {
            // A new group is one class lower, and lower still after a wide gap.
            klasse = i == 2 ? 11 : klasse - 1;
            klasse -= unter(0.25f, i - 1) ? 3 : unter(0.35f, i - 1) ? 2 : unter(0.55f, i - 1) ? 1 : 0;
            gruppenerster = i;
        } else if (i > 2 && i <= 16) {
            abzug = unter(0.4f, gruppenerster) ? 1 : 0;
        } else if (IstEinsVon(i, 24, 32, 40, 50, 60, 80)) {
            --klasse;
        }
        m_vRenommee.push_back({teams[i].second->GetId(), std::max(klasse - abzug, 1)});
    }
    BaueRenommeeIndex();
    MarkChanged();
}

int CLand::LoseSiegerstimmen(int teams) {
    const int viertel = teams / 4;
    return 2 * viertel + Zufall(viertel + 1);
}

std::array<int, 2> CLand::LoseZweitenUndDritten(int teams, int siegerstimmen) {
    const int rest = Mal(teams - siegerstimmen, 0.75f);
    const int anteil = rest / 2 + Zufall(Mal(rest, 0.33333334f) + 1);
    const int zweiter = std::max(anteil, rest - anteil);
    return {zweiter, rest - zweiter};
}

std::array<int, 3> CLand::LoseStimmenAus(int teams) {
    const int erster = LoseSiegerstimmen(teams);
    const auto [zweiter, dritter] = LoseZweitenUndDritten(teams, erster);
    return {erster, zweiter, dritter};
}

void CLand::WaehleTrainerDesJahres() {
    const CLiga* liga = GetErsteLiga();
    if (!liga) return;
    struct SKandidat {
        int punkte = 0;
        CTrainer* trainer = nullptr;
    };
    std::vector<SKandidat> kandidaten;
    // A field of fewer than three is filled up with those who have served the whole season.
    for (int durchgang = 0; durchgang < 2 && kandidaten.size() < 3; ++durchgang) {
        for (const int id : liga->GetTeamIds()) {
            const CTeam* team = Finde<CTeam>(id);
            CTrainer* trainer = team ? team->GetTrainerObjekt() : nullptr;
            if (trainer && (durchgang == 0 || trainer->GetAngestelltSeit() <= ::GetSaisonbeginn()))
                kandidaten.push_back({GetTrainerPunkte(*team), trainer});
        }
    }
    std::stable_sort(kandidaten.begin(), kandidaten.end(), [](const SKandidat& a, const SKandidat& b) {
        return a.punkte != b.punkte ? a.punkte > b.punkte : !a.trainer->GetUser() && b.trainer->GetUser();
    });

    // The winner's votes are drawn even when the field is too small to elect anyone.
    const int teams = liga->GetAnzahlTeams();
    const int siegerstimmen = LoseSiegerstimmen(teams);
    if (kandidaten.size() < 3) return;
    const CTrainer& sieger = *kandidaten.front().trainer;
    SetTrainerDesJahres(sieger.GetId());
    // Each of his names may fill what a savegame keeps of a text; joined, they are cut to it.
    m_wstrTrainerDesJahres = Speicherbar(sieger.GetVorname() + u' ' + sieger.GetNachname());
    AddTrainerDesJahresErgebnis(sieger.GetId(), siegerstimmen);
    if (CStatistikLand* statistik = GetStatistikLand())
        statistik->AddTrainerDesJahres(sieger.GetId(), static_cast<std::uint8_t>(siegerstimmen),
                                       static_cast<std::uint8_t>(teams));
    if (CUser* user = sieger.GetUserObjekt()) user->AddAuszeichnung(EhrungTyp::TrainerDesJahres, sieger.GetTeamId());

    const auto [zweiter, dritter] = LoseZweitenUndDritten(teams, siegerstimmen);
    AddTrainerDesJahresErgebnis(kandidaten[1].trainer->GetId(), zweiter);
    AddTrainerDesJahresErgebnis(kandidaten[2].trainer->GetId(), dritter);
}

void CLand::SetSpielerDesJahres(int spielerId) {
    Setze(m_iSpielerDesJahres, spielerId, Feld::SpielerDesJahres);
    EhreSpieler(spielerId, JahresEhrung::SpielerDesJahres);
}

void CLand::AddTrainerDesJahresErgebnis(int id, int stimmen) {
    m_vTrainerDesJahres.push_back({id, stimmen});
    MarkChanged();
}

void CLand::AddSpielerDesJahresErgebnis(int spielerId, int stimmen) {
    m_vSpielerDesJahres.push_back({spielerId, stimmen});
    MarkChanged();
}

void CLand::AddAuszeichnung(int spielerId, int tore) {
    m_vAuszeichnungen.push_back({spielerId, tore});
    MarkChanged();
}
