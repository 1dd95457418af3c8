/*
 * Holds the working rules for club staff: what they earn, how competence and tasks change, and how
 * their records travel to and from a stream. One staff type decides three things: the salary
 * category, the starting task and the C++ class of the object. A saved record therefore opens with
 * a small head naming the type, which must be read before an object can be built, and each class
 * then appends its own section behind that of its base. Full records and delta records share this
 * shape; a delta is steered by the object's change mask, which the setters fill and writing a
 * delta empties. The same templates serve reading and writing, so the order of their calls is the
 * record format.
 */
#include "people/Angestellte.h"

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Deskriptor.h"
#include "people/Manager.h"
#include "people/Praesident.h"
#include "people/Trainer.h"
#include "spielkern/befehle/AngestelltenBefehle.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

#include <typeinfo>

namespace {

constexpr const char* kMuster = "Velka.Backend.%s.CAngestellte.ID_%d";
constexpr const char* kPraesidentMuster = "Velka.Backend.%s.CPraesident.ID_%d";

bool IstManagerTyp(AufgabenTyp typ) { return typ == AufgabenTyp::Manager || typ == AufgabenTyp::Geschaeftsfuehrer; }

bool IstPraesidentTyp(AufgabenTyp typ) { return typ == AufgabenTyp::Praesident || typ == AufgabenTyp::Oppositionschef; }

// Chooses the C++ class, not the role: a national coach is built as CTrainer, while
// CAngestellte::IstTrainer asks IstTrainerTyp alone.
bool HatTrainerklasse(AufgabenTyp typ) { return IstTrainerTyp(typ) || typ == AufgabenTyp::Nationaltrainer; }

/// The text up to its terminator or the end of the block. A savegame keeps a name of up to 32767 units: a longer one
/// would come back as another, so the commands that set a name refuse it.
std::u16string LiesText(CBefehlsDaten daten) {
    // The offset counts bytes, two per unit: after "Ab" the next read is at offset 4. A read past
    // the block yields 0 and ends the loop, so a text without a terminator is accepted too.
    std::u16string text;
    while (const char16_t zeichen = daten.Lies<char16_t>(2 * text.size()).value_or(0)) text += zeichen;
    return text;
}

/// A president's three character values.
const std::array<int, 3>& Charakterwerte(int charakter) {
    // Row 0 is the fallback for a character outside 1 to 8. Character 6 gives 5, 4, 1, while 9 or
    // -1 gives 3, 3, 3.
    static constexpr std::array<int, 3> kWerte[] = {{3, 3, 3}, {1, 5, 5}, {2, 3, 4}, {4, 4, 4}, {3, 3, 3},
                                                    {4, 2, 3}, {5, 4, 1}, {3, 1, 1}, {5, 2, 2}};
    return kWerte[charakter >= 1 && charakter <= 8 ? charakter : 0];
}

} // namespace

template <class Archiv>
void Felder(Archiv& a, SSpezialgebiet& s) {
    // Each value takes a 32-bit word of its own here. Joining them in one word would change the
    // length of the record.
    a(Bits<std::uint32_t>(Bit<7>(s.spezialgebiet)), Bits<std::uint32_t>(Bit<3>(s.qualitaet)));
}

template <class Archiv>
void Felder(Archiv& a, SFachlicheEigenschaften& s) {
    // Five values of three bits go into three bytes as two, two and one, since a third value would
    // need nine bits.
    a(Bits<std::uint8_t>(Bit<3>(s.Talenteinschaetzung), Bit<3>(s.Staerkenerkennung)),
      Bits<std::uint8_t>(Bit<3>(s.Transfervorbereitung), Bit<3>(s.Sichtungstempo)),
      Bits<std::uint8_t>(Bit<3>(s.Potentialeinschaetzung)));
}

template <class Archiv>
void Felder(Archiv& a, SScoutKompetenzen& s) {
    // The first word holds 6+6+6+4+4+4 = 30 bits. Another four would not fit in 32, so the last
    // two values go into a second word.
    a(Bits<std::uint32_t>(Bit<6>(s.ausland), Bit<6>(s.europa1), Bit<6>(s.europa2), Bit<4>(s.tempo),
                          Bit<4>(s.talenteinschaetzung), Bit<4>(s.potentialeinschaetzung)),
      Bits<std::uint32_t>(Bit<4>(s.starkenerkennung), Bit<4>(s.transfervorbereitung)));
}

// The task of a new staff member counts as set today, although he has none yet.
CAngestellte::CAngestellte() : m_lLetzteAufgabenaenderung(Heute().GetJulianisch()) {}

CAngestellte::CAngestellte(SWirdGeladen laden) : CPerson(laden) { VerbraucheId(); }

// For plain staff only. Derived classes start from the SWirdGeladen constructor and call their own
// Load, which runs this one first; coming through here they would read the base section twice.
CAngestellte::CAngestellte(CSpielstand* spielstand) : CAngestellte(SWirdGeladen{}) { CAngestellte::Load(spielstand); }

