// The contracts of a team: with its players, its trainer and its sponsors.

#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Trainer.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

namespace {

// A contract ending on the day itself does not outlast it, and a missing contract counts as not
// outlasting it.
bool LaeuftUeber(const CSpielerVertrag* vertrag, const CDatum& datum) {
    return vertrag && vertrag->GetDatumBis() > datum.GetJulianisch();
}

// A follow-on contract with another club does not count, nor does one with this club that ends by
// the given day.
bool HatVerlaengert(const CSpieler& spieler, int vereinId, const CDatum& datum) {
    const CSpielerVertrag* vertrag = spieler.GetNachfolgevertragObjekt();
    return LaeuftUeber(vertrag, datum) && vertrag->GetVereinsId() == vereinId;
}

/// The contract under which a player comes to the team, or comes back from a loan, if it has begun by that day.
const CSpielerVertrag* BegonnenerVertrag(const CSpieler& spieler, const CDatum& datum) {
    // During a loan the main contract is the one the player returns to, so it comes first. Without
    // a loan, or if the main contract is missing, the follow-on contract is taken. One that begins
    // on the day itself has begun.
    const CSpielerVertrag* vertrag = spieler.GetVertragLeiheId() != -1 ? spieler.GetHauptvertragObjekt() : nullptr;
    if (!vertrag) vertrag = spieler.GetNachfolgevertragObjekt();
    return vertrag && vertrag->GetDatumAb() <= datum.GetJulianisch() ? vertrag : nullptr;
}

bool HatNurHauptvertrag(const CSpieler& spieler) {
    return spieler.GetVertragNachfolgeId() == -1 && spieler.GetVertragLeiheId() == -1;
}

// The amount is chosen by a pointer to a member function, so that one loop serves every kind of
// bonus. A player without a current contract adds nothing.
std::uint32_t Summiere(const std::vector<int>& spielerIds, std::uint32_t (CSpielerVertrag::*betrag)() const) {
    std::uint32_t summe = 0;
    for (const CSpieler* spieler : FindeSpieler(spielerIds)) {
        if (const CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag()) summe += (vertrag->*betrag)();
    }
    return summe;
}

/// The contract that one of the team's sponsor slots names, where it is the team's own and of the slot's kind. The
/// game puts no other in a slot; one that a savegame or a peer's record made name another team's contract, or a
/// contract of another kind, would have the team book that money, write about it and command it as its own.
CWerbevertrag* VertragImPlatz(const CTeam& team, std::int32_t id, WerbevertragArt art) {
    CWerbevertrag* vertrag = id == -1 ? nullptr : Finde<CWerbevertrag>(id);
    return vertrag && vertrag->GetTeamId() == team.GetId() && vertrag->GetArt() == art ? vertrag : nullptr;
}

ISponsor* SponsorVon(const IWerbevertrag* vertrag) {
    IWerbepartner* partner = vertrag ? vertrag->GetWerbepartner() : nullptr;
    return partner ? partner->GetSponsor() : nullptr;
}

} // namespace

// Adds two groups: squad players whose current contract outlasts the day or who have extended
// here, and newcomers whose contract has begun and also outlasts it. A player here on loan counts
// through his current contract alone.
int CTeam::ZaehleVerbleibendeSpieler(const CDatum& datum) const {
    const int bleibende = Zaehle(Spieler(), [&](const CSpieler* s) {
        return LaeuftUeber(s->GetAktuellerVertrag(), datum) ||
               (s->GetVertragLeiheId() == -1 && HatVerlaengert(*s, GetVereinId(), datum));
    });
    return bleibende + Zaehle(FindeSpieler(m_viNeuzugaenge),
                              [&](const CSpieler* s) { return LaeuftUeber(BegonnenerVertrag(*s, datum), datum); });
}

