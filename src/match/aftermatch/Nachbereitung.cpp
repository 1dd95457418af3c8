#include "match/aftermatch/Nachbereitung.h"

#include "clubs/VereinsbestandteileUser.h"
#include "foundation/Arbeitslisten.h"
#include "manager/User.h"
#include "match/Aktionen.h"
#include "match/AuswahlTafel.h"
#include "match/GewichteteAuswahl.h"
#include "match/Notentafel.h"
#include "match/SpielberechnungData.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "teams/Team.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

SEinsaetze::SEinsaetze(const CSpielbericht& b) : minuten(b.GetEinsatzminutenAller()) {
    b.FuerJedesTor([&](const auto& tor) { torschuetzen.push_back(tor.m_iSchuetzeId); });
    if (minuten.empty() || minuten.size() > kIds) return;
    m_uIds = minuten.size();
    for (std::size_t i = 0; i < kIds; ++i) m_aiIds[i] = minuten[i < m_uIds ? i : 0].first;
}

int SEinsaetze::Minuten(int spielerId) const {
#if defined(__SSE2__)
    // Asked for every player of both squads after each match, most of whom did not play: the IDs are compared four
    // at a time, as far as they go, instead of a search whose every step waits for the one before.
    if (m_uIds != 0) {
        const __m128i ziel = _mm_set1_epi32(spielerId);
        unsigned treffer = 0;
        for (std::size_t i = 0; i < m_uIds; i += 4) {
            const __m128i vier = _mm_load_si128(reinterpret_cast<const __m128i*>(m_aiIds.data() + i));
            treffer |= static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(vier, ziel)))) << i;
        }
        return treffer == 0 ? -1 : minuten[static_cast<std::size_t>(std::countr_zero(treffer))].second;
    }
#endif
    const auto eintrag =
        ErstesNichtUnter(minuten.begin(), minuten.end(), spielerId, [](const auto& eintrag) { return eintrag.first; });
    return eintrag != minuten.end() && eintrag->first == spielerId ? eintrag->second : -1;
}

bool SEinsaetze::HatGetroffen(int spielerId) const { return Enthaelt(torschuetzen, spielerId); }

