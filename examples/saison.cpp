// A season as a human manager: a world of five countries, a German top club, every question of the season answered,
// a player bought in the summer window, the tactic and the line-up set by the manager, and then the game saved,
// loaded into a fresh library and played on for 30 days. The seed is fixed (first argument, 3 by default); the
// outcome of the season is the game's.
#include <spielkern/Datum.h>
#include <spielkern/IAufstellung.h>
#include <spielkern/IBefehlsHandler.h>
#include <spielkern/ILand.h>
#include <spielkern/ILiga.h>
#include <spielkern/ILogik.h>
#include <spielkern/IPerson.h>
#include <spielkern/ISpieler.h>
#include <spielkern/ISpielerVertrag.h>
#include <spielkern/ITaktik.h>
#include <spielkern/ITeam.h>
#include <spielkern/ITermine.h>
#include <spielkern/IUser.h>
#include <spielkern/IVerein.h>
#include <spielkern/IVereinsbestandteileUser.h>
#include <spielkern/IVereinskapital.h>
#include <spielkern/IVerhandlung.h>
#include <spielkern/IWerbeangebot.h>
#include <spielkern/Interview.h>
#include <spielkern/Pruefungsbogen.h>
#include <spielkern/Signale.h>
#include <spielkern/Spielstand.h>
#include <spielkern/SpielstartUser.h>
#include <spielkern/Weltexport.h>
#include <spielkern/ZornaPacket.h>
#include <spielkern/befehle/LogikBefehle.h>
#include <spielkern/befehle/TeamBefehle.h>
#include <spielkern/befehle/UserBefehle.h>
#include <spielkern/befehle/VereinsbestandteileBefehle.h>
#include <spielkern/befehle/VerhandlungsBefehle.h>
#include <spielkern/signale/SpielstandSignale.h>
#include <spielkern/signale/VereinsSignale.h>
#include <spielkern/signale/VerhandlungsSignale.h>

#include "Antworten.h"
#include "Utf8.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using NSpielkern_dll::LaenderTyp;
using Zeit = std::chrono::steady_clock;

ILogik* logik = nullptr;
std::uint32_t zeit = 0;
std::int32_t manager = -1;
std::int32_t teamId = -1;
std::int32_t verlassen = -1; ///< The team he last left.

std::string Name(const ISpieler& spieler) {
    return Utf8(spieler.GetPerson()->GetVorname()) + " " + Utf8(spieler.GetPerson()->GetNachname());
}

IBefehlsHandler& Befehle() { return *logik->GetBefehlsHandler(); }
IUser* User() { return logik->GetUser(manager); }
ITeam* Team() { return logik->GetKader(teamId); }
IVerein* Verein() { return Team() ? Team()->GetVerein() : nullptr; }
std::uint32_t Heute() { return logik->GetDatum()->GetJulianisch(); }

void Datum() {
    const CDatum& heute = *logik->GetDatum();
    std::printf("%04d-%02d-%02d  ", heute.GetJahr(), heute.GetMonat(), heute.GetTag());
}

CZornaSignalPacket Paket(void* daten) { return CZornaSignalPacket(static_cast<const std::uint8_t*>(daten)); }

// ---- The clock

// Signals can also come from the save thread, so the count that tells whether a call was ended by one is atomic.
std::atomic<int> signale{0};

// One game hour. A call that may have run out of its 50 ms without a signal is made again with the same time, so
// that the hour's events all run in it and a seed gives one game however busy the machine is; an event that keeps
// running is given up on after twenty calls and two seconds of processor time.
void Stunde() {
    zeit += logik->GetWochendurchlauf() + 1;
    const std::clock_t beginn = std::clock();
    for (int aufruf = 1;; ++aufruf) {
        const int vorher = signale.load();
        const Zeit::time_point start = Zeit::now();
        logik->Tick(zeit);
        if (signale.load() != vorher || Zeit::now() - start < std::chrono::milliseconds(40)) break;
        if (aufruf >= 20 && std::clock() - beginn > 2 * CLOCKS_PER_SEC) break;
    }
}

// ---- What the signals have said

struct SStand {
    int neuesSpiel = -1;
    int geladen = -1;
    int gespeichert = -1;
    std::string speicherfehler;
    std::map<Signal, int> fragen; ///< Questions answered, by signal.
    int interviews = 0;
    int aufstellungen = 0;
    bool ohneVerein = false;
    bool vertragsgespraech = false;
    std::vector<std::int32_t> absagen; ///< Requests for his players, turned down in the next hour.
} stand;

