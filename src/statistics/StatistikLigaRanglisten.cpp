/*
 * Works out a league's season rankings afresh from the match reports whenever a list is asked for,
 * and stores none of the results. The usual path is a walk over Spiele() that adds up goals,
 * cards, penalties, substitutions or crowds in a map by player, team or referee ID; the totals are
 * then sorted and, for some lists, cut to length. The best eleven, the squad comparison, the
 * injuries and the coaches in danger start from the league's present teams instead. A negated ID
 * at the end of a sort key puts the lower ID first among equals, so that ties have a fixed order.
 */
#include "people/Schiedsrichter.h"
#include "statistics/Hilfen.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikTeamSaison.h"

using Saison = CStatistikLigaSaison;
using NSpielberechnung::CSpielerAuswechslung;
using NSpielberechnung::CSpielerElfmeter;
using NSpielberechnung::CSpielerKarte;
using NSpielberechnung::CSpielTorchance;
using NSpielberechnung::KartenTyp;

namespace {

/// A card counts its points: a second yellow is one more point than the yellow it replaces.
template <class T>
void ZaehleKarte(T& e, KartenTyp typ) {
    if (typ == KartenTyp::Gelb) ++e.Gelb, e.Punkte += kPunkteGelb;
    // The first yellow moves out of its count but its points stay: a yellow and then a second
    // yellow leave Gelb at 0, GelbRot at 1 and kPunkteGelb + kPunkteGelbRot points.
    if (typ == KartenTyp::GelbRot) ++e.GelbRot, --e.Gelb, e.Punkte += kPunkteGelbRot;
    if (typ == KartenTyp::Rot) ++e.Rot, e.Punkte += kPunkteRot;
}

/// The period of a goal: quarters of an hour, the last one for extra time.
std::size_t Abschnitt(int minute) { return minute > 90 ? 6 : static_cast<std::size_t>(std::max(minute - 1, 0) / 15); }

/// Countries whose players need no work permit in a European league.
constexpr LaenderTyp kEULaender[] = {LaenderTyp::FRA, LaenderTyp::POR, LaenderTyp::ITA, LaenderTyp::ESP,
                                     LaenderTyp::NED, LaenderTyp::ENG, LaenderTyp::GER, LaenderTyp::SWE,
                                     LaenderTyp::DEN, LaenderTyp::IRL, LaenderTyp::BEL, LaenderTyp::FIN,
                                     LaenderTyp::AUT, LaenderTyp::GRE, LaenderTyp::LUX};

} // namespace

// For each player brought on, the goals under his ID in that same match are added. The minute
// needs no check, since a substitute cannot score before he comes on.
void Saison::GetJokertore(std::vector<SJokertore>& liste) const {
    std::map<int, SJokertore> werte;
    for (const CSpielbericht* spiel : Spiele())
        spiel->FuerJedeEinwechslung([&](const CSpielerAuswechslung& w) {
            auto& e = werte[w.m_iSpielerReinId];
            e.SpielerId = w.m_iSpielerReinId;
            ++e.Einwechslungen;
            spiel->FuerJedesTor([&](const CSpielTorchance& tor) { e.Tore += tor.m_iSchuetzeId == e.SpielerId; });
        });
    liste.clear();
    // Substitutes without a goal are counted up to here, because a goal in a later match still
    // needs their earlier appearances in Einwechslungen.
    for (const auto& [id, e] : werte)
        if (e.Tore > 0) liste.push_back(e);
    SortiereAbsteigend(
        liste, [](const auto& e) { return std::pair(e.Tore, -e.SpielerId); }, 20);
}

// Counts only penalties that the goalkeeper saved; one that missed the goal is no credit to him.
void Saison::GetGehalteneElfmeter(std::vector<SGehalteneElfmeter>& liste) const {
    std::map<int, SGehalteneElfmeter> werte;
    for (CSpielbericht* spiel : Spiele())
        spiel->FuerJedes<CSpielerElfmeter>([&](const CSpielerElfmeter& e) {
            if (e.m_bTor || e.ElfmeterTyp() != NSpielberechnung::ElfmeterTyp::Gehalten) return;
            auto& w = werte[e.m_iTorwartId];
            ++w.Gehalten;
            // Overwritten at each save, so the list names the last match in the order of Spiele()
            // in which he saved one.
            w.Spiel = spiel;
        });
    Rangliste(
        liste, werte, [](const auto& e) { return std::pair(e.Gehalten, -e.Spieler->GetId()); }, 20);
}

