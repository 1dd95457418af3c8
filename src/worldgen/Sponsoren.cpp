// The advertising partners of a new world, and their first contracts.

#include <cstdint>
#include <map>
#include <utility>

#include "clubs/Verein.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "foundation/Archiv.h"
#include "foundation/Log.h"
#include "foundation/Verwaltung.h"
#include "platform/Text.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "worldgen/LumoExporter.h"
#include "worldgen/Weltaufbau.h"
#include "worldgen/Weltimport.h"

namespace {

/// The IDs of the database's sponsors by their keys, from the import until the first season start.
std::map<int, int> g_SponsorNachKey;

/// What the database says about a first team's sponsors: the keys of its main sponsor and of its kit supplier, and
/// the seasons their first contracts run.
struct SDatenbankSponsoren {
    int hauptsponsor = 0;
    int ausruester = 0;
    std::uint8_t laufzeit = 0;
};

template <class Archiv>
void Felder(Archiv& a, SDatenbankSponsoren& sponsoren) {
    a(sponsoren.hauptsponsor, sponsoren.ausruester, sponsoren.laufzeit);
}

/// The database's sponsors of the first teams by team ID, from the import until the first season start. The clubs
/// are built before the sponsors exist, so their sponsors can only be signed once the sponsors are made.
std::map<int, SDatenbankSponsoren> g_SponsorenNachTeam;

/// The text key of a default sponsor's name and its logo, by its number.
std::pair<const char*, const char*> Standardsponsor(int nummer) {
    switch (nummer) {
    case 1: return {"SPONSOR1", "Sponsor1.kbi"};
    case 2: return {"SPONSOR2", "Sponsor2.kbi"};
    case 3: return {"SPONSOR3", "Sponsor3.kbi"};
    case 4: return {"SPONSOR4", "Sponsor4.kbi"};
    default: return {"SPONSOR1", "merovar.kbi"};
    }
}

/// One partner of each of the three classes, under the same name and logo.
void ErzeugeStandardsponsor(const CLand* land, int nummer, WerbepartnerArt art) {
    const auto [schluessel, logo] = Standardsponsor(nummer);
    const std::u16string name = UebersetzeSchluessel(schluessel);
    for (int klasse = 0; klasse < 3; ++klasse) {
        CSponsor* sponsor = CSponsor::Create();
        sponsor->SetName(name);
        sponsor->SetString1(logo);
        sponsor->SetString2(logo);
        sponsor->SetLandId(land->GetId());
        sponsor->SetKlasse(klasse);
        sponsor->SetArt(art);
        sponsor->SetGenerischeNr(nummer);
        sponsor->MeldeBeimLandAn();
    }
}

CWerbepartner* SponsorMitKey(int key) {
    const auto eintrag = g_SponsorNachKey.find(key);
    return eintrag == g_SponsorNachKey.end() ? nullptr : Finde<CWerbepartner>(eintrag->second);
}

/// At the first season start a first team signs the sponsors that the database gives it.
void UnterschreibeDatenbankSponsoren(CTeam* team) {
    CWerbepartner* hauptsponsor = nullptr;
    CWerbepartner* ausruester = nullptr;
    std::uint8_t laufzeit = 0;
    if (const auto eintrag = g_SponsorenNachTeam.find(team->GetId()); eintrag != g_SponsorenNachTeam.end()) {
        hauptsponsor = SponsorMitKey(eintrag->second.hauptsponsor);
        ausruester = SponsorMitKey(eintrag->second.ausruester);
        laufzeit = eintrag->second.laufzeit;
    }
    team->LoescheSponsorVertraege();
    if (hauptsponsor) team->ErstelleHauptsponsorVertrag(hauptsponsor);
    if (ausruester) team->ErstelleAusruesterVertrag(ausruester);
    for (CWerbevertrag* vertrag : {team->GetHauptsponsorVertragObjekt(), team->GetAusruesterVertragObjekt()}) {
        if (vertrag) vertrag->SetLaufzeit(laufzeit);
    }
}

int Schliesse(CTeam* team, CWerbepartner* partner, WerbevertragArt art) {
    if (!partner) return -1;
    CWerbevertrag* vertrag = CWerbevertrag::Create();
    vertrag->InitDirekt(team, partner, art);
    return vertrag->GetId();
}

/// Signs a partner for every contract place of the team that is still empty; boards only for a human's club.
void FuelleFreiePlaetze(CTeam* team) {
    using enum WerbevertragArt;
    CLand* land = team->GetLand();
    if (!land) return;
    const int stufe = std::min(team->GetLigaStufe(), 3);
    const auto neu = [&](WerbevertragArt art) {
        return Schliesse(team, CWerbepartner::WaehlePartner(art, stufe, land), art);
    };
    if (team->GetHauptsponsorVertragId() == -1) team->SetHauptsponsorVertrag(neu(HAUPTSPONSOR));
    if (team->GetNebensponsorVertrag1Id() == -1) team->SetNebensponsorVertrag1(neu(NEBENSPONSOR));
    if (team->GetNebensponsorVertrag2Id() == -1) team->SetNebensponsorVertrag2(neu(NEBENSPONSOR));
    if (team->GetAusruesterVertragId() == -1) team->SetAusruesterVertrag(neu(AUSRUESTER));
    const CVerein* verein = team->GetVereinObjekt();
    if (verein && !verein->IstComputer() && team->GetBandenwerbungVertragId() == -1) {
        team->SetBandenwerbungVertrag(Schliesse(team, CBandenwerbungagentur::Create(land->GetTyp()), BANDENWERBUNG));
    }
}

} // namespace

