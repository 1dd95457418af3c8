// The clubs that may want a human manager, their job offers, and his dismissal.

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "contracts/TrainerVertrag.h"
#include "cups/Pokal.h"
#include "events/KarriereEreignisse.h"
#include "events/Stichtage.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Praesident.h"
#include "people/Trainer.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikInternational.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"
#include "world/Spielplan.h"
#include "world/Tabelle.h"

#include <set>
#include <utility>

namespace {

/// How many clubs a manager's pool of possible offers holds.
constexpr std::size_t kPoolgroesse = 10;
/// Rounds of drawing before a pool that stays short is given up.
constexpr int kMaxRunden = 200;
/// The hour of the day at which an offer arrives.
constexpr int kStundeAngebot = 8;
/// The deepest league level that counts as a league at all.
constexpr int kKeineLiga = 5;

struct SUserLage {
    CUser* user = nullptr;
    CTrainerVertrag* vertrag = nullptr;
    CTeam* team = nullptr;
    CLiga* liga = nullptr;
};

SUserLage LageVon(std::int32_t userId) {
    SUserLage lage;
    lage.user = GetUser(userId);
    const CTrainer* const trainer = lage.user ? lage.user->GetTrainerObjekt() : nullptr;
    lage.vertrag = trainer ? trainer->GetVertragObjekt() : nullptr;
    const CVerein* const verein = lage.user ? lage.user->GetVereinObjekt() : nullptr;
    lage.team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    lage.liga = lage.team ? lage.team->GetLigaObjekt() : nullptr;
    return lage;
}

int Platz(const CLiga& liga, const CTeam& team) { return liga.Platzierung(team.GetId(), TabellenAnsicht::Gesamt) + 1; }

bool FuehrtErsteLiga(const CLiga& liga, const CTeam& team) { return liga.GetStufe() == 0 && Platz(liga, team) == 1; }

CLiga* WaehleLigaDerStufe(const CLand* land, int stufe) {
    if (!land || stufe < 0) return nullptr;
    std::vector<CLiga*> ligen;
    land->GetLigenDerStufe(ligen, stufe);
    return ligen.empty() ? nullptr : ZieheAus(ligen);
}

/// The positions of a league's list of teams that a section covers: all, the upper two thirds, the middle or the
/// lower third.
enum class Abschnitt {
    Alle = 0,
    Oben = 1,
    Mitte = 2,
    Unten = 3
};

std::pair<int, int> Bereich(int n, Abschnitt abschnitt) {
    const int t = n / 3;
    switch (abschnitt) {
    case Abschnitt::Alle: return {0, n};
    case Abschnitt::Oben: return {0, 2 * t};
    case Abschnitt::Mitte: return {t, 2 * t};
    case Abschnitt::Unten: return {2 * t, n};
    }
    return {0, 0};
}

class CPoolbau {
public:
    CPoolbau(CUser& user, AngebotsPhase phase) : m_User(user), m_ePhase(phase) {}

