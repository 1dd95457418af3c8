// The savegame: the order of its sections, and the facade's own record.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/Pressekonferenz.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/TransferLogik.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "cups/Pokal.h"
#include "economy/Ausschreibung.h"
#include "economy/Boerse.h"
#include "economy/Fanartikelagentur.h"
#include "economy/Spielstandversion.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "events/EreignisSpielberechnung.h"
#include "events/KalenderEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/TextTabelle.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "newspaper/ZeitungVelka.h"
#include "people/Berater.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "people/Trainer.h"
#include "people/Verletzung.h"
#include "platform/Speicher.h"
#include "platform/System.h"
#include "scripting/PythonHandler.h"
#include "spielkern/ITrainer.h"
#include "spielkern/signale/SpielstandSignale.h"
#include "stadium/Compound.h"
#include "stadium/Stadion.h"
#include "stadium/Stadionnamevertrag.h"
#include "statistics/StatistikManager.h"
#include "teams/Renomee.h"
#include "teams/Team.h"
#include "training/Trainingslager.h"
#include "world/City.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Spielplan.h"
#include "world/Tabelle.h"
#include "world/Verband.h"
#include "worldgen/WeltDaten.h"
#include "worldgen/Weltimport.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

using Phase = CSavegameProgress::Phase;

constexpr std::uint32_t kVersionMitMiscCompounds = 6000016;
constexpr std::uint32_t kVersionMitLetztemAutosave = 6000025;

CSavegameProgress g_Fortschritt;

/// Tells the front end how far the save has come.
void Melde(Phase phase, int prozent) {
    g_Fortschritt.m_ePhase = phase;
    g_Fortschritt.m_u8Prozent = static_cast<std::uint8_t>(prozent);
    GetSignal()->SendeSignal(Signal::SpeicherFortschritt, &g_Fortschritt);
}

template <class... Klassen>
void SchreibeRegister(CSpielstand* spielstand) {
    (Verwaltung<Klassen>().Save(spielstand), ...);
}

template <class... Klassen>
void LiesRegister(CSpielstand* spielstand) {
    (Verwaltung<Klassen>().Load(spielstand), ...);
}

/// A long section, during which the progress rises by ten points from `beginn`.
template <class Klasse>
void SchreibeMitFortschritt(CSpielstand* spielstand, Phase phase, int beginn) {
    const int anzahl = Verwaltung<Klasse>().GetAnzahl();
    int nummer = 0;
    Verwaltung<Klasse>().SaveSection(spielstand, [&](Klasse* objekt) {
        Melde(phase, beginn + 10 * ++nummer / anzahl);
        objekt->Save(spielstand);
    });
}

void SchreibePokale(CSpielstand* spielstand) {
    std::vector<CPokal*> pokale = Verwaltung<CPokal>().Alle();
    const int alle = static_cast<int>(pokale.size());
    std::erase_if(pokale, [](const CPokal* pokal) { return pokal->GetTyp() == PokalTyp::Keiner; });
    for (int i = 0; i < std::ssize(pokale); ++i) Melde(Phase::Pokale, 80 + 10 * i / alle);
    CPokal::SaveAlle(spielstand);
}

/// The tables before that of the person names; a client fetches their texts when it needs them.
template <class Archiv>
void TextTabellen(Archiv& a) {
    if (a.Strom()->IsNetworkPackage()) return;
    for (int art = 0; art < Zahl(TextArt::Person); ++art) a(GetTextTabelle(static_cast<TextArt>(art)));
}

/// What the savegame leaves out of the managers, since it comes from data files or follows from their clubs.
void ErgaenzeUser() {
    GetPressekonferenz()->Load();
    for (CUser* user : AlleUser()) {
        user->m_Interviews.Load(user);
        if (const CVerein* verein = user->GetBesitzvereinObjekt()) user->m_EigenerVerein.SetVerein(verein->GetId());
    }
}

