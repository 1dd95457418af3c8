/*
 * Turns line-ups, tactics and the players' condition into the numbers a match is calculated with.
 * BereiteMannschaftenVor starts it off: it sets teams, venue, starters and tactics, then evaluates
 * both sides. BerechneTeamstaerke rebuilds a side's eleven in m_setSpieler and gathers the weighed
 * strengths into averages and totals for the team parts; it can be repeated during the match. Each
 * side's evaluation reads the other's count of defenders, so the order of the two matters. The
 * candidate lists point into the eleven and lose their validity with each evaluation.
 */
#include "match/SpielberechnungData.h"

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "contracts/SpielerVertrag.h"
#include "manager/User.h"
#include "match/Aufstellung.h"
#include "match/Spielbericht.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "stadium/Stadion.h"
#include "teams/Team.h"

namespace {

/// Man-marking halves the marker and weighs on his man.
float NachManndeckung(float staerke, const CSpieler& spieler, const CSpielberechnungData& daten) {
    bool bewacht = false, bewacher = false;
    int druck = 0;
    // Both sides' pairs are searched, since a player may mark and be marked at once. Pairs exist
    // for a user's team only.
    for (int seite : {0, 1}) {
        const CVereinsbestandteileUser* teile =
            daten.IstUserTeam(seite) ? daten.m_aTeam[seite].m_pTeam->GetUserBestandteile() : nullptr;
        if (!teile) continue;
        for (const auto& [bewacherId, zielId] : teile->GetPaare()) {
            bewacher |= bewacherId == spieler.GetId();
            if (const CSpieler* gegner = zielId == spieler.GetId() ? Finde<CSpieler>(bewacherId) : nullptr) {
                bewacht = true;
                // Every further marker counts in full, while the pressure before him shrinks to
                // three quarters: strengths of 80 and then 60 give 60 + 60 = 120.
                druck = ZuInt(static_cast<float>(druck * 3 / 4) + gegner->GetGrundStaerke());
            }
        }
    }
    if (bewacher) staerke *= 0.5f;
    // The man keeps his own share of the combined strength: at 80 under a pressure of 120 he is
    // left with 80 / 200, or 40 percent; against one equal marker, with half.
    return bewacht && druck > 0
               ? staerke * spieler.GetGrundStaerke() / (static_cast<float>(druck) + spieler.GetGrundStaerke())
               : staerke;
}

/// What the manager's words and measures add.
float NachAnsprache(float staerke, const CSpieler& spieler, const CVereinsbestandteileUser& teile) {
    // Table values 2 and 3 add a seventh of a point for each point, but not for goalkeepers.
    // Negative entries count as 0.
    if (!spieler.IstTorwart())
        for (int art : {2, 3})
            staerke += static_cast<float>(std::max(teile.GetTabellenwert(spieler.GetId(), art), 0)) * (1.0f / 7);
    const int schub = teile.GetTabellenwert(spieler.GetId(), 1), motivation = spieler.GetMotivation();
    // Scales the strength as if motivation were higher by the boost: motivation 50 and a boost of
    // 5 give ten percent more. At motivation 0 the boost is skipped, since it would be divided by.
    return schub > 0 && motivation > 0
               ? staerke / static_cast<float>(motivation) * static_cast<float>(motivation + schub)
               : staerke;
}

/// Beyond the first few, each further player adds less to his team part.
float SummiereTeil(float schnitt, int anzahl, int voll, float teiler) {
    float summe = 0;
    // The assignment inside the sum shrinks the average step by step. Five men averaging 100,
    // three of them in full and a divisor of 2, give 300 + 50 + 25 = 375.
    for (int i = 0; i < anzahl; ++i) summe += i < voll ? schnitt : schnitt /= teiler;
    return summe;
}

// Shifts strength between the team parts: 0 and 1 towards defence, 3 and 4 towards midfield and
// attack; any other value changes nothing. Starting from 100 each, 0 gives 145, 75 and 60, and 4
// gives 50, 115 and 115 for defence, midfield and attack.
void WendeSpielweiseAn(TProMannschaftsteil<float>& t, int spielweise) {
    if (spielweise == 0 || spielweise == 1) {
        // The defence takes its share before the midfield is cut; the other way round it would get
        // less. The attacking branch below keeps the same order.
        t[MannschaftsteilTyp::Abwehr] += (spielweise ? 0.15f : 0.45f) * t[MannschaftsteilTyp::Mittelfeld];
        t[MannschaftsteilTyp::Mittelfeld] *= spielweise ? 0.9f : 0.75f;
        t[MannschaftsteilTyp::Sturm] *= spielweise ? 0.85f : 0.6f;
    } else if (spielweise == 3 || spielweise == 4) {
        for (auto teil : {MannschaftsteilTyp::Mittelfeld, MannschaftsteilTyp::Sturm})
            t[teil] += (spielweise == 3 ? 0.1f : 0.15f) * t[MannschaftsteilTyp::Abwehr];
        t[MannschaftsteilTyp::Abwehr] *= spielweise == 3 ? 0.7f : 0.5f;
    }
}

} // namespace

