/*
 * Works out a team's season figures on request: fixtures, results, scorers, appearances,
 * transfers, grades and gate money. Little of it is stored; most methods fetch the team's match
 * reports through Spiele, Pflichtspiele or Ligaspiele and tally them anew, with Seite telling
 * which side of a report the team is on. Transfers come from the career stations of the players
 * instead, through an index of departures that all teams share. GetPreise feeds
 * GetZuschauereinnahmen, preferring the prices noted on the day of a league match. Some methods
 * clear the caller's list first and others add to it, so check which before reusing a list.
 */
#include "clubs/VereinsbestandteileUser.h"
#include "stadium/Stadion.h"
#include "statistics/Hilfen.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikTeamSaison.h"

using Saison = CStatistikTeamSaison;
using NSpielberechnung::CSpielTorchance;

namespace {

/// Appends a record to the group of its competition, which is added at the end when it is new.
template <class T>
void InGruppe(std::vector<SWettbewerbsGruppe<T>>& gruppen, bool liga, int wettbewerbId, const T& eintrag) {
    // The flag and the ID form the key together, so a league and a cup with the same number stay
    // in separate groups. Groups keep the order in which their first record arrived.
    for (auto& gruppe : gruppen)
        if (gruppe.Liga == liga && gruppe.WettbewerbId == wettbewerbId) {
            gruppe.Eintraege.push_back(eintrag);
            return;
        }
    gruppen.push_back({wettbewerbId, liga, {eintrag}});
}

// Keeps the order and hands on plain pointers; the reports themselves are neither copied nor owned
// here.
std::vector<CSpielbericht*> Konkrete(const std::vector<ISpielbericht*>& gefunden) {
    std::vector<CSpielbericht*> spiele;
    for (ISpielbericht* spiel : gefunden) spiele.push_back(Konkret(spiel));
    return spiele;
}

// Whatever is not the home side counts as side 1, even a team that did not play. It must therefore
// be asked only about a team of this match.
int Seite(const CSpielbericht& spiel, int teamId) { return spiel.GetTeam1Id() == teamId ? 0 : 1; }

/// Ticket prices by block category 6, 4, 5 and 3 for a team without prices of its own, by its division.
constexpr std::array<std::array<std::uint8_t, 4>, 4> kStandardpreise{{
    {100, 15, 8, 12},
    {80, 10, 6, 8},
    {60, 6, 4, 6},
    {40, 4, 2, 4},
}};

/// The season in which a career station began: its calendar year, or the year before from January to June.
bool BeganInSaison(const SSpielerStation& station, int saison) {
    // Beginn is compared as a bare year: for season 2003, 2003 covers the first half and 2004 the
    // second.
    return station.Beginn == saison || station.Beginn == saison + 1;
}

/// The season's moves between clubs by the club left, built once for all teams that ask on the same state.
struct SAbgaenge {
    // All bits set, together with season -1, marks an index that has not been built yet.
    std::uint64_t Stand = ~std::uint64_t{0};
    int Saison = -1;
    // From the ID of the club left to the IDs of the players who left it. IDs are kept rather than
    // pointers, so a reader has to look each player up again.
    std::map<int, std::vector<int>> NachVerein;
};

// The reference points into the one shared index. A later call for another season or a changed
// state rebuilds that index, so don't hold on to the result across calls.
const std::map<int, std::vector<int>>& AbgaengeNachVerein(int saison) {
    static SAbgaenge abgaenge;
    // Folds two counters into one stamp: the stations' count from bit 0, the player
    // administration's from bit 32. With 5 and 2 it is 8589934597, and a step of either alone
    // gives another stamp and so a rebuild.
    const std::uint64_t stand = CStatistikSpielerEwig::GetStationsstand() ^ (Verwaltung<CSpieler>().GetStand() << 32);
    if (abgaenge.Stand == stand && abgaenge.Saison == saison) return abgaenge.NachVerein;
    // Replaces the stamp, the season and the map together, so no departures of the old state
    // remain.
    abgaenge = {stand, saison, {}};
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
        const CStatistikSpielerEwig* karriere = FindeStatistik<CStatistikSpielerEwig>(spieler->GetId());
        const SSpielerStation* jetzt = karriere ? karriere->GetLetzteStation() : nullptr;
        const SSpielerStation* vorher = karriere ? karriere->GetVorletzteStation() : nullptr;
        // A player with a single station has left no club. A mover is filed under his last station
        // but one, so after two moves in a season he stands under the club he left last.
        if (jetzt && vorher && BeganInSaison(*jetzt, saison))
            abgaenge.NachVerein[vorher->VereinId].push_back(spieler->GetId());
    }
    return abgaenge.NachVerein;
}

