/*
 * Keeps the lasting record of one human manager: spectators, transfers, friendlies, league series,
 * record streaks, season tickets and the balances of his players. Played matches enter through
 * SpielAuswerten, which finds the record behind each side and has VerbucheSpiel spread the match
 * over the counters. The club is looked up through the owning user on each call, and a player
 * counts only while he is in that club's professional team. Lists are sorted as they are written,
 * so the getters mostly copy. SaisonAbschluss has to run between two seasons, because it turns the
 * running league figures into those of the previous season.
 */
#include "statistics/StatistikUserEwig.h"

#include "game/EntwicklerOptionen.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "stadium/Stadion.h"
#include "statistics/Hilfen.h"
#include "statistics/StatistikSpielerEwig.h"

using Ewig = CStatistikUserEwig;
using NSpielberechnung::CSpielElfmeter;
using NSpielberechnung::CSpielerAuswechslung;
using NSpielberechnung::CSpielerElfmeter;
using NSpielberechnung::CSpielerKarte;
using NSpielberechnung::CSpielTorchance;
using NSpielberechnung::ElfmeterTyp;

STATISTIK_FELDER(STransfer, e.Datum, e.Abloese, e.Spieler, e.AlterTeamId, e.NeuerTeamId, e.Staerke, e.Mannschaftsteil)
STATISTIK_FELDER(SElfmeterBilanz, e.Spieler, e.Verursacht, e.Herausgeholt)
STATISTIK_FELDER(STorBilanz, e.Spieler, e.LigaEinsaetze, e.LigaTore, e.EuropapokalTore, e.PokalTore, e.LaenderspielTore)
STATISTIK_FELDER(SEinsatzBilanz, e.Spieler, e.LigaEinsaetze, e.LigaTore, e.PokalEinsaetze, e.EuropapokalEinsaetze,
                 e.Laenderspiele)
STATISTIK_FELDER(SFreundschaftsspiel, e.Heim, e.GegnerId, e.Tore, e.Gegentore, e.Zuschauer, e.Datum)
STATISTIK_FELDER(SSerien::SErgebnisse, e.Siege, e.Niederlagen, e.OhneSieg, e.OhneNiederlage)
STATISTIK_FELDER(SSerien, e.Gesamt, e.Heim, e.Auswaerts, e.MinutenOhneGegentor, e.MinutenOhneTor, e.SpieleMitDreiToren,
                 e.SpieleMitDreiGegentoren, e.LetzterSieg.SpieleSeither, e.LetzterSieg.Datum, e.LetzterSieg.GegnerId,
                 e.LetzterSieg.Tore, e.LetzterSieg.Gegentore, e.LetzteNiederlage.SpieleSeither,
                 e.LetzteNiederlage.Datum, e.LetzteNiederlage.GegnerId, e.LetzteNiederlage.Tore,
                 e.LetzteNiederlage.Gegentore)
STATISTIK_FELDER(SSerienEintrag, e.Spieler, e.Datum, e.Wert)
STATISTIK_FELDER(SRekordSerien, e.Laufende, e.Rekorde)
STATISTIK_FELDER(SDauerkarten::SKategorie, e.Preis, e.Einnahmen, e.Anteil)
STATISTIK_FELDER(SDauerkarten, e.Verkauft, e.VerkauftVorsaison, e.Kategorien)

namespace {

/// The transfers the front end is given at most.
constexpr std::size_t kHoechstensTransfers = 50;

/// A side's goals, those of a shoot-out included.
int ToreVon(const CSpielbericht& spiel, int seite) { return spiel.GetTore(seite) + spiel.GetElfmetertore(seite); }

// The match stores a bare day number. Streaks are stamped and later checked with dates made here,
// so two dates of one match agree exactly.
CDatum DatumVon(const CSpielbericht& spiel) {
    return CDatum::AusJulianisch(static_cast<std::uint32_t>(spiel.GetDatum()), 0);
}

// The type alone is not enough: a match marked as a league match but without its league object is
// treated as none.
bool IstLigaspiel(const CSpielbericht& spiel) { return spiel.GetArt() == SpielTyp::Liga && spiel.GetLigaObjekt(); }

// Gives null for a match of any other type, so callers can use the result both as the test for a
// cup match and as the cup itself.
const CPokal* PokalVon(const CSpielbericht& spiel) {
    return IstEinsVon(spiel.GetArt(), SpielTyp::Pokal, SpielTyp::Sonstiges) ? spiel.GetPokalObjekt() : nullptr;
}

/// The record of the human manager who runs the team's club, if the team is his.
CStatistikUserEwig* StatistikVon(const CTeam* team) {
    // Only the professional team leads to a record. A human manager's other squads, national teams
    // and an empty side give null, and SpielAuswerten then passes over that side.
    if (!team || team->GetTeamTyp() != TeamTyp::UserProfis) return nullptr;
    const CVerein* verein = team->GetVereinObjekt();
    const CUser* user = verein && verein->GetUserId() != -1 ? GetUser(verein->GetUserId()) : nullptr;
    return user ? FindeStatistik<CStatistikUserEwig>(user->GetId()) : nullptr;
}

} // namespace

