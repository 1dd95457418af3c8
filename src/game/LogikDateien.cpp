// Savegame files: loading, their header, the save thread and the autosave.

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/Verhandlung.h"
#include "cups/LigaRelegation.h"
#include "cups/Pokal.h"
#include "cups/international/Europapokale.h"
#include "cups/national/Meisterschaft.h"
#include "economy/Ausschreibung.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "foundation/Log.h"
#include "foundation/PackedData.h"
#include "foundation/Register.h"
#include "game/BefehlsHandler.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Aufstellung.h"
#include "match/Spielbericht.h"
#include "network/Zorna.h"
#include "people/Berater.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "people/Trainer.h"
#include "people/Verletzung.h"
#include "platform/Dateien.h"
#include "platform/Text.h"
#include "spielkern/befehle/UserBefehle.h"
#include "stadium/Compound.h"
#include "stadium/Stadion.h"
#include "stadium/Stadionnamevertrag.h"
#include "teams/NationalTeam.h"
#include "teams/Team.h"
#include "training/Trainingslager.h"
#include "world/City.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Spielplan.h"
#include "world/Tabelle.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>
#include <set>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

using NSpielkern_dll::LoadGame_e;

namespace {

constexpr std::uint32_t kAutosaveDateien = 8;
/// At this difficulty the game is saved every week, whatever the option says.
constexpr std::int32_t kEinstellungMitWochensicherung = 2;

thread_local bool g_bImSpeicherThread = false;

std::string Systempfad(const std::u16string& pfad) { return NPlattform::FreierPfadZumSchreiben(ZuUtf8(pfad)); }

/// Two saves never read the world at the same time, nor write one file at the same time.
std::mutex g_SpeichernSperre;

SSpeicherErgebnis Gescheitert(std::string_view grund, int systemfehler = 0) {
    SSpeicherErgebnis ergebnis;
    ergebnis.m_iSystemfehler = systemfehler;
    const std::string text = systemfehler != 0 ? NPlattform::Fehlertext(systemfehler) : std::string(grund);
    const std::size_t laenge = std::min(text.size(), sizeof ergebnis.m_acGrund - 1);
    std::copy_n(text.data(), laenge, ergebnis.m_acGrund);
    return ergebnis;
}

/// The front end may know a better name for a team than its club's: a national team has no club at all.
std::u16string Gegnername(std::int32_t teamId) {
    const std::u16string nummer = FormatW(u"%d", teamId);
    std::u16string name = nummer;
    GetSignal()->SendeSignal(Signal::Gegnername, &name);
    // The header keeps a name of up to 32767 units: a longer one would be read back as another, so the club's stands.
    if (name != nummer && name.size() <= INT16_MAX) return name;
    const CTeam* const team = GetTeam(teamId);
    return team && team->GetVereinObjekt() ? team->GetVereinObjekt()->GetName() : std::u16string();
}

SSavegameEintrag Kopfeintrag(CUser& user) {
    SSavegameEintrag eintrag;
    eintrag.m_iPersonId = user.GetId();
    CZorna* const zorna = GetLogik()->GetZorna();
    if (const SNetzwerkUser* teilnehmer = zorna->GetUserRecord(zorna->FindNetIdOfUser(user.GetId()))) {
        eintrag.m_strLoginName = AusFeld(teilnehmer->m_acLoginName);
    }
    eintrag.m_wstrNachname = user.GetNachname();
    eintrag.m_wstrVorname = user.GetVorname();

    const CVerein* const verein = user.GetVereinObjekt();
    eintrag.m_iVereinsId = verein ? verein->GetId() : 0;
    if (verein) eintrag.m_wstrVerein = verein->GetName();

    CTeam* const team = user.GetProfis();
    if (!team) return eintrag;
    SNaechstesSpiel spiel;
    team->GetNaechstesSpiel(spiel, false);
    if (spiel.m_iGegnerId != -1) eintrag.m_wstrNaechsterGegner = Gegnername(spiel.m_iGegnerId);
    if (const CLiga* liga = team->GetLigaObjekt()) {
        eintrag.m_u8Platz = static_cast<std::uint8_t>(liga->GetPlatzierung(team->GetId()) + 1);
        eintrag.m_u8Spieltag = static_cast<std::uint8_t>(liga->GetAktuellerSpieltag());
        eintrag.m_wstrLiga = liga->GetName();
    }
    return eintrag;
}

/// Every game is played in a world of clubs: without one there is no game, and a savegame of it none that loads.
bool IstEinSpiel() { return Verwaltung<CVerein>().GetAnzahl() > 0; }

/// Whether `id`, where the record names one, is an object of the registry.
template <class Klasse>
bool Loest(std::int32_t id) {
    return id == -1 || PerId<Klasse>(id);
}

/// Whether `id`, where the record names one, is a squad of the class that `typ`'s squads are: a club's first and
/// second teams are club teams, its youth squads youth squads, and a national squad is neither.
bool LoestAuf(std::int32_t id, KaderTyp typ) {
    const CKader* const kader = PerId<CKader>(id);
    return id == -1 || (kader && kader->GetKaderKlasse() == KlasseVon(typ));
}

} // namespace

namespace {

/// The squad that names the player: his own for a club's squad, or the one that calls him up for a national squad.
std::int32_t KaderDesSpielers(const CSpieler& spieler, const CKader& kader) {
    return kader.GetKaderKlasse() == KaderKlasse::Nationalteam ? spieler.GetNationalteamId() : spieler.GetTeamId();
}

/// Whether the squad `id`, where the player names one, lists him.
bool ListetIhn(const CSpieler& spieler, std::int32_t id) {
    const CKader* const kader = PerId<CKader>(id);
    return id == -1 || (kader && kader->EnthaeltSpieler(spieler.GetId()));
}

/// Whether the contract `id` that the player names is not another player's: one that names no player is his who
/// holds it. A contract that has gone missing is given anew where the game needs one.
bool IstSeiner(const CSpieler& spieler, std::int32_t id) {
    const CSpielerVertrag* const vertrag = id == -1 ? nullptr : Finde<CSpielerVertrag>(id);
    return !vertrag || (vertrag->GetId() == id && IstEinsVon(vertrag->GetSpielerId(), -1, spieler.GetId()));
}

/// Whether the talks that the player names are about him. Talks that have ended may leave their ID behind, naming
/// none; talks about another player would keep him in talks for good, as they end without knowing him.
bool SeineVerhandlung(const CSpieler& spieler) {
    const NVerhandlung::CVerhandlung* const verhandlung =
        PerId<NVerhandlung::CVerhandlung>(spieler.GetVerhandlungsId());
    return !verhandlung || static_cast<std::int32_t>(verhandlung->GetDaten()->spieler) == spieler.GetId();
}

/// What a player names that is not there, not of its class, or does not name him back.
std::string SpielerFehler(const CSpieler& spieler) {
    for (const std::int32_t sperre : spieler.GetSperren())
        if (!NichtPerPlatz<CSpielerSperre>(sperre)) return Format("player %d: suspension %d", spieler.GetId(), sperre);
    // A player's own squad is one of his club's: a national squad only calls him up. Each lists him, and he is in no
    // other squad than these two.
    const CKader* const kader = PerId<CKader>(spieler.GetTeamId());
    const bool eigener = spieler.GetTeamId() == -1 || (kader && kader->GetKaderKlasse() != KaderKlasse::Nationalteam);
    if (!eigener || !LoestAuf(spieler.GetNationalteamId(), KaderTyp::Nationalteam) ||
        !ListetIhn(spieler, spieler.GetTeamId()) || !ListetIhn(spieler, spieler.GetNationalteamId()))
        return Format("player %d: squad %d / %d", spieler.GetId(), spieler.GetTeamId(), spieler.GetNationalteamId());
    // A contract pays the player that it names, and his club knows him by it.
    if (!IstSeiner(spieler, spieler.GetVertragHauptId()) || !IstSeiner(spieler, spieler.GetVertragLeiheId()) ||
        !IstSeiner(spieler, spieler.GetVertragNachfolgeId()))
        return Format("player %d: contracts %d / %d / %d", spieler.GetId(), spieler.GetVertragHauptId(),
                      spieler.GetVertragLeiheId(), spieler.GetVertragNachfolgeId());
    if (!SeineVerhandlung(spieler))
        return Format("player %d: negotiation %d", spieler.GetId(), spieler.GetVerhandlungsId());
    // His country picks him for its national teams and counts him as its own.
    if (!NichtPerPlatz<CLand>(spieler.GetLandId()))
        return Format("player %d: country %d", spieler.GetId(), spieler.GetLandId());
    return {};
}

/// Talks are about a player, from the team that has him to the team that wants him.
std::string VerhandlungsFehler(const NVerhandlung::CVerhandlung& verhandlung) {
    const NVerhandlung::SVerhandlungsdaten& daten = *verhandlung.GetDaten();
    if (!NichtPerPlatz<CSpieler>(static_cast<std::int32_t>(daten.spieler)) ||
        !NichtPerPlatz<CTeam>(daten.abgebendesTeam) || !NichtPerPlatz<CTeam>(daten.aufnehmendesTeam))
        return Format("negotiation %d: player %d, teams %d / %d", verhandlung.GetId(),
                      static_cast<std::int32_t>(daten.spieler), daten.abgebendesTeam, daten.aufnehmendesTeam);
    return {};
}

std::string FalscherSpielerVerweis() {
    // A suspension is one player's, listed once: each who listed it would count it down, have the sports court merge
    // his others into it and take it away when he leaves, and each listing would bar him once more. One that has gone
    // is passed over where it is asked for.
    // So is a contract, held in one place: the main, loan or follow-up contract of one player that another, or he
    // in another place, also held would go with the other's departure, or be ended and then taken up.
    std::vector<std::int32_t> sperren, vertraege;
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
        if (std::string verweis = SpielerFehler(*spieler); !verweis.empty()) return verweis;
        for (const std::int32_t sperre : spieler->GetSperren())
            if (PerId<CSpielerSperre>(sperre)) sperren.push_back(sperre);
        for (const std::int32_t vertrag :
             {spieler->GetVertragHauptId(), spieler->GetVertragLeiheId(), spieler->GetVertragNachfolgeId()})
            if (vertrag != -1 && PerId<CSpielerVertrag>(vertrag)) vertraege.push_back(vertrag);
    }
    std::ranges::sort(sperren);
    if (const auto zweimal = std::ranges::adjacent_find(sperren); zweimal != sperren.end())
        return Format("suspension %d: listed twice", *zweimal);
    std::ranges::sort(vertraege);
    if (const auto zweimal = std::ranges::adjacent_find(vertraege); zweimal != vertraege.end())
        return Format("contract %d: held twice", *zweimal);
    for (const NVerhandlung::CVerhandlung* verhandlung : Verwaltung<NVerhandlung::CVerhandlung>())
        if (std::string verweis = VerhandlungsFehler(*verhandlung); !verweis.empty()) return verweis;
    return {};
}

