#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class CSpielstand;

/// The IDs that a server has removed since its last sync package.
class CGeloeschteIds {
public:
    /// Does nothing except on a server.
    void Merke(int id);
    bool Leer() const { return m_vIds.empty(); }
    void Leere() { m_vIds.clear(); }
    /// Forgets the IDs for which `bedingung` holds: those that name an object again, whose full record replaces the
    /// one that a client holds under its ID, so that their removal would delete the new object there.
    template <class Bedingung>
    void VergissFalls(Bedingung bedingung) {
        std::erase_if(m_vIds, bedingung);
    }
    /// Writes u32 count and the IDs, most recent first and each once, and empties the list. Nothing when it is empty.
    void Schreibe(CSpielstand* spielstand);

private:
    std::vector<int> m_vIds;
};

/// The untyped core of a registry: objects in ID order, with constant-time access by ID and by position.
class CRegisterKern {
public:
    static constexpr int ERSTE_ID = 1000000000;
    /// Never handed out: an object's ID always leaves the next one to give.
    static constexpr int LETZTE_ID = std::numeric_limits<int>::max();
    /// The most that a loaded counter of IDs or serials may stand at. A world of every country hands out some
    /// tens of thousands of IDs of a kind and about two million event serials a season, so a game of hundreds of
    /// seasons stays below it; what it leaves is more than any session can hand out, so that no count from it
    /// passes what 32 bits hold. A savegame whose counter stands above it is damaged.
    static constexpr int HOECHSTER_GELADENER_ZAEHLER = LETZTE_ID - (1 << 29);
    /// Whether a counter read from a savegame or a package leaves that room: `naechster` is what it gives next.
    static constexpr bool LaesstRaum(std::int64_t naechster) { return naechster <= HOECHSTER_GELADENER_ZAEHLER; }
    /// Raises a counter read from a savegame past an ID that came with it, so that no new object takes that ID.
    /// False, with the counter left as it was, where the ID leaves no room to count on: the savegame is damaged.
    template <class Zaehler>
    static constexpr bool ZaehleUeber(std::int64_t id, Zaehler& naechster) {
        if (!LaesstRaum(id + 1)) return false;
        if (id >= static_cast<std::int64_t>(naechster)) naechster = static_cast<Zaehler>(id + 1);
        return true;
    }
    /// The lowest number from `erste` on that `belegt` does not hold (in any order, repeats allowed): what a counter
    /// at the most that a load accepts gives instead of counting on.
    static std::int64_t KleinsteFreie(std::vector<std::int64_t> belegt, std::int64_t erste);

    constexpr CRegisterKern() = default;
    CRegisterKern(const CRegisterKern&) = delete;
    CRegisterKern& operator=(const CRegisterKern&) = delete;
    ~CRegisterKern() { Clear(); }

    int GetAnzahl() const { return static_cast<int>(m_vEintraege.size() - m_iLuecken); }
    int GetNaechsteId() const { return m_iNaechsteId; }
    void SetNaechsteId(int id) { m_iNaechsteId = id; }
    /// Hands out the next ID. A counter at the most that a savegame's load accepts, which only a session that
    /// creates and drops objects by the hundred million reaches, or a savegame that stood near it, gives the lowest
    /// ID from the first on that no object holds: counting on would write a savegame that its own load refuses, and
    /// then leave what 32 bits hold.
    int NeueId() { return m_iNaechsteId < HOECHSTER_GELADENER_ZAEHLER ? m_iNaechsteId++ : FreieId(); }
    /// Keeps an ID that a loaded object names without its record from the lowest free IDs that a counter at its top
    /// hands out: a new object under it would be the other's as well.
    void BehalteGenannteId(int id);

    /// Removes and deletes the object; false when there is none.
    bool Remove(int id);
    /// Deletes all objects and starts the IDs again.
    void Clear();

