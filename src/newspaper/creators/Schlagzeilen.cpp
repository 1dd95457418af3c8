// Front-page stories about players, coaches, clubs, countries and transfers.

#include "contracts/SpielerVertrag.h"
#include "contracts/TransferLogik.h"
#include "newspaper/Themen.h"
#include "people/Berater.h"
#include "people/Praesident.h"
#include "people/Trainer.h"
#include "platform/System.h"
#include "spielkern/IFans.h"
#include "spielkern/IStatistikLigaSaison.h"
#include "stadium/Stadion.h"

using namespace NZeitung;

namespace {

// Picks the subject of a lead story by the conditions of its definition and fills in the people
// and clubs around it. ReadConditions must run first, as it stores the wishes in members;
// SelectSubject then gathers the candidates that fit, draws one and keeps it; FillMeldung adds it
// with its companions and sets the text. Most wishes are ranges or yes, no and don't-care choices,
// and one that is not set lets candidates through. CEinmaligerCreator puts the once-only test
// before the choice for five of the stories, while transfers and new faces choose directly.
// FillMeldung depends on the checks made during the selection.
enum PraesidentenCharakter : int {
    SONNENKOENIG = 1,
    VATERFIGUR = 8
};
// Compared directly with the number that GetRuf returns, so the values must stay as they are. The
// gaps between them are reputations that no condition here asks about.
enum TrainerRuf : int {
    ALLEINHERRSCHER = 7,
    HARTER_HUND = 9,
    SCHLEIFER = 10
};

/// A story that by default is printed only once in a game.
class CEinmaligerCreator : public CMeldungCreator {
protected:
    // Chooses and stores the story's subject; false means that there is none. Derived classes
    // implement this instead of SelectSubject, which is final so that none can bypass the
    // once-only test.
    virtual bool WaehleThema(const Laender& scope) = 0;

    // Replaced by each derived ReadConditions with the definition's "once"; the coach story is the
    // one that uses "nein" there where the others use "ja".
    bool m_bEinmalig = true;

private:
    // The count is tested first, so a story already used up makes no search and no random draw.
    // With a count of 1, "once" set to "ja" ends here, while "nein" goes on to WaehleThema.
    bool SelectSubject(SMeldungData& daten) final {
        return !(m_bEinmalig && daten.m_iAnzahlGesamt != 0) && WaehleThema(CBedingungen(daten).Land("egal"));
    }
};

class CMeldungCreatorHeadlineSpieler final : public CEinmaligerCreator {
    void ReadConditions(CBedingungen b) override {
        m_bEinmalig = b.Ja("once", "ja");
        m_Alter = b.Bereich("alter_min", "alter_max");
        m_Staerke = b.Bereich("staerke_min", "staerke_max");
        m_Schnelligkeit = b.Bereich("schnelligkeit_min", "schnelligkeit_max");
        m_eHatSpielerberater = b.Wahl("hat_spielerberater");
        // -1 turns the test off. With 10 a player must be among the ten strongest of his league.
        m_iLigaStaerkste = b.Ganzzahl("liga_staerkste");
        m_Liga = b.Bereich("liga_min", "liga_max");
        m_iNichtGewechselt = b.Ganzzahl("nicht_gewechselt", 0);
        m_eMaterialistisch = b.Wahl("materialistisch");
        m_eGierig = b.Wahl("gierig");
        m_eSkandalnudel = b.Wahl("skandalnudel");
        m_eUserVerein = b.Wahl("user_verein");
        const std::string teil = b.Text("mannschaftsteil", "egal");
        using enum MannschaftsteilTyp;
        const auto von = [](MannschaftsteilTyp a, MannschaftsteilTyp b) { return SBereich{Zahl(a), Zahl(b)}; };
        // The part of the team becomes a range of enum numbers. "feld" spans from Abwehr to Sturm
        // and so relies on Mittelfeld lying between them and Torwart outside. "egal" and any
        // unknown word give the unset range.
        m_Mannschaftsteil = teil == "to"     ? von(Torwart, Torwart)
                            : teil == "ab"   ? von(Abwehr, Abwehr)
                            : teil == "mi"   ? von(Mittelfeld, Mittelfeld)
                            : teil == "st"   ? von(Sturm, Sturm)
                            : teil == "feld" ? von(Abwehr, Sturm)
                                             : SBereich();
        m_bKapitaen = b.Ja("kapitaen", "nein");
        m_eVorSaisonbeginn = b.Wahl("vor_saisonbeginn");
        m_eNachSaisonende = b.Wahl("nach_saisonende");
    }

