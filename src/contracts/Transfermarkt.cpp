// The transfer list: who is offered on what terms, who left it through a transfer, and the upkeep that retires the
// unwanted and lets clubs release players who stay unsold.

#include "contracts/Transfermarkt.h"

#include "clubs/Verein.h"
#include "contracts/SpielerTransfermarkt.h"
#include "contracts/SpielerVertrag.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "foundation/SyncObject.h"
#include "game/BefehlsHandler.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "spielkern/befehle/TransfermarktBefehle.h"
#include "world/Land.h"

namespace {

/// How fast a club loses patience with a listed player, by the factor that it asks: the dearer, the longer it waits.
struct SGeduld {
    std::int32_t a;
    std::int32_t b;
};
constexpr SGeduld kGeduld[20] = {{50, 1}, {45, 1},  {42, 1}, {40, 1}, {35, 1}, {30, 1}, {25, 1},
                                 {40, 2}, {35, 2},  {30, 2}, {25, 2}, {40, 4}, {30, 4}, {20, 4},
                                 {20, 8}, {20, 16}, {0, 1},  {0, 1},  {0, 1},  {0, 1}};

/// A history pair lives this many days.
constexpr int kTageImVerlauf = 7;
/// A listing counts as new for a week.
constexpr int kTageNeu = 7;
/// A player sold within this many days of his listing is not shown among those who left the list.
constexpr std::uint32_t kTageBisAbgang = 3;

std::uint32_t HeuteTag() { return Heute().GetJulianisch(); }

/// Whether a listed player is free for a club to take from the buckets: he has no team and is in no talks.
bool IstFreiImBucket(const CSpieler* spieler) {
    return spieler && spieler->GetTeamId() == -1 && spieler->GetVerhandlungsId() == -1;
}

/// Whether a free player is good enough for the lowest league of that country.
bool PasstInLand(const CSpieler& spieler, const CLand* land) {
    if (!land) return false;
    const int stufe = land->GetUntersteLigaStufe();
    if (stufe == KEINE_LIGASTUFE) return false;
    float minimum = 0.0f, maximum = 0.0f;
    land->GetLigaNiveau(stufe, &minimum, &maximum);
    return spieler.GetGrundStaerke() >= minimum - 1.0f;
}

bool HatWeitereVertraege(const CSpieler& spieler) {
    return spieler.GetVertragNachfolgeId() != -1 || spieler.GetVertragLeiheId() != -1;
}

bool ZuAltFuerNeuenVertrag(const CSpieler& spieler) {
    return spieler.Karriereende() || spieler.GetAlter() + 1 > spieler.GetKarriereendeAlter();
}

const CSpielerVertrag* AktuellerVertrag(const CSpieler& spieler) {
    const CSpielerVertrag* const leihe = spieler.GetLeihvertragObjekt();
    return leihe ? leihe : spieler.GetHauptvertragObjekt();
}

} // namespace

// Queries

const STransferEintrag* CTransfermarkt::FindEintrag(std::int32_t spielerId) const { return m_Index.Get(spielerId); }

void CTransfermarkt::Setze(const STransferEintrag& eintrag) {
    STransferEintrag& gelistet = m_mapSpieler[eintrag.m_iSpielerId];
    gelistet = eintrag;
    m_Index.Set(eintrag.m_iSpielerId, &gelistet);
}

bool CTransfermarkt::Entferne(std::int32_t spielerId) {
    if (!m_mapSpieler.erase(spielerId)) return false;
    m_Index.Set(spielerId, nullptr);
    return true;
}

void CTransfermarkt::GetNeueSpieler(std::vector<std::int32_t>& spieler) const {
    spieler.clear();
    const std::uint32_t ab = HeuteTag() - kTageNeu;
    for (const auto& [id, eintrag] : m_mapSpieler)
        if (eintrag.m_uDatum >= ab) spieler.push_back(id);
}

void CTransfermarkt::GetAbgaenge(std::vector<std::int32_t>& spieler) const {
    spieler.clear();
    const std::uint32_t ab = HeuteTag() - kTageImVerlauf;
    for (const auto& [id, tag] : m_vAbgaenge)
        if (tag > ab) spieler.push_back(id);
}

std::int32_t CTransfermarkt::GetArt(std::int32_t spielerId) const {
    const STransferEintrag* const eintrag = FindEintrag(spielerId);
    return eintrag ? eintrag->m_iArt : -1;
}

