#pragma once

// A world built from the world database and driven as a front end drives it: commands through the command handler,
// time through ticks, the outcome read through the interfaces and the signals. Every signal is counted, and those
// that come as packets are kept with their date. A question gets the test's answer, else a patient manager's.
// Costly to build: a test program builds one and lets all its tests look at it.

#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "manager/User.h"
#include "platform/System.h"
#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILand.h"
#include "spielkern/ILiga.h"
#include "spielkern/ILogik.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ISpielerVertrag.h"
#include "spielkern/ITeam.h"
#include "spielkern/ITermine.h"
#include "spielkern/ITrainerVertrag.h"
#include "spielkern/IUser.h"
#include "spielkern/IVerein.h"
#include "spielkern/IWerbeangebot.h"
#include "spielkern/Interview.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/Pruefungsbogen.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/Weltexport.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "spielkern/signale/SpielstandSignale.h"
#include "spielkern/signale/VereinsSignale.h"
#include "spielkern/signale/VerhandlungsSignale.h"
#include "support/Speicherbericht.h"

#include <sigc++/sigc++.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class CTestwelt : public sigc::trackable {
public:
    static constexpr auto kDeutschland = static_cast<NSpielkern_dll::LaenderTyp>(12);

    /// A signal that came as a packet.
    struct SEmpfangen {
        Signal signal;
        std::uint32_t tag; ///< The julian day on which it came.
        std::vector<std::uint8_t> bytes;

        /// A fresh packet with its cursor on the first value: a copied packet would read its recipients again.
        CZornaSignalPacket Paket() const { return CZornaSignalPacket(bytes.data(), bytes.size()); }
        template <class T>
        T Wert() const {
            CZornaSignalPacket paket = Paket();
            T wert{};
            paket.Pop(wert);
            return wert;
        }
    };

    /// Which of the game's questions the world answers when the test leaves them: none, those of the manager's post
    /// (premiums, verdicts, the general meeting, club and contract offers, fees), or all that a patient manager would.
    enum class Fragen {
        Offen,
        Amt,
        Alle
    };

    /// A new game of the given countries with so many divisions below the top one, from a fixed seed.
    explicit CTestwelt(std::vector<NSpielkern_dll::LaenderTyp> laender = {kDeutschland}, std::int32_t unterligen = 3,
                       const char* saat = "1", Fragen fragen = Fragen::Alle)
        : beantwortet(fragen) {
        if (!Oeffne(saat)) return;
        SSpielstartDaten start;
        start.Laender = std::move(laender);
        start.Unterligen = unterligen;
        befehle->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel), &start,
                             sizeof start);
        bereit = m_iNeuesSpiel == 0;
    }

    /// The facade as a front end has it before its first game: made, initialised, with no game begun or loaded.
    struct SOhneSpiel {};
    explicit CTestwelt(SOhneSpiel, const char* saat = "1") : beantwortet(Fragen::Alle) { bereit = Oeffne(saat); }

    /// The world goes, so that the tests after it start from empty registries.
    ~CTestwelt() {
        if (s_pHalter == this) s_pHalter = nullptr;
        if (!logik) return;
        logik->Clear();
        SpielkernRelease(&logik);
    }

private:
    /// Makes and initialises the facade, its generators seeded from the seed; false when the world database failed.
    bool Oeffne(const char* saat) {
        setenv("QUARVEL_RANDOM_SEED", saat, 1);
        // There is one facade, and making it anew ends the world that held it: that world gives it up, so that it
        // neither reaches the new one through its destructor nor lets a test go on with a pointer to the old one.
        if (s_pHalter) s_pHalter->GibFassadeAuf();
        s_pHalter = this;
        // The facade takes its seed when it is made: one that earlier tests of the program made goes first.
        SpielkernCreate(&logik);
        SpielkernRelease(&logik);
        SpielkernCreate(&logik);
        logik->ConnectSignal(sigc::mem_fun(*this, &CTestwelt::Empfange));
        if (!InitExporter()) return false;
        logik->Init(0, 0, nullptr);
        // The same world whichever tests of the program ran before it.
        const auto seed = static_cast<std::uint32_t>(std::strtoul(saat, nullptr, 0));
        GetRandom()->Seed(seed);
        NPlattform::srand(seed);
        befehle = logik->GetBefehlsHandler();
        return true;
    }