/// Strongest first; players of the same strength by ID, so that none of them is lost.
void NachStaerke(std::vector<IStatistikTeamSaison::STransferEintrag>& liste, int maximum) {
    // The tie-break reads the player's ID, so every entry must have a player.
    std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) {
        return a.Staerke != b.Staerke ? a.Staerke > b.Staerke : a.Spieler->GetId() < b.Spieler->GetId();
    });
    // A negative maximum means no limit, while 0 empties the list. It cuts after sorting, so the
    // strongest remain.
    if (maximum >= 0 && std::ssize(liste) > maximum) liste.resize(static_cast<std::size_t>(maximum));
}

} // namespace

std::vector<CSpielbericht*> Saison::Spiele(bool nurGespielte) const {
    std::vector<ISpielbericht*> gefunden;
    GetSpielberichte().GetSpieleVonTeam(GetBesitzerId(), gefunden, nurGespielte);
    return Konkrete(gefunden);
}

// Everything except friendlies: league and cup matches alike.
std::vector<CSpielbericht*> Saison::Pflichtspiele() const {
    auto spiele = Spiele();
    std::erase_if(spiele, [](const CSpielbericht* s) { return s->GetArt() == SpielTyp::Freundschaft; });
    return spiele;
}

// Asks for the league the team is in now. Without a team or an existing league the list is empty,
// and the tallies built on it then count nothing.
std::vector<CSpielbericht*> Saison::Ligaspiele() const {
    const CTeam* team = GetTeam();
    std::vector<ISpielbericht*> gefunden;
    if (team && PerId<CLiga>(team->GetLigaId()))
        GetSpielberichte().GetLigaSpieleVonTeam(team->GetLigaId(), GetBesitzerId(), gefunden);
    return Konkrete(gefunden);
}

// The two figures have different sources: anzahl is the number of injuries entered, ausfaelle the
// tally that each league match adds to for every injured player missing. The return value repeats
// ausfaelle.
int Saison::GetVerletzungen(int& anzahl, int& ausfaelle) const {
    anzahl = static_cast<int>(m_Verletzungen.size());
    return ausfaelle = m_iVerletzungsausfaelle;
}

// On an index out of range the caller's entry stays as it was.
bool Saison::GetVerletzung(int index, SVerletzungEintrag& eintrag) const {
    if (index < 0 || index >= std::ssize(m_Verletzungen)) return false;
    eintrag = m_Verletzungen[index];
    return true;
}

