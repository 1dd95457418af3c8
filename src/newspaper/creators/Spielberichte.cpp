// The front-page match report and the short one.

#include "newspaper/SpielberichtData.h"
#include "newspaper/Themen.h"
#include "spielkern/SpielEreignisse.h"

using namespace NZeitung;

namespace {

using enum SSpielberichtData::Perspektive;

/// The side's players who were missing before the match, suspended or injured.
int Ausfaelle(const SSpielberichtData& fakten, int seite) {
    // A player who stood in both lists would count twice, since the two sizes are simply added.
    return static_cast<int>(fakten.GetAusfallGesperrtVorher(seite).size() +
                            fakten.GetAusfallVerletztVorher(seite).size());
}

// Adds the yes/no answer of each card as 1 or 0, so three cards with one sending-off among them
// give 1.
int ZaehleVerweise(const CSpielbericht& spiel) {
    int verweise = 0;
    spiel.FuerJedes<NSpielberechnung::CSpielerKarte>([&](const auto& karte) { verweise += karte.IstPlatzverweis(); });
    return verweise;
}

/// The goals of the side that scored more, and of the other; on a draw both are the same.
int GetToreGewinner(const CSpielbericht& spiel) { return std::max(spiel.GetToreTeam1(), spiel.GetToreTeam2()); }
// With the score 1:3 the pair of helpers gives 3 and 1, whichever side was at home.
int GetToreVerlierer(const CSpielbericht& spiel) { return std::min(spiel.GetToreTeam1(), spiel.GetToreTeam2()); }

/// The home side, the away side, the winner and the loser; a draw counts for the home side.
std::array<CTeam*, 4> BeteiligteTeams(const CSpielbericht& spiel) {
    // The comparison gives 0 or 1 and serves directly as the side's index: 1:3 gives 1, the away
    // side, while 2:2 gives 0. The loser is then the other index, 1 - sieger.
    const int sieger = spiel.GetToreTeam2() > spiel.GetToreTeam1();
    // Callers rely on this order. The short report unpacks the array by position, and both reports
    // add their teams in the same sequence.
    return {spiel.GetTeam1(), spiel.GetTeam2(), spiel.GetTeam(sieger), spiel.GetTeam(1 - sieger)};
}

/// What a building block of the report asks of a match.
class CSpielBedingungen {
public:
    // Reads the conditions of one block once, so that the same object can be tested against many
    // matches without parsing again. The two ranges written with -1 have just one given bound:
    // "spitzenspiel" is an upper limit, "spieler_mit_toren" a lower one.
    explicit CSpielBedingungen(CBedingungen b)
        : m_Spitzenspiel{-1, b.Ganzzahl("spitzenspiel")}, m_Spieltag(b.Bereich("spieltag_min", "spieltag_max")),
          m_SpieltagEnde(b.Bereich("spieltag_ende_min", "spieltag_ende_max")),
          m_Tore(b.Bereich("tore_min", "tore_max")),
          m_Verweise(b.Bereich("verweise_min", "verweise_max")), m_SpielerMitToren{b.Ganzzahl("spieler_mit_toren"), -1},
          m_Tordifferenz(b.Bereich("tordifferenz_min", "tordifferenz_max")),
          m_AusfaelleHeim(b.Bereich("ausfall_beste18_vor_heim_min", "ausfall_beste18_vor_heim_max")),
          m_AusfaelleGast(b.Bereich("ausfall_beste18_vor_auswaerts_min", "ausfall_beste18_vor_auswaerts_max")),
          m_ToreGewinner(b.Bereich("tore_gewinner_min", "tore_gewinner_max")),
          m_ToreVerlierer(b.Bereich("tore_verlierer_min", "tore_verlierer_max")),
          m_Entscheidung(b.Bereich("entscheidung_minute_min", "entscheidung_minute_max")),
          m_MinuteGewinner(b.Bereich("tore_gewinner_minute_min", "tore_gewinner_minute_max")),
          m_MinuteVerlierer(b.Bereich("tore_verlierer_minute_min", "tore_verlierer_minute_max")),
          m_VerletzteHeim(b.Bereich("verletzungen_heim_min", "verletzungen_heim_max")),
          m_VerletzteGast(b.Bereich("verletzungen_auswaerts_min", "verletzungen_auswaerts_max")),
          m_Verletzungen(b.Bereich("verletzungen_min", "verletzungen_max")),
          m_ErsteTore(b.Bereich("gewinner_erzielt_erste_tore_min", "gewinner_erzielt_erste_tore_max")),
          m_eUnentschieden(b.Wahl("unentschieden")), m_eErzrivalen(b.Wahl("erzrivalen")), m_eUser(b.Wahl("user")),
          m_eSiegNachRueckstand(b.Wahl("sieg_nach_rueckstand")),
          m_iPlatzGewinner(ParseWettbewerb(b.Text("tabellenplatz_gewinner_min", "egal"))),
          m_iPlatzVerlierer(ParseWettbewerb(b.Text("tabellenplatz_verlierer_min", "egal"))),
          m_fSpielerMitNote(b.Kommazahl("spieler_mit_note")) {}

