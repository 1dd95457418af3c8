/*
 * Decides which card, warning or injury, if any, strikes one of the two sides in a match minute,
 * and plays the offside trap. PruefeZwischenfaelle asks its checks in turn until one reports a
 * hit; a hit picks a player by weighted draw, then a reason, and writes events to m_pSpielbericht.
 * Cards mostly pass through VerbucheKarte, where the referee may misjudge them before they count
 * and where sendings-off, penalties and chances follow. Sides are 0 and 1, so 1 - seite is the
 * opponent. The state carried between minutes is the report itself and m_aiKartenMinute, which
 * holds a planned red card for each side.
 */
#include "match/SpielberechnungLogik.h"

#include "foundation/Arbeitslisten.h"
#include "match/Aufstellung.h"
#include "match/GewichteteAuswahl.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "people/Verletzung.h"
#include "teams/Team.h"

using namespace NSpielberechnung;
using Logik = CSpielberechnungLogik;
using enum Verstoss_e;

namespace {

using Gruende = CGewichteteAuswahl<Verstoss_e>;

/// The players of a side who have had a card, and everybody who has been warned.
struct SSuenderListen {
    std::vector<int> mitKarte, verwarnt;
};

/// Shifts the weights if the player has the trait.
bool Verschiebe(Gruende& gruende, const SSpielerSpieldaten* spieler, int eigenschaft,
                std::initializer_list<Gruende::Eintrag> aenderungen) {
    // The result tells whether the trait is present, not whether a weight moved. Callers chain on
    // it, so the first matching trait shifts the weights and later ones are not asked.
    if (!spieler->m_pSpieler->HatEigenschaft(eigenschaft)) return false;
    for (const auto& [grund, gewicht] : aenderungen) gruende.Erhoehen(grund, gewicht);
    return true;
}

} // namespace

// Weighted draw among the outfield players of a side, with null as the selection's fallback, which
// callers must check. The base weight comes from the role: a rough, already warned player of role
// 1 weighs 16 * 2 * 2 = 64, a calm, unwarned one of role 3 just 6. ohneKarte leaves out everyone
// who has had a card.
Logik::Spieler Logik::WaehleSuenderSpieler(int seite, bool ohneKarte) const {
    static constexpr int kGewicht[] = {0, 16, 10, 6};
    // The side's cards and everybody's warnings so far, read in one walk of the match each. Asked for in many
    // minutes of every match: the lists keep their room.
    const TArbeitslisten<SSuenderListen> listen;
    auto& mitKarte = listen->mitKarte;
    auto& verwarnt = listen->verwarnt;
    // The lists are reused, so entries of an earlier call must go first. Without ohneKarte,
    // mitKarte stays empty and the test in the loop below bars nobody but the goalkeeper.
    mitKarte.clear();
    verwarnt.clear();
    if (ohneKarte)
        m_pSpielbericht->FuerJedes<CSpielerKarte>([&](const auto& k) { mitKarte.push_back(k.m_iSpielerId); }, seite);
    m_pSpielbericht->FuerJedes<CSpielerVerwarnung>([&](const auto& v) { verwarnt.push_back(v.m_iSpielerId); });
    // At most the eleven on the pitch.
    CGewichteteAuswahl<Spieler, IAufstellung::kElf> auswahl(nullptr);
    for (const auto& s : m_Daten.m_setSpieler[seite]) {
        if (s.m_iRolle == MannschaftsteilTyp::Torwart || Enthaelt(mitKarte, s.m_iSpielerId)) continue;
        // Either trait doubles the weight once; having both does not quadruple it.
        const bool rau =
            s.m_pSpieler->HatEigenschaft(Eigenschaft::Treter) || s.m_pSpieler->HatEigenschaft(Eigenschaft::Hitzkopf);
        auswahl.Hinzufuegen(&s,
                            kGewicht[Zahl(s.m_iRolle)] * (rau ? 2 : 1) * (Enthaelt(verwarnt, s.m_iSpielerId) ? 2 : 1));
    }
    return auswahl.Waehle();
}

