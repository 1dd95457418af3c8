#pragma once

#include "match/GewichteteAuswahl.h"
#include "match/SpielberechnungData.h"
#include "match/SpielberechnungWechsel.h"
#include "match/aftermatch/SpielberechnungNoten.h"
#include "spielkern/SpielEreignisse.h"
#include "spielkern/StandardSituation.h"

#include <memory>
#include <optional>
#include <vector>

/// The constants of a match's computation.
struct SSpielKonstanten {
    /// Scales the thresholds of an injury.
    static constexpr float m_fVerletzungsfaktor = 0.42f;
    /// Above this strength ratio the home advantage shrinks.
    static constexpr float m_fHeimdaempfungAb = 1.2f;
    /// A ratio of strengths is kept within these.
    static constexpr float m_fVerhaeltnisMax = 1.4f;
    static constexpr float m_fVerhaeltnisMin = 0.7f;
    /// How fast the cap of the attack against the defence grows.
    static constexpr float m_fAbwehrdeckelZuwachs = 0.2f;
    /// The base and the multiplier of the attack and defence values of a breakthrough.
    static constexpr int m_iDurchbruchSockel = 6;
    static constexpr int m_iDurchbruchFaktor = 58;
    /// The attack counts a third, the defence a quarter in the overall match strength.
    static constexpr int m_iSturmTeiler = 3;
    static constexpr int m_iAbwehrTeiler = 4;
    /// The chance rate per player before the strengths act.
    static constexpr int m_iChancenBasis = 6;
    /// The away and the home factor start from these per cent.
    static constexpr int m_iAuswaertsBasis = 75;
    static constexpr int m_iHeimBasis = 105;
    /// How the chances spread over the nine stretches of ten minutes.
    static constexpr std::array<int, 9> m_aiSegmentGewicht{8, 10, 10, 10, 12, 11, 12, 12, 15};
    static constexpr int m_iMinutenGewichtSumme = 100;

    /// The share of the defence's strength that a superior attack can bring to bear. It grows in an uneven match.
    float m_fAbwehrdeckel = 0.57f;
};

class CSpieler;
class CTagesformMerker;
template <bool Liest>
class TArchiv;
using CSchreiber = TArchiv<false>;
using CLeser = TArchiv<true>;

/// Whether a substitution may be made, and why not.
enum class WechselErgebnis : std::int32_t {
    Erlaubt = 0,
    ZuVieleSpieler = 1,
    ZuVieleAmateure = 3
};

/// Computes one match, minute by minute, into its report. Side 0 is the home side.
class CSpielberechnungLogik final {
public:
    CSpielberechnungLogik() = default;
    ~CSpielberechnungLogik();
    CSpielberechnungLogik(const CSpielberechnungLogik&) = delete;
    CSpielberechnungLogik& operator=(const CSpielberechnungLogik&) = delete;

    /// The line-ups must have been chosen and entered in the report. A quick computation has no cards or injuries.
    void Init(CSpielbericht* bericht, bool schnell);
    /// A minute, a break or one kick of the shoot-out. True when the match is over.
    bool Schritt();
    /// `Init`, then all steps without a pause.
    void BerechneKomplett(CSpielbericht* bericht, bool schnell = false);
    /// No live minute has been announced yet: the matches of a game that is loaded or begun announce their next
    /// minute whatever the game before them announced last.
    static void VergissGesendeteMinute();
    /// The minute that the matches' steps stand on as last announced, -1 before any: a game saved among the steps
    /// of its live matches keeps it, so that a loaded one announces no minute that was already announced.
    static int GetGesendeteMinute();
    static void SetGesendeteMinute(int minute);