// The names of the teams, gathered before a save: the save thread asks for them, and a slot on that thread may not
// call the library.
std::map<std::int32_t, std::u16string> teamnamen;

// ---- Buying

// A talk about one player, from the request to his club to his decision.
struct SGespraech {
    enum class Stufe {
        Angefragt,
        Zugestimmt,
        Einig,
        Angeboten,
        Kommt,
        Vorbei
    };
    std::int32_t verhandlung = -1;
    std::int32_t spielerId = -1;
    Stufe stufe = Stufe::Angefragt;
    std::uint32_t seit = 0; ///< The day on which it reached its step.
    bool abbrechen = false; ///< To be ended in the next hour, outside the slot.
    std::uint32_t abloese = 0;
};
std::vector<SGespraech> gespraeche;
std::int32_t gekauft = -1;     ///< The player who joined.
std::int32_t feilscht = -1;    ///< The negotiation whose fee talks are open.
std::uint32_t fensterEnde = 0; ///< The last day of the summer window in which he buys.

SGespraech* Gespraech(std::int32_t verhandlung) {
    for (SGespraech& g : gespraeche)
        if (g.verhandlung == verhandlung && g.stufe != SGespraech::Stufe::Vorbei) return &g;
    return nullptr;
}

// The fee talks: he bids a tenth below the seller's price and takes the seller's next price.
void Feilsche(Signal signal, void* daten) {
    CZornaSignalPacket paket = Paket(daten);
    if (signal == Signal::AngebotVerkaeufer) {
        STransferAngebot antwort;
        SGespraech* g = Gespraech(feilscht);
        if (!g || g->stufe != SGespraech::Stufe::Zugestimmt || !paket.Pop(antwort)) return;
        if (antwort.IstAbgebrochen()) {
            g->stufe = SGespraech::Stufe::Vorbei;
        } else if (antwort.IstAngenommen()) {
            g->stufe = SGespraech::Stufe::Einig;
            g->abloese = antwort.abloese;
        } else {
            STransferAngebot zusage = antwort;
            zusage.vereinId = Verein()->GetId();
            zusage.NimmAn();
            Befehle().Antworte(zusage);
        }
        return;
    }
    std::int32_t kaeufer = -1, verkaeufer = -1, spieler = -1, verhandlung = -1;
    std::uint32_t anzahl = 0;
    paket.Pop(kaeufer, verkaeufer, spieler, verhandlung);
    SGespraech* g = signal == Signal::Abloeseverhandlung ? Gespraech(verhandlung) : nullptr;
    if (!g || gekauft != -1) {
        // Talks about his own players, or a player he no longer needs, he breaks off.
        STransferAngebot ende;
        ende.BrichAb();
        Befehle().Antworte(ende);
        if (g) g->stufe = SGespraech::Stufe::Vorbei;
        return;
    }
    std::vector<STransferAngebot> kaeuferAngebote, verkaeuferAngebote;
    if (paket.Pop(anzahl)) kaeuferAngebote.resize(anzahl);
    for (STransferAngebot& angebot : kaeuferAngebote) paket.Pop(angebot);
    if (paket.Pop(anzahl)) verkaeuferAngebote.resize(anzahl);
    for (STransferAngebot& angebot : verkaeuferAngebote) paket.Pop(angebot);
    feilscht = verhandlung;
    STransferAngebot gebot;
    gebot.vereinId = Verein()->GetId();
    gebot.abloese = verkaeuferAngebote.empty() ? 0 : verkaeuferAngebote.back().abloese / 10 * 9;
    gebot.nachzahlung = STransferAngebot::kOhne;
    gebot.SetProzente(STransferAngebot::kOhne);
    gebot.SetRaten(STransferAngebot::kOhne);
    Befehle().Antworte(gebot);
}

// A player on the transfer list of a computer club of a played country, strong for the money, whom a fifth of the
// club's money buys and whom he has not asked for yet.
ISpieler* Kandidat() {
    std::vector<ISpieler*> liste;
    logik->GetTransferlistenSpieler(liste);
    const IVerein* verein = Verein();
    ISpieler* bester = nullptr;
    for (ISpieler* spieler : liste) {
        const IVerein* anderer = spieler ? spieler->GetVerein() : nullptr;
        const auto gefragt = [&](const SGespraech& g) { return g.spielerId == spieler->GetPerson()->GetId(); };
        if (!anderer || anderer == verein || !anderer->IstComputer() || !spieler->GetTeam() ||
            !anderer->GetLand()->IstSpielbar() || std::ranges::any_of(gespraeche, gefragt) ||
            static_cast<std::int64_t>(spieler->GetMarktwert(true, 0)) * 5 > verein->GetVereinskapital())
            continue;
        if (!bester || spieler->GetStaerke() > bester->GetStaerke()) bester = spieler;
    }
    return bester;
}