    /// A contract that begins in the future has run for no day yet.
    bool IstLangeGenugDabei(const CSpieler* spieler) const {
        const CSpielerVertrag* vertrag = spieler->GetHauptvertragObjekt();
        return vertrag &&
               CDatum::WochenDifferenz(Heute(), CDatum::AusJulianisch(vertrag->GetDatumAb())) / 4 >= m_iNichtGewechselt;
    }

    // Adds up the stronger players team by team and stops as soon as the limit is reached. With a
    // limit of 10, nine stronger players still pass and the tenth fails. A player without a league
    // never belongs to the strongest.
    bool GehoertZuDenStaerksten(const CSpieler* spieler, const CLiga* liga) const {
        int staerkere = 0;
        for (const CTeam* team : TeamsVon(liga))
            if ((staerkere += ZaehleStaerkere(spieler, team)) >= m_iLigaStaerkste) return false;
        return liga != nullptr;
    }

    // All wishes must hold together. The comparison with the whole league comes last, since it
    // goes through its teams and is thus worth making only for a player who has passed the rest.
    // The test of the contract's age is skipped at 0, because it would otherwise reject players
    // who have no main contract.
    bool HeadlineSpielerPasst(const CSpieler* s) const {
        const CLiga* liga = LigaVon(s->GetTeamObjekt());
        return DatumImFenster(liga, m_eVorSaisonbeginn, m_eNachSaisonende) && m_Alter.Passt(s->GetAlter()) &&
               m_Staerke.Passt(s->GetStaerke()) && m_Schnelligkeit.Passt(s->GetFaehigkeit(Faehigkeit::Schnelligkeit)) &&
               (m_eHatSpielerberater == JaNein::Egal ||
                Passt(m_eHatSpielerberater, s->GetBeraterObjekt() != nullptr)) &&
               m_Mannschaftsteil.Passt(Zahl(PositionZuMannschaftsteil(s->GetBestePosition()))) &&
               (m_iNichtGewechselt == 0 || IstLangeGenugDabei(s)) &&
               // There is no trait of materialism of its own: a materialist is a greedy player.
               Passt(m_eMaterialistisch, s->HatEigenschaft(Eigenschaft::Gierig)) &&
               Passt(m_eGierig, s->HatEigenschaft(Eigenschaft::Gierig)) &&
               Passt(m_eSkandalnudel, s->HatEigenschaft(Eigenschaft::Skandalnudel)) &&
               LigaStufeZwischen(m_Liga, liga) && (m_iLigaStaerkste == -1 || GehoertZuDenStaerksten(s, liga));
    }

    // "ja" takes the players of the user's own team and ignores the scope; otherwise the edition's
    // pool is filtered by country, and "nein" also removes the user's club.
    bool WaehleThema(const Laender& scope) override {
        const bool eigene = m_eUserVerein == JaNein::Ja;
        const CVerein* ausgenommen = m_eUserVerein == JaNein::Nein ? UserVerein() : nullptr;
        // A copy, so that the removal below does not empty the pool shared with other stories.
        std::vector<CSpieler*> kandidaten = eigene ? SpielerVon(UserProfis()) : ZeitungsDaten().m_AusgabeIds1;
        std::erase_if(kandidaten, [&](const CSpieler* s) {
            // Where `ausgenommen` is null, the same comparison drops players who have no club.
            if (!eigene && (s->GetVereinObjekt() == ausgenommen || !LandInScope(s->GetPerson()->GetLand(), scope)))
                return true;
            return !HeadlineSpielerPasst(s);
        });
        m_pSpieler = Lose(kandidaten);
        // The captain is looked up only when asked for. If the drawn player's team yields none,
        // the story is dropped; no second player is tried.
        m_pKapitaen = m_pSpieler && m_bKapitaen ? GetKapitaenOderStaerkster(m_pSpieler->GetTeamObjekt()) : nullptr;
        return m_pSpieler && (!m_bKapitaen || m_pKapitaen);
    }

    // The subject is added before the captain, who is null unless the definition wants one. The
    // club can be null as well, hence the -1 for the association when no country is found.
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        const CVerein* verein = m_pSpieler->GetVereinObjekt();
        meldung.AddSpieler(m_pSpieler);
        meldung.AddSpieler(m_pKapitaen);
        meldung.AddVerein(verein);
        meldung.AddTrainer(m_pSpieler->GetTeamObjekt());
        meldung.AddAngestellte(verein, {AufgabenTyp::Manager, AufgabenTyp::Praesident});
        meldung.AddPerson(m_pSpieler->GetBeraterObjekt(), PersonenArt::Berater);
        meldung.AddVerbandId(LandVon(verein) ? LandVon(verein)->GetVerbandId() : -1);
        meldung.SetText(SetzeSchlagzeile(daten));
        return true;
    }