std::int32_t CTransfermarkt::GetPreis(std::int32_t spielerId) const {
    const STransferEintrag* const eintrag = FindEintrag(spielerId);
    return eintrag ? static_cast<std::int32_t>(eintrag->m_uPreis) : -1;
}

bool CTransfermarkt::GetEintrag(std::int32_t idOderPosition, STransferInfo& info) const {
    if (idOderPosition < 0) return false;
    const STransferEintrag* eintrag = FindEintrag(idOderPosition);
    if (!eintrag && static_cast<std::size_t>(idOderPosition) < m_mapSpieler.size())
        eintrag = &std::next(m_mapSpieler.begin(), idOderPosition)->second;
    if (!eintrag) return false;
    info.art = eintrag->m_iArt;
    info.mitKonditionen = eintrag->m_bMitKonditionen;
    info.preis = eintrag->m_uPreis;
    info.zusatzbetrag = eintrag->m_uZusatzbetrag;
    info.landId = eintrag->m_iLandId;
    return true;
}

// Listing and unlisting

bool CTransfermarkt::AddSpieler(std::int32_t spielerId, const CSpielerTransfermarkt* konditionen, bool markieren) {
    CSpieler* const spieler = Finde<CSpieler>(spielerId);
    if (IstGelistet(spielerId) || !spieler) return false;
    const bool vereinslos = spieler->GetTeamId() == -1;
    if (vereinslos && spieler->GetVerhandlungsId() == -1 && !HatWeitereVertraege(*spieler)) {
        // A free player nobody would take is let go instead.
        if (!PasstInLand(*spieler, spieler->GetLandObjekt())) {
            spieler->SetzeKannGeloeschtWerden();
            return false;
        }
    } else {
        if (spieler->IstReamateurisiert()) return false;
        const CSpielerVertrag* const vertrag = AktuellerVertrag(*spieler);
        if ((!vertrag || vertrag->EndetInDieserSaison()) && ZuAltFuerNeuenVertrag(*spieler)) return false;
        if (HatWeitereVertraege(*spieler)) return false;
    }
    spieler->SetEntschaedigung(false);
    spieler->SetSpielerAufTransfermarkt(true);

    STransferEintrag eintrag;
    eintrag.m_iSpielerId = spielerId;
    eintrag.m_uDatum = HeuteTag();
    const CVerein* const verein = spieler->GetVereinObjekt();
    eintrag.m_iLandId = verein ? verein->GetLandId() : -1;
    std::int32_t zeile = 0;
    if (konditionen) {
        eintrag.m_uPreis = static_cast<std::uint32_t>(konditionen->GetPreis(-1));
        eintrag.m_uZusatzbetrag = static_cast<std::uint32_t>(konditionen->GetZusatzbetrag(-1));
        eintrag.m_iArt = konditionen->GetArt();
        eintrag.m_bMitKonditionen = markieren;
        zeile = std::clamp(konditionen->GetPreisIndex(), 0, 19);
    } else {
        eintrag.m_iArt = TransferArt::Verkauf;
    }
    const SGeduld geduld = kGeduld[zeile];
    eintrag.m_iZuwachs = 10 * geduld.a / geduld.b;
    eintrag.m_i16Zaehler =
        static_cast<std::int16_t>(-eintrag.m_iZuwachs * GetRandom()->RandRange(geduld.b / 2, geduld.b));

    Setze(eintrag);
    m_mapGeaendert[spielerId] = eintrag;
    // Listed again before the clients heard of his removal: they must not drop him after all.
    std::erase(m_vEntfernt, spielerId);
    return true;
}

bool CTransfermarkt::RemoveSpielerCommand(std::int32_t spielerId, bool alsTransfer) {
    STransferlisteEntfernen daten;
    daten.spielerId = spielerId;
    daten.alsTransfer = alsTransfer;
    GetBefehlsHandler()->Sende(Adressat::Transfermarkt, 0, TransfermarktBefehl::EntferneSpieler, daten);
    return true;
}

int CTransfermarkt::FuehreBefehlAus(std::uint32_t code, CBefehlsDaten daten) {
    if (code != static_cast<std::uint32_t>(TransfermarktBefehl::EntferneSpieler)) return 0;
    const auto d = daten.Lies<STransferlisteEntfernen>();
    if (!d) return 0;
    return RemoveSpieler(d->spielerId, d->alsTransfer != 0) ? 1 : 0;
}

