// What a front end reads is what the game would read at that moment: a look answers as the game's own reading, which
// may store what it works out or draw, would answer right then. Each look is compared with the game's reading after
// it, in a world played over a season's change.

#include "clubs/Verein.h"
#include "economy/Werbepartner.h"
#include "foundation/Verwaltung.h"
#include "people/Spieler.h"
#include "statistics/StatistikLigaSaison.h"
#include "support/Testwelt.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

/// A reading's answer as text, so that answers of every kind are compared alike.
template <class... T>
std::string Antwort(const T&... werte) {
    std::ostringstream text;
    ((text << werte << ' '), ...);
    return text.str();
}

struct STeamFall {
    const char* was;
    std::function<std::string(CTeam&)> blick, spiel;
};

std::string Band(const CTeam& team, void (CTeam::*lies)(int, float&, float&) const) {
    std::string text;
    for (int rolle = 0; rolle < 4; ++rolle) {
        float min = 0, max = 0;
        (team.*lies)(rolle, min, max);
        text += Antwort(min, max);
    }
    return text;
}

std::string Bereich(const CTeam& team, void (CTeam::*lies)(float&, float&, bool) const) {
    std::string text;
    for (const bool saisonwechsel : {false, true}) {
        float min = 0, max = 0;
        (team.*lies)(min, max, saisonwechsel);
        text += Antwort(min, max);
    }
    return text;
}

std::string Niveaus(const CVerein& verein, bool blick) {
    std::string text;
    for (const auto posten : {AufgabenTyp::Trainer, AufgabenTyp::Cotrainer, AufgabenTyp::Manager})
        text += Antwort(+(blick ? verein.GetAngestelltenNiveau(posten) : verein.AngestelltenNiveau(posten)));
    return text;
}

const STeamFall kTeamfaelle[] = {
    {"a team's financial level", [](CTeam& t) { return Antwort(+t.GetFinanzlage()); },
     [](CTeam& t) { return Antwort(+t.Finanzlage()); }},
    {"a team's class", [](CTeam& t) { return Antwort(+t.GetTeamklasse()); },
     [](CTeam& t) { return Antwort(+t.Teamklasse()); }},
    {"a team's strength bands", [](CTeam& t) { return Band(t, &CTeam::GetStaerkeband); },
     [](CTeam& t) { return Band(t, &CTeam::Staerkeband); }},
    {"a team's range of strength", [](CTeam& t) { return Bereich(t, &CTeam::GetStaerkebereich); },
     [](CTeam& t) { return Bereich(t, &CTeam::Staerkebereich); }},
    {"a club's finance level, factor and capital",
     [](CTeam& t) {
         const CVerein* v = t.GetVereinObjekt();
         return v ? Antwort(+v->GetFinanzStufe(), v->GetFinanzFaktor(), v->GetVereinskapital()) : "";
     },
     [](CTeam& t) {
         const CVerein* v = t.GetVereinObjekt();
         return v ? Antwort(+v->FinanzStufe(), v->FinanzFaktor(), v->Vereinskapital()) : "";
     }},
    {"a club's levels of staff",
     [](CTeam& t) { return t.GetVereinObjekt() ? Niveaus(*t.GetVereinObjekt(), true) : ""; },
     [](CTeam& t) { return t.GetVereinObjekt() ? Niveaus(*t.GetVereinObjekt(), false) : ""; }},
    // Of each of its first five players: his role, whether he is a superstar, and his judgements of the team.
    {"how its players stand in a team and judge it",
     [](CTeam& t) {
         std::string text;
         for (int i = 0; i < std::min(t.GetAnzahlSpieler(), 5); ++i)
             if (const CSpieler* s = Konkret(t.GetSpieler(i)))
                 text += Antwort(s->BerechneKaderRolle(&t), s->IstUeberragend(&t, 0.5f), s->BewerteTeam(&t),
                                 s->BewerteKader(t.GetId()));
         return text;
     },
     [](CTeam& t) {
         std::string text;
         for (int i = 0; i < std::min(t.GetAnzahlSpieler(), 5); ++i)
             if (const CSpieler* s = Konkret(t.GetSpieler(i)))
                 text +=
                     Antwort(s->Kaderrolle(&t), s->Ueberragend(&t, 0.5f), s->TeamUrteil(&t), s->KaderUrteil(t.GetId()));
         return text;
     }},
    // The value's spread is drawn: the look draws as the game would, and gives the draws back.
    {"what the first advertising partner of its country offers a team",
     [](CTeam& t) {
         for (CWerbepartner* p : Verwaltung<CWerbepartner>())
             if (p->GetLandId() == t.GetLandId())
                 return Antwort(p->BerechneAngebot(t.GetId(), WerbevertragArt::HAUPTSPONSOR));
         return std::string();
     },
     [](CTeam& t) {
         for (CWerbepartner* p : Verwaltung<CWerbepartner>())
             if (p->GetLandId() == t.GetLandId())
                 return Antwort(p->BerechneAngebotswert(&t, WerbevertragArt::HAUPTSPONSOR));
         return std::string();
     }},
};

TEST(Ansicht, WasEinFrontendLiestIstWasDasSpielInDemAugenblickLaese) {
    CTestwelt welt({CTestwelt::kDeutschland}, 3, "1", CTestwelt::Fragen::Alle);
    ASSERT_TRUE(welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Prognose), true));
    // Every week, every day of the season's last weeks and the next one's first, and every hour of the days around
    // the new season's first, before the game has read the classes of the new season.
    const std::uint32_t beginn = welt.Tag();
    std::map<std::string, int> abweichungen;
    std::uint32_t gelesenAm = 0;
    while (welt.Tag() < beginn + 380) {
        welt.Stunde();
        const std::uint32_t gespielt = welt.Tag() - beginn;
        const bool stuendlich = gespielt >= 364 && gespielt <= 366;
        const bool taeglich = gespielt % 7 == 0 || (gespielt >= 330 && gespielt <= 380);
        if (!stuendlich && (!taeglich || gelesenAm == welt.Tag())) continue;
        gelesenAm = welt.Tag();
        for (CKader* kader : Verwaltung<CKader>()) {
            CTeam* team = CTeam::Aus(kader);
            if (!team) continue;
            for (const STeamFall& fall : kTeamfaelle) {
                const std::string blick = fall.blick(*team);
                const std::string spiel = fall.spiel(*team);
                if (blick != spiel && abweichungen[fall.was]++ < 3)
                    ADD_FAILURE() << fall.was << ", team " << team->GetId() << " on day " << gespielt << ": looked "
                                  << blick << "where the game read " << spiel;
            }
        }
    }
}

} // namespace
