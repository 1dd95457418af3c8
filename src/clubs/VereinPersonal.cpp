// The staff roster: hiring, dismissals and the board.

#include "clubs/Hilfen.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "events/KarriereEreignisse.h"
#include "game/Buchungen.h"
#include "manager/Personalbedarf.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikLigaSaison.h"
#include "teams/Finanzlage.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <numeric>

using namespace NVereine;
using enum AufgabenTyp;

namespace {

// Caps what AngestelltenNiveau returns, but not the value it writes to `roh`.
constexpr std::int32_t HOECHSTE_KOMPETENZ = 12;
// Reached at exactly this age; ErneuerePersonal applies it to computer clubs only.
constexpr std::int32_t RENTENALTER = 65;

/// The list of a post that several people can hold, or -1.
int ListenIndex(AufgabenTyp typ) {
    // The position in this array is the index into m_aviAngestelltenListen, so reordering it would
    // attach the stored lists to other posts. Vereinslegende, for example, is list 1.
    constexpr AufgabenTyp LISTEN[] = {Ehrenmitglied, Vereinslegende, ProminenterFan, Reporter, Kritiker};
    const auto* platz = std::ranges::find(LISTEN, typ);
    return platz == std::end(LISTEN) ? -1 : static_cast<int>(platz - LISTEN);
}

// A missing country gives an empty list, so callers can pass the result of a lookup unchecked.
std::vector<CAngestellte*> Freie(CLand* land, AufgabenTyp typ) {
    std::vector<CAngestellte*> freie;
    if (land) land->GetFreieAngestellte(freie, typ);
    return freie;
}

/// The first of those whose competence is nearest to the level.
CAngestellte* Passendster(const std::vector<CAngestellte*>& kandidaten, std::int32_t niveau) {
    // On a tie the earlier candidate wins: for level 6, competences 4 and 8 are equally near and
    // the 4 is taken if it comes first. With a 7 in the list, the 7 wins. An empty list gives
    // null.
    const auto bester = std::ranges::min_element(
        kandidaten, {}, [niveau](CAngestellte* k) { return std::abs(k->GetKompetenz() - niveau); });
    return bester == kandidaten.end() ? nullptr : *bester;
}

CAngestellte* MitKompetenz(CAngestellte* angestellter, std::int32_t kompetenz) {
    // Null passes straight through, so the result of a market search can be wrapped in this call
    // without a check.
    if (angestellter) angestellter->SetKompetenz(kompetenz);
    return angestellter;
}

std::vector<CAngestellte*> FreieTrainerDerNachbarn(const CLand* heimat) {
    // Takes the whole list of the first country on the same continent that has a free coach; the
    // lists of several countries are not merged. Without a home country every entry is skipped and
    // the result is empty.
    for (CLand* land : Verwaltung<CLand>()) {
        if (!heimat || land == heimat || land->GetKontinent() != heimat->GetKontinent()) continue;
        if (std::vector<CAngestellte*> freie = Freie(land, Trainer); !freie.empty()) return freie;
    }
    return {};
}

/// The attribute by which a human manager draws better staff of that kind.
std::int32_t Anziehung(const CUser& user, AufgabenTyp typ) {
    switch (typ) {
    case Spielerbeobachter:
    case Talentsucher:
    case Jugendscout: return user.GetBlickFuerSpieler();
    case Physiotherapeut:
    case Vereinsarzt:
    case JAKoordinator:
    case Platzwart: return user.GetManagerlevel() + 2;
    case Psychologe: return user.GetPsychologie();
    case Fanbeauftragter:
    case Pressesprecher: return user.GetOeffentlichkeitsarbeit();
    // 0 leaves the club's level as it is, because AngestelltenNiveau takes the larger of the two.
    // The head coach falls under this, unlike the other trainer posts.
    default: return IstTrainerTyp(typ) && typ != Trainer ? user.GetTrainingsgestaltung() : 0;
    }
}

void Schwanke(CAngestellte* angestellter) {
    if (!angestellter) return;
    // The two rolls are independent: both can hit, and the second starts from the value the first
    // has left.
    if (Chance(10)) angestellter->SetKompetenz(angestellter->GetKompetenz() + 1);
    if (Chance(10)) angestellter->SetKompetenz(angestellter->GetKompetenz() - 1);
}

} // namespace

