#include "people/AufAbwertung.h"

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "people/Spieler.h"
#include "spielkern/ZornaPacket.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <numeric>
#include <set>
#include <utility>

namespace {

// The scores' factors are single-precision constants; their products are formed in extended precision and
// truncated toward zero.
using G = SGleitzahl;

/// A random factor of 0.85, 1.0 or 1.15.
G Zufallsfaktor() {
    switch (Zufall(3)) {
    case 0: return 0.85f;
    case 1: return 1.0f;
    default: return 1.15f;
    }
}

/// His appearances this season.
struct SEinsaetze {
    int gespielt = 0; ///< The matches he played.
    int moeglich = 0; ///< The matches he could have played in.
    /// The share of those that he played, in percent; 60 when the team has played none.
    int anteil = 60;
};

SEinsaetze EinsaetzeVon(const CSpieler& spieler) {
    const SSpielerSaisonstatistik* statistik = spieler.GetStatistikDieseSaison();
    SEinsaetze e;
    e.gespielt = statistik->m_ucEinsaetzeDieseSaison;
    e.moeglich = statistik->m_ucMoeglicheEinsaetzeDieseSaison;
    if (e.moeglich > 0) e.anteil = e.gespielt * 100 / e.moeglich;
    return e;
}

/// His KaderRolle in the squad; `Keine` without one.
int RolleIn(const CSpieler& spieler, const CTeam* team) { return team ? spieler.Kaderrolle(team) : KaderRolle::Keine; }

/// A KaderRolle as the index of a table by role.
std::size_t RollenIndex(int rolle) {
    return static_cast<std::size_t>(std::clamp<int>(rolle, KaderRolle::Superstar, KaderRolle::Keine));
}

/// The share of appearances that his role in the squad leads one to expect.
int ErwarteterAnteil(int rolle) {
    static constexpr std::array<int, 5> kAnteil{80, 65, 45, 25, 50};
    return kAnteil[RollenIndex(rolle)];
}

/// The user who manages the squad's club, or -1.
std::int32_t UserVon(const CTeam* team) {
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    return verein ? verein->GetUserId() : -1;
}

/// The highest strength at which a player still counts among the best of a league of that class.
constexpr std::array<float, 12> kLigaOberwert{4.5f,  6.0f,  7.0f,  8.0f,  9.0f,  10.0f,
                                              10.0f, 11.0f, 13.0f, 14.0f, 17.0f, 99.0f};

/// The strength that his talent lets him reach.
float TalentGrenze(int talent) {
    static constexpr std::array<float, 10> kGrenze{3.0f, 4.0f, 5.0f, 6.0f, 8.0f, 10.0f, 13.0f, 16.0f, 18.0f, 21.0f};
    return talent >= 1 && talent <= 10 ? kGrenze[static_cast<std::size_t>(talent - 1)] : 0.0f;
}

/// The up scores' factor by the league band category: the higher a player stands in his league, the less he gains.
G LigaFaktor(int kategorie) {
    switch (kategorie) {
    case 1: return 0.8f;
    case 2: return 0.4f;
    case 3: return 0.2f;
    default: return 1.0f;
    }
}

/// A season-goal table: by the goal set (rows, in the order of `SaisonzielTyp`) and the goal that the team's place
/// fulfils (columns, the same order; lower is better).
constexpr std::size_t kZielarten = Zahl(SaisonzielTyp::Keines) + 1;
using Zieltabelle = std::array<std::array<int, kZielarten>, kZielarten>;

/// How far a team missed its goal: the failure level.
constexpr Zieltabelle kVerfehlt{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 2, 2, 2, 4, 4}, // the title
    {0, 0, 0, 0, 0, 1, 2, 2, 4, 4}, // promotion
    {0, 0, 0, 0, 0, 1, 2, 2, 4, 4}, // promotion straight back
    {0, 0, 0, 0, 0, 1, 2, 2, 4, 4}, // an international place
    {0, 0, 0, 0, 0, 0, 1, 2, 2, 3}, // the leading group
    {0, 0, 0, 0, 0, 0, 0, 1, 2, 2}, // the upper half
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 2}, // a safe mid-table place
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // staying up
    {0, 0, 0, 0, 0, 1, 2, 2, 4, 4}, // none
}};

/// How far a team beat its goal: the success level.
constexpr Zieltabelle kUebertroffen{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
    {0, 2, 0, 0, 1, 0, 0, 0, 0, 0},
    {0, 3, 2, 2, 2, 1, 0, 0, 0, 0},
    {0, 4, 3, 3, 3, 2, 1, 0, 0, 0},
    {0, 5, 4, 4, 4, 3, 2, 1, 0, 0},
    {0, 6, 5, 5, 5, 4, 3, 2, 1, 0},
    {0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
}};

/// The level of the team's season in the table, from the goal it reached; 0 for a goal outside it.
int Zielstufe(const Zieltabelle& tabelle, const CTeam& team, int erreicht) {
    const int ziel = Zahl(team.GetSaisonziel());
    const auto inTabelle = [](int wert) { return wert >= 0 && wert < static_cast<int>(kZielarten); };
    return inTabelle(ziel) && inTabelle(erreicht)
               ? tabelle[static_cast<std::size_t>(ziel)][static_cast<std::size_t>(erreicht)]
               : 0;
}

bool SommerHalbjahr() {
    const int monat = Heute().GetMonat();
    return monat >= 4 && monat <= 8;
}

