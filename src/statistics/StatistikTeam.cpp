#include "clubs/VereinsbestandteileUser.h"
#include "people/Verletzung.h"
#include "stadium/Stadion.h"
#include "statistics/Hilfen.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikNationalteam.h"
#include "statistics/StatistikTeamSaison.h"

using Saison = CStatistikTeamSaison;
using Auswahl = CStatistikNationalteam;

STATISTIK_FELDER(SVerletzungEintrag, e.Spieler, e.Typ, e.Merker, Fuellung(3))
STATISTIK_FELDER(SLaenderspiel, e.Team1Id, e.Team2Id, e.Tore1, e.Tore2, e.Halbzeittore1, e.Halbzeittore2, e.Gespielt,
                 e.StadionId, e.Datum)
STATISTIK_FELDER(SLaenderspielBilanz, e.GegnerId, e.Siege, e.Niederlagen, e.Unentschieden, e.Tore, e.Gegentore)
STATISTIK_FELDER(SLaenderspielRekord, e.GegnerId, e.Tore, e.Gegentore, e.Datum)

template <class Archiv>
void Saison::Felder(Archiv& a) {
    a.Tag(SpielstandTag::StatistikTeamSaison);
    a(m_iVerletzungsausfaelle, m_Verletzungen, m_Eintrittspreise);
    // A count of players missing is never below none.
    a.Pruefe(m_iVerletzungsausfaelle >= 0);
}