/// A national squad plays for a country of the world, which names it as its squad of that kind; a country names no
/// other's. A squad without its country would call nobody up and play nowhere, and two of one kind would call the
/// same players up, each into both squads.
std::string NationalkaderFehler(const CKader& kader) {
    const auto* const national = AlsKlasse<const CNationalTeam>(&kader);
    if (!national) return {};
    const CLand* const land = PerId<CLand>(national->GetLandId());
    if (!land || land->GetNationalTeam(national->GetKaderTyp()) != national)
        return Format("national squad %d: country %d", national->GetId(), national->GetLandId());
    // Its next home match is played, and its crowd counted, at the ground that it names.
    if (!NichtPerPlatz<CStadion>(national->GetStadionId()))
        return Format("national squad %d: ground %d", national->GetId(), national->GetStadionId());
    return {};
}

std::string NationalteamsFehler(const CLand& land) {
    for (const int id : land.GetNationalteamIds()) {
        const CTeam* const team = Finde<CTeam>(id);
        const auto* const national = team && team->GetId() == id ? AlsKlasse<const CNationalTeam>(team) : nullptr;
        if (team && (!national || national->GetLandId() != land.GetId()))
            return Format("country %d: national squad %d", land.GetId(), id);
    }
    return {};
}

std::string FalscherLandesverweis() {
    for (const CKader* kader : Verwaltung<CKader>())
        if (std::string verweis = NationalkaderFehler(*kader); !verweis.empty()) return verweis;
    for (const CLand* land : Verwaltung<CLand>())
        if (std::string verweis = NationalteamsFehler(*land); !verweis.empty()) return verweis;
    return {};
}

/// What a squad or a team names that is not there or does not name it back: its club, its players, its league and
/// its coach.
std::string KaderFehler(const CKader& kader) {
    const std::int32_t id = kader.GetId();
    const CVerein* const verein = PerId<CVerein>(kader.GetVereinId());
    // A club names the squad in the place of its own kind: a first team whose record makes it the amateurs would be
    // played as those, while its club still plays it as its first team.
    const auto platz = [&kader](KaderTyp typ, std::int32_t kaderId) {
        return kader.GetKaderTyp() == typ && kaderId == kader.GetId();
    };
    const bool vereinNenntIhn = !verein || platz(KaderTyp::Profis, verein->GetProfisId()) ||
                                platz(KaderTyp::Amateure, verein->GetAmateureId()) ||
                                platz(KaderTyp::AJugend, verein->GetAJugendId()) ||
                                platz(KaderTyp::BJugend, verein->GetBJugendId());
    const CTeam* team = CTeam::Aus(const_cast<CKader*>(&kader));
    const CLiga* const liga = team ? PerId<CLiga>(team->GetLigaId()) : nullptr;
    if (!Loest<CVerein>(kader.GetVereinId()) || !vereinNenntIhn || (team && !Loest<CLiga>(team->GetLigaId())) ||
        (liga && !Enthaelt(liga->GetTeamIds(), id)))
        return Format("squad %d: club %d, league %d", id, kader.GetVereinId(), team ? team->GetLigaId() : -1);
    for (const int spielerId : kader.SpielerIds()) {
        const CSpieler* const spieler = PerId<CSpieler>(spielerId);
        if (spieler && KaderDesSpielers(*spieler, kader) != id) return Format("squad %d: player %d", id, spielerId);
    }
    // A squad lists each of its players once: one listed twice stays listed when he leaves, and plays on for it.
    std::vector<int> ids = kader.SpielerIds();
    std::ranges::sort(ids);
    if (const auto zweimal = std::ranges::adjacent_find(ids); zweimal != ids.end())
        return Format("squad %d: player %d listed twice", id, *zweimal);
    // Last season's league sets the team's goals, budgets and cup seeding, its captain loses heart when he is
    // replaced, and its sponsors' contracts pay it: found by its place among the others, each would be another's.
    if (team) {
        const bool vertraegePerId =
            std::ranges::all_of(std::array{team->GetHauptsponsorVertragId(), team->GetNebensponsorVertrag1Id(),
                                           team->GetNebensponsorVertrag2Id(), team->GetAusruesterVertragId(),
                                           team->GetBandenwerbungVertragId()},
                                [](int vertrag) { return NichtPerPlatz<CWerbevertrag>(vertrag); });
        if (!NichtPerPlatz<CLiga>(team->GetLigaIdVorsaison()) || !NichtPerPlatz<CSpieler>(team->GetKapitaenId()) ||
            !vertraegePerId)
            return Format("team %d: last season's league %d, captain %d or sponsors", id, team->GetLigaIdVorsaison(),
                          team->GetKapitaenId());
    }
    // A club team's captain and council are its own players, named by their IDs, each on one seat: another club's
    // player, or whoever stands at a place among the players, would be made captain again, promised to stay, and lose
    // heart when replaced, and a seat held twice would stay held after he left. A national squad keeps its captain
    // when he is not called up again.
    if (team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam) {
        const auto fremd = [&kader](std::int32_t spielerId) {
            return !NichtPerPlatz<CSpieler>(spielerId) ||
                   (PerId<CSpieler>(spielerId) && !kader.EnthaeltSpieler(spielerId));
        };
        std::array<std::int32_t, 3> rat{};
        for (std::uint8_t sitz = 0; sitz < rat.size(); ++sitz) rat[sitz] = team->GetMannschaftsratId(sitz);
        const bool doppelt = std::ranges::any_of(
            rat, [&rat](std::int32_t spielerId) { return spielerId != -1 && std::ranges::count(rat, spielerId) > 1; });
        if (fremd(team->GetKapitaenId()) || std::ranges::any_of(rat, fremd) || doppelt)
            return Format("team %d: captain %d, council %d / %d / %d", id, team->GetKapitaenId(), rat[0], rat[1],
                          rat[2]);
    }
    // A team and its coach name each other; a team without one finds a new one.
    const CTrainer* const trainer =
        team && team->GetTrainerId() != -1 ? Finde<CTrainer>(team->GetTrainerId()) : nullptr;
    if (trainer && (trainer->GetId() != team->GetTrainerId() || trainer->GetTeamId() != id))
        return Format("team %d: coach %d", id, team->GetTrainerId());
    // A team's friendlies are matches that it plays: each is booked for the two teams that play it.
    const auto spieltEsNicht = [id](const SSpielTermin& termin) {
        return termin.m_iHeimId != id && termin.m_iGastId != id;
    };
    if (team && std::ranges::any_of(team->GetFreundschaftsspiele(), spieltEsNicht))
        return Format("team %d: a friendly of other teams", id);
    // The next league match, the friendlies and the players planned to come name teams, a league and players by their
    // IDs: named by a small number, each would be whatever stands at that place among the others, the next opponent
    // asked for and shown, or a player counted in the squad that its analysis plans.
    if (team) {
        const SNaechstesSpiel& naechstes = team->GetGespeichertesNaechstesSpiel();
        const bool naechstesPerId =
            naechstes.m_eKlasse == SpielKlasse::Keine ||
            (NichtPerPlatz<CTeam>(naechstes.m_iGegnerId) && NichtPerPlatz<CLiga>(naechstes.m_iWettbewerbId) &&
             NichtPerPlatz<CPokal>(naechstes.m_iWettbewerbId));
        const auto gegnerPerId = [](const SSpielTermin& termin) {
            return NichtPerPlatz<CTeam>(termin.m_iHeimId) && NichtPerPlatz<CTeam>(termin.m_iGastId);
        };
        const auto spielerPerId = [](const std::vector<int>& ids) {
            return std::ranges::all_of(ids, [](int spielerId) { return NichtPerPlatz<CSpieler>(spielerId); });
        };
        if (!naechstesPerId || !std::ranges::all_of(team->GetFreundschaftsspiele(), gegnerPerId) ||
            !spielerPerId(team->GetNeuzugaenge()) || !spielerPerId(team->GetTransferkandidaten()))
            return Format("team %d: next match against %d in %d, a friendly's team or a planned player", id,
                          naechstes.m_iGegnerId, naechstes.m_iWettbewerbId);
    }
    return {};
}

std::string TrainerFehler(const CAngestellte& angestellter) {
    const CTrainer* const trainer = AlsKlasse<CTrainer>(const_cast<CAngestellte*>(&angestellter));
    const CTeam* const team = trainer && trainer->GetTeamId() != -1 ? Finde<CTeam>(trainer->GetTeamId()) : nullptr;
    if (team && (team->GetId() != trainer->GetTeamId() || team->GetTrainerId() != trainer->GetId()))
        return Format("coach %d: team %d", trainer->GetId(), trainer->GetTeamId());
    // A member of staff is paid by the club and hired from the market of the country that he names, and a coach
    // holds the contract that he names: found by its place among the others, each would be another's.
    if (!NichtPerPlatz<CVerein>(angestellter.GetVereinId()) || !NichtPerPlatz<CLand>(angestellter.GetLandId()) ||
        (trainer && !NichtPerPlatz<CTrainerVertrag>(trainer->GetVertragId())))
        return Format("staff %d: club %d, country %d, contract %d", angestellter.GetId(), angestellter.GetVereinId(),
                      angestellter.GetLandId(), trainer ? trainer->GetVertragId() : -1);
    return {};
}

