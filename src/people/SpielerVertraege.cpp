#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/Bewertung.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Vertrag.h"
#include "events/TransferEreignisse.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "statistics/StatistikInternational.h"
#include "teams/Finanzlage.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Tabelle.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

/// A new contract's share of the player's value, by age: salary, premium per point and per appearance.
struct SVertragsfaktoren {
    double gehalt, punkte, auflauf;
};

SVertragsfaktoren FaktorenFuerAlter(int alter) {
    if (alter < 22) return {0.7, 0.1, 0.2};
    if (alter <= 27) return {0.8, 0.07, 0.13};
    if (alter <= 32) return {0.65, 0.1, 0.25};
    return {0.55, 0.15, 0.3};
}

/// The fixed release fees of the classes 1 to 14.
constexpr std::array<std::uint32_t, 14> kFixeAbloesen{100000,   250000,   500000,   1000000,  2500000,
                                                      5000000,  7500000,  10000000, 12500000, 15000000,
                                                      20000000, 25000000, 30000000, 50000000};

} // namespace

CSpielerVertrag* CSpieler::CreateVertrag(int art, std::int32_t teamId, const CDatum& beginn, int option,
                                         int abloeseKlasse, int saisons) {
    // Drawing up a contract moves no club's money, league or standing: the clauses and the salary read the team's
    // financial level once.
    const CFinanzlageMerker finanzlagen;
    NVerhandlung::CVertrag angebot;
    angebot.Init(art, teamId, beginn.GetJulianisch(), saisons, m_iSpielerId);
    angebot.BaueKlauseln(true);
    CSpielerVertrag* vertrag = CSpielerVertrag::Create();
    if (!vertrag) return nullptr;
    vertrag->SetVertragsdaten(angebot);

    const CTeam* team = Finde<CTeam>(teamId);
    Kaderrolle(team);
    const double wert = static_cast<std::uint32_t>(NVerhandlung::BerechneGehaltsforderung(this, team, true));
    const int d = m_iSpielerId % 10;
    const SVertragsfaktoren f = FaktorenFuerAlter(GetAlter());
    vertrag->SetGrundgehalt(static_cast<std::uint32_t>(ZuInt<std::int64_t>(wert * f.gehalt)));
    const double punkte = static_cast<double>(ZuInt<std::int64_t>(wert * f.punkte / (3 * d + 40)));
    vertrag->SetPunktPraemie(static_cast<std::uint32_t>(ZuInt<std::int64_t>(punkte * 0.33f)));
    const double auflauf = static_cast<double>(ZuInt<std::int64_t>(wert * f.auflauf / (d + 25)));
    vertrag->SetAuflaufPraemie(static_cast<std::uint32_t>(ZuInt<std::int64_t>(auflauf * 0.33f)));

    if (option == 1) vertrag->SetSpielerOption(true);
    if (option == 2) vertrag->SetVereinOption(true);
    if (option == 3) vertrag->SetVertragsVerlaengerung(20);
    vertrag->SetVertragsende(static_cast<NVerhandlung::VertragsEnde>(3));
    vertrag->SetFixeAbloese(0);
    if (abloeseKlasse >= 1 && abloeseKlasse <= 14)
        vertrag->SetFixeAbloese(kFixeAbloesen[static_cast<std::size_t>(abloeseKlasse - 1)]);
    if (abloeseKlasse == 15) vertrag->SetVertragsende(static_cast<NVerhandlung::VertragsEnde>(0));
    if (abloeseKlasse == 16) vertrag->SetVertragsende(static_cast<NVerhandlung::VertragsEnde>(1));
    return vertrag;
}

void CSpieler::CreateHauptvertrag() {
    m_stContract.m_i32VertragHauptId = -1;
    const CSpielerVertrag* vertrag = CreateVertrag(0, m_stContract.m_i32TeamId, GetSaisonbeginn(true), 0, 0, 1);
    m_stContract.m_i32VertragHauptId = vertrag ? vertrag->GetId() : -1;
    MarkChanged(Feld::Vertrag);
}

