// The facade's share of the week and of the season start, and the contract clauses that a season's outcome triggers.

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "economy/Ausschreibung.h"
#include "events/KalenderEreignisse.h"
#include "events/Stichtage.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "network/Zorna.h"
#include "people/Spieler.h"
#include "statistics/StatistikInternational.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Saisonkalender.h"

using NSpielkern_dll::LaenderTyp;

namespace {

constexpr int kLetzteFaehigkeit = Faehigkeit::kLetzteTorwart;
constexpr int kSpitzenwert = Faehigkeit::kHoechstwert;
constexpr int kWertNachDerSpitze = 12;
constexpr int kMindestwert = 10;
constexpr std::size_t kKandidatenProFaehigkeit = 10;
constexpr int kVersucheProFaehigkeit = 20;

struct SKandidat {
    std::uint32_t punkte;
    CSpieler* spieler;
};
using Ranglisten = std::array<std::vector<SKandidat>, kLetzteFaehigkeit + 1>;

void ReiheEin(Ranglisten& ranglisten, CSpieler* spieler) {
    const bool torwart = spieler->GetMannschaftsteil() == MannschaftsteilTyp::Torwart;
    const int letzte = torwart ? Faehigkeit::kLetzteTorwart : Faehigkeit::kLetzteFeld;
    for (int faehigkeit = torwart ? Faehigkeit::kErsteTorwart : Faehigkeit::kErsteFeld; faehigkeit <= letzte;
         ++faehigkeit) {
        const int wert = spieler->GetFaehigkeit(faehigkeit);
        if (wert < kMindestwert) continue;
        const auto punkte = ZuInt<std::uint32_t>(wert * 10 + spieler->GetGrundStaerke() * 0.1);
        std::vector<SKandidat>& liste = ranglisten[faehigkeit];
        liste.insert(std::ranges::find_if(liste, [punkte](const SKandidat& k) { return k.punkte < punkte; }),
                     {punkte, spieler});
        if (liste.size() > kKandidatenProFaehigkeit) liste.pop_back();
    }
}

/// The stars come from the five big leagues' countries.
Ranglisten SammleKandidaten() {
    using enum LaenderTyp;
    Ranglisten ranglisten;
    for (const LaenderTyp typ : {GER, FRA, ENG, ITA, ESP}) {
        const CLand* const land = CLand::GetLandByTyp(typ);
        if (!land) continue;
        for (const CTeam* team : land->GetTeams()) {
            for (CSpieler* spieler : team->Spieler()) ReiheEin(ranglisten, spieler);
        }
    }
    return ranglisten;
}

/// Favours the top of the list.
CSpieler* ZieheKandidaten(const std::vector<SKandidat>& liste) {
    const auto anzahl = static_cast<std::uint32_t>(liste.size());
    const int erster = Zufall(anzahl);
    const int zweiter = Zufall(anzahl);
    return liste[erster < zweiter ? erster : Zufall(anzahl)].spieler;
}

/// The step of an index that stands above its mean: it falls three times as often as it rises.
int SchrittVonOben(int wurf) {
    constexpr std::pair<int, int> kSchritte[] = {{6, 1}, {9, 2}, {10, 3}, {28, -1}, {36, -2}, {40, -3}};
    for (const auto& [unter, schritt] : kSchritte) {
        if (wurf < unter) return schritt;
    }
    return 0;
}

int Folgeschritt(int schritt, int wurf) {
    if (schritt == 0) return wurf < 70 ? 0 : wurf < 85 ? 1 : -1;
    return wurf < 50 ? schritt : schritt + (schritt > 0 ? 1 : -1);
}

} // namespace

void CLogik::Saisonstart() {
    CSpieler::VerarbeiteVereinsloseSpieler();
    CSpieler::LoescheVerwaisteSpieler(false);
    PlaneEreignis<CEreignisSaisonende>(GetSaisonende().MitOrdnung(kStundeSaisonende));
    // A new world has its top players from the database.
    if (GetTageDifferenz() > 2) VergebeSpitzenfaehigkeiten();
    if (CStatistikInternational* statistik = ::GetStatistikInternational(); statistik && m_bErsteSaison) {
        statistik->BerechneVereinsranking();
        statistik->BerechneTrainerRanking(true);
    }
    CAusschreibung::Bereinige();
    CAusschreibung::PlaneEntwicklung();
}

