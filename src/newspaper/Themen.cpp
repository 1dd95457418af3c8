/*
 * Finds the clubs, players, leagues and matches that news items can be about, and tests them
 * against an item's conditions. The lookups run from the local manager to his club and team, or
 * from a scope of country types through the maps and lists that SammleThemen fills for the issue.
 * Those lists must therefore be filled before a scope is searched. Null objects are dropped from
 * lists or fail a test, which lets calls be chained without checks in between.
 */
#include "newspaper/Themen.h"

#include "manager/UserListe.h"
#include "world/Platzierung.h"

namespace NZeitung {

CUser* LokalerUser() { return GetUser(GetLogik()->GetLokalerUser()); }

CVerein* UserVerein() { return LokalerUser() ? LokalerUser()->GetVereinObjekt() : nullptr; }

CTeam* UserProfis() { return ProfisVon(UserVerein()); }

CLand* UserHeimat() {
    const IPerson* person = LokalerUser();
    return person ? PerId<CLand>(person->GetLandId()) : nullptr;
}

bool IstVereinEinesUsers(const CVerein* verein) { return verein && verein->GetUserId() != -1; }

std::vector<CTeam*> TeamsVon(const CLiga* liga) {
    std::vector<CTeam*> teams;
    if (liga) liga->GetTeams(teams);
    // Callers such as SammleLiga dereference the teams unchecked.
    std::erase(teams, nullptr);
    return teams;
}

std::vector<CSpielbericht*> SpieleVon(const CLiga* liga) {
    std::vector<CSpielbericht*> spiele;
    if (liga) liga->GetSpiele(spiele);
    std::erase(spiele, nullptr);
    return spiele;
}

std::vector<CSpielbericht*> LetzterSpieltag(const CLiga* liga) {
    std::vector<CSpielbericht*> spiele;
    // Matchday 0 has no completed one before it, and would ask the store for round -1 below.
    if (!liga || liga->GetAktuellerSpieltag() == 0) return spiele;
    // The league keeps only the records of the matchday under way, which from that matchday's first day are no
    // longer those of the matchday it completed last; the store keeps every season's, so this one's are chosen.
    std::vector<ISpielbericht*> runde;
    GetSpielberichte().GetLigaSpieleDerRunde(runde, liga->GetId(), liga->GetAktuellerSpieltag() - 1);
    // The same round of earlier seasons was played before this season's first matchday, so a lower
    // bound is enough to leave it out.
    const auto beginn = static_cast<std::int64_t>(liga->GetErsterSpieltag().GetJulianisch());
    for (ISpielbericht* spiel : runde)
        if (spiel && spiel->GetDatum() >= beginn) spiele.push_back(Konkret(spiel));
    return spiele;
}

CLand* LandDerAusgabe(LaenderTyp typ) {
    const auto& laender = ZeitungsDaten().m_AusgabeMap;
    const auto land = laender.find(typ);
    return land == laender.end() ? nullptr : land->second;
}

// Keeps the order of the scope and skips types without a country in this issue, so LigenDerAusgabe
// can dereference each result.
std::vector<CLand*> LaenderDerAusgabe(const Laender& scope) {
    std::vector<CLand*> laender;
    for (const LaenderTyp typ : scope)
        if (CLand* land = LandDerAusgabe(typ)) laender.push_back(land);
    return laender;
}

std::vector<CLiga*> LigenDerAusgabe(const Laender& scope) {
    std::vector<CLiga*> ligen;
    for (const CLand* land : LaenderDerAusgabe(scope))
        ligen.insert(ligen.end(), land->GetLigen().begin(), land->GetLigen().end());
    return ligen;
}

// Draws once: a type that the issue has no country for gives null, not a second draw.
CLand* WaehleZufallsLand(const Laender& scope) { return LandDerAusgabe(Lose(scope)); }

// Codes 1 to 4 become the league's own levels 0 to 3, so code 2 is level 1. Any code outside 0 to
// 4 becomes -1.
int StufeZuCode(int code) { return code == 0 ? KEINE_LIGASTUFE : code >= 1 && code <= 4 ? code - 1 : -1; }

bool LigaStufeIst(const CLiga* liga, int code) { return liga && (code == -1 || liga->GetStufe() == StufeZuCode(code)); }

bool LigaStufeZwischen(SBereich codes, const CLiga* liga) {
    const SBereich stufen{StufeZuCode(codes.min), StufeZuCode(codes.max)};
    // Without a range even a null league passes; with one, a league is required.
    return !stufen.Gesetzt() || (liga && stufen.Passt(liga->GetStufe()));
}

// Both comparisons are strict: on the first matchday itself the season has begun, and on its last
// day it is not yet over. A null league passes only when both choices are Egal.
bool DatumImFenster(const CLiga* liga, JaNein vorSaisonbeginn, JaNein nachSaisonende) {
    if (vorSaisonbeginn != JaNein::Egal && !(liga && liga->GetErsterSpieltag() > Heute())) return false;
    return nachSaisonende == JaNein::Egal || (liga && liga->GetSaisonende() < Heute());
}

bool PasstTabellenplatz(const CLiga* liga, const CTeam* team, int code) {
    if (!liga || !team || !Enthaelt(liga->GetTeamIds(), team->GetId())) return false;
    const int platz = Tabellenplatz(team);
    // Such a code is itself a place counted from 0, and passes for that place and those further
    // down: 3 means fourth or lower. A team without a place has -1 and fails from code 0 on.
    if (code < PLATZ_ABSTIEG) return platz >= code;
    using enum PlatzierungsArt;
    // The zone of the place in the table: once the Champions League is over, the country's entries would answer
    // instead, and until the season's end those are still the entries of the season under way.
    const PlatzierungsArt zone = CPlatzierung::GetTabellenplatzArt(liga->GetLandId(), liga->GetId(), platz);
    switch (code) {
    case PLATZ_ABSTIEG: return zone == Abstieg;
    case PLATZ_AUFSTIEG: return zone == Aufstieg;
    case PLATZ_INTERNATIONAL: return IstEinsVon(zone, ChampionsLeague, UefaCup, Intertoto);
    case PLATZ_IQPE: return zone == Intertoto;
    case PLATZ_IVPE: return zone == UefaCup;
    case PLATZ_IMCE: return zone == ChampionsLeague;
    default: return code == PLATZ_BELIEBIG;
    }
}

// A draw is answered before the team is looked at, so teamId matters only when one side has won.
Ergebnis GetErgebnisFuer(const CSpielbericht* spiel, int teamId) {
    if (!spiel) return Ergebnis::Keines;
    const int vorsprung = spiel->GetToreTeam1() - spiel->GetToreTeam2();
    if (vorsprung == 0) return Ergebnis::Unentschieden;
    if (!IstEinsVon(teamId, spiel->GetTeam1Id(), spiel->GetTeam2Id())) return Ergebnis::Keines;
    // True when the lead and the team are on the same side. At 1:2 the lead is -1, so for team 2
    // both comparisons are false, hence equal, and the result is Sieg.
    return (vorsprung > 0) == (teamId == spiel->GetTeam1Id()) ? Ergebnis::Sieg : Ergebnis::Niederlage;
}

CSpieler* StaerksterSpieler(const CKader* kader) {
    CSpieler* bester = nullptr;
    // Among equally strong players the first in the squad stays; an empty squad gives null.
    for (CSpieler* spieler : SpielerVon(kader))
        if (!bester || spieler->GetStaerke() > bester->GetStaerke()) bester = spieler;
    return bester;
}

CSpieler* GetKapitaenOderStaerkster(const CTeam* team) {
    CSpieler* const kapitaen = team ? PerId<CSpieler>(team->GetKapitaenId()) : nullptr;
    return kapitaen ? kapitaen : StaerksterSpieler(team);
}

// Needs a player, while a null team counts 0. Equal strength does not count, so 0 means that
// nobody in the team is stronger.
int ZaehleStaerkere(const CSpieler* spieler, const CTeam* team) {
    const float staerke = spieler->GetStaerke();
    int anzahl = 0;
    for (const CSpieler* anderer : SpielerVon(team)) anzahl += anderer->GetStaerke() > staerke;
    return anzahl;
}

IPerson* LoseProminenten(const CLand* land) {
    return land && land->GetAnzahlPersonen() > 0 ? land->GetPerson(Zufall(land->GetAnzahlPersonen())) : nullptr;
}

std::vector<CVerein*> SammleVereine(JaNein userVerein, const Laender& scope,
                                    const std::function<bool(CVerein*)>& passt) {
    // The manager's club, if it passes, is the whole result. Without a club the scope test fails
    // first, so `passt` is not called with null.
    if (userVerein != JaNein::Nein && VereinInScope(UserVerein(), scope) && passt(UserVerein())) return {UserVerein()};
    std::vector<CVerein*> vereine;
    if (userVerein == JaNein::Ja) return vereine;
    // Clubs of all users are left out here, not just the local manager's.
    for (CVerein* verein : Verwaltung<CVerein>())
        if (VereinInScope(verein, scope) && !IstVereinEinesUsers(verein) && passt(verein)) vereine.push_back(verein);
    return vereine;
}

std::vector<CSpieler*> SammleSpieler(JaNein userVerein, const Laender& scope,
                                     const std::function<bool(CSpieler*)>& passt, bool nurInForm) {
    std::vector<CSpieler*> eigene = SpielerVon(UserProfis());
    const auto nachId = [](const CSpieler* a, const CSpieler* b) { return a->GetId() < b->GetId(); };
    // Candidates from his own team come out in order of ID, whatever the order in the squad.
    std::sort(eigene.begin(), eigene.end(), nachId);
    std::vector<CSpieler*> kandidaten;
    // Unlike the club in SammleVereine, his own players are not tested against the scope.
    if (userVerein != JaNein::Nein) std::copy_if(eigene.begin(), eigene.end(), std::back_inserter(kandidaten), passt);
    if (!kandidaten.empty() || userVerein == JaNein::Ja) return kandidaten;
    // Asked of every player of the countries; his own are known by address, without reading the player.
    std::vector<const CSpieler*> ausgenommen(eigene.begin(), eigene.end());
    // A second order, by address, because binary_search must compare as the list was sorted;
    // std::less gives unrelated pointers a total order. His players are left out here even when
    // userVerein is Nein.
    std::sort(ausgenommen.begin(), ausgenommen.end(), std::less<>());
    const SZeitungData& daten = ZeitungsDaten();
    // Here `i` is a place shared by m_AusgabeIds1 and m_AusgabeLaender1, which SammleThemen fills
    // in step; m_AusgabeInForm1 holds such places, not players. `passt` comes last, so it sees
    // only players who are in scope and not his own.
    const auto frage = [&](std::size_t i) {
        CSpieler* const spieler = daten.m_AusgabeIds1[i];
        if (LandInScope(daten.m_AusgabeLaender1[i], scope) &&
            !std::binary_search(ausgenommen.begin(), ausgenommen.end(), spieler, std::less<>()) && passt(spieler))
            kandidaten.push_back(spieler);
    };
    if (nurInForm)
        for (const std::size_t i : daten.m_AusgabeInForm1) frage(i);
    else
        for (std::size_t i = 0; i < daten.m_AusgabeIds1.size(); ++i) frage(i);
    return kandidaten;
}

CDatum SonntagImJuli(int abTag) {
    const CDatum tag(Heute().GetJahr(), 7, abTag);
    // Sunday has index 6: a day with index 2 moves on by four, and a Sunday stays. Starting from 1
    // July, the result lies between the 1st and the 7th.
    return tag + (6 - tag.GetWochentagIndex());
}

} // namespace NZeitung
