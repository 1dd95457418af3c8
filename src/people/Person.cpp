#include "people/Person.h"

#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "people/Angestellte.h"
#include "people/Berater.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "world/Land.h"
#include "worldgen/WeltDaten.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

std::int32_t g_iPersonenzaehler = CRegisterKern::ERSTE_ID;

constexpr const char* kSchiedsrichterMuster = "Velka.Backend.%s.CSchiedsrichter.ID_%d";

/// A value that a draw of 0..99 takes when it stays below the bound.
struct SSchwelle {
    int unter;
    std::uint8_t wert;
};

// By appearance type 1 to 6.
constexpr SSchwelle kMerkmalA[6][10] = {
    {{25, 0}, {45, 2}, {60, 3}, {70, 4}, {80, 5}, {85, 7}, {90, 9}, {100, 10}},
    {{5, 0}, {10, 1}, {30, 2}, {45, 3}, {50, 4}, {65, 5}, {70, 6}, {80, 7}, {95, 9}, {100, 10}},
    {{5, 0}, {40, 2}, {65, 3}, {90, 5}, {100, 10}},
    {{25, 0}, {35, 1}, {50, 4}, {60, 6}, {80, 7}, {90, 8}, {100, 10}},
    {{25, 0}, {50, 2}, {65, 3}, {70, 4}, {80, 5}, {90, 9}, {100, 10}},
    {{15, 0}, {35, 1}, {45, 2}, {50, 3}, {60, 4}, {65, 5}, {85, 7}, {90, 9}, {100, 10}},
};
constexpr SSchwelle kMerkmalB[6][4] = {
    {{20, 0}, {80, 1}, {95, 2}, {100, 3}}, {{75, 0}, {95, 1}, {100, 2}}, {{95, 0}, {100, 2}}, {{95, 0}, {100, 2}},
    {{75, 1}, {95, 2}, {100, 3}},          {{90, 0}, {100, 1}},
};

std::uint8_t Ziehe(const SSchwelle* schwelle) {
    const int wurf = Zufall(100);
    while (wurf >= schwelle->unter) ++schwelle;
    return schwelle->wert;
}

std::uint8_t ZieheAussehenstyp(const SLandDaten* daten) {
    constexpr std::uint8_t kTypen[] = {1, 2, 3, 4, 6};
    int wurf = Zufall(100);
    for (std::size_t i = 0; daten && i < std::size(kTypen); ++i)
        if ((wurf -= daten->m_au8Aussehen[i]) < 0) return kTypen[i];
    return 5;
}

struct SKompetenzbereich {
    int min;
    int max;
};

/// The competence that a referee of that class has.
SKompetenzbereich BereichDerKlasse(int klasse) {
    constexpr SKompetenzbereich kBereiche[] = {{1, 5}, {4, 8}, {6, 9}, {8, 11}, {10, 12}};
    return kBereiche[std::clamp(klasse, 0, kHoechsteSchiedsrichterklasse)];
}

} // namespace

std::u16string CAussehen::GetBildName() const { return TextVon(TextArt::Bild, m_u32BildName); }

void CAussehen::SetBildName(const std::u16string& name) { m_u32BildName = TextKey(TextArt::Bild, name); }

void CAussehen::SetMerkmale(int typ, int merkmalA, int merkmalB, int merkmalC) {
    m_u8Typ = typ & 7;
    m_u8MerkmalA = merkmalA & 15;
    m_u8MerkmalB = merkmalB & 7;
    m_u8MerkmalC = merkmalC & 7;
}

void CAussehen::Erzeuge(const CLand* land) {
    SetBildName(u"");
    m_u8Typ =
        ZieheAussehenstyp(land ? land->GetLandDaten() : CLand::GetLandDatenByTyp(GetLogik()->GetStandardLandTyp()));
    m_u8MerkmalA = Ziehe(kMerkmalA[m_u8Typ - 1]);
    m_u8MerkmalB = Ziehe(kMerkmalB[m_u8Typ - 1]);
    if (m_u8MerkmalA == 0) m_u8MerkmalB = 4;
}

