/*
 * Gives a CSpieler his starting values by two routes: rolled by chance for a kind of player, or
 * read from a world database record, with chance filling in what the record does not hold. On the
 * random route the team part and the skills must stand before the youth talent is rolled, because
 * that step picks a skill by team part and raises it. On the database route the skills lead to the
 * strengths, and the strengths limit the talent. Both routes accept a world without countries and
 * then store -1 as the country id.
 */
#include "clubs/Verein.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "stadium/Compound.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

namespace {

CRandom& Generator() { return *GetRandom(); }

/// A country drawn from the whole world; null in a world without countries.
CLand* ZufallsLand() {
    const int anzahl = Verwaltung<CLand>().GetAnzahl();
    const int platz = Zufall(static_cast<std::uint32_t>(anzahl));
    // The count guards the access: with no countries the drawn index is ignored and null is
    // returned, so callers must test the result.
    return anzahl ? Verwaltung<CLand>().GetAt(platz) : nullptr;
}

/// The youth coach of that kind of youth player, when the post is held by a coach.
const CTrainer* Jugendtrainer(const CVerein* verein, int art) {
    if (!verein) return nullptr;
    // Any kind other than AJugend asks for the B youth coach, so callers should pass one of the
    // two youth kinds.
    return AlsKlasse<CTrainer>(verein->FindAngestellter(art == NeuerSpieler::AJugend ? AufgabenTyp::JugendtrainerA
                                                                                     : AufgabenTyp::JugendtrainerB));
}

/// A skill of the world database: an empty half-byte is the lowest value.
int DatenbankFaehigkeit(const SDBSpieler& datensatz, int faehigkeit) {
    const int wert = datensatz.GetFaehigkeit(faehigkeit);
    return wert == 0 ? 1 : wert;
}

/// The experience points of the classes 1 to 5; -1 for another class.
int ErfahrungFuerKlasse(int klasse) {
    // Classes count from 1 and the table from 0: class 3 reads index 2 and gives 25. Class 1 gives
    // a valid 0, so callers must test for a negative result and not for zero.
    static constexpr std::array<int, 5> kPunkte{0, 5, 25, 50, 100};
    return klasse >= 1 && klasse <= 5 ? kPunkte[static_cast<std::size_t>(klasse - 1)] : -1;
}

// League experience has its own, steeper scale. Class 5 gives 120, the level from which
// AddLigaspielErfahrung accepts nothing more; a class outside 1 to 5 gives -1.
float LigaerfahrungFuerKlasse(int klasse) {
    static constexpr std::array<float, 5> kPunkte{0.0f, 4.0f, 24.0f, 60.0f, 120.0f};
    return klasse >= 1 && klasse <= 5 ? kPunkte[static_cast<std::size_t>(klasse - 1)] : -1.0f;
}

} // namespace

// Both pointers may be null: a missing country is replaced by a random one, and a missing club
// only removes the club's share from the youth talent. A kind that WuerfleAlterUndFaehigkeiten
// does not know gets neither birth date nor skills there, while the remaining steps still run.
void CSpieler::Generiere(CLand* land, const CVerein* verein, std::int32_t art, MannschaftsteilTyp teil) {
    if (!land) land = ZufallsLand();
    if (land) land->AddSpieler(m_iSpielerId);
    SetKuenstlername(u"");
    SetZufallsName(land);
    Erzeuge(land);
    m_iLandId = land ? land->GetId() : -1;
    SetMannschaftsteil(teil);

    WuerfleAlterUndFaehigkeiten(verein, art);
    AddNationalitaetDesLandes(land);

    // The result is dropped, but the call moves the generator on; without it, the later draws from
    // this generator would come out differently.
    Generator().Rand();
    // Draws of 61 to 99 pass, so 39 players in 100 get this far. One of the 14 following results,
    // 0, still means no trait, which leaves about 36 in 100 with one.
    if (Zufall(100) > 60) {
        const int eigenschaft = Zufall(14);
        if (eigenschaft >= 1 && eigenschaft <= 13) SetEigenschaft(eigenschaft);
    }
    WuerflePhysis();
    WeiseBeraterZu();
    // Runs after the skills are rolled, since it raises one of them. Jugendcamp players receive
    // youth skills as well but skip this step.
    if (art == NeuerSpieler::AJugend || art == NeuerSpieler::BJugend) WuerfleJugendtalent(verein, art);

    // A value of 1, one case in three, keeps the player out of form runs and form crises for as
    // long as it stands, because both starters return on it.
    SetKonstanz(1 + Zufall(3));
    SetTrainingseifer(Zufall(5));
    SetVerletzungsanfaelligkeit(1 + Zufall(3));
    // The four morale values are written past their setters, so the single mark after them has to
    // cover them all.
    m_stMoral.m_i8TrainerVerhaeltnis = static_cast<std::int8_t>(Generator().RandRange(80, 100));
    m_stMoral.m_u8SportlicheMoral = static_cast<std::uint8_t>(Generator().RandRange(80, 100));
    m_stMoral.m_u8VertraglicheMoral = static_cast<std::uint8_t>(Generator().RandRange(80, 100));
    m_stMoral.m_u8PrivateMoral = static_cast<std::uint8_t>(Generator().RandRange(80, 100));
    MarkChanged(Feld::Moral);

    // Strengths are derived from the skills, so this follows the last step that changes one.
    BerechnePositionsstaerken();
    PruefeVertragszufriedenheit();
    // Closes the build with a mark that names no field, after members such as the country id and
    // the doping readiness were stored without a mark of their own.
    MarkChanged();
}

