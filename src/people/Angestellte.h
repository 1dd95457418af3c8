#pragma once

#include "foundation/Block.h"
#include "people/Person.h"
#include "spielkern/BefehlsDaten.h"
#include "spielkern/IAngestellter.h"

#include <array>
#include <map>
#include <optional>

class CVerein;

/// A staff member: employed by a club, or free on his country's job market.
class CAngestellte : public IAngestellter, public CPerson {
public:
    SPIELKERN_AUS_BLOECKEN(CAngestellte)

    /// The bits of the change mask. A derived class numbers its own from kErstesFreiesBit.
    enum class Feld {
        Fortbildung,
        Laenderspiele,
        Verhandlungskompetenz,
        Teamfaehigkeit,
        Verein,
        LetzterVerein,
        Gehalt,
        GehaltsVorstellung,
        GegenAngebot,
        AngestelltSeit,
        LetzteAufgabenaenderung,
        FortbildungsBeginn,
        FortbildungsEnde,
        Aufgabe,
        Typ,
        Kompetenz,
    };
    static constexpr int kErstesFreiesBit = 16;

    CAngestellte();
    /// Reads the record from its tag on; LadeAngestellten has read what comes before.
    explicit CAngestellte(CSpielstand* spielstand);
    ~CAngestellte() override;