    // An unset range lets each value through. ReadConditions fills all five before a player is
    // tested.
    SBereich m_Alter, m_Staerke, m_Schnelligkeit, m_Liga, m_Mannschaftsteil;
    int m_iLigaStaerkste = -1;
    /// In periods of four weeks.
    int m_iNichtGewechselt = 0;
    JaNein m_eHatSpielerberater{}, m_eMaterialistisch{}, m_eGierig{}, m_eSkandalnudel{}, m_eUserVerein{},
        m_eVorSaisonbeginn{}, m_eNachSaisonende{};
    bool m_bKapitaen = false;
    CSpieler* m_pSpieler = nullptr;
    CSpieler* m_pKapitaen = nullptr;
};

// Tells of a coach in office or of one who was dismissed, as "entlassen" decides: "nein" looks
// only at coaches in office, "ja" only at dismissals, and otherwise a dismissal is preferred with
// a coach in office as the fallback.
class CMeldungCreatorHeadlineTrainer final : public CEinmaligerCreator {
    void ReadConditions(CBedingungen b) override {
        m_bEinmalig = b.Ja("once", "nein");
        m_eLetztesSpielVerloren = b.Wahl("letztes_spiel_verloren");
        m_eUserVerein = b.Wahl("user_verein");
        m_Liga = b.Bereich("liga_min", "liga_max");
        m_Fanvertrauen = b.Bereich("fanvertrauen_min", "fanvertrauen_max");
        m_Vorstandsvertrauen = b.Bereich("vertrauen_vorstand_min", "vertrauen_vorstand_max");
        // Only the lower end is set for both classes, so they mean "at least".
        m_RenomeeInternational.min = b.Ganzzahl("renomeeklasse_international_min");
        m_RenomeeNational.min = b.Ganzzahl("renomeeklasse_national_min");
        m_ePraesidentSonnenkoenig = b.Wahl("praesident_sonnenkoenig");
        m_ePraesidentVaterfigur = b.Wahl("praesident_vaterfigur");
        m_eTrainerAlleinherrscher = b.Wahl("trainer_alleinherrscher");
        m_eTrainerHarterHund = b.Wahl("trainer_harterhund");
        m_eTrainerSchleifer = b.Wahl("trainer_schleifer");
        m_eEntlassen = b.Wahl("entlassen", "nein");
        // Again only a lower end: the least number of matchdays that must have passed since the
        // dismissal.
        m_EntlassenVor.min = b.Ganzzahl("entlassen_vor");
    }

    // Can be null for a team that has no match on record; both callers test for it.
    static CSpielbericht* LetztesSpiel(const CTeam* team) {
        return GetSpielberichte().GetLetztesSpielAusser(-1, team->GetId());
    }

    /// A club without a president has neither of the two characters.
    bool PruefeTrainer(const CTeam* team) const {
        const CTrainer* trainer = team ? team->GetTrainerObjekt() : nullptr;
        const CVerein* verein = trainer ? VereinVon(team) : nullptr;
        if (!verein) return false;
        // The condition means a last match that the team did not win. If it is set either way, a
        // team without a match on record fails.
        if (m_eLetztesSpielVerloren != JaNein::Egal) {
            const CSpielbericht* spiel = LetztesSpiel(team);
            if (!spiel || !Passt(m_eLetztesSpielVerloren, spiel->GetSiegerId() != team->GetId())) return false;
        }
        const auto* praesident = AlsKlasse<CPraesident>(verein->FindAngestellter(AufgabenTyp::Praesident));
        const int charakter = praesident ? praesident->GetCharakter() : -1;
        const IFans* fans = verein->GetFans();
        return m_RenomeeInternational.Passt(team->GetInternationaleKlasse()) &&
               m_RenomeeNational.Passt(team->GetVereinsKategorie()) &&
               (fans ? m_Fanvertrauen.Passt(fans->GetZufriedenheit()) : !m_Fanvertrauen.Gesetzt()) &&
               m_Vorstandsvertrauen.Passt(verein->GetVorstandsvertrauen()) &&
               Passt(m_ePraesidentSonnenkoenig, charakter == SONNENKOENIG) &&
               Passt(m_ePraesidentVaterfigur, charakter == VATERFIGUR) &&
               Passt(m_eTrainerAlleinherrscher, trainer->GetRuf() == ALLEINHERRSCHER) &&
               Passt(m_eTrainerHarterHund, trainer->GetRuf() == HARTER_HUND) &&
               Passt(m_eTrainerSchleifer, trainer->GetRuf() == SCHLEIFER);
    }

