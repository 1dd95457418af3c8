/*
 * Declares the advertising offer that a firm makes to a team: its terms, and whether it has been
 * put to negotiation, accepted or declined. The terms sit in SWerbekonditionen, the base shared
 * with contracts, so a contract can copy them through GetKonditionen. A negotiated answer takes
 * two steps in order: UebernimmAntwort stores it, then VerarbeiteAntwort acts on it. After
 * VerarbeiteAntwort or Annehmen the offer may be gone, so a pointer held across these calls must
 * not be used again.
 */
#pragma once

#include "economy/Werbekonditionen.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "spielkern/IWerbeangebot.h"

// The terms are a private base: outside code reads them through the getters or GetKonditionen and
// cannot assign to them.
class CWerbeangebot final : public CSyncObject, public IWerbeangebot, private SWerbekonditionen {
public:
    CWerbeangebot() = default;
    explicit CWerbeangebot(CSpielstand* spielstand) { Load(spielstand); }
    /// A new, empty offer in the registry.
    static CWerbeangebot* Create();
    /// The team's unanswered offer of that kind, else a new one; null when no deal of that kind is due.
    static CWerbeangebot* ErstelleAngebot(std::int32_t teamId, WerbevertragArt art, std::int32_t userId);

    std::int32_t GetId() const override { return m_iId; }
    std::int32_t GetTeamId() const override { return m_iTeamId; }
    std::int32_t GetWerbepartnerId() const override { return m_iWerbepartnerId; }
    IWerbepartner* GetWerbepartner() const override;
    ITeam* GetTeam() const override;
    std::uint8_t GetLaufzeit() const override { return m_u8Laufzeit; }
    std::int64_t GetBetrag() const override { return m_i64Betrag; }
    WerbevertragArt GetArt() const override { return m_eArt; }
    bool IstAbgelehnt() const override { return m_bAbgelehnt; }
    bool IstAngenommen() const override { return m_bAngenommen; }
    std::int32_t GetLigaPraemie() const override { return m_iLigaPraemie; }
    std::int32_t GetPokalPraemie() const override { return m_iPokalPraemie; }
    std::int32_t GetIntPokalPraemie() const override { return m_iIntPokalPraemie; }
    // Of the five clauses, indices 0 and 2 have no named constant; 1, 3 and 4 are named in
    // SWerbekonditionen.
    std::uint8_t GetKlausel0() const override { return m_au8Klauseln[0]; }
    std::uint8_t GetKlausel2() const override { return m_au8Klauseln[2]; }
    std::uint8_t GetKuendigungsklausel() const override { return m_au8Klauseln[KUENDIGUNGSKLAUSEL]; }
    std::uint8_t GetAbstiegsklausel() const override { return m_au8Klauseln[ABSTIEGSKLAUSEL]; }
    std::uint8_t GetAufstiegsklausel() const override { return m_au8Klauseln[AUFSTIEGSKLAUSEL]; }
    bool HatBedenkzeit() const override { return m_bBedenkzeit; }
    Zusatzleistung GetZusatzleistung() const override { return m_iZusatzleistung; }
    std::uint8_t GetZielplatz() const override { return m_u8Zielplatz; }
    std::int32_t GetManagerHandgeld() const override { return m_iManagerHandgeld; }

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    SKennung GetSyncKennung() const override { return {SyncKlasse::Werbeangebot, m_iId}; }

    void SetId(std::int32_t id) { m_iId = id; }
    std::int32_t GetUserId() const { return m_iUserId; }
    // A view into this object, not a copy: it ends with the offer, so take what is needed before a
    // call that may delete it.
    const SWerbekonditionen& GetKonditionen() const { return *this; }
    bool IstReserviert() const { return m_bReserve; }
    /// Whether a negotiation has been arranged.
    bool IstVorgelegt() const { return m_bVorgelegt; }
    void SetVorgelegt(bool vorgelegt) { Setze(m_bVorgelegt, vorgelegt); }

    void BerechneKonditionen();
    /// Copies the negotiated terms and the decision; VerarbeiteAntwort then acts on them.
    void UebernimmAntwort(const SSponsorAntwort& antwort);
    /// May delete the offer.
    void VerarbeiteAntwort();
    /// Takes an offer that stands, neither accepted nor declined; may delete it.
    void Annehmen();

    static void PruefeOffeneAngebote();
    static void Saisonende();
    static void Saisonstart();

private:
    template <class Archiv>
    void Felder(Archiv& a);
    bool SchliesseVertrag(CTeam* team) const;

    std::int32_t m_iId = -1;
    bool m_bBedenkzeit = false;
    // While this and m_bAngenommen are both false, the offer still stands.
    bool m_bAbgelehnt = false;
    bool m_bAngenommen = false;
    bool m_bReserve = false;
    bool m_bVorgelegt = false;
    // Not one of the shared terms, so CWerbevertrag::InitAusAngebot does not carry it into the
    // contract.
    std::int32_t m_iManagerHandgeld = 0;
};
SPIELKERN_KONKRET(IWerbeangebot, CWerbeangebot);