CAngestellte::~CAngestellte() {
    if (m_bHatStation) ++s_u64GegangeneMitStation;
}

int CAngestellte::KategorieVon(AufgabenTyp typ) {
    using enum AufgabenTyp;
    if (typ == Platzwart) return kPlatzwartKategorie;
    // The key staff must be picked out before the test for unpaid posts, because that test works
    // partly on a range of enum values and whatever is left over becomes a specialist.
    if (IstEinsVon(typ, Vereinsarzt, Manager, Trainer, Geschaeftsfuehrer)) return kFuehrungskraft;
    const bool unbezahlt = IstEinsVon(typ, Praesident, Oppositionschef, Nationaltrainer, Spielerberater) ||
                           (typ >= Stadionsprecher && typ <= Moderator && typ != Repraesentant);
    // Values at or below Keiner or above the last known type count as unpaid, so an odd number
    // never earns a salary. Repraesentant is taken out of the range above and so ends as
    // kFachkraft.
    return unbezahlt || typ <= Keiner || Zahl(typ) > kLetzterAufgabenTyp ? kUnbezahlt : kFachkraft;
}

Aufgabe CAngestellte::StandardaufgabeVon(AufgabenTyp typ) {
    using enum AufgabenTyp;
    switch (typ) {
    case Spielerbeobachter: return Aufgabe::Spielbeobachtung;
    case Physiotherapeut: return Aufgabe::Regeneration;
    case Psychologe: return Aufgabe::Gruppengespraeche;
    case Fanbeauftragter: return Aufgabe::Fanbetreuung;
    case Pressesprecher: return Aufgabe::Pressearbeit;
    case Marketingmanager: return Aufgabe::Vermarktung;
    case Vereinsarzt: return Aufgabe::Nachsorge;
    case Talentsucher:
    case Jugendscout: return Aufgabe::Talentsuche;
    case JugendtrainerA:
    case JugendtrainerB:
    case Amateurtrainer: return Aufgabe::Nachwuchsarbeit;
    case Trainer:
    case Cotrainer: return Aufgabe::Mannschaftstraining;
    case Torwarttrainer:
    case Konditionstrainer: return Aufgabe::Spezialtraining;
    // Keine means that the type has no starting task; SetzeAufgabeNachTyp then leaves the present
    // task alone.
    default: return Aufgabe::Keine;
    }
}

IVerein* CAngestellte::GetVerein() const { return GetVereinObjekt(); }

CVerein* CAngestellte::GetVereinObjekt() const { return Finde<CVerein>(m_iVereinId); }

std::int32_t CAngestellte::GetKategorie() const { return KategorieVon(m_eAngestellterTyp); }

std::int32_t CAngestellte::GetGehalt() const {
    // For a managing director the stored m_iGehalt is ignored and the amount is worked out anew at
    // each call, so it follows his club up and down the divisions.
    if (m_eAngestellterTyp != AufgabenTyp::Geschaeftsfuehrer) return m_iGehalt;
    // A managing director is paid by his club's division: the three top ones, then any other or none.
    constexpr std::array<std::int32_t, 3> kNachLigastufe = {250000, 100000, 50000};
    constexpr std::int32_t kSonst = 25000;
    const CVerein* verein = GetVereinObjekt();
    const CLiga* liga = verein ? verein->GetLiga() : nullptr;
    // -1 stands for no club or no league and fails the range test below. Stage 0 gives 250000,
    // stage 2 gives 50000, and both stage 3 and -1 give 25000.
    const int stufe = liga ? liga->GetStufe() : -1;
    return stufe >= 0 && stufe < static_cast<int>(kNachLigastufe.size())
               ? kNachLigastufe[static_cast<std::size_t>(stufe)]
               : kSonst;
}

// The base pay follows from category and competence alone, not from the salary agreed. With
// competence 6 a groundsman gets 6 * 600 + 7500 = 11100, a specialist 18 * 1250 = 22500 and key
// staff 18 * 2500 = 45000. Unpaid posts give 0.
std::int32_t CAngestellte::GetGrundgehalt() const {
    switch (GetKategorie()) {
    case kPlatzwartKategorie: return m_ucKompetenz * 600 + 7500;
    case kFachkraft: return (m_ucKompetenz + 12) * 1250;
    case kFuehrungskraft: return (m_ucKompetenz + 12) * 2500;
    default: return 0;
    }
}

