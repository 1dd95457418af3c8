// How a team takes what its manager says before, during and after a match. Words that fit the facts help;
// words that do not, harm.

#include "clubs/VereinsbestandteileUser.h"
#include "events/EreignisSpielberechnung.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "match/SpielberechnungLogik.h"
#include "match/Spielbericht.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using NSpielberechnung::CSpielTorchance;
using Spielerliste = std::vector<CSpieler*>;

// Judges what a manager says to his team against the facts of one match and turns the verdict into
// changes of motivation, mood, discipline and other team values. The three ReaktionAufAussage
// methods at the end are the way in. Each resolves the match and, except before kick-off, the
// player; ZuHoeren then checks that the statement belongs to this moment, and MerkeAussage rejects
// a repetition. Only after that is a CAnsprache built for the single statement, and its method for
// the moment returns true when the words fit. The numeric order of the statements matters, since
// each moment accepts one contiguous range of them.
enum class Aussage {
    // At half-time
    WeiterSo = 1,
    MehrEinsatz,
    KopfHoch,
    Kabinenpredigt,
    GrossesLob,
    TorwartKritik,
    TorwartLob,
    AbwehrKritik,
    AbwehrLob,
    MittelfeldKritik,
    MittelfeldLob,
    SturmKritik,
    SturmLob,
    SpielerKritik,
    SpielerLob,
    // After the match
    ZuWenigChancen,
    Blamage,
    Nachgelassen,
    AnfangVerschlafen,
    ZuAengstlich,
    Enttaeuschung,
    FuehrungVerspielt,
    GutGekaempft,
    Stolz,
    Trost,
    TorwartGelobt,
    AbwehrGelobt,
    OffensiveGelobt,
    TorwartGetadelt,
    AbwehrGetadelt,
    MittelfeldGetadelt,
    SturmGetadelt,
    SpielerGetadelt,
    SpielerGelobt,
    // Before the match
    WichtigesSpiel,
    SpieltEuerSpiel,
    Konzentration,
    VielSpass,
    NichtsZuVerlieren,
    Gelassenheit,
    Pflichtsieg,
    WirSindBesser,
};

/// Grades are in hundredths; a lower one is better.
constexpr int kGut = 300;
// The two limits overlap on purpose of the tests that use them: a grade of 350 passes both the
// half-time praise (at most 400) and the half-time criticism (at least 300) of a single player.
// The goalkeeper is judged more strictly, with praise up to 300 and criticism from 400, so 350
// alone earns him neither.
constexpr int kSchwach = 400;
constexpr int kHalbzeit = 45;

// Lives for one statement: the constructor gathers the facts, one of the three public methods
// weighs them, and the private effect methods change the team and its players. A restrained
// manager (m_bZurueckhaltend) forgoes the gains of fitting words, but the penalties in Kraenke,
// Verstimme and VerliertRespekt strike him all the same.
class CAnsprache {
public:
    // A team that is not the first of the match is taken to be the second without a check, so the
    // caller must pass a match that the team plays; EigenesSpiel sees to that. Without an opponent
    // object the other strength is 0, and the strength comparisons then treat the team as the
    // stronger side.
    CAnsprache(CTeam& team, const CSpielbericht& spiel, bool zurueckhaltend, bool mitEingewechselten)
        : m_Team(team), m_Spiel(spiel), m_iSeite(spiel.GetTeam1Id() == team.GetId() ? 0 : 1),
          m_pGegner(spiel.GetTeam(1 - m_iSeite)),
          m_vSpieler(FindeSpieler(spiel.EingesetzteSpieler(m_iSeite, mitEingewechselten))),
          m_Eigene(team.GetAufstellungsstaerke()), m_Andere(m_pGegner ? m_pGegner->GetAufstellungsstaerke() : 0.0f),
          m_bZurueckhaltend(zurueckhaltend) {}

