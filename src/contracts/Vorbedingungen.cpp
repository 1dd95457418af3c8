// Whether a club may talk to a player or list him, what listing costs, and on which day an agreed move takes effect.

#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Verhandlung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "spielkern/ITransfermarkt.h"
#include "teams/Team.h"
#include "world/Saisonkalender.h"

#include <algorithm>
#include <limits>

namespace NVerhandlung {

namespace {

/// Below this a club cannot spare a player.
constexpr int kMindestkader = 16;
/// A loan needs a contract that runs at least this long.
constexpr std::uint32_t kTageFuerLeihe = 380;
/// A new contract is not for sale at once.
constexpr int kTageBisListbar = 180;
constexpr int kLangeVorlauf = 29;
constexpr int kKurzeVorlauf = 3;
/// The hour at which a move takes effect.
constexpr int kWechselstunde = 10;

bool IstLeihart(std::int32_t art) { return art == TransferArt::Leihe || art == TransferArt::LeiheMitKaufoption; }

} // namespace

std::int32_t PruefeVerhandlung(const CSpieler* spieler, std::int32_t art) {
    if (!spieler) return Verhandelbar::SchonVergeben;
    if (spieler->GetVertragNachfolgeId() != -1 || spieler->GetVertragLeiheId() != -1)
        return Verhandelbar::SchonVergeben;
    const int karriereende = spieler->GetKarriereendeAlter();
    if (spieler->Karriereende() || spieler->GetAlter() + 1 > karriereende) return Verhandelbar::Karriereende;
    const ISpielerVertrag* const vertrag = spieler->GetHauptvertrag();
    if (vertrag && spieler->GetAlter(CDatum::AusJulianisch(vertrag->GetDatumBis())) + 1 > karriereende)
        return Verhandelbar::Karriereende;
    const CTeam* const team = spieler->GetTeamObjekt();
    if (team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam && team->GetAnzahlSpieler() < kMindestkader)
        return Verhandelbar::KaderZuKlein;
    // A contract that has already ended does not count as short.
    if (vertrag && IstLeihart(art) && vertrag->GetDatumBis() - Heute().GetJulianisch() < kTageFuerLeihe)
        return Verhandelbar::VertragZuKurzFuerLeihe;
    return Verhandelbar::Ja;
}

std::int32_t PruefeTransferliste(const CSpieler* spieler, std::uint32_t& entschaedigung) {
    entschaedigung = 0;
    if (!spieler) return Listbar::OhneEntschaedigung;
    const CVerein* const verein = spieler->GetVereinObjekt();
    const CUser* const manager = verein ? verein->GetUserObjekt() : nullptr;
    if (manager && manager->IstVertragZugesagt()) return Listbar::ManagerWechselt;
    if (spieler->WillWeg()) return Listbar::OhneEntschaedigung;
    if (spieler->GetVertragNachfolgeId() != -1) return Listbar::HatNachfolgevertrag;
    if (spieler->GetVertragLeiheId() != -1) return Listbar::Ausgeliehen;
    if (!spieler->DarfJetztWechseln()) return Listbar::DarfNichtWechseln;
    const CSpielerVertrag* const vertrag = spieler->GetAktuellerVertrag();
    if (!vertrag) return Listbar::OhneEntschaedigung;
    if (static_cast<std::int64_t>(Heute().GetJulianisch()) - vertrag->GetAbschlussdatumTag() < kTageBisListbar)
        return Listbar::VertragZuNeu;
    if (spieler->GetAlter() + 1 >= spieler->GetKarriereendeAlter() && vertrag->EndetInDieserSaison())
        return Listbar::Karriereende;
    std::uint32_t unten = 0, oben = 0;
    spieler->BerechneGehaltsspanne(unten, oben);
    const std::uint32_t gehalt = vertrag->GetGrundgehalt();
    if (gehalt < unten) return Listbar::OhneEntschaedigung;
    // The club pays him part of what the rest of his contract would have brought: in 64 bits, for a high salary over
    // a long rest passes what 32 bits hold, and the amount stops at the most that they hold.
    const std::uint64_t rest = std::uint64_t{gehalt / 365} * vertrag->TageBisDatum(false);
    entschaedigung = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(gehalt < oben ? rest / 10 : rest / 5, std::numeric_limits<std::uint32_t>::max()));
    return Listbar::MitEntschaedigung;
}

std::int32_t BerechneVorlaufTage(const CSpieler* spieler, std::int32_t art) {
    if (!spieler) return -1;
    const bool mitTeam = spieler->GetTeamId() != -1;
    if ((mitTeam && spieler->GetVertragHauptId() == -1) || (!mitTeam && spieler->GetVerhandlungsId() == -1))
        return kKurzeVorlauf;
    switch (art) {
    case TransferArt::Verkauf:
    case TransferArt::Leihe:
    case TransferArt::LeiheMitKaufoption: return kLangeVorlauf;
    case TransferArt::Abloesefrei: {
        const CSpielerVertrag* const vertrag = spieler->GetAktuellerVertrag();
        return vertrag && vertrag->IstAuslaufend() ? kLangeVorlauf : kKurzeVorlauf;
    }
    default: return -1;
    }
}

CDatum BerechneWechseldatum(std::int32_t art, const CSpieler* spieler, Wechselzeitpunkt zeitpunkt, const CDatum& basis,
                            const CDatum* festesDatum) {
    CDatum tag = festesDatum ? *festesDatum : (basis + BerechneVorlaufTage(spieler, art)).MitOrdnung(kWechselstunde);
    // On the same day the season's date wins.
    const auto fruehestens = [&tag](const CDatum& grenze) {
        return tag.GetJulianisch() <= grenze.GetJulianisch() ? grenze : tag;
    };
    switch (zeitpunkt) {
    case Wechselzeitpunkt::NaechstesFenster: {
        if (art == TransferArt::Abloesefrei || !spieler || spieler->GetTeamId() == -1 ||
            spieler->GetVertragHauptId() == -1)
            return tag;
        switch (GetSaisonphase(tag)) {
        case Saisonphase::Hinrunde: return fruehestens(GetWinterTransferBeginn(true));
        case Saisonphase::Rueckrunde: return fruehestens(GetSaisonbeginn(false));
        default: return tag;
        }
    }
    case Wechselzeitpunkt::NaechsteSaison: return fruehestens(GetSaisonbeginn(false));
    default: return tag;
    }
}

} // namespace NVerhandlung
