// The portrait of a coach and the check of a team.

#include "newspaper/creators/Portraets.h"

#include "cups/Pokal.h"
#include "newspaper/Themen.h"
#include "people/Trainer.h"
#include "spielkern/IStatistikTeamSaison.h"
#include "world/Platzierung.h"

using namespace NZeitung;

namespace {

// Builds two longer items, the portrait of a coach and the check of a team, out of text parts
// whose names are chosen from game values. Small functions each write one passage and add people,
// clubs and numbers to the item as they go; FillMeldung then puts the passages into a template by
// position. So both the order of the adding calls and the order of the passages matter. Neither
// creator draws its subject: the definition names it by ID, and SelectSubject only checks that it
// can be used. ErfolgsTeil and PrognoseTeil turn a place in the table, counted from 0, into the
// name of a text part.
constexpr const char* PHILOSOPHIEN[] = {"philosophie_offensiv",  "philosophie_mauern",     "philosophie_konter",
                                        "philosophie_kicknrush", "philosophie_sicherheit", "philosophie_zerstoererisch",
                                        "philosophie_attraktiv", "philosophie_ergebnis"};
// The position is the number GetBevorzugtesSystem returns: 4 gives system_442. A name put in
// between would shift those behind it. SchreibeCharakter compares the last two names literally, so
// they must be changed there too.
constexpr const char* SYSTEME[] = {"",           "system_541", "system_532", "system_451",  "system_442",
                                   "system_433", "system_352", "system_343", "system_user", "system_frei"};
constexpr const char* RUFE[] = {"ruf_motivationskuenstler",
                                "ruf_entertainer",
                                "ruf_kumpel",
                                "ruf_stratege",
                                "ruf_lehrertyp",
                                "ruf_talentfoerderer",
                                "ruf_selbstdarsteller",
                                "ruf_alleinherrscher",
                                "ruf_feuerwehrmann",
                                "ruf_harterhund",
                                "ruf_schleifer",
                                "ruf_serioeserarbeiter",
                                "ruf_mannvonwelt",
                                "ruf_altgedient"};
constexpr const char* BELIEBTHEITEN[] = {"beliebtheit_vergoettert", "beliebtheit_geliebt", "beliebtheit_beaeugt",
                                         "beliebtheit_unerwuenscht", "beliebtheit_gehasst"};
// Runs parallel to BELIEBTHEITEN, as the same number picks from both lists: 3 joins "ist" with
// beliebtheit_unerwuenscht. The two must keep the same length and order.
constexpr const char* BELIEBTHEITSVERBEN[] = {"wird", "wird", "wird", "ist", "wird"};
constexpr const char* STATUS[] = {"status_sattel", "status_zaehltaufihn", "status_nichtunumstritten",
                                  "status_nachfolger", "status_vorrauswurf"};

/// A portrait looks at no more than the first three entries of a coach's career.
constexpr std::size_t GEZEIGTE_STATIONEN = 3;

// The cast turns a negative value into a huge one, so a single comparison covers both ends. For
// the eight names of PHILOSOPHIEN, 7 gives the last one, while 8 and -1 both give the empty name.
template <std::size_t N>
std::string TeilFuer(const char* const (&teile)[N], int wert) {
    return static_cast<std::size_t>(wert) < N ? teile[wert] : "";
}

class CMeldungCreatorPortraitTrainer final : public CMeldungCreator {
    // GetWichtigsterTitel delivers the kind as a plain integer that is compared with these names,
    // so their numbering from 0 to 4 must agree with what it writes.
    enum GroessterErfolg : int {
        KEINER,
        MEISTERSCHAFT,
        NATIONALER_POKAL,
        INTERNATIONALER_POKAL,
        AUFSTIEG
    };
    bool SelectSubject(SMeldungData& daten) override {
        // The definition names the coach by his ID: a small number names nobody, not the staff member at that place.
        m_pTrainer = PerId<CTrainer>(CBedingungen(daten).Ganzzahl("trainerid"));
        // The portrait also describes the coach's present club and team, so a coach without a club
        // is no subject.
        return m_pTrainer && m_pTrainer->GetVereinId() != -1;
    }