/// Raises the next ID of a registry past the IDs that the objects of `besitzer` name, found by `ids(objekt)`: one
/// without its record is still theirs, and a new object under it would be another's as well as theirs. An ID that
/// leaves no room to count on is never counted to, and stays as it is. Such an ID is kept from the lowest free IDs
/// too, which a counter at its top hands out.
template <class T, class Besitzer, class Ids>
void ZaehleUeberGenannte(const Besitzer& besitzer, Ids ids) {
    auto& verwaltung = Verwaltung<T>();
    int naechste = verwaltung.GetNaechsteId();
    for (const auto* objekt : besitzer)
        for (const std::int32_t id : ids(*objekt)) {
            CRegisterKern::ZaehleUeber(id, naechste);
            if (id != -1 && !verwaltung.MitId(id)) verwaltung.BehalteGenannteId(id);
        }
    verwaltung.SetNaechsteId(naechste);
}

/// The same for the IDs that a player lists.
template <class T, class Ids>
void ZaehleUeberGelistete(Ids ids) {
    ZaehleUeberGenannte<T>(Verwaltung<CSpieler>(), ids);
}

/// What the players, teams, clubs, stadiums, coaches and managers name in the other registries is counted past as well:
/// a player's talks, a team's sponsors' contracts, a club's stadiums and the parts it keeps for its manager, a
/// stadium's naming contract, a coach's contract, a manager's calendar, his agreed contract and his new stadium. Under
/// the ID of one without its record, a new object would be another's as well as theirs: another player's talks,
/// another team's sponsor paying both, another coach's contract that his leaving deletes, another manager's
/// appointments in the calendar of both.
void ZaehleUeberGenannteIds() {
    ZaehleUeberGelistete<NVerhandlung::CVerhandlung>(
        [](const CSpieler& spieler) { return std::array{spieler.GetVerhandlungsId()}; });
    ZaehleUeberGenannte<CWerbevertrag>(Verwaltung<CKader>(), [](const CKader& kader) {
        const CTeam* const team = CTeam::Aus(const_cast<CKader*>(&kader));
        if (!team) return std::array<std::int32_t, 5>{-1, -1, -1, -1, -1};
        return std::array{team->GetHauptsponsorVertragId(), team->GetNebensponsorVertrag1Id(),
                          team->GetNebensponsorVertrag2Id(), team->GetAusruesterVertragId(),
                          team->GetBandenwerbungVertragId()};
    });
    ZaehleUeberGenannte<CStadion>(Verwaltung<CVerein>(), [](const CVerein& verein) {
        return std::array{verein.GetStadionId(), verein.GetHeldenStadionId(), verein.GetAmateurStadionId()};
    });
    ZaehleUeberGenannte<CVereinsbestandteileUser>(
        Verwaltung<CVerein>(), [](const CVerein& verein) { return std::array{verein.GetVereinsbestandteileUserId()}; });
    ZaehleUeberGenannte<CTrainerVertrag>(Verwaltung<CAngestellte>(), [](const CAngestellte& angestellter) {
        const CTrainer* const trainer = AlsKlasse<CTrainer>(const_cast<CAngestellte*>(&angestellter));
        return std::array{trainer ? trainer->GetVertragId() : -1};
    });
    ZaehleUeberGenannte<CStadionnamevertrag>(
        Verwaltung<CStadion>(), [](const CStadion& stadion) { return std::array{stadion.GetNamensvertragId()}; });
    const std::vector<CUser*> user = AlleUser();
    ZaehleUeberGenannte<CTermine>(user, [](const CUser& u) { return std::array{u.m_iTermineId}; });
    ZaehleUeberGenannte<CTrainerVertrag>(user, [](const CUser& u) { return std::array{u.m_iTrainerVertragId}; });
    ZaehleUeberGenannte<CStadion>(user, [](const CUser& u) { return std::array{u.GetNeuesStadionId()}; });
}

std::array<std::int32_t, 3> VertragsIds(const CSpieler& spieler) {
    return {spieler.GetVertragHauptId(), spieler.GetVertragLeiheId(), spieler.GetVertragNachfolgeId()};
}

void EntferneUnbekannteSpiele(std::vector<std::int32_t>& ids) {
    std::erase_if(ids, [](std::int32_t id) { return !Finde<CSpielbericht>(id); });
}

/// Each match is prepared once, on its day: one named twice among the day's matches and those noted for their days
/// would be played twice and counted twice in its table.
bool JedesSpielEinmal(const std::vector<std::int32_t>& heutige,
                      const std::map<std::uint32_t, std::vector<std::int32_t>>& vorgemerkte) {
    std::vector<std::int32_t> alle = heutige;
    for (const auto& [tag, spiele] : vorgemerkte) alle.insert(alle.end(), spiele.begin(), spiele.end());
    std::ranges::sort(alle);
    return std::ranges::adjacent_find(alle) == alle.end();
}