bool CTransfermarkt::RemoveSpieler(std::int32_t spielerId, bool alsTransfer) {
    const STransferEintrag* const eintrag = FindEintrag(spielerId);
    CSpieler* const spieler = Finde<CSpieler>(spielerId);
    if (!eintrag || !spieler) return false;
    const std::uint32_t heute = HeuteTag();
    if (alsTransfer && std::uint64_t{eintrag->m_uDatum} + kTageBisAbgang < heute) {
        m_vAbgaenge.emplace_back(spielerId, heute);
        if (g_Sync.server) m_vNeueAbgaenge.emplace_back(spielerId, heute);
    }
    if (g_Sync.server) m_vEntfernt.push_back(spielerId);
    Entferne(spielerId);
    m_mapGeaendert.erase(spielerId);
    spieler->SetEntschaedigung(false);
    spieler->SetSpielerAufTransfermarkt(false);
    return true;
}

void CTransfermarkt::VergissSpieler(std::int32_t spielerId) {
    if (!Entferne(spielerId)) return;
    m_mapGeaendert.erase(spielerId);
    if (g_Sync.server) m_vEntfernt.push_back(spielerId);
}

// The upkeep

void CTransfermarkt::VerarbeiteTag() {
    // Removals take effect at once, so walk a copy.
    std::vector<std::int32_t> ids;
    ids.reserve(m_mapSpieler.size());
    FuerAlleEintraege([&ids](std::int32_t id, const STransferEintrag&) { ids.push_back(id); });
    // Each player and his entry lie somewhere else in memory, and so does the slot of his contract in the contracts'
    // table, which finding his contract reads: those a few places ahead are asked for early, the slots once their
    // player has come. The contract itself is read only for the few whose age ends their career. Where the player
    // and his entry lie is itself read from the players' table and the list's index, slots spread over all IDs:
    // those are asked for further ahead, so that the requests for the player and the entry need not wait on them.
    constexpr std::size_t kTabellenVoraus = 24, kVoraus = 12, kPlaetzeVoraus = 6;
    const TRegister<CSpieler>& alleSpieler = Verwaltung<CSpieler>();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i + kTabellenVoraus < ids.size()) {
            const std::int32_t weit = ids[i + kTabellenVoraus];
            alleSpieler.HoleEintragVor(weit);
            m_Index.HoleWertVor(weit);
        }
        if (i + kVoraus < ids.size()) {
            const std::int32_t voraus = ids[i + kVoraus];
            if (const CSpieler* spieler = Finde<CSpieler>(voraus)) spieler->HoleTagesformVor();
            // The entry lies in a node of the map, and what the upkeep reads of it first, the club's impatience and
            // its growth, may fall in the next line of memory from the entry's start.
            if (const STransferEintrag* eintrag = m_Index.Get(voraus)) {
                __builtin_prefetch(eintrag);
                __builtin_prefetch(&eintrag->m_i16Zaehler);
                __builtin_prefetch(&eintrag->m_iZuwachs);
            }
        }
        if (i + kPlaetzeVoraus < ids.size())
            if (const CSpieler* spieler = Finde<CSpieler>(ids[i + kPlaetzeVoraus])) spieler->HoleVertragsplaetzeVor();
        const std::int32_t id = ids[i];
        STransferEintrag* const eintrag = m_Index.Get(id);
        CSpieler* const spieler = Finde<CSpieler>(id);
        if (!eintrag || !spieler) continue;
        VerarbeiteEintrag(*eintrag, *spieler);
    }
    const std::uint32_t grenze = HeuteTag() - kTageImVerlauf;
    std::erase_if(m_vAbgaenge, [&](const Abgang& abgang) {
        if (abgang.second >= grenze) return false;
        if (g_Sync.server) m_vVerfalleneAbgaenge.push_back(abgang.first);
        return true;
    });
}

