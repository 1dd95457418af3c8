#include "teams/Kader.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "economy/Werbevertrag.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "match/Aufstellung.h"
#include "teams/NationalTeam.h"
#include "teams/Spielerordnung.h"

#include <algorithm>

namespace {

bool Streiche(std::vector<int>& ids, int id) {
    const auto stelle = std::find(ids.begin(), ids.end(), id);
    if (stelle == ids.end()) return false;
    ids.erase(stelle);
    return true;
}

/// The players whom a human manager has called up to his first team from the club's other squads. A call-up that
/// names a player of no squad of the club, as a savegame may, calls nobody up, nor does one that names a player by his
/// place among the players, which is another player's as soon as one leaves.
std::vector<CSpieler*> Berufene(const CVerein* verein) {
    std::vector<CSpieler*> spieler;
    const CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(verein);
    for (int i = 0; teile && i < teile->GetAnzahlBonusspieler(); ++i) {
        const int id = teile->GetBonusspieler(i);
        if (CSpieler* s = Finde<CSpieler>(id); s && s->GetId() == id && verein->KaderMit(*s)) spieler.push_back(s);
    }
    return spieler;
}

} // namespace

namespace {

// How many squads' lists hold each player ID from the registry's first on, by the ID's distance from it. Players
// leave the registry every week, almost all of them long without a squad: only one whose ID a list holds makes the
// squads find their players again. A count never falls below the lists that hold the ID; one at its top stays there.
constexpr std::size_t kGelistetGrenze = std::size_t{1} << 22;
constexpr std::uint8_t kGelistetVoll = 255;
std::vector<std::uint8_t> g_vGelistet;
// Rises whenever a player goes whose ID a list may hold.
std::uint64_t g_u64GelisteteAbgaenge = 0;

void ZaehleGelistet(int id, int schritt) {
    if (id < CRegisterKern::ERSTE_ID) return;
    const std::size_t platz = static_cast<std::size_t>(static_cast<std::uint32_t>(id) - CRegisterKern::ERSTE_ID);
    if (platz >= kGelistetGrenze) return;
    if (platz >= g_vGelistet.size()) {
        if (schritt < 0) return;
        g_vGelistet.resize(platz + 1);
    }
    std::uint8_t& anzahl = g_vGelistet[platz];
    if (anzahl == kGelistetVoll || (schritt < 0 && anzahl == 0)) return;
    anzahl = static_cast<std::uint8_t>(anzahl + schritt);
}

} // namespace

void CKader::SpielerGeht(int id) {
    // A list holds no ID below the registry's first that a found list keeps, and none far above it that is counted.
    if (id < CRegisterKern::ERSTE_ID) return;
    const std::size_t platz = static_cast<std::size_t>(static_cast<std::uint32_t>(id) - CRegisterKern::ERSTE_ID);
    if (platz >= kGelistetGrenze || (platz < g_vGelistet.size() && g_vGelistet[platz] != 0)) ++g_u64GelisteteAbgaenge;
}

void CKader::ZaehleListe(int schritt) const {
    for (const int id : m_viSpieler) ZaehleGelistet(id, schritt);
}

CKader::CKader(KaderTyp typ) : m_eKaderTyp(typ) {}

CKader::~CKader() { ZaehleListe(-1); }

CKader::CKader(CSpielstand* spielstand) { CKader::Load(spielstand); }

CKader* CKader::Erzeuge(KaderTyp typ, int vereinId) {
    std::unique_ptr<CKader> kader =
        KlasseVon(typ) == KaderKlasse::Vereinsteam ? std::make_unique<CTeam>(typ) : std::make_unique<CKader>(typ);
    kader->SetVereinId(vereinId);
    return Verwaltung<CKader>().AddNew(std::move(kader));
}

std::unique_ptr<CKader> CKader::LiesAusStrom(CSpielstand* spielstand) {
    KaderKlasse klasse{};
    if (!Lies(spielstand, klasse)) return nullptr;
    std::unique_ptr<CKader> kader;
    switch (klasse) {
    case KaderKlasse::Vereinsteam: kader = std::make_unique<CTeam>(spielstand); break;
    case KaderKlasse::Nationalteam: kader = std::make_unique<CNationalTeam>(spielstand); break;
    case KaderKlasse::Jugend: kader = std::make_unique<CKader>(spielstand); break;
    default: return nullptr;
    }
    // Everybody tells a squad's class from its kind, so the two must agree.
    if (kader->GetKaderKlasse() != klasse) spielstand->Beschaedigt();
    return spielstand->Ok() ? std::move(kader) : nullptr;
}

