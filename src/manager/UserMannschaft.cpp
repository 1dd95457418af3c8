// A manager's tactics, and what he does with his team before and after a match.

#include "game/Logik.h"
#include "manager/UserUmfeld.h"
#include "match/Aufstellung.h"
#include "match/Spielbericht.h"
#include "spielkern/IStatistikVereinEwig.h"
#include "spielkern/signale/UserSignale.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int kSpielintelligenz = 3, kZweikampf = 5, kTechnik = 10;

bool IstFeldspieler(const CSpieler* spieler) { return spieler->GetMannschaftsteil() != MannschaftsteilTyp::Torwart; }

/// Returns the change that the skill's bounds let through.
int Aendere(CSpieler* spieler, int faehigkeit, int um) {
    const int vorher = spieler->GetFaehigkeit(faehigkeit);
    spieler->SetFaehigkeit(faehigkeit, std::clamp(vorher + um, 0, 15));
    return spieler->GetFaehigkeit(faehigkeit) - vorher;
}

bool IstVorbereitung(CUser::Massnahme massnahme) {
    return massnahme >= CUser::Massnahme::Motivation && massnahme <= CUser::Massnahme::Spielintelligenz;
}

/// A pre-match measure lifts motivation by 20, or duels or game intelligence by 2.
int UmfangVon(CUser::Massnahme massnahme) { return massnahme == CUser::Massnahme::Motivation ? 20 : 2; }

/// Changes what the measure works on by `um`, and returns the change that the bounds let through.
int WendeAn(CUser::Massnahme massnahme, CSpieler* spieler, int um) {
    if (massnahme != CUser::Massnahme::Motivation)
        return Aendere(spieler, massnahme == CUser::Massnahme::Zweikampf ? kZweikampf : kSpielintelligenz, um);
    const int vorher = spieler->GetMotivation();
    spieler->SetMotivation(vorher + um);
    return spieler->GetMotivation() - vorher;
}

} // namespace

ITaktik* CUser::GetAktiveTaktik() {
    return GetProfis() && GetProfis()->GetTaktik() ? GetProfis()->GetTaktik() : &m_Taktik;
}

void CUser::UebernehmeTeamSystem() {
    if (GetProfis()) Speichere(m_System, *GetProfis()->GetAufstellungsSystem());
}

void CUser::SpeichereSystem(std::int32_t platz) {
    if (!Element(m_aSysteme, platz)) return;
    Speichere(m_aSysteme[platz], m_System);
    m_aSysteme[platz].SetSystemNummer(ISystem::kGespeichertesSystem);
}

void CUser::LadeSystem(std::int32_t platz) {
    if (Element(m_aSysteme, platz)) Speichere(m_System, m_aSysteme[platz]);
}

void CUser::SpeichereTeamSystem(std::int32_t platz) {
    if (!Element(m_aSysteme, platz) || !GetProfis()) return;
    Speichere(m_aSysteme[platz], *GetProfis()->GetAufstellungsSystem());
    m_aSysteme[platz].SetSystemNummer(platz == 5 ? ISystem::kEigenesSystem : ISystem::kGespeichertesSystem);
}

// The lists of takers and targets that a save walks are replaced only once a save being written has ended.
void CUser::SetStandardSituation(std::int32_t art, const CStandardSituation& standard) {
    if (!GetLogik()->WarteAufSpeichern()) return;
    if (auto* ziel = Element(m_aStandardsituationen, art)) ziel->Zuweisen(standard);
    MarkChanged();
}

void CUser::SetStandardOption(std::int32_t art, std::int32_t wert1, std::int32_t wert2) {
    if (!GetLogik()->WarteAufSpeichern()) return;
    if (auto* option = Element(m_aStandardOptionen, art)) Speichere(*option, {wert1, wert2, option->m_iWert3});
}

void CUser::EntferneSpielerAusStandards(std::int32_t spielerId) {
    for (CStandardSituation& standard : m_aStandardsituationen) standard.RemoveSpieler(spielerId);
    MarkChanged();
}

void CUser::FuegeSpielerZuStandards(const CSpieler* spieler) {
    for (CStandardSituation& standard : m_aStandardsituationen) standard.AddSpieler(spieler);
    MarkChanged();
}