/// A league notes the matches of its matchday for the days they are dated and leaves them to be prepared on that day,
/// which gives each its referee: a match noted once it has been prepared, or one that no league notes (a cup's, which a
/// cup computes itself), would be played again on the day it is noted for, and counted in its table once more.
bool NurOffeneLigaspieleVorgemerkt(const std::map<std::uint32_t, std::vector<std::int32_t>>& vorgemerkte) {
    return std::ranges::all_of(vorgemerkte, [](const auto& eintrag) {
        return std::ranges::all_of(eintrag.second, [tag = eintrag.first](std::int32_t id) {
            const CSpielbericht* const spiel = Finde<CSpielbericht>(id);
            return spiel && spiel->GetArt() == SpielTyp::Liga && static_cast<std::uint32_t>(spiel->GetDatum()) == tag &&
                   spiel->GetSchiedsrichterId() == -1;
        });
    });
}

/// Until the day's calculation has begun, the day's matches wait for it: one of them that has been played already,
/// whose minutes have run or whose result stands, would be played again and counted in its table once more.
bool WartenAufDieBerechnung(const std::vector<std::int32_t>& heutige, const CEreignisVerwaltung& ereignisse) {
    if (ereignisse.FindeVonTyp<CEreignisSpielberechnung>(
            [](const auto& berechnung) { return berechnung.HatBegonnen(); }))
        return true;
    return std::ranges::all_of(heutige, [](std::int32_t id) {
        const CSpielbericht* const spiel = Finde<CSpielbericht>(id);
        return spiel && spiel->GetMinute() == 0 && !spiel->IsErgebnisFest() && !spiel->IsGewertet();
    });
}

/// The world's best in a skill: each of the eighteen skills has at most one, and a player is the best in at most one.
/// A skill outside them, or a player named twice, would keep him from every later drawing and from losing his title.
bool SpitzenspielerStimmen(const CZuordnung& spitzenspieler) {
    bool stimmen = true;
    std::vector<std::int32_t> spieler;
    spitzenspieler.FuerAlle([&](std::int32_t faehigkeit, std::int32_t id) {
        if (id == -1) return;
        stimmen = stimmen && faehigkeit >= Faehigkeit::kErsteFeld && faehigkeit <= Faehigkeit::kLetzteTorwart;
        spieler.push_back(id);
    });
    std::ranges::sort(spieler);
    return stimmen && std::ranges::adjacent_find(spieler) == spieler.end();
}

} // namespace

// -1 is the answer for a key without entry, so setting it removes the entry: a player who leaves the world has his
// entries set to -1, and his ID is never handed out again, so a kept pair would stay in every savegame for good. The
// change list still carries the -1, which removes the entry on a client.
void CZuordnung::Setze(std::int32_t schluessel, std::int32_t wert) {
    if (!CSeltenerIdIndex::ImFeld(schluessel)) {
        if (wert == -1)
            m_Sonst.erase(schluessel);
        else
            // A savegame gives the keys in ascending order, so that a load appends each without a search.
            m_Sonst.insert_or_assign(m_Sonst.end(), schluessel, wert);
    }
    m_Index.Set(schluessel, wert);
}

std::vector<std::pair<std::int32_t, std::int32_t>> CZuordnung::Paare() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> paare;
    FuerAlle([&paare](std::int32_t schluessel, std::int32_t wert) { paare.emplace_back(schluessel, wert); });
    return paare;
}

void CZuordnung::Set(std::int32_t schluessel, std::int32_t wert) {
    Setze(schluessel, wert);
    if (g_Sync.server) m_vAenderungen.emplace_back(schluessel, wert);
}

void CZuordnung::MerkeAlle() { m_vAenderungen = Paare(); }

// A map and a list of changes are both stored as a count and pairs; that also covers the older savegames, which held
// lists.
void CZuordnung::Save(CSpielstand* spielstand) {
    if (spielstand->IsNetworkPackage())
        Schreibe(spielstand, std::exchange(m_vAenderungen, {}));
    else
        Schreibe(spielstand, Paare());
}

