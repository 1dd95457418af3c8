// The player contract: its record, its queries and its setters. The money it moves is in SpielerVertragZahlungen.cpp.

#include "contracts/SpielerVertrag.h"

#include "clubs/Verein.h"
#include "contracts/Vertrag.h"
#include "economy/Spielstandversion.h"
#include "foundation/Archiv.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Saisonkalender.h"

namespace {

constexpr const char* PROPERTY_NAME = "Velka.Backend.%s.CSpielerVertrag.ID_%d";
/// Savegames before this one have no fee-terms bytes.
constexpr std::uint32_t VERSION_MIT_ABLOESEKLAUSELN = 6000013;
/// The delta record knows this many fields.
constexpr int kAnzahlFelder = Zahl(CSpielerVertrag::Feld::Anzahl);

std::uint32_t HeuteTag() { return Heute().GetJulianisch(); }

/// Today's season year, asked for every contract the clubs look at: it changes only with the day.
int HeutigesSaisonjahr() {
    thread_local std::uint32_t tag = 0;
    thread_local int saisonjahr = 0;
    if (const std::uint32_t heute = HeuteTag(); heute != tag || tag == 0) {
        tag = heute;
        saisonjahr = GetSaisonjahr(CDatum::AusJulianisch(heute));
    }
    return saisonjahr;
}

std::uint32_t DreissigsterJuni(int jahr) { return CDatum(jahr, 6, 30).GetJulianisch(); }

/// The last day of today's season, asked for every contract near its end: it changes only with the day.
std::uint32_t HeutigesSaisonende() {
    thread_local std::uint32_t tag = 0;
    thread_local std::uint32_t ende = 0;
    if (const std::uint32_t heute = HeuteTag(); heute != tag || tag == 0) {
        tag = heute;
        ende = GetSaisonende(true).GetJulianisch();
    }
    return ende;
}

} // namespace

CSpielerVertrag* CSpielerVertrag::Create() {
    auto neu = std::make_unique<CSpielerVertrag>();
    neu->m_u8LigaTyp = kOhneLiga;
    CSpielerVertrag* const vertrag = Verwaltung<CSpielerVertrag>().AddNew(std::move(neu));
    PropertySystem().Register(PROPERTY_NAME, vertrag, vertrag->m_i32Id);
    vertrag->MarkChanged();
    return vertrag;
}

void CSpielerVertrag::SetId(std::int32_t id) { m_i32Id = id; }

// Queries

std::uint16_t CSpielerVertrag::TageBisDatum(bool mitOption) const {
    std::int64_t tage = std::int64_t{m_u32DatumBis} - std::int64_t{HeuteTag()};
    if (mitOption && m_bVereinOption) tage += 365;
    // A contract whose end has passed has no days left; a wrapped count would make it look years away, so
    // that it would count as neither expiring nor ending and its player would never be released.
    if (tage < 0) return 0;
    // One extended for centuries has the most days a count holds: wrapped, it would look about to end.
    return static_cast<std::uint16_t>(std::min<std::int64_t>(tage, 65535));
}

std::uint8_t CSpielerVertrag::GetRestlaufzeitJahre(bool mitOption) const {
    int jahre = GetSaisonjahr(CDatum::AusJulianisch(m_u32DatumBis)) - HeutigesSaisonjahr();
    if (mitOption && m_bVereinOption) ++jahre;
    // A contract that ended in an earlier season has none left, as it has no days left: a wrapped count would make
    // it look more than two hundred seasons long.
    return static_cast<std::uint8_t>(std::clamp(jahre, 0, 255));
}

std::uint16_t CSpielerVertrag::GetLaufzeitTage() const {
    if (m_u32DatumAb > m_u32DatumBis) return 0;
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(m_u32DatumBis - m_u32DatumAb, 65535));
}

void CSpielerVertrag::GetAbschlussdatum(CDatum& datum) const { datum = CDatum::AusJulianisch(m_u32Abschlussdatum); }

