// Which questions fit the match just played: each condition that holds names the category of its questions.

#include "communication/Interviews.h"

#include <algorithm>
#include <map>

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "spielkern/SpielEreignisse.h"
#include "statistics/StatistikUserEwig.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Tabelle.h"

using NSpielberechnung::CSpielerKarte;
using NSpielberechnung::CSpielTorchance;
using NSpielberechnung::KartenTyp;

namespace {

/// A margin of three goals or more.
bool IstHoch(int siegerTore, int verliererTore) { return verliererTore < siegerTore - 2; }

// Asks the club's recorded season state, not the current table. A missing club or missing club
// data counts as "not in this state", so a caller that tests for the negation gets true without a
// club.
bool Stand(const CVerein* verein, Saisonstand stand) {
    const CVereinsbestandteileUser* teile = verein ? GetVereinsbestandteileUser(verein) : nullptr;
    return teile && teile->HatSaisonstand(stand);
}

} // namespace

// The match

bool CInterviews::UserHatGewonnen() const {
    // Both this and GegnerHatGewonnen() are false when the winner's id matches neither team, and
    // also when the report or the team in question is missing. The negation therefore means "not
    // won" rather than "lost", and callers that need a defeat ask GegnerHatGewonnen().
    return m_pSpielbericht && m_pUserTeam && m_pSpielbericht->GetSiegerId() == m_pUserTeam->GetId();
}

bool CInterviews::GegnerHatGewonnen() const {
    return m_pSpielbericht && m_pGegner && m_pSpielbericht->GetSiegerId() == m_pGegner->GetId();
}

// The side is taken from m_bHeim: at home the goals of team 1 count, away those of team 2. Without
// a report the result is 0.
int CInterviews::GetUserTore() const {
    if (!m_pSpielbericht) return 0;
    return m_bHeim ? m_pSpielbericht->GetToreTeam1() : m_pSpielbericht->GetToreTeam2();
}

// The side is found by comparing the team's id with team 1 of the report, and the goals of the
// other side are returned. Without a report the result is 0.
int CInterviews::GetGegnerTore() const {
    if (!m_pSpielbericht) return 0;
    const bool heim = m_pUserTeam && m_pUserTeam->GetId() == m_pSpielbericht->GetTeam1Id();
    return heim ? m_pSpielbericht->GetToreTeam2() : m_pSpielbericht->GetToreTeam1();
}

// Returns the overall part of the series by value. Without a user or his statistics the result is
// value-initialised, so callers need no null check of their own.
SSerien::SErgebnisse CInterviews::GetSerien() const {
    const CStatistikUserEwig* statistik = m_pUser ? m_pUser->GetStatistikUserEwig() : nullptr;
    if (!statistik) return {};
    SSerien serien;
    statistik->GetSerien(serien);
    return serien.Gesamt;
}

// After a league match

void CInterviews::LigaInterview() {
    // The report is dereferenced without a check here and in the conditions below, so it must be
    // set before this runs. m_pLiga has to be found first, because PruefeSpieltag() and
    // PruefeFavorit() use it unchecked; a match whose competition is no league ends here without a
    // question.
    m_pLiga = Finde<CLiga>(m_pSpielbericht->GetWettbewerbId());
    if (!m_pLiga) return;
    m_vecKandidaten.clear();
    // These four conditions are evaluated before the first Frage(), so that one call covers
    // result, matchday, opponent and favourite together. The course of the match, the series and
    // the outlook each get a Frage() of their own. The return values are not used here.
    PruefeErgebnis();
    PruefeSpieltag();
    PruefeGegnerBeziehung();
    PruefeFavorit();
    Frage();
    PruefeSpielverlauf();
    Frage();
    PruefeSerien();
    Frage();
    PruefePerspektiven();
    Frage();
    const CVerein* verein = m_pUser ? m_pUser->GetVereinObjekt() : nullptr;
    // The limit is tested here as well as in PruefeGefaehrdeterTrainer(), because otherwise the
    // Frage() behind it would run for a manager who is not in danger. A confidence of 64 brings
    // the question, 65 does not.
    if (verein && verein->GetVorstandsvertrauen() < 65) {
        PruefeGefaehrdeterTrainer();
        Frage();
    }
}