Logik::Spieler Logik::WaehleSpielerMitEigenschaft4(int seite) {
    std::vector<Spieler> wahl;
    for (const auto& s : m_Daten.m_setSpieler[seite])
        if (s.m_pSpieler->HatEigenschaft(Eigenschaft::Hitzkopf)) wahl.push_back(&s);
    // Each hothead is equally likely. Wuerfel(n) serves as an index from 0 to n - 1, so the empty
    // list has to be caught before the draw.
    return wahl.empty() ? nullptr : wahl[Wuerfel(wahl.size())];
}

// Reason for a straight red. The table row is the offender's role and its columns must stay in the
// order of kGruende. At most one trait changes the weights, asked in the order below: a hothead of
// role 1 who is no Fuehrungsspieler goes from 830 to 827 for GrobesFoulspiel and from 30 to 33 for
// Taetlichkeit.
Verstoss_e Logik::WaehleFoulgrund(Spieler suender) {
    constexpr Verstoss_e kGruende[] = {Beleidigung,        GrobesFoulspiel,          Notbremse,           Taetlichkeit,
                                       HandspielVorDemTor, AngriffAufSchiedsrichter, GrobeUnsportlichkeit};
    constexpr int kGewichte[4][7] = {{20, 840, 120, 30, 0, 0, 10},
                                     {20, 830, 100, 30, 10, 0, 10},
                                     {20, 940, 30, 0, 0, 0, 10},
                                     {20, 930, 30, 0, 0, 10, 10}};
    Gruende g(Keiner);
    for (std::size_t i = 0; i < std::size(kGruende); ++i)
        g.Hinzufuegen(kGruende[i], kGewichte[Zahl(suender->m_iRolle)][i]);
    if (!Verschiebe(g, suender, Eigenschaft::Fuehrungsspieler,
                    {{AngriffAufSchiedsrichter, -1}, {Beleidigung, -2}, {Verstoss::Foulspiel, 3}}) &&
        !Verschiebe(g, suender, Eigenschaft::Hitzkopf, {{GrobesFoulspiel, -3}, {Taetlichkeit, 3}}))
        Verschiebe(g, suender, Eigenschaft::Skandalnudel,
                   {{GrobesFoulspiel, -5}, {AngriffAufSchiedsrichter, 1}, {GrobeUnsportlichkeit, 4}});
    return g.Waehle();
}

// Reason for a yellow or second yellow, built like WaehleFoulgrund with one row per role and at
// most one trait shift. The rows add up to different totals (897, 1010, 970, 955), so a weight can
// be compared only within its own row.
Verstoss_e Logik::WaehleKartengrund(Spieler suender) const {
    // Inside these methods the bare name Foulspiel finds the member function, not the enumerator,
    // hence the qualified name and this short alias.
    constexpr Verstoss_e kFoul = Verstoss::Foulspiel;
    constexpr Verstoss_e kGruende[] = {Meckern,  Zeitspiel,       TaktischesFoul, Halten, Handspiel,
                                       Torjubel, Unsportlichkeit, Schwalbe,       kFoul,  Spielverzoegerung};
    constexpr int kGewichte[4][10] = {{40, 40, 0, 0, 0, 0, 20, 0, 797, 0},
                                      {20, 10, 70, 20, 20, 3, 10, 0, 850, 7},
                                      {40, 20, 40, 10, 10, 3, 20, 10, 810, 7},
                                      {70, 20, 20, 0, 10, 3, 20, 40, 767, 5}};
    Gruende g(Keiner);
    for (std::size_t i = 0; i < std::size(kGruende); ++i)
        g.Hinzufuegen(kGruende[i], kGewichte[Zahl(suender->m_iRolle)][i]);
    if (!Verschiebe(g, suender, Eigenschaft::Fuehrungsspieler, {{Unsportlichkeit, -2}, {kFoul, 2}}) &&
        !Verschiebe(g, suender, Eigenschaft::Treter, {{TaktischesFoul, -3}, {Handspiel, -1}, {kFoul, 4}}) &&
        !Verschiebe(g, suender, Eigenschaft::Hitzkopf, {{TaktischesFoul, -2}, {Handspiel, -4}, {Meckern, 6}}))
        Verschiebe(g, suender, Eigenschaft::Skandalnudel, {{kFoul, -4}, {Unsportlichkeit, 4}});
    // Zeitspiel stays possible only from minute 70 on, and only while GetSiegerId names the
    // offender's own team.
    if (m_u8Minute < 70 || m_pSpielbericht->GetSiegerId() != TeamId(suender->m_iSeite)) g.Entfernen(Zeitspiel);
    return g.Waehle();
}