    // Tells whether the block fits the match. The facts must already have been evaluated for this
    // same match, because the score comes from one argument and the course of play from the other.
    bool PruefeSpiel(const CSpielbericht& spiel, const SSpielberichtData& fakten) const {
        // Matches outside a league get no league here and therefore fit no block.
        const CLiga* liga = spiel.GetArt() == SpielTyp::Liga ? PerId<CLiga>(spiel.GetWettbewerbId()) : nullptr;
        // The league pointer is tested first, since the next operand dereferences it.
        return liga && PasstPaarung(spiel, *liga) && PasstErgebnis(spiel, fakten) && PassenSpieler(spiel, fakten) &&
               PasstVerlauf(fakten);
    }

private:
    // Checks what was known before kick-off: table places, matchday, rivalry and whether the
    // user's club takes part.
    bool PasstPaarung(const CSpielbericht& spiel, const CLiga& liga) const {
        // For the table places a draw counts for the away side.
        const int siegerSeite = spiel.GetToreTeam1() > spiel.GetToreTeam2() ? 0 : 1;
        // At 1:1 siegerSeite is 1, so the away side is held against the winner's table condition
        // and the home side against the loser's.
        const CTeam* sieger = spiel.GetTeam(siegerSeite);
        const CTeam* verlierer = spiel.GetTeam(1 - siegerSeite);
        const CVerein* a = VereinVon(sieger);
        const CVerein* b = VereinVon(verlierer);
        // Rounds count from 0 and the conditions from 1, so round 0 is matchday 1.
        const int spieltag = spiel.GetRunde() + 1;
        // Both clubs must be tested before the rivalry check further down, which dereferences
        // them. The end-of-season range is held against the matchdays still to come: with 34 in
        // the league and round 30, matchday 31 leaves 3. For a rivalry it is enough that one of
        // the clubs names the other.
        return a && b && m_Spitzenspiel.Passt(Tabellenplatz(sieger) + Tabellenplatz(verlierer)) &&
               m_Spieltag.Passt(spieltag) && m_SpieltagEnde.Passt(liga.GetAnzahlSpieltage(false) - spieltag) &&
               PasstTabellenplatz(&liga, sieger, m_iPlatzGewinner) &&
               PasstTabellenplatz(&liga, verlierer, m_iPlatzVerlierer) &&
               Passt(m_eErzrivalen, a->GetErzRivale() == b->GetId() || b->GetErzRivale() == a->GetId()) &&
               Passt(m_eUser, IstEinsVon(UserVerein(), a, b));
    }

    bool PasstErgebnis(const CSpielbericht& spiel, const SSpielberichtData& fakten) const {
        // For 3:1 the checks below see 4 goals in total, a difference of 2, and 3 and 1 for the
        // two sides. At 2:2 the difference is 0 and both sides have 2.
        const int mehr = GetToreGewinner(spiel);
        const int weniger = GetToreVerlierer(spiel);
        return m_Tore.Passt(mehr + weniger) && Passt(m_eUnentschieden, fakten.IstUnentschieden()) &&
               m_Tordifferenz.Passt(mehr - weniger) && m_ToreGewinner.Passt(mehr) && m_ToreVerlierer.Passt(weniger);
    }