    std::vector<std::int32_t> BaueKandidatenliste(const CTeam& team) {
        std::vector<std::int32_t> liste;
        const CLiga* liga = team.GetLigaObjekt();
        if (!liga) liga = CLiga::GetLiga(team.GetLigaIdVorsaison());
        if (!liga) return liste;
        const CLand* const land = liga->GetLand();
        const int stufe = liga->GetStufe();
        const int platz = Platz(*liga, team);
        const CVerein* const verein = team.GetVereinObjekt();
        const int f = verein ? verein->FinanzStufe() : 0;
        const bool spitze = FuehrtErsteLiga(*liga, team);
        const std::size_t gewollt = m_ePhase == AngebotsPhase::Saisonende && spitze ? 2 : kPoolgroesse;
        const auto mindestens1 = [](int wert) { return std::max(wert, 1); };

        for (int runde = 0; runde < kMaxRunden && liste.size() < gewollt; ++runde) {
            if (m_ePhase == AngebotsPhase::Saisonende && spitze) {
                Ziehe(liste, liga, Abschnitt::Oben, [](int fs) { return fs * 15; });
                Ziehe(liste, WaehleAuslandsliga(*liga, true), Abschnitt::Alle, [](int fs) { return fs * 15; });
                Ziehe(liste, WaehleAuslandsliga(*liga, false), Abschnitt::Alle, [](int fs) { return fs * 10; });
            } else if (m_ePhase == AngebotsPhase::Saisonende) {
                Ziehe(liste, liga, Abschnitt::Unten, 30);
                Ziehe(liste, liga, Abschnitt::Mitte, mindestens1(20 - platz));
                Ziehe(liste, WaehleLigaDerStufe(land, stufe + 1), Abschnitt::Mitte, 15);
                if (stufe > 0)
                    Ziehe(liste, WaehleLigaDerStufe(land, stufe - 1), Abschnitt::Unten, mindestens1(10 - platz));
            } else {
                Ziehe(liste, WaehleLigaDerStufe(land, stufe), Abschnitt::Unten, 20);
                const auto anteil = [&](int faktor) {
                    return [=](int fs) {
                        return fs == 0 || platz == 0 ? 0 : ZuInt(static_cast<double>(f) / fs / platz * faktor);
                    };
                };
                Ziehe(liste, WaehleLigaDerStufe(land, stufe), Abschnitt::Mitte, anteil(30));
                Ziehe(liste, WaehleLigaDerStufe(land, stufe), Abschnitt::Oben, anteil(15));
                if (CLiga* tiefer = WaehleLigaDerStufe(land, stufe + 1); tiefer && tiefer->GetStufe() < kKeineLiga)
                    Ziehe(liste, tiefer, Abschnitt::Oben, platz);
                if (stufe > 0) {
                    Ziehe(liste, WaehleLigaDerStufe(land, stufe - 1), Abschnitt::Unten, mindestens1(10 - platz));
                    Ziehe(liste, WaehleLigaDerStufe(land, stufe - 1), Abschnitt::Mitte, mindestens1((10 - platz) / 5));
                }
                Ziehe(liste, WaehleAuslandsliga(*liga, false), Abschnitt::Alle, mindestens1(2 * (10 - platz)));
                Ziehe(liste, WaehleAuslandsliga(*liga, true), Abschnitt::Alle, mindestens1(10 - platz));
                if (const CVerein* liebling = Finde<CVerein>(m_User.m_iKennungB))
                    NimmKandidat(liste, liebling->GetProfisId(), 1);
            }
        }
        return liste;
    }

private:
    void Ziehe(std::vector<std::int32_t>& liste, const CLiga* liga, Abschnitt abschnitt, int chance) {
        if (const CTeam* team = ZieheTeam(liga, abschnitt)) NimmKandidat(liste, team->GetId(), chance);
    }
    /// A chance that depends on the finances of the drawn team's club.
    template <class Chance>
    requires std::invocable<Chance, int>
    void Ziehe(std::vector<std::int32_t>& liste, const CLiga* liga, Abschnitt abschnitt, Chance chance) {
        const CTeam* const team = ZieheTeam(liga, abschnitt);
        const CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
        if (team) NimmKandidat(liste, team->GetId(), chance(verein ? verein->FinanzStufe() : 0));
    }

    CTeam* ZieheTeam(const CLiga* liga, Abschnitt abschnitt) const {
        if (!liga) return nullptr;
        const std::vector<int>& ids = liga->GetTeamIds();
        const auto [von, bis] = Bereich(static_cast<int>(ids.size()), abschnitt);
        std::vector<CTeam*> teams;
        for (int i = von; i < bis; ++i) {
            CTeam* const team = GetTeam(ids[i]);
            const CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
            if (team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam && !team->IstAmateurteam() && verein &&
                verein->IstComputer())
                teams.push_back(team);
        }
        // The manager's own club is no candidate: a team of it is drawn again. A list of nothing else gives none.
        const CVerein* const eigener = m_User.GetVereinObjekt();
        const auto eigen = [eigener](const CTeam* t) { return eigener && t->GetVereinObjekt() == eigener; };
        if (std::ranges::all_of(teams, eigen)) return nullptr;
        CTeam* team = ZieheAus(teams);
        while (eigen(team)) team = ZieheAus(teams);
        return team;
    }

    void NimmKandidat(std::vector<std::int32_t>& liste, std::int32_t teamId, int chance) const {
        if (liste.size() > kPoolgroesse || std::ranges::find(liste, teamId) != liste.end()) return;
        if (ZufallVonBis(0, 100) > chance) return;
        const CTeam* const team = GetTeam(teamId);
        const CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
        if (!team || team->GetKaderKlasse() != KaderKlasse::Vereinsteam || !verein) return;
        const CLiga* const liga = team->GetLigaObjekt();
        const CLand* const land = liga ? liga->GetLand() : nullptr;
        if (liga && land && liga->PruefeAbstieg(teamId) == PlatzStatus::Sicher &&
            liga->GetStufe() == land->GetTiefsteLigaStufe())
            return;
        if (verein->IstEigenerVereinDesBesitzers() || verein->HatUser()) return;
        liste.push_back(teamId);
    }

    CLiga* WaehleAuslandsliga(const CLiga& eigene, bool besser) const {
        std::vector<CLand*> laender;
        const CLand* const heimat = eigene.GetLand();
        for (CLand* land : Verwaltung<CLand>()) {
            const SLandDaten* const daten = land->GetLandDaten();
            if (land != heimat && daten && m_User.SprichtSprache(daten->m_iSprache)) laender.push_back(land);
        }
        if (laender.empty()) return nullptr;
        const CLand* const land = ZieheAus(laender);
        const int l = eigene.GetStufe();
        int stufe = -1;
        switch (land->GetLigaKlasse()) {
        case 1:
        case 2: stufe = besser ? (l > 1 ? l - 2 : -1) : (l > 0 ? l - 1 : -1); break;
        case 3: stufe = besser ? (l > 0 ? l - 1 : -1) : l; break;
        case 4: stufe = besser ? l : l + 1; break;
        default: return nullptr;
        }
        return WaehleLigaDerStufe(land, stufe);
    }