// Only fills in the card. Nothing counts until the caller hands it to VerbucheKarte or adds it to
// the report itself.
CSpielerKarte Logik::NeueKarte(Spieler suender, Verstoss grund, KartenTyp typ) const {
    CSpielerKarte karte;
    karte.m_iTeamId = TeamId(suender->m_iSeite);
    karte.m_iSpielerId = suender->m_iSpielerId;
    karte.Grund(grund);
    karte.KarteTyp(typ);
    return karte;
}

void Logik::AddFehlentscheidung(int teamId, Fehlentscheidungsart art, Verstoss richtig, Verstoss gegeben) {
    CSpielFehlentscheidung fehler;
    fehler.m_iTeamId = teamId;
    // The order is fixed: kind of error, correct offence, offence given. Each is narrowed to one
    // byte, so the enumerators must stay below 256.
    fehler.m_au8Werte = {static_cast<std::uint8_t>(art), static_cast<std::uint8_t>(richtig),
                         static_cast<std::uint8_t>(gegeben)};
    m_pSpielbericht->AddEreignis(&fehler);
}

void Logik::AddVerwarnung(int teamId, int spielerId) {
    CSpielerVerwarnung verwarnung;
    verwarnung.m_iTeamId = teamId;
    verwarnung.m_iSpielerId = spielerId;
    m_pSpielbericht->AddEreignis(&verwarnung);
}

[[gnu::always_inline]] inline bool Logik::PruefeGeplanteKarte(int seite) {
    // -1 stands for no planned card. The entry is cleared before GibKarte runs, so a plan is used
    // up even if no hothead is found; in that case the result is false and the minute's other
    // checks still run.
    if (m_aiKartenMinute[seite] != m_u8Minute) return false;
    m_aiKartenMinute[seite] = -1;
    return GibKarte(seite, Taetlichkeit, KartenTyp::Rot, true);
}

[[gnu::always_inline]] inline bool Logik::PruefeFoulspiel(int seite) {
    // Tempers rise with every five minutes.
    static constexpr int kHitze[] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 8, 8, 8, 19, 19, 19};
    // Asked before the minute test, so this effect can bring a foul even in the first ten minutes.
    if (HatGeheimeffekt(seite, Geheimeffekt::Treter) && Zufall(15) == 0) return Foulspiel(seite);
    // Also guards the division below: the first two entries of kHitze, for minutes 1 to 10, are
    // zero.
    if (m_u8Minute <= 10) return false;
    int teiler = m_Daten.m_aTeam[seite].m_iFoulTeiler;
    // A smaller divisor makes a foul likelier. With a base of 5000, minute 11 gives 500000 / 18 =
    // 27777 and minute 90 gives 500000 / 342 = 1461. After minute 90 the table has no entry and
    // the base is used as it is.
    if (m_u8Minute <= 90) teiler = teiler * 100 / (kHitze[(m_u8Minute - 1) / 5] * 18);
    // Zero switches fouls off, and integer division can lead there: a base of 3 in minute 90 gives
    // 300 / 342 = 0.
    return teiler > 0 && Wuerfel(teiler) == 0 && Foulspiel(seite);
}

bool Logik::Foulspiel(int seite) {
    const Spieler suender = WaehleSuenderSpieler(seite, false);
    if (!suender) return false;
    CSpielerKarte karte = NeueKarte(suender, WaehleFoulgrund(suender), KartenTyp::Rot);
    return VerbucheKarte(karte);
}

[[gnu::always_inline]] inline bool Logik::PruefeKarte(int seite) {
    // A divisor of 1 makes the draw below certain to hit, even for a side whose own divisor is
    // zero.
    const int teiler = HatGeheimeffekt(seite, Geheimeffekt::Kartensammler) && Zufall(16) == 0
                           ? 1
                           : m_Daten.m_aTeam[seite].m_iKartenTeiler;
    return teiler > 0 && Wuerfel(teiler) == 0 && Karte(seite);
}

