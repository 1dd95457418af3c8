/*
 * Decides which teams change league within a country and later carries the moves out. Berechne
 * builds a table of leagues by level, collects the regular results, then repeats filling places
 * and separating first and second teams until a whole pass changes nothing. It hands the result
 * over as plain IDs, which Anwenden resolves again before it moves teams and evens out parallel
 * leagues. While the table exists, iSaldo has to follow the lists: a relegation chosen or
 * withdrawn is booked in the target league as well.
 */
#include "world/AufAbstieg.h"

#include "clubs/Verein.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "teams/Team.h"
#include "world/Liga.h"

namespace {

using enum AufAbstiegsVermerk;

// The note sits in the team's Pokalziel counter, where VerschiebeTeam reads it to pass over teams
// that already have one.
void Vermerke(CTeam* team, AufAbstiegsVermerk vermerk) { team->SetPokalzielZaehler(Zahl(vermerk)); }

/// By descending ID.
std::vector<CLiga*> GetUnterligen(const CLiga* liga) {
    // A null league gives an empty list, so a league whose superior one is not found simply has no
    // parallel leagues.
    std::vector<CLiga*> ligen;
    if (liga) liga->GetUntereLigen(ligen);
    std::reverse(ligen.begin(), ligen.end());
    return ligen;
}

/// A manager loses the club that he owns when its first team drops out of the leagues.
void EnteigneBesitzer(const CTeam& team) {
    CVerein* verein = team.GetVereinObjekt();
    CUser* besitzer = verein && team.IstProfiteam() && verein->IstEigenerVereinDesBesitzers()
                          ? GetUser(verein->GetVereinsBesitzer())
                          : nullptr;
    if (!besitzer) return;
    const std::int32_t erloes = besitzer->GetEigenerVerein()->VereinAufgeben(true);
    verein->GibVereinAb();
    SendeAnUser(Signal::EigenerVereinAbgestiegen, besitzer->GetId(), verein->GetId(), erloes);
}

} // namespace

void CAufAbstieg::Berechne(CLand* land, std::vector<AufAbstiegsWechsel>& wechsel) {
    // The helper methods read the country from this member, so it is set before any of them runs.
    m_pLand = land;
    m_mapEbenen.clear();
    for (CLiga* liga : land->GetLigen()) {
        LigaEintrag& eintrag = m_mapEbenen[liga->GetStufe()].emplace_back();
        eintrag.pLiga = liga;
        eintrag.Unterligen = GetUnterligen(liga);
    }
    // Pointers are taken only once every level is complete, as a further emplace_back could move
    // the entries. The map's ascending order puts level 1 first.
    std::vector<LigaEintrag*> vonOben;
    for (auto& [stufe, ebene] : m_mapEbenen) {
        for (LigaEintrag& eintrag : ebene) vonOben.push_back(&eintrag);
    }

    // Every league's result has to be in before the loop below, because its checks look into the
    // lists of other leagues.
    for (LigaEintrag* eintrag : vonOben) SammleAbschluss(*eintrag);
    // std::exchange clears the flag as a pass begins, so the loop ends after the first pass that
    // sets it nowhere.
    for (bool geaendert = true; std::exchange(geaendert, false);) {
        for (LigaEintrag* eintrag : vonOben) {
            geaendert |= eintrag->Unterligen.empty() ? FuelleUntersteLiga(*eintrag) : FuelleAufstiegsplaetze(*eintrag);
            while (PruefeAufsteigendeAmateurteams(*eintrag)) geaendert = true;
            geaendert |= PruefeAmateurteamsBeiAbstieg(*eintrag);
        }
    }
    for (const LigaEintrag* eintrag : vonOben) MeldeWechsel(*eintrag, wechsel);
    m_mapEbenen.clear();
}

CAufAbstieg::LigaEintrag* CAufAbstieg::FindeEintrag(const CLiga* liga) {
    const auto ebene = liga ? m_mapEbenen.find(liga->GetStufe()) : m_mapEbenen.end();
    if (ebene == m_mapEbenen.end()) return nullptr;
    for (LigaEintrag& eintrag : ebene->second) {
        if (eintrag.pLiga == liga) return &eintrag;
    }
    return nullptr;
}

// An ID without an entry in the table, such as -1, is ignored, so callers need not check it.
void CAufAbstieg::AendereSaldo(int ligaId, int differenz) {
    if (LigaEintrag* eintrag = FindeEintrag(Finde<CLiga>(ligaId))) eintrag->iSaldo += differenz;
}