std::string FalscherKaderVerweis() {
    for (const CKader* kader : Verwaltung<CKader>())
        if (std::string verweis = KaderFehler(*kader); !verweis.empty()) return verweis;
    if (std::string verweis = FalscherLandesverweis(); !verweis.empty()) return verweis;
    for (const CAngestellte* angestellter : Verwaltung<CAngestellte>())
        if (std::string verweis = TrainerFehler(*angestellter); !verweis.empty()) return verweis;
    return {};
}

/// A line-up that names a player by his place among the players: a team's eleven or bench (a match's line-ups and
/// grades are FalscherSpielverweis's). Whoever stands at that place would play, another club's player as likely as not.
std::string AufstellungsFehler(const CKader& kader) {
    const auto perPlatz = [](std::int32_t id) { return !NichtPerPlatz<CSpieler>(id); };
    const CTeam* const team = CTeam::Aus(const_cast<CKader*>(&kader));
    if (!team) return {};
    const CAufstellung& aufstellung = *team->GetAufstellungObjekt();
    for (const std::span<const int> plaetze :
         {std::span<const int>(aufstellung.Startelf()), std::span<const int>(aufstellung.Bank())})
        if (const auto platz = std::ranges::find_if(plaetze, perPlatz); platz != plaetze.end())
            return Format("team %d: line-up player %d", team->GetId(), *platz);
    return {};
}

/// A league plays its own club teams, and each of them plays in no other league.
std::string LigaFehler(const CLiga& liga) {
    const std::vector<int>& teams = liga.GetTeamIds();
    for (auto stelle = teams.begin(); stelle != teams.end(); ++stelle) {
        // A team listed twice would take two slots of the season's table and play itself.
        const CTeam* const team = PerId<CTeam>(*stelle);
        if (!team || team->GetKaderKlasse() != KaderKlasse::Vereinsteam || team->GetLigaId() != liga.GetId() ||
            std::find(teams.begin(), stelle, *stelle) != stelle)
            return Format("league %d: team %d", liga.GetId(), *stelle);
    }
    // The league plays, ranks and promotes by what these name: found by its place among the others, each would be
    // another league's plan, table, country or play-off, which the league's season set-up and end would take over.
    const auto& tabellen = liga.GetTabellenIds();
    if (!NichtPerPlatz<CSpielplan>(liga.GetSpielplanId()) ||
        !std::ranges::all_of(tabellen, [](int id) { return NichtPerPlatz<CTabelle>(id); }) ||
        !NichtPerPlatz<CPokal>(liga.GetRelegationId()))
        return Format("league %d: plan %d, tables %d / %d / %d, play-off %d", liga.GetId(), liga.GetSpielplanId(),
                      tabellen[0], tabellen[1], tabellen[2], liga.GetRelegationId());
    if (!NichtPerPlatz<CLand>(liga.GetLandId()) || !NichtPerPlatz<CLiga>(liga.GetUebergeordneteLigaId()) ||
        !NichtPerPlatz<CLiga>(liga.GetPartnerLigaId()))
        return Format("league %d: country %d, leagues %d / %d", liga.GetId(), liga.GetLandId(),
                      liga.GetUebergeordneteLigaId(), liga.GetPartnerLigaId());
    // A plan is one league's: another's season set-up would make it anew for its own teams.
    const CSpielplan* const plan = PerId<CSpielplan>(liga.GetSpielplanId());
    if (plan && plan->GetLigaId() != liga.GetId())
        return Format("league %d: plan %d of league %d", liga.GetId(), plan->GetId(), plan->GetLigaId());
    // The matches of its matchday are its own league matches, each once: the matchday's end enters each of them into
    // the league's all-time table and its team of the matchday, and the evening gives its managers their interviews.
    // Those of a season gone have left the store.
    const std::vector<int>& spiele = liga.GetSpielberichtIds();
    for (auto stelle = spiele.begin(); stelle != spiele.end(); ++stelle) {
        const CSpielbericht* const spiel = Finde<CSpielbericht>(*stelle);
        const bool fremd = spiel && (spiel->GetArt() != SpielTyp::Liga || spiel->GetWettbewerbId() != liga.GetId());
        if (fremd || std::find(spiele.begin(), stelle, *stelle) != stelle)
            return Format("league %d: match of the matchday %d", liga.GetId(), *stelle);
    }
    // While a matchday is open its matches carry its number, and the league counts the pairings of it that are
    // settled, up to the number that the plan gives the matchday: more would never come to the number that closes it,
    // so that the league played the same matchday again and again. Between matchdays the count stands as the last
    // one left it, and the next matchday starts it again from none.
    const int spieltag = liga.GetAktuellerSpieltag();
    const bool offen = std::ranges::any_of(spiele, [&](int id) {
        const CSpielbericht* const spiel = Finde<CSpielbericht>(id);
        return spiel && spiel->GetRunde() == spieltag;
    });
    if (offen && liga.GetErledigtePaarungen() > liga.GetGezaehltePaarungen(spieltag))
        return Format("league %d: %d settled pairings of matchday %d", liga.GetId(), liga.GetErledigtePaarungen(),
                      spieltag);
    // Nor fewer than it has settled: its rest days, counted as it begins, and its matches of the days gone, each
    // counted as it was played. Short of them the count never came to the number either, and the matchday stayed
    // open for good.
    if (offen && liga.GetErledigtePaarungen() < liga.GetSchonErledigtePaarungen())
        return Format("league %d: %d settled pairings of matchday %d", liga.GetId(), liga.GetErledigtePaarungen(),
                      spieltag);
    return {};
}

/// A country's pending moves are carried out at the season end as they stand, the teams of its drawn ranking and of
/// its qualification entries are entered into international cups, and what it names of its own is taken as named.
std::string LandFehler(const CLand& land) {
    // Players, national teams and stadiums find their country by its type: a second country of one type, or one of
    // none, would have another country take what is its own.
    const int typ = Zahl(land.GetTyp());
    if (typ < 1 || typ > ANZAHL_LAENDERTYPEN || CLand::GetLandByTyp(land.GetTyp()) != &land)
        return Format("country %d: type %d", land.GetId(), typ);
    if (!land.SindLigawechselMoeglich()) return Format("country %d: league moves", land.GetId());
    if (!land.IstGelosteRanglisteMoeglich()) return Format("country %d: drawn ranking", land.GetId());
    if (!land.SindQualifikationenMoeglich()) return Format("country %d: teams for the cups", land.GetId());
    if (!land.NenntAllesPerId()) return Format("country %d: stadiums, staff, agents or sponsors", land.GetId());
    return {};
}

