// The front end's access to the world's objects.

#include "clubs/Verein.h"
#include "contracts/Bewertung.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "cups/domestic/NationalePokale.h"
#include "economy/Ausschreibung.h"
#include "economy/Fanartikelagentur.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "events/EreignisSpielberechnung.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "network/Zorna.h"
#include "newspaper/ZeitungVelka.h"
#include "people/Berater.h"
#include "people/Praesident.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "people/Verletzung.h"
#include "stadium/Property.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikInternational.h"
#include "teams/Finanzlage.h"
#include "teams/Team.h"
#include "training/Trainingslager.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Verband.h"
#include "worldgen/LumoExporter.h"
#include "worldgen/WeltDaten.h"

#include <set>

using NSpielkern_dll::LaenderTyp;

namespace {

// Narrows the registry's count to the 32 bits that the counting getters below return.
template <class Klasse>
std::uint32_t Anzahl() {
    return static_cast<std::uint32_t>(Verwaltung<Klasse>().GetAnzahl());
}

// A vector of class pointers does not convert to a vector of interface pointers, so the pointers
// are copied one by one and converted on the way. `assign` drops whatever the caller's list held
// before.
template <class Klasse, class Schnittstelle>
void Liste(std::vector<Schnittstelle*>& liste) {
    const std::vector<Klasse*> alle = Verwaltung<Klasse>().Alle();
    liste.assign(alle.begin(), alle.end());
}

// The registry's own order decides which cup wins when several meet the condition. Null means that
// none did.
template <class Bedingung>
CPokal* ErsterPokal(Bedingung bedingung) {
    for (CPokal* pokal : Verwaltung<CPokal>()) {
        if (bedingung(*pokal)) return pokal;
    }
    return nullptr;
}

// Looks up through `Finde`, which the callers also hand positions. `PersonMitId` below goes
// through `MitId` instead, because it must not read a small number as a position.
IPerson* PersonVonArt(std::int32_t id, PersonenArt art) {
    switch (art) {
    case PersonenArt::Spieler: return Finde<CSpieler>(id);
    case PersonenArt::Angestellter: return Finde<CAngestellte>(id);
    case PersonenArt::Schiedsrichter: return Finde<CSchiedsrichter>(id);
    case PersonenArt::Berater: return Finde<CBerater>(id);
    // `Unbekannt` ends here too, so a caller that does not know the kind has to try the kinds
    // itself, as `GetPerson` does.
    default: return nullptr;
    }
}

/// The person of that ID, of that kind or, players first, of the first kind that has one: a name code is no place
/// among the people, for the codes of the first country's people are numbers below the count of players. `art`,
/// when given and unknown, receives the kind found.
IPerson* PersonMitId(std::int32_t id, PersonenArt* art) {
    using enum PersonenArt;
    const auto mitId = [id](PersonenArt versuch) -> IPerson* {
        switch (versuch) {
        case Spieler: return Verwaltung<CSpieler>().MitId(id);
        case Angestellter: return Verwaltung<CAngestellte>().MitId(id);
        case Schiedsrichter: return Verwaltung<CSchiedsrichter>().MitId(id);
        case Berater: return Verwaltung<CBerater>().MitId(id);
        default: return nullptr;
        }
    };
    // A kind given by the caller is binding: if it has no such ID, the result is null and the
    // other kinds are not tried.
    if (art && *art != Unbekannt) return mitId(*art);
    for (const PersonenArt versuch : {Spieler, Angestellter, Schiedsrichter, Berater}) {
        if (IPerson* person = mitId(versuch)) {
            // Written only on a hit. After a fruitless search `*art` is still `Unbekannt`.
            if (art) *art = versuch;
            return person;
        }
    }
    return nullptr;
}

// The upper 16 bits count the countries from zero, while registry IDs start at `ERSTE_ID`, hence
// the sum. Code 0x00030005 gives country ID 3 + `ERSTE_ID` and entry 5; codes 0 to 65535 belong to
// the first country. A negative code stays negative after the shift and so gives an ID below
// `ERSTE_ID`.
CLand* LandVonCode(std::int32_t code) { return Verwaltung<CLand>().MitId((code >> 16) + CRegisterKern::ERSTE_ID); }
// The lower 16 bits, so the result lies between 0 and 65535 even for a negative code.
int EintragVonCode(std::int32_t code) { return code & 0xFFFF; }

bool IstTeamtrainer(const CAngestellte& person) {
    return IstEinsVon(person.GetAngestellterTyp(), AufgabenTyp::Trainer, AufgabenTyp::Amateurtrainer);
}

/// Appends, sorted and each once, what `auswahl` picks from the leagues and cups of all match records.
template <class Auswahl>
void SammleAusSpielen(std::vector<std::int32_t>& ids, Auswahl auswahl) {
    // The set does both the sorting and the removal of duplicates, since many matches share one
    // league or cup.
    std::set<std::int32_t> menge;
    for (CSpielbericht* spiel : GetSpielberichte().GetBerichte()) {
        // The competition ID is looked up only in the registry that fits the kind of match,
        // because the same number could name a league as well as a cup.
        const CLiga* const liga = spiel->GetArt() == SpielTyp::Liga ? Finde<CLiga>(spiel->GetWettbewerbId()) : nullptr;
        const CPokal* const pokal = IstEinsVon(spiel->GetArt(), SpielTyp::Pokal, SpielTyp::Sonstiges)
                                        ? Finde<CPokal>(spiel->GetWettbewerbId())
                                        : nullptr;
        // At most one of the two pointers is set, and both are null for other kinds of match or an
        // ID that is not found. Each `auswahl` therefore has to test them before use.
        auswahl(liga, pokal, menge);
    }
    // Entries already in `ids` stay in front and are not compared with the new ones, so the order
    // and uniqueness hold only for the appended part.
    ids.insert(ids.end(), menge.begin(), menge.end());
}

} // namespace