CKader* CKader::CreateFromStream(CSpielstand* spielstand) {
    std::unique_ptr<CKader> kader = LiesAusStrom(spielstand);
    return kader ? Verwaltung<CKader>().InsertGeladen(std::move(kader), spielstand) : nullptr;
}

void CKader::SetId(int id) {
    m_iId = id;
    MarkChanged();
}

template <class Archiv>
void CKader::KaderWort(Archiv& a) {
    auto typ = static_cast<std::int8_t>(m_eKaderTyp);
    a(Bits<std::uint32_t>(Bit<4>(m_i4Wert), Bit<8>(typ)));
    a.Pruefe(m_eKaderTyp == KaderTyp::Keiner || KlasseVon(static_cast<KaderTyp>(typ)) == GetKaderKlasse());
    if (a.Ok()) m_eKaderTyp = static_cast<KaderTyp>(typ);
}

void CKader::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    a(GetKaderKlasse());
    a.Tag(SpielstandTag::Jugend);
    a(m_clVerein, m_iId);
    KaderWort(a);
    a(m_viSpieler);
    VollGeschrieben(spielstand);
}

void CKader::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    a.Tag(SpielstandTag::Jugend);
    a(m_clVerein, m_iId);
    KaderWort(a);
    ZaehleListe(-1);
    a(m_viSpieler);
    std::erase_if(m_viSpieler, [](int id) { return !Verwaltung<CSpieler>().MitId(id); });
    ZaehleListe(+1);
    ++m_u64Listenstand;
}

void CKader::Pack(CSpielstand* spielstand, bool leeren) {
    CSchreiber a(spielstand);
    a(GetKaderKlasse());
    a.Tag(SpielstandTag::Jugend);
    a(m_clVerein);
    KaderWort(a);
    a(m_liHinzugefuegt, m_liEntfernt);
    m_liHinzugefuegt.clear();
    m_liEntfernt.clear();
    if (leeren) SetNeu(false);
}

void CKader::Unpack(CSpielstand* spielstand) {
    std::vector<int> hinzugefuegt;
    std::vector<int> entfernt;
    CLeser a(spielstand);
    a.Tag(SpielstandTag::Jugend);
    a(m_clVerein);
    KaderWort(a);
    a(hinzugefuegt, entfernt);
    for (const int id : hinzugefuegt) {
        if (Verwaltung<CSpieler>().MitId(id) && !EnthaeltSpieler(id)) {
            m_viSpieler.push_back(id);
            ZaehleGelistet(id, +1);
        }
    }
    for (const int id : entfernt)
        if (Streiche(m_viSpieler, id)) ZaehleGelistet(id, -1);
    ++m_u64Listenstand;
}

void CKader::TrageEin(int spielerId) {
    m_viSpieler.push_back(spielerId);
    ZaehleGelistet(spielerId, +1);
    ++m_u64Listenstand;
    if (g_Sync.server) {
        Streiche(m_liEntfernt, spielerId);
        m_liHinzugefuegt.push_back(spielerId);
    }
    MarkChanged();
}

bool CKader::TrageAus(int spielerId) {
    if (!Streiche(m_viSpieler, spielerId)) return false;
    ZaehleGelistet(spielerId, -1);
    ++m_u64Listenstand;
    if (g_Sync.server) {
        Streiche(m_liHinzugefuegt, spielerId);
        m_liEntfernt.push_back(spielerId);
    }
    MarkChanged();
    return true;
}

void CKader::AddSpieler(CSpieler* spieler, bool direkt) {
    TrageEin(spieler->GetId());
    if (!direkt && GetKaderKlasse() == KaderKlasse::Nationalteam) {
        GetLogik()->SetNationalteamDesSpielers(spieler->GetId(), m_iId);
        return;
    }
    if (direkt)
        spieler->SetzeTeamIdDirekt(m_iId);
    else
        spieler->SetTeamId(m_iId);
    spieler->SetNeueAnzeigenstufe(true);
}