    // The user's team comes first: if it fits and is not excluded, it is the only candidate,
    // whatever the scope. If it does not fit, "ja" leaves nothing, and otherwise the professional
    // teams of the edition's countries are searched, without the clubs of any user.
    std::vector<CTeam*> SammleTeams(const Laender& scope) const {
        const auto passt = [this](const CTeam* team) {
            return team && LigaStufeZwischen(m_Liga, LigaVon(team)) && PruefeTrainer(team);
        };
        if (m_eUserVerein != JaNein::Nein && passt(UserProfis())) return {UserProfis()};
        std::vector<CTeam*> teams;
        if (m_eUserVerein == JaNein::Ja) return teams;
        for (const CLand* land : LaenderDerAusgabe(scope))
            for (CTeam* team : land->GetTeams())
                if (team->IstProfiteam() && !IstVereinEinesUsers(VereinVon(team)) && passt(team)) teams.push_back(team);
        return teams;
    }

    // Collects the coach changes of the running season from the leagues of the edition. With
    // "entlassen_vor" at 3 and the current matchday 12, a change on matchday 9 passes (12 - 9 =
    // 3), one on matchday 10 does not. Leagues without statistics contribute nothing.
    std::vector<STrainerwechsel> SammleEntlassungen(const Laender& scope) const {
        std::vector<STrainerwechsel> passende;
        for (const CLiga* liga : LigenDerAusgabe(scope)) {
            std::vector<STrainerwechsel> alle;
            if (const auto* statistik = liga->GetStatistikSaison()) statistik->GetTrainerwechsel(alle);
            // A record names its team and its coach by their IDs: a small number would find whoever stands at that
            // place among the squads or the staff.
            for (const STrainerwechsel& wechsel : alle)
                if (PruefeTrainer(PerId<CTeam>(wechsel.TeamId)) &&
                    m_EntlassenVor.Passt(liga->GetAktuellerSpieltag() - wechsel.Spieltag))
                    passende.push_back(wechsel);
        }
        return passende;
    }

    bool WaehleThema(const Laender& scope) override {
        // For "nein", or if no dismissal fits, this is an empty record, and the code relies on its
        // IDs finding neither a coach nor a team.
        const STrainerwechsel entlassung =
            m_eEntlassen == JaNein::Nein ? STrainerwechsel() : Lose(SammleEntlassungen(scope));
        m_pTrainer = PerId<CTrainer>(entlassung.TrainerId);
        m_pTeam = PerId<CTeam>(entlassung.TeamId);
        // The fallback replaces team and coach together, so the two always come from the same
        // source. "ja" skips it, and the story is then dropped for want of a dismissal.
        if (!m_pTrainer && m_eEntlassen != JaNein::Ja) {
            m_pTeam = Lose(SammleTeams(scope));
            m_pTrainer = m_pTeam ? m_pTeam->GetTrainerObjekt() : nullptr;
        }
        return m_pTrainer && m_pTeam;
    }

    // After a dismissal m_pTrainer is the coach who left and m_pTeam the team he left. The
    // opponent and the report are added only if there is a last match, and always as a pair.
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.AddTeamMitVerein(m_pTeam);
        meldung.AddPerson(m_pTrainer);
        meldung.AddAngestellte(VereinVon(m_pTeam), {AufgabenTyp::Manager, AufgabenTyp::Praesident});
        meldung.AddSpieler(GetKapitaenOderStaerkster(m_pTeam));
        if (const CSpielbericht* spiel = LetztesSpiel(m_pTeam)) {
            meldung.AddTeamMitVerein(GegnerVon(m_pTeam, spiel));
            meldung.AddSpielbericht(spiel);
        }
        meldung.SetText(SetzeSchlagzeile(daten));
        return true;
    }

    SBereich m_Liga, m_Fanvertrauen, m_Vorstandsvertrauen, m_RenomeeInternational, m_RenomeeNational, m_EntlassenVor;
    JaNein m_eLetztesSpielVerloren{}, m_eUserVerein{}, m_ePraesidentSonnenkoenig{}, m_ePraesidentVaterfigur{};
    JaNein m_eTrainerAlleinherrscher{}, m_eTrainerHarterHund{}, m_eTrainerSchleifer{}, m_eEntlassen{};
    CTrainer* m_pTrainer = nullptr;
    CTeam* m_pTeam = nullptr;
};

