// Headings, advertisements, league pages and rankings.

#include "newspaper/Themen.h"
#include "people/Trainer.h"
#include "spielkern/IStatistikLigaSaison.h"
#include "statistics/StatistikInternational.h"

using namespace NZeitung;

namespace {

// Prints the regular parts of a page in two steps. SelectSubject, where a class overrides it,
// finds the league or country, keeps it in a member and refuses the item if there is none;
// FillMeldung then uses that member without testing it again. It adds teams, players, clubs or
// numbers to the item and sets a text whose rows refer to these entries by position, so the order
// of the Add calls and the row numbers belong together. League pages share SetzeTabelle, rankings
// share SetzeRangliste or SetzeTrainerliste, and RegistriereRubriken ties the classes to their
// names.
constexpr std::size_t ZEILEN_TORJAEGER = 6;
// Bounds both the coaches collected by SammleTrainer and the rows written by SetzeTrainerliste, so
// that one value keeps the two in step.
constexpr int ZEILEN_RANGLISTE = 5;

class CMeldungCreatorGenericHeading final : public CMeldungCreator {
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.SetText(LoseText(daten, "heading"));
        return true;
    }
};

// The choice of text follows the user's team: "heading_mit" is drawn only when a club has been
// added, so that a text which names the club has one to name. Without a team the item still
// appears, with "heading_ohne".
class CMeldungCreatorAktuellesHeading final : public CMeldungCreator {
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        if (UserProfis()) meldung.AddVerein(UserVerein());
        meldung.SetText(LoseText(daten, UserProfis() ? "heading_mit" : "heading_ohne"));
        return true;
    }
};

class CMeldungCreatorLandHeading final : public CMeldungCreator {
    // Draws the country once and keeps it, because a second draw in FillMeldung could give another
    // one. No country in the scope means no item.
    bool SelectSubject(SMeldungData& daten) override {
        m_pLand = WaehleZufallsLand(CBedingungen(daten).Land("user"));
        return m_pLand != nullptr;
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.AddLand(m_pLand);
        meldung.SetText(LoseText(daten, "heading"));
        return true;
    }

    CLand* m_pLand = nullptr;
};

class CMeldungCreatorWerbung final : public CMeldungCreator {
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        const std::u16string vorlage = LoseText(daten, "template");
        const std::u16string text = LoseText(daten, "text");
        // Template and text are drawn into locals beforehand, which fixes the order of the draws
        // as template, text, image; C++ leaves the order open among the arguments of one call. The
        // image goes in first and the text second.
        meldung.SetText(ReplacePlatzhalter(vorlage, {Erweitert(PickTextId(daten, "image")), text}));
        return true;
    }
};

/// An item about the league that the definition names.
class CLigaCreator : public CMeldungCreator {
protected:
    // A derived class that overrides this must still call it, as CSaisonCreator does, since
    // nothing else here sets m_pLiga.
    bool SelectSubject(SMeldungData& daten) override {
        m_pLiga = CBedingungen(daten).Liga("user");
        return m_pLiga != nullptr;
    }

    /// Each row is told its number, under which the item's lists hold its entries. Odd rows take the alternative
    /// row text; only the table falls back to the plain row text where the alternative is empty. `jedeZeileNeu` draws
    /// each row's text anew instead of once for all rows.
    static std::u16string SetzeTabelle(const SMeldungData& daten, int zeilen, bool jedeZeileNeu = false,
                                       bool leereAlternativeErsetzen = false) {
        std::u16string text = LoseText(daten, "header");
        const std::u16string fuss = LoseText(daten, "footer");
        // With a new draw for each row these stay empty and are not read; the loop then draws for
        // itself.
        const std::u16string gerade = jedeZeileNeu ? u"" : LoseText(daten, "zeile");
        const std::u16string ungerade = jedeZeileNeu ? u"" : LoseText(daten, "zeile_alt");
        // Three rows give numbers 0, 1 and 2: plain, alternative, plain. With no rows the result
        // is the header followed directly by the footer.
        for (int zeile = 0; zeile < zeilen; ++zeile) {
            const bool alternativ = zeile % 2 == 1;
            std::u16string muster;
            // An even row leaves the pattern empty and takes the plain text below. An odd row gets
            // there only if the caller asked for the replacement and its alternative came out
            // empty.
            if (alternativ) muster = jedeZeileNeu ? LoseText(daten, "zeile_alt") : ungerade;
            if (!alternativ || (leereAlternativeErsetzen && muster.empty()))
                muster = jedeZeileNeu ? LoseText(daten, "zeile") : gerade;
            text += ReplacePlatzhalter(muster, {ZahlAlsText(zeile)});
        }
        return text + fuss;
    }

