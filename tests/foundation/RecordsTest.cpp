// Every record of a German world that has played into its second month, written before the game is saved to a file
// and again after that file is loaded: each must come back byte for byte, record by record. The world holds a
// human manager, so that his records, his club parts and mails are there too, with a training camp, a sponsor's offer
// and a stadium naming contract.

#include "support/Strom.h"
#include "support/Testwelt.h"

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/TransferLogik.h"
#include "contracts/Verhandlung.h"
#include "cups/Pokal.h"
#include "economy/Boerse.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "foundation/PackedData.h"
#include "foundation/TextTabelle.h"
#include "foundation/Verwaltung.h"
#include "game/Ereignis.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Aufstellung.h"
#include "match/Spielbericht.h"
#include "match/System.h"
#include "match/Taktik.h"
#include "newspaper/ZeitungVelka.h"
#include "people/Angestellte.h"
#include "people/Berater.h"
#include "people/Praesident.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "people/Trainer.h"
#include "people/Verletzung.h"
#include "stadium/Compound.h"
#include "stadium/Stadion.h"
#include "stadium/Stadionnamevertrag.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Kader.h"
#include "teams/Team.h"
#include "training/Trainingslager.h"
#include "world/City.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Spielplan.h"
#include "world/Tabelle.h"
#include "world/Verband.h"

#include "spielkern/ILiga.h"
#include "spielkern/ITeam.h"
#include "spielkern/IWerbepartner.h"
#include "spielkern/Signale.h"
#include "spielkern/befehle/TeamBefehle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr auto kDeutschland = static_cast<NSpielkern_dll::LaenderTyp>(12);

/// What `schreibe` writes to a savegame file (not a network package, which some records write otherwise).
Bytes ImSpielstand(const std::function<void(CSpielstand*)>& schreibe) {
    Bytes bytes;
    CSpielstand strom;
    strom.Create(
        [](void* puffer, int& laenge, void* kontext) {
            auto* ziel = static_cast<Bytes*>(kontext);
            const auto* daten = static_cast<const std::uint8_t*>(puffer);
            ziel->insert(ziel->end(), daten, daten + laenge);
        },
        &bytes);
    schreibe(&strom);
    strom.Close();
    return bytes;
}

/// The records of one class, by the ID of their object (0 for a record held once).
using Records = std::map<std::int32_t, Bytes>;

template <class T>
Records Register() {
    Records records;
    for (T* objekt : Verwaltung<T>()) records[objekt->GetId()] = ImSpielstand([&](CSpielstand* s) { objekt->Save(s); });
    return records;
}

Records Einmal(const std::function<void(CSpielstand*)>& schreibe) { return {{0, ImSpielstand(schreibe)}}; }

struct SKlasse {
    const char* name;
    std::function<Records()> records;
};

