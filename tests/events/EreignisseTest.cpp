#include "events/Ereignisse.h"
#include "clubs/Verein.h"
#include "contracts/Bewertung.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/TransferLogik.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "economy/Spielstandversion.h"
#include "economy/Vereinskapital.h"
#include "events/KalenderEreignisse.h"
#include "events/KarriereEreignisse.h"
#include "events/MeldungsEreignisse.h"
#include "events/StadionEreignisse.h"
#include "events/Stichtage.h"
#include "events/TransferEreignisse.h"
#include "foundation/Basis.h"
#include "foundation/Random.h"
#include "foundation/SyncObject.h"
#include "game/Befehlsrechte.h"
#include "game/EntwicklerOptionen.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "game/SignalVerbindungen.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "spielkern/Signalformen.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "stadium/Stadion.h"
#include "support/Managerverein.h"
#include "support/Strom.h"
#include "teams/NationalTeam.h"
#include "teams/Team.h"
#include "training/Wochentrainingsplan.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

/// The event as the queue reads it back from its own record, or null.
std::unique_ptr<CEreignis> LiesZurueck(const CEreignis& ereignis, bool* ganzGelesen = nullptr) {
    const Bytes bytes = Geschrieben([&](CSpielstand* strom) { ereignis.Save(strom); });
    CLesestrom strom(bytes);
    auto gelesen = CEreignisVerwaltung::CreateEreignis(&strom, ereignis.GetTyp());
    if (ganzGelesen) *ganzGelesen = strom.Ok() && strom.AmEnde();
    return gelesen;
}

Bytes Record(const CEreignis& ereignis) {
    return Geschrieben([&](CSpielstand* strom) { ereignis.Save(strom); });
}

/// A record survives the queue's savegame section unchanged.
void PruefeRundreise(const CEreignis& ereignis) {
    bool ganz = false;
    const auto gelesen = LiesZurueck(ereignis, &ganz);
    ASSERT_TRUE(gelesen) << "type " << Zahl(ereignis.GetTyp());
    EXPECT_TRUE(ganz) << "type " << Zahl(ereignis.GetTyp());
    EXPECT_EQ(gelesen->GetTyp(), ereignis.GetTyp());
    EXPECT_EQ(gelesen->GetSerial(), ereignis.GetSerial());
    EXPECT_EQ(Record(*gelesen), Record(ereignis)) << "type " << Zahl(ereignis.GetTyp());
}

const CDatum kTag(2007, 2, 14, 13);

/// A class reads its whole record back, and what it has read it writes again unchanged: the empty record, and the
/// record whose own fields all hold other values than a new event's (each byte 1, so that counts, flags and ids
/// stay valid). A field that the class leaves out on one side, or reads into the wrong place, changes the bytes.
/// Records that hold a list or a value narrower than its field, or whose reader resets a field on purpose, are filled
/// by their constructors in the test above instead. A date among the own fields, at the byte given from their start,
/// keeps a year of the calendar: its two upper bytes stay 0, so that it reads as the year 257.
template <class T>
void PruefeLeer(bool belegen = true, std::initializer_list<std::size_t> daten = {}) {
    const T ereignis;
    bool ganz = false;
    const auto gelesen = LiesZurueck(ereignis, &ganz);
    ASSERT_TRUE(gelesen) << "type " << Zahl(T::kTyp);
    EXPECT_TRUE(ganz) << "type " << Zahl(T::kTyp);
    PruefeRundreise(*gelesen);
    // The own fields follow the class tag, when the class has one, and the base record.
    Bytes voll = Record(ereignis);
    if (!belegen || voll.empty()) return;
    const Bytes basis = Geschrieben([&](CSpielstand* strom) { ereignis.CEreignis::Save(strom); });
    ASSERT_FALSE(basis.empty());
    const std::size_t eigene = (voll.front() == basis.front() ? 0 : 1) + basis.size();
    for (std::size_t i = eigene; i < voll.size(); ++i) voll[i] = 1;
    for (const std::size_t datum : daten) voll[eigene + datum + 6] = voll[eigene + datum + 7] = 0;
    CLesestrom strom(voll);
    const auto belegt = CEreignisVerwaltung::CreateEreignis(&strom, T::kTyp);
    ASSERT_TRUE(belegt && strom.Ok() && strom.AmEnde()) << "type " << Zahl(T::kTyp);
    const Bytes wieder = Record(*belegt);
    const auto abweichung = std::mismatch(wieder.begin(), wieder.end(), voll.begin(), voll.end());
    EXPECT_EQ(wieder, voll) << "type " << Zahl(T::kTyp) << ", from byte " << (abweichung.first - wieder.begin())
                            << " of " << wieder.size() << " and " << voll.size();
}

/// Talks in which the first club sells a player of its own to the second; the ID of the talks.
std::int32_t Verkaufsgespraech(const CVerein& verkaeufer, const CVerein& kaeufer) {
    CTeam* const seiner = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    seiner->SetVereinId(verkaeufer.GetId());
    CTeam* const bieter = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    bieter->SetVereinId(kaeufer.GetId());
    CSpieler* const spieler = CSpieler::ErzeugeImRegister();
    spieler->SetzeTeamIdDirekt(seiner->GetId());
    NVerhandlung::SVerhandlungsdaten daten;
    daten.spieler = CSpielerReferenz(spieler->GetId());
    daten.abgebendesTeam = seiner->GetId();
    daten.aufnehmendesTeam = bieter->GetId();
    return NVerhandlung::CreateVerhandlung(daten)->GetId();
}

} // namespace

TEST(Ereignisse, EveryNewEventClassKeepsItsRecordThroughTheQueue) {
    SSuchkriterien suche;
    suche.m_u32Region = 3;
    suche.m_iScoutId = 1000000007;
    SSpielerAuftrag spieler{1000000011, 1000000012};
    std::vector<SNationalspielerAbstellung> abstellungen(2);
    abstellungen[1].spielerId = 1000000042;
    std::vector<std::unique_ptr<CEreignis>> ereignisse;
    ereignisse.push_back(std::make_unique<CEreignisTraining>(kTag, 1, 1000000001));
    ereignisse.push_back(std::make_unique<CEreignisTorwarttraining>(kTag, 1000000002));
    ereignisse.push_back(std::make_unique<CEreignisTrainingslager>(kTag, 1000000003, true));
    ereignisse.push_back(std::make_unique<CEreignisAmateurtrainer>(kTag, 1000000004, TrainingsTyp::Kopfball));
    ereignisse.push_back(std::make_unique<CEreignisImageBestimmen>(kTag, 1000000005));
    ereignisse.push_back(std::make_unique<CEreignisVeranstaltungen>(kTag, TerminArt{47}, 1000000006));
    ereignisse.push_back(std::make_unique<CEreignisTermin>(kTag, TerminArt::Krankenbesuch, 1000000011, 1000000012));
    ereignisse.push_back(std::make_unique<CEreignisMarketingtour>(kTag, 1000000007));
    ereignisse.push_back(std::make_unique<CEreignisAutogrammstunde>(kTag, 1000000008));
    ereignisse.push_back(std::make_unique<CEreignisFanClubTreffen>(kTag, 1000000009));
    ereignisse.push_back(std::make_unique<CEreignisJohnDoe>(kTag, 1000000010));
    ereignisse.push_back(
        std::make_unique<CEreignisBudgetaenderung>(kTag, 1000000011, BudgetAnlass::AufstiegMoeglich, 7));
    ereignisse.push_back(std::make_unique<CEreignisBoersengangBudgetaufstockung>(kTag, 1000000012));
    ereignisse.push_back(std::make_unique<CEreignisMannschaftspraemien>(kTag, 1000000013, 1000000014));
    ereignisse.push_back(std::make_unique<CEreignisUserKartenverkaeufeBerechnen>(kTag, 1000000015));
    ereignisse.push_back(std::make_unique<CEreignisEintrittspreiseFestlegen>(kTag, 1000000016, 1000000017, true));
    ereignisse.push_back(std::make_unique<CEreignisStadionneubauAngebote>(kTag, 1000000018, NeubauGroesse::Groesser));
    ereignisse.push_back(std::make_unique<CEreignisUserStadionneubauFertigstellung>(kTag, 1000000019));
    ereignisse.push_back(std::make_unique<CEreignisStadionnameVerkauf>(kTag, 1000000020, 4));
    ereignisse.push_back(std::make_unique<CEreignisStadionnameAngebot>(kTag, 1000000021, 1000000022));
    ereignisse.push_back(std::make_unique<CEreignisStadionnameAngebot>(kTag, 1000000023));
    ereignisse.push_back(
        std::make_unique<CEreignisVereinsangebotspoolErstellen>(kTag, 1000000024, AngebotsPhase::Halbzeit));
    ereignisse.push_back(std::make_unique<CEreignisVereinsangebot>(kTag, 1000000025, 1000000026, true));
    ereignisse.push_back(std::make_unique<CEreignisVereinsVerhandlung>(kTag, 1000000027, 1000000028, true));
    ereignisse.push_back(std::make_unique<CEreignisRausschmiss>(kTag, 1000000029, 1, RausschmissSchritt::Warten));
    ereignisse.push_back(std::make_unique<CEreignisUserVerhandlung>(kTag, 1000000030, 1000000031, 5));
    ereignisse.push_back(std::make_unique<CEreignis_Sponsorverhandlung>(kTag, 0, 1000000032));
    // A scout reports after his order, never before it.
    ereignisse.push_back(std::make_unique<CEreignisScoutUser>(Heute() + 12, ScoutAuftrag::Spielersuche, 1000000033,
                                                              &spieler, &suche, nullptr));
    ereignisse.push_back(std::make_unique<CEreignisTalentsucher>(kTag, 1000000034));
    ereignisse.push_back(std::make_unique<CEreignisProbetrainingSpielerZustimmung>(kTag, 1, 2, 3));
    ereignisse.push_back(std::make_unique<CEreignisProbetrainingVereinZustimmung>(kTag, 4, 5));
    ereignisse.push_back(std::make_unique<CEreignisEinladungProbetraining>(kTag, 6, 7, 8));
    ereignisse.push_back(std::make_unique<CEreignisProbetrainingComputer>(kTag, 9, 10, 11, true));
    ereignisse.push_back(std::make_unique<CEreignisSponsorenTermin>(kTag, 12, 13, SponsorenterminArt::Bonus));
    ereignisse.push_back(std::make_unique<CEreignisEinzelgespraechMitSpieler>(kTag, 14, 15));
    ereignisse.push_back(std::make_unique<CEreignisUserSpielerZumNationalteam>(kTag, 16, KaderTyp{2}, -1));
    ereignisse.push_back(std::make_unique<CEreignisUserSpielerRueckkehrNationalteam>(kTag, 17, abstellungen));
    ereignisse.push_back(std::make_unique<CEreignisUserFortbildung>(kTag, 18, 26u));
    ereignisse.push_back(std::make_unique<CEreignisUserFortbildungEnde>(kTag, 19));
    ereignisse.push_back(std::make_unique<CEreignisTrainerpruefung>(kTag, 20, 1u));
    ereignisse.push_back(std::make_unique<CEreignisAngestellteFortbildung>(kTag, 21));
    ereignisse.push_back(std::make_unique<CEreignisFreundschaftsspieleSuchen>(kTag, 1000000043));
    ereignisse.push_back(std::make_unique<CEreignisFreundschaftsspiel>(kTag, 1000000050, 1000000051, 5000));
    ereignisse.push_back(std::make_unique<CEreignisTestlaenderspiele>(kTag, KaderTyp::U21));
    ereignisse.push_back(std::make_unique<CEreignisWochenereignis>(kTag, "Wochenfunktion", 22));
    ereignisse.push_back(std::make_unique<CEreignisNationalteamBerufen>(
        kTag, KaderTyp::U21, true, NSpielkern_dll::LaenderTyp{12}, NominierungTyp::Qualifikation, 1000000044));
    const std::int32_t signalDaten = 1000000045;
    ereignisse.push_back(
        std::make_unique<CEreignisSignalSenden>(kTag, Signal::Vertrauensfrage, &signalDaten, sizeof signalDaten));
    // A decision carries a bid that the club can make: the bytes of an empty one are none.
    const SGebot gebot{.m_iAusschreibungId = 1000000046,
                       .m_iFestbetrag = 1000000047,
                       .m_iBeteiligungsbasis = 1000000048,
                       .m_u8Laufzeit = 3,
                       .m_i16Chance = 57,
                       .m_fFaktor = 1.5f};
    ereignisse.push_back(std::make_unique<CEreignisAusschreibungEntscheidung>(kTag, 1000000049, gebot));
    for (const auto& ereignis : ereignisse) PruefeRundreise(*ereignis);
}

// A friendly's fee is paid by the home club to its guest, never the other way, and no team plays itself; a general
// meeting's challenger holds his competence, a byte, with at most 30 drawn on top, and never less than nothing; an
// exam's sheet has five questions, and no more of them can have been answered right. A savegame's search, friendly,
// meeting or exam that holds another value is refused at its load; every value the game can hold reads back as it was.
TEST(Ereignisse, AFriendlysFeeAMeetingsShareOrAnExamsMarkThatTheGameNeverHoldsFailsTheLoad) {
    constexpr std::int32_t kOben = std::numeric_limits<std::int32_t>::max();
    const CEreignisFreundschaftsspiel spiel(kTag, -1, -1, 0);
    const CEreignisFreundschaftsspiel gegen(kTag, -1, 1000000050, 0);
    const CEreignisFreundschaftsspieleSuchen suche(kTag, 1000000043);
    const CEreignisJahreshauptversammlung versammlung(kTag, 1000000046);
    const CEreignisTrainerpruefung pruefung(kTag, 1000000047);
    const struct {
        const CEreignis& ereignis;
        std::size_t vonHinten; ///< where the value lies, in bytes before the record's end
        std::int32_t wert;
        bool laedt;
    } faelle[] = {
        {spiel, 4, 0, true},
        {spiel, 4, 5000, true},
        {spiel, 4, -1, false},
        {spiel, 4, -kOben, false},
        {gegen, 12, 1000000051, true},
        {gegen, 12, 1000000050, false},
        {suche, 16, 0, true},
        {suche, 16, 20000, true},
        {suche, 16, -1, false},
        {versammlung, 4, 0, true},
        {versammlung, 4, 130, true},
        {versammlung, 4, 285, true},
        {versammlung, 4, 286, false},
        {versammlung, 4, -1, false},
        {versammlung, 4, kOben, false},
        {versammlung, 4, -kOben - 1, false},
        {pruefung, 4, 0, true},
        {pruefung, 4, 5, true},
        {pruefung, 4, 6, false},
        {pruefung, 4, 300, false},
        {pruefung, 4, -1, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "type " << Zahl(fall.ereignis.GetTyp()) << ": " << fall.wert);
        Bytes bytes = Record(fall.ereignis);
        ASSERT_GE(bytes.size(), fall.vonHinten);
        std::memcpy(bytes.data() + bytes.size() - fall.vonHinten, &fall.wert, sizeof fall.wert);
        CLesestrom strom(bytes);
        const auto gelesen = CEreignisVerwaltung::CreateEreignis(&strom, fall.ereignis.GetTyp());
        const bool ganz = gelesen && strom.Ok() && strom.AmEnde();
        EXPECT_EQ(ganz, fall.laedt);
        if (ganz) {
            EXPECT_EQ(Record(*gelesen), bytes);
        }
    }
}