std::int32_t CAngestellte::GetRestgehalt() const {
    const CVerein* verein = GetVereinObjekt();
    // Without a club, or with a club that has no country, nothing is due.
    if (!verein || !verein->GetLand()) return 0;
    const CDatum ende = GetSaisonende();
    std::uint32_t monate = 0;
    // Counts the months begun before the season ends by stepping a month's length at a time. From
    // 15 March to an end on 30 June the steps are 15 March, 15 April, 15 May and 15 June, so four
    // months. On the last day itself the count is 0.
    for (CDatum tag = Heute(); tag - ende < 0; tag += tag.TageImMonat()) ++monate;
    // The product is formed in 64 bits because a high salary times the months can exceed 32.
    // Dividing last keeps the fraction: 25000 * 5 / 12 is 10416, while 25000 / 12 * 5 would be
    // 10415.
    return static_cast<std::int32_t>(std::uint64_t{static_cast<std::uint32_t>(m_iGehalt)} * monate / 12);
}

std::uint16_t CAngestellte::GetVereinWert() const {
    // Looks up without inserting, so asking about a club that has no entry gives 0 and leaves the
    // map, which is saved whole, as it is.
    const auto wert = m_mapVereinWerte.find(m_iVereinId);
    return wert == m_mapVereinWerte.end() ? 0 : wert->second;
}

void CAngestellte::SetKompetenz(std::int32_t kompetenz) {
    // The ordinary scale ends at 12. Calling this for someone whose value was set through
    // SetKompetenzDirekt, say 60, pulls him down to 12.
    Setze(m_ucKompetenz, std::clamp(kompetenz, 1, 12), Feld::Kompetenz);
}

void CAngestellte::SetKompetenzDirekt(int kompetenz) {
    Setze(m_ucKompetenz, std::clamp(kompetenz, 1, 100), Feld::Kompetenz);
}

void CAngestellte::SetVereinId(std::int32_t vereinId) {
    // Must run before m_iVereinId is overwritten. Going from club 7 to -1 stores 7; a second call
    // with -1 keeps it. A direct move from club 7 to club 9 stores nothing, since only a release
    // counts as leaving.
    if (vereinId == -1 && m_iVereinId != -1) Setze(m_iLetzteAnstellungBeiVereinId, m_iVereinId, Feld::LetzterVerein);
    m_iVereinId = vereinId;
    MarkChanged(Feld::Verein);
}

void CAngestellte::SetAufgabe(Aufgabe aufgabe) {
    Setze(m_eAufgabe, aufgabe, Feld::Aufgabe);
    // The day is stamped even when the task stays the same, so a repeated call restarts any count
    // of days since the last change.
    m_lLetzteAufgabenaenderung = Heute().GetJulianisch();
    MarkChanged(Feld::LetzteAufgabenaenderung);
}

void CAngestellte::SetzeAufgabeNachTyp() {
    if (const Aufgabe aufgabe = StandardaufgabeVon(m_eAngestellterTyp); aufgabe != Aufgabe::Keine) SetAufgabe(aufgabe);
}

void CAngestellte::Anstellen(std::int32_t vereinId) {
    // SetVereinId is virtual, so a derived class can react to the new club here. The salary is not
    // touched; the caller has to set it.
    SetVereinId(vereinId);
    SetAngestelltSeit(Heute().GetJulianisch());
}

void CAngestellte::StarteFortbildung(const CDatum& beginn, const CDatum& ende) {
    // Only the flag says that he is on a course. The two days stay stored after the end, so they
    // must not be read as a sign that a course is running.
    m_bAbsolviertFortbildung = true;
    m_DatumFortbildungsBeginn = beginn.GetJulianisch();
    m_DatumFortbildungsEnde = ende.GetJulianisch();
    MarkChanged(Feld::Fortbildung, Feld::FortbildungsBeginn, Feld::FortbildungsEnde);
}

int CAngestellte::BeendeFortbildung() {
    // The draw is 1 to 12 and must beat his competence, so learning gets harder the better he is.
    // With competence 3 the draws 4 to 12 succeed, nine in twelve; with 12 none does, which also
    // keeps the value on its scale.
    const bool erfolg = m_ucKompetenz < Zufall(12) + 1;
    if (erfolg) SetKompetenz(m_ucKompetenz + 1);
    const CVerein* verein = GetVereinObjekt();
    // Only a club with a user gets the mail. The competence has already changed by now, so the
    // text is chosen by the remembered result and not by a new comparison.
    if (CUser* user = verein ? verein->GetUserObjekt() : nullptr) {
        const char* key =
            erfolg ? "EMAIL_ANGESTELLTEN_FORTBILDUNG_ENDE_POSITIV" : "EMAIL_ANGESTELLTEN_FORTBILDUNG_ENDE_NEGATIV";
        user->AddEMail(key, m_iId, 1)
            ->Name(m_iId)
            .AddParameter(EMailParameterTyp::Angestelltentyp, Zahl(m_eAngestellterTyp));
    }
    // The course is over whoever hears of it: one who has left the club meanwhile, or whose club has an owner and no
    // manager, would otherwise count as on a course for good, and no club could ever send him on another.
    Setze(m_bAbsolviertFortbildung, false, Feld::Fortbildung);
    return erfolg ? 1 : 0;
}