/// A club's squads are its own, each of the kind of its place: a first team named where the amateurs or a youth squad
/// stand would be played, promoted and paid as that squad, and the squad's own kind would make it the other.
std::string VereinsFehler(const CVerein& verein) {
    const auto seiner = [&verein](std::int32_t id, KaderTyp typ) {
        const CKader* const kader = id == -1 ? nullptr : PerId<CKader>(id);
        return LoestAuf(id, typ) &&
               (id == -1 || (kader->GetVereinId() == verein.GetId() && kader->GetKaderTyp() == typ));
    };
    // A club belongs to the country, plays at the stadiums, keeps the grounds and compounds, and treats and talks to
    // the players that it names: found by its place among the others, each would be another's, whose country would
    // list the club, whose stadium would take its crowds and whose player its physio and psychologist would treat.
    const bool anlagenPerId = NichtPerPlatz<CStadion>(verein.GetStadionId()) &&
                              NichtPerPlatz<CStadion>(verein.GetHeldenStadionId()) &&
                              NichtPerPlatz<CStadion>(verein.GetAmateurStadionId()) &&
                              NichtPerPlatz<CVereinsgelaende>(verein.GetVereinsgelaendeId()) &&
                              NichtPerPlatz<CInvestmentCompound>(verein.GetInvestmentCompoundId()) &&
                              NichtPerPlatz<CMiscCompound>(verein.GetMiscCompoundId());
    if (!NichtPerPlatz<CLand>(verein.GetLandId()) || !anlagenPerId ||
        !NichtPerPlatz<CSpieler>(verein.GetPhysioRehaMit()) ||
        !NichtPerPlatz<CSpieler>(verein.GetPsychoEinzelgespraechMit()))
        return Format("club %d: country %d, stadium %d, grounds, compounds or players in care", verein.GetId(),
                      verein.GetLandId(), verein.GetStadionId());
    // A manager runs the club that names him, and it names no other.
    const CUser* const user = verein.GetUserId() == -1 ? nullptr : verein.GetUserObjekt();
    if (!seiner(verein.GetProfisId(), KaderTyp::Profis) || !seiner(verein.GetAmateureId(), KaderTyp::Amateure) ||
        !seiner(verein.GetAJugendId(), KaderTyp::AJugend) || !seiner(verein.GetBJugendId(), KaderTyp::BJugend))
        return Format("club %d: squads %d / %d / %d / %d", verein.GetId(), verein.GetProfisId(), verein.GetAmateureId(),
                      verein.GetAJugendId(), verein.GetBJugendId());
    if (verein.GetUserId() != -1 &&
        (!user || user->GetId() != verein.GetUserId() || user->GetVereinId() != verein.GetId()))
        return Format("club %d: manager %d", verein.GetId(), verein.GetUserId());
    // A manager takes only a club of a country, whose titles, money and staff are that country's.
    if (verein.GetUserId() != -1 && !PerId<CLand>(verein.GetLandId()))
        return Format("club %d: manager %d without a country", verein.GetId(), verein.GetUserId());
    // The club pays, and is run by, the staff on its posts and lists; its fans hold a grudge against the rival and
    // keep friends with the club that it names; its name is its city's: found by its place among the others, each
    // would be another club's or another's.
    const auto& listen = verein.GetAngestelltenlisten();
    const bool personalPerId =
        std::ranges::all_of(verein.GetAngestelltenposten(),
                            [](const auto& posten) { return NichtPerPlatz<CAngestellte>(posten.second); }) &&
        std::ranges::all_of(listen, [](const std::vector<std::int32_t>& liste) {
            return std::ranges::all_of(liste, [](std::int32_t id) { return NichtPerPlatz<CAngestellte>(id); });
        });
    const IFans* const fans = verein.GetFans();
    if (!personalPerId ||
        (fans &&
         (!NichtPerPlatz<CVerein>(fans->GetErzRivale()) || !NichtPerPlatz<CVerein>(fans->GetFanFreundschaft()))) ||
        !NichtPerPlatz<CCity>(verein.GetCityId()))
        return Format("club %d: staff, rival, friends or city", verein.GetId());
    // The grounds and compounds that the club names are its own, made for it with the club: another's would book
    // their building to that club and report it there, and the grounds would train and tell that club's men.
    const auto* const gelaende = PerId<CVereinsgelaende>(verein.GetVereinsgelaendeId());
    const auto* const invest = PerId<CInvestmentCompound>(verein.GetInvestmentCompoundId());
    const auto* const sonstige = PerId<CMiscCompound>(verein.GetMiscCompoundId());
    if ((gelaende && gelaende->GetVereinsId() != verein.GetId()) ||
        (invest && invest->GetVereinsId() != verein.GetId()) ||
        (sonstige && sonstige->GetVereinsId() != verein.GetId()))
        return Format("club %d: grounds %d or compounds %d / %d of another club", verein.GetId(),
                      verein.GetVereinsgelaendeId(), verein.GetInvestmentCompoundId(), verein.GetMiscCompoundId());
    // A post is held by a member of its type who works for the club, as the club hires him for it: one of another
    // type is no holder whom the club can let go, and it stays his for good; one who works for another club would be
    // paid by both and run both clubs' posts, and the other's dismissal would put him on the market while the club
    // still held him.
    for (const auto& [typ, id] : verein.GetAngestelltenposten()) {
        const CAngestellte* const angestellter = PerId<CAngestellte>(id);
        if (angestellter &&
            (angestellter->GetAngestellterTyp() != typ || angestellter->GetVereinId() != verein.GetId()))
            return Format("club %d: post %d held by staff member %d", verein.GetId(), Zahl(typ), id);
    }
    // The club's owner is a manager, named by his ID: found by his place among the managers, he would be another,
    // who would be told of the club's coach and run it as his own.
    const std::int32_t besitzerId = verein.GetVereinsBesitzer();
    const CUser* const besitzer = besitzerId == -1 ? nullptr : GetUser(besitzerId);
    if (besitzer && besitzer->GetId() != besitzerId) return Format("club %d: owner %d", verein.GetId(), besitzerId);
    // The parts a club has for its manager are its own: another club's would keep both clubs' books in one, and
    // leave with the first of them that went back to the computer.
    const CVereinsbestandteileUser* const teile =
        PerId<CVereinsbestandteileUser>(verein.GetVereinsbestandteileUserId());
    if (teile && teile->GetVereinId() != verein.GetId())
        return Format("club %d: manager's parts %d", verein.GetId(), verein.GetVereinsbestandteileUserId());
    return {};
}

/// An instalment is owed to the club that sold the player, which is paid it at each season start: one owed to no club
/// of the world was paid out and never received. Asked of a whole game, which holds every club.
std::string RatenFehler(const CVerein& verein) {
    for (const SRatenzahlung& rate : verein.GetRatenzahlungen())
        if (!PerId<CVerein>(rate.m_iVereinId))
            return Format("club %d: instalment to club %d", verein.GetId(), rate.m_iVereinId);
    return {};
}

std::string UserFehler(const CUser& user) {
    const CVerein* const verein = PerId<CVerein>(user.GetVereinId());
    if (!Loest<CVerein>(user.GetVereinId()) || (verein && verein->GetUserId() != user.GetId()) ||
        (user.HatBesitzverein() && !user.GetBesitzvereinObjekt()))
        return Format("manager %d: club %d", user.GetId(), user.GetVereinId());
    // A manager keeps a calendar of his own, which names him: through another's, his appointments would plan their
    // events in the other's queue, and a cancelled one would take an event of the other's away.
    const CTermine* const kalender = user.GetTermineObjekt();
    if (kalender && (kalender->GetId() != user.m_iTermineId || kalender->GetUserId() != user.GetId()))
        return Format("manager %d: calendar %d", user.GetId(), user.m_iTermineId);
    if (kalender && !kalender->NenntNurSeineEreignisse())
        return Format("manager %d: events of calendar %d", user.GetId(), user.m_iTermineId);
    // The president asks after the player whom he suggested, and takes the board's trust if he did not play: found by
    // his place among the players, he would be another club's.
    if (!NichtPerPlatz<CSpieler>(user.m_PraesiAktivitaeten.GetVorschlagSpielerId()))
        return Format("manager %d: suggested player %d", user.GetId(),
                      user.m_PraesiAktivitaeten.GetVorschlagSpielerId());
    // The players that an owner watches or notes for his club are looked up by what his lists hold, and the stadium
    // that he has had built by its ID: found by its place among the others, each would be another, whom the weekly
    // settlement tells of the enquiry and measures against his club's money, or another stadium to complete as his.
    const NSpielkern_dll::CEigenerVerein& eigener = user.m_EigenerVerein;
    for (const SBeobachtung& beobachtung : eigener.GetBeobachtungsliste())
        if (!NichtPerPlatz<CSpieler>(beobachtung.iSpielerId))
            return Format("manager %d: watched player %d", user.GetId(), beobachtung.iSpielerId);
    for (const std::int32_t spielerId : eigener.GetSpielerIds())
        if (!NichtPerPlatz<CSpieler>(spielerId)) return Format("manager %d: noted player %d", user.GetId(), spielerId);
    if (!NichtPerPlatz<CStadion>(user.GetNeuesStadionId()))
        return Format("manager %d: new stadium %d", user.GetId(), user.GetNeuesStadionId());
    return {};
}

/// A stadium, its naming contract and the sponsors' contracts and offers pay, and are paid by, the club, the team and
/// the sponsor that they name: found by its place among the others, each would be another's, which would book the
/// money.
std::string StadionFehler(const CStadion& stadion) {
    if (!NichtPerPlatz<CVerein>(stadion.GetVereinsId()) ||
        !NichtPerPlatz<CStadionnamevertrag>(stadion.GetNamensvertragId()))
        return Format("stadium %d: club %d, naming contract %d", stadion.GetId(), stadion.GetVereinsId(),
                      stadion.GetNamensvertragId());
    return {};
}

std::string NamensvertragsFehler(const CStadionnamevertrag& vertrag) {
    if (!NichtPerPlatz<CVerein>(vertrag.GetVereinsId()))
        return Format("naming contract %d: club %d", vertrag.GetId(), vertrag.GetVereinsId());
    return {};
}

std::string WerbevertragsFehler(const CWerbevertrag& vertrag) {
    if (!NichtPerPlatz<CTeam>(vertrag.GetTeamId()) || !NichtPerPlatz<CWerbepartner>(vertrag.GetWerbepartnerId()))
        return Format("sponsor's contract %d: team %d, sponsor %d", vertrag.GetId(), vertrag.GetTeamId(),
                      vertrag.GetWerbepartnerId());
    return {};
}

std::string WerbeangebotsFehler(const CWerbeangebot& angebot) {
    if (!NichtPerPlatz<CTeam>(angebot.GetTeamId()) || !NichtPerPlatz<CWerbepartner>(angebot.GetWerbepartnerId()))
        return Format("sponsor's offer %d: team %d, sponsor %d", angebot.GetId(), angebot.GetTeamId(),
                      angebot.GetWerbepartnerId());
    return {};
}

/// A sponsor is listed with the country of its record, and agencies leave with their country's season start: a country
/// named by its place among the countries would list it with whichever stood there, and keep an agency for good.
std::string WerbepartnerFehler(const CWerbepartner& partner) {
    if (!NichtPerPlatz<CLand>(partner.GetLandId()))
        return Format("sponsor %d: country %d", partner.GetId(), partner.GetLandId());
    return {};
}

std::string FalscherVermarktungsverweis() {
    for (const CStadion* stadion : Verwaltung<CStadion>())
        if (std::string verweis = StadionFehler(*stadion); !verweis.empty()) return verweis;
    for (const CStadionnamevertrag* vertrag : Verwaltung<CStadionnamevertrag>())
        if (std::string verweis = NamensvertragsFehler(*vertrag); !verweis.empty()) return verweis;
    for (const CWerbevertrag* vertrag : Verwaltung<CWerbevertrag>())
        if (std::string verweis = WerbevertragsFehler(*vertrag); !verweis.empty()) return verweis;
    for (const CWerbeangebot* angebot : Verwaltung<CWerbeangebot>())
        if (std::string verweis = WerbeangebotsFehler(*angebot); !verweis.empty()) return verweis;
    for (const CWerbepartner* partner : Verwaltung<CWerbepartner>())
        if (std::string verweis = WerbepartnerFehler(*partner); !verweis.empty()) return verweis;
    return {};
}