/// How a band's new players are split into up steps of 20, 15, 10 and 5 tenths; the steps of 5 take the rest.
std::array<int, 4> Aufteilung(int stufe, int anzahl) {
    // The percentages of the players who get the steps of 20, 15 and 10.
    int prozent20 = 0, prozent15 = 0, prozent10 = 0;
    const bool sommer = SommerHalbjahr();
    if (stufe <= 2) {
        prozent10 = sommer ? 30 : 15;
    } else if (stufe == 4) {
        prozent10 = 30;
    } else if (stufe == 6) {
        prozent15 = sommer ? 15 : 0;
        prozent10 = 30;
    } else if (stufe <= 20) {
        prozent20 = sommer ? 10 : 0;
        prozent15 = sommer ? 15 : 5;
        prozent10 = 30;
    } else if (stufe == 22) {
        prozent15 = sommer ? 0 : 5;
        prozent10 = 30;
    } else {
        prozent10 = 60;
    }
    const int a0 = anzahl * prozent20 / 100, a1 = anzahl * prozent15 / 100, a2 = anzahl * prozent10 / 100;
    return {a0, a1, a2, anzahl - a0 - a1 - a2};
}

/// The skills that a player of that position loses or gains in a step, as many times as they count.
std::vector<int> Faehigkeitsliste(const CSpieler& spieler, IdealpositionTyp position, bool ungerade) {
    using namespace Faehigkeit;
    using enum IdealpositionTyp;
    // The odd lists name these skills in this order; a position says how many times each of them counts.
    static constexpr std::array<int, 10> kUngeradeReihe = {
        Stellungsspiel, Spielintelligenz, Abschluss,         Zweikampf, Kopfball,
        Schnelligkeit,  Technik,          Schussgenauigkeit, Passspiel, Schusskraft};
    // Speed counts more the younger he is, technique by the last digit of his ID.
    const int alter = spieler.GetAlter();
    const auto y = [alter](int jung, int mittel) { return alter < 22 ? jung : alter <= 28 ? mittel : 1; };
    const int y1 = y(4, 2), y2 = y(5, 3), y3 = y(8, 4), y4 = y(6, 4), y5 = y(8, 5);
    const bool hoheId = spieler.GetId() % 10 >= 5;
    const int z1 = hoheId ? 5 : 2, z2 = hoheId ? 6 : 3, z3 = hoheId ? 6 : 2;
    const bool jung = alter < 28;

    std::array<int, kUngeradeReihe.size()> anzahl{};
    // The even list names three or four skills once each; it is built here and copied out only when it is asked for.
    std::array<int, 4> gerade{};
    std::size_t geradeAnzahl = 0;
    const auto setzeGerade = [&](std::initializer_list<int> faehigkeiten) {
        geradeAnzahl = 0;
        for (const int faehigkeit : faehigkeiten) gerade[geradeAnzahl++] = faehigkeit;
    };
    switch (position) {
    case Torwart:
        return {Reflexe,  TorwartStellungsspiel, Paraden,       Lufthoheit, Herauslaufen,
                Abschlag, Elfmeterabwehr,        Ballsicherheit};
    case Libero:
        anzahl = {6, 5, 1, 6, 2, y1, z1, 5, 6, 1};
        setzeGerade({Stellungsspiel, Zweikampf, Passspiel});
        break;
    case Innenverteidiger:
        anzahl = {6, 2, 1, 8, 6, y1, z1, 2, 2, 1};
        setzeGerade({Stellungsspiel, Zweikampf, Kopfball});
        break;
    case VerteidigerLinks:
    case VerteidigerRechts:
    case VerteidigerAussen:
        anzahl = {5, 3, 2, 7, 2, y3, z2, 5, 3, 1};
        setzeGerade({Stellungsspiel, Zweikampf, Schnelligkeit, Schussgenauigkeit});
        break;
    case MittelfeldDefensiv:
        anzahl = {5, 7, 1, 6, 2, y2, z3, 5, 6, 2};
        setzeGerade({Spielintelligenz, Zweikampf, Passspiel});
        break;
    case MittelfeldZentral:
        anzahl = {2, 8, 3, 2, 1, y2, 6, 5, 6, 3};
        setzeGerade({Spielintelligenz, Schussgenauigkeit, Passspiel, Technik});
        break;
    case MittelfeldOffensiv:
        anzahl = {2, 7, 4, 2, 2, y4, 6, 5, 6, 5};
        setzeGerade({Spielintelligenz, Schussgenauigkeit, Passspiel, Technik});
        break;
    case MittelfeldLinks:
    case MittelfeldRechts:
    case MittelfeldAussen:
        anzahl = {2, 6, 2, 3, 2, y5, 4, 5, 4, 2};
        setzeGerade({Spielintelligenz, Schussgenauigkeit, Technik});
        if (jung) gerade[geradeAnzahl++] = Schnelligkeit;
        break;
    case OffensivLinks:
    case OffensivRechts:
    case OffensivAussen:
        anzahl = {2, 5, 2, 2, 2, y5, 4, 5, 4, 2};
        setzeGerade({Spielintelligenz, Schussgenauigkeit, Technik});
        if (jung) gerade[geradeAnzahl++] = Schnelligkeit;
        break;
    case DefensivLinks:
    case DefensivRechts:
    case DefensivAussen:
        anzahl = {3, 5, 2, 6, 1, y5, 3, 5, 4, 1};
        setzeGerade({Spielintelligenz, Schussgenauigkeit, Zweikampf});
        if (jung) gerade[geradeAnzahl++] = Schnelligkeit;
        break;
    case HaengendeSpitze:
        anzahl = {1, 5, 6, 2, 4, y4, 5, 3, 4, 6};
        setzeGerade({Abschluss, Schusskraft, Passspiel, Kopfball});
        break;
    case Mittelstuermer:
        anzahl = {1, 2, 8, 1, 6, y4, 6, 2, 3, 8};
        setzeGerade({Abschluss, Schusskraft, Kopfball});
        break;
    case SturmLinks:
    case SturmRechts:
    case SturmAussen:
        anzahl = {1, 4, 6, 1, 2, y5, 4, 5, 3, 6};
        setzeGerade({Abschluss, Schusskraft, Schussgenauigkeit});
        if (jung) gerade[geradeAnzahl++] = Schnelligkeit;
        break;
    default: return {};
    }
    if (!ungerade) return std::vector<int>(gerade.begin(), gerade.begin() + static_cast<std::ptrdiff_t>(geradeAnzahl));
    std::vector<int> liste;
    // One allocation for the whole list rather than one for each doubling while it fills.
    liste.reserve(static_cast<std::size_t>(std::accumulate(anzahl.begin(), anzahl.end(), 0)));
    for (std::size_t i = 0; i < kUngeradeReihe.size(); ++i)
        liste.insert(liste.end(), static_cast<std::size_t>(anzahl[i]), kUngeradeReihe[i]);
    return liste;
}

