/*
 * Handles a player's offences against club discipline, from the report to the penalty.
 * Disziplinarstrafe records the offence in m_stDisziplinarVerstoss and then follows the club's
 * list: it fines at once, lets the offence go or stores a proposal of matches and money.
 * VerhaengeInterneStrafe measures a penalty against that stored proposal, passes the effects on to
 * player and team and closes the offence, so the offence has to be recorded first. Both work on
 * the same record, whose flag bIstAktuell tells whether it is open.
 */
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Aufstellung.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

namespace {

/// The internal suspension, in matches, proposed for an offence of that grade.
int VorgeschlageneSperre(int grad) {
    switch (grad) {
    case 1: return 3;
    case 2: return 8;
    case 3: return 20;
    default: return 0;
    }
}

/// The fine that stands for one match of suspension: the lower the league and the country, the less a player earns.
int Geldeinheit(const CTeam* team) {
    // A first-level league (0) in a country of class 0 gives l = 1 and c = 0, so 4 * 4 * 100 =
    // 1600 a match; the second level gives 900. Without a team or league l is 5 and the unit is 0.
    const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
    const int stufe = liga ? liga->GetStufe() : -1;
    const int l = stufe >= 0 && stufe <= 3 ? stufe + 1 : 5;
    const CLand* land = liga ? liga->GetLand() : nullptr;
    const int klasse = land ? land->GetLigaKlasse() : 0;
    const int c = klasse == 1 ? 3 : klasse == 2 ? 2 : klasse == 3 ? 1 : 0;
    return (5 - l - c) * (5 - l - c) * 100;
}

} // namespace

void CSpieler::Disziplinarstrafe(std::int32_t grad, std::int32_t verstoss, std::int32_t karte) {
    SDisziplinarVerstoss& v = m_stDisziplinarVerstoss;
    // While an offence is open its grade can only rise: grade 1 after an open grade 2 stays 2 and
    // proposes 8 matches. The old flag must be read here, before it is set below.
    v.eGrad = v.bIstAktuell ? std::max(v.eGrad, grad) : grad;
    v.eKarte = karte;
    v.eVerstoss = verstoss;
    v.bIstAktuell = true;
    v.datum = Heute();
    v.iGeldstrafe = 0;
    v.iSpiele = 0;
    v.iSpielerId = m_iSpielerId;
    const int vorgeschlagen = VorgeschlageneSperre(v.eGrad);
    const CTeam* team = GetTeamObjekt();
    const int einheit = Geldeinheit(team);

    CVerein* verein = GetVereinObjekt();
    CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(verein);
    const SOptionseintrag* regel = teile ? teile->FindeOption(verstoss, karte) : nullptr;
    CUser* user = verein ? GetUser(verein->GetUserId()) : nullptr;
    // An active entry with a cost is fined at once, and an active one without a cost closes the
    // offence. The proposal is drawn only where no active entry applies.
    if (regel && regel->m_u8Aktiv && regel->m_iKosten > 0 && user) {
        VerhaengeKatalogstrafe(*user, *verein, regel->m_iKosten);
    } else if (regel && regel->m_u8Aktiv) {
        // The club's list lets this offence go.
        v.bIstAktuell = false;
    } else {
        if (user) {
            const std::int32_t cotrainer = GetRollenId18(verein);
            if (CEMail* mail = user->AddEMail("EMAIL_DISZIPLINARLISTE_EINTRAG", cotrainer, 0))
                mail->SpielerName(m_iSpielerId).Name(cotrainer);
        }
        // Most of the proposed matches are turned into money.
        v.iSpiele = vorgeschlagen;
        // Each match has a 75 in 100 chance of becoming one unit of money, so matches left plus
        // units always equal the proposal. Of 8 matches about 2 remain; at 900 a unit the other 6
        // make a fine of 5400.
        for (int i = 0; i < vorgeschlagen; ++i) {
            if (Zufall(100) < 75) {
                --v.iSpiele;
                v.iGeldstrafe += einheit;
            }
        }
    }
    MarkChanged(Feld::Verstoss);
}

void CSpieler::VerhaengeKatalogstrafe(CUser& user, CVerein& verein, std::int32_t betrag) {
    const CAngestellte* geschaeftsfuehrer = verein.GetGeschaeftsfuehrer();
    const std::int32_t absender = geschaeftsfuehrer ? geschaeftsfuehrer->GetId() : -1;
    // Works on a copy, because the stored record is what the penalty is measured against.
    SDisziplinarVerstoss strafe = m_stDisziplinarVerstoss;
    strafe.iSpiele = 0;
    strafe.iGeldstrafe = betrag;
    const std::int32_t verstoss = m_stDisziplinarVerstoss.eVerstoss;
    const bool zuHoch = VerhaengeInterneStrafe(strafe) == Strafurteil::ZuHart;
    if (zuHoch) {
        if (CEMail* mail = user.AddEMail("EMAIL_DISZIPLINARSTRAFE_ZU_HOCH", absender, 1)) {
            mail->SpielerName(m_iSpielerId).AddParameter(EMailParameterTyp::Strafe, verstoss).Betrag(betrag);
            mail->Name(absender);
        }
    } else if (CEMail* mail = user.AddEMail("EMAIL_DISZIPLINARSTRAFE_AUTOMATISCH_VERHAENGT", absender, 1)) {
        mail->SpielerName(m_iSpielerId).Betrag(betrag).AddParameter(EMailParameterTyp::Strafe, verstoss);
        mail->Name(absender);
    }
    m_stDisziplinarVerstoss.bIstAktuell = false;
}