// Searches both elevens and returns null for a player in neither. The pointer leads into
// m_setSpieler and holds until that side is evaluated again.
const SSpielerSpieldaten* CSpielberechnungData::FindeSpielerSpieldaten(int spielerId) const {
    for (const auto& elf : m_setSpieler)
        for (const auto& spieler : elf)
            if (spieler.m_iSpielerId == spielerId) return &spieler;
    return nullptr;
}

CUser* CSpielberechnungData::GetUserDerSeite(int seite) const { return m_aTeam[seite].m_pTeam->GetManager(); }

// Rebuilds one side from its current line-up: places, strengths, counts, and the dividers for
// cards and fouls. If aufstellungsstaerke is given, it also receives the sum of the plain current
// strengths of those who count towards the line-up, without the match factors.
void CSpielberechnungData::BerechneTeamstaerke(int seite, float* aufstellungsstaerke) {
    STeamSpieldaten& t = m_aTeam[seite];
    const CAufstellung& aufstellung = *t.m_pTeam->GetAufstellungObjekt();
    const CVereinsbestandteileUser* teile = IstUserTeam(seite) ? t.m_pTeam->GetUserBestandteile() : nullptr;
    // A user may change tactics during the match, so they are copied again at each evaluation. A
    // computer side keeps those it was given beforehand.
    if (IstUserTeam(seite)) t.m_Taktik = *t.m_pTeam->GetTaktikObjekt();
    const CTaktik& taktik = t.m_Taktik;
    SIllegaleAktion sabotage;
    // The bribe comes from the opposing user. Without an active one the record is emptied,
    // whatever the query may have written into it.
    if (const CUser* gegner = IstUserTeam(1 - seite) ? GetUserDerSeite(1 - seite) : nullptr;
        !gegner || !gegner->m_Illegales.GetAktiveAktion(IllegalesArt::BESTECHUNG_SCHLUESSELSPIELER, sabotage))
        sabotage = {};
    // Pressing tires only in a live match, and only beyond a tenth of the attacking value: after
    // 20 minutes with a value of 60, 14 remain.
    const int drang = m_pSpielbericht->IsLiveBerechnung()
                          ? std::max(0, m_aiDrangMinuten[seite] - static_cast<int>(t.m_pTeam->GetOffensivwert() / 10))
                          : 0;

    auto& elf = m_setSpieler[seite];
    // Who stood on the side's pitch: one of them who has left its squad since plays the match out for it.
    std::array<int, IAufstellung::kElf> vorher{};
    const std::size_t anzahlVorher = std::min(elf.size(), vorher.size());
    for (std::size_t i = 0; i < anzahlVorher; ++i) vorher[i] = elf[i].m_iSpielerId;
    // The old entries go here, so their IDs had to be saved above. Pointers into the eleven held
    // elsewhere are no longer valid.
    elf.clear();
    elf.reserve(IAufstellung::kElf);
    t.m_afTeilschnitt = {};
    t.m_aiTeilAnzahl = {};
    t.m_bEigenschaft4 = false;
    t.m_fGesamtstaerke = t.m_pTeam->GetKaderstaerke();
    int treter = 0;
    float summeDerAufstellung = 0;
    // Weighs one player and enters him in the eleven. The steps build on one another, so their
    // order affects the result, and the counts of the parts grow with each man.
    const auto wiege = [&](int id, CSpieler* spieler, const CPosition* position) {
        const MannschaftsteilTyp rolle = position->GetMannschaftsteil();
        float s = spieler->GetStaerkeAufPosition(position->GetIdealposition());
        if (id == taktik.m_iGeschonterSpielerId) s *= 0.8f;
        s = NachErmuedung(s, drang - spieler->GetEinsatzFitness());
        if (teile) s = NachAnsprache(s, *spieler, *teile);
        // The side's strength factor, set from the user's value in BereiteUserSeiteVor, goes in
        // before the marking.
        s = NachManndeckung(s * t.m_fStaerkefaktor, *spieler, *this);
        // Once the forwards outnumber the defenders, the others find room.
        if (rolle >= MannschaftsteilTyp::Mittelfeld &&
            t.m_aiTeilAnzahl[MannschaftsteilTyp::Sturm] > m_aTeam[1 - seite].m_aiTeilAnzahl[MannschaftsteilTyp::Abwehr])
            s *= 1.5f;
        if (id == taktik.m_iSpielmacherId) {
            int summe = 0;
            const auto mitspieler = aufstellung.StartelfSpieler();
            for (const CSpieler* m : mitspieler) summe += m->GetFaehigkeit(Faehigkeit::Spielintelligenz);
            // The playmaker is measured against the average of the starters: 80 against 65 gives
            // 15 percent more, and a value below the average makes him weaker.
            s *= 1 + static_cast<float>(spieler->GetFaehigkeit(Faehigkeit::Spielintelligenz) -
                                        summe / static_cast<int>(mitspieler.size())) *
                         0.01f;
        }
        if (m_bTaktikwirkung && rolle != MannschaftsteilTyp::Torwart && taktik.m_iRaumaufteilung >= 1 &&
            taktik.m_iRaumaufteilung <= 3)
            s *= taktik.m_iRaumaufteilung == 1 ? 1.1f : 0.95f;
        if (id == sabotage.m_i32Ziel1) {
            // Comes last, so that no later factor can lift the bribed player above 1.
            s = std::min(s, 1.0f);
            t.m_bSabotiert = true;
        }
        // The entry keeps the player's own team part as well as that of his place: the
        // substitutions count by the place, the candidate lists give their bonus by the player.
        elf.push_back(
            {seite, id, spieler, spieler->GetMannschaftsteil(), ZuInt(s), rolle, position->GetIdealposition()});
        // Holds the sum for now; it is turned into the average after the last player.
        t.m_afTeilschnitt[rolle] += s;
        ++t.m_aiTeilAnzahl[rolle];
        t.m_bEigenschaft4 |= spieler->HatEigenschaft(Eigenschaft::Hitzkopf);
        treter += spieler->HatEigenschaft(Eigenschaft::Treter);
    };
    // The squad's players as it last found them, where it found every one: each entry is then the player of the ID
    // beside it, and the slots of the players' table need not be read again at each evaluation of a match.
    const std::vector<int>& ids = t.m_pTeam->SpielerIds();
    const std::vector<CSpieler*>& gefunden = t.m_pTeam->GefundeneSpieler();
    const bool alleGefunden = gefunden.size() == ids.size();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        const int platz = aufstellung.GetIndex(id);
        // A squad member who has no place in the line-up has no position and is not weighed, but
        // may still count towards the line-up strength.
        const CPosition* position = platz == -1 ? nullptr : &aufstellung.System().Position(platz);
        const auto finde = [&] { return alleGefunden ? gefunden[i] : Finde<CSpieler>(id); };
        if (aufstellungsstaerke) {
            if (const CSpieler* gezaehlt = finde();
                gezaehlt && t.m_pTeam->ZaehltZurAufstellungsstaerke(*gezaehlt, platz))
                summeDerAufstellung += gezaehlt->GetAktuelleStaerke();
        }
        // The size check keeps the eleven from growing beyond its limit, and the lookup is made
        // only for a man who has a place on the pitch.
        CSpieler* spieler =
            position && position->GetMannschaftsteil() != MannschaftsteilTyp::Keiner && elf.size() < IAufstellung::kElf
                ? finde()
                : nullptr;
        if (spieler) wiege(id, spieler, position);
    }
    // The loop above goes through the squad and misses a man who has left it. He is added here if
    // he was in the eleven before, still has his place and there is room. At a first evaluation
    // there is no eleven before, so nobody is added.
    if (anzahlVorher > 0 && elf.size() < IAufstellung::kElf)
        for (int platz = 0; platz < IAufstellung::kElf && elf.size() < IAufstellung::kElf; ++platz) {
            const int id = aufstellung.GetSpieler(platz);
            const CPosition* const position = &aufstellung.System().Position(platz);
            if (id == -1 || position->GetMannschaftsteil() == MannschaftsteilTyp::Keiner ||
                std::find(vorher.begin(), vorher.begin() + anzahlVorher, id) == vorher.begin() + anzahlVorher ||
                t.m_pTeam->EnthaeltSpieler(id))
                continue;
            if (CSpieler* spieler = Finde<CSpieler>(id)) wiege(id, spieler, position);
        }
    // Sorted by ID, so that ties in the candidate lists do not depend on the order of the squad.
    // Pointers to entries may be taken only after this, since sorting moves them.
    std::sort(elf.begin(), elf.end(), [](const auto& a, const auto& b) { return a.m_iSpielerId < b.m_iSpielerId; });
    if (aufstellungsstaerke) *aufstellungsstaerke = summeDerAufstellung;

    // Whole-number arithmetic: without a Treter the values are 45 and 1800, with two of them 40
    // and 1755.
    const int karte = (40 - 2 * treter) * 9 / 8, foul = (1600 - 20 * treter) * 9 / 8;
    // One row for each level of effort from 0 to 4; both dividers shrink as it rises. For 45 and
    // 1800 they go from 180 and 12000 down to 15 and 900.
    const std::pair<int, int> teiler[] = {{karte * 4, foul * 100 / 15},
                                          {karte * 2, foul * 2},
                                          {karte, foul},
                                          {karte / 2, foul * 2 / 3},
                                          {karte / 3, foul / 2}};
    std::tie(t.m_iKartenTeiler, t.m_iFoulTeiler) =
        taktik.m_iEinsatz >= 0 && taktik.m_iEinsatz <= 4 ? teiler[taktik.m_iEinsatz] : std::pair(0, 0);
    t.m_afTeilstaerke[MannschaftsteilTyp::Torwart] = t.m_afTeilschnitt[MannschaftsteilTyp::Torwart];
    for (const auto& [teil, voll, abschlag] :
         {std::tuple(MannschaftsteilTyp::Abwehr, 3, 1.8f), std::tuple(MannschaftsteilTyp::Mittelfeld, 3, 1.9f),
          std::tuple(MannschaftsteilTyp::Sturm, 1, 1.5f)}) {
        // An empty part is divided by 1 and stays at 0.
        t.m_afTeilschnitt[teil] /= static_cast<float>(std::max(t.m_aiTeilAnzahl[teil], 1));
        // Two forwards averaging 90 give 90 + 60 = 150, because only the first counts in full.
        t.m_afTeilstaerke[teil] = SummiereTeil(t.m_afTeilschnitt[teil], t.m_aiTeilAnzahl[teil], voll, abschlag);
    }
    if (m_bTaktikwirkung) WendeSpielweiseAn(t.m_afTeilstaerke, taktik.m_iSpielweise);
    // The lists hold pointers into the eleven that has just been rebuilt, so they are marked stale
    // and filled again when next asked for.
    t.m_u8KandidatenAktuell = 0;
    t.m_u16SchuetzenwahlAktuell = 0;
}