    bool VorDemSpiel(Aussage aussage) {
        const bool hoeherklassig =
            m_pGegner && m_pGegner->GetLigaObjekt() && m_Team.GetLigaStufe() < m_pGegner->GetLigaStufe();
        // The draw comes first here, so a random number is used up even for a restrained manager,
        // whereas MitGlueck skips the draw for him. Swapping the operands would shift the sequence
        // of later random numbers.
        const auto wirkt = [&] { return Zufaellig() && !m_bZurueckhaltend; };
        switch (aussage) {
        case Aussage::WichtigesSpiel:
        case Aussage::WirSindBesser:
            // The important match needs a pressure difference of at least 2, the claim to be
            // better a strictly greater strength. Equal strengths therefore already count as a
            // wrong claim.
            if (aussage == Aussage::WichtigesSpiel ? Druckunterschied() <= 1 : m_Eigene <= m_Andere)
                return VerliertRespekt();
            if (wirkt()) m_Team.SetMarkierung(1);
            return true;
        case Aussage::NichtsZuVerlieren:
            // The mirror image of the important match: the difference must be -2 or lower, so at
            // -1, 0 or 1 neither of the two statements fits.
            if (Druckunterschied() >= -1) return VerliertRespekt();
            if (MitGlueck()) Motiviere(m_vSpieler, 5);
            return true;
        case Aussage::Gelassenheit:
            // The team must be clearly stronger: with 100 against 70 the weighted 80 is enough,
            // against 90 it is not. The league comparison in hoeherklassig lifts this demand
            // altogether.
            if (0.8f * m_Eigene < m_Andere && !hoeherklassig) return VerliertRespekt();
            if (wirkt()) m_Team.AendereStimmung(1);
            return true;
        case Aussage::Pflichtsieg:
            if (0.7f * m_Eigene < m_Andere && !hoeherklassig) return VerliertRespekt();
            if (wirkt()) Motiviere(m_vSpieler, 5);
            return true;
        // These three fit any match and change nothing; they merely count as a success.
        default: return IstEinsVon(aussage, Aussage::SpieltEuerSpiel, Aussage::Konzentration, Aussage::VielSpass);
        }
    }

    bool ZurHalbzeit(Aussage aussage, CSpieler* spieler) {
        // The goal difference measured against the expected one, not the bare score: a 0:0 with an
        // expected lead of one goal gives -1, a 0:1 with an expected defeat by two gives +1.
        const int plus = Tordifferenz() - Erwartung();
        const bool imSoll = plus >= 0;
        switch (aussage) {
        case Aussage::WeiterSo: return imSoll || Tordifferenz() > 0 ? Lobe(m_vSpieler, 2) : VerliertRespekt();
        case Aussage::MehrEinsatz:
            // More effort may also be asked of a team that meets expectations, provided there is
            // no winner so far and it is the stronger side. Otherwise the demand offends the
            // players.
            if (!imSoll || (m_Spiel.GetSiegerId() == -1 && m_Eigene > m_Andere)) return Treibe(1);
            m_Team.SetMarkierung(1);
            return Kraenke(2);
        case Aussage::KopfHoch:
            // Comfort fits only against an opponent at least a tenth stronger: 50 against 55
            // passes with 550 <= 550, 50 against 54 does not.
            return !imSoll && 11 * m_Eigene <= 10 * m_Andere ? Lobe(m_vSpieler, 2) : VerliertRespekt();
        case Aussage::Kabinenpredigt:
            if (plus > -2) return Kraenke(3);
            // The result of Treibe is dropped, as the lecture has already been found justified by
            // a shortfall of two goals or more.
            Treibe(2);
            if (!m_bZurueckhaltend) m_Team.SetMarkierung(1);
            return true;
        case Aussage::GrossesLob:
            if (plus < 2) return VerliertRespekt();
            if (!m_bZurueckhaltend) m_Team.AendereStimmung(1);
            return Lobe(m_vSpieler, 1);
        case Aussage::TorwartKritik:
        case Aussage::TorwartLob: {
            const Spielerliste torhueter = Teil(MannschaftsteilTyp::Torwart);
            if (torhueter.empty()) return false;
            const int note = Note(*torhueter[0]);
            // Criticism also fits a keeper with a good grade if one of the match's chances names
            // him and carries the Parade flag. Fitting criticism motivates him just as praise
            // does.
            const bool stimmt =
                aussage == Aussage::TorwartLob ? note <= kGut : note >= kSchwach || WarAnSchussBeteiligt(*torhueter[0]);
            return stimmt ? Lobe({torhueter[0]}, 2) : Kraenke(2);
        }
        case Aussage::AbwehrKritik:
        case Aussage::AbwehrLob: return Beurteile(MannschaftsteilTyp::Abwehr, aussage == Aussage::AbwehrLob);
        case Aussage::MittelfeldKritik:
        case Aussage::MittelfeldLob:
            return Beurteile(MannschaftsteilTyp::Mittelfeld, aussage == Aussage::MittelfeldLob);
        case Aussage::SturmKritik:
        case Aussage::SturmLob: return Beurteile(MannschaftsteilTyp::Sturm, aussage == Aussage::SturmLob);
        case Aussage::SpielerKritik:
            return spieler && (Note(*spieler) >= kGut || imSoll ? Lobe({spieler}, 2) : Kraenke(2));
        case Aussage::SpielerLob:
            return spieler && (Note(*spieler) <= kSchwach || imSoll ? Lobe({spieler}, 2) : Kraenke(2));
        default: return false;
        }
    }