// The market stays owned by the facade; the caller gets a plain pointer and must not delete it.
ITransfermarkt* CLogik::GetTransfermarkt() { return m_pTransfermarkt.get(); }

// Three cases: in a running network game it is this machine's own user, in the lobby the first
// user, and otherwise the active user. Only the lobby case can yield -1 by itself, when there is
// no user yet.
std::int32_t CLogik::GetLokalerUser() {
    CZorna* const zorna = GetZorna();
    // The session may be started without an own user being set; the active user then stands in.
    if (zorna->IsStarted()) return zorna->GetOwnUser() ? zorna->GetOwnUser()->m_iUserId : m_iAktiverUser;
    if (!zorna->IsInLobby()) return m_iAktiverUser;
    const CUser* const erster = ::GetUser(0);
    return erster ? erster->GetId() : -1;
}

// ---- Competitions

std::uint32_t CLogik::GetPokalAnzahl() const { return Anzahl<CPokal>(); }
void CLogik::GetPokalListe(std::vector<IPokal*>& pokale) const { Liste<CPokal>(pokale); }
IPokal* CLogik::GetPokalById(std::int32_t idOderPosition) const { return Finde<CPokal>(idOderPosition); }

// The result is that of the lookup made before the request. When the cup is missing, this call
// returns null even if the server delivers it, and a later call can find it.
IPokal* CLogik::GetPokal(PokalTyp typ) {
    CPokal* const pokal = CPokal::GetPokalByTyp(typ);
    if (!pokal) HolePokale(typ);
    return pokal;
}

// Finds the cup of the club's regional association, for German cups only. A null club matches
// nothing, and as in `GetPokal` a miss sends a request but still returns null.
IPokal* CLogik::GetPokalVonLand(IVerein* verein) {
    CPokal* const gefunden = ErsterPokal([verein](CPokal& pokal) {
        const CDtlLandespokal* const landespokal = AlsKlasse<CDtlLandespokal>(&pokal);
        // The order of the tests matters: the club, the cast and the country are each checked for
        // null before anything is read through them.
        return verein && landespokal && pokal.GetLand() && pokal.GetLand()->GetTyp() == LaenderTyp::GER &&
               landespokal->GetLandesverband() == verein->GetLandesverband();
    });
    if (!gefunden) HolePokale(PokalTyp::DtlLandespokal);
    return gefunden;
}