// Each kind sets the birth date before its skills. The first argument of GeneriereFaehigkeiten is
// true just for Nationalspieler and U21Spieler; the youth kinds and Jugendcamp use
// GeneriereJugendFaehigkeiten instead.
void CSpieler::WuerfleAlterUndFaehigkeiten(const CVerein* verein, std::int32_t art) {
    switch (art) {
    case NeuerSpieler::Profi:
    case NeuerSpieler::Amateur:
        SetZufallsGeburtsdatum(Generator().RandRange(18, 23));
        GeneriereFaehigkeiten(false, verein, art);
        break;
    case NeuerSpieler::Nationalspieler:
        SetZufallsGeburtsdatum(Generator().RandRange(20, 28));
        GeneriereFaehigkeiten(true, verein, art);
        break;
    case NeuerSpieler::U21Spieler:
        SetZufallsGeburtsdatum(Generator().RandRange(18, 21));
        GeneriereFaehigkeiten(true, verein, art);
        break;
    case NeuerSpieler::AJugend:
    case NeuerSpieler::BJugend: {
        const int jahre = art == NeuerSpieler::AJugend ? Generator().RandRange(17, 18) : Generator().RandRange(15, 16);
        // Youth ages go by calendar year, not by today's date. With 17 drawn in 2010 the birth
        // date falls between 1 January and 31 December 1993, so the player may still be 16 today.
        const CDatum neujahr(Heute().GetJahr() - jahre, 1, 1);
        SetGeburtsdatum(neujahr.GetJulianisch() + static_cast<std::uint32_t>(Generator().RandRange(0, 364)));
        GeneriereJugendFaehigkeiten();
        break;
    }
    case NeuerSpieler::Jugendcamp:
        SetZufallsGeburtsdatum(Generator().RandRange(15, 18));
        GeneriereJugendFaehigkeiten();
        break;
    case NeuerSpieler::Greis:
        SetZufallsGeburtsdatum(Generator().RandRange(80, 90));
        GeneriereFaehigkeiten(false, verein, art);
        break;
    case NeuerSpieler::ProfiNachwuchs:
    case NeuerSpieler::AmateurNachwuchs: {
        const int r = Generator().RandRange(0, 99);
        // Draws 0 to 9 give age 17, 10 to 49 age 18 and 50 to 99 age 19: shares of 10, 40 and 50
        // percent.
        SetZufallsGeburtsdatum(r < 10 ? 17 : r >= 50 ? 19 : 18);
        GeneriereFaehigkeiten(false, verein, art);
        break;
    }
    default: break;
    }
}

// InitAusDatensatz rolls the same ranges with its own code, so a change here has to be repeated
// there to keep both kinds of player alike.
void CSpieler::WuerflePhysis() {
    const int form1 = Generator().RandRange(95, 105);
    const int form2 = Generator().RandRange(95, 105);
    // Averaging two draws favours the middle: 97 and 104 give 201 / 2 = 100, while 105 needs both
    // draws at 105, one case in 121.
    m_stPhysics.m_u8Form = static_cast<std::uint8_t>((form1 + form2) / 2);
    m_stPhysics.m_u8Kondition = static_cast<std::uint8_t>(Generator().RandRange(50, 60));
    m_stPhysics.m_u8Frische = static_cast<std::uint8_t>(Generator().RandRange(60, 70));
    m_stPhysics.m_u8Motivation = static_cast<std::uint8_t>(Generator().RandRange(90, 110));
    MarkChanged(Feld::Physis);
    const int r = Zufall(100);
    // The shares of the values 0, 1, 2 and 3 are 50, 30, 15 and 5 percent.
    m_u8Dopingbereitschaft = r < 50 ? 0 : r < 80 ? 1 : r < 95 ? 2 : 3;
}

