#include "events/SpieltagEreignisse.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "events/Stichtage.h"
#include "foundation/PackedData.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/Aufstellung.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "teams/NationalTeam.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Spielplan.h"

#include <utility>

namespace {

constexpr int kVorlaufFreundschaftsspiel = 14;
constexpr int kOhneRunde = 255;
constexpr int kWechselImFreundschaftsspiel = 5;

bool WurdeSchonAusgetragen(CPokal& pokal) {
    if (!pokal.IstNationalmannschaftsWettbewerb())
        return pokal.GetTyp() == PokalTyp::UICup || pokal.GetTitelverteidiger() != -1;
    if (IstMeisterschaftsTyp(pokal.GetTyp())) return pokal.GetTurnierkennzahl3() != -1;
    return IstQualifikationsTyp(pokal.GetTyp()) && pokal.GetAnzahlGruppenlisten() > 0;
}

int JahreBisZurNaechstenAusgabe(PokalTyp typ) {
    if (IstEinsVon(typ, PokalTyp::AfricanCupOfNations, PokalTyp::GoldCup, PokalTyp::AfrikaQuali)) return 2;
    return IstMeisterschaftsTyp(typ) || IstQualifikationsTyp(typ) ? 4 : 1;
}

CVerein* VereinVon(const CTeam* team) { return team ? team->GetVereinObjekt() : nullptr; }

/// A savegame does not keep which friendlies belong to a marketing tour: those that the touring team plays away, for
/// no fee, on the days of its club's tour do.
bool IstTourspiel(const CTeam& gast, std::int32_t gage, const CDatum& datum) {
    const CVereinsbestandteileUser* const teile = gage == 0 ? gast.GetUserBestandteile() : nullptr;
    const SMarketingtour* const tour = teile ? teile->GetMarketingtour() : nullptr;
    const auto tag = static_cast<std::int64_t>(datum.GetJulianisch());
    return tour && tour->m_iStartTag != 0 && tag > tour->m_iStartTag && tag <= tour->m_iEndTag;
}

} // namespace

bool CEreignisSpieltag::Execute() {
    if (CLiga* liga = m_bLiga ? Finde<CLiga>(m_iWettbewerbId) : nullptr) liga->Spieltag();
    if (CPokal* pokal = m_bLiga ? nullptr : Finde<CPokal>(m_iWettbewerbId)) pokal->Spieltag(false);
    return false;
}

std::unique_ptr<CEreignis> CEreignisSpieltag::GetFolgeEreignis() {
    CDatum tag;
    if (m_bLiga) {
        const CLiga* const liga = Finde<CLiga>(m_iWettbewerbId);
        if (liga && liga->GetSpielplan() && liga->GetSpielplan()->NaechsterSpieltag(GetDatum(), &tag, nullptr))
            PlaneNaechsten(tag);
    } else if (CPokal* pokal = Finde<CPokal>(m_iWettbewerbId); pokal && pokal->GetNaechsteRunde(tag, false)) {
        PlaneNaechsten(tag);
    }
    return nullptr;
}

void CEreignisSpieltag::PlaneNaechsten(const CDatum& tag) const {
    PlaneEreignis<CEreignisSpieltag>(tag.MitOrdnung(18), m_iWettbewerbId, m_bLiga);
    // A league queues its own evenings, since its matchday can be spread over several days.
    if (!m_bLiga) PlaneEreignis<CEreignisNachSpieltag>(tag.MitOrdnung(23), m_iWettbewerbId, false);
}

bool CEreignisNachSpieltag::Execute() {
    if (CLiga* liga = m_bLiga ? Finde<CLiga>(m_iWettbewerbId) : nullptr) liga->NachSpieltag();
    if (CPokal* pokal = m_bLiga ? nullptr : Finde<CPokal>(m_iWettbewerbId); pokal && !pokal->WartetAufStart())
        pokal->NachSpieltag();
    return false;
}

