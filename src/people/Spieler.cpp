/*
 * Moves a player's record between memory and a stream, ties him into the game's registries and
 * takes him out again, and describes his fields to the property system. Reading and writing share
 * one set of templates, so the order of fields is stated once for both directions: Load and Save
 * run Felder for the whole record, while LoadDelta and SaveDelta run Aenderungen for the groups
 * marked in m_u64Maske. Values worked out from the record, such as position strengths and match
 * practice, are not in it and are rebuilt after reading. Both constructors end in MeldeAn, which
 * needs his ID and country; the destructor undoes the links through LoeseVerbindungen.
 */
#include "people/Spieler.h"

#include "contracts/SpielerVertrag.h"
#include "contracts/TransferLogik.h"
#include "contracts/Transfermarkt.h"
#include "economy/Spielstandversion.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "people/Deskriptor.h"
#include "people/SpielerSperre.h"
#include "people/Verletzung.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Team.h"
#include "world/Land.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

constexpr const char* kMuster = "Velka.Backend.%s.CSpieler.ID_%d";

/// Savegames before this one kept the former character byte at the head of the member block.
constexpr std::uint32_t kVersionNeuerBlock = 6000010;

/// Plain fields, each held in memory as the savegame holds it (a number, an array of numbers, or a record of numbers
/// that follow one another without a gap): read as one block and copied in, written one by one. A player's record is
/// read with every load, and most of its fields come in such runs. A damaged stream leaves them as they were.
template <class Archiv, class... T>
void AmStueck(Archiv& a, T&... felder) {
    // The bytes are copied over the fields unseen, which the language allows only for trivially
    // copyable types. A bool is shut out because a byte other than 0 or 1 would not be a valid
    // value for it.
    static_assert(((std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>)&&...));
    if constexpr (Archiv::LIEST) {
        // The sizes are summed without any gap, so a gap in the record has to be passed as a field
        // of its own. The run from m_stMoral to m_stContract, for example, takes 4 + 10 + 1 + 16 +
        // 36 = 67 bytes.
        std::array<std::uint8_t, (sizeof(T) + ...)> bytes;
        a.Bytes(bytes.data(), bytes.size());
        // Checked before the first copy, so that a run is taken over whole or not at all.
        if (!a.Ok()) return;
        // The copies below are joined by the comma operator, which runs them from left to right;
        // each field therefore takes its bytes from where the one before it ended.
        const std::uint8_t* stelle = bytes.data();
        ((std::memcpy(&felder, stelle, sizeof(T)), stelle += sizeof(T)), ...);
    } else {
        a(felder...);
    }
}

} // namespace

template <class Archiv>
void Felder(Archiv& a, SVerletzungsEintrag& eintrag) {
    a(eintrag.typ, eintrag.datum);
}

template <class Archiv>
void Felder(Archiv& a, SDisziplinarVerstoss& verstoss) {
    // By the widths that Describe announces, 4 + 4 + 12 + 1 = 21 bytes come before the filler,
    // whose 3 bytes bring eGrad to byte 24.
    a(verstoss.eVerstoss, verstoss.eKarte, verstoss.datum, verstoss.bIstAktuell, Fuellung(3), verstoss.eGrad,
      verstoss.iSpiele, verstoss.iGeldstrafe, verstoss.iSpielerId);
}

template <class Archiv>
void Felder(Archiv& a, SSpielerSaisonstatistik& statistik) {
    a(statistik.m_ucEinsaetzeDieseSaison, statistik.m_ucMoeglicheEinsaetzeDieseSaison, statistik.m_ucToreDieseSaison,
      statistik.m_ucTorvorlagenDieseSaison, statistik.m_ucEinwechslungenDieseSaison,
      statistik.m_ucAuswechslungenDieseSaison);
}

template <class Archiv>
void CSpieler::SSonstigeEigenschaften::Felder(Archiv& a) {
    // Four bytes in memory become two in the record, so this group cannot go through AmStueck. The
    // setters keep each value within its bits: the talent is clamped to 0..15, zeal is masked to
    // three bits, the other two to two bits.
    a(Bits<std::uint8_t>(Bit<4>(Talent), Bit<3>(Trainingseifer)),
      Bits<std::uint8_t>(Bit<2>(Konstanz), Bit<2>(Verletzungsanfaelligkeit)));
}

