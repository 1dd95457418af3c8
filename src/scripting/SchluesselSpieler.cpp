/*
 * Fills the script key table with handlers that read or change players and squads.
 * RegistriereSpieler runs three groups of registrations, for stored values, for searches within a
 * squad and for actions on one player, and then adds a few plain queries itself. Handlers take
 * their arguments from one CArgumente in sequence, so the order of reads inside a handler is the
 * order in which a script must write them. Searches gather the matching players' IDs and draw one,
 * so a script receives a number that it can pass on to other keys. Tables of words drive much of
 * the registration and translate script words into game constants.
 */
#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "manager/User.h"
#include "match/Aufstellung.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "scripting/PythonBasis.h"
#include "teams/NationalTeam.h"
#include "world/Land.h"

#include <algorithm>
#include <cstdint>

namespace NSkript {
namespace {

using A = CArgumente;
using Wort = std::pair<const char16_t*, int>;
using Bedingung = std::function<bool(CSpieler&)>;

// RegistriereWerte turns each row into a key with both a Get and a Set, so a new row is all that a
// further ability needs.
constexpr Wort FAEHIGKEITEN[] = {{u"SPIELERSCHNELLIGKEIT", Faehigkeit::Schnelligkeit},
                                 {u"SPIELERSPIELINTELLIGENZ", Faehigkeit::Spielintelligenz},
                                 {u"SPIELERZWEIKAMPF", Faehigkeit::Zweikampf},
                                 {u"SPIELERKOPFBALL", Faehigkeit::Kopfball},
                                 {u"SPIELERSCHUSSGENAUIGKEIT", Faehigkeit::Schussgenauigkeit},
                                 {u"SPIELERSCHUSSKRAFT", Faehigkeit::Schusskraft},
                                 {u"SPIELERTECHNIK", Faehigkeit::Technik},
                                 {u"SPIELERREFLEXE", Faehigkeit::Reflexe},
                                 {u"SPIELERPARADEN", Faehigkeit::Paraden},
                                 {u"SPIELERLUFTHOHEIT", Faehigkeit::Lufthoheit},
                                 {u"SPIELERHERAUSLAUFEN", Faehigkeit::Herauslaufen},
                                 {u"SPIELERBALLSICHERHEIT", Faehigkeit::Ballsicherheit}};
// Words a script may pass as an argument. EGOIST and BALLVERLIEBT name the same trait. A word that
// is not listed falls back to the value the caller hands to WertVon, and that differs from key to
// key.
constexpr Wort EIGENSCHAFTEN[] = {{u"EGOIST", Eigenschaft::Ballverliebt},
                                  {u"BALLVERLIEBT", Eigenschaft::Ballverliebt},
                                  {u"FROHNATUR", Eigenschaft::Frohnatur},
                                  {u"FUEHRUNGSSPIELER", Eigenschaft::Fuehrungsspieler},
                                  {u"HITZKOPF", Eigenschaft::Hitzkopf},
                                  {u"KAEMPFERNATUR", Eigenschaft::Kaempfernatur},
                                  {u"LEICHTSINNIG", Eigenschaft::Leichtsinnig},
                                  {u"MUSTERPROFI", Eigenschaft::Musterprofi},
                                  {u"NERVENSCHWACH", Eigenschaft::Nervenschwach},
                                  {u"NERVENSTARK", Eigenschaft::Nervenstark},
                                  {u"GIERIG", Eigenschaft::Gierig},
                                  {u"EMPFINDLICH", Eigenschaft::Empfindlich},
                                  {u"SKANDALNUDEL", Eigenschaft::Skandalnudel},
                                  {u"TRETER", Eigenschaft::Treter}};
// Whole key names, kept apart from EIGENSCHAFTEN because they cannot be built from its words:
// NERVENSCHWACH is searched for with NERVENBUENDELERMITTELN, KAEMPFERNATUR with KAEMPFERERMITTELN.
// The first two rows register the same search twice.
constexpr Wort EIGENSCHAFTSSUCHEN[] = {{u"EGOISTERMITTELN", Eigenschaft::Ballverliebt},
                                       {u"BALLVERLIEBTERSPIELERERMITTELN", Eigenschaft::Ballverliebt},
                                       {u"FROHNATURERMITTELN", Eigenschaft::Frohnatur},
                                       {u"FUEHRUNGSSPIELERERMITTELN", Eigenschaft::Fuehrungsspieler},
                                       {u"HITZKOPFERMITTELN", Eigenschaft::Hitzkopf},
                                       {u"KAEMPFERERMITTELN", Eigenschaft::Kaempfernatur},
                                       {u"LEICHTSINNIGERSPIELERERMITTELN", Eigenschaft::Leichtsinnig},
                                       {u"MUSTERPROFIERMITTELN", Eigenschaft::Musterprofi},
                                       {u"NERVENBUENDELERMITTELN", Eigenschaft::Nervenschwach},
                                       {u"NERVENSTARKERSPIELERERMITTELN", Eigenschaft::Nervenstark},
                                       {u"GIERIGERSPIELERERMITTELN", Eigenschaft::Gierig},
                                       {u"EMPFINDLICHERSPIELERERMITTELN", Eigenschaft::Empfindlich},
                                       {u"SKANDALNUDELERMITTELN", Eigenschaft::Skandalnudel},
                                       {u"TRETERERMITTELN", Eigenschaft::Treter}};
// Used in two ways: ZUFAELLIGERTORWART looks a row up by its word, while the Set of
// SPIELERMANNSCHAFTSTEIL takes a script's number as the row's position. Reordering the rows would
// therefore change what the numbers 0 to 3 mean to scripts.
constexpr std::pair<const char16_t*, MannschaftsteilTyp> TEILE[] = {{u"TORWART", MannschaftsteilTyp::Torwart},
                                                                    {u"ABWEHR", MannschaftsteilTyp::Abwehr},
                                                                    {u"MITTELFELD", MannschaftsteilTyp::Mittelfeld},
                                                                    {u"STURM", MannschaftsteilTyp::Sturm}};
/// The training zeal of a lazy player and of a training champion.
constexpr int FAUL = 0;
// Both searches compare for equality, so a player whose zeal is 1, 2 or 3 is found by neither.
constexpr int TRAININGSWELTMEISTER = 4;
// The grades start at 1 so that 0 is free to mean an unknown word. A grade less one is the index
// into FEHLVERHALTEN: SCHWER is 3 and takes entry 2.
constexpr Wort SCHWEREGRADE[] = {{u"LEICHT", 1}, {u"MITTEL", 2}, {u"SCHWER", 3}};
/// The offence of each grade, by the grade.
constexpr std::int32_t FEHLVERHALTEN[] = {Fehlverhalten::Leicht, Fehlverhalten::Mittel, Fehlverhalten::Schwer};
// The number beside each word is the injury type handed to Verletzen. It is not the row's
// position: 33 and 38 are left out, so AUSSENBANDDEHNUNG is 34 although it directly follows 32.
// Look rows up by word and keep the numbers when adding or sorting.
constexpr Wort VERLETZUNGEN[] = {{u"KOPFPATZWUNDE", 0},
                                 {u"LEICHTE_GEHIRNERSCHUETTERUNG", 1},
                                 {u"SCHWERE_GEHIRNERSCHUETTERUNG", 2},
                                 {u"NASENBEINBRUCH", 3},
                                 {u"JOCHBEINBRUCH", 4},
                                 {u"OBERSCHENKELZERRUNG", 5},
                                 {u"MUSKELFASERRISS", 6},
                                 {u"MUSKELBUENDELRISS", 7},
                                 {u"MUSKELPROBLEME", 8},
                                 {u"MUSKELVERHAERTUNG", 9},
                                 {u"WADENZERRUNG", 10},
                                 {u"KNIESCHEIBENBRUCH", 11},
                                 {u"OBERSCHENKELBRUCH", 12},
                                 {u"WADENBEINBRUCH", 13},
                                 {u"SCHIENBEINBRUCH", 14},
                                 {u"SCHIENWADENBEINBRUCH", 15},
                                 {u"KNOECHELBRUCH", 16},
                                 {u"ZEHENBRUCH", 17},
                                 {u"MITTELFUSSBRUCH", 18},
                                 {u"KREUZBANDRISS", 19},
                                 {u"INNENBANDANRISS", 20},
                                 {u"INNENBANDDEHNUNG", 21},
                                 {u"INNENBANDRISS", 22},
                                 {u"AUSSENBANDRISS", 23},
                                 {u"KREUZBANDANRISS", 24},
                                 {u"ADDUKTORENREIZUNG", 25},
                                 {u"ADDUKTORENZERRUNG", 26},
                                 {u"ADDUKTORENABRISS", 27},
                                 {u"ACHILLESSEHNENABRISS", 28},
                                 {u"ACHILLESSEHNENANRISS", 29},
                                 {u"ACHILLESSEHNENENTZUENDING", 30},
                                 {u"ACHILLESSEHNENREIZUNG", 31},
                                 {u"SYNDESMOSERISS", 32},
                                 {u"AUSSENBANDDEHNUNG", 34},
                                 {u"AUSSENBANDANRISS", 35},
                                 {u"BAENDERDEHNUNG_IM_KNOECHEL", 36},
                                 {u"KNOECHELVERSTAUCHUNG", 37},
                                 {u"KAPSELRISS_IM_KNIE", 39},
                                 {u"KNORPELSCHADEN_IM_KNIE", 40},
                                 {u"MENISKUSABRISS", 41},
                                 {u"MENISKUSEINRISS", 42},
                                 {u"SCHWERER_MENISKUSSCHADEN", 43},
                                 {u"MENISKUSREIZUNG", 44},
                                 {u"KAPSELPRELLUNG_AM_KNIE", 45},
                                 {u"SPRUNGGELENKSVERLETZUNG", 46},
                                 {u"KAPSELRISS_IM_KNOECHEL", 47},
                                 {u"RISSWUNDE_AM_KNIE", 48},
                                 {u"LEICHTE_KNIEPRELLUNG", 49},
                                 {u"OBERSCHENKELFLEISCHWUNDE", 50},
                                 {u"OBERSCHENKELPRELLUNG", 51},
                                 {u"BAUCHMUSKELZERRUNG", 52},
                                 {u"RIPPENBRUCH", 53},
                                 {u"SCHLUESSELBEINBRUCH", 54},
                                 {u"UNTERARMBRUCH", 55},
                                 {u"LEISTENZERRUNG", 56},
                                 {u"HUEFTPRELLUNG", 57},
                                 {u"FUSSGELENKSTAUCHUNG", 58},
                                 {u"KAPSELPRELLUNG_AM_KNOECHEL", 59},
                                 {u"KNIESCHEIBENPRELLUNG", 60},
                                 {u"SCHWERE_ZEHENPRELLUNG", 61},
                                 {u"WADENPRELLUNG", 62},
                                 {u"ANGINA", 63},
                                 {u"DARMINFEKTION", 64},
                                 {u"ERKAELTUNG", 65},
                                 {u"HEXENSCHUSS", 66},
                                 {u"MAGENSCHMERZEN", 67},
                                 {u"FISCHVERGIFTUNG", 68},
                                 {u"GRIPPALER_INFEKT", 69},
                                 {u"PILZVERGIFTUNG", 70},
                                 {u"SCHWERE_GRIPPE", 71},
                                 {u"VIRUSINFEKTION", 72}};

/// A value that scripts read and change for one player ("SPIELER...") and for a whole team ("TEAM...").
struct SKoerperwert {
    const char16_t* spielerSchluessel;
    const char16_t* teamSchluessel;
    // Getter and setter are member pointers, which lets RegistriereKoerperwert serve all four
    // values with one piece of code. The getter yields a byte but the setter takes an int, so the
    // range has to be settled before the call.
    std::uint8_t (CSpieler::*lies)() const;
    void (CSpieler::*setze)(int);
    bool einzelnBestaetigt; ///< A player's change answers 1, and needs no second argument.
    bool teamNachId;        ///< The team's mean is asked for by squad ID, not by manager.
};
// The flags differ from row to row. Changing SPIELERFORM answers 0 and needs a second argument,
// while changing SPIELERFRISCHE answers 1 without that check. TEAMFORM is read by manager,
// TEAMKONDITION by squad ID.
constexpr SKoerperwert KOERPERWERTE[] = {
    {u"SPIELERFORM", u"TEAMFORM", &CSpieler::GetForm, &CSpieler::SetForm, false, false},
    {u"SPIELERFRISCHE", u"TEAMFRISCHE", &CSpieler::GetFrische, &CSpieler::SetFrische, true, false},
    {u"SPIELERKONDITION", u"TEAMKONDITION", &CSpieler::GetKondition, &CSpieler::SetKondition, true, true},
    {u"SPIELERMOTIVATION", u"TEAMMOTIVATION", &CSpieler::GetMotivation, &CSpieler::SetMotivation, false, true}};

// Wraps a handler so that it answers -1 and changes nothing when the call has no second argument.
// The colon has to be looked for before the inner handler reads anything, because HatDoppelpunkt
// looks at what is still unread. The handler is captured by copy, so the wrapper may outlive the
// one it was given.
Handler NurMitZweitem(const Handler& handler) {
    return [handler](A& a) { return a.HatDoppelpunkt() ? handler(a) : Antwort(-1); };
}

// The value -1 stands for no injury. The searches and the Get of SPIELERVERLETZEN use this test,
// while ISTSPIELERVERLETZT and the Set of SPIELERVERLETZEN ask IstVerletzt() instead, so
// exchanging one for the other may change replies.
bool HatVerletzung(const CSpieler& spieler) { return spieler.GetVerletzungWertC() != -1; }

// Registers the player key and the team key of one row. The row is copied into the handlers, which
// run long after this call has returned.
void RegistriereKoerperwert(Schluessel& s, const SKoerperwert& wert) {
    // Shared by the single and the team change, so both keep the result within 0 to 255: 250
    // changed by 20 becomes 255, and 10 changed by -30 becomes 0.
    const auto aendere = [wert](CSpieler& spieler, int um) {
        (spieler.*wert.setze)(std::clamp((spieler.*wert.lies)() + um, 0, 255));
    };
    // The flag itself becomes the reply, as 1 or 0. The same flag decides below whether the
    // handler is wrapped in the check for a second argument.
    const Handler einzeln = Mit(&A::Spieler, [=](CSpieler& spieler, A& a) {
        aendere(spieler, a.Aenderung());
        return int{wert.einzelnBestaetigt};
    });
    s[wert.spielerSchluessel] = {Mit(&A::Spieler, [=](CSpieler& spieler) { return int{(spieler.*wert.lies)()}; }),
                                 wert.einzelnBestaetigt ? einzeln : NurMitZweitem(einzeln)};

    CPythonBasis& team = s[wert.teamSchluessel];
    team.Get = [wert](A& a) -> Antwort {
        // The first argument means different things here: a squad's own ID for condition and
        // motivation, but a number that Profis resolves for form and freshness.
        const CTeam* const kader = wert.teamNachId ? Finde<CTeam>(a.Zahl()) : a.Profis();
        if (!kader) return Falsch();
        int summe = 0;
        for (const CSpieler* spieler : kader->Spieler()) summe += (spieler->*wert.lies)();
        // Integer division drops the fraction, so three players with a sum of 200 give 66. The
        // lower limit of 1 keeps a squad without players from dividing by zero and lets it answer
        // 0.
        return summe / std::max(kader->GetAnzahlSpieler(), 1);
    };
    // The change goes through Profis for all four values, also for the two whose mean is read by
    // squad ID.
    team.Set = Mit(&A::Profis, [=](CTeam& kader, A& a) {
        // Read once, before the loop: every read moves on in the arguments, so a read per player
        // would give the second player a different value. Each player is clamped on his own, which
        // can make the mean move by less than the amount.
        const int um = a.Aenderung();
        for (CSpieler* spieler : kader.Spieler()) aendere(*spieler, um);
        return 1;
    });
}

void RegistriereWerte(Schluessel& s) {
    for (const Wort& eintrag : FAEHIGKEITEN) {
        // A copy of the number is enough for both handlers, since nothing else of the row is
        // needed once the key is registered.
        const int faehigkeit = eintrag.second;
        s[eintrag.first] = {Mit(&A::Spieler, [=](CSpieler& spieler) { return int{spieler.GetFaehigkeit(faehigkeit)}; }),
                            NurMitZweitem(Mit(&A::Spieler, [=](CSpieler& spieler, A& a) {
                                spieler.SetFaehigkeit(faehigkeit, spieler.GetFaehigkeit(faehigkeit) + a.Aenderung());
                                return 0;
                            }))};
    }
    for (const SKoerperwert& wert : KOERPERWERTE) RegistriereKoerperwert(s, wert);

    s[u"WELCHERMANNSCHAFTSTEIL"].Get =
        Mit(&A::Spieler, [](CSpieler& spieler) { return Zahl(spieler.GetMannschaftsteil()); });
    // Wraps a copy of the handler registered just above, so that line has to come first; otherwise
    // the wrapper would hold whatever the entry contained before. The second argument must be
    // present for a reply but is not read.
    s[u"SPIELERMANNSCHAFTSTEIL"].Get = NurMitZweitem(s[u"WELCHERMANNSCHAFTSTEIL"].Get);
    s[u"SPIELERMANNSCHAFTSTEIL"].Set = NurMitZweitem(Mit(&A::Spieler, [](CSpieler& spieler, A& a) {
        const int teil = a.Zahl();
        // The number is a position in TEILE, where 0 is the goalkeeper and 3 the attack. Values
        // such as -1 or 4 are answered with -1 and leave the player as he is.
        if (teil < 0 || teil >= std::ssize(TEILE)) return -1;
        spieler.SetMannschaftsteil(TEILE[teil].second);
        return 0;
    }));
    // Match practice can only be read. A change with a second argument is accepted with 0 but has
    // no effect, and one without it gets -1.
    s[u"SPIELERSPIELPRAXIS"] = {Mit(&A::Spieler, [](CSpieler& spieler) { return int{spieler.GetSpielpraxis()}; }),
                                NurMitZweitem([](A&) { return 0; })};
    s[u"TEAMSTIMMUNG"] = {Mit(&A::Profis, [](CTeam& team) { return int{team.GetStimmung()}; }),
                          Immer(0, &A::Profis, [](CTeam& team, A& a) {
                              // The mood stops at 0 when lowered: 10 changed by -25 gives 0.
                              // Discipline below follows the same rule.
                              team.SetStimmung(std::max(team.GetStimmung() + a.Aenderung(), 0));
                          })};
    s[u"TEAMDISZIPLIN"] = {Mit(&A::Profis, [](CTeam& team) { return int{team.GetDisziplin()}; }),
                           Immer(0, &A::Profis, [](CTeam& team, A& a) {
                               team.SetDisziplin(std::max(team.GetDisziplin() + a.Aenderung(), 0));
                           })};
}

/// One of the squads' players who meet the condition. Nothing is drawn when there is none.
Antwort Waehle(std::initializer_list<const CKader*> kader, const Bedingung& bedingung) {
    // Candidates from all squads go into one list before the draw, so a larger squad contributes
    // more entries: with 20 and 5 matches, 20 of the 25 entries belong to the first. IDs are
    // stored instead of pointers because the ID is the reply.
    std::vector<int> kandidaten;
    for (const CKader* einer : kader) {
        // Callers pass on the result of Finde unchecked, so a club's squad that was not found
        // arrives here as null and is passed over.
        if (!einer) continue;
        for (CSpieler* spieler : einer->Spieler()) {
            if (bedingung(*spieler)) kandidaten.push_back(spieler->GetId());
        }
    }
    // The test for an empty list must precede the draw, as there would be no element to index. It
    // also leaves the random sequence untouched when nobody matches.
    return kandidaten.empty() ? Falsch() : kandidaten[Zufall(static_cast<std::uint32_t>(kandidaten.size()))];
}

// Makes a search key out of a condition. The condition is copied into the handler because it is
// used again at each call of the script key.
Handler Suche(const Bedingung& bedingung) {
    return Mit(&A::Profis, [bedingung](CTeam& team) { return Waehle({&team}, bedingung); });
}

/// Reads a trait word and an injury filter.
Bedingung LiesFilter(A& a, int ersatzEigenschaft, bool sollHaben) {
    // Both words are read now, trait first, and not inside the returned condition: that one runs
    // once per player and would use up the arguments.
    const std::u16string wort = a.Wort();
    const int eigenschaft = WertVon(EIGENSCHAFTEN, wort, ersatzEigenschaft);
    const bool nurGesunde = a.Wort() == u"NICHTVERLETZT";
    return [=](CSpieler& spieler) {
        // EGAL switches the trait test off. Otherwise sollHaben decides whether players with or
        // without the trait pass: for HITZKOPF and NICHTVERLETZT with sollHaben false, uninjured
        // players who are not hotheads remain. Any second word other than NICHTVERLETZT lets
        // injured players through.
        return (wort == u"EGAL" || spieler.HatEigenschaft(eigenschaft) == sollHaben) &&
               !(nurGesunde && HatVerletzung(spieler));
    };
}

// Having a national team is not enough, its squad type must be the national team proper. A true
// result also proves the pointer is not null, which the search for players in the starting eleven
// relies on.
bool IstNationalspieler(CSpieler& spieler) {
    return spieler.GetNationalteam() && spieler.GetNationalteam()->GetKaderTyp() == KaderTyp::Nationalteam;
}

void RegistriereSuchen(Schluessel& s) {
    for (const Wort& suche : EIGENSCHAFTSSUCHEN)
        s[suche.first].Get = Suche([suche](CSpieler& p) { return p.HatEigenschaft(suche.second); });
    s[u"FAULERSPIELERERMITTELN"].Get = Suche([](CSpieler& p) { return p.GetTrainingseifer() == FAUL; });
    s[u"TRAININGSWELTMEISTERERMITTELN"].Get =
        Suche([](CSpieler& p) { return p.GetTrainingseifer() == TRAININGSWELTMEISTER; });
    // The two form searches leave a gap: a player with a form from 80 to 99 is in neither a crisis
    // nor top form.
    s[u"SPIELERHATFORMKRISE"].Get = Suche([](CSpieler& p) { return p.GetForm() < 80; });
    s[u"SPIELERHATTOPFORM"].Get = Suche([](CSpieler& p) { return p.GetForm() >= 100; });
    // The limit itself does not count: an absence of 70 is not found, 71 is.
    s[u"SPIELERISTLANGZEITVERLETZT"].Get =
        Suche([](CSpieler& p) { return HatVerletzung(p) && p.GetAusfallzeit() > 70; });
    // A severe injury in the past is not enough; the player must have an injury now as well.
    s[u"SPIELERWARSCHWERVERLETZT"].Get =
        Suche([](CSpieler& p) { return p.HatteSchwereVerletzung() && HatVerletzung(p); });
    // Leaves out national players who are with the national team at present.
    // SPIELERBEINATIONALTEAM below finds those who are there.
    s[u"SPIELERISTNATIONALSPIELER"].Get =
        Suche([](CSpieler& p) { return IstNationalspieler(p) && !p.PruefeAnwesenheit(Anwesenheit::Nationalteam); });
    s[u"SPIELERISTNATIONALSPIELERUNDAUFGESTELLT"].Get = Suche([](CSpieler& p) {
        return IstNationalspieler(p) && p.GetNationalteam()->GetAufstellungObjekt()->IstInStartelf(p.GetId());
    });
    s[u"SPIELERBEINATIONALTEAM"].Get =
        Suche([](CSpieler& p) { return p.PruefeAnwesenheit(Anwesenheit::Nationalteam); });
    // Goalkeepers are left out here, but the search for young players includes them. Both limits
    // count: 32 is old and 20 is young.
    s[u"ALTERSPIELERIMKADER"].Get = Suche([](CSpieler& p) { return !p.IstTorwart() && p.GetAlter() >= 32; });
    s[u"JUNGERSPIELERIMKADER"].Get = Suche([](CSpieler& p) { return p.GetAlter() <= 20; });
    s[u"SPIELERHATSPRACHPROBLEM"].Get = Mit(&A::Profis, [](CTeam& team) {
        const SLandDaten* const land = team.GetLand() ? team.GetLand()->GetLandDaten() : nullptr;
        // Without country data the condition fails for every player, so the reply is the same as
        // when nobody has the problem.
        return Waehle({&team}, [land](CSpieler& p) { return land && !p.HatNationalitaet(land->m_iSprache); });
    });
    s[u"AMATEURVORHANDEN"].Get = Mit(&A::Verein, [](CVerein& verein) {
        return Waehle({Finde<CKader>(verein.GetAmateureId())}, [](CSpieler& p) { return !p.IstTorwart(); });
    });
    // Both youth squads are drawn from together. If one of them is missing, the other still
    // supplies candidates.
    s[u"JUGENDSPIELERVORHANDEN"].Get = Mit(&A::Verein, [](CVerein& verein) {
        return Waehle({Finde<CKader>(verein.GetAJugendId()), Finde<CKader>(verein.GetBJugendId())},
                      [](CSpieler&) { return true; });
    });
    s[u"SPIELEROHNEEIGENSCHAFT"].Get =
        Mit(&A::Profis, [](CTeam& team, A& a) { return Waehle({&team}, LiesFilter(a, -1, false)); });
    // Takes three words after the squad's argument: part of the team, trait, injury filter. An
    // unknown part means goalkeeper, which gives the key its name, and an unknown trait means
    // Empfindlich. ABWEHR, TRETER, NICHTVERLETZT draws an uninjured defender with that trait.
    s[u"ZUFAELLIGERTORWART"].Get = Mit(&A::Profis, [](CTeam& team, A& a) {
        const std::u16string wort = a.Wort();
        const int teil = WertVon(TEILE, wort, Zahl(MannschaftsteilTyp::Torwart));
        const Bedingung filter = LiesFilter(a, Eigenschaft::Empfindlich, true);
        // Capturing by reference is fine here because Waehle has finished with the condition
        // before the local words go out of scope.
        return Waehle({&team}, [&](CSpieler& p) {
            return (wort == u"EGAL" || Zahl(p.GetMannschaftsteil()) == teil) && filter(p);
        });
    });
    // Despite its name, and as scripts may rely on it, this counts the players who lack the trait.
    s[u"ANZAHLSPIELERMITEIGENSCHAFT"].Get = Mit(&A::Profis, [](CTeam& team, A& a) {
        const int eigenschaft = WertVon(EIGENSCHAFTEN, a.Wort(), Eigenschaft::Kaempfernatur);
        int anzahl = 0;
        // Adds 1 for each player whose test fails: with 20 players of whom 3 have the trait, the
        // reply is 17. An unknown word is counted as Kaempfernatur.
        for (const CSpieler* spieler : team.Spieler()) anzahl += !spieler->HatEigenschaft(eigenschaft);
        return anzahl;
    });
}

/// A player with an artist's name has that as his first name, and no last name.
Antwort Name(int nummer, bool vorname) {
    // The number is tried as a manager, a player, a member of staff and a referee, in this order,
    // and the first hit supplies the name. Only players need a step of their own, for the artist's
    // name.
    const CPerson* person = GetUser(nummer);
    if (const CSpieler* const spieler = person ? nullptr : Finde<CSpieler>(nummer)) {
        if (!spieler->GetKuenstlername().empty()) return vorname ? spieler->GetKuenstlername() : std::u16string();
        person = spieler;
    }
    if (!person) person = Finde<CAngestellte>(nummer);
    if (!person) person = Finde<CSchiedsrichter>(nummer);
    if (!person) return Falsch();
    return vorname ? person->GetVorname() : person->GetNachname();
}

void FaelltAus(CSpieler& spieler, A& a) {
    // A script's number of weeks stops at the longest absence, 255 weeks, rather than wrap its byte.
    spieler.SetAusfallzeit(std::clamp(a.Zahl(), 0, int{UINT8_MAX}));
    spieler.SetAbwesenheit(Anwesenheit::Abwesend);
    // On the pitch of his team's live match he plays it out; the final whistle takes him out of the eleven.
    for (const CTeam* const team :
         std::initializer_list<const CTeam*>{spieler.GetTeamObjekt(), spieler.GetNationalteam()}) {
        // Each team is judged separately: a player on the pitch for his club stays in that eleven
        // but is taken out of the national team's line-up at once. Either pointer may be null.
        if (team && !team->SpieltGeradeFuerUns(spieler.GetId()))
            team->GetAufstellungObjekt()->RemoveSpieler(spieler.GetId());
    }
}

void RegistriereAktionen(Schluessel& s) {
    s[u"SPERRESPIELER"].Get = [](A&) { return Falsch(); };
    s[u"SPERRESPIELER"].Set = Mit(&A::Spieler, [](CSpieler& spieler, A& a) {
        // The ban gets its scope, reason and length before AddSperre hands it to the player, so he
        // is not given a half-filled one.
        CSpielerSperre* const sperre = CSpielerSperre::Create();
        // A script's number of matches stops at the most a match ban holds rather than wrap its byte.
        sperre->InitSpielsperre(SperrGeltung::Land, SperrGrund::Intern,
                                std::clamp(a.Zahl(), 0, CSpielerSperre::kMaxSpiele), -1, -1);
        sperre->MarkChanged();
        spieler.AddSperre(sperre);
        return 1;
    });
    s[u"SPIELERDISZIPLINARSTRAFE"].Set = Immer(Falsch(), &A::Spieler, [](CSpieler& spieler, A& a) {
        // An unknown word gives 0. The punishment is then carried out with severity 1 and -1 as
        // the offence, and the test of grad keeps grad - 1 from indexing before the table.
        const int grad = WertVon(SCHWEREGRADE, a.Wort(), 0);
        spieler.Disziplinarstrafe(std::max(grad, 1), grad ? FEHLVERHALTEN[grad - 1] : -1, 0);
    });
    s[u"SPIELERFAELLTAUS"].Set = Immer(Falsch(), &A::Spieler, FaelltAus);
    // The reply is Falsch() although the change is made, so a script cannot tell from it whether
    // the action took place. The same holds for the other actions registered with Immer(Falsch(),
    // ...).
    s[u"SPIELERWILLWEG"].Set =
        Immer(Falsch(), &A::Spieler, [](CSpieler& spieler, A&) { spieler.SetWillBleiben(false); });
    s[u"SPIELERRUECKTRITTAUSNATIONALMANNSCHAFT"].Set =
        Immer(Falsch(), &A::Spieler, [](CSpieler& spieler, A&) { spieler.SetEinberufungMoeglich(false); });
    // Replies with the text true, not with 1 as ISTSPIELERVERLETZT does.
    s[u"SPIELERVERLETZEN"].Get =
        Mit(&A::Spieler, [](CSpieler& spieler) { return HatVerletzung(spieler) ? Antwort(u"true") : Falsch(); });
    s[u"SPIELERVERLETZEN"].Set = Mit(&A::Spieler, [](CSpieler& spieler, A& a) -> Antwort {
        // A player who is already injured keeps his injury, and the word is not even read.
        if (spieler.IstVerletzt()) return Falsch();
        const int typ = WertVon(VERLETZUNGEN, a.Wort(), -1);
        // An unknown word injures nobody, yet the reply is still true: it says that the player was
        // free to be injured, not that he was.
        if (typ != -1) spieler.Verletzen(typ, 0, false);
        return u"true";
    });
}

} // namespace

// The groups share no key, so their order is free; the one order that matters lies within
// RegistriereWerte.
void RegistriereSpieler(Schluessel& s) {
    RegistriereWerte(s);
    RegistriereSuchen(s);
    RegistriereAktionen(s);
    s[u"ISTSPIELERVERLETZT"].Get =
        Mit(&A::Spieler, [](CSpieler& spieler) { return EinsOderFalsch(spieler.IstVerletzt()); });
    s[u"KAPITAEN"].Get = Mit(&A::Profis, [](CTeam& team) { return team.GetKapitaenId(); });
    s[u"NAMENHOLEN"].Get = [](A& a) { return Name(a.Zahl(), false); };
    s[u"VORNAMENHOLEN"].Get = [](A& a) { return Name(a.Zahl(), true); };
}

} // namespace NSkript
