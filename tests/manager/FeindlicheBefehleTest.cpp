// Commands from a front end whose data names what is not there or not the manager's: another club's player or staff,
// an ID of the wrong kind, a number at either end of its type, an index past its list, a day gone by. Each is refused
// and leaves the manager, his club and the other club as they were.
#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "economy/Ausschreibung.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbevertrag.h"
#include "events/FinanzEreignisse.h"
#include "events/KalenderEreignisse.h"
#include "events/KarriereEreignisse.h"
#include "events/SpieltagEreignisse.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "game/Befehlsrechte.h"
#include "game/EreignisVerwaltung.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "match/Aufstellung.h"
#include "match/Aufstellungsassistent.h"
#include "match/Spielbericht.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/SpielerBefehle.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "stadium/Stadion.h"
#include "support/Managerverein.h"
#include "support/Managerwelt.h"
#include "support/Strom.h"
#include "support/Vereinskauf.h"
#include "support/Vorstand.h"
#include "teams/Kader.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class FeindlicheBefehle : public TManagerweltJeTest<FeindlicheBefehle> {
protected:
    static CTestwelt& Welt() { return *s_pWelt; }

    /// Has the manager buy the first league club that a computer runs and no one owns, other than `ausser`; null
    /// when he does not come to own it.
    static CVerein* KaufeVerein(CUser& user, const CVerein* ausser = nullptr) {
        CVerein* kauf = nullptr;
        for (CVerein* v : Verwaltung<CVerein>())
            if (!kauf && v != ausser && v->GetLiga() && v->IstComputer() && !v->HatUser() &&
                v->GetVereinsBesitzer() == -1)
                kauf = v;
        return kauf && ::KaufeVerein(Welt(), user, *kauf) ? kauf : nullptr;
    }

    /// A job offer that a club of his league has decided on and put to him, waiting for his answer in his queue, which
    /// the caller takes it out of; null when no club decides to. His contract is set to end with the season, so that
    /// clubs may offer; the question stays open.
    static CEreignisVereinsangebot* GestelltesAngebot(CUser& user) {
        user.GetTrainerObjekt()->GetVertragObjekt()->SetLaufzeit(1);
        const auto antwort =
            std::exchange(Welt().Antwort, [](Signal signal, void*) { return signal == Signal::Vereinsangebot; });
        CEreignisVereinsangebot* gestellt = nullptr;
        for (const int teamId : user.GetLiga()->GetTeamIds()) {
            const CVerein* const verein = GetTeam(teamId) ? GetTeam(teamId)->GetVereinObjekt() : nullptr;
            if (gestellt || !verein || !verein->IstComputer() || user.IstAngebotAusgeschlossen(teamId)) continue;
            auto& angebot = BeimManager<CEreignisVereinsangebot>(user, Heute(), user.GetId(), teamId, false);
            for (int versuch = 0; versuch < 200 && !angebot.IstAngebotBeschlossen(); ++versuch)
                angebot.EntscheideAngebot();
            if (angebot.IstAngebotBeschlossen() && angebot.Execute())
                gestellt = &angebot;
            else
                user.m_Ereignisse.EntferneEreignis(&angebot);
        }
        Welt().Antwort = antwort;
        return gestellt;
    }
};

constexpr std::int32_t kKleinste = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kGroesste = std::numeric_limits<std::int32_t>::max();

/// The object's place among those of its registry: the number that the registry reads as a place, not as an ID.
template <class Register, class T>
std::int32_t Platz(const Register& alle, const T* objekt) {
    std::int32_t platz = 0;
    for (const auto* einer : alle) {
        if (einer == objekt) return platz;
        ++platz;
    }
    return -1;
}

template <class T>
Bytes Roh(const T& wert) {
    Bytes bytes(sizeof wert);
    std::memcpy(bytes.data(), &wert, sizeof wert);
    return bytes;
}

Bytes Zahlen(std::initializer_list<std::int32_t> zahlen) {
    Bytes bytes;
    for (const std::int32_t zahl : zahlen) {
        const Bytes eine = Roh(zahl);
        bytes.insert(bytes.end(), eine.begin(), eine.end());
    }
    return bytes;
}

/// Whom a command addresses.
enum class Ziel {
    Manager,
    Verein,
    Teile,
    Spieler,     ///< One of his players whose contract gives the club no option.
    Team,        ///< His first team.
    Verhandlung, ///< His first team's talks for another club's player.
    /// Talks between two clubs that no manager runs.
    FremdeVerhandlung,
    FremderSpieler, ///< A player of a club that no manager runs, with a club option and an open offence.
};

struct SFall {
    std::string name;
    Ziel ziel;
    Adressat art;
    std::uint32_t code;
    Bytes daten;
    std::optional<std::int32_t> ergebnis; ///< The refusal's answer, where the command has one.
};

template <class Befehl>
SFall An(std::string name, Ziel ziel, Befehl code, Bytes daten, std::optional<std::int32_t> ergebnis = 0) {
    const Adressat art = ziel == Ziel::Manager  ? Adressat::User
                         : ziel == Ziel::Verein ? Adressat::Verein
                         : ziel == Ziel::Teile  ? Adressat::VereinsbestandteileUser
                         : ziel == Ziel::Team   ? Adressat::Team
                                                : Adressat::Spieler;
    return {std::move(name), ziel, art, static_cast<std::uint32_t>(code), std::move(daten), ergebnis};
}

/// Everything of the two clubs that a command might touch, as the savegame holds it, and the random generator.
Bytes Abbild(CUser& user, CVerein& verein, CVerein& fremder) {
    return Geschrieben([&](CSpielstand* strom) {
        user.Save(strom);
        if (CTermine* termine = user.GetTermineObjekt()) termine->Save(strom);
        for (CVerein* v : {&verein, &fremder}) {
            v->Save(strom);
            if (CFans* fans = Konkret(v->GetFans())) fans->Save(strom);
            for (NVerhandlung::CVerhandlung* verhandlung : Verwaltung<NVerhandlung::CVerhandlung>())
                if (verhandlung->GetDaten()->aufnehmendesTeam == v->GetProfisId()) verhandlung->Save(strom);
            if (CVereinsbestandteileUser* teile = ::GetVereinsbestandteileUser(v)) teile->Save(strom);
            if (CStadion* stadion = Finde<CStadion>(v->GetStadionId())) stadion->Save(strom);
            for (const std::int32_t kaderId :
                 {v->GetProfisId(), v->GetAmateureId(), v->GetAJugendId(), v->GetBJugendId()})
                if (CKader* kader = Finde<CKader>(kaderId)) {
                    kader->Save(strom);
                    for (CSpieler* spieler : kader->Spieler()) {
                        spieler->Save(strom);
                        if (CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag()) vertrag->Save(strom);
                    }
                }
            for (CAngestellte* person : Verwaltung<CAngestellte>())
                if (person->GetVereinId() == v->GetId()) person->Save(strom);
        }
        GetRandom()->Save(strom);
    });
}

/// An appointment that asked him on a contract, as a savegame holds it with another contract laid before him: its
/// record ends with that contract's ID.
std::unique_ptr<CEreignisTermin> GeladeneFrage(CEreignisTermin& gefragt, std::int32_t vertragId) {
    Bytes bytes = Gespeichert(gefragt);
    if (bytes.size() < sizeof vertragId) return nullptr;
    std::memcpy(&bytes[bytes.size() - sizeof vertragId], &vertragId, sizeof vertragId);
    auto geladen = std::make_unique<CEreignisTermin>();
    CLesestrom strom(bytes);
    geladen->Load(&strom);
    return strom.Ok() ? std::move(geladen) : nullptr;
}

/// Leaves a player of the manager's club as the game's listing check lets the club list him: free to move now, and
/// signed half a year ago.
void MacheListbar(CSpieler& spieler) {
    spieler.SetDarfWechseln(true);
    if (CSpielerVertrag* vertrag = spieler.GetAktuellerVertrag())
        vertrag->SetAbschlussdatum(Heute().GetJulianisch() - 180);
}

} // namespace