// Ranks by penalties converted, then by fewer taken: 4 out of 4 stands before 4 out of 5, but 5
// out of 9 stands before both.
void Saison::GetElfmeterschuetzen(std::vector<SElfmeterschuetze>& liste) const {
    using enum NSpielberechnung::ElfmeterTyp;
    std::map<int, SElfmeterschuetze> werte;
    for (const CSpielbericht* spiel : Spiele())
        spiel->FuerJedes<CSpielerElfmeter>([&](const CSpielerElfmeter& e) {
            auto& w = werte[e.m_iSchuetzeId];
            ++w.Geschossen;
            // A penalty that is neither in, saved nor missed by its type raises Geschossen alone,
            // so the three outcomes need not add up to the number taken.
            if (e.m_bTor)
                ++w.Verwandelt;
            else
                w.Gehalten += e.ElfmeterTyp() == Gehalten, w.Verschossen += e.ElfmeterTyp() == Verschossen;
        });
    Rangliste(
        liste, werte, [](const auto& e) { return std::tuple(e.Verwandelt, -e.Geschossen, -e.Spieler->GetId()); }, 20);
}

void Saison::GetKartenSpieler(std::vector<SKarten>& liste) const {
    std::map<int, SKarten> werte;
    for (const CSpielbericht* spiel : Spiele())
        spiel->FuerJedes<CSpielerKarte>(
            [&](const CSpielerKarte& k) { ZaehleKarte(werte[k.m_iSpielerId], k.KarteTyp()); });
    Rangliste(
        liste, werte, [](const auto& e) { return std::pair(e.Punkte, -e.Spieler->GetId()); }, 20);
}

// Rates players at free kicks only: the taker of a direct one through his shot, the provider of a
// crossed one through his cross.
void Saison::GetTorchancenSpieler(std::vector<STorchancen>& liste) const {
    std::map<int, STorchancen> werte;
    for (const CSpielbericht* spiel : Spiele())
        spiel->FuerJedes<CSpielTorchance>([&](const CSpielTorchance& c) {
            if (c.m_u8Wert1 == NSpielberechnung::Chancenart::Freistoss) {
                auto& e = werte[c.m_iSchuetzeId];
                ++e.Chancen;
                e.Tore += c.IstTor();
            }
            // Not an else branch: the two tests read different fields, and a chance that meets
            // both counts for both players. A cross counts whether or not a goal comes of it.
            if (c.m_u8Angriffsart == NSpielberechnung::Angriffsart::Freistossflanke) {
                auto& e = werte[c.m_iVorbereiterId];
                ++e.Chancen;
                ++e.Flanken;
            }
        });
    // Done before the ranking, so that takers with neither a goal nor a cross use up none of the
    // 25 places: three direct free kicks without a goal are not enough to be listed.
    std::erase_if(werte, [](const auto& e) { return e.second.Tore == 0 && e.second.Flanken == 0; });
    Rangliste(
        liste, werte, [](const auto& e) { return std::tuple(e.Tore, e.Flanken, -e.Spieler->GetId()); }, 25);
}

// Adds two sources into one value: passes that led to a goal, and fouls suffered that brought a
// penalty.
void Saison::GetVorlagen(std::vector<SSpielerwert>& liste) const {
    std::map<int, SSpielerwert> werte;
    for (const CSpielbericht* spiel : Spiele()) {
        spiel->FuerJedesTor([&](const CSpielTorchance& tor) {
            if (tor.m_iVorbereiterId != -1) ++werte[tor.m_iVorbereiterId].Wert;
        });
        spiel->FuerJedes<CSpielerElfmeter>([&](const CSpielerElfmeter& e) {
            // The outcome of the penalty is not asked, so the fouled player gets his point for a
            // missed one too.
            if (const int id = e.m_aiSchiessen[CSpielerElfmeter::Gefoulter]; id != -1) ++werte[id].Wert;
        });
    }
    Rangliste(
        liste, werte, [](const auto& e) { return std::pair(e.Wert, -e.Spieler->GetId()); }, 25);
}

