#pragma once

// A host on the loopback address: a new game of Austria alone and the host's own user, for fixtures that start a
// session of their own.

#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/IZorna.h"
#include "spielkern/LaenderTyp.h"
#include "spielkern/Netzwerk.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"

#include <cstdint>
#include <string_view>

/// Makes the logic and a new game of Austria with no division below the first; false where the world database
/// cannot be read.
inline bool NeuesSpielOesterreich(ILogik*& logik) {
    if (!InitExporter()) return false;
    SpielkernCreate(&logik);
    logik->Init(0, 0, nullptr);
    SSpielstartDaten welt;
    welt.Laender.push_back(NSpielkern_dll::LaenderTyp::AUT);
    welt.Unterligen = 0;
    logik->GetBefehlsHandler()->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel),
                                            &welt, sizeof welt);
    return true;
}

/// Opens the session of the host "host" on the loopback address, its game on the port and its session on the next.
inline IZorna& StarteHost(ILogik& logik, std::uint16_t port) {
    IZorna& zorna = *logik.GetZornaInterface();
    zorna.SetLoginName("host");
    zorna.CreateOwnUser(u"host");
    SNetzwerkKonfiguration konfiguration;
    konfiguration.m_u16SpielPort = port;
    konfiguration.m_u32SitzungsPort = port + 1u;
    konfiguration.m_u32Adresse = 0x7f000001;
    std::u16string_view(u"Anstoss").copy(konfiguration.m_awcPasswort, 7);
    logik.StarteNetzwerk(&konfiguration);
    return zorna;
}

/// A human manager on that club whom no front end of this instance plays, as a peer's user's manager is; -1 when the
/// club cannot be had.
inline std::int32_t ManagerAuf(ILogik& logik, std::int32_t vereinsId) {
    spielstart_user start;
    start.Init(NSpielkern_dll::LaenderTyp::AUT, NSpielkern_dll::SchwierigkeitTyp::Normal, vereinsId);
    start.m_iVereinsId = vereinsId;
    start.m_bLokal = false;
    return logik.GetBefehlsHandler()->SendeBefehl(
        Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &start, sizeof start);
}
