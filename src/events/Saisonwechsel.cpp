// The turn of the season for the human managers and the club owners.

#include "clubs/Verein.h"
#include "contracts/TrainerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "events/KarriereEreignisse.h"
#include "events/Stichtage.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "stadium/Stadion.h"
#include "stadium/Stadionnamevertrag.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kTageBisZurBewertung = 180;
/// A manager's station counts each kind of title in one byte: more invented titles than it counts would make its
/// count wrong, and a number in the options file could ask for more than memory holds.
constexpr int kMeisteErfundeneTitel = UINT8_MAX;

/// The invented titles and the naming contract that the developer options can give a new manager.
void ErfindeVorgeschichte(CUser& user, CVerein& verein) {
    const SEntwicklerOptionen& optionen = GetEntwicklerOptionen();
    const auto erfinde = [&](int gewuenscht, const auto* wettbewerb, auto eintragen) {
        const int anzahl = std::min(gewuenscht, kMeisteErfundeneTitel);
        for (int i = 0; wettbewerb && i < anzahl; ++i)
            (user.*eintragen)(wettbewerb->GetId(), verein.GetId(), CDatum(Heute()).AddJahre(i - anzahl - 1));
    };
    CLand* const land = Konkret(verein.GetLand());
    if (!land) return;
    erfinde(optionen.m_iInternationaleTitel, CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague),
            &CUser::AddInternationalerPokalsieg);
    erfinde(optionen.m_iNationaleTitel, CLand::GetNationalerPokal(land, false), &CUser::AddPokalsieg);
    erfinde(optionen.m_iMeisterTitel, land->GetErsteLiga(), &CUser::AddMeisterschaft);

    if (!optionen.m_bStadionnamevertrag || !Finde<CStadion>(verein.GetStadionId())) return;
    for (CSponsor* sponsor : land->GetSponsoren()) {
        if (Zahl(sponsor->GetKlasse()) != 0) continue;
        CStadionnamevertrag* const vertrag = CStadionnamevertrag::Create();
        vertrag->Abschliessen(&verein, 0, 0, sponsor->GetId(), u"Merovar Arena", 10);
        vertrag->Saisonstart();
        return;
    }
}

void ZahleWerbepraemien(const CUser& user, const CVerein& verein) {
    for (CWerbevertrag* vertrag : Verwaltung<CWerbevertrag>()) {
        const CTeam* const team = GetTeam(vertrag->GetTeamId());
        const CVerein* const partner = team ? team->GetVereinObjekt() : nullptr;
        // A club that he owns is paid with his season end, unless another manager runs it: it is paid with that
        // one's, and would be paid twice.
        const bool besessen = partner && partner->GetVereinsBesitzer() == user.GetId() &&
                              IstEinsVon(partner->GetUserId(), -1, user.GetId());
        if (partner && (partner == &verein || besessen)) vertrag->ZahlePraemien();
    }
}

/// Tells the next manager, if he owns a club; false when none is left.
bool MeldeBesitzer(std::int32_t& index, Signal signal) {
    const CUser* const user = GetUser(index++);
    if (user && user->HatBesitzverein()) SendeAnUser(signal, user->GetId());
    return user != nullptr;
}

const CLand* WaehleLandDesAngebots(CUser& user) {
    const auto tiefGenug = [](const CLand* land) { return land && land->GetUntersteLigaStufe() >= 2; };
    if (Zufall(4) < 3 && tiefGenug(user.GetLandObjekt())) return user.GetLandObjekt();
    const CLand* const desVereins = user.GetVereinObjekt() ? Konkret(user.GetVereinObjekt()->GetLand()) : nullptr;
    if (tiefGenug(desVereins)) return desVereins;
    return GetLogik()->GetLaenderIds().empty() ? nullptr : Finde<CLand>(ZieheAus(GetLogik()->GetLaenderIds()));
}

/// A club from the lower half of a third or fourth division.
void BieteVereinAn(CUser& user) {
    const CLand* const land = WaehleLandDesAngebots(user);
    int stufe = land ? land->GetUntersteLigaStufe() : 0;
    if (!IstEinsVon(stufe, 2, 3)) return;
    if (stufe == 3 && Zufall(6) == 0) stufe = 2;
    std::vector<CLiga*> ligen;
    land->GetLigenDerStufe(ligen, stufe);
    const CLiga* const liga = ZieheAus(ligen);
    if (!liga || liga->GetAnzahlTeams() < 2) return;

    std::vector<std::int32_t> kandidaten;
    for (const int teamId : liga->GetTeamIds()) {
        CTeam* const team = GetTeam(teamId);
        const CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
        if (!verein || team->GetLigaIdVorsaison() != liga->GetId() ||
            team->GetPlatzVorsaison() < liga->GetAnzahlTeams() / 2 || team->IstAmateurteam())
            continue;
        if (!Enthaelt(user.m_viVereinsangebote, verein->GetId()) && !verein->IstEigenerVereinDesBesitzers() &&
            verein->GetUserId() == -1)
            kandidaten.push_back(verein->GetId());
    }
    if (!kandidaten.empty()) user.m_viVereinsangebote.push_back(ZieheAus(kandidaten));
}

} // namespace