int CSpieler::VerhaengeInterneStrafe(const SDisziplinarVerstoss& strafe) {
    CTeam* team = GetTeamObjekt();
    const CVerein* verein = GetVereinObjekt();
    const CUser* user = verein ? GetUser(verein->GetUserId()) : nullptr;
    const int wert = user ? user->GetAutoritaet() : 0;
    const int wochen = strafe.iSpiele;
    const int geld = strafe.iGeldstrafe;

    // A manager of authority makes a suspension count with the player.
    for (int i = 0; i < wochen; ++i)
        if (Zufall(100) < wert * wert) SetMotivation(GetMotivation() + 1);

    const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
    const int stufe = liga ? liga->GetStufe() : 4;
    // Values a week like a match in money: level 1 gives w = 3, thus 900. A proposal of 2 matches
    // and 5400 is worth 7200, the same as 8 weeks without a fine. Without a league only the money
    // is compared. The sums are 64 bits wide because a large fine plus the weeks could exceed an
    // int.
    const int w = stufe >= 0 && stufe <= 3 ? 4 - stufe : 0;
    const std::int64_t ueblich =
        std::int64_t{m_stDisziplinarVerstoss.iSpiele} * w * w * 100 + m_stDisziplinarVerstoss.iGeldstrafe;
    const std::int64_t verhaengt = std::int64_t{wochen} * w * w * 100 + geld;

    int urteil = 0;
    if (verhaengt > ueblich) {
        // The integer division rounds the weeks up to full fives: 1 gives 5, 6 gives 10, 0 stays
        // 0.
        SetMotivation(GetMotivation() + (wochen + 4) / 5 * 5);
        urteil = Strafurteil::ZuHart;
    } else if (verhaengt < ueblich) {
        const int grad = m_stDisziplinarVerstoss.eGrad;
        // Grade and weeks are tested before the draw, so a random number is used up only where
        // discipline is at stake.
        if (team && grad == 3 && wochen < 9 && Zufall(100) < 50) team->SetDisziplin(team->GetDisziplin() - 1);
        if (team && grad == 2 && wochen < 4 && Zufall(100) < 50) team->SetDisziplin(team->GetDisziplin() - 1);
        urteil = Strafurteil::ZuMild;
    } else {
        urteil = wochen == 0 ? Strafurteil::AngemessenOhneSperre
                 : geld != 0 ? Strafurteil::AngemessenSperreUndGeld
                             : Strafurteil::AngemessenSperre;
    }

    SetWochenInterneSperre(wochen);
    // A suspended player leaves the club's line-up, though VerlasseAufstellung keeps him on the
    // pitch of a live match.
    if (wochen > 0 && team) VerlasseAufstellung(TeamArt::Verein);

    if (urteil != Strafurteil::ZuMild && user && team) {
        const int disziplin = ZuInt(team->GetDisziplin() * 1.2);
        // A harsh penalty wins the team over only at half the weeks.
        const int x = (wert - disziplin) * (urteil == Strafurteil::ZuHart ? wochen / 2 : wochen);
        if (GetRandom()->RandRange(0, 100) <= x) team->SetDisziplin(team->GetDisziplin() + 1);
        if (urteil == Strafurteil::ZuHart) team->SetStimmung(team->GetStimmung() - 1);
    }
    m_stDisziplinarVerstoss.bIstAktuell = false;
    MarkChanged(Feld::Verstoss);
    return urteil;
}

// Drops an open offence and a running internal suspension together, without any verdict or effect
// on morale.
void CSpieler::BeendeVereinsstrafen() {
    m_stDisziplinarVerstoss.bIstAktuell = false;
    MarkChanged(Feld::Verstoss);
    SetWochenInterneSperre(0);
}

IVerein* CSpieler::GetVereinInJahr(std::int32_t jahr) const {
    const CStatistikSpielerEwig* statistik = GetStatistikSpielerEwig();
    if (!statistik) return nullptr;
    const std::vector<SSpielerStation> stationen = statistik->Stationen();
    // Searches from the back, so where two stations share a year the one later in the list wins:
    // with 2001-2004 and 2004-0, the year 2004 gives the second. An end of 0 means that he is
    // still there.
    for (auto it = stationen.rbegin(); it != stationen.rend(); ++it)
        if (it->Beginn <= jahr && (it->Ende >= jahr || it->Ende == 0)) return Finde<CVerein>(it->VereinId);
    return nullptr;
}