// Books a yellow for a fresh offender or, in one case of 25, a second yellow for somebody already
// in the side's card list. If that player has no match data, suender stays null and the ordinary
// choice takes over, with a plain yellow.
bool Logik::Karte(int seite) {
    Spieler suender = nullptr;
    if (Wuerfel(25) == 0) {
        std::vector<CSpielerKarte> karten;
        m_pSpielbericht->GetKarten(&karten, seite);
        if (!karten.empty()) suender = FindeSpielerSpieldaten(karten[Wuerfel(karten.size())].m_iSpielerId);
    }
    const KartenTyp typ = suender ? KartenTyp::GelbRot : KartenTyp::Gelb;
    if (!suender) suender = WaehleSuenderSpieler(seite, true);
    if (!suender) return false;
    CSpielerKarte karte = NeueKarte(suender, WaehleKartengrund(suender), typ);
    VerbucheKarte(karte);
    // VerbucheKarte takes the card by reference and may have changed its type or reason, so this
    // looks at the final values: a yellow that became a second yellow provokes nobody. Its result
    // is not used; the minute counts as taken either way.
    if (karte.KarteTyp() == KartenTyp::Gelb && karte.Grund() == Verstoss::Foulspiel) {
        // Very rarely the other side takes revenge.
        if (m_Daten.m_aTeam[1 - seite].m_bEigenschaft4 && Wuerfel(10000) == 0)
            m_aiKartenMinute[1 - seite] = m_u8Minute + 1 + Wuerfel(5);
        if (Wuerfel(10000) == 0) GibKarte(1 - seite, Keiner, KartenTyp::Keine, false);
    }
    return true;
}

// Keine and Keiner ask for a draw. The type has to be settled first, because the reason is drawn
// from a different list for red than for other cards. A drawn type is red for 80 to 99, one time
// in five.
bool Logik::GibKarte(int seite, Verstoss grund, KartenTyp typ, bool hitzkopf) {
    if (typ == KartenTyp::Keine) typ = Wuerfel(100) >= 80 ? KartenTyp::Rot : KartenTyp::Gelb;
    if (grund == Keiner)
        grund =
            (typ == KartenTyp::Rot ? Gruende(Keiner, {{Taetlichkeit, 65},
                                                      {AngriffAufSchiedsrichter, 2},
                                                      {GrobeUnsportlichkeit, 20},
                                                      {Beleidigung, 13}})
                                   : Gruende(Keiner, {{Meckern, 40}, {Verstoss::Foulspiel, 40}, {Unsportlichkeit, 20}}))
                .Waehle();
    const Spieler torwart = GetTorwartSpieldaten(seite);
    const Spieler suender =
        hitzkopf ? WaehleSpielerMitEigenschaft4(seite)
                 : WaehleZufallsSpieldaten(seite, MannschaftsteilTyp::Keiner, torwart ? torwart->m_iSpielerId : -1);
    // The hothead choice does not look at positions, so a goalkeeper can come out of it and is
    // turned away here.
    if (!suender || suender->m_iSpielerteil == MannschaftsteilTyp::Torwart) return false;
    CSpielerKarte karte = NeueKarte(suender, grund, typ);
    return VerbucheKarte(karte);
}

[[gnu::always_inline]] inline bool Logik::PruefeVerwarnung(int seite) {
    const Spieler suender = Wuerfel(60) == 0 ? WaehleSuenderSpieler(seite, true) : nullptr;
    if (!suender) return false;
    // A second warning becomes a yellow, written straight to the report: no referee error, no
    // penalty or chance follows. The check for an earlier yellow can be left out, since the
    // offender was picked among players without a card.
    if (m_pSpielbericht->IstVerwarnt(suender->m_iSpielerId)) {
        CSpielerKarte karte = NeueKarte(suender, Verstoss::Foulspiel, KartenTyp::Gelb);
        m_pSpielbericht->AddEreignis(&karte);
    } else {
        AddVerwarnung(TeamId(seite), suender->m_iSpielerId);
    }
    return true;
}

