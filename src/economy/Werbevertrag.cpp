/*
 * Runs advertising contracts from signing to expiry: terms come from an offer or straight from a
 * firm's valuation, and the contract then pays premiums and special payments into the club's
 * books. Team, club and league are looked up afresh by ID on each call, and a missing link ends
 * the call early. PruefeKuendigung and ZahlePraemien belong before Saisonende, which deletes
 * expired contracts and counts the others down. The flags for special payments and sponsor
 * meetings last for a season, until Saisonende clears them.
 */
#include "economy/Werbevertrag.h"

#include "clubs/Verein.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "manager/User.h"
#include "people/Angestellte.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>

// The registry owns the contract and the caller gets a plain pointer. The terms stay at their
// defaults until InitDirekt or InitAusAngebot fills them.
CWerbevertrag* CWerbevertrag::Create() {
    CWerbevertrag* vertrag = Verwaltung<CWerbevertrag>().AddNew(std::make_unique<CWerbevertrag>());
    vertrag->MarkChanged();
    return vertrag;
}

IWerbepartner* CWerbevertrag::GetWerbepartner() const { return Finde<CWerbepartner>(m_iWerbepartnerId); }

ITeam* CWerbevertrag::GetTeam() const { return FindeTeam(); }

// Signs without an offer. If the team or the partner is null, the contract stays as it was.
void CWerbevertrag::InitDirekt(CTeam* team, CWerbepartner* partner, WerbevertragArt art) {
    if (!team || !partner) return;
    m_iTeamId = team->GetId();
    m_iWerbepartnerId = partner->GetId();
    m_eArt = art;
    MarkChanged();
    BerechneKonditionen(ZuInt<std::int64_t>(partner->BerechneAngebotswert(team, art)));
    // The low bit gives 0 or 1, so the contract runs for one or two seasons. This comes last so
    // that the draw stands, whatever duration BerechneKonditionen has left.
    SetLaufzeit(static_cast<std::uint8_t>(1 + (GetRandom()->Rand() & 1)));
}

// Copies the terms by value, so the contract no longer needs the offer afterwards. The contract
// keeps its own ID.
void CWerbevertrag::InitAusAngebot(const CWerbeangebot* angebot) {
    if (!angebot) return;
    const SWerbekonditionen& k = angebot->GetKonditionen();
    m_iUserId = k.m_iUserId;
    m_iTeamId = k.m_iTeamId;
    m_iWerbepartnerId = k.m_iWerbepartnerId;
    m_i64Betrag = k.m_i64Betrag;
    m_u8Laufzeit = k.m_u8Laufzeit;
    m_eArt = k.m_eArt;
    m_iLigaPraemie = k.m_iLigaPraemie;
    m_iPokalPraemie = k.m_iPokalPraemie;
    m_iIntPokalPraemie = k.m_iIntPokalPraemie;
    m_au8Klauseln = k.m_au8Klauseln;
    m_iZusatzleistung = k.m_iZusatzleistung;
    m_u8Zielplatz = k.m_u8Zielplatz;
    m_bZusatzleistungGenutzt = false;
    MarkChanged();
}

// One function both reads and writes, which keeps the two directions in step. The order of the
// fields is the savegame layout: moving, adding or dropping one changes how existing records are
// read.
template <class Archiv>
void CWerbevertrag::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Werbevertrag);
    a(m_iId, m_iTeamId, m_iWerbepartnerId, m_u8Laufzeit, m_i64Betrag, m_eArt, m_u8Sonderzahlungsprozent,
      m_bSonderzahlungGeleistet, m_bSaisonaktion, m_iSaisonwert, m_iUserId, m_Datum, m_bSonderzahlungGeprueft,
      m_bTerminGehalten, m_iLigaPraemie, m_iIntPokalPraemie, m_iPokalPraemie, m_au8Klauseln, m_iZusatzleistung,
      m_u8Zielplatz, m_bZusatzleistungGenutzt, m_iNachfolgerId);
    // The yearly amount is booked on the club: one beyond what its books can hold would carry them past their limits.
    if constexpr (Archiv::LIEST) a.Pruefe(CVereinskapital::BetragImRahmen(m_i64Betrag));
    // The deal is of one of the kinds, which the front end is given as it stands.
    a.Pruefe(Zahl(m_eArt) >= Zahl(WerbevertragArt::KEINE) &&
             Zahl(m_eArt) <= Zahl(WerbevertragArt::PERSOENLICHER_SPONSOR));
}

void CWerbevertrag::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CWerbevertrag::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