bool CKader::RemoveSpieler(CSpieler* spieler, bool direkt) {
    if (!TrageAus(spieler->GetId())) return false;
    if (GetKaderKlasse() == KaderKlasse::Nationalteam)
        GetLogik()->SetNationalteamDesSpielers(spieler->GetId(), -1);
    else if (!direkt)
        spieler->SetTeamId(-1);
    else if (spieler->GetTeamId() != -1)
        spieler->SetzeTeamIdDirekt(-1);
    return true;
}

void CKader::Leeren() {
    for (CSpieler* spieler : Spieler()) RemoveSpieler(spieler, false);
    MarkChanged();
}

IVerein* CKader::GetVerein() const { return GetVereinObjekt(); }

void CKader::SetWert(int wert) { Setze(m_i4Wert, AlsBitfeld<4>(wert)); }

int CKader::HandleBefehl(std::uint32_t befehl, CBefehlsDaten daten) {
    const auto wert = daten.Lies<std::int32_t>();
    if (static_cast<TeamBefehl>(befehl) == TeamBefehl::SetzeJugendsystem && wert) SetWert(*wert);
    return 0;
}

std::vector<CSpieler*> CKader::Spieler() const { return GefundeneSpieler(); }

bool CKader::GefundeneGelten() const {
    return m_u64Listenstand == m_Gefunden.liste &&
           (Verwaltung<CSpieler>().GetStand() == m_Gefunden.stand ||
            (m_Gefunden.alleGefunden && g_u64GelisteteAbgaenge == m_Gefunden.gegangen));
}

const std::vector<CSpieler*>* CKader::GefundeneAmPlatz() const {
    // Every ID found: the found players stand in the list's order, one for each ID.
    return m_Gefunden.alleGefunden && GefundeneGelten() ? &m_Gefunden.spieler : nullptr;
}

const std::vector<CSpieler*>& CKader::GefundeneSpieler() const {
    // A squad is asked for its players many times a match and a day, and between two changes of its list or of the
    // players registry the answer stays the same. Only the game's thread asks: a save writes the IDs. The stands
    // lie in the squad itself; comparing the list with a copy of it read two more places in memory at every call.
    if (!GefundeneGelten()) {
        const auto& alle = Verwaltung<CSpieler>();
        const std::uint64_t stand = alle.GetStand();
        // Filled in place: the list keeps its room from one change of the squad to the next.
        m_Gefunden.spieler.resize(m_viSpieler.size());
        m_Gefunden.spieler.resize(alle.SammleMitIds(m_viSpieler.data(), m_viSpieler.size(), m_Gefunden.spieler.data()));
        m_Gefunden.liste = m_u64Listenstand;
        m_Gefunden.stand = stand;
        m_Gefunden.stuermerGelten = false;
        m_Gefunden.gegangen = g_u64GelisteteAbgaenge;
        // A value below the registry's count is read as a position, which an insertion moves: only a list of IDs
        // from the registry's first on is kept over insertions.
        m_Gefunden.alleGefunden =
            m_Gefunden.spieler.size() == m_viSpieler.size() &&
            std::all_of(m_viSpieler.begin(), m_viSpieler.end(), [](int id) { return id >= CRegisterKern::ERSTE_ID; });
    }
    return m_Gefunden.spieler;
}

// The list may be one that a change has left behind, naming players who have gone since: they are asked for by their
// addresses alone, never called on.
void CKader::HoleGefundeneStaerkenVor() const {
    for (const CSpieler* spieler : m_Gefunden.spieler) CSpieler::HoleStaerkeAnVor(spieler);
}

void CKader::HoleGefundeneTagesformVor() const {
    for (const CSpieler* spieler : m_Gefunden.spieler) CSpieler::HoleTagesformAnVor(spieler);
}

void CKader::HoleGefundeneDopingVor() const {
    // Only a list that still holds names none but living players: one that a change has left behind may name
    // players who have gone since, and is left alone.
    if (!GefundeneGelten()) return;
    for (const CSpieler* spieler : m_Gefunden.spieler) spieler->HoleDopingVor();
}

ISpieler* CKader::GetSpielerById(int id) const { return Finde<CSpieler>(id); }

CSpieler* CKader::GetSpielerAt(std::uint32_t index) const {
    return Finde<CSpieler>(index < m_viSpieler.size() ? m_viSpieler[index] : static_cast<int>(index));
}