void CZuordnung::Load(CSpielstand* spielstand) {
    if (!spielstand->IsNetworkPackage()) Clear();
    std::vector<std::pair<std::int32_t, std::int32_t>> paare;
    Lies(spielstand, paare);
    for (const auto& [schluessel, wert] : paare) Setze(schluessel, wert);
}

void CVerletzungsZuordnung::Set(std::int32_t spieler, std::int32_t verletzung) {
    if (verletzung == -1) {
        Entferne(spieler);
        m_Leere[spieler] = -1;
        return;
    }
    if (!m_Leere.empty()) m_Leere.erase(spieler);
    if (!CSeltenerIdIndex::ImFeld(spieler)) m_Sonst[spieler] = verletzung;
    m_Index.Set(spieler, verletzung);
}

void CVerletzungsZuordnung::Entferne(std::int32_t spieler) {
    if (!m_Leere.empty()) m_Leere.erase(spieler);
    if (!CSeltenerIdIndex::ImFeld(spieler)) m_Sonst.erase(spieler);
    m_Index.Set(spieler, -1);
}

bool CVerletzungsZuordnung::NenntFremdeVerletzung() const {
    const auto fremd = [](std::int32_t spieler, std::int32_t verletzung) {
        const CVerletzung* const eintrag = verletzung == -1 ? nullptr : Finde<CVerletzung>(verletzung);
        return eintrag && eintrag->GetSpielerId() != spieler;
    };
    bool gefunden = false;
    m_Index.FuerAlleImFeld(
        [&](std::int32_t spieler, std::int32_t verletzung) { gefunden |= fremd(spieler, verletzung); });
    for (const auto& [spieler, verletzung] : m_Sonst) gefunden |= fremd(spieler, verletzung);
    return gefunden;
}

void CLogik::SaveGame(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Melde(Phase::Texte, 0);
    TextTabellen(a);

    SchreibeMitFortschritt<CAngestellte>(spielstand, Phase::Personen, 5);
    SchreibeRegister<CSchiedsrichter, CBerater>(spielstand);

    Melde(Phase::Laender, 15);
    SchreibeRegister<CLand, CCity, CSpielplan, CLiga, CVerband>(spielstand);
    a(GetSpielberichte());

    Melde(Phase::Spieler, 25);
    SchreibeRegister<CSpieler, CSpielerVertrag, CVerletzung>(spielstand);

    Melde(Phase::Termine, 70);
    SchreibeRegister<CTermine, CTrainingslager, CStadion>(spielstand);
    SchreibeMitFortschritt<CKader>(spielstand, Phase::Vereine, 70);
    SchreibeRegister<CVerein, CVereinsbestandteileUser, CVereinsgelaende, CInvestmentCompound, CMiscCompound>(
        spielstand);
    SchreibePokale(spielstand);

    Melde(Phase::Rest, 95);
    CWerbepartner::SaveAlle(spielstand);
    CWerbevertrag::SaveAlle(spielstand);
    SchreibeRegister<CTrainerVertrag, CWerbeangebot>(spielstand);
    NSpielkern_dll::CBoerse::SaveAlle(spielstand);
    a(*CStatistikManager::Instance());
    SchreibeRegister<CStadionnamevertrag, CTabelle, CSpielerSperre>(spielstand);
    a(GetTextTabelle(TextArt::Person));
    SchreibeRegister<NVerhandlung::CVerhandlung>(spielstand);
    SaveLogik(spielstand);
    a(m_bFrontendFlag, *CZeitungVelka::GetInstance());
}

void CLogik::LiesDatendateien() {
    m_vTrainingslagerAngebote.clear();
    CTrainingslager::LadeRegionen(m_vTrainingslagerAngebote);
    CWerbepartner::LoadWerbepartnergelder();
}

void CLogik::LadeFortschritt(std::int32_t position, std::int32_t gesamt) {
    const std::int32_t bloecke = gesamt >> 8;
    g_Fortschritt.m_u8Prozent = static_cast<std::uint8_t>(bloecke > 0 ? 50 + (position >> 8) * 50 / bloecke : 100);
    GetSignal()->SendeSignal(Signal::LadeFortschritt, &g_Fortschritt);
    GetLogik()->RufeCallback();
    // The heap grows most while a game loads: its new part goes onto large pages while it is still in the cache.
    NPlattform::HeapAufGrossseiten(NPlattform::GROSSSEITE);
}