// Returns the side's eleven ordered from best to worst finisher, with art from 0 to 2 choosing the
// weights. The list is built on first request and reused until the next evaluation clears its bit.
const STeamSpieldaten::Kandidaten& CSpielberechnungData::FuelleKandidatenlisten(int seite, int art) {
    // The weights of shooting power and accuracy, and the bonus of a midfielder and of a forward.
    static constexpr int kGewichte[3][4] = {{1, 0, 5, 10}, {0, 1, 30, 15}, {1, 1, 40, 5}};
    STeamSpieldaten& t = m_aTeam[seite];
    STeamSpieldaten::Kandidaten& liste = art == 0   ? t.m_vSchussliste
                                         : art == 1 ? t.m_vGenauigkeitsliste
                                                    : t.m_vKombiliste;
    // The players' skills do not change during a match; the eleven changes only with an evaluation.
    if (t.m_u8KandidatenAktuell >> art & 1) return liste;
    t.m_u8KandidatenAktuell |= static_cast<std::uint8_t>(1u << art);
    const auto [kraft, genauigkeit, mittelfeld, sturm] = kGewichte[art];
    std::array<std::pair<int, const SSpielerSpieldaten*>, IAufstellung::kElf> wertung;
    int anzahl = 0;
    for (const auto& s : m_setSpieler[seite]) {
        // For art 2 a midfielder with 70 and 60 gets 170, a forward with the same skills 135 and a
        // defender 130.
        const int wert = kraft * s.m_pSpieler->GetFaehigkeit(Faehigkeit::Schusskraft) +
                         genauigkeit * s.m_pSpieler->GetFaehigkeit(Faehigkeit::Schussgenauigkeit) +
                         (s.m_iSpielerteil == MannschaftsteilTyp::Mittelfeld ? mittelfeld
                          : s.m_iSpielerteil == MannschaftsteilTyp::Sturm    ? sturm
                                                                             : 0);
        int platz = anzahl++;
        // Sorted in by insertion; the strict comparison leaves equal players in the order of the
        // eleven, that is by ID.
        for (; platz > 0 && wertung[platz - 1].first < wert; --platz) wertung[platz] = wertung[platz - 1];
        wertung[platz] = {wert, &s};
    }
    liste.reserve(IAufstellung::kElf);
    liste.resize(anzahl);
    for (int i = 0; i < anzahl; ++i) liste[i] = wertung[i].second;
    return liste;
}