// Chooses one category from the result. With the margin rule of IstHoch(), 4:1 is a high win since
// 1 < 4 - 2, while 3:1 is an ordinary one since 1 < 3 - 2 fails.
bool CInterviews::PruefeErgebnis() {
    const int user = GetUserTore();
    const int gegner = GetGegnerTore();
    if (UserHatGewonnen())
        return AddFragen(IstHoch(user, gegner) ? "LIGAALLGEMEINGEWONNENHOCHGEWONNEN" : "LIGAALLGEMEINGEWONNEN");
    if (GegnerHatGewonnen())
        return AddFragen(IstHoch(gegner, user) ? "LIGAALLGEMEINVERLORENHOCHVERLOREN" : "LIGAALLGEMEINVERLOREN");
    // From here on neither side has won, so both have the same number of goals and one side's
    // count is enough. At 3:3 there are six goals, which is more than five; 2:2 has four and falls
    // through to the general category.
    const int heim = m_pSpielbericht->GetToreTeam1();
    if (heim == 0) return AddFragen("LIGAALLGEMEINUNENTSCHIEDENNULLZUNULL");
    if (heim >= 3) return AddFragen("LIGAALLGEMEINUNENTSCHIEDENMEHRALS5TORE");
    return AddFragen("LIGAALLGEMEINUNENTSCHIEDEN");
}

// Adds a category for a win or a defeat on the first or last matchday; a draw on these days adds
// none. The last matchday is tested first and so takes precedence.
bool CInterviews::PruefeSpieltag() {
    const int spieltag = m_pLiga->GetAktuellerSpieltag();
    const bool letzter = spieltag == m_pLiga->GetAnzahlSpieltage(false);
    if (letzter && GegnerHatGewonnen()) return AddFragen("LIGAALLGEMEINVERLORENLETZTERSPIELTAG");
    if (letzter && UserHatGewonnen()) return AddFragen("LIGAALLGEMEINGEWONNENLETZTERSPIELTAG");
    if (letzter || spieltag != 1) return false;
    if (GegnerHatGewonnen()) return AddFragen("LIGAALLGEMEINVERLORENERSTERSPIELTAG");
    if (UserHatGewonnen()) return AddFragen("LIGAALLGEMEINGEWONNENERSTERSPIELTAG");
    return false;
}

// Rival and favourite club are tested independently, so an opponent who is both can add two
// categories. True means that both clubs were known, not that a category was added: after a draw
// it is true as well.
bool CInterviews::PruefeGegnerBeziehung() {
    const CVerein* verein = m_pUser ? m_pUser->GetVereinObjekt() : nullptr;
    const int gegnerVerein = m_pGegner ? m_pGegner->GetVereinId() : -1;
    if (!verein || gegnerVerein == -1) return false;
    // Both the arch rival and the favourite are clubs: compare the opponent's club, not his team.
    if (verein->GetErzRivale() == gegnerVerein) {
        if (UserHatGewonnen()) AddFragen("LIGAALLGEMEINGEWONNENERZRIVALE");
        if (GegnerHatGewonnen()) AddFragen("LIGAALLGEMEINVERLORENERZRIVALE");
    }
    if (m_pUser->m_iKennungB == gegnerVerein) {
        if (UserHatGewonnen()) AddFragen("LIGAALLGEMEINGEWONNENLIEBLINGSVEREIN");
        if (GegnerHatGewonnen()) AddFragen("LIGAALLGEMEINVERLORENLIEBLINGSVEREIN");
    }
    return true;
}

// Looks for a home side that was clearly the favourite. The manager is then the favourite if he
// played at home and the outsider if he played away. A favourite playing away is not recognised,
// and a draw adds no category.
bool CInterviews::PruefeFavorit() {
    const auto staerke = [this](int seite) {
        double summe = 0;
        // Adds up the current strength of the players in the line-up. An id for which no player is
        // found is left out and contributes nothing to the sum.
        for (int i = 0; i < m_pSpielbericht->GetAnzahlAufstellung(seite); ++i)
            if (const CSpieler* spieler = Finde<CSpieler>(m_pSpielbericht->GetAufstellungsspielerId(seite, i)))
                summe += spieler->GetAktuelleStaerke();
        return summe;
    };
    const double s1 = staerke(0);
    double s2 = staerke(1);
    // Avoids a division by zero when no strength was found for the away side.
    if (s2 == 0.0) s2 = 1.0;
    // Both conditions must hold: more than 110 percent of the away side's strength and a better
    // place, where the smaller number is better. With 1000 for the away side, 1111 gives 111.1 and
    // passes, while 1090 gives 109 and does not.
    const bool heimFavorit = s1 / s2 * 100 > 110 && m_pLiga->Platzierung(m_pSpielbericht->GetTeam1Id()) <
                                                        m_pLiga->Platzierung(m_pSpielbericht->GetTeam2Id());
    if (!heimFavorit) return false;
    if (m_bHeim && UserHatGewonnen()) return AddFragen("LIGAALLGEMEINGEWONNENZUHAUSEFAVORIT");
    if (m_bHeim && GegnerHatGewonnen()) return AddFragen("LIGAALLGEMEINVERLORENZUHAUSEFAVORIT");
    if (!m_bHeim && UserHatGewonnen()) return AddFragen("LIGAALLGEMEINGEWONNENAUSWAERTSAUSSENSEITER");
    if (!m_bHeim && GegnerHatGewonnen()) return AddFragen("LIGAALLGEMEINVERLORENAUSWAERTSAUSSENSEITER");
    return false;
}

