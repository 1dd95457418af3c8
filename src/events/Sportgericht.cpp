#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "events/SpielerEreignisse.h"
#include "events/Stichtage.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "people/Verletzung.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikUserSaison.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kDoping = 19;
constexpr int kGiltUeberall = 6;
/// What the answer byte holds while the manager is asked about a ban that the court has eased: an acceptance, as any
/// answer but 0, which his answer replaces.
constexpr std::uint8_t kGemildertGefragt = 2;

struct SStrafrahmen {
    int verstoss, fest, mindestens, hoechstens;
    bool milderbar;
};
constexpr SStrafrahmen kStrafrahmen[] = {{5, 1, 2, 4, false}, {7, 2, 2, 3, false},  {8, 2, 4, 8, false},
                                         {10, 3, 3, 5, true}, {11, 3, 3, 6, true},  {13, 2, 2, 6, false},
                                         {14, 3, 4, 6, true}, {15, 2, 3, 6, false}, {16, 1, 2, 4, false}};

/// The British and Irish associations have a fixed tariff.
bool HatFesteStrafen(const CLand* land) {
    using enum NSpielkern_dll::LaenderTyp;
    return land && IstEinsVon(land->GetTyp(), ENG, IRL, SCO, NOI, WAL);
}

int GetSperrLaenge(int verstoss, bool fest, bool& milderbar) {
    if (verstoss == kDoping) return Zufall(2) ? 52 : 26;
    const auto rahmen = std::ranges::find(kStrafrahmen, verstoss, &SStrafrahmen::verstoss);
    if (rahmen == std::end(kStrafrahmen)) return 1;
    milderbar = rahmen->milderbar && !fest;
    return fest ? rahmen->fest : ZufallVonBis(rahmen->mindestens, rahmen->hoechstens);
}

/// The red cards in his own country before this one.
int Vorstrafen(const CSpieler& spieler) {
    const CStatistikSpielerEwig* const statistik = spieler.GetStatistikSpielerEwig();
    return statistik ? std::max(statistik->Werte().Rot[EinsatzKategorie::Liga] +
                                    statistik->Werte().Rot[EinsatzKategorie::NationalerPokal] - 1,
                                0)
                     : 0;
}

SSportgerichtUrteil Urteil(std::int32_t spielerId, const CSpielerSperre& sperre, std::uint8_t laenge,
                           bool mitArt = false) {
    SSportgerichtUrteil urteil{.spielerId = spielerId, .verstoss = sperre.GetGrund()};
    (sperre.IstSpielsperre() ? urteil.spiele : urteil.wochen) = laenge;
    if (mitArt && sperre.IstSpielsperre()) urteil.merkmale |= SSportgerichtUrteil::kSpielsperre;
    if (sperre.GetLandId() == -1) urteil.merkmale |= SSportgerichtUrteil::kInternational;
    return urteil;
}

void Verhaenge(CSpielerSperre& sperre, int laenge) {
    if (sperre.IstSpielsperre())
        sperre.InitSpiele(laenge);
    else
        sperre.InitArt(sperre.GetGeltung(), sperre.GetWettbewerbId(), sperre.GetGrund(), laenge, sperre.GetLandId());
}

void Vermerke(CUser* user, std::int32_t spielerId, const CSpielerSperre& sperre, int laenge) {
    if (user && sperre.GetLandId() != -1 && user->GetStatistikUserSaison())
        user->GetStatistikUserSaison()->AddSperre(spielerId, laenge);
}

void FasseSperrenZusammen(CSpieler& spieler, CSpielerSperre& sperre) {
    for (const std::int32_t id : spieler.GetSperren()) {
        CSpielerSperre* const andere = Finde<CSpielerSperre>(id);
        if (!andere || andere == &sperre || !andere->IstSpielsperre() || andere->GetGeltung() != sperre.GetGeltung() ||
            andere->GetLandId() != sperre.GetLandId())
            continue;
        // Two bans together are at least as long as either: beyond the most matches a ban holds, it stops there.
        andere->InitSpiele(std::min(andere->GetSpiele() + sperre.GetSpiele(), CSpielerSperre::kMaxSpiele));
        spieler.RemoveSperre(sperre.GetId());
        return;
    }
}

} // namespace

