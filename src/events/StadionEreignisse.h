#pragma once

#include "events/EreignisKlasse.h"
#include "spielkern/signale/VereinsSignale.h"

class CUser;

/// How much bigger than the present one a new stadium shall be.
enum class NeubauGroesse : std::uint32_t {
    Aehnlich = 0,
    VielGroesser = 1,
    Groesser = 2
};

/// Daily: the advance sales for the home matches of a manager's first team.
class CEreignisUserKartenverkaeufeBerechnen final
    : public TEreignis<CEreignisUserKartenverkaeufeBerechnen, EreignisTyp::UserKartenverkaeufeBerechnen,
                       SpielstandTag::EreignisUserKartenverkaeufeBerechnen> {
public:
    CEreignisUserKartenverkaeufeBerechnen() = default;
    CEreignisUserKartenverkaeufeBerechnen(const CDatum& datum, std::int32_t userId)
        : TEreignis(datum), m_iUserId(userId) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId);
    }

private:
    std::int32_t m_iUserId = -1;
};

/// Asks a manager for the prices of his home matches in a cup or the relegation play-off.
class CEreignisEintrittspreiseFestlegen final
    : public TEreignis<CEreignisEintrittspreiseFestlegen, EreignisTyp::EintrittspreiseFestlegen,
                       SpielstandTag::EreignisEintrittspreiseFestlegen> {
public:
    CEreignisEintrittspreiseFestlegen() = default;
    CEreignisEintrittspreiseFestlegen(const CDatum& datum, std::int32_t userId, std::int32_t wettbewerbId,
                                      bool relegation)
        : TEreignis(datum), m_iUserId(userId), m_iWettbewerbId(wettbewerbId), m_bRelegation(relegation) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iWettbewerbId, m_bRelegation, m_iUserId);
    }

private:
    std::int32_t m_iUserId = -1;
    std::int32_t m_iWettbewerbId = -1;
    bool m_bRelegation = false;
};

/// Three offers for a new stadium arrive.
class CEreignisStadionneubauAngebote final
    : public TEreignis<CEreignisStadionneubauAngebote, EreignisTyp::StadionneubauAngebote,
                       SpielstandTag::EreignisStadionneubauAngebote> {
public:
    CEreignisStadionneubauAngebote() = default;
    CEreignisStadionneubauAngebote(const CDatum& datum, std::int32_t userId, NeubauGroesse groesse)
        : TEreignis(datum), m_iUserId(userId), m_eGroesse(groesse) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_eGroesse);
    }

private:
    std::int32_t m_iUserId = -1;
    NeubauGroesse m_eGroesse{};
};

/// The club moves into its new stadium.
class CEreignisUserStadionneubauFertigstellung final
    : public TEreignis<CEreignisUserStadionneubauFertigstellung, EreignisTyp::UserStadionneubauFertigstellung,
                       SpielstandTag::EreignisUserStadionneubauFertigstellung> {
public:
    CEreignisUserStadionneubauFertigstellung() = default;
    CEreignisUserStadionneubauFertigstellung(const CDatum& datum, std::int32_t userId)
        : TEreignis(datum), m_iUserId(userId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId);
    }

private:
    std::int32_t m_iUserId = -1;
};

/// Weekly, up to ten times: the search for a buyer of the stadium's name.
class CEreignisStadionnameVerkauf final : public TEreignis<CEreignisStadionnameVerkauf, EreignisTyp::StadionnameVerkauf,
                                                           SpielstandTag::EreignisStadionnameVerkauf> {
public:
    CEreignisStadionnameVerkauf() = default;
    CEreignisStadionnameVerkauf(const CDatum& datum, std::int32_t userId, std::uint8_t woche = 1)
        : TEreignis(datum), m_iUserId(userId), m_u8Woche(woche) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_u8Woche);
    }

private:
    std::int32_t m_iUserId = -1;
    std::uint8_t m_u8Woche = 0;
};

/// An offer for the stadium's name, or for the renewal of its contract.
class CEreignisStadionnameAngebot final : public TEreignis<CEreignisStadionnameAngebot, EreignisTyp::StadionnameAngebot,
                                                           SpielstandTag::EreignisStadionnameAngebot> {
public:
    CEreignisStadionnameAngebot() = default;
    CEreignisStadionnameAngebot(const CDatum& datum, std::int32_t userId, std::int32_t partnerId)
        : TEreignis(datum), m_iUserId(userId), m_iPartnerId(partnerId) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    /// A renewal.
    CEreignisStadionnameAngebot(const CDatum& datum, std::int32_t vertragId)
        : TEreignis(datum), m_iVertragId(vertragId) {}

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_iPartnerId, m_iVertragId, m_bGefragt, m_bWartet);
        RoherBlock(a, m_Angebot);
        if constexpr (Archiv::LIEST) a.Pruefe(IstGemachtesAngebot());
        // Loaded while the offer is laid before him: the front end of the loaded game is shown it again.
        if constexpr (Archiv::LIEST) m_bErneutFragen = m_bGefragt && m_bWartet;
    }

private:
    /// False for a new offer, made or answered, whose options the partner never offers: the contract closes on them.
    bool IstGemachtesAngebot() const;
    bool BieteNamenAn();
    bool BieteVerlaengerungAn();
    void SchliesseAb() const;
    void Verlaengere() const;

    std::int32_t m_iUserId = -1;
    std::int32_t m_iPartnerId = -1;
    std::int32_t m_iVertragId = -1;
    bool m_bGefragt = false;
    bool m_bWartet = false;
    SStadionnameAngebot m_Angebot;
    bool m_bErneutFragen = false;
};
