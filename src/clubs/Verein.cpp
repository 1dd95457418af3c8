/*
 * Links a club to the objects around it and keeps its texts, trust, counters, negotiations and
 * contact bans. The club mostly holds ids and text keys, so a getter looks its object or string up
 * at the moment of the call; the fans are different, being held by pointer. The member getters
 * return interfaces, while the free functions further down take a club that may be null and return
 * concrete classes for use inside the game. Lookups can come back empty, and the helpers here pass
 * that on as null, 0, -1 or an empty string. Many of the setters also mark the club as changed,
 * several of them naming the field group concerned.
 */
#include "clubs/Verein.h"

#include "clubs/Fans.h"
#include "clubs/Hilfen.h"
#include "clubs/VereinsbestandteileUser.h"
#include "economy/Boerse.h"
#include "foundation/TextTabelle.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Praesident.h"
#include "people/Trainer.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikVereinEwig.h"
#include "world/City.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

using namespace NVereine;
using NSpielkern_dll::CBoerse;

namespace {

const std::u16string& Text(std::uint32_t schluessel) { return TextVon(TextArt::Verein, schluessel); }
// The counterpart of Text: setters turn a string into a key here and getters turn the key back, so
// both must use the same TextArt.
std::uint32_t Schluessel(const std::u16string& text) { return TextKey(TextArt::Verein, text); }

/// Logos are kept by their file name alone.
std::uint32_t LogoSchluessel(const std::u16string& pfad) {
    // Either slash counts as a separator, so "a/b\c.png" is keyed as "c.png". Without a separator
    // find_last_of returns npos, and npos + 1 wraps to 0, which keeps the whole string.
    return TextKey(TextArt::Logo, pfad.substr(pfad.find_last_of(u"/\\") + 1));
}

} // namespace

CVerein::CVerein() : m_clLetzteWoche(Heute().GetJulianisch()), m_clDatumJahreshauptversammlung(0, 0, 0, 0) {
    // A season without a placing must be told apart from a real one, so the array starts with the
    // marker instead of zeros.
    m_aucPlatzierungLetzteFuenfJahre.fill(KEINE_PLATZIERUNG);
}

// A club that a network package replaced or removed may still be listed by its country.
CVerein::~CVerein() { CLand::Verlasse(this); }

// ---- The objects around the club

IInvestmentCompound* CVerein::GetInvestmentCompound() const {
    return Finde<CInvestmentCompound>(m_stCompound.m_iInvestCompoundID);
}
IMiscCompound* CVerein::GetMiscCompound() const { return Finde<CMiscCompound>(m_stCompound.m_iMiscCompoundID); }
// The leading :: is needed here and in the similar getters below: inside the class the plain name
// would find this member, which takes no argument, and hide the free function.
IVereinsgelaende* CVerein::GetVereinsgelaende() const { return ::GetVereinsgelaende(this); }
ITrainer* CVerein::GetTrainer() const { return GetAngestellterObjekt<CTrainer>(AufgabenTyp::Trainer); }
ITrainer* CVerein::GetAmateurtrainer() const { return GetAngestellterObjekt<CTrainer>(AufgabenTyp::Amateurtrainer); }
ITrainer* CVerein::GetCotrainer() const { return GetAngestellterObjekt<CTrainer>(AufgabenTyp::Cotrainer); }
ITrainer* CVerein::GetTorwarttrainer() const { return GetAngestellterObjekt<CTrainer>(AufgabenTyp::Torwarttrainer); }
ITrainer* CVerein::GetKonditionstrainer() const {
    return GetAngestellterObjekt<CTrainer>(AufgabenTyp::Konditionstrainer);
}
ITrainer* CVerein::GetJugendtrainerA() const { return GetAngestellterObjekt<CTrainer>(AufgabenTyp::JugendtrainerA); }
ITrainer* CVerein::GetJugendtrainerB() const { return GetAngestellterObjekt<CTrainer>(AufgabenTyp::JugendtrainerB); }
IManager* CVerein::GetManager() const { return GetAngestellterObjekt<CManager>(AufgabenTyp::Manager); }
IPraesident* CVerein::GetPraesident() const { return GetAngestellterObjekt<CPraesident>(AufgabenTyp::Praesident); }
// The holder of the Oppositionschef post is a CPraesident too, so this differs from GetPraesident
// only in the post looked up.
IPraesident* CVerein::GetAngestellter13() const {
    return GetAngestellterObjekt<CPraesident>(AufgabenTyp::Oppositionschef);
}
IAngestellter* CVerein::GetAngestellter(AufgabenTyp typ) const { return FindAngestellter(typ); }
ITeam* CVerein::GetProfis() const { return Profis(this); }
ITeam* CVerein::GetAmateure() const { return Amateure(this); }
IKader* CVerein::GetAJugend() const { return GetKader(KaderTyp::AJugend); }
IKader* CVerein::GetBJugend() const { return GetKader(KaderTyp::BJugend); }
ILand* CVerein::GetLand() const { return Finde<CLand>(m_iLand); }
IVereinsbestandteileUser* CVerein::GetVereinsbestandteileUser() const { return ::GetVereinsbestandteileUser(this); }
IFans* CVerein::GetFans() const { return m_pFans.get(); }
IStadion* CVerein::GetStadion(bool profis) const { return GetStadionFuer(profis); }
IStadion* CVerein::GetStadionObjekt() const { return GetStadionFuer(true); }
NSpielkern_dll::IBoerse* CVerein::GetBoerse() const { return ::GetBoerse(this); }
IStatistikVereinEwig* CVerein::GetStatistikVereinEwig() const { return ::GetStatistikVereinEwig(this); }
IUser* CVerein::GetVereinsBesitzerUser() const { return GetUser(m_iVereinsBesitzer); }
// An id of -1 means that no user runs the club, and it is answered without a lookup.
CUser* CVerein::GetUserObjekt() const { return m_iUser == -1 ? nullptr : GetUser(m_iUser); }
std::int32_t CVerein::GetErzRivale() const { return m_pFans ? m_pFans->GetErzRivale() : -1; }

