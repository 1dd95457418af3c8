#include "match/aftermatch/SpielberechnungNoten.h"

#include "foundation/Random.h"
#include "match/SpielberechnungLogik.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#if defined(__x86_64__)
#define SPIELKERN_NOTEN_ACHT 1
#endif

using namespace NSpielberechnung;

struct SNotenMassstab {
    std::array<int, 4> tore;
    int fehlversuch, kleineChance, kleineChanceZweiter, vorlage, leerlauf, gegentor;
    /// How he shares in the team's chances (see `PunkteTeamchancen`).
    std::size_t teamchancen;
    /// What the first n missed chances, chances made for others and assists are worth together, for the counts that
    /// a match nearly always gives: they differ from player to player without a pattern, so the sums are looked up
    /// rather than walked.
    static constexpr std::size_t kGezaehlt = 16;
    std::array<int, kGezaehlt> fehlversuche{}, zweiteChancen{}, vorlagen{};
};

namespace {

using SMassstab = SNotenMassstab;

/// The stretches of five minutes in a match of 120 minutes with time added on.
constexpr std::size_t kStreckenEinesSpiels = 30;

/// The k-th deed is worth a k-th of the first.
constexpr int Abnehmend(int wert, int anzahl) {
    int summe = 0;
    for (int k = 1; k <= anzahl; ++k) summe += wert / k;
    return summe;
}

/// The first missed chance counts in full, the second and third a half, the fourth and fifth a third, and so on.
constexpr int PunkteChancen(int wert, int anzahl) {
    int summe = 0;
    for (int k = 1; k <= anzahl; ++k) summe += wert / ((k + 2) / 2);
    return summe;
}

/// What `summe` gives for the first n deeds worth `wert`, for every n below the table's end; `AusSummen` works
/// out a larger count as `summe` does.
template <class Summe>
constexpr std::array<int, SMassstab::kGezaehlt> Summen(int wert, Summe summe) {
    std::array<int, SMassstab::kGezaehlt> summen{};
    for (std::size_t n = 0; n < summen.size(); ++n) summen[n] = summe(wert, static_cast<int>(n));
    return summen;
}
template <class Summe>
int AusSummen(const std::array<int, SMassstab::kGezaehlt>& summen, int wert, int anzahl, Summe summe) {
    if (static_cast<std::size_t>(anzahl) < summen.size()) return summen[static_cast<std::size_t>(anzahl)];
    return summe(wert, anzahl);
}

constexpr SMassstab Massstab(std::array<int, 4> tore, int fehlversuch, int kleineChance, int kleineChanceZweiter,
                             int vorlage, int leerlauf, int gegentor, std::size_t teamchancen) {
    return {tore,
            fehlversuch,
            kleineChance,
            kleineChanceZweiter,
            vorlage,
            leerlauf,
            gegentor,
            teamchancen,
            Summen(fehlversuch, PunkteChancen),
            Summen(kleineChanceZweiter, Abnehmend),
            Summen(vorlage, Abnehmend)};
}

constexpr SMassstab kTorwart = Massstab({60, 50, 40, 30}, 40, 5, 0, 40, 0, -40, 0);
constexpr SMassstab kAbwehr = Massstab({60, 50, 40, 30}, 40, 5, 0, 40, 0, -20, 1);
constexpr SMassstab kMittelfeld = Massstab({60, 50, 40, 30}, 40, 5, 5, 40, -5, -10, 2);
constexpr SMassstab kSpielgestalter = Massstab({65, 55, 45, 35}, 40, 5, 10, 60, -9, 0, 3);
constexpr SMassstab kSturm = Massstab({75, 60, 50, 30}, 50, 10, 0, 50, -9, 0, 4);
/// A player without a team part is judged by his goals and his idleness alone.
constexpr SMassstab kOhneTeil = Massstab({75, 60, 50, 30}, 0, 0, 0, 0, -1, 0, 0);
/// Every save of a goalkeeper is worth the same, whatever his measure.
constexpr int kParade = 50;
constexpr std::array<int, SMassstab::kGezaehlt> kParaden = Summen(kParade, Abnehmend);

/// A midfielder who is judged by what he creates.
bool IstSpielgestalter(const CSpieler& spieler) {
    const IdealpositionTyp position = spieler.GetBestePosition();
    if (position == IdealpositionTyp::MittelfeldOffensiv) return true;
    return IstEinsVon(position, IdealpositionTyp::MittelfeldLinks, IdealpositionTyp::MittelfeldRechts) &&
           spieler.GetPositionObjekt(TeamArt::Verein);
}

int PunkteTore(const SNotenDaten& daten, const SMassstab& massstab) {
    int summe = 0, k = 0;
    for (std::size_t klasse = 0; klasse < daten.m_au8Tore.size(); ++klasse)
        for (int i = 0; i < daten.m_au8Tore[klasse]; ++i) summe += massstab.tore[klasse] / ((++k + 2) / 2);
    return summe;
}

/// A player's share in the chances that the two teams have had, by his measure's `teamchancen`: nothing for a
/// goalkeeper and a player without a team part, then by the measure of a defender, a midfielder, a playmaker and a
/// forward.
std::array<int, 5> PunkteTeamchancen(int eigene, int gegnerische) {
    const int druck = gegnerische * (gegnerische + 1) / 2;
    return {0, 5 * eigene - 3 * druck / 2, 10 * eigene - 5 * druck / 2, 15 * eigene - 10 * (gegnerische / 2),
            10 * (eigene / 2)};
}

/// `teil` is the player's team part.
const SMassstab& MassstabFuer(const CSpieler& spieler, MannschaftsteilTyp teil) {
    // The team parts of the rated follow one another without a pattern: the measure is looked up by the part, not
    // jumped to, and only a midfielder's is asked further.
    static constexpr std::array<const SMassstab*, 5> kNachTeil{&kTorwart, &kAbwehr, &kMittelfeld, &kSturm, &kOhneTeil};
    const SMassstab* const massstab = kNachTeil[std::min(static_cast<std::uint32_t>(Zahl(teil)), 4u)];
    return massstab == &kMittelfeld && IstSpielgestalter(spieler) ? kSpielgestalter : *massstab;
}

/// The points of a player's own deeds: his goals, chances, assists and saves, less his cards and penalty faults.
int EigenePunkte(const SNotenDaten& d, const SMassstab& massstab) {
    const int angriff =
        PunkteTore(d, massstab) +
        AusSummen(massstab.fehlversuche, massstab.fehlversuch, d.m_u8Fehlversuche, PunkteChancen) +
        d.m_u8KleineChancen * massstab.kleineChance +
        AusSummen(massstab.zweiteChancen, massstab.kleineChanceZweiter, d.m_u8KleineChancenZweiter, Abnehmend) +
        AusSummen(massstab.vorlagen, massstab.vorlage, d.m_u8Vorlagen, Abnehmend);
    const int paraden = 75 * d.m_u8ElfmeterGehalten + AusSummen(kParaden, kParade, d.m_u8Paraden, Abnehmend);
    const int fehler = (d.m_u8Gelb ? 20 : 0) + (d.m_u8GelbRot ? 40 : 0) + (d.m_u8Rot ? 80 : 0) +
                       50 * d.m_u8ElfmeterVerursacht + 75 * d.m_u8ElfmeterVerschossen;
    return angriff + paraden - fehler;
}

/// One of two values by a condition, taken by masks: where the condition follows no pattern that the processor could
/// foresee, working out both costs less than a branch.
std::int32_t OhneSprung(bool bedingung, std::int32_t ja, std::int32_t nein) {
    const std::int32_t maske = -static_cast<std::int32_t>(bedingung);
    return (ja & maske) | (nein & ~maske);
}
float OhneSprung(bool bedingung, float ja, float nein) {
    return std::bit_cast<float>(
        OhneSprung(bedingung, std::bit_cast<std::int32_t>(ja), std::bit_cast<std::int32_t>(nein)));
}

/// Points that go the way of the tendency use it up. The signs of the points and of the tendency differ from player
/// to player without a pattern, so each outcome is worked out and the right one taken.
int VerrechneTendenz(float& tendenz, int punkte) {
    const float vorschuss = 100 * tendenz;
    const bool gleichsinnig = ((vorschuss > 0) & (punkte > 0)) | ((vorschuss < 0) & (punkte < 0));
    const bool reicht = std::abs(vorschuss) > static_cast<float>(std::abs(punkte));
    const float rest = (vorschuss - static_cast<float>(punkte)) / 100;
    const int verbraucht = punkte - ZuInt(vorschuss);
    tendenz = OhneSprung(gleichsinnig, OhneSprung(reicht, rest, 0.0f), tendenz);
    return OhneSprung(gleichsinnig & !reicht, verbraucht, punkte);
}

/// The places of the walk's rows beyond the last player that a group of tendencies may read and write.
constexpr std::size_t kUeberhang = 7;

/// The tendencies' walk of one run: who takes part up to which stretch, and the rows it works on.
struct SWeg {
    std::span<SNotenDaten> spieler;
    const int* bis;
    std::size_t* wer;
    float* tendenz;
    std::size_t aktiv;
    int naechsterAbgang;
    int schritte;
    const int* wurf;
};

/// The walk, `Breite` tendencies at a time: each lane takes the same steps of single floats, so the width changes
/// nothing but the speed.
template <std::size_t Breite>
struct SReihen;
template <>
struct SReihen<4> {
    using Reihe = float __attribute__((vector_size(16)));
    using ReiheGanz = std::int32_t __attribute__((vector_size(16)));
};
template <>
struct SReihen<8> {
    using Reihe = float __attribute__((vector_size(32)));
    using ReiheGanz = std::int32_t __attribute__((vector_size(32)));
};

template <std::size_t Breite>
[[gnu::always_inline]] inline void Wandere(SWeg weg) {
    using Reihe = typename SReihen<Breite>::Reihe;
    using ReiheGanz = typename SReihen<Breite>::ReiheGanz;
    static_assert(Breite - 1 <= kUeberhang);
    std::size_t aktiv = weg.aktiv;
    int naechsterAbgang = weg.naechsterAbgang;
    const int* wurf = weg.wurf;
    for (int schritt = 1; schritt <= weg.schritte; ++schritt) {
        if (schritt > naechsterAbgang) {
            std::size_t bleiben = 0;
            naechsterAbgang = weg.schritte;
            for (std::size_t k = 0; k < aktiv; ++k) {
                if (weg.bis[weg.wer[k]] < schritt) {
                    weg.spieler[weg.wer[k]].m_fTendenz = weg.tendenz[k];
                    continue;
                }
                naechsterAbgang = std::min(naechsterAbgang, weg.bis[weg.wer[k]]);
                weg.wer[bleiben] = weg.wer[k];
                weg.tendenz[bleiben++] = weg.tendenz[k];
            }
            aktiv = bleiben;
        }
        // A step of -0.15, 0 or 0.15 that is taken only while the tendency stays within 0.45 either way.
        for (std::size_t k = 0; k < aktiv; k += Breite) {
            ReiheGanz w;
            Reihe t;
            std::memcpy(&w, wurf + k, sizeof w);
            std::memcpy(&t, weg.tendenz + k, sizeof t);
            const Reihe neu = t + __builtin_convertvector(w - 1, Reihe) * 0.15f;
            const Reihe betrag = reinterpret_cast<Reihe>(reinterpret_cast<ReiheGanz>(neu) & 0x7FFFFFFF);
            const ReiheGanz bleibt = betrag <= kNotenTendenzGrenze;
            const ReiheGanz ergebnis =
                (reinterpret_cast<ReiheGanz>(neu) & bleibt) | (reinterpret_cast<ReiheGanz>(t) & ~bleibt);
            std::memcpy(weg.tendenz + k, &ergebnis, sizeof ergebnis);
        }
        wurf += aktiv;
    }
    for (std::size_t k = 0; k < aktiv; ++k) weg.spieler[weg.wer[k]].m_fTendenz = weg.tendenz[k];
}

void WandereVier(SWeg weg) { Wandere<4>(weg); }

#if SPIELKERN_NOTEN_ACHT
/// Whether the processor takes eight floats at a time.
bool AchtAufEinmal() {
    static const bool kann = __builtin_cpu_supports("avx2");
    return kann;
}

__attribute__((target("avx2"))) void WandereAcht(SWeg weg) { Wandere<8>(weg); }
#endif

/// What the grading of one run reads of each rated player, in his place among the rated, and what it gives: his
/// tendency after the grade and the grade. Rated players follow one another in rows, so that a group of them is
/// graded at once; the places beyond the last rated hold a player of no deeds, whose grade is never read.
struct SNotenReihen {
    static constexpr std::size_t kBreite = 4;
    static constexpr std::size_t kPlaetze =
        (2 * (IAufstellung::kElf + IAufstellung::kBankplaetze) + kBreite - 1) / kBreite * kBreite;
    template <class T>
    using Reihe = std::array<T, kPlaetze>;
    alignas(16) Reihe<float> tendenz;
    alignas(16) Reihe<std::int32_t> punkte;
    /// -1 for a goalkeeper or a defender, else 0.
    alignas(16) Reihe<std::int32_t> torwart, abwehr;
    alignas(16) Reihe<std::int32_t> tore, vorlagen;
    /// His missed chances of both kinds.
    alignas(16) Reihe<std::int32_t> fehlversuche;
    /// His own side's chances and the other side's, and what the other side's take from his grade (`SGegentreffer`).
    alignas(16) Reihe<std::int32_t> eigene, gegnerische;
    alignas(16) Reihe<float> quote, torwartAbzug;
    alignas(16) Reihe<float> schlechteste;
    alignas(16) Reihe<std::int32_t> note;

