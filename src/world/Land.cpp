/*
 * Holds what a country knows of its leagues, clubs, teams, rankings and season results, and
 * carries it between memory, savegames and network packages. A country comes from Create and the
 * world database or from a savegame, and then enters a table by type that GetLandByTyp reads.
 * Leagues, clubs, teams and sponsors are plain pointers that Verlasse takes out again, while other
 * links are IDs looked up on use. Felder lays out the full record and Aenderungen the delta, each
 * as one template for both reading and writing. The renown list is what gets stored; Load and
 * LoadDelta build the lookup index from it.
 */
#include "world/Land.h"

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "economy/Werbepartner.h"
#include "foundation/Archiv.h"
#include "foundation/IdIndex.h"
#include "foundation/Random.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "people/Angestellte.h"
#include "people/Berater.h"
#include "spielkern/LandDatensatz.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikLand.h"
#include "statistics/StatistikManager.h"
#include "teams/Team.h"
#include "world/Landkarte.h"
#include "world/Liga.h"
#include "world/Platzierung.h"
#include "world/Privatperson.h"
#include "world/Spielplan.h"
#include "worldgen/WeltDaten.h"

#include <set>
#include <span>

namespace {

// One slot for each type value, holding pointers that the table does not own. A slot is null while
// no country of that type is entered, and the destructor clears the slots that point to the dying
// country.
constinit std::array<CLand*, ANZAHL_LAENDERTYPEN + 1> g_LandNachTyp{};

/// Older savegames hold ten agents in the middle of the record.
constexpr std::uint32_t VERSION_MIT_BERATERLISTE = 6000009;
// VermittlerFelder stores only whether these people follow, not how many, so this number is part
// of the record's layout.
constexpr int ANZAHL_VERMITTLER = 5;

// The cast turns a negative type into a huge number, so one comparison rejects values below and
// above the table.
bool IstImTypindex(LaenderTyp typ) { return static_cast<std::size_t>(typ) < g_LandNachTyp.size(); }

// Returns a copy, so a fallback made on the spot is no dangling reference. A negative index
// becomes huge in the cast and yields the fallback, as does one past the end.
template <class T>
T ElementOder(const std::vector<T>& liste, int index, T vorgabe = {}) {
    return static_cast<std::size_t>(index) < liste.size() ? liste[index] : vorgabe;
}

// Null and objects already in the list are passed over without a sign to the caller, so joining
// twice does no harm. The search is linear and the order of joining is kept.
template <class T>
void FuegeEinmalHinzu(std::vector<T*>& liste, T* objekt) {
    if (objekt && !Enthaelt(liste, objekt)) liste.push_back(objekt);
}

/// Writes whether an optional part follows, or reads it.
template <class Archiv>
bool Folgt(Archiv& a, bool vorhanden) {
    // On reading, this call overwrites the parameter, so the result is what the record says and
    // not what the caller passed in. A failed archive counts as nothing following, which keeps
    // callers from reading on.
    a(Als<std::uint32_t>(vorhanden));
    return vorhanden && a.Ok();
}

} // namespace

// The order of the fields and the padding after the flag are the stored layout of a league move;
// changing either breaks records already written.
template <class Archiv>
void Felder(Archiv& a, AufAbstiegsWechsel& wechsel) {
    a(wechsel.iTeamId, wechsel.iNeueLigaId, wechsel.iAlteLigaId, wechsel.bAufstieg, Fuellung(3));
}

CLand::CLand() = default;

CLand::CLand(CSpielstand* spielstand) { Load(spielstand); }

CLand::~CLand() {
    // A country that a package replaced leaves the index to the one that took its place.
    std::replace(g_LandNachTyp.begin(), g_LandNachTyp.end(), this, static_cast<CLand*>(nullptr));
    // Only a country that AddLiga registered has an ID to take back. The game logic may already be
    // gone when the countries are destroyed, hence the null check.
    if (m_bRegistriert && g_pLogik) g_pLogik->RemoveLandId(m_iId);
}

// The registry takes ownership; the caller gets a plain pointer and must not delete it.
CLand* CLand::Create() {
    CLand* land = Verwaltung<CLand>().AddNew(std::make_unique<CLand>());
    land->MarkChanged();
    return land;
}

// Null means either a type outside the table or a type whose slot no country has taken.
CLand* CLand::GetLandByTyp(LaenderTyp typ) { return IstImTypindex(typ) ? g_LandNachTyp[Zahl(typ)] : nullptr; }

// The old slot is cleared first, so a country whose type has changed does not stay reachable under
// both. A second country of the same type takes the slot over; when the first is destroyed later,
// its pointer no longer matches and the slot stays as it is.
void CLand::TrageInTypindexEin() {
    std::replace(g_LandNachTyp.begin(), g_LandNachTyp.end(), this, static_cast<CLand*>(nullptr));
    if (IstImTypindex(m_eTyp)) g_LandNachTyp[Zahl(m_eTyp)] = this;
}