// Fills in what depends on venue, referee and league. The teams must already be set, since their
// league classes are read here. Without a stadium or referee the related fields keep their values.
void CSpielberechnungData::BereiteSpielortVor() {
    CSpielbericht& bericht = *m_pSpielbericht;
    if (const CStadion* stadion = bericht.GetStadionObjekt()) {
        m_u8Stadionwert = stadion->IstOval();
        if (const int plaetze = stadion->GetKapazitaet(true); plaetze > 0)
            // Each count of the report holds up to three bytes: a hundred times their sum needs more than an int.
            m_iAuslastung = Auf32(std::int64_t{bericht.GetZuschauer56()} * 100 / plaetze);
    }
    const CVerein *heim = bericht.GetVerein1(), *gast = bericht.GetVerein2();
    const auto stimmung = [](const CVerein* verein) {
        // 70 stands in for a missing club or missing fans.
        return verein && verein->GetFans() ? verein->GetFans()->GetAtmosphaereKurz() : 70;
    };
    m_bNeutralerOrt = !heim || heim->GetStadionId() != bericht.GetStadionId();
    // On neutral ground both clubs' fans share in the mood, provided both clubs exist; otherwise
    // the home side decides alone.
    m_iStimmungsbasis = heim && gast && m_bNeutralerOrt ? (stimmung(heim) + stimmung(gast)) / 2 : stimmung(heim);
    bericht.SetStimmung(m_iStimmungsbasis);
    if (const auto* schiedsrichter = Finde<CSchiedsrichter>(bericht.GetSchiedsrichterId()))
        m_iSchiedsrichterKompetenz = schiedsrichter->GetKompetenz();
    // The lower class number of the two teams counts: 1 against 3 gives 1.
    m_iLigaKlasse = std::min(m_aTeam[0].m_pTeam->GetLigaKlasse(), m_aTeam[1].m_pTeam->GetLigaKlasse());
    // Needs class and referee from the lines above. Class 1 and a competence of 8 give 12 * 150 -
    // 800 = 1000; a better referee lowers the base.
    m_iFehlentscheidungsbasis = (m_iLigaKlasse + 11) * 150 - m_iSchiedsrichterKompetenz * 100;
}