    // Misses are not treated alike here. Statements joined by && simply return false without any
    // effect, while those that end in Verstimme cost the team some of its mood.
    bool NachDemSpiel(Aussage aussage, CSpieler* spieler) {
        const int plus = Tordifferenz() - Erwartung();
        // Falling short by two goals is always a failure, by one goal only for a clear favourite:
        // 60 against 45 qualifies, since 48 >= 45, but 60 against 50 does not.
        const bool versagt = plus < 0 && (plus <= -2 || 0.8f * m_Eigene >= m_Andere);
        const bool aussenseiter = 1.2f * m_Eigene <= m_Andere;
        switch (aussage) {
        case Aussage::ZuWenigChancen:
            return !m_bZurueckhaltend && Chancen() < 4 && 10 * m_Andere <= 12 * m_Eigene && Mahne();
        case Aussage::Blamage: return versagt ? Mahne() : Verstimme(1);
        case Aussage::Nachgelassen:
            // More than half of the goals and chances must fall to the count for minute 45: 4 out
            // of 7 passes with 8 > 7, 4 out of 8 does not. A result above expectation rules the
            // reproach out.
            return 2 * (Tore(kHalbzeit) + Chancen(kHalbzeit)) > Tore() + Chancen() && plus < 1 && Mahne();
        case Aussage::AnfangVerschlafen: return !m_bZurueckhaltend && Gegentore(10) > 0 && Mahne();
        case Aussage::ZuAengstlich: return plus < 0 && 10 * m_Andere > 12 * m_Eigene ? Mahne() : Verstimme(2);
        case Aussage::Enttaeuschung: return versagt && Mahne();
        case Aussage::FuehrungVerspielt:
            // A draw is enough for a lost lead, because the test asks only that the team did not
            // win.
            if (const CSpielTorchance* tor = m_Spiel.GetTor(0);
                tor && tor->m_iTeamId == m_Team.GetId() && m_Spiel.GetSiegerId() != m_Team.GetId())
                return Mahne();
            // The penalty falls at once, with no random draw, and also when there is no goal to
            // look at.
            m_Team.AendereDisziplin(-1);
            return false;
        case Aussage::GutGekaempft:
            // Either an outsider missed the expectation by exactly one goal, or the team made up a
            // deficit of two or more, such as 0:2 at the break and 2:2 at the end.
            return ((plus == -1 && aussenseiter) ||
                    (Tordifferenz() == 0 && Gegentore(kHalbzeit) - Tore(kHalbzeit) >= 2)) &&
                   Lobe(m_vSpieler, 1);
        case Aussage::Stolz:
            // Any team may be proud of a result above expectation; an outsider also of one that
            // matches it or misses it by one. The praise counts as fitting even when the draw
            // below brings no gain.
            if (plus < 1 && (plus < -1 || !aussenseiter)) return false;
            if (MitGlueck()) {
                Motiviere(m_vSpieler, 1);
                m_Team.AendereStimmung(1);
            }
            return true;
        case Aussage::Trost: return plus < 0 && Lobe(m_vSpieler, 1);
        case Aussage::SpielerGetadelt: return spieler && Tadle(Note(*spieler) >= kGut, {spieler}, 5);
        case Aussage::SpielerGelobt: return spieler && (Note(*spieler) < kSchwach ? Lobe({spieler}, 5) : Verstimme(1));
        default: return UeberMannschaftsteil(aussage);
        }
    }

private:
    // Takes the statements after the match that NachDemSpiel does not handle itself. The player
    // lists include substitutes here, because ReaktionAufAussageB asks for them.
    bool UeberMannschaftsteil(Aussage aussage) {
        const Spielerliste torhueter = Teil(MannschaftsteilTyp::Torwart);
        const Spielerliste abwehr = Teil(MannschaftsteilTyp::Abwehr);
        const Spielerliste mittelfeld = Teil(MannschaftsteilTyp::Mittelfeld);
        const Spielerliste sturm = Teil(MannschaftsteilTyp::Sturm);
        const int gegnerChancen = m_Spiel.GetAnzahlTorchancen(1 - m_iSeite);
        const bool gefordert = 0.8f * m_Eigene <= m_Andere;
        const auto lobe = [&](bool stimmt, const Spielerliste& wen) { return stimmt ? Lobe(wen, 1) : Verstimme(1); };
        switch (aussage) {
        case Aussage::TorwartGelobt:
            // The grade of the first keeper in the list decides, but the praise goes to every
            // keeper who was fielded. With one goal conceded the opponent needs at least four
            // chances.
            return !torhueter.empty() &&
                   lobe(Note(*torhueter[0]) <= kGut && gegnerChancen > Gegentore() + 2, torhueter);
        case Aussage::AbwehrGelobt: return !abwehr.empty() && lobe(gegnerChancen < 3 && gefordert, abwehr);
        case Aussage::OffensiveGelobt: {
            Spielerliste offensive = mittelfeld;
            offensive.insert(offensive.end(), sturm.begin(), sturm.end());
            return !offensive.empty() && lobe(Chancen() > 8 && gefordert, offensive);
        }
        case Aussage::TorwartGetadelt: {
            int beruehrt = 0;
            m_Spiel.FuerJedes<CSpielTorchance>(
                [&](const CSpielTorchance& c) { beruehrt += (c.m_u8Flags & CSpielTorchance::Parade) != 0; },
                1 - m_iSeite);
            return !torhueter.empty() && Tadle(beruehrt > 1, torhueter, 2);
        }
        case Aussage::AbwehrGetadelt: return Tadle(Gegentore() >= 2 && 1.1f * m_Eigene >= m_Andere, abwehr, 2);
        case Aussage::MittelfeldGetadelt: return Tadle(Chancen() < 3 && 1.2f * m_Eigene >= m_Andere, mittelfeld, 2);
        // Blames wasted chances rather than a lack of them: with one goal scored there must be at
        // least four.
        case Aussage::SturmGetadelt: return Tadle(Tore() <= 2 && Chancen() > Tore() + 2, sturm, 2);
        default: return false;
        }
    }

