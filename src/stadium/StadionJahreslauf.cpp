/*
 * Ages a stadium by weeks and seasons. The weekly steps renew the pitch, book upkeep and count
 * down building work, reports, blocks under construction and the ticket sales history. Wear lowers
 * the pitch of user clubs in between, while the season change ages the blocks and the season start
 * books their maintenance.
 */
#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "stadium/Bauarbeiten.h"
#include "stadium/Stadion.h"
#include "teams/Team.h"
#include "world/Land.h"

namespace {

/// The pitch of a computer club follows the months, from January on.
constexpr int RASEN_IM_MONAT[12] = {65, 60, 60, 60, 60, 80, 100, 90, 80, 70, 60, 55};

bool IstUserVerein(const CVerein* verein) {
    const ITeam* profis = verein ? verein->GetProfis() : nullptr;
    return profis && profis->GetTeamTyp() == TeamTyp::UserProfis;
}

} // namespace

void CStadion::RasenWoche() {
    const CVerein* verein = GetVereinObjekt();
    if (IstUserVerein(verein)) {
        if (verein->FindAngestellter(AufgabenTyp::Platzwart))
            m_u8Rasenzustand = static_cast<std::uint8_t>(std::min(m_u8Rasenzustand + 2, 100));
    } else {
        const ILand* land = verein ? verein->GetLand() : nullptr;
        // With January as month 1, (1 + 11) % 12 gives index 0. In a country with a shifted season
        // (1 + 5) % 12 gives 6, so January there has the pitch of July.
        const int zustand = RASEN_IM_MONAT[(Heute().GetMonat() + (land && land->IstSaisonVersetzt() ? 5 : 11)) % 12];
        // The highest table value below 100 is 90, which leaves room for the random addition; a
        // full 100 gets none.
        m_u8Rasenzustand = static_cast<std::uint8_t>(zustand < 100 ? zustand + Zufall(11) : zustand);
    }
    m_u8Wochenwert = 0;
    MarkChanged(Feld::Rasenzustand, Feld::Wochenwert);
}

void CStadion::RasenAbnutzung(bool starkBeansprucht) {
    const CVerein* verein = GetVereinObjekt();
    if (!IstUserVerein(verein)) return;
    const ILand* land = verein->GetLand();
    const bool nass =
        land && IstEinsVon(land->GetWetter(), WetterTyp::LeichterRegen, WetterTyp::StarkerRegen, WetterTyp::Schnee);
    const int vorher = GetRasenklasse();
    // The difference is signed, so 4 - 6 - 2 = -4 is raised to 0 before the cast instead of
    // wrapping in the unsigned byte.
    SetRasenzustand(
        static_cast<std::uint8_t>(std::max(m_u8Rasenzustand - (nass ? 6 : 5) - (starkBeansprucht ? 2 : 0), 0)));
    const int nachher = GetRasenklasse();

    CUser* user = verein->GetUserObjekt();
    // A higher class is a worse pitch. The mail goes out only when this wear has crossed a class
    // boundary, and not for classes above 4.
    if (user && nachher > vorher && nachher <= 4) {
        const int cotrainer = verein->GetAngestellterId(AufgabenTyp::Cotrainer);
        user->AddEMail("EMAIL_RASENZUSTAND_VERSCHLECHERT", cotrainer, 0)
            ->AddParameter(EMailParameterTyp::Rasen, nachher)
            .Name(cotrainer);
    }
}

void CStadion::Wochenwechsel() {
    // One weekly run a month falls on days 1 to 7, so upkeep is monthly. With 50,000 places and
    // both facilities it is 10,000 + 350 + 500 = 10,850.
    if (Heute().GetTag() <= 7) {
        Buche(GFTKategorie::GFT_STADION_VEREINSGELAENDE_UNTERHALT,
              -(GetKapazitaet(true) / 5 + (m_bAnlage1 ? 350 : 0) + (m_bAnlage3 ? 500 : 0)));
    }
    ZaehleWocheAb(m_vMassnahmen, &SBaumassnahme::m_u8Restwochen,
                  [this](const SBaumassnahme& massnahme) { BeendeMassnahme(massnahme.m_eArt); });
    ZaehleWocheAb(m_vMeldungen, &SBaumeldung::m_u16Restwochen, [this](SBaumeldung& meldung) {
        meldung.m_iStadionId = m_iId;
        MeldeFertigstellung(GetVereinObjekt(), meldung);
    });
    for (SStadionBlock& block : m_aBlock) {
        if (block.m_u8ImBau && ZaehleWocheAb(block.m_u8Bauwochen)) block.m_u8ImBau = 0;
    }
    m_Gelaende.Wochenablauf();

    // The run that lowers the count from 1 to 0 takes the other branch, so the history is cleared
    // one week later.
    if (m_u8TerminWochen == 0 && !m_vTermine.empty() && !m_vTerminWerte.empty()) {
        m_vTermine.clear();
        m_vTerminWerte.clear();
    } else {
        Setze(m_u8TerminWochen, m_u8TerminWochen - 1, Feld::TerminWochen);
    }
    MarkChanged(Feld::Bloecke);
}

void CStadion::Saisonwechsel() {
    m_bWertE = false;
    for (SStadionBlock& block : m_aBlock) {
        for (std::uint8_t& alter : block.m_au8Alter) {
            // The age stays at 255, since one more step would wrap it to 0 and make the block new.
            if (alter < UINT8_MAX) ++alter;
        }
    }
    MarkChanged(Feld::Bloecke);
}

void CStadion::Saisonstart() {
    std::int64_t kosten = 0;
    for (const SStadionBlock& block : m_aBlock) kosten += GetInstandhaltung(block);
    Buche(GFTKategorie::GFT_STADION_VEREINSGELAENDE_INSTANDHALTUNG, -kosten);
    m_Gelaende.Saisonstart();
    MarkChanged();
}
