/*
 * Runs four cups on top of CPokal: two single matches between title holders, and two continental
 * club cups that mix groups with two-legged rounds. Each Starten gathers the clubs, pays the entry
 * bonus, sets the round plan and only then draws. RundeBeendet lets the base class book the
 * matches first and afterwards reads the round and leg it has reached to decide on bonuses and the
 * next draw. The continental cups need a full field and switch themselves off without one.
 */
#include "cups/international/Weltpokale.h"

#include "cups/PokalHilfen.h"
#include "cups/international/Europapokale.h"

using namespace NPokal;

namespace {

// Matches both draws: eight groups of four in one cup, 16 ties in the first round of the other.
constexpr std::size_t FELDGROESSE = 32;
constexpr std::size_t GROESSTE_STADIEN = 10;

/// Fills the field up with the continent's strongest other clubs; false when there are too few.
bool VervollstaendigeFeld(Teams& teams, Kontinent kontinent) {
    // A field that is already full stays as it is; a longer one is not cut back.
    if (teams.size() >= FELDGROESSE) return true;
    Teams kandidaten;
    for (CKader* kader : Verwaltung<CKader>()) {
        CTeam* const team = kader->GetKaderTyp() == KaderTyp::Profis ? Vereinsteam(kader->GetId()) : nullptr;
        const CLand* land = LandVon(team);
        // Clubs already in the field are left out, so none can enter twice.
        if (land && land->GetKontinent() == kontinent && !Enthaelt(teams, team)) kandidaten.push_back(team);
    }
    // Checked before anything is appended, so on failure the caller keeps the clubs it had
    // gathered.
    if (teams.size() + kandidaten.size() < FELDGROESSE) return false;
    // With 30 clubs present, the 2 strongest candidates are added.
    HaengeAn(teams, Staerkste(kandidaten, static_cast<int>(FELDGROESSE - teams.size())));
    return true;
}

} // namespace

// A null team or a cup that does not exist counts as not holding the title.
bool CSupercup::HaeltTitel(PokalTyp typ, const CTeam* team) {
    const CPokal* pokal = GetPokalByTyp(typ);
    return team && pokal && pokal->GetTitelverteidiger() == team->GetId();
}

// The holders enter in the order of the two types. The plan has one round with one day, so a
// single match decides.
void CSupercup::StarteDuell(PokalTyp erster, PokalTyp zweiter, int antrittspraemie, int tag, bool freiePlaetze) {
    Teams teams;
    for (const PokalTyp typ : {erster, zweiter}) {
        const CPokal* pokal = GetPokalByTyp(typ);
        CTeam* const halter = pokal ? Vereinsteam(pokal->GetTitelverteidiger()) : nullptr;
        // Only a cup that exists but names no team leaves an empty place; a cup that is missing
        // altogether leaves none.
        if (pokal && !halter && freiePlaetze)
            teams.push_back(nullptr);
        else
            NimmAuf(teams, halter);
    }
    ZahleAntrittspraemie(teams, antrittspraemie);
    SetzeRundenplan(Heute().GetJahr(), {{0, {tag}}});
    StarteKoRunde(teams);
    MeldeEinzelspielAnUser();
}

void CSupercup::RundeBeendet(const Spiele& spiele) {
    // Both this method and its override read the first match, which an empty list does not have.
    if (spiele.empty()) return;
    CPokal::RundeBeendet(spiele);
    // The amount comes from the derived class through the virtual call.
    if (IstBeendet()) ZahlePraemie(SiegerVon(spiele.front()), GetRundenpraemieNachLand(1), MAIL_SIEG);
}

// The figure equals the entry bonus of 500000 and the winner's 750000 together.
CEuroSuperCup::CEuroSuperCup() : CSupercup(PokalTyp::EuroSuperCup) { SetzeRundenpraemien({1250000}); }

bool CEuroSuperCup::IstTitelverteidiger(const CTeam* team) {
    return HaeltTitel(PokalTyp::UEFACup, team) || HaeltTitel(PokalTyp::ChampionsLeague, team);
}

void CEuroSuperCup::Starten() { StarteDuell(PokalTyp::ChampionsLeague, PokalTyp::UEFACup, 500000, InWoche(35, MI)); }

int CEuroSuperCup::GetRundenpraemieNachLand(int runde) const {
    return PraemieAus({0, 750000}, runde, m_u8AnzahlRunden);
}

int CEuroSuperCup::WaehleFinalort() const {
    const std::vector<CLand*> laender = LaenderNachRang();
    Teams meister;
    // Stops early when fewer than ten countries are ranked.
    for (std::size_t rang = 0; rang < laender.size() && rang < 10; ++rang)
        NimmAuf(meister, CChampionsLeague::GetTeamAufPlatz(laender[rang], nullptr, 0));
    return LoseStadion(meister);
}