class CMeldungCreatorHeadlineVerein final : public CEinmaligerCreator {
    // The order matters for the user's club: consequences overrule the "user_verein" read just
    // before, so that line has to stay ahead of the test.
    void ReadConditions(CBedingungen b) override {
        m_bEinmalig = b.Ja("once", "ja");
        m_Vermoegen = b.Bereich("vereinsvermoegen_min", "vereinsvermoegen_max");
        m_eUserVerein = b.Wahl("user_verein");
        // Only the manager's own club can feel consequences.
        if (!b.GetDaten().m_Konsequenzen.empty()) m_eUserVerein = JaNein::Ja;
        m_eBierzelt = b.Wahl("stadiongelaende_bierzelt");
        m_ePizzeria = b.Wahl("stadiongelaende_pizzeria");
        // The first result is kept and the second call stands on the left of &&, so both dates are
        // parsed even if the first fails. Unless both are valid, the story has no date window.
        const bool beginn = ParseDatum(b.Text("datum_min"), m_clDatumMin);
        m_bDatumGueltig = ParseDatum(b.Text("datum_max"), m_clDatumMax) && beginn;
        m_Disziplin = b.Bereich("disziplin_min", "disziplin_max");
        m_Teamfaehigkeit = b.Bereich("angestellter_teamfaehigkeit_min", "angestellter_teamfaehigkeit_max");
        m_Liga = b.Bereich("liga_min", "liga_max");
        m_eVorSaisonbeginn = b.Wahl("vor_saisonbeginn");
        m_eNachSaisonende = b.Wahl("nach_saisonende");
    }

    // A club without a stadium counts as lacking the facility, so it still passes a definition
    // that says "nein" to it.
    static bool HatEinrichtung(const CVerein* verein, const char* name) {
        const CStadion* stadion = verein->GetStadionFuer(true);
        return stadion && stadion->GetGelaende().HasProperty(name);
    }

    /// A staff member's competences run from 1 to 12.
    static constexpr int TEAMFAEHIGKEIT_MIN = 1;
    // Stands in for an upper limit that the definition leaves open.
    static constexpr int TEAMFAEHIGKEIT_MAX = 12;

    // An open end, marked by -1, is closed with the limits above: a minimum of 9 alone becomes 9
    // to 12. Null entries are removed before their competence is read. The result is null if
    // nobody fits.
    CAngestellte* ZufallsAngestellter(const CVerein* verein) const {
        const SBereich bereich{m_Teamfaehigkeit.min == -1 ? TEAMFAEHIGKEIT_MIN : m_Teamfaehigkeit.min,
                               m_Teamfaehigkeit.max == -1 ? TEAMFAEHIGKEIT_MAX : m_Teamfaehigkeit.max};
        std::vector<CAngestellte*> angestellte = verein->GetAngestellte();
        std::erase_if(angestellte, [&](const CAngestellte* a) { return !a || !bereich.Passt(a->GetTeamfaehigkeit()); });
        return Lose(angestellte);
    }

    // The squad must have at least two players because FillMeldung draws two for the text. The
    // last line uses ZufallsAngestellter merely to learn whether a fitting staff member exists;
    // the person it finds is not kept.
    bool VereinPasst(const CVerein* verein) const {
        const CTeam* team = ProfisVon(verein);
        return team && team->GetAnzahlSpieler() >= 2 && LigaStufeZwischen(m_Liga, LigaVon(team)) &&
               DatumImFenster(LigaVon(team), m_eVorSaisonbeginn, m_eNachSaisonende) &&
               m_Vermoegen.Passt(static_cast<double>(verein->Vereinskapital())) &&
               m_Disziplin.Passt(team->GetDisziplin()) &&
               Passt(m_eBierzelt, HatEinrichtung(verein, NProperty::BIERZELT)) &&
               Passt(m_ePizzeria, HatEinrichtung(verein, NProperty::PIZZERIA)) &&
               (!m_Teamfaehigkeit.Gesetzt() || ZufallsAngestellter(verein));
    }

    bool WaehleThema(const Laender& scope) override {
        // The window is compared by day numbers: those of a far year lie further from today than their difference
        // in 32 signed bits can hold.
        const std::uint32_t heute = Heute().GetJulianisch();
        // Both ends belong to the window: with days 100 to 107, day 107 still passes and day 108
        // ends the selection before any club is searched.
        if (m_bDatumGueltig && (heute < m_clDatumMin.GetJulianisch() || heute > m_clDatumMax.GetJulianisch()))
            return false;
        m_pVerein = Lose(SammleVereine(m_eUserVerein, scope, [this](CVerein* verein) { return VereinPasst(verein); }));
        // A new draw, which may give another person than the test did, but by the same range, so
        // somebody is found. Without a range no staff member is chosen.
        m_pAngestellter = m_pVerein && m_Teamfaehigkeit.Gesetzt() ? ZufallsAngestellter(m_pVerein) : nullptr;
        return m_pVerein != nullptr;
    }