// Joins two sources, first the match reports and then the dates the team itself keeps, so groups
// known from reports come first.
void Saison::GetSpielplan(std::vector<SWettbewerbsGruppe<SSpielplanEintrag>>& gruppen) const {
    gruppen.clear();
    const auto fuege = [&](const SSpielTermin& termin, ISpielbericht* spiel) {
        const bool liga = termin.m_eArt == SpielTyp::Liga;
        // Friendlies belong to no competition and share one group under -1.
        const int wettbewerb = termin.m_eArt == SpielTyp::Freundschaft ? -1 : termin.m_iWettbewerbId;
        InGruppe(gruppen, liga, wettbewerb, SSpielplanEintrag{termin, spiel});
    };
    // Asks for the matches not yet played as well, which a fixture list needs.
    for (CSpielbericht* spiel : Spiele(false)) {
        // Friendlies enter the list only through the team's own dates below.
        if (spiel->GetArt() == SpielTyp::Freundschaft) continue;
        SSpielTermin termin;
        termin.m_Datum = CDatum::AusJulianisch(static_cast<std::uint32_t>(spiel->GetDatum()));
        termin.m_iHeimId = spiel->GetTeam1Id();
        termin.m_iGastId = spiel->GetTeam2Id();
        termin.m_iWettbewerbId = spiel->GetWettbewerbId();
        termin.m_iSpieltag = spiel->GetRunde();
        // Where a played match stands in the fixture list, the stadium takes the place of the round's value.
        termin.m_iRundenwert = spiel->GetStadionId();
        termin.m_eArt = spiel->GetArt();
        // A report is attached only once its result stands; until then the entry carries null and
        // is a mere date.
        fuege(termin, spiel->IsErgebnisFest() ? spiel : nullptr);
    }
    if (const CTeam* team = GetTeam()) {
        std::vector<SSpielTermin> termine;
        team->GetTermine(termine);
        for (const auto& termin : termine) fuege(termin, nullptr);
    }
}

// Covers the six months up to the date, both ends included, friendlies too. It adds to what the
// caller's record holds, so that must start from zero for a fresh balance.
void Saison::GetBilanz(const CDatum& datum, SBilanz& bilanz) const {
    const CDatum von = CDatum(datum).AddMonate(-6);
    for (const CSpielbericht* spiel : Spiele()) {
        const auto tag = static_cast<std::uint32_t>(spiel->GetDatum());
        if (tag < von.GetJulianisch() || tag > datum.GetJulianisch()) continue;
        const int seite = Seite(*spiel, GetBesitzerId()), sieger = spiel->GetSiegerId();
        // The winner's ID decides, not the goals: a second leg lost 1:2 in a tie won on aggregate
        // counts as a win, yet still adds 1 goal for and 2 against.
        ++(sieger == -1 ? bilanz.Unentschieden : sieger == GetBesitzerId() ? bilanz.Siege : bilanz.Niederlagen);
        bilanz.Tore += spiel->GetTore(seite);
        bilanz.Gegentore += spiel->GetTore(1 - seite);
    }
}

// The league's statistic does the counting, narrowed to this team. If there is none, the list is
// left untouched.
void Saison::GetTorjaeger(std::vector<IStatistikLigaSaison::STorjaeger>& liste) const {
    if (const auto* liga = GetLigaStatistik()) liga->GetTorjaeger(liste, GetBesitzerId());
}

// Narrowed to one team, the first entry is the one wanted. With no entry the caller's value stays
// unchanged.
void Saison::GetTorverteilung(IStatistikLigaSaison::STorverteilung& verteilung) const {
    std::vector<IStatistikLigaSaison::STorverteilung> liste;
    if (const auto* liga = GetLigaStatistik()) liga->GetTorverteilung(liste, GetBesitzerId());
    if (!liste.empty()) verteilung = liste.front();
}

