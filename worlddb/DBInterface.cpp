// The library's entry points, and the database object behind them.

#include <cstdio>

#include "platform/Dateien.h"
#include "spielkern/Export.h"
#include "worlddb/Generator.h"
#include "worldgen/IDBInterface.h"

namespace NWeltDB {
namespace {

// Answers each query from two constant members: the parsed description and the club plans laid out
// from it once, at construction. Records are built anew on every call, so nothing is cached and no
// query has to come before another. List queries replace what the caller's list held, and a
// country type that has no plan gives an empty list.
class CDatenbank final : public IDBInterface {
public:
    // The plans are laid out from the member, not the parameter, which is already moved from by
    // then. They refer to their countries by pointer, so the description has to live as long as
    // they do.
    explicit CDatenbank(SWeltbeschreibung welt) : m_Welt(std::move(welt)), m_Plaene(PlaneWelt(m_Welt)) {}

    // The first argument has no influence: each call gives all templates, in the order of the
    // description.
    void GetStadionvorlagen(int, std::vector<SDBStadion>& vorlagen) override {
        vorlagen.clear();
        for (std::size_t i = 0; i < m_Welt.stadionvorlagen.size(); ++i) {
            vorlagen.push_back(ErzeugeStadionvorlage(m_Welt, static_cast<int>(i)));
        }
    }

    bool GetLaenderListe(std::vector<SDBEintrag>& laender) override {
        laender.clear();
        for (const auto& [typ, land] : m_Welt.laender)
            laender.push_back({{land.kuerzel.begin(), land.kuerzel.end()}, typ});
        return true;
    }

    void GetLand(int landId, SDBLand& ziel) override {
        // Resetting first means that an unknown country yields a blank record instead of leftovers
        // from an earlier call.
        ziel = {};
        const SLandplan* plan = FindePlan(landId);
        if (!plan) return;
        const SLand& land = *plan->land;
        ziel.m_iDBId = ziel.m_iLaenderTyp = land.typ;
        ziel.m_iKlimazone = land.klima;
        ziel.m_iKontinent = land.kontinent;
        ziel.m_iLigaKlasse = land.klasse;
        // Type 12 gives 20'000'000 + 12 * 10'000 + 0 = 20'120'000. The league board's president,
        // set in GetVerbaende, is the next key, 20'120'001.
        ziel.m_iVerbandWert = PersonKey(land.typ, kVerbandspraesident);
        // The key of the country's first club stands in here. As the plan lists clubs league by
        // league with the strongest first, that is the top club of the first league where the
        // country has leagues.
        ziel.m_iNationalstadionKey = plan->vereine[0].key;
        ziel.m_iVerbandKey = LigaverbandKey(land.typ);
        ziel.m_u8Flags =
            (land.nordhalbkugel ? SDBLand::kNordhalbkugel : 0) | (land.saisonVersetzt ? SDBLand::kSaisonVersetzt : 0);
        ziel.m_aiWerte = {0, 0, -1};
        ziel.m_wstrName = land.name;
        ziel.m_wstrVerbandName = u"Football Union of " + land.name;
        ziel.m_wstrPokalName = land.pokal;
        ziel.m_wstrLigapokalName = land.ligapokal;
        ziel.m_wstrVerbandLogo = land.kuerzel + u"_verband.kbi";
        ziel.m_wstrLogo1 = land.kuerzel + u"_flagge.kbi";
        ziel.m_wstrLogo2 = land.kuerzel + u"_wappen.kbi";
    }

    void GetLigenListe(const SDBLandSchluessel& land, std::vector<SDBEintrag>& ligen) override {
        ligen.clear();
        const SLandplan* plan = FindePlan(land.m_iDBId);
        for (std::size_t i = 0; plan && i < plan->ligen.size(); ++i) {
            ligen.push_back({{}, LigaKey(land.m_iDBId, static_cast<int>(i))});
        }
    }

