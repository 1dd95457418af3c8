// The manager's player agent and the building offers for a new stadium.

#include "events/TransferEreignisse.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "stadium/Stadion.h"

void CUser::BeauftrageSpielervermittler(const SVermittlerAuftrag& auftrag) {
    BucheVereinsgeld(GetVereinObjekt(), GFTKategorie::GFT_SONSTIGES_SPIELERVERMITTLER, 0,
                     -static_cast<std::int64_t>(auftrag.m_iHonorar));
    m_viVermittelteSpieler.clear();
    for (const std::int32_t spielerId : auftrag.m_aiSpielerIds) {
        // Each report comes one to four days from today.
        const CDatum datum = Heute() + (Zufall(4) + 1);
        if (spielerId == -1) break;
        AddEreignis(std::make_unique<CEreignisSpielerVermittler>(datum, GetId(), spielerId, auftrag.m_iWert));
        MarkChanged();
    }
}

void CUser::GetStadionangebote(std::vector<IStadionangebot*>& angebote) const {
    const CLogik* const logik = GetLogik();
    if (!logik) return;
    for (const std::int32_t index : m_aiStadionangebote) {
        const auto vorlage = static_cast<std::uint32_t>(index);
        if (vorlage >= logik->GetAnzahlStadionVorlagen()) continue;
        auto angebot = std::make_unique<CStadionangebot>();
        angebot->CopyFrom(*logik->GetStadionVorlage(vorlage));
        angebote.push_back(angebot.release());
    }
}

void CUser::LoescheStadionangebote(std::vector<IStadionangebot*>& angebote) const {
    for (IStadionangebot* angebot : angebote) delete static_cast<CStadionangebot*>(angebot);
    angebote.clear();
}