void CAngestellte::KopiereVon(const CAngestellte* anderer) {
    if (!anderer) return;
    // The person part comes first, then the terms of employment. Club and staff type are not taken
    // over: the object stays in its own post.
    CPerson::KopiereVon(anderer->GetPerson());
    // Uses the getter, not the field: for a managing director the amount of his division is
    // copied, and it becomes an ordinary stored salary if the receiver has another type.
    m_iGehalt = anderer->GetGehalt();
    m_iGehaltsVorstellung = anderer->m_iGehaltsVorstellung;
    m_lAngestelltSeit = anderer->m_lAngestelltSeit;
    m_ucKompetenz = anderer->m_ucKompetenz;
    m_eAufgabe = anderer->m_eAufgabe;
    m_iGegenAngebot = anderer->m_iGegenAngebot;
    m_bAbsolviertFortbildung = anderer->m_bAbsolviertFortbildung;
    m_DatumFortbildungsBeginn = anderer->m_DatumFortbildungsBeginn;
    m_lLetzteAufgabenaenderung = anderer->m_lLetzteAufgabenaenderung;
    // The fields were assigned directly, past the setters, so their change bits have to be raised
    // by hand for the next delta.
    MarkChanged(Feld::Fortbildung, Feld::Gehalt, Feld::GehaltsVorstellung, Feld::GegenAngebot, Feld::AngestelltSeit,
                Feld::LetzteAufgabenaenderung, Feld::FortbildungsBeginn, Feld::FortbildungsEnde, Feld::Aufgabe,
                Feld::Kompetenz);
}

// The window is exactly seven days long, so a step taken once a week falls into it once in January
// and once in July, whatever the weekday.
bool CAngestellte::IstGehaltswoche() { return IstEinsVon(Heute().GetMonat(), 1, 7) && Heute().GetTag() <= 7; }

void CAngestellte::PruefeGehaltsVorstellung() {
    if (m_iVereinId == -1 && IstGehaltswoche()) BerechneGehaltsVorstellung();
}

// The result is 0 whether the command was carried out, refused or unknown, so the caller cannot
// tell these apart by it.
int CAngestellte::HandleBefehl(std::uint32_t code, CBefehlsDaten daten) {
    if (daten.Leer()) return 0;
    switch (static_cast<AngestelltenBefehl>(code)) {
    case AngestelltenBefehl::SetzeVorname:
        if (const std::u16string name = LiesText(daten); name.size() <= INT16_MAX) SetVorname(name);
        break;
    case AngestelltenBefehl::SetzeNachname:
        if (const std::u16string name = LiesText(daten); name.size() <= INT16_MAX) SetNachname(name);
        break;
    case AngestelltenBefehl::SetzeAufgabe:
        if (const auto aufgabe = daten.Lies<Aufgabe>()) SetAufgabe(*aufgabe);
        break;
    }
    return 0;
}

// Stands outside Felder because a reader needs it before there is an object. LiesAngestelltenKopf
// is its mirror: any change here must be made there too.
void CAngestellte::SchreibeKopf(CSpielstand* spielstand) const {
    Schreibe(spielstand, m_eAngestellterTyp);
    if (!IstManagerTyp(m_eAngestellterTyp)) return;
    const auto* manager = dynamic_cast<const CManager*>(this);
    // The flag comes back as `computer`: true builds a CManager, false a CUser. An object of
    // manager type that is no CManager is written as run by the computer.
    Schreibe(spielstand, !manager || manager->IstManagerPerson());
}

// No salary and no expectation, which a hiring club may take as the salary, is ever below nothing: the salary still
// due would read it as billions, and a dismissal would book that as the severance.
template <class Archiv>
void CAngestellte::PruefeGehalt(Archiv& a) {
    // Checks on reading only. It has to come after both values have been read, or it would judge
    // the old ones.
    if constexpr (Archiv::LIEST) a.Pruefe(m_iGehalt >= 0 && m_iGehaltsVorstellung >= 0);
}

template <class Archiv>
void CAngestellte::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Angestellter);
    // The person part reads and writes the stream itself, so it is called by name for each
    // direction. It lies between the tag and the staff fields.
    if constexpr (Archiv::LIEST)
        CPerson::Load(a.Strom());
    else
        CPerson::Save(a.Strom());
    a(m_bAbsolviertFortbildung, m_ucLaenderspiele, m_ucVerhandlungskompetenz, m_ucTeamfaehigkeit);
    a(m_iVereinId, m_iLetzteAnstellungBeiVereinId, m_iGehalt, m_iGehaltsVorstellung, m_iGegenAngebot, m_lAngestelltSeit,
      m_lLetzteAufgabenaenderung, m_DatumFortbildungsBeginn, m_DatumFortbildungsEnde, m_eAufgabe, m_eAngestellterTyp,
      m_ucKompetenz, Fuellung(3));
    PruefeGehalt(a);
    a(m_stSpezialgebiet1, m_stSpezialgebiet2, m_mapVereinWerte, m_stFachlicheEigenschaften, m_stScoutKompetenzen);
}