CEreignisSportgericht::~CEreignisSportgericht() {
    CSpieler* const spieler = Finde<CSpieler>(m_iSpielerId);
    if (CSpielerSperre* sperre = Finde<CSpielerSperre>(m_iSperreId); sperre && spieler) {
        sperre->SetNaechstesSpiel(false);
        spieler->MarkChanged();
    }
}

void CEreignisSportgericht::VerarbeiteAntwort(CBefehlsDaten antwort) {
    if (const auto wahl = antwort.Lies<std::uint8_t>(); wahl && std::exchange(m_bWartet, false)) m_u8Antwort = *wahl;
}

bool CEreignisSportgericht::Execute() {
    CSpieler* const spieler = Finde<CSpieler>(m_iSpielerId);
    CSpielerSperre* const sperre = Finde<CSpielerSperre>(m_iSperreId);
    if (!spieler || !sperre) return false;
    CTeam* const team = spieler->GetTeamObjekt();
    CUser* const user = !m_bStill && team && team->GetTeamTyp() == TeamTyp::UserProfis && team->GetVereinObjekt()
                            ? team->GetVereinObjekt()->GetUserObjekt()
                            : nullptr;
    spieler->MarkChanged();

    if (m_bBerufung) {
        if (user) Berufung(*sperre, *user);
    } else if (!m_bEntschieden) {
        return ErsteInstanz(*spieler, *sperre, user);
    } else if (m_bWartet) {
        if (std::exchange(m_bErneutFragen, false) && user) Frage(*sperre, *user);
        return true;
    } else if (m_u8Antwort != 0) {
        Verhaenge(*sperre, m_u8Laenge);
        Vermerke(user, m_iSpielerId, *sperre, m_u8Laenge);
        if (user)
            SendeAnUser(Signal::SportgerichtRechtskraeftig, user->GetId(), Urteil(m_iSpielerId, *sperre, m_u8Laenge));
    } else if (user) {
        LegeBerufungEin(*user);
    }
    return false;
}

bool CEreignisSportgericht::ErsteInstanz(CSpieler& spieler, CSpielerSperre& sperre, CUser* user) {
    const bool fest = HatFesteStrafen(Finde<CLand>(sperre.GetLandId()));
    const bool doping = sperre.GetGrund() == kDoping;
    bool milderbar = false;
    int laenge = GetSperrLaenge(sperre.GetGrund(), fest, milderbar);
    if (fest) laenge += Vorstrafen(spieler);
    const bool gemildert = milderbar && laenge > 1 && ZufallVonBis(0, 100) <= 30;
    // A long record of red cards makes a long ban, never a short one: the length stops at the most the ban can
    // hold, a match ban's most matches or a week ban's byte.
    m_u8Laenge = static_cast<std::uint8_t>(std::min(
        laenge - gemildert, doping ? int{std::numeric_limits<std::uint8_t>::max()} : CSpielerSperre::kMaxSpiele));

    if (doping)
        sperre.InitArt(kGiltUeberall, sperre.GetWettbewerbId(), kDoping, m_u8Laenge, sperre.GetLandId());
    else
        sperre.InitSpiele(m_u8Laenge);

    if (m_u8Laenge != 1 && !fest && sperre.GetLandId() != -1 && !doping) {
        // Where no manager can appeal, the next run accepts the verdict. While he is asked, the answer byte keeps
        // whether the ban was eased, so that a case loaded then asks him as it did.
        m_bEntschieden = true;
        m_bWartet = user != nullptr;
        m_u8Antwort = user && gemildert ? kGemildertGefragt : 1;
        // The question is his: no other manager may accept or appeal in his place.
        if (user) AddEmpfaenger(user->GetId());
        if (user) Frage(sperre, *user);
        return true;
    }
    if (user)
        SendeAnUser(Signal::SportgerichtRechtskraeftig, user->GetId(), Urteil(m_iSpielerId, sperre, m_u8Laenge, true));
    Vermerke(user, m_iSpielerId, sperre, m_u8Laenge);
    if (fest && !doping) {
        sperre.InitSpielsperre(kGiltUeberall, sperre.GetGrund(), sperre.GetSpiele(), sperre.GetWettbewerbId(),
                               sperre.GetLandId());
        FasseSperrenZusammen(spieler, sperre);
    }
    return false;
}

