#include "match/Spielbericht.h"

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "economy/Spielstandversion.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "match/report/EreignisFabrik.h"
#include "people/Spieler.h"
#include "spielkern/IAufstellung.h"
#include "spielkern/befehle/SpielberichtBefehle.h"
#include "stadium/Stadion.h"
#include "teams/Team.h"
#include "world/Liga.h"

namespace {

/// The kind of observation for which the manager sends his scout.
constexpr int kDurchSpaeher = 1;
/// The kind of observation for which the manager attends the match himself.
constexpr int kPersoenlich = 2;

template <class Archiv>
void Ergebnisblock(Archiv& a, SSpielberichtWerte& werte) {
    a(werte.m_iSiegerId, werte.m_au8Tore, werte.m_au8Elfmetertore);
}

} // namespace

CSpielbericht::CSpielbericht(CSpielstand* spielstand) {
    Load(spielstand);
    PropertySystem().Register(PROPERTY_NAME, this, m_iId);
}

CSpielbericht::~CSpielbericht() = default;

int CSpielbericht::GetTeamId(int seite) const {
    seite = GetSeite(seite);
    return seite == 0 ? m_iTeam1Id : seite == 1 ? m_iTeam2Id : -1;
}

int CSpielbericht::GetGegnerId(int seite) const {
    seite = GetSeite(seite);
    return seite == -1 ? -1 : GetTeamId(1 - seite);
}

CTeam* CSpielbericht::GetTeam(int seite) const { return Finde<CTeam>(GetTeamId(seite)); }
CTeam* CSpielbericht::GetGegnerTeam(int seite) const { return Finde<CTeam>(GetGegnerId(seite)); }
ITeam* CSpielbericht::GetTeamInterface(int seite) const { return GetTeam(seite); }

int CSpielbericht::GetVereinId1() const {
    const CTeam* team = GetTeam1();
    return team ? team->GetVereinId() : -1;
}

int CSpielbericht::GetVereinId2() const {
    const CTeam* team = GetTeam2();
    return team ? team->GetVereinId() : -1;
}

CVerein* CSpielbericht::GetVerein1() const { return Finde<CVerein>(GetVereinId1()); }
CVerein* CSpielbericht::GetVerein2() const { return Finde<CVerein>(GetVereinId2()); }

CLiga* CSpielbericht::GetLigaObjekt() const {
    return m_u8Art == SpielTyp::Liga ? Finde<CLiga>(m_iWettbewerbId) : nullptr;
}

CPokal* CSpielbericht::GetPokalObjekt() const {
    return m_u8Art == SpielTyp::Pokal || m_u8Art == SpielTyp::Sonstiges ? Finde<CPokal>(m_iWettbewerbId) : nullptr;
}

CStadion* CSpielbericht::GetStadionObjekt() const { return Finde<CStadion>(m_iStadionId); }
ILiga* CSpielbericht::GetLiga() const { return GetLigaObjekt(); }
IPokal* CSpielbericht::GetPokal() const { return GetPokalObjekt(); }
IStadion* CSpielbericht::GetStadion() const { return GetStadionObjekt(); }

Heimstatus CSpielbericht::GetHeimstatus(int seite) const {
    const auto istZuHause = [&](const CTeam* team) {
        const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
        return verein && verein->GetStadionIdFuer(team->IstProfiteam()) == m_iStadionId;
    };
    const CTeam* team = GetTeam(seite);
    if (!team || !team->GetVereinObjekt()) return Heimstatus::OhneVerein;
    if (istZuHause(team)) return Heimstatus::Heim;
    return istZuHause(GetGegnerTeam(seite)) ? Heimstatus::Auswaerts : Heimstatus::Neutral;
}

void CSpielbericht::SetFlag(Flag flag, bool an) {
    const unsigned bit = 1u << Zahl(flag);
    Setze(m_stWerte.m_u16Flags, an ? m_stWerte.m_u16Flags | bit : m_stWerte.m_u16Flags & ~bit, Feld::Flags);
}