/// Whether a player who joined that long ago may be re-graded: he needs 22 weeks at his club.
bool IstLangeGenugDa(const CSpieler& spieler) {
    return CDatum::WochenDifferenz(Heute(), CDatum::AusJulianisch(spieler.GetAngestelltSeit())) >= 22;
}

} // namespace

CAufAbwertung* GetAufAbwertung() {
    static CAufAbwertung aufAbwertung;
    return &aufAbwertung;
}

void PushIntVectorMap(CZornaPacket& paket, const CAufAbwertung::Meldungen& listen) {
    paket.Push(static_cast<std::uint32_t>(listen.size()));
    for (const auto& [schluessel, werte] : listen) {
        paket.Push(static_cast<std::uint32_t>(schluessel));
        PushIntVector(paket, werte);
    }
}

void CSpieler::MerkeStaerke() {
    std::rotate(m_afStaerkeLetzte5Jahre.begin(), m_afStaerkeLetzte5Jahre.begin() + 1, m_afStaerkeLetzte5Jahre.end());
    m_afStaerkeLetzte5Jahre.back() = GetStaerke();
    MarkChanged(Feld::StaerkeVerlauf);
}

// The shared values.

int CAufAbwertung::GetStaerkeStufe(const CSpieler& spieler) {
    const float staerke = spieler.GetStaerke();
    if (staerke < 2.0f) return 0;
    if (staerke >= 21.0f) return 40;
    return 2 * ZuInt(staerke) - 2;
}

float CAufAbwertung::GetLigaOberwert(const CTeam& team) {
    const CLiga* liga = team.GetLigaObjekt();
    const int klasse = liga ? liga->GetLigaQualitaet() : 0;
    return klasse >= 1 && klasse <= 12 ? kLigaOberwert[static_cast<std::size_t>(klasse - 1)] : 0.0f;
}

int CAufAbwertung::GetLiganiveauStufe(const CSpieler& spieler, const CTeam* team) {
    if (!team) return 0;
    const double grenze = static_cast<double>(GetLigaOberwert(*team)) + 0.5 * std::max(0, spieler.GetTalent() - 6);
    const double staerke = spieler.GetStaerke();
    if (staerke >= grenze) return 3;
    if (staerke >= grenze - 1.0) return 2;
    if (staerke >= grenze - 2.0) return 1;
    return 0;
}

SGleitzahl CAufAbwertung::GetTalentfaktor(const CSpieler& spieler) {
    return GetTalentfaktor(spieler.GetStaerke(), spieler.GetTalent());
}

int CAufAbwertung::Talentpunkte(float staerke, int talent, int punkte) {
    return (GetTalentfaktor(staerke, talent) * punkte).Ganzzahl();
}

SGleitzahl CAufAbwertung::GetTalentfaktor(float wert, int talent) {
    const G grenze = TalentGrenze(talent);
    const G staerke = wert;
    if (staerke > grenze) return grenze / staerke;
    const G unten = G(0.6f) * grenze;
    if (staerke < unten) return G(1.0f) + G(0.5f) * (G(1.0f) - staerke / unten);
    return 1.0f;
}

void CAufAbwertung::Melde(std::map<std::int32_t, Meldungen>& meldungen, const CSpieler& spieler, const CTeam* team,
                          Wertungsgrund grund) {
    const std::int32_t user = UserVon(team);
    if (user != -1) meldungen[user][spieler.GetId()].push_back(Zahl(grund));
}

// The down scores.

int CAufAbwertung::AbwertungLiganiveau(const CSpieler& spieler, const CTeam* team) {
    static constexpr std::array<int, 4> kBasis{0, 25, 50, 100};
    const int basis = kBasis[static_cast<std::size_t>(GetLiganiveauStufe(spieler, team))];
    const int alter = spieler.GetAlter();
    const G faktor = alter > 30 ? 0.5f : alter > 25 ? 0.75f : alter > 22 ? 1.0f : 1.3f;
    return (basis * faktor).Ganzzahl();
}

