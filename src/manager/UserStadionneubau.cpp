// The manager's player agent and the building offers for a new stadium.

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "economy/Vereinskapital.h"
#include "events/MeldungsEreignisse.h"
#include "events/StadionEreignisse.h"
#include "events/TransferEreignisse.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikUserEwig.h"
#include "teams/NationalTeam.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <algorithm>

void CUser::BeauftrageSpielervermittler(const SVermittlerAuftrag& auftrag) {
    // The agent is paid by the club: a fee below nothing would pay the club for his reports. His list, his events,
    // the club's books and the generator are what a save being written walks: the front end's order waits for it.
    if (auftrag.m_iHonorar < 0 || !GetLogik()->WarteAufSpeichern()) return;
    BucheVereinsgeld(GetVereinObjekt(), GFTKategorie::GFT_SONSTIGES_SPIELERVERMITTLER, 0,
                     -static_cast<std::int64_t>(auftrag.m_iHonorar));
    m_viVermittelteSpieler.clear();
    for (const std::int32_t spielerId : auftrag.m_aiSpielerIds) {
        // Each report comes one to four days from today.
        const CDatum datum = Heute() + (Zufall(4) + 1);
        if (spielerId == -1) break;
        AddEreignis(std::make_unique<CEreignisSpielerVermittler>(datum, GetId(), spielerId, auftrag.m_iWert));
        MarkChanged();
    }
}

void CUser::GetStadionangebote(std::vector<IStadionangebot*>& angebote) const {
    const CLogik* const logik = GetLogik();
    if (!logik) return;
    for (const std::int32_t index : m_aiStadionangebote) {
        const auto vorlage = static_cast<std::uint32_t>(index);
        if (vorlage >= logik->GetAnzahlStadionVorlagen()) continue;
        auto angebot = std::make_unique<CStadionangebot>();
        angebot->CopyFrom(*logik->GetStadionVorlage(vorlage));
        angebote.push_back(angebot.release());
    }
}

void CUser::LoescheStadionangebote(std::vector<IStadionangebot*>& angebote) const {
    for (IStadionangebot* angebot : angebote) delete static_cast<CStadionangebot*>(angebot);
    angebote.clear();
}

CStadion* CUser::GetNeuesStadionObjekt() const {
    CStadion* const stadion = Finde<CStadion>(m_iNeuesStadionId);
    if (!stadion || stadion->GetVereinsId() != -1) return nullptr;
    const std::int32_t id = stadion->GetId();
    for (const CVerein* verein : Verwaltung<CVerein>())
        if (IstEinsVon(id, verein->GetStadionId(), verein->GetAmateurStadionId(), verein->GetHeldenStadionId()))
            return nullptr;
    for (const CLand* land : Verwaltung<CLand>()) {
        for (const KaderTyp typ : {KaderTyp::Nationalteam, KaderTyp::U21}) {
            const auto* team = AlsKlasse<CNationalTeam>(land->GetNationalTeam(typ));
            if (team && team->GetStadionId() == id) return nullptr;
        }
    }
    for (const CUser* anderer : AlleUser())
        if (anderer != this && anderer->m_iNeuesStadionId == id) return nullptr;
    return stadion;
}