void Frage(ISpieler& spieler) {
    SVerhandlungsBeginn beginn;
    beginn.spielerId = spieler.GetPerson()->GetId();
    beginn.abgebendesTeam = spieler.GetTeam()->GetId();
    beginn.aufnehmendesTeam = teamId;
    const std::int32_t id = Befehle().Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, beginn);
    if (!logik->GetVerhandlungById(id)) return;
    NVerhandlung::STransferangebot anfrage; // art 0: a transfer
    Befehle().Sende(Adressat::Verhandlung, id, VerhandlungsBefehl::SendeTransferangebot, anfrage);
    gespraeche.push_back({.verhandlung = id, .spielerId = beginn.spielerId, .seit = Heute()});
    Datum();
    std::printf("asks %s for %s, worth %u\n", Utf8(spieler.GetVerein()->GetName()).c_str(), Name(spieler).c_str(),
                spieler.GetMarktwert(true, 0));
}

// The player's contract, once the clubs agree: three years in the first team, half as much again as he asks for.
void BieteVertrag(SGespraech& g) {
    ISpieler* spieler = logik->GetSpieler(g.spielerId);
    if (!spieler) return;
    NVerhandlung::SVertragsbedingungen vertrag;
    vertrag.jahre = 3;
    vertrag.vertragsende = static_cast<std::uint8_t>(NVerhandlung::VertragsEnde::Regulaer);
    Befehle().Sende(Adressat::Verhandlung, g.verhandlung, VerhandlungsBefehl::SetzeVertragsbedingungen, vertrag);
    NVerhandlung::SWechselbedingungen wechsel;
    wechsel.ersteMannschaft = 1;
    Befehle().Sende(Adressat::Verhandlung, g.verhandlung, VerhandlungsBefehl::SetzeWechselbedingungen, wechsel);
    NVerhandlung::SGehaltsangebot gehalt;
    gehalt.gehalt = static_cast<std::uint32_t>(spieler->GetGehaltsforderung(0)) / 2 * 3;
    gehalt.haltung = 6;
    Befehle().Sende(Adressat::Verhandlung, g.verhandlung, VerhandlungsBefehl::SendeGehaltsangebot, gehalt);
    g.stufe = SGespraech::Stufe::Angeboten;
    g.seit = Heute();
    Datum();
    std::printf("the clubs agree on %u for %s; he is offered a salary of %u\n", g.abloese, Name(*spieler).c_str(),
                gehalt.gehalt);
}

// One hour's work on the talks, outside the slot. While nobody has joined, two talks run side by side, and a third
// while both wait for their players' decisions: a club or a player may refuse, and a talk takes five weeks of a window
// of nine. A player who signs after the window comes in the next one, and counts then.
void Kaufe() {
    if (fensterEnde == 0)
        fensterEnde = logik->GetLandByTyp(LaenderTyp::GER)
                          ->GetTransferfensterDatum(TransferfensterGrenze::SommerEnde, true)
                          .GetJulianisch();
    for (SGespraech& g : gespraeche) {
        if (g.stufe == SGespraech::Stufe::Vorbei) continue;
        NVerhandlung::IVerhandlung* verhandlung = logik->GetVerhandlungById(g.verhandlung);
        const ISpieler* spieler = logik->GetSpieler(g.spielerId);
        if (spieler && spieler->GetTeam() == Team()) {
            gekauft = g.spielerId;
            g.stufe = SGespraech::Stufe::Vorbei;
            Datum();
            std::printf("%s has joined the club\n", Name(*spieler).c_str());
            continue;
        }
        if (g.stufe == SGespraech::Stufe::Kommt) continue;
        // The player has decided; either way the negotiation is gone.
        if (!verhandlung && g.stufe == SGespraech::Stufe::Angeboten && spieler && spieler->GetNachfolgevertrag() &&
            spieler->GetNachfolgevertrag()->GetVerein() == Verein()) {
            g.stufe = SGespraech::Stufe::Kommt;
            Datum();
            std::printf("%s has signed and comes in the next window\n", Name(*spieler).c_str());
            continue;
        }
        const bool vergessen = (g.stufe == SGespraech::Stufe::Angefragt && Heute() > g.seit + 12) ||
                               (g.stufe == SGespraech::Stufe::Zugestimmt && Heute() > g.seit + 25);
        if (!verhandlung || g.abbrechen || vergessen || (gekauft != -1 && g.stufe != SGespraech::Stufe::Angeboten)) {
            if (verhandlung && g.stufe != SGespraech::Stufe::Angeboten)
                Befehle().Sende(Adressat::Verhandlung, g.verhandlung, VerhandlungsBefehl::Abbrechen, g.verhandlung);
            if (spieler && gekauft == -1) {
                Datum();
                std::printf("no deal for %s\n", Name(*spieler).c_str());
            }
            g.stufe = SGespraech::Stufe::Vorbei;
            continue;
        }
        if (g.stufe == SGespraech::Stufe::Einig) BieteVertrag(g);
    }
    const auto zaehle = [](auto bedingung) { return std::ranges::count_if(gespraeche, bedingung); };
    const auto laufend = zaehle([](const SGespraech& g) { return g.stufe < SGespraech::Stufe::Angeboten; });
    const auto offen = zaehle([](const SGespraech& g) { return g.stufe < SGespraech::Stufe::Vorbei; });
    const bool platz = offen < 2 || (laufend == 0 && offen < 3);
    if (gekauft == -1 && platz && Heute() + 21 <= fensterEnde && gespraeche.size() < 12)
        if (ISpieler* spieler = Kandidat()) Frage(*spieler);
}