    CUser& m_User;
    AngebotsPhase m_ePhase;
};

/// The weakest first team of the league that a manager could be offered.
std::int32_t SchwaechstesTeam(const CLiga& liga) {
    const CTeam* schwaechstes = nullptr;
    for (const int id : liga.GetTeamIds()) {
        const CTeam* const team = GetTeam(id);
        const CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
        if (!team || team->IstAmateurteam() || team->GetLigaId() == -1 || team->GetLigaStufe() >= kKeineLiga ||
            team->GetTeamTyp() == TeamTyp::UserProfis || (verein && verein->IstEigenerVereinDesBesitzers()))
            continue;
        if (!schwaechstes || team->GetKaderstaerke() < schwaechstes->GetKaderstaerke()) schwaechstes = team;
    }
    return schwaechstes ? schwaechstes->GetId() : -1;
}

/// Whole weeks from today to the date, a started week counting as whole.
int WochenBis(const CDatum& datum) { return CDatum::WochenDifferenz(datum, Heute()); }

} // namespace

void CEreignisVereinsangebotspoolErstellen::FuellePool(CUser* user, AngebotsPhase phase) {
    if (!user) return;
    const CVerein* verein = user->GetVereinObjekt();
    // Without a club: the last club that he managed, as his career record keeps it.
    if (const SKarriereStation* station = verein ? nullptr : user->GetLetzteKarrierestation())
        verein = Finde<CVerein>(station->m_iVereinId);
    const CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    user->m_aiAngebotspool.fill(-1);
    if (team) {
        std::vector<std::int32_t> liste = CPoolbau(*user, phase).BaueKandidatenliste(*team);
        if (liste.empty()) {
            if (const CLiga* liga = team->GetLigaObjekt())
                if (const std::int32_t id = SchwaechstesTeam(*liga); id != -1) liste.push_back(id);
        }
        for (std::size_t i = 0; i < std::min(liste.size(), kPoolgroesse); ++i) user->m_aiAngebotspool[i] = liste[i];
    }
    user->MarkChanged();
}

bool CEreignisVereinsangebotspoolErstellen::Execute() {
    // His pool and his offers are planned from his own queue, where his season put the event.
    if (!EreignisDesManagers(m_iUserId, *this)) return false;
    const SUserLage lage = LageVon(m_iUserId);
    if (!lage.vertrag || !lage.liga || lage.user->m_iTrainerVertragId != -1) return false;
    const bool auslaufend = lage.vertrag->GetLaufzeit() == 1;
    const bool gefragt = lage.vertrag->GetStatus() != Vertragsklausel::Keine && m_ePhase != AngebotsPhase::Saisonende;
    if (auslaufend || gefragt || FuehrtErsteLiga(*lage.liga, *lage.team)) {
        FuellePool(lage.user, m_ePhase);
        PlaneAngebote(*lage.user);
    }
    return false;
}

