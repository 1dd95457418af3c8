// A manager who acts: written against the public headers alone, as a front end's author would write it. He lines
// his team up, extends a contract, answers his interviews, resigns and takes another club, and after each step the
// effect is looked for in the world and in the books. Prints every failed check and exits with 1 after any.
#include "../../frontend/Sitzung.h"

#include "spielkern/Datum.h"
#include "spielkern/GFTKategorie.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/ICompound.h"
#include "spielkern/ILogik.h"
#include "spielkern/IPerson.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ISpielerVertrag.h"
#include "spielkern/IStadion.h"
#include "spielkern/ITeam.h"
#include "spielkern/ITrainingslager.h"
#include "spielkern/IUser.h"
#include "spielkern/IVerein.h"
#include "spielkern/IVereinsbestandteileUser.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/Interview.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int g_iFehler = 0;

void Pruefe(bool bedingung, const char* was) {
    std::printf("%s %s\n", bedingung ? "ok  " : "FAIL", was);
    if (!bedingung) ++g_iFehler;
}

} // namespace

int main(int argc, char** argv) {
    const std::string ordner = argc > 1 ? argv[1] : "aktive_saison";
    std::filesystem::create_directories(ordner);
    std::filesystem::current_path(ordner);
    setenv("QUARVEL_RANDOM_SEED", "3", 1);

    CSitzung sitzung;
    std::string fehler;
    if (!sitzung.Bereite(fehler) || !sitzung.NeuesSpiel({static_cast<NSpielkern_dll::LaenderTyp>(12)}, fehler)) {
        std::printf("FAIL %s\n", fehler.c_str());
        return 1;
    }
    ILogik& logik = sitzung.Logik();
    IBefehlsHandler& befehle = *logik.GetBefehlsHandler();

    // His club: the first computer club with a league.
    IVerein* verein = nullptr;
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl() && !verein; ++i) {
        IVerein* kandidat = logik.GetVerein(static_cast<std::int32_t>(i));
        if (kandidat && kandidat->IstComputer() && kandidat->GetProfis() && kandidat->GetProfis()->GetLiga())
            verein = kandidat;
    }
    if (!verein) return std::puts("FAIL no club to take"), 1;
    spielstart_user start;
    start.Init(static_cast<NSpielkern_dll::LaenderTyp>(12), NSpielkern_dll::SchwierigkeitTyp::Normal, verein->GetId());
    start.m_iVereinsId = verein->GetId();
    std::u16string vorname = u"Greta", nachname = u"Lindner";
    std::copy(vorname.begin(), vorname.end(), start.m_wszVorname);
    std::copy(nachname.begin(), nachname.end(), start.m_wszNachname);
    start.m_u8Startwert = 1;
    const std::int32_t id = befehle.SendeBefehl(
        Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &start, sizeof start);
    IUser* user = logik.GetUser(id);
    Pruefe(user && user->GetVerein() == verein, "he takes the club that he chose");
    if (!user) return 1;
    Pruefe(!verein->IstComputer() && verein->GetUserId() == id, "the club knows its manager");

    // Every question of the season gets an answer; interviews are answered and counted.
    int interviews = 0;
    sitzung.BeiSignal = [&](std::int32_t code, void*) {
        switch (static_cast<Signal>(code)) {
        case Signal::InterviewWartet:
            if (user->GetInterviews() && !user->GetInterviews()->m_strFrage.empty()) {
                std::int32_t antwort = 0;
                befehle.Sende(Adressat::User, id, UserBefehl::InterviewAntwort, antwort);
                interviews += user->GetInterviews()->m_strFrage.empty();
            }
            break;
        case Signal::SaisonstartUser:
        case Signal::TrainingslagerEnde:
        case Signal::Freundschaftsspielanfrage:
        case Signal::ProbetrainingEinladung: befehle.Antworte(std::uint32_t{0}); break;
        case Signal::Vereinsangebot: befehle.Antworte(std::uint8_t{0}); break;
        default: break;
        }
    };

    // Line-up: the assistant's mode lines the first team up at once.
    ITeam* profis = verein->GetProfis();
    std::int32_t modus = 1;
    befehle.Sende(Adressat::User, id, UserBefehl::AufstellungsModus, modus);
    int aufgestellt = 0;
    for (int i = 0; i < profis->GetAnzahlSpieler(); ++i)
        aufgestellt += profis->IstAufgestellt(profis->GetSpieler(static_cast<std::uint32_t>(i))->GetId());
    Pruefe(aufgestellt >= 11, "the first team is lined up");

    // A contract extended by two seasons ends two years later.
    ISpieler* spieler = profis->GetSpieler(0);
    const std::uint32_t bisher = spieler->GetVertrag()->GetDatumBis();
    const std::array<std::int32_t, 3> verlaengerung{spieler->GetId(), 2, 0};
    const std::int32_t ergebnis = befehle.Sende(Adressat::User, id, UserBefehl::VertragVerlaengern, verlaengerung);
    Pruefe(ergebnis == 1 || ergebnis == 5, "the extension is answered");
    if (ergebnis == 1) Pruefe(spieler->GetVertrag()->GetDatumBis() > bisher, "the extended contract ends later");

    // The books of the running season.
    IVereinskapital* buecher = verein->GetVereinsbestandteileUser()->GetVereinskapital();
    const auto gebucht = [&](GFTKategorie kategorie) { return buecher->GetBetrag(FinanzbuchTyp::FB_IST, kategorie); };

    // A gym on the club grounds: built at once, and paid for.
    const std::int64_t bauVorher = gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE);
    const std::int64_t kapitalVorher = verein->GetVereinskapital();
    SAnlagenName anlage;
    std::snprintf(anlage.m_acName, sizeof anlage.m_acName, "PROP_GYM");
    const std::int32_t gebaut =
        befehle.Sende(Adressat::Verein, verein->GetId(), VereinBefehl::BaueImVereinsgelaende, anlage);
    Pruefe(gebaut == 1, "the gym is built");
    Pruefe(verein->GetVereinsgelaende()->GetCompound()->HasProperty("PROP_GYM"), "the club grounds hold the gym");
    Pruefe(gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_VEREINSGELAENDE) != bauVorher,
           "the building is in the books");
    Pruefe(verein->GetVereinskapital() < kapitalVorher, "the building is paid from the club's money");

    // The stadium grows by a section where one can be added; the works begin at once.
    IStadion* stadion = verein->GetStadion(true);
    const std::int64_t stadionVorher = gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU);
    const int plaetzeVorher = stadion ? stadion->GetKapazitaet(false) : 0;
    SSektionBauenBefehl sektion;
    bool moeglich = false;
    for (int block = 0; stadion && block < 14 && !moeglich; ++block) {
        for (int rang = 0; rang < 3 && !moeglich; ++rang) {
            int preis = 0, gebaut = 0;
            std::uint8_t wochen = 0;
            if (stadion->BerechneSektion(block, rang, 1, true, -1, &preis, &wochen, &gebaut) == BauErgebnis::Ok) {
                sektion = {static_cast<std::uint8_t>(block), static_cast<std::uint8_t>(rang), 1, 1, -1, 0};
                moeglich = true;
            }
        }
    }
    Pruefe(moeglich, "a section can be added to the stadium");
    if (moeglich) {
        const std::int32_t ergebnis =
            befehle.Sende(Adressat::Verein, verein->GetId(), VereinBefehl::SektionBauen, sektion);
        Pruefe(ergebnis == static_cast<std::int32_t>(BauErgebnis::Ok), "the section is begun");
        Pruefe(stadion->GetKapazitaet(false) > plaetzeVorher, "the stadium will hold more");
        Pruefe(gebucht(GFTKategorie::GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU) != stadionVorher,
               "the stadium works are in the books");
    }

    // A training camp of five days, a week from now.
    const std::int64_t lagerVorher = gebucht(GFTKategorie::GFT_SONSTIGES_TRAINIGSLAGER);
    const std::int32_t lagerAnzahl = user->GetAnzahlTrainingslager();
    Pruefe(logik.GetListenEintrag(0) != nullptr, "training camps are on offer");
    STrainingslagerBefehl lager{0, *logik.GetDatum() + 7, *logik.GetDatum() + 12};
    befehle.Sende(Adressat::Team, profis->GetId(), TeamBefehl::BucheTrainingslager, lager);
    Pruefe(gebucht(GFTKategorie::GFT_SONSTIGES_TRAINIGSLAGER) != lagerVorher, "the camp is in the books");
    Pruefe(user->GetAnzahlTrainingslager() == lagerAnzahl + 1, "the camp is on his list");

    // A month and a half of the season; his salary reaches his private money.
    const std::int32_t geld = user->GetPrivatvermoegen();
    const std::uint32_t ziel = logik.GetDatum()->GetJulianisch() + 45;
    for (int stunde = 0; stunde < 24 * 80 && logik.GetDatum()->GetJulianisch() < ziel; ++stunde) sitzung.Stunde();
    Pruefe(logik.GetDatum()->GetJulianisch() >= ziel, "the season runs on");
    Pruefe(user->GetPrivatvermoegen() > geld, "his salary has been paid");
    Pruefe(user->GetAnzahlEMails() + user->GetAnzahlArchivEMails() > 0, "he has mail");
    std::printf("     %d interviews answered\n", interviews);

    // He resigns, leaves with the next events, and takes a club from his pool of offers.
    const std::int32_t entlassungen = user->GetKarrierezaehler2();
    std::uint8_t hart = 0;
    befehle.Sende(Adressat::User, id, UserBefehl::Ruecktritt, hart);
    for (int stunde = 0; stunde < 24 * 14 && user->GetVerein(); ++stunde) sitzung.Stunde();
    Pruefe(user->GetKarrierezaehler2() == entlassungen + 1, "a resignation counts as a dismissal");
    Pruefe(user->GetVerein() == nullptr, "after resigning he has no club");
    Pruefe(verein->IstComputer(), "his old club is a computer club again");
    std::vector<std::int32_t> angebote;
    user->WaehleZufallsvereine(angebote);
    for (const std::int32_t neuer : angebote) {
        std::int32_t wahl = neuer;
        befehle.Sende(Adressat::User, id, UserBefehl::VereinUebernehmen, wahl);
        if (user->GetVerein()) break;
    }
    Pruefe(!angebote.empty() && user->GetVerein() && user->GetVerein() != verein, "he takes another club");
    Pruefe(user->GetVerein() && user->GetVerein()->GetUserId() == id, "the new club knows its manager");
    return g_iFehler == 0 ? 0 : 1;
}
