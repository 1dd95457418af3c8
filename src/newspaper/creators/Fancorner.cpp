// Letters from the supporters of the manager's club.

#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "foundation/Random.h"
#include "newspaper/SpielberichtData.h"
#include "newspaper/Themen.h"
#include "spielkern/IStatistikLigaSaison.h"
#include "spielkern/IStatistikVereinEwig.h"
#include "world/Saisonkalender.h"

using namespace NZeitung;

namespace {

/// The writer's name and the letter. A given last name replaces the invented one.
bool SetzeBrief(CMeldung& meldung, const SMeldungData& daten, const CVerein* verein,
                const CSpieler* verwandter = nullptr) {
    // Both names stay empty when the club has no country to generate them for; the letter is still
    // written.
    std::u16string vorname;
    std::u16string nachname;
    if (const CLand* land = LandVon(verein)) GetLogik()->GeneriereName(land->GetTyp(), vorname, nachname, *GetRandom());
    // The first name stays the generated one, so the writer is a relative and not the player
    // himself.
    if (verwandter) nachname = verwandter->GetPerson()->GetNachname();
    const std::u16string vorlage = LoseText(daten, "template");
    const std::u16string text = LoseText(daten, "text");
    meldung.SetText(ReplacePlatzhalter(vorlage, {vorname, nachname, text}));
    // False means that no letter was found, although the item's text has been set by then. The
    // general letter hands this on as its own result, while the match letter ignores it.
    return !text.empty();
}

// Letters about the squad and the staff, for which no match is needed. SelectSubject chooses
// nobody but only checks whether the club fits the conditions; the persons are picked in
// FillMeldung.
class CMeldungCreatorFancornerAllgemein final : public CMeldungCreator {
    // The position in this list links three places: the condition read into m_aeStellen, the check
    // in SelectSubject and the order in which FillMeldung adds the employees. A new post belongs
    // at the end if the existing order is to stay.
    static constexpr std::pair<const char*, AufgabenTyp> STELLEN[] = {{"zeugwart", AufgabenTyp::Platzwart},
                                                                      {"stadionsprecher", AufgabenTyp::Stadionsprecher},
                                                                      {"physiotherapeut", AufgabenTyp::Physiotherapeut},
                                                                      {"cotrainer", AufgabenTyp::Cotrainer},
                                                                      {"talentscout", AufgabenTyp::Talentscout}};

    static bool HatGetroffen(const CSpieler* spieler) {
        return spieler->GetStatistikDieseSaison()->m_ucToreDieseSaison > 0;
    }
    static CKader* Jugend() { return PerId<CKader>(UserVerein()->GetAJugendId()); }

    // Of two equally strong players the one listed first stays, since only a greater strength
    // replaces him. The result is null when nobody plays in that part of the team. It needs the
    // professional team, which SelectSubject makes sure of.
    static CSpieler* Staerkster(MannschaftsteilTyp teil) {
        CSpieler* bester = nullptr;
        for (CSpieler* spieler : UserProfis()->Spieler())
            if (spieler->GetMannschaftsteil() == teil && (!bester || spieler->GetStaerke() > bester->GetStaerke()))
                bester = spieler;
        return bester;
    }

    void ReadConditions(CBedingungen b) override {
        m_eJugendspieler = b.Wahl("jugendspieler");
        m_eStuermer = b.Wahl("stuermer");
        for (std::size_t i = 0; i < std::size(STELLEN); ++i) m_aeStellen[i] = b.Wahl(STELLEN[i].first);
        m_Liga = b.Bereich("liga_min", "liga_max");
        // This is a plain flag, unlike the wishes above: it can demand a scorer in the squad but
        // cannot demand that there is none.
        m_bTorschuetze = b.Ja("torschuetze", "nein");
    }