// Wider than ZaehleVerbleibendeSpieler, so the two can differ in number. Squad players without a
// contract are included, an extension counts even during a loan, and a newcomer's contract need
// only have begun. Players are appended; what the vector already holds stays.
void CTeam::GetVerbleibendeSpieler(const CDatum& datum, std::vector<CSpieler*>& spieler) const {
    for (CSpieler* s : Spieler()) {
        const CSpielerVertrag* vertrag = s->GetAktuellerVertrag();
        if (!vertrag || LaeuftUeber(vertrag, datum) || HatVerlaengert(*s, GetVereinId(), datum)) spieler.push_back(s);
    }
    for (CSpieler* s : FindeSpieler(m_viNeuzugaenge)) {
        if (BegonnenerVertrag(*s, datum)) spieler.push_back(s);
    }
}

void CTeam::GetVerbleibendeSpieler(const CDatum& datum, std::vector<ISpieler*>& spieler) const {
    // A vector of CSpieler pointers cannot be passed as a vector of ISpieler pointers. The players
    // are gathered in their own type and converted one by one on insertion.
    std::vector<CSpieler*> verbleibende;
    GetVerbleibendeSpieler(datum, verbleibende);
    spieler.insert(spieler.end(), verbleibende.begin(), verbleibende.end());
}

void CTeam::SortiereSpielerNachVertrag(SSpielerNachVertrag& listen) const {
    for (CSpieler* spieler : Spieler()) {
        // The order of the tests decides the list, and a squad player lands in one at most. A
        // follow-on contract comes before a loan, so a borrowed player who has signed here for
        // later is listed as staying, not as borrowed. Someone with no follow-on, loan or main
        // contract appears in none.
        if (const CSpielerVertrag* folge = spieler->GetNachfolgevertragObjekt())
            (folge->GetVereinsId() == GetVereinId() ? listen.m_vBleibende : listen.m_vGehende).push_back(spieler);
        else if (spieler->GetVertragLeiheId() != -1)
            listen.m_vAusgeliehene.push_back(spieler);
        else if (const CSpielerVertrag* vertrag = spieler->GetHauptvertragObjekt())
            (vertrag->EndetInDieserSaison() ? listen.m_vAuslaufende : listen.m_vBleibende).push_back(spieler);
    }
    for (CSpieler* spieler : FindeSpieler(m_viNeuzugaenge)) listen.m_vKommende.push_back(spieler);
}

std::uint32_t CTeam::SummeAuflaufpraemien(const std::vector<int>& spielerIds) const {
    return Summiere(spielerIds, &CSpielerVertrag::GetAuflaufPraemie);
}

// The bonuses per point are added up first and then multiplied: 5000 in all and 3 points give
// 15000. The number of points must not be negative, because the cast would turn it into a huge
// unsigned value.
std::uint32_t CTeam::SummePunktpraemien(const std::vector<int>& spielerIds, int punkte) const {
    return Summiere(spielerIds, &CSpielerVertrag::GetPunktPraemie) * static_cast<std::uint32_t>(punkte);
}

std::uint8_t CTeam::ZaehleVerlieheneSpieler() const {
    int anzahl = 0;
    // Goes through all players of the game, because the team is found through the main contract
    // and not through this squad's list. The loan ID is tested first, so that most of the work is
    // skipped for players who are not on loan.
    for (const CSpieler* spieler : Verwaltung<CSpieler>()) {
        if (spieler->GetVertragLeiheId() == -1) continue;
        const CSpielerVertrag* vertrag = spieler->GetLeihvertragObjekt() ? spieler->GetHauptvertragObjekt() : nullptr;
        anzahl += vertrag && vertrag->GetTeamId() == GetId();
    }
    // The result is narrowed to one byte, so it is exact up to 255.
    return static_cast<std::uint8_t>(anzahl);
}