    void Leeren(std::size_t k) {
        tendenz[k] = 0;
        punkte[k] = torwart[k] = abwehr[k] = tore[k] = vorlagen[k] = fehlversuche[k] = eigene[k] = gegnerische[k] = 0;
        quote[k] = torwartAbzug[k] = 0;
        schlechteste[k] = 5.5f;
    }
};

/// The correction of the grade of the rated player in place k by his goals and chances and by the other side's: a
/// player with a hand in more than two goals has his tendency used up and a grade of at most 1.5 (1.0 for three goals
/// of his own).
[[gnu::always_inline]] inline float Korrigieren(const SNotenReihen& r, std::size_t k, float note, float& tendenz) {
    const int tore = r.tore[k], beteiligt = tore + r.vorlagen[k];
    if (beteiligt > 2) {
        tendenz = 0;
        return tore > 2 ? 1.0f : std::min(note, 1.5f);
    }
    if (const int eigene = r.eigene[k]; eigene > 1)
        note -= static_cast<float>(beteiligt + r.fehlversuche[k]) / static_cast<float>(eigene);
    if (r.gegnerische[k] != 0) {
        note = OhneSprung(r.abwehr[k] != 0, note + r.quote[k], note);
        note = OhneSprung(r.torwart[k] != 0, note - r.torwartAbzug[k], note);
    }
    return note;
}

/// The grade of the rated player in place k: his points use up his tendency, and the grade is corrected.
void Benote(SNotenReihen& r, std::size_t k) {
    float tendenz = r.tendenz[k];
    const int punkte = VerrechneTendenz(tendenz, r.punkte[k]);
    const bool torwart = r.torwart[k] != 0;
    const float note = Korrigieren(r, k, static_cast<float>(((torwart ? 380 : 350) - punkte) * 0.01), tendenz);
    r.tendenz[k] = tendenz;
    r.note[k] = ZuInt(100 * std::clamp(note, 1.0f, r.schlechteste[k]));
}

/// `Benote` for the places k to k + 3 at once: each lane takes the same single and double steps in the same order,
/// and the outcomes of each test are selected by masks. False, with nothing changed, where a tendency's points lie
/// beyond what an int holds or are no number, which the group leaves to `Benote`.
bool BenoteVier(SNotenReihen& r, std::size_t k) {
    using Vier = float __attribute__((vector_size(16)));
    using VierGanz = std::int32_t __attribute__((vector_size(16)));
    using VierDoppelt = double __attribute__((vector_size(32)));
    const auto lade = [k](const auto& reihe) {
        std::conditional_t<std::is_same_v<typename std::decay_t<decltype(reihe)>::value_type, float>, Vier, VierGanz>
            wert;
        std::memcpy(&wert, reihe.data() + k, sizeof wert);
        return wert;
    };
    const auto waehle = [](VierGanz maske, auto ja, auto nein) {
        using T = decltype(ja);
        return reinterpret_cast<T>((reinterpret_cast<VierGanz>(ja) & maske) |
                                   (reinterpret_cast<VierGanz>(nein) & ~maske));
    };
    const Vier tendenz = lade(r.tendenz);
    const VierGanz punkte = lade(r.punkte);

    // The tendency's points against his own (`VerrechneTendenz`).
    const Vier vorschuss = 100 * tendenz;
    const Vier betrag = reinterpret_cast<Vier>(reinterpret_cast<VierGanz>(vorschuss) & 0x7FFFFFFF);
    const VierGanz imBereich = betrag < 2147483648.0f;
    if ((imBereich[0] & imBereich[1] & imBereich[2] & imBereich[3]) == 0) return false;
    const VierGanz gleichsinnig = ((vorschuss > 0) & (punkte > 0)) | ((vorschuss < 0) & (punkte < 0));
    const VierGanz vorzeichen = punkte >> 31;
    const VierGanz reicht = betrag > __builtin_convertvector((punkte ^ vorzeichen) - vorzeichen, Vier);
    const Vier rest = (vorschuss - __builtin_convertvector(punkte, Vier)) / 100;
    const VierGanz verbraucht = punkte - __builtin_convertvector(vorschuss, VierGanz);
    const Vier neueTendenz = waehle(gleichsinnig, waehle(reicht, rest, Vier{}), tendenz);
    const VierGanz verrechnet = waehle(gleichsinnig & ~reicht, verbraucht, punkte);

    const VierGanz torwart = lade(r.torwart);
    const VierGanz basis = waehle(torwart, VierGanz{} + 380, VierGanz{} + 350);
    VierDoppelt doppelt = __builtin_convertvector(basis - verrechnet, VierDoppelt);
    doppelt *= 0.01;
    const Vier note = __builtin_convertvector(doppelt, Vier);

    // The corrections (`Benote`).
    const VierGanz tore = lade(r.tore), beteiligt = tore + lade(r.vorlagen);
    const Vier hoechstens = waehle(1.5f < note, Vier{} + 1.5f, note);
    const Vier beteiligtNote = waehle(tore > 2, Vier{} + 1.0f, hoechstens);
    const VierGanz eigene = lade(r.eigene), mitEigenen = eigene > 1;
    const Vier anteil = __builtin_convertvector(beteiligt + lade(r.fehlversuche), Vier) /
                        __builtin_convertvector(waehle(mitEigenen, eigene, VierGanz{} + 1), Vier);
    const Vier nachEigenen = waehle(mitEigenen, note - anteil, note);
    const Vier nachAbwehr = waehle(lade(r.abwehr), nachEigenen + lade(r.quote), nachEigenen);
    const Vier nachTorwart = waehle(torwart, nachAbwehr - lade(r.torwartAbzug), nachAbwehr);
    const Vier korrigiert = waehle(lade(r.gegnerische) == 0, nachEigenen, nachTorwart);
    const VierGanz vieleTore = beteiligt > 2;
    const Vier endnote = waehle(vieleTore, beteiligtNote, korrigiert);
    const Vier endtendenz = waehle(vieleTore, Vier{}, neueTendenz);

    // The clamp as `std::clamp` takes it: first the floor, then the ceiling.
    const Vier schlechteste = lade(r.schlechteste);
    const Vier unten = waehle(endnote < 1.0f, Vier{} + 1.0f, endnote);
    const Vier hundertstel = 100 * waehle(schlechteste < unten, schlechteste, unten);
    const VierGanz ganz = __builtin_convertvector(hundertstel, VierGanz);
    const VierGanz ergebnis = waehle(hundertstel == hundertstel, ganz, VierGanz{});
    std::memcpy(r.tendenz.data() + k, &endtendenz, sizeof endtendenz);
    std::memcpy(r.note.data() + k, &ergebnis, sizeof ergebnis);
    return true;
}

} // namespace