bool CSpielerVertrag::IstAuslaufend() const {
    const std::uint16_t tage = TageBisDatum(false);
    if (tage > 385 || m_bVereinOption) return false;
    if (tage < 345) return true;
    return m_u32DatumBis < GetSaisonbeginn(false).GetJulianisch();
}

bool CSpielerVertrag::EndetInDieserSaison() const {
    if (TageBisDatum(false) > 375) return false;
    return m_u32DatumBis <= HeutigesSaisonende();
}

std::int32_t CSpielerVertrag::GetAblaufStatus(bool mitSaisonende) const {
    if (IstAuslaufend()) return 1;
    if (!mitSaisonende) return 0;
    // The season's last three months begin after 30 March.
    const CDatum ende = GetSaisonende(true);
    return Heute().GetJulianisch() > CDatum(ende.GetJahr(), 3, 30).GetJulianisch() ? 2 : 0;
}

std::uint32_t CSpielerVertrag::GetTransfersumme(bool mitHauptzahlung) const {
    const bool offen = !m_bIstLeihe && m_u8AnzahlSpiele < kSpieleBisNachzahlung && m_u32Nachzahlung > 0;
    std::uint32_t summe = offen ? m_u32Nachzahlung : 0;
    if (mitHauptzahlung) summe += m_u32Hauptzahlung + m_u32Handgeld;
    return summe;
}

std::int32_t CSpielerVertrag::GetJahreSeitBeginn(bool mitOption) const {
    // Whole years, not their last 16 bits: a contract that a savegame begins before year 0 or beyond year 65535 would
    // have begun thousands of years ahead or ago.
    std::int32_t jahre = HeutigesSaisonjahr() - GetSaisonjahr(CDatum::AusJulianisch(m_u32DatumAb));
    if (mitOption && m_bVereinOption) ++jahre;
    return jahre;
}

CTeam* CSpielerVertrag::GetTeamObjekt() const {
    CTeam* const team = m_i32TeamId == -1 ? nullptr : Finde<CTeam>(m_i32TeamId);
    return team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam ? team : nullptr;
}

CVerein* CSpielerVertrag::GetVereinObjekt() const {
    const CTeam* const team = GetTeamObjekt();
    return team ? team->GetVereinObjekt() : nullptr;
}

std::int32_t CSpielerVertrag::GetVereinsId() const {
    const CTeam* const team = GetTeamObjekt();
    return team ? team->GetVereinId() : -1;
}

IVerein* CSpielerVertrag::GetVerein() const { return GetVereinObjekt(); }

ITeam* CSpielerVertrag::GetTeam() const { return GetTeamObjekt(); }

void CSpielerVertrag::BerechneVertragsabloese(std::uint32_t tag, const CVerein* kaeufer, std::int32_t& fixeAbloese,
                                              std::int32_t& betrag) const {
    fixeAbloese = 0;
    betrag = 0;
    // Worked out wide: a contract that a savegame ends on the calendar's last days, or its first, would wrap round
    // to one ending within the week, or to one running for ever.
    const std::int64_t ende = std::int64_t{m_u32DatumBis} + (m_bVereinOption ? 365 : 0);
    // Nobody pays for a contract that ends within a week.
    if (ende - 7 < std::int64_t{tag}) return;
    const CSpieler* const spieler = Finde<CSpieler>(m_i32SpielerId);
    const std::int32_t tausender = static_cast<std::int32_t>((spieler ? spieler->GetMarktwert(true, 0) : 0) / 1000);
    const int finanzstufe = kaeufer ? kaeufer->FinanzStufe() : 3;
    const std::int32_t prozent = m_i32SpielerId % 21 + (5 * finanzstufe + 30) * 2;
    const std::int32_t wert = Auf32(std::int64_t{prozent} * tausender / 100 * 1000);
    fixeAbloese = static_cast<std::int32_t>(m_u32FixeAbloese);
    if (fixeAbloese > 0) {
        betrag = std::min(wert, fixeAbloese);
    } else {
        fixeAbloese = -1;
        betrag = wert;
    }
}

// Filling and changing

