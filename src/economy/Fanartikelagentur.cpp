#include "economy/Fanartikelagentur.h"

#include "foundation/Archiv.h"
#include "foundation/FileHandler.h"
#include "foundation/Log.h"
#include "foundation/NamenGenerator.h"
#include "foundation/Random.h"
#include "foundation/Register.h"
#include "foundation/TextTabelle.h"
#include "foundation/Xml.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "platform/Text.h"
#include "world/Land.h"

#include <cstdint>
#include <memory>

/// An article's record in the catalogue's section.
template <class Archiv>
void Felder(Archiv& a, SFanartikel& artikel) {
    a(artikel.m_fPreis, artikel.m_strName, artikel.m_strGrafik);
}

namespace {

using Agenturen = std::map<std::int32_t, std::map<std::int32_t, std::unique_ptr<CFanartikelagentur>>>;
using Katalog = std::map<std::int32_t, std::map<std::int32_t, SFanartikel>>;

/// National agencies under their country's type, international ones under SCHLUESSEL_INTERNATIONAL.
Agenturen g_NachBereich;
/// Each user's own agencies.
Agenturen g_NachUser;
Katalog g_Katalog;
std::uint32_t g_u32Zaehler = 0;

constexpr const char* KATALOG_DATEI = "Spielkern/fanartikel.xml";
constexpr const char* KATEGORIE_ELEMENT[ANZAHL_FANARTIKEL_KATEGORIEN] = {"Haushalt", "Luxus", "Fashion", "Medien",
                                                                         "Fanbedarf"};
/// Most agencies come from this country.
constexpr auto HAUPTLAND = NSpielkern_dll::LaenderTyp::ENG;

std::uint32_t Zufallswert() { return GetRandom()->Rand(); }

NSpielkern_dll::LaenderTyp IrgendeinLand() {
    return static_cast<NSpielkern_dll::LaenderTyp>(Zufallswert() % ANZAHL_LAENDERTYPEN + 1);
}

std::uint32_t NamensKey(NSpielkern_dll::LaenderTyp land) {
    // A country that this world lacks has no names to give; the agency then takes a name of the main country.
    if (!CLand::GetLandByTyp(land)) land = HAUPTLAND;
    std::u16string name;
    GetLogik()->GetNamenGenerator().GetZufallsName(land, name, false);
    return CNamenRegistry::GetKey(name);
}

/// The next agency's ID. At the most that a savegame's load accepts the counter stays, and the lowest ID that no
/// entry holds is taken: counting on would write a savegame that its own load refuses.
std::int32_t NeueId() {
    if (g_u32Zaehler < static_cast<std::uint32_t>(CRegisterKern::HOECHSTER_GELADENER_ZAEHLER))
        return static_cast<std::int32_t>(g_u32Zaehler++);
    std::vector<std::int64_t> belegt;
    for (const Agenturen* ablage : {&g_NachBereich, &g_NachUser}) {
        for (const auto& [schluessel, eintraege] : *ablage) {
            for (const auto& [id, agentur] : eintraege) belegt.push_back(id);
        }
    }
    return static_cast<std::int32_t>(CRegisterKern::KleinsteFreie(std::move(belegt), 0));
}

std::vector<CFanartikelagentur*> MitKategorie(Agenturen& agenturen, std::int32_t schluessel,
                                              FanartikelKategorie kategorie) {
    std::vector<CFanartikelagentur*> liste;
    for (auto& [id, agentur] : agenturen[schluessel]) {
        if (agentur && agentur->GetKategorie() == kategorie) liste.push_back(agentur.get());
    }
    return liste;
}

void SchreibeAgenturen(CSpielstand* spielstand, const Agenturen& agenturen) {
    CSchreiber a(spielstand);
    a.Anzahl(agenturen.size());
    for (const auto& [schluessel, eintraege] : agenturen) {
        a(schluessel);
        a.Anzahl(eintraege.size());
        for (const auto& [id, agentur] : eintraege) {
            const bool vorhanden = agentur != nullptr;
            a(id, vorhanden);
            if (vorhanden) agentur->Save(spielstand);
        }
    }
}

bool IrgendwoEingetragen(std::int32_t id) {
    for (const Agenturen* ablage : {&g_NachBereich, &g_NachUser}) {
        for (const auto& [schluessel, eintraege] : *ablage)
            if (eintraege.contains(id)) return true;
    }
    return false;
}

void LiesAgenturen(CSpielstand* spielstand, Agenturen& agenturen) {
    agenturen.clear();
    CLeser a(spielstand);
    for (std::size_t schluessel = a.Anzahl(0, 8); schluessel > 0 && a.Ok(); --schluessel) {
        std::int32_t key = 0;
        a(key);
        auto& eintraege = agenturen[key];
        for (std::size_t n = a.Anzahl(0, 5); n > 0 && a.Ok(); --n) {
            std::int32_t id = 0;
            bool vorhanden = false;
            a(id, vorhanden);
            // A new agency takes the counter as its ID: it must not take this one, nor the one it carries.
            a.Pruefe(CRegisterKern::ZaehleUeber(id, g_u32Zaehler));
            // Each agency is entered once, under its own ID: a tender names its agency by the ID it carries, and
            // finds it by its entry.
            a.Pruefe(!IrgendwoEingetragen(id));
            if (!a.Ok()) break;
            auto& eintrag = eintraege[id];
            if (!vorhanden) continue;
            eintrag = std::make_unique<CFanartikelagentur>();
            eintrag->Load(spielstand);
            a.Pruefe(eintrag->GetId() == id);
            a.Pruefe(CRegisterKern::ZaehleUeber(eintrag->GetId(), g_u32Zaehler));
        }
    }
}

} // namespace