// Goes through each league match in three steps: starters, substitutions, goals. Each step relies
// on the lists the earlier ones filled for that match.
void Saison::ZaehleEinsaetze(std::map<int, SEinsatzEintrag>& einsaetze) const {
    // Creates the entry on first use. References into a std::map survive later insertions, so two
    // entries can be held at once below.
    const auto eintrag = [&](int id) -> SEinsatzEintrag& { return einsaetze.try_emplace(id).first->second; };
    for (const CSpielbericht* spiel : Ligaspiele()) {
        const int seite = Seite(*spiel, GetBesitzerId());
        // The starters whose complete match is counted: only theirs is taken back when they go off. One who is
        // gone from the game since is counted as none, and his going off takes nothing below none.
        std::vector<int> durchgespielt;
        for (int i = 0; i < spiel->GetAnzahlAufstellung(seite); ++i)
            if (const int id = spiel->GetAufstellungsspielerId(seite, i); PerId<CSpieler>(id)) {
                auto& e = eintrag(id);
                ++e.Einsaetze;
                ++e.Durchgespielt;
                durchgespielt.push_back(id);
            }
        std::vector<int> eingewechselt;
        // Example: starter 7 goes off for 12. Player 12 gains an appearance and a coming on; 7
        // gains a going off and his complete match is taken back. If 12 later goes off too, only
        // his going off is counted, as he was never credited with a complete match.
        spiel->FuerJedeEinwechslung([&](const NSpielberechnung::CSpielerAuswechslung& w) {
            if (w.m_iTeamId != GetBesitzerId()) return;
            auto& rein = eintrag(w.m_iSpielerReinId);
            ++rein.Einsaetze;
            ++rein.Eingewechselt;
            eingewechselt.push_back(w.m_iSpielerReinId);
            // With -1 nobody went off, so only the player coming on is booked.
            if (w.m_iSpielerRausId == -1) return;
            auto& raus = eintrag(w.m_iSpielerRausId);
            ++raus.Ausgewechselt;
            if (const auto starter = std::find(durchgespielt.begin(), durchgespielt.end(), w.m_iSpielerRausId);
                starter != durchgespielt.end() && !Enthaelt(eingewechselt, w.m_iSpielerRausId)) {
                --raus.Durchgespielt;
                durchgespielt.erase(starter);
            }
        });
        // Has to follow the substitutions, because a goal counts as a joker's only if its scorer
        // is among those who came on. Own goals are left out.
        spiel->FuerJedesTor(
            [&](const CSpielTorchance& tor) {
                if (!tor.IstEigentor() && Enthaelt(eingewechselt, tor.m_iSchuetzeId))
                    ++eintrag(tor.m_iSchuetzeId).Jokertore;
            },
            seite);
    }
}

void Saison::GetEinsatzliste(std::vector<SEinsatzEintrag>& liste) const {
    std::map<int, SEinsatzEintrag> einsaetze;
    ZaehleEinsaetze(einsaetze);
    liste.clear();
    // Works on a copy of each pair, since the entry gets its ID only here, from the map's key.
    for (auto [id, e] : einsaetze) {
        e.SpielerId = id;
        liste.push_back(e);
    }
    const auto name = [](int id) {
        const CSpieler* s = PerId<CSpieler>(id);
        return s ? s->GetNachname() : std::u16string();
    };
    // A player who no longer exists sorts as a blank name; the ID keeps the order fixed.
    std::stable_sort(liste.begin(), liste.end(), [&](const SEinsatzEintrag& a, const SEinsatzEintrag& b) {
        const auto schluessel = [](const SEinsatzEintrag& e) {
            return std::tuple(e.Eingewechselt, e.Ausgewechselt, e.Durchgespielt, e.Jokertore);
        };
        // Compares the four counts in turn, larger first: 3 times brought on ranks above 2,
        // whatever the other counts are. The total of appearances plays no part.
        if (schluessel(a) != schluessel(b)) return schluessel(a) > schluessel(b);
        return std::pair(name(a.SpielerId), a.SpielerId) < std::pair(name(b.SpielerId), b.SpielerId);
    });
}

// Gives -1 when the team or its club cannot be found. An amateur team asks for a different ground
// than the professionals.
int Saison::GetHeimstadionId() const {
    const CTeam* team = GetTeam();
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    return verein ? verein->GetStadionIdFuer(!team->IstAmateurteam()) : -1;
}

void Saison::GetHeimspiele(std::vector<SWettbewerbsGruppe<ISpielbericht*>>& gruppen) const {
    const int stadion = GetHeimstadionId();
    if (stadion == -1) return;
    // Home matches moved to another ground are left out. The cast is needed because InGruppe
    // deduces its type from both the groups and the entry, and the two must agree.
    for (CSpielbericht* spiel : Pflichtspiele())
        if (spiel->GetTeam1Id() == GetBesitzerId() && spiel->GetStadionId() == stadion)
            InGruppe(gruppen, spiel->GetArt() == SpielTyp::Liga, spiel->GetWettbewerbId(),
                     static_cast<ISpielbericht*>(spiel));
}