    /// The final whistle has gone (after extra time and a shoot-out, if any).
    bool IstBeendet() const { return m_bBeendet; }
    /// A paused match takes no step.
    bool IstPause() const { return m_bPause; }
    /// Between the whistle that ends the first half and the kick-off of the second.
    bool IstHalbzeit() const { return m_ePhase == Phase::Halbzeitpause || m_ePhase == Phase::Wiederanpfiff; }
    void SetPause(bool pause) { m_bPause = pause; }
    /// The report the match is written into.
    CSpielbericht* GetSpielbericht() const { return m_pSpielbericht; }
    /// The sides' players and team figures as the computation sees them.
    const CSpielberechnungData& GetDaten() const { return m_Daten; }
    /// The minute of play; it stands still in stoppage time.
    int GetMinute() const { return m_u8Minute; }
    /// Scales the crowd's mood.
    int GetStimmungsprozent() const { return m_iStimmungsprozent; }
    void SetStimmungsprozent(int prozent) { m_iStimmungsprozent = prozent; }

    /// By side or team ID; null for neither.
    CTeam* GetTeam(int seite) const;
    CTeam* GetGegner(int seite) const;
    /// A player's match figures, null for one who is not in the match.
    const SSpielerSpieldaten* FindeSpielerSpieldaten(int spielerId) const {
        return m_Daten.FindeSpielerSpieldaten(spielerId);
    }
    /// From 1 (a far stronger team) to 5 (a far weaker one), by the strengths of both elevens.
    static std::uint8_t Staerkeklasse(const CTeam* team, float staerke, float gegnerstaerke);
    /// Eleven less the team's sendings-off.
    int SpielerAufDemPlatz(const CTeam* team) const;

    /// The side a player stands for in this match: the side whose pitch or eleven holds him, else the one whose bench
    /// holds him; -1 for neither. With `kader`, a player on no pitch and no bench (one taken off earlier) is of the
    /// side whose squad holds him.
    int SeiteDesSpielers(int spielerId, bool kader) const;
    /// Whether the player stands on this match's pitch for that team.
    bool SpieltFuer(int spielerId, int teamId) const;
    /// Only checks a substitution. -1 means that nobody leaves.
    WechselErgebnis Wechsel(int rausId, int reinId);
    /// Whether a first team's eleven would hold more players on amateur contracts than its limit allows were `rein`
    /// to come on for `rausId` (-1: for nobody). The limit holds for every change made to a first team in a match.
    static bool ZuVieleAmateure(const CTeam& team, int rausId, const CSpieler& rein);
    /// Either player may be -1; without one who leaves, `platz` says where the other comes on, from the side's bench.
    /// The side that was evaluated again, or -1 when nothing changed. Without `auswerten` the side is only named, and
    /// the caller evaluates it.
    int FuehreWechselAus(NSpielberechnung::WechselGrund_e grund, int rausId, int reinId, int platz,
                         bool auswerten = true);
    /// Takes in what the managers have changed.
    void AktualisiereUserTeams();
    /// A live match between two of its minutes, in a savegame: all that its next minutes go on from. What the engine
    /// keeps only to spare work (the choices made for the attacks, the takers' lists, the mood read so far and the
    /// ratings counted so far) is made again from that when it is next wanted. Reading fails the load as corrupt
    /// where the record names no player, team or report of the loaded world, more than an eleven on a side, or a
    /// team part, place or phase that no match has; `bericht` is the match's report.
    void SchreibeZustand(CSchreiber& a);
    void LiesZustand(CLeser& a, CSpielbericht* bericht);