void CSpielbericht::SetHinspielId(int id) {
    SetUnentschiedenMoeglich(false);
    Schreibe(m_iHinspielId, id, Feld::Flags);
}

std::uint8_t CSpielbericht::GetSeitenwert(int seite) const {
    seite = GetSeite(seite);
    return seite == -1 ? 0 : m_stWerte.m_au8Seitenwert[seite];
}

int CSpielbericht::GetBallbesitz(int seite) const {
    return GetSeite(seite) == 0 ? m_stWerte.m_u8Ballbesitz : 100 - m_stWerte.m_u8Ballbesitz;
}

void CSpielbericht::AddAufstellungseintrag(int seite, int spielerId, MannschaftsteilTyp teil) {
    seite = GetSeite(seite);
    if (seite == -1) return;
    m_avAufstellung[seite].reserve(IAufstellung::kElf);
    m_avAufstellung[seite].push_back({spielerId, static_cast<std::uint8_t>(teil)});
    MerkeWechselNeu();
    MarkChanged();
}

int CSpielbericht::GetAnzahlAufstellung(int seite) const {
    seite = GetSeite(seite);
    return seite == -1 ? 0 : static_cast<int>(m_avAufstellung[seite].size());
}

const SAufstellungseintrag* CSpielbericht::Aufstellungseintrag(int seite, int index) const {
    return index >= 0 && index < GetAnzahlAufstellung(seite) ? &m_avAufstellung[GetSeite(seite)][index] : nullptr;
}

int CSpielbericht::GetAufstellungsspielerId(int seite, int index) const {
    const SAufstellungseintrag* eintrag = Aufstellungseintrag(seite, index);
    return eintrag ? eintrag->m_iSpielerId : -1;
}

MannschaftsteilTyp CSpielbericht::GetAufstellungsMannschaftsteil(int seite, int index) const {
    const SAufstellungseintrag* eintrag = Aufstellungseintrag(seite, index);
    return eintrag ? MannschaftsteilAusByte(eintrag->m_eMannschaftsteil) : MannschaftsteilTyp::Keiner;
}

CSpieler* CSpielbericht::GetAufstellungsspielerObjekt(int seite, int index) const {
    return Finde<CSpieler>(GetAufstellungsspielerId(seite, index));
}

ISpieler* CSpielbericht::GetAufstellungsspieler(int seite, int index) const {
    return GetAufstellungsspielerObjekt(seite, index);
}

bool CSpielbericht::IstAufgestellt(int spielerId) const {
    for (const auto& aufstellung : m_avAufstellung)
        for (const SAufstellungseintrag& eintrag : aufstellung)
            if (eintrag.m_iSpielerId == spielerId) return true;
    return false;
}

void CSpielbericht::SetSpielerZaehler(int spielerId, Zaehler zaehler, int wert) {
    m_mapSpielerZaehler[spielerId][zaehler] = static_cast<std::uint8_t>(wert);
    MarkChanged();
}

std::array<std::uint8_t, CSpielbericht::ANZAHL_ZAEHLER>& CSpielbericht::SpielerZaehler(int spielerId) {
    MarkChanged();
    return m_mapSpielerZaehler[spielerId];
}

void CSpielbericht::GetSpielerZaehler(int index, std::map<int, int>& werte) const {
    werte.clear();
    for (const auto& [id, zaehler] : m_mapSpielerZaehler)
        werte[id] = index >= 0 && index < ANZAHL_ZAEHLER ? zaehler[index] : -1;
}

std::uint8_t CSpielbericht::GetSpielerZaehler0(int spielerId) const {
    const auto eintrag = m_mapSpielerZaehler.find(spielerId);
    return eintrag == m_mapSpielerZaehler.end() ? 0 : eintrag->second[ZWEIKAMPFQUOTE];
}

bool CSpielbericht::HatSpielerStatus2(int userId) const {
    const auto eintrag = m_mapSpielerStatus.find(userId);
    return eintrag != m_mapSpielerStatus.end() && eintrag->second == kPersoenlich;
}

