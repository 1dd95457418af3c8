#pragma once

#include <cstdint>

class CDatum;
class ITeam;
class IVerein;

namespace NVerhandlung {
/// When a contract ends before its time.
enum class VertragsEnde : std::uint8_t {
    OhneEuropapokal = 0,
    BeiAbstieg = 1,
    OhneAufstieg = 2,
    Regulaer = 3,
};
} // namespace NVerhandlung

/// The contract between a player and a team. Days are julian day numbers.
class ISpielerVertrag {
public:
    /// The days left, 0 once the end has passed (with the option counted: the club's option adds 365).
    virtual std::uint16_t TageBisDatum(bool mitOption) const = 0;
    /// The seasons left after the running one. The club's option adds one.
    virtual std::uint8_t GetRestlaufzeitJahre(bool mitOption) const = 0;
    /// The whole length in days, from the start date to the end date (not the days left); 0 when the start lies after
    /// the end.
    virtual std::uint16_t GetLaufzeitTage() const = 0;
    virtual std::uint32_t GetDatumAb() const = 0;
    virtual std::uint32_t GetDatumBis() const = 0;
    virtual void GetAbschlussdatum(CDatum& datum) const = 0;
    /// It ends within about a year and the club holds no option.
    virtual bool IstAuslaufend() const = 0;
    virtual bool EndetInDieserSaison() const = 0;
    virtual std::uint32_t GetHandgeld() const = 0;
    virtual std::uint32_t GetGrundgehalt() const = 0;
    virtual std::uint32_t GetPunktPraemie() const = 0;
    virtual std::uint32_t GetAuflaufPraemie() const = 0;
    /// The club of the contract's team; -1 without a team or for a youth squad.
    virtual std::int32_t GetVereinsId() const = 0;
    virtual IVerein* GetVerein() const = 0;
    virtual ITeam* GetTeam() const = 0;
    virtual std::int32_t GetSpielerId() const = 0;
    virtual bool GetSpielerOption() const = 0;
    /// One more season; for a loan, the option to buy.
    virtual bool GetVereinOption() const = 0;
    virtual bool IstLeihe() const = 0;
    virtual NVerhandlung::VertragsEnde GetVertragsende() const = 0;
    /// 1 when it runs out; otherwise, if asked, 2 in the season's last three months; else 0.
    virtual std::int32_t GetAblaufStatus(bool mitSaisonende) const = 0;
    virtual std::int8_t GetZufriedenheit() const = 0;
    /// The release clause; 0 without one.
    virtual std::uint32_t GetFixeAbloese() const = 0;
    virtual bool HatStammplatz() const = 0;
    /// The transfer fee or loan fee.
    virtual std::uint32_t GetHauptzahlung() const = 0;
    /// Due at the twentieth appearance; for a loan, the purchase price.
    virtual std::uint32_t GetNachzahlung() const = 0;
    /// The deferred payment if it can still fall due; if asked, plus main payment and signing fee.
    virtual std::uint32_t GetTransfersumme(bool mitHauptzahlung) const = 0;
    /// The appearances counted towards the deferred payment.
    virtual std::uint8_t GetAnzahlSpiele() const = 0;
    /// The appearances after which it extends itself; 0 without such a clause.
    virtual std::uint8_t GetVertragsVerlaengerung() const = 0;
    virtual std::int32_t GetJahreSeitBeginn(bool mitOption) const = 0;
    /// The former club's share of the next transfer fee, in percent.
    virtual std::int8_t GetAbloesezusatz() const = 0;
    virtual std::int8_t GetAbloeseraten() const = 0;

protected:
    ~ISpielerVertrag() = default;
};
