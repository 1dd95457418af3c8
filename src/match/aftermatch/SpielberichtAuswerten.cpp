#include "match/Spielbericht.h"

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Boerse.h"
#include "events/SpielerEreignisse.h"
#include "events/SpieltagEreignisse.h"
#include "foundation/Arbeitslisten.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "match/Aufstellung.h"
#include "people/Spielbeobachtung.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikTeamSaison.h"
#include "statistics/StatistikUserSaison.h"
#include "teams/NationalTeam.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Tabelle.h"

#include <algorithm>
#include <array>

using namespace NSpielberechnung;
using enum GFTKategorie;

namespace {

CUser* UserDerProfis(const CTeam* team) {
    return team->GetTeamTyp() == TeamTyp::UserProfis ? team->GetManager() : nullptr;
}
bool IstHauptpokal(const CPokal* pokal) {
    return pokal->GetLand() && CLand::GetNationalerPokal(Konkret(pokal->GetLand()), false) == pokal;
}

/// How grave an offence is for the player's own club, by the kind of card; -1 when it is no matter for it.
constexpr int kVergehen[17][3] = {{1, 2, -1}, {0, 1, -1},  {0, 0, -1},  {0, 0, -1},  {0, 0, -1}, {-1, -1, 1},
                                  {1, 1, -1}, {1, 2, -1},  {-1, -1, 2}, {1, 1, -1},  {0, 0, -1}, {-1, -1, 1},
                                  {0, 1, -1}, {-1, -1, 3}, {-1, -1, 2}, {-1, -1, 2}, {-1, -1, 1}};

void PlaneSportgericht(const CSpieler& spieler, int sperreId, const CLand* land, bool laenderspiel) {
    using enum LaenderTyp;
    const bool britisch = land && IstEinsVon(land->GetTyp(), ENG, IRL, SCO, NOI, WAL);
    const CDatum datum = (Heute() + (britisch ? 14 : 7 - Heute().GetWochentagIndex())).MitOrdnung(18);
    const int ereignis = PlaneEreignis<CEreignisSportgericht>(datum, spieler.GetId(), sperreId, false, laenderspiel);
    const CUser* user = !laenderspiel && spieler.GetTeamObjekt() ? UserDerProfis(spieler.GetTeamObjekt()) : nullptr;
    // The hearing's evening is the court's: when the manager has booked it already, the hearing still sits, only
    // his calendar keeps what stands there, whose event waits for it.
    if (CTermine* termine = user ? user->GetTermineObjekt() : nullptr;
        termine && termine->IstFrei({datum, STerminPosition::kAbend}, 1))
        termine->BucheTermin({datum, STerminPosition::kAbend}, TerminArt::Berufung, spieler.GetId(), ereignis);
}

bool GiltFuer(const CSpielerSperre& sperre, const CLiga* liga, const CPokal* pokal) {
    const bool inLiga = liga && liga->GetLandId() == sperre.GetLandId(),
               imLand = pokal && pokal->GetLandId() != -1 && pokal->GetLandId() == sperre.GetLandId();
    const bool international = pokal && pokal->GetLandId() == -1 && pokal->GetId() == sperre.GetWettbewerbId();
    switch (sperre.GetGeltung()) {
    case SperrGeltung::Land: return inLiga || imLand || international;
    case SperrGeltung::Liga: return inLiga;
    case SperrGeltung::Pokal:
    case SperrGeltung::SonstigerPokal: return imLand;
    case SperrGeltung::Europapokal:
    case SperrGeltung::Laenderspiele: return international;
    default: return false;
    }
}

/// What a team's players are booked from after a match, kept from one match to the next.
struct SBuchungsListen {
    std::vector<int> torschuetzen;
    std::vector<CSpieler*> kader;
    /// Whether the squad's player at that place played.
    std::vector<std::uint8_t> gespielt;
};

void VerbucheSpieler(const CSpielbericht& b, int seite) {
    CTeam& team = *b.GetTeam(seite);
    CVerein* verein = team.GetVereinObjekt();
    const CLiga* liga = b.GetLigaObjekt();
    const bool national = team.GetKaderKlasse() == KaderKlasse::Nationalteam, amateure = team.IstAmateurteam();
    bool meisterkampf = false, aufstiegskampf = false, abstiegskampf = false;
    if (liga && liga->GetAktuellerSpieltag() > liga->GetVorgabeSpieltage() / 2) {
        const int platz = team.GetTabellenplatz();
        const auto inReichweite = [&](int vorn, int hinten) {
            const auto *oben = liga->GetPlatzierungZeile(vorn), *unten = liga->GetPlatzierungZeile(hinten);
            return oben && unten && oben->GetPunkte() < unten->GetPunkte() + 5;
        };
        abstiegskampf = liga->IstAbstiegsplatzTeam(team.GetId()) ||
                        inReichweite(platz, liga->GetAnzahlPlatzierungen() - liga->GetAnzahlAbstiegsplaetze());
        meisterkampf = liga->GetStufe() == 0 && inReichweite(0, platz);
        aufstiegskampf = liga->GetStufe() != 0 && (liga->IstAufstiegsplatzTeam(team.GetId()) ||
                                                   inReichweite(liga->GetAnzahlAufstiegsplaetze() - 1, platz));
    }
    const int punkte = !liga ? 0 : b.GetSiegerId() == -1 ? 1 : b.GetSiegerId() == team.GetId() ? b.GetPunkteSieg() : 0;
    std::uint8_t international = 0;
    float erfahrung = 0;
    b.GetSpielgewicht(international, erfahrung);
    const CSpielbericht* voriges = nullptr;
    const auto& spiele = GetSpielberichte().GetSpielIds(team.GetId());
    for (auto id = spiele.rbegin(); !voriges && id != spiele.rend(); ++id)
        if (const CSpielbericht* spiel = Finde<CSpielbericht>(*id); spiel && spiel != &b && spiel->IsPflichtspiel())
            voriges = spiel;

    // The goals of both matches, each scorer once per goal, read once for the whole team. Nobody can have scored five
    // in both where fewer goals fell, and the events are not walked; nor where the match before had fewer than five
    // less the most that one scorer got in this one: that match's events, long out of the caches, are then left.
    const TArbeitslisten<SBuchungsListen> listen;
    std::vector<int>& torschuetzen = listen->torschuetzen;
    torschuetzen.clear();
    if (b.IsPflichtspiel() && voriges && b.GetAnzahlTore() + voriges->GetAnzahlTore() >= 5) {
        b.FuerJedesTor([&](const auto& tor) { torschuetzen.push_back(tor.m_iSchuetzeId); });
        std::ptrdiff_t meiste = 0;
        for (const int id : torschuetzen)
            meiste = std::max(meiste, std::count(torschuetzen.begin(), torschuetzen.end(), id));
        if (meiste + voriges->GetAnzahlTore() >= 5)
            voriges->FuerJedesTor([&](const auto& tor) { torschuetzen.push_back(tor.m_iSchuetzeId); });
        else
            torschuetzen.clear();
    }
    const auto eingesetzt = b.EingesetzteSpieler(seite);
    // A player counts for the side he played for: one who has left its squad during the match is booked with it,
    // one who joined it from the other side is not.
    std::vector<CSpieler*>& kader = listen->kader;
    if (!b.SpielerDerSeite(seite, team.GefundeneSpieler(), kader)) kader = team.GefundeneSpieler();
    // Those who did not play have not been read since the line-up was made: the squad is asked for at once before
    // each player's ID is compared, with the appearances that everyone's booking shifts.
    for (const CSpieler* s : kader) s->HoleEinsatzVor();
    // Each appearance settles and pays from a contract, and the contracts lie spread over memory: all of them are
    // asked for at once, ahead of the walk, and so are the season's counts that the careers raise after it.
    // Whether each one played is looked up once, for both walks.
    std::vector<std::uint8_t>& gespielt = listen->gespielt;
    // The contracts are found through their slots in the table by ID, which lie spread as well: the slots of all who
    // played are asked for first, then the contracts.
    gespielt.assign(kader.size(), 0);
    for (std::size_t i = 0; i < kader.size(); ++i)
        if (const CSpieler* s = kader[i]; Enthaelt(eingesetzt, s->GetId())) {
            gespielt[i] = 1;
            s->HoleVertragsplaetzeVor();
        }
    for (std::size_t i = 0; i < kader.size(); ++i)
        if (gespielt[i]) {
            kader[i]->HoleVertraegeVor();
            kader[i]->HoleSaisonstatistikVor();
        }
    for (std::size_t i = 0; i < kader.size(); ++i) {
        CSpieler* const s = kader[i];
        const int id = s->GetId();
        if (!gespielt[i]) {
            s->AddEinsatz(CSpieler::kNichtEingesetzt, b.GetArt(), national);
            continue;
        }
        if (std::count(torschuetzen.begin(), torschuetzen.end(), id) >= 5)
            s->WuerfleFormLauf(FormGrund::LaufNachToren, 0);
        if (erfahrung != 0) s->AddLigaspielErfahrung(erfahrung);
        if (international) s->AddInternationaleErfahrung(international);
        if (meisterkampf) s->AddMeisterschaftskampfErfahrung(1);
        if (aufstiegskampf) s->AddAufstiegskampfErfahrung(1);
        if (abstiegskampf) s->AddAbstiegskampfErfahrung(1);
        // The appearance also settles a deferred payment of the contract, after the streak's draw.
        s->AddEinsatz(CSpieler::kEingesetzt, b.GetArt(), national);
        // The club pays its bonuses from a contract with it: not one that a player who has left since holds with
        // another club.
        const CSpielerVertrag* vertrag = s->GetAktuellerVertrag();
        if (!vertrag || !verein || (!team.EnthaeltSpieler(id) && vertrag->GetVereinsId() != verein->GetId())) continue;
        if (amateure && vertrag->GetTeamId() != team.GetId() && !verein->IstComputer()) {
            float unten = 0, oben = 0;
            team.Staerkebereich(unten, oben, false);
            if (const int frust = ZuInt((oben - s->GetGrundStaerke()) * 0.075); frust < 0)
                s->SetMotivation(s->GetMotivation() + frust);
        }
        if (!b.IsPflichtspiel()) continue;
        if (const std::int64_t betrag = vertrag->GetAuflaufPraemie())
            BucheAusgabe(verein,
                         amateure ? GFT_SPIELERGEHAELTER_AMA_AUFLAUFPRAEMIE : GFT_SPIELERGEHAELTER_PRO_AUFLAUFPRAEMIE,
                         id, betrag);
        if (const std::int64_t betrag = std::int64_t{vertrag->GetPunktPraemie()} * punkte)
            BucheAusgabe(verein,
                         amateure ? GFT_SPIELERGEHAELTER_AMA_PUNKTPRAEMIE : GFT_SPIELERGEHAELTER_PRO_PUNKTPRAEMIE, id,
                         betrag);
    }
}

void VerbucheBeimUser(CSpielbericht& b, int seite, CUser& user) {
    const CTeam& team = *b.GetTeam(seite);
    BucheAusgabe(team.GetVereinObjekt(), GFT_TEAMPRAEMIEN_SONSTIGES, -1,
                 std::ssize(b.EingesetzteSpieler(seite)) * user.m_iTeampraemieProSpieler);
    BucheAusgabe(team.GetVereinObjekt(), GFT_PR_AUFWAND_HALBZEITPROGRAMM, -1, user.m_iHalbzeitprogrammKosten);
    if (auto* teile = team.GetUserBestandteile()) teile->LoeschePaare();
    if (b.GetLigaObjekt()) user.ZahlePunktPraemie(b.GetPunkteSieg(), b.GetTore(seite), b.GetTore(1 - seite));
    user.BewerteAufstellung(&b);
    user.LeereSpieltagslisten();
}

} // namespace