CSpielerVertrag* CSpieler::GetHauptvertragObjekt() const {
    const std::int32_t id = m_stContract.m_i32VertragHauptId;
    if (CSpielerVertrag* vertrag = id == -1 ? nullptr : Finde<CSpielerVertrag>(id)) return vertrag;
    // A contract that has gone missing is replaced by the game at its work; this call still finds none. A look
    // finds none and changes nothing: the front end's, a save's and a load's readings, and a client's, whose contracts
    // are the server's to make and may arrive after the player.
    if (id != -1 && m_stContract.m_i32TeamId != -1 && !g_Sync.client && !CSpielArbeit::FrontendSieht())
        const_cast<CSpieler*>(this)->CreateHauptvertrag();
    return nullptr;
}

void CSpieler::HoleVertragsplaetzeVor() const {
    const auto& vertraege = Verwaltung<CSpielerVertrag>();
    for (const std::int32_t id : {m_stContract.m_i32VertragHauptId, m_stContract.m_i32VertragLeiheId})
        if (id != -1) vertraege.HoleEintragVor(id);
}

void CSpieler::HoleVertraegeVor() const {
    for (const std::int32_t id : {m_stContract.m_i32VertragHauptId, m_stContract.m_i32VertragLeiheId})
        if (const CSpielerVertrag* vertrag = id == -1 ? nullptr : Finde<CSpielerVertrag>(id)) vertrag->HoleVor();
}

CSpielerVertrag* CSpieler::GetLeihvertragObjekt() const {
    const std::int32_t id = m_stContract.m_i32VertragLeiheId;
    return id == -1 ? nullptr : Finde<CSpielerVertrag>(id);
}

CSpielerVertrag* CSpieler::GetNachfolgevertragObjekt() const {
    const std::int32_t id = m_stContract.m_i32VertragNachfolgeId;
    return id == -1 ? nullptr : Finde<CSpielerVertrag>(id);
}

CSpielerVertrag* CSpieler::GetAktuellerVertrag() const {
    return m_stContract.m_i32VertragLeiheId != -1 ? GetLeihvertragObjekt() : GetHauptvertragObjekt();
}

ISpielerVertrag* CSpieler::GetVertrag() const { return GetAktuellerVertrag(); }
ISpielerVertrag* CSpieler::GetHauptvertrag() const { return GetHauptvertragObjekt(); }
ISpielerVertrag* CSpieler::GetLeihvertrag() const { return GetLeihvertragObjekt(); }

bool CSpieler::VertragLaeuftAus() const {
    if (m_stContract.m_i32VertragNachfolgeId != -1 || m_stContract.m_i32VertragLeiheId != -1) return false;
    const CSpielerVertrag* vertrag = GetHauptvertragObjekt();
    return !vertrag || vertrag->IstAuslaufend();
}

std::uint32_t CSpieler::BerechneAbfindung(bool halb) const {
    const CSpielerVertrag* vertrag = GetAktuellerVertrag();
    if (!vertrag) return 0;
    const std::uint32_t gehalt = vertrag->GetGrundgehalt();
    if (halb) return gehalt / 2;
    // A contract whose end has already passed has no days left, not the wrapped count of an unsigned difference.
    if (vertrag->GetDatumBis() < Heute().GetJulianisch()) return gehalt;
    const std::uint32_t tage = vertrag->TageBisDatum(false);
    if (tage <= 365) return gehalt;
    // A large salary over a contract of many years stops at the most the amount holds rather than wrap to little.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(gehalt + std::uint64_t{gehalt} * (tage - 365) / 365,
                                                              std::numeric_limits<std::uint32_t>::max()));
}