FanartikelKategorie CFanartikelagentur::GetKategorie() const { return static_cast<FanartikelKategorie>(m_i8Kategorie); }

AgenturBereich CFanartikelagentur::GetBereich() const { return static_cast<AgenturBereich>(m_i8Bereich); }

const std::u16string& CFanartikelagentur::GetName() const { return CNamenRegistry::GetName(m_u32Name); }

std::map<std::int32_t, SFanartikel> CFanartikelagentur::GetArtikel() const {
    const auto kategorie = g_Katalog.find(m_i8Kategorie);
    return kategorie == g_Katalog.end() ? std::map<std::int32_t, SFanartikel>{} : kategorie->second;
}

template <class Archiv>
void CFanartikelagentur::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Fanartikelagentur);
    // Scope and category are signed four-bit fields of one word.
    auto bits = static_cast<std::uint32_t>((m_i8Bereich & 0xF) | (m_i8Kategorie & 0xF) << 4);
    a(m_iId, bits, m_u32Name, m_iVariante);
    if constexpr (Archiv::LIEST) {
        if (!a.Ok()) return;
        const auto vorzeichen = [](std::uint32_t wert) { return static_cast<std::int8_t>((wert ^ 8) - 8); };
        m_i8Bereich = vorzeichen(bits & 0xF);
        m_i8Kategorie = vorzeichen(bits >> 4 & 0xF);
    }
}

void CFanartikelagentur::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CFanartikelagentur::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

CFanartikelagentur* CFanartikelagentur::FindById(std::int32_t id) {
    for (const Agenturen* agenturen : {&g_NachBereich, &g_NachUser}) {
        for (const auto& [schluessel, eintraege] : *agenturen) {
            const auto eintrag = eintraege.find(id);
            if (eintrag != eintraege.end()) return eintrag->second.get();
        }
    }
    return nullptr;
}

std::vector<CFanartikelagentur*> CFanartikelagentur::GetKandidatenUser(std::int32_t userId,
                                                                       FanartikelKategorie kategorie) {
    return MitKategorie(g_NachUser, userId, kategorie);
}

std::vector<CFanartikelagentur*> CFanartikelagentur::GetKandidaten(std::int32_t schluessel,
                                                                   FanartikelKategorie kategorie) {
    return MitKategorie(g_NachBereich, schluessel, kategorie);
}

void CFanartikelagentur::Erzeuge(AgenturBereich bereich, std::int32_t schluessel, FanartikelKategorie kategorie,
                                 NSpielkern_dll::LaenderTyp namensland, std::uint32_t varianten) {
    auto agentur = std::make_unique<CFanartikelagentur>();
    agentur->m_u32Name = NamensKey(namensland);
    agentur->m_i8Kategorie = static_cast<std::int8_t>(kategorie);
    agentur->m_iVariante = static_cast<std::int32_t>(Zufallswert() % varianten);
    agentur->m_i8Bereich = static_cast<std::int8_t>(bereich);
    agentur->m_iId = NeueId();
    Agenturen& ablage = bereich == AgenturBereich::User ? g_NachUser : g_NachBereich;
    ablage[schluessel][agentur->m_iId] = std::move(agentur);
}

void CFanartikelagentur::ErzeugeInternationale() {
    constexpr int ANZAHL = 30;
    for (int i = 0; i < ANZAHL; ++i) {
        const NSpielkern_dll::LaenderTyp land = Zufallswert() % 100 < 70 ? HAUPTLAND : IrgendeinLand();
        // Six of each category, so that every kind of merchandise has firms abroad.
        Erzeuge(AgenturBereich::International, SCHLUESSEL_INTERNATIONAL,
                static_cast<FanartikelKategorie>(i % ANZAHL_FANARTIKEL_KATEGORIEN), land, 9);
    }
}

