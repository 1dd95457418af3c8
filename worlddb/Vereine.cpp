// Clubs: where they stand, what they are called, their past and their stadiums.

#include <algorithm>
#include <set>

#include "platform/Text.h"
#include "spielkern/Datum.h"
#include "spielkern/ICompound.h"
#include "worlddb/Generator.h"

namespace NWeltDB {
namespace {

// Lower limit for the capacity of a club's ground in ErzeugeVerein; templates are not bound by it.
constexpr int kKleinstesStadion = 3000;

// Falls evenly from max on rank 0 to min on the last rank. For 5.0 to 7.5 and 18 clubs, rank 1
// gets 7.5 - 2.5 / 17 = 7.35. With a single club the divisor is raised to 1 and the club gets max.
double StaerkeAufRang(const SSpanne& spanne, int rang, int anzahl) {
    return spanne.max - (spanne.max - spanne.min) * rang / std::max(anzahl - 1, 1);
}

// Plans a single country and is used up by one call of Plane. A club's index in the plan is its
// identity: keys derive from it, and later code takes low indices for the top league's strongest
// clubs. The planner and the plan refer to the description without owning it, so it must outlive
// both.
class CLandplaner {
public:
    CLandplaner(const SWeltbeschreibung& welt, const SLand& land, std::set<std::u16string>& namen)
        : m_Land(land), m_Muster(welt.stile.at(land.stil).vereine), m_Namen(namen),
          m_Wuerfel(welt, CWuerfel::Zweck::Land, land.typ), m_vGegruendet(land.regionen.size()) {
        m_Plan.land = &land;
    }

    SLandplan Plane() {
        // The leagues come before the free clubs and in their file order. That puts the top
        // league's clubs at the front, and a lower league finds the clubs above it already founded
        // when it looks for reserve teams.
        for (std::size_t i = 0; i < m_Land.ligen.size(); ++i) BesetzeLiga(static_cast<int>(i));
        for (std::size_t region = 0; region < m_Land.regionen.size(); ++region) {
            const int anzahl = m_Land.regionen[region].freieVereine;
            for (int i = 0; i < anzahl; ++i) {
                // Free clubs have no league table, so their places simply run from 1 to 18 and
                // start again.
                Gruende(static_cast<int>(region), StaerkeAufRang(m_Land.freieStaerke, i, anzahl)).platz = i % 18 + 1;
            }
        }
        // The move empties the member, which is why Plane cannot be called twice.
        return std::move(m_Plan);
    }

private:
    void BesetzeLiga(int nummer) {
        const SLiga& liga = m_Land.ligen[nummer];
        std::vector<int> regionen;
        for (std::size_t i = 0; i < m_Land.regionen.size(); ++i) {
            // A league that names no associations draws on all of them. Indices are collected, not
            // keys, because Gruende and verein.region work with indices.
            if (liga.regionen.empty() || std::ranges::count(liga.regionen, m_Land.regionen[i].key)) {
                regionen.push_back(static_cast<int>(i));
            }
        }
        const int teams = liga.konfig.m_iAnzahlTeams;
        const std::vector<int> plaetze = Vorjahresplaetze(teams);
        std::vector<std::uint32_t>& keys = m_Plan.ligen.emplace_back();

        // Reserve teams take the top ranks first. Nothing is founded in this loop, as Gruende
        // appends to the same vector and could invalidate the reference.
        for (SVereinsplan& verein : m_Plan.vereine) {
            const int rang = static_cast<int>(keys.size());
            if (rang == liga.reserveteams) break;
            if (verein.staerkeZweitteam == 0 || !std::ranges::count(regionen, verein.region)) continue;
            // The first team must play on a higher level, and a second team may enter one league
            // at most. The insert stands last, so that a club refused for another reason is not
            // marked as placed. Clubs with a second team have a league, which makes the index
            // valid.
            if (m_Land.ligen[verein.liga].stufe >= liga.stufe || !m_MitReserveliga.insert(verein.key).second) continue;
            // Replaces the provisional strength given at the founding by the one that fits this
            // rank.
            verein.staerkeZweitteam = StaerkeAufRang(liga.staerke, rang, teams);
            verein.platzZweitteam = plaetze[rang];
            keys.push_back(verein.key);
        }
        for (int rang = static_cast<int>(keys.size()); rang < teams; ++rang) {
            // The counter runs on from league to league, so the next league continues with the
            // association whose turn it is. The list is not empty, because LiesLiga accepts known
            // associations only.
            const int region = regionen[m_uiReihum++ % regionen.size()];
            SVereinsplan& verein = Gruende(region, StaerkeAufRang(liga.staerke, rang, teams));
            verein.liga = nummer;
            verein.platz = plaetze[rang];
            // A value above zero also means that the club has a second team. A club of strength 8
            // starts with 2.0, one of strength 3 with 1.0 instead of 0.75.
            if (liga.mitZweitteams) verein.staerkeZweitteam = std::max(1.0, verein.staerke / 4);
            keys.push_back(verein.key);
        }
    }

