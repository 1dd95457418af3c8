// The short items on transfers, players, coaches and leagues.

#include "contracts/SpielerVertrag.h"
#include "contracts/TransferLogik.h"
#include "newspaper/Themen.h"

using namespace NZeitung;

namespace {

// Turns game data into short newspaper items: each creator filters the candidates, draws one at
// random and fills an item with it. ReadConditions copies the limits of an item's definition into
// fields, SelectSubject collects what meets them, draws with Lose and keeps the result in a field,
// and FillMeldung adds the subject's people, clubs or leagues and sets the text. The country scope
// is the exception: SelectSubject reads it itself. FillMeldung uses the stored subject without a
// check, so it may run only after SelectSubject has returned true. RegistriereNachrichten ties the
// classes to their names.
constexpr int VERTRAUEN_GEFAEHRDET = 60;

// Two missing teams count as the same city, and one missing team as a different one. If both teams
// exist but one has no club, the answer is false, because no cities can be compared.
bool VerschiedeneStaedte(const CTeam* a, const CTeam* b) {
    if (!a || !b) return a != b;
    return VereinVon(a) && VereinVon(b) && VereinVon(a)->GetStadt() != VereinVon(b)->GetStadt();
}

/// A player's first request is the move that will happen; the others are rumours.
class CMeldungCreatorTransfer final : public CMeldungCreator {
    void ReadConditions(CBedingungen b) override {
        m_iRealerWechsel = b.Ganzzahl("realer_wechsel");
        m_eAbloese = b.Wahl("abloese");
        m_eStadtWechsel = b.Wahl("stadt_wechsel");
        m_eUserVerein = b.Wahl("user_verein");
        m_iSpielerZufriedenheitKleiner = b.Ganzzahl("spieler_zufriedenheit_kleiner");
        m_eFixeAbloese = b.Wahl("fixe_abloese");
        // Without an entry in the definition the value is "nein". PruefeAnfrage takes a request as
        // an extension when the requesting team is the player's present team.
        m_eVerlaengerung = b.Wahl("verlaengerung", "nein");
        m_Liga = b.Bereich("liga_min", "liga_max");
    }

    // Takes the first request if the draw allows it, otherwise one of the rest. With a value of 0
    // or below for realer_wechsel the first one is never taken. A player with a single request
    // then yields nullptr, as there is no other to choose.
    const STransferanfrage* WaehleAnfrage(const std::vector<STransferanfrage>& anfragen) const {
        if (anfragen.empty()) return nullptr;
        if (m_iRealerWechsel > 0 && Zufall(100) <= m_iRealerWechsel) return &anfragen.front();
        return anfragen.size() < 2 ? nullptr : &anfragen[1 + Zufall(anfragen.size() - 1)];
    }

    bool PruefeAnfrage(const CSpieler* spieler, const STransferanfrage& anfrage) const {
        const CTeam* altes = spieler->GetTeamObjekt();
        const CTeam* neues = VereinsteamVon(anfrage.m_iTeamId);
        const CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag();
        // The contract's satisfaction is turned into percent with 4 as the full value: 3 becomes
        // 75. With a limit of 50, 2 passes because it gives exactly 50, and 3 fails. A limit of -1
        // switches the test off; with any other limit a player without a contract fails.
        if (m_iSpielerZufriedenheitKleiner != -1 &&
            (!vertrag || vertrag->GetZufriedenheit() * 100 / 4 > m_iSpielerZufriedenheitKleiner))
            return false;
        // Only a definition that cares about the fixed fee needs a contract here. With Egal a
        // player without one gets through.
        if (m_eFixeAbloese != JaNein::Egal && (!vertrag || !Passt(m_eFixeAbloese, vertrag->GetFixeAbloese() > 0)))
            return false;
        // Without a user club the request counts as not coming from the user. A fee counts only
        // when the amount is not 0 and the request is also marked with m_bAbloese.
        return Passt(m_eUserVerein, UserVerein() && VereinVon(neues) == UserVerein()) &&
               Passt(m_eVerlaengerung, altes == neues) &&
               Passt(m_eAbloese, anfrage.m_u32Betrag != 0 && anfrage.m_bAbloese) &&
               Passt(m_eStadtWechsel, VerschiedeneStaedte(altes, neues));
    }

