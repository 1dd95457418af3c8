// The staff of a new world.

#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "people/Praesident.h"
#include "people/Trainer.h"
#include "statistics/StatistikManager.h"
#include "teams/NationalTeam.h"
#include "world/Land.h"
#include "worldgen/DBImporter.h"
#include "worldgen/Weltaufbau.h"

namespace {

// Staffs clubs, national teams and associations, first from imported person records and otherwise
// from a country's free staff. ErzeugeVereinsangestellten is the hub: it looks for a record by
// owner key and job, has AusDatensatz turn it into a person and deletes it from the shared
// context, so that no record serves twice. BesetzeVerein runs the club's leadership before its
// coaches and then checks two posts again. Persons without a club are attached by the caller,
// which also takes them out of the country's free pool where needed.
int Trainerkompetenz(AufgabenTyp job, const STrainingskompetenz& k) {
    switch (job) {
    case AufgabenTyp::JugendtrainerA:
    case AufgabenTyp::JugendtrainerB: return (k.Spielerfoerderung + k.UmgangMitJungenSpielern + k.Charakterbildung) / 3;
    case AufgabenTyp::Amateurtrainer:
    case AufgabenTyp::Cotrainer:
        return (k.allgemeineTrainingsgestaltung + k.taktischeKompetenz + k.Fitnesstraining) / 3;
    case AufgabenTyp::Torwarttrainer: return (k.allgemeineTrainingsgestaltung + k.Torwarttraining) / 2;
    case AufgabenTyp::Konditionstrainer: return (k.allgemeineTrainingsgestaltung + k.Fitnesstraining) / 2;
    default: return 0;
    }
}

void FuelleTrainer(CTrainer& trainer, const SDBPerson& satz, AufgabenTyp job) {
    // Only the low half of each byte counts, so a stored 0x37 gives 7. The eight values go into
    // the struct by position, so their order here must match the order of its fields.
    const auto wert = [&](int i) { return static_cast<std::uint8_t>(satz.m_au8Trainingskompetenz[i] & 15); };
    const STrainingskompetenz kompetenz{wert(0), wert(1), wert(2), wert(3), wert(4), wert(5), wert(6), wert(7)};
    trainer.SetFaehigkeit(satz.m_u8TrainerFaehigkeit);
    // A system outside 1 to 9 falls back to 1: a stored 0 or 12 becomes 1, a stored 9 stays.
    trainer.SetBevorzugtesSystem(
        satz.m_u8BevorzugtesSystem >= 1 && satz.m_u8BevorzugtesSystem <= 9 ? satz.m_u8BevorzugtesSystem : 1);
    trainer.SetTrainingskompetenz(kompetenz);
    trainer.SetKompetenz(Trainerkompetenz(job, kompetenz));
    trainer.BerechneGehaltsVorstellung();
    trainer.SetPhilosophie(satz.m_u8Philosophie);
    trainer.SetRuf(satz.m_u8Ruf);
    trainer.SetBeliebtheit(satz.m_u8Beliebtheit);
    trainer.SetTrainerStatus(satz.m_u8TrainerStatus);
    trainer.SetTrainerEuropaweit(satz.m_u8AnsehenEuropa);
    trainer.SetWarNationalspieler(satz.m_u8Spielerkarriere & 1);
    trainer.SetWarErstligaspieler(satz.m_u8Spielerkarriere & 2);
    trainer.SetTitelMeister(satz.m_u8Meistertitel);
    trainer.SetTitelKonti1(satz.m_u8TitelKontinental1);
    trainer.SetTitelKonti2(satz.m_u8TitelKontinental2);
    trainer.SetTitelNationalmannschaft(satz.m_u8Meistertitel);
}

// Takes the record by value because it rewrites the country type before the set-up; the caller's
// list keeps its entry unchanged. The land must not be null, as it is the fallback when the record
// names no known country. Returns null if that country's pool yields nobody.
CAngestellte* AusDatensatz(SDBPerson satz, AufgabenTyp job, CLand* land, CVerein* verein) {
    if (CLand* heimat = CLand::GetLandByTyp(static_cast<LaenderTyp>(satz.m_u8LaenderTyp))) land = heimat;
    satz.m_u8LaenderTyp = static_cast<std::uint8_t>(land->GetTyp());
    CAngestellte* person = land->SucheFreienAngestellten(verein, job, true);
    if (!person) return nullptr;
    person->InitAngestelltenAusDatensatz(satz, job);
    if (auto* praesident = AlsKlasse<CPraesident>(person)) {
        // Unlike a coach's values this byte is read whole. 0 to 7 become the characters 1 to 8; a
        // larger one, such as 19, is replaced by a draw.
        const int charakter = satz.m_au8Trainingskompetenz[7];
        praesident->SetCharakter(1 + (charakter < 8 ? charakter : Zufall(8)));
        praesident->SetPrivatvermoegen(satz.m_u8Privatvermoegen <= 4 ? satz.m_u8Privatvermoegen : Zufall(5));
        praesident->SetBeruf(satz.m_wstrBeruf);
    }
    if (auto* trainer = AlsKlasse<CTrainer>(person)) FuelleTrainer(*trainer, satz, job);
    if (verein) verein->AddAngestellten(person);
    return person;
}

void ErzeugeVereinsfuehrung(CDateninitialisierung& kontext, CVerein* verein, CLand* land) {
    if (auto* arzt = ErzeugeVereinsangestellten(kontext, AufgabenTyp::Vereinsarzt, land, verein, true))
        arzt->SetAufgabe(Aufgabe::Nachsorge);
    // The draw also overwrites the competence of an opposition leader who came from a record.
    if (auto* opposition = ErzeugeVereinsangestellten(kontext, AufgabenTyp::Oppositionschef, land, verein, false))
        opposition->SetKompetenzDirekt(1 + Zufall(50));
    ErzeugeVereinsangestellten(kontext, AufgabenTyp::Manager, land, verein, false);
    ErzeugeVereinsangestellten(kontext, AufgabenTyp::Praesident, land, verein, false);
    for (const int teamId : {verein->GetProfisId(), verein->GetAmateureId()}) {
        if (CTeam* team = Finde<CTeam>(teamId)) team->SetTeamTyp(TeamTyp::Computer);
    }
    // Keiner stands for any job here: the first remaining record of the club whose post is still
    // vacant is used. The named posts above therefore get their records first.
    ErzeugeVereinsangestellten(kontext, AufgabenTyp::Keiner, land, verein, true);
}

/// Fills a post that the club still lacks.
void BesetzeFreienPosten(CDateninitialisierung& kontext, CVerein* verein, CLand* land, AufgabenTyp job,
                         bool nurAusDatensatz) {
    // The check matters because the Keiner call in ErzeugeVereinsfuehrung may already have filled
    // a coaching post.
    if (!verein->FindAngestellter(job)) ErzeugeVereinsangestellten(kontext, job, land, verein, nurAusDatensatz);
}

/// The coaches: the head, amateur and co-trainer come from the job market if need be, the youth, fitness and
/// goalkeeping coaches only from the records.
void ErzeugeTrainerstab(CDateninitialisierung& kontext, CVerein* verein, CLand* land) {
    BesetzeFreienPosten(kontext, verein, land, AufgabenTyp::Trainer, false);
    if (verein->GetAmateure()) BesetzeFreienPosten(kontext, verein, land, AufgabenTyp::Amateurtrainer, false);
    if (verein->GetAJugend()) BesetzeFreienPosten(kontext, verein, land, AufgabenTyp::JugendtrainerA, true);
    if (verein->GetBJugend()) BesetzeFreienPosten(kontext, verein, land, AufgabenTyp::JugendtrainerB, true);
    BesetzeFreienPosten(kontext, verein, land, AufgabenTyp::Cotrainer, false);
    BesetzeFreienPosten(kontext, verein, land, AufgabenTyp::Konditionstrainer, true);
    BesetzeFreienPosten(kontext, verein, land, AufgabenTyp::Torwarttrainer, true);
}

} // namespace

