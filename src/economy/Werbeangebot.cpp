#include "economy/Werbeangebot.h"

#include "clubs/Verein.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Angestellte.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

namespace {

/// A new offer is made only this close to the end of a contract that runs out.
constexpr int TAGE_VOR_VERTRAGSENDE = 90;

const CWerbevertrag* BestehenderVertrag(const CTeam& team, WerbevertragArt art, std::int32_t userId) {
    switch (art) {
    case WerbevertragArt::HAUPTSPONSOR: return team.GetHauptsponsorVertragObjekt();
    case WerbevertragArt::NEBENSPONSOR: {
        const CWerbevertrag* erster = Finde<CWerbevertrag>(team.GetNebensponsorVertrag1Id());
        return erster && erster->GetLaufzeit() > 1 ? Finde<CWerbevertrag>(team.GetNebensponsorVertrag2Id()) : erster;
    }
    case WerbevertragArt::AUSRUESTER: return team.GetAusruesterVertragObjekt();
    case WerbevertragArt::BANDENWERBUNG: return Finde<CWerbevertrag>(team.GetBandenwerbungVertragId());
    case WerbevertragArt::PERSOENLICHER_SPONSOR: {
        const CUser* user = GetUser(userId);
        return user ? Finde<CWerbevertrag>(user->GetWerbevertragId()) : nullptr;
    }
    default: return nullptr;
    }
}

CWerbepartner* WaehleFirma(CLand& land, WerbevertragArt art, int stufe) {
    switch (art) {
    case WerbevertragArt::HAUPTSPONSOR:
    case WerbevertragArt::NEBENSPONSOR:
    case WerbevertragArt::AUSRUESTER: return land.GetNaechstenWerbepartner(stufe, Zahl(art));
    case WerbevertragArt::BANDENWERBUNG: return CWerbepartner::WaehlePartner(art, stufe, &land);
    case WerbevertragArt::PERSOENLICHER_SPONSOR:
        return land.GetNaechstenWerbepartner(stufe, Zahl(WerbevertragArt::AUSRUESTER));
    default: return nullptr;
    }
}

bool IstFrei(std::int32_t id) { return id == -1; }

} // namespace

CWerbeangebot* CWerbeangebot::Create() {
    CWerbeangebot* angebot = Verwaltung<CWerbeangebot>().AddNew(std::make_unique<CWerbeangebot>());
    // The IDs start again with every season: an offer of the season before that the clients still hold under this
    // ID is replaced there by the new one's full record, and must not be removed after it.
    const int id = angebot->GetId();
    Verwaltung<CWerbeangebot>().GetGeloeschteIds().VergissFalls([id](int entfernt) { return entfernt == id; });
    angebot->MarkChanged();
    return angebot;
}

IWerbepartner* CWerbeangebot::GetWerbepartner() const { return Finde<CWerbepartner>(m_iWerbepartnerId); }

ITeam* CWerbeangebot::GetTeam() const { return FindeTeam(); }

CWerbeangebot* CWerbeangebot::ErstelleAngebot(std::int32_t teamId, WerbevertragArt art, std::int32_t userId) {
    CTeam* team = Finde<CTeam>(teamId);
    if (!team || team->GetTeamTyp() != TeamTyp::UserProfis) return nullptr;
    CLand* land = team->GetLand();
    const CLiga* liga = team->GetLigaObjekt();
    const int stufe = liga ? liga->GetStufe() : 3;

    if (const CWerbevertrag* vertrag = BestehenderVertrag(*team, art, userId)) {
        if (vertrag->GetLaufzeit() > 1) return nullptr;
        if (GetSaisonende(true) - Heute() > TAGE_VOR_VERTRAGSENDE) return nullptr;
    }

    int offene = 0;
    for (CWerbeangebot* angebot : Verwaltung<CWerbeangebot>()) {
        if (angebot->m_eArt != art || angebot->m_iTeamId != teamId) continue;
        if (!angebot->m_bAbgelehnt && !angebot->m_bBedenkzeit) return angebot->m_bAngenommen ? nullptr : angebot;
        ++offene;
    }
    if (!land) return nullptr;
    if (offene == 0 && Zahl(art) >= 1 && Zahl(art) <= 3) land->FuelleWerbepartnerPool(Zahl(art), stufe);
    CWerbepartner* firma = WaehleFirma(*land, art, stufe);
    if (!firma) return nullptr;

    CWerbeangebot* angebot = Create();
    angebot->m_iTeamId = teamId;
    angebot->m_iWerbepartnerId = firma->GetId();
    angebot->m_eArt = art;
    angebot->m_iUserId = userId;
    angebot->BerechneKonditionen();
    return angebot;
}

