// The club's squads and its youth work.

#include "clubs/Hilfen.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "contracts/SpielerVertrag.h"
#include "game/Buchungen.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "match/System.h"
#include "people/Spieler.h"
#include "world/Land.h"
#include "worldgen/WeltDaten.h"

using namespace NVereine;

namespace {

// Ages are tested with a strict less-than, so 22 is the last age at which a player still counts as
// young in GleicheKaderAus.
constexpr std::int32_t TALENT_BIS = 23;
// Both youth limits are compared with >= against the player's GetJahrgangsAlter: a 17 moves up
// from the B youth and a 19 has to leave the A youth.
constexpr std::int32_t ALTERSGRENZE_A_JUGEND = 19;
constexpr std::int32_t ALTERSGRENZE_B_JUGEND = 17;
// Only WaehleSeniorenteam tests this, before the player is added: a squad of 26 still takes one
// and then stands at 27, where it closes.
constexpr std::int32_t VOLLER_KADER = 27;

// Both bounds are filled by one call on the team, which is dereferenced unchecked, so a caller
// must pass an existing team.
struct SStaerkebereich {
    float min = 0;
    float max = 0;

    explicit SStaerkebereich(const CTeam* team) { team->Staerkebereich(min, max, false); }
};

/// Takes the first player from the list who is stronger than `vergleich`, if there is one.
CSpieler* Entnimm(std::vector<CSpieler*>& liste, const CSpieler* vergleich) {
    // Without a `vergleich` the first player of the list matches, whatever his strength. Equal
    // strength is not enough, and the order of the players who remain is kept.
    const auto platz = std::ranges::find_if(liste, [vergleich](const CSpieler* s) {
        return !vergleich || s->GetGrundStaerke() > vergleich->GetGrundStaerke();
    });
    if (platz == liste.end()) return nullptr;
    CSpieler* const spieler = *platz;
    liste.erase(platz);
    return spieler;
}

// A player with a loan contract counts at once, whatever his main contract says. Otherwise the
// main contract must be running out with no follow-up contract signed; a player without a main
// contract does not count.
bool VerlaesstDenVerein(const CSpieler* spieler) {
    if (spieler->GetVertragLeiheId() != -1) return true;
    const CSpielerVertrag* const vertrag = spieler->GetHauptvertragObjekt();
    return vertrag && vertrag->IstAuslaufend() && spieler->GetVertragNachfolgeId() == -1;
}

KaderTyp WuerfleJugend() { return Chance(70) ? KaderTyp::BJugend : KaderTyp::AJugend; }

/// Talents come for the positions of the first team's system.
MannschaftsteilTyp WuerfleMannschaftsteil(const CTeam* profis) {
    const CSystem* const system = profis ? profis->GetAufstellungsSystem() : nullptr;
    // The draw goes over the eleven positions and not over the parts, so a system with four
    // defenders gives the defence four of the eleven draws. Without a system it is drawn among the
    // four parts directly.
    return system ? system->Position(Zufall(11)).GetMannschaftsteil() : static_cast<MannschaftsteilTyp>(Zufall(4));
}

/// Where a computer club puts a player who has outgrown the youth; Keiner lets him go.
KaderTyp WaehleSeniorenteam(const CVerein* verein, const CSpieler* spieler) {
    const CTeam* const profis = Profis(verein);
    const CTeam* const amateure = Amateure(verein);
    // User clubs and clubs without a league always get Keiner, so JugendSaisonende releases their
    // players who are too old for the A youth.
    if (!verein->IstComputer() || !verein->GetLiga()) return KaderTyp::Keiner;
    const auto staerke = static_cast<float>(ZuInt<std::int32_t>(spieler->GetGrundStaerke()));
    if (amateure && amateure->GetLigaObjekt()) {
        const SStaerkebereich bereich(amateure);
        // This filter applies only if the amateurs play in a league. With an amateur range of 40
        // to 50, a strength of 38 to 50 goes on to the next tests, while 37 or 51 ends here.
        if (staerke < bereich.min - 2 || staerke >= bereich.max + 1) return KaderTyp::Keiner;
    }
    // The first team is asked first; the amateurs take whoever is too weak for it or finds it
    // full.
    if (staerke > SStaerkebereich(profis).min - 2 && profis->GetAnzahlSpieler() < VOLLER_KADER) return KaderTyp::Profis;
    return amateure && amateure->GetAnzahlSpieler() < VOLLER_KADER ? KaderTyp::Amateure : KaderTyp::Keiner;
}

// The list is a copy, because JugendSaisonende removes and moves players while it loops, which
// would disturb a loop over the squad's own list.
std::vector<CSpieler*> VonHinten(const CKader* kader) {
    std::vector<CSpieler*> spieler = kader->Spieler();
    std::ranges::reverse(spieler);
    return spieler;
}

} // namespace