void CSpielerVertrag::PruefeAltenVerein() {
    if (m_i32AlterVerein != -1) return;
    m_bIstLeihe = false;
    m_u32Nachzahlung = 0;
}

void CSpielerVertrag::SetVertragsdaten(const SVertragsdaten& d, std::int32_t alterVereinId) {
    m_u32Abschlussdatum = d.abschlussdatum;
    m_u32DatumBis = d.datumBis;
    m_u32Grundgehalt = d.grundgehalt;
    m_u32Handgeld = d.handgeld;
    m_u32Hauptzahlung = d.hauptzahlung;
    m_u32Nachzahlung = d.nachzahlung;
    m_i32SpielerId = d.spielerId;
    m_i32TeamId = d.teamId;
    m_u32FixeAbloese = d.fixeAbloese;
    m_u32PunktPraemie = d.punktPraemie;
    m_u32AuflaufPraemie = d.auflaufPraemie;
    m_u8AnschlussVertrag = d.anschlussVertrag;
    m_i8Zufriedenheit = d.zufriedenheit;
    m_u8Vertragsende = d.vertragsende;
    m_u8LigaTyp = d.ligaTyp;
    m_u8VertragsVerlaengerung = d.vertragsVerlaengerung;
    m_bVereinOption = d.vereinOption;
    m_bSpielerOption = d.spielerOption;
    m_bStammplatz = d.stammplatz;
    m_bIstLeihe = d.istLeihe;
    m_i8Abloesezusatz = d.abloesezusatz;
    m_i8Abloeseraten = d.abloeseraten;
    m_i32AlterVerein = alterVereinId;
    m_u8AnzahlSpiele = 0;
    PruefeAltenVerein();
    if (g_Sync.server) m_u64Maske |= (std::uint64_t{1} << kAnzahlFelder) - 1;
    MarkChanged();
}

void CSpielerVertrag::SetVertragsdaten(NVerhandlung::CVertrag& angebot) {
    using namespace NVerhandlung;
    const auto wert = [&angebot](KlauselTyp klausel) { return angebot.GetWert(klausel, -1); };
    m_u32Abschlussdatum = HeuteTag();
    m_i32SpielerId = angebot.GetSpielerId();
    m_i32TeamId = angebot.GetTeamId();
    m_i8Zufriedenheit = static_cast<std::int8_t>(angebot.GetZufriedenheit());
    m_u32DatumAb = angebot.GetDatumAb();
    m_u32DatumBis = angebot.GetDatumBis();
    m_u32Grundgehalt = static_cast<std::uint32_t>(wert(KLAUSEL_GRUNDGEHALT));
    m_u32AuflaufPraemie = static_cast<std::uint32_t>(wert(KLAUSEL_AUFLAUFPRAEMIE));
    m_u32PunktPraemie = static_cast<std::uint32_t>(wert(KLAUSEL_PUNKTPRAEMIE));
    m_u32Handgeld = static_cast<std::uint32_t>(wert(KLAUSEL_HANDGELD)) + angebot.GetExtrasSumme();
    m_u32FixeAbloese = static_cast<std::uint32_t>(wert(KLAUSEL_FIXEABLOESE));
    m_u8Vertragsende = static_cast<VertragsEnde>(wert(KLAUSEL_VERTRAGSENDE));
    m_bStammplatz = wert(KLAUSEL_STAMMPLATZ) != 0;
    m_u8AnschlussVertrag = static_cast<std::uint8_t>(wert(KLAUSEL_ANSCHLUSSVERTRAG));
    m_u8VertragsVerlaengerung = static_cast<std::uint8_t>(wert(KLAUSEL_VERTRAGSVERLAENGERUNG));
    if (angebot.IstLeihe()) {
        m_bSpielerOption = false;
        m_bVereinOption = angebot.GetArt() == CVertrag::kLeiheMitKaufoption;
    } else {
        m_bSpielerOption = wert(KLAUSEL_SPIELEROPTION) != 0;
        m_bVereinOption = wert(KLAUSEL_VEREINOPTION) != 0;
    }
    m_u8LigaTyp = kOhneLiga;
    m_i32AlterVerein = -1;
    m_u32Hauptzahlung = 0;
    m_u32Nachzahlung = 0;
    m_u8AnzahlSpiele = 0;
    PruefeAltenVerein();
    if (g_Sync.server) m_u64Maske |= (std::uint64_t{1} << kAnzahlFelder) - 1;
    MarkChanged();
}