// Takes over the user's tactics and strength factor and lets his bribes take effect. In a
// competitive match it also punishes leaving out players who were promised a regular place. The
// starters must be known by now, as they are exempt.
void CSpielberechnungData::BereiteUserSeiteVor(int seite, CUser& user) {
    constexpr int kNichtEingesetztGemeldet = 11;
    STeamSpieldaten& t = m_aTeam[seite];
    const CTeam& gegner = *m_aTeam[1 - seite].m_pTeam;
    *t.m_pTeam->GetTaktikObjekt() = t.m_Taktik = user.m_Taktik;
    if (const auto* teile = t.m_pTeam->GetUserBestandteile()) *teile->GetTaktik() = t.m_Taktik;
    t.m_fStaerkefaktor = user.GetWertfaktor();
    if (user.m_Illegales.IstAktiv(IllegalesArt::BESTECHUNG_SCHIEDSRICHTER, gegner.GetId())) {
        // Marked as used at once, so that the bribe does not work again in a later match.
        user.m_Illegales.MarkiereVerwendet(IllegalesArt::BESTECHUNG_SCHIEDSRICHTER);
        // Falls in one of the minutes 1 to 30.
        t.m_iBestechungsMinute = 1 + Zufall(30);
    }
    if (user.m_Illegales.IstAktiv(IllegalesArt::BESTECHUNG_BUSFAHRER, gegner.GetId())) {
        user.m_Illegales.MarkiereVerwendet(IllegalesArt::BESTECHUNG_BUSFAHRER);
        for (const auto& gruppe :
             {gegner.GetAufstellungObjekt()->StartelfSpieler(), gegner.GetAufstellungObjekt()->BankSpieler()})
            for (CSpieler* spieler : gruppe) spieler->SetFrische(spieler->GetFrische() - 5);
    }
    if (!m_pSpielbericht->IsPflichtspiel()) return;
    for (CSpieler* spieler : t.m_pTeam->Spieler()) {
        // Injured men and starters have no reason to complain; the contract and fitness checks
        // after this sort out the rest.
        if (spieler->IstVerletzungStatus2() || Enthaelt(t.m_vStartspieler, spieler->GetId())) continue;
        const CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag();
        if (!vertrag || !vertrag->HatStammplatz() ||
            !spieler->IstEinsatzbereit(m_pSpielbericht->GetWettbewerbId(), m_pSpielbericht->GetArt(), TeamArt::Verein))
            continue;
        const CAngestellte* absender = t.m_pTeam->GetVereinObjekt()->FindAngestellter(AufgabenTyp::Geschaeftsfuehrer);
        // The mail is sent once per user; the loss of motivation below applies to each player
        // concerned, even if there is nobody to send the mail.
        if (absender && !user.GetEinmalereignis(kNichtEingesetztGemeldet)) {
            user.SetzeEinmalereignis(kNichtEingesetztGemeldet, 1);
            user.AddEMail("EMAIL_NICHT_EINGESETZT", absender->GetId(), 0)
                ->Spieler(spieler->GetId())
                .Name(absender->GetId());
        }
        // Costs 2 to 4 points.
        spieler->SetMotivation(spieler->GetMotivation() - 2 - Zufall(3));
    }
}

