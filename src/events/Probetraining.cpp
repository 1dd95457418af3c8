// Trial trainings: the player's and the club's consent, the manager's answer, and the trial itself.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "events/ScoutingEreignisse.h"
#include "events/Stichtage.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Aufstellung.h"
#include "people/Spieler.h"
#include "people/Verletzung.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <utility>

namespace {

/// The player's absence while he is at a trial.
constexpr std::int32_t kImProbetraining = 1;
constexpr int kStundeProbetraining = 18;
constexpr int kStundeAnfrage = 8;

enum Antwortcode : std::uint32_t {
    Einverstanden = 0,
    ImKader = 1,
    Nationalspieler = 2,
    ZuStark = 3,
    SchonProbespieler = 4,
    Verletzt = 6,
    Stammspieler = 7,
    HoehereLiga = 8,
    Zustimmung = 12,
};

/// The share of his recorded matches that he has played, in per cent; nothing without records.
std::optional<int> Einsatzanteil(const CSpieler& spieler) {
    int eintraege = 0;
    int gespielt = 0;
    for (const std::uint8_t eintrag : spieler.GetEinsaetze()) {
        if (eintrag == 0) break;
        ++eintraege;
        gespielt += eintrag == 2;
    }
    if (eintraege == 0) return std::nullopt;
    return gespielt * 100 / eintraege;
}

CDatum MontagAb(const CDatum& datum) { return WochentagAb(datum, MONTAG); }

/// Whether the player plays for the club that the manager runs.
bool SpieltBei(const CSpieler& spieler, const CUser& user) {
    const CVerein* const verein = spieler.GetVereinObjekt();
    return verein && verein->GetId() == user.GetVereinId();
}

void SetzeProbetraining(CSpieler& spieler, bool an) {
    if (an)
        spieler.SetAbwesenheit(kImProbetraining);
    else
        spieler.LoescheAbwesenheit(kImProbetraining);
    spieler.MarkChanged();
}

struct SProbetrainingAnfrage {
    std::int32_t spielerId = -1;
    std::int32_t teamId = -1;
    std::uint8_t abgelehnt = 0;
    std::array<std::uint8_t, 3> frei{};
};
static_assert(sizeof(SProbetrainingAnfrage) == 12);

} // namespace

// Each step of a trial finds its player by his ID. A number that the registry takes for a place among the players
// names whoever stands there, and another once the registry has changed: one player would be sent to the trial and
// another brought back from it, and the first would stay away from his club for good.

bool CEreignisProbetrainingSpielerZustimmung::Execute() {
    const CSpieler* const spieler = PerId<CSpieler>(m_iSpielerId);
    // The invitation is the inviting manager's, in his own queue: no other manager invites in his name.
    CUser* const einlader = EreignisDesManagers(m_iEinladerId, *this);
    const CVerein* const verein = einlader ? einlader->GetVereinObjekt() : nullptr;
    const CTeam* const profis = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    if (!spieler || !profis) return false;
    const CLiga* const eigeneLiga = profis->GetLigaObjekt();
    const CTeam* const seinTeam = spieler->GetTeamObjekt();
    const CLiga* const seineLiga = seinTeam ? seinTeam->GetLigaObjekt() : nullptr;
    const auto anteil = Einsatzanteil(*spieler);
    const bool eingespielt = seineLiga && seineLiga->GetAktuellerSpieltag() > 5;
    const CLand* const land = spieler->GetLandObjekt();

    std::uint32_t code = Zustimmung;
    if (spieler->IstVerletzt())
        code = Verletzt;
    else if (seineLiga && seineLiga->GetStufe() == 0 && anteil && *anteil >= 50 && eingespielt)
        code = Stammspieler;
    else if (eigeneLiga && seineLiga && seineLiga->GetStufe() < eigeneLiga->GetStufe() && anteil && *anteil >= 30 &&
             eingespielt)
        code = HoehereLiga;
    else if (spieler->GetGrundStaerke() > 9.0f)
        code = Einverstanden;
    else if (land && land->IstSpielbar() && spieler->GetNationalteamId() != -1)
        code = Nationalspieler;
    else if (spieler->GetGrundStaerke() > profis->GetKaderstaerke() * (1.0f / 18.0f) + 1.0f)
        code = ZuStark;
    else if (verein && spieler->HatKarriereStation(verein->GetId()))
        code = SchonProbespieler;

    if (code == Zustimmung) {
        const CDatum morgen = (GetDatum() + 1).MitOrdnung(0);
        if (CUser* manager = m_iManagerId != -1 ? GetUser(m_iManagerId) : nullptr) {
            manager->Plane<CEreignisEinladungProbetraining>(morgen, m_iManagerId, m_iEinladerId, m_iSpielerId);
        } else {
            einlader->Plane<CEreignisProbetrainingVereinZustimmung>(morgen, m_iEinladerId, m_iSpielerId);
        }
    }
    SendeAnUser(Signal::ProbetrainingSpielerAntwort, m_iEinladerId, m_iSpielerId, code);
    return false;
}