void CVerein::HolePraesidentVor() const {
    Verwaltung<CAngestellte>().HoleEintragVor(GetAngestellterId(AufgabenTyp::Praesident));
}

// Rebuilds the array from m_mapAngestellte, so it must run after each change to the map, or the
// two disagree about who holds a post.
void CVerein::BaueAngestelltenIndex() {
    m_aiAngestellte = LeereAngestellte();
    for (const auto& [typ, id] : m_mapAngestellte) {
        // The unsigned cast turns a negative post into a huge number, so the one comparison
        // rejects both ends. Posts beyond the array stay in the map alone.
        if (const auto platz = static_cast<std::uint32_t>(typ); platz < m_aiAngestellte.size())
            m_aiAngestellte[platz] = id;
    }
}

CAngestellte* CVerein::FindAngestellter(AufgabenTyp typ) const { return Finde<CAngestellte>(GetAngestellterId(typ)); }

CAngestellte* CVerein::GetAngestellterNr(std::int32_t n) const {
    // `n` counts map entries, including any whose id no longer resolves, for which the result is
    // null. GetAngestellte leaves such entries out, so positions in its list can differ from `n`.
    return IstIndex(m_mapAngestellte, n) ? Finde<CAngestellte>(std::next(m_mapAngestellte.begin(), n)->second)
                                         : nullptr;
}

std::vector<CAngestellte*> CVerein::GetAngestellte() const {
    std::vector<CAngestellte*> alle;
    for (const auto& [typ, id] : m_mapAngestellte) {
        if (CAngestellte* const angestellter = Finde<CAngestellte>(id)) alle.push_back(angestellter);
    }
    return alle;
}

// A vacant post adds nothing, and a post named twice in `typen` is counted twice.
std::int32_t CVerein::GetGehaltssumme(const std::vector<AufgabenTyp>& typen) const {
    std::int64_t summe = 0;
    for (AufgabenTyp typ : typen) {
        if (const CAngestellte* const angestellter = FindAngestellter(typ)) summe += angestellter->GetGehalt();
    }
    // Every salary is a whole 32-bit amount, and a sum of them stops at the largest one there is.
    return Begrenzt<std::int32_t>(summe);
}

IAngestellter* CVerein::GetPerson(ArztTyp arzt) const {
    if (arzt == ArztTyp::Vereinsarzt) return FindAngestellter(Vereinsarzt);
    if (arzt < ArztTyp::Spezialist1 || arzt > ArztTyp::Spezialist3) return nullptr;
    // The specialists come from the game logic and not from the club's staff. The subtraction
    // turns the three enum values into the indices 0 to 2, so they must stay consecutive.
    return Finde<CAngestellte>(GetLogik()->GetSpezialistId(Zahl(arzt) - Zahl(ArztTyp::Spezialist1)));
}

// Tells three cases apart: 5 if no doctor is chosen, -1 if the chosen one does not exist,
// otherwise his competence.
std::int32_t CVerein::GetPersonKompetenz(ArztTyp arzt) const {
    if (arzt == ArztTyp::Keiner) return 5;
    const IAngestellter* const person = GetPerson(arzt);
    return person ? person->GetKompetenz() : -1;
}

std::int32_t CVerein::GetPersonGehalt(ArztTyp arzt) const {
    // The club doctor yields 0 here, as do missing persons; his salary is counted by
    // GetGehaltssumme when his post is in the list.
    const IAngestellter* const person = arzt == ArztTyp::Vereinsarzt ? nullptr : GetPerson(arzt);
    return person ? person->GetGehalt() : 0;
}