CSpieler* CKader::GetZufaelligenSpieler(int ausgenommenId) const {
    std::vector<CSpieler*> spieler = Spieler();
    std::erase_if(spieler, [&](const CSpieler* s) { return s->GetId() == ausgenommenId; });
    return spieler.empty() ? nullptr : spieler[Zufall(static_cast<std::uint32_t>(spieler.size()))];
}

const CAufstellung* CKader::GetAufstellungVon(const CSpieler* spieler) const {
    const KaderKlasse klasse = GetKaderKlasse();
    const CTeam* team = klasse == KaderKlasse::Vereinsteam    ? GetTeam(spieler->GetTeamId())
                        : klasse == KaderKlasse::Nationalteam ? spieler->GetNationalteam()
                                                              : nullptr;
    return team ? team->GetAufstellungObjekt() : nullptr;
}

int CKader::GetAufstellungsplatz(const CSpieler* spieler) const {
    const CAufstellung* aufstellung = GetAufstellungVon(spieler);
    return aufstellung ? aufstellung->GetIndex(spieler->GetId()) : -1;
}

const CPosition* CKader::GetAufstellungsposition(const CSpieler* spieler) const {
    const CAufstellung* aufstellung = GetAufstellungVon(spieler);
    return aufstellung ? aufstellung->GetPositionVonSpieler(spieler->GetId()) : nullptr;
}

ISpieler* CKader::GetSpielerAufPosition(int platz) const {
    for (CSpieler* spieler : GefundeneSpieler()) {
        if (GetAufstellungsplatz(spieler) == platz) return spieler;
    }
    return nullptr;
}

bool CKader::PasstZumFilter(const CSpieler* spieler, MannschaftsteilTyp teil, bool nachAufstellung) const {
    if (!nachAufstellung) return teil == MannschaftsteilTyp::Keiner || spieler->GetMannschaftsteil() == teil;
    const CPosition* position = GetAufstellungsposition(spieler);
    return position && (teil == MannschaftsteilTyp::Keiner || position->GetMannschaftsteil() == teil);
}

void CKader::GetSpielerNachMannschaftsteil(std::vector<ISpieler*>& spieler, std::uint8_t maske) const {
    spieler.clear();
    for (CSpieler* s : GefundeneSpieler()) {
        if (IstMannschaftsteil(s->GetMannschaftsteil()) && (maske >> Zahl(s->GetMannschaftsteil()) & 1))
            spieler.push_back(s);
    }
}

void CKader::GetVerfuegbareSpieler(std::vector<CSpieler*>& spieler, bool alle) const {
    SammleVerfuegbare(spieler, alle, nullptr);
}

void CKader::GetVerfuegbareSpieler(std::vector<CSpieler*>& spieler, std::vector<std::uint8_t>& bereit) const {
    SammleVerfuegbare(spieler, false, &bereit);
}

void CKader::SammleVerfuegbare(std::vector<CSpieler*>& spieler, bool alle, std::vector<std::uint8_t>* bereit) const {
    const CVerein* verein = GetVereinObjekt();
    if (!verein) return;
    // The bonus players join the professionals and are taken from the other squads. Asked for each training unit
    // and line-up, so the squad is read in place.
    const std::vector<CSpieler*> berufene = Berufene(verein);
    const auto nimm = [&](CSpieler* s) {
        const bool verfuegbar = !alle && s->PruefeAnwesenheit(Anwesenheit::Verfuegbar);
        if (alle || verfuegbar || s->PruefeAnwesenheit(Anwesenheit::Nationalteam)) {
            spieler.push_back(s);
            if (bereit) bereit->push_back(verfuegbar);
        }
    };
    const bool profis = m_eKaderTyp == KaderTyp::Profis;
    // The squad's players as it last found them for its list. Every one is asked for first: each lies elsewhere in
    // memory, and his availability is the first read of him, so the reads overlap instead of waiting one after the
    // other.
    const std::vector<CSpieler*>& kader = GefundeneSpieler();
    for (const CSpieler* s : kader) s->HoleTagesformVor();
    for (CSpieler* s : kader)
        if (profis || !Enthaelt(berufene, s)) nimm(s);
    // A player called up who is one of the squad's own is listed as such, once.
    if (profis)
        for (CSpieler* s : berufene)
            if (!Enthaelt(kader, s)) nimm(s);
}