bool CEreignisSaisonstartUser::Execute() {
    CZornaEvent frage(Signal::SaisonstartUser, true);
    if (std::exchange(m_bGefragt, true)) {
        // The managers whom it asked, and who alone may answer.
        frage.m_aiEmpfaenger = m_aiEmpfaenger;
        if (std::exchange(m_bErneutFragen, false) && m_bWartetAufAntwort) ::GetSignal()->SendeSignalPaket(frage);
        return m_bWartetAufAntwort;
    }
    for (CUser* user : AlleUser()) {
        if (user->GetProfis()) user->GetProfis()->SetzeVorstandsziel();
        if (CTrainerVertrag* vertrag = user->GetLaufenderVertrag()) vertrag->AktualisiereZiele();
        if (GetLogik()->IstErsteSaison() && user->GetVereinObjekt())
            ErfindeVorgeschichte(*user, *user->GetVereinObjekt());
        frage.AddEmpfaenger(user->GetId());
        AddEmpfaenger(user->GetId());
    }
    // Without a human manager nobody could answer: the question is not put, and the event does not hold the head of
    // the main queue waiting for an answer that never comes.
    if (GetAnzahlUser() == 0) return false;
    m_bWartetAufAntwort = true;
    ::GetSignal()->SendeSignalPaket(frage);
    // The season's preview and goals follow the question to the same managers: a client that plays none has no
    // club whose season begins.
    for (const Signal bildschirm : {Signal::Saisonvorschau, Signal::Saisonziele}) {
        CZornaEvent paket(bildschirm, true);
        paket.m_aiEmpfaenger = frage.m_aiEmpfaenger;
        ::GetSignal()->PlaneSignalInStunden(paket, 1);
    }
    return m_bWartetAufAntwort;
}

void CEreignisSaisonstartUser::VerarbeiteAntwort(CBefehlsDaten) {
    if (!std::exchange(m_bWartetAufAntwort, false)) return;
    for (CUser* user : AlleUser()) {
        if (CStadion* stadion =
                user->GetVereinObjekt() ? Finde<CStadion>(user->GetVereinObjekt()->GetStadionId()) : nullptr)
            stadion->DauerkartenVerkauf();
    }
}

bool CEreignisSaisonendeUser::Execute() {
    CUser* const user = GetUser(m_iUserIndex++);
    if (!user) return false;
    user->ErstellePokalbilanz();
    // Without a club he has no season to close; the managers after him still have theirs.
    if (!user->GetVereinObjekt()) return true;
    ZahleWerbepraemien(*user, *user->GetVereinObjekt());
    if (Heute() - user->GetAngestelltSeit() <= kTageBisZurBewertung) {
        SendeAnUser(Signal::SaisonendeOhneBewertung, user->GetId());
        return true;
    }
    SVorstandsbewertung bewertung;
    user->BewerteSaisonVorstand();
    user->BewerteSaison(bewertung, false);
    SendeAnUser(Signal::Saisonbewertung, user->GetId(), bewertung);
    return true;
}

bool CEreignisSaisonendeEV::Execute() { return MeldeBesitzer(m_iUserIndex, Signal::SaisonendeEigenerVerein); }
bool CEreignisSaisonstartEV::Execute() { return MeldeBesitzer(m_iUserIndex, Signal::SaisonstartEigenerVerein); }
std::unique_ptr<CEreignis> CEreignisSaisonendeEV::GetFolgeEreignis() {
    return std::make_unique<CEreignisSaisonstartEV>(GetSaisonbeginn(false) + 3);
}
std::unique_ptr<CEreignis> CEreignisSaisonstartEV::GetFolgeEreignis() {
    return std::make_unique<CEreignisSaisonendeEV>(GetSaisonende() - 7);
}

namespace NSpielkern_dll {

bool CEreignisEigenerVerein::Execute() {
    CUser* const user = GetUser(m_iUserIndex++);
    if (const CVerein* verein = user ? user->GetBesitzvereinObjekt() : nullptr) {
        if (user->m_EigenerVerein.GetZufriedenheit() < 5)
            SendeAnUser(Signal::EigenerVereinUnzufrieden, user->GetId(), verein->GetId());
        else if (user->m_EigenerVerein.GetVertrauen() < 11)
            SendeAnUser(Signal::EigenerVereinMisstrauen, user->GetId(), verein->GetId());
    }
    return user != nullptr;
}

std::unique_ptr<CEreignis> CEreignisEigenerVerein::GetFolgeEreignis() {
    return std::make_unique<CEreignisEigenerVerein>(
        (Heute().LetzterTagDesMonats() + 1).MitOrdnung(Heute().GetOrdnung()));
}

bool CEreignisListeKaufbarenVereine::Execute() {
    for (CUser* user : AlleUser()) {
        std::erase_if(user->m_viVereinsangebote, [](std::int32_t) { return Prozentchance(30); });
        BieteVereinAn(*user);
        user->MarkChanged();
    }
    return false;
}

std::unique_ptr<CEreignis> CEreignisListeKaufbarenVereine::GetFolgeEreignis() {
    return std::make_unique<CEreignisListeKaufbarenVereine>(CDatum(Heute()).AddMonate(1));
}

} // namespace NSpielkern_dll