void CUser::SichereAufstellung() {
    if (!GetProfis()) return;
    CAufstellung& aufstellung = *GetProfis()->GetAufstellungObjekt();
    m_iSnapshotFormation = aufstellung.System().GetSystem();
    for (int i = 0; i < 11; ++i) {
        const CPosition& position = aufstellung.System().Position(i);
        m_mSnapshotAufstellung[i] = aufstellung.GetSpieler(i);
        m_aSnapshotPositionen[i] = {position.GetX(), position.GetY(), Zahl(position.GetIdealposition()),
                                    Zahl(position.GetMannschaftsteil())};
    }
    for (int i = 0; i < 7; ++i) m_aiSnapshotEintraege[i] = aufstellung.GetErsatzspieler(i);
    MarkChanged();
}

void CUser::StelleAufstellungWiederHer() {
    CTeam* const profis = GetProfis();
    if (m_mSnapshotAufstellung.empty() || !profis) return;
    CAufstellung& aufstellung = *profis->GetAufstellungObjekt();
    aufstellung.System().SetSystemNummer(m_iSnapshotFormation);
    // A player who has left the squad since the line-up was kept is not put back: his place stays empty.
    const auto zurueck = [profis](int id) { return profis->EnthaeltSpieler(id) ? id : -1; };
    for (const auto& [platz, id] : std::exchange(m_mSnapshotAufstellung, {})) {
        const CSpieler* spieler = Finde<CSpieler>(id);
        const bool kannSpielen =
            spieler && !spieler->IstVerletzt() && !spieler->PruefeAnwesenheit(Anwesenheit::Abwesend);
        aufstellung.SetSpieler(platz, kannSpielen ? zurueck(id) : -1);
        const SSnapshotPosition& vorher = m_aSnapshotPositionen[platz];
        CPosition& position = aufstellung.System().Position(platz);
        position.SetX(vorher.x);
        position.SetY(vorher.y);
        position.SetIdealposition(static_cast<IdealpositionTyp>(vorher.b));
        position.SetMannschaftsteil(static_cast<MannschaftsteilTyp>(vorher.c));
    }
    for (int i = 0; i < 7; ++i) aufstellung.SetErsatzspieler(i, zurueck(m_aiSnapshotEintraege[i]));
    MarkChanged();
}

void CUser::BewerteAufstellung(CSpielbericht* spiel) {
    const CTeam* team = GetProfis();
    const CSpielbericht* vergleich = team ? GetLogik()->FindeAktuellesSpiel(team->GetId()) : nullptr;
    if (!vergleich) return;
    const auto seite = [&](const CSpielbericht* s) { return s->GetTeam1Id() == team->GetId() ? 0 : 1; };
    std::vector<int> elf;
    spiel->GetEingesetzteSpieler(seite(spiel), elf, false);
    int treffer = 0, abweichung = 0;
    std::map<MannschaftsteilTyp, int> ueberhang;
    for (int i = 0; i < Anzahl(elf); ++i) {
        treffer += vergleich->IstAufgestellt(elf[i]);
        ++ueberhang[spiel->GetAufstellungsMannschaftsteil(seite(spiel), i)];
        --ueberhang[vergleich->GetAufstellungsMannschaftsteil(seite(vergleich), i)];
    }
    // Only the four team parts count: an entry of no part, or of a byte that names none, is no surplus.
    for (const auto& [teil, anzahl] : ueberhang)
        abweichung +=
            teil >= MannschaftsteilTyp::Torwart && teil <= MannschaftsteilTyp::Sturm ? std::max(anzahl, 0) : 0;
    // Only a full eleven earns the board's approval; a line-up of more names than an eleven is as far off as one of
    // fewer.
    const int spieler = treffer == 11                  ? 2
                        : treffer == 10                ? 0
                        : treffer >= 8 && treffer <= 9 ? -1
                        : treffer >= 6 && treffer <= 7 ? -2
                                                       : -3;
    m_i8Spieleruebereinstimmung = std::clamp(m_i8Spieleruebereinstimmung + spieler, 1, 10);
    Speichere(m_i8Systemuebereinstimmung,
              std::clamp(m_i8Systemuebereinstimmung + (abweichung == 0 ? 1 : std::max(-abweichung / 2, -3)), 1, 10));
}

void CUser::LeereSpieltagslisten() {
    m_viZusatzlisteA = m_viZusatzlisteB = {};
    Speichere(m_iKennwert14, -1);
}