// One walk fills two separate rankings; a player who came on in one match and went off in another
// can stand in both.
void Saison::GetWechsel(SWechsel& listen) const {
    std::map<int, SSpielerwert> rein, raus;
    for (const CSpielbericht* spiel : Spiele())
        // A sending-off leaves the pitch too, but is no substitution.
        spiel->FuerJedeEinwechslung([&](const CSpielerAuswechslung& w) {
            if (w.m_iSpielerReinId != -1) ++rein[w.m_iSpielerReinId].Wert;
            if (w.m_iSpielerRausId != -1) ++raus[w.m_iSpielerRausId].Wert;
        });
    const auto schluessel = [](const auto& e) { return std::pair(e.Wert, -e.Spieler->GetId()); };
    Rangliste(listen.Eingewechselt, rein, schluessel, 25);
    Rangliste(listen.Ausgewechselt, raus, schluessel, 25);
}

// Goes by the team part in the line-up of the match, not by the player's own, so an outfield
// player who started in goal is found as well. Returns -1 if the line-up has no goalkeeper.
int Saison::GetStartTorwart(const CSpielbericht& spiel, int seite) {
    for (int i = 0; i < spiel.GetAnzahlAufstellung(seite); ++i)
        if (spiel.GetAufstellungsMannschaftsteil(seite, i) == MannschaftsteilTyp::Torwart)
            return spiel.GetAufstellungsspielerId(seite, i);
    return -1;
}

// Finds the longest run of minutes without a goal against for each goalkeeper, carried across
// matches. Aktuell is the run still going and Beste the longest one that a goal has ended. The
// result holds only if matches and goals are walked in the order they happened.
void Saison::GetTorwartSerien(std::vector<SSpielerwert>& liste) const {
    struct SSerie {
        int Beste = 0;
        int Aktuell = 0;
    };
    std::map<int, SSerie> serien;
    for (const CSpielbericht* spiel : Spiele()) {
        std::array<int, 2> torwart{GetStartTorwart(*spiel, 0), GetStartTorwart(*spiel, 1)};
        // The minute from which the present goalkeeper of each side is still to be settled; it
        // moves on with each goal against him and each change of goalkeeper.
        std::array<int, 2> beginn{1, 1};
        // A stretch of a goalkeeper: every goal against him ends his run, which goes on from that minute.
        const auto abrechnen = [&](int seite, int ende) {
            if (torwart[seite] == -1) return;
            auto& s = serien[torwart[seite]];
            spiel->FuerJedesTor([&](const CSpielTorchance& tor) {
                // The goalkeeper's ID tells apart two goalkeepers who share the minute of a
                // change. A goal before beginn would be skipped here, which is why the goals must
                // come in ascending minutes.
                if (tor.m_iTorwartId != torwart[seite] || tor.m_u8Minute < beginn[seite] || tor.m_u8Minute > ende)
                    return;
                // A goal in minute 30 of his first match gives Beste 0 + 30 - 1 + 1 = 30, and the
                // rest of the match leaves Aktuell at 90 - 30 = 60. A goal in minute 10 of the
                // next match then ends a run of 60 + 10 - 1 + 1 = 70.
                s.Beste = std::max(s.Beste, s.Aktuell + tor.m_u8Minute - beginn[seite] + 1);
                s.Aktuell = 0;
                beginn[seite] = tor.m_u8Minute;
            });
            s.Aktuell += ende - beginn[seite];
        };
        // Walks all entries of players leaving the pitch, where GetWechsel takes the substitutions
        // only: a goalkeeper's stretch ends whichever way he goes off.
        spiel->FuerJedes<CSpielerAuswechslung>([&](const CSpielerAuswechslung& w) {
            for (int seite : {0, 1})
                if (w.m_iSpielerRausId != -1 && w.m_iSpielerRausId == torwart[seite]) {
                    // The stretch must be settled before the next two lines, since abrechnen reads
                    // the goalkeeper and the starting minute that they replace. If the new ID is
                    // -1, nothing more is counted for this side.
                    abrechnen(seite, w.m_u8Minute);
                    torwart[seite] = w.m_iSpielerReinId;
                    beginn[seite] = w.m_u8Minute;
                }
        });
        for (int seite : {0, 1}) abrechnen(seite, spiel->IsVerlaengerung() ? 120 : 90);
    }
    // A run still going counts like an ended one. Players of another team part, who may have stood
    // in goal for a while, are left out, as are runs below 90 minutes.
    liste.clear();
    for (const auto& [id, s] : serien)
        if (CSpieler* spieler = PerId<CSpieler>(id); spieler && std::max(s.Beste, s.Aktuell) >= 90 &&
                                                     spieler->GetMannschaftsteil() == MannschaftsteilTyp::Torwart)
            liste.push_back({spieler, std::max(s.Beste, s.Aktuell)});
    SortiereAbsteigend(liste, [](const auto& e) { return std::pair(e.Wert, -e.Spieler->GetId()); });
}

