// How a human manager's squad takes a new player: the first reaction that comes about is applied and reported.

#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Verhandlung.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <optional>

namespace NVerhandlung {

namespace {

/// Two reactions a day are enough.
constexpr int kReaktionenProTag = 2;

/// The manager's once-only reactions, by the flag each one sets.
enum Einmalig : std::int32_t {
    // These numbers are passed unchanged to GetEinmalereignis and SetzeEinmalereignis, so two
    // reactions sharing a number would block each other.
    BEGEISTERUNG = 0,
    VERSTAERKUNG = 1,
    VORSTAND = 2,
    MACHTKAMPF = 3,
    ERSTE_SKANDALNUDEL = 4,
    SKANDALNUDELN = 5,
    ERZRIVALE = 7,
    STARALLUEREN = 8,
    DISZIPLIN = 9,
    STIMMUNG = 10,
};

// A loan contract takes precedence over the main one. Without either the salary is 0, so such a
// player never counts as earning more than another.
std::uint32_t Grundgehalt(const CSpieler& spieler) {
    const CSpielerVertrag* vertrag = spieler.GetLeihvertragObjekt();
    if (!vertrag) vertrag = spieler.GetHauptvertragObjekt();
    return vertrag ? vertrag->GetGrundgehalt() : 0;
}

void AendereMotivation(CSpieler& spieler, int betrag) { spieler.SetMotivation(spieler.GetMotivation() + betrag); }

/// A fresh draw below 100.
int Wurf() { return Zufall(100); }

/// What the cascade knows of the squad.
struct SKader {
    CSpieler* neu = nullptr;
    CTeam* team = nullptr;
    CVerein* verein = nullptr;
    CUser* user = nullptr;
    const CVerein* alterVerein = nullptr;
    // The squad without the newcomer; the counts below leave him out as well.
    std::vector<CSpieler*> andere;
    // Null when there is nobody else in the squad, so test it before calling BestStaerke.
    CSpieler* bestbezahlt = nullptr;
    int staerke = 0; ///< s, the newcomer's strength as an integer.
    int staerkere = 0;
    // Teammates who are no stronger than the newcomer and yet earn more than he does.
    int reichereSchwaechere = 0;
    int fuehrungsspieler = 0;
    int skandalnudeln = 0;
    bool landsmann = false;
    bool hoch = false; ///< The game's setting level asks for the finer reactions.