// Returns the person, or null if none was found. With Keiner as the job, any record of the owner
// fits, but for a club only if its post is vacant.
CAngestellte* ErzeugeVereinsangestellten(CDateninitialisierung& kontext, AufgabenTyp job, CLand* land, CVerein* verein,
                                         bool nurAusDatensatz) {
    // Records name their owner by database key, not by object ID. Without a club the country is
    // the owner, so land must then be valid.
    const int besitzer = verein ? verein->GetDBId() : land->GetDatenbankId();
    CAngestellte* person = nullptr;
    for (auto satz = kontext.m_Personen.begin(); satz != kontext.m_Personen.end();) {
        const auto seinJob = static_cast<AufgabenTyp>(JobDerPersonenArt(satz->m_u8Art));
        const bool passt =
            satz->m_stZugehoerigkeit.m_iBesitzerKey == besitzer && seinJob != AufgabenTyp::Keiner &&
            (job == AufgabenTyp::Keiner ? !verein || !verein->FindAngestellter(seinJob) : seinJob == job);
        if (!passt) {
            ++satz;
            continue;
        }
        person = AusDatensatz(*satz, seinJob, land, verein);
        // The record is used up even if AusDatensatz returned null. erase yields the next
        // position, so this path must not advance the iterator itself.
        satz = kontext.m_Personen.erase(satz);
        // A club stops at its first match, even with a null result. For a country the loop goes
        // on, uses up all matching records and keeps the last result.
        if (verein) return person;
    }
    // Keiner names no job that could be asked of the free pool.
    if (job == AufgabenTyp::Keiner || nurAusDatensatz) return person;
    person = land->SucheFreienAngestellten(verein, job, true);
    // Only needed on this path, since AusDatensatz adds its person to the club itself.
    if (person && verein) verein->AddAngestellten(person);
    return person;
}

