// The steps of the negotiation about a player: his club's consent, the fee, and his own decision.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "contracts/Bewertung.h"
#include "contracts/TransferLogik.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "events/Stichtage.h"
#include "events/TransferEreignisse.h"
#include "events/Verpflichtung.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Saisonkalender.h"

#include <algorithm>
#include <array>

using namespace NVerhandlung;

struct CEreignisVerhandlung::SReaktion {
    int prozent; ///< What the computer's side concedes.
    std::uint8_t stimmung;
};

namespace {

CSpieler* SpielerVon(CVerhandlung& v) { return Finde<CSpieler>(static_cast<int>(v.GetDaten()->spieler)); }
CTeam* Bieter(CVerhandlung& v) { return GetTeam(v.GetDaten()->aufnehmendesTeam); }
CTeam* Abgeber(CVerhandlung& v) { return GetTeam(v.GetDaten()->abgebendesTeam); }
CVerein* VereinVon(const CTeam* team) { return team ? team->GetVereinObjekt() : nullptr; }
CUser* UserVon(const CTeam* team) { return VereinVon(team) ? VereinVon(team)->GetUserObjekt() : nullptr; }

/// The manager in whose queue the event sits; null in the main queue.
const CUser* SchlangeVon(const CEreignis& ereignis) {
    for (const CUser* user : AlleUser())
        if (EreignisDesManagers(user->GetId(), ereignis)) return user;
    return nullptr;
}

/// The club's answer and the player's decision are the game's own, planned in the main queue; the appointments and
/// the haggling are the managers', planned in the queue of the manager of one of the two clubs. A step that a
/// savegame or a peer put in any other queue was never planned there, and speaks for nobody.
bool AmPlatzDesSchritts(const CEreignis& ereignis, VerhandlungsSchritt schritt, CVerhandlung& v) {
    const CUser* const besitzer = SchlangeVon(ereignis);
    switch (schritt) {
    case VerhandlungsSchritt::Vereinsantwort:
    case VerhandlungsSchritt::Spielerentscheidung: return !besitzer;
    case VerhandlungsSchritt::Termin:
    case VerhandlungsSchritt::Gehaltstermin:
    case VerhandlungsSchritt::Abloese:
        if (GetLogik()->GetEreignisse().FindeMitSerial(ereignis.GetSerial()) == &ereignis) return false;
        return !besitzer || besitzer == UserVon(Bieter(v)) || besitzer == UserVon(Abgeber(v));
    }
    return true;
}

void MerkeAbsage(CVerhandlung& v) {
    if (auto* teile = Bieter(v) ? Bieter(v)->GetUserBestandteile() : nullptr)
        teile->SetLetzteVerhandlung(static_cast<int>(v.GetDaten()->spieler));
}

bool StimmtVerkaufZu(CSpieler& spieler, CTeam& team, CTeam* bieter) {
    if (spieler.MeldeAnLogik() != -1 || spieler.KaderUrteil(spieler.GetTeamId()) == 0 || spieler.HatFormKrise() ||
        team.GetStaerkerang(&spieler) > 8 ||
        (bieter && bieter->GetInternationaleKlasse() > team.GetInternationaleKlasse()))
        return true;
    const CSpielerVertrag* const vertrag = spieler.GetAktuellerVertrag();
    return !team.Transferbedarf(spieler.GetId()) &&
           !(spieler.GetAlter() < 24 && vertrag && vertrag->GetRestlaufzeitJahre(true) > 1);
}

bool StimmtLeiheZu(CSpieler& spieler, CTeam& team, int art) {
    const CSpielerVertrag* const vertrag = spieler.GetAktuellerVertrag();
    if (!vertrag || vertrag->GetRestlaufzeitJahre(true) < 1 || team.SpielerAbgebbar(&spieler) ||
        team.ZaehleVerlieheneSpieler() > 1 || team.GetStaerkerang(&spieler) < 12 || spieler.MeldeAnLogik() == 0)
        return false;
    const bool reserve = spieler.Kaderrolle(&team) == KaderRolle::Ergaenzungsspieler;
    return (art == 1 ? spieler.HatFormKrise() || (spieler.GetAlter() < 25 && reserve)
                     : spieler.GetAlter() > 28 && reserve) ||
           !Prozentchance(40);
}

void Vereinsantwort(CVerhandlung& v, const CUser& user) {
    SVerhandlungsdaten& daten = *v.GetDaten();
    const bool zustimmung = CEreignisVerhandlung::PruefeZustimmung(v);
    const Saisonphase phase = GetAktuelleSaisonphase();
    if (v.GetTransferangebot()->art != 0) {
        const bool leihe =
            zustimmung && daten.naechsteSaison != 1 && (daten.naechsteSaison != 0 || phase != Saisonphase::Rueckrunde);
        if (!leihe) {
            MerkeAbsage(v);
        } else {
            if (daten.naechsteSaison == 0) daten.kaderRolle = phase == Saisonphase::Hinrunde ? 0 : 2;
            // The club has agreed, as to a fee: the loan may now be concluded.
            daten.phase = Phase::VereinEinig;
        }
        v.MarkChanged();
        SendeAnUser(leihe ? Signal::LeihanfrageZugestimmt : Signal::LeihanfrageAbgelehnt, user.GetId(), v.GetId());
    } else if (zustimmung) {
        v.FuehreBefehlAus(VerhandlungsBefehl::PlaneAbloesegespraech);
        daten.naechsterTermin = Heute() + (daten.schnell ? 3 : ZufallVonBis(7, 21));
        daten.phase = Phase::VereinEinig;
        v.MarkChanged();
        SendeAnUser(Signal::TransferanfrageZugestimmt, user.GetId(), v.GetId());
    } else {
        MerkeAbsage(v);
        SendeAnUser(Signal::TransferanfrageAbgelehnt, user.GetId(), v.GetId(), Bieter(v)->GetVereinId(),
                    std::array{0, static_cast<int>(daten.spieler), 0});
    }
}

/// The day on which the contract that the player signs with the club starts.
std::uint32_t Vertragsbeginn(CVerhandlung& v, const CSpieler& spieler, const CVerein& verein) {
    const bool spaeter = v.GetDaten()->naechsteSaison != 0;
    const bool verlaengerung = spieler.GetVereinId() == verein.GetId();
    return (verlaengerung || (!spaeter && !spieler.GetHauptvertragObjekt()) ? Heute()
            : spaeter                                                       ? GetSaisonbeginn(false)
                                                                            : GetNaechstesTransferfenster())
        .GetJulianisch();
}

/// Whether the player's club lets him go to the club: a fee agreed with it in the talks, or the fixed release fee of
/// his contract taken over, or a contract with it that has run out by the day he would join. A player without a club,
/// or one who stays with his own, needs nobody's word.
bool DarfWechseln(CVerhandlung& v, const CSpieler& spieler, const CVerein& verein) {
    if (!spieler.GetVereinObjekt() || spieler.GetVereinId() == verein.GetId() || HaeltAbloese(&v)) return true;
    const CSpielerVertrag* const vertrag = spieler.GetHauptvertragObjekt();
    return !vertrag || vertrag->GetDatumBis() < Vertragsbeginn(v, spieler, verein);
}

CSpielerVertrag* Unterschreibe(CVerhandlung& v, CSpieler& spieler, CVerein& verein) {
    const SVertragsbedingungen& bedingungen = *v.GetVertragsbedingungen();
    SZahlungsbedingungen zahlung = *v.GetZahlungsbedingungen();
    // A fee settled for a player of no club would be paid to no club, now or later: he joins for nothing.
    if (OhneVerein(spieler)) zahlung.abloese = zahlung.nachzahlung = 0;
    const SGehaltsangebot& gehalt = *v.GetGehaltsangebot();
    const bool spaeter = v.GetDaten()->naechsteSaison != 0;
    const Saisonphase phase = GetAktuelleSaisonphase();
    const int endjahr = Heute().GetJahr() + bedingungen.jahre + (phase <= Saisonphase::Hinrunde && spaeter) -
                        (phase == Saisonphase::Wintertransfer && !spaeter);
    const SVertragsdaten daten{
        .abschlussdatum = Heute().GetJulianisch(),
        .datumBis = CDatum(endjahr, 6, 30).GetJulianisch(),
        .grundgehalt = gehalt.gehalt,
        .handgeld = bedingungen.handgeld,
        .hauptzahlung = zahlung.abloese,
        .nachzahlung = static_cast<std::uint32_t>(std::max(static_cast<std::int32_t>(zahlung.nachzahlung), 0)),
        .spielerId = spieler.GetId(),
        .teamId = v.GetWechselbedingungen()->ersteMannschaft == 0 && GetTeam(verein.GetAmateureId())
                      ? verein.GetAmateureId()
                      : Bieter(v)->GetId(),
        .fixeAbloese = bedingungen.fixeAbloese,
        .punktPraemie = gehalt.punktPraemie,
        .auflaufPraemie = gehalt.auflaufPraemie,
        .vertragsende = static_cast<VertragsEnde>(bedingungen.vertragsende),
        .vereinOption = bedingungen.option == 2,
        .spielerOption = bedingungen.option == 1,
        .istLeihe = v.GetWechselbedingungen()->art == 1,
        .abloesezusatz = zahlung.GetProzente(),
        .abloeseraten = zahlung.GetRaten()};

    CSpielerVertrag* const alter = spieler.GetHauptvertragObjekt();
    CSpielerVertrag* const neuer = CSpielerVertrag::Create();
    const bool verlaengerung = spieler.GetVereinId() == verein.GetId();
    const std::uint32_t beginn = Vertragsbeginn(v, spieler, verein);
    neuer->SetVertragsdaten(daten, spieler.GetVereinId());
    spieler.SetVertragNachfolgeId(neuer->GetId());
    neuer->SetDatumAb(beginn);
    neuer->SetDatumBis(daten.datumBis);
    if (alter) alter->SetDatumBis(beginn - 1);
    if (verein.GetUserObjekt()) VereinbareRaten(&verein, spieler, zahlung.abloese, zahlung.GetRaten());
    if (!verlaengerung && zahlung.abloese != 0) {
        VollzieheSpielerwechsel(spieler.GetId(), spieler.GetTeamId(), daten.teamId,
                                Begrenzt<std::int32_t>(zahlung.abloese), WechselArt::Transfer, Heute());
        GetLogik()->Transfermarkt().RemoveSpielerCommand(spieler.GetId(), true);
    }
    return neuer;
}

void SageZu(CVerhandlung& v, CSpieler& spieler, CVerein& verein) {
    const bool verlaengerung = spieler.GetVereinId() == verein.GetId();
    const SVertragsbedingungen bedingungen = *v.GetVertragsbedingungen();
    const SGehaltsangebot gehalt = *v.GetGehaltsangebot();
    // A manager brought the move about: when the player joins, his new squad reacts to him.
    if (!verlaengerung) spieler.SetUserTransfer(true);
    const std::uint32_t beginn = Unterschreibe(v, spieler, verein)->GetDatumAb();
    if (beginn == Heute().GetJulianisch()) {
        spieler.WechsleVerein();
        if (auto* teile = GetVereinsbestandteileUser(&verein))
            teile->SetKenntnisstufe(spieler.GetId(), NKenntnis::GENAU);
    }
    CUser* const user = verein.GetUserObjekt();
    if (!user) return;
    CEMail& fax = user->AddEMail(verlaengerung ? "FAX_VERLAENGERUNG_ERFOLGREICH" : "FAX_VERHANDLUNG_ERFOLGREICH",
                                 spieler.GetBeraterId(), 0)
                      ->Nachname(user->GetId())
                      .Spieler(spieler.GetId());
    if (!verlaengerung) fax.Datum(CDatum::AusJulianisch(beginn));
    fax.Zahl(bedingungen.jahre)
        .AddParameter(EMailParameterTyp::Verhandlungswert2, bedingungen.vertragsende)
        .AddParameter(EMailParameterTyp::Verhandlungswert1, bedingungen.option);
    fax.Betrag(bedingungen.fixeAbloese)
        .Betrag(bedingungen.handgeld)
        .Betrag(gehalt.gehalt)
        .Betrag(gehalt.auflaufPraemie)
        .Betrag(gehalt.punktPraemie)
        .Name(spieler.GetBeraterId())
        .SetMerker(false);
}

void Spielerentscheidung(CVerhandlung& v, CSpieler& spieler, CVerein& verein) {
    constexpr int kChance[] = {0, 10, 35, 55, 70, 80, 90, 95, 100};
    const std::int32_t id = v.GetId();
    // The club that lets him go is the one that the talks were held with: he has left it since, or the talks named
    // another club than his, and that club can sign nobody over.
    // Nor does a club let a player under contract go without its word: a salary offer made without talks with it
    // would take him from it for nothing.
    // And the rule that let the talks begin still holds as he decides: one who has signed for another club since
    // would sign a second contract over the first, one whose career has come to its end signs none.
    // His own club, too, signs nothing over a follow-up contract, which would be left without its player, nor over
    // a loan agreed to begin later, which a contract of today would end before it began.
    if (spieler.GetVereinObjekt() != VereinVon(Abgeber(v)) || !DarfWechseln(v, spieler, verein) ||
        !DarfVerhandeln(spieler, v.GetDaten()->aufnehmendesTeam) || spieler.GetVertragNachfolgeId() != -1 ||
        spieler.GetVertragLeiheId() != -1) {
        CEreignisVerhandlung::BeendeVerhandlung(id);
        return;
    }
    const SGehaltsangebot& gehalt = *v.GetGehaltsangebot();
    int chance = kChance[std::clamp(gehalt.haltung + 2, 0, 8)];
    if (spieler.TeamUrteil(Bieter(v)) == 1) chance /= 2;
    // Worked out beyond 32 bits: two IDs near the top of their range pass them together, and great premiums pass
    // them in the worth, which wrapped would weigh a rich offer as a poor one against the rival's.
    const auto k = static_cast<int>((std::int64_t{spieler.GetBeraterId()} + spieler.GetId()) % 10);
    const std::int64_t wert =
        std::int64_t{3 * k + 40} * gehalt.punktPraemie + gehalt.gehalt + std::int64_t{k + 25} * gehalt.auflaufPraemie;
    CTransferLogik& logik = *CTransferLogik::Instance();
    const STransferanfrage rivale =
        logik.GetBesteAnfrage(spieler.GetId()) ? *logik.GetBesteAnfrage(spieler.GetId()) : STransferanfrage{};
    // Only a computer club's team bids for him: a national squad's bid counts for nothing, as one of a team that is
    // gone, and so does one that the computer made for a club that a manager has taken over since.
    CTeam* rivalenTeam = GetTeam(rivale.m_iTeamId);
    if (!BietetNochImmer(rivalenTeam)) rivalenTeam = nullptr;
    const std::uint32_t rivalenWert = rivalenTeam ? Angebotswert(spieler, *rivalenTeam, rivale) : 0;
    if (rivalenTeam && wert < rivalenWert) chance /= 2;

    if (Prozentchance(chance)) {
        SageZu(v, spieler, verein);
    } else {
        if (CUser* user = verein.GetUserObjekt()) {
            user->AddEMail(spieler.GetVereinId() == verein.GetId() ? "FAX_VERLAENGERUNG_NICHT_ERFOLGREICH"
                                                                   : "FAX_VERHANDLUNG_NICHT_ERFOLGREICH",
                           spieler.GetBeraterId(), 0)
                ->Nachname(user->GetId())
                .Spieler(spieler.GetId())
                .Name(spieler.GetBeraterId())
                .SetMerker(false);
        }
        MerkeAbsage(v);
        // The rival that signs him is the club with which his manager settled the fee, if any, and its talks with
        // his club set the terms, as when a computer club's transfer completes.
        const STransferanfrage* const gewaehlt = rivalenTeam ? WaehleAnfrage(spieler.GetId()) : nullptr;
        CTeam* const kaeufer = gewaehlt ? GetTeam(gewaehlt->m_iTeamId) : nullptr;
        if (BietetNochImmer(kaeufer)) {
            const bool ersterBieter = gewaehlt == logik.GetBesteAnfrage(spieler.GetId());
            STransferanfrage anfrage = *gewaehlt;
            SVertragsdaten daten{.hauptzahlung = anfrage.m_bAbloese ? anfrage.m_u32Betrag : 0};
            CVerhandlung* const gespraech = FindVerhandlung(spieler.GetId(), kaeufer->GetId());
            if (gespraech) {
                UebernimmVereinbarung(*gespraech, spieler, kaeufer->GetVereinObjekt(), anfrage, daten);
                daten.hauptzahlung = anfrage.m_u32Betrag;
            }
            CSpielerVertrag* const alter = spieler.GetHauptvertragObjekt();
            // The rival gives him what it offered him when he weighed its bid, before its transfer is booked.
            VerpflichteFuerComputer(spieler, *kaeufer, anfrage, daten,
                                    ersterBieter ? rivalenWert : Angebotswert(spieler, *kaeufer, anfrage));
            if (alter) alter->SetDatumBis(Heute().GetJulianisch());
            if (!alter || GetSaisonphase(CDatum::AusJulianisch(anfrage.m_u32Datum)) == GetAktuelleSaisonphase())
                spieler.WechsleVerein();
            if (gespraech) CEreignisVerhandlung::BeendeVerhandlung(gespraech->GetId());
        }
    }
    logik.EntferneAnfragen(spieler.GetId());
    CEreignisVerhandlung::BeendeVerhandlung(id);
}

/// The greatest share of a resale that an offer can name.
constexpr int kHoechsteProzente = 15;

bool KlauselZufall(CTeam& team) { return Prozentchance((60 - team.Finanzlage() * team.Finanzlage()) / 2); }

/// At least 1, since the answers divide by it. A fee beyond what the worth's 32 signed bits hold is worth their most:
/// wrapped, an asking price of billions was worth next to nothing, and a computer buyer took it at once.
std::int64_t Wert(CVerhandlung& v, const STransferAngebot& a) {
    return std::max(v.NeuesAngebot(SpielerVon(v), Bieter(v), Begrenzt<std::int32_t>(a.abloese),
                                   std::max(a.nachzahlung, 0), std::max<std::int8_t>(a.GetProzente(), 0),
                                   std::max<std::int8_t>(a.GetRaten(), 0)),
                    1);
}

int Geschick(const CTeam* team) {
    return VereinVon(team) && VereinVon(team)->GetManager() ? VereinVon(team)->GetManager()->GetVerhandlungsgeschick()
                                                            : 0;
}

/// By how many times an offer may miss the market value before it is out of the question.
double Schmerzgrenze(const CSpieler& spieler, int geschick) {
    return spieler.GetId() % 10 * 0.05 + geschick / 24.0 + 2.0;
}

/// An answer that accepts takes the other side's last offer as it stands, whatever terms it names itself: the
/// other side never offered those. With nothing on the table it accepts nothing and is an offer of its own.
STransferAngebot Angenommen(STransferAngebot antwort, const std::vector<STransferAngebot>& andereSeite) {
    if (!antwort.IstAngenommen()) return antwort;
    if (andereSeite.empty()) {
        antwort.merkmale &= static_cast<std::uint8_t>(~1u);
        return antwort;
    }
    const STransferAngebot& letztes = andereSeite.back();
    antwort.abloese = letztes.abloese;
    antwort.nachzahlung = letztes.nachzahlung;
    antwort.SetProzente(letztes.GetProzente());
    antwort.SetRaten(letztes.GetRaten());
    return antwort;
}

STransferAngebot MitKlauselnVon(const STransferAngebot& vorbild) {
    STransferAngebot angebot{.nachzahlung = vorbild.nachzahlung};
    angebot.SetProzente(vorbild.GetProzente());
    angebot.SetRaten(vorbild.GetRaten());
    return angebot;
}

/// The managers of the two clubs, the seller's first: the offers are their business, and nobody else's.
std::vector<std::int32_t> Parteien(CVerhandlung* v) {
    std::vector<std::int32_t> ids;
    for (const CTeam* team : {v ? Abgeber(*v) : nullptr, v ? Bieter(*v) : nullptr})
        if (const CUser* user = UserVon(team)) ids.push_back(user->GetId());
    return ids;
}

void SendeAngebot(Signal signal, const STransferAngebot& angebot, const std::vector<std::int32_t>& parteien) {
    // A packet that names nobody would go to every manager.
    if (parteien.empty()) return;
    CZornaEvent paket(signal);
    for (const std::int32_t id : parteien) paket.AddEmpfaenger(id);
    paket.Push(angebot);
    GetSignal()->SendeSignalPaket(paket, true);
}

} // namespace

