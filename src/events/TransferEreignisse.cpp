// The computer clubs' transfers, and the small events around players' contracts.

#include "events/TransferEreignisse.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "contracts/TransferLogik.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "events/Stichtage.h"
#include "events/Verpflichtung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Saisonkalender.h"

using namespace NVerhandlung;

namespace {

constexpr int kRundenProZyklus = 7;

STransferangebot WuerfleAnfrage(CSpieler& spieler, CTeam& interessent) {
    STransferangebot anfrage;
    anfrage.naechsteSaison = IstEinsVon(GetAktuelleSaisonphase(), Saisonphase::Hinrunde, Saisonphase::Rueckrunde);
    anfrage.schnell = IstEinsVon(Heute().GetMonat(), 1, 8);
    const int rolle = spieler.Kaderrolle(spieler.GetTeamObjekt());
    const int neueRolle = spieler.Kaderrolle(&interessent);
    int chance = IstEinsVon(0, rolle, neueRolle) ? 60 : IstEinsVon(1, rolle, neueRolle) ? 40 : rolle == 2 ? 10 : 0;
    chance += (interessent.Finanzlage() == 7   ? 30
               : interessent.Finanzlage() == 6 ? 15
                                               : 0) +
              (anfrage.schnell ? 20 : 0);
    anfrage.reaktion = Prozentchance(chance) ? !Prozentchance(60) : 3;
    anfrage.interesse = Prozentchance(neueRolle == 0 ? 80 : neueRolle == 1 ? 60 : neueRolle == 2 ? 20 : 0);
    return anfrage;
}

void MeldeInteresse(CUser* user, const CVerein* interessent, std::int32_t spielerId) {
    if (!user || !interessent) return;
    std::int32_t absender = -1;
    for (const AufgabenTyp typ : {AufgabenTyp::Manager, AufgabenTyp::Geschaeftsfuehrer, AufgabenTyp::Praesident}) {
        if (absender == -1) absender = interessent->GetAngestellterId(typ);
    }
    const char* const key =
        Prozentchance(10) ? "EMAIL_TRANSFER_SPIELER_TRANSFERLISTE_WITZIG" : "EMAIL_TRANSFER_SPIELER_TRANSFERLISTE";
    user->AddEMail(key, absender, 1)->Spieler(spielerId).Name(absender).Verein(interessent->GetId()).SetMerker(true);
}

void MeldeWechsel(const CVerein* verkaeufer, CSpieler& spieler, std::int32_t kaeuferId, std::uint32_t abloese) {
    CUser* const user = verkaeufer ? verkaeufer->GetUserObjekt() : nullptr;
    if (!user) return;
    const std::int32_t berater = spieler.GetBeraterId();
    user->AddEMail("EMAIL_SPIELER_WECHSELT", berater, 1)
        ->Spieler(spieler.GetId())
        .Verein(kaeuferId)
        .Betrag(abloese)
        .Name(berater)
        .SetMerker(true);
    if (Prozentchance(10)) {
        user->AddEMail("EMAIL_SPIELER_WECHSELT_WITZIG_1", berater, 1)
            ->AddParameter(EMailParameterTyp::SpielerVorname, spieler.GetId())
            .Name(berater)
            .SetMerker(true);
    } else if (Prozentchance(2)) {
        user->AddEMail("EMAIL_SPIELER_WECHSELT_WITZIG_2", berater, 1)
            ->Spieler(spieler.GetId())
            .Verein(verkaeufer->GetId())
            .SetMerker(true);
    }
}

/// A player whose contract is running out, and whose strength does not match how much he plays.
bool WillVerlaengern(CSpieler& spieler, CTeam& team) {
    if (team.GetVereinObjekt() && !team.GetVereinObjekt()->IstNichtGesperrt(spieler.GetId())) return false;
    if (spieler.WillWeg() || spieler.GetVerhandlungsId() != -1 || spieler.GetMotivation() < 95 ||
        spieler.GetAlter() < 23)
        return false;
    const CSpielerVertrag* const vertrag = spieler.GetHauptvertragObjekt();
    const int quote = spieler.GetEinsatzQuote();
    if (!vertrag || vertrag->TageBisDatum(false) > 180 || vertrag->GetSpielerOption() || quote <= 0) return false;
    return PasstZurEinsatzquote(quote, spieler.GetGrundStaerke(), team.GetKaderstaerke() / 18);
}

} // namespace