std::uint8_t CVerein::GetAngestelltenNiveau(AufgabenTyp typ, std::uint8_t* roh, NiveauModus modus) const {
    // The object has to be a named local so that it lives until the calculation is done; a
    // temporary would be gone before it started. HoleManager, ErsetzeCotrainer and
    // StelleNeuenTrainerEin call AngestelltenNiveau directly, without it.
    const CNurAngesehen angesehen;
    return AngestelltenNiveau(typ, roh, modus);
}

std::uint8_t CVerein::AngestelltenNiveau(AufgabenTyp typ, std::uint8_t* roh, NiveauModus modus) const {
    std::int32_t finanzstufe = FinanzStufe();
    std::int32_t titel = 0;
    // A club without a league is rated with 5, the worst league value.
    std::int32_t ligawert = 5;
    const CTeam* const profis = Profis(this);
    if (const CLiga* const liga = GetLiga()) {
        std::int32_t stufe = liga->GetStufe();
        // Places count from 0, so this is last season's champion of the top league, still in that
        // league. It is tested before the mode shifts the tier, so the title counts in each mode.
        if (stufe == 0 && profis->GetLigaIdVorsaison() == liga->GetId() && profis->GetPlatzVorsaison() == 0) titel = 1;
        // The mode moves tier and finance level together. At tier 1 and finance level 3 without
        // titles, the level is (6 + 16 - 6) >> 1 = 8; one league lower it becomes (8 + 16 - 9) >>
        // 1 = 7.
        if (modus == NiveauModus::LigaTiefer) {
            stufe = stufe <= 2 ? stufe + 1 : 5;
            finanzstufe = std::min(finanzstufe + 1, 5);
        } else if (modus == NiveauModus::LigaHoeher) {
            stufe = std::clamp(stufe - 1, 0, 3);
            finanzstufe = std::max(finanzstufe - 1, 1);
        }
        ligawert = std::min(stufe + 1, 5);
    }
    if (profis) {
        titel += HaeltPokal(GetNationalenPokal());
        titel += HaeltPokal(CPokal::GetPokalByTyp(PokalTyp::UEFACup));
        titel += HaeltPokal(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague));
    }

    // Finance level 1 with league value 5 and no title gives (2 + 16 - 15) >> 1 = 1. Level 5 in
    // the top league with all four titles gives (18 + 16 - 3) >> 1 = 15, which goes to `roh` as it
    // is and is returned as 12.
    std::int32_t niveau = ((titel + finanzstufe) * 2 + 16 - 3 * ligawert) >> 1;
    if (roh) *roh = static_cast<std::uint8_t>(niveau);
    // A user can only raise the level, and by no more than his manager level allows: an attribute
    // of 9 at manager level 6 counts as 8 and lifts a club level of 5 to 8.
    if (const CUser* const user = IstComputer() ? nullptr : GetUserObjekt())
        niveau = std::max(niveau, std::min(Anziehung(*user, typ), user->GetManagerlevel() + 2));
    return static_cast<std::uint8_t>(std::min(niveau, HOECHSTE_KOMPETENZ));
}

