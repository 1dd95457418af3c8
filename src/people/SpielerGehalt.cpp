#include "people/SpielerGehalt.h"

#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <array>
#include <cmath>

namespace {

constexpr int kStufen = 41;

/// Salaries in thousands, by salary class 1 (the richest leagues) to 5 and by step of strength.
constexpr std::array<std::array<std::int32_t, kStufen>, 5> kGehaelter{{
    {20,   35,   50,   75,   105,  140,  185,  235,   290,   350,   410,   480,   550,  650,
     800,  950,  1100, 1300, 1500, 1800, 2100, 2450,  2800,  3200,  3600,  4000,  4400, 4900,
     5400, 5900, 6500, 7100, 7700, 8500, 9300, 10100, 11000, 12000, 13500, 15000, 17000},
    {16,   28,   40,   60,   84,   112,  148,  188,  232,  280,   328,   384,   440,  520,
     640,  760,  880,  1040, 1200, 1440, 1680, 1960, 2240, 2560,  2880,  3200,  3600, 4000,
     4480, 4960, 5360, 5920, 6560, 7200, 8000, 8800, 9600, 10800, 12000, 13200, 15200},
    {10,   17,   25,   37,   52,   70,   92,   117,  145,  175,  205,  240,  275,  325,
     400,  475,  550,  650,  750,  900,  1050, 1225, 1400, 1600, 1800, 2000, 2250, 2500,
     2800, 3100, 3350, 3700, 4100, 4500, 5000, 5500, 6000, 6750, 7500, 8250, 9500},
    {6,    10,   15,   22,   31,   42,   55,   70,   87,   105,  123,  144,  165,  195,
     240,  285,  330,  390,  450,  540,  630,  735,  840,  960,  1080, 1200, 1350, 1500,
     1680, 1860, 2010, 2220, 2460, 2700, 3000, 3300, 3600, 4050, 4500, 4950, 5700},
    {2,   4,   6,   9,   13,  18,  24,  29,  36,  44,  51,  60,   69,   80,   100,  125,  137,  162,  187,  225, 262,
     306, 350, 400, 450, 500, 562, 625, 700, 775, 837, 925, 1025, 1125, 1250, 1375, 1500, 1687, 1875, 2062, 2375},
}};

/// Teams outside the leagues are paid like the lowest.
constexpr int kOhneLiga = 5;

/// 0.9 to the power of each count of seasons, worked out once: every player's weekly contract check asks for the
/// salary he would be offered.
double NeunZehntelHoch(std::uint8_t saisons) {
    static const std::array<double, 256> kPotenzen = [] {
        // By the C library's pow at run time, as every salary was worked out before: read through a volatile, the
        // base is no constant that the compiler could raise to a power by rounding rules of its own.
        volatile double basis = 0.9;
        std::array<double, 256> potenzen{};
        for (std::size_t k = 0; k < potenzen.size(); ++k) potenzen[k] = std::pow(basis, static_cast<std::uint8_t>(k));
        return potenzen;
    }();
    return kPotenzen[saisons];
}

} // namespace

const CSpielerGehalt& CSpielerGehalt::GetInstance() {
    static const CSpielerGehalt tabelle;
    return tabelle;
}

int CSpielerGehalt::GetGehaltsklasse(const CLiga& liga) const {
    const int stufe = liga.GetStufe() >= 0 && liga.GetStufe() <= 3 ? liga.GetStufe() : 0;
    const CLand* land = liga.GetLand();
    const bool grosseFussballnation = land && land->GetLigaKlasse() == 4;
    return 1 + stufe + (land && !grosseFussballnation ? 1 : 0);
}

std::int32_t CSpielerGehalt::GetGehalt(const CTeam* team, float faktor, float staerke) const {
    const float zehnfach = std::max(10.0f * staerke, 10.0f);
    const CLiga* liga = team ? Finde<CLiga>(team->GetLigaId()) : nullptr;
    int klasse = liga ? GetGehaltsklasse(*liga) : kOhneLiga;
    const int stufe = std::min(ZuInt(static_cast<double>(zehnfach - 6.0f) * static_cast<double>(0.2f)), kStufen - 1);
    while (klasse > 1 && kGehaelter[klasse - 1][stufe] == 0) --klasse;
    return Mal(kGehaelter[klasse - 1][stufe] * 1000.0, faktor);
}

std::int32_t CSpielerGehalt::PasseGehaltAn(const CVerein*, float gehalt, const CSpielerVertrag* vertrag) const {
    double wert = gehalt;
    if (vertrag && vertrag->GetVertragsende() == NVerhandlung::VertragsEnde::Regulaer &&
        2.0 * vertrag->GetGrundgehalt() < wert) {
        const std::uint8_t saisons = vertrag->GetRestlaufzeitJahre(false);
        wert *= NeunZehntelHoch(saisons);
    }
    return ZuInt<std::int32_t>(std::trunc((wert + 500.0) * 0.001)) * 1000;
}

std::int32_t CSpieler::BerechneGehalt(const CTeam* team, const CSpielerVertrag* vertrag, float staerke) const {
    if (staerke == -1.0f) staerke = GetStaerke();
    const CSpielerGehalt& tabelle = CSpielerGehalt::GetInstance();
    const float gehalt = static_cast<float>(tabelle.GetGehalt(team, 1.0f, staerke));
    return tabelle.PasseGehaltAn(team ? team->GetVereinObjekt() : nullptr, gehalt, vertrag);
}

std::int32_t CSpieler::BerechneGehaltImTeam() const {
    const CTeam* team = GetTeamObjekt();
    return team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam ? BerechneGehalt(team, nullptr) : 0;
}

std::int32_t CSpieler::GetGehaltsforderung(std::int32_t ersatz) const {
    const std::int32_t gehalt = BerechneGehaltImTeam();
    return Mal(gehalt != 0 ? gehalt : ersatz, 1.2f);
}
