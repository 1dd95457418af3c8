#pragma once

#include "foundation/Archiv.h"
#include "game/Ereignis.h"

/// For the few events whose record does not begin with a tag of their own.
constexpr SpielstandTag kOhneTag{};

/// Whether an event's record holds, behind the fields it has always had, what the event has drawn and chosen before
/// its question and whether the question is out: a peer's records always, a savegame's from the version that added
/// them. Savegames of older versions lack them, and such an event asks anew.
bool HatFragestand(const CSpielstand* strom);

class CUser;
/// The manager `userId`, when the event sits in his own queue; null otherwise. The game queues the events that act for
/// a manager with him: one that names another manager, or that sits in the main queue or in none, acts for nobody.
CUser* EreignisDesManagers(std::int32_t userId, const CEreignis& ereignis);
class CVerein;
/// The manager of `verein`, when it is his own club and the event sits in his own queue; null otherwise.
CUser* VereinDesManagers(const CVerein& verein, const CEreignis& ereignis);

template <class Archiv>
bool MitFragestand(const Archiv& a) {
    return HatFragestand(a.Strom());
}

/// Whether an event's record holds what it lays before the manager, or was ordered to do, and cannot draw or make
/// again: the exam's sheet, the contract of a job interview, the player whom a scout sounds out. Savegames of older
/// versions lack it.
bool HatVorgelegtes(const CSpielstand* strom);

template <class Archiv>
bool MitVorgelegtem(const Archiv& a) {
    return HatVorgelegtes(a.Strom());
}

/// The base of an event class T: its type, and its record of tag, base record and the fields that T::Felder lists.
/// T's default constructor serves loading only; every other one takes the due date first.
template <class T, EreignisTyp Typ, SpielstandTag Tag>
class TEreignis : public CEreignis {
public:
    static constexpr EreignisTyp kTyp = Typ;

    void Save(CSpielstand* spielstand) const override {
        CSchreiber a(spielstand);
        if constexpr (Tag != kOhneTag) a.Tag(Tag);
        CEreignis::Save(spielstand);
        const_cast<T&>(static_cast<const T&>(*this)).Felder(a);
    }

    void Load(CSpielstand* spielstand) override {
        CLeser a(spielstand);
        if constexpr (Tag != kOhneTag) a.Tag(Tag);
        if (a.Ok()) CEreignis::Load(spielstand);
        static_cast<T&>(*this).Felder(a);
    }

    template <class Archiv>
    void Felder(Archiv&) {}

protected:
    TEreignis() : CEreignis(Typ) {}
    explicit TEreignis(const CDatum& datum) : CEreignis(datum, Typ) {}
    TEreignis(const CZornaEvent& paket, const CDatum& datum) : CEreignis(paket, datum, Typ) {}
};

/// A record that the stream holds byte for byte as it lies in memory.
template <class Archiv, class Block>
void RoherBlock(Archiv& a, Block& block) {
    static_assert(std::is_trivially_copyable_v<Block>);
    a.Bytes(&block, sizeof block);
}

/// A u32 count and that many such records.
template <class Archiv, class Block>
void RoheListe(Archiv& a, std::vector<Block>& liste) {
    const std::size_t anzahl = a.Anzahl(liste.size(), sizeof(Block));
    if constexpr (Archiv::LIEST) liste.resize(anzahl);
    for (Block& block : liste) RoherBlock(a, block);
}