template <class Archiv>
void CAngestellte::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::Angestellter);
    // Takes bits 0 to 15 of the object's mask, the part that belongs to this class, and clears
    // them on the object. A change therefore goes out in one delta only; a derived class handles
    // its higher bits in its own section.
    Teilmaske(a, 0, kErstesFreiesBit);
    a.Wenn(Feld::Verein, m_iVereinId);
    a.Wenn(Feld::Gehalt, m_iGehalt);
    a.Wenn(Feld::GehaltsVorstellung, m_iGehaltsVorstellung);
    PruefeGehalt(a);
    a.Wenn(Feld::AngestelltSeit, m_lAngestelltSeit);
    a.Wenn(Feld::Kompetenz, m_ucKompetenz);
    a.Wenn(Feld::Aufgabe, m_eAufgabe);
    a.Wenn(Feld::GegenAngebot, m_iGegenAngebot);
    a.Wenn(Feld::LetzteAufgabenaenderung, m_lLetzteAufgabenaenderung);
    a.Wenn(Feld::Fortbildung, m_bAbsolviertFortbildung);
    a.Wenn(Feld::FortbildungsBeginn, m_DatumFortbildungsBeginn);
    a.Wenn(Feld::FortbildungsEnde, m_DatumFortbildungsEnde);
    a.Wenn(Feld::LetzterVerein, m_iLetzteAnstellungBeiVereinId);
    a.Wenn(Feld::Verhandlungskompetenz, m_ucVerhandlungskompetenz);
    a.Wenn(Feld::Teamfaehigkeit, m_ucTeamfaehigkeit);
    // The club values have no change bit, so the whole map is part of every delta, even when
    // nothing else changed.
    a(m_mapVereinWerte);
    a.Wenn(Feld::Laenderspiele, m_ucLaenderspiele);
    // The type chose the class when he was made and chooses it again at every load: one of another class would be
    // saved under a head that builds the wrong object, and the savegame would never load again.
    if constexpr (Archiv::LIEST) {
        // Read into a copy first, so that a refused type leaves the object as it was. When the bit
        // is not set, the copy keeps the present type and passes the check.
        AufgabenTyp typ = m_eAngestellterTyp;
        a.Wenn(Feld::Typ, typ);
        a.Pruefe(PasstZurKlasse(typ));
        if (a.Ok()) m_eAngestellterTyp = typ;
    } else {
        a.Wenn(Feld::Typ, m_eAngestellterTyp);
    }
}

void CAngestellte::Save(CSpielstand* spielstand) {
    SchreibeKopf(spielstand);
    CSchreiber a(spielstand);
    Felder(a);
}

// ErzeugeLeerenAngestellten sets the type before it registers the object, so building new staff
// does not raise the count of type changes.
void CAngestellte::SetAngestellterTyp(AufgabenTyp typ) {
    // One not registered yet is on no country's job market.
    if (typ != m_eAngestellterTyp && Verwaltung<CAngestellte>().MitId(m_iId) == this) MerkeTypwechsel(m_iId);
    Setze(m_eAngestellterTyp, typ, Feld::Typ);
}

void CAngestellte::Load(CSpielstand* spielstand) {
    // -1 tells those who follow the type changes that a single ID is not enough and that anyone's
    // type may be new.
    MerkeTypwechsel(-1);
    CLeser a(spielstand);
    Felder(a);
    // Called with the class name, so an override in a derived class is not run from here, also
    // when an existing object is loaded again.
    CAngestellte::RegistriereProperty();
}

void CAngestellte::SaveDelta(CSpielstand* spielstand) {
    SchreibeKopf(spielstand);
    CSchreiber a(spielstand);
    Aenderungen(a);
}

void CAngestellte::LoadDelta(CSpielstand* spielstand) {
    MerkeTypwechsel(-1);
    CLeser a(spielstand);
    // Unlike Load this does not register again, since a delta goes into a staff member who already
    // exists.
    Aenderungen(a);
}

void CAngestellte::RegistriereProperty() { PropertySystem().Register(kMuster, this, m_iId); }