// A scout sent to sound out a player comes back weeks later with the player's answer: the player and the weeks end
// the assignment's record, which a loaded game reads back to sound him out as the game not saved does. A savegame of
// the version before ends with the assignment's length, and its scout sounds out nobody.
TEST(Ereignisse, AScoutsSoundingOutKeepsItsPlayerAndWeeksInTheSavegame) {
    const SBeobachtungsAuftrag sondierung{.m_iSpielerId = 1000000060, .m_iScoutId = 1000000061, .m_u8Wochen = 4};
    const CEreignisScoutUser scout(Heute() + 28, ScoutAuftrag::Transfervorbereitung, 1000000062, nullptr, nullptr,
                                   &sondierung);
    const Bytes bytes = Record(scout);
    const Bytes ende = {0x3c, 0xca, 0x9a, 0x3b, 0x3d, 0xca, 0x9a, 0x3b, 4};
    ASSERT_GE(bytes.size(), ende.size());
    EXPECT_TRUE(std::equal(ende.begin(), ende.end(), bytes.end() - std::ssize(ende)));
    PruefeRundreise(scout);

    std::uint32_t& version = GetLogik()->GetSavegameHeader()->m_u32Version;
    const std::uint32_t vorher = std::exchange(version, VERSION_MIT_VORGELEGTEM - 1);
    CDateistrom strom(Bytes(bytes.begin(), bytes.end() - std::ssize(ende)));
    const auto alt = CEreignisVerwaltung::CreateEreignis(&strom, scout.GetTyp());
    version = vorher;
    EXPECT_TRUE(alt && strom.Ok() && strom.AmEnde());
}

// A scout's assignment lasts from its order to its report, and a pass over the managers has come to one of them by
// his place in their list, which is never below the first nor as large as an ID. A savegame that holds another value
// is refused at its load; the values the game can hold read back as they were.
TEST(Ereignisse, AnAssignmentsLengthOrAPassesManagerThatTheGameNeverHoldsFailsTheLoad) {
    constexpr std::int32_t kErsteId = 1000000000;
    const CEreignisScoutUser scout(kTag, ScoutAuftrag::Spielerbeobachtung, 1000000043, nullptr, nullptr, nullptr);
    const CEreignisSaisonendeUser saisonende(kTag);
    const CEreignisSaisonstartEV besitzer(kTag);
    // The sounding-out that the assignment carries follows its length: a player, a scout and a byte of weeks.
    constexpr std::size_t kSondierung = 4 + 4 + 1;
    const struct {
        const CEreignis& ereignis;
        std::int32_t wert;
        bool laedt;
        std::size_t dahinter = 0;
    } faelle[] = {
        {scout, 0, true, kSondierung},   {scout, 1785, true, kSondierung},
        {scout, -1, false, kSondierung}, {saisonende, 0, true},
        {saisonende, 3, true},           {saisonende, -1, false},
        {saisonende, kErsteId, false},   {besitzer, 2, true},
        {besitzer, kErsteId + 5, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "type " << Zahl(fall.ereignis.GetTyp()) << ": " << fall.wert);
        // The value is the record's last field, or stands before the fields that follow it.
        Bytes bytes = Record(fall.ereignis);
        ASSERT_GE(bytes.size(), sizeof fall.wert + fall.dahinter);
        std::memcpy(bytes.data() + bytes.size() - fall.dahinter - sizeof fall.wert, &fall.wert, sizeof fall.wert);
        CLesestrom strom(bytes);
        const auto gelesen = CEreignisVerwaltung::CreateEreignis(&strom, fall.ereignis.GetTyp());
        const bool ganz = gelesen && strom.Ok() && strom.AmEnde();
        EXPECT_EQ(ganz, fall.laedt);
        if (ganz) {
            EXPECT_EQ(Record(*gelesen), bytes);
        }
    }
}

// An appointment's record ends with whether it has asked, whether it waits for the answer, and the contract it lays
// before the manager. Only a talk on his contract and a club's offer lay one before him; they and the catalogue of
// penalties alone ask and wait, and only once they have asked.
TEST(Ereignisse, AnAppointmentLoadsAskingOrWaitingOnlyAsTheKindsThatAskAndWait) {
    using enum TerminArt;
    constexpr std::int32_t kVertrag = 1000000007;
    const struct {
        TerminArt art;
        std::uint8_t gefragt;
        std::uint8_t wartet;
        std::int32_t vertrag;
        bool laedt;
    } faelle[] = {
        {Vertragsgespraech, 0, 0, -1, true},
        {Vertragsgespraech, 1, 1, kVertrag, true},
        {Vertragsgespraech, 1, 0, kVertrag, true},
        {Vereinsangebot, 1, 1, kVertrag, true},
        {Strafenkatalog, 1, 1, -1, true},
        {AufAbwertung, 0, 0, -1, true},
        {Krankenbesuch, 0, 0, -1, true},
        {Vertragsgespraech, 0, 1, kVertrag, false},
        {Vertragsgespraech, 1, 1, -1, false},
        {Strafenkatalog, 0, 1, -1, false},
        {Strafenkatalog, 1, 1, kVertrag, false},
        {AufAbwertung, 1, 1, -1, false},
        {Ehrungen, 1, 0, -1, false},
        {Krankenbesuch, 0, 1, -1, false},
        {Erinnerung, 0, 0, kVertrag, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << Zahl(fall.art) << ", asked " << int{fall.gefragt} << ", waiting "
                                        << int{fall.wartet} << ", contract " << fall.vertrag);
        Bytes bytes = Record(CEreignisTermin(kTag, fall.art, 1000000001, -1));
        ASSERT_GE(bytes.size(), 6u);
        const std::size_t stand = bytes.size() - 6;
        bytes[stand] = fall.gefragt;
        bytes[stand + 1] = fall.wartet;
        std::memcpy(bytes.data() + stand + 2, &fall.vertrag, sizeof fall.vertrag);
        CLesestrom strom(bytes);
        const auto gelesen = CEreignisVerwaltung::CreateEreignis(&strom, EreignisTyp::Termin);
        EXPECT_EQ(gelesen && strom.Ok() && strom.AmEnde(), fall.laedt);
    }
}

// A planned signal goes to the front end with the event's bytes as its data: a savegame's event loads only when they
// are the packet that its signal is read as, with the values that the signal names, as a server's packet must be.
// So the empty record, of no signal, loads as damaged, while the classes' others read back below.
TEST(Ereignisse, APlannedSignalLoadsOnlyAsThePacketThatItsSignalIsReadAs) {
    const std::array<std::uint8_t, 168> daten{};
    const struct {
        Signal signal;
        std::uint32_t bytes;
        bool laedt;
    } faelle[] = {{Signal::Vertrauensfrage, 4, true},    {Signal::AutosaveFaellig, 0, true},
                  {Signal::Vertrauensfrage, 3, false},   {Signal::Gegnername, 4, false},
                  {Signal::SpeichernFertig, 168, false}, {Signal{0}, 0, false}};
    for (const auto& [signal, bytes, laedt] : faelle) {
        const CEreignisSignalSenden ereignis(kTag, signal, bytes > 0 ? daten.data() : nullptr, bytes);
        bool ganz = false;
        const auto gelesen = LiesZurueck(ereignis, &ganz);
        EXPECT_EQ(gelesen != nullptr && ganz, laedt) << "signal " << Zahl(signal) << ", " << bytes << " bytes";
    }
}

TEST(Ereignisse, EveryLoadableClassReadsBackWhatItWrites) {
    PruefeLeer<CEreignisScouting>();
    PruefeLeer<CEreignisTag>();
    PruefeLeer<CEreignisWochenablaufDatumsAenderung>();
    PruefeLeer<CEreignisWochenwechsel>();
    PruefeLeer<CEreignisHalbjahrende>();
    PruefeLeer<CEreignisSaisonstart>();
    PruefeLeer<CEreignisSaisonende>();
    PruefeLeer<CEreignisTermin>(false);
    PruefeLeer<CEreignisSpieltag>();
    PruefeLeer<CEreignisNachSpieltag>();
    PruefeLeer<CEreignisPokalstarten>();
    PruefeLeer<CEreignisDopingpruefung>();
    PruefeLeer<CEreignisNationalteamBerufen>(false);
    PruefeLeer<CEreignisTestlaenderspiele>(false);
    PruefeLeer<CEreignisFreundschaftsspieleSuchen>(false);
    // Filled with the same bytes, a friendly would be one of a team against itself.
    PruefeLeer<CEreignisFreundschaftsspiel>(false);
    PruefeLeer<CEreignisSpielberechnung>(false);
    PruefeLeer<CEreignisMenuaufruf>();
    PruefeLeer<CEreignisNachricht>();
    PruefeLeer<CEreignisPressekonferenz>();
    PruefeLeer<CEreignisWochenereignisseAnwerfen>();
    PruefeLeer<CEreignisWochenereignis>(false);
    PruefeLeer<CEreignisSonderEreignis>();
    PruefeLeer<CEreignisAutoSave>();
    PruefeLeer<CEreignisVertragsAssistent>();
    PruefeLeer<CEreignisSpielerStaerkeAnpassungMeldung>();
    PruefeLeer<CEreignisSaisonendePraesidentengespraech>();
    PruefeLeer<CEreignisLaenderspielUserStadionbestimmung>(false);
    PruefeLeer<CEreignisVerhandlung>(false);
    PruefeLeer<CEreignisUserVerhandlung>(false);
    PruefeLeer<CEreignisTransferVollzug>();
    PruefeLeer<CEreignisTransferLogik>();
    PruefeLeer<CEreignisTransferanfrageUser>();
    PruefeLeer<CEreignisSpielerVermittler>();
    PruefeLeer<CEreignisSpielerVertragsVerlaengerung>();
    PruefeLeer<CEreignisKuendigung>(true, {9});
    PruefeLeer<CEreignisReaktionRausschmissSpieler>();
    PruefeLeer<CEreignisTalentsucher>();
    PruefeLeer<CEreignisScoutUser>();
    PruefeLeer<CEreignisProbetrainingSpielerZustimmung>();
    PruefeLeer<CEreignisProbetrainingVereinZustimmung>();
    PruefeLeer<CEreignisEinladungProbetraining>();
    PruefeLeer<CEreignisProbetrainingComputer>();
    PruefeLeer<CEreignisSportgericht>();
    PruefeLeer<CEreignisOperation>();
    PruefeLeer<CEreignisEinzelgespraechMitSpieler>();
    PruefeLeer<CEreignisUserSpielerZumNationalteam>(false);
    PruefeLeer<CEreignisUserSpielerRueckkehrNationalteam>(false);
    PruefeLeer<CEreignisWahlZumTrainerDesJahres>();
    PruefeLeer<CEreignisWahlZumSpielerDesJahres>();
    PruefeLeer<NSpielkern_dll::CEreignisSportgala>();
    PruefeLeer<CEreignisVereinsangebotspoolErstellen>();
    PruefeLeer<CEreignisVereinsangebot>();
    PruefeLeer<CEreignisVereinsVerhandlung>();
    PruefeLeer<CEreignisRausschmiss>();
    PruefeLeer<CEreignisSaisonstartUser>();
    PruefeLeer<CEreignisSaisonendeUser>();
    PruefeLeer<NSpielkern_dll::CEreignisListeKaufbarenVereine>();
    PruefeLeer<NSpielkern_dll::CEreignisEigenerVerein>();
    PruefeLeer<CEreignisSaisonendeEV>();
    PruefeLeer<CEreignisSaisonstartEV>();
    PruefeLeer<CEreignisUserFortbildung>();
    PruefeLeer<CEreignisUserFortbildungEnde>();
    // Filled with the same bytes, an exam would have more right answers than questions.
    PruefeLeer<CEreignisTrainerpruefung>(false);
    PruefeLeer<CEreignisAngestellteFortbildung>();
    PruefeLeer<CEreignisTraining>();
    PruefeLeer<CEreignisTorwarttraining>();
    PruefeLeer<CEreignisTrainingslager>();
    PruefeLeer<CEreignisAmateurtrainer>();
    PruefeLeer<CEreignisVeranstaltungen>();
    PruefeLeer<CEreignisImageBestimmen>();
    PruefeLeer<CEreignisMarketingtour>();
    PruefeLeer<CEreignisAutogrammstunde>();
    PruefeLeer<CEreignisFanClubTreffen>(true, {0});
    PruefeLeer<CEreignisJohnDoe>();
    PruefeLeer<CEreignisVerbandstagung>();
    PruefeLeer<CEreignisJahreshauptversammlung>(false);
    PruefeLeer<CEreignisBudgetaenderung>();
    PruefeLeer<CEreignisBoersengangBudgetaufstockung>();
    PruefeLeer<NSpielkern_dll::CEreignisBoerse>();
    PruefeLeer<CEreignisMannschaftspraemien>(false);
    PruefeLeer<CEreignis_Sponsorverhandlung>();
    PruefeLeer<CEreignisSponsorenTermin>();
    PruefeLeer<CEreignisAusschreibungStart>();
    PruefeLeer<CEreignisAusschreibung>();
    PruefeLeer<CEreignisAusschreibungEntwicklung>();
    PruefeLeer<CEreignisUserKartenverkaeufeBerechnen>();
    PruefeLeer<CEreignisEintrittspreiseFestlegen>();
    PruefeLeer<CEreignisStadionneubauAngebote>();
    PruefeLeer<CEreignisUserStadionneubauFertigstellung>();
    PruefeLeer<CEreignisStadionnameVerkauf>();
    PruefeLeer<CEreignisStadionnameAngebot>();
}

TEST(Ereignisse, RecordsStartWithTheirTagAndTheirFieldsFollowTheBaseRecord) {
    const CEreignisTraining training(kTag, 1, 0x01020304);
    const Bytes bytes = Record(training);
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(bytes.front(), 39); // the training's tag
    EXPECT_EQ(bytes[1], 18);      // the base record's tag
    const Bytes ende(bytes.end() - 8, bytes.end());
    EXPECT_EQ(ende, (Bytes{1, 0, 0, 0, 4, 3, 2, 1}));

    const CEreignisJohnDoe kontakt(kTag, 0x0A0B0C0D);
    const Bytes kontaktBytes = Record(kontakt);
    EXPECT_EQ(kontaktBytes.front(), 181);
    EXPECT_EQ(Bytes(kontaktBytes.end() - 8, kontaktBytes.end()), (Bytes{0, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A}));
}

TEST(Ereignisse, ANamingOfferKeepsItsWholeBlockAndFlags) {
    const CEreignisStadionnameAngebot angebot(kTag, 1000000001, 1000000002);
    const Bytes bytes = Record(angebot);
    // Tag, base record, three ids and two flags, then the 176-byte block.
    const Bytes ohneBlock = Record(CEreignisStadionnameVerkauf(kTag, 0, 0));
    EXPECT_EQ(bytes.size(), ohneBlock.size() - 5 + 12 + 2 + 176);
}