bool PasstZurEinsatzquote(int quote, float staerke, float schnitt) {
    // The bands lie around the squad's mean: their bounds are worked out first, and the strength is held against
    // them.
    return quote < 34   ? staerke < schnitt - 10
           : quote < 67 ? schnitt - 5 < staerke && staerke < schnitt + 5
                        : staerke > schnitt + 10;
}

bool CEreignisTransferLogik::Execute() {
    const Saisonphase phase = GetAktuelleSaisonphase();
    if (GetEntwicklerOptionen().m_iTransferlogik == 0 || phase == Saisonphase::Rueckrunde) return false;
    const bool neuerZyklus = m_u8Tageszaehler % kRundenProZyklus == 0;
    if (phase == Saisonphase::Wintertransfer || GetDatum().GetMonat() == 7)
        CTransferLogik::Instance()->BearbeiteTransferfenster(neuerZyklus);
    else
        CTransferLogik::Instance()->BearbeiteTransferliste(neuerZyklus);
    return false;
}

std::unique_ptr<CEreignis> CEreignisTransferLogik::GetFolgeEreignis() {
    if (m_u8Tageszaehler < kRundenProZyklus - 1)
        return std::make_unique<CEreignisTransferLogik>(GetDatum() + 1, m_u8Tageszaehler + 1);
    const bool hinrunde = GetAktuelleSaisonphase() <= Saisonphase::Hinrunde;
    return std::make_unique<CEreignisTransferLogik>(hinrunde ? CDatum(GetDatum()).AddMonate(1)
                                                             : GetSaisonbeginn(false).MitOrdnung(0));
}

bool CEreignisTransferanfrageUser::Execute() {
    CSpieler* const spieler = Finde<CSpieler>(m_iSpielerId);
    CTeam* const interessent = GetTeam(m_iTeamId);
    // Only a computer club's team asks for a player: a national squad opens no talks with his club, nor does a club
    // whose new manager never asked for him.
    if (!spieler || !BietetNochImmer(interessent) || !spieler->GetTeamObjekt()) return false;
    CVerein* const verein = spieler->GetVereinObjekt();
    if (const auto* teile = verein ? GetVereinsbestandteileUser(verein) : nullptr;
        teile && teile->IstAnfrageGesperrt(m_iSpielerId)) {
        CTransferLogik::Instance()->RemoveAnfrage(m_iSpielerId, m_iTeamId);
        return false;
    }

    SVerhandlungsdaten daten;
    daten.spieler = CSpielerReferenz(m_iSpielerId);
    daten.abgebendesTeam = spieler->GetTeamId();
    daten.aufnehmendesTeam = m_iTeamId;
    CVerhandlung* const verhandlung = CreateVerhandlung(daten);
    const CSpielerVertrag* const vertrag = spieler->GetHauptvertragObjekt();
    const bool laeuftAus = vertrag && vertrag->TageBisDatum(false) < kTageBisAbloesefrei;
    const bool abloeseSteht = laeuftAus || (vertrag && vertrag->GetFixeAbloese() != 0);
    const STransferangebot anfrage = WuerfleAnfrage(*spieler, *interessent);
    if (verhandlung) {
        if (abloeseSteht)
            *verhandlung->GetZahlungsbedingungen() = {.abloese = laeuftAus ? 0 : vertrag->GetFixeAbloese()};
        verhandlung->FuehreBefehlAus(VerhandlungsBefehl::SendeTransferangebot, CBefehlsDaten::Aus(anfrage));
        if (!GetLogik()->IstAufTransferliste(m_iSpielerId)) {
            // The request is for the manager of the player's club: a club that has lost its manager since the
            // request was made tells nobody, least of all every other manager.
            if (verein && verein->GetUserId() != -1)
                SendeAnUser(abloeseSteht ? Signal::TransferanfrageOhneVerhandlung : Signal::Transferanfrage,
                            verein->GetUserId(), verhandlung->GetId());
            return false;
        }
        verhandlung->FuehreBefehlAus(VerhandlungsBefehl::PlaneAbloesegespraech);
    }
    MeldeInteresse(verein ? verein->GetUserObjekt() : nullptr, interessent->GetVereinObjekt(), m_iSpielerId);
    return false;
}