void CLogik::LoadGame(CSpielstand* spielstand) {
    LiesDatendateien();
    spielstand->LoadCallback(LadeFortschritt);
    g_Fortschritt.m_ePhase = Phase::Rest;
    if (GetEntwicklerOptionen().m_bPython) CPythonHandler::Instance()->CallFunction("Velka");

    CLeser a(spielstand);
    TextTabellen(a);

    g_Fortschritt.m_ePhase = Phase::Personen;
    Verwaltung<CAngestellte>().LoadSection(spielstand, LadeAngestellten);
    LiesRegister<CSchiedsrichter, CBerater>(spielstand);

    g_Fortschritt.m_ePhase = Phase::Laender;
    LiesRegister<CLand, CCity, CSpielplan, CLiga>(spielstand);
    // Older savegames and a server's game do not hold the leagues' ranking slots.
    if (a.Ok() && (spielstand->IsNetworkPackage() || GetSpielstandVersion() < VERSION_MIT_RUNDENSTAND)) {
        for (CLiga* liga : Verwaltung<CLiga>()) liga->AktualisierePlatzierung(true);
    }
    LiesRegister<CVerband>(spielstand);
    a(GetSpielberichte());

    g_Fortschritt.m_ePhase = Phase::Spieler;
    CSpieler::LadeAlle(spielstand);
    LiesRegister<CSpielerVertrag, CVerletzung>(spielstand);
    if (a.Ok()) ZaehleUeberGelistete<CSpielerVertrag>(VertragsIds);

    g_Fortschritt.m_ePhase = Phase::Termine;
    LiesRegister<CTermine, CTrainingslager>(spielstand);

    g_Fortschritt.m_ePhase = Phase::Vereine;
    LiesRegister<CStadion>(spielstand);
    Verwaltung<CKader>().LoadSection(spielstand, CKader::CreateFromStream);
    LiesRegister<CVerein, CVereinsbestandteileUser, CVereinsgelaende, CInvestmentCompound>(spielstand);
    if (spielstand->IsNetworkPackage() || GetSpielstandVersion() >= kVersionMitMiscCompounds)
        LiesRegister<CMiscCompound>(spielstand);

    g_Fortschritt.m_ePhase = Phase::Pokale;
    CPokal::LoadAlle(spielstand);

    g_Fortschritt.m_ePhase = Phase::Rest;
    CWerbepartner::LoadAlle(spielstand);
    CWerbevertrag::LoadAlle(spielstand);
    LiesRegister<CTrainerVertrag, CWerbeangebot>(spielstand);
    if (a.Ok()) NSpielkern_dll::CBoerse::LoadAlle(spielstand);
    a(*CStatistikManager::Instance());
    LiesRegister<CStadionnamevertrag>(spielstand);
    if (a.Ok()) ErgaenzeUser();
    LiesRegister<CTabelle, CSpielerSperre>(spielstand);
    if (a.Ok())
        ZaehleUeberGelistete<CSpielerSperre>(
            [](const CSpieler& spieler) -> const auto& { return spieler.GetSperren(); });
    a(GetTextTabelle(TextArt::Person));
    CSpielplan::LadeVorlagen();
    LiesRegister<NVerhandlung::CVerhandlung>(spielstand);
    LoadLogik(spielstand);
    // A player keeps the injury that the savegame gives him also where its record is missing: a new injury under its
    // ID would be another player's as well as his, and his healing or leaving would end the other's.
    if (a.Ok()) {
        auto& verletzungen = Verwaltung<CVerletzung>();
        int naechste = verletzungen.GetNaechsteId();
        m_Verletzungen.FuerAlle([&](std::int32_t, std::int32_t verletzung) {
            CRegisterKern::ZaehleUeber(verletzung, naechste);
            if (verletzung != -1 && !verletzungen.MitId(verletzung)) verletzungen.BehalteGenannteId(verletzung);
        });
        verletzungen.SetNaechsteId(naechste);
    }
    if (a.Ok()) ZaehleUeberGenannteIds();
    // A world that is only half there must not be worked on, or shown.
    if (!a.Ok()) return;
    // A client is sent the events that it runs, not the server's queue that answers the bids.
    if (!spielstand->IsNetworkPackage()) CAusschreibung::VerwerfeUnbeantworteteGebote();

    CZornaSignalPacket tag(Signal::Tageswechsel);
    tag.Push(m_Datum.GetJulianisch());
    tag.PackData(1);
    GetSignal()->SendeSignal(Signal::Tageswechsel, tag.GetDaten());

    a(m_bFrontendFlag, *CZeitungVelka::GetInstance());
    // The teams' renown is kept as it was saved: the week works it out anew, and a renown worked out from the world of
    // the load would count what happened since the last week's early, and go on as another game.
    // Whatever the rebuild might draw, a loaded game goes on with the draws it was saved with.
    const CRandom gespeichert = *GetRandom();
    CTransferLogik::Instance()->NachDemLaden();
    *GetRandom() = gespeichert;
    NPlattform::HeapAufGrossseiten();
}

