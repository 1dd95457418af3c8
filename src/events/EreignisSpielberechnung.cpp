#include "events/EreignisSpielberechnung.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "economy/Spielstandversion.h"
#include "foundation/PackedData.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Aufstellung.h"
#include "match/SpielberechnungLogik.h"
#include "match/Spielbericht.h"
#include "match/TaktikAssistent.h"
#include "network/Zorna.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "spielkern/befehle/SpielberechnungBefehle.h"
#include "stadium/Stadion.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Tabelle.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

namespace {

constexpr int kMindestspieler = 7;
constexpr int kAbnutzungProSpiel = 2;

CEreignisSpielberechnung* g_pLaufend = nullptr;
std::vector<std::unique_ptr<CSpielberechnungLogik>> g_vLiveEngines;

CUser* UserDerProfis(const CTeam* team) {
    return team && team->GetTeamTyp() == TeamTyp::UserProfis && team->GetVereinObjekt()
               ? team->GetVereinObjekt()->GetUserObjekt()
               : nullptr;
}

/// False when the side has too few players and loses by forfeit.
/// A player who may not play the match, banned for it, hurt or away, leaves the eleven and the bench of a human
/// manager's team at its kick-off: the match day's check took him off them, but a savegame may bring him in again,
/// and he would play. A computer team picks its line-up again instead: a hearing on the match day may have banned one
/// of its players after the line-up was made.
void NimmNichtEinsatzbereiteHeraus(CSpielbericht& spiel, CTeam& team) {
    CAufstellung* const aufstellung = team.GetAufstellungObjekt();
    if (!aufstellung) return;
    const auto einsatzbereit = [&](int id) {
        const CSpieler* const spieler = id == -1 ? nullptr : Finde<CSpieler>(id);
        return !spieler ||
               spieler->IstEinsatzbereit(spiel.GetWettbewerbId(), spiel.GetArt(), Zahl(team.GetKaderKlasse()));
    };
    if (team.GetTeamTyp() == TeamTyp::Computer) {
        bool alleBereit = true;
        for (int platz = 0; platz < CAufstellung::kElf; ++platz)
            alleBereit = alleBereit && einsatzbereit(aufstellung->GetSpieler(platz));
        for (int platz = 0; platz < CAufstellung::kBankplaetze; ++platz)
            alleBereit = alleBereit && einsatzbereit(aufstellung->GetErsatzspieler(platz));
        if (alleBereit) return;
        CTaktikAssistent::StelleNeuAuf(&spiel, &team);
    }
    for (int platz = 0; platz < CAufstellung::kElf; ++platz)
        if (!einsatzbereit(aufstellung->GetSpieler(platz))) aufstellung->SetSpieler(platz, -1);
    for (int platz = 0; platz < CAufstellung::kBankplaetze; ++platz)
        if (!einsatzbereit(aufstellung->GetErsatzspieler(platz))) aufstellung->SetErsatzspieler(platz, -1);
    // Nor does he mark a man of the opponent from the stands.
    CVereinsbestandteileUser* const teile = team.GetUserBestandteile();
    if (!teile) return;
    std::vector<std::pair<std::int32_t, std::int32_t>> ohneSpiel;
    std::ranges::copy_if(teile->GetPaare(), std::back_inserter(ohneSpiel), [&](const auto& paar) {
        return team.EnthaeltSpieler(paar.first) && !einsatzbereit(paar.first);
    });
    for (const auto& [bewacher, gegenspieler] : ohneSpiel) teile->RemovePaar(bewacher, gegenspieler);
}

bool BereiteSeiteVor(CSpielbericht& spiel, int seite, CTeam& team, std::map<std::int32_t, CSpielbericht*>& userSpiele) {
    NimmNichtEinsatzbereiteHeraus(spiel, team);
    CUser* const user = UserDerProfis(&team);
    if (user) user->SichereAufstellung();
    // The eleven's places are read below for their team parts, for the first time since the line-up was made: asking
    // for them at this point lets them arrive while the line-up is counted.
    if (const CAufstellung* aufstellung = team.GetAufstellungObjekt())
        for (int platz = 0; platz < CAufstellung::kElf; ++platz)
            __builtin_prefetch(&aufstellung->System().Position(platz));
    if (team.GetAnzahlAufgestellte() < kMindestspieler) {
        spiel.WerteKampflos(seite == 0);
        return false;
    }
    CAufstellung& aufstellung = *team.GetAufstellungObjekt();
    for (const int spielerId : team.SpielerIds()) {
        const int platz = aufstellung.GetIndex(spielerId);
        if (platz >= 0 && platz < CAufstellung::kElf)
            spiel.AddAufstellungseintrag(seite, spielerId, aufstellung.System().Position(platz).GetMannschaftsteil());
    }
    if (user) {
        userSpiele[user->GetId()] = &spiel;
        AddiereBegrenzt(user->m_u8Abnutzung, kAbnutzungProSpiel);
        user->m_iLetztesSpielId = spiel.GetId();
        user->MarkChanged();
        for (int platz = 0; platz < CAufstellung::kElf; ++platz) {
            if (!team.GetSpielerAufPosition(platz)) aufstellung.System().Position(platz).SetLeerhalten(true);
        }
    }
    if (spiel.GetArt() == SpielTyp::Liga) team.MerkeTabellenplaetze();
    return true;
}

CStadion* SichereStadion(CSpielbericht& spiel, const CTeam& heim) {
    if (CStadion* stadion = Finde<CStadion>(spiel.GetStadionId())) return stadion;
    const CLand* const land = heim.GetLand() ? heim.GetLand() : Verwaltung<CLand>().GetAt(0);
    if (!land) return nullptr;
    CStadion* stadion = Finde<CStadion>(land->GetNationalstadion());
    if (!stadion) stadion = CLand::ErzeugeNationalstadion(land->GetTyp());
    if (stadion) spiel.SetStadionId(stadion->GetId());
    return stadion;
}

/// The weather of a match is that of the country where its stadium stands: the country of the stadium's club, or the
/// country that a national stadium belongs to, which hosts finals and tournaments of teams from elsewhere.
const ILand* LandDesStadions(const CStadion& stadion, const CTeam& heim) {
    if (const CVerein* verein = stadion.GetVereinObjekt(); verein && verein->GetLand()) return verein->GetLand();
    if (const CLand* land = CLand::GetLandByTyp(static_cast<LaenderTyp>(stadion.GetLandKennung()))) return land;
    return heim.GetLand();
}

void ZaehleZuschauer(CSpielbericht& spiel, CStadion& stadion, const CTeam& heim, const CTeam& gast) {
    CVerein* const besitzer = stadion.GetVereinObjekt();
    auto* const teile = besitzer && !besitzer->IstComputer() && besitzer->GetProfisId() == heim.GetId()
                            ? GetVereinsbestandteileUser(besitzer)
                            : nullptr;
    // In the order of the ticket counters: categories 4, 2, 5, 3 and 6.
    std::array<int, 5> karten{};
    if (const SSpieltagseintrag* vorverkauf = teile ? teile->GetNaechsterSpieltagseintrag() : nullptr) {
        if (vorverkauf->m_iArt == Zahl(SpielTyp::Liga)) {
            karten = {stadion.GetDauerkartenKat4(), stadion.GetDauerkartenKat2(), stadion.GetDauerkartenKat5(),
                      stadion.GetDauerkartenKat3(), stadion.GetDauerkartenKat6()};
        }
        for (std::size_t i = 0; i < karten.size(); ++i) AddiereBegrenzt(karten[i], vorverkauf->m_aiVerkauft[i]);
        spiel.SetZuschauer5(vorverkauf->m_iZuschauerHeim);
        spiel.SetZuschauer6(vorverkauf->m_iZuschauerGast);
    } else {
        stadion.BerechneZuschauer(spiel.GetArt(), spiel.GetWettbewerbId(), &heim, &gast, false, false, 100.0f, nullptr);
        karten = {stadion.GetZuschauerKat4(), stadion.GetZuschauerKat2(), stadion.GetZuschauerKat5(),
                  stadion.GetZuschauerKat3(), stadion.GetZuschauerKat6()};
        spiel.SetZuschauer5(stadion.GetZuschauerHeim());
        spiel.SetZuschauer6(stadion.GetZuschauerGast());
    }
    spiel.SetZuschauer1(karten[0]);
    spiel.SetZuschauer3(karten[1]);
    spiel.SetZuschauer0(karten[2]);
    spiel.SetZuschauer2(karten[3]);
    spiel.SetZuschauer4(karten[4]);
    // The five counts hold three bytes each: a hundred times their sum needs more than an int, and a ground filled
    // past what the byte holds shows it full to the top rather than wrapped to a nearly empty one.
    const int plaetze = stadion.GetKapazitaet(true);
    spiel.SetAuslastung(plaetze > 0 ? Begrenzt<std::uint8_t>(std::int64_t{spiel.GetZuschauer()} * 100 / plaetze)
                                    : std::uint8_t{0});
}

CSpielberechnungLogik* EngineVon(std::int32_t spielId) {
    for (const auto& engine : g_vLiveEngines) {
        if (engine->GetSpielbericht() && engine->GetSpielbericht()->GetId() == spielId) return engine.get();
    }
    return nullptr;
}

void SetzePause(bool pause) {
    for (const auto& engine : g_vLiveEngines) engine->SetPause(pause);
}

std::int32_t Wechsle(CSpielberechnungLogik& engine, const SLiveWechsel& wechsel) {
    std::int32_t raus = wechsel.spielerA;
    std::int32_t rein = wechsel.spielerB;
    if (raus == -1 ? engine.FindeSpielerSpieldaten(rein) != nullptr : !engine.FindeSpielerSpieldaten(raus))
        std::swap(raus, rein);
    // One who comes on without a partner takes an empty place: the player on a place stays on it unless he leaves.
    if (raus == -1 && rein != -1) {
        const int seite = engine.SeiteDesSpielers(rein, true);
        const CTeam* const team = seite == -1 ? nullptr : engine.GetSpielbericht()->GetTeam(seite);
        const CAufstellung* const aufstellung = team ? team->GetAufstellungObjekt() : nullptr;
        const int besetzt = aufstellung ? aufstellung->GetSpieler(wechsel.position) : -1;
        if (besetzt != -1 && engine.FindeSpielerSpieldaten(besetzt)) return Zahl(WechselErgebnis::ZuVieleSpieler);
    }
    // A player who has left the pitch does not come on again; a change that the match declines is refused as one
    // with no room on the pitch: the front end is never told "done" for a change that did not happen.
    constexpr std::int32_t kAbgelehnt = Zahl(WechselErgebnis::ZuVieleSpieler);
    if (rein != -1 && engine.GetSpielbericht()->HatPlatzVerlassen(rein)) return kAbgelehnt;
    // Nor does one who stands on the pitch: he would stand on two places of the eleven.
    const auto inDerElf = [&engine](std::int32_t id) {
        return std::ranges::any_of(std::array{0, 1}, [&](int seite) {
            const CTeam* const team = engine.GetSpielbericht()->GetTeam(seite);
            return team && team->GetAufstellungObjekt()->IstInStartelf(id);
        });
    };
    if (rein != -1 && (engine.FindeSpielerSpieldaten(rein) || inDerElf(rein))) return kAbgelehnt;
    // A side brings on no more players than the match allows it changes; one who leaves without a partner uses none.
    if (const int seite = rein == -1 ? -1 : engine.SeiteDesSpielers(rein, true);
        seite != -1 && !engine.GetSpielbericht()->KannWechseln(seite))
        return kAbgelehnt;
    const std::int32_t ergebnis = wechsel.spielerA == -1 && rein == -1 ? 0 : Zahl(engine.Wechsel(raus, rein));
    if (ergebnis == 0 && engine.FuehreWechselAus(NSpielberechnung::WechselGrund_e::Angeordnet, raus, rein,
                                                 raus == -1 ? wechsel.position : -1) == -1)
        return kAbgelehnt;
    return ergebnis;
}

void SendeOhneFreigabe(CZornaEvent paket) { GetSignal()->SendeSignalPaket(paket); }

} // namespace