template <class Archiv>
void CSpieler::SMoral::Felder(Archiv& a) {
    // Block writes through this list but reads by copying bytes straight onto the struct, so the
    // order here and the order of declaration must stay the same. That holds for the physical
    // values, injury, contract, season's counts and experience too.
    a(m_i8TrainerVerhaeltnis, m_u8SportlicheMoral, m_u8VertraglicheMoral, m_u8PrivateMoral);
}

template <class Archiv>
void CSpieler::SPhysics::Felder(Archiv& a) {
    a(m_u8Form, m_u8Kondition, m_u8Frische, m_u8KonditionVorwoche, m_u8FormVorwoche, m_u8FrischeVorwoche,
      m_u8FitnessVorwoche, m_u8AlteForm, m_u8StaerkeVorwoche, m_u8Motivation);
}

template <class Archiv>
void CSpieler::SInjury::Felder(Archiv& a) {
    a(m_u8AusfallzeitSaisonGesamt, m_u8DauerLetzteVerletzung, m_u16Ausfallzeit, m_u32DatumLetzteSchwereVerletzung,
      m_u32DatumEndeLetzterVerletzung, m_eLetzteVerletzung);
}

template <class Archiv>
void CSpieler::SContract::Felder(Archiv& a) {
    a(m_i32TeamId, m_i32VertragHauptId, m_i32VertragLeiheId, m_i32VertragNachfolgeId, m_i32VerhandlungsId,
      m_u32AngestelltSeit, m_u32ZuletztBezahlteAbloese, m_f32StaerkeBeiVereinseintritt,
      m_eSpielerQualitaetBeiVereinseintritt);
}

template <class Archiv>
void CSpieler::SAusnahmestaerken::Felder(Archiv& a) {
    // Three bits hold 0 to 7, the range to which the setters mask each of these strengths.
    a(Bits<std::uint8_t>(Bit<3>(Kreativitaet), Bit<3>(Instinkt)), Bits<std::uint8_t>(Bit<3>(Praesenz)));
}

template <class Archiv>
void CSpieler::SFormKriseOderLauf::Felder(Archiv& a) {
    // One duration serves both phases, and the bit beside it says whether it counts a crisis or a
    // run. Seven bits hold up to 127. With the filler and the word for the reason, the group takes
    // 1 + 3 + 4 = 8 bytes.
    a(Bits<std::uint8_t>(Bit<7>(Dauer), Bit<1>(FormKrise)), Fuellung(3), Bits<std::uint32_t>(Bit<6>(Grund)));
}

template <class Archiv>
void CSpieler::SLetzterEinsatz::Felder(Archiv& a) {
    // Ten bits hold a grade up to 1023 and seven bits up to 127 minutes; with the filler byte the
    // group takes four bytes.
    a(Bits<std::uint16_t>(Bit<10>(Note)), Bits<std::uint8_t>(Bit<7>(Minuten), Bit<1>(Tor)), Fuellung(1));
}

template <class Archiv>
void CSpieler::SExperience::Felder(Archiv& a) {
    a(m_u8InternationaleErfahrung, m_u8MeisterschaftskampfErfahrung, m_u8AufstiegskampfErfahrung,
      m_u8AbstiegskampfErfahrung, m_f32LigaspielErfahrung);
}

template <class Archiv>
void CSpieler::Flags(Archiv& a) {
    // Of the 64 bits in memory only the lowest 40 travel, so a flag at bit 40 or above would be
    // lost unless kFlagBytes grew, and with it the record's layout.
    std::array<std::uint8_t, kFlagBytes> bytes{};
    // Runs only when writing and puts the lowest eight bits first, whatever the machine's byte
    // order. DarfWechseln is bit 21, so it lands in byte 2 as bit 5.
    for (std::size_t i = 0; !Archiv::LIEST && i < kFlagBytes; ++i)
        bytes[i] = static_cast<std::uint8_t>(m_tBools >> 8 * i);
    a(bytes);
    // Leaves before the flags are cleared, so a failed read keeps the ones he had.
    if (!Archiv::LIEST || !a.Ok()) return;
    m_tBools = 0;
    // Each byte is widened to 64 bits before the shift: the last one moves by 32, which is too far
    // for the int that it would otherwise become.
    for (std::size_t i = 0; i < kFlagBytes; ++i) m_tBools |= std::uint64_t{bytes[i]} << 8 * i;
}