void CTransfermarkt::VerarbeiteEintrag(STransferEintrag& eintrag, CSpieler& spieler) {
    const std::int32_t id = spieler.GetId();
    if (spieler.IstReamateurisiert()) {
        RemoveSpielerCommand(id, false);
        return;
    }
    if (spieler.GetVerhandlungsId() != -1) return;

    const bool mitTeam = spieler.GetTeamId() != -1;
    const CSpielerVertrag* vertrag = AktuellerVertrag(spieler);
    // A lost main contract is made anew, once: by the lookup above when it was his current one, else here. Today he
    // goes on without a contract either way.
    if (const std::int32_t haupt = spieler.GetVertragHauptId();
        haupt != -1 && mitTeam && !Finde<CSpielerVertrag>(haupt)) {
        spieler.CreateHauptvertrag();
        vertrag = nullptr;
    }
    const bool imNationalteam = spieler.GetNationalteamId() != -1;
    if (!mitTeam && !imNationalteam) {
        if (ZuAltFuerNeuenVertrag(spieler)) return spieler.SetzeKannGeloeschtWerden();
    } else if (ZuAltFuerNeuenVertrag(spieler) && (!vertrag || vertrag->EndetInDieserSaison())) {
        RemoveSpielerCommand(id, false);
        return;
    }
    if (!mitTeam && !HatWeitereVertraege(spieler) && spieler.GetAngestelltSeit() + 30 < HeuteTag()) {
        const CLand* const heimat = spieler.GetLandObjekt();
        const CLand* const landDerListe = Finde<CLand>(eintrag.m_iLandId);
        const bool passt = PasstInLand(spieler, heimat) ||
                           (eintrag.m_iLandId != -1 && landDerListe != heimat && PasstInLand(spieler, landDerListe));
        if (!passt) return spieler.SetzeKannGeloeschtWerden();
    }

    // The counter is the club's impatience in thousandths; above 999 it always acts. The low 16 bits of the growth
    // count; a savegame's counter near the top of its 16 bits stays there, where it wrapped to a patience that never
    // ran out.
    eintrag.m_i16Zaehler = Begrenzt<std::int16_t>(eintrag.m_i16Zaehler + static_cast<std::int16_t>(eintrag.m_iZuwachs));
    bool feuert = eintrag.m_i16Zaehler > 999;
    if (!feuert && eintrag.m_i16Zaehler > 0) feuert = Zufall(1000) < eintrag.m_i16Zaehler;
    if (!feuert) return;
    eintrag.m_i16Zaehler = static_cast<std::int16_t>(eintrag.m_i16Zaehler - 1000);
    if (HatWeitereVertraege(spieler)) {
        RemoveSpielerCommand(id, false);
        return;
    }
    // Each player has his own week in which his club may give up on him.
    const std::uint32_t heute = HeuteTag();
    const std::uint32_t versatz = 7 * static_cast<std::uint32_t>(id & 3);
    const std::uint64_t gelistet = eintrag.m_uDatum;
    const bool seinTermin = gelistet + 7 + versatz <= heute && gelistet + 13 + versatz >= heute;
    if (!seinTermin || !mitTeam || !vertrag || !spieler.GetVereinObjekt()) return;
    if (spieler.GetAktuelleStaerke() >= 1.5f) return;
    const std::uint64_t abfindung = std::uint64_t{vertrag->GetLaufzeitTage()} * vertrag->GetGrundgehalt() / 365;
    spieler.Abfinden(Mal<std::uint32_t>(static_cast<double>(abfindung), spieler.GetAlter() > 30 ? 0.9f : 0.7f));
}

// Buckets of free players

void CTransfermarkt::RebuildBuckets() {
    ClearBuckets();
    FuerAlleEintraege([this](std::int32_t id, const STransferEintrag&) {
        const CSpieler* const spieler = Finde<CSpieler>(id);
        if (!IstFreiImBucket(spieler)) return;
        const int teil = Zahl(spieler->GetMannschaftsteil());
        if (teil < 0 || teil >= kAnzahlMannschaftsteile) return;
        const int staerke = std::max(ZuInt(spieler->GetGrundStaerke()), 0);
        m_aBuckets[teil][std::min(staerke, kHoechsteKlasse)][id] = staerke;
    });
}

void CTransfermarkt::ClearBuckets() {
    for (auto& teil : m_aBuckets)
        for (auto& klasse : teil) klasse.clear();
}