namespace {

/// The running score of a match, and the moments that the course conditions ask about.
struct STorverlauf {
    // The goals that GetTor() delivered, without null entries and in the report's order. The
    // entries are plain pointers into what the report handed out, so this struct is meant for use
    // while the report is at hand.
    std::vector<const CSpielTorchance*> tore;
    int differenz = 0;      ///< The manager's goals less the opponent's, at the end.
    // Stays 0 if the manager's team was never ahead, since it is raised only when one of its goals
    // brings a larger lead.
    int userFuehrung = 0;   ///< The largest lead after a goal of the manager's team.
    int gegnerFuehrung = 0; ///< The same for the opponent.
    bool spaetAusgleichUser = false, spaetAusgleichGegner = false; ///< A late goal from level.
    bool spaetEinholenUser = false, spaetEinholenGegner = false;   ///< A late goal that levels.
    bool frueheTore = false;
    int dreierpackId = -1;      ///< A player of the manager's who scored three.
    std::vector<int> jokerTore; ///< The manager's substitutes who scored, in the order of their first goal.
};

// Replays the goals in the report's order, so leads and late goals are right only if that order is
// the order of play. For 1:0, 2:0, 2:1, 2:2, 2:3 from the manager's view, the result is a lead of
// 2 for him, a lead of 1 for the opponent and a final difference of -1.
STorverlauf LiesTorverlauf(const CSpielbericht& bericht, int userId) {
    STorverlauf v;
    const int anzahlTore = bericht.GetAnzahlTore(-1, -1);
    for (int i = 0; i < anzahlTore; ++i)
        if (const CSpielTorchance* tor = bericht.GetTor(i)) v.tore.push_back(tor);
    std::map<int, int> toreJeSpieler;
    // A reference, so the running difference is also the final one once the loop has ended.
    int& d = v.differenz;
    for (const CSpielTorchance* tor : v.tore) {
        const bool vomUser = tor->m_iTeamId == userId;
        const bool spaet = tor->m_u8Minute > 85;
        // The late flags look at the score before this goal and must therefore be set before the
        // difference changes below. Minute 86 is the first that counts as late. A goal at 1:1 in
        // minute 88 sets a "from level" flag; the opponent's goal at 1:0 sets the levelling flag.
        if (spaet && d == 0) (vomUser ? v.spaetAusgleichUser : v.spaetAusgleichGegner) = true;
        if (spaet && !vomUser && d > 0) v.spaetEinholenGegner = true;
        if (spaet && vomUser && d < 0) v.spaetEinholenUser = true;
        if (tor->m_u8Minute < 25) v.frueheTore = true;
        d += vomUser ? 1 : -1;
        if (vomUser) {
            v.userFuehrung = std::max(v.userFuehrung, d);
            // The count starts at 0 for a new player, as the map creates the entry. If two players
            // reach three goals, the one whose third or later goal came last is kept.
            if (++toreJeSpieler[tor->m_iSchuetzeId] >= 3) v.dreierpackId = tor->m_iSchuetzeId;
            // Each substitute is entered once however often he scored, so the later random choice
            // does not favour one with several goals.
            if (bericht.IstEingewechselt(tor->m_iSchuetzeId) && !Enthaelt(v.jokerTore, tor->m_iSchuetzeId))
                v.jokerTore.push_back(tor->m_iSchuetzeId);
        } else {
            v.gegnerFuehrung = std::max(v.gegnerFuehrung, -d);
        }
    }
    return v;
}

struct SKartenbild {
    int karten = 0;     ///< Every card event of the match.
    int roteKarten = 0; ///< Second yellow cards of both sides.
    int platzverweiseUser = 0;
    bool fruehUnterzahl = false; ///< The manager's side lost a player in the first half.
};

// Counts the cards in one pass. The total is taken straight from the report, so an event for which
// GetKarte() returns null still counts towards it but towards none of the other values.
SKartenbild LiesKarten(const CSpielbericht& bericht, int userId) {
    SKartenbild k;
    k.karten = bericht.GetAnzahlKartenEreignisse(-1, -1);
    for (int i = 0; i < k.karten; ++i) {
        const CSpielerKarte* karte = bericht.GetKarte(i);
        if (!karte) continue;
        if (karte->KarteTyp() == KartenTyp::GelbRot) ++k.roteKarten;
        if (karte->m_iTeamId == userId && karte->IstPlatzverweis()) {
            ++k.platzverweiseUser;
            if (karte->m_u8Minute < 46) k.fruehUnterzahl = true;
        }
    }
    return k;
}

// Counts injury events of one team, not different players.
int ZaehleVerletzte(const CSpielbericht& bericht, int teamId) {
    int verletzte = 0;
    for (int i = 0; i < bericht.GetAnzahlVerletzungen(-1, -1); ++i)
        if (const auto* verletzung = bericht.GetVerletzung(i); verletzung && verletzung->m_iTeamId == teamId)
            ++verletzte;
    return verletzte;
}

} // namespace