bool CFanartikelagentur::ErzeugeFuerUser(NSpielkern_dll::LaenderTyp vereinsland, std::int32_t userId) {
    const CUser* user = GetUser(userId);
    const NSpielkern_dll::LaenderTyp heimat = user ? user->m_eHeimatland : vereinsland;
    for (int runde = 0; runde < 10; ++runde) {
        for (int k = 0; k < ANZAHL_FANARTIKEL_KATEGORIEN; ++k) {
            for (const AgenturBereich bereich :
                 {AgenturBereich::User, AgenturBereich::National, AgenturBereich::International}) {
                const std::uint32_t r = Zufallswert() % 100;
                NSpielkern_dll::LaenderTyp land = vereinsland;
                if (r >= 70 && bereich != AgenturBereich::User) land = r < 95 ? heimat : IrgendeinLand();
                const std::int32_t schluessel = bereich == AgenturBereich::User       ? userId
                                                : bereich == AgenturBereich::National ? Zahl(land)
                                                                                      : SCHLUESSEL_INTERNATIONAL;
                Erzeuge(bereich, schluessel, static_cast<FanartikelKategorie>(k), land, 6);
            }
        }
    }
    return true;
}

bool CFanartikelagentur::LeseKatalog(FanartikelKategorie kategorie) {
    const int nummer = Zahl(kategorie);
    if (nummer < 0 || nummer >= ANZAHL_FANARTIKEL_KATEGORIEN) return false;
    const std::optional<std::string> inhalt = GetFileHandler()->ReadAll(KATALOG_DATEI);
    if (!inhalt || inhalt->empty()) return false;
    CXmlDatei datei;
    if (!datei.Parse(*inhalt, KATALOG_DATEI)) return false;
    const CXmlKnoten wurzel = datei.Wurzel();
    if (!wurzel || wurzel.Name() != "Fanartikel") return false;
    const CXmlKnoten element = wurzel.Kind(KATEGORIE_ELEMENT[nummer]);
    if (!element) return false;
    const std::optional<std::string> anzahl = element.Attribut("Anzahl");
    if (!anzahl) return false;
    int rest = LiesGanzzahl(*anzahl);
    auto& artikelliste = g_Katalog[nummer];
    for (const CXmlKnoten& artikel : element.Kinder("Artikel")) {
        if (rest-- <= 0) break;
        const CXmlKnoten daten = artikel.Kind("Data");
        const std::optional<std::string> name = daten.Attribut("Name");
        const std::optional<std::string> grafik = daten.Attribut("Grafik");
        const std::optional<std::string> preis = daten.Attribut("Preis");
        // An incomplete article ends the category; what has been read so far is kept.
        if (!daten || !name || !grafik || !preis) break;
        SFanartikel eintrag;
        eintrag.m_fPreis = static_cast<float>(LiesKommazahl(*preis));
        eintrag.m_strName = AusUtf8(*name);
        eintrag.m_strGrafik = *grafik;
        // The catalogue is saved with the game, an article's name with a length of 16 bits and its graphic's with one
        // of a byte: a longer one would come back cut short.
        if (eintrag.m_strName.size() > MAX_SPIELSTAND_TEXT || eintrag.m_strGrafik.size() > UINT8_MAX) {
            DebugLog("The article %d of %s has a text too long for a savegame: it is left out",
                     static_cast<int>(artikelliste.size()), KATALOG_DATEI);
            continue;
        }
        const auto key = static_cast<std::int32_t>(artikelliste.size());
        artikelliste.emplace(key, std::move(eintrag));
    }
    return true;
}

void CFanartikelagentur::ClearAll() {
    g_NachBereich.clear();
    g_NachUser.clear();
    g_Katalog.clear();
    // With no agency left, the next world numbers its own from 0, as in a fresh start.
    g_u32Zaehler = 0;
}

void CFanartikelagentur::SaveAlle(CSpielstand* spielstand) {
    Schreibe(spielstand, g_u32Zaehler, g_Katalog);
    SchreibeAgenturen(spielstand, g_NachBereich);
    SchreibeAgenturen(spielstand, g_NachUser);
}

void CFanartikelagentur::LoadAlle(CSpielstand* spielstand) {
    // Nothing of the game before stays: the savegame's agencies are checked against each other alone.
    g_Katalog.clear();
    g_NachBereich.clear();
    g_NachUser.clear();
    if (!Lies(spielstand, g_u32Zaehler, g_Katalog)) return;
    // The next agency takes the counter as its ID, and the game must have room to count on from it.
    if (!CRegisterKern::LaesstRaum(g_u32Zaehler)) {
        spielstand->Beschaedigt();
        return;
    }
    LiesAgenturen(spielstand, g_NachBereich);
    LiesAgenturen(spielstand, g_NachUser);
}