void CWeltpokal::Starten() {
    // The shuffle of the draw counts the place of a holder who cannot be found.
    StarteDuell(PokalTyp::ChampionsLeague, PokalTyp::CopaLibertadores, 1000000, InWoche(50, DI), true);
}

// The date plays no part: the answer follows the two titles as they stand at the time of the call.
bool CWeltpokal::NimmtTeil(const CDatum&, CTeam* team) const {
    return HaeltTitel(PokalTyp::CopaLibertadores, team) || HaeltTitel(PokalTyp::ChampionsLeague, team);
}

void CWeltpokal::RundeBeendet(const Spiele& spiele) {
    CSupercup::RundeBeendet(spiele);
    // The base method returns early on an empty list, so the list has to be tested again before
    // its first match is read.
    if (IstBeendet() && !spiele.empty()) SendePokalsiegMail(spiele.front()->GetSiegerId());
}

int CWeltpokal::GetRundenpraemieNachLand(int runde) const { return PraemieAus({0, 1000000}, runde, m_u8AnzahlRunden); }

int CWeltpokal::WaehleFinalort() const {
    Teams beste;
    CCopaLibertadores::GetBesteVereine(3, beste, LaenderTyp::JPN);
    return LoseStadionInReihe(beste);
}

CCopaLibertadores::CCopaLibertadores() : CPokal(PokalTyp::CopaLibertadores) {
    SetzeRundenpraemien({0, 400000, 550000, 700000, 1800000});
}

// Places count from 0, so 3 asks for places 0, 1 and 2. The list is not cleared, which lets
// callers collect several countries in one field.
void CCopaLibertadores::GetBesteVereine(int anzahl, Teams& teams, LaenderTyp land) {
    for (int platz = 0; platz < anzahl; ++platz)
        NimmAuf(teams, CChampionsLeague::GetTeamAufPlatz(CLand::GetLandByTyp(land), nullptr, platz));
}

CPokal::Teams CCopaLibertadores::SammleTeilnehmer() {
    using enum LaenderTyp;
    // The places add up to 32, a full field; other clubs are needed only when a country cannot
    // fill its share.
    constexpr std::pair<LaenderTyp, int> STARTPLAETZE[] = {{ARG, 6}, {BRA, 5}, {COL, 3}, {PAR, 3}, {CHI, 3}, {URU, 3},
                                                           {ECU, 3}, {BOL, 2}, {PER, 2}, {VEN, 1}, {MEX, 1}};
    Teams teams;
    for (const auto& [land, anzahl] : STARTPLAETZE) GetBesteVereine(anzahl, teams, land);
    return teams;
}

void CCopaLibertadores::Starten() {
    // Without a full field the cup does not take place: it switches itself off.
    if (m_eTyp == PokalTyp::Keiner) return;
    Teams teams = SammleTeilnehmer();
    if (!VervollstaendigeFeld(teams, Kontinent::Suedamerika)) return SchalteAb();
    // Paid only once the field is complete, so a cup that is called off costs nothing.
    ZahleAntrittspraemie(teams, 500000);
    BildeZufallsgruppen(teams, 8, 4, m_vGruppen);
    m_bHinUndRueckspiel = true;
    // Four clubs need three matchdays to meet once; with the return matches that makes the six
    // days of the first entry in the plan. The flag for two legs is therefore set beforehand.
    NaechsteRunde(3, m_vGruppen, m_vGruppenPaarungen);
    SetzeRundenplan(NaechsterTag(5, MO).GetJahr(),
                    {{0, {3, 10, 17, 29, 36, 43}}, {0, {57, 64}}, {0, {71, 78}}, {0, {85, 92}}, {0, {99, 106}}}, 5);
    m_bGruppenphase = true;
    CPokal::Starten();
}

void CCopaLibertadores::RundeBeendet(const Spiele& spiele) {
    CPokal::RundeBeendet(spiele);
    // The base call may already have moved on to the next round, hence the step back by one to the
    // round just played.
    const int praemie = GetRundenpraemieNachLand(m_u8AktuelleRunde - 1);
    if (IstBeendet()) {
        if (!spiele.empty()) ZahleFinalpraemien(spiele.front(), GetRundenpraemieNachLand(m_u8AktuelleRunde), praemie);
    } else if (m_u8AktuelleRunde == 1 && !m_bRueckspiel) {
        // Round 1 without a return leg pending means that the groups have just ended. Two from
        // each of eight groups give the 16 clubs of the first knock-out round.
        const Teams weiter = ErmittleGruppenbeste(2);
        KoRundeNachGruppen(weiter);
        for (CTeam* team : weiter) ZahlePraemie(team, praemie, GetRundenMailArt());
    } else if (IstEinsVon(m_u8AktuelleRunde, 2, 3)) {
        ZahleRundenpraemien(spiele);
    }
}

