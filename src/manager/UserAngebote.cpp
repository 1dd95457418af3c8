// What the board, the banks and other clubs offer a manager, and what he may ask of them.

#include <cmath>
#include <set>

#include "manager/UserUmfeld.h"
#include "people/Praesident.h"

void CUser::WaehleZufallsvereine(std::vector<std::int32_t>& vereinIds) {
    std::vector<std::int32_t> gezogen;
    for (int versuch = 0; versuch < 100 && vereinIds.size() < 4; ++versuch) {
        const std::int32_t teamId = m_aiAngebotspool[Zufall(10)];
        if (teamId == -1 || Enthaelt(gezogen, teamId)) continue;
        const CTeam* team = Finde<CTeam>(teamId);
        if (!team || team->GetKaderKlasse() == KaderKlasse::Jugend || !team->GetLiga() || team->GetLigaStufe() >= 5)
            continue;
        gezogen.push_back(teamId);
        vereinIds.push_back(team->GetVereinId());
    }
}

void CUser::BerechneVereinsangebote(std::vector<SKaufangebot>& angebote) const {
    angebote.clear();
    for (const std::int32_t vereinId : m_viVereinsangebote) {
        const CVerein* verein = Finde<CVerein>(vereinId);
        if (!verein) continue;
        std::uint32_t preis = static_cast<std::uint32_t>(verein->GetFinanzStufe()) * 600000u;
        if (const CStadion* stadion = verein->GetStadionFuer(true))
            preis += static_cast<std::uint32_t>(stadion->GetKapazitaet(true)) * 600u;
        // A second-tier club is dearer: promotion is within its reach.
        if (const CTeam* profis = Finde<CTeam>(verein->GetProfisId()); profis && profis->GetLigaStufe() == 2)
            preis = preis * 16u / 9u;
        angebote.push_back({vereinId, preis});
    }
}

void CUser::GetKreditangebote(std::vector<SKreditangebot>& angebote) const {
    const CVerein* verein = GetVereinObjekt();
    if (!verein || !GetVereinsbestandteileUser(verein)) return;
    const std::int64_t rest = static_cast<std::int64_t>(GetStadionneubauKosten()) -
                              static_cast<std::int64_t>(GetStadionneubauZuschuss()) -
                              static_cast<std::int64_t>(0.8 * static_cast<double>(verein->GetVereinskapital()));
    // Nothing left to finance: the banks have nothing to offer.
    if (rest <= 0) return;
    const float betrag = static_cast<float>(static_cast<std::uint32_t>(rest));
    struct SKonditionen {
        std::uint8_t jahre;
        std::uint8_t zinsPromille;
    };
    static constexpr SKonditionen kKonditionen[3] = {{5, 60}, {10, 70}, {20, 75}};
    for (const SKonditionen& k : kKonditionen) {
        const float q = 1.0f + static_cast<float>(k.zinsPromille) * 0.001f;
        const float qn = std::pow(q, static_cast<float>(k.jahre));
        const float jahresrate = (q - 1.0f) * qn * betrag / (qn - 1.0f);
        const auto monatsrate = static_cast<std::int32_t>(jahresrate * 0.083333336f);
        SKreditangebot angebot;
        angebot.m_fBetrag = betrag;
        angebot.m_u8Jahre = k.jahre;
        angebot.m_u8ZinsPromille = k.zinsPromille;
        angebot.m_fMonatsrate = static_cast<float>(static_cast<std::uint32_t>(monatsrate));
        angebote.push_back(angebot);
    }
}

std::int32_t CUser::PruefeSondervertrag() {
    CTrainerVertrag* vertrag = GetLaufenderVertrag();
    const CVerein* verein = GetVereinObjekt();
    if (!vertrag || !verein) return 4;
    const CDatum seit = GetAngestelltSeit();
    int jahre = Heute().GetJahr() - seit.GetJahr();
    if (Heute().GetTagImJahr() < seit.GetTagImJahr()) --jahre;
    const auto* praesident = static_cast<const CPraesident*>(verein->GetPraesident());
    const int p = praesident ? praesident->CAngestellte::GetId() % 10 : -1;
    int international = 0, pokale = 0, meisterschaften = 0;
    GetDreifachzaehler(verein->GetId(), international, pokale, meisterschaften);
    const int titel = international + pokale + meisterschaften;
    if (vertrag->GetStatus() == 1) return 5;
    const bool praesidentGeneigt = p >= 1 && p <= 4;
    if (jahre > 5 && titel > 2 && praesidentGeneigt) {
        vertrag->SetStatus(1);
        return 0;
    }
    if (jahre > 10 && praesidentGeneigt) {
        vertrag->SetStatus(1);
        return 1;
    }
    if (vertrag->GetLaufzeit() == 0) return 2;
    const int vertrauen = verein->GetVorstandsvertrauen();
    if (vertrauen >= 86) return 3;
    return vertrauen > 64 ? 6 : 4;
}