    bool PassenSpieler(const CSpielbericht& spiel, const SSpielberichtData& fakten) const {
        // Takes the smaller value of the two sides' picks. It is stored in hundredths, so 150 is
        // compared as 1.5 and passes a limit of 2.0; a limit of 0 or less switches the test off.
        const int note = std::min(fakten.GetAuswahlAusBesten(HEIM).wert, fakten.GetAuswahlAusBesten(GAST).wert);
        return m_Verweise.Passt(ZaehleVerweise(spiel)) &&
               (m_fSpielerMitNote <= 0 || note / 100.0f <= m_fSpielerMitNote) &&
               m_SpielerMitToren.Passt(
                   std::max(fakten.GetTorschuetzenkoenigTore(HEIM), fakten.GetTorschuetzenkoenigTore(GAST))) &&
               m_AusfaelleHeim.Passt(Ausfaelle(fakten, HEIM)) && m_AusfaelleGast.Passt(Ausfaelle(fakten, GAST)) &&
               m_VerletzteHeim.Passt(std::ssize(fakten.GetVerletztImSpiel(HEIM))) &&
               m_VerletzteGast.Passt(std::ssize(fakten.GetVerletztImSpiel(GAST))) &&
               m_Verletzungen.Passt(spiel.GetAnzahlVerletzungen());
    }

    /// These conditions speak of a winner, so a draw meets none of them.
    bool PasstVerlauf(const SSpielberichtData& fakten) const {
        // A draw passes when none of these conditions is set. The check has to come first, because
        // the facts read below belong to a winner and a loser.
        if (fakten.IstUnentschieden())
            return !m_Entscheidung.Gesetzt() && m_eSiegNachRueckstand == JaNein::Egal && !m_MinuteGewinner.Gesetzt() &&
                   !m_MinuteVerlierer.Gesetzt() && !m_ErsteTore.Gesetzt();
        return m_Entscheidung.Passt(fakten.GetEntscheidungMinute()) &&
               Passt(m_eSiegNachRueckstand, fakten.IstSiegNachRueckstand()) &&
               m_MinuteGewinner.Passt(fakten.GetErstesTorMinute(GEWINNER)) &&
               m_MinuteVerlierer.Passt(fakten.GetErstesTorMinute(VERLIERER)) &&
               m_ErsteTore.Passt(fakten.GetToreVorGegentor(GEWINNER));
    }

    // Members are initialised in the order of these declarations, not in that of the constructor's
    // list. No initialiser reads another member, so the order is free as long as that stays true.
    SBereich m_Spitzenspiel, m_Spieltag, m_SpieltagEnde, m_Tore, m_Verweise, m_SpielerMitToren, m_Tordifferenz;
    SBereich m_AusfaelleHeim, m_AusfaelleGast, m_ToreGewinner, m_ToreVerlierer, m_Entscheidung, m_MinuteGewinner;
    SBereich m_MinuteVerlierer, m_VerletzteHeim, m_VerletzteGast, m_Verletzungen, m_ErsteTore;
    JaNein m_eUnentschieden, m_eErzrivalen, m_eUser, m_eSiegNachRueckstand;
    // Both table place conditions come from text, with "egal" as the fallback when none is given.
    int m_iPlatzGewinner;
    int m_iPlatzVerlierer;
    float m_fSpielerMitNote;
};

/// A match of the manager's league, told with a heading and three or four blocks of text from groups of their own.
class CMeldungCreatorHeadlineSpielbericht final : public CMeldungCreator {
    // The position carries meaning: entry 0 supplies heading and subheading, the others supply
    // running text in this order, and the last entry is the optional one. A new block placed at
    // the end would take over that optional role.
    static constexpr const char* BAUSTEINE[] = {
        "headline_spielbericht_ueberschrift", "headline_spielbericht_textbaustein_1",
        "headline_spielbericht_textbaustein_2", "headline_spielbericht_textbaustein_3",
        "headline_spielbericht_textbaustein_4"};
    static constexpr std::size_t ANZAHL = std::size(BAUSTEINE);
    static constexpr std::size_t EINTRAEGE = 4;
    static constexpr std::size_t AUSFAELLE = 5;

    // One match that can be reported, together with the blocks that fit it. It is filled while the
    // priority is determined and read again when the report is written.
    struct SHeadlineKandidat {
        CSpielbericht* m_pSpiel = nullptr;
        /// For each block, the fitting definitions by priority.
        std::array<std::map<std::uint8_t, std::vector<const SMeldungData*>>, ANZAHL> m_Bausteine;
    };

    void Reset() override { m_Kandidaten.clear(); }