// Each text has the form name, colon, kind, hash sign, label. For bit fields the kind also lists
// the parts with their widths.
void CAngestellte::Describe(NPropertySystem::CSenke& senke) const {
    Beschreibe(senke, "m_stSpezialgebiet1:bitfield(spezialgebiet:5,qualitaet:3)#Spezialgebiet 1", m_stSpezialgebiet1);
    Beschreibe(senke, "m_stSpezialgebiet2:bitfield(spezialgebiet:5,qualitaet:3)#Spezialgebiet 2", m_stSpezialgebiet2);
    Beschreibe(senke,
               "m_stFachlicheEigenschaften:bitfield(Talenteinschaetzung:3,Staerkenerkennung:3,Transfervorbereitung:3,"
               "Sichtungstempo:3,Potentialeinschaetzung:3)#Fachliche Eigenschaften",
               m_stFachlicheEigenschaften);
    Beschreibe(senke,
               "m_stScoutKompetenzen:bitfield(ausland:6,europa1:6,europa2:6,tempo:4,talenteinschaetzung:4,"
               "potentialeinschaetzung:4,starkenerkennung:4,transfervorbereitung:4)#Scout Kompetenzen",
               m_stScoutKompetenzen);
    senke("m_bAbsolviertFortbildung:bool#Absolviert Fortbildung", m_bAbsolviertFortbildung);
    senke("m_ucLaenderspiele:number#Anzahl Laenderspiele", m_ucLaenderspiele);
    senke("m_ucVerhandlungskompetenz:number#Verhandlungskompetenzen", m_ucVerhandlungskompetenz);
    senke("m_ucTeamfaehigkeit:number#Teamfaehigkeit", m_ucTeamfaehigkeit);
    senke("m_iVereinId:number#Vereins ID", m_iVereinId);
    senke("m_iLetzteAnstellungBeiVereinId:number#ID der letzten Anstellung", m_iLetzteAnstellungBeiVereinId);
    senke("m_iGehalt:number#Gehalt", m_iGehalt);
    senke("m_iGehaltsVorstellung:number#Gehaltsvorstellung", m_iGehaltsVorstellung);
    senke("m_iGegenAngebot:number#Gegenangebot", m_iGegenAngebot);
    senke("m_lAngestelltSeit:number#Angestellt seit Datum (juldate)", m_lAngestelltSeit);
    senke("m_lLetzteAufgabenaenderung:number#Datum letzter Aufgabenaenderung (juldate)", m_lLetzteAufgabenaenderung);
    senke("m_DatumFortbildungsBeginn:number#Begin der Fortbildung (juldate)", m_DatumFortbildungsBeginn);
    senke("m_DatumFortbildungsEnde:number#Ende der Fortbildung (juldate)", m_DatumFortbildungsEnde);
    senke("m_eAufgabe:number#Aufgabenart", m_eAufgabe);
    senke("m_eAngestellterTyp:number#Angestellten Typ", m_eAngestellterTyp);
    senke("m_ucKompetenz:number#Kompetenz", m_ucKompetenz);
    // There is no field of this name: influence is the competence under a second name, as in
    // GetEinfluss.
    senke("m_ucEinfluss:number#Einfluss", m_ucKompetenz);
    CPerson::Describe(senke);
}

CManager::CManager() {
    // Only the starting value. ErzeugeLeerenAngestellten then sets the type asked for, which may
    // be Geschaeftsfuehrer.
    m_eAngestellterTyp = AufgabenTyp::Manager;
    CAngestellte::RegistriereProperty();
}

CManager::CManager(CSpielstand* spielstand) : CAngestellte(SWirdGeladen{}) { CManager::Load(spielstand); }

std::int32_t CManager::GetManagerlevel() const {
    // The plain mean of six skills, with the fraction dropped: a sum of 43 gives 7.
    return (GetVerhandlungsgeschick() + GetTrainingsgestaltung() + GetBlickFuerSpieler() + GetPsychologie() +
            GetAutoritaet() + GetOeffentlichkeitsarbeit()) /
           6;
}

void CManager::Save(CSpielstand* spielstand) {
    CAngestellte::Save(spielstand);
    // A manager adds no fields, only this closing tag. Load has to consume it, or whatever follows
    // in the stream would be read from the wrong place.
    spielstand->WriteTag(SpielstandTag::Manager);
}

void CManager::Load(CSpielstand* spielstand) {
    CAngestellte::Load(spielstand);
    CLeser{spielstand}.Tag(SpielstandTag::Manager);
}

void CManager::SaveDelta(CSpielstand* spielstand) {
    CAngestellte::SaveDelta(spielstand);
    spielstand->WriteTag(SpielstandTag::Manager);
}

void CManager::LoadDelta(CSpielstand* spielstand) {
    CAngestellte::LoadDelta(spielstand);
    CLeser{spielstand}.Tag(SpielstandTag::Manager);
}

CPraesident::CPraesident() {
    SetAngestellterTyp(AufgabenTyp::Praesident);
    // The character must be drawn before the wealth, which depends on it: character 1 always gets
    // 3, the others 0 to 2. Both results lie within the limits that SEigenschaften::Felder demands
    // on reading.
    SetCharakter(1 + Zufall(8));
    SetPrivatvermoegen(GetCharakter() == 1 ? 3 : Zufall(3));
    PropertySystem().Register(kPraesidentMuster, this, m_iId);
}

CPraesident::CPraesident(CSpielstand* spielstand) : CAngestellte(SWirdGeladen{}) {
    // Inside the constructor the virtual call reaches CPraesident::Load, which reads the staff
    // section and then the president's.
    Load(spielstand);
    PropertySystem().Register(kPraesidentMuster, this, m_iId);
}

