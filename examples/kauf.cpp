// A human manager at a German top club buys a player from another club: he asks the club, haggles over the fee,
// offers the player a contract, and answers the questions that the game puts to him meanwhile.
#include <spielkern/Datum.h>
#include <spielkern/IBefehlsHandler.h>
#include <spielkern/ILand.h>
#include <spielkern/ILiga.h>
#include <spielkern/ILogik.h>
#include <spielkern/IPerson.h>
#include <spielkern/ISpieler.h>
#include <spielkern/ISpielerVertrag.h>
#include <spielkern/ITeam.h>
#include <spielkern/IUser.h>
#include <spielkern/IVerein.h>
#include <spielkern/IVerhandlung.h>
#include <spielkern/IWerbeangebot.h>
#include <spielkern/Pruefungsbogen.h>
#include <spielkern/Signale.h>
#include <spielkern/SpielstartUser.h>
#include <spielkern/Weltexport.h>
#include <spielkern/ZornaPacket.h>
#include <spielkern/befehle/LogikBefehle.h>
#include <spielkern/befehle/VerhandlungsBefehle.h>
#include <spielkern/signale/VereinsSignale.h>
#include <spielkern/signale/VerhandlungsSignale.h>

#include "Antworten.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

ILogik* logik = nullptr;
std::uint32_t zeit = 0;

// One game hour.
void Stunde() { logik->Tick(zeit += logik->GetWochendurchlauf() + 1); }

// What the manager's side of the negotiation has heard.
struct SKauf {
    std::int32_t verhandlung = -1;
    std::int32_t verein = -1;
    int vereinsantwort = 0; ///< 1 the club will talk, -1 it will not.
    bool einig = false;
    bool abgebrochen = false;
} kauf;

int fragen = 0; ///< The questions that he has answered.

// The packet of a signal, with its cursor on the first value.
CZornaSignalPacket Paket(void* daten) { return CZornaSignalPacket(static_cast<const std::uint8_t*>(daten)); }

// The fee talks: he bids a tenth below the seller's price, and accepts the seller's next price.
void Feilsche(Signal signal, void* daten) {
    IBefehlsHandler& befehle = *logik->GetBefehlsHandler();
    CZornaSignalPacket paket = Paket(daten);
    if (signal != Signal::AngebotVerkaeufer) {
        std::int32_t kaeufer = -1, verkaeufer = -1, spieler = -1, verhandlung = -1;
        std::uint32_t anzahl = 0;
        if (!paket.Pop(kaeufer, verkaeufer, spieler, verhandlung)) return;
        if (signal == Signal::UserAbloeseverhandlung || verhandlung != kauf.verhandlung) {
            // Talks about anything else he breaks off.
            STransferAngebot ende;
            ende.BrichAb();
            befehle.Antworte(ende);
            return;
        }
        std::vector<STransferAngebot> kaeuferAngebote, verkaeuferAngebote;
        if (paket.Pop(anzahl)) kaeuferAngebote.resize(anzahl);
        for (STransferAngebot& angebot : kaeuferAngebote) paket.Pop(angebot);
        if (paket.Pop(anzahl)) verkaeuferAngebote.resize(anzahl);
        for (STransferAngebot& angebot : verkaeuferAngebote) paket.Pop(angebot);
        STransferAngebot gebot;
        gebot.vereinId = kauf.verein;
        gebot.abloese = verkaeuferAngebote.empty() ? 0 : verkaeuferAngebote.back().abloese / 10 * 9;
        gebot.nachzahlung = STransferAngebot::kOhne;
        gebot.SetProzente(STransferAngebot::kOhne);
        gebot.SetRaten(STransferAngebot::kOhne);
        std::printf("  the seller asks %u; he bids %u\n",
                    verkaeuferAngebote.empty() ? 0u : verkaeuferAngebote.back().abloese, gebot.abloese);
        befehle.Antworte(gebot);
        return;
    }
    STransferAngebot antwort;
    if (kauf.verhandlung == -1 || kauf.einig || kauf.abgebrochen || !paket.Pop(antwort)) return;
    if (antwort.IstAbgebrochen()) {
        kauf.abgebrochen = true;
        std::printf("  the seller breaks the talks off\n");
    } else if (antwort.IstAngenommen()) {
        kauf.einig = true;
        std::printf("  the seller accepts %u\n", antwort.abloese);
    } else {
        // The seller has come down: he takes the price. The echo of his acceptance follows.
        std::printf("  the seller asks %u; he accepts\n", antwort.abloese);
        STransferAngebot zusage = antwort;
        zusage.vereinId = kauf.verein;
        zusage.NimmAn();
        befehle.Antworte(zusage);
    }
}