    /// By the average grade of that part's players, the opponent's included.
    bool Beurteile(MannschaftsteilTyp teil, bool lob) {
        const Spielerliste spieler = Teil(teil);
        if (spieler.empty()) return false;
        int summe = 0;
        int anzahl = 0;
        for (const auto& [id, note] : m_Spiel.Noten()) {
            const CSpieler* benotet = Finde<CSpieler>(id);
            if (!benotet || benotet->GetMannschaftsteil() != teil) continue;
            summe += note;
            ++anzahl;
        }
        // Integer division drops the fraction, so 250, 350 and 302 average 300. Without any grade
        // the average is 0, which passes as praise and fails as criticism.
        const int schnitt = anzahl > 0 ? summe / anzahl : 0;
        return (lob ? schnitt <= kSchwach : schnitt >= kGut) ? Lobe(spieler, 2) : Kraenke(2);
    }

    // The facts
    int Tore(int minute = -1) const {
        return minute == -1 ? m_Spiel.GetTore(m_iSeite) : m_Spiel.GetAnzahlTore(m_iSeite, minute);
    }
    int Gegentore(int minute = -1) const {
        return minute == -1 ? m_Spiel.GetTore(1 - m_iSeite) : m_Spiel.GetAnzahlTore(1 - m_iSeite, minute);
    }
    int Tordifferenz() const { return Tore() - Gegentore(); }
    int Chancen(int minute = -1) const { return m_Spiel.GetAnzahlTorchancen(m_iSeite, minute); }
    /// -1 without a grade.
    int Note(const CSpieler& spieler) const { return m_Spiel.GetNoteRoh(spieler.GetId()); }

