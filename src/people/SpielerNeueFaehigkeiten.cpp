/*
 * Makes up the skills of a newly created player, by one path for grown players and another for
 * youths. A grown player first gets a target strength from his country or from a squad of his
 * club. Main and second positions are then drawn, part of the target goes into exceptional
 * strengths, and the rest is spread over the skills, with the highest values for those that matter
 * most where he plays. Team part, age, country and ID are read along the way, so they must be set
 * beforehand. A youth has no target: he starts at 1 in each skill and is raised by chance, age,
 * country and team part.
 */
#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "people/Positionsgewichte.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <algorithm>
#include <span>

namespace {

using enum IdealpositionTyp;

// One line of a draw. The weights count relative to the sum of their table, which the draw adds up
// itself, so a table need not come to 100.
struct SGewichtetePosition {
    IdealpositionTyp position;
    int gewicht;
};

/// Where a new player of each team part plays, and how often.
constexpr SGewichtetePosition kTorwart[] = {{Torwart, 100}};
constexpr SGewichtetePosition kAbwehr[] = {{Innenverteidiger, 50}, {Libero, 20}, {VerteidigerAussen, 30}};
constexpr SGewichtetePosition kMittelfeld[] = {{MittelfeldDefensiv, 13}, {MittelfeldZentral, 14},
                                               {MittelfeldOffensiv, 13}, {MittelfeldAussen, 20},
                                               {OffensivAussen, 20},     {DefensivAussen, 20}};
constexpr SGewichtetePosition kSturm[] = {{HaengendeSpitze, 20}, {Mittelstuermer, 40}, {SturmAussen, 40}};

// The spans point at constants of this file and stay valid. Whatever is not defence, midfield or
// attack gets the goalkeeper's table, so the result is never empty and the draw always finds a
// position.
std::span<const SGewichtetePosition> HauptpositionenVon(MannschaftsteilTyp teil) {
    switch (teil) {
    case MannschaftsteilTyp::Abwehr: return kAbwehr;
    case MannschaftsteilTyp::Mittelfeld: return kMittelfeld;
    case MannschaftsteilTyp::Sturm: return kSturm;
    default: return kTorwart;
    }
}

/// The places that suit a player as well as his main one.
std::span<const IdealpositionTyp> ZweitpositionenVon(IdealpositionTyp haupt) {
    // Static, because the returned span points into these arrays after the function has ended. The
    // relation runs one way: a Libero may get MittelfeldZentral as second place, but a
    // MittelfeldZentral never gets Libero. Each entry of a list is equally likely, as the caller
    // draws by index.
    static constexpr IdealpositionTyp kLibero[] = {Innenverteidiger, VerteidigerAussen, MittelfeldDefensiv,
                                                   MittelfeldZentral};
    static constexpr IdealpositionTyp kInnen[] = {MittelfeldDefensiv, Libero, VerteidigerAussen};
    static constexpr IdealpositionTyp kAussen[] = {DefensivAussen, MittelfeldAussen, Libero, Innenverteidiger};
    static constexpr IdealpositionTyp kDefensiv[] = {Libero, MittelfeldZentral, MittelfeldOffensiv, DefensivAussen};
    static constexpr IdealpositionTyp kZentral[] = {MittelfeldDefensiv, MittelfeldOffensiv, MittelfeldAussen};
    static constexpr IdealpositionTyp kOffensiv[] = {MittelfeldZentral, MittelfeldAussen, OffensivAussen};
    static constexpr IdealpositionTyp kMittelAussen[] = {MittelfeldZentral, OffensivAussen, DefensivAussen,
                                                         SturmAussen};
    static constexpr IdealpositionTyp kOffensivAussen[] = {MittelfeldAussen, MittelfeldOffensiv, HaengendeSpitze,
                                                           SturmAussen};
    static constexpr IdealpositionTyp kDefensivAussen[] = {VerteidigerAussen, MittelfeldAussen, MittelfeldDefensiv,
                                                           MittelfeldZentral};
    static constexpr IdealpositionTyp kHaengend[] = {MittelfeldOffensiv, OffensivAussen, SturmAussen, Mittelstuermer};
    static constexpr IdealpositionTyp kMitte[] = {MittelfeldOffensiv, OffensivAussen, SturmAussen, HaengendeSpitze};
    static constexpr IdealpositionTyp kFluegel[] = {MittelfeldOffensiv, OffensivAussen, Mittelstuermer,
                                                    HaengendeSpitze};
    switch (haupt) {
    case Libero: return kLibero;
    case Innenverteidiger: return kInnen;
    case VerteidigerAussen: return kAussen;
    case MittelfeldDefensiv: return kDefensiv;
    case MittelfeldZentral: return kZentral;
    case MittelfeldOffensiv: return kOffensiv;
    case MittelfeldAussen: return kMittelAussen;
    case OffensivAussen: return kOffensivAussen;
    case DefensivAussen: return kDefensivAussen;
    case HaengendeSpitze: return kHaengend;
    case Mittelstuermer: return kMitte;
    case SturmAussen: return kFluegel;
    // A goalkeeper has no second place; the caller turns the empty span into Keine before it would
    // draw an index from it.
    default: return {};
    }
}

/// The skill that marks out a defender, a midfielder and a forward.
std::int32_t KernfaehigkeitVon(MannschaftsteilTyp teil) {
    switch (teil) {
    case MannschaftsteilTyp::Abwehr: return Faehigkeit::Stellungsspiel;
    case MannschaftsteilTyp::Mittelfeld: return Faehigkeit::Spielintelligenz;
    case MannschaftsteilTyp::Sturm: return Faehigkeit::Abschluss;
    default: return Faehigkeit::Keine;
    }
}

// Half and more goes up: 10.5 becomes 11, while Abgeschnitten makes it 10. Meant for values from 0
// upwards.
int Gerundet(float x) { return ZuInt(x + 0.5f); }
int Abgeschnitten(float x) { return ZuInt(x); }

struct CFaehigkeitGewicht {
    std::int32_t faehigkeit;
    int gewicht;
};
using Rangliste = std::vector<CFaehigkeitGewicht>;

/// The heavier first; equal weights put the higher skill first.
void Sortiere(Rangliste& liste) {
    // The skill number breaks ties, so with each skill in the list once the result does not depend
    // on the order before sorting.
    std::stable_sort(liste.begin(), liste.end(), [](const CFaehigkeitGewicht& a, const CFaehigkeitGewicht& b) {
        return a.gewicht != b.gewicht ? a.gewicht > b.gewicht : a.faehigkeit > b.faehigkeit;
    });
}

/// Takes the skill out and puts it back so that it stands at that index.
void Verschiebe(Rangliste& liste, std::int32_t faehigkeit, std::size_t index) {
    const auto stelle = std::find_if(liste.begin(), liste.end(),
                                     [faehigkeit](const CFaehigkeitGewicht& e) { return e.faehigkeit == faehigkeit; });
    // A skill that is not in the list leaves the list as it is.
    if (stelle == liste.end()) return;
    // Copied first, as erasing makes the iterator invalid. The index counts in the list without
    // the entry: moving A in A B C D to 2 gives B C A D. An index past the end puts it last.
    const CFaehigkeitGewicht eintrag = *stelle;
    liste.erase(stelle);
    liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(std::min(index, liste.size())), eintrag);
}

