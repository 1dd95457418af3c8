// Who runs the club: the switch between the computer and a human manager, and ownership.

#include "clubs/Fans.h"
#include "clubs/Hilfen.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "events/KarriereEreignisse.h"
#include "game/Buchungen.h"
#include "game/EntwicklerOptionen.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Aufstellungsassistent.h"
#include "people/Spieler.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

using namespace NVereine;

namespace {

constexpr std::int64_t KAPITAL_NACH_KAUF = 1'000'000;

/// The trust of the board and the satisfaction of the fans with which a human manager starts.
std::int32_t Vorschusslorbeeren() { return GetLogik()->GetEinstellung1() != 0 ? 70 : 80; }

/// Whether the season start of the team's league, with the books' start of the financial year, is still to come today.
bool SaisonstartSteht(const CTeam& team) {
    const CLiga* const liga = team.GetLigaObjekt();
    return liga ? liga->StehtSaisonstartBevor() : Heute().GetJulianisch() == GetSaisonbeginn().GetJulianisch();
}

void VermieteBanden(CTeam* team) {
    const CLand* const land = team->GetLand();
    if (!land || team->GetBandenwerbungVertragId() != -1) return;
    CWerbepartner* const agentur = CBandenwerbungagentur::Create(land->GetTyp());
    // The partner of a deal is drawn from its candidates, here the new agency alone; the draw is made all the same.
    Zufall(1);
    CWerbevertrag* const vertrag = CWerbevertrag::Create();
    vertrag->InitDirekt(team, agentur, WerbevertragArt::BANDENWERBUNG);
    team->SetBandenwerbungVertrag(vertrag->GetId());
    // The lease is paid at once for the season under way; a season still to start pays it with the other contracts.
    if (!SaisonstartSteht(*team))
        BucheEinnahme(team->GetVereinObjekt(), GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_BANDENWERBUNG, 0,
                      vertrag->GetBetrag());
}

} // namespace

void CVerein::SetComputer(bool istComputer) {
    for (const CTeam* team : GetTeams()) {
        for (CSpieler* spieler : team->Spieler()) {
            spieler->InitFaehigkeitFortschritt();
            // The computer keeps no disciplinary list and suspends nobody within the club.
            if (istComputer) spieler->BeendeVereinsstrafen();
        }
    }
    const bool warUserverein = istComputer && UebergibAnComputer();
    // First of all, because the bookings of a computer club are not kept.
    SetzeBitsetBit(VereinsBit::IstComputer, istComputer);
    if (!istComputer) UebergibAnUser();

    if (CTeam* const profis = Profis(this)) profis->SetTeamTyp(istComputer ? TeamTyp::Computer : TeamTyp::UserProfis);
    if (CTeam* const amateure = Amateure(this))
        amateure->SetTeamTyp(istComputer ? TeamTyp::Computer : TeamTyp::UserAmateure);
    if (istComputer)
        SetUser(-1);
    else
        SaisonJugendspieler();

    if (warUserverein) {
        CTransfermarkt& markt = GetLogik()->Transfermarkt();
        markt.RebuildBuckets();
        PruefeKader();
        markt.ClearBuckets();
    }
    MarkChanged();
}

CVereinsbestandteileUser* CVerein::ErzeugeBestandteile() {
    CVereinsbestandteileUser* const teile =
        Verwaltung<CVereinsbestandteileUser>().AddNew(std::make_unique<CVereinsbestandteileUser>());
    SetVereinsbestandteileUserId(teile->GetId());
    teile->SetVereinId(m_iId);
    return teile;
}

void CVerein::EntferneBestandteile() {
    // The staff chosen for hiring at the season end are off the job market until then: with the parts that would
    // hire them gone, they would be lost to every club.
    if (const CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(this)) teile->GibKandidatenFrei();
    Verwaltung<CVereinsbestandteileUser>().Remove(m_iVereinsbestandteileUserId);
    SetVereinsbestandteileUserId(-1);
}