bool KannTerminKommen(const CDatum& termin) {
    // The hours of a day, and the last year that a date is set to.
    constexpr int kStunden = 24, kLetztesJahr = 9999;
    return termin.GetOrdnung() < kStunden && termin.GetJahr() <= kLetztesJahr && termin >= Heute();
}

bool KannFolgeterminKommen(const STransferAngebot& angebot) {
    return angebot.folgeTag == 0 || KannTerminKommen(CDatum::AusJulianisch(angebot.folgeTag, angebot.folgeStunde));
}

bool CEreignisVerhandlung::PruefeZustimmung(CVerhandlung& v) {
    constexpr int kMindestbesetzung[] = {1, 4, 4, 2};
    constexpr int kWiderstand[] = {0, 30, 50, 80};
    CSpieler* const spieler = SpielerVon(v);
    CTeam* const team = Abgeber(v);
    if (!spieler || !team) return true;
    const STransferangebot& anfrage = *v.GetTransferangebot();
    if (anfrage.art != 0) return StimmtLeiheZu(*spieler, *team, anfrage.art);

    int bleiben = team->GetAnzahlSpielerImMannschaftsteil(spieler->GetMannschaftsteil()) - 1;
    // The players whose sale the club has agreed to; an agreed loan does not count among them.
    for (CVerhandlung* andere : Verwaltung<CVerhandlung>())
        bleiben -= Abgeber(*andere) == team && SpielerVon(*andere) != spieler &&
                   andere->GetDaten()->phase >= Phase::VereinEinig && andere->GetTransferangebot()->art == 0;
    const bool genug = team->GetAnzahlSpieler() >= 17 &&
                       bleiben >= kMindestbesetzung[std::clamp(Zahl(spieler->GetMannschaftsteil()), 0, 3)];
    return (genug && StimmtVerkaufZu(*spieler, *team, Bieter(v))) ||
           Zufall(100) > (anfrage.reaktion <= 3 ? kWiderstand[anfrage.reaktion] : 0);
}

