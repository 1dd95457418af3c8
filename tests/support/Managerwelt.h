#pragma once

// A German world from the world database with one human manager, played hour by hour as a front end plays it. Every
// signal is kept with its date; questions get the answer that a test chose, else a patient manager's answer.

#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "manager/User.h"
#include "platform/System.h"
#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILogik.h"
#include "spielkern/ITermine.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/Weltexport.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/signale/VereinsSignale.h"
#include "spielkern/signale/VerhandlungsSignale.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <thread>
#include <vector>

class CManagerwelt {
public:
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

    /// The world of a test program: its manager runs the club of that league level that the forecast puts first.
    static CManagerwelt& Get(int stufe = 0) {
        static CManagerwelt welt(stufe);
        return welt;
    }

    /// Plays hour by hour until the game date has reached that julian day.
    void SpieleBis(std::uint32_t tag) {
        for (int stunde = 0; stunde < 24 * 400 && logik->GetDatum()->GetJulianisch() < tag; ++stunde) {
            zeit += logik->GetWochendurchlauf() + 1;
            logik->Tick(zeit);
            logik->PollSpeicherThread();
        }
    }
    void Spiele(int tage) { SpieleBis(logik->GetDatum()->GetJulianisch() + static_cast<std::uint32_t>(tage)); }

    /// Saves on the save thread, polling as a front end does; the save's result.
    std::uint32_t Speichere(const std::u16string& pfad) {
        m_iGespeichert = -1;
        logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielSpeichern),
            const_cast<char16_t*>(pfad.c_str()), static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
        for (int bild = 0; bild < 60000 && m_iGespeichert == -1; ++bild) {
            logik->PollSpeicherThread();
            if (m_iGespeichert == -1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return static_cast<std::uint32_t>(m_iGespeichert);
    }
    /// Loads a savegame; the load's result.
    std::int32_t Lade(const std::u16string& pfad) {
        m_iGeladen = -1;
        logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::SpielLaden),
            const_cast<char16_t*>(pfad.c_str()), static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
        return m_iGeladen;
    }

    /// Books a contract talk with his board on the first free morning of the next two weeks; 1 when booked.
    std::int32_t BucheVertragsgespraech() {
        std::int32_t gebucht = 0;
        for (int i = 1; i <= 14 && gebucht != 1; ++i) {
            const STerminPosition position{*logik->GetDatum() + i, STerminPosition::kMorgen};
            gebucht =
                logik->GetBefehlsHandler()->Sende(Adressat::User, userId, UserBefehl::Vertragsgespraech, position);
        }
        return gebucht;
    }

    CUser* User() const { return GetUser(userId); }
    CVerein* Verein() const { return Finde<CVerein>(vereinId); }

    std::vector<const SEmpfangen*> Alle(Signal signal) const {
        std::vector<const SEmpfangen*> treffer;
        for (const SEmpfangen& e : empfangen)
            if (e.signal == signal) treffer.push_back(&e);
        return treffer;
    }

    /// A test's answer to a question; true when it has answered.
    std::function<bool(Signal, CZornaSignalPacket&)> Antwort;

