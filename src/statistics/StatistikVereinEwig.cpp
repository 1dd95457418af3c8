/*
 * Keeps a club's lasting chronicle: its balance against each opponent, its records, its titles and
 * league places, and the streaks still running. InitAusDatenbank fills in the past from the
 * database and NachLaden then turns the opponents' lookup keys into team IDs. From there
 * SpielAuswerten hands each match to the chronicles of both first teams, where VerbucheSpiel
 * updates the balance first and the records after it. SaisonAbschluss turns the season's
 * attendance and points into records and resets them, while the winning, losing and unbeaten
 * streaks run on into the next season.
 */
#include "statistics/StatistikVereinEwig.h"

#include "stadium/Stadion.h"
#include "statistics/Hilfen.h"
#include "statistics/StatistikLigaEwig.h"
#include "worldgen/WeltDaten.h"

using Chronik = CStatistikVereinEwig;

// The records without a season here, MeisteTore and WenigsteZuschauer, are also set without one
// further down; giving them a season means changing both places and the savegame's layout.
STATISTIK_FELDER(SGegnerBilanz, e.GegnerId, e.Siege, e.Unentschieden, e.Niederlagen, e.Tore, e.Gegentore)
STATISTIK_FELDER(SHistorienEintrag, e.WettbewerbId, e.Saison, e.Art)
STATISTIK_FELDER(SPlatzierung, e.LigaId, e.Platz)
STATISTIK_FELDER(SVereinRekorde::SErgebnis, e.GegnerId, e.Tore, e.Gegentore, e.Saison)
STATISTIK_FELDER(SVereinRekorde::SSaisonwert, e.Wert, e.Saison)
STATISTIK_FELDER(SVereinRekorde::SSerie, e.Spiele, e.Minuten)
STATISTIK_FELDER(SVereinRekorde, e.HoechsterHeimsieg, e.HoechsteHeimniederlage, e.HoechsterAuswaertssieg,
                 e.HoechsteAuswaertsniederlage, e.MeisteTore.GegnerId, e.MeisteTore.Tore, e.MeisteTore.Gegentore,
                 e.MeisteZuschauer.GegnerId, e.MeisteZuschauer.Zuschauer, e.MeisteZuschauer.Saison,
                 e.WenigsteZuschauer.GegnerId, e.WenigsteZuschauer.Zuschauer, e.BesterZuschauerschnitt,
                 e.SaisonDesZuschauerschnitts, e.Siegesserie, e.Niederlagenserie, e.MeistePunkte, e.WenigstePunkte,
                 e.OhneGegentor, e.OhneTor, e.Platzverweise, e.UngeschlagenPunkte, e.UngeschlagenSpiele,
                 e.Rekordeinkauf.Spieler, e.Rekordeinkauf.Abloese, e.Rekordverkauf.Spieler, e.Rekordverkauf.Abloese)

template <class Archiv>
void Chronik::Felder(Archiv& a) {
    // One list serves SaveDaten and LoadDaten, so the two cannot drift apart; the order of the
    // fields is the order in the savegame.
    a.Tag(SpielstandTag::StatistikVereinEwig);
    a(m_u32ZuschauerSumme, m_u16TrainerwechselProfis, m_u8Heimspiele, m_Bilanzen, m_Historie, m_Platzierungen,
      m_Rekorde, m_u16SiegeInFolge, m_u16NiederlagenInFolge, m_u16Saisonpunkte, m_OhneGegentor, m_OhneTor,
      m_u16Platzverweise, m_u16UngeschlagenPunkte, m_u16UngeschlagenSpiele, m_TitelZaehler,
      m_u16TrainerwechselAmateure);
}