    IPerson* GetPerson() const override { return const_cast<CAngestellte*>(this); }
    IVerein* GetVerein() const override;
    std::int32_t GetGehalt() const override;
    CDatum GetAngestelltSeit() const override { return CDatum::AusJulianisch(m_lAngestelltSeit); }
    std::uint8_t GetKompetenz() const override { return m_ucKompetenz; }
    std::uint8_t GetEinfluss() const override { return m_ucKompetenz; }
    bool IstTrainer() const override { return IstTrainerTyp(m_eAngestellterTyp); }
    /// Asks the memory ahead for his class and his post: a walk over all staff that looks for the coaches then
    /// overlaps its reads.
    void HoleArtVor() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&m_eAngestellterTyp);
    }
    /// Asks the memory ahead for his class, country, club, post and competence, all that a count of the labour
    /// market reads of each member of staff.
    void HoleBestandVor() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&m_iLandId);
        __builtin_prefetch(&m_iVereinId);
        __builtin_prefetch(&m_ucKompetenz);
    }
    /// Asks the memory ahead for his class and for his task with the day it last changed, which setting the task of
    /// his class reads and writes.
    void HoleAufgabeVor() const {
        __builtin_prefetch(&m_lLetzteAufgabenaenderung);
        __builtin_prefetch(&m_eAngestellterTyp);
    }
    std::int32_t GetGrundgehalt() const override;
    std::int32_t GetRestgehalt() const override;
    std::int32_t GetFortbildungsEnde() const override { return m_DatumFortbildungsEnde; }
    std::int32_t GetKategorie() const override;
    bool IstInFortbildung() const override { return m_bAbsolviertFortbildung; }
    AufgabenTyp GetAngestellterTyp() const override { return m_eAngestellterTyp; }
    Aufgabe GetAufgabe() const override { return m_eAufgabe; }
    std::int32_t GetGehaltsVorstellung() const override { return m_iGehaltsVorstellung; }
    std::uint16_t GetVereinWert() const override;
    const SFachlicheEigenschaften* GetFachlicheEigenschaften() const override { return &m_stFachlicheEigenschaften; }
    std::uint8_t GetLaenderspiele() const override { return m_ucLaenderspiele; }
    SScoutKompetenzen GetScoutKompetenzen() const override { return m_stScoutKompetenzen; }
    SSpezialgebiet GetSpezialgebiet1() const override { return m_stSpezialgebiet1; }
    SSpezialgebiet GetSpezialgebiet2() const override { return m_stSpezialgebiet2; }
    std::uint8_t GetTeamfaehigkeit() const override { return m_ucTeamfaehigkeit; }
    std::uint8_t GetVerhandlungskompetenz() const override { return m_ucVerhandlungskompetenz; }
    void SetKompetenz(std::int32_t kompetenz) override;
    std::int32_t GetVereinId() const override { return m_iVereinId; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::Angestellte, m_iId}; }

    /// The salary categories: unpaid posts, the groundsman, the specialists, and the key staff (doctor, manager,
    /// coach, managing director).
    static constexpr int kUnbezahlt = 0;
    static constexpr int kPlatzwartKategorie = 1;
    static constexpr int kFachkraft = 2;
    static constexpr int kFuehrungskraft = 3;
    /// The salary category of a staff type.
    static int KategorieVon(AufgabenTyp typ);
    /// The task with which a staff type starts.
    static Aufgabe StandardaufgabeVon(AufgabenTyp typ);

    /// His club; null while he is on the job market.
    CVerein* GetVereinObjekt() const;
    /// The club that he left last, -1 for none.
    std::int32_t GetLetzterVereinId() const { return m_iLetzteAnstellungBeiVereinId; }
    /// The julian day on which his task last changed.
    std::int32_t GetLetzteAufgabenaenderung() const { return m_lLetzteAufgabenaenderung; }

    /// Leaving (-1) remembers the old club.
    virtual void SetVereinId(std::int32_t vereinId);
    /// A registered staff member who takes another type raises the count of type changes.
    void SetAngestellterTyp(AufgabenTyp typ);
    /// Rises whenever a registered staff member's type may have changed (a new post, a record read from a stream),
    /// so that what a country keeps of its free staff's types is read again.
    static std::uint64_t GetTypstand() { return s_u64Typstand; }
    /// How many of the last changes of type are kept with the ID of the one who changed.
    static constexpr std::uint64_t kGemerkteTypwechsel = 64;
    /// The ID of the one whose type changed at that count, while it is one of the last kGemerkteTypwechsel; -1
    /// where a record read from a stream may have changed anyone's.
    static int GetTypwechsel(std::uint64_t stand) { return s_aiTypwechsel[stand % kGemerkteTypwechsel]; }
    /// Marks him as listed among the coaches' stations: when he leaves the world, the count of such departures rises,
    /// so that the list is checked for those who have gone.
    void MerkeStation() { m_bHatStation = true; }
    static std::uint64_t GetGegangeneMitStation() { return s_u64GegangeneMitStation; }
    void SetLaenderspiele(int anzahl) { Setze(m_ucLaenderspiele, anzahl, Feld::Laenderspiele); }
    void SetGehalt(std::int32_t gehalt) { Setze(m_iGehalt, gehalt, Feld::Gehalt); }
    void SetGehaltsVorstellung(std::int32_t gehalt) { Setze(m_iGehaltsVorstellung, gehalt, Feld::GehaltsVorstellung); }
    void SetAngestelltSeit(std::uint32_t julianisch) { Setze(m_lAngestelltSeit, julianisch, Feld::AngestelltSeit); }
    /// The scale of the opposition's influence: clamps to 1..100.
    void SetKompetenzDirekt(int kompetenz);
    /// Also stamps today as the day of the last change of task.
    void SetAufgabe(Aufgabe aufgabe);
    /// Gives him the task with which his type starts, when it has one.
    void SetzeAufgabeNachTyp();

    /// Joins the club today.
    void Anstellen(std::int32_t vereinId);
    /// Sends him on a course between the two days; BeendeFortbildung ends it.
    void StarteFortbildung(const CDatum& beginn, const CDatum& ende);
    /// Returns the competence gained, 0 or 1.
    int BeendeFortbildung();
    using CPerson::KopiereVon;
    /// Takes over the person and the terms of employment.
    void KopiereVon(const CAngestellte* anderer);

    /// Makes him up. The quality is his competence; for a coach it is also the preset, where 0 is the best.
    void Generiere(AufgabenTyp typ, int qualitaet, CLand* land);
    /// Fills him from a person record of the world database as a staff member of that type.
    void InitAngestelltenAusDatensatz(const SDBPerson& datensatz, AufgabenTyp typ);
    /// Draws, stores and returns a new salary expectation.
    std::int32_t BerechneGehaltsVorstellung();
    /// The weekly step: a free staff member thinks again in the first week of January and of July.
    void PruefeGehaltsVorstellung();
    /// Staff without a club think their salary over in the first week of January and of July.
    static bool IstGehaltswoche();

    /// Carries out an AngestelltenBefehl.
    int HandleBefehl(std::uint32_t code, CBefehlsDaten daten);

    /// Save and SaveDelta begin with the staff type and, for managers, whether the computer runs him.
    /// Load and LoadDelta begin after these: see LadeAngestellten and UeberliesAngestelltenKopf.
    void Save(CSpielstand* spielstand) override;
    void Load(CSpielstand* spielstand) override;
    void SaveDelta(CSpielstand* spielstand) override;
    void LoadDelta(CSpielstand* spielstand) override;
    void Describe(NPropertySystem::CSenke& senke) const override;
    /// Registers him with the property system under his class's name pattern.
    virtual void RegistriereProperty();