// ---- Tactic and line-up

// He plays forward, with commitment, pushing when behind, and with the offside trap.
void SetzeTaktik() {
    Befehle().Sende(Adressat::Team, teamId, TeamBefehl::TaktikGrundausrichtung, std::int32_t{3});
    Befehle().Sende(Adressat::Team, teamId, TeamBefehl::TaktikEinsatz, std::int32_t{3});
    Befehle().Sende(Adressat::Team, teamId, TeamBefehl::TaktikDrangphase, std::int32_t{2});
    Befehle().Sende(Adressat::Team, teamId, TeamBefehl::TaktikAbseitsfalle, std::uint8_t{1});
}

// Before each match: the strongest eleven for every position, and the strongest of them captain when the team has
// none. The new player starts when he is fit, in the place of the weakest of his part of the team.
void StelleAuf() {
    ITeam* team = Team();
    if (!team) return;
    Befehle().Sende(Adressat::User, manager, UserBefehl::AufstellungsModus, AufstellungsModus::BesteElf);
    IAufstellung* aufstellung = team->GetAufstellung();
    ISpieler* neuer = gekauft != -1 ? logik->GetSpieler(gekauft) : nullptr;
    if (aufstellung && neuer && neuer->GetTeam() == team && !neuer->IstVerletzt() &&
        !aufstellung->IstInStartelf(gekauft)) {
        int schwaechster = -1;
        float staerke = 0;
        for (int platz = 0; platz < IAufstellung::kElf; ++platz) {
            const ISpieler* s = logik->GetSpieler(aufstellung->GetSpieler(platz));
            if (s && s->GetMannschaftsteil() == neuer->GetMannschaftsteil() &&
                (schwaechster == -1 || s->GetStaerke() < staerke)) {
                schwaechster = platz;
                staerke = s->GetStaerke();
            }
        }
        if (schwaechster != -1 && staerke < neuer->GetStaerke()) {
            SPlatzBefehl platz;
            platz.m_iSpielerId = gekauft;
            platz.m_i8Platz = static_cast<std::int8_t>(schwaechster);
            Befehle().Sende(Adressat::Team, teamId, TeamBefehl::SetzeElfplatz, platz);
        }
    }
    ++stand.aufstellungen;
}

void WaehleKapitaen() {
    IAufstellung* aufstellung = Team() ? Team()->GetAufstellung() : nullptr;
    if (!aufstellung) return;
    std::int32_t kapitaen = -1;
    float staerke = 0;
    for (int platz = 0; platz < IAufstellung::kElf; ++platz) {
        const ISpieler* s = logik->GetSpieler(aufstellung->GetSpieler(platz));
        if (s && (kapitaen == -1 || s->GetStaerke() > staerke)) {
            kapitaen = s->GetPerson()->GetId();
            staerke = s->GetStaerke();
        }
    }
    if (kapitaen != -1) Befehle().Sende(Adressat::Team, teamId, TeamBefehl::SetzeKapitaen, kapitaen);
}

// ---- The questions

