#include "economy/Ausschreibung.h"

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "events/FinanzEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "foundation/Register.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Angestellte.h"
#include "platform/Text.h"
#include "spielkern/ICompound.h"
#include "spielkern/IFans.h"
#include "stadium/Stadion.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <cmath>
#include <limits>
#include <memory>
#include <set>

namespace {

using Ausschreibungen = std::map<std::int32_t, std::map<std::uint32_t, std::unique_ptr<CAusschreibung>>>;
using Listen = std::map<std::int32_t, std::vector<std::int32_t>>;

/// National tenders under their country's type, international ones under SCHLUESSEL_INTERNATIONAL.
Ausschreibungen g_NachBereich;
Ausschreibungen g_NachUser;
/// What each user no longer sees.
Listen g_Verborgen;
/// By club: the tenders won whose contract still runs, and those with an undecided bid.
Listen g_Vertraege;
Listen g_Gebote;
/// By category and scope: how many tenders the pools hold at most.
std::map<std::int32_t, std::map<std::int32_t, std::uint8_t>> g_Kapazitaeten;
std::uint32_t g_u32Zaehler = 0;

/// A staff member's special field sits in the low seven bits; a finance manager's field 2 is merchandise.
constexpr std::uint8_t SPEZIALGEBIET_BITS = 0x7F;
constexpr std::uint8_t SPEZIALGEBIET_FANARTIKEL = 2;

constexpr std::uint8_t KATEGORIE_GEWICHT[ANZAHL_FANARTIKEL_KATEGORIEN] = {9, 11, 5, 5, 0};
constexpr float KATEGORIE_ANTEIL[ANZAHL_FANARTIKEL_KATEGORIEN] = {0.14f, 0.1f, 0.18f, 0.18f, 0.4f};

/// By the condition's value (rows) and the club's international class 3 to 6 (columns).
constexpr float MULTIPLIKATOR_ERFOLG[3][4] = {
    {1.2f, 1.3f, 1.6f, 2.0f}, {1.4f, 1.6f, 2.1f, 2.5f}, {1.9f, 2.1f, 2.6f, 3.0f}};
constexpr float MULTIPLIKATOR_RUNDE[3][4] = {
    {1.0f, 1.05f, 1.15f, 1.3f}, {1.1f, 1.15f, 1.2f, 1.5f}, {1.2f, 1.3f, 1.6f, 2.0f}};

std::uint32_t Zufallswert() { return GetRandom()->Rand(); }
bool Muenze() { return (Zufallswert() & 1) != 0; }

int Index(FanartikelKategorie kategorie) {
    const int k = Zahl(kategorie);
    return k >= 0 && k < ANZAHL_FANARTIKEL_KATEGORIEN ? k : -1;
}

void EntferneErstes(std::vector<std::int32_t>& liste, std::int32_t id) {
    if (const auto it = std::find(liste.begin(), liste.end(), id); it != liste.end()) liste.erase(it);
}

/// A list as it stands, without the entry that asking for a missing one would make.
const std::vector<std::int32_t>& Gelesen(const Listen& listen, std::int32_t schluessel) {
    static const std::vector<std::int32_t> kLeer;
    const auto liste = listen.find(schluessel);
    return liste == listen.end() ? kLeer : liste->second;
}

/// The next tender's ID. At the most that a savegame's load accepts the counter stays, and the lowest ID that no
/// entry, no hidden list, no contract and no bid holds is taken: counting on would write a savegame that its own
/// load refuses, and an ID still listed would give the new tender the old one's state.
std::int32_t NeueId() {
    if (g_u32Zaehler < static_cast<std::uint32_t>(CRegisterKern::HOECHSTER_GELADENER_ZAEHLER))
        return static_cast<std::int32_t>(g_u32Zaehler++);
    std::vector<std::int64_t> belegt;
    for (const Ausschreibungen* ablage : {&g_NachBereich, &g_NachUser}) {
        for (const auto& [schluessel, eintraege] : *ablage) {
            for (const auto& [id, ausschreibung] : eintraege) {
                belegt.push_back(id);
                if (ausschreibung) belegt.push_back(ausschreibung->GetId());
            }
        }
    }
    for (const Listen* listen : {&g_Verborgen, &g_Vertraege, &g_Gebote}) {
        for (const auto& [schluessel, liste] : *listen) belegt.insert(belegt.end(), liste.begin(), liste.end());
    }
    return static_cast<std::int32_t>(CRegisterKern::KleinsteFreie(std::move(belegt), 0));
}

bool InEinerListe(const Listen& listen, std::int32_t id) {
    return std::any_of(listen.begin(), listen.end(),
                       [id](const auto& eintrag) { return Enthaelt(eintrag.second, id); });
}

bool IstOffen(std::int32_t id) { return !CAusschreibung::IstBeworben(id) && !CAusschreibung::IstVergeben(id); }

std::int32_t LandTyp(const CVerein* verein) {
    const CLand* land = verein ? Finde<CLand>(verein->GetLandId()) : nullptr;
    return land ? Zahl(land->GetTyp()) : -1;
}

int InternationaleKlasse(const CVerein& verein) {
    const CTeam* profis = Finde<CTeam>(verein.GetProfisId());
    return profis ? profis->GetInternationaleKlasse() : 0;
}

/// A power with a double exponent, held in single precision like every step of the merchandise amounts.
float Hoch(float basis, double exponent) { return static_cast<float>(std::pow(basis, exponent)); }

/// The factors that the national and the international base amount share.
struct SGrundlage {
    float fans = 1;
    float finanzmanager = 1;
    float fanshop = 1;
    float niveau = 0;
};

SGrundlage Grundlage(const CVerein* verein) {
    SGrundlage g;
    if (!verein) return g;
    const IFans* fans = verein->GetFans();
    const float f = fans ? fans->GetAufkommen() : 0;
    g.fans = Hoch(f, 1.15) - f + 1.0f;
    if (const CAngestellte* manager = verein->FindAngestellter(AufgabenTyp::Finanzmanager)) {
        // A finance manager whose field is merchandise counts in full, any other by half.
        const auto istFach = [](SSpezialgebiet gebiet) {
            return (gebiet.spezialgebiet & SPEZIALGEBIET_BITS) == SPEZIALGEBIET_FANARTIKEL;
        };
        const bool fach = istFach(manager->GetSpezialgebiet1()) || istFach(manager->GetSpezialgebiet2());
        const float q = fach ? manager->GetKompetenz() : manager->GetKompetenz() / 2.0f;
        g.finanzmanager = 1 + 0.1f * q;
    }
    // A stadium without a fan shop counts as one at level 0; only a club without a stadium sells nothing there.
    const CStadion* stadion = Finde<CStadion>(verein->GetStadionId());
    const float s = stadion ? stadion->GetGelaende().GetStage(NProperty::FANSHOP) + 1.0f : 0.0f;
    g.fanshop = Hoch(s + 1.0f, 1.3) - s;
    const CLand* land = Finde<CLand>(verein->GetLandId());
    const float n = land ? land->GetFussballNiveau() : 0;
    g.niveau = n * n * (1.0f / 81);
    return g;
}

template <class Funktion>
void FuerAlleEintraege(Ausschreibungen& ablage, Funktion funktion) {
    for (auto& [schluessel, eintraege] : ablage) {
        for (auto& [id, ausschreibung] : eintraege) funktion(schluessel, ausschreibung);
    }
}

/// One random entry under the key: the first non-empty one of up to 100 picks, else the last pick.
std::unique_ptr<CAusschreibung>* ZieheEintrag(std::map<std::uint32_t, std::unique_ptr<CAusschreibung>>& eintraege) {
    std::unique_ptr<CAusschreibung>* gezogen = nullptr;
    for (int versuch = 0; versuch < 100; ++versuch) {
        auto it = eintraege.begin();
        std::advance(it, Zufallswert() % eintraege.size());
        gezogen = &it->second;
        if (*gezogen) break;
    }
    return gezogen;
}

CAngestellte* Absender(const CVerein& verein, AufgabenTyp rolle) { return verein.FindAngestellter(rolle); }

bool IrgendwoEingetragen(std::uint32_t id) {
    for (const Ausschreibungen* ablage : {&g_NachBereich, &g_NachUser}) {
        for (const auto& [schluessel, eintraege] : *ablage)
            if (eintraege.contains(id)) return true;
    }
    return false;
}

/// Whether a tender is won by more than one club, or twice by one: it is sold once.
bool MehrfachVergeben() {
    std::set<std::int32_t> vergeben;
    for (const auto& [vereinId, ids] : g_Vertraege) {
        for (const std::int32_t id : ids)
            if (!vergeben.insert(id).second) return true;
    }
    return false;
}

template <class Archiv>
void Register(Archiv& a, Ausschreibungen& ablage) {
    CSpielstand* strom = a.Strom();
    if constexpr (!Archiv::LIEST) {
        a.Anzahl(ablage.size());
        for (auto& [schluessel, eintraege] : ablage) {
            std::int32_t key = schluessel;
            a(key);
            a.Anzahl(eintraege.size());
            for (auto& [id, ausschreibung] : eintraege) {
                std::uint32_t nummer = id;
                bool vorhanden = ausschreibung != nullptr;
                a(nummer, vorhanden);
                if (vorhanden) ausschreibung->Save(strom);
            }
        }
    } else {
        for (std::size_t n = a.Anzahl(0, 8); n > 0 && a.Ok(); --n) {
            std::int32_t key = 0;
            a(key);
            auto& eintraege = ablage[key];
            for (std::size_t m = a.Anzahl(0, 5); m > 0 && a.Ok(); --m) {
                std::uint32_t id = 0;
                bool vorhanden = false;
                a(id, vorhanden);
                // A new tender takes the counter as its ID: it must not take this one, nor the one it carries.
                a.Pruefe(CRegisterKern::ZaehleUeber(id, g_u32Zaehler));
                // Each tender is entered once, under its own ID: a won tender is found by its entry and leaves the
                // club's contracts by the ID it carries, so with two entries or another ID it would pay for good.
                a.Pruefe(!IrgendwoEingetragen(id));
                if (!a.Ok()) break;
                auto& eintrag = eintraege[id];
                if (!vorhanden) continue;
                eintrag = std::make_unique<CAusschreibung>();
                eintrag->Load(strom);
                a.Pruefe(eintrag->GetId() == static_cast<std::int32_t>(id));
                a.Pruefe(CRegisterKern::ZaehleUeber(eintrag->GetId(), g_u32Zaehler));
            }
        }
    }
}

} // namespace

