#include "world/Liga.h"

#include "clubs/Verein.h"
#include "cups/LigaRelegation.h"
#include "economy/Spielstandversion.h"
#include "foundation/Archiv.h"
#include "foundation/PackedData.h"
#include "match/Spielbericht.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikManager.h"
#include "teams/Team.h"
#include "world/Laendertabelle.h"
#include "world/Platzierung.h"
#include "world/Spielplan.h"
#include "worldgen/WeltDaten.h"

namespace {

using enum LaenderTyp;

/// The quality classes of the levels 0 to 3, and of any other.
using Qualitaet = std::array<std::uint8_t, UNTERSTE_LIGASTUFE + 2>;
constexpr Qualitaet Ueberall(std::uint8_t klasse) { return {klasse, klasse, klasse, klasse, klasse}; }

constexpr TLaendertabelle<Qualitaet>
    LIGAQUALITAET(Ueberall(1), {
                                   {{12, 6, 5, 1, 1}, {ITA}},
                                   {{12, 6, 4, 1, 1}, {ESP}},
                                   {{12, 8, 5, 3, 1}, {ENG}},
                                   {{11, 6, 4, 2, 1}, {GER}},
                                   {{10, 5, 3, 1, 1}, {FRA}},
                                   {{10, 5, 1, 1, 1}, {NED}},
                                   {{9, 4, 1, 1, 1}, {POR, TUR, GRE}},
                                   {{8, 4, 1, 1, 1}, {CZE, BEL}},
                                   {{7, 4, 1, 1, 1}, {DEN, RUS}},
                                   {{7, 3, 1, 1, 1}, {AUT, SUI}},
                                   {{6, 3, 1, 1, 1}, {POL}},
                                   {{5, 3, 1, 1, 1}, {SCO}},
                                   {Ueberall(9), {BRA}},
                                   {Ueberall(8), {ARG}},
                                   {Ueberall(7), {URU}},
                                   {Ueberall(6), {COL, MEX, YUG, SWE, CRO, USA, RSA, JPN, KOR, ISR, CAN}},
                                   {Ueberall(5), {ROM, NOR, CHI, PER, UKR, BUL, HUN, VEN}},
                                   {Ueberall(4), {SLO, FIN, SVK, BIH, LAT}},
                                   {Ueberall(3), {IRL, GEO, CYP, LTU, MOA}},
                                   {Ueberall(2), {ISL, BLR, MKD, NOI, ALB, WAL}},
                               });

bool IstLigastufe(int stufe) { return stufe >= 0 && stufe <= UNTERSTE_LIGASTUFE; }

/// The world database counts places from 1 and knows nothing of the English play-offs.
SLigaKonfig BereiteRegelnAuf(SLigaKonfig regeln, LaenderTyp land, int stufe) {
    SLigaRunde& a = regeln.m_BlockA;
    SLigaRunde& b = regeln.m_BlockB;
    if (land == ENG && stufe >= 1 && stufe <= 3) a.m_iModus = RundenModus::PlayOff;
    if (a.m_iErsterPlatz > 0) --a.m_iErsterPlatz;
    if (b.m_iErsterPlatz > 0) --b.m_iErsterPlatz;
    if (a.IstAktiv() && b.IstAktiv())
        b.m_iErsterPlatz = std::max(b.m_iErsterPlatz, a.m_iErsterPlatz + a.m_iEigeneTeams);
    return regeln;
}

/// Each slot of a league's order is free or names a place of one of its tables, and no place twice: a place named by
/// two slots would give its team two places in the final order, to be promoted, relegated, qualified and paid by
/// each, and the order would hold one team fewer.
bool SindPlatzierungenMoeglich(const std::array<SPlatzierungsSlot, CLiga::MAX_PLATZIERUNGEN>& slots) {
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        if (slot->platz == -1) continue;
        if (slot->platz < 0 || !IstEinsVon(slot->art, TabellenArt::Haupt, TabellenArt::GruppeA, TabellenArt::GruppeB,
                                           TabellenArt::Relegation))
            return false;
        if (std::find(slots.begin(), slot, *slot) != slot) return false;
    }
    return true;
}

} // namespace

