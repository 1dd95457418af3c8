#include "newspaper/ZeitungVelka.h"

#include "contracts/TransferLogik.h"
#include "foundation/Archiv.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "newspaper/Themen.h"
#include "world/Saisonkalender.h"

#include <numeric>

using namespace NZeitung;

namespace {

constexpr const char* VORGABEN = "Zeitung\\Defaults.xml";
constexpr const char* DEFINITIONEN = "Zeitung\\Meldungen.xml";
constexpr int ERSTE_WOCHE_SAISONENDE = 20;
constexpr int LETZTE_WOCHE_SAISONENDE = 26;
/// The most items that one run of a group adds, whatever its count.
constexpr int MEISTE_MELDUNGEN_EINER_GRUPPE = 10000;

CZeitungVelka* g_pZeitung = nullptr;

int Saisonschluessel() { return static_cast<std::uint16_t>(GetSaisonjahr()); }

/// Last season's best five, then the promoted teams, then the rest; each by place.
bool TeamCheckReihenfolge(const CTeam* a, const CTeam* b) {
    const auto rang = [](const CTeam* team) {
        const int platz = Vorjahresplatz(team);
        return std::pair(team->IstAufsteiger() ? 1 : platz <= 4 ? 0 : 2, platz);
    };
    return rang(a) < rang(b);
}

void SammleSpielerVon(const CTeam* team, SZeitungData& daten) {
    for (CSpieler* spieler : team->Spieler()) daten.m_AusgabeIds1.push_back(spieler);
}

bool NenntEineMeldungPerPlatz(const SZeitungData& daten) {
    for (const std::vector<CMeldung>& rubrik : daten.m_Rubriken)
        if (std::any_of(rubrik.begin(), rubrik.end(), [](const CMeldung& m) { return m.NenntPerPlatz(); })) return true;
    return false;
}

template <class T>
void EntferneWiederholungen(std::vector<T>& liste) {
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
}

} // namespace

CZeitungVelka* CZeitungVelka::GetInstance() {
    if (!g_pZeitung) g_pZeitung = new CZeitungVelka;
    return g_pZeitung;
}

void CZeitungVelka::Release() { delete std::exchange(g_pZeitung, nullptr); }

CZeitungVelka::CZeitungVelka() : m_pDaten(std::make_unique<SZeitungData>()) {}

CZeitungVelka::~CZeitungVelka() = default;

void CZeitungVelka::Clear() { *m_pDaten = {}; }

void CZeitungVelka::ClearRubriken() { m_pDaten->m_Rubriken.clear(); }

void CZeitungVelka::ClearGruppen() { m_pDaten->m_Gruppen.clear(); }

bool CZeitungVelka::Init() {
    // The definitions and the issue of an issue being built stay until it is done.
    if (m_bBautAusgabe) return true;
    ClearRubriken();
    LiesDefinitionen();
    m_iSaisonDesInit = m_pDaten->m_iSaison = Saisonschluessel();
    return true;
}

void CZeitungVelka::LiesDefinitionen() {
    m_pDaten->m_iDateiCrc = ReadFileList();
    ReadDefaults(VORGABEN);
    ReadMeldungen(DEFINITIONEN);
    ReadAllConditions();
}

void CZeitungVelka::Zuruecksetzen() {
    // The issue number, the items of the last issue, each definition's use and the season's checks are those of the
    // game before, and would choose the next game's items.
    if (!m_iSaisonDesInit) return;
    Clear();
    LiesDefinitionen();
    m_pDaten->m_iSaison = *m_iSaisonDesInit;
}

void CZeitungVelka::ReadAllConditions() {
    for (auto& [name, gruppe] : m_pDaten->m_Gruppen)
        for (SMeldungData* daten : gruppe.Alle()) daten->ReadConditions();
}

std::uint32_t CZeitungVelka::GetAnzahlRubriken() const {
    return static_cast<std::uint32_t>(m_pDaten->m_Rubriken.size());
}

IMeldung* CZeitungVelka::GetMeldung(std::uint32_t rubrik, std::uint32_t index) const {
    auto& rubriken = m_pDaten->m_Rubriken;
    return rubrik < rubriken.size() && index < rubriken[rubrik].size() ? &rubriken[rubrik][index] : nullptr;
}