void CUser::VorbereitungsMassnahme() {
    Speichere(m_viMassnahmeSpieler, {});
    m_mMassnahmeWirkung.clear();
    if (!GetProfis() || !IstVorbereitung(m_iMassnahme)) return;
    const CAufstellung& aufstellung = *GetProfis()->GetAufstellungObjekt();
    for (int i = 0; i < 18; ++i) {
        CSpieler* spieler = Finde<CSpieler>(i < 11 ? aufstellung.GetSpieler(i) : aufstellung.GetErsatzspieler(i - 11));
        // The whole eleven is drilled; from the bench only the outfield players.
        if (!spieler || (m_iMassnahme != Massnahme::Motivation && i >= 11 && !IstFeldspieler(spieler))) continue;
        m_mMassnahmeWirkung[spieler->GetId()] = WendeAn(m_iMassnahme, spieler, UmfangVon(m_iMassnahme));
        m_viMassnahmeSpieler.push_back(spieler->GetId());
    }
}

void CUser::NimmTrainingsmassnahmeZurueck() {
    for (const SVerschiebung& verschiebung : std::exchange(m_vVerschiebungen, {})) {
        CSpieler* spieler = Finde<CSpieler>(verschiebung.spielerId);
        if (!spieler) continue;
        Aendere(spieler, kTechnik, -verschiebung.technik);
        Aendere(spieler, kZweikampf, -verschiebung.zweikampf);
    }
    m_iMassnahme = Massnahme::Keine;
    m_u8StatusC = 0;
}

void CUser::NimmMassnahmeZurueck() {
    const Massnahme massnahme = m_iMassnahme;
    NimmTrainingsmassnahmeZurueck();
    // Only what the bounds let through is taken back, so that a player at the top of a skill keeps it; where that is
    // not known, the full amount is taken back.
    for (const int id : IstVorbereitung(massnahme) ? m_viMassnahmeSpieler : std::vector<std::int32_t>()) {
        const auto wirkung = m_mMassnahmeWirkung.find(id);
        if (CSpieler* spieler = Finde<CSpieler>(id))
            WendeAn(massnahme, spieler,
                    wirkung != m_mMassnahmeWirkung.end() ? -wirkung->second : -UmfangVon(massnahme));
    }
    m_mMassnahmeWirkung.clear();
    MarkChanged();
}

void CUser::BereiteSpielergespraecheVor() {
    m_vBeschwerden.clear();
    Speichere(m_vLob, {});
    std::vector<CSpieler*> kader = GetProfis() ? GetProfis()->Spieler() : std::vector<CSpieler*>();
    for (std::size_t i = 1; i < kader.size(); ++i) std::swap(kader[i], kader[Zufall(i + 1)]);
    for (int i = 0; m_uiWochenImVerein > 1 && i < std::min(Anzahl(kader), 4); ++i) {
        if (const int grund = kader[i]->IstVerletzt() ? 0 : kader[i]->GetAuffaelligkeit())
            m_vBeschwerden.push_back({std::exchange(kader[i], nullptr)->GetId(), grund});
    }
    std::erase(kader, nullptr);
    for (int i = 0; m_uiWochenImVerein > 0 && i < std::min(Anzahl(kader), 4); ++i) {
        if (const int grund = kader[i]->IstVerletzt() ? 0 : kader[i]->GetZustandsGrund())
            m_vLob.push_back({kader[i]->GetId(), grund});
    }
}

void CUser::SetAssistentZustand(std::int32_t zustand) {
    if (zustand == 0 || zustand == 1) Speichere(m_u8Assistenten, (m_u8Assistenten & ~0x30) | zustand << 4);
}

void CUser::SetEinstellung(int einstellung, std::uint8_t stufe) {
    // The weekly routine and the front end read one of the five levels: beyond them a setting would show a level that
    // the game does not have and do nothing.
    if (stufe > kHoechsteEinstellung) return;
    m_au8Einstellungen[einstellung] = 0;
    Speichere(m_au8Einstellungen[3 + einstellung], stufe);
}

void CUser::AddTrainingslager(const CDatum& beginn, const CDatum& ende) { Haenge(m_vTrainingslager, {beginn, ende}); }

bool CUser::VergleicheKaderstaerke(const CTeam* a, const CTeam* b) {
    return a->GetKaderstaerke() > b->GetKaderstaerke();
}