// Every question is answered at once, from the slot: the game stands until it is. He declines what he is offered
// and takes what he is told; docs/front-end.md has the table. Only a signal that carries a packet is read as one.
void Beantworte(Signal signal, void* daten) {
    IBefehlsHandler& befehle = *logik->GetBefehlsHandler();
    if (BeantworteFest(befehle, signal)) {
        ++fragen;
        return;
    }
    using enum Signal;
    switch (signal) {
    case Trainerpruefung: befehle.Antworte(std::uint32_t{0}); break;
    case Vereinsverhandlung:
    case Trainervertragsangebot: {
        std::int32_t vertrag = -1;
        Paket(daten).Pop(vertrag);
        befehle.Antworte(vertrag);
        break;
    }
    case EinzelgespraechThemen: {
        std::int32_t spieler = -1;
        std::uint32_t anzahl = 0, thema = 0;
        Paket(daten).Pop(spieler, anzahl, thema);
        befehle.Antworte(thema);
        break;
    }
    case Sponsorverhandlung: {
        SSponsorAntwort absage;
        absage.m_bAbgelehnt = 1;
        befehle.Antworte(absage);
        break;
    }
    case Budgetaenderung: {
        SBudgetaenderung block;
        Paket(daten).Pop(block);
        befehle.Antworte(block);
        break;
    }
    case Abloeseverhandlung:
    case UserAbloeseverhandlung:
    case AngebotVerkaeufer: Feilsche(signal, daten); break;
    case TransferanfrageZugestimmt:
    case TransferanfrageAbgelehnt: {
        std::int32_t verhandlung = -1;
        if (Paket(daten).Pop(verhandlung) && verhandlung == kauf.verhandlung)
            kauf.vereinsantwort = signal == TransferanfrageZugestimmt ? 1 : -1;
        return;
    }
    default: return;
    }
    ++fragen;
}

// The first team of the top league's first club, as the league lists it.
ITeam* ErsterVereinDerLiga() {
    std::vector<ILiga*> ligen;
    logik->GetLandByTyp(NSpielkern_dll::LaenderTyp::GER)->GetLigenSortiert(ligen);
    std::vector<ITeam*> teams;
    if (!ligen.empty()) ligen.front()->GetTeams(teams);
    return teams.empty() ? nullptr : teams.front();
}

// A player on the transfer list of another German club who costs no more than a fifth of the club's money, and
// whom he has not tried yet.
ISpieler* Kandidat(const IVerein& verein, const std::vector<ISpieler*>& versucht) {
    std::vector<ISpieler*> liste;
    logik->GetTransferlistenSpieler(liste);
    for (ISpieler* spieler : liste) {
        const IVerein* anderer = spieler ? spieler->GetVerein() : nullptr;
        if (anderer && anderer != &verein && anderer->IstComputer() && spieler->GetTeam() &&
            anderer->GetLand() == verein.GetLand() && std::ranges::find(versucht, spieler) == versucht.end() &&
            spieler->GetMarktwert(true, 0) * 5 <= static_cast<std::uint64_t>(verein.GetVereinskapital()))
            return spieler;
    }
    return nullptr;
}

void Datum() {
    const CDatum& heute = *logik->GetDatum();
    std::printf("%04d-%02d-%02d: ", heute.GetJahr(), heute.GetMonat(), heute.GetTag());
}