void CSpielbericht::GetSpielerMitStatus2(std::vector<int>& userIds) const {
    userIds.clear();
    for (const auto& [id, status] : m_mapSpielerStatus)
        if (status == kPersoenlich) userIds.push_back(id);
}

int CSpielbericht::GetErsterSpielerStatus2() const {
    for (const auto& [id, status] : m_mapSpielerStatus)
        if (status == kPersoenlich) return id;
    return -1;
}

bool CSpielbericht::IstBeobachter(int id) const { return Enthaelt(m_vBeobachter, id); }

void CSpielbericht::SetzeBeobachter(bool hinzufuegen, int id) {
    if (hinzufuegen) {
        if (m_vBeobachter.empty() || m_vBeobachter.back() != id) m_vBeobachter.push_back(id);
    } else if (const auto eintrag = std::find(m_vBeobachter.begin(), m_vBeobachter.end(), id);
               eintrag != m_vBeobachter.end()) {
        m_vBeobachter.erase(eintrag);
    }
}

int CSpielbericht::HandleBefehl(std::uint32_t befehl, CBefehlsDaten daten) {
    switch (static_cast<SpielberichtBefehl>(befehl)) {
    case SpielberichtBefehl::Anzeige:
        if (const auto anzeige = daten.Lies<SpielAnzeige>()) SetAnzeige(*anzeige);
        break;
    case SpielberichtBefehl::Beobachter:
        if (const auto d = daten.Lies<SBeobachterBefehl>()) SetzeBeobachter(d->hinzufuegen != 0, d->userId);
        break;
    }
    return 0;
}

template <class Archiv>
void CSpielbericht::Kopf(Archiv& a) {
    SSpielberichtWerte& w = m_stWerte;
    a(m_iId, w.m_u8Stimmung, Fuellung(1), w.m_u16Spielnote, w.m_u8Minute, w.m_u8Quote1, w.m_u8Quote2, w.m_au8Seitenwert,
      w.m_u8Ballbesitz, w.m_u8Abschnitt, w.m_u8RegulaereMinute);
    Ergebnisblock(a, w);
    a(w.m_u16Flags, Fuellung(2));
    a(m_lDatum, m_iWettbewerbId, m_iSchiedsrichterId, m_iTeam1Id, m_iTeam2Id, m_iHinspielId, m_iStadionId, m_iWetter);
    PruefeWetter(a);
}

template <class Archiv>
void CSpielbericht::PruefeEntscheidungsmodus(Archiv& a) const {
    // A drawn match stands or is decided in one of the ways that the leagues and cups give it, which the front end
    // is given as it stands.
    a.Pruefe(Zahl(m_u8Entscheidungsmodus) <= Zahl(Entscheidungsmodus::AuswaertstoreNachVerlaengerung));
}

template <class Archiv>
void CSpielbericht::PruefeWetter(Archiv& a) const {
    // A match is played in its country's weather of the day, which the front end looks up by its value.
    a.Pruefe(m_iWetter >= 0 && m_iWetter <= Zahl(WetterTyp::ExtremKalt));
}

template <class Archiv>
void CSpielbericht::ZuschauerBytes(Archiv& a) {
    for (int& anzahl : m_stZuschauer) a.Bytes(&anzahl, 3);
}