// Needs a country that already has its ID, because the statistics are created under it. The type
// must be set before the entry in the type table.
void CLand::InitAusWeltdaten(const SDBLand& datensatz, int datenbankId) {
    m_iDBId = datenbankId;
    m_eTyp = static_cast<LaenderTyp>(datensatz.m_iLaenderTyp);
    m_bNordhalbkugel = datensatz.m_u8Flags & SDBLand::kNordhalbkugel;
    m_bSaisonVersetzt = datensatz.m_u8Flags & SDBLand::kSaisonVersetzt;
    m_bWinterpause = datensatz.m_u8Flags & SDBLand::kFlagC;
    // A weather or continent that the game has none of stands as none: the country is saved with what it holds,
    // and a savegame is held to the game's weathers and continents.
    const int wetter = datensatz.m_iWetter & 15;
    m_eWetter = wetter <= Zahl(WetterTyp::ExtremKalt) ? static_cast<WetterTyp>(wetter) : WetterTyp::Keines;
    // Keeps the three bits that Attribute stores for the zone: a 9 in the database becomes 1 here,
    // and not only after the first save.
    m_u8Klimazone = datensatz.m_iKlimazone & 7;
    const int kontinent = datensatz.m_iKontinent & 7;
    m_eKontinent = kontinent <= Zahl(Kontinent::Ozeanien) ? static_cast<Kontinent>(kontinent) : Kontinent::Keiner;
    m_iLigaKlasse = datensatz.m_iLigaKlasse & 15;
    // A class outside 1 to 4 becomes 3, so 0 and 7 both end as 3. PruefeAttribute accepts nothing
    // outside that range, and the country could not be loaded again.
    if (m_iLigaKlasse < 1 || m_iLigaKlasse > 4) m_iLigaKlasse = 3;
    m_bRegionalkarte = false;
    m_pLandkarte.reset();

    SetName(datensatz.m_wstrName);
    SetNationalpokalName(datensatz.m_wstrPokalName);
    SetLigapokalName(datensatz.m_wstrLigapokalName);
    SetLogo2(datensatz.m_wstrLogo2);
    SetLogo1(datensatz.m_wstrLogo1);
    m_iNationalstadion = datensatz.m_iNationalstadionKey;
    m_iZweitverbandId = datensatz.m_iVerbandKey;
    m_aiWerte = datensatz.m_aiWerte;
    m_aTexte = datensatz.m_awstrTexte;
    for (const int verwandtes : datensatz.m_aiVerwandteLaender) {
        // Zero marks an unused place in the fixed array of the database and is not a key of a
        // country.
        if (verwandtes != 0) m_viVerwandteLaender.push_back(verwandtes);
    }
    TrageInTypindexEin();

    // The association is an object of its own; the country keeps just its ID and looks it up in
    // GetVerband.
    CVerband* verband = CVerband::Create();
    verband->Init(datensatz.m_wstrVerbandName, datensatz.m_wstrVerbandLogo, this, datensatz.m_iVerbandWert);
    m_iVerbandId = verband->GetId();
    CStatistikManager::Instance()->CreateStatistik(StatistikTyp::Land, m_iId);
    MarkChanged();
}

// Texts are held as keys into a table for each kind of text. Getter and setter of one text must
// name the same kind, or the key is looked up in the wrong table.
const std::u16string& CLand::GetName() const { return TextVon(TextArt::Land, m_u32Name); }

const std::u16string& CLand::GetHauptstadt() const { return TextVon(TextArt::Land, m_u32Hauptstadt); }

const std::u16string& CLand::GetNationalpokalName() const {
    return TextVon(TextArt::LandDritterText, m_u32NationalpokalName);
}

const std::u16string& CLand::GetLigapokalName() const { return TextVon(TextArt::LandVierterText, m_u32LigapokalName); }

void CLand::SetName(const std::u16string& name) { m_u32Name = TextKey(TextArt::Land, name); }

void CLand::SetNationalpokalName(const std::u16string& name) {
    m_u32NationalpokalName = TextKey(TextArt::LandDritterText, name);
}

void CLand::SetLigapokalName(const std::u16string& name) {
    m_u32LigapokalName = TextKey(TextArt::LandVierterText, name);
}

void CLand::SetLogo1(const std::u16string& logo) { m_u32Logo1 = TextKey(TextArt::Logo, logo); }

void CLand::SetLogo2(const std::u16string& logo) { m_u32Logo2 = TextKey(TextArt::Logo, logo); }

CVerband* CLand::GetVerband() const { return Verwaltung<CVerband>().MitId(m_iVerbandId); }

CVerband* CLand::GetZweitverband() const { return Verwaltung<CVerband>().MitId(m_iZweitverbandId); }

CStatistikLand* CLand::GetStatistikLand() const { return FindeStatistik<CStatistikLand>(m_iId); }

IStatistikLand* CLand::GetStatistik() const { return GetStatistikLand(); }

// The list of related countries holds database keys, so it is compared with m_iDBId and not with
// the game's own ID. Related countries that are not loaded drop out, and with none left the result
// is null before a random index is drawn.
CLand* CLand::GetZufallslandAusListe() const {
    std::vector<CLand*> verwandte;
    for (CLand* land : Verwaltung<CLand>()) {
        if (Enthaelt(m_viVerwandteLaender, land->m_iDBId)) verwandte.push_back(land);
    }
    return verwandte.empty() ? nullptr : verwandte[Zufall(static_cast<std::uint32_t>(verwandte.size()))];
}

void CLand::AddLiga(CLiga* liga) {
    FuegeEinmalHinzu(m_vLigen, liga);
    MarkChanged();
    // The country is entered with the game logic once, as soon as its lowest league stage is 2 or
    // 3. The flag prevents a second entry and tells the destructor to undo it. The league has to
    // be in the list before the stage is asked for.
    if (!m_bRegistriert && IstEinsVon(GetUntersteLigaStufe(), 2, 3)) {
        GetLogik()->AddLandId(m_iId);
        m_bRegistriert = true;
    }
}

// Brings in the club's professional and amateur teams as well. A club without one of them is fine,
// since AddTeam ignores null.
void CLand::AddVerein(CVerein* verein) {
    if (!verein) return;
    FuegeEinmalHinzu(m_vVereine, verein);
    AddTeam(Konkret(verein->GetProfis()));
    AddTeam(Konkret(verein->GetAmateure()));
    MarkChanged();
}

// Does not mark the country as changed: the team list is in neither the full record nor the delta.
void CLand::AddTeam(CTeam* team) { FuegeEinmalHinzu(m_vTeams, team); }

void CLand::RemoveTeam(const CTeam* team) { std::erase(m_vTeams, team); }

// The four overloads go through all countries, because the departing object need not say where it
// was entered. The pointer is only compared and not followed. An object destroyed without this
// call would leave a dangling pointer in the lists.
void CLand::Verlasse(const CLiga* liga) {
    for (CLand* land : Verwaltung<CLand>()) std::erase(land->m_vLigen, liga);
}

void CLand::Verlasse(const CVerein* verein) {
    for (CLand* land : Verwaltung<CLand>()) std::erase(land->m_vVereine, verein);
}