CEreignisSpielberechnung::CEreignisSpielberechnung() = default;
CEreignisSpielberechnung::CEreignisSpielberechnung(const CDatum& datum) : TEreignis(datum) {}

CEreignisSpielberechnung::~CEreignisSpielberechnung() {
    if (g_pLaufend != this) return;
    g_pLaufend = nullptr;
    g_vLiveEngines.clear();
}

void CEreignisSpielberechnung::Load(CSpielstand* spielstand) {
    TEreignis::Load(spielstand);
    if (m_eZustand > Zustand::Aufteilen) spielstand->Beschaedigt();
    m_bUnterbrochen = m_eZustand != Zustand::Start && !m_bLaufGeladen;
    // The calculation goes on where it stood, and the front end's commands reach its live matches again.
    if (m_bLaufGeladen && m_eZustand != Zustand::Start && spielstand->Ok()) {
        g_pLaufend = this;
        g_vLiveEngines = std::move(m_vGeladeneEngines);
        CSpielberechnungLogik::SetGesendeteMinute(m_iGeladeneMinute);
    }
    m_vGeladeneEngines.clear();
}

bool CEreignisSpielberechnung::MitLauf(const CSpielstand* strom) {
    return !strom->IsNetworkPackage() && GetLogik()->GetSpielstandVersion() >= VERSION_MIT_LIVESTAND;
}