void CSpielbericht::KartenAuswerten() {
    CLiga* liga = GetLigaObjekt();
    CPokal* pokal = GetPokalObjekt();
    const int landId = liga ? liga->GetLandId() : pokal ? pokal->GetLandId() : -1;
    const CLand* land = Finde<CLand>(landId);
    const bool laenderspiel = GetTeam1() && GetTeam1()->GetKaderKlasse() == KaderKlasse::Nationalteam;
    const int geltung = liga                             ? Zahl(SperrGeltung::Liga)
                        : !pokal                         ? Zahl(SperrGeltung::Keine)
                        : m_u8Art == SpielTyp::Sonstiges ? Zahl(SperrGeltung::Laenderspiele)
                        : !land                          ? Zahl(SperrGeltung::Europapokal)
                        : IstHauptpokal(pokal)           ? Zahl(SperrGeltung::Pokal)
                                                         : Zahl(SperrGeltung::SonstigerPokal);
    const bool gelbRotSperrt = !land || land->GetTyp() != LaenderTyp::GER ||
                               (liga ? liga->GetStufe() < 2
                                     : IstEinsVon(pokal->GetTyp(), PokalTyp::DFBPokal, PokalTyp::NationalerPokal,
                                                  PokalTyp::DeutschlandLigaPokal));
    FuerJedes<CSpielerKarte>([&](const CSpielerKarte& karte) {
        CSpieler* spieler = Finde<CSpieler>(karte.m_iSpielerId);
        const KartenTyp typ = karte.KarteTyp();
        if (!spieler || (typ == KartenTyp::Gelb ? HatGelbRoteKarte(karte.m_iSpielerId) : !karte.IstPlatzverweis()))
            return;
        const CTeam* team = spieler->GetTeamObjekt();
        if (const int grad = karte.m_eGrund < std::size(kVergehen) ? kVergehen[karte.m_eGrund][Zahl(typ) - 1] : -1;
            grad != -1 && !laenderspiel && team && UserDerProfis(team))
            spieler->Disziplinarstrafe(grad, karte.m_eGrund, Zahl(typ));
        if (typ == KartenTyp::Gelb) {
            if (liga || pokal)
                (liga ? liga->GetGelbeKarten() : pokal->GetGelbeKarten()).AddGelbeKarte(karte.m_iSpielerId);
            return;
        }
        const bool rot = typ == KartenTyp::Rot;
        if (!rot && !gelbRotSperrt) return;
        CSpielerSperre* sperre = CSpielerSperre::Create();
        sperre->InitSpielsperre(geltung, rot ? Zahl(karte.Grund()) : SperrGrund::GelbRot, rot ? 0 : 1, m_iWettbewerbId,
                                landId);
        sperre->SetNaechstesSpiel(rot);
        spieler->AddSperre(sperre);
        if (rot) PlaneSportgericht(*spieler, sperre->GetId(), land, laenderspiel);
        // The ban is entered for the manager of the side he was sent off for, also when he has left it since.
        const CTeam* const seite = GetTeam(GetSeite(karte.m_iTeamId));
        const CUser* user = liga && seite ? seite->GetManager() : nullptr;
        if (auto* statistik = user ? FindeStatistik<CStatistikUserSaison>(user->GetId()) : nullptr)
            statistik->AddSperreEintrag(karte.m_iSpielerId, GetGegnerId(karte.m_iTeamId), sperre->GetGrund(), Zahl(typ),
                                        Heute());
    });
}