void CLand::Verlasse(const CTeam* team) {
    for (CLand* land : Verwaltung<CLand>()) land->RemoveTeam(team);
}

void CLand::Verlasse(const CSponsor* sponsor) {
    for (CLand* land : Verwaltung<CLand>()) std::erase(land->m_vSponsoren, sponsor);
}

void CLand::AddSponsor(CSponsor* sponsor) {
    FuegeEinmalHinzu(m_vSponsoren, sponsor);
    MarkChanged();
}

void CLand::RemoveSpieler(int spielerId) { std::erase(m_viSpieler, spielerId); }

void CLand::AddNationalteam(int teamId) {
    if (!Enthaelt(m_viNationalteams, teamId)) m_viNationalteams.push_back(teamId);
    MarkChanged();
}

// IDs that find no team are skipped, so a stale entry does not hide a later team with the wanted
// squad type.
CTeam* CLand::GetNationalTeam(KaderTyp art) const {
    for (const int id : m_viNationalteams) {
        if (CTeam* team = Finde<CTeam>(id); team && team->GetKaderTyp() == art) return team;
    }
    return nullptr;
}

ITeam* CLand::GetNationalteam(KaderTyp art) const { return GetNationalTeam(art); }

// Built on first demand: -1 says that the country has no substitute stadium yet, and later calls
// return the one made then. The ID is set together with its field bit, under which Aenderungen
// sends it. A type without a country gives null.
CStadion* CLand::ErzeugeNationalstadion(LaenderTyp typ) {
    CLand* land = GetLandByTyp(typ);
    if (!land) return nullptr;
    if (land->m_iErsatzstadion == -1) {
        CStadion* stadion = CStadion::Create();
        stadion->SetNationalstadionAusbau(*land);
        land->Setze(land->m_iErsatzstadion, stadion->GetId(), Feld::Ersatzstadion);
    }
    return Finde<CStadion>(land->m_iErsatzstadion);
}

CLiga* CLand::GetErsteLiga() const {
    const auto liga = std::find_if(m_vLigen.begin(), m_vLigen.end(), [](const CLiga* l) { return l->GetStufe() == 0; });
    return liga != m_vLigen.end() ? *liga : nullptr;
}

int CLand::GetErsteLigaId() const {
    const CLiga* liga = GetErsteLiga();
    return liga ? liga->GetId() : -1;
}

CLiga* CLand::GetZweiteLiga() const {
    const auto liga = std::find_if(m_vLigen.begin(), m_vLigen.end(), [](const CLiga* l) { return l->GetStufe() > 0; });
    return liga != m_vLigen.end() ? *liga : nullptr;
}

// Stage numbers grow downwards, so the lowest league has the greatest number. The search ends
// early at the last possible stage, and a country without leagues gives KEINE_LIGASTUFE, not 0,
// which would mean a first league.
int CLand::GetUntersteLigaStufe() const {
    int unterste = m_vLigen.empty() ? KEINE_LIGASTUFE : 0;
    for (const CLiga* liga : m_vLigen) {
        if (liga->GetStufe() == UNTERSTE_LIGASTUFE) return UNTERSTE_LIGASTUFE;
        unterste = std::max(unterste, liga->GetStufe());
    }
    return unterste;
}

// Unlike GetUntersteLigaStufe, this counts only leagues for which the country has rules. Starting
// at -1 keeps "no such league" apart from a first league at stage 0.
int CLand::GetTiefsteLigaStufe() const {
    int tiefste = -1;
    for (const CLiga* liga : m_vLigen) {
        if (FindeLigaRegeln(liga->GetId())) tiefste = std::max(tiefste, liga->GetStufe());
    }
    return tiefste >= 0 ? tiefste : KEINE_LIGASTUFE;
}

int CLand::GetAnzahlLigenDerStufe(int stufe) const {
    return static_cast<int>(std::count_if(m_vLigen.begin(), m_vLigen.end(),
                                          [stufe](const CLiga* liga) { return liga->GetStufe() == stufe; }));
}

// Whatever the caller's list held is replaced, and the leagues keep the order in which they
// joined.
void CLand::GetLigenDerStufe(std::vector<CLiga*>& ligen, int stufe) const {
    ligen = m_vLigen;
    std::erase_if(ligen, [stufe](const CLiga* liga) { return liga->GetStufe() != stufe; });
}

void CLand::GetLigenDerStufe(std::vector<ILiga*>& ligen, int stufe) const {
    ligen.assign(m_vLigen.begin(), m_vLigen.end());
    std::erase_if(ligen, [stufe](const ILiga* liga) { return liga->GetStufe() != stufe; });
}

void CLand::GetLigenSortiert(std::vector<ILiga*>& ligen) const {
    ligen.assign(m_vLigen.begin(), m_vLigen.end());
    // The sort is stable so that leagues of the same stage, such as parallel divisions, stay in
    // the order in which they joined.
    std::stable_sort(ligen.begin(), ligen.end(),
                     [](const ILiga* a, const ILiga* b) { return a->GetStufe() < b->GetStufe(); });
}

int CLand::GetLigaIndex(const ILiga*, int, int) const { return 0; }

// Gives 0 when there is no first league, its season is not running or it has no schedule; the date
// is looked up only among league matchdays.
int CLand::GetSpieltagAm(const CDatum& datum) const {
    const CLiga* liga = GetErsteLiga();
    const CSpielplan* plan = liga && liga->LaeuftSaison() ? liga->GetSpielplan() : nullptr;
    return plan ? plan->GetTermine().GetTerminNummer(static_cast<int>(datum.GetJulianisch()),
                                                     CSpielTermine::LIGASPIELTAG)
                : 0;
}

void CLand::GetPokale(std::vector<IPokal*>& pokale) const {
    pokale.clear();
    for (CPokal* pokal : Verwaltung<CPokal>()) {
        if (pokal->GetLandId() == m_iId) pokale.push_back(pokal);
    }
}