void CLogik::HolePokale(PokalTyp typ) {
    // What the server sends goes into the cups that a save may be writing.
    // Before the network game starts this world is not the server's, whose cups would land among other objects.
    if (!g_Sync.client || !WarteAufSpeichern() || !GetZorna()->IsGameStarted()) return;
    // A getter's caller holds objects of the world, which the server's other messages could change or delete.
    const CZorna::CHalteNachrichten halten(GetZorna());
    // The type itself is the whole request, sent as its raw bytes, so both sides must agree on the
    // size and values of `PokalTyp`.
    const auto antwort =
        GetZorna()->Request(NETZ_SERVER, &typ, sizeof typ, NetzNachricht::PokaleAnfrage, NetzNachricht::Pokale);
    // Without an answer the world stays as it is. If `StelleHinterGehaltene` returns true, the
    // answer is not read here either.
    if (!antwort || GetZorna()->StelleHinterGehaltene(NetzNachricht::Pokale, *antwort)) return;
    CSpielstand paket;
    paket.OpenForNetworkPackage();
    // The package has to be opened in network mode before it takes the received bytes. If it
    // refuses them, no cup is touched.
    if (!paket.SetNetworkPackage(antwort->data(), antwort->size())) return;
    LiesPokaleVomServer(&paket);
}

// Type and number must both match, as several cups can share a type. Unlike `GetPokal`, a miss
// here asks no server.
IPokal* CLogik::FindPokal(PokalTyp typ, std::int32_t wert) const {
    return ErsterPokal([=](CPokal& pokal) { return pokal.GetTyp() == typ && pokal.GetTurnierkennzahl1() == wert; });
}

void CLogik::GetInternationalePokale(std::vector<IPokal*>& pokale) const {
    using enum PokalTyp;
    // Starts from all cups, which replaces the caller's list, and then strikes out those of other
    // types. The remaining ones keep the registry's order.
    GetPokalListe(pokale);
    std::erase_if(pokale, [](const IPokal* pokal) {
        return !IstEinsVon(pokal->GetTyp(), ChampionsLeague, UEFACup, AfricanChampionsLeague, CopaLibertadores,
                           Weltpokal, UICup, EuroSuperCup);
    });
}

// ---- Clubs, leagues and countries

std::uint32_t CLogik::GetVereinAnzahl() const { return Anzahl<CVerein>(); }
IVerein* CLogik::GetVerein(std::int32_t idOderPosition) const { return Finde<CVerein>(idOderPosition); }
std::uint32_t CLogik::GetKaderAnzahl() const { return Anzahl<CKader>(); }
// Goes through `GetTeam` and yields an `ITeam`, whereas `GetKaderById` searches the `CKader`
// registry that `GetKaderAnzahl` counts.
ITeam* CLogik::GetKader(std::int32_t id) const { return GetTeam(id); }
IKader* CLogik::GetKaderById(std::int32_t id) const { return Finde<CKader>(id); }
std::uint32_t CLogik::GetLigaAnzahl() const { return Anzahl<CLiga>(); }
ILiga* CLogik::GetLiga(std::int32_t idOderPosition) const { return Finde<CLiga>(idOderPosition); }
std::uint32_t CLogik::GetLandAnzahl() const { return Anzahl<CLand>(); }
void CLogik::GetLandListe(std::vector<ILand*>& laender) const { Liste<CLand>(laender); }
ILand* CLogik::GetLandByTyp(LaenderTyp typ) const { return CLand::GetLandByTyp(typ); }
ILand* CLogik::GetLand(std::int32_t idOderPosition) const { return Finde<CLand>(idOderPosition); }
std::uint32_t CLogik::GetVerbandAnzahl() const { return Anzahl<CVerband>(); }
// The key is a different number from the ID that `GetVerband` takes; the two must not be
// interchanged.
IVerband* CLogik::GetVerbandByKey(std::int32_t key) const { return CVerband::FindeVerband(key); }
IVerband* CLogik::GetVerband(std::int32_t id) const { return Finde<CVerband>(id); }

void CLogik::GetLaenderAusCache(std::vector<SDBLand>* laender) {
    std::vector<SDBLand> alle;
    SDBWelt welt;
    // Reads the countries through the exporter and not from the world's registry, and loads them
    // anew on each call. `welt` is filled only because the loader wants it. A null pointer or a
    // failed load leaves the caller's list unchanged.
    if (!laender || !CLumoExporter().LoadLaender(alle, welt)) return;
    // Appends to the list without clearing it, and leaves out countries that have no leagues.
    std::ranges::copy_if(alle, std::back_inserter(*laender), [](const SDBLand& land) { return land.HatLigen(); });
}