void CLogik::VergebeSpitzenfaehigkeiten() {
    for (int faehigkeit = Faehigkeit::kErsteFeld; faehigkeit <= kLetzteFaehigkeit; ++faehigkeit) {
        CSpieler* const bisheriger = Finde<CSpieler>(GetSpitzenspielerFaehigkeit(faehigkeit));
        if (!bisheriger) continue;
        SetSpitzenspielerFaehigkeit(faehigkeit, -1);
        bisheriger->SetFaehigkeit(faehigkeit, kWertNachDerSpitze);
        bisheriger->MarkChanged();
    }

    const Ranglisten ranglisten = SammleKandidaten();
    for (int faehigkeit = Faehigkeit::kErsteFeld; faehigkeit <= kLetzteFaehigkeit; ++faehigkeit) {
        for (int versuch = 0; versuch < kVersucheProFaehigkeit && !ranglisten[faehigkeit].empty(); ++versuch) {
            CSpieler* const spieler = ZieheKandidaten(ranglisten[faehigkeit]);
            if (spieler->GetSpitzenFaehigkeit() != 0) continue;
            spieler->SetFaehigkeit(faehigkeit, kSpitzenwert);
            SetSpitzenspielerFaehigkeit(faehigkeit, spieler->GetId());
            break;
        }
    }
}

void CLogik::WochenwechselMarkt(bool ersteWocheDesMonats) {
    if (g_Sync.server) GetZorna()->SendeStatus12();
    // Outside a running session nobody will fetch the clubs' weekly changes.
    if (!m_pZorna || !m_pZorna->IsStarted()) GetChangedMap(SyncKlasse::Verein).clear();
    m_pTransfermarkt->VerarbeiteTag();

    // In the first and the last week of the summer window the clubs fill their squads from the transfer list.
    const int woche = m_Datum.GetKalenderwoche();
    const bool kaderplanung = IstEinsVon(woche, 27, 36);
    if (kaderplanung) m_pTransfermarkt->RebuildBuckets();
    for (CVerein* verein : Verwaltung<CVerein>()) verein->Wochenwechsel(ersteWocheDesMonats, woche);
    if (kaderplanung) m_pTransfermarkt->ClearBuckets();

    // The walk reads every member of staff of the world, and only two weeks of the year ask anything of them.
    if (CAngestellte::IstGehaltswoche())
        for (CAngestellte* person : Verwaltung<CAngestellte>()) person->PruefeGehaltsVorstellung();
    BewegeMarktindizes();
}

void CLogik::BewegeMarktindizes() {
    const int schritt = SchrittVonOben(Zufall(100)) * (m_u8Marktindex1 > kMarktindex1 ? 1 : -1);
    m_u8Marktindex1 = static_cast<std::uint8_t>(std::clamp(m_u8Marktindex1 + schritt, 23, 64));
    m_u8Marktindex2 =
        static_cast<std::uint8_t>(std::clamp(m_u8Marktindex2 + Folgeschritt(schritt, Zufall(100)), 61, 132));
}

void CTeam::PruefeVertragsendeKlauseln(int klausel) {
    using NVerhandlung::VertragsEnde;
    const auto ende = static_cast<VertragsEnde>(klausel);
    const bool eingetreten = (ende == VertragsEnde::OhneEuropapokal && !IstNochImPokal(false)) ||
                             (ende == VertragsEnde::BeiAbstieg && GetAufAbstieg() == AufAbstiegTyp::Abgestiegen) ||
                             (ende == VertragsEnde::OhneAufstieg && GetAufAbstieg() != AufAbstiegTyp::Aufgestiegen);
    if (!eingetreten) return;

    CUser* const user = GetVereinObjekt() ? GetVereinObjekt()->GetUserObjekt() : nullptr;
    for (CSpieler* spieler : Spieler()) {
        if (spieler->GetVertragLeiheId() != -1 || spieler->GetVertragNachfolgeId() != -1) continue;
        const ISpielerVertrag* const vertrag = spieler->GetHauptvertrag();
        if (!vertrag || vertrag->GetVertragsende() != ende || vertrag->IstAuslaufend()) continue;

        // Drawn although it decides nothing: it is part of the sequence that a seed gives.
        ZufallVonBis(0, 99);
        spieler->SetVertragsende(vertrag->GetVereinsId(), GetSaisonende());
        spieler->SetWillBleiben(false);
        GetLogik()->Transfermarkt().AddSpieler(spieler->GetId(), nullptr, true);
        if (user) user->AddEMail("EMAIL_VERTRAG_KUENDIGEN_SPIELER", spieler->GetId(), 0)->Spieler(spieler->GetId());
    }
}

// A computer club renews no contract at these two points of the season; the transfer rounds plan its squad.
void CTeam::PruefeAuslaufendeVertraege() {}
void CTeam::PruefeSpielerNachLigawechsel() {}
