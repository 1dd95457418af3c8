#include "worldgen/LumoExporter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <set>

#include "foundation/Log.h"
#include "foundation/NamenGenerator.h"
#include "foundation/Pruefsumme.h"
#include "game/EntwicklerOptionen.h"
#include "platform/Dateien.h"
#include "platform/Text.h"
#include "spielkern/Weltexport.h"
#include "worldgen/DBImporter.h"

sigc::signal<void(unsigned)> SigExportRange;
sigc::signal<void(unsigned)> SigExportProgress;
sigc::signal<void(bool)> SigExportComplete;

namespace {

constexpr std::uint32_t kMagicLand = 51778, kMagicLaender = 51779, kMagicVerbaende = 51780, kMagicNamen = 51780,
                        kMagicSponsoren = 51781, kMagicCities = 51783;
/// Up to this version a sponsor record holds only its kind, class and country of its numbers.
constexpr std::uint32_t kKurzeSponsorenBis = 4;
/// Up to this version the global record holds no name for the Confederations Cup.
constexpr std::uint32_t kOhneConfederationscupBis = 5;

/// Writes a cache into a buffer, or reads one from it. After a read past the end nothing more is read. A reader that
/// only checks (`Prueft`) takes the same steps over the same bytes but keeps no text and no list: each text is passed
/// over by its length and each entry of a list is read into the same record, so that a cache is found readable or
/// not to its end without building its records.
template <bool Liest, bool Prueft = false>
requires(Liest || !Prueft) struct TCache {
    std::conditional_t<Liest, std::string_view, std::string> daten;
    std::size_t position = 0;
    std::uint32_t version = kCacheVersion;
    bool ok = true;

    std::uint32_t Groesse() const { return static_cast<std::uint32_t>(daten.size()); }
    bool Reicht(std::size_t n) { return ok = ok && position <= daten.size() && n <= daten.size() - position; }

    void Bytes(void* ziel, std::size_t n) {
        if (n == 0) return;
        if constexpr (!Liest) {
            daten.append(static_cast<const char*>(ziel), n);
        } else if (Reicht(n)) {
            std::memcpy(ziel, daten.data() + position, n);
            position += n;
        }
    }
    void Ueberspringe(std::size_t n) {
        if (n != 0 && Reicht(n)) position += n;
    }
    template <class Block>
    void Roh(Block& block) {
        Bytes(&block, sizeof block);
    }
    template <class... Zeichen>
    void Texte(std::basic_string<Zeichen>&... texte) {
        (Text(texte), ...);
    }
    template <class Zeichen>
    void Text(std::basic_string<Zeichen>& text) {
        auto laenge = static_cast<std::int16_t>(Liest ? 0 : std::min<std::size_t>(text.size(), INT16_MAX));
        Roh(laenge);
        if constexpr (Prueft) return Ueberspringe(static_cast<std::size_t>(std::max<int>(laenge, 0)) * sizeof(Zeichen));
        text.resize(std::max<int>(laenge, 0));
        Bytes(text.data(), text.size() * sizeof(Zeichen));
    }
    /// A list whose count stands before it.
    template <class T>
    void Liste(std::vector<T>& liste) {
        auto anzahl = static_cast<std::uint32_t>(liste.size());
        Roh(anzahl);
        if constexpr (Prueft) {
            Pruefe<T>(anzahl);
        } else if constexpr (Liest) {
            liste.clear();
            Haenge(liste, anzahl);
        } else {
            Alle(liste);
        }
    }
    template <class L>
    void Alle(L&& liste) {
        for (auto& element : liste) Satz(element);
    }
    template <class L>
    bool Haenge(L& liste, std::uint32_t anzahl) {
        for (; anzahl > 0 && ok; --anzahl) Satz(liste.emplace_back());
        return ok;
    }
    /// Reads so many records of the kind, one over the other.
    template <class T>
    bool Pruefe(std::uint32_t anzahl) {
        T satz{};
        for (; anzahl > 0 && ok; --anzahl) Satz(satz);
        return ok;
    }

    void Satz(std::uint32_t& wert) { Roh(wert); }
    void Satz(SDBLand& s) {
        Roh<SDBLandWerte>(s);
        // The association's name follows the two cup names in the file, though it lies before them in the record.
        Texte(s.m_wstrName, s.m_wstrPokalName, s.m_wstrLigapokalName, s.m_wstrVerbandName, s.m_wstrVerbandLogo,
              s.m_wstrLogo2, s.m_wstrLogo1);
        for (std::u16string& text : s.m_awstrTexte) Text(text);
    }
    void Satz(SDBWelt& s) {
        Roh<SDBWeltWerte>(s);
        Texte(s.m_wstrUEFACup, s.m_wstrUICup, s.m_wstrEuroSuperCup, s.m_wstrWeltpokal, s.m_wstrEuropameisterschaft,
              s.m_wstrCopaAmerica, s.m_wstrGoldCup, s.m_wstrWeltmeisterschaft);
        if (version > kOhneConfederationscupBis) Text(s.m_wstrConfederationscup);
        Texte(s.m_wstrChampionsLeague, s.m_wstrCopaLibertadores, s.m_wstrAfricanChampionsLeague,
              s.m_wstrAfricanCupOfNations, s.m_wstrAsiencup);
    }
    void Satz(SDBLiga& s) {
        Roh<SDBLigaWerte>(s);
        Text(s.m_wstrName);
        Liste(s.m_vVereinKeys);
    }
    void Satz(SDBSpieler& s) {
        Roh<SDBSpielerWerte>(s);
        Texte(s.m_wstrVorname, s.m_wstrNachname, s.m_wstrKuenstlername, s.m_wstrBild);
    }
    void Satz(SDBTeam& s) {
        Roh<SDBTeamWerte>(s);
        Liste(s.m_vSpieler);
    }
    void Satz(SDBAnlage& s) {
        Roh(s.m_u8Art);
        Text(s.m_wstrName);
        Roh(s.m_u8Stufe);
    }
    void Satz(SDBVerein& s, SDBTeam& profis, SDBTeam& amateure) {
        Roh<SDBVereinWerte>(s);
        Texte(s.m_wstrName, s.m_wstrZusatz, s.m_wstrLogoKlein, s.m_wstrLogo, s.m_wstrAbkuerzung, s.m_wstrKurzform,
              s.m_wstrFanclub);
        Roh<SDBStadionWerte>(s.m_stStadion);
        Text(s.m_stStadion.m_wstrName);
        if (s.m_iProfisKey != 0) Satz(profis);
        if (s.m_iAmateureKey != 0) Satz(amateure);
        for (std::u16string& text : s.m_awstrBezeichnungen) Text(text);
        Liste(s.m_vAnlagen);
    }
    void Satz(SLandEintrag& s) {
        Roh(s.m_stZugehoerigkeit);
        Roh<SDBPersonWerte>(s);
        Texte(s.m_wstrNachname, s.m_wstrVorname, s.m_wstrBild, s.m_wstrBeruf);
    }
    void Satz(SDBSpielername& s) {
        Roh<SDBSpielernameWerte>(s);
        Texte(s.m_wstrVorname, s.m_wstrNachname, s.m_wstrKuenstlername, s.m_wstrBild);
    }
    void Satz(SDBVereinsperson& s) {
        Roh<SDBVereinspersonWerte>(s);
        Texte(s.m_wstrVorname, s.m_wstrNachname, s.m_wstrKuenstlername, s.m_wstrBild);
    }
    void Satz(SDBSponsor& s) {
        if (version > kKurzeSponsorenBis) {
            Roh<SDBSponsorWerte>(s);
        } else {
            for (std::uint8_t* wert : {&s.m_u8Art, &s.m_u8Klasse, &s.m_u8LaenderTyp}) Roh(*wert);
        }
        Texte(s.m_wstrName, s.m_strText1, s.m_strText2, s.m_strText3);
    }
    void Satz(SDBVerband& s) {
        Roh<SDBVerbandWerte>(s);
        Texte(s.m_wstrName, s.m_wstrLogo);
    }
    void Satz(SDBCity& s) {
        Roh<SDBCityWerte>(s);
        Text(s.m_wstrName);
    }
};
using CCacheLeser = TCache<true>;
using CCachePruefer = TCache<true, true>;
using CCacheSchreiber = TCache<false>;

template <class T>
std::string AlsDatei(SCacheKopf kopf, std::uint32_t magic, std::vector<T> saetze, SDBWelt* welt = nullptr) {
    CCacheSchreiber cache;
    kopf.m_u32Magic = magic;
    kopf.m_u32Anzahl = static_cast<std::uint32_t>(saetze.size());
    cache.Roh(kopf);
    if (welt) cache.Satz(*welt);
    cache.Alle(saetze);
    return cache.daten;
}

template <class T>
bool AusDatei(const std::string& datei, std::uint32_t magic, std::vector<T>& saetze, SDBWelt* welt = nullptr) {
    saetze.clear();
    CCacheLeser cache{datei};
    SCacheKopf kopf;
    cache.Roh(kopf);
    if (!cache.ok || kopf.m_u32Magic != magic) return false;
    cache.version = kopf.m_u32Version;
    if (welt) cache.Satz(*welt);
    if (!cache.Haenge(saetze, kopf.m_u32Anzahl)) saetze.clear();
    return cache.ok;
}

/// The same, with a debug line that names a cache which is missing or damaged.
template <class T>
bool AusDatei(const CLumoExporter& exporter, const std::string& name, std::uint32_t magic, std::vector<T>& saetze,
              SDBWelt* welt = nullptr) {
    const std::string datei = exporter.Lies(name);
    if (AusDatei(datei, magic, saetze, welt)) return true;
    if (!datei.empty()) DebugLog("The world cache %s\\%s is damaged", exporter.GetOrdner(), name);
    return false;
}

/// The figure by which clubs outside the leagues are ranked: per player the mean of seven half-bytes from place 11
/// (a goalkeeper: five from place 18) of his packed values, times 18; then the mean over the squad.
std::uint32_t Teamstaerke(const SDBTeam& team) {
    std::uint32_t summe = 0;
    for (const SDBSpieler& spieler : team.m_vSpieler) {
        const auto [erstes, anzahl] = spieler.m_iMannschaftsteil != 0 ? std::pair(11, 7) : std::pair(18, 5);
        int werte = 0;
        for (int i = 0; i < anzahl; ++i) werte += spieler.GetHalbbyte(erstes + i);
        summe += werte / anzahl * 18;
    }
    return team.m_vSpieler.empty() ? 0 : summe / static_cast<std::uint32_t>(team.m_vSpieler.size());
}

} // namespace