template <class Archiv>
void CSpieler::Block(Archiv& a, bool altesFormat) {
    // The records read in runs below hold their fields in memory as their Felder list them, without a gap.
    static_assert(sizeof(SMoral) == 4 && offsetof(SMoral, m_u8PrivateMoral) == 3);
    // These checks pin the size and chosen offsets, not each field. Two neighbouring bytes swaped
    // in the struct alone would still compile and then be read into each other's place.
    static_assert(sizeof(SPhysics) == 10 && offsetof(SPhysics, m_u8Motivation) == 9);
    static_assert(sizeof(SInjury) == 16 && offsetof(SInjury, m_u16Ausfallzeit) == 2 &&
                  offsetof(SInjury, m_u32DatumLetzteSchwereVerletzung) == 4 &&
                  offsetof(SInjury, m_u32DatumEndeLetzterVerletzung) == 8 &&
                  offsetof(SInjury, m_eLetzteVerletzung) == 12);
    // Nine values of four bytes each; any further member changes the size and stops the build
    // here.
    static_assert(sizeof(SContract) == 36 && offsetof(SContract, m_u32AngestelltSeit) == 20 &&
                  offsetof(SContract, m_f32StaerkeBeiVereinseintritt) == 28 &&
                  offsetof(SContract, m_eSpielerQualitaetBeiVereinseintritt) == 32);
    static_assert(sizeof(SSpielerSaisonstatistik) == 6 &&
                  offsetof(SSpielerSaisonstatistik, m_ucAuswechslungenDieseSaison) == 5);
    static_assert(sizeof(SExperience) == 8 && offsetof(SExperience, m_f32LigaspielErfahrung) == 4);
    // Zeros when written, passed over when read, as a padding of two bytes.
    std::array<std::uint8_t, 2> luecke{};
    // Both layouts bring the strength history to byte 56 of the block. The old one has 1 + 50 + 1
    // + 4 bytes before it, the new one 50 + 4 + 2, so everything from the history on is read the
    // same way for both.
    if (altesFormat) {
        a(Fuellung(1));
        a(m_u8NotenAnzahl, m_u8WochenNichtGespielt, m_u8Rueckennummer, m_u8WochenInterneSperre,
          m_u8AnzahlEinberufungenZumNationalteam, m_u8Mannschaftsteil, m_au8Einsatz, m_au8FormLetzte12Wochen);
        a(Fuellung(1));
        a(m_i16ObjektivePunkteFuerNeuzugang, m_u16Note, m_afStaerkeLetzte5Jahre);
    } else {
        AmStueck(a, m_u8NotenAnzahl, m_u8WochenNichtGespielt, m_u8Rueckennummer, m_u8WochenInterneSperre,
                 m_u8AnzahlEinberufungenZumNationalteam, m_u8Mannschaftsteil, m_au8Einsatz, m_au8FormLetzte12Wochen,
                 m_i16ObjektivePunkteFuerNeuzugang, m_u16Note, luecke, m_afStaerkeLetzte5Jahre);
    }
    a(m_stDisziplinarVerstoss);
    Flags(a);
    // The promise has the byte after the physical values, which files from before it hold as 0.
    AmStueck(a, m_stMoral, m_stPhysics, m_u8Versprechen, m_stInjury, m_stContract);
    // His standing to his contract is one of the judgement's codes, which a front end shows by its text.
    if (a.Ok()) a.Pruefe(m_stPhysics.InGrenzen() && m_stContract.LageBekannt());
    // These groups are packed into bits and so are read field by field. The filler rounds the two
    // bytes of the first up to four.
    a(m_stAusnahmestaerken, Fuellung(2), m_stFormKriseOderLauf, m_stLetzterEinsatz);
    // The six season counts and the two bytes of the gap make eight, which puts the experience,
    // with its float, on a multiple of four.
    AmStueck(a, m_strStatistikDieseSaison, luecke, m_stExperience, m_stStrength);
}

// GetAlter reads these copies and takes one year off before the birthday. Born on day 200 of 1980,
// he is 24 on day 199 of 2005 and 25 the day after. Without this call a changed birth date would
// leave him at his old age.
void CSpieler::GeburtsdatumGesetzt() {
    m_i16Jahrgang = GetGeburtsjahr();
    m_i16Geburtstag = GetGeburtstagImJahr();
}

