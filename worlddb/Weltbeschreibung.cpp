/*
 * Turns the XML text of a world database into an SWeltbeschreibung and throws an SDateifehler for
 * what is malformed, missing or out of range. LiesWeltbeschreibung parses the text and hands the
 * root to LiesWurzel, which passes the child elements on to the readers for their kind. These
 * fetch their values through CElement, whose errors name file, line and element. The order counts:
 * name pools and styles come before the countries that refer to them, and associations before
 * leagues. The generators index and divide by these lists without checking again, so the limits
 * here are their preconditions.
 */
#include "worlddb/Weltbeschreibung.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <set>

#include <libxml/parser.h>

#include "platform/Text.h"

namespace NWeltDB {
namespace {

// The highest type a country may have, and likewise the highest entry in the list of
// Spitzenspieler.
constexpr int kLaenderTypen = 145;
/// The surnames that one name pool may make, and their letters together: as many as that many names of 32 letters.
constexpr std::size_t kMeisteNachnamen = 100000;
// Comes to 3,200,000 letters. LiesNamen checks both limits before it builds a single surname.
constexpr std::size_t kMeisteNachnamenzeichen = kMeisteNachnamen * 32;

// Splits at trenner, trims spaces and drops empty pieces: "a, ,b c" at commas gives "a" and "b c".
// With a space as trenner, runs of spaces count as one. An empty text gives an empty list, which
// callers have to expect.
std::vector<std::string> Teile(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    for (std::size_t von = 0; von <= text.size();) {
        const std::size_t bis = std::min(text.find(trenner, von), text.size());
        const std::size_t anfang = text.find_first_not_of(' ', von);
        // For a piece of nothing but spaces the first other character lies at or behind bis, or is
        // not found at all, and npos is larger than bis. The test also keeps bis - 1 from wrapping
        // round below zero.
        if (anfang < bis) teile.push_back(text.substr(anfang, text.find_last_not_of(' ', bis - 1) + 1 - anfang));
        von = bis + 1;
    }
    return teile;
}

/// An element whose readers refuse what is missing or out of range.
class CElement {
public:
    // Keeps plain pointers to the node and to the file name and owns neither. The document and the
    // string have to outlive the element and its children.
    CElement(xmlNode* knoten, const std::string& datei) : m_pKnoten(knoten), m_pDatei(&datei) {}

    // Does not return, so the readers may go on after a check as if it had held.
    [[noreturn]] void Fehler(const std::string& text) const {
        throw SDateifehler(*m_pDatei + ":" + std::to_string(xmlGetLineNo(m_pKnoten)) + ": <" + Name() + "> " + text);
    }
    std::string Name() const { return reinterpret_cast<const char*>(m_pKnoten->name); }
    bool Hat(const char* name) const { return xmlHasProp(m_pKnoten, BAD_CAST name) != nullptr; }

    std::string Text(const char* name) const {
        // libxml2 hands out a copy that belongs to the caller, hence the xmlFree once it has been
        // turned into a string. An attribute that is present but empty passes here.
        xmlChar* wert = xmlGetProp(m_pKnoten, BAD_CAST name);
        if (!wert) Fehler(std::string("lacks the attribute ") + name);
        std::string text = reinterpret_cast<const char*>(wert);
        xmlFree(wert);
        return text;
    }
    std::u16string Weit(const char* name) const { return AusUtf8(Text(name)); }

    int Zahl(const char* name, int min, int max, std::optional<int> vorgabe = {}) const {
        // The default is not checked against the range. LiesLiga uses this for PlayOffAb, where 0
        // lies outside the permitted values and stands for an absent attribute.
        return vorgabe && !Hat(name) ? *vorgabe : Wandle(name, Text(name), min, max);
    }
    // Checks each number but not how many there are; callers that need a fixed count, such as six
    // for Aussehen, test it themselves.
    std::vector<int> Zahlen(const char* name, int min, int max) const {
        std::vector<int> zahlen;
        for (const std::string& teil : Teile(Text(name), ' ')) zahlen.push_back(Wandle(name, teil, min, max));
        return zahlen;
    }
    /// A list with commas; never empty.
    std::vector<std::u16string> Liste(const char* name) const {
        std::vector<std::u16string> liste;
        for (const std::string& teil : Teile(Text(name), ',')) liste.push_back(AusUtf8(teil));
        if (liste.empty()) Fehler(std::string("has an empty ") + name);
        return liste;
    }
    // The minus sign is the separator, so negative numbers cannot be written. Equal ends are
    // allowed and give all clubs the same strength.
    SSpanne Spanne(const char* name) const {
        const std::vector<std::string> teile = Teile(Text(name), '-');
        if (teile.size() != 2) Fehler(std::string(name) + " must look like 5.0-7.5");
        const SSpanne spanne{Wandle(name, teile[0], 1.0, 13.0), Wandle(name, teile[1], 1.0, 13.0)};
        if (spanne.min > spanne.max) Fehler(std::string(name) + " must name the weaker end first");
        return spanne;
    }

