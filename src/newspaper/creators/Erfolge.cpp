// Titles and awards.

#include "contracts/SpielerVertrag.h"
#include "cups/Pokal.h"
#include "match/Aufstellung.h"
#include "newspaper/Themen.h"
#include "people/Trainer.h"
#include "spielkern/IStatistikLand.h"
#include "spielkern/IStatistikLigaSaison.h"
#include "spielkern/IStatistikVereinEwig.h"
#include "statistics/StatistikSpielerEwig.h"

using namespace NZeitung;

namespace {

// Puts a won title on the front page. SelectSubject collects pairs of match and winner for the
// kind of success that ReadConditions took, and draws one of them into m_stErfolg; FillMeldung
// then writes that draw. It uses the drawn match without a check, so it may only run after
// SelectSubject has returned true.
class CMeldungCreatorHeadlineErfolg final : public CMeldungCreator {
    struct SErfolg {
        CSpielbericht* spiel = nullptr;
        CTeam* sieger = nullptr;
        CTeam* zweiter = nullptr;
    };
    using Erfolge = std::vector<SErfolg>;

    // The text of "erfolg" is compared with fixed words in SelectSubject. A word that is not among
    // them collects no candidate, so the item is dropped without an error.
    void ReadConditions(CBedingungen b) override {
        m_eVorzeitig = b.Wahl("vorzeitig");
        m_ErfolgAnzahl = b.Bereich("erfolg_anzahl_min", "erfolg_anzahl_max");
        m_strErfolg = b.EigenerText("erfolg");
    }

    // Without a range every team passes, even one that has no club or no statistics. Once a range
    // is set, a team whose titles cannot be counted fails.
    bool ErfolgsAnzahlPasst(const CTeam* team, HistorienArt art, int wettbewerbId) const {
        if (!m_ErfolgAnzahl.Gesetzt()) return true;
        const IStatistikVereinEwig* statistik = VereinVon(team) ? VereinVon(team)->GetStatistikVereinEwig() : nullptr;
        return statistik && m_ErfolgAnzahl.Passt(statistik->GetAnzahlTitel(art, wettbewerbId));
    }

    // Whether the title is certain is asked of the table as it stands now, not as it stood after
    // the match. Each listed match of the champion therefore becomes a candidate of its own, and
    // the draw decides which one is reported.
    void ErfolgMeisterKandidaten(const CLiga* liga, Erfolge& erfolge) const {
        const std::vector<CSpielbericht*> spiele = SpieleVon(liga);
        for (auto spiel = spiele.rbegin(); spiel != spiele.rend(); ++spiel) {
            // Rounds count from zero. In a league of 34 matchdays the last one is round 33, and 33
            // + 1 equals 34, so it is not early; a title in round 32 is.
            if (!Passt(m_eVorzeitig, (*spiel)->GetRunde() + 1 != liga->GetAnzahlSpieltage(false))) continue;
            // Places count from zero as well, so place 1 is the runner-up.
            for (CTeam* team : {(*spiel)->GetTeam1(), (*spiel)->GetTeam2()})
                if (team && liga->PruefeMeisterschaft(team->GetId()) == PlatzStatus::Sicher &&
                    ErfolgsAnzahlPasst(team, HistorienArt::Meisterschaft, liga->GetId()))
                    erfolge.push_back({*spiel, team, liga->GetTeamAufPlatzierung(1)});
        }
    }

    /// Until its final a cup still names last season's finalists.
    void SammleKandidaten(const CPokal* pokal, const Laender& scope, Erfolge& erfolge) const {
        // The check for a missing cup stands here so that SelectSubject can hand over whatever its
        // lookup by type or country returns.
        if (!pokal || !pokal->IstBeendet()) return;
        CTeam* const sieger = PerId<CTeam>(pokal->GetTitelverteidiger());
        CTeam* const zweiter = PerId<CTeam>(pokal->GetVorjahresfinalist());
        // One finalist from the wanted countries is enough. A final that a home team lost to a
        // foreign one is still reported.
        if (!sieger || !zweiter || (!LandInScope(sieger->GetLand(), scope) && !LandInScope(zweiter->GetLand(), scope)))
            return;
        // Only the winner's titles are counted; the runner-up's number plays no part. The kind of
        // cup selects the matching history, because national and international cups are booked
        // separately.
        if (!ErfolgsAnzahlPasst(
                sieger, pokal->IstInternational() ? HistorienArt::InternationalerPokal : HistorienArt::NationalerPokal,
                pokal->GetId()))
            return;
        std::vector<ISpielbericht*> spiele;
        GetSpielberichte().GetPokalSpieleGespielt(pokal->GetId(), spiele);
        for (auto spiel = spiele.rbegin(); spiel != spiele.rend(); ++spiel) {
            // The pairing only carries the two team IDs for Enthaelt, so it does not matter who
            // played at home. A pair that met twice in this cup is entered with both matches.
            const SPaarung paarung{0, (*spiel)->GetTeam1Id(), (*spiel)->GetTeam2Id()};
            if (paarung.Enthaelt(sieger->GetId()) && paarung.Enthaelt(zweiter->GetId()))
                erfolge.push_back({Konkret(*spiel), sieger, zweiter});
        }
    }