    std::u16string SchreibeErfolg(CMeldung& meldung, const SMeldungData& daten) const {
        std::int32_t art = KEINER;
        std::int32_t wettbewerbId = -1;
        std::int32_t teamId = -1;
        std::uint16_t jahr = 0;
        m_pTrainer->GetWichtigsterTitel(art, wettbewerbId, teamId, jahr);
        // Year, team and club go in before the kind is tested, so these calls are made for a coach
        // without any success too, and what follows in the item keeps its place.
        meldung.AddWert(jahr);
        meldung.AddTeamId(teamId);
        meldung.AddVerein(VereinVon(PerId<CTeam>(teamId)));
        if (art == KEINER) return LoseText(daten, "erfolg_subtemplate_leer");

        const std::u16string rahmen = LoseText(daten, "erfolg_subtemplate");
        // The first entry is filled below according to the kind of success; year and club are the
        // same parts for every kind.
        std::vector<std::u16string> teile{u"", LoseText(daten, "erfolg_jahr_insert"),
                                          LoseText(daten, "erfolg_verein_insert")};
        // The kind decides what the competition's ID means: a league for championships and
        // promotions, a cup otherwise. Looking it up as the wrong type would miss it or find
        // something else.
        if (art == MEISTERSCHAFT || art == AUFSTIEG) {
            teile[0] = LoseText(daten, art == AUFSTIEG ? "erfolg_aufstieg_insert" : "erfolg_meisterschaft_insert");
            meldung.AddLiga(PerId<CLiga>(wettbewerbId));
        } else if (art == NATIONALER_POKAL || art == INTERNATIONALER_POKAL) {
            teile[0] = LoseText(daten, "erfolg_pokalsieg_insert");
            meldung.AddPokal(PerId<CPokal>(wettbewerbId));
        }
        return ReplacePlatzhalter(rahmen, teile);
    }

    std::u16string SchreibeStationen(CMeldung& meldung, const SMeldungData& daten) const {
        const std::u16string zeile = LoseText(daten, "station_insert");
        const std::vector<STrainerStation>& stationen = m_pTrainer->GetStationen();
        std::u16string text;
        // The limit applies to entries looked at, not to lines written. If the second of five
        // stations is skipped, the text has at most two lines and the fourth does not move up.
        for (std::size_t i = 0; i < GEZEIGTE_STATIONEN && i < stationen.size(); ++i) {
            const CVerein* verein = VereinVon(PerId<CTeam>(stationen[i].teamId));
            // A station without a final year is left out, and so is one whose team no longer leads
            // to a club.
            if (stationen[i].bisJahr == 0 || !verein) continue;
            // The adding calls return the numbers that go into the line. Inside braces they run
            // from left to right, so the club is added before the league.
            text += ReplacePlatzhalter(zeile, {ZahlAlsText(meldung.AddVerein(verein)),
                                               ZahlAlsText(meldung.AddLiga(PerId<CLiga>(stationen[i].ligaIdBeginn)))});
        }
        return text.empty() ? LoseText(daten, "station_keine_insert") : text;
    }

    void ZaehleTitel(CMeldung& meldung) const {
        struct SBilanz {
            int anzahl = 0;
            int letztesJahr = 0;
        } international, national;
        std::vector<STrainerTitel> alle;
        m_pTrainer->GetTitel(alle);
        // League titles and cup wins count; a promotion is a success of the career, not a title.
        for (const STrainerTitel& titel : alle) {
            // A cup title whose cup cannot be found stays without one and is dropped by the next
            // line, as its group is not Meisterschaft either.
            const CPokal* pokal = titel.GetGruppe() == TitelGruppe::Pokal ? PerId<CPokal>(titel.wettbewerbId) : nullptr;
            if (!pokal && titel.GetGruppe() != TitelGruppe::Meisterschaft) continue;
            // Only a cup can be international; league titles go to the national count.
            SBilanz& bilanz = pokal && pokal->IstInternational() ? international : national;
            // The year is that of the last counted entry, not the greatest one, so it depends on
            // the order in which GetTitel delivers. Titles from 1998 and then 2001 give a count of
            // 2 and the year 2001.
            bilanz = {bilanz.anzahl + 1, titel.jahr};
        }
        // Four numbers always go in, in this order: international count and year, then national
        // count and year. Without a title both numbers of a pair are 0.
        for (const SBilanz& bilanz : {international, national}) {
            meldung.AddWert(bilanz.anzahl);
            meldung.AddWert(bilanz.letztesJahr);
        }
    }