std::vector<CSpieler*> CKader::GetSpielerListe(MannschaftsteilTyp teil, bool nachAufstellung) const {
    std::vector<CSpieler*> spieler = Spieler();
    // The called-up players follow the squad's own, each once: one of them may belong to this squad.
    for (CSpieler* berufener : Berufene(GetVereinObjekt()))
        if (!Enthaelt(spieler, berufener)) spieler.push_back(berufener);
    std::erase_if(spieler, [&](const CSpieler* s) { return !PasstZumFilter(s, teil, nachAufstellung); });
    return spieler;
}

void CKader::GetSpielerIds(std::vector<int>& ids, MannschaftsteilTyp teil, bool nachAufstellung) const {
    const std::vector<CSpieler*> liste = GetSpielerListe(teil, nachAufstellung);
    ids.reserve(ids.size() + liste.size());
    for (const CSpieler* spieler : liste) ids.push_back(spieler->GetId());
}

std::vector<int> CKader::GetAufgestellteSpielerIds(MannschaftsteilTyp teil, int ausgenommenId) const {
    std::vector<int> ids;
    for (const CSpieler* spieler : GefundeneSpieler()) {
        const CPosition* position = GetAufstellungsposition(spieler);
        if (!position || position->GetMannschaftsteil() == MannschaftsteilTyp::Torwart ||
            spieler->GetId() == ausgenommenId)
            continue;
        if (teil == MannschaftsteilTyp::Keiner || position->GetMannschaftsteil() == teil)
            ids.push_back(spieler->GetId());
    }
    return ids;
}

int CKader::ZaehleBessereSpieler(const CSpieler* spieler) const {
    const float staerke = spieler->GetStaerke();
    return Zaehle(GefundeneSpieler(), [&](const CSpieler* s) { return s->GetStaerke() > staerke; });
}

bool CKader::IstUnterDenBesten(const CSpieler* spieler) const {
    const MannschaftsteilTyp teil = spieler->GetMannschaftsteil();
    const float staerke = spieler->GetGrundStaerke();
    return Zaehle(GefundeneSpieler(), [&](const CSpieler* s) {
               return s->GetMannschaftsteil() == teil && s->GetGrundStaerke() > staerke;
           }) < PlaetzeInTop18(teil);
}

bool CKader::VergleicheSpielerwert(const CSpieler* a, const CSpieler* b) {
    return a->GetAktuelleStaerke() > b->GetAktuelleStaerke();
}

void CKader::BucheGehaelter(CVerein* verein, float teiler) {
    if (teiler == 0.0f) return;
    std::int64_t spitzengehalt = 0;
    int spitzenverdiener = -1;
    for (const CSpieler* spieler : Spieler()) {
        const CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag();
        if (!vertrag) continue;
        const auto rate = ZuInt<std::int64_t>(static_cast<double>(vertrag->GetGrundgehalt()) / teiler);
        if (m_eKaderTyp == KaderTyp::Profis) {
            BucheAusgabe(verein, GFTKategorie::GFT_SPIELERGEHAELTER_PRO_FESTGEHALT, spieler->GetId(), rate);
            if (rate > spitzengehalt) {
                spitzengehalt = rate;
                spitzenverdiener = spieler->GetId();
            }
        } else if (m_eKaderTyp == KaderTyp::Amateure) {
            BucheAusgabe(verein, GFTKategorie::GFT_SPIELERGEHAELTER_AMA_FESTGEHALT, spieler->GetId(), rate);
        } else if (IstEinsVon(m_eKaderTyp, KaderTyp::AJugend, KaderTyp::BJugend)) {
            BucheAusgabe(verein, GFTKategorie::GFT_JUGENDBEREICH_SPIELER, spieler->GetId(), rate);
        }
    }
    if (spitzenverdiener == -1 || !verein || verein->GetUserId() == -1) return;

    // A main sponsor may carry half of the top earner's salary: the sponsor's money comes in, as its support.
    const CTeam* profis = GetTeam(verein->GetProfisId());
    const CWerbevertrag* sponsor = profis ? profis->GetHauptsponsorVertragObjekt() : nullptr;
    if (sponsor && sponsor->GetZusatzleistung() == Zusatzleistung::Gehaltszuschuss)
        BucheEinnahme(verein, GFTKategorie::GFT_SPONSOR_GEHALTSZUSCHUSS, spitzenverdiener, spitzengehalt / 2);
}