void CTeam::ZieheVereinsoptionen() {
    constexpr std::size_t kStammspieler = 11;
    std::vector<CSpieler*> kader;
    // Ranks those who will be there at the start of the season, newcomers included. A player whose
    // option cannot be drawn still takes up a rank and can push another out of the first eleven.
    GetVerbleibendeSpieler(GetSaisonbeginn(false), kader);
    SortiereNachStaerke(kader);
    for (std::size_t rang = 0; rang < kader.size(); ++rang) {
        CSpieler& spieler = *kader[rang];
        // The list may hold newcomers who still belong to another team, and players whose future
        // is already settled by a loan or a follow-on contract. They get a null contract here and
        // are passed over.
        CSpielerVertrag* vertrag =
            spieler.GetTeamId() == GetId() && HatNurHauptvertrag(spieler) ? spieler.GetHauptvertragObjekt() : nullptr;
        if (!vertrag || !vertrag->GetVereinOption() || vertrag->IstLeihe()) continue;
        // The first eleven ranks are extended whatever they earn. From the twelfth on, the salary
        // must be below what BerechneGehalt gives: 500000 against 450000 lets the option lie, and
        // so does an equal amount. The std::cmp functions compare by value even if the two types
        // differ in sign.
        if (rang >= kStammspieler &&
            std::cmp_greater_equal(vertrag->GetGrundgehalt(), spieler.BerechneGehalt(this, nullptr)))
            continue;
        spieler.VerlaengereVertrag(1, true);
        // Cleared after the extension so that the same option is not drawn again on the next run.
        vertrag->SetVereinOption(false);
    }
}

// Plays the player's side: he extends when he earns more than BerechneGehalt would give him now.
// At equal or lower pay nothing happens, and the option stays open for a later call.
void CTeam::PruefeSpieleroptionen() {
    if (!GetVereinObjekt()) return;
    for (CSpieler* spieler : Spieler()) {
        CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag();
        if (!vertrag || !vertrag->GetSpielerOption()) continue;
        // Wanting to leave, a loan or follow-on contract, or a running negotiation each forfeits
        // the option without an extension.
        if (spieler->WillWeg() || !HatNurHauptvertrag(*spieler) || spieler->GetVerhandlungsId() != -1) {
            vertrag->SetSpielerOption(false);
        } else if (std::cmp_greater(vertrag->GetGrundgehalt(), spieler->BerechneGehalt(this, nullptr))) {
            spieler->VerlaengereVertrag(1, true);
            vertrag->SetSpielerOption(false);
        }
    }
}

// Gives up options in contracts that end this season. Any option meant to be used has to be drawn
// by ZieheVereinsoptionen before this runs.
void CTeam::VerzichteAufVereinsoptionen() {
    for (const CSpieler* spieler : Spieler()) {
        CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag();
        // The option itself keeps a contract from counting as running out, so its end date decides.
        if (vertrag && vertrag->GetVereinOption() && !vertrag->IstLeihe() && vertrag->EndetInDieserSaison())
            vertrag->SetVereinOption(false);
    }
}

bool CTeam::HebeAbstiegsoptionenAuf() {
    bool geaendert = false;
    for (const CSpieler* spieler : Spieler()) {
        // Reads the main contract by its ID instead of the current one, so the clause is also
        // found while a loan contract is in force.
        CSpielerVertrag* vertrag = Finde<CSpielerVertrag>(spieler->GetVertragHauptId());
        if (!vertrag || vertrag->GetVertragsende() != NVerhandlung::VertragsEnde::BeiAbstieg) continue;
        vertrag->SetVertragsende(NVerhandlung::VertragsEnde::Regulaer);
        geaendert = true;
    }
    // True if at least one contract was changed; a second call in a row finds nothing left and
    // returns false.
    return geaendert;
}