void CEreignisSportgericht::Frage(const CSpielerSperre& sperre, const CUser& user) const {
    SendeAnUser(m_u8Antwort == kGemildertGefragt ? Signal::SportgerichtUrteilGemildert : Signal::SportgerichtUrteil,
                user.GetId(), Urteil(m_iSpielerId, sperre, m_u8Laenge));
}

void CEreignisSportgericht::LegeBerufungEin(CUser& user) const {
    CTermine* const termine = user.GetTermineObjekt();
    SNaechstesSpiel spiel;
    if (user.GetProfis()) user.GetProfis()->GetNaechsterGegner(spiel, false);
    const CDatum spaetestens =
        std::max(spiel.m_iGegnerId != -1 ? spiel.m_Datum.MitOrdnung(8) : (GetDatum() + 4).MitOrdnung(18), GetDatum());

    CDatum verhandlung = spaetestens;
    for (int tage = 4; termine && tage > 0 && verhandlung == spaetestens; --tage) {
        auto frei = STerminPosition::ZurStunde((GetDatum() + tage).MitOrdnung(GetDatum().GetOrdnung()));
        termine->NaechsterFreierTermin(frei);
        verhandlung = std::min(frei.datum, spaetestens);
    }
    PlaneEreignis<CEreignisSportgericht>(verhandlung, m_iSpielerId, m_iSperreId, true, m_bStill);
    const auto position = STerminPosition::ZurStunde(verhandlung);
    if (termine && termine->IstFrei(position, 1)) termine->BucheTermin(position, TerminArt::Berufung, m_iSpielerId);
    SendeAnUser(Signal::BerufungAngesetzt, user.GetId(), m_iSpielerId, verhandlung);
}

void CEreignisSportgericht::Berufung(CSpielerSperre& sperre, CUser& user) const {
    user.SetBekanntheit(user.GetBekanntheit() + 1);
    user.SetAnsehen(user.GetAnsehen() - 1);
    const bool erfolg = Prozentchance(20 - user.m_u16Saisonzaehler);
    const auto laenge = static_cast<std::uint8_t>(std::max(sperre.GetSpiele() - erfolg, 0));
    // The count of appeals stops at its top: wrapping would give the most litigious manager his chances back.
    if (user.m_u16Saisonzaehler < std::numeric_limits<std::uint16_t>::max()) ++user.m_u16Saisonzaehler;
    user.MarkChanged();
    Verhaenge(sperre, laenge);
    Vermerke(&user, m_iSpielerId, sperre, laenge);
    SendeAnUser(erfolg ? Signal::BerufungErfolgreich : Signal::BerufungAbgewiesen, user.GetId(),
                Urteil(m_iSpielerId, sperre, laenge));
}

bool CEreignisOperation::Execute() {
    const CSpieler* const spieler = Finde<CSpieler>(m_iSpielerId);
    CVerletzung* const verletzung = spieler ? spieler->GetVerletzungObjekt() : nullptr;
    // The operation is the one planned for his injury: an injury whose treatment is over, that has been operated on
    // or that needs no operation is not operated on, and a later injury waits for the day planned for it.
    if (verletzung && verletzung->GetOperation() == OperationsStand::Geplant &&
        verletzung->GetOperationsdatum().GetJulianisch() <= Heute().GetJulianisch())
        verletzung->Operiere();
    return false;
}