namespace {

void FrischeVerlust(const CSpielbericht& b, const SEinsaetze& einsaetze, const CTeam& team,
                    const std::vector<CSpieler*>& kader, int geschontId) {
    const CSpielbericht* voriges = GetSpielberichte().GetLetztesSpielAusser(b.GetId(), team.GetId());
    // One calendar week of one year: a match a year ago in the same week number was no strain of this week.
    int jahrVorher = 0, jahr = 0;
    const int wocheVorher = voriges ? CDatum::AusJulianisch(voriges->GetDatum()).GetKalenderwoche(&jahrVorher) : -1;
    const int woche = CDatum::AusJulianisch(b.GetDatum()).GetKalenderwoche(&jahr);
    const bool englischeWoche = voriges && wocheVorher == woche && jahrVorher == jahr;
    for (CSpieler* s : kader) {
        int minuten = s->GetId() == geschontId ? 0 : einsaetze.Minuten(s->GetId());
        if (minuten <= 0) continue;
        int verlust = englischeWoche ? 3 : 1;
        for (; minuten > 0; minuten -= 100) verlust += Zufall(100) < minuten;
        s->SetFrische(s->GetFrische() - verlust);
    }
    if (CUser* user = team.GetManager()) user->m_Taktik.m_iGeschonterSpielerId = -1;
}

void SpielerNachbereiten(const CSpielbericht& b, const SEinsaetze& einsaetze, CSpieler& s, int seite) {
    const int minuten = einsaetze.Minuten(s.GetId()), note = b.GetNoteRoh(s.GetId());
    s.SetLetzterEinsatz(minuten, note, einsaetze.HatGetroffen(s.GetId()));
    // A debacle is a defeat: a second leg lost by five that wins the tie on both legs is none.
    if (note >= 500 && b.GetLigaObjekt() && b.GetVerliererId() == b.GetTeamId(seite) &&
        b.GetTore(1 - seite) - b.GetTore(seite) > 4 &&
        Zufall(100) < (s.GetKonstanz() == 3 ? 4 : s.GetKonstanz() == 2)) {
        s.StarteFormkrise();
        s.SetFormGrund(FormGrund::KriseNachDebakel);
    }
    if (b.GetArt() != SpielTyp::Sonstiges)
        s.AddDatumswert(b.GetDatum(), (b.IsPflichtspiel() ? 0 : 4) + (minuten < 75) + (minuten < 30) + (minuten < 10));
}

void TrainerVerhaeltnis(const CSpielbericht& b, const SEinsaetze& einsaetze, const CTeam& team,
                        const std::vector<CSpieler*>& kader, int seite) {
    const auto aendere = [](CSpieler* s, int um) { s->SetTrainerVerhaeltnis(s->GetTrainerVerhaeltnis() + um); };
    const bool user = team.GetTeamTyp() == TeamTyp::UserProfis,
               zaehlt = IstEinsVon(b.GetArt(), SpielTyp::Liga, SpielTyp::Pokal);
    for (int id : b.EingesetzteSpieler(seite, false))
        if (CSpieler* s = Finde<CSpieler>(id)) {
            SpielerNachbereiten(b, einsaetze, *s, seite);
            if (Zufall(4)) aendere(s, 1);
        }
    if (user)
        for (CSpieler* s : kader)
            if (!s->IstTorwart() && !b.IstAufgestellt(s->GetId()) &&
                s->GetAbwesenheitsGrund() == AbwesenheitsGrund::Keiner)
                aendere(s, -1);
    // Every change counts, also one that left a place empty: a player sent off or injured without a replacement
    // is still taken off.
    b.FuerJedes<NSpielberechnung::CSpielerAuswechslung>(
        [&](const auto& wechsel) {
            if (CSpieler* rein = Finde<CSpieler>(wechsel.m_iSpielerReinId)) {
                SpielerNachbereiten(b, einsaetze, *rein, seite);
                if (zaehlt) rein->ErhoeheEinwechslungen();
                if (user && Zufall(4)) aendere(rein, 1);
            }
            if (CSpieler* raus = Finde<CSpieler>(wechsel.m_iSpielerRausId)) {
                if (zaehlt) raus->ErhoeheAuswechslungen();
                if (user && !Zufall(4)) aendere(raus, -1);
            }
        },
        seite);
}

void FormNachNote(CSpieler& s, int note) {
    constexpr float kGewinn[3][5] = {{20, 10, 5, 3, 2}, {10, 4, 2, 1.5f, 0.5f}, {2, 1, 0.5f, 0.2f, 0.1f}};
    constexpr int kVerlust[3][5] = {
        {450, 400, 300, 250, 200}, {1500, 1000, 700, 600, 500}, {5000, 3000, 2000, 1500, 1000}};
    const int form = s.GetForm(), k = s.GetKonstanz() + 1, x = Zufall(100) + 1, basis = std::min(form, 100);
    if (note < 350) {
        const int zeile = x < 2 * k * k ? 0 : x > 32 && x < 2 * k * k + 32 ? 1 : 2;
        s.SetForm(form + ZuInt(std::sqrt(ZuInt((160.0 - form) * kGewinn[zeile][note / 50 - 2] + 0.5))));
    } else if (note == 350) {
        const int schwankung = Zufall(3 * k - 2);
        s.SetForm(Zufall(2) ? form + schwankung : form - schwankung);
    } else if (const int zeile = x < k * k * k / 2 ? 0 : x > 32 && x < 10 * k + 32 ? 1 : 2; zeile < 2 || x > 70) {
        s.SetForm(form - basis * basis / kVerlust[zeile][note / 50 - 8]);
    }
}

struct SStatistikSpieler {
    const CSpieler* m_pSpieler;
    MannschaftsteilTyp m_iMannschaftsteil;
    int m_iGewicht;
};
using Teilnehmer = std::vector<SStatistikSpieler>;

/// The duels won and lost by each player of a side.
struct SDuelle {
    std::vector<int> siege, verluste;
};

/// The actions counted for each player of a side, and what each one's counting reads of him.
struct SAktionen {
    std::vector<std::array<int, CSpielbericht::ANZAHL_ZAEHLER>> stand;
    std::vector<int> werte;
    std::vector<NAktionen::Stand> versuche;
};

/// An action succeeds when a draw of 0 to 99 stays below his shooting accuracy / 5 - (0 to 4) + 65: `schwelle` is his
/// accuracy / 5 + 65.
struct SVersuch {
    int operator()(int schwelle, const std::uint32_t* wurf) const {
        return static_cast<int>(wurf[0] % 100) < schwelle - static_cast<int>(wurf[1] % 5)
                   ? CSpielbericht::GELUNGENE_AKTIONEN
                   : CSpielbericht::MISSLUNGENE_AKTIONEN;
    }
};

/// 50 + trunc(d + zuschlag + 0.5), d the difference between the sides' averages of a skill over their line-ups, in
/// tenths. Worked out exactly: the averages are fractions, and where d lies half a point from a whole one a sum of
/// rounded shares could fall on either side of it.
template <class Wert>
int Anteil(const CSpielbericht& b, Wert wert, int zuschlag) {
    std::int64_t summe[2] = {}, anzahl[2] = {};
    for (int seite : {0, 1}) {
        const int n = b.GetAnzahlAufstellung(seite);
        for (int i = 0; i < n; ++i)
            if (const CSpieler* s = b.GetAufstellungsspielerObjekt(seite, i)) summe[seite] += wert(*s);
        // A side without a line-up averages nothing.
        anzahl[seite] = std::max(n, 1);
    }
    // d + zuschlag + 0.5 = (2 (s0 n1 - s1 n0) + (2 zuschlag + 1) 10 n0 n1) / (20 n0 n1); the division truncates.
    const std::int64_t nenner = 20 * anzahl[0] * anzahl[1];
    return 50 + static_cast<int>((2 * (summe[0] * anzahl[1] - summe[1] * anzahl[0]) + (2 * zuschlag + 1) * nenner / 2) /
                                 nenner);
}

int BerechneSpielnote(int q) {
    if (Zufall(14) < q) return Zufall(18) >= q ? 300 : Zufall(22) >= q ? 200 : 100;
    return Zufall(18) >= 13 - q ? 400 : Zufall(22) >= 13 - q ? 500 : 600;
}

int BerechneQuote1(const CSpielbericht& b) {
    int technik[2] = {}, zweikampf[2] = {}, treter[2] = {}, fouls[2];
    // Each counts for the side he played for, also one who has left its squad since.
    const std::vector<int> heim = b.EingesetzteSpieler(0);
    for (const auto& [id, note] : b.Noten())
        if (const CSpieler* s = Finde<CSpieler>(id)) {
            const int seite = !Enthaelt(heim, id);
            technik[seite] += s->GetFaehigkeit(Faehigkeit::Technik);
            zweikampf[seite] += s->GetFaehigkeit(Faehigkeit::Zweikampf);
            treter[seite] += s->HatEigenschaft(Eigenschaft::Treter);
        }
    for (int s : {0, 1})
        fouls[s] =
            ZuInt((Zufall(20) + 40) * (zweikampf[s] > technik[1 - s] ? 1.1 : 1) * (1 + 0.05 * std::min(treter[s], 3)));
    return 100 * fouls[0] / (fouls[0] + fouls[1]);
}

/// A skill, weakened for a player outside his own team part; a goalkeeper goes by one of his own.
int Koennen(const CSpieler& s, int faehigkeit, int torwartFaehigkeit, MannschaftsteilTyp teil, int teiler = 2) {
    if (s.IstTorwart()) return std::max(10, s.GetFaehigkeit(torwartFaehigkeit) / teiler);
    const int wert = ZuInt(s.GetFaehigkeitMitFortschritt(faehigkeit));
    return s.GetMannschaftsteil() == teil ? wert : ZuInt(0.7 * wert + 0.5);
}

void VerteileBallbesitz(CSpielbericht& b, const Teilnehmer& alle, int anteil) {
    const int n = static_cast<int>(alle.size()),
              k = static_cast<int>(std::count_if(alle.begin(), alle.end(), [](const auto&t) {
                  return t.m_iMannschaftsteil != MannschaftsteilTyp::Torwart;
              }));
    if (k == 0) return;
    const int siegeStart = std::max(anteil / k, 1), verlusteStart = std::max((100 - anteil) / k, 1);
    const int vorn = Zufall(9) - 3;
    const int hinten = Zufall(9) - 3;
    CGewichteteAuswahl<int> gewinner(-1), verlierer(-1);
    for (int i = 0; i < n; ++i) {
        const MannschaftsteilTyp teil = alle[i].m_iMannschaftsteil;
        const int kampf = Koennen(*alle[i].m_pSpieler, Faehigkeit::Zweikampf, Faehigkeit::Herauslaufen, teil),
                  technik = Koennen(*alle[i].m_pSpieler, Faehigkeit::Technik, Faehigkeit::Ballsicherheit, teil);
        const int wert = (teil == MannschaftsteilTyp::Abwehr       ? (hinten + 100) * kampf
                          : teil == MannschaftsteilTyp::Mittelfeld ? (technik + kampf) / 2 * (vorn - hinten + 100)
                          : teil == MannschaftsteilTyp::Sturm      ? (100 - vorn) * technik
                                                                   : 0) /
                         100;
        gewinner.Hinzufuegen(i, wert);
        verlierer.Hinzufuegen(i, std::max(150 - wert, 10));
    }
    const TArbeitslisten<SDuelle> duelle;
    auto& [siege, verluste] = *duelle;
    siege.assign(static_cast<std::size_t>(n), siegeStart);
    verluste.assign(static_cast<std::size_t>(n), verlusteStart);
    // A hundred draws between a few removals: each draw looks its player up by the word's remainder instead of
    // dividing and walking the weights. A loser's weight lies between 10 and 150, so that the losers' table holds even
    // a full choice; a total that a table cannot hold is walked.
    CAuswahlTafel gewinnerTafel(gewinner);
    TAuswahlTafel<150 * 32> verliererTafel(verlierer);
    // A choice with a positive total draws the next word, the others draw nothing: the words are read where the
    // generator keeps them, and taken from it at the end.
    CRandom& zufall = *GetRandom();
    std::span<const std::uint32_t> vorrat = zufall.Vorrat();
    std::size_t genommen = 0;
    const auto waehle = [&](const auto& tafel, const CGewichteteAuswahl<int>& auswahl) {
        if (auswahl.GetSumme() <= 0) return auswahl.Waehle();
        if (genommen == vorrat.size()) {
            zufall.Nimm(std::exchange(genommen, 0));
            const std::uint32_t wurf = zufall.Rand();
            vorrat = zufall.Vorrat();
            return tafel.WaehleMit(wurf);
        }
        return tafel.WaehleMit(vorrat[genommen++]);
    };
    for (int duell = 0; duell < 100; ++duell) {
        const bool gewonnen = duell < anteil;
        if (const int i = gewonnen ? waehle(gewinnerTafel, gewinner) : waehle(verliererTafel, verlierer);
            i != -1 && (gewonnen ? ++siege[i] > 3 * siegeStart : ++verluste[i] > 2 * verlusteStart)) {
            if (gewonnen)
                gewinnerTafel.Entferne(gewinner, i);
            else
                verliererTafel.Entferne(verlierer, i);
        }
    }
    zufall.Nimm(genommen);
    for (int i = 0; i < n; ++i)
        if (alle[i].m_iMannschaftsteil != MannschaftsteilTyp::Torwart)
            b.SetSpielerZaehler(alle[i].m_pSpieler->GetId(), CSpielbericht::ZWEIKAMPFQUOTE,
                                100 * siege[i] / (siege[i] + verluste[i]));
}

/// Hands out actions: first to a team part, then to one of its players. `zaehler` says how each is counted, from what
/// `wert` reads of the player (once, before the actions) and the `Wuerfe` words of the generator drawn for him.
template <int Wuerfe, class Wert, class Zaehler>
void VerteileAktionen(CSpielbericht& b, const Teilnehmer& alle, int anzahl, Wert wert, Zaehler zaehler) {
    auto teile = []<std::size_t... k>(std::index_sequence<k...>) {
        return std::array{(static_cast<void>(k), CGewichteteAuswahl<int>(-1))...};
    }
    (std::make_index_sequence<kAnzahlMannschaftsteile>());
    bool negativ = false;
    for (int i = 0; i < std::ssize(alle); ++i)
        if (const int teil = Zahl(alle[i].m_pSpieler->GetMannschaftsteil());
            teil >= 0 && teil < kAnzahlMannschaftsteile) {
            teile[teil].Hinzufuegen(i, alle[i].m_iGewicht);
            negativ |= teil != 0 && alle[i].m_iGewicht < 0;
        }
    const int hinten = Zufall(11) - 5;
    const int vorn = Zufall(11) - 5;
    const CGewichteteAuswahl<int> teil(0, {{3, 15 - vorn}, {2, 50 - hinten + vorn}, {1, 35 + hinten}});
    // Made for every side of every match: the rows keep their room from one to the next.
    const TArbeitslisten<SAktionen> listen;
    // Named references, not a structured binding: the attempts' lambda below captures them.
    auto& stand = listen->stand;
    auto& werte = listen->werte;
    auto& versuche = listen->versuche;
    stand.assign(alle.size(), {});
    werte.resize(alle.size());
    for (std::size_t i = 0; i < alle.size(); ++i) werte[i] = wert(*alle[i].m_pSpieler);
    // The choice of the part always draws (its weights are positive). When every part that it can choose has a
    // positive total and no negative weight, each action finds a player and so takes a fixed number of words: they
    // are taken from the generator at once, in the order that one action after another draws them.
    const bool fest = !negativ && teil.GetSumme() > 0 &&
                      std::all_of(teile.begin() + 1, teile.end(), [](const auto& t) { return t.GetSumme() > 0; });
    if (fest && anzahl > 0) {
        constexpr std::size_t kJeAktion = 2 + Wuerfe;
        thread_local std::vector<std::uint32_t> woerter;
        woerter.resize(static_cast<std::size_t>(anzahl) * kJeAktion);
        GetRandom()->Rand(woerter);
        // Hundreds of actions draw from the same four choices: each is looked up by remainder, not walked. For a few
        // dozen, building the tables costs more than it saves.
        constexpr int kTafelnAb = 64;
        const std::uint32_t* wurf = woerter.data();
        // Attempts count the same through tables of their own, which take several at a time.
        const auto breitGezaehlt = [&] {
            if constexpr (std::is_same_v<Zaehler, SVersuch>) {
                versuche.assign(alle.size(), {});
                if (!NAktionen::ZaehleVersuche(teil, teile, werte, woerter, versuche)) return false;
                for (std::size_t i = 0; i < alle.size(); ++i) {
                    stand[i][CSpielbericht::GELUNGENE_AKTIONEN] += versuche[i][0];
                    stand[i][CSpielbericht::MISSLUNGENE_AKTIONEN] += versuche[i][1];
                }
                return true;
            }
            return false;
        };
        if (breitGezaehlt()) {
            anzahl = 0;
        } else if (anzahl < kTafelnAb) {
            for (; anzahl > 0; --anzahl, wurf += kJeAktion) {
                const int i = teile[teil.WaehleMit(wurf[0])].WaehleMit(wurf[1]);
                ++stand[i][zaehler(werte[i], wurf + 2)];
            }
        } else {
            const CAuswahlTafel teilTafel(teil);
            const std::array<CAuswahlTafel, kAnzahlMannschaftsteile> tafeln = [&]<std::size_t... k>(
                std::index_sequence<k...>) {
                return std::array{CAuswahlTafel(teile[k])...};
            }
            (std::make_index_sequence<kAnzahlMannschaftsteile>());
            for (; anzahl > 0; --anzahl, wurf += kJeAktion) {
                const int i = tafeln[static_cast<std::size_t>(teilTafel.WaehleMit(wurf[0]))].WaehleMit(wurf[1]);
                ++stand[i][zaehler(werte[i], wurf + 2)];
            }
        }
    }
    for (; anzahl > 0; --anzahl)
        if (const int i = teile[teil.Waehle()].Waehle(); i != -1) {
            std::array<std::uint32_t, std::max(Wuerfe, 1)> wurf{};
            for (int k = 0; k < Wuerfe; ++k) wurf[k] = GetRandom()->Rand();
            ++stand[i][zaehler(werte[i], wurf.data())];
        }
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const auto& gezaehlt = stand[i];
        if (std::none_of(gezaehlt.begin(), gezaehlt.end(), [](int n) { return n != 0; })) continue;
        // A player who got an action has his counters looked up once for all of them.
        auto& eintrag = b.SpielerZaehler(alle[i].m_pSpieler->GetId());
        for (int z = 0; z < CSpielbericht::ANZAHL_ZAEHLER; ++z)
            if (gezaehlt[z]) eintrag[z] = static_cast<std::uint8_t>(gezaehlt[z]);
    }
}