    // Splits the key as LigaKey composed it: 1203 is league 3 of country 12. For an unknown key
    // both outputs stay as the caller passed them; they are not cleared.
    void GetLiga(int ligaId, SDBLiga& ziel, std::vector<std::uint32_t>& vereinKeys) override {
        const SLandplan* plan = FindePlan(ligaId / 100);
        // A negative remainder turns into a huge unsigned number here, so the size check below
        // rejects it too.
        const std::size_t nummer = ligaId % 100;
        if (!plan || nummer >= plan->ligen.size()) return;
        const SLand& land = *plan->land;
        const SLiga& liga = land.ligen[nummer];
        ziel.m_iKey = ligaId;
        ziel.m_iVerbandKey = LigaverbandKey(land.typ);
        // The description marks a league without a parent by a negative index, the record by key
        // 0. Index 0 is a real parent: in country 12 it becomes 1200.
        ziel.m_iUebergeordneteLigaKey = liga.oberliga < 0 ? 0 : LigaKey(land.typ, liga.oberliga);
        ziel.m_u8Stufe = liga.stufe;
        ziel.m_u8LaenderTyp = land.typ;
        ziel.m_stKonfig = liga.konfig;
        ziel.m_wstrName = liga.name;
        vereinKeys = plan->ligen[nummer];
    }

    void GetVereine(int landId, std::vector<SDBVerein>& vereine, const SDBLand&) override {
        vereine.clear();
        const SLandplan* plan = FindePlan(landId);
        for (std::size_t i = 0; plan && i < plan->vereine.size(); ++i) {
            vereine.push_back(ErzeugeVerein(m_Welt, *plan, static_cast<int>(i)));
        }
    }

    // Tells for each club how many teams GetKader is to build: two if the plan gives its second
    // team a strength above 0, otherwise one. Keys of no known club are left out, so the result
    // can be shorter than the input.
    void GetKaderVorbereitung(const std::vector<std::uint32_t>& vereinKeys,
                              std::vector<SDBKaderVorbereitung>& vorbereitung) override {
        vorbereitung.clear();
        for (const std::uint32_t key : vereinKeys) {
            const auto [plan, nummer] = FindeVerein(key);
            if (plan) vorbereitung.push_back({key, plan->vereine[nummer].staerkeZweitteam > 0 ? 2u : 1u});
        }
    }

    // Works from the prepared list alone; the key list is ignored. A club's first team comes
    // directly before its second, and unknown clubs are skipped.
    void GetKader(const std::vector<std::uint32_t>&, std::vector<SDBTeam>& teams,
                  const std::vector<SDBKaderVorbereitung>& vorbereitung) override {
        teams.clear();
        for (const SDBKaderVorbereitung& verein : vorbereitung) {
            const auto [plan, nummer] = FindeVerein(verein.m_u32VereinKey);
            if (!plan) continue;
            teams.push_back(ErzeugeTeam(m_Welt, *plan, nummer, false));
            if (verein.m_u32AnzahlTeams > 1) teams.push_back(ErzeugeTeam(m_Welt, *plan, nummer, true));
        }
    }

    void GetSpielernamen(int landId, std::vector<SDBSpielername>& namen) override {
        namen = FuerLand(landId, ErzeugeJugendspieler);
    }
    void GetVereinspersonen(int landId, std::vector<SDBVereinsperson>& personen) override {
        personen = FuerLand(landId, ErzeugeVereinslegenden);
    }
    void GetLandEintraege(int landId, std::vector<SLandEintrag>& personen) override {
        personen = FuerLand(landId, ErzeugePersonen);
    }
    void GetNamensPool(SDBNamensPool& pool) override { pool = m_Welt.namen; }

    // Country 0 stands for all countries. The list is cleared once, before the loop, because the
    // same list is handed to the generator for each matching country.
    void GetSponsoren(int landId, std::vector<SDBSponsor>& sponsoren) override {
        sponsoren.clear();
        for (const auto& [typ, land] : m_Welt.laender) {
            if (landId == 0 || landId == typ) ErzeugeSponsoren(m_Welt, land, sponsoren);
        }
    }

    void GetCities(std::vector<SDBCity>& cities) override {
        cities.clear();
        for (const auto& [typ, land] : m_Welt.laender) {
            for (std::size_t region = 0; region < land.regionen.size(); ++region) {
                // Restarts in each region, since StadtKey already sets regions 40 apart: the third
                // city of region 2 in country 12 gets 12'000 + 80 + 2 = 12'082. Keys stay distinct
                // as long as a region has at most 40 cities.
                int nummer = 0;
                for (const SStadt& stadt : land.regionen[region].staedte) {
                    SDBCity& city = cities.emplace_back();
                    city.m_iKey = StadtKey(typ, static_cast<int>(region), nummer++);
                    city.m_iLaenderTyp = typ;
                    city.m_iX = stadt.x;
                    city.m_iY = stadt.y;
                    city.m_u8AttributA = typ;
                    city.m_u8AttributB = land.regionen[region].key;
                    city.m_wstrName = stadt.name;
                }
            }
        }
    }

