#pragma once

#include <cstdint>

#include "spielkern/AngestelltenTyp.h"
#include "spielkern/Datum.h"

class IPerson;
class IVerein;

/// A field in which a staff member is a specialist.
struct SSpezialgebiet {
    std::uint8_t spezialgebiet = 0; ///< 7 bits.
    std::uint8_t qualitaet = 0;     ///< 3 bits.
};

/// A scout's professional qualities, 3 bits each.
struct SFachlicheEigenschaften {
    std::uint8_t Talenteinschaetzung = 0;
    std::uint8_t Staerkenerkennung = 0;
    std::uint8_t Transfervorbereitung = 0;
    std::uint8_t Sichtungstempo = 0;
    std::uint8_t Potentialeinschaetzung = 0;
};

/// The three regions that a scout knows (6 bits each) and his competences (4 bits each).
struct SScoutKompetenzen {
    std::uint8_t ausland = 1;
    std::uint8_t europa1 = 1;
    std::uint8_t europa2 = 1;
    std::uint8_t tempo = 0;
    std::uint8_t talenteinschaetzung = 0;
    std::uint8_t potentialeinschaetzung = 0;
    std::uint8_t starkenerkennung = 0;
    std::uint8_t transfervorbereitung = 0;
};

/// Someone whom a club employs or could employ.
class IAngestellter {
public:
    virtual IPerson* GetPerson() const = 0;
    /// The employer; null for a free staff member.
    virtual IVerein* GetVerein() const = 0;
    /// The yearly salary. That of a managing director follows the club's division.
    virtual std::int32_t GetGehalt() const = 0;
    virtual CDatum GetAngestelltSeit() const = 0;
    /// 1 to 12; up to 100 for the leader of the opposition.
    virtual std::uint8_t GetKompetenz() const = 0;
    /// The competence, under the name it has for the leader of the opposition.
    virtual std::uint8_t GetEinfluss() const = 0;
    virtual bool IstTrainer() const = 0;
    /// A base amount by category and competence; it is what a training course costs.
    virtual std::int32_t GetGrundgehalt() const = 0;
    /// The salary still due until the season ends; it is what a dismissal costs.
    virtual std::int32_t GetRestgehalt() const = 0;
    /// The julian day on which his course ends.
    virtual std::int32_t GetFortbildungsEnde() const = 0;
    /// The salary category 1 to 3 of his type; 0 for the unpaid.
    virtual std::int32_t GetKategorie() const = 0;
    virtual bool IstInFortbildung() const = 0;
    virtual AufgabenTyp GetAngestellterTyp() const = 0;
    virtual Aufgabe GetAufgabe() const = 0;
    virtual std::int32_t GetGehaltsVorstellung() const = 0;
    /// The value that he keeps for his present club; 0 without one.
    virtual std::uint16_t GetVereinWert() const = 0;
    virtual const SFachlicheEigenschaften* GetFachlicheEigenschaften() const = 0;
    virtual std::uint8_t GetLaenderspiele() const = 0;
    virtual SScoutKompetenzen GetScoutKompetenzen() const = 0;
    virtual SSpezialgebiet GetSpezialgebiet1() const = 0;
    virtual SSpezialgebiet GetSpezialgebiet2() const = 0;
    /// 0 to 4 for generated staff.
    virtual std::uint8_t GetTeamfaehigkeit() const = 0;
    virtual std::uint8_t GetVerhandlungskompetenz() const = 0;
    /// Stores the competence, clamped to 1..12.
    virtual void SetKompetenz(std::int32_t kompetenz) = 0;
    /// -1 for a free staff member.
    virtual std::int32_t GetVereinId() const = 0;

protected:
    ~IAngestellter() = default;
};
