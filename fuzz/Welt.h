#pragma once

// The small world that every fuzz target plays on: one country, one human manager, driven as a front end drives it.

#include "spielkern/LaenderTyp.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ILogik;

namespace NFuzz {

using Bytes = std::vector<std::uint8_t>;

class CWelt {
public:
    /// The one game of this process, in a working folder of its own.
    static CWelt& Get();

    /// Creates a world of one country and gives a manager one of its league clubs. False when that failed.
    bool NeuesSpiel(NSpielkern_dll::LaenderTyp land = NSpielkern_dll::LaenderTyp::LUX);
    /// The load result: 0 or 1 for a game that loaded.
    std::int32_t Lade(const std::string& pfad);
    /// The save result of the save thread, which this waits for: 0 for a written savegame.
    std::int32_t Speichere(const std::string& pfad);
    /// Starts a save on the save thread and lets the clock tick, as a front end does, until the save has ended.
    /// The save result, and how many ticks the front end gave meanwhile.
    std::pair<std::int32_t, int> SpeichereWaehrendDesSpiels(const std::string& pfad);
    /// Lets game hours pass, as a front end's clock does.
    void Spiele(int stunden);
    /// The savegame of a freshly created world with a manager, made once per process, or loaded from the fuzz runs'
    /// store (SPIELKERN_FUZZ_WELT) when it was put there after this program was built.
    const Bytes& Grundspiel();
    /// The savegame of that world once its league has played a matchday, so that it holds match records; made once
    /// per process, in the file gespielt.sav of the folder, after which the fresh world is loaded again. One from the
    /// store leaves the game as it was.
    const Bytes& GespieltesSpiel();

    ILogik& Logik() const { return *m_pLogik; }
    std::int32_t UserId() const { return m_iUserId; }
    std::int32_t VereinId() const { return m_iVereinId; }
    const std::string& Ordner() const { return m_strOrdner; }
    /// Whether Grundspiel came from the store, and so the game is as its savegame loads.
    bool GrundspielVomVorrat() const { return m_bGrundspielVomVorrat; }

private:
    CWelt();
    int Empfange(std::uint32_t code, void* daten);
    /// The human manager of the loaded world and his club.
    bool FindeManager();
    std::int32_t System(std::uint32_t befehl, void* daten, std::uint32_t groesse);

    ILogik* m_pLogik = nullptr;
    std::string m_strOrdner;
    std::uint32_t m_u32Zeit = 0;
    std::int32_t m_iUserId = -1;
    std::int32_t m_iVereinId = -1;
    std::int32_t m_iNeuesSpiel = -1;
    std::int32_t m_iLadeergebnis = -1;
    std::int32_t m_iSpeicherergebnis = -1;
    Bytes m_Grundspiel;
    Bytes m_GespieltesSpiel;
    bool m_bGrundspielVomVorrat = false;
};

/// The store in which the fuzz runs keep what takes long to make under the sanitizers (the small world's savegames),
/// from one run to the next: the folder SPIELKERN_FUZZ_WELT, none when it is not set. A file is taken unless this
/// program was built after it was made, since another build may make another world, or unless `nachDiesem` was made
/// after it.
std::optional<Bytes> AusDemVorrat(const char* name, const char* nachDiesem = nullptr);
/// Puts a file in the store, whole or not at all: a run beside this one may be reading it.
void InDenVorrat(const char* name, const Bytes& bytes);

/// A data file that the game reads, and what reads it again.
struct SDatenDatei {
    std::string name; ///< Below the working folder, where the game looks first.
    std::function<void()> lies;
    /// False for what a debug line need not name when it is missing or malformed: the files that only a user writes
    /// (the options, pokale.ini), the scripts, whose errors the interpreter reports by module, and the world database,
    /// which its own library reports.
    bool geliefert = true;
};
/// Every data file that the data-file target replaces, in the order in which its input picks them.
const std::vector<SDatenDatei>& DatenDateien();

/// How often each load result came from the damaged savegames of the savegame target, since the process began.
std::map<std::int32_t, int>& Ladeergebnisse();

Bytes LiesDatei(const std::string& pfad);
bool SchreibeDatei(const std::string& pfad, const std::uint8_t* daten, std::size_t groesse);

/// Reads the fuzzer's input front to back; past its end every value is zero.
class CEingabe {
public:
    CEingabe(const std::uint8_t* daten, std::size_t groesse) : m_pDaten(daten), m_Groesse(groesse) {}

    template <class T>
    T Nimm() {
        T wert{};
        std::uint8_t* ziel = reinterpret_cast<std::uint8_t*>(&wert);
        for (std::size_t i = 0; i < sizeof(T) && m_Position < m_Groesse; ++i) ziel[i] = m_pDaten[m_Position++];
        return wert;
    }
    /// Up to n bytes.
    Bytes Block(std::size_t n);
    Bytes Rest() { return Block(m_Groesse - m_Position); }
    bool Leer() const { return m_Position >= m_Groesse; }

private:
    const std::uint8_t* m_pDaten;
    std::size_t m_Groesse;
    std::size_t m_Position = 0;
};

} // namespace NFuzz