std::int32_t CUser::StadionneubauAusschreiben(std::int32_t variante) {
    m_bStadionneubauPruefung = true;
    MarkChanged();
    CVerein* const verein = GetVereinObjekt();
    const CTeam* const profis = GetProfis();
    const CLiga* const liga = GetLiga();
    const auto* const statistik = static_cast<const CStatistikUserEwig*>(
        CStatistikManager::Instance()->GetStatistik(StatistikTyp::UserEwig, GetId()));
    const IStadion* const stadion = verein ? verein->GetStadionObjekt() : nullptr;
    const CVereinskapital* const finanzen = GetVereinsbestandteile() ? GetFinanzen() : nullptr;
    if (!verein || !profis || !liga || !statistik || !stadion || !finanzen) return 2;

    // Only a manager of three years' standing may ask for a new stadium.
    CDatum vorDreiJahren = Heute();
    vorDreiJahren.AddJahre(-3);
    if (vorDreiJahren < GetAngestelltSeit()) return 1;
    if (verein->GetVorstandsvertrauen() < 90) return 2;

    // The ground must be nearly full: the league attendance of this season and, when there was one, the last.
    std::int64_t zuschauer = statistik->GetLigaZuschauerSaison();
    const int spieltage = liga->GetAktuellerSpieltag();
    int spieltageVorsaison = 0;
    if (const std::uint32_t vorsaison = statistik->GetLigaZuschauerVorsaison(); vorsaison > 0) {
        if (const CLiga* alteLiga = Finde<CLiga>(profis->GetLigaIdVorsaison())) {
            zuschauer += vorsaison;
            spieltageVorsaison = alteLiga->GetAnzahlSpieltage(false);
        }
    }
    const int heimspiele = spieltage / 2 + spieltageVorsaison / 2;
    if (heimspiele > 0) zuschauer /= heimspiele;
    const auto mindestens = ZuInt<std::int64_t>(static_cast<float>(stadion->GetKapazitaet(true)) * 0.85f);
    if (zuschauer < mindestens) return 3;

    if (Vereinsbudget() > finanzen->GetVermoegen()) return 4;
    if (finanzen->GetBilanz(FinanzbuchTyp::FB_PLAN) < 0) return 4;

    // The first team must stand in the top third: by the table once it says something, by strength before.
    const int anzahlTeams = liga->GetAnzahlTeams();
    if (spieltage >= 6) {
        const auto platz = static_cast<std::int8_t>(liga->Platzierung(profis->GetId()));
        if (static_cast<std::uint32_t>(static_cast<std::int32_t>(platz)) >=
            static_cast<std::uint32_t>(anzahlTeams) / 3u)
            return 5;
    } else {
        std::vector<const CTeam*> teams;
        for (int i = 0; i < anzahlTeams; ++i)
            if (const CTeam* team = liga->GetTeam(i)) teams.push_back(team);
        std::stable_sort(teams.begin(), teams.end(),
                         [](const CTeam* a, const CTeam* b) { return a->GetKaderstaerke() > b->GetKaderstaerke(); });
        const auto oben = std::min<std::size_t>(teams.size(), static_cast<std::size_t>(std::max(0, anzahlTeams / 3)));
        if (std::find(teams.begin(), teams.begin() + static_cast<std::ptrdiff_t>(oben), profis) ==
            teams.begin() + static_cast<std::ptrdiff_t>(oben))
            return 5;
    }
    if (profis->GetAnzahlSpieler() < 18) return 6;

    std::int32_t ergebnis = 0;
    switch (variante) {
    case 0:
        if (stadion->GetZustand() != 3 && stadion->GetZustand() != 4) return 7;
        ergebnis = 100;
        break;
    case 1: ergebnis = 101; break;
    case 2:
        if (finanzen->GetVermoegen() < 50000000) return 9;
        ergebnis = 102;
        break;
    default: break;
    }

    if (const std::int32_t praesidentId = verein->GetAngestellterId(AufgabenTyp::Praesident); praesidentId != -1)
        AddEMail("EMAIL_STADIONNEUBAU_AUSSCHREIBUNG", praesidentId, 1)
            ->Nachname(GetId())
            .Vorname(praesidentId)
            .Nachname(praesidentId);

    m_bStadionneubauPruefung = false;
    m_bStadionneubauAusgeschrieben = true;
    MarkChanged();
    AddEreignis(
        std::make_unique<CEreignisStadionneubauAngebote>(Heute() + 14, GetId(), static_cast<NeubauGroesse>(variante)));
    return ergebnis;
}