void Saison::GetTopElf(std::vector<int>& spielerIds) const {
    // A 1-3-4-3: where each team part begins.
    constexpr int kBeginn[] = {0, 1, 4, 8, 11};
    // Cleared before the check for the league: without a league the list stays empty, otherwise it
    // has eleven entries, with -1 for a place that nobody fills.
    spielerIds.clear();
    if (!PerId<CLiga>(GetBesitzerId())) return;
    std::array<std::pair<int, int>, 11> elf;
    elf.fill({-1, -1});
    for (const CTeam* team : Teams())
        for (const CSpieler* s : team->Spieler()) {
            const int teil = Zahl(s->GetMannschaftsteil());
            if (teil < 0 || teil >= kAnzahlMannschaftsteile) continue;
            // Strength in hundredths; a top skill comes before any strength, and of equal ones the younger.
            const int wert =
                ZuInt(s->GetGrundStaerke() * 100.0 + (s->GetSpitzenFaehigkeit() ? 100000 : 0) - s->GetAlter() + 99);
            // Keeps each team part sorted by value as players are inserted. A defender who beats
            // the second of places 1 to 3 moves that one to place 3, and the former third drops
            // out. On equal values the one found first keeps his place.
            for (int platz = kBeginn[teil]; platz < kBeginn[teil + 1]; ++platz)
                if (elf[platz].first == -1 || elf[platz].second < wert) {
                    std::move_backward(elf.begin() + platz, elf.begin() + kBeginn[teil + 1] - 1,
                                       elf.begin() + kBeginn[teil + 1]);
                    elf[platz] = {s->GetId(), wert};
                    // Without this the same player would be compared with the lower places too and
                    // could be entered twice.
                    break;
                }
        }
    for (const auto& [id, wert] : elf) spielerIds.push_back(id);
}

// The home crowds of each team, best average first; both crowd lists are built on it.
std::vector<Saison::SHeimzuschauer> Saison::Heimzuschauer() const {
    // Summed in 64 bits, and ranked by the average of the whole sum: a team's home matches at the largest crowds
    // pass what the list's count holds, which then stops at the largest it can show.
    struct SSumme {
        SHeimzuschauer eintrag;
        std::int64_t zuschauer = 0;
    };
    std::map<int, SSumme> werte;
    for (CSpielbericht* spiel : Spiele()) {
        // A match whose result is not yet final would count as a home match and pull the average
        // down.
        if (!spiel->IsErgebnisFest()) continue;
        SSumme& summe = werte[spiel->GetTeam1Id()];
        ++summe.eintrag.Heimspiele;
        summe.zuschauer += spiel->GetZuschauer56();
        summe.eintrag.LetztesHeimspiel = spiel;
    }
    std::vector<std::pair<SHeimzuschauer, std::int64_t>> liste;
    for (auto& [id, summe] : werte) {
        summe.eintrag.Zuschauer = Auf32(summe.zuschauer);
        // The assignment is also the test: a team that no longer exists is dropped here, since the
        // sort key below needs the team's ID.
        if ((summe.eintrag.Team = PerId<CTeam>(id))) liste.emplace_back(summe.eintrag, summe.zuschauer);
    }
    // A whole-number average: 55001 spectators in 2 home matches rank as 27500. It uses the wide
    // sum, not Zuschauer, which may have been capped.
    SortiereAbsteigend(liste, [](const std::pair<SHeimzuschauer, std::int64_t>& e) {
        return std::pair(e.first.Heimspiele > 0 ? e.second / e.first.Heimspiele : 0, -e.first.Team->GetId());
    });
    std::vector<SHeimzuschauer> teams;
    teams.reserve(liste.size());
    for (const auto& [eintrag, zuschauer] : liste) teams.push_back(eintrag);
    return teams;
}