// True means that no card is to be booked. False means go on, but perhaps with a card that was
// changed here to a milder reason and yellow. With a base of 200, 200 of 10001 draws go wrong,
// about 2 percent; a base of 0 rules errors out.
bool Logik::IrrtSichSchiedsrichter(CSpielerKarte& karte) {
    const Verstoss grund = karte.Grund();
    if (Wuerfel(10001) >= m_Daten.m_iFehlentscheidungsbasis || grund == Keiner) return false;
    // These two are let go without any entry in the report.
    if (grund == Torjubel || grund == Schwalbe) return true;
    // What the referee takes the offence for. Keiner means he only warns, as with a plain foul.
    // HandspielVorDemTor turns into Handspiel, which also costs the opponent the penalty in
    // VerbucheKarte.
    const Verstoss milder = grund == HandspielVorDemTor                             ? Handspiel
                            : IstEinsVon(grund, GrobeUnsportlichkeit, Taetlichkeit) ? Unsportlichkeit
                            : IstEinsVon(grund, GrobesFoulspiel, Notbremse)         ? Verstoss::Foulspiel
                            : grund == Beleidigung                                  ? Meckern
                                                                                    : Keiner;
    AddFehlentscheidung(karte.m_iTeamId,
                        milder == Keiner ? Fehlentscheidungsart::NurErmahnt : Fehlentscheidungsart::FalscheKarte, grund,
                        milder);
    if (milder == Keiner) {
        AddVerwarnung(karte.m_iTeamId, karte.m_iSpielerId);
        return true;
    }
    karte.Grund(milder);
    karte.KarteTyp(KartenTyp::Gelb);
    return false;
}

bool Logik::VerbucheKarte(CSpielerKarte& karte) {
    const Spieler suender = FindeSpielerSpieldaten(karte.m_iSpielerId);
    if (IrrtSichSchiedsrichter(karte) || !suender) return false;
    const int gegner = 1 - suender->m_iSeite;
    // Must follow the referee's error, so that a red reduced to yellow still becomes a second
    // yellow for a booked player, and must precede AddEreignis, so that the new card does not
    // count as the earlier one.
    if (karte.KarteTyp() == KartenTyp::Gelb && m_pSpielbericht->HatGelbeKarte(karte.m_iSpielerId))
        karte.KarteTyp(KartenTyp::GelbRot);
    m_pSpielbericht->AddEreignis(&karte);
    if (karte.IstPlatzverweis()) {
        // No substitute is named, so the side goes on a man short. The opponent's side was worked
        // out above; suender is not read again after this change.
        FuehreWechselAus(karte.KarteTyp() == KartenTyp::Rot ? WechselGrund_e::Rot : WechselGrund_e::GelbRot,
                         karte.m_iSpielerId, -1, -1);
        if (m_u8Minute <= 15) AddAtmosphaere(Atmosphaerenart::FrueherPlatzverweis);
    }
    if (karte.Grund() == HandspielVorDemTor)
        Elfmeter(gegner, nullptr, false, true);
    else if (Wuerfel(100) < 20 &&
             IstEinsVon(karte.Grund(), TaktischesFoul, Halten, Handspiel, Unsportlichkeit, GrobeUnsportlichkeit,
                        Verstoss::Foulspiel, GrobesFoulspiel, Taetlichkeit, Notbremse))
        Torchance(nullptr, false, WaehleChancenart(gegner), gegner);
    return true;
}

// Returns -1 for no injury, otherwise a severity from 0 to 5. The threshold out of 10000 starts at
// 15 + 5 * einsatz, scaled by the configured factor; an einsatz outside 0 to 4 gives 0, and then
// not even the forced roll of 0 injures anyone.
[[gnu::always_inline]] inline int Logik::WuerfleVerletzung(int einsatz, int seite) {
    int wurf = Wuerfel(10000);
    int schwelle = einsatz >= 0 && einsatz <= 4 ? Mal(15 + 5 * einsatz, m_Konstanten.m_fVerletzungsfaktor) : 0;
    // Bad turf raises the threshold by a quarter, very bad turf by half. Multiplying before
    // dividing matters in whole numbers: 25 becomes 125 / 4 = 31 or 150 / 4 = 37.
    if (const int rasen = m_pSpielbericht->GetRasenzustand(); rasen < 76)
        schwelle = schwelle * (rasen < 51 ? 6 : 5) / 4;
    if (HatGeheimeffekt(seite, Geheimeffekt::Pechvogel) && Zufall(16) == 0) wurf = 0;
    if (wurf >= schwelle) return -1;
    const int schwere = Wuerfel(100);
    // Each limit passed adds one, so a roll of 83 passes 15, 60 and 80 and gives 3. Severities 0
    // to 5 come up in 16, 45, 20, 5, 5 and 9 of 100 cases.
    return (schwere > 15) + (schwere > 60) + (schwere > 80) + (schwere > 85) + (schwere > 90);
}

