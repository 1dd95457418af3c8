// A team's record, its neighbours and its plain values.

#include "teams/Team.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "economy/Spielstandversion.h"
#include "economy/Vereinskapital.h"
#include "events/EreignisSpielberechnung.h"
#include "events/Ereignisse.h"
#include "foundation/Archiv.h"
#include "foundation/Pruefsumme.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "match/Aufstellung.h"
#include "match/Aufstellungsassistent.h"
#include "match/Taktik.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "platform/Dateien.h"
#include "spielkern/signale/TeamSignale.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikNationalteam.h"
#include "statistics/StatistikTeamSaison.h"
#include "teams/Renomee.h"
#include "training/Trainingslager.h"
#include "world/Land.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kHoechsteStimmung = 12;
constexpr auto kHoechstePraemie = static_cast<float>(CVereinskapital::kHoechsterBetrag);

/// A team bonus as the game agrees and scales it: a cost of the club, from 0 to the most that its books take.
bool PraemieImRahmen(float betrag) { return betrag >= 0 && betrag <= kHoechstePraemie; }

/// Whether a team's bonuses are those the game agrees: each for one of the four season targets, and each target once.
/// A kind that is no target is never earned, and a target twice was paid twice where the owner's club pays all it
/// earns.
bool SindVereinbartePraemien(const std::vector<SMannschaftspraemie>& praemien) {
    std::set<MannschaftspraemieTyp> arten;
    return std::ranges::all_of(praemien, [&](const SMannschaftspraemie& p) {
        return p.m_eArt >= MannschaftspraemieTyp::Meisterschaft && p.m_eArt <= MannschaftspraemieTyp::Klassenerhalt &&
               arten.insert(p.m_eArt).second && PraemieImRahmen(p.m_fBetrag);
    });
}

bool IstSignalFuerSpieler(const CEreignisSignalSenden& ereignis, int spielerId) {
    return ereignis.GetBezug() == spielerId;
}

} // namespace

CTeam::CTeam()
    : CKader(KaderTyp::Keiner), m_clAufstellung(std::make_unique<CAufstellung>()),
      m_clTaktik(std::make_unique<CTaktik>()) {}

CTeam::CTeam(KaderTyp typ) : CTeam() {
    SetKaderTyp(typ);
    SetStimmung(8 - GetLogik()->GetEinstellung1());
    SetDisziplin(8 - GetLogik()->GetEinstellung1());
}

CTeam::CTeam(CSpielstand* spielstand) : CTeam() { CTeam::Load(spielstand); }

// A team that a package replaced, or that a club's record dissolved as its youth, may still be listed by a country.
CTeam::~CTeam() { CLand::Verlasse(this); }

void CTeam::SetId(int id) {
    CKader::SetId(id);
    m_clAufstellung->SetTeamId(id);
    if (m_pRenomee) m_pRenomee->SetTeamId(id);
    CStatistikManager::Instance()->CreateStatistik(StatistikTyp::TeamSaison, id);
}