// Handing out the address lets GetKader read the id and ErzeugeKader write it through the same
// mapping. Any other type yields null.
std::int32_t* CVerein::KaderId(KaderTyp typ) {
    switch (typ) {
    case KaderTyp::Profis: return &m_stSquad.m_iProfis;
    case KaderTyp::Amateure: return &m_stSquad.m_iAmateure;
    case KaderTyp::AJugend: return &m_stSquad.m_iAJugend;
    case KaderTyp::BJugend: return &m_stSquad.m_iBJugend;
    default: return nullptr;
    }
}

CKader* CVerein::GetKader(KaderTyp typ) const {
    // The const_cast only allows KaderId to be reused from a const method; nothing is written
    // through the pointer here.
    const std::int32_t* const id = const_cast<CVerein*>(this)->KaderId(typ);
    return id ? Finde<CKader>(*id) : nullptr;
}

CKader* CVerein::ErzeugeKader(KaderTyp typ) {
    CKader* const kader = CKader::Erzeuge(typ, m_iId);
    // The result of KaderId is dereferenced unchecked, so the type must be one of its four squads.
    // An id already stored there is overwritten.
    Setze(*KaderId(typ), kader->GetId(), Feld::Squad);
    return kader;
}

bool CVerein::IstEigenerKader(std::int32_t kaderId) const {
    // -1 is refused first, since the id of a squad the club does not have can itself be -1 and
    // would otherwise match.
    return kaderId != -1 && IstEinsVon(kaderId, GetProfisId(), GetAmateureId(), GetAJugendId());
}

CVereinsTeams CVerein::GetTeams() const {
    CVereinsTeams teams;
    teams.Fuege(Profis(this));
    teams.Fuege(Amateure(this));
    return teams;
}

// Goes by the squads' own lists and not by the team id the player carries; the first squad that
// contains him wins, in the order given here.
CKader* CVerein::KaderMit(const CSpieler& spieler) const {
    for (KaderTyp typ : {KaderTyp::Profis, KaderTyp::Amateure, KaderTyp::AJugend, KaderTyp::BJugend}) {
        if (CKader* const kader = GetKader(typ); kader && kader->EnthaeltSpieler(spieler.GetId())) return kader;
    }
    return nullptr;
}

// Returns false for a null player as well as for one in none of the four squads, so callers can
// use it as a membership test. `intern` is handed on: moves within the club pass true, a release
// passes false.
bool CVerein::EntferneSpieler(CSpieler* spieler, bool intern) {
    CKader* const kader = spieler ? KaderMit(*spieler) : nullptr;
    if (!kader) return false;
    kader->RemoveSpieler(spieler, intern);
    return true;
}

void CVerein::AddSpielerZuKader(KaderTyp typ, CSpieler* spieler) {
    if (CKader* const kader = GetKader(typ); kader && spieler) kader->AddSpieler(spieler, true);
}

void CVerein::VerschiebeSpieler(CSpieler* spieler, KaderTyp ziel) {
    // The target is checked before the player is taken out, or he would end up in no squad at all.
    // A null player is caught by EntferneSpieler.
    const CKader* const kader = GetKader(ziel);
    if (!kader || !EntferneSpieler(spieler, true)) return;
    // A youth player may have no main contract yet, so one is created as he joins a senior team.
    // Moves into a youth squad create none.
    if (spieler->GetVertragHauptId() == -1 && IstEinsVon(ziel, KaderTyp::Profis, KaderTyp::Amateure)) {
        if (const CSpielerVertrag* const vertrag = spieler->CreateVertrag(0, kader->GetId(), Heute(), 0, 0, -1))
            spieler->SetVertragHauptId(vertrag->GetId());
    }
    AddSpielerZuKader(ziel, spieler);
}