/// Every record that the savegame holds, by class, in the savegame's order.
const std::vector<SKlasse>& Klassen() {
    static const std::vector<SKlasse> klassen = {
        {"text tables",
         [] {
             Records records;
             for (int art = 0; art <= Zahl(TextArt::Person); ++art)
                 records[art] =
                     ImSpielstand([&](CSpielstand* s) { GetTextTabelle(static_cast<TextArt>(art)).Save(s); });
             return records;
         }},
        {"CAngestellte", Register<CAngestellte>},
        {"CSchiedsrichter", Register<CSchiedsrichter>},
        {"CBerater", Register<CBerater>},
        {"CLand", Register<CLand>},
        {"CCity", Register<CCity>},
        {"CSpielplan", Register<CSpielplan>},
        {"CLiga", Register<CLiga>},
        {"CVerband", Register<CVerband>},
        {"match records", [] { return Einmal([](CSpielstand* s) { GetSpielberichte().Save(s); }); }},
        {"CSpieler", Register<CSpieler>},
        {"CSpielerVertrag", Register<CSpielerVertrag>},
        {"CVerletzung", Register<CVerletzung>},
        {"CTermine", Register<CTermine>},
        {"CTrainingslager", Register<CTrainingslager>},
        {"CStadion", Register<CStadion>},
        {"CKader", Register<CKader>},
        {"CVerein", Register<CVerein>},
        {"CVereinsbestandteileUser", Register<CVereinsbestandteileUser>},
        {"CVereinsgelaende", Register<CVereinsgelaende>},
        {"CInvestmentCompound", Register<CInvestmentCompound>},
        {"CMiscCompound", Register<CMiscCompound>},
        {"CPokal", Register<CPokal>},
        {"CWerbepartner", [] { return Einmal(CWerbepartner::SaveAlle); }},
        {"CWerbevertrag", [] { return Einmal(CWerbevertrag::SaveAlle); }},
        {"CTrainerVertrag", Register<CTrainerVertrag>},
        {"CWerbeangebot", Register<CWerbeangebot>},
        {"CBoerse", [] { return Einmal(NSpielkern_dll::CBoerse::SaveAlle); }},
        {"statistics", [] { return Einmal([](CSpielstand* s) { CStatistikManager::Instance()->Save(s); }); }},
        {"CStadionnamevertrag", Register<CStadionnamevertrag>},
        {"CTabelle", Register<CTabelle>},
        {"CSpielerSperre", Register<CSpielerSperre>},
        {"CVerhandlung", Register<NVerhandlung::CVerhandlung>},
        {"CUser",
         [] {
             Records records;
             for (CUser* user : AlleUser())
                 records[user->GetId()] = ImSpielstand([&](CSpielstand* s) { user->Save(s); });
             return records;
         }},
        {"events of the main queue",
         [] {
             Records records;
             GetLogik()->GetEreignisse().FindeEreignis([&](CEreignis& ereignis) {
                 records[ereignis.GetSerial()] = ImSpielstand([&](CSpielstand* s) { ereignis.Save(s); });
                 return false;
             });
             return records;
         }},
        {"CTransferLogik", [] { return Einmal([](CSpielstand* s) { CTransferLogik::Instance()->Save(s); }); }},
        {"game state, events and managers", [] { return Einmal([](CSpielstand* s) { GetLogik()->SaveLogik(s); }); }},
        {"newspaper", [] { return Einmal([](CSpielstand* s) { CZeitungVelka::GetInstance()->Save(s); }); }},
    };
    return klassen;
}

/// The world, its records before the save and after the load.
struct SWelt {
    CTestwelt welt{{kDeutschland}, 3, "5", CTestwelt::Fragen::Offen};
    std::map<std::string, Records> vorher, nachher;
    std::int32_t geladen = -1;
    bool gespeichert = false;
    std::uint32_t speicherergebnis = ~0u;

    static SWelt& Get() {
        static SWelt s;
        return s;
    }

    SWelt() {
        if (!welt.bereit) return;
        welt.Antwort = [this](Signal signal, void* daten) {
            if (signal == Signal::LadenFertig && daten) geladen = *static_cast<const std::int32_t*>(daten);
            if (signal == Signal::SpeichernFertig) {
                gespeichert = true;
                if (daten) speicherergebnis = *static_cast<const std::uint32_t*>(daten);
            }
            return false;
        };
        ILogik& logik = welt.Logik();
        IVerein* verein = nullptr;
        std::int32_t userId = -1;
        for (std::uint32_t i = 0; i < logik.GetVereinAnzahl() && userId == -1; ++i) {
            verein = logik.GetVerein(static_cast<std::int32_t>(i));
            if (verein && verein->IstComputer() && verein->GetProfis() && verein->GetProfis()->GetLiga() &&
                verein->GetProfis()->GetLiga()->GetStufe() == 0)
                userId = welt.NeuerManager(*verein, u"Aufzeichner");
        }
        if (userId == -1) return;
        welt.Bis(welt.Tag() + 40);

        // What the second month does not bring by itself: a training camp booked, a sponsor's offer on the table
        // and the stadium's name sold.
        const std::int32_t profis = verein->GetProfis()->GetId();
        STrainingslagerBefehl lager{0, *logik.GetDatum() + 7, *logik.GetDatum() + 12};
        welt.Befehle().SendeBefehl(Adressat::Team, profis, static_cast<std::uint32_t>(TeamBefehl::BucheTrainingslager),
                                   &lager, sizeof lager);
        // The first kind of advertising that he has no running contract of.
        for (int art = 1; art <= 5 && Verwaltung<CWerbeangebot>().GetAnzahl() == 0; ++art)
            CWerbeangebot::ErstelleAngebot(profis, static_cast<WerbevertragArt>(art), userId);
        const auto partner = Verwaltung<CWerbepartner>().Alle();
        CStadionnamevertrag::Create()->Abschliessen(verein, 400000, 1500000,
                                                    partner.empty() ? -1 : partner.front()->GetId(), u"Probe-Arena", 3);

        // A load rebuilds the transfer logic's pools, and with them the squads' needs and the players' scores, and
        // marks club-less players for deletion: let the running world do the same first, so that what is compared
        // is what the file carries.
        CTransferLogik::Instance()->NachDemLaden();
        // Marks of what the clients have still to be told a load clears (a loaded game goes to them whole): let them
        // be told once, as a server tells them, so that the marks are clear on both sides of the comparison.
        Geschrieben([](CSpielstand* paket) { GetLogik()->SaveLogik(paket); });
        CSpieler::VerarbeiteVereinsloseSpieler();
        CSpieler::LoescheVerwaisteSpieler(true);

        for (const SKlasse& klasse : Klassen()) vorher[klasse.name] = klasse.records();
        const std::u16string pfad = u"aufzeichnungen.sav";
        Befehl(LogikBefehl::SpielSpeichern, pfad);
        for (int bild = 0; bild < 60000 && !gespeichert; ++bild) {
            logik.PollSpeicherThread();
            if (!gespeichert) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!gespeichert || speicherergebnis != 0) return;
        Befehl(LogikBefehl::SpielLaden, pfad);
        if (geladen != 0) return;
        for (const SKlasse& klasse : Klassen()) nachher[klasse.name] = klasse.records();
    }