    bool SelectSubject(SMeldungData&) override {
        // Must come first, as everything below works on the professional team or its club.
        if (!UserProfis()) return false;
        for (std::size_t i = 0; i < std::size(STELLEN); ++i)
            if (!Passt(m_aeStellen[i], UserVerein()->FindAngestellter(STELLEN[i].second) != nullptr)) return false;
        // Kept in a variable so that begin and end in the search below belong to the same list.
        const std::vector<CSpieler*> spieler = UserProfis()->Spieler();
        return Passt(m_eJugendspieler, !SpielerVon(Jugend()).empty()) &&
               Passt(m_eStuermer, Staerkster(MannschaftsteilTyp::Sturm) != nullptr) &&
               (!m_bTorschuetze || std::any_of(spieler.begin(), spieler.end(), HatGetroffen)) &&
               LigaStufeZwischen(m_Liga, LigaVon(UserProfis()));
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        const CVerein* verein = UserVerein();
        const CTeam* team = UserProfis();
        const CSpieler* schwaechster = nullptr;
        const CSpieler* torschuetze = nullptr;
        for (const CSpieler* spieler : team->Spieler()) {
            if (!schwaechster || spieler->GetStaerke() < schwaechster->GetStaerke()) schwaechster = spieler;
            // The first scorer is taken at once, and each later one replaces him when the draw
            // gives 0. If that happens half of the time, three scorers have chances of 1/4, 1/4
            // and 1/2.
            if (HatGetroffen(spieler) && (!torschuetze || Zufall(2) == 0)) torschuetze = spieler;
        }
        meldung.AddTeamMitVerein(team);
        meldung.AddSpieler(StaerksterSpieler(team));
        meldung.AddSpieler(schwaechster);
        using enum MannschaftsteilTyp;
        // A part of the team without players hands over null here and is not left out, so the four
        // calls always stand for the same four parts.
        for (const MannschaftsteilTyp teil : {Torwart, Abwehr, Mittelfeld, Sturm}) meldung.AddSpieler(Staerkster(teil));
        meldung.AddSpieler(Lose(team->Spieler()));
        meldung.AddSpieler(torschuetze);
        meldung.AddSpieler(StaerksterSpieler(Jugend()));
        // Drawn once and kept, because the same player is added to the item and may lend his last
        // name to the writer. A second draw could sign the letter with another family's name.
        const CSpieler* jugendlicher = Lose(SpielerVon(Jugend()));
        meldung.AddSpieler(jugendlicher);

        meldung.AddPerson(LokalerUser());
        for (const auto& stelle : STELLEN) meldung.AddAngestellte(verein, {stelle.second});
        meldung.AddLiga(LigaVon(team));
        meldung.AddLand(LandVon(verein));
        meldung.AddVerbandId(LandVon(verein) ? LandVon(verein)->GetVerbandId() : -1);
        // Praise for a youth player comes from his family.
        return SetzeBrief(meldung, daten, verein, m_eJugendspieler == JaNein::Ja ? jugendlicher : nullptr);
    }