// Carries the running streaks from match to match, so the reports must come in the order of play.
// Played, played, missed, played makes Aktuell 1, 2, 0, 1 and leaves Laengste at 2.
void Saison::GetEinsatzserien(std::vector<SEinsatzserie>& serien) const {
    for (const CSpielbericht* spiel : Ligaspiele()) {
        std::vector<int> ids;
        spiel->GetEingesetzteSpieler(Seite(*spiel, GetBesitzerId()), ids, true);
        for (auto& serie : serien) {
            const auto dabei = std::find(ids.begin(), ids.end(), serie.Spieler ? serie.Spieler->GetId() : -1);
            const bool gespielt = dabei != ids.end();
            if (gespielt) {
                ++serie.Aktuell;
                // Strikes off a player who has a streak already, so that the IDs left over are the
                // newcomers. The erase invalidates dabei, which is why gespielt was worked out
                // before.
                ids.erase(dabei);
            }
            serie.Laengste = std::max(serie.Laengste, serie.Aktuell);
            if (!gespielt) serie.Aktuell = 0;
        }
        // A first appearance opens a streak of 1; IDs without an existing player are passed over.
        for (int id : ids)
            if (CSpieler* spieler = PerId<CSpieler>(id)) serien.push_back({spieler, 1, 1});
    }
}

// Arrivals are read from the present squad, departures from the shared index. The maximum applies
// to each of the two separately, before they are appended to the caller's lists.
void Saison::GetTransfers(STransferListen& listen, int maximum) const {
    const CTeam* team = GetTeam();
    if (!team) return;
    const int saison = GetSaisonjahr();
    const auto verein = [](int id) { return id == -1 ? nullptr : static_cast<IVerein*>(PerId<CVerein>(id)); };
    std::vector<STransferEintrag> zugaenge, abgaenge;
    for (CSpieler* spieler : team->Spieler()) {
        const CStatistikSpielerEwig* karriere = spieler->GetStatistikSpielerEwig();
        const SSpielerStation* jetzt = karriere ? karriere->GetLetzteStation() : nullptr;
        if (!jetzt || !BeganInSaison(*jetzt, saison)) continue;
        const SSpielerStation* vorher = karriere->GetVorletzteStation();
        // Someone whose first station began this season still counts as an arrival, with null for
        // the club he came from.
        zugaenge.push_back({spieler, verein(vorher ? vorher->VereinId : -1), spieler->GetAktuelleStaerke()});
    }
    // The index goes by club and not by team, so all teams of a club find the same departures
    // here.
    const auto& nachVerein = AbgaengeNachVerein(saison);
    if (const auto gefunden = nachVerein.find(team->GetVereinId()); gefunden != nachVerein.end())
        for (int id : gefunden->second) {
            CSpieler* spieler = PerId<CSpieler>(id);
            const CStatistikSpielerEwig* karriere = spieler ? spieler->GetStatistikSpielerEwig() : nullptr;
            // The club shown is that of his present station, the one he left for.
            if (const SSpielerStation* jetzt = karriere ? karriere->GetLetzteStation() : nullptr)
                abgaenge.push_back({spieler, verein(jetzt->VereinId), spieler->GetAktuelleStaerke()});
        }
    NachStaerke(zugaenge, maximum);
    NachStaerke(abgaenge, maximum);
    listen.Zugaenge.insert(listen.Zugaenge.end(), zugaenge.begin(), zugaenge.end());
    listen.Abgaenge.insert(listen.Abgaenge.end(), abgaenge.begin(), abgaenge.end());
}

// The && turns the flag test into true or false, so a save adds exactly 1 whatever the value of
// its bit.
int Saison::GetParaden(int spielerId) const {
    int anzahl = 0;
    for (const CSpielbericht* spiel : Pflichtspiele())
        spiel->FuerJedes<CSpielTorchance>([&](const CSpielTorchance& c) {
            anzahl += c.m_iTorwartId == spielerId && (c.m_u8Flags & CSpielTorchance::Glanzparade);
        });
    return anzahl;
}