/// The full record, or the delta record, which leaves out the fields whose mask bit is clear.
template <class Archiv>
void CTeam::Felder(Archiv& a, bool voll, bool leeren) {
    const auto wenn = [&](Feld bit, auto&&... felder) {
        if (voll || a.Hat(bit)) a(felder...);
    };
    a.Tag(SpielstandTag::Team);
    if (!a.Ok()) return;
    if (!voll) a.Maske(m_u64Maske, !leeren);

    SFlags& f = m_stFlags;
    SPokalziele& p = m_stPokalziele;
    SSaisonziel& s = m_stSaisonziel;
    wenn(Feld::Status,
         Bits<std::uint32_t>(Bit<1>(f.gruppentraining), Bit<1>(f.formSchub), Bit<1>(f.aufstiegskandidat),
                             Bit<1>(f.topteam), Bit<1>(f.wochenabschluss), Bit<1>(f.verletzungsschutz)),
         Bits<std::uint32_t>(Bit<5>(p.vermerk), Bit<5>(p.NatPokalziel), Bit<5>(p.IntPokalziel), Bit<5>(p.Vorstandsziel),
                             Bit<5>(p.torwartSchwerpunkt), Bit<5>(p.torwartSchwerpunktVorwoche)),
         Bits<std::uint32_t>(Bit<4>(s.AufAbstieg), Bit<6>(s.Saisonziel), Bit<6>(s.Referenzziel)));
    a(m_mapPlaetze);
    if (voll) a(m_iDatenbankId);
    wenn(Feld::NaechstesSpiel, m_stNaechstesSpiel);
    wenn(Feld::Aufstellungsvorgabe, m_iAufstellungsvorgabe);
    wenn(Feld::Kapitaen, m_iKapitaenId);
    wenn(Feld::Liga, m_iLigaId);
    wenn(Feld::FormfoerderungSpieler, m_iFormfoerderungSpieler);

    if (voll)
        a(*m_clAufstellung);
    else if (!Archiv::LIEST)
        m_clAufstellung->Pack(a.Strom(), leeren);
    else if (a.Ok())
        m_clAufstellung->Unpack(a.Strom());

    wenn(Feld::TeamTyp, m_u8TeamTyp);
    wenn(Feld::TrainingsstandArt4, m_u8TrainingsstandArt4);
    wenn(Feld::Stimmung, m_u8Stimmung);
    wenn(Feld::TrainingsstandArt8, m_u8TrainingsstandArt8);
    wenn(Feld::Disziplin, m_u8Disziplin);
    wenn(Feld::Anzeigewert1, m_u8Anzeigewert1);
    wenn(Feld::FormfoerderungModus, m_u8FormfoerderungModus);
    wenn(Feld::Kapitaenswechsel, m_u8Kapitaenswechsel);
    wenn(Feld::FormSchuebe, m_u8FormSchuebe);
    wenn(Feld::LigaVorsaison, m_iLigaIdVorsaison);
    wenn(Feld::PlatzVorsaison, m_u8PlatzVorsaison);
    wenn(Feld::Hauptsponsor, m_iHauptsponsorVertragId);
    wenn(Feld::Nebensponsor1, m_iNebensponsorVertrag1Id);
    wenn(Feld::Nebensponsor2, m_iNebensponsorVertrag2Id);
    wenn(Feld::Ausruester, m_iAusruesterVertragId);
    wenn(Feld::Bandenwerbung, m_iBandenwerbungVertragId);
    wenn(Feld::Anzeigewert2, m_u8Anzeigewert2);
    wenn(Feld::ZielplatzVorher, m_u8ZielplatzVorher);
    wenn(Feld::Zielplatz, m_u8Zielplatz);
    wenn(Feld::KadergroesseSoll, m_iKadergroesseSoll);
    wenn(Feld::KadergroesseSollNeu, m_iKadergroesseSollNeu);
    // The mood and the discipline run from 1 to 12, as the team's setters keep them: the weekly drift towards the
    // manager's targets and the team's spirit read them on that scale.
    a.Pruefe(m_u8Stimmung >= 1 && m_u8Stimmung <= kHoechsteStimmung);
    a.Pruefe(m_u8Disziplin >= 1 && m_u8Disziplin <= kHoechsteStimmung);
    // A team is run by the computer or is one of a manager's two: a team of another type was run by neither, its
    // squad never filled up nor its surplus offered, and no manager heard of it.
    a.Pruefe(m_u8TeamTyp <= TeamTyp::UserProfis);

    a(m_vstTermine, m_viNeuzugaenge, m_viTransferkandidaten, m_viAbgabekandidaten);
    a(m_viProbetrainingSpieler, m_vstProbetrainingEintraege, m_viProbetrainingBeendet, m_viEingeladeneSpieler);
    a(m_aiRatsmitglieder, m_mapTrainingsplaene, m_iTrainerId, m_viStadionziele, m_viSaisonliste1, m_viSaisonliste2,
      m_vstPraemien);
    // A bonus is paid out of the club's books when the team earns it: one below 0 credited the club, and one beyond
    // what the books hold, or no number at all, was no amount that a booking can carry.
    if constexpr (Archiv::LIEST) a.Pruefe(SindVereinbartePraemien(m_vstPraemien));
    wenn(Feld::LetzteSpielwerte, m_aiLetzteSpielwerte);
    wenn(Feld::Finanzziel, m_iFinanzziel);
    wenn(Feld::VorstandszielPause, m_u8VorstandszielPause);
    wenn(Feld::Zielwert, m_iZielwert);

    if (GetKaderKlasse() == KaderKlasse::Vereinsteam) {
        bool mitRenomee = !Archiv::LIEST && m_pRenomee;
        a(mitRenomee);
        if (mitRenomee && !m_pRenomee) m_pRenomee = std::make_unique<CRenomee>(GetId(), CRenomee::SWirdGelesen{});
        if (mitRenomee) a(*m_pRenomee);
        // A team's renown is its own: one that named another team would be worked out for that team's squad and
        // league, and hand its value to that team's trainer.
        if constexpr (Archiv::LIEST) a.Pruefe(!mitRenomee || m_pRenomee->GetTeamId() == GetId());
    }
    a(m_Analyse.m_RollenBedarf, m_Analyse.m_RollenUeberschuss);
    // The rest of the analysis as the last one left it: the rounds of the cycle read it until the squad is analysed
    // again, and the squad may have changed since.
    if (voll && MitVersion(a, VERSION_MIT_RUNDENSTAND)) {
        a(m_Analyse.m_RollenAnzahl, m_Analyse.m_PositionenAnzahl, m_Analyse.m_PositionenBedarf,
          m_Analyse.m_PositionenUeberschuss, m_Analyse.m_i8Abweichung);
        // A squad that has been counted holds some count, the minima of the roles at least.
        if constexpr (Archiv::LIEST)
            m_Analyse.m_bGezaehlt = std::ranges::any_of(m_Analyse.m_RollenAnzahl, [](const auto& rollen) {
                return std::ranges::any_of(rollen, [](std::uint8_t anzahl) { return anzahl != 0; });
            });
    }
    if constexpr (Archiv::LIEST) a.Pruefe(m_Analyse.TabellenMoeglich());
    wenn(Feld::Empfehlungen, m_mapEmpfehlungen);
    a(m_u8Finanzklasse, m_u8Teamklasse, m_f32Teamklassenoffset, *m_clTaktik);
    // The class picks a row of the strength bands, which every squad role reads.
    a.Pruefe(m_u8Teamklasse <= kHoechsteTeamklasse);
    // The offset moves every band of the class, by which each player's squad role is told: one beyond what the team's
    // money and success give, or no number at all, took the squad's players out of their roles, and the transfers and
    // wishes that go by them.
    a.Pruefe(m_f32Teamklassenoffset >= kKleinsterKlassenoffset && m_f32Teamklassenoffset <= kGroessterKlassenoffset);
    if (voll && MitVersion(a, VERSION_MIT_STARTKAPITAL_UND_BEOBACHTERN)) Gehoertes(a);
    // The lift counts at the team's next kick-off or restart, days after the words that gave it as a rule; the match
    // adds it to the team's strength class, which it lifts by one at the most.
    if (voll && MitVersion(a, VERSION_MIT_MANNSCHAFTSSCHUB)) {
        a(m_u8Markierung);
        a.Pruefe(m_u8Markierung <= 1);
    }
}