bool InitExporter() {
    CLumoExporter exporter;
    if (!exporter.CheckLaenderHeader()) {
        DebugLog("The world caches in %s are missing, damaged or older than the world database; they are written anew",
                 exporter.GetOrdner());
        return exporter.ExportAll();
    }
    return exporter.ErneuereDefekteCaches();
}

CLumoExporter::CLumoExporter() : m_strOrdner(Format("Data.Velka\\%s", GetEntwicklerOptionen().m_strExportOrdner)) {}

std::string CLumoExporter::Lies(const std::string& name) const {
    std::optional<std::string> inhalt = NPlattform::LiesDatei(NPlattform::FindeDatenDatei(m_strOrdner + "\\" + name));
    if (!inhalt) {
        DebugLog("Cannot read the world cache %s\\%s", m_strOrdner, name);
        return {};
    }
    switch (NPruefsumme::Pruefe(*inhalt)) {
    case NPruefsumme::Schluss::Stimmt: inhalt->resize(inhalt->size() - NPruefsumme::SCHLUSS); break;
    case NPruefsumme::Schluss::Falsch:
        DebugLog("The world cache %s\\%s does not match its checksum", m_strOrdner, name);
        return {};
    case NPruefsumme::Schluss::Fehlt:
        if (!BrauchtPruefsumme(name, *inhalt)) break;
        DebugLog("The world cache %s\\%s has lost its checksum", m_strOrdner, name);
        return {};
    }
    return std::move(*inhalt);
}