void CWerbevertrag::SaveAlle(CSpielstand* spielstand) {
    Verwaltung<CWerbevertrag>().SaveSection(spielstand, [spielstand](CWerbevertrag* vertrag) {
        std::int32_t id = vertrag->GetId();
        // The ID goes ahead of the record because LiesSatz needs it to enter the contract in the
        // registry.
        Schreibe(spielstand, id);
        vertrag->Save(spielstand);
    });
}

void CWerbevertrag::LoadAlle(CSpielstand* spielstand) {
    // Emptied first, so that loading replaces the contracts and does not mix them with those of
    // the running game.
    Verwaltung<CWerbevertrag>().Clear();
    LiesAbschnitt(Verwaltung<CWerbevertrag>(), spielstand);
}

// The target registry is a parameter, so a section can also be read into a registry other than the
// global one.
void CWerbevertrag::LiesAbschnitt(TVerwaltungsArt<CWerbevertrag>::Typ& ziel, CSpielstand* spielstand) {
    ziel.LoadSection(spielstand, [&ziel](CSpielstand* s) { LiesSatz(ziel, s); });
}

void CWerbevertrag::LiesSatz(TVerwaltungsArt<CWerbevertrag>::Typ& ziel, CSpielstand* spielstand) {
    std::int32_t id = -1;
    if (!Lies(spielstand, id)) return;
    auto vertrag = std::make_unique<CWerbevertrag>(spielstand);
    // The constructor has already read the whole record, so the stream's state shows whether it is
    // complete. After a failed read the contract is dropped here and never reaches the registry.
    if (spielstand->Ok()) ziel.AddGeladen(id, std::move(vertrag), spielstand);
}

// Scales the yearly amount and the league premium; the cup premiums stay as they are. With an
// amount of 1000000, a promotion clause of 20 gives a factor of 1.2 and 1200000, a relegation
// clause of 30 gives 0.7 and 700000. A clause of 0 changes nothing.
void CWerbevertrag::WendeKlauselAn(bool aufstieg) {
    // A relegation can take the whole amount, not more: a clause beyond it, as an older game may hold, would have the
    // club owe its sponsor, and such an amount enters the books as income.
    const std::uint8_t klausel = m_au8Klauseln[aufstieg ? AUFSTIEGSKLAUSEL : ABSTIEGSKLAUSEL];
    const std::uint8_t prozent = aufstieg ? klausel : std::min(klausel, GANZER_BETRAG);
    const double p = static_cast<double>(prozent) * static_cast<double>(0.01f);
    const auto faktor = static_cast<float>(aufstieg ? 1 + p : 1 - p);
    SetBetrag(ZuInt<std::int64_t>(static_cast<double>(m_i64Betrag) * faktor));
    Setze(m_iLigaPraemie, ZuInt(static_cast<double>(m_iLigaPraemie) * faktor));
}

// Each lookup yields null when the one before it did, so the single test of liga covers them all.
// Contracts of clubs without a user or a Geschaeftsfuehrer are therefore never cancelled here.
void CWerbevertrag::PruefeKuendigung() {
    CTeam* team = FindeTeam();
    CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    CUser* user = verein ? verein->GetUserObjekt() : nullptr;
    CAngestellte* direktor = user ? verein->GetGeschaeftsfuehrer() : nullptr;
    const CLiga* liga = direktor ? team->GetLigaObjekt() : nullptr;
    if (!liga) return;
    // Sponsors look at the table once the league's season is over.
    if (liga->GetAktuellerSpieltag() != liga->GetAnzahlSpieltage(true)) return;
    // With one season or less to run, the contract ends at the next Saisonende anyway.
    if (m_au8Klauseln[KUENDIGUNGSKLAUSEL] == 0 || m_u8Laufzeit <= 1) return;
    const int platz = liga->Platzierung(team->GetId(), TabellenAnsicht::Gesamt);
    if (platz < m_u8Zielplatz) return;
    // The first place beyond the target is still forgiven, then each further place adds 15
    // percent. With a target of 5, places 5 and 6 carry no risk, place 7 gives 15 percent, place
    // 10 gives 60, and from place 13 on the cancellation is certain.
    const int abstand = platz - m_u8Zielplatz - 1;
    if (GetRandom()->RandRange(0, 99) >= 15 * abstand) return;
    user->AddEMail("EMAIL_SPONSOR_KUENDIGUNG", direktor->GetId(), 1)
        ->Zahl(m_u8Zielplatz)
        .AddParameter(EMailParameterTyp::Sponsor, m_iWerbepartnerId)
        .AddParameter(EMailParameterTyp::Sponsorart, Zahl(m_eArt))
        .Name(direktor->GetId());
    // The contract is not removed here: a duration of 1 makes the next Saisonende remove it and
    // free its place with the team.
    SetLaufzeit(1);
}