    ILogik* logik = nullptr;
    std::int32_t userId = -1;
    std::int32_t vereinId = -1;
    std::uint32_t zeit = 0;
    std::vector<SEmpfangen> empfangen;
    std::map<Signal, int> anzahl; ///< Every signal, counted.

private:
    explicit CManagerwelt(int stufe) {
        SpielkernCreate(&logik);
        logik->ConnectSignal(sigc::mem_fun(*this, &CManagerwelt::Empfange));
        if (!InitExporter()) return;
        logik->Init(0, 0, nullptr);
        // The same world whichever tests of the program ran before it.
        GetRandom()->Seed(1);
        NPlattform::srand(1);
        SSpielstartDaten start;
        start.Laender.push_back(static_cast<NSpielkern_dll::LaenderTyp>(12));
        logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel), &start, sizeof start);
        if (m_iNeuesSpiel != 0) return;
        // The club that the forecast ranks highest at that level, so that he is not soon dismissed.
        int bester = 0;
        for (CVerein* verein : Verwaltung<CVerein>()) {
            const ITeam* team = verein->GetProfis();
            if (!team || !verein->GetLiga() || verein->GetLiga()->GetStufe() != stufe || !verein->IstComputer())
                continue;
            if (vereinId == -1 || team->GetPrognoseplatz() < bester) {
                vereinId = verein->GetId();
                bester = team->GetPrognoseplatz();
            }
        }
        spielstart_user manager;
        manager.Init(static_cast<NSpielkern_dll::LaenderTyp>(12), NSpielkern_dll::SchwierigkeitTyp::Normal, vereinId);
        // His assistants choose the line-up, the tactics and the training.
        manager.m_bTrainingsassistent = true;
        manager.m_bTaktikassistent = true;
        manager.m_bAufstellungsassistent = true;
        manager.m_u8Startwert = 1;
        const std::u16string vorname = u"Erika", nachname = u"Muster";
        std::copy(vorname.begin(), vorname.end(), manager.m_wszVorname);
        std::copy(nachname.begin(), nachname.end(), manager.m_wszNachname);
        manager.m_eLand = static_cast<NSpielkern_dll::LaenderTyp>(12);
        manager.m_iVereinsId = vereinId;
        userId = logik->GetBefehlsHandler()->SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &manager, sizeof manager);
    }

    int Empfange(std::uint32_t code, void* daten) {
        const auto signal = static_cast<Signal>(code);
        if (signal == Signal::NeuesSpielFertig) {
            if (daten) m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
            return 0;
        }
        if (signal == Signal::SpeichernFertig && daten) m_iGespeichert = *static_cast<const std::uint32_t*>(daten);
        if (signal == Signal::LadenFertig && daten) m_iGeladen = *static_cast<const std::int32_t*>(daten);
        ++anzahl[signal];
        if (!daten || !IstPaket(signal)) return 0;
        const auto* bytes = static_cast<const std::uint8_t*>(daten);
        // The header: compressed length, payload length, and whether the payload is compressed.
        std::uint32_t laengen[2] = {};
        std::memcpy(laengen, bytes, sizeof laengen);
        const std::size_t groesse = CZornaPacket::KOPF + laengen[bytes[8] ? 0 : 1];
        empfangen.push_back({signal, logik->GetDatum()->GetJulianisch(), {bytes, bytes + groesse}});
        CZornaSignalPacket paket = empfangen.back().Paket();
        if (Antwort && Antwort(signal, paket)) return 0;
        Beantworte(signal, paket);
        return 0;
    }

    /// The signals that this world reads; each comes as a packet.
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

    void Beantworte(Signal signal, CZornaSignalPacket& paket) {
        IBefehlsHandler& befehle = *logik->GetBefehlsHandler();
        switch (signal) {
        case Signal::Mannschaftspraemien: befehle.Antworte(std::uint32_t{2}); break;
        case Signal::SportgerichtUrteil:
        case Signal::SportgerichtUrteilGemildert: befehle.Antworte(std::uint8_t{1}); break;
        case Signal::Jahreshauptversammlung: befehle.Antworte(Wahlempfehlung::Niemand); break;
        case Signal::Vereinsangebot: befehle.Antworte(std::uint8_t{0}); break;
        // He signs the contract that is offered.
        case Signal::Trainervertragsangebot: {
            std::int32_t vertragId = -1;
            if (paket.Pop(vertragId)) befehle.Antworte(vertragId);
            break;
        }
        case Signal::Abloeseverhandlung: {
            STransferAngebot angebot;
            angebot.BrichAb();
            befehle.Antworte(angebot);
            break;
        }
        default: break;
        }
    }

    std::int32_t m_iNeuesSpiel = -1;
    std::int64_t m_iGespeichert = -1;
    std::int32_t m_iGeladen = -1;
};