public:
    CTestwelt(const CTestwelt&) = delete;
    CTestwelt& operator=(const CTestwelt&) = delete;

    ILogik& Logik() const {
        PruefeFassade();
        return *logik;
    }
    IBefehlsHandler& Befehle() const {
        PruefeFassade();
        return *befehle;
    }
    std::uint32_t Tag() const { return Logik().GetDatum()->GetJulianisch(); }
    /// The front end's time, as it hands it to ILogik::Tick.
    std::uint32_t Zeit() const { return m_u32Zeit; }

    /// A human manager takes a computer club; his id, or -1. With the assistants he chooses neither line-up, tactics
    /// nor training himself.
    std::int32_t NeuerManager(IVerein& verein, const char16_t* nachname, const char16_t* vorname = u"Test",
                              bool assistenten = false) {
        spielstart_user start;
        start.Init(verein.GetLand()->GetTyp(), NSpielkern_dll::SchwierigkeitTyp::Normal, verein.GetId());
        start.m_iVereinsId = verein.GetId();
        start.m_bTrainingsassistent = start.m_bTaktikassistent = start.m_bAufstellungsassistent = assistenten;
        const std::u16string vor = vorname, name = nachname;
        std::copy(vor.begin(), vor.end(), start.m_wszVorname);
        std::copy(name.begin(), name.end(), start.m_wszNachname);
        start.m_u8Startwert = 1;
        const std::int32_t id = befehle->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &start, sizeof start);
        return logik->GetUser(id) ? id : -1;
    }

    /// The computer club at that league level that is most renowned, or that the forecast puts first; null when
    /// there is none.
    enum class Wahl {
        Renommee,
        Prognose
    };
    IVerein* BesterVerein(int stufe, Wahl wahl) const {
        IVerein* bester = nullptr;
        int wert = 0;
        for (std::uint32_t i = 0; i < logik->GetVereinAnzahl(); ++i) {
            IVerein* verein = logik->GetVerein(static_cast<std::int32_t>(i));
            const ITeam* team = verein ? verein->GetProfis() : nullptr;
            if (!team || !verein->IstComputer() || !team->GetLiga() || team->GetLiga()->GetStufe() != stufe) continue;
            const int w = wahl == Wahl::Renommee ? -team->GetRenomeeSumme() : team->GetPrognoseplatz();
            if (!bester || w < wert) {
                bester = verein;
                wert = w;
            }
        }
        return bester;
    }

    /// Erika Muster takes the club and becomes the manager whom User() and Verein() give; false when she could not.
    /// Without the assistants, only her assistant's line-up before every match.
    bool Uebernimm(IVerein* verein, bool assistenten) {
        if (!bereit || !verein) return false;
        userId = NeuerManager(*verein, u"Muster", u"Erika", assistenten);
        if (userId == -1) return false;
        vereinId = verein->GetId();
        std::int32_t modus = 1;
        if (!assistenten) befehle->Sende(Adressat::User, userId, UserBefehl::AufstellungsModus, modus);
        return true;
    }

    /// The world of a test program that follows one manager: Germany with its divisions, and the club that the
    /// forecast puts first at that league level in the hands of a manager whose assistants do his daily work.
    static CTestwelt& Managerwelt(int stufe = 0) {
        static CTestwelt welt({kDeutschland}, 3, "1", Fragen::Amt);
        static const bool uebernommen = welt.Uebernimm(welt.BesterVerein(stufe, Wahl::Prognose), true);
        static_cast<void>(uebernommen);
        welt.PruefeFassade();
        return welt;
    }

    bool Bereit() const { return User() && Verein(); }
    CUser* User() const { return logik && userId != -1 ? static_cast<CUser*>(logik->GetUser(userId)) : nullptr; }
    CVerein* Verein() const {
        return logik && vereinId != -1 ? static_cast<CVerein*>(logik->GetVerein(vereinId)) : nullptr;
    }

    /// One game hour, and the events that are due in it.
    void Stunde() {
        if (haeltKader) HalteKader();
        // A board that keeps faith: a test that needs him in office beyond a season does not lose him to his results,
        // and he asks for a new contract in the last weeks of his old one.
        if (vorstandHaeltZuIhm && Verein() && User()) {
            if (Verein()->GetVorstandsvertrauen() < 95) Verein()->SetVorstandsvertrauen(95);
            CDatum bis;
            if (const ITrainerVertrag* vertrag = User()->GetTrainerVertrag()) vertrag->GetDatumBis(bis);
            if (bis.GetJulianisch() != m_u32GespraechFuer && bis.GetJulianisch() > 0 &&
                bis.GetJulianisch() < Tag() + 80)
                m_bVertragAnbieten = true;
            if (m_bVertragAnbieten) m_u32GespraechFuer = bis.GetJulianisch();
        }
        // The board is ready to talk about his contract: he asks for a talk on the first free morning.
        if (m_bVertragAnbieten && Verein()) {
            m_bVertragAnbieten = false;
            BucheVertragsgespraech();
        }
        // One interval and a millisecond: the clock moves on by exactly one hour.
        m_u32Zeit += logik->GetWochendurchlauf() + 1;
        // A call runs events for at most about 50 ms by the library's clock. One that may have been cut short is
        // repeated at the same time, which runs what is still due without moving the clock: the world would otherwise
        // fall behind the hours that a test counts, and the test would act and look at other moments of the game. A
        // call that a signal ended leaves the rest of the hour's events to the next hour however long it took, as a
        // front end does: a repetition would run them now, and a front end that takes its time over a signal would
        // play another game. The call is timed by the clock that the library reads, not by real time, so that a busy
        // machine plays the same game too. A standing event would fill every call, so an hour is given a limit.
        constexpr std::uint64_t kVielleichtUnterbrochen = 40'000;
        constexpr int kHoechstensAufrufe = 100;
        for (int aufruf = 0; aufruf < kHoechstensAufrufe; ++aufruf) {
            const std::uint64_t beginn = NPlattform::Mikrosekunden();
            const std::uint64_t signaleVorher = m_u64Signale;
            logik->Tick(m_u32Zeit);
            if (std::exchange(anhalten, false) || m_u64Signale != signaleVorher ||
                NPlattform::Mikrosekunden() - beginn < kVielleichtUnterbrochen)
                break;
        }
        logik->PollSpeicherThread();
    }
    /// Lets the hours run until the condition holds or the day is reached; true when the condition held.
    bool Bis(
        std::uint32_t tag, const std::function<bool()>& bedingung = [] { return false; }) {
        for (int stunde = 0; stunde < 24 * 800 && Tag() < tag; ++stunde) {
            if (bedingung()) return true;
            Stunde();
        }
        return bedingung();
    }
    /// Plays until `fertig` holds or `tage` days have passed; true when it held.
    bool SpieleBis(const std::function<bool()>& fertig, int tage) {
        const std::uint32_t ende = Tag() + static_cast<std::uint32_t>(tage);
        while (!fertig()) {
            if (Tag() >= ende) return false;
            Stunde();
        }
        return true;
    }
    void Spiele(int tage) { Bis(Tag() + static_cast<std::uint32_t>(tage)); }

    /// Saves on the save thread, polling as a front end does; the save's result, ~0 when none was reported.
    std::uint32_t Speichere(const std::u16string& pfad) {
        m_iGespeichert = -1;
        speichergrund = "no result was reported";
        befehle->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielSpeichern),
                             const_cast<char16_t*>(pfad.c_str()), static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
        WarteAufSpeicherbericht(*logik, [this] { return m_iGespeichert != -1; });
        return static_cast<std::uint32_t>(m_iGespeichert);
    }
    /// Loads a savegame; the load's result.
    std::int32_t Lade(const std::u16string& pfad) {
        m_iGeladen = -1;
        befehle->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielLaden),
                             const_cast<char16_t*>(pfad.c_str()), static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
        return m_iGeladen;
    }

    /// Books a contract talk with his board on the first free morning of the next two weeks; 1 when booked.
    std::int32_t BucheVertragsgespraech() {
        std::int32_t gebucht = 0;
        for (int i = 1; i <= 14 && gebucht != 1; ++i) {
            const STerminPosition position{*logik->GetDatum() + i, STerminPosition::kMorgen};
            gebucht = befehle->Sende(Adressat::User, userId, UserBefehl::Vertragsgespraech, position);
        }
        return gebucht;
    }

    /// The packets of that signal, in the order in which they came.
    std::vector<const SEmpfangen*> Alle(Signal signal) const {
        std::vector<const SEmpfangen*> treffer;
        for (const SEmpfangen& e : empfangen)
            if (e.signal == signal) treffer.push_back(&e);
        return treffer;
    }

    static CZornaSignalPacket Paket(void* daten) { return CZornaSignalPacket(static_cast<const std::uint8_t*>(daten)); }

    bool bereit = false;
    /// Why the last save failed, as its result said.
    std::string speichergrund;
    /// The board keeps faith in the manager, and he asks for a new contract before his old one ends.
    bool vorstandHaeltZuIhm = false;
    /// He keeps his squad as the front end's manager does: every club that asks for one of his players is turned
    /// down, and every contract of his squads that ends within 120 days is offered two more seasons each morning.
    bool haeltKader = false;
    Fragen beantwortet;
    /// A test's own answer to a question, or a look at any signal: true when it answered. For a signal whose packet
    /// is kept, `empfangen.back()` is that packet.
    std::function<bool(Signal, void*)> Antwort;
    /// Set during a call, by a front end that stops the game there, to save it between two runs of an event: the hour
    /// ends with that call.
    bool anhalten = false;
    std::map<Signal, int> anzahl; ///< Every signal, counted.
    std::vector<SEmpfangen> empfangen;

    ILogik* logik = nullptr;
    IBefehlsHandler* befehle = nullptr;
    std::int32_t userId = -1;
    std::int32_t vereinId = -1;