    /// The search for a match: the report ranks as high as the best block found so far.
    std::uint8_t GetPrioritaet(SMeldungData& daten) override {
        // A repeated call must not mix its finds with the matches of an earlier one.
        m_Kandidaten.clear();
        SZeitungData& zeitung = ZeitungsDaten();
        // The conditions are parsed here, before the loop over the matches, so each definition is
        // read once however many matches there are.
        std::array<std::vector<std::pair<const SMeldungData*, CSpielBedingungen>>, ANZAHL> bausteine;
        for (std::size_t i = 0; i < ANZAHL; ++i) {
            SGroupData* const gruppe = zeitung.FindeGruppe(BAUSTEINE[i]);
            // Without one of the groups no report can be built. The candidates are still empty at
            // this point, so SelectSubject will then refuse.
            if (!gruppe) return daten.m_cPrioritaet;
            for (SMeldungData* baustein : gruppe->Alle())
                if (baustein->IstVerfuegbar(zeitung.m_iAusgabe))
                    bausteine[i].emplace_back(baustein, CBedingungen(*baustein));
        }

        std::uint8_t beste = INT8_MAX;
        for (CSpielbericht* spiel : SpieleVon(LigaVon(UserProfis()))) {
            // Leaves out matches that stand at minute 0 and those marked as gewertet.
            if (spiel->GetMinute() == 0 || spiel->IsGewertet()) continue;
            SSpielberichtData fakten;
            // One evaluation per match serves every block tested below.
            fakten.Auswerten(*spiel);
            SHeadlineKandidat kandidat{spiel, {}};
            for (std::size_t i = 0; i < ANZAHL; ++i) {
                for (const auto& [baustein, bedingungen] : bausteine[i]) {
                    if (!bedingungen.PruefeSpiel(*spiel, fakten)) continue;
                    // The map is sorted by priority, so FillMeldung finds the best-ranked
                    // definitions of a block at begin().
                    kandidat.m_Bausteine[i][baustein->m_cPrioritaet].push_back(baustein);
                    beste = std::min(beste, baustein->m_cPrioritaet);
                }
            }
            // Only the last block may be missing.
            if (std::none_of(kandidat.m_Bausteine.begin(), kandidat.m_Bausteine.end() - 1,
                             [](const auto& b) { return b.empty(); }))
                m_Kandidaten[beste].push_back(std::move(kandidat));
        }
        return m_Kandidaten.empty() ? daten.m_cPrioritaet : m_Kandidaten.begin()->first;
    }

    // FillMeldung takes the first map entry without a check of its own, so it depends on this
    // answer and on GetPrioritaet having run before.
    bool SelectSubject(SMeldungData&) override { return !m_Kandidaten.empty(); }

    /// Every list has a fixed number of places, so that the texts can refer to them.
    static void AddEintraege(CMeldung& meldung, SSpielberichtData::Eintraege eintraege) {
        // Works on its own copy, as the parameter is passed by value. Longer lists are cut to four
        // entries and shorter ones filled with default entries: two scorers give two real and two
        // empty places.
        eintraege.resize(EINTRAEGE);
        for (const auto& [spieler, minute] : eintraege) {
            meldung.AddSpieler(spieler);
            meldung.AddWert(minute);
        }
    }