bool CEreignisProbetrainingVereinZustimmung::Execute() {
    CSpieler* const spieler = PerId<CSpieler>(m_iSpielerId);
    CTeam* const team = spieler ? spieler->GetTeamObjekt() : nullptr;
    CUser* const einlader = EreignisDesManagers(m_iEinladerId, *this);
    if (!team || !einlader) return false;
    // A club that a manager has taken over since the player's consent no longer answers for itself: he is asked.
    const CVerein* const seinVerein = team->GetVereinObjekt();
    if (CUser* manager = seinVerein && !seinVerein->IstComputer() ? GetUser(seinVerein->GetUserId()) : nullptr) {
        manager->Plane<CEreignisEinladungProbetraining>((GetDatum() + 1).MitOrdnung(0), seinVerein->GetUserId(),
                                                        m_iEinladerId, m_iSpielerId);
        return false;
    }

    std::uint32_t code = Einverstanden;
    const CAufstellung* const aufstellung = team->GetAufstellungObjekt();
    if (aufstellung && (aufstellung->IstAufBank(m_iSpielerId) || aufstellung->GetIndex(m_iSpielerId) != -1)) {
        SNaechstesSpiel naechstes;
        team->GetNaechstesSpiel(naechstes, false);
        const int sonntag = static_cast<int>(WochentagAb(Heute(), SONNTAG).GetJulianisch());
        if (naechstes.m_iGegnerId != -1 && sonntag - static_cast<int>(naechstes.m_Datum.GetJulianisch()) <= 7)
            code = ImKader;
    }
    if (std::ranges::any_of(team->Spieler(), [](const CSpieler* s) { return s->PruefeAnwesenheit(kImProbetraining); }))
        code = SchonProbespieler;

    SendeAnUser(Signal::ProbetrainingVereinAntwort, m_iEinladerId, m_iSpielerId, team->GetId(), code);
    if (code != Einverstanden) return false;

    const CVerein* const verein = einlader->GetVereinObjekt();
    CTeam* const profis = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    if (!profis) return false;
    const CDatum freitag = (MontagAb(GetDatum()) + 4).MitOrdnung(kStundeProbetraining);
    einlader->Plane<CEreignisProbetrainingComputer>(freitag, m_iEinladerId, m_iSpielerId, profis->GetId(), false);
    einlader->MarkChanged();
    profis->AddProbetrainingSpieler(m_iSpielerId);
    SetzeProbetraining(*spieler, true);
    return false;
}

bool CEreignisEinladungProbetraining::Execute() {
    // The manager asked is the one in whose queue the question sits: no other is asked for his players.
    if (!EreignisDesManagers(m_iUserId, *this)) return false;
    if (m_bGefragt) {
        if (std::exchange(m_bErneutFragen, false)) Frage();
        return m_bWartet;
    }
    CUser* const user = GetUser(m_iUserId);
    const CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    if (!user) return false;

    if (m_iEinladerId != -1) {
        m_iTeamId = verein ? verein->GetProfisId() : -1;
    } else {
        // A computer club asks in four weeks of a hundred.
        if (Zufall(100) >= 4) return false;
        if (!WaehleSpieler(verein) || !WaehleVerein()) return false;
    }
    m_bGefragt = true;
    m_bWartet = true;
    // The question is his: no other manager may answer it in his place.
    AddEmpfaenger(m_iUserId);
    Frage();
    return true;
}

void CEreignisEinladungProbetraining::Frage() const {
    SendeAnUser(Signal::ProbetrainingEinladung, m_iUserId, SProbetrainingAnfrage{m_iSpielerId, m_iTeamId, 0, {}});
}