// Returns the ID of the first cup in registry order that plays on the date, or -1. A cup of this
// country counts at once; a cup with country -1 belongs to none and counts only if one of the
// country's teams takes part.
int CLand::GetPokalAm(const CDatum& datum) const {
    for (const CPokal* pokal : Verwaltung<CPokal>()) {
        if (!IstEinsVon(pokal->GetLandId(), m_iId, -1) || !pokal->IstSpieltag(datum)) continue;
        const auto nimmtTeil = [pokal](const CTeam* team) { return pokal->IstTeilnehmer(team->GetId()); };
        if (pokal->GetLandId() == m_iId || std::any_of(m_vTeams.begin(), m_vTeams.end(), nimmtTeil))
            return pokal->GetId();
    }
    return -1;
}

void CLand::GetPokalTeilnahmen(std::vector<std::pair<ITeam*, IPokal*>>& teilnahmen) const {
    // A team in both European competitions counts for the greater.
    std::vector<CPokal*> pokale;
    if (m_eKontinent == Kontinent::Europa)
        pokale = {CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague), CPokal::GetPokalByTyp(PokalTyp::UEFACup)};
    if (m_eKontinent == Kontinent::Afrika) pokale = {CPokal::GetPokalByTyp(PokalTyp::AfricanChampionsLeague)};
    if (m_eKontinent == Kontinent::Suedamerika) pokale = {CPokal::GetPokalByTyp(PokalTyp::CopaLibertadores)};
    // A cup missing from the game is null here and would be dereferenced in the search below. On a
    // continent not named above the list is empty and no team is added. Entries are appended, so
    // the caller's list is not cleared.
    if (Enthaelt(pokale, nullptr)) return;
    for (CTeam* team : m_vTeams) {
        const auto pokal = std::find_if(pokale.begin(), pokale.end(),
                                        [team](const CPokal* p) { return p->GetTeilnehmer(team->GetId()); });
        if (pokal != pokale.end()) teilnahmen.emplace_back(team, *pokal);
    }
}

PlatzierungsArt CLand::GetPlatzierungsArt(const ILiga* liga, int platz) const {
    return liga ? CPlatzierung::GetPlatzierungsArt(m_iId, liga->GetId(), platz) : PlatzierungsArt::Keine;
}

void CLand::SetQualiEintraege(std::vector<SPlatzierungsEintrag> eintraege) {
    m_vQualiEintraege = std::move(eintraege);
    MarkChanged();
}

SPlatzierungsEintrag CLand::GetQualiEintrag(int teamId) const {
    for (const SPlatzierungsEintrag& eintrag : m_vQualiEintraege) {
        if (eintrag.m_iTeamId == teamId) return eintrag;
    }
    // A team without an entry gets one that carries its ID and otherwise the default values, so
    // callers need no null check.
    return {teamId};
}

// Three sources in order: the stored entry for the place, if its team still exists; for a country
// that is not playable, the drawn ranking; otherwise the current table of the first league.
// Without that league the result is -1.
int CLand::GetTeamIdAufEndplatz(int platz) const {
    const auto eintrag = std::find_if(m_vQualiEintraege.begin(), m_vQualiEintraege.end(),
                                      [platz](const SPlatzierungsEintrag& e) { return e.m_u8Platz == platz; });
    if (eintrag != m_vQualiEintraege.end() && Finde<CTeam>(eintrag->m_iTeamId)) return eintrag->m_iTeamId;
    if (!m_bSpielbar) return GetTeamIdAufPlatz(platz);
    return GetErsteLiga() ? GetErsteLiga()->TeamIdAufPlatzierung(platz) : -1;
}

// European countries take the codes from the stored entries. African and South American ones work
// them out place by place, and for other continents the map stays empty.
void CLand::GetQualifikationen(std::map<int, PlatzierungsArt>& qualifikationen) const {
    qualifikationen.clear();
    if (m_eKontinent == Kontinent::Europa) {
        for (const SPlatzierungsEintrag& eintrag : m_vQualiEintraege) {
            if (eintrag.m_iTeamId != -1) qualifikationen[eintrag.m_iTeamId] = eintrag.m_eCode;
        }
    } else if (IstEinsVon(m_eKontinent, Kontinent::Afrika, Kontinent::Suedamerika)) {
        const auto regel = m_eKontinent == Kontinent::Afrika ? CPlatzierung::GetPlatzierungsArtAfrika
                                                             : CPlatzierung::GetPlatzierungsArtSuedamerika;
        // Runs from place 0 to the first place that the rule gives nothing. If places 0 and 1
        // qualify and 2 does not, the loop ends at 2, so the qualifying places must follow one
        // another without a gap.
        for (int platz = 0; regel(this, platz) != PlatzierungsArt::Keine; ++platz) {
            if (const int id = GetTeamIdAufEndplatz(platz); Finde<CTeam>(id)) qualifikationen[id] = regel(this, platz);
        }
    }
}

// The map leads from team to place, so this direction has to search it. Places are unique in a
// drawn ranking, which IstGelosteRanglisteMoeglich checks.
int CLand::GetTeamIdAufPlatz(int platz) const {
    for (const auto& [teamId, geloster] : m_mapGelosteRangliste) {
        if (geloster == platz) return teamId;
    }
    return -1;
}

int CLand::GetPlatzVonTeam(int teamId) const {
    const auto eintrag = m_mapGelosteRangliste.find(teamId);
    return eintrag != m_mapGelosteRangliste.end() ? eintrag->second : -1;
}

// The A getters give the ID and the B getters the votes of the same entry; an index outside the
// list gives the values of a default entry.
int CLand::GetSpielerDesJahresA(int index) const { return ElementOder(m_vSpielerDesJahres, index).m_iId; }

int CLand::GetSpielerDesJahresB(int index) const { return ElementOder(m_vSpielerDesJahres, index).m_iStimmen; }

int CLand::GetTrainerDesJahresA(int index) const { return ElementOder(m_vTrainerDesJahres, index).m_iId; }

int CLand::GetTrainerDesJahresB(int index) const { return ElementOder(m_vTrainerDesJahres, index).m_iStimmen; }