Logik::Spieler Logik::WaehleVerletzten(int seite) {
    // Players already in injury status 2 or 3 are tried first, each with 33 percent, and the first
    // hit ends the search, so earlier ids have the better chance. Ids without match data are
    // skipped.
    for (int id : m_apTeam[seite]->SpielerIds())
        if (const Spieler s = FindeSpielerSpieldaten(id);
            s && (s->m_pSpieler->IstVerletzungStatus2() || s->m_pSpieler->IstVerletzungStatus3()) && Wuerfel(100) < 33)
            return s;
    // The draw of three relies on the two values after Abwehr being the other outfield parts.
    return Wuerfel(100) < 6
               ? GetTorwartSpieldaten(seite)
               : WaehleAusTeil(seite, static_cast<MannschaftsteilTyp>(Zahl(MannschaftsteilTyp::Abwehr) + Wuerfel(3)));
}

[[gnu::always_inline]] inline bool Logik::PruefeVerletzung(int seite) {
    // The risk comes from the opponent's einsatz, not from that of the side that may lose a
    // player.
    const int schwere = WuerfleVerletzung(Taktik(1 - seite).m_iEinsatz, seite);
    return schwere != -1 && Verletze(seite, schwere);
}

bool Logik::Verletze(int seite, int schwere) {
    const int typ = CVerletzung::WaehleTyp(CVerletzung::kJedeArt, schwere, true);
    const Spieler gewaehlt = typ == -1 ? nullptr : WaehleVerletzten(seite);
    if (!gewaehlt) return false;
    // A copy, because Verletzung can book a card and with it change the line-up before the injured
    // player's id and position are needed below.
    const SSpielerSpieldaten opfer = *gewaehlt;
    Verletzung(opfer, typ);
    // Only a side without a user gets its substitute picked here. Otherwise, or when no change is
    // left, -1 is passed on.
    const bool ersetzen = !m_Daten.GetUserDerSeite(seite) && m_pSpielbericht->KannWechseln(seite);
    FuehreWechselAus(WechselGrund_e::Verletzung, opfer.m_iSpielerId,
                     ersetzen ? m_apTeam[seite]->GetAufstellungObjekt()->WaehleErsatzspieler(opfer.m_iSpielerteil) : -1,
                     -1);
    return true;
}

void Logik::Verletzung(SSpielerSpieldaten opfer, int typ) {
    constexpr int kOhneGegenspieler[] = {5, 8, 9, 10, 25, 26, 30, 31, 40, 44, 52, 56};
    CSpielerVerletzung verletzung;
    verletzung.m_iTeamId = TeamId(opfer.m_iSeite);
    verletzung.m_aiWerte[CSpielerVerletzung::Verletzter] = opfer.m_iSpielerId;
    verletzung.Verletzung(static_cast<Verletzungs_e>(typ));
    opfer.m_pSpieler->Verletzen(typ, 0, true);
    // Ending an earlier injury can start a crisis of form: the day forms kept through the match start afresh.
    if (m_pTagesform) {
        // Destroys the old object before the new one is built; assignment alone would have both
        // alive for a moment.
        m_pTagesform.reset();
        m_pTagesform = std::make_unique<CTagesformMerker>();
        m_abStaerkeAktuell = {};
    }
    // For types outside the list, an opponent is to blame in 80 of 100 cases, booked players
    // included. Otherwise the injury has no culprit.
    if (const Spieler suender = !Enthaelt(kOhneGegenspieler, typ) && Wuerfel(100) < 80
                                    ? WaehleSuenderSpieler(1 - opfer.m_iSeite, false)
                                    : nullptr) {
        verletzung.m_aiWerte[CSpielerVerletzung::Verursacher] = suender->m_iSpielerId;
        // With a culprit found, 30 percent lead to a card and a fifth of those start as red, so 6
        // percent in all. VerbucheKarte may still change or drop it.
        if (Wuerfel(100) < 30) {
            CSpielerKarte karte =
                NeueKarte(suender, Verstoss::Foulspiel, Wuerfel(100) < 20 ? KartenTyp::Rot : KartenTyp::Gelb);
            VerbucheKarte(karte);
        }
    }
    // Added last, once the culprit is known, so a card for the foul stands before the injury in
    // the report.
    m_pSpielbericht->AddEreignis(&verletzung);
}