    JaNein m_eJugendspieler{}, m_eStuermer{};
    std::array<JaNein, std::size(STELLEN)> m_aeStellen{};
    SBereich m_Liga;
    bool m_bTorschuetze = false;
};

/// The run with which a team's league season ends so far.
struct SSerie {
    /// Draws until the first match that had a winner.
    Ergebnis art = Ergebnis::Unentschieden;
    // Counts draws that the run passes over as well, so it is never less than the number of
    // decided matches.
    int laenge = 0;
    /// The matches in it that had a winner.
    int anzahl = 0;
};

/// Keeps the league matches of their league's current season, in their order.
void FiltereLigaspiele(std::vector<ISpielbericht*>& spiele) {
    // Seven days before the league's first matchday is the limit. If that is 10 August, a match on
    // 3 August gives -7 and stays, while one on 2 August gives -8 and is dropped as belonging to
    // an earlier season. The order is kept, and ErmittleSerie depends on it.
    std::erase_if(spiele, [](const ISpielbericht* bericht) {
        const CSpielbericht* spiel = Konkret(bericht);
        const CLiga* liga = spiel->GetArt() == SpielTyp::Liga ? PerId<CLiga>(spiel->GetWettbewerbId()) : nullptr;
        // A matchday's first matches can come a day or two before its date.
        return !liga || CDatum::AusJulianisch(spiel->GetDatum()) - liga->GetErsterSpieltag() < -7;
    });
}

// Goes backwards from the latest match until a result breaks the run. Take win, draw, win, defeat,
// newest first. If draws interrupt, the run is one win. If they do not, it has length 3 with 2
// decided matches, and the defeat ends it. No league match gives length 0.
SSerie ErmittleSerie(const CTeam* team, bool remisUnterbrichtNicht) {
    std::vector<ISpielbericht*> spiele;
    GetSpielberichte().GetSpieleVonTeam(team->GetId(), spiele, true);
    FiltereLigaspiele(spiele);
    SSerie serie;
    for (auto it = spiele.rbegin(); it != spiele.rend(); ++it) {
        const CSpielbericht* spiel = Konkret(*it);
        const Ergebnis ergebnis = GetErgebnisFuer(spiel, team->GetId());
        const bool remis = ergebnis == Ergebnis::Unentschieden;
        if (!(remis && remisUnterbrichtNicht)) {
            // When draws are passed over, the kind is only fixed by the first decided match, so
            // that is what must be counted. With a draw and then a defeat, newest first, the count
            // is still 0 at the defeat; it sets the kind instead of ending the run, and the length
            // becomes 2.
            if ((remisUnterbrichtNicht ? serie.anzahl : serie.laenge) > 0 && ergebnis != serie.art) break;
            serie.art = ergebnis;
        }
        ++serie.laenge;
        serie.anzahl += !remis;
    }
    return serie;
}

/// Whether the whole country takes an interest in the match.
bool IstNational(const CSpielbericht* spiel) {
    // A friendly counts when the two clubs come from different countries. For cups the type
    // decides, so a domestic cup is not national in this sense, and neither is a cup that cannot
    // be found.
    switch (spiel->GetArt()) {
    case SpielTyp::Freundschaft: return LandVon(spiel->GetVerein1()) != LandVon(spiel->GetVerein2());
    case SpielTyp::Liga:
    case SpielTyp::Sonstiges: return true;
    case SpielTyp::Pokal: {
        const CPokal* pokal = PerId<CPokal>(spiel->GetWettbewerbId());
        return pokal && IstEinsVon(pokal->GetTyp(), PokalTyp::UEFACup, PokalTyp::ChampionsLeague, PokalTyp::Weltpokal);
    }
    }
    // A kind that no match of the game has, as a damaged savegame may give.
    return false;
}

/// The league's season list of scorers, best first.
std::vector<IStatistikLigaSaison::STorjaeger> TorjaegerDer(const CLiga* liga) {
    // A missing league or missing statistics give an empty list, so callers only have to ask
    // whether it is empty.
    std::vector<IStatistikLigaSaison::STorjaeger> liste;
    if (const auto* statistik = liga ? liga->GetStatistikSaison() : nullptr) statistik->GetTorjaeger(liste, -1);
    return liste;
}

/// The scorer whom the letter names from the league's list: the last who has a goal, else the list's first.
ISpieler* GenannterTorjaeger(const CLiga* liga) {
    const std::vector<IStatistikLigaSaison::STorjaeger> liste = TorjaegerDer(liga);
    ISpieler* genannt = liste.empty() ? nullptr : liste.front().Spieler;
    // The loop does not stop at a hit, so the lowest scorer wins. Sums of 12, 5 and 0 name the
    // second player; 0 and 0 leave the first, who was set beforehand.
    for (std::size_t i = 1; i < liste.size(); ++i)
        if (liste[i].Summe() > 0) genannt = liste[i].Spieler;
    return genannt;
}

/// A letter about the club's last match.
class CMeldungCreatorFancornerSpielbericht final : public CMeldungCreator {
    // These numbers are compared with what VergleicheStaerke returns and must agree with it. Any
    // other result makes the club neither favourite nor underdog.
    enum Staerkevergleich : int {
        FAVORIT = 0,
        AUSSENSEITER = 1
    };

