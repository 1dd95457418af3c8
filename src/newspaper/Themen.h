#pragma once

#include "clubs/Verein.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "newspaper/Definitionen.h"
#include "newspaper/Texte.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <functional>

/// How the creators find and test their subjects. A null object gives null, or fails a test.
namespace NZeitung {

/// The manager at this machine, his club, its first team and the country he comes from.
CUser* LokalerUser();
CVerein* UserVerein();
CTeam* UserProfis();
CLand* UserHeimat();
bool IstVereinEinesUsers(const CVerein* verein);

inline CTeam* ProfisVon(const CVerein* verein) { return verein ? PerId<CTeam>(verein->GetProfisId()) : nullptr; }
/// The team when it is a club's; a national squad buys and signs nobody.
inline CTeam* AlsVereinsteam(CTeam* team) {
    return team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam ? team : nullptr;
}
inline CTeam* VereinsteamVon(int teamId) { return AlsVereinsteam(PerId<CTeam>(teamId)); }
inline CVerein* VereinVon(const CTeam* team) { return team ? team->GetVereinObjekt() : nullptr; }
inline CLiga* LigaVon(const CTeam* team) { return team ? team->GetLigaObjekt() : nullptr; }
inline CLand* LandVon(const CVerein* verein) { return verein ? PerId<CLand>(verein->GetLandId()) : nullptr; }
inline std::vector<CSpieler*> SpielerVon(const CKader* kader) {
    return kader ? kader->Spieler() : std::vector<CSpieler*>();
}
std::vector<CTeam*> TeamsVon(const CLiga* liga);
std::vector<CSpielbericht*> SpieleVon(const CLiga* liga);
/// The matches of the matchday that the league has completed last.
std::vector<CSpielbericht*> LetzterSpieltag(const CLiga* liga);
inline CTeam* GegnerVon(const CTeam* team, const CSpielbericht* spiel) {
    return spiel->GetTeam1Id() == team->GetId() ? spiel->GetTeam2() : spiel->GetTeam1();
}
/// From 0; -1 for none.
inline int Tabellenplatz(const CTeam* team) { return static_cast<std::int8_t>(team->GetTabellenplatz()); }
inline int Vorjahresplatz(const CTeam* team) { return static_cast<std::int8_t>(team->GetPlatzVorsaison()); }

CLand* LandDerAusgabe(LaenderTyp typ);
std::vector<CLand*> LaenderDerAusgabe(const Laender& scope);
std::vector<CLiga*> LigenDerAusgabe(const Laender& scope);
CLand* WaehleZufallsLand(const Laender& scope);
/// A scope is sorted: asked for every player of an issue.
inline bool LandInScope(const ILand* land, const Laender& scope) {
    return land && std::binary_search(scope.begin(), scope.end(), land->GetTyp());
}
inline bool VereinInScope(const CVerein* verein, const Laender& scope) { return LandInScope(LandVon(verein), scope); }

/// The conditions count divisions from 1; 0 stands for no league and -1 for any.
int StufeZuCode(int code);
bool LigaStufeIst(const CLiga* liga, int code);
bool LigaStufeZwischen(SBereich codes, const CLiga* liga);
/// Any choice but "either" asks that today is before the league's season, or after it.
bool DatumImFenster(const CLiga* liga, JaNein vorSaisonbeginn, JaNein nachSaisonende);
bool PasstTabellenplatz(const CLiga* liga, const CTeam* team, int code);

enum class Ergebnis {
    Keines,
    Sieg,
    Niederlage,
    Unentschieden
};
Ergebnis GetErgebnisFuer(const CSpielbericht* spiel, int teamId);
inline bool ErgebnisPasst(JaNein verloren, JaNein gewonnen, Ergebnis ergebnis) {
    return Passt(verloren, ergebnis == Ergebnis::Niederlage) && Passt(gewonnen, ergebnis == Ergebnis::Sieg);
}

CSpieler* StaerksterSpieler(const CKader* kader);
CSpieler* GetKapitaenOderStaerkster(const CTeam* team);
int ZaehleStaerkere(const CSpieler* spieler, const CTeam* team);
/// One of the country's public figures, by lot.
IPerson* LoseProminenten(const CLand* land);

/// The manager's own club if it is wanted and passes, else, unless only his is wanted, the computer's clubs that pass.
std::vector<CVerein*> SammleVereine(JaNein userVerein, const Laender& scope,
                                    const std::function<bool(CVerein*)>& passt);
/// The same for the players of the manager's first team and those of the issue; `nurInForm` asks only the issue's
/// players in a run of form or in a crisis, for a test that no other player passes.
std::vector<CSpieler*> SammleSpieler(JaNein userVerein, const Laender& scope,
                                     const std::function<bool(CSpieler*)>& passt, bool nurInForm = false);

/// One element by lot; an empty value, without a draw, from an empty list.
template <class T>
T Lose(const std::vector<T>& kandidaten) {
    return kandidaten.empty() ? T{} : kandidaten[Zufall(kandidaten.size())];
}

/// Fills that many places so that every candidate has the same chance; `ziehe(n)` gives a number below n.
template <class T, class Ziehe>
std::vector<T> ZufaelligeAuswahl(const std::vector<T>& kandidaten, std::size_t plaetze, Ziehe ziehe) {
    std::vector<T> auswahl(plaetze);
    for (std::size_t i = 0; i < kandidaten.size(); ++i) {
        const std::size_t platz = i < plaetze ? i : ziehe(static_cast<std::uint32_t>(i + 1));
        if (platz < plaetze) auswahl[platz] = kandidaten[i];
    }
    return auswahl;
}

/// The first Sunday on or after that day of this July.
CDatum SonntagImJuli(int abTag);

} // namespace NZeitung
