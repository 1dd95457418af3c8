#pragma once

#include "events/EreignisKlasse.h"
#include "foundation/Register.h"
#include "spielkern/Pruefungsbogen.h"

#include <tuple>

class CLiga;
class CTeam;
class CUser;
class CVerein;

/// When job offers are gathered: after a quarter, half or all of the league's matchdays.
enum class AngebotsPhase : std::uint32_t {
    Viertel = 1,
    Halbzeit = 2,
    Saisonende = 3
};

/// A pass over the managers has come to the next of them by his place in their list. A place is never as large as an
/// ID, which the list would read as naming one manager, nor below the first, which would end the pass before it began.
inline bool IstUserIndex(std::int32_t index) { return index >= 0 && index < CRegisterKern::ERSTE_ID; }

enum class RausschmissSchritt : std::uint32_t {
    Mitteilen = 0,
    Verlassen = 1,
    Warten = 2
};

/// Gathers the clubs that might want a manager, and dates their offers.
class CEreignisVereinsangebotspoolErstellen final
    : public TEreignis<CEreignisVereinsangebotspoolErstellen, EreignisTyp::VereinsangebotspoolErstellen,
                       SpielstandTag::EreignisVereinsangebotspoolErstellen> {
public:
    CEreignisVereinsangebotspoolErstellen() = default;
    CEreignisVereinsangebotspoolErstellen(const CDatum& datum, std::int32_t userId, AngebotsPhase phase)
        : TEreignis(datum), m_iUserId(userId), m_ePhase(phase) {}

    bool Execute() override;

    /// Replaces the manager's pool of up to ten teams. Draws random numbers.
    static void FuellePool(CUser* user, AngebotsPhase phase);

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_ePhase);
    }

private:
    void PlaneAngebote(CUser& user) const;

    std::int32_t m_iUserId = -1;
    AngebotsPhase m_ePhase{};
};

/// A computer club thinks of offering a manager its job.
class CEreignisVereinsangebot final
    : public TEreignis<CEreignisVereinsangebot, EreignisTyp::Vereinsangebot, SpielstandTag::EreignisVereinsangebot> {
public:
    CEreignisVereinsangebot() = default;
    CEreignisVereinsangebot(const CDatum& datum, std::int32_t userId, std::int32_t teamId, bool pokalArgument)
        : TEreignis(datum), m_iUserId(userId), m_iTeamId(teamId), m_bPokalArgument(pokalArgument) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    std::int32_t GetUserId() const { return m_iUserId; }
    std::int32_t GetTeamId() const { return m_iTeamId; }
    bool GetPokalArgument() const { return m_bPokalArgument; }

    bool IstAngebotBeschlossen() const { return m_bAngebotBeschlossen; }
    /// Whether the offer stands. Draws a random number, whose success decides the club for good.
    bool EntscheideAngebot();
    /// In percent, not capped.
    static double BerechneAngebotschance(CTeam* userTeam, CTeam* anbieter);

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iTeamId, m_iUserId, m_bPokalArgument, m_bAngebotBeschlossen);
        if (!MitFragestand(a)) return;
        a(m_bGefragt, m_bWartet);
        if constexpr (Archiv::LIEST) m_bErneutFragen = m_bWartet;
    }

private:
    void Frage(CTeam& anbieter, const CLiga& liga, const CVerein& verein);

    std::int32_t m_iUserId = -1;
    std::int32_t m_iTeamId = -1;
    bool m_bPokalArgument = false;
    bool m_bAngebotBeschlossen = false;
    bool m_bGefragt = false;
    bool m_bWartet = false;
    /// Loaded while the manager was asked: the manager of the loaded game is asked again, before anything is
    /// decided anew.
    bool m_bErneutFragen = false;
};

/// A job interview: the club lays a contract before the manager.
class CEreignisVereinsVerhandlung final : public TEreignis<CEreignisVereinsVerhandlung, EreignisTyp::VereinsVerhandlung,
                                                           SpielstandTag::EreignisVereinsVerhandlung> {
public:
    CEreignisVereinsVerhandlung() = default;
    CEreignisVereinsVerhandlung(const CDatum& datum, std::int32_t userId, std::int32_t vereinId, bool sofort)
        : TEreignis(datum), m_iUserId(userId), m_iVereinId(vereinId), m_bSofort(sofort) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    std::int32_t GetVereinId() const { return m_iVereinId; }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_bSofort, m_iVereinId, m_bWartet, m_bGefragt);
        // The contract laid before him: while he is asked, the loaded game lays the same one before him again. An
        // older savegame does not name it, and the club makes him its offer anew.
        if (MitVorgelegtem(a))
            a(m_iVertragId);
        else if constexpr (Archiv::LIEST)
            m_bGefragt = m_bGefragt && !m_bWartet;
        if constexpr (Archiv::LIEST) m_bErneutFragen = m_bGefragt && m_bWartet;
    }