// Serials count up from 1, and -1 stands for no event: an appointment without an event would take one of that serial
// along when it is moved or cancelled. A record whose serial is below 0 is refused, with or without a tag of its class.
TEST(Ereignisse, ARecordWhoseSerialIsBelowZeroFailsTheLoad) {
    const CEreignisTraining training(kTag, 1, 7);
    const CEreignisTag tag(kTag);
    for (const CEreignis* ereignis : {static_cast<const CEreignis*>(&training), static_cast<const CEreignis*>(&tag)}) {
        const Bytes voll = Record(*ereignis);
        const Bytes basis = Geschrieben([&](CSpielstand* strom) { ereignis->CEreignis::Save(strom); });
        ASSERT_FALSE(basis.empty());
        // The serial follows the base record's tag, its 12 date bytes and its type.
        const std::size_t stelle = (voll.front() == basis.front() ? 0 : 1) + 1 + 12 + 4;
        for (const std::int32_t serial :
             {1, 0, std::numeric_limits<std::int32_t>::max(), -1, -2, std::numeric_limits<std::int32_t>::min()}) {
            SCOPED_TRACE(testing::Message() << "type " << Zahl(ereignis->GetTyp()) << ", serial " << serial);
            Bytes bytes = voll;
            std::memcpy(bytes.data() + stelle, &serial, sizeof serial);
            CLesestrom strom(bytes);
            const auto gelesen = CEreignisVerwaltung::CreateEreignis(&strom, ereignis->GetTyp());
            EXPECT_EQ(gelesen != nullptr && strom.Ok() && strom.AmEnde(), serial >= 0);
            if (gelesen) {
                EXPECT_EQ(gelesen->GetSerial(), serial);
            }
        }
    }
}

TEST(Ereignisse, AnUnknownSavedTypeFailsTheLoadAndRetiredOnesAreReadOver) {
    const Bytes bytes = Record(CEreignisTraining(kTag, 1, 7));
    for (const int typ : {8, 11, 39, 122}) {
        CLesestrom strom(bytes);
        EXPECT_FALSE(CEreignisVerwaltung::CreateEreignis(&strom, EreignisTyp{static_cast<std::uint32_t>(typ)}));
        EXPECT_FALSE(strom.Ok()) << typ;
    }
    for (const auto typ : {EreignisTyp::Entfallen15, EreignisTyp::Entfallen16}) {
        CLesestrom strom(Bytes(28, 0));
        EXPECT_FALSE(CEreignisVerwaltung::CreateEreignis(&strom, typ));
        EXPECT_TRUE(strom.Ok());
        EXPECT_TRUE(strom.AmEnde());
    }
}

TEST(Ereignisse, AManagersSeasonStartInAWorldWithoutManagersEndsAtOnce) {
    ASSERT_EQ(GetAnzahlUser(), 0);
    CEreignisSaisonstartUser start(kTag);
    EXPECT_FALSE(start.Execute());
    EXPECT_FALSE(start.Execute());
}

TEST(Ereignisse, ASeasonsEndCountsEveryCoachsYearsInTheJobUpToTheMostTheirByteHolds) {
    const struct {
        AufgabenTyp typ;
        std::uint8_t vorher;
        std::uint8_t nachher;
    } faelle[] = {{AufgabenTyp::Trainer, 0, 1},
                  {AufgabenTyp::Torwarttrainer, 3, 4},
                  {AufgabenTyp::Trainer, 254, 255},
                  {AufgabenTyp::Trainer, 255, 255},
                  {AufgabenTyp::Spielerbeobachter, 3, 3}};
    std::vector<CAngestellte*> personen;
    for (const auto& fall : faelle) {
        CAngestellte* const person = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>());
        person->SetAngestellterTyp(fall.typ);
        person->SetLaenderspiele(fall.vorher);
        personen.push_back(person);
    }
    CEreignisSaisonende(kTag).Execute();
    for (std::size_t i = 0; i < std::size(faelle); ++i)
        EXPECT_EQ(personen[i]->GetLaenderspiele(), faelle[i].nachher) << int{faelle[i].vorher};
    for (CAngestellte* person : personen) Verwaltung<CAngestellte>().Remove(person->GetId());
}

// The options file may give a new manager invented league titles, dated a year apart back from two years ago; as many
// as it asks, up to the 255 that his station's count of titles can hold.
TEST(Ereignisse, TheInventedTitlesOfANewManagerAreAsManyAsTheOptionsAskUpToWhatHisStationCounts) {
    GetLogik()->SetErsteSaison(true);
    SEntwicklerOptionen& optionen = GetEntwicklerOptionen();
    const struct { std::int32_t gewuenscht, erfunden; } faelle[] = {{0, 0}, {3, 3}, {255, 255}, {1000, 255}};
    for (const auto& fall : faelle) {
        SManagerverein club;
        club.Erzeuge(CDatum(2008, 7, 1));
        CLiga* const liga = Verwaltung<CLiga>().AddNew(std::make_unique<CLiga>());
        liga->InitAusDatenbank(SDBLiga{});
        club.land->AddLiga(liga);
        optionen.m_iMeisterTitel = fall.gewuenscht;
        // His station at the club, which counts his titles there.
        club.verein->ErzeugeKader(KaderTyp::Profis);
        club.user->BeginneKarriereStation();
        CEreignisSaisonstartUser start(CDatum(2008, 7, 1).MitOrdnung(8));
        start.Execute();
        EXPECT_EQ(club.user->GetAnzahlListe1(), fall.erfunden) << fall.gewuenscht;
        if (fall.erfunden > 0 && club.user->GetAnzahlListe1() == fall.erfunden) {
            EXPECT_EQ(club.user->GetDatumListe1(0).GetJahr(), 2008 - fall.erfunden - 1) << fall.gewuenscht;
            EXPECT_EQ(club.user->GetDatumListe1(fall.erfunden - 1).GetJahr(), 2006) << fall.gewuenscht;
        }
        // A title that he wins afterwards joins his list, and his station's count, which stops at the most it holds.
        const SKarriereStation* station = club.user->GetAktuelleStation();
        ASSERT_NE(station, nullptr);
        EXPECT_EQ(station->m_u8Meisterschaften, fall.erfunden) << fall.gewuenscht;
        club.user->AddMeisterschaft(liga->GetId(), club.verein->GetId(), CDatum(2009, 5, 30));
        EXPECT_EQ(club.user->GetAnzahlListe1(), fall.erfunden + 1) << fall.gewuenscht;
        EXPECT_EQ(station->m_u8Meisterschaften, std::min(fall.erfunden + 1, 255)) << fall.gewuenscht;
        optionen.m_iMeisterTitel = 0;
        Verwaltung<CLiga>().Clear();
        Verwaltung<CKader>().Clear();
        club.Abbauen();
    }
}

// Two managers' fee talks that a front end settles the moment it is shown the offers wait no longer.
TEST(Ereignisse, ManagersFeeTalksSettledAsTheOffersGoOutWaitNoLonger) {
    std::array<SManagerverein, 2> manager;
    for (SManagerverein& m : manager) m.Erzeuge(CDatum(2008, 3, 12).MitOrdnung(10));
    CEreignisUserVerhandlung gespraech(Heute(), manager[1].verein->GetId(), manager[0].verein->GetId(), -1);
    sigc::connection verbindung = GetSignal()->GetVerbindungen().signal1.connect([&](std::uint32_t code, void*) {
        if (code != static_cast<std::uint32_t>(Signal::UserAbloeseverhandlung)) return 0;
        STransferAngebot angebot;
        angebot.vereinId = manager[0].verein->GetId();
        angebot.abloese = 2'000'000;
        angebot.merkmale = 1;
        gespraech.VerarbeiteAntwort(CBefehlsDaten::Aus(angebot));
        return 0;
    });
    EXPECT_FALSE(gespraech.Execute());
    verbindung.disconnect();
    for (SManagerverein& m : manager) EntferneUserId(m.userId);
    for (SManagerverein& m : manager) m.Abbauen();
}

// A club's talks with a manager take one answer to the offer they make: once he has agreed to it, a second answer
// that names another offer of the club made out to him moves his agreed contract no more.
TEST(Ereignisse, AJobInterviewTakesOneAnswer) {
    SManagerverein manager;
    manager.Erzeuge(CDatum(2008, 3, 12).MitOrdnung(10));
    CUser& user = *manager.user;
    user.m_iTrainerId = Verwaltung<CAngestellte>().AddNew(std::make_unique<CTrainer>())->GetId();
    CVerein& club = *Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    club.SetLandId(manager.land->GetId());
    const std::int32_t profis = club.ErzeugeKader(KaderTyp::Profis)->GetId();
    std::vector<std::int32_t> davor;
    for (const CTrainerVertrag* vertrag : Verwaltung<CTrainerVertrag>()) davor.push_back(vertrag->GetId());

    CEreignis& gespraech =
        *user.FindeEigenesEreignis(user.Plane<CEreignisVereinsVerhandlung>(Heute(), user.GetId(), club.GetId(), false));
    ASSERT_TRUE(gespraech.Execute());
    std::int32_t angebot = -1;
    for (const CTrainerVertrag* vertrag : Verwaltung<CTrainerVertrag>())
        if (std::ranges::find(davor, vertrag->GetId()) == davor.end()) angebot = vertrag->GetId();
    ASSERT_NE(angebot, -1);
    ASSERT_TRUE(user.IstAngebotFuerIhn(*Finde<CTrainerVertrag>(angebot)));
    gespraech.VerarbeiteAntwort(CBefehlsDaten::Aus(angebot));
    EXPECT_EQ(user.m_iTrainerVertragId, angebot);
    CTrainerVertrag* const zweites = CTrainerVertrag::Create();
    zweites->BerechneAngebot(&user, profis, false);
    ASSERT_TRUE(user.IstAngebotFuerIhn(*zweites));
    gespraech.VerarbeiteAntwort(CBefehlsDaten::Aus(zweites->GetId()));
    EXPECT_EQ(user.m_iTrainerVertragId, angebot);
    EXPECT_FALSE(gespraech.Execute());
    user.m_Ereignisse.EntferneEreignis(&gespraech);

    Verwaltung<CTrainerVertrag>().Clear();
    Verwaltung<CKader>().Clear();
    manager.Abbauen();
}

// Two managers' fee talks take answers while the offers are out, and none once an offer is accepted or the talks are
// to go on another day: a later answer reopens nothing, moves no day and is shown to nobody.
TEST(Ereignisse, ManagersFeeTalksTakeNoAnswerOnceTheyAreSettled) {
    std::array<SManagerverein, 2> manager;
    for (SManagerverein& m : manager) m.Erzeuge(CDatum(2008, 3, 12).MitOrdnung(10));
    const std::int32_t kaeufer = manager[0].verein->GetId();
    std::vector<std::uint32_t> gezeigt;
    sigc::connection verbindung = GetSignal()->GetVerbindungen().signal1.connect([&](std::uint32_t code, void*) {
        if (code == static_cast<std::uint32_t>(Signal::AngebotKaeufer)) gezeigt.push_back(code);
        return 0;
    });
    const auto angebot = [&](bool annehmen, std::uint32_t folgeTag) {
        STransferAngebot a;
        a.vereinId = kaeufer;
        a.abloese = 2'000'000;
        if (annehmen) a.NimmAn();
        a.folgeTag = folgeTag;
        a.folgeStunde = 10;
        return a;
    };
    const std::uint32_t spaeter = Heute().GetJulianisch() + 5;
    struct SFall {
        const char* name;
        STransferAngebot erste;
    };
    for (const SFall& fall : {SFall{"accepted", angebot(true, 0)}, SFall{"to go on later", angebot(false, spaeter)}}) {
        gezeigt.clear();
        CEreignisUserVerhandlung gespraech(Heute(), manager[1].verein->GetId(), kaeufer, -1);
        EXPECT_TRUE(gespraech.Execute()) << fall.name;
        gespraech.VerarbeiteAntwort(CBefehlsDaten::Aus(fall.erste));
        const std::size_t nachDerErsten = gezeigt.size();
        // Another day, then a new offer that accepts.
        gespraech.VerarbeiteAntwort(CBefehlsDaten::Aus(angebot(false, spaeter + 1)));
        gespraech.VerarbeiteAntwort(CBefehlsDaten::Aus(angebot(true, 0)));
        EXPECT_EQ(gezeigt.size(), nachDerErsten) << fall.name;
        EXPECT_FALSE(gespraech.Execute()) << fall.name;
        const std::unique_ptr<CEreignis> folge = gespraech.GetFolgeEreignis();
        if (fall.erste.folgeTag == 0) {
            EXPECT_EQ(folge, nullptr) << fall.name;
        } else {
            ASSERT_NE(folge, nullptr) << fall.name;
            EXPECT_EQ(folge->GetDatum().GetJulianisch(), spaeter) << fall.name;
        }
    }
    verbindung.disconnect();
    for (SManagerverein& m : manager) EntferneUserId(m.userId);
    for (SManagerverein& m : manager) m.Abbauen();
}