/// A training camp is the stay of the team that it names: found by its place among the squads, its start and end
/// would mail that team's manager and change that team's mood, form and fitness.
std::string TrainingslagerFehler(const CTrainingslager& lager) {
    if (!NichtPerPlatz<CTeam>(lager.GetTeamId()))
        return Format("training camp %d: team %d", lager.GetId(), lager.GetTeamId());
    return {};
}

/// A manager's contract is his, with the team that it names: found by its place among the others, the team would be
/// another's, whose goals the contract takes at each season start and which the front end shows as his, and the
/// manager another member of staff.
std::string TrainervertragsFehler(const CTrainerVertrag& vertrag) {
    if (!NichtPerPlatz<CTeam>(vertrag.GetTeamId()) || !NichtPerPlatz<CTrainer>(vertrag.GetTrainerId()))
        return Format("manager's contract %d: team %d, manager %d", vertrag.GetId(), vertrag.GetTeamId(),
                      vertrag.GetTrainerId());
    return {};
}

/// A player's contract is with the team that it names, and a transfer's fees go to the club that sold him: found by
/// its place among the others, the team would be another's, whose club pays the wages and collects the loan's price,
/// and the seller another club, which the fees and the add-on payment would go to.
std::string SpielervertragsFehler(const CSpielerVertrag& vertrag) {
    if (!NichtPerPlatz<CSpieler>(vertrag.GetSpielerId()) || !NichtPerPlatz<CTeam>(vertrag.GetTeamId()) ||
        !NichtPerPlatz<CVerein>(vertrag.GetAlterVerein()))
        return Format("player's contract %d: player %d, team %d, former club %d", vertrag.GetId(),
                      vertrag.GetSpielerId(), vertrag.GetTeamId(), vertrag.GetAlterVerein());
    return {};
}

/// An injury begins on a day of the game: one that begins later would keep its player out until its weeks have
/// passed from that day.
std::string VerletzungsFehler(const CVerletzung& verletzung) {
    if (verletzung.GetBeginn().GetJulianisch() > Heute().GetJulianisch())
        return Format("injury %d: begins after today", verletzung.GetId());
    return {};
}

/// What the game did last, and keeps the day of, is done on a day of the game: a later day would hold it back. A
/// club's week processed later settles no month until that day's month has passed, a manager's team talk held later
/// none until a fortnight after it, a president's grant or share made later none for that day's season, a member of
/// staff's change of task made later keeps him from counting as long enough on his job, and an injury ended later
/// keeps a player from looking at the bench that he sits on.
std::string SpaeterAlsHeute() {
    const std::int64_t heute = Heute().GetJulianisch();
    const auto spaeter = [heute](std::int64_t tag) { return tag > heute; };
    for (const CVerein* verein : Verwaltung<CVerein>())
        if (spaeter(verein->GetLetzteWoche())) return Format("club %d: week processed after today", verein->GetId());
    for (const CVereinsbestandteileUser* teile : Verwaltung<CVereinsbestandteileUser>())
        if (spaeter(teile->GetLetzterZuschusstag()) || spaeter(teile->GetFinanztag()))
            return Format("manager's parts %d: president's money given after today", teile->GetId());
    for (const CUser* user : AlleUser())
        if (spaeter(user->m_datLetzteAnsprache.GetJulianisch()))
            return Format("manager %d: team talk after today", user->GetId());
    for (const CAngestellte* angestellter : Verwaltung<CAngestellte>())
        if (spaeter(angestellter->GetLetzteAufgabenaenderung()))
            return Format("staff %d: task changed after today", angestellter->GetId());
    for (const CSpieler* spieler : Verwaltung<CSpieler>())
        if (spaeter(spieler->GetDatumEndeLetzterVerletzung()))
            return Format("player %d: injury ended after today", spieler->GetId());
    return {};
}

/// The first of the reasons that returns one.
template <class... Gruende>
std::string Erster(Gruende&&... gruende) {
    std::string verweis;
    static_cast<void>(((verweis = gruende(), verweis.empty()) && ...));
    return verweis;
}

} // namespace

std::string CLogik::NenntPerPlatz() const {
    // A specialist's fee and skill are those of whoever stood at that place, and the season start takes the top
    // value of a skill from whichever player stood there.
    for (std::size_t nummer = 0; nummer < m_aiSpezialisten.size(); ++nummer) {
        if (!NichtPerPlatz<CAngestellte>(m_aiSpezialisten[nummer]))
            return Format("specialist %d", m_aiSpezialisten[nummer]);
    }
    std::string verweis;
    m_Spitzenspieler.FuerAlle([&](std::int32_t faehigkeit, std::int32_t spielerId) {
        if (verweis.empty() && !NichtPerPlatz<CSpieler>(spielerId))
            verweis = Format("top player %d of skill %d", spielerId, faehigkeit);
    });
    m_Berater.FuerAlle([&](std::int32_t spielerId, std::int32_t beraterId) {
        if (verweis.empty() && !NichtPerPlatz<CBerater>(beraterId))
            verweis = Format("player %d: agent %d", spielerId, beraterId);
    });
    return verweis;
}

namespace {

/// A country's cup plays the clubs of that country, as its draw takes them from the country's leagues: a club of
/// another would play two countries' cups on the same days and take the place of one of the country's own.
std::string FremderVerein(const CPokal& pokal) {
    if (!pokal.IstVereinswettbewerb() || pokal.GetLandId() == -1) return {};
    std::int32_t fremd = -1;
    const auto pruefe = [&](std::int32_t id) {
        const CTeam* const team = id == -1 ? nullptr : PerId<CTeam>(id);
        if (fremd == -1 && team && team->GetLandId() != pokal.GetLandId()) fremd = id;
    };
    for (const std::int32_t id : {pokal.GetTitelverteidiger(), pokal.GetVorjahresfinalist()}) pruefe(id);
    for (const int id : pokal.GetTeilnehmerIds()) pruefe(id);
    for (const auto& teilnahme : pokal.GetTeilnahmen()) pruefe(teilnahme.first);
    for (int gruppe = 0; gruppe < pokal.GetAnzahlGruppenlisten(); ++gruppe)
        for (const int id : *pokal.GetGruppenliste(gruppe)) pruefe(id);
    const auto paarung = [&](const SPaarung& p) {
        pruefe(p.m_iHeimId);
        pruefe(p.m_iGastId);
    };
    for (int i = 0; i < pokal.GetAnzahlPaarungen(); ++i) paarung(*pokal.GetPaarung(i));
    for (int gruppe = 0; gruppe < pokal.GetAnzahlGruppenPaarungslisten(); ++gruppe)
        for (int i = 0; i < pokal.GetAnzahlGruppenPaarungen(gruppe); ++i) paarung(*pokal.GetGruppenPaarung(gruppe, i));
    return fremd == -1 ? std::string()
                       : Format("cup %d of country %d: club %d", pokal.GetId(), pokal.GetLandId(), fremd);
}

/// A club plays one European cup at a time: the winners of the Champions League's qualifying round enter its groups,
/// the UEFA Cup's qualifiers and the Intertoto winners the UEFA Cup, whose groups are drawn from the winners of its
/// first round. A club named in both cups' groups, or among the qualifiers of both, would play both cups in the same
/// weeks. Each cup keeps its groups until its next season is prepared.
std::string EuropapokalUeberschneidung() {
    const auto* const championsLeague =
        AlsKlasse<const CChampionsLeague>(CPokal::GetPokalByTyp(PokalTyp::ChampionsLeague));
    const CPokal* const uefaCup = CPokal::GetPokalByTyp(PokalTyp::UEFACup);
    if (championsLeague && uefaCup) {
        for (int gruppe = 0; gruppe < championsLeague->GetAnzahlGruppenlisten(); ++gruppe)
            for (const int id : *championsLeague->GetGruppenliste(gruppe))
                if (uefaCup->GetGruppeVonTeam(id, false) != -1)
                    return Format("club %d in the groups of cups %d and %d", id, championsLeague->GetId(),
                                  uefaCup->GetId());
    }
    const auto* const clQuali = AlsKlasse<const CCLQuali>(CPokal::GetPokalByTyp(PokalTyp::CLQuali));
    const auto* const uefaQuali = AlsKlasse<const CUEFAQuali>(CPokal::GetPokalByTyp(PokalTyp::UEFAQuali));
    const auto* const intertoto = AlsKlasse<const CUICup>(CPokal::GetPokalByTyp(PokalTyp::UICup));
    if (!clQuali) return {};
    for (const int id : clQuali->GetQualifizierte())
        if ((uefaQuali && Enthaelt(uefaQuali->GetSieger(), id)) || (intertoto && Enthaelt(intertoto->GetSieger(), id)))
            return Format("club %d qualified for the Champions League and the UEFA Cup", id);
    return {};
}

} // namespace