void Saison::GetZuschauerRekorde(SZuschauerRekorde& listen) const {
    listen.Spiele.clear();
    for (CSpielbericht* spiel : Spiele()) listen.Spiele.push_back(spiel);
    SortiereAbsteigend(
        listen.Spiele, [](const ISpielbericht* s) { return std::pair(Konkret(s)->GetZuschauer56(), -s->GetId()); }, 5);
    listen.Teams = Heimzuschauer();
    // Only ever shortens: resizing a shorter list to five would add rows without a team.
    if (listen.Teams.size() > 5) listen.Teams.resize(5);
}

void Saison::GetZuschauerStatistik(SZuschauerStatistik& listen) const {
    listen.Spieltage.clear();
    for (const CSpielbericht* spiel : Spiele()) {
        if (!spiel->IsErgebnisFest()) continue;
        const auto tag = static_cast<std::size_t>(spiel->GetRunde());
        // The round is the index, so the list grows to fit the highest one seen: if round 7 comes
        // first, rows 0 to 6 are created empty. The reference below is taken after this, because
        // growing may move the rows.
        if (listen.Spieltage.size() <= tag) listen.Spieltage.resize(tag + 1);
        // A round of many matches at the largest crowds stops at the largest count the list can show.
        SSpieltagszuschauer& runde = listen.Spieltage[tag];
        runde.Zuschauer = Auf32(std::int64_t{runde.Zuschauer} + spiel->GetZuschauer56());
        ++runde.Spiele;
    }
    listen.Teams = Heimzuschauer();
}

// Works in tenths of a percent. Only the home share is read from the report, and the away team
// gets what is left of 100.
void Saison::GetBallbesitz(std::vector<STeamwert>& liste) const {
    std::map<int, std::pair<int, int>> summen;
    for (const CSpielbericht* spiel : Spiele()) {
        const int heim = spiel->GetBallbesitz(0);
        for (const auto& [id, wert] :
             {std::pair(spiel->GetTeam1Id(), 10 * heim), std::pair(spiel->GetTeam2Id(), 10 * (100 - heim))}) {
            summen[id].first += wert;
            ++summen[id].second;
        }
    }
    liste.clear();
    // The average is rounded to the nearest tenth: 55 and 48 percent give (550 + 480) / 2 = 515,
    // that is 51.5 percent. The divisor is at least 1, as an entry is made only together with its
    // first match.
    for (const auto& [id, s] : summen)
        if (CTeam* team = PerId<CTeam>(id))
            liste.push_back({team, ZuInt(static_cast<double>(s.first) / s.second + 0.5)});
    SortiereAbsteigend(
        liste, [](const auto& e) { return std::pair(e.Wert, -e.Team->GetId()); }, 20);
}

void Saison::GetZuNullSpiele(std::vector<STeamwert>& liste) const {
    std::map<int, int> werte;
    for (const CSpielbericht* spiel : Spiele()) {
        // The side that failed to score gives the clean sheet to its opponent, so a goalless draw
        // counts for both teams.
        if (spiel->GetTore(0) == 0) ++werte[spiel->GetTeam2Id()];
        if (spiel->GetTore(1) == 0) ++werte[spiel->GetTeam1Id()];
    }
    liste.clear();
    for (const auto& [id, anzahl] : werte)
        if (CTeam* team = PerId<CTeam>(id)) liste.push_back({team, anzahl});
    SortiereAbsteigend(liste, [](const auto& e) { return std::pair(e.Wert, -e.Team->GetId()); });
}

void Saison::GetChancenverwertung(std::vector<SChancenverwertung>& liste) const {
    std::map<int, SChancenverwertung> werte;
    for (const CSpielbericht* spiel : Spiele())
        for (int seite : {0, 1}) {
            auto& e = werte[spiel->GetTeamId(seite)];
            e.Chancen += spiel->GetAnzahlTorchancen(seite);
            e.Tore += spiel->GetTore(seite);
        }
    liste.clear();
    // Each entry is a copy, so the team can be set on it while it is tested.
    for (auto [id, e] : werte)
        if ((e.Team = PerId<CTeam>(id))) liste.push_back(e);
    SortiereAbsteigend(liste, [](const SChancenverwertung& e) {
        // The rate in percent, with 0 for a team without chances to avoid a division by zero. 3
        // goals from 12 chances and 2 from 8 both give 25.0, and the greater number of goals then
        // decides.
        return std::tuple(e.Chancen > 0 ? e.Tore * 100.0 / e.Chancen : 0.0, e.Tore, -e.Team->GetId());
    });
}