// A notice that is some managers' business reaches those managers and nobody else, whether it goes out at once or
// later: an offer in two managers' fee talks goes to both sides, seller first, and the news that a manager's club can
// pay for its new stadium by itself goes to him alone. A third manager is shown neither.
TEST(Ereignisse, AManagersNoticeReachesTheManagersItConcernsAndNobodyElse) {
    std::array<SManagerverein, 3> manager;
    for (SManagerverein& m : manager) m.Erzeuge(CDatum(2008, 3, 12).MitOrdnung(10));
    CUser& bauherr = *manager[2].user;
    bauherr.m_iTermineId = Verwaltung<CTermine>().AddNew(std::make_unique<CTermine>(bauherr.GetId()))->GetId();

    std::vector<std::pair<Signal, std::vector<std::int32_t>>> gesendet;
    sigc::connection verbindung = GetSignal()->GetVerbindungen().signal1.connect([&](std::uint32_t code, void* daten) {
        const auto* bytes = static_cast<const std::uint8_t*>(daten);
        if (!bytes) return 0;
        // A plain record names nobody.
        if (Signalform(static_cast<Signal>(code)).art != SignalArt::Paket) {
            gesendet.emplace_back(static_cast<Signal>(code), std::vector<std::int32_t>{});
            return 0;
        }
        // The header: compressed length, payload length, and whether the payload is compressed.
        std::uint32_t laengen[2] = {};
        std::memcpy(laengen, bytes, sizeof laengen);
        const CZornaSignalPacket paket(bytes, CZornaPacket::KOPF + laengen[bytes[8] ? 0 : 1]);
        gesendet.emplace_back(static_cast<Signal>(code), paket.m_aiEmpfaenger);
        return 0;
    });
    const auto geplant = [&](Signal signal) {
        for (const CEreignis* e : GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::SignalSenden)) {
            const auto* ereignis = static_cast<const CEreignisSignalSenden*>(e);
            if (ereignis->m_u32SignalId == static_cast<std::uint32_t>(signal))
                gesendet.emplace_back(signal, ereignis->m_aiEmpfaenger);
        }
    };

    struct SFall {
        const char* name;
        Signal signal;
        std::function<void()> ausloesen;
        std::vector<int> erwartet;
        bool niemand = false; ///< Not sent at all: a packet that names nobody is one for every manager.
    };
    // A club that has lost its manager, or the club of manager n, with a player for whom a computer team asks.
    const auto anfrage = [&](int n) {
        CVerein* const verein = n == -1 ? Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>())
                                        : manager[static_cast<std::size_t>(n)].verein;
        CTeam* const seiner = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        seiner->SetVereinId(verein->GetId());
        seiner->SetTeamTyp(TeamTyp::UserProfis);
        const CTeam* const bieter = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        spieler->SetzeTeamIdDirekt(seiner->GetId());
        CEreignisTransferanfrageUser(Heute(), spieler->GetId(), bieter->GetId()).Execute();
    };
    const auto computerverein = [] { return Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>()); };
    // Fee talks between a computer club that bids and the club of manager n, or a club that has lost its manager.
    const auto feilschen = [&](int n) {
        const CVerein& verkaeufer = n == -1 ? *computerverein() : *manager[static_cast<std::size_t>(n)].verein;
        const std::int32_t id = Verkaufsgespraech(verkaeufer, *computerverein());
        // Talks that nobody can take part in wait for nobody.
        EXPECT_EQ(CEreignisVerhandlung(Heute(), id, VerhandlungsSchritt::Abloese).Execute(), n != -1);
    };
    // Fee talks of manager n with a computer club, as buyer or seller, and his answer: a bid or asking price, or a
    // day on which to go on.
    const auto antwort = [&](int n, bool kauft, std::uint32_t folgeTag) {
        const CVerein& seiner = *manager[static_cast<std::size_t>(n)].verein;
        const CVerein& computer = *computerverein();
        CEreignisVerhandlung ereignis(Heute(),
                                      kauft ? Verkaufsgespraech(computer, seiner) : Verkaufsgespraech(seiner, computer),
                                      VerhandlungsSchritt::Abloese);
        EXPECT_TRUE(ereignis.Execute());
        STransferAngebot angebot;
        angebot.vereinId = seiner.GetId();
        angebot.abloese = 2'000'000;
        angebot.folgeTag = folgeTag;
        ereignis.VerarbeiteAntwort(CBefehlsDaten::Aus(angebot));
    };
    const auto abfindung = [&](const CVerein& verein) {
        manager[0].LaufeBeimManager<CEreignisReaktionRausschmissSpieler>(77, 250000, verein.GetId());
    };
    const SFall faelle[] = {
        {"an offer in two managers' fee talks",
         Signal::AngebotKaeufer,
         [&] {
             CEreignisUserVerhandlung gespraech(Heute(), manager[1].verein->GetId(), manager[0].verein->GetId(), -1);
             EXPECT_TRUE(gespraech.Execute());
             STransferAngebot angebot;
             angebot.vereinId = manager[0].verein->GetId();
             angebot.abloese = 2'000'000;
             gespraech.VerarbeiteAntwort(CBefehlsDaten::Aus(angebot));
         },
         {1, 0}},
        {"two managers' fee talks after both have left their clubs",
         Signal::UserAbloeseverhandlung,
         [&] {
             const std::int32_t a = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>())->GetId();
             const std::int32_t b = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>())->GetId();
             CEreignisUserVerhandlung gespraech(Heute(), a, b, -1);
             // Nobody is left to answer: the talks end at once.
             EXPECT_FALSE(gespraech.Execute());
             STransferAngebot angebot;
             angebot.vereinId = b;
             angebot.abloese = 2'000'000;
             gespraech.VerarbeiteAntwort(CBefehlsDaten::Aus(angebot));
             EXPECT_TRUE(
                 std::ranges::none_of(gesendet, [](const auto& g) { return g.first == Signal::AngebotKaeufer; }));
         },
         {},
         true},
        {"a new stadium that the club can pay for",
         Signal::StadionneubauBezahlbar,
         [&] {
             bauherr.StadionneubauKredit();
             geplant(Signal::StadionneubauBezahlbar);
         },
         {2}},
        {"the meeting about a new stadium",
         Signal::StadionneubauTermin,
         [&] { manager[2].LaufeBeimManager<CEreignisTermin>(TerminArt::StadionneubauTermin, bauherr.GetId()); },
         {2}},
        {"the meeting about the loan for a new stadium",
         Signal::StadionneubauKredit,
         [&] { manager[2].LaufeBeimManager<CEreignisTermin>(TerminArt::StadionneubauKredit, bauherr.GetId()); },
         {2}},
        {"a new stadium finished",
         Signal::StadionneubauFertig,
         [&] {
             CStadion* const alt = CStadion::Create();
             alt->SetVerein(manager[2].verein->GetId());
             manager[2].verein->SetStadionId(alt->GetId());
             bauherr.m_iNeuesStadionId = CStadion::Create()->GetId();
             manager[2].LaufeBeimManager<CEreignisUserStadionneubauFertigstellung>(bauherr.GetId());
         },
         {2}},
        {"a request for a player of a club that has lost its manager",
         Signal::Transferanfrage,
         [&] { anfrage(-1); },
         {},
         true},
        {"a request for a player of a manager's club", Signal::Transferanfrage, [&] { anfrage(1); }, {1}},
        {"fee talks between two clubs without a manager", Signal::Abloeseverhandlung, [&] { feilschen(-1); }, {}, true},
        {"fee talks with a manager's club", Signal::Abloeseverhandlung, [&] { feilschen(2); }, {2}},
        {"a computer club's asking price to a manager's bid",
         Signal::AngebotVerkaeufer,
         [&] { antwort(0, true, 0); },
         {0}},
        {"a computer club's bid to a manager's asking price",
         Signal::AngebotKaeufer,
         [&] { antwort(1, false, 0); },
         {1}},
        {"a manager's answer in fee talks with a computer club that asks to go on later",
         Signal::AngebotVerkaeufer,
         [&] { antwort(2, true, Heute().GetJulianisch() + 3); },
         {2}},
        {"a severance paid by a club that nobody manages",
         Signal::Spielerabfindung,
         [&] { abfindung(*Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>())); },
         {},
         true},
        {"a severance paid by a manager's club", Signal::Spielerabfindung, [&] { abfindung(*manager[0].verein); }, {0}},
        {"the board's answer on the club its owner runs himself",
         Signal::Budgetantwort,
         [&] {
             CVerein* const eigener = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
             CVereinsbestandteileUser* const teile =
                 Verwaltung<CVereinsbestandteileUser>().AddNew(std::make_unique<CVereinsbestandteileUser>());
             teile->GetFinanzen().SetVereinsId(eigener->GetId());
             eigener->SetVereinsbestandteileUserId(teile->GetId());
             eigener->SetVereinsBesitzer(manager[1].userId);
             manager[1].user->m_EigenerVerein.SetVerein(eigener->GetId());
             eigener->HandleBefehl(VereinBefehl::Budgetanfrage, CBefehlsDaten::Aus(BudgetTyp::BUDGET_TRANSFER));
             manager[1].user->m_EigenerVerein.SetVerein(-1);
         },
         {1}},
        {"the season's goals",
         Signal::Saisonziele,
         [&] {
             CEreignisSaisonstartUser(Heute()).Execute();
             geplant(Signal::Saisonziele);
         },
         {0, 1, 2}},
    };
    for (const SFall& fall : faelle) {
        gesendet.clear();
        GetLogik()->GetEreignisse().Clear();
        fall.ausloesen();
        std::vector<std::int32_t> erwartet;
        for (const int nummer : fall.erwartet) erwartet.push_back(manager[static_cast<std::size_t>(nummer)].userId);
        const auto eigene =
            std::ranges::find(gesendet, fall.signal, &std::pair<Signal, std::vector<std::int32_t>>::first);
        if (fall.niemand) {
            EXPECT_TRUE(eigene == gesendet.end()) << fall.name;
            continue;
        }
        ASSERT_NE(eigene, gesendet.end()) << fall.name;
        EXPECT_EQ(eigene->second, erwartet) << fall.name;
    }
    verbindung.disconnect();
    GetLogik()->GetEreignisse().Clear();
    Verwaltung<CTermine>().Clear();
    Verwaltung<CStadion>().Clear();
    Verwaltung<NVerhandlung::CVerhandlung>().Clear();
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CKader>().Clear();
    CTransferLogik::Release();
    for (SManagerverein& m : manager) EntferneUserId(m.userId);
    manager.front().Abbauen();
}

// Between two managers an answer that accepts takes the other side's last offer as it stands, whatever fee it names;
// with no offer of the other side on the table it accepts nothing and is an offer of its own.
TEST(Ereignisse, BetweenTwoManagersAnAcceptanceTakesTheOtherSidesLastOffer) {
    std::array<SManagerverein, 2> manager; // the buyer's club and the seller's
    for (SManagerverein& m : manager) m.Erzeuge(CDatum(2008, 8, 12).MitOrdnung(10));
    const CVerein& kaeufer = *manager[0].verein;
    const CVerein& verkaeufer = *manager[1].verein;
    NVerhandlung::CVerhandlung* const verhandlung =
        Finde<NVerhandlung::CVerhandlung>(Verkaufsgespraech(verkaeufer, kaeufer));
    CEreignisVerhandlung ereignis(Heute(), verhandlung->GetId(), VerhandlungsSchritt::Abloese);
    ASSERT_TRUE(ereignis.Execute());
    const auto antworte = [&](const CVerein& verein, std::uint32_t abloese, bool annehmen) {
        STransferAngebot angebot;
        angebot.vereinId = verein.GetId();
        angebot.abloese = abloese;
        if (annehmen) angebot.NimmAn();
        ereignis.VerarbeiteAntwort(CBefehlsDaten::Aus(angebot));
    };

    antworte(kaeufer, 5, true);
    EXPECT_EQ(verhandlung->GetZahlungsbedingungen()->abloese, 0u) << "nothing to accept";
    EXPECT_TRUE(ereignis.Execute()) << "the talks go on";
    antworte(verkaeufer, 3'000'000, false);
    antworte(kaeufer, 1, true);
    EXPECT_EQ(verhandlung->GetZahlungsbedingungen()->abloese, 3'000'000u);
    EXPECT_FALSE(ereignis.Execute()) << "agreed";

    GetLogik()->GetEreignisse().Clear();
    Verwaltung<NVerhandlung::CVerhandlung>().Clear();
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CKader>().Clear();
    CTransferLogik::Release();
    for (SManagerverein& m : manager) EntferneUserId(m.userId);
    manager.front().Abbauen();
}

// A manager who has lost his club has no season to close, and the managers after him still have theirs.
TEST(Ereignisse, AManagerWithoutAClubDoesNotEndTheSeasonEndOfTheManagersAfterHim) {
    CUser* ohneVerein = Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>());
    AddUserId(ohneVerein->GetId());
    SManagerverein club;
    club.Erzeuge(CDatum(2008, 6, 29));
    // In charge for too short a time to be judged: the season ends for him without a review.
    club.user->SetAngestelltSeit(CDatum(2008, 6, 1).GetJulianisch());
    CEreignisSaisonendeUser ende(CDatum(2008, 6, 29).MitOrdnung(8));
    EXPECT_TRUE(ende.Execute()) << "the manager without a club";
    EXPECT_TRUE(ende.Execute()) << "the manager with a club";
    EXPECT_FALSE(ende.Execute()) << "no manager left";
    EntferneUserId(ohneVerein->GetId());
    club.Abbauen();
}

// The events that go through the managers one per run, saved after the first manager's run and read back, go on
// with the second manager: one more run for him, then none left. Starting again with the first would close his
// season a second time, his premiums and his board's verdict included.
TEST(Ereignisse, AManagersPassReadBackFromItsRecordGoesOnWithTheNextManager) {
    CUser* ohneVerein = Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>());
    AddUserId(ohneVerein->GetId());
    SManagerverein club;
    club.Erzeuge(CDatum(2008, 6, 29));
    club.user->SetAngestelltSeit(CDatum(2008, 6, 1).GetJulianisch());
    const CDatum tag = CDatum(2008, 6, 29).MitOrdnung(8);
    const std::unique_ptr<CEreignis> faelle[] = {
        std::make_unique<CEreignisSaisonendeUser>(tag),
        std::make_unique<CEreignisSaisonendeEV>(tag),
        std::make_unique<CEreignisSaisonstartEV>(tag),
    };
    for (const auto& ereignis : faelle) {
        ASSERT_TRUE(ereignis->Execute()) << "type " << Zahl(ereignis->GetTyp()) << ": the first manager";
        const auto gelesen = LiesZurueck(*ereignis);
        ASSERT_TRUE(gelesen) << "type " << Zahl(ereignis->GetTyp());
        int laeufe = 0;
        while (laeufe < 4 && gelesen->Execute()) ++laeufe;
        EXPECT_EQ(laeufe, 1) << "type " << Zahl(ereignis->GetTyp()) << ": runs left after the first manager's";
    }
    EntferneUserId(ohneVerein->GetId());
    club.Abbauen();
}