std::string FalscherPokalverweis(const CPokal& pokal) {
    // The title holder and the last finalist are entered where the cup gives them a place of their own.
    for (const std::int32_t id : {pokal.GetTitelverteidiger(), pokal.GetVorjahresfinalist()})
        if (id != -1 && !pokal.KannAntreten(id)) return Format("cup %d: title holder %d", pokal.GetId(), id);
    for (const int id : pokal.GetTeilnehmerIds()) {
        if (!PerId<CTeam>(id)) return Format("cup %d: participant %d", pokal.GetId(), id);
    }
    for (const auto& teilnahme : pokal.GetTeilnahmen()) {
        if (!PerId<CTeam>(teilnahme.first)) return Format("cup %d: entry %d", pokal.GetId(), teilnahme.first);
    }
    if (!pokal.SindTeamsMoeglich()) return Format("cup %d: its teams", pokal.GetId());
    // The world holds one national-team competition of each type for each kind of squad and continent: a second
    // would run beside it and call up and schedule the same squads on the same days.
    if (!pokal.IstVereinswettbewerb()) {
        const auto art = [](const CPokal& wettbewerb) {
            int kader = -1;
            int kontinent = 0;
            int zweiterKontinent = 0;
            wettbewerb.GetQualifikationsDaten(kader, kontinent, zweiterKontinent);
            return std::tuple(wettbewerb.GetTyp(), kader, kontinent, zweiterKontinent);
        };
        for (const CPokal* anderer : Verwaltung<CPokal>())
            if (anderer->GetId() != pokal.GetId() && !anderer->IstVereinswettbewerb() && art(*anderer) == art(pokal))
                return Format("cup %d: of the kind of cup %d", pokal.GetId(), anderer->GetId());
    } else if (!IstEinsVon(pokal.GetTyp(), PokalTyp::Keiner, PokalTyp::DtlLandespokal, PokalTyp::LigaRelegation) &&
               !(pokal.GetTyp() == PokalTyp::NationalerPokal && pokal.GetLandId() == -1)) {
        // A club competition of its type enters the same clubs on the same days as another: a cup of its own rules
        // takes those of the country that its rules name, wherever it stands, a competition between countries those of
        // all, and the plain national cup those of the country it names. A world holds one of each; a regional cup is
        // one of its association's, a relegation play-off one of its league's, and a plain cup of no country plays
        // nobody.
        const bool nachLand = pokal.GetTyp() == PokalTyp::NationalerPokal;
        for (const CPokal* anderer : Verwaltung<CPokal>())
            if (anderer->GetId() != pokal.GetId() && anderer->GetTyp() == pokal.GetTyp() &&
                (!nachLand || anderer->GetLandId() == pokal.GetLandId()))
                return Format("cup %d: of the type of cup %d", pokal.GetId(), anderer->GetId());
    }
    // A league's play-off is one round of ties over two legs, and the league waits for that round's end before its
    // country's promotion and relegation: a play-off of more rounds, of groups or of single matches never ended, or
    // ended after its first legs, and the country's clubs went up and down without it or not at all.
    // Its table has a row for each team of its ties, in their order, so that each two rows are one tie: the league
    // reads its places of the play-off from there, and another team, or another order, took a tie's place up or down.
    if (const auto* const relegation = AlsKlasse<const CLigaRelegation>(&pokal)) {
        if (pokal.GetAnzahlRunden() != 1 || !pokal.IstHinUndRueckspiel() || pokal.IstGruppenphase())
            return Format("cup %d: a play-off of %d rounds", pokal.GetId(), pokal.GetAnzahlRunden());
        if (const CTabelle* const tabelle = relegation->GetTabelle();
            tabelle && tabelle->GetSlotTeams() != pokal.GetTeilnehmerIds())
            return Format("cup %d: the play-off's table %d", pokal.GetId(), relegation->GetTabellenId());
    }
    // A national cup plays, seeds and pays by the country that it names: found by its place among the countries, it
    // would be another's.
    if (!NichtPerPlatz<CLand>(pokal.GetLandId())) return Format("cup %d: country %d", pokal.GetId(), pokal.GetLandId());
    if (std::string verweis = FremderVerein(pokal); !verweis.empty()) return verweis;
    // A tie is played at the ground that it names, and its second leg counts the goals of the first: a ground and one
    // of the cup's own matches, each named by its ID, as a match names its ground. A first leg that has gone counts
    // nothing. The second leg is drawn from the first leg of its own two teams, with the sides the other way round:
    // another tie's first leg, or its own taken the wrong way round, would add goals to the tie's result that it never
    // scored, or score them for the other side, and send the wrong team on.
    const auto falsch = [&](const SPaarung& paarung) {
        const CSpielbericht* const hinspiel =
            paarung.m_iHinspielId == -1 ? nullptr : Finde<CSpielbericht>(paarung.m_iHinspielId);
        return !NichtPerPlatz<CStadion>(paarung.m_iStadionId) ||
               (hinspiel &&
                (hinspiel->GetId() != paarung.m_iHinspielId || hinspiel->GetWettbewerbId() != pokal.GetId() ||
                 hinspiel->GetTeam1Id() != paarung.m_iGastId || hinspiel->GetTeam2Id() != paarung.m_iHeimId));
    };
    const auto meldung = [&](const SPaarung& paarung) {
        return Format("cup %d: tie at ground %d after match %d", pokal.GetId(), paarung.m_iStadionId,
                      paarung.m_iHinspielId);
    };
    for (int i = 0; i < pokal.GetAnzahlPaarungen(); ++i)
        if (falsch(*pokal.GetPaarung(i))) return meldung(*pokal.GetPaarung(i));
    for (int gruppe = 0; gruppe < pokal.GetAnzahlGruppenPaarungslisten(); ++gruppe)
        for (int i = 0; i < pokal.GetAnzahlGruppenPaarungen(gruppe); ++i)
            if (falsch(*pokal.GetGruppenPaarung(gruppe, i))) return meldung(*pokal.GetGruppenPaarung(gruppe, i));
    // A tournament gives the home side of each of its matches the ground of the venue list.
    if (const auto* const turnier = AlsKlasse<const CMeisterschaft>(&pokal)) {
        for (const SSpielort& ort : turnier->GetSpielorte())
            if (!NichtPerPlatz<CStadion>(ort.iStadionId))
                return Format("cup %d: venue at ground %d", pokal.GetId(), ort.iStadionId);
    }
    // The day's matches are the cup's own, each once: the round's end takes their winners on.
    const std::vector<int>& heutige = pokal.GetHeutigeSpielIds();
    for (auto stelle = heutige.begin(); stelle != heutige.end(); ++stelle) {
        const CSpielbericht* const spiel = Finde<CSpielbericht>(*stelle);
        const bool fremd = spiel && (spiel->GetId() != *stelle || spiel->GetWettbewerbId() != pokal.GetId() ||
                                     !IstEinsVon(spiel->GetArt(), SpielTyp::Pokal, SpielTyp::Sonstiges));
        if (fremd || std::find(heutige.begin(), stelle, *stelle) != stelle)
            return Format("cup %d: match of the day %d", pokal.GetId(), *stelle);
    }
    return {};
}

std::string FalscherSpielverweis(const CSpielbericht& spiel) {
    // Tables, statistics and reports take a match's two teams, a league match's league and a cup match's cup as given.
    // A match is played between two teams: a team against itself would field its players on both sides, and have
    // everything its match brings, suspensions served included, counted twice.
    if (!PerId<CTeam>(spiel.GetTeam1Id()) || !PerId<CTeam>(spiel.GetTeam2Id()) ||
        spiel.GetTeam1Id() == spiel.GetTeam2Id())
        return Format("match %d: teams %d / %d", spiel.GetId(), spiel.GetTeam1Id(), spiel.GetTeam2Id());
    const SpielTyp art = spiel.GetArt();
    const bool fehlt = art == SpielTyp::Liga                                   ? !PerId<CLiga>(spiel.GetWettbewerbId())
                       : IstEinsVon(art, SpielTyp::Pokal, SpielTyp::Sonstiges) ? !PerId<CPokal>(spiel.GetWettbewerbId())
                                                                               : false;
    if (fehlt) return Format("match %d: competition %d", spiel.GetId(), spiel.GetWettbewerbId());
    // A cup's second leg is made from its tie, after the first leg of the same two teams in the same cup with the
    // sides the other way round, whose goals its result counts: another match would decide the tie by goals that it
    // never saw, or give them to the other side. A first leg that has gone counts nothing.
    if (IstEinsVon(art, SpielTyp::Pokal, SpielTyp::Sonstiges) && spiel.GetHinspielId() != -1) {
        const CSpielbericht* const hinspiel = Finde<CSpielbericht>(spiel.GetHinspielId());
        if (hinspiel && (hinspiel->GetWettbewerbId() != spiel.GetWettbewerbId() ||
                         hinspiel->GetTeam1Id() != spiel.GetTeam2Id() || hinspiel->GetTeam2Id() != spiel.GetTeam1Id()))
            return Format("match %d: after match %d", spiel.GetId(), spiel.GetHinspielId());
    }
    // The match is played, its ground worn and its crowd counted at the stadium that it names, under the referee that
    // it names.
    if (!NichtPerPlatz<CStadion>(spiel.GetStadionId()))
        return Format("match %d: stadium %d", spiel.GetId(), spiel.GetStadionId());
    if (!NichtPerPlatz<CSchiedsrichter>(spiel.GetSchiedsrichterId()))
        return Format("match %d: referee %d", spiel.GetId(), spiel.GetSchiedsrichterId());
    // A player named by his place among the players would be lined up or graded in another's stead: the season's
    // grades and the match's figures go to the player that a grade names.
    const auto perPlatz = [](std::int32_t id) { return !NichtPerPlatz<CSpieler>(id); };
    for (int seite : {0, 1})
        for (int i = 0; i < spiel.GetAnzahlAufstellung(seite); ++i)
            if (const std::int32_t id = spiel.GetAufstellungsspielerId(seite, i); perPlatz(id))
                return Format("match %d: line-up player %d", spiel.GetId(), id);
    for (const auto& [id, note] : spiel.Noten())
        if (perPlatz(id)) return Format("match %d: graded player %d", spiel.GetId(), id);
    // So do its events: a card bans, a goal is counted and a change is entered for the player whom the event names.
    // The game's IDs lie far above any count of players, and nearly all of them are compared once.
    const auto plaetze = static_cast<std::uint32_t>(Verwaltung<CSpieler>().GetAnzahl());
    std::int32_t genannt = -1;
    spiel.FuerJedenGenanntenSpieler([&](std::int32_t id) {
        if (genannt == -1 && static_cast<std::uint32_t>(id) < plaetze && perPlatz(id)) genannt = id;
    });
    if (genannt != -1) return Format("match %d: player %d of an event", spiel.GetId(), genannt);
    return {};
}

std::string FalscherSatzverweis(const CSpieler& spieler) { return SpielerFehler(spieler); }