bool CLumoExporter::BrauchtPruefsumme(const std::string& name, std::string_view inhalt) const {
    const auto version = [](std::string_view datei, std::size_t stelle) {
        std::uint32_t wert = 0;
        if (datei.size() >= stelle + sizeof wert) std::memcpy(&wert, datei.data() + stelle, sizeof wert);
        return wert;
    };
    // The version stands in a land file's header at 4, in the header of the others at 84; the name pool has none.
    constexpr std::size_t kLandVersion = offsetof(SLandKopf, version),
                          kKopfVersion = offsetof(SCacheKopf, m_u32Version);
    const bool land = name.starts_with("land_");
    if (name != "namens_pool.bin" && version(inhalt, land ? kLandVersion : kKopfVersion) >= kCacheVersionMitPruefsumme)
        return true;
    if (name == "laender.bin") return false;
    const std::optional<std::string> laender =
        NPlattform::LiesDatei(NPlattform::FindeDatenDatei(m_strOrdner + "\\laender.bin"));
    return laender && version(*laender, kKopfVersion) >= kCacheVersionMitPruefsumme;
}

bool CLumoExporter::Schreibe(const std::string& name, const std::string& inhalt) const {
    const std::string pfad = NPlattform::ArbeitsPfadZumSchreiben(m_strOrdner + "\\" + name);
    return !pfad.empty() && NPlattform::SchreibeDatei(pfad, NPruefsumme::MitPruefsumme(inhalt));
}