    // Not owned. Set by SelectSubject and not null once that has returned true; the FillMeldung
    // methods depend on this.
    CLiga* m_pLiga = nullptr;
};

class CMeldungCreatorLigaHeading final : public CLigaCreator {
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.AddLiga(m_pLiga);
        meldung.SetText(LoseText(daten, "heading"));
        return true;
    }
};

// Rows are places counted from 0, so the leader is entry 0 and in a league of 18 the last team is
// entry 17. Because the empty alternative is replaced, a definition without "zeile_alt" still gets
// a row for each team.
class CMeldungCreatorLigaTabelle final : public CLigaCreator {
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        const int zeilen = m_pLiga->GetAnzahlPlatzierungen();
        for (int platz = 0; platz < zeilen; ++platz) meldung.AddTeamMitVerein(m_pLiga->GetTeamAufPlatzierung(platz));
        meldung.SetText(SetzeTabelle(daten, zeilen, false, true));
        return true;
    }
};

/// A page that appears only once the season has results.
class CSaisonCreator : public CLigaCreator {
protected:
    // Both limits are exclusive: with a first matchday on day 100 and a season's end on day 300,
    // the pages appear from day 101 to day 299. The league is tested first, since the dates are
    // read from it.
    bool SelectSubject(SMeldungData& daten) override {
        // The season's end is the day after its last matchday, on which the pages are no longer printed.
        return CLigaCreator::SelectSubject(daten) && (Heute() - m_pLiga->GetErsterSpieltag()) > 0 &&
               (Heute() - m_pLiga->GetSaisonende()) < 0;
    }

    // Orders by `punkte`, highest first, and shows at most ZEILEN_TORJAEGER entries. The list is
    // taken by value, so sorting and cutting leave the caller's list as it was.
    template <class Eintrag, class Punkte>
    static void SetzeBestenliste(CMeldung& meldung, const SMeldungData& daten, std::vector<Eintrag> liste,
                                 Punkte punkte, bool jedeZeileNeu) {
        // The stable sort keeps players with equal points in the order in which the statistics
        // delivered them, so the cut after the sixth does not depend on chance.
        std::stable_sort(liste.begin(), liste.end(),
                         [&](const Eintrag& a, const Eintrag& b) { return punkte(a) > punkte(b); });
        // The minimum keeps resize from lengthening a short list with empty entries: four scorers
        // give four rows, nine give six.
        liste.resize(std::min(liste.size(), ZEILEN_TORJAEGER));
        // Player and club are added in the same pass, also for an entry without a player, so that
        // both calls are made once for each row.
        for (const Eintrag& eintrag : liste) {
            meldung.AddSpieler(eintrag.Spieler);
            meldung.AddVerein(eintrag.Spieler ? eintrag.Spieler->GetVerein() : nullptr);
        }
        meldung.SetText(SetzeTabelle(daten, static_cast<int>(liste.size()), jedeZeileNeu));
    }
};

// The table has as many rows as the last matchday has reports. Reports are added in the order of
// the list, so row 0 belongs to the first of them.
class CMeldungCreatorLigaErgebnisse final : public CSaisonCreator {
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        const std::vector<CSpielbericht*> spiele = LetzterSpieltag(m_pLiga);
        for (const CSpielbericht* spiel : spiele) meldung.AddSpielbericht(spiel);
        meldung.SetText(SetzeTabelle(daten, static_cast<int>(spiele.size())));
        return true;
    }
};

