#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDatum;

/// What the value of a mail parameter stands for. Kinds without a name travel unchanged like the others.
enum class EMailParameterTyp : std::uint32_t {
    Zahl = 0,
    SpielerVorname = 1,  ///< A player's ID.
    SpielerNachname = 2, ///< A player's ID.
    Verein = 3,
    Vorname = 4,  ///< The key of a person's first name.
    Nachname = 5, ///< The key of a person's last name.
    StarkerFuss = 6,
    Charakter = 7,
    Suchwert1 = 8, ///< A value of an agent's search.
    Suchwert2 = 9,
    Betrag = 10,
    Termin = 11,
    Datum = 12, ///< A day number.
    Wettbewerb = 13,
    Gegner = 14, ///< A club's ID.
    Verletzung = 15,
    Trainingslager = 16, ///< The number of a camp offer.
    Praemie = 17,
    Kennung = 18,
    Vereinsstadt = 20, ///< A club's ID.
    Sponsor = 21,
    Liga = 24,
    Jugendcamp = 25,
    Rasen = 26,
    Angestelltentyp = 28,
    Verband = 29,
    Fanclub = 30,
    Grund = 31,
    Spieler = 33,
    Saisonziel = 35,
    Strafe = 36,
    WeiteresSaisonziel = 39,
    Sponsorart = 40,
    Angebot = 41,
    Fanagentur = 43,
    Verhandlungswert1 = 44,
    Verhandlungswert2 = 45,
};

struct SEMailParameter {
    EMailParameterTyp m_eTyp = EMailParameterTyp::Zahl;
    std::int32_t m_iWert = 0;

    bool operator==(const SEMailParameter&) const = default;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_eTyp, m_iWert);
    }
};

/// A mail to a human manager: a text key and the values that the front end fills into its text.
class IEMail {
public:
    virtual std::uint32_t GetParameterAnzahl() const = 0;
    virtual const std::vector<SEMailParameter>& GetParameterListe() const = 0;
    /// An empty value for an `index` from `GetParameterAnzahl()` on.
    virtual const SEMailParameter& GetParameter(std::uint32_t index) const = 0;
    /// The game date on which the mail was written.
    virtual const CDatum& GetDatum() const = 0;
    /// A person's ID, a small code for an outside sender, or -1.
    virtual std::int32_t GetAbsenderId() const = 0;
    virtual const std::string& GetKey() const = 0;
    /// The importance: 0 high, 1 normal, 2 low.
    virtual std::uint32_t GetFlag() const = 0;
    /// Not 0 once the mail has been read.
    virtual std::uint8_t GetStatus() const = 0;
    virtual std::uint32_t GetStatusWert() const = 0;
    /// A mark for the front end, set on about three mails in four.
    virtual bool GetMerker() const = 0;
    virtual ~IEMail() = default;
};