// Null is accepted, so callers pass on search results directly and an empty search leaves the post
// vacant.
void CVerein::AddAngestellten(CAngestellte* angestellter, Gehaltswahl gehalt) {
    if (!angestellter) return;
    const AufgabenTyp typ = angestellter->GetAngestellterTyp();
    const std::int32_t id = angestellter->GetId();
    // Posts held by several people get another list entry, while a single post simply has its id
    // overwritten. A former holder is not released here, so he has to go through
    // EntferneAngestellten first.
    if (const int liste = ListenIndex(typ); liste >= 0)
        m_aviAngestelltenListen[liste].push_back(id);
    else {
        m_mapAngestellte[typ] = id;
        BaueAngestelltenIndex();
    }

    if (CLand* const heimat = angestellter->GetLandObjekt()) heimat->RemoveFreierAngestellter(id);
    // Has to come before the salary is calculated, because that result depends on whether he
    // already has a club.
    angestellter->Anstellen(m_iId);
    // A free staff member expects a top club's salary; one who has a club expects what its class pays.
    angestellter->SetGehalt(gehalt == Gehaltswahl::WieGezeigt ? angestellter->GetGehaltsVorstellung()
                                                              : angestellter->BerechneGehaltsVorstellung());
    // Coaches hired while the world is being set up do not count as having taken a new station.
    if (IstEinsVon(typ, Trainer, Amateurtrainer) && !IstErsterSpieltagDerWelt()) {
        if (CStatistikInternational* const statistik = GetStatistikInternational()) statistik->ZaehleTrainerStation(id);
    }

    switch (typ) {
    case Manager: {
        // A club that stays a user's between two managers, as its owner's does, keeps its books and the money on
        // them: a manager who left it and came back would find its losses gone.
        const bool neueBuecher = IstComputer();
        // Whether new books are needed was read beforehand, because SetComputer(false) changes the
        // answer. The manager's id serves as the id of the club's user.
        if (const CManager* const manager = AlsKlasse<CManager>(angestellter);
            manager && !manager->IstManagerPerson()) {
            SetUser(id);
            SetComputer(false);
        }
        SetzeManagerStart(neueBuecher);
        break;
    }
    case JugendtrainerA:
    case JugendtrainerB:
        if (CTrainer* const trainer = AlsKlasse<CTrainer>(angestellter))
            trainer->SetTeamId(typ == JugendtrainerA ? GetAJugendId() : GetBJugendId());
        break;
    case Trainer:
        if (CTeam* const profis = Profis(this)) {
            profis->SetTrainer(angestellter);
            profis->SetByte36(0);
        }
        // Runs after the team has its new coach, so that the owner's data is refreshed from the
        // finished change.
        MeldeTrainerAnBesitzer();
        break;
    case Amateurtrainer:
        if (CTeam* const amateure = Amateure(this)) amateure->SetTrainer(angestellter);
        break;
    default: break;
    }
    MarkChanged();
}

void CVerein::MeldeTrainerAnBesitzer() {
    if (IstEigenerVereinDesBesitzers()) GetUser(m_iVereinsBesitzer)->m_EigenerVerein.AktualisiereTrainer();
}

bool CVerein::EntferneAusAngestelltenliste(CAngestellte* angestellter) {
    // Someone who does not hold his post at this club is left untouched, and the caller learns it
    // from the false.
    if (!HatAngestellten(angestellter)) return false;
    // The market keeps a managing director as a manager: the post he leaves is the one he held.
    const AufgabenTyp posten = angestellter->GetAngestellterTyp();
    // A human manager, and the trainer record that stands for him on the bench, go to no job market, where a computer
    // club could hire them.
    const auto istUserTrainer = [angestellter] {
        const std::vector<CUser*> alle = AlleUser();
        return std::any_of(alle.begin(), alle.end(),
                           [angestellter](const CUser* user) { return user->GetTrainerObjekt() == angestellter; });
    };
    // A user's manager is recognised by his id, as that is also the user id. The coach standing in
    // for a user has an id of his own and is found by comparing him with each user's trainer
    // record.
    if (GetUser(angestellter->GetId()) || istUserTrainer())
        angestellter->SetVereinId(-1);
    else if (CLand* const heimat = angestellter->GetLandObjekt())
        heimat->AddFreierAngestellter(angestellter);
    // Uses the post read at the start, since going to the market can change the type he carries.
    m_mapAngestellte.erase(posten);
    BaueAngestelltenIndex();
    MarkChanged();
    return true;
}

bool CVerein::HatAngestellten(const CAngestellte* angestellter) const {
    // The comparison is by id: carrying the right type is not enough if someone else holds that
    // post here.
    return angestellter && GetAngestellterId(angestellter->GetAngestellterTyp()) == angestellter->GetId();
}