bool CEreignisEinladungProbetraining::WaehleSpieler(const CVerein* verein) {
    const CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    if (!team || !team->GetLigaObjekt()) return false;
    float von = 0.0f;
    float bis = 0.0f;
    team->Staerkebereich(von, bis, false);
    std::vector<const CSpieler*> kandidaten;
    for (const CSpieler* s : team->Spieler()) {
        if (!s->IstVerletzt() && s->GetGrundStaerke() < von) kandidaten.push_back(s);
    }
    if (kandidaten.empty()) return false;
    const CSpieler* const gewaehlt = ZieheAus(kandidaten);
    m_iSpielerId = gewaehlt->GetId();
    m_iFaehigkeit = ZuInt(gewaehlt->GetGrundStaerke());
    return true;
}

bool CEreignisEinladungProbetraining::WaehleVerein() {
    const CSpieler* const spieler = PerId<CSpieler>(m_iSpielerId);
    const CUser* const user = GetUser(m_iUserId);
    const CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    const CTeam* const eigenes = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    const CLiga* const eigeneLiga = eigenes ? eigenes->GetLigaObjekt() : nullptr;
    const CLand* const land = eigeneLiga ? eigeneLiga->GetLand() : nullptr;
    if (!spieler || !land) return false;
    const bool jung = spieler->GetAlter() < 22;
    std::vector<std::int32_t> kandidaten;
    for (const CLiga* liga : land->GetLigen()) {
        if (!jung && liga->GetStufe() < eigeneLiga->GetStufe()) continue;
        for (const int id : liga->GetTeamIds()) {
            const CTeam* const team = GetTeam(id);
            if (!team || team->GetKaderKlasse() != KaderKlasse::Vereinsteam || team == spieler->GetTeamObjekt() ||
                team->GetTeamTyp() != TeamTyp::Computer)
                continue;
            float von = 0.0f;
            float bis = 0.0f;
            team->Staerkebereich(von, bis, false);
            if (m_iFaehigkeit > von && m_iFaehigkeit < bis) kandidaten.push_back(id);
        }
    }
    if (kandidaten.empty()) return false;
    m_iTeamId = ZieheAus(kandidaten);
    return true;
}

void CEreignisEinladungProbetraining::VerarbeiteAntwort(CBefehlsDaten antwort) {
    const auto wahl = antwort.Lies<std::uint32_t>();
    // Only the question that is open is answered, and once: a second answer would book a second trial.
    if (!wahl || !std::exchange(m_bWartet, false)) return;
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    CSpieler* const spieler = PerId<CSpieler>(m_iSpielerId);
    if (!user || !spieler) return;
    // He speaks only for a player of his club: one who has left it since the question is not his to send, and his yes
    // counts as a no.
    if (*wahl == 0 || !SpieltBei(*spieler, *user)) {
        const CVerein* const verein = user->GetVereinObjekt();
        if (m_iEinladerId != -1)
            SendeAnUser(Signal::ProbetrainingEinladung, m_iEinladerId,
                        SProbetrainingAnfrage{m_iSpielerId, verein ? verein->GetProfisId() : -1, 1, {}});
        return;
    }
    // Between two managers the trial is held at the inviting manager's first team, and it is his, as when a computer
    // club lets its player come: he pays for it and reads its report, in his calendar.
    CUser* gastgeber = user;
    std::int32_t gastgeberId = m_iUserId;
    std::int32_t teamId = m_iTeamId;
    if (m_iEinladerId != -1) {
        gastgeber = GetUser(m_iEinladerId);
        gastgeberId = m_iEinladerId;
        const CVerein* const verein = gastgeber ? gastgeber->GetVereinObjekt() : nullptr;
        teamId = verein ? verein->GetProfisId() : -1;
        if (teamId == -1) return;
    }
    const CDatum samstag = (MontagAb(GetDatum()) + 5).MitOrdnung(kStundeProbetraining);
    gastgeber->Plane<CEreignisProbetrainingComputer>(samstag, gastgeberId, m_iSpielerId, teamId, m_iEinladerId == -1);
    gastgeber->MarkChanged();
    if (CTeam* team = GetTeam(teamId)) team->AddProbetrainingSpieler(m_iSpielerId);
    SetzeProbetraining(*spieler, true);
}

CDatum CEreignisEinladungProbetraining::NaechsterTermin(const CDatum& datum) {
    return (MontagAb(datum + 1) + static_cast<int>(Zufall(5))).MitOrdnung(kStundeAnfrage);
}

std::unique_ptr<CEreignis> CEreignisEinladungProbetraining::GetFolgeEreignis() {
    // Each manager has one weekly chain in which computer clubs may ask for his players. A question on another
    // manager's invitation is not part of it: were it to go on as a chain, every invitation would add one more.
    if (m_iEinladerId != -1 || !EreignisDesManagers(m_iUserId, *this)) return nullptr;
    return std::make_unique<CEreignisEinladungProbetraining>(NaechsterTermin(GetDatum()), m_iUserId);
}