// Base amounts

float GetKategorieAnteil(FanartikelKategorie kategorie) {
    const int k = Index(kategorie);
    return k < 0 ? 0.0f : KATEGORIE_ANTEIL[k];
}

std::uint32_t GetTenderBasisNational(const CVerein* verein, FanartikelKategorie kategorie) {
    const int k = Index(kategorie);
    const SGrundlage g = Grundlage(verein);
    const float c = k < 0 ? 0 : KATEGORIE_GEWICHT[k];
    const float gewicht = Hoch(c + 0.5f, 1.6) - c + 1.0f;
    return ZuInt<std::uint32_t>(13000.0f * gewicht * g.niveau * g.fanshop * g.finanzmanager * g.fans);
}

std::uint32_t GetTenderBasisInternational(const CVerein* verein, std::uint8_t stufe) {
    const SGrundlage g = Grundlage(verein);
    const auto ebene = ZuInt<std::uint32_t>(Hoch(stufe + 6.0f, 1.9));
    return ZuInt<std::uint32_t>(13000.0f * g.fans * g.finanzmanager * g.fanshop * g.niveau * static_cast<float>(ebene));
}

// A tender

IFanartikelagentur* CAusschreibung::GetAgentur() const { return CFanartikelagentur::FindById(m_iAgenturId); }