    /// A chance rate in a minute of play: in normal time weighed by its stretch of ten minutes, in extra time as it
    /// stands. Each step is rounded to a float in turn: the rate times the weight, times nine, by the weights' sum.
    static float GewichteteRate(float rate, int minute) {
        if (minute > 90) return rate;
        return rate * static_cast<float>(SSpielKonstanten::m_aiSegmentGewicht[(minute - 1) / 10]) * 9 /
               SSpielKonstanten::m_iMinutenGewichtSumme;
    }
    /// The chance rate of the away side from its rate before the venue, with `anteil` per cent of the crowd its own
    /// supporters: the rate times the away factor.
    static float Auswaertsrate(float rate, int anteil) {
        return rate * (static_cast<float>(2 * anteil + SSpielKonstanten::m_iAuswaertsBasis) * 0.01f);
    }
    /// A home factor where the home side is stronger by `verhaeltnis`: above the damping bound it loses what the ratio
    /// exceeds the bound by.
    static float GedaempfterHeimfaktor(float faktor, float verhaeltnis) {
        return verhaeltnis > SSpielKonstanten::m_fHeimdaempfungAb
                   ? faktor + SSpielKonstanten::m_fHeimdaempfungAb - verhaeltnis
                   : faktor;
    }
    /// The attack and the defence that a breakthrough sets against each other, before the draws. The attack of a side
    /// short of a full eleven of `spieler` loses an eleventh for each one missing; a superior attack against more than
    /// two defenders brings at most `deckel` of the defence to bear.
    static std::pair<float, float> Durchbruchwerte(float sturm, int spieler, int stuermer, float abwehr, float torwart,
                                                   int verteidiger, float deckel);

    /// Who gave away a penalty awarded with the card that is the report's last event: the injured player when an
    /// injury came just before the card, else the booked player.
    static int VerursacherNachKarte(const CSpielbericht& bericht);

    /// Evaluates a side's eleven again and recomputes both chance rates. Without `wiegen` only the rates, for an eleven
    /// that has not changed since it was last evaluated.
    void AktualisiereSeite(int seite, bool wiegen = true);

private:
    /// What reading a record gives the world besides the engine, the players' grade tendencies and the managers'
    /// tactics: kept aside until the whole record has passed its checks, so that a record refused leaves the world as
    /// it was.
    struct SWeltteil;
    template <class Archiv>
    void Zustand(Archiv& a, SWeltteil* welt = nullptr);

    enum class Phase {
        Angehalten = 0,
        ErsteHalbzeit = 2,
        Halbzeitpause,
        Wiederanpfiff,
        ZweiteHalbzeit,
        Nachspielzeit,
        Entscheidung,
        PauseVorVerlaengerung,
        ErsteVerlaengerung,
        EndeErsteVerlaengerung,
        PauseInVerlaengerung,
        ZweiteVerlaengerung,
        EndeVerlaengerung,
        Elfmeterschiessen,
        Abpfiff,
    };
    enum class Chance {
        Keine,
        Angriff,
        Elfmeter
    };
    /// What a manager's hidden mode does to his side.
    enum class Geheimeffekt {
        Gluecksschuetze = 0,
        Kartensammler = 1,
        KeineElfmeter = 4,
        KeineAngriffe = 5,
        Treter = 6,
        Pechvogel = 7
    };
    using Spieler = const SSpielerSpieldaten*;
    using Chancenart = NSpielberechnung::Chancenart;
    using Angriffsart = NSpielberechnung::Angriffsart;
    using Verstoss = NSpielberechnung::Verstoss_e;

    int Wuerfel(std::uint32_t seiten) { return m_Daten.m_Zufall.Modulo(seiten); }
    int TeamId(int seite) const;
    const CTaktik& Taktik(int seite) const { return m_Daten.m_aTeam[seite].m_Taktik; }
    bool HatGeheimeffekt(int seite, Geheimeffekt effekt) const {
        return (m_au8Geheimeffekte[seite] >> Zahl(effekt) & 1) != 0;
    }
    Spieler GetTorwartSpieldaten(int seite) const;
    /// One of the side's players in that team part (`Keiner`: in any), or null.
    Spieler WaehleZufallsSpieldaten(int seite, MannschaftsteilTyp teil = MannschaftsteilTyp::Keiner,
                                    int ausgenommenId = -1);
    /// The same, but any player of the side when the part has none.
    Spieler WaehleAusTeil(int seite, MannschaftsteilTyp teil, int ausgenommenId = -1);
    /// A hothead of the side, or null.
    Spieler WaehleSpielerMitEigenschaft4(int seite);
    static Spieler ErsterKandidat(const STeamSpieldaten::Kandidaten& liste, bool auchTorwart, int ausgenommenId = -1);