void CVerein::SetzeTeamsTop18() {
    if (IstComputer()) return;
    for (const CTeam* team : GetTeams()) team->BerechneTop18();
}

std::int32_t CVerein::GetKaderwert(CKader* kader) {
    if (!kader) return 0;
    // Summed in 64 bits and capped on return: 30 players worth 100 million each make 3 billion,
    // which is reported as 2,147,483,647.
    std::int64_t summe = 0;
    for (CSpieler* spieler : kader->Spieler()) summe += spieler->GetMarktwert(true, 0);
    return static_cast<std::int32_t>(std::min<std::int64_t>(summe, INT32_MAX));
}

// Fills gaps in a computer club's first team with young players from both squads and sends the
// unused young professionals to the amateurs. Players are first collected and only then moved, as
// each move changes the squads being looped over.
void CVerein::GleicheKaderAus() {
    const CTeam* const profis = Profis(this);
    const CTeam* const amateure = Amateure(this);
    if (!IstComputer() || !profis || !amateure) return;

    // First-team players who play with the amateurs are not counted as filling a place. Those of
    // them under 23 become candidates; older ones are neither counted nor moved.
    std::map<MannschaftsteilTyp, std::int32_t> gestandene;
    std::vector<CSpieler*> jungprofis;
    for (CSpieler* spieler : profis->Spieler()) {
        if (!spieler->SpieltBeiAmateuren())
            ++gestandene[spieler->GetMannschaftsteil()];
        else if (spieler->GetAlter() < TALENT_BIS)
            jungprofis.push_back(spieler);
    }
    // Every amateur under 23 is a candidate, but only those outside the amateurs' strength range
    // count here, by team part. Such a player is what lets a part be filled beyond its minimum.
    std::map<MannschaftsteilTyp, std::int32_t> ueberflieger;
    std::vector<CSpieler*> talente;
    const float amateurniveau = SStaerkebereich(amateure).max;
    for (CSpieler* spieler : amateure->Spieler()) {
        if (spieler->GetAlter() >= TALENT_BIS) continue;
        talente.push_back(spieler);
        if (!spieler->StaerkeImBereich(0.0f, amateurniveau, true)) ++ueberflieger[spieler->GetMannschaftsteil()];
    }

    // The need is counted by team part, but any young player may fill it.
    for (auto teil : {MannschaftsteilTyp::Torwart, MannschaftsteilTyp::Abwehr, MannschaftsteilTyp::Mittelfeld,
                      MannschaftsteilTyp::Sturm}) {
        // The squad size is read again for each part, because players moved up for an earlier part
        // have already enlarged it.
        const bool auffuellen =
            ueberflieger[teil] > 0 && profis->GetAnzahlSpieler() <= profis->GetKadergroesseSoll(true);
        const std::int32_t soll =
            auffuellen ? profis->GetKaderzusammensetzungWert(teil) : profis->GetKaderzusammensetzungMin(teil);
        // At most two places per part are aimed at: with a target of 8 and 5 established players
        // the need is 2, not 3. A surplus gives a negative need and skips the loop.
        for (std::int32_t bedarf = std::min(soll - gestandene[teil], 2); bedarf > 0;) {
            const CSpieler* zuletzt = nullptr;
            // Each round takes the first young professional and then the first amateur who is
            // stronger than him: after a 60, an amateur of 60 stays and one of 63 comes up. If no
            // young professional is left, the first amateur is taken without comparison.
            for (std::vector<CSpieler*>* liste : {&jungprofis, &talente}) {
                if (CSpieler* const spieler = Entnimm(*liste, zuletzt)) {
                    // For a young professional this is a move into the squad he is already in;
                    // what counts is that he has left `jungprofis` and is not sent down at the
                    // end.
                    VerschiebeSpieler(spieler, KaderTyp::Profis);
                    zuletzt = spieler;
                    --bedarf;
                }
            }
            // Nobody was found, so both lists are empty and the need can no longer fall; without
            // this the loop would not end.
            if (!zuletzt) break;
        }
    }
    for (CSpieler* spieler : jungprofis) VerschiebeSpieler(spieler, KaderTyp::Amateure);
}