bool CEreignisTransferVollzug::Execute() {
    CSpieler* const spieler = Finde<CSpieler>(m_iSpielerId);
    const STransferanfrage* const gewaehlt = WaehleAnfrage(m_iSpielerId);
    CTeam* const team = gewaehlt ? GetTeam(gewaehlt->m_iTeamId) : nullptr;
    // Only a computer club's team buys: a national squad signs nobody, and a club that a manager has taken over since
    // signs nobody for whom he did not ask.
    if (!spieler || !BietetNochImmer(team)) {
        CTransferLogik::Instance()->EntferneAnfragen(m_iSpielerId);
        return false;
    }
    STransferanfrage anfrage = *gewaehlt;

    // The bid was made for the player at his club then. Once he has agreed to go elsewhere, or has left the
    // club with which the buyer negotiated, the bid is void.
    CVerhandlung* const eigene = FindVerhandlung(m_iSpielerId, team->GetId());
    const CSpielerVertrag* const folgend = spieler->GetNachfolgevertragObjekt();
    if ((folgend && folgend->GetTeamId() != spieler->GetTeamId()) ||
        (eigene && eigene->GetDaten()->abgebendesTeam != spieler->GetTeamId())) {
        CTransferLogik::Instance()->EntferneAnfragen(m_iSpielerId);
        return false;
    }

    std::vector<std::int32_t> verhandlungen;
    for (CVerhandlung* andere : Verwaltung<CVerhandlung>()) {
        if (static_cast<int>(andere->GetDaten()->spieler) != m_iSpielerId) continue;
        const CTeam* const bieter = GetTeam(andere->GetDaten()->aufnehmendesTeam);
        // A human manager who wants the player goes first.
        if (bieter && bieter != team && bieter->GetTeamTyp() != TeamTyp::Computer) return false;
        verhandlungen.push_back(andere->GetId());
    }

    const CTeam* const abgebendes = eigene ? GetTeam(eigene->GetDaten()->abgebendesTeam) : nullptr;
    SVertragsdaten daten;
    if (eigene) UebernimmVereinbarung(*eigene, *spieler, team->GetVereinObjekt(), anfrage, daten);
    daten.hauptzahlung = anfrage.m_u32Betrag;

    CSpielerVertrag* const alter = spieler->GetHauptvertragObjekt();
    CSpielerVertrag* const neuer = VerpflichteFuerComputer(*spieler, *team, anfrage, daten);
    const bool sofort = !alter || IstEinsVon(Heute().GetMonat(), 1, 7, 8);
    neuer->SetDatumAb((sofort ? Heute() : GetNaechstesTransferfenster()).GetJulianisch());
    if (alter) alter->SetDatumBis(Heute().GetJulianisch());
    if (sofort) spieler->WechsleVerein();

    if (!eigene) return false;
    MeldeWechsel(abgebendes ? abgebendes->GetVereinObjekt() : nullptr, *spieler, team->GetVereinId(),
                 anfrage.m_u32Betrag);
    for (const std::int32_t id : verhandlungen) CEreignisVerhandlung::BeendeVerhandlung(id);
    return false;
}

void CEreignisVerhandlung::BeendeVerhandlung(std::int32_t verhandlungId) {
    CVerhandlung* const verhandlung = Verwaltung<CVerhandlung>().MitId(verhandlungId);
    if (!verhandlung) return;
    const SVerhandlungsdaten& daten = *verhandlung->GetDaten();
    CTransferLogik::Instance()->RemoveAnfrage(static_cast<int>(daten.spieler), daten.aufnehmendesTeam);
    for (const CTeam* team : {GetTeam(daten.aufnehmendesTeam), GetTeam(daten.abgebendesTeam)}) {
        if (team && team->GetVereinObjekt()) team->GetVereinObjekt()->EntferneVerhandlung(verhandlungId);
    }
    const std::int32_t spielerId = daten.spieler;
    LoescheVerhandlung(verhandlungId);
    // The player whose talks these were is in talks no more, as when the manager breaks them off: else he would never
    // be offered a new contract, nor be listed or sold again.
    if (CSpieler* const spieler = Finde<CSpieler>(spielerId); spieler && spieler->GetVerhandlungsId() == verhandlungId)
        spieler->LoescheVerhandlungsId();
}