bool CEreignisVerhandlung::Execute() {
    if (std::exchange(m_bGefragt, true)) {
        CVerhandlung* const v = std::exchange(m_bErneutFragen, false) ? Finde<CVerhandlung>(m_iVerhandlungId) : nullptr;
        const CSpieler* const spieler = v && m_eSchritt == VerhandlungsSchritt::Abloese ? SpielerVon(*v) : nullptr;
        if (const CVerein* kaeufer = spieler ? VereinVon(Bieter(*v)) : nullptr) SendeFeilschen(*v, *spieler, *kaeufer);
        return m_bWartet;
    }
    CVerhandlung* const v = Finde<CVerhandlung>(m_iVerhandlungId);
    if (v && !AmPlatzDesSchritts(*this, m_eSchritt, *v)) return false;
    CSpieler* const spieler = v ? SpielerVon(*v) : nullptr;
    if (!spieler) BeendeVerhandlung(m_iVerhandlungId);
    CVerein* const verein = spieler ? VereinVon(Bieter(*v)) : nullptr;
    if (!verein) return false;
    const CUser* const user = verein->GetUserObjekt();
    if (m_eSchritt == VerhandlungsSchritt::Abloese)
        EroeffneFeilschen(*v, *spieler, *verein);
    else if (m_eSchritt == VerhandlungsSchritt::Spielerentscheidung)
        Spielerentscheidung(*v, *spieler, *verein);
    else if (user && m_eSchritt == VerhandlungsSchritt::Vereinsantwort)
        Vereinsantwort(*v, *user);
    else if (user && m_eSchritt == VerhandlungsSchritt::Termin)
        SendeAnUser(Signal::Verhandlungstermin, user->GetId(), m_iVerhandlungId);
    else if (user && m_eSchritt == VerhandlungsSchritt::Gehaltstermin)
        SendeAnUser(Signal::Gehaltsverhandlung, user->GetId(), m_iVerhandlungId);
    return m_bWartet;
}

