#pragma once

#include "foundation/Basis.h"
#include "foundation/Register.h"

#include <map>
#include <typeinfo>

/// The registry of most types.
template <class T>
class CDVTemplateMap : public TRegister<T> {
public:
    /// A value below the number of objects is a position, any other an ID.
    T* GetById(int n) const {
        return static_cast<std::uint32_t>(n) < static_cast<std::uint32_t>(this->GetAnzahl()) ? this->GetAt(n)
                                                                                             : this->MitId(n);
    }
    /// GetById for each ID: the objects found go to `ziel`, in the IDs' order, and their number is returned. `ziel`
    /// holds `anzahl` entries. A squad or a country asks for all its players at once, and one walk of the table
    /// saves each look-up its own reads of the registry's sizes.
    std::size_t SammleMitIds(const int* ids, std::size_t anzahl, T** ziel) const {
        const std::uint32_t positionen = static_cast<std::uint32_t>(this->GetAnzahl());
        void* const* const direkt = this->DirektTabelle();
        const std::size_t groesse = this->DirektGroesse();
        const std::uint32_t basis = static_cast<std::uint32_t>(this->DirektBasis());
        std::size_t gefunden = 0;
        for (std::size_t i = 0; i < anzahl; ++i) {
            const int id = ids[i];
            const std::uint32_t platz = static_cast<std::uint32_t>(id) - basis;
            T* const objekt = static_cast<std::uint32_t>(id) < positionen ? this->GetAt(id)
                              : platz < groesse                           ? static_cast<T*>(direkt[platz])
                                                                          : this->MitId(id);
            ziel[gefunden] = objekt;
            gefunden += objekt != nullptr;
        }
        return gefunden;
    }
};

/// A registry with a second index, over the objects' GetLookupKey (their ID in the world database).
template <class T>
class CDVTemplateMapLookup : public CDVTemplateMap<T> {
public:
    T* GetByLookupKey(int schluessel) {
        if (schluessel == -1) return nullptr;
        if (m_u64IndexStand != this->GetStand()) BaueIndex();
        const auto it = std::upper_bound(m_vIndex.begin(), m_vIndex.end(), std::pair(schluessel, INT32_MAX));
        return it != m_vIndex.begin() && it[-1].first == schluessel ? this->MitId(it[-1].second) : nullptr;
    }
    /// For an owner who changes a key after the object was registered.
    void VerwirfIndex() { m_u64IndexStand = ~std::uint64_t{0}; }

private:
    void BaueIndex() {
        m_vIndex.clear();
        for (T* objekt : *this) m_vIndex.emplace_back(objekt->GetLookupKey(), this->IdVon(*objekt));
        std::sort(m_vIndex.begin(), m_vIndex.end());
        m_u64IndexStand = this->GetStand();
    }

    std::vector<std::pair<int, int>> m_vIndex;
    std::uint64_t m_u64IndexStand = 0;
};

/// A registry in which an existing ID goes before a position.
template <class T>
class CDatenVerwaltungTemplate : public TRegister<T> {
public:
    T* GetById(int id) const {
        T* const objekt = this->MitId(id);
        return objekt ? objekt : this->GetAt(id);
    }
};

/// Which kind of registry a type has.
template <class T>
struct TVerwaltungsArt;

#define SPIELKERN_VERWALTUNG(Art, Klasse)                                                                              \
    template <>                                                                                                        \
    struct TVerwaltungsArt<Klasse> {                                                                                   \
        using Typ = Art<Klasse>;                                                                                       \
    }

namespace NVerhandlung {
class CVerhandlung;
}
class CAngestellte;
class CBerater;
class CCity;
class CInvestmentCompound;
class CKader;
class CLand;
class CLiga;
class CMiscCompound;
class CPokal;
class CSchiedsrichter;
class CSpieler;
class CSpielerSperre;
class CSpielerVertrag;
class CSpielplan;
class CStadion;
class CStadionnamevertrag;
class CTabelle;
class CTermine;
class CTrainerVertrag;
class CTrainingslager;
class CVerband;
class CVerein;
class CVereinsbestandteileUser;
class CVereinsgelaende;
class CVerletzung;
class CWerbeangebot;
class CWerbepartner;
class CWerbevertrag;