TEST_F(FeindlicheBefehle, DataThatNamesWhatIsNotThereOrNotHisIsRefusedAndChangesNothing) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    CVerein& verein = *Welt().Verein();
    CVereinsbestandteileUser* const teile = user.GetVereinsbestandteile();
    ASSERT_NE(teile, nullptr);
    auto* const fremder = static_cast<CVerein*>(Welt().BesterVerein(1, CTestwelt::Wahl::Renommee));
    ASSERT_NE(fremder, nullptr);
    const CKader* fremdeProfis = Finde<CKader>(fremder->GetProfisId());
    ASSERT_TRUE(fremdeProfis && !fremdeProfis->SpielerIds().empty());
    const std::int32_t fremderSpieler = fremdeProfis->SpielerIds().front();
    const std::int32_t eigenerSpieler = Finde<CKader>(verein.GetProfisId())->SpielerIds().front();
    // A player is named by his ID: his own player's place among the players, which the registry reads as a place,
    // names nobody.
    const std::int32_t spielerPlatz = Platz(Verwaltung<CSpieler>(), Finde<CSpieler>(eigenerSpieler));
    ASSERT_EQ(Finde<CSpieler>(spielerPlatz)->GetId(), eigenerSpieler)
        << "the registry no longer reads a small number as a place";
    std::int32_t fremdesPersonal = -1;
    for (const CAngestellte* person : Verwaltung<CAngestellte>())
        if (person->GetVereinId() == fremder->GetId() && fremdesPersonal == -1) fremdesPersonal = person->GetId();
    ASSERT_NE(fremdesPersonal, -1);

    std::vector<SFall> faelle;
    using VB = VereinBefehl;
    using UB = UserBefehl;
    // A player without a club option; and another club's amateur, whose release would count at the club that
    // releases him as that of an amateur in a first team.
    CSpieler* ohneOption = nullptr;
    for (CSpieler* spieler : Finde<CKader>(verein.GetProfisId())->Spieler()) {
        const CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag();
        if (vertrag && !vertrag->GetVereinOption() && !ohneOption) ohneOption = spieler;
    }
    ASSERT_NE(ohneOption, nullptr);
    std::int32_t fremderAmateur = -1;
    for (const CVerein* v : Verwaltung<CVerein>())
        if (const CKader* amateure = v != &verein ? Finde<CKader>(v->GetAmateureId()) : nullptr)
            for (const CSpieler* spieler : amateure->Spieler())
                if (spieler->SpieltBeiAmateuren() && fremderAmateur == -1) fremderAmateur = spieler->GetId();
    ASSERT_NE(fremderAmateur, -1);
    teile->AendereAmateureImProfiteam(1);

    // A player who is not the club's, or an ID that no player has.
    for (const std::int32_t id : {fremderSpieler, fremderAmateur, -1, kKleinste, kGroesste, 1'999'999'999}) {
        const std::string n = " " + std::to_string(id);
        faelle.push_back(An("release" + n, Ziel::Verein, VB::SpielerEntlassen, Zahlen({id})));
        faelle.push_back(An("to the first team" + n, Ziel::Verein, VB::SpielerZuProfis, Zahlen({id})));
        faelle.push_back(An("to the amateurs" + n, Ziel::Verein, VB::SpielerZuAmateuren, Zahlen({id})));
        faelle.push_back(An("move" + n, Ziel::Verein, VB::SpielerVerschieben, Zahlen({id, 0})));
    }
    // His own player into a squad that is none of the club's.
    for (const std::int32_t kader : {-1, 2, 3, 6, kGroesste})
        faelle.push_back(An("move into " + std::to_string(kader), Ziel::Verein, VB::SpielerVerschieben,
                            Zahlen({eigenerSpieler, kader})));
    // A youth camp of a kind that does not exist, or one that he does not own.
    for (const std::int32_t art : {0, 7, -1, kKleinste, kGroesste}) {
        faelle.push_back(An("buy camp " + std::to_string(art), Ziel::Verein, VB::KaufeJugendcamp, Zahlen({art})));
        faelle.push_back(An("sell camp " + std::to_string(art), Ziel::Verein, VB::VerkaufeJugendcamp, Zahlen({art})));
    }
    // What the game's own rules decide or bound: the board's confidence, which the board alone moves; budgets beyond
    // what the board granted, or one taken below nothing; a raise that no board granted; and his own player under a
    // contract that may not be ended.
    for (const std::int8_t aenderung : {std::int8_t{127}, std::int8_t{-128}})
        faelle.push_back(An("board's confidence " + std::to_string(aenderung), Ziel::Verein, VB::Vorstandsvertrauen,
                            Roh(aenderung)));
    {
        const Budgets budgets = GetFinanzen(&verein)->GetBudgets();
        Budgets mehr = budgets;
        for (std::int64_t& budget : mehr) budget += 1'000'000;
        faelle.push_back(An("budgets beyond the board's", Ziel::Verein, VB::BudgetsSetzen, Roh(mehr)));
        Budgets negativ = budgets;
        negativ[0] = std::max<std::int64_t>(budgets[0], 0) + 5'000'000;
        negativ[1] = -5'000'000;
        faelle.push_back(An("a budget below nothing", Ziel::Verein, VB::BudgetsSetzen, Roh(negativ)));
    }
    for (const auto ziel : {SBudgetAufstockungBefehl::Ziel::Bau, SBudgetAufstockungBefehl::Ziel::Mannschaft})
        faelle.push_back(An("budget raise " + std::to_string(Zahl(ziel)), Ziel::Verein, VB::BudgetAufstocken,
                            Roh(SBudgetAufstockungBefehl{3, 4'000'000'000u, 0, ziel})));
    std::uint32_t abfindung = 0;
    ASSERT_FALSE(Finde<CSpieler>(eigenerSpieler)->KannGekuendigtWerden(abfindung));
    faelle.push_back(An("release his own player", Ziel::Verein, VB::SpielerEntlassen, Zahlen({eigenerSpieler})));
    // Fan campaigns and care beyond what can be counted.
    for (const std::int32_t art : {-1, 4, kGroesste})
        faelle.push_back(An("fan campaign " + std::to_string(art), Ziel::Verein, VB::Fanaktion, Zahlen({art})));
    // The stadium's blocks are 0 to 13, with six sections of three tiers; two upper tiers.
    for (const std::uint8_t block : {std::uint8_t{14}, std::uint8_t{255}}) {
        const std::string n = " " + std::to_string(block);
        faelle.push_back(An("roof" + n, Ziel::Verein, VB::DachBauen, Roh(SDachBefehl{block, 1}), 2));
        faelle.push_back(An("roof off" + n, Ziel::Verein, VB::DachAbreissen, Roh(SDachBefehl{block, 1}), 2));
        faelle.push_back(
            An("section" + n, Ziel::Verein, VB::SektionBauen, Roh(SSektionBauenBefehl{block, 0, 1, 1, -1, 0}), 2));
        faelle.push_back(An("pull down" + n, Ziel::Verein, VB::SektionAbreissen,
                            Roh(SSektionAbreissenBefehl{block, 0, 0, 0, 0}), 2));
        faelle.push_back(An("seats" + n, Ziel::Verein, VB::SitzplatzSetzen, Roh(SSitzplatzBefehl{block, 0, 1})));
        faelle.push_back(
            An("convert" + n, Ziel::Verein, VB::SitzplaetzeUmbauen, Roh(SSitzplatzBefehl{block, 0, 1}), 2));
        faelle.push_back(An("renovate" + n, Ziel::Verein, VB::BlockRenovieren, Roh(block), 2));
    }
    for (const std::int32_t block : {-1, 14, kKleinste, kGroesste}) {
        faelle.push_back(
            An("roof kind " + std::to_string(block), Ziel::Verein, VB::DachArt, Roh(SDachArtBefehl{block, 3})));
        faelle.push_back(An("extension " + std::to_string(block), Ziel::Verein, VB::ErweiterungBauen,
                            Roh(SErweiterungBefehl{block, 0, 2}), 2));
    }
    for (const std::int32_t rang : {-1, 2, kKleinste, kGroesste})
        faelle.push_back(An("extension tier " + std::to_string(rang), Ziel::Verein, VB::ErweiterungBauen,
                            Roh(SErweiterungBefehl{0, rang, 2}), 16));
    faelle.push_back(
        An("section tier 3", Ziel::Verein, VB::SektionBauen, Roh(SSektionBauenBefehl{0, 3, 1, 1, -1, 0}), 16));
    faelle.push_back(
        An("section beyond six", Ziel::Verein, VB::SitzplaetzeUmbauen, Roh(SSitzplatzBefehl{0, 6, 1}), 11));
    for (const std::int32_t art : {-1, 4, 15, 19, kGroesste})
        faelle.push_back(An("measure " + std::to_string(art), Ziel::Verein, VB::AnlageBauen, Zahlen({art, 1})));

    // The manager's mails, by their place in his lists.
    for (const std::int32_t stelle : {-1, kKleinste, kGroesste}) {
        const std::string n = " " + std::to_string(stelle);
        faelle.push_back(An("mail read" + n, Ziel::Manager, UB::EMailGelesen, Zahlen({stelle})));
        faelle.push_back(An("archived mail read" + n, Ziel::Manager, UB::ArchivEMailGelesen, Zahlen({stelle})));
        faelle.push_back(An("mail deleted" + n, Ziel::Manager, UB::EMailLoeschen, Zahlen({stelle})));
        faelle.push_back(An("archived mail deleted" + n, Ziel::Manager, UB::ArchivEMailLoeschen, Zahlen({stelle})));
        faelle.push_back(An("event counted" + n, Ziel::Manager, UB::EreignisZaehlen, Zahlen({stelle, 1})));
        faelle.push_back(An("luxury" + n, Ziel::Manager, UB::StatussymbolKaufen, Zahlen({stelle})));
        faelle.push_back(An("take over" + n, Ziel::Manager, UB::VereinUebernehmen, Zahlen({stelle})));
        faelle.push_back(An("black money to the club" + n, Ziel::Manager, UB::SchwarzgeldAnVerein, Zahlen({stelle})));
    }
    // Nor are his own player's contract ended, prolonged or he dismissed by his place among the players.
    faelle.push_back(An("contract ended by place", Ziel::Manager, UB::VertragBeenden, Zahlen({spielerPlatz})));
    faelle.push_back(An("dismissed by place", Ziel::Manager, UB::SpielerEntlassen, Zahlen({spielerPlatz}), 4));
    Bytes verlaengerung = Zahlen({spielerPlatz, 1});
    verlaengerung.push_back(0);
    faelle.push_back(An("prolonged by place", Ziel::Manager, UB::VertragVerlaengern, std::move(verlaengerung)));
    // No language at all, which the entries of his languages hold for a free place.
    faelle.push_back(An("learn no language", Ziel::Manager, UB::SpracheLernen, Zahlen({-1}), 0));
    // Another club while he has his own, and his own again.
    faelle.push_back(An("take over another club", Ziel::Manager, UB::VereinUebernehmen, Zahlen({fremder->GetId()})));
    faelle.push_back(An("take over his own club", Ziel::Manager, UB::VereinUebernehmen, Zahlen({verein.GetId()})));
    // A club's option that the contract does not give.
    faelle.push_back(An("club option", Ziel::Spieler, SpielerBefehl::ZieheVereinsoption, {}));
    // A prolongation to a 30 June after the last day that the calendar counts in 32 bits: 30 June of the year
    // 11,754,508 is day 4,294,967,128 (the Julian Day Number less one), and a year later is past 4,294,967,295. Counted
    // from the season of the day before the contract's end, the year of the new end is that season's year plus the
    // seasons plus one.
    constexpr int kLetztesJahr = 11'754'508;
    const CDatum letzterTag = CDatum::AusJulianisch(ohneOption->GetAktuellerVertrag()->GetDatumBis() - 1);
    const std::int32_t laengste = kLetztesJahr - (letzterTag.GetJahr() - (letzterTag.GetMonat() < 7 ? 1 : 0)) - 1;
    for (const std::int32_t saisons : {kGroesste, kGroesste - 1, laengste + 1, 0, -1, kKleinste}) {
        Bytes daten = Zahlen({ohneOption->GetId(), saisons});
        daten.push_back(0);
        faelle.push_back(
            An("prolong by " + std::to_string(saisons), Ziel::Manager, UB::VertragVerlaengern, std::move(daten), 5));
    }
    // A marketing tour on days gone by, one that ends before it begins, or one whose friendly, three days after
    // its start, falls on a day past the last that a day number holds.
    const auto heute = static_cast<std::int32_t>(Welt().Tag());
    for (const auto& [start, ende] :
         {std::pair{heute - 10, heute - 2}, std::pair{heute - 2, heute + 8}, std::pair{heute + 10, heute + 2},
          std::pair{kKleinste, kGroesste}, std::pair{kGroesste - 1, kGroesste}, std::pair{kGroesste - 2, kGroesste}}) {
        SMarketingtour tour;
        tour.m_iStartTag = start;
        tour.m_iEndTag = ende;
        tour.m_iRegion = 1;
        faelle.push_back(An("marketing tour " + std::to_string(start) + " to " + std::to_string(ende), Ziel::Teile,
                            VereinsbestandteileBefehl::Marketingtour, Roh(tour)));
    }
    for (const std::int32_t symbol : {0, 13})
        faelle.push_back(
            An("luxury " + std::to_string(symbol), Ziel::Manager, UB::StatussymbolKaufen, Zahlen({symbol})));
    // Money he does not have.
    for (const std::int32_t betrag : {kGroesste, -1, kKleinste}) {
        const std::string n = " " + std::to_string(betrag);
        faelle.push_back(An("donation" + n, Ziel::Manager, UB::Spende, Zahlen({betrag})));
        faelle.push_back(An("foundation" + n, Ziel::Manager, UB::StiftungGruenden, Zahlen({betrag})));
    }
    // Training plans: his are 0 to 6, a day 0 to 6, a session 0 to 2.
    faelle.push_back(An("plan unit of plan 255", Ziel::Manager, UB::TrainingsplanEinheit,
                        Roh(SUserPlanEinheitBefehl{255, 0, 0, 0, 2})));
    faelle.push_back(
        An("plan unit of day 7", Ziel::Manager, UB::TrainingsplanEinheit, Roh(SUserPlanEinheitBefehl{0, 0, 7, 0, 2})));
    faelle.push_back(
        An("plan unit 3", Ziel::Manager, UB::TrainingsplanEinheit, Roh(SUserPlanEinheitBefehl{0, 3, 0, 0, 2})));
    faelle.push_back(An("plan 255 applied", Ziel::Manager, UB::TrainingsplanAnwenden, Bytes{0, 255}));
    faelle.push_back(An("plan 255 emptied", Ziel::Manager, UB::TrainingsplanLeeren, Bytes{255}));

    // A team lines up, and makes captain, the players of its squad: not another club's, one of no club, or an ID
    // that no player has.
    using TB = TeamBefehl;
    CTeam& profis = *Finde<CTeam>(verein.GetProfisId());
    std::vector<std::int32_t> nichtImKader = {fremderSpieler, kGroesste, 1'999'999'999};
    for (const CSpieler* spieler : Verwaltung<CSpieler>())
        if (spieler->GetVereinId() == -1 && nichtImKader.size() == 3) nichtImKader.push_back(spieler->GetId());
    for (const std::int32_t id : nichtImKader) {
        const std::string n = " " + std::to_string(id);
        faelle.push_back(An("starting place" + n, Ziel::Team, TB::SetzeElfplatz, Roh(SPlatzBefehl{id, 0, {}})));
        faelle.push_back(An("to the bench" + n, Ziel::Team, TB::SetzeAufBank, Roh(SPlatzBefehl{id, 0, {}})));
        faelle.push_back(An("bench place" + n, Ziel::Team, TB::SetzeBankplatz, Roh(SPlatzBefehl{id, 0, {}})));
        faelle.push_back(
            An("line up" + n, Ziel::Team, TB::StelleSpielerAuf, Roh(SPositionBefehl{id, 0, {}, 0.5f, 0.5f})));
        faelle.push_back(An("captain" + n, Ziel::Team, TB::SetzeKapitaen, Zahlen({id})));
        faelle.push_back(An("captain for a reason" + n, Ziel::Team, TB::WechsleKapitaen, Zahlen({id, 2})));
    }
    // During a match, the one who comes on sits on the bench and the one who goes off stands in the eleven.
    const CAufstellung& aufstellung = *profis.GetAufstellungObjekt();
    std::int32_t abseits = -1;
    for (const std::int32_t id : profis.SpielerIds())
        if (!aufstellung.IstAufBank(id) && !aufstellung.IstInStartelf(id) && abseits == -1) abseits = id;
    ASSERT_NE(abseits, -1);
    const std::int32_t ersatz = aufstellung.GetErsatzspieler(0);
    ASSERT_NE(ersatz, -1);
    CSpielbericht* const spiel = GetSpielberichte().CreateSpielbericht();
    spiel->SetTeam1Id(profis.GetId());
    spiel->SetTeam2Id(fremder->GetProfisId());
    const auto wechsel = [&](std::string name, std::int32_t raus, std::int32_t rein, std::int32_t platz) {
        SAuswechslungBefehl befehl;
        befehl.m_iRausId = raus;
        befehl.m_iReinId = rein;
        befehl.m_iSpielberichtId = spiel->GetId();
        befehl.m_iPlatz = platz;
        faelle.push_back(An(std::move(name), Ziel::Team, TB::Auswechseln, Roh(befehl)));
    };
    // With nobody going off, only the bench decides.
    wechsel("bring on one of the squad off the bench", -1, abseits, 0);
    wechsel("bring on another club's player", -1, fremderSpieler, 0);
    wechsel("bring on one of the eleven", -1, aufstellung.GetSpieler(1), 0);
    wechsel("take off one who does not play", abseits, ersatz, 0);
    wechsel("take off another club's player", fremderSpieler, ersatz, 0);
    // What the manager says of one player in a talk to the team is said of one of his own.
    for (const auto& [code, aussage] :
         {std::pair{TB::AnspracheZurHalbzeit, 14}, std::pair{TB::AnspracheZurHalbzeit, 15},
          std::pair{TB::AnspracheNachDemSpiel, 33}, std::pair{TB::AnspracheNachDemSpiel, 34}})
        for (const std::int32_t id : {fremderSpieler, kGroesste})
            faelle.push_back(An("statement " + std::to_string(aussage) + " of " + std::to_string(id), Ziel::Team, code,
                                Roh(SAnspracheBefehl{spiel->GetId(), aussage, 0, id})));

    // The stadium: a section without places has nothing to convert; extensions are of the kinds 0 to 3.
    const CStadion& stadion = *Finde<CStadion>(verein.GetStadionId());
    std::optional<std::pair<std::uint8_t, std::uint8_t>> leer;
    for (std::uint8_t block = 0; block < 14 && !leer; ++block)
        for (std::uint8_t sektion = 0; sektion < 6 && !leer; ++sektion)
            if (stadion.GetPlaetze(block, sektion) == 0) leer = {block, sektion};
    ASSERT_TRUE(leer);
    faelle.push_back(
        An("convert an empty section", Ziel::Verein, VB::SitzplaetzeUmbauen,
           Roh(SSitzplatzBefehl{leer->first, leer->second,
                                static_cast<std::uint8_t>(!stadion.IstSitzplatz(leer->first, leer->second))}),
           10));
    for (const std::int32_t art : {4, 258, -1, kKleinste, kGroesste})
        faelle.push_back(An("extension kind " + std::to_string(art), Ziel::Verein, VB::ErweiterungBauen,
                            Roh(SErweiterungBefehl{0, 0, art}), 19));
    // A season ticket discount of more than the whole price.
    for (const std::uint8_t prozent : {std::uint8_t{101}, std::uint8_t{255}})
        faelle.push_back(An("season ticket discount " + std::to_string(prozent), Ziel::Teile,
                            VereinsbestandteileBefehl::DauerkartenProzent, Bytes{prozent}));
    // A bonus for a player of another club, for an ID that no player has, or for his own player by his place.
    for (const std::int32_t id : {fremderSpieler, kGroesste, spielerPlatz})
        faelle.push_back(An("bonus player " + std::to_string(id), Ziel::Teile,
                            VereinsbestandteileBefehl::BonusspielerHinzufuegen, Zahlen({id})));
    // Nor is a member of his club's staff let go at the season's end by his place among the staff.
    const CAngestellte* const cotrainer = verein.FindAngestellter(AufgabenTyp::Cotrainer);
    ASSERT_NE(cotrainer, nullptr);
    const std::int32_t personalPlatz = Platz(Verwaltung<CAngestellte>(), cotrainer);
    ASSERT_EQ(Finde<CAngestellte>(personalPlatz), cotrainer);
    faelle.push_back(An("staff let go by place", Ziel::Teile, VereinsbestandteileBefehl::ZumSaisonendeEntlassen,
                        Zahlen({personalPlatz})));
    // Fan care for more units than the season's total of money can count, or the return of units never bought.
    for (const std::int32_t einheiten : {kGroesste, 107'374'183, -1 - teile->GetFanbetreuung(), kKleinste})
        faelle.push_back(
            An("fan care " + std::to_string(einheiten), Ziel::Verein, VB::Fanbetreuung, Zahlen({einheiten})));
    // The club's psychologist and physiotherapist, and the manager in a talk, care for the club's own players.
    for (const std::int32_t id : {fremderSpieler, kGroesste, spielerPlatz}) {
        const std::string n = " " + std::to_string(id);
        faelle.push_back(An("one-to-one talk" + n, Ziel::Verein, VB::PsychoEinzelgespraech, Zahlen({id})));
        faelle.push_back(An("rehabilitation" + n, Ziel::Verein, VB::PhysioReha, Zahlen({id})));
        faelle.push_back(An("talk with the manager" + n, Ziel::Manager, UB::Einzelgespraech,
                            Roh(SEinzelgespraechBefehl{id, (*Welt().Logik().GetDatum() + 2).MitOrdnung(8)})));
    }
    // Appointments on a slot that has begun, each on a slot of its own: their event would never come.
    const CDatum heuteDatum = *Welt().Logik().GetDatum();
    const auto vorbei = [&](int tage) { return STerminPosition{heuteDatum - tage, STerminPosition::kAbend}; };
    faelle.push_back(An("talk gone by", Ziel::Manager, UB::Einzelgespraech,
                        Roh(SEinzelgespraechBefehl{eigenerSpieler, (heuteDatum - 1).MitOrdnung(18)})));
    faelle.push_back(An("fan club meeting gone by", Ziel::Manager, UB::Fanclubtreffen, Roh(vorbei(2))));
    faelle.push_back(An("autographs gone by", Ziel::Manager, UB::Autogrammstunde, Roh(vorbei(3))));
    faelle.push_back(An("general manager gone by", Ziel::Manager, UB::Vertragsgespraech, Roh(vorbei(4)), 3));
    // ... or beyond the calendar's last year, which never comes.
    const auto nie = [&](int tage) {
        return STerminPosition{heuteDatum + (3'000'000 + tage), STerminPosition::kAbend};
    };
    faelle.push_back(An("fan club meeting beyond year 9999", Ziel::Manager, UB::Fanclubtreffen, Roh(nie(2))));
    faelle.push_back(An("autographs beyond year 9999", Ziel::Manager, UB::Autogrammstunde, Roh(nie(3))));
    faelle.push_back(An("general manager beyond year 9999", Ziel::Manager, UB::Vertragsgespraech, Roh(nie(4)), 3));
    if (Welt().Logik().GetListenAnzahl() > 0)
        faelle.push_back(An("training camp gone by", Ziel::Team, TB::BucheTrainingslager,
                            Roh(STrainingslagerBefehl{0, heuteDatum - 8, heuteDatum - 2})));
    // The first player of a squad whom the game lets a club talk to.
    const auto verhandelbar = [](const CKader& kader) {
        for (const CSpieler* spieler : kader.Spieler())
            if (spieler && spieler->KannVerhandeln()) return spieler->GetId();
        return -1;
    };
    // Talks for another club's player, whose meetings are set on hours gone by.
    SVerhandlungsBeginn beginn;
    beginn.spielerId = verhandelbar(*fremdeProfis);
    beginn.abgebendesTeam = fremder->GetProfisId();
    beginn.aufnehmendesTeam = profis.GetId();
    const std::int32_t verhandlung =
        Welt().befehle->Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, beginn);
    ASSERT_NE(verhandlung, -1);
    // ... or on an hour that no day has, or in a year beyond the calendar's last.
    const std::pair<const char*, CDatum> treffen[] = {{"gone by", (heuteDatum - 1).MitOrdnung(15)},
                                                      {"at hour 24", (heuteDatum + 2).MitOrdnung(24)},
                                                      {"at hour 255", (heuteDatum + 2).MitOrdnung(255)},
                                                      {"beyond year 9999", (heuteDatum + 3'000'000).MitOrdnung(15)}};
    for (const VerhandlungsBefehl code :
         {VerhandlungsBefehl::VereinbareTreffen, VerhandlungsBefehl::SchlageSchlussterminVor})
        for (const auto& [wann, datum] : treffen)
            faelle.push_back({std::string("talks' meeting ") + wann + " " + std::to_string(Zahl(code)),
                              Ziel::Verhandlung, Adressat::Verhandlung, static_cast<std::uint32_t>(code), Roh(datum),
                              std::nullopt});
    faelle.push_back(
        An("illegal contact gone by", Ziel::Manager, UB::IllegalerKontakt, Roh((heuteDatum - 6).MitOrdnung(13))));
    // The same hours and years are none for a talk with a player, an illegal contact or a club event; each on days
    // of its own, lest one that is booked leave the next no room.
    const auto unmoeglich = [&](int tag) {
        return std::array<std::pair<std::string, CDatum>, 3>{
            {{"at hour 24", (heuteDatum + tag).MitOrdnung(24)},
             {"at hour 255", (heuteDatum + tag + 1).MitOrdnung(255)},
             {"beyond year 9999", (heuteDatum + (3'000'000 + tag)).MitOrdnung(13)}}};
    };
    for (const auto& [wann, datum] : unmoeglich(30))
        faelle.push_back(
            An("talk " + wann, Ziel::Manager, UB::Einzelgespraech, Roh(SEinzelgespraechBefehl{eigenerSpieler, datum})));
    for (const auto& [wann, datum] : unmoeglich(40))
        faelle.push_back(An("illegal contact " + wann, Ziel::Manager, UB::IllegalerKontakt, Roh(datum)));
    // What the game enters in his calendar itself, on a free slot to come: a course's evenings, a talk on his
    // contract, a visit to an injured player, a club's offer.
    int tag = 9;
    for (const TerminArt art : {TerminArt::ErsterKursabend, TerminArt::KursabendAufbau, TerminArt::LetzterKursabend,
                                TerminArt::Vertragsgespraech, TerminArt::Krankenbesuch, TerminArt::Vereinsangebot}) {
        // Each on a day of its own, lest one that is entered leave the next no room.
        const STerminPosition frei{heuteDatum + tag++, STerminPosition::kAbend};
        ASSERT_TRUE(user.GetTermineObjekt()->IstFrei(frei, 3));
        faelle.push_back(An("appointment of kind " + std::to_string(Zahl(art)), Ziel::Manager, UB::TerminEintragen,
                            Roh(STerminBefehl{frei, Zahl(art), 0, {}, eigenerSpieler})));
    }
    faelle.push_back(An("club event gone by", Ziel::Manager, UB::Veranstaltung,
                        Roh(STerminBefehl{vorbei(5), Zahl(TerminArt::ErsteVeranstaltung)})));
    // A club event's hour byte names a day part or an hour.
    for (const auto& [wann, datum] : unmoeglich(50))
        faelle.push_back(An("club event " + wann, Ziel::Manager, UB::Veranstaltung,
                            Roh(STerminBefehl{{datum}, Zahl(TerminArt::ErsteVeranstaltung)})));
    // Talks with a club that would have him, in the last season of his contract, on a slot gone by or on none of
    // the day's three: the slot is refused before the club is asked, so nothing is drawn and no club has refused.
    CTrainerVertrag* const trainervertrag = user.GetLaufenderVertrag();
    ASSERT_NE(trainervertrag, nullptr);
    const auto klausel = trainervertrag->GetStatus();
    const int laufzeit = trainervertrag->GetLaufzeit();
    trainervertrag->SetStatus(Vertragsklausel::Keine);
    trainervertrag->SetLaufzeit(1);
    faelle.push_back(An("club talks gone by", Ziel::Manager, UB::Vereinsverhandlung,
                        Roh(STerminBefehl{vorbei(6), fremder->GetId()}), 2));
    faelle.push_back(An("club talks at once gone by", Ziel::Manager, UB::Vereinsverhandlung,
                        Roh(STerminBefehl{vorbei(7), fremder->GetId(), 1}), 2));
    faelle.push_back(An("club talks in no part of the day", Ziel::Manager, UB::Vereinsverhandlung,
                        Roh(STerminBefehl{STerminPosition{heuteDatum + 3, 3}, fremder->GetId()}), 2));
    // The club is named by its ID: its place among the clubs, on a slot that is free, names no club to talk to.
    STerminPosition freiFuerGespraech{heuteDatum + 20, STerminPosition::kAbend};
    while (!user.GetTermineObjekt()->IstFrei(freiFuerGespraech, 1))
        freiFuerGespraech.datum = freiFuerGespraech.datum + 1;
    const std::int32_t vereinsPlatz = Platz(Verwaltung<CVerein>(), fremder);
    ASSERT_EQ(Finde<CVerein>(vereinsPlatz), fremder) << "the registry no longer reads a small number as a place";
    faelle.push_back(An("club talks with a club by its place", Ziel::Manager, UB::Vereinsverhandlung,
                        Roh(STerminBefehl{freiFuerGespraech, vereinsPlatz}), 0));
    // Another club's staff is not his to send scouting or on a course.
    SSuchkriterien suche;
    suche.m_iScoutId = fremdesPersonal;
    faelle.push_back(An("another's scout searches", Ziel::Verein, VB::Spielersuche, Roh(suche)));
    for (const VB code : {VB::Spielerbeobachtung, VB::Intensivbeobachtung, VB::ScoutZurueckrufen})
        faelle.push_back(An("another's scout " + std::to_string(Zahl(code)), Ziel::Verein, code,
                            Roh(SSpielerAuftrag{eigenerSpieler, fremdesPersonal})));
    faelle.push_back(An("another's scout prepares a transfer", Ziel::Verein, VB::Transfervorbereitung,
                        Roh(SBeobachtungsAuftrag{eigenerSpieler, fremdesPersonal, 1})));
    faelle.push_back(An("another's staff on a course", Ziel::Verein, VB::Fortbildung, Zahlen({fremdesPersonal})));
    // Another club's team and player are not the manager's to line up or settle.
    // A team asks for its own friendlies, on a day to come, and the home club pays its guest, never the reverse.
    const CVerein* dritter = nullptr;
    for (const CVerein* v : Verwaltung<CVerein>())
        if (v != &verein && v != fremder && !v->GetUserObjekt() && Finde<CKader>(v->GetProfisId()) && !dritter)
            dritter = v;
    ASSERT_NE(dritter, nullptr);
    const auto freundschaftsspiel = [&](std::string name, std::int32_t team, std::int32_t gegner, const CDatum& datum,
                                        std::int32_t gage, bool heim = true) {
        SFreundschaftsspielAnfrage anfrage;
        anfrage.m_Datum = datum;
        anfrage.m_iTeamId = team;
        anfrage.m_iGegnerId = gegner;
        anfrage.m_iGage = gage;
        anfrage.m_u8Flags = heim ? 1 : 0;
        faelle.push_back(An(std::move(name), Ziel::Team, TB::VereinbareFreundschaftsspiel, Roh(anfrage)));
    };
    const CDatum bald = (heuteDatum + 12).MitOrdnung(18);
    // A day on which both the manager's team and the other club's have no match, for the cases that only their fee
    // refuses.
    CDatum beidenFrei = bald;
    CTeam& fremdeMannschaft = *Finde<CTeam>(fremder->GetProfisId());
    while (!profis.IstTerminFrei(beidenFrei) || !fremdeMannschaft.IstTerminFrei(beidenFrei))
        beidenFrei = beidenFrei + 1;
    // And a day after it on which the other club has agreed a friendly with a third.
    SSpielTermin verabredet;
    verabredet.m_Datum = (beidenFrei + 1).MitOrdnung(18);
    verabredet.m_iHeimId = fremdeMannschaft.GetId();
    verabredet.m_iGastId = dritter->GetProfisId();
    fremdeMannschaft.AddTermin(verabredet);
    ASSERT_FALSE(fremdeMannschaft.IstTerminFrei(verabredet.m_Datum));
    freundschaftsspiel("friendly of two other clubs", fremder->GetProfisId(), dritter->GetProfisId(), bald, 0);
    freundschaftsspiel("friendly gone by", profis.GetId(), fremder->GetProfisId(), (heuteDatum - 3).MitOrdnung(18), 0);
    freundschaftsspiel("friendly at hour 24", profis.GetId(), fremder->GetProfisId(), beidenFrei.MitOrdnung(24), 0);
    freundschaftsspiel("friendly beyond year 9999", profis.GetId(), fremder->GetProfisId(),
                       (beidenFrei + 3'000'000).MitOrdnung(18), 0);
    for (const std::int32_t gage : {-1, kKleinste})
        freundschaftsspiel("friendly at home for a fee of " + std::to_string(gage), profis.GetId(),
                           fremder->GetProfisId(), bald, gage);
    // What the manager says to his team before, during or after a match is said of a match that it plays: of two
    // other clubs' match, each of these would move the team's discipline or mood, or draw, were it heard.
    CSpielbericht* const fremdesSpiel = GetSpielberichte().CreateSpielbericht();
    fremdesSpiel->SetTeam1Id(dritter->GetProfisId());
    fremdesSpiel->SetTeam2Id(fremder->GetProfisId());
    for (const auto& [code, aussage] :
         {std::pair{TB::AnspracheVorDemSpiel, 35}, std::pair{TB::AnspracheVorDemSpiel, 42},
          std::pair{TB::AnspracheZurHalbzeit, 5}, std::pair{TB::AnspracheNachDemSpiel, 17},
          std::pair{TB::AnspracheNachDemSpiel, 22}})
        faelle.push_back(An("statement " + std::to_string(aussage) + " of another match", Ziel::Team, code,
                            Roh(SAnspracheBefehl{fremdesSpiel->GetId(), aussage, 0, -1})));
    // A guest is paid at most the best fee of the table's row for his rank (the top rank's is 250 000); what he
    // names beyond it, his host never offered.
    const std::array<std::int32_t, 6> hoechsteGage{250000, 200000, 50000, 35000, 25000, 15000};
    const std::int32_t gastgage = hoechsteGage[static_cast<std::size_t>(std::min(profis.GetLigaRang(), 5))];
    for (const std::int32_t gage : {gastgage + 1, kGroesste})
        freundschaftsspiel("friendly away for a fee of " + std::to_string(gage), profis.GetId(), fremder->GetProfisId(),
                           beidenFrei, gage, false);
    // Nor on a day on which the other club plays.
    freundschaftsspiel("friendly on a matchday of the other club", profis.GetId(), fremder->GetProfisId(),
                       verabredet.m_Datum, 0);
    // The opponent is named by his ID: a number that the registry takes for a place among the squads names no team,
    // not the one that stands there, and a friendly that the other club's ID would book is not booked under it.
    const std::int32_t teamPlatz = Platz(Verwaltung<CKader>(), &fremdeMannschaft);
    ASSERT_EQ(Finde<CTeam>(teamPlatz), &fremdeMannschaft) << "the registry no longer reads a small number as a place";
    freundschaftsspiel("friendly against a team by its place", profis.GetId(), teamPlatz, beidenFrei, 0);
    // A host without a club has nobody to pay a fee.
    const CKader* nationalteam = nullptr;
    for (const CKader* kader : Verwaltung<CKader>())
        if (kader->GetKaderKlasse() == KaderKlasse::Nationalteam && !nationalteam) nationalteam = kader;
    ASSERT_NE(nationalteam, nullptr);
    freundschaftsspiel("friendly away at a national team for a fee", profis.GetId(), nationalteam->GetId(), beidenFrei,
                       1, false);
    // His coaches train his own players only, named by their IDs.
    for (const std::int32_t id : {fremderSpieler, kGroesste, spielerPlatz})
        faelle.push_back(An("training group with " + std::to_string(id), Ziel::Team, TB::AddZuTrainingsgruppe,
                            Roh(SWertepaarBefehl{0, id})));
    // Talks that no manager takes part in have nobody to meet for the signing.
    const CKader* dritteProfis = Finde<CKader>(dritter->GetProfisId());
    ASSERT_TRUE(dritteProfis && !dritteProfis->SpielerIds().empty());
    SVerhandlungsBeginn fremderBeginn;
    fremderBeginn.spielerId = verhandelbar(*dritteProfis);
    fremderBeginn.abgebendesTeam = dritter->GetProfisId();
    fremderBeginn.aufnehmendesTeam = fremder->GetProfisId();
    const std::int32_t fremdeVerhandlung =
        Welt().befehle->Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, fremderBeginn);
    ASSERT_NE(fremdeVerhandlung, -1);
    faelle.push_back({"signing talks without a manager",
                      Ziel::FremdeVerhandlung,
                      Adressat::Verhandlung,
                      static_cast<std::uint32_t>(VerhandlungsBefehl::PlaneAbloesegespraech),
                      {},
                      std::nullopt});
    // A bid for a tender that is not offered.
    for (const std::int32_t ausschreibung : {-1, kGroesste}) {
        SGebot gebot;
        gebot.m_iAusschreibungId = ausschreibung;
        gebot.m_u8Laufzeit = 1;
        gebot.m_fFaktor = 1.0f;
        gebot.m_i16Chance = 100;
        CZornaPacket paket;
        paket.Push(gebot);
        paket.PackData(0);
        faelle.push_back(An("bid for tender " + std::to_string(ausschreibung), Ziel::Verein, VB::Gebot,
                            Bytes(paket.GetDaten(), paket.GetDaten() + paket.GetGroesse())));
    }
    // A manager orders nothing for another club's player: no shirt number, penalty, offence, release or option.
    CSpieler* const anderer = Finde<CSpieler>(fremderSpieler);
    ASSERT_TRUE(anderer && anderer->GetAktuellerVertrag());
    anderer->GetAktuellerVertrag()->SetVereinOption(true);
    anderer->Disziplinarstrafe(2, -1, 0);
    ASSERT_NE(anderer->GetDisziplinarVerstoss(), nullptr);
    using SB = SpielerBefehl;
    const SDisziplinarVerstoss strafe{.bIstAktuell = true, .eGrad = 2, .iSpiele = 3, .iGeldstrafe = 1000};
    faelle.push_back(An("another's shirt number", Ziel::FremderSpieler, SB::SetzeRueckennummer,
                        Bytes{static_cast<std::uint8_t>(anderer->GetRueckennummer() + 1)}));
    faelle.push_back(An("another's penalty", Ziel::FremderSpieler, SB::VerhaengeStrafe, Roh(strafe)));
    faelle.push_back(An("another's offence", Ziel::FremderSpieler, SB::MeldeVerstoss, Zahlen({3})));
    faelle.push_back(An("another's club option", Ziel::FremderSpieler, SB::ZieheVereinsoption, {}));
    faelle.push_back(An("another's severance", Ziel::FremderSpieler, SB::Abfinden, Zahlen({1000})));
    // A penalty closes an open offence: his own player has none.
    ASSERT_EQ(ohneOption->GetDisziplinarVerstoss(), nullptr);
    faelle.push_back(An("penalty without an offence", Ziel::Spieler, SB::VerhaengeStrafe, Roh(strafe)));
    // A visit to his injured player is made on an hour to come.
    const CDatum besuchVorbei = (heuteDatum - 10).MitOrdnung(13);
    ASSERT_TRUE(user.GetTermineObjekt()->IstFrei(STerminPosition::ZurStunde(besuchVorbei), 1));
    faelle.push_back(An("hospital visit gone by", Ziel::Spieler, SB::PlaneKrankenbesuch, Roh(besuchVorbei)));
    faelle.push_back(An("line up another's team", Ziel::Manager, UB::TeamAufstellen, Zahlen({fremder->GetProfisId()})));
    faelle.push_back(An("another's loan bought", Ziel::Manager, UB::LeihvertragUebernehmen, Zahlen({fremderSpieler})));
    // A player released owes him what his contract still runs: 365 days' basic salary, and a day's more for each day
    // it runs beyond a year. Less, or nothing, is no release.
    {
        const CSpielerVertrag& vertrag = *ohneOption->GetAktuellerVertrag();
        const std::int64_t gehalt = vertrag.GetGrundgehalt();
        const std::int64_t tage = vertrag.GetDatumBis() - static_cast<std::int64_t>(Welt().Tag());
        const std::int64_t schuld = tage > 365 ? gehalt + gehalt * (tage - 365) / 365 : gehalt;
        ASSERT_GT(schuld, 0);
        for (const std::int64_t betrag : {std::int64_t{0}, schuld - 1})
            faelle.push_back(An("severance of " + std::to_string(betrag) + " for " + std::to_string(schuld),
                                Ziel::Spieler, SB::Abfinden, Zahlen({static_cast<std::int32_t>(betrag)})));
    }
    // The set-piece lists name his first team's players, each once.
    const auto standardliste = [&](std::string name, std::vector<std::int32_t> ids) {
        CZornaPacket paket;
        paket.Push(std::uint32_t{0}, static_cast<std::uint32_t>(ids.size()));
        for (const std::int32_t id : ids) paket.Push(id);
        paket.Push(std::uint32_t{0});
        faelle.push_back(An("set-piece takers: " + std::move(name), Ziel::Manager, UB::StandardSpieler,
                            Bytes(paket.GetDaten(), paket.GetDaten() + paket.GetGroesse()), std::nullopt));
    };
    const std::int32_t zweiterEigener = Finde<CKader>(verein.GetProfisId())->SpielerIds().back();
    ASSERT_NE(zweiterEigener, eigenerSpieler);
    standardliste("another club's player", {eigenerSpieler, fremderSpieler});
    const CKader* const amateure = Finde<CKader>(verein.GetAmateureId());
    ASSERT_TRUE(amateure && !amateure->SpielerIds().empty());
    standardliste("his own amateur", {amateure->SpielerIds().front()});
    standardliste("no player", {kGroesste});
    standardliste("one player twice", {eigenerSpieler, zweiterEigener, eigenerSpieler});
    standardliste("one player a thousand times", std::vector<std::int32_t>(1000, eigenerSpieler));
    // A first team fields at most its limit of players on amateur contracts: with the limit among the eleven, a change
    // for one of the others brings on no amateur.
    std::vector<std::pair<CSpielerVertrag*, std::int32_t>> amateurvertraege;
    const int amateurLimit = CAufstellungsassistent::GetAmateurLimit(&profis);
    ASSERT_LT(amateurLimit, 10);
    std::vector<std::int32_t> werdenAmateure = {aufstellung.GetErsatzspieler(1)};
    for (int platz = 1; platz <= amateurLimit; ++platz) werdenAmateure.push_back(aufstellung.GetSpieler(platz));
    for (const std::int32_t id : werdenAmateure)
        if (CSpieler* spieler = Finde<CSpieler>(id); spieler && spieler->GetAktuellerVertrag())
            amateurvertraege.emplace_back(spieler->GetAktuellerVertrag(), spieler->GetAktuellerVertrag()->GetTeamId());
    ASSERT_EQ(amateurvertraege.size(), static_cast<std::size_t>(amateurLimit) + 1);
    for (const auto& [vertrag, team] : amateurvertraege) vertrag->SetTeamId(verein.GetAmateureId());
    ASSERT_TRUE(Finde<CSpieler>(aufstellung.GetErsatzspieler(1))->SpieltBeiAmateuren());
    wechsel("bring on an amateur beyond the limit", aufstellung.GetSpieler(amateurLimit + 1),
            aufstellung.GetErsatzspieler(1), -1);
    Bytes vorher = Abbild(user, verein, *fremder);
    for (const SFall& fall : faelle) {
        const std::int32_t id = fall.ziel == Ziel::Manager             ? user.GetId()
                                : fall.ziel == Ziel::Verein            ? verein.GetId()
                                : fall.ziel == Ziel::Teile             ? verein.GetVereinsbestandteileUserId()
                                : fall.ziel == Ziel::Team              ? profis.GetId()
                                : fall.ziel == Ziel::Verhandlung       ? verhandlung
                                : fall.ziel == Ziel::FremdeVerhandlung ? fremdeVerhandlung
                                : fall.ziel == Ziel::FremderSpieler    ? fremderSpieler
                                                                       : ohneOption->GetId();
        Bytes daten = fall.daten;
        const std::int32_t ergebnis = Welt().befehle->SendeBefehl(fall.art, id, fall.code, daten.data(),
                                                                  static_cast<std::uint32_t>(daten.size()));
        if (fall.ergebnis) {
            EXPECT_EQ(ergebnis, *fall.ergebnis) << fall.name;
        }
        const Bytes nachher = Abbild(user, verein, *fremder);
        EXPECT_TRUE(nachher == vorher) << fall.name;
        vorher = nachher;
    }
    for (const auto& [vertrag, team] : amateurvertraege) vertrag->SetTeamId(team);
    vorher = Abbild(user, verein, *fremder);
    // Without talks a contract is prolonged to at most three seasons after the running one, as long as the longest
    // contract that the talks give: to that 30 June it is made, a season more is refused, and so is a season again.
    {
        CSpielerVertrag& vertrag = *ohneOption->GetAktuellerVertrag();
        const std::uint32_t ende = vertrag.GetDatumBis();
        const CDatum heute = CDatum::AusJulianisch(Welt().Tag());
        const int laufende = heute.GetJahr() - (heute.GetMonat() < 7 ? 1 : 0);
        const int seineLetzte = letzterTag.GetJahr() - (letzterTag.GetMonat() < 7 ? 1 : 0);
        const std::int32_t bisDahin = laufende + 3 - seineLetzte;
        ASSERT_GE(bisDahin, 1) << "the contract runs three seasons beyond this one already";
        const auto verlaengere = [&](std::int32_t saisons) {
            Bytes daten = Zahlen({ohneOption->GetId(), saisons});
            daten.push_back(0);
            return Welt().befehle->SendeBefehl(Adressat::User, user.GetId(),
                                               static_cast<std::uint32_t>(UB::VertragVerlaengern), daten.data(),
                                               static_cast<std::uint32_t>(daten.size()));
        };
        EXPECT_EQ(verlaengere(bisDahin + 1), 5);
        EXPECT_EQ(vertrag.GetDatumBis(), ende);
        EXPECT_EQ(verlaengere(bisDahin), 1);
        EXPECT_EQ(vertrag.GetDatumBis(), CDatum(laufende + 4, 6, 30).GetJulianisch());
        EXPECT_EQ(verlaengere(1), 5);
        EXPECT_EQ(vertrag.GetDatumBis(), CDatum(laufende + 4, 6, 30).GetJulianisch());
        vertrag.SetDatumBis(ende);
        vorher = Abbild(user, verein, *fremder);
    }
    // A prolongation prolongs a player's main contract, which is the club's that lent him: the club that has him on
    // loan prolongs it not, and the club that lent him prolongs it and leaves the borrower his option to buy him.
    {
        const CDatum heute = CDatum::AusJulianisch(Welt().Tag());
        const int laufende = heute.GetJahr() - (heute.GetMonat() < 7 ? 1 : 0);
        const std::uint32_t saisonende = CDatum(laufende + 1, 6, 30).GetJulianisch();
        const auto verlaengere = [&](std::int32_t spielerId) {
            Bytes daten = Zahlen({spielerId, 1});
            daten.push_back(0);
            return Welt().befehle->SendeBefehl(Adressat::User, user.GetId(),
                                               static_cast<std::uint32_t>(UB::VertragVerlaengern), daten.data(),
                                               static_cast<std::uint32_t>(daten.size()));
        };
        CSpieler& geliehen = *Finde<CSpieler>(fremdeProfis->SpielerIds().back());
        ASSERT_NE(geliehen.GetId(), fremderSpieler);
        struct SFall {
            CSpieler* spieler;
            std::int32_t an; ///< The team that has him on loan.
            std::int32_t antwort;
            std::uint32_t ende; ///< His main contract's end after the command.
        };
        for (const SFall fall :
             {SFall{&geliehen, profis.GetId(), 5, saisonende},
              SFall{ohneOption, fremder->GetProfisId(), 1, CDatum(laufende + 2, 6, 30).GetJulianisch()}}) {
            CSpieler& spieler = *fall.spieler;
            SCOPED_TRACE(spieler.GetId());
            CSpielerVertrag& haupt = *spieler.GetHauptvertragObjekt();
            const std::uint32_t bis = haupt.GetDatumBis();
            const std::int32_t team = spieler.GetTeamId();
            haupt.SetDatumBis(saisonende);
            SVertragsdaten daten;
            daten.spielerId = spieler.GetId();
            daten.teamId = fall.an;
            daten.datumBis = saisonende;
            daten.vereinOption = true;
            daten.istLeihe = true;
            CSpielerVertrag* const leihe = CSpielerVertrag::Create();
            leihe->SetVertragsdaten(daten, -1);
            spieler.SetVertragLeiheId(leihe->GetId());
            spieler.SetzeTeamIdDirekt(fall.an);
            EXPECT_EQ(verlaengere(spieler.GetId()), fall.antwort);
            EXPECT_EQ(haupt.GetDatumBis(), fall.ende);
            EXPECT_TRUE(leihe->GetVereinOption());
            spieler.SetzeTeamIdDirekt(team);
            spieler.SetVertragLeiheId(-1);
            Verwaltung<CSpielerVertrag>().Remove(leihe->GetId());
            haupt.SetDatumBis(bis);
        }
        vorher = Abbild(user, verein, *fremder);
    }
    // An agent is paid by the club that sends him: a fee below nothing is no order.
    for (const std::int32_t honorar : {-1, kKleinste}) {
        user.BeauftrageSpielervermittler(SVermittlerAuftrag{honorar, 1, {fremderSpieler, -1, -1}});
        const Bytes nachher = Abbild(user, verein, *fremder);
        EXPECT_TRUE(nachher == vorher) << "agent for a fee of " << honorar;
        vorher = nachher;
    }
    trainervertrag->SetStatus(klausel);
    trainervertrag->SetLaufzeit(laufzeit);
    // An appointment of his own is entered there.
    const STerminPosition frei{heuteDatum + 9, STerminPosition::kAbend};
    EXPECT_EQ(Welt().befehle->Sende(Adressat::User, user.GetId(), UB::TerminEintragen,
                                    STerminBefehl{frei, Zahl(TerminArt::Sondertermin)}),
              1);
    EXPECT_NE(user.GetTermineObjekt()->FindTermin(frei), nullptr);
    Welt().befehle->Sende(Adressat::User, user.GetId(), UB::TerminEntfernen, frei);
    EXPECT_EQ(user.GetTermineObjekt()->FindTermin(frei), nullptr);
    // One whose event would fall on an hour gone by could never take place: the calendar refuses it.
    for (const TerminArt art : {TerminArt::Sondertermin, TerminArt::ZweiterSondertermin, TerminArt::StadionneubauTermin,
                                TerminArt::StadionneubauKredit}) {
        const STerminPosition vorbei{heuteDatum - 1, STerminPosition::kMorgen};
        const std::size_t ereignisse = user.m_Ereignisse.GetAnzahl();
        EXPECT_EQ(
            Welt().befehle->Sende(Adressat::User, user.GetId(), UB::TerminEintragen, STerminBefehl{vorbei, Zahl(art)}),
            0)
            << "kind " << Zahl(art);
        EXPECT_EQ(user.GetTermineObjekt()->FindTermin(vorbei), nullptr) << "kind " << Zahl(art);
        EXPECT_EQ(user.m_Ereignisse.GetAnzahl(), ereignisse) << "kind " << Zahl(art);
    }
    const CDatum besuch = (heuteDatum + 10).MitOrdnung(13);
    EXPECT_EQ(Welt().befehle->Sende(Adressat::Spieler, ohneOption->GetId(), SpielerBefehl::PlaneKrankenbesuch, besuch),
              1);
    EXPECT_NE(user.GetTermineObjekt()->FindTermin(STerminPosition::ZurStunde(besuch)), nullptr);
    EXPECT_EQ(spiel->GetAnzahlWechsel(profis.GetId(), -1, false), 0);
    // While a substitute for one of the eleven is made.
    SAuswechslungBefehl gueltig;
    gueltig.m_iRausId = aufstellung.GetSpieler(0);
    gueltig.m_iReinId = aufstellung.GetErsatzspieler(0);
    gueltig.m_iSpielberichtId = spiel->GetId();
    Welt().befehle->SendeBefehl(Adressat::Team, profis.GetId(), static_cast<std::uint32_t>(TB::Auswechseln), &gueltig,
                                sizeof gueltig);
    EXPECT_EQ(spiel->GetAnzahlWechsel(profis.GetId(), -1, false), 1);
    EXPECT_EQ(aufstellung.GetSpieler(0), gueltig.m_iReinId);
    GetSpielberichte().RemoveSpielbericht(spiel->GetId());
    GetSpielberichte().RemoveSpielbericht(fremdesSpiel->GetId());
    // While a guest who asks for the best fee of his row gets his friendly.
    SFreundschaftsspielAnfrage auswaerts;
    auswaerts.m_Datum = beidenFrei;
    auswaerts.m_iTeamId = profis.GetId();
    auswaerts.m_iGegnerId = fremder->GetProfisId();
    auswaerts.m_iGage = gastgage;
    EXPECT_EQ(Welt().befehle->SendeBefehl(Adressat::Team, profis.GetId(),
                                          static_cast<std::uint32_t>(TB::VereinbareFreundschaftsspiel), &auswaerts,
                                          sizeof auswaerts),
              1);
    Welt().befehle->Sende(Adressat::Verhandlung, verhandlung, VerhandlungsBefehl::Abbrechen, verhandlung);
    Welt().befehle->Sende(Adressat::Verhandlung, fremdeVerhandlung, VerhandlungsBefehl::Abbrechen, fremdeVerhandlung);
}

// Values that the commands store as they come, at the ends of their types, leave a game that plays on through a week's
// change, its training and its matches.
TEST_F(FeindlicheBefehle, ValuesAtTheEndsOfTheirTypesLeaveAGameThatPlaysOn) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    CVerein& verein = *Welt().Verein();
    const std::int32_t u = user.GetId(), v = verein.GetId(), t = verein.GetVereinsbestandteileUserId();
    const std::int32_t fremderSpieler =
        Finde<CKader>(static_cast<CVerein*>(Welt().BesterVerein(1, CTestwelt::Wahl::Renommee))->GetProfisId())
            ->SpielerIds()
            .front();
    const auto sende = [&](Adressat art, std::int32_t id, auto code, Bytes daten) {
        Welt().befehle->SendeBefehl(art, id, static_cast<std::uint32_t>(code), daten.data(),
                                    static_cast<std::uint32_t>(daten.size()));
    };
    using UB = UserBefehl;
    using VB = VereinBefehl;
    using TB = VereinsbestandteileBefehl;
    for (const std::int32_t wert : {kGroesste, -1, 256, kKleinste}) {
        for (const UB code :
             {UB::Lebensstil, UB::EinmaligeMassnahme, UB::AntwortKompetenzepisode, UB::AntwortGehaltsverzicht,
              UB::AntwortSchwarzeKasse, UB::InterviewAntwort, UB::Fortbildung, UB::SpracheLernen, UB::EMailAufbewahrung,
              UB::AufstellungsWert, UB::AnspracheEinstellung, UB::AssistentZustand, UB::Managerwert,
              UB::FernsehgeldWunsch, UB::Nationalteamwert, UB::AufstellungsModus, UB::ErsatzbankModus})
            sende(Adressat::User, u, code, Zahlen({wert}));
        sende(Adressat::User, u, UB::Wertepaar, Zahlen({wert, wert}));
        sende(Adressat::User, u, UB::Faehigkeiten, Zahlen({wert, wert, wert, wert, wert, wert}));
        sende(Adressat::User, u, UB::IllegaleAktion, Zahlen({wert, wert, wert, wert, wert, wert}));
        sende(Adressat::User, u, UB::TrainingsplanEinheit, Roh(SUserPlanEinheitBefehl{0, 0, 0, 0, wert}));
        for (const VB code :
             {VB::WertAJugend, VB::WertBJugend, VB::Budgetanfrage, VB::AnlageZuruecksetzen, VB::FanbeauftragterAufgabe})
            sende(Adressat::Verein, v, code, Zahlen({wert}));
        sende(Adressat::Verein, v, VB::StrafeHinzufuegen, Roh(SOptionseintrag{wert, wert, wert, 1}));
        sende(Adressat::VereinsbestandteileUser, t, TB::BonusspielerHinzufuegen, Zahlen({wert}));
    }
    for (const std::uint8_t byte : {std::uint8_t{255}, std::uint8_t{14}}) {
        for (const UB code : {UB::Einstellung1, UB::Einstellung2, UB::Einstellung3, UB::StatusA, UB::StatusB,
                              UB::Abzweigung, UB::Startwert})
            sende(Adressat::User, u, code, Bytes{byte});
        for (const VB code : {VB::Sonderblock, VB::StadionWertA, VB::Vorstandsvertrauen})
            sende(Adressat::Verein, v, code, Bytes{byte});
        for (const TB code : {TB::PreisSitzOffen, TB::PreisLoge, TB::DauerkartenProzent})
            sende(Adressat::VereinsbestandteileUser, t, code, Bytes{byte, byte});
    }
    // The first of his plans, whose session now has a kind of training that does not exist, for the first team's
    // weeks.
    const int woche = Welt().Logik().GetDatum()->GetKalenderwoche();
    for (const int w : {woche, woche + 1})
        sende(Adressat::User, u, UB::TrainingsplanAnwenden, Bytes{static_cast<std::uint8_t>(w), 0});
    sende(Adressat::VereinsbestandteileUser, t, TB::BonusspielerHinzufuegen, Zahlen({fremderSpieler}));
    sende(Adressat::Verein, v, VB::Vorstandsvertrauen, Bytes{0x80});

    const std::uint32_t tag = Welt().Tag();
    Welt().Spiele(9);
    EXPECT_GE(Welt().Tag(), tag + 9);
    EXPECT_TRUE(Welt().Bereit());
}

// A manager lists, and takes off the list, his own club's players only, whether he asks as the game or as the
// player; another club's player keeps his listing, or stays unlisted.
TEST_F(FeindlicheBefehle, TheTransferListTakesAndGivesBackOnlyTheManagersOwnPlayers) {
    ASSERT_TRUE(Welt().Bereit());
    CVerein& verein = *Welt().Verein();
    auto* const fremder = static_cast<CVerein*>(Welt().BesterVerein(1, CTestwelt::Wahl::Renommee));
    ASSERT_NE(fremder, nullptr);
    const std::vector<std::int32_t> fremde = Finde<CKader>(fremder->GetProfisId())->SpielerIds();
    const std::vector<std::int32_t> eigene = Finde<CKader>(verein.GetProfisId())->SpielerIds();
    ASSERT_GE(fremde.size(), 3U);
    ASSERT_GE(eigene.size(), 2U);
    CLogik& logik = *GetLogik();
    CSpieler* const gelistet = Finde<CSpieler>(fremde[1]);
    ASSERT_FALSE(logik.IstAufTransferliste(gelistet->GetId()));
    ASSERT_TRUE(gelistet->SetzeAufTransferliste(TransferArt::Verkauf));
    ASSERT_TRUE(logik.IstAufTransferliste(gelistet->GetId()));
    const std::int32_t ungelistet = fremde[2];
    ASSERT_FALSE(logik.IstAufTransferliste(ungelistet));

    const auto sende = [&](Adressat art, std::int32_t id, auto code, Bytes daten) {
        return Welt().befehle->SendeBefehl(art, id, static_cast<std::uint32_t>(code), daten.data(),
                                           static_cast<std::uint32_t>(daten.size()));
    };
    EXPECT_EQ(sende(Adressat::System, 0, LogikBefehl::VonTransferlisteNehmen, Zahlen({gelistet->GetId()})), 0);
    sende(Adressat::Spieler, gelistet->GetId(), SpielerBefehl::VonTransferliste, {});
    EXPECT_TRUE(logik.IstAufTransferliste(gelistet->GetId()));
    sende(Adressat::Spieler, ungelistet, SpielerBefehl::AufTransferliste, Zahlen({TransferArt::Verkauf}));
    EXPECT_FALSE(logik.IstAufTransferliste(ungelistet));

    // His own player goes on the list and off it again, either way.
    const std::int32_t eigener = eigene[1];
    MacheListbar(*Finde<CSpieler>(eigener));
    ASSERT_FALSE(logik.IstAufTransferliste(eigener));
    sende(Adressat::Spieler, eigener, SpielerBefehl::AufTransferliste, Zahlen({TransferArt::Verkauf}));
    EXPECT_TRUE(logik.IstAufTransferliste(eigener));
    // Named by his place among the players, he is named not at all: he stays on the list.
    const std::int32_t platz = Platz(Verwaltung<CSpieler>(), Finde<CSpieler>(eigener));
    ASSERT_EQ(Finde<CSpieler>(platz)->GetId(), eigener) << "the registry no longer reads a small number as a place";
    EXPECT_EQ(sende(Adressat::System, 0, LogikBefehl::VonTransferlisteNehmen, Zahlen({platz})), 0);
    EXPECT_TRUE(logik.IstAufTransferliste(eigener));
    EXPECT_EQ(sende(Adressat::System, 0, LogikBefehl::VonTransferlisteNehmen, Zahlen({eigener})), 1);
    EXPECT_FALSE(logik.IstAufTransferliste(eigener));
    sende(Adressat::Spieler, eigener, SpielerBefehl::AufTransferliste, Zahlen({TransferArt::Verkauf}));
    sende(Adressat::Spieler, eigener, SpielerBefehl::VonTransferliste, {});
    EXPECT_FALSE(logik.IstAufTransferliste(eigener));

    logik.Transfermarkt().RemoveSpielerCommand(gelistet->GetId(), false);
    EXPECT_FALSE(logik.IstAufTransferliste(gelistet->GetId()));
}

// Listing his own player tells the manager whether the list took him: a player already listed, one bound to his next
// club, or one who ends his career with his contract stays as he was, and the command says so; nor does a listing
// that the list refused leave his club owing him compensation when he goes.
TEST_F(FeindlicheBefehle, AListingThatTheListRefusesIsReportedAndOwesNothing) {
    ASSERT_TRUE(Welt().Bereit());
    CVerein& verein = *Welt().Verein();
    const std::vector<std::int32_t> eigene = Finde<CKader>(verein.GetProfisId())->SpielerIds();
    ASSERT_GE(eigene.size(), 4U);
    CLogik& logik = *GetLogik();
    const std::int32_t u = Welt().User()->GetId();
    CSpieler* const nachfolger = Finde<CSpieler>(eigene[2]);
    CSpieler* const aufhoerer = Finde<CSpieler>(eigene[3]);
    ASSERT_NE(nachfolger, nullptr);
    ASSERT_NE(aufhoerer, nullptr);
    nachfolger->SetVertragNachfolgeId(CSpielerVertrag::Create()->GetId());
    aufhoerer->SetKarriereende(true);
    ASSERT_NE(aufhoerer->GetHauptvertragObjekt(), nullptr);
    aufhoerer->GetHauptvertragObjekt()->SetDatumBis(GetSaisonende(true).GetJulianisch());
    MacheListbar(*Finde<CSpieler>(eigene[1]));

    struct SFall {
        const char* name;
        std::int32_t spieler;
        std::int32_t ergebnis;
        bool gelistet;
    };
    // Named by his place among the players, which the registry reads as a place, he is named not at all.
    const std::int32_t platz = Platz(Verwaltung<CSpieler>(), Finde<CSpieler>(eigene[1]));
    ASSERT_EQ(Finde<CSpieler>(platz)->GetId(), eigene[1]) << "the registry no longer reads a small number as a place";
    for (const SFall& fall :
         {SFall{"a player of his by his place", platz, 0, false}, SFall{"a player of his", eigene[1], 1, true},
          SFall{"the same player again", eigene[1], 0, true},
          SFall{"a player bound to his next club", nachfolger->GetId(), 0, false},
          SFall{"a player who ends his career", aufhoerer->GetId(), 0, false}}) {
        SCOPED_TRACE(fall.name);
        const bool schuldete = Finde<CSpieler>(fall.spieler)->HatEntschaedigung();
        EXPECT_EQ(Welt().befehle->Sende(Adressat::User, u, UserBefehl::AufTransferliste, fall.spieler), fall.ergebnis);
        EXPECT_EQ(logik.IstAufTransferliste(fall.spieler), fall.gelistet);
        if (!fall.ergebnis) {
            EXPECT_EQ(Finde<CSpieler>(fall.spieler)->HatEntschaedigung(), schuldete);
        }
    }
}

// A manager lists his own player only where the game's listing check, which his front end asks first, lets him: not
// while he has agreed to move to another club, not while the player may not move, not within half a year of the
// player's signing. Whether he asks as the manager or as the player, the player stays off the list, and the
// command says so.
TEST_F(FeindlicheBefehle, AManagerListsOnlyAPlayerWhomTheListingCheckLetsHimList) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    CVerein& verein = *Welt().Verein();
    const std::vector<std::int32_t> eigene = Finde<CKader>(verein.GetProfisId())->SpielerIds();
    ASSERT_GE(eigene.size(), 8U);
    // The world's first weeks lie in the summer: only a player free to move may move now.
    ASSERT_NE(GetSaisonphase(Heute()), Saisonphase::Rueckrunde);
    CLogik& logik = *GetLogik();
    const auto sende = [&](bool alsManager, std::int32_t spieler) {
        if (alsManager)
            return Welt().befehle->Sende(Adressat::User, user.GetId(), UserBefehl::AufTransferliste, spieler);
        Bytes art = Zahlen({TransferArt::Verkauf});
        return Welt().befehle->SendeBefehl(Adressat::Spieler, spieler,
                                           static_cast<std::uint32_t>(SpielerBefehl::AufTransferliste), art.data(),
                                           static_cast<std::uint32_t>(art.size()));
    };

    struct SFall {
        const char* name;
        std::function<void(CSpieler&)> lage;
        bool gelistet;
    };
    const std::vector<SFall> faelle = {
        {"a player free to move, signed half a year ago", [](CSpieler&) {}, true},
        {"a player signed 179 days ago",
         [](CSpieler& s) { s.GetAktuellerVertrag()->SetAbschlussdatum(Heute().GetJulianisch() - 179); }, false},
        {"a player who may not move before the second half of the season",
         [](CSpieler& s) { s.SetDarfWechseln(false); }, false},
        {"a player of a manager who has agreed to move", [&](CSpieler&) { user.SetzeVertragZugesagt(true); }, false},
    };
    std::size_t naechster = 0;
    for (const bool alsManager : {true, false}) {
        for (const SFall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + (alsManager ? ", as the manager" : ", as the player"));
            CSpieler& spieler = *Finde<CSpieler>(eigene[naechster++]);
            ASSERT_FALSE(logik.IstAufTransferliste(spieler.GetId()));
            MacheListbar(spieler);
            fall.lage(spieler);
            const std::int32_t antwort = sende(alsManager, spieler.GetId());
            if (alsManager) {
                EXPECT_EQ(antwort, fall.gelistet ? 1 : 0);
            }
            EXPECT_EQ(logik.IstAufTransferliste(spieler.GetId()), fall.gelistet);
            user.SetzeVertragZugesagt(false);
        }
    }
}