bool CEreignisVerhandlung::NimmtAntwortAn(std::int32_t userId, CBefehlsDaten daten) const {
    const auto angebot = daten.Lies<STransferAngebot>();
    CVerhandlung* const v = Finde<CVerhandlung>(m_iVerhandlungId);
    // An answer that only asks to go on later speaks for no side.
    if (!angebot || angebot->folgeTag != 0 || !v || !UserVon(Bieter(*v)) || !UserVon(Abgeber(*v))) return true;
    const CUser* const user = GetUser(userId);
    return user && user->GetVereinId() == angebot->vereinId;
}

std::unique_ptr<CEreignis> CEreignisVerhandlung::GetFolgeEreignis() {
    if (m_Folgedatum.GetJulianisch() == 0) return nullptr;
    auto folge = std::make_unique<CEreignisVerhandlung>(m_Folgedatum, m_iVerhandlungId, m_eSchritt);
    folge->m_vKaeufer = m_vKaeufer;
    folge->m_vVerkaeufer = m_vVerkaeufer;
    return folge;
}

namespace {

/// The fee basis of the player, spread at random: what either side's price starts from.
std::uint32_t Abloesebasis(CVerhandlung& v, const CSpieler& spieler, const CVerein& kaeufer) {
    auto basis = static_cast<std::uint32_t>(
        BerechneAbloese(spieler.Kaderrolle(spieler.GetTeamObjekt()), &spieler, GetTeam(kaeufer.GetProfisId()), 0));
    // The spread of the basis is worked in single precision, the product too.
    const float streuung = static_cast<float>(ZufallVonBis(80, 110)) / 100.0f;
    const float gestreut = static_cast<float>(basis) * streuung;
    basis = ZuInt<std::uint32_t>(gestreut);
    return v.GetDaten()->interesse ? Mal<std::uint32_t>(basis, 1.1f) : basis;
}

/// The computer side's price: below the basis for a buyer and above it for a seller, the further the readier the
/// other side was. A computer buyer pays half as much again for a player whom his club has not listed.
std::uint32_t Computerpreis(CVerhandlung& v, const CSpieler& spieler, std::uint32_t basis, bool computerKauft) {
    const int richtung = computerKauft ? -1 : 1;
    const int reaktion = v.GetTransferangebot()->reaktion;
    const int eile = v.GetDaten()->schnell != 0;
    const int sockel = 20 + richtung * (5 * eile + (reaktion == 0 ? 10 : reaktion == 1 ? 5 : 0));
    const int spanne = 31 + richtung * (10 * eile + (reaktion == 0 ? 20 : reaktion <= 2 ? 10 : 0));
    if (reaktion <= 1) basis += richtung * (basis / (2 + reaktion));
    const float faktor = 1.0f + static_cast<float>(richtung * (sockel + ZufallVonBis(0, spanne))) / 100.0f;
    const auto preis = Mal<std::uint32_t>(basis, computerKauft ? std::min(faktor, 0.9f) : std::max(faktor, 1.1f));
    return computerKauft && !GetLogik()->IstAufTransferliste(spieler.GetId()) ? Mal<std::uint32_t>(preis, 1.5f) : preis;
}

} // namespace

