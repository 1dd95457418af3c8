#pragma once

#include <cstdint>
#include <vector>

namespace NVerhandlung {

/// The clauses of an offer, followed by the four extras, which exist only as flags.
enum KlauselTyp : std::int32_t {
    KLAUSEL_KEINE = 0,
    KLAUSEL_GRUNDGEHALT = 1,
    KLAUSEL_AUFLAUFPRAEMIE = 2,
    KLAUSEL_PUNKTPRAEMIE = 3,
    KLAUSEL_HANDGELD = 4,
    KLAUSEL_FIXEABLOESE = 5,
    KLAUSEL_VERTRAGSENDE = 6,
    KLAUSEL_STAMMPLATZ = 7,
    KLAUSEL_ANSCHLUSSVERTRAG = 8,
    KLAUSEL_VERTRAGSVERLAENGERUNG = 9,
    KLAUSEL_VEREINOPTION = 10,
    KLAUSEL_SPIELEROPTION = 11,
    KLAUSEL_12 = 12, ///< A yes or no that counts for the player's satisfaction but is not recorded in the contract.
    KLAUSEL_LAUFZEIT = 13,
    KLAUSEL_EXTRA0 = 14,
    KLAUSEL_EXTRA1 = 15,
    KLAUSEL_EXTRA2 = 16,
    KLAUSEL_EXTRA3 = 17,
};

/// The terms offered to a player. Each clause is a list of values with a current position.
class IVertrag {
public:
    /// Whether the offer guarantees the regular place, a signing fee, a release clause or an extra.
    virtual bool GetKlauselFlag(std::int32_t id) const = 0;
    virtual void SetKlauselFlag(std::int32_t id, bool wert) = 0;
    /// At most four arguments for the offer.
    virtual void GetPositiveArgumente(std::vector<std::int32_t>& argumente) const = 0;
    virtual void GetNegativeArgumente(std::vector<std::int32_t>& argumente) const = 0;
    /// Arguments for less arguments against, -4 to 4.
    virtual std::int32_t GetGrundzufriedenheit() const = 0;
    virtual void SetExtra(std::int32_t extra, bool wert) = 0;
    virtual bool HatExtra(std::int32_t extra) const = 0;
    /// What an extra costs for this player; returns the number of its text.
    virtual std::int32_t GetExtraBetrag(std::int32_t extra, std::uint32_t& betrag) const = 0;
    virtual std::int32_t GetZufriedenheit() const = 0;
    /// A clause's value at a position (-1: the current one); -1 for a missing clause. Builds the clauses if need be.
    virtual std::int32_t GetWert(std::int32_t id, std::int32_t index = -1) = 0;
    virtual std::int32_t GetBasisbetrag(std::int32_t id) const = 0;
    virtual std::int32_t GetIndex(std::int32_t id) const = 0;
    virtual std::int32_t GetMaxIndex(std::int32_t id) const = 0;
    /// Appends the value of every position.
    virtual void GetBetragsliste(std::int32_t id, std::vector<float>& betraege) = 0;
    /// One position up; returns the new position, or -1.
    virtual std::int32_t Erhoehen(std::int32_t id) = 0;
    virtual bool KannVerbessern(std::int32_t id) = 0;
    /// One position down; returns the new position, or -1.
    virtual std::int32_t Verringern(std::int32_t id) = 0;
    virtual std::int32_t GetSpielerId() const = 0;
    virtual std::int32_t GetTeamId() const = 0;
    virtual bool IstLeihe() const = 0;
    virtual std::uint32_t GetDatumBis() = 0;
    virtual std::uint32_t GetDatumAb() const = 0;
    /// Always 0.
    virtual std::int32_t GetNull(std::int32_t, std::int32_t) const = 0;
    virtual void SetUnbewertet() = 0;
    /// One step better for the player; true when the position changed.
    virtual bool Verbessern(std::int32_t id) = 0;
    /// One step worse for the player; true when the position changed.
    virtual bool Verschlechtern(std::int32_t id) = 0;
    /// 0 when valid; the clause that a one-season contract must not have; 18 when not built.
    virtual std::int32_t Pruefe() = 0;
    virtual std::uint32_t GetExtrasSumme() const = 0;
    /// 0 a contract, 2 a loan, 3 a loan with the option to buy.
    virtual std::int32_t GetArt() const = 0;
    virtual ~IVertrag() = default;
};

} // namespace NVerhandlung