// Money that he has is still refused where the sum it is added to, kept in 32 bits, could not count it: his
// donations' totals, his foundation's capital and the black fund each end at most at the largest 32-bit number.
TEST_F(FeindlicheBefehle, MoneyThatItsTotalCannotCountIsRefused) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    const std::int32_t privat = user.GetPrivatvermoegen();
    const auto sende = [&](UserBefehl code, Bytes daten) {
        return Welt().befehle->SendeBefehl(Adressat::User, user.GetId(), static_cast<std::uint32_t>(code), daten.data(),
                                           static_cast<std::uint32_t>(daten.size()));
    };
    const auto reich = [&] { sende(UserBefehl::Privatvermoegen, Zahlen({kGroesste})); };
    const NSpielkern_dll::IIllegales& fonds = *user.GetIllegales();
    // A club of his own, for what he puts into it.
    reich();
    ASSERT_NE(KaufeVerein(user), nullptr);
    const NSpielkern_dll::IEigenerVerein& eigener = *user.GetEigenerVerein();
    struct SSumme {
        std::string name;
        std::function<std::int32_t()> stand;
        std::function<std::int32_t(std::int32_t)> gib; ///< Adds that much; a command with no amount adds its own.
        std::int32_t schritt;                          ///< What one command adds.
    };
    const std::vector<SSumme> summen = {
        {"donations", [&] { return std::max(user.GetSpendenSumme(), user.GetSpendenSummeB()); },
         [&](std::int32_t betrag) { return sende(UserBefehl::Spende, Zahlen({betrag})); }, 1},
        {"foundation", [&] { return user.GetEinlage(); },
         [&](std::int32_t) { return sende(UserBefehl::StiftungAufstocken, {}); }, 1'000'000},
        {"black fund", [&] { return fonds.GetSchwarzgeld(); },
         [&](std::int32_t betrag) { return sende(UserBefehl::SchwarzgeldEinzahlen, Zahlen({betrag})); }, 1},
        {"invested in his club", [&] { return eigener.GetInvestiertesPrivatgeld(); },
         [&](std::int32_t betrag) { return sende(UserBefehl::Investieren, Zahlen({betrag})); }, 1},
        {"paid into his club", [&] { return eigener.GetInvestiertesPrivatgeld(); },
         [&](std::int32_t betrag) { return sende(UserBefehl::Nachschiessen, Zahlen({betrag})); }, 1},
    };
    // The foundation is set up with all but one million of the most it can count.
    reich();
    if (!user.HatEinlage()) {
        ASSERT_EQ(sende(UserBefehl::StiftungGruenden, Zahlen({kGroesste - 1'000'000})), 1);
    }
    for (const SSumme& summe : summen) {
        // Up to the largest sum that still fits.
        while (summe.stand() <= kGroesste - summe.schritt) {
            reich();
            const std::int32_t vorher = summe.stand();
            const std::int32_t betrag = summe.schritt == 1 ? kGroesste - vorher : summe.schritt;
            summe.gib(betrag);
            ASSERT_EQ(summe.stand(), vorher + betrag) << summe.name;
        }
        ASSERT_GT(summe.stand(), kGroesste - summe.schritt) << summe.name;
        for (const std::int32_t betrag : {summe.schritt, kGroesste}) {
            reich();
            const std::int32_t vorher = summe.stand();
            EXPECT_EQ(summe.gib(betrag), 0) << summe.name << " " << betrag;
            EXPECT_EQ(summe.stand(), vorher) << summe.name << " " << betrag;
            EXPECT_EQ(user.GetPrivatvermoegen(), kGroesste) << summe.name << " " << betrag;
        }
    }
    sende(UserBefehl::VereinAufgeben, {});
    user.SetPrivatvermoegen(privat);
}