void CEreignisSpielberechnung::SchreibeLauf(CSchreiber& a) {
    a(m_vSofort, m_vLive, m_vVerfolgt, m_bUserSpielt, m_bLiveGemeldet);
    // Only the running calculation has engines.
    const auto engines =
        g_pLaufend == this ? std::span(g_vLiveEngines) : std::span<std::unique_ptr<CSpielberechnungLogik>>();
    a.Anzahl(engines.size());
    for (const auto& engine : engines) {
        std::int32_t spielId = engine->GetSpielbericht() ? engine->GetSpielbericht()->GetId() : -1;
        a(spielId);
        engine->SchreibeZustand(a);
    }
    if (MitVersion(a, VERSION_MIT_GESENDETER_MINUTE)) {
        std::int32_t minute = g_pLaufend == this ? CSpielberechnungLogik::GetGesendeteMinute() : -1;
        a(minute);
    }
}

void CEreignisSpielberechnung::LiesLauf(CLeser& a) {
    a(m_vSofort, m_vLive, m_vVerfolgt, m_bUserSpielt, m_bLiveGemeldet);
    // The day is split once into the matches computed at once and the live ones, each match into one of them; before
    // that both are empty. The next match to compute at once is at most the one past the last.
    const bool geteilt = m_eZustand >= Zustand::Sofort && m_eZustand <= Zustand::Abschluss;
    a.Pruefe(JedesSpielEinmal({&m_vSofort, &m_vLive}) && JedesSpielEinmal({&m_vVerfolgt}) &&
             (geteilt || (m_vSofort.empty() && m_vLive.empty())) && m_u32Naechstes <= m_vSofort.size());
    const std::size_t anzahl = a.Anzahl(0, sizeof(std::int32_t));
    // Each live match has its engine while they run, and none before; after them at most one each is left.
    a.Pruefe(m_eZustand == Zustand::Live                                           ? anzahl == m_vLive.size()
             : m_eZustand == Zustand::LiveEnde || m_eZustand == Zustand::Abschluss ? anzahl <= m_vLive.size()
                                                                                   : anzahl == 0);
    m_vGeladeneEngines.clear();
    // Each engine's match is looked up among the live ones, sorted once, and marked as having its engine: a savegame
    // of thousands of live matches and engines is read in time in proportion to them.
    std::vector<std::int32_t> live = m_vLive;
    std::ranges::sort(live);
    std::vector<bool> mitEngine(live.size());
    for (std::size_t i = 0; i < anzahl && a.Ok(); ++i) {
        std::int32_t spielId = -1;
        a(spielId);
        CSpielbericht* const spiel = Finde<CSpielbericht>(spielId);
        const auto platz = static_cast<std::size_t>(std::ranges::lower_bound(live, spielId) - live.begin());
        a.Pruefe(spiel != nullptr && platz < live.size() && live[platz] == spielId && !mitEngine[platz]);
        if (!a.Ok()) break;
        mitEngine[platz] = true;
        m_vGeladeneEngines.emplace_back(std::make_unique<CSpielberechnungLogik>())->LiesZustand(a, spiel);
    }
    // A step announces the minute that its match stands on, which is one of a match's minutes or none yet.
    m_iGeladeneMinute = -1;
    if (MitVersion(a, VERSION_MIT_GESENDETER_MINUTE) && a.Ok()) {
        a(m_iGeladeneMinute);
        a.Pruefe(m_iGeladeneMinute >= -1 && m_iGeladeneMinute <= std::numeric_limits<std::uint8_t>::max());
    }
    m_bLaufGeladen = a.Ok();
}