template <class Archiv>
void CLogik::Einstellungen(Archiv& a) {
    SEntwicklerOptionen& entwickler = GetEntwicklerOptionen();
    COptionenWerte& optionen = m_Optionen.Werte();
    std::uint32_t ersterTag = m_Datum2.GetJulianisch();

    // The platform's generator, from which the cup draws, the doping tests and the friendlies draw, travels in the
    // word that the game's generator carries beside its sequence, so that a loaded game draws on where it was saved.
    // The save writes a copy: it only reads the game.
    if constexpr (Archiv::LIEST) {
        a(*GetRandom());
    } else {
        CRandom mitPlattform = *GetRandom();
        mitPlattform.SetBeiwort(NPlattform::RandZustand());
        a(mitPlattform);
    }
    a(m_iZufallswort, m_iAktiverUser, m_iStandardManagerId);
    a(entwickler.m_bPokale, entwickler.m_bMeisterschaften, entwickler.m_bKomplettewelt);
    a(m_u32Einstellungen, m_eStandardLandTyp, ersterTag);
    a(optionen.m_u32Felder, optionen.m_u8Schalter, optionen.m_u8Schalter2, optionen.m_au8Frei);
    a(m_UserDateinamen, m_u8Zaehler2, m_bErsteSaison, m_u8Marktindex1, m_u8Marktindex2);
    if constexpr (Archiv::LIEST) {
        m_Datum2.SetJulianisch(ersterTag);
        if (!a.Strom()->IsNetworkPackage()) NPlattform::srand(GetRandom()->GetBeiwort());
    }
}