// The order of the conditions is their priority: the first that applies returns and the rest are
// not looked at. Moving a line therefore changes which question is asked. The report and the
// manager's team are dereferenced unchecked and must be set.
bool CInterviews::PruefeSpielverlauf() {
    const CSpielbericht& bericht = *m_pSpielbericht;
    const int userId = m_pUserTeam->GetId();
    const bool userSiegt = UserHatGewonnen();
    const STorverlauf v = LiesTorverlauf(bericht, userId);
    const int d = v.differenz;

    // The largest lead and the final difference together reveal a turned match: 2:0 that ends 2:3
    // gives a lead of 2 and a difference of -1. These cases come before those with a lead of one
    // goal, which would also match.
    if (v.userFuehrung >= 2 && d < 0) return AddFragen("LIGASPIELVERLAUFUSERZWEITOREFUEHRUNGABERVERLOREN");
    if (v.gegnerFuehrung >= 2 && d > 0) return AddFragen("LIGASPIELVERLAUFGEGNERZWEITOREFUEHRUNGABERVERLOREN");
    if (!v.tore.empty()) {
        // The winning goal of a substitute: it must be the manager's own side that scored it.
        const CSpielTorchance& letztes = *v.tore.back();
        if (letztes.m_iTeamId == userId && bericht.IstEingewechselt(letztes.m_iSchuetzeId)) {
            m_iSpielerId = letztes.m_iSchuetzeId;
            // If the manager's side scored last and leads by exactly one goal, that goal broke a
            // tie: at a final 2:1 it was 1:1 before.
            if (GetUserTore() - 1 == GetGegnerTore()) return AddFragen("LIGASPIELVERLAUFJOKERSIEGTOR");
        }
    }
    std::vector<int> hattricks;
    bericht.GetHattricks(hattricks);
    // A player of his side is one who played for it, also one who has left its squad since.
    const std::vector<int> eigene = bericht.EingesetzteSpieler(userId);
    // Only a hat-trick by a player fielded for the manager's team counts; the first such player in
    // the report's list is taken and becomes the subject of the question.
    const auto hattrick = std::ranges::find_if(hattricks, [&](int id) { return Enthaelt(eigene, id); });
    if (hattrick != hattricks.end()) {
        m_iSpielerId = *hattrick;
        return AddFragen("LIGASPIELVERLAUFSPIELERMITHATTRICK");
    }
    if (v.dreierpackId != -1) {
        m_iSpielerId = v.dreierpackId;
        return false;
    }

    const bool ohneFlag = !bericht.GetMerker4();
    // The report numbers the sides 0 for home and 1 for away, so 1 - userSeite is the opponent.
    const int userSeite = m_bHeim ? 0 : 1;
    const int chancenUser = bericht.GetAnzahlTorchancen(userSeite, -1);
    const int chancenGegner = bericht.GetAnzahlTorchancen(1 - userSeite, -1);
    if (ohneFlag && !userSiegt && chancenGegner * 0.25 < chancenUser)
        return AddFragen("LIGASPIELVERLAUFMEHRTORCHANCENFUERUSER");
    if (ohneFlag && userSiegt && chancenGegner * 0.25 > chancenUser)
        return AddFragen("LIGASPIELVERLAUFMEHRTORCHANCENFUERGEGNER");

    const SKartenbild k = LiesKarten(bericht, userId);
    if (k.roteKarten >= 4) return AddFragen("LIGASPIELVERLAUF4ROTEKARTEN");
    if (k.platzverweiseUser >= 2) return AddFragen("LIGASPIELVERLAUF2ROTEKARTENUSERKEINEROTEGEGNER");
    if (ZaehleVerletzte(bericht, userId) >= 3) return AddFragen("LIGASPIELVERLAUFMIN3VERLETZTEUSER");

    if (v.userFuehrung >= 2 && d == 0) return AddFragen("LIGASPIELVERLAUFUSERZWEITOREFUEHRUNGABERUNENTSCHIEDEN");
    if (v.gegnerFuehrung >= 2 && d == 0) return AddFragen("LIGASPIELVERLAUFGEGNERZWEITOREFUEHRUNGABERUNENTSCHIEDEN");
    // A lead of two or more that ended in defeat has returned further up, so here the largest lead
    // was exactly one goal, for example 1:0 turned into 1:2. The same holds for the mirrored case
    // in the next line.
    if (v.userFuehrung >= 1 && d < 0) return AddFragen("LIGASPIELVERLAUFUSER1TORFUEHRUNGABERVERLOREN");
    if (v.gegnerFuehrung >= 1 && d > 0) return AddFragen("LIGASPIELVERLAUFGEGNER1TORFUEHRUNGABERVERLOREN");
    // The late flags say only that such a goal fell, and the final difference confirms that it
    // mattered. A goal in minute 88 from 1:1 to 2:1 counts here if the match was still won, but
    // not if the opponent levelled again.
    if (v.spaetAusgleichUser && d > 0) return AddFragen("LIGASPIELVERLAUFUSER85MINUTEUNENTSCHIEDENABERGEWONNEN");
    if (v.spaetAusgleichGegner && d < 0) return AddFragen("LIGASPIELVERLAUFUSER85MINUTEUNENTSCHIEDENABERVERLOREN");
    if (v.spaetEinholenGegner && d == 0) return AddFragen("LIGASPIELVERLAUFUSER85MINUTEGEFUEHRTABERUNENTSCHIEDEN");
    if (v.spaetEinholenUser && d == 0) return AddFragen("LIGASPIELVERLAUFGEGNER85MINUTEGEFUEHRTABERUNENTSCHIEDEN");
    if (k.karten >= 10) return AddFragen("LIGASPIELVERLAUFMINDESTENS10KARTEN");

    const int besitzUser = m_bHeim ? bericht.GetQuote2Team1() : bericht.GetQuote2Team2();
    const int besitzGegner = m_bHeim ? bericht.GetQuote2Team2() : bericht.GetQuote2Team1();
    if (ohneFlag && !userSiegt && besitzGegner * 0.33 < besitzUser)
        return AddFragen("LIGASPIELVERLAUFMEHRBALLBESITZFUERUSER");
    if (ohneFlag && userSiegt && besitzGegner * 0.33 > besitzUser)
        return AddFragen("LIGASPIELVERLAUFMEHRBALLBESITZFUERGEGNER");
    if (k.fruehUnterzahl) return AddFragen("LIGASPIELVERLAUFUSERMIN45MINUTENINUNTERZAHL");
    if (v.tore.size() >= 2 && !v.frueheTore) return AddFragen("LIGASPIELVERLAUFALLETORELETZTE25MINUTEN");
    if (!v.jokerTore.empty()) {
        // The index is drawn from the size of the list, which must not be empty; the condition
        // above ensures that.
        m_iSpielerId = v.jokerTore[static_cast<std::size_t>(Zufall(static_cast<std::uint32_t>(v.jokerTore.size())))];
        return AddFragen("LIGASPIELVERLAUFJOKERTOR");
    }
    if (m_bHeim ? bericht.GetMerker11() : bericht.GetMerker12()) return AddFragen("LIGASPIELVERLAUFUSERAUFTRIBUENE");
    return false;
}