void CEreignisVerhandlung::EroeffneFeilschen(CVerhandlung& v, CSpieler& spieler, CVerein& kaeufer) {
    const CVerein* const verkaeufer = VereinVon(Abgeber(v));
    const std::uint32_t basis = Abloesebasis(v, spieler, kaeufer);
    const bool computerKauft = !kaeufer.GetUserObjekt();
    if (computerKauft || !UserVon(Abgeber(v))) {
        m_u32Preis = Computerpreis(v, spieler, basis, computerKauft);
        STransferAngebot angebot{.vereinId = computerKauft ? kaeufer.GetId() : verkaeufer ? verkaeufer->GetId() : -1};
        if (computerKauft && Abgeber(v)) {
            angebot.nachzahlung = KlauselZufall(*Abgeber(v)) - 1;
            angebot.SetProzente(KlauselZufall(*Abgeber(v)) - 1);
            angebot.SetRaten(KlauselZufall(*Abgeber(v)) - 1);
        }
        angebot.abloese = m_u32Preis;
        (computerKauft ? m_vKaeufer : m_vVerkaeufer).push_back(angebot);
    }
    // The talks wait from before the offers go out: a front end may answer them before the send returns, and its
    // answer decides whether they wait on. With neither club's manager left nobody can haggle: the talks are not
    // opened, and nobody is waited for.
    m_bWartet = true;
    // The question is the two clubs' managers': no other may answer it.
    for (const std::int32_t id : Parteien(&v)) AddEmpfaenger(id);
    if (!SendeFeilschen(v, spieler, kaeufer)) m_bWartet = false;
}