void CSpielerVertrag::ResetOptionen() {
    if (m_bSpielerOption) SetSpielerOption(false);
    if (m_bVereinOption) SetVereinOption(false);
    if (m_u8VertragsVerlaengerung) Setze(m_u8VertragsVerlaengerung, 0, Feld::VertragsVerlaengerung);
    if (m_u8AnschlussVertrag) Setze(m_u8AnschlussVertrag, 0, Feld::AnschlussVertrag);
}

std::optional<std::uint32_t> CSpielerVertrag::VerlaengertesEnde(int saisons) const {
    // A front end may send any number of seasons: the year is worked out wide, and one past the calendar refused.
    const std::int64_t jahr = std::int64_t{GetSaisonjahr(CDatum::AusJulianisch(m_u32DatumBis - 1))} + saisons + 1;
    if (jahr > NArchiv::kLetztesJahr) return std::nullopt;
    return DreissigsterJuni(static_cast<int>(jahr));
}

bool CSpielerVertrag::Verlaengere(int saisons) {
    const std::optional<std::uint32_t> ende = VerlaengertesEnde(saisons);
    if (!ende) return false;
    m_u32DatumBis = *ende;
    MarkChanged(Feld::DatumBis);
    return true;
}

std::uint32_t CSpielerVertrag::SpaetestesEndeOhneVerhandlung(std::uint32_t heute) {
    constexpr int kLaengsteLaufzeit = 3;
    return DreissigsterJuni(GetSaisonjahr(CDatum::AusJulianisch(heute)) + 1 + kLaengsteLaufzeit);
}

// Records

auto CSpielerVertrag::Bools() {
    return Bits<std::uint8_t>(Bit<1>(m_bSpielerOption), Bit<1>(m_bVereinOption), Bit<1>(m_bIstLeihe),
                              Bit<1>(m_bStammplatz), Luecke<4>());
}

template <class Archiv>
void CSpielerVertrag::Felder(Archiv& a, bool mitAbloeseklauseln) {
    a.Tag(SpielstandTag::SpielerVertrag);
    a(m_i32Id, Bools(), m_i8Zufriedenheit, m_u8Vertragsende, m_u8LigaTyp, m_u8AnzahlSpiele, m_u8AnschlussVertrag,
      m_u8VertragsVerlaengerung, Fuellung(1), m_i32SpielerId, m_i32TeamId, m_i32AlterVerein, m_u32Grundgehalt,
      m_u32PunktPraemie, m_u32AuflaufPraemie, m_u32FixeAbloese, m_u32Handgeld, m_u32Hauptzahlung, m_u32Nachzahlung,
      m_u32Abschlussdatum, m_u32DatumAb, m_u32DatumBis);
    if (mitAbloeseklauseln) a(m_i8Abloesezusatz, m_i8Abloeseraten, Fuellung(2));
}

