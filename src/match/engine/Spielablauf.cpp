#include "match/SpielberechnungLogik.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/Aufstellung.h"
#include "match/Aufstellungsassistent.h"
#include "match/Spielbericht.h"
#include "match/aftermatch/Nachbereitung.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "spielkern/signale/SpielSignale.h"
#include "teams/Team.h"

#include <optional>

using namespace NSpielberechnung;

namespace {

/// Shared by all engines, so that matches running side by side announce a minute once.
int g_iGesendeteMinute = -1;

template <class T>
void Sende(Signal signal, bool freigabe, const T& daten) {
    CZornaEvent paket(signal, freigabe);
    paket.Push(daten);
    GetSignal()->SendeSignalPaket(paket);
}

} // namespace

CTeam* CSpielberechnungLogik::GetTeam(int seite) const {
    seite = m_pSpielbericht->GetSeite(seite);
    return seite == -1 ? nullptr : m_apTeam[seite];
}

CTeam* CSpielberechnungLogik::GetGegner(int seite) const { return GetTeam(m_pSpielbericht->GetGegnerId(seite)); }
int CSpielberechnungLogik::TeamId(int seite) const { return m_pSpielbericht->GetTeamId(seite); }
bool CSpielberechnungLogik::IstLive() const { return m_pSpielbericht->GetAnzeige() == SpielAnzeige::Live; }

CSpielberechnungLogik::~CSpielberechnungLogik() = default;

std::uint8_t CSpielberechnungLogik::Staerkeklasse(const CTeam* team, float staerke, float gegnerstaerke) {
    if (team->GetTeamTyp() == TeamTyp::UserProfis) return team->GetTaktikObjekt()->m_u8Zusatzwert;
    if (gegnerstaerke == 0) return 1;
    const float prozent = staerke / gegnerstaerke * 100;
    return prozent <= 75 ? 5 : prozent <= 90 ? 4 : prozent <= 115 ? 3 : prozent <= 140 ? 2 : 1;
}

std::array<float, 2> CSpielberechnungLogik::WiegeElfen(std::array<int, 2>* aufgestellt) {
    // Each eleven is weighed once for its own class and for the other's; a manager's side takes its class from its
    // tactics, so when both have one nobody is weighed.
    std::array<float, 2> staerke{};
    if (m_apTeam[0]->GetTeamTyp() == TeamTyp::UserProfis && m_apTeam[1]->GetTeamTyp() == TeamTyp::UserProfis)
        return staerke;
    if (m_abStaerkeAktuell[0] && m_abStaerkeAktuell[1]) return m_afAufstellungsstaerke;
    const CTagesformMerker tagesform;
    std::array<int, 2> gezaehlt{};
    for (int s : {0, 1}) staerke[s] = m_apTeam[s]->GetAufstellungsstaerke(gezaehlt[s]);
    if (aufgestellt) *aufgestellt = gezaehlt;
    return staerke;
}

void CSpielberechnungLogik::BestimmeStaerkeklassen(const std::array<float, 2>& staerke) {
    for (int s : {0, 1})
        m_au8Staerkeklasse[s] = static_cast<std::uint8_t>(m_apTeam[s]->GetMarkierung() +
                                                          Staerkeklasse(m_apTeam[s], staerke[s], staerke[1 - s]));
}

int CSpielberechnungLogik::SpielerAufDemPlatz(const CTeam* team) const {
    int anzahl = IAufstellung::kElf;
    m_pSpielbericht->FuerJedes<CSpielerKarte>([&](const auto& karte) { anzahl -= karte.IstPlatzverweis(); },
                                              team->GetId());
    return anzahl;
}

void CSpielberechnungLogik::LeseGeheimeffekte() {
    // One bit per Geheimeffekt, for each of the seven hidden modes.
    constexpr std::uint8_t kEffekte[] = {0x0B, 0x10, 0x20, 0x02, 0x01, 0x40, 0x80};
    for (int seite : {0, 1}) {
        const CUser* user = m_apTeam[seite]->GetManager();
        const int modus = user ? user->m_iVersteckterModus : -1;
        m_au8Geheimeffekte[seite] = modus >= 0 && modus < std::ssize(kEffekte) ? kEffekte[modus] : 0;
    }
}