bool CEreignisVerhandlung::SendeFeilschen(CVerhandlung& v, const CSpieler& spieler, const CVerein& kaeufer) const {
    const CVerein* const verkaeufer = VereinVon(Abgeber(v));
    CZornaEvent paket = Signalpaket(Signal::Abloeseverhandlung, kaeufer.GetUserId(), kaeufer.GetId(),
                                    verkaeufer ? verkaeufer->GetId() : -1, spieler.GetId(), m_iVerhandlungId,
                                    m_vKaeufer, m_vVerkaeufer);
    if (verkaeufer) paket.AddEmpfaenger(verkaeufer->GetUserId());
    // A packet that names nobody would go to every manager.
    if (paket.m_aiEmpfaenger.empty()) return false;
    ::GetSignal()->SendeSignalPaket(paket);
    return true;
}

void CEreignisVerhandlung::VerarbeiteAntwort(CBefehlsDaten daten) {
    const auto angebot = daten.Lies<STransferAngebot>();
    if (!angebot || !m_bWartet || !KannFolgeterminKommen(*angebot)) return;
    CVerhandlung* const v = Finde<CVerhandlung>(m_iVerhandlungId);
    // Taken before the talks may end.
    const std::vector<std::int32_t> parteien = Parteien(v);
    if (angebot->folgeTag != 0 || !v || !SpielerVon(*v) || !Bieter(*v)) {
        m_bWartet = false;
        if (angebot->folgeTag == 0) return;
        m_Folgedatum = CDatum::AusJulianisch(angebot->folgeTag, angebot->folgeStunde);
        SendeAngebot(Signal::AngebotVerkaeufer, *angebot, parteien);
        return;
    }
    AddiereBegrenzt(m_u8Runde, 1);
    const bool userKauft = UserVon(Bieter(*v)) != nullptr;
    const bool mitComputer = userKauft != (UserVon(Abgeber(*v)) != nullptr);
    const bool gegenComputer = !angebot->IstAbgebrochen() && mitComputer;
    // Across the table from a computer club the answer is its manager's; between two managers the offer names
    // its side. An answer that claimed the computer's side would stand in for the computer's own bids.
    const bool vomKaeufer = mitComputer ? userKauft : angebot->vereinId == Bieter(*v)->GetVereinId();
    const STransferAngebot gebot = Angenommen(*angebot, vomKaeufer ? m_vVerkaeufer : m_vKaeufer);
    STransferAngebot antwort = gebot;
    if (gegenComputer) {
        // Talks opened between two managers have no computer price. When one of them has left since, his club's
        // computer side values the player as it does when it opens talks: without a price it took any bid and
        // offered nothing.
        if (const CVerein* const kaeufer = VereinVon(Bieter(*v)); m_u32Preis == 0 && kaeufer)
            m_u32Preis = Computerpreis(*v, *SpielerVon(*v), Abloesebasis(*v, *SpielerVon(*v), *kaeufer), !userKauft);
        antwort = userKauft ? AntwortVerkaeufer(*v, gebot) : AntwortKaeufer(*v, gebot);
        (userKauft ? m_vVerkaeufer : m_vKaeufer).push_back(antwort);
    }
    if (!gebot.IstAbgebrochen()) (vomKaeufer ? m_vKaeufer : m_vVerkaeufer).push_back(gebot);

    const bool einig =
        (gebot.IstAngenommen() || antwort.IstAngenommen()) && !(gegenComputer && antwort.IstAbgebrochen());
    if (einig) {
        *v->GetZahlungsbedingungen() = {.abloese = gebot.abloese,
                                        .nachzahlung = static_cast<std::uint32_t>(gebot.nachzahlung)};
        v->GetZahlungsbedingungen()->SetKlauseln(gebot.GetProzente(), gebot.GetRaten());
        v->MarkChanged();
        // The computer's reply that ends the talks names what was agreed, not the price that it would have asked
        // next; an answer between two managers is echoed with the terms it accepted.
        if (gegenComputer) {
            antwort.abloese = gebot.abloese;
            antwort.nachzahlung = gebot.nachzahlung;
            antwort.SetProzente(gebot.GetProzente());
            antwort.SetRaten(gebot.GetRaten());
            antwort.NimmAn();
            antwort.reaktion = 0;
        }
    } else if (antwort.IstAbgebrochen()) {
        BeendeVerhandlung(m_iVerhandlungId);
    }
    m_bWartet = !einig && !antwort.IstAbgebrochen();
    SendeAngebot(gegenComputer && !userKauft ? Signal::AngebotKaeufer : Signal::AngebotVerkaeufer, antwort, parteien);
}

