#pragma once

#include "events/EreignisKlasse.h"
#include "spielkern/befehle/VereinBefehle.h"

class CAngestellte;
class CSpieler;
class CVerein;

/// What a scout can be sent to do. While he is away, it is also his task.
enum class ScoutAuftrag : std::int32_t {
    Spielersuche = 31,
    Spielerbeobachtung = 32,
    Intensivbeobachtung = 33,
    Transfervorbereitung = 34
};

enum class ScoutingTakt : std::uint32_t {
    Taeglich = 0,
    AlleDreiTage = 1,
    AlleSechsTage = 2
};

/// A team's scouting clock. It does no work and only keeps its chain going.
class CEreignisScouting final
    : public TEreignis<CEreignisScouting, EreignisTyp::Scouting, SpielstandTag::EreignisScouting> {
public:
    CEreignisScouting() = default;
    CEreignisScouting(const CDatum& datum, std::int32_t teamId, ScoutingTakt takt)
        : TEreignis(datum), m_iTeamId(teamId), m_eTakt(takt) {}

    bool Execute() override { return false; }
    bool KehrtWieder(CDatum& datum) const override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iTeamId, m_eTakt);
    }

private:
    std::int32_t m_iTeamId = -1;
    ScoutingTakt m_eTakt{};
};

/// The weekly search of a club's talent scout.
class CEreignisTalentsucher final
    : public TEreignis<CEreignisTalentsucher, EreignisTyp::Talentsucher, SpielstandTag::EreignisTalentsucher> {
public:
    CEreignisTalentsucher() = default;
    CEreignisTalentsucher(const CDatum& datum, std::int32_t vereinId) : TEreignis(datum), m_iVereinId(vereinId) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iVereinId);
        // Once the talent is found the search is over: a loaded one that searched again would find a second.
        if (MitFragestand(a)) a(m_bGefragt, m_bWartet);
    }

private:
    /// Into a youth squad of a club near the scout's.
    static void Platziere(CSpieler& talent, const CVerein& verein, const CAngestellte& scout);
    static void FormeFaehigkeiten(CSpieler& talent);

    std::int32_t m_iVereinId = -1;
    bool m_bGefragt = false;
    bool m_bWartet = false;
};

/// A manager's scout returns from his assignment.
class CEreignisScoutUser final
    : public TEreignis<CEreignisScoutUser, EreignisTyp::ScoutUser, SpielstandTag::EreignisScoutUser> {
public:
    CEreignisScoutUser() = default;

    bool Execute() override;
    /// The report will not come, as the manager's calendar is emptied: the scout is back from his assignment.
    void FaelltAus() const;

    /// The orders that the assignment does not use are null.
    CEreignisScoutUser(const CDatum& datum, ScoutAuftrag auftrag, std::int32_t vereinId, const SSpielerAuftrag* spieler,
                       const SSuchkriterien* suche, const SBeobachtungsAuftrag* sondierung);

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_eAuftrag, m_iVereinId, m_Spieler, m_Suche, m_iDauer);
        // An assignment lasts from its order to its report: a negative length would pay the club for an observation.
        if constexpr (Archiv::LIEST) a.Pruefe(m_iDauer >= 0);
        // The player whom he sounds out, and for how many weeks: an older savegame does not name him, and the scout
        // comes back without an answer.
        if (MitVorgelegtem(a)) a(m_Sondierung.m_iSpielerId, m_Sondierung.m_iScoutId, m_Sondierung.m_u8Wochen);
    }

private:
    CAngestellte* FindeScout() const;
    void Spielersuche(const CAngestellte& scout, CVerein& verein) const;
    void Beobachte(const CAngestellte& scout, CVerein& verein) const;
    void Sondiere(const CAngestellte& scout, CVerein& verein) const;

    ScoutAuftrag m_eAuftrag{};
    std::int32_t m_iVereinId = -1;
    SSpielerAuftrag m_Spieler;
    SSuchkriterien m_Suche;
    SBeobachtungsAuftrag m_Sondierung;
    std::int32_t m_iDauer = 0; ///< In days.
};