CLiga::CLiga() = default;

CLiga::CLiga(CSpielstand* spielstand) { Load(spielstand); }

// A league that a network package replaced or removed may still be listed by its country.
CLiga::~CLiga() { CLand::Verlasse(this); }

CLiga* CLiga::Create() {
    CLiga* liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
    liga->MarkChanged();
    return liga;
}

void CLiga::InitAusDatenbank(const SDBLiga& datensatz) {
    m_iUebergeordneteLigaId = datensatz.m_iUebergeordneteLigaKey != 0 ? datensatz.m_iUebergeordneteLigaKey : -1;
    m_iVerbandId = datensatz.m_iVerbandKey;
    m_iStufe = datensatz.m_u8Stufe;
    m_wstrName = datensatz.m_wstrName;
    if (CLand* land = CLand::GetLandByTyp(static_cast<LaenderTyp>(datensatz.m_u8LaenderTyp))) {
        m_iLandId = land->GetId();
        land->AddLiga(this);
        land->AddLigaRegeln(m_iId, BereiteRegelnAuf(datensatz.m_stKonfig, land->GetTyp(), m_iStufe));
    }
    InitNiveau();
    m_GelbeKarten.Init(this, CWettbewerbGelbeKarten::Modus::Liga, nullptr);
    BerechneInternationalePlaetze();
    CStatistikManager::Instance()->CreateStatistik(StatistikTyp::LigaSaison, m_iId);
    CStatistikManager::Instance()->CreateStatistik(StatistikTyp::LigaEwig, m_iId);
}

void CLiga::InitNiveau() {
    const CLand* land = GetLand();
    if (!land) return;
    land->GetLigaNiveau(m_iStufe, &m_fNiveauMin, &m_fNiveauMax);
    MarkChanged();
}

float CLiga::GetNiveauMin(const IVerein* verein) const {
    return verein ? m_fNiveauMin * verein->GetFinanzFaktor() : m_fNiveauMin;
}

float CLiga::GetNiveauMax(const IVerein* verein) const {
    return verein ? m_fNiveauMax * verein->GetFinanzFaktor() : m_fNiveauMax;
}

float CLiga::NiveauMax(const CVerein& verein) const { return m_fNiveauMax * verein.FinanzFaktor(); }

void CLiga::BerechneInternationalePlaetze() {
    const CLand* land = GetLand();
    if (!land) return;
    const Kontinent kontinent = m_iStufe == 0 ? land->GetKontinent() : Kontinent::Keiner;
    int plaetze = kontinent == Kontinent::Afrika ? 1 : 0;
    if (kontinent == Kontinent::Suedamerika) plaetze = GetSuedamerikanischePlaetze(land->GetTyp());
    if (const auto* wertung = FindeStatistik<CStatistikInternational>(-1); wertung && kontinent == Kontinent::Europa) {
        for (const StartplatzArt art :
             {StartplatzArt::ChampionsLeague, StartplatzArt::CLQualifikation, StartplatzArt::UEFACup}) {
            int erster = 0;
            int anzahl = 0;
            wertung->GetStartplaetze(m_iLandId, art, &erster, &anzahl);
            plaetze += anzahl;
        }
    }
    Setze(m_u8InternationalePlaetze, plaetze);
}

int CLiga::GetLigaQualitaet(int stufe, LaenderTyp land) {
    return LIGAQUALITAET[land][IstLigastufe(stufe) ? stufe : UNTERSTE_LIGASTUFE + 1];
}

int CLiga::GetLigaQualitaet() const { return GetLigaQualitaet(m_iStufe, GetLand() ? GetLand()->GetTyp() : Keines); }

int CLiga::GetSpielklasse() const { return IstLigastufe(m_iStufe) ? m_iStufe + 1 : 0; }