namespace {

void Probetrainingsmail(CUser& user, const char* schluessel, const CVerein& verein, std::int32_t spielerId) {
    const std::int32_t praesident = GetRollenId12(&verein);
    user.AddEMail(schluessel, praesident, 1)
        ->Nachname(user.GetId())
        .Name(spielerId)
        .Name(praesident)
        .AddParameter(EMailParameterTyp::Verein, verein.GetId());
}

std::int32_t Probetrainingskosten(int finanzstufe) {
    switch (finanzstufe) {
    case 2: return 3000;
    case 3: return 4000;
    case 4: return 6000;
    case 5: return 8000;
    default: return 2000;
    }
}

} // namespace

void CEreignisProbetrainingComputer::FaelltAus() const {
    if (CSpieler* spieler = PerId<CSpieler>(m_iSpielerId)) SetzeProbetraining(*spieler, false);
    if (CTeam* team = GetTeam(m_iTeamId)) team->SageProbetrainingAb(m_iSpielerId);
}

bool CEreignisProbetrainingComputer::Execute() {
    // The trial is the manager's whose queue it sits in: another's is not his to hold, pay for or hear of.
    if (!EreignisDesManagers(m_iUserId, *this)) return false;
    if (m_bFertig) return m_bWartet;
    CTeam* const team = GetTeam(m_iTeamId);
    CSpieler* const spieler = PerId<CSpieler>(m_iSpielerId);
    const CVerein* const verein = team ? team->GetVereinObjekt() : nullptr;
    // His trial ends on its day also where no club is left to hold it: else he would stay away from his own for good.
    if (spieler) SetzeProbetraining(*spieler, false);
    if (team) team->BeendeProbetraining(m_iSpielerId);
    if (!spieler || !verein) return false;
    CUser* const user = GetUser(m_iUserId);
    if (!user) return false;

    if (!m_bBeimComputer) {
        if (verein->IstComputer())
            Probetrainingsmail(*user, "EMAIL_PROBETRAINING_SPIELER_NICHT_VERPFLICHTEN", *verein, m_iSpielerId);
        team->MerkeProbespieler(m_iSpielerId);
        SProbetrainingsbericht bericht;
        bericht.m_iSpielerId = m_iSpielerId;
        bericht.m_iWert = -1;
        if (spieler->HatKreuzbandriss()) bericht.m_u8Befunde |= SProbetrainingsbericht::KREUZBANDRISS;
        if (spieler->HatArchillessehne()) bericht.m_u8Befunde |= SProbetrainingsbericht::ACHILLESSEHNE;
        if (spieler->HatKnorpelschaden()) bericht.m_u8Befunde |= SProbetrainingsbericht::KNORPELSCHADEN;
        CVerein* const eigener = user->GetVereinObjekt();
        CVereinsbestandteileUser* const teile = eigener ? GetVereinsbestandteileUser(eigener) : nullptr;
        if (!teile) return false;
        teile->AddProbetrainingsbericht(bericht);
        std::int32_t kosten = Probetrainingskosten(eigener->FinanzStufe());
        const CTeam* const profis = GetTeam(eigener->GetProfisId());
        const CLiga* const liga = profis ? profis->GetLigaObjekt() : nullptr;
        if (!liga || liga->GetStufe() != 0) kosten /= 2;
        BucheAusgabe(eigener, GFTKategorie::GFT_SONSTIGES_PROBETRAINING, -1, kosten);
        return false;
    }

    if (ZufallVonBis(0, 100) < 40) {
        Probetrainingsmail(*user, "EMAIL_PROBETRAINING_SPIELER_VERPFLICHTEN", *verein, m_iSpielerId);
        m_bFertig = true;
        return false;
    }
    Probetrainingsmail(*user, "EMAIL_PROBETRAINING_SPIELER_NICHT_VERPFLICHTEN", *verein, m_iSpielerId);
    if (Zufall(100) < 5) {
        const int r = static_cast<int>(Zufall(100));
        const int ursache = r <= 30 ? 1 : r <= 50 ? 0 : r <= 60 ? 5 : r <= 75 ? 3 : 2;
        // No injury of that cause fits a trial: then he leaves unhurt.
        if (const int typ = CVerletzung::WaehleTyp(9, ursache, false); typ != -1)
            spieler->Verletzen(typ, static_cast<std::uint8_t>(ursache), false);
    }
    return false;
}