// The premium that an owner promises his team comes from his pocket when he pays it: a premium below nothing is no
// premium, and paying leaves his money as it was, or takes the premium last promised.
TEST_F(FeindlicheBefehle, AnOwnersPremiumBelowNothingPaysHimNothing) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    const std::int32_t privat = user.GetPrivatvermoegen();
    const auto sende = [&](UserBefehl code, Bytes daten) {
        return Welt().befehle->SendeBefehl(Adressat::User, user.GetId(), static_cast<std::uint32_t>(code), daten.data(),
                                           static_cast<std::uint32_t>(daten.size()));
    };
    sende(UserBefehl::Privatvermoegen, Zahlen({10'000'000}));
    ASSERT_NE(KaufeVerein(user), nullptr);
    const NSpielkern_dll::IEigenerVerein& eigener = *user.GetEigenerVerein();
    struct SFall {
        std::int32_t zuletzt, praemie, bezahlt;
    };
    for (const SFall& fall : {SFall{0, -1, 0}, SFall{0, -50'000, 0}, SFall{0, kKleinste, 0}, SFall{30'000, -1, 30'000},
                              SFall{0, 20'000, 20'000}}) {
        sende(UserBefehl::Praemie, Zahlen({fall.zuletzt}));
        sende(UserBefehl::Praemie, Zahlen({fall.praemie}));
        EXPECT_EQ(eigener.GetPraemie(), fall.bezahlt) << fall.praemie;
        const std::int32_t vorher = user.GetPrivatvermoegen();
        EXPECT_EQ(sende(UserBefehl::Vorgabe, Zahlen({2})), 3);
        EXPECT_EQ(user.GetPrivatvermoegen(), vorher - fall.bezahlt) << fall.praemie;
    }
    sende(UserBefehl::VereinAufgeben, {});
    user.SetPrivatvermoegen(privat);
}