    void ReadConditions(CBedingungen b) override {
        m_eGewonnen = b.Wahl("gewonnen");
        m_eVerloren = b.Wahl("verloren");
        m_eElfmeterGegen = b.Wahl("elfmeter_gegen");
        m_eElfmeterFuer = b.Wahl("elfmeter_fuer");
        m_eVerschossenVerein = b.Wahl("elfmeter_verschossen_verein");
        m_eVerschossenGegner = b.Wahl("elfmeter_verschossen_gegner");
        m_eEigentorVerein = b.Wahl("eigentor_verein");
        m_eEigentorGegner = b.Wahl("eigentor_gegner");
        m_eDerby = b.Wahl("derby");
        m_eErsterErfolg = b.Wahl("erster_erfolg");
        m_eAufstieg = b.Wahl("aufstieg");
        m_eAbstieg = b.Wahl("abstieg");
        m_ToreVerein = b.Bereich("tore_verein_min", "tore_verein_max");
        m_ToreGegner = b.Bereich("tore_gegner_min", "tore_gegner_max");
        // Only a lower bound is read; the same holds for the goals of a single player below.
        m_Tordifferenz.min = b.Ganzzahl("tordifferenz_min");
        m_Spieltag = b.Bereich("spieltag_min", "spieltag_max");
        // Here the minimum is the earliest point of the season, that is the most matchdays left.
        const SBereich ende = b.Bereich("spieltag_ende_min", "spieltag_ende_max");
        // The bounds change places because the value tested is the number of matchdays left. A
        // minimum of 10 and a maximum of 3 become the range from 3 to 10.
        m_Restspieltage = {ende.max, ende.min};
        m_Entscheidung = b.Bereich("entscheidung_minute_min", "entscheidung_minute_max");
        m_ToreSpielerVerein.min = b.Ganzzahl("tore_spieler_verein_min");
        m_ToreSpielerGegner.min = b.Ganzzahl("tore_spieler_gegner_min");
        const std::string art = b.EigenerText("spielart");
        // The lines below only ever set a kind. Without the reset, one read earlier would stay in
        // force when the text names none of them.
        m_Spielart.reset();
        if (art == "liga") m_Spielart = SpielTyp::Liga;
        if (art == "freund") m_Spielart = SpielTyp::Freundschaft;
        if (art == "nat_pokal") m_Spielart = SpielTyp::Pokal;
        if (art == "laender") m_Spielart = SpielTyp::Sonstiges;
        m_eNational = b.Wahl("national");
        m_eFavorit = b.Wahl("favorit");
        m_eUnderdog = b.Wahl("underdog");
        m_strSerie = b.EigenerText("serie");
        m_Serie = b.Bereich("serie_min", "serie_max");
        m_Wetter = ParseWetter(b.Text("wetter"));
        m_bTorschuetzenkoenig = b.Ja("torschuetzenkoenig", "nein");
        m_SerieSiege = b.Bereich("serie_siege_min", "serie_siege_max");
        m_SerieNiederlagen = b.Bereich("serie_niederlagen_min", "serie_niederlagen_max");
    }

    /// The sides of the club's team and of its opponent in the facts.
    int Eigene() const { return m_Fakten.GetSeite(m_pTeam->GetId()); }
    // Both sides can only be asked for once Auswerten has filled the facts. PruefeErgebnis runs
    // before that and therefore works with team IDs on the match itself.
    int Fremde() const { return m_Fakten.GetSeite(m_pGegner->GetId()); }