private:
    std::int32_t m_iUserId = -1;
    std::int32_t m_iVereinId = -1;
    bool m_bSofort = false;
    bool m_bWartet = true;
    bool m_bGefragt = false;
    std::int32_t m_iVertragId = -1;
    /// Loaded while he was asked: the manager of the loaded game is asked again.
    bool m_bErneutFragen = false;
};

/// Takes a dismissed manager out of his job, and comes back weekly while he has none.
class CEreignisRausschmiss final
    : public TEreignis<CEreignisRausschmiss, EreignisTyp::Rausschmiss, SpielstandTag::EreignisRausschmiss> {
public:
    CEreignisRausschmiss() = default;
    CEreignisRausschmiss(const CDatum& datum, std::int32_t userId, std::uint8_t grund,
                         RausschmissSchritt schritt = RausschmissSchritt::Mitteilen, bool vereinVerlassen = false)
        : TEreignis(datum), m_iUserId(userId), m_u8Grund(grund), m_eSchritt(schritt),
          m_bVereinVerlassen(vereinVerlassen) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_u8Grund, m_eSchritt);
        // Whether he has answered, and whether he has left already: a loaded step that did not know would find him
        // new clubs to offer him or make him leave a second time.
        if (!MitFragestand(a)) return;
        a(m_bFrageOffen, m_bVereinVerlassen);
        // Loaded before he answered: at the second step, the news of his dismissal, which the weekly repeat, beginning
        // there, has not given; at the last, what the second step asked him, whether he takes up his agreed move or is
        // left without a club.
        if constexpr (Archiv::LIEST)
            m_bErneutFragen = m_bFrageOffen && ((m_eSchritt == RausschmissSchritt::Verlassen && !m_bVereinVerlassen) ||
                                                m_eSchritt == RausschmissSchritt::Warten);
    }

private:
    std::int32_t m_iUserId = -1;
    std::uint8_t m_u8Grund = 0;
    RausschmissSchritt m_eSchritt{};
    bool m_bVereinVerlassen = false;
    bool m_bFrageOffen = true;
    /// Loaded before he answered: the manager of the loaded game is told again, and answers then.
    bool m_bErneutFragen = false;
};

/// Opens the season for all managers, and sells the season tickets once one of them has answered.
class CEreignisSaisonstartUser final
    : public TEreignis<CEreignisSaisonstartUser, EreignisTyp::SaisonstartUser, SpielstandTag::EreignisSaisonstartUser> {
public:
    CEreignisSaisonstartUser() = default;
    explicit CEreignisSaisonstartUser(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_bWartetAufAntwort, m_bGefragt);
        // Loaded while the managers are asked: the front end of the loaded game is asked again, and answers then.
        if constexpr (Archiv::LIEST) m_bErneutFragen = m_bGefragt && m_bWartetAufAntwort;
    }

private:
    bool m_bWartetAufAntwort = false;
    bool m_bGefragt = false;
    bool m_bErneutFragen = false;
};

/// Closes the managers' season, one per run. A loaded one goes on with the manager it had come to: starting again
/// with the first would pay the managers before him their premiums twice and have their boards judge them twice.
class CEreignisSaisonendeUser final
    : public TEreignis<CEreignisSaisonendeUser, EreignisTyp::SaisonendeUser, SpielstandTag::EreignisSaisonendeUser> {
public:
    CEreignisSaisonendeUser() = default;
    explicit CEreignisSaisonendeUser(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserIndex);
        if constexpr (Archiv::LIEST) a.Pruefe(IstUserIndex(m_iUserIndex));
    }

private:
    std::int32_t m_iUserIndex = 0;
};

namespace NSpielkern_dll {

/// Monthly: renews the clubs that each manager could buy.
class CEreignisListeKaufbarenVereine final
    : public TEreignis<CEreignisListeKaufbarenVereine, EreignisTyp::ListeKaufbarenVereine,
                       SpielstandTag::EreignisListeKaufbarenVereine> {
public:
    CEreignisListeKaufbarenVereine() = default;
    explicit CEreignisListeKaufbarenVereine(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;
};

} // namespace NSpielkern_dll

namespace NSpielkern_dll {

/// Monthly: warns the owners whose club is discontented.
class CEreignisEigenerVerein final : public TEreignis<CEreignisEigenerVerein, EreignisTyp::EigenerVerein, kOhneTag> {
public:
    CEreignisEigenerVerein() = default;
    explicit CEreignisEigenerVerein(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    /// The owner it has come to: a loaded one that began again with the first would warn those before him twice.
    template <class Archiv>
    void Felder(Archiv& a) {
        if (!MitFragestand(a)) return;
        a(m_iUserIndex);
        if constexpr (Archiv::LIEST) a.Pruefe(IstUserIndex(m_iUserIndex));
    }

private:
    std::int32_t m_iUserIndex = 0;
};

} // namespace NSpielkern_dll

/// Tells every club owner that the season ends.
class CEreignisSaisonendeEV final
    : public TEreignis<CEreignisSaisonendeEV, EreignisTyp::SaisonendeEV, SpielstandTag::EreignisSaisonendeEV> {
public:
    CEreignisSaisonendeEV() = default;
    explicit CEreignisSaisonendeEV(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserIndex);
        if constexpr (Archiv::LIEST) a.Pruefe(IstUserIndex(m_iUserIndex));
    }

private:
    std::int32_t m_iUserIndex = 0;
};

/// Tells every club owner that the season starts.
class CEreignisSaisonstartEV final
    : public TEreignis<CEreignisSaisonstartEV, EreignisTyp::SaisonstartEV, SpielstandTag::EreignisSaisonstartEV> {
public:
    CEreignisSaisonstartEV() = default;
    explicit CEreignisSaisonstartEV(const CDatum& datum) : TEreignis(datum) {}

    bool Execute() override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserIndex);
        if constexpr (Archiv::LIEST) a.Pruefe(IstUserIndex(m_iUserIndex));
    }