CPerson::CPerson(SWirdGeladen) {
    // Every person begins with the same birth date, which a loaded record then replaces: taken apart once.
    struct SVorgabe {
        std::uint32_t julianisch;
        std::int16_t jahr;
        std::int16_t tagImJahr;
    };
    static const SVorgabe vorgabe = [] {
        const CDatum datum = CDatum::AusJulianisch(CDatum(1972, 4, 11).GetJulianisch());
        return SVorgabe{datum.GetJulianisch(), static_cast<std::int16_t>(datum.GetJahr()),
                        static_cast<std::int16_t>(datum.GetTagImJahr())};
    }();
    m_lGebDatum = vorgabe.julianisch;
    m_i16Geburtsjahr = vorgabe.jahr;
    m_i16GeburtstagImJahr = vorgabe.tagImJahr;
}

namespace {

/// The lowest ID from the first on that no player, member of staff, referee or agent holds.
std::int32_t FreiePersonenId() {
    std::vector<std::int64_t> belegt;
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) belegt.push_back(spieler->GetId());
    for (const CAngestellte* angestellter : Verwaltung<CAngestellte>()) belegt.push_back(angestellter->GetId());
    for (const CSchiedsrichter* schiedsrichter : Verwaltung<CSchiedsrichter>())
        belegt.push_back(schiedsrichter->GetId());
    for (const CBerater* berater : Verwaltung<CBerater>()) belegt.push_back(berater->GetId());
    return static_cast<std::int32_t>(CRegisterKern::KleinsteFreie(std::move(belegt), CRegisterKern::ERSTE_ID));
}

/// The next person's ID. A counter at the most that a savegame's load accepts stays there, and the ID is the lowest
/// that no person holds: counting on would write a savegame that its own load refuses.
std::int32_t NeuePersonenId() {
    return g_iPersonenzaehler < CRegisterKern::HOECHSTER_GELADENER_ZAEHLER ? g_iPersonenzaehler++ : FreiePersonenId();
}

} // namespace

CPerson::CPerson() : CPerson(SWirdGeladen{}) { m_iId = NeuePersonenId(); }

CPerson::~CPerson() = default;

void CPerson::VerbraucheId() {
    if (g_iPersonenzaehler < CRegisterKern::HOECHSTER_GELADENER_ZAEHLER) ++g_iPersonenzaehler;
}

std::int32_t CPerson::GetPersonenzaehler() { return g_iPersonenzaehler; }

void CPerson::SetPersonenzaehler(std::int32_t naechsteId) { g_iPersonenzaehler = naechsteId; }

IAussehen* CPerson::GetAussehen() const { return m_pAussehen.get(); }

CAussehen& CPerson::GetOderErzeugeAussehen() {
    if (!m_pAussehen) m_pAussehen = std::make_unique<CAussehen>();
    return *m_pAussehen;
}

std::u16string CPerson::GetVorname() const { return CNamenRegistry::GetName(m_iVornameKey); }

std::u16string CPerson::GetNachname() const { return CNamenRegistry::GetName(m_iNachnameKey); }

void CPerson::SetVorname(const std::u16string& name) { m_iVornameKey = CNamenRegistry::GetKey(name); }

void CPerson::SetNachname(const std::u16string& name) { m_iNachnameKey = CNamenRegistry::GetKey(name); }

void CPerson::SetGeburtsdatum(std::uint32_t julianisch) {
    const CDatum datum = CDatum::AusJulianisch(julianisch);
    m_lGebDatum = julianisch;
    m_i16Geburtsjahr = static_cast<std::int16_t>(datum.GetJahr());
    m_i16GeburtstagImJahr = static_cast<std::int16_t>(datum.GetTagImJahr());
    GeburtsdatumGesetzt();
}

std::uint32_t CPerson::LetztesGeburtsdatum() {
    return CDatum(std::numeric_limits<std::int16_t>::max(), 12, 31).GetJulianisch();
}

std::int32_t CPerson::GetAlter(const CDatum& datum) const {
    return datum.GetJahr() - m_i16Geburtsjahr - (datum.GetTagImJahr() < m_i16GeburtstagImJahr ? 1 : 0);
}

std::int32_t CPerson::GetAlter() const { return AlterHeute(m_i16Geburtsjahr, m_i16GeburtstagImJahr); }