// Needs at least round 9, and one category at most is added. The stricter series come first,
// because they are contained in the looser ones: five defeats in a row are also five matches
// without a win, and seven wins are also seven matches unbeaten.
bool CInterviews::PruefeSerien() {
    if (m_pSpielbericht->GetRunde() < 9) return false;
    const SSerien::SErgebnisse serien = GetSerien();
    if (serien.Niederlagen >= 4) return AddFragen("LIGASERIEN4SPIELENURVERLOREN");
    if (serien.OhneSieg >= 5) return AddFragen("LIGASERIEN5SPIELENICHTGEWONNEN");
    if (serien.Siege >= 5) return AddFragen("LIGASERIEN5SPIELENURGEWONNEN");
    if (serien.OhneNiederlage >= 7) return AddFragen("LIGASERIEN7SPIELENICHTVERLOREN");
    return false;
}

// Works on the league of the manager's team and adds nothing on its last matchday. The three
// groups are tried in order of importance, and the first that returns true keeps the others from
// being evaluated.
bool CInterviews::PruefePerspektiven() {
    CLiga* liga = Finde<CLiga>(m_pUserTeam->GetLigaId());
    if (!liga || liga->GetAktuellerSpieltag() == liga->GetAnzahlSpieltage(false)) return false;
    return PruefeSaisonfinale(*liga) || PruefeTabellensituation(*liga) || PruefeNaechsterGegner(*liga);
}