template <class Archiv>
void CLogik::Felder(Archiv& a) {
    CSpielstand* const strom = a.Strom();
    const bool paket = strom->IsNetworkPackage();
    std::int32_t naechstePerson = CPerson::GetPersonenzaehler();

    if (!a.Ok()) return;
    if (!paket)
        a(*m_pTransfermarkt);
    else if (Archiv::LIEST)
        m_pTransfermarkt->UnpackData(strom);
    else
        m_pTransfermarkt->PackData(strom);

    a(m_Datum, m_iAutosaveNummer, m_bSpieltagsmenueGeprueft, m_u8Zaehler1, m_Datum3, m_aiSpezialisten, m_Uhrdatum,
      naechstePerson);
    if constexpr (Archiv::LIEST) {
        // The game date is the day of its day number, as every event sets it: a year, month or weekday beside it that
        // named another day would put the season and the calendar's slots on that day until an event moved the date.
        NachTagesnummer(m_Datum);
        // The next person takes this ID, and the game must have room to count on from it.
        a.Pruefe(CRegisterKern::LaesstRaum(naechstePerson));
        CPerson::SetPersonenzaehler(naechstePerson);
        // The game's clock stands at the game's day or after it. One that a savegame set back would hold every event
        // back until it had come round again, a day for every 24 of the clock's steps: it goes on from the game's day.
        if (m_Uhrdatum.GetJulianisch() < m_Datum.GetJulianisch()) m_Uhrdatum = m_Datum;
    }

    if (!a.Ok()) return;
    if (paket)
        a(m_Ereignisse);
    else if (Archiv::LIEST)
        m_Ereignisse.Load2(strom);
    else
        m_Ereignisse.SaveKomplett(strom);
    // The main queue is no manager's: one that named a manager would mark him changed with every event of the world.
    if constexpr (Archiv::LIEST) a.Pruefe(m_Ereignisse.GetUserId() == -1);
    if constexpr (Archiv::LIEST) a.Pruefe(paket || KalenderWieImSpiel(m_Ereignisse, true));

    a(*CTransferLogik::Instance(), m_bTrainerTitelGeaendert);
    if (!paket || m_bTrainerTitelGeaendert) a(m_TrainerTitel);
    // Writing a file brings no client up to date, and reading one keeps what is still to be sent, as it was saved.
    if (paket) m_bTrainerTitelGeaendert = false;

    a(m_vHeutigeSpiele, m_Spitzenspieler, m_Berater, m_Nationalteams, m_EntlassenVon, m_VorgemerkteSpiele);
    Einstellungen(a);
    if constexpr (Archiv::LIEST) {
        if (a.Ok()) CAusschreibung::LoadAlle(strom);
        if (a.Ok()) CFanartikelagentur::LoadAlle(strom);
    } else {
        CAusschreibung::SaveAlle(strom);
        CFanartikelagentur::SaveAlle(strom);
    }
    a(m_Verletzungen);
    // The autosave interval counts from the last autosave, across a save and load as well.
    if (!paket && (!Archiv::LIEST || GetSpielstandVersion() >= kVersionMitLetztemAutosave)) a(m_u32LetzterAutosave);
    // Read by the first season start, which a game saved in its first hours has still to come to; only the server
    // starts a season.
    if (!paket && MitVersion(a, VERSION_MIT_ERSTEN_TITELTRAEGERN)) a(m_pWelt->m_aiErsteTiteltraeger);
    // A job seeker is offered each club once, across a save and load as well; a peer's clubs are kept by the
    // server for its own session.
    if (!paket && MitVersion(a, VERSION_MIT_STARTKAPITAL_UND_BEOBACHTERN)) {
        a(m_vAngeboteneVereine);
        // The sponsors that the world database gives the first teams, read by the first season start like the
        // first title holders.
        if constexpr (Archiv::LIEST) {
            if (a.Ok()) LoadDatenbankSponsoren(strom);
        } else {
            SaveDatenbankSponsoren(strom);
        }
    }
}

void CLogik::SaveLogik(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CLogik::LoadLogik(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    EntferneUnbekannteSpiele(m_vHeutigeSpiele);
    // A calculation that stood in the middle of the day goes on with the day's matches, none other. Only the server
    // runs the calculation, and a peer is not sent it.
    if (!SpielberechnungNurVon(m_vHeutigeSpiele) ||
        (!spielstand->IsNetworkPackage() && !WartenAufDieBerechnung(m_vHeutigeSpiele, m_Ereignisse)))
        spielstand->Beschaedigt();
    // The day's matches are applied with the managers who watch them, whose scouts' orders are then carried out. A
    // match keeps them as they stood when the day was prepared; an older savegame's are found again from the orders.
    if (!spielstand->IsNetworkPackage() && GetSpielstandVersion() < VERSION_MIT_STARTKAPITAL_UND_BEOBACHTERN)
        TrageHeutigeBeobachterEin();
    m_bHeutigeSpieleNachTeam = false;
    for (auto& [tag, spiele] : m_VorgemerkteSpiele) EntferneUnbekannteSpiele(spiele);
    if (!JedesSpielEinmal(m_vHeutigeSpiele, m_VorgemerkteSpiele) || !NurOffeneLigaspieleVorgemerkt(m_VorgemerkteSpiele))
        spielstand->Beschaedigt();
    if (!SpitzenspielerStimmen(m_Spitzenspieler)) spielstand->Beschaedigt();
    if (!spielstand->IsNetworkPackage()) m_Nationalteams.MerkeAlle();
}

void CLogik::MerkeAllesFuerDieClients() {
    for (CZuordnung* zuordnung : {&m_Spitzenspieler, &m_Berater, &m_Nationalteams, &m_EntlassenVon})
        zuordnung->MerkeAlle();
    m_bTrainerTitelGeaendert = true;
}

void CLogik::SchreibeEinstellungen(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Einstellungen(a);
}

void CLogik::LeseEinstellungen(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Einstellungen(a);
}
