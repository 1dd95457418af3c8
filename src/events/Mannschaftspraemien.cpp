// The team bonuses that a manager agrees at the start of a season.

#include "clubs/Verein.h"
#include "events/FinanzEreignisse.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <array>
#include <utility>

namespace {

/// By bonus kind and column: the division, one further down outside the strongest countries.
constexpr std::array<std::array<std::int32_t, 5>, 4> kGrundbetraege{{
    {1500000, 1000000, 0, 0, 0},
    {0, 500000, 100000, 50000, 25000},
    {1000000, 500000, 0, 0, 0},
    {500000, 150000, 40000, 20000, 10000},
}};

constexpr int kStaerksteLaenderklasse = 4;

/// How generous the club is: the bonus factor, what the players and the team feel, and what is reported.
struct SGrosszuegigkeit {
    float faktor;
    int motivation;
    int stimmung;
    std::int8_t meldung;
};
constexpr std::array<SGrosszuegigkeit, 5> kAntworten{{
    {0.5f, -5, -5, -5},
    {0.75f, -3, -2, -3},
    {1.0f, 1, 0, 1},
    {1.25f, 3, 2, 3},
    {1.5f, 5, 5, 5},
}};

void AendereMotivation(CTeam& team, int delta) {
    for (CSpieler* spieler : team.Spieler())
        spieler->SetMotivation(static_cast<std::uint8_t>(spieler->GetMotivation() + delta));
}

} // namespace

float CEreignisMannschaftspraemien::BerechnePraemie(CTeam* team, MannschaftspraemieTyp art) {
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    if (!liga) return 0.0f;
    const CVerein* const verein = team->GetVereinObjekt();
    int spalte = liga->GetStufe() >= 0 && liga->GetStufe() <= 3 ? liga->GetStufe() : 0;
    const CLand* const land = verein ? Konkret(verein->GetLand()) : nullptr;
    if (!land || land->GetLigaKlasse() != kStaerksteLaenderklasse) ++spalte;
    const int zeile = Zahl(art) >= 1 && Zahl(art) <= 4 ? Zahl(art) - 1 : 0;
    float betrag = static_cast<float>(kGrundbetraege[zeile][spalte]);
    if (verein && verein->FinanzStufe() != 0) betrag = static_cast<float>(betrag * (1.0 + 1.0 / verein->FinanzStufe()));
    return betrag;
}

std::vector<SMannschaftspraemie> CEreignisMannschaftspraemien::BerechnePraemien(CTeam* team) {
    std::vector<SMannschaftspraemie> praemien;
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    if (!liga) return praemien;

    const auto ansicht = GetLogik()->IstErsteSaison() ? TabellenAnsicht::Kaderstaerke : TabellenAnsicht::Gesamt;
    const auto rang = static_cast<std::int8_t>(liga->Platzierung(team->GetId(), ansicht));
    const int teams = liga->GetAnzahlTeams();
    // An unranked team counts as below the half, but within two thirds.
    const auto haelfte = static_cast<std::uint32_t>(teams / 2);
    const int zweiDrittel = 2 * (teams / 3);
    const bool obereHaelfte = static_cast<std::uint32_t>(static_cast<std::int32_t>(rang)) < haelfte;

    std::vector<MannschaftspraemieTyp> arten;
    if (liga->GetStufe() == 0) {
        if (obereHaelfte) arten.push_back(MannschaftspraemieTyp::Meisterschaft);
        if (rang < zweiDrittel) arten.push_back(MannschaftspraemieTyp::InternationalerPlatz);
    } else if (obereHaelfte) {
        arten.push_back(MannschaftspraemieTyp::Aufstieg);
    }
    if (!obereHaelfte) arten.push_back(MannschaftspraemieTyp::Klassenerhalt);

    for (const MannschaftspraemieTyp art : arten) {
        const float betrag = BerechnePraemie(team, art);
        team->AddPraemie(art, betrag);
        praemien.push_back({art, betrag});
    }
    return praemien;
}

bool CEreignisMannschaftspraemien::Execute() {
    CTeam* const team = GetTeam(m_iTeamId);
    // The players of the team he manages ask him, in his own queue: another club's team is not his to pay.
    const CUser* const user = EreignisDesManagers(m_iUserId, *this);
    if (!team || !user || team->GetManager() != user) return false;

    if (!m_bGefragt) {
        const std::vector<SMannschaftspraemie> praemien = BerechnePraemien(team);
        // Waiting before the question goes out: a front end may answer while the signal is being delivered.
        m_bGefragt = true;
        m_bWartet = true;
        Frage(praemien);
        return true;
    }
    if (m_bWartet) {
        // The bonuses he was asked about are the ones the team keeps for the season, until his answer scales them.
        if (std::exchange(m_bErneutFragen, false)) Frage(team->GetPraemien());
        return true;
    }

    const bool bekannt = m_u32Antwort < kAntworten.size();
    const SGrosszuegigkeit wahl = bekannt ? kAntworten[m_u32Antwort] : SGrosszuegigkeit{0.0f, 0, 0, 0};
    if (bekannt) AendereMotivation(*team, wahl.motivation);
    if (wahl.stimmung != 0) team->AendereStimmung(wahl.stimmung);
    SendeAnUser(Signal::MannschaftspraemienReaktion, m_iUserId, wahl.meldung);
    team->SkalierePraemien(wahl.faktor);
    return false;
}

void CEreignisMannschaftspraemien::Frage(const std::vector<SMannschaftspraemie>& praemien) const {
    CZornaEvent paket(Signal::Mannschaftspraemien, true);
    paket.AddEmpfaenger(m_iUserId);
    paket.Push(static_cast<std::uint32_t>(praemien.size()));
    for (const SMannschaftspraemie& praemie : praemien)
        paket.Push(static_cast<std::uint32_t>(praemie.m_eArt), praemie.m_fBetrag);
    ::GetSignal()->SendeSignalPaket(paket);
}

void CEreignisMannschaftspraemien::VerarbeiteAntwort(CBefehlsDaten antwort) {
    const auto wahl = antwort.Lies<std::uint32_t>();
    if (!wahl) return;
    m_u32Antwort = *wahl;
    m_bWartet = false;
}

void CEreignisMannschaftspraemien::Load(CSpielstand* spielstand) {
    TEreignis::Load(spielstand);
    // The packet part has brought its recipients back already; a second entry would grow with every save.
    if (std::ranges::find(m_aiEmpfaenger, m_iUserId) == m_aiEmpfaenger.end()) AddEmpfaenger(m_iUserId);
    m_bFreigabe = true;
}
