/*
 * Assembles the fields of the national-team finals and starts them. Depending on the tournament,
 * the teams come from the qualifiers' lists, the host and holder, a fixed invitation list or the
 * title holders of other tournaments. They are dealt into groups or paired directly, and Eroeffne
 * then opens the edition with its number of rounds, in which the group stage counts as one.
 * BeendeGruppenphase later turns the tables into knock-out ties, so group count, teams taken per
 * group, rounds and dates have to be changed together.
 */
#include "cups/PokalHilfen.h"
#include "cups/national/Meisterschaft.h"
#include "cups/national/Qualifikation.h"

using namespace NPokal;
using enum LaenderTyp;

namespace {

// The top 16 of the junior field skip the preliminary round. With the eight winners of the other
// 16 they make 24 teams, or six groups of four.
constexpr std::size_t WM_GESETZTE = 16;

LaenderTyp GenanntesLand(Titeltraeger titel) { return static_cast<LaenderTyp>(ErsterTiteltraeger(titel)); }

/// The Confederations Cup's pots, which hold 2, 2 and 4 teams.
class CToepfe {
public:
    bool Enthalten(const CTeam* team) const {
        return std::any_of(m_Toepfe.begin(), m_Toepfe.end(),
                           [team](const Teams& topf) { return Enthaelt(topf, team); });
    }

    /// The first of the two that is not entered yet, else the strongest such team of their continent.
    void Fuelle(int topf, int ersteWahl, int zweiteWahl) {
        // The list runs from the first choice to the second and then to the eight strongest of the
        // continent of the last one found. Eight are enough, as at most seven teams are entered
        // before any call. If neither choice exists, the pot stays as it is.
        Teams kandidaten = HoleTeamsAusIds({ersteWahl, zweiteWahl});
        if (const CLand* land = kandidaten.empty() ? nullptr : LandVon(kandidaten.back()))
            HaengeAn(kandidaten,
                     Staerkste(NationalteamsDesKontinents(land->GetKontinent(), KaderTyp::Nationalteam), 8));
        for (CTeam* team : kandidaten)
            if (!Enthalten(team)) return m_Toepfe[topf].push_back(team);
    }

    void WaehleKontinentVertreter(int topf, PokalTyp typ) {
        // The kind of team is checked as well, because the World Cup and the European championship
        // can exist for seniors and for juniors under the same type.
        const auto* turnier = SuchePokal<CMeisterschaft>([typ](const CMeisterschaft& kandidat) {
            return kandidat.GetTyp() == typ && kandidat.GetNationalteamTyp() == KaderTyp::Nationalteam;
        });
        // The holder is the first choice and the beaten finalist the second.
        if (turnier) Fuelle(topf, turnier->GetTurnierkennzahl2(), turnier->GetTurnierkennzahl3());
    }

    /// The first group draws one, one and two teams; the second gets the rest.
    CPokal::Gruppen LoseGruppen() {
        // Drawn teams leave their pots, and what remains forms the second group: pots of 2, 2 and
        // 4 split into 1 + 1 + 2 on both sides. An empty pot is passed over, so a group may end up
        // smaller.
        Teams erste;
        for (const int topf : {0, 1, 2, 2})
            if (!m_Toepfe[topf].empty()) erste.push_back(Ziehe(m_Toepfe[topf]));
        Teams zweite;
        for (const Teams& topf : m_Toepfe) HaengeAn(zweite, topf);
        return {IdsVon(erste), IdsVon(zweite)};
    }

private:
    std::array<Teams, 3> m_Toepfe;
};

} // namespace

// The World Cup

CWeltmeisterschaft::CWeltmeisterschaft(KaderTyp typ)
    : CMeisterschaft(typ, PokalTyp::Weltmeisterschaft, typ == KaderTyp::U21 ? 6 : 8, typ == KaderTyp::U21 ? CZE : RSA) {
    if (HatVorrunde())
        SetzeErstenTitelverteidiger(GenanntesLand(Titeltraeger::WeltmeisterU21), ARG);
    else
        SetzeErstenTitelverteidiger(GenanntesLand(Titeltraeger::Weltmeister), ITA);
}