void CTeam::BieteAuslaufendeVertraegeAn(int gruppe) {
    // Each week of the offers is one group's, told by the player's ID: the squad's IDs are tested first, so that only
    // the players of this week's group are read. The IDs are taken as they stand now, as the squad's players were.
    const int jahr = Heute().GetJahr();
    const std::vector<int> ids = m_viSpieler;
    for (const int id : ids) {
        // ID 1000 in 2024 gives 3024, which leaves 0 when divided by 16, so the player is in group
        // 0. A year later he is in group 1: the groups move on by one each year. A group outside 0
        // to 15 matches no ordinary ID.
        if ((id + jahr) % 16 != gruppe) continue;
        const CSpieler* spieler = Finde<CSpieler>(id);
        // A player in talks, on loan or with a follow-on contract is not put on offer.
        if (!spieler || spieler->GetVerhandlungsId() != -1 || !HatNurHauptvertrag(*spieler)) continue;
        // He must still be within his career next year: with a career end at 35, a player of 34 is
        // offered and one of 35 is not.
        if (spieler->Karriereende() || spieler->GetAlter() + 1 > spieler->GetKarriereendeAlter()) continue;
        // Teams without a league offer just those players for whom IstVermittelbar holds.
        if (!GetLigaObjekt() && !spieler->IstVermittelbar(false)) continue;
        const CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag();
        if (vertrag && vertrag->IstAuslaufend())
            GetLogik()->Transfermarkt().AddSpieler(spieler->GetId(), nullptr, true);
    }
}

void CTeam::PruefeVertragsenden() {
    // Works on a copy of the IDs, so the loop stays valid if WechsleVerein alters the squad. A
    // player who can no longer be found is skipped.
    const std::vector<int> ids = m_viSpieler;
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        CSpieler* spieler = Finde<CSpieler>(*id);
        CSpielerVertrag* vertrag = spieler ? spieler->GetAktuellerVertrag() : nullptr;
        if (!vertrag) continue;
        // With a follow-on contract signed, the options of the old one are void. They are reset
        // before the remaining days are read.
        if (spieler->GetVertragNachfolgeId() != -1) vertrag->ResetOptionen();
        // The move comes with fewer than 30 days left: 29 triggers it, 30 does not.
        if (vertrag->TageBisDatum(false) < 30) spieler->WechsleVerein();
    }
}

void CTeam::SetTrainerId(int id) { SetTrainer(Finde<CAngestellte>(id)); }

// Team and wear are set before the test for the same trainer. Appointing the present trainer again
// therefore resets his wear, but leaves the players' form and their relationship with him alone.
// An employee who is no trainer changes nothing.
void CTeam::SetTrainer(CAngestellte* angestellter) {
    CTrainer* trainer = AlsKlasse<CTrainer>(angestellter);
    if (!trainer) return;
    trainer->SetTeamId(GetId());
    trainer->SetAbnutzung(0);
    if (trainer->GetId() == m_iTrainerId) return;

    // A new broom: players out of form pick up, and everybody makes a fresh start with him.
    m_iTrainerId = trainer->GetId();
    CUser* user = GetManager();
    for (CSpieler* spieler : Spieler()) {
        const int form = spieler->GetForm();
        // Form 74 rises to 89 and 78 to 88, while 80 and above stay as they are.
        spieler->SetForm(form + (form < 75 ? 15 : form < 80 ? 10 : 0));
        spieler->WuerfleTrainerVerhaeltnis();
        // Stores the freshly rolled relationship under the player's ID, so it has to follow
        // WuerfleTrainerVerhaeltnis. The value is cut to one byte. Without a manager there is
        // nowhere to store it.
        if (user)
            user->m_mSchluesselbytes[spieler->GetId()] = static_cast<std::uint8_t>(spieler->GetTrainerVerhaeltnis());
    }
    if (user) user->MarkChanged();
    trainer->SetReputationsPunkte(GetRenomee());
    MarkChanged();
}

void CTeam::EntferneTrainer() {
    CTrainer* trainer = GetTrainerObjekt();
    // The link is kept on both sides, so the trainer must let go of the team as well. The team's
    // own ID is cleared even when no trainer object is found for it.
    if (trainer && trainer->GetTeamId() != -1) trainer->SetTeamId(-1);
    m_iTrainerId = -1;
    MarkChanged();
}

