/*
 * Builds staff members and keeps each playable country's job market stocked. A person comes either
 * from a database record or from random draws; both ways fix the type and competence first and
 * then derive the expected salary from them. The refill at the end counts the world's staff by
 * country, type and competence, compares each count with a target and has the shortfall generated
 * as free staff of that country. Because the steps draw random numbers, their order also affects
 * the results.
 */
#include "people/Angestellte.h"

#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Trainer.h"
#include "platform/Text.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "worldgen/WeltDaten.h"

namespace {

// Sizes the salary table's columns and, with one added, the stock table, whose slot 0 stays empty
// because counting starts at competence 1.
constexpr int kHoechsteKompetenz = 12;

/// The salary that a staff member of category 1 to 3 expects, by competence.
constexpr std::int32_t kGehaelter[3][kHoechsteKompetenz] = {
    {1000, 2500, 5000, 10000, 15000, 17000, 20000, 25000, 33000, 40000, 50000, 70000},
    {3000, 5500, 10000, 16000, 30000, 40000, 52500, 65000, 90000, 125000, 200000, 350000},
    {6000, 9000, 16000, 30000, 75000, 100000, 130000, 180000, 300000, 500000, 800000, 1250000},
};

// A picture folder's name stem and the number of pictures in it, numbered from 0.
struct SPortraitOrdner {
    const char* name;
    int bilder;
};

// The tests run from top to bottom and the first match wins; a type that none of them names gets
// the last folder.
SPortraitOrdner OrdnerVon(AufgabenTyp typ) {
    using enum AufgabenTyp;
    if (IstEinsVon(typ, Physiotherapeut, Psychologe, Vereinsarzt, Spezialarzt)) return {"arzt", 16};
    if (IstEinsVon(typ, Fanbeauftragter, JAKoordinator, Platzwart, Vereinslegende, Reporter, Kritiker, Experte))
        return {"experte", 5};
    if (IstEinsVon(typ, Pressesprecher, Stadionsprecher, ProminenterFan, Ehrenmitglied, Prominenter))
        return {"prominente", 5};
    if (IstTrainerTyp(typ) ||
        IstEinsVon(typ, Marketingmanager, Manager, Nationaltrainer, Finanzmanager, Baumanager, Kommentator, Moderator))
        return {"manager", 21};
    if (IstEinsVon(typ, Praesident, Oppositionschef, Geschaeftsfuehrer, Verbandspraesident, Repraesentant))
        return {"praesident", 10};
    return {"berater", 8};
}

/// The types that clubs hire from the job market.
bool WirdAufgefuellt(AufgabenTyp typ) {
    using enum AufgabenTyp;
    // The first test compares enum positions, so inserting or moving a type around Talentsucher
    // changes who is refilled.
    return typ <= Talentsucher || IstTrainerTyp(typ) || IstScoutTyp(typ) ||
           IstEinsVon(typ, Finanzmanager, Baumanager, Repraesentant);
}

// Free and employed staff are counted apart because the target grows with the employed ones alone.
struct SBestand {
    int angestellt = 0;
    int frei = 0;
};
/// By staff type and competence.
using Landesbestand = std::array<std::array<SBestand, kHoechsteKompetenz + 1>, kLetzterAufgabenTyp + 1>;

/// The best are rare everywhere; of the others there is one to spare for every sixteen employed.
int Sollbestand(int kompetenz, const SBestand& bestand) {
    // Indexed by competence less 9, so 9 has a target of 10 people and 12 a target of 2, however
    // many are employed.
    constexpr int kSpitzenkraefte[] = {10, 5, 4, 2};
    // Adding 15 before dividing rounds up: 16 employed give 287 / 16 = 17, one to spare, while 17
    // give 304 / 16 = 19, two to spare.
    const int soll = kompetenz >= 9 ? kSpitzenkraefte[kompetenz - 9] : (17 * bestand.angestellt + 15) / 16;
    // With nobody employed the formula yields 0, so an empty slot is seeded with 1 to 5 people; if
    // someone is already free, it stays at 0.
    return soll == 0 && bestand.frei == 0 ? 1 + Zufall(5) : soll;
}

// Gives 15 to 18 for a goalkeeping coach, 0 for a fitness coach and 1 to 18 for the rest.
int WuerfleTrainerfaehigkeit(AufgabenTyp typ) {
    if (typ == AufgabenTyp::Torwarttrainer) return 15 + Zufall(4);
    return typ == AufgabenTyp::Konditionstrainer ? 0 : 1 + Zufall(18);
}

/// Below 10000 to the nearest 1000, below 30000 to the nearest 3000, else to the nearest 6000; halves round up.
std::int32_t RundeGehalt(std::int32_t gehalt) {
    // The step depends on the unrounded amount: 14250 uses 3000 and becomes 15000. Amounts below
    // 500 become 0.
    const std::int32_t schritt = gehalt < 10000 ? 1000 : gehalt < 30000 ? 3000 : 6000;
    return (gehalt + schritt / 2) / schritt * schritt;
}

/// 1 to 4 by the level of the club's first team, 5 without a league; 1 for no club or no first team.
int LigaklasseVon(const CVerein* verein) {
    const CTeam* profis = verein ? Konkret(verein->GetProfis()) : nullptr;
    // The lower bound of 1 matters because BerechneGehaltsVorstellung divides by this result.
    return profis ? std::max(profis->GetLigaKlasse(), 1) : 1;
}

} // namespace