CWeltmeisterschaft* CWeltmeisterschaft::GetWeltmeisterschaft(KaderTyp typ) {
    return SuchePokal<CWeltmeisterschaft>(
        [typ](const CMeisterschaft& turnier) { return turnier.GetNationalteamTyp() == typ; });
}

void CWeltmeisterschaft::Save(CSpielstand* spielstand) {
    CMeisterschaft::Save(spielstand);
    // The juniors need this list again when their preliminary round ends, so it has to survive a
    // save made in between.
    Schreibe(spielstand, m_aiSetzliste);
}

void CWeltmeisterschaft::Load(CSpielstand* spielstand) {
    CMeisterschaft::Load(spielstand);
    Lies(spielstand, m_aiSetzliste);
}

bool CWeltmeisterschaft::SindTeamsMoeglich() const {
    // The seeded field is drawn into the groups, each team once.
    return CMeisterschaft::SindTeamsMoeglich() && IstTeamliste(m_aiSetzliste);
}

void CWeltmeisterschaft::ErstelleTermine(Termine& termine) {
    // Seven dates serve three group matchdays and four knock-out rounds. The juniors' preliminary
    // round takes one more, which the extra date at the end supplies.
    ErstelleTermineImJahr(termine, {152, 156, 159, 163, 166, 170, 173});
    if (HatVorrunde()) ErstelleTermineImJahr(termine, {177});
}

// Returns the first team in the continent's list that is neither host nor holder nor among the
// given qualifiers, or -1 if there is none.
int CWeltmeisterschaft::GetErsatzteam(Kontinent kontinent, const std::vector<int>& qualifizierte) const {
    for (const CTeam* team : NationalteamsDesKontinents(kontinent, m_iNationalteamTyp))
        if (team != GetNationalteam(m_eGastgeber) && team->GetId() != m_iTitelverteidiger &&
            !Enthaelt(qualifizierte, team->GetId()))
            return team->GetId();
    return -1;
}

CPokal::Teams CWeltmeisterschaft::SammleTeilnehmer() const {
    using enum Kontinent;
    Teams teams;
    // The host enters first, so a qualifier that turns out to be the host is recognised below as
    // already entered and its place passes to a substitute from the same continent.
    NimmAuf(teams, GetNationalteam(m_eGastgeber));
    for (const Kontinent kontinent : {Europa, Suedamerika, Nordamerika, Asien, Afrika, Ozeanien}) {
        const CWMQuali* quali = CWMQuali::GetWMQuali(kontinent, m_iNationalteamTyp);
        if (!quali) continue;
        for (CTeam* team : HoleTeamsAusIds(quali->GetQualifizierte()))
            NimmAuf(teams, Enthaelt(teams, team) ? GetTeam(GetErsatzteam(kontinent, quali->GetQualifizierte())) : team);
    }
    for (const auto& [a, b] : {std::pair(Nordamerika, Asien), std::pair(Ozeanien, Suedamerika)}) {
        const CWMQualiRelegation* relegation = CWMQualiRelegation::GetRelegation(m_iNationalteamTyp, a, b);
        if (!relegation) continue;
        const Teams sieger = HoleTeamsAusIds(relegation->GetQualifizierte());
        // A play-off without a winner still fills its place, with the substitute it names.
        NimmAuf(teams, sieger.empty() ? GetTeam(relegation->GetErsatzTeam()) : sieger.front());
    }
    // StarteVorrunde splits the field by position and relies on this order.
    SortiereNachStaerke(teams);
    return teams;
}

/// The weaker half of the field plays for eight places in the groups.
void CWeltmeisterschaft::StarteVorrunde() {
    const Teams teams = SammleTeilnehmer();
    m_aiSetzliste = IdsVon(teams);
    SetzeTeilnehmerIds(m_aiSetzliste);
    // Ranks 0 to 15 wait as seeds and ranks 16 to 31 are drawn into eight ties. The limit keeps
    // the range valid when the field has fewer than 16 teams; nobody is left to draw then.
    LoseKoRundeAus({teams.begin() + std::min(WM_GESETZTE, teams.size()), teams.end()}, m_vPaarungen);
}