    /// Last season ended nearly, but not quite, in the order of strength.
    std::vector<int> Vorjahresplaetze(int teams) {
        std::vector<int> plaetze(teams);
        for (int i = 0; i < teams; ++i) plaetze[i] = i + 1;
        // A place swapped down can be swapped again in the next step: two swaps turn 1, 2, 3 into
        // 2, 3, 1. So a club may fall several places below its rank but rise... at most appear one
        // place lower than its strength suggests. Each place still occurs exactly once.
        for (int i = 1; i < teams; ++i) {
            if (m_Wuerfel.Chance(40)) std::swap(plaetze[i - 1], plaetze[i]);
        }
        return plaetze;
    }

    /// The cities of an association take turns, the largest first.
    SVereinsplan& Gruende(int region, double staerke) {
        const std::vector<SStadt>& staedte = m_Land.regionen[region].staedte;
        SVereinsplan verein;
        // The key uses the index the club is about to get, so it must be taken before the append.
        verein.key = VereinKey(m_Land.typ, static_cast<int>(m_Plan.vereine.size()));
        verein.region = region;
        verein.stadt = m_vGegruendet[region]++ % static_cast<int>(staedte.size());
        verein.staerke = staerke;
        verein.name = FreierName(staedte[verein.stadt].name);
        // The reference holds until the next founding, which may move the vector.
        return m_Plan.vereine.emplace_back(std::move(verein));
    }

    /// When a city has used up the patterns, its further clubs add the year of their founding.
    std::u16string FreierName(const std::u16string& stadt) {
        // Starts at a random pattern and tries the others in turn, so cities do not all begin with
        // the same one. The set is shared by all countries, which makes a club name unique in the
        // world; the insert both tests and reserves it.
        const std::size_t anfang = m_Wuerfel.Unter(m_Muster.size());
        for (std::size_t i = 0;; ++i) {
            std::u16string name = MitStadt(m_Muster[(anfang + i) % m_Muster.size()], stadt);
            if (i >= m_Muster.size()) name += FormatW(u" %d", 1880 + i);
            if (m_Namen.insert(name).second) return name;
        }
    }

