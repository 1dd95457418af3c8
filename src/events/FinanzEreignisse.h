#pragma once

#include "events/EreignisKlasse.h"
#include "spielkern/IAusschreibung.h"
#include "spielkern/TeamDaten.h"
#include "spielkern/signale/VereinsSignale.h"

class CTeam;

enum class SponsorenterminArt : std::uint32_t {
    Besuch = 0,
    Zahlung = 1,
    Bonus = 2
};

/// The board raises the budgets in mid-season, or asks whether to go for promotion.
class CEreignisBudgetaenderung final
    : public TEreignis<CEreignisBudgetaenderung, EreignisTyp::Budgetaenderung, SpielstandTag::EreignisBudgetaenderung> {
public:
    CEreignisBudgetaenderung() = default;
    CEreignisBudgetaenderung(const CDatum& datum, std::int32_t userId, BudgetAnlass grund, std::int32_t bezugId = -1)
        : TEreignis(datum), m_iUserId(userId), m_eGrund(grund), m_iBezugId(bezugId) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_eGrund, m_bWartet, m_bBegonnen, m_iBezugId);
        // The budgets as the manager was shown them, or as he answered: what the board confirms on the next run.
        if (MitFragestand(a)) RoherBlock(a, m_Block);
    }

private:
    std::int32_t m_iUserId = -1;
    BudgetAnlass m_eGrund{};
    std::int32_t m_iBezugId = -1;
    bool m_bWartet = false;
    bool m_bBegonnen = false;
    /// Not saved: a loaded question is asked again.
    bool m_bGesendet = false;
    SBudgetaenderung m_Block;
};

/// Raises all budgets after a club's flotation.
class CEreignisBoersengangBudgetaufstockung final
    : public TEreignis<CEreignisBoersengangBudgetaufstockung, EreignisTyp::BoersengangBudgetaufstockung,
                       SpielstandTag::EreignisBoersengangBudgetaufstockung> {
public:
    CEreignisBoersengangBudgetaufstockung() = default;
    CEreignisBoersengangBudgetaufstockung(const CDatum& datum, std::int32_t vereinId)
        : TEreignis(datum), m_iVereinId(vereinId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iVereinId);
    }

private:
    std::int32_t m_iVereinId = -1;
};

namespace NSpielkern_dll {

/// Every day: moves the share prices.
class CEreignisBoerse final : public TEreignis<CEreignisBoerse, EreignisTyp::Boerse, SpielstandTag::EreignisBoerse> {
public:
    CEreignisBoerse() = default;
    explicit CEreignisBoerse(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;
};

} // namespace NSpielkern_dll

/// The manager decides how generous the season's team bonuses are.
class CEreignisMannschaftspraemien final
    : public TEreignis<CEreignisMannschaftspraemien, EreignisTyp::Mannschaftspraemien,
                       SpielstandTag::EreignisMannschaftspraemien> {
public:
    CEreignisMannschaftspraemien() = default;
    CEreignisMannschaftspraemien(const CDatum& datum, std::int32_t userId, std::int32_t teamId)
        : TEreignis(datum), m_iUserId(userId), m_iTeamId(teamId) {
        AddEmpfaenger(userId);
        m_bFreigabe = true;
    }

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;
    void Load(CSpielstand* spielstand) override;

    /// The bonuses that the team's standing earns. The team keeps the first of each kind in a season.
    static std::vector<SMannschaftspraemie> BerechnePraemien(CTeam* team);
    static float BerechnePraemie(CTeam* team, MannschaftspraemieTyp art);

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_iTeamId, m_bGefragt, m_bWartet, m_u32Antwort);
        // Loaded while the players ask him: the front end of the loaded game is asked again.
        if constexpr (Archiv::LIEST) m_bErneutFragen = m_bGefragt && m_bWartet;
    }

private:
    /// Puts the bonuses to him, and asks how generous he is.
    void Frage(const std::vector<SMannschaftspraemie>& praemien) const;

    std::int32_t m_iUserId = -1;
    std::int32_t m_iTeamId = -1;
    bool m_bGefragt = false;
    bool m_bWartet = false;
    std::uint32_t m_u32Antwort = 2;
    bool m_bErneutFragen = false;
};

/// An advertising offer is laid before the manager.
class CEreignis_Sponsorverhandlung final
    : public TEreignis<CEreignis_Sponsorverhandlung, EreignisTyp::Sponsorverhandlung,
                       SpielstandTag::EreignisSponsorverhandlung> {
public:
    CEreignis_Sponsorverhandlung() = default;
    CEreignis_Sponsorverhandlung(const CDatum& datum, std::uint8_t merker, std::int32_t angebotId)
        : TEreignis(datum), m_u8Merker(merker), m_iAngebotId(angebotId) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    std::int32_t GetAngebotId() const { return m_iAngebotId; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_u8Merker, m_iAngebotId, m_bGefragt, m_bWartet);
        // Loaded while the offer is laid before him: the front end of the loaded game is asked again.
        if constexpr (Archiv::LIEST) m_bErneutFragen = m_bGefragt && m_bWartet;
    }

