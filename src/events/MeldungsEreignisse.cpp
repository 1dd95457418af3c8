#include "events/MeldungsEreignisse.h"

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "cups/Pokal.h"
#include "events/Stichtage.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Aufstellung.h"
#include "match/Aufstellungsassistent.h"
#include "match/Spielbericht.h"
#include "network/Zorna.h"
#include "people/Spieler.h"
#include "platform/Text.h"
#include "scripting/PythonHandler.h"
#include "teams/Team.h"
#include "training/Training.h"
#include "training/Trainingslager.h"

namespace {

constexpr std::uint32_t kVersionMitStopp = 6000008;

void StelleAuf(CTeam* team, bool systemWaehlen, CSpielbericht* spiel) {
    CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, systemWaehlen, spiel);
    CAufstellungsassistent::SpielerAuswaehlen(team->GetId(), spiel, AufstellungsModus::BesteElf);
}

void PruefeAufstellung(CUser& user) {
    CTeam* const team = user.GetProfis();
    if (!team) return;
    SNaechstesSpiel naechstes;
    team->GetNaechstesSpiel(naechstes, false);
    const bool hatSpiel = naechstes.m_iGegnerId != -1;
    for (CSpieler* spieler : team->Spieler()) {
        if (team->IstAufstellbarFuer(*spieler, naechstes)) continue;
        team->GetAufstellungObjekt()->RemoveSpieler(spieler->GetId());
        team->GetAufstellungObjekt()->RemoveErsatzspieler(spieler->GetId());
        team->MarkChanged();
    }
    if (user.IstAufstellungsassistentAn())
        StelleAuf(team, true, hatSpiel ? GetLogik()->FindeAktuellesSpiel(team->GetId()) : nullptr);
    if (user.IstTaktikassistentAn() && hatSpiel) team->ErstelleAutoTaktik(&user.m_Taktik, naechstes.m_iGegnerId);
    user.MarkChanged();
}

CSpielbericht* HeutigesSpiel(CUser& user) {
    return user.GetProfis() ? GetLogik()->FindeAktuellesSpiel(user.GetProfis()->GetId()) : nullptr;
}

void PruefePokalrunden(CUser& user) {
    using enum PokalTyp;
    const CSpielbericht* const spiel = HeutigesSpiel(user);
    // Only a cup match that can go to extra time or penalties leads up to a final.
    const bool entscheidung = spiel && IstEinsVon(spiel->GetMaxWechsel(), 2, 3);
    const CPokal* const pokal =
        entscheidung && spiel->GetArt() == SpielTyp::Pokal ? Finde<CPokal>(spiel->GetWettbewerbId()) : nullptr;
    if (pokal && pokal->IstFinale() && pokal->GetAnzahlRunden() > 2 &&
        !IstEinsVon(pokal->GetTyp(), UICup, CLQuali, UEFAQuali, LigaRelegation)) {
        SendeAnUser(Signal::Pokalfinale, user.GetId(), pokal->GetId());
    }
}

void PlaneWoche(CUser& user, MenuArt art) {
    CTeam* const profis = user.GetProfis();
    if (!profis) return;
    if (art == MenuArt::Spieltag && HeutigesSpiel(user) && profis->GetFlagBit1()) CTrainingslager::FormSchub(profis);
    if (art != MenuArt::Woche) return;
    user.BereiteSpielergespraecheVor();
    const CDatum montag = WochentagAb(Heute(), MONTAG);
    if (user.IstTrainingsassistentAn()) CTraining::WaehleWochenplan(profis, montag, user.GetId());
    if (CTeam* amateure = GetTeam(user.GetVereinObjekt()->GetAmateureId()))
        CTraining::WaehleWochenplan(amateure, montag, user.GetId());
    CTraining::PlaneTorwarttraining(montag, user.GetId());
}

CZornaEvent Datenpaket(Signal signal, const void* daten, std::uint32_t groesse) {
    CZornaEvent paket(signal);
    if (daten) paket.PushData(daten, groesse);
    paket.PackData(1);
    return paket;
}