    CGeloeschteIds& GetGeloeschteIds() { return m_GeloeschteIds; }
    void SaveGeloeschteIds(CSpielstand* spielstand) { m_GeloeschteIds.Schreibe(spielstand); }
    /// Rises with every insertion and removal, so that an index can tell when it is stale.
    std::uint64_t GetStand() const { return m_u64Stand; }
    /// Rises with every removal, with every object taken in place of another under its ID and with emptying the
    /// registry, never with an insertion under a new ID: a list of IDs once found all registered holds no departed
    /// object while this stays, and each ID still names the object found for it.
    std::uint64_t GetAbgaenge() const { return m_u64Abgaenge; }
    /// Closes the gaps of removed objects in every registry, so that a thread that only reads (the save) reads
    /// positions without closing them. Called on the game's thread before that thread starts.
    static void VerdichteAlle();

protected:
    struct SEintrag {
        int id;
        void* objekt;
    };
    using Loescher = void (*)(void*);

    void* Suche(int id) const {
        const std::uint32_t platz = static_cast<std::uint32_t>(id) - static_cast<std::uint32_t>(m_iBasis);
        return platz < m_vNachId.size() ? m_vNachId[platz] : SucheBinaer(id);
    }
    /// The direct table by ID, for a walk over many IDs at once: slot 0 holds the object with ID DirektBasis().
    /// Suche for each ID outside it.
    void* const* DirektTabelle() const { return m_vNachId.data(); }
    std::size_t DirektGroesse() const { return m_vNachId.size(); }
    int DirektBasis() const { return m_iBasis; }
    void* AnPosition(int position) const {
        if (m_iLuecken) Verdichte();
        return static_cast<std::uint32_t>(position) < m_vEintraege.size() ? m_vEintraege[position].objekt : nullptr;
    }
    void TrageEin(int id, void* objekt, Loescher loescher);
    static bool IstPaket(const CSpielstand* spielstand);
    /// A savegame whose IDs leave too little room to hand out is damaged: new objects would count past what 32 bits
    /// hold. So is one whose next ID lies below the first: the IDs handed out from it would be taken for places in
    /// the registry, and -1 for no object. A network package is not refused for it: a client hands out no IDs of its
    /// own.
    void PruefeNaechsteId(CSpielstand* spielstand) const;
    int FreieId() const;
    /// Keeps an object that a savegame gave under an ID that was taken already, and marks the stream damaged.
    void LegeBeiseite(void* objekt, Loescher loescher, CSpielstand* spielstand);
    /// The position of the first object whose ID is above that one.
    std::size_t PositionNach(int id) const;
    void SchreibeKopf(CSpielstand* spielstand) const;
    int LiesKopf(CSpielstand* spielstand);
    static bool LiestWeiter(const CSpielstand* spielstand);

    // In ID order. A removed object leaves a gap (a null object under its ID) instead of moving every later entry: the
    // oldest contracts and players leave first, from the front of tens of thousands. The gaps are closed together
    // (Verdichte) before the next read by position and once they are an eighth of the entries; a walk steps over them.
    mutable std::vector<SEintrag> m_vEintraege;
    mutable std::size_t m_iLuecken = 0;
    void Verdichte() const;

private:
    void* SucheBinaer(int id) const;
    void ErweitereDirektzugriff(std::size_t groesse);
    /// Builds the direct table anew from that ID on, as far as the objects reach and the limit lets it.
    void BaueDirektzugriff(int basis);
    /// How many slots the direct table may have: a few for each object, and never a stray ID's worth.
    std::size_t DirektGrenze() const;