IBerater* CLand::GetBerater(int index) const { return GetBeraterById(ElementOder(m_viBerater, index, -1)); }

IBerater* CLand::GetBeraterById(int id) const { return Finde<CBerater>(id); }

IPerson* CLand::GetPerson(int index) const {
    return index >= 0 && index < GetAnzahlPersonen() ? m_vPersonen[index].get() : nullptr;
}

// Does nothing if the people exist, so those loaded from a savegame are not replaced. The list is
// either empty or holds exactly ANZAHL_VERMITTLER, as VermittlerFelder requires.
void CLand::ErzeugeVermittler() {
    if (!m_vVermittler.empty()) return;
    m_vVermittler.resize(ANZAHL_VERMITTLER);
    for (CLandPerson& vermittler : m_vVermittler) vermittler.Generiere(this);
    MarkChanged();
}

namespace {

/// The renown index's entry of a team that no build gave: no place, class 1.
constexpr std::uint64_t kOhneRang = std::uint64_t{0xFFFFFFFFu} << 32 | 1u;

} // namespace

// Stores the packed rank of a team in an array that starts at m_iRenommeeIndexBasis, or in a map
// if the ID would stretch the array too far. An ID inside the array's span must not be in the map,
// because RenommeeRang looks in the array first.
void CLand::SetzeRenommeeRang(int teamId, std::uint64_t rang, std::size_t teams) {
    // A ranking names a country's teams, which took their IDs close together: one whose IDs lie far apart, as a
    // savegame or a peer may send, would spread the array over millions of places for a few teams.
    constexpr std::int64_t kKleinsteSpanne = std::int64_t{1} << 16;
    // With 20 teams, 16 * 20 = 320 is below the least span, so 65536 places are allowed; with
    // 10000 teams it is 160000.
    constexpr std::int64_t kPlaetzeJeTeam = 16;
    // The span the array would have with this ID, worked out in 64 bits so that IDs far apart
    // cannot overflow. An array of 50 places from 1000 and the ID 990 give 990 to 1049, which is
    // 60 places.
    const std::int64_t von = m_vRenommeeIndex.empty() ? teamId : std::min<std::int64_t>(m_iRenommeeIndexBasis, teamId);
    const std::int64_t bis =
        m_vRenommeeIndex.empty()
            ? teamId
            : std::max<std::int64_t>(m_iRenommeeIndexBasis + std::ssize(m_vRenommeeIndex) - 1, teamId);
    // The present size is allowed too: an ID that already lies inside the array needs no growth
    // and must not be sent to the map, even if the ranking has become smaller.
    const std::int64_t erlaubt =
        std::max({kKleinsteSpanne, kPlaetzeJeTeam * static_cast<std::int64_t>(teams), std::ssize(m_vRenommeeIndex)});
    if (!CIdIndex::ImFeld(teamId) || bis - von + 1 > erlaubt) {
        m_mapRenommeeSonst[teamId] = rang;
        return;
    }
    if (m_vRenommeeIndex.empty()) m_iRenommeeIndexBasis = teamId;
    // Taken before the array grows, since the step that empties the map needs the old end. For an
    // empty array it equals the ID itself.
    const int altesEnde = m_iRenommeeIndexBasis + static_cast<int>(std::ssize(m_vRenommeeIndex));
    // Growing at the front shifts the entries: with base 1000 and ID 990, ten unranked places go
    // in before the old ones and the base becomes 990, so each old entry is still found under its
    // ID.
    if (teamId < m_iRenommeeIndexBasis) {
        m_vRenommeeIndex.insert(m_vRenommeeIndex.begin(), static_cast<std::size_t>(m_iRenommeeIndexBasis - teamId),
                                kOhneRang);
        m_iRenommeeIndexBasis = teamId;
    }
    const auto platz = static_cast<std::size_t>(teamId - m_iRenommeeIndexBasis);
    if (platz >= m_vRenommeeIndex.size()) m_vRenommeeIndex.resize(platz + 1, kOhneRang);
    // What the map kept of the IDs that the array now spans moves into it.
    const int neuesEnde = m_iRenommeeIndexBasis + static_cast<int>(std::ssize(m_vRenommeeIndex));
    // The two ranges meet at the old end and together cover the whole array. If it grew from 990
    // to 1049 up to 1060, they are 990 to 1049 and 1050 to 1060. An entry left in the map would be
    // hidden by the unranked place in the array.
    for (const auto& [anfang, ende] : {std::pair(m_iRenommeeIndexBasis, std::min(altesEnde, neuesEnde)),
                                       std::pair(std::max(altesEnde, m_iRenommeeIndexBasis), neuesEnde)}) {
        if (m_mapRenommeeSonst.empty() || anfang >= ende) continue;
        for (auto eintrag = m_mapRenommeeSonst.lower_bound(anfang);
             eintrag != m_mapRenommeeSonst.end() && eintrag->first < ende;) {
            m_vRenommeeIndex[static_cast<std::size_t>(eintrag->first - m_iRenommeeIndexBasis)] = eintrag->second;
            // Erasing invalidates the iterator, so the loop goes on with the one that erase
            // returns.
            eintrag = m_mapRenommeeSonst.erase(eintrag);
        }
    }
    // Written last, so that an older rank of the same team just moved out of the map does not win.
    m_vRenommeeIndex[platz] = rang;
}

std::uint64_t CLand::RenommeeRang(int teamId) const {
    // The map holds none of the IDs that the array spans.
    const std::uint32_t platz = static_cast<std::uint32_t>(teamId) - static_cast<std::uint32_t>(m_iRenommeeIndexBasis);
    // The subtraction is unsigned: with base 1000, ID 990 wraps to 4294967286 and fails this test
    // like an ID past the end. An empty array has size 0 and lets no ID through.
    if (platz < m_vRenommeeIndex.size()) return m_vRenommeeIndex[platz];
    if (m_mapRenommeeSonst.empty()) return kOhneRang;
    const auto eintrag = m_mapRenommeeSonst.find(teamId);
    return eintrag != m_mapRenommeeSonst.end() ? eintrag->second : kOhneRang;
}

