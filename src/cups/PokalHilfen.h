#pragma once

#include "cups/Pokal.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "match/Spielbericht.h"
#include "platform/System.h"
#include "teams/Renomee.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

class CUser;
class CVerein;

/// What the competitions ask of the world. Lists of teams never hold null.
namespace NPokal {

using Teams = CPokal::Teams;

inline constexpr const char* MAIL_ANTRITT = "EMAIL_ANTRITTSPRAEMIE_POKAL";
inline constexpr const char* MAIL_SIEG = "EMAIL_SIEGPRAEMIE_POKAL";
inline constexpr const char* MAIL_ZWEITER = "EMAIL_ZWEITERPLATZ_PRAEMIE_POKAL";

/// The days of a calendar week, from Monday.
enum Tag : int {
    MO,
    DI,
    MI,
    DO,
    FR,
    SA,
    SO
};

/// That many days after the Monday of the year's week 1.
CDatum TagImJahr(int jahr, int tage);
/// The next time that this day of this calendar week comes round.
CDatum NaechsterTag(int woche, Tag tag);
constexpr int InWoche(int woche, Tag tag) { return 7 * (woche - 1) + tag; }

inline int IdVon(const CTeam* team) { return team ? team->GetId() : -1; }
std::vector<int> IdsVon(const Teams& teams);
Teams HoleTeamsAusIds(const std::vector<int>& ids);
/// The club team of that ID, or null: an ID without a team or with a national squad names none in a club competition,
/// whatever list a savegame or another competition hands on.
CTeam* Vereinsteam(int id);
/// The club team of that ID if it is one of that country's: a league's past table or a cup's holder names it.
CTeam* VereinsteamDesLandes(int id, int landId);
Teams VereinsteamsAusIds(const std::vector<int>& ids);
/// Appends the team if it exists and is not in the list yet.
void NimmAuf(Teams& teams, CTeam* team);
void HaengeAn(Teams& teams, const Teams& weitere);
/// Strongest first; equally strong teams keep their order.
void SortiereNachStaerke(Teams& teams);
/// The `anzahl` strongest, strongest first.
Teams Staerkste(Teams teams, int anzahl);

/// Takes a random element out of a list that is not empty.
template <class T>
T Ziehe(std::vector<T>& topf) {
    const auto los = topf.begin() + Zufall(topf.size());
    T gezogen = std::move(*los);
    topf.erase(los);
    return gezogen;
}

/// Shuffles with the C generator.
template <class T>
void Mische(std::vector<T>& liste) {
    for (std::size_t i = 1; i < liste.size(); ++i) std::swap(liste[i], liste[NPlattform::rand() % (i + 1)]);
}

inline SPaarung Paarung(int heim, int gast) { return {0, heim, gast, -1, -1}; }
inline SPaarung Paarung(const CTeam* heim, const CTeam* gast) { return Paarung(IdVon(heim), IdVon(gast)); }

/// Who goes on and who goes out: a level tie goes to the home side.
int WeiterId(const CSpielbericht* spiel);
int AusgeschiedenId(const CSpielbericht* spiel);
/// A club competition's match: null when the match has no winner, or when the side is no club team.
inline CTeam* SiegerVon(const CSpielbericht* spiel) { return Vereinsteam(spiel->GetSiegerId()); }
inline CTeam* VerliererVon(const CSpielbericht* spiel) { return Vereinsteam(spiel->GetVerliererId()); }

inline CVerein* VereinVon(const CTeam* team) { return team ? team->GetVereinObjekt() : nullptr; }
/// The human manager of the team's club.
CUser* UserVon(const CTeam* team);
inline bool IstUserProfis(const CTeam* team) { return team && team->GetTeamTyp() == TeamTyp::UserProfis; }
inline CLand* LandVon(const CTeam* team) { return team ? team->GetLand() : nullptr; }
/// KEINE_LIGASTUFE for a team, or an ID, without a league.
inline int StufeVon(const CTeam* team) { return team ? team->GetLigaStufe() : KEINE_LIGASTUFE; }
int StufeDerLiga(int ligaId);
CStadion* StadionVon(const CTeam* team);
/// Draws one of the teams' largest grounds, or of all of them for 0; -1 when there is none.
int LoseStadion(const Teams& teams, std::size_t groesste = 0);
/// Draws one of the teams' grounds, each as likely as another, in the order of the teams; -1 when there is none.
int LoseStadionInReihe(const Teams& teams);

std::vector<CLiga*> LigenDerStufe(LaenderTyp land, int stufe);
/// The level's league, if it is the only one and, unless `teams` is -1, has that size.
CLiga* EinzigeLiga(LaenderTyp land, int stufe, int teams = -1);
Teams TeamsDerLiga(const CLiga* liga);
Teams TeamsDerStufe(LaenderTyp land, int stufe);
Teams TeamsDesLandes(LaenderTyp land);
Teams TeamsOhneLiga(LaenderTyp land);
/// The teams on the places from `von` up to, but not including, `bis`.
Teams AusRangliste(const std::map<int, int>& rangliste, int von, int bis = INT32_MAX);

/// The countries of the five-year ranking, best first.
std::vector<CLand*> LaenderNachRang();
/// The team's entry in its country's list of qualified clubs.
PlatzierungsArt QualifikationVon(const CTeam* team);
CTeam* Nationalteam(LaenderTyp land, KaderTyp typ);
/// In the order of the countries.
Teams NationalteamsDesKontinents(Kontinent kontinent, KaderTyp typ);

/// Tells the club's renown how far it has got in the Champions League or the UEFA Cup this season.
void MerkeErreicht(CTeam* team, PokalTyp pokal, PokalStufe::Typ stufe);

/// The first holders that the world database may name: clubs by their key, countries by their type; 0 names none.
enum class Titeltraeger {
    UEFACup,
    ChampionsLeague,
    CopaLibertadores,
    Weltmeister,
    WeltmeisterU21,
    Asien,
    Afrika
};
int ErsterTiteltraeger(Titeltraeger titel);

template <class T>
T* FindePokal(PokalTyp typ) {
    return AlsKlasse<T>(CPokal::GetPokalByTyp(typ));
}

/// The first competition of that class that meets the condition.
template <class T, class Bedingung>
T* SuchePokal(Bedingung bedingung) {
    for (CPokal* pokal : Verwaltung<CPokal>()) {
        T* const kandidat = AlsKlasse<T>(pokal);
        if (kandidat && bedingung(*kandidat)) return kandidat;
    }
    return nullptr;
}

/// Writes or reads a class's own block, which begins with a tag.
template <class Archiv, class... T>
void Block(CSpielstand* spielstand, SpielstandTag tag, T&... felder) {
    Archiv a(spielstand);
    a.Tag(tag);
    a(felder...);
}

} // namespace NPokal