bool CVerein::EntferneAngestellten(CAngestellte* angestellter, bool mitErsatz) {
    if (!HatAngestellten(angestellter)) return false;
    // Read before the removal, which can change the type; all the follow-up steps below depend on
    // the post he held.
    const AufgabenTyp typ = angestellter->GetAngestellterTyp();
    // The successor is chosen first, so that the one who leaves cannot be it.
    CLand* const heimat = angestellter->GetLandObjekt();
    // The successor is sought in the home country of the one who leaves; only if he has none does
    // the search go to the club's own country.
    CAngestellte* const ersatz = !mitErsatz ? nullptr
                                 : heimat   ? heimat->SucheFreienAngestellten(this, typ, true)
                                            : HoleVomMarkt(typ);
    // The market keeps a managing director as a manager; hired, he is the managing director again.
    if (ersatz && typ == Geschaeftsfuehrer) ersatz->SetAngestellterTyp(Geschaeftsfuehrer);
    EntferneAusAngestelltenliste(angestellter);

    // The list of scouted players belongs to the departing scout's work, so it is emptied when a
    // club with a user loses him.
    if (typ == Spielerbeobachter && m_iUser != -1) {
        if (CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(this)) teile->LeereGescouteteSpieler();
    } else if (typ == Manager) {
        // The owner runs his own club himself once its manager has gone: it stays a user's club with its books, but
        // the one who left no longer hears of it, commands it or is asked its questions.
        if (!IstEigenerVereinDesBesitzers())
            SetComputer(true);
        else if (m_iUser != -1)
            SetUser(-1);
    } else if (typ == Trainer || typ == Amateurtrainer) {
        // The team must lose the old coach before the successor is added below, or the call would
        // take the new one off the bench again.
        if (CTeam* const team = typ == Trainer ? Profis(this) : Amateure(this)) team->EntferneTrainer();
    }
    // Comes last because hiring a manager looks at IstComputer: a club just handed to the computer
    // starts new books with him, while one its owner keeps running does not.
    AddAngestellten(ersatz);
    return true;
}

CAngestellte* CVerein::HoleVomMarkt(AufgabenTyp typ, const CAngestellte* ausser) {
    CLand* const land = Finde<CLand>(m_iLand);
    // Searches the club's own country only; `ausser` names a person the search must not return.
    return land ? land->SucheFreienAngestellten(this, typ, true, ausser) : nullptr;
}

// Not a plain getter: if the post is vacant, it hires someone on the spot. The result can still be
// null when the market has nobody.
CAngestellte* CVerein::GetGeschaeftsfuehrer() {
    if (!FindAngestellter(Geschaeftsfuehrer)) {
        // The job market keeps a managing director as a manager; hired, he is the managing director again, and
        // never takes the manager's post.
        if (CAngestellte* const neuer = HoleVomMarkt(Geschaeftsfuehrer)) {
            // AddAngestellten files a person under the type he carries, so the type must be set
            // first.
            neuer->SetAngestellterTyp(Geschaeftsfuehrer);
            AddAngestellten(neuer);
        }
    }
    return FindAngestellter(Geschaeftsfuehrer);
}

void CVerein::HoleManager() {
    const std::int32_t niveau = AngestelltenNiveau(Manager);
    CAngestellte* const kandidat = Passendster(Freie(Finde<CLand>(m_iLand), Manager), niveau);
    // A free manager is taken with the competence he has, however far from the level. Only one
    // fetched through the market search is set to it.
    AddAngestellten(kandidat ? kandidat : MitKompetenz(HoleVomMarkt(Manager), niveau));
}