bool CEreignisSpielberechnung::JedesSpielEinmal(std::initializer_list<const std::vector<std::int32_t>*> listen) {
    std::vector<std::int32_t> ids;
    for (const std::vector<std::int32_t>* liste : listen) ids.insert(ids.end(), liste->begin(), liste->end());
    std::ranges::sort(ids);
    return std::ranges::adjacent_find(ids) == ids.end() &&
           std::ranges::all_of(ids, [](std::int32_t id) { return Finde<CSpielbericht>(id) != nullptr; });
}

bool CEreignisSpielberechnung::NurSpieleVon(const std::vector<std::int32_t>& heutige) const {
    std::vector<std::int32_t> sortiert = heutige;
    std::ranges::sort(sortiert);
    const auto heute = [&sortiert](std::int32_t id) { return std::ranges::binary_search(sortiert, id); };
    return std::ranges::all_of(m_vSofort, heute) && std::ranges::all_of(m_vLive, heute) &&
           std::ranges::all_of(m_vVerfolgt, heute);
}

bool SpielberechnungNurVon(const std::vector<std::int32_t>& heutige) {
    return !g_pLaufend || g_pLaufend->NurSpieleVon(heutige);
}

std::unique_ptr<CEreignis> CEreignisSpielberechnung::GetFolgeEreignis() {
    return std::make_unique<CEreignisSpielberechnung>((GetDatum() + 1).MitOrdnung(20));
}

