#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

class IAngestellter;
class ISpieler;
class ITrainer;

/// What an event changes in the trainer of an owned club.
struct SEigenerVereinErgebnis {
    std::int32_t dZufriedenheit = 0;
    std::int32_t dVertrauen = 0;
    std::int32_t dKompetenz = 0;
    std::int32_t id = 0; ///< The outcome, 1 to 48; 0 for none.
};

struct SBauvorschlag {
    std::int32_t iWert = -1;
    std::int32_t iStufe = -1; ///< The stand's sections; 6 when there is nothing to propose.
    std::int32_t iBlock = -1;
    std::uint32_t uiPreis = 0;
    std::uint8_t u8Zusatz = 0; ///< The weeks that the work takes.
    std::uint8_t bNeubau = 0;
    std::uint8_t u8Reserviert = 0;
    char szSchluessel[64] = {};
    std::uint8_t u8Fuellung = 0;
};
static_assert(sizeof(SBauvorschlag) == 84);

struct SBlockvorschlag {
    std::int32_t iBlock = -1;
    std::int32_t iRaenge = -1;
    std::int32_t iKosten = 0;
    std::uint8_t u8Flag = 1;
    std::uint8_t u8Reserviert = 0;
    std::uint16_t u16Fuellung = 0;
    std::int32_t iPlaetze = 0;
};
static_assert(sizeof(SBlockvorschlag) == 20);

struct SBeobachtung {
    std::int32_t iSpielerId = -1;
    std::int32_t bErledigt = 0;
    std::int32_t iArt = 0;
};

namespace NSpielkern_dll {

/// A manager's dealings with the club that he owns. Without such a club the operations do nothing.
class IEigenerVerein {
public:
    /// The trainer's trust in the owner.
    virtual std::int32_t GetVertrauen() const = 0;
    /// A trust value as a grade from 0 (best) to 5.
    virtual std::uint8_t GetVertrauensstufe(std::int32_t vertrauen) const = 0;
    virtual std::int32_t GetZufriedenheit() const = 0;
    virtual std::uint8_t GetZufriedenheitsstufe(std::int32_t zufriedenheit) const = 0;
    /// Draws how the trainer takes something that the owner did (category 0 to 7), and applies it.
    virtual void VerarbeiteEreignis(std::int32_t kategorie, SEigenerVereinErgebnis& ergebnis) = 0;
    /// Only draws; the deviation says by how many goal levels the team lags behind its goal.
    virtual void WaehleErgebnis(std::int32_t kategorie, std::int32_t abweichung, SEigenerVereinErgebnis& ergebnis) = 0;
    /// A talk with the trainer: 0 and 1 annoy him, 3 pleases him, 2 and 4 change nothing.
    virtual std::int32_t Gespraech() = 0;
    virtual void AufstellungVorgeben(const std::vector<ISpieler*>& elf, const std::vector<ISpieler*>& bank,
                                     std::int32_t system, std::int32_t wert1, std::int32_t wert2) = 0;
    /// The trainer follows a suggestion according to his trust.
    virtual void AufstellungVorschlagen(const std::vector<ISpieler*>& elf, const std::vector<ISpieler*>& bank,
                                        std::int32_t system, std::int32_t wert1, std::int32_t wert2) = 0;
    /// Starts the relation afresh with the club's present trainer.
    virtual void AktualisiereTrainer() = 0;
    virtual void FuelleArbeitsmarkt() = 0;
    /// 0 and 1 set a target for the next match, 2 pays the premium. The trainer accepts with 0 or 2, not with 1 or 3.
    virtual std::int32_t Vorgabe(std::int32_t art) = 0;
    virtual std::int32_t GetPraemie() const = 0;
    virtual void SetPraemie(std::int32_t betrag) = 0;
    /// The amounts 0 to 4 that a premium can have; -1 for any other.
    virtual std::int32_t GetBetrag(std::int32_t stufe) const = 0;
    virtual std::int32_t SetzeTopSpielerAufTransferliste() = 0;
    virtual void Reserviert(std::int32_t) = 0;
    /// Sells the club and returns what the owner got.
    virtual std::int32_t VereinAufgeben(bool mitAbschlag) = 0;
    virtual std::int32_t GetVereinswert() const = 0;
    /// Moves private money into the club; an amount that he does not have is refused.
    virtual void Investieren(std::int32_t betrag) = 0;
    virtual const std::deque<SBeobachtung>& GetBeobachtungsliste() const = 0;
    virtual void AddBeobachtung(const SBeobachtung& beobachtung) = 0;
    virtual void RemoveBeobachtung(std::int32_t spielerId) = 0;
    virtual const std::vector<std::int32_t>& GetSpielerIds() const = 0;
    virtual void AddSpielerId(std::int32_t spielerId) = 0;
    virtual void RemoveSpielerId(std::int32_t spielerId) = 0;
    /// 0 affordable, 1 too expensive, 2 not available.
    virtual std::uint8_t PruefeSpieler(std::int32_t spielerId, std::int32_t art) = 0;
    virtual ITrainer* GetTrainer() const = 0;
    virtual IAngestellter* GetManager() const = 0;
    /// Chooses the stand that should grow next, builds the section and books its price.
    virtual void VorschlagTribuene(SBauvorschlag& vorschlag, std::int32_t sitzplaetze, std::int32_t) = 0;
    /// The same without building.
    virtual void VorschlagTribuene2(SBauvorschlag& vorschlag, std::int32_t sitzplaetze, std::int32_t) = 0;
    /// Builds the stadium facility 1, 3 or 18.
    virtual void BaueStadion(std::int32_t massnahme) = 0;
    /// Its price; all bits set when it cannot be built.
    virtual void VorschlagStadionbau(SBauvorschlag& vorschlag, std::int32_t massnahme) = 0;
    /// Kind 1 draws a facility to build or upgrade.
    virtual void VorschlagGelaende(SBauvorschlag& vorschlag, std::int32_t art) = 0;
    /// Roofs the stands.
    virtual void StarteBlockbau(const std::vector<SBlockvorschlag>& bloecke) = 0;
    /// Up to three adjacent stands to roof next; returns the weeks that it takes, -1 for none.
    virtual std::int32_t VorschlagBloecke(std::vector<SBlockvorschlag>& bloecke, std::uint8_t& weitere) = 0;
    /// The formation and the two assistant modes that the owner has asked for.
    virtual std::int32_t GetVorgabeSystem() const = 0;
    virtual std::int32_t GetVorgabeWert1() const = 0;
    virtual std::int32_t GetVorgabeWert2() const = 0;
    /// A season goal against the team's own: 0 equal, 1 and 2 more ambitious, 3 and 4 more modest.
    virtual std::int32_t BewerteZiel(std::int32_t ziel) const = 0;
    virtual void AddPlatzierung(std::uint8_t spieltag, std::uint8_t platz) = 0;
    /// This season's matchdays with the place after each, from 0.
    virtual std::vector<std::pair<std::uint8_t, std::uint8_t>> GetPlatzierungsverlauf() const = 0;
    virtual void Wochenwechsel() = 0;
    virtual std::int32_t GetInvestiertesPrivatgeld() const = 0;

protected:
    ~IEigenerVerein() = default;
};

} // namespace NSpielkern_dll