    // Set-up and phases
    void LeseGeheimeffekte();
    /// Each eleven weighed as a whole, for the strength classes; nobody is weighed when both sides have a manager,
    /// whose classes come from their tactics. A weighing counts each eleven's players into `aufgestellt`; -1 where
    /// nobody was counted.
    std::array<float, 2> WiegeElfen(std::array<int, 2>* aufgestellt = nullptr);
    void BestimmeStaerkeklassen(const std::array<float, 2>& staerke);
    void SendeErsatzbankMails() const;
    bool IstLive() const;
    void Gottmodus();
    void FuehrePhaseAus();
    void SpieleAbschnitt(int letzteMinute, int nachspielwuerfel, Phase danach);
    void BeendeAbschnitt(Phase danach);
    void Unterbrechung();
    void Entscheide();
    void BeginneElfmeterschiessen(int spielminute);
    void Abpfiff();
    /// After the final whistle of a live match: a player who played it out for his side though he left its squad, or
    /// was injured, suspended by his club or dropped out for some weeks, during it leaves its eleven.
    void RaeumeElfen() const;
    void LoescheMarkierungen() const;

    // One minute
    bool Minute();
    bool SpieleChance(int seite);
    bool PruefeZwischenfaelle(int zuerst);
    /// `aufgestellt` may give each side's players in its eleven, as just counted; -1 for not counted.
    bool GenugSpieler(const std::array<int, 2>& aufgestellt = {-1, -1});
    void PruefeDrangphase(int seite);
    void AktualisiereBallbesitz();
    void AktualisiereStimmung();
    void SetzeStimmung(int stimmung);
    /// What the events so far say about the home crowd's mood.
    struct SStimmungslage {
        const CSpielbericht* bericht = nullptr;
        /// The events read so far.
        std::size_t gelesen = 0;
        int chancen = 0, tore = 0, letzteChance = 0;
        bool elfmeter = false, platzverweis = false, taetlichkeit = false, fehlentscheidung = false;
    };
    /// The side's chance rate in this minute, as the stretch of the match weighs it.
    float Minutenrate(int seite) const { return GewichteteRate(m_afChancenrate[seite], m_u8Minute); }
    Chance Chancenentscheidung(int seite);
    void BerechneChancenraten();
    float BerechneChancenrate(int seite, float staerke, float gegnerstaerke, bool heim) const;
    void Kommentiere();
    void KommentiereRuhigePhase(int ruhigeMinuten);
    void KommentiereDruckphase();
    void AddAtmosphaere(NSpielberechnung::Atmosphaerenart art, int wert1 = -1, int wert2 = -1);

    // Attacks
    bool Angriff(int seite);
    bool Durchbruch(Spieler schuetze);
    int DaempfeFuehrung(int seite, int angriff) const;
    bool Torchance(Spieler schuetze, bool torwartPrueft, Chancenart art, int seite, bool tor = false);
    void Torschuss(int seite, bool torwartPrueft, NSpielberechnung::CSpielTorchance& chance);
    /// A set piece of the side, or a bribed referee's gift once his minute has come. Most minutes bring neither: the
    /// draw that says so is made here.
    bool PruefeStandard(int seite) {
        if (const int bestochen = m_Daten.m_aTeam[seite].m_iBestechungsMinute;
            bestochen != -1 && bestochen <= m_u8Minute)
            return BestochenerStandard(seite);
        return static_cast<float>(Wuerfel(251)) < Minutenrate(seite) && Standard(seite);
    }
    bool BestochenerStandard(int seite);
    /// The set piece after the draw that allows one.
    bool Standard(int seite);
    /// The weighted choices of a chance's kind and of the way a shot or a header comes about. They depend only on the
    /// side's attack settings, and are made again whenever those differ from the ones they were made for.
    struct SAngriffswahl {
        bool gemacht = false;
        std::array<int, 4> einstellung{};
        CGewichteteAuswahl<int> chancenart{0}, schuss{0}, kopfball{0};
    };
    const SAngriffswahl& Angriffswahl(int seite) const;
    Chancenart WaehleChancenart(int seite) const;
    static std::uint8_t WaehleChancenwert2(Chancenart art);
    Angriffsart WaehleAngriffsart(int seite, Chancenart art) const;
    Spieler WaehleChancenSpieler(int seite, Chancenart art);
    Spieler WaehleSchuetze(int seite, Chancenart art);
    /// The side's team parts weighed as takers of a chance of that kind (but a free kick or a penalty), and its
    /// players of a team part (`Keiner`: all) weighed as takers of a shot or, without `schuss`, of a header; each
    /// made when first asked after an evaluation of the side.
    const STeamSpieldaten::Teilwahl& Teilwahl(int seite, Chancenart art);
    const STeamSpieldaten::Schuetzenwahl& Schuetzenwahl(int seite, bool schuss, MannschaftsteilTyp teil);
    Spieler GetStandardschuetze(int seite, StandardArt art, bool schuetzen, int ausgenommenId = -1) const;
    int WaehleVorbereiter(int variante, Spieler schuetze, int seite, Angriffsart art);
    static MannschaftsteilTyp WaehleTorchancenwert2(Angriffsart art);
    bool SchussseiteBit(Chancenart art, Spieler schuetze);