bool Logik::PruefeZwischenfaelle(int s) {
    // Every minute of every match asks all of these, and most find nothing: their quiet paths run here, in one piece.
    const int o = 1 - s;
    // The revenge planned for the side that acts first ends the minute when its time comes, whether or not a hothead
    // is left on the pitch to take it.
    if (m_aiKartenMinute[s] == m_u8Minute) {
        m_aiKartenMinute[s] = -1;
        GibKarte(s, Taetlichkeit, KartenTyp::Rot, true);
        return true;
    }
    // The order is a ranking: the first true ends the minute and s comes before o in each pair.
    // False does not mean that nothing happened, as a red from PruefeFoulspiel that the referee
    // turns into a warning leaves its entries and the later checks still run.
    return PruefeGeplanteKarte(o) || PruefeFoulspiel(s) || PruefeFoulspiel(o) || PruefeKarte(s) || PruefeKarte(o) ||
           PruefeVerwarnung(s) || PruefeVerwarnung(o) || PruefeVerletzung(s) || PruefeVerletzung(o);
}

// seite is the defending side; true means the attack was stopped. A defensive value of 600 gives a
// limit of 300, so the trap works in about 30 percent of cases.
bool Logik::VersucheAbseitsfalle(int seite) {
    if (Wuerfel(1001) >= static_cast<int>(m_apTeam[seite]->GetDefensivwert()) / 2) return false;
    const int kompetenz = m_Daten.m_iSchiedsrichterKompetenz,
              uebersehen = 50 - 4 * kompetenz - 6 * m_Daten.m_iLigaKlasse;
    // With competence 5 and league class 2 the flag is missed in 50 - 20 - 12 = 18 percent of
    // cases. At zero or below, every offside is seen.
    if (uebersehen <= 0 || Wuerfel(100) >= uebersehen) {
        Abseitsfalle(seite, true);
        return true;
    }
    AddFehlentscheidung(TeamId(1 - seite), Fehlentscheidungsart::AbseitsUebersehen);
    // The same figures give 8 * 10 - 30 = 50 of 1000 for an attack out of the missed offside. The
    // result stays false even when that attack has been played.
    if (Wuerfel(1000) < (13 - kompetenz) * 10 - 15 * m_Daten.m_iLigaKlasse) Angriff(1 - seite);
    return false;
}

// Names the player involved: an opponent caught offside if the trap worked, one of the side's own
// players if it failed. The first table row is for failure.
void Logik::Abseitsfalle(int seite, bool erfolgreich) {
    constexpr int kGewicht[2][4] = {{0, 5, 1, 0}, {0, 0, 1, 4}};
    const int betroffen = erfolgreich ? 1 - seite : seite;
    CGewichteteAuswahl<Spieler, IAufstellung::kElf> auswahl(nullptr);
    // Less Spielintelligenz means more weight: with 70, a role 3 opponent weighs 4 * 30 = 120 in a
    // successful trap, and with 100 nothing.
    for (const auto& s : m_Daten.m_setSpieler[betroffen])
        auswahl.Hinzufuegen(&s, kGewicht[erfolgreich][Zahl(s.m_iRolle)] *
                                    (100 - s.m_pSpieler->GetFaehigkeit(Faehigkeit::Spielintelligenz)));
    Spieler spieler = auswahl.Waehle();
    // Covers a draw without a result, for instance when nobody of a weighted role is on the pitch.
    // If this finds no one either, the event carries -1.
    if (!spieler) spieler = WaehleZufallsSpieldaten(betroffen);
    CAbseitsfalle falle;
    falle.m_iTeamId = TeamId(seite);
    falle.m_iGegnerId = TeamId(1 - seite);
    falle.m_iSpielerId = spieler ? spieler->m_iSpielerId : -1;
    falle.m_bErfolgreich = erfolgreich;
    m_pSpielbericht->AddEreignis(&falle);
}