bool CEreignisSpielberechnung::Execute() {
    if (m_bFertig) return false;
    if (m_bUnterbrochen) NimmWiederAuf();
    switch (m_eZustand) {
    case Zustand::Start: return Starte();
    case Zustand::Aufteilen: TeileAuf(); break;
    case Zustand::Sofort: BerechneNaechstes(); break;
    case Zustand::Live: {
        bool alleVorbei = true;
        for (const auto& engine : g_vLiveEngines) alleVorbei &= engine->Schritt();
        if (alleVorbei) m_eZustand = Zustand::LiveEnde;
        break;
    }
    case Zustand::LiveEnde:
        m_eZustand = Zustand::Abschluss;
        if (std::exchange(m_bLiveGemeldet, false)) SendeOhneFreigabe(CZornaEvent(Signal::LiveBeendet));
        break;
    case Zustand::Abschluss: SchliesseAb(); break;
    }
    return !m_bFertig;
}

bool CEreignisSpielberechnung::Starte() {
    const std::vector<CSpielbericht*> spiele = GetLogik()->GetHeutigeSpiele();
    if (spiele.empty()) {
        GetLogik()->LeereHeutigeSpiele();
        return false;
    }
    g_pLaufend = this;
    m_u32Naechstes = 0;
    std::map<std::int32_t, CSpielbericht*> userSpiele;
    {
        // Every league team reads its places in five views: the tables pass through the same orders again.
        const CTabellenMerker tabellen;
        for (CSpielbericht* spiel : spiele) BereiteSpielVor(spiel, userSpiele);
    }
    m_bUserSpielt = !userSpiele.empty();
    Verfolge(spiele, userSpiele);
    m_eZustand = Zustand::Aufteilen;
    for (const auto& [userId, spiel] : userSpiele) {
        SendeAnUser(Signal::SpielBeginnt, userId, spiel->GetId());
        if (const CUser* user = GetUser(userId)) spiel->SetAnzeige(static_cast<SpielAnzeige>(user->m_iAssistentenwert));
    }
    return true;
}