// Cup home matches are played at a tenth above the club's usual prices.
void SetzePokalpreise(void* daten) {
    CZornaSignalPacket paket = Paket(daten);
    std::int32_t wettbewerb = -1;
    std::uint8_t relegation = 0;
    std::uint32_t anzahl = 0;
    if (!paket.Pop(wettbewerb, relegation, anzahl)) return;
    IVereinsbestandteileUser* teile = Verein() ? Verein()->GetVereinsbestandteileUser() : nullptr;
    if (!teile) return;
    std::map<std::int32_t, KartenPreiseStr> preise;
    teile->GetKartenpreise(preise);
    for (; anzahl > 0; --anzahl) {
        SHeimspielEintrag spiel;
        if (!paket.Pop(spiel)) return;
        preise[static_cast<std::int32_t>(spiel.tag)].m_i8Aufschlag = 10;
    }
    CZornaPacket befehl;
    befehl.Push(static_cast<std::uint32_t>(preise.size()));
    for (const auto& [tag, preis] : preise) befehl.Push(tag, preis);
    Befehle().SendeBefehl(Adressat::VereinsbestandteileUser, teile->GetId(),
                          static_cast<std::uint32_t>(VereinsbestandteileBefehl::Kartenpreise),
                          const_cast<std::uint8_t*>(befehl.GetDaten()), befehl.GetGroesse());
}