/// A talent who bears the manager's name; each manager gets one.
bool SchenkeWeihnachtsspieler(CUser& user) {
    CVerein* const verein = user.GetVereinObjekt();
    CKader* const jugend = verein ? Finde<CKader>(verein->GetBJugendId()) : nullptr;
    if (user.m_u8FlagB != 0 || !jugend) return false;
    CSpieler* const spieler = CSpieler::ErzeugeImRegister();
    spieler->Generiere(user.GetLandObjekt(), verein, Zahl(jugend->GetKaderTyp()),
                       static_cast<MannschaftsteilTyp>(
                           ZufallVonBis(Zahl(MannschaftsteilTyp::Abwehr), Zahl(MannschaftsteilTyp::Sturm))));
    for (int faehigkeit = Faehigkeit::kErsteFeld; faehigkeit <= Faehigkeit::kLetzteFeld; ++faehigkeit)
        spieler->SetFaehigkeit(faehigkeit, ZufallVonBis(7, 9));
    spieler->BerechnePositionsstaerken();
    spieler->SetNachname(user.GetNachname());
    spieler->SetVorname(user.GetVorname());
    spieler->SetGeburtsdatum(CDatum(Heute().GetJahr() - 14, 12, 24).GetJulianisch());
    jugend->AddSpieler(spieler);
    user.m_u8FlagB = 1;
    user.MarkChanged();
    return true;
}

} // namespace

// The server's event queue travels as this game writes it, whatever savegame the receiving game was loaded from.
bool CEreignisMenuaufruf::HatStoppFeld(const CSpielstand* strom) {
    return strom->IsNetworkPackage() || GetLogik()->GetSpielstandVersion() >= kVersionMitStopp;
}

void CEreignisMenuaufruf::Save(CSpielstand* spielstand) const {
    TEreignis::Save(spielstand);
    m_bStopp = false;
}

void CEreignisMenuaufruf::Load(CSpielstand* spielstand) {
    TEreignis::Load(spielstand);
    // A savegame that holds a second weekly call would open the menu twice a week: the later one loaded ends at once.
    // A server's records are its queue as it stands, which never holds two: the weekly call that a change record
    // brings follows the one that has just finished there, which the client still holds until the record's list of
    // finished events takes it out. Taken for a second one, it would end at once in a game that the client saves,
    // and with it the weekly calls for good.
    if (!spielstand->IsNetworkPackage() && m_eArt == MenuArt::Woche &&
        GetLogik()->GetEreignisse().FindeVonTyp<CEreignisMenuaufruf>(IstWoechentlicherAufruf)) {
        m_eArt = MenuArt::Befehl;
        m_eSchritt = Schritt::Fertig;
    }
}

bool CEreignisMenuaufruf::Execute() {
    if (m_eArt == MenuArt::Aus) return false;
    if (m_bStopp) {
        // An autosave was asked for and not made, or this is the saved copy: the menu stays shut. The week is planned
        // all the same, as it is in the game that saved and went on, or a team's assistant would leave it without a
        // training plan.
        if (m_eArt == MenuArt::Woche && IstEinsVon(m_eSchritt, Schritt::Pokalrunden, Schritt::Woche))
            for (CUser* user : AlleUser()) PlaneWoche(*user, m_eArt);
        m_eSchritt = Schritt::Fertig;
        return false;
    }
    switch (m_eSchritt) {
    case Schritt::Aufstellung:
        for (CUser* user : AlleUser()) PruefeAufstellung(*user);
        m_eSchritt = m_eArt == MenuArt::Befehl ? Schritt::Woche : Schritt::Pokalrunden;
        if (m_eArt == MenuArt::Woche) BeginneWoche();
        return true;
    case Schritt::Pokalrunden:
        m_eSchritt = Schritt::Woche;
        for (CUser* user : AlleUser()) PruefePokalrunden(*user);
        return true;
    case Schritt::Woche:
        m_eSchritt = Schritt::Signal;
        for (CUser* user : AlleUser()) PlaneWoche(*user, m_eArt);
        return true;
    case Schritt::Signal: SendeMenuSignal(); return false;
    default: return false;
    }
}

void CEreignisMenuaufruf::BeginneWoche() {
    if (Heute().GetWochentag() == SONNTAG && GetEntwicklerOptionen().m_bZeitung) SendeAnUser(Signal::Zeitung, kAnAlle);
    m_bStopp = GetLogik()->IstAutosaveFaellig();
    if (m_bStopp) ::GetSignal()->SendeSignal(Signal::AutosaveFaellig);
}