    /// By ID from m_iBasis on. The table starts at the oldest object that was there when it was last built, not at
    /// the first ID ever handed out: injuries and contracts come and go by the hundred thousand over the years, and
    /// a table from the first ID would keep a slot for each one that has gone.
    std::vector<void*> m_vNachId;
    int m_iBasis = ERSTE_ID;
    /// Objects read under a taken ID, with what deletes them; they go when the registry is emptied.
    std::vector<std::pair<void*, Loescher>> m_vBeiseite;
    /// IDs named without their record, which FreieId passes over; put in order, each once, when it first needs them.
    mutable std::vector<int> m_vGenannteIds;
    mutable bool m_bGenannteGeordnet = true;
    CGeloeschteIds m_GeloeschteIds;
    Loescher m_Loescher = nullptr;
    std::uint64_t m_u64Stand = 0;
    std::uint64_t m_u64Abgaenge = 0;
    int m_iNaechsteId = ERSTE_ID;
};

/// Owns the objects of one type. T has GetId, and for AddNew SetId.
template <class T>
class TRegister : public CRegisterKern {
public:
    /// By ID only, never by position.
    T* MitId(int id) const { return static_cast<T*>(Suche(id)); }
    /// Asks the memory for the slot of the table by ID that MitId(id) reads first: a walk that looks up an object
    /// for each of many entries spread over the table, a few entries ahead, then finds the slot at hand.
    void HoleEintragVor(int id) const {
        const std::uint32_t platz = static_cast<std::uint32_t>(id) - static_cast<std::uint32_t>(DirektBasis());
        // Asked for without a test of the table's size, which would let GCC drop the request: a request for an
        // address outside the table reads nothing and cannot fault.
        const auto anfang = reinterpret_cast<std::uintptr_t>(DirektTabelle());
        __builtin_prefetch(reinterpret_cast<const void*>(anfang + std::uintptr_t{platz} * sizeof(void*)));
    }
    /// The object with the (position + 1)-th smallest ID, or null.
    T* GetAt(int position) const { return static_cast<T*>(AnPosition(position)); }

    /// Takes the object under that ID, in place of any other.
    template <class U>
    U* Add(int id, std::unique_ptr<U> objekt) {
        U* const zeiger = objekt.release();
        TrageEin(id, static_cast<T*>(zeiger), [](void* p) { delete static_cast<T*>(p); });
        return zeiger;
    }
    /// Takes the object under its own ID.
    template <class U>
    U* Insert(std::unique_ptr<U> objekt) {
        const int id = IdVon(*objekt);
        return Add(id, std::move(objekt));
    }
    /// Takes an object that a savegame gave, under that ID. A savegame is loaded into an empty world and holds each
    /// ID once, so the stream is damaged when the ID is taken: neither object is deleted then, for each may have
    /// linked itself to the world as it was read (a league to its country). The second is kept aside until the
    /// registry is emptied, and null is returned. A network package takes the place of the objects under its IDs.
    /// The game hands out IDs from the first on only, in a savegame and on a server alike: an object under a lower
    /// ID is damage, kept aside the same way. Under -1 it would be what every reference to no object finds, and
    /// under a number below the count a position would be read before it.
    template <class U>
    U* AddGeladen(int id, std::unique_ptr<U> objekt, CSpielstand* spielstand) {
        if (id >= ERSTE_ID && (!Suche(id) || IstPaket(spielstand))) {
            U* const zeiger = Add(id, std::move(objekt));
            PruefeNaechsteId(spielstand);
            return zeiger;
        }
        LegeBeiseite(
            static_cast<T*>(objekt.release()), [](void* p) { delete static_cast<T*>(p); }, spielstand);
        return nullptr;
    }
    template <class U>
    U* InsertGeladen(std::unique_ptr<U> objekt, CSpielstand* spielstand) {
        const int id = IdVon(*objekt);
        return AddGeladen(id, std::move(objekt), spielstand);
    }
    /// Gives the object the next ID and takes it. Does not mark it as changed.
    template <class U>
    U* AddNew(std::unique_ptr<U> objekt) {
        if constexpr (requires { objekt->SetId(0); })
            objekt->SetId(NeueId());
        else
            objekt->SetID(NeueId());
        return Insert(std::move(objekt));
    }