// Adds up coach, boarding school, league and country. For example, a coach share of 2, a bonus of
// 1 and league level 2 make 2 + 1 - 2 + 3 = 4; a country quality of 12 then adds 1, and in 44 of
// 100 cases another 1. Without a club the sum starts at 1 and only the country adds to it.
void CSpieler::WuerfleJugendtalent(const CVerein* verein, std::int32_t art) {
    switch (GetMannschaftsteil()) {
    case MannschaftsteilTyp::Abwehr: AendereFaehigkeit(Faehigkeit::Stellungsspiel, 1); break;
    case MannschaftsteilTyp::Mittelfeld: AendereFaehigkeit(Faehigkeit::Spielintelligenz, 1); break;
    case MannschaftsteilTyp::Sturm: AendereFaehigkeit(Faehigkeit::Abschluss, 1); break;
    default: break;
    }
    int talent = 1;
    const CTrainer* trainer = Jugendtrainer(verein, art);
    if (verein) {
        // A coach's share replaces the starting 1 instead of adding to it. With a value of 11 the
        // draw is 0 to 11, which the division turns into 0 to 3.
        if (trainer) talent = Zufall(trainer->GetUmgangMitJungenSpielern() + 1u) / 3;
        const CVereinsgelaende* gelaende = GetVereinsgelaende(verein);
        const int internat =
            gelaende && gelaende->HasProperty("PROP_BORDINGSCHOOL") ? gelaende->GetStage("PROP_BORDINGSCHOOL") : 0;
        // Stage 3 allows a bonus of 0 to 3. Without a boarding school the bound is 1, and the draw
        // can only be 0.
        const int bonus = Zufall(static_cast<std::uint32_t>(internat + 1));
        const CTeam* profis = Finde<CTeam>(verein->GetProfisId());
        const CLiga* liga = profis ? profis->GetLigaObjekt() : nullptr;
        // A club whose league cannot be found counts as level 5. Level 1 adds 2 to the talent,
        // level 3 nothing, and level 5 takes 2 away.
        talent += bonus - (liga ? liga->GetStufe() : 5) + 3;
    }
    const CLand* land = GetLandObjekt();
    const int qualitaet = land ? GetSpielerQualitaetsstufe(land->GetTyp()) : 0;
    // The square is read as hundredths of a talent point: quality 15 gives 225, so 2 points for
    // certain and a third in 25 of 100 cases.
    const int p = qualitaet * qualitaet;
    talent += p / 100;
    if (Zufall(100) < p % 100) ++talent;

    if (trainer) {
        // Values 6 to 9 have no effect. Outside them the distance is the chance in percent: 3
        // gives a bad trait in 3 of 100 cases, 12 a good one equally often.
        const int charakter = trainer->GetCharakterbildung();
        // A youth coach of poor character teaches bad habits, a good one sets an example.
        if (charakter < 6 && Zufall(100) < 6 - charakter)
            m_tBools |=
                Maske(FlagVon((Generator().Rand() & 1) == 0 ? Eigenschaft::Skandalnudel : Eigenschaft::Hitzkopf));
        else if (charakter > 9 && Zufall(100) < charakter - 9)
            m_tBools |= Maske(
                FlagVon((Generator().Rand() & 1) == 0 ? Eigenschaft::Fuehrungsspieler : Eigenschaft::Musterprofi));
    }
    // A weak club in a low league could push the sum below nothing; a talent stays within 0 to 15.
    SetTalent(std::clamp(talent, 0, 15));
}