void CEreignisVereinsangebotspoolErstellen::PlaneAngebote(CUser& user) const {
    const SUserLage lage = LageVon(m_iUserId);
    if (!lage.liga || !lage.vertrag) return;
    const auto datumInWoche = [&](int woche) {
        return (Wochenanfang(GetDatum() + 7 * woche) + static_cast<int>(Zufall(5))).MitOrdnung(kStundeAngebot);
    };
    const auto ziehePlatz = [] { return static_cast<std::size_t>(Zufall(kPoolgroesse)); };
    const auto verschiedene = [&] {
        std::set<std::int32_t> werte(user.m_aiAngebotspool.begin(), user.m_aiAngebotspool.end());
        return werte.size();
    };

    if (m_ePhase == AngebotsPhase::Saisonende) {
        std::int32_t vorher = -1;
        const bool abwechslung = verschiedene() > 1;
        for (int woche = 1; woche <= WochenBis(GetSaisonende()); ++woche) {
            std::int32_t team = user.m_aiAngebotspool[ziehePlatz()];
            // A pool of one value cannot change from week to week.
            while (abwechslung && team == vorher) team = user.m_aiAngebotspool[ziehePlatz()];
            vorher = team;
            user.Plane<CEreignisVereinsangebot>(datumInWoche(woche), user.GetId(), team, false);
        }
        return;
    }

    const int p = Platz(*lage.liga, *lage.team) - 1;
    int anzahl = 0;
    bool spaeteHaelfte = false;
    const auto ziehe = [&] {
        if (ZufallVonBis(0, 100) < 2 * (20 - p)) return 3;
        if (ZufallVonBis(0, 100) < 3 * (20 - p)) return 2;
        if (ZufallVonBis(0, 100) < 4 * (20 - p)) return 1;
        return 0;
    };
    if (m_ePhase == AngebotsPhase::Viertel) {
        anzahl = ziehe();
    } else if (lage.vertrag->GetStatus() != Vertragsklausel::Keine) {
        anzahl = ziehe();
    } else if (lage.vertrag->GetLaufzeit() <= 1) {
        anzahl = 6;
        spaeteHaelfte = true;
    }
    const auto belegt = std::ranges::count_if(user.m_aiAngebotspool, [](std::int32_t id) { return id != -1; });
    anzahl = std::min<int>(anzahl, static_cast<int>(belegt));
    if (anzahl == 0) return;

    // The matchday that completes the half, or the last one.
    const int spieltage = lage.liga->GetAnzahlSpieltage(false);
    const int ziel = m_ePhase == AngebotsPhase::Viertel ? spieltage / 2 : spieltage;
    CDatum ende = Heute();
    const CSpielplan* const plan = lage.liga->GetSpielplan();
    for (int spieltag = lage.liga->GetAktuellerSpieltag(); plan && spieltag < ziel; ++spieltag) {
        if (!plan->NaechsterSpieltag(ende, &ende)) break;
    }
    const int wochen = std::max(WochenBis(ende) - 1, 2);

    std::vector<int> benutzt;
    bool pokalArgument = m_ePhase == AngebotsPhase::Viertel;
    for (int j = 0; j < anzahl; ++j) {
        const bool spaet = spaeteHaelfte && j >= anzahl / 2;
        // The late offers come in the last eight weeks before the end, also when fewer are left: an offer dated
        // before today is refused by the queue and not made.
        const int von = spaet ? wochen - 8 : 1;
        const int bis = wochen - 1;
        if (bis < von) break;
        // A week that is taken already is drawn again; once all are taken the offer is dropped.
        std::vector<int> frei;
        for (int w = von; w <= bis; ++w)
            if (std::ranges::find(benutzt, w) == benutzt.end()) frei.push_back(w);
        if (frei.empty()) continue;
        int woche = ZufallVonBis(von, bis);
        while (std::ranges::find(benutzt, woche) != benutzt.end()) woche = ZufallVonBis(von, bis);
        benutzt.push_back(woche);

        const std::int32_t teamId = user.m_aiAngebotspool[ziehePlatz()];
        if (m_ePhase == AngebotsPhase::Halbzeit && (GetRandom()->Rand() & 1) != 0) pokalArgument = true;
        if (lage.vertrag->GetStatus() == Vertragsklausel::Keine) pokalArgument = false;
        if (const CTeam* angebot = GetTeam(teamId)) {
            const CLiga* const liga = angebot->GetLigaObjekt();
            const std::vector<int> ids = liga ? liga->GetTeamIds() : std::vector<int>{};
            const int drittel = static_cast<int>(ids.size()) / 3;
            const auto position = std::ranges::find(ids, teamId);
            const CVerein* const verein = angebot->GetVereinObjekt();
            if (position != ids.end() && position - ids.begin() < drittel && verein && verein->IstComputer())
                pokalArgument = false;
        }
        user.Plane<CEreignisVereinsangebot>(datumInWoche(woche), user.GetId(), teamId, pokalArgument);
    }
}

namespace {

/// A team's standing, blended from this season and the last: smaller is better.
double Tabellenwert(const CTeam& team) {
    const CLiga* const liga = team.GetLigaObjekt();
    if (!liga) return 0.0;
    const double n = liga->GetAnzahlSpieltage(false);
    if (n == 0) return 0.0;
    const double s = liga->GetAktuellerSpieltag();
    const double p = Platz(*liga, team);
    const double d = liga->GetLigaNummer();
    const CLiga* const vorher = CLiga::GetLiga(team.GetLigaIdVorsaison());
    const double dv = (vorher ? vorher : liga)->GetLigaNummer();
    const double pv = team.GetPlatzVorsaison() + 1;
    return (s * (p + 0.5 * n * (d - 1)) + (n - s) * (pv + 0.5 * n * (dv - 1))) / n;
}

double Vereinsverhaeltnis(const CTeam& u, const CTeam& o) {
    const auto gewicht = [](const CTeam& team) {
        const CVerein* const verein = team.GetVereinObjekt();
        const CLiga* const liga = team.GetLigaObjekt();
        const double d = liga ? liga->GetLigaNummer() : kKeineLiga;
        return (verein ? verein->FinanzStufe() : 0) * (5 - d) * (5 - d);
    };
    const double unten = gewicht(o);
    return unten == 0 ? 0.0 : gewicht(u) / unten;
}

} // namespace

