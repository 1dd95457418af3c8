#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "manager/User.h"
#include "people/Trainer.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

namespace {

/// The components of a coach's reputation, by their key.
enum Komponente : std::int32_t {
    Liga = 1,
    Ligaziel = 2,
    NationalerPokal = 3,
    Titelkampf = 4,
    HeimischerPokal = 5,
    NationaleSaison = 6,
    Vergleichswert = 7,
    InternationalerPokal = 8,
    InternationalerErfolg = 9,
    InternationaleSaison = 10,
};

/// A factor of the reputation with the case that produced it.
struct SFaktor {
    float wert;
    std::int32_t stufe;
};

/// How much a season counts for in a country of that class (0 weakest to 3 strongest).
float Landesfaktor(int klasse) {
    constexpr float kNachKlasse[] = {0.1f, 0.5f, 0.8f, 1.0f};
    return klasse >= 0 && klasse <= 3 ? kNachKlasse[klasse] : 0.8f;
}

/// How far a team went in a cup: title holder, finalist, semi-finalist, or anything else.
SFaktor Pokalergebnis(const CPokal* pokal, int teamId, float sieger, float finalist, float halbfinalist) {
    if (pokal && pokal->GetTitelverteidiger() == teamId) return {sieger, 11};
    if (pokal && pokal->GetVorjahresfinalist() == teamId) return {finalist, 12};
    if (pokal && (pokal->GetErgebnisTeam1() == teamId || pokal->GetErgebnisTeam2() == teamId))
        return {halbfinalist, 13};
    return {1.0f, 5};
}

/// The country's category, 3 for the four top countries down to 0; -1 for a team without a country.
int LandesklasseVon(const CTeam& team) {
    const CLand* land = team.GetLand();
    return land ? land->GetLandKategorie() : -1;
}

} // namespace

void CTrainer::BewerteNationaleSaison(const CTeam& team) {
    const double landesfaktor = Landesfaktor(LandesklasseVon(team));
    const CLiga* liga = team.GetLigaObjekt();

    constexpr int kNachStufe[] = {100, 40, 20, 10};
    const int stufe = liga ? liga->GetStufe() : -1;
    const int basis = stufe >= 0 && stufe <= 3 ? ZuInt(landesfaktor * kNachStufe[stufe]) : 0;
    m_mapReputation[Liga] = {static_cast<float>(basis), 5, 0};

    SFaktor ligaziel{1.0f, 4};
    if (team.IstSaisonzielVerfehlt(false))
        ligaziel = {0.5f, 0};
    else if (!team.IstSaisonzielErreicht(ZielBereich::Liga, 0, false))
        ligaziel = {0.85f, 1};
    else if (team.HatSaisonzielUebertroffen(1, false))
        ligaziel = {2.5f, 2};
    else if (team.HatSaisonzielUebertroffen(0, false))
        ligaziel = {1.6f, 3};
    m_mapReputation[Ligaziel] = {ligaziel.wert, ligaziel.stufe, 0};

    SFaktor pokal{1.0f, 4};
    if (!team.GetNatPokal())
        pokal = {1.0f, 4};
    else if (!team.IstSaisonzielErreicht(ZielBereich::NationalerPokal, 0, false))
        pokal = {0.9f, 1};
    else if (team.IstPokalzielErreicht(false))
        pokal = {1.3f, 3};
    m_mapReputation[NationalerPokal] = {pokal.wert, pokal.stufe, 0};

    // A title made sure in the team's league is the league's own champion query answering "sure", so the case of
    // that answer (2.0, grade 7) after it is never met and its query is not asked twice.
    SFaktor titelkampf{1.0f, 5};
    if (team.PruefeWettbewerbsbedingung(Wettbewerbsbedingung::MeisterSicher))
        titelkampf = {3.5f, 6};
    else if (team.PruefeWettbewerbsbedingung(Wettbewerbsbedingung::ChampionsLeaguePlatz))
        titelkampf = {2.5f, 8};
    else if (team.PruefeWettbewerbsbedingung(Wettbewerbsbedingung::UefaCupPlatz))
        titelkampf = {1.8f, 9};
    else if (liga && liga->PruefeAbstieg(team.GetId()) == PlatzStatus::Sicher)
        titelkampf = {0.8f, 10};
    m_mapReputation[Titelkampf] = {titelkampf.wert, titelkampf.stufe, 0};

    // The cup of the coach's own country, which need not be that of his team.
    const CLand* heimat = GetLandObjekt();
    const SFaktor heimischerPokal =
        Pokalergebnis(heimat ? CLand::GetNationalerPokal(heimat, false) : nullptr, team.GetId(), 2.3f, 1.5f, 1.2f);
    m_mapReputation[HeimischerPokal] = {heimischerPokal.wert, heimischerPokal.stufe, 0};

    const double saison =
        basis * static_cast<double>(heimischerPokal.wert) * titelkampf.wert * pokal.wert * ligaziel.wert * landesfaktor;
    m_mapReputation[NationaleSaison] = {static_cast<float>(saison), heimischerPokal.stufe, 0};
    m_mapReputation[Vergleichswert] = {100.0f, heimischerPokal.stufe, 0};
}