bool CEreignisPokalstarten::Execute() {
    if (CPokal* pokal = Finde<CPokal>(m_iPokalId)) {
        if (WurdeSchonAusgetragen(*pokal)) pokal->ResetSaison();
        pokal->Starten();
    }
    return false;
}

std::unique_ptr<CEreignis> CEreignisPokalstarten::GetFolgeEreignis() {
    const CPokal* const pokal = Finde<CPokal>(m_iPokalId);
    if (m_bEinmalig || !pokal) return nullptr;
    int jahr = 0;
    const int woche = GetDatum().GetKalenderwoche(&jahr);
    CDatum start;
    start.SetKalenderwocheImJahr(jahr + JahreBisZurNaechstenAusgabe(pokal->GetTyp()), woche,
                                 GetDatum().GetWochentagIndex());
    return std::make_unique<CEreignisPokalstarten>(start, m_iPokalId);
}

bool CEreignisDopingpruefung::Execute() {
    CLiga* const liga = Finde<CLiga>(m_iLigaId);
    if (!liga || liga->GetAnzahlTeams() == 0) return false;
    if (m_iTeamId == -1) liga->Dopingkontrolle();
    CTeam* const team = GetTeam(m_iTeamId);
    if (!team) return false;

    std::vector<std::int32_t> positive;
    for (CSpieler* spieler : team->Spieler()) {
        if (liga->Dopingpruefung(team, spieler, false)) positive.push_back(spieler->GetId());
    }
    const CUser* const user = VereinVon(team) ? VereinVon(team)->GetUserObjekt() : nullptr;
    if (user && !positive.empty()) SendeAnUser(Signal::DopingprobeKader, user->GetId(), positive);
    return false;
}

std::unique_ptr<CEreignis> CEreignisDopingpruefung::GetFolgeEreignis() {
    const CLiga* const liga = Finde<CLiga>(m_iLigaId);
    if (m_iTeamId != -1 || !liga || liga->GetAnzahlSpieltage(true) <= liga->GetAktuellerSpieltag()) return nullptr;
    return std::make_unique<CEreignisDopingpruefung>(GetDatum() + 7, m_iLigaId);
}

bool CEreignisNationalteamBerufen::Execute() {
    const CLand* const land = CLand::GetLandByTyp(m_eLand);
    CNationalTeam* const team = land ? dynamic_cast<CNationalTeam*>(land->GetNationalTeam(m_eKaderTyp)) : nullptr;
    if (!team) return false;
    SNaechstesSpiel spiel;
    team->GetNaechstesSpiel(spiel, false);
    // A team knows its next cup match only on the round's first date. A tournament calls up its entrants once, a
    // week before it begins: an entrant whose group plays later in the first round has no next match yet and is
    // called up all the same, or it would play the tournament with whatever squad its last nomination left. A
    // qualifier calls up before each of its rounds, and a team without a match in the round stays at home.
    const bool turnier = m_eNominierung == NominierungTyp::Kontinentalmeisterschaft ||
                         m_eNominierung == NominierungTyp::Konfoederationenpokal ||
                         m_eNominierung == NominierungTyp::Weltmeisterschaft;
    const CPokal* const wettbewerb = Finde<CPokal>(m_iWettbewerbId);
    const bool nochOffen = turnier && spiel.m_iGegnerId == -1 && wettbewerb && wettbewerb->IstTeilnehmer(team->GetId());
    if (spiel.m_iWettbewerbId != m_iWettbewerbId && !nochOffen) return false;
    team->NominiereKader(m_eNominierung);
    team->BerufeKaderEin();
    if (m_bHeimspiel) team->SetStadionId(team->WaehleStadion());
    return false;
}

std::unique_ptr<CEreignis> CEreignisTestlaenderspiele::GetFolgeEreignis() {
    return std::make_unique<CEreignisTestlaenderspiele>(CDatum(GetDatum()).AddJahre(1), m_eKaderTyp);
}