    bool PruefeErgebnis() const {
        const int tore = m_pSpiel->GetTore(m_pTeam->GetId());
        const int gegentore = m_pSpiel->GetTore(m_pGegner->GetId());
        const int vergleich = GetLogik()->VergleicheStaerke(m_pTeam, m_pGegner);
        // A penalty against the club is one that the opponent was given, hence the opponent's ID.
        // The goal difference has no sign: 4:1 and 1:4 both give 3, and only the wish for a win or
        // defeat separates them.
        return ErgebnisPasst(m_eVerloren, m_eGewonnen, GetErgebnisFuer(m_pSpiel, m_pTeam->GetId())) &&
               Passt(m_eElfmeterGegen, m_pSpiel->GetAnzahlStrafstoesse(m_pGegner->GetId()) > 0) &&
               Passt(m_eElfmeterFuer, m_pSpiel->GetAnzahlStrafstoesse(m_pTeam->GetId()) > 0) &&
               Passt(m_eNational, IstNational(m_pSpiel)) && (!m_Spielart || *m_Spielart == m_pSpiel->GetArt()) &&
               m_ToreVerein.Passt(tore) && m_ToreGegner.Passt(gegentore) &&
               m_Tordifferenz.Passt(std::abs(tore - gegentore)) && Passt(m_eFavorit, vergleich == FAVORIT) &&
               Passt(m_eUnderdog, vergleich == AUSSENSEITER) && (!m_Wetter || Zahl(*m_Wetter) == m_pSpiel->GetWetter());
    }

    // The league must be in season even when the letter is about a cup match or a friendly. With
    // 34 matchdays and 30 as the current one, 4 are left for the second range.
    bool PruefeSpieltag(const CLiga* liga) const {
        return liga && liga->LaeuftSaison() && m_Spieltag.Passt(liga->GetAktuellerSpieltag()) &&
               m_Restspieltage.Passt(liga->GetAnzahlSpieltage(false) - liga->GetAktuellerSpieltag());
    }

    bool PruefeFakten() const {
        // Without a bound a side passes even if nobody scored. With one, there must be a top
        // scorer before his goals are compared.
        const auto traf = [this](SBereich tore, int seite) {
            return !tore.Gesetzt() ||
                   (m_Fakten.GetTorschuetzenkoenig(seite) && tore.Passt(m_Fakten.GetTorschuetzenkoenigTore(seite)));
        };
        // FillMeldung draws a player from those used on either side, so both lists must hold
        // somebody.
        return !m_Fakten.GetEingesetzt(Eigene()).empty() && !m_Fakten.GetEingesetzt(Fremde()).empty() &&
               Passt(m_eVerschossenGegner, m_Fakten.GetElfmeterNichtVerwandeltSpielerA(Fremde()) != nullptr) &&
               Passt(m_eVerschossenVerein, m_Fakten.GetElfmeterNichtVerwandeltSpielerA(Eigene()) != nullptr) &&
               Passt(m_eEigentorVerein, m_Fakten.GetEigentorSpieler(Eigene()) != nullptr) &&
               Passt(m_eEigentorGegner, m_Fakten.GetEigentorSpieler(Fremde()) != nullptr) &&
               m_Entscheidung.Passt(m_Fakten.GetEntscheidungMinute()) && traf(m_ToreSpielerVerein, Eigene()) &&
               traf(m_ToreSpielerGegner, Fremde());
    }

    /// A single match is no run, unless the definition sets a maximum.
    bool NimmSerie(int laenge) {
        // Stored before the test, because FillMeldung prints this length in the letter. A length
        // of 1 fails as long as the maximum is -1, whatever the minimum says.
        m_iSerienLaenge = laenge;
        return m_Serie.Passt(laenge) && (laenge > 1 || m_Serie.max != -1);
    }

