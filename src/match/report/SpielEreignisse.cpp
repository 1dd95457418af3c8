/*
 * Writes and reads the events of a match, to a savegame stream as well as to a network packet. One
 * macro generates the four operations of each class from a single field list, so writing and
 * reading cannot drift apart in order. Every operation first calls that of the base class, which
 * puts the common fields of CSpielEreignis ahead of the special ones.
 */
#include "spielkern/SpielEreignisse.h"

#include "foundation/Archiv.h"
#include "spielkern/ZornaPacket.h"

#include <tuple>

namespace NSpielberechnung {
namespace {

// The generated Load calls this for one field after another, from left to right, so the fields are
// popped in the order of the list.
template <class T>
void Hole(CZornaPacket& paket, T& feld) {
    paket.Pop(feld);
}

// Being no template, this overload wins for a bool. It reads a whole byte and takes any value but
// 0 as true; if the byte cannot be popped, the field keeps its value.
void Hole(CZornaPacket& paket, bool& feld) {
    if (std::uint8_t byte = 0; paket.Pop(byte)) feld = byte != 0;
}

} // namespace

// A class's four stream operations: those of its base, then its own fields in the order of the stream.
#define EREIGNIS_FELDER(Klasse, Basis, ...)                                                                            \
    void Klasse::Save(CSpielstand* spielstand) const {                                                                 \
        Basis::Save(spielstand);                                                                                       \
        Schreibe(spielstand, __VA_ARGS__);                                                                             \
    }                                                                                                                  \
    void Klasse::Load(CSpielstand* spielstand) {                                                                       \
        Basis::Load(spielstand);                                                                                       \
        Lies(spielstand, __VA_ARGS__);                                                                                 \
    }                                                                                                                  \
    void Klasse::Save(CZornaPacket* paket) const {                                                                     \
        Basis::Save(paket);                                                                                            \
        if (paket) paket->Push(__VA_ARGS__);                                                                           \
    }                                                                                                                  \
    void Klasse::Load(CZornaPacket* paket) {                                                                           \
        Basis::Load(paket);                                                                                            \
        if (paket) std::apply([&](auto&... felder) { (Hole(*paket, felder), ...); }, std::tie(__VA_ARGS__));           \
    }

namespace {

// Ends the chain of base calls, so that the root class can use the same macro as the others.
// Taking const void* lets one pair of functions accept both the savegame stream and the packet.
struct SOhneBasis {
    static void Save(const void*) {}
    static void Load(const void*) {}
};

} // namespace

// The order of fields is the format, so moving one changes every stream. A CSpielerElfmeter writes
// these six fields first, then the four of CSpielElfmeter and last m_aiSchiessen. m_eTyp is part
// of the event although the match report also writes a type ahead of it: the report creates the
// object by the one and then checks that the other matches.
EREIGNIS_FELDER(CSpielEreignis, SOhneBasis, m_u8StandHeim, m_u8StandGast, m_u8Minute, m_u16Id, m_iTeamId, m_eTyp)
EREIGNIS_FELDER(CSpielTorchance, CSpielEreignis, m_iTorwartId, m_iSchuetzeId, m_iVorbereiterId, m_u8Wert1, m_u8Wert2,
                m_u8Angriffsart, m_u8Flags)
EREIGNIS_FELDER(CSpielKleineTorChance, CSpielEreignis, m_iTorwartId, m_iSchuetzeId, m_iVorbereiterId, m_u8Wert1,
                m_u8Wert2, m_u8Angriffsart)
EREIGNIS_FELDER(CSpielElfmeter, CSpielEreignis, m_iSchuetzeId, m_iTorwartId, m_eElfmeterTyp, m_bTor)
EREIGNIS_FELDER(CSpielerElfmeter, CSpielElfmeter, m_aiSchiessen)
EREIGNIS_FELDER(CSpielerAuswechslung, CSpielEreignis, m_iSpielerRausId, m_iSpielerReinId, m_eMTRaus, m_eMTRein,
                m_eWechselGrund)
EREIGNIS_FELDER(CSpielerKarte, CSpielEreignis, m_iSpielerId, m_eGrund, m_eKarteTyp, m_u8Zusatz)
EREIGNIS_FELDER(CSpielFehlentscheidung, CSpielEreignis, m_au8Werte)
EREIGNIS_FELDER(CSpielerVerletzung, CSpielEreignis, m_aiWerte, m_eVerletzung)
EREIGNIS_FELDER(CSystemUmstellung, CSpielEreignis, m_u8SystemAlt, m_u8SystemNeu)
EREIGNIS_FELDER(CAbseitsfalle, CSpielEreignis, m_iGegnerId, m_iSpielerId, m_bErfolgreich)
EREIGNIS_FELDER(CSpielerVerwarnung, CSpielEreignis, m_iSpielerId)
EREIGNIS_FELDER(CAtmosphaere, CSpielEreignis, m_aiWerte, m_u8Art)

} // namespace NSpielberechnung
