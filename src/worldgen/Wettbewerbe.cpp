// The cups and tournaments of a new world.

#include "cups/national/Meisterschaft.h"
#include "cups/national/Qualifikation.h"
#include "events/Ereignisse.h"
#include "foundation/Archiv.h"
#include "game/Logik.h"
#include "world/Land.h"
#include "worldgen/Weltaufbau.h"
#include "worldgen/Weltimport.h"

namespace {

// Offsets count from the first calendar week and not from today, so they mark a place in the year:
// 190 lies in July, 249 in September, 339 in December.
CDatum ErsteWochePlus(int tage) {
    CDatum datum = Heute();
    datum.SetErsteKalenderwoche();
    return datum + tage;
}

// For club competitions only; national-team ones are made in ErzeugeMeisterschaften. The
// association number 0 stands for none.
CPokal* Gruende(PokalTyp typ, const std::u16string& name, int verband = 0) {
    CPokal* pokal = CPokal::ErzeugeVereinswettbewerb(typ, verband);
    pokal->SetName(name);
    return pokal;
}

// Derives the start event from the tournament's own dates. A final tournament starts 5 days ahead
// of its first date, a qualifier 2 days.
void PlaneTurnierstart(CPokal* pokal) {
    std::vector<CDatum> termine;
    int vorlauf = 2;
    if (auto* endrunde = dynamic_cast<CMeisterschaft*>(pokal)) {
        endrunde->ErstelleTermine(termine);
        vorlauf = 5;
    } else if (auto* qualifikation = dynamic_cast<CQualifikation*>(pokal)) {
        qualifikation->ErstelleTermine(termine);
    }
    // Without dates no start event is planned. That also holds for a cup that is neither of the
    // two classes.
    if (termine.empty()) return;
    // Takes the front entry as the start, so the list must have its earliest date first.
    const CDatum beginn = termine.front() - vorlauf;
    // A start that is today or already past is replaced by day 188 from the first calendar week.
    // With a first date of 10 June a final tournament would start on 5 June; in a world that
    // begins on 1 July the substitute applies.
    PlaneEreignis<CEreignisPokalstarten>(beginn > Heute() ? beginn : ErsteWochePlus(188), pokal->GetId());
}

int NaechstesJahrImZyklus(int basis, int schritt) {
    // Counting begins with next year, so the current year is never the result.
    const int jahr = Heute().GetJahr() + 1;
    // Steps from a known tournament year in whole cycles, using integer division. Base 2006 and
    // step 4 in the year 2007 give 2006 + 4 * (1 + 2 / 4) = 2010. A base that lies ahead is
    // stepped back: in 2000 the result is 2006 - 4 * (5 / 4) = 2002.
    return basis < jahr ? basis + schritt * (1 + (jahr - basis) / schritt)
                        : basis - schritt * ((basis - jahr) / schritt);
}

} // namespace

int NaechstesTurnierjahr(PokalTyp typ, KaderTyp kader) {
    // The juniors' base is one year later, which keeps their tournaments in odd years and the
    // seniors' in even ones. In 2004 the two-year cups of the seniors give 2006, the four-year
    // ones 2008.
    return NaechstesJahrImZyklus(kader == KaderTyp::U21 ? 2005 : 2004,
                                 IstEinsVon(typ, PokalTyp::AfricanCupOfNations, PokalTyp::GoldCup) ? 2 : 4);
}

// In 2004 this gives 2006 for the seniors and 2007 for the juniors.
int NaechsteWeltmeisterschaft(KaderTyp kader) { return NaechstesJahrImZyklus(kader == KaderTyp::U21 ? 2007 : 2006, 4); }

int NaechsterConfederationscup() { return NaechstesJahrImZyklus(2005, 4); }

void ErzeugeLandespokale(CLand* land) {
    // Ties the cup to the country. No start event is planned here, unlike for the international
    // cups.
    const auto gruende = [&](PokalTyp typ, const std::u16string& name, int verband = 0) {
        CPokal* pokal = Gruende(typ, name, verband);
        pokal->SetLandId(land->GetId());
        pokal->MarkChanged();
    };
    const std::u16string& pokal = land->GetNationalpokalName();
    const std::u16string& ligapokal = land->GetLigapokalName();
    switch (land->GetTyp()) {
    case LaenderTyp::GER:
        // The number serves both as the association's database key and as the cup's association
        // number. A cup whose association is missing is created all the same, with an empty name.
        for (int nummer = 1; nummer <= 21; ++nummer) {
            const CVerband* verband = CVerband::FindeVerband(nummer);
            gruende(PokalTyp::DtlLandespokal, verband ? verband->GetName() : std::u16string(), nummer);
        }
        gruende(PokalTyp::DFBPokal, pokal);
        gruende(PokalTyp::DeutschlandLigaPokal, ligapokal);
        break;
    case LaenderTyp::ENG:
        gruende(PokalTyp::FACup, pokal);
        gruende(PokalTyp::EnglandLigaPokal, ligapokal);
        gruende(PokalTyp::CommunityShield, u"Community Shield");
        break;
    case LaenderTyp::FRA:
        gruende(PokalTyp::FrankreichPokal, pokal);
        gruende(PokalTyp::FrankreichLigaPokal, ligapokal);
        break;
    case LaenderTyp::ITA: gruende(PokalTyp::ItalienPokal, pokal); break;
    case LaenderTyp::ESP: gruende(PokalTyp::CopaDelRey, pokal); break;
    case LaenderTyp::AUT: gruende(PokalTyp::MemphisCup, pokal); break;
    case LaenderTyp::SUI: gruende(PokalTyp::SchweizPokal, pokal); break;
    // Any country without a case of its own gets one general national cup.
    default: gruende(PokalTyp::NationalerPokal, pokal);
    }
}