    // Every topic gets one drawn request and is dropped if that one fails; its other requests are
    // not tried. The candidates hold copies of the requests, so m_Anfrage does not point into the
    // newspaper's data.
    bool SelectSubject(SMeldungData& daten) override {
        const Laender scope = CBedingungen(daten).Land("egal");
        std::vector<std::pair<CSpieler*, STransferanfrage>> kandidaten;
        for (const SZeitungData::SAnfrageThema& thema : ZeitungsDaten().m_Anfragen) {
            const STransferanfrage* anfrage = WaehleAnfrage(thema.Anfragen);
            if (!anfrage || !PruefeAnfrage(thema.Spieler, *anfrage)) continue;
            // A topic without a country fits any scope, but its league must still lie in the
            // range.
            if ((!thema.Land || LandInScope(thema.Land, scope)) && LigaStufeZwischen(m_Liga, thema.Liga))
                kandidaten.emplace_back(thema.Spieler, *anfrage);
        }
        std::tie(m_pSpieler, m_Anfrage) = Lose(kandidaten);
        // FillMeldung adds both the present and the requesting club, so a player for whom either
        // is missing is turned down here.
        return m_pSpieler && m_pSpieler->GetVerein() && VereinVon(VereinsteamVon(m_Anfrage.m_iTeamId));
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.AddSpieler(m_pSpieler);
        // The player's present club goes in before the club that asks for him.
        meldung.AddVerein(m_pSpieler->GetVerein());
        meldung.AddVerein(VereinVon(VereinsteamVon(m_Anfrage.m_iTeamId)));
        // The item's numbers hold 31 bits: a greater fee shows as the most they hold, not as a negative one.
        meldung.AddZahl(Begrenzt<std::int32_t>(m_Anfrage.m_u32Betrag));
        meldung.SetText(SetzeKurzmeldung(daten));
        return true;
    }

    /// In percent.
    int m_iRealerWechsel = -1;
    int m_iSpielerZufriedenheitKleiner = -1;
    JaNein m_eAbloese{}, m_eStadtWechsel{}, m_eUserVerein{}, m_eFixeAbloese{}, m_eVerlaengerung{};
    SBereich m_Liga;
    CSpieler* m_pSpieler = nullptr;
    STransferanfrage m_Anfrage;
};

// Points to a young player who is already strong enough, by default from a team that has a
// captain. The strength has only a lower bound and the age only an upper one.
class CMeldungCreatorTalentHinweis final : public CMeldungCreator {
    void ReadConditions(CBedingungen b) override {
        m_Staerke.min = b.Ganzzahl("staerke_minimum", 10);
        m_Alter.max = b.Ganzzahl("alter_maximum", 20);
        m_eUserVerein = b.Wahl("user_verein", "nein");
        m_bKapitaen = b.Ja("kapitaen", "ja");
    }

    // The team must exist because FillMeldung reads its captain and coach unchecked. With
    // m_bKapitaen false the captain does not matter; teams that have one are not shut out.
    bool PruefeSpieler(const CSpieler* spieler) const {
        const CTeam* team = spieler->GetTeamObjekt();
        return team && spieler->GetVerein() && m_Staerke.Passt(spieler->GetStaerke()) &&
               m_Alter.Passt(spieler->GetAlter()) && (!m_bKapitaen || team->GetKapitaenId() != -1);
    }

    bool SelectSubject(SMeldungData& daten) override {
        m_pSpieler = Lose(SammleSpieler(m_eUserVerein, CBedingungen(daten).Land("egal"),
                                        [this](CSpieler* s) { return PruefeSpieler(s); }));
        return m_pSpieler != nullptr;
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        const CTeam* team = m_pSpieler->GetTeamObjekt();
        meldung.AddSpieler(m_pSpieler);
        // The ID goes in as it is. It can be -1 only if the definition did not ask for a captain.
        meldung.AddSpielerId(team->GetKapitaenId());
        meldung.AddVerein(m_pSpieler->GetVerein());
        meldung.AddTrainer(team);
        meldung.SetText(SetzeKurzmeldung(daten, Textfolge::KopfTextVorlage));
        return true;
    }