// What the team has heard from its manager and the last captain change that it took as his measure: each is heard or
// taken once, in a game loaded since as well.
template <class Archiv>
void CTeam::Gehoertes(Archiv& a) {
    for (SGesagt& gesagt : m_aGesagt) a(gesagt.iSpielId, gesagt.vAussagen);
    std::int32_t belohnt = m_oKapitaenswechselBelohnt.value_or(-1);
    a(belohnt);
    if constexpr (Archiv::LIEST) {
        m_oKapitaenswechselBelohnt.reset();
        if (belohnt >= 0) m_oKapitaenswechselBelohnt = belohnt;
    }
}

void CTeam::Save(CSpielstand* spielstand) {
    CKader::Save(spielstand);
    CSchreiber a(spielstand);
    Felder(a, true, false);
}

void CTeam::Load(CSpielstand* spielstand) {
    CKader::Load(spielstand);
    m_clAufstellung->SetTeamId(GetId());
    m_aiTop18.fill(0);
    CLeser a(spielstand);
    Felder(a, true, false);
    m_u64Maske = 0;
}

void CTeam::Pack(CSpielstand* spielstand, bool leeren) {
    CKader::Pack(spielstand, leeren);
    CSchreiber a(spielstand);
    Felder(a, false, leeren);
}