std::int32_t CPerson::AlterHeute(std::int16_t jahr, std::int16_t tagImJahr) {
    // Asked for every player many times a day, by the weekly contract checks, the transfer rounds and the line-ups:
    // today's day of the year, which the age compares with, is noted once for each day.
    struct SHeute {
        bool bekannt = false;
        std::uint32_t julianisch = 0;
        int jahr = 0;
        int tagImJahr = 0;
    };
    thread_local SHeute heute;
    const CDatum& datum = Heute();
    if (!heute.bekannt || heute.julianisch != datum.GetJulianisch() || heute.jahr != datum.GetJahr())
        heute = {true, datum.GetJulianisch(), datum.GetJahr(), datum.GetTagImJahr()};
    return heute.jahr - jahr - (heute.tagImJahr < tagImJahr ? 1 : 0);
}

std::int32_t CPerson::GetJahrgangsAlter() const { return Heute().GetJahr() - m_i16Geburtsjahr; }

ILand* CPerson::GetLand() const { return GetLandObjekt(); }

CLand* CPerson::GetLandObjekt() const { return Finde<CLand>(m_iLandId); }

void CPerson::InitAusDatensatz(const SDBPerson& datensatz) {
    if (const CLand* land = CLand::GetLandByTyp(static_cast<LaenderTyp>(datensatz.m_u8LaenderTyp)))
        m_iLandId = land->GetId();
    SetVorname(datensatz.m_wstrVorname);
    SetNachname(datensatz.m_wstrNachname);
    SetGeburtsdatum(datensatz.m_u32Geburtstag);
    m_iDatenbankId = datensatz.m_iKey;
    if (!datensatz.m_wstrBild.empty()) GetOderErzeugeAussehen().SetBildName(datensatz.m_wstrBild);
}

void CPerson::KopiereVon(const IPerson* andere) {
    if (!andere) return;
    SetVorname(andere->GetVorname());
    SetNachname(andere->GetNachname());
    m_iLandId = andere->GetLandId();
    SetGeburtsdatum(andere->GetGeburtsdatum());
    // Names, country and birth date are in no change record: the clients get the whole person again.
    if (g_Sync.server) {
        SetNeu(true);
        MarkChanged();
    }
}

void CPerson::SetZufallsGeburtsdatum(int alter) {
    const CDatum& heute = Heute();
    const int tag = Zufall(365);
    const int tagImJahr = heute.GetTagImJahr() + (heute.IsSchaltjahr() && heute.GetMonat() == 2 ? 1 : 0);
    const int jahr = heute.GetJahr() - alter - (tag > tagImJahr ? 1 : 0);
    SetGeburtsdatum(CDatum(jahr, 1, 1).GetJulianisch() + tag);
}

void CPerson::SetZufallsName(const CLand* land) {
    const LaenderTyp typ = land ? land->GetTyp() : GetLogik()->GetStandardLandTyp();
    std::u16string vorname, nachname;
    GetLogik()->GetNamenGenerator().GetZufallsName(typ, vorname, true);
    GetLogik()->GetNamenGenerator().GetZufallsName(typ, nachname, false);
    SetVorname(vorname);
    SetNachname(nachname);
}

template <class Archiv>
void CPerson::PersonFelder(Archiv& a) {
    bool mitAussehen = m_pAussehen != nullptr;
    a.Tag(SpielstandTag::Person);
    a(m_iId, m_iVornameKey, m_iNachnameKey, m_iLandId, m_lGebDatum, mitAussehen);
    if (mitAussehen)
        GetOderErzeugeAussehen().AussehenFelder(a);
    else
        m_pAussehen.reset();
}

void CPerson::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    PersonFelder(a);
    VollGeschrieben(spielstand);
}

void CPerson::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    PersonFelder(a);
    // The birth year is kept in 16 bits, which every age is reckoned from: a date beyond them would make a person
    // born in another year, one whose age runs backwards or lies thousands of years out.
    a.Pruefe(m_lGebDatum <= LetztesGeburtsdatum());
    SetGeburtsdatum(m_lGebDatum);
    // A record from another game may carry IDs beyond the counter; new persons must not take them, and the counter
    // after it must leave room to count on.
    a.Pruefe(CRegisterKern::LaesstRaum(std::int64_t{m_iId} + 1));
    if (CRegisterKern::LaesstRaum(std::int64_t{m_iId} + 1))
        g_iPersonenzaehler = std::max(g_iPersonenzaehler, m_iId + 1);
}