template <class Archiv>
void CSpielerVertrag::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::SpielerVertrag);
    a.Maske(m_u64Maske);
    a(Fuellung(4));
    if (a.Hat(Feld::Bools)) a(Bools());
    a.Wenn(Feld::Zufriedenheit, m_i8Zufriedenheit);
    a.Wenn(Feld::Vertragsende, m_u8Vertragsende);
    a.Wenn(Feld::LigaTyp, m_u8LigaTyp);
    a.Wenn(Feld::AnzahlSpiele, m_u8AnzahlSpiele);
    a.Wenn(Feld::AnschlussVertrag, m_u8AnschlussVertrag);
    a.Wenn(Feld::VertragsVerlaengerung, m_u8VertragsVerlaengerung);
    a.Wenn(Feld::Spieler, m_i32SpielerId);
    a.Wenn(Feld::Team, m_i32TeamId);
    a.Wenn(Feld::AlterVerein, m_i32AlterVerein);
    a.Wenn(Feld::Grundgehalt, m_u32Grundgehalt);
    a.Wenn(Feld::PunktPraemie, m_u32PunktPraemie);
    a.Wenn(Feld::AuflaufPraemie, m_u32AuflaufPraemie);
    a.Wenn(Feld::FixeAbloese, m_u32FixeAbloese);
    a.Wenn(Feld::Handgeld, m_u32Handgeld);
    a.Wenn(Feld::Hauptzahlung, m_u32Hauptzahlung);
    a.Wenn(Feld::Nachzahlung, m_u32Nachzahlung);
    a.Wenn(Feld::Abschlussdatum, m_u32Abschlussdatum);
    a.Wenn(Feld::DatumAb, m_u32DatumAb);
    a.Wenn(Feld::DatumBis, m_u32DatumBis);
    a.Wenn(Feld::Abloesezusatz, m_i8Abloesezusatz);
    a.Wenn(Feld::Abloeseraten, m_i8Abloeseraten);
}

void CSpielerVertrag::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a, true);
    VollGeschrieben(spielstand);
}

void CSpielerVertrag::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a, AbVersion(a, VERSION_MIT_ABLOESEKLAUSELN));
    if (!a.Ok()) return;
    PruefeAltenVerein();
    PropertySystem().Register(PROPERTY_NAME, this, m_i32Id);
}

void CSpielerVertrag::PackData(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Aenderungen(a);
}

void CSpielerVertrag::UnpackData(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Aenderungen(a);
    // A change may take the old club away, as a record may lack it: a loan without one is none, as on a load.
    if (a.Ok()) PruefeAltenVerein();
}

void CSpielerVertrag::Describe(NPropertySystem::CSenke& s) const {
    s("m_i32Id:number#Vertrags ID", m_i32Id);
    s("m_i8Zufriedenheit:number", m_i8Zufriedenheit);
    s("m_u8Vertragsende:unsigned#NVerhandlung::VertragsEnde", m_u8Vertragsende);
    s("m_u8LigaTyp:number(unsigned)", m_u8LigaTyp);
    s("m_u8AnzahlSpiele:number(unsigned)", m_u8AnzahlSpiele);
    s("m_u8AnschlussVertrag:number(unsigned)", m_u8AnschlussVertrag);
    s("m_u8VertragsVerlaengerung:number(unsigned)", m_u8VertragsVerlaengerung);
    s("m_i32SpielerId:number", m_i32SpielerId);
    s("m_i32TeamId:number", m_i32TeamId);
    s("m_i32AlterVerein:number", m_i32AlterVerein);
    s("m_u32Grundgehalt:number(unsigned)", m_u32Grundgehalt);
    s("m_u32PunktPraemie:number(unsigned)", m_u32PunktPraemie);
    s("m_u32AuflaufPraemie:number(unsigned)", m_u32AuflaufPraemie);
    s("m_u32FixeAbloese:number(unsigned)", m_u32FixeAbloese);
    s("m_u32Handgeld:number(unsigned)", m_u32Handgeld);
    s("m_u32Hauptzahlung:number(unsigned)", m_u32Hauptzahlung);
    s("m_u32Nachzahlung:number(unsigned)", m_u32Nachzahlung);
    s("m_u32Abschlussdatum:number(unsigned)#Julian Date", m_u32Abschlussdatum);
    s("m_u32DatumAb:number(unsigned)#Julian Date", m_u32DatumAb);
    s("m_u32DatumBis:number(unsigned)#Julian Date", m_u32DatumBis);
    const std::uint8_t bools =
        static_cast<std::uint8_t>(m_bSpielerOption | m_bVereinOption << 1 | m_bIstLeihe << 2 | m_bStammplatz << 3);
    s("m_stBools:bitfield(m_bSpielerOption:1,m_bVereinOption:1,m_bIstLeihe:1,m_bStammplatz:1)", bools);
}
