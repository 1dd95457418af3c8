#pragma once

// What the network's source files share for building and reading payloads.

#include "foundation/Archiv.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "network/Zorna.h"
#include "spielkern/BefehlsDaten.h"

namespace NNetz {

using Daten = IWombatApi::Daten;

inline void Melde(Signal signal, const void* daten = nullptr) {
    const CZorna::CAufruf aufruf(GetLogik()->GetVorhandeneZorna());
    GetSignal()->SendeSignal(signal, daten);
}

/// A plain record at the payload's beginning; nothing when the payload is too short.
template <class T>
std::optional<T> Roh(Daten daten) {
    return CBefehlsDaten(daten.data(), daten.size()).Lies<T>();
}

/// The network package of what `schreibe(CSpielstand*)` writes.
template <class Funktion>
CZorna::Bytes Paket(Funktion schreibe, int stufe = 1) {
    CSpielstand strom;
    strom.OpenForNetworkPackage();
    schreibe(&strom);
    return strom.GetNetworkPackage(stufe);
}

/// A stream over a received network package; a damaged one has failed from the start.
struct CPaketleser : CSpielstand {
    explicit CPaketleser(Daten daten) {
        OpenForNetworkPackage();
        if (!SetNetworkPackage(daten.data(), daten.size())) Beschaedigt();
    }
};

/// Adds to a count of the traffic, which a long session takes past what its 32 bits hold: it stays at the most they
/// hold rather than begin again at a small number.
inline void ZaehleDazu(std::uint32_t& zaehler, std::uint64_t n) {
    zaehler = static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{zaehler} + n, UINT32_MAX));
}

/// The rest of a plain packet's payload.
inline Daten Rest(const CZornaPacket& packet) { return {packet.GetCursorDaten(), packet.GetRest()}; }

/// The order in which the text tables travel.
inline constexpr TextArt GESENDETE_TABELLEN[] = {TextArt::Land,
                                                 TextArt::FanClub,
                                                 TextArt::LandZweiterText,
                                                 TextArt::LandDritterText,
                                                 TextArt::LandVierterText,
                                                 TextArt::Verein,
                                                 TextArt::Logo,
                                                 TextArt::Wettbewerb,
                                                 TextArt::Bild,
                                                 TextArt::Stadion,
                                                 TextArt::Verband,
                                                 TextArt::System,
                                                 TextArt::Person,
                                                 TextArt::Praesident};

/// The type of the request for a text of that table; the answer's is 20 higher.
NetzNachricht TextAnfrage(TextArt art);
inline NetzNachricht TextAntwort(NetzNachricht anfrage) { return static_cast<NetzNachricht>(Zahl(anfrage) + 20); }

/// This instance's newspaper as a network package.
CZorna::Bytes EigeneZeitung();

} // namespace NNetz