void CPerson::Describe(NPropertySystem::CSenke& senke) const {
    const auto oderNA = [](const std::u16string& name) { return name.empty() ? u"NA" : name; };
    senke("Vorname:string(encoding=unicode)#Vorname der Person", oderNA(GetVorname()));
    senke("Nachname:string(encoding=unicode)#Nachname der Person", oderNA(GetNachname()));
    senke("m_iId:number#Personen ID", m_iId);
    senke("m_iLandId:number#Land ID", m_iLandId);
    senke("m_lGebDatum:number(unsigned)#Geburtsdatum (juldate)", m_lGebDatum);
}

CBerater::CBerater(CSpielstand* spielstand) : CPerson(SWirdGeladen{}) {
    VerbraucheId();
    Load(spielstand);
}

void CBerater::InitAusDatensatz(const SDBPerson& datensatz) {
    CPerson::InitAusDatensatz(datensatz);
    Verwaltung<CBerater>().VerwirfIndex();
}

CSchiedsrichter::CSchiedsrichter() { PropertySystem().Register(kSchiedsrichterMuster, this, m_iId); }

CSchiedsrichter::CSchiedsrichter(CSpielstand* spielstand) : CPerson(SWirdGeladen{}) {
    VerbraucheId();
    Load(spielstand);
    PropertySystem().Register(kSchiedsrichterMuster, this, m_iId);
}

void CSchiedsrichter::SetKompetenz(int kompetenz) { Setze(m_ucKompetenz, std::clamp(kompetenz, 1, 12)); }

void CSchiedsrichter::Generiere(const CLand* land, int klasse) {
    const SKompetenzbereich bereich = BereichDerKlasse(klasse);
    SetZufallsName(land);
    SetKompetenz(GetRandom()->RandRange(bereich.min, bereich.max));
    SetEinsatzberechtigung(klasse);
    m_iLandId = land ? land->GetId() : -1;
    SetGeburtsdatum(Heute().GetJulianisch() - (25 * 365 + Zufall(3651)));
    MarkChanged();
}

bool CSchiedsrichter::Saisonentwicklung() {
    if (GetAlter() > 45) return false;
    const int wurf = Zufall(101);
    if (wurf < 66) SetKompetenz(m_ucKompetenz + (wurf < 33 ? -1 : 1));
    const SKompetenzbereich bereich = BereichDerKlasse(m_ucEinsatzberechtigung);
    if (m_ucKompetenz < bereich.min)
        SetEinsatzberechtigung(std::max(m_ucEinsatzberechtigung - 1, 0));
    else if (m_ucKompetenz > bereich.max)
        SetEinsatzberechtigung(std::min(m_ucEinsatzberechtigung + 1, kHoechsteSchiedsrichterklasse));
    MarkChanged();
    return true;
}

template <class Archiv>
void CSchiedsrichter::Felder(Archiv& a, bool delta) {
    a.Tag(SpielstandTag::Schiedsrichter);
    a(Fuellung(delta ? 4 : 0), m_ucKompetenz, m_ucEinsatzberechtigung);
    // A referee's competence runs from 1 to 12, as every referee is given one and his seasons keep it; the match
    // reckons its wrong decisions from it.
    a.Pruefe(m_ucKompetenz >= 1 && m_ucKompetenz <= 12);
    // He is given a class from 0 to 4 and his seasons keep it there; the match preparation takes referees of the
    // class that a match asks for, and one of no class took none.
    a.Pruefe(m_ucEinsatzberechtigung <= kHoechsteSchiedsrichterklasse);
}

void CSchiedsrichter::Save(CSpielstand* spielstand) {
    CPerson::Save(spielstand);
    CSchreiber a(spielstand);
    Felder(a, false);
}

void CSchiedsrichter::Load(CSpielstand* spielstand) {
    CPerson::Load(spielstand);
    CLeser a(spielstand);
    Felder(a, false);
}

void CSchiedsrichter::SaveDelta(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a, true);
}

void CSchiedsrichter::LoadDelta(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a, true);
}

void CSchiedsrichter::Describe(NPropertySystem::CSenke& senke) const {
    senke("m_ucKompetenz:number#Kompetenz", m_ucKompetenz);
    senke("m_ucEinsatzberechtigung:number#Einsatzbereichtigung", m_ucEinsatzberechtigung);
}