bool CSpielberechnungNoten::LiesEinwechslungen() {
    const auto& ereignisse = m_pBericht->AlleEreignisse();
    // As far as a walk of the report goes: up to the first event after the minute that follows the report's.
    const int grenze = m_pBericht->GetMinute() + 1;
    bool fortgesetzt = m_uWechselGelesen > 0;
    if (m_uWechselGelesen > ereignisse.size() ||
        (m_uWechselGelesen > 0 && ereignisse[m_uWechselGelesen - 1].get() != m_pWechselLetztes) ||
        m_iWechselMinute > grenze) {
        m_vEinwechslungen.clear();
        m_uWechselGelesen = 0;
        m_pWechselLetztes = nullptr;
        m_iWechselMinute = 0;
        fortgesetzt = false;
    }
    for (; m_uWechselGelesen < ereignisse.size(); ++m_uWechselGelesen) {
        const CSpielEreignis& ereignis = *ereignisse[m_uWechselGelesen];
        if (ereignis.m_u8Minute > grenze) break;
        if (ereignis.m_eTyp == SpielEreignisse_e::Auswechslung) {
            const auto& wechsel = static_cast<const CSpielerAuswechslung&>(ereignis);
            if (wechsel.m_iSpielerReinId == -1 && m_uWechselGelesen + 1 == ereignisse.size()) break;
            if (wechsel.m_iSpielerReinId != -1)
                m_vEinwechslungen.push_back({wechsel.m_iSpielerReinId, wechsel.m_iTeamId, wechsel.m_u8Minute});
        }
        m_iWechselMinute = std::max<int>(m_iWechselMinute, ereignis.m_u8Minute);
        m_pWechselLetztes = &ereignis;
    }
    return fortgesetzt;
}