    bool PruefeSerie() {
        // Stays 0 when no run is asked for, and the item then carries 0 instead of the length
        // found for an earlier subject.
        m_iSerienLaenge = 0;
        if (m_strSerie == "torlos_verein" || m_strSerie == "torlos_gegner") {
            SVereinRekorde rekorde;
            if (const auto* statistik = VereinVon(m_pTeam)->GetStatistikVereinEwig()) statistik->GetRekorde(rekorde);
            return NimmSerie((m_strSerie == "torlos_verein" ? rekorde.OhneTor : rekorde.OhneGegentor).Spiele);
        }
        const bool ohne = m_strSerie == "ohne_niederlage" || m_strSerie == "ohne_sieg";
        // An empty or unknown word asks for no run and so passes.
        if (!ohne && !IstEinsVon(m_strSerie, "sieg", "niederlage", "unentschieden")) return true;
        // Only the two "ohne" kinds let draws pass without ending the run.
        const SSerie serie = ErmittleSerie(m_pTeam, ohne);
        if (serie.laenge == 0 || !NimmSerie(serie.laenge)) return false;
        if (m_strSerie == "sieg") return serie.art == Ergebnis::Sieg;
        if (m_strSerie == "niederlage") return serie.art == Ergebnis::Niederlage;
        if (m_strSerie == "unentschieden")
            return serie.art == Ergebnis::Unentschieden && m_SerieSiege.Passt(serie.anzahl);
        // A run without defeat may consist of draws alone. The separate range limits the wins in
        // it: draw, win, draw, win has length 4 and 2 wins.
        if (m_strSerie == "ohne_niederlage")
            return serie.art != Ergebnis::Niederlage && m_SerieSiege.Passt(serie.anzahl);
        return serie.art != Ergebnis::Sieg && m_SerieNiederlagen.Passt(serie.anzahl);
    }

    // Goes through the club's history once, counting each kind of success over all seasons and
    // noting which of them belong to the season and the kind of the letter's match. The conditions
    // are then answered from these two maps.
    bool PruefeErfolge() const {
        using enum HistorienArt;
        std::vector<SHistorienEintrag> historie;
        if (const auto* statistik = VereinVon(m_pTeam)->GetStatistikVereinEwig()) statistik->GetHistorie(historie);
        std::map<HistorienArt, int> anzahl;
        std::map<HistorienArt, bool> aktuell;
        // A success is the news of the season in which the letter's match was played: a title is booked under the
        // season's year when its last match is over, a promotion or a relegation when the season ends on 30 June,
        // and until the next match the letter is still about the season's last.
        const int saison = GetSaisonjahr(CDatum::AusJulianisch(m_pSpiel->GetDatum()));
        for (const SHistorienEintrag& eintrag : historie) {
            ++anzahl[eintrag.Art];
            // A cup won is only news after a cup match, and a promotion, relegation or
            // championship only after a league match.
            const SpielTyp spielart =
                IstEinsVon(eintrag.Art, NationalerPokal, InternationalerPokal) ? SpielTyp::Pokal : SpielTyp::Liga;
            // Collected with "or", so that an entry from another season does not wipe out a hit.
            aktuell[eintrag.Art] |= eintrag.Saison == saison && m_pSpiel->GetArt() == spielart;
        }
        // The count includes the current success, so 1 means that it is the first of its kind.
        // Looking up a kind that the history lacks creates it with 0 and false, which is why the
        // maps are not constant.
        const auto errungen = [&](HistorienArt art) {
            return aktuell[art] && Passt(m_eErsterErfolg, anzahl[art] == 1);
        };
        // A championship counts here only together with a promotion in the same season, whereas a
        // cup counts by itself. The result matters only if the definition says something about a
        // first success.
        const bool erfolg = (errungen(Aufstieg) && errungen(Meisterschaft)) || errungen(NationalerPokal) ||
                            errungen(InternationalerPokal);
        return (m_eErsterErfolg == JaNein::Egal || erfolg) && Passt(m_eAufstieg, aktuell[Aufstieg]) &&
               Passt(m_eAbstieg, aktuell[Abstieg]);
    }