// Packs the place into the upper 32 bits and the class into the lower 32. The third entry with
// class 7 becomes 2 << 32 | 7, from which GetRang reads 2 and GetRenommeeKlasseVon 7.
void CLand::BaueRenommeeIndex() {
    for (int i = 0; i < std::ssize(m_vRenommee); ++i)
        SetzeRenommeeRang(m_vRenommee[i].m_iTeamId,
                          std::uint64_t{static_cast<std::uint32_t>(i)} << 32 |
                              static_cast<std::uint32_t>(m_vRenommee[i].m_iKlasse),
                          m_vRenommee.size());
}

// The upper half of an unranked team is 0xFFFFFFFF, which reads as -1 here; its class reads as 1.
int CLand::GetRang(int teamId) const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(RenommeeRang(teamId) >> 32));
}

int CLand::GetRenommeeKlasseVon(int teamId) const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(RenommeeRang(teamId)));
}

// Positive when the first team stands further down: places 5 and 2 give 3. If either team is
// unranked the result is -1.
int CLand::GetRangAbstand(int teamIdA, int teamIdB) const {
    const int a = GetRang(teamIdA);
    const int b = GetRang(teamIdB);
    return a >= 0 && b >= 0 ? a - b : -1;
}

// The first of the two to appear in the list decides, so a ranked team is ahead of an unranked
// one. If neither is ranked, the first team is taken to be ahead.
bool CLand::IstVor(int teamIdA, int teamIdB) const {
    for (const SRenommeeEintrag& eintrag : m_vRenommee) {
        if (IstEinsVon(eintrag.m_iTeamId, teamIdA, teamIdB)) return eintrag.m_iTeamId == teamIdA;
    }
    return true;
}

int CLand::GetRenommeeTeam(int index) const { return ElementOder(m_vRenommee, index).m_iTeamId; }

int CLand::GetRenommeeKlasse(int index) const { return ElementOder(m_vRenommee, index).m_iKlasse; }

template <class Archiv>
void CLand::SWerbepool::Felder(Archiv& a) {
    a(ids, naechster, Fuellung(1));
}

// Packed the same way in the full record and the delta. The widths bound what survives: three bits
// hold up to 7 and four bits up to 15, which the masks in InitAusWeltdaten match.
template <class Archiv>
void CLand::Attribute(Archiv& a) {
    a(Bits<std::uint8_t>(Bit<1>(m_bSpielbar), Bit<1>(m_bNordhalbkugel), Bit<1>(m_bSaisonVersetzt),
                         Bit<1>(m_bRegionalkarte), Bit<1>(m_bWinterpause)),
      Bits<std::uint8_t>(Bit<4>(m_eWetter), Bit<3>(m_u8Klimazone)), Bits<std::uint16_t>(Bit<3>(m_eKontinent)),
      Bits<std::uint32_t>(Bit<4>(m_iLigaKlasse)));
}

template <class Archiv>
void CLand::PruefeAttribute(Archiv& a) const {
    // The front end is given the weather, the continent and the league class as they stand, and looks them up by
    // their values: the day's draw gives one of the weathers (0 until the first draw), the world database one of
    // the continents, and the class runs from 1 to 4.
    a.Pruefe(Zahl(m_eWetter) <= Zahl(WetterTyp::ExtremKalt));
    a.Pruefe(Zahl(m_eKontinent) >= Zahl(Kontinent::Keiner) && Zahl(m_eKontinent) <= Zahl(Kontinent::Ozeanien));
    // The four stored bits can carry 0 to 15, so a record that was read may hold a class that the
    // game has not.
    a.Pruefe(m_iLigaKlasse >= 1 && m_iLigaKlasse <= 4);
}

// A record without a map also removes one that the country already holds. An existing map object
// is read into and not replaced.
template <class Archiv>
void CLand::KartenFelder(Archiv& a) {
    if (!Folgt(a, m_pLandkarte != nullptr)) {
        m_pLandkarte.reset();
        return;
    }
    if (!m_pLandkarte) m_pLandkarte = std::make_unique<CLandkarte>();
    a(*m_pLandkarte);
}

template <class Archiv>
void CLand::VermittlerFelder(Archiv& a) {
    // On reading this makes room for the people that follow or drops the present ones; on writing
    // the size stays the same, because the list is empty or full.
    m_vVermittler.resize(Folgt(a, !m_vVermittler.empty()) ? ANZAHL_VERMITTLER : 0);
    for (CLandPerson& vermittler : m_vVermittler) a(vermittler);
}

template <class Archiv>
void CLand::PoolFelder(Archiv& a) {
    constexpr std::size_t KLEINSTER_DATENSATZ = 19;
    // The count comes from the record, so it is passed through the archive with the least size of
    // one entry before any memory is taken for it.
    const std::size_t anzahl = a.Anzahl(m_vDatensaetze.size(), KLEINSTER_DATENSATZ);
    if constexpr (Archiv::LIEST) m_vDatensaetze.assign(anzahl, {});
    for (SDBPerson& person : m_vDatensaetze) {
        // Memory holds the birthday as a Julian day number and the record holds a date, so it is
        // converted before the transfer and back after it. On writing the second step restores the
        // same day.
        CDatum geburtstag = CDatum::AusJulianisch(person.m_u32Geburtstag);
        a(geburtstag, person.m_u8Kompetenz, person.m_u8Art, person.m_u8LaenderTyp, person.m_wstrNachname,
          person.m_wstrVorname);
        person.m_u32Geburtstag = geburtstag.GetJulianisch();
    }
}

template <class Archiv>
void CLand::PersonenFelder(Archiv& a) {
    std::size_t anzahl = a.Anzahl(m_vPersonen.size());
    if constexpr (Archiv::LIEST) {
        // Each person is built straight from the stream. The loop also ends when the archive
        // fails, so a damaged count does not go on creating people.
        for (m_vPersonen.clear(); anzahl > 0 && a.Ok(); --anzahl)
            m_vPersonen.push_back(std::make_unique<CPrivatperson>(a.Strom()));
    } else {
        for (const auto& person : m_vPersonen) a(*person);
    }
}