bool CLumoExporter::MakeHeader(SCacheKopf& kopf) {
    const auto info = NPlattform::GetDateiInfo(
        NPlattform::FindeDatenDatei(Format("Data.Velka\\%s", GetEntwicklerOptionen().m_strDatendatei)));
    if (!info) return false;
    constexpr std::int64_t kSekunden1601Bis1970 = 11'644'473'600;
    const std::time_t sekunden = static_cast<std::int64_t>(info->geaendert / 10'000'000) - kSekunden1601Bis1970;
    std::tm t{};
    localtime_r(&sekunden, &t);
    const std::array zeit = {t.tm_year + 1900, t.tm_mon + 1, t.tm_wday,     t.tm_mday,
                             t.tm_hour,        t.tm_min,     t.tm_sec & ~1, 0};
    std::copy(zeit.begin(), zeit.end(), kopf.m_au16Zeitstempel.begin());
    kopf.m_au32Satzgroessen = {80, 20, 48, 280, 240, 256, 116, 1276, 52, 896, 200, 56, 60, 124, 144, 40};
    return true;
}

bool CLumoExporter::CheckLaenderHeader() const {
    const std::string datei = Lies("laender.bin");
    CCacheLeser cache{datei};
    SCacheKopf kopf, erwartet;
    cache.Roh(kopf);
    if (!cache.ok || kopf.m_u32Version != erwartet.m_u32Version) return false;
    return !MakeHeader(erwartet) || (kopf.m_au32Satzgroessen == erwartet.m_au32Satzgroessen &&
                                     kopf.m_au16Zeitstempel == erwartet.m_au16Zeitstempel);
}