// A dismissed player's severance is an unsigned amount that the club pays, from the release to the savegame and back:
// the largest of them, past what a signed word holds, came to the club as income.
TEST(Ereignisse, ASeveranceIsPaidByTheClubWhateverItsSize) {
    SManagerverein club;
    club.Erzeuge(CDatum(2008, 9, 2));
    const auto gebucht = [&] { return club.teile->GetFinanzen().GetKontostand(); };
    for (const std::uint32_t abfindung : {250'000u, 2'147'483'648u, 4'294'967'295u}) {
        const auto vorher = gebucht();
        const CEreignisReaktionRausschmissSpieler abschied(Heute(), 4711, abfindung, club.verein->GetId());
        auto gelesen = LiesZurueck(abschied);
        ASSERT_TRUE(gelesen) << abfindung;
        // It pays from the queue of the club's manager, where his dismissal of the player put it.
        CEreignis* const ereignis = gelesen.get();
        club.user->AddEreignis(std::move(gelesen));
        EXPECT_FALSE(ereignis->Execute());
        club.user->m_Ereignisse.EntferneEreignis(ereignis);
        EXPECT_EQ(gebucht() - vorher, -static_cast<std::int64_t>(abfindung)) << abfindung;
    }
    club.Abbauen();
}

// Older games saved the managers' season start under another type, both before its record and in its base record.
TEST(Ereignisse, AManagersSeasonStartFromAnOlderSaveLoadsAsTheOneOfToday) {
    const CEreignisSaisonstartUser start(kTag);
    const Bytes heute = Record(start);
    Bytes alt = heute;
    // The class tag, the base record's tag and the date come before the type.
    constexpr std::size_t kTypStelle = 1 + 1 + 12;
    ASSERT_GT(alt.size(), kTypStelle + 4);
    ASSERT_EQ(alt[kTypStelle], Zahl(EreignisTyp::SaisonstartUser));
    alt[kTypStelle] = Zahl(EreignisTyp::SaisonstartUserAlt);
    CLesestrom strom(alt);
    const auto gelesen = CEreignisVerwaltung::CreateEreignis(&strom, EreignisTyp::SaisonstartUserAlt);
    ASSERT_TRUE(gelesen);
    EXPECT_TRUE(strom.Ok() && strom.AmEnde());
    EXPECT_EQ(gelesen->GetTyp(), EreignisTyp::SaisonstartUser);
    EXPECT_EQ(gelesen->GetSerial(), start.GetSerial());
    EXPECT_EQ(gelesen->GetDatum(), kTag);
    EXPECT_EQ(Record(*gelesen), heute);
}

TEST(Ereignisse, TrainingUnitsFollowEachOtherThreeTimesADay) {
    const struct {
        CDatum jetzt;
        CDatum naechste;
    } faelle[] = {
        {CDatum(2007, 3, 5, 8), CDatum(2007, 3, 5, 13)},
        {CDatum(2007, 3, 5, 13), CDatum(2007, 3, 5, 18)},
        {CDatum(2007, 3, 5, 18), CDatum(2007, 3, 6, 8)},
        {CDatum(2007, 12, 31, 18), CDatum(2008, 1, 1, 8)},
    };
    for (const auto& fall : faelle) {
        CEreignisTraining training(fall.jetzt, 1, 1000000001);
        const auto folge = training.GetFolgeEreignis();
        ASSERT_TRUE(folge);
        EXPECT_EQ(folge->GetDatum(), fall.naechste);
        EXPECT_EQ(Record(*folge).back(), Record(training).back());
    }
}

TEST(Ereignisse, ClubImagesAreRecomputedOnTheFirstDayOfEachQuarter) {
    const struct {
        CDatum jetzt;
        CDatum naechste;
    } faelle[] = {
        {CDatum(2007, 2, 15, 0), CDatum(2007, 4, 1)},  {CDatum(2007, 4, 1, 0), CDatum(2007, 7, 1)},
        {CDatum(2007, 9, 30, 0), CDatum(2007, 10, 1)}, {CDatum(2007, 11, 20, 0), CDatum(2008, 1, 1)},
        {CDatum(2007, 12, 31, 0), CDatum(2008, 1, 1)},
    };
    for (const auto& fall : faelle) {
        CEreignisImageBestimmen image(fall.jetzt, 1000000001);
        const auto folge = image.GetFolgeEreignis();
        ASSERT_TRUE(folge);
        EXPECT_EQ(folge->GetDatum(), fall.naechste);
    }
    EXPECT_FALSE(CEreignisImageBestimmen(kTag, -1).GetFolgeEreignis());
}

TEST(Ereignisse, TheAmateurCoachComesBackAWeekLaterAtMidnight) {
    CEreignisAmateurtrainer trainer(CDatum(2007, 3, 5, 13), 1000000001, TrainingsTyp::Passen);
    const auto folge = trainer.GetFolgeEreignis();
    ASSERT_TRUE(folge);
    EXPECT_EQ(folge->GetDatum(), CDatum(2007, 3, 12, 0));
}

TEST(Ereignisse, TheAnonymousContactOpensOnceAndEndsOnItsSecondRun) {
    SManagerverein club;
    club.Erzeuge(kTag);
    CEreignis& kontakt = *club.user->FindeEigenesEreignis(club.user->Plane<CEreignisJohnDoe>(kTag, club.userId));
    EXPECT_TRUE(kontakt.Execute());
    EXPECT_FALSE(kontakt.Execute());
    EXPECT_FALSE(kontakt.Execute());
    club.Abbauen();
}

TEST(Ereignisse, AMissingCampEndsItsEventWithoutWaiting) {
    CEreignisTrainingslager ende(kTag, 1000000099, true);
    EXPECT_FALSE(ende.Execute());
    EXPECT_FALSE(ende.Execute());
}

TEST(Ereignisse, TheCourseExamWeekIsTheMondayThreeMonthsLessThreeWeeksOn) {
    // Booked on Wednesday 14 February: 14 May less 21 days is Monday 23 April.
    EXPECT_EQ(CEreignisUserFortbildung::GetPruefungsdatum(CDatum(2007, 2, 14)), CDatum(2007, 4, 23, 18));
    // 1 July plus three months less three weeks is Monday 10 September; a Monday stays.
    EXPECT_EQ(CEreignisUserFortbildung::GetPruefungsdatum(CDatum(2007, 7, 1)), CDatum(2007, 9, 10, 18));
    // 15 March: 15 June less 21 days is Friday 25 May, back to Monday 21 May.
    EXPECT_EQ(CEreignisUserFortbildung::GetPruefungsdatum(CDatum(2007, 3, 15)), CDatum(2007, 5, 21, 18));
}

TEST(Ereignisse, AManagerWhoFailsTheCoachingExamPreparesOnTwoEveningsOfEveryWeekOfTheNextQuarter) {
    SManagerverein club;
    club.Erzeuge(CDatum(2007, 2, 15, 10));
    CTermine* termine = CUser::ErzeugeTermine();
    club.user->m_iTermineId = termine->GetId();
    CEreignis* const pruefung = club.user->FindeEigenesEreignis(
        club.user->Plane<CEreignisTrainerpruefung>(CDatum(2007, 2, 15, 10), club.userId));
    ASSERT_NE(pruefung, nullptr);
    ASSERT_TRUE(pruefung->Execute());
    pruefung->VerarbeiteAntwort(CBefehlsDaten::Aus(std::uint32_t{3}));
    EXPECT_FALSE(pruefung->Execute());

    // The quarter begins on Sunday 1 April; six days on is Saturday 7 April, whose Monday is 2 April. Up to 1 July
    // less a week, 24 June, are 83 days: twelve weeks begun, each with its Wednesday and Friday evening.
    std::vector<const STermin*> abende;
    termine->GetTermine(abende, TerminArt::Pruefungsvorbereitung, false);
    EXPECT_EQ(abende.size(), 24u);
    for (const CDatum& tag : {CDatum(2007, 4, 4), CDatum(2007, 4, 6), CDatum(2007, 6, 20), CDatum(2007, 6, 22)}) {
        const STermin* termin = termine->FindTermin(tag, STerminPosition::kAbend);
        ASSERT_NE(termin, nullptr) << tag.GetTag() << "." << tag.GetMonat();
        EXPECT_EQ(termin->m_iArt, TerminArt::Pruefungsvorbereitung);
    }
    EXPECT_EQ(termine->FindTermin(CDatum(2007, 6, 27), STerminPosition::kAbend), nullptr);
    Verwaltung<CTermine>().Clear();
    club.Abbauen();
}

// Five questions, four right pass: the sheet is handed in once, and a count beyond five questions counts none.
TEST(Ereignisse, TheCoachingExamIsMarkedOnTheFirstSheetOfFiveQuestions) {
    const struct {
        const char* was;
        std::vector<std::uint32_t> antworten;
        bool bestanden;
    } faelle[] = {
        {"four right", {4}, true},
        {"five right", {5}, true},
        {"six right of five", {6}, false},
        {"a count that wraps to four in a byte", {260}, false},
        {"three right, then five", {3, 5}, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        SManagerverein club;
        club.Erzeuge(CDatum(2007, 2, 15, 10));
        CEreignis* const pruefung = club.user->FindeEigenesEreignis(
            club.user->Plane<CEreignisTrainerpruefung>(CDatum(2007, 2, 15, 10), club.userId));
        ASSERT_NE(pruefung, nullptr);
        ASSERT_TRUE(pruefung->Execute());
        for (const std::uint32_t richtige : fall.antworten) pruefung->VerarbeiteAntwort(CBefehlsDaten::Aus(richtige));
        const std::int32_t punkte = club.user->m_iVerdienstpunkte;
        EXPECT_FALSE(pruefung->Execute());
        EXPECT_EQ(club.user->m_iVerdienstpunkte - punkte, fall.bestanden ? 2 : 0);
        club.Abbauen();
    }
}

TEST(Ereignisse, ComputerClubsAskForTrialsOnAWorkingDayOfTheNextWeek) {
    for (int i = 0; i < 50; ++i) {
        // From Sunday 4 March the next day is Monday 5 March: the week of 5 to 9 March.
        const CDatum termin = CEreignisEinladungProbetraining::NaechsterTermin(CDatum(2007, 3, 4));
        EXPECT_GE(termin, CDatum(2007, 3, 5, 8));
        EXPECT_LE(termin, CDatum(2007, 3, 9, 8));
        EXPECT_EQ(termin.GetOrdnung(), 8);
    }
}

TEST(Ereignisse, AnAnswerToABudgetQuestionRestoredFromASavegameIsNotTakenBeforeItIsAskedAgain) {
    CEreignisBudgetaenderung frage(kTag, 1000000001, BudgetAnlass::AufstiegMoeglich);
    const auto gelesen = LiesZurueck(frage);
    ASSERT_TRUE(gelesen);
    SBudgetaenderung ja;
    ja.merkmale = SBudgetaenderung::kJa;
    // Nobody to apply it to, and no block that was sent: the answer changes nothing and does not crash.
    gelesen->VerarbeiteAntwort(CBefehlsDaten(&ja, sizeof ja));
    EXPECT_FALSE(gelesen->Execute());
}

namespace {

/// A player of the given form, constancy and zeal, not in any team.
CSpieler& Spieler(int form, int konstanz, int eifer) {
    CSpieler& spieler = *CSpieler::ErzeugeImRegister();
    spieler.SetForm(form);
    spieler.SetKonstanz(konstanz);
    spieler.SetTrainingseifer(eifer);
    return spieler;
}

/// The form step that the daily training gives, read from the rule with the two draws r1 and r2.
int Formgewinn(int f, int k, int e, int r1, int r2) {
    if (f < 55) return r1 < 14 * (k + 1) + 3 * e ? 3 : 1;
    if (f < 70) return r1 < 11 * (k + 1) + 3 * e ? 3 : 1;
    if (f < 85) return r1 < 9 * (k + 1) + 2 * e ? 3 : 1;
    if (f < 95) return r1 < 8 * k + 3 * e + 16 ? 2 : 1;
    if (f < 100) return r1 < 2 * e + 6 * k ? 2 : r2 < 4 * e + 5 * k + 15 ? 1 : 0;
    if (f >= 105 && f < 120) return r1 < 3 * k ? 2 : r2 < 4 * k ? 1 : 0;
    return r1 < 6 * k ? 2 : r2 < 3 * k ? 1 : 0;
}

int Formverlust(int f, int k, int e, int r1, int r2) {
    if (f < 55) return r1 < (8 - e) * (5 - k) ? 0 : r2 < 2 * k;
    if (f < 70) return r1 < (8 - e) * (6 - k) ? 0 : r2 < 2 * k;
    if (f < 85) return r1 < (9 - e) * (6 - k) ? 0 : r2 < 2 * k;
    if (f < 95) return r1 < (9 - e) * (7 - k) ? 0 : r2 < 3 * k;
    if (f < 100) return r1 < 5 * (k + 3) + 4 * e ? 1 : 0;
    if (f >= 105 && f < 120) return r1 < 9 * k ? 2 : r2 < 7 * k ? 1 : 0;
    return r1 < 6 * k ? 2 : r2 < 3 * k ? 1 : 0;
}

} // namespace

TEST(Ereignisse, TrainingMovesTheFormByTheBandsOfTheRule) {
    Verwaltung<CSpieler>().Clear();
    for (const int form : {60, 68, 75, 90, 97, 102, 110, 122}) {
        for (const int konstanz : {0, 2, 3}) {
            for (std::uint32_t seed = 1; seed <= 12; ++seed) {
                const int eifer = 3 + static_cast<int>(seed % 5);
                GetRandom()->Seed(seed);
                const int r1 = Zufall(100);
                const int r2 = Zufall(100);

                CSpieler& gewinner = Spieler(form, konstanz, eifer);
                GetRandom()->Seed(seed);
                CEreignisTraining::FormgewinnDurchTraining(&gewinner);
                EXPECT_EQ(gewinner.GetForm(), std::min(form + Formgewinn(form, konstanz, eifer, r1, r2), 125))
                    << form << " " << konstanz << " " << eifer;

                CSpieler& verlierer = Spieler(form, konstanz, eifer);
                GetRandom()->Seed(seed);
                CEreignisTraining::TaeglicherFormverlust(&verlierer);
                EXPECT_EQ(verlierer.GetForm(), std::max(form - Formverlust(form, konstanz, eifer, r1, r2), 60))
                    << form << " " << konstanz << " " << eifer;
            }
        }
    }
}

TEST(Ereignisse, TheAmateurCoachWritesHisFocusIntoTwoUnitsThatAreHeld) {
    Verwaltung<CKader>().Clear();
    SManagerverein club;
    club.Erzeuge(CDatum(2007, 10, 3));
    const int woche = Heute().GetKalenderwoche();
    CTeam* const team = CTeam::Aus(club.verein->ErzeugeKader(KaderTyp::Amateure));

    CWochentrainingsplan frei;
    for (int tag = 0; tag < 7; ++tag)
        for (int einheit = 0; einheit < 3; ++einheit) frei.SetEinheit(einheit, tag, TrainingsTyp::Frei);
    team->SetTrainingsplanDerWoche(frei, woche);
    club.LaufeBeimManager<CEreignisAmateurtrainer>(team->GetId(), TrainingsTyp::Kopfball);
    const auto zaehle = [&](TrainingsTyp typ) {
        int n = 0;
        const CWochentrainingsplan* plan = team->FindTrainingsplanObjekt(woche);
        for (int tag = 0; tag < 7; ++tag)
            for (int einheit = 0; einheit < 3; ++einheit) n += plan->GetEinheit(tag, einheit) == typ;
        return n;
    };
    EXPECT_EQ(zaehle(TrainingsTyp::Frei), 21);

    CWochentrainingsplan voll = frei;
    for (int tag = 0; tag < 7; ++tag)
        for (int einheit = 0; einheit < 3; ++einheit) voll.SetEinheit(einheit, tag, TrainingsTyp::Passen);
    team->SetTrainingsplanDerWoche(voll, woche);
    club.LaufeBeimManager<CEreignisAmateurtrainer>(team->GetId(), TrainingsTyp::Kopfball);
    // The same unit may be drawn twice.
    EXPECT_GE(zaehle(TrainingsTyp::Kopfball), 1);
    EXPECT_LE(zaehle(TrainingsTyp::Kopfball), 2);
    EXPECT_EQ(zaehle(TrainingsTyp::Kopfball) + zaehle(TrainingsTyp::Passen), 21);
    Verwaltung<CKader>().Clear();
    club.Abbauen();
}

namespace {

void Wort(Bytes& b, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(w >> 8 * i));
}

struct SKaufgebot {
    std::int32_t teamId = -1;
    std::uint32_t betrag = 500000;
    bool abloese = true; ///< A fee, not an offer for a player whose contract ends.
};

/// The transfer logic holding those bids for the player, in that order.
void Gebote(std::int32_t spielerId, const std::vector<SKaufgebot>& gebote) {
    Bytes b;
    Wort(b, 0); // nobody interested
    Wort(b, 1); // one player with bids
    Wort(b, static_cast<std::uint32_t>(spielerId));
    Wort(b, static_cast<std::uint32_t>(gebote.size()));
    for (const SKaufgebot& gebot : gebote) {
        Wort(b, static_cast<std::uint32_t>(gebot.teamId));
        Wort(b, gebot.betrag);
        b.insert(b.end(), {static_cast<std::uint8_t>(gebot.abloese), 0, 0, 0});
        Wort(b, 1);
        Wort(b, Heute().GetJulianisch());
    }
    Wort(b, 0); // asked
    Wort(b, 0); // day of the cycle
    Wort(b, 0); // human squads
    CTransferLogik::Release();
    g_Sync.client = true;
    CLesestrom strom(b);
    CTransferLogik::Instance()->Load(&strom);
    g_Sync.client = false;
    ASSERT_TRUE(strom.Ok());
}

/// The transfer logic holding one paid bid of that team for the player.
void Gebot(std::int32_t spielerId, std::int32_t teamId) { Gebote(spielerId, {{.teamId = teamId}}); }

/// The talks that a request of the buyer opened with the player's team, with the fee settled in them.
NVerhandlung::CVerhandlung* Gespraech(const CSpieler& spieler, std::int32_t kaeufer, std::uint32_t abloese) {
    NVerhandlung::SVerhandlungsdaten daten;
    daten.spieler = CSpielerReferenz(spieler.GetId());
    daten.abgebendesTeam = spieler.GetTeamId();
    daten.aufnehmendesTeam = kaeufer;
    NVerhandlung::CVerhandlung* const gespraech = NVerhandlung::CreateVerhandlung(daten);
    gespraech->GetZahlungsbedingungen()->abloese = abloese;
    return gespraech;
}

/// Two computer clubs on 10 August 2007, each with its first team, and a player of the seller's with a contract.
struct SVerkauf {
    CVerein* verkaeufer = nullptr;
    CVerein* kaeufer = nullptr;
    CTeam* seiner = nullptr;
    CTeam* bieter = nullptr;
    CSpieler* spieler = nullptr; ///< Null when his contract could not be made.
};

SVerkauf Computerverkauf() {
    Verwaltung<CKader>().Clear();
    GetLogik()->SetDatum(CDatum(2007, 8, 10));
    SVerkauf v{.verkaeufer = CreateVerein(), .kaeufer = CreateVerein()};
    v.verkaeufer->SetComputer(true);
    v.kaeufer->SetComputer(true);
    v.seiner = CTeam::Aus(v.verkaeufer->ErzeugeKader(KaderTyp::Profis));
    v.bieter = CTeam::Aus(v.kaeufer->ErzeugeKader(KaderTyp::Profis));
    CSpieler* const spieler = CSpieler::ErzeugeImRegister();
    v.seiner->AddSpieler(spieler, true);
    const CSpielerVertrag* const vertrag = spieler->CreateVertrag(0, v.seiner->GetId(), Heute(), 0, 0, 3);
    if (!vertrag) return v;
    spieler->SetVertragHauptId(vertrag->GetId());
    v.spieler = spieler;
    return v;
}

/// A manager's first team on 10 August 2007 and a player of it whose contract ends next summer.
struct SManagerspieler {
    CTeam* seiner = nullptr;
    CSpieler* spieler = nullptr; ///< Null when his contract could not be made.
};

SManagerspieler Managerspieler() {
    Verwaltung<CKader>().Clear();
    GetLogik()->SetDatum(CDatum(2007, 8, 10));
    CVerein* const verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    SManagerspieler m{.seiner = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))};
    m.seiner->SetVereinId(verein->GetId());
    m.seiner->SetTeamTyp(TeamTyp::UserProfis);
    CSpieler* const spieler = CSpieler::ErzeugeImRegister();
    // Twenty-five: his career goes on, so his club may talk to him about his contract.
    spieler->SetGeburtsdatum(CDatum(1982, 3, 1).GetJulianisch());
    spieler->SetzeTeamIdDirekt(m.seiner->GetId());
    spieler->CreateHauptvertrag();
    if (!spieler->GetHauptvertragObjekt()) return m;
    spieler->GetHauptvertragObjekt()->SetDatumBis(CDatum(2008, 6, 30).GetJulianisch());
    m.spieler = spieler;
    return m;
}