// ---- People

ISpieler* CLogik::GetSpieler(std::int32_t idOderPosition) const { return Finde<CSpieler>(idOderPosition); }
std::uint32_t CLogik::GetBeraterAnzahl() const { return Anzahl<CBerater>(); }
IBerater* CLogik::GetBerater(std::int32_t idOderPosition) const { return Finde<CBerater>(idOderPosition); }
std::uint32_t CLogik::GetUserAnzahl() const { return static_cast<std::uint32_t>(GetAnzahlUser()); }
IUser* CLogik::GetUser(std::int32_t idOderPosition) const {
    // -1 stands for the active user. The `::` is needed because the member of the same name would
    // otherwise call itself without end.
    return ::GetUser(idOderPosition == -1 ? m_iAktiverUser : idOderPosition);
}
IPraesident* CLogik::GetPraesident(std::int32_t idOderPosition) const { return GetPraesidentObjekt(idOderPosition); }
std::uint32_t CLogik::GetAngestellteAnzahl() const { return Anzahl<CAngestellte>(); }
IAngestellter* CLogik::GetAngestellter(std::int32_t idOderPosition) const {
    return Finde<CAngestellte>(idOderPosition);
}
ISchiedsrichter* CLogik::GetSchiedsrichter(std::int32_t idOderPosition) const {
    return Finde<CSchiedsrichter>(idOderPosition);
}
CPraesident* CLogik::GetPraesidentObjekt(std::int32_t id) const { return Finde<CPraesident>(id); }
CTrainer* CLogik::GetTrainerObjekt(std::int32_t id) const { return Finde<CTrainer>(id); }
CManager* CLogik::GetManager(std::int32_t id) const { return Finde<CManager>(id); }
const VerletzungsTyp* CLogik::GetVerletzung(std::int32_t typId) const { return CVerletzung::FindTyp(typId); }

// The front end gets only those for whom `IstTrainer` holds. `GetTrainerObjekt` returns the object
// without that test.
ITrainer* CLogik::GetTrainer(std::int32_t idOderPosition) const {
    CTrainer* const trainer = GetTrainerObjekt(idOderPosition);
    return trainer && trainer->IstTrainer() ? trainer : nullptr;
}

// Tries the kinds in the same order as `PersonMitId`, but with positions allowed. Without a kind,
// a small number can therefore hit a player although another kind was meant; callers with a
// position should pass `art`.
IPerson* CLogik::GetPerson(std::int32_t idOderPosition, PersonenArt* art) const {
    using enum PersonenArt;
    if (art && *art != Unbekannt) return PersonVonArt(idOderPosition, *art);
    for (const PersonenArt versuch : {Spieler, Angestellter, Schiedsrichter, Berater}) {
        if (IPerson* person = PersonVonArt(idOderPosition, versuch)) {
            if (art) *art = versuch;
            return person;
        }
    }
    return nullptr;
}

void CLogik::GetAngestellteNachArt(std::vector<ITrainer*>& trainer) const {
    trainer.clear();
    for (CAngestellte* person : Verwaltung<CAngestellte>()) {
        // Both the task and the class are tested: staff with another task are skipped before the
        // cast, and a cast that yields null is not added.
        if (CTrainer* einer = IstTeamtrainer(*person) ? AlsKlasse<CTrainer>(person) : nullptr) trainer.push_back(einer);
    }
}