void CVerein::Ungenutzt(std::int32_t) {}

// The amateurs play in their own stadium if it can be found, otherwise in the main one. For the
// professionals the amateur stadium is not even looked up.
CStadion* CVerein::GetStadionFuer(bool profis) const {
    CStadion* const amateurstadion = profis ? nullptr : Finde<CStadion>(m_stCompound.m_iAmateurStadionId);
    return amateurstadion ? amateurstadion : Finde<CStadion>(m_stCompound.m_iStadionId);
}

// Chooses by the id alone, without looking the stadium up: with amateur id 5 and main id 2 it
// gives 5 for the amateurs, and 2 once the amateur id is -1.
std::int32_t CVerein::GetStadionIdFuer(bool profis) const {
    return !profis && m_stCompound.m_iAmateurStadionId != -1 ? m_stCompound.m_iAmateurStadionId
                                                             : m_stCompound.m_iStadionId;
}

// A club has no league of its own here; it is the one its professionals play in, and null without
// such a team.
CLiga* CVerein::GetLiga() const {
    const CTeam* const profis = Profis(this);
    return profis ? profis->GetLigaObjekt() : nullptr;
}

// True only if the owner is a known user whose own club has this club's id. Owning this club is
// not enough when the user's own club is another or none.
bool CVerein::IstEigenerVereinDesBesitzers() const {
    CUser* const besitzer = m_iVereinsBesitzer == -1 ? nullptr : GetUser(m_iVereinsBesitzer);
    const auto* const eigener = besitzer ? besitzer->m_EigenerVerein.GetVerein() : nullptr;
    return eigener && eigener->GetId() == m_iId;
}

std::uint8_t CVerein::GetUserZaehler1() const {
    const CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(this);
    return teile ? teile->GetProfisImAmateurteam() : 0;
}

std::uint8_t CVerein::GetUserZaehler2() const {
    const CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(this);
    return teile ? teile->GetAmateureImProfiteam() : 0;
}

// The list is tidied by BereinigeGescouteteSpieler before it is handed out, which is why this
// getter is not const. The pointer leads into the club's parts and is null for a club without
// them.
const std::vector<std::int32_t>* CVerein::GetGescouteteSpieler() {
    CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(this);
    return teile ? &teile->BereinigeGescouteteSpieler() : nullptr;
}

CVereinsbestandteileUser* GetVereinsbestandteileUser(const CVerein* verein) {
    // Only clubs that a manager has taken have their parts: in a world without any, the club, which lies somewhere
    // else in memory and is asked for by every player's weekly contract check, is not read.
    const TRegister<CVereinsbestandteileUser>& alle = Verwaltung<CVereinsbestandteileUser>();
    return verein && alle.GetAnzahl() != 0 ? alle.MitId(verein->GetVereinsbestandteileUserId()) : nullptr;
}

// The finances are a member of the parts, so the pointer must not be kept longer than those exist.
CVereinskapital* GetFinanzen(const CVerein* verein) {
    CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(verein);
    return teile ? &teile->GetFinanzen() : nullptr;
}

CVereinsgelaende* GetVereinsgelaende(const CVerein* verein) {
    return verein ? Finde<CVereinsgelaende>(verein->GetVereinsgelaendeId()) : nullptr;
}