void CSpieler::SetVertragsende(std::int32_t vereinId, const CDatum& ende) {
    const CVerein* verein = GetVereinObjekt();
    CSpielerVertrag* vertrag = GetAktuellerVertrag();
    if (verein && verein->GetId() == vereinId && vertrag) vertrag->SetDatumBis(ende.GetJulianisch());
}

void CSpieler::SetVertragHauptId(std::int32_t vertragId) {
    m_stContract.m_i32VertragHauptId = vertragId;
    if (vertragId != -1) {
        SetWillBleiben(true);
        MarkChanged(Feld::Flags);
        NachVertragsabschluss();
    } else {
        SetEntschaedigung(false);
        MarkChanged(Feld::Flags);
    }
    MarkChanged(Feld::Vertrag);
}

void CSpieler::SetVertragNachfolgeId(std::int32_t vertragId) {
    if (const CSpielerVertrag* alter = GetNachfolgevertragObjekt())
        if (CTeam* team = alter->GetTeamObjekt()) team->RemoveZukuenftigerSpieler(m_iSpielerId);
    m_stContract.m_i32VertragNachfolgeId = vertragId;
    MarkChanged(Feld::Vertrag);
    if (const CSpielerVertrag* neuer = GetNachfolgevertragObjekt()) {
        if (CTeam* team = neuer->GetTeamObjekt()) {
            team->AddZukuenftigerSpieler(m_iSpielerId);
            if (CSpielerVertrag* haupt = Finde<CSpielerVertrag>(m_stContract.m_i32VertragHauptId))
                haupt->ResetOptionen();
        }
    }
    MarkChanged();
}

bool CSpieler::VerlaengereVertrag(int saisons, bool option) {
    if (m_stContract.m_i32VertragNachfolgeId != -1) return false;
    CSpielerVertrag* vertrag = GetHauptvertragObjekt();
    if (!vertrag || saisons < 1) return false;
    if (option) return vertrag->Verlaengere(1);
    if (!vertrag->Verlaengere(saisons)) return false;
    NachVertragsabschluss();
    return true;
}

void CSpieler::NachVertragsabschluss() {
    CSpielerVertrag* vertrag = Finde<CSpielerVertrag>(m_stContract.m_i32VertragHauptId);
    const CTeam* team = vertrag ? vertrag->GetTeamObjekt() : nullptr;
    if (!team) return;
    if (const CLiga* liga = team->GetLigaObjekt()) vertrag->SetLigaTyp(liga->GetStufe());
    if (auto* statistik = FindeStatistik<CStatistikInternational>(-1)) statistik->PruefeTeuerstenTransfer(this);
    CVerein* verein = team->GetVereinObjekt();
    if (CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(verein))
        teile->AddVertragshistorie(m_iSpielerId, vertrag->GetId());
}

void CSpieler::UebernehmeLeihvertrag() {
    CSpielerVertrag* leihe = GetLeihvertragObjekt();
    const CSpielerVertrag* haupt = GetHauptvertragObjekt();
    // Where his main contract had gone missing, the game made a new one on the way and still found none: the new one
    // goes as the one it replaces would, or it would stay in the registry with no player pointing at it.
    const std::int32_t hauptId = haupt ? haupt->GetId() : m_stContract.m_i32VertragHauptId;
    if (!leihe) return;
    leihe->ZahleKaufpreis();
    leihe->SetIstLeihe(false);
    leihe->SetVereinOption(false);
    leihe->Verlaengere(1);
    SetVertragLeiheId(-1);
    SetVertragHauptId(-1);
    if (hauptId != -1 && hauptId != leihe->GetId()) Verwaltung<CSpielerVertrag>().Remove(hauptId);
    m_stContract.m_i32VertragHauptId = leihe->GetId();
    MarkChanged(Feld::Vertrag);
}

