/*
 * Fills the script key table with handlers about a club and its surroundings: money, staff, rival,
 * manager, buildings, season and training camp. RegistriereVerein calls one function per subject,
 * and each stores Get and Set handlers under script words. Many queries start from the club and
 * follow a path to one of its parts with Ueber, which answers Falsch() when that part is absent.
 * Changes add an amount to the present value, and several of them limit the result with Begrenzt
 * so that an extreme script number cannot leave the valid range. The word tables at the top
 * translate script words into the game's enumerations.
 */
#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "cups/national/Meisterschaft.h"
#include "economy/Boerse.h"
#include "economy/Vereinskapital.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "people/Praesident.h"
#include "people/Schiedsrichter.h"
#include "scripting/PythonBasis.h"
#include "stadium/Stadion.h"
#include "teams/Team.h"
#include "training/Trainingslager.h"
#include "world/Land.h"
#include "world/Liga.h"

namespace NSkript {
namespace {

using A = CArgumente;

// Words for GELDAENDERUNG that change a budget. None of them appears in KATEGORIEN, so a single
// call either changes a budget or makes a booking, but not both.
constexpr std::pair<const char16_t*, BudgetTyp> BUDGETS[] = {{u"BUDGET_GEHALT", BudgetTyp::BUDGET_GEHALT},
                                                             {u"BUDGET_TRANSFER", BudgetTyp::BUDGET_TRANSFER},
                                                             {u"BUDGET_ANGESTELLTE", BudgetTyp::BUDGET_ANGESTELLTE},
                                                             {u"BUDGET_JUGEND", BudgetTyp::BUDGET_JUGEND},
                                                             {u"BUDGET_BAU", BudgetTyp::BUDGET_BAU},
                                                             {u"BUDGET_PR", BudgetTyp::BUDGET_PR}};
// Words for GELDAENDERUNG that book an amount in the accounts. The strings are what scripts write,
// so their spelling must stay as it is even where it looks odd.
constexpr std::pair<const char16_t*, GFTKategorie> KATEGORIEN[] = {
    {u"TEAMPRAEMIEN_LIGA", GFTKategorie::GFT_TEAMPRAEMIEN_LIGA},
    {u"TEAMPRAEMIEN_NAT_POKAL", GFTKategorie::GFT_TEAMPRAEMIEN_NAT_POKAL},
    {u"TEAMPRAEMIEN_INT_POKAL", GFTKategorie::GFT_TEAMPRAEMIEN_INT_POKAL},
    {u"TEAMPRAEMIEN_SONSTIGES", GFTKategorie::GFT_TEAMPRAEMIEN_SONSTIGES},
    {u"SPIELPRAEMIEN_NAT_POKAL", GFTKategorie::GFT_SPIELPRAEMIEN_NAT_POKAL},
    {u"SPIELPRAEMIEN_INT_POKAL", GFTKategorie::GFT_SPIELPRAEMIEN_INT_POKAL},
    {u"SPIELPRAEMIEN_SONSTIGES", GFTKategorie::GFT_SPIELPRAEMIEN_SONSTIGES},
    {u"FERNSEHGELDER_LIGA", GFTKategorie::GFT_FERNSEHGELDER_LIGA},
    {u"FERNSEHGELDER_INT_POKALE", GFTKategorie::GFT_FERNSEHGELDER_INT_POKALE},
    {u"FERNSEHGELDER_LIVE_SPIELE", GFTKategorie::GFT_FERNSEHGELDER_LIVE_SPIELE},
    {u"FERNSEHGELDER_SONSTIGES", GFTKategorie::GFT_FERNSEHGELDER_SONSTIGES},
    {u"JUGENDBEREICH_SPIELER", GFTKategorie::GFT_JUGENDBEREICH_SPIELER},
    {u"JUGENDBEREICH_JUGENDCAMP", GFTKategorie::GFT_JUGENDBEREICH_JUGENDCAMP},
    {u"JUGENDBEREICH_SONSTIGES", GFTKategorie::GFT_JUGENDBEREICH_SONSTIGES},
    {u"VERMARKTUNG_SPONSOREN_HAUPTSPONSOR", GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR},
    {u"VERMARKTUNG_SPONSOREN_NEBENSPONSOR", GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_NEBENSPONSOR},
    {u"VERMARKTUNG_SPONSOREN_BANDENWERBUNG", GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_BANDENWERBUNG},
    {u"VERMARKTUNG_SPONSOREN_AUSRUESTER", GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_AUSRUESTER},
    {u"VERMARKTUNG_SPONSOREN_FANARTIKEL", GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL},
    {u"KARTENVERKAUF_LIGA", GFTKategorie::GFT_KARTENVERKAUF_LIGA},
    {u"KARTENVERKAUF_NAT_POKAL", GFTKategorie::GFT_KARTENVERKAUF_NAT_POKAL},
    {u"KARTENVERKAUF_INT_POKAL", GFTKategorie::GFT_KARTENVERKAUF_INT_POKAL},
    {u"KARTENVERKAUF_SONSTIGES", GFTKategorie::GFT_KARTENVERKAUF_SONSTIGES},
    {u"STADION_VEREINSGELAENDE_BAU_AUSBAU", GFTKategorie::GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU},
    {u"STADION_VEREINSGELAENDE_RENOVIERUNG", GFTKategorie::GFT_STADION_VEREINSGELAENDE_RENOVIERUNG},
    {u"STADION_VEREINSGELAENDE_INSTANDHALTUNG", GFTKategorie::GFT_STADION_VEREINSGELAENDE_INSTANDHALTUNG},
    {u"STADION_VEREINSGELAENDE_UNTERHALT", GFTKategorie::GFT_STADION_VEREINSGELAENDE_UNTERHALT},
    {u"STADION_VEREINSGELAENDE_VEREINSGELAENDE", GFTKategorie::GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE},
    {u"SONSTIGES_PROBETRAINING", GFTKategorie::GFT_SONSTIGES_PROBETRAINING},
    {u"SONSTIGES_SPIELBEOBACHTER", GFTKategorie::GFT_SONSTIGES_SPIELBEOBACHTER},
    {u"SONSTIGES_FREMDE_AERZTE", GFTKategorie::GFT_SONSTIGES_FREMDE_AERZTE},
    {u"SONSTIGES_SPIELERVERMITTLER", GFTKategorie::GFT_SONSTIGES_SPIELERVERMITTLER},
    {u"SONSTIGES_VERTRAGSSTRAFE", GFTKategorie::GFT_SONSTIGES_VERTRAGSSTRAFE},
    {u"SONSTIGES_ABFINDUNG", GFTKategorie::GFT_SONSTIGES_ABFINDUNG},
    {u"SONSTIGES_TRAINIGSLAGER", GFTKategorie::GFT_SONSTIGES_TRAINIGSLAGER},
    {u"SONSTIGES_TRANSFERENTSCHAEDIGUNG", GFTKategorie::GFT_SONSTIGES_TRANSFERENTSCHAEDIGUNG},
    {u"SONSTIGES_BOERSENGANG", GFTKategorie::GFT_SONSTIGES_BOERSENGANG},
    {u"SONSTIGES_SONSTIGES_ERTRAG", GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG},
    {u"SONSTIGES_SONSTIGES_AUFWAND", GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND},
    {u"SONSTIGES_AUS_VEREINSVERMOEGEN_ERTRAG", GFTKategorie::GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_ERTRAG},
    {u"SONSTIGES_AUS_VEREINSVERMOEGEN_AUFWAND", GFTKategorie::GFT_SONSTIGES_AUS_VEREINSVERMOEGEN_AUFWAND},
    {u"USER", GFTKategorie::USER},
    {u"SCHWARZEKASSE", GFTKategorie::SCHWARZEKASSE}};
// Each row becomes a key that answers with the ID of the employee who holds the post. Managing
// director, youth coach and president are registered separately because they are found in other
// ways.
constexpr std::pair<const char16_t*, AufgabenTyp> ANGESTELLTE[] = {
    {u"VEREINHATSPIELERBEOBACHTER", AufgabenTyp::Spielerbeobachter},
    {u"VEREINHATPHYSIOTHERAPEUT", AufgabenTyp::Physiotherapeut},
    {u"VEREINHATPSYCHOLOGE", AufgabenTyp::Psychologe},
    {u"VEREINHATFANBEAUFTRAGTEN", AufgabenTyp::Fanbeauftragter},
    {u"VEREINHATPRESSESPRECHER", AufgabenTyp::Pressesprecher},
    {u"VEREINHATMARKETINGMANAGER", AufgabenTyp::Marketingmanager},
    {u"VEREINHATVEREINSARZT", AufgabenTyp::Vereinsarzt},
    {u"VEREINHATJAKOORDINATOR", AufgabenTyp::JAKoordinator},
    {u"VEREINHATPLATZWART", AufgabenTyp::Platzwart},
    {u"VEREINHATTALENTSUCHER", AufgabenTyp::Talentsucher},
    {u"VEREINHATAMATEURTRAINER", AufgabenTyp::Amateurtrainer},
    {u"VEREINHATCOTRAINER", AufgabenTyp::Cotrainer},
    {u"VEREINHATTORWARTTRAINER", AufgabenTyp::Torwarttrainer},
    {u"VEREINHATKONDITIONSTRAINER", AufgabenTyp::Konditionstrainer},
    {u"OPPOSITIONSCHEF", AufgabenTyp::Oppositionschef}};
/// The private jet has no word.
constexpr std::pair<const char16_t*, Statussymbol> STATUSSYMBOLE[] = {{u"VILLA", Statussymbol::Villa},
                                                                      {u"STATUE", Statussymbol::Statue},
                                                                      {u"SUEDSEEINSEL", Statussymbol::Suedseeinsel},
                                                                      {u"SPORTWAGEN", Statussymbol::Sportwagen},
                                                                      {u"FERIENHAUS", Statussymbol::Ferienhaus},
                                                                      {u"YACHT", Statussymbol::Yacht},
                                                                      {u"MOTORRAD", Statussymbol::Motorrad},
                                                                      {u"BIOGRAPHIE", Statussymbol::Biographie},
                                                                      {u"POOL", Statussymbol::Pool},
                                                                      {u"WELTREISE", Statussymbol::Weltreise},
                                                                      {u"MONDFLUG", Statussymbol::Mondflug}};

/// A manager's abilities and a person's competence run from 1 to 12.
constexpr int KOMPETENZ_MIN = 1;
constexpr int KOMPETENZ_MAX = 12;

// Ties a script key to a byte member of CUser. One member pointer serves both reading and writing,
// so the two cannot drift apart.
struct SKompetenz {
    const char16_t* schluessel;
    std::uint8_t CUser::*wert;
};
constexpr SKompetenz KOMPETENZEN[] = {{u"VERHANDLUNGSGESCHICK", &CUser::m_u8Verhandlungsgeschick},
                                      {u"TRAININGSGESTALTUNG", &CUser::m_u8Trainingsgestaltung},
                                      {u"BLICKFUERSPIELER", &CUser::m_u8BlickFuerSpieler},
                                      {u"PSYCHOLOGIE", &CUser::m_u8Psychologie},
                                      {u"AUTORITAET", &CUser::m_u8Autoritaet},
                                      {u"OEFFENTLICHKEITSARBEIT", &CUser::m_u8Oeffentlichkeitsarbeit}};
// Kept apart from KOMPETENZEN because reputation runs from 0 to 100 and its change answers 0
// instead of 1.
constexpr SKompetenz RUF[] = {{u"ANSEHEN", &CUser::m_u8Ansehen}, {u"BEKANNTHEIT", &CUser::m_u8Bekanntheit}};

/// The continents from which a training camp's region is a short journey.
struct SRegion {
    int region;
    // Both slots have to be filled. A region with a single near continent names it twice, since an
    // omitted slot would become the enumeration's zero value and could make another continent
    // count as near.
    Kontinent nah[2];
};
// A region that is missing here makes Reise answer Falsch() for the short and for the long journey
// alike.
constexpr SRegion REGIONEN[] = {{LagerRegion::Europa, {Kontinent::Europa, Kontinent::Europa}},
                                {LagerRegion::Asien, {Kontinent::Asien, Kontinent::Ozeanien}},
                                {LagerRegion::Afrika, {Kontinent::Afrika, Kontinent::Afrika}},
                                {LagerRegion::Deutschland, {Kontinent::Europa, Kontinent::Europa}},
                                {LagerRegion::Amerika, {Kontinent::Suedamerika, Kontinent::Nordamerika}}};

/// A script's amount may be any int.
int Begrenzt(int wert, int um, int min, int max) {
    // The sum is formed in 64 bits: 50 + 2147483647 would overflow an int, but here it is
    // 2147483697 and is cut to max. The cast back is harmless as the value already lies between
    // two ints.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{wert} + um, min, max));
}

/// A handler about something that is reached from the manager's club.
template <class Weg, class Funktion>
Handler Ueber(Weg weg, Funktion funktion) {
    // The path gives a pointer to the target or null, and the function receives a reference only
    // once null has been ruled out. It gets no CArgumente, so a handler that needs a further
    // argument must be built with Mit instead. The declared return type lets functions that yield
    // a number, a text or an Antwort share this template.
    return Mit(&A::Verein, [=](CVerein& verein) -> Antwort {
        auto* const ziel = weg(verein);
        if (!ziel) return Falsch();
        return funktion(*ziel);
    });
}

// Returns a path for Ueber with the post fixed at registration, so one function covers all the
// rows of ANGESTELLTE.
auto Angestellter(AufgabenTyp typ) {
    return [typ](CVerein& verein) { return verein.FindAngestellter(typ); };
}
// These small functions give Ueber the plain shape it calls, club in and pointer out. Stadion is
// also called directly in RegistriereAnlagen, where its result is checked for null.
CStadion* Stadion(CVerein& verein) { return Finde<CStadion>(verein.GetStadionId()); }
CLand* Land(CVerein& verein) { return Finde<CLand>(verein.GetLandId()); }
CLiga* Liga(CVerein& verein) { return verein.GetLiga(); }
int PersonId(CAngestellte& person) { return person.GetId(); }

// Expects the word first and then the amount. A word found in neither table changes nothing.
void AendereGeld(CVerein& verein, A& a) {
    const std::u16string wort = a.Wort();
    const int betrag = a.Zahl();
    CVereinskapital* const finanzen = GetFinanzen(&verein);
    if (!finanzen) return;
    // The value -1 marks an unknown word, so the cast to the enumeration happens only for a word
    // from the table.
    if (const int budget = WertVon(BUDGETS, wort, -1); budget != -1)
        finanzen->AddBudget(static_cast<BudgetTyp>(budget), betrag);
    if (const int kategorie = WertVon(KATEGORIEN, wort, -1); kategorie != -1)
        finanzen->BucheInt(FinanzbuchTyp::FB_IST, static_cast<GFTKategorie>(kategorie), -1, betrag);
}

void RegistriereGeld(Schluessel& s) {
    // The reply is Falsch() whether or not an amount was booked.
    s[u"GELDAENDERUNG"].Set = Immer(Falsch(), &A::Verein, AendereGeld);
    // A balance beyond what a reply holds is the nearest one it holds, never its low 32 bits, which would turn a gain
    // of billions into a loss.
    s[u"FINANZLAGE"].Get = Ueber([](CVerein& v) { return GetFinanzen(&v); },
                                 [](CVereinskapital& f) { return Auf32(f.GetBilanz(FinanzbuchTyp::FB_IST)); });
    // The same figure for any club; the club is resolved but has no influence on it.
    s[u"INVESTITIONSBEREITSCHAFT"].Get = Mit(&A::Verein, [](CVerein&) { return 3; });
    s[u"VEREINISTANBOERSE"].Get =
        Mit(&A::Verein, [](CVerein& v) { return int{NSpielkern_dll::CBoerse::FindByVerein(v.GetId()) != nullptr}; });
    // The wealth can be read but not changed by scripts, and an attempt is answered with -1.
    s[u"VEREINVERMOEGEN"].Set = [](A&) { return -1; };
    s[u"VEREINVERMOEGEN"].Get = [](A& a) {
        // The club is fetched by hand instead of through Mit so that a missing club, like missing
        // finances, is answered with -1.
        const CVerein* const verein = a.Verein();
        const CVereinskapital* const finanzen = verein ? GetFinanzen(verein) : nullptr;
        return finanzen ? ZuInt(static_cast<double>(finanzen->GetVermoegen())) : -1;
    };
}

Antwort Erzrivale(A& a) {
    // The replies of the second mode: 1 when there is a rival but no match with him close by, 2
    // when one is coming, 3 when one was played recently.
    enum Lage {
        HAT_RIVALEN = 1,
        SPIEL_KOMMT,
        SPIEL_WAR
    };
    // Has to be asked before Verein() reads the club, because it looks at the arguments still
    // unread. Afterwards the colon in front of the mode would no longer be counted.
    const bool mitModus = a.HatDoppelpunkt();
    CVerein* const verein = a.Verein();
    // The word is read only if there is one. A call without a mode means the same as
    // TAGE_BIS_SPIEL, and any other word selects the second mode.
    const bool inTagen = !mitModus || a.Wort() == u"TAGE_BIS_SPIEL";
    const CVerein* const rivale = verein ? Finde<CVerein>(verein->GetErzRivale()) : nullptr;
    // Also covers a missing club, since rivale is null then too. From here on verein can be used
    // without a check.
    if (!rivale) return Falsch();
    std::vector<SSpielTermin> termine;
    if (const ITeam* const profis = verein->GetProfis()) profis->GetTermine(termine);
    // The reply if no fixture falls within the two windows below.
    Antwort antwort = inTagen ? Falsch() : Zahl(HAT_RIVALEN);
    // The loop does not stop at a hit, so when several fixtures qualify, the one later in the list
    // decides.
    for (const SSpielTermin& termin : termine) {
        if (!IstEinsVon(rivale->GetProfisId(), termin.m_iHeimId, termin.m_iGastId)) continue;
        // Looks less than seven days ahead. A match in three days answers 3 in the days mode and 2
        // in the other. The second branch looks back equally far, but only for the second mode: a
        // match two days ago gives 3 there and leaves the days mode at Falsch().
        if (termin.m_Datum > Heute() && termin.m_Datum < Heute() + 7)
            antwort = inTagen ? termin.m_Datum - Heute() : SPIEL_KOMMT;
        else if (!inTagen && termin.m_Datum <= Heute() && termin.m_Datum > Heute() - 7)
            antwort = Zahl(SPIEL_WAR);
    }
    return antwort;
}

void RegistriereUmfeld(Schluessel& s) {
    // The key tells a script more than yes or no: the ID it returns can be handed to keys such as
    // KOMPETENZAENDERUNG.
    for (const auto& [schluessel, typ] : ANGESTELLTE) s[schluessel].Get = Ueber(Angestellter(typ), PersonId);
    // Asking for the managing director hires one when the club has none, and he stays.
    s[u"VEREINHATGESCHAEFTSFUEHRER"].Get = Ueber([](CVerein& v) { return v.GetGeschaeftsfuehrer(); }, PersonId);
    // The coach of the A youth takes precedence; the one of the B youth is returned only when the
    // club has no A coach.
    s[u"VEREINHATJUGENDTRAINER"].Get = Ueber(
        [](CVerein& v) {
            CAngestellte* const trainer = v.FindAngestellter(AufgabenTyp::JugendtrainerA);
            return trainer ? trainer : v.FindAngestellter(AufgabenTyp::JugendtrainerB);
        },
        PersonId);
    s[u"VEREINPRAESIDENT"].Get =
        Mit(&A::Verein, [](CVerein& v) { return v.GetAngestellterId(AufgabenTyp::Praesident); });
    s[u"PRAESIDENTCHARAKTER"].Get =
        Ueber([](CVerein& v) { return v.GetPraesident(); }, [](IPraesident& p) { return p.GetCharakter(); });
    // The reply is whole years taken from the date of employment, not days or seasons.
    s[u"AMTSZEITMANAGER"].Get = Ueber(Angestellter(AufgabenTyp::Manager), [](CAngestellte& m) {
        return CDatum::JahreZwischen(Heute(), m.GetAngestelltSeit());
    });
    s[u"OPPOSITIONSEINFLUSS"].Get =
        Ueber(Angestellter(AufgabenTyp::Oppositionschef), [](CAngestellte& chef) { return int{chef.GetEinfluss()}; });
    // Answers 0 even if the club has no leader of the opposition. His influence stays between 1
    // and 100, so 95 changed by 20 becomes 100, and it cannot be brought down to 0.
    s[u"OPPOSITIONSEINFLUSS"].Set = Immer(0, &A::Verein, [](CVerein& v, A& a) {
        if (CAngestellte* const chef = v.FindAngestellter(AufgabenTyp::Oppositionschef))
            chef->SetKompetenzDirekt(Begrenzt(chef->GetEinfluss(), a.Zahl(), 1, 100));
    });
    s[u"VORSTANDSVERTRAUEN"].Get = Mit(&A::Verein, [](CVerein& v) { return int{v.GetVorstandsvertrauen()}; });
    // Unlike the opposition's influence, the board's confidence can fall to 0.
    s[u"VORSTANDSVERTRAUEN"].Set = Immer(0, &A::Verein, [](CVerein& v, A& a) {
        v.SetVorstandsvertrauen(Begrenzt(v.GetVorstandsvertrauen(), a.Zahl(), 0, 100));
    });
    s[u"FANZUFRIEDENHEIT"].Get =
        Ueber([](CVerein& v) { return v.GetFans(); }, [](IFans& fans) { return int{fans.GetZufriedenheit()}; });
    // Here the change itself is limited, to between -120 and 120, and not the resulting
    // satisfaction. The value is read through the interface, but changing it needs the concrete
    // class, hence Konkret.
    s[u"FANZUFRIEDENHEIT"].Set = Immer(0, &A::Verein, [](CVerein& v, A& a) {
        if (CFans* const fans = Konkret(v.GetFans())) fans->AddZufriedenheit(std::clamp(a.Zahl(), -120, 120));
    });
    s[u"STADTNAME"].Get = Mit(&A::Verein, [](CVerein& v) { return v.GetStadt(); });
    s[u"ERZRIVALE"].Get = Erzrivale;
    // Does not depend on fixtures, so the rival's name is available even when ERZRIVALE answers
    // Falsch() for want of a match.
    s[u"ERZRIVALENAME"].Get = Ueber([](CVerein& v) { return Finde<CVerein>(v.GetErzRivale()); },
                                    [](CVerein& rivale) { return rivale.GetName(); });
}

Antwort AendereKompetenz(A& a) {
    // The numbers are read in two statements to fix their order: whose competence, then by how
    // much. Inside one call's argument list the order would be up to the compiler.
    const int nummer = a.Zahl();
    const int um = a.Zahl();
    // A manager counts as an employee here, so he and the staff share one branch. Referees are
    // looked up last and need their own branch because they are no CAngestellte.
    CAngestellte* person = GetUser(nummer);
    if (!person) person = Finde<CAngestellte>(nummer);
    if (person)
        person->SetKompetenz(Begrenzt(person->GetKompetenz(), um, KOMPETENZ_MIN, KOMPETENZ_MAX));
    else if (CSchiedsrichter* const schiedsrichter = Finde<CSchiedsrichter>(nummer))
        schiedsrichter->SetKompetenz(Begrenzt(schiedsrichter->GetKompetenz(), um, KOMPETENZ_MIN, KOMPETENZ_MAX));
    else
        return Falsch();
    return 1;
}

void RegistriereManager(Schluessel& s) {
    // Reads a member only while the manager has a club; a manager without one gets Falsch(). The
    // changes below do not ask for this. The parameter is generic because the lifestyle is not
    // held in the same type of member pointer as the abilities.
    const auto imAmt = [](auto wert) {
        return Mit(&A::User,
                   [wert](CUser& user) { return user.GetVereinObjekt() ? Antwort(int{user.*wert}) : Falsch(); });
    };
    // Builds a change for one member and its range. The inner function copies all three
    // parameters, since they are gone by the time a script calls it.
    const auto aendere = [](const SKompetenz& kompetenz, int min, int max) {
        return [=](CUser& user, A& a) {
            // The cast to a byte loses nothing, because both ranges passed in, 1 to 12 and 0 to
            // 100, fit into it.
            user.*kompetenz.wert = static_cast<std::uint8_t>(Begrenzt(user.*kompetenz.wert, a.Zahl(), min, max));
            // The member is written directly and not through a setter, so the change has to be
            // marked here.
            user.MarkChanged();
            return 1;
        };
    };
    for (const SKompetenz& kompetenz : KOMPETENZEN)
        s[kompetenz.schluessel] = {imAmt(kompetenz.wert),
                                   Mit(&A::User, aendere(kompetenz, KOMPETENZ_MIN, KOMPETENZ_MAX))};
    // Immer replaces the 1 that the shared function returns by 0, the reply of these two keys.
    for (const SKompetenz& ruf : RUF) s[ruf.schluessel] = {imAmt(ruf.wert), Immer(0, &A::User, aendere(ruf, 0, 100))};
    s[u"LEBENSSTIL"].Get = imAmt(&CUser::m_iLebensstil);
    s[u"KOMPETENZAENDERUNG"].Set = AendereKompetenz;
    // Reading looks only for a CAngestellte and uses one number, whereas the change also tries
    // managers and referees.
    s[u"KOMPETENZAENDERUNG"].Get = [](A& a) {
        const CAngestellte* const person = Finde<CAngestellte>(a.Zahl());
        return person ? Antwort(int{person->GetKompetenz()}) : Falsch();
    };
    s[u"PRIVATVERMOEGEN"].Get = Mit(&A::User, [](CUser& user) { return user.GetPrivatvermoegen(); });
    s[u"PRIVATVERMOEGEN"].Set = Mit(&A::User, [](CUser& user, A& a) {
        user.AddPrivatgeld(a.Zahl());
        return 1;
    });
    s[u"STATUSSYMBOLVORHANDEN"].Get = Mit(&A::User, [](CUser& user, A& a) {
        // An unknown word gives 0, which is turned down before the manager is asked, so it is
        // answered like a symbol he does not own.
        const int symbol = WertVon(STATUSSYMBOLE, a.Wort(), 0);
        return EinsOderFalsch(symbol != 0 && user.HatStatussymbol(static_cast<Statussymbol>(symbol)));
    });
}

void RegistriereAnlagen(Schluessel& s) {
    // The reply is the building's stage, or Falsch() if the place has no such property. The
    // function is generic because club grounds, stadium grounds and investments are different
    // types. Only the pointer to the name is stored, so the name must last as long as the
    // handlers, as a constant does.
    const auto anlage = [](auto weg, const char* name) {
        return Ueber(weg,
                     [name](auto& ort) { return ort.HasProperty(name) ? Antwort(int{ort.GetStage(name)}) : Falsch(); });
    };
    const auto gelaende = [](CVerein& v) { return Finde<CVereinsgelaende>(v.GetVereinsgelaendeId()); };
    // GetGelaende is reached through the stadium, so the missing stadium has to be caught here.
    // The null is passed on and makes Ueber answer Falsch().
    const auto amStadion = [](CVerein& v) { return Stadion(v) ? &Stadion(v)->GetGelaende() : nullptr; };
    s[u"ARZTPRAXISVORHANDEN"].Get = anlage(gelaende, NProperty::KLINIK);
    s[u"INTERNATVORHANDEN"].Get = anlage(gelaende, NProperty::INTERNAT);
    s[u"KONDITIONSPARCOURSVORHANDEN"].Get = anlage(gelaende, NProperty::KONDITIONSPARCOURS);
    s[u"TRAININGSHALLEVORHANDEN"].Get = anlage(gelaende, NProperty::KRAFTRAUM);
    s[u"FANSHOPVORHANDEN"].Get = anlage(amStadion, NProperty::FANSHOP);
    s[u"FANTREFFVORHANDEN"].Get = anlage(amStadion, NProperty::FANTREFF);
    s[u"RESTAURANTVORHANDEN"].Get = anlage(amStadion, NProperty::RESTAURANT);
    // The cast keeps a null pointer null, so Ueber can still catch a missing object behind it.
    s[u"HOTELVORHANDEN"].Get = anlage(
        [](CVerein& v) { return static_cast<CInvestmentCompound*>(v.GetInvestmentCompound()); }, NProperty::HOTEL);
    s[u"STADIONAUSBAU"].Get = Ueber(Stadion, [](CStadion& stadion) { return EinsOderFalsch(stadion.IstBauAktiv()); });
    s[u"STADIONZUSTAND"].Get = Ueber(Stadion, [](CStadion& stadion) { return Zahl(stadion.GetSchlechtesterBlock()); });
    s[u"PLATZZUSTAND"].Get = Ueber(Stadion, [](CStadion& stadion) { return Zahl(stadion.GetRasenzustand()); });
    // Captures by reference but is called only within this function. The handlers it makes hold
    // copies of the path and the kind, so nothing refers to a local variable after the return.
    const auto anbindung = [&](Nahverkehr art) {
        // Answers 1 or 0 when the stadium exists, and Falsch() only when it does not.
        return CPythonBasis{Ueber(amStadion, [art](CStadiongelaende& ort) { return int{ort.GetNahverkehr() == art}; }),
                            Ueber(amStadion, [art](CStadiongelaende& ort) {
                                // The grounds are asked for one kind of transport, so setting the
                                // tram replaces a bus stop, and BUSHALTESTELLE then reads 0. No
                                // key here takes a connection away without setting the other.
                                ort.SetNahverkehr(art);
                                return 1;
                            })};
    };
    s[u"BUSHALTESTELLE"] = anbindung(Nahverkehr::Bushaltestelle);
    s[u"STRASSENBAHN"] = anbindung(Nahverkehr::Strassenbahn);
}

// Counts how many of four dates have been reached, which gives a phase from 0, before the first
// matchday, to 4, from the last one on.
int Saisonphase(CLiga& liga) {
    // The league keeps the day after its last matchday; the last phase begins on the matchday itself.
    const CDatum& saisonende = liga.GetSaisonende();
    // A day number of 0 is left alone, since taking one away would go below the start of the
    // calendar.
    const CDatum letzterSpieltag =
        saisonende.GetJulianisch() != 0 ? CDatum::AusJulianisch(saisonende.GetJulianisch() - 1) : saisonende;
    int phase = 0;
    for (const CDatum& ende :
         {liga.GetErsterSpieltag(), liga.GetWinterpauseBeginn(), liga.GetWinterpauseEnde(), letzterSpieltag}) {
        // The dates must be in ascending order, because the count ends at the first one still
        // ahead. With the winter break begun but not over, two dates have been reached and the
        // phase is 2. A date counts from its own day on.
        if (Heute() < ende) break;
        ++phase;
    }
    return phase;
}

// Both comparisons are strict, so the reply is positive only between the two dates and not at
// either of them. A tournament that does not exist counts as not running.
Antwort Laeuft(const CMeisterschaft* turnier) {
    return EinsOderFalsch(turnier && turnier->GetPhaseninfo() < Heute() && turnier->GetEnddatum() > Heute());
}

/// The team's training camp, either on the two days of travel or on those between.
const CTrainingslager* Lager(CTeam& team, bool amReisetag) {
    const CTrainingslager* const lager = team.FindTrainingslager(Heute());
    // A difference of 0 marks the first or the last day. For a camp from day 10 to day 15, day 10
    // gives 0 and 5 and is a travel day; day 12 gives -2 and 3 and is not. Comparing with
    // amReisetag lets one expression serve both questions.
    return lager && IstEinsVon(0, lager->GetBeginn() - Heute(), lager->GetEnde() - Heute()) == amReisetag ? lager
                                                                                                          : nullptr;
}

Antwort Reise(CTeam& team, bool kurz) {
    const CTrainingslager* const lager = Lager(team, true);
    if (!lager || !team.GetLand()) return Falsch();
    for (const SRegion& eintrag : REGIONEN) {
        if (eintrag.region == lager->GetRegion())
            return EinsOderFalsch(Enthaelt(eintrag.nah, team.GetLand()->GetKontinent()) == kurz);
    }
    return Falsch();
}

void RegistriereLage(Schluessel& s) {
    s[u"TEAMERGEBNISLETZTESPFLICHTSPIEL"].Get = Mit(&A::Verein, [](CVerein& v) -> Antwort {
        const CSpielbericht* const spiel = GetSpielberichte().GetLetztesSpiel(v.GetProfisId());
        if (!spiel) return Falsch();
        // The goal difference as seen by the club's own team: a 1:3 played as the second team is
        // (1 - 3) * -1 = 2. A draw gives 0, which differs from Falsch() for no match at all.
        return (spiel->GetToreTeam1() - spiel->GetToreTeam2()) * (spiel->GetTeam1Id() == v.GetProfisId() ? 1 : -1);
    });
    // Not the place itself but a class: 1 for the leader, 2 for a relegation place and Falsch()
    // for those in between or without a league.
    s[u"TEAMTABELLENPLATZ"].Get = Mit(&A::Profis, [](CTeam& team) -> Antwort {
        const CLiga* const liga = team.GetLigaObjekt();
        if (liga && liga->Platzierung(team.GetId()) == 1) return 1;
        return liga && liga->IstAbstiegsplatzTeam(team.GetId()) ? Antwort(2) : Falsch();
    });
    s[u"TEAMISTMEISTER"].Get = Mit(&A::Profis, [](CTeam& team) {
        const CLiga* const liga = Finde<CLiga>(team.GetLigaIdVorsaison());
        // Top level and first place are both 0 here, whereas TEAMTABELLENPLATZ compares the
        // current place with 1. League and place both come from the previous season, so they
        // belong together.
        return EinsOderFalsch(liga && liga->GetStufe() == 0 && team.GetPlatzVorsaison() == 0);
    });
    s[u"TEAMISTAUFSTEIGER"].Get = Mit(&A::Profis, [](CTeam& team) { return EinsOderFalsch(team.IstAufsteiger()); });
    s[u"TEAMISTABSTEIGER"].Get = Mit(&A::Profis, [](CTeam& team) { return EinsOderFalsch(team.IstAbsteiger()); });
    s[u"LIGAZUGEHOERIGKEIT"].Get = Ueber(Liga, [](CLiga& liga) { return liga.GetLigaNummer(); });
    s[u"AKTUELLEPHASE"].Get = Ueber(Liga, Saisonphase);
    // The manager has to be given, as for AKTUELLWM, but the reply does not depend on him.
    s[u"AKTUELLEM"].Get = Mit(
        &A::User, [](CUser&) { return Laeuft(CEuropameisterschaft::GetEuropameisterschaft(KaderTyp::Nationalteam)); });
    s[u"AKTUELLWM"].Get =
        Mit(&A::User, [](CUser&) { return Laeuft(CWeltmeisterschaft::GetWeltmeisterschaft(KaderTyp::Nationalteam)); });
    s[u"AKTUELLESWETTER"].Get = Ueber(Land, [](CLand& land) { return Zahl(land.GetWetter()); });
    // Gives 0 for winter, 1 for spring, 2 for summer and 3 for autumn. The remainder by 12 puts
    // December with January and February: 12 % 12 / 3 is 0. South of the equator six months are
    // added, so June becomes 12 and is winter.
    s[u"JAHRESZEIT"].Get =
        Ueber(Land, [](CLand& land) { return (Heute().GetMonat() + (land.IstNordhalbkugel() ? 0 : 6)) % 12 / 3; });
    s[u"HEUTETRAINING"].Get = Mit(&A::Profis, [](CTeam& team) {
        // Looks for a plan for the current calendar week, so the reply does not tell apart the
        // days within it.
        return EinsOderFalsch(team.FindTrainingsplanObjekt(Heute().GetKalenderwoche()) != nullptr);
    });
    s[u"TEAMIMTRAININGSLAGER"].Get = Mit(&A::Profis, [](CTeam& team) {
        // Counts only the days between the journeys; on the days of arrival and departure the
        // reply is Falsch().
        return Lager(team, false) ? Antwort(Lager(team, false)->GetAngebot()) : Falsch();
    });
    s[u"ABLENKUNGIMTRAININGSLAGER"].Get = Mit(&A::Profis, [](CTeam& team) {
        const CTrainingslager* const lager = Lager(team, false);
        // Shifted by one so that 0 stays free for no camp or some other value: the distractions 0,
        // 1 and 2 are reported as 1, 2 and 3.
        return lager && IstEinsVon(lager->GetAblenkung(), 0, 1, 2) ? lager->GetAblenkung() + 1 : 0;
    });
    s[u"REISEKURZINTRAININGSLAGER"].Get = Mit(&A::Profis, [](CTeam& team) { return Reise(team, true); });
    s[u"REISELANGINTRAININGSLAGER"].Get = Mit(&A::Profis, [](CTeam& team) { return Reise(team, false); });
}

} // namespace

void RegistriereVerein(Schluessel& s) {
    RegistriereGeld(s);
    RegistriereUmfeld(s);
    RegistriereManager(s);
    RegistriereAnlagen(s);
    RegistriereLage(s);
}

} // namespace NSkript