private:
    /// The world that holds the facade.
    static inline CTestwelt* s_pHalter = nullptr;
    bool ersetzt = false;

    void GibFassadeAuf() {
        logik = nullptr;
        befehle = nullptr;
        ersetzt = true;
    }
    /// A world that gave up the facade has no game left to show: a test that still uses it fails, and says why.
    void PruefeFassade() const {
        if (ersetzt)
            throw std::logic_error("this world was replaced by a newer one, which took the facade and emptied the "
                                   "registries; a test that uses a shared world builds no world of its own");
    }

    int Empfange(std::uint32_t code, void* daten) {
        const auto signal = static_cast<Signal>(code);
        // The save thread's signals end no call of the game's thread, and come whenever that thread gets to them.
        if (std::this_thread::get_id() == m_Spielthread) ++m_u64Signale;
        if (signal == Signal::NeuesSpielFertig) {
            if (daten) m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
            return 0;
        }
        if (signal == Signal::SpeichernFertig && daten) {
            const auto& ergebnis = *static_cast<const SSpeicherErgebnis*>(daten);
            m_iGespeichert = ergebnis.m_u32Ergebnis;
            speichergrund = ergebnis.m_acGrund;
        }
        if (signal == Signal::LadenFertig && daten) m_iGeladen = *static_cast<const std::int32_t*>(daten);
        ++anzahl[signal];
        if (daten && IstPaket(signal)) {
            const auto* bytes = static_cast<const std::uint8_t*>(daten);
            // The header: compressed length, payload length, and whether the payload is compressed.
            std::uint32_t laengen[2] = {};
            std::memcpy(laengen, bytes, sizeof laengen);
            const std::size_t groesse = CZornaPacket::KOPF + laengen[bytes[8] ? 0 : 1];
            empfangen.push_back({signal, Tag(), {bytes, bytes + groesse}});
        }
        if (Antwort && Antwort(signal, daten)) return 0;
        if (haeltKader && daten &&
            (signal == Signal::Transferanfrage || signal == Signal::TransferanfrageOhneVerhandlung)) {
            std::int32_t verhandlungId = -1;
            if (Paket(daten).Pop(verhandlungId) && verhandlungId != -1) m_vAbsagen.push_back(verhandlungId);
            return 0;
        }
        if (beantwortet == Fragen::Alle || (beantwortet == Fragen::Amt && IstFrageDesAmts(signal)))
            Beantworte(signal, daten);
        return 0;
    }

    /// The signals whose packets are kept.
    static bool IstPaket(Signal signal) {
        // The president's questions and news.
        if (signal >= Signal::PraesidentUltimatum && signal <= Signal::DerbyWetteVerloren) return true;
        switch (signal) {
        case Signal::Mannschaftspraemien:
        case Signal::MannschaftspraemienReaktion:
        case Signal::SportgerichtUrteil:
        case Signal::SportgerichtUrteilGemildert:
        case Signal::SportgerichtRechtskraeftig:
        case Signal::BerufungAngesetzt:
        case Signal::BerufungErfolgreich:
        case Signal::BerufungAbgewiesen:
        case Signal::Jahreshauptversammlung:
        case Signal::JahreshauptversammlungErgebnis:
        case Signal::Abloeseverhandlung:
        case Signal::AngebotKaeufer:
        case Signal::AngebotVerkaeufer:
        case Signal::Vereinsangebot:
        case Signal::Trainervertragsangebot:
        case Signal::Vereinsverhandlung:
        case Signal::VertragsverlaengerungMoeglich:
        case Signal::Zeitung:
        case Signal::OhneVerein:
        case Signal::Rausschmiss:
        case Signal::SkriptEreignis:
        case Signal::NeueEMail: return true;
        default: return false;
        }
    }

    static bool IstFrageDesAmts(Signal signal) {
        switch (signal) {
        case Signal::Mannschaftspraemien:
        case Signal::SportgerichtUrteil:
        case Signal::SportgerichtUrteilGemildert:
        case Signal::Jahreshauptversammlung:
        case Signal::Vereinsangebot:
        case Signal::Trainervertragsangebot:
        case Signal::Abloeseverhandlung: return true;
        default: return false;
        }
    }

    /// A patient manager's answers: he declines what costs him, accepts the board's rulings and signs what he is
    /// offered for his own contract.
    void Beantworte(Signal signal, void* daten) {
        IBefehlsHandler& b = *befehle;
        switch (signal) {
        // A front end shows a text for each key; the key itself will do.
        case Signal::Textanfrage:
            if (auto* anfrage = static_cast<CLokaToolStr*>(daten))
                anfrage->m_wstrText.assign(anfrage->m_strSchluessel.begin(), anfrage->m_strSchluessel.end());
            break;
        case Signal::Freundschaftsspielanfrage:
        case Signal::ProbetrainingEinladung:
        case Signal::Strafenkatalog:
        case Signal::SaisonstartUser:
        case Signal::TrainingslagerEnde: b.Antworte(std::uint32_t{0}); break;
        case Signal::Vereinsangebot: b.Antworte(std::uint8_t{0}); break;
        case Signal::VertragsverlaengerungMoeglich: m_bVertragAnbieten = true; break;
        case Signal::StadionnameAngebot:
        case Signal::StadionnameVerlaengerung: b.Antworte(std::uint8_t{0xFF}); break;
        case Signal::SportgerichtUrteil:
        case Signal::SportgerichtUrteilGemildert: b.Antworte(std::uint8_t{1}); break;
        case Signal::Jahreshauptversammlung: b.Antworte(Wahlempfehlung::Niemand); break;
        case Signal::Mannschaftspraemien: b.Antworte(std::uint32_t{2}); break;
        case Signal::NaechsterVertragWartet: b.Antworte(std::uint32_t{1}); break;
        case Signal::Vereinsverhandlung: {
            std::int32_t vertragId = -1;
            if (Paket(daten).Pop(vertragId)) b.Antworte(vertragId);
            break;
        }
        case Signal::Trainervertragsangebot: {
            // He signs the offered contract, then gives his answer with it; an answer alone leaves it unsigned.
            std::int32_t vertragId = -1;
            if (!Paket(daten).Pop(vertragId)) break;
            befehle->Sende(Adressat::User, userId, UserBefehl::TrainervertragAnnehmen, vertragId);
            b.Antworte(vertragId);
            break;
        }
        case Signal::EinzelgespraechThemen: {
            CZornaSignalPacket paket = Paket(daten);
            std::int32_t spielerId = -1;
            std::uint32_t anzahlThemen = 0, thema = 0;
            if (paket.Pop(spielerId, anzahlThemen) && anzahlThemen > 0 && paket.Pop(thema)) b.Antworte(thema);
            break;
        }
        case Signal::Trainerpruefung: b.Antworte(std::uint32_t{0}); break;
        case Signal::Budgetaenderung: {
            SBudgetaenderung block;
            if (Paket(daten).Pop(block)) b.Antworte(block);
            break;
        }
        case Signal::Sponsorverhandlung: {
            // A patient manager declines: a test that signs answers itself.
            SSponsorAntwort antwort;
            antwort.m_bAbgelehnt = 1;
            b.Antworte(antwort);
            break;
        }
        case Signal::Abloeseverhandlung:
        case Signal::UserAbloeseverhandlung: {
            STransferAngebot angebot;
            angebot.BrichAb();
            b.Antworte(angebot);
            break;
        }
        case Signal::InterviewWartet:
            if (IUser* user = User(); user && user->GetInterviews() && !user->GetInterviews()->m_strFrage.empty()) {
                std::int32_t antwort = 0;
                b.SendeBefehl(Adressat::User, userId, static_cast<std::uint32_t>(UserBefehl::InterviewAntwort),
                              &antwort, sizeof antwort);
            }
            break;
        default: break;
        }
    }

    /// Outside the event that asked: a refusal ends the negotiation that the event has just opened.
    void HalteKader() {
        for (const std::int32_t verhandlungId : std::exchange(m_vAbsagen, {}))
            befehle->Sende(Adressat::Verhandlung, verhandlungId, VerhandlungsBefehl::AbbrechenUndAblehnen,
                           verhandlungId);
        IUser* user = User();
        const IVerein* verein = user ? user->GetVerein() : nullptr;
        if (!verein || logik->GetDatum()->GetOrdnung() != 9) return;
        for (const ITeam* team : {verein->GetProfis(), verein->GetAmateure()}) {
            for (int i = 0; team && i < team->GetAnzahlSpieler(); ++i) {
                const ISpieler* spieler = team->GetSpieler(static_cast<std::uint32_t>(i));
                const ISpielerVertrag* vertrag = spieler ? spieler->GetVertrag() : nullptr;
                // A loan ends as agreed, and a contract that follows is signed already.
                if (!vertrag || vertrag->IstLeihe() || spieler->GetNachfolgevertrag() ||
                    vertrag->TageBisDatum(true) > 120)
                    continue;
                const std::array<std::int32_t, 3> angebot{spieler->GetId(), 2, 0};
                befehle->Sende(Adressat::User, userId, UserBefehl::VertragVerlaengern, angebot);
            }
        }
    }

    std::vector<std::int32_t> m_vAbsagen;
    std::uint32_t m_u32Zeit = 0;
    bool m_bVertragAnbieten = false;
    std::uint32_t m_u32GespraechFuer = 0; ///< The contract end for which he has asked for a talk.
    std::int32_t m_iNeuesSpiel = -1;
    std::int64_t m_iGespeichert = -1;
    /// The signals sent on the game's thread, which each end a call's run of events.
    std::uint64_t m_u64Signale = 0;
    std::thread::id m_Spielthread = std::this_thread::get_id();
    std::int32_t m_iGeladen = -1;
};