    void GetVerbaende(std::vector<SDBVerband>& verbaende) override {
        verbaende.clear();
        for (const auto& [typ, land] : m_Welt.laender) {
            // This key has to be the one that GetLand and GetLiga hand out, as they refer to the
            // board by it. Type 12 gives 212.
            verbaende.push_back({{LigaverbandKey(typ), typ, PersonKey(typ, kLigapraesident), 0, {}},
                                 u"League Board of " + land.name,
                                 land.kuerzel + u"_liga.kbi"});
            for (const SRegion& region : land.regionen) {
                // A region with key 0 has no association of its own. The others follow their
                // country's board, with 1 instead of 0 in the fourth field and no president.
                if (region.key != 0) verbaende.push_back({{region.key, typ, 0, 1, {}}, region.name, {}});
            }
        }
    }

    void GetWelt(SDBWelt& welt) override {
        welt = m_Welt.welt;
        // Player keys follow from the generated squads, so they are computed here and replace what
        // the copied record holds in these twelve places.
        for (int i = 0; i < 12; ++i) welt.m_aiSpitzenspieler[i] = SpitzenspielerKey(m_Welt, i);
    }

private:
    const SLandplan* FindePlan(int typ) const {
        const auto plan = m_Plaene.find(typ);
        return plan == m_Plaene.end() ? nullptr : &plan->second;
    }

    // Undoes VereinKey: 12'001 is club 0 of country 12. The plan is null if there is no such club,
    // and the number then means nothing, so callers test the plan first.
    std::pair<const SLandplan*, int> FindeVerein(std::uint32_t key) const {
        const SLandplan* plan = FindePlan(static_cast<int>(key / 1000));
        // Unsigned on purpose: for a key such as 12'000 the subtraction wraps to the largest
        // value, which the size check then refuses.
        const std::uint32_t nummer = key % 1000 - 1;
        return {plan && nummer < plan->vereine.size() ? plan : nullptr, static_cast<int>(nummer)};
    }

    // The record type is deduced from the generator passed in, so one lookup serves youth players,
    // legends and persons alike.
    template <class T>
    std::vector<T> FuerLand(int typ, std::vector<T> (*erzeuge)(const SWeltbeschreibung&, const SLandplan&)) const {
        const SLandplan* plan = FindePlan(typ);
        return plan ? erzeuge(m_Welt, *plan) : std::vector<T>();
    }

    // Has to be declared before the plans: members are initialised in this order, and the plans
    // are built from it.
    const SWeltbeschreibung m_Welt;
    const std::map<int, SLandplan> m_Plaene;
};

} // namespace
} // namespace NWeltDB

/// Opens a database in the folder "Data.Velka". What is wrong with a file goes to the standard error stream.
extern "C" SPIELKERN_API bool DBInterfaceCreate(IDBInterface** datenbank, char* dateiname) {
    *datenbank = nullptr;
    const std::string pfad = NPlattform::FindeDatenDatei(std::string("Data.Velka\\") + dateiname);
    const std::optional<std::string> inhalt = NPlattform::LiesDatei(pfad);
    if (!inhalt) {
        std::fprintf(stderr, "Data.Velka/%s: cannot read the world database\n", dateiname);
        return false;
    }
    // The pointer is assigned only once the constructor has finished, so after a file error it is
    // still null and the function returns false.
    try {
        *datenbank = new NWeltDB::CDatenbank(NWeltDB::LiesWeltbeschreibung(*inhalt, pfad));
    } catch (const NWeltDB::SDateifehler& fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
    }
    return *datenbank != nullptr;
}

// Takes only what DBInterfaceCreate gave out, as the cast is unchecked. A null database is fine,
// and the caller's pointer is reset, so a second release does nothing.
extern "C" SPIELKERN_API void DBInterfaceRelease(IDBInterface** datenbank) {
    delete static_cast<NWeltDB::CDatenbank*>(*datenbank);
    *datenbank = nullptr;
}
