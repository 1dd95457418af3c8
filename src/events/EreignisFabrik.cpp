/*
 * Turns an event type and a stream into a loaded event: the type selects the class, an empty
 * object of it is made, and that object reads its own record. The version checks tell those
 * objects which later fields a record holds. The remaining functions find the manager for whom an
 * event may act, by looking for the event in his own queue.
 */
#include "clubs/Verein.h"
#include "economy/Spielstandversion.h"
#include "events/Ereignisse.h"
#include "game/EreignisVerwaltung.h"
#include "manager/User.h"
#include "manager/UserListe.h"

bool HatFragestand(const CSpielstand* strom) {
    // A savegame is written as the version of its header, which is the current one whenever a game saves.
    return strom->IsNetworkPackage() || GetLogik()->GetSpielstandVersion() >= VERSION_MIT_FRAGESTAND;
}

// Kept apart from HatFragestand because each group of fields has a version limit of its own. A
// network package counts as complete whatever version the game is in.
bool HatVorgelegtes(const CSpielstand* strom) {
    return strom->IsNetworkPackage() || GetLogik()->GetSpielstandVersion() >= VERSION_MIT_VORGELEGTEM;
}

CUser* EreignisDesManagers(std::int32_t userId, const CEreignis& ereignis) {
    CUser* const user = userId == -1 ? nullptr : GetUser(userId);
    // The serial only finds a candidate; comparing the addresses makes sure that it is this very
    // event and not another one under the same serial.
    return user && user->FindeEigenesEreignis(ereignis.GetSerial()) == &ereignis ? user : nullptr;
}

CUser* VereinDesManagers(const CVerein& verein, const CEreignis& ereignis) {
    // A club without a manager has the ID -1 and ends as null here. The next line also rules out a
    // manager whose own club is by now a different one.
    CUser* const user = EreignisDesManagers(verein.GetUserId(), ereignis);
    return user && user->GetVereinId() == verein.GetId() ? user : nullptr;
}