void CVerein::ErsetzeCotrainer() {
    const std::int32_t niveau = AngestelltenNiveau(Cotrainer);
    CAngestellte* neuer = Passendster(Freie(Finde<CLand>(m_iLand), Cotrainer), niveau);
    // Stricter than HoleManager: only an exact match is kept. At level 7 with a best candidate of
    // 6, someone from the market is taken and set to 7.
    if (!neuer || neuer->GetKompetenz() != niveau) neuer = MitKompetenz(HoleVomMarkt(Cotrainer), niveau);
    // The new assistant is already chosen, so the dismissed one cannot be picked again. If the
    // post is vacant, this call does nothing.
    EntferneAngestellten(FindAngestellter(Cotrainer), false);
    AddAngestellten(neuer);
}

void CVerein::Vorstandswechsel() {
    // An owner's club is left out even while it runs as a computer club.
    if (!IstComputer() || IstEigenerVereinDesBesitzers()) return;
    CAngestellte* const praesident = FindAngestellter(Praesident);
    CAngestellte* const opposition = FindAngestellter(Oppositionschef);
    if (Chance(10) && praesident && opposition) {
        // Both must leave before the types are swapped, since a removal only works while the
        // person still carries the post he holds. Adding them afterwards files each under his new
        // post.
        EntferneAngestellten(praesident, false);
        EntferneAngestellten(opposition, false);
        opposition->SetAngestellterTyp(Praesident);
        praesident->SetAngestellterTyp(Oppositionschef);
        AddAngestellten(opposition);
        AddAngestellten(praesident);
    }
    // Looked up again, because the swap above may have put someone else in this post.
    if (CAngestellte* const chef = FindAngestellter(Oppositionschef);
        chef && Chance(20) && EntferneAngestellten(chef, true))
        CLogik::EntferneAngestellten(chef->GetId());
}

void CVerein::Personalwechsel() {
    const CTeam* const profis = Profis(this);
    if (!profis) return;
    // A vacant post stays vacant: EntferneAngestellten refuses null before it looks for a
    // successor.
    const auto tausche = [this](AufgabenTyp typ, std::int32_t prozent) {
        if (Chance(prozent)) EntferneAngestellten(FindAngestellter(typ), true);
    };
    if (profis->GetLigaObjekt()) {
        if (profis->IstAbsteiger()) {
            tausche(Manager, 33);
            tausche(Cotrainer, 30);
        }
        if (profis->IstAufsteiger()) tausche(Cotrainer, 30);
    }
    // This roll is separate from the one for relegation and looks up the manager anew. A relegated
    // club that also missed its goal changes him at least once with 1 - 0.67 * 0.8, about 46
    // percent.
    if (!profis->IstSaisonzielErreicht(ZielBereich::Liga, 0, false)) tausche(Manager, 20);
}

void CVerein::ErneuerePersonal() {
    if (!IstComputer()) {
        constexpr std::int32_t MACHTUEBERNAHME = 65;
        const CAngestellte* const opposition = FindAngestellter(Oppositionschef);
        // The president is replaced by someone from the market; the opposition leader himself
        // stays in his post.
        if (opposition && opposition->GetKompetenz() >= MACHTUEBERNAHME)
            EntferneAngestellten(FindAngestellter(Praesident), true);
        return;
    }

    const CLiga* const liga = GetLiga();
    // Collected first and dismissed afterwards, together with whether the post may be filled again
    // at this league tier; without a league, tier 5 is assumed. Successors hired in the second
    // loop are not checked for age in this run.
    std::vector<std::pair<CAngestellte*, bool>> rentner;
    for (CAngestellte* angestellter : GetAngestellte()) {
        if (angestellter->GetAlter() >= RENTENALTER)
            rentner.emplace_back(angestellter, IstArbeitsplatzErlaubt(angestellter->GetAngestellterTyp(), this,
                                                                      liga ? liga->GetStufe() : 5));
    }
    for (const auto& [angestellter, mitErsatz] : rentner) EntferneAngestellten(angestellter, mitErsatz);
    PasseAngestellteAn();
    Vorstandswechsel();
}

