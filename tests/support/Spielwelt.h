#pragma once

// A small German world (two divisions) with one human manager, built from the world database and played hour by hour as
// a front end plays it: commands go through the command handler, and every question of the game gets the answer of a
// patient manager unless the test answers it first. Costly: a test program builds one and lets its tests look at it.

#include "clubs/Verein.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILiga.h"
#include "spielkern/ILogik.h"
#include "spielkern/ITeam.h"
#include "spielkern/ITermine.h"
#include "spielkern/ITrainerVertrag.h"
#include "spielkern/IUser.h"
#include "spielkern/IVerein.h"
#include "spielkern/IWerbeangebot.h"
#include "spielkern/Interview.h"
#include "spielkern/Pruefungsbogen.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/Weltexport.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/signale/VereinsSignale.h"
#include "spielkern/signale/VerhandlungsSignale.h"

#include <sigc++/sigc++.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class CSpielwelt : public sigc::trackable {
public:
    /// A game of Germany with its top two divisions; the manager takes the most renowned computer club of the top
    /// division for which `passt` holds.
    explicit CSpielwelt(const std::function<bool(IVerein&)>& passt = {}) {
        SpielkernCreate(&logik);
        logik->ConnectSignal(sigc::mem_fun(*this, &CSpielwelt::Empfange));
        if (!InitExporter()) return;
        logik->Init(0, 0, nullptr);
        befehle = logik->GetBefehlsHandler();
        SSpielstartDaten start;
        start.Laender.push_back(static_cast<NSpielkern_dll::LaenderTyp>(12));
        start.Unterligen = 1;
        befehle->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel), &start,
                             sizeof start);
        if (m_iNeuesSpiel != 0) return;
        // The most renowned club of the top division: its board is patient with a manager who only watches.
        int bester = -1;
        for (std::uint32_t i = 0; i < logik->GetVereinAnzahl(); ++i) {
            IVerein* verein = logik->GetVerein(static_cast<std::int32_t>(i));
            ITeam* team = verein ? verein->GetProfis() : nullptr;
            if (!team || !verein->IstComputer() || !team->GetLiga() || team->GetLiga()->GetStufe() != 0 ||
                (passt && !passt(*verein)))
                continue;
            if (team->GetRenomeeSumme() > bester) {
                bester = team->GetRenomeeSumme();
                vereinId = verein->GetId();
            }
        }
        if (vereinId == -1) return;
        spielstart_user manager;
        manager.Init(static_cast<NSpielkern_dll::LaenderTyp>(12), NSpielkern_dll::SchwierigkeitTyp::Normal, vereinId);
        manager.m_iVereinsId = vereinId;
        const std::u16string vorname = u"Erika", nachname = u"Muster";
        std::copy(vorname.begin(), vorname.end(), manager.m_wszVorname);
        std::copy(nachname.begin(), nachname.end(), manager.m_wszNachname);
        manager.m_u8Startwert = 1;
        userId = befehle->SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager),
                                      &manager, sizeof manager);
        // His assistant lines the team up before every match.
        std::int32_t modus = 1;
        if (userId != -1) befehle->Sende(Adressat::User, userId, UserBefehl::AufstellungsModus, modus);
    }

    /// The world goes, so that the tests after it start from empty registries.
    ~CSpielwelt() {
        if (!logik) return;
        logik->Clear();
        SpielkernRelease(&logik);
    }

    CSpielwelt(const CSpielwelt&) = delete;
    CSpielwelt& operator=(const CSpielwelt&) = delete;

    bool Bereit() const { return User() && Verein(); }
    IUser* User() const { return logik && userId != -1 ? logik->GetUser(userId) : nullptr; }
    IVerein* Verein() const { return logik && vereinId != -1 ? logik->GetVerein(vereinId) : nullptr; }
    std::uint32_t Tag() const { return logik->GetDatum()->GetJulianisch(); }

    /// Lets one game hour pass.
    void Stunde() {
        // A board that keeps faith: a test that needs him in office beyond a season does not lose him to his results,
        // and he asks for a new contract in the last weeks of his old one.
        if (vorstandHaeltZuIhm && Verein()) {
            if (Verein()->GetVorstandsvertrauen() < 95) static_cast<CVerein*>(Verein())->SetVorstandsvertrauen(95);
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
            for (int i = 1; i <= 14; ++i) {
                STerminPosition position{*logik->GetDatum() + i, STerminPosition::kMorgen};
                if (befehle->Sende(Adressat::User, userId, UserBefehl::Vertragsgespraech, position) == 1) break;
            }
        }
        // One interval and a millisecond: the clock moves on by exactly one hour.
        m_u32Zeit += logik->GetWochendurchlauf() + 1;
        logik->Tick(m_u32Zeit);
        logik->PollSpeicherThread();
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
    void Spiele(int tage) {
        const std::uint32_t ende = Tag() + static_cast<std::uint32_t>(tage);
        SpieleBis([&] { return Tag() >= ende; }, tage + 1);
    }

    bool vorstandHaeltZuIhm = false;
    /// A test's own answer to a question: true when it answered.
    std::function<bool(Signal, void*)> BeiFrage;
    /// How often each signal arrived.
    std::map<Signal, int> signale;

    ILogik* logik = nullptr;
    IBefehlsHandler* befehle = nullptr;
    std::int32_t userId = -1;
    std::int32_t vereinId = -1;

private:
    static CZornaSignalPacket Paket(void* daten) { return CZornaSignalPacket(static_cast<const std::uint8_t*>(daten)); }

    int Empfange(std::uint32_t code, void* daten) {
        const auto signal = static_cast<Signal>(code);
        ++signale[signal];
        if (signal == Signal::NeuesSpielFertig && daten) m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
        if (BeiFrage && BeiFrage(signal, daten)) return 0;
        Beantworte(signal, daten);
        return 0;
    }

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
        case Signal::Vereinsverhandlung:
        case Signal::Trainervertragsangebot: {
            std::int32_t vertragId = -1;
            if (Paket(daten).Pop(vertragId)) b.Antworte(vertragId);
            break;
        }
        case Signal::EinzelgespraechThemen: {
            CZornaSignalPacket paket = Paket(daten);
            std::int32_t spielerId = -1;
            std::uint32_t anzahl = 0, thema = 0;
            if (paket.Pop(spielerId, anzahl) && anzahl > 0 && paket.Pop(thema)) b.Antworte(thema);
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
            angebot.merkmale = 2;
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

    std::uint32_t m_u32Zeit = 0;
    bool m_bVertragAnbieten = false;
    std::uint32_t m_u32GespraechFuer = 0; ///< The contract end for which he has asked for a talk.
    std::int32_t m_iNeuesSpiel = -1;
};