void CSpielberechnungLogik::Init(CSpielbericht* bericht, bool schnell) {
    m_pSpielbericht = bericht;
    m_Noten.Vergiss();
    m_abStaerkeAktuell = {};
    m_apTeam = {bericht->GetTeam1(), bericht->GetTeam2()};
    if (!m_apTeam[0] || !m_apTeam[1]) {
        bericht->WerteKampflos(!m_apTeam[0]);
        m_bBeendet = true;
        return;
    }
    // Without a human manager the set-up changes no player, so each one's day form is worked out once for all the
    // weighing of the elevens; a manager's side may lose motivation or freshness on the way.
    std::optional<CTagesformMerker> tagesform;
    const bool ohneManager =
        m_apTeam[0]->GetTeamTyp() != TeamTyp::UserProfis && m_apTeam[1]->GetTeamTyp() != TeamTyp::UserProfis;
    if (ohneManager) tagesform.emplace();
    std::array<int, 2> aufgestellt{-1, -1};
    const std::array<float, 2> staerke = WiegeElfen(&aufgestellt);
    BestimmeStaerkeklassen(staerke);
    if (!GenugSpieler(aufgestellt)) return;

    m_bSchnellrechnung = schnell;
    // Nor does it change an eleven, so each is as strong throughout as it was weighed for its class.
    m_Daten.BereiteMannschaftenVor(bericht, ohneManager ? &staerke : nullptr, ohneManager ? &aufgestellt : nullptr);
    for (float& faktor : m_afZufallsfaktor) {
        const int erster = Wuerfel(3);
        faktor = static_cast<float>(erster + Wuerfel(3)) * 0.5f + 2;
    }
    LeseGeheimeffekte();
    for (int seite : {0, 1})
        m_afAufstellungsstaerke[seite] = ohneManager ? staerke[seite] : m_apTeam[seite]->GetAufstellungsstaerke();
    m_abStaerkeAktuell.fill(m_pTagesform != nullptr);
    tagesform.reset();
    BerechneChancenraten();
    m_Wechsel.Init(this);
    for (int seite : {0, 1}) AktualisiereLeerePositionen(seite);
    // The sides as the kick-off found them: a manager's first reading after it changes the match only when he has
    // changed something since.
    if (!ohneManager) m_Managerstand = Managerstand();
    SendeErsatzbankMails();
}

void CSpielberechnungLogik::SendeErsatzbankMails() const {
    constexpr std::pair<const char*, int> kRuegen[] = {
        {"EMAIL_ERSATZBANK_1", 5}, {"EMAIL_ERSATZBANK_2", 3}, {"EMAIL_ERSATZBANK_3", 0}};
    for (const CTeam* team : m_apTeam) {
        CUser* user = team->GetManager();
        CVerein* verein = team->GetVereinObjekt();
        if (!user || !verein) continue;
        const CAngestellte* praesident = verein->FindAngestellter(AufgabenTyp::Praesident);
        if (!praesident) return;
        const CAufstellung& aufstellung = *team->GetAufstellungObjekt();
        const int bank = aufstellung.GetAnzahlErsatzspieler();
        if (!team->IstProfiteam() || !m_pSpielbericht->IsPflichtspiel() || bank >= 6) continue;
        const auto kader = team->Spieler();
        const bool uebergangen = std::any_of(kader.begin(), kader.end(), [&](const CSpieler* s) {
            return !aufstellung.IstInStartelf(s->GetId()) && !aufstellung.IstAufBank(s->GetId()) &&
                   s->GetAbwesenheitsGrund() == AbwesenheitsGrund::Keiner;
        });
        const int stufe = bank == 0 ? 0 : bank < 5 ? 1 : 2;
        if (!uebergangen || user->m_au8Saisonwerte[stufe]) continue;
        const auto [text, abzug] = kRuegen[stufe];
        user->AddEMail(text, praesident->GetId(), 0)->Nachname(user->GetId()).Name(praesident->GetId());
        user->m_au8Saisonwerte[stufe] = 1;
        user->MarkChanged();
        if (verein->GetVorstandsvertrauen() > abzug)
            verein->SetVorstandsvertrauen(verein->GetVorstandsvertrauen() - abzug);
    }
}