    // Penalties
    bool Elfmeter(int seite, Spieler schuetze, bool elfmeterschiessen, bool nachKarte);
    bool BenenneFoulDesElfmeters(int seite, int schuetzeId, NSpielberechnung::CSpielerElfmeter& elfmeter);
    bool ElfmeterTrifft(Spieler schuetze);
    bool ElfmeterschiessenSchritt();
    void SortiereElfmeterschuetzen(int seite);
    static bool ElfmeterReihenfolge(const SSpielerSpieldaten& a, const SSpielerSpieldaten& b);

    // Fouls, cards, injuries and offside
    bool PruefeGeplanteKarte(int seite);
    bool PruefeFoulspiel(int seite);
    bool PruefeKarte(int seite);
    bool PruefeVerwarnung(int seite);
    bool PruefeVerletzung(int seite);
    /// A player of the side is hurt, that badly, if one can be found.
    bool Verletze(int seite, int schwere);
    /// Only a side that plays the offside trap springs it.
    bool PruefeAbseitsfalle(int seite) { return Taktik(seite).m_bAbseitsfalle && VersucheAbseitsfalle(seite); }
    bool VersucheAbseitsfalle(int seite);
    bool Foulspiel(int seite);
    bool Karte(int seite);
    bool GibKarte(int seite, Verstoss grund, NSpielberechnung::KartenTyp typ, bool hitzkopf);
    NSpielberechnung::CSpielerKarte NeueKarte(Spieler suender, Verstoss grund, NSpielberechnung::KartenTyp typ) const;
    bool VerbucheKarte(NSpielberechnung::CSpielerKarte& karte);
    bool IrrtSichSchiedsrichter(NSpielberechnung::CSpielerKarte& karte);
    void AddFehlentscheidung(int teamId, NSpielberechnung::Fehlentscheidungsart art,
                             Verstoss richtig = Verstoss::Keiner, Verstoss gegeben = Verstoss::Keiner);
    void AddVerwarnung(int teamId, int spielerId);
    Spieler WaehleSuenderSpieler(int seite, bool ohneKarte) const;
    static Verstoss WaehleFoulgrund(Spieler suender);
    Verstoss WaehleKartengrund(Spieler suender) const;
    int WuerfleVerletzung(int einsatz, int seite);
    Spieler WaehleVerletzten(int seite);
    void Verletzung(SSpielerSpieldaten opfer, int typ);
    void Abseitsfalle(int seite, bool erfolgreich);