CEreignisVerhandlung::SReaktion CEreignisVerhandlung::Reagiere(std::int32_t entgegenkommen, bool indiskutabel,
                                                               std::int32_t geschick, STransferAngebot& antwort) {
    constexpr std::pair<int, int> kNachlass[] = {{17, 22}, {12, 17}, {7, 12}, {3, 7}, {1, 3}};
    const int stufe =
        indiskutabel ? 4
                     : (entgegenkommen <= 20) + (entgegenkommen <= 15) + (entgegenkommen <= 10) + (entgegenkommen <= 5);
    const int geduld = geschick / 2 + 12;
    // The anger stops at the most its byte holds: wrapped, it would let talks go on that patience had ended.
    AddiereBegrenzt(m_u8Aerger, m_u8Runde / 2 + stufe);
    if (m_u8Aerger > geduld) antwort.BrichAb();
    antwort.reaktion = static_cast<std::uint8_t>(std::max(stufe, 1));
    return {std::min(ZufallVonBis(kNachlass[stufe].first, kNachlass[stufe].second) + geschick / 3, 100),
            static_cast<std::uint8_t>(std::min(m_u8Aerger * 100 / geduld / 20, 4))};
}

void CEreignisVerhandlung::MeldeReaktion(CVerhandlung& v, const STransferAngebot& antwort, std::uint8_t stimmung) {
    if (antwort.IstAbgebrochen()) MerkeAbsage(v);
    ::GetSignal()->SendeSignal(Signal::VerhandlungReaktion, &antwort.reaktion);
    ::GetSignal()->SendeSignal(Signal::VerhandlungStimmung, &stimmung);
}

