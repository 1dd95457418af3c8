// What the board, the banks and other clubs offer a manager, and what he may ask of them.

#include <algorithm>
#include <cmath>
#include <set>

#include "manager/UserUmfeld.h"
#include "people/Praesident.h"
#include "stadium/Stadionnamevertrag.h"
#include "teams/Finanzlage.h"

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
    // A front end's look: the financial levels that it reads store nothing.
    const CNurAngesehen angesehen;
    angebote.clear();
    for (const std::int32_t vereinId : m_viVereinsangebote) {
        const CVerein* verein = Finde<CVerein>(vereinId);
        if (!verein) continue;
        // Worked out beyond 32 bits: a great stadium's price times 16 passes them. A price beyond what the offer
        // holds is the most it holds.
        std::uint64_t preis = std::uint64_t{verein->FinanzStufe()} * 600000u;
        if (const CStadion* stadion = verein->GetStadionFuer(true))
            preis += static_cast<std::uint64_t>(std::max(stadion->GetKapazitaet(true), 0)) * 600u;
        // A second-tier club is dearer: promotion is within its reach.
        if (const CTeam* profis = Finde<CTeam>(verein->GetProfisId()); profis && profis->GetLigaStufe() == 2)
            preis = preis * 16u / 9u;
        angebote.push_back({vereinId, static_cast<std::uint32_t>(std::min<std::uint64_t>(preis, UINT32_MAX))});
    }
}