    // The two players come first among the people drawn for the text, followed by the office
    // holders, the local user and the chosen staff member. The last is null if the definition set
    // no competence range.
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.AddVerein(m_pVerein);
        for (const CSpieler* spieler : ZufaelligeAuswahl(SpielerVon(ProfisVon(m_pVerein)), 2, Zufall))
            meldung.AddSpieler(spieler);
        meldung.AddAngestellte(m_pVerein, {AufgabenTyp::Trainer, AufgabenTyp::Manager, AufgabenTyp::Praesident});
        meldung.AddPerson(LokalerUser());
        meldung.AddPerson(m_pAngestellter);
        meldung.SetText(SetzeSchlagzeile(daten));
        return true;
    }

    SBereich m_Vermoegen, m_Disziplin, m_Teamfaehigkeit, m_Liga;
    JaNein m_eUserVerein{}, m_eBierzelt{}, m_ePizzeria{}, m_eVorSaisonbeginn{}, m_eNachSaisonende{};
    CDatum m_clDatumMin, m_clDatumMax;
    bool m_bDatumGueltig = false;
    // Not owned, like the staff member below. Both are assigned anew once the date window has been
    // passed.
    CVerein* m_pVerein = nullptr;
    CAngestellte* m_pAngestellter = nullptr;
};

class CMeldungCreatorHeadlineNationalMannschaft final : public CEinmaligerCreator {
    void ReadConditions(CBedingungen b) override {
        m_bEinmalig = b.Ja("once", "ja");
        m_iVereinLiga = b.Ganzzahl("verein_liga");
    }

    // The national team is required, the club is an extra. If the definition names a league level
    // that the country lacks, the story is dropped; if it names none, the list of leagues stays
    // empty and no club is sought in it.
    bool WaehleThema(const Laender& scope) override {
        const CLand* land = WaehleZufallsLand(scope);
        if (!land) return false;
        std::vector<CLiga*> ligen;
        if (StufeZuCode(m_iVereinLiga) != -1) land->GetLigenDerStufe(ligen, StufeZuCode(m_iVereinLiga));
        if (m_iVereinLiga != -1 && ligen.empty()) return false;
        // Draws in steps, first a league of that level, then one of its teams, then takes the
        // team's club. Each league is thus equally likely, however many teams it has.
        m_pVerein = VereinVon(Lose(TeamsVon(Lose(ligen))));
        m_pNationalmannschaft = land->GetNationalTeam(KaderTyp::Nationalteam);
        return m_pNationalmannschaft != nullptr;
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.AddLandId(m_pNationalmannschaft->GetLandId());
        meldung.AddTeam(m_pNationalmannschaft);
        meldung.AddVerein(m_pVerein);
        meldung.AddTrainer(m_pNationalmannschaft);
        meldung.SetText(SetzeSchlagzeile(daten));
        return true;
    }

    int m_iVereinLiga = -1;
    CTeam* m_pNationalmannschaft = nullptr;
    CVerein* m_pVerein = nullptr;
};

/// A story about a country and some of its clubs.
class CMeldungCreatorHeadline final : public CEinmaligerCreator {
    // Upper limit for "anzahl_vereine"; a definition that asks for 5000 clubs is treated as asking
    // for 1000.
    static constexpr int MEISTE_VEREINE = 1000;

    void ReadConditions(CBedingungen b) override {
        m_bEinmalig = b.Ja("once", "ja");
        m_iVereinLiga = b.Ganzzahl("verein_liga");
        m_iAnzahlVereine = std::min(b.Ganzzahl("anzahl_vereine", 1), MEISTE_VEREINE);
    }