void MerkeDatenbankSponsoren(int teamId, int hauptsponsor, int ausruester, std::uint8_t laufzeit) {
    g_SponsorenNachTeam[teamId] = {hauptsponsor, ausruester, laufzeit};
}

void VergissDatenbankSponsoren() {
    g_SponsorNachKey.clear();
    g_SponsorenNachTeam.clear();
}

void SaveDatenbankSponsoren(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    a(g_SponsorNachKey, g_SponsorenNachTeam);
}

void LoadDatenbankSponsoren(CSpielstand* spielstand) {
    CLeser a(spielstand);
    a(g_SponsorNachKey, g_SponsorenNachTeam);
}

void ErzeugeStandardsponsoren() {
    const CLand* land = CLand::GetLandByTyp(LaenderTyp::GER);
    if (!land) return;
    for (const int nummer : {1, 2, 3}) ErzeugeStandardsponsor(land, nummer, WerbepartnerArt::Sponsor);
    for (const int nummer : {4, 3}) ErzeugeStandardsponsor(land, nummer, WerbepartnerArt::Ausruester);
}

bool ErzeugeSponsorenAusCache(const CLumoExporter& cache) {
    constexpr WerbepartnerArt kArten[] = {WerbepartnerArt::Ausruester, WerbepartnerArt::Sponsor,
                                          WerbepartnerArt::Sonstiger};
    g_SponsorNachKey.clear();
    std::vector<SDBSponsor> saetze;
    if (!cache.LoadSponsoren(saetze)) return false;
    for (const SDBSponsor& satz : saetze) {
        // A savegame writes the length of a sponsor's first and third text in a byte: a longer one would come back cut
        // short.
        if (satz.m_strText1.size() > UINT8_MAX || satz.m_strText3.size() > UINT8_MAX) {
            DebugLog("The sponsor %d has a text of more than %d bytes: he is left out", satz.m_iKey, UINT8_MAX);
            continue;
        }
        CSponsor* sponsor = CSponsor::Create();
        sponsor->InitAusDatenbank(satz);
        g_SponsorNachKey[satz.m_iKey] = sponsor->GetId();
        if (satz.m_u8Art < std::size(kArten)) sponsor->SetArt(kArten[satz.m_u8Art]);
    }
    return true;
}

void VergebeWerbevertraege() {
    for (CKader* kader : Verwaltung<CKader>()) {
        if (CTeam* team = AlsKlasse<CTeam>(kader)) UnterschreibeDatenbankSponsoren(team);
    }
    VergissDatenbankSponsoren();
    for (CKader* kader : Verwaltung<CKader>()) {
        if (kader->GetKaderKlasse() == KaderKlasse::Vereinsteam) FuelleFreiePlaetze(AlsKlasse<CTeam>(kader));
    }
}