void CTeam::Unpack(CSpielstand* spielstand) {
    const std::vector<int> vorher = m_viSpieler;
    CKader::Unpack(spielstand);
    if (m_viSpieler != vorher) m_aiTop18.fill(0);
    CLeser a(spielstand);
    Felder(a, false, true);
}

void CTeam::AddSpieler(CSpieler* spieler, bool direkt) {
    m_aiTop18.fill(0);
    CKader::AddSpieler(spieler, direkt);
    VergibFreieRueckennummern();
    if (m_u8TeamTyp != TeamTyp::UserProfis) return;

    const int id = spieler->GetId();
    if (CUser* user = GetManager(); user && IstProfiteam()) {
        user->FuegeSpielerZuStandards(spieler);
        const auto wartet = [id](const CEreignisSignalSenden& ereignis) { return IstSignalFuerSpieler(ereignis, id); };
        if (user->GetStartwert() != 0 && !GetLogik()->GetEreignisse().FindeVonTyp<CEreignisSignalSenden>(wartet))
            SendeAnUser(Signal::RueckennummerWaehlen, user->GetId(), SSpielerTeamSignal{id, GetId()});
    }
    if (CVereinsbestandteileUser* teile = GetUserBestandteile()) {
        teile->AddZuTrainingsgruppe(CVereinsbestandteileUser::STANDARDGRUPPE, id);
        if (IstProfiteam()) teile->RemoveSchwaechstenBonusspieler();
    }
}

bool CTeam::RemoveSpieler(CSpieler* spieler, bool direkt) {
    const int id = spieler->GetId();
    CKader::RemoveSpieler(spieler, direkt);
    CUser* user = m_u8TeamTyp == TeamTyp::UserProfis ? GetManager() : nullptr;
    if (user) {
        user->EntferneSpielerAusStandards(id);
        if (user->m_Taktik.m_iSpielmacherId == id) user->m_Taktik.m_iSpielmacherId = -1;
        if (user->m_Taktik.m_iGeschonterSpielerId == id) user->m_Taktik.m_iGeschonterSpielerId = -1;
        user->MarkChanged();
    }
    // A player who leaves either team of a human manager's club leaves its training groups, and one who leaves its
    // amateurs is no longer called up from them: the club would go on training and fielding him after he left.
    if (CVereinsbestandteileUser* teile =
            IstEinsVon(m_u8TeamTyp, TeamTyp::UserProfis, TeamTyp::UserAmateure) ? GetUserBestandteile() : nullptr) {
        teile->RemoveAusTrainingsgruppen(id);
        if (IstAmateurteam()) teile->RemoveBonusspieler(id);
    }
    if (id == m_iKapitaenId) {
        Setze(m_iKapitaenId, -1, Feld::Kapitaen);
        if (m_u8TeamTyp != TeamTyp::UserProfis)
            BestimmeKapitaen(KapitaenswechselGrund::Formschwaeche);
        else if (user)
            SendeAnUser(Signal::KapitaenWaehlen, user->GetId());
    }
    // A player on the pitch of the team's live match plays it out for the team; the line-up that a match being played
    // has is its own, and changes only by its substitutions.
    const bool imLivespiel = CEreignisSpielberechnung::LaufendesLivespiel(GetId()) != nullptr;
    if (!imLivespiel || !SpieltGeradeFuerUns(id)) m_clAufstellung->RemoveSpieler(id);
    m_clAufstellung->RemoveErsatzspieler(id);
    ErsetzeMannschaftsrat(id);
    if (const CSpielbericht* spiel =
            m_u8TeamTyp != TeamTyp::UserProfis && !imLivespiel ? FindAktuellesSpiel() : nullptr) {
        CAufstellungsassistent::Aufstellen(this, AufstellungsModus::BesteElf, true, spiel);
        CAufstellungsassistent::SpielerAuswaehlen(GetId(), spiel, AufstellungsModus::BesteElf);
    }
    LoescheTop18();
    return true;
}