void CEreignisSpielberechnung::Verfolge(const std::vector<CSpielbericht*>& spiele,
                                        std::map<std::int32_t, CSpielbericht*>& userSpiele) {
    // A manager follows his own team's match, else the first of the day's matches that he has marked.
    for (const CUser* user : AlleUser()) {
        for (CSpielbericht* spiel : spiele) {
            if (spiel->HatSpielerStatus2(user->GetId())) userSpiele.emplace(user->GetId(), spiel);
        }
    }
    for (const auto& [userId, spiel] : userSpiele) {
        if (!Enthaelt(m_vVerfolgt, spiel->GetId())) m_vVerfolgt.insert(m_vVerfolgt.begin(), spiel->GetId());
    }
}

// A savegame of an older version holds neither the lists, the flags nor the engines. Who plays today and what he
// follows are found again from the day's matches: each manager's team's match is his last one, and the marks stand in
// the matches. A calculation saved before the live matches began splits the day again as it did, which reads nothing
// but the day's matches, their views and the followed ones, and goes on where it stood; what a live match had computed
// is lost with its engine, so every match that is not over is then computed anew at once.
void CEreignisSpielberechnung::NimmWiederAuf() {
    m_bUnterbrochen = false;
    g_pLaufend = this;
    const std::vector<CSpielbericht*> spiele = GetLogik()->GetHeutigeSpiele();
    std::map<std::int32_t, CSpielbericht*> userSpiele;
    for (const CUser* user : AlleUser()) {
        for (CSpielbericht* spiel : spiele) {
            if (spiel->GetId() == user->m_iLetztesSpielId) userSpiele.emplace(user->GetId(), spiel);
        }
    }
    m_bUserSpielt = !userSpiele.empty();
    Verfolge(spiele, userSpiele);
    if (m_eZustand == Zustand::Aufteilen) return;
    if (m_eZustand == Zustand::Sofort) {
        TeileAuf();
        return;
    }
    for (CSpielbericht* spiel : spiele) {
        if (spiel->IsErgebnisFest() || spiel->IsGewertet()) continue;
        spiel->VerwirfEreignisse();
        spiel->SetLiveBerechnung(false);
        spiel->SetAnzeige(SpielAnzeige::Ergebnis);
        m_vSofort.push_back(spiel->GetId());
    }
    m_u32Naechstes = 0;
    m_eZustand = Zustand::Sofort;
}

void CEreignisSpielberechnung::TeileAuf() {
    const CSpielbericht* gezeigt = nullptr;
    for (const std::int32_t id : m_vVerfolgt) {
        const CSpielbericht* const spiel = Finde<CSpielbericht>(id);
        if (!gezeigt && spiel && spiel->GetAnzeige() == SpielAnzeige::Live) gezeigt = spiel;
    }
    for (CSpielbericht* spiel : GetLogik()->GetHeutigeSpiele()) {
        bool live =
            gezeigt ? GetSpielGruppe(spiel) == GetSpielGruppe(gezeigt) : spiel->GetAnzeige() == SpielAnzeige::Live;
        if (g_Sync.server) live = UserDerProfis(spiel->GetTeam1()) || UserDerProfis(spiel->GetTeam2());
        if (live || g_Sync.server) {
            spiel->SetLiveBerechnung(live);
            spiel->SetAnzeige(live ? SpielAnzeige::Live : SpielAnzeige::Ergebnis);
        }
        (live ? m_vLive : m_vSofort).push_back(spiel->GetId());
    }
    m_eZustand = Zustand::Sofort;
}