// The cast down from the interface holds because the member getter looks up exactly this class; if
// that getter ever returns another implementation, this must change with it. The same goes for
// GetMiscCompoundObjekt.
CInvestmentCompound* GetInvestmentCompoundObjekt(const CVerein* verein) {
    return verein ? static_cast<CInvestmentCompound*>(verein->GetInvestmentCompound()) : nullptr;
}

CMiscCompound* GetMiscCompoundObjekt(const CVerein* verein) {
    return verein ? static_cast<CMiscCompound*>(verein->GetMiscCompound()) : nullptr;
}

CStatistikVereinEwig* GetStatistikVereinEwig(const CVerein* verein) {
    return verein ? FindeStatistik<CStatistikVereinEwig>(verein->GetId()) : nullptr;
}

CBoerse* GetBoerse(const CVerein* verein) { return verein ? CBoerse::FindByVerein(verein->GetId()) : nullptr; }
std::int32_t GetRollenId12(const CVerein* verein) {
    return verein ? verein->GetAngestellterId(AufgabenTyp::Praesident) : -1;
}
std::int32_t GetRollenId18(const CVerein* verein) {
    return verein ? verein->GetAngestellterId(AufgabenTyp::Cotrainer) : -1;
}

// ---- Texts

const std::u16string& CVerein::GetName() const { return Text(m_stNames.m_uiName); }
const std::u16string& CVerein::GetLogo() const { return TextVon(TextArt::Logo, m_stNames.m_uiLogo); }
const std::u16string& CVerein::GetLogoSmall() const { return TextVon(TextArt::Logo, m_stNames.m_uiLogoSmall); }
const std::u16string& CVerein::GetAbkuerzung() const { return Text(m_stNames.m_u32Abkuerzung); }
const std::u16string& CVerein::GetKurzform() const { return Text(m_stNames.m_u32Kurzform); }
const std::u16string& CVerein::GetBezeichnungMehrzahl() const { return Text(m_u32BezeichnungMehrzahl); }
const std::u16string& CVerein::GetBezeichnungEinzahl() const { return Text(m_u32BezeichnungEinzahl); }
const std::u16string& CVerein::GetBezeichnungAlternative1() const { return Text(m_u32BezeichnungAlternative1); }
const std::u16string& CVerein::GetBezeichnungAlternative2() const { return Text(m_u32BezeichnungAlternative2); }
const std::u16string& CVerein::GetBezeichnungAlternative3() const { return Text(m_u32BezeichnungAlternative3); }

const std::u16string& CVerein::GetStadt() const {
    // The result is a reference, so the empty string for an unknown city has to be static to
    // outlive the call.
    static const std::u16string keine;
    const CCity* const stadt = Finde<CCity>(m_i32City);
    return stadt ? stadt->GetName() : keine;
}

// Takes the key by reference so that the name, logo and short-form setters share one path. It
// marks the names as changed even when the new key equals the old.
void CVerein::SetzeName(std::uint32_t& schluessel, std::uint32_t neu) {
    schluessel = neu;
    MarkChanged(Feld::Namen);
}

void CVerein::SetName(const std::u16string& name) { SetzeName(m_stNames.m_uiName, Schluessel(name)); }
void CVerein::SetLogo(const std::u16string& pfad) { SetzeName(m_stNames.m_uiLogo, LogoSchluessel(pfad)); }
void CVerein::SetLogoSmall(const std::u16string& pfad) { SetzeName(m_stNames.m_uiLogoSmall, LogoSchluessel(pfad)); }
void CVerein::SetAbkuerzung(const std::u16string& text) { SetzeName(m_stNames.m_u32Abkuerzung, Schluessel(text)); }
void CVerein::SetKurzform(const std::u16string& text) { SetzeName(m_stNames.m_u32Kurzform, Schluessel(text)); }
void CVerein::SetBezeichnungMehrzahl(const std::u16string& text) { m_u32BezeichnungMehrzahl = Schluessel(text); }
void CVerein::SetBezeichnungEinzahl(const std::u16string& text) { m_u32BezeichnungEinzahl = Schluessel(text); }
void CVerein::SetBezeichnungAlternative1(const std::u16string& text) {
    m_u32BezeichnungAlternative1 = Schluessel(text);
}
void CVerein::SetBezeichnungAlternative2(const std::u16string& text) {
    m_u32BezeichnungAlternative2 = Schluessel(text);
}
void CVerein::SetBezeichnungAlternative3(const std::u16string& text) {
    m_u32BezeichnungAlternative3 = Schluessel(text);
}

// ---- Plain fields

void CVerein::SetzeBitsetBit(VereinsBit bit, bool wert) {
    // The enum values are bit positions, not masks: position 3 gives 1 << 3 = 8, which is then
    // or-ed in to set the bit, or its complement and-ed to clear it while the others stay.
    const int maske = 1 << Zahl(bit);
    Setze(m_stBitset, wert ? m_stBitset | maske : m_stBitset & ~maske, Feld::Bitset);
}