int CLiga::KlasseVonStufe(int stufe) { return IstLigastufe(stufe) ? stufe + 1 : KEINE_LIGASTUFE; }

int CLiga::StufeNachAufstieg(int stufe) { return IstLigastufe(stufe) ? std::max(stufe - 1, 0) : UNTERSTE_LIGASTUFE; }

int CLiga::StufeNachAbstieg(int stufe) {
    return stufe >= 0 && stufe < UNTERSTE_LIGASTUFE ? stufe + 1 : KEINE_LIGASTUFE;
}

bool CLiga::IstDeutsch() const { return GetLand() && GetLand()->GetTyp() == GER; }

void CLiga::GetUntereLigen(std::vector<CLiga*>& ligen) const {
    ligen.clear();
    for (CLiga* liga : Verwaltung<CLiga>()) {
        if (liga->m_iUebergeordneteLigaId == m_iId) ligen.push_back(liga);
    }
}

void CLiga::SetPartnerLiga(int partnerId) {
    if (m_iPartnerLigaId == partnerId) return;
    Setze(m_iPartnerLigaId, partnerId);
    if (CLiga* partner = Finde<CLiga>(partnerId)) partner->SetPartnerLiga(m_iId);
}

void CLiga::AddRegion(int region) {
    m_viRegionen.push_back(region);
    MarkChanged();
}

bool CLiga::IstRegionZugelassen(int region) const { return m_viRegionen.empty() || Enthaelt(m_viRegionen, region); }

CTeam* CLiga::GetTeam(int index) const {
    return index >= 0 && index < GetAnzahlTeams() ? Finde<CTeam>(m_viTeamIds[index]) : nullptr;
}

void CLiga::GetTeams(std::vector<CTeam*>& teams) const {
    teams.clear();
    for (const int id : m_viTeamIds) teams.push_back(Finde<CTeam>(id));
}

void CLiga::GetTeams(std::vector<ITeam*>& teams) const {
    std::vector<CTeam*> eigene;
    GetTeams(eigene);
    teams.assign(eigene.begin(), eigene.end());
}

bool CLiga::GetUserTeams(std::vector<int>* userIds) const {
    bool gefunden = false;
    for (const int id : m_viTeamIds) {
        const CTeam* team = Finde<CTeam>(id);
        if (!team || team->GetTeamTyp() != TeamTyp::UserProfis) continue;
        gefunden = true;
        if (userIds && team->GetVereinObjekt()) userIds->push_back(team->GetVereinObjekt()->GetUserId());
    }
    return gefunden;
}

void CLiga::AddTeam(CTeam* team) {
    if (!team) return;
    // A team that the league lists already still plays here: a league that lists it twice loses one entry to a
    // promotion, which leaves the team without a league.
    team->SetLigaId(m_iId);
    if (Enthaelt(m_viTeamIds, team->GetId())) return;
    m_viTeamIds.push_back(team->GetId());
    MarkChanged();
}

bool CLiga::RemoveTeam(CTeam* team) {
    if (!team || std::erase(m_viTeamIds, team->GetId()) == 0) return false;
    team->SetLigaId(-1);
    MarkChanged();
    return true;
}

CSpielplan* CLiga::GetSpielplan() const { return Finde<CSpielplan>(m_iSpielplanId); }

CLigaRelegation* CLiga::GetRelegation() const { return m_Relegation.Get(); }

CTabelle* CLiga::GetTabelle(TabellenArt art) const {
    if (static_cast<std::size_t>(art) < m_aiTabellenIds.size()) return Finde<CTabelle>(m_aiTabellenIds[Zahl(art)]);
    const CLigaRelegation* relegation = art == TabellenArt::Relegation ? GetRelegation() : nullptr;
    return relegation ? relegation->GetTabelle() : nullptr;
}

bool CLiga::NenntTabelle(int tabellenId) const { return tabellenId != -1 && Enthaelt(m_aiTabellenIds, tabellenId); }