template <class Archiv>
void CAusschreibung::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Ausschreibung);
    a(m_iId, m_iAgenturId, m_u32Festbetrag, m_u32Beteiligungsbasis, m_fFaktor, m_u8Laufzeit, m_u8Gewicht,
      m_stBedingung.m_u32Art, m_stBedingung.m_u32Wert);
    // A won tender carries the terms of its bid, and a contract that has run out keeps them with no years left.
    if constexpr (Archiv::LIEST)
        a.Pruefe(m_u8Laufzeit <= kMaxGebotLaufzeit && m_fFaktor >= kMinGebotFaktor && m_fFaktor <= kMaxGebotFaktor);
    // A condition is one of the twelve kinds with a value of 0 to 6, as the front end is told.
    if constexpr (Archiv::LIEST)
        a.Pruefe(m_stBedingung.m_u32Art <= kMaxBedingungsArt && m_stBedingung.m_u32Wert <= kMaxBedingungsWert);
}

void CAusschreibung::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CAusschreibung::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

void CAusschreibung::ZaehleSaison(std::int32_t vereinId) {
    if (m_u8Laufzeit > 0) --m_u8Laufzeit;
    if (m_u8Laufzeit == 0) EntferneErstes(GetVertraege(vereinId), m_iId);
}

namespace {

/// The capacities are drawn once for every category and scope, and only a table that is not there is drawn: a table
/// without a category would leave it no place for good, and one beyond the draws would hold more than it can.
bool IstGezogeneKapazitaet() {
    if (g_Kapazitaeten.empty()) return true;
    // The least and the most that the draw gives the user's, the national and the international pool.
    constexpr int KLEINSTE[3] = {1, 3, 2};
    constexpr int GROESSTE[3] = {4, 7, 6};
    if (g_Kapazitaeten.size() != ANZAHL_FANARTIKEL_KATEGORIEN) return false;
    for (const auto& [kategorie, bereiche] : g_Kapazitaeten) {
        if (kategorie < 0 || kategorie >= ANZAHL_FANARTIKEL_KATEGORIEN || bereiche.size() != 3) return false;
        for (const auto& [bereich, kapazitaet] : bereiche) {
            if (bereich < 0 || bereich > 2 || kapazitaet < KLEINSTE[bereich] || kapazitaet > GROESSTE[bereich])
                return false;
        }
    }
    return true;
}

} // namespace

void CAusschreibung::InitKapazitaeten() {
    g_Kapazitaeten.clear();
    for (int k = 0; k < ANZAHL_FANARTIKEL_KATEGORIEN; ++k) {
        auto& kapazitaet = g_Kapazitaeten[k];
        kapazitaet[Zahl(AgenturBereich::User)] = static_cast<std::uint8_t>((Zufallswert() & 3) + 1);
        kapazitaet[Zahl(AgenturBereich::National)] = static_cast<std::uint8_t>(Zufallswert() % 5 + 3);
        kapazitaet[Zahl(AgenturBereich::International)] = static_cast<std::uint8_t>(Zufallswert() % 5 + 2);
    }
}