    SBereich m_Staerke, m_Alter;
    JaNein m_eUserVerein{};
    bool m_bKapitaen = false;
    CSpieler* m_pSpieler = nullptr;
};

/// A player in a run of form or in a crisis.
class CMeldungCreatorSpieler final : public CMeldungCreator {
    void ReadConditions(CBedingungen b) override {
        m_iLaufzeit = b.Ganzzahl("laufzeit", 3);
        // Only the word "krise", which is also the default, asks for a crisis. Any other text asks
        // for a run of form.
        m_bKrise = b.Text("krise", "krise") == "krise";
        m_eUserVerein = b.Wahl("user_verein");
        m_iFinanzielleMoral = b.Ganzzahl("finanzielle_moral");
        m_eMusterprofi = b.Wahl("musterprofi");
        m_eSkandalnudel = b.Wahl("skandalnudel");
        m_eGierig = b.Wahl("gierig");
        m_iSportlicheMoral = b.Ganzzahl("sportliche_moral");
        m_iTrainerverhaeltnis = b.Ganzzahl("trainerverhaeltnis");
        // Compared with the result of ZaehleStaerkere for his team, so 1 admits only a player for
        // whom that result is below 1.
        m_iKaderPositionKleiner = b.Ganzzahl("kader_position_kleiner");
        m_iSpielpraxisKleiner = b.Ganzzahl("spielpraxis_kleiner");
        m_eVerletzung = b.Wahl("verletzung");
        m_Alter.min = b.Ganzzahl("alter_min");
        m_VerletzungDauer.min = b.Ganzzahl("verletzung_dauer");
        m_Staerke.min = b.Ganzzahl("staerke_min");
        m_eKarriereende = b.Wahl("karriereende");
    }

    bool PruefeSpieler(const CSpieler* s) const {
        // A limit of -1 is no limit. Otherwise the value must be truly smaller: with 50, 49 passes
        // and 50 does not.
        const auto unter = [](int grenze, int wert) { return grenze == -1 || wert < grenze; };
        // The run must have lasted at least m_iLaufzeit: with the default of 3, 3 passes and 2
        // does not.
        const bool form = m_bKrise ? s->HatFormKrise() && s->GetFormKriseDauer() >= m_iLaufzeit
                                   : s->HatFormLauf() && s->GetFormLaufDauer() >= m_iLaufzeit;
        // Must come before the conditions below, which hand the team to ZaehleStaerkere.
        // FillMeldung also relies on the team when it walks through the squad.
        if (!form || !s->GetVerein() || !s->GetTeamObjekt()) return false;
        // A duration in the definition replaces the plain question whether he is injured;
        // m_eVerletzung is then not looked at.
        const bool verletzung = m_VerletzungDauer.Gesetzt() ? m_VerletzungDauer.Passt(s->GetVerletzungRestwochen())
                                                            : Passt(m_eVerletzung, s->IstVerletzt());
        // Both morale values are scaled by 0.8 before they meet their limits. A contract morale of
        // 60 counts as 48 and so passes a limit of 50, which the raw value would miss.
        return verletzung && unter(m_iFinanzielleMoral, Mal(s->GetVertraglicheMoral(), 0.8f)) &&
               m_Staerke.Passt(s->GetStaerke()) && Passt(m_eMusterprofi, s->HatEigenschaft(Eigenschaft::Musterprofi)) &&
               Passt(m_eSkandalnudel, s->HatEigenschaft(Eigenschaft::Skandalnudel)) &&
               Passt(m_eGierig, s->HatEigenschaft(Eigenschaft::Gierig)) &&
               unter(m_iSportlicheMoral, Mal(s->GetSportlicheMoral(), 0.8f)) &&
               unter(m_iTrainerverhaeltnis, s->GetTrainerVerhaeltnis()) &&
               unter(m_iKaderPositionKleiner, ZaehleStaerkere(s, s->GetTeamObjekt())) &&
               unter(m_iSpielpraxisKleiner, s->GetSpielpraxis()) && m_Alter.Passt(s->GetAlter()) &&
               Passt(m_eKarriereende, s->KarriereendeNachVertrag());
    }