void CEreignisMenuaufruf::SendeMenuSignal() const {
    SendeAnUser(m_eArt == MenuArt::Spieltag ? Signal::Spieltagsmenue : Signal::Wochenmenue, kAnAlle);
}

std::unique_ptr<CEreignis> CEreignisMenuaufruf::GetFolgeEreignis() {
    if (m_eArt != MenuArt::Woche || GetDatum().GetWochentag() != SONNTAG) return nullptr;
    return std::make_unique<CEreignisMenuaufruf>((GetDatum() + 7).MitOrdnung(19), m_eArt);
}

CEreignisSignalSenden::CEreignisSignalSenden(const CDatum& datum, const CZornaEvent& paket)
    : TEreignis(paket, datum), m_u32Signal(paket.m_u32SignalId),
      m_vDaten(paket.GetDaten(), paket.GetDaten() + paket.GetGroesse()), m_iUserId(GetLogik()->GetLokalerUser()) {}

CEreignisSignalSenden::CEreignisSignalSenden(const CDatum& datum, Signal signal, const void* daten,
                                             std::uint32_t groesse)
    : CEreignisSignalSenden(datum, Datenpaket(signal, daten, groesse)) {}

void CEreignisSignalSenden::Load(CSpielstand* spielstand) {
    TEreignis::Load(spielstand);
    m_u32SignalId = m_u32Signal;
    // The front end gets the event's bytes as the data of its signal, and reads them as that signal's data.
    if (spielstand->Ok() && !IstLesbaresSignalpaket(GetSignal(), CZornaSignalPacket(GetDaten(), GetGroesse())))
        spielstand->Beschaedigt();
}

bool CEreignisSignalSenden::Execute() {
    GetLogik()->SetAktiverUser(m_iUserId);
    ::GetSignal()->SendeEreignisSignal(this);
    return false;
}

bool CEreignisNachricht::Execute() {
    if (m_eArt != NachrichtArt::TransferfensterSchliesst) return false;
    for (CUser* user : m_iUserId == kAnAlle ? AlleUser() : std::vector{GetUser(m_iUserId)}) {
        const CAngestellte* const absender =
            user && user->GetVereinObjekt() ? user->GetVereinObjekt()->GetGeschaeftsfuehrer() : nullptr;
        if (absender) user->AddEMail("SCHLIESSUNG_DER_TL", absender->GetId(), 1)->Name(absender->GetId());
    }
    return false;
}

bool CEreignisWochenereignisseAnwerfen::Execute() {
    // The week's scripts run for the manager in whose queue his week sits, and plan their events in his queue.
    if (!EreignisDesManagers(m_iUserId, *this)) return false;
    CPythonHandler::Instance()->CallFunction(Format("EreignisHandler %i", m_iUserId));
    return false;
}

std::unique_ptr<CEreignis> CEreignisWochenereignisseAnwerfen::GetFolgeEreignis() {
    return std::make_unique<CEreignisWochenereignisseAnwerfen>(GetDatum() + 7, m_iUserId);
}

bool CEreignisWochenereignis::Execute() {
    // A script's event is the manager's for whom it was planned, in his own queue.
    if (!EreignisDesManagers(m_iNummer, *this)) return false;
    const CEreignisDarstellen::CFuerAufruf fuer(m_iNummer);
    CPythonHandler::Instance()->CallFunction(Format("%s %i", m_strFunktion, m_iNummer));
    return false;
}

bool CEreignisSonderEreignis::Execute() {
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    const NPlattform::SOrtszeit jetzt = NPlattform::Ortszeit();
    if (!user || jetzt.monat != 12) return false;
    if (m_eTag == Sondertag::Silvester && jetzt.tag == 31) SendeAnUser(Signal::Silvester, user->GetId());
    if (m_eTag == Sondertag::Weihnachten && jetzt.tag == 24)
        SendeAnUser(Signal::Weihnachten, user->GetId(), std::uint32_t{SchenkeWeihnachtsspieler(*user)});
    return false;
}