void CSpielbericht::SperrenAbsitzen(const CKader* kader, const CLiga* liga, const CPokal* pokal) const {
    if (!kader) return;
    // Serving a ban changes no squad and no player's place in the registry: the squad is read in place.
    const std::vector<CSpieler*>& kaderSpieler = kader->GefundeneSpieler();
    CSpielerSperre::HoleVor(kaderSpieler);
    for (CSpieler* spieler : kaderSpieler) {
        // His list is walked in place, without a copy for each player with a ban: a ban that waits for matches of
        // another competition stays, and such bans gather over the seasons. Only a ban served in full changes the
        // list, by one entry at or before the one at hand, so after it the next one lies where this one lay.
        const std::vector<int>& sperren = spieler->GetSperren();
        for (std::size_t i = 0; i < sperren.size();) {
            const int id = sperren[i];
            const std::size_t vorher = sperren.size();
            if (CSpielerSperre* sperre = Finde<CSpielerSperre>(id);
                sperre && sperre->IstSpielsperre() && !sperre->GetNaechstesSpiel()) {
                if (GiltFuer(*sperre, liga, pokal)) sperre->InitSpiele(sperre->GetSpiele() - 1);
                spieler->MarkChanged();
                if (sperre->GetSpiele() == 0) spieler->RemoveSperre(id);
            }
            if (sperren.size() == vorher) ++i;
        }
    }
}