bool CAufAbstieg::SpieltKuenftigIn(const LigaEintrag& eintrag, const CTeam* team) {
    if (!team) return false;
    const bool steigtAb = std::any_of(eintrag.Absteiger.begin(), eintrag.Absteiger.end(),
                                      [team](const SAbsteiger& a) { return a.pTeam == team; });
    // Relegated teams are still in the league's team list at this point, hence the test against
    // it.
    return (Enthaelt(eintrag.pLiga->GetTeamIds(), team->GetId()) && !steigtAb) || Enthaelt(eintrag.Aufsteiger, team);
}

bool CAufAbstieg::SteigtAb(const CTeam* team) {
    // A relegation is listed with the league that the team leaves, so its current league is the
    // one to search.
    const LigaEintrag* eintrag = team ? FindeEintrag(team->GetLigaObjekt()) : nullptr;
    return eintrag && std::any_of(eintrag->Absteiger.begin(), eintrag->Absteiger.end(),
                                  [team](const SAbsteiger& a) { return a.pTeam == team; });
}

bool CAufAbstieg::SteigtAufUeber(const CTeam* team, int stufe) const {
    // Levels ascend and the given one is excluded: for level 3 only promotions into levels above
    // it, such as 1 and 2, count.
    for (auto ebene = m_mapEbenen.begin(); ebene != m_mapEbenen.end() && ebene->first < stufe; ++ebene) {
        for (const LigaEintrag& eintrag : ebene->second) {
            if (Enthaelt(eintrag.Aufsteiger, team)) return true;
        }
    }
    return false;
}

CLiga* CAufAbstieg::FindeKuenftigeLiga(int stufe, const CTeam* team) {
    const auto ebene = m_mapEbenen.find(stufe);
    if (ebene == m_mapEbenen.end()) return nullptr;
    for (const LigaEintrag& eintrag : ebene->second) {
        if (SpieltKuenftigIn(eintrag, team)) return eintrag.pLiga;
    }
    return nullptr;
}

// Also books the arrival in the chosen league. Whoever withdraws the relegation later has to book
// -1 there. Without lower leagues the result is -1 and nothing is booked.
int CAufAbstieg::WaehleZielliga(const CTeam* team, const LigaEintrag& eintrag) {
    const std::vector<CLiga*>& ligen = eintrag.Unterligen;
    if (ligen.empty()) return -1;
    CLiga* ziel = nullptr;
    if (const CVerein* verein = m_pLand->HatRegionalkarte() ? team->GetVereinObjekt() : nullptr) {
        const auto regional = std::find_if(ligen.begin(), ligen.end(), [verein](const CLiga* liga) {
            return liga->IstRegionZugelassen(verein->GetRegion());
        });
        if (regional != ligen.end()) {
            ziel = *regional;
            // FuelleAufstiegsplaetze reads this correction when it counts the free places of
            // German leagues on levels 2 and 3.
            ziel->ErhoehePlatzkorrektur();
        }
    }
    if (!ziel) {
        const auto zugaenge = [&eintrag](const CLiga* liga) {
            return std::count_if(eintrag.Absteiger.begin(), eintrag.Absteiger.end(),
                                 [liga](const SAbsteiger& a) { return a.iZielligaId == liga->GetId(); });
        };
        // The list descends by ID and is walked backwards, so the lowest ID wins a tie. With
        // leagues 12 and 11 and no regional choice, three relegated teams go to 11, 12 and 11.
        ziel = *std::min_element(ligen.rbegin(), ligen.rend(),
                                 [&](const CLiga* a, const CLiga* b) { return zugaenge(a) < zugaenge(b); });
    }
    AendereSaldo(ziel->GetId(), 1);
    return ziel->GetId();
}

void CAufAbstieg::SammleAbschluss(LigaEintrag& eintrag) {
    std::vector<CTeam*> absteiger;
    eintrag.pLiga->ErmittleAbschluss(absteiger, eintrag.Aufsteiger);
    for (const CTeam* team : eintrag.Aufsteiger) AendereSaldo(team->GetLigaId(), -1);
    // Teams are added one by one, since WaehleZielliga counts those already listed to spread the
    // next.
    for (CTeam* team : absteiger) eintrag.Absteiger.push_back({team, WaehleZielliga(team, eintrag)});
}