std::uint8_t CAusschreibung::Zaehle(FanartikelKategorie kategorie, AgenturBereich bereich, std::int32_t userId) {
    const CUser* user = GetUser(userId);
    const CVerein* verein = user ? user->GetVereinObjekt() : nullptr;
    if (!verein) return 0;
    Ausschreibungen& ablage = bereich == AgenturBereich::User ? g_NachUser : g_NachBereich;
    const std::int32_t schluessel = bereich == AgenturBereich::User       ? userId
                                    : bereich == AgenturBereich::National ? LandTyp(verein)
                                                                          : SCHLUESSEL_INTERNATIONAL;
    const auto eintraege = ablage.find(schluessel);
    if (eintraege == ablage.end()) return 0;
    // The count stops at the most that it can hold: a pool of more tenders than that is still full, never empty.
    std::uint8_t anzahl = 0;
    for (const auto& [id, ausschreibung] : eintraege->second) {
        const IFanartikelagentur* agentur = ausschreibung ? ausschreibung->GetAgentur() : nullptr;
        if (agentur && agentur->GetKategorie() == kategorie && anzahl < std::numeric_limits<std::uint8_t>::max())
            ++anzahl;
    }
    return anzahl;
}

float CAusschreibung::WaehleInternationaleBedingung(std::int32_t vereinsklasse) {
    const bool erfolg = Muenze();
    m_stBedingung.m_u32Art = erfolg ? 4 : 3;
    const int wert = erfolg ? GetRandom()->RandRange(1, 6) : GetRandom()->RandRange(2, 6);
    m_stBedingung.m_u32Wert = static_cast<std::uint32_t>(wert);
    if (vereinsklasse < 3 || vereinsklasse > 6) return 1.0f;
    return erfolg ? MULTIPLIKATOR_ERFOLG[(wert - 1) / 2][vereinsklasse - 3]
                  : MULTIPLIKATOR_RUNDE[(wert - 1) / 2][vereinsklasse - 3];
}

float CAusschreibung::WaehleBedingung(AgenturBereich bereich) {
    struct SWahl {
        std::uint32_t art;
        float multiplikator;
    };
    if (bereich == AgenturBereich::User) {
        constexpr SWahl WAHL[4] = {{10, 1.05f}, {7, 1.1f}, {11, 1.1f}, {0, 1.0f}};
        const SWahl& wahl = WAHL[Zufallswert() & 3];
        m_stBedingung.m_u32Art = wahl.art;
        return wahl.multiplikator;
    }
    constexpr SWahl WAHL[5] = {{6, 1.1f}, {7, 1.1f}, {8, 1.1f}, {9, 1.05f}, {0, 1.0f}};
    const SWahl& wahl = WAHL[Zufallswert() % 5];
    m_stBedingung.m_u32Art = wahl.art;
    if (wahl.art == 6) m_stBedingung.m_u32Wert = static_cast<std::uint32_t>(GetRandom()->RandRange(1, 3));
    return wahl.multiplikator;
}

void CAusschreibung::BerechneBetraege(CVerein* verein, FanartikelKategorie kategorie, AgenturBereich bereich) {
    std::uint32_t basis = 0;
    float multiplikator = 1.0f;
    if (bereich == AgenturBereich::International) {
        m_u8Gewicht = static_cast<std::uint8_t>(GetRandom()->RandRange(3, 6));
        basis = GetTenderBasisInternational(verein, m_u8Gewicht);
        multiplikator = WaehleInternationaleBedingung(InternationaleKlasse(*verein));
    } else {
        m_u8Gewicht = KATEGORIE_GEWICHT[Index(kategorie)];
        basis = GetTenderBasisNational(verein, kategorie);
        multiplikator = WaehleBedingung(bereich);
    }
    std::uint32_t a = ZuInt<std::uint32_t>(static_cast<float>(basis) * multiplikator);
    a = ZuInt<std::uint32_t>(static_cast<float>(a) * GetKategorieAnteil(kategorie));
    const float betrag = static_cast<float>(a);
    const float p = static_cast<float>(Zufallswert() % 6 + 5) * 0.01f + m_fFaktor * 0.08f;
    m_u32Beteiligungsbasis = ZuInt<std::uint32_t>(betrag * (p + 0.02f * (m_fFaktor - 1)));
    m_u32Festbetrag = ZuInt<std::uint32_t>(betrag * (1 - p) - 0.1f * betrag + 0.002f * m_u8Laufzeit * betrag);
}