void CSpielberechnungLogik::BerechneKomplett(CSpielbericht* bericht, bool schnell) {
    // From the kick-off to the final whistle nothing that a player's day form reads changes: no manager acts between
    // the minutes, and the minutes change only the report, line-ups and tactics (an injury starts the values afresh).
    // So each player's day form is worked out once for all the weighing of the elevens. Without a human manager the
    // set-up changes no player either and shares them; with one it may change his or the other side's players, so
    // they are kept only from its end. The final whistle lets them go before the match changes the players.
    const auto ohneManager = [](const CTeam* team) { return !team || team->GetTeamTyp() != TeamTyp::UserProfis; };
    if (ohneManager(bericht->GetTeam1()) && ohneManager(bericht->GetTeam2()))
        m_pTagesform = std::make_unique<CTagesformMerker>();
    Init(bericht, schnell);
    if (!m_pTagesform) m_pTagesform = std::make_unique<CTagesformMerker>();
    while (!Schritt()) m_bPause = false;
    m_pTagesform.reset();
}

void CSpielberechnungLogik::VergissGesendeteMinute() { g_iGesendeteMinute = -1; }
int CSpielberechnungLogik::GetGesendeteMinute() { return g_iGesendeteMinute; }
void CSpielberechnungLogik::SetGesendeteMinute(int minute) { g_iGesendeteMinute = minute; }

bool CSpielberechnungLogik::Schritt() {
    if (m_bBeendet) return true;
    if (m_bPause) return false;
    const int id = m_pSpielbericht->GetId();
    if (std::exchange(g_iGesendeteMinute, m_u8Spielminute) != m_u8Spielminute && IstLive())
        Sende(Signal::LiveMinute, true, SLiveMinuteSignal{.minute = m_u8Spielminute, .spielId = id});
    if (GetEntwicklerOptionen().m_bGodmode) Gottmodus();

    using enum Phase;
    const bool ballRollt =
        IstEinsVon(m_ePhase, ErsteHalbzeit, ZweiteHalbzeit, Nachspielzeit, ErsteVerlaengerung, ZweiteVerlaengerung);
    if (!ballRollt || !Minute()) FuehrePhaseAus();
    if (IstLive() && (m_bPause || m_bBeendet))
        Sende(m_bPause ? Signal::LiveSteht : Signal::LiveSpielBeendet, false, id);
    return m_bBeendet;
}

void CSpielberechnungLogik::Gottmodus() {
    if (m_u8Minute == 46 && m_u8Spielminute < 5) {
        m_bBeendet = true;
        m_pSpielbericht->ErgebnisFestschreiben(true);
        m_ePhase = Phase::Abpfiff;
        return;
    }
    for (int seite : {1, 0}) {
        if (!m_apTeam[seite]->GetManager()) continue;
        m_u8Minute = 1;
        Angriff(seite);
        if (m_bPause) {
            m_u8Minute = 10;
            Angriff(TeamId(0) >= TeamId(1) ? 1 : 0);
        }
        m_u8Minute = 46;
        m_bPause = true;
        m_ePhase = Phase::Angehalten;
    }
}

void CSpielberechnungLogik::SpieleAbschnitt(int letzteMinute, int nachspielwuerfel, Phase danach) {
    ++m_u8Spielminute;
    if (++m_u8Minute <= letzteMinute) {
        m_pSpielbericht->SetRegulaereMinute(m_u8Minute);
    } else {
        const int erster = Wuerfel(nachspielwuerfel);
        m_u8Nachspielzeit = static_cast<std::uint8_t>((erster + Wuerfel(nachspielwuerfel)) / 2);
        if (m_u8Nachspielzeit == 0) {
            BeendeAbschnitt(danach);
        } else {
            m_u8Minute = static_cast<std::uint8_t>(letzteMinute);
            m_ePhase = Phase::Nachspielzeit;
            m_eNachPhase = danach;
        }
    }
    if (letzteMinute > 90 && m_pSpielbericht->GetEntscheidungsmodus() == Entscheidungsmodus::GoldenGoal &&
        m_pSpielbericht->GetSiegerId() != -1) {
        m_pSpielbericht->SetVorzeitigEntschieden(true);
        m_ePhase = Phase::Abpfiff;
    }
}

void CSpielberechnungLogik::BeendeAbschnitt(Phase danach) {
    m_ePhase = danach;
    m_pSpielbericht->SetAbschnitt(danach == Phase::Halbzeitpause            ? 1
                                  : danach == Phase::Entscheidung           ? 2
                                  : danach == Phase::EndeErsteVerlaengerung ? 3
                                                                            : 4);
}