std::string CLumoExporter::ErsterDefekterCache() {
    std::vector<SDBLand> laender;
    SDBWelt welt;
    if (!LoadLaender(laender, welt)) return "laender.bin";
    std::vector<SDBVerband> verbaende;
    if (!LoadVerbaende(verbaende)) return "verbaende.bin";
    std::vector<SDBSponsor> sponsoren;
    if (!LoadSponsoren(sponsoren)) return "sponsoren.bin";
    std::vector<SDBCity> cities;
    if (!LoadCities(cities)) return "Cities.bin";
    CNamenGenerator namen;
    if (!namen.Open(Lies("namens_pool.bin"), "namens_pool.bin") || !namen.AlleNamenLesbar()) return "namens_pool.bin";
    std::array<bool, ANZAHL_LAENDERTYPEN + 1> typen{};
    for (const SDBLand& land : laender) typen[static_cast<std::size_t>(land.m_iLaenderTyp)] = true;
    for (const SDBLand& land : laender) {
        if (!LandLesbar(land, typen)) return Format("land_%d.bin", land.m_iDBId);
    }
    return {};
}

bool CLumoExporter::LandLesbar(const SDBLand& land, const std::array<bool, ANZAHL_LAENDERTYPEN + 1>& typen) {
    // The same reads as a new game's, each from where its part begins, without keeping what they read.
    const auto teil = [this]<class T>(std::uint32_t ab, std::uint32_t anzahl) {
        return CCachePruefer{m_strLanddatei, ab}.template Pruefe<T>(anzahl);
    };
    bool lesbar = OpenLand(land.m_iDBId) && teil.operator()<SLandEintrag>(m_LandKopf.personenAb, m_LandKopf.personen) &&
                  teil.operator()<SDBSpielername>(m_LandKopf.spielernamenAb, m_LandKopf.spielernamen) &&
                  teil.operator()<SDBVereinsperson>(m_LandKopf.vereinspersonenAb, m_LandKopf.vereinspersonen);
    // A new game of the country makes its leagues and the clubs they list, and each club in the country of its
    // record's type: the export writes the leagues of the file's country, and only the clubs that its index holds.
    std::vector<SDBLiga> ligen;
    lesbar = lesbar && ReadLigen(ligen) && std::ranges::all_of(ligen, [&](const SDBLiga& liga) {
                 return liga.m_u8LaenderTyp == land.m_iLaenderTyp &&
                        std::ranges::all_of(liga.m_vVereinKeys, [&](std::uint32_t key) { return ErsterEintrag(key); });
             });
    SDBVerein verein;
    SDBTeam profis, amateure;
    for (std::size_t i = 0; lesbar && i < m_vIndex.size(); ++i) {
        // A club is read from the first entry of its key, as a new game finds it. The export writes each club's
        // block under his own key: a block of another key, whether its entry names another club's block or its record
        // another key, would make that other club a second time.
        CCachePruefer cache{m_strLanddatei, ErsterEintrag(m_vIndex[i].key)->ab};
        cache.Satz(verein, profis, amateure);
        lesbar = cache.ok && static_cast<std::uint32_t>(verein.m_iKey) == m_vIndex[i].key &&
                 IstLaenderTyp(verein.m_iLaenderTyp) && typen[static_cast<std::size_t>(verein.m_iLaenderTyp)];
    }
    CloseLand();
    return lesbar;
}

bool CLumoExporter::ErneuereDefekteCaches() {
    const std::string defekt = ErsterDefekterCache();
    if (defekt.empty()) return true;
    DebugLog("The world cache %s\\%s cannot be read; the caches are written anew from the world database", m_strOrdner,
             defekt);
    return ExportAll();
}