void CEreignisSpielberechnung::BerechneNaechstes() {
    if (m_u32Naechstes < m_vSofort.size()) {
        BerechneSpielSofort(Finde<CSpielbericht>(m_vSofort[m_u32Naechstes++]));
        return;
    }
    for (const std::int32_t id : m_vLive) {
        if (CSpielbericht* spiel = Finde<CSpielbericht>(id))
            g_vLiveEngines.emplace_back(std::make_unique<CSpielberechnungLogik>())->Init(spiel, false);
    }
    m_bLiveGemeldet = !g_vLiveEngines.empty();
    m_eZustand = m_bLiveGemeldet ? Zustand::Live : Zustand::LiveEnde;
    if (m_bLiveGemeldet) SendeAnUser(Signal::LiveBeginnt, kAnAlle);
}

void CEreignisSpielberechnung::SchliesseAb() {
    m_bFertig = true;
    WerteSpieleAus();
    g_vLiveEngines.clear();
    g_pLaufend = nullptr;
    GetLogik()->LeereHeutigeSpiele();
    if (!m_bUserSpielt) return;

    CZornaEvent nachDemSpiel = Signalpaket(Signal::NachDemSpiel, kAnAlle, m_vVerfolgt);
    for (const std::int32_t id : m_vVerfolgt) {
        const CSpielbericht* const spiel = Finde<CSpielbericht>(id);
        if (!spiel) continue;
        for (const CVerein* verein : {spiel->GetVerein1(), spiel->GetVerein2()}) {
            if (verein) nachDemSpiel.AddEmpfaenger(verein->GetUserId());
        }
    }
    // For the managers of the clubs that played: when none is left (he who followed his team has just left it),
    // it is nobody's news, and a packet that names nobody would be every manager's.
    if (!nachDemSpiel.m_aiEmpfaenger.empty()) ::GetSignal()->PlaneSignalZurStunde(nachDemSpiel, 21);
    ::GetSignal()->PlaneSignalZurStunde(Signalpaket(Signal::Spieltagsergebnisse, kAnAlle, m_vVerfolgt), 22);
    ::GetSignal()->PlaneSignalZurStunde(Signalpaket(Signal::Spieltagstabellen, kAnAlle, m_vVerfolgt), 23);
}

bool CEreignisSpielberechnung::BereiteSpielVor(CSpielbericht* spiel,
                                               std::map<std::int32_t, CSpielbericht*>& userSpiele) {
    CTeam* const heim = GetTeam(spiel->GetTeam1Id());
    CTeam* const gast = GetTeam(spiel->GetTeam2Id());
    if (!heim || !gast || !BereiteSeiteVor(*spiel, 0, *heim, userSpiele) ||
        !BereiteSeiteVor(*spiel, 1, *gast, userSpiele))
        return false;
    CStadion* const stadion = SichereStadion(*spiel, *heim);
    if (!stadion) return true;
    spiel->SetRasenzustand(stadion->GetRasenzustand());
    if (const ILand* land = LandDesStadions(*stadion, *heim)) spiel->SetWetter(Zahl(land->GetWetter()));
    ZaehleZuschauer(*spiel, *stadion, *heim, *gast);
    return true;
}

void CEreignisSpielberechnung::BerechneSpielSofort(CSpielbericht* spiel) {
    if (!spiel || !spiel->GetTeam1() || !spiel->GetTeam2()) return;
    const CNaechsteSpieleMerker merker;
    CSpielberechnungLogik().BerechneKomplett(spiel);
}

void CEreignisSpielberechnung::WerteSpieleAus() {
    const std::vector<CSpielbericht*> spiele = GetLogik()->GetHeutigeSpiele();
    for (std::size_t i = 0; i < spiele.size(); ++i) {
        // The day's records have left the caches while the other matches were played: each one's own fields are
        // asked for two matches ahead, and what lies apart from it, its elevens and events, one match ahead.
        if (i + 2 < spiele.size()) spiele[i + 2]->HoleKopfVor();
        if (i + 1 < spiele.size()) spiele[i + 1]->HoleVerlaufVor();
        CSpielbericht* const spiel = spiele[i];
        const std::array teams{spiel->GetTeam1(), spiel->GetTeam2()};
        const bool liga = spiel->GetArt() == SpielTyp::Liga;
        // Also a match that lost a side is applied: its league counts the pairing as done.
        SpielberichtAuswerten(spiel);
        for (CTeam* team : teams) {
            if (!team) continue;
            if (CTrainer* trainer = liga ? team->GetTrainerObjekt() : nullptr)
                trainer->AddAbnutzung(kAbnutzungProSpiel);
            if (CUser* user = UserDerProfis(team)) user->StelleAufstellungWiederHer();
        }
    }
}