    bool SelectSubject(SMeldungData&) override {
        m_pTeam = UserProfis();
        m_pSpiel = m_pTeam ? Konkret(m_pTeam->GetLetztesSpiel()) : nullptr;
        // Each of the three pointers needs the one before it, so a missing team or match carries
        // through to a null opponent, and the one check below covers all of them.
        m_pGegner = m_pSpiel ? GegnerVon(m_pTeam, m_pSpiel) : nullptr;
        // A match at minute 0 has not been played, so there is nothing to write about. The checks
        // that need only the match and the league come first, and the facts are worked out just
        // for a match that passes them.
        if (!m_pGegner || m_pSpiel->GetMinute() == 0 || m_pSpiel->IsGewertet() || !PruefeErgebnis() ||
            !PruefeSpieltag(LigaVon(m_pTeam)))
            return false;
        // Has to precede PruefeFakten and everything in FillMeldung that asks for a side, since
        // all of it reads these facts.
        m_Fakten.Auswerten(*m_pSpiel);
        return PruefeFakten() && PruefeSerie() && Passt(m_eDerby, CTeam::IstDerby(m_pTeam, m_pGegner)) &&
               PruefeErfolge() && (!m_bTorschuetzenkoenig || !TorjaegerDer(LigaVon(m_pTeam)).empty());
    }

    // The players are added without a label, so the order of the calls alone tells them apart.
    // Inserting one moves all that follow.
    void AddBewertungen(CMeldung& meldung) const {
        const auto addNoten = [&](const SSpielberichtData::SNoten& noten) {
            meldung.AddSpieler(noten.Bester.spieler);
            meldung.AddSpieler(noten.Schlechtester.spieler);
        };
        meldung.AddSpieler(m_Fakten.GetStaerkster(Eigene()));
        meldung.AddSpieler(m_Fakten.GetSchwaechster(Eigene()));
        for (int teil = 0; teil < SSpielberichtData::ANZAHL_TEILE; ++teil)
            meldung.AddSpieler(m_Fakten.GetStaerksterJeTeil(Eigene(), teil));
        for (const int seite : {Eigene(), Fremde()}) {
            meldung.AddSpieler(m_Fakten.GetAuswahlAusBesten(seite).spieler);
            meldung.AddSpieler(m_Fakten.GetAuswahlAusSchlechtesten(seite).spieler);
        }
        // Each part of the team adds four players: the club's best and worst, then the opponent's
        // best and worst.
        for (int teil = 0; teil < SSpielberichtData::ANZAHL_TEILE; ++teil) {
            addNoten(m_Fakten.Seiten[Eigene()].NoteJeTeil[teil]);
            addNoten(m_Fakten.Seiten[Fremde()].NoteJeTeil[teil]);
        }
        for (const int seite : {Eigene(), Fremde()}) {
            meldung.AddSpieler(Lose(m_Fakten.GetEingesetzt(seite)));
            meldung.AddSpieler(Lose(m_Fakten.GetNichtEingesetzt(seite)));
        }
    }

    void AddElfmeter(CMeldung& meldung) const {
        for (const int seite : {Eigene(), Fremde()}) {
            meldung.AddSpieler(m_Fakten.GetElfmeterNichtVerwandeltSpielerA(seite));
            meldung.AddWert(m_Fakten.GetElfmeterNichtVerwandeltMinute(seite));
        }
        // The opponent comes first here, other than in the loop above. Making both loops alike
        // would swap the players and minutes of the two sides.
        for (const int seite : {Fremde(), Eigene()}) {
            meldung.AddSpieler(m_Fakten.GetElfmeterVerwandeltSpielerB(seite));
            meldung.AddWert(m_Fakten.GetElfmeterVerwandeltMinute(seite));
        }
        meldung.AddSpieler(m_Fakten.GetLetzterTorwart(Eigene()));
        meldung.AddSpieler(m_Fakten.GetLetzterTorwart(Fremde()));
    }