double CEreignisVereinsangebot::BerechneAngebotschance(CTeam* userTeam, CTeam* anbieter) {
    const CVerein* const verein = userTeam ? userTeam->GetVereinObjekt() : nullptr;
    const CUser* const user = verein ? verein->GetUserObjekt() : nullptr;
    if (!anbieter || !user) return 0.0;
    const double tu = Tabellenwert(*userTeam);
    const double to = Tabellenwert(*anbieter);
    if (tu == 0 || to == 0) return 0.0;
    const double g = GetLogik()->GetEinstellung1() == 0 ? 1.1 : 0.9;
    const double level = user->GetManagerlevel();
    const double m = 1 + 0.002 * level * level;
    const double q = to / tu;
    return q * q * q * g * m * Vereinsverhaeltnis(*userTeam, *anbieter) * 60;
}

bool CEreignisVereinsangebot::EntscheideAngebot() {
    // A club makes its offer to the manager in whose queue it sits: another manager's has none to weigh.
    if (!EreignisDesManagers(m_iUserId, *this)) return false;
    for (const CUser* anderer : AlleUser()) {
        const CTrainerVertrag* const vertrag = Finde<CTrainerVertrag>(anderer->m_iTrainerVertragId);
        if (vertrag && vertrag->GetTeamId() == m_iTeamId) return false;
    }
    const SUserLage lage = LageVon(m_iUserId);
    CTeam* const anbieter = GetTeam(m_iTeamId);
    const CLiga* const liga = anbieter ? anbieter->GetLigaObjekt() : nullptr;
    if (!lage.vertrag || !lage.team || !liga || lage.user->m_iTrainerVertragId != -1) return false;
    if (!lage.liga) return true;
    if (lage.vertrag->GetStatus() == Vertragsklausel::Keine && lage.vertrag->GetLaufzeit() > 1) return false;
    if (lage.vertrag->GetStatus() == Vertragsklausel::HoehereLiga && liga->GetStufe() > lage.liga->GetStufe())
        return false;
    if (liga->GetStufe() < lage.liga->GetStufe() &&
        liga->Platzierung(m_iTeamId, TabellenAnsicht::Gesamt) < liga->GetAnzahlTeams() / 2)
        return false;
    if (anbieter->IstSaisonzielErreicht(ZielBereich::Liga, 0, false) || liga->IstAufstiegsplatzTeam(m_iTeamId))
        return false;
    const int chance = ZuInt(BerechneAngebotschance(lage.team, anbieter));
    if (ZufallVonBis(0, 100) <= chance) m_bAngebotBeschlossen = true;
    return m_bAngebotBeschlossen;
}

namespace {

/// What a club says for and against its job.
struct SArgumente {
    std::vector<std::uint32_t> fuer;
    std::vector<std::uint32_t> gegen;
};

bool IstGrosseFuenf(const CLand& land) {
    using NSpielkern_dll::LaenderTyp;
    return IstEinsVon(land.GetTyp(), LaenderTyp::FRA, LaenderTyp::ITA, LaenderTyp::ESP, LaenderTyp::ENG,
                      LaenderTyp::GER);
}

class CArgumente {
public:
    CArgumente(const CTeam& team, const CLiga& liga, const CLand& land, bool pokalArgument)
        : m_Team(team), m_Liga(liga), m_Land(land), m_bPokal(pokalArgument), m_iStufe(liga.GetStufe()),
          m_iRest(liga.GetAnzahlSpieltage(false) - liga.GetAktuellerSpieltag()),
          m_iPlatz(liga.Platzierung(team.GetId(), TabellenAnsicht::Gesamt)) {}

    SArgumente Sammle(const CVerein& verein, const CStadion& stadion, const CPraesident& praesident) {
        Finanzen(verein.FinanzStufe());
        Stadion(stadion.GetKapazitaet(true));
        if (IstEinsVon(praesident.GetCharakter(), 6, 7)) m_Arg.fuer.push_back(5);
        ChampionsLeague();
        UEFACup();
        UICup();
        if (m_iStufe > 0) Aufstieg();
        Abstieg();
        const IFans* const fans = verein.GetFans();
        if (fans) {
            switch (fans->GetAufkommen()) {
            case 1: m_Arg.gegen.push_back(13); break;
            case 2: m_Arg.gegen.push_back(12); break;
            case 4: m_Arg.fuer.push_back(15); break;
            case 5: m_Arg.fuer.push_back(14); break;
            default: break;
            }
        }
        if (m_Team.GetAnzahlSpieler() <= 20)
            m_Arg.fuer.push_back(16);
        else
            m_Arg.gegen.push_back(14);
        return m_Arg;
    }

private:
    std::optional<int> Punkte(int platz) const {
        if (platz < 0 || platz >= 40) return std::nullopt;
        const CTeamTabellendaten* const zeile = m_Liga.GetPlatzierungZeile(platz, TabellenAnsicht::Gesamt);
        if (!zeile) return std::nullopt;
        return zeile->GetPunkte(TabellenAnsicht::Gesamt);
    }
    /// The points between two places; nothing when a row is missing.
    std::optional<int> Abstand(int a, int b) const {
        const auto pa = Punkte(a);
        const auto pb = Punkte(b);
        if (!pa || !pb) return std::nullopt;
        return std::abs(*pa - *pb);
    }
    bool AbstandUeber(int a, int b, int grenze) const {
        const auto abstand = Abstand(a, b);
        return abstand && *abstand > grenze;
    }
    std::pair<int, int> Startplaetze(StartplatzArt art) const {
        int erster = 0;
        int anzahl = 0;
        if (const CStatistikInternational* statistik = GetStatistikInternational())
            statistik->GetStartplaetze(m_Land.GetId(), art, &erster, &anzahl);
        return {erster - 1, anzahl};
    }