void CWeltmeisterschaft::GetGesetzteTeams(Teams& teams) const {
    for (std::size_t i = 0; i < WM_GESETZTE && i < m_aiSetzliste.size(); ++i) NimmAuf(teams, GetTeam(m_aiSetzliste[i]));
}

void CWeltmeisterschaft::Starten() {
    // Emptied for both kinds of team; the seniors leave it empty, as they go straight into groups.
    m_aiSetzliste.clear();
    if (HatVorrunde()) {
        StarteVorrunde();
    } else {
        CQualifikation::VerteileAufGruppen(SammleTeilnehmer(), m_vGruppen, m_u8AnzahlGruppen);
        RichteGruppenphaseEin();
    }
    // Five rounds are the groups, the last sixteen, quarter-finals, semi-finals and final; the
    // juniors' preliminary round is the sixth.
    Eroeffne(HatVorrunde() ? 6 : 5);
}

void CWeltmeisterschaft::RundeBeendet(const Spiele& spiele) {
    // Only the end of the juniors' round 0 is handled here; every other round follows the common
    // path.
    if (!HatVorrunde() || m_u8AktuelleRunde > 0) return CMeisterschaft::RundeBeendet(spiele);
    RueckeSelbstVor();
    CMeisterschaft::RundeBeendet(spiele);
    Teams sieger;
    ErmittleSieger(spiele, sieger);
    // Each team once: a savegame's matches may give one team two wins.
    Teams teams;
    for (CTeam* team : sieger) NimmAuf(teams, team);
    // The seeds were stored at the start and join the winners now. Dealing sorts the merged field
    // by strength again, so a winner is not bound to the lower ranks.
    GetGesetzteTeams(teams);
    CQualifikation::VerteileAufGruppen(teams, m_vGruppen, m_u8AnzahlGruppen);
    RichteGruppenphaseEin();
    // The groups did not exist when the edition was opened, so their venues can be given out only
    // at this point.
    SpielorteGruppe();
}

void CWeltmeisterschaft::BeendeGruppenphase() {
    // Both ways lead to 16 teams: six groups send 6 * 2 plus the four best third-placed teams,
    // eight groups send 8 * 2.
    if (HatVorrunde())
        LoseAusGruppen(2, 4);
    else
        PaareUeberKreuz();
}

// The European Championship

CEuropameisterschaft::CEuropameisterschaft(KaderTyp typ)
    : CMeisterschaft(typ, PokalTyp::Europameisterschaft, typ == KaderTyp::U21 ? 0 : 4,
                     typ == KaderTyp::U21 ? IRL : AUT) {
    // The juniors start without a holder, so their id stays -1.
    if (typ != KaderTyp::U21) m_iTitelverteidiger = IdVon(GetNationalteam(GRE));
}

CEuropameisterschaft* CEuropameisterschaft::GetEuropameisterschaft(KaderTyp typ) {
    return SuchePokal<CEuropameisterschaft>(
        [typ](const CMeisterschaft& turnier) { return turnier.GetNationalteamTyp() == typ; });
}

void CEuropameisterschaft::ErstelleTermine(Termine& termine) {
    // The juniors need three dates, for quarter-finals, semi-finals and final. The seniors play
    // three group matchdays before those rounds and need six.
    ErstelleTermineImJahr(termine, {156, 159, 163});
    if (m_iNationalteamTyp != KaderTyp::U21) ErstelleTermineImJahr(termine, {166, 170, 173});
}

