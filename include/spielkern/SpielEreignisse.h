/*
 * Models the events of a match as small value classes on a common base, which holds the score,
 * minute, team, type and position in the match. The concrete class is fixed when the object is
 * made: its constructor stores the class's kTyp in m_eTyp, and EreignisTyp() later tells a holder
 * of a base pointer which class to cast to. Classes with fields of their own override all four
 * Load and Save overloads, while the final whistle uses the inherited ones. Codes kept in a single
 * byte use 255 for "not set", and accessors translate between that byte and the enums.
 */
#pragma once

#include "spielkern/Position.h"
#include "spielkern/SpielEreignisTypen.h"

#include <array>

// Pointers to both stream classes are all that the declarations below need, so the full
// definitions are not pulled in here.
class CSpielstand;
class CZornaPacket;

namespace NSpielberechnung {

/// Something that happened in a match. Events are plain values; player IDs are -1 for nobody.
class SPIELKERN_API CSpielEreignis {
public:
    explicit CSpielEreignis(SpielEreignisse_e typ) : m_eTyp(typ) {}
    // Copying through the base type takes the common fields only and drops those of the concrete
    // class. The constructors that take a pointer therefore exist per class, so that a copy keeps
    // everything.
    CSpielEreignis(const CSpielEreignis&) = default;
    CSpielEreignis& operator=(const CSpielEreignis&) = default;
    virtual ~CSpielEreignis() = default;

    /// Both streams carry the same bytes, without a tag. A null packet is ignored.
    virtual void Load(CZornaPacket* paket);
    // The overloads for the two streams belong together: a derived class that overrides just one
    // of them hides the other from calls made through its own type.
    virtual void Load(CSpielstand* spielstand);
    virtual void Save(CZornaPacket* paket) const;
    virtual void Save(CSpielstand* spielstand) const;

    // Answers from the stored field, not from the C++ type, so it is right only while m_eTyp
    // agrees with the object's class.
    virtual SpielEreignisse_e EreignisTyp() const { return m_eTyp; }
    // Keeps the low 16 bits, so positions must lie between 0 and 65535: 65536 would read back as
    // 0, and -1 as 65535. Unlike the player and team IDs, this one has no value for "none".
    virtual void ID(std::int32_t id) { m_u16Id = static_cast<std::uint16_t>(id); }
    virtual std::int32_t ID() const { return m_u16Id; }

    /// The score after this event, shoot-out goals included.
    std::uint8_t m_u8StandHeim = 0;
    std::uint8_t m_u8StandGast = 0;
    std::uint8_t m_u8Minute = 1;
    // Stays -1 until a team is set.
    int m_iTeamId = -1;
    // Not const, because assignment copies it and CSpielerElfmeter replaces the value that its
    // base class has set.
    SpielEreignisse_e m_eTyp;
    /// The event's position in its match.
    std::uint16_t m_u16Id = 0;
};

/// A real chance, which may be a goal.
class SPIELKERN_API CSpielTorchance final : public CSpielEreignis {
public:
    // Gives the type of the class without an object, for instance to compare with EreignisTyp()
    // before a cast.
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::Torchance;

    CSpielTorchance() : CSpielEreignis(kTyp) {}
    // A null pointer yields a default event instead of a crash. The conditional builds a temporary
    // of this class either way, which then goes to the copy constructor; the other event classes
    // do the same.
    explicit CSpielTorchance(const CSpielTorchance* vorlage)
        : CSpielTorchance(vorlage ? *vorlage : CSpielTorchance()) {}

    void Load(CZornaPacket* paket) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CZornaPacket* paket) const override;
    void Save(CSpielstand* spielstand) const override;

    // The values are single bits and may be combined in m_u8Flags: a goal that the goalkeeper
    // still touched is Tor | Parade, that is 1 + 4 = 5.
    enum Flag : std::uint8_t {
        Tor = 1,
        StarkerFuss = 2,
        Parade = 4,      ///< The goalkeeper had a hand in it.
        Glanzparade = 8, ///< An outstanding save.
    };

    // Tests the one bit, since other flags may be set beside it: with flags 5, 5 & 1 is 1 and the
    // chance counts as a goal, while with 12 (Parade and Glanzparade) the result is 0.
    bool IstTor() const { return (m_u8Flags & Tor) != 0; }
    // Needs both conditions: a finish of the kind Eigentor without the Tor flag is not an own
    // goal. Code that credits the scorer should ask this as well as IstTor().
    bool IstEigentor() const { return IstTor() && m_u8Wert1 == Chancenart::Eigentor; }