    void Finanzen(int stufe) {
        switch (stufe) {
        case 1: m_Arg.gegen.push_back(2); break;
        case 2: m_Arg.gegen.push_back(1); break;
        case 4: m_Arg.fuer.push_back(2); break;
        case 5: m_Arg.fuer.push_back(1); break;
        default: break;
        }
    }

    void Stadion(int kapazitaet) {
        constexpr std::array<int, 4> kMindestens{25000, 10000, 3000, 1000};
        const int k = m_iStufe + (m_Land.GetLigaKlasse() == 4 ? 0 : 1);
        if (k >= 0 && k < std::ssize(kMindestens) && kapazitaet < kMindestens[k]) m_Arg.gegen.push_back(3);
        if (kapazitaet >= 70000)
            m_Arg.fuer.push_back(3);
        else if (kapazitaet >= 50000)
            m_Arg.fuer.push_back(4);
    }

    void Pokalteilnahme(PokalTyp typ, bool gegenNurEinmal) {
        const CPokal* const pokal = CPokal::GetPokalByTyp(typ);
        if (!pokal || m_iStufe != 0) return;
        if (pokal->IstTeilnehmer(m_Team.GetId()) && m_bPokal) m_Arg.fuer.push_back(6);
        if (pokal->GetAusscheidungsrunde(m_Team.GetId()) != -1 &&
            !(gegenNurEinmal && std::ranges::find(m_Arg.gegen, 5u) != m_Arg.gegen.end()))
            m_Arg.gegen.push_back(5);
    }

    void ChampionsLeague() {
        Pokalteilnahme(PokalTyp::ChampionsLeague, false);
        if (!CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague) || m_iStufe != 0 || !IstGrosseFuenf(m_Land)) return;
        const auto [q, b] = Startplaetze(StartplatzArt::ChampionsLeague);
        if (m_iRest <= 2 && AbstandUeber(m_iPlatz, m_iPlatz + 1, 6) && m_iPlatz < q + b) m_Arg.fuer.push_back(9);
    }

    void UEFACup() {
        Pokalteilnahme(PokalTyp::UEFACup, true);
        if (!CPokal::GetPokalByTyp(PokalTyp::UEFACup) || m_iStufe != 0 || !IstGrosseFuenf(m_Land)) return;
        const auto [q, b] = Startplaetze(StartplatzArt::UEFACup);
        if (m_iPlatz < q || m_iPlatz >= q + b) return;
        if ((m_iRest == 3 || m_iRest == 4) && AbstandUeber(m_iPlatz, m_iPlatz + 1, 3)) m_Arg.fuer.push_back(7);
        if (m_iRest <= 2 && AbstandUeber(m_iPlatz, m_iPlatz + 1, 6)) m_Arg.fuer.push_back(8);
    }

    void UICup() {
        if (!CPokal::GetPokalByTyp(PokalTyp::UICup) || m_iStufe != 0 || !IstGrosseFuenf(m_Land)) return;
        const auto [q, b] = Startplaetze(StartplatzArt::UICup);
        if (m_iPlatz >= q && m_iPlatz < q + b) {
            // The second of the two entries that this case gives is the same code; it is given once.
            if (m_iRest <= 2 && AbstandUeber(m_iPlatz, m_iPlatz + 1, 6)) m_Arg.fuer.push_back(10);
        } else if (m_iPlatz >= q + b && AbstandUeber(m_iPlatz, q + b, 6)) {
            if (m_iRest <= 2)
                m_Arg.gegen.push_back(7);
            else if (m_iRest <= 6)
                m_Arg.gegen.push_back(6);
        }
    }