bool CSpielberechnungNoten::GemeldeteGelten() const {
    return m_vEinwechslungen.size() == m_uEinwechslungenGemeldet && AufstellungenGelten();
}

bool CSpielberechnungNoten::NurEingewechselteNeu() const {
    return m_vEinwechslungen.size() > m_uEinwechslungenGemeldet && AufstellungenGelten();
}

bool CSpielberechnungNoten::AufstellungenGelten() const {
    if (!m_bGemeldetGemacht || Verwaltung<CSpieler>().GetStand() != m_u64SpielerStand) return false;
    const std::vector<SGemeldet>& gemeldet = m_vGemeldet[!m_bGemeldetNeu];
    for (int seite : {0, 1}) {
        const auto aufstellung = m_pBericht->GetAufstellung(seite);
        const std::size_t beginn = m_auAufstellungBeginn[seite];
        if (aufstellung.size() != m_auAufstellungAnzahl[seite]) return false;
        for (std::size_t i = 0; i < aufstellung.size(); ++i)
            if (aufstellung[i].m_iSpielerId != gemeldet[beginn + i].id) return false;
    }
    return true;
}

namespace {

/// Whether the event credits anything to the player: whether the counting of it asks for his ID.
bool NenntSpieler(const CSpielEreignis& ereignis, int spielerId) {
    switch (ereignis.m_eTyp) {
    case SpielEreignisse_e::Torchance: {
        const auto& chance = static_cast<const CSpielTorchance&>(ereignis);
        return IstEinsVon(spielerId, chance.m_iSchuetzeId, chance.m_iTorwartId, chance.m_iVorbereiterId);
    }
    case SpielEreignisse_e::KleineTorchance: {
        const auto& chance = static_cast<const CSpielKleineTorChance&>(ereignis);
        return IstEinsVon(spielerId, chance.m_iSchuetzeId, chance.m_iVorbereiterId);
    }
    case SpielEreignisse_e::Strafstoss: {
        const auto& elfmeter = static_cast<const CSpielerElfmeter&>(ereignis);
        return IstEinsVon(spielerId, elfmeter.m_iTorwartId, elfmeter.m_aiSchiessen[CSpielerElfmeter::Verursacher],
                          elfmeter.m_iSchuetzeId);
    }
    case SpielEreignisse_e::Karte: return static_cast<const CSpielerKarte&>(ereignis).m_iSpielerId == spielerId;
    case SpielEreignisse_e::Auswechslung:
        return static_cast<const CSpielerAuswechslung&>(ereignis).m_iSpielerRausId == spielerId;
    default: return false;
    }
}

} // namespace