// Places count from 0, so the team must be first and the second row must have the same points. A
// league without a second row gives false.
bool CInterviews::PruefeErsterUndPunktgleich(CLiga& liga) const {
    if (liga.Platzierung(m_pUserTeam->GetId()) != 0) return false;
    const CTeamTabellendaten* erster = liga.GetPlatzierungZeile(0);
    const CTeamTabellendaten* zweiter = liga.GetPlatzierungZeile(1);
    return erster && zweiter && erster->GetPunkte() == zweiter->GetPunkte();
}

bool CInterviews::PruefeSaisonfinale(CLiga& liga) {
    const int spieltag = liga.GetAktuellerSpieltag();
    const int spieltage = liga.GetAnzahlSpieltage(false);
    // Limits the final phase to the last four matchdays. With 34 matchdays, 30 + 4 is still within
    // 34 and returns, while 31 + 4 = 35 goes on.
    if (spieltag + 4 <= spieltage) return false;
    const int id = m_pUserTeam->GetId();
    const CVerein* verein = m_pUser ? m_pUser->GetVereinObjekt() : nullptr;
    const int platz = liga.Platzierung(id);
    const PlatzStatus meister = liga.PruefeMeisterschaft(id);
    const PlatzStatus abstieg = liga.PruefeAbstieg(id);
    bool genannt = false;
    if (Stand(verein, Saisonstand::Tabellenfuehrer) && platz != 0 && spieltag == spieltage)
        genannt = AddFragen("LIGAPERSPEKTIVENSAISONFINALEMEISTERSCHAFTVERLOREN");

    // The chain below names one category at most, so its order decides when several apply. Where
    // Stand() is negated, the outcome must not yet be recorded for the club, which keeps a settled
    // title, relegation or cup place from being asked about again.
    const char* name = nullptr;
    if (!Stand(verein, Saisonstand::MeisterschaftEntschieden) && platz == 0 && meister == PlatzStatus::Sicher)
        name = "LIGAPERSPEKTIVENSAISONFINALEERSTERUNDSICHERMEISTER";
    else if (platz == 1 && meister == PlatzStatus::Offen)
        name = "LIGAPERSPEKTIVENSAISONFINALEZWEITERMEISTERSCHAFTMOEGLICH";
    else if (platz == 2 && meister == PlatzStatus::Offen)
        name = "LIGAPERSPEKTIVENSAISONFINALEDRITTERMEISTERSCHAFTMOEGLICH";
    else if (PruefeErsterUndPunktgleich(liga))
        name = "LIGAPERSPEKTIVENSAISONFINALEERSTERUNDPUNKTGLEICH";
    else if (!Stand(verein, Saisonstand::ChampionsLeagueSicher) &&
             m_pUserTeam->PruefeWettbewerbsbedingung(Wettbewerbsbedingung::ChampionsLeaguePlatz))
        name = "LIGAPERSPEKTIVENSAISONFINALESICHERCHAMPIONSLEAGUE";
    else if (!Stand(verein, Saisonstand::AbstiegEntschieden) && abstieg == PlatzStatus::Sicher)
        name = "LIGAPERSPEKTIVENSAISONFINALESICHERABGESTIEGEN";
    else if (liga.IstAbstiegsplatzTeam(id) && abstieg == PlatzStatus::Offen)
        name = "LIGAPERSPEKTIVENSAISONFINALEABSTIEGSPLATZABERNICHTSICHERABGESTIEGEN";
    else if (!Stand(verein, Saisonstand::UefaCupSicher) &&
             m_pUserTeam->PruefeWettbewerbsbedingung(Wettbewerbsbedingung::UefaCupPlatz))
        name = "LIGAPERSPEKTIVENSAISONFINALESICHERUEFACUP";
    else if (!liga.IstAbstiegsplatzTeam(id) && abstieg == PlatzStatus::Offen)
        name = "LIGAPERSPEKTIVENSAISONFINALE1ODER2PLAETZEVORABSTIEGABERNOCHNICHTGERETTET";
    else if (!Stand(verein, Saisonstand::KlassenerhaltSicher) && abstieg == PlatzStatus::Unerreichbar)
        name = "LIGAPERSPEKTIVENSAISONFINALEVORHERABSTIEGSPLATZABJETZTGERETTET";
    if (name) genannt = AddFragen(name);
    return genannt;
}