    // The order of the calls decides which place a player gets, so moving one shifts everything
    // behind it. In total 52 player entries are added: 2 single ones, 10 missing players, 16
    // scorers, 4 suspended, 16 injured and 4 reserved.
    static void AddSpielerlisten(CMeldung& meldung, const SSpielberichtData& fakten) {
        const bool heimNoteHoeher = fakten.GetAuswahlAusBesten(HEIM).wert > fakten.GetAuswahlAusBesten(GAST).wert;
        meldung.AddSpieler(fakten.GetAuswahlAusBesten(heimNoteHoeher ? HEIM : GAST).spieler);
        // With equal goals the away side's top scorer is named.
        const bool heimMehrTore = fakten.GetTorschuetzenkoenigTore(HEIM) > fakten.GetTorschuetzenkoenigTore(GAST);
        meldung.AddSpieler(fakten.GetTorschuetzenkoenig(heimMehrTore ? HEIM : GAST));
        for (const int seite : {HEIM, GAST}) {
            // This is a copy, so that appending the injured leaves the facts unchanged.
            std::vector<CSpieler*> fehlende = fakten.GetAusfallGesperrtVorher(seite);
            const std::vector<CSpieler*>& verletzte = fakten.GetAusfallVerletztVorher(seite);
            fehlende.insert(fehlende.end(), verletzte.begin(), verletzte.end());
            // The suspended stand in front, so the injured are cut first: three suspended and four
            // injured make seven, and the last two injured drop out. A shorter list is filled up
            // with null pointers.
            fehlende.resize(AUSFAELLE);
            for (const CSpieler* spieler : fehlende) meldung.AddSpieler(spieler);
        }
        constexpr int SEITEN[] = {HEIM, GAST, GEWINNER, VERLIERER};
        for (const int seite : SEITEN) AddEintraege(meldung, fakten.GetTorschuetzen(seite));
        AddEintraege(meldung, fakten.GetGesperrtAlle());
        for (const int seite : SEITEN) AddEintraege(meldung, fakten.GetVerletztImSpiel(seite));
        // The last places of the list are kept for the texts, and no fact fills them.
        for (std::size_t i = 0; i < EINTRAEGE; ++i) meldung.AddSpielerId(-1);
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        // The lowest key is the best rank, and one match is picked from its list.
        const SHeadlineKandidat kandidat = Lose(m_Kandidaten.begin()->second);
        // Just the last block can be empty, so this list has four or five entries and index 0 is
        // certain to be the heading.
        std::vector<const SMeldungData*> bausteine;
        for (const auto& passende : kandidat.m_Bausteine)
            if (!passende.empty()) bausteine.push_back(Lose(passende.begin()->second));

        const std::array<CTeam*, 4> teams = BeteiligteTeams(*kandidat.m_pSpiel);
        meldung.AddSpielbericht(kandidat.m_pSpiel);
        // The four entries name two teams twice, once by side and once by result, so a text can
        // refer to either role. Trainers follow in a loop of their own and thus keep the same
        // order.
        for (const CTeam* team : teams) {
            meldung.AddTeamMitVerein(team);
            meldung.AddAngestellte(VereinVon(team), {AufgabenTyp::Praesident});
        }
        for (const CTeam* team : teams) meldung.AddTrainer(team);
        // The candidate keeps no facts, so they are evaluated again for the chosen match.
        SSpielberichtData fakten;
        fakten.Auswerten(*kandidat.m_pSpiel);
        AddSpielerlisten(meldung, fakten);

        const std::u16string vorlage = LoseText(daten, "template");
        // Three parts go to the template in this order: heading, subheading and an empty third
        // part that collects the running text.
        std::vector<std::u16string> teile{LoseText(*bausteine[0], "heading"), LoseText(*bausteine[0], "subheading"),
                                          u""};
        // The texts are joined without a separator, so any space or break between them has to come
        // from the texts themselves.
        for (std::size_t i = 1; i < bausteine.size(); ++i) teile.back() += LoseText(*bausteine[i], "text");
        meldung.SetText(ReplacePlatzhalter(vorlage, teile));
        return true;
    }

    std::map<std::uint8_t, std::vector<SHeadlineKandidat>> m_Kandidaten;
};

// A short report on one match from the leagues open to this edition. ReadConditions fills the
// members, SelectSubject uses them to choose a match, and FillMeldung writes about that match.
class CMeldungCreatorSpielberichtKlein final : public CMeldungCreator {
    void ReadConditions(CBedingungen b) override {
        m_eGewinnerMeister = b.Wahl("gewinner_meister");
        m_eVerliererMeister = b.Wahl("verlierer_meister");
        m_eHeimspielGewinner = b.Wahl("heimspiel_gewinner");
        m_eHeimspielVerlierer = b.Wahl("heimspiel_verlierer");
        m_eUnentschieden = b.Wahl("unentschieden");
        m_fSpielnoteMin = b.Kommazahl("spielnote_min");
        m_iLigaMax = b.Ganzzahl("liga_max");
        // Sets the upper bound alone; the lower one keeps its default. For the matchday below it
        // is the other way round.
        m_Spitzenspiel.max = b.Ganzzahl("spitzenspiel");
        m_Renomee = b.Bereich("renomee_national_min", "renomee_national_max");
        m_Tore = b.Bereich("tore_min", "tore_max");
        m_Spieltag.min = b.Ganzzahl("spieltag_min");
    }