    // The international cups are looked up once and filtered by the finalists' countries, while
    // championships and national cups are gathered country by country. An empty list must give
    // false, since the draw then holds no match for FillMeldung to use.
    bool SelectSubject(SMeldungData& daten) override {
        const Laender scope = GetScopeLaender(CBedingungen(daten).EigenerText("land", "user"));
        Erfolge erfolge;
        if (m_strErfolg == "imce") SammleKandidaten(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague), scope, erfolge);
        if (m_strErfolg == "ivpe") SammleKandidaten(CPokal::GetPokalByTyp(PokalTyp::UEFACup), scope, erfolge);
        if (m_strErfolg == "iqpe") SammleKandidaten(CPokal::GetPokalByTyp(PokalTyp::UICup), scope, erfolge);
        for (const CLand* land : LaenderDerAusgabe(scope)) {
            if (m_strErfolg == "meister") ErfolgMeisterKandidaten(land->GetErsteLiga(), erfolge);
            if (m_strErfolg == "pokal") SammleKandidaten(CLand::GetNationalerPokal(land, false), scope, erfolge);
        }
        // A championship names the team in second place only when the league has one; the item writes -1 without.
        m_stErfolg = Lose(erfolge);
        return !erfolge.empty();
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        // The loop does not skip a missing runner-up. His calls are still made, so that what is
        // added afterwards keeps its place in the item.
        for (const CTeam* team : {m_stErfolg.sieger, m_stErfolg.zweiter}) {
            meldung.AddTeamMitVerein(team);
            meldung.AddTrainer(team);
            meldung.AddAngestellte(VereinVon(team), {AufgabenTyp::Praesident, AufgabenTyp::Manager});
        }
        meldung.AddSpielbericht(m_stErfolg.spiel);
        // A cup match adds -1 rather than nothing, because its competition ID would otherwise be
        // taken for a league's.
        meldung.AddLigaId(m_stErfolg.spiel->GetArt() == SpielTyp::Liga ? m_stErfolg.spiel->GetWettbewerbId() : -1);
        meldung.SetText(SetzeSchlagzeile(daten));
        return true;
    }

    std::string m_strErfolg;
    JaNein m_eVorzeitig{};
    SBereich m_ErfolgAnzahl;
    SErfolg m_stErfolg;
};

/// The years in which somebody won an award.
using Jahre = std::vector<int>;

// Each year holds its awards as bits of one number. A year in which a player won two awards
// therefore appears in the list of either one. Without a player or his statistics the list is
// empty, which counts as no title.
Jahre EhrungenVon(const CSpieler* spieler, JahresEhrung ehrung) {
    const CStatistikSpielerEwig* statistik = spieler ? spieler->GetStatistikSpielerEwig() : nullptr;
    Jahre jahre;
    if (!statistik) return jahre;
    for (const auto& [jahr, ehrungen] : statistik->Werte().JahresEintraege)
        if (ehrungen & static_cast<std::uint8_t>(ehrung)) jahre.push_back(jahr);
    return jahre;
}

// Unlike the players' years, these come from the country's record and not from the person's.
// Elections that the present holder won in another country are not counted. The country must not
// be null.
Jahre WahlenZumTrainerDesJahres(const CLand* land) {
    std::vector<STrainerDesJahres> wahlen;
    if (const IStatistikLand* statistik = land->GetStatistik()) statistik->GetTrainerDesJahres(wahlen);
    Jahre jahre;
    for (const STrainerDesJahres& wahl : wahlen)
        if (wahl.TrainerId == land->GetTrainerDesJahres()) jahre.push_back(wahl.Saison);
    return jahre;
}