bool CSpielberechnungNoten::SammleSpieler() {
    // Who is to be rated, in the order of the line-ups and the substitutions, and whether he can be found.
    const bool fortgesetzt = LiesEinwechslungen();
    if (fortgesetzt && GemeldeteGelten()) {
        // Every run walks on from the tendency that the last one left him.
        for (SNotenDaten& daten : std::span(m_aSpieler).first(m_iAnzahl))
            daten.m_fTendenz = daten.m_pSpieler->GetNotenTendenz();
        return true;
    }
    const bool nurNeue = fortgesetzt && NurEingewechselteNeu();
    std::vector<SGemeldet>& gemeldet = m_vGemeldet[m_bGemeldetNeu];
    gemeldet.clear();
    gemeldet.reserve(m_aSpieler.size());
    m_bGemeldetGemacht = true;
    m_u64SpielerStand = Verwaltung<CSpieler>().GetStand();
    m_uEinwechslungenGemeldet = m_vEinwechslungen.size();
    for (int seite : {0, 1}) {
        m_auAufstellungBeginn[seite] = gemeldet.size();
        m_auAufstellungAnzahl[seite] = m_pBericht->GetAufstellung(seite).size();
        for (const SAufstellungseintrag& eintrag : m_pBericht->GetAufstellung(seite))
            gemeldet.push_back({eintrag.m_iSpielerId, seite, 0, Finde<CSpieler>(eintrag.m_iSpielerId)});
        const int teamId = m_pBericht->GetTeamId(seite);
        for (const SEinwechslung& w : m_vEinwechslungen)
            if (w.teamId == teamId) gemeldet.push_back({w.id, seite, w.minute, Finde<CSpieler>(w.id)});
    }
    const bool dieselben = gemeldet == m_vGemeldet[!m_bGemeldetNeu];
    m_bGemeldetNeu = !m_bGemeldetNeu;
    // Where the list only grows by those who came on since, the others' counts hold: what the events credit to a
    // player does not depend on who else is rated.
    if (!dieselben && nurNeue && FuegeEingewechselteHinzu(gemeldet)) {
        for (SNotenDaten& daten : std::span(m_aSpieler).first(m_iAnzahl))
            daten.m_fTendenz = daten.m_pSpieler->GetNotenTendenz();
        return true;
    }
    if (!dieselben) {
        // Those found, in ID order; the one named first goes first among equals. Each is sorted by one key, his ID
        // above his place in the list: no two keys are equal, so any sort gives that order.
        std::array<std::uint64_t, std::tuple_size_v<decltype(m_aSpieler)>> schluessel;
        m_iAnzahl = 0;
        for (std::size_t i = 0; i < gemeldet.size(); ++i) {
            if (!gemeldet[i].spieler || m_iAnzahl == std::ssize(m_aSpieler)) continue;
            const auto id = static_cast<std::uint64_t>(std::int64_t{gemeldet[i].id} - std::numeric_limits<int>::min());
            schluessel[static_cast<std::size_t>(m_iAnzahl++)] = id << 16 | i;
        }
        std::sort(schluessel.begin(), schluessel.begin() + m_iAnzahl);
        for (std::size_t platz = 0; platz < static_cast<std::size_t>(m_iAnzahl); ++platz)
            m_au16Gemeldet[platz] = static_cast<std::uint16_t>(schluessel[platz] & 0xFFFF);
        m_au8PlatzNachId.fill(kNiemandsPlatz);
        for (std::size_t platz = 0; platz < static_cast<std::size_t>(m_iAnzahl); ++platz) {
            const SGemeldet& g = gemeldet[m_au16Gemeldet[platz]];
            if (std::uint8_t& ort = m_au8PlatzNachId[static_cast<std::uint32_t>(g.id) % m_au8PlatzNachId.size()];
                ort == kNiemandsPlatz)
                ort = static_cast<std::uint8_t>(platz);
            ::new (static_cast<void*>(&m_aSpieler[platz]))
                SNotenDaten{.m_iSpielerId = g.id,
                            .m_iSeite = g.seite,
                            .m_iEingewechselt = g.minute,
                            .m_i8IdRest = static_cast<std::int8_t>(g.id % 20)};
            m_aiIds[platz] = g.id;
        }
    }
    // The same list names the same players at the same places as the last run's.
    for (std::size_t platz = 0; platz < static_cast<std::size_t>(m_iAnzahl); ++platz) {
        SNotenDaten& daten = m_aSpieler[platz];
        // (Without anybody named, those of another report stay, and are looked up.)
        daten.m_pSpieler =
            gemeldet.empty() ? Finde<CSpieler>(daten.m_iSpielerId) : gemeldet[m_au16Gemeldet[platz]].spieler;
        // Every run walks on from the tendency that the last one left him.
        daten.m_fTendenz = daten.m_pSpieler->GetNotenTendenz();
    }
    return dieselben;
}

bool CSpielberechnungNoten::FuegeEingewechselteHinzu(const std::vector<SGemeldet>& gemeldet) {
    const auto anzahl = static_cast<std::size_t>(m_iAnzahl);
    const auto& ereignisse = m_pBericht->AlleEreignisse();
    if (m_uGezaehlt > ereignisse.size()) return false;
    // A player rated at two places, one brought back on after he was taken off, leaves the list to be made anew: it
    // alone keeps which of his entries each place stands for.
    for (std::size_t platz = 1; platz < anzahl; ++platz)
        if (m_aiIds[platz - 1] == m_aiIds[platz]) return false;
    // The newcomers: everyone named who is not rated yet. Each must be found, named once, and not named by an event
    // counted while he was not rated, which a count from the first event would credit to him; everyone else named
    // must be rated already, once.
    std::array<const SGemeldet*, std::tuple_size_v<decltype(m_aSpieler)>> neue;
    std::size_t dazu = 0;
    for (const SGemeldet& g : gemeldet) {
        if (Platz(g.id) != anzahl) continue;
        if (!g.spieler || anzahl + dazu == m_aSpieler.size()) return false;
        for (std::size_t k = 0; k < dazu; ++k)
            if (neue[k]->id == g.id) return false;
        for (std::size_t i = 0; i < m_uGezaehlt; ++i)
            if (NenntSpieler(*ereignisse[i], g.id)) return false;
        neue[dazu++] = &g;
    }
    if (gemeldet.size() != anzahl + dazu) return false;
    // Each goes to his place in ID order, the later ones a place on.
    for (const SGemeldet* g : std::span(neue).first(dazu)) {
        auto platz = static_cast<std::size_t>(m_iAnzahl);
        while (platz > 0 && m_aiIds[platz - 1] > g->id) {
            m_aSpieler[platz] = m_aSpieler[platz - 1];
            m_aiIds[platz] = m_aiIds[platz - 1];
            --platz;
        }
        ::new (static_cast<void*>(&m_aSpieler[platz])) SNotenDaten{.m_iSpielerId = g->id,
                                                                   .m_pSpieler = g->spieler,
                                                                   .m_iSeite = g->seite,
                                                                   .m_iEingewechselt = g->minute,
                                                                   .m_i8IdRest = static_cast<std::int8_t>(g->id % 20)};
        m_aiIds[platz] = g->id;
        ++m_iAnzahl;
    }
    m_au8PlatzNachId.fill(kNiemandsPlatz);
    for (std::size_t platz = 0; platz < static_cast<std::size_t>(m_iAnzahl); ++platz)
        if (std::uint8_t& ort = m_au8PlatzNachId[static_cast<std::uint32_t>(m_aiIds[platz]) % m_au8PlatzNachId.size()];
            ort == kNiemandsPlatz)
            ort = static_cast<std::uint8_t>(platz);
    // Where each now stands in the list, as a list made anew keeps it.
    for (std::size_t i = 0; i < gemeldet.size(); ++i)
        m_au16Gemeldet[Platz(gemeldet[i].id)] = static_cast<std::uint16_t>(i);
    return true;
}