    void Aufstieg() {
        if (m_Liga.IstAufstiegsplatzTeam(m_Team.GetId()) && AbstandUeber(m_iPlatz, m_iPlatz + 1, 6)) {
            if (m_iRest <= 2 && m_Team.GetAufAbstieg() == AufAbstiegTyp::Aufgestiegen)
                m_Arg.fuer.push_back(11);
            else if (m_iRest >= 3 && m_iRest <= 6)
                m_Arg.fuer.push_back(12);
        }
        std::vector<const CTeam*> teams;
        for (int i = 0; i < m_Liga.GetAnzahlTeams(); ++i)
            if (const CTeam* team = m_Liga.GetTeam(i)) teams.push_back(team);
        std::ranges::stable_sort(teams, std::greater{}, [](const CTeam* t) { return t->GetKaderstaerke(); });
        const auto position = std::ranges::find(teams, &m_Team) - teams.begin();
        if (position < 5 && position < std::ssize(teams)) m_Arg.fuer.push_back(13);
        if (teams.size() >= 5 && position >= std::ssize(teams) - 5 && position < std::ssize(teams))
            m_Arg.gegen.push_back(11);
    }

    void Abstieg() {
        const int f = m_Liga.GetAnzahlTeams() - m_Liga.GetAnzahlAbstiegsplaetze();
        if (m_Liga.IstAbstiegsplatzTeam(m_Team.GetId())) {
            if (!AbstandUeber(m_iPlatz, f, 6)) return;
            if (m_iRest == 3 || m_iRest == 4)
                m_Arg.gegen.push_back(8);
            else if (m_iRest <= 2 && m_Team.GetAufAbstieg() == AufAbstiegTyp::Abgestiegen)
                m_Arg.gegen.push_back(9);
            return;
        }
        if (m_iStufe != 0 || m_iRest > 4) return;
        const auto [q, b] = Startplaetze(StartplatzArt::UICup);
        const auto bisUnten = Abstand(m_iPlatz, f);
        const auto bisOben = Abstand(m_iPlatz, q + b - 1);
        if (bisUnten && *bisUnten > 6 && bisOben && *bisOben >= 8) m_Arg.gegen.push_back(10);
    }

    const CTeam& m_Team;
    const CLiga& m_Liga;
    const CLand& m_Land;
    bool m_bPokal;
    int m_iStufe;
    int m_iRest;
    int m_iPlatz;
    SArgumente m_Arg;
};

} // namespace

bool CEreignisVereinsangebot::Execute() {
    if (!EreignisDesManagers(m_iUserId, *this)) return false;
    const SUserLage lage = LageVon(m_iUserId);
    CTeam* const anbieter = GetTeam(m_iTeamId);
    const CLiga* const liga = anbieter ? anbieter->GetLigaObjekt() : nullptr;
    if (!lage.vertrag || !lage.team || !liga || lage.user->m_iTrainerVertragId != -1) return false;
    if (!lage.liga) return true;
    const CVerein* const verein = anbieter->GetVereinObjekt();
    if (lage.user->IstAngebotAusgeschlossen(m_iTeamId) || !verein || !verein->IstComputer() ||
        verein->IstEigenerVereinDesBesitzers())
        return false;
    // The run that asks a loaded game's manager again is one that the game not saved never made, as he answered it
    // before the offer's next run: it draws nothing for the club's decision, which that next run weighs as every
    // other run does.
    if (m_bGefragt && std::exchange(m_bErneutFragen, false)) {
        Frage(*anbieter, *liga, *verein);
        return m_bWartet;
    }
    EntscheideAngebot();
    if (m_bGefragt) return m_bWartet;
    m_bGefragt = true;
    if (lage.vertrag->GetStatus() == Vertragsklausel::Keine && lage.vertrag->GetLaufzeit() > 1) return false;
    if (lage.vertrag->GetStatus() == Vertragsklausel::HoehereLiga && liga->GetStufe() > lage.liga->GetStufe())
        return false;
    if (!m_bAngebotBeschlossen) return false;

    m_bWartet = true;
    Frage(*anbieter, *liga, *verein);
    return true;
}

void CEreignisVereinsangebot::Frage(CTeam& anbieter, const CLiga& liga, const CVerein& verein) {
    SArgumente argumente;
    const CLand* const land = anbieter.GetLand();
    const CStadion* const stadion = verein.GetStadionFuer(true);
    const CPraesident* const praesident = verein.GetAngestellterObjekt<CPraesident>(AufgabenTyp::Praesident);
    if (land && stadion && praesident)
        argumente = CArgumente(anbieter, liga, *land, m_bPokalArgument).Sammle(verein, *stadion, *praesident);
    FrageAn(m_iUserId);
    SendeAnUser(Signal::Vereinsangebot, m_iUserId, m_iTeamId, static_cast<std::uint8_t>(m_bPokalArgument),
                argumente.fuer, argumente.gegen);
}