CAusschreibung* CAusschreibung::Erzeuge(FanartikelKategorie kategorie, std::int32_t userId, bool ersteDerSaison) {
    if (g_Kapazitaeten.empty()) InitKapazitaeten();
    auto neu = std::make_unique<CAusschreibung>();
    neu->m_u8Laufzeit = static_cast<std::uint8_t>(Zufallswert() % 5 + 1);
    neu->m_u32Beteiligungsbasis = 0;
    neu->m_fFaktor = static_cast<float>((Zufallswert() & 3) + 1) * 0.5f;
    const int k = Index(kategorie);
    CUser* user = GetUser(userId);
    CVerein* verein = user ? user->GetVereinObjekt() : nullptr;
    if (!verein || k < 0) return nullptr;

    const int c0 = Zaehle(kategorie, AgenturBereich::User, userId);
    const int c1 = Zaehle(kategorie, AgenturBereich::National, userId);
    const int c2 = Zaehle(kategorie, AgenturBereich::International, userId);
    // A pool that holds more than its capacity (other users filled it) has no free place.
    const auto frei = [&](AgenturBereich bereich, int belegt) {
        return std::max(0, g_Kapazitaeten[k][Zahl(bereich)] - belegt);
    };
    const int f0 = frei(AgenturBereich::User, c0);
    const int f1 = frei(AgenturBereich::National, c1);
    const int f2 = frei(AgenturBereich::International, c2);
    const int gesamt = f0 + f1 + f2;
    if (gesamt == 0) return nullptr;
    int r = static_cast<int>(Zufallswert() % static_cast<std::uint32_t>(gesamt));

    // The pools are filled in turn: the user's own agencies first, then the national ones.
    if (c2 > 0 && c0 < 2)
        r = c1 >= 3 ? 0 : (Muenze() ? f0 : 0);
    else if (c2 > 0)
        r = c1 < 3 ? c0 : r;
    else if (c1 > 2)
        r = c0 >= 2 ? f0 + f1 : (Muenze() ? f0 + f1 : 0);
    else if (c0 > 1)
        r = Muenze() ? f0 + f1 : f0;

    // A club that rarely plays abroad starts its season with tenders from home.
    if (ersteDerSaison && r >= c0 + c1 && InternationaleKlasse(*verein) < 2) {
        if (c0 < 2 && c1 >= 3)
            r = 0;
        else if (c0 >= 2 && c1 <= 2)
            r = c0;
        else
            r = Muenze() ? f0 : 0;
    }

    const AgenturBereich bereich = r < f0        ? AgenturBereich::User
                                   : r < f0 + f1 ? AgenturBereich::National
                                                 : AgenturBereich::International;
    const std::int32_t schluessel = bereich == AgenturBereich::User       ? userId
                                    : bereich == AgenturBereich::National ? LandTyp(verein)
                                                                          : SCHLUESSEL_INTERNATIONAL;
    const std::vector<CFanartikelagentur*> kandidaten = bereich == AgenturBereich::User
                                                            ? CFanartikelagentur::GetKandidatenUser(userId, kategorie)
                                                            : CFanartikelagentur::GetKandidaten(schluessel, kategorie);
    if (kandidaten.empty()) return nullptr;
    neu->m_iAgenturId = kandidaten[Zufallswert() % kandidaten.size()]->GetId();
    neu->BerechneBetraege(verein, kategorie, bereich);
    neu->m_iId = NeueId();

    Ausschreibungen& ablage = bereich == AgenturBereich::User ? g_NachUser : g_NachBereich;
    auto& eintrag = ablage[schluessel][static_cast<std::uint32_t>(neu->m_iId)];
    eintrag = std::move(neu);
    return eintrag.get();
}

CAusschreibung* CAusschreibung::FindById(std::int32_t id) {
    for (const Ausschreibungen* ablage : {&g_NachBereich, &g_NachUser}) {
        for (const auto& [schluessel, eintraege] : *ablage) {
            const auto eintrag = eintraege.find(static_cast<std::uint32_t>(id));
            if (eintrag != eintraege.end()) return eintrag->second.get();
        }
    }
    return nullptr;
}

std::vector<std::int32_t> CAusschreibung::GetFuerUser(std::int32_t userId) {
    std::vector<std::int32_t> ids;
    const auto sammle = [&ids](const Ausschreibungen& ablage, std::int32_t schluessel) {
        const auto eintraege = ablage.find(schluessel);
        if (eintraege == ablage.end()) return;
        for (const auto& [id, ausschreibung] : eintraege->second) {
            if (ausschreibung) ids.push_back(static_cast<std::int32_t>(id));
        }
    };
    sammle(g_NachUser, userId);
    const CUser* user = GetUser(userId);
    const std::int32_t land = LandTyp(user ? user->GetVereinObjekt() : nullptr);
    for (const std::int32_t schluessel :
         {std::min(land, SCHLUESSEL_INTERNATIONAL), std::max(land, SCHLUESSEL_INTERNATIONAL)}) {
        if (schluessel != -1) sammle(g_NachBereich, schluessel);
    }
    const std::vector<std::int32_t>& verborgen = Gelesen(g_Verborgen, userId);
    std::erase_if(ids, [&](std::int32_t id) { return Enthaelt(verborgen, id) || IstVergeben(id); });
    return ids;
}

