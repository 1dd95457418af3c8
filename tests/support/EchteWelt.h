#pragma once

// A world built from the world database and driven as a front end drives it: commands through the command handler,
// time through ticks, the outcome read through the interfaces. Costly to build, so a test program builds one and lets
// all its tests look at it.

#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ILand.h"
#include "spielkern/ILogik.h"
#include "spielkern/IUser.h"
#include "spielkern/IVerein.h"
#include "spielkern/LandDatensatz.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/Weltexport.h"
#include "spielkern/befehle/LogikBefehle.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

class CEchteWelt {
public:
    /// A new game of the given countries with all their divisions, from a fixed seed.
    explicit CEchteWelt(std::vector<NSpielkern_dll::LaenderTyp> laender, const char* saat = "11") {
        setenv("QUARVEL_RANDOM_SEED", saat, 1);
        // The facade takes its seed when it is made: one that earlier tests of the program made goes first.
        SpielkernCreate(&m_pLogik);
        SpielkernRelease(&m_pLogik);
        SpielkernCreate(&m_pLogik);
        m_pLogik->ConnectSignal(sigc::mem_fun(*this, &CEchteWelt::Empfange));
        if (!InitExporter()) return;
        m_pLogik->Init(0, 0, nullptr);
        SSpielstartDaten start;
        start.Laender = std::move(laender);
        start.Unterligen = 3;
        Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuesSpiel), &start,
                              sizeof start);
        bereit = m_iNeuesSpiel == 0;
    }
    ~CEchteWelt() { SpielkernRelease(&m_pLogik); }
    CEchteWelt(const CEchteWelt&) = delete;
    CEchteWelt& operator=(const CEchteWelt&) = delete;

    ILogik& Logik() const { return *m_pLogik; }
    IBefehlsHandler& Befehle() const { return *m_pLogik->GetBefehlsHandler(); }
    std::uint32_t Tag() const { return m_pLogik->GetDatum()->GetJulianisch(); }

    /// One game hour, and the events that are due in it.
    void Stunde() {
        m_u32Zeit += m_pLogik->GetWochendurchlauf() + 1;
        m_pLogik->Tick(m_u32Zeit);
        m_pLogik->PollSpeicherThread();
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

    /// A human manager takes a computer club; his id, or -1.
    std::int32_t NeuerManager(IVerein& verein, const char16_t* nachname) {
        spielstart_user start;
        start.Init(verein.GetLand()->GetTyp(), NSpielkern_dll::SchwierigkeitTyp::Normal, verein.GetId());
        start.m_iVereinsId = verein.GetId();
        const std::u16string vorname = u"Test", name = nachname;
        std::copy(vorname.begin(), vorname.end(), start.m_wszVorname);
        std::copy(name.begin(), name.end(), start.m_wszNachname);
        start.m_u8Startwert = 1;
        const std::int32_t id = Befehle().SendeBefehl(
            Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &start, sizeof start);
        return m_pLogik->GetUser(id) ? id : -1;
    }

    /// Called for every signal; what a question needs as its answer is the test's to send.
    std::function<void(Signal, void*)> BeiSignal;
    bool bereit = false;

private:
    int Empfange(std::uint32_t code, void* daten) {
        const auto signal = static_cast<Signal>(code);
        if (signal == Signal::NeuesSpielFertig && daten) m_iNeuesSpiel = *static_cast<const std::int32_t*>(daten);
        if (BeiSignal) BeiSignal(signal, daten);
        return 0;
    }

    ILogik* m_pLogik = nullptr;
    std::uint32_t m_u32Zeit = 0;
    std::int32_t m_iNeuesSpiel = -1;
};