/// The player turns down the new contract his manager offers him; returns the ID of those talks.
std::int32_t LehntVerlaengerungAb(const CSpieler& spieler) {
    NVerhandlung::SVerhandlungsdaten daten;
    daten.spieler = CSpielerReferenz(spieler.GetId());
    daten.abgebendesTeam = spieler.GetTeamId();
    daten.aufnehmendesTeam = spieler.GetTeamId();
    NVerhandlung::CVerhandlung* const verlaengerung = NVerhandlung::CreateVerhandlung(daten);
    verlaengerung->GetGehaltsangebot()->haltung = -2; // he never accepts
    const std::int32_t id = verlaengerung->GetId();
    CEreignisVerhandlung(Heute(), id, VerhandlungsSchritt::Spielerentscheidung).Execute();
    return id;
}

} // namespace

TEST(Ereignisse, ACompletionIsVoidOnceThePlayerHasAgreedToJoinAnotherClub) {
    Verwaltung<CKader>().Clear();
    GetLogik()->SetDatum(CDatum(2007, 3, 10));
    CTeam* const seiner = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CTeam* const bieter = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CTeam* const anderer = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CSpieler* const spieler = CSpieler::ErzeugeImRegister();
    spieler->SetzeTeamIdDirekt(seiner->GetId());
    CSpielerVertrag* const folgend = CSpielerVertrag::Create();
    folgend->SetTeamId(anderer->GetId());
    spieler->SetVertragNachfolgeId(folgend->GetId());
    Gebot(spieler->GetId(), bieter->GetId());
    const auto vertraege = Verwaltung<CSpielerVertrag>().GetAnzahl();

    CEreignisTransferVollzug(Heute(), spieler->GetId()).Execute();
    EXPECT_EQ(spieler->GetVertragNachfolgeId(), folgend->GetId());
    EXPECT_EQ(spieler->GetTeamId(), seiner->GetId());
    EXPECT_EQ(Verwaltung<CSpielerVertrag>().GetAnzahl(), vertraege);
    EXPECT_EQ(CTransferLogik::Instance()->GetBesteAnfrage(spieler->GetId()), nullptr);

    Verwaltung<CSpieler>().Clear();
    Verwaltung<CSpielerVertrag>().Clear();
    Verwaltung<CKader>().Clear();
    CTransferLogik::Release();
}

// The buyer of a bid is a club's team: a bid that a savegame or a peer gives under a national squad's ID signs the
// player to nobody, and is void, as a bid of a team that is gone is.
TEST(Ereignisse, ABidUnderANationalSquadsIdSignsNobody) {
    for (const bool national : {false, true}) {
        SCOPED_TRACE(national);
        const auto [verkaeufer, kaeufer, seiner, bieter, spieler] = Computerverkauf();
        ASSERT_NE(spieler, nullptr);
        const CTeam* const auswahl = Verwaltung<CKader>().AddNew(
            std::make_unique<CNationalTeam>(NSpielkern_dll::LaenderTyp::FRA, KaderTyp::Nationalteam));
        const CTeam* const kaeuferteam = national ? auswahl : bieter;
        Gebot(spieler->GetId(), kaeuferteam->GetId());

        CEreignisTransferVollzug(Heute(), spieler->GetId()).Execute();
        EXPECT_EQ(spieler->GetTeamId(), national ? seiner->GetId() : bieter->GetId());
        EXPECT_EQ(auswahl->GetAnzahlSpieler(), 0);
        if (national) {
            EXPECT_EQ(CTransferLogik::Instance()->GetBesteAnfrage(spieler->GetId()), nullptr);
        }

        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
        CTransferLogik::Release();
    }
}

// A fee is paid to the club that holds the player. Once his club has paid him off and let him go, he is free: whoever
// signs him, a computer club completing its bid, the bidder when he turns down another club's offer, or the club whose
// talks with him end in a contract, signs him for nothing, as every free player is signed, and books no fee that no
// club receives.
TEST(Ereignisse, AFeeForAPlayerReleasedSinceIsPaidToNobodyWhoeverSignsHim) {
    enum class Weg {
        Vollzug,
        AbsageAnDenAnderen,
        Zusage
    };
    for (const Weg weg : {Weg::Vollzug, Weg::AbsageAnDenAnderen, Weg::Zusage}) {
        for (const bool entlassen : {false, true}) {
            SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(weg) << ", released " << entlassen);
            const auto [verkaeufer, kaeufer, seiner, bieter, spieler] = Computerverkauf();
            ASSERT_NE(spieler, nullptr);
            // The bid that the player's refusal of the other club lets the bidder take up; a signing with the bidder
            // itself weighs no bid against its offer.
            if (weg == Weg::Zusage)
                CTransferLogik::Release();
            else
                Gebote(spieler->GetId(), {{.teamId = bieter->GetId(), .betrag = 500000}});
            if (entlassen) {
                spieler->Abfinden(0);
                ASSERT_EQ(spieler->GetTeamId(), -1);
            }

            if (weg == Weg::Vollzug) {
                CEreignisTransferVollzug(Heute(), spieler->GetId()).Execute();
            } else {
                // Talks with the player's club, or with him alone, with a fee of 500,000 settled; the player refuses
                // every offer of the other club, and accepts every one of the bidder, whom he asks again until he
                // has signed.
                // One to whom a club may talk, as the close of the talks asks again: young enough to play on, in a
                // squad that can spare him.
                spieler->SetGeburtsdatum(CDatum(1982, 3, 1).GetJulianisch());
                for (int i = 1; i < 16; ++i) seiner->AddSpieler(CSpieler::ErzeugeImRegister(), true);
                CVerein* const anderer = CreateVerein();
                anderer->SetComputer(true);
                const CTeam* const andere = CTeam::Aus(anderer->ErzeugeKader(KaderTyp::Profis));
                const bool zusage = weg == Weg::Zusage;
                for (int versuch = 0; versuch < 20 && spieler->GetTeamId() != bieter->GetId(); ++versuch) {
                    NVerhandlung::CVerhandlung* const gespraech =
                        Gespraech(*spieler, zusage ? bieter->GetId() : andere->GetId(), 500000);
                    gespraech->GetGehaltsangebot()->haltung = zusage ? 6 : -2;
                    CEreignisVerhandlung(Heute(), gespraech->GetId(), VerhandlungsSchritt::Spielerentscheidung)
                        .Execute();
                    if (!zusage) break;
                }
            }
            EXPECT_EQ(spieler->GetTeamId(), bieter->GetId());
            const CSpielerVertrag* const neuer = spieler->GetHauptvertragObjekt();
            ASSERT_NE(neuer, nullptr);
            EXPECT_EQ(neuer->GetTeamId(), bieter->GetId());
            EXPECT_EQ(neuer->GetHauptzahlung(), entlassen ? 0u : 500000u);
            EXPECT_EQ(kaeufer->GetTransferBilanz(), entlassen ? 0 : -500000);
            EXPECT_EQ(verkaeufer->GetTransferBilanz(), entlassen ? 0 : 500000);

            Verwaltung<NVerhandlung::CVerhandlung>().Clear();
            Verwaltung<CSpieler>().Clear();
            Verwaltung<CSpielerVertrag>().Clear();
            Verwaltung<CKader>().Clear();
            Verwaltung<CVerein>().Clear();
            CTransferLogik::Release();
        }
    }
}

// A manager asked about his player opens talks with the bidder. If he settles a fee, the player goes at that fee;
// if he lets the request stand, at the price bid for him, a fee or an offer for a contract that ends this season;
// only a contract with fewer than 150 days left lets him go for nothing.
TEST(Ereignisse, ACompletionPaysTheAgreedFeeOrElseTheBid) {
    const struct {
        bool abloese;
        std::uint32_t vereinbart;
        CDatum vertragsende; ///< Of his present contract; the empty date for none.
        std::uint32_t hauptzahlung;
    } faelle[] = {
        {true, 0, CDatum(), 500000},
        {true, 750000, CDatum(), 750000},
        {false, 0, CDatum(2008, 6, 30), 500000},
        {false, 750000, CDatum(2008, 6, 30), 750000},
        {false, 0, CDatum(2007, 12, 1), 0},
        {true, 0, CDatum(2007, 12, 1), 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.abloese << " " << fall.vereinbart << " "
                                        << fall.vertragsende.GetJulianisch());
        Verwaltung<CKader>().Clear();
        GetLogik()->SetDatum(CDatum(2007, 8, 10));
        CTeam* const seiner = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        CTeam* const bieter = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        spieler->SetzeTeamIdDirekt(seiner->GetId());
        if (fall.vertragsende.GetJulianisch() != 0) {
            spieler->CreateHauptvertrag();
            ASSERT_NE(spieler->GetHauptvertragObjekt(), nullptr);
            spieler->GetHauptvertragObjekt()->SetDatumBis(fall.vertragsende.GetJulianisch());
        }
        Gebote(spieler->GetId(), {{.teamId = bieter->GetId(), .abloese = fall.abloese}});
        Gespraech(*spieler, bieter->GetId(), fall.vereinbart);

        CEreignisTransferVollzug(Heute(), spieler->GetId()).Execute();
        const CSpielerVertrag* const neuer = spieler->GetHauptvertragObjekt();
        ASSERT_NE(neuer, nullptr);
        EXPECT_EQ(neuer->GetTeamId(), bieter->GetId());
        EXPECT_EQ(neuer->GetHauptzahlung(), fall.hauptzahlung);

        Verwaltung<NVerhandlung::CVerhandlung>().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        CTransferLogik::Release();
    }
}

// A player is worth talks about a new contract when his strength fits how much he plays: well below the squad's
// mean a when he rarely plays (s < a - 10), about as strong when he plays now and then (a - 5 < s < a + 5), well
// above it as a regular (s > a + 10). The bounds are held against his strength as they are, in single precision:
// s less a can round onto an offset that the strength itself does not reach, or past one that it only touches.
TEST(Ereignisse, AContractTalkCandidatesStrengthIsHeldAgainstTheBandsBounds) {
    const auto unter = [](float x) { return std::nextafter(x, -1000.0f); };
    const struct {
        int quote;
        float staerke, schnitt;
        bool kandidat;
    } faelle[] = {
        {20, 0.4f, 10.5f, true},
        {20, unter(unter(unter(unter(0.5f)))), 10.5f, true}, // s less a rounds to -10
        {20, 0.5f, 10.5f, false},
        {50, 7.0f, 2.3f, true},
        {50, unter(2.3f + 5.0f), 2.3f, true},
        {50, 2.3f + 5.0f, 2.3f, false},
        {50, 2.3f - 5.0f, 2.3f, false},
        {80, 6.7f + 10.0f, 6.7f, false}, // touches the bound; s less a rounds past 10
        {80, std::nextafter(6.7f + 10.0f, 1000.0f), 6.7f, true},
        {70, 40.0f, 30.0f, false}, // exactly a + 10
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.quote << " " << fall.staerke << " " << fall.schnitt);
        EXPECT_EQ(PasstZurEinsatzquote(fall.quote, fall.staerke, fall.schnitt), fall.kandidat);
    }
}