namespace {

bool LiegtIn(const Ausschreibungen& ablage, std::int32_t schluessel, std::int32_t id) {
    const auto eintraege = ablage.find(schluessel);
    if (eintraege == ablage.end()) return false;
    const auto eintrag = eintraege->second.find(static_cast<std::uint32_t>(id));
    return eintrag != eintraege->second.end() && eintrag->second;
}

/// Whether the tender is offered to the club: one of its manager's own agencies, one of its country or one of all
/// countries.
bool IstAngebotFuer(const CVerein& verein, std::int32_t id) {
    const std::int32_t land = LandTyp(&verein);
    return (verein.GetUserId() != -1 && LiegtIn(g_NachUser, verein.GetUserId(), id)) ||
           (land != -1 && LiegtIn(g_NachBereich, land, id)) || LiegtIn(g_NachBereich, SCHLUESSEL_INTERNATIONAL, id);
}

} // namespace

bool CAusschreibung::IstBeworben(std::int32_t id) { return InEinerListe(g_Gebote, id); }
bool CAusschreibung::IstVergeben(std::int32_t id) { return InEinerListe(g_Vertraege, id); }
std::vector<std::int32_t>& CAusschreibung::GetVerborgene(std::int32_t userId) { return g_Verborgen[userId]; }
std::vector<std::int32_t>& CAusschreibung::GetVertraege(std::int32_t vereinId) { return g_Vertraege[vereinId]; }
std::vector<std::int32_t>& CAusschreibung::GetGebote(std::int32_t vereinId) { return g_Gebote[vereinId]; }
const std::vector<std::int32_t>& CAusschreibung::LiesVertraege(std::int32_t vereinId) {
    return Gelesen(g_Vertraege, vereinId);
}
const std::vector<std::int32_t>& CAusschreibung::LiesGebote(std::int32_t vereinId) {
    return Gelesen(g_Gebote, vereinId);
}

std::vector<CAusschreibung*> CAusschreibung::GetLaufende(std::int32_t vereinId) {
    std::vector<CAusschreibung*> laufende;
    for (const std::int32_t id : GetVertraege(vereinId)) {
        if (CAusschreibung* ausschreibung = FindById(id)) laufende.push_back(ausschreibung);
    }
    return laufende;
}

void CAusschreibung::Biete(CVerein* verein, const SGebot& gebot) {
    const std::int32_t id = gebot.m_iAusschreibungId;
    // A bid for a tender that is not offered is decided by nobody: it would wait among the club's bids for good.
    // Nor is another manager's own offer, or another country's, for this club to take.
    if (!verein || !FindById(id) || !IstAngebotFuer(*verein, id) || !IstGueltigesGebot(gebot)) return;
    if (IstVergeben(id)) {
        EntferneErstes(GetGebote(verein->GetId()), id);
        GetVerborgene(verein->GetUserId()).push_back(id);
        return;
    }
    PlaneEreignis<CEreignisAusschreibungEntscheidung>(Heute() + GetRandom()->RandRange(3, 7), verein->GetId(), gebot);
    GetGebote(verein->GetId()).push_back(id);
}

void CAusschreibung::Entscheide(std::int32_t vereinId, const SGebot& gebot) {
    const bool angenommen = static_cast<std::int32_t>(Zufallswert() % 100) < gebot.m_i16Chance;
    CVerein* verein = Finde<CVerein>(vereinId);
    CUser* user = verein ? verein->GetUserObjekt() : nullptr;
    const std::int32_t id = gebot.m_iAusschreibungId;
    CAusschreibung* ausschreibung = FindById(id);
    const std::int32_t praesident = verein ? verein->GetAngestellterId(AufgabenTyp::Praesident) : -1;
    const std::int32_t agenturId = ausschreibung ? ausschreibung->m_iAgenturId : -1;
    // The agency answers a bid that the club has made and that waits for its answer. A decision on a tender that the
    // club never bid for would sell it, on terms nobody offered, and pay the club for it; the one exception is the
    // club's earlier bid on a tender that has been taken since, which its later bid struck from the list.
    if (!Enthaelt(LiesGebote(vereinId), id) && !IstVergeben(id)) return;

    if (angenommen) {
        if (!ausschreibung) return;
        // Another club's bid may have won the tender meanwhile; it cannot be sold twice.
        if (!IstVergeben(id)) {
            std::vector<std::int32_t>& gebote = GetGebote(vereinId);
            EntferneErstes(gebote, id);
            GetVertraege(vereinId).push_back(id);
            ausschreibung->m_u8Laufzeit = gebot.m_u8Laufzeit;
            ausschreibung->m_u32Beteiligungsbasis = static_cast<std::uint32_t>(gebot.m_iBeteiligungsbasis);
            ausschreibung->m_fFaktor = gebot.m_fFaktor;
            ausschreibung->m_u32Festbetrag = static_cast<std::uint32_t>(gebot.m_iFestbetrag);
            BucheVereinsgeld(verein, GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_FANARTIKEL, 0,
                             ausschreibung->m_u32Festbetrag);
            if (user) {
                user->AddEMail("FANAGENTUR_ANTWORT_POSITIV", praesident, 1)
                    ->Nachname(user->GetId())
                    .Zahl(gebot.m_u8Laufzeit)
                    .AddParameter(EMailParameterTyp::Angebot, agenturId)
                    .SetMerker(false);
            }
            return;
        }
    }
    if (!verein) return;
    // The bid is decided even when the club's manager has left meanwhile: kept, it would hold the tender for good.
    EntferneErstes(GetGebote(vereinId), id);
    if (!user) return;
    GetVerborgene(user->GetId()).push_back(id);
    user->AddEMail("FANAGENTUR_ANTWORT_NEGATIV", praesident, 1)
        ->Nachname(user->GetId())
        .AddParameter(EMailParameterTyp::Angebot, agenturId)
        .SetMerker(false);
}