void CUser::GetKreditangebote(std::vector<SKreditangebot>& angebote) const {
    // A front end's look: the financial levels that it reads store nothing.
    const CNurAngesehen angesehen;
    const CVerein* verein = GetVereinObjekt();
    if (!verein || !GetVereinsbestandteileUser(verein)) return;
    const std::int64_t rest = static_cast<std::int64_t>(GetStadionneubauKosten()) -
                              static_cast<std::int64_t>(GetStadionneubauZuschuss()) -
                              ZuInt<std::int64_t>(0.8 * static_cast<double>(verein->Vereinskapital()));
    // Nothing left to finance: the banks have nothing to offer.
    if (rest <= 0) return;
    // A club deep in debt has more to finance than an offer holds: the banks offer the most it does, where a sum cut
    // to 32 bits would be some small remainder of it.
    const float betrag = static_cast<float>(std::min<std::int64_t>(rest, UINT32_MAX));
    struct SKonditionen {
        std::uint8_t jahre;
        std::uint8_t zinsPromille;
    };
    static constexpr SKonditionen kKonditionen[3] = {{5, 60}, {10, 70}, {20, 75}};
    for (const SKonditionen& k : kKonditionen) {
        const float q = 1.0f + static_cast<float>(k.zinsPromille) * 0.001f;
        const float qn = std::pow(q, static_cast<float>(k.jahre));
        const float jahresrate = (q - 1.0f) * qn * betrag / (qn - 1.0f);
        const auto monatsrate = ZuInt<std::int32_t>(jahresrate * 0.083333336f);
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
    if (vertrag->GetStatus() == Vertragsklausel::Sondervertrag) return 5;
    const bool praesidentGeneigt = p >= 1 && p <= 4;
    if (jahre > 5 && titel > 2 && praesidentGeneigt) {
        vertrag->SetStatus(Vertragsklausel::Sondervertrag);
        return 0;
    }
    if (jahre > 10 && praesidentGeneigt) {
        vertrag->SetStatus(Vertragsklausel::Sondervertrag);
        return 1;
    }
    if (vertrag->GetLaufzeit() == 0) return 2;
    const int vertrauen = verein->GetVorstandsvertrauen();
    if (vertrauen >= 86) return 3;
    return vertrauen > 64 ? 6 : 4;
}

namespace {

// The naming-rights contract that covers a stadium: the one it holds, else any sold by a club that plays there.
const CStadionnamevertrag* NamensvertragFuer(const CStadion& stadion, std::int32_t stadionId) {
    if (const CStadionnamevertrag* eigener = Finde<CStadionnamevertrag>(stadion.GetNamensvertragId())) return eigener;
    for (const CStadionnamevertrag* vertrag : Verwaltung<CStadionnamevertrag>())
        if (vertrag->GetStadionId() == stadionId) return vertrag;
    return nullptr;
}

} // namespace

std::int32_t CUser::PruefeStadionnamensrechte() const {
    const CVerein* verein = GetVereinObjekt();
    if (!verein) return 1;
    const std::int32_t stadionId = verein->GetStadionIdFuer(true);
    if (stadionId != -1) {
        for (const CStadionnamevertrag* vertrag : Verwaltung<CStadionnamevertrag>()) {
            const CVerein* verkaeufer = Finde<CVerein>(vertrag->GetVereinsId());
            if (verkaeufer && verkaeufer->GetStadionId() == stadionId) return 6;
        }
    }
    if (const CStadion* stadion = verein->GetStadionFuer(true); stadion && stadion->GetNamensvertragId() != -1)
        return 6;
    if (m_bEinmalbefehl) return 7;
    // A club without a president has nobody to sign the sale.
    const auto* praesident = static_cast<const CPraesident*>(verein->GetPraesident());
    if (!praesident || praesident->CAngestellte::GetId() % 5 == 0) return 1;
    const CTeam* profis = GetProfis();
    const int stufe = profis ? profis->GetLigaStufe() : 5;
    if (stufe != 0 && stufe != 1) return 2;
    CDatum vorEinemJahr = Heute();
    if (vorEinemJahr.AddJahre(-1) < GetAngestelltSeit()) return 3;
    if (!IstZielErreicht(GetProfis(), 0)) return 4;
    return verein->GetVorstandsvertrauen() < 75 ? 5 : 0;
}

void CUser::GetStadionnamensvertrag(SNamensvertragInfo& info) const {
    const CVerein* verein = GetVereinObjekt();
    const CStadion* stadion = verein ? verein->GetStadionFuer(true) : nullptr;
    if (!stadion) return;
    const CStadionnamevertrag* vertrag = NamensvertragFuer(*stadion, verein->GetStadionIdFuer(true));
    if (!vertrag) return;
    info.m_wstrName = vertrag->GetNeuerName();
    info.m_iVertragId = vertrag->GetId();
    info.m_iBetrag = vertrag->GetJahresbetrag();
    info.m_iLaufzeit = vertrag->GetLaufzeit();
    info.m_u32Beginn = static_cast<std::uint32_t>(vertrag->GetRestlaufzeit());
}

void CUser::GetSprachkurse(std::vector<std::int32_t>& arten) const {
    // The languages most widely taught, offered whatever the world holds.
    static constexpr std::int32_t kWeltsprachen[] = {11, 16, 13, 51, 24};
    std::set<std::int32_t> sprachen;
    for (const std::int32_t sprache : kWeltsprachen)
        if (!SprichtSprache(sprache)) sprachen.insert(sprache);
    for (const CLand* land : Verwaltung<CLand>()) {
        if (!land->IstSpielbar() || !land->GetLandDaten()) continue;
        const std::int32_t sprache = land->GetLandDaten()->m_iSprache;
        if (!SprichtSprache(sprache)) sprachen.insert(sprache);
    }
    for (const std::int32_t sprache : sprachen) arten.push_back(sprache + 26);
}

std::int64_t CUser::BerechneStadionfinanzierung() const {
    const CVerein* verein = GetVereinObjekt();
    if (!verein || !GetVereinsbestandteileUser(verein)) return 0;
    const auto offen =
        static_cast<std::uint32_t>(GetStadionneubauKosten() - static_cast<std::int32_t>(GetStadionneubauZuschuss()));
    std::int64_t kredit = 0;
    for (const SKredit& k : *verein->GetKredite()) {
        if (k.m_u8Nummer == verein->GetKreditFuerStadionneubau()) {
            kredit = ZuInt<std::int64_t>(k.m_fBetrag);
            break;
        }
    }
    return static_cast<std::int64_t>(offen) - kredit;
}
