// The bids that follow a transfer round: priced, sorted best first, put to human sellers some days later, and carried
// out by an event inside the next transfer window.

#include "contracts/Bewertung.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TransferLogik.h"
#include "events/TransferEreignisse.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Saisonkalender.h"

namespace {

/// With several bidders, no fee below this.
constexpr std::uint32_t kMindestgebot = 2000;
/// A human seller has this long after the last request to answer before the move.
constexpr int kBedenkzeit = 15;

/// Today or a later day of that year, drawn evenly up to `letzter`; the day itself when `letzter` lies before it.
CDatum BisSpaetestens(const CDatum& tag, const CDatum& letzter) {
    if (letzter < tag) return tag;
    return tag + Zufall(static_cast<std::uint32_t>(letzter - tag + 1));
}

} // namespace

void CTransferLogik::ErzeugeTransferanfragen() {
    for (const auto& [spielerId, interessenten] : m_mapInteressenten) ErzeugeAnfragen(spielerId, interessenten);
    m_mapInteressenten.clear();
    VergissInteressenten();
}

void CTransferLogik::ErzeugeAnfragen(std::int32_t spielerId, const std::vector<Interessent>& interessenten) {
    CSpieler* const spieler = Finde<CSpieler>(spielerId);
    if (!spieler || interessenten.empty()) return;

    const CSpielerVertrag* vertrag = nullptr;
    if (spieler->GetVertragLeiheId() != -1) {
        vertrag = spieler->GetLeihvertragObjekt();
    } else {
        // The lookup makes a lost main contract anew; this round treats him as without one.
        vertrag = spieler->GetHauptvertragObjekt();
    }
    const bool endet = !vertrag || vertrag->EndetInDieserSaison();

    const int konkurrenten = static_cast<int>(interessenten.size()) - 1;
    std::vector<STransferanfrage> gebote;
    for (const auto& [teamId, rolle] : interessenten) {
        const CTeam* const team = Finde<CTeam>(teamId);
        STransferanfrage gebot;
        gebot.m_iTeamId = teamId;
        gebot.m_iKaderRolle = rolle;
        if (!endet) {
            gebot.m_u32Betrag =
                static_cast<std::uint32_t>(NVerhandlung::BerechneAbloese(rolle, spieler, team, konkurrenten));
            gebot.m_bAbloese = true;
            if (konkurrenten > 0 && gebot.m_u32Betrag < kMindestgebot - 1) gebot.m_u32Betrag = kMindestgebot;
        } else {
            gebot.m_u32Betrag =
                static_cast<std::uint32_t>(NVerhandlung::BerechneAngebotswert(rolle, team, spieler, konkurrenten));
        }
        gebote.push_back(gebot);
    }
    if (gebote.size() > 1) std::stable_sort(gebote.begin(), gebote.end(), VergleicheAnfragen);

    const CDatum heute = Heute().MitOrdnung(0);
    const Saisonphase phase = GetSaisonphase(Heute());
    const CTeam* const team = vertrag ? vertrag->GetTeamObjekt() : nullptr;
    CDatum letzte = heute;
    const bool mitMenschen =
        team && team->GetTeamTyp() != TeamTyp::Computer && !(endet && phase == Saisonphase::Rueckrunde);
    if (mitMenschen) {
        for (const STransferanfrage& gebot : gebote) {
            CDatum tag = heute;
            tag.SetWochenanfang();
            if (phase == Saisonphase::Wintertransfer)
                tag += 7;
            else
                tag += GetRandom()->Rand() & 1 ? 14 : 7;
            tag += Zufall(5);
            PlaneEreignis<CEreignisTransferanfrageUser>(tag.MitOrdnung(0), spielerId, gebot.m_iTeamId);
            if (tag > letzte) letzte = tag;
        }
        letzte += kBedenkzeit;
    }

    // The move falls in the next window; the agreement may come before it.
    CDatum vollzug, einigung;
    const int jahr = letzte.GetJahr();
    switch (phase) {
    case Saisonphase::Sommertransfer: {
        vollzug = letzte + 1;
        const CDatum fensterEnde(vollzug.GetJahr(), 8, 31);
        if (fensterEnde > vollzug) vollzug += Zufall(static_cast<std::uint32_t>(fensterEnde - vollzug + 1));
        einigung = vollzug;
        if (einigung > CDatum(einigung.GetJahr(), 8, 31)) einigung = CDatum(einigung.GetJahr() + 1, 1, 1);
        break;
    }
    case Saisonphase::Hinrunde:
        vollzug = CDatum(jahr + 1, 1, 1) + Zufall(31);
        einigung = BisSpaetestens(letzte + 1, CDatum((letzte + 1).GetJahr(), 12, 31));
        break;
    case Saisonphase::Wintertransfer:
        vollzug = BisSpaetestens(letzte + 1, CDatum((letzte + 1).GetJahr(), 1, 31));
        einigung = vollzug;
        break;
    case Saisonphase::Rueckrunde:
        vollzug = CDatum(jahr, 7, 1);
        einigung = BisSpaetestens(letzte + 1, CDatum((letzte + 1).GetJahr(), 6, 20));
        break;
    }

    for (STransferanfrage& gebot : gebote) gebot.m_u32Datum = einigung.GetJulianisch();
    m_mapAnfragen[spielerId] = std::move(gebote);
    m_vecAngefragt.push_back(spielerId);
    m_Angefragt.Setze(spielerId);
    PlaneEreignis<CEreignisTransferVollzug>(vollzug.MitOrdnung(0), spielerId);

    if (CTeam* const eigenes = spieler->GetTeamObjekt();
        eigenes && eigenes->GetKaderKlasse() == KaderKlasse::Vereinsteam)
        eigenes->AddTransferkandidat2(spielerId);
}