template <class Archiv>
void CSpieler::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Spieler);
    // Stops before the person's part touches the stream or any of his fields when the tag could
    // not be read.
    if (!a.Ok()) return;
    if constexpr (Archiv::LIEST) {
        CPerson::Load(a.Strom());
        // The record may carry another ID than the one he was made with, and his lookups in the
        // side tables, as well as GetId, go by this copy.
        m_iSpielerId = m_iId;
    } else
        CPerson::Save(a.Strom());
    AussehenFelder(a);
    a(m_u32Kuenstlername, m_u8StarkerFuss, m_u8Dopingbereitschaft, m_stSonstigeEigenschaften);
    // The weekly work reads the copy, not the record's field, so it has to follow every read just
    // as it follows SetKonstanz.
    if constexpr (Archiv::LIEST) m_u8Konstanz = m_stSonstigeEigenschaften.Konstanz;
    Block(a, !AbVersion(a, kVersionNeuerBlock));
    a(m_mapBeziehungen, m_mapFaehigkeiten, m_mapFaehigkeitFortschritt, m_mapDatumswerte, m_vecNationalitaeten,
      m_vecSperren, m_vecReserviert, m_vecVerletzungsHistorie);
}

// Writes or reads the mask and then only the groups whose bit is set in it. The order of the lines
// is the order in the stream and differs from the order of Feld, so a line moved here changes the
// format even though the bits stay the same.
template <class Archiv>
void CSpieler::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::Spieler);
    if (!a.Ok()) return;
    // When reading, this replaces his own mask with the sender's, and the conditions below then
    // pick the same groups that were written.
    a.Maske(m_u64Maske);
    a(Fuellung(4));
    a.Wenn(Feld::NotenAnzahl, m_u8NotenAnzahl);
    a.Wenn(Feld::WochenNichtGespielt, m_u8WochenNichtGespielt);
    a.Wenn(Feld::Rueckennummer, m_u8Rueckennummer);
    a.Wenn(Feld::WochenInterneSperre, m_u8WochenInterneSperre);
    a.Wenn(Feld::Einberufungen, m_u8AnzahlEinberufungenZumNationalteam);
    a.Wenn(Feld::Mannschaftsteil, m_u8Mannschaftsteil);
    a.Wenn(Feld::Einsatz, m_au8Einsatz);
    a.Wenn(Feld::FormVerlauf, m_au8FormLetzte12Wochen);
    a.Wenn(Feld::ObjektivePunkte, m_i16ObjektivePunkteFuerNeuzugang);
    a.Wenn(Feld::Note, m_u16Note);
    // This bit covers only the spare bytes. What his strength is made of travels as skills and
    // exceptional strengths, and its history has the bit StaerkeVerlauf.
    a.Wenn(Feld::Staerke, m_stStrength);
    a.Wenn(Feld::Verstoss, m_stDisziplinarVerstoss);
    if (a.Hat(Feld::Flags)) Flags(a);
    a.Wenn(Feld::Moral, m_stMoral);
    // Spelled out instead of using Wenn, so that the limits are checked only when the group has
    // come with these changes and was read in full.
    if (a.Hat(Feld::Physis)) {
        a(m_stPhysics);
        if (a.Ok()) a.Pruefe(m_stPhysics.InGrenzen());
    }
    a.Wenn(Feld::Verletzung, m_stInjury);
    if (a.Hat(Feld::Vertrag)) {
        a(m_stContract);
        if (a.Ok()) a.Pruefe(m_stContract.LageBekannt());
    }
    a.Wenn(Feld::Ausnahmestaerken, m_stAusnahmestaerken);
    a.Wenn(Feld::FormPhase, m_stFormKriseOderLauf);
    a.Wenn(Feld::LetzterEinsatz, m_stLetzterEinsatz);
    a.Wenn(Feld::Saisonstatistik, m_strStatistikDieseSaison);
    a.Wenn(Feld::Erfahrung, m_stExperience);
    a.Wenn(Feld::StaerkeVerlauf, m_afStaerkeLetzte5Jahre);
    // Only the skills changed since the last sending travel, not all of them.
    if (a.Hat(Feld::Faehigkeiten)) {
        a(m_mapFaehigkeitAenderungen);
        if constexpr (Archiv::LIEST) {
            // Enters the values directly, without SetFaehigkeit, so the position strengths are
            // stale until LoadDelta rebuilds them.
            for (const auto& [faehigkeit, wert] : m_mapFaehigkeitAenderungen) m_mapFaehigkeiten.Set(faehigkeit, wert);
        } else {
            // Once written, a change is forgotten here; otherwise the next sending that holds any
            // skill would repeat it.
            m_mapFaehigkeitAenderungen.clear();
        }
    }
    a.Wenn(Feld::Sperren, m_vecSperren);
    a.Wenn(Feld::Reserviert, m_vecReserviert);
    a.Wenn(Feld::Nationalitaeten, m_vecNationalitaeten);
    a.Wenn(Feld::VerletzungsHistorie, m_vecVerletzungsHistorie);
    a.Wenn(Feld::Fortschritt, m_mapFaehigkeitFortschritt);
    a.Wenn(Feld::Beziehungen, m_mapBeziehungen);
    a.Wenn(Feld::Datumswerte, m_mapDatumswerte);
}