    std::u16string SchreibeCharakter(const SMeldungData& daten) const {
        const std::string system = TeilFuer(SYSTEME, m_pTrainer->GetBevorzugtesSystem());
        const int beliebtheit = m_pTrainer->GetBeliebtheit();
        std::u16string rahmen = LoseText(daten, "philosophie_subtemplate");
        std::vector<std::u16string> teile;
        // The order of the six parts is the order of the placeholders in the frame: philosophy,
        // system, reputation, verb, popularity, status.
        for (const std::string& teil :
             {TeilFuer(PHILOSOPHIEN, m_pTrainer->GetPhilosophie()), system, TeilFuer(RUFE, m_pTrainer->GetRuf()),
              TeilFuer(BELIEBTHEITSVERBEN, beliebtheit), TeilFuer(BELIEBTHEITEN, beliebtheit),
              TeilFuer(STATUS, m_pTrainer->GetTrainerStatus())})
            teile.push_back(LoseText(daten, teil));
        // These two values name no fixed formation, so a different frame is used. The list of
        // parts stays the same, with the system still in second place, and the positions behind it
        // do not shift.
        if (system == "system_user" || system == "system_frei")
            rahmen = LoseText(daten, "philosophie_kein_system_subtemplate");
        return ReplacePlatzhalter(rahmen, teile);
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        const CVerein* verein = m_pTrainer->GetVereinObjekt();
        const CTeam* team = ProfisVon(verein);
        meldung.AddVerein(verein);
        meldung.AddTeam(team);
        meldung.AddPerson(m_pTrainer);
        meldung.AddLiga(LigaVon(team));
        // The passages are written in this order because they add their entries to the item on the
        // way. The template takes them in another order, stations before success, so swapping
        // these calls would change the entries and not the text's layout.
        const std::u16string erfolg = SchreibeErfolg(meldung, daten);
        const std::u16string stationen = SchreibeStationen(meldung, daten);
        ZaehleTitel(meldung);
        const std::u16string charakter = SchreibeCharakter(daten);
        meldung.SetText(ReplacePlatzhalter(LoseText(daten, "template"), {stationen, erfolg, charakter}));
        return true;
    }

    CTrainer* m_pTrainer = nullptr;
};

/// What a place earns by the table. The team check rates a place, last season's or a predicted one, not the team that
/// stands there now; and once the Champions League is over the country's list would answer with that team's entry,
/// which until the season's end is one of the season under way.
PlatzierungsArt Tabellenzone(const CLiga* liga, int platz) {
    // A negative place, such as the -1 TeamRangNachStaerke returns for a team it does not find,
    // belongs to no zone and is not looked up.
    return platz >= 0 ? CPlatzierung::GetTabellenplatzArt(liga->GetLandId(), liga->GetId(), platz)
                      : PlatzierungsArt::Keine;
}

} // namespace

namespace NZeitung {

const char* ErfolgsTeil(const CLiga* liga, int platz) {
    const int teams = liga->GetAnzahlPlatzierungen();
    const int absteiger = liga->GetAnzahlAbstiegsplaetze();
    const int aufsteiger = liga->GetAnzahlAufstiegsplaetze();
    // Half of the places that neither go up nor down. With 18 teams, 3 promoted and 3 relegated it
    // is 6.
    const int haelfte = (teams - aufsteiger - absteiger) / 2;
    const PlatzierungsArt art = Tabellenzone(liga, platz);
    // Must come before the zones, since the champion's place can also belong to the Champions
    // League and would then be named after that.
    if (platz == 0 && liga->GetStufe() == 0) return "erfolg_meister";
    if (art == PlatzierungsArt::ChampionsLeague) return "erfolg_imce_direkt";
    if (art == PlatzierungsArt::ChampionsLeagueQualifikation) return "erfolg_imce_indirekt";
    if (art == PlatzierungsArt::UefaCup) return "erfolg_ivpe";
    if (art == PlatzierungsArt::Intertoto) return "erfolg_iqpe";
    // With 18 teams and 3 places each for promotion and relegation, places 4 to 9 are the upper
    // midfield and 10 to 14 the lower. Place 3, the first behind the promoted teams, matches
    // neither and ends up as a missed promotion in the last line.
    if (platz > aufsteiger && platz <= aufsteiger + haelfte) return "erfolg_oberes_mittelfeld";
    if (platz > teams - haelfte - absteiger && platz < teams - absteiger) return "erfolg_unteres_mittelfeld";
    if (art == PlatzierungsArt::Abstieg) return "erfolg_abstieg";
    return art == PlatzierungsArt::Aufstieg ? "erfolg_aufstieg" : "erfolg_aufstieg_verpasst";
}

const char* PrognoseTeil(const CLiga* liga, int platz) {
    const int teams = liga->GetAnzahlPlatzierungen();
    const int sicher = teams - liga->GetAnzahlAbstiegsplaetze();
    // The width of the bands below, at least 1: 18 teams give 3, while 5 teams would give 0 and
    // make the bands vanish.
    const int sechstel = std::max(1, teams / 6);
    if (liga->GetStufe() == 0) {
        const PlatzierungsArt art = Tabellenzone(liga, platz);
        // As in ErfolgsTeil, first place is settled before the zones, which may include it.
        if (platz == 0) return "promi_meister";
        if (art == PlatzierungsArt::ChampionsLeague) return "promi_imce";
        if (art == PlatzierungsArt::UefaCup) return "promi_ivpe";
        if (art == PlatzierungsArt::Intertoto) return "promi_iqpe";
    } else {
        if (platz == 0) return "promi_2liga_aufstieg_erster";
        if (platz <= liga->GetAnzahlAufstiegsplaetze()) return "promi_2_liga_aufstieg_andere";
        if (platz <= liga->GetAnzahlAufstiegsplaetze() + sechstel) return "promi_2_liga_aufstieg_verpasst";
    }
    // Reached by lower divisions and by top-division places outside the zones above. With 18
    // teams, 3 of them relegated, the places up to 9 give the first part, 10 to 12 the second and
    // 15 to 17 the third; 13 and 14 go on to the last line.
    if (platz <= sicher - 2 * sechstel) return "promi_abstieg_0";
    if (platz <= sicher - sechstel) return "promi_abstieg_1";
    if (platz >= sicher) return "promi_abstieg_2";
    return platz == teams - 1 ? "promi_abstieg_3" : "promi_abstieg_4";
}

} // namespace NZeitung

