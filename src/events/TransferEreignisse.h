#pragma once

#include "events/EreignisKlasse.h"
#include "spielkern/signale/VerhandlungsSignale.h"

class CSpieler;
class CTeam;
class CUser;
class CVerein;
namespace NVerhandlung {
class CVerhandlung;
}

/// The step of a negotiation that falls due.
enum class VerhandlungsSchritt : std::uint32_t {
    Vereinsantwort = 1, ///< The player's club answers the request to negotiate.
    Termin = 4,
    Gehaltstermin = 5,
    Abloese = 7, ///< The clubs haggle over the fee.
    Spielerentscheidung = 12,
};

/// One step of the negotiation about a player.
class CEreignisVerhandlung final
    : public TEreignis<CEreignisVerhandlung, EreignisTyp::Verhandlung, SpielstandTag::EreignisVerhandlung> {
public:
    CEreignisVerhandlung() = default;
    CEreignisVerhandlung(const CDatum& datum, std::int32_t verhandlungId, VerhandlungsSchritt schritt)
        : TEreignis(datum), m_iVerhandlungId(verhandlungId), m_eSchritt(schritt) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;
    /// Between two managers an offer speaks for its manager's own club; across the table from a computer club the
    /// one manager's answer is his side's whatever it names.
    bool NimmtAntwortAn(std::int32_t userId, CBefehlsDaten antwort) const override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    std::int32_t GetVerhandlungId() const { return m_iVerhandlungId; }
    VerhandlungsSchritt GetSchritt() const { return m_eSchritt; }

    /// Whether the player's club agrees to negotiate. Draws random numbers.
    static bool PruefeZustimmung(NVerhandlung::CVerhandlung& verhandlung);
    /// Withdraws the bid, and deletes the negotiation.
    static void BeendeVerhandlung(std::int32_t verhandlungId);

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iVerhandlungId, m_eSchritt);
        // The haggling as it stands: a loaded one that opened again would draw another price.
        if (!MitFragestand(a)) return;
        a(m_bGefragt, m_bWartet, m_Folgedatum, m_u32Preis, m_u8Runde, m_u8Aerger);
        RoheListe(a, m_vKaeufer);
        RoheListe(a, m_vVerkaeufer);
        if constexpr (Archiv::LIEST) m_bErneutFragen = m_bWartet;
    }

private:
    struct SReaktion;

    void EroeffneFeilschen(NVerhandlung::CVerhandlung& verhandlung, CSpieler& spieler, CVerein& kaeufer);
    STransferAngebot AntwortVerkaeufer(NVerhandlung::CVerhandlung& verhandlung, const STransferAngebot& gebot);
    STransferAngebot AntwortKaeufer(NVerhandlung::CVerhandlung& verhandlung, STransferAngebot forderung);
    SReaktion Reagiere(std::int32_t entgegenkommen, bool indiskutabel, std::int32_t geschick,
                       STransferAngebot& antwort);
    void MeldeReaktion(NVerhandlung::CVerhandlung& verhandlung, const STransferAngebot& antwort, std::uint8_t stimmung);
    /// The offers so far, to the buying club's manager and the selling club's.
    /// False, and nothing sent, when neither club has a manager to haggle.
    bool SendeFeilschen(NVerhandlung::CVerhandlung& verhandlung, const CSpieler& spieler, const CVerein& kaeufer) const;

    std::int32_t m_iVerhandlungId = -1;
    VerhandlungsSchritt m_eSchritt{};
    CDatum m_Folgedatum; ///< Day number 0 unless an answer has asked to go on later.
    std::vector<STransferAngebot> m_vKaeufer;
    std::vector<STransferAngebot> m_vVerkaeufer;
    /// The computer side's present bid or asking price.
    std::uint32_t m_u32Preis = 0;
    std::uint8_t m_u8Runde = 0;
    std::uint8_t m_u8Aerger = 0;
    bool m_bGefragt = false;
    bool m_bWartet = false;
    /// Loaded while the managers were asked: those of the loaded game are shown the offers again.
    bool m_bErneutFragen = false;
};