    int Erwartung() const {
        int auswaertsTore = 0;
        int erlaubteGegentore = 0;
        return m_Team.BewerteAusgangslage(&m_Spiel, auswaertsTore, erlaubteGegentore);
    }

    /// By how much the match matters more to the team than to its opponent.
    int Druckunterschied() const {
        const int gegnerId = m_Spiel.GetTeamId(1 - m_iSeite);
        const int eigener = GetLogik()->BewerteSpielpaarung(m_Team.GetId(), gegnerId);
        return eigener - GetLogik()->BewerteSpielpaarung(gegnerId, m_Team.GetId());
    }

    bool WarAnSchussBeteiligt(const CSpieler& torwart) const {
        return m_Spiel.EreignisSuchen<CSpielTorchance>(-1, -1, [&](const CSpielTorchance& c) {
            return c.m_iTorwartId == torwart.GetId() && (c.m_u8Flags & CSpielTorchance::Parade) != 0;
        });
    }

    Spielerliste Teil(MannschaftsteilTyp teil) const {
        // Filtering works on a copy, as m_vSpieler must stay complete for the effects on the whole
        // team.
        Spielerliste spieler = m_vSpieler;
        std::erase_if(spieler, [&](const CSpieler* s) { return s->GetMannschaftsteil() != teil; });
        return spieler;
    }

    // The effects. Each returns whether the words have hit the mark.
    static bool Zufaellig() { return GetRandom()->RandRange(0, 100) <= 30; }
    bool MitGlueck() const { return !m_bZurueckhaltend && Zufaellig(); }

    static void Motiviere(const Spielerliste& spieler, int um) {
        for (CSpieler* s : spieler) s->SetMotivation(s->GetMotivation() + um);
    }

    bool Lobe(const Spielerliste& spieler, int um) const {
        if (!m_bZurueckhaltend) Motiviere(spieler, um);
        return true;
    }

    bool Mahne() const {
        if (!m_bZurueckhaltend) m_Team.AendereDisziplin(1);
        return true;
    }

    // Even a justified rebuke has its price: when the draw succeeds, the players lose motivation
    // while the team gains discipline. An unjustified one costs mood without a draw.
    bool Tadle(bool stimmt, const Spielerliste& spieler, int um) const {
        if (!stimmt) return Verstimme(1);
        if (MitGlueck()) {
            Motiviere(spieler, -um);
            m_Team.AendereDisziplin(1);
        }
        return true;
    }

    /// Asks the players for more effort in the second half.
    bool Treibe(int stufe) const {
        // The value is stored per player in the user's club parts, which are dereferenced
        // unchecked. ReaktionAufAussageA therefore refuses teams without them before any half-time
        // statement is weighed.
        constexpr int kEinsatz = 1;
        if (!m_bZurueckhaltend) {
            for (const CSpieler* spieler : m_vSpieler)
                m_Team.GetUserBestandteile()->SetTabellenwert(spieler->GetId(), kEinsatz, stufe);
        }
        return !m_vSpieler.empty();
    }

    // Hits all players of the list gathered at construction, even when the words concerned a
    // single player or one part of the team. Returning false lets callers report the miss in the
    // same expression.
    bool Kraenke(int um) const {
        Motiviere(m_vSpieler, -um);
        return false;
    }

    bool Verstimme(int um) const {
        m_Team.AendereStimmung(-um);
        return false;
    }

    bool VerliertRespekt() const {
        if (Zufaellig()) m_Team.AendereDisziplin(-1);
        return false;
    }

    CTeam& m_Team;
    const CSpielbericht& m_Spiel;
    // The members from here on are initialised in the order of their declaration: the side is
    // needed for the opponent and the players, and the opponent for m_Andere. Moving one of them
    // up would make the constructor read a value that is not set yet.
    const int m_iSeite;
    const CTeam* const m_pGegner;
    const Spielerliste m_vSpieler;
    /// The strengths of the two elevens; their products with the weights are single-precision, as they compare.
    const float m_Eigene;
    const float m_Andere;
    const bool m_bZurueckhaltend;
};