int CAufAbwertung::AbwertungSpielpraxis(const CSpieler& spieler, const CTeam* team) {
    const int erwartet = ErwarteterAnteil(RolleIn(spieler, team));
    const int anteil = EinsaetzeVon(spieler).anteil;
    const int punkte = anteil < erwartet ? (erwartet - anteil) / 2 : 0;
    if (punkte > 10) Melde(m_mapAbwertungsmeldungen, spieler, team, Wertungsgrund::ZuWenigEinsaetze);
    return punkte;
}

int CAufAbwertung::AbwertungAlter(const CSpieler& spieler, const CTeam* team) {
    static constexpr std::array<std::pair<int, int>, 7> kStufen{
        {{36, 150}, {35, 130}, {34, 110}, {33, 90}, {32, 70}, {31, 40}, {30, 10}}};
    const int alter = spieler.GetAlter();
    int basis = 0;
    for (std::size_t i = 0; i < kStufen.size(); ++i) {
        if (alter > kStufen[i].first) {
            basis = kStufen[i].second;
            Melde(m_mapAbwertungsmeldungen, spieler, team,
                  static_cast<Wertungsgrund>(Zahl(Wertungsgrund::Ueber36) + static_cast<int>(i)));
            break;
        }
    }
    static constexpr std::array<float, 5> kRolle{0.8f, 0.9f, 1.0f, 1.6f, 1.0f};
    const G rolle = kRolle[RollenIndex(RolleIn(spieler, team))];
    const G zufall = Zufallsfaktor();
    const SEinsaetze e = EinsaetzeVon(spieler);
    G anteil = 1.0f;
    if (e.moeglich > 0) anteil = e.anteil > 70 ? 0.8f : e.anteil > 55 ? 1.0f : e.anteil > 30 ? 1.2f : 1.5f;
    G charakter = 1.0f;
    if (spieler.HatEigenschaft(Eigenschaft::Musterprofi)) charakter = 0.7f;
    if (spieler.HatEigenschaft(Eigenschaft::Fuehrungsspieler)) charakter = 0.8f;
    if (spieler.HatEigenschaft(Eigenschaft::Kaempfernatur)) charakter = 0.8f;
    return (basis * charakter * anteil * zufall * rolle).Ganzzahl();
}

CAufAbwertung::STeamziele CAufAbwertung::TeamzieleVon(const CTeam& team) {
    if (const auto gemerkt = m_mapTeamziele.find(team.GetId()); gemerkt != m_mapTeamziele.end()) return gemerkt->second;
    const CRandom::SPosition vorher = GetRandom()->GetPosition();
    STeamziele ziele{};
    ziele.erreicht = Zahl(team.GetErreichtesSaisonziel());
    ziele.nationalerPokal = team.IstSaisonzielErreicht(ZielBereich::NationalerPokal, 0, false);
    ziele.internationalerPokal = team.IstSaisonzielErreicht(ZielBereich::InternationalerPokal, 0, false);
    if (m_bTeamzieleMerken && GetRandom()->GetPosition() == vorher) m_mapTeamziele.emplace(team.GetId(), ziele);
    return ziele;
}

int CAufAbwertung::AbwertungSaisonziel(const CSpieler& spieler, const CTeam* team) {
    if (!team) return 0;
    const STeamziele ziele = TeamzieleVon(*team);
    int k = Zielstufe(kVerfehlt, *team, ziele.erreicht);
    if (!ziele.nationalerPokal) --k;
    if (!ziele.internationalerPokal) --k;
    k = std::max(k, 0);
    if (k == 0 || UserVon(team) == -1) return 0;
    static constexpr std::array<int, 4> kBasis{20, 50, 70, 100};
    const int basis = kBasis[static_cast<std::size_t>(k - 1)];
    const int note = spieler.GetNotenschnitt();
    int schlechtere = 0;
    for (const CSpieler* anderer : team->GetTop18()) {
        const int andere = anderer->GetNotenschnitt();
        if (anderer != &spieler && andere > 100 && andere >= note) ++schlechtere;
    }
    if (schlechtere > k || note <= 100) return 0;
    if (basis == 100)
        Melde(m_mapAbwertungsmeldungen, spieler, team, Wertungsgrund::SaisonzielWeitVerfehlt);
    else if (basis >= 50)
        Melde(m_mapAbwertungsmeldungen, spieler, team, Wertungsgrund::SaisonzielVerfehlt);
    return basis;
}

int CAufAbwertung::AbwertungNoten(const CSpieler& spieler, const CTeam* team) {
    const SEinsaetze e = EinsaetzeVon(spieler);
    const int note = spieler.GetNotenschnitt();
    int basis = 0;
    Wertungsgrund grund = Wertungsgrund::NoteAb490;
    if (e.gespielt >= 5) {
        if (note >= 490)
            basis = 110, grund = Wertungsgrund::NoteAb490;
        else if (note > 450)
            basis = 90, grund = Wertungsgrund::NoteUeber450;
        else if (note > 420)
            basis = 70, grund = Wertungsgrund::NoteUeber420;
        else if (note > 400)
            basis = 50, grund = Wertungsgrund::NoteUeber400;
        else if (note > 380)
            basis = 20, grund = Wertungsgrund::NoteUeber380;
        if (basis > 0 && e.anteil >= 50) Melde(m_mapAbwertungsmeldungen, spieler, team, grund);
    }
    const G zufall = Zufallsfaktor();
    const G anteil = e.anteil > 70 ? 1.1f : e.anteil > 55 ? 1.0f : e.anteil > 30 ? 0.7f : 0.4f;
    return (basis * zufall * anteil).Ganzzahl();
}