    void Befehl(LogikBefehl befehl, const std::u16string& pfad) {
        welt.Befehle().SendeBefehl(Adressat::System, 0, static_cast<std::uint32_t>(befehl),
                                   const_cast<char16_t*>(pfad.c_str()),
                                   static_cast<std::uint32_t>(2 * (pfad.size() + 1)));
    }
};

/// The first byte at which two records differ, for the message.
std::string ErsterUnterschied(const Bytes& a, const Bytes& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const auto umgebung = [i](const Bytes& bytes) {
        std::string text;
        for (std::size_t j = i < 8 ? 0 : i - 8; j < std::min(bytes.size(), i + 8); ++j) {
            char hex[4];
            std::snprintf(hex, sizeof hex, " %02x", bytes[j]);
            text += hex;
        }
        return text;
    };
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(i) + ":" + umgebung(a) + " /" + umgebung(b);
}

TEST(Records, EveryRecordOfARunningWorldSurvivesSaveAndLoad) {
    SWelt& s = SWelt::Get();
    ASSERT_TRUE(s.welt.bereit);
    ASSERT_TRUE(s.gespeichert);
    ASSERT_EQ(s.speicherergebnis, 0u);
    ASSERT_EQ(s.geladen, 0);
    for (const SKlasse& klasse : Klassen()) {
        const Records& vorher = s.vorher[klasse.name];
        const Records& nachher = s.nachher[klasse.name];
        EXPECT_FALSE(vorher.empty()) << klasse.name << ": none in a running world";
        EXPECT_EQ(vorher.size(), nachher.size()) << klasse.name;
        int falsch = 0;
        for (const auto& [id, bytes] : vorher) {
            const auto it = nachher.find(id);
            if (it == nachher.end()) {
                ADD_FAILURE() << klasse.name << " " << id << " is gone after the load";
            } else if (it->second != bytes && ++falsch <= 3) {
                ADD_FAILURE() << klasse.name << " " << id << " changed: " << ErsterUnterschied(bytes, it->second);
            }
        }
        EXPECT_EQ(falsch, 0) << klasse.name << " records changed by save and load";
    }
}

/// Sets all 64 bits of the object's change mask, as a server does when every field changes.
template <class T, std::size_t... Bit>
void AllesGeaendert(T& objekt, std::index_sequence<Bit...>) {
    objekt.MarkChanged(static_cast<int>(Bit)...);
}

/// A delta with every bit set, read back into the object: the reader must take exactly what the writer wrote, and
/// change no field, since it carries the object's own values.
template <class T>
void PruefeDelta(const char* name, T& objekt, std::int32_t id, bool mitAngestelltenKopf = false) {
    const Bytes voll = ImSpielstand([&](CSpielstand* s) { objekt.Save(s); });
    g_Sync.server = true;
    AllesGeaendert(objekt, std::make_index_sequence<64>{});
    const Bytes delta = Geschrieben([&](CSpielstand* s) { objekt.SaveDelta(s); });
    g_Sync.server = false;
    LeereChangedMaps();
    CLesestrom strom(delta);
    if (mitAngestelltenKopf) UeberliesAngestelltenKopf(&strom);
    objekt.LoadDelta(&strom);
    EXPECT_TRUE(strom.Ok() && strom.AmEnde()) << name << " " << id << ": delta of " << delta.size() << " bytes";
    const Bytes danach = ImSpielstand([&](CSpielstand* s) { objekt.Save(s); });
    EXPECT_TRUE(danach == voll) << name << " " << id
                                << " changed by its own delta: " << ErsterUnterschied(voll, danach);
}

