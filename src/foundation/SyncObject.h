#pragma once

#include <cstdint>
#include <map>
#include <type_traits>

class CSpielstand;
class CSyncObject;

/// The classes that a server keeps current on its clients, by their section in a sync package.
enum class SyncKlasse : std::uint8_t {
    Spielbericht,
    Spieler,
    SpielerVertrag,
    Verletzung,
    Pokal,
    Angestellte,
    Schiedsrichter,
    Kader,
    Verein,
    VereinsbestandteileUser,
    Verhandlung,
    Vereinskapital,
    Vereinsgelaende,
    Stadion,
    Boerse,
    Trainingslager,
    Termine,
    Stadionnamevertrag,
    Verband,
    Tabelle,
    Spielplan,
    Liga,
    Land,
    Werbevertrag,
    Werbepartner,
    Werbeangebot,
    TrainerVertrag,
    Statistik,
    SpielerSperre,
    Keine,
};

/// The network's state where every setter can read it with one load.
struct SSyncZustand {
    bool server = false; ///< Kept by CZorna, like `client`.
    bool client = false;
    bool synchronisiert = false;   ///< The facade's flag: a networked game's world has been started or received.
    bool aenderungenOffen = false; ///< Set before a sync point; CZorna::SyncChanges clears it.
};
inline constinit SSyncZustand g_Sync;

/// The objects of a class that changed since the last sync package, by ID.
using ChangedMap = std::map<int, CSyncObject*>;
ChangedMap& GetChangedMap(SyncKlasse klasse);
/// Empties every class's map, once its changes have been sent or when a game ends.
void LeereChangedMaps();

/// The base of the synchronised world classes. Nothing is recorded except on a server.
class CSyncObject {
public:
    struct SKennung {
        SyncKlasse klasse;
        int id;
    };

    /// Leaves the changed map.
    virtual ~CSyncObject();
    /// The changed map in which the object is recorded, and its ID there.
    virtual SKennung GetSyncKennung() const = 0;

    /// Whether the clients lack the object, so that it travels as a full record.
    bool IstNeu() const { return m_bNeu; }
    /// Marks the object as one that the clients lack, or have.
    void SetNeu(bool neu) { m_bNeu = neu; }

    /// Records the object for the next sync package.
    void MarkChanged() {
        if (g_Sync.server) [[unlikely]]
            Merke();
    }
    /// The same, and sets the mask bits with those numbers (enumerators or ints, from 0).
    template <class... BitNummer>
    void MarkChanged(BitNummer... bits) {
        if (g_Sync.server) [[unlikely]] {
            ((m_u64Maske |= std::uint64_t{1} << static_cast<int>(bits)), ...);
            Merke();
        }
    }

protected:
    CSyncObject() = default;
    CSyncObject(const CSyncObject& anderes) : m_u64Maske(anderes.m_u64Maske), m_bNeu(anderes.m_bNeu) {}
    CSyncObject& operator=(const CSyncObject& anderes);

    /// A setter: an unchanged value does nothing. Classes that always travel whole give no bit.
    template <class T, class W, class... BitNummer>
    void Setze(T& feld, const W& wert, BitNummer... bits) {
        if (feld == static_cast<T>(wert)) return;
        feld = static_cast<T>(wert);
        MarkChanged(bits...);
    }

    /// Ends a Save. Only a record that goes to the clients makes them current: a savegame file leaves the marks set.
    void VollGeschrieben(const CSpielstand* spielstand);

    std::uint64_t m_u64Maske = 0;

private:
    friend void LeereChangedMaps();
    void Merke();
    void Vergiss();

    int m_iGemerkteId = -1;
    SyncKlasse m_eGemerktIn = SyncKlasse::Keine;
    bool m_bNeu = true;
};