    const SLand& m_Land;
    const std::vector<std::u16string>& m_Muster;
    std::set<std::u16string>& m_Namen;
    CWuerfel m_Wuerfel;
    std::vector<int> m_vGegruendet;
    std::set<int> m_MitReserveliga;
    std::size_t m_uiReihum = 0;
    SLandplan m_Plan;
};

/// Builds ring after ring of sections until the stadium is large enough. The ends begin with terraces.
void BaueTribuenen(SDBStadionWerte& stadion, int plaetze, int alter) {
    constexpr int kReihenfolge[] = {4, 11, 3, 5, 10, 12, 0, 7, 1, 8};
    // Settled before the loop, because plaetze counts down to what is still to be built.
    const bool gross = plaetze >= 25000;
    // The capacity spread over 6 rings of 10 blocks, rounded up to a full hundred and at least
    // 1000: 61,000 places give 1016, hence 1100.
    const int sektionsplaetze = std::max(1000, (plaetze / 60 + 99) / 100 * 100);
    for (int sektion = 0; sektion < 6; ++sektion) {
        for (int i = 0; i < 10 && plaetze > 0; ++i) {
            SStadionBlock& block = stadion.m_aBlock[kReihenfolge[i]];
            // Terraces exist in the two lowest sections only: in a large ground in the last four
            // blocks of the order, in a small one in every second block.
            const bool stehplaetze = sektion < 2 && (gross ? i >= 6 : i % 2 == 1);
            // The last section has at least 500 places, so the ground may end up slightly larger
            // than asked: with 200 left, 500 are built.
            const int neu = std::min(stehplaetze ? 1500 : sektionsplaetze, std::max(plaetze, 500));
            block.m_au16Plaetze[sektion] = static_cast<std::uint16_t>(neu);
            block.m_au8Sitzplatz[sektion] = !stehplaetze;
            block.m_au8Stil[sektion] = sektion < 2 ? 0 : 1;
            // Two sections make a tier, and higher tiers are newer: at an age of 24 they are 24,
            // 12 and 8 years old.
            block.m_au8Alter[sektion] = static_cast<std::uint8_t>(alter / (sektion / 2 + 1));
            ++block.m_au8Rangsektionen[sektion / 2];
            block.m_u8Zustand = static_cast<std::uint8_t>(100 - alter);
            if (i == 0 || (gross && i < 6)) block.m_u8Dach = static_cast<std::uint8_t>(1 + stadion.m_u8Stil % 6);
            if (gross && i < 2 && sektion == 2) {
                block.m_au8Erweiterung[0] = 2;
                block.m_au8Loge[0] = 1;
            }
            plaetze -= neu;
        }
    }
    stadion.m_u8AnlagenA = gross ? 3 : 0;
    stadion.m_u8AnlagenB = gross ? 1 : 0;
    stadion.m_u8Anlage18Stufe = gross ? 2 : 0;
    stadion.m_u8Sonderblock = 6;
}

/// The table of a past season is today's order of strength, turned a little further with every year.
int PlatzVorJahren(const SLandplan& plan, int nummer, int jahre) {
    // Last season must agree with the place that ErzeugeTeam gives the first team, so it is read
    // from the plan.
    if (jahre == 1) return plan.vereine[nummer].platz;
    // Groups of four neighbours trade places among themselves, so no place occurs twice in a year.
    // Club 5 two years ago: group 4, 7 % 4 = 3, place 8. The last group may be smaller. Valid for
    // top league clubs only.
    const int gruppe = nummer / 4 * 4;
    return gruppe + (nummer + jahre) % std::min(4, plan.Erstligisten() - gruppe) + 1;
}

void ErzeugeHistorie(SDBVereinHistorie& historie, const SWeltbeschreibung& welt, const SLandplan& plan, int nummer,
                     CWuerfel& wuerfel) {
    const int erstligisten = plan.Erstligisten();
    const bool erstligist = nummer < erstligisten;
    for (int jahre = 1; jahre <= 10; ++jahre) {
        SDBSaison& saison = historie.m_aSaisons[jahre - 1];
        saison.m_i8Versatz = static_cast<std::int8_t>(-jahre);
        if (!erstligist) continue;
        saison.m_u8Platz = static_cast<std::uint8_t>(PlatzVorJahren(plan, nummer, jahre));
        // One winner per year, three clubs further each time: 1, 4, 7 and so on, wrapping round at
        // the size of the league.
        const bool pokalsieger = nummer == (3 * jahre - 2) % erstligisten;
        saison.m_u8Flags1 = static_cast<std::uint8_t>((saison.m_u8Platz == 1 ? 1 : 0) | (pokalsieger ? 4 : 0));
        if (plan.land->kontinent == 1 && plan.land->klasse >= 3 && saison.m_u8Platz <= 2) saison.m_u8Flags2 = 2;
    }
    historie.m_u8Traditionsverein = wuerfel.Chance(erstligist ? 50 : 10);
    historie.m_u8RenomeeFlags = erstligist || historie.m_u8Traditionsverein;
    const auto& staedte = plan.land->regionen[plan.vereine[nummer].region].staedte;
    // Cities take turns, so in a country with one region a number past the count of cities means
    // that the city already had a club. With several regions the number does not tell this.
    historie.m_u8ZweiteGeige = plan.land->regionen.size() == 1 && nummer >= static_cast<int>(staedte.size());
    if (!erstligist) return;

    // The range shrinks with the rank: up to 12 titles for club 0, up to 3 for club 3, none from
    // club 12 on.
    historie.m_u32Meisterschaften = historie.m_u8AlteMeisterschaften = wuerfel.Unter(1 + 12 / (nummer + 1));
    historie.m_u32Pokale = historie.m_u8AltePokale = wuerfel.Unter(2 + 8 / (nummer + 1));
    const int spiele = (erstligisten - 1) * 2 * wuerfel.Zwischen(10, 40);
    // From 100 for the strongest down to 5 for the last of 18. With 100, a club has 175 points and
    // 185 goals per 100 games against 110 conceded.
    const int guete = 100 * (erstligisten - nummer) / erstligisten;
    historie.m_u32LigaSpiele = spiele;
    historie.m_u32LigaPunkte = spiele * (100 + guete * 3 / 4) / 100;
    historie.m_u32LigaTore = spiele * (110 + guete * 3 / 4) / 100;
    historie.m_u32LigaGegentore = spiele * (185 - guete * 3 / 4) / 100;

    const auto gegner = [&] {
        // The step of at least 1 and less than the number of clubs keeps a club from meeting
        // itself.
        return plan.vereine[(nummer + wuerfel.Zwischen(1, erstligisten - 1)) % erstligisten].key;
    };
    // heimsieg tells whether the home side won, not whether this club did. An away defeat is
    // therefore passed as true.
    const auto rekord = [&](SDBRekordspiel& spiel, bool heimsieg) {
        spiel.m_iGegnerKey = gegner();
        (heimsieg ? spiel.m_u8ToreHeim : spiel.m_u8ToreGast) = wuerfel.Zwischen(5, 8);
        (heimsieg ? spiel.m_u8ToreGast : spiel.m_u8ToreHeim) = wuerfel.Unter(2);
        spiel.m_u16Saison = welt.welt.m_iStartjahr - wuerfel.Zwischen(2, 30);
    };
    rekord(historie.m_stHeimsieg, true);
    rekord(historie.m_stHeimniederlage, false);
    rekord(historie.m_stAuswaertssieg, false);
    rekord(historie.m_stAuswaertsniederlage, true);
    historie.m_iZuschauerGegnerKey = gegner();
}

void Benenne(SDBVerein& verein, const SWeltbeschreibung& welt, const SLand& land, const SVereinsplan& plan,
             CWuerfel& wuerfel) {
    const std::u16string& stadt = land.regionen[plan.region].staedte[plan.stadt].name;
    verein.m_wstrName = plan.name;
    verein.m_wstrKurzform = stadt;
    for (const char16_t zeichen : plan.name) {
        // Takes the first four capitals, recognised by a lower case form that differs.
        if (Klein(zeichen) != zeichen && verein.m_wstrAbkuerzung.size() < 4) verein.m_wstrAbkuerzung += zeichen;
    }
    verein.m_wstrLogo = FormatW(u"verein_%d.kbi", plan.key);
    verein.m_wstrLogoKlein = FormatW(u"verein_%d_klein.kbi", plan.key);
    const std::u16string& spitzname = wuerfel.Aus(welt.spitznamen);
    verein.m_wstrFanclub = stadt + u" " + spitzname;
    verein.m_awstrBezeichnungen = {u"the " + spitzname, u"the side from " + stadt, u"the men from " + stadt,
                                   u"the " + stadt + u" team", plan.name};
    verein.m_stStadion.m_wstrName = MitStadt(wuerfel.Aus(welt.stile.at(land.stil).stadien), stadt);
}

} // namespace

// The first of July as a day number; birthdays and joining dates are counted back from it.
std::uint32_t Starttag(const SWeltbeschreibung& welt) { return CDatum(welt.welt.m_iStartjahr, 7, 1).GetJulianisch(); }

// Replaces the first star only; a pattern without one is returned as it is.
std::u16string MitStadt(const std::u16string& muster, const std::u16string& stadt) {
    std::u16string name = muster;
    const std::size_t stelle = name.find(u'*');
    return stelle == std::u16string::npos ? name : name.replace(stelle, 1, stadt);
}

// The set of names lives across the loop, so a country's club names also depend on the countries
// before it. The plans point into welt.laender.
std::map<int, SLandplan> PlaneWelt(const SWeltbeschreibung& welt) {
    std::map<int, SLandplan> plaene;
    std::set<std::u16string> namen;
    for (const auto& [typ, land] : welt.laender) plaene[typ] = CLandplaner(welt, land, namen).Plane();
    return plaene;
}

SDBVerein ErzeugeVerein(const SWeltbeschreibung& welt, const SLandplan& landplan, int nummer) {
    constexpr std::array kFarben = {0xC8102E, 0x003DA5, 0x00843D, 0xFFD100, 0x000000, 0x6CACE4, 0x7A263A, 0xFF8200};
    const SLand& land = *landplan.land;
    const SVereinsplan& plan = landplan.vereine[nummer];
    const double staerke = plan.staerke;
    CWuerfel wuerfel(welt, CWuerfel::Zweck::Verein, plan.key);

    SDBVerein verein;
    verein.m_iKey = plan.key;
    verein.m_iLaenderTyp = land.typ;
    verein.m_u8Landesverband = land.regionen[plan.region].key;
    verein.m_iCityKey = StadtKey(land.typ, plan.region, plan.stadt);
    verein.m_iProfisKey = TeamKey(plan.key, false);
    verein.m_iAmateureKey = plan.staerkeZweitteam > 0 ? TeamKey(plan.key, true) : 0;
    verein.m_iFarbe1 = wuerfel.Aus(kFarben);
    verein.m_iFarbe2 = 0xFFFFFF;
    // Grows with the cube of the strength: 7 gives 343 * 12 = 4116 thousand plus 50,000. The cast
    // comes before the multiplication, so the amount is in full thousands.
    verein.m_iStartkapital = static_cast<int>(staerke * staerke * staerke * 12) * 1000 + 50'000;
    verein.m_u8Boerse = staerke >= 7 && wuerfel.Chance(15);
    verein.m_u8Fanaufkommen = std::clamp(static_cast<int>(staerke / 2 + wuerfel.Streuung(0.8)), 0, 4);
    Benenne(verein, welt, land, plan, wuerfel);
    ErzeugeHistorie(verein.m_stHistorie, welt, landplan, nummer, wuerfel);

    // Neighbours in the list are rivals, and clubs two places apart are friends; both feelings are mutual.
    const int anzahl = static_cast<int>(landplan.vereine.size());
    // Flipping a bit is its own inverse, which makes the pairs mutual: 6 and 7 are rivals, 4 and 6
    // friends. A club at the end of the list may lack a partner.
    if ((nummer ^ 1) < anzahl) verein.m_iRivaleKey = landplan.vereine[nummer ^ 1].key;
    if ((nummer ^ 2) < anzahl) verein.m_iFreundKey = landplan.vereine[nummer ^ 2].key;
    // Each club draws its own intensities, so the two sides need not feel equally strongly.
    verein.m_u8RivaleIntensitaet = wuerfel.Zwischen(1, 3);
    verein.m_u8FreundIntensitaet = wuerfel.Zwischen(1, 3);

    SDBStadionDaten& stadion = verein.m_stStadion;
    stadion.m_iKey = plan.key;
    // Must be set before BaueTribuenen, which derives the roofs from it.
    stadion.m_u8Stil = wuerfel.Unter(8);
    stadion.m_u8Atmosphaere = wuerfel.Zwischen(1, 4);
    const int plaetze =
        std::max(kKleinstesStadion, static_cast<int>(staerke * staerke * (6.2 + wuerfel.Streuung(1))) * 100);
    BaueTribuenen(stadion, plaetze, wuerfel.Zwischen(2, 24));
    // An opponent is recorded for top league clubs alone; the number waits until here because it
    // needs the capacity.
    if (verein.m_stHistorie.m_iZuschauerGegnerKey != 0) verein.m_stHistorie.m_u32Zuschauerrekord = plaetze;

    if (staerke >= 5) {
        verein.m_vAnlagen.push_back({0, Erweitert(NProperty::FANSHOP), 1});
        verein.m_vAnlagen.push_back({1, Erweitert(NProperty::TRAININGSPLATZ), 1});
    }
    if (staerke >= 7.5) verein.m_vAnlagen.push_back({1, Erweitert(NProperty::KRAFTRAUM), 1});
    return verein;
}

// The keys and the text files count from 1, nummer from 0. An age of 0 gives new blocks in full
// condition.
SDBStadion ErzeugeStadionvorlage(const SWeltbeschreibung& welt, int nummer) {
    const SStadionvorlage& vorlage = welt.stadionvorlagen[nummer];
    SDBStadion stadion;
    stadion.m_iKey = nummer + 1;
    stadion.m_u8Stil = nummer % 8;
    stadion.m_wstrName = vorlage.name;
    stadion.m_u16Vorlagenwert = vorlage.bautage;
    stadion.m_u32Vorlagenwert = vorlage.kosten;
    stadion.m_strVorlagentext = Format("stadionvorlage_%d.kbi", nummer + 1);
    BaueTribuenen(stadion, vorlage.plaetze, 0);
    return stadion;
}

} // namespace NWeltDB