// Every question is answered from the slot, at once. He declines what costs him and takes what he is told; the
// president's questions and the interview are commands to his manager.
bool Beantworte(Signal signal, void* daten) {
    IBefehlsHandler& befehle = Befehle();
    if (BeantworteFest(befehle, signal)) {
        ++stand.fragen[signal];
        return true;
    }
    using enum Signal;
    switch (signal) {
    case Trainerpruefung: {
        // He gives the first choice of every question.
        STrainerpruefungBogen bogen;
        std::uint32_t richtig = 0;
        if (Paket(daten).Pop(bogen))
            for (const STrainerpruefungFrage& frage : bogen.m_aFragen) richtig += frage.m_u8Richtig == 0;
        befehle.Antworte(richtig);
        break;
    }
    case Vereinsverhandlung:
    case Trainervertragsangebot: {
        std::int32_t vertrag = -1;
        Paket(daten).Pop(vertrag);
        if (signal == Trainervertragsangebot)
            befehle.Sende(Adressat::User, manager, UserBefehl::TrainervertragAnnehmen, vertrag);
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
        // He takes the offer on its own terms.
        std::int32_t id = -1;
        Paket(daten).Pop(id);
        SSponsorAntwort antwort;
        if (const IWerbeangebot* angebot = logik->GetWerbeangebot(id)) {
            antwort.m_iBetrag = static_cast<std::int32_t>(angebot->GetBetrag());
            antwort.m_u8Laufzeit = angebot->GetLaufzeit();
            antwort.m_iLigaPraemie = angebot->GetLigaPraemie();
            antwort.m_iIntPokalPraemie = angebot->GetIntPokalPraemie();
            antwort.m_iPokalPraemie = angebot->GetPokalPraemie();
            antwort.m_au8Klauseln = {angebot->GetKlausel0(), angebot->GetKuendigungsklausel(), angebot->GetKlausel2(),
                                     angebot->GetAbstiegsklausel(), angebot->GetAufstiegsklausel()};
            antwort.m_iZusatzleistung = angebot->GetZusatzleistung();
            antwort.m_u8Zielplatz = angebot->GetZielplatz();
            antwort.m_iManagerHandgeld = angebot->GetManagerHandgeld();
            antwort.m_bAngenommen = 1;
        } else {
            antwort.m_bAbgelehnt = 1;
        }
        befehle.Antworte(antwort);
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
    // Not questions that stop the clock, but each waits for his word.
    case InterviewWartet: {
        const SInterview* interview = User() ? User()->GetInterviews() : nullptr;
        if (!interview || interview->m_strFrage.empty()) return false;
        // The middle answer commits him least.
        befehle.Sende(Adressat::User, manager, UserBefehl::InterviewAntwort, std::int32_t{1});
        ++stand.interviews;
        break;
    }
    case EintrittspreiseFestlegen: SetzePokalpreise(daten); break;
    case KapitaenWaehlen: WaehleKapitaen(); break;
    case OppositionKampagneFrage:
        befehle.Sende(Adressat::User, manager, UserBefehl::AntwortKompetenzepisode, std::int32_t{0});
        break;
    case GehaltsverzichtVorschlag:
        befehle.Sende(Adressat::User, manager, UserBefehl::AntwortGehaltsverzicht, std::int32_t{0});
        break;
    case SchwarzeKasseEntdeckt:
        befehle.Sende(Adressat::User, manager, UserBefehl::AntwortSchwarzeKasse, std::int32_t{1});
        break;
    default: return false;
    }
    ++stand.fragen[signal];
    return true;
}

int Empfange(std::uint32_t code, void* daten) {
    ++signale;
    const auto signal = static_cast<Signal>(code);
    switch (signal) {
    // The save thread's signals: look at the data, never call the library.
    case Signal::SpeichernBeginnt:
    case Signal::SpeicherFortschritt: return 0;
    case Signal::Gegnername: {
        auto* name = static_cast<std::u16string*>(daten);
        std::int32_t id = 0;
        for (const char16_t c : *name) id = id * 10 + (c - u'0');
        if (const auto treffer = teamnamen.find(id); treffer != teamnamen.end()) *name = treffer->second;
        return 0;
    }
    case Signal::NeuesSpielFertig: stand.neuesSpiel = *static_cast<const std::int32_t*>(daten); return 0;
    case Signal::LadenFertig: stand.geladen = *static_cast<const std::int32_t*>(daten); return 0;
    case Signal::SpeichernFertig: {
        const auto* ergebnis = static_cast<const SSpeicherErgebnis*>(daten);
        stand.gespeichert = static_cast<int>(ergebnis->m_u32Ergebnis);
        stand.speicherfehler = ergebnis->m_acGrund;
        return 0;
    }
    case Signal::Textanfrage: {
        // A front end shows a text for each key; the key itself will do here.
        auto* anfrage = static_cast<CLokaToolStr*>(daten);
        anfrage->m_wstrText.assign(anfrage->m_strSchluessel.begin(), anfrage->m_strSchluessel.end());
        return 0;
    }
    default: break;
    }
    if (manager == -1 || !User()) return 0;
    switch (signal) {
    case Signal::Spieltagsmenue: StelleAuf(); return 0;
    case Signal::TransferanfrageZugestimmt:
    case Signal::TransferanfrageAbgelehnt: {
        std::int32_t verhandlung = -1;
        Paket(daten).Pop(verhandlung);
        if (SGespraech* g = Gespraech(verhandlung)) {
            // A refused negotiation stays until it is ended, in the next hour: not the slot's business.
            if (signal == Signal::TransferanfrageAbgelehnt) g->abbrechen = true;
            if (signal == Signal::TransferanfrageZugestimmt) g->stufe = SGespraech::Stufe::Zugestimmt;
            g->seit = Heute();
        }
        return 0;
    }
    case Signal::Transferanfrage:
    case Signal::TransferanfrageOhneVerhandlung: {
        std::int32_t verhandlung = -1;
        if (Paket(daten).Pop(verhandlung)) stand.absagen.push_back(verhandlung);
        return 0;
    }
    case Signal::VertragsverlaengerungMoeglich: stand.vertragsgespraech = true; return 0;
    case Signal::Rausschmiss: {
        // He leaves the team (1), or is in charge of a new one (0). When he leaves, the reason tells a dismissal (1)
        // from a contract run out or a vote of confidence lost (0).
        std::int32_t team = -1;
        std::uint8_t verlaesst = 0, grund = 0;
        Paket(daten).Pop(team, verlaesst, grund);
        Datum();
        if (!verlaesst) {
            std::printf("Anna Berger takes the team over\n");
            teamId = team;
            return 0;
        }
        // The club he leaves is the one whose season he played, also when he takes another before it ends.
        verlassen = team;
        std::printf(grund ? "the board dismisses Anna Berger\n"
                          : "Anna Berger leaves: her contract has run out, or a vote of confidence has ended it\n");
        return 0;
    }
    case Signal::OhneVerein: stand.ohneVerein = true; return 0;
    default: Beantworte(signal, daten); return 0;
    }
}

// A manager without a club takes the first of the clubs that would have him, the highest league's first.
void SucheVerein() {
    stand.ohneVerein = false;
    if (User()->GetVerein()) return;
    std::vector<std::int32_t> vereine;
    User()->WaehleZufallsvereine(vereine);
    const auto stufe = [](std::int32_t id) {
        const IVerein* verein = logik->GetVerein(id);
        const ITeam* team = verein ? verein->GetProfis() : nullptr;
        return team && team->GetLiga() ? team->GetLiga()->GetStufe() : 99;
    };
    std::ranges::stable_sort(vereine, {}, stufe);
    for (const std::int32_t verein : vereine) {
        Befehle().Sende(Adressat::User, manager, UserBefehl::VereinUebernehmen, verein);
        if (User()->GetVerein()) break;
    }
    if (!User()->GetVerein()) {
        stand.ohneVerein = true;
        return;
    }
    teamId = User()->GetVerein()->GetProfis()->GetId();
    Datum();
    std::printf("Anna Berger now manages %s\n", Utf8(User()->GetVerein()->GetName()).c_str());
    SetzeTaktik();
}

// What the front end does in each hour, outside the slot.
void Stundenarbeit() {
    if (stand.ohneVerein) SucheVerein();
    for (const std::int32_t verhandlung : stand.absagen)
        if (logik->GetVerhandlungById(verhandlung))
            Befehle().Sende(Adressat::Verhandlung, verhandlung, VerhandlungsBefehl::AbbrechenUndAblehnen, verhandlung);
    stand.absagen.clear();
    if (stand.vertragsgespraech) {
        // The board is ready to extend his contract: he books the talk on the first free morning.
        stand.vertragsgespraech = false;
        for (int tag = 1; tag <= 14; ++tag) {
            const STerminPosition termin{*logik->GetDatum() + tag, STerminPosition::kMorgen};
            if (Befehle().Sende(Adressat::User, manager, UserBefehl::Vertragsgespraech, termin) == 1) break;
        }
    }
    Kaufe();
}

void Spiele(int tage) {
    const std::uint32_t ende = Heute() + static_cast<std::uint32_t>(tage);
    while (Heute() < ende) {
        Stunde();
        Stundenarbeit();
    }
}

// ---- Start, save and load

bool Starte() {
    if (!SpielkernCreate(&logik)) return false;
    // Connected first, so that no signal is missed.
    logik->ConnectSignal(&Empfange);
    if (!InitExporter()) return false;
    logik->Init(0, 0, nullptr);
    return true;
}

// The first team of Germany's top league whose squad has the highest reputation.
ITeam* Spitzenclub() {
    std::vector<ILiga*> ligen;
    logik->GetLandByTyp(LaenderTyp::GER)->GetLigenSortiert(ligen);
    std::vector<ITeam*> teams;
    if (!ligen.empty()) ligen.front()->GetTeams(teams);
    ITeam* bester = nullptr;
    for (ITeam* team : teams)
        if (!bester || team->GetRenomeeSumme() > bester->GetRenomeeSumme()) bester = team;
    return bester;
}

bool Speichere(const std::u16string& pfad) {
    // Gathered now, for the save thread's questions about the teams' names.
    teamnamen.clear();
    for (std::uint32_t i = 0; i < logik->GetVereinAnzahl(); ++i)
        if (const IVerein* verein = logik->GetVerein(static_cast<std::int32_t>(i)); verein && verein->GetProfis())
            teamnamen[verein->GetProfis()->GetId()] = verein->GetName();
    // The bytes do not depend on how far the clock ran ahead of the game's date.
    Befehle().Sende(Adressat::System, 0, LogikBefehl::UhrNeuStellen, SUhrMeldung{zeit, manager});
    stand.gespeichert = -1;
    Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielSpeichern),
                          const_cast<char16_t*>(pfad.c_str()), static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
    while (stand.gespeichert == -1) {
        logik->PollSpeicherThread();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return stand.gespeichert == static_cast<int>(SSpeicherErgebnis::GESPEICHERT);
}

bool Lade(const std::u16string& pfad) {
    stand.geladen = -1;
    Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielLaden),
                          const_cast<char16_t*>(pfad.c_str()), static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
    if (stand.geladen != static_cast<int>(NSpielkern_dll::LoadGame_e::Ok) &&
        stand.geladen != static_cast<int>(NSpielkern_dll::LoadGame_e::AeltereVersion))
        return false;
    Befehle().Sende(Adressat::System, 0, LogikBefehl::UhrFortsetzen, SUhrMeldung{zeit, manager});
    return true;
}