    /// Walks in ascending ID order. Objects may be added and removed meanwhile; one added with a higher ID is visited.
    class Iterator {
    public:
        explicit Iterator(const TRegister* quelle) : m_pQuelle(quelle) {
            UeberspringeLuecken();
            MerkeId();
        }
        T* operator*() const { return static_cast<T*>(m_pQuelle->m_vEintraege[m_Position].objekt); }
        bool operator!=(std::nullptr_t) const { return m_Position < m_pQuelle->m_vEintraege.size(); }
        /// The object that many entries after this one, or null for a gap or past the end: for a walk that asks the
        /// memory for the objects ahead of it without stepping a second iterator over the same entries. An object in
        /// the list is alive, so reading it is safe; the walk itself still visits what this iterator visits.
        T* Voraus(std::size_t abstand) const {
            const std::vector<SEintrag>& eintraege = m_pQuelle->m_vEintraege;
            const std::size_t position = m_Position + abstand;
            return position < eintraege.size() ? static_cast<T*>(eintraege[position].objekt) : nullptr;
        }
        void operator++() {
            const bool unverschoben = *this != nullptr && m_pQuelle->m_vEintraege[m_Position].id == m_iId;
            m_Position = unverschoben ? m_Position + 1 : m_pQuelle->PositionNach(m_iId);
            UeberspringeLuecken();
            MerkeId();
        }

    private:
        void UeberspringeLuecken() {
            const std::vector<SEintrag>& eintraege = m_pQuelle->m_vEintraege;
            while (m_Position < eintraege.size() && !eintraege[m_Position].objekt) ++m_Position;
        }
        void MerkeId() {
            if (*this != nullptr) m_iId = m_pQuelle->m_vEintraege[m_Position].id;
        }
        const TRegister* m_pQuelle;
        std::size_t m_Position = 0;
        int m_iId = -1;
    };
    Iterator begin() const { return Iterator(this); }
    std::nullptr_t end() const { return nullptr; }

    /// A copy of the objects' list as it is now, in ascending or descending ID order.
    std::vector<T*> Alle() const {
        std::vector<T*> alle;
        alle.reserve(static_cast<std::size_t>(GetAnzahl()));
        for (const SEintrag& eintrag : m_vEintraege) {
            if (eintrag.objekt) alle.push_back(static_cast<T*>(eintrag.objekt));
        }
        return alle;
    }
    std::vector<T*> Rueckwaerts() const {
        const std::vector<T*> alle = Alle();
        return {alle.rbegin(), alle.rend()};
    }

    /// The savegame section: tag, next ID, count, and each object's record, written by `schreibe(objekt)`.
    template <class Funktion>
    void SaveSection(CSpielstand* spielstand, Funktion schreibe) const {
        SchreibeKopf(spielstand);
        for (T* objekt : *this) schreibe(objekt);
    }
    /// Reads the section; `lies(spielstand)` builds one object and registers it.
    template <class Funktion>
    void LoadSection(CSpielstand* spielstand, Funktion lies) {
        for (int n = LiesKopf(spielstand); n > 0 && LiestWeiter(spielstand); --n) lies(spielstand);
    }
    /// The same with the objects' Save and their loading constructor.
    void Save(CSpielstand* spielstand) const {
        SaveSection(spielstand, [spielstand](T* objekt) { objekt->Save(spielstand); });
    }
    void Load(CSpielstand* spielstand) {
        LoadSection(spielstand, [this](CSpielstand* s) { LoadRecord(s); });
    }
    /// One object's record, as the section holds it after its head, by the loading constructor.
    void LoadRecord(CSpielstand* spielstand) { InsertGeladen(std::make_unique<T>(spielstand), spielstand); }

protected:
    template <class U>
    static int IdVon(U& objekt) {
        if constexpr (requires { objekt.GetId(); })
            return objekt.GetId();
        else
            return objekt.GetID();
    }
};