namespace {

// The rank is the position after sorting a list of the league's teams by squad strength, counted
// from 0 like a place in the table. The stable sort leaves equal squads in the order of TeamsVon.
// A team that is not in the league gets -1.
int TeamRangNachStaerke(const CTeam* team, const CLiga* liga) {
    std::vector<CTeam*> teams = TeamsVon(liga);
    std::stable_sort(teams.begin(), teams.end(), CPokal::VergleicheKaderstaerke);
    const auto rang = std::find(teams.begin(), teams.end(), team);
    return rang == teams.end() ? -1 : static_cast<int>(rang - teams.begin());
}

class CMeldungCreatorTeamCheck final : public CMeldungCreator {
    void ReadConditions(CBedingungen b) override { m_iVerein = b.Ganzzahl("verein"); }

    // Clears the club, so that a creator used again does not carry over the one from its previous
    // item.
    void Reset() override { m_iVerein = -1; }

    // Only the ID is kept. FillMeldung looks up club and team again and relies on this check
    // having succeeded.
    bool SelectSubject(SMeldungData&) override { return ProfisVon(PerId<CVerein>(m_iVerein)) != nullptr; }

    // A template, so that arrivals and departures can share it even if their lists differ in type;
    // the entries only need Spieler and Verein.
    template <class Transfers>
    static std::u16string SchreibeTransfers(CMeldung& meldung, const SMeldungData& daten, const Transfers& transfers,
                                            const std::u16string& zeile) {
        if (transfers.empty()) return LoseText(daten, "spieler_keine");
        std::u16string text;
        for (const auto& transfer : transfers) {
            if (!transfer.Spieler || !transfer.Verein) continue;
            // The item's numbers hold 31 bits: a greater fee shows as the most they hold, not as a negative one.
            const auto abloese = Begrenzt<std::int32_t>(transfer.Spieler->GetZuletztBezahlteAbloese());
            text += ReplacePlatzhalter(zeile, {ZahlAlsText(meldung.AddSpieler(transfer.Spieler)),
                                               ZahlAlsText(meldung.AddZahl(abloese)),
                                               ZahlAlsText(meldung.AddVerein(transfer.Verein))});
        }
        return text;
    }