// Asked for every player of every event and for everyone on the pitch each run: worked into its callers.
[[gnu::always_inline]] inline std::size_t CSpielberechnungNoten::Platz(int spielerId) const {
    const auto anzahl = static_cast<std::size_t>(m_iAnzahl);
    if (anzahl == 0) return anzahl;
    // Most IDs have the place of their remainder to themselves.
    if (const std::uint8_t platz = m_au8PlatzNachId[static_cast<std::uint32_t>(spielerId) % m_au8PlatzNachId.size()];
        platz < anzahl && m_aiIds[platz] == spielerId)
        return platz;
    // The others by a search without branches: the players of one event after another follow no order that a
    // prediction of branches could learn. `basis` ends before or at the first ID not below his.
    std::size_t basis = 0;
    for (std::size_t laenge = anzahl; laenge > 1;) {
        const std::size_t haelfte = laenge / 2;
        basis = m_aiIds[basis + haelfte] < spielerId ? basis + haelfte : basis;
        laenge -= haelfte;
    }
    basis += m_aiIds[basis] < spielerId;
    return basis == anzahl || m_aiIds[basis] != spielerId ? anzahl : basis;
}

SNotenDaten& CSpielberechnungNoten::Daten(int spielerId) {
    const std::size_t platz = Platz(spielerId);
    if (platz == static_cast<std::size_t>(m_iAnzahl)) return m_Niemand;
    SNotenDaten& daten = m_aSpieler[platz];
    daten.m_bNeueTaten = true;
    return daten;
}

void CSpielberechnungNoten::ZaehleLeerlauf(SNotenDaten& daten) const {
    // Five minutes at a time while the minute lies more than five beyond the last counted: as many as fit. Whether
    // any are due differs from player to player without a pattern, so none are counted rather than branched past.
    const bool faellig = (daten.m_iAusgewechselt == -1) & (m_iMinute > daten.m_u8LetzteAktion + 5);
    const int strecken = OhneSprung(faellig, (m_iMinute - daten.m_u8LetzteAktion - 1) / 5, 0);
    daten.m_u8Leerlauf = static_cast<std::uint8_t>(daten.m_u8Leerlauf + strecken);
    daten.m_u8LetzteAktion = static_cast<std::uint8_t>(daten.m_u8LetzteAktion + 5 * strecken);
}

SNotenDaten& CSpielberechnungNoten::Aktion(int spielerId) {
    SNotenDaten& daten = Daten(spielerId);
    ZaehleLeerlauf(daten);
    daten.m_u8LetzteAktion = static_cast<std::uint8_t>(m_iMinute);
    return daten;
}

void CSpielberechnungNoten::LasseTendenzenWandern() {
    // Stretch by stretch, as the events were counted: a player takes part in each one that began before he left.
    const std::span spieler = std::span(m_aSpieler).first(m_iAnzahl);
    constexpr std::size_t kPlaetze = std::tuple_size_v<decltype(m_aSpieler)>;
    // The rows are filled before they are read, each as far as it is used: no clearing of them all each run.
    std::array<int, kPlaetze> bis;
    std::size_t anzahl = 0;
    for (std::size_t i = 0; i < spieler.size(); ++i) {
        const SNotenDaten& daten = spieler[i];
        bis[i] = daten.m_iAusgewechselt == -1 ? m_iSchritte : std::clamp(daten.m_iSchritteBisAus, 0, m_iSchritte);
        anzahl += static_cast<std::size_t>(bis[i]);
    }
    // A draw of 0, 1 or 2 for each step of the walk, in its order, taken from the generator at once. Up to
    // `kUeberhang` more can be read, never used, by the last stretch's last group. The walk grows with every run:
    // room for the steps of a whole match with extra time is made once.
    if (m_viWuerfe.size() < anzahl + kUeberhang) {
        m_viWuerfe.reserve(std::max(anzahl + kUeberhang, kPlaetze * kStreckenEinesSpiels + kUeberhang));
        m_viWuerfe.resize(anzahl + kUeberhang);
    }
    GetRandom()->Modulo(3, std::span(m_viWuerfe).first(anzahl));

    // Those who take part in a stretch, in their order, with their tendencies side by side; whoever has left drops
    // out of the rows and takes his tendency with him.
    std::array<float, kPlaetze + kUeberhang> tendenz;
    std::array<std::size_t, kPlaetze> wer;
    std::size_t aktiv = 0;
    int naechsterAbgang = m_iSchritte;
    for (std::size_t i = 0; i < spieler.size(); ++i) {
        if (bis[i] == 0) continue;
        wer[aktiv] = i;
        tendenz[aktiv++] = spieler[i].m_fTendenz;
        naechsterAbgang = std::min(naechsterAbgang, bis[i]);
    }
    // What the last group reads beyond the row: steps of nobody, never kept.
    std::fill_n(tendenz.begin() + static_cast<std::ptrdiff_t>(aktiv), kUeberhang, 0.0f);
    const SWeg weg{spieler, bis.data(),      wer.data(),  tendenz.data(),
                   aktiv,   naechsterAbgang, m_iSchritte, m_viWuerfe.data()};
#if SPIELKERN_NOTEN_ACHT
    if (AchtAufEinmal()) return WandereAcht(weg);
#endif
    WandereVier(weg);
}

void CSpielberechnungNoten::ZaehleAbschluss(SNotenDaten& daten, const CSpielEreignis& ereignis, bool tor) {
    ++m_aiChancen[&daten == &m_Niemand ? m_pBericht->GetSeite(ereignis.m_iTeamId) == 1 : daten.m_iSeite];
    if (tor) {
        const int vorsprung = (ereignis.m_u8StandHeim - ereignis.m_u8StandGast) * (daten.m_iSeite == 0 ? 1 : -1);
        ++daten.m_au8Tore[std::abs(vorsprung) <= 1 ? 1 - vorsprung : 3];
    } else if (ereignis.m_eTyp != SpielEreignisse_e::Strafstoss) {
        ++daten.m_u8Fehlversuche;
    }
}