void CEuropameisterschaft::Starten() {
    const CEuroQuali* quali = CEuroQuali::GetEuroQuali(m_iNationalteamTyp);
    // The qualifiers' list may name a team twice; it plays once.
    Teams qualifizierte;
    if (quali)
        for (CTeam* team : HoleTeamsAusIds(quali->GetQualifizierte())) NimmAuf(qualifizierte, team);
    // The juniors' field is the qualified teams alone, without the host, and goes directly into a
    // knock-out of three rounds.
    if (m_iNationalteamTyp == KaderTyp::U21) {
        SetzeTeilnehmer(qualifizierte);
        LoseKoRundeAus(qualifizierte, m_vPaarungen);
        return Eroeffne(3);
    }
    Teams teams;
    // The host has not played the qualification and is added here. The holder gets no such place
    // and must qualify.
    NimmAuf(teams, GetNationalteam(m_eGastgeber));
    for (CTeam* team : qualifizierte) NimmAuf(teams, team);
    CQualifikation::VerteileAufGruppen(teams, m_vGruppen, m_u8AnzahlGruppen);
    RichteGruppenphaseEin();
    Eroeffne(4);
}

// The Confederations Cup

CConfederationscup::CConfederationscup() : CMeisterschaft(KaderTyp::Nationalteam, PokalTyp::Confederationscup, 2, RSA) {
    SetzeErstenTitelverteidiger(GenanntesLand(Titeltraeger::Weltmeister), ITA);
}

void CConfederationscup::Save(CSpielstand* spielstand) {
    CMeisterschaft::Save(spielstand);
    Schreibe(spielstand, m_aiSetzliste);
}

void CConfederationscup::Load(CSpielstand* spielstand) {
    CMeisterschaft::Load(spielstand);
    Lies(spielstand, m_aiSetzliste);
}

bool CConfederationscup::SindTeamsMoeglich() const {
    // The seeded field is drawn into the groups, each team once.
    return CMeisterschaft::SindTeamsMoeglich() && IstTeamliste(m_aiSetzliste);
}

void CConfederationscup::ErstelleTermine(Termine& termine) {
    // Three group matchdays, the semi-finals and the final.
    ErstelleTermineImJahr(termine, {156, 159, 163, 166, 170});
}

void CConfederationscup::SetzeGruppen() {
    CToepfe toepfe;
    // The order decides who gives way, since Fuelle passes over teams already entered. If the
    // world champion also holds the European title, Europe's place goes to that tournament's
    // runner-up.
    toepfe.WaehleKontinentVertreter(0, PokalTyp::Weltmeisterschaft);
    const CMeisterschaft* weltmeisterschaft = CWeltmeisterschaft::GetWeltmeisterschaft(KaderTyp::Nationalteam);
    // If the host is the world champion and thus entered, the World Cup's runner-up takes this
    // place.
    toepfe.Fuelle(0, IdVon(GetNationalteam(m_eGastgeber)),
                  weltmeisterschaft ? weltmeisterschaft->GetTurnierkennzahl3() : -1);
    for (const PokalTyp typ : {PokalTyp::Europameisterschaft, PokalTyp::CopaAmerica})
        toepfe.WaehleKontinentVertreter(1, typ);
    for (const PokalTyp typ : {PokalTyp::AfricanCupOfNations, PokalTyp::Asiencup, PokalTyp::GoldCup})
        toepfe.WaehleKontinentVertreter(2, typ);
    // Oceania sends the teams noted by its World Cup qualification instead of a title holder.
    if (const CWMQuali* ozeanien = CWMQuali::GetWMQuali(Kontinent::Ozeanien, KaderTyp::Nationalteam))
        toepfe.Fuelle(2, ozeanien->GetRelegationsTeam(), ozeanien->GetRelegationsTeam2());
    m_vGruppen = toepfe.LoseGruppen();
}

void CConfederationscup::Starten() {
    // The host must be chosen first, because SetzeGruppen enters its team.
    m_eGastgeber = WaehleGastgeber();
    m_aiSetzliste.clear();
    SetzeGruppen();
    RichteGruppenphaseEin();
    Eroeffne(3);
}

// The other continents