template <class T>
void PruefeDeltas(const char* name, bool mitAngestelltenKopf = false) {
    int geprueft = 0;
    for (T* objekt : Verwaltung<T>()) {
        PruefeDelta(name, *objekt, objekt->GetId(), mitAngestelltenKopf);
        ++geprueft;
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(geprueft, 0) << name;
}

TEST(Records, EveryDeltaWithAllItsFieldsIsReadAsItWasWritten) {
    SWelt& s = SWelt::Get();
    ASSERT_EQ(s.geladen, 0);
    PruefeDeltas<CSpieler>("CSpieler");
    PruefeDeltas<CAngestellte>("CAngestellte", true);
    PruefeDeltas<CSchiedsrichter>("CSchiedsrichter");
    PruefeDeltas<CLand>("CLand");
    PruefeDeltas<CVereinsgelaende>("CVereinsgelaende");
    PruefeDeltas<CInvestmentCompound>("CInvestmentCompound");
    PruefeDeltas<CMiscCompound>("CMiscCompound");
    // A player's career is the one statistic that travels by its changes.
    for (CSpieler* spieler : Verwaltung<CSpieler>()) {
        CStatistikSpielerEwig* karriere = spieler->GetStatistikSpielerEwig();
        ASSERT_TRUE(karriere) << spieler->GetId();
        PruefeDelta("career statistic", *karriere, spieler->GetId());
        if (HasFailure()) break;
    }
    int user = 0;
    for (CUser* manager : AlleUser()) {
        PruefeDelta("CUser", *manager, manager->GetId(), true);
        ++user;
    }
    EXPECT_EQ(user, 1);
}

/// A field that a change bit puts into a delta record, with its width there.
struct SBitBreite {
    int bit;
    std::size_t bytes;
};

/// Bits numbered from `erstes` with the widths in turn.
std::vector<SBitBreite> Nacheinander(int erstes, std::initializer_list<std::size_t> breiten) {
    std::vector<SBitBreite> bits;
    for (const std::size_t bytes : breiten) bits.push_back({erstes++, bytes});
    return bits;
}

/// For each bit alone, the delta must grow by exactly the width of the field that the bit stands for: a bit that
/// carries nothing, the wrong field or a field at another width shows here, where a round trip cannot see it.
template <class T, class Schreibe>
void PruefeBreiten(const char* name, T& objekt, Schreibe schreibe, const std::vector<SBitBreite>& bits) {
    const bool warNeu = objekt.IstNeu();
    g_Sync.server = true;
    const std::size_t ohne = Geschrieben([&](CSpielstand* s) { schreibe(objekt, s); }).size();
    for (const SBitBreite& b : bits) {
        objekt.MarkChanged(b.bit);
        const std::size_t mit = Geschrieben([&](CSpielstand* s) { schreibe(objekt, s); }).size();
        EXPECT_EQ(mit - ohne, b.bytes) << name << ", bit " << b.bit;
    }
    g_Sync.server = false;
    LeereChangedMaps();
    objekt.SetNeu(warNeu);
}

template <class T>
T* Erstes() {
    for (T* objekt : Verwaltung<T>()) return objekt;
    return nullptr;
}

/// The first staff member of the class, which shares the staff registry with the others.
template <class T>
T* ErsterAngestellter() {
    for (CAngestellte* angestellter : Verwaltung<CAngestellte>())
        if (T* gesucht = dynamic_cast<T*>(angestellter)) return gesucht;
    return nullptr;
}

TEST(Records, EachChangeBitCarriesItsFieldAtItsWidth) {
    SWelt& s = SWelt::Get();
    ASSERT_EQ(s.geladen, 0);
    const auto delta = [](auto& objekt, CSpielstand* strom) { objekt.SaveDelta(strom); };
    const auto pack = [](auto& objekt, CSpielstand* strom) { objekt.Pack(strom); };
    const auto packLeeren = [](auto& objekt, CSpielstand* strom) { objekt.Pack(strom, true); };

    CVerband* verband = Erstes<CVerband>();
    ASSERT_TRUE(verband);
    PruefeBreiten("association", *verband, pack, Nacheinander(0, {4, 4, 4}));

    CLand* land = Erstes<CLand>();
    ASSERT_TRUE(land);
    PruefeBreiten("country", *land, delta, Nacheinander(0, {4, 4, 4, 4, 4, 4, 4, 4, 496, 4, 4}));

    CVerein* verein = Erstes<CVerein>();
    ASSERT_TRUE(verein);
    // Bit 7 announces a new owner and carries nothing.
    PruefeBreiten("club", *verein, pack,
                  Nacheinander(0, {1, 1, 1, 1, 5, 4, 4, 0, 4, 4, 4, 4, 4, 4, 4, 4, 12, 2, 20, 24, 16}));

    CTeam* team = Konkret(verein->GetProfis());
    ASSERT_TRUE(team);
    PruefeBreiten("team", *team, packLeeren, Nacheinander(0, {12, 32, 4, 4, 4, 4, 1, 1, 1, 1, 1, 1,  1, 1, 1, 4,
                                                              1,  4,  4, 4, 4, 4, 1, 1, 1, 4, 4, 12, 4, 1, 4}));

    CSpieler* spieler = Erstes<CSpieler>();
    ASSERT_TRUE(spieler);
    PruefeBreiten("player", *spieler, delta,
                  Nacheinander(0, {1, 1, 1, 1, 1, 1, 32, 12, 2, 2, 40, 40, 5, 4, 10, 16, 36, 2, 8, 4, 6, 8, 8}));

    CAngestellte* angestellter = Erstes<CAngestellte>();
    ASSERT_TRUE(angestellter);
    PruefeBreiten("staff member", *angestellter, delta,
                  Nacheinander(0, {1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1}));
    // Trainers and presidents continue the staff record with masks of their own.
    CTrainer* trainer = ErsterAngestellter<CTrainer>();
    ASSERT_TRUE(trainer);
    PruefeBreiten(
        "trainer", *trainer, delta,
        Nacheinander(CAngestellte::kErstesFreiesBit, {1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 1, 4, 4, 8}));
    CPraesident* praesident = ErsterAngestellter<CPraesident>();
    ASSERT_TRUE(praesident);
    PruefeBreiten("president", *praesident, delta, Nacheinander(CAngestellte::kErstesFreiesBit, {4, 4, 8}));

    CSpielbericht* bericht = nullptr;
    for (CSpielbericht* b : GetSpielberichte().GetBerichte()) {
        bericht = b;
        break;
    }
    ASSERT_TRUE(bericht);
    PruefeBreiten("match report", *bericht, packLeeren,
                  Nacheinander(0, {1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 8, 2, 4, 4, 4, 4, 4, 4, 1, 4, 4, 4, 1, 1, 1, 4}));

    CSpielerVertrag* vertrag = Erstes<CSpielerVertrag>();
    ASSERT_TRUE(vertrag);
    PruefeBreiten(
        "player contract", *vertrag, [](auto& v, CSpielstand* strom) { v.PackData(strom); },
        Nacheinander(0, {1, 1, 1, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 1}));

    CVereinsbestandteileUser* teile = Erstes<CVereinsbestandteileUser>();
    ASSERT_TRUE(teile);
    PruefeBreiten("club finances", teile->GetFinanzen(), pack, Nacheinander(0, {8, 8, 8, 8, 8, 4, 1, 1, 1, 1, 8, 1}));

    CStadion* stadion = Erstes<CStadion>();
    ASSERT_TRUE(stadion);
    // Bit 30 stands for the fourteen blocks of 54 bytes.
    PruefeBreiten("stadium", *stadion, pack, Nacheinander(0, {4, 1, 1, 4, 1, 1,  1, 1, 1, 4, 1,  4, 1, 4, 4,      4,
                                                              4, 4, 4, 4, 4, 12, 1, 4, 4, 4, 56, 4, 4, 4, 14 * 54}));
    PruefeBreiten("stadium grounds", stadion->GetGelaende(), delta, Nacheinander(0, {4, 1, 1, 8, 1}));

    CVereinsgelaende* gelaende = Erstes<CVereinsgelaende>();
    ASSERT_TRUE(gelaende);
    PruefeBreiten("club grounds", *gelaende, delta, Nacheinander(0, {2}));

    CStatistikSpielerEwig* karriere = spieler->GetStatistikSpielerEwig();
    ASSERT_TRUE(karriere);
    // Every statistic's common part: id, owner and the 8-byte kind block.
    PruefeBreiten("statistic", *karriere, delta, Nacheinander(0, {4, 4, 8}));
}

/// Records of a fixed layout are exactly as long as their format; the layouts themselves are compared field by field
/// at compile time, so a size here that is off means a field written twice or left out.
TEST(Records, FixedRecordsAreAsLongAsTheirFormat) {
    SWelt& s = SWelt::Get();
    ASSERT_EQ(s.geladen, 0);
    CVerband* verband = Erstes<CVerband>();
    CSpielerVertrag* vertrag = Erstes<CSpielerVertrag>();
    CTeam* team = Konkret(Erstes<CVerein>()->GetProfis());
    CSchiedsrichter* schiedsrichter = Erstes<CSchiedsrichter>();
    ASSERT_TRUE(verband && vertrag && team && schiedsrichter);
    CAufstellung& aufstellung = *team->GetAufstellungObjekt();
    struct SFall {
        const char* name;
        std::function<void(CSpielstand*)> schreibe;
        std::size_t bytes;
    };
    const SFall faelle[] = {
        {"association", [&](CSpielstand* strom) { verband->Save(strom); }, 34},
        {"association without changes", [&](CSpielstand* strom) { verband->Pack(strom); }, 5},
        {"player contract", [&](CSpielstand* strom) { vertrag->Save(strom); }, 69},
        {"player contract without changes", [&](CSpielstand* strom) { vertrag->PackData(strom); }, 9},
        {"pitch position", [&](CSpielstand* strom) { aufstellung.System().Position(0).Save(strom); }, 22},
        {"formation", [&](CSpielstand* strom) { aufstellung.System().Save(strom); }, 251},
        {"line-up", [&](CSpielstand* strom) { aufstellung.Save(strom); }, 336},
        {"tactic", [&](CSpielstand* strom) { team->GetTaktikObjekt()->Save(strom); }, 45},
        {"random generator", [](CSpielstand* strom) { GetRandom()->Save(strom); }, 1 + 4 + 2508},
        // A referee has no change mask: his delta carries both of his bytes behind a zero word.
        {"referee's delta", [&](CSpielstand* strom) { schiedsrichter->SaveDelta(strom); }, 1 + 4 + 2},
    };
    for (const SFall& fall : faelle) EXPECT_EQ(Geschrieben(fall.schreibe).size(), fall.bytes) << fall.name;
}

/// The fans keep a mask of their own, which only their setters reach: each changed member travels at its width.
TEST(Records, TheFansDeltaCarriesEachChangedMemberAtItsWidth) {
    SWelt& s = SWelt::Get();
    ASSERT_EQ(s.geladen, 0);
    CVerein* verein = Erstes<CVerein>();
    ASSERT_TRUE(verein);
    CFans& fans = *Konkret(verein->GetFans());
    const auto groesse = [&] { return Geschrieben([&](CSpielstand* strom) { fans.Pack(strom); }).size(); };
    const Bytes vorher = ImSpielstand([&](CSpielstand* strom) { fans.Save(strom); });
    struct SAenderung {
        const char* name;
        std::function<void()> aendere;
        std::size_t bytes;
    };
    const SAenderung aenderungen[] = {
        {"meeting", [&] { fans.SetFanclubTreffen(!fans.GetFanclubTreffen()); }, 1},
        {"long atmosphere",
         [&] { fans.SetAtmosphaereLang(static_cast<std::uint8_t>(fans.GetAtmosphaereLang() % 100 + 1)); }, 1},
        {"rivalry", [&] { fans.SetErzRivalIntensitaet(fans.GetErzRivalIntensitaet() % 100 + 1); }, 1},
        {"friendship", [&] { fans.SetFanFreundschaftIntensitaet(113); }, 1},
        {"arch-rival", [&] { fans.SetErzRivale(fans.GetErzRivale() + 1); }, 4},
        {"friends", [&] { fans.SetFanFreundschaft(fans.GetFanFreundschaft() + 1); }, 4},
    };
    g_Sync.server = true;
    const std::size_t ohne = groesse();
    for (const SAenderung& aenderung : aenderungen) {
        aenderung.aendere();
        EXPECT_EQ(groesse() - ohne, aenderung.bytes) << aenderung.name;
    }
    g_Sync.server = false;
    LeereChangedMaps();
    // The fans as they were, for whatever runs after.
    CLesestrom strom(vorher);
    fans.Load(&strom);
}

} // namespace