bool CLumoExporter::ExportAll() {
    CDBImporter importer;
    std::vector<SDBLand>& laender = importer.GetLaender();
    const auto anzahl = static_cast<unsigned>(laender.size());
    SigExportRange.emit(anzahl);
    const bool begonnen = anzahl > 0 && WriteNamensPool(importer);
    for (unsigned i = 0; begonnen && i < anzahl; ++i) {
        SigExportProgress.emit(i);
        laender[i].m_u8Flags &= ~SDBLand::kHatLigen;
        if (!WriteLand(laender[i].m_iLaenderTyp, importer)) {
            SigExportProgress.emit(i);
            return false;
        }
    }
    // The country list carries the stamp that marks all caches as current, so it comes last.
    const bool fertig = begonnen && WriteVerbaende(importer) && WriteSponsoren(importer) && WriteCities(importer) &&
                        WriteLaender(importer);
    // A writer stopped by the name pool got through no country.
    SigExportProgress.emit(begonnen ? anzahl : 0);
    return fertig;
}

bool CLumoExporter::WriteNamensPool(const CDBImporter& importer) const {
    SDBNamensPool pool = importer.LeseNamensPool();
    std::vector<std::uint32_t> kopf{kMagicNamen, 0}, anfaenge;
    CCacheSchreiber namen, cache;
    for (SDBNamen& gruppe : pool.m_aPools) {
        for (auto* liste : {&gruppe.m_vVornamen, &gruppe.m_vNachnamen}) {
            kopf.push_back(static_cast<std::uint32_t>(anfaenge.size()));
            kopf.push_back(static_cast<std::uint32_t>(liste->size()));
            for (std::u16string& name : *liste) {
                anfaenge.push_back(namen.Groesse());
                namen.Text(name);
            }
        }
    }
    kopf[1] = static_cast<std::uint32_t>(anfaenge.size());
    for (std::uint32_t& anfang : anfaenge) anfang += static_cast<std::uint32_t>(4 * (kopf.size() + anfaenge.size()));
    cache.Alle(kopf);
    cache.Alle(anfaenge);
    return Schreibe("namens_pool.bin", cache.daten + namen.daten);
}

bool CLumoExporter::WriteLand(std::int32_t laenderTyp, CDBImporter& importer) const {
    SDBLand* land = importer.FindeLand(laenderTyp);
    if (!land) return true;
    std::vector<SDBLiga> ligen = importer.LeseLigen(*land);
    std::vector<SDBVerein> vereine;
    std::vector<SDBTeam> teams;
    importer.LeseVereine(*land, vereine, teams);
    if (!ligen.empty()) land->m_u8Flags |= SDBLand::kHatLigen;

    SLandKopf kopf{.magic = kMagicLand, .vereine = static_cast<std::uint32_t>(vereine.size())};
    CCacheSchreiber cache, anfang;
    cache.daten.resize(sizeof kopf + vereine.size() * sizeof(SVereinsIndex));
    const auto block = [&](auto saetze, std::uint32_t& anzahl, std::uint32_t& ab) {
        anzahl = static_cast<std::uint32_t>(saetze.size());
        ab = cache.Groesse();
        cache.Alle(saetze);
    };
    block(ligen, kopf.ligen, kopf.ligenAb);
    block(importer.LeseLandEintraege(*land), kopf.personen, kopf.personenAb);
    block(importer.LeseSpielernamen(*land), kopf.spielernamen, kopf.spielernamenAb);
    block(importer.LeseVereinspersonen(*land), kopf.vereinspersonen, kopf.vereinspersonenAb);
    anfang.Roh(kopf);

    SDBTeam ohneSpieler;
    const auto team = [&](std::int32_t key) -> SDBTeam& {
        const auto it = std::ranges::find(teams, key, &SDBTeam::m_iKey);
        return it != teams.end() ? *it : ohneSpieler;
    };
    for (SDBVerein& verein : vereine) {
        SDBTeam& profis = team(verein.m_iProfisKey);
        SVereinsIndex index{static_cast<std::uint32_t>(verein.m_iKey), static_cast<std::uint32_t>(verein.m_iProfisKey),
                            Teamstaerke(profis), static_cast<std::uint32_t>(verein.m_iAmateureKey), cache.Groesse()};
        anfang.Roh(index);
        cache.Satz(verein, profis, team(verein.m_iAmateureKey));
    }
    cache.daten.replace(0, anfang.daten.size(), anfang.daten);
    return Schreibe(Format("land_%d.bin", land->m_iDBId), cache.daten);
}