/// Counter 4 of the players of one team part of a side, around the target `ziel`.
void VerteileQuote(CSpielbericht& b, const Teilnehmer& alle, MannschaftsteilTyp teil, int ziel) {
    const TArbeitslisten<std::vector<std::pair<int, int>>> listen;
    std::vector<std::pair<int, int>>& werte = *listen;
    werte.clear();
    for (const auto& t : alle)
        if (t.m_iMannschaftsteil == teil)
            werte.emplace_back(t.m_pSpieler->GetId(), Koennen(*t.m_pSpieler, Faehigkeit::Kopfball,
                                                              Faehigkeit::Herauslaufen, MannschaftsteilTyp::Sturm, 3));
    CStatistikFaker::VerteileProzente(b, werte, ziel);
}

} // namespace

void CStatistikFaker::BerechneBallbesitz(const CSpielberechnungData& daten) {
    CSpielbericht& b = *daten.m_pSpielbericht;
    const int zuschlag = (Zufall(7) - 2) * (b.GetTore(0) > b.GetTore(1) ? 1 : -1);
    b.SetBallbesitz(Anteil(
        b,
        [](const CSpieler& s) {
            const int kampf = s.GetFaehigkeit(Faehigkeit::Zweikampf), technik = s.GetFaehigkeit(Faehigkeit::Technik);
            return s.IstTorwart()                                         ? 0
                   : s.GetMannschaftsteil() == MannschaftsteilTyp::Abwehr ? kampf
                   : s.GetMannschaftsteil() == MannschaftsteilTyp::Sturm  ? technik
                                                                          : (kampf + technik) / 2;
        },
        zuschlag));
}

