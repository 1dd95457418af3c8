#pragma once

#include "events/EreignisKlasse.h"
#include "spielkern/TerminArt.h"
#include "spielkern/signale/VereinsSignale.h"

#include <limits>

/// A club event that the manager has arranged: an outing, a party, a fan day ...
class CEreignisVeranstaltungen final
    : public TEreignis<CEreignisVeranstaltungen, EreignisTyp::Veranstaltungen, SpielstandTag::EreignisVeranstaltungen> {
public:
    CEreignisVeranstaltungen() = default;
    CEreignisVeranstaltungen(const CDatum& datum, TerminArt art, std::int32_t userId)
        : TEreignis(datum), m_eArt(art), m_iUserId(userId) {}

    bool Execute() override;

    TerminArt GetArt() const { return m_eArt; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_eArt);
    }

private:
    TerminArt m_eArt{};
    std::int32_t m_iUserId = -1;
};

/// Quarterly: what the public sees in a manager's club.
class CEreignisImageBestimmen final
    : public TEreignis<CEreignisImageBestimmen, EreignisTyp::ImageBestimmen, SpielstandTag::EreignisImageBestimmen> {
public:
    CEreignisImageBestimmen() = default;
    CEreignisImageBestimmen(const CDatum& datum, std::int32_t vereinId) : TEreignis(datum), m_iVereinId(vereinId) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iVereinId);
    }

private:
    std::int32_t m_iVereinId = -1;
};

/// The last day of a marketing tour: its fee, and perhaps a bonus.
class CEreignisMarketingtour final
    : public TEreignis<CEreignisMarketingtour, EreignisTyp::Marketingtour, SpielstandTag::EreignisMarketingtour> {
public:
    CEreignisMarketingtour() = default;
    CEreignisMarketingtour(const CDatum& datum, std::int32_t vereinId) : TEreignis(datum), m_iVereinId(vereinId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iVereinId);
    }

private:
    std::int32_t m_iVereinId = -1;
};

/// A manager's autograph session.
class CEreignisAutogrammstunde final
    : public TEreignis<CEreignisAutogrammstunde, EreignisTyp::Autogrammstunde, SpielstandTag::EreignisAutogrammstunde> {
public:
    CEreignisAutogrammstunde() = default;
    CEreignisAutogrammstunde(const CDatum& datum, std::int32_t userId) : TEreignis(datum), m_iUserId(userId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId);
    }

private:
    std::int32_t m_iUserId = -1;
};

/// The manager meets the club's fan clubs.
class CEreignisFanClubTreffen final
    : public TEreignis<CEreignisFanClubTreffen, EreignisTyp::FanClubTreffen, SpielstandTag::EreignisFanClubTreffen> {
public:
    CEreignisFanClubTreffen() = default;
    CEreignisFanClubTreffen(const CDatum& datum, std::int32_t vereinId) : TEreignis(datum), m_iVereinId(vereinId) {
        m_Treffen = datum;
    }

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_Treffen, m_iVereinId);
    }

private:
    std::int32_t m_iVereinId = -1;
    CDatum m_Treffen;
};

/// The meeting with the anonymous contact.
class CEreignisJohnDoe final
    : public TEreignis<CEreignisJohnDoe, EreignisTyp::JohnDoe, SpielstandTag::EreignisJohnDoe> {
public:
    CEreignisJohnDoe() = default;
    CEreignisJohnDoe(const CDatum& datum, std::int32_t userId) : TEreignis(datum), m_iUserId(userId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_u32Laeufe, m_iUserId);
    }

private:
    std::int32_t m_iUserId = -1;
    std::uint32_t m_u32Laeufe = 0;
};

/// An association's conference about the TV money of a league with human managers.
class CEreignisVerbandstagung final
    : public TEreignis<CEreignisVerbandstagung, EreignisTyp::Verbandstagung, SpielstandTag::EreignisVerbandstagung> {
public:
    CEreignisVerbandstagung() = default;
    CEreignisVerbandstagung(const CDatum& datum, std::int32_t ligaId, bool neuVerhandeln)
        : TEreignis(datum), m_iLigaId(ligaId), m_bNeuVerhandeln(neuVerhandeln) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iLigaId, m_bNeuVerhandeln);
    }

private:
    bool Eroeffne();

    std::int32_t m_iLigaId = -1;
    bool m_bNeuVerhandeln = false;
    bool m_bEroeffnet = false;
    std::vector<std::int32_t> m_vUser;
};

/// A club's general meeting, at which the president stands against a challenger.
class CEreignisJahreshauptversammlung final
    : public TEreignis<CEreignisJahreshauptversammlung, EreignisTyp::Jahreshauptversammlung,
                       SpielstandTag::EreignisJahreshauptversammlung> {
public:
    CEreignisJahreshauptversammlung() = default;
    CEreignisJahreshauptversammlung(const CDatum& datum, std::int32_t vereinId)
        : TEreignis(datum), m_iVereinId(vereinId) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iVereinId);
        // The votes counted before the manager is asked: a loaded meeting that counted again would draw them anew.
        if (!MitFragestand(a)) return;
        a(m_bGefragt, m_bWartet, m_iAnteilHerausforderer);
        // The challenger's share is his competence, a byte, with at most 30 drawn on top, and never below 0: the
        // manager's weight and the tie's point are added to it, and the president's share is what remains of 100.
        if constexpr (Archiv::LIEST) {
            m_bErneutFragen = m_bWartet;
            a.Pruefe(m_iAnteilHerausforderer >= 0 && m_iAnteilHerausforderer <= kHoechsterAnteil);
        }
    }

private:
    void Waehle(Wahlempfehlung empfehlung);
    /// Whether the club has a manager to put the question to.
    bool FragtManager() const;
    void Frage();

    std::int32_t m_iVereinId = -1;
    bool m_bGefragt = false;
    bool m_bWartet = false;
    /// Loaded while the manager was asked: the manager of the loaded game is asked again.
    bool m_bErneutFragen = false;
    /// The challenger's share of the votes; the president has the rest of 100.
    std::int32_t m_iAnteilHerausforderer = 0;
    static constexpr std::int32_t kHoechsterAnteil = std::numeric_limits<std::uint8_t>::max() + 30;
};