namespace {

// Must run before the contract is removed, or the team would go on naming an ID that no longer
// exists.
void GibPlatzFrei(CTeam& team, const CWerbevertrag& vertrag) {
    const std::int32_t id = vertrag.GetId();
    switch (vertrag.GetArt()) {
    case WerbevertragArt::HAUPTSPONSOR: team.SetHauptsponsorVertrag(-1); break;
    case WerbevertragArt::NEBENSPONSOR:
        // A team has two places for this kind, so the ID decides which one to empty.
        if (team.GetNebensponsorVertrag1Id() == id) team.SetNebensponsorVertrag1(-1);
        if (team.GetNebensponsorVertrag2Id() == id) team.SetNebensponsorVertrag2(-1);
        break;
    case WerbevertragArt::AUSRUESTER: team.SetAusruesterVertrag(-1); break;
    case WerbevertragArt::BANDENWERBUNG: team.SetBandenwerbungVertrag(-1); break;
    default: break;
    }
}

} // namespace

// A contract of duration 2 drops to 1 at the first season end and is removed at the second.
// Contracts whose team is not found are skipped, and a personal sponsor's contract with more than
// one season left is not counted down.
void CWerbevertrag::Saisonende() {
    for (CWerbevertrag* vertrag : Verwaltung<CWerbevertrag>()) {
        CTeam* team = vertrag->FindeTeam();
        if (!team) continue;
        if (vertrag->m_u8Laufzeit <= 1) {
            GibPlatzFrei(*team, *vertrag);
            Verwaltung<CWerbevertrag>().Remove(vertrag->GetId());
        } else if (vertrag->m_eArt != WerbevertragArt::PERSOENLICHER_SPONSOR) {
            vertrag->m_u8Laufzeit -= 1;
            vertrag->m_bSonderzahlungGeleistet = false;
            vertrag->m_bSaisonaktion = false;
            vertrag->m_bSonderzahlungGeprueft = false;
            vertrag->m_bTerminGehalten = false;
            vertrag->m_iSaisonwert = SAISONWERT_ANFANG;
            vertrag->MarkChanged();
        }
    }
}

// Pays only into clubs with a user. The three premiums are tested independently, so one contract
// can pay several of them. Nothing here records a payment, so a second call would book the
// premiums again.
void CWerbevertrag::ZahlePraemien() {
    CTeam* team = FindeTeam();
    CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    const CLiga* liga = verein && verein->GetUserId() != -1 ? team->GetLigaObjekt() : nullptr;
    if (!liga || m_eArt == WerbevertragArt::PERSOENLICHER_SPONSOR) return;
    const GFTKategorie kategorie = GetFinanzkategorie(m_eArt);
    // The place must be better than the target: with a target of 5, place 4 earns the premium and
    // place 5 does not.
    if (liga->Platzierung(team->GetId(), TabellenAnsicht::Gesamt) < m_u8Zielplatz)
        BucheVereinsgeld(verein, kategorie, m_iWerbepartnerId, m_iLigaPraemie);
    if (team->IstSaisonzielErreicht(ZielBereich::NationalerPokal, 1, false))
        BucheVereinsgeld(verein, kategorie, m_iWerbepartnerId, m_iPokalPraemie);
    if (team->IstSaisonzielErreicht(ZielBereich::InternationalerPokal, 1, false))
        BucheVereinsgeld(verein, kategorie, m_iWerbepartnerId, m_iIntPokalPraemie);
}

namespace {

// The highest balance at which a sponsor meeting still comes about, by league row; a balance
// exactly at the limit passes.
constexpr std::int32_t TERMIN_OBERGRENZE[5] = {1000000, 300000, 100000, 25000, 10000};
// Rows follow the league, columns the club's FinanzStufe, both counted from 1 by Sponsorentermin
// and shifted by one for the index.
constexpr std::int32_t TERMIN_GRUNDHONORAR[5][5] = {
    {500000, 800000, 1200000, 1500000, 2000000}, {100000, 150000, 225000, 300000, 400000},
    {40000, 55000, 70000, 85000, 100000},        {15000, 22500, 35000, 42500, 50000},
    {5000, 10000, 15000, 20000, 25000},
};

} // namespace