    /// One player besides the star, in the role in which he stands out.
    static std::u16string SchreibeSpieler(CMeldung& meldung, const SMeldungData& daten, const CTeam* team,
                                          const CSpieler* star) {
        struct SRolle {
            const char* teil;
            /// Negative for a player who cannot take the role.
            float (*wert)(const CSpieler*);
        };
        // Each role ranks the players by a measure of its own, and the measures are never compared
        // with each other. Only values above -1 count: at 22 a player can be the young hope, at 23
        // he gets -1 and cannot. A season value of 0 gives the scorer -1 as well, so he needs at
        // least 1.
        constexpr SRolle ROLLEN[] = {
            {"hoffnungstraeger", [](const CSpieler* s) { return s->GetAlter() < 23 ? s->GetStaerke() : -1.0f; }},
            {"erfahrung", [](const CSpieler* s) -> float { return s->GetErfahrungsfaktorNaechstesSpiel(); }},
            {"torjaeger", [](const CSpieler* s) { return s->GetTeamSaisonWert4() - 1.0f; }},
            {"topscorer", [](const CSpieler* s) { return s->GetTeamSaisonWert4() + s->GetTeamSaisonWert3() - 1.0f; }},
        };
        const std::u16string rahmen = LoseText(daten, "template_spieler");
        std::vector<std::pair<const CSpieler*, std::u16string>> kandidaten;
        for (const SRolle& rolle : ROLLEN) {
            // One best player per role, on a tie the first in the squad. The same player may win
            // several roles and then enters the draw once for each.
            const CSpieler* bester = nullptr;
            for (const CSpieler* spieler : team->Spieler())
                if (spieler != star && rolle.wert(spieler) > (bester ? rolle.wert(bester) : -1.0f)) bester = spieler;
            if (bester) kandidaten.emplace_back(bester, LoseText(daten, rolle.teil));
        }
        // Every role that found a player is equally a candidate. If there is none, the frame is
        // still returned, with nothing in its place.
        const auto [spieler, text] = Lose(kandidaten);
        return ReplacePlatzhalter(
            rahmen, {spieler ? ReplacePlatzhalter(text, {ZahlAlsText(meldung.AddSpieler(spieler))}) : u""});
    }

    static std::u16string SchreibePrognose(CMeldung& meldung, const SMeldungData& daten, const CTeam* team) {
        // Someone from the user's home country is preferred; the team's country is the second
        // choice.
        const IPerson* prominenter = LoseProminenten(UserHeimat());
        if (!prominenter) prominenter = LoseProminenten(team->GetLand());
        meldung.AddLandPerson(prominenter);
        const CLiga* liga = LigaVon(team);
        // The empty text keeps the paragraph's position in the template, so nothing behind or
        // before it shifts.
        if (!prominenter || !liga) return {};
        const std::u16string rahmen = LoseText(daten, "template_promi");
        // The rank by squad strength stands in for the predicted place at the season's end.
        return ReplacePlatzhalter(rahmen, {LoseText(daten, PrognoseTeil(liga, TeamRangNachStaerke(team, liga)))});
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        const CVerein* verein = PerId<CVerein>(m_iVerein);
        const CTeam* team = ProfisVon(verein);
        const CLiga* vorjahresliga = PerId<CLiga>(team->GetLigaIdVorsaison());
        // ErfolgsTeil reads this league without a check, so the method ends here if the ID of last
        // season's league leads to none.
        if (!vorjahresliga) return true;
        const CSpieler* star = StaerksterSpieler(team);
        meldung.AddTeamMitVerein(team);
        meldung.AddAngestellte(verein, {AufgabenTyp::Trainer});
        meldung.AddSpieler(star);

        const std::u16string vorlage = LoseText(daten, "template");
        const std::u16string zugang = LoseText(daten, "spieler_zeile");
        const std::u16string abgang = LoseText(daten, "spieler_zeile_abgang");
        IStatistikTeamSaison::STransferListen transfers;
        // A team without statistics keeps the lists as they were created.
        if (const auto* statistik = team->GetStatistikTeamSaison()) statistik->GetTransfers(transfers, INT32_MAX);
        std::vector<std::u16string> absaetze{SchreibeTransfers(meldung, daten, transfers.Zugaenge, zugang),
                                             SchreibeTransfers(meldung, daten, transfers.Abgaenge, abgang)};
        const std::u16string trainer = LoseText(daten, "template_trainer");
        const std::u16string bilanz = LoseText(daten, "template_erfolg");
        // League and place both come from last season. The prediction further down uses the
        // present league, which is another one after promotion or relegation.
        const std::u16string erfolg = LoseText(daten, ErfolgsTeil(vorjahresliga, Vorjahresplatz(team)));
        // Nested from the inside out: the success goes into the record, and the record into the
        // paragraph on the coach.
        absaetze.push_back(ReplacePlatzhalter(trainer, {ReplacePlatzhalter(bilanz, {erfolg})}));
        absaetze.push_back(SchreibeSpieler(meldung, daten, team, star));
        absaetze.push_back(SchreibePrognose(meldung, daten, team));
        // The template gets five paragraphs by position: arrivals, departures, coach, player and
        // prediction.
        meldung.SetText(ReplacePlatzhalter(vorlage, absaetze));
        return true;
    }

    int m_iVerein = -1;
};

} // namespace

// As the creators are local to this file, they can be reached only through the names entered here.
void RegistrierePortraets(CreatorMap& creators) {
    RegisterCreator<CMeldungCreatorPortraitTrainer>(creators, "portrait_trainer");
    RegisterCreator<CMeldungCreatorTeamCheck>(creators, "headline_teamcheck");
}