void CZeitungVelka::GetIndizes(std::uint32_t rubrik, std::vector<std::uint32_t>& indizes) const {
    indizes.resize(rubrik < GetAnzahlRubriken() ? m_pDaten->m_Rubriken[rubrik].size() : 0);
    std::iota(indizes.begin(), indizes.end(), 0);
}

std::uint32_t CZeitungVelka::Hash(const std::string& text) const { return Pruefsumme(text); }

template <class Archiv>
void CZeitungVelka::Felder(Archiv& a) {
    SZeitungData& d = *m_pDaten;
    a.Tag(SpielstandTag::ZeitungVelka);
    a(d.m_iSaison, d.m_iAusgabe, d.m_Rubriken, d.m_Gruppen, d.m_SaisonIds1, d.m_SaisonIds2, d.m_iDateiCrc);
}

void CZeitungVelka::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CZeitungVelka::Load(CSpielstand* spielstand) {
    // A newspaper read while an issue is being built, from the front end's answer to one of its texts, would discard
    // the items, definitions and creators that the building holds. A save being written writes the newspaper: the
    // read waits for it, and is refused on the save thread itself.
    if (m_bBautAusgabe || !GetLogik()->WarteAufSpeichern()) return spielstand->Beschaedigt();
    Clear();
    CLeser a(spielstand);
    Felder(a);
    // The game writes no more definitions than the files give, and an issue number that counts up from 0 and stays
    // at the largest that 32 bits hold: a record that holds more, or a negative number, is not one of its own. Under
    // a negative number no definition would be available for two billion issues. Its items name the world's objects
    // by their IDs, never by their places among their kind.
    a.Pruefe(m_pDaten->HaeltDieGrenzenDerDateien() && m_pDaten->m_iAusgabe >= 0 &&
             !NenntEineMeldungPerPlatz(*m_pDaten));
    if (!a.Ok()) return Clear();
    ReadDefaults(VORGABEN);
    // The saved definitions, with their usage, stand as long as the files are the same.
    if (const std::uint32_t summe = ReadFileList(); summe != m_pDaten->m_iDateiCrc) {
        m_pDaten->m_iDateiCrc = summe;
        ReadMeldungen(DEFINITIONEN);
    }
    ReadAllConditions();
}

// Running a group

std::unique_ptr<CMeldung> CZeitungVelka::CreateMeldung(SGroupData& gruppe, const Paare& extra) {
    const int ausgabe = m_pDaten->m_iAusgabe;
    std::map<std::uint8_t, std::vector<SMeldungData*>> nachPrioritaet;
    for (SMeldungData* daten : gruppe.Alle())
        if (daten->IstVerfuegbar(ausgabe)) nachPrioritaet[daten->m_pCreator->GetPrioritaet(*daten)].push_back(daten);

    for (auto& [prioritaet, liste] : nachPrioritaet) {
        std::stable_sort(liste.begin(), liste.end(), [](const SMeldungData* a, const SMeldungData* b) {
            return a->m_iLetzteAusgabe < b->m_iLetzteAusgabe;
        });
        std::rotate(liste.begin(), liste.begin() + Zufall(liste.size()), liste.end());
        for (SMeldungData* daten : liste) {
            Paare eigene;
            if (!extra.empty()) {
                eigene = daten->m_Bedingungen;
                MergePaare(extra, daten->m_Bedingungen);
                daten->ReadConditions();
            }
            daten->m_bVersucht = true;
            auto meldung = std::make_unique<CMeldung>(daten->m_Typ, gruppe.m_Name);
            const bool gelungen =
                daten->m_pCreator->SelectSubject(*daten) && daten->m_pCreator->FillMeldung(*meldung, *daten);
            if (!extra.empty()) {
                daten->m_Bedingungen = std::move(eigene);
                daten->ReadConditions();
            }
            if (!gelungen) continue;
            daten->m_iLetzteAusgabe = ausgabe;
            ++daten->m_iAnzahlDieseAusgabe;
            // A count that a savegame brings at its top stays there.
            if (daten->m_iAnzahlGesamt < INT32_MAX) ++daten->m_iAnzahlGesamt;
            // A block longer than the issue numbers reach keeps the definition out for good.
            if (daten->m_iSperre > 0) daten->m_iGesperrtBis = Auf32(std::int64_t{ausgabe} + daten->m_iSperre + 1);
            return meldung;
        }
    }
    return nullptr;
}