CSpieler* CTransfermarkt::HoleSpielerAusBucket(int minStaerke, MannschaftsteilTyp teil, int maxStaerke) {
    const int t = Zahl(teil);
    if (t < 0 || t >= kAnzahlMannschaftsteile) return nullptr;
    const int oben = std::min(maxStaerke, kHoechsteKlasse);
    const int unten = std::max(std::min(minStaerke, kHoechsteKlasse), 0);
    for (int klasse = oben; klasse >= unten; --klasse) {
        auto& bucket = m_aBuckets[t][klasse];
        for (auto it = bucket.begin(); it != bucket.end();) {
            if (it->second < minStaerke || it->second > maxStaerke) {
                ++it;
                continue;
            }
            // Since the buckets were filled he may have been signed, begun talks, left the list or the game: a club
            // takes only one who is still free, or it would take another club's player from it.
            CSpieler* const spieler = Finde<CSpieler>(it->first);
            const bool frei = IstFreiImBucket(spieler) && IstGelistet(it->first);
            it = bucket.erase(it);
            if (frei) return spieler;
        }
    }
    return nullptr;
}

// Records

void CTransfermarkt::Clear() {
    m_mapSpieler.clear();
    m_Index.Clear();
    m_vAbgaenge.clear();
    ClearBuckets();
    LeereAenderungen();
}

void CTransfermarkt::LeereAenderungen() {
    m_mapGeaendert.clear();
    m_vEntfernt.clear();
    m_vNeueAbgaenge.clear();
    m_vVerfalleneAbgaenge.clear();
}

// The tag is that of the player list; the record of 31 bytes keeps its own order of the fields.
void CTransfermarkt::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    a.Tag(SpielstandTag::Spielerliste);
    auto anzahl = static_cast<std::uint32_t>(m_mapSpieler.size());
    a(anzahl);
    for (auto& [id, eintrag] : m_mapSpieler) a(eintrag);
    a(m_vAbgaenge);
}

namespace {

/// An entry as it is stored: its map key is its own first field.
template <class Archiv>
void LiesEintraege(Archiv& a, std::vector<STransferEintrag>& eintraege) {
    for (std::size_t n = a.Anzahl(0, 31); n > 0 && a.Ok(); --n) a(eintraege.emplace_back());
    if (!a.Ok()) eintraege.clear();
}

} // namespace

void CTransfermarkt::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    a.Tag(SpielstandTag::Spielerliste);
    if (!a.Ok()) return;
    m_mapSpieler.clear();
    m_Index.Clear();
    std::vector<STransferEintrag> eintraege;
    LiesEintraege(a, eintraege);
    std::vector<Abgang> abgaenge;
    a(abgaenge);
    if (!a.Ok()) return;
    for (const STransferEintrag& eintrag : eintraege) {
        Setze(eintrag);
        m_mapGeaendert[eintrag.m_iSpielerId] = eintrag;
    }
    m_vAbgaenge = abgaenge;
    m_vNeueAbgaenge = abgaenge;
}

void CTransfermarkt::PackData(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    a.Tag(SpielstandTag::Spielerliste);
    auto anzahl = static_cast<std::uint32_t>(m_mapGeaendert.size());
    a(anzahl);
    for (auto& [id, eintrag] : m_mapGeaendert) a(eintrag);
    a(m_vEntfernt, m_vNeueAbgaenge, m_vVerfalleneAbgaenge);
    LeereAenderungen();
}

void CTransfermarkt::UnpackData(CSpielstand* spielstand) {
    CLeser a(spielstand);
    a.Tag(SpielstandTag::Spielerliste);
    if (!a.Ok()) return;
    std::vector<STransferEintrag> eintraege;
    LiesEintraege(a, eintraege);
    std::vector<std::int32_t> entfernt, verfallen;
    std::vector<Abgang> neu;
    a(entfernt, neu, verfallen);
    if (!a.Ok()) return;
    for (const STransferEintrag& eintrag : eintraege) Setze(eintrag);
    for (const std::int32_t id : entfernt) Entferne(id);
    for (const Abgang& abgang : neu) {
        const auto gleich = [&](const Abgang& x) { return x.first == abgang.first; };
        if (std::none_of(m_vAbgaenge.begin(), m_vAbgaenge.end(), gleich)) m_vAbgaenge.push_back(abgang);
    }
    for (const std::int32_t id : verfallen) {
        const auto it =
            std::find_if(m_vAbgaenge.begin(), m_vAbgaenge.end(), [id](const Abgang& x) { return x.first == id; });
        if (it != m_vAbgaenge.end()) m_vAbgaenge.erase(it);
    }
}