void CVerein::PruefeKader() {
    for (CTeam* team : GetTeams()) {
        if (team->GetTeamTyp() == TeamTyp::Computer) team->PruefeKadergroesse(false);
    }
}

void CVerein::PruefeVertraege() {
    // A club without a user object is treated like a computer club, since there would be nobody to
    // notify.
    const bool ohneUser = IstComputer() || !GetUserObjekt();
    for (CTeam* team : GetTeams()) {
        if (ohneUser) {
            team->ZieheVereinsoptionen();
        } else if (std::ranges::any_of(team->Spieler(), VerlaesstDenVerein)) {
            SendeAnUser(Signal::VertraegeLaufenAus, m_iUser);
            // One signal covers both teams, so the check stops at the first team with a leaving
            // player.
            return;
        }
    }
}

void CVerein::TagesschrittTeams() {
    for (CTeam* team : GetTeams()) team->VerzichteAufVereinsoptionen();
}

// Each full hundred gives one player and the remainder is the chance of one more: 250 makes two
// for certain and a third at 50 percent. The camp's country applies only to that last, rolled
// player.
std::int32_t CVerein::WuerfleJugendspieler(std::int32_t prozent, CLand* campLand) {
    std::int32_t anzahl = 0;
    for (; anzahl < prozent / 100; ++anzahl) ErzeugeJugendspieler(nullptr);
    if (!Chance(prozent % 100)) return anzahl;
    ErzeugeJugendspieler(campLand);
    return anzahl + 1;
}

void CVerein::MonatlicheJugendspieler() {
    constexpr std::int32_t ETATSTUFEN[] = {50'000, 150'000, 300'000, 750'000, 1'500'000, 2'400'000, 3'500'000};
    constexpr std::int32_t PROZENT[] = {3, 5, 10, 13, 16, 20, 25, 30};
    // upper_bound counts the steps the budget has reached, so PROZENT needs one entry more than
    // ETATSTUFEN. A budget of 49,999 gives 3 percent, exactly 50,000 gives 5, and from 3,500,000
    // on it is 30.
    WuerfleJugendspieler(PROZENT[std::ranges::upper_bound(ETATSTUFEN, m_iJugendEtat) - ETATSTUFEN], nullptr);
}

void CVerein::SaisonJugendspieler() {
    constexpr std::int32_t NACH_FINANZSTUFE[] = {16, 18, 21, 25, 30};
    const CTeam* const profis = Profis(this);
    if (GetAmateureId() == -1 || !profis) return;
    const std::int32_t ligahoehe = 5 - profis->GetLigaKlasse();
    // The finance level must lie between 1 and 5 to index the table. Level 1 in league class 1
    // gives 12 * (16 + 4 * 4 / 2) = 288, so two players for certain and a third at 88 percent.
    WuerfleJugendspieler(12 * (NACH_FINANZSTUFE[FinanzStufe() - 1] + ligahoehe * ligahoehe / 2), nullptr);
}

void CVerein::ErzeugeJugendspieler(CLand* campLand) {
    const KaderTyp jugend = WuerfleJugend();
    CKader* const kader = GetKader(jugend);
    // Tested before a player is created, so that none enters the register without a squad to hold
    // him.
    if (!kader) return;
    CSpieler* const spieler = CSpieler::ErzeugeImRegister();
    spieler->Generiere(campLand ? campLand : Finde<CLand>(m_iLand), this, Zahl(jugend),
                       WuerfleMannschaftsteil(Profis(this)));
    kader->AddSpieler(spieler);

    CUser* const user = IstComputer() ? nullptr : GetUserObjekt();
    if (!user) return;
    // On the world's first match day no mail is sent, but the user still gets exact knowledge of
    // the player below.
    if (!IstErsterSpieltagDerWelt()) {
        const std::int32_t cotrainer = GetRollenId18(this);
        CEMail* const mail = user->AddEMail(
            campLand ? "EMAIL_NEUER_JUGENDSPIELER_JUGENDCAMP" : "EMAIL_NEUER_JUGENDSPIELER", cotrainer, 1);
        if (campLand) mail->AddParameter(EMailParameterTyp::Jugendcamp, Zahl(campLand->GetKontinent()));
        mail->SpielerName(spieler->GetId()).Name(cotrainer);
    }
    if (CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(this))
        teile->SetKenntnisstufe(spieler->GetId(), NKenntnis::GENAU);
}