    bool SelectSubject(SMeldungData& daten) override {
        // A player passes only in a run of form or in a crisis.
        m_pSpieler = Lose(SammleSpieler(
            m_eUserVerein, CBedingungen(daten).Land("egal"), [this](CSpieler* s) { return PruefeSpieler(s); }, true));
        return m_pSpieler != nullptr;
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        const CTeam* team = m_pSpieler->GetTeamObjekt();
        meldung.AddSpieler(m_pSpieler);
        meldung.AddTeamMitVerein(team);
        meldung.AddTrainer(team);
        meldung.AddAngestellte(VereinVon(team), {AufgabenTyp::Manager, AufgabenTyp::Praesident});
        // Finds the strongest teammate besides the subject himself. The comparison starts at 0 and
        // is strict, so on a tie the first one found stays, and a teammate with strength 0 is
        // never chosen. If nobody qualifies, no person is added.
        const CSpieler* star = nullptr;
        for (const CSpieler* kollege : team->Spieler())
            if (kollege != m_pSpieler && kollege->GetStaerke() > (star ? star->GetStaerke() : 0)) star = kollege;
        if (star) meldung.AddPersonId(star->GetId(), PersonenArt::Spieler);
        meldung.SetText(SetzeKurzmeldung(daten));
        meldung.SetInfoText(LoseText(daten, "infobutton"));
        return true;
    }

    int m_iLaufzeit = 0;
    bool m_bKrise = false;
    // Values that he must stay below.
    int m_iFinanzielleMoral = -1, m_iSportlicheMoral = -1, m_iTrainerverhaeltnis = -1, m_iKaderPositionKleiner = -1,
        m_iSpielpraxisKleiner = -1;
    JaNein m_eUserVerein{}, m_eMusterprofi{}, m_eSkandalnudel{}, m_eGierig{}, m_eVerletzung{}, m_eKarriereende{};
    SBereich m_Alter, m_VerletzungDauer, m_Staerke;
    CSpieler* m_pSpieler = nullptr;
};

// Reports on the coach of a club's professional team. The conditions are tested on the club, but
// the team is what gets stored, since the match, captain and coach are reached through it.
class CMeldungCreatorTrainer final : public CMeldungCreator {
    void ReadConditions(CBedingungen b) override {
        m_bTrainerGefaehrdet = b.Ja("trainer_gefaehrdet", "ja");
        m_bLetztesSpielVerloren = b.Ja("letztes_spiel_verloren", "ja");
        m_eUserVerein = b.Wahl("user_verein");
        m_eKapitaen = b.Wahl("kapitaen");
    }

    bool PruefeVerein(const CVerein* verein) const {
        const CTeam* team = ProfisVon(verein);
        if (!team || !Passt(m_eKapitaen, team->GetKapitaenId() != -1)) return false;
        // The board's confidence must lie below the threshold: 59 passes as endangered, 60 does
        // not.
        if (m_bTrainerGefaehrdet && verein->GetVorstandsvertrauen() >= VERTRAUEN_GEFAEHRDET) return false;
        // A draw counts against him too.
        return !m_bLetztesSpielVerloren || IstEinsVon(GetErgebnisFuer(Konkret(team->GetLetztesSpiel()), team->GetId()),
                                                      Ergebnis::Niederlage, Ergebnis::Unentschieden);
    }

    bool SelectSubject(SMeldungData& daten) override {
        // PruefeVerein has already turned down clubs without a professional team, so a drawn club
        // leads to a team here.
        m_pTeam = ProfisVon(Lose(SammleVereine(m_eUserVerein, CBedingungen(daten).Land("egal"),
                                               [this](CVerein* v) { return PruefeVerein(v); })));
        return m_pTeam != nullptr;
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.SetText(SetzeKurzmeldung(daten, Textfolge::KopfTextVorlage));
        meldung.AddTeamMitVerein(m_pTeam);
        meldung.AddTrainer(m_pTeam);
        meldung.AddAngestellte(VereinVon(m_pTeam), {AufgabenTyp::Manager, AufgabenTyp::Praesident});
        meldung.AddSpielbericht(m_pTeam->GetLetztesSpiel());
        meldung.AddSpieler(GetKapitaenOderStaerkster(m_pTeam));
        return true;
    }

    bool m_bTrainerGefaehrdet = false;
    bool m_bLetztesSpielVerloren = false;
    JaNein m_eUserVerein{}, m_eKapitaen{};
    CTeam* m_pTeam = nullptr;
};

/// The top and the bottom of a league.
class CMeldungCreatorAktuellesAllgemein final : public CMeldungCreator {
    void ReadConditions(CBedingungen b) override {
        m_eSaisonende = b.Wahl("saisonende");
        m_iLigaMax = b.Ganzzahl("liga_max");
    }

