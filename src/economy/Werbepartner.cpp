#include "economy/Werbepartner.h"
#include "foundation/Log.h"

#include "economy/Werbevertrag.h"
#include "foundation/Archiv.h"
#include "foundation/FileHandler.h"
#include "foundation/NamenGenerator.h"
#include "foundation/Random.h"
#include "foundation/Ziehungen.h"
#include "game/Logik.h"
#include "platform/Text.h"
#include "teams/Finanzlage.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "worldgen/WeltDaten.h"

#include <set>

namespace {

CWerbepartner::Gelder g_Werbepartnergelder{};

/// The classes of firm that fit a deal at a league level (0 to 3); an empty list for none.
struct SKlassen {
    std::int8_t von = -1;
    std::int8_t bis = -2;
    bool Passt(std::int32_t klasse) const { return klasse >= von && klasse <= bis; }
};
constexpr SKlassen KEINE{};
constexpr SKlassen SPONSORKLASSEN[4] = {{0, 0}, {0, 1}, {1, 2}, {2, 2}};
constexpr SKlassen NEBENSPONSORKLASSEN[4] = {{0, 0}, {1, 2}, {2, 2}, KEINE};

SKlassen KlassenFuer(WerbevertragArt art, std::int32_t stufe) {
    if (stufe < 0 || stufe > 3) return KEINE;
    switch (art) {
    case WerbevertragArt::HAUPTSPONSOR:
    case WerbevertragArt::AUSRUESTER:
    case WerbevertragArt::PERSOENLICHER_SPONSOR: return SPONSORKLASSEN[stufe];
    case WerbevertragArt::NEBENSPONSOR: return NEBENSPONSORKLASSEN[stufe];
    default: return KEINE;
    }
}

WerbepartnerArt PartnerArtFuer(WerbevertragArt art) {
    return art == WerbevertragArt::HAUPTSPONSOR || art == WerbevertragArt::NEBENSPONSOR ? WerbepartnerArt::Sponsor
                                                                                        : WerbepartnerArt::Ausruester;
}

} // namespace

ILand* CWerbepartner::GetLand() const { return Finde<CLand>(m_iLandId); }

ISponsor* CWerbepartner::GetSponsor() { return nullptr; }

// A front end's question: the value's spread is drawn and the draws given back, and the club's financial level is
// worked out, not stored, so that asking leaves the game's random numbers, the offers that they make, and the level
// as they were. The team is named by its ID: a number that the registry takes for a place among the squads would
// value whichever team stood there.
double CWerbepartner::BerechneAngebot(std::int32_t teamId, WerbevertragArt art) const {
    const CZiehungenZurueck ziehungen;
    const CNurAngesehen nurAngesehen;
    CTeam* team = PerId<CTeam>(teamId);
    return team ? BerechneAngebotswert(team, art) : 0.0;
}

template <class Archiv>
void CWerbepartner::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Werbepartner);
    a(m_strName, m_iId, m_iLandId, m_eArt);
    // A firm is of one of the kinds, and an agency exactly when it is built as one: the front end is given the kind
    // as it stands, and the offers choose their firms by it.
    using enum WerbepartnerArt;
    a.Pruefe(IstEinsVon(m_eArt, Keine, Ausruester, Bandenagentur, Sponsor, Sonstiger) &&
             (m_eArt == Bandenagentur) == (GetSponsor() == nullptr));
}

void CWerbepartner::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    a(m_eArt);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CWerbepartner::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

std::unique_ptr<CWerbepartner> CWerbepartner::CreateFromStream(CSpielstand* spielstand) {
    WerbepartnerArt art = WerbepartnerArt::Keine;
    if (!Lies(spielstand, art)) return nullptr;
    std::unique_ptr<CWerbepartner> partner;
    if (art == WerbepartnerArt::Bandenagentur)
        partner = std::make_unique<CBandenwerbungagentur>();
    else
        partner = std::make_unique<CSponsor>();
    partner->Load(spielstand);
    return spielstand->Ok() ? std::move(partner) : nullptr;
}

void CWerbepartner::SaveAlle(CSpielstand* spielstand) {
    Verwaltung<CWerbepartner>().SaveSection(spielstand, [spielstand](CWerbepartner* p) { p->Save(spielstand); });
}

void CWerbepartner::LoadAlle(CSpielstand* spielstand) {
    Verwaltung<CWerbepartner>().LoadSection(spielstand, [](CSpielstand* s) {
        if (auto partner = CreateFromStream(s)) Verwaltung<CWerbepartner>().InsertGeladen(std::move(partner), s);
    });
}