void CWerbeangebot::UebernimmAntwort(const SSponsorAntwort& antwort) {
    m_i64Betrag = antwort.m_iBetrag;
    m_u8Laufzeit = antwort.m_u8Laufzeit;
    m_iLigaPraemie = antwort.m_iLigaPraemie;
    m_iIntPokalPraemie = antwort.m_iIntPokalPraemie;
    m_iPokalPraemie = antwort.m_iPokalPraemie;
    m_au8Klauseln = antwort.m_au8Klauseln;
    m_iZusatzleistung = antwort.m_iZusatzleistung;
    m_u8Zielplatz = antwort.m_u8Zielplatz;
    m_bAbgelehnt = antwort.m_bAbgelehnt != 0;
    m_bAngenommen = antwort.m_bAngenommen != 0;
    m_iManagerHandgeld = antwort.m_iManagerHandgeld;
    m_bBedenkzeit = antwort.m_bBedenkzeit != 0;
    MarkChanged();
}

bool CWerbeangebot::SchliesseVertrag(CTeam* team) const {
    const auto schliesse = [&] {
        CWerbevertrag* vertrag = CWerbevertrag::Create();
        vertrag->InitAusAngebot(this);
        return vertrag->GetId();
    };
    switch (m_eArt) {
    case WerbevertragArt::HAUPTSPONSOR:
        if (!IstFrei(team->GetHauptsponsorVertragId())) return false;
        team->SetHauptsponsorVertrag(schliesse());
        return true;
    case WerbevertragArt::NEBENSPONSOR:
        if (IstFrei(team->GetNebensponsorVertrag1Id()))
            team->SetNebensponsorVertrag1(schliesse());
        else if (IstFrei(team->GetNebensponsorVertrag2Id()))
            team->SetNebensponsorVertrag2(schliesse());
        else
            return false;
        return true;
    case WerbevertragArt::AUSRUESTER:
        if (!IstFrei(team->GetAusruesterVertragId())) return false;
        team->SetAusruesterVertrag(schliesse());
        return true;
    case WerbevertragArt::BANDENWERBUNG:
        if (!IstFrei(team->GetBandenwerbungVertragId())) return false;
        team->SetBandenwerbungVertrag(schliesse());
        return true;
    default: return false;
    }
}

void CWerbeangebot::VerarbeiteAntwort() {
    CTeam* team = FindeTeam();
    CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    if (!verein) return;
    CUser* user = verein->GetUserObjekt();
    const bool profis = team->GetId() == verein->GetProfisId();

    if (m_bAbgelehnt && !m_bAngenommen) {
        if (user) user->EntferneWerbeangebot(m_iId);
        Verwaltung<CWerbeangebot>().Remove(m_iId);
        return;
    }
    if (m_bBedenkzeit && profis && user) user->AddWerbeangebot(m_iId);
    if (!m_bAngenommen) return;

    const std::int32_t monate = CVereinskapital::RestMonate();
    if (m_iZusatzleistung == Zusatzleistung::ManagerHandgeld && profis && user) user->AddPrivatgeld(m_iManagerHandgeld);
    if (m_eArt == WerbevertragArt::PERSOENLICHER_SPONSOR || !SchliesseVertrag(team)) return;

    std::int64_t ersteZahlung = 0;
    if (m_eArt == WerbevertragArt::HAUPTSPONSOR)
        ersteZahlung = ZuInt<std::int64_t>(static_cast<float>(m_i64Betrag));
    else
        ersteZahlung = ZuInt<std::int64_t>(
            static_cast<float>(static_cast<double>(m_i64Betrag) * static_cast<double>(1.0f / 12.0f) * monate));
    BucheVereinsgeld(verein, GetFinanzkategorie(m_eArt), 0, ersteZahlung);
    Verwaltung<CWerbeangebot>().Remove(m_iId);
}

void CWerbeangebot::Annehmen() {
    // Only an offer that stands is taken: one accepted before would pay the manager's signing bonus again, and one
    // that he declined or the firm withdrew is no longer made.
    if (m_bAngenommen || m_bAbgelehnt) return;
    Setze(m_bAngenommen, true);
    Setze(m_bBedenkzeit, false);
    CTeam* team = FindeTeam();
    CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    CUser* user = verein ? verein->GetUserObjekt() : nullptr;
    if (user) {
        const int freieNebenplaetze =
            IstFrei(team->GetNebensponsorVertrag1Id()) + IstFrei(team->GetNebensponsorVertrag2Id());
        // Both secondary slots free: another offer of the kind may still fill the second one.
        if (m_eArt != WerbevertragArt::NEBENSPONSOR || freieNebenplaetze == 1)
            user->EntferneWerbeangeboteMitWert(m_eArt);
    }
    VerarbeiteAntwort();
}