    int m_iTorwartId = -1;
    int m_iSchuetzeId = -1;
    int m_iVorbereiterId = -1;
    /// How the chance was finished.
    Chancenart m_u8Wert1 = Chancenart::Keine;
    /// The variant of the finish, 1 to 15, for the commentary.
    std::uint8_t m_u8Wert2 = 0;
    Angriffsart m_u8Angriffsart = Angriffsart::Keine;
    std::uint8_t m_u8Flags = 0;
};

/// A half-chance; the fields are those of a real chance.
class SPIELKERN_API CSpielKleineTorChance final : public CSpielEreignis {
public:
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::KleineTorchance;

    CSpielKleineTorChance() : CSpielEreignis(kTyp) {}
    explicit CSpielKleineTorChance(const CSpielKleineTorChance* vorlage)
        : CSpielKleineTorChance(vorlage ? *vorlage : CSpielKleineTorChance()) {}

    void Load(CZornaPacket* paket) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CZornaPacket* paket) const override;
    void Save(CSpielstand* spielstand) const override;

    int m_iTorwartId = -1;
    int m_iSchuetzeId = -1;
    int m_iVorbereiterId = -1;
    Chancenart m_u8Wert1 = Chancenart::Keine;
    std::uint8_t m_u8Wert2 = 0;
    // No flags byte follows as in CSpielTorchance, so a half-chance has no way to be marked as a
    // goal or a save.
    Angriffsart m_u8Angriffsart = Angriffsart::Keine;
};

/// A kick of a penalty shoot-out.
class SPIELKERN_API CSpielElfmeter : public CSpielEreignis {
public:
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::Elfmeterschuss;

    CSpielElfmeter() : CSpielEreignis(kTyp) {}
    explicit CSpielElfmeter(const CSpielElfmeter* vorlage) : CSpielElfmeter(vorlage ? *vorlage : CSpielElfmeter()) {}

    void Load(CZornaPacket* paket) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CZornaPacket* paket) const override;
    void Save(CSpielstand* spielstand) const override;

    // The argument has no effect: whichever type is passed, the event becomes an Elfmeterschuss. A
    // derived class has to set its own type afterwards.
    explicit CSpielElfmeter(SpielEreignisse_e) : CSpielElfmeter() {}

    // Returns the new value as a number. Inside this class the plain name ElfmeterTyp means these
    // methods, which is why the enum is written with its namespace.
    virtual int ElfmeterTyp(NSpielberechnung::ElfmeterTyp typ) { return static_cast<int>(m_eElfmeterTyp = typ); }
    virtual NSpielberechnung::ElfmeterTyp ElfmeterTyp() const { return m_eElfmeterTyp; }

    int m_iSchuetzeId = -1;
    int m_iTorwartId = -1;
    // Kept apart from m_eElfmeterTyp, and setting one does not change the other. Whoever fills the
    // event must set both so that they agree, for example true with Treffer3 and false with
    // Gehalten.
    bool m_bTor = false;
    NSpielberechnung::ElfmeterTyp m_eElfmeterTyp = NSpielberechnung::ElfmeterTyp::Keiner;
};

/// A penalty awarded during play. It is followed by its goal chance, which is what counts for the score.
class SPIELKERN_API CSpielerElfmeter final : public CSpielElfmeter {
public:
    // Hides the constant of the base class. A penalty during play is also a CSpielElfmeter to a
    // dynamic_cast, so tell the two apart by EreignisTyp(), not by whether the cast succeeds.
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::Strafstoss;

    // The base constructor has already stored Elfmeterschuss. The field belongs to a base class
    // and cannot stand in the initializer list here, so the body overwrites it with Strafstoss.
    CSpielerElfmeter() { m_eTyp = kTyp; }
    explicit CSpielerElfmeter(const CSpielerElfmeter* vorlage)
        : CSpielerElfmeter(vorlage ? *vorlage : CSpielerElfmeter()) {}

    void Load(CZornaPacket* paket) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CZornaPacket* paket) const override;
    void Save(CSpielstand* spielstand) const override;

    // The implicit values 0, 1 and 2 match the three places of m_aiSchiessen, so reordering the
    // names would change which place each one means.
    enum Beteiligter {
        Gefoulter,
        Verursacher,
        Nachschuetze
    };

    std::array<int, 3> m_aiSchiessen{-1, -1, -1};
};

/// A player leaves the pitch, with or without a replacement.
class SPIELKERN_API CSpielerAuswechslung final : public CSpielEreignis {
public:
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::Auswechslung;