CSpieler::CSpieler() {
    SetAngestelltSeit(Heute().GetJulianisch());
    // The morales are written past their setters, so no change bit is set for them here;
    // ErzeugeImRegister marks a new player as changed afterwards.
    m_stMoral.m_u8SportlicheMoral = static_cast<std::uint8_t>(95 + Zufall(11));
    m_stMoral.m_u8VertraglicheMoral = static_cast<std::uint8_t>(95 + Zufall(11));
    m_stMoral.m_u8PrivateMoral = static_cast<std::uint8_t>(95 + Zufall(11));
    m_stContract.m_eSpielerQualitaetBeiVereinseintritt = Vertragslage::Zufrieden;
    MeldeAn();
}

CSpieler::CSpieler(CSpielstand* spielstand) : CPerson(SWirdGeladen{}) {
    // Must come before MeldeAn: the country and the ID under which he is entered are known only
    // from the record.
    Load(spielstand);
    MeldeAn();
}

void CSpieler::MeldeAn() {
    // A player may have no country; he is then missing from every country's list but is still
    // registered under his ID.
    if (CLand* land = GetLandObjekt()) land->AddSpieler(m_iSpielerId);
    PropertySystem().Register(kMuster, this, m_iSpielerId);
}

// A count and not a switch, so that of two nested CGanzeWeltGeht the inner one's end does not
// bring the unlinking back. Each thread has its own, so players removed on another thread are
// still unlinked.
thread_local int CSpieler::s_iGanzeWeltGeht = 0;

CSpieler::~CSpieler() {
    // Told in either case, even when the whole world goes and the links are left alone.
    CKader::SpielerGeht(m_iId);
    if (s_iGanzeWeltGeht == 0) LoeseVerbindungen();
}

// Undoes by ID what others hold about him. It runs from the destructor while his members still
// exist, since it needs his country, his suspensions and his contracts.
void CSpieler::LoeseVerbindungen() {
    if (CLand* land = GetLandObjekt()) {
        for (const KaderTyp art : {KaderTyp::Nationalteam, KaderTyp::U21}) {
            CTeam* team = land->GetNationalTeam(art);
            if (team && team->EnthaeltSpieler(m_iSpielerId)) team->RemoveSpieler(this, false);
        }
        land->RemoveSpieler(m_iSpielerId);
    }
    CLogik* logik = GetLogik();
    // The ID is fetched first, as both the injury itself and the entry that leads from him to it
    // have to go; -1 stands for no injury.
    if (const std::int32_t verletzung = logik->GetVerletzungDesSpielers(m_iSpielerId); verletzung != -1) {
        Verwaltung<CVerletzung>().Remove(verletzung);
        logik->EntferneVerletzungDesSpielers(m_iSpielerId);
    }
    // A client leaves the statistic alone, just as GetStatistikSpielerEwig creates none there.
    if (!g_Sync.client) CStatistikManager::Instance()->RemoveStatistik(StatistikTyp::SpielerEwig, m_iSpielerId);

    // What only he used goes with him; records of the past keep his ID, which then finds nobody.
    for (const std::int32_t sperre : std::exchange(m_vecSperren, {})) Verwaltung<CSpielerSperre>().Remove(sperre);
    LoescheVertraege();
    // In these three tables -1 means no link, and a player without one is not written to.
    if (logik->GetNationalteamDesSpielers(m_iSpielerId) != -1) logik->SetNationalteamDesSpielers(m_iSpielerId, -1);
    if (logik->GetBeraterDesSpielers(m_iSpielerId) != -1) logik->SetBeraterDesSpielers(m_iSpielerId, -1);
    if (logik->GetEntlassenVon(m_iSpielerId) != -1) logik->SetEntlassenVon(m_iSpielerId, -1);
    logik->Transfermarkt().VergissSpieler(m_iSpielerId);
    CTransferLogik::Instance()->EntferneAnfragen(m_iSpielerId);
}