void CSpielberechnungLogik::Unterbrechung() {
    if (!IstLive()) return;
    m_bPause = true;
    if (!m_pSpielbericht->IsGewertet()) CStatistikFaker::BerechneBallbesitz(m_Daten);
}

void CSpielberechnungLogik::BeginneElfmeterschiessen(int spielminute) {
    m_u8Spielminute = static_cast<std::uint8_t>(spielminute);
    m_ePhase = Phase::Elfmeterschiessen;
    AddAtmosphaere(Atmosphaerenart::Elfmeterschiessen);
}

void CSpielberechnungLogik::Entscheide() {
    m_u8Minute = m_u8Spielminute = 91;
    const Entscheidungsmodus modus = m_pSpielbericht->GetEntscheidungsmodus();
    if (modus == Entscheidungsmodus::Keiner || m_pSpielbericht->GetSiegerId() != -1) {
        m_ePhase = Phase::Abpfiff;
    } else if (modus == Entscheidungsmodus::Elfmeterschiessen) {
        BeginneElfmeterschiessen(122);
    } else {
        m_ePhase = Phase::PauseVorVerlaengerung;
        m_pSpielbericht->SetVerlaengerung(true);
        const Spieler spieler = WaehleZufallsSpieldaten(Zufall(2));
        AddAtmosphaere(Atmosphaerenart::Verlaengerung, spieler ? spieler->m_iSpielerId : -1);
    }
}

void CSpielberechnungLogik::FuehrePhaseAus() {
    CSpielbericht& bericht = *m_pSpielbericht;
    const bool silverGoal = bericht.GetEntscheidungsmodus() == Entscheidungsmodus::SilverGoal;
    switch (m_ePhase) {
    case Phase::Angehalten: return;
    case Phase::ErsteHalbzeit: return SpieleAbschnitt(45, 6, Phase::Halbzeitpause);
    case Phase::ZweiteHalbzeit: return SpieleAbschnitt(90, 6, Phase::Entscheidung);
    case Phase::ErsteVerlaengerung: return SpieleAbschnitt(105, 5, Phase::EndeErsteVerlaengerung);
    case Phase::ZweiteVerlaengerung: return SpieleAbschnitt(120, 5, Phase::EndeVerlaengerung);
    case Phase::Nachspielzeit:
        ++m_u8Spielminute;
        if (--m_u8Nachspielzeit == 0) BeendeAbschnitt(m_eNachPhase);
        return;
    case Phase::Halbzeitpause:
        LoescheMarkierungen();
        m_u8Minute = m_u8Spielminute = 46;
        bericht.SetMinute(46);
        m_ePhase = Phase::Wiederanpfiff;
        return Unterbrechung();
    case Phase::Wiederanpfiff:
        BestimmeStaerkeklassen(WiegeElfen());
        PruefeGeplanteWechsel(46, true);
        m_ePhase = Phase::ZweiteHalbzeit;
        return;
    case Phase::Entscheidung: return Entscheide();
    case Phase::PauseVorVerlaengerung: m_ePhase = Phase::ErsteVerlaengerung; return Unterbrechung();
    case Phase::PauseInVerlaengerung: m_ePhase = Phase::ZweiteVerlaengerung; return Unterbrechung();
    case Phase::EndeErsteVerlaengerung:
        m_ePhase = silverGoal && bericht.GetSiegerId() != -1 ? Phase::Abpfiff : Phase::PauseInVerlaengerung;
        return bericht.SetModus3Ende(m_ePhase == Phase::Abpfiff);
    case Phase::EndeVerlaengerung:
        if (bericht.GetSiegerId() == -1) return BeginneElfmeterschiessen(126);
        m_ePhase = Phase::Abpfiff;
        return bericht.SetModus3Ende(silverGoal);
    case Phase::Elfmeterschiessen:
        bericht.SetAbschnitt(4);
        ++m_u8Spielminute;
        bericht.SetElfmeterschiessen(true);
        if (ElfmeterschiessenSchritt()) m_ePhase = Phase::Abpfiff;
        return;
    case Phase::Abpfiff: return Abpfiff();
    }
}

void CSpielberechnungLogik::LoescheMarkierungen() const {
    for (CTeam* team : m_apTeam)
        if (team->GetTeamTyp() == TeamTyp::UserProfis && team->GetMarkierung()) team->SetMarkierung(0);
}

