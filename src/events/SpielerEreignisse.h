#pragma once

#include "events/EreignisKlasse.h"
#include "spielkern/KaderTyp.h"
#include "spielkern/signale/SpielerSignale.h"

class CSpieler;
class CSpielerSperre;
class CUser;

/// The sports court fixes the length of a suspension, or hears the appeal. A silent case involves no manager.
class CEreignisSportgericht final
    : public TEreignis<CEreignisSportgericht, EreignisTyp::Sportgericht, SpielstandTag::EreignisSportgericht> {
public:
    CEreignisSportgericht() = default;
    CEreignisSportgericht(const CDatum& datum, std::int32_t spielerId, std::int32_t sperreId, bool berufung, bool still)
        : TEreignis(datum), m_iSpielerId(spielerId), m_iSperreId(sperreId), m_bBerufung(berufung), m_bStill(still) {}
    ~CEreignisSportgericht() override;

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId, m_iSperreId, m_bEntschieden, m_bWartet, m_u8Antwort, m_u8Laenge, m_bBerufung, m_bStill);
        // A case loaded while the manager is asked asks him again: the front end of the loaded game has not been told.
        if constexpr (Archiv::LIEST) m_bErneutFragen = m_bEntschieden && m_bWartet && !m_bBerufung;
    }

private:
    bool ErsteInstanz(CSpieler& spieler, CSpielerSperre& sperre, CUser* user);
    /// Puts the verdict of the first instance to the manager, who accepts or appeals.
    void Frage(const CSpielerSperre& sperre, const CUser& user) const;
    void LegeBerufungEin(CUser& user) const;
    void Berufung(CSpielerSperre& sperre, CUser& user) const;

    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iSperreId = -1;
    bool m_bBerufung = false;
    bool m_bStill = false;
    bool m_bEntschieden = false;
    bool m_bWartet = false;
    std::uint8_t m_u8Antwort = 0; ///< 0 appeals.
    std::uint8_t m_u8Laenge = 0;
    bool m_bErneutFragen = false;
};

/// An injured player's operation.
class CEreignisOperation final
    : public TEreignis<CEreignisOperation, EreignisTyp::Operation, SpielstandTag::EreignisOperation> {
public:
    CEreignisOperation() = default;
    CEreignisOperation(const CDatum& datum, std::int32_t spielerId) : TEreignis(datum), m_iSpielerId(spielerId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId);
    }

private:
    std::int32_t m_iSpielerId = -1;
};

/// A manager's talk with one of his players, on a topic that he chooses.
class CEreignisEinzelgespraechMitSpieler final
    : public TEreignis<CEreignisEinzelgespraechMitSpieler, EreignisTyp::EinzelgespraechMitSpieler,
                       SpielstandTag::EreignisEinzelgespraechMitSpieler> {
public:
    CEreignisEinzelgespraechMitSpieler() = default;
    CEreignisEinzelgespraechMitSpieler(const CDatum& datum, std::int32_t userId, std::int32_t spielerId)
        : TEreignis(datum), m_iUserId(userId), m_iSpielerId(spielerId) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    std::int32_t GetSpielerId() const { return m_iSpielerId; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_iSpielerId, m_bGefragt, m_bWartet, m_u32Thema);
        // Loaded while the topics are offered: the front end of the loaded game is offered them again.
        if constexpr (Archiv::LIEST) m_bErneutFragen = m_bGefragt && m_bWartet;
    }

private:
    /// Offers the manager the topics of the talk; false when the player is no partner for it.
    bool Frage();
    void FuehreGespraech() const;
    bool IstGespraechspartner(const CSpieler& spieler) const;

    std::int32_t m_iUserId = -1;
    std::int32_t m_iSpielerId = -1;
    bool m_bGefragt = false;
    bool m_bWartet = false;
    std::uint32_t m_u32Thema = 0;
    bool m_bErneutFragen = false;
};

/// Tells a manager which of his players have been called up; -1 stands for any competition.
class CEreignisUserSpielerZumNationalteam final
    : public TEreignis<CEreignisUserSpielerZumNationalteam, EreignisTyp::UserSpielerZumNationalteam,
                       SpielstandTag::EreignisUserSpielerZumNationalteam> {
public:
    CEreignisUserSpielerZumNationalteam() = default;
    CEreignisUserSpielerZumNationalteam(const CDatum& datum, std::int32_t userId, KaderTyp kaderTyp,
                                        std::int32_t wettbewerbId)
        : TEreignis(datum), m_iUserId(userId), m_eKaderTyp(kaderTyp), m_iWettbewerbId(wettbewerbId) {}

    bool Execute() override;

    std::int32_t GetUserId() const { return m_iUserId; }
    KaderTyp GetKaderTyp() const { return m_eKaderTyp; }
    std::int32_t GetWettbewerbId() const { return m_iWettbewerbId; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, Als<std::int32_t>(m_eKaderTyp), m_iWettbewerbId);
    }

private:
    std::int32_t m_iUserId = -1;
    KaderTyp m_eKaderTyp{};
    std::int32_t m_iWettbewerbId = -1;
};

/// Tells a manager how his players fared with their national teams.
class CEreignisUserSpielerRueckkehrNationalteam final
    : public TEreignis<CEreignisUserSpielerRueckkehrNationalteam, EreignisTyp::UserSpielerRueckkehrNationalteam,
                       SpielstandTag::EreignisUserSpielerRueckkehrNationalteam> {
public:
    CEreignisUserSpielerRueckkehrNationalteam() = default;
    CEreignisUserSpielerRueckkehrNationalteam(const CDatum& datum, std::int32_t userId,
                                              const std::vector<SNationalspielerAbstellung>& abstellungen)
        : TEreignis(datum), m_iUserId(userId), m_vAbstellungen(abstellungen) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId);
        RoheListe(a, m_vAbstellungen);
    }

private:
    std::int32_t m_iUserId = -1;
    std::vector<SNationalspielerAbstellung> m_vAbstellungen;
};