void CSpieler::LoescheVertraege() {
    if (const std::int32_t id = m_stContract.m_i32VertragNachfolgeId; id != -1) {
        SetVertragNachfolgeId(-1);
        Verwaltung<CSpielerVertrag>().Remove(id);
    }
    if (const std::int32_t id = m_stContract.m_i32VertragLeiheId; id != -1) {
        SetVertragLeiheId(-1);
        Verwaltung<CSpielerVertrag>().Remove(id);
    }
    if (const std::int32_t id = m_stContract.m_i32VertragHauptId; id != -1) {
        SetVertragHauptId(-1);
        Verwaltung<CSpielerVertrag>().Remove(id);
    }
}

bool CSpieler::SpieltBeiAmateuren() const {
    const CSpielerVertrag* vertrag = GetAktuellerVertrag();
    const CKader* team = vertrag ? Finde<CKader>(vertrag->GetTeamId()) : nullptr;
    return !team || team->GetKaderTyp() == KaderTyp::Amateure;
}

std::int32_t CSpieler::GetVertragsendeStatus(bool mitSaisonende) const {
    const CSpielerVertrag* vertrag = GetAktuellerVertrag();
    return vertrag ? vertrag->GetAblaufStatus(mitSaisonende) : 0;
}

std::int32_t CSpieler::BerechneJahreseinkommen(const ISpielerVertrag* vertrag) const {
    if (!vertrag) vertrag = GetAktuellerVertrag();
    if (!vertrag) return 0;
    // Summed in 64 bits and answered as the signed word it is handed out as: a salary or premiums beyond it are the
    // most that word holds, not a loss.
    std::uint64_t summe = vertrag->GetGrundgehalt();
    const auto alsEinkommen = [](std::uint64_t betrag) {
        return static_cast<std::int32_t>(
            std::min<std::uint64_t>(betrag, static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())));
    };
    const CTeam* team = GetTeamObjekt();
    const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
    if (!liga) return alsEinkommen(summe);
    const auto spiele = static_cast<std::uint32_t>(liga->GetSpieleProTeam());
    const std::int64_t rang = team->GetSpielerRang(this);
    const std::int64_t sieg = liga->GetPunkteProSieg();
    if (vertrag->GetAuflaufPraemie() > 0) summe += std::uint64_t{vertrag->GetAuflaufPraemie()} * spiele / 2;
    // He counts on the season's points less one for each team-mate stronger than he: where they are more than the
    // season's points, he counts on none, not on the wrapped count of an unsigned difference.
    const std::int64_t punkte = sieg * spiele - rang;
    if (vertrag->GetPunktPraemie() > 0 && punkte > 0)
        summe += std::uint64_t{vertrag->GetPunktPraemie()} * static_cast<std::uint64_t>(punkte);
    return alsEinkommen(summe);
}

bool CSpieler::KannGekuendigtWerden(std::uint32_t& abfindung) const {
    if (m_stContract.m_i32VertragNachfolgeId != -1 || m_stContract.m_i32VertragLeiheId != -1) return false;
    abfindung = 0;
    if (m_stDisziplinarVerstoss.eGrad != 3) return false;
    abfindung = BerechneAbfindung(false);
    return true;
}

bool CSpieler::KarriereendeNachVertrag() const {
    const CSpielerVertrag* vertrag = GetAktuellerVertrag();
    const int alter = vertrag ? GetAlter(CDatum::AusJulianisch(vertrag->GetDatumBis())) : GetAlter();
    return alter >= GetKarriereendeAlter();
}

ISpielerVertrag* CSpieler::GetNachfolgevertrag() const { return GetNachfolgevertragObjekt(); }

void CSpieler::Kuendige(std::int32_t vereinId, const CDatum& ende, bool merkmal) {
    const int tage = ende - Heute();
    if (tage <= 0) {
        SetVertragsende(vereinId, ende);
        return;
    }
    // The club makes its notice known on some day before the end.
    PlaneEreignis<CEreignisKuendigung>(Heute() + GetRandom()->RandRange(1, tage), m_iSpielerId, vereinId, ende,
                                       merkmal);
}