bool CEreignisFreundschaftsspieleSuchen::Execute() {
    // Loaded while a manager was asked about the standing request: the front end of the loaded game has not been
    // told. He is asked again, and his answer comes before the search goes on to the next team's request, which takes
    // the standing one's place, as it came in the game not saved.
    if (std::exchange(m_bGeladen, false)) {
        if (const std::int32_t userId = GefragterManager(); userId != -1) {
            FrageAn(userId);
            SendeAnUser(Signal::Freundschaftsspielanfrage, userId, m_Anfrage);
            return true;
        }
    }
    const CLiga* const liga = Finde<CLiga>(m_iLigaId);
    CTeam* const team =
        liga && m_u32Index < liga->GetTeamIds().size() ? GetTeam(liga->GetTeamIds()[m_u32Index]) : nullptr;
    if (!team) return false;
    ++m_u32Index;
    m_vKandidaten.clear();
    if (team->SucheFreundschaftsspiel(GetDatum() + kVorlaufFreundschaftsspiel, m_Anfrage, m_vKandidaten))
        WaehleGegner(team->GetId());
    return true;
}

namespace {

/// The manager who is asked about a friendly against this team: the one who runs it as his first team.
CUser* ManagerDesGegners(const CTeam* gegner) {
    return VereinVon(gegner) && gegner->GetTeamTyp() == TeamTyp::UserProfis ? VereinVon(gegner)->GetUserObjekt()
                                                                            : nullptr;
}

} // namespace

void CEreignisFreundschaftsspieleSuchen::WaehleGegner(std::int32_t teamId) {
    if (m_vKandidaten.empty()) return;
    m_Anfrage.m_iGegnerId = ZieheAus(m_vKandidaten);
    m_Anfrage.m_iTeamId = teamId;
    CUser* const user = ManagerDesGegners(GetTeam(m_Anfrage.m_iGegnerId));
    if (!user) return;
    m_Anfrage.m_iUserId = user->GetId();
    m_Anfrage.m_u32EreignisSerial = static_cast<std::uint32_t>(GetSerial());
    user->MarkChanged();
    FrageAn(user->GetId());
    SendeAnUser(Signal::Freundschaftsspielanfrage, user->GetId(), m_Anfrage);
}

std::int32_t CEreignisFreundschaftsspieleSuchen::GefragterManager() const {
    // The search goes on to the next team while a manager thinks: the request that stands may be one that asks
    // nobody, or another manager, or one that a savegame holds for a team that he no longer runs.
    const CUser* const user = ManagerDesGegners(GetTeam(m_Anfrage.m_iGegnerId));
    const bool offen = std::ranges::find(m_vKandidaten, m_Anfrage.m_iGegnerId) != m_vKandidaten.end();
    return user && offen && user->GetId() == m_Anfrage.m_iUserId && m_Anfrage.m_iTeamId != m_Anfrage.m_iGegnerId
               ? user->GetId()
               : -1;
}

bool CEreignisFreundschaftsspieleSuchen::NimmtAntwortAn(std::int32_t userId, CBefehlsDaten /*antwort*/) const {
    return userId != -1 && userId == GefragterManager();
}

void CEreignisFreundschaftsspieleSuchen::VerarbeiteAntwort(CBefehlsDaten antwort) {
    const auto zusage = antwort.Lies<std::uint32_t>();
    if (!zusage || GefragterManager() == -1) return;
    std::erase(m_vKandidaten, m_Anfrage.m_iGegnerId);
    const CTeam* const team = GetTeam(m_Anfrage.m_iTeamId);
    const CTeam* const gegner = GetTeam(m_Anfrage.m_iGegnerId);
    // Both teams still have the day free: meanwhile the manager may have booked another match on it.
    if (*zusage != 0 && team && team->IstTerminFrei(m_Anfrage.m_Datum) && gegner->IstTerminFrei(m_Anfrage.m_Datum))
        CTeam::BucheFreundschaftsspiel(m_Anfrage);
    else if (*zusage == 0)
        WaehleGegner(m_Anfrage.m_iTeamId);
}