// Counts the men in each team part without weighing them, for when only the opponent's look at
// these counts matters. It leaves the eleven and the strengths untouched.
void CSpielberechnungData::ZaehleTeile(int seite) {
    STeamSpieldaten& t = m_aTeam[seite];
    const CAufstellung& aufstellung = *t.m_pTeam->GetAufstellungObjekt();
    t.m_aiTeilAnzahl = {};
    t.m_u16SchuetzenwahlAktuell = 0;
    int anzahl = 0;
    // Where the squad has found every one of its players, each of them is there: the players' table need not be
    // asked.
    const bool alleDa = t.m_pTeam->GefundeneSpieler().size() == t.m_pTeam->SpielerIds().size();
    for (int id : t.m_pTeam->SpielerIds()) {
        const CPosition* position = aufstellung.GetPositionVonSpieler(id);
        // These conditions match those under which BerechneTeamstaerke takes in a squad member. If
        // one changes, the other has to follow, or the counts drift apart.
        if (!position || position->GetMannschaftsteil() == MannschaftsteilTyp::Keiner ||
            anzahl >= static_cast<int>(IAufstellung::kElf) || (!alleDa && !Finde<CSpieler>(id)))
            continue;
        ++anzahl;
        ++t.m_aiTeilAnzahl[position->GetMannschaftsteil()];
    }
}