CLand* CTeam::GetLand() const {
    const CVerein* verein = GetVereinObjekt();
    return verein ? Finde<CLand>(verein->GetLandId()) : nullptr;
}

int CTeam::GetLandId() const {
    const CVerein* verein = GetVereinObjekt();
    return verein ? verein->GetLandId() : -1;
}

CUser* CTeam::GetManager() const {
    const CVerein* verein = GetVereinObjekt();
    return verein ? verein->GetUserObjekt() : nullptr;
}

CVereinsbestandteileUser* CTeam::GetUserBestandteile() const { return GetVereinsbestandteileUser(GetVereinObjekt()); }
CTrainer* CTeam::GetTrainerObjekt() const {
    // The registry's count rises with every object added or removed, so an unchanged count keeps the pointer valid.
    const std::uint64_t stand = Verwaltung<CAngestellte>().GetStand();
    if (m_u64TrainerStand != stand || m_iGemerkterTrainerId != m_iTrainerId) {
        m_pGemerkterTrainer = Finde<CTrainer>(m_iTrainerId);
        m_iGemerkterTrainerId = m_iTrainerId;
        m_u64TrainerStand = stand;
    }
    // The team's trainer is the one who trains it: one that a savegame or a peer's record named, who trains another
    // team or none, would be that team's trainer dismissed with this one's, and given this team's titles.
    return m_pGemerkterTrainer && m_pGemerkterTrainer->GetTeamId() == GetId() ? m_pGemerkterTrainer : nullptr;
}
ITrainer* CTeam::GetTrainer() const { return GetTrainerObjekt(); }
ISpieler* CTeam::GetKapitaen() const { return Finde<CSpieler>(m_iKapitaenId); }
ISpieler* CTeam::GetSpieler(std::uint32_t index) const { return GetSpielerAt(index); }
IAufstellung* CTeam::GetAufstellung() { return m_clAufstellung.get(); }
ITaktik* CTeam::GetTaktik() { return m_clTaktik.get(); }
CSystem* CTeam::GetAufstellungsSystem() const { return &m_clAufstellung->System(); }
ISystem* CTeam::GetSystem() { return GetAufstellungsSystem(); }
ISystem* CTeam::GetManagerSystem() const { return GetManagerSystemObjekt(); }
CSystem* CTeam::GetErstesGespeichertesSystem() const { return Konkret(GetGespeichertesSystem(0)); }

CSystem* CTeam::GetManagerSystemObjekt() const {
    CUser* user = GetManager();
    return user ? &user->m_System : nullptr;
}

ISystem* CTeam::GetGespeichertesSystem(int index) const {
    CUser* user = GetManager();
    return user && index >= 0 && index < std::ssize(user->m_aSysteme) ? &user->m_aSysteme[index] : nullptr;
}

const std::vector<std::pair<int, int>>* CTeam::GetUserWertepaare() const {
    const CVereinsbestandteileUser* teile = GetUserBestandteile();
    return teile ? &teile->GetPaare() : nullptr;
}

int CTeam::GetUserWert(int spielerId) const {
    if (const auto* paare = GetManager() ? GetUserWertepaare() : nullptr) {
        for (const auto& [bewacher, gegenspieler] : *paare) {
            if (bewacher == spielerId) return gegenspieler;
        }
    }
    return -1;
}