void CSpielberechnungNoten::WerteTorchance(const CSpielTorchance& chance) {
    ZaehleAbschluss(Aktion(chance.m_iSchuetzeId), chance, chance.IstTor());
    if (chance.m_u8Flags & CSpielTorchance::Glanzparade) ++Daten(chance.m_iTorwartId).m_u8Paraden;
    SNotenDaten& vorbereiter = Aktion(chance.m_iVorbereiterId);
    ++(chance.IstTor() ? vorbereiter.m_u8Vorlagen : vorbereiter.m_u8FehlversucheZweiter);
}

void CSpielberechnungNoten::WerteKleineTorchance(const CSpielKleineTorChance& chance) {
    ++Aktion(chance.m_iSchuetzeId).m_u8KleineChancen;
    ++Aktion(chance.m_iVorbereiterId).m_u8KleineChancenZweiter;
}

void CSpielberechnungNoten::WerteElfmeter(const CSpielerElfmeter& elfmeter) {
    if (elfmeter.m_eElfmeterTyp == ElfmeterTyp::Gehalten) ++Daten(elfmeter.m_iTorwartId).m_u8ElfmeterGehalten;
    ++Daten(elfmeter.m_aiSchiessen[CSpielerElfmeter::Verursacher]).m_u8ElfmeterVerursacht;
    SNotenDaten& schuetze = Aktion(elfmeter.m_iSchuetzeId);
    if (IstEinsVon(elfmeter.m_eElfmeterTyp, ElfmeterTyp::Verschossen, ElfmeterTyp::Gehalten))
        ++schuetze.m_u8ElfmeterVerschossen;
    ZaehleAbschluss(schuetze, elfmeter, elfmeter.m_bTor);
}

void CSpielberechnungNoten::WerteKarte(const CSpielerKarte& karte) {
    SNotenDaten& daten = Daten(karte.m_iSpielerId);
    daten.m_u8Gelb += karte.m_eKarteTyp == KartenTyp::Gelb;
    daten.m_u8GelbRot += karte.m_eKarteTyp == KartenTyp::GelbRot;
    daten.m_u8Rot += karte.m_eKarteTyp == KartenTyp::Rot;
}

void CSpielberechnungNoten::WerteEreignis(const CSpielEreignis& ereignis) {
    switch (ereignis.m_eTyp) {
    case SpielEreignisse_e::Torchance: return WerteTorchance(static_cast<const CSpielTorchance&>(ereignis));
    case SpielEreignisse_e::KleineTorchance:
        return WerteKleineTorchance(static_cast<const CSpielKleineTorChance&>(ereignis));
    case SpielEreignisse_e::Strafstoss: return WerteElfmeter(static_cast<const CSpielerElfmeter&>(ereignis));
    case SpielEreignisse_e::Karte: return WerteKarte(static_cast<const CSpielerKarte&>(ereignis));
    case SpielEreignisse_e::Auswechslung: {
        SNotenDaten& daten = Daten(static_cast<const CSpielerAuswechslung&>(ereignis).m_iSpielerRausId);
        ZaehleLeerlauf(daten);
        if (daten.m_iAusgewechselt == -1) daten.m_iSchritteBisAus = m_iSchritte;
        daten.m_iAusgewechselt = m_iMinute;
        return;
    }
    default: return;
    }
}

int CSpielberechnungNoten::Punkte(const SNotenDaten& d) const {
    // His own deeds are kept (`Berechnen`); the team's chances and goals and his idleness are this run's.
    const SMassstab& massstab = *d.m_pMassstab;
    const int gegner = 1 - d.m_iSeite;
    const int team = m_aaiTeamchancen[d.m_iSeite][massstab.teamchancen] + m_aiTore[gegner] * massstab.gegentor;
    return d.m_iEigenePunkte + team + d.m_u8Leerlauf * massstab.leerlauf;
}

CSpielberechnungNoten::CSpielberechnungNoten() {
    // The kept lists come as the last match left them; the draws' room is filled before each read.
    for (std::vector<SGemeldet>& gemeldet : m_vGemeldet) gemeldet.clear();
    m_vEinwechslungen.clear();
}

void CSpielberechnungNoten::Vergiss() { m_pBericht = nullptr; }

void CSpielberechnungNoten::ZaehleNeueEreignisse() {
    const auto& ereignisse = m_pBericht->AlleEreignisse();
    for (; m_uGezaehlt < ereignisse.size(); ++m_uGezaehlt) {
        const CSpielEreignis& ereignis = *ereignisse[m_uGezaehlt];
        m_iMinute = ereignis.m_u8Minute;
        // A stretch is passed once an event comes after its end.
        m_iSchritte = std::max(m_iSchritte, (m_iMinute - 1) / 5);
        WerteEreignis(ereignis);
    }
}