private:
    std::int32_t m_iUserIndex = 0;
};

/// Starts a manager's coaching course and enters its evenings in his calendar.
class CEreignisUserFortbildung final
    : public TEreignis<CEreignisUserFortbildung, EreignisTyp::UserFortbildung, SpielstandTag::EreignisUserFortbildung> {
public:
    CEreignisUserFortbildung() = default;
    CEreignisUserFortbildung(const CDatum& datum, std::int32_t userId, std::uint32_t kurs)
        : TEreignis(datum), m_iUserId(userId), m_u32Kurs(kurs) {}

    bool Execute() override;

    /// The Monday of the exam week of a course that starts on that date.
    static CDatum GetPruefungsdatum(const CDatum& beginn);

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_u32Kurs, m_iUserId);
    }

private:
    std::int32_t m_iUserId = -1;
    std::uint32_t m_u32Kurs = 0;
};

/// Ends a manager's coaching course.
class CEreignisUserFortbildungEnde final
    : public TEreignis<CEreignisUserFortbildungEnde, EreignisTyp::UserFortbildungEnde,
                       SpielstandTag::EreignisUserFortbildungEnde> {
public:
    CEreignisUserFortbildungEnde() = default;
    CEreignisUserFortbildungEnde(const CDatum& datum, std::int32_t userId) : TEreignis(datum), m_iUserId(userId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId);
    }

private:
    std::int32_t m_iUserId = -1;
};

/// The yearly coaching exam.
class CEreignisTrainerpruefung final
    : public TEreignis<CEreignisTrainerpruefung, EreignisTyp::Trainerpruefung, SpielstandTag::EreignisTrainerpruefung> {
public:
    CEreignisTrainerpruefung() = default;
    CEreignisTrainerpruefung(const CDatum& datum, std::int32_t userId, std::uint32_t stufe = 0)
        : TEreignis(datum), m_iUserId(userId), m_u32Stufe(stufe) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_u32Stufe, m_bGefragt, m_bWartet, m_u32Frei);
        // His answers, given before the exam is marked on its next run: no more right ones than the sheet has
        // questions.
        if (!MitFragestand(a)) return;
        a(m_u32Richtige);
        if constexpr (Archiv::LIEST) a.Pruefe(m_u32Richtige <= kFragen);
        // The sheet he sits, while he sits it: the loaded game lays the same sheet before him again. An older
        // savegame does not hold it, and he is given a new one.
        if (!m_bGefragt || !m_bWartet) return;
        if (!MitVorgelegtem(a)) {
            if constexpr (Archiv::LIEST) m_bGefragt = false;
            return;
        }
        RoherBlock(a, m_Bogen);
        if constexpr (Archiv::LIEST) {
            a.Pruefe(IstBogen(m_Bogen));
            m_bErneutFragen = true;
        }
    }

    /// The questions of a sheet.
    static constexpr std::uint32_t kFragen = std::tuple_size_v<decltype(STrainerpruefungBogen::m_aFragen)>;

private:
    /// Whether a sheet read is one that the exam lays out: each text ends within its field, each question names a
    /// known category and one of its four answers as the right one (or none), and what is empty holds nothing.
    static bool IstBogen(const STrainerpruefungBogen& bogen);

    std::int32_t m_iUserId = -1;
    std::uint32_t m_u32Stufe = 0;
    bool m_bGefragt = false;
    bool m_bWartet = false;
    std::uint32_t m_u32Frei = 0;
    std::uint32_t m_u32Richtige = 0;
    STrainerpruefungBogen m_Bogen{};
    /// Loaded while he sat the exam: the manager of the loaded game is given his sheet again.
    bool m_bErneutFragen = false;
};

/// Ends a staff member's course.
class CEreignisAngestellteFortbildung final
    : public TEreignis<CEreignisAngestellteFortbildung, EreignisTyp::AngestellteFortbildung,
                       SpielstandTag::EreignisAngestellteFortbildung> {
public:
    CEreignisAngestellteFortbildung() = default;
    CEreignisAngestellteFortbildung(const CDatum& datum, std::int32_t angestellterId)
        : TEreignis(datum), m_iAngestellterId(angestellterId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iAngestellterId);
    }

private:
    std::int32_t m_iAngestellterId = -1;
};