// Rows are made when a goal first needs them, so a team whose matches had no goals does not
// appear.
void Saison::GetTorverteilung(std::vector<STorverteilung>& liste, int teamId) const {
    liste.clear();
    // Finds the row of a team or adds it; null if the team does not exist. The pointer is good
    // only until the next row is added, so it must be used at once.
    const auto zeile = [&](int id) -> STorverteilung* {
        for (auto& z : liste)
            if (z.Team && z.Team->GetId() == id) return &z;
        CTeam* team = PerId<CTeam>(id);
        return team ? &liste.emplace_back(STorverteilung{team}) : nullptr;
    };
    for (const CSpielbericht* spiel : Spiele(teamId))
        spiel->FuerJedesTor([&](const CSpielTorchance& tor) {
            // Minutes 1 to 15 give 0, minute 16 gives 1, minute 90 gives 5 and anything later
            // gives 6.
            const std::size_t abschnitt = Abschnitt(tor.m_u8Minute);
            for (const int id : {spiel->GetTeam1Id(), spiel->GetTeam2Id()}) {
                // With one team asked for, its opponents get no row, though their goals still
                // count as conceded by it.
                if (teamId != -1 && id != teamId) continue;
                if (STorverteilung* z = zeile(id)) ++(tor.m_iTeamId == id ? z->Tore : z->Gegentore)[abschnitt];
            }
        });
    // Ordered by the club's name, and by team ID where two teams share it. A team without a club
    // has an empty name and comes first.
    const auto name = [](const STorverteilung& z) {
        const CVerein* verein = Konkret(z.Team)->GetVereinObjekt();
        return std::pair(verein ? verein->GetName() : std::u16string(), z.Team->GetId());
    };
    std::stable_sort(liste.begin(), liste.end(), [&](const auto& a, const auto& b) { return name(a) < name(b); });
}

// Teams stay in the league's order, and one without season statistics keeps a row with its initial
// values.
void Saison::GetVerletzungen(std::vector<SVerletzungen>& liste) const {
    liste.clear();
    for (CTeam* team : Teams()) {
        auto& e = liste.emplace_back(SVerletzungen{team});
        if (const auto* saison = FindeStatistik<CStatistikTeamSaison>(team->GetId()))
            saison->GetVerletzungen(e.Anzahl, e.Ausfaelle);
    }
}

// Compares the squads as they are today; a player who has left counts neither in the sums nor
// among those used.
void Saison::GetKadervergleich(std::vector<SKadervergleich>& liste) const {
    liste.clear();
    const CLiga* liga = PerId<CLiga>(GetBesitzerId());
    const CLand* land = liga ? liga->GetLand() : nullptr;
    const bool europa = land && land->GetKontinent() == Kontinent::Europa;
    // Fetched once for all teams, as the loop below goes through the whole list again for each
    // team.
    const auto spiele = Spiele();
    for (CTeam* team : Teams()) {
        auto& e = liste.emplace_back(SKadervergleich{team, team->GetKaderstaerke()});
        std::uint32_t alter = 0;
        std::vector<int> kader;
        for (const CSpieler* s : team->Spieler()) {
            // Turned back into a whole number after each player, so fractions of strength do not
            // add up across the squad.
            e.StaerkeSumme = ZuInt(s->GetGrundStaerke() + static_cast<double>(e.StaerkeSumme));
            alter += static_cast<std::uint32_t>(s->GetAlter());
            const CLand* heimat = PerId<CLand>(s->GetLandId());
            // Counts foreigners only: a player from the league's own country is left out, and
            // outside Europe the count stays 0.
            e.EUSpieler += europa && heimat && heimat != land && Enthaelt(kEULaender, heimat->GetTyp());
            kader.push_back(s->GetId());
        }
        // Must come before the search through the matches, which removes players from kader and
        // would falsify the divisor. An empty squad keeps its initial averages.
        if (const auto n = static_cast<std::uint32_t>(kader.size()); n > 0) {
            e.Staerkeschnitt = static_cast<int>(static_cast<std::uint32_t>(e.StaerkeSumme) / n);
            e.Altersschnitt = static_cast<int>(alter / n);
        }
        for (const CSpielbericht* spiel : spiele) {
            if (spiel->GetTeam1Id() != team->GetId() && spiel->GetTeam2Id() != team->GetId()) continue;
            std::vector<int> dabei;
            spiel->GetEingesetzteSpieler(team->GetId(), dabei, true);
            for (int id : dabei)
                if (const auto gefunden = std::find(kader.begin(), kader.end(), id); gefunden != kader.end()) {
                    // Removing him makes kader the list of players not yet seen in a match, so
                    // each counts once however often he played.
                    kader.erase(gefunden);
                    ++e.Eingesetzt;
                }
        }
    }
    SortiereAbsteigend(liste, [](const auto& e) { return std::pair(e.Kaderstaerke, -e.Team->GetId()); });
}