void Chronik::SaveDaten(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void Chronik::LoadDaten(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // The history names its opponents, competitions and players by their IDs, as the game writes them: a small
    // number would be whatever stands at that place among the others, a title in a league the club never won.
    const auto& r = m_Rekorde;
    // The same test serves the opponents of the balances and those of the seven records, all of
    // which hold team IDs.
    const auto perId = [](int teamId) { return NichtPerPlatz<CTeam>(teamId); };
    a.Pruefe(
        std::ranges::all_of(m_Bilanzen, [&](const SGegnerBilanz& e) { return perId(e.GegnerId); }) &&
        std::ranges::all_of(m_Historie,
                            [](const SHistorienEintrag& e) {
                                // An entry's competition may be a league or a cup, so its ID must
                                // pass the test for both kinds.
                                return NichtPerPlatz<CLiga>(e.WettbewerbId) && NichtPerPlatz<CPokal>(e.WettbewerbId);
                            }) &&
        std::ranges::all_of(m_Platzierungen, [](const SPlatzierung& e) { return NichtPerPlatz<CLiga>(e.LigaId); }) &&
        std::ranges::all_of(std::array{r.HoechsterHeimsieg.GegnerId, r.HoechsteHeimniederlage.GegnerId,
                                       r.HoechsterAuswaertssieg.GegnerId, r.HoechsteAuswaertsniederlage.GegnerId,
                                       r.MeisteTore.GegnerId, r.MeisteZuschauer.GegnerId, r.WenigsteZuschauer.GegnerId},
                            perId) &&
        NichtPerPlatz<CSpieler>(r.Rekordeinkauf.Spieler) && NichtPerPlatz<CSpieler>(r.Rekordverkauf.Spieler));
}

// An opponent counts here from three defeats on, and only if they outnumber the wins: 4 defeats
// and 3 wins qualify, 3 and 3 do not. Draws play no part. Among equal numbers of defeats the
// smaller ID comes first, which keeps the order the same from call to call.
void Chronik::GetAngstgegner(std::vector<SGegnerBilanz>& gegner) const {
    gegner = m_Bilanzen;
    std::erase_if(gegner, [](const auto& e) { return e.Niederlagen < 3 || e.Niederlagen <= e.Siege; });
    SortiereAbsteigend(gegner, [](const auto& e) { return std::pair(e.Niederlagen, -e.GegnerId); });
}

// The mirror of GetAngstgegner; as each asks for a strict majority, no opponent can be on both
// lists.
void Chronik::GetLieblingsgegner(std::vector<SGegnerBilanz>& gegner) const {
    gegner = m_Bilanzen;
    std::erase_if(gegner, [](const auto& e) { return e.Siege < 3 || e.Siege <= e.Niederlagen; });
    SortiereAbsteigend(gegner, [](const auto& e) { return std::pair(e.Siege, -e.GegnerId); });
}

// An opponent the club has never met leaves all three results at 0.
void Chronik::GetBilanz(int gegnerId, int& siege, int& unentschieden, int& niederlagen) const {
    siege = unentschieden = niederlagen = 0;
    for (const auto& e : m_Bilanzen)
        if (e.GegnerId == gegnerId)
            std::tie(siege, unentschieden, niederlagen) = std::tuple(e.Siege, e.Unentschieden, e.Niederlagen);
}

// Appends to eintraege without clearing it, so a caller may gather several kinds in one list but
// must start with an empty one to count. An id of -1 takes every competition.
void Chronik::GetHistorieEintraege(HistorienArt art, int id, std::vector<SHistorienEintrag>& eintraege) const {
    for (const auto& e : m_Historie)
        if (e.Art == art && (id == -1 || e.WettbewerbId == id)) eintraege.push_back(e);
}

// Judges by the cup's type alone, whatever the club. It therefore also names a category for cups
// whose wins raise no counter: CopaLibertadores is Landesmeisterpokal here but Keine in
// GetGezaehlteKategorie, and GetAnzahlTitel relies on that difference.
TitelKategorie Chronik::GetTitelKategorie(PokalTyp typ) {
    using enum PokalTyp;
    if (IstEinsVon(typ, DFBPokal, NationalerPokal, FACup, FrankreichPokal, ItalienPokal, CopaDelRey, MemphisCup,
                   SchweizPokal))
        return TitelKategorie::Pokal;
    if (IstEinsVon(typ, EnglandLigaPokal, FrankreichLigaPokal, DeutschlandLigaPokal)) return TitelKategorie::Ligapokal;
    if (IstEinsVon(typ, CopaLibertadores, AfricanChampionsLeague, ChampionsLeague))
        return TitelKategorie::Landesmeisterpokal;
    return typ == Weltpokal      ? TitelKategorie::Weltpokal
           : typ == UEFACup      ? TitelKategorie::UEFACup
           : typ == EuroSuperCup ? TitelKategorie::Supercup
                                 : TitelKategorie::Keine;
}

// The category whose counter a win of this cup raises for this club. Domestic cups count only in
// the club's own country: EnglandLigaPokal is Ligapokal for an English club and Keine for a French
// one. A club without a country can still count the four international types.
TitelKategorie Chronik::GetGezaehlteKategorie(const CVerein& verein, const CPokal& pokal) {
    using enum PokalTyp;
    using NSpielkern_dll::LaenderTyp;
    constexpr std::pair<LaenderTyp, PokalTyp> kLigapokale[] = {{LaenderTyp::FRA, FrankreichLigaPokal},
                                                               {LaenderTyp::ENG, EnglandLigaPokal},
                                                               {LaenderTyp::GER, DeutschlandLigaPokal}};
    const CLand* land = Konkret(verein.GetLand());
    // Compares the cup itself, not its type, so the national cup of any country counts for its own
    // clubs, even one whose type GetTitelKategorie does not list.
    if (land && CLand::GetNationalerPokal(land, false) == &pokal) return TitelKategorie::Pokal;
    if (land && Enthaelt(kLigapokale, std::pair(land->GetTyp(), pokal.GetTyp()))) return TitelKategorie::Ligapokal;
    switch (pokal.GetTyp()) {
    case ChampionsLeague: return TitelKategorie::Landesmeisterpokal;
    case UEFACup: return TitelKategorie::UEFACup;
    case EuroSuperCup: return TitelKategorie::Supercup;
    case Weltpokal: return TitelKategorie::Weltpokal;
    default: return TitelKategorie::Keine;
    }
}

// Joins two sources: the counters, which also hold titles from the database, and the history,
// which has an entry per win. Championships come from their counter alone, whatever the id; kinds
// beyond the cups come from the history alone; cups need both, without counting a win twice.
int Chronik::GetAnzahlTitel(HistorienArt art, int id) const {
    using enum TitelKategorie;
    const auto z = [&](TitelKategorie k) { return k == Keine ? 0 : int{m_TitelZaehler[Zahl(k)]}; };
    if (art == HistorienArt::Meisterschaft) return z(Meisterschaft);
    std::vector<SHistorienEintrag> eintraege;
    GetHistorieEintraege(art, id, eintraege);
    if (art > HistorienArt::InternationalerPokal) return static_cast<int>(eintraege.size());
    // A cup whose win raised a counter is in that counter already; the wins of any other cup, a Copa Libertadores
    // say, only the history keeps, beside the titles of that kind from before the game began.
    const CVerein* verein = PerId<CVerein>(GetBesitzerId());
    // Counts the history entries that no counter covers. A cup that can no longer be found is
    // among them, since its category cannot be told.
    const int ohneZaehler = static_cast<int>(std::count_if(eintraege.begin(), eintraege.end(), [&](const auto& e) {
        const CPokal* pokal = PerId<CPokal>(e.WettbewerbId);
        if (!pokal) return true;
        return (verein ? GetGezaehlteKategorie(*verein, *pokal) : GetTitelKategorie(pokal->GetTyp())) == Keine;
    }));
    // For a single cup the counter of its category is added: 3 Copa Libertadores entries in the
    // history and a Landesmeisterpokal counter of 2 give 5. Without a known cup the counters of
    // all national or all international categories are summed instead.
    if (const CPokal* pokal = PerId<CPokal>(id)) return ohneZaehler + z(GetTitelKategorie(pokal->GetTyp()));
    return ohneZaehler + (art == HistorienArt::NationalerPokal
                              ? z(Pokal) + z(Ligapokal)
                              : z(Weltpokal) + z(UEFACup) + z(Landesmeisterpokal) + z(Supercup));
}

// The ID of the club's first team, or -1 if the owner is not a known club.
int Chronik::GetTeamId() const {
    return PerId<CVerein>(GetBesitzerId()) ? PerId<CVerein>(GetBesitzerId())->GetProfisId() : -1;
}

// Does not look for an equal entry: booking the same title twice makes GetAnzahlTitel count it
// twice where it goes by the history.
void Chronik::AddLigaEintrag(int id, int saison, HistorienArt art) {
    m_Historie.push_back({id, static_cast<std::uint16_t>(saison), art});
    MarkChanged();
}
void Chronik::AddPlatzierung(int ligaId, int platz) {
    m_Platzierungen.push_back({ligaId, static_cast<std::uint8_t>(platz)});
    MarkChanged();
}
// Keine is a permitted value and raises nothing, so a caller can pass on the result of
// GetGezaehlteKategorie unchecked.
void Chronik::ZaehleTitel(TitelKategorie k) {
    if (k != TitelKategorie::Keine) AddiereBegrenzt(m_TitelZaehler[Zahl(k)], 1);
    MarkChanged();
}
void Chronik::ErhoeheTrainerwechsel(bool amateure) {
    AddiereBegrenzt(amateure ? m_u16TrainerwechselAmateure : m_u16TrainerwechselProfis, 1);
    MarkChanged();
}

// Measures against the first team's ID, so moves of the club's other teams set no record. Only a
// higher fee replaces a record; at an equal fee the older transfer stays.
void Chronik::AddTransfer(int spielerId, int alterTeamId, int neuerTeamId, int abloese) {
    if (neuerTeamId == GetTeamId() && abloese > m_Rekorde.Rekordeinkauf.Abloese)
        m_Rekorde.Rekordeinkauf = {CSpielerReferenz(spielerId), abloese};
    if (alterTeamId == GetTeamId() && abloese > m_Rekorde.Rekordverkauf.Abloese)
        m_Rekorde.Rekordverkauf = {CSpielerReferenz(spielerId), abloese};
    MarkChanged();
}

// Stores the opponents as the database's lookup keys, not as team IDs; NachLaden must translate
// them before anything compares them with a team.
void Chronik::InitAusDatenbank(const SDBVereinHistorie& h, int teamId, int ligaId) {
    auto& r = m_Rekorde;
    for (const auto& [ziel, q, heim] : {std::tuple(&r.HoechsterHeimsieg, h.m_stHeimsieg, true),
                                        std::tuple(&r.HoechsteHeimniederlage, h.m_stHeimniederlage, true),
                                        std::tuple(&r.HoechsterAuswaertssieg, h.m_stAuswaertssieg, false),
                                        std::tuple(&r.HoechsteAuswaertsniederlage, h.m_stAuswaertsniederlage, false)}) {
        // The database gives results as home and away goals, the records as own goals and goals
        // against. A 1:4 away win is thus stored as Tore 4 and Gegentore 1. A key of 0 means no
        // such result.
        if (q.m_iGegnerKey)
            *ziel = {q.m_iGegnerKey, heim ? q.m_u8ToreHeim : q.m_u8ToreGast, heim ? q.m_u8ToreGast : q.m_u8ToreHeim,
                     q.m_u16Saison};
        // The database result with the most own goals also becomes the scoring record; at equal
        // goals the earlier one in the list above stays.
        if (ziel->Tore > r.MeisteTore.Tore) r.MeisteTore = {ziel->GegnerId, ziel->Tore, ziel->Gegentore};
    }
    if (h.m_iZuschauerGegnerKey) r.MeisteZuschauer = {h.m_iZuschauerGegnerKey, h.m_u32Zuschauerrekord};
    using enum TitelKategorie;
    for (const auto& [kategorie, titel] :
         {std::pair(Meisterschaft, h.m_u32Meisterschaften), std::pair(Pokal, h.m_u32Pokale),
          std::pair(Ligapokal, h.m_u32Ligapokale), std::pair(Weltpokal, h.m_u32Weltpokale),
          std::pair(UEFACup, h.m_u32UEFACups), std::pair(Landesmeisterpokal, h.m_u32ChampionsLeagues),
          std::pair(Supercup, h.m_u32Supercups)})
        m_TitelZaehler[Zahl(kategorie)] = Begrenzt<std::uint16_t>(titel);
    // The all-time table gets the club's past only if the league has one and all four figures are
    // there; a partly filled row is left out as a whole.
    if (auto* liga = FindeStatistik<CStatistikLigaEwig>(ligaId);
        liga && h.m_u32LigaSpiele && h.m_u32LigaPunkte && h.m_u32LigaTore && h.m_u32LigaGegentore)
        liga->AddTabellenwerte(teamId, h.m_u32LigaSpiele, h.m_u32LigaPunkte, h.m_u32LigaTore, h.m_u32LigaGegentore);
    MarkChanged();
}

// Replaces the lookup keys left by InitAusDatenbank with the IDs of the opponents' first teams, or
// -1 if no club has the key. It must run once, before the first match is booked: afterwards the
// fields hold team IDs, which would be looked up as keys. WenigsteZuschauer is absent because the
// database sets none.
void Chronik::NachLaden() {
    auto& r = m_Rekorde;
    for (int* id :
         {&r.HoechsterHeimsieg.GegnerId, &r.HoechsteHeimniederlage.GegnerId, &r.HoechsterAuswaertssieg.GegnerId,
          &r.HoechsteAuswaertsniederlage.GegnerId, &r.MeisteTore.GegnerId, &r.MeisteZuschauer.GegnerId}) {
        const CVerein* verein = Verwaltung<CVerein>().GetByLookupKey(*id);
        *id = verein ? verein->GetProfisId() : -1;
    }
    MarkChanged();
}

void Chronik::SaisonAbschluss() {
    auto& r = m_Rekorde;
    const auto saison = static_cast<std::uint16_t>(GetSaisonjahr());
    // The average is a whole number, rounded down, and 0 without a home match, which avoids a
    // division by zero and can never beat a record.
    if (const std::uint32_t schnitt = m_u8Heimspiele ? m_u32ZuschauerSumme / m_u8Heimspiele : 0;
        schnitt > r.BesterZuschauerschnitt)
        std::tie(r.BesterZuschauerschnitt, r.SaisonDesZuschauerschnitts) = std::pair(schnitt, saison);
    // The mark kOhneLigaspiel is a high number, so it has to be excluded here or a season without
    // a league match would become the best one.
    if (m_u16Saisonpunkte != kOhneLigaspiel && m_u16Saisonpunkte > r.MeistePunkte.Wert)
        r.MeistePunkte = {m_u16Saisonpunkte, saison};
    // Needs no such test as long as no stored record lies above the mark: the mark is then never
    // the smaller value.
    if (m_u16Saisonpunkte < r.WenigstePunkte.Wert) r.WenigstePunkte = {m_u16Saisonpunkte, saison};
    // Must come after both comparisons, which still need the finished season's points.
    m_u16Saisonpunkte = kOhneLigaspiel;
    m_u32ZuschauerSumme = m_u8Heimspiele = 0;
    MarkChanged();
}

// One report serves both clubs, each seen from its own side. Teams other than first teams and
// clubs without a chronicle are passed over.
void Chronik::SpielAuswerten(const CSpielbericht* spiel) {
    for (int seite : {0, 1})
        if (const CTeam* team = spiel->GetTeam(seite); team && team->IstProfiteam())
            if (auto* chronik = FindeStatistik<Chronik>(team->GetVereinId())) chronik->VerbucheSpiel(*spiel, seite);
}

void Chronik::VerbucheSpiel(const CSpielbericht& spiel, int seite) {
    // Side 0 is the home side, so only its club adds the attendance to the average taken in
    // SaisonAbschluss.
    if (seite == 0) {
        AddiereBegrenzt(m_u32ZuschauerSumme, spiel.GetZuschauer56());
        AddiereBegrenzt(m_u8Heimspiele, 1);
    }
    AktualisiereBilanz(spiel, seite);
    AktualisiereRekorde(spiel, seite);
    MarkChanged();
}

void Chronik::AktualisiereBilanz(const CSpielbericht& spiel, int seite) {
    auto& e = EintragFuer(m_Bilanzen, &SGegnerBilanz::GegnerId, spiel.GetGegnerId(seite));
    // A savegame's record may stand near the top of its counts: they stay there instead of wrapping to nought.
    AddiereBegrenzt(e.Tore, spiel.GetToreMitElfmetern(seite));
    // Goals here include the shoot-out, unlike those in AktualisiereRekorde, which takes GetTore.
    AddiereBegrenzt(e.Gegentore, spiel.GetToreMitElfmetern(1 - seite));
    // A winner of -1 means a draw. Otherwise the opponent's ID decides between defeat and win, so
    // a match won on penalties counts as a win.
    AddiereBegrenzt(spiel.GetSiegerId() == -1           ? e.Unentschieden
                    : spiel.GetSiegerId() == e.GegnerId ? e.Niederlagen
                                                        : e.Siege,
                    1);
}

void Chronik::AktualisiereRekorde(const CSpielbericht& spiel, int seite) {
    auto& r = m_Rekorde;
    const SVereinRekorde::SErgebnis e{spiel.GetGegnerId(seite), spiel.GetTore(seite), spiel.GetTore(1 - seite),
                                      static_cast<std::uint16_t>(GetSaisonjahr())};
    // Being on side 0 is not enough: a match whose status is not Heim, on neutral ground for
    // instance, goes to the away records.
    const bool heim = seite == 0 && spiel.GetHeimstatus(0) == Heimstatus::Heim;
    auto& rekord = e.Tore > e.Gegentore ? (heim ? r.HoechsterHeimsieg : r.HoechsterAuswaertssieg)
                   : heim               ? r.HoechsteHeimniederlage
                                        : r.HoechsteAuswaertsniederlage;
    // For a draw the reference above points at a defeat record, so the test for unequal goals must
    // stay to keep draws out of it.
    if (e.Tore != e.Gegentore && IstRekord(rekord, e.Tore, e.Gegentore)) rekord = e;
    // Only more goals replace the record: after a 5:4 a later 5:0 changes nothing.
    if (e.Tore > r.MeisteTore.Tore) r.MeisteTore = {e.GegnerId, e.Tore, e.Gegentore};
    // Attendance records need the club's own stadium as well, so a home match played elsewhere
    // sets none, though it does enter the average.
    if (const CStadion* stadion = spiel.GetStadionObjekt();
        seite == 0 && stadion && stadion->GetVereinsId() == GetBesitzerId()) {
        const std::uint32_t zuschauer = spiel.GetZuschauer56();
        if (zuschauer > r.MeisteZuschauer.Zuschauer) r.MeisteZuschauer = {e.GegnerId, zuschauer, e.Saison};
        // An attendance of 0 stands for no record yet; without that test the first match could
        // never undercut it.
        if (zuschauer < r.WenigsteZuschauer.Zuschauer || !r.WenigsteZuschauer.Zuschauer)
            r.WenigsteZuschauer = {e.GegnerId, zuschauer};
    }
    // Winning, losing and unbeaten streaks, the season's points and the spells without a goal thus
    // come from league matches alone.
    if (spiel.GetLigaObjekt()) AktualisiereLigaserien(spiel, seite, e.Saison);
    spiel.FuerJedes<NSpielberechnung::CSpielerKarte>(
        [&](const auto& k) {
            if (!k.IstPlatzverweis()) return;
            AddiereBegrenzt(m_u16Platzverweise, 1);
            if (m_u16Platzverweise > r.Platzverweise.Wert) r.Platzverweise = {m_u16Platzverweise, e.Saison};
        },
        seite);
}

void Chronik::AktualisiereLigaserien(const CSpielbericht& spiel, int seite, std::uint16_t saison) {
    auto& r = m_Rekorde;
    // Exactly one of win, defeat and draw holds: a draw has -1 as its winner, so neither flag is
    // set.
    const bool sieg = spiel.GetSiegerId() == spiel.GetTeamId(seite), niederlage = !sieg && spiel.GetSiegerId() != -1;
    const int punkte = sieg ? spiel.GetPunkteSieg() : niederlage ? 0 : spiel.GetPunkteRemis();
    // A savegame may bring a series to the top of its count: there it stops instead of wrapping to nought, as the
    // season's points stop one short of the mark of a season without a league match.
    const auto fortsetzen = [](std::uint16_t& zaehler, bool weiter, int zuwachs) {
        if (weiter)
            AddiereBegrenzt(zaehler, zuwachs);
        else
            zaehler = 0;
    };
    fortsetzen(m_u16SiegeInFolge, sieg, 1);
    fortsetzen(m_u16NiederlagenInFolge, niederlage, 1);
    if (m_u16SiegeInFolge > r.Siegesserie.Wert) r.Siegesserie = {m_u16SiegeInFolge, saison};
    if (m_u16NiederlagenInFolge > r.Niederlagenserie.Wert) r.Niederlagenserie = {m_u16NiederlagenInFolge, saison};
    // The season's first league match replaces the mark with 0 before adding its points, so even a
    // defeat turns a season without a match into one with 0 points.
    m_u16Saisonpunkte = static_cast<std::uint16_t>(
        std::min<int>((m_u16Saisonpunkte == kOhneLigaspiel ? 0 : m_u16Saisonpunkte) + punkte, kOhneLigaspiel - 1));
    fortsetzen(m_u16UngeschlagenPunkte, !niederlage, punkte);
    fortsetzen(m_u16UngeschlagenSpiele, !niederlage, 1);
    // The unbeaten record goes by points, and the matches only come along. At three points a win
    // and one a draw, 3 wins and a draw (10 points in 4 matches) beat 6 draws (6 points in 6).
    if (m_u16UngeschlagenPunkte > r.UngeschlagenPunkte)
        std::tie(r.UngeschlagenPunkte, r.UngeschlagenSpiele) =
            std::pair(m_u16UngeschlagenPunkte, m_u16UngeschlagenSpiele);
    // The same steps serve both spells: the club's own side ends the one without scoring, the
    // other side the one without conceding.
    for (const auto& [serie, rekord, s] :
         {std::tuple(&m_OhneTor, &r.OhneTor, seite), std::tuple(&m_OhneGegentor, &r.OhneGegentor, 1 - seite)}) {
        const auto* tor =
            spiel.EreignisSuchen<NSpielberechnung::CSpielTorchance>(s, -1, [](const auto& c) { return c.IstTor(); });
        AddiereBegrenzt(serie->Spiele, !tor);
        // A match without a goal adds its full length, one with a goal only the minutes up to it.
        // Two matches of 90 minutes and a goal in the 30th minute of the third give 2 matches and
        // 210 minutes.
        AddiereBegrenzt(serie->Minuten, tor ? tor->m_u8Minute : spiel.GetMinute());
        // A spell reaches the record only when a goal ends it, so one still running is not in
        // there yet. It needs at least as many matches as the record and more minutes.
        if (tor && serie->Spiele >= rekord->Spiele && serie->Minuten > rekord->Minuten) *rekord = *serie;
        // Comes last because the comparison needs the finished spell. The new one starts at 0,
        // without the minutes left after the goal.
        if (tor) *serie = {};
    }
}