    // Looks at direct children only and keeps their order in the file. Elements with a name that
    // nobody asks for are passed over without an error.
    std::vector<CElement> Kinder(const char* name) const {
        std::vector<CElement> kinder;
        for (xmlNode* kind = m_pKnoten->children; kind; kind = kind->next) {
            if (kind->type == XML_ELEMENT_NODE && xmlStrEqual(kind->name, BAD_CAST name)) {
                kinder.emplace_back(kind, *m_pDatei);
            }
        }
        return kinder;
    }
    // Takes the first child of that name; further ones are ignored.
    CElement Kind(const char* name) const {
        const std::vector<CElement> kinder = Kinder(name);
        if (kinder.empty()) Fehler(std::string("lacks the element ") + name);
        return kinder.front();
    }

private:
    // Serves whole numbers and fractions alike. The text must be consumed to its end, so "12x" is
    // refused, and so is a leading space or plus sign.
    template <class T>
    T Wandle(const char* name, const std::string& text, T min, T max) const {
        T wert{};
        const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
        // The range is written as a negated "inside" so that a NaN, which from_chars accepts for
        // fractions, is refused too: each comparison with it is false.
        if (fehler != std::errc() || ende != text.data() + text.size() || !(wert >= min && wert <= max)) {
            Fehler(std::string(name) + " has the invalid value \"" + text + "\"");
        }
        return wert;
    }