void CVerein::ErzeugeJugendspielerAusDatenbank(const SDBSpielername& datensatz) {
    const KaderTyp jugend = WuerfleJugend();
    CKader* const kader = GetKader(jugend);
    if (!kader) return;
    CLand* const land = CLand::GetLandByTyp(static_cast<NSpielkern_dll::LaenderTyp>(datensatz.m_u8LaenderTyp));
    CSpieler* const spieler = CSpieler::ErzeugeImRegister();
    // An unknown country falls back to the club's own, and a position above 3 is cut to 3, the
    // highest of the four team parts. The names are set after Generiere so that those of the
    // record are the ones that stand.
    spieler->Generiere(land ? land : Finde<CLand>(m_iLand), this, Zahl(jugend),
                       static_cast<MannschaftsteilTyp>(std::min<std::int32_t>(datensatz.m_u8Position, 3)));
    spieler->SetNachname(datensatz.m_wstrNachname);
    spieler->SetVorname(datensatz.m_wstrVorname);
    spieler->SetKuenstlername(datensatz.m_wstrKuenstlername);
    spieler->GetOderErzeugeAussehen().SetBildName(datensatz.m_wstrBild);
    kader->AddSpieler(spieler);
}

// The A youth is cleared before the B youth moves up, so players who have just moved up are not
// judged by the A limit in the same run.
void CVerein::JugendSaisonende() {
    CKader* const aJugend = GetKader(KaderTyp::AJugend);
    if (!aJugend) return;
    for (CSpieler* spieler : VonHinten(aJugend)) {
        // The player is listed here but carries another team's id, so only the list entry is
        // dropped.
        if (spieler->GetTeamId() != aJugend->GetId()) {
            aJugend->RemoveSpieler(spieler, true);
            continue;
        }
        if (spieler->GetJahrgangsAlter() < ALTERSGRENZE_A_JUGEND) continue;
        // A signed follow-up contract is tried first. If the change of club does not come about,
        // the player is treated like any other who is too old.
        if (spieler->GetVertragNachfolgeId() != -1 && spieler->WechsleVerein()) continue;
        if (const KaderTyp ziel = WaehleSeniorenteam(this, spieler); ziel != KaderTyp::Keiner) {
            VerschiebeSpieler(spieler, ziel);
        } else {
            spieler->LoescheVertraege();
            EntferneSpieler(spieler, false);
        }
    }

    const CKader* const bJugend = GetKader(KaderTyp::BJugend);
    if (!bJugend) return;
    for (CSpieler* spieler : VonHinten(bJugend)) {
        if (spieler->GetJahrgangsAlter() >= ALTERSGRENZE_B_JUGEND) VerschiebeSpieler(spieler, KaderTyp::AJugend);
    }
}

void CVerein::ErhoeheJugendEtat(std::int32_t betrag) {
    if (betrag <= 0) return;
    // The budget holds what 32 bits hold, and the club pays in what it rose by: at the top, what it cannot hold stays
    // with the club.
    const std::int64_t vorher = m_iJugendEtat;
    // The sum is formed in 64 bits and then capped. Raising 2,147,000,000 by 1,000,000 stops at
    // 2,147,483,647, and the booking below, which reads the new value, charges only 483,647.
    Setze(m_iJugendEtat, std::min<std::int64_t>(vorher + betrag, INT32_MAX), Feld::JugendEtat);
    BucheAusgabe(this, GFTKategorie::GFT_JUGENDBEREICH_JUGENDFOERDERUNG, -1, m_iJugendEtat - vorher);
}