/// The manager speaks of his own players; any other counts as nobody.
CSpieler* AngesprochenerSpieler(const CTeam& team, int spielerId) {
    return team.EnthaeltSpieler(spielerId) ? Finde<CSpieler>(spielerId) : nullptr;
}

/// The team hears of a match that it plays: words on other teams' match would weigh its facts, and reach the players
/// who played it.
const CSpielbericht* EigenesSpiel(const CTeam& team, int spielId) {
    const CSpielbericht* spiel = Finde<CSpielbericht>(spielId);
    return spiel && IstEinsVon(team.GetId(), spiel->GetTeam1Id(), spiel->GetTeam2Id()) ? spiel : nullptr;
}

/// The moments in which the manager speaks to his team, with the statements of each.
enum Moment : std::size_t {
    Vorher = 0,
    Halbzeit = 1,
    Nachher = 2
};

// Describes a moment by the first and last statement of its range, both included. A new statement
// must be placed between these two in Aussage, or the bounds in kMomente must be moved, or
// ZuHoeren will turn it away.
struct SMoment {
    Aussage erste;
    Aussage letzte;
    /// The statements that name one of the players.
    Aussage spielerKritik;
    Aussage spielerLob;
};

// Indexed by Moment, so the rows must keep its order. The first row has no statements about a
// player; its last two entries are mere fillers.
constexpr std::array<SMoment, 3> kMomente{{
    {Aussage::WichtigesSpiel, Aussage::WirSindBesser, Aussage::WichtigesSpiel, Aussage::WichtigesSpiel},
    {Aussage::WeiterSo, Aussage::SpielerLob, Aussage::SpielerKritik, Aussage::SpielerLob},
    {Aussage::ZuWenigChancen, Aussage::SpielerGelobt, Aussage::SpielerGetadelt, Aussage::SpielerGelobt},
}};

// Excluding Vorher keeps the fillers of that row from taking effect. Otherwise WichtigesSpiel
// would demand a player, and ReaktionAufAussageC has none to offer.
bool NamensSpieler(Moment moment, Aussage aussage) {
    return moment != Vorher && IstEinsVon(aussage, kMomente[moment].spielerKritik, kMomente[moment].spielerLob);
}

/// Whether none of the team's other matches meets the condition.
template <class Bedingung>
bool KeinAnderesSpiel(const CTeam& team, const CSpielbericht& spiel, Bedingung bedingung) {
    for (const int id : GetSpielberichte().GetSpielIds(team.GetId())) {
        const CSpielbericht* anderes = Finde<CSpielbericht>(id);
        if (anderes && anderes != &spiel && IstEinsVon(team.GetId(), anderes->GetTeam1Id(), anderes->GetTeam2Id()) &&
            bedingung(*anderes))
            return false;
    }
    return true;
}

/// Words before a match are said of the team's next match before it kicks off; at half-time, in the break of its
/// running live match; after the match, of the latest match it has played.
bool IstZeitFuer(const CTeam& team, const CSpielbericht& spiel, Moment moment) {
    const CSpielberechnungLogik* const live = CEreignisSpielberechnung::LaufendesLivespiel(team.GetId());
    switch (moment) {
    // Both the identity of the report and the break are checked, so words about another match of
    // the team are not accepted during this one.
    case Halbzeit: return live && live->GetSpielbericht() == &spiel && live->IstHalbzeit();
    case Vorher: {
        const int heute = static_cast<int>(Heute().GetJulianisch());
        if (live || spiel.IsErgebnisFest() || spiel.GetDatum() < heute) return false;
        return KeinAnderesSpiel(team, spiel, [&](const CSpielbericht& anderes) {
            // Only a strictly earlier open match stands in the way; two open matches on the same
            // day both count as the next one. Open matches dated before today are ignored, so they
            // do not block the coming one.
            return !anderes.IsErgebnisFest() && anderes.GetDatum() >= heute && anderes.GetDatum() < spiel.GetDatum();
        });
    }
    case Nachher:
        return spiel.IsErgebnisFest() && KeinAnderesSpiel(team, spiel, [&](const CSpielbericht& anderes) {
                   return anderes.IsErgebnisFest() && anderes.GetDatum() > spiel.GetDatum();
               });
    }
    return false;
}