    /// A scorer of the league, its level, the level that the club is heading for and the one below.
    void AddLigastand(CMeldung& meldung) const {
        // Cannot be null here, because PruefeSpieltag has turned down a team without a league.
        const CLiga* liga = LigaVon(m_pTeam);
        const CVereinsbestandteileUser* stand = m_pTeam->GetUserBestandteile();
        const int stufe = liga->GetStufe();
        const bool abstieg = stand && stand->HatSaisonstand(Saisonstand::AbstiegEntschieden);
        const bool aufstieg = stand && stand->HatSaisonstand(Saisonstand::Tabellenfuehrer) && stufe > 0;
        meldung.AddSpieler(GenannterTorjaeger(liga));
        // Level 0 is the top, so a promotion lowers the number. On level 1 a certain relegation
        // gives 1, 2, 2, the lead of the table 1, 0, 2, and anything else 1, 1, 2. A leader on
        // level 0 has nowhere to rise to and gives 0, 0, 1.
        for (const int wert : {stufe, abstieg ? stufe + 1 : aufstieg ? stufe - 1 : stufe, stufe + 1})
            meldung.AddWert(wert);
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        const CVerein* verein = VereinVon(m_pTeam);
        meldung.AddSpielbericht(m_pSpiel);
        meldung.AddTeamMitVerein(m_pTeam);
        meldung.AddTeamMitVerein(m_pGegner);
        meldung.AddPerson(LokalerUser());
        meldung.AddAngestellte(verein, {AufgabenTyp::Praesident});
        meldung.AddTrainer(m_pGegner);
        meldung.AddAngestellte(VereinVon(m_pGegner), {AufgabenTyp::Praesident});
        // PruefeSerie has set this during the selection; 0 means that the definition asked for no
        // run.
        meldung.AddWert(m_iSerienLaenge);
        meldung.AddVerbandId(LandVon(verein) ? LandVon(verein)->GetVerbandId() : -1);
        meldung.AddLiga(LigaVon(m_pTeam));
        AddBewertungen(meldung);
        AddElfmeter(meldung);
        AddLigastand(meldung);
        for (const int seite : {Eigene(), Fremde()}) {
            meldung.AddSpieler(m_Fakten.GetTorschuetzenkoenig(seite));
            meldung.AddWert(m_Fakten.GetTorschuetzenkoenigTore(seite));
        }
        for (const int seite : {Eigene(), Fremde()}) meldung.AddSpieler(m_Fakten.GetLetzterTorschuetze(seite));
        SetzeBrief(meldung, daten, verein);
        return true;
    }

    JaNein m_eGewonnen{}, m_eVerloren{}, m_eElfmeterGegen{}, m_eElfmeterFuer{}, m_eVerschossenVerein{},
        m_eVerschossenGegner{};
    JaNein m_eEigentorVerein{}, m_eEigentorGegner{}, m_eDerby{}, m_eErsterErfolg{}, m_eAufstieg{}, m_eAbstieg{};
    JaNein m_eNational{}, m_eFavorit{}, m_eUnderdog{};
    SBereich m_ToreVerein, m_ToreGegner, m_Tordifferenz, m_Spieltag, m_Restspieltage, m_Entscheidung;
    SBereich m_ToreSpielerVerein, m_ToreSpielerGegner, m_Serie, m_SerieSiege, m_SerieNiederlagen;
    std::optional<SpielTyp> m_Spielart;
    std::optional<WetterTyp> m_Wetter;
    std::string m_strSerie;
    bool m_bTorschuetzenkoenig = false;

    CTeam* m_pTeam = nullptr;
    CTeam* m_pGegner = nullptr;
    CSpielbericht* m_pSpiel = nullptr;
    int m_iSerienLaenge = 0;
    SSpielberichtData m_Fakten;
};

} // namespace

// Both letters are found only through these keys, which have to match the words by which the
// creators are asked for.
void RegistriereFancorner(CreatorMap& creators) {
    RegisterCreator<CMeldungCreatorFancornerAllgemein>(creators, "fancorner_allgemein");
    RegisterCreator<CMeldungCreatorFancornerSpielbericht>(creators, "fancorner_spielbericht");
}