void CSpielberechnungLogik::Abpfiff() {
    m_bBeendet = true;
    m_pSpielbericht->BerechneNoten(true, m_Noten, *this);
    LoescheMarkierungen();
    CSpielEnde ende;
    m_pSpielbericht->AddEreignis(&ende);
    if (!m_pSpielbericht->IsGewertet()) {
        // The made-up statistics weigh the players by their strength of the day, which nothing has changed since
        // the kick-off; the day forms kept through the match go only before the players are changed.
        // The made-up statistics change no event, line-up or substitution: both read the minutes of one walk.
        const SEinsaetze einsaetze(*m_pSpielbericht);
        // The aftermath notes the day in the match practice of everyone who played: those notes are asked for
        // now, all at once, and have arrived by the time the made-up statistics are done.
        for (const auto& [id, minuten] : einsaetze.minuten)
            if (const CSpieler* spieler = Finde<CSpieler>(id)) spieler->LiesDatumswerteVoraus();
        // Each player's relation to his coach moves after the match, which reads the coach of his side, apart from
        // everything else that the aftermath reads: both coaches are asked for here, with the notes.
        for (const CTeam* team : m_apTeam)
            if (const CTrainer* trainer = team ? team->GetTrainerObjekt() : nullptr)
                static_cast<const CPerson*>(trainer)->HoleIdVor();
        CStatistikFaker::Faken(m_Daten, einsaetze);
        m_pTagesform.reset();
        CNachbereitung::Nachbereiten(*m_pSpielbericht, m_Daten, einsaetze);
    }
    m_pTagesform.reset();
    m_pSpielbericht->ErgebnisFestschreiben(true);
    if (m_pSpielbericht->IsLiveBerechnung()) RaeumeElfen();
}

void CSpielberechnungLogik::RaeumeElfen() const {
    for (int seite : {0, 1}) {
        CTeam* const team = m_apTeam[seite];
        CAufstellung* const aufstellung = team ? team->GetAufstellungObjekt() : nullptr;
        if (!aufstellung) continue;
        for (const SSpielerSpieldaten& spieler : m_Daten.m_setSpieler[seite])
            if (!team->EnthaeltSpieler(spieler.m_iSpielerId) ||
                (spieler.m_pSpieler &&
                 (spieler.m_pSpieler->IstVerletzt() || spieler.m_pSpieler->GetWochenInterneSperre() > 0 ||
                  spieler.m_pSpieler->PruefeAnwesenheit(Anwesenheit::Abwesend))))
                aufstellung->RemoveSpieler(spieler.m_iSpielerId);
    }
}

void CSpielberechnungLogik::AktualisiereSeite(int seite, bool wiegen) {
    if (wiegen) {
        // The eleven is weighed place by place and as a whole, in one walk of the squad.
        const CTagesformMerker tagesform;
        m_Daten.BerechneTeamstaerke(seite, &m_afAufstellungsstaerke[seite]);
        m_abStaerkeAktuell[seite] = m_pTagesform != nullptr;
    }
    BerechneChancenraten();
}

CSpielberechnungLogik::SManagerstand CSpielberechnungLogik::Managerstand() const {
    SManagerstand stand;
    for (int seite : {0, 1}) {
        const CTeam& team = *m_apTeam[seite];
        const CTaktik& t = *team.GetTaktikObjekt();
        stand.insert(stand.end(),
                     {t.m_iSpielmacherId, t.m_iGeschonterSpielerId, t.m_u8Zusatzwert, t.m_iGrundausrichtung,
                      t.m_iEinsatz, t.m_iSpielweise, t.m_aiAngriffsgewicht[0], t.m_aiAngriffsgewicht[1],
                      t.m_aiAngriffsgewicht[2], t.m_aiAngriffsgewicht[3], t.m_iDrangphase, t.m_iRaumaufteilung,
                      t.m_au8Schalter[0], t.m_au8Schalter[1], t.m_bAbseitsfalle, team.GetMarkierung()});
        const CAufstellung& aufstellung = *team.GetAufstellungObjekt();
        const CVereinsbestandteileUser* const teile = team.GetUserBestandteile();
        for (int platz = 0; platz < IAufstellung::kElf; ++platz) {
            const int id = aufstellung.GetSpieler(platz);
            const CPosition& position = aufstellung.System().Position(platz);
            stand.insert(stand.end(), {id, Zahl(position.GetMannschaftsteil()), Zahl(position.GetIdealposition())});
            const CSpieler* const spieler = id == -1 ? nullptr : Finde<CSpieler>(id);
            stand.push_back(spieler ? spieler->GetMotivation() : -1);
            for (int art : {1, 2, 3}) stand.push_back(teile && spieler ? teile->GetTabellenwert(id, art) : -1);
        }
        stand.push_back(teile ? static_cast<std::int32_t>(teile->GetPaare().size()) : -1);
        if (teile)
            for (const auto& [bewacher, gegner] : teile->GetPaare()) stand.insert(stand.end(), {bewacher, gegner});
    }
    return stand;
}