/// A country's awards, in the week of the first Sunday from 3 July.
class CMeldungCreatorFussballerDesJahres final : public CMeldungCreator {
    void ReadConditions(CBedingungen b) override {
        m_TitelSpieler = b.Bereich("titel_spieler_min", "titel_spieler_max");
        m_TitelTrainer = b.Bereich("titel_trainer_min", "titel_trainer_max");
        m_TitelTorschuetzenkoenig = b.Bereich("titel_torschuetzenkoenig_min", "titel_torschuetzenkoenig_max");
        m_eErneutTrainerDesJahres = b.Wahl("erneut_trainer_des_jahres");
        m_eErneutSpielerDesJahres = b.Wahl("erneut_spieler_des_jahres");
    }

    // The wish about the current year is only looked at when a range is set. With awards in 2003
    // and 2005, and 2005 as the current year, the range is tested against 2 and the question about
    // the current year is answered with yes.
    static bool TitelPassen(SBereich titel, JaNein erneut, const Jahre& jahre) {
        return !titel.Gesetzt() ||
               (titel.Passt(static_cast<double>(jahre.size())) && Passt(erneut, Enthaelt(jahre, Heute().GetJahr())));
    }

    // The item reports all three awards together, so a country that lacks one of them, or has no
    // first league to draw a team from, is ruled out. An ID of -1 stands for none.
    bool LandPasst(const CLand* land) const {
        if (IstEinsVon(-1, land->GetErsteLigaId(), land->GetSpielerDesJahres(), land->GetTrainerDesJahres(),
                       land->GetTorschuetzenkoenig()))
            return false;
        return TitelPassen(m_TitelSpieler, m_eErneutSpielerDesJahres,
                           EhrungenVon(PerId<CSpieler>(land->GetSpielerDesJahres()), JahresEhrung::SpielerDesJahres)) &&
               TitelPassen(
                   m_TitelTorschuetzenkoenig, JaNein::Egal,
                   EhrungenVon(PerId<CSpieler>(land->GetTorschuetzenkoenig()), JahresEhrung::Torschuetzenkoenig)) &&
               TitelPassen(m_TitelTrainer, m_eErneutTrainerDesJahres, WahlenZumTrainerDesJahres(land));
    }

    bool SelectSubject(SMeldungData& daten) override {
        // The window covers eight days, both Sundays included. If the Sunday falls on 5 July, the
        // days from 5 to 12 July give 0 to 7 and pass; 4 July gives -1 and 13 July gives 8.
        const int tag = Heute() - SonntagImJuli(3);
        if (tag < 0 || tag > 7) return false;
        std::vector<CLand*> laender =
            LaenderDerAusgabe(GetScopeLaender(CBedingungen(daten).EigenerText("land", "user")));
        // Unfit countries are removed before the draw, so that it cannot land on one while another
        // would do. With none left the draw gives null, and the item is dropped.
        std::erase_if(laender, [this](const CLand* land) { return !LandPasst(land); });
        m_pLand = Lose(laender);
        if (!m_pLand) return false;
        m_pTrainer = PerId<CTrainer>(m_pLand->GetTrainerDesJahres());
        m_pSpielerDesJahres = PerId<CSpieler>(m_pLand->GetSpielerDesJahres());
        m_pTorschuetzenkoenig = PerId<CSpieler>(m_pLand->GetTorschuetzenkoenig());
        // An ID can be set although nobody is found under it any more. FillMeldung uses all three
        // persons without a check, so one missing person ends the item here.
        return m_pTrainer && m_pSpielerDesJahres && m_pTorschuetzenkoenig;
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        for (const CSpieler* spieler : {m_pSpielerDesJahres, m_pTorschuetzenkoenig}) {
            meldung.AddSpieler(spieler);
            meldung.AddVerein(spieler->GetVerein());
            meldung.AddTeam(spieler->GetTeamObjekt());
        }
        meldung.AddVereinId(m_pTrainer->GetVereinId());
        meldung.AddTeamId(m_pTrainer->GetTeamId());
        meldung.AddPerson(m_pTrainer);
        // The team and the celebrity are not part of the award. They are drawn afresh for the item
        // and may differ each time it is written.
        meldung.AddTeamMitVerein(Lose(TeamsVon(m_pLand->GetErsteLiga())));
        meldung.AddLandPerson(LoseProminenten(m_pLand));
        // The three numbers follow in the order player, top scorer, coach. Nothing else tells them
        // apart, so the order must stay.
        for (const Jahre& jahre :
             {EhrungenVon(m_pSpielerDesJahres, JahresEhrung::SpielerDesJahres),
              EhrungenVon(m_pTorschuetzenkoenig, JahresEhrung::Torschuetzenkoenig), WahlenZumTrainerDesJahres(m_pLand)})
            meldung.AddWert(static_cast<std::uint32_t>(jahre.size()));
        meldung.SetText(SetzeSchlagzeile(daten));
        return true;
    }

