/*
 * Ranks clubs in classes from 1 to 5 and derives from the class which staff types a club may keep.
 * SortiereAngestellte compares the present staff with that rule and with the competence expected
 * of the club, and files their types in three lists. PasseAngestellteAn then works through the
 * finished lists, so no one is dismissed or hired while the staff is still being walked.
 */
#include "manager/Personalbedarf.h"

#include "clubs/Verein.h"
#include "foundation/Verwaltung.h"
#include "people/Angestellte.h"
#include "world/Land.h"
#include "world/Liga.h"

namespace {

/// The lowest class of club that may keep a staff type; 0 for the types that this rule does not know.
int NiedrigsteKlasse(AufgabenTyp typ) {
    using enum AufgabenTyp;
    // A lower number is a better class, so 5 admits every club: GetVereinsklasse never returns
    // more than that.
    if (IstEinsVon(typ, Spielerbeobachter, Vereinsarzt, Platzwart, Amateurtrainer)) return 5;
    if (IstEinsVon(typ, Talentsucher, JugendtrainerA)) return 4;
    if (IstEinsVon(typ, Fanbeauftragter, Pressesprecher, Marketingmanager, JugendtrainerB, Torwarttrainer)) return 3;
    if (IstEinsVon(typ, Physiotherapeut, JAKoordinator, Konditionstrainer)) return 2;
    // With 0 the comparison in IstArbeitsplatzErlaubt can never hold, since the best class is 1.
    // Such a type is allowed only through IstArbeitsplatzImmerErlaubt.
    return IstEinsVon(typ, Psychologe, Jugendscout) ? 1 : 0;
}

// A club without a league gets 5, which lies outside the playing levels 0 to 3 and so leads to the
// lowest class.
int LigaStufeVon(const CVerein* verein) { return verein->GetLiga() ? verein->GetLiga()->GetStufe() : 5; }

} // namespace

int GetVereinsklasse(int ligaStufe, const CLand* land) {
    using enum NSpielkern_dll::LaenderTyp;
    if (ligaStufe < 0 || ligaStufe > 3) return 5;
    // Level 0 gives class 1 in the five listed countries and 2 elsewhere; level 3 gives 4 or 5. A
    // missing country counts as elsewhere.
    return ligaStufe + (land && IstEinsVon(land->GetTyp(), FRA, ITA, ESP, ENG, GER) ? 1 : 2);
}

bool IstArbeitsplatzImmerErlaubt(AufgabenTyp typ, const CVerein* verein) {
    using enum AufgabenTyp;
    // The managing director depends on who runs the club: NiedrigsteKlasse gives 0 for him, so a
    // computer club may not have one.
    return IstEinsVon(typ, Manager, Praesident, Oppositionschef, Trainer, Cotrainer) ||
           (typ == Geschaeftsfuehrer && !verein->IstComputer());
}

bool IstArbeitsplatzErlaubt(AufgabenTyp typ, const CVerein* verein, int ligaStufe) {
    // A club on level 1 in Spain is in class 2: it may keep a Physiotherapeut, whose limit is 2,
    // but no Psychologe, whose limit is 1.
    return IstArbeitsplatzImmerErlaubt(typ, verein) ||
           GetVereinsklasse(ligaStufe, Finde<CLand>(verein->GetLandId())) <= NiedrigsteKlasse(typ);
}

SPersonalListen SortiereAngestellte(CVerein* verein) {
    SPersonalListen listen;
    for (const CAngestellte* angestellter : verein->GetAngestellte()) {
        const AufgabenTyp typ = angestellter->GetAngestellterTyp();
        // Types without a class limit, such as managers and trainers, enter no list and are
        // therefore never replaced by PasseAngestellteAn.
        if (NiedrigsteKlasse(typ) == 0) continue;
        const int erwartet = verein->AngestelltenNiveau(typ);
        // Permission is tested before strength, so a type lands in one list at most for each
        // holder. Competence equal to the expected level lands in none.
        if (!IstArbeitsplatzErlaubt(typ, verein, LigaStufeVon(verein)))
            listen.m_vNichtErlaubt.push_back(typ);
        else if (angestellter->GetKompetenz() > erwartet)
            listen.m_vZuStark.push_back(typ);
        else if (angestellter->GetKompetenz() < erwartet)
            listen.m_vZuSchwach.push_back(typ);
    }
    return listen;
}

void SetzeAufgabeNachTyp(CAngestellte* angestellter) { angestellter->SetzeAufgabeNachTyp(); }

void CVerein::AktualisiereAngestellte() {
    // Setting a member's task leaves the club's staff as it is, so they are read in place. Every club's staff is
    // walked once a week, each member somewhere else in memory: their slots in the staff's table are asked for
    // first, then the members, and only then is the first task set.
    const TRegister<CAngestellte>& alle = Verwaltung<CAngestellte>();
    for (const auto& [typ, id] : m_mapAngestellte) alle.HoleEintragVor(id);
    for (const auto& [typ, id] : m_mapAngestellte)
        if (const CAngestellte* const angestellter = alle.MitId(id)) angestellter->HoleAufgabeVor();
    for (const auto& [typ, id] : m_mapAngestellte)
        if (CAngestellte* const angestellter = Finde<CAngestellte>(id)) angestellter->SetzeAufgabeNachTyp();
}

void CVerein::PasseAngestellteAn() {
    // The lists hold types and not pointers, so each loop looks the holder up again and skips a
    // type that has none by then.
    const SPersonalListen listen = SortiereAngestellte(this);
    for (const AufgabenTyp typ : listen.m_vZuStark) {
        if (CAngestellte* angestellter = FindAngestellter(typ))
            EntferneAngestellten(angestellter, IstArbeitsplatzErlaubt(typ, this, LigaStufeVon(this)));
    }
    for (const AufgabenTyp typ : listen.m_vNichtErlaubt) {
        if (CAngestellte* angestellter = FindAngestellter(typ)) EntferneAngestellten(angestellter, false);
    }
    CLand* land = Finde<CLand>(GetLandId());
    for (const AufgabenTyp typ : listen.m_vZuSchwach) {
        CAngestellte* bisher = FindAngestellter(typ);
        // Without a country there is nowhere to search, and a weak member simply stays.
        CAngestellte* bewerber = bisher && land ? land->SucheFreienAngestellten(this, typ, false) : nullptr;
        // The newcomer must be strictly better: a holder with competence 40 is not exchanged for
        // another with 40.
        if (!bewerber || bewerber->GetKompetenz() <= bisher->GetKompetenz()) continue;
        // The holder goes first, so the post is empty when the newcomer is added.
        EntferneAngestellten(bisher, false);
        AddAngestellten(bewerber);
    }
}