void CSpielbericht::GetSpielgewicht(std::uint8_t& punkte, float& faktor) const {
    using enum PokalTyp;
    constexpr float kNachStufe[] = {0.3f, 0.2f, 0.1f, 0.05f, 0, 0.01f};
    punkte = 0;
    faktor = 0;
    const CTeam *heim = GetTeam1(), *gast = GetTeam2();
    if (!heim || !gast) return;
    if (m_u8Art == SpielTyp::Freundschaft) {
        punkte = heim->GetLandId() != gast->GetLandId();
    } else if (m_u8Art == SpielTyp::Sonstiges) {
        punkte = heim->GetKaderTyp() == KaderTyp::Nationalteam ? 3 : heim->GetKaderTyp() == KaderTyp::U21;
    } else if (const CLiga* liga = GetLigaObjekt(); liga && liga->GetStufe() >= 0 && liga->GetStufe() <= 5) {
        faktor = liga->GetStufe() == 0 && heim->GetLand() && heim->GetLand()->IstTopLand()
                     ? 0.4f
                     : kNachStufe[liga->GetStufe()];
    } else if (const CPokal* pokal = GetPokalObjekt()) {
        const PokalTyp typ = pokal->GetTyp();
        if (IstHauptpokal(pokal)) faktor = 0.25f;
        punkte = IstEinsVon(typ, CopaLibertadores, AfricanChampionsLeague, UEFACup, ChampionsLeague)
                     ? (pokal->IstFinale() ? 5 : 2)
                 : IstEinsVon(typ, EuroSuperCup, Weltpokal) ? 3
                                                            : typ == UICup;
    }
}