// A computer club that signs a listed player books the transfer, which takes him off the list, before it makes up
// his contract: the release fee that it writes into it is the fee for a player who is no longer for sale, times
// (85 + r mod 26) per cent, r being the third draw of the signing after the one for the length and the one for
// whether there is such a fee at all.
TEST(Ereignisse, ABuyerSetsAListedPlayersReleaseFeeAsThatOfAnUnlistedOne) {
    int mitKlausel = 0;
    for (std::uint32_t saat = 1; saat <= 12; ++saat) {
        SCOPED_TRACE(saat);
        const SVerkauf verkauf = Computerverkauf();
        CSpieler* const spieler = verkauf.spieler;
        CTeam* const bieter = verkauf.bieter;
        ASSERT_NE(spieler, nullptr);
        spieler->SetGeburtsdatum(CDatum(1986, 5, 1).GetJulianisch());
        spieler->SetMannschaftsteil(MannschaftsteilTyp::Mittelfeld);
        for (std::int32_t f = spieler->GetErsteFaehigkeit(); f <= spieler->GetLetzteFaehigkeit(); ++f)
            spieler->SetFaehigkeit(f, 15, false);
        spieler->BerechnePositionsstaerken();
        const int rolle = spieler->Kaderrolle(bieter);
        ASSERT_LE(rolle, KaderRolle::Topspieler);
        const int alter = spieler->GetAlter();
        ASSERT_LE(alter, 23);
        // A fee of nothing leaves both clubs' books, and so what the buyer can pay, as they were.
        Gebote(spieler->GetId(), {{.teamId = bieter->GetId(), .betrag = 0}});
        const auto ungelistet = static_cast<double>(NVerhandlung::BerechneAbloese(rolle, spieler, bieter, 0));
        ASSERT_TRUE(GetLogik()->Transfermarkt().AddSpieler(spieler->GetId(), nullptr, false));

        GetRandom()->Seed(saat);
        Zufall(100); // the length of the contract
        const bool klausel = Zufall(100) < 100 - 3 * alter;
        const int r = Zufall(26);
        GetRandom()->Seed(saat);
        CEreignisTransferVollzug(Heute(), spieler->GetId()).Execute();
        EXPECT_FALSE(GetLogik()->IstAufTransferliste(spieler->GetId()));
        const CSpielerVertrag* const neuer = spieler->GetHauptvertragObjekt();
        ASSERT_NE(neuer, nullptr);
        ASSERT_EQ(neuer->GetTeamId(), bieter->GetId());
        EXPECT_EQ(neuer->GetFixeAbloese(), klausel ? static_cast<std::uint32_t>(ungelistet * (85 + r) * 0.01) : 0u);
        mitKlausel += klausel;

        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
        CTransferLogik::Release();
    }
    EXPECT_GT(mitKlausel, 0);
}

// A better bid whose request the manager left unanswered does not take the player from the club with which he
// settled the fee; the other club's talks and bid are closed with the move.
TEST(Ereignisse, ACompletionGoesToTheClubWithWhichTheFeeWasAgreed) {
    Verwaltung<CKader>().Clear();
    GetLogik()->SetDatum(CDatum(2007, 8, 10));
    CTeam* const seiner = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CTeam* const bester = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CTeam* const einig = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
    CSpieler* const spieler = CSpieler::ErzeugeImRegister();
    spieler->SetzeTeamIdDirekt(seiner->GetId());
    Gebote(spieler->GetId(), {{.teamId = bester->GetId(), .betrag = 900000, .abloese = false},
                              {.teamId = einig->GetId(), .betrag = 800000, .abloese = false}});
    const std::int32_t offen = Gespraech(*spieler, bester->GetId(), 0)->GetId();
    const std::int32_t vereinbart = Gespraech(*spieler, einig->GetId(), 750000)->GetId();

    CEreignisTransferVollzug(Heute(), spieler->GetId()).Execute();
    const CSpielerVertrag* const neuer = spieler->GetHauptvertragObjekt();
    ASSERT_NE(neuer, nullptr);
    EXPECT_EQ(neuer->GetTeamId(), einig->GetId());
    EXPECT_EQ(neuer->GetHauptzahlung(), 750000u);
    EXPECT_EQ(Verwaltung<NVerhandlung::CVerhandlung>().MitId(offen), nullptr);
    EXPECT_EQ(Verwaltung<NVerhandlung::CVerhandlung>().MitId(vereinbart), nullptr);
    EXPECT_EQ(CTransferLogik::Instance()->GetAnzahlAnfragen(spieler->GetId()), 0);

    Verwaltung<NVerhandlung::CVerhandlung>().Clear();
    Verwaltung<CSpieler>().Clear();
    Verwaltung<CSpielerVertrag>().Clear();
    Verwaltung<CKader>().Clear();
    CTransferLogik::Release();
}

// A fee beyond what a move's booking holds is booked as the most it holds, not wrapped round to a fee below nothing,
// which showed the seller's balance losing what the buyer's gained.
TEST(Ereignisse, AFeeOfBillionsMovesTheBalancesTheRightWay) {
    const auto [verkaeufer, kaeufer, seiner, bieter, spieler] = Computerverkauf();
    ASSERT_NE(spieler, nullptr);
    Gebote(spieler->GetId(), {{.teamId = bieter->GetId(), .betrag = 3'000'000'000u}});

    CEreignisTransferVollzug(Heute(), spieler->GetId()).Execute();
    ASSERT_EQ(spieler->GetTeamId(), bieter->GetId());
    EXPECT_EQ(verkaeufer->GetTransferBilanz(), INT32_MAX);
    EXPECT_EQ(kaeufer->GetTransferBilanz(), -INT32_MAX);

    Verwaltung<CSpieler>().Clear();
    Verwaltung<CSpielerVertrag>().Clear();
    Verwaltung<CKader>().Clear();
    Verwaltung<CVerein>().Clear();
    CTransferLogik::Release();
}

// A fee agreed in parts is paid in as many parts as agreed: the transfer books the first, and the buyer owes the
// seller the others, one a season. A fee in one part leaves nothing owing.
TEST(Ereignisse, AFeeInPartsIsOwedInThePartsThatTheTransferLeaves) {
    constexpr std::uint32_t kAbloese = 900000;
    for (const int raten : {0, 1, 2, 3}) {
        SCOPED_TRACE(raten);
        const auto [verkaeufer, kaeufer, seiner, bieter, spieler] = Computerverkauf();
        ASSERT_NE(spieler, nullptr);
        Gebote(spieler->GetId(), {{.teamId = bieter->GetId(), .betrag = 500000}});
        Gespraech(*spieler, bieter->GetId(), kAbloese)->GetZahlungsbedingungen()->SetKlauseln(0, raten);

        CEreignisTransferVollzug(Heute(), spieler->GetId()).Execute();
        const CSpielerVertrag* const neuer = spieler->GetHauptvertragObjekt();
        ASSERT_NE(neuer, nullptr);
        ASSERT_EQ(neuer->GetTeamId(), bieter->GetId());
        EXPECT_EQ(neuer->GetAbloeseraten(), raten);
        const std::vector<SRatenzahlung>& offen = kaeufer->GetRatenzahlungen();
        if (raten < 2) {
            EXPECT_TRUE(offen.empty());
        } else {
            ASSERT_EQ(offen.size(), 1u);
            EXPECT_EQ(offen[0].m_iSpielerId, spieler->GetId());
            EXPECT_EQ(offen[0].m_iVereinId, verkaeufer->GetId());
            EXPECT_EQ(offen[0].m_iRate, static_cast<std::int32_t>(kAbloese) / raten);
            EXPECT_EQ(offen[0].m_u8OffeneRaten, raten - 1);
        }

        Verwaltung<NVerhandlung::CVerhandlung>().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
        CTransferLogik::Release();
    }
}

// A manager's own player turns down a new contract while computer clubs bid for him, and the rival signs him
// instead. He goes to the club with which his manager settled the fee, at that fee; when the manager let the request
// stand, at the price bid for him; without talks at the bid's fee, and for nothing when the bid is an offer for a
// contract that ends. The talks about the move are closed with it.
TEST(Ereignisse, APlayerWhoTurnsDownHisManagerSignsForTheRivalOnTheTermsOfItsTalks) {
    enum Kaeufer {
        Bester,
        Zweiter
    };
    const struct {
        std::vector<SKaufgebot> gebote; ///< Of the best and the second bidder; their team ids are filled in.
        int gespraechMit;               ///< -1 for none.
        std::uint32_t vereinbart;
        int neuerVerein;
        std::uint32_t hauptzahlung;
    } faelle[] = {
        {{{.betrag = 500000}}, -1, 0, Bester, 500000},
        {{{.betrag = 500000, .abloese = false}}, -1, 0, Bester, 0},
        {{{.betrag = 500000, .abloese = false}}, Bester, 0, Bester, 500000},
        {{{.betrag = 500000, .abloese = false}}, Bester, 750000, Bester, 750000},
        {{{.betrag = 900000}, {.betrag = 800000}}, Zweiter, 750000, Zweiter, 750000},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.gebote.size() << " " << fall.gespraechMit << " " << fall.vereinbart);
        const auto [seiner, spieler] = Managerspieler();
        ASSERT_NE(spieler, nullptr);
        CTeam* const bieter[] = {Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis)),
                                 Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis))};
        std::vector<SKaufgebot> gebote(fall.gebote);
        for (std::size_t i = 0; i < gebote.size(); ++i) gebote[i].teamId = bieter[i]->GetId();
        Gebote(spieler->GetId(), gebote);
        const std::int32_t gespraech =
            fall.gespraechMit == -1 ? -1
                                    : Gespraech(*spieler, bieter[fall.gespraechMit]->GetId(), fall.vereinbart)->GetId();

        const std::int32_t verlaengerungId = LehntVerlaengerungAb(*spieler);
        const CSpielerVertrag* const neuer = spieler->GetHauptvertragObjekt();
        ASSERT_NE(neuer, nullptr);
        EXPECT_EQ(neuer->GetTeamId(), bieter[fall.neuerVerein]->GetId());
        EXPECT_EQ(neuer->GetHauptzahlung(), fall.hauptzahlung);
        EXPECT_EQ(Verwaltung<NVerhandlung::CVerhandlung>().MitId(verlaengerungId), nullptr);
        if (gespraech != -1) {
            EXPECT_EQ(Verwaltung<NVerhandlung::CVerhandlung>().MitId(gespraech), nullptr);
        }
        EXPECT_EQ(CTransferLogik::Instance()->GetAnzahlAnfragen(spieler->GetId()), 0);

        Verwaltung<NVerhandlung::CVerhandlung>().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
        CTransferLogik::Release();
    }
}

// A player who holds a follow-up contract, or a loan that is to begin later, signs no new contract with his own club
// over it: the follow-up contract would be left without its player, and an extension, which starts today, would end
// the loan before it began.
TEST(Ereignisse, AnExtensionIsNotSignedOverAFollowUpContractOrALoanToCome) {
    enum class Weiterer {
        Keiner,
        Nachfolgevertrag,
        Leihvertrag
    };
    for (const Weiterer weiterer : {Weiterer::Keiner, Weiterer::Nachfolgevertrag, Weiterer::Leihvertrag}) {
        SCOPED_TRACE(static_cast<int>(weiterer));
        const auto [seiner, spieler] = Managerspieler();
        ASSERT_NE(spieler, nullptr);
        const CTeam* const anderes = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        const std::int32_t haupt = spieler->GetVertragHauptId();
        std::int32_t anderer = -1;
        if (weiterer != Weiterer::Keiner) {
            CSpielerVertrag* const vertrag = CSpielerVertrag::Create();
            vertrag->SetTeamId(anderes->GetId());
            vertrag->SetDatumAb(CDatum(2008, 1, 1).GetJulianisch());
            anderer = vertrag->GetId();
            if (weiterer == Weiterer::Nachfolgevertrag) {
                spieler->SetVertragNachfolgeId(anderer);
            } else {
                vertrag->SetIstLeihe(true);
                spieler->SetVertragLeiheId(anderer);
            }
        }
        NVerhandlung::SVerhandlungsdaten daten;
        daten.spieler = CSpielerReferenz(spieler->GetId());
        daten.abgebendesTeam = seiner->GetId();
        daten.aufnehmendesTeam = seiner->GetId();
        NVerhandlung::CVerhandlung* const verlaengerung = NVerhandlung::CreateVerhandlung(daten);
        verlaengerung->GetGehaltsangebot()->haltung = 6; // he accepts for certain
        verlaengerung->GetVertragsbedingungen()->jahre = 2;
        const std::int32_t id = verlaengerung->GetId();
        CEreignisVerhandlung(Heute(), id, VerhandlungsSchritt::Spielerentscheidung).Execute();

        EXPECT_EQ(Verwaltung<NVerhandlung::CVerhandlung>().MitId(id), nullptr) << "the talks are over";
        EXPECT_EQ(spieler->GetVertragHauptId() != haupt, weiterer == Weiterer::Keiner) << "the extension took over";
        if (weiterer == Weiterer::Nachfolgevertrag) {
            EXPECT_EQ(spieler->GetVertragNachfolgeId(), anderer);
        }
        if (weiterer == Weiterer::Leihvertrag) {
            EXPECT_EQ(spieler->GetVertragLeiheId(), anderer);
            EXPECT_NE(Finde<CSpielerVertrag>(anderer), nullptr);
        }

        Verwaltung<NVerhandlung::CVerhandlung>().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
    }
}

// Only a club's team bids for a player. A request that a savegame or a peer gives under a national squad's ID
// neither opens talks with his club nor, when he turns down his manager, signs him: it is void, as the request of a
// team that is gone.
TEST(Ereignisse, ARequestUnderANationalSquadsIdOpensNoTalksAndSignsNobody) {
    for (const bool national : {false, true}) {
        SCOPED_TRACE(national);
        const auto [seiner, spieler] = Managerspieler();
        ASSERT_NE(spieler, nullptr);
        const CTeam* const club = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
        const CTeam* const auswahl = Verwaltung<CKader>().AddNew(
            std::make_unique<CNationalTeam>(NSpielkern_dll::LaenderTyp::FRA, KaderTyp::Nationalteam));
        const CTeam* const bieter = national ? auswahl : club;

        Gebot(spieler->GetId(), bieter->GetId());
        CEreignisTransferanfrageUser(Heute(), spieler->GetId(), bieter->GetId()).Execute();
        EXPECT_EQ(NVerhandlung::FindVerhandlung(spieler->GetId(), bieter->GetId()) != nullptr, !national);
        Verwaltung<NVerhandlung::CVerhandlung>().Clear();

        Gespraech(*spieler, bieter->GetId(), 750000);
        LehntVerlaengerungAb(*spieler);
        const CSpielerVertrag* const vertrag = spieler->GetHauptvertragObjekt();
        ASSERT_NE(vertrag, nullptr);
        EXPECT_EQ(vertrag->GetTeamId(), national ? seiner->GetId() : club->GetId());
        EXPECT_EQ(auswahl->GetAnzahlSpieler(), 0);
        EXPECT_EQ(CTransferLogik::Instance()->GetAnzahlAnfragen(spieler->GetId()), 0);

        Verwaltung<NVerhandlung::CVerhandlung>().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
        CTransferLogik::Release();
    }
}