    SBereich m_TitelSpieler, m_TitelTrainer, m_TitelTorschuetzenkoenig;
    JaNein m_eErneutTrainerDesJahres{}, m_eErneutSpielerDesJahres{};
    CLand* m_pLand = nullptr;
    CTrainer* m_pTrainer = nullptr;
    CSpieler* m_pSpielerDesJahres = nullptr;
    CSpieler* m_pTorschuetzenkoenig = nullptr;
};

/// One of the best-graded players of the eleven of the matchday.
class CMeldungCreatorSpielerDerWoche final : public CMeldungCreator {
    // A lower grade is the better one. The empty defaults matter too: SelectSubject recognises by
    // them that nobody could be drawn.
    struct SKandidat {
        CSpieler* spieler = nullptr;
        int note = 0;
        CLiga* liga = nullptr;
        CSpielbericht* spiel = nullptr;
        CTeam* team = nullptr;
    };
    // Caps each league's share of the common draw in SelectSubject.
    static constexpr std::size_t KANDIDATEN_JE_LIGA = 3;

    void ReadConditions(CBedingungen b) override {
        m_Liga = b.Bereich("liga_min", "liga_max");
        m_eVerloren = b.Wahl("verloren");
        m_eGewonnen = b.Wahl("gewonnen");
    }

    // The eleven is that of the matchday before the current one. At current matchday 5 index 4 is
    // asked for; at 0 there is no earlier one, so the league gives no candidates.
    std::vector<SKandidat> SammleKandidaten(CLiga* liga) const {
        SElfDesSpieltags elf;
        const IStatistikLigaSaison* statistik = liga->GetStatistikSaison();
        if (liga->GetAktuellerSpieltag() == 0 || !statistik ||
            !statistik->GetElfDesSpieltags(liga->GetAktuellerSpieltag() - 1, elf))
            return {};
        const std::vector<CSpielbericht*> spiele = LetzterSpieltag(liga);
        // The first three enter whatever their grade. If the places then hold 2, 3 and 4, a new 1
        // fills all three, a new 3 only replaces the 4, and a new 4 changes nothing. An entry
        // whose player was not found gives way to any later one.
        std::vector<SKandidat> beste;
        for (const SElfPosition& position : elf) {
            const auto spiel = std::find_if(spiele.begin(), spiele.end(), [&](const CSpielbericht* s) {
                return IstEinsVon(position.TeamId, s->GetTeam1Id(), s->GetTeam2Id());
            });
            // The result is seen from the player's side, so "verloren" finds a player who stood
            // out in a beaten team. A team without a match among those of the last matchday is
            // passed over.
            if (spiel == spiele.end() ||
                !ErgebnisPasst(m_eVerloren, m_eGewonnen, GetErgebnisFuer(*spiel, position.TeamId)))
                continue;
            // The record names its player by his ID: a small number would find whoever stands at that place.
            const SKandidat neu{PerId<CSpieler>(position.Spieler), position.Wert, liga, *spiel,
                                PerId<CTeam>(position.TeamId)};
            // A better grade takes every place that it beats, and so improves its chance in the draw.
            if (beste.size() < KANDIDATEN_JE_LIGA)
                beste.push_back(neu);
            else
                std::replace_if(
                    beste.begin(), beste.end(),
                    [&](const SKandidat& alt) { return !alt.spieler || alt.note > neu.note; }, neu);
        }
        return beste;
    }

    bool SelectSubject(SMeldungData& daten) override {
        CBedingungen b(daten);
        CLiga* const genannte = b.Liga("");
        std::vector<SKandidat> kandidaten;
        for (CLiga* liga :
             genannte&& LigaStufeZwischen(m_Liga, genannte) ? std::vector{genannte} : LigenDerAusgabe(b.Land("user"))) {
            // A named league has already passed this test above. It is needed for the leagues that
            // come from the country, which arrive unfiltered.
            if (!LigaStufeZwischen(m_Liga, liga)) continue;
            for (const SKandidat& kandidat : SammleKandidaten(liga)) kandidaten.push_back(kandidat);
        }
        m_Wahl = Lose(kandidaten);
        // There is no second draw: if the chosen entry lacks its player or team, the item is
        // dropped even though others were in the list.
        return m_Wahl.spieler && m_Wahl.team;
    }