void CSpielbericht::HintergrundStatistik(const CKader* kader, int niveau) {
    constexpr int kTorGelbVorlage[kAnzahlMannschaftsteile][3] = {{0, 10, 0}, {20, 20, 20}, {35, 15, 50}, {50, 12, 35}};
    if (!kader || niveau <= 0) return;
    for (const CSpieler* spieler : kader->Spieler()) {
        const double anteil = static_cast<double>(spieler->GetGrundStaerke()) / niveau;
        CStatistikSpielerEwig* statistik = anteil * 160 > Zufall(100) ? spieler->GetStatistikSpielerEwig() : nullptr;
        if (!statistik) continue;
        // A player without a team part has no chance of anything.
        constexpr int kNichts[3] = {0, 0, 0};
        const int teil = Zahl(spieler->GetMannschaftsteil());
        const int* chance = teil >= 0 && teil < kAnzahlMannschaftsteile ? kTorGelbVorlage[teil] : kNichts;
        const bool tor = Zufall(100) < ZuInt(anteil * chance[0]);
        const bool gelb = Zufall(100) < chance[1];
        statistik->BucheSchnellspiel(tor, gelb, Zufall(100) < ZuInt(anteil * chance[2]));
    }
}

void CSpielbericht::TeamNachbereiten(CTeam* team) {
    if (!team) return;
    team->LoescheTop18();
    CVerein* verein = team->GetVereinObjekt();
    CVereinsbestandteileUser* teile = team->GetUserBestandteile();
    const bool heim = team->GetId() == m_iTeam1Id;
    if (auto* statistik = GetLigaObjekt() ? team->GetStatistikTeamSaisonObjekt() : nullptr) statistik->NachLigaspiel();
    if (CUser* user = teile ? UserDerProfis(team) : nullptr) {
        teile->ClearTabelle();
        user->NimmMassnahmeZurueck();
        if (GetSiegerId() == team->GetId())
            for (int id : EingesetzteSpieler(team->GetId()))
                BucheAusgabe(verein, GFT_SPIELPRAEMIEN_SONSTIGES, id, user->m_iSiegpraemieProSpieler);
        if (!heim && teile->GetFanbetreuung() > 0)
            teile->AddFanbetreuungSumme(CVereinsbestandteileUser::PREIS_FANBETREUUNG * teile->GetFanbetreuung());
        if (!heim) teile->SetFanbetreuung(0);
    }
    for (int platz = 0; platz < IAufstellung::kElf; ++platz)
        team->GetAufstellungObjekt()->System().Position(platz).SetLeerhalten(false);
    if (heim && team->IstProfiteam() && teile && teile->GetKartenverkaufFlag()) {
        teile->SetHeimspieloption(0);
        teile->SetKartenverkaufFlag(false);
    }
    if (!verein) return;
    if (GetLigaObjekt()) {
        float unten = 0, oben = 0;
        team->Staerkebereich(unten, oben, false);
        for (int id : {verein->GetAJugendId(), verein->GetBJugendId()})
            HintergrundStatistik(Finde<CKader>(id), ZuInt(unten));
    }
    if (IUser* besitzer = verein->IstEigenerVereinDesBesitzers() ? verein->GetVereinsBesitzerUser() : nullptr)
        besitzer->GetEigenerVerein()->SetPraemie(0);
    verein->BeendePsychoEinzelgespraech();
}

void CSpielbericht::FansNachSpiel(const CTeam* team) const {
    if (!team || !UserDerProfis(team) || GetSiegerId() == -1) return;
    const bool sieg = GetSiegerId() == team->GetId();
    if (IFans* fans = team->GetVereinObjekt()->GetFans(); Zufall(101) <= (sieg ? 30 : 50) && fans)
        Konkret(fans)->AddZufriedenheit(sieg ? 1 : -1);
}