void CVerein::PruefeTrainerentlassung(CSpielbericht* spiel) {
    constexpr std::int32_t SCHONFRIST_TAGE = 93;
    constexpr std::int32_t FRUEHESTER_SPIELTAG = 5;
    constexpr std::int32_t RISIKO_NACH_PUNKTEN[] = {12, 10, 7, 4};

    // Only a league match that a computer club's first team has lost can cost the coach his job;
    // `spiel` must not be null.
    const CTeam* const profis = Profis(this);
    if (!IstComputer() || !profis || spiel->GetArt() != SpielTyp::Liga || spiel->GetVerliererId() != GetProfisId())
        return;
    CAngestellte* const trainer = profis->GetTrainerObjekt();
    // The 93rd day after his hiring is still protected; the 94th is the first on which he can go.
    if (!trainer ||
        CDatum::AusJulianisch(static_cast<std::uint32_t>(spiel->GetDatum())) - trainer->GetAngestelltSeit() <=
            SCHONFRIST_TAGE)
        return;
    const CLiga* const liga = profis->GetLigaObjekt();
    if (!liga || liga->GetAktuellerSpieltag() < FRUEHESTER_SPIELTAG) return;
    const std::int32_t punkte = std::reduce(profis->GetLetzteSpielwerte().begin(), profis->GetLetzteSpielwerte().end());
    // Only sums from 0 to 3 have a risk at all, so from 4 on he stays. With 0 points a draw of up
    // to 12 goes on to the next test, with 3 points only one of up to 4.
    if (!IstIndex(RISIKO_NACH_PUNKTEN, punkte) || Zufall(101) > RISIKO_NACH_PUNKTEN[punkte]) return;
    if (profis->IstSaisonzielErreicht(ZielBereich::Liga, 0, false)) return;

    // The statistics are written while the coach still holds his post, since the next step takes
    // him off the team.
    if (auto* const saison = FindeStatistik<CStatistikLigaSaison>(liga->GetId()))
        saison->AddTrainerwechsel(trainer, profis);
    if (auto* const ewig = FindeStatistik<CStatistikLigaEwig>(liga->GetId())) ewig->ZaehleTrainerwechsel(profis);
    // No automatic replacement, because StelleNeuenTrainerEin picks the successor by its own rules
    // and needs to know whom to leave out.
    EntferneAngestellten(trainer, false);
    StelleNeuenTrainerEin(trainer);
}

void CVerein::StelleNeuenTrainerEin(const CAngestellte* vorgaenger) {
    const std::int32_t niveau = AngestelltenNiveau(Trainer);
    CLand* const land = Finde<CLand>(m_iLand);
    // The coach just sent away is back on his country's market, but never the board's choice: when he is the only
    // one free, the market finds a new man.
    std::vector<CAngestellte*> kandidaten = Chance(90) ? Freie(land, Trainer) : FreieTrainerDerNachbarn(land);
    std::erase(kandidaten, vorgaenger);

    // An assistant at or above the wanted level has a 20 percent chance of promotion, which takes
    // precedence over the candidates already gathered.
    if (CAngestellte* const cotrainer = FindAngestellter(Cotrainer);
        cotrainer && cotrainer->GetKompetenz() >= niveau && Chance(20)) {
        EntferneAngestellten(cotrainer, false);
        cotrainer->SetAngestellterTyp(Trainer);
        // He is hired before ErsetzeCotrainer searches, which takes him off the free market again,
        // so he cannot be picked as his own successor.
        AddAngestellten(cotrainer);
        ErsetzeCotrainer();
        return;
    }
    CAngestellte* const kandidat = Passendster(kandidaten, niveau);
    // As in HoleManager, a found candidate keeps his competence; the market search leaves out the
    // dismissed coach too.
    AddAngestellten(kandidat ? kandidat : MitKompetenz(HoleVomMarkt(Trainer, vorgaenger), niveau));
}

