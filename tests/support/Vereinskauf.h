#pragma once

// A manager buying a club of his own, as a front end has him do it.

#include "spielkern/befehle/VereinBefehle.h"
#include "support/Testwelt.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

/// The manager buys the club as his own, as one that his list of clubs for sale offers him: the club goes on his list,
/// he is given the private money it asks on top of his own and pays that. Whether he owns it then.
inline bool KaufeVerein(CTestwelt& welt, CUser& user, const IVerein& verein) {
    user.m_viVereinsangebote.push_back(verein.GetId());
    std::vector<SKaufangebot> angebote;
    user.BerechneVereinsangebote(angebote);
    const auto angebot = std::ranges::find(angebote, verein.GetId(), &SKaufangebot::m_iVereinId);
    if (angebot == angebote.end()) return false;
    const auto preis = static_cast<std::int32_t>(angebot->m_u32Preis);
    user.SetPrivatvermoegen(static_cast<std::int32_t>(std::min<std::int64_t>(
        std::int64_t{user.GetPrivatvermoegen()} + preis, std::numeric_limits<std::int32_t>::max())));
    SVereinskaufBefehl kauf{user.GetId(), preis};
    welt.befehle->SendeBefehl(Adressat::Verein, verein.GetId(), static_cast<std::uint32_t>(VereinBefehl::VereinKaufen),
                              &kauf, sizeof kauf);
    return user.GetBesitzvereinObjekt() && user.GetBesitzvereinObjekt()->GetId() == verein.GetId();
}