STransferAngebot CEreignisVerhandlung::AntwortVerkaeufer(CVerhandlung& v, const STransferAngebot& gebot) {
    CSpieler& spieler = *SpielerVon(v);
    STransferAngebot antwort = MitKlauselnVon(gebot);
    const std::int64_t wert = Wert(v, gebot);
    const double marktwert = spieler.GetMarktwert(true, 0);
    const int geschick = Geschick(Bieter(v));
    int entgegenkommen =
        m_vKaeufer.empty() ? Zufall(15) + 7 : ZuInt(static_cast<double>(wert * 100 / Wert(v, m_vKaeufer.back()) - 100));
    if (marktwert / (2.2 - 0.3 * m_u8Runde) > static_cast<double>(wert)) {
        AddiereBegrenzt(m_u8Aerger, 2);
        entgegenkommen /= 2;
    }
    const SReaktion reaktion = Reagiere(
        entgegenkommen, marktwert / Schmerzgrenze(spieler, geschick) > static_cast<double>(wert), geschick, antwort);
    antwort.abloese = m_u32Preis = m_u32Preis / 100 * (100 - reaktion.prozent);
    if (m_u32Preis == 0 || wert * 100 / m_u32Preis > 98) {
        antwort.NimmAn();
        antwort.reaktion = 0;
    }
    antwort.vereinId = spieler.GetVereinId();
    MeldeReaktion(v, antwort, reaktion.stimmung);
    return antwort;
}

STransferAngebot CEreignisVerhandlung::AntwortKaeufer(CVerhandlung& v, STransferAngebot forderung) {
    CSpieler& spieler = *SpielerVon(v);
    STransferAngebot antwort = MitKlauselnVon(m_vKaeufer.empty() ? forderung : m_vKaeufer.back());
    const std::int64_t wert = Wert(v, forderung);
    // A clause that was refused at the start stays refused.
    for (const auto* liste : {&m_vVerkaeufer, &m_vKaeufer}) {
        if (liste->empty()) continue;
        if (liste->front().nachzahlung == -1) forderung.nachzahlung = -1;
        if (liste->front().GetProzente() == -1) forderung.SetProzente(-1);
        if (liste->front().GetRaten() == -1) forderung.SetRaten(-1);
    }
    const double marktwert = spieler.GetMarktwert(true, 0);
    const int geschick = Geschick(Abgeber(v));
    int entgegenkommen = m_vVerkaeufer.empty()
                             ? Zufall(15) + 7
                             : ZuInt(static_cast<double>(Wert(v, m_vVerkaeufer.back()) * 100 / wert - 100));
    if (marktwert * (2.2 - 0.3 * m_u8Runde) < static_cast<double>(wert)) {
        AddiereBegrenzt(m_u8Aerger, 2);
        entgegenkommen /= 2;
    }
    const SReaktion reaktion = Reagiere(
        entgegenkommen, marktwert * Schmerzgrenze(spieler, geschick) < static_cast<double>(wert), geschick, antwort);
    // Raised beyond 32 bits the price stays at the most they hold, where it wrapped to a small one.
    const std::int64_t preis = m_u32Preis =
        Begrenzt<std::uint32_t>(std::int64_t{m_u32Preis} * (100 + reaktion.prozent) / 100);

    if (forderung.nachzahlung != -1 && KlauselZufall(*Bieter(v)))
        antwort.nachzahlung = std::max(antwort.nachzahlung, static_cast<std::int32_t>(preis / 5));
    // The share of a resale rises by five points to the most that its five signed bits hold: past them it wrapped
    // to a share below nothing, which is no clause at all.
    if (forderung.GetProzente() != -1 && KlauselZufall(*Bieter(v)))
        antwort.SetProzente(std::min(antwort.GetProzente() + 5, kHoechsteProzente));
    if (forderung.GetRaten() != -1 && KlauselZufall(*Bieter(v)) && antwort.GetRaten() < 3)
        antwort.SetRaten(antwort.GetRaten() == 0 ? 2 : antwort.GetRaten() + 1);
    const int raten = antwort.GetRaten();
    const std::int64_t abzug = raten > 0                   ? preis * raten * raten / 100
                               : antwort.GetProzente() > 0 ? preis * antwort.GetProzente() / 100
                                                           : std::max(antwort.nachzahlung, 0);
    // A deferred payment beyond the price leaves nothing to pay now: below nothing, the fee wrapped round to billions,
    // which the manager could accept.
    const std::int64_t sofort = std::max<std::int64_t>(preis - abzug, 0);
    antwort.abloese = static_cast<std::uint32_t>(sofort);
    if (sofort * 100 / wert > 98) {
        antwort.NimmAn();
        antwort.reaktion = 0;
    }
    antwort.vereinId = Bieter(v)->GetVereinId();
    MeldeReaktion(v, antwort, reaktion.stimmung);
    return antwort;
}