int CAufAbwertung::AbwertungNationalitaet(const CSpieler& spieler, const CTeam* team) {
    if (!team || spieler.HatNationalitaetDesLandes(team->GetLand())) return 0;
    Melde(m_mapAbwertungsmeldungen, spieler, team, Wertungsgrund::Auslaender);
    return 25;
}

// The up scores.

int CAufAbwertung::AufwertungSpielpraxis(const CSpieler& spieler, const CTeam* team) {
    const int erwartet = ErwarteterAnteil(RolleIn(spieler, team));
    const int anteil = EinsaetzeVon(spieler).anteil;
    return anteil > erwartet + 25 ? (anteil - erwartet - 25) / 2 : 0;
}

int CAufAbwertung::AufwertungSaisonziel(const CSpieler& spieler, const CTeam* team) {
    if (!team) return 0;
    const STeamziele ziele = TeamzieleVon(*team);
    int k = Zielstufe(kUebertroffen, *team, ziele.erreicht);
    if (ziele.nationalerPokal) ++k;
    if (ziele.internationalerPokal) ++k;
    k = std::min(k, 6);
    if (k == 0 || UserVon(team) == -1) return 0;
    const int note = spieler.GetNotenschnitt();
    int bessere = 0;
    for (const CSpieler* anderer : team->Spieler()) {
        const int andere = anderer->GetNotenschnitt();
        if (anderer->GetAlter() < 32 && andere > 100 && andere < note) ++bessere;
    }
    if (k <= bessere || note <= 100) return 0;
    static constexpr std::array<int, 6> kBasis{5, 10, 20, 50, 70, 100};
    const int basis = kBasis[static_cast<std::size_t>(k - 1)];
    if (k >= 4)
        Melde(m_mapAufwertungsmeldungen, spieler, team, Wertungsgrund::SaisonzielWeitUebertroffen);
    else if (k >= 2)
        Melde(m_mapAufwertungsmeldungen, spieler, team, Wertungsgrund::SaisonzielUebertroffen);
    int punkte = basis;
    const SEinsaetze e = EinsaetzeVon(spieler);
    if (e.moeglich > 0) {
        if (e.anteil == 0)
            punkte = Mal(basis, 0.1f);
        else if (e.anteil < 30)
            punkte = Mal(basis, 0.3f);
        else if (e.anteil < 55)
            punkte = Mal(basis, 0.7f);
    }
    return Talentpunkte(spieler.GetStaerke(), spieler.GetTalent(), punkte);
}

int CAufAbwertung::AufwertungJugend(const CSpieler& spieler, const CTeam* team) {
    const G liga = LigaFaktor(GetLiganiveauStufe(spieler, team));
    const int alter = spieler.GetAlter();
    if (alter < 22) {
        Melde(m_mapAufwertungsmeldungen, spieler, team, Wertungsgrund::Unter22);
        return (liga * GetTalentfaktor(spieler) * 25.0f).Ganzzahl();
    }
    if (alter <= 24) {
        Melde(m_mapAufwertungsmeldungen, spieler, team, Wertungsgrund::Unter25);
        return (liga * GetTalentfaktor(spieler) * 15.0f).Ganzzahl();
    }
    return 0;
}

int CAufAbwertung::AufwertungNoten(const CSpieler& spieler, const CTeam* team) {
    const SEinsaetze e = EinsaetzeVon(spieler);
    const int note = spieler.GetNotenschnitt();
    int basis = 0;
    if (e.gespielt >= 5 && note >= 100) {
        static constexpr std::array<std::pair<int, int>, 6> kStufen{
            {{250, 50}, {280, 30}, {300, 20}, {320, 15}, {350, 10}, {380, 0}}};
        for (std::size_t i = 0; i < kStufen.size(); ++i) {
            if (note <= kStufen[i].first) {
                basis = kStufen[i].second;
                Melde(m_mapAufwertungsmeldungen, spieler, team,
                      static_cast<Wertungsgrund>(Zahl(Wertungsgrund::NoteBis250) + static_cast<int>(i)));
                break;
            }
        }
    }
    const G liga = LigaFaktor(GetLiganiveauStufe(spieler, team));
    return (liga * Talentpunkte(spieler.GetStaerke(), spieler.GetTalent(), basis)).Ganzzahl();
}

int CAufAbwertung::AufwertungAuszeichnung(const CSpieler& spieler, const CTeam* team) {
    const CLand* land = team ? team->GetLand() : nullptr;
    if (!land) return 0;
    int punkte = 0;
    if (land->GetSpielerDesJahres() == spieler.GetId()) {
        punkte = 100;
        Melde(m_mapAufwertungsmeldungen, spieler, team, Wertungsgrund::SpielerDesJahres);
    }
    if (land->GetTorschuetzenkoenig() == spieler.GetId()) {
        punkte = 60;
        Melde(m_mapAufwertungsmeldungen, spieler, team, Wertungsgrund::Torschuetzenkoenig);
    }
    return punkte;
}

// The run.

bool CAufAbwertung::VergleicheAbwertung(const SBewertung* a, const SBewertung* b) {
    if (a->abwertungspunkte != b->abwertungspunkte) return a->abwertungspunkte > b->abwertungspunkte;
    if (a->landesstufe != b->landesstufe) return a->landesstufe < b->landesstufe;
    return a->spielerId < b->spielerId;
}