void ErzeugePokale() {
    // The names come from the world record that ErzeugeLaender has loaded, so the countries must
    // be imported first.
    const SDBWelt& welt = GetLogik()->GetWelt();
    // The leading blank separates the suffix from the cup's name when the two are joined.
    const std::u16string quali = u" " + UebersetzeSchluessel("QUALI_KURZ");
    const auto gruende = [](PokalTyp typ, const std::u16string& name, int starttag) {
        PlaneEreignis<CEreignisPokalstarten>(ErsteWochePlus(starttag), Gruende(typ, name)->GetId());
    };
    // The qualifying rounds start at day 190 and the main competitions at day 249, which leaves 59
    // days between them.
    gruende(PokalTyp::CLQuali, Speicherbar(welt.m_wstrChampionsLeague + quali), 190);
    gruende(PokalTyp::ChampionsLeague, welt.m_wstrChampionsLeague, 249);
    gruende(PokalTyp::UICup, welt.m_wstrUICup, 190);
    gruende(PokalTyp::UEFAQuali, Speicherbar(welt.m_wstrUEFACup + quali), 190);
    gruende(PokalTyp::UEFACup, welt.m_wstrUEFACup, 249);
    gruende(PokalTyp::AfricanChampionsLeague, welt.m_wstrAfricanChampionsLeague, 210);
    gruende(PokalTyp::CopaLibertadores, welt.m_wstrCopaLibertadores, 339);
    gruende(PokalTyp::EuroSuperCup, welt.m_wstrEuroSuperCup, 239);
    gruende(PokalTyp::Weltpokal, welt.m_wstrWeltpokal, 341);
}

void ErzeugeMeisterschaften() {
    const SDBWelt& welt = GetLogik()->GetWelt();
    // A call that names neither squad nor continent makes a senior tournament bound to no
    // continent. Each one is planned from its own dates, not from a fixed offset as the club cups
    // are.
    const auto gruende = [](PokalTyp typ, const std::u16string& name, KaderTyp kader = KaderTyp::Nationalteam,
                            Kontinent kontinent = Kontinent::Keiner, Kontinent zweiter = Kontinent::Keiner) {
        CPokal* pokal = CPokal::ErzeugeNationalwettbewerb(typ, Zahl(kader), Zahl(kontinent), Zahl(zweiter));
        pokal->SetName(name);
        PlaneTurnierstart(pokal);
    };
    // Makes four competitions: final and qualifier, each for seniors and juniors, all under the
    // same name.
    for (const PokalTyp typ : {PokalTyp::Europameisterschaft, PokalTyp::EuroQuali}) {
        for (const KaderTyp kader : {KaderTyp::Nationalteam, KaderTyp::U21})
            gruende(typ, welt.m_wstrEuropameisterschaft, kader);
    }
    for (const KaderTyp kader : {KaderTyp::Nationalteam, KaderTyp::U21}) {
        using enum Kontinent;
        const std::u16string& name = welt.m_wstrWeltmeisterschaft;
        gruende(PokalTyp::Weltmeisterschaft, name, kader);
        // The juniors have no such cup, so it is made in the senior pass only.
        if (kader == KaderTyp::Nationalteam) gruende(PokalTyp::Confederationscup, welt.m_wstrConfederationscup);
        // One qualifier per continent and squad, twelve in all.
        for (const Kontinent kontinent : {Europa, Afrika, Suedamerika, Nordamerika, Asien, Ozeanien})
            gruende(PokalTyp::WMQuali, name, kader, kontinent);
        // The play-offs join two continents each, so these are the calls that fill the second
        // continent.
        gruende(PokalTyp::WMQualiRelegation, name, kader, Nordamerika, Asien);
        gruende(PokalTyp::WMQualiRelegation, name, kader, Ozeanien, Suedamerika);
    }
    // From here on the default squad applies: these continental cups exist for the senior teams
    // alone.
    gruende(PokalTyp::Asiencup, welt.m_wstrAsiencup);
    gruende(PokalTyp::AsienQuali, welt.m_wstrAsiencup);
    gruende(PokalTyp::CopaAmerica, welt.m_wstrCopaAmerica);
    gruende(PokalTyp::AfricanCupOfNations, welt.m_wstrAfricanCupOfNations);
    gruende(PokalTyp::AfrikaQuali, welt.m_wstrAfricanCupOfNations);
    gruende(PokalTyp::GoldCup, welt.m_wstrGoldCup);
}