int CStatistikFaker::BerechneKopfballquote(const CSpielberechnungData& daten) {
    const CSpielbericht& b = *daten.m_pSpielbericht;
    const int vorsprung = b.GetTore(0) - b.GetTore(1);
    const int zuschlag = (Zufall(vorsprung ? 11 : 5) - 2) * (vorsprung < 0 ? -1 : 1);
    return Anteil(
        b, [](const CSpieler& s) { return s.GetFaehigkeit(Faehigkeit::Kopfball); }, zuschlag);
}

void CStatistikFaker::VerteileProzente(CSpielbericht& b, std::vector<std::pair<int, int>>& werte, int ziel) {
    const int n = static_cast<int>(werte.size());
    if (n == 0) return;
    std::int64_t summe = 0;
    for (const auto& [id, gewicht] : werte) summe += gewicht;
    std::sort(werte.begin(), werte.end());
    // Each gets trunc(w / avg x T/3 + 0.5) + trunc(2T/3 + 0.5), avg the group's mean weight (a weight of its own where
    // all weigh nothing), worked out exactly: a share that comes to a whole and a half is rounded up, not wherever a
    // chain of rounded quotients leaves it.
    const std::int64_t basis = (4 * std::int64_t{ziel} + 3) / 6;
    for (auto& [id, wert] : werte) {
        const std::int64_t zaehler = summe ? 2 * std::int64_t{wert} * n * ziel : 2 * std::int64_t{ziel};
        const std::int64_t nenner = summe ? 6 * summe : 6;
        wert = static_cast<int>((zaehler + nenner / 2) / nenner + basis);
    }
    // Eight draws of a player per player, their words taken at once: a player chosen by each of the first half gains
    // one, by each of the second half loses one.
    thread_local std::vector<std::uint32_t> woerter;
    woerter.resize(static_cast<std::size_t>(8 * n));
    GetRandom()->Rand(woerter);
    const CRestDurch platz(static_cast<std::uint32_t>(n));
    for (int i = 0; i < 8 * n; ++i) werte[platz.Von(woerter[static_cast<std::size_t>(i)])].second += i < 4 * n ? 1 : -1;
    for (int runde = 0; runde < 100; ++runde) {
        int& hoechster = std::max_element(werte.begin(), werte.end(), [](const auto& x, const auto& y) {
                             return x.second < y.second;
                         })->second;
        if (hoechster <= 90) break;
        for (int rest = std::exchange(hoechster, 90); rest > 90; --rest) ++werte[Zufall(n)].second;
    }
    for (const auto& [id, wert] : werte) b.SetSpielerZaehler(id, CSpielbericht::KOPFBALLQUOTE, std::clamp(wert, 0, 90));
}

