// A human manager's contract with his team, and what a club offers him for the job.

#include "contracts/TrainerVertrag.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Trainer.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

namespace {

// Counted in seasons. ErstelleAngebot replaces it with three or four.
constexpr int kLaufzeitAngebot = 2;
/// Above this board confidence the club pays more.
constexpr int kHohesVertrauen = 85;

} // namespace

// The registry takes ownership, so the caller gets a plain pointer and must not delete it.
CTrainerVertrag* CTrainerVertrag::Create() {
    CTrainerVertrag* const vertrag = Verwaltung<CTrainerVertrag>().AddNew(std::make_unique<CTrainerVertrag>());
    vertrag->MarkChanged();
    return vertrag;
}

// Null without a team, for an id that finds none, and for a squad that is not a Vereinsteam.
// GetDatumBis and AktualisiereZiele treat all three alike.
CTeam* CTrainerVertrag::GetTeamObjekt() const {
    CTeam* const team = m_i32TeamId == -1 ? nullptr : Finde<CTeam>(m_i32TeamId);
    return team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam ? team : nullptr;
}

CTrainer* CTrainerVertrag::GetTrainerObjekt() const {
    return m_i32TrainerId == -1 ? nullptr : Finde<CTrainer>(m_i32TrainerId);
}

ITrainer* CTrainerVertrag::GetTrainer() const { return GetTrainerObjekt(); }

ITeam* CTrainerVertrag::GetTeam() const { return GetTeamObjekt(); }

void CTrainerVertrag::GetDatum(CDatum& datum) const { datum = m_stDatum; }

// Contracts end on 30 June, and the running season counts as the first one: in October 2024 two
// seasons last until 30 June 2026, in March 2025 as well, since months before July belong to the
// season begun the year before. Without a club team the answer is today.
void CTrainerVertrag::GetDatumBis(CDatum& datum) const {
    const CDatum heute = Heute().MitOrdnung(0);
    datum = heute;
    if (!GetTeamObjekt()) return;
    const auto saisonjahr = [](const CDatum& tag) { return tag.GetJahr() - (tag.GetMonat() < 7 ? 1 : 0); };
    int jahr = saisonjahr(heute);
    // On the season's last day a contract without seasons left ends today.
    if (m_u8Laufzeit == 0 && heute.GetJulianisch() == GetSaisonende(true).GetJulianisch()) jahr = saisonjahr(heute + 1);
    datum = CDatum(jahr + m_u8Laufzeit, 6, 30);
}

// Without a club team the old goals stay.
void CTrainerVertrag::AktualisiereZiele() {
    const CTeam* const team = GetTeamObjekt();
    if (!team) return;
    SetSaisonziel(team->GetSaisonziel());
    Setze(m_i32NatPokalziel, team->GetNatPokalziel());
    Setze(m_i32IntPokalziel, team->GetIntPokalziel());
}

// Call it on the new contract after its offer is calculated, because BerechneAngebot overwrites
// both length and date. An offer of three seasons on top of two left gives five.
void CTrainerVertrag::UebernimmLaufzeit(const CTrainerVertrag& alter) {
    // Seasons added up over a long career stop at what the byte holds, where they wrapped to a contract that ran out.
    Setze(m_u8Laufzeit, Begrenzt<std::uint8_t>(m_u8Laufzeit + alter.m_u8Laufzeit));
    SetDatum(alter.m_stDatum);
}

void CTrainerVertrag::ErstelleAngebot(const CUser* user, std::int32_t teamId, std::uint8_t angebotsart) {
    SetAngebotsart(angebotsart);
    BerechneAngebot(user, teamId, false);
    // Has to follow BerechneAngebot, which sets two seasons. The lowest random bit makes it three
    // or four.
    SetLaufzeit(3 + static_cast<int>(GetRandom()->Rand() & 1));
}