// Saving and loading both run through this one list, so the two cannot drift apart. The order is
// the layout of the savegame: a field moved, added or dropped here changes how existing data is
// read.
template <class Archiv>
void Ewig::Felder(Archiv& a) {
    a.Tag(SpielstandTag::StatistikUserEwig);
    a(m_u32Zuschauer, m_u32LigaZuschauer, m_u32LigaZuschauerVorsaison, m_u8LigaHeimspiele, m_u8Heimspiele, m_Transfers,
      m_ElfmeterBilanz, m_TorBilanz, m_Freundschaftsspiele, m_Reserve, m_EinsatzBilanz, m_Serien, m_RekordSerien,
      m_Dauerkarten);
}

void Ewig::SaveDaten(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void Ewig::LoadDaten(CSpielstand* spielstand) {
    // The lists are emptied before the reader fills them, so entries from before the load cannot
    // mix with those of the savegame. The record holders sit in a fixed array and are simply
    // overwritten.
    m_Transfers.clear();
    m_ElfmeterBilanz.clear();
    m_TorBilanz.clear();
    m_Freundschaftsspiele.clear();
    m_Reserve.clear();
    m_EinsatzBilanz.clear();
    for (auto& liste : m_RekordSerien.Laufende) liste.clear();
    CLeser a(spielstand);
    Felder(a);
    // The record names its players and teams by their IDs, as the game writes them: a small number would be whoever
    // stands at that place among the others, a player or opponent that the manager never had.
    const auto spieler = [](const auto& e) { return NichtPerPlatz<CSpieler>(e.Spieler); };
    const auto& s = m_Serien;
    // The check comes after the whole record is read, since it looks at the filled lists. A new
    // list that names players or teams needs its own condition here.
    a.Pruefe(std::ranges::all_of(m_Transfers,
                                 [](const STransfer& t) {
                                     return NichtPerPlatz<CSpieler>(t.Spieler) && NichtPerPlatz<CTeam>(t.AlterTeamId) &&
                                            NichtPerPlatz<CTeam>(t.NeuerTeamId);
                                 }) &&
             std::ranges::all_of(m_ElfmeterBilanz, spieler) && std::ranges::all_of(m_TorBilanz, spieler) &&
             std::ranges::all_of(m_EinsatzBilanz, spieler) && std::ranges::all_of(m_Reserve, spieler) &&
             std::ranges::all_of(m_Freundschaftsspiele,
                                 [](const SFreundschaftsspiel& f) { return NichtPerPlatz<CTeam>(f.GegnerId); }) &&
             NichtPerPlatz<CTeam>(s.LetzterSieg.GegnerId) && NichtPerPlatz<CTeam>(s.LetzteNiederlage.GegnerId) &&
             std::ranges::all_of(m_RekordSerien.Laufende,
                                 [&](const auto& liste) { return std::ranges::all_of(liste, spieler); }) &&
             std::ranges::all_of(m_RekordSerien.Rekorde, spieler));
}

// Nothing is cached: when the manager changes clubs, the next call already works with the new one,
// while the lists gathered so far stay as they are. Null if the user is unknown or has no club.
CVerein* Ewig::GetVerein() const {
    const CUser* user = GetUser(GetBesitzerId());
    return user ? user->GetVereinObjekt() : nullptr;
}

// The -1 for a manager without a club is also the value of a missing team, so a caller must rule
// it out before comparing it with a team ID.
int Ewig::GetProfisId() const {
    const CVerein* verein = GetVerein();
    return verein ? verein->GetProfisId() : -1;
}

// Both a player without a team and a manager without a club yield -1. Without the test for -1 the
// two would compare equal, and a free player would pass as the manager's own.
CSpieler* Ewig::EigenerSpieler(int spielerId) const {
    CSpieler* spieler = spielerId == -1 ? nullptr : PerId<CSpieler>(spielerId);
    return spieler && spieler->GetTeamId() != -1 && spieler->GetTeamId() == GetProfisId() ? spieler : nullptr;
}

// AddTransfer keeps the list newest first, so stopping at the limit drops the oldest moves. The
// limit applies to the whole output vector, including entries the caller already had in it.
void Ewig::GetTransfers(std::vector<STransfer>& transfers) const {
    for (const auto& t : m_Transfers) {
        if (transfers.size() >= kHoechstensTransfers) break;
        transfers.push_back(t);
    }
}

void Ewig::GetFreundschaftsspielBilanz(SFreundschaftsspielBilanz& bilanz) const {
    // Summed wide, shown as far as each count holds, and averaged from the whole sums: the friendlies of every season
    // of a long career add up.
    bilanz = {};
    // Kept apart from the field in the balance because that one may be capped. Friendlies with
    // 1000 and 2001 spectators sum to 3001 and average 1500, the fraction being cut off.
    std::int64_t zuschauer = 0;
    for (const auto& spiel : m_Freundschaftsspiele) {
        AddiereBegrenzt(bilanz.Spiele, 1);
        AddiereBegrenzt(bilanz.Tore, spiel.Tore);
        AddiereBegrenzt(bilanz.Gegentore, spiel.Gegentore);
        zuschauer += spiel.Zuschauer;
    }
    AddiereBegrenzt(bilanz.Zuschauer, zuschauer);
    // Without a friendly the average stays at its initial value, and the division by zero is
    // avoided.
    if (!m_Freundschaftsspiele.empty())
        bilanz.Zuschauerschnitt = static_cast<std::uint32_t>(zuschauer / std::ssize(m_Freundschaftsspiele));
}

void Ewig::GetRekordSerien(std::array<SSerienEintrag, kAnzahlSerienarten>& rekorde) const {
    // The front end shows the goalkeeper's clean sheets last.
    constexpr SRekordSerien::Art kReihenfolge[] = {SRekordSerien::TORE,
                                                   SRekordSerien::GELBE_KARTEN,
                                                   SRekordSerien::TORLOSE_MINUTEN,
                                                   SRekordSerien::EINWECHSLUNGEN,
                                                   SRekordSerien::AUSWECHSLUNGEN,
                                                   SRekordSerien::SIEGE,
                                                   SRekordSerien::ELFMETER_VERWANDELT,
                                                   SRekordSerien::ELFMETER_VERSCHOSSEN,
                                                   SRekordSerien::ELFMETER_GEHALTEN,
                                                   SRekordSerien::ELFMETER_KASSIERT,
                                                   SRekordSerien::BESTER_SCHUETZE,
                                                   SRekordSerien::ZU_NULL_MINUTEN};
    // Position i of the output takes the kind named at position i of the table: place 0 gets TORE,
    // place 11 ZU_NULL_MINUTEN. The table must name a kind for every place in the output array.
    for (std::size_t i = 0; i < rekorde.size(); ++i) rekorde[i] = m_RekordSerien.Rekorde[kReihenfolge[i]];
}

std::uint32_t Ewig::GetLigaZuschauerVorsaison() const {
    if (!GetEntwicklerOptionen().m_bVollesHaus) return m_u32LigaZuschauerVorsaison;
    // A developer's full house: every seat sold at every home match of the league on record.
    const CVerein* verein = GetVerein();
    const CTeam* team = verein ? PerId<CTeam>(verein->GetProfisId()) : nullptr;
    const IStadion* stadion = verein ? verein->GetStadionObjekt() : nullptr;
    // The league of the previous season is asked for, because the figure belongs to that season
    // and the team may have changed leagues since.
    const CLiga* liga = team ? PerId<CLiga>(team->GetLigaIdVorsaison()) : nullptr;
    // If the ground or the league cannot be found, the real count serves even with the option
    // switched on.
    if (!stadion || !liga) return m_u32LigaZuschauerVorsaison;
    // A ground of 40,000 seats and 17 matchdays give 680,000.
    return static_cast<std::uint32_t>(stadion->GetKapazitaet(true)) *
           static_cast<std::uint32_t>(liga->GetAnzahlSpieltage(false));
}

// Built from the transfer list, so a player who left twice appears once for each departure, with
// that year and fee but the same career totals. Entries are appended to the caller's vector,
// newest departure first.
void Ewig::GetEhemaligeSpieler(std::vector<SEhemaligerSpieler>& spieler) const {
    const CVerein* verein = GetVerein();
    if (!verein) return;
    const int kader[] = {verein->GetProfisId(), verein->GetAmateureId(), verein->GetAJugendId()};
    for (const auto& t : m_Transfers) {
        const CSpieler* s = PerId<CSpieler>(t.Spieler);
        // The -1 is tested first because a club without one of these squads may carry -1 in the
        // array, and a signing from no club would then look like a departure.
        if (t.AlterTeamId == -1 || !Enthaelt(kader, t.AlterTeamId) || !s) continue;
        // A player who has come back, or who only moved between the club's own squads, is not a
        // former player.
        if (s->GetTeamId() != -1 && Enthaelt(kader, s->GetTeamId())) continue;
        SEhemaligerSpieler e{s->GetId(), s->GetTeamId(), static_cast<std::uint16_t>(t.Datum.GetJahr()), t.Abloese};
        if (const CStatistikSpielerEwig* karriere = s->GetStatistikSpielerEwig())
            for (const auto& station : karriere->Stationen())
                if (station.VereinId == verein->GetId()) {
                    // The station splits its figures by league level, and they are added up here:
                    // 20 matches on one level and 15 on another show as 35. Only the first station
                    // at this club is used.
                    for (const auto& [stufe, bilanz] : station.ProLigastufe) {
                        AddiereBegrenzt(e.Einsaetze, bilanz.Einsaetze);
                        AddiereBegrenzt(e.Tore, bilanz.Tore);
                    }
                    break;
                }
        spieler.push_back(e);
    }
}

// Unlike the list of former players, this one also takes in the B youth squad. A player is left
// out if he has no national squad, if that squad is not of the national team class, or if he has
// no career record.
void Ewig::GetNationalspieler(std::vector<SNationalspieler>& spieler) const {
    if (const CVerein* verein = GetVerein())
        for (const int kaderId :
             {verein->GetProfisId(), verein->GetAmateureId(), verein->GetAJugendId(), verein->GetBJugendId()}) {
            const CKader* kader = kaderId == -1 ? nullptr : PerId<CKader>(kaderId);
            if (!kader) continue;
            for (const CSpieler* s : kader->Spieler()) {
                const int nationalteam = s->GetNationalteamId();
                const CKader* auswahl = nationalteam == -1 ? nullptr : PerId<CKader>(nationalteam);
                if (!auswahl || auswahl->GetKaderKlasse() != KaderKlasse::Nationalteam) continue;
                const CStatistikSpielerEwig* karriere = s->GetStatistikSpielerEwig();
                if (!karriere) continue;
                const auto& w = karriere->Werte();
                spieler.push_back({s->GetId(), auswahl->GetKaderTyp(),
                                   w.KarriereEinsaetze[EinsatzKategorie::Nationalteam],
                                   w.KarriereEinsaetze[EinsatzKategorie::Nachwuchsnationalteam]});
            }
        }
    // Senior and youth caps weigh the same: 10 and 5 rank ahead of 12 and 0. The whole vector is
    // sorted, including entries the caller brought along.
    SortiereAbsteigend(spieler, [](const SNationalspieler& e) { return e.Laenderspiele + e.Nachwuchslaenderspiele; });
}

// Entry point after a match. Each side's club record books the match for itself, so a match
// between two human managers is booked in both records, each from its own point of view.
void Ewig::SpielAuswerten(const CSpielbericht* spiel) {
    for (int seite : {0, 1})
        if (CStatistikUserEwig* statistik = StatistikVon(spiel->GetTeam(seite))) statistik->VerbucheSpiel(*spiel);
    // The first side decides whether this is an international.
    const CTeam* erstes = spiel->GetTeam1();
    if (!erstes || erstes->GetKaderKlasse() != KaderKlasse::Nationalteam) return;
    // The clubs of the internationals count their caps, each club once however many of its players took part.
    std::vector<CStatistikUserEwig*> betroffen;
    for (int seite : {0, 1})
        for (int id : spiel->EingesetzteSpieler(seite))
            if (const CSpieler* s = PerId<CSpieler>(id))
                if (CStatistikUserEwig* statistik = StatistikVon(PerId<CTeam>(s->GetTeamId()));
                    statistik && !Enthaelt(betroffen, statistik))
                    betroffen.push_back(statistik);
    // Counting starts only once all records are collected. Done inside the player loop, a club
    // with three internationals would count the match three times. Both sides are passed because
    // one club's players may face each other; the counting methods pick out the club's own.
    for (CStatistikUserEwig* statistik : betroffen)
        for (int seite : {0, 1}) {
            statistik->ZaehleEinsaetze(*spiel, seite);
            statistik->ZaehleTore(*spiel, seite);
        }
}

// Books a match from the manager's side. The order of the two teams tells home from away: team 1
// is at home and is side 0.
void Ewig::VerbucheSpiel(const CSpielbericht& spiel) {
    const int profis = GetProfisId();
    if (profis == -1 || (spiel.GetTeam1Id() != profis && spiel.GetTeam2Id() != profis)) return;
    const int seite = spiel.GetTeam1Id() == profis ? 0 : 1;
    const bool heim = seite == 0;
    MarkChanged();
    // Spectators count at home only. The general total takes in friendlies and cup matches too,
    // while the league total below is kept separately for the season figures.
    if (heim) {
        AddiereBegrenzt(m_u32Zuschauer, spiel.GetZuschauer56());
        AddiereBegrenzt(m_u8Heimspiele, 1);
    }
    if (IstLigaspiel(spiel)) {
        if (heim) {
            AddiereBegrenzt(m_u32LigaZuschauer, spiel.GetZuschauer56());
            AddiereBegrenzt(m_u8LigaHeimspiele, 1);
        }
        AktualisiereRekordSerien(spiel, seite);
    }
    // A friendly goes into its own list and leaves the appearance and goal balances alone. The
    // penalties below are counted for every type of match.
    if (spiel.GetArt() == SpielTyp::Freundschaft) {
        AddFreundschaftsspiel(spiel, seite);
    } else {
        ZaehleEinsaetze(spiel, seite);
        ZaehleTore(spiel, seite);
    }
    ZaehleElfmeter(spiel);
    AktualisiereSerien(spiel, seite);
}

// Carries the league series forward by one match. Win, draw, loss in that order give Siege 1, 0,
// 0, OhneSieg 0, 1, 2, OhneNiederlage 1, 2, 0 and Niederlagen 0, 0, 1.
void Ewig::AktualisiereSerien(const CSpielbericht& spiel, int seite) {
    if (!IstLigaspiel(spiel)) return;
    const int tore = ToreVon(spiel, seite), gegentore = ToreVon(spiel, 1 - seite), sieger = spiel.GetSiegerId();
    // A winner ID of -1 means a draw. It has to be tested apart from the win, or a draw would be
    // taken for a defeat.
    const bool sieg = sieger != -1 && sieger == spiel.GetTeamId(seite), remis = sieger == -1;
    auto& s = m_Serien;
    // A series that a savegame brought to the top of its count stays there instead of starting again from nought.
    const auto fortsetzen = [](std::uint16_t& zaehler, bool weiter, int zuwachs = 1) {
        if (weiter)
            AddiereBegrenzt(zaehler, zuwachs);
        else
            zaehler = 0;
    };
    // Each match moves the overall series and one of the other two. An away match leaves the home
    // series as it was, neither longer nor broken.
    for (SSerien::SErgebnisse* e : {&s.Gesamt, seite == 0 ? &s.Heim : &s.Auswaerts}) {
        fortsetzen(e->Siege, sieg);
        fortsetzen(e->Niederlagen, !sieg && !remis);
        fortsetzen(e->OhneSieg, !sieg);
        fortsetzen(e->OhneNiederlage, sieg || remis);
    }
    // Whole matches are counted, not the minute of a goal: two goalless matches of 90 minutes give
    // 180, and a single goal, however late, sets the count to nought.
    fortsetzen(s.MinutenOhneTor, tore == 0, spiel.GetMinute());
    fortsetzen(s.MinutenOhneGegentor, gegentore == 0, spiel.GetMinute());
    fortsetzen(s.SpieleMitDreiToren, tore >= 3);
    fortsetzen(s.SpieleMitDreiGegentoren, gegentore >= 3);
    // A score with the shoot-out past what its byte holds is kept as the most it holds.
    const SSerien::SLetztesMal diesesMal{0, DatumVon(spiel), spiel.GetTeamId(1 - seite), Begrenzt<std::uint8_t>(tore),
                                         Begrenzt<std::uint8_t>(gegentore)};
    // A win stores the match with a distance of 0, and each later league match without a win adds
    // one. After a win and two draws SpieleSeither is 2. Defeats work the same way below.
    if (sieg)
        s.LetzterSieg = diesesMal;
    else
        AddiereBegrenzt(s.LetzterSieg.SpieleSeither, 1);
    if (!sieg && !remis)
        s.LetzteNiederlage = diesesMal;
    else
        AddiereBegrenzt(s.LetzteNiederlage.SpieleSeither, 1);
    MarkChanged();
}

// The score is stored from the manager's side and includes a shoot-out: 2:2 with 4:3 on penalties
// becomes 6:5.
void Ewig::AddFreundschaftsspiel(const CSpielbericht& spiel, int seite) {
    m_Freundschaftsspiele.push_back({seite == 0, spiel.GetTeamId(1 - seite),
                                     Begrenzt<std::uint8_t>(ToreVon(spiel, seite)),
                                     Begrenzt<std::uint8_t>(ToreVon(spiel, 1 - seite)),
                                     static_cast<std::uint32_t>(spiel.GetZuschauer56()), DatumVon(spiel)});
    MarkChanged();
}

// Finds the player's entry or creates it. Use the returned reference before asking for another
// player or sorting, because the entries can then change places.
SEinsatzBilanz& Ewig::GetEinsatzEintrag(CSpieler& spieler) {
    for (auto& e : m_EinsatzBilanz)
        if (e.Spieler == spieler.GetId()) return e;
    // A client that has not been sent the career yet starts from nothing.
    const CStatistikSpielerEwig* karriere = spieler.GetStatistikSpielerEwig();
    const SSpielerSaisonwerte w = karriere ? karriere->Werte() : SSpielerSaisonwerte{};
    MarkChanged();
    // A new entry starts from the career totals for league and national team, so it does not show
    // only the matches under this manager. The two cup counts start at 0.
    return m_EinsatzBilanz.emplace_back(SEinsatzBilanz{
        CSpielerReferenz(spieler.GetId()), w.KarriereEinsaetze[EinsatzKategorie::Liga],
        w.KarriereTore[EinsatzKategorie::Liga], 0, 0, w.KarriereEinsaetze[EinsatzKategorie::Nationalteam]});
}

// Works like GetEinsatzEintrag, but all goal counts, the cups included, begin with the career
// totals. The reference is just as short-lived.
STorBilanz& Ewig::GetTorEintrag(CSpieler& spieler) {
    for (auto& e : m_TorBilanz)
        if (e.Spieler == spieler.GetId()) return e;
    const CStatistikSpielerEwig* karriere = spieler.GetStatistikSpielerEwig();
    const SSpielerSaisonwerte w = karriere ? karriere->Werte() : SSpielerSaisonwerte{};
    MarkChanged();
    return m_TorBilanz.emplace_back(
        STorBilanz{CSpielerReferenz(spieler.GetId()), w.KarriereEinsaetze[EinsatzKategorie::Liga],
                   w.KarriereTore[EinsatzKategorie::Liga], w.KarriereTore[EinsatzKategorie::InternationalerPokal],
                   w.KarriereTore[EinsatzKategorie::NationalerPokal], w.KarriereTore[EinsatzKategorie::Nationalteam]});
}

// Here nothing is taken over from the career. Callers check with EigenerSpieler first, since this
// method would create an entry for any ID.
SElfmeterBilanz& Ewig::GetElfmeterEintrag(int spielerId) {
    for (auto& e : m_ElfmeterBilanz)
        if (e.Spieler == spielerId) return e;
    MarkChanged();
    return m_ElfmeterBilanz.emplace_back(SElfmeterBilanz{CSpielerReferenz(spielerId)});
}

// Adds one appearance for each player used who belongs to the manager's professional team; others
// are skipped. That filter is what lets SpielAuswerten pass in the sides of an international.
void Ewig::ZaehleEinsaetze(const CSpielbericht& spiel, int seite) {
    const int teamId = spiel.GetTeamId(seite);
    std::map<int, int> tore;
    spiel.FuerJedesTor([&](const CSpielTorchance& tor) { ++tore[tor.m_iSchuetzeId]; }, seite);
    const bool liga = IstLigaspiel(spiel);
    const CPokal* pokal = PokalVon(spiel);
    for (int id : spiel.EingesetzteSpieler(teamId)) {
        CSpieler* spieler = EigenerSpieler(id);
        if (!spieler) continue;
        auto& e = GetEinsatzEintrag(*spieler);
        // A savegame's balance may stand near the top of its counts: they stay there instead of wrapping to nought.
        if (liga) {
            AddiereBegrenzt(e.LigaEinsaetze, 1);
            if (tore.contains(id)) AddiereBegrenzt(e.LigaTore, tore[id]);
        } else if (pokal) {
            // A cup with a country is a national one; without a country it counts towards the
            // European cups.
            AddiereBegrenzt(pokal->GetLandId() != -1 ? e.PokalEinsaetze : e.EuropapokalEinsaetze, 1);
            if (pokal->IstNationalmannschaftsWettbewerb()) AddiereBegrenzt(e.Laenderspiele, 1);
        }
    }
    // Ranked by club appearances in league and cups together; internationals do not affect the
    // order.
    SortiereAbsteigend(m_EinsatzBilanz, [](const SEinsatzBilanz& e) {
        return e.LigaEinsaetze + e.PokalEinsaetze + e.EuropapokalEinsaetze;
    });
    MarkChanged();
}

// Works goal by goal, so a player with two goals in the match is raised twice.
void Ewig::ZaehleTore(const CSpielbericht& spiel, int seite) {
    const bool liga = IstLigaspiel(spiel);
    const CPokal* pokal = PokalVon(spiel);
    spiel.FuerJedesTor(
        [&](const CSpielTorchance& tor) {
            // An own goal has no scorer here, so it is never credited to the player who put it in.
            CSpieler* schuetze = tor.IstEigentor() ? nullptr : EigenerSpieler(tor.m_iSchuetzeId);
            if (!schuetze) return;
            auto& e = GetTorEintrag(*schuetze);
            // The kinds exclude each other, and the national team test comes before the country
            // test. A goal in a national team competition therefore counts as an international
            // goal and not as a cup goal as well.
            if (liga)
                AddiereBegrenzt(e.LigaTore, 1);
            else if (pokal)
                AddiereBegrenzt(pokal->IstNationalmannschaftsWettbewerb() ? e.LaenderspielTore
                                : pokal->GetLandId() != -1                ? e.PokalTore
                                                                          : e.EuropapokalTore,
                                1);
        },
        seite);
    // Only league goals set the order; cup and international goals are shown but do not lift a
    // player.
    SortiereAbsteigend(m_TorBilanz, [](const STorBilanz& e) { return e.LigaTore; });
    MarkChanged();
}

// The penalties of both sides are visited, because the manager's player may foul in one and be
// fouled in another. Each of the two roles is checked on its own.
void Ewig::ZaehleElfmeter(const CSpielbericht& spiel) {
    spiel.FuerJedes<CSpielerElfmeter>([&](const CSpielerElfmeter& e) {
        if (EigenerSpieler(e.m_aiSchiessen[CSpielerElfmeter::Verursacher]))
            AddiereBegrenzt(GetElfmeterEintrag(e.m_aiSchiessen[CSpielerElfmeter::Verursacher]).Verursacht, 1);
        if (EigenerSpieler(e.m_aiSchiessen[CSpielerElfmeter::Gefoulter]))
            AddiereBegrenzt(GetElfmeterEintrag(e.m_aiSchiessen[CSpielerElfmeter::Gefoulter]).Herausgeholt, 1);
    });
    // Sorted by penalties won less penalties caused: 5 won and 2 caused give 3, while 1 won and 4
    // caused give -3 and go to the end.
    SortiereAbsteigend(m_ElfmeterBilanz,
                       [](const SElfmeterBilanz& e) { return int{e.Herausgeholt} - int{e.Verursacht}; });
    MarkChanged();
}

// Lengthens a running streak or starts a new one. It may run several times for one player in one
// match, and each call adds to the value.
void Ewig::Verlaengere(SRekordSerien::Art art, int spielerId, const CDatum& datum, int um) {
    auto& liste = m_RekordSerien.Laufende[art];
    auto eintrag = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.Spieler == spielerId; });
    SSerienEintrag& e =
        eintrag != liste.end() ? *eintrag : liste.emplace_back(SSerienEintrag{CSpielerReferenz(spielerId)});
    // The date marks the streak as alive: at the end of AktualisiereRekordSerien a streak with an
    // older date than the match is removed.
    e.Datum = datum;
    // A streak at the top of its count stays there: wrapped, it would fall to nothing while it runs on.
    AddiereBegrenzt(e.Wert, um);
    MarkChanged();
}