void CVerein::SetUser(std::int32_t userId) {
    m_iUser = userId;
    MarkChanged(Feld::User);
}

void CVerein::SetVereinsBesitzer(std::int32_t userId) {
    // Without this return, setting the same owner again would make the server send the whole club
    // for nothing.
    if (userId == m_iVereinsBesitzer) return;
    Setze(m_iVereinsBesitzer, userId, Feld::Besitzer);
    // The delta record has no field for the owner, so the club travels whole once more.
    if (g_Sync.server) SetNeu(true);
}

void CVerein::SetStadionId(std::int32_t stadionId) {
    Setze(m_stCompound.m_iStadionId, stadionId, Feld::Compound);
    // The first stadium also becomes the Helden stadium. Later moves leave that one alone: with
    // both at -1, setting 7 gives 7 to both, and setting 9 afterwards changes only the stadium id.
    if (m_stCompound.m_iHeldenStadionId == -1) SetHeldenStadionId(stadionId);
}

void CVerein::SetVorstandsvertrauen(std::int32_t vertrauen) {
    Setze(m_ucVorstandsvertrauen, std::clamp(vertrauen, 0, 100), Feld::Vertrauen);
}

// The sum is formed in 64 bits so that even an extreme change cannot overflow before it is
// clamped: 95 + 10 ends at 100, 3 - 10 at 0.
void CVerein::AendereVorstandsvertrauen(std::int32_t aenderung) {
    m_ucVorstandsvertrauen =
        static_cast<std::uint8_t>(std::clamp<std::int64_t>(std::int64_t{m_ucVorstandsvertrauen} + aenderung, 0, 100));
    // Judged by the requested change, not by the outcome, so +5 at a trust of 100 still marks the
    // club.
    if (aenderung != 0) MarkChanged(Feld::Vertrauen);
}

std::int32_t CVerein::GetSaisonwert(std::uint16_t saison) const { return WertOder(m_mapSaisonbetraege, saison); }

void CVerein::ErhoeheZaehler(std::int32_t schluessel, std::uint8_t betrag) {
    // The index operator creates the entry for a key not seen before, so a first increase needs no
    // separate case.
    std::uint8_t& zaehler = m_mapMarketingRegionen[schluessel];
    // The addition runs in int, so the counter stops at its ceiling: 250 + 10 becomes 255 instead
    // of wrapping to 4.
    zaehler = static_cast<std::uint8_t>(std::min(zaehler + betrag, 255));
    MarkChanged();
}

// Equal instalments are kept side by side, since two payments of the same size are both due;
// AddVerhandlung, by contrast, refuses duplicates.
void CVerein::AddRatenzahlung(const SRatenzahlung& rate) {
    m_vRatenzahlungen.push_back(rate);
    MarkChanged();
}

// Keeps each negotiation id at most once; adding a known one changes nothing and leaves the club
// unmarked.
void CVerein::AddVerhandlung(std::int32_t verhandlungId) {
    if (Enthaelt(m_viVerhandlungen, verhandlungId)) return;
    m_viVerhandlungen.push_back(verhandlungId);
    MarkChanged();
}

void CVerein::EntferneVerhandlung(std::int32_t verhandlungId) {
    // std::erase returns how many entries went, so an unknown id does not mark the club.
    if (std::erase(m_viVerhandlungen, verhandlungId) > 0) MarkChanged();
}

void CVerein::AddVereinsperson(const SDBVereinsperson& person) { m_vVereinspersonen.push_back(person); }

// A ban includes its last day: one that ends on day 100 is still kept on day 100 and dropped on
// day 101.
void CVerein::EntferneAbgelaufeneSperren() {
    if (std::erase_if(m_vKontaktsperren,
                      [](const SKontaktsperre& sperre) { return sperre.m_iBisTag < HeutigerTag(); }) > 0)
        MarkChanged();
}

// More than a query: a ban found to have run out is removed on the spot and the club marked, so
// the answer can change the club's state.
bool CVerein::IstNichtGesperrt(std::int32_t spielerId) {
    const auto sperre = std::ranges::find(m_vKontaktsperren, spielerId, &SKontaktsperre::m_iSpielerId);
    if (sperre == m_vKontaktsperren.end()) return true;
    // Must use the same day limit as EntferneAbgelaufeneSperren, or a ban could be lifted here a
    // day before or after the general clean-up.
    if (sperre->m_iBisTag >= HeutigerTag()) return false;
    m_vKontaktsperren.erase(sperre);
    MarkChanged();
    return true;
}