CSpielberechnungLogik* CEreignisSpielberechnung::LaufendesLivespiel(std::int32_t teamId) {
    for (const auto& engine : g_vLiveEngines) {
        const CSpielbericht* const spiel = engine->GetSpielbericht();
        if (!engine->IstBeendet() && spiel && IstEinsVon(teamId, spiel->GetTeam1Id(), spiel->GetTeam2Id()))
            return engine.get();
    }
    return nullptr;
}

std::pair<std::int32_t, std::int32_t> CEreignisSpielberechnung::GetSpielGruppe(const CSpielbericht* spiel) {
    return {Zahl(spiel->GetArt()),
            spiel->GetArt() == SpielTyp::Freundschaft ? spiel->GetTeam1Id() : spiel->GetWettbewerbId()};
}

void CEreignisSpielberechnung::VerarbeiteLiveBefehl(std::uint32_t code, void* bytes, std::uint32_t groesse) {
    const CBefehlsDaten daten(bytes, groesse);
    auto wert = daten.Lies<SLiveWert>();
    CSpielberechnungLogik* const gemeint = wert ? EngineVon(wert->spielId) : nullptr;
    switch (static_cast<LiveBefehl>(code)) {
    case LiveBefehl::Schritt:
        if (g_Sync.client || (g_Sync.server && !GetLogik()->GetZorna()->AllUsersReady())) break;
        Execute();
        if (!g_vLiveEngines.empty() && std::ranges::all_of(g_vLiveEngines, [](const auto& e) {
                return e->IstPause() || e->GetSpielbericht()->IsGewertet() || e->GetSpielbericht()->IsErgebnisFest();
            })) {
            CZornaEvent paket(Signal::LiveSteht);
            paket.Push(std::int32_t{-1});
            ::GetSignal()->SendeSignalPaket(paket);
        }
        g_bLiveSchrittAngefordert = true;
        break;
    case LiveBefehl::Fortsetzen: SetzePause(false); break;
    case LiveBefehl::TeamsAktualisieren:
        for (const auto& engine : g_vLiveEngines) engine->AktualisiereUserTeams();
        break;
    case LiveBefehl::Wechsel:
        if (auto wechsel = daten.Lies<SLiveWechsel>(); wechsel && EngineVon(wechsel->spielId)) {
            wechsel->ergebnis = Wechsle(*EngineVon(wechsel->spielId), *wechsel);
            std::memcpy(bytes, &*wechsel, sizeof *wechsel);
        }
        break;
    case LiveBefehl::SetzeWert:
        if (gemeint) gemeint->SetStimmungsprozent(wert->wert);
        break;
    case LiveBefehl::HoleWert:
        if (!gemeint) break;
        wert->wert = static_cast<std::uint8_t>(gemeint->GetStimmungsprozent());
        std::memcpy(bytes, &*wert, sizeof *wert);
        break;
    case LiveBefehl::Pause:
        if (const auto pause = daten.Lies<std::uint8_t>(offsetof(SLivePause, pause))) {
            SetzePause(*pause != 0);
            SendeAnUser(Signal::LivePause, kAnAlle, *pause);
        }
        break;
    case LiveBefehl::SpieleHolen: break;
    }
}

void SpielberechnungBefehl(std::uint32_t code, void* daten, std::uint32_t groesse) {
    if (g_pLaufend) g_pLaufend->VerarbeiteLiveBefehl(code, daten, groesse);
}

void GetLiveSpiele(std::vector<ISpielbericht*>& spiele) {
    for (const auto& engine : g_vLiveEngines) spiele.push_back(engine->GetSpielbericht());
}