void CLogik::GetTrainerDerLiga(std::int32_t ligaId, std::vector<ITrainer*>& trainer) const {
    // Cleared before the league is looked up, so that an unknown league gives an empty list and
    // not the previous content.
    trainer.clear();
    const CLiga* const liga = PerId<CLiga>(ligaId);
    if (!liga) return;
    std::vector<ITrainer*> alle;
    GetAngestellteNachArt(alle);
    for (ITrainer* einer : alle) {
        const CTrainer& person = *Konkret(einer);
        CVerein* const verein = person.GetVereinObjekt();
        // Coaches without a club drop out, as do those whose own country differs from the
        // league's, whatever league their team plays in.
        if (!verein || person.GetLandId() != liga->GetLandId()) continue;
        // Anyone who is not `Trainer` must be `Amateurtrainer` here, since `GetAngestellteNachArt`
        // lets only these two tasks through. If it ever admits a third, this choice would send
        // that person to the amateur team.
        ITeam* const team =
            person.GetAngestellterTyp() == AufgabenTyp::Trainer ? verein->GetProfis() : verein->GetAmateure();
        if (team && team->GetLigaId() == liga->GetId()) trainer.push_back(einer);
    }
}

void CLogik::GetAngestellteNachLand(LaenderTyp typ, std::vector<IPerson*>& personen) const {
    const CLand* const land = CLand::GetLandByTyp(typ);
    // An unknown country becomes -1, which then matches only staff whose own country ID is -1.
    const std::int32_t landId = land ? land->GetId() : -1;
    for (CAngestellte* person : Verwaltung<CAngestellte>()) {
        const bool leitend = IstTeamtrainer(*person) || IstEinsVon(person->GetAngestellterTyp(), AufgabenTyp::Manager,
                                                                   AufgabenTyp::Geschaeftsfuehrer);
        // Appends without clearing, unlike the two coach lists above, so a caller can gather
        // several countries in one list.
        if (leitend && person->GetLandId() == landId) personen.push_back(person);
    }
}

void CLogik::EntferneAlteEMails(std::int32_t userId) {
    // The user is looked up first, so a missing one costs no wait for a running save. If the wait
    // fails, the mails stay. A `userId` of -1 means the active user, as `GetUser` resolves it.
    if (IUser* user = GetUser(userId); user && WarteAufSpeichern()) user->LoescheAlteEMails();
}

// ---- Names

std::u16string CLogik::GetName(std::uint32_t schluessel) { return CNamenRegistry::GetName(schluessel); }

// First names come from `GetVermittlerName2` and surnames from `GetVermittlerName1`; the numbers
// run against the usual order of a name. A code whose country is not found gives an empty string.
std::u16string CLogik::GetLandVorname(std::int32_t code) const {
    return LandVonCode(code) ? LandVonCode(code)->GetVermittlerName2(EintragVonCode(code)) : std::u16string();
}

std::u16string CLogik::GetLandNachname(std::int32_t code) const {
    return LandVonCode(code) ? LandVonCode(code)->GetVermittlerName1(EintragVonCode(code)) : std::u16string();
}

// A person with that ID takes precedence over the country's name list. With code 5, a person whose
// ID is 5 supplies the name; failing that, it is entry 5 of the first country.
bool CLogik::GetVorname(std::int32_t code, std::u16string& name) const {
    const IPerson* const person = PersonMitId(code, nullptr);
    name = person ? person->GetVorname() : GetLandVorname(code);
    // False means that neither a person nor a country was found, and `name` is then empty. True
    // says nothing about the length of the name.
    return person || LandVonCode(code);
}

bool CLogik::GetNachname(std::int32_t code, std::u16string& name, PersonenArt* art) const {
    const IPerson* const person = PersonMitId(code, art);
    name = person ? person->GetNachname() : GetLandNachname(code);
    // A name from the country's list counts as an agent's, even if the caller asked for another
    // kind: with `*art` set to `Spieler` and no such player, it comes back as `Berater`. The
    // caller's variable must therefore be read again after the call.
    if (!person && LandVonCode(code) && art) *art = PersonenArt::Berater;
    return person || LandVonCode(code);
}

void CLogik::GeneriereName(LaenderTyp land, std::u16string& vorname, std::u16string& nachname) {
    // The front end's own generator is used; callers that need names from a particular sequence
    // pass theirs to the overload below.
    GeneriereName(land, vorname, nachname, GetFrontendRandom());
}

void CLogik::GeneriereName(LaenderTyp land, std::u16string& vorname, std::u16string& nachname, CRandom& zufall) {
    // If the wait for the save fails, both strings keep their old content and nothing is drawn.
    if (!WarteAufSpeichern()) return;
    // Both names come from the same generator, first name before surname. Swapping the two calls
    // would change the names that a given seed yields.
    m_NamenGenerator.GetZufallsName(land, vorname, true, zufall);
    m_NamenGenerator.GetZufallsName(land, nachname, false, zufall);
}