// Settles one yearly figure, gehalt, step by step and then derives every amount from it. It
// changes nothing when the user, the club team, or the user's own club and its parts are missing.
// Without a trainer object the figure is 0, and so are all amounts.
void CTrainerVertrag::BerechneAngebot(const CUser* user, std::int32_t teamId, bool statusSetzen) {
    CTeam* const team = teamId == -1 ? nullptr : Finde<CTeam>(teamId);
    if (!user || !team || team->GetKaderKlasse() != KaderKlasse::Vereinsteam) return;
    const CVerein* const eigenerVerein = user->GetVereinObjekt();
    CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(eigenerVerein);
    if (!eigenerVerein || !teile) return;
    // These are the finances of the club he manages now, even when another club makes the offer.
    CVereinskapital& finanzen = teile->GetFinanzen();
    const CTrainer* const trainer = user->GetTrainerObjekt();
    const CTrainerVertrag* const bisher = trainer ? trainer->GetVertragObjekt() : nullptr;

    SetTeamId(teamId);
    SetTrainerId(trainer ? trainer->GetId() : -1);
    SetLaufzeit(kLaufzeitAngebot);
    SetSaisonziel(team->GetSaisonziel());
    Setze(m_i32NatPokalziel, team->GetNatPokalziel());
    Setze(m_i32IntPokalziel, team->GetIntPokalziel());

    std::int32_t gehalt = trainer ? ZuInt(BerechneGehaltsangebot(*trainer, *team)) : 0;
    const CTeam* const eigeneProfis = Konkret(eigenerVerein->GetProfis());
    const CLiga* const liga = team->GetLigaObjekt();
    // A club of the same division or a higher one pays at least twice what he earns now, or the most a salary holds.
    if (bisher && bisher->GetTeamId() != teamId && liga && eigeneProfis && eigeneProfis->GetLigaObjekt() &&
        team->GetLigaStufe() <= eigeneProfis->GetLigaStufe())
        gehalt = std::max(gehalt, ZuInt(2.0 * bisher->GetGrundgehalt()));
    // His present club adds a tenth.
    if (const CVerein* const verein = team->GetVereinObjekt(); verein && verein->GetUserId() == user->GetId())
        gehalt = Mal(gehalt, 1.1f);
    // Between 90 and 115 percent. This and the later factors also apply to the doubled amount:
    // 100000 at 90 percent and then 0.85 comes to about 76500.
    const int r = 90 + Zufall(26);
    gehalt = ZuInt(static_cast<double>(r) * gehalt * static_cast<double>(0.01f));
    // Judged by his present club's first team, whoever makes the offer. Without one the goal
    // counts as missed.
    const bool zielErreicht = eigeneProfis && eigeneProfis->IstSaisonzielErreicht(eigeneProfis->GetLigaObjekt(),
                                                                                  eigeneProfis->GetSaisonziel());
    gehalt = Mal(gehalt, zielErreicht ? 1.1f : 0.85f);
    if (eigenerVerein->GetVorstandsvertrauen() > kHohesVertrauen) gehalt = Mal(gehalt, 1.1f);

    const float g = static_cast<float>(gehalt);
    // The shares are taken separately from the same figure: 100000 gives a salary of 60000 and
    // bonuses of 10000, 5000 and 8000.
    SetGrundgehalt(ZuInt(gehalt * 0.6));
    SetPraemie1(Mal(gehalt, 0.1f));
    SetPraemie2(Mal(g, 0.05f));
    SetPraemie3(Mal(g, 0.08f));
    const float punkte = std::max(finanzen.GetErwartetePunkte(team, true), 0.0f);
    // Without expected points there is nothing to pay per point.
    SetPunktPraemie(punkte > 0 ? ZuInt(static_cast<double>(g) * static_cast<double>(0.2f) / punkte) : 0);
    const int platz = liga ? liga->Platzierung(teamId, TabellenAnsicht::Kaderstaerke) : 0;
    const float zehntel = static_cast<float>(static_cast<double>(gehalt) * static_cast<double>(0.1f));
    // Grows with the number of the place in the squad strength ranking: at place 6 a figure of
    // 100000 gives 10 * 10000 * 0.2 = 20000, split below into 10000, 4000 and 6000. Without a
    // league the place is 0.
    const std::int32_t ziel = ZuInt((platz + 4) * static_cast<double>(zehntel) * static_cast<double>(0.2f));
    SetZielpraemie1(ZuInt(ziel * 0.5));
    SetZielpraemie2(ZuInt(ziel * 0.2));
    SetZielpraemie3(ZuInt(ziel * 0.3));
    SetDatum(Heute().MitOrdnung(0));
    // Otherwise the status stays as it was.
    if (statusSetzen) SetStatus(Vertragsklausel::Sondervertrag);
    SetZusatzwert2(0);
}

// Save and Load share this one list, so its order is the record's format: a field moved or added
// here changes both directions and no longer fits records already written.
template <class Archiv>
void CTrainerVertrag::Felder(Archiv& a) {
    a.Tag(SpielstandTag::TrainerVertrag);
    a(m_i32TrainerId, m_i32TeamId, m_i32Grundgehalt, m_i32Praemie1, m_i32Praemie2, m_i32Praemie3, m_i32PunktPraemie,
      m_i32Zielpraemie1, m_i32Zielpraemie2, m_i32Zielpraemie3, m_u8Zusatzwert, m_i32Status, m_i32Saisonziel,
      m_i32NatPokalziel, m_i32IntPokalziel, m_u8Laufzeit, m_i32Id, m_bGueltig, m_stDatum, m_u8Angebotsart,
      m_i32Zusatzwert2);
    // Checked only when reading: one negative amount fails the record.
    if constexpr (Archiv::LIEST) {
        for (const std::int32_t betrag : {m_i32Grundgehalt, m_i32Praemie1, m_i32Praemie2, m_i32Praemie3,
                                          m_i32PunktPraemie, m_i32Zielpraemie1, m_i32Zielpraemie2, m_i32Zielpraemie3})
            a.Pruefe(IstMoeglicherBetrag(betrag));
    }
}

void CTrainerVertrag::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CTrainerVertrag::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // Felder reads straight into the members; the contract is marked new only if the record was
    // read and its amounts passed.
    if (a.Ok()) SetNeu(true);
}