std::u16string ErzeugePortraitName(const char* ordner, int anzahl) {
    // Sixteen pictures for "arzt" give arzt_0.kbi to arzt_15.kbi; a count of zero or less gives
    // number 0 without a draw.
    return Erweitert(std::string(ordner) + "_" + std::to_string(anzahl > 0 ? Zufall(anzahl) : 0) + ".kbi");
}

void WaehlePortrait(CAussehen& aussehen, AufgabenTyp typ) {
    const SPortraitOrdner ordner = OrdnerVon(typ);
    aussehen.SetBildName(ErzeugePortraitName(ordner.name, ordner.bilder));
}

void CAngestellte::Generiere(AufgabenTyp typ, int qualitaet, CLand* land) {
    // Compared before the type is overwritten; afterwards the change could no longer be noticed.
    if (typ != m_eAngestellterTyp) MerkeTypwechsel(m_iId);
    m_eAngestellterTyp = typ;
    m_ucTeamfaehigkeit = static_cast<std::uint8_t>(Zufall(5));
    // The quality is not applied to an Oppositionschef here; ErzeugeFreieAngestellte draws a value
    // for him afterwards.
    if (typ != AufgabenTyp::Oppositionschef) SetKompetenz(qualitaet);
    if (typ != AufgabenTyp::Keiner) {
        // Name, portrait and country are made up here only when there is no country or it declines
        // to fill the person in.
        if (!land || !land->BesetzeAngestellten(this, qualitaet)) {
            SetZufallsName(land);
            WaehlePortrait(GetOderErzeugeAussehen(), typ);
            m_iLandId = land ? land->GetId() : -1;
        }
        SetzeAufgabeNachTyp();
        BerechneGehaltsVorstellung();
    }
    if (CTrainer* trainer = AlsKlasse<CTrainer>(this))
        trainer->WuerfleTrainingskompetenz(qualitaet);
    else if (IstScoutTyp(typ))
        WuerfleScoutKompetenzen();

    // The mean of two draws: 22 to 60 years, most often around 41.
    const int tage1 = 8030 + Zufall(13871);
    const int tage2 = 8030 + Zufall(13871);
    SetGeburtsdatum(Heute().GetJulianisch() - (tage1 + tage2) / 2);
    MarkChanged();
}

void CAngestellte::WuerfleScoutKompetenzen() {
    SScoutKompetenzen& s = m_stScoutKompetenzen;
    s.ausland = static_cast<std::uint8_t>(20 + Zufall(8));
    s.europa1 = static_cast<std::uint8_t>(1 + Zufall(19));
    // A first value of 1 forces the second to 1 as well, and the next line turns a repeated value
    // into 1: 7 and 7 become 7 and 1.
    s.europa2 = static_cast<std::uint8_t>(s.europa1 == 1 ? 1 : 1 + Zufall(19));
    if (s.europa2 == s.europa1) s.europa2 = 1;
    for (std::uint8_t* wert :
         {&s.potentialeinschaetzung, &s.starkenerkennung, &s.talenteinschaetzung, &s.tempo, &s.transfervorbereitung})
        *wert = static_cast<std::uint8_t>(GetRandom()->RandRange(m_ucKompetenz / 4 + 1, 6));
    // Filled by position, so the order must follow the struct's fields and not the loop above.
    m_stFachlicheEigenschaften = {s.talenteinschaetzung, s.starkenerkennung, s.transfervorbereitung, s.tempo,
                                  s.potentialeinschaetzung};
}