CSpieler* CSpieler::ErzeugeImRegister() {
    // The registry takes ownership of the new player; callers get a plain pointer that they must
    // not delete.
    CSpieler* spieler = Verwaltung<CSpieler>().AddNew(std::make_unique<CSpieler>());
    spieler->MarkChanged();
    return spieler;
}

void CSpieler::LadeAlle(CSpielstand* spielstand) {
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CSpieler>().Load(spielstand);
    // Each suspension is made for one player and listed by him once. Listed twice, it would be served twice over, and
    // the player who goes would take another's suspension with him.
    CLeser a(spielstand);
    // If reading has failed already, the lists may be incomplete and the check below would say
    // nothing.
    if (!a.Ok()) return;
    // Gathered over all players, so that an ID listed twice by one player and one shared by two
    // are both found.
    std::vector<std::int32_t> sperren;
    for (const CSpieler* spieler : Verwaltung<CSpieler>())
        sperren.insert(sperren.end(), spieler->m_vecSperren.begin(), spieler->m_vecSperren.end());
    // Sorting brings equal IDs side by side, where one pass finds them: lists of 4, 9 and 7, 4
    // become 4, 4, 7, 9, and the check fails on the pair of fours.
    std::sort(sperren.begin(), sperren.end());
    a.Pruefe(std::adjacent_find(sperren.begin(), sperren.end()) == sperren.end());
}

void CSpieler::OnRegister(std::int32_t) {
    CStatistikManager::Instance()->CreateStatistik(StatistikTyp::SpielerEwig, m_iSpielerId);
}

// Creates the statistic when he has none, although the method is const, so a mere look at him can
// add one.
CStatistikSpielerEwig* CSpieler::GetStatistikSpielerEwig() const {
    if (auto* statistik = FindeStatistik<CStatistikSpielerEwig>(m_iSpielerId)) return statistik;
    // A client never makes one itself, so callers there must be ready for null.
    if (g_Sync.client) return nullptr;
    auto* statistik = static_cast<CStatistikSpielerEwig*>(
        CStatistikManager::Instance()->CreateStatistik(StatistikTyp::SpielerEwig, m_iSpielerId));
    // A career first looked at while he is at a club begins with that club.
    if (statistik && GetVereinId() != -1) statistik->AktualisiereStation();
    return statistik;
}

IStatistikSpielerEwig* CSpieler::GetStatistik() const { return GetStatistikSpielerEwig(); }

void CSpieler::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CSpieler::Load(CSpielstand* spielstand) {
    // A client takes a whole record, his part of the team and his team with it, into the player it holds under that
    // ID: the squad of his team before lists its forwards anew. A squad that lists him under another team ID keeps no
    // list of its forwards.
    const std::int32_t teamVorher = m_stContract.m_i32TeamId;
    CLeser a(spielstand);
    Felder(a);
    // Called before the test for a failed stream, because his team or his part of the team may
    // have been replaced before the failure.
    VergissStuermerDesKaders(teamVorher);
    if (!a.Ok()) return;
    // The days have to be in order and free of repeats before ZaehleSpielpraxis sums their points,
    // or a day held twice would count twice.
    OrdneDatumswerte();
    BerechnePositionsstaerken();
    ZaehleSpielpraxis();
    // Cleared last, so that neither the record just read nor anything marked by the steps above
    // goes out as a change of his.
    m_u64Maske = 0;
}

void CSpieler::SaveDelta(CSpielstand* spielstand) {
    // Has to run before the mask is written: it derives his part of the team from his skills, and
    // a change of that must still make it into this sending.
    BerechnePositionsstaerken();
    CSchreiber a(spielstand);
    Aenderungen(a);
    m_u64Maske = 0;
}

void CSpieler::LoadDelta(CSpielstand* spielstand) {
    // The changes may hold his part of the team and his team: the squads of his team before and after list their
    // forwards anew.
    const std::int32_t teamVorher = m_stContract.m_i32TeamId;
    CLeser a(spielstand);
    Aenderungen(a);
    VergissStuermerDesKaders(teamVorher);
    VergissStuermerDesKaders(m_stContract.m_i32TeamId);
    OrdneDatumswerte();
    BerechnePositionsstaerken();
    ZaehleSpielpraxis();
    // The mask still holds the sender's bits; left standing, they would send the same groups on
    // with his next changes.
    m_u64Maske = 0;
}