int CZeitungVelka::RunGruppe(std::uint32_t rubrik, const std::string& name, const Paare& extra, int limit) {
    if (rubrik >= GetAnzahlRubriken()) m_pDaten->m_Rubriken.resize(rubrik + 1);
    SGroupData* const gruppe = m_pDaten->FindeGruppe(name);
    if (!gruppe) return 0;
    if (limit == -1) limit = gruppe->m_iCount > 0 ? gruppe->m_iCount : static_cast<int>(gruppe->m_Meldungen.size());
    // A definition that may appear any number of times would otherwise fill a section until memory runs out.
    limit = std::min(limit, MEISTE_MELDUNGEN_EINER_GRUPPE);

    std::vector<CMeldung>& meldungen = m_pDaten->m_Rubriken[rubrik];
    const auto schreibe = [&](SGroupData& aus, std::size_t position) {
        const std::unique_ptr<CMeldung> meldung = CreateMeldung(aus, extra);
        if (!meldung) return false;
        aus.MarkUsed(*m_pDaten);
        meldungen.insert(meldungen.begin() + position, std::move(*meldung));
        return true;
    };
    const std::size_t anfang = meldungen.size();
    int anzahl = 0;
    while (anzahl < limit && schreibe(*gruppe, meldungen.size())) ++anzahl;

    SGroupData* const kopf =
        anzahl > 0 && !gruppe->m_Heading.empty() ? m_pDaten->FindeGruppe(gruppe->m_Heading) : nullptr;
    if (kopf && !kopf->m_bGesperrt && (kopf->m_iCount == -1 || kopf->m_iAnzahlDieseAusgabe < kopf->m_iCount))
        schreibe(*kopf, anfang);
    return anzahl;
}

// An issue

void CZeitungVelka::SammleLiga(CLiga* liga) {
    if (!liga) return;
    m_pDaten->m_AusgabeIds3.push_back(liga);
    for (CTeam* team : TeamsVon(liga)) {
        m_pDaten->m_AusgabeIds4.push_back(team);
        if (CVerein* verein = VereinVon(team)) m_pDaten->m_AusgabeIds2.push_back(verein);
        SammleSpielerVon(team, *m_pDaten);
    }
}

void CZeitungVelka::SammleThemen() {
    SZeitungData& d = *m_pDaten;
    d.m_AusgabeIds1.clear();
    d.m_AusgabeIds2.clear();
    d.m_AusgabeIds3.clear();
    d.m_AusgabeIds4.clear();
    d.m_AusgabeMap.clear();
    for (int typ = 1; typ <= ANZAHL_LAENDERTYPEN; ++typ) {
        CLand* const land = CLand::GetLandByTyp(static_cast<LaenderTyp>(typ));
        if (!land) continue;
        d.m_AusgabeMap[land->GetTyp()] = land;
        if (CTeam* nationalteam = land->GetNationalTeam(KaderTyp::Nationalteam)) {
            d.m_AusgabeIds4.push_back(nationalteam);
            SammleSpielerVon(nationalteam, d);
        }
        if (land->IstSpielbar()) SammleLiga(land->GetZweiteLiga());
    }
    if (CTeam* profis = UserProfis()) {
        d.m_AusgabeIds2.push_back(UserVerein());
        d.m_AusgabeIds4.push_back(profis);
        SammleLiga(LigaVon(profis));
        SammleSpielerVon(profis, d);
    }
    EntferneWiederholungen(d.m_AusgabeIds1);
    EntferneWiederholungen(d.m_AusgabeIds2);
    EntferneWiederholungen(d.m_AusgabeIds3);
    // Whom the items may name does not change while the issue is written: each player's club and each transfer
    // request's team are looked up here once, not again for every definition that asks.
    d.m_AusgabeLaender1.clear();
    d.m_AusgabeInForm1.clear();
    for (const CSpieler* spieler : d.m_AusgabeIds1) {
        if (spieler->HatFormLauf() || spieler->HatFormKrise()) d.m_AusgabeInForm1.push_back(d.m_AusgabeLaender1.size());
        d.m_AusgabeLaender1.push_back(LandVon(spieler->GetVereinObjekt()));
    }
    d.m_Anfragen.clear();
    for (const auto& [spielerId, anfragen] : CTransferLogik::Instance()->GetAnfragen()) {
        CSpieler* const spieler = PerId<CSpieler>(spielerId);
        CTeam* const team = spieler ? AlsVereinsteam(spieler->GetTeamObjekt()) : nullptr;
        if (team) d.m_Anfragen.push_back({spieler, team, LandVon(VereinVon(team)), LigaVon(team), anfragen});
    }

    for (auto& [name, gruppe] : d.m_Gruppen) {
        gruppe.m_iAnzahlDieseAusgabe = 0;
        gruppe.m_bAusgabeFlag = false;
        for (SMeldungData* daten : gruppe.Alle()) {
            daten->m_bVersucht = false;
            daten->m_iAnzahlDieseAusgabe = 0;
            daten->m_pCreator->Reset();
        }
    }
}