int CCopaLibertadores::GetRundenpraemieNachLand(int runde) const {
    return PraemieAus({400000, 550000, 700000, 0, 950000, 1800000}, runde, m_u8AnzahlRunden);
}

// Draws from the regular starting places only, without the clubs that fill up an incomplete field.
int CCopaLibertadores::WaehleFinalort() const { return LoseStadion(SammleTeilnehmer(), GROESSTE_STADIEN); }

CAfricanChampionsLeague::CAfricanChampionsLeague() : CPokal(PokalTyp::AfricanChampionsLeague) {
    SetzeRundenpraemien({50000, 75000, 150000, 150000, 750000});
}

// Unlike its namesake in the Copa Libertadores, this one also fills the field up.
bool CAfricanChampionsLeague::SammleTeilnehmer(Teams& teams) {
    using enum LaenderTyp;
    for (const LaenderTyp land : {MAR, TOG, ALG, SEN, EGY, KEN, UGA, BUR, TUN, RWA, MLI, NGR, CGO, ANG, GHA, GUI,
                                  DRC, NAM, ZIM, MAW, CMR, GAB, MAD, ZAM, RSA, LES, CIV, LBA, SUD, MOZ, BDI, LBR})
        CCopaLibertadores::GetBesteVereine(1, teams, land);
    return VervollstaendigeFeld(teams, Kontinent::Afrika);
}

void CAfricanChampionsLeague::Starten() {
    if (m_eTyp == PokalTyp::Keiner) return;
    Teams teams;
    if (!SammleTeilnehmer(teams)) return SchalteAb();
    ZahleAntrittspraemie(teams, 50000);
    m_bHinUndRueckspiel = true;
    // Two knock-out rounds take 32 clubs to 8, so the six group days stand third in the plan,
    // before the semi-finals and the final.
    SetzeRundenplan(NaechsterTag(32, MO).GetJahr(),
                    {{0, {5, 19}}, {0, {33, 47}}, {0, {61, 75, 89, 103, 124, 138}}, {0, {187, 204}}, {0, {246, 260}}},
                    32);
    StarteKoRunde(teams);
}

void CAfricanChampionsLeague::RundeBeendet(const Spiele& spiele) {
    // Read before the base call, which may change both the round and the leg.
    const bool vorrundenVorbei = m_u8AktuelleRunde == 1 && m_bRueckspiel;
    if (vorrundenVorbei) RueckeSelbstVor();
    CPokal::RundeBeendet(spiele);

    const int praemie = GetRundenpraemieNachLand(m_u8AktuelleRunde - 1);
    if (vorrundenVorbei) {
        Teams sieger;
        ErmittleSieger(spiele, sieger);
        for (CTeam* team : sieger) ZahlePraemie(team, praemie, GetRundenMailArt());
        // The eight winners fill two groups of four.
        BildeZufallsgruppen(sieger, 2, 4, m_vGruppen);
        SetzeTeilnehmerAusGruppen();
        MeldeTermineAnUser();
        NaechsteRunde(3, m_vGruppen, m_vGruppenPaarungen);
        m_bGruppenphase = true;
    } else if (m_u8AktuelleRunde == 1) {
        ZahleRundenpraemien(spiele);
    } else if (m_u8AktuelleRunde == 3 && !m_bRueckspiel) {
        // Two from each of two groups make the four semi-finalists.
        const Teams weiter = ErmittleGruppenbeste(2);
        for (CTeam* team : weiter) ZahlePraemie(team, praemie, GetRundenMailArt());
        KoRundeNachGruppen(weiter);
    } else if (IstBeendet() && !spiele.empty()) {
        ZahleFinalpraemien(spiele.front(), GetRundenpraemieNachLand(m_u8AktuelleRunde), praemie);
    }
}

int CAfricanChampionsLeague::GetRundenpraemieNachLand(int runde) const {
    return PraemieAus({75000, 150000, 150000, 0, 450000, 750000}, runde, m_u8AnzahlRunden);
}

int CAfricanChampionsLeague::WaehleFinalort() const {
    Teams teams;
    // The result is ignored on purpose: with too few clubs the ground is drawn from those that
    // were found.
    SammleTeilnehmer(teams);
    return LoseStadion(teams, GROESSTE_STADIEN);
}