/// Whether talks on that day and hour can come: an hour of a day, a year that the calendar has, and not gone by. On
/// any other the talks would wait for good, or their event would set the game's clock to an hour that no day has.
bool KannTerminKommen(const CDatum& termin);
/// Whether the day and hour on which an answer asks the fee talks to go on can come. An answer that asks to go on
/// now asks for nothing.
bool KannFolgeterminKommen(const STransferAngebot& angebot);

/// Relays the offers of two human managers who haggle over a fee.
class CEreignisUserVerhandlung final
    : public TEreignis<CEreignisUserVerhandlung, EreignisTyp::UserVerhandlung, SpielstandTag::EreignisUserVerhandlung> {
public:
    CEreignisUserVerhandlung() = default;
    CEreignisUserVerhandlung(const CDatum& datum, std::int32_t verkaeuferId, std::int32_t kaeuferId,
                             std::int32_t bezugId)
        : TEreignis(datum), m_iVerkaeuferId(verkaeuferId), m_iKaeuferId(kaeuferId), m_iBezugId(bezugId) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;
    /// An offer speaks for its manager's own club.
    bool NimmtAntwortAn(std::int32_t userId, CBefehlsDaten antwort) const override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iKaeuferId, m_iVerkaeuferId, m_iBezugId);
        RoheListe(a, m_vKaeufer);
        RoheListe(a, m_vVerkaeufer);
        // Whether the offers are out, and the day on which an answer has asked to go on.
        if (!MitFragestand(a)) return;
        a(m_bGefragt, m_bWartet, m_Folgedatum);
        if constexpr (Archiv::LIEST) m_bErneutFragen = m_bWartet;
    }

private:
    /// Both clubs' managers become the packet's recipients.
    void AdressiereAnBeideSeiten(CZornaEvent& paket) const;

    std::int32_t m_iVerkaeuferId = -1;
    std::int32_t m_iKaeuferId = -1;
    std::int32_t m_iBezugId = -1;
    CDatum m_Folgedatum; ///< Day number 0 unless an answer has asked to go on later.
    std::vector<STransferAngebot> m_vKaeufer;
    std::vector<STransferAngebot> m_vVerkaeufer;
    bool m_bGefragt = false;
    bool m_bWartet = false;
    /// Loaded while both managers were asked: those of the loaded game are shown the offers again.
    bool m_bErneutFragen = false;

    /// Shows both managers the offers; false when neither club has a manager left to ask.
    bool Frage() const;
};

/// A computer club signs the player for whom it has made the best bid.
class CEreignisTransferVollzug final
    : public TEreignis<CEreignisTransferVollzug, EreignisTyp::TransferVollzug, SpielstandTag::EreignisTransferVollzug> {
public:
    CEreignisTransferVollzug() = default;
    CEreignisTransferVollzug(const CDatum& datum, std::int32_t spielerId) : TEreignis(datum), m_iSpielerId(spielerId) {}

    bool Execute() override;

    std::int32_t GetSpielerId() const { return m_iSpielerId; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId);
    }

private:
    std::int32_t m_iSpielerId = -1;
};

/// One of the seven daily passes in which the computer clubs look for players.
class CEreignisTransferLogik final
    : public TEreignis<CEreignisTransferLogik, EreignisTyp::TransferLogik, SpielstandTag::EreignisTransferLogik> {
public:
    CEreignisTransferLogik() = default;
    explicit CEreignisTransferLogik(const CDatum& datum, std::uint8_t tageszaehler = 0)
        : TEreignis(datum), m_u8Tageszaehler(tageszaehler) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_u8Tageszaehler);
    }

private:
    std::uint8_t m_u8Tageszaehler = 0;
};

/// A computer team approaches a player's club.
class CEreignisTransferanfrageUser final
    : public TEreignis<CEreignisTransferanfrageUser, EreignisTyp::TransferanfrageUser,
                       SpielstandTag::EreignisTransferanfrageUser> {
public:
    CEreignisTransferanfrageUser() = default;
    CEreignisTransferanfrageUser(const CDatum& datum, std::int32_t spielerId, std::int32_t teamId)
        : TEreignis(datum), m_iSpielerId(spielerId), m_iTeamId(teamId) {}

    bool Execute() override;

    std::int32_t GetSpielerId() const { return m_iSpielerId; }
    std::int32_t GetTeamId() const { return m_iTeamId; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId, m_iTeamId);
    }