// The three values are looked up from the character at each call and not saved, so a change to the
// table also affects presidents from older savegames.
std::int32_t CPraesident::GetCharakterwert1() const { return Charakterwerte(GetCharakter())[0]; }

std::int32_t CPraesident::GetCharakterwert2() const { return Charakterwerte(GetCharakter())[1]; }

std::int32_t CPraesident::GetCharakterwert3() const { return Charakterwerte(GetCharakter())[2]; }

std::u16string CPraesident::GetBeruf() const { return TextVon(TextArt::Praesident, m_u32Beruf); }

void CPraesident::SetCharakter(int charakter) {
    // Stored as a signed value of five bits, -16 to 15. Four bits would end at 7 and lose
    // character 8.
    Setze(m_strEigenschaften.m_eCharakter, MitVorzeichen<5>(charakter), BitVon(PraesidentFeld::Eigenschaften));
}

void CPraesident::SetPrivatvermoegen(int vermoegen) {
    Setze(m_strEigenschaften.m_ePrivatvermoegen, MitVorzeichen<4>(vermoegen), BitVon(PraesidentFeld::Eigenschaften));
}

void CPraesident::SetBeruf(const std::u16string& beruf) {
    // Only the key of the text is kept and saved; GetBeruf turns it back into words.
    Setze(m_u32Beruf, TextKey(TextArt::Praesident, beruf), BitVon(PraesidentFeld::Beruf));
}

template <class Archiv>
void CPraesident::SEigenschaften::Felder(Archiv& a) {
    a(Bits<std::uint32_t>(Bit<1>(m_bWillZuruecktreten)),
      Bits<std::uint32_t>(Bit<5>(m_eCharakter), Bit<4>(m_ePrivatvermoegen)));
    // Every president is given a character of 1 to 8 and a private wealth of 0 to 4, which the front end is given
    // as they stand.
    a.Pruefe(m_eCharakter >= 1 && m_eCharakter <= 8);
    a.Pruefe(m_ePrivatvermoegen >= 0 && m_ePrivatvermoegen <= 4);
}

template <class Archiv>
void CPraesident::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Praesident);
    a(m_iLieblingsspieler, m_u32Beruf, m_strEigenschaften);
}

template <class Archiv>
void CPraesident::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::Praesident);
    // The president's bits start at 16 of the object's mask and are shifted down to 0 for his
    // section. The staff section has cleared only its own sixteen, so these are still set when
    // this runs.
    Teilmaske(a, kErstesFreiesBit, Zahl(PraesidentFeld::Anzahl));
    a.Wenn(PraesidentFeld::Eigenschaften, m_strEigenschaften);
    a.Wenn(PraesidentFeld::Lieblingsspieler, m_iLieblingsspieler);
    a.Wenn(PraesidentFeld::Beruf, m_u32Beruf);
}

void CPraesident::Save(CSpielstand* spielstand) {
    // The staff section must come first, because it writes the head by which a reader picks the
    // class.
    CAngestellte::Save(spielstand);
    CSchreiber a(spielstand);
    Felder(a);
}

void CPraesident::Load(CSpielstand* spielstand) {
    CAngestellte::Load(spielstand);
    CLeser a(spielstand);
    Felder(a);
}

void CPraesident::SaveDelta(CSpielstand* spielstand) {
    CAngestellte::SaveDelta(spielstand);
    CSchreiber a(spielstand);
    Aenderungen(a);
}

void CPraesident::LoadDelta(CSpielstand* spielstand) {
    CAngestellte::LoadDelta(spielstand);
    CLeser a(spielstand);
    Aenderungen(a);
}

void CPraesident::Describe(NPropertySystem::CSenke& senke) const {
    senke("m_iLieblingsspieler:number#Lieblingsspieler ID", m_iLieblingsspieler);
    senke("m_u32Beruf:number#Berufsnamen ID", m_u32Beruf);
    Beschreibe(senke,
               "m_strEigenschaften:bitfield(m_bWillZuruecktreten:1,m_eCharakter:5,m_ePrivatvermoegen:4)#Bitfield",
               m_strEigenschaften);
    CAngestellte::Describe(senke);
}

CAngestellte* ErzeugeLeerenAngestellten(AufgabenTyp typ) {
    std::unique_ptr<CAngestellte> neuer;
    // These tests must agree with KlasseFuer. If the two differed, a staff member would be saved
    // as one class and loaded as another.
    if (IstManagerTyp(typ))
        neuer = std::make_unique<CManager>();
    else if (IstPraesidentTyp(typ))
        neuer = std::make_unique<CPraesident>();
    else if (HatTrainerklasse(typ))
        neuer = std::make_unique<CTrainer>();
    else
        neuer = std::make_unique<CAngestellte>();
    // The constructors set a default type at most, so the wanted one is set here, before the
    // object is registered. Ownership then passes to the register, and the returned pointer does
    // not own.
    neuer->SetAngestellterTyp(typ);
    return Verwaltung<CAngestellte>().AddNew(std::move(neuer));
}

