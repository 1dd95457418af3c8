#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "spielkern/AngestelltenTyp.h"

class IAngestellter;
class IPerson;
class ITrainerVertrag;
class IUser;

/// A coach's eight competences, 0 to 15 each.
struct STrainingskompetenz {
    std::uint8_t allgemeineTrainingsgestaltung = 0;
    std::uint8_t taktischeKompetenz = 0;
    std::uint8_t Motivationsfaehigkeit = 0;
    std::uint8_t Fitnesstraining = 0;
    std::uint8_t Torwarttraining = 0;
    std::uint8_t Spielerfoerderung = 0;
    std::uint8_t UmgangMitJungenSpielern = 0;
    std::uint8_t Charakterbildung = 0;

    bool operator==(const STrainingskompetenz&) const = default;
};

/// One team in a coach's career.
struct STrainerStation {
    std::uint16_t vonJahr = 0;
    std::uint16_t bisJahr = 0; ///< 0 while the station lasts.
    std::int32_t teamId = -1;
    std::int32_t ligaIdBeginn = -1;
    std::int32_t ligaIdEnde = -1;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(vonJahr, bisJahr, teamId, ligaIdBeginn, ligaIdEnde);
    }
};

/// One ingredient of a coach's reputation; the grade says which case produced the value.
struct SReputationsKomponente {
    float wert = 0.0f;
    std::int32_t stufe = 5;
    std::int32_t zusatz = 0;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(wert, stufe, zusatz);
    }
};

namespace TitelGruppe {
/// What sort of success a coach's title is.
enum Typ : std::uint32_t {
    Aufstieg = 0,
    Meisterschaft = 2,
    Pokal = 3,
};
} // namespace TitelGruppe

/// A success in a coach's career.
struct STrainerTitel {
    std::uint32_t kennung = 0; ///< The group in bits 0-2, the kind of success in bits 3-6.
    std::int32_t wettbewerbId = -1;
    std::int32_t teamId = -1; ///< The club's ID for a promotion out of the amateur leagues.
    std::uint16_t jahr = 0;
    std::uint16_t fuellung = 0;

    static constexpr std::uint32_t Kennung(std::uint32_t gruppe, std::uint32_t art) {
        return (gruppe & 7) | (art & 15) << 3;
    }
    constexpr std::int32_t GetGruppe() const { return static_cast<std::int32_t>(kennung & 7); }
    constexpr std::int32_t GetArt() const { return static_cast<std::int32_t>(kennung >> 3 & 15); }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(kennung, wettbewerbId, teamId, jahr, fuellung);
    }
};

/// A coach.
class ITrainer {
public:
    /// His special ability.
    virtual std::int32_t GetFaehigkeit() const = 0;
    virtual std::int32_t GetZielvorgabe() const = 0;
    virtual bool IstAbwesend() const = 0;
    /// Whether he gives one player extra training.
    virtual bool HatSonderschicht() const = 0;
    virtual std::int32_t GetSonderschichtSpielerId() const = 0;
    virtual IAngestellter* GetAngestellter() const = 0;
    virtual IPerson* GetPerson() const = 0;
    virtual Trainerschein GetTrainerschein() const = 0;
    /// The focus of the second team's training.
    virtual std::int32_t GetSchwerpunkt() const = 0;
    virtual std::int32_t GetVertragId() const = 0;
    virtual ITrainerVertrag* GetVertrag() const = 0;
    virtual std::int32_t GetBevorzugtesSystem() const = 0;
    /// The human manager for whom this coach stands, or null.
    virtual IUser* GetUser() const = 0;
    virtual std::int32_t GetReputation() const = 0;
    virtual std::int32_t GetPhilosophie() const = 0;
    /// What he is known for; 0 is the slave-driver.
    virtual std::int32_t GetRuf() const = 0;
    /// How worn his relation to the squad is; it stops growing at 401.
    virtual std::int32_t GetAbnutzung() const = 0;
    virtual std::uint8_t GetAllgemeineTrainingsgestaltung() const = 0;
    virtual std::uint8_t GetFitnesstraining() const = 0;
    virtual std::uint8_t GetTorwarttraining() const = 0;
    virtual std::uint8_t GetTaktischeKompetenz() const = 0;
    virtual std::uint8_t GetSpielerfoerderung() const = 0;
    virtual std::uint8_t GetMotivationsfaehigkeit() const = 0;
    virtual std::uint8_t GetUmgangMitJungenSpielern() const = 0;
    virtual std::uint8_t GetCharakterbildung() const = 0;
    virtual std::int32_t GetTeamId() const = 0;
    virtual std::uint16_t GetReputationsPunkte() const = 0;
    /// Copies his successes, oldest first.
    virtual void GetTitel(std::vector<STrainerTitel>& titel) const = 0;
    /// His greatest success. Category: 0 none (the other outputs stay), 1 league title, 2 national cup,
    /// 3 international cup, 4 league title of the second kind.
    virtual void GetWichtigsterTitel(std::int32_t& kategorie, std::int32_t& wettbewerbId, std::int32_t& teamId,
                                     std::uint16_t& jahr) const = 0;
    virtual std::int32_t GetTrainerStatus() const = 0;
    virtual std::int32_t GetBeliebtheit() const = 0;
    virtual const std::map<std::int32_t, SReputationsKomponente>& GetReputationsKomponenten() const = 0;
    virtual const std::vector<STrainerStation>& GetStationen() const = 0;

protected:
    ~ITrainer() = default;
};