namespace {

// Tries the classes in turn and makes an object of the first whose kTyp matches. The new pointer
// is not null, so the assignment counts as true and the fold stops there; with no match the result
// stays null.
template <class... Klassen>
std::unique_ptr<CEreignis> ErzeugeEinsVon(EreignisTyp typ) {
    std::unique_ptr<CEreignis> ereignis;
    (void)((typ == Klassen::kTyp && (ereignis = std::make_unique<Klassen>())) || ...);
    return ereignis;
}

std::unique_ptr<CEreignis> ErzeugeLeer(EreignisTyp typ) {
    // An event class missing from this list can be saved but not loaded: CreateEreignis would mark
    // the stream as damaged at its first record. The order is free as long as no two classes share
    // a type.
    return ErzeugeEinsVon<
        CEreignisScouting, CEreignisTag, CEreignisWochenablaufDatumsAenderung, CEreignisWochenwechsel,
        CEreignisHalbjahrende, CEreignisSaisonstart, CEreignisSaisonende, CEreignisTermin, CEreignisSpieltag,
        CEreignisNachSpieltag, CEreignisPokalstarten, CEreignisDopingpruefung, CEreignisNationalteamBerufen,
        CEreignisTestlaenderspiele, CEreignisFreundschaftsspieleSuchen, CEreignisFreundschaftsspiel,
        CEreignisSpielberechnung, CEreignisMenuaufruf, CEreignisSignalSenden, CEreignisNachricht,
        CEreignisPressekonferenz, CEreignisWochenereignisseAnwerfen, CEreignisWochenereignis, CEreignisSonderEreignis,
        CEreignisAutoSave, CEreignisVertragsAssistent, CEreignisSpielerStaerkeAnpassungMeldung,
        CEreignisSaisonendePraesidentengespraech, CEreignisLaenderspielUserStadionbestimmung, CEreignisVerhandlung,
        CEreignisUserVerhandlung, CEreignisTransferVollzug, CEreignisTransferLogik, CEreignisTransferanfrageUser,
        CEreignisSpielerVermittler, CEreignisSpielerVertragsVerlaengerung, CEreignisKuendigung,
        CEreignisReaktionRausschmissSpieler, CEreignisTalentsucher, CEreignisScoutUser,
        CEreignisProbetrainingSpielerZustimmung, CEreignisProbetrainingVereinZustimmung,
        CEreignisEinladungProbetraining, CEreignisProbetrainingComputer, CEreignisSportgericht, CEreignisOperation,
        CEreignisEinzelgespraechMitSpieler, CEreignisUserSpielerZumNationalteam,
        CEreignisUserSpielerRueckkehrNationalteam, CEreignisWahlZumTrainerDesJahres, CEreignisWahlZumSpielerDesJahres,
        NSpielkern_dll::CEreignisSportgala, CEreignisVereinsangebotspoolErstellen, CEreignisVereinsangebot,
        CEreignisVereinsVerhandlung, CEreignisRausschmiss, CEreignisSaisonstartUser, CEreignisSaisonendeUser,
        NSpielkern_dll::CEreignisListeKaufbarenVereine, NSpielkern_dll::CEreignisEigenerVerein, CEreignisSaisonendeEV,
        CEreignisSaisonstartEV, CEreignisUserFortbildung, CEreignisUserFortbildungEnde, CEreignisTrainerpruefung,
        CEreignisAngestellteFortbildung, CEreignisTraining, CEreignisTorwarttraining, CEreignisTrainingslager,
        CEreignisAmateurtrainer, CEreignisVeranstaltungen, CEreignisImageBestimmen, CEreignisMarketingtour,
        CEreignisAutogrammstunde, CEreignisFanClubTreffen, CEreignisJohnDoe, CEreignisVerbandstagung,
        CEreignisJahreshauptversammlung, CEreignisBudgetaenderung, CEreignisBoersengangBudgetaufstockung,
        NSpielkern_dll::CEreignisBoerse, CEreignisMannschaftspraemien, CEreignis_Sponsorverhandlung,
        CEreignisSponsorenTermin, CEreignisAusschreibungStart, CEreignisAusschreibung,
        CEreignisAusschreibungEntwicklung, CEreignisAusschreibungEntscheidung, CEreignisUserKartenverkaeufeBerechnen,
        CEreignisEintrittspreiseFestlegen, CEreignisStadionneubauAngebote, CEreignisUserStadionneubauFertigstellung,
        CEreignisStadionnameVerkauf, CEreignisStadionnameAngebot>(typ);
}

} // namespace

// Null has two meanings here, a record skipped on purpose or a stream that failed; the state of
// the stream tells them apart.
std::unique_ptr<CEreignis> CEreignisVerwaltung::CreateEreignis(CSpielstand* spielstand, EreignisTyp typ) {
    // These types have no class any more. Their record is read and dropped, so that the stream
    // stands at the next one and loading goes on.
    if (typ == EreignisTyp::Entfallen15 || typ == EreignisTyp::Entfallen16) {
        Lies(spielstand, Fuellung(28));
        return nullptr;
    }
    // Must come before the object is made, since the old type has no class in the list; its record
    // is read by the class of the new type.
    if (typ == EreignisTyp::SaisonstartUserAlt) typ = EreignisTyp::SaisonstartUser;

    std::unique_ptr<CEreignis> ereignis = ErzeugeLeer(typ);
    if (!ereignis) {
        // The record's length is unknown, so nothing after it could be read.
        spielstand->Beschaedigt();
        return nullptr;
    }
    ereignis->Load(spielstand);
    // After a failed read the half-filled event is destroyed instead of handed out. The move is
    // spelled out because a unique_ptr inside a conditional expression is not moved by itself.
    return spielstand->Ok() ? std::move(ereignis) : nullptr;
}