void Saison::SaveDaten(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void Saison::LoadDaten(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // The injuries name their players by their IDs, as the game writes them: the front end looks each up by what the
    // list holds, and a small number would be whichever player stands at that place among the others.
    a.Pruefe(std::ranges::all_of(m_Verletzungen,
                                 [](const SVerletzungEintrag& e) { return NichtPerPlatz<CSpieler>(e.Spieler); }));
}

CTeam* Saison::GetTeam() const { return PerId<CTeam>(GetBesitzerId()); }
CStatistikLigaSaison* Saison::GetLigaStatistik() const {
    return GetTeam() ? FindeStatistik<CStatistikLigaSaison>(GetTeam()->GetLigaId()) : nullptr;
}
void Saison::NeueSaison() {
    m_Eintrittspreise.clear();
    m_Verletzungen.clear();
    m_iVerletzungsausfaelle = 0;
    MarkChanged();
}
void Saison::AddVerletzung(int spielerId, int typ, std::uint8_t merker) {
    m_Verletzungen.push_back({CSpielerReferenz(spielerId), typ, merker});
    MarkChanged();
}

void Saison::ZaehleVerletzungsausfaelle(const CTeam& team) {
    // A count that a savegame brought to the top stays there instead of wrapping to fewer than none.
    for (const CSpieler* s : team.Spieler())
        AddiereBegrenzt(m_iVerletzungsausfaelle, s->IstVerletzt() && s->GetVerletzungObjekt() &&
                                                     s->GetVerletzungObjekt()->GetBeginn() - Heute() != 0);
}

void Saison::NachLigaspiel() {
    const CTeam* team = GetTeam();
    if (!team) return;
    ZaehleVerletzungsausfaelle(*team);
    const int tag = static_cast<int>(Heute().GetJulianisch());
    // A byte per price: one beyond it is kept as the most the byte holds, never as its low byte, which showed a high
    // price as a low one and the gate as a fraction of its takings.
    const auto byte = [](std::uint16_t preis) { return Begrenzt<std::uint8_t>(preis); };
    if (const auto* t = team->GetUserBestandteile())
        m_Eintrittspreise[tag] = {byte(t->GetKartenpreis0(tag)), byte(t->GetKartenpreis2(tag)),
                                  byte(t->GetKartenpreis1(tag)), byte(t->GetKartenpreis3(tag)),
                                  byte(t->GetKartenpreis4(tag))};
    MarkChanged();
}

void Saison::GetNotenliste(std::vector<SNotenEintrag>& liste) const {
    liste.clear();
    const auto* liga = GetLigaStatistik();
    if (!liga) return;
    std::vector<ISpielbericht*> spiele;
    GetSpielberichte().GetLigaSpieleVonTeam(liga->GetBesitzerId(), GetBesitzerId(), spiele);
    for (CSpieler* s : GetTeam()->Spieler()) {
        auto& e = liste.emplace_back(SNotenEintrag{
            .Spieler = s, .Nominierungen = static_cast<std::uint8_t>(liga->GetAnzahlNominierungen(s->GetId()))});
        // The average is taken over every graded match; the counts of a savegame's matches beyond what the entry's
        // fields hold stop at their top, where they would wrap to nought and leave an average of nothing.
        std::int64_t summe = 0, benotet = 0;
        for (const ISpielbericht* spiel : spiele)
            if (const int note = spiel->GetNote(s->GetId()); note != -1) {
                e.Letzte = static_cast<std::uint16_t>(note);
                summe += note;
                e.Schnitt = static_cast<std::uint16_t>(summe / ++benotet);
            }
        e.Summe = Begrenzt<std::uint16_t>(summe);
        e.Spiele = e.BenoteteSpiele = Begrenzt<std::uint8_t>(benotet);
    }
    SortiereAbsteigend(liste,
                       [](const auto& e) { return std::tuple(e.Schnitt != 0, -e.Schnitt, -e.Spieler->GetId()); });
}

Auswahl::CStatistikNationalteam() {
    CDatum nie;
    nie.SetErsteKalenderwoche();
    m_Heimsieg.Datum = m_Heimniederlage.Datum = m_Auswaertssieg.Datum = m_Auswaertsniederlage.Datum = nie - 7;
}

template <class Archiv>
void Auswahl::Felder(Archiv& a) {
    a.Tag(SpielstandTag::StatistikNationalteam);
    a(m_Laenderspiele, m_Bilanzen, m_Heimsieg, m_Heimniederlage, m_Auswaertssieg, m_Auswaertsniederlage);
}

void Auswahl::SaveDaten(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void Auswahl::LoadDaten(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // The record names its teams and stadiums by their IDs, as the game writes them: a small number would be whatever
    // stands at that place among the others, an opponent that the national team never met.
    const auto team = [](int id) { return NichtPerPlatz<CTeam>(id); };
    a.Pruefe(std::ranges::all_of(m_Laenderspiele,
                                 [&](const SLaenderspiel& s) {
                                     return team(s.Team1Id) && team(s.Team2Id) && NichtPerPlatz<CStadion>(s.StadionId);
                                 }) &&
             std::ranges::all_of(m_Bilanzen, [&](const SLaenderspielBilanz& b) { return team(b.GegnerId); }) &&
             std::ranges::all_of(std::array{m_Heimsieg.GegnerId, m_Heimniederlage.GegnerId, m_Auswaertssieg.GegnerId,
                                            m_Auswaertsniederlage.GegnerId},
                                 team));
}

void Auswahl::AddLaenderspiel(int team1Id, int team2Id, const CDatum& datum) {
    m_Laenderspiele.push_back({.Team1Id = team1Id, .Team2Id = team2Id, .Datum = datum});
    MarkChanged();
}
SLaenderspielBilanz& Auswahl::FindeBilanz(int gegnerId) {
    return EintragFuer(m_Bilanzen, &SLaenderspielBilanz::GegnerId, gegnerId);
}

void Auswahl::SpielAuswerten(const CSpielbericht* spiel) {
    for (int seite : {0, 1})
        if (auto* auswahl = FindeStatistik<Auswahl>(spiel->GetTeamId(seite))) {
            if (!spiel->IsPflichtspiel()) auswahl->TrageErgebnisEin(*spiel);
            auswahl->AktualisiereBilanz(*spiel, seite);
        }
}

void Auswahl::TrageErgebnisEin(const CSpielbericht& s) {
    for (auto& e : m_Laenderspiele)
        if (e.Team1Id == s.GetTeam1Id() && e.Team2Id == s.GetTeam2Id() &&
            static_cast<int>(e.Datum.GetJulianisch()) == s.GetDatum())
            e = {e.Team1Id,
                 e.Team2Id,
                 Begrenzt<std::uint8_t>(s.GetToreMitElfmetern(0)),
                 Begrenzt<std::uint8_t>(s.GetToreMitElfmetern(1)),
                 s.GetHalbzeittoreTeam1(),
                 s.GetHalbzeittoreTeam2(),
                 true,
                 s.GetStadionId(),
                 e.Datum};
}

void Auswahl::AktualisiereBilanz(const CSpielbericht& s, int seite) {
    // The goals with the shoot-out may pass what a record's byte holds: the counts take them whole, a record keeps the
    // most its byte holds.
    const int tore = s.GetToreMitElfmetern(seite), gegentore = s.GetToreMitElfmetern(1 - seite);
    const SLaenderspielRekord neu{s.GetGegnerId(seite), Begrenzt<std::uint8_t>(tore), Begrenzt<std::uint8_t>(gegentore),
                                  CDatum::AusJulianisch(s.GetDatum())};
    const bool remis = s.GetSiegerId() == -1, sieg = s.GetSiegerId() == GetBesitzerId();
    auto& e = FindeBilanz(neu.GegnerId);
    // A savegame's record may stand near the top of its counts: they stay there instead of wrapping to nought.
    AddiereBegrenzt(e.Tore, tore);
    AddiereBegrenzt(e.Gegentore, gegentore);
    AddiereBegrenzt(remis ? e.Unentschieden : sieg ? e.Siege : e.Niederlagen, 1);
    auto& rekord = sieg ? (seite ? m_Auswaertssieg : m_Heimsieg) : seite ? m_Auswaertsniederlage : m_Heimniederlage;
    // A tie won on aggregate after a lost second leg counts as a win, but a 1:2 is no record win.
    if (!remis && sieg == (tore > gegentore) && IstRekord(rekord, tore, gegentore)) rekord = neu;
    MarkChanged();
}