void Saison::GetWackelkandidaten(std::vector<SWackelkandidat>& liste) const {
    // Below this the board is looking for a new coach.
    constexpr int kVertrauensgrenze = 65;
    liste.clear();
    const CLiga* liga = PerId<CLiga>(GetBesitzerId());
    // liga needs no check of its own: without a league Teams() is empty and the body never runs.
    // Amateur teams are passed over because coach and trust are read from the club, not from the
    // team.
    for (const CTeam* team : Teams())
        if (CVerein* verein = team->GetVereinObjekt();
            verein && !team->IstAmateurteam() && verein->GetVorstandsvertrauen() < kVertrauensgrenze)
            liste.push_back({verein->GetTrainer(), verein, static_cast<std::int8_t>(liga->Platzierung(team->GetId())),
                             verein->GetVorstandsvertrauen()});
    // The least trusted comes first.
    SortiereAbsteigend(liste, [](const auto& e) { return std::pair(-e.Vertrauen, -Konkret(e.Verein)->GetId()); });
}

void Saison::GetSchiedsrichter(SSchiedsrichterListen& listen) const {
    // The grades are summed in 64 bits and averaged from the whole sum: a grade holds 16 bits, and a savegame may
    // bring any number of a referee's matches. The list's sum stops at the largest it can show.
    std::map<int, SSchiedsrichterwert> werte;
    std::map<int, std::int64_t> notensummen;
    for (const CSpielbericht* spiel : Spiele()) {
        if (spiel->GetSchiedsrichterId() == -1) continue;
        auto& e = werte[spiel->GetSchiedsrichterId()];
        ++e.Spiele;
        notensummen[spiel->GetSchiedsrichterId()] += spiel->GetSpielnote();
        spiel->FuerJedes<CSpielerKarte>([&](const CSpielerKarte& k) {
            int punkte = 0;
            // Gives ZaehleKarte the four names it expects while writing straight into the
            // referee's counts. The points go to a local variable and are dropped.
            struct {
                int& Gelb;
                int& GelbRot;
                int& Rot;
                int& Punkte;
            } zaehler{e.Gelb, e.GelbRot, e.Rot, punkte};
            ZaehleKarte(zaehler, k.KarteTyp());
        });
    }
    std::vector<SSchiedsrichterwert> liste;
    for (auto [id, e] : werte)
        if (CSchiedsrichter* schiri = PerId<CSchiedsrichter>(id)) {
            e.Schiedsrichter = schiri;
            const std::int64_t summe = notensummen[id];
            e.NotenSumme = Auf32(summe);
            e.Notenschnitt = e.Spiele > 0 ? static_cast<int>(summe / e.Spiele) : 0;
            liste.push_back(e);
        }
    // The lowest average grade comes first as the best; of equal averages, the referee with more
    // matches leads.
    SortiereAbsteigend(liste, [](const SSchiedsrichterwert& e) {
        return std::tuple(-e.Notenschnitt, e.Spiele, -Konkret(e.Schiedsrichter)->GetId());
    });
    listen.Beste.assign(liste.begin(), liste.begin() + std::min<std::ptrdiff_t>(std::ssize(liste), 5));
    // Read from the end, so the worst comes first. With fewer than ten referees the lists overlap:
    // of seven, the third to fifth stand in both.
    listen.Schlechteste.assign(liste.rbegin(), liste.rbegin() + std::min<std::ptrdiff_t>(std::ssize(liste), 5));
}
