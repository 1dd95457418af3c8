#pragma once

#include "spielkern/KaderTyp.h"
#include "spielkern/KleineAbbildung.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

/// The kinds of match that a player's figures tell apart.
enum class EinsatzKategorie : std::int32_t {
    Keine = 0,
    Liga = 1,
    NationalerPokal = 2,
    InternationalerPokal = 3,
    Nationalteam = 4,
    Nachwuchsnationalteam = 5,
    AlleVereinsspiele = 6, ///< Only for `GetEinsaetze`: the first three together.
};

/// One counter for each of the five kinds of match.
template <class T>
struct TProKategorie {
    T& operator[](EinsatzKategorie kategorie) { return Werte[static_cast<int>(kategorie) - 1]; }
    T operator[](EinsatzKategorie kategorie) const { return Werte[static_cast<int>(kategorie) - 1]; }

    std::array<T, 5> Werte{};
};

/// A player's figures of this season and of his career.
struct SSpielerSaisonwerte {
    TProKategorie<std::uint8_t> Gelb;
    TProKategorie<std::uint8_t> GelbRot;
    TProKategorie<std::uint8_t> Rot;
    std::uint8_t ErstligaEinsaetze = 0;
    TProKategorie<std::uint8_t> Einsaetze;
    std::uint16_t ErstligaTore = 0;
    TProKategorie<std::uint16_t> Tore;
    TProKategorie<std::uint16_t> Vorlagen;

    std::uint8_t Meisterschaften = 0;
    std::uint8_t Pokalsiege = 0;
    std::uint8_t Landesmeisterpokale = 0;
    std::uint8_t UEFACups = 0;
    std::uint8_t Weltpokale = 0;
    std::uint8_t Supercups = 0;
    std::uint8_t Weltmeisterschaften = 0;
    std::uint8_t Kontinentalmeisterschaften = 0;
    TProKategorie<std::uint16_t> KarriereEinsaetze;
    TProKategorie<std::uint16_t> KarriereTore;

    /// His form, added up over this season's club matches.
    std::uint16_t FormSumme = 0;
    /// His honours by calendar year, one bit each; most players never have one.
    TKleineAbbildung<std::uint16_t, std::uint8_t, 0> JahresEintraege;
};

/// A player's appearances and goals at one club in one league level.
struct SStationsBilanz {
    std::uint16_t Einsaetze = 0;
    std::uint16_t Tore = 0;
};

/// A player's time at one club.
struct SSpielerStation {
    using SBilanz = SStationsBilanz;

    int VereinId = -1;
    int Hauptzahlung = 0;
    KaderTyp Kader{};
    std::uint16_t Beginn = 0; ///< Calendar years; the end is 0 while he is there.
    std::uint16_t Ende = 0;
    /// By league level; a player at one club rarely sees more than two, and most stations hold none. A reference to
    /// an entry lasts until the station gets a league level more.
    TKleineAbbildung<std::uint8_t, SBilanz, 2> ProLigastufe;
};

/// A player's season and career.
class IStatistikSpielerEwig {
public:
    /// A copy of his figures.
    virtual void GetSaisonwerte(SSpielerSaisonwerte& werte) const = 0;
    /// His clubs, the first one first.
    virtual void GetStationen(std::vector<SSpielerStation>& stationen) const = 0;
    /// The number of them.
    virtual int GetAnzahlStationen() const = 0;
    /// His present club, or null; valid until he moves.
    virtual const SSpielerStation* GetLetzteStation() const = 0;
    /// The club before, or null.
    virtual const SSpielerStation* GetVorletzteStation() const = 0;

protected:
    ~IStatistikSpielerEwig() = default;
};