void CAusschreibung::Entwickle() {
    const auto entwickle = [](std::int32_t, std::unique_ptr<CAusschreibung>& ausschreibung) {
        if (!ausschreibung || !IstOffen(ausschreibung->m_iId)) return;
        // Worked out wide: a payment that a bid fixed may be large enough for the raise to pass 32 bits, and the
        // offer then stays at the most that it can carry rather than falling back to a few units.
        const std::uint64_t festbetrag = ausschreibung->m_u32Festbetrag;
        const std::uint64_t erhoeht = festbetrag + festbetrag * (Zufallswert() % 10 + 1) / 1000;
        ausschreibung->m_u32Festbetrag =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(erhoeht, std::numeric_limits<std::uint32_t>::max()));
    };
    FuerAlleEintraege(g_NachUser, entwickle);
    FuerAlleEintraege(g_NachBereich, entwickle);
}

void CAusschreibung::ZieheAngeboteZurueck() {
    std::map<std::int32_t, std::vector<std::int32_t>> zurueckgezogen;
    const auto ziehe = [](std::map<std::uint32_t, std::unique_ptr<CAusschreibung>>& eintraege) -> std::int32_t {
        if (eintraege.empty()) return -1;
        std::unique_ptr<CAusschreibung>* eintrag = ZieheEintrag(eintraege);
        if (!eintrag || !*eintrag || !IstOffen((*eintrag)->m_iId)) return -1;
        const std::int32_t agentur = (*eintrag)->m_iAgenturId;
        eintrag->reset();
        return agentur;
    };

    for (auto& [userId, eintraege] : g_NachUser) {
        if (const std::int32_t agentur = ziehe(eintraege); agentur != -1) zurueckgezogen[userId].push_back(agentur);
    }

    const std::vector<CUser*> user = AlleUser();
    for (auto& [schluessel, eintraege] : g_NachBereich) {
        if (eintraege.empty()) continue;
        std::unique_ptr<CAusschreibung>* eintrag = ZieheEintrag(eintraege);
        if (!eintrag || !*eintrag || !IstOffen((*eintrag)->m_iId)) continue;
        const std::int32_t agentur = (*eintrag)->m_iAgenturId;
        const std::int32_t id = (*eintrag)->m_iId;
        for (const CUser* betroffener : user) {
            const bool betrifft =
                schluessel == SCHLUESSEL_INTERNATIONAL || LandTyp(betroffener->GetVereinObjekt()) == schluessel;
            if (!betrifft) continue;
            zurueckgezogen[betroffener->GetId()].push_back(agentur);
            GetVerborgene(betroffener->GetId()).push_back(id);
        }
        eintrag->reset();
    }

    for (const auto& [userId, agenturen] : zurueckgezogen) {
        if (agenturen.size() != 1) continue;
        CUser* betroffener = GetUser(userId);
        const CVerein* verein = betroffener ? betroffener->GetVereinObjekt() : nullptr;
        if (!verein) continue;
        const CAngestellte* absender = Absender(*verein, AufgabenTyp::Finanzmanager);
        if (!absender) absender = Absender(*verein, AufgabenTyp::Praesident);
        if (!absender) continue;
        const CFanartikelagentur* agentur = CFanartikelagentur::FindById(agenturen.front());
        betroffener->AddEMail("ANGEBOTE_WEG_1", absender->GetId(), 1)
            ->AddParameter(EMailParameterTyp::Fanagentur, agentur ? Zahl(agentur->GetBereich()) : 0)
            .AddParameter(EMailParameterTyp::Angebot, agenturen.front())
            .Name(absender->GetId())
            .AddParameter(EMailParameterTyp::Angestelltentyp, Zahl(absender->GetAngestellterTyp()));
    }
}

void CAusschreibung::Bereinige() {
    for (Ausschreibungen* ablage : {&g_NachBereich, &g_NachUser}) {
        for (auto& [schluessel, eintraege] : *ablage)
            std::erase_if(eintraege, [](const auto& eintrag) { return eintrag.second == nullptr; });
    }
}

void CAusschreibung::PlaneEntwicklung() {
    CEreignisVerwaltung& ereignisse = GetLogik()->GetEreignisse();
    // One chain for the whole world: the new season's replaces the last one.
    ereignisse.EntferneEreignisseVomTyp(EreignisTyp::AusschreibungEntwicklung);
    const CDatum heute = Heute();
    const CDatum wochenbeginn = heute - heute.GetWochentagIndex();
    ereignisse.Plane<CEreignisAusschreibungEntwicklung>(wochenbeginn + static_cast<int>(Zufallswert() % 5 + 7));
}