void CVerein::Halbjahresentwicklung() {
    CTrainer* const trainer = GetAngestellterObjekt<CTrainer>(Trainer);
    // Only a coach whose ability is 0 can gain one here, with a 5 percent chance per call; an
    // existing ability is never replaced.
    if (trainer && trainer->GetFaehigkeit() == 0 && Chance(5)) trainer->SetFaehigkeit(GetRandom()->RandRange(1, 18));
    Schwanke(trainer);
    Schwanke(FindAngestellter(Manager));
}

FortbildungErgebnis CVerein::StarteFortbildung(std::int32_t angestellterId) {
    // The club sends, and pays for, its own staff only.
    CAngestellte* const angestellter = Finde<CAngestellte>(angestellterId);
    if (!angestellter || angestellter->GetVereinId() != m_iId) return FortbildungErgebnis::NichtMoeglich;
    if (angestellter->IstInFortbildung()) return FortbildungErgebnis::LaeuftBereits;
    const std::int32_t kosten = angestellter->GetGrundgehalt();
    // A cost of 0 is refused before anything is booked or planned.
    if (kosten == 0) return FortbildungErgebnis::NichtMoeglich;
    BucheAusgabe(this, GFTKategorie::GFT_ANGESTELLTE_FORTBILDUNG, angestellter->GetId(), kosten);

    // From Monday morning to the Friday noon of the fifth week.
    CDatum beginn = Heute().MitOrdnung(8);
    while (beginn.GetWochentag() != MONTAG) beginn += 1;
    // From a Monday, 28 days lead to the Monday of the fifth week and 4 more to its Friday. If
    // today is a Monday, the course starts today.
    const CDatum ende = (beginn + 32).MitOrdnung(13);
    angestellter->StarteFortbildung(beginn, ende);

    CUser* user = GetUserObjekt();
    // A club run by its owner may have no user of its own, so the owner gets the event for the end
    // of the course. If there is neither, the course runs without one.
    if (!user && IstEigenerVereinDesBesitzers()) user = GetUser(m_iVereinsBesitzer);
    if (user) user->Plane<CEreignisAngestellteFortbildung>(ende, angestellter->GetId());
    return FortbildungErgebnis::Begonnen;
}

CSpieler* CVerein::GetGespraechspartner() const {
    const CAngestellte* const psychologe = FindAngestellter(Psychologe);
    // The psychologist must be assigned to single talks; with any other task there is no partner,
    // even if a player is still stored.
    if (!psychologe || psychologe->GetAufgabe() != Aufgabe::Einzelgespraech) return nullptr;
    // The talk is for one of the club's own players: one named before he left plays for another club now.
    CSpieler* const spieler = Finde<CSpieler>(m_iPsychoEinzelgespraechMit);
    return spieler && KaderMit(*spieler) ? spieler : nullptr;
}

void CVerein::StartePsychoEinzelgespraech() {
    CSpieler* const spieler = GetGespraechspartner();
    // The flag keeps a second call from adding another 5 and from saving the raised form as the
    // old one.
    if (!spieler || spieler->PsychoGespraechLetzteWoche()) return;
    // Saved before the raise, so that the end of the talk can restore it: a form of 10 becomes 15
    // and later 10 again.
    spieler->SetAlteForm(spieler->GetForm());
    spieler->SetForm(spieler->GetForm() + 5);
    spieler->SetPsychoGespraechLetzteWoche(true);
}

void CVerein::BeendePsychoEinzelgespraech() {
    CSpieler* const spieler = GetGespraechspartner();
    // Without the flag no form was saved, and restoring would overwrite the player's form with a
    // value that is not his.
    if (!spieler || !spieler->PsychoGespraechLetzteWoche()) return;
    // The saved value is put back rather than 5 subtracted, so any change to his form in between
    // is dropped as well.
    spieler->SetForm(spieler->GetAlteForm());
    spieler->SetAlteForm(0);
    spieler->SetPsychoGespraechLetzteWoche(false);
    spieler->SetPsychoGespraech(true);
}