bool CAufAbstieg::FuelleAufstiegsplaetze(LigaEintrag& eintrag) {
    const CLiga& liga = *eintrag.pLiga;
    // Example for a German level 3 league of standard size: 4 down, 2 up and a correction of 3
    // give 2 + 0 + 2 = 4 places. On level 2 a correction of 0 adds two places, and one of 2 or
    // more adds none.
    auto frei = static_cast<int>(std::ssize(eintrag.Absteiger) - std::ssize(eintrag.Aufsteiger));
    if (m_pLand->GetTyp() == LaenderTyp::GER) {
        frei += CLiga::DEUTSCHE_LIGAGROESSE - liga.GetAnzahlTeams();
        if (liga.GetStufe() == 2) frei += std::max(2 - liga.GetPlatzkorrektur(), 0);
        if (liga.GetStufe() == 3) frei += liga.GetPlatzkorrektur() - 1;
    }
    if (frei <= 0) return false;

    // The position is kept between passes. A return in mid-place resumes at that same place, where
    // teams already taken are skipped.
    for (; eintrag.iNaechsterPlatz <= CLiga::MAX_PLATZIERUNGEN; ++eintrag.iNaechsterPlatz) {
        for (const CLiga* untere : eintrag.Unterligen) {
            // Of two partner leagues only the one that provides the champion sends teams up.
            if (untere->GetPartnerLigaId() != -1 && !untere->StelltMeister()) continue;
            CTeam* team = untere->GetTeamAufPlatzierung(eintrag.iNaechsterPlatz);
            // A team that goes down from the league below cannot go up from it as well.
            if (team &&
                (Enthaelt(eintrag.Aufsteiger, team) || Enthaelt(eintrag.AbgelehnteAufsteiger, team) || SteigtAb(team)))
                continue;
            eintrag.Aufsteiger.push_back(team);
            AendereSaldo(untere->GetId(), -1);
            if (--frei == 0) return true;
        }
    }
    // Nulls close the remaining places. Otherwise the next pass would count them as free again,
    // return true each time and keep Berechne looping.
    eintrag.Aufsteiger.insert(eintrag.Aufsteiger.end(), frei, nullptr);
    return true;
}

// Positive is a shortage, negative a surplus. With 4 down, 1 up, a balance of 1 and 18 teams, 3 -
// 1 - 0 = 2 are missing; with 17 teams it is 1.
int CAufAbstieg::GetFehlbestand(const LigaEintrag& eintrag) {
    // An odd league aims at one team fewer, so that nobody has to rest.
    return static_cast<int>(std::ssize(eintrag.Absteiger) - std::ssize(eintrag.Aufsteiger)) - eintrag.iSaldo -
           eintrag.pLiga->GetAnzahlTeams() % 2;
}

bool CAufAbstieg::FuelleUntersteLiga(LigaEintrag& eintrag) {
    const int fehlende = GetFehlbestand(eintrag);
    if (fehlende < 0) GibUeberschussAb(eintrag);
    for (int i = 0; i < fehlende; ++i) {
        CTeam* team = m_pLand->WaehleAufsteiger(eintrag.pLiga);
        // A draw without a result is entered as null and still closes the gap. Only real teams go
        // into Geloste, as only they can be given back.
        eintrag.Aufsteiger.push_back(team);
        if (team) eintrag.Geloste.push_back(team);
    }
    return fehlende > 0;
}

/// The season end moves a league's surplus into parallel leagues, which therefore take fewer teams from outside.
void CAufAbstieg::GibUeberschussAb(LigaEintrag& eintrag) {
    const CLiga& liga = *eintrag.pLiga;
    const int zielgroesse = liga.GetAnzahlTeams() / 2 * 2;
    // What the league needs to reach its set size is not surplus. With a shortage of -3, 17 teams
    // and a set size of 18, the target is 16, so 3 - 2 = 1 is passed on.
    int ueberschuss = -GetFehlbestand(eintrag) - std::max(liga.GetVorgabeTeams() - zielgroesse, 0);
    for (const CLiga* parallele : GetUnterligen(Finde<CLiga>(liga.GetUebergeordneteLigaId()))) {
        LigaEintrag* nachbar = FindeEintrag(parallele);
        // Only neighbours that are themselves lowest leagues take part, as they alone draw teams
        // from outside.
        if (!nachbar || nachbar == &eintrag || !nachbar->Unterligen.empty()) continue;
        for (; ueberschuss > 0 && (GetFehlbestand(*nachbar) > 0 || !nachbar->Geloste.empty()); --ueberschuss) {
            // A neighbour without a shortage gives back its last drawn team, which opens the place
            // that the surplus then takes. The pop comes last because both lines before it read
            // back().
            if (GetFehlbestand(*nachbar) <= 0) {
                nachbar->Geloste.back()->SetFlagBit2(false);
                std::erase(nachbar->Aufsteiger, nachbar->Geloste.back());
                nachbar->Geloste.pop_back();
            }
            // Both balances change together, so their sum stays the same. No team moves yet.
            ++nachbar->iSaldo;
            --eintrag.iSaldo;
        }
    }
}