// The talks about one player; true when he has joined the club.
bool Verhandle(ISpieler& spieler, ITeam& team) {
    IBefehlsHandler& befehle = *logik->GetBefehlsHandler();
    IVerein& verein = *team.GetVerein();
    kauf = {.verein = verein.GetId()};
    Datum();
    std::printf("he wants %s %s of %s, worth %u\n", Utf8(spieler.GetPerson()->GetVorname()).c_str(),
                Utf8(spieler.GetPerson()->GetNachname()).c_str(), Utf8(spieler.GetVerein()->GetName()).c_str(),
                spieler.GetMarktwert(true, 0));

    // 1. The negotiation, and the request to the player's club, which answers within a week.
    SVerhandlungsBeginn beginn;
    beginn.spielerId = spieler.GetPerson()->GetId();
    beginn.abgebendesTeam = spieler.GetTeam()->GetId();
    beginn.aufnehmendesTeam = team.GetId();
    kauf.verhandlung = befehle.Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, beginn);
    NVerhandlung::STransferangebot anfrage;
    befehle.Sende(Adressat::Verhandlung, kauf.verhandlung, VerhandlungsBefehl::SendeTransferangebot, anfrage);
    for (int stunde = 0; stunde < 24 * 10 && kauf.vereinsantwort == 0; ++stunde) Stunde();
    // Talks that lead nowhere he ends himself.
    const auto abbrechen = [&](const char* warum) {
        std::printf("  %s\n", warum);
        if (logik->GetVerhandlungById(kauf.verhandlung))
            befehle.Sende(Adressat::Verhandlung, kauf.verhandlung, VerhandlungsBefehl::Abbrechen, kauf.verhandlung);
        return false;
    };
    if (kauf.vereinsantwort != 1) return abbrechen("his club will not talk");
    std::printf("  his club will talk\n");

    // 2. The fee talks open within three weeks; the slot haggles.
    for (int stunde = 0; stunde < 24 * 25 && !kauf.einig && !kauf.abgebrochen; ++stunde) Stunde();
    NVerhandlung::IVerhandlung* verhandlung = logik->GetVerhandlungById(kauf.verhandlung);
    if (!kauf.einig || !verhandlung) return abbrechen("no fee agreed");
    std::printf("  agreed fee %u\n", verhandlung->GetZahlungsbedingungen()->abloese);

    // 3. The contract that he offers the player, and its pay.
    NVerhandlung::SVertragsbedingungen vertrag;
    vertrag.jahre = 3;
    vertrag.vertragsende = static_cast<std::uint8_t>(NVerhandlung::VertragsEnde::Regulaer);
    befehle.Sende(Adressat::Verhandlung, kauf.verhandlung, VerhandlungsBefehl::SetzeVertragsbedingungen, vertrag);
    NVerhandlung::SWechselbedingungen wechsel;
    wechsel.ersteMannschaft = 1;
    befehle.Sende(Adressat::Verhandlung, kauf.verhandlung, VerhandlungsBefehl::SetzeWechselbedingungen, wechsel);
    NVerhandlung::SGehaltsangebot gehalt;
    gehalt.gehalt = static_cast<std::uint32_t>(spieler.GetGehaltsforderung(0)) / 4 * 5;
    gehalt.haltung = 6;
    befehle.Sende(Adressat::Verhandlung, kauf.verhandlung, VerhandlungsBefehl::SendeGehaltsangebot, gehalt);

    // 4. The player decides within two weeks, and the negotiation ends. The fee leaves the club in the hour in which
    // he signs.
    std::int64_t kapitalVorher = 0;
    for (int stunde = 0; stunde < 24 * 40 && logik->GetVerhandlungById(kauf.verhandlung); ++stunde) {
        kapitalVorher = verein.GetVereinskapital();
        Stunde();
    }
    Datum();
    if (spieler.GetVerein() != &verein) {
        std::printf("%s\n", spieler.GetNachfolgevertrag() ? "he has signed, and comes in a later window"
                                                          : "the player says no");
        return false;
    }
    std::printf("he has joined; %lld left the club when he signed; he has answered %d questions\n",
                static_cast<long long>(kapitalVorher - verein.GetVereinskapital()), fragen);
    return true;
}

int Kaufe() {
    ITeam* team = ErsterVereinDerLiga();
    if (!team) return 1;
    IVerein& verein = *team->GetVerein();

    // Init does not keep the club: that is the record's own field.
    spielstart_user start;
    start.Init(NSpielkern_dll::LaenderTyp::GER, NSpielkern_dll::SchwierigkeitTyp::Normal, verein.GetId());
    start.m_iVereinsId = verein.GetId();
    std::u16string_view vorname = u"Anna", nachname = u"Berger";
    vorname.copy(start.m_wszVorname, vorname.size());
    nachname.copy(start.m_wszNachname, nachname.size());
    start.m_bAufstellungsassistent = start.m_bTaktikassistent = start.m_bTrainingsassistent = true;
    const std::int32_t manager =
        logik->GetBefehlsHandler()->Sende(Adressat::System, 0, LogikBefehl::NeuerManager, start);
    if (manager == -1) return 1;
    std::printf("%s manages %s\n", Utf8(logik->GetUser(manager)->GetPerson()->GetNachname()).c_str(),
                Utf8(verein.GetName()).c_str());

    // The clubs put players on the transfer list in the first days of the season. A club may refuse to talk, and a
    // player may turn the offer down: then he tries the next one.
    std::vector<ISpieler*> versucht;
    for (int stunde = 0; stunde < 24 * 60 && versucht.size() < 5; ++stunde) {
        ISpieler* spieler = Kandidat(verein, versucht);
        if (!spieler) {
            Stunde();
            continue;
        }
        versucht.push_back(spieler);
        if (Verhandle(*spieler, *team)) return 0;
    }
    std::printf("nobody joined\n");
    return 1;
}

} // namespace

int main() {
    if (!SpielkernCreate(&logik)) return 1;
    // Connected first, so that no signal is missed.
    int ergebnis = -1;
    logik->ConnectSignal([&](std::uint32_t code, void* daten) {
        if (static_cast<Signal>(code) == Signal::NeuesSpielFertig) ergebnis = *static_cast<const int*>(daten);
        Beantworte(static_cast<Signal>(code), daten);
        return 0;
    });
    if (!InitExporter()) return 1;
    logik->Init(0, 0, nullptr);
    SSpielstartDaten start;
    start.Laender = {NSpielkern_dll::LaenderTyp::GER};
    logik->GetBefehlsHandler()->Sende(Adressat::System, 0, LogikBefehl::NeuesSpiel, start);
    const int fehler = ergebnis == 0 ? Kaufe() : 1;
    SpielkernRelease(&logik);
    return fehler;
}