bool CLiga::HatNurHaupttabelle() const {
    using enum TabellenArt;
    return m_aiTabellenIds[Zahl(Haupt)] != -1 && m_aiTabellenIds[Zahl(GruppeA)] == -1 &&
           m_aiTabellenIds[Zahl(GruppeB)] == -1 && !GetTabelle(Relegation);
}

void CLiga::GetSpiele(std::vector<CSpielbericht*>& spiele) const {
    spiele.clear();
    for (const int id : m_viSpielberichtIds) {
        if (CSpielbericht* spiel = Finde<CSpielbericht>(id)) spiele.push_back(spiel);
    }
}

void CLiga::GetSpiele(std::vector<ISpielbericht*>& spiele) const {
    std::vector<CSpielbericht*> berichte;
    GetSpiele(berichte);
    spiele.assign(berichte.begin(), berichte.end());
}

CStatistikLigaSaison* CLiga::GetStatistikLigaSaison() const { return FindeStatistik<CStatistikLigaSaison>(m_iId); }

CStatistikLigaEwig* CLiga::GetStatistikLigaEwig() const { return FindeStatistik<CStatistikLigaEwig>(m_iId); }

IStatistikLigaSaison* CLiga::GetStatistikSaison() const { return GetStatistikLigaSaison(); }

IStatistikLigaEwig* CLiga::GetStatistikEwig() const { return GetStatistikLigaEwig(); }

const std::vector<SHistorischeZeile>* CLiga::GetHistorischeTabelle(int saison, TabellenArt art) const {
    const CStatistikLigaEwig* statistik = GetStatistikLigaEwig();
    return statistik ? statistik->GetHistorischeTabelle(saison, art) : nullptr;
}

int CLiga::GetTerminTyp() const { return CSpielTermine::LIGASPIELTAG; }

int CLiga::GetTerminArt(const CDatum& datum) const {
    const CSpielplan* plan = GetSpielplan();
    return plan ? plan->GetTermine().GetArt(static_cast<int>(datum.GetJulianisch())) : 0;
}

int CLiga::GetStartZweiteRunde() const {
    const CSpielplan* plan = GetSpielplan();
    if (!m_bSaisonLaeuft || !plan) return -1;
    const int a = plan->GetStartGruppeA();
    const int b = plan->GetStartGruppeB();
    return a == -1 ? b : b == -1 ? a : std::min(a, b);
}

int CLiga::GetAnzahlSpieltage(bool gesamt) const {
    if (gesamt) return m_u8AnzahlSpieltage;
    // Of two partners, the first holds their decider.
    const CLiga* partner = m_iPartnerLigaId < m_iId ? Finde<CLiga>(m_iPartnerLigaId) : nullptr;
    const CSpielplan* plan = (partner ? partner : this)->GetSpielplan();
    return plan && plan->GetSpieltageHauptrunde() != -1 ? plan->GetSpieltageHauptrunde() : m_u8AnzahlSpieltage;
}

bool CLiga::IstSaisonBeendet() const {
    const CLigaRelegation* relegation = GetRelegation();
    return relegation ? relegation->GetAktuelleRunde() >= relegation->GetAnzahlRunden() : GetRestspieltage() <= 0;
}

int CLiga::GetVorgabeSpieltage() const {
    const CLand* land = GetLand();
    return land ? land->GetLigaSpieltage(m_iId) : 0;
}

int CLiga::GetVorgabeTeams() const { return GetLand() ? GetLand()->GetLigaTeamzahl(m_iId) : 0; }

int CLiga::GetAnzahlAbstiegsplaetze() const { return GetLand() ? GetLand()->GetAbgaenge(m_iId, true) : 0; }

int CLiga::GetAnzahlAufstiegsplaetze() const { return GetLand() ? GetLand()->GetAufsteigerzahlMitRelegation(this) : 0; }