/// The player whom the statement names (-1 for none) when the manager may make it of that match now; none when the
/// team hears nothing. A statement that names a player names one of the team's own.
std::optional<std::int32_t> ZuHoeren(const CTeam& team, Moment moment, const CSpielbericht* spiel, int aussage,
                                     const CSpieler* spieler) {
    const SMoment& art = kMomente[moment];
    // The range is checked on the plain number before it is cast to Aussage, so a value from
    // outside the moment goes no further.
    if (!spiel || aussage < Zahl(art.erste) || aussage > Zahl(art.letzte)) return std::nullopt;
    const bool mitSpieler = NamensSpieler(moment, static_cast<Aussage>(aussage));
    if ((mitSpieler && !spieler) || !IstZeitFuer(team, *spiel, moment)) return std::nullopt;
    // A player sent along with a statement that names nobody is replaced by -1. Otherwise the same
    // words could be repeated with a different player ID each time and would pass MerkeAussage as
    // new.
    return mitSpieler ? spieler->GetId() : -1;
}

} // namespace

// Keeps the statements of just one match for each moment: the first one about a different match
// discards the list. A statement counts as repeated only if both the number and the player agree,
// so two players may each be praised once. The index is not checked and must be a Moment.
bool CTeam::MerkeAussage(std::size_t moment, std::int32_t spielId, std::int32_t aussage, std::int32_t spielerId) {
    SGesagt& gesagt = m_aGesagt[moment];
    if (gesagt.iSpielId != spielId) gesagt = {.iSpielId = spielId, .vAussagen = {}};
    const std::pair<std::int32_t, std::int32_t> neu{aussage, spielerId};
    if (std::find(gesagt.vAussagen.begin(), gesagt.vAussagen.end(), neu) != gesagt.vAussagen.end()) return false;
    gesagt.vAussagen.push_back(neu);
    return true;
}

// The order of the conditions matters. Nothing is remembered until the club parts exist and
// ZuHoeren has agreed, which also guarantees that spiel is not null when it is dereferenced. A
// statement is remembered before it is weighed, so one that misses is used up as well.
bool CTeam::ReaktionAufAussageA(int spielId, int aussage, bool zurueckhaltend, int spielerId) {
    CSpieler* spieler = AngesprochenerSpieler(*this, spielerId);
    const CSpielbericht* spiel = EigenesSpiel(*this, spielId);
    const std::optional<std::int32_t> genannt = ZuHoeren(*this, Halbzeit, spiel, aussage, spieler);
    return GetUserBestandteile() && genannt && MerkeAussage(Halbzeit, spielId, aussage, *genannt) &&
           CAnsprache(*this, *spiel, zurueckhaltend, false).ZurHalbzeit(static_cast<Aussage>(aussage), spieler);
}

// Passes true for the substitutes, so that players who came on are also reached by praise and
// blame after the match.
bool CTeam::ReaktionAufAussageB(int spielId, int aussage, bool zurueckhaltend, int spielerId) {
    CSpieler* spieler = AngesprochenerSpieler(*this, spielerId);
    const CSpielbericht* spiel = EigenesSpiel(*this, spielId);
    const std::optional<std::int32_t> genannt = ZuHoeren(*this, Nachher, spiel, aussage, spieler);
    return genannt && MerkeAussage(Nachher, spielId, aussage, *genannt) &&
           CAnsprache(*this, *spiel, zurueckhaltend, true).NachDemSpiel(static_cast<Aussage>(aussage), spieler);
}

// Takes no player, as no statement before the match names one; each is therefore remembered with
// -1 and can be made once per match.
bool CTeam::ReaktionAufAussageC(int spielId, int aussage, bool zurueckhaltend) {
    const CSpielbericht* spiel = EigenesSpiel(*this, spielId);
    const std::optional<std::int32_t> genannt = ZuHoeren(*this, Vorher, spiel, aussage, nullptr);
    return genannt && MerkeAussage(Vorher, spielId, aussage, *genannt) &&
           CAnsprache(*this, *spiel, zurueckhaltend, false).VorDemSpiel(static_cast<Aussage>(aussage));
}