// ---- Contracts and transfers

ITrainerVertrag* CLogik::GetTrainerVertrag(std::int32_t id) const { return Finde<CTrainerVertrag>(id); }
ISpielerVertrag* CLogik::GetSpielerVertrag(std::int32_t idOderPosition) const {
    return Finde<CSpielerVertrag>(idOderPosition);
}
bool CLogik::IstAufTransferliste(std::int32_t spielerId) const { return m_pTransfermarkt->IstGelistet(spielerId); }
// The argument is ignored; the result is the number of entries on the transfer list.
std::int32_t CLogik::GetWert2B0(std::int32_t) const {
    return static_cast<std::int32_t>(m_pTransfermarkt->GetEintraege().size());
}
void CLogik::GetNeuAufTransferliste(std::vector<std::int32_t>& spieler) const {
    m_pTransfermarkt->GetNeueSpieler(spieler);
}
void CLogik::GetNeueTransfers(std::vector<std::int32_t>& spieler) const { m_pTransfermarkt->GetAbgaenge(spieler); }
NVerhandlung::IVerhandlung* CLogik::GetVerhandlungById(std::int32_t id) const {
    return NVerhandlung::GetVerhandlung(id);
}

NVerhandlung::IVerhandlung* CLogik::GetVerhandlung(std::int32_t spielerId, std::int32_t teamId) const {
    return NVerhandlung::FindVerhandlung(spielerId, teamId);
}

void CLogik::GetTransferlistenSpieler(std::vector<ISpieler*>& spieler) const {
    for (const auto& [id, eintrag] : m_pTransfermarkt->GetEintraege()) {
        // The entries are keyed by player ID. One whose player is not found is skipped, so the
        // list can gain fewer players than `GetWert2B0` counts. Earlier content of `spieler`
        // stays.
        if (CSpieler* gelistet = Finde<CSpieler>(id)) spieler.push_back(gelistet);
    }
}

// A front end's questions: the levels and classes of the teams that the sums read are worked out, not stored.
std::int32_t CLogik::GetAbloese(ITeam* team, ISpieler* spieler, std::int32_t) const {
    // Must be a named object: it then lives until the calculation in the return statement is done,
    // while a temporary would be gone before it starts.
    const CNurAngesehen nurAngesehen;
    // The figure is the one from `BerechneGehaltsforderung`; `GetAbloese2` is the one that calls
    // `BerechneAbloese`. The last parameter is unused, and a missing team or player gives 0.
    return team && spieler ? NVerhandlung::BerechneGehaltsforderung(Konkret(spieler), Konkret(team), false) : 0;
}

std::uint64_t CLogik::GetAbloese2(std::int32_t rolle, ISpieler* spieler, ITeam* team, std::int32_t mitbieter) const {
    const CNurAngesehen nurAngesehen;
    return team && spieler ? NVerhandlung::BerechneAbloese(rolle, Konkret(spieler), Konkret(team), mitbieter) : 0;
}

// ---- Economy and grounds

IStadion* CLogik::GetStadion(std::int32_t idOderPosition) const { return Finde<CStadion>(idOderPosition); }
IWerbeangebot* CLogik::GetWerbeangebot(std::int32_t idOderPosition) const {
    return Finde<CWerbeangebot>(idOderPosition);
}
IWerbepartner* CLogik::GetWerbepartner(std::int32_t idOderPosition) const {
    return Finde<CWerbepartner>(idOderPosition);
}
IWerbevertrag* CLogik::GetWerbevertrag(std::int32_t idOderPosition) const {
    return Finde<CWerbevertrag>(idOderPosition);
}
IAusschreibung* CLogik::GetAusschreibung(std::int32_t id) const { return CAusschreibung::FindById(id); }
std::vector<std::int32_t>& CLogik::GetAusschreibungsEintrag(std::int32_t userId) {
    // The entry is made on first use, in the map that the savegame holds, and the caller may change it.
    WarteAufSpeichern();
    return CAusschreibung::GetVerborgene(userId);
}
IFanartikelagentur* CLogik::GetFanartikelagentur(std::int32_t id) const { return CFanartikelagentur::FindById(id); }
const IPropertyDesc* CLogik::GetPropertyCompound(const std::string& name) const {
    return GetPropertyRegistry()->GetDescription(name);
}
ITrainingslager* CLogik::GetTrainingslager(std::int32_t id) const { return Finde<CTrainingslager>(id); }
// Counts the training camps currently on offer, not those in the registry that `GetTrainingslager`
// searches.
std::uint32_t CLogik::GetListenAnzahl() const { return static_cast<std::uint32_t>(m_vTrainingslagerAngebote.size()); }