// The order matters: age and strength are read near the end to settle the talent, so birth date,
// skills and computed strengths must be in place by then.
void CSpieler::InitAusDatensatz(const SDBSpieler& datensatz) {
    SetDatenbankId(datensatz.m_iKey);
    CLand* land = CLand::GetLandByTyp(static_cast<LaenderTyp>(datensatz.m_u8LaenderTyp));
    SetVorname(datensatz.m_wstrVorname);
    SetNachname(datensatz.m_wstrNachname);
    SetKuenstlername(datensatz.m_wstrKuenstlername);
    SetGeburtsdatum(datensatz.m_u32Geburtstag);
    SetBildName(datensatz.m_wstrBild);
    // An unknown country type falls back to a random country. The player is entered in the list of
    // whichever country was finally chosen.
    if (!land) land = ZufallsLand();
    m_iLandId = land ? land->GetId() : -1;
    if (land) land->AddSpieler(m_iSpielerId);

    const int variante = datensatz.GetAussehenVariante();
    // A face without a variant of its type takes the fourth first feature.
    SetMerkmale(datensatz.GetAussehenTyp(), variante, variante != 0 ? datensatz.GetAussehenMerkmal1() : 4,
                datensatz.GetAussehenMerkmal2());

    const bool torwart = datensatz.m_iMannschaftsteil == 0;
    // Goalkeepers receive skills 11 to 18 and field players 1 to 10; the other group is not
    // written. The values go straight into the map, past the world's-best check and the
    // recalculation in SetFaehigkeit, so the strengths have to be computed separately further
    // down.
    static constexpr std::array<int, 8> kTorwart{11, 12, 13, 14, 15, 16, 18, 17};
    static constexpr std::array<int, 10> kFeld{2, 3, 4, 5, 6, 1, 7, 8, 9, 10};
    if (torwart)
        for (const int f : kTorwart)
            m_mapFaehigkeiten.Set(f, static_cast<std::uint8_t>(DatenbankFaehigkeit(datensatz, f)));
    else
        for (const int f : kFeld)
            m_mapFaehigkeiten.Set(f, static_cast<std::uint8_t>(DatenbankFaehigkeit(datensatz, f)));
    m_u8Mannschaftsteil = static_cast<std::uint8_t>(datensatz.m_iMannschaftsteil);
    VergissStuermerDesKaders(m_stContract.m_i32TeamId);

    // A class outside 1 to 5 arrives as -1 and is skipped; without the test it would take a point
    // of experience away.
    if (const float liga = LigaerfahrungFuerKlasse(datensatz.m_u8ErfahrungLiga); liga >= 0.0f)
        AddLigaspielErfahrung(liga);
    if (const int punkte = ErfahrungFuerKlasse(datensatz.m_u8ErfahrungInternational); punkte >= 0)
        AddInternationaleErfahrung(punkte);
    if (const int punkte = ErfahrungFuerKlasse(datensatz.m_u8ErfahrungMeisterschaft); punkte >= 0)
        AddMeisterschaftskampfErfahrung(punkte);
    if (const int punkte = ErfahrungFuerKlasse(datensatz.m_u8ErfahrungAufstieg); punkte >= 0)
        AddAufstiegskampfErfahrung(punkte);
    if (const int punkte = ErfahrungFuerKlasse(datensatz.m_u8ErfahrungAbstieg); punkte >= 0)
        AddAbstiegskampfErfahrung(punkte);

    m_u8StarkerFuss = static_cast<std::uint8_t>(datensatz.m_iStarkerFuss > 2 ? 0 : datensatz.m_iStarkerFuss);
    // SetEigenschaft ignores numbers outside the trait range, so the slots of the record can be
    // passed on without a check.
    SetEigenschaft(datensatz.m_u8Eigenschaft1);
    for (const std::uint8_t eigenschaft : datensatz.m_au8WeitereEigenschaften) SetEigenschaft(eigenschaft);
    m_u8Rueckennummer = datensatz.m_u8Rueckennummer;
    SetEinberufungMoeglich(datensatz.m_u8Nationalteam != 2);

    const int form1 = 95 + Zufall(11);
    const int form2 = 95 + Zufall(11);
    m_stPhysics.m_u8Form = static_cast<std::uint8_t>((form1 + form2) / 2);
    m_stPhysics.m_u8Kondition = static_cast<std::uint8_t>(50 + Zufall(11));
    m_stPhysics.m_u8Frische = static_cast<std::uint8_t>(60 + Zufall(11));
    m_stPhysics.m_u8Motivation = static_cast<std::uint8_t>(90 + Zufall(21));
    const int r = Zufall(100);
    m_u8Dopingbereitschaft = r < 50 ? 0 : r < 80 ? 1 : r < 95 ? 2 : 3;

    // Without a statistics object the career numbers are left out. The targets hold 16 bits, so
    // the record's counters must not exceed 65535.
    if (CStatistikSpielerEwig* statistik = GetStatistikSpielerEwig()) {
        SSpielerSaisonwerte& werte = statistik->AendereWerte();
        werte.KarriereEinsaetze[EinsatzKategorie::Liga] = static_cast<std::uint16_t>(datensatz.m_u32Karrierezaehler1);
        werte.KarriereEinsaetze[EinsatzKategorie::Nationalteam] =
            static_cast<std::uint16_t>(datensatz.m_u32Karrierezaehler4);
        werte.KarriereTore[EinsatzKategorie::Liga] = static_cast<std::uint16_t>(datensatz.m_u32Karrierezaehler6);
        werte.KarriereTore[EinsatzKategorie::Nationalteam] =
            static_cast<std::uint16_t>(datensatz.m_u32Karrierezaehler9);
    }
    // GetStaerke is read below for the talent and the strength history, so the strengths must be
    // computed from the new skills here.
    BerechnePositionsstaerken();

    SetKonstanz(datensatz.GetKonstanz());
    m_stSonstigeEigenschaften.Trainingseifer = static_cast<std::uint8_t>(datensatz.GetTrainingseifer());
    m_stSonstigeEigenschaften.Verletzungsanfaelligkeit =
        static_cast<std::uint8_t>(datensatz.GetVerletzungsanfaelligkeit());
    m_stAusnahmestaerken.Instinkt = static_cast<std::uint8_t>(datensatz.GetInstinkt());
    m_stAusnahmestaerken.Kreativitaet = static_cast<std::uint8_t>(datensatz.GetKreativitaet());
    m_stAusnahmestaerken.Praesenz = static_cast<std::uint8_t>(datensatz.GetPraesenz());

    // A consistent player's past form moves in even steps.
    const int konstanz = datensatz.GetKonstanz();
    // Index 11 is the current form, and the loop walks back to index 0, each week lying exactly
    // one step from the next. With form 100 and a step of 2, index 10 is 98 or 102 and index 0
    // lies between 78 and 122. A value of 0 leaves the history as it was.
    if (konstanz >= 1) {
        m_au8FormLetzte12Wochen[11] = m_stPhysics.m_u8Form;
        for (int i = 10; i >= 0; --i) {
            const int schritt = (Generator().Rand() & 1) == 1 ? konstanz : -konstanz;
            m_au8FormLetzte12Wochen[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(m_au8FormLetzte12Wochen[static_cast<std::size_t>(i) + 1] + schritt);
        }
    }
    m_iBeraterSchluessel = datensatz.m_iBeraterKey;
    for (const std::uint8_t nationalitaet : datensatz.m_au8Nationalitaeten)
        if (nationalitaet != 0) m_vecNationalitaeten.push_back(nationalitaet);
    // A key of 0 means that there is no such relation, and no entry is made for it.
    for (int art = 0; art < 5; ++art)
        if (const std::int32_t schluessel = datensatz.GetBeziehungKey(art); schluessel != 0)
            m_mapBeziehungen[art] = schluessel;

    const float staerke = GetStaerke();
    const bool talentiert = datensatz.IstTalent();
    // A marked talent starts at 7 to 10, anyone else at 1 to 10.
    int talent = talentiert ? 7 + static_cast<int>(Generator().Rand() & 3) : 1 + Zufall(10);
    // Weak players mostly lose a high talent, the more surely the older they are: at 20 the draw
    // must reach 11, from 30 on it always suffices. A strength of 5 with talent 8 is redrawn from
    // 1 to 6, while talent 5 stays. Marked talents are exempt.
    if (staerke <= 8.0f) {
        const int r2 = 1 + Zufall(100);
        if (r2 >= 31 - GetAlter() && talent >= 4 && !talentiert) {
            if (staerke <= 3.0f)
                talent = 1 + static_cast<int>(Generator().Rand() & 3);
            else if (staerke <= 6.0f && talent >= 6)
                talent = Generator().RandRange(1, 6);
            else if (staerke <= 9.0f && talent >= 8)
                talent = Generator().RandRange(1, 8);
        }
    }
    // Strong players get at least 8; this also lifts a marked talent that drew 7.
    if (staerke >= 13.0f && talent < 8) talent = 8 + Zufall(3);
    SetTalent(talent);
    // There is no earlier strength in use here, so every entry of the history starts at today's
    // value.
    m_afStaerkeLetzte5Jahre.fill(staerke);
    // Looks for a favourite or hated coach, so the relations have to be filled in first.
    WuerfleTrainerVerhaeltnis();
    PruefeVertragszufriedenheit();
}