bool CAufAbwertung::VergleicheAufwertung(const SBewertung* a, const SBewertung* b) {
    if (a->aufwertungspunkte != b->aufwertungspunkte) return a->aufwertungspunkte > b->aufwertungspunkte;
    if (a->landesstufe != b->landesstufe) return a->landesstufe < b->landesstufe;
    return a->spielerId < b->spielerId;
}

CAufAbwertung::SBewertung CAufAbwertung::Bewerte(CSpieler& spieler, const CTeam* team) {
    SBewertung bewertung;
    bewertung.spieler = &spieler;
    bewertung.spielerId = spieler.GetId();
    const CLand* land = spieler.GetLandObjekt();
    bewertung.landesstufe = land ? GetSpielerQualitaetsstufe(land->GetTyp()) : 0;
    // The totals are 16-bit sums, and the scores run in this order because some of them draw.
    const auto addiere = [](std::uint16_t& summe, int punkte) { summe = static_cast<std::uint16_t>(summe + punkte); };
    std::uint16_t& ab = bewertung.abwertungspunkte;
    addiere(ab, AbwertungLiganiveau(spieler, team));
    addiere(ab, AbwertungSpielpraxis(spieler, team));
    addiere(ab, AbwertungAlter(spieler, team));
    addiere(ab, AbwertungSaisonziel(spieler, team));
    addiere(ab, AbwertungNoten(spieler, team));
    addiere(ab, AbwertungNationalitaet(spieler, team));
    // A player without a squad is the first to lose strength.
    if (!team) addiere(ab, 100);
    std::uint16_t& auf = bewertung.aufwertungspunkte;
    addiere(auf, AufwertungSpielpraxis(spieler, team));
    addiere(auf, AufwertungSaisonziel(spieler, team));
    addiere(auf, AufwertungJugend(spieler, team));
    addiere(auf, AufwertungNoten(spieler, team));
    addiere(auf, AufwertungAuszeichnung(spieler, team));
    return bewertung;
}

void CAufAbwertung::Ausfuehren() {
    m_mapSpielerNachStufe.clear();
    m_mapAbwertungsmeldungen.clear();
    m_mapAufwertungsmeldungen.clear();
    m_mapStufenzugang.clear();
    m_vWechsel.clear();
    m_vBewertungen.clear();

    const std::vector<CSpieler*> alle = Verwaltung<CSpieler>().Alle();
    m_vBewertungen.reserve(alle.size());
    {
        // Rating changes no player yet, so each team's season and cups answer once for all its players.
        const CEinstiegsrundenMerker merker;
        m_bTeamzieleMerken = true;
        for (CSpieler* spieler : alle) {
            const CKader* kader = spieler->GetKaderObjekt();
            if (kader && kader->GetKaderTyp() != KaderTyp::Profis && kader->GetKaderTyp() != KaderTyp::Amateure)
                continue;
            m_vBewertungen.push_back(Bewerte(*spieler, kader ? AlsKlasse<CTeam>(const_cast<CKader*>(kader)) : nullptr));
        }
        m_bTeamzieleMerken = false;
        m_mapTeamziele = {};
    }
    // Filled only now, so that the pointers into the list stay valid.
    for (SBewertung& bewertung : m_vBewertungen)
        m_mapSpielerNachStufe[GetStaerkeStufe(*bewertung.spieler)].push_back(&bewertung);

    Abwertungsdurchlauf();
    Aufwertungsdurchlauf();
    for (CSpieler* spieler : alle) spieler->MerkeStaerke();
    SendeBerichte();
}

void CAufAbwertung::Abwertungsdurchlauf() {
    // The groups are drawn from the bands as they stood before the pass, so that a player moved down is not taken
    // again by the band below. The top bands go together, and band 0 takes no part.
    const std::map<int, Gruppe> stufen = m_mapSpielerNachStufe;
    const auto gruppe = [&stufen](std::initializer_list<int> baender) {
        Gruppe g;
        for (const int band : baender)
            if (const auto it = stufen.find(band); it != stufen.end())
                g.insert(g.end(), it->second.begin(), it->second.end());
        return g;
    };
    WerteGruppeAb(gruppe({40, 38, 36, 34, 32, 30}), true);
    WerteGruppeAb(gruppe({28, 26}), true);
    for (int band = 24; band >= 6; band -= 2) WerteGruppeAb(gruppe({band}), false);
    WerteGruppeAb(gruppe({4, 2}), false);

    // Each player moves once at most, so the lists come out as if every move had taken him out of his old band at
    // once and put him at the end of his new one; one pass over each band instead of a search for each move.
    std::vector<bool> verschoben(m_vBewertungen.size());
    std::set<int> verlassen;
    for (const SWechsel& wechsel : m_vWechsel) {
        verschoben[static_cast<std::size_t>(wechsel.bewertung - m_vBewertungen.data())] = true;
        verlassen.insert(wechsel.vorher);
    }
    for (const int band : verlassen)
        std::erase_if(m_mapSpielerNachStufe[band], [&](const SBewertung* bewertung) {
            return verschoben[static_cast<std::size_t>(bewertung - m_vBewertungen.data())];
        });
    for (const SWechsel& wechsel : std::exchange(m_vWechsel, {}))
        m_mapSpielerNachStufe[wechsel.nachher].push_back(wechsel.bewertung);
}

