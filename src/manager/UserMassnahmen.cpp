// What a manager does once a season to stir his team, and what he promises it.

#include "contracts/SpielerVertrag.h"
#include "manager/UserUmfeld.h"

std::int32_t CUser::EinmaligeMassnahme(std::int32_t massnahme) {
    MarkChanged();
    if (massnahme < 0) return 0;
    if (massnahme > 4) return 4;
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << massnahme);
    if (m_u8Zusatzflags & bit) return 0;
    CVerein* verein = GetVereinObjekt();
    CTeam* team = GetProfis();
    const auto vertrauen = [&](int um) {
        if (verein) verein->SetVorstandsvertrauen(verein->GetVorstandsvertrauen() + um);
    };
    switch (massnahme) {
    case 0:
        // Without a contract there is nothing to put at stake.
        if (!GetLaufenderVertrag()) return 1;
        vertrauen(-5);
        Speichere(m_u8Zusatzflags, static_cast<std::uint8_t>(m_u8Zusatzflags | bit));
        return 4;
    case 1: {
        Speichere(m_u8Zusatzflags, static_cast<std::uint8_t>(m_u8Zusatzflags | bit));
        if (!team) return 2;
        const CLiga* liga = team->GetLigaObjekt();
        // Early in the season, or while the league has no season under way, there is no table to talk about.
        if (!liga || !liga->LaeuftSaison() || liga->GetAktuellerSpieltag() < 4) {
            team->AendereStimmung(-1);
            return 2;
        }
        if (team->IstSaisonzielErreicht(ZielBereich{}, 0, false)) {
            team->AendereStimmung(-2);
            return 3;
        }
        team->AendereStimmung(-1);
        for (CSpieler* spieler : team->Spieler()) spieler->SetMotivation(spieler->GetMotivation() + 2);
        return 4;
    }
    case 2:
        Speichere(m_u8Zusatzflags, static_cast<std::uint8_t>(m_u8Zusatzflags | bit));
        vertrauen(-10);
        if (CAngestellte* opposition = verein ? verein->FindAngestellter(AufgabenTyp::Oppositionschef) : nullptr)
            // The opposition's influence runs from 1 to 100, not over the staff's competence grades.
            opposition->SetKompetenzDirekt(opposition->GetKompetenz() + 5);
        return 4;
    case 3:
        Speichere(m_u8Zusatzflags, static_cast<std::uint8_t>(m_u8Zusatzflags | bit));
        if (team)
            for (CSpieler* spieler : team->Spieler()) {
                spieler->SetForm(spieler->GetForm() + 1);
                spieler->SetMotivation(spieler->GetMotivation() + 1);
            }
        return 4;
    default: {
        Speichere(m_u8Zusatzflags, static_cast<std::uint8_t>(m_u8Zusatzflags | bit));
        SetBekanntheit(m_u8Bekanntheit + 1);
        SetAnsehen(m_u8Ansehen - 1);
        if (team) {
            SNaechstesSpiel spiel;
            team->GetNaechstesSpiel(spiel, false);
            const CTeam* gegner = Finde<CTeam>(spiel.m_iGegnerId);
            const CVerein* gegnerverein = gegner ? gegner->GetVereinObjekt() : nullptr;
            if (CUser* anderer = gegnerverein ? gegnerverein->GetUserObjekt() : nullptr)
                if (anderer != this) anderer->SetAnsehen(anderer->m_u8Ansehen - 3);
        }
        return 4;
    }
    }
}

void CUser::Mannschaftsversprechen() {
    CVerein* verein = GetVereinObjekt();
    CTeam* team = GetProfis();
    // The promise holds to the season's end, so it is made once a season: a second would only buy the board's
    // confidence, his standing and the team's discipline over again.
    if (!verein || !team || (m_u8Zusatzflags & kMannschaftsversprechenGegeben)) return;
    Speichere(m_u8Zusatzflags, static_cast<std::uint8_t>(m_u8Zusatzflags | kMannschaftsversprechenGegeben));
    const std::uint32_t ende = GetSaisonende(true).GetJulianisch();
    const std::uint32_t heute = Heute().GetJulianisch();
    // Whole weeks, a week begun counting as one.
    const std::uint32_t wochen = ende > heute ? (ende - heute + 6) / 7 : 0;
    std::vector<CSpieler*> spieler;
    const auto nimm = [&](std::int32_t id) {
        CSpieler* einer = Finde<CSpieler>(id);
        if (einer && std::find(spieler.begin(), spieler.end(), einer) == spieler.end()) spieler.push_back(einer);
    };
    nimm(team->GetKapitaenId());
    for (CSpieler* einer : team->Spieler())
        if (einer->HatEigenschaft(Eigenschaft::Skandalnudel)) nimm(einer->GetId());
    nimm(team->GetMannschaftsratId(static_cast<std::uint8_t>(Zufall(3))));
    for (CSpieler* einer : spieler) einer->SetVersprechen(static_cast<int>(wochen));
    // Those who speak for the team are promised to stay until the season's end at least. The promise holds a
    // shorter contract until then; it never cuts a longer one short.
    for (CSpieler* einer : spieler) {
        // A missing main contract is made once: his ID is read as it stands, for looking the contract up would
        // already replace a lost one.
        if (const std::int32_t haupt = einer->GetVertragHauptId();
            !einer->GetLeihvertragObjekt() && (haupt == -1 || !Finde<CSpielerVertrag>(haupt)))
            einer->CreateHauptvertrag();
        CSpielerVertrag* vertrag = einer->GetAktuellerVertrag();
        if (vertrag && vertrag->GetDatumBis() < ende) vertrag->SetDatumBis(ende);
    }
    team->SetDisziplin(std::clamp(team->GetDisziplin() + 5, 1, 12));
    SetAnsehen(m_u8Ansehen + 10);
    team->SetStimmung(std::clamp(team->GetStimmung() + 1, 1, 12));
    verein->SetVorstandsvertrauen(std::min(verein->GetVorstandsvertrauen() + 10, 100));
}