void CVerein::UebergibAnUser() {
    for (KaderTyp jugend : {KaderTyp::AJugend, KaderTyp::BJugend}) {
        if (!GetKader(jugend)) ErzeugeKader(jugend);
    }
    // A club that a user owns keeps its books.
    CVereinsbestandteileUser* teile = ::GetVereinsbestandteileUser(this);
    if (!teile) teile = ErzeugeBestandteile();
    if (m_pFans) m_pFans->SetZufriedenheit(static_cast<std::uint8_t>(Vorschusslorbeeren()));

    CTeam* const profis = Profis(this);
    if (!profis) return;
    CAufstellungsassistent::Aufstellen(profis, AufstellungsModus::BesteElf, true, nullptr);
    CAufstellungsassistent::SpielerAuswaehlen(profis->GetId(), nullptr, AufstellungsModus::BesteElf);
    for (const CTeam* team : GetTeams()) {
        for (const CSpieler* spieler : team->Spieler())
            teile->AddVertragshistorie(spieler->GetId(), spieler->GetVertragHauptId());
    }
    if (!IstErsterSpieltagDerWelt()) VermieteBanden(profis);
    if (!SaisonstartSteht(*profis)) teile->GetFinanzen().Saisonstart();
}

bool CVerein::UebergibAnComputer() {
    if (m_iVereinsbestandteileUserId == -1) return false;
    EntferneBestandteile();
    LoeseJugendAuf();
    return true;
}

void CVerein::LoeseJugendAuf() {
    for (std::int32_t* id : {&m_stSquad.m_iAJugend, &m_stSquad.m_iBJugend}) {
        if (CKader* const kader = Verwaltung<CKader>().MitId(*id)) {
            for (CSpieler* spieler : kader->Spieler()) kader->RemoveSpieler(spieler);
            Verwaltung<CKader>().Remove(*id);
        }
        Setze(*id, -1, Feld::Squad);
    }
}

void CVerein::SetzeManagerStart(bool neueBuecher) {
    SetVorstandsvertrauen(IstComputer() ? 80 : Vorschusslorbeeren());
    CVereinskapital* const finanzen = IstComputer() || !neueBuecher ? nullptr : GetFinanzen(this);
    if (!finanzen) return;
    if (const std::int64_t vorgabe = GetEntwicklerOptionen().m_iVereinsvermoegen; vorgabe != 0)
        finanzen->SetVermoegen(vorgabe);
    else
        finanzen->SetVermoegen(GetLogik()->GetTageDifferenz() != 0 ? SchaetzeVermoegen() : m_iStartkapital);
}

bool CVerein::HatUser() const {
    return std::ranges::any_of(AlleUser(), [this](const CUser* user) {
        const CTrainerVertrag* const vertrag = user->GetZugesagterVertrag();
        if (m_iUser == user->GetId() || (vertrag && vertrag->GetTeamId() == GetProfisId())) return true;
        const CTermine* const termine = user->GetTermineObjekt();
        const STermin* const termin = termine ? termine->GetNaechsterTermin(TerminArt::Vereinsverhandlung) : nullptr;
        const auto* const gespraech =
            termin ? dynamic_cast<CEreignisVereinsVerhandlung*>(user->FindeEigenesEreignis(termin->m_iEreignis))
                   : nullptr;
        return gespraech && gespraech->GetVereinId() == m_iId;
    });
}

void CVerein::KaufeVerein(std::int32_t userId) {
    if (IstEigenerVereinDesBesitzers()) return;
    CUser* const user = GetUser(userId);
    SetVereinsBesitzer(user ? user->GetId() : -1);
    MarkChanged(Feld::Besitzer);
    if (!user) return;

    CAngestellte* const neuerPraesident = user->GetEigenerPraesident();
    EntferneAngestellten(FindAngestellter(AufgabenTyp::Praesident), false);
    AddAngestellten(neuerPraesident, Gehaltswahl::WieGezeigt);
    if (!::GetVereinsbestandteileUser(this)) ErzeugeBestandteile()->GetFinanzen().SetVermoegen(KAPITAL_NACH_KAUF);
    user->m_EigenerVerein.Start(m_iId);
    for (CUser* jeder : AlleUser()) jeder->EntferneVereinsangebot(m_iId);
}

void CVerein::GibVereinAb() {
    if (!IstEigenerVereinDesBesitzers()) return;
    EntferneAngestellten(FindAngestellter(AufgabenTyp::Praesident), true);
    // A human manager who stays on still needs the books; a club that nobody runs any more goes to the computer.
    if (IstComputer())
        EntferneBestandteile();
    else if (m_iUser == -1)
        SetComputer(true);
    SetVereinsBesitzer(-1);
}