void CSpieler::Describe(NPropertySystem::CSenke& senke) const {
    // Flags is one template for reading and writing and so cannot be const. Only its writing side
    // is used below, which leaves him unchanged.
    CSpieler& ich = const_cast<CSpieler&>(*this);
    const std::u16string kuenstlername = GetKuenstlername();
    senke("Kuenstlername:string(encoding=unicode)#Kuenstlername des Spielers",
          kuenstlername.empty() ? std::u16string(u"NA") : kuenstlername);
    senke("m_u8StarkerFuss:number#Starker Fuss", m_u8StarkerFuss);
    senke("m_u8Dopingbereitschaft:number#Dopingbereitschaft", m_u8Dopingbereitschaft);
    senke("m_u32Kuenstlername:number#Key in der Namensmap der Kuenstlernamen", m_u32Kuenstlername);
    Beschreibe(senke,
               "m_stSonstigeEigenschaften:bitfield(Talent:4,Trainingseifer:3,Konstanz:2,Verletzungsanfaelligkeit:2)#"
               "Sonstige Eigentschaften",
               m_stSonstigeEigenschaften);
    // The former character byte is still announced, with no member behind it.
    senke.Bytes("m_u8Charaktereigenschaft:number(unsigned)#Charaktereigenschaft", nullptr, 0);
    senke("m_u8NotenAnzahl:number(unsigned)#Anzahl der Noten", m_u8NotenAnzahl);
    senke("m_u8WochenNichtGespielt:number(unsigned)#Anzahl der Nicht gespielten Wochen", m_u8WochenNichtGespielt);
    senke("m_u8Rueckennummer:number(unsigned)#Rueckennummer", m_u8Rueckennummer);
    senke("m_u8WochenInterneSperre:number(unsigned)#Wochen interner Sperre", m_u8WochenInterneSperre);
    senke("m_u8AnzahlEinberufungenZumNationalteam:number(unsigned)#Einberufungen zum Nationalteam",
          m_u8AnzahlEinberufungenZumNationalteam);
    senke("m_u8Mannschaftsteil:number(unsigned)#Mannschaftsteil", m_u8Mannschaftsteil);
    // The widths in these texts are in bits and must follow the arrays: 32 entries of 8 bits make
    // 256 here, the 12 weeks of form 96, and ten floats of 32 bits 320.
    senke("m_au8Einsatz:bitfield(m_au8Einsatz:256)#Einsatz Daten", m_au8Einsatz);
    senke("m_au8FormLetzte12Wochen:bitfield(m_au8FormLetzte12Wochen:96)#Form der letzten 12 Wochen",
          m_au8FormLetzte12Wochen);
    senke("m_i16ObjektivePunkteFuerNeuzugang:number#Objektive Punkte fuer Neuzugang",
          m_i16ObjektivePunkteFuerNeuzugang);
    senke("m_u16Note:number(unsigned)#Note", m_u16Note);
    senke("m_afStaerkeLetzte5Jahre:bitfield(m_afStaerkeLetzte5Jahre:320)", m_afStaerkeLetzte5Jahre);
    Beschreibe(senke,
               "m_stDisziplinarVerstoss:bitfield(eVerstoss:32,eKarte:32,datum:96,bIstAktuell:8,eGrad:32,iSpiele:32,"
               "iGeldstrafe:32,iSpielerId:32)#Disziplinarverstoss Daten",
               m_stDisziplinarVerstoss);
    {
        // The flags are announced as the five packed bytes of the record, not as the 64-bit word
        // in memory, so they are first written to a stream of their own. The stream has to outlive
        // the call that takes its buffer, hence the block around both.
        CSpielstand strom;
        strom.OpenForNetworkPackage();
        CSchreiber a(&strom);
        ich.Flags(a);
        std::uint8_t* daten = nullptr;
        std::uint32_t groesse = 0;
        strom.GetBuffer(daten, groesse);
        // The text names 34 bits in the order of their positions, from bit 0 up; the remaining six
        // of the 40 handed over have no name in it.
        senke.Bytes("m_tBools:bitfield(m_bNeueAnzeigenstufe:1,Kreuzbandriss:1,Archillessehne:1,Knorpelschaden:1,"
                    "KannGeloeschtWerden:1,Verletzung:1,ImProbetraining:1,Abwesend:1,AbwesendNationalteam:1,"
                    "Entschaedigung:1,UserTransfer:1,SpielerWillWeg:1,SpielerAufTransfermarkt:1,Neuzugang:1,"
                    "PychoEinzelgespraech:1,PychoEinzelgespraechLetzteWoche:1,Gedopt:1,Karriereende:1,Erpresst:1,"
                    "EinberufungMoeglich:1,EinzelgespraechMitUser:1,DarfWechseln:1,Reamateurisiert:1,"
                    "DieseSaisonSchonVerletzt:1,Selbstbewusst:1,Skandalnudel:1,Selbstzweifel:1,Materialistisch:1,"
                    "Idealistisch:1,Temperamentvoll:1,Ehrgeizig:1,Loyal:1,ProfessionelleEinstellung:1,"
                    "Musterprofi:1)#Bitset",
                    daten, groesse);
    }
    Beschreibe(senke,
               "m_stMoral:bitfield(m_i8TrainerVerhaeltnis:8,m_u8SportlicheMoral:8,m_u8VertraglicheMoral:8,"
               "m_u8PrivateMoral:8)#Moral Daten",
               m_stMoral);
    Beschreibe(senke,
               "m_stPhysics:bitfield(m_u8Form:8,m_u8Kondition:8,m_u8Frische:8,m_u8KonditionVorwoche:8,"
               "m_u8FormVorwoche:8,m_u8FrischeVorwoche:8,m_u8FitnessVorwoche:8,m_u8AlteForm:8,m_u8StaerkeVorwoche:8,"
               "m_u8Motivation:8)#Bitset",
               m_stPhysics);
    Beschreibe(senke,
               "m_stInjury:bitfield(m_u8AusfallzeitSaisonGesamt:8,m_u8DauerLetzteVerletzung:8,m_u16Ausfallzeit:16,"
               "m_u32DatumLetzteSchwereVerletzung:32,m_u32DatumEndeLetzterVerletzung:32,m_eLetzteVerletzung:32)#"
               "Verletzungsdaten",
               m_stInjury);
    Beschreibe(senke,
               "m_stContract:bitfield(m_i32TeamId:32,m_i32VertragHauptId:32,m_i32VertragLeiheId:32,"
               "m_i32VertragNachfolgeId:32,m_i32VerhandlungsId:32,m_u32AngestelltSeit:32,"
               "m_u32ZuletztBezahlteAbloese:32,m_f32StaerkeBeiVereinseintritt:32,"
               "m_eSpielerQualitaetBeiVereinseintritt:32)#Vertragsdaten",
               m_stContract);
    Beschreibe(senke, "m_stAusnahmestaerken:bitfield(Kreativitaet:3,Instinkt:3,Praesenz:3)#Ausnahmestaerkendaten",
               m_stAusnahmestaerken);
    Beschreibe(senke, "m_stFormKriseOderLauf:bitfield(Dauer:7,FormKrise:1,Grund:6)#Bitset", m_stFormKriseOderLauf);
    Beschreibe(senke, "m_stLetzterEinsatz:bitfield(Note:10,Minuten:7,Tor:1)#Letzer Einsatz Daten", m_stLetzterEinsatz);
    Beschreibe(senke,
               "m_strStatistikDieseSaison:bitfield(m_ucEinsaetzeDieseSaison:8,m_ucMoeglicheEinsaetzeDieseSaison:8,"
               "m_ucToreDieseSaison:8,m_ucTorvorlagenDieseSaison:8,m_ucEinwechslungenDieseSaison:8,"
               "m_ucAuswechslungenDieseSaison:8)#Bitset",
               m_strStatistikDieseSaison);
    Beschreibe(senke,
               "m_stExperience:bitfield(m_u8InternationaleErfahrung:8,m_u8MeisterschaftskampfErfahrung:8,"
               "m_u8AufstiegskampfErfahrung:8,m_u8AbstiegskampfErfahrung:8,m_f32LigaspielErfahrung:32)#"
               "Erfahrungsdaten",
               m_stExperience);
    // The person's fields come last here, whereas in the savegame record they come first.
    CPerson::Describe(senke);
}