void CWerbeangebot::PruefeOffeneAngebote() {
    for (CUser* user : AlleUser()) {
        std::vector<std::int32_t> erledigt;
        for (const std::int32_t id : user->m_viEigeneWerbeangebote) {
            CWerbeangebot* angebot = Finde<CWerbeangebot>(id);
            // An offer that is gone leaves the list too: the IDs start again with every season, and a later offer,
            // maybe another manager's, would be taken for it.
            if (!angebot || !angebot->m_bBedenkzeit) {
                erledigt.push_back(id);
                continue;
            }
            if (Zufall(101) > 20) continue;
            angebot->Setze(angebot->m_bAbgelehnt, true);
            erledigt.push_back(id);
            CVerein* verein = user->GetVereinObjekt();
            if (const CAngestellte* direktor = verein ? verein->GetGeschaeftsfuehrer() : nullptr) {
                user->AddEMail("EMAIL_SPONSOR_ANGEBOT_ZURUECKGEZOGEN", direktor->GetId(), 1)
                    ->AddParameter(EMailParameterTyp::Sponsor, angebot->m_iWerbepartnerId)
                    .Name(direktor->GetId());
            }
        }
        for (const std::int32_t id : erledigt) user->EntferneWerbeangebot(id);
    }
}

void CWerbeangebot::Saisonende() {
    for (CWerbeangebot* angebot : Verwaltung<CWerbeangebot>()) {
        if (!angebot->m_bAngenommen && !angebot->m_bAbgelehnt && !angebot->m_bReserve && angebot->m_iUserId != 0)
            Verwaltung<CWerbeangebot>().Remove(angebot->m_iId);
    }
    for (CWerbeangebot* angebot : Verwaltung<CWerbeangebot>()) {
        if (angebot->m_bAbgelehnt) Verwaltung<CWerbeangebot>().Remove(angebot->m_iId);
    }
}

void CWerbeangebot::Saisonstart() {
    for (CWerbeangebot* angebot : Verwaltung<CWerbeangebot>()) {
        CTeam* team = angebot->m_bAngenommen ? angebot->FindeTeam() : nullptr;
        if (!team) continue;
        if (angebot->m_eArt != WerbevertragArt::PERSOENLICHER_SPONSOR) {
            angebot->SchliesseVertrag(team);
            continue;
        }
        // The manager is the one of the offer's user ID: the list of managers also takes a small number for a place
        // in it, and would give the sponsor to whichever manager stood there.
        CUser* user = GetUser(angebot->m_iUserId);
        if (!user || user->GetId() != angebot->m_iUserId || Finde<CWerbevertrag>(user->GetWerbevertragId())) continue;
        CWerbevertrag* vertrag = CWerbevertrag::Create();
        vertrag->InitAusAngebot(angebot);
        user->m_iWerbevertragId = vertrag->GetId();
        user->MarkChanged();
    }
    // No offer lives across a season start. The clients drop them as they drop any removed object; the numbering
    // starts again.
    for (const CWerbeangebot* angebot : Verwaltung<CWerbeangebot>())
        Verwaltung<CWerbeangebot>().GetGeloeschteIds().Merke(angebot->m_iId);
    Verwaltung<CWerbeangebot>().Clear();
}

template <class Archiv>
void CWerbeangebot::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Werbeangebot);
    a(m_iId, m_iWerbepartnerId, m_iUserId, m_iTeamId, m_i64Betrag, m_eArt, m_u8Laufzeit, m_bAbgelehnt, m_bAngenommen,
      m_bReserve, m_bVorgelegt, m_iLigaPraemie, m_iIntPokalPraemie, m_iPokalPraemie, m_au8Klauseln, m_bBedenkzeit,
      m_iZusatzleistung, m_u8Zielplatz, m_iManagerHandgeld);
    // The yearly amount is booked on the club: one beyond what its books can hold would carry them past their limits.
    if constexpr (Archiv::LIEST) a.Pruefe(CVereinskapital::BetragImRahmen(m_i64Betrag));
    // The deal is of one of the kinds, which the front end is given as it stands.
    a.Pruefe(Zahl(m_eArt) >= Zahl(WerbevertragArt::KEINE) &&
             Zahl(m_eArt) <= Zahl(WerbevertragArt::PERSOENLICHER_SPONSOR));
}

void CWerbeangebot::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CWerbeangebot::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}