bool CInterviews::PruefeTabellensituation(CLiga& liga) {
    // On the day the winter break ends this still returns false; the table situation counts from
    // the following day.
    if (!(liga.GetWinterpauseEnde() < Heute())) return false;
    const CVerein* verein = m_pUser ? m_pUser->GetVereinObjekt() : nullptr;
    // The recorded state is compared with the current place, which shows whether the team has
    // gained, kept or lost the position. A recorded leader now on place 1 has lost the lead; a
    // team not recorded as leader but now on place 0 has just taken it.
    const bool warErster = Stand(verein, Saisonstand::Tabellenfuehrer);
    const bool warAbstieg = Stand(verein, Saisonstand::AufAbstiegsplatz);
    const int platz = liga.Platzierung(m_pUserTeam->GetId());
    const bool abstiegsplatz = m_pLiga && m_pLiga->IstAbstiegsplatz(platz);
    if (!warErster && platz == 0) return AddFragen("LIGAPERSPEKTIVENSITUATIONTABELLENFUEHRER");
    if (!warAbstieg && abstiegsplatz) return AddFragen("LIGAPERSPEKTIVENSITUATIONABSTIEGSPLATZ");
    if (!GegnerHatGewonnen() && warAbstieg && abstiegsplatz)
        return AddFragen("LIGAPERSPEKTIVENSITUATIONNOCHABSTIEGSPLATZ");
    // After a win a leader who stays on top gets no category here, so the search can go on to the
    // next opponent.
    if (!UserHatGewonnen() && warErster && platz == 0) return AddFragen("LIGAPERSPEKTIVENSITUATIONNOCHTABELLENFUEHRER");
    if (warErster && platz != 0) return AddFragen("LIGAPERSPEKTIVENSITUATIONNICHTMEHRTABELLENFUEHRER");
    if (warAbstieg && !abstiegsplatz) return AddFragen("LIGAPERSPEKTIVENSITUATIONNICHTMEHRABSTIEGSPLATZ");
    return false;
}

bool CInterviews::PruefeNaechsterGegner(CLiga& liga) {
    // Rounds up for an odd number of teams: 18 teams give 9, and 17 give 9 as well.
    const int halbeTeams = (liga.GetAnzahlTeams() + 1) / 2;
    const int spieltag = liga.GetAktuellerSpieltag() + (liga.GetErledigtePaarungen() == halbeTeams ? 0 : 1);
    const int id = m_pUserTeam->GetId();
    SLigaPaarung paarung;
    // Runs until GetPaarung() has no further pairing for that matchday. Pairings with a missing
    // side are skipped, and the first one with the manager's team ends the search, whether or not
    // it yields a category.
    for (int i = 0; liga.GetPaarung(i, spieltag, paarung); ++i) {
        if (!paarung.heim || !paarung.gast) continue;
        if (paarung.heim->GetId() != id && paarung.gast->GetId() != id) continue;
        const bool heim = paarung.heim->GetId() == id;
        CTeam* gegner = heim ? paarung.gast : paarung.heim;
        constexpr float K = 0.9f;
        const double eigene = m_pUserTeam->GetKaderstaerke();
        // The opponent's strength is weighted with 0.9. Against 100 the comparison value is 90: at
        // home 95 is enough for the favourite, while away 95 is not weak enough for the outsider
        // and 85 is. The table places must point the same way.
        const double andere = static_cast<double>(gegner->GetKaderstaerke()) * K;
        const int platz = liga.Platzierung(id);
        const int gegnerPlatz = liga.Platzierung(gegner->GetId());
        const char* name = nullptr;
        if (heim && eigene > andere && platz < gegnerPlatz) name = "LIGAPERSPEKTIVENNAECHSTERGEGNERZUHAUSEFAVORIT";
        if (!heim && eigene < andere && platz > gegnerPlatz)
            name = "LIGAPERSPEKTIVENNAECHSTERGEGNERAUSWAERTSAUSSENSEITER";
        if (!name) return false;
        // Set only when a category is named, together with the question that concerns this
        // opponent.
        m_pNaechsterGegner = gegner;
        return AddFragen(name);
    }
    return false;
}

// Repeats the test of the caller, so it also gives the right answer when called on its own.
bool CInterviews::PruefeGefaehrdeterTrainer() {
    const CVerein* verein = m_pUser ? m_pUser->GetVereinObjekt() : nullptr;
    return verein && verein->GetVorstandsvertrauen() < 65 && AddFragen("LIGAGEFAEHRDETERTRAINER");
}

// After a cup match

void CInterviews::PokalInterview() {
    m_pPokal = Finde<CPokal>(m_pSpielbericht->GetWettbewerbId());
    m_vecKandidaten.clear();
    // The candidates are already cleared at this point, so a group match or a missing cup leaves
    // none behind from an earlier interview.
    if (!m_pPokal || m_pPokal->IstGruppenphase()) return;
    const bool finale = m_pPokal->GetAktuelleRunde() == m_pPokal->GetAnzahlRunden();
    // In a tie over two legs, a match that may end level is taken as the first leg. It returns
    // early because the tie is still open, and the questions about the round further down
    // presuppose a decision.
    if (m_pPokal->IstHinUndRueckspiel() && m_pSpielbericht->IsUnentschiedenMoeglich()) {
        PruefeHinspiel();
        Frage();
        return;
    }
    // The final skips the general cup questions and goes straight to those about the round, which
    // have categories of their own for it.
    if (!finale) {
        if (m_pPokal->IstHinUndRueckspiel())
            PruefeRueckspiel();
        else
            PruefePokalspielOhneRueckspiel();
        Frage();
    }
    PruefePokalRunde();
    Frage();
}