    bool SelectSubject(SMeldungData& daten) override {
        std::vector<CLiga*> ligen = LigenDerAusgabe(CBedingungen(daten).Land("spielbar_nichtuser"));
        // The predicate names what goes: a league stays only if its division is right and the end
        // of its season fits the condition. The season counts as over from the day after its end,
        // since on the day itself the difference is 0.
        std::erase_if(ligen, [this](const CLiga* liga) {
            return !LigaStufeIst(liga, m_iLigaMax) || !Passt(m_eSaisonende, (Heute() - liga->GetSaisonende()) > 0);
        });
        m_pLiga = Lose(ligen);
        return m_pLiga != nullptr;
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.AddLandId(m_pLiga->GetLandId());
        meldung.AddLiga(m_pLiga);
        const int anzahl = m_pLiga->GetAnzahlPlatzierungen();
        // Leader, second, last and last but one, counted from 0: in a league of 18 these are 0, 1,
        // 17 and 16. A place outside the table is passed as nullptr rather than left out, so there
        // are four calls whatever the league's size. In a league of three, place 1 comes up twice.
        for (const int platz : {0, 1, anzahl - 1, anzahl - 2})
            meldung.AddTeamMitVerein(platz >= 0 && platz < anzahl ? m_pLiga->GetTeamAufPlatzierung(platz) : nullptr);
        meldung.SetText(SetzeKurzmeldung(daten));
        return true;
    }

    JaNein m_eSaisonende{};
    /// The exact division.
    int m_iLigaMax = -1;
    CLiga* m_pLiga = nullptr;
};

/// A new leader in a country's second division.
class CMeldungCreatorInternationalTabellenFuehrung final : public CMeldungCreator {
    // Reads the place value stored with the team, not the league's table. The two can differ, and
    // SelectSubject recognises a change at the top by that difference.
    static bool WarErster(const CTeam* team) { return team->GetPlatzwert(PlatzwertTyp::Gesamt) == 0; }

    void ReadConditions(CBedingungen b) override { m_Spieltag = b.Bereich("spieltag_min", "spieltag_max"); }

    bool SelectSubject(SMeldungData& daten) override {
        std::vector<CLiga*> ligen;
        for (const CLand* land : LaenderDerAusgabe(CBedingungen(daten).Land("spielbar"))) {
            CLiga* const liga = land->GetZweiteLiga();
            const CTeam* erster = liga ? liga->GetTeamAufPlatzierung(0) : nullptr;
            // The team now in first place must not hold the stored value 0. If it does, it was
            // already leading and there is nothing to report.
            if (erster && !WarErster(erster) && m_Spieltag.Passt(liga->GetAktuellerSpieltag())) ligen.push_back(liga);
        }
        m_pLiga = Lose(ligen);
        return m_pLiga != nullptr;
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.AddLiga(m_pLiga);
        meldung.AddTeamMitVerein(m_pLiga->GetTeamAufPlatzierung(0));
        const std::vector<CTeam*> teams = TeamsVon(m_pLiga);
        // Adds the former leader after the new one. If no team has the stored value 0, the item
        // goes out with the new leader alone.
        if (const auto alter = std::find_if(teams.begin(), teams.end(), WarErster); alter != teams.end())
            meldung.AddTeamMitVerein(*alter);
        meldung.AddLandId(m_pLiga->GetLandId());
        meldung.SetText(SetzeKurzmeldung(daten));
        return true;
    }

    SBereich m_Spieltag;
    CLiga* m_pLiga = nullptr;
};

} // namespace

// The classes sit in an unnamed namespace, so this function is the only way to them from outside.
// A new creator needs a line here, with a name of its own.
void RegistriereNachrichten(CreatorMap& creators) {
    RegisterCreator<CMeldungCreatorTransfer>(creators, "transfer_klein");
    RegisterCreator<CMeldungCreatorTalentHinweis>(creators, "talenthinweis");
    RegisterCreator<CMeldungCreatorSpieler>(creators, "aktuelles_spieler");
    RegisterCreator<CMeldungCreatorTrainer>(creators, "aktuelles_trainer");
    RegisterCreator<CMeldungCreatorAktuellesAllgemein>(creators, "aktuelles_allgemein");
    RegisterCreator<CMeldungCreatorInternationalTabellenFuehrung>(creators, "international_tabellenfuehrung");
}