private:
    std::uint8_t m_u8Merker = 0;
    std::int32_t m_iAngebotId = -1;
    bool m_bGefragt = false;
    bool m_bWartet = false;
    bool m_bErneutFragen = false;
};

/// Does nothing, and cannot be loaded.
class CEreignisUserWerbeangebotVerhandlung final
    : public TEreignis<CEreignisUserWerbeangebotVerhandlung, EreignisTyp::UserWerbeangebotVerhandlung,
                       SpielstandTag::EreignisUserWerbeangebotVerhandlung> {
public:
    CEreignisUserWerbeangebotVerhandlung() = default;
    CEreignisUserWerbeangebotVerhandlung(const CDatum& datum, std::int32_t userId, std::int32_t angebotId)
        : TEreignis(datum), m_iUserId(userId), m_iAngebotId(angebotId) {}

    bool Execute() override { return false; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_iAngebotId);
    }

private:
    std::int32_t m_iUserId = -1;
    std::int32_t m_iAngebotId = -1;
};

/// The manager calls on a sponsor.
class CEreignisSponsorenTermin final
    : public TEreignis<CEreignisSponsorenTermin, EreignisTyp::SponsorenTermin, SpielstandTag::EreignisSponsorenTermin> {
public:
    CEreignisSponsorenTermin() = default;
    CEreignisSponsorenTermin(const CDatum& datum, std::int32_t userId, std::int32_t vertragId, SponsorenterminArt art)
        : TEreignis(datum), m_iUserId(userId), m_iVertragId(vertragId), m_eArt(art) {}

    bool Execute() override;

    std::int32_t GetVertragId() const { return m_iVertragId; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_iVertragId, m_eArt);
    }

private:
    std::int32_t m_iUserId = -1;
    std::int32_t m_iVertragId = -1;
    SponsorenterminArt m_eArt{};
};

/// Once a season: a manager's first merchandise tender of a category.
class CEreignisAusschreibungStart final : public TEreignis<CEreignisAusschreibungStart, EreignisTyp::AusschreibungStart,
                                                           SpielstandTag::EreignisAusschreibungStart> {
public:
    CEreignisAusschreibungStart() = default;
    CEreignisAusschreibungStart(const CDatum& datum, std::int32_t kategorie, std::int32_t userId)
        : TEreignis(datum), m_iKategorie(kategorie), m_iUserId(userId) {}

    std::int32_t GetKategorie() const { return m_iKategorie; }
    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iKategorie, m_iUserId);
    }

private:
    std::int32_t m_iKategorie = 0;
    std::int32_t m_iUserId = -1;
};

/// Every day or two in the season's first weeks: further tenders of a category.
class CEreignisAusschreibung final
    : public TEreignis<CEreignisAusschreibung, EreignisTyp::Ausschreibung, SpielstandTag::EreignisAusschreibung> {
public:
    CEreignisAusschreibung() = default;
    CEreignisAusschreibung(const CDatum& datum, std::int32_t kategorie, std::int32_t userId)
        : TEreignis(datum), m_iKategorie(kategorie), m_iUserId(userId) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iKategorie, m_iUserId);
    }

private:
    std::int32_t m_iKategorie = 0;
    std::int32_t m_iUserId = -1;
};

/// Weekly: agencies withdraw tenders and raise the others.
class CEreignisAusschreibungEntwicklung final
    : public TEreignis<CEreignisAusschreibungEntwicklung, EreignisTyp::AusschreibungEntwicklung,
                       SpielstandTag::EreignisAusschreibungEntwicklung> {
public:
    CEreignisAusschreibungEntwicklung() = default;
    explicit CEreignisAusschreibungEntwicklung(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;
};

/// An agency answers a club's bid.
class CEreignisAusschreibungEntscheidung final
    : public TEreignis<CEreignisAusschreibungEntscheidung, EreignisTyp::AusschreibungEntscheidung,
                       SpielstandTag::EreignisAusschreibungEntscheidung> {
public:
    CEreignisAusschreibungEntscheidung() = default;
    CEreignisAusschreibungEntscheidung(const CDatum& datum, std::int32_t vereinId, const SGebot& gebot)
        : TEreignis(datum), m_iVereinId(vereinId), m_Gebot(gebot) {}

    bool Execute() override;
    std::int32_t GetVereinId() const { return m_iVereinId; }
    const SGebot& GetGebot() const { return m_Gebot; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iVereinId);
        RoherBlock(a, m_Gebot);
        if constexpr (Archiv::LIEST) a.Pruefe(IstGueltigesGebot(m_Gebot));
    }

private:
    std::int32_t m_iVereinId = -1;
    SGebot m_Gebot;
};