float CTrainer::BewerteInternationaleSaison(const CTeam& team) {
    const CPokal* pokal = team.GetIntPokalObjekt();
    SFaktor teilnahme{0.0f, 5};
    if (!pokal)
        teilnahme = {0.0f, 5};
    else if (!team.IstSaisonzielErreicht(ZielBereich::InternationalerPokal, 0, false))
        teilnahme = {0.7f, 1};
    else if (team.IstPokalzielErreicht(true))
        teilnahme = {1.5f, 3};
    else
        teilnahme = {1.0f, 4};
    m_mapReputation[InternationalerPokal] = {teilnahme.wert, teilnahme.stufe, 0};
    if (!pokal) return 0.0f;

    const SFaktor erfolg = Pokalergebnis(pokal, team.GetId(), 5.0f, 2.5f, 1.7f);
    const auto saison = static_cast<float>(static_cast<double>(teilnahme.wert) * erfolg.wert * 100.0);
    m_mapReputation[InternationalerErfolg] = {erfolg.wert, erfolg.stufe, 0};
    m_mapReputation[InternationaleSaison] = {saison, erfolg.stufe, 0};
    return saison;
}

std::uint16_t CTrainer::BerechneReputationErfolge() {
    const CTeam* team = GetTeam();
    if (!team) return m_uiReputationErfolge;
    MarkChanged(BitVon(TrainerFeld::Reputation), BitVon(TrainerFeld::Erfolge));
    m_bReputationsWertGemerkt = false;

    BewerteNationaleSaison(*team);
    const float international = BewerteInternationaleSaison(*team);
    const double national = m_mapReputation[NationaleSaison].wert;
    m_uiReputationErfolge = static_cast<std::uint16_t>(ZuInt(ZuInt(national) + static_cast<double>(international)));
    return m_uiReputationErfolge;
}

int CTrainer::GetReputationsWert() const {
    if (m_bReputationsWertGemerkt) return m_iReputationsWert;
    // Components 12 and 13 come only from stored games; they count when they are there.
    int wert = m_uiReputationsPunkte;
    for (const std::int32_t schluessel : {std::int32_t{NationaleSaison}, std::int32_t{InternationaleSaison}, 13, 12}) {
        if (const auto komponente = m_mapReputation.find(schluessel); komponente != m_mapReputation.end())
            wert = ZuInt(wert + static_cast<double>(komponente->second.wert));
    }
    m_iReputationsWert = wert;
    m_bReputationsWertGemerkt = true;
    return wert;
}

float BerechneGehaltsangebot(const CTrainer& trainer, const CTeam& team) {
    const CVerein* verein = team.GetVereinObjekt();
    const ILand* land = verein ? verein->GetLand() : nullptr;
    constexpr float kLandesfaktor[] = {0.15f, 0.5f, 1.0f, 2.5f};
    const int klasse = land ? land->GetLigaKlasse() : 0;
    const double f = klasse >= 1 && klasse <= 4 ? kLandesfaktor[klasse - 1] : 1.0;
    const double a = verein ? verein->FinanzStufe() : 1;
    const double k = trainer.GetKompetenz();

    constexpr double kLigafaktor[] = {1, 8, 27, 64};
    const int stufe = team.GetLigaStufe();
    const double l = stufe >= 0 && stufe <= 3 ? kLigafaktor[stufe] : 1;

    int international = 0, pokale = 0, meisterschaften = 0, letztesJahr = 0;
    if (const CUser* user = trainer.GetUserObjekt()) {
        user->SummiereDreifachzaehler(international, pokale, meisterschaften);
        letztesJahr = user->ZaehleErfolgeLetztesJahr();
    }
    // Each sum may stand at the top of an int, as a savegame's titles may bring them: they are added as numbers.
    const double s = static_cast<double>(international) + pokale + meisterschaften;
    const double r = letztesJahr / (letztesJahr + 1.0);

    const double angebot = 18000 + 33750 * f * (a * a + 1) * (1 + static_cast<double>(0.01f) * k * k) *
                                       (s / (s + 2) + static_cast<double>(0.8f)) * (r * r * r + 1) / (l + 2);
    return static_cast<float>(angebot);
}