void CUser::StadionneubauGeldgeber(std::int32_t angebot, std::uint8_t stil, std::uint8_t dachtyp) {
    // One new stadium at a time: the one chosen waits for its financier, and a second choice would leave it and its
    // appointment behind. Its roofs are of a kind that the stadium knows.
    if (GetNeuesStadionObjekt() || dachtyp < 1 || dachtyp > CStadion::LETZTE_DACHART) return;
    MarkChanged();
    m_uiStadionneubauZuschuss = 0;
    if (angebot < 0 || angebot > 2) return;
    const CLogik* const logik = GetLogik();
    const std::int32_t index = m_aiStadionangebote[static_cast<std::size_t>(angebot)];
    const SDBStadion* const vorlage = logik && static_cast<std::uint32_t>(index) < logik->GetAnzahlStadionVorlagen()
                                          ? logik->GetStadionVorlage(static_cast<std::uint32_t>(index))
                                          : nullptr;
    CTermine* const termine = GetTermineObjekt();
    if (!vorlage || !termine) return;

    CStadion* const stadion = CStadion::Create();
    stadion->UebernimmVorlageMitStil(*vorlage, dachtyp, stil);
    m_iNeuesStadionId = stadion->GetId();
    m_iStadionneubauKosten = static_cast<std::int32_t>(vorlage->m_u32Vorlagenwert);
    // The chosen offer is remembered by its template, which the start of the building reads.
    m_aiStadionangebote = {-1, -1, index};

    CDatum tag = Heute() + 3;
    while (!termine->IstFrei(tag, STerminPosition::kMorgen, 3)) tag = tag + 1;
    termine->BucheTermin({tag, STerminPosition::kMorgen}, TerminArt::StadionneubauTermin, GetId(), -1);
    AddEMail("EMAIL_STADIONNEUBAU_GELDGEBER", 0, 1)->Datum(tag);
}

void CUser::StadionneubauKredit() {
    const CVerein* const verein = GetVereinObjekt();
    const CVereinskapital* const finanzen = verein && GetVereinsbestandteile() ? GetFinanzen() : nullptr;
    CTermine* const termine = GetTermineObjekt();
    if (!finanzen || !termine) return;
    MarkChanged();

    // A club in debt cannot pay for a stadium, however large the debt.
    const std::int64_t vorhanden = finanzen->GetVermoegen() + std::int64_t{m_uiStadionneubauZuschuss};
    if (vorhanden >= std::int64_t{static_cast<std::uint32_t>(m_iStadionneubauKosten)}) {
        // The club can pay for it by itself: the front end lets the manager go ahead, and only him.
        CZornaEvent paket(Signal::StadionneubauBezahlbar);
        paket.AddEmpfaenger(GetId());
        GetSignal()->PlaneSignalInStunden(paket, 1);
        return;
    }
    // Otherwise the bank sees him on a free morning from next Monday on.
    CDatum tag = Heute() + 7;
    tag.SetWochenanfang();
    while (!termine->IstFrei(tag, STerminPosition::kMorgen, 1)) tag = tag + 1;
    termine->BucheTermin({tag, STerminPosition::kMorgen}, TerminArt::StadionneubauKredit, GetId(), -1);
    AddEMail("EMAIL_STADIONNEUBAU_KREDIT", 0, 1)->Datum(tag);
}

void CUser::StarteStadionneubau() {
    const CLogik* const logik = GetLogik();
    const auto vorlageIndex = static_cast<std::uint32_t>(m_aiStadionangebote[2]);
    if (!logik || vorlageIndex >= logik->GetAnzahlStadionVorlagen()) return;
    CVereinskapital* const finanzen = GetVereinObjekt() && GetVereinsbestandteile() ? GetFinanzen() : nullptr;
    if (!finanzen) return;

    // The developer option builds every stadium in a month.
    const SDBStadion& vorlage = *logik->GetStadionVorlage(vorlageIndex);
    const int bauzeit = GetEntwicklerOptionen().m_bBauAufBauAuf ? 30 : vorlage.m_u16Vorlagenwert;
    finanzen->SetVermoegen(finanzen->GetVermoegen() - BerechneStadionfinanzierung());

    // The stages of the works; one that would lie before today is not queued.
    const CDatum heute = Heute();
    for (const auto& [signal, tage] : {std::pair{Signal::StadionneubauHalbzeit, bauzeit / 2},
                                       std::pair{Signal::StadionneubauRohbau, ZuInt(bauzeit * 0.75)},
                                       std::pair{Signal::StadionneubauEndspurt, bauzeit - 21}})
        AddEreignis(std::make_unique<CEreignisSignalSenden>(heute + tage, signal, nullptr, 0));
    AddEreignis(std::make_unique<CEreignisUserStadionneubauFertigstellung>(heute + bauzeit, GetId()));
    m_aiStadionangebote.fill(-1);
    MarkChanged();
}