SLigaRunde CLiga::GetZusatzrunde(TabellenArt art) const {
    return GetLand() ? GetLand()->GetZusatzrunde(m_iId, art == TabellenArt::GruppeA) : SLigaRunde();
}

int CLiga::GetSpieleProTeam() const {
    const CLand* land = GetLand();
    if (!land) return 0;
    return land->GetSpieltageDerRunde(m_iId, TabellenArt::Haupt) +
           (land->GetSpieltageDerRunde(m_iId, TabellenArt::GruppeA) +
            land->GetSpieltageDerRunde(m_iId, TabellenArt::GruppeB)) /
               2;
}

template <class Archiv>
void CLiga::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Liga);
    a(m_GelbeKarten, m_iId, m_iLandId, m_iVerbandId, m_wstrName, m_datErsterSpieltag, m_datSaisonende,
      m_datWinterpauseBeginn, m_datWinterpauseEnde);
    a(m_u8AnzahlSpieltage, m_u8Reserviert, m_bSpielerlimitAktiv, m_u8Spielerlimit1, m_u8Spielerlimit2,
      m_u8AktuellerSpieltag, m_iSpielplanId, m_iStufe);
    a(m_u8Dopingzaehler, m_iUebergeordneteLigaId, m_s8PunkteProSieg, m_bSaisonLaeuft, m_iPartnerLigaId,
      m_bStelltMeister);
    a(m_viRegionen, m_viTeamIds, m_viSpielberichtIds, m_fNiveauMin, m_fNiveauMax, m_u8InternationalePlaetze,
      m_u8Zyklus);
    a(m_aiTabellenIds, m_Relegation, m_u8Platzkorrektur, m_u8ErledigtePaarungen);
    a.Pruefe(m_iStufe >= 0 && m_iStufe <= KEINE_LIGASTUFE);
    // The conference counter runs 3, 2, 1: from 0 it would wrap and no election would come for 255 seasons.
    a.Pruefe(m_u8Zyklus >= 1 && m_u8Zyklus <= 3);
    a.Pruefe(m_u8Platzkorrektur <= MAX_PLATZKORREKTUR);
    // The matchdays are counted from 0 up to the season's number, where the season is over: one beyond it names no
    // matchday of the plan, so that the league would play no more matches and never close its season.
    a.Pruefe(m_u8AktuellerSpieltag <= m_u8AnzahlSpieltage);
    // A win is worth three points in every league; what a team can still reach is reckoned with it.
    a.Pruefe(m_s8PunkteProSieg == 3);
    // Each season set-up drops the groups' tables of the season before: a group that named the main table would
    // take it with it.
    for (std::size_t i = 0; i < m_aiTabellenIds.size(); ++i) {
        const auto weitere = std::span(m_aiTabellenIds).subspan(i + 1);
        a.Pruefe(m_aiTabellenIds[i] == -1 || !Enthaelt(weitere, m_aiTabellenIds[i]));
    }
    // The slots as the last matchday or season set-up left them: between the season's end and the next start the
    // tables no longer give them back.
    if (!a.Strom()->IsNetworkPackage() && MitVersion(a, VERSION_MIT_RUNDENSTAND)) {
        for (SPlatzierungsSlot& slot : m_astPlatzierung) a(slot.art, slot.platz);
        a.Pruefe(SindPlatzierungenMoeglich(m_astPlatzierung));
    }
}

void CLiga::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CLiga::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // A table is one league's: the other's season set-up would drop it. A network package may replace this league
    // before another's that has since taken a freed ID, so only a savegame is held to it.
    if (!spielstand->IsNetworkPackage()) {
        for (const CLiga* andere : Verwaltung<CLiga>()) {
            if (andere->GetId() == m_iId) continue;
            for (const int id : m_aiTabellenIds) a.Pruefe(!andere->NenntTabelle(id));
        }
    }
    if (!a.Ok()) return;
    if (g_Sync.client) AktualisierePlatzierung(true);
    m_vecFestePlaetze.clear();
    if (CLand* land = GetLand()) land->AddLiga(this);
}