// Null does not prove that the slot is empty: VertragImPlatz also rejects an ID whose contract is
// missing, belongs to another team or is of another kind. The other slot getters work the same
// way.
CWerbevertrag* CTeam::GetHauptsponsorVertragObjekt() const {
    return VertragImPlatz(*this, m_iHauptsponsorVertragId, WerbevertragArt::HAUPTSPONSOR);
}
CWerbevertrag* CTeam::GetAusruesterVertragObjekt() const {
    return VertragImPlatz(*this, m_iAusruesterVertragId, WerbevertragArt::AUSRUESTER);
}
IWerbevertrag* CTeam::GetHauptsponsorVertrag() const { return GetHauptsponsorVertragObjekt(); }
IWerbevertrag* CTeam::GetNebensponsorVertrag1() const {
    return VertragImPlatz(*this, m_iNebensponsorVertrag1Id, WerbevertragArt::NEBENSPONSOR);
}
// The two secondary slots hold two contracts: one named in both is the first slot's.
IWerbevertrag* CTeam::GetNebensponsorVertrag2() const {
    // Two empty slots are equal as well, so -1 in both takes the null branch.
    return m_iNebensponsorVertrag2Id != m_iNebensponsorVertrag1Id
               ? VertragImPlatz(*this, m_iNebensponsorVertrag2Id, WerbevertragArt::NEBENSPONSOR)
               : nullptr;
}
IWerbevertrag* CTeam::GetAusruesterVertrag() const { return GetAusruesterVertragObjekt(); }
IWerbevertrag* CTeam::GetBandenwerbungVertrag() const {
    return VertragImPlatz(*this, m_iBandenwerbungVertragId, WerbevertragArt::BANDENWERBUNG);
}
ISponsor* CTeam::Hauptsponsor() const { return SponsorVon(GetHauptsponsorVertrag()); }
ISponsor* CTeam::Nebensponsor1() const { return SponsorVon(GetNebensponsorVertrag1()); }
ISponsor* CTeam::Nebensponsor2() const { return SponsorVon(GetNebensponsorVertrag2()); }
ISponsor* CTeam::Ausruester() const { return SponsorVon(GetAusruesterVertrag()); }

// Returns the advertising partner itself, whereas the four functions above go one step further to
// his sponsor.
IWerbepartner* CTeam::Bandenwerbung() const {
    const IWerbevertrag* vertrag = GetBandenwerbungVertrag();
    return vertrag ? vertrag->GetWerbepartner() : nullptr;
}

IWerbevertrag* CTeam::GetWerbevertrag(WerbevertragArt art, int nummer) const {
    switch (art) {
    case WerbevertragArt::HAUPTSPONSOR: return GetHauptsponsorVertrag();
    // The number matters for secondary sponsors alone: 0 is the first slot, any other value the
    // second.
    case WerbevertragArt::NEBENSPONSOR: return nummer == 0 ? GetNebensponsorVertrag1() : GetNebensponsorVertrag2();
    case WerbevertragArt::AUSRUESTER: return GetAusruesterVertrag();
    case WerbevertragArt::BANDENWERBUNG: return GetBandenwerbungVertrag();
    default: return Verwaltung<CWerbevertrag>().MitId(0);
    }
}

/// The new contract's ID; -1 without a partner.
int CTeam::ErstelleWerbevertrag(CWerbepartner* partner, WerbevertragArt art) {
    // -1 is also the mark of an empty slot, so callers can pass the result straight to a slot
    // setter.
    if (!partner) return -1;
    CWerbevertrag* vertrag = CWerbevertrag::Create();
    vertrag->InitDirekt(this, partner, art);
    return vertrag->GetId();
}

void CTeam::ErstelleHauptsponsorVertrag(CWerbepartner* sponsor) {
    SetHauptsponsorVertrag(ErstelleWerbevertrag(sponsor, WerbevertragArt::HAUPTSPONSOR));
}