void CSpielbericht::BoerseNachSpiel(const CTeam* team) const {
    using enum NSpielkern_dll::Spielausgang;
    if (auto* boerse =
            team && team->IstProfiteam() ? NSpielkern_dll::CBoerse::FindByVerein(team->GetVereinId()) : nullptr)
        boerse->GetVarianzSpielausgang().Ausloesen(GetSiegerId() == -1              ? Unentschieden
                                                   : GetSiegerId() == team->GetId() ? Sieg
                                                                                    : Niederlage);
}

void CSpielbericht::ErgebnisAnWettbewerb() {
    if (m_u8Art == SpielTyp::Freundschaft) CEreignisFreundschaftsspiel::NachDemSpiel(this);
    if (m_u8Art == SpielTyp::Liga) CLiga::VerarbeiteSpielbericht(this);
    if (m_u8Art == SpielTyp::Pokal) CPokal::VerbucheErgebnisBeiVereinen(this);
}

void SpielberichtAuswerten(CSpielbericht* bericht) {
    // The match is over; the work below reads its lists in their compact form.
    bericht->GibUngenutztenPlatzFrei();
    CTeam* const teams[] = {bericht->GetTeam1(), bericht->GetTeam2()};
    CLiga* liga = bericht->GetLigaObjekt();
    if (!teams[0] || !teams[1]) {
        if (liga) liga->ZaehleErledigtePaarung();
        return;
    }
    if (CStadion* stadion = bericht->GetStadionObjekt()) {
        if (UserDerProfis(teams[0]) && stadion->GetVereinsId() == teams[0]->GetVereinId())
            stadion->RasenAbnutzung(bericht->GetMerker3());
        stadion->ZaehleSpiel();
    }
    for (const CTeam* team : teams) bericht->FansNachSpiel(team);
    bericht->ErgebnisAnWettbewerb();
    // Only club football counts for a player's season average.
    if (bericht->GetArt() == SpielTyp::Liga ||
        (bericht->GetArt() == SpielTyp::Pokal && teams[0]->GetKaderKlasse() == KaderKlasse::Vereinsteam)) {
        // The players graded have left the caches while the day's other matches were played: all of them are found
        // and asked for before the first grade is added.
        std::array<CSpieler*, 48> benotete{};
        std::size_t gefunden = 0;
        for (const auto& [id, note] : bericht->Noten()) {
            if (gefunden == benotete.size()) break;
            CSpieler* spieler = Finde<CSpieler>(id);
            if (spieler) spieler->HoleNotenVor();
            benotete[gefunden++] = spieler;
        }
        std::size_t i = 0;
        for (const auto& [id, note] : bericht->Noten())
            if (CSpieler* spieler = i < gefunden ? benotete[i++] : Finde<CSpieler>(id)) spieler->AddNote(note);
    }
    for (int seite : {0, 1}) {
        VerbucheSpieler(*bericht, seite);
        if (CUser* user = UserDerProfis(teams[seite])) VerbucheBeimUser(*bericht, seite, *user);
    }
    for (const auto& [userId, art] : *bericht->GetSpielerStatus()) WerteSpielbeobachtungAus(*bericht, userId, false);
    for (const CTeam* team : teams)
        if (const CUser* user = UserDerProfis(team)) WerteSpielbeobachtungAus(*bericht, user->GetId(), true);
    for (CTeam* team : teams)
        if (auto* auswahl = AlsKlasse<CNationalTeam>(team)) {
            auswahl->ZaehleEinberufungen();
            auswahl->SetStadionId(-1);
            if (!IstEinsVon(auswahl->GetNominierung(), NominierungTyp::Kontinentalmeisterschaft,
                            NominierungTyp::Weltmeisterschaft))
                auswahl->EntlasseSpieler();
        }
    CLogik::SpielNachbereiten(bericht);

    const CPokal* pokal = bericht->GetPokalObjekt();
    if (liga) liga->ZaehleErledigtePaarung();
    if (!liga && !pokal) return;
    for (CTeam* team : teams) {
        bericht->TeamNachbereiten(team);
        bericht->SperrenAbsitzen(team, liga, pokal);
    }
    bericht->KartenAuswerten();
    for (const CTeam* team : teams) bericht->BoerseNachSpiel(team);
}