template <class Archiv>
void CSpielbericht::Verlauf(Archiv& a, bool mitTyp) {
    a(m_avAufstellung, m_mapNoten);
    if constexpr (Archiv::LIEST)
        if (!a.Ok()) return MerkeWechselNeu();
    if (!a.Ok()) return;
    const std::size_t anzahl = a.Anzahl(m_vEreignisse.size());
    if constexpr (Archiv::LIEST) {
        m_vEreignisse.clear();
        m_Speicher.Leere();
        m_vKoepfe.clear();
        m_vKoepfe.reserve(std::min<std::size_t>(anzahl, 1024));
        for (std::size_t i = 0; i < anzahl && a.Ok(); ++i) {
            std::uint32_t typ = 0;
            a(typ);
            auto ereignis =
                NSpielberechnung::ErzeugeEreignis(m_Speicher, static_cast<NSpielberechnung::SpielEreignisse_e>(typ));
            if (ereignis) ereignis->Load(a.Strom());
            // Readers go by the type that the event carries, so it must be that of its class; and by its running
            // number they find the event before it, so that must be its place in the match.
            a.Pruefe(ereignis && static_cast<std::uint32_t>(ereignis->m_eTyp) == typ &&
                     ereignis->ID() == static_cast<std::uint16_t>(i));
            if (!a.Ok()) continue;
            m_vKoepfe.push_back(KopfVon(*ereignis));
            m_vEreignisse.push_back(std::move(ereignis));
        }
        ZaehleToreNeu();
        MerkeAtmosphaereNeu();
    } else {
        for (const auto& ereignis : m_vEreignisse) {
            a(mitTyp ? static_cast<std::uint32_t>(ereignis->m_eTyp) : 0u);
            ereignis->Save(a.Strom());
        }
    }
    a(m_mapSpielerZaehler);
}

template <class Archiv>
void CSpielbericht::Felder(Archiv& a) {
    constexpr std::size_t kZuschauerBytes = 21;
    a.Tag(SpielstandTag::Spielbericht);
    Kopf(a);
    a(m_u8Anzeige, m_u8Runde, m_u8Spieltag, m_u8MaxWechsel, m_u8Art, m_u8Rasenzustand, m_u8PunkteSieg, m_u8PunkteRemis,
      m_u8Entscheidungsmodus, m_u8Gruppe, m_u8Gruppenspieltag, m_u8Auslastung);
    // A match is a friendly, a league match, a club-cup match or one of a national-team competition: the readers
    // of the kind know no other.
    a.Pruefe(Zahl(m_u8Art) <= Zahl(SpielTyp::Sonstiges));
    PruefeEntscheidungsmodus(a);
    // A win is worth three points and a draw one, in every match the game plays: the league tables, the all-time
    // tables, the coaches' records and the managers' premiums per point count what the report says.
    a.Pruefe(m_u8PunkteSieg == 3 && m_u8PunkteRemis == 1);
    a.Pruefe(IstAnteilMoeglich());
    a.Pruefe(a.Anzahl(kZuschauerBytes) == kZuschauerBytes);
    ZuschauerBytes(a);
    Verlauf(a);
    Beobachter(a);
}

template <class Archiv>
void CSpielbericht::Beobachter(Archiv& a) {
    // The managers who watch the match are found when the day's matches are prepared, and the match is applied with
    // them: an order given or withdrawn after that changes nothing for it.
    if (!MitVersion(a, VERSION_MIT_STARTKAPITAL_UND_BEOBACHTERN)) return;
    a(m_mapSpielerStatus);
    // A manager watches through his scout or in person; one who does neither is no observer.
    if constexpr (Archiv::LIEST)
        a.Pruefe(std::ranges::all_of(m_mapSpielerStatus, [](const auto& eintrag) {
            return IstEinsVon(eintrag.second, kDurchSpaeher, kPersoenlich);
        }));
}