void CSpielberechnungLogik::AktualisiereUserTeams() {
    if (m_bBeendet || (!m_Daten.IstUserTeam(0) && !m_Daten.IstUserTeam(1))) return;
    // The sides are read again after a manager has changed his line-up or tactic. Each reading recomputes the chance
    // rates, and with them the cap of the attack against the defence grows: a reading that finds nothing changed,
    // however often it is asked for and by whichever manager, leaves the match as it is.
    SManagerstand stand = Managerstand();
    if (m_Managerstand == stand) return;
    m_Managerstand = std::move(stand);
    const CTagesformMerker tagesform;
    m_Daten.BerechneTeamstaerke(0);
    m_afAufstellungsstaerke[0] = m_apTeam[0]->GetAufstellungsstaerke();
    m_abStaerkeAktuell[0] = m_pTagesform != nullptr;
    BestimmeStaerkeklassen(WiegeElfen());
    AktualisiereSeite(1);
}

bool CSpielberechnungLogik::SpieltFuer(int spielerId, int teamId) const {
    const SSpielerSpieldaten* const spieler = FindeSpielerSpieldaten(spielerId);
    return spieler && m_apTeam[spieler->m_iSeite] && m_apTeam[spieler->m_iSeite]->GetId() == teamId;
}

int CSpielberechnungLogik::SeiteDesSpielers(int spielerId, bool kader) const {
    if (spielerId == -1) return -1;
    if (const SSpielerSpieldaten* spieler = FindeSpielerSpieldaten(spielerId)) return spieler->m_iSeite;
    for (const bool bank : {false, true})
        for (int seite : {0, 1}) {
            const CAufstellung* aufstellung = m_apTeam[seite] ? m_apTeam[seite]->GetAufstellungObjekt() : nullptr;
            if (aufstellung && (bank ? aufstellung->IstAufBank(spielerId) : aufstellung->IstInStartelf(spielerId)))
                return seite;
        }
    if (kader)
        for (int seite : {0, 1})
            if (m_apTeam[seite] && m_apTeam[seite]->EnthaeltSpieler(spielerId)) return seite;
    return -1;
}

WechselErgebnis CSpielberechnungLogik::Wechsel(int rausId, int reinId) {
    Gewogen gewogen{};
    return PruefeWechsel(rausId, reinId, gewogen);
}

WechselErgebnis CSpielberechnungLogik::PruefeWechsel(int rausId, int reinId, Gewogen& gewogen) {
    const CSpieler* rein = Finde<CSpieler>(reinId);
    // A player of neither side cannot come on: the change itself refuses him.
    const int seite = rein && !m_bBeendet ? SeiteDesSpielers(reinId, true) : -1;
    if (seite == -1) return WechselErgebnis::Erlaubt;
    const CTeam* team = m_apTeam[seite];
    // An evaluation reads nothing that this check changes; the other side's evaluation reads this side's count.
    AktualisiereSeite(seite, !gewogen[seite]);
    gewogen[seite] = true;
    gewogen[1 - seite] = false;
    if (rausId == -1 && m_Daten.m_aTeam[seite].m_aiTeilAnzahl.Summe() >= SpielerAufDemPlatz(team))
        return WechselErgebnis::ZuVieleSpieler;
    return ZuVieleAmateure(*team, rausId, *rein) ? WechselErgebnis::ZuVieleAmateure : WechselErgebnis::Erlaubt;
}

bool CSpielberechnungLogik::ZuVieleAmateure(const CTeam& team, int rausId, const CSpieler& rein) {
    if (!team.IstProfiteam() || !rein.SpieltBeiAmateuren()) return false;
    int amateure = 1;
    for (const CSpieler* spieler : team.GetAufstellungObjekt()->StartelfSpieler())
        amateure += spieler->GetId() != rausId && spieler->SpieltBeiAmateuren();
    return amateure > CAufstellungsassistent::GetAmateurLimit(&team);
}