int Saison::GetVorlagen(int spielerId) const {
    int anzahl = 0;
    for (const CSpielbericht* spiel : Pflichtspiele())
        spiel->FuerJedesTor([&](const CSpielTorchance& tor) { anzahl += tor.m_iVorbereiterId == spielerId; });
    return anzahl;
}

int Saison::GetTore(int spielerId) const {
    int anzahl = 0;
    for (const CSpielbericht* spiel : Pflichtspiele())
        spiel->FuerJedesTor([&](const CSpielTorchance& tor) { anzahl += tor.m_iSchuetzeId == spielerId; });
    return anzahl;
}

// Only grades above 0 enter, and -1 says there were none. The division drops the fraction: 300 and
// 251 give 275.
int Saison::GetNotenschnitt(int spielerId) const {
    int summe = 0, anzahl = 0;
    for (const CSpielbericht* spiel : Pflichtspiele())
        if (const int note = spiel->GetNote(spielerId); note > 0) {
            summe += note;
            ++anzahl;
        }
    return anzahl ? summe / anzahl : -1;
}

// Tries three sources in turn: the prices noted for the day of the match, the user's own prices,
// the defaults by division. Each result lists block categories 4, 2, 5, 3 and 6, the order in
// which the income is added up.
SEintrittspreise Saison::GetPreise(const CSpielbericht& spiel) const {
    if (const auto gefunden = m_Eintrittspreise.find(spiel.GetDatum()); gefunden != m_Eintrittspreise.end())
        return gefunden->second;
    const CTeam* heim = spiel.GetTeam1();
    // Kept in a byte as the snapshots keep them: a price beyond it as the most the byte holds.
    const auto byte = [](auto preis) { return Begrenzt<std::uint8_t>(preis); };
    // A side without a league gets 5, which the clamp below brings to 3, the lowest row.
    const int stufe = heim && PerId<CLiga>(heim->GetLigaId()) ? heim->GetLigaStufe() : 5;
    const auto& p = kStandardpreise[static_cast<std::size_t>(std::clamp(stufe, 0, 3))];
    // A home side that is gone is priced as a team without a league: its roofed seats at the default of the last
    // column.
    const std::uint8_t kategorie2 =
        heim ? byte(CStadion::GetStandardEintrittspreis(heim, PlatzKategorie::SitzUeberdacht, false, -1))
             : byte(CStadion::GetStandardEintrittspreisOhneLiga(PlatzKategorie::SitzUeberdacht));
    // Null for any team but a user's professionals, and these then fall through to the defaults.
    if (const CVereinsbestandteileUser* eigene =
            heim && heim->GetTeamTyp() == TeamTyp::UserProfis ? heim->GetUserBestandteile() : nullptr)
        return {byte(eigene->GetKartenpreis0(-1)), kategorie2, byte(eigene->GetKartenpreis1(-1)),
                byte(eigene->GetKartenpreis3(-1)), byte(eigene->GetKartenpreis4(-1))};
    // Reorders the row from 6, 4, 5, 3 to the order of the result: the last row gives 4, the
    // category 2 price, 2, 4 and 40.
    return {p[1], kategorie2, p[2], p[3], p[0]};
}