ITrainingslager* CLogik::GetListenEintrag(std::uint32_t position) const {
    // Valid positions run from 0 to the count minus 1; with three offers, position 3 already gives
    // null. The list keeps ownership, so the pointer is good only as long as the offer stays in
    // it.
    return position < GetListenAnzahl() ? m_vTrainingslagerAngebote[position].get() : nullptr;
}

std::vector<std::int32_t>& CLogik::GetAusschreibungen(std::vector<std::int32_t>& ids, std::int32_t userId) const {
    // Replaces the caller's list and returns that same list, so no reference to a local object
    // escapes.
    return ids = CAusschreibung::GetFuerUser(userId);
}

// ---- Matches, statistics and the newspaper

ISpielbericht* CLogik::GetPackedData(std::int32_t id) const { return Finde<CSpielbericht>(id); }
ISpielbericht* CLogik::GetSpielVonTeam(std::int32_t teamId) const { return FindeAktuellesSpiel(teamId); }
void CLogik::SendeBefehl50000E3(std::vector<ISpielbericht*>& spiele) { GetLiveSpiele(spiele); }
IStatistikInternational* CLogik::GetStatistikInternational() const { return ::GetStatistikInternational(); }
IZeitung* CLogik::GetZeitung() { return CZeitungVelka::GetInstance(); }

void CLogik::GetPokalSpiele(std::int32_t pokalId, std::int32_t runde, std::vector<ISpielbericht*>& spiele) const {
    // The list comes first here, whereas the facade's own method takes it last.
    GetSpielberichte().GetPokalSpiele(spiele, pokalId, runde);
}

// A matchday is shown with the matches still to be played; the whole season only with the results.
void CLogik::GetLigaSpiele(std::int32_t ligaId, std::int32_t spieltag, std::vector<ISpielbericht*>& spiele) const {
    // -1 selects the whole season. Mind the order of arguments: the season call takes the league
    // first, the matchday call the list.
    if (spieltag == -1)
        GetSpielberichte().GetLigaSpiele(ligaId, spiele);
    else
        GetSpielberichte().GetLigaSpieleDerRunde(spiele, ligaId, spieltag);
}

std::vector<std::int32_t>& CLogik::GetSpielberichtIds(std::vector<std::int32_t>& ids, std::int32_t teamId) const {
    return ids = GetSpielberichte().GetSpielIds(teamId);
}

void CLogik::GetLaenderMitSpielen(std::vector<std::int32_t>& laender) const {
    SammleAusSpielen(laender, [](const CLiga* liga, const CPokal* pokal, auto& menge) {
        // A match counts for the country of its league or, failing that, of its cup. Matches with
        // neither add nothing.
        if (liga || pokal) menge.insert(liga ? liga->GetLandId() : pokal->GetLandId());
    });
}

void CLogik::GetLigenMitSpielen(std::int32_t landId, std::vector<std::int32_t>& ligen) const {
    SammleAusSpielen(ligen, [landId](const CLiga* liga, const CPokal*, auto& menge) {
        if (liga && liga->GetLandId() == landId) menge.insert(liga->GetId());
    });
}

void CLogik::GetPokaleMitSpielen(std::int32_t landId, std::vector<std::int32_t>& pokale) const {
    SammleAusSpielen(pokale, [landId](const CLiga*, const CPokal* pokal, auto& menge) {
        // Competitions of national teams are left out here but still count in
        // `GetLaenderMitSpielen`. A country listed there can therefore come back with neither
        // leagues nor cups.
        if (pokal && pokal->GetLandId() == landId && !pokal->IstNationalmannschaftsWettbewerb())
            menge.insert(pokal->GetId());
    });
}