void CSpielberechnungNoten::Berechnen(const CSpielbericht& bericht, CNotentafel& noten,
                                      const CSpielberechnungLogik& logik) {
    const bool andererBericht = std::exchange(m_pBericht, &bericht) != &bericht;
    if (andererBericht) {
        for (std::vector<SGemeldet>& gemeldet : m_vGemeldet) gemeldet.clear();
        m_bGemeldetGemacht = false;
        m_vEinwechslungen.clear();
        m_uWechselGelesen = 0;
        m_pWechselLetztes = nullptr;
        m_iWechselMinute = 0;
    }
    // Events are only ever added, so the counts of the earlier ones hold while the players are the same.
    if (!SammleSpieler() || andererBericht || m_uGezaehlt > bericht.AlleEreignisse().size()) {
        for (SNotenDaten& daten : std::span(m_aSpieler).first(m_iAnzahl)) {
            const int id = daten.m_iSpielerId, seite = daten.m_iSeite, eingewechselt = daten.m_iEingewechselt;
            CSpieler* const spieler = daten.m_pSpieler;
            const float tendenz = daten.m_fTendenz;
            const std::int8_t rest = daten.m_i8IdRest;
            // Made anew where it lies: a record built on the stack and copied in reads back in wide words what was
            // just written in narrow ones, which stalls.
            ::new (static_cast<void*>(&daten)) SNotenDaten{.m_iSpielerId = id,
                                                           .m_pSpieler = spieler,
                                                           .m_iSeite = seite,
                                                           .m_iEingewechselt = eingewechselt,
                                                           .m_fTendenz = tendenz,
                                                           .m_i8IdRest = rest};
        }
        ::new (static_cast<void*>(&m_Niemand)) SNotenDaten{};
        m_aiChancen = {};
        m_iMinute = m_iSchritte = 0;
        m_uGezaehlt = 0;
    }
    m_aiTore = {bericht.GetToreTeam1(), bericht.GetToreTeam2()};
    m_iBerichtRest = bericht.GetId() % 20;
    ZaehleNeueEreignisse();
    LasseTendenzenWandern();
    // The players' measures follow one another without a pattern: each side's shares are worked out for all of them
    // once, and each player's is looked up.
    for (int seite : {0, 1}) m_aaiTeamchancen[seite] = PunkteTeamchancen(m_aiChancen[seite], m_aiChancen[1 - seite]);
    // What the other side's chances and goals take from a defender and a goalkeeper is the same for all of a side.
    for (int seite : {0, 1}) {
        const int gegnerische = m_aiChancen[1 - seite];
        if (gegnerische == 0) continue;
        SGegentreffer& gegentreffer = m_aGegentreffer[seite];
        gegentreffer.quote = static_cast<float>(m_aiTore[1 - seite]) / static_cast<float>(gegnerische);
        gegentreffer.torwartAbzug = (1 - gegentreffer.quote) / static_cast<float>(std::max(4 - gegnerische, 1));
    }

    // Who is rated, with what his grade reads, in ID order.
    SNotenReihen reihen;
    std::array<std::uint8_t, SNotenReihen::kPlaetze> benotet;
    std::size_t anzahl = 0;
    for (std::size_t platz = 0; platz < static_cast<std::size_t>(m_iAnzahl); ++platz) {
        SNotenDaten& daten = m_aSpieler[platz];
        const int ende = daten.m_iAusgewechselt == -1 ? bericht.GetMinute() : daten.m_iAusgewechselt;
        if (ende - daten.m_iEingewechselt < 30) continue;
        // His team part is read once for his measure and his grade. A midfielder's measure depends on his place in
        // the line-up.
        const MannschaftsteilTyp teil = daten.m_pSpieler->GetMannschaftsteil();
        if (const SMassstab* massstab = &MassstabFuer(*daten.m_pSpieler, teil);
            daten.m_bNeueTaten || massstab != daten.m_pMassstab) {
            daten.m_pMassstab = massstab;
            daten.m_iEigenePunkte = EigenePunkte(daten, *massstab);
            daten.m_bNeueTaten = false;
        }
        // The idleness up to the last event is this run's alone.
        const std::uint8_t leerlauf = daten.m_u8Leerlauf, letzteAktion = daten.m_u8LetzteAktion;
        ZaehleLeerlauf(daten);
        reihen.punkte[anzahl] = Punkte(daten);
        daten.m_u8Leerlauf = leerlauf;
        daten.m_u8LetzteAktion = letzteAktion;
        const int seite = daten.m_iSeite;
        reihen.tendenz[anzahl] = daten.m_fTendenz;
        reihen.torwart[anzahl] = -static_cast<std::int32_t>(teil == MannschaftsteilTyp::Torwart);
        reihen.abwehr[anzahl] = -static_cast<std::int32_t>(teil == MannschaftsteilTyp::Abwehr);
        reihen.tore[anzahl] = daten.m_au8Tore[0] + daten.m_au8Tore[1] + daten.m_au8Tore[2] + daten.m_au8Tore[3];
        reihen.vorlagen[anzahl] = daten.m_u8Vorlagen;
        reihen.fehlversuche[anzahl] = daten.m_u8Fehlversuche + daten.m_u8FehlversucheZweiter;
        reihen.eigene[anzahl] = m_aiChancen[seite];
        reihen.gegnerische[anzahl] = m_aiChancen[1 - seite];
        reihen.quote[anzahl] = m_aGegentreffer[seite].quote;
        reihen.torwartAbzug[anzahl] = m_aGegentreffer[seite].torwartAbzug;
        // The very worst grade is rare: a player is open to it in one match out of twenty.
        reihen.schlechteste[anzahl] = daten.m_i8IdRest == m_iBerichtRest ? 6.0f : 5.5f;
        benotet[anzahl++] = static_cast<std::uint8_t>(platz);
    }
    // Their grades, a group at a time; each player's points use up his tendency.
    for (std::size_t k = anzahl; k % SNotenReihen::kBreite != 0; ++k) reihen.Leeren(k);
    for (std::size_t k = 0; k < anzahl; k += SNotenReihen::kBreite)
        if (!BenoteVier(reihen, k))
            for (std::size_t i = k; i < k + SNotenReihen::kBreite; ++i) Benote(reihen, i);

    // Only those on the pitch keep a grade: the places of the first of them, as many as both elevens and two more,
    // are marked once a run that rates anybody, each ID at every place that holds it.
    std::array<bool, std::tuple_size_v<decltype(m_aSpieler)>> spieltNoch{};
    std::size_t auf = 0;
    if (anzahl > 0)
        for (const std::vector<SSpielerSpieldaten>& seite : logik.GetDaten().m_setSpieler)
            for (const SSpielerSpieldaten& s : seite) {
                if (auf == 2 * IAufstellung::kElf + 2) break;
                ++auf;
                for (std::size_t platz = Platz(s.m_iSpielerId);
                     platz < static_cast<std::size_t>(m_iAnzahl) && m_aiIds[platz] == s.m_iSpielerId; ++platz)
                    spieltNoch[platz] = true;
            }
    // The grades are written in ID order, so each one is looked for first just after the last one; the grade's use
    // of the tendency is read anew from the player by the next run.
    CNotentafel::const_iterator ab = noten.begin();
    for (std::size_t k = 0; k < anzahl; ++k) {
        SNotenDaten& daten = m_aSpieler[benotet[k]];
        daten.m_fTendenz = reihen.tendenz[k];
        if (spieltNoch[benotet[k]]) {
            const auto eintrag = noten.try_emplace(ab, daten.m_iSpielerId);
            eintrag->second = static_cast<std::uint16_t>(reihen.note[k]);
            ab = std::next(eintrag);
        }
    }
    for (SNotenDaten& daten : std::span(m_aSpieler).first(m_iAnzahl))
        daten.m_pSpieler->SetNotenTendenz(daten.m_fTendenz);
}