void CAusschreibung::PlaneAusschreibungen(CUser* user) {
    if (!user) return;
    // The chains of the manager's last club end; the new club gets its own.
    user->m_Ereignisse.EntferneEreignisseVomTyp(EreignisTyp::AusschreibungStart);
    // Fan goods, media and fashion open first, then household goods and luxury, each on its own day.
    using enum FanartikelKategorie;
    for (const FanartikelKategorie kategorie : {Fanbedarf, Medien, Fashion, Haushalt, Luxus})
        user->Plane<CEreignisAusschreibungStart>(Heute() + static_cast<int>(Zufallswert() % 7 + 1),
                                                 static_cast<std::int32_t>(kategorie), user->GetId());
}

namespace {

/// Every decision that waits in the game's queue or in a manager's.
std::vector<const CEreignisAusschreibungEntscheidung*> AlleEntscheidungen() {
    std::vector<const CEreignisAusschreibungEntscheidung*> entscheidungen;
    const auto sammle = [&entscheidungen](const CEreignisVerwaltung& ereignisse) {
        for (const CEreignis* ereignis : ereignisse.GetEreignisseVonTyp(EreignisTyp::AusschreibungEntscheidung))
            entscheidungen.push_back(static_cast<const CEreignisAusschreibungEntscheidung*>(ereignis));
    };
    sammle(GetLogik()->GetEreignisse());
    for (const CUser* user : AlleUser()) sammle(user->m_Ereignisse);
    return entscheidungen;
}

} // namespace

void CAusschreibung::VerwerfeUnbeantworteteGebote() {
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> offen;
    for (const CEreignisAusschreibungEntscheidung* entscheidung : AlleEntscheidungen())
        ++offen[{entscheidung->GetVereinId(), entscheidung->GetGebot().m_iAusschreibungId}];
    // Each decision answers one of its club's bids on its tender, and a club may have bid twice.
    for (auto& [verein, gebote] : g_Gebote) {
        const std::int32_t vereinId = verein;
        std::erase_if(gebote, [&offen, vereinId](std::int32_t id) {
            std::size_t& antworten = offen[{vereinId, id}];
            if (antworten == 0) return true;
            --antworten;
            return false;
        });
    }
}

std::string CAusschreibung::FalscherVerweis() {
    // A club's contracts and bids are paid and decided for the club, which the game never loses, and each names a
    // tender that stays while it is pending or won.
    for (const auto& [art, listen] : {std::pair{"contracts", &g_Vertraege}, std::pair{"bids", &g_Gebote}}) {
        for (const auto& [vereinId, ids] : *listen) {
            const CVerein* const verein = Finde<CVerein>(vereinId);
            if (!verein || verein->GetId() != vereinId) return Format("tender %s: club %d", art, vereinId);
            for (const std::int32_t id : ids)
                if (!FindById(id)) return Format("tender %s of club %d: tender %d", art, vereinId, id);
        }
    }
    // A decision for no club would sell the tender to nobody, for good.
    for (const CEreignisAusschreibungEntscheidung* entscheidung : AlleEntscheidungen()) {
        const CVerein* const verein = Finde<CVerein>(entscheidung->GetVereinId());
        if (!verein || verein->GetId() != entscheidung->GetVereinId())
            return Format("tender decision: club %d", entscheidung->GetVereinId());
    }
    return {};
}

void CAusschreibung::ClearAll() {
    g_NachBereich.clear();
    g_NachUser.clear();
    g_Verborgen.clear();
    g_Vertraege.clear();
    g_Gebote.clear();
    g_Kapazitaeten.clear();
    // With no tender left, the next world numbers its own from 0, as in a fresh start.
    g_u32Zaehler = 0;
}

void CAusschreibung::SaveAlle(CSpielstand* spielstand) {
    // A user's hidden list grows only, so an empty one is the entry that a front end's look at his tenders made;
    // without it the user sees the same tenders, and the savegame is the one that a game without the look writes.
    Listen verborgen = g_Verborgen;
    std::erase_if(verborgen, [](const auto& eintrag) { return eintrag.second.empty(); });
    CSchreiber a(spielstand);
    a.Tag(SpielstandTag::Ausschreibungen);
    a(g_u32Zaehler, verborgen, g_Vertraege, g_Gebote, g_Kapazitaeten);
    Register(a, g_NachBereich);
    Register(a, g_NachUser);
}

void CAusschreibung::LoadAlle(CSpielstand* spielstand) {
    ClearAll();
    CLeser a(spielstand);
    a.Tag(SpielstandTag::Ausschreibungen);
    a(g_u32Zaehler, g_Verborgen, g_Vertraege, g_Gebote, g_Kapazitaeten);
    a.Pruefe(!MehrfachVergeben());
    a.Pruefe(IstGezogeneKapazitaet());
    // The next tender takes the counter as its ID, and the game must have room to count on from it.
    a.Pruefe(CRegisterKern::LaesstRaum(g_u32Zaehler));
    Register(a, g_NachBereich);
    Register(a, g_NachUser);
}