void CTeam::ErstelleAusruesterVertrag(CWerbepartner* sponsor) {
    SetAusruesterVertrag(ErstelleWerbevertrag(sponsor, WerbevertragArt::AUSRUESTER));
}

// Clears the four slots before filling them. An ID without a partner gives -1 and leaves its slot
// empty. Mind the order of the arguments: the kit supplier stands between the two secondary
// sponsors.
void CTeam::ErstelleStartsponsoren(int haupt, int neben1, int ausruester, int neben2) {
    LoescheSponsorVertraege();
    ErstelleAusruesterVertrag(Finde<CWerbepartner>(ausruester));
    SetNebensponsorVertrag1(ErstelleWerbevertrag(Finde<CWerbepartner>(neben1), WerbevertragArt::NEBENSPONSOR));
    SetNebensponsorVertrag2(ErstelleWerbevertrag(Finde<CWerbepartner>(neben2), WerbevertragArt::NEBENSPONSOR));
    ErstelleHauptsponsorVertrag(Finde<CWerbepartner>(haupt));
}

void CTeam::ErgaenzeSponsoren() {
    // A team without a league chooses its partners as if at level 3.
    const int stufe = GetLigaObjekt() ? GetLigaStufe() : 3;
    const auto ergaenze = [&](std::int32_t& vertragId, WerbevertragArt art, Feld bit) {
        // Looks at the stored ID and not at the contract. A slot with an ID that the getters
        // reject counts as filled, so for the main sponsor PruefeHauptsponsorVertrag has to run
        // first if such a slot is to be refilled.
        if (vertragId == -1)
            Setze(vertragId, ErstelleWerbevertrag(CWerbepartner::WaehlePartner(art, stufe, GetLand()), art), bit);
    };
    ergaenze(m_iHauptsponsorVertragId, WerbevertragArt::HAUPTSPONSOR, Feld::Hauptsponsor);
    ergaenze(m_iNebensponsorVertrag1Id, WerbevertragArt::NEBENSPONSOR, Feld::Nebensponsor1);
    ergaenze(m_iNebensponsorVertrag2Id, WerbevertragArt::NEBENSPONSOR, Feld::Nebensponsor2);
    ergaenze(m_iAusruesterVertragId, WerbevertragArt::AUSRUESTER, Feld::Ausruester);
}

// Leaves the contract for perimeter advertising in place; the other four slots are set to -1.
void CTeam::LoescheSponsorVertraege() {
    SetHauptsponsorVertrag(-1);
    SetNebensponsorVertrag1(-1);
    SetNebensponsorVertrag2(-1);
    SetAusruesterVertrag(-1);
}

void CTeam::PruefeHauptsponsorVertrag() {
    // Resets an ID that no longer leads to a valid main sponsor contract, which makes the slot
    // count as free for ErgaenzeSponsoren.
    if (!GetHauptsponsorVertragObjekt()) m_iHauptsponsorVertragId = -1;
}

void CTeam::BucheSponsorenEinnahmen(bool bandenBezahlt) {
    // The getters have already weeded out foreign contracts and those of the wrong kind. A
    // contract named in both secondary slots appears once, so its money is not booked twice.
    const std::pair<const IWerbevertrag*, GFTKategorie> vertraege[] = {
        {GetHauptsponsorVertrag(), GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR},
        {GetNebensponsorVertrag1(), GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_NEBENSPONSOR},
        {GetNebensponsorVertrag2(), GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_NEBENSPONSOR},
        {GetAusruesterVertrag(), GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_AUSRUESTER},
        {bandenBezahlt ? nullptr : GetBandenwerbungVertrag(), GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_BANDENWERBUNG},
    };
    for (const auto& [vertrag, kategorie] : vertraege) {
        // Empty slots are null here, as is the perimeter advertising when bandenBezahlt says that
        // it has been paid, and both are passed over.
        if (vertrag) BucheEinnahme(GetVereinObjekt(), kategorie, 0, vertrag->GetBetrag());
    }
}
