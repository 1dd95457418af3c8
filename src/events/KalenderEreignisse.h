#pragma once

#include "events/EreignisKlasse.h"
#include "spielkern/TerminArt.h"

class CEreignisVerwaltung;

/// Whether a loaded queue keeps the world's calendar as the game keeps it. The main queue holds the day, the date
/// step, the week change and the half-year end once at most, and the season's start or its end once at most, since
/// each of them posts the next: a second one would run the world's day, week or season over again, for ever. It holds
/// no more of the season's yearly jobs than the season plans, one gala of a country and one start of a competition's
/// next edition, each of which a second would run once more. A manager's queue holds none of the day, week, half-year
/// and season, nor a matchday, a cup's start, a gala, a menu call or a message to the managers, which the game plans
/// only in the main queue.
bool KalenderWieImSpiel(const CEreignisVerwaltung& ereignisse, bool hauptqueue);

/// Every day at hour 1: the weather, and the managers' daily mails.
class CEreignisTag final : public TEreignis<CEreignisTag, EreignisTyp::Tag, kOhneTag> {
public:
    CEreignisTag() = default;
    explicit CEreignisTag(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;
};

/// Every day at hour 0: the yields of the clubs' grounds, the new date, and the day's league matches.
class CEreignisWochenablaufDatumsAenderung final
    : public TEreignis<CEreignisWochenablaufDatumsAenderung, EreignisTyp::WochenablaufDatumsAenderung,
                       SpielstandTag::EreignisWochenablaufDatumsAenderung> {
public:
    CEreignisWochenablaufDatumsAenderung() = default;
    explicit CEreignisWochenablaufDatumsAenderung(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;
};

/// Every Sunday at hour 24: the week of contracts, players, clubs, countries, statistics and managers.
class CEreignisWochenwechsel final
    : public TEreignis<CEreignisWochenwechsel, EreignisTyp::Wochenwechsel, SpielstandTag::EreignisWochenwechsel> {
public:
    CEreignisWochenwechsel() = default;
    explicit CEreignisWochenwechsel(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;
};

/// 30 June and 31 December: the clubs' half-year, and the opening of the transfer window.
class CEreignisHalbjahrende final
    : public TEreignis<CEreignisHalbjahrende, EreignisTyp::Halbjahrende, SpielstandTag::EreignisHalbjahrende> {
public:
    CEreignisHalbjahrende() = default;
    CEreignisHalbjahrende(const CDatum& datum, bool erstes) : TEreignis(datum), m_bErstes(erstes) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    /// The next one, or the first of a new world, on 1 July.
    static std::unique_ptr<CEreignisHalbjahrende> Erzeuge(bool erstes);

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_bErstes);
    }

private:
    bool m_bErstes = false;
};

/// Opens the season of the whole world on 1 July.
class CEreignisSaisonstart final
    : public TEreignis<CEreignisSaisonstart, EreignisTyp::Saisonstart, SpielstandTag::EreignisSaisonstart> {
public:
    CEreignisSaisonstart() = default;
    explicit CEreignisSaisonstart(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;
};

/// Closes the season on 30 June, after everything else of that day.
class CEreignisSaisonende final
    : public TEreignis<CEreignisSaisonende, EreignisTyp::Saisonende, SpielstandTag::EreignisSaisonende> {
public:
    CEreignisSaisonende() = default;
    explicit CEreignisSaisonende(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;
};

/// Carries out an appointment of a manager's calendar, or a yearly job of the world.
class CEreignisTermin final : public TEreignis<CEreignisTermin, EreignisTyp::Termin, SpielstandTag::EreignisTermin> {
public:
    CEreignisTermin() = default;
    CEreignisTermin(const CDatum& datum, TerminArt art, std::int32_t userId = -1, std::int32_t referenz = -1)
        : TEreignis(datum), m_eArt(art), m_iUserId(userId), m_iReferenz(referenz) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    TerminArt GetArt() const { return m_eArt; }
    std::int32_t GetUserId() const { return m_iUserId; }
    std::int32_t GetReferenz() const { return m_iReferenz; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_eArt, m_iUserId, m_iReferenz);
        // The contract laid before the manager: a loaded talk that began again would draw up a second one.
        if (!MitFragestand(a)) return;
        a(m_bGefragt, m_bWartet, m_iVertragId);
        if constexpr (Archiv::LIEST) {
            a.Pruefe(IstFragestandDesSpiels());
            m_bErneutFragen = m_bWartet;
        }
    }

private:
    /// Whether the game could have saved the appointment asking and waiting as it stands.
    bool IstFragestandDesSpiels() const;
    void FuehreAus();
    void BieteVerlaengerungAn();
    void BieteVereinAn();
    void PlaneEhrungen() const;
    void Frage();

    TerminArt m_eArt{};
    std::int32_t m_iUserId = -1;
    std::int32_t m_iReferenz = 0;
    bool m_bGefragt = false;
    bool m_bWartet = false;
    /// Loaded while the manager was asked: the manager of the loaded game is asked again.
    bool m_bErneutFragen = false;
    std::int32_t m_iVertragId = -1; ///< The contract that he is offered.
};