bool CLumoExporter::WriteVerbaende(const CDBImporter& importer) const {
    return Schreibe("verbaende.bin", AlsDatei({}, kMagicVerbaende, importer.LeseVerbaende()));
}

bool CLumoExporter::WriteSponsoren(const CDBImporter& importer) const {
    return Schreibe("sponsoren.bin", AlsDatei({}, kMagicSponsoren, importer.LeseSponsoren()));
}

bool CLumoExporter::WriteCities(const CDBImporter& importer) const {
    return Schreibe("Cities.bin", AlsDatei({}, kMagicCities, importer.LeseCities()));
}

bool CLumoExporter::WriteLaender(CDBImporter& importer) const {
    SCacheKopf kopf;
    SDBWelt welt = importer.LeseWelt();
    return MakeHeader(kopf) && Schreibe("laender.bin", AlsDatei(kopf, kMagicLaender, importer.GetLaender(), &welt));
}

bool CLumoExporter::LoadLaender(std::vector<SDBLand>& laender, SDBWelt& welt) const {
    if (!AusDatei(*this, "laender.bin", kMagicLaender, laender, &welt)) return false;
    // A new game begins in the summer of the start year, the day after the last day of the year before: outside the
    // years of the calendar there is no such day, and the game's date would be made of whatever the year wrapped to.
    constexpr std::int32_t kErstesStartjahr = 1, kLetztesStartjahr = 9999;
    const char* fehler = welt.m_iStartjahr >= kErstesStartjahr && welt.m_iStartjahr <= kLetztesStartjahr
                             ? nullptr
                             : "its start year lies outside the calendar";
    // The export writes each country of the game's types once: a country is found by its type, and a second one of
    // a type, or one of no type, would be found under none and its clubs under the other's. Each has a land file of
    // its own, named by its database ID: two of one ID would both take their clubs from one file, one country none
    // and the other the same clubs twice.
    std::array<bool, ANZAHL_LAENDERTYPEN + 1> gelesen{};
    std::set<std::int32_t> ids;
    for (const SDBLand& land : laender) {
        if (fehler) break;
        if (!IstLaenderTyp(land.m_iLaenderTyp))
            fehler = "it lists a country of an unknown type";
        else if (std::exchange(gelesen[static_cast<std::size_t>(land.m_iLaenderTyp)], true))
            fehler = "it lists two countries of one type";
        else if (!ids.insert(land.m_iDBId).second)
            fehler = "it lists two countries of one database ID";
    }
    if (!fehler) return true;
    DebugLog("The world cache %s\\laender.bin is damaged: %s", m_strOrdner, fehler);
    laender.clear();
    return false;
}

bool CLumoExporter::LoadVerbaende(std::vector<SDBVerband>& verbaende) const {
    return AusDatei(*this, "verbaende.bin", kMagicVerbaende, verbaende);
}

bool CLumoExporter::LoadSponsoren(std::vector<SDBSponsor>& sponsoren) const {
    return AusDatei(*this, "sponsoren.bin", kMagicSponsoren, sponsoren);
}

bool CLumoExporter::LoadCities(std::vector<SDBCity>& cities) const {
    return AusDatei(*this, "Cities.bin", kMagicCities, cities);
}