void CAufAbwertung::WerteGruppeAb(Gruppe gruppe, bool spitzengruppe) {
    std::stable_sort(gruppe.begin(), gruppe.end(), VergleicheAbwertung);
    const int n = static_cast<int>(gruppe.size());
    int q1 = 0, q2 = 0, q3 = 0;
    if (SommerHalbjahr()) {
        q1 = spitzengruppe ? 0 : 1 + Mal(n, 0.05f);
        q2 = 1 + Mal(n, 0.08f);
        q3 = 1 + Mal(n, 0.12f);
    } else {
        q2 = 1 + Mal(n, 0.06f);
        q3 = 1 + Mal(n, 0.09f);
    }
    for (int i = 0; i < q1 + q2 + q3 && i < n; ++i) {
        SBewertung* bewertung = gruppe[static_cast<std::size_t>(i)];
        const int vorher = GetStaerkeStufe(*bewertung->spieler);
        WerteSpielerAb(*bewertung->spieler, i < q1 ? 15 : i < q1 + q2 ? 10 : 5);
        const int nachher = GetStaerkeStufe(*bewertung->spieler);
        if (nachher == vorher) continue;
        --m_mapStufenzugang[vorher];
        ++m_mapStufenzugang[nachher];
        m_vWechsel.push_back({bewertung, vorher, nachher});
    }
}

void CAufAbwertung::Aufwertungsdurchlauf() {
    // A band's count may still grow while the bands below it are raised, so it is read when its turn comes.
    std::vector<std::pair<int, int>> zugaenge(m_mapStufenzugang.begin(), m_mapStufenzugang.end());
    for (std::size_t j = 0; j < zugaenge.size(); ++j) {
        const int band = zugaenge[j].first;
        const int anzahl = zugaenge[j].second;
        if (anzahl <= 0) continue;
        const std::array<int, 4> a = Aufteilung(band, anzahl);
        Gruppe kandidaten = m_mapSpielerNachStufe[band];
        std::stable_sort(kandidaten.begin(), kandidaten.end(), VergleicheAufwertung);
        int i = 0;
        for (SBewertung* bewertung : kandidaten) {
            if (i >= anzahl) break;
            CSpieler& spieler = *bewertung->spieler;
            WerteSpielerAuf(spieler, i < a[0] ? 20 : i < a[0] + a[1] ? 15 : i < a[0] + a[1] + a[2] ? 10 : 5);
            for (int extra = 0; extra < 100 && GetStaerkeStufe(spieler) == band; ++extra) WerteSpielerAuf(spieler, 5);
            bewertung->aufwertungspunkte = 0;
            const int neu = GetStaerkeStufe(spieler);
            // A player who cannot be moved out of the band leaves his place to the next one.
            if (neu == band) continue;
            ++i;
            for (auto& [stufe, zahl] : zugaenge)
                if (stufe == neu) ++zahl;
        }
    }
}

void CAufAbwertung::SendeBerichte() {
    static const Meldungen kKeine;
    for (const auto& [user, abwertungen] : m_mapAbwertungsmeldungen) {
        CZornaEvent paket(Signal::AufAbwertung, true);
        paket.AddEmpfaenger(user);
        PushIntVectorMap(paket, abwertungen);
        const auto auf = m_mapAufwertungsmeldungen.find(user);
        PushIntVectorMap(paket, auf == m_mapAufwertungsmeldungen.end() ? kKeine : auf->second);
        GetSignal()->SendeSignalPaket(paket);
    }
}

// One player's steps.

bool CAufAbwertung::AendereFaehigkeitFuerPosition(CSpieler& spieler, bool ungerade, bool abwaerts) {
    return AendereZufallsfaehigkeit(spieler, Faehigkeitsliste(spieler, spieler.GetBestePosition(), ungerade), abwaerts);
}

bool CAufAbwertung::AendereZufallsfaehigkeit(CSpieler& spieler, const std::vector<int>& liste, bool abwaerts) {
    if (liste.empty()) return false;
    const int faehigkeit = liste[GetRandom()->Rand() % liste.size()];
    const int wert = spieler.GetFaehigkeit(faehigkeit);
    if (abwaerts && wert > 1) return spieler.SetFaehigkeit(faehigkeit, wert - 1);
    if (!abwaerts && wert < 15) return spieler.SetFaehigkeit(faehigkeit, wert + 1);
    return false;
}

void CAufAbwertung::WerteSpielerAb(CSpieler& spieler, int schritt) {
    if (!IstLangeGenugDa(spieler)) return;
    const double start = spieler.GetStaerke();
    const double t = spieler.GetGrundStaerke();
    const int k = spieler.GetKreativitaet(), in = spieler.GetInstinkt(), p = spieler.GetPraesenz();
    if (t < 8.5 && schritt >= 10 && (k || in || p)) {
        const int chance = ZuInt(spieler.GetSummeAusnahmestaerken() * (100.0 - t * t) * 0.5);
        if (Zufall(100) < chance) {
            // The hidden strengths a player has most of are the likeliest to fade.
            const int los = Zufall(static_cast<std::uint32_t>(in + k + p));
            if (los < in)
                spieler.SetInstinkt(in - 1);
            else if (los < in + k)
                spieler.SetKreativitaet(k - 1);
            else
                spieler.SetPraesenz(p - 1);
            schritt -= 10;
        }
    }
    const double ziel = start - schritt * 0.1;
    for (int r = 0; r <= 100; ++r) {
        const double staerke = spieler.GetStaerke();
        if (staerke <= ziel || staerke <= 1.25) break;
        // The strengths follow from the skills alone: once the change has rebuilt them, a rebuild finds the same.
        if (!AendereFaehigkeitFuerPosition(spieler, r % 2 == 1, true)) spieler.BerechnePositionsstaerken();
    }
}