void CUser::VerarbeiteTitel(SaisonerfolgTyp art, std::int32_t wettbewerbId) {
    const CVerein* verein = GetVereinObjekt();
    if (!verein) return;
    Speichere(m_u8TitelDieserSaison, std::min(m_u8TitelDieserSaison + 1, 3));
    m_iTitelpunkteDieserSaison += 5;
    SVereinsTitel& titel = m_mTitelProVerein[verein->GetId()];
    const bool meister = art == SaisonerfolgTyp::Meisterschaft, national = art == SaisonerfolgTyp::NationalerPokal;
    if (!meister || (GetLiga() && GetLiga()->GetStufe() == 0)) {
        AddiereBegrenzt(meister    ? titel.m_u16Meisterschaften
                        : national ? titel.m_u16Pokale
                                   : titel.m_u16InternationalePokale,
                        1);
        if (meister && verein->GetLand()->IstTopLand()) m_datLetzterTitel = Heute();
        // The club's history numbers the three kinds of title the other way round.
        const IStatistikVereinEwig* historie = verein->GetStatistikVereinEwig();
        // The signal has 16 bits for the count: a longer history shows as many as they hold, never wrapped round.
        const std::int64_t anzahl =
            historie
                ? std::int64_t{historie->GetAnzahlTitel(static_cast<HistorienArt>(4 - Zahl(art)), wettbewerbId)} + 1
                : 0;
        const auto gezeigt =
            static_cast<std::uint16_t>(std::clamp<std::int64_t>(anzahl, 0, std::numeric_limits<std::uint16_t>::max()));
        SendeAnUser(Signal::LigawechselUser, GetId(),
                    STitelSignal{(meister ? 2u : 3u) | Zahl(art) << 3, wettbewerbId, gezeigt});
    }
    const CPokal* pokal = meister ? nullptr : Finde<CPokal>(wettbewerbId);
    const bool wuerdig =
        GetLiga() || (pokal && (IstEinsVon(pokal->GetTyp(), PokalTyp::UEFACup, PokalTyp::ChampionsLeague) ||
                                pokal == CLand::GetNationalerPokal(Konkret(verein->GetLand()), false)));
    const CTrainerVertrag* vertrag = wuerdig ? GetLaufenderVertrag() : nullptr;
    const int praemie = !vertrag   ? 0
                        : meister  ? vertrag->GetZielpraemie1()
                        : national ? vertrag->GetZielpraemie2()
                                   : vertrag->GetZielpraemie3();
    if (praemie > 0) {
        AddPrivatgeld(praemie, GFTKategorie::GFT_ANGESTELLTE_GEHALT_MANAGER, true);
        m_aiEinkommenssummen.m_iPraemien = Auf32(std::int64_t{m_aiEinkommenssummen.m_iPraemien} + praemie);
    }
    PruefeEhrungen();
}

void CUser::TaktischeVerschiebung() {
    CTeam* team = GetProfis();
    if (!team) return;
    const int anzahl = team->GetAnzahlSpieler();
    const int verschiebung = anzahl > 0 ? ZuInt(team->GetGrundStaerkeSumme() / static_cast<float>(anzahl)) : 0;
    m_u8TaktischeVerschiebung = static_cast<std::uint8_t>(verschiebung);
    const int richtung = m_iMassnahme == Massnahme::MehrTechnik ? 1 : m_iMassnahme == Massnahme::MehrKampf ? -1 : 0;
    if (richtung != 0) {
        for (CSpieler* spieler : team->Spieler()) {
            if (!IstFeldspieler(spieler)) continue;
            // What the bounds let through is what is taken back after the match.
            const int technik = Aendere(spieler, kTechnik, richtung * verschiebung);
            const int zweikampf = Aendere(spieler, kZweikampf, -richtung * verschiebung);
            m_vVerschiebungen.push_back({spieler->GetId(), technik, zweikampf});
        }
    }
    MarkChanged();
}

// The tests draw from the world's generator, which a save being written holds: the front end's test waits for it.
void CUser::Dopingtest() {
    if (!GetLogik()->WarteAufSpeichern()) return;
    std::uint8_t tests = m_u8Dopingtests;
    AddiereBegrenzt(tests, 1);
    Speichere(m_u8Dopingtests, tests);
    CTeam* team = GetProfis();
    CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
    std::vector<std::uint32_t> positive;
    if (liga)
        for (CSpieler* spieler : team->Spieler())
            if (liga->Dopingpruefung(team, spieler, true))
                positive.push_back(static_cast<std::uint32_t>(spieler->GetId()));
    SendeAnUser(Signal::DopingprobeKader, GetId(), positive);
}