// The computer bids for the clubs it runs. A club that a manager has taken over since it bid neither opens talks with
// the player's club, nor signs him when he turns down his manager, nor when the bid falls due: its manager never asked
// for him, and would have had him on the computer's terms and his fee booked on his club.
TEST(Ereignisse, ABidOfAClubThatAManagerHasTakenOverSinceIsVoid) {
    for (const bool uebernommen : {false, true}) {
        SCOPED_TRACE(uebernommen);
        {
            const auto [seiner, spieler] = Managerspieler();
            ASSERT_NE(spieler, nullptr);
            CTeam* const bieter = Verwaltung<CKader>().AddNew(std::make_unique<CTeam>(KaderTyp::Profis));
            Gebot(spieler->GetId(), bieter->GetId());
            if (uebernommen) bieter->SetTeamTyp(TeamTyp::UserProfis);

            CEreignisTransferanfrageUser(Heute(), spieler->GetId(), bieter->GetId()).Execute();
            EXPECT_EQ(NVerhandlung::FindVerhandlung(spieler->GetId(), bieter->GetId()) != nullptr, !uebernommen);
            Verwaltung<NVerhandlung::CVerhandlung>().Clear();

            LehntVerlaengerungAb(*spieler);
            const CSpielerVertrag* const vertrag = spieler->GetHauptvertragObjekt();
            ASSERT_NE(vertrag, nullptr);
            EXPECT_EQ(vertrag->GetTeamId(), uebernommen ? seiner->GetId() : bieter->GetId());
            EXPECT_EQ(bieter->GetAnzahlSpieler(), uebernommen ? 0 : 1);
        }
        Verwaltung<NVerhandlung::CVerhandlung>().Clear();
        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
        CTransferLogik::Release();

        const auto [verkaeufer, kaeufer, seiner, bieter, spieler] = Computerverkauf();
        ASSERT_NE(spieler, nullptr);
        Gebot(spieler->GetId(), bieter->GetId());
        if (uebernommen) bieter->SetTeamTyp(TeamTyp::UserProfis);
        CEreignisTransferVollzug(Heute(), spieler->GetId()).Execute();
        EXPECT_EQ(spieler->GetTeamId(), uebernommen ? seiner->GetId() : bieter->GetId());
        EXPECT_EQ(kaeufer->GetTransferBilanz(), uebernommen ? 0 : -500000);
        if (uebernommen) {
            EXPECT_EQ(CTransferLogik::Instance()->GetBesteAnfrage(spieler->GetId()), nullptr) << "the bid is void";
        }

        Verwaltung<CSpieler>().Clear();
        Verwaltung<CSpielerVertrag>().Clear();
        Verwaltung<CKader>().Clear();
        Verwaltung<CVerein>().Clear();
        CTransferLogik::Release();
    }
}

TEST(Ereignisse, LoadingANegotiationStepLeavesItsNegotiationAsSaved) {
    NVerhandlung::CVerhandlung* const verhandlung = NVerhandlung::CreateVerhandlung(NVerhandlung::SVerhandlungsdaten{});
    const Bytes vorher = Geschrieben([&](CSpielstand* strom) { verhandlung->Save(strom); });
    const CEreignisVerhandlung schritt(kTag, verhandlung->GetId(), VerhandlungsSchritt::Abloese);
    ASSERT_NE(schritt.GetSerial(), 0);

    ASSERT_TRUE(LiesZurueck(schritt));
    EXPECT_EQ(verhandlung->GetEreignisId(), 0u);
    EXPECT_EQ(Geschrieben([&](CSpielstand* strom) { verhandlung->Save(strom); }), vorher);
    Verwaltung<NVerhandlung::CVerhandlung>().Clear();
}

// An answer in fee talks that asks to go on later names a day and an hour to come: the talks go on then. One that
// names an hour that no day has, a year beyond the calendar's or an hour gone by answers nothing, in talks with a
// computer club as in two managers' talks: the talks would wait for an hour that never comes.
TEST(Ereignisse, FeeTalksGoOnLaterOnlyOnAnHourToCome) {
    std::array<SManagerverein, 2> manager;
    for (SManagerverein& m : manager) m.Erzeuge(CDatum(2008, 3, 12).MitOrdnung(10));
    const std::uint32_t heute = Heute().GetJulianisch();
    const std::uint32_t nachLetztemJahr = CDatum(9999, 12, 31).GetJulianisch() + 1;
    struct SFall {
        const char* name;
        std::uint32_t tag;
        std::uint8_t stunde;
        bool weiter;
    };
    const SFall faelle[] = {
        {"three days on at three o'clock", heute + 3, 15, true},
        {"later today", heute, 11, true},
        {"three days on at hour 24", heute + 3, 24, false},
        {"three days on at hour 255", heute + 3, 255, false},
        {"an hour gone by today", heute, 9, false},
        {"yesterday", heute - 1, 15, false},
        {"the year after the calendar's last", nachLetztemJahr, 15, false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        STransferAngebot angebot;
        angebot.vereinId = manager[0].verein->GetId();
        angebot.abloese = 2'000'000;
        angebot.folgeTag = fall.tag;
        angebot.folgeStunde = fall.stunde;
        const CDatum termin = CDatum::AusJulianisch(fall.tag, fall.stunde);

        const CVerein& computer = *Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
        CEreignisVerhandlung feilschen(Heute(), Verkaufsgespraech(computer, *manager[0].verein),
                                       VerhandlungsSchritt::Abloese);
        ASSERT_TRUE(feilschen.Execute());
        feilschen.VerarbeiteAntwort(CBefehlsDaten::Aus(angebot));
        CEreignisUserVerhandlung gespraech(Heute(), manager[1].verein->GetId(), manager[0].verein->GetId(), -1);
        ASSERT_TRUE(gespraech.Execute());
        gespraech.VerarbeiteAntwort(CBefehlsDaten::Aus(angebot));

        for (CEreignis* ereignis : std::initializer_list<CEreignis*>{&feilschen, &gespraech}) {
            EXPECT_EQ(ereignis->Execute(), !fall.weiter) << "the talks wait on for an answer";
            const std::unique_ptr<CEreignis> folge = ereignis->GetFolgeEreignis();
            EXPECT_EQ(folge != nullptr, fall.weiter);
            if (folge) {
                EXPECT_EQ(folge->GetDatum(), termin);
            }
        }
    }
    for (SManagerverein& m : manager) EntferneUserId(m.userId);
    for (SManagerverein& m : manager) m.Abbauen();
}

// Fee talks ask the managers of the two clubs, and only they may answer; between two managers each offer speaks for
// its manager's own club, so neither may make or accept an offer in the other's place. Across the table from a
// computer club the manager's answer is his side's, whatever club it names.
TEST(Ereignisse, OnlyTheTwoClubsManagersAnswerFeeTalksEachForHisOwnClub) {
    std::array<SManagerverein, 3> manager;
    for (SManagerverein& m : manager) m.Erzeuge(CDatum(2008, 3, 12).MitOrdnung(10));
    const CVerein& computer = *Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    const std::int32_t verkaeufer = manager[0].verein->GetId(), kaeufer = manager[1].verein->GetId();
    CEreignisVerhandlung zweiManager(Heute(), Verkaufsgespraech(*manager[0].verein, *manager[1].verein),
                                     VerhandlungsSchritt::Abloese);
    ASSERT_TRUE(zweiManager.Execute());
    CEreignisUserVerhandlung relais(Heute(), verkaeufer, kaeufer, -1);
    ASSERT_TRUE(relais.Execute());
    CEreignisVerhandlung mitComputer(Heute(), Verkaufsgespraech(computer, *manager[1].verein),
                                     VerhandlungsSchritt::Abloese);
    ASSERT_TRUE(mitComputer.Execute());
    struct SFall {
        const char* name;
        CEreignis* ereignis;
        int von;               ///< The manager who answers.
        std::int32_t vereinId; ///< The club that the offer speaks for.
        bool spaeter;          ///< It asks to go on later.
        bool erlaubt;
    };
    const std::int32_t dritter = manager[2].verein->GetId();
    std::vector<SFall> faelle;
    for (CEreignis* ereignis : std::initializer_list<CEreignis*>{&zweiManager, &relais}) {
        faelle.push_back({"the buyer for his club", ereignis, 1, kaeufer, false, true});
        faelle.push_back({"the seller for his club", ereignis, 0, verkaeufer, false, true});
        faelle.push_back({"the buyer for the seller's club", ereignis, 1, verkaeufer, false, false});
        faelle.push_back({"the seller for the buyer's club", ereignis, 0, kaeufer, false, false});
        faelle.push_back({"the buyer asking to go on later", ereignis, 1, verkaeufer, true, true});
        faelle.push_back({"a third manager for his club", ereignis, 2, dritter, false, false});
        faelle.push_back({"a third manager for the buyer's club", ereignis, 2, kaeufer, false, false});
    }
    faelle.push_back({"the buyer across from a computer club", &mitComputer, 1, computer.GetId(), false, true});
    faelle.push_back({"a third manager across from a computer club", &mitComputer, 2, dritter, false, false});
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.name) + (fall.ereignis == &relais ? " (relayed)" : ""));
        STransferAngebot angebot;
        angebot.vereinId = fall.vereinId;
        angebot.abloese = 2'000'000;
        angebot.NimmAn();
        if (fall.spaeter) angebot.folgeTag = Heute().GetJulianisch() + 3;
        g_aktuellesEreignis = fall.ereignis;
        EXPECT_EQ(DarfBefehlGeben(manager[static_cast<std::size_t>(fall.von)].userId, Adressat::Antwort, -1, UINT32_MAX,
                                  CBefehlsDaten::Aus(angebot)),
                  fall.erlaubt);
    }
    g_aktuellesEreignis = nullptr;
    for (SManagerverein& m : manager) EntferneUserId(m.userId);
    for (SManagerverein& m : manager) m.Abbauen();
}

// The half-year ends on 30 June and on 31 December at 23 o'clock, the one that a new world queues on the 1 July of its
// start. Each end opens a transfer window and queues the message that closes it, at midnight of the window's last day:
// 31 August after the summer's opening, 31 January after the winter's.
TEST(Ereignisse, AHalfYearEndFollowsOnTheNextHalfYearsLastDayAndClosesItsWindowOnTheWindowsLastDay) {
    const CDatum vorher = *GetLogik()->GetDatum();
    const auto tag = [](const CDatum& d) { return std::array{d.GetJahr(), d.GetMonat(), d.GetTag(), d.GetOrdnung()}; };
    const struct {
        CDatum heute;
        bool erstes;
        CDatum folgt;
    } folgen[] = {
        {CDatum(2007, 7, 1, 8), true, CDatum(2007, 7, 1, 23)},
        {CDatum(2007, 7, 1, 23), false, CDatum(2007, 12, 31, 23)},
        {CDatum(2007, 10, 10, 5), false, CDatum(2008, 6, 30, 23)},
        {CDatum(2007, 12, 31, 23), false, CDatum(2008, 6, 30, 23)},
        {CDatum(2008, 1, 15, 23), false, CDatum(2008, 6, 30, 23)},
        {CDatum(2008, 6, 30, 23), false, CDatum(2008, 12, 31, 23)},
    };
    for (const auto& fall : folgen) {
        GetLogik()->SetDatum(fall.heute);
        EXPECT_EQ(tag(CEreignisHalbjahrende::Erzeuge(fall.erstes)->GetDatum()), tag(fall.folgt))
            << fall.heute.GetTag() << "." << fall.heute.GetMonat() << "." << fall.heute.GetJahr();
    }
    const struct {
        CDatum heute;
        CDatum schluss;
    } fenster[] = {
        {CDatum(2007, 7, 1, 23), CDatum(2007, 8, 31)},
        {CDatum(2007, 12, 31, 23), CDatum(2008, 1, 31)},
        {CDatum(2008, 6, 30, 23), CDatum(2008, 8, 31)},
    };
    CEreignisVerwaltung& queue = GetLogik()->GetEreignisse();
    for (const auto& fall : fenster) {
        GetLogik()->SetDatum(fall.heute);
        queue.EntferneEreignisseVomTyp(EreignisTyp::Nachricht, true);
        // The world's first end passes over the clubs' half-year, and plans the same message.
        EXPECT_FALSE(CEreignisHalbjahrende(fall.heute, true).Execute());
        const std::vector<CEreignis*> nachrichten = queue.GetEreignisseVonTyp(EreignisTyp::Nachricht);
        ASSERT_EQ(nachrichten.size(), 1u);
        EXPECT_EQ(tag(nachrichten.front()->GetDatum()), tag(fall.schluss)) << fall.heute.GetMonat();
    }
    queue.EntferneEreignisseVomTyp(EreignisTyp::Nachricht, true);
    GetLogik()->SetDatum(vorher);
}

// A savegame's queue holds one weekly menu call: a second one that it holds ends at its first run, and plans no other.
// A server's change record brings the next weekly call with the list of the events that have finished, the call before
// it among them; the client holds that one until the list takes it out, and the new one stays the weekly call.
TEST(Ereignisse, OnlyASavegamesSecondWeeklyMenuCallEndsAtOnceNotTheNextOneThatAServerSends) {
    CEreignisVerwaltung& queue = GetLogik()->GetEreignisse();
    queue.EntferneEreignisseVomTyp(EreignisTyp::Menuaufruf, true);
    const CDatum sonntag = WochentagAb(Heute() + 1, SONNTAG).MitOrdnung(19);
    const auto woechentlich = [](const CEreignis& aufruf) {
        return CEreignisMenuaufruf::IstWoechentlicherAufruf(static_cast<const CEreignisMenuaufruf&>(aufruf));
    };

    // The server: this Sunday's call has gone out to the clients; it runs, and next Sunday's follows it.
    g_Sync.server = true;
    auto erste = std::make_unique<CEreignisMenuaufruf>(sonntag, MenuArt::Woche);
    const std::int32_t diese = erste->GetSerial();
    const Bytes dieseWoche = Record(*erste);
    ASSERT_TRUE(queue.AddEreignis(std::move(erste)));
    (void)Geschrieben([&](CSpielstand* s) { queue.Save(s); });
    auto zweite = std::make_unique<CEreignisMenuaufruf>(sonntag + 7, MenuArt::Woche);
    const std::int32_t naechste = zweite->GetSerial();
    const Bytes naechsteWoche = Record(*zweite);
    ASSERT_TRUE(queue.AddEreignis(std::move(zweite)));
    ASSERT_TRUE(queue.EntferneEreignisMitSerial(diese));
    const Bytes aenderung = Geschrieben([&](CSpielstand* s) { queue.Save(s); });
    g_Sync.server = false;

    // The client, which still holds this Sunday's call, reads the change.
    queue.EntferneEreignisMitSerial(naechste);
    CLesestrom gehalten(dieseWoche);
    ASSERT_TRUE(queue.AddEreignis(CEreignisVerwaltung::CreateEreignis(&gehalten, EreignisTyp::Menuaufruf)));
    g_Sync.client = true;
    CLesestrom strom(aenderung);
    queue.Load(&strom);
    g_Sync.client = false;
    ASSERT_TRUE(strom.Ok());
    const std::vector<CEreignis*> beimClient = queue.GetEreignisseVonTyp(EreignisTyp::Menuaufruf);
    ASSERT_EQ(beimClient.size(), 1u);
    EXPECT_EQ(beimClient.front()->GetSerial(), naechste);
    EXPECT_TRUE(woechentlich(*beimClient.front()));

    // A savegame that holds next Sunday's call beside it: the second one read ends at once and plans no other.
    CDateistrom datei(naechsteWoche);
    const std::unique_ptr<CEreignis> doppelt = CEreignisVerwaltung::CreateEreignis(&datei, EreignisTyp::Menuaufruf);
    ASSERT_TRUE(doppelt && datei.Ok());
    EXPECT_FALSE(woechentlich(*doppelt));
    EXPECT_FALSE(doppelt->Execute());
    EXPECT_EQ(doppelt->GetFolgeEreignis(), nullptr);
    queue.EntferneEreignisseVomTyp(EreignisTyp::Menuaufruf, true);
}