void CZeitungVelka::BeginneAusgabe() {
    if (std::exchange(m_pDaten->m_iSaison, Saisonschluessel()) != Saisonschluessel()) {
        m_pDaten->m_SaisonIds1.clear();
        m_pDaten->m_SaisonIds2.clear();
    }
    ClearRubriken();
    SammleThemen();
    // The issue number of a savegame may stand at the largest that 32 bits hold: the issues after it keep that
    // number, so that what has not yet appeared in it still can. Wrapped to a negative number, it would leave every
    // definition unavailable for two billion issues.
    if (m_pDaten->m_iAusgabe < INT32_MAX) ++m_pDaten->m_iAusgabe;
}

void CZeitungVelka::BuildAusgabe() {
    // An issue draws from the world's generator, which a save being written holds, and a server's save writes the
    // host's newspaper: the front end's issue waits for the save to end. The front end is asked for every text of
    // the issue, and its answer runs inside the building: an issue asked for there would discard the items and the
    // subjects that the building holds.
    if (m_bBautAusgabe || !GetLogik()->WarteAufSpeichern()) return;
    {
        // The creators hold the world's objects while they wait for the texts: the world is held as a command holds
        // it, so that the answer neither ends, replaces nor runs on the game, and a server's peers wait.
        const CLogik::CBefehlLaeuft haelt(*GetLogik());
        m_bBautAusgabe = true;
        SchreibeAusgabe();
        m_bBautAusgabe = false;
    }
    GetSignal()->SendeSignal(Signal::ZeitungFertig);
}

void CZeitungVelka::SchreibeAusgabe() {
    BeginneAusgabe();
    SchreibeNachrichten();
    for (const char* gruppe : {"liga_tabelle", "liga_ergebnisse", "liga_torjaeger", "liga_topscorer"})
        RunGruppe(0, gruppe);
    CLand* const heimat = UserHeimat();
    if (RunGruppe(0, "headline_fussballer_des_jahres") == 0 && heimat && heimat->GetErsteLiga())
        SchreibeTitelseite(heimat, heimat->GetErsteLiga());
    StelleLigaVor();
    RunGruppe(0, "fancorner_spielbericht");
    RunGruppe(0, "fancorner_allgemein");
}

void CZeitungVelka::SchreibeNachrichten() {
    // Other clubs make the news only where the manager's own has none.
    const int transfers = RunGruppe(0, "verein_transfer");
    const int spieler = RunGruppe(0, "verein_spieler");
    const int trainer = RunGruppe(0, "verein_trainer");
    RunGruppe(0, "aktuelles_talenthinweis");
    if (transfers == 0) RunGruppe(0, "aktuelles_transfer");
    if (spieler == 0) RunGruppe(0, "aktuelles_spieler");
    if (trainer == 0) RunGruppe(0, "aktuelles_trainer");
    RunGruppe(0, "werbung_klein");
    if (RunGruppe(0, "spieler_der_woche") > 0) RunGruppe(0, "werbung_klein");

    int ausland = 0;
    for (const char* gruppe :
         {"aktuelles_international", "aktuelles_international_spielbericht", "aktuelles_international_transfer",
          "aktuelles_international_spieler", "aktuelles_international_trainer"})
        ausland += RunGruppe(0, gruppe);
    if (ausland > 0) RunGruppe(0, "werbung_klein");
}