CTeam* CAufAbstieg::NaechsterNachruecker(const LigaEintrag& eintrag, const CLiga* liga) {
    if (!liga) return nullptr;
    // Placements are tried from slot 0 upwards, and the first empty slot ends the search.
    for (int slot = 0; CTeam* team = liga->GetTeamAufPlatzierung(slot); ++slot) {
        if (!Enthaelt(eintrag.Aufsteiger, team) && !Enthaelt(eintrag.AbgelehnteAufsteiger, team) && !SteigtAb(team))
            return team;
    }
    return nullptr;
}

void CAufAbstieg::LehneAb(LigaEintrag& eintrag, CTeam* team) {
    std::erase(eintrag.Aufsteiger, team);
    // Left in Geloste, the team could be given back by GibUeberschussAb although it no longer goes
    // up. Its own league's balance is left to the caller.
    std::erase(eintrag.Geloste, team);
    eintrag.AbgelehnteAufsteiger.push_back(team);
}

void CAufAbstieg::ErsetzeAufsteiger(LigaEintrag& eintrag, CTeam* team) {
    // The rejection comes first, so that the search for a successor already passes over this team.
    LehneAb(eintrag, team);
    CTeam* nachruecker = NaechsterNachruecker(eintrag, team->GetLigaObjekt());
    eintrag.Aufsteiger.push_back(nachruecker ? nachruecker : m_pLand->WaehleAufsteiger(eintrag.pLiga));
}

bool CAufAbstieg::PruefeAufsteigendeAmateurteams(LigaEintrag& eintrag) {
    const int stufe = eintrag.pLiga->GetStufe();
    for (CTeam* team : eintrag.Aufsteiger) {
        if (!team || !team->IstAmateurteam() || !team->GetVereinObjekt()) continue;
        CTeam* profis = Konkret(team->GetVereinObjekt()->GetProfis());
        // With an amateur depth of 3, level 2 is closed to second teams and level 3 is open. On an
        // open level the second team is still refused if its first team will play there.
        if (const bool gesperrt = stufe < m_pLand->GetAmateurTiefe(); gesperrt || FindeKuenftigeLiga(stufe, profis)) {
            Vermerke(team, gesperrt ? StufeGesperrt : ProfisAufStufe);
            ErsetzeAufsteiger(eintrag, team);
            // The replacement has altered the list being walked, so the method stops after one
            // change and Berechne calls it again until it returns false.
            return true;
        }
        const auto abstieg = std::find_if(eintrag.Absteiger.begin(), eintrag.Absteiger.end(),
                                          [profis](const SAbsteiger& a) { return a.pTeam == profis; });
        if (abstieg == eintrag.Absteiger.end()) continue;
        // First and second team would swap places, so both moves are cancelled: the lower league
        // keeps its second team (+1) and the first team's target loses an arrival (-1). The target
        // is read before the erase makes the iterator invalid.
        AendereSaldo(team->GetLigaId(), 1);
        AendereSaldo(abstieg->iZielligaId, -1);
        Vermerke(team, BeideBleiben);
        Vermerke(profis, BeideBleiben);
        eintrag.Absteiger.erase(abstieg);
        LehneAb(eintrag, team);
        return true;
    }
    return false;
}

bool CAufAbstieg::PruefeAmateurteamsBeiAbstieg(LigaEintrag& eintrag) {
    bool geaendert = false;
    // Walks a copy, so changes to relegation lists in the body cannot disturb the loop.
    for (const auto& [team, zielligaId] : std::vector(eintrag.Absteiger)) {
        const CVerein* verein = team->IstAmateurteam() ? nullptr : team->GetVereinObjekt();
        CTeam* amateure = verein ? Konkret(verein->GetAmateure()) : nullptr;
        const CLiga* ziel = Finde<CLiga>(zielligaId);
        LigaEintrag* betroffen = ziel ? FindeEintrag(FindeKuenftigeLiga(ziel->GetStufe(), amateure)) : nullptr;
        // A second team that goes up out of that level does not meet its first team there.
        if (!betroffen || (!Enthaelt(betroffen->Aufsteiger, amateure) && SteigtAufUeber(amateure, ziel->GetStufe())))
            continue;
        // A second team on its way into that level is refused and counted in its old league again;
        // the next pass fills the gap. One that already plays there is forced down instead.
        if (Enthaelt(betroffen->Aufsteiger, amateure)) {
            LehneAb(*betroffen, amateure);
            AendereSaldo(amateure->GetLigaId(), 1);
        } else {
            ErzwingeAbstieg(*betroffen, amateure);
        }
        geaendert = true;
    }
    return geaendert;
}