CStatistikTeamSaison* CTeam::GetStatistikTeamSaisonObjekt() const {
    return FindeStatistik<CStatistikTeamSaison>(GetId());
}
CStatistikNationalteam* CTeam::GetStatistikNationalteamObjekt() const {
    return FindeStatistik<CStatistikNationalteam>(GetId());
}
IStatistikTeamSaison* CTeam::GetStatistikTeamSaison() const { return GetStatistikTeamSaisonObjekt(); }
IStatistikNationalteam* CTeam::GetStatistikNationalteam() const { return GetStatistikNationalteamObjekt(); }

IRenomee* CTeam::GetRenomeeObjekt() const { return m_pRenomee.get(); }
int CTeam::GetRenomeeSumme() const { return m_pRenomee ? m_pRenomee->GetSumme() : 0; }
int CTeam::GetRenomee() const { return m_pRenomee ? m_pRenomee->GetRenomee() : 0; }

void CTeam::SetStimmung(int wert) {
    if (wert != m_u8Stimmung)
        Schreibe(m_u8Stimmung, static_cast<std::uint8_t>(std::clamp(wert, 1, kHoechsteStimmung)), Feld::Stimmung);
}

void CTeam::SetDisziplin(int wert) {
    if (wert != m_u8Disziplin)
        Schreibe(m_u8Disziplin, static_cast<std::uint8_t>(std::clamp(wert, 1, kHoechsteStimmung)), Feld::Disziplin);
}

void CTeam::SetPokalzielZaehler(int vermerk) {
    // A forced relegation is not written over by an ordinary one.
    if (m_stPokalziele.vermerk == Zahl(AufAbstiegsVermerk::Zwangsabstieg) && vermerk == 1) return;
    Setze(m_stPokalziele.vermerk, AlsBitfeld<5>(vermerk), Feld::Status);
}

void CTeam::SetWert87(int schwerpunkt) {
    Setze(m_stPokalziele.torwartSchwerpunkt, AlsBitfeld<5>(schwerpunkt), Feld::Status);
}

void CTeam::SchiebeLetzteSpielwerte(int punkte) {
    Schreibe(m_aiLetzteSpielwerte, {m_aiLetzteSpielwerte[1], m_aiLetzteSpielwerte[2], punkte}, Feld::LetzteSpielwerte);
}

void CTeam::SetzeTrainingsstandZurueck() {
    m_u8TrainingsstandArt8 = 1;
    m_u8TrainingsstandArt4 = static_cast<std::uint8_t>(3 + Zufall(3));
}

void CTeam::MerkeId(std::vector<int>& liste, int id) {
    liste.push_back(id);
    MarkChanged();
}

void CTeam::AddTransferkandidat(int id) {
    if (!Enthaelt(m_viTransferkandidaten, id)) MerkeId(m_viTransferkandidaten, id);
}

void CTeam::AddTransferkandidat2(int id) {
    if (!Enthaelt(m_viAbgabekandidaten, id)) MerkeId(m_viAbgabekandidaten, id);
}

void CTeam::AddZukuenftigerSpieler(int id) {
    if (Enthaelt(m_viNeuzugaenge, id)) return;
    MerkeId(m_viNeuzugaenge, id);
    std::erase(m_viTransferkandidaten, id);
}

void CTeam::RemoveZukuenftigerSpieler(int id) {
    if (std::erase(m_viNeuzugaenge, id) != 0) MarkChanged();
}

void CTeam::AddId104(int id) { MerkeId(m_viSaisonliste1, id); }
void CTeam::AddId105(int id) { MerkeId(m_viSaisonliste2, id); }
void CTeam::AddEingeladenerSpieler(int id) { MerkeId(m_viEingeladeneSpieler, id); }
void CTeam::AddProbetrainingSpieler(int id) { MerkeId(m_viProbetrainingSpieler, id); }

void CTeam::BeendeProbetraining(int id) {
    if (std::erase(m_viProbetrainingSpieler, id) != 0) MerkeId(m_viProbetrainingBeendet, id);
}