// Adds one entry per counted match to the caller's groups and returns the season's total, or 0
// without a team or club.
int Saison::GetZuschauereinnahmen(std::vector<SWettbewerbsGruppe<SEinnahmeEintrag>>& gruppen) const {
    const CTeam* team = GetTeam();
    if (!team || !team->GetVereinObjekt()) return 0;
    int stadion = GetHeimstadionId();
    // An amateur team whose own ground does not exist is counted at the club's stadium.
    if (team->IstAmateurteam() && !PerId<CStadion>(stadion)) stadion = team->GetVereinObjekt()->GetStadionId();
    // Spectators up to the 24 bits a report holds, times a price of up to 255, pass what an int holds: the income of
    // a match and the season's total read as the most they hold beyond it.
    std::int64_t summe = 0;
    for (CSpielbericht* spiel : Pflichtspiele()) {
        if (!spiel->IsErgebnisFest()) continue;
        const CPokal* pokal = spiel->GetArt() == SpielTyp::Pokal ? PerId<CPokal>(spiel->GetWettbewerbId()) : nullptr;
        // Early rounds of a domestic cup share the gate wherever they are played.
        const bool geteilt = pokal && pokal->GetLandId() == team->GetLandId() && !pokal->IstHinUndRueckspiel() &&
                             !pokal->IstGruppenphase() && !pokal->IstFinale() &&
                             pokal->GetTyp() != PokalTyp::DeutschlandLigaPokal;
        // Apart from shared gates, only home matches at the home ground bring income; a shared
        // gate counts for the away side too.
        if (!geteilt && (spiel->GetTeam1Id() != GetBesitzerId() || spiel->GetStadionId() != stadion)) continue;
        const CStadion* ort = PerId<CStadion>(spiel->GetStadionId());
        const CTeam* gegner = spiel->GetGegnerTeam(Seite(*spiel, GetBesitzerId()));
        // The spectators and prices by block category 4, 2, 5, 3 and 6.
        const std::array<int, 5> zuschauer{spiel->GetZuschauer1(), spiel->GetZuschauer3(), spiel->GetZuschauer0(),
                                           spiel->GetZuschauer2(), spiel->GetZuschauer4()};
        // Stays at zero outside the league or when the stadium no longer exists, so nothing is
        // deducted there.
        std::array<int, 5> dauerkarten{};
        const SEintrittspreise preise = GetPreise(*spiel);
        // The first field is the opponent, null for a youth team or one that is gone. The three
        // zeros are filled in further down.
        SEinnahmeEintrag e{gegner && gegner->GetKaderKlasse() != KaderKlasse::Jugend ? const_cast<CTeam*>(gegner)
                                                                                     : nullptr,
                           zuschauer[0] + zuschauer[1],
                           zuschauer[2] + zuschauer[3],
                           zuschauer[4],
                           0,
                           0,
                           0,
                           CDatum::AusJulianisch(static_cast<std::uint32_t>(spiel->GetDatum())),
                           spiel->GetArt()};
        // Season tickets count for league matches only. Their holders are taken off the spectators
        // shown, no group falling below 0, and off the paying ones in the sum below.
        if (spiel->GetArt() == SpielTyp::Liga && ort) {
            e.Dauerkarten = ort->GetDauerkartenGesamt();
            dauerkarten = {ort->GetDauerkartenKat4(), ort->GetDauerkartenKat2(), ort->GetDauerkartenKat5(),
                           ort->GetDauerkartenKat3(), ort->GetDauerkartenKat6()};
            e.ZuschauerKategorie6 = std::max(e.ZuschauerKategorie6 - dauerkarten[4], 0);
            e.ZuschauerKategorie2Und4 = std::max(e.ZuschauerKategorie2Und4 - dauerkarten[0] - dauerkarten[1], 0);
            e.ZuschauerKategorie3Und5 = std::max(e.ZuschauerKategorie3Und5 - dauerkarten[2] - dauerkarten[3], 0);
        }
        std::int64_t einnahmen = 0;
        // Spectators, season tickets and prices must share one order of categories, as k runs
        // through all three. 5000 spectators with 1000 season tickets at a price of 10 bring
        // 40000.
        for (std::size_t k = 0; k < zuschauer.size(); ++k)
            einnahmen += (std::int64_t{zuschauer[k]} - dauerkarten[k]) * preise[k];
        e.Zuschauer = e.ZuschauerKategorie2Und4 + e.ZuschauerKategorie3Und5 + e.ZuschauerKategorie6;
        // A sum below zero becomes 0, and a shared gate is halved before the limit applies: 50000
        // leaves the team 25000.
        e.Einnahmen = Auf32(std::max<std::int64_t>(einnahmen, 0) / (geteilt ? 2 : 1));
        InGruppe(gruppen, spiel->GetArt() == SpielTyp::Liga, spiel->GetWettbewerbId(), e);
        // Adds the amount as limited in the entry, so the total agrees with the entries listed
        // until it reaches its own limit.
        summe += e.Einnahmen;
    }
    return Auf32(summe);
}