/// A player decides on an invitation to a trial. `managerId` is his own manager, -1 at a computer club.
class CEreignisProbetrainingSpielerZustimmung final
    : public TEreignis<CEreignisProbetrainingSpielerZustimmung, EreignisTyp::ProbetrainingSpielerZustimmung,
                       SpielstandTag::EreignisProbetrainingSpielerZustimmung> {
public:
    CEreignisProbetrainingSpielerZustimmung() = default;
    CEreignisProbetrainingSpielerZustimmung(const CDatum& datum, std::int32_t einladerId, std::int32_t spielerId,
                                            std::int32_t managerId)
        : TEreignis(datum), m_iEinladerId(einladerId), m_iSpielerId(spielerId), m_iManagerId(managerId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId, m_iEinladerId, m_iManagerId);
    }

private:
    std::int32_t m_iEinladerId = -1;
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iManagerId = -1;
};

/// A computer club decides whether it lets its player go to a trial.
class CEreignisProbetrainingVereinZustimmung final
    : public TEreignis<CEreignisProbetrainingVereinZustimmung, EreignisTyp::ProbetrainingVereinZustimmung,
                       SpielstandTag::EreignisProbetrainingVereinZustimmung> {
public:
    CEreignisProbetrainingVereinZustimmung() = default;
    CEreignisProbetrainingVereinZustimmung(const CDatum& datum, std::int32_t einladerId, std::int32_t spielerId)
        : TEreignis(datum), m_iEinladerId(einladerId), m_iSpielerId(spielerId) {}

    bool Execute() override;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId, m_iEinladerId);
    }

private:
    std::int32_t m_iEinladerId = -1;
    std::int32_t m_iSpielerId = -1;
};

/// Asks a manager to let a player go to a trial. Without an inviter, it is the weekly chance that a computer club asks.
class CEreignisEinladungProbetraining final
    : public TEreignis<CEreignisEinladungProbetraining, EreignisTyp::EinladungProbetraining,
                       SpielstandTag::EreignisEinladungProbetraining> {
public:
    CEreignisEinladungProbetraining() = default;
    CEreignisEinladungProbetraining(const CDatum& datum, std::int32_t userId, std::int32_t einladerId = -1,
                                    std::int32_t spielerId = -1)
        : TEreignis(datum), m_iUserId(userId), m_iEinladerId(einladerId), m_iSpielerId(spielerId) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten antwort) override;
    std::unique_ptr<CEreignis> GetFolgeEreignis() override;

    /// A day from Monday to Friday of the week after `datum`, at hour 8. Draws a random number.
    static CDatum NaechsterTermin(const CDatum& datum);

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iUserId, m_iEinladerId, m_iSpielerId);
        if (!MitFragestand(a)) return;
        a(m_bGefragt, m_bWartet, m_iTeamId);
        if constexpr (Archiv::LIEST) m_bErneutFragen = m_bWartet;
    }

private:
    /// A player of the manager's first team who is too weak for it.
    bool WaehleSpieler(const CVerein* verein);
    /// A computer team for whose strength he would be right.
    bool WaehleVerein();
    void Frage() const;

    std::int32_t m_iUserId = -1;
    std::int32_t m_iEinladerId = -1;
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iTeamId = -1; ///< The team that invites.
    int m_iFaehigkeit = 0;       ///< Of the chosen player, whole.
    bool m_bGefragt = false;
    bool m_bWartet = false;
    /// Loaded while the question was out: the manager of the loaded game is asked it again, as it was drawn.
    bool m_bErneutFragen = false;
};

/// The trial itself, at a manager's team or at a computer club.
class CEreignisProbetrainingComputer final
    : public TEreignis<CEreignisProbetrainingComputer, EreignisTyp::ProbetrainingComputer,
                       SpielstandTag::EreignisProbetrainingComputer> {
public:
    CEreignisProbetrainingComputer() = default;
    CEreignisProbetrainingComputer(const CDatum& datum, std::int32_t userId, std::int32_t spielerId,
                                   std::int32_t teamId, bool beimComputer)
        : TEreignis(datum), m_iUserId(userId), m_iSpielerId(spielerId), m_iTeamId(teamId),
          m_bBeimComputer(beimComputer) {}

    bool Execute() override;
    void VerarbeiteAntwort(CBefehlsDaten /*antwort*/) override { m_bWartet = false; }

    std::int32_t GetSpielerId() const { return m_iSpielerId; }
    /// The trial will not take place: the player is no longer kept away for it.
    void FaelltAus() const;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iSpielerId, m_iTeamId, m_iUserId, m_bBeimComputer);
    }

private:
    std::int32_t m_iUserId = -1;
    std::int32_t m_iSpielerId = -1;
    std::int32_t m_iTeamId = -1;
    bool m_bBeimComputer = false;
    bool m_bFertig = false;
    bool m_bWartet = false;
};