void CAngestellte::InitAngestelltenAusDatensatz(const SDBPerson& datensatz, AufgabenTyp typ) {
    InitAusDatensatz(datensatz);
    m_lAngestelltSeit = datensatz.m_u32AngestelltSeit;
    // A salary below nothing is taken as none, as the game never pays one.
    m_iGehalt = std::max(datensatz.m_iGehalt, 0);
    m_ucKompetenz = datensatz.m_u8Kompetenz;
    // The type must be set before UebernimmSpezialgebiete, which branches on it and may replace
    // the competence just read.
    if (typ != m_eAngestellterTyp) MerkeTypwechsel(m_iId);
    m_eAngestellterTyp = typ;
    UebernimmSpezialgebiete(datensatz);

    m_ucTeamfaehigkeit = datensatz.m_u8Teamfaehigkeit;
    m_stScoutKompetenzen.ausland = datensatz.m_u8ScoutAusland & 63;
    m_stScoutKompetenzen.europa1 = datensatz.m_u8ScoutEuropa1 & 63;
    m_stScoutKompetenzen.europa2 = datensatz.m_u8ScoutEuropa2 & 63;
    m_stScoutKompetenzen.tempo = datensatz.m_u8ScoutTempo & 15;
    m_stScoutKompetenzen.talenteinschaetzung = datensatz.m_u8ScoutTalenteinschaetzung & 15;
    m_stScoutKompetenzen.potentialeinschaetzung = datensatz.m_u8ScoutPotentialeinschaetzung & 15;
    m_stScoutKompetenzen.starkenerkennung = datensatz.m_u8ScoutStaerkenerkennung & 15;
    m_stScoutKompetenzen.transfervorbereitung = datensatz.m_u8ScoutTransfervorbereitung & 15;
    m_ucVerhandlungskompetenz = datensatz.m_u8Kompetenz;
    // Checked after the special fields, since a scout's computed competence can be 0; anything out
    // of range is redrawn as 4 to 8.
    if (m_ucKompetenz < 1 || m_ucKompetenz > kHoechsteKompetenz)
        m_ucKompetenz = static_cast<std::uint8_t>(4 + Zufall(5));
    BerechneGehaltsVorstellung();
}

// The database counts each profession's special fields from 1; the game has one list for all of them.
void CAngestellte::UebernimmSpezialgebiete(const SDBPerson& datensatz) {
    using enum AufgabenTyp;
    const AufgabenTyp typ = m_eAngestellterTyp;
    const auto gebiet = [](int wert, int versatz) { return static_cast<std::uint8_t>((wert + versatz) & 127); };
    const auto dreiBit = [](int wert) { return static_cast<std::uint8_t>(wert & 7); };

    if (IstEinsVon(typ, Physiotherapeut, Psychologe, Fanbeauftragter, Pressesprecher, Vereinsarzt)) {
        // Moves each profession's numbers into its own stretch of the common list: field 1 becomes
        // 21 for a Physiotherapeut, 15 for a Psychologe and 11 for a Vereinsarzt.
        const int versatz = typ == Physiotherapeut ? 20 : typ == Psychologe ? 14 : typ == Vereinsarzt ? 10 : 23;
        m_stSpezialgebiet1.spezialgebiet = gebiet(datensatz.m_u8Spezial1, versatz);
    } else if (typ == Repraesentant) {
        // Zero stays zero, so an empty entry does not turn into field 25.
        m_stSpezialgebiet1.spezialgebiet = datensatz.m_u8Spezial1 ? gebiet(datensatz.m_u8Spezial1, 25) : 0;
        m_stSpezialgebiet2.spezialgebiet = datensatz.m_u8Spezial2 ? gebiet(datensatz.m_u8Spezial2, 25) : 0;
        m_ucLaenderspiele = datensatz.m_u8Zusatz1;
        m_mapVereinWerte[-1] = datensatz.m_u8Zusatz2;
        m_ucKompetenz = static_cast<std::uint8_t>(GetRandom()->RandRange(3, 8));
    } else if (IstScoutTyp(typ)) {
        SFachlicheEigenschaften& f = m_stFachlicheEigenschaften;
        f = {dreiBit(datensatz.m_u8Talenteinschaetzung), dreiBit(datensatz.m_u8Staerkenerkennung),
             dreiBit(datensatz.m_u8Transfervorbereitung), dreiBit(datensatz.m_u8Sichtungstempo),
             dreiBit(datensatz.m_u8Potentialeinschaetzung)};
        const int summe = f.Talenteinschaetzung + f.Staerkenerkennung + f.Transfervorbereitung + f.Sichtungstempo +
                          f.Potentialeinschaetzung;
        // The division drops the remainder before doubling, so the result is even: sums of 20 and
        // 24 both give 8.
        m_ucKompetenz = static_cast<std::uint8_t>(2 * (summe / 5));
    } else {
        m_stSpezialgebiet1 = {gebiet(datensatz.m_u8Zusatz1, 0), dreiBit(datensatz.m_u8Spezial1)};
        m_stSpezialgebiet2 = {gebiet(datensatz.m_u8Zusatz2, 0), dreiBit(datensatz.m_u8Spezial2)};
    }
}