void BesetzeVerein(CDateninitialisierung& kontext, CVerein* verein) {
    CLand* land = Finde<CLand>(verein->GetLandId());
    if (!land) return;
    ErzeugeVereinsfuehrung(kontext, verein, land);
    ErzeugeTrainerstab(kontext, verein, land);
    // Both posts were tried before, but a record that yielded no person ends that attempt without
    // asking the free pool. This second try closes such a gap and does nothing if the post is
    // filled.
    BesetzeFreienPosten(kontext, verein, land, AufgabenTyp::Praesident, false);
    BesetzeFreienPosten(kontext, verein, land, AufgabenTyp::Manager, false);
}

CVerein* CDBImporter::CreateVerein(CLand* land, int ligaStufe) {
    if (!land) return nullptr;
    // The leading colons pick the global function; the plain name would find this member, which
    // needs arguments.
    CVerein* verein = ::CreateVerein();
    verein->SetLandId(land->GetId());
    verein->ErzeugeNachVorlage(land, ligaStufe);
    // A club left without a first team is taken out of the administration again, so the caller
    // gets null and no half-built club remains.
    if (!verein->GetProfis()) {
        Verwaltung<CVerein>().Remove(verein->GetId());
        return nullptr;
    }
    // With no records to match, posts that allow the free pool are filled from there, while those
    // restricted to records stay empty.
    CDateninitialisierung ohneDatensaetze;
    BesetzeVerein(ohneDatensaetze, verein);
    return verein;
}

void ErzeugeNationalteam(CDateninitialisierung& kontext, KaderTyp typ, CLand* land) {
    CNationalTeam* team = CNationalTeam::Erzeuge(land, typ);
    if (CAngestellte* trainer =
            ErzeugeVereinsangestellten(kontext, AufgabenTyp::Nationaltrainer, land, nullptr, false)) {
        team->SetTrainer(trainer);
        // With no club involved, nothing else here takes him off the free list, where he could be
        // handed out again.
        land->RemoveFreierAngestellter(trainer->GetId());
    }
    // Guards against listing the team twice if its ID is already there.
    if (!Enthaelt(land->GetNationalteamIds(), team->GetId())) land->AddNationalteam(team->GetId());
    CStatistikManager::Instance()->CreateStatistik(StatistikTyp::Nationalteam, team->GetId());
}

// Returns the person's ID, or -1 if no country or no free person is found.
int ErzeugeVerbandsperson(CLand* land, int personKey) {
    SDBPerson satz;
    const bool bekannt = land && land->NimmDatensatz(personKey, satz);
    // Without a record the given country is dropped as well, and one drawn at random supplies the
    // person.
    if (!bekannt) land = Verwaltung<CLand>().GetAt(Zufall(Verwaltung<CLand>().GetAnzahl()));
    CAngestellte* person =
        land ? land->SucheFreienAngestellten(nullptr, AufgabenTyp::Verbandspraesident, true) : nullptr;
    if (!person) return -1;
    if (bekannt) {
        person->InitAusDatensatz(satz);
        land->RemoveFreierAngestellter(person->GetId());
    }
    return person->GetId();
}

// Takes a free specialist doctor of the country and overwrites his name, competence and salary.
// Returns null if the country or a free person is missing; otherwise he leaves the free pool and
// the caller must keep track of him.
CAngestellte* ErzeugeSonderangestellten(LaenderTyp typ, const std::u16string& nachname, const std::u16string& vorname,
                                        int kompetenz, int gehalt) {
    CLand* land = CLand::GetLandByTyp(typ);
    CAngestellte* arzt = land ? land->SucheFreienAngestellten(nullptr, AufgabenTyp::Spezialarzt, true) : nullptr;
    if (!arzt) return nullptr;
    arzt->SetNachname(nachname);
    arzt->SetVorname(vorname);
    arzt->SetKompetenz(kompetenz);
    arzt->SetGehalt(gehalt);
    land->RemoveFreierAngestellter(arzt->GetId());
    return arzt;
}