void Bilanz(const char* wann, std::int32_t id) {
    const ITeam* team = logik->GetKader(id);
    const IVerein* verein = team ? team->GetVerein() : nullptr;
    IVereinsbestandteileUser* teile = verein ? verein->GetVereinsbestandteileUser() : nullptr;
    const IVereinskapital* kapital = teile ? teile->GetVereinskapital() : nullptr;
    const ILiga* liga = team ? team->GetLiga() : nullptr;
    Datum();
    std::printf("%s: %s", wann, verein ? Utf8(verein->GetName()).c_str() : "no club");
    if (const int platz = liga ? liga->GetPlatzierung(id) : -1; platz >= 0)
        std::printf(", place %d of %s", platz + 1, Utf8(liga->GetName()).c_str());
    if (kapital)
        std::printf(", money %lld (%lld at the season start, %+lld booked since)",
                    static_cast<long long>(kapital->GetKapital()),
                    static_cast<long long>(kapital->GetKapitalSaisonstart()),
                    static_cast<long long>(kapital->GetBilanz(FinanzbuchTyp::FB_IST)));
    std::printf("\n");
}

int Saison() {
    SSpielstartDaten start;
    start.Laender = {LaenderTyp::GER, LaenderTyp::ENG, LaenderTyp::ESP, LaenderTyp::ITA, LaenderTyp::FRA};
    Befehle().Sende(Adressat::System, 0, LogikBefehl::NeuesSpiel, start);
    if (stand.neuesSpiel != 0) return std::printf("no world\n"), 1;
    // No autosaves: eight files of about 50 MB in the working folder. The options are saved with the game.
    std::int32_t nie = 0;
    Befehle().SendeBefehl(Adressat::Optionen, 0, 1, &nie, sizeof nie);
    ITeam* team = Spitzenclub();
    if (!team) return 1;

    // Init spreads the start points but does not keep the club: that is the record's own field. The training
    // assistant plans his weeks; the line-up and the tactic are his own.
    spielstart_user neu;
    neu.Init(LaenderTyp::GER, NSpielkern_dll::SchwierigkeitTyp::Normal, team->GetVerein()->GetId());
    neu.m_iVereinsId = team->GetVerein()->GetId();
    std::u16string_view vorname = u"Anna", nachname = u"Berger";
    vorname.copy(neu.m_wszVorname, vorname.size());
    nachname.copy(neu.m_wszNachname, nachname.size());
    neu.m_bTrainingsassistent = true;
    manager = Befehle().Sende(Adressat::System, 0, LogikBefehl::NeuerManager, neu);
    if (manager == -1 || User()->GetVereinsId() != team->GetVerein()->GetId()) return std::printf("no job\n"), 1;
    teamId = team->GetId();
    std::printf("Anna Berger manages %s\n", Utf8(team->GetVerein()->GetName()).c_str());
    SetzeTaktik();
    const ITaktik* taktik = User()->GetAktiveTaktik();
    if (!taktik || taktik->GetGrundausrichtung() != 3 || !taktik->GetAbseitsfalle())
        return std::printf("the tactic was not taken\n"), 1;

    Spiele(364);
    Bilanz("the last day of the season", verlassen != -1 ? verlassen : teamId);
    Spiele(1);
    if (gekauft == -1) return std::printf("nobody was bought\n"), 1;
    int fragen = 0;
    for (const auto& [signal, anzahl] : stand.fragen) fragen += anzahl;
    std::printf("%d questions answered, %d of them interviews; %d line-ups\n", fragen, stand.interviews,
                stand.aufstellungen);

    const std::u16string pfad = u"saison.sav";
    if (!Speichere(pfad)) return std::printf("not saved: %s\n", stand.speicherfehler.c_str()), 1;
    std::printf("saved\n");

    // A fresh library: the old one is released with its world, and the new one is started as the first was.
    SpielkernRelease(&logik);
    if (!Starte() || !Lade(pfad)) return std::printf("not loaded\n"), 1;
    if (!User() || !Team()) return std::printf("the manager is not there\n"), 1;
    const ISpieler* neuer = logik->GetSpieler(gekauft);
    const IVerein* seiner = neuer ? neuer->GetVerein() : nullptr;
    std::printf("loaded; Anna Berger manages %s, %s plays for %s\n", Utf8(Verein()->GetName()).c_str(),
                neuer ? Name(*neuer).c_str() : "the new player", seiner ? Utf8(seiner->GetName()).c_str() : "nobody");
    const std::uint32_t weiter = Heute() + 30;
    Spiele(30);
    if (Heute() < weiter) return 1;
    Bilanz("30 days on", teamId);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // A fixed seed makes the run repeatable; the library reads it when it is created.
    setenv("QUARVEL_RANDOM_SEED", argc > 1 ? argv[1] : "3", 1);
    if (!Starte()) return 1;
    const int fehler = Saison();
    SpielkernRelease(&logik);
    return fehler;
}