template <class Archiv>
void CSpielbericht::Aenderungen(Archiv& a, bool zuruecksetzen) {
    SSpielberichtWerte& w = m_stWerte;
    a.Tag(SpielstandTag::Spielbericht);
    a.Maske(m_u64Maske, !zuruecksetzen);
    a(Fuellung(4));
    a.Wenn(Feld::Stimmung, w.m_u8Stimmung);
    a.Wenn(Feld::Spielnote, w.m_u16Spielnote);
    a.Wenn(Feld::Minute, w.m_u8Minute);
    a.Wenn(Feld::Quote1, w.m_u8Quote1);
    a.Wenn(Feld::Quote2, w.m_u8Quote2);
    a.Wenn(Feld::SeitenwertHeim, w.m_au8Seitenwert[0]);
    a.Wenn(Feld::SeitenwertGast, w.m_au8Seitenwert[1]);
    a.Wenn(Feld::Ballbesitz, w.m_u8Ballbesitz);
    a.Wenn(Feld::Abschnitt, w.m_u8Abschnitt);
    a.Wenn(Feld::RegulaereMinute, w.m_u8RegulaereMinute);
    if (a.Hat(Feld::Ergebnis)) Ergebnisblock(a, w);
    a.Wenn(Feld::Flags, w.m_u16Flags);
    a.Wenn(Feld::Wetter, m_iWetter);
    PruefeWetter(a);
    a.Wenn(Feld::Zuschauer1, m_stZuschauer[1]);
    a.Wenn(Feld::Zuschauer0, m_stZuschauer[0]);
    a.Wenn(Feld::Zuschauer3, m_stZuschauer[3]);
    a.Wenn(Feld::Zuschauer2, m_stZuschauer[2]);
    a.Wenn(Feld::Zuschauer4, m_stZuschauer[4]);
    a.Wenn(Feld::Zuschauer5, m_stZuschauer[5]);
    a.Wenn(Feld::Zuschauer6, m_stZuschauer[6]);
    a.Wenn(Feld::Rasenzustand, m_u8Rasenzustand);
    a.Wenn(Feld::Stadion, m_iStadionId);
    a.Wenn(Feld::Auslastung, m_u8Auslastung);
    a.Wenn(Feld::Anzeige, m_u8Anzeige);
    a.Wenn(Feld::Entscheidungsmodus, m_u8Entscheidungsmodus);
    PruefeEntscheidungsmodus(a);
    a.Wenn(Feld::Schiedsrichter, m_iSchiedsrichterId);
    Verlauf(a);
}

void CSpielbericht::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CSpielbericht::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    a.Pruefe(IstSiegerMoeglich());
    if (!a.Ok()) return;
    m_vBeobachter.clear();
    m_u64Maske = 0;
    GetSpielberichte().IndexTeams(this, CPackedData::HEIM | CPackedData::GAST);
}

void CSpielbericht::Pack(CSpielstand* spielstand, bool zuruecksetzen) {
    CSchreiber a(spielstand);
    Aenderungen(a, zuruecksetzen);
}

bool CSpielbericht::IstSiegerMoeglich() const {
    // A frozen result stays as it was frozen: a second leg's winner was decided with the first leg, which need not
    // be loaded before it, nor be kept as long. A winner that is neither side is none the game writes.
    return !IsErgebnisFest() || IstEinsVon(m_stWerte.m_iSiegerId, -1, m_iTeam1Id, m_iTeam2Id);
}

void CSpielbericht::Unpack(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Aenderungen(a, true);
    a.Pruefe(IstSiegerMoeglich());
    a.Pruefe(IstAnteilMoeglich());
    for (int& anzahl : m_stZuschauer) anzahl &= 0xFFFFFF;
    for (int bit = 0; bit <= Zahl(Feld::Schiedsrichter); ++bit) m_u64Maske |= std::uint64_t{a.Hat(bit)} << bit;
}

bool CSpielbericht::IstAnteilMoeglich() const {
    // The possession and the two running shares are the home side's in percent; the guests have the rest, which is
    // never below none.
    const SSpielberichtWerte& w = m_stWerte;
    return w.m_u8Ballbesitz <= 100 && w.m_u8Quote1 <= 100 && w.m_u8Quote2 <= 100;
}

std::uint32_t CSpielbericht::GetPruefsumme() {
    CSpielstand abbild;
    abbild.OpenForNetworkPackage();
    CSchreiber a(&abbild);
    Kopf(a);
    a(m_u8Runde, m_u8Spieltag, m_u8MaxWechsel, m_u8Art, m_u8Rasenzustand, m_u8PunkteSieg, m_u8PunkteRemis,
      m_u8Entscheidungsmodus, m_u8Gruppe);
    ZuschauerBytes(a);
    a(m_u8Gruppenspieltag, m_u8Auslastung);
    Verlauf(a, false);

    std::uint8_t* bytes = nullptr;
    std::uint32_t laenge = 0;
    std::uint32_t pruefsumme = 0;
    abbild.GetBuffer(bytes, laenge);
    CRC32(laenge, bytes, &pruefsumme);
    return pruefsumme;
}