template <class Archiv>
void CLand::PruefeLigaRegeln(Archiv& a) const {
    if constexpr (Archiv::LIEST) {
        for (const auto& [ligaId, regeln] : m_mapLigaRegeln) a.Pruefe(SindLigaRegelnMoeglich(regeln));
    }
}

template <class Archiv>
void CLand::PruefeRenommee(Archiv& a) const {
    // The classes are read by clubs and the press as they stand, and worked into differences and sums of money.
    if constexpr (Archiv::LIEST) {
        for (const SRenommeeEintrag& eintrag : m_vRenommee)
            a.Pruefe(eintrag.m_iKlasse >= 1 && eintrag.m_iKlasse <= HOECHSTE_RENOMMEEKLASSE);
    }
}

// The order of the calls is the format of the full record. The tag comes first, and if it does not
// fit nothing further is read. League, club, team and sponsor lists are absent, so those have to
// be joined again after loading.
template <class Archiv>
void CLand::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Land);
    if (!a.Ok()) return;
    Attribute(a);
    PruefeAttribute(a);
    a(m_iId, m_iVerbandId, m_iDBId, m_eTyp, m_u32Name, m_u32NationalpokalName, m_u32LigapokalName, m_u32Logo1,
      m_u32Logo2, m_mapLigaRegeln, m_u32Hauptstadt);
    PruefeLigaRegeln(a);
    a(m_iErsatzstadion, m_iErsatzPokalsieger, m_iNationalstadion, m_iZweitverbandId, m_iPokalsieger, m_iPokalfinalist,
      m_iBesterScorer, m_iTorschuetzenkoenig, m_aWerbepools);
    KartenFelder(a);
    a(m_viNationalteams);
    VermittlerFelder(a);
    PoolFelder(a);
    // A peer sends the country as this game writes it, whatever savegame the receiving game was loaded from.
    const std::uint32_t version =
        Archiv::LIEST && !a.Strom()->IsNetworkPackage() ? GetLogik()->GetSpielstandVersion() : 0;
    // Version 0 stands for the present layout, used for writing and for network packages. A
    // savegame of version 6000008 has the agents here in the middle, one of 6000009 has them as a
    // list at the end.
    const bool alt = version != 0 && version < VERSION_MIT_BERATERLISTE;
    if (alt) {
        std::array<int, 10> berater{};
        a(berater);
        // The old layout has ten fixed places with -1 for an empty one; only the used ones go into
        // the list.
        std::remove_copy(berater.begin(), berater.end(), std::back_inserter(m_viBerater), -1);
    }
    a(m_iSpielerDesJahres, m_iTrainerDesJahres, m_vSpielerDesJahres, m_vTrainerDesJahres, m_mapGelosteRangliste,
      m_viFreieAngestellte, m_vAuszeichnungen);
    a(m_wstrTrainerDesJahres, m_bAufAbstiegBerechnet, m_vLigawechsel, m_vQualiEintraege, m_vRenommee, m_aiWerte,
      m_viVerwandteLaender, m_aTexte);
    PruefeRenommee(a);
    PersonenFelder(a);
    if (!alt) a(m_viBerater);
}

// The mask is read first, because it decides which of the optional fields follow. Fields without a
// condition are in each delta. ID, type and names are not, so a delta can only be applied to a
// country that already exists. Free staff travels as additions and removals.
template <class Archiv>
void CLand::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::Land);
    a.Maske(m_u64Maske);
    Attribute(a);
    PruefeAttribute(a);
    a.Wenn(Feld::Ersatzstadion, m_iErsatzstadion);
    a.Wenn(Feld::ErsatzPokalsieger, m_iErsatzPokalsieger);
    a.Wenn(Feld::Nationalstadion, m_iNationalstadion);
    a.Wenn(Feld::Zweitverband, m_iZweitverbandId);
    a.Wenn(Feld::Pokalsieger, m_iPokalsieger);
    a.Wenn(Feld::Pokalfinalist, m_iPokalfinalist);
    a.Wenn(Feld::BesterScorer, m_iBesterScorer);
    a.Wenn(Feld::Torschuetzenkoenig, m_iTorschuetzenkoenig);
    a.Wenn(Feld::Werbepools, m_aWerbepools);
    a.Wenn(Feld::SpielerDesJahres, m_iSpielerDesJahres);
    a.Wenn(Feld::TrainerDesJahres, m_iTrainerDesJahres);
    a(m_vSpielerDesJahres, m_vTrainerDesJahres, m_mapGelosteRangliste);
    a.Wenn(Feld::NeueAngestellte, m_viNeueAngestellte);
    a.Wenn(Feld::EntfernteAngestellte, m_viEntfernteAngestellte);
    a(m_vAuszeichnungen, m_wstrTrainerDesJahres, m_bAufAbstiegBerechnet, m_vLigawechsel, m_vQualiEintraege,
      m_vRenommee);
    PruefeRenommee(a);
    if (a.Hat(Feld::Personen)) PersonenFelder(a);
    a.Wenn(Feld::Berater, m_viBerater);
}

// Looks teams up in the registry, so the answer only means something once the teams are loaded.
bool CLand::IstGelosteRanglisteMoeglich() const {
    // The international qualification enters the teams of the ranking as they stand. The draw gives the places from
    // the first on, each to one team: a place given twice, or one past them, would rank a team where no draw puts it.
    std::vector<bool> vergeben(m_mapGelosteRangliste.size());
    // With as many flags as entries, places that are in range and unique must be 0 to n - 1. Three
    // teams on 0, 1 and 2 pass; 0, 1, 1 fails on the repeat and 0, 1, 3 on the range. A negative
    // place becomes huge in the cast and fails too.
    return std::all_of(m_mapGelosteRangliste.begin(), m_mapGelosteRangliste.end(), [&](const auto& eintrag) {
        const CTeam* const team = eintrag.first == -1 ? nullptr : Finde<CTeam>(eintrag.first);
        const auto platz = static_cast<std::size_t>(eintrag.second);
        if (platz >= vergeben.size() || vergeben[platz]) return false;
        vergeben[platz] = true;
        return team && team->GetId() == eintrag.first && team->GetKaderKlasse() == KaderKlasse::Vereinsteam &&
               team->GetLandId() == m_iId;
    });
}