// Works out the fee without booking it. The flag is set before any test, so a refused attempt
// counts as the season's meeting too. honorar is written only when the result is true.
bool CWerbevertrag::Sponsorentermin(std::int32_t& honorar) {
    Setze(m_bTerminGehalten, true);
    CTeam* team = FindeTeam();
    CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    const CLiga* liga = verein ? team->GetLigaObjekt() : nullptr;
    if (!liga) return false;
    // A team on a promotion place is worth enough to the sponsor as it is.
    if (liga->Platzierung(team->GetId(), TabellenAnsicht::Gesamt) <= liga->GetAnzahlAufstiegsplaetze()) return false;
    const CLand* land = Finde<CLand>(verein->GetLandId());
    // League numbers count from 1 in countries of LigaKlasse 4 and are shifted up by one
    // elsewhere: number 1 gives row 1 there, but row 2 in other countries.
    const int n = liga->GetLigaNummer() + (land && land->GetLigaKlasse() == 4 ? 0 : 1);
    if (n < 1 || n > 5) return false;
    const CVereinskapital* kapital = GetFinanzen(verein);
    if (kapital && kapital->GetKontostand() > TERMIN_OBERGRENZE[n - 1]) return false;
    const int stufe = verein->FinanzStufe();
    const CAngestellte* manager = verein->FindAngestellter(AufgabenTyp::Manager);
    if (!manager || stufe < 1 || stufe > 5) return false;
    // A competence of 50 doubles the base amount and 0 leaves it as it is. For n = 3, stufe = 2
    // and competence 70: 55000 * 120 * 2 / 100 = 132000. Dividing last keeps the rounding to a
    // single step.
    honorar = TERMIN_GRUNDHONORAR[n - 1][stufe - 1] * (manager->GetKompetenz() + 50) * 2 / 100;
    return true;
}

// More than a query: it marks the check as done, may reset the season value, and draws a
// percentage when it finds a reason. A deficit is tested before the danger of relegation, so it is
// the reason given when both apply.
SonderzahlungsGrund CWerbevertrag::PruefeSonderzahlung() {
    Setze(m_bSonderzahlungGeprueft, true);
    CTeam* team = FindeTeam();
    CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    if (!verein || verein->IstComputer() || m_bSonderzahlungGeleistet) return SonderzahlungsGrund::Keiner;
    Setze(m_iSaisonwert, 0);
    // Zufall(31) gives 0 to 30, so the share lies between 20 and 50 percent of the yearly amount.
    const auto ziehe = [this] { Setze(m_u8Sonderzahlungsprozent, 20 + Zufall(31)); };
    const CVereinskapital* kapital = GetFinanzen(verein);
    if (kapital && kapital->GetBilanz(FinanzbuchTyp::FB_IST) < 0) {
        ziehe();
        return SonderzahlungsGrund::Defizit;
    }
    const CLiga* liga = team->GetLigaObjekt();
    // With 18 teams and 3 relegation places, a Platzierung of 15 or more counts as danger.
    if (liga && liga->Platzierung(team->GetId(), TabellenAnsicht::Gesamt) >=
                    liga->GetAnzahlTeams() - liga->GetAnzahlAbstiegsplaetze()) {
        ziehe();
        return SonderzahlungsGrund::Abstiegsgefahr;
    }
    return SonderzahlungsGrund::Keiner;
}

namespace {

/// Keeps the two leading digits: 123456 gives 120000.
std::int64_t ZweiStellen(std::int64_t betrag) {
    // Grows until at most two digits remain in front; the division then cuts off the rest, so the
    // result is never rounded up: 987 gives 980. Amounts below 100 come back unchanged.
    std::int64_t stelle = 1;
    while (betrag / stelle >= 100) stelle *= 10;
    return betrag / stelle * stelle;
}

} // namespace

// Runs the check itself, so callers need not do so first. When forced, it pays without a reason,
// even if the check refused because a payment was already made. For example, 30 percent of 1234567
// is about 370370, which is paid as 370000.
std::int64_t CWerbevertrag::Sonderzahlung(bool erzwungen) {
    const SonderzahlungsGrund grund = PruefeSonderzahlung();
    if (grund == SonderzahlungsGrund::Keiner && !erzwungen) return 0;
    // Replaces a percentage that the check may just have drawn.
    if (erzwungen) Setze(m_u8Sonderzahlungsprozent, 20 + Zufall(31));
    // Set before the amount is known, so a payment that comes to 0 also uses up the season's
    // chance.
    Setze(m_bSonderzahlungGeleistet, true);
    Setze(m_bSaisonaktion, true);
    const std::int64_t betrag = ZweiStellen(
        ZuInt<std::int64_t>(m_u8Sonderzahlungsprozent * static_cast<double>(0.01f) * static_cast<double>(m_i64Betrag)));
    if (betrag == 0) return 0;
    CTeam* team = FindeTeam();
    BucheVereinsgeld(team ? team->GetVereinObjekt() : nullptr, GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR, 0,
                     betrag);
    Setze(m_u8Sonderzahlungsprozent, 0);
    return betrag;
}