CEreignisFreundschaftsspiel::CEreignisFreundschaftsspiel(const CDatum& datum, std::int32_t heimId, std::int32_t gastId,
                                                         std::int32_t gage, bool marketingtour)
    : TEreignis(datum), m_iHeimId(heimId), m_iGastId(gastId), m_iGage(gage), m_bMarketingtour(marketingtour) {
    SSpielTermin termin;
    termin.m_Datum = datum;
    termin.m_iHeimId = heimId;
    termin.m_iGastId = gastId;
    termin.m_iEreignisSerial = GetSerial();
    for (const auto& [teamId, seite] : {std::pair(heimId, Spielort::Heim), std::pair(gastId, Spielort::Auswaerts)}) {
        termin.m_eSeite = seite;
        if (CTeam* team = GetTeam(teamId)) team->AddTermin(termin);
    }
}

CEreignisFreundschaftsspiel::~CEreignisFreundschaftsspiel() {
    for (const std::int32_t teamId : {m_iHeimId, m_iGastId}) {
        if (CTeam* team = GetTeam(teamId)) team->EntferneTermin(GetDatum().GetJulianisch());
    }
}

bool CEreignisFreundschaftsspiel::Execute() {
    CTeam* const heim = GetTeam(m_iHeimId);
    CTeam* const gast = GetTeam(m_iGastId);
    if (!heim || !gast) return false;
    for (CTeam* team : {heim, gast}) {
        if (team->GetLand() && !team->GetLand()->IstSpielbar()) team->PruefeKadergroesse(false);
    }
    BucheAusgabe(VereinVon(heim), GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND, -1, m_iGage);
    BucheEinnahme(VereinVon(gast), GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG, -1, m_iGage);

    CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetDatum(GetDatum().GetJulianisch());
    spiel->SetUnentschiedenMoeglich(true);
    spiel->SetTeam1Id(m_iHeimId);
    spiel->SetTeam2Id(m_iGastId);
    spiel->SetArt(SpielTyp::Freundschaft);
    spiel->SetWettbewerbId(-1);
    spiel->SetRunde(kOhneRunde);
    spiel->SetSpieltag(kOhneRunde);
    spiel->SetMaxWechsel(kWechselImFreundschaftsspiel);
    spiel->MarkChanged();
    const bool tour = m_bMarketingtour || IstTourspiel(*gast, m_iGage, GetDatum());
    for (const CTeam* team : {heim, gast}) {
        if (auto* teile = tour ? team->GetUserBestandteile() : nullptr) teile->AddTourergebnis(spiel->GetId());
    }
    GetLogik()->SpielVorbereiten(spiel);
    // The fixture stays in the teams' lists until the match is over.
    m_iHeimId = m_iGastId = -1;
    return false;
}

void CEreignisFreundschaftsspiel::NachDemSpiel(CSpielbericht* spiel) {
    for (CTeam* team : {spiel->GetTeam1(), spiel->GetTeam2()}) {
        if (!VereinVon(team)) continue;
        VereinVon(team)->VerarbeiteSpielergebnis(spiel);
        NachDemSpielTeam(team);
    }
    for (CTeam* team : {spiel->GetTeam1(), spiel->GetTeam2()}) {
        if (team) team->EntferneTermin(Heute().GetJulianisch());
    }
}

void CEreignisFreundschaftsspiel::NachDemSpielTeam(CTeam* team) {
    if (team->GetTeamTyp() == TeamTyp::UserProfis) {
        if (CVereinsbestandteileUser* teile = team->GetUserBestandteile()) teile->LoeschePaare();
        if (CUser* user = VereinVon(team)->GetUserObjekt()) user->NimmMassnahmeZurueck();
        for (int platz = 0; platz < CAufstellung::kElf; ++platz)
            team->GetAufstellungObjekt()->System().Position(platz).SetLeerhalten(false);
    }
    VereinVon(team)->BeendePsychoEinzelgespraech();
}