// Ranks by goals and assists together: 10 goals with 5 assists make 15 and stand above 14 goals
// with none. If the league has no season statistics the list stays empty, and only header and
// footer are printed.
class CMeldungCreatorLigaScorer final : public CSaisonCreator {
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        std::vector<IStatistikLigaSaison::SScorer> liste;
        if (const auto* statistik = m_pLiga->GetStatistikSaison()) statistik->GetScorerliste(liste, false);
        SetzeBestenliste(
            meldung, daten, liste,
            [](const IStatistikLigaSaison::SScorer& scorer) { return scorer.Tore + scorer.Vorlagen; }, false);
        return true;
    }
};

// Unlike the scorers' page this draws a text for each row, so the wording can change from one row
// to the next.
class CMeldungCreatorLigaTorJaeger final : public CSaisonCreator {
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        std::vector<IStatistikLigaSaison::STorjaeger> liste;
        if (const auto* statistik = m_pLiga->GetStatistikSaison()) statistik->GetTorjaeger(liste, -1);
        SetzeBestenliste(meldung, daten, liste, std::mem_fn(&IStatistikLigaSaison::STorjaeger::Summe), true);
        return true;
    }
};

/// The heading, the body and the labels of a ranking's columns.
std::u16string SetzeRangliste(const SMeldungData& daten, std::initializer_list<const char*> spalten) {
    const std::u16string vorlage = LoseText(daten, "template");
    std::vector<std::u16string> teile{LoseText(daten, "heading"), LoseText(daten, "body")};
    for (const char* spalte : spalten) teile.push_back(GetLokaText(spalte));
    return ReplacePlatzhalter(vorlage, teile);
}

// Hands the template nine values: heading, body, one localised text, the table header and five
// rows. Without `ausfuellen` the header and the row text go in as drawn, their own placeholders
// not yet replaced.
std::u16string SetzeTrainerliste(const SMeldungData& daten, bool ausfuellen) {
    const std::u16string vorlage = LoseText(daten, "template");
    std::vector<std::u16string> teile{LoseText(daten, "heading"), LoseText(daten, "body"), GetL10nText(0, 0),
                                      LoseText(daten, "table_header")};
    // This must come before the rows are appended, because back() is the table header only until
    // then.
    if (ausfuellen)
        teile.back() = ReplacePlatzhalter(teile.back(), {GetLokaText("Name"), GetLokaText("Verein"),
                                                         GetLokaText("TITEL"), GetLokaText("PUNKTQUOTE")});
    const std::u16string zeile = LoseText(daten, "table_row");
    // One row text serves all rows. Row 2 receives the number 2 four times, since the coach, club,
    // title count and points average of a row stand at the same position in four separate lists.
    for (int i = 0; i < ZEILEN_RANGLISTE; ++i)
        teile.push_back(ausfuellen ? ReplacePlatzhalter(zeile, std::vector(4, ZahlAlsText(i))) : zeile);
    return ReplacePlatzhalter(vorlage, teile);
}

class CMeldungCreatorRankingTopTrainerEuropa final : public CMeldungCreator {
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        meldung.SetText(SetzeTrainerliste(daten, false));
        return true;
    }
};

class CMeldungCreatorRankingBesteTrainer final : public CMeldungCreator {
    bool SelectSubject(SMeldungData& daten) override {
        m_pLand = Finde<CLand>(CBedingungen(daten).Ganzzahl("landid"));
        return m_pLand != nullptr;
    }

    // Walks the ranking from its top and takes the coaches of m_pLand until it has five, so their
    // order among each other is kept. IDs that find no coach are skipped; without statistics or a
    // ranking the result is empty.
    std::vector<CTrainer*> SammleTrainer() const {
        const CStatistikInternational* statistik = GetStatistikInternational();
        const std::vector<int>* rangliste = statistik ? statistik->GetTrainerrangliste() : nullptr;
        std::vector<CTrainer*> beste;
        for (std::size_t i = 0; rangliste && i < rangliste->size() && beste.size() < ZEILEN_RANGLISTE; ++i) {
            CTrainer* const trainer = PerId<CTrainer>((*rangliste)[i]);
            if (trainer && trainer->GetLandId() == m_pLand->GetId()) beste.push_back(trainer);
        }
        return beste;
    }

    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        // Each coach adds exactly one person, one club, one number and one decimal number. Leaving
        // one out would shift the later rows of that list against the others.
        for (const CTrainer* trainer : SammleTrainer()) {
            std::vector<STrainerTitel> titel;
            trainer->GetTitel(titel);
            meldung.AddPerson(trainer);
            meldung.AddVereinId(trainer->GetVereinId());
            meldung.AddWert(static_cast<std::uint32_t>(titel.size()));
            meldung.AddKommazahl(static_cast<float>(trainer->GetPunktequote()));
        }
        meldung.SetText(SetzeTrainerliste(daten, true));
        return true;
    }

    CLand* m_pLand = nullptr;
};