    xmlNode* m_pKnoten;
    const std::string* m_pDatei;
};

// Cities may come from the short list, without a position, and from Stadt elements with one; both
// are joined, the list first. That order matters, as clubs are founded in the first cities first.
std::vector<SStadt> LiesStaedte(const CElement& element) {
    std::vector<SStadt> staedte;
    if (element.Hat("Staedte")) {
        for (std::u16string& name : element.Liste("Staedte")) staedte.push_back({std::move(name)});
    }
    for (const CElement& stadt : element.Kinder("Stadt")) {
        staedte.push_back({stadt.Weit("Name"), stadt.Zahl("X", 0, 639), stadt.Zahl("Y", 0, 479)});
    }
    // At least one is needed because the planner takes the remainder by the number of cities.
    if (staedte.empty() || staedte.size() > 40) element.Fehler("needs 1 to 40 cities");
    return staedte;
}

SLigaRunde LiesGruppe(const CElement& element, int teams) {
    SLigaRunde runde;
    runde.m_iModus = RundenModus::Gruppe;
    runde.m_iAnzahlTeams = runde.m_iEigeneTeams = element.Zahl("Teams", 2, teams);
    // The group has to fit into the table: of 18 teams a group of 6 may begin between place 1 and
    // 13. The number of teams must therefore be read before.
    runde.m_iErsterPlatz = element.Zahl("AbPlatz", 1, teams + 1 - runde.m_iAnzahlTeams);
    // Stored as one less than written, here as well as in LiesLiga.
    runde.m_iDurchgaenge = element.Zahl("Durchgaenge", 1, 4) - 1;
    runde.m_iUebernahme = static_cast<RundenUebernahme>(element.Zahl("Uebernahme", 1, 4));
    return runde;
}

// land holds the associations and the leagues read so far, and both are looked up here.
SLiga LiesLiga(const CElement& element, const SLand& land) {
    SLiga liga;
    liga.name = element.Weit("Name");
    const int frueher = static_cast<int>(land.ligen.size());
    if (frueher > 0) {
        // Written from 1, stored from 0. Without the attribute a league lies below the one read
        // just before it. It can refer to earlier leagues only, so no circle can arise.
        liga.oberliga = element.Zahl("Unter", 1, frueher, frueher) - 1;
        // Two leagues under the same parent share a level. The highest value allowed is 3, which
        // makes four levels counted from 0.
        liga.stufe = land.ligen[liga.oberliga].stufe + 1;
        if (liga.stufe > 3) element.Fehler("lies below the fourth level");
    }
    SLigaKonfig& konfig = liga.konfig;
    const int teams = konfig.m_iAnzahlTeams = element.Zahl("Teams", 4, 24);
    if (teams % 2 != 0) element.Fehler("needs an even number of teams");
    konfig.m_iDurchgaenge = element.Zahl("Durchgaenge", 1, 4, 2) - 1;
    konfig.m_iDirekteAbsteiger = element.Zahl("Absteiger", 0, teams / 2);
    konfig.m_iRelegationsteams = element.Zahl("Relegation", 0, 2, 0);
    konfig.m_BlockA.m_iErsterPlatz = element.Zahl("PlayOffAb", 1, teams - 3, 0);
    const std::vector<CElement> gruppen = element.Kinder("Gruppe");
    // Replaces the whole first block, including a place set through PlayOffAb. Groups after the
    // second are ignored.
    if (gruppen.size() > 0) konfig.m_BlockA = LiesGruppe(gruppen[0], teams);
    if (gruppen.size() > 1) konfig.m_BlockB = LiesGruppe(gruppen[1], teams);
    liga.staerke = element.Spanne("Staerke");
    // Left empty without the attribute, which BesetzeLiga takes as all associations.
    if (element.Hat("Verbaende")) liga.regionen = element.Zahlen("Verbaende", 1, 199);
    for (const int key : liga.regionen) {
        // In a country without associations the single region has the key 0, which the range
        // excludes, so a league there cannot name any.
        if (std::ranges::count(land.regionen, key, &SRegion::key) == 0) element.Fehler("names an unknown association");
    }
    liga.mitZweitteams = element.Zahl("Zweitteams", 0, 1, 0) != 0;
    liga.reserveteams = element.Zahl("Reserveteams", 0, teams / 2, 0);
    return liga;
}

// Needs the name pools and styles in welt already. verbandKeys is shared by the countries, because
// association keys must be unique in the whole world.
SLand LiesLand(const CElement& element, const SWeltbeschreibung& welt, std::set<int>& verbandKeys) {
    SLand land;
    land.typ = element.Zahl("Typ", 1, kLaenderTypen);
    land.kuerzel = element.Weit("Kuerzel");
    land.name = element.Weit("Name");
    land.pokal = element.Hat("Pokal") ? element.Weit("Pokal") : u"Cup of " + land.name;
    land.ligapokal = element.Hat("Ligapokal") ? element.Weit("Ligapokal") : u"League Cup of " + land.name;
    land.kontinent = element.Zahl("Kontinent", 1, 6);
    land.namenspool = element.Zahl("Namenspool", 0, 16);
    // The lists of a pool that was read are never empty, so missing first names show that the file
    // did not define it.
    if (welt.namen.m_aPools[land.namenspool].m_vVornamen.empty()) element.Fehler("names an empty name pool");
    land.klasse = element.Zahl("Klasse", 1, 4);
    land.klima = element.Zahl("Klima", 1, 5);
    land.nordhalbkugel = element.Zahl("Suedhalbkugel", 0, 1, 0) == 0;
    land.saisonVersetzt = element.Zahl("SaisonVersetzt", 0, 1, 0) != 0;
    land.aussehen = element.Zahlen("Aussehen", 0, 100);
    if (land.aussehen.size() != 6) element.Fehler("needs six shares in Aussehen");
    land.stil = element.Text("Stil");
    if (!welt.stile.contains(land.stil)) element.Fehler("names an unknown style");
    // Required even for a country without free clubs. Herkunft takes its upper end as the level of
    // a country without leagues.
    land.freieStaerke = element.Spanne("Staerke");

    for (const CElement& verband : element.Kinder("Verband")) {
        land.regionen.push_back(
            {verband.Zahl("Key", 1, 199), verband.Weit("Name"), LiesStaedte(verband), verband.Zahl("Vereine", 0, 200)});
        if (!verbandKeys.insert(land.regionen.back().key).second) verband.Fehler("repeats a key");
    }
    // Without associations the country itself serves as the only region and carries the cities and
    // the number of free clubs. The rest of the code can thus count on at least one region.
    if (land.regionen.empty()) land.regionen.push_back({0, {}, LiesStaedte(element), element.Zahl("Vereine", 0, 200)});
    // The leagues are appended one by one, so LiesLiga sees those before it.
    for (const CElement& liga : element.Kinder("Liga")) land.ligen.push_back(LiesLiga(liga, land));

    // The keys of a country's clubs and cities have three digits, those of its leagues two.
    std::size_t vereine = 0;
    for (const SRegion& region : land.regionen) vereine += region.freieVereine;
    // Counts reserve places as clubs too, though they need no new one. The sum is therefore an
    // upper bound for the clubs that are founded.
    for (const SLiga& liga : land.ligen) vereine += liga.konfig.m_iAnzahlTeams;
    if (vereine < 1 || vereine > 999 || land.regionen.size() > 24 || land.ligen.size() > 99) {
        element.Fehler("needs 1 to 999 clubs in at most 24 associations and 99 leagues");
    }
    return land;
}

// All the names are required: a missing attribute ends the reading with an error.
void LiesWettbewerbe(const CElement& element, SDBWelt& welt) {
    welt.m_wstrChampionsLeague = element.Weit("ChampionsLeague");
    welt.m_wstrUEFACup = element.Weit("UEFACup");
    welt.m_wstrUICup = element.Weit("UICup");
    welt.m_wstrEuroSuperCup = element.Weit("EuroSuperCup");
    welt.m_wstrWeltpokal = element.Weit("Weltpokal");
    welt.m_wstrCopaLibertadores = element.Weit("CopaLibertadores");
    welt.m_wstrAfricanChampionsLeague = element.Weit("AfricanChampionsLeague");
    welt.m_wstrWeltmeisterschaft = element.Weit("Weltmeisterschaft");
    welt.m_wstrEuropameisterschaft = element.Weit("Europameisterschaft");
    welt.m_wstrConfederationscup = element.Weit("Confederationscup");
    welt.m_wstrCopaAmerica = element.Weit("CopaAmerica");
    welt.m_wstrGoldCup = element.Weit("GoldCup");
    welt.m_wstrAfricanCupOfNations = element.Weit("AfricanCupOfNations");
    welt.m_wstrAsiencup = element.Weit("Asiencup");
}

/// Every stem with every ending is a surname; the ending "-" is none. Two lists make as many names as the product of
/// their lengths, and each stem is written once for every ending and each ending once for every stem: a few kilobytes
/// of them could ask for more names, or for longer ones, than any memory holds, so a pool has a limit of both.
SDBNamen LiesNamen(const CElement& element) {
    SDBNamen namen{element.Liste("Vornamen"), {}};
    const std::vector<std::u16string> endungen = element.Liste("Endungen");
    const std::vector<std::u16string> staemme = element.Liste("Staemme");
    // The product is tested before anything is built: 200 stems and 50 endings make 10,000 names
    // and pass.
    if (staemme.size() * endungen.size() > kMeisteNachnamen) {
        element.Fehler("makes more than " + std::to_string(kMeisteNachnamen) + " surnames of its Staemme and Endungen");
    }
    std::size_t stammzeichen = 0, endungszeichen = 0;
    for (const std::u16string& stamm : staemme) stammzeichen += stamm.size();
    for (const std::u16string& endung : endungen) endungszeichen += endung == u"-" ? 0 : endung.size();
    // Gives the exact sum of letters in advance. The stems "Ab" and "Cde" with the endings "-" and
    // "er" make 5 * 2 + 2 * 2 = 14, as in Ab, Aber, Cde and Cdeer.
    if (stammzeichen * endungen.size() + endungszeichen * staemme.size() > kMeisteNachnamenzeichen) {
        element.Fehler("makes surnames of more than " + std::to_string(kMeisteNachnamenzeichen) +
                       " letters of its Staemme and Endungen");
    }
    for (const std::u16string& stamm : staemme) {
        for (const std::u16string& endung : endungen)
            namen.m_vNachnamen.push_back(endung == u"-" ? stamm : stamm + endung);
    }
    return namen;
}

// Reads the parts in the order of their dependencies, whatever their order in the file: LiesLand
// looks up pools and styles, so the countries come last.
SWeltbeschreibung LiesWurzel(const CElement& wurzel) {
    if (wurzel.Name() != "Weltdatenbank") wurzel.Fehler("is not a world database");
    SWeltbeschreibung welt;
    welt.seed = static_cast<std::uint32_t>(wurzel.Zahl("Seed", 0, INT32_MAX));
    welt.welt.m_iStartjahr = wurzel.Zahl("Startjahr", 1980, 2100);
    welt.spitzenlaender = wurzel.Zahlen("Spitzenspieler", 1, kLaenderTypen);
    // SpitzenspielerKey indexes this list by the place, hence the exact count.
    if (welt.spitzenlaender.size() != welt.welt.m_aiSpitzenspieler.size()) wurzel.Fehler("needs 12 Spitzenspieler");
    LiesWettbewerbe(wurzel.Kind("Wettbewerbe"), welt.welt);
    for (const CElement& pool : wurzel.Kinder("Namenspool"))
        welt.namen.m_aPools[pool.Zahl("Nr", 0, 16)] = LiesNamen(pool);
    for (const CElement& stil : wurzel.Kinder("Stil")) {
        // A style that repeats a name replaces the earlier one, and the same goes for the number
        // of a name pool. Countries, in contrast, may not repeat.
        welt.stile[stil.Text("Name")] = {stil.Liste("Vereine"), stil.Liste("Stadien")};
    }
    const CElement sponsoren = wurzel.Kind("Sponsoren");
    welt.markenAnfaenge = sponsoren.Liste("Anfaenge");
    welt.markenEnden = sponsoren.Liste("Enden");
    // The order is fixed, since ErzeugeSponsoren uses the kind of sponsor as the index.
    welt.branchen = {sponsoren.Liste("Ausruester"), sponsoren.Liste("Trikot"), sponsoren.Liste("Sonstige")};
    welt.berufe = wurzel.Kind("Texte").Liste("Berufe");
    welt.spitznamen = wurzel.Kind("Texte").Liste("Spitznamen");
    for (const CElement& vorlage : wurzel.Kinder("Stadionvorlage")) {
        welt.stadionvorlagen.push_back({vorlage.Weit("Name"), vorlage.Zahl("Plaetze", 1000, 90000),
                                        vorlage.Zahl("Bautage", 30, 2000), vorlage.Zahl("Kosten", 0, INT32_MAX)});
    }
    std::set<int> verbandKeys;
    for (const CElement& element : wurzel.Kinder("Land")) {
        SLand land = LiesLand(element, welt, verbandKeys);
        // Emplace leaves an existing entry alone and reports it, which reveals a type used twice.
        if (!welt.laender.emplace(land.typ, land).second) element.Fehler("repeats a country");
    }
    return welt;
}

} // namespace

SWeltbeschreibung LiesWeltbeschreibung(const std::string& inhalt, const std::string& dateiname) {
    // Declared before the document, so it is released after it. It also has to live long enough
    // for the error to be read from it.
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> dokument(
        xmlCtxtReadMemory(parser.get(), inhalt.data(), static_cast<int>(inhalt.size()), dateiname.c_str(), nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES),
        xmlFreeDoc);
    if (!dokument) {
        const xmlError* fehler = xmlCtxtGetLastError(parser.get());
        std::string text = fehler && fehler->message ? fehler->message : "not XML";
        // The messages of libxml2 usually end with a line break, which would split the text of the
        // exception.
        if (text.ends_with('\n')) text.pop_back();
        throw SDateifehler(dateiname + ":" + std::to_string(fehler ? fehler->line : 1) + ": " + text);
    }
    // A reference to an entity is expanded wherever its text is read: a database of a few hundred kilobytes that
    // refers to a long one many times would stand for gigabytes of text.
    if (const xmlDtd* const dtd = dokument->intSubset; dtd && dtd->entities)
        throw SDateifehler(dateiname + ": declares entities, which a world database may not");
    // The document and dateiname live until LiesWurzel has returned, as the elements require. The
    // result holds its own strings and no pointers into the document.
    return LiesWurzel(CElement(xmlDocGetRootElement(dokument.get()), dateiname));
}

} // namespace NWeltDB