bool CEreignisSpielerVermittler::Execute() {
    constexpr int kAbsenderVermittler = 7;
    // The manager named the player in his order: a number that the registry takes for a place among the players is
    // none, and would offer him whoever stands there.
    const CSpieler* const spieler = PerId<CSpieler>(m_iSpielerId);
    // The agent reports to the manager who hired him, in whose queue the report waits.
    CUser* const user = EreignisDesManagers(m_iManagerId, *this);
    if (!spieler || !user) return false;
    user->AddEMail(spieler->IstTorwart() ? "SPIELERVERMITTLER_HAT_TORHUETER_GEFUNDEN"
                                         : "SPIELERVERMITTLER_HAT_FELDSPIELER_GEFUNDEN",
                   kAbsenderVermittler, 0)
        ->Nachname(m_iManagerId)
        .AddParameter(EMailParameterTyp::Suchwert1, m_iSuchwert)
        .AddParameter(EMailParameterTyp::Suchwert2, m_iSuchwert);
    user->AddVermittelterSpieler(m_iSpielerId);
    return false;
}

std::unique_ptr<CEreignisSpielerVertragsVerlaengerung>
CEreignisSpielerVertragsVerlaengerung::Erzeuge(std::int32_t userId) {
    CDatum datum(Heute().GetJahr(), 4, 1, 12);
    if (datum <= Heute()) datum.AddJahre(1);
    return std::make_unique<CEreignisSpielerVertragsVerlaengerung>(datum, userId, -1);
}

bool CEreignisSpielerVertragsVerlaengerung::Execute() {
    if (m_iSpielerId == -1)
        PlaneGespraeche();
    else
        MeldeSpieler();
    return false;
}

void CEreignisSpielerVertragsVerlaengerung::PlaneGespraeche() const {
    CUser* const user = GetUser(m_iUserId);
    CTeam* const team = user ? user->GetProfis() : nullptr;
    if (!team || team->GetStimmung() < 6) return;
    std::vector<CSpieler*> kandidaten = team->Spieler();
    std::erase_if(kandidaten, [team](CSpieler* spieler) { return !WillVerlaengern(*spieler, *team); });
    for (int wochen = 3; wochen > 0 && !kandidaten.empty(); --wochen) {
        const CSpieler* const spieler = ZieheHeraus(kandidaten);
        user->Plane<CEreignisSpielerVertragsVerlaengerung>(Wochenanfang(GetDatum()) + (7 * wochen + Zufall(6)),
                                                           m_iUserId, spieler->GetId());
    }
}

void CEreignisSpielerVertragsVerlaengerung::MeldeSpieler() const {
    const CSpieler* const spieler = Finde<CSpieler>(m_iSpielerId);
    // The reminder is his, planned in his own queue by his yearly planning.
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    if (!spieler || !user || spieler->GetJahrgangsAlter() >= spieler->GetKarriereendeAlter() - 2) return;
    user->AddEMail("WE_NE_1", 0, 1)->Nachname(user->GetId()).SpielerName(m_iSpielerId).Verein(user->GetVereinsId());
}

bool CEreignisKuendigung::Execute() {
    if (CSpieler* spieler = Finde<CSpieler>(m_iSpielerId)) spieler->SetVertragsende(m_iVereinId, m_Vertragsende);
    return false;
}

bool CEreignisReaktionRausschmissSpieler::Execute() {
    CVerein* const verein = Finde<CVerein>(m_iVereinsId);
    // The club that dismissed the player pays him, from its manager's queue: another club's books are not his to
    // charge.
    if (!verein || !VereinDesManagers(*verein, *this)) return false;
    BucheAusgabe(verein, GFTKategorie::GFT_SONSTIGES_VERTRAGSSTRAFE, -1, m_iAbfindung);
    // The severance is news for the manager of the club that pays it, and for nobody else when it has none.
    if (verein && verein->GetUserId() != -1)
        SendeAnUser(Signal::Spielerabfindung, verein->GetUserId(), m_iSpielerId, m_iAbfindung);
    return false;
}