    // Asks for his place in his team's present line-up, not in the match. Only the first eleven
    // places count, so a substitute goalkeeper gives false, as does a player without a team.
    bool StehtImTor() const {
        const CTeam* team = m_Wahl.spieler->GetTeamObjekt();
        const int platz = team ? team->GetAufstellungsplatz(m_Wahl.spieler) : -1;
        const CPosition* position =
            platz >= 0 && platz < CAufstellung::kElf ? team->GetAufstellungsposition(m_Wahl.spieler) : nullptr;
        return position && position->GetMannschaftsteil() == MannschaftsteilTyp::Torwart;
    }

    // The order decides. Goals come first, so a goalkeeper who scored gets the text for scorers; 3
    // is tested before "more than one", which leaves 2 and everything from 4 up to the latter. A
    // beaten goalkeeper falls through to the age: 22 is young, 23 to 32 is general, 33 is old.
    const char* ErsterAbschnitt(int tore) const {
        if (tore == 1) return "abschnitt_1_ein_tor";
        if (tore == 3) return "abschnitt_1_drei_tore";
        if (tore > 1) return "abschnitt_1_mehr_als_ein_tor";
        const Ergebnis ergebnis = GetErgebnisFuer(m_Wahl.spiel, m_Wahl.team->GetId());
        if (ergebnis == Ergebnis::Unentschieden && StehtImTor()) return "abschnitt_1_tw_unentschieden";
        if (ergebnis == Ergebnis::Sieg && StehtImTor()) return "abschnitt_1_tw_gewonnen";
        if (m_Wahl.spieler->GetAlter() < 23) return "abschnitt_1_unter_23_jahre";
        return m_Wahl.spieler->GetAlter() > 32 ? "abschnitt_1_ueber_32_jahre" : "abschnitt_1_allgemein";
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        const int tore = m_Wahl.spiel->GetToreVonSpieler(m_Wahl.spieler->GetId());
        meldung.AddSpieler(m_Wahl.spieler);
        meldung.AddTeamMitVerein(m_Wahl.team);
        meldung.AddTeamMitVerein(GegnerVon(m_Wahl.team, m_Wahl.spiel));
        meldung.AddLiga(m_Wahl.liga);
        meldung.AddSpielbericht(m_Wahl.spiel);
        meldung.AddWert(tore);

        const std::u16string abschnitt = LoseText(daten, ErsterAbschnitt(tore));
        const CSpielerVertrag* vertrag = m_Wahl.spieler->GetNachfolgevertragObjekt();
        // He moves at the season's end when his next contract begins on the day after the league's last matchday
        // or later; one that begins on the last matchday itself is a move in the season.
        const bool wechselt = vertrag && vertrag->GetDatumAb() >= m_Wahl.liga->GetSaisonende().GetJulianisch();
        // The new club is only added when he moves. It comes last, so its absence shifts no other
        // entry.
        if (wechselt) meldung.AddVerein(vertrag->GetVerein());
        const std::u16string zukunft =
            LoseText(daten, wechselt ? "beschreibung_wechsel_saisonende" : "beschreibung_allgemein");
        const std::u16string rahmen = LoseText(daten, "template_beschreibung");
        const std::u16string beschreibung = ReplacePlatzhalter(rahmen, {LoseText(daten, "talent"), zukunft});
        // The text is nested in two steps: talent and future go into the frame, and the finished
        // frame goes into the template behind the first paragraph. The inner step has to be done
        // first.
        meldung.SetText(ReplacePlatzhalter(LoseText(daten, "template"), {abschnitt, beschreibung}));
        return true;
    }

    SBereich m_Liga;
    JaNein m_eVerloren{}, m_eGewonnen{};
    SKandidat m_Wahl;
};

} // namespace

// The strings are the keys under which the map finds each creator, so a renamed key is no longer
// found under its old word.
void RegistriereErfolge(CreatorMap& creators) {
    RegisterCreator<CMeldungCreatorHeadlineErfolg>(creators, "headline_erfolg");
    RegisterCreator<CMeldungCreatorFussballerDesJahres>(creators, "fussballer_des_jahres");
    RegisterCreator<CMeldungCreatorSpielerDerWoche>(creators, "spieler_der_woche");
}