void CZeitungVelka::SchreibeTitelseite(CLand* heimat, CLiga* liga) {
    const int seitAuftakt = Heute() - SonntagImJuli(1);
    const Paare kontext = seitAuftakt == 0 ? Paare{{"ligaid", std::to_string(liga->GetId())}} : Paare();
    RunGruppe(0, seitAuftakt == 0 ? "headline_neuegesichter" : "headline", kontext);
    RunGruppe(0, "werbung_gross", kontext);

    const int woche = Heute().GetKalenderwoche();
    if (seitAuftakt >= 0 && (Heute() - liga->GetErsterSpieltag()) < 0)
        TeamcheckVorDerSaison(liga);
    else if (woche >= ERSTE_WOCHE_SAISONENDE && woche <= LETZTE_WOCHE_SAISONENDE)
        TeamcheckZumSaisonende(heimat, woche);
    else
        TeamcheckDerTabellenfuehrer();
}

void CZeitungVelka::SchreibeTeamcheck(CTeam* team) {
    if (!VereinVon(team)) return;
    const Paare kontext{{"verein", std::to_string(VereinVon(team)->GetId())}};
    RunGruppe(0, "heading_headline_teamcheck", kontext);
    RunGruppe(0, "headline_teamcheck", kontext);
}

void CZeitungVelka::TeamcheckVorDerSaison(CLiga* liga) {
    std::vector<CTeam*> teams = TeamsVon(liga);
    std::erase_if(teams, [this](const CTeam* team) { return Enthaelt(m_pDaten->m_SaisonIds1, team->GetId()); });
    if (teams.empty()) return;
    CTeam* const team = *std::min_element(teams.begin(), teams.end(), TeamCheckReihenfolge);
    SchreibeTeamcheck(team);
    m_pDaten->m_SaisonIds1.push_back(team->GetId());
}

/// Each week belongs to the leader of one country's second division.
void CZeitungVelka::TeamcheckZumSaisonende(CLand* heimat, int woche) {
    using enum LaenderTyp;
    Laender reihe{GER, FRA, NED, ENG, ITA, ESP};
    std::replace(reihe.begin(), reihe.end(), heimat->GetTyp(), TUR);
    reihe.insert(reihe.begin() + 2, heimat->GetTyp());
    const CLand* land = CLand::GetLandByTyp(reihe[woche - ERSTE_WOCHE_SAISONENDE]);
    if (const CLiga* liga = land ? land->GetZweiteLiga() : nullptr) SchreibeTeamcheck(liga->GetTeamAufPlatzierung(0));
}

std::vector<CTeam*> CZeitungVelka::SammleTeamcheckKandidaten() const {
    std::vector<CTeam*> kandidaten;
    for (const auto& [typ, land] : m_pDaten->m_AusgabeMap) {
        const CLiga* liga = Enthaelt(m_pDaten->m_SaisonIds2, land->GetId()) ? nullptr : land->GetErsteLiga();
        if (CTeam* erster = liga ? liga->GetTeamAufPlatzierung(0) : nullptr) kandidaten.push_back(erster);
    }
    return kandidaten;
}

void CZeitungVelka::TeamcheckDerTabellenfuehrer() {
    if (SammleTeamcheckKandidaten().empty()) m_pDaten->m_SaisonIds2.clear();
    CTeam* const team = Lose(SammleTeamcheckKandidaten());
    if (!team) return;
    SchreibeTeamcheck(team);
    m_pDaten->m_SaisonIds2.push_back(team->GetLandId());
}

void CZeitungVelka::StelleLigaVor() {
    using enum LaenderTyp;
    constexpr std::pair<LaenderTyp, const char*> LIGEN[] = {
        {GER, "vorgestellte_liga_de"}, {FRA, "vorgestellte_liga_fr"}, {ENG, "vorgestellte_liga_en"},
        {ITA, "vorgestellte_liga_it"}, {NED, "vorgestellte_liga_nl"}, {ESP, "vorgestellte_liga_sp"}};
    const CLiga* eigene = LigaVon(UserProfis());
    std::vector<const char*> gruppen;
    for (const auto& [typ, gruppe] : LIGEN) {
        const CLand* land = LandDerAusgabe(typ);
        if (eigene && land && !IstEinsVon(land->GetErsteLigaId(), -1, eigene->GetId())) gruppen.push_back(gruppe);
    }
    if (!gruppen.empty()) RunGruppe(0, gruppen[static_cast<std::uint32_t>(m_pDaten->m_iAusgabe) % gruppen.size()]);
}