void CStatistikFaker::Faken(const CSpielberechnungData& daten) { Faken(daten, SEinsaetze(*daten.m_pSpielbericht)); }

void CStatistikFaker::Faken(const CSpielberechnungData& daten, const SEinsaetze& einsaetze) {
    CSpielbericht& b = *daten.m_pSpielbericht;
    BerechneBallbesitz(daten);
    b.SetSpielnote(BerechneSpielnote(daten.m_iSchiedsrichterKompetenz + daten.m_iLigaKlasse));
    b.SetQuote1(BerechneQuote1(b));
    const int kopfball = BerechneKopfballquote(daten);
    for (int seite : {0, 1}) {
        std::vector<SAufstellungseintrag> eintraege;
        b.GetEingesetzteSpielerMitTeil(seite, eintraege);
        Teilnehmer alle;
        alle.reserve(eintraege.size());
        for (const SAufstellungseintrag& eintrag : eintraege)
            if (const int id = eintrag.m_iSpielerId; const CSpieler* s = Finde<CSpieler>(id))
                alle.push_back({s, MannschaftsteilAusByte(eintrag.m_eMannschaftsteil),
                                ZuInt(static_cast<double>(einsaetze.Minuten(id)) *
                                          s->GetStaerkeInAufstellung(Zahl(b.GetTeam1()->GetKaderKlasse())) / 90 +
                                      0.5)});
        VerteileBallbesitz(b, alle, b.GetBallbesitz(seite));
        const int passspiel = daten.m_aTeam[seite].m_Taktik.m_aiAngriffsgewicht[1];
        VerteileAktionen<2>(
            b, alle,
            (110 - Zufall(21)) *
                (passspiel == 1   ? 35
                 : passspiel == 2 ? 25
                                  : 30) *
                11 / 100,
            [](const CSpieler& s) { return s.GetFaehigkeit(Faehigkeit::Schussgenauigkeit) / 5 + 65; }, SVersuch{});
        VerteileAktionen<0>(
            b, alle, (b.GetAnzahlTorchancen(seite) + Zufall(9) - 4) * 2, [](const CSpieler&) { return 0; },
            [](int, const std::uint32_t*) { return CSpielbericht::CHANCENAKTIONEN; });
        const int quote = seite ? 100 - kopfball : kopfball, vorn = Zufall(11) - 5;
        const int hinten = Zufall(11) - 5;
        VerteileQuote(b, alle, MannschaftsteilTyp::Sturm, quote - vorn);
        VerteileQuote(b, alle, MannschaftsteilTyp::Mittelfeld, quote + vorn - hinten);
        VerteileQuote(b, alle, MannschaftsteilTyp::Abwehr, quote + hinten);
    }
}