void CAufAbwertung::WerteSpielerAuf(CSpieler& spieler, int schritt) {
    if (!IstLangeGenugDa(spieler)) return;
    const double start = spieler.GetStaerke();
    const double t = spieler.GetGrundStaerke();
    const double x = start + schritt * 0.1;
    // A player this strong on his skills can rise only by his hidden strengths.
    if (t > 11.5) {
        PruefeAusnahmestaerkeAuf(spieler, x, schritt);
        return;
    }
    if (t + schritt * 0.1 > 9.0 && schritt >= 10) PruefeAusnahmestaerkeAuf(spieler, x, schritt);
    // What a raised hidden strength has not already given, the skills give.
    const double ziel = start + schritt * 0.1;
    if (spieler.GetStaerke() >= ziel) return;
    for (int r = 0; r <= 100; ++r) {
        if (!AendereFaehigkeitFuerPosition(spieler, r % 2 == 1, false)) spieler.BerechnePositionsstaerken();
        if (spieler.GetStaerke() >= ziel) break;
    }
}

void CAufAbwertung::PruefeAusnahmestaerkeAuf(CSpieler& spieler, double ziel, int& schritt) {
    struct SZeile {
        double ab;            ///< The row holds from this target strength up.
        int sicher1, sicher2; ///< Hidden sums that are raised for sure; -1 for none.
        int chance1, abzug1;  ///< A hidden sum that is raised with the talent less a deduction, in tenths.
        int chance2, abzug2;
    };
    static constexpr std::array<SZeile, 13> kZeilen{{
        {20.5000001, 8, -1, -1, 0, -1, 0}, // above 20.5
        {19.5, 7, -1, 8, 0, -1, 0},
        {18.5, 6, -1, 7, 0, -1, 0},
        {17.5, 5, -1, 6, 0, -1, 0},
        {16.5, 5, -1, 6, 2, -1, 0},
        {15.5, 4, -1, 5, 2, -1, 0},
        {14.5, 3, -1, 4, 2, -1, 0},
        {13.5, 2, -1, 3, 0, 4, 6},
        {12.5, 0, 1, 2, 0, 3, 5},
        {11.5, 0, -1, 1, 0, 2, 6},
        {10.5, 0, -1, 1, 2, -1, 0},
        {9.5, -1, -1, 0, 0, -1, 0},
        {8.5, -1, -1, 0, 4, -1, 0},
    }};
    const auto zeile = std::find_if(kZeilen.begin(), kZeilen.end(), [ziel](const SZeile& z) { return ziel >= z.ab; });
    if (zeile == kZeilen.end()) return;
    const auto gewaehre = [&] {
        ErhoeheAusnahmestaerke(spieler);
        schritt = schritt < 10 ? 0 : schritt - 10;
    };
    const int talent = spieler.GetTalent();
    const auto pruefe = [&](int summe) {
        if (summe == zeile->sicher1 || summe == zeile->sicher2) {
            gewaehre();
            return true;
        }
        for (const auto& [stufe, abzug] :
             {std::pair{zeile->chance1, zeile->abzug1}, std::pair{zeile->chance2, zeile->abzug2}}) {
            if (stufe == -1 || summe != stufe) continue;
            const int c = talent - abzug;
            if (Zufall(100) < 10 * c) gewaehre();
            return false;
        }
        return false;
    };
    // Between 12.5 and 13.5 a player without any hidden strength gets two at once.
    const int summe = spieler.GetSummeAusnahmestaerken();
    if (pruefe(summe) && summe == 0 && zeile->sicher2 == 1) pruefe(spieler.GetSummeAusnahmestaerken());
}

void CAufAbwertung::ErhoeheAusnahmestaerke(CSpieler& spieler) {
    constexpr int K = 0, I = 1, P = 2;
    const int r = Zufall(100);
    std::array<int, 3> reihe{};
    switch (spieler.GetMannschaftsteil()) {
    case MannschaftsteilTyp::Torwart: reihe = r < 60 ? std::array{P, I, K} : std::array{I, P, K}; break;
    case MannschaftsteilTyp::Abwehr:
        reihe = r < 45 ? std::array{P, I, K} : r < 90 ? std::array{I, P, K} : std::array{K, I, P};
        break;
    case MannschaftsteilTyp::Mittelfeld:
        reihe = r < 40 ? std::array{P, K, I} : r < 60 ? std::array{I, P, K} : std::array{K, P, I};
        break;
    case MannschaftsteilTyp::Sturm:
        reihe = r < 30 ? std::array{P, I, K} : r < 80 ? std::array{I, P, K} : std::array{K, I, P};
        break;
    default: return;
    }
    const auto wert = [&spieler](int art) {
        return art == K ? spieler.GetKreativitaet() : art == I ? spieler.GetInstinkt() : spieler.GetPraesenz();
    };
    const auto erhoehe = [&spieler](int art, int neu) {
        if (art == K) spieler.SetKreativitaet(neu);
        if (art == I) spieler.SetInstinkt(neu);
        if (art == P) spieler.SetPraesenz(neu);
    };
    for (const int art : {reihe[0], reihe[1]}) {
        if (wert(art) < 4) {
            erhoehe(art, wert(art) + 1);
            return;
        }
    }
    // A goalkeeper's creativity is never raised beyond a trace.
    if (spieler.GetMannschaftsteil() == MannschaftsteilTyp::Torwart)
        erhoehe(K, 1);
    else
        erhoehe(reihe[2], wert(reihe[2]) + 1);
}