bool CInterviews::PruefePokalRunde() {
    const bool finale = m_pPokal->GetAktuelleRunde() == m_pPokal->GetAnzahlRunden();
    const bool gewonnen = UserHatGewonnen();
    if (finale && gewonnen) AddFragen("POKALENDSPIELGEWONNEN");
    if (finale && !gewonnen) AddFragen("POKALENDSPIELVERLOREN");
    if (m_pPokal->IstHalbfinale() && gewonnen) AddFragen("NAECHSTESSPIELHALBFINALE");
    if (m_pPokal->IstFinale() && gewonnen) AddFragen("NACHSTESSPIELISTFINALE");
    return true;
}

bool CInterviews::PruefeRueckspiel() {
    const bool elfmeter = m_pSpielbericht->IsElfmeterschiessen();
    if (UserHatGewonnen()) return AddFragen(elfmeter ? "RUECKSPIELWEITERNACHELFMETER" : "RUECKSPIELWEITERGEKOMMEN");
    return AddFragen(elfmeter ? "RUECKSPIELNICHTWEITERNACHELFMETER" : "RUECKSPIELNICHTWEITERGEKOMMEN");
}

// Sorts the first leg by the strength of the two line-ups. Against an opponent of 100, more than
// 120 is stronger, 80 to 120 inclusive is equal and less than 80 is weaker.
bool CInterviews::PruefeHinspiel() {
    if (!m_pGegner) return false;
    const double user = m_pUserTeam->GetAufstellungsstaerke();
    const double gegner = m_pGegner->GetAufstellungsstaerke();
    if (gegner * 1.2 < user) return PruefeHinspielStaerker();
    if (gegner * 0.8 <= user) return PruefeHinspielGleich();
    return PruefeHinspielSchwaecher();
}

// Joins the group's prefix and the outcome into the category name, so each group needs the same
// set of endings. A win of 4:1 is high since 4 > 1 + 2; 3:1 is not.
bool CInterviews::PruefeHinspielErgebnis(std::string_view gruppe) {
    const int tore = GetUserTore();
    const int gegentore = GetGegnerTore();
    const char* ausgang = nullptr;
    if (UserHatGewonnen())
        ausgang = tore > gegentore + 2 ? "HINSPIELHOCHGEWONNEN" : "HINSPIELGEWONNEN";
    else if (GegnerHatGewonnen())
        ausgang = tore < gegentore - 2 ? "HINSPIELHOCHVERLOREN" : "HINSPIELVERLOREN";
    else if (m_pSpielbericht->GetToreTeam1() == m_pSpielbericht->GetToreTeam2())
        ausgang = "HINSPIELUNENTSCHIEDEN";
    // The pointer is tested first because a null pointer must not be appended to a string. It
    // stays null if neither team is the winner although the goals differ, and then no category is
    // added.
    return ausgang && AddFragen(std::string(gruppe) + ausgang);
}

// A penalty shoot-out takes precedence over the difference in class and needs no opponent object,
// so the opponent is checked after it.
bool CInterviews::PruefePokalspielOhneRueckspiel() {
    const bool gewonnen = UserHatGewonnen();
    if (m_pSpielbericht->IsElfmeterschiessen())
        return AddFragen(gewonnen ? "POKALSPIEOHNERUECKELFMETERGEWONNEN" : "POKALSPIEOHNERUECKELFMETERVERLOREN");
    if (!m_pGegner) return false;
    const int klasse = m_pUserTeam->GetSpielklasse();
    const int gegnerKlasse = m_pGegner->GetSpielklasse();
    // The smaller number is the higher division: a team in class 1 against one in class 3 has met
    // a lower-class opponent. Two teams of the same class add no category.
    if (klasse < gegnerKlasse)
        return AddFragen(gewonnen ? "POKALSPIEOHNERUECKUNTERKLASSIKERGEGNERGEWONNEN"
                                  : "POKALSPIEOHNERUECKUNTERKLASSIKERGEGNERVERLOREN");
    if (klasse > gegnerKlasse)
        return AddFragen(gewonnen ? "POKALSPIEOHNERUECKHOEHERKLASSIGERGEGNERGEWONNEN"
                                  : "POKALSPIEOHNERUECKHOEHERKLASSIGERGEGNERVERLOREN");
    return false;
}