// Draws anew on each call, so two calls for the same person may differ. A Spezialarzt keeps the
// stored expectation; a Geschaeftsfuehrer and unpaid staff get 0.
std::int32_t CAngestellte::BerechneGehaltsVorstellung() {
    if (m_eAngestellterTyp == AufgabenTyp::Spezialarzt) return m_iGehaltsVorstellung;
    std::int32_t gehalt = 0;
    if (m_eAngestellterTyp != AufgabenTyp::Geschaeftsfuehrer && GetKategorie() != kUnbezahlt) {
        // The clamp keeps the column inside the table for a competence of 0 or above 12.
        gehalt = kGehaelter[GetKategorie() - 1][std::clamp<int>(m_ucKompetenz, 1, kHoechsteKompetenz) - 1];
        gehalt = gehalt * (90 + Zufall(21)) / 100;
        // A base of 30000 drawn at 95 percent is 28500; in a second-class club that halves to
        // 14250 and rounds to 15000.
        gehalt = RundeGehalt(gehalt / LigaklasseVon(GetVereinObjekt()));
    }
    SetGehaltsVorstellung(gehalt);
    return gehalt;
}

CAngestellte* ErzeugeAngestellten(AufgabenTyp typ, CLand* land, int qualitaet) {
    CAngestellte* neuer = ErzeugeLeerenAngestellten(typ);
    neuer->Generiere(typ, qualitaet, land);
    return neuer;
}

void ErzeugeFreieAngestellte(int anzahl, AufgabenTyp typ, CLand* land, int qualitaet) {
    // A negative count creates nobody, which ArbeitsmarktAuffuellen relies on when a slot is
    // overfull.
    for (int i = 0; land && i < anzahl; ++i) {
        CAngestellte* neuer = ErzeugeAngestellten(typ, land, qualitaet);
        land->AddFreierAngestellter(neuer);
        // Replaces the competence with 10 to 20, after Generiere has already worked out the
        // salary.
        if (typ == AufgabenTyp::Oppositionschef) neuer->SetKompetenzDirekt(10 + Zufall(11));
        if (neuer->IstTrainer() && Zufall(101) <= 50)
            static_cast<CTrainer*>(neuer)->SetFaehigkeit(WuerfleTrainerfaehigkeit(typ));
    }
}

void ArbeitsmarktAuffuellen() {
    std::map<std::int32_t, Landesbestand> bestaende;
    // Every member of staff of the world is counted, each somewhere else in memory: those a few places ahead are
    // asked for early.
    const TRegister<CAngestellte>& alle = Verwaltung<CAngestellte>();
    auto voraus = alle.begin();
    // Stops early when fewer than eight people exist.
    for (int n = 0; n < 8 && voraus != nullptr; ++n) ++voraus;
    for (const CAngestellte* angestellter : alle) {
        if (voraus != nullptr) {
            if (const CAngestellte* naechster = *voraus) naechster->HoleBestandVor();
            ++voraus;
        }
        const int kompetenz = angestellter->GetKompetenz();
        const int typ = Zahl(angestellter->GetAngestellterTyp());
        // These values index fixed arrays below, so anyone outside the ranges is left out of the
        // count.
        if (kompetenz < 1 || kompetenz > kHoechsteKompetenz || typ < 0 || typ > kLetzterAufgabenTyp) continue;
        SBestand& bestand = bestaende[angestellter->GetLandId()][typ][kompetenz];
        ++(angestellter->GetVereinId() == -1 ? bestand.frei : bestand.angestellt);
    }
    for (CLand* land : Verwaltung<CLand>()) {
        if (!land->IstSpielbar()) continue;
        // A country without staff gets a zeroed table here, so its slots are filled from nothing.
        const Landesbestand& imLand = bestaende[land->GetId()];
        for (int nummer = 1; nummer <= kLetzterAufgabenTyp; ++nummer) {
            const auto typ = static_cast<AufgabenTyp>(nummer);
            if (!WirdAufgefuellt(typ)) continue;
            for (int kompetenz = 1; kompetenz <= kHoechsteKompetenz; ++kompetenz) {
                const SBestand& bestand = imLand[nummer][kompetenz];
                // With 32 employed and 1 free at competence 5 the target is 34, so one is created.
                // At competence 10, 3 employed and 4 free exceed the target of 5; the surplus
                // stays.
                ErzeugeFreieAngestellte(Sollbestand(kompetenz, bestand) - bestand.angestellt - bestand.frei, typ, land,
                                        kompetenz);
            }
        }
    }
}