std::string FalscherSatzverweis(const NVerhandlung::CVerhandlung& verhandlung) {
    return VerhandlungsFehler(verhandlung);
}

std::string FalscherSatzverweis(const CKader& kader) {
    return Erster([&] { return KaderFehler(kader); }, [&] { return NationalkaderFehler(kader); },
                  [&] { return AufstellungsFehler(kader); });
}

std::string FalscherSatzverweis(const CAngestellte& angestellter) {
    const CUser* const user = AlsKlasse<CUser>(const_cast<CAngestellte*>(&angestellter));
    return Erster([&] { return TrainerFehler(angestellter); },
                  [&] { return user ? UserFehler(*user) : std::string(); });
}

std::string FalscherSatzverweis(const CLiga& liga) { return LigaFehler(liga); }

std::string FalscherSatzverweis(const CVerein& verein) { return VereinsFehler(verein); }

std::string FalscherSatzverweis(const CLand& land) {
    return Erster([&] { return NationalteamsFehler(land); }, [&] { return LandFehler(land); });
}

std::string FalscherSatzverweis(const CStadion& stadion) { return StadionFehler(stadion); }

std::string FalscherSatzverweis(const CStadionnamevertrag& vertrag) { return NamensvertragsFehler(vertrag); }

std::string FalscherSatzverweis(const CWerbevertrag& vertrag) { return WerbevertragsFehler(vertrag); }

std::string FalscherSatzverweis(const CWerbeangebot& angebot) { return WerbeangebotsFehler(angebot); }

std::string FalscherSatzverweis(const CWerbepartner& partner) { return WerbepartnerFehler(partner); }

std::string FalscherSatzverweis(const CVerletzung& verletzung) { return VerletzungsFehler(verletzung); }

std::string FalscherSatzverweis(const CTrainingslager& lager) { return TrainingslagerFehler(lager); }

std::string FalscherSatzverweis(const CTrainerVertrag& vertrag) { return TrainervertragsFehler(vertrag); }

std::string FalscherSatzverweis(const CSpielerVertrag& vertrag) { return SpielervertragsFehler(vertrag); }

std::string FalscherSatzverweis(const CSpielplan& plan) {
    // A plan is one league's, which names it: found through the leagues, as a whole game's load checks each league.
    for (const CLiga* liga : Verwaltung<CLiga>())
        if (liga->GetSpielplanId() == plan.GetId())
            if (std::string verweis = LigaFehler(*liga); !verweis.empty()) return verweis;
    return {};
}

/// The trainer record that stands for a manager on the bench is his alone, named by its ID, and works for his club or
/// for none: shared, or another club's coach, it would make that one's contract, post and dismissal his.
std::string FalscherTrainerrecordVerweis() {
    std::set<std::int32_t> trainerDerUser;
    for (const CUser* user : AlleUser()) {
        const CTrainer* const trainer = user->GetTrainerObjekt();
        if (trainer && (trainer->GetId() != user->m_iTrainerId || !trainerDerUser.insert(trainer->GetId()).second ||
                        !IstEinsVon(trainer->GetVereinId(), -1, user->GetVereinId())))
            return Format("manager %d: trainer record %d", user->GetId(), user->m_iTrainerId);
    }
    return {};
}

void LiesPokaleVomServer(CSpielstand* paket) {
    // Each cup is checked against the world as it stands before it is registered, so a refused one leaves nothing of
    // itself behind, and the client's copy under its ID stays.
    CLeser a(paket);
    for (std::size_t n = a.Anzahl(0); n > 0 && a.Ok(); --n) CPokal::LoadPokal(paket);
}

std::string ToterVerweis() {
    if (!IstEinSpiel()) return "the world's clubs";
    if (std::string verweis = GetLogik()->NenntPerPlatz(); !verweis.empty()) return verweis;
    if (!GetLogik()->SindSerialsEindeutig()) return "the events' serials, each once,";
    if (std::string verweis = FalscherSpielerVerweis(); !verweis.empty()) return verweis;
    if (std::string verweis = FalscherKaderVerweis(); !verweis.empty()) return verweis;
    for (const CKader* kader : Verwaltung<CKader>())
        if (std::string verweis = AufstellungsFehler(*kader); !verweis.empty()) return verweis;
    for (const CLiga* liga : Verwaltung<CLiga>())
        if (std::string verweis = LigaFehler(*liga); !verweis.empty()) return verweis;
    // A league plays its fixtures by the teams of its tables' slots, and moves teams up and down by their rows.
    for (const CTabelle* tabelle : Verwaltung<CTabelle>())
        if (!tabelle->SindTeamsMoeglich()) return Format("table %d: its teams", tabelle->GetId());
    for (const CLand* land : Verwaltung<CLand>())
        if (std::string verweis = LandFehler(*land); !verweis.empty()) return verweis;
    for (const CVerein* verein : Verwaltung<CVerein>())
        if (std::string verweis = Erster([&] { return VereinsFehler(*verein); }, [&] { return RatenFehler(*verein); });
            !verweis.empty())
            return verweis;
    for (const CUser* user : AlleUser())
        if (std::string verweis = UserFehler(*user); !verweis.empty()) return verweis;
    if (std::string verweis = FalscherVermarktungsverweis(); !verweis.empty()) return verweis;
    for (const CTrainingslager* lager : Verwaltung<CTrainingslager>())
        if (std::string verweis = TrainingslagerFehler(*lager); !verweis.empty()) return verweis;
    if (std::string verweis = FalscherTrainerrecordVerweis(); !verweis.empty()) return verweis;
    for (const CTrainerVertrag* vertrag : Verwaltung<CTrainerVertrag>())
        if (std::string verweis = TrainervertragsFehler(*vertrag); !verweis.empty()) return verweis;
    for (const CSpielerVertrag* vertrag : Verwaltung<CSpielerVertrag>())
        if (std::string verweis = SpielervertragsFehler(*vertrag); !verweis.empty()) return verweis;
    // A cup plays the teams it enters: each is a team of the world.
    for (const CPokal* pokal : Verwaltung<CPokal>())
        if (std::string verweis = FalscherPokalverweis(*pokal); !verweis.empty()) return verweis;
    if (std::string verweis = EuropapokalUeberschneidung(); !verweis.empty()) return verweis;
    for (const CSpielbericht* spiel : GetSpielberichte().GetBerichte())
        if (std::string verweis = FalscherSpielverweis(*spiel); !verweis.empty()) return verweis;
    for (const CVerletzung* verletzung : Verwaltung<CVerletzung>())
        if (std::string verweis = VerletzungsFehler(*verletzung); !verweis.empty()) return verweis;
    if (std::string verweis = SpaeterAlsHeute(); !verweis.empty()) return verweis;
    return CAusschreibung::FalscherVerweis();
}

bool CLogik::LeseSavegameHeader(const std::u16string& pfad, CSavegameHeader& header) const {
    CSpielstand spielstand;
    return spielstand.Open(pfad.c_str()) && header.Load(&spielstand) && spielstand.Ok();
}

LoadGame_e CLogik::OeffneSpielstand(const std::u16string& pfad, CSpielstand& spielstand) {
    if (!spielstand.Open(pfad.c_str())) return LoadGame_e::NichtZuOeffnen;
    // A savegame whose header does not announce a checksum was written without one, and is read as it stands.
    const CSpielstand::Pruefsumme pruefung = spielstand.PruefeSumme();
    const auto beschaedigt = [&](const char* wie) {
        DebugLog("savegame %s: %s", ZuUtf8(pfad), wie);
        spielstand.LoadError(LoadGame_e::Beschaedigt);
        return LoadGame_e::Beschaedigt;
    };
    if (pruefung == CSpielstand::Pruefsumme::Falsch) return beschaedigt("its bytes do not match its checksum");
    if (!m_SavegameHeader.Load(&spielstand)) return LoadGame_e::KeinSpielstand;
    // A newer program may lay out the rest of its header otherwise: its file is refused for its version, not as
    // damaged.
    if (GetSpielstandVersion() > CSavegameHeader::VERSION) return LoadGame_e::NeuereVersion;
    if (pruefung == CSpielstand::Pruefsumme::Unvollstaendig) return beschaedigt("it does not end where its chunks do");
    // Cut anywhere, a file loses its end and the checksum with it: what is left may read as a whole, other game.
    if (pruefung == CSpielstand::Pruefsumme::Fehlt && m_SavegameHeader.m_bEndetMitPruefsumme)
        return beschaedigt("it has lost the checksum that its header announces");
    if (!spielstand.Ok()) return spielstand.LoadError();
    const bool alterEgal = GetEntwicklerOptionen().m_u8Kompatibel > 1;
    return GetSpielstandVersion() < CSavegameHeader::AELTESTE_VERSION && !alterEgal ? LoadGame_e::ZuAlt
                                                                                    : LoadGame_e::Ok;
}

LoadGame_e CLogik::SpielLaden(const std::u16string& pfad) {
    ClearGameData();
    // The game loaded before has gone with the world. A server's session that still told of it would take a peer's
    // manager and commands into what a refused load has left: it holds no game until one is read whole.
    const auto abgelehnt = [this](LoadGame_e ergebnis) {
        if (g_Sync.server) GetZorna()->SetOhneSpiel();
        return ergebnis;
    };
    CSpielstand spielstand;
    if (const LoadGame_e ergebnis = OeffneSpielstand(pfad, spielstand); ergebnis != LoadGame_e::Ok)
        return abgelehnt(ergebnis);

    LoadGame(&spielstand);
    if (spielstand.Ok()) GetZorna()->LoadNetzwerkUser(&spielstand);
    if (!spielstand.Ok()) {
        // Half a world must not be run.
        m_Ereignisse.Clear();
        return abgelehnt(spielstand.LoadError());
    }
    spielstand.Close();

    // The match records stay as they were saved, however old: the game never saved keeps a tournament's until its next
    // edition begins, and reads them for its teams' form and its scorers. Dropping the old ones here would make the
    // loaded game another.
    // The players without a club are left as they were saved: marking them for deletion now would change the game
    // that the savegame holds, which must go on as it would have without the save. The season start takes care of
    // them, in a loaded game as in one never saved.
    // What the game follows without asking must be there, or a damaged savegame crashes it days later.
    if (const std::string verweis = ToterVerweis(); !verweis.empty()) {
        DebugLog("savegame %s: %s not found", ZuUtf8(pfad), verweis);
        m_Ereignisse.Clear();
        return abgelehnt(LoadGame_e::Beschaedigt);
    }
    // The network game's flag is left as it was: a loaded game is a network game only once it has been started.
    if (g_Sync.server) GetZorna()->SetSpielGeladen();
    return GetSpielstandVersion() == CSavegameHeader::VERSION ? LoadGame_e::Ok : LoadGame_e::AeltereVersion;
}

