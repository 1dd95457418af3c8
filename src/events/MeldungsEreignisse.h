#pragma once

#include <cstring>

#include "events/EreignisKlasse.h"

#include <string>

enum class MenuArt : std::int32_t {
    Aus = -1,
    Woche = 0,
    Spieltag = 1,
    Befehl = 2
};
enum class NachrichtArt : std::uint32_t {
    TransferfensterSchliesst = 1
};
enum class Sondertag : std::uint32_t {
    Weihnachten = 0,
    Silvester = 1
};

/// The pause for the managers: checks their line-ups, plans their week, and lets the front end open its screens.
class CEreignisMenuaufruf final
    : public TEreignis<CEreignisMenuaufruf, EreignisTyp::Menuaufruf, SpielstandTag::EreignisMenuaufruf> {
public:
    CEreignisMenuaufruf() = default;
    CEreignisMenuaufruf(const CDatum& datum, MenuArt art) : TEreignis(datum), m_eArt(art) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;
    void Save(CSpielstand* spielstand) const override;
    void Load(CSpielstand* spielstand) override;

    MenuArt GetArt() const { return m_eArt; }

    static bool IstWoechentlicherAufruf(const CEreignisMenuaufruf& aufruf) { return aufruf.m_eArt == MenuArt::Woche; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_eArt, m_eSchritt);
        if (!Archiv::LIEST || HatStoppFeld(a.Strom())) a(m_bStopp);
    }

private:
    enum class Schritt : std::uint32_t {
        Aufstellung = 0,
        Woche = 4,
        Signal = 5,
        Pokalrunden = 6,
        Fertig = 7
    };

    static bool HatStoppFeld(const CSpielstand* strom);
    void BeginneWoche();
    void SendeMenuSignal() const;

    MenuArt m_eArt{};
    Schritt m_eSchritt = Schritt::Aufstellung;
    /// An autosave is due. Saving clears it, so that the saved copy ends at once (after planning the users' week) and
    /// the running one goes on.
    mutable bool m_bStopp = false;
};

/// Delivers a signal at a later hour.
class CEreignisSignalSenden final
    : public TEreignis<CEreignisSignalSenden, EreignisTyp::SignalSenden, SpielstandTag::EreignisSignalSenden> {
public:
    CEreignisSignalSenden() = default;

    bool Execute() override;
    void Load(CSpielstand* spielstand) override;

    /// Takes a packet that has been packed.
    CEreignisSignalSenden(const CDatum& datum, const CZornaEvent& paket);
    /// A packet for everybody with these bytes as its payload.
    CEreignisSignalSenden(const CDatum& datum, Signal signal, const void* daten, std::uint32_t groesse);

    /// The ID the payload begins with, or -1 when it is too short for one.
    std::int32_t GetBezug() const {
        std::int32_t id = -1;
        if (m_vDaten.size() >= sizeof id) std::memcpy(&id, m_vDaten.data(), sizeof id);
        return id;
    }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_u32Signal, m_vDaten, m_iUserId);
    }

private:
    std::uint32_t m_u32Signal = 0;
    std::vector<std::uint8_t> m_vDaten;
    std::int32_t m_iUserId = -1;
};

/// A mail to one manager, or with -1 to all.
class CEreignisNachricht final
    : public TEreignis<CEreignisNachricht, EreignisTyp::Nachricht, SpielstandTag::EreignisNachricht> {
public:
    CEreignisNachricht() = default;
    CEreignisNachricht(const CDatum& datum, NachrichtArt art, std::int32_t userId)
        : TEreignis(datum), m_eArt(art), m_iUserId(userId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_eArt);
    }

private:
    NachrichtArt m_eArt{};
    std::int32_t m_iUserId = -1;
};

/// Marks the date of a press conference; running it does nothing.
class CEreignisPressekonferenz final
    : public TEreignis<CEreignisPressekonferenz, EreignisTyp::Pressekonferenz, SpielstandTag::EreignisPressekonferenz> {
public:
    CEreignisPressekonferenz() = default;
    CEreignisPressekonferenz(const CDatum& datum, std::int32_t userId, std::uint32_t art)
        : TEreignis(datum), m_iUserId(userId), m_u32Art(art) {}

    bool Execute() override { return false; }

    std::int32_t GetUserId() const { return m_iUserId; }
    std::uint32_t GetArt() const { return m_u32Art; }

    static std::unique_ptr<CEreignisPressekonferenz> Erzeuge(const CDatum& datum, std::int32_t userId,
                                                             std::uint32_t art) {
        return std::make_unique<CEreignisPressekonferenz>(datum, userId, art);
    }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_u32Art);
    }

private:
    std::int32_t m_iUserId = -1;
    std::uint32_t m_u32Art = 0;
};

/// Calls the event scripts' weekly entry point for one manager.
class CEreignisWochenereignisseAnwerfen final
    : public TEreignis<CEreignisWochenereignisseAnwerfen, EreignisTyp::WochenereignisseAnwerfen,
                       SpielstandTag::EreignisWochenereignisanwerfen> {
public:
    CEreignisWochenereignisseAnwerfen() = default;
    CEreignisWochenereignisseAnwerfen(const CDatum& datum, std::int32_t userId) : TEreignis(datum), m_iUserId(userId) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId);
    }

private:
    std::int32_t m_iUserId = -1;
};

/// Calls the script function "module:function" at the date that a script chose.
class CEreignisWochenereignis final
    : public TEreignis<CEreignisWochenereignis, EreignisTyp::Wochenereignis, SpielstandTag::EreignisWochenereignis> {
public:
    CEreignisWochenereignis() = default;
    CEreignisWochenereignis(const CDatum& datum, const std::string& funktion, std::int32_t nummer)
        : TEreignis(datum), m_strFunktion(funktion), m_iNummer(nummer) {}

    bool Execute() override;

    const std::string& GetFunktion() const { return m_strFunktion; }
    std::int32_t GetNummer() const { return m_iNummer; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_strFunktion, m_iNummer);
    }

private:
    std::string m_strFunktion;
    std::int32_t m_iNummer = 0;
};

/// Christmas Eve and the last day of the year, when they fall on the same day in the game and for real.
class CEreignisSonderEreignis final
    : public TEreignis<CEreignisSonderEreignis, EreignisTyp::SonderEreignis, SpielstandTag::EreignisSonderEreignis> {
public:
    CEreignisSonderEreignis() = default;
    CEreignisSonderEreignis(const CDatum& datum, Sondertag tag, std::int32_t userId)
        : TEreignis(datum), m_eTag(tag), m_iUserId(userId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_eTag);
    }

private:
    Sondertag m_eTag{};
    std::int32_t m_iUserId = -1;
};