void CAufAbstieg::ErzwingeAbstieg(LigaEintrag& eintrag, CTeam* amateure) {
    // Entered before the search below, which must not pick a team that was forced down.
    eintrag.Zwangsabsteiger.push_back(amateure);
    Vermerke(amateure, Zwangsabstieg);
    eintrag.Absteiger.push_back({amateure, WaehleZielliga(amateure, eintrag)});
    // The best of the relegated teams stays up in its place.
    const auto gerettet =
        std::find_if(eintrag.Absteiger.begin(), eintrag.Absteiger.end(),
                     [&eintrag](const SAbsteiger& a) { return !Enthaelt(eintrag.Zwangsabsteiger, a.pTeam); });
    // If every relegated team was forced down, nobody is spared and the league loses one team
    // more.
    if (gerettet == eintrag.Absteiger.end()) return;
    AendereSaldo(gerettet->iZielligaId, -1);
    eintrag.Absteiger.erase(gerettet);
}

void CAufAbstieg::MeldeWechsel(const LigaEintrag& eintrag, std::vector<AufAbstiegsWechsel>& wechsel) {
    const int ligaId = eintrag.pLiga->GetId();
    for (const auto& [team, zielligaId] : eintrag.Absteiger) {
        team->MeldeFansAufAbstieg(AufAbstiegTyp::Abgestiegen);
        wechsel.push_back({team->GetId(), zielligaId, ligaId, false});
        // A target that names no league means that the team leaves the leagues altogether.
        if (!Finde<CLiga>(zielligaId)) EnteigneBesitzer(*team);
    }
    for (CTeam* team : eintrag.Aufsteiger) {
        if (!team) continue;
        team->MeldeFansAufAbstieg(AufAbstiegTyp::Aufgestiegen);
        wechsel.push_back({team->GetId(), ligaId, team->GetLigaId(), true});
    }
}

void CAufAbstieg::Anwenden(CLand* land, const std::vector<AufAbstiegsWechsel>& wechsel) {
    for (const AufAbstiegsWechsel& eintrag : wechsel) {
        CTeam* team = Finde<CTeam>(eintrag.iTeamId);
        if (!team) continue;
        CLiga* alte = Finde<CLiga>(eintrag.iAlteLigaId);
        if (alte) alte->RemoveTeam(team);
        // Without a new league the team is only taken out of its old one.
        if (CLiga* neue = Finde<CLiga>(eintrag.iNeueLigaId)) {
            // A team plays in one league: one that a move does not take from where it plays leaves that league too.
            if (CLiga* jetzige = team->GetLigaObjekt(); jetzige && jetzige != neue) jetzige->RemoveTeam(team);
            neue->AddTeam(team);
        }
        if (CVerein* verein = team->GetVereinObjekt()) verein->AmateurAufAbstieg(team, eintrag.bAufstieg);
        // A team promoted from outside the leagues has no league or place of the previous season
        // to keep.
        if (eintrag.bAufstieg && !alte) {
            team->SetLigaIdVorsaison(-1);
            team->SetPlatzVorsaison(0);
        }
    }

    const auto ueberzahl = [](const CLiga* liga) { return liga->GetAnzahlTeams() - liga->GetVorgabeTeams(); };
    for (CLiga* liga : land->GetLigen()) {
        for (CLiga* parallele : GetUnterligen(Finde<CLiga>(liga->GetUebergeordneteLigaId()))) {
            // With 20 and 17 teams at a set size of 18, one team moves and the second league is
            // full at 18. A league paired with itself does nothing, as it cannot be above and
            // below its size at once.
            while (ueberzahl(liga) > 0 && ueberzahl(parallele) < 0 && VerschiebeTeam(parallele, liga)) {
            }
        }
    }
}

bool CAufAbstieg::VerschiebeTeam(CLiga* nach, CLiga* von) {
    std::vector<CTeam*> kandidaten;
    von->GetTeams(kandidaten);
    // Teams with a note stay where they are. As a moved team gets one below, it is regrouped only
    // once.
    std::erase_if(kandidaten, [](const CTeam* team) { return !team || team->GetPokalzielZaehler() != Zahl(Keiner); });
    CTeam* team = von->GetLand()->WaehleNaechstenAufsteiger(kandidaten, nach);
    if (!team) return false;
    von->RemoveTeam(team);
    nach->AddTeam(team);
    Vermerke(team, Umgruppiert);
    return true;
}