bool CLogik::BefehlSpielLaden(const std::u16string& pfad) {
    GetSignal()->SendeSignal(Signal::LadenBeginnt);
    m_iBefehlsErgebnis = Zahl(SpielLaden(pfad));
    GetSignal()->SendeSignal(Signal::LadenFertig, &m_iBefehlsErgebnis);
    return true;
}

std::int32_t SpielLadenStarten(const std::u16string& pfad) {
    GetLogik()->m_iBefehlsErgebnis = Zahl(GetLogik()->SpielLaden(pfad));
    return Zahl(Signal::LadenFertig);
}

void CLogik::FuelleSavegameHeader() {
    // The game's own readings sort a table in place (a team's place, or the kind of place of a match played today):
    // the header reads as a front end looks, so that a game saved plays on from the tables of the game never saved.
    const CSpielArbeit::CBlick blick;
    // The front end is asked for the names of the managers' next opponents while the header holds their clubs and
    // leagues: the world is held, so that its answer neither ends, replaces nor runs on the game, and a server's peers
    // wait. What it asks for to be done once the world is free waits for the save's start.
    ++m_iLaufendeBefehle;
    const std::unique_ptr<CLogik, void (*)(CLogik*)> frei(this, [](CLogik* logik) { --logik->m_iLaufendeBefehle; });
    m_SavegameHeader.Reset();
    m_SavegameHeader.m_u32Datum = m_Datum.GetJulianisch();
    m_SavegameHeader.m_iEinstellung = GetEinstellung1();
    for (CUser* user : AlleUser()) m_SavegameHeader.m_vEintraege.push_back(Kopfeintrag(*user));
}

std::unique_ptr<CSpielstand> CLogik::ErzeugeSpielstandDatei(const std::string& pfad) {
    // The save thread finds its header filled by the game's thread.
    if (!g_bImSpeicherThread) FuelleSavegameHeader();
    auto spielstand = std::make_unique<CSpielstand>();
    spielstand->Packer(true);
    spielstand->MitPruefsumme();
    if (!spielstand->Create(pfad.c_str())) return nullptr;
    m_SavegameHeader.Save(spielstand.get());
    return spielstand;
}

SSpeicherErgebnis CLogik::SpeichereDirekt(const std::u16string& pfad) {
    if (pfad.empty()) return Gescheitert("no file named");
    // Before the first game and after one has ended, the file named keeps the game it holds.
    if (!IstEinSpiel()) return Gescheitert("no game to save");
    // A savegame whose serials its own load would refuse is not written: the serials are numbered again, where
    // nothing is running that might keep one.
    if (!g_bImSpeicherThread && !HaeltDieWelt()) HalteSerialsLadbar();
    if (!CRegisterKern::LaesstRaum(std::int64_t{CEreignis::GetLetzteSerial()} + 1))
        return Gescheitert("the events' serials have run out");
    // What the savegame writes is read as a front end looks: on the save thread a reading that sorted a table in
    // place would race with the front end's look at it, and on either thread it would leave the game changed.
    const CSpielArbeit::CBlick blick;
    std::unique_lock sperre(g_SpeichernSperre, std::defer_lock);
    {
        // The save thread sends its signals under this lock.
        const NSpielkern_dll::CSignal::CFreigabe freigabe;
        sperre.lock();
    }
    if (!g_bImSpeicherThread) GetZorna()->SammleZeitungen();
    // The savegame is written under a name of its own beside its place, which it takes only when it is whole.
    NPlattform::CEntwurf entwurf(Systempfad(pfad));
    if (entwurf.Pfad().empty()) return Gescheitert("", entwurf.Fehler());
    // Opened under the system's name of the file, which need be no text where a link led to it.
    const std::unique_ptr<CSpielstand> spielstand = ErzeugeSpielstandDatei(entwurf.Pfad());
    if (!spielstand) return Gescheitert("cannot create the file", errno);
    SaveGame(spielstand.get());
    GetZorna()->SaveNetzwerkUser(spielstand.get());
    spielstand->Close();
    if (spielstand->WriteFailed()) return Gescheitert("cannot write the file", spielstand->WriteErrno());

    switch (entwurf.Uebernimm()) {
    case NPlattform::Ersetzung::Ersetzt: {
        SSpeicherErgebnis ergebnis;
        ergebnis.m_u32Ergebnis = SSpeicherErgebnis::GESPEICHERT;
        return ergebnis;
    }
    case NPlattform::Ersetzung::Ueberholt: return Gescheitert("a later save to the same file has replaced this one");
    case NPlattform::Ersetzung::Fehler: break;
    }
    return Gescheitert("cannot replace the file", entwurf.Fehler());
}

void CLogik::SpeicherThreadProc(const std::u16string& pfad) {
    g_bImSpeicherThread = true;
    GetSignal()->SendeSignal(Signal::SpeichernBeginnt);
    m_SpeicherErgebnis = SpeichereDirekt(pfad);
    if (m_SpeicherErgebnis.m_u32Ergebnis != SSpeicherErgebnis::GESPEICHERT)
        DebugLog("cannot save to %s: %s", ZuUtf8(pfad), m_SpeicherErgebnis.m_acGrund);
    g_bImSpeicherThread = false;
}

bool CLogik::SpeichereImThread(const std::u16string& pfad) {
    // The event or the command that asks for the save has yet to finish its run.
    if (HaeltDieWelt())
        m_vVorgemerkteSpielstaende.push_back(pfad);
    else
        StarteSpeichern(pfad);
    return true;
}

void CLogik::UebergibAnComputer(std::int32_t userId) {
    if (HaeltDieWelt())
        m_vVorgemerkteAbgaenge.push_back(userId);
    else
        ::GetBefehlsHandler()->Sende(Adressat::User, userId, UserBefehl::SpielVerlassen);
}

void CLogik::ErledigeVorgemerktes() {
    if (HaeltDieWelt()) return;
    for (const std::int32_t userId : std::exchange(m_vVorgemerkteAbgaenge, {})) UebergibAnComputer(userId);
    for (const std::u16string& pfad : std::exchange(m_vVorgemerkteSpielstaende, {})) StarteSpeichern(pfad);
}

void CLogik::StarteSpeichern(const std::u16string& pfad) {
    // Each save gets its own report, and the handler of one may start the next.
    while (m_bSpeichernOffen) {
        if (!WarteAufSpeichern()) return;
        PollSpeicherThread();
    }
    // Both are created on first use, which must not happen on two threads.
    GetZorna()->SammleZeitungen();
    GetSignal();
    CRegisterKern::VerdichteAlle();
    HalteSerialsLadbar();
    // The header is filled on the game's thread, so that the save thread only reads what the front end may read at
    // the same time.
    FuelleSavegameHeader();
    m_bSpeichernOffen = true;
    if (!m_SpeicherThread.Starte([this, pfad] { SpeicherThreadProc(pfad); })) SpeicherThreadProc(pfad);
    // A save or a handover that the front end asked for while the header was filled.
    ErledigeVorgemerktes();
}

bool CLogik::WarteAufSpeichern() {
    if (g_bImSpeicherThread) return false;
    if (m_SpeicherThread.Gestartet()) {
        // A question asked in a slot may wait here while the save thread waits to send.
        const NSpielkern_dll::CSignal::CFreigabe freigabe;
        m_SpeicherThread.Warte();
    }
    return true;
}

void CLogik::PollSpeicherThread() {
    if (g_bImSpeicherThread || !m_bSpeichernOffen || SpeichertGerade()) return;
    const CSpielArbeit arbeit;
    WarteAufSpeichern();
    m_bSpeichernOffen = false;
    const SSpeicherErgebnis ergebnis = m_SpeicherErgebnis;
    GetSignal()->SendeSignal(Signal::SpeichernFertig, &ergebnis);
}

void CLogik::Autosave() {
    m_iAutosaveNummer =
        static_cast<std::int32_t>((static_cast<std::uint32_t>(m_iAutosaveNummer) + 1) % kAutosaveDateien);
    SpeichereImThread(FormatW(u"save\\autosave_%d.sav", m_iAutosaveNummer));
}

bool CLogik::IstAutosaveFaellig() {
    const std::int32_t intervall =
        GetEinstellung1() == kEinstellungMitWochensicherung ? 1 : m_Optionen.GetAutosaveIntervall();
    if (intervall == 0) return false;

    const std::uint32_t heute = m_Datum.GetJulianisch();
    // A last autosave on a day that the game has not reached, as a savegame may name one, counts as today's: the
    // interval would otherwise not begin before that day.
    m_u32LetzterAutosave = std::min(m_u32LetzterAutosave, heute);
    m_bAutosaveFaellig = intervall > 0 && heute >= m_u32LetzterAutosave + (7u << (intervall - 1));
    if (m_bAutosaveFaellig || intervall < 0) m_u32LetzterAutosave = heute;
    return m_bAutosaveFaellig;
}