SPIELKERN_VERWALTUNG(CDVTemplateMap, CAngestellte);
SPIELKERN_VERWALTUNG(CDVTemplateMap, CLand);
SPIELKERN_VERWALTUNG(CDVTemplateMap, CLiga);
SPIELKERN_VERWALTUNG(CDVTemplateMap, CPokal);
SPIELKERN_VERWALTUNG(CDVTemplateMap, CSpielplan);
SPIELKERN_VERWALTUNG(CDVTemplateMap, CTabelle);
SPIELKERN_VERWALTUNG(CDVTemplateMap, CSpielerSperre);
SPIELKERN_VERWALTUNG(CDVTemplateMap, CWerbeangebot);
SPIELKERN_VERWALTUNG(CDVTemplateMap, CWerbepartner);
SPIELKERN_VERWALTUNG(CDVTemplateMap, CWerbevertrag);
SPIELKERN_VERWALTUNG(CDVTemplateMap, CSpieler);
SPIELKERN_VERWALTUNG(CDVTemplateMapLookup, CVerein);
SPIELKERN_VERWALTUNG(CDVTemplateMapLookup, CBerater);
SPIELKERN_VERWALTUNG(CDVTemplateMapLookup, CCity);
SPIELKERN_VERWALTUNG(CDVTemplateMapLookup, CSchiedsrichter);
SPIELKERN_VERWALTUNG(CDVTemplateMapLookup, CSpielerVertrag);
SPIELKERN_VERWALTUNG(CDVTemplateMapLookup, CStadion);
SPIELKERN_VERWALTUNG(CDVTemplateMapLookup, CInvestmentCompound);
SPIELKERN_VERWALTUNG(CDVTemplateMapLookup, CMiscCompound);
SPIELKERN_VERWALTUNG(CDatenVerwaltungTemplate, CKader);
SPIELKERN_VERWALTUNG(CDatenVerwaltungTemplate, CVerband);
SPIELKERN_VERWALTUNG(CDatenVerwaltungTemplate, CTermine);
SPIELKERN_VERWALTUNG(CDatenVerwaltungTemplate, CTrainerVertrag);
SPIELKERN_VERWALTUNG(CDatenVerwaltungTemplate, CTrainingslager);
SPIELKERN_VERWALTUNG(CDatenVerwaltungTemplate, CStadionnamevertrag);
SPIELKERN_VERWALTUNG(CDatenVerwaltungTemplate, CVereinsbestandteileUser);
SPIELKERN_VERWALTUNG(CDatenVerwaltungTemplate, CVereinsgelaende);
SPIELKERN_VERWALTUNG(CDatenVerwaltungTemplate, CVerletzung);
SPIELKERN_VERWALTUNG(CDatenVerwaltungTemplate, NVerhandlung::CVerhandlung);

template <class T>
inline constinit TDauerhaft<typename TVerwaltungsArt<T>::Typ> g_Verwaltung;

/// The one registry of a type: Verwaltung<CVerein>().GetById(id), for (CVerein* verein : Verwaltung<CVerein>()).
template <class T>
typename TVerwaltungsArt<T>::Typ& Verwaltung() {
    return g_Verwaltung<T>.wert;
}

/// The object as a T, or null when it is of another class. A class on a hot path offers `static T* Aus(Basis*)`.
template <class T, class Basis>
T* AlsKlasse(Basis* objekt) {
    if (!objekt) return nullptr;
    if constexpr (requires { requires std::is_same_v<decltype(T::Aus(objekt)), T*>; })
        return T::Aus(objekt);
    else if constexpr (std::is_final_v<T>)
        return typeid(*objekt) == typeid(T) ? static_cast<T*>(objekt) : nullptr;
    else
        return dynamic_cast<T*>(objekt);
}

/// The registry's GetById. T may also be a class derived from CKader, CAngestellte, CPokal or CWerbepartner.
template <class T>
T* Finde(int id) {
    if constexpr (requires { typename TVerwaltungsArt<T>::Typ; })
        return Verwaltung<T>().GetById(id);
    else if constexpr (std::is_base_of_v<CKader, T>)
        return AlsKlasse<T>(Finde<CKader>(id));
    else if constexpr (std::is_base_of_v<CAngestellte, T>)
        return AlsKlasse<T>(Finde<CAngestellte>(id));
    else if constexpr (std::is_base_of_v<CPokal, T>)
        return AlsKlasse<T>(Finde<CPokal>(id));
    else
        return AlsKlasse<T>(Finde<CWerbepartner>(id));
}

/// The object that `id` names by its ID. A registry also finds an object by its place among the others, which a
/// stored or sent ID never means: named so, it would be whatever object stands there, and another once the registry
/// changes.
template <class T>
T* PerId(int id) {
    T* const objekt = id == -1 ? nullptr : Finde<T>(id);
    return objekt && objekt->GetId() == id ? objekt : nullptr;
}

/// Whether `id` names the object of that ID or none at all. An object that has gone is the game's to handle where it
/// is asked for; one found by its place among the others is never what the record meant.
template <class T>
bool NichtPerPlatz(int id) {
    return id == -1 || !Finde<T>(id) || PerId<T>(id);
}

/// A stored reference to a registered object. It is looked up on each use, so it cannot dangle.
template <class T>
class CIdObjekt {
public:
    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    T* Get() const { return m_iId == -1 ? nullptr : Finde<T>(m_iId); }

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iId);
    }

private:
    int m_iId = -1;
};