/// The exceptional strengths a, b and c that a strength target brings, for one of three groups of players.
struct SAusnahmen {
    int a = 0, b = 0, c = 0;
};

// The group must be 0 to 2, as it indexes the table row. The caller takes a + b + c off the
// target, so each point given here is paid for with ordinary skill.
SAusnahmen AusnahmenFuer(float ziel, int gruppe, bool torwart) {
    struct SZeile {
        float ab;
        SAusnahmen gruppen[3];
    };
    // Sorted by falling threshold, because the loop takes the first row that the target reaches. A
    // target of 13 in group 1 skips 16, 15 and 14 and gets 2, 1, 0 from the row for 12.5. Below 9
    // all stay 0.
    static constexpr SZeile kTabelle[] = {
        {16.0f, {{3, 2, 1}, {3, 2, 0}, {3, 2, 0}}}, {15.0f, {{3, 2, 0}, {3, 1, 0}, {3, 1, 0}}},
        {14.0f, {{3, 2, 0}, {3, 1, 0}, {2, 1, 0}}}, {12.5f, {{2, 2, 0}, {2, 1, 0}, {2, 0, 0}}},
        {11.0f, {{2, 1, 0}, {2, 0, 0}, {1, 0, 0}}}, {9.5f, {{2, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
        {9.0f, {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    SAusnahmen werte;
    for (const SZeile& zeile : kTabelle) {
        if (ziel < zeile.ab) continue;
        werte = zeile.gruppen[gruppe];
        // A goalkeeper has no use for c, so his third point goes to b. With this, c is 0 for him
        // in every row, and the caller takes nothing off his target that he does not receive.
        if (zeile.ab == 16.0f && gruppe == 0 && torwart) werte = {3, 3, 0};
        break;
    }
    // From 17 on, these values replace a and b from the table and the group no longer matters. The
    // tests run from the highest down; c is set for outfield players only and stays 0 for a
    // goalkeeper.
    if (ziel >= 19.0f) {
        werte.a = 4;
        torwart ? (werte.b = 4) : (werte.b = 3, werte.c = 1);
    } else if (ziel >= 18.0f) {
        werte.a = 4;
        torwart ? (werte.b = 3) : (werte.b = 2, werte.c = 1);
    } else if (ziel >= 17.0f) {
        werte.a = 3;
        torwart ? (werte.b = 3) : (werte.b = 2, werte.c = 1);
    }
    return werte;
}

/// A target drawn from a team's range: of the given squad of the club.
float ZielAusTeam(const CTeam* team) {
    // 0 stands for no target; BestimmeZielstaerke then draws a modest one.
    if (!team) return 0.0f;
    float min = 0.0f, max = 0.0f;
    team->Staerkebereich(min, max, false);
    // The factors are single-precision and their products are formed in double before they are cut.
    const double summe = static_cast<double>(min + max);
    // The draw runs from about 15 to 50 per cent of lowest plus highest. For a squad from 6 to 10
    // the sum is 16, which gives 2 (2.9 cut) to 8. For sums from 0 upwards the lower end never
    // passes the upper one.
    const int unten = ZuInt(static_cast<double>(0.15f) * summe + 0.5);
    const int oben = ZuInt(0.5 * summe);
    return static_cast<float>(GetRandom()->RandRange(unten, oben));
}

} // namespace

// Returns the target before any exceptional strengths are taken off. A branch that finds no
// country, no club or no squad leaves it at 0, which the last step replaces.
float CSpieler::BestimmeZielstaerke(bool nachLand, const CVerein* verein, std::int32_t art) const {
    float ziel = 0.0f;
    if (nachLand) {
        if (const CLand* land = GetLandObjekt()) {
            float min = 0.0f, max = 0.0f;
            land->GetLigaNiveau(0, &min, &max);
            int abschlag = 0;
            // From -5 to 15, so a national player lies between 105 and 85 per cent of the
            // country's upper level: 12.6 to 10.2 for a level of 12. The U21 deduction of 45 to 65
            // leaves 55 to 35 per cent.
            if (art == NeuerSpieler::Nationalspieler) abschlag = Zufall(21) - 5;
            if (art == NeuerSpieler::U21Spieler) abschlag = 45 + Zufall(21);
            ziel = static_cast<float>(100 - abschlag) * max * 0.01f;
        }
    } else {
        const CTeam* profis = verein ? Konkret(verein->GetProfis()) : nullptr;
        const CTeam* amateure = verein ? Konkret(verein->GetAmateure()) : nullptr;
        float min = 0.0f, max = 0.0f;
        switch (art) {
        case NeuerSpieler::Profi: ziel = ZielAusTeam(profis); break;
        case NeuerSpieler::Amateur: ziel = ZielAusTeam(amateure); break;
        case NeuerSpieler::Greis: ziel = 1.0f; break;
        case NeuerSpieler::ProfiNachwuchs:
            if (!profis) break;
            profis->Staerkebereich(min, max, true);
            if (amateure) {
                float amateurMin = 0.0f;
                // The amateurs' highest strength is written into min on purpose of the draw: it
                // now runs from the top of the amateurs to the top of the professionals. Without
                // amateurs the professionals' own lowest strength stays.
                amateure->Staerkebereich(amateurMin, min, true);
            }
            ziel = static_cast<float>(GetRandom()->RandRange(Abgeschnitten(min), Abgeschnitten(max)));
            // Nine in ten are cut to 80 per cent: a drawn 10 becomes 8. Only the tenth keeps the
            // full value.
            if (Zufall(100) < 90) ziel *= 0.8f;
            break;
        case NeuerSpieler::AmateurNachwuchs:
            if (!amateure) break;
            amateure->Staerkebereich(min, max, true);
            ziel = static_cast<float>(GetRandom()->RandRange(Abgeschnitten(min), Abgeschnitten(max)));
            break;
        default: break;
        }
    }
    // Whatever is missing, he becomes a modest player of 1 to 4.
    if (ziel == 0.0f) ziel = static_cast<float>(Zufall(7) + 2) * 0.5f;
    return ziel;
}

// The drawn positions are not stored on the player; they only decide which skills get the high
// values.
void CSpieler::GeneriereFaehigkeiten(bool nachLand, const CVerein* verein, std::int32_t art) {
    float ziel = BestimmeZielstaerke(nachLand, verein, art);

    const MannschaftsteilTyp teil = GetMannschaftsteil();
    const std::span<const SGewichtetePosition> positionen = HauptpositionenVon(teil);
    int summe = 0;
    for (const SGewichtetePosition& p : positionen) summe += p.gewicht;
    // The throw walks down the table, taking off each weight it exceeds. For a defender, 60 is
    // over 50, leaves 10, and stops at Libero, as 10 is not over 20. The size check keeps the walk
    // inside the table.
    int wurf = Zufall(summe);
    std::size_t zeile = 0;
    while (zeile + 1 < positionen.size() && wurf > positionen[zeile].gewicht) wurf -= positionen[zeile++].gewicht;
    const IdealpositionTyp haupt = positionen[zeile].position;

    const int fuss = Zufall(100);
    m_u8StarkerFuss = fuss < 45 ? StarkerFuss::Links : fuss >= 90 ? StarkerFuss::Beide : StarkerFuss::Rechts;

    const std::span<const IdealpositionTyp> kandidaten = ZweitpositionenVon(haupt);
    const IdealpositionTyp zweit = kandidaten.empty() ? Keine : kandidaten[Zufall(kandidaten.size())];

    const bool torwart = haupt == Torwart;
    // The last digit of the ID sorts players into the three groups, so no chance is involved.
    // Under 22, digits 0 to 6 give group 0 and the others 1. Under 27, 0 to 3 give 0, 4 to 7 give
    // 1, and 8 and 9 give 2. From 27 on, only 0 to 2 give 0 and only 4 gives 1.
    const int ziffer = m_iSpielerId % 10, alter = GetAlter();
    int gruppe = 2;
    if ((alter < 22 && ziffer < 7) || (alter < 27 && ziffer < 4) || ziffer < 3)
        gruppe = 0;
    else if ((alter < 22 && ziffer > 6) || (alter < 27 && ziffer >= 5 && ziffer <= 7) || ziffer == 4)
        gruppe = 1;
    const SAusnahmen ausnahmen = AusnahmenFuer(ziel, gruppe, torwart);
    if (torwart) {
        // A coin toss decides which of the two gets the larger share. Outfield players have a
        // fixed order instead: a goes to Kreativitaet in midfield and to Instinkt in defence and
        // attack.
        const bool gerade = GetRandom()->Rand() % 2 == 0;
        SetPraesenz(gerade ? ausnahmen.a : ausnahmen.b);
        SetInstinkt(gerade ? ausnahmen.b : ausnahmen.a);
    } else if (teil == MannschaftsteilTyp::Mittelfeld) {
        SetPraesenz(ausnahmen.b);
        SetKreativitaet(ausnahmen.a);
        SetInstinkt(ausnahmen.c);
    } else {
        SetPraesenz(ausnahmen.b);
        SetInstinkt(ausnahmen.a);
        SetKreativitaet(ausnahmen.c);
    }
    // An outfield player of group 0 with a target of 12.5 has received 2 + 2, so 8.5 is left for
    // the skills. The half is taken after this and limits the bonuses below.
    ziel -= static_cast<float>(ausnahmen.a + ausnahmen.b + ausnahmen.c);
    const float halb = ziel * 0.5f;

    if (torwart) {
        std::array<std::int32_t, 8> reihe{};
        for (int i = 0; i < 8; ++i) reihe[i] = Faehigkeit::kErsteTorwart + i;
        // Shuffles the eight skills by swapping each with one at or before its place, so that the
        // falling values below land on random skills. Position plays no part for a goalkeeper.
        for (int i = 1; i < 8; ++i) std::swap(reihe[i], reihe[Zufall(i + 1)]);
        // With 8.5 left these are 11, 10, 9, 8, 8, 7, 4 and 4. The bonus is never more than half
        // the target: with 1 left, the best skill gets 1.5, rounded to 2, instead of 3. The lower
        // bound keeps the last two at 1 or more.
        const int werte[] = {Gerundet(ziel + std::min(halb, 2.0f)),
                             Gerundet(ziel + std::min(halb, 1.0f)),
                             Gerundet(ziel + std::min(halb, 0.5f)),
                             Abgeschnitten(ziel),
                             Gerundet(0.9f * ziel),
                             Gerundet(0.8f * ziel),
                             Abgeschnitten(std::max(1.0f, halb + 0.5f)),
                             Abgeschnitten(std::max(1.0f, halb + 0.5f))};
        // The strengths are rebuilt once all the skills stand, below.
        for (int i = 0; i < 8; ++i) SetFaehigkeit(reihe[i], werte[i], false);
    } else {
        // Each outfield position has a list of second places, so zweit is never Keine here.
        const SPositionsgewichte& hauptGewichte = PositionsgewichteVon(haupt);
        const SPositionsgewichte& zweitGewichte = PositionsgewichteVon(zweit);
        // Both lists hold every outfield skill: made with their whole room at once.
        Rangliste a;
        a.reserve(static_cast<std::size_t>(Faehigkeit::kLetzteFeld - Faehigkeit::kErsteFeld + 1));
        for (std::int32_t k = Faehigkeit::kErsteFeld; k <= Faehigkeit::kLetzteFeld; ++k)
            a.push_back({k, hauptGewichte.Gewicht(k)});
        Sortiere(a);
        Rangliste b;
        b.reserve(a.size());
        // Holds the same skills in the order of the main position, but with the weights of the
        // second. It is left unsorted so that its first three places are those of the main
        // position.
        for (const CFaehigkeitGewicht& e : a) b.push_back({e.faehigkeit, zweitGewichte.Gewicht(e.faehigkeit)});
        const std::int32_t kern = KernfaehigkeitVon(teil);
        Verschiebe(a, kern, 0);
        Verschiebe(b, kern, 0);
        // Without the three leading skills of the main position, sorted by the second one: its
        // front is the skill that the second position needs most and the main one has not already
        // put on top. The outfield must have more than three skills for this.
        Rangliste c(b.begin() + 3, b.end());
        Sortiere(c);
        const std::int32_t c1 = c.front().faehigkeit;
        const MannschaftsteilTyp zweitTeil = PositionZuMannschaftsteil(zweit);
        // A second place in the same team part shares the core skill, so only c1 is placed, at
        // index 5, where it gets 80 per cent of the target.
        if (zweitTeil == teil) {
            Verschiebe(a, c1, 5);
            Verschiebe(b, c1, 5);
        } else {
            const std::int32_t zweitKern = KernfaehigkeitVon(zweitTeil);
            // In another team part its core skill is placed as well, and before c1. The order
            // matters: if both are the same skill, the second move takes it on from 3 to 4. A core
            // skill that stood higher is moved down, and those behind it move up.
            Verschiebe(a, zweitKern, 3);
            Verschiebe(b, zweitKern, 3);
            Verschiebe(a, c1, 4);
            Verschiebe(b, c1, 4);
        }
        const int rest = Abgeschnitten(std::max(1.0f, halb + 0.5f));
        // By rank in a: 8.5 left gives 11, 10, 10, 9, 8, 7 and then four times 4. There are ten
        // values, so the range from kErsteFeld to kLetzteFeld must not grow beyond ten skills
        // without a longer table here.
        const int werte[] = {Gerundet(ziel + std::min(halb, 2.5f)),
                             Gerundet(ziel + std::min(halb, 1.5f)),
                             Gerundet(ziel + std::min(halb, 1.0f)),
                             Gerundet(ziel + std::min(halb, 0.5f)),
                             Abgeschnitten(ziel),
                             Gerundet(0.8f * ziel),
                             rest,
                             rest,
                             rest,
                             Abgeschnitten(std::max(1.0f, ziel / 2.1f + 0.5f))};
        for (std::size_t i = 0; i < a.size(); ++i) SetFaehigkeit(a[i].faehigkeit, werte[i], false);
    }

    WuerfleTrainerVerhaeltnis();
    // Needed because the skills were set without it. It comes before InitStaerkeVerlauf, which
    // copies the current strength into the history.
    BerechnePositionsstaerken();
    InitStaerkeVerlauf();
}

void CSpieler::InitStaerkeVerlauf() {
    // Each year gets today's strength, so the history of a new player starts out level.
    m_afStaerkeLetzte5Jahre.fill(GetStaerke());
    MarkChanged(Feld::StaerkeVerlauf);
}

void CSpieler::GeneriereJugendFaehigkeiten() {
    for (std::int32_t k = GetErsteFaehigkeit(); k <= GetLetzteFaehigkeit(); ++k) SetFaehigkeit(k, 1);
    // Years beyond 15, each giving every skill one try at a raise with a chance of 35 in 101. At
    // 18 a skill thus stands between 1 and 4 before the extras below. At 15 or younger the loop
    // does not run.
    const int jahre = GetAlter() - 15;
    for (std::int32_t k = GetErsteFaehigkeit(); jahre > 0 && k <= GetLetzteFaehigkeit(); ++k)
        for (int i = 0; i < jahre; ++i)
            if (Zufall(101) < 35) ErhoeheFaehigkeit(k, 1);

    // What his country's football is known for.
    if (IstTorwart()) {
        // A goalkeeper gets the raise on any of his eight skills, whatever his country.
        ErhoeheFaehigkeit(Faehigkeit::kErsteTorwart + Zufall(8), 2);
    } else if (const CLand* land = GetLandObjekt()) {
        std::int32_t spezialitaet = Faehigkeit::Keine;
        // The continent is tested first, so its countries share one speciality and the list below
        // serves the others. A country not listed brings no raise.
        if (land->GetKontinent() == Kontinent::Afrika) {
            spezialitaet = Faehigkeit::Schnelligkeit;
        } else {
            switch (land->GetTyp()) {
            case LaenderTyp::BRA: spezialitaet = Faehigkeit::Technik; break;
            case LaenderTyp::POR:
            case LaenderTyp::ESP: spezialitaet = Faehigkeit::Schussgenauigkeit; break;
            case LaenderTyp::ITA:
            case LaenderTyp::NED: spezialitaet = Faehigkeit::Spielintelligenz; break;
            case LaenderTyp::ENG:
            case LaenderTyp::NOR:
            case LaenderTyp::SCO: spezialitaet = Faehigkeit::Kopfball; break;
            case LaenderTyp::GER:
            case LaenderTyp::IRL: spezialitaet = Faehigkeit::Zweikampf; break;
            default: break;
            }
        }
        if (spezialitaet != Faehigkeit::Keine) ErhoeheFaehigkeit(spezialitaet, 2);
    }

    // And what his team part is known for.
    using namespace Faehigkeit;
    // The numbers passed to Zufall below must match the lengths of these tables: five entries
    // each, but four for attack. The raise adds to that of the country: a Brazilian midfielder who
    // draws Technik gains 2 + 1 there.
    static constexpr std::int32_t kTorwartWahl[] = {Reflexe, Paraden, Lufthoheit, Herauslaufen, Ballsicherheit};
    static constexpr std::int32_t kAbwehrWahl[] = {Zweikampf, Kopfball, Spielintelligenz, Schnelligkeit,
                                                   Schussgenauigkeit};
    static constexpr std::int32_t kMittelfeldWahl[] = {Technik, Zweikampf, Spielintelligenz, Schnelligkeit,
                                                       Schussgenauigkeit};
    static constexpr std::int32_t kSturmWahl[] = {Technik, Kopfball, Schnelligkeit, Schusskraft};
    switch (GetMannschaftsteil()) {
    case MannschaftsteilTyp::Torwart: ErhoeheFaehigkeit(kTorwartWahl[Zufall(5)], 1); break;
    case MannschaftsteilTyp::Abwehr: ErhoeheFaehigkeit(kAbwehrWahl[Zufall(5)], 1); break;
    case MannschaftsteilTyp::Mittelfeld: ErhoeheFaehigkeit(kMittelfeldWahl[Zufall(5)], 1); break;
    case MannschaftsteilTyp::Sturm: ErhoeheFaehigkeit(kSturmWahl[Zufall(4)], 1); break;
    default: break;
    }

    // 65 in 100 are right-footed, 25 left-footed and 10 use both, a different split from the 45,
    // 45 and 10 of grown players.
    const int fuss = Zufall(100);
    m_u8StarkerFuss = fuss < 65 ? StarkerFuss::Rechts : fuss < 90 ? StarkerFuss::Links : StarkerFuss::Beide;
}