int CSpielberechnungLogik::FuehreWechselAus(WechselGrund_e grund, int rausId, int reinId, int platz, bool auswerten) {
    const CSpieler* rein = Finde<CSpieler>(reinId);
    if (m_bBeendet || (reinId != -1 && !rein)) return -1;
    // The side is the one whose pitch the outgoing player leaves; the incoming player must be of it and sit on its
    // bench: one released or transferred since the kick-off, one of the opponent, or one of the squad whom the
    // manager did not name as a substitute (hurt, banned or away, or only beyond the bench's places) does not come on.
    const int rausSeite = SeiteDesSpielers(rausId, false);
    const int seite = rausSeite != -1 ? rausSeite : SeiteDesSpielers(reinId, true);
    if (seite == -1) return -1;
    CAufstellung& aufstellung = *m_apTeam[seite]->GetAufstellungObjekt();
    if (rein && (SeiteDesSpielers(reinId, true) != seite || !aufstellung.IstAufBank(reinId))) return -1;
    if (FindeSpielerSpieldaten(rausId)) {
        platz = aufstellung.GetIndex(rausId);
        for (const CTeam* team : m_apTeam) {
            CVereinsbestandteileUser* teile = team->GetManager() ? team->GetUserBestandteile() : nullptr;
            if (!teile) continue;
            const auto& paare = teile->GetPaare();
            const auto paar = std::find_if(paare.begin(), paare.end(),
                                           [&](const auto& p) { return p.first == rausId || p.second == rausId; });
            if (paar != paare.end()) teile->RemovePaar(paar->first, paar->second);
        }
    }
    const IPosition* position = aufstellung.GetPosition(platz);
    if (!position) return -1;
    m_abStaerkeAktuell[seite] = false;

    CSpielerAuswechslung wechsel;
    wechsel.m_iTeamId = TeamId(seite);
    wechsel.m_iSpielerRausId = rausId;
    wechsel.m_iSpielerReinId = reinId;
    wechsel.MTRaus(position->GetMannschaftsteil());
    wechsel.WechselGrund(grund);
    if (rein) {
        aufstellung.RemoveErsatzspieler(reinId);
        aufstellung.Austauschen(platz, rausId, reinId, position->GetMannschaftsteil());
        wechsel.MTRein(rein->GetMannschaftsteil());
    }
    // A sending-off, or an injury that nobody replaces, leaves the eleven short: the checks of its empty places
    // evaluate the side as it now is, and the places kept empty change nothing that an evaluation reads.
    Gewogen gewogen{};
    if (!rein) {
        aufstellung.RemoveSpieler(rausId);
        gewogen = AktualisiereLeerePositionen(seite);
    }
    m_pSpielbericht->AddEreignis(&wechsel);
    if (auswerten) AktualisiereSeite(seite, !gewogen[seite]);
    return seite;
}

CSpielberechnungLogik::Gewogen CSpielberechnungLogik::AktualisiereLeerePositionen(int seite) {
    CAufstellung& aufstellung = *m_apTeam[seite]->GetAufstellungObjekt();
    const auto& elf = aufstellung.Startelf();
    int gesperrt = IAufstellung::kElf - SpielerAufDemPlatz(m_apTeam[seite]);
    // The places are checked one after another with nothing changed in between: each side is evaluated once.
    Gewogen gewogen{};
    const auto hatPlatz = [&](int id) {
        return id != -1 && PruefeWechsel(-1, id, gewogen) == WechselErgebnis::Erlaubt;
    };
    if (gesperrt > 0 && !(m_pSpielbericht->KannWechseln(seite) && std::any_of(elf.begin(), elf.begin() + 7, hatPlatz)))
        gesperrt = IAufstellung::kElf;
    // Places that were barred before stay barred first.
    for (bool schonGesperrt : {true, false})
        for (int platz = 0; platz < IAufstellung::kElf; ++platz)
            if (CPosition& position = aufstellung.System().Position(platz); position.GetLeerhalten() == schonGesperrt)
                position.SetLeerhalten(elf[platz] == -1 && gesperrt-- > 0);
    return gewogen;
}