    bool WaehleThema(const Laender& scope) override {
        // Needed because the early return below leaves the list untouched: FillMeldung would
        // otherwise add clubs kept from a previous selection.
        m_vecVereine.clear();
        m_pLand = WaehleZufallsLand(scope);
        // Zero clubs is a valid wish and gives a story about the country alone. A negative number
        // gives no story.
        if (!m_pLand || m_iAnzahlVereine <= 0) return m_pLand && m_iAnzahlVereine == 0;
        std::vector<CVerein*> kandidaten = m_pLand->GetVereine();
        // Without "verein_liga" each club of the country stays. With it, a club needs a
        // professional team that plays at the level to which the code translates.
        std::erase_if(kandidaten, [this](const CVerein* verein) {
            const CTeam* team = ProfisVon(verein);
            return m_iVereinLiga != -1 && (!team || team->GetLigaStufe() != StufeZuCode(m_iVereinLiga));
        });
        m_vecVereine = ZufaelligeAuswahl(kandidaten, m_iAnzahlVereine, Zufall);
        // Only an empty list of candidates drops the story; having fewer clubs than the definition
        // asks for does not.
        return !kandidaten.empty();
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.AddLand(m_pLand);
        for (const CVerein* verein : m_vecVereine) meldung.AddVerein(verein);
        meldung.SetText(SetzeSchlagzeile(daten));
        return true;
    }

    int m_iVereinLiga = -1;
    int m_iAnzahlVereine = 1;
    CLand* m_pLand = nullptr;
    std::vector<CVerein*> m_vecVereine;
};

/// A move that has been agreed but not yet carried out.
class CMeldungCreatorHeadlineTransfer final : public CMeldungCreator {
    void ReadConditions(CBedingungen b) override {
        m_bNaechsteSaison = b.Text("zeitpunkt", "egal") == "naechste_saison";
        m_eAbloese = b.Wahl("abloese");
        m_Staerke = b.Bereich("staerke_min", "staerke_max");
    }

    // The buyer must be a club team other than the player's present one. A fee counts only if the
    // amount is not zero and the request is marked as carrying one. The successor contract with a
    // salary above zero is what shows the move to be agreed, and FillMeldung reads that contract
    // without another test.
    bool PruefeKandidat(const CSpieler* spieler, const STransferanfrage& anfrage) const {
        const CTeam* kaeufer = VereinsteamVon(anfrage.m_iTeamId);
        const CSpielerVertrag* vertrag = spieler->GetNachfolgevertragObjekt();
        return kaeufer && kaeufer != AlsVereinsteam(spieler->GetTeamObjekt()) && !m_bNaechsteSaison &&
               Passt(m_eAbloese, anfrage.m_u32Betrag != 0 && anfrage.m_bAbloese) &&
               m_Staerke.Passt(spieler->GetStaerke()) && vertrag && vertrag->GetGrundgehalt() > 0;
    }

    bool SelectSubject(SMeldungData& daten) override {
        const Laender scope = CBedingungen(daten).Land("egal");
        std::vector<std::pair<CSpieler*, STransferanfrage>> kandidaten;
        // A player can have several requests; only the first is examined and stored with him. IDs
        // that no longer find a player are passed over.
        for (const auto& [spielerId, anfragen] : CTransferLogik::Instance()->GetAnfragen()) {
            CSpieler* const spieler = PerId<CSpieler>(spielerId);
            if (!spieler || anfragen.empty() || !PruefeKandidat(spieler, anfragen.front())) continue;
            const CTeam* team = AlsVereinsteam(spieler->GetTeamObjekt());
            if (!team || LandInScope(team->GetLand(), scope)) kandidaten.emplace_back(spieler, anfragen.front());
        }
        // Player and request are drawn as a pair, so the buyer and the fee always belong to the
        // player shown.
        std::tie(m_pSpieler, m_Anfrage) = Lose(kandidaten);
        // FillMeldung reads the country of the player's present team, so the drawn player must
        // have a club team.
        return m_pSpieler && AlsVereinsteam(m_pSpieler->GetTeamObjekt());
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.AddSpieler(m_pSpieler);
        // Present team first, buyer second, each with club and country, so both lists keep the
        // same order.
        for (const CTeam* team : {m_pSpieler->GetTeamObjekt(), PerId<CTeam>(m_Anfrage.m_iTeamId)}) {
            meldung.AddTeamMitVerein(team);
            meldung.AddLand(team->GetLand());
        }
        // The item's numbers hold 31 bits: a greater fee shows as the most they hold, not as a negative one.
        meldung.AddZahl(Begrenzt<std::int32_t>(m_Anfrage.m_u32Betrag));
        // PruefeKandidat has made sure that this contract exists and that the salary is above
        // zero.
        meldung.AddWert(m_pSpieler->GetNachfolgevertragObjekt()->GetGrundgehalt());
        meldung.SetText(SetzeSchlagzeile(daten));
        return true;
    }

    bool m_bNaechsteSaison = false;
    JaNein m_eAbloese{};
    SBereich m_Staerke;
    CSpieler* m_pSpieler = nullptr;
    // A copy of the request, so it stays usable after the list of candidates is gone.
    STransferanfrage m_Anfrage;
};