void CEreignisVereinsangebot::VerarbeiteAntwort(CBefehlsDaten antwort) {
    const auto annahme = antwort.Lies<std::uint8_t>();
    // Only the open question takes an answer, and only one: an answer to an offer that was never put to him, or a
    // second one, would make out a contract that the club did not offer.
    if (!annahme || !std::exchange(m_bWartet, false)) return;
    // The answer is his own, to an offer in his own queue: no contract is made out for another manager.
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    if (!user) return;
    if (*annahme == 0) {
        user->SchliesseAngebotAus(m_iTeamId);
        user->MarkChanged();
        return;
    }
    CTrainerVertrag* const vertrag = CTrainerVertrag::Create();
    vertrag->SetAngebotsart(m_bPokalArgument);
    vertrag->BerechneAngebot(user, m_iTeamId, false);
    vertrag->SetLaufzeit(3 + static_cast<int>(GetRandom()->Rand() & 1));
    if (CTermine* termine = user->GetTermineObjekt()) {
        STerminPosition position{Heute() + 2, static_cast<int>(Zufall(3))};
        // The talk about the offer takes the first free slot from then on: booked over another appointment, it
        // would wipe that one out of the calendar while its event still waits to run.
        if (!termine->IstFrei(position, GetKalenderKategorie(TerminArt::Vereinsangebot)))
            termine->NaechsterFreierTermin(position);
        termine->BucheTermin(position, TerminArt::Vereinsangebot, vertrag->GetId(), -1);
    }
}

bool CEreignisRausschmiss::Execute() {
    CUser* const user = GetUser(m_iUserId);
    const auto teile = [&] {
        if (!user) return;
        const CVerein* const verein = user->GetVereinObjekt();
        FrageAn(m_iUserId);
        SendeAnUser(Signal::Rausschmiss, m_iUserId, verein ? verein->GetProfisId() : -1, std::uint8_t{1}, m_u8Grund);
    };
    // What the second step asks him: whether he takes up the move that he has agreed, or, without one, that he is now
    // without a club. The question is his alone.
    const auto frageNachVerlassen = [&] {
        FrageAn(m_iUserId);
        SendeAnUser(user->IstVertragZugesagt() ? Signal::NaechsterVertragWartet : Signal::OhneVerein, m_iUserId);
    };
    switch (m_eSchritt) {
    case RausschmissSchritt::Mitteilen:
        teile();
        m_eSchritt = RausschmissSchritt::Verlassen;
        return true;
    case RausschmissSchritt::Verlassen:
        if (std::exchange(m_bErneutFragen, false)) {
            teile();
            return true;
        }
        if (user && m_bFrageOffen) {
            // The weekly repeat tells him again and waits for his answer: it is his alone, as the first one was.
            if (!user->IstVertragZugesagt()) {
                CEreignisVereinsangebotspoolErstellen::FuellePool(user, AngebotsPhase::Saisonende);
                // The weekly repeat finds him gone already, also when it was loaded from a savegame, which does not
                // keep that he left: leaving again would cost him merit points and rewrite how his last job ended.
                if (!m_bVereinVerlassen && user->GetVereinObjekt()) user->VereinVerlassen(m_u8Grund != 0);
            }
            frageNachVerlassen();
        }
        m_eSchritt = RausschmissSchritt::Warten;
        return true;
    case RausschmissSchritt::Warten:
        // Loaded while that question was open: the front end of the loaded game is asked it again, and his answer,
        // which may take him to his new club, comes before the last step looks for one.
        if (std::exchange(m_bErneutFragen, false) && user) {
            frageNachVerlassen();
            return true;
        }
        if (!user || user->GetVereinObjekt()) return false;
        PlaneEreignis<CEreignisRausschmiss>(
            (Wochenanfang(Heute()) + (7 + static_cast<int>(Zufall(5)))).MitOrdnung(GetDatum().GetOrdnung()), m_iUserId,
            std::uint8_t{0}, RausschmissSchritt::Verlassen, true);
        return false;
    }
    return false;
}

void CEreignisRausschmiss::VerarbeiteAntwort(CBefehlsDaten antwort) {
    // No answer counts as leaving the club.
    const std::uint32_t wahl = antwort.Lies<std::uint32_t>().value_or(0);
    // He answers once: a second answer to leave would take him out of the club whose contract the first took up.
    if (!std::exchange(m_bFrageOffen, false)) return;
    CUser* const user = GetUser(m_iUserId);
    if (!user) return;
    // Taking up a move is open only to a manager who has agreed one: without it, he leaves as the dismissal has it,
    // whatever he answers, or the answer would keep him at the club that dismissed him.
    if (wahl != 0 && user->WechsleVerein()) return;
    // The weekly repeat follows a dismissal that he has left his club for already: a club he has now is a new one.
    if (!m_bVereinVerlassen && user->GetVereinObjekt()) user->VereinVerlassen(m_u8Grund != 0);
    SendeAnUser(Signal::OhneVerein, m_iUserId);
}