bool CLumoExporter::OpenLand(std::int32_t dbId) {
    CloseLand();
    m_strLanddatei = Lies(Format("land_%d.bin", dbId));
    CCacheLeser cache{m_strLanddatei};
    cache.Roh(m_LandKopf);
    if (m_LandKopf.magic != kMagicLand || !cache.Reicht(m_LandKopf.vereine * sizeof(SVereinsIndex))) {
        if (!m_strLanddatei.empty()) DebugLog("The world cache %s\\land_%d.bin is damaged", m_strOrdner, dbId);
        return false;
    }
    m_vIndex.resize(m_LandKopf.vereine);
    for (SVereinsIndex& eintrag : m_vIndex) cache.Roh(eintrag);
    m_vGenommen.assign(m_vIndex.size(), false);
    // Sorted by key and then by place, so that the first place of each key stays.
    m_vErsteEintraege.resize(m_vIndex.size());
    for (std::uint32_t i = 0; i < m_vIndex.size(); ++i) m_vErsteEintraege[i] = {m_vIndex[i].key, i};
    std::ranges::sort(m_vErsteEintraege);
    const auto doppelte = std::unique(m_vErsteEintraege.begin(), m_vErsteEintraege.end(),
                                      [](const auto& a, const auto& b) { return a.first == b.first; });
    m_vErsteEintraege.erase(doppelte, m_vErsteEintraege.end());
    return m_bLandOffen = true;
}

const CLumoExporter::SVereinsIndex* CLumoExporter::ErsterEintrag(std::uint32_t key) const {
    const auto eintrag =
        std::ranges::lower_bound(m_vErsteEintraege, key, {}, &std::pair<std::uint32_t, std::uint32_t>::first);
    return eintrag != m_vErsteEintraege.end() && eintrag->first == key ? &m_vIndex[eintrag->second] : nullptr;
}

bool CLumoExporter::CloseLand() {
    m_strLanddatei.clear();
    m_vIndex.clear();
    m_vGenommen.clear();
    m_vErsteEintraege.clear();
    return std::exchange(m_bLandOffen, false);
}

bool CLumoExporter::ReadLigen(std::vector<SDBLiga>& ligen) const {
    return m_bLandOffen && CCacheLeser{m_strLanddatei, m_LandKopf.ligenAb}.Haenge(ligen, m_LandKopf.ligen);
}

bool CLumoExporter::ReadLandEintraege(std::list<SLandEintrag>& personen) const {
    return m_bLandOffen && CCacheLeser{m_strLanddatei, m_LandKopf.personenAb}.Haenge(personen, m_LandKopf.personen);
}

bool CLumoExporter::ReadSpielernamen(std::vector<SDBSpielername>& namen) const {
    return m_bLandOffen &&
           CCacheLeser{m_strLanddatei, m_LandKopf.spielernamenAb}.Haenge(namen, m_LandKopf.spielernamen);
}

bool CLumoExporter::ReadVereinspersonen(std::vector<SDBVereinsperson>& personen) const {
    return m_bLandOffen &&
           CCacheLeser{m_strLanddatei, m_LandKopf.vereinspersonenAb}.Haenge(personen, m_LandKopf.vereinspersonen);
}

bool CLumoExporter::ReadVerein(std::uint32_t key, SDBVerein& verein, SDBTeam& profis, SDBTeam& amateure) {
    const SVereinsIndex* eintrag = ErsterEintrag(key);
    if (!eintrag) return false;
    m_vGenommen[eintrag - m_vIndex.data()] = true;
    CCacheLeser cache{m_strLanddatei, eintrag->ab};
    cache.Satz(verein, profis, amateure);
    return cache.ok;
}

void CLumoExporter::ReadFreieVereine(std::vector<std::pair<std::uint32_t, std::uint32_t>>& vereine) const {
    vereine.clear();
    // A club is read from the first entry of its key: a later entry of that key would offer the same club again.
    for (std::size_t i = 0; i < m_vIndex.size(); ++i) {
        if (!m_vGenommen[i] && ErsterEintrag(m_vIndex[i].key) == &m_vIndex[i])
            vereine.emplace_back(m_vIndex[i].staerke, m_vIndex[i].key);
    }
    std::stable_sort(vereine.begin(), vereine.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
}