bool CLand::SindQualifikationenMoeglich() const {
    // The international cups enter the teams of the entries as they stand. A cup place may go to another country's
    // club, the substitute cup winner among them, but always to a club team, named by its ID.
    const auto vereinsteam = [](std::int32_t id) {
        const CTeam* const team = id == -1 ? nullptr : Finde<CTeam>(id);
        return team && team->GetId() == id && team->GetKaderKlasse() == KaderKlasse::Vereinsteam;
    };
    const bool eintraege =
        std::all_of(m_vQualiEintraege.begin(), m_vQualiEintraege.end(), [&](const SPlatzierungsEintrag& eintrag) {
            // An entry with team -1 is a place without a team and is allowed; GetQualifikationen
            // skips it.
            return eintrag.m_iTeamId == -1 || vereinsteam(eintrag.m_iTeamId);
        });
    // The winner and the finalist of the country's last national cup final, or the substitute that the season start
    // draws where the country plays no cup, take the cup winner's place.
    const std::int32_t pokalteams[] = {m_iErsatzPokalsieger, m_iPokalsieger, m_iPokalfinalist};
    return eintraege && std::all_of(std::begin(pokalteams), std::end(pokalteams),
                                    [&](std::int32_t id) { return id == -1 || vereinsteam(id); });
}

bool CLand::SindLigawechselMoeglich() const {
    // A registry also finds an object by its place among the others: a move names its objects by their IDs.
    const auto perId = []<class Klasse>(std::type_identity<Klasse>, std::int32_t id) -> const Klasse* {
        const Klasse* const objekt = id == -1 ? nullptr : Finde<Klasse>(id);
        return objekt && objekt->GetId() == id ? objekt : nullptr;
    };
    const auto eigeneLiga = [&](std::int32_t id) {
        const CLiga* const liga = perId(std::type_identity<CLiga>{}, id);
        // A league of -1 is accepted, so a move may lack its old or its new league. A league that
        // is named must belong to this country, while the team itself must always be found.
        return id == -1 || (liga && liga->GetLandId() == m_iId);
    };
    return std::all_of(m_vLigawechsel.begin(), m_vLigawechsel.end(), [&](const AufAbstiegsWechsel& wechsel) {
        const CTeam* const team = perId(std::type_identity<CTeam>{}, wechsel.iTeamId);
        return team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam && team->GetLandId() == m_iId &&
               eigeneLiga(wechsel.iNeueLigaId) && eigeneLiga(wechsel.iAlteLigaId);
    });
}

// Less strict than the checks above: an ID that finds nothing passes, and only one that leads to
// an object with a different ID fails.
bool CLand::NenntAllesPerId() const {
    // A registry also finds an object by its place among the others: whatever stood at that place would be taken.
    const auto perId = []<class Klasse>(std::type_identity<Klasse>, std::int32_t id) {
        const Klasse* const objekt = id == -1 ? nullptr : Finde<Klasse>(id);
        return !objekt || objekt->GetId() == id;
    };
    const auto allePerId = [&]<class Klasse>(std::type_identity<Klasse> klasse, std::span<const std::int32_t> ids) {
        return std::all_of(ids.begin(), ids.end(), [&](std::int32_t id) { return perId(klasse, id); });
    };
    const bool stadien = perId(std::type_identity<CStadion>{}, m_iNationalstadion) &&
                         perId(std::type_identity<CStadion>{}, m_iErsatzstadion);
    const bool pools = std::all_of(m_aWerbepools.begin(), m_aWerbepools.end(), [&](const SWerbepool& pool) {
        return std::all_of(pool.ids.begin(), pool.ids.end(),
                           [&](const auto& ids) { return allePerId(std::type_identity<CWerbepartner>{}, ids); });
    });
    return stadien && pools && allePerId(std::type_identity<CAngestellte>{}, m_viFreieAngestellte) &&
           allePerId(std::type_identity<CBerater>{}, m_viBerater);
}

void CLand::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CLand::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // A record that failed to read returns here, before the country enters the type table or
    // builds its index.
    if (!a.Ok()) return;
    TrageInTypindexEin();
    BaueRenommeeIndex();
    m_vFreieTypen.clear();
    // A savegame without agents gets new ones. A client in a network game creates none itself,
    // since its agents come as IDs in the records it receives.
    if (m_viBerater.empty() && !g_Sync.client) ErzeugeBerater();
    // Comes last, so that marks set while loading do not appear as changes in the next delta.
    m_u64Maske = 0;
}

void CLand::SaveDelta(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Aenderungen(a);
    // Additions and removals are emptied once written, or the next delta would repeat them.
    m_viNeueAngestellte.clear();
    m_viEntfernteAngestellte.clear();
}

void CLand::LoadDelta(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Aenderungen(a);
    // A server's record may name thousands of staff: each is looked up in sets, not in the list.
    std::set<int> frei(m_viFreieAngestellte.begin(), m_viFreieAngestellte.end());
    // Additions are applied before removals, so an ID in both lists ends up removed. A list of 1,
    // 2 with 2, 3 added and 1 removed becomes 2, 3: the set stops the second 2. Both lists are
    // emptied, so this game does not pass them on as its own changes.
    for (const int id : std::exchange(m_viNeueAngestellte, {})) {
        if (frei.insert(id).second) m_viFreieAngestellte.push_back(id);
    }
    const std::vector<int> weg = std::exchange(m_viEntfernteAngestellte, {});
    const std::set<int> entfernt(weg.begin(), weg.end());
    std::erase_if(m_viFreieAngestellte, [&entfernt](int id) { return entfernt.contains(id); });
    m_vFreieTypen.clear();
    // The renown list is part of each delta, so the ranks in the index have to be set anew from
    // it.
    BaueRenommeeIndex();
}
