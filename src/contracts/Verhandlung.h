#pragma once

#include "contracts/Bewertung.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "spielkern/BefehlsDaten.h"
#include "spielkern/IVerhandlung.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "spielkern/signale/KaderSignale.h"

namespace NVerhandlung {

/// A human manager's talks about one player. The other side's answers are events. It always travels whole.
class CVerhandlung final : public CSyncObject, public IVerhandlung {
public:
    CVerhandlung() = default;
    explicit CVerhandlung(CSpielstand* spielstand) { Load(spielstand); }

    SVerhandlungsdaten* GetDaten() override { return &m_stDaten; }
    SVertragsbedingungen* GetVertragsbedingungen() override { return &m_stVertragsbedingungen; }
    STransferangebot* GetTransferangebot() override { return &m_stTransferangebot; }
    SWechselbedingungen* GetWechselbedingungen() override { return &m_stWechselbedingungen; }
    SGehaltsangebot* GetGehaltsangebot() override { return &m_stGehaltsangebot; }
    SZahlungsbedingungen* GetZahlungsbedingungen() override { return &m_stZahlungsbedingungen; }
    std::int32_t GetAntwortdatum() const override { return m_iAntwortdatum; }
    std::int32_t BerechneZugestaendnis(std::uint32_t a, std::uint32_t b, std::uint8_t modus) const override;
    std::int32_t BerechneNeuesAngebot(const ISpieler* spieler, const ITeam* team, std::int32_t basis,
                                      std::int32_t schritt, std::uint8_t bonus, std::int8_t abschlag) const override;
    /// The offer as the game works it out: by the class that the team keeps for the season.
    std::int32_t NeuesAngebot(const ISpieler* spieler, const ITeam* team, std::int32_t basis, std::int32_t schritt,
                              std::uint8_t bonus, std::int8_t abschlag) const;
    SKennung GetSyncKennung() const override { return {SyncKlasse::Verhandlung, m_iId}; }

    const SVerhandlungsdaten* GetDaten() const { return &m_stDaten; }
    std::int32_t GetId() const { return m_iId; }
    void SetId(std::int32_t id) { m_iId = id; }
    /// The serial of the event that serves it.
    std::uint32_t GetEreignisId() const { return m_u32EreignisId; }
    void SetEreignisId(std::uint32_t id) { Setze(m_u32EreignisId, id); }
    /// The main negotiation about the same player, which may be this one; -1 for none.
    std::int32_t GetHauptverhandlungId() const { return m_iHauptverhandlung; }
    void SetHauptverhandlungId(std::int32_t id) { Setze(m_iHauptverhandlung, id); }
    void SetAntwortdatum(std::int32_t julianisch) { Setze(m_iAntwortdatum, julianisch); }
    /// Takes the main negotiation's answer date, or draws one.
    void SetzeAntwortdatum();
    /// The main talks about the player that these follow, while they last; null for main talks and for talks whose
    /// main ones have ended.
    const CVerhandlung* AndereHauptverhandlung() const;

    /// Applies one step. Beginning and breaking off are not steps: see HandleBefehl.
    void FuehreBefehlAus(VerhandlungsBefehl befehl, CBefehlsDaten daten = {});

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    /// The record without its tag.
    void PackData(CSpielstand* spielstand);
    void UnpackData(CSpielstand* spielstand);

    /// Whether the manager may have the fee talks scheduled: a computer club talks about a fee only once it has
    /// agreed to talk about selling the player.
    bool IstAbloesegespraechVereinbart() const;

private:
    template <class Archiv>
    void Felder(Archiv& a, std::uint32_t version);
    void SchlageSchlussterminVor(const CDatum& datum);
    void PlaneAbloesegespraech();
    void SendeTransferangebot(const STransferangebot& angebot);
    void SetzeWechselbedingungen(const SWechselbedingungen& bedingungen);
    void SendeGehaltsangebot(const SGehaltsangebot& angebot);
    void VerschiebeTreffen();
    void VereinbareTreffen(const CDatum& datum);
    void UebernimmFixeAbloese();
    bool IstLeiheVereinbart() const;
    void SchliesseLeiheAb();

    std::int32_t m_iId = -1;
    std::uint32_t m_u32EreignisId = 0;
    std::int32_t m_iHauptverhandlung = -1;
    std::int32_t m_iAntwortdatum = 0;
    SVerhandlungsdaten m_stDaten;
    SVertragsbedingungen m_stVertragsbedingungen;
    STransferangebot m_stTransferangebot;
    SWechselbedingungen m_stWechselbedingungen;
    SGehaltsangebot m_stGehaltsangebot;
    SZahlungsbedingungen m_stZahlungsbedingungen;
};
SPIELKERN_KONKRET(IVerhandlung, CVerhandlung);

/// A new negotiation about that player between those teams, entered in their clubs' lists.
CVerhandlung* CreateVerhandlung(const SVerhandlungsdaten& daten);
CVerhandlung* GetVerhandlung(std::int32_t id);
/// The first negotiation in which the team wants the player.
CVerhandlung* FindVerhandlung(std::int32_t spielerId, std::int32_t teamId);
/// The ID of the first negotiation about the player that is linked to none; -1 without one.
std::int32_t FindHauptverhandlung(std::int32_t spielerId);
/// Deletes it, and no more.
bool LoescheVerhandlung(std::int32_t id);
/// Carries out any VerhandlungsBefehl, addressed to the negotiation `id`. Beginne answers the new ID, or -1.
int HandleBefehl(std::uint32_t code, std::int32_t id, CBefehlsDaten daten);

/// Whether the game's rule lets the team's club talk to the player now, as the front end hears it asking: another
/// club's player, or one of none, where PruefeVerhandlung allows it; the club's own player unless his career ends.
bool DarfVerhandeln(const CSpieler& spieler, std::int32_t aufnehmendesTeam);
/// A Verhandelbar; `art` is the TransferArt asked for.
std::int32_t PruefeVerhandlung(const CSpieler* spieler, std::int32_t art);
/// A Listbar, with the compensation that the club would owe him.
std::int32_t PruefeTransferliste(const CSpieler* spieler, std::uint32_t& entschaedigung);
/// The days that a move under that TransferArt needs; -1 for an unknown one.
std::int32_t BerechneVorlaufTage(const CSpieler* spieler, std::int32_t art);

/// When a move is to take effect.
enum class Wechselzeitpunkt : std::int32_t {
    NaechstesFenster = 0,
    NaechsteSaison = 1,
    Sofort = 2
};
/// The day of a move agreed on `basis`, or wished for `festesDatum`.
CDatum BerechneWechseldatum(std::int32_t art, const CSpieler* spieler, Wechselzeitpunkt zeitpunkt, const CDatum& basis,
                            const CDatum* festesDatum = nullptr);

/// Lets a human manager's squad react to a new player, twice a day at most, and tells the manager.
Reaktionscode ReagiereAufNeuzugang(CSpieler* spieler, CTeam* team, const CVerein* alterVerein);
/// Applies the first reaction that comes about.
Reaktionscode BerechneReaktion(CSpieler* spieler, CTeam* team, const CVerein* alterVerein);
void AendereMotivationKader(CTeam* team, int betrag);

} // namespace NVerhandlung