/// Last season's champion and up to four of the league's signings.
class CMeldungCreatorHeadlineNeueGesichter final : public CMeldungCreator {
    // An upper limit; fewer signings, even none, still give a story.
    static constexpr std::size_t NEUE_GESICHTER = 4;

    void ReadConditions(CBedingungen b) override { m_iLigaId = b.Ganzzahl("ligaid"); }

    // A loan contract takes precedence over the main one. With the first matchday on day 500, a
    // player whose main contract began on day 100 and whose loan began on day 510 is new. A start
    // on day 500 itself counts too; without either contract he is not new.
    bool IstNeu(const CSpieler* spieler) const {
        const CSpielerVertrag* vertrag = spieler->GetLeihvertragObjekt();
        if (!vertrag) vertrag = spieler->GetHauptvertragObjekt();
        return vertrag && vertrag->GetDatumAb() >= m_pLiga->GetErsterSpieltag().GetJulianisch();
    }

    bool SelectSubject(SMeldungData&) override {
        // A definition names its league by the ID; a small number would be whichever league stands at that place.
        m_pLiga = PerId<CLiga>(m_iLigaId);
        // Reset first, because the result below rests on it: a champion left from an earlier
        // selection would let a league without one pass.
        m_pVerein = nullptr;
        std::vector<CSpieler*> neue;
        for (const CTeam* team : TeamsVon(m_pLiga)) {
            // Places count from 0, so 0 is last season's champion. Only a champion who plays in
            // this league now is found, as just its present teams are searched.
            if (Vorjahresplatz(team) == 0) m_pVerein = VereinVon(team);
            for (CSpieler* spieler : team->Spieler())
                if (m_pLiga->LaeuftSaison() && IstNeu(spieler)) neue.push_back(spieler);
        }
        // The number is capped by the signings available: two new players give two, nine give
        // four.
        m_vecNeueSpieler = ZufaelligeAuswahl(neue, std::min(NEUE_GESICHTER, neue.size()),
                                             [](std::uint32_t n) { return NPlattform::rand() % n; });
        // The champion alone decides whether the item appears; out of season the list of signings
        // is empty.
        return m_pVerein != nullptr;
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.AddVerein(m_pVerein);
        meldung.AddLiga(m_pLiga);
        const std::u16string trenner = LoseText(daten, "space_template");
        std::u16string liste;
        for (const CSpieler* spieler : m_vecNeueSpieler) {
            // The position given back by AddSpieler serves as the number in the text and shows
            // whether a separator is due. This works because no other player is added before the
            // loop: positions 0, 1 and 2 give three entries with two separators between them.
            const int position = meldung.AddSpieler(spieler);
            if (position > 0) liste += trenner;
            liste += ReplacePlatzhalter(LoseText(daten, "spieler_template"), {ZahlAlsText(position)});
        }
        const std::u16string vorlage = LoseText(daten, "template");
        const std::u16string text = LoseText(daten, "body");
        const std::u16string unterzeile = LoseText(daten, "subheading");
        const std::u16string titel = LoseText(daten, "heading");
        // The placeholders are filled in the order image, list of players, heading, subheading,
        // body, which is not the order in which the texts were drawn above.
        meldung.SetText(
            ReplacePlatzhalter(vorlage, {Erweitert(PickTextId(daten, "bgimage")), liste, titel, unterzeile, text}));
        return true;
    }

    int m_iLigaId = -1;
    CLiga* m_pLiga = nullptr;
    CVerein* m_pVerein = nullptr;
    // Drawn anew by each SelectSubject; the players are not owned.
    std::vector<CSpieler*> m_vecNeueSpieler;
};

} // namespace

// Makes the story classes, which are local to this source file, available through the map. Each
// has a single name here, so a class can be changed without touching another entry.
void RegistriereSchlagzeilen(CreatorMap& creators) {
    RegisterCreator<CMeldungCreatorHeadlineSpieler>(creators, "headline_spieler");
    RegisterCreator<CMeldungCreatorHeadlineTrainer>(creators, "headline_trainer");
    RegisterCreator<CMeldungCreatorHeadlineVerein>(creators, "headline_verein");
    RegisterCreator<CMeldungCreatorHeadlineNationalMannschaft>(creators, "headline_nationalmannschaft");
    RegisterCreator<CMeldungCreatorHeadline>(creators, "headline_allgemein");
    RegisterCreator<CMeldungCreatorHeadlineTransfer>(creators, "headline_transfer");
    RegisterCreator<CMeldungCreatorHeadlineNeueGesichter>(creators, "headline_neuegesichter");
}