// Prepares a match from its report. The steps depend on one another: teams before venue, starters
// before the user's side, tactics before strengths. The two optional arrays must both be given to
// have an effect.
void CSpielberechnungData::BereiteMannschaftenVor(CSpielbericht* bericht, const std::array<float, 2>* staerke,
                                                  const std::array<int, 2>* aufgestellt) {
    // From here on the data counts as belonging to this match; GenugSpieler takes a set report as
    // the sign that a computer side's eleven is known.
    m_pSpielbericht = bericht;
    // Seeding with the report's ID makes this generator repeat the same sequence for the same
    // match.
    m_Zufall.Seed(bericht->GetId());
    m_bTaktikwirkung = true;
    for (int seite : {0, 1}) m_aTeam[seite].m_pTeam = bericht->GetTeam(seite);
    BereiteSpielortVor();
    // Both elevens first: the tactics and strengths below read the skills of every starter of both sides, which
    // are asked for as each is found.
    for (int seite : {0, 1}) {
        STeamSpieldaten& t = m_aTeam[seite];
        t.m_vStartspieler.reserve(IAufstellung::kElf);
        for (CSpieler* spieler : t.m_pTeam->GefundeneSpieler()) {
            // Cleared for all players found in the squad, not only for the starters.
            spieler->SetNotenTendenz(0);
            if (t.m_pTeam->GetAufstellungObjekt()->IstInStartelf(spieler->GetId())) {
                spieler->HoleFaehigkeitenVor();
                t.m_vStartspieler.push_back(spieler->GetId());
            }
        }
    }
    for (int seite : {0, 1}) {
        STeamSpieldaten& t = m_aTeam[seite];
        // A user's side without a manager object is given computer tactics like any other.
        if (CUser* user = IstUserTeam(seite) ? GetUserDerSeite(seite) : nullptr) {
            BereiteUserSeiteVor(seite, *user);
        } else {
            // The automatic tactics are the starting point, which the next step adapts to the
            // opponent.
            t.m_pTeam->ErstelleAutoTaktik(&t.m_Taktik, bericht->GetGegnerId(seite));
            if (staerke && aufgestellt)
                t.m_pTeam->PasseTaktikAnGegnerAn(&t.m_Taktik, m_aTeam[1 - seite].m_pTeam, seite == 0, (*staerke)[seite],
                                                 (*staerke)[1 - seite], (*aufgestellt)[1 - seite]);
            else
                t.m_pTeam->PasseTaktikAnGegnerAn(&t.m_Taktik, m_aTeam[1 - seite].m_pTeam, seite == 0);
        }
    }
    // The home side's first pass compares its forwards with defenders the away side has not yet counted. Of that
    // pass the away side reads only the home side's count of defenders; between two computer teams under kept day
    // forms the pass changes nothing else that stays, so the count alone will do.
    if (staerke && aufgestellt)
        ZaehleTeile(0);
    else
        BerechneTeamstaerke(0);
    // The away side goes first and can already read the home side's count of defenders; the home
    // side then follows with the away side's finished counts.
    for (int seite : {1, 0}) BerechneTeamstaerke(seite);
}