    CSpielerAuswechslung() : CSpielEreignis(kTyp) {}
    explicit CSpielerAuswechslung(const CSpielerAuswechslung* vorlage)
        : CSpielerAuswechslung(vorlage ? *vorlage : CSpielerAuswechslung()) {}

    void Load(CZornaPacket* paket) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CZornaPacket* paket) const override;
    void Save(CSpielstand* spielstand) const override;

    // Stored as a byte; the getter goes through MannschaftsteilAusByte instead of a bare cast, as
    // the byte can also be the 255 of an event that was never filled.
    virtual void MTRaus(MannschaftsteilTyp teil) { m_eMTRaus = static_cast<std::uint8_t>(teil); }
    virtual MannschaftsteilTyp MTRaus() const { return MannschaftsteilAusByte(m_eMTRaus); }
    virtual void MTRein(MannschaftsteilTyp teil) { m_eMTRein = static_cast<std::uint8_t>(teil); }
    virtual MannschaftsteilTyp MTRein() const { return MannschaftsteilAusByte(m_eMTRein); }
    virtual void WechselGrund(WechselGrund_e grund) { m_eWechselGrund = grund; }
    virtual WechselGrund_e WechselGrund() const { return m_eWechselGrund; }

    int m_iSpielerRausId = -1;
    // Remains -1 when the player leaves without a replacement, so check it before looking the
    // player up.
    int m_iSpielerReinId = -1;
    std::uint8_t m_eMTRaus = 255;
    std::uint8_t m_eMTRein = 255;
    WechselGrund_e m_eWechselGrund = WechselGrund_e::Keiner;
};

/// A card.
class SPIELKERN_API CSpielerKarte final : public CSpielEreignis {
public:
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::Karte;

    CSpielerKarte() : CSpielEreignis(kTyp) {}
    explicit CSpielerKarte(const CSpielerKarte* vorlage) : CSpielerKarte(vorlage ? *vorlage : CSpielerKarte()) {}

    void Load(CZornaPacket* paket) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CZornaPacket* paket) const override;
    void Save(CSpielstand* spielstand) const override;

    virtual void KarteTyp(KartenTyp typ) { m_eKarteTyp = typ; }
    virtual KartenTyp KarteTyp() const { return m_eKarteTyp; }
    // Verstoss_e::Keiner is -1 and becomes 255 in the byte, the same value that a new card starts
    // with.
    virtual void Grund(Verstoss_e grund) { m_eGrund = static_cast<std::uint8_t>(grund); }
    virtual Verstoss_e Grund() const {
        // A plain cast would turn 255 into the offence 255 instead of -1, so it is mapped back by
        // hand. Real offences pass unchanged: Notbremse is stored and returned as 16.
        return m_eGrund == 255 ? Verstoss_e::Keiner : static_cast<Verstoss_e>(m_eGrund);
    }

    // A second yellow counts like a straight red; Gelb and the default Keine do not send anyone
    // off.
    bool IstPlatzverweis() const { return m_eKarteTyp == KartenTyp::GelbRot || m_eKarteTyp == KartenTyp::Rot; }

    int m_iSpielerId = -1;
    std::uint8_t m_u8Zusatz = 0;
    std::uint8_t m_eGrund = 255;
    KartenTyp m_eKarteTyp = KartenTyp::Keine;
};

/// A wrong decision of the referee.
class SPIELKERN_API CSpielFehlentscheidung final : public CSpielEreignis {
public:
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::Fehlentscheidung;

    CSpielFehlentscheidung() : CSpielEreignis(kTyp) {}
    explicit CSpielFehlentscheidung(const CSpielFehlentscheidung* vorlage)
        : CSpielFehlentscheidung(vorlage ? *vorlage : CSpielFehlentscheidung()) {}

    void Load(CZornaPacket* paket) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CZornaPacket* paket) const override;
    void Save(CSpielstand* spielstand) const override;

    /// The `Fehlentscheidungsart`, the true offence and the offence given instead (255 for none).
    std::array<std::uint8_t, 3> m_au8Werte{0, 255, 255};
};

/// An injury.
class SPIELKERN_API CSpielerVerletzung final : public CSpielEreignis {
public:
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::Verletzung;

    CSpielerVerletzung() : CSpielEreignis(kTyp) {}
    explicit CSpielerVerletzung(const CSpielerVerletzung* vorlage)
        : CSpielerVerletzung(vorlage ? *vorlage : CSpielerVerletzung()) {}