class CMeldungCreatorRankingGroessteStadien final : public CMeldungCreator {
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        std::vector<SGrossesStadion> stadien;
        if (const auto* statistik = GetStatistikInternational()) statistik->GetGroessteStadien(stadien);
        // Only the first entry is used. Without any stadium no club or number is added, yet the
        // text is still set and the item printed.
        if (!stadien.empty()) {
            meldung.AddVereinId(stadien.front().VereinId);
            meldung.AddWert(stadien.front().Kapazitaet);
        }
        meldung.SetText(SetzeRangliste(daten, {"Verein", "KAPAZITAET", "STADIONNAME"}));
        return true;
    }
};

class CMeldungCreatorRankingTeuersteTransfers final : public CMeldungCreator {
    bool FillMeldung(CMeldung& meldung, const SMeldungData& daten) override {
        std::vector<SLandTransfer> transfers;
        if (const auto* statistik = GetStatistikInternational()) statistik->GetTeuersteTransfersWeltweit(transfers);
        if (!transfers.empty()) {
            const SLandTransfer& rekord = transfers.front();
            // The record names the player and the two teams by their IDs, never by their places among the others.
            meldung.AddSpieler(PerId<CSpieler>(rekord.Spieler));
            // The new club goes in before the former one; swapping the two lines would swap buyer
            // and seller for a text that refers to clubs by position.
            meldung.AddVerein(VereinVon(PerId<CTeam>(rekord.NeuerTeamId)));
            meldung.AddVerein(VereinVon(PerId<CTeam>(rekord.AlterTeamId)));
            meldung.AddWert(rekord.Abloese);
        }
        meldung.SetText(SetzeRangliste(daten, {"Name", "ABLOESE", "VORHER"}));
        return true;
    }
};

} // namespace

// The classes above are local to this source file, so this function is the way by which they reach
// the map. Two of them stand under two names each; changing such a class changes both items.
void RegistriereRubriken(CreatorMap& creators) {
    RegisterCreator<CMeldungCreatorGenericHeading>(creators, "generic_heading_links");
    RegisterCreator<CMeldungCreatorGenericHeading>(creators, "generic_heading_mitte");
    RegisterCreator<CMeldungCreatorAktuellesHeading>(creators, "aktuelles_heading");
    RegisterCreator<CMeldungCreatorLigaHeading>(creators, "liga_heading");
    RegisterCreator<CMeldungCreatorLigaHeading>(creators, "aktuelles_aus_liga_heading");
    RegisterCreator<CMeldungCreatorLandHeading>(creators, "heading_land");
    RegisterCreator<CMeldungCreatorWerbung>(creators, "werbung");
    RegisterCreator<CMeldungCreatorLigaTabelle>(creators, "liga_tabelle");
    RegisterCreator<CMeldungCreatorLigaErgebnisse>(creators, "liga_ergebnisse");
    RegisterCreator<CMeldungCreatorLigaScorer>(creators, "liga_topscorer");
    RegisterCreator<CMeldungCreatorLigaTorJaeger>(creators, "liga_torjaeger");
    RegisterCreator<CMeldungCreatorRankingTopTrainerEuropa>(creators, "ranking_top_trainer_europa");
    RegisterCreator<CMeldungCreatorRankingBesteTrainer>(creators, "ranking_beste_trainer");
    RegisterCreator<CMeldungCreatorRankingGroessteStadien>(creators, "ranking_groesste_stadien");
    RegisterCreator<CMeldungCreatorRankingTeuersteTransfers>(creators, "ranking_teuerste_transfers");
}