void CTeam::SageProbetrainingAb(int id) {
    if (std::erase(m_viProbetrainingSpieler, id) != 0) MarkChanged();
}

void CTeam::MerkeProbespieler(int id) {
    m_vstProbetrainingEintraege.push_back({id, CDatum(Heute()).AddJahre(1)});
    MarkChanged();
}

void CTeam::SkalierePraemien(float faktor) {
    // Raised again and again, a bonus stops at the most that the club's books take.
    for (SMannschaftspraemie& praemie : m_vstPraemien)
        praemie.m_fBetrag = std::min(praemie.m_fBetrag * faktor, kHoechstePraemie);
    MarkChanged();
}

void CTeam::AddPraemie(MannschaftspraemieTyp art, float betrag) {
    if (std::any_of(m_vstPraemien.begin(), m_vstPraemien.end(),
                    [&](const SMannschaftspraemie& p) { return p.m_eArt == art; }))
        return;
    m_vstPraemien.push_back({art, betrag});
    MarkChanged();
}

void CTeam::LeereSpielerliste() {
    while (!m_viSpieler.empty()) TrageAus(m_viSpieler.front());
    LoescheTop18();
}

std::unique_ptr<IWochentrainingsplan> CTeam::CreateTrainingsplan() const {
    return std::make_unique<CWochentrainingsplan>();
}

IWochentrainingsplan* CTeam::FindTrainingsplan(std::uint8_t woche) { return FindTrainingsplanObjekt(woche); }

CWochentrainingsplan* CTeam::FindTrainingsplanObjekt(int woche) {
    return m_mapTrainingsplaene.Finde(static_cast<std::uint8_t>(woche));
}

CWochentrainingsplan& CTeam::SetTrainingsplanDerWoche(const CWochentrainingsplan& plan, int woche) {
    CWochentrainingsplan& gesetzt = m_mapTrainingsplaene.Setze(static_cast<std::uint8_t>(woche), plan);
    MarkChanged();
    return gesetzt;
}

bool CTeam::EntferneTrainingsplan(int woche) {
    if (!m_mapTrainingsplaene.Entferne(static_cast<std::uint8_t>(woche))) return false;
    MarkChanged();
    return true;
}

TrainingsTyp* CTeam::GetTrainingseinheitVortag(const CDatum& datum) {
    const CDatum vortag = datum - 1;
    CWochentrainingsplan* plan = FindTrainingsplanObjekt(vortag.GetKalenderwoche());
    return plan ? &plan->GetEinheit(vortag.GetWochentagIndex(), 2) : nullptr;
}

bool CTeam::LadeTrainingsplaene(const std::string& datei) {
    CSpielstand strom;
    decltype(m_mapTrainingsplaene) plaene;
    if (!NPruefsumme::Oeffne(strom, NPlattform::FreierPfad(datei)) || !Lies(&strom, plaene)) return false;
    m_mapTrainingsplaene = std::move(plaene);
    MarkChanged();
    return true;
}

bool CTeam::SpeichereTrainingsplaene(const std::string& datei) {
    // Written beside the file under a name of its own, so that a write that fails leaves the plans that were there.
    NPlattform::CEntwurf entwurf(NPlattform::FreierPfadZumSchreiben(datei));
    CSpielstand strom;
    if (entwurf.Pfad().empty() || !NPruefsumme::Erzeuge(strom, entwurf.Pfad())) return false;
    ::Schreibe(&strom, m_mapTrainingsplaene);
    strom.Close();
    return !strom.WriteFailed() && entwurf.Uebernimm() == NPlattform::Ersetzung::Ersetzt;
}

CTrainingslager* CTeam::FindTrainingslager(const CDatum& datum) const {
    for (CTrainingslager* lager : Verwaltung<CTrainingslager>()) {
        if (lager->GetTeamId() == GetId() && lager->IstAktiv(datum)) return lager;
    }
    return nullptr;
}