namespace {

/// The class a staff record's head chooses: its type, and for a manager whether the computer runs him.
enum class Angestelltenklasse {
    User,
    Manager,
    Praesident,
    Trainer,
    Angestellter
};

Angestelltenklasse KlasseFuer(AufgabenTyp typ, bool computer) {
    // Tested before the type. That works because LiesAngestelltenKopf leaves `computer` true for
    // types that have no flag in the head.
    if (!computer) return Angestelltenklasse::User;
    if (IstManagerTyp(typ)) return Angestelltenklasse::Manager;
    if (IstPraesidentTyp(typ)) return Angestelltenklasse::Praesident;
    if (HatTrainerklasse(typ)) return Angestelltenklasse::Trainer;
    return Angestelltenklasse::Angestellter;
}

Angestelltenklasse KlasseVon(const CAngestellte& angestellter) {
    // typeid compares the exact class, so a CUser is not taken for the CManager he can also be
    // cast to.
    const std::type_info& klasse = typeid(angestellter);
    if (klasse == typeid(CUser)) return Angestelltenklasse::User;
    if (klasse == typeid(CManager)) return Angestelltenklasse::Manager;
    if (klasse == typeid(CPraesident)) return Angestelltenklasse::Praesident;
    if (klasse == typeid(CTrainer)) return Angestelltenklasse::Trainer;
    return Angestelltenklasse::Angestellter;
}

/// False where the stream is damaged.
bool LiesAngestelltenKopf(CSpielstand* spielstand, AufgabenTyp& typ, bool& computer) {
    // Preset so that a failed read yields no leftover type and so that types without a flag count
    // as run by the computer.
    typ = AufgabenTyp::Keiner;
    computer = true;
    Lies(spielstand, typ);
    if (IstManagerTyp(typ)) Lies(spielstand, computer);
    return spielstand->Ok();
}

} // namespace

// A CManager may turn from Manager into Geschaeftsfuehrer, which has the same class, but not into
// Trainer, which would need a CTrainer.
bool CAngestellte::PasstZurKlasse(AufgabenTyp typ) const {
    const Angestelltenklasse klasse = KlasseVon(*this);
    // Only the head of a manager's record says whether a human plays him.
    return klasse == Angestelltenklasse::User ? IstManagerTyp(typ) : KlasseFuer(typ, true) == klasse;
}

std::unique_ptr<CAngestellte> LiesAngestellten(CSpielstand* spielstand) {
    AufgabenTyp typ{};
    bool computer = true;
    if (!LiesAngestelltenKopf(spielstand, typ, computer)) return nullptr;

    std::unique_ptr<CAngestellte> geladener;
    switch (KlasseFuer(typ, computer)) {
    case Angestelltenklasse::User: geladener = std::make_unique<CUser>(spielstand); break;
    case Angestelltenklasse::Manager: geladener = std::make_unique<CManager>(spielstand); break;
    case Angestelltenklasse::Praesident: geladener = std::make_unique<CPraesident>(spielstand); break;
    case Angestelltenklasse::Trainer: geladener = std::make_unique<CTrainer>(spielstand); break;
    case Angestelltenklasse::Angestellter: geladener = std::make_unique<CAngestellte>(spielstand); break;
    }
    // The type chose the class, so the record must not name another.
    if (geladener->GetAngestellterTyp() != typ) spielstand->Beschaedigt();
    // The std::move is needed: a conditional expression does not move a local variable by itself,
    // and a unique_ptr cannot be copied.
    return spielstand->Ok() ? std::move(geladener) : nullptr;
}

CAngestellte* LadeAngestellten(CSpielstand* spielstand) {
    std::unique_ptr<CAngestellte> geladener = LiesAngestellten(spielstand);
    // Registers only a record that was read whole; a damaged one leaves the register unchanged.
    return geladener ? Verwaltung<CAngestellte>().InsertGeladen(std::move(geladener), spielstand) : nullptr;
}

void UeberliesAngestelltenKopf(CSpielstand* spielstand) {
    AufgabenTyp typ{};
    bool computer = true;
    // The values are dropped on purpose. The call only moves the stream on to the tag where Load
    // and LoadDelta begin.
    LiesAngestelltenKopf(spielstand, typ, computer);
}

std::optional<AufgabenTyp> LiesEigenenAngestelltenKopf(CSpielstand* spielstand, const CAngestellte& angestellter) {
    AufgabenTyp typ{};
    bool computer = true;
    // Empty for a damaged stream and also for a foreign class, such as a manager's head offered to
    // a CTrainer. Another type of the same class passes, and the caller gets that type.
    if (LiesAngestelltenKopf(spielstand, typ, computer) && KlasseFuer(typ, computer) == KlasseVon(angestellter))
        return typ;
    return std::nullopt;
}