CWerbepartner* CWerbepartner::WaehlePartner(WerbevertragArt art, std::int32_t ligaStufe, CLand* land) {
    if (!land) return nullptr;
    std::vector<CWerbepartner*> kandidaten;
    if (art == WerbevertragArt::BANDENWERBUNG) {
        // Boards go to a new agency: it is the only candidate, and the choice among the candidates is drawn all the
        // same.
        kandidaten.push_back(CBandenwerbungagentur::Create(land->GetTyp()));
    } else {
        const SKlassen klassen = KlassenFuer(art, ligaStufe);
        for (CSponsor* sponsor : land->GetSponsoren()) {
            if (sponsor->GetArt() == PartnerArtFuer(art) && klassen.Passt(sponsor->GetKlasse()))
                kandidaten.push_back(sponsor);
        }
    }
    if (kandidaten.empty()) return nullptr;
    return kandidaten[Zufall(static_cast<std::uint32_t>(kandidaten.size()))];
}

void CWerbepartner::EntferneUnbenutzteAgenturen(std::int32_t landId) {
    std::set<std::int32_t> benannt;
    for (CWerbevertrag* vertrag : Verwaltung<CWerbevertrag>()) {
        if (vertrag->GetArt() == WerbevertragArt::BANDENWERBUNG) benannt.insert(vertrag->GetWerbepartnerId());
    }
    for (CWerbepartner* partner : Verwaltung<CWerbepartner>()) {
        if (!partner->GetSponsor() && partner->GetLandId() == landId && !benannt.contains(partner->GetId()))
            Verwaltung<CWerbepartner>().Remove(partner->GetId());
    }
}

void CWerbepartner::LoadWerbepartnergelder() {
    auto datei = GetFileHandler()->Open("Werbepartnergelder.txt");
    if (!datei) return;
    std::string zeile;
    std::size_t zelle = 0;
    while (CFileHandler::ReadLine(*datei, zeile, 260)) {
        if (!zeile.empty() && zeile[0] == '#') continue;
        // Past the last cell, the values start over at the first cell of the last row.
        if (zelle == 20) zelle = 15;
        g_Werbepartnergelder[zelle / 5][zelle % 5] = LiesGanzzahl(zeile);
        ++zelle;
    }
    if (zelle < 20)
        DebugLog("The data file Werbepartnergelder.txt holds %d of its 20 amounts", static_cast<int>(zelle));
}

const CWerbepartner::Gelder& CWerbepartner::GetWerbepartnergelder() { return g_Werbepartnergelder; }

// Sponsors

// A sponsor that a network package replaced or removed may still be listed by its country.
CSponsor::~CSponsor() { CLand::Verlasse(this); }

CSponsor* CSponsor::Create() {
    CSponsor* sponsor = Verwaltung<CWerbepartner>().AddNew(std::make_unique<CSponsor>());
    sponsor->MarkChanged();
    return sponsor;
}

template <class Archiv>
void CSponsor::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Sponsor);
    a(m_strText1, m_strText3, m_iKlasse, m_iGenerischNr, m_iDbWertA);
}

void CSponsor::Save(CSpielstand* spielstand) {
    CWerbepartner::Save(spielstand);
    CSchreiber a(spielstand);
    Felder(a);
}

void CSponsor::Load(CSpielstand* spielstand) {
    CWerbepartner::Load(spielstand);
    CLeser a(spielstand);
    Felder(a);
    if (a.Ok()) MeldeBeimLandAn();
}

void CSponsor::MeldeBeimLandAn() {
    if (CLand* land = Finde<CLand>(GetLandId())) land->AddSponsor(this);
}

void CSponsor::InitAusDatenbank(const SDBSponsor& datensatz) {
    const CLand* land = CLand::GetLandByTyp(static_cast<NSpielkern_dll::LaenderTyp>(datensatz.m_u8LaenderTyp));
    SetLandId(land ? land->GetId() : -1);
    SetName(datensatz.m_wstrName);
    Setze(m_strText1, datensatz.m_strText1);
    Setze(m_strText2, datensatz.m_strText2);
    Setze(m_strText3, datensatz.m_strText3);
    if (datensatz.m_u8Klasse >= 1 && datensatz.m_u8Klasse <= 3) Setze(m_iKlasse, datensatz.m_u8Klasse - 1);
    Setze(m_iDbWertA, datensatz.m_u8WertA);
    Setze(m_iDbWertB, datensatz.m_u8WertB);
    MeldeBeimLandAn();
}

CBandenwerbungagentur* CBandenwerbungagentur::Create(NSpielkern_dll::LaenderTyp landTyp) {
    const CLand* land = CLand::GetLandByTyp(landTyp);
    std::u16string name;
    GetLogik()->GetNamenGenerator().GetZufallsName(landTyp, name, false);
    auto* agentur = Verwaltung<CWerbepartner>().AddNew(std::make_unique<CBandenwerbungagentur>());
    agentur->MarkChanged();
    agentur->SetName(name);
    agentur->SetLandId(land ? land->GetId() : -1);
    agentur->SetArt(WerbepartnerArt::Bandenagentur);
    agentur->MarkChanged();
    return agentur;
}