    bool Einmal(std::int32_t flag) const { return user->GetEinmalereignis(flag) != 0; }
    // Const only for this struct: the flag is written to the user behind the pointer. The user
    // must not be null, which BerechneReaktion checks before it runs a rule.
    void Setze(std::int32_t flag) const { user->SetzeEinmalereignis(flag, 1); }
    float BestStaerke() const { return bestbezahlt->GetGrundStaerke(); }
};

SKader Erfasse(CSpieler* neu, CTeam* team, const CVerein* alterVerein) {
    SKader k;
    k.neu = neu;
    k.team = team;
    k.verein = team->GetVereinObjekt();
    k.user = k.verein ? k.verein->GetUserObjekt() : nullptr;
    k.alterVerein = alterVerein;
    k.staerke = ZuInt(neu->GetGrundStaerke());
    k.hoch = GetLogik()->GetEinstellung1() > 2;
    const std::uint32_t gehalt = Grundgehalt(*neu);
    std::uint32_t bestesGehalt = 0;
    for (CSpieler* spieler : team->GetSpielerListe()) {
        // Skipping him here makes the result the same whether or not he is already on the team's
        // list.
        if (spieler == neu) continue;
        k.andere.push_back(spieler);
        const std::uint32_t seines = Grundgehalt(*spieler);
        // The first teammate is taken even with a salary of 0. On equal salaries the one earlier
        // in the list stays.
        if (!k.bestbezahlt || seines > bestesGehalt) {
            k.bestbezahlt = spieler;
            bestesGehalt = seines;
        }
        const float staerke = spieler->GetGrundStaerke();
        // Measured against the integer strength: with s at 70, a teammate of 70.5 is stronger and
        // is not looked at for his salary, while one of 70 who earns more goes into the second
        // count.
        if (staerke > static_cast<float>(k.staerke))
            ++k.staerkere;
        else if (seines > gehalt)
            ++k.reichereSchwaechere;
        if (spieler->HatEigenschaft(Eigenschaft::Fuehrungsspieler)) ++k.fuehrungsspieler;
        if (spieler->HatEigenschaft(Eigenschaft::Skandalnudel)) ++k.skandalnudeln;
        if (spieler->GetLandId() == neu->GetLandId()) k.landsmann = true;
    }
    return k;
}

/// Rules 1 to 11, which compare him with the squad and his past.
Reaktionscode Kaderregeln(const SKader& k) {
    using enum Reaktionscode;
    const float s = static_cast<float>(k.staerke);
    const bool fuehrer = k.neu->HatEigenschaft(Eigenschaft::Fuehrungsspieler);
    const bool skandal = k.neu->HatEigenschaft(Eigenschaft::Skandalnudel);
    if (k.bestbezahlt) {
        const bool verdientMehr = Grundgehalt(*k.neu) > Grundgehalt(*k.bestbezahlt);
        const float b = k.BestStaerke();
        // The draw stands last in each condition, so a number is used up only when the rest holds.
        // With s at 60 and the best paid at 78, this rule takes 60 of 100 draws. If it misses, the
        // next rule fits too and draws afresh with 40 of 100, so one of the two comes about in 76
        // of 100 cases.
        if (verdientMehr && b > s + 15 && Wurf() < 60) {
            AendereMotivation(*k.bestbezahlt, -20);
            return TopverdienerEmpoert;
        }
        if (verdientMehr && b > s + 5 && Wurf() < 40) {
            AendereMotivation(*k.bestbezahlt, -10);
            return TopverdienerVerstimmt;
        }
        // Needs a newcomer more than 5 stronger than the best paid and at least five weaker or
        // equal teammates who earn more than he does.
        if (b + 5 < s && k.reichereSchwaechere > 4 && Wurf() < 40) {
            AendereMotivation(*k.team->GetSpielerListe().back(), -10);
            return Konkurrenzangst;
        }
        if (!k.Einmal(BEGEISTERUNG) && b + 15 < s && Wurf() < 40) {
            k.Setze(BEGEISTERUNG);
            k.team->AendereStimmung(2);
            AendereMotivationKader(k.team, 3);
            return Begeisterung;
        }
        // The newcomer is weaker than the best paid here, but at most four teammates are stronger
        // than he is.
        if (!k.Einmal(VERSTAERKUNG) && k.staerkere < 5 && b > s && Wurf() < 70) {
            k.Setze(VERSTAERKUNG);
            k.team->AendereStimmung(1);
            return Verstaerkung;
        }
        // Asks for the same gap in strength as Begeisterung, so it gets its turn when that
        // reaction is already used up or its draw has missed.
        if (!k.Einmal(VORSTAND) && b + 15 < s && k.verein->GetVorstandsvertrauen() < 70 && Wurf() < 80) {
            k.Setze(VORSTAND);
            k.verein->SetVorstandsvertrauen(std::min(k.verein->GetVorstandsvertrauen() + 10, 100));
            return VorstandBeeindruckt;
        }
    }
    // The count leaves out the newcomer, so he is at least the third leader. The loop below goes
    // by the trait alone and lowers every leader on the list.
    if (k.hoch && !k.Einmal(MACHTKAMPF) && fuehrer && k.fuehrungsspieler >= 2 && Wurf() < 80) {
        k.Setze(MACHTKAMPF);
        for (CSpieler* spieler : k.team->GetSpielerListe())
            if (spieler->HatEigenschaft(Eigenschaft::Fuehrungsspieler)) AendereMotivation(*spieler, -5);
        return Machtkampf;
    }
    if (!k.Einmal(ERSTE_SKANDALNUDEL) && skandal && k.skandalnudeln == 0 && k.hoch && Wurf() < 40) {
        k.team->AendereStimmung(-1);
        k.Setze(ERSTE_SKANDALNUDEL);
        return ErsteSkandalnudel;
    }
    // Needs two or more others. With exactly one other in the squad, neither this rule nor the one
    // before applies.
    if (!k.Einmal(SKANDALNUDELN) && skandal && k.skandalnudeln > 1 && k.hoch && Wurf() < 80) {
        k.team->AendereStimmung(-1);
        k.Setze(SKANDALNUDELN);
        return ZuVieleSkandalnudeln;
    }
    // The old club may be null and is tested before it is used. It is enough if one of the two
    // clubs names the other as its rival.
    if (!k.Einmal(ERZRIVALE) && k.alterVerein &&
        (k.alterVerein->GetErzRivale() == k.verein->GetId() || k.verein->GetErzRivale() == k.alterVerein->GetId()) &&
        k.hoch && Wurf() < 80) {
        k.Setze(ERZRIVALE);
        // Capped at 100: 95 becomes 100, not 105.
        k.user->SetBekanntheit(std::min(k.user->GetBekanntheit() + 10, 100));
        k.user->SetAnsehen(std::min(k.user->GetAnsehen() + 10, 100));
        return VomErzrivalen;
    }
    // The star's airs leave no mark: they may come again.
    if (k.bestbezahlt && !k.Einmal(STARALLUEREN) && skandal && k.BestStaerke() < s && Wurf() < 70) {
        k.team->AendereStimmung(-2);
        return StarAllueren;
    }
    return Keine;
}

/// Rules 12 to 16: the mood he meets, and whether he finds his countrymen.
Reaktionscode Umfeldregeln(const SKader& k) {
    using enum Reaktionscode;
    if (!k.Einmal(DISZIPLIN) && k.team->GetDisziplin() < 3 && !k.neu->HatEigenschaft(Eigenschaft::Skandalnudel) &&
        k.hoch && Wurf() < 40) {
        AendereMotivation(*k.neu, -5);
        k.Setze(DISZIPLIN);
        return SchlechteDisziplin;
    }
    if (!k.Einmal(STIMMUNG) && k.team->GetStimmung() < 3 && k.hoch && Wurf() < 40) {
        AendereMotivation(*k.neu, -5);
        k.Setze(STIMMUNG);
        return SchlechteStimmung;
    }
    const CLand* const heimat = k.neu->GetLandObjekt();
    const CLand* const land = Finde<CLand>(k.verein->GetLandId());
    if (!k.landsmann) {
        // An unknown country on either side counts as a different continent and so leads to the
        // culture shock rule.
        const bool gleicherKontinent = heimat && land && heimat->GetKontinent() == land->GetKontinent();
        if (gleicherKontinent && k.hoch && Wurf() < 20) {
            AendereMotivation(*k.neu, -10);
            return Einsam;
        }
        if (!gleicherKontinent && k.hoch && Wurf() < 80) {
            AendereMotivation(*k.neu, -20);
            return Kulturschock;
        }
    } else if (k.neu->GetLandId() != k.verein->GetLandId() && Wurf() < 80) {
        AendereMotivation(*k.neu, 10);
        k.team->AendereStimmung(1);
        return Landsmann;
    }
    return Keine;
}

/// Rules 17 to 28: he improves or loses a skill, or leads the squad.
Reaktionscode Faehigkeitsregeln(const SKader& k) {
    using enum Reaktionscode;
    struct SSchritt {
        int bis;
        std::int32_t faehigkeit;
        Reaktionscode code;
    };
    const bool torwart = k.neu->IstTorwart();
    // A copy of the chosen step: the list of steps lives only as long as the call that names it.
    const auto waehle = [](int d, std::initializer_list<SSchritt> schritte) -> std::optional<SSchritt> {
        for (const SSchritt& schritt : schritte)
            if (d < schritt.bis) return schritt;
        return std::nullopt;
    };
    // Only the main skill is tested against 100, while the step chosen below may raise a different
    // one.
    if (k.neu->GetFaehigkeit(k.neu->GetHauptfaehigkeit()) < 100) {
        const int d = Wurf();
        const std::optional<SSchritt> schritt = torwart ? waehle(d, {{2, 13, BessereParaden}, {4, 11, BessereReflexe}})
                                                        : waehle(d, {{3, 1, Schneller},
                                                                     {6, 5, Zweikampfstaerker},
                                                                     {9, 8, Treffsicherer},
                                                                     {12, 3, Spielintelligenter},
                                                                     {15, 9, Schussstaerker},
                                                                     {18, 6, Kopfballstaerker}});
        if (schritt) {
            k.neu->ErhoeheFaehigkeit(schritt->faehigkeit, 1);
            return schritt->code;
        }
    }
    // Reached when no improvement came about, with a draw of its own. For an outfield player at
    // the higher setting level who passes both tests, 18 of 100 draws improve him, and 13 of 100
    // of the remaining 82 weaken him, which is about 11 in 100 overall.
    if (k.neu->GetFaehigkeit(k.neu->GetSchwaechsteFaehigkeit()) > 20) {
        // Drawn before the test below, so a number is used up for goalkeepers and at lower setting
        // levels too. Moving it inside would shift the random numbers that follow.
        const int d = Wurf();
        if (k.hoch && !torwart) {
            const std::optional<SSchritt> schritt =
                waehle(d, {{3, 1, Langsamer}, {8, 5, Zweikampfschwaecher}, {13, 6, Kopfballschwaecher}});
            if (schritt) {
                k.neu->ErhoeheFaehigkeit(schritt->faehigkeit, -1);
                return schritt->code;
            }
        }
    }
    // The count leaves him out, so 0 means that he is the only leader in the squad.
    if (k.neu->HatEigenschaft(Eigenschaft::Fuehrungsspieler) && k.fuehrungsspieler == 0 && Wurf() < 70) {
        k.team->AendereDisziplin(1);
        return NeuerAnfuehrer;
    }
    return Keine;
}

} // namespace

// Does nothing for a null team. It covers the whole list and makes no exception for a newcomer who
// is already on it.
void AendereMotivationKader(CTeam* team, int betrag) {
    if (!team) return;
    for (CSpieler* spieler : team->GetSpielerListe()) AendereMotivation(*spieler, betrag);
}

// Applies the reaction as well as returning it, so a second call draws again and may change
// motivation, mood or skills once more. The daily limit and the message to the user are left to
// ReagiereAufNeuzugang.
Reaktionscode BerechneReaktion(CSpieler* spieler, CTeam* team, const CVerein* alterVerein) {
    if (!spieler || !team) return Reaktionscode::Keine;
    // Taken once before the rules run. Erfasse dereferences player and team, so their null check
    // has to come first, while club and user can be checked afterwards.
    const SKader kader = Erfasse(spieler, team, alterVerein);
    if (!kader.verein || !kader.user) return Reaktionscode::Keine;
    // The order decides: a later group is asked only if the earlier ones returned Keine, so at
    // most one reaction is applied per newcomer.
    for (auto regeln : {Kaderregeln, Umfeldregeln, Faehigkeitsregeln})
        if (const Reaktionscode code = regeln(kader); code != Reaktionscode::Keine) return code;
    return Reaktionscode::Keine;
}

Reaktionscode ReagiereAufNeuzugang(CSpieler* spieler, CTeam* team, const CVerein* alterVerein) {
    CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
    CUser* const user = verein ? verein->GetUserObjekt() : nullptr;
    if (!spieler || !user) return Reaktionscode::Keine;
    // Checked before anything is drawn or changed, so a newcomer beyond the limit leaves the squad
    // as it is.
    if (user->GetNeuzugangsreaktionen() >= kReaktionenProTag) return Reaktionscode::Keine;
    const Reaktionscode code = BerechneReaktion(spieler, team, alterVerein);
    if (code == Reaktionscode::Keine) return code;
    // Only a reaction that came about is counted. If the first of three newcomers gets Keine, the
    // other two can still both cause one.
    user->ZaehleNeuzugangsreaktion();
    SNeuzugangsreaktion meldung;
    meldung.reaktion = code;
    meldung.spielerId = spieler->GetId();
    meldung.vereinId = verein->GetId();
    SendeAnUser(Signal::Neuzugangsreaktion, user->GetId(), meldung);
    return code;
}

} // namespace NVerhandlung