CPokal::Teams CKontinentalmeisterschaft::SammleTeilnehmer(PokalTyp qualifikation) const {
    // NimmAuf takes a team once, so a host that also holds the title fills one place and the field
    // is one team smaller.
    Teams teams;
    NimmAuf(teams, GetNationalteam(m_eGastgeber));
    NimmAuf(teams, GetTeam(m_iTitelverteidiger));
    if (const auto* quali = FindePokal<CQualifikation>(qualifikation))
        for (const int id : quali->GetQualifizierte()) NimmAuf(teams, GetTeam(id));
    return teams;
}

CPokal::Teams CKontinentalmeisterschaft::LadeEin(std::initializer_list<LaenderTyp> laender) const {
    Teams teams;
    for (const LaenderTyp land : laender) NimmAuf(teams, GetNationalteam(land));
    return teams;
}

// The rounds passed in must fit the group count and the way BeendeGruppenphase picks its teams.
void CKontinentalmeisterschaft::StarteMit(const Teams& teams, int runden) {
    CQualifikation::VerteileAufGruppen(teams, m_vGruppen, m_u8AnzahlGruppen);
    RichteGruppenphaseEin();
    Eroeffne(runden);
}

CAsiencup::CAsiencup() : CKontinentalmeisterschaft(PokalTyp::Asiencup, 3, KSA) {
    SetzeErstenTitelverteidiger(GenanntesLand(Titeltraeger::Asien), JPN);
}

// Days count from the Monday of the starting week, so 5 and 12 are the first two Saturdays. Three
// dates are for the groups and three for the knock-out rounds.
void CAsiencup::ErstelleTermine(Termine& termine) { ErstelleTermineAbStart(termine, {5, 12, 19, 22, 26, 29}); }

// Three groups send six teams and the two best third-placed ones, so quarter-finals, semi-finals
// and final follow the groups.
void CAsiencup::Starten() { StarteMit(SammleTeilnehmer(PokalTyp::AsienQuali), 4); }

CAfricanCupOfNations::CAfricanCupOfNations() : CKontinentalmeisterschaft(PokalTyp::AfricanCupOfNations, 4, RSA) {
    SetzeErstenTitelverteidiger(GenanntesLand(Titeltraeger::Afrika), CMR);
}

void CAfricanCupOfNations::ErstelleTermine(Termine& termine) {
    ErstelleTermineAbStart(termine, {1, 8, 12, 19, 26, 36});
}

// Four groups send their first two, which makes eight teams and again four rounds.
void CAfricanCupOfNations::Starten() { StarteMit(SammleTeilnehmer(PokalTyp::AfrikaQuali), 4); }

CCopaAmerica::CCopaAmerica() : CKontinentalmeisterschaft(PokalTyp::CopaAmerica, 3, PER) {
    m_iTitelverteidiger = IdVon(GetNationalteam(COL));
}

void CCopaAmerica::ErstelleTermine(Termine& termine) { ErstelleTermineAbStart(termine, {8, 12, 15, 19, 22}); }

// Twelve invited teams form three groups of four. The three winners and the best runner-up play
// semi-finals and final, which gives three rounds and five dates.
void CCopaAmerica::Starten() { StarteMit(LadeEin({COL, CHI, ECU, VEN, BRA, PAR, PER, ARG, URU, BOL, MEX, CAN}), 3); }

CGoldCup::CGoldCup() : CKontinentalmeisterschaft(PokalTyp::GoldCup, 2, CAN) {
    m_iTitelverteidiger = IdVon(GetNationalteam(MEX));
}

void CGoldCup::ErstelleTermine(Termine& termine) { ErstelleTermineAbStart(termine, {8, 12, 15, 19}); }

// Eight invited teams form two groups of four whose winners meet in the final: two rounds, with
// three group dates and one more.
void CGoldCup::Starten() { StarteMit(LadeEin({MEX, USA, KOR, CUB, CRC, TRI, CAN, ECU}), 2); }

void CGoldCup::BeendeGruppenphase() {
    const Teams finalisten = ErmittleGruppenbeste(1);
    // The final is paired only if both groups yield a winner; otherwise no tie is added.
    if (finalisten.size() == 2) m_vPaarungen.push_back(Paarung(finalisten[0], finalisten[1]));
}