private:
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iTeamId = -1;
};

/// A hired agent reports a player.
class CEreignisSpielerVermittler final : public TEreignis<CEreignisSpielerVermittler, EreignisTyp::SpielerVermittler,
                                                          SpielstandTag::EreignisSpielerVermittler> {
public:
    CEreignisSpielerVermittler() = default;
    CEreignisSpielerVermittler(const CDatum& datum, std::int32_t managerId, std::int32_t spielerId,
                               std::int32_t suchwert)
        : TEreignis(datum), m_iManagerId(managerId), m_iSpielerId(spielerId), m_iSuchwert(suchwert) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId, m_iManagerId, m_iSuchwert);
    }

private:
    std::int32_t m_iManagerId = -1;
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iSuchwert = 0;
};

/// Whether a player who plays in `quote` per cent of his squad's matches has the strength for that against the mean
/// `schnitt` of his squad: one who rarely plays is well below it, one who plays now and then about as strong, a
/// regular well above it. Only such a player is worth talks about a new contract.
bool PasstZurEinsatzquote(int quote, float staerke, float schnitt);

/// On 1 April picks up to three players who would like to extend; with a player, tells the manager about him.
class CEreignisSpielerVertragsVerlaengerung final
    : public TEreignis<CEreignisSpielerVertragsVerlaengerung, EreignisTyp::SpielerVertragsVerlaengerung,
                       SpielstandTag::EreignisSpielerVertragsVerlaengerung> {
public:
    CEreignisSpielerVertragsVerlaengerung() = default;
    CEreignisSpielerVertragsVerlaengerung(const CDatum& datum, std::int32_t userId, std::int32_t spielerId)
        : TEreignis(datum), m_iUserId(userId), m_iSpielerId(spielerId) {}

    bool Execute() override;

    /// The yearly planning, on the next 1 April.
    static std::unique_ptr<CEreignisSpielerVertragsVerlaengerung> Erzeuge(std::int32_t userId);

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_iSpielerId);
    }

private:
    void PlaneGespraeche() const;
    void MeldeSpieler() const;

    std::int32_t m_iUserId = -1;
    std::int32_t m_iSpielerId = -1;
};

/// Brings the end of a terminated contract forward.
class CEreignisKuendigung final
    : public TEreignis<CEreignisKuendigung, EreignisTyp::Kuendigung, SpielstandTag::EreignisKuendigung> {
public:
    CEreignisKuendigung() = default;
    CEreignisKuendigung(const CDatum& datum, std::int32_t spielerId, std::int32_t vereinId, const CDatum& vertragsende,
                        bool merker)
        : TEreignis(datum), m_iSpielerId(spielerId), m_iVereinId(vereinId), m_Vertragsende(vertragsende),
          m_bMerker(merker) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId, m_iVereinId, m_bMerker, m_Vertragsende);
    }

private:
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iVereinId = -1;
    CDatum m_Vertragsende;
    bool m_bMerker = false;
};

/// A dismissed player is paid off.
class CEreignisReaktionRausschmissSpieler final
    : public TEreignis<CEreignisReaktionRausschmissSpieler, EreignisTyp::ReaktionRausschmissSpieler,
                       SpielstandTag::EreignisReaktionRausschmissSpieler> {
public:
    CEreignisReaktionRausschmissSpieler() = default;
    CEreignisReaktionRausschmissSpieler(const CDatum& datum, std::int32_t spielerId, std::uint32_t abfindung,
                                        std::int32_t vereinsId)
        : TEreignis(datum), m_iSpielerId(spielerId), m_iAbfindung(abfindung), m_iVereinsId(vereinsId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iAbfindung, m_iSpielerId, m_iVereinsId);
    }

private:
    std::int32_t m_iSpielerId = -1;
    /// Unsigned, as the severance that a contract gives: its largest amounts are no income.
    std::uint32_t m_iAbfindung = 0;
    std::int32_t m_iVereinsId = -1;
};