protected:
    explicit CAngestellte(SWirdGeladen);

    /// Writes or reads a delta record's mask, which is `anzahl` bits of the object's from `erstesBit`, and its spare
    /// word.
    template <class Archiv>
    void Teilmaske(Archiv& a, int erstesBit, int anzahl) {
        const std::uint64_t bereich = (std::uint64_t{1} << anzahl) - 1;
        auto maske = static_cast<std::uint32_t>(m_u64Maske >> erstesBit & bereich);
        a.Maske(maske);
        a(Fuellung(4));
        m_u64Maske &= ~(bereich << erstesBit);
    }

    SSpezialgebiet m_stSpezialgebiet1;
    SSpezialgebiet m_stSpezialgebiet2;
    SFachlicheEigenschaften m_stFachlicheEigenschaften;
    SScoutKompetenzen m_stScoutKompetenzen;
    std::map<std::int32_t, std::uint16_t> m_mapVereinWerte;
    bool m_bAbsolviertFortbildung = false;
    std::uint8_t m_ucLaenderspiele = 0;
    std::uint8_t m_ucVerhandlungskompetenz = 0;
    std::uint8_t m_ucTeamfaehigkeit = 0;
    std::int32_t m_iVereinId = -1;
    std::int32_t m_iLetzteAnstellungBeiVereinId = -1;
    std::int32_t m_iGehalt = 0;
    std::int32_t m_iGehaltsVorstellung = 0;
    std::int32_t m_iGegenAngebot = 0;
    std::int32_t m_lAngestelltSeit = 0;
    std::int32_t m_lLetzteAufgabenaenderung = 0;
    std::int32_t m_DatumFortbildungsBeginn = 0;
    std::int32_t m_DatumFortbildungsEnde = 0;
    Aufgabe m_eAufgabe = Aufgabe::Keine;
    AufgabenTyp m_eAngestellterTyp = AufgabenTyp::Keiner;
    std::uint8_t m_ucKompetenz = 0;

private:
    static inline std::uint64_t s_u64Typstand = 1;
    static inline std::array<int, kGemerkteTypwechsel> s_aiTypwechsel{};
    static void MerkeTypwechsel(int id) { s_aiTypwechsel[++s_u64Typstand % kGemerkteTypwechsel] = id; }
    static inline std::uint64_t s_u64GegangeneMitStation = 0;
    /// Not saved: a loaded list of stations is checked whole at its first count, which marks those it keeps.
    bool m_bHatStation = false;

    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a);
    template <class Archiv>
    void PruefeGehalt(Archiv& a);
    void SchreibeKopf(CSpielstand* spielstand) const;
    /// Whether a staff member of this type is built as this object's class.
    bool PasstZurKlasse(AufgabenTyp typ) const;
    void WuerfleScoutKompetenzen();
    void UebernimmSpezialgebiete(const SDBPerson& datensatz);
};
SPIELKERN_KONKRET(IAngestellter, CAngestellte);

/// Builds, registers and makes up a staff member of the right class. He is on no job market yet.
CAngestellte* ErzeugeAngestellten(AufgabenTyp typ, CLand* land, int qualitaet);
/// The registered but still empty staff member of the class that the type asks for.
CAngestellte* ErzeugeLeerenAngestellten(AufgabenTyp typ);
/// Puts that many new staff members on the country's job market.
void ErzeugeFreieAngestellte(int anzahl, AufgabenTyp typ, CLand* land, int qualitaet);
/// Stocks the job market of every playable country with each type and level.
void ArbeitsmarktAuffuellen();

/// Reads one full staff record into an object of the right class; null when the record is damaged.
std::unique_ptr<CAngestellte> LiesAngestellten(CSpielstand* spielstand);
/// The same, and registers it.
CAngestellte* LadeAngestellten(CSpielstand* spielstand);
/// Reads what Save and SaveDelta write before the tag, for a record that goes into an existing staff member.
void UeberliesAngestelltenKopf(CSpielstand* spielstand);
/// The same for a peer's record: the type it names where the head chooses his class, whose record it then is.
std::optional<AufgabenTyp> LiesEigenenAngestelltenKopf(CSpielstand* spielstand, const CAngestellte& angestellter);

/// Gives the appearance a random portrait from the folder of that staff type.
void WaehlePortrait(CAussehen& aussehen, AufgabenTyp typ);
/// "arzt_7.kbi", with a random number below `anzahl`.
std::u16string ErzeugePortraitName(const char* ordner, int anzahl);