void CNachbereitung::Nachbereiten(const CSpielbericht& b, const CSpielberechnungData& daten) {
    Nachbereiten(b, daten, SEinsaetze(b));
}

void CNachbereitung::Nachbereiten(const CSpielbericht& b, const CSpielberechnungData& daten,
                                  const SEinsaetze& einsaetze) {
    for (int seite : {0, 1}) {
        CTeam& team = *daten.m_aTeam[seite].m_pTeam;
        if (daten.IstUserTeam(seite)) {
            team.SetAufstellungsvorgabe(-1);
            if (const auto* teile = team.GetUserBestandteile()) {
                *team.GetTaktikObjekt() = *teile->GetTaktik();
                if (CUser* user = team.GetManager()) user->m_Taktik = *teile->GetTaktik();
            }
        }
        // A bribe against this team's key players is spent by the match, whether he played or not.
        if (CUser* gegner = daten.IstUserTeam(1 - seite) ? daten.GetUserDerSeite(1 - seite) : nullptr;
            gegner && gegner->m_Illegales.IstAktiv(IllegalesArt::BESTECHUNG_SCHLUESSELSPIELER, team.GetId()))
            gegner->m_Illegales.MarkiereVerwendet(IllegalesArt::BESTECHUNG_SCHLUESSELSPIELER);
        if (b.GetSeitenwert(seite) < 90 && Zufall(91) > b.GetSeitenwert(seite))
            team.SetTrainingsstandArt8(team.GetTrainingsstandArt8() - 1);
        // Nothing here moves a player into or out of the squad: it is read once. Those who played for the side
        // are its players here, also one who has left its squad during the match.
        std::vector<CSpieler*> kader = team.Spieler();
        if (std::vector<CSpieler*> spieler; b.SpielerDerSeite(seite, kader, spieler)) kader = std::move(spieler);
        // The squad's players lie spread over memory: what the steps below read of each is asked for at once.
        for (const CSpieler* s : kader) s->HoleNachbereitungVor();
        FrischeVerlust(b, einsaetze, team, kader, daten.m_aTeam[seite].m_Taktik.m_iGeschonterSpielerId);
        TrainerVerhaeltnis(b, einsaetze, team, kader, seite);
        // Those graded with their grades, each looked up once; the list keeps its room from one match to the next.
        const TArbeitslisten<std::vector<std::pair<CSpieler*, int>>> listen;
        std::vector<std::pair<CSpieler*, int>>& benotet = *listen;
        benotet.clear();
        for (CSpieler* s : kader)
            if (const int note = b.GetNote(s->GetId()); note != -1) benotet.emplace_back(s, note);
        for (const auto& [s, note] : benotet) FormNachNote(*s, note);
        for (const auto& [s, note] : benotet)
            if (Zufall(100) < 4) s->SetFrische(s->GetFrische() - 1);
        if (b.IsPflichtspiel()) team.ZaehleMoeglicheEinsaetze();
    }
    std::vector<int> hattricks;
    b.GetHattricks(hattricks);
    for (int id : hattricks)
        if (CSpieler* s = Finde<CSpieler>(id)) s->WuerfleFormLauf(FormGrund::LaufNachHattrick, 0);
}