    // Substitutions
    bool PruefeGeplanteWechsel(int minute, bool halbzeit) {
        const bool heim = m_Wechsel.PruefeGeplanteWechsel(0, minute, halbzeit);
        return m_Wechsel.PruefeGeplanteWechsel(1, minute, halbzeit) || heim;
    }
    /// Which sides were evaluated on the way and are still as evaluated: the eleven of each, and the other side's
    /// count of its team parts that an evaluation reads, are as they were then.
    using Gewogen = std::array<bool, 2>;
    /// `Wechsel`; a side marked in `gewogen` only has its chance rates recomputed, as evaluating it again would give
    /// the same. Every side evaluated here is marked, and the other side's mark is cleared.
    WechselErgebnis PruefeWechsel(int rausId, int reinId, Gewogen& gewogen);
    /// The sides it evaluated, as `PruefeWechsel` marks them.
    Gewogen AktualisiereLeerePositionen(int seite);

    /// What the managers can change of the sides between two minutes and an evaluation reads: each side's tactic, its
    /// mark, its eleven on their places, its marking pairs, and the motivation and talk values of its eleven.
    using SManagerstand = std::vector<std::int32_t>;
    SManagerstand Managerstand() const;

    SSpielKonstanten m_Konstanten;
    CSpielberechnungData m_Daten;
    CSpielberechnungWechsel m_Wechsel;
    CSpielberechnungNoten m_Noten;
    CSpielbericht* m_pSpielbericht = nullptr;
    /// The minute of play; it stands still during stoppage time.
    std::uint8_t m_u8Minute = 1;
    /// The minute that a live match shows; it runs on.
    std::uint8_t m_u8Spielminute = 1;
    std::uint8_t m_u8Minutenschritt = 1;
    std::uint8_t m_u8Nachspielzeit = 0;
    /// Chances per thousand minutes.
    std::array<float, 2> m_afChancenrate{};
    std::array<CTeam*, 2> m_apTeam{};
    /// The strength of each eleven at its last evaluation.
    std::array<float, 2> m_afAufstellungsstaerke{};
    /// The entry above is the eleven's strength now: it was weighed under the day forms kept through the match
    /// (`m_pTagesform`), and the eleven has not changed since. Cleared by every substitution and sending-off
    /// (`FuehreWechselAus`) and when the kept day forms start afresh; set by each weighing under them.
    std::array<bool, 2> m_abStaerkeAktuell{};
    std::array<std::uint8_t, 2> m_au8Staerkeklasse{};
    std::array<std::uint8_t, 2> m_au8Geheimeffekte{};
    std::array<bool, 2> m_abDrangphase{};
    /// When a player of the side will take revenge and be sent off; -1 for never.
    std::array<int, 2> m_aiKartenMinute{-1, -1};
    bool m_bSchnellrechnung = false;
    bool m_bBeendet = false;
    bool m_bPause = false;
    Phase m_ePhase = Phase::ErsteHalbzeit;
    Phase m_eNachPhase = Phase::Halbzeitpause;
    /// How strongly a side eases off, after how many goals, and at what lead.
    std::array<float, 3> m_afZufallsfaktor{};
    float m_fStaerkeverhaeltnis = 1;
    int m_iBallbesitzSaldo = 0;
    std::array<int, 2> m_aiAbschlussgewicht{1, 1};
    bool m_bElfmeterschiessenNeu = true;
    std::array<int, 2> m_aiElfmeterSchuesse{};
    std::array<std::size_t, 2> m_aiNaechsterSchuetze{};
    std::array<int, 2> m_aiElfmeterTore{};
    std::array<std::vector<int>, 2> m_avElfmeterSchuetzen;
    int m_iStimmungsprozent = 100;
    /// A report's events are only ever appended during a match (a substitution completes the last one, which the mood
    /// does not read), so each minute reads only the new ones. Read again from the first when the report changes.
    SStimmungslage m_Stimmungslage;
    mutable std::array<SAngriffswahl, 2> m_aAngriffswahl;
    /// The managers' settings as the sides were last read for them; empty when not yet read.
    std::optional<SManagerstand> m_Managerstand;
    /// Lives from the kick-off to the final whistle of a match computed without a pause (see `BerechneKomplett`), and
    /// starts again after an injury.
    std::unique_ptr<CTagesformMerker> m_pTagesform;
};