// What an owner put into a club, promised its team, noted for it and its places stay with that club when he gives it
// up: the next club that he buys starts with none of them.
TEST_F(FeindlicheBefehle, WhatAnOwnerHadAtOneClubStaysWithIt) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    const std::int32_t privat = user.GetPrivatvermoegen();
    const auto sende = [&](UserBefehl code, Bytes daten) {
        return Welt().befehle->SendeBefehl(Adressat::User, user.GetId(), static_cast<std::uint32_t>(code), daten.data(),
                                           static_cast<std::uint32_t>(daten.size()));
    };
    const NSpielkern_dll::IEigenerVerein& eigener = *user.GetEigenerVerein();
    // A club's places are known once its league has its fixtures.
    ASSERT_TRUE(Welt().SpieleBis([&] { return user.GetLiga()->GetSpielplan() != nullptr; }, 60));
    sende(UserBefehl::Privatvermoegen, Zahlen({100'000'000}));
    const CVerein* const erster = KaufeVerein(user);
    ASSERT_NE(erster, nullptr);
    const std::int32_t spieler = Finde<CKader>(erster->GetProfisId())->SpielerIds().front();
    sende(UserBefehl::Investieren, Zahlen({1'000'000}));
    sende(UserBefehl::Praemie, Zahlen({50'000}));
    sende(UserBefehl::Beobachten, Roh(SBeobachtung{spieler, 0, 0}));
    sende(UserBefehl::SpielerVormerken, Zahlen({spieler}));
    ASSERT_EQ(eigener.GetInvestiertesPrivatgeld(), 1'000'000);
    ASSERT_EQ(eigener.GetPraemie(), 50'000);
    ASSERT_EQ(eigener.GetBeobachtungsliste().size(), 1u);
    ASSERT_EQ(eigener.GetSpielerIds().size(), 1u);
    sende(UserBefehl::VereinAufgeben, {});
    sende(UserBefehl::Privatvermoegen, Zahlen({100'000'000}));
    ASSERT_NE(KaufeVerein(user, erster), nullptr);
    EXPECT_EQ(eigener.GetInvestiertesPrivatgeld(), 0);
    EXPECT_EQ(eigener.GetPraemie(), 0);
    EXPECT_TRUE(eigener.GetBeobachtungsliste().empty());
    EXPECT_TRUE(eigener.GetSpielerIds().empty());
    // Nor does he watch or note a player whom the game does not have, nor one by his place among the players.
    ASSERT_NE(Finde<CSpieler>(0), nullptr) << "the registry no longer reads a small number as a place";
    for (const std::int32_t id : {-1, 0, kGroesste, 1'999'999'999}) {
        sende(UserBefehl::Beobachten, Roh(SBeobachtung{id, 0, 0}));
        sende(UserBefehl::SpielerVormerken, Zahlen({id}));
    }
    EXPECT_TRUE(eigener.GetBeobachtungsliste().empty());
    EXPECT_TRUE(eigener.GetSpielerIds().empty());
    // The places are the new club's alone: its history begins once with the starting order.
    const auto verlauf = eigener.GetPlatzierungsverlauf();
    ASSERT_FALSE(verlauf.empty());
    EXPECT_EQ(std::count_if(verlauf.begin(), verlauf.end(), [](const auto& paar) { return paar.first == 0; }), 1);
    sende(UserBefehl::VereinAufgeben, {});
    user.SetPrivatvermoegen(privat);
}

// The line-up that an owner gives or suggests to his club's trainer lists players whom its line-up puts first and
// leaves out, as the club's own commands for one player do: of its club's players only. A player of another club, a
// player named by his place among the players and an ID that names none drop from the lists, and the rest is taken,
// so that a list made before a player was sold still counts.
TEST_F(FeindlicheBefehle, AnOwnersLineUpListsHoldOnlyHisClubsPlayers) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    const std::int32_t privat = user.GetPrivatvermoegen();
    const auto sende = [&](UserBefehl code, const CZornaPacket* paket) {
        Welt().befehle->SendeBefehl(Adressat::User, user.GetId(), static_cast<std::uint32_t>(code),
                                    paket ? const_cast<std::uint8_t*>(paket->GetDaten()) : nullptr,
                                    paket ? paket->GetGroesse() : 0);
    };
    user.SetPrivatvermoegen(100'000'000);
    const CVerein* const besitz = KaufeVerein(user);
    ASSERT_NE(besitz, nullptr);
    CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(besitz);
    ASSERT_NE(teile, nullptr);
    const std::vector<std::int32_t> eigene = Finde<CKader>(besitz->GetProfisId())->SpielerIds();
    ASSERT_GE(eigene.size(), 2u);
    const CSpieler* fremder = nullptr;
    for (const CSpieler* spieler : Verwaltung<CSpieler>())
        if (spieler->GetVereinId() != -1 && spieler->GetVereinId() != besitz->GetId())
            fremder = fremder ? fremder : spieler;
    ASSERT_NE(fremder, nullptr);
    ASSERT_NE(Finde<CSpieler>(0), nullptr) << "the registry no longer reads a small number as a place";

    const std::vector<std::int32_t> liste = {fremder->GetId(), eigene[0], 0, kGroesste};
    const std::vector<std::int32_t> bank = {eigene[1], fremder->GetId()};
    for (const UserBefehl code : {UserBefehl::AufstellungVorgeben, UserBefehl::AufstellungVorschlagen}) {
        SCOPED_TRACE(static_cast<int>(code));
        CZornaPacket paket;
        for (const auto* ids : {&liste, &bank}) {
            paket.Push(static_cast<std::uint32_t>(ids->size()));
            for (const std::int32_t id : *ids) paket.Push(static_cast<std::uint32_t>(id));
        }
        paket.Push(std::uint32_t{4}, std::uint32_t{5}, std::uint32_t{6});
        paket.PackData(0);
        // The suggestion is taken as the trainer's trust allows: it is asked until he takes it.
        teile->SetAufstellungslisten({}, {});
        for (int versuch = 0; versuch < 200 && teile->GetAufstellungsvorzuege().empty(); ++versuch) sende(code, &paket);
        EXPECT_EQ(teile->GetAufstellungsvorzuege(), std::vector{eigene[0]});
        EXPECT_EQ(teile->GetAufstellungsausschluesse(), std::vector{eigene[1]});
    }
    sende(UserBefehl::VereinAufgeben, nullptr);
    user.SetPrivatvermoegen(privat);
}

// A club that a manager owns is his alone: another manager who buys it pays nothing and gets nothing, and one whose
// record names it as his, as a savegame may, neither spends, renames nor gives up the owner's club through it.
// The buyer of a club is named by his ID: his place among the staff, which the registry reads as a place, names no
// buyer, and nobody pays for the club or comes to own it. Named by his ID, he buys it.
TEST_F(FeindlicheBefehle, AClubsBuyerIsNamedByHisId) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    const std::int32_t privat = user.GetPrivatvermoegen();
    CVerein* kauf = nullptr;
    for (CVerein* v : Verwaltung<CVerein>())
        if (!kauf && v->GetLiga() && v->IstComputer() && !v->HatUser() && v->GetVereinsBesitzer() == -1) kauf = v;
    ASSERT_NE(kauf, nullptr);
    user.m_viVereinsangebote.push_back(kauf->GetId());
    std::vector<SKaufangebot> angebote;
    user.BerechneVereinsangebote(angebote);
    const auto angebot = std::ranges::find(angebote, kauf->GetId(), &SKaufangebot::m_iVereinId);
    ASSERT_NE(angebot, angebote.end());
    const auto preis = static_cast<std::int32_t>(angebot->m_u32Preis);
    user.SetPrivatvermoegen(preis);
    const std::int32_t platz = Platz(Verwaltung<CAngestellte>(), static_cast<CAngestellte*>(&user));
    ASSERT_EQ(Finde<CUser>(platz), &user) << "the registry no longer reads a small number as a place";
    const auto kaufe = [&](std::int32_t kaeufer) {
        SVereinskaufBefehl befehl{kaeufer, preis};
        Welt().befehle->SendeBefehl(Adressat::Verein, kauf->GetId(),
                                    static_cast<std::uint32_t>(VereinBefehl::VereinKaufen), &befehl, sizeof befehl);
    };
    kaufe(platz);
    EXPECT_EQ(kauf->GetVereinsBesitzer(), -1);
    EXPECT_FALSE(user.HatBesitzverein());
    EXPECT_EQ(user.GetPrivatvermoegen(), preis);
    kaufe(user.GetId());
    EXPECT_EQ(kauf->GetVereinsBesitzer(), user.GetId());
    EXPECT_EQ(user.GetBesitzvereinObjekt(), kauf);
    EXPECT_EQ(user.GetPrivatvermoegen(), 0);
    Welt().befehle->SendeBefehl(Adressat::User, user.GetId(), static_cast<std::uint32_t>(UserBefehl::VereinAufgeben),
                                nullptr, 0);
    user.SetPrivatvermoegen(privat);
}

TEST_F(FeindlicheBefehle, AClubThatAnotherManagerOwnsIsNeitherSoldToNorRunByHim) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& besitzer = *Welt().User();
    const auto sende = [&](const CUser& user, UserBefehl code, Bytes daten) {
        return Welt().befehle->SendeBefehl(Adressat::User, user.GetId(), static_cast<std::uint32_t>(code), daten.data(),
                                           static_cast<std::uint32_t>(daten.size()));
    };
    sende(besitzer, UserBefehl::Privatvermoegen, Zahlen({100'000'000}));
    CVerein* const verein = KaufeVerein(besitzer);
    ASSERT_NE(verein, nullptr);

    // A second manager, at a club of his own.
    const CVerein* andererVerein = nullptr;
    for (const CVerein* v : Verwaltung<CVerein>())
        if (!andererVerein && v != verein && v->GetLiga() && v->IstComputer() && !v->HatUser() &&
            v->GetVereinsBesitzer() == -1)
            andererVerein = v;
    ASSERT_NE(andererVerein, nullptr);
    spielstart_user start;
    const std::u16string vorname = u"Max", nachname = u"Probe";
    std::copy(vorname.begin(), vorname.end(), start.m_wszVorname);
    std::copy(nachname.begin(), nachname.end(), start.m_wszNachname);
    start.m_eLand = static_cast<NSpielkern_dll::LaenderTyp>(12);
    start.m_iVereinsId = andererVerein->GetId();
    CUser* const fremder = GetUser(Welt().befehle->SendeBefehl(
        Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &start, sizeof start));
    ASSERT_NE(fremder, nullptr);
    ASSERT_NE(fremder, &besitzer);
    sende(*fremder, UserBefehl::Privatvermoegen, Zahlen({100'000'000}));

    // Not even with the club on his list of clubs for sale, paying all he has.
    fremder->m_viVereinsangebote = {verein->GetId()};
    SVereinskaufBefehl kaufen{fremder->GetId(), 100'000'000};
    Welt().befehle->SendeBefehl(Adressat::Verein, verein->GetId(),
                                static_cast<std::uint32_t>(VereinBefehl::VereinKaufen), &kaufen, sizeof kaufen);
    EXPECT_EQ(fremder->GetPrivatvermoegen(), 100'000'000);
    EXPECT_FALSE(fremder->HatBesitzverein());
    EXPECT_EQ(verein->GetVereinsBesitzer(), besitzer.GetId());

    // His record names the club as his.
    fremder->m_iBesitzVereinId = verein->GetId();
    fremder->m_EigenerVerein.SetVerein(verein->GetId());
    const std::int32_t vermoegen = besitzer.GetPrivatvermoegen();
    const std::int32_t investiert = besitzer.GetEigenerVerein()->GetInvestiertesPrivatgeld();
    const std::u16string name = verein->GetName();
    sende(*fremder, UserBefehl::Investieren, Zahlen({1'000}));
    sende(*fremder, UserBefehl::Praemie, Zahlen({50'000}));
    sende(*fremder, UserBefehl::Vorgabe, Zahlen({2}));
    Bytes neuerName;
    for (const char16_t zeichen : std::u16string(u"Fremd")) {
        neuerName.push_back(static_cast<std::uint8_t>(zeichen & 0xFF));
        neuerName.push_back(static_cast<std::uint8_t>(zeichen >> 8));
    }
    sende(*fremder, UserBefehl::BesitzName, neuerName);
    sende(*fremder, UserBefehl::VereinAufgeben, {});
    EXPECT_EQ(besitzer.GetPrivatvermoegen(), vermoegen);
    EXPECT_EQ(besitzer.GetEigenerVerein()->GetInvestiertesPrivatgeld(), investiert);
    EXPECT_EQ(verein->GetName(), name);
    EXPECT_EQ(besitzer.GetBesitzvereinObjekt(), verein);
    EXPECT_EQ(fremder->GetPrivatvermoegen(), 100'000'000);
}

// A list's amount is its entries times the manager's amount per player, which the front end sets to any number not
// below nothing (one below leaves the amount before): the product is the nearest that the answer's 32 bits hold, never
// a wrapped one of the other sign.
TEST_F(FeindlicheBefehle, AListsAmountIsTheNearestThatItsBitsHold) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    const CTeam& team = *Finde<CTeam>(Welt().Verein()->GetProfisId());
    const std::int32_t vorher = user.m_iSiegpraemieProSpieler;
    const struct {
        std::int32_t betrag;
        std::size_t eintraege;
        std::int32_t summe;
    } faelle[] = {{1000, 3, 3000},
                  {kGroesste, 1, kGroesste},
                  {kGroesste, 3, kGroesste},
                  {kKleinste, 2, kGroesste},
                  {kGroesste / 2 + 1, 2, kGroesste}};
    for (const auto& fall : faelle) {
        Bytes daten = Zahlen({fall.betrag});
        Welt().befehle->SendeBefehl(Adressat::User, user.GetId(), static_cast<std::uint32_t>(UserBefehl::Siegpraemie),
                                    daten.data(), static_cast<std::uint32_t>(daten.size()));
        EXPECT_EQ(team.BerechneListenbetrag(std::vector<int>(fall.eintraege, 1)), fall.summe) << fall.betrag;
    }
    user.m_iSiegpraemieProSpieler = vorher;
}

// A coach's contract that no club offers him, one made out to another coach or the one that he works under, is not
// his to agree to, edit or turn down, and an answer to an offer or to talks with a club that names it, or an
// appointment for an offer of it, neither takes it up nor strikes it out: the question waits for an answer on the
// contract offered.
TEST_F(FeindlicheBefehle, ACoachContractNotOfferedToHimIsNeitherTakenUpNorChangedNorStruckOut) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    auto* const fremder = static_cast<CVerein*>(Welt().BesterVerein(1, CTestwelt::Wahl::Renommee));
    ASSERT_NE(fremder, nullptr);
    // What the other club offers its coach.
    const CAngestellte* const anderer = fremder->FindAngestellter(AufgabenTyp::Trainer);
    ASSERT_NE(anderer, nullptr);
    CTrainerVertrag* const fremd = CTrainerVertrag::Create();
    fremd->SetTrainerId(anderer->GetId());
    fremd->SetTeamId(fremder->GetProfisId());
    const CTrainerVertrag* const eigener = user.GetLaufenderVertrag();
    ASSERT_TRUE(fremd && eigener);
    ASSERT_EQ(user.m_iTrainerVertragId, -1);
    const std::vector<std::int32_t> vertraege = {fremd->GetId(), eigener->GetId()};
    // Both contracts as they stand, and what he has agreed.
    const auto stand = [&] {
        std::vector<Bytes> abbild;
        for (const std::int32_t id : vertraege) {
            CTrainerVertrag* const vertrag = Finde<CTrainerVertrag>(id);
            abbild.push_back(vertrag ? Gespeichert(*vertrag) : Bytes{});
        }
        abbild.push_back(Zahlen({user.m_iTrainerVertragId, user.IstVertragZugesagt() ? 1 : 0}));
        return abbild;
    };
    const CDatum heute = *Welt().Logik().GetDatum();
    const auto sende = [&](UserBefehl code, Bytes daten) {
        Welt().befehle->SendeBefehl(Adressat::User, user.GetId(), static_cast<std::uint32_t>(code), daten.data(),
                                    static_cast<std::uint32_t>(daten.size()));
    };
    // A contract that a club offers him, made out to him as a club's offer is.
    const auto angebot = [&] {
        CTrainerVertrag* const neu = CTrainerVertrag::Create();
        neu->SetTrainerId(user.GetTrainerObjekt()->GetId());
        neu->SetTeamId(fremder->GetProfisId());
        return neu->GetId();
    };

    struct SOrt {
        std::string name;
        std::function<void(std::int32_t)> gib;
    };
    const std::vector<SOrt> orte = {
        {"agreed to", [&](std::int32_t id) { sende(UserBefehl::TrainervertragAnnehmen, Zahlen({id})); }},
        {"offered by an appointment",
         [&](std::int32_t id) {
             auto& termin = BeimManager<CEreignisTermin>(user, heute, TerminArt::Vereinsangebot, user.GetId(), id);
             EXPECT_FALSE(termin.Execute()) << "no question on contract " << id;
             termin.VerarbeiteAntwort(CBefehlsDaten::Aus(id));
             user.m_Ereignisse.EntferneEreignis(&termin);
         }},
        {"answer to an offer",
         [&](std::int32_t id) {
             const std::int32_t angeboten = angebot();
             auto& termin =
                 BeimManager<CEreignisTermin>(user, heute, TerminArt::Vereinsangebot, user.GetId(), angeboten);
             const bool gefragt = termin.Execute();
             termin.VerarbeiteAntwort(CBefehlsDaten::Aus(id));
             const bool offen = termin.Execute();
             user.m_Ereignisse.EntferneEreignis(&termin);
             EXPECT_TRUE(gefragt);
             EXPECT_TRUE(offen) << "the offer is still open";
             Verwaltung<CTrainerVertrag>().Remove(angeboten);
         }},
        // A savegame keeps the question that an appointment asked, with the contract laid before him: the answer
        // on a contract that the savegame named there.
        {"answer to an appointment's question that a savegame holds",
         [&](std::int32_t id) {
             for (const TerminArt art : {TerminArt::Vertragsgespraech, TerminArt::Vereinsangebot}) {
                 const std::int32_t angeboten = art == TerminArt::Vereinsangebot ? angebot() : -1;
                 auto& gefragt = BeimManager<CEreignisTermin>(user, heute, art, user.GetId(), angeboten);
                 const bool fragt = gefragt.Execute();
                 const Bytes bytes = Gespeichert(gefragt);
                 std::unique_ptr<CEreignisTermin> geladen = GeladeneFrage(gefragt, id);
                 // The savegame's appointment takes the place of the one that asked, in his queue.
                 user.m_Ereignisse.EntferneEreignis(&gefragt);
                 ASSERT_TRUE(fragt);
                 std::int32_t gelegt = -1;
                 ASSERT_GE(bytes.size(), sizeof gelegt);
                 std::memcpy(&gelegt, &bytes[bytes.size() - sizeof gelegt], sizeof gelegt);
                 ASSERT_TRUE(Finde<CTrainerVertrag>(gelegt)) << "the record ends with the contract laid before him";
                 ASSERT_TRUE(geladen);
                 auto& wieder = InSeinerSchlange(user, std::move(geladen));
                 wieder.VerarbeiteAntwort(CBefehlsDaten::Aus(id));
                 user.m_Ereignisse.EntferneEreignis(&wieder);
                 Verwaltung<CTrainerVertrag>().Remove(gelegt);
             }
         }},
        {"answer to talks with a club",
         [&](std::int32_t id) {
             std::vector<std::int32_t> davor;
             for (const CTrainerVertrag* vertrag : Verwaltung<CTrainerVertrag>()) davor.push_back(vertrag->GetId());
             auto& gespraech =
                 BeimManager<CEreignisVereinsVerhandlung>(user, heute, user.GetId(), fremder->GetId(), false);
             const bool gefragt = gespraech.Execute();
             gespraech.VerarbeiteAntwort(CBefehlsDaten::Aus(id));
             const bool offen = gespraech.Execute();
             user.m_Ereignisse.EntferneEreignis(&gespraech);
             ASSERT_TRUE(gefragt);
             EXPECT_TRUE(offen) << "the talks are still open";
             std::vector<std::int32_t> neue;
             for (const CTrainerVertrag* vertrag : Verwaltung<CTrainerVertrag>())
                 if (std::ranges::find(davor, vertrag->GetId()) == davor.end()) neue.push_back(vertrag->GetId());
             // The club's own offer is one that the answer takes up.
             ASSERT_EQ(neue.size(), 1u);
             const CTrainerVertrag& angeboten = *Finde<CTrainerVertrag>(neue.front());
             EXPECT_TRUE(user.IstAngebotFuerIhn(angeboten));
             EXPECT_EQ(angeboten.GetTeamObjekt()->GetVereinId(), fremder->GetId());
             for (const std::int32_t neu : neue) Verwaltung<CTrainerVertrag>().Remove(neu);
         }},
    };
    // The questions stay open here, unanswered by the test's front end.
    const auto antwort = std::exchange(Welt().Antwort, [](Signal signal, void*) {
        return signal == Signal::Trainervertragsangebot || signal == Signal::Vereinsverhandlung;
    });
    const std::vector<Bytes> vorher = stand();
    for (const SOrt& ort : orte)
        for (const std::int32_t id : vertraege) {
            ort.gib(id);
            EXPECT_TRUE(stand() == vorher) << ort.name << " " << id;
        }
    // Neither another club's coach's contract nor the one that he works under is his to edit, and the former not his
    // to turn down either.
    for (const std::int32_t id : vertraege) {
        STrainervertragBefehl aenderung{.vertragId = id, .grundgehalt = 1, .laufzeit = 0};
        sende(UserBefehl::TrainervertragAendern, Roh(aenderung));
        EXPECT_TRUE(stand() == vorher) << "edited " << id;
    }
    sende(UserBefehl::TrainervertragAblehnen, Zahlen({fremd->GetId()}));
    EXPECT_TRUE(stand() == vorher) << "turned down";

    // He edits the terms of a contract made out to him, but asks for none below nothing, for no clause but that of a
    // higher league or none, and for a season goal of the game's.
    CTrainerVertrag* const offen = Finde<CTrainerVertrag>(angebot());
    using namespace Vertragsklausel;
    const struct {
        const char* fall;
        CTrainerVertrag* vertrag;
        STrainervertragBefehl terms;
        bool genommen;
    } aenderungen[] = {
        {"an offer", offen, {.grundgehalt = 900'000, .praemie1 = 0, .punktPraemie = 1, .zielpraemie1 = 2}, true},
        {"a salary below nothing", offen, {.grundgehalt = -1}, false},
        {"a premium below nothing", offen, {.praemie1 = INT32_MIN}, false},
        {"a point premium below nothing", offen, {.punktPraemie = -5}, false},
        {"a goal premium below nothing", offen, {.zielpraemie1 = -100}, false},
        {"the clause of a higher league",
         offen,
         {.grundgehalt = 800'000, .status = HoehereLiga, .saisonziel = 8},
         true},
        {"a special contract that no president granted",
         offen,
         {.grundgehalt = 700'000, .status = Sondervertrag},
         false},
        {"a clause that the game does not know", offen, {.grundgehalt = 700'000, .status = 3}, false},
        {"a clause below the first", offen, {.grundgehalt = 700'000, .status = -1}, false},
        {"a season goal past the last", offen, {.grundgehalt = 700'000, .saisonziel = 10}, false},
        {"a season goal below the first", offen, {.grundgehalt = 700'000, .saisonziel = -1}, false},
    };
    for (const auto& [fall, vertrag, terms, genommen] : aenderungen) {
        STrainervertragBefehl aenderung = terms;
        aenderung.vertragId = vertrag->GetId();
        aenderung.laufzeit = 4;
        const Bytes davor = Gespeichert(*vertrag);
        sende(UserBefehl::TrainervertragAendern, Roh(aenderung));
        EXPECT_EQ(Gespeichert(*vertrag) != davor, genommen) << fall;
        EXPECT_EQ(vertrag->GetGrundgehalt() == aenderung.grundgehalt, genommen) << fall;
    }
    EXPECT_EQ(offen->GetStatus(), HoehereLiga);
    EXPECT_EQ(offen->GetSaisonziel(), SaisonzielTyp::Klassenerhalt);
    // An offer that holds the special contract keeps it as he edits it.
    offen->SetStatus(Sondervertrag);
    STrainervertragBefehl behalten{.vertragId = offen->GetId(), .grundgehalt = 600'000, .status = Sondervertrag};
    sende(UserBefehl::TrainervertragAendern, Roh(behalten));
    EXPECT_EQ(offen->GetGrundgehalt(), 600'000);
    EXPECT_EQ(offen->GetStatus(), Sondervertrag);
    Verwaltung<CTrainerVertrag>().Remove(offen->GetId());
    Welt().Antwort = antwort;
    Verwaltung<CTrainerVertrag>().Remove(fremd->GetId());
}

// A talk on his contract that he booked before he agreed to move offers him nothing once the move is agreed, and an
// extension that waited for his answer while he agreed lapses: the agreed contract binds him, and his answer, which he
// can no longer use to turn the extension down, would put it in the agreed one's place and leave the move unmade.
TEST_F(FeindlicheBefehle, AContractTalkLeavesAnAgreedMoveStanding) {
    ASSERT_TRUE(Welt().Bereit());
    const auto antwort =
        std::exchange(Welt().Antwort, [](Signal signal, void*) { return signal == Signal::Trainervertragsangebot; });
    for (const bool gefragtVorDerZusage : {false, true}) {
        SCOPED_TRACE(gefragtVorDerZusage ? "asked before he agreed" : "held after he agreed");
        TearDown();
        SetUp();
        CUser& user = *Welt().User();
        const CVerein* const naechster = Finde<CVerein>(Welt().BesterVerein(1, CTestwelt::Wahl::Renommee)->GetId());
        const std::int32_t laufend = user.GetTrainerObjekt()->GetVertragId();
        const auto vertraege = [] {
            std::vector<std::int32_t> ids;
            for (const CTrainerVertrag* vertrag : Verwaltung<CTrainerVertrag>()) ids.push_back(vertrag->GetId());
            return ids;
        };
        const std::vector<std::int32_t> davor = vertraege();
        auto* gespraech = &BeimManager<CEreignisTermin>(user, Heute(), TerminArt::Vertragsgespraech, user.GetId());
        std::int32_t angebot = -1;
        if (gefragtVorDerZusage) {
            ASSERT_TRUE(gespraech->Execute());
            ASSERT_EQ(vertraege().size(), davor.size() + 1);
            angebot = vertraege().back();
        }
        CTrainerVertrag* const zugesagt = CTrainerVertrag::Create();
        zugesagt->BerechneAngebot(&user, naechster->GetProfisId(), true);
        user.NimmVereinsangebotAn(zugesagt->GetId(), false);
        ASSERT_TRUE(user.IstVertragZugesagt());
        if (!gefragtVorDerZusage) {
            EXPECT_FALSE(gespraech->Execute()) << "the club offered an extension";
            EXPECT_EQ(vertraege().size(), davor.size() + 1);
        }
        if (gefragtVorDerZusage) {
            // The agreed contract laid before him in the talk's place by a savegame is no offer to answer.
            // The savegame's question takes the place in his queue of the one that asked, and then gives it back.
            std::unique_ptr<CEreignisTermin> geladen = GeladeneFrage(*gespraech, zugesagt->GetId());
            std::unique_ptr<CEreignisTermin> selbst = GeladeneFrage(*gespraech, angebot);
            user.m_Ereignisse.EntferneEreignis(gespraech);
            ASSERT_TRUE(geladen && selbst);
            CEreignisTermin& frage = InSeinerSchlange(user, std::move(geladen));
            frage.VerarbeiteAntwort(CBefehlsDaten::Aus(zugesagt->GetId()));
            user.m_Ereignisse.EntferneEreignis(&frage);
            EXPECT_EQ(Finde<CTrainerVertrag>(zugesagt->GetId()), zugesagt) << "the agreed contract struck out";
            gespraech = &InSeinerSchlange(user, std::move(selbst));
        }
        gespraech->VerarbeiteAntwort(CBefehlsDaten::Aus(angebot));
        user.m_Ereignisse.EntferneEreignis(gespraech);
        EXPECT_EQ(user.GetTrainerObjekt()->GetVertragId(), laufend);
        EXPECT_EQ(user.m_iTrainerVertragId, zugesagt->GetId());
        EXPECT_TRUE(user.IstVertragZugesagt());
        EXPECT_EQ(Finde<CTrainerVertrag>(angebot), nullptr) << "the extension stays offered";
    }
    Welt().Antwort = antwort;
}

// The extension that he agrees to in the talk, as the front end agrees to it, takes the place of the contract that he
// works under.
TEST_F(FeindlicheBefehle, AnExtensionThatHeAgreesToInTheTalkReplacesHisContract) {
    ASSERT_TRUE(Welt().Bereit());
    const auto antwort =
        std::exchange(Welt().Antwort, [](Signal signal, void*) { return signal == Signal::Trainervertragsangebot; });
    CUser& user = *Welt().User();
    const std::int32_t laufend = user.GetTrainerObjekt()->GetVertragId();
    std::vector<std::int32_t> davor;
    for (const CTrainerVertrag* vertrag : Verwaltung<CTrainerVertrag>()) davor.push_back(vertrag->GetId());
    auto& gespraech = BeimManager<CEreignisTermin>(user, Heute(), TerminArt::Vertragsgespraech, user.GetId());
    ASSERT_TRUE(gespraech.Execute());
    std::int32_t angebot = -1;
    for (const CTrainerVertrag* vertrag : Verwaltung<CTrainerVertrag>())
        if (std::ranges::find(davor, vertrag->GetId()) == davor.end()) angebot = vertrag->GetId();
    ASSERT_NE(angebot, -1);
    Welt().befehle->Sende(Adressat::User, user.GetId(), UserBefehl::TrainervertragAnnehmen, angebot);
    ASSERT_EQ(user.m_iTrainerVertragId, angebot);
    gespraech.VerarbeiteAntwort(CBefehlsDaten::Aus(angebot));
    user.m_Ereignisse.EntferneEreignis(&gespraech);
    EXPECT_EQ(user.GetTrainerObjekt()->GetVertragId(), angebot);
    EXPECT_EQ(Finde<CTrainerVertrag>(laufend), nullptr);
    EXPECT_EQ(user.m_iTrainerVertragId, -1);
    Welt().Antwort = antwort;
}

// Any answer but 0 to the opposition's question supports its campaign, one below nothing too: only 0 turns it down.
TEST_F(FeindlicheBefehle, AnyAnswerButNoughtSupportsTheOppositionsCampaign) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    // The record: its tag, the ultimatum's season flag and matchday, the episode's season flag, its day and its stage.
    constexpr std::size_t kSaisonflag = 6, kStufe = 11;
    constexpr std::uint8_t kFrage = 3, kUnterstuetzt = 4, kAbgewiesen = 5;
    const Bytes vorher = Gespeichert(user.m_PraesiAktivitaeten);
    ASSERT_GT(vorher.size(), kStufe + 4);
    for (const auto& [antwort, stufe] :
         {std::pair{1, kUnterstuetzt}, std::pair{kGroesste, kUnterstuetzt}, std::pair{0, kAbgewiesen},
          std::pair{-1, kUnterstuetzt}, std::pair{kKleinste, kUnterstuetzt}}) {
        Bytes gefragt = vorher;
        gefragt[kSaisonflag] = 1;
        std::memcpy(&gefragt[kStufe], &kFrage, 1);
        std::memset(&gefragt[kStufe + 1], 0, 3);
        CLesestrom strom(gefragt);
        user.m_PraesiAktivitaeten.Load(&strom);
        ASSERT_TRUE(strom.Ok());
        Welt().befehle->Sende(Adressat::User, user.GetId(), UserBefehl::AntwortKompetenzepisode, antwort);
        EXPECT_EQ(Gespeichert(user.m_PraesiAktivitaeten)[kStufe], stufe) << antwort;
    }
    CLesestrom strom(vorher);
    user.m_PraesiAktivitaeten.Load(&strom);
}

// Of a move agreed, he names for his next club only players of its own squad to let go, and only those it may still
// let go: the week's decision ends the named player's contract, so a player of his present club, of a third club or
// none at all is refused and leaves the slot as it was. -1 empties an open slot.
TEST_F(FeindlicheBefehle, APlayerToLetGoAtTheNextClubIsOneOfItsOwn) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    CVerein& verein = *Welt().Verein();
    auto* const naechster = static_cast<CVerein*>(Welt().BesterVerein(1, CTestwelt::Wahl::Renommee));
    ASSERT_TRUE(naechster && naechster != &verein);
    const CKader* const neueProfis = Finde<CKader>(naechster->GetProfisId());
    ASSERT_NE(neueProfis, nullptr);
    CSpieler* frei = nullptr;
    CSpieler* gebunden = nullptr;
    for (CSpieler* spieler : neueProfis->Spieler()) {
        CSpieler*& wahl = spieler->GetVertragsendeStatus(true) == 0 ? frei : gebunden;
        if (!wahl) wahl = spieler;
    }
    ASSERT_NE(frei, nullptr);
    std::int32_t dritter = -1;
    for (const CVerein* v : Verwaltung<CVerein>())
        if (const CKader* kader = v != &verein && v != naechster ? Finde<CKader>(v->GetProfisId()) : nullptr;
            kader && !kader->SpielerIds().empty() && dritter == -1)
            dritter = kader->SpielerIds().front();
    ASSERT_NE(dritter, -1);
    const std::int32_t eigener = Finde<CKader>(verein.GetProfisId())->SpielerIds().front();

    CTrainerVertrag* const vertrag = CTrainerVertrag::Create();
    vertrag->SetTeamId(naechster->GetProfisId());
    const std::int32_t vorherVertrag = std::exchange(user.m_iTrainerVertragId, vertrag->GetId());
    user.m_bVertragZugesagt = true;
    user.m_aVormerkungen1 = {};
    struct SFall {
        const char* name;
        std::int32_t id;
        std::int32_t ergebnis;
    };
    std::vector<SFall> faelle = {{"of his present club", eigener, 2},
                                 {"of a third club", dritter, 2},
                                 {"nobody", 1'999'999'999, 2},
                                 {"the smallest number", kKleinste, 2},
                                 {"of the next club", frei->GetId(), 1},
                                 {"the same again", frei->GetId(), 1},
                                 {"none", -1, 1}};
    if (gebunden) faelle.push_back({"whose contract the next club can no longer end", gebunden->GetId(), 2});
    for (const SFall& fall : faelle) {
        const SVormerkung vorher = user.m_aVormerkungen1[1];
        EXPECT_EQ(Welt().befehle->Sende(Adressat::User, user.GetId(), UserBefehl::Streichkandidat,
                                        std::array<std::int32_t, 2>{fall.id, 1}),
                  fall.ergebnis)
            << fall.name;
        EXPECT_EQ(user.m_aVormerkungen1[1].m_iId, fall.ergebnis == 1 ? fall.id : vorher.m_iId) << fall.name;
        EXPECT_FALSE(user.m_aVormerkungen1[1].m_bErledigt) << fall.name;
    }
    // A player named in one slot is not named in another.
    Welt().befehle->Sende(Adressat::User, user.GetId(), UserBefehl::Streichkandidat,
                          std::array<std::int32_t, 2>{frei->GetId(), 0});
    EXPECT_EQ(Welt().befehle->Sende(Adressat::User, user.GetId(), UserBefehl::Streichkandidat,
                                    std::array<std::int32_t, 2>{frei->GetId(), 2}),
              2);
    user.m_aVormerkungen1 = {};
    user.m_bVertragZugesagt = false;
    user.m_iTrainerVertragId = vorherVertrag;
    Verwaltung<CTrainerVertrag>().Remove(vertrag->GetId());
}

// Taking up a club's offer books the talk about it for the day after tomorrow, in the day part drawn, and in the
// next free slot from there when that one is taken: the appointment that stood there stays, with its event.
TEST_F(FeindlicheBefehle, AnAcceptedOfferBooksItsTalkInAFreeSlot) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    CTermine* const termine = user.GetTermineObjekt();
    ASSERT_NE(termine, nullptr);
    const CDatum uebermorgen = *Welt().Logik().GetDatum() + 2;
    const auto vereinsangebote = [&] {
        std::vector<const STermin*> gefunden;
        termine->GetTermine(gefunden, TerminArt::Vereinsangebot, true);
        return gefunden;
    };
    // How many of the day's three parts are taken already, each by a talk with a player of his own.
    const std::int32_t spieler = Finde<CKader>(Welt().Verein()->GetProfisId())->SpielerIds().front();
    for (const int belegt : {0, 1, 2, 3}) {
        SCOPED_TRACE(belegt);
        for (int teil = 0; teil < 3; ++teil) termine->LoescheEintrag({uebermorgen, teil});
        for (int teil = 0; teil < belegt; ++teil)
            ASSERT_TRUE(termine->BucheTermin({uebermorgen, teil}, TerminArt::Einzelgespraech, spieler));
        const std::size_t vorher = vereinsangebote().size();
        CEreignisVereinsangebot* const angebot = GestelltesAngebot(user);
        ASSERT_NE(angebot, nullptr);
        const std::uint8_t ja = 1;
        angebot->VerarbeiteAntwort(CBefehlsDaten::Aus(ja));
        user.m_Ereignisse.EntferneEreignis(angebot);
        ASSERT_EQ(vereinsangebote().size(), vorher + 1);
        for (int teil = 0; teil < belegt; ++teil) {
            const STermin* termin = termine->FindTermin(uebermorgen, teil);
            ASSERT_NE(termin, nullptr) << teil;
            EXPECT_EQ(termin->m_iArt, TerminArt::Einzelgespraech) << teil;
            EXPECT_EQ(termin->m_iReferenz, spieler) << teil;
        }
        // With a free part that day it stays on the day; with none it moves on.
        int amTag = 0;
        for (int teil = 0; teil < 3; ++teil) {
            const STermin* termin = termine->FindTermin(uebermorgen, teil);
            amTag += termin && termin->m_iArt == TerminArt::Vereinsangebot;
        }
        EXPECT_EQ(amTag, belegt == 0 ? 1 : belegt == 3 ? 0 : amTag);
        for (const STermin* termin : vereinsangebote()) Verwaltung<CTrainerVertrag>().Remove(termin->m_iReferenz);
        termine->EntferneTermineVonArt(TerminArt::Vereinsangebot);
    }
    for (int teil = 0; teil < 3; ++teil) termine->LoescheEintrag({uebermorgen, teil});
}

// A club's job offer takes the manager's answer while it is put to him, and once: an answer to an offer that has not
// asked him, a second acceptance or a refusal after he accepted makes out no contract, books no talk and bars no club.
TEST_F(FeindlicheBefehle, AJobOfferTakesOneAnswerAndOnlyWhileItAsks) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    CTermine* const termine = user.GetTermineObjekt();
    ASSERT_NE(termine, nullptr);
    const auto gespraeche = [&] {
        std::vector<const STermin*> gefunden;
        termine->GetTermine(gefunden, TerminArt::Vereinsangebot, true);
        return gefunden.size();
    };
    const std::uint8_t ja = 1;
    const std::uint8_t nein = 0;
    struct SFall {
        const char* name;
        bool gestellt;
        std::vector<std::uint8_t> antworten;
        int vertraege;
    };
    const SFall faelle[] = {
        {"accepted before it asked", false, {ja}, 0},
        {"declined before it asked", false, {nein}, 0},
        {"accepted", true, {ja}, 1},
        {"accepted twice", true, {ja, ja}, 1},
        {"accepted, then declined", true, {ja, nein}, 1},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CEreignisVereinsangebot* angebot = GestelltesAngebot(user);
        ASSERT_NE(angebot, nullptr) << "no club of his league decided to offer him its job";
        const std::int32_t teamId = angebot->GetTeamId();
        if (!fall.gestellt) {
            user.m_Ereignisse.EntferneEreignis(angebot);
            angebot = &BeimManager<CEreignisVereinsangebot>(user, Heute(), user.GetId(), teamId, false);
        }
        const int vertraegeVorher = Verwaltung<CTrainerVertrag>().GetAnzahl();
        const std::size_t gespraecheVorher = gespraeche();
        for (const std::uint8_t antwort : fall.antworten) angebot->VerarbeiteAntwort(CBefehlsDaten::Aus(antwort));
        user.m_Ereignisse.EntferneEreignis(angebot);
        EXPECT_EQ(Verwaltung<CTrainerVertrag>().GetAnzahl(), vertraegeVorher + fall.vertraege);
        EXPECT_EQ(gespraeche(), gespraecheVorher + static_cast<std::size_t>(fall.vertraege));
        EXPECT_FALSE(user.IstAngebotAusgeschlossen(teamId));
    }
}

// A marketing tour is planned while no other stands that has not closed yet: planned again, the same tour or
// another, the first keeps its plan, its fee and its friendlies, and only its close pays.
TEST_F(FeindlicheBefehle, AMarketingTourIsNotPlannedOverOneThatHasNotClosed) {
    ASSERT_TRUE(Welt().Bereit());
    CVereinsbestandteileUser* const teile = Welt().User()->GetVereinsbestandteile();
    ASSERT_NE(teile, nullptr);
    const auto heute = static_cast<std::int32_t>(Welt().Tag());
    const auto plane = [&](std::int32_t start, std::int32_t ende) {
        SMarketingtour tour;
        tour.m_iStartTag = start;
        tour.m_iEndTag = ende;
        tour.m_iRegion = 1;
        Welt().befehle->SendeBefehl(Adressat::VereinsbestandteileUser, teile->GetId(),
                                    static_cast<std::uint32_t>(VereinsbestandteileBefehl::Marketingtour), &tour,
                                    sizeof tour);
    };
    const auto anzahl = [](EreignisTyp typ) { return GetLogik()->GetEreignisse().GetEreignisseVonTyp(typ).size(); };
    const std::size_t schluesse = anzahl(EreignisTyp::Marketingtour);
    const std::size_t spiele = anzahl(EreignisTyp::Freundschaftsspiel);
    plane(heute + 3, heute + 13);
    ASSERT_EQ(anzahl(EreignisTyp::Marketingtour), schluesse + 1);
    const SMarketingtour geplant = *teile->GetMarketingtour();
    const std::size_t mitTour = anzahl(EreignisTyp::Freundschaftsspiel);
    ASSERT_GT(mitTour, spiele);
    for (const auto& [start, ende] :
         {std::pair{heute + 3, heute + 13}, std::pair{heute + 1, heute + 20}, std::pair{heute + 14, heute + 24}}) {
        SCOPED_TRACE(std::to_string(start - heute) + " to " + std::to_string(ende - heute));
        plane(start, ende);
        EXPECT_EQ(anzahl(EreignisTyp::Marketingtour), schluesse + 1);
        EXPECT_EQ(anzahl(EreignisTyp::Freundschaftsspiel), mitTour);
        EXPECT_EQ(std::memcmp(teile->GetMarketingtour(), &geplant, sizeof geplant), 0);
    }
}

// A sponsor has one appointment: while one waits for its day, a second for the same contract, of any kind, is
// refused as one that he has had, and each of his first team's other sponsors can still be booked.
TEST_F(FeindlicheBefehle, ASponsorIsBookedOnceWhileHisAppointmentWaits) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    CTeam* const team = user.GetProfis();
    ASSERT_NE(team, nullptr);
    // His first team's main sponsor and first further sponsor.
    std::vector<std::int32_t> vertraege;
    for (const WerbevertragArt art : {WerbevertragArt::HAUPTSPONSOR, WerbevertragArt::NEBENSPONSOR}) {
        CWerbevertrag* const vertrag = CWerbevertrag::Create();
        vertrag->SetTeamId(team->GetId());
        vertrag->SetArt(art);
        vertraege.push_back(vertrag->GetId());
    }
    team->SetHauptsponsorVertrag(vertraege[0]);
    team->SetNebensponsorVertrag1(vertraege[1]);
    const auto termine = [&] { return user.m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::SponsorenTermin).size(); };
    const std::size_t vorher = termine();
    int tag = 3;
    const auto buche = [&](std::int32_t vertragId, SponsorenterminArt art, int spaeter) {
        return user.BucheSponsorentermin(vertragId, {*Welt().Logik().GetDatum() + (spaeter + tag++), 0}, Zahl(art));
    };
    struct SFall {
        const char* name;
        std::int32_t vertragId;
        SponsorenterminArt art;
        std::int32_t ergebnis;
        int spaeter = 0; ///< Days beyond the next free one.
    };
    const SFall faelle[] = {
        // A day beyond the calendar's last year never comes: its appointment would hold the sponsor for good.
        {"asked for a fee beyond year 9999", vertraege[0], SponsorenterminArt::Zahlung, 4, 3'000'000},
        {"asked for a fee", vertraege[0], SponsorenterminArt::Zahlung, 1},
        {"asked for the fee again", vertraege[0], SponsorenterminArt::Zahlung, 3},
        {"then for the bonus", vertraege[0], SponsorenterminArt::Bonus, 3},
        {"then visited", vertraege[0], SponsorenterminArt::Besuch, 3},
        {"another sponsor asked for a fee", vertraege[1], SponsorenterminArt::Zahlung, 1},
    };
    std::size_t gebucht = 0;
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(buche(fall.vertragId, fall.art, fall.spaeter), fall.ergebnis);
        gebucht += fall.ergebnis == 1;
        EXPECT_EQ(termine(), vorher + gebucht);
    }
}

// What a front end books for the manager goes only into slots that are free: an appointment that stands there keeps
// its slot and its event, and the booking is refused.
TEST_F(FeindlicheBefehle, BookingsFromTheFrontEndLeaveStandingAppointments) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    CTermine* const termine = user.GetTermineObjekt();
    ASSERT_NE(termine, nullptr);
    const std::vector<std::int32_t>& kader = Finde<CKader>(Welt().Verein()->GetProfisId())->SpielerIds();
    ASSERT_GE(kader.size(), 2U);
    CSpieler* const gespraechspartner = Finde<CSpieler>(kader[1]);
    const CDatum tag = *Welt().Logik().GetDatum() + 3;
    struct SFall {
        const char* name;
        TerminArt art;
        std::function<void()> buche;
    };
    const std::vector<SFall> faelle = {
        {"talk with a player", TerminArt::Einzelgespraech,
         [&] {
             gespraechspartner->SetEinzelgespraechMitUser(false);
             user.BucheEinzelgespraech(gespraechspartner->GetId(), tag.MitOrdnung(13));
         }},
        {"club event", TerminArt::ErsteVeranstaltung,
         [&] { user.BucheVeranstaltung(tag.MitOrdnung(0), TerminArt::ErsteVeranstaltung); }},
        {"scouting in person", TerminArt::Spielbeobachtung,
         [&] {
             SDatumseintrag auftrag;
             auftrag.m_Datum = tag;
             auftrag.m_u8Status = SDatumseintrag::kPersoenlich;
             user.BucheSpielbeobachtung(auftrag);
         }},
    };
    const auto raeume = [&] {
        for (int teil = 0; teil < 3; ++teil) termine->StreicheTermin({tag, teil});
    };
    for (const SFall& fall : faelle) {
        for (const bool belegt : {false, true}) {
            SCOPED_TRACE(std::string(fall.name) + (belegt ? ", midday taken" : ", day free"));
            raeume();
            if (belegt) {
                ASSERT_TRUE(
                    termine->BucheTermin({tag, STerminPosition::kMittag}, TerminArt::Einzelgespraech, kader[0]));
            }
            fall.buche();
            const STermin* mittag = termine->FindTermin(tag, STerminPosition::kMittag);
            ASSERT_NE(mittag, nullptr);
            if (belegt) {
                EXPECT_EQ(mittag->m_iArt, TerminArt::Einzelgespraech);
                EXPECT_EQ(mittag->m_iReferenz, kader[0]);
            } else {
                EXPECT_EQ(mittag->m_iArt, fall.art);
            }
        }
    }
    raeume();
    gespraechspartner->SetEinzelgespraechMitUser(false);
}

// A meeting of transfer talks set by the front end goes into the manager's calendar only when its slot is free: an
// appointment that stands there keeps it, and its event.
TEST_F(FeindlicheBefehle, ATalksMeetingLeavesAStandingAppointment) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    CTermine* const termine = user.GetTermineObjekt();
    ASSERT_NE(termine, nullptr);
    auto* const fremder = static_cast<CVerein*>(Welt().BesterVerein(1, CTestwelt::Wahl::Renommee));
    ASSERT_NE(fremder, nullptr);
    SVerhandlungsBeginn beginn;
    beginn.spielerId = Finde<CKader>(fremder->GetProfisId())->SpielerIds().back();
    beginn.abgebendesTeam = fremder->GetProfisId();
    beginn.aufnehmendesTeam = Welt().Verein()->GetProfisId();
    const std::int32_t verhandlung =
        Welt().befehle->Sende(Adressat::Verhandlung, -1, VerhandlungsBefehl::Beginne, beginn);
    ASSERT_NE(verhandlung, -1);
    for (const bool belegt : {false, true}) {
        SCOPED_TRACE(belegt ? "slot taken" : "slot free");
        const CDatum treffen = (*Welt().Logik().GetDatum() + (belegt ? 12 : 11)).MitOrdnung(13);
        const STerminPosition slot{treffen, STerminPosition::kMittag};
        termine->StreicheTermin(slot);
        if (belegt) {
            ASSERT_TRUE(termine->BucheTermin(slot, TerminArt::Autogrammstunde, user.GetId()));
        }
        Welt().befehle->Sende(Adressat::Verhandlung, verhandlung, VerhandlungsBefehl::VereinbareTreffen, treffen);
        const STermin* termin = termine->FindTermin(slot);
        ASSERT_NE(termin, nullptr);
        if (belegt) {
            EXPECT_EQ(termin->m_iArt, TerminArt::Autogrammstunde);
            EXPECT_EQ(termin->m_iReferenz, user.GetId());
        } else {
            EXPECT_EQ(termin->m_iArt, TerminArt::Spielerverhandlung);
        }
        termine->LoescheEintrag(slot);
    }
}

namespace {

/// A search for friendlies in the league that stands on `anfrage`, with `kandidaten` left to ask, as a savegame holds
/// it.
std::unique_ptr<CEreignis> StehendeSuche(std::int32_t ligaId, const SFreundschaftsspielAnfrage& anfrage,
                                         const std::vector<std::int32_t>& kandidaten) {
    const auto ende = [](SFreundschaftsspielAnfrage a, std::vector<std::int32_t> k) {
        return Geschrieben([&](CSpielstand* strom) {
            CSchreiber archiv(strom);
            archiv(a, k);
        });
    };
    Bytes satz = Gespeichert(*std::make_unique<CEreignisFreundschaftsspieleSuchen>(Heute(), ligaId));
    const Bytes leer = ende({}, {});
    EXPECT_TRUE(satz.size() >= leer.size() && std::equal(leer.begin(), leer.end(), satz.end() - std::ssize(leer)));
    satz.resize(satz.size() - leer.size());
    const Bytes stehend = ende(anfrage, kandidaten);
    satz.insert(satz.end(), stehend.begin(), stehend.end());
    CLesestrom strom(satz);
    auto suche = CEreignisVerwaltung::CreateEreignis(&strom, EreignisTyp::FreundschaftsspieleSuchen);
    EXPECT_TRUE(suche && strom.Ok() && strom.AmEnde());
    return suche;
}

} // namespace

// The search for friendlies goes on to the league's next team while the manager thinks: his yes is for the request
// that asks him about his own team, on a day that both teams still have free, and for no other.
TEST_F(FeindlicheBefehle, AFriendlyIsAgreedOnlyToTheRequestThatAsksTheManager) {
    ASSERT_TRUE(Welt().Bereit());
    CUser& user = *Welt().User();
    CTeam* const eigenes = GetTeam(user.GetVereinObjekt()->GetProfisId());
    ASSERT_NE(eigenes, nullptr);
    std::vector<CTeam*> fremde;
    for (const int teamId : user.GetLiga()->GetTeamIds())
        if (CTeam* team = GetTeam(teamId); team && team->GetVereinObjekt() && team->GetVereinObjekt()->IstComputer())
            fremde.push_back(team);
    ASSERT_GE(fremde.size(), 2u);
    // A day that all three have free, and one on which his team plays another.
    const CDatum freierTag = (Heute() + 10).MitOrdnung(18);
    const CDatum spieltag = (Heute() + 12).MitOrdnung(18);
    for (const CDatum& tag : {freierTag, spieltag})
        for (const CTeam* team : {eigenes, fremde[0], fremde[1]}) ASSERT_TRUE(team->IstTerminFrei(tag));
    SFreundschaftsspielAnfrage vorher;
    vorher.m_Datum = spieltag;
    vorher.m_iTeamId = eigenes->GetId();
    vorher.m_iGegnerId = fremde[1]->GetId();
    CTeam::BucheFreundschaftsspiel(vorher);
    ASSERT_FALSE(eigenes->IstTerminFrei(spieltag));

    const auto anfrage = [&](const CTeam* gegner, const CDatum& tag, std::int32_t gefragt) {
        SFreundschaftsspielAnfrage a;
        a.m_Datum = tag;
        a.m_iTeamId = fremde[0]->GetId();
        a.m_iGegnerId = gegner->GetId();
        a.m_iUserId = gefragt;
        a.m_u8Flags = 1;
        return a;
    };
    const struct {
        const char* was;
        SFreundschaftsspielAnfrage anfrage;
        bool gilt;
        bool gebucht;
    } faelle[] = {
        {"the request about his team", anfrage(eigenes, freierTag, user.GetId()), true, true},
        // Left from his question, the search now asks about a team that no manager runs.
        {"a later request about another's team", anfrage(fremde[1], freierTag, user.GetId()), false, false},
        {"a request that asks another manager", anfrage(eigenes, freierTag, user.GetId() + 1), false, false},
        {"a day on which his team plays", anfrage(eigenes, spieltag, user.GetId()), true, false},
    };
    const auto gebucht = [&](const CDatum& tag) {
        return GetLogik()->GetEreignisse().FindeVonTyp<CEreignisFreundschaftsspiel>(
            [&](const CEreignisFreundschaftsspiel& spiel) {
                return spiel.GetDatum() == tag && spiel.GetHeimId() == fremde[0]->GetId();
            });
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ASSERT_EQ(gebucht(fall.anfrage.m_Datum), nullptr);
        const CTeam* const gegner = GetTeam(fall.anfrage.m_iGegnerId);
        std::unique_ptr<CEreignis> suche = StehendeSuche(user.GetLiga()->GetId(), fall.anfrage, {gegner->GetId()});
        ASSERT_NE(suche, nullptr);
        g_aktuellesEreignis = suche.get();
        EXPECT_EQ(DarfBefehlGeben(user.GetId(), Adressat::Antwort, -1, UINT32_MAX, {}), fall.gilt);
        g_aktuellesEreignis = nullptr;
        suche->VerarbeiteAntwort(CBefehlsDaten::Aus(std::uint32_t{1}));
        const CEreignisFreundschaftsspiel* const spiel = gebucht(fall.anfrage.m_Datum);
        EXPECT_EQ(spiel != nullptr, fall.gebucht);
        if (spiel) GetLogik()->GetEreignisse().EntferneEreignisMitSerial(spiel->GetSerial());
    }
}

// What the board answers when the front end asks whether it may, it answers the command too: a front end that never
// asked is refused where the answer is no, and one that asks and hears yes has its way.
TEST_F(FeindlicheBefehle, ABoardsConditionsHoldForTheCommandAsForTheQuestion) {
    CUser& user = *Welt().User();
    CVerein& verein = *Welt().Verein();
    struct SPaar {
        const char* was;
        std::function<bool()> darf;
        std::function<void()> befehl;
        std::function<bool()> getan;
    } paare[] = {
        {"the sale of the stadium's name", [&] { return user.PruefeStadionnamensrechte() == 0; },
         [&] { Welt().befehle->Sende(Adressat::User, user.GetId(), UserBefehl::StadionnamenVerkauf); },
         [] { return GetLogik()->GetEreignisse().GetEreignisseVonTyp(EreignisTyp::StadionnameVerkauf).size() == 1; }},
        {"the club's flotation",
         [&] {
             std::vector<BoersenHindernis> gruende;
             return verein.KannAnBoerse(gruende);
         },
         [&] { Welt().befehle->Sende(Adressat::Verein, verein.GetId(), VereinBefehl::Boersengang, std::int32_t{0}); },
         [&] { return verein.GetBoerse() != nullptr; }},
    };
    // A manager new in his job: neither board lets him yet.
    for (const SPaar& paar : paare) {
        SCOPED_TRACE(paar.was);
        ASSERT_FALSE(paar.darf());
        paar.befehl();
        EXPECT_FALSE(paar.getan());
    }
    ASSERT_TRUE(ErfuelleVorstandsbedingungen(user));
    for (const SPaar& paar : paare) {
        SCOPED_TRACE(paar.was);
        ASSERT_TRUE(paar.darf()) << user.PruefeStadionnamensrechte();
        // Sent twice, as a front end may: the first is carried out, and the second finds it done.
        paar.befehl();
        paar.befehl();
        EXPECT_TRUE(paar.getan());
    }
}