    bool PruefeSpiel(const CSpielbericht* spiel) const {
        const auto [heim, gast, sieger, verlierer] = BeteiligteTeams(*spiel);
        const bool remis = spiel->GetToreTeam1() == spiel->GetToreTeam2();
        // A wish about winner or loser cannot be met by a draw, although BeteiligteTeams names the
        // home side as winner then. Without this guard a 1:1 would pass as a home win.
        const auto passtZumSieger = [remis](JaNein wunsch, bool wert) {
            return wunsch == JaNein::Egal || (!remis && Passt(wunsch, wert));
        };
        // Both teams must be checked first, because their category is read further down. The grade
        // is stored in hundredths: 350 counts as 3.5 and passes a minimum of 3.0, while a minimum
        // of 0 or less switches the test off.
        return heim && gast && spiel->GetMinute() != 0 && Passt(m_eUnentschieden, remis) &&
               (m_fSpielnoteMin <= 0 || spiel->GetSpielnoteBerechnet(spiel->GetMinute()) / 100.0f >= m_fSpielnoteMin) &&
               m_Tore.Passt(spiel->GetToreTeam1() + spiel->GetToreTeam2()) &&
               m_Renomee.Passt((heim->GetVereinsKategorie() + gast->GetVereinsKategorie()) / 2) &&
               passtZumSieger(m_eHeimspielVerlierer, verlierer == heim) &&
               passtZumSieger(m_eHeimspielGewinner, sieger == heim) &&
               m_Spitzenspiel.Passt(Tabellenplatz(heim) + Tabellenplatz(gast)) &&
               passtZumSieger(m_eGewinnerMeister, Vorjahresplatz(sieger) == 0) &&
               passtZumSieger(m_eVerliererMeister, Vorjahresplatz(verlierer) == 0);
    }

    bool SelectSubject(SMeldungData& daten) override {
        std::vector<CSpielbericht*> kandidaten;
        for (const CLiga* liga : LigenDerAusgabe(CBedingungen(daten).Land("spielbar_nichtuser"))) {
            // The matchday tested is the league's current one, not the round of the single match.
            if (!liga->LaeuftSaison() || !m_Spieltag.Passt(liga->GetAktuellerSpieltag()) ||
                !LigaStufeIst(liga, m_iLigaMax))
                continue;
            for (CSpielbericht* spiel : SpieleVon(liga))
                if (PruefeSpiel(spiel)) kandidaten.push_back(spiel);
        }
        // The matches of all suitable leagues are in one list, so a single one is chosen across
        // them. With no candidate the result is a null pointer, and the report is dropped.
        m_pSpiel = Lose(kandidaten);
        return m_pSpiel != nullptr;
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.AddSpielbericht(m_pSpiel);
        // Adds home, away, winner and loser in that order; at a draw the home side also fills the
        // winner's place.
        for (const CTeam* team : BeteiligteTeams(*m_pSpiel)) meldung.AddTeamMitVerein(team);
        // A match outside a league still gets an entry, with -1 as its id.
        meldung.AddLigaId(m_pSpiel->GetArt() == SpielTyp::Liga ? m_pSpiel->GetWettbewerbId() : -1);
        // The country is that of the home team, which PruefeSpiel has already found to exist.
        meldung.AddLand(m_pSpiel->GetTeam1()->GetLand());
        meldung.SetText(SetzeKurzmeldung(daten));
        return true;
    }

    JaNein m_eGewinnerMeister{}, m_eVerliererMeister{}, m_eHeimspielGewinner{}, m_eHeimspielVerlierer{},
        m_eUnentschieden{};
    /// A higher grade is a worse one.
    float m_fSpielnoteMin = -1;
    /// The exact division.
    int m_iLigaMax = -1;
    SBereich m_Spitzenspiel, m_Renomee, m_Tore, m_Spieltag;
    // Set by SelectSubject and dereferenced without a check in FillMeldung, which may therefore
    // run only after a successful selection.
    CSpielbericht* m_pSpiel = nullptr;
};

} // namespace

// Ties each creator to the name under which it is entered in the map.
void RegistriereSpielberichte(CreatorMap& creators) {
    RegisterCreator<CMeldungCreatorHeadlineSpielbericht>(creators, "headline_spielbericht");
    RegisterCreator<CMeldungCreatorSpielberichtKlein>(creators, "aktuelles_spielbericht");
}