    void Load(CZornaPacket* paket) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CZornaPacket* paket) const override;
    void Save(CSpielstand* spielstand) const override;

    // The numbers fit the places of m_aiWerte, and the gap is deliberate in use: Verursacher is 2,
    // not 1, so the values must stay explicit.
    enum Beteiligter {
        Verletzter = 0,
        Verursacher = 2
    };

    // The row of the injury table has to fit in a byte below 255, which stands for Keine. Row 254
    // survives, whereas row 300 would come back as 300 - 256 = 44.
    virtual void Verletzung(Verletzungs_e typ) { m_eVerletzung = static_cast<std::uint8_t>(typ); }
    virtual Verletzungs_e Verletzung() const {
        return m_eVerletzung == 255 ? Verletzungs_e::Keine : static_cast<Verletzungs_e>(m_eVerletzung);
    }

    std::array<int, 3> m_aiWerte{-1, -1, -1};
    std::uint8_t m_eVerletzung = 255;
};

/// A change of formation.
class SPIELKERN_API CSystemUmstellung final : public CSpielEreignis {
public:
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::SystemUmstellung;

    CSystemUmstellung() : CSpielEreignis(kTyp) {}
    explicit CSystemUmstellung(const CSystemUmstellung* vorlage)
        : CSystemUmstellung(vorlage ? *vorlage : CSystemUmstellung()) {}

    void Load(CZornaPacket* paket) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CZornaPacket* paket) const override;
    void Save(CSpielstand* spielstand) const override;

    std::uint8_t m_u8SystemAlt = 0;
    std::uint8_t m_u8SystemNeu = 0;
};

/// An offside trap; the event's team is the one that set it.
class SPIELKERN_API CAbseitsfalle final : public CSpielEreignis {
public:
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::Abseitsfalle;

    CAbseitsfalle() : CSpielEreignis(kTyp) {}
    explicit CAbseitsfalle(const CAbseitsfalle* vorlage) : CAbseitsfalle(vorlage ? *vorlage : CAbseitsfalle()) {}

    void Load(CZornaPacket* paket) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CZornaPacket* paket) const override;
    void Save(CSpielstand* spielstand) const override;

    int m_iGegnerId = -1;
    /// The attacker who was caught, or the defender who broke the line.
    int m_iSpielerId = -1;
    // Decides how to read m_iSpielerId: the caught attacker when the trap worked, otherwise the
    // defender who broke the line.
    bool m_bErfolgreich = false;
};

/// A warning without a card.
class SPIELKERN_API CSpielerVerwarnung final : public CSpielEreignis {
public:
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::Verwarnung;

    CSpielerVerwarnung() : CSpielEreignis(kTyp) {}
    explicit CSpielerVerwarnung(const CSpielerVerwarnung* vorlage)
        : CSpielerVerwarnung(vorlage ? *vorlage : CSpielerVerwarnung()) {}

    void Load(CZornaPacket* paket) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CZornaPacket* paket) const override;
    void Save(CSpielstand* spielstand) const override;

    int m_iSpielerId = -1;
};

/// The final whistle.
class SPIELKERN_API CSpielEnde final : public CSpielEreignis {
public:
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::SpielEnde;

    CSpielEnde() : CSpielEreignis(kTyp) {}
    // Has no fields beyond the common ones, so the base class's Load and Save serve it unchanged.
    // A field added here would need overrides of its own.
    explicit CSpielEnde(const CSpielEnde* vorlage) : CSpielEnde(vorlage ? *vorlage : CSpielEnde()) {}
};

/// A cue for the commentary.
class SPIELKERN_API CAtmosphaere final : public CSpielEreignis {
public:
    static constexpr SpielEreignisse_e kTyp = SpielEreignisse_e::Atmosphaere;

    CAtmosphaere() : CSpielEreignis(kTyp) {}
    explicit CAtmosphaere(const CAtmosphaere* vorlage) : CAtmosphaere(vorlage ? *vorlage : CAtmosphaere()) {}

    void Load(CZornaPacket* paket) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CZornaPacket* paket) const override;
    void Save(CSpielstand* spielstand) const override;

    // As with CSpielElfmeter, the argument is ignored and the type is Atmosphaere in every case.
    explicit CAtmosphaere(SpielEreignisse_e) : CAtmosphaere() {}

    /// The teams or players that the cue speaks of.
    std::array<int, 5> m_aiWerte{-1, -1, -1, -1, -1};
    // Says which cue it is, and so how the entries of m_aiWerte are to be read; unused entries
    // stay -1.
    Atmosphaerenart m_u8Art = Atmosphaerenart::Keine;
    /// Free for the front end; copied but never saved.
    std::array<std::uint8_t, 5> m_au8Zusatz{};
};

} // namespace NSpielberechnung