// First lengthens every streak the match supports, then compares with the records, then removes
// the rest. A new kind of streak must be lengthened before the closing loop, or the loop would end
// it.
void Ewig::AktualisiereRekordSerien(const CSpielbericht& spiel, int seite) {
    using enum SRekordSerien::Art;
    if (!IstLigaspiel(spiel)) return;
    const int teamId = spiel.GetTeamId(seite), laenge = spiel.GetMinute();
    const CDatum datum = DatumVon(spiel);
    // Only a player who is in the world has a streak: a penalty against a side left without a keeper names none.
    const auto verlaengere = [&](SRekordSerien::Art art, int id, int um = 1) {
        if (id != -1 && PerId<CSpieler>(id)) Verlaengere(art, id, datum, um);
    };

    std::map<int, int> torschuetzen;
    spiel.FuerJedesTor(
        [&](const CSpielTorchance& tor) {
            if (tor.m_iSchuetzeId != -1 && PerId<CSpieler>(tor.m_iSchuetzeId)) ++torschuetzen[tor.m_iSchuetzeId];
        },
        teamId);
    // The scoring streak counts matches, not goals: a player with three goals gains one. The
    // number of goals matters only for the top scorer further down.
    if (ToreVon(spiel, seite) > 0)
        for (const auto& [id, anzahl] : torschuetzen) verlaengere(TORE, id);

    std::vector<const CSpieler*> dabei;
    for (int id : spiel.EingesetzteSpieler(teamId))
        if (const CSpieler* s = PerId<CSpieler>(id)) dabei.push_back(s);
    // Only the first goalkeeper among the players used gets the clean sheet, and he gets the full
    // length of the match. A second keeper in the same match gets nothing.
    if (ToreVon(spiel, 1 - seite) == 0)
        if (const auto torwart =
                std::find_if(dabei.begin(), dabei.end(),
                             [](const CSpieler* s) { return s->GetMannschaftsteil() == MannschaftsteilTyp::Torwart; });
            torwart != dabei.end())
            verlaengere(ZU_NULL_MINUTEN, (*torwart)->GetId(), laenge);
    spiel.FuerJedes<CSpielerKarte>(
        [&](const CSpielerKarte& k) {
            if (k.KarteTyp() == NSpielberechnung::KartenTyp::Gelb) verlaengere(GELBE_KARTEN, k.m_iSpielerId);
        },
        teamId);
    // Goalless minutes run for forwards only. They too are credited with the whole match, even if
    // they came on late.
    for (const CSpieler* s : dabei)
        if (!torschuetzen.contains(s->GetId()) && s->GetMannschaftsteil() == MannschaftsteilTyp::Sturm)
            verlaengere(TORLOSE_MINUTEN, s->GetId(), laenge);
    spiel.FuerJedeEinwechslung(
        [&](const CSpielerAuswechslung& w) {
            if (w.m_iSpielerRausId != -1) verlaengere(AUSWECHSLUNGEN, w.m_iSpielerRausId);
            if (w.m_iSpielerReinId != -1) verlaengere(EINWECHSLUNGEN, w.m_iSpielerReinId);
        },
        teamId);
    // A win lengthens the streak of everyone who played, substitutes included.
    if (spiel.GetSiegerId() == teamId)
        for (const CSpieler* s : dabei) verlaengere(SIEGE, s->GetId());
    const auto elfmeter = [&](const CSpielElfmeter& e) {
        const auto typ = e.ElfmeterTyp();
        // The range test relies on Treffer1 to Treffer6 standing next to each other in the enum. A
        // penalty put wide counts only for the taker, a saved one only for the keeper.
        if (typ >= ElfmeterTyp::Treffer1 && typ <= ElfmeterTyp::Treffer6) {
            verlaengere(ELFMETER_VERWANDELT, e.m_iSchuetzeId);
            verlaengere(ELFMETER_KASSIERT, e.m_iTorwartId);
        } else if (typ == ElfmeterTyp::Verschossen) {
            verlaengere(ELFMETER_VERSCHOSSEN, e.m_iSchuetzeId);
        } else if (typ == ElfmeterTyp::Gehalten) {
            verlaengere(ELFMETER_GEHALTEN, e.m_iTorwartId);
        }
    };
    spiel.FuerJedes<CSpielerElfmeter>(elfmeter, teamId);
    spiel.FuerJedes<CSpielElfmeter>(elfmeter, teamId);
    // The match's top scorer; of equal ones the lowest ID, which the map puts first.
    const auto bester = std::max_element(torschuetzen.begin(), torschuetzen.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (bester != torschuetzen.end()) verlaengere(BESTER_SCHUETZE, bester->first);

    for (int art = 0; art < kAnzahlSerienarten; ++art) {
        auto& liste = m_RekordSerien.Laufende[art];
        // Sorting puts the longest streak in front, which the comparison with the record depends
        // on.
        SortiereAbsteigend(liste, [](const SSerienEintrag& e) { return e.Wert; });
        // Only a longer streak takes the record; one that merely equals it leaves the earlier
        // holder in place. With a record of 5, a streak of 5 changes nothing and one of 6 replaces
        // it.
        if (!liste.empty() && liste.front().Wert > m_RekordSerien.Rekorde[art].Wert) {
            m_RekordSerien.Rekorde[art] = liste.front();
            MarkChanged();
        }
        // A streak that this match did not lengthen is over.
        if (std::erase_if(liste,
                          [&](const SSerienEintrag& e) { return e.Datum.GetJulianisch() < datum.GetJulianisch(); }))
            MarkChanged();
    }
}

// Records a move if the old or the new team is the club's professional or amateur team. A move
// between those two is entered once.
void Ewig::AddTransfer(int spielerId, int alterTeamId, int neuerTeamId, std::uint32_t abloese, const CDatum& datum) {
    const CVerein* verein = GetVerein();
    if (!verein) return;
    const int teams[] = {verein->GetProfisId(), verein->GetAmateureId()};
    // A club without an amateur team may have -1 in the array, and a player without a club brings
    // -1 too. Without the first test such moves would count as the club's own.
    const auto betrifft = [&](int id) { return id != -1 && Enthaelt(teams, id); };
    if (!betrifft(alterTeamId) && !betrifft(neuerTeamId)) return;
    const CSpieler* spieler = PerId<CSpieler>(spielerId);
    // Strength and part of the team are copied as they are now, so the entry still shows the
    // player as he was on the day of the move. The new team comes before the old one, the reverse
    // of the parameters.
    m_Transfers.push_back({CSpielerReferenz(spielerId), neuerTeamId, alterTeamId,
                           static_cast<std::uint8_t>(spieler ? ZuInt(spieler->GetGrundStaerke()) : 0),
                           static_cast<std::uint8_t>(spieler ? Zahl(spieler->GetMannschaftsteil()) : 0), datum,
                           abloese});
    // Newest first, as GetTransfers needs for its cut. The stable sort keeps moves of the same day
    // in the order they were entered.
    std::stable_sort(m_Transfers.begin(), m_Transfers.end(),
                     [](const STransfer& a, const STransfer& b) { return a.Datum > b.Datum; });
    MarkChanged();
}

// Replaces the season ticket figures as a whole. 3,000 tickets at 400 are stored as a price of 400
// and takings of 1,200,000.
void Ewig::SetDauerkarten(const std::array<int, 5>& anzahl, const std::array<int, 5>& preise) {
    auto& d = m_Dauerkarten;
    // The total is built up in the loop, so it must start from nought, or a second call would add
    // to the first.
    d.Verkauft = 0;
    for (std::size_t i = 0; i < d.Kategorien.size(); ++i) {
        d.Verkauft += static_cast<std::uint32_t>(anzahl[i]);
        // A season price beyond the 16 bits of the record is kept as the most they hold: wrapped, a dear season
        // ticket showed as a cheap one.
        d.Kategorien[i].Preis = Begrenzt<std::uint16_t>(preise[i]);
        // The takings are the tickets times the full season price; beyond 32 bits they are kept as the most the
        // field holds, where wrapped a great sale showed a small sum.
        d.Kategorien[i].Einnahmen = Begrenzt<std::uint32_t>(std::int64_t{anzahl[i]} * preise[i]);
    }
    MarkChanged();
}

// Closes the season. The shares need the season's spectators and league home matches, so they are
// worked out before those counters are cleared.
void Ewig::SaisonAbschluss() {
    m_u8Heimspiele = 0;
    m_Dauerkarten.VerkauftVorsaison = m_Dauerkarten.Verkauft;
    for (auto& k : m_Dauerkarten.Kategorien) {
        // The number of tickets per category is not stored; takings divided by price give it back
        // where neither was capped: 1,200,000 / 400 = 3,000. With 17 league home matches and
        // 600,000 spectators the share is 5,100,000 / 600,000, cut to 8. A price of 0 gives no
        // tickets and a share of 0.
        const std::uint32_t karten = k.Preis ? k.Einnahmen / k.Preis : 0;
        // The counts come from the record as stored: a hundred times matches times tickets needs more than 32 bits,
        // and a share past what the byte holds shows full rather than wrapped.
        k.Anteil = m_u32Zuschauer
                       ? Begrenzt<std::uint8_t>(std::int64_t{m_u8LigaHeimspiele} * karten * 100u / m_u32Zuschauer)
                       : std::uint8_t{0};
    }
    // The league total must be handed over before the next line clears it.
    m_u32LigaZuschauerVorsaison = m_u32LigaZuschauer;
    m_u32Zuschauer = m_u32LigaZuschauer = 0;
    m_u8LigaHeimspiele = 0;
    MarkChanged();
}
