// Players, staff and officials, and the firms that sponsor them.

#include <algorithm>
#include <cmath>

#include "platform/Text.h"
#include "worlddb/Generator.h"

namespace NWeltDB {
namespace {

/// A place in a squad.
struct SKaderplatz {
    // Also selects the skill group in VerteileFaehigkeiten: 0 gets the goalkeeping skills 11 to
    // 18, the other values get the field skills 1 to 10. From 2 upwards a strong player may also
    // receive creativity in ErzeugeTeam.
    int mannschaftsteil;
    int profil;         ///< A row of kProfile; unused for goalkeepers.
    double gegenMittel; ///< Added to the team's strength.
};

/// What matters on a position: the weights of the skills 1 to 10.
constexpr std::array<std::array<double, 10>, 8> kProfile = {{
    {1.1, 1.6, 0.5, 0.2, 2.3, 1.9, 0.9, 0.8, 0.3, 0.4}, // centre back
    {1.6, 1.9, 1.1, 0.2, 2.3, 0.5, 0.4, 0.9, 0.3, 0.8}, // full back
    {0.4, 1.6, 2.3, 0.2, 1.9, 0.8, 1.1, 0.9, 0.3, 0.5}, // holding midfielder
    {0.9, 0.4, 2.3, 0.5, 0.3, 0.2, 1.9, 1.1, 0.8, 1.6}, // central midfielder
    {1.9, 0.8, 2.3, 0.5, 0.3, 0.2, 1.1, 1.6, 0.4, 0.9}, // wide midfielder
    {0.9, 0.2, 2.3, 0.8, 0.3, 0.4, 1.9, 0.5, 1.6, 1.1}, // playmaker
    {1.6, 0.2, 1.1, 2.3, 0.3, 0.5, 0.9, 0.4, 1.9, 0.8}, // second striker
    {0.9, 0.3, 0.4, 1.9, 0.2, 1.6, 0.8, 0.5, 2.3, 1.1}, // centre forward
}};

/// The first eleven, then the bench. A second team leaves out the last four.
constexpr std::array<SKaderplatz, 22> kKader = {{
    {0, 0, 0.6},  {1, 1, 0.2},  {1, 1, 0.2},  {1, 0, 0.8},  {1, 0, 0.5},  {2, 2, 0.6},  {2, 4, 0.4},  {2, 4, 0.4},
    {3, 7, 1.2},  {2, 5, 1.2},  {3, 6, 0.6},  {0, 0, -1.0}, {1, 0, -0.5}, {1, 1, -0.8}, {2, 3, -0.2}, {2, 4, -0.8},
    {3, 7, -0.4}, {3, 6, -1.0}, {1, 0, -1.4}, {2, 2, -1.0}, {2, 3, -1.5}, {0, 0, -2.0},
}};
// Places below this index form the first eleven. The border decides the ages in ErzeugeTeam: 21 to
// 32 before it, 18 to 34 on the bench.
constexpr int kStammspieler = 11;

// Counts back in days from the first day of the game, at 1461 / 4 days to a year. For 21 years
// that is 30681 / 4 = 7670 days, then 2 to 360 more. So the person has reached that age on the
// first day but is not yet a year older; the minimum of 2 absorbs the rounding of leap days.
std::uint32_t Geburtstag(const SWeltbeschreibung& welt, int alter, CWuerfel& wuerfel) {
    return Starttag(welt) - alter * 1461 / 4 - wuerfel.Zwischen(2, 360);
}

// A template because players, staff, youth players and club legends are separate types that share
// these two name fields. It takes two draws from the caller's sequence, so a further draw here
// would shift what the caller draws afterwards.
template <class Datensatz>
void Benenne(Datensatz& person, const SWeltbeschreibung& welt, const SLand& land, CWuerfel& wuerfel) {
    // LiesLand has already refused a country whose pool is empty, so both lists hold at least one
    // name.
    const SDBNamen& namen = welt.namen.m_aPools[land.namenspool];
    person.m_wstrVorname = wuerfel.Aus(namen.m_vVornamen);
    person.m_wstrNachname = wuerfel.Aus(namen.m_vNachnamen);
}

void SetzeFaehigkeit(SDBSpieler& spieler, int faehigkeit, double wert) {
    // Two skills share a byte. Slot 5, for example, is byte 2, upper half: a value of 7.6 is
    // rounded to 8 and stored as 8 << 4. The limit of 14 keeps it within four bits. It is ORed in,
    // so a slot must still be zero; setting a skill twice would mix the two values.
    const int platz = SDBSpieler::kFaehigkeitPlatz[faehigkeit];
    spieler.m_au8Faehigkeiten[platz / 2] |= std::clamp(static_cast<int>(std::lround(wert)), 1, 14) << platz % 2 * 4;
}

/// The skills follow the position's weights, so that it is the player's best; their weighted mean is the strength.
void VerteileFaehigkeiten(SDBSpieler& spieler, const SKaderplatz& platz, double staerke, CWuerfel& wuerfel) {
    if (platz.mannschaftsteil == 0) {
        // The field skills of a goalkeeper stay untouched. The spread shrinks with the strength,
        // down to none at strength 1, so that weak goalkeepers are not drawn below the scale.
        for (int i = 11; i <= 18; ++i)
            SetzeFaehigkeit(spieler, i, staerke + wuerfel.Streuung(std::min(1.5, staerke - 1)));
        return;
    }
    // Each row of kProfile holds the same ten weights in another order. They add up to 10 and
    // their squares to 14.66, so the weights averaged by themselves give about 1.47. Subtracting
    // roughly that much keeps the weighted mean of the skills near the strength. A row with other
    // numbers would need another constant.
    constexpr double kMittleresGewicht = 1.45;
    // Strong players have a more marked profile. At strength 5 the slope is 2.0: a skill of weight
    // 2.3 gets 5 + 0.85 * 2 = 6.7 and one of weight 0.2 gets 2.5, both before the spread.
    const double steigung = std::clamp(staerke / 2.5, 1.2, 2.5);
    for (int i = 1; i <= 10; ++i) {
        const double gewicht = kProfile[platz.profil][i - 1];
        SetzeFaehigkeit(spieler, i, staerke + (gewicht - kMittleresGewicht) * steigung + wuerfel.Streuung(0.5));
    }
}

/// The stronger a team, the more of its players come from abroad.
const SLand& Herkunft(const SWeltbeschreibung& welt, const SLand& land, double staerke, CWuerfel& wuerfel) {
    // The chance in percent grows with the square of the team's strength: 10 at strength 5, 40 at
    // strength 10, and 0 at strength 1.
    if (!wuerfel.Chance(static_cast<int>(staerke * staerke / 2.5))) return land;
    // The draw covers all countries, the home country included. The result refers to the entry in
    // welt.laender itself, since ErzeugeTeam recognises a foreigner by comparing addresses; a copy
    // would make everyone foreign.
    const SLand& fremd = std::next(welt.laender.begin(), wuerfel.Unter(welt.laender.size()))->second;
    const double niveau = fremd.ligen.empty() ? fremd.freieStaerke.max : fremd.ligen[0].staerke.max;
    // A country may supply players to teams up to 5 points above its best clubs, depending on the
    // draw. With a level of 5 and a team of 9 the draw must be 4 or 5, otherwise the player is a
    // native after all.
    return niveau + wuerfel.Zwischen(1, 5) >= staerke ? fremd : land;
}

void WuerfleAussehen(SDBSpieler& spieler, const SLand& herkunft, CWuerfel& wuerfel) {
    int typ = 0;
    // Walks through the shares until the rest falls into one. With shares of 70, 20 and 10 a draw
    // of 85 leaves 15 after the first and stops at the second, type 1. The bound of 5 gives the
    // sixth type whatever remains, even if the shares add up to less than 100.
    for (int rest = wuerfel.Unter(100); typ < 5 && rest >= herkunft.aussehen[typ]; ++typ)
        rest -= herkunft.aussehen[typ];
    // The type is stored from 1 to 6 in the low three bits, the second draw above them.
    spieler.m_u32Aussehen = (typ + 1) | wuerfel.Unter(5) << 3;
    spieler.m_u32AussehenVariante = wuerfel.Unter(14);
    spieler.m_u8AussehenMerkmal2 = wuerfel.Chance(25) ? wuerfel.Zwischen(1, 4) : 0;
}

void WuerfleCharakter(SDBSpieler& spieler, int alter, CWuerfel& wuerfel) {
    spieler.m_u8Charakter = wuerfel.Zwischen(1, 3);
    spieler.m_u8Charakter |= wuerfel.Zwischen(1, 5) << 4;
    // ORed into the array that VerteileFaehigkeiten has filled before; an assignment would wipe
    // what the byte already holds.
    spieler.m_au8Faehigkeiten[0] |= wuerfel.Unter(3);
    if (wuerfel.Chance(20)) spieler.m_u8Eigenschaft1 = wuerfel.Zwischen(1, 14);
    if (alter <= 21 && wuerfel.Chance(8)) spieler.m_u8Ausnahmestaerken |= 0x80;
    // One step for three years: 1 at 18, 3 at 24 and 5 from 30 on. The other experiences are drawn
    // up to this value, the international one only up to about half of it.
    const int erfahrung = std::clamp((alter - 15) / 3, 1, 5);
    spieler.m_u8ErfahrungLiga = erfahrung;
    spieler.m_u8ErfahrungInternational = wuerfel.Zwischen(1, (erfahrung + 1) / 2);
    spieler.m_u8ErfahrungMeisterschaft = wuerfel.Zwischen(1, erfahrung);
    spieler.m_u8ErfahrungAbstieg = wuerfel.Zwischen(1, erfahrung);
    spieler.m_u8ErfahrungAufstieg = wuerfel.Zwischen(1, erfahrung);
}

/// A few second-division players are on loan from the top league, or have signed there for the next season.
void WuerfleVertrag(SDBSpieler& spieler, const SWeltbeschreibung& welt, const SLandplan& plan, bool zweitligist,
                    int alter, CWuerfel& wuerfel) {
    int laufzeit = wuerfel.Zwischen(1, alter >= 31 ? 2 : 4);
    // Nobody joined before the age of about 18: at 20 the draw goes back 0 to 2 years, and from 24
    // on at most 6.
    spieler.m_u32ImVereinSeit = Starttag(welt) - 365 * wuerfel.Unter(std::clamp(alter - 17, 1, 7));
    if (wuerfel.Chance(10)) spieler.m_u8VertragOption = wuerfel.Zwischen(1, 3);
    if (zweitligist && wuerfel.Chance(3)) {
        // Relies on the clubs of the top league standing first in the plan, as CLandplaner founds
        // them first.
        const int erstligist = plan.vereine[wuerfel.Unter(plan.Erstligisten())].key;
        // Up to 24 the player is on loan, from 25 to 27 he has signed for next season with one
        // year left here. Older ones keep the ordinary contract although the draw hit them.
        if (alter <= 24) {
            spieler.m_iLeihgeberKey = erstligist;
        } else if (alter <= 27) {
            spieler.m_iNaechstesTeamKey = TeamKey(erstligist, false);
            spieler.m_u32ImVereinSeit = 0;
            laufzeit = 1;
        }
    }
    // ErzeugeTeam has put the creativity into the bits from 3 upwards, so the term of at most 4 is
    // ORed into the low three.
    spieler.m_u8LaufzeitKreativitaet |= laufzeit;
}

// Builds a person without a key, which the caller assigns from the position in its list. The
// salary, the ages and the extra fields depend on art.
SLandEintrag ErzeugePerson(const SWeltbeschreibung& welt, const SLand& land, int art, int besitzer, int kompetenz,
                           CWuerfel& wuerfel) {
    SLandEintrag person;
    Benenne(person, welt, land, wuerfel);
    person.m_u8Art = art;
    person.m_u8LaenderTyp = land.typ;
    person.m_stZugehoerigkeit.m_iBesitzerKey = besitzer;
    person.m_u32Geburtstag =
        Geburtstag(welt, wuerfel.Zwischen(35, art == NPersonenArt::kSchiedsrichter ? 44 : 58), wuerfel);
    person.m_u32AngestelltSeit = Starttag(welt) - 365 * wuerfel.Unter(5);
    person.m_u8Kompetenz = std::clamp(kompetenz + wuerfel.Zwischen(-1, 2), 1, 12);
    person.m_u8Teamfaehigkeit = wuerfel.Unter(5);
    if (art == NPersonenArt::kManager) person.m_iGehalt = person.m_u8Kompetenz * person.m_u8Kompetenz * 2000;
    if (art == NPersonenArt::kPraesident) {
        person.m_au8Trainingskompetenz[7] = wuerfel.Unter(8);
        person.m_u8Privatvermoegen = wuerfel.Unter(5);
        person.m_wstrBeruf = wuerfel.Aus(welt.berufe);
    }
    if (art == NPersonenArt::kTrainer || art == NPersonenArt::kNationaltrainer) {
        // Based on the competence passed in, not on the one drawn above as for managers: 5 gives
        // 200,000.
        person.m_iGehalt = kompetenz * kompetenz * 8000;
        for (std::uint8_t& wert : person.m_au8Trainingskompetenz)
            wert = std::clamp(kompetenz + wuerfel.Zwischen(-2, 2), 1, 12);
        person.m_u8BevorzugtesSystem = wuerfel.Zwischen(1, 7);
        person.m_u8Philosophie = wuerfel.Unter(3);
        person.m_u8Ruf = wuerfel.Unter(13);
        person.m_u8Beliebtheit = wuerfel.Unter(3);
        person.m_u8Spielerkarriere = wuerfel.Unter(4);
        person.m_u8Meistertitel = kompetenz >= 8 ? wuerfel.Unter(3) : 0;
    }
    return person;
}

} // namespace

// Computes the key without building a team, from the same key functions ErzeugeTeam uses. Club 0
// is the strongest of the country's top league, so the result is one of its first eleven. The
// places refer to rows of kKader: platz 1 gives row 8, the centre forward. Reordering kKader means
// adapting this table.
int SpitzenspielerKey(const SWeltbeschreibung& welt, int platz) {
    // Pace, shooting power, accuracy, technique, heading, tackling and vision; then five goalkeeping skills.
    constexpr int kKaderplatz[12] = {6, 8, 10, 9, 3, 4, 9, 0, 0, 0, 0, 0};
    return SpielerKey(TeamKey(VereinKey(welt.spitzenlaender[platz], 0), false), kKaderplatz[platz]);
}

SDBTeam ErzeugeTeam(const SWeltbeschreibung& welt, const SLandplan& plan, int nummer, bool zweites) {
    const SLand& land = *plan.land;
    const SVereinsplan& verein = plan.vereine[nummer];
    const double teamstaerke = zweites ? verein.staerkeZweitteam : verein.staerke;
    // Level 0 is the top, so 1 is the second division. The test for a league must come first,
    // because clubs outside the leagues have no valid index.
    const bool zweitligist = !zweites && verein.liga >= 0 && land.ligen[verein.liga].stufe == 1;

    SDBTeam team;
    team.m_iKey = TeamKey(verein.key, zweites);
    team.m_u8PlatzVorsaison = zweites ? verein.platzZweitteam : verein.platz;
    // Club 1 is also the one that ErzeugeHistorie records as last season's cup winner.
    if (!zweites) team.m_u8PokalRolle = nummer == 1 ? 1 : nummer == 2 ? 2 : 0;
    CWuerfel wuerfel(welt, CWuerfel::Zweck::Team, team.m_iKey);

    const int anzahl = static_cast<int>(kKader.size()) - (zweites ? 4 : 0);
    for (int i = 0; i < anzahl; ++i) {
        const SKaderplatz& platz = kKader[i];
        const int alter = zweites             ? wuerfel.Zwischen(18, 23)
                          : i < kStammspieler ? wuerfel.Zwischen(21, 32)
                                              : wuerfel.Zwischen(18, 34);
        // Below a strength of 6 the differences within the squad shrink in proportion. At 3 the
        // centre forward's 1.2 counts as 0.6, so that weak teams are not torn apart.
        const double massstab = std::min(1.0, teamstaerke / 6);
        const double staerke = std::max(1.0, teamstaerke + (platz.gegenMittel + wuerfel.Streuung(1)) * massstab);
        const SLand& herkunft = Herkunft(welt, land, teamstaerke, wuerfel);

        SDBSpieler& spieler = team.m_vSpieler.emplace_back();
        spieler.m_iKey = SpielerKey(team.m_iKey, i);
        spieler.m_iMannschaftsteil = platz.mannschaftsteil;
        spieler.m_u8Rueckennummer = i + 1;
        // The flanks are manned in pairs: the left one first.
        spieler.m_iStarkerFuss = i == 1 || i == 6 ? 1 : i == 2 || i == 7 ? 2 : wuerfel.Unter(3);
        spieler.m_u8LaenderTyp = herkunft.typ;
        spieler.m_u32Geburtstag = Geburtstag(welt, alter, wuerfel);
        // ErzeugePersonen creates agents just for countries with leagues; elsewhere the key would
        // lead nowhere.
        if (!land.ligen.empty())
            spieler.m_iBeraterKey = PersonKey(land.typ, kErsterBerater + wuerfel.Unter(kBeraterJeLand));
        if (&herkunft != &land && wuerfel.Chance(10)) spieler.m_au8Nationalitaeten[0] = land.typ;
        // Assigned, not ORed, and therefore before WuerfleVertrag adds the contract term to the
        // same byte.
        if (staerke >= 10 && platz.mannschaftsteil >= 2) spieler.m_u8LaufzeitKreativitaet = wuerfel.Unter(3) << 3;
        if (wuerfel.Chance(5)) spieler.m_aiBeziehungen[SDBSpieler::kBeziehungPlatz[0]] = wuerfel.Aus(plan.vereine).key;
        Benenne(spieler, welt, herkunft, wuerfel);
        VerteileFaehigkeiten(spieler, platz, staerke, wuerfel);
        WuerfleAussehen(spieler, herkunft, wuerfel);
        WuerfleCharakter(spieler, alter, wuerfel);
        WuerfleVertrag(spieler, welt, plan, zweitligist, alter, wuerfel);
    }
    return team;
}

// The keys follow from the order of creation, so the order is fixed: two association officials
// first, then the agents. kErsterBerater has to match the agents' start, since ErzeugeTeam
// computes their keys without seeing this list.
std::vector<SLandEintrag> ErzeugePersonen(const SWeltbeschreibung& welt, const SLandplan& plan) {
    const SLand& land = *plan.land;
    CWuerfel wuerfel(welt, CWuerfel::Zweck::Personen, land.typ);
    std::vector<SLandEintrag> personen;
    // The strength is cut to a whole number, 7.9 to 7. The key is set after the push because it is
    // the index of the new entry.
    const auto neu = [&](int art, int besitzer, double kompetenz) {
        personen.push_back(ErzeugePerson(welt, land, art, besitzer, static_cast<int>(kompetenz), wuerfel));
        personen.back().m_iKey = PersonKey(land.typ, static_cast<int>(personen.size()) - 1);
    };
    neu(NPersonenArt::kVerbandsperson, land.typ, 6);
    neu(NPersonenArt::kVerbandsperson, land.typ, 6);
    if (!land.ligen.empty()) {
        for (int i = 0; i < kBeraterJeLand; ++i) neu(NPersonenArt::kBerater, land.typ, i + 1);
        for (int i = 0; i < 12; ++i) neu(NPersonenArt::kSchiedsrichter, land.typ, i + 1);
        neu(NPersonenArt::kPerson, land.typ, 6);
    }
    // Index 0 exists in each plan, as LiesLand demands at least one club per country.
    neu(NPersonenArt::kNationaltrainer, land.typ, plan.vereine[0].staerke + 1);
    for (int i = 0; i < plan.Erstligisten(); ++i) {
        for (const int art : {NPersonenArt::kPraesident, NPersonenArt::kManager, NPersonenArt::kTrainer}) {
            neu(art, plan.vereine[i].key, plan.vereine[i].staerke);
        }
    }
    return personen;
}

std::vector<SDBSpielername> ErzeugeJugendspieler(const SWeltbeschreibung& welt, const SLandplan& plan) {
    CWuerfel wuerfel(welt, CWuerfel::Zweck::Jugend, plan.land->typ);
    std::vector<SDBSpielername> namen(plan.Erstligisten());
    for (std::size_t i = 0; i < namen.size(); ++i) {
        namen[i].m_iVereinKey = plan.vereine[i].key;
        namen[i].m_u8LaenderTyp = plan.land->typ;
        namen[i].m_u8Position = wuerfel.Unter(4);
        Benenne(namen[i], welt, *plan.land, wuerfel);
    }
    return namen;
}

std::vector<SDBVereinsperson> ErzeugeVereinslegenden(const SWeltbeschreibung& welt, const SLandplan& plan) {
    CWuerfel wuerfel(welt, CWuerfel::Zweck::Legenden, plan.land->typ);
    std::vector<SDBVereinsperson> personen(plan.Erstligisten());
    for (std::size_t i = 0; i < personen.size(); ++i) {
        personen[i].m_iVereinKey = plan.vereine[i].key;
        Benenne(personen[i], welt, *plan.land, wuerfel);
    }
    return personen;
}

// Appends to a list shared by the countries; the numbering starts anew for each, with the
// country's type in the key. Brand names may repeat, keys may not.
void ErzeugeSponsoren(const SWeltbeschreibung& welt, const SLand& land, std::vector<SDBSponsor>& sponsoren) {
    CWuerfel wuerfel(welt, CWuerfel::Zweck::Sponsoren, land.typ);
    const std::array<int, 3> jeKlasse = land.ligen.empty() ? std::array{1, 1, 0} : std::array{2, land.klasse + 2, 1};
    int nummer = 0;
    for (int art = 0; art < 3; ++art) {
        // Three sponsors per unit, so the classes 1 to 3 occur equally often. A country of class 3
        // with leagues gets 6, 15 and 3 of the three kinds, one without leagues 3, 3 and none.
        for (int i = 0; i < 3 * jeKlasse[art]; ++i) {
            SDBSponsor& sponsor = sponsoren.emplace_back();
            sponsor.m_iKey = SponsorKey(land.typ, nummer++);
            sponsor.m_u8Art = art;
            sponsor.m_u8Klasse = i % 3 + 1;
            sponsor.m_u8LaenderTyp = land.typ;
            sponsor.m_wstrName = wuerfel.Aus(welt.markenAnfaenge);
            sponsor.m_wstrName += wuerfel.Aus(welt.markenEnden);
            sponsor.m_wstrName += u" " + wuerfel.Aus(welt.branchen[art]);
            sponsor.m_strText1 = sponsor.m_strText2 = Format("sponsor_%d.kbi", sponsor.m_iKey);
        }
    }
}

} // namespace NWeltDB
