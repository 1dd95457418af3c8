/*
 * Builds a new game's world from the binary caches, in steps that each lean on the ones before.
 * ImportiereWelt drives a CWeltimport through countries, cities, clubs, loans, associations, staff
 * and cups, and stops with false at the first step that fails. Records refer to each other by
 * database key; a key is stored as it is read and replaced by a registry ID once its target
 * exists. The shared state is the land file opened last in the cache, the map from club keys to
 * clubs, and the initialisation context that collects loans and person records.
 */
#include "worldgen/Weltimport.h"

#include <map>
#include <set>

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "communication/Pressekonferenz.h"
#include "contracts/SpielerVertrag.h"
#include "economy/Fanartikelagentur.h"
#include "events/Ereignisse.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "platform/Text.h"
#include "spielkern/ITransfermarkt.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/signale/WeltSignale.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikInternational.h"
#include "statistics/StatistikManager.h"
#include "teams/Team.h"
#include "world/City.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"
#include "world/Spielplan.h"
#include "worldgen/LumoExporter.h"
#include "worldgen/Weltaufbau.h"

namespace {

using Schritt = CInitWorldProgress::Phase;

// Sends the stand as a signal first and then runs the logic's callback. The text field is filled
// only when a country is given. The percentage is cut to eight bits, so callers keep it between 0
// and 100.
void MeldeFortschritt(std::size_t prozent, Schritt phase, const CLand* land = nullptr) {
    CInitWorldProgress stand;
    stand.m_u8Prozent = static_cast<std::uint8_t>(prozent);
    stand.m_ePhase = phase;
    if (land) InFeld(stand.m_wszText, land->GetName());
    GetSignal()->SendeSignal(Signal::WeltFortschritt, &stand);
    GetLogik()->RufeCallback();
}

/// Whether clubs of that league level may be simulated at all.
bool IstStufeErlaubt(int stufe) {
    // Levels 1, 2 and 3 each hang on their own option. The top level 0 and all levels above 3 pass
    // without one.
    const SEntwicklerOptionen& optionen = GetEntwicklerOptionen();
    return stufe == 1 ? optionen.m_bLiga2 : stufe == 2 ? optionen.m_bLiga3 : stufe != 3 || optionen.m_bLiga4;
}

/// How many clubs outside the leagues a country gets.
int FreieVereineFuer(const CLand& land) {
    constexpr int kAlle = 999;
    const Kontinent kontinent = land.GetKontinent();
    // The share for a country that is not played in full: 12 in Europe, 6 in South America, 3 on
    // the other continents.
    int quote = kontinent == Kontinent::Europa ? 12 : kontinent == Kontinent::Suedamerika ? 6 : 3;
    // A continent value outside the range from Europa to Ozeanien counts for nothing by itself:
    // its countries get 12 clubs if some playable country has the same value, otherwise none.
    if (kontinent < Kontinent::Europa || kontinent > Kontinent::Ozeanien) {
        quote = 0;
        for (const CLand* anderes : Verwaltung<CLand>()) {
            if (anderes->IstSpielbar() && anderes->GetKontinent() == kontinent) quote = 12;
        }
    }
    if (!land.IstSpielbar()) return quote;
    // Every club where the pyramid's lowest level is played, or the level below the lowest league may be; a lowest
    // league of a level outside the pyramid has none below it.
    const int unterste = land.GetUntersteLigaStufe();
    // With lowest level 1 this asks whether level 2 may be simulated. A negative lowest level or
    // one above 3 fails both tests and leaves the limited number below.
    const bool alle = unterste == 3 || (unterste >= 0 && unterste < 3 && IstStufeErlaubt(unterste + 1));
    // The limit grows with the width of the lowest level but never falls under the continent's
    // share: in Europe 2 leagues give max(12, 8) = 12 clubs, 5 leagues give max(12, 20) = 20.
    return alle ? kAlle : std::max(quote, 4 * land.GetAnzahlLigenDerStufe(unterste));
}

int IdVon(const CVerband* verband) { return verband ? verband->GetId() : -1; }

/// The ID of the association that a league's or a country's database key names, -1 for none. The associations that
/// the countries make themselves carry the key 0, which no association of the database has: a key of 0 names none,
/// not the first of those.
int VerbandsIdZumSchluessel(int schluessel) { return schluessel == 0 ? -1 : IdVon(CVerband::FindeVerband(schluessel)); }

/// Which of a club's two leagues takes its first team: the higher of the four levels of the pyramid; a league of any
/// other level ranks below them, and two such leagues rank alike.
int Ligaklasse(const CLiga& liga) {
    // A smaller class ranks higher: level 0 gives 1, level 3 gives 4, and a level such as 7 gives
    // 5.
    const int stufe = liga.GetStufe();
    return stufe >= 0 && stufe <= 3 ? stufe + 1 : 5;
}

// Carries the import from step to step. The public methods rely on the order in which
// ImportiereWelt calls them. Several of them replace keys by IDs in place, so they may run only
// once per world: a second run would take the IDs for keys.
class CWeltimport {
public:
    explicit CWeltimport(CDateninitialisierung& kontext) : m_Kontext(kontext) {}

    bool ErzeugeLaender() {
        std::vector<SDBLand> laender;
        // A reference to the logic's own world record: LoadLaender fills it along with the country
        // list, and the cups and tournaments take their names from it later.
        SDBWelt& welt = GetLogik()->GetWelt();
        if (!m_Cache.LoadLaender(laender, welt)) return false;
        GetLogik()->SetzeStartdaten(welt);
        for (const SDBLand& satz : laender) {
            // The list keeps the order of the cache; the later loops over it derive their progress
            // from the position.
            m_vLaender.push_back(CLand::Create());
            m_vLaender.back()->InitAusWeltdaten(satz, satz.m_iDBId);
        }
        return true;
    }

    bool ErzeugeCities() {
        std::vector<SDBCity> cities;
        if (!m_Cache.LoadCities(cities)) return false;
        for (const SDBCity& satz : cities) {
            auto city = std::make_unique<CCity>();
            city->InitAusDatensatz(satz);
            // The registry takes over ownership of the city here.
            Verwaltung<CCity>().AddNew(std::move(city));
        }
        return true;
    }

    bool ImportiereGewaehlteLaender(const SSpielstartDaten& einstellungen) {
        const std::size_t n = einstellungen.Laender.size();
        // Each chosen country gets an equal slice of the progress from 5 to 35: with two countries
        // the first runs from 5 to 20, the second from 20 to 35. An empty choice never enters the
        // loop, so nothing is divided by zero.
        for (std::size_t i = 0; i < n; ++i) {
            CLand* land = CLand::GetLandByTyp(einstellungen.Laender[i]);
            // A chosen type without a country record ends the whole import.
            if (!land) return false;
            // Chosen twice: its file gives its clubs once.
            if (m_Eingelesen.contains(land->GetId())) continue;
            if (!ImportiereLand(land, 5 + 30 * i / n, 5 + 30 * (i + 1) / n, einstellungen.Unterligen)) return false;
        }
        return true;
    }

    bool ImportiereRestlicheLaender() {
        // The remaining countries are needed only for the cups or for a complete world; without
        // either option the step succeeds with nothing done.
        if (!GetEntwicklerOptionen().m_bPokale && !GetEntwicklerOptionen().m_bKomplettewelt) return true;
        for (std::size_t i = 0; i < m_vLaender.size(); ++i) {
            CLand* land = m_vLaender[i];
            // Covers the range from 35 to just under 55: country 50 of 200 reports 35 + 5 = 40.
            MeldeFortschritt(35 + 20 * i / m_vLaender.size(), Schritt::UebrigeLaender, land);
            // A chosen country without leagues has had its free clubs already; clubs of its type that another
            // country's file holds are none of its own.
            if (land->IstSpielbar() || m_Eingelesen.contains(land->GetId())) continue;
            m_Eingelesen.insert(land->GetId());
            // The land file must be opened first, since FuelleLandMitVereinen reads from whichever
            // file is open.
            if (!m_Cache.OpenLand(land->GetDatenbankId()) || !FuelleLandMitVereinen(land)) return false;
        }
        return true;
    }

    // Loans are only noted while clubs are built, because the lender may come from a country read
    // later. This step therefore has to follow all club imports. Taking the list out of the
    // context leaves it empty, so no loan is settled twice.
    void SchliesseLeihvertraege() {
        for (const SOffeneLeihe& leihe : std::exchange(m_Kontext.m_vLeihen, {})) {
            CSpieler* spieler = Finde<CSpieler>(leihe.m_iSpielerId);
            if (!spieler) continue;
            // A contract that is no loan.
            constexpr int kAnstellung = 0;
            // Creates a contract that starts today and hands back its ID, which is what the player
            // stores.
            const auto vertrag = [&](int art, int teamId, int dauer) {
                return spieler->CreateVertrag(art, teamId, Heute(), 0, 0, dauer)->GetId();
            };
            const auto leihgeber = m_VereinNachKey.find(leihe.m_iLeihgeberKey);
            if (leihgeber == m_VereinNachKey.end()) {
                spieler->SetVertragLeiheId(vertrag(kAnstellung, leihe.m_iTeamId, 3));
                continue;
            }
            // A known lender means two contracts: the main one with the lender's first team, and
            // the loan itself with the team that the player was read for.
            spieler->SetVertragHauptId(vertrag(kAnstellung, leihgeber->second->GetProfisId(), 3));
            // Draws from 0 to 69 give a plain loan, the other 30 of 100 one with an option to buy.
            const int leihart = Zufall(100) < 70 ? TransferArt::Leihe : TransferArt::LeiheMitKaufoption;
            spieler->SetVertragLeiheId(vertrag(leihart, leihe.m_iTeamId, -1));
        }
    }

    bool ErzeugeVerbaende() {
        std::vector<SDBVerband> saetze;
        if (!m_Cache.LoadVerbaende(saetze)) return false;
        for (const SDBVerband& satz : saetze) {
            const CLand* land = CLand::GetLandByTyp(static_cast<LaenderTyp>(satz.m_iLaenderTyp));
            // An association marked for full simulation is left out when its country exists but is
            // not playable. One without any known country is kept, with the country ID -1.
            if (satz.m_u8NurVollSimuliert && land && !land->IstSpielbar()) continue;
            CVerband* verband = CVerband::Create();
            verband->SetName(satz.m_wstrName);
            verband->SetLogo(satz.m_wstrLogo);
            verband->SetLandId(land ? land->GetId() : -1);
            // This is still the key of a person record. ErzeugePersonal swaps it for a staff ID
            // once the people have been read.
            verband->SetPraesident(satz.m_iPersonKey);
            verband->SetStatus(satz.m_u8NurVollSimuliert);
            verband->SetDatenbankId(satz.m_iKey);
        }
        // Until here the leagues carry the database key of their association in the ID field. The
        // swap needs all associations to exist, so it comes after the loop.
        for (CLiga* liga : Verwaltung<CLiga>()) liga->SetVerbandId(VerbandsIdZumSchluessel(liga->GetVerbandId()));
        return true;
    }

    // Works country by country: the person records are read into the context, clubs and national
    // teams are staffed, and what is left over goes to the country. Players and association
    // presidents follow only when all countries are through.
    bool ErzeugePersonal() {
        for (std::size_t i = 0; i < m_vLaender.size(); ++i) {
            CLand* land = m_vLaender[i];
            // The country's second association is still a database key at this point; the
            // associations it may name were made in the step before.
            land->SetZweitverbandId(VerbandsIdZumSchluessel(land->GetZweitverbandId()));
            MeldeFortschritt(60 + 30 * i / m_vLaender.size(), Schritt::Personal, land);
            if (!LiesPersonen(land)) return false;
            for (CVerein* verein : land->GetVereine()) BesetzeVerein(m_Kontext, verein);
            ErzeugeNationalteam(m_Kontext, KaderTyp::Nationalteam, land);
            ErzeugeNationalteam(m_Kontext, KaderTyp::U21, land);
            UebergibUebrigePersonen(land);
        }
        // Waits until the country loop is done, because the advisers are added to the countries
        // there.
        for (CSpieler* spieler : Verwaltung<CSpieler>()) {
            spieler->WeiseBeraterZu();
            spieler->PruefeVertragszufriedenheit();
        }
        // Comes last because a president is sought among the person records of his country, which
        // UebergibUebrigePersonen has handed over by now. The key 0 means no president and becomes
        // -1.
        for (CVerband* verband : Verwaltung<CVerband>()) {
            const int key = verband->GetPraesidentId();
            verband->SetPraesident(key == 0 ? -1 : ErzeugeVerbandsperson(Finde<CLand>(verband->GetLandId()), key));
        }
        return true;
    }

    // Turns the friend and rival of each club's fans from database keys into club IDs. It needs
    // the clubs of all countries, since a club that was not imported yields -1.
    void VerknuepfeFans() const {
        const auto id = [&](int key) {
            const auto verein = m_VereinNachKey.find(key);
            return verein == m_VereinNachKey.end() ? -1 : verein->second->GetId();
        };
        for (CVerein* verein : Verwaltung<CVerein>()) {
            CFans* fans = Konkret(verein->GetFans());
            if (!fans) continue;
            fans->SetFanFreundschaft(id(fans->GetFanFreundschaft()));
            fans->SetErzRivale(id(fans->GetErzRivale()));
        }
    }

    // Runs after the associations are made, because the German regional cups take their names from
    // them.
    void VollendeLaender() const {
        for (CLand* land : m_vLaender) {
            const int key = land->GetNationalstadion();
            // The national stadium is given by its lookup key, so the country's clubs are searched
            // for one whose stadium has that key. With key 0 no club matches, and the country is
            // left with -1.
            const auto heimat = std::ranges::find_if(land->GetVereine(), [&](const CVerein* verein) {
                const CStadion* stadion = Finde<CStadion>(verein->GetStadionId());
                return key != 0 && stadion && stadion->GetLookupKey() == key;
            });
            land->SetNationalstadion(heimat == land->GetVereine().end() ? -1 : (*heimat)->GetStadionId());
            // Cups and regional map belong to playable countries only; the stadium above is
            // settled for all of them.
            if (!land->IstSpielbar()) continue;
            ErzeugeLandespokale(land);
            land->InitRegionalkarte();
        }
    }

    bool ErzeugeWerbung() const {
        if (!ErzeugeSponsorenAusCache(m_Cache)) return false;
        GetPressekonferenz()->Load();
        CFanartikelagentur::ErzeugeInternationale();
        // A failed catalogue does not end the loop: the rest are still read, and a single failure
        // makes the result false.
        bool geladen = true;
        for (int kategorie = 0; kategorie < ANZAHL_FANARTIKEL_KATEGORIEN; ++kategorie)
            geladen &= CFanartikelagentur::LeseKatalog(static_cast<FanartikelKategorie>(kategorie));
        return geladen;
    }

private:
    /// A club that leagues list, with the league of each of its teams.
    struct SLigaverein {
        std::uint32_t key;
        // The league met first, until ImportiereLand compares the two by rank.
        CLiga* profis;
        // Null for a club that only one league lists.
        CLiga* amateure;
    };

    // Reads one chosen country from its land file in three passes: make the leagues and collect
    // their clubs, link each league to the one above, then create the clubs. The progress moves
    // from `von` to `bis` meanwhile.
    bool ImportiereLand(CLand* land, std::size_t von, std::size_t bis, int unterligen) {
        MeldeFortschritt(von, Schritt::GewaehlteLaender, land);
        m_Eingelesen.insert(land->GetId());
        std::vector<SDBLiga> saetze;
        if (!m_Cache.OpenLand(land->GetDatenbankId()) || !m_Cache.ReadLigen(saetze)) return false;
        // Only a country with leagues gets agents.
        if (!saetze.empty()) land->ErzeugeVermittler();

        // The leagues made, and by its key the first league of each key.
        std::vector<CLiga*> erzeugt;
        std::map<int, CLiga*> ligen;
        std::vector<SLigaverein> vereine;
        // Each club's place in the list above: a league may list thousands.
        std::map<std::uint32_t, std::size_t> platzVon;
        for (const SDBLiga& satz : saetze) {
            // With `unterligen` at 1, levels 0 and 1 are kept and levels 2 and 3 skipped; a
            // negative value counts as 0, so the top level stays. Levels above 3 lie outside this
            // choice and are always taken.
            if (satz.m_u8Stufe <= 3 && (satz.m_u8Stufe > std::max(unterligen, 0) || !IstStufeErlaubt(satz.m_u8Stufe)))
                continue;
            // A league of another country's type in this file fails the import.
            if (satz.m_u8LaenderTyp != Zahl(land->GetTyp())) return false;
            CLiga* liga = erzeugt.emplace_back(CLiga::Create());
            // On a duplicate key the first league stays the one found by that key, though the
            // second is still created.
            ligen.try_emplace(satz.m_iKey, liga);
            liga->InitAusDatenbank(satz);
            for (const std::uint32_t key : satz.m_vVereinKeys) {
                // The clubs are numbered in order of first appearance. A key seen before leads
                // back to its entry, so a club in two leagues is created once, with both leagues.
                const auto [platz, neu] = platzVon.try_emplace(key, vereine.size());
                if (neu) {
                    vereine.push_back({key, liga, nullptr});
                } else if (SLigaverein& verein = vereine[platz->second]; verein.profis != liga) {
                    // A league that lists a club again gives his second team no place beside his first.
                    verein.amateure = liga;
                }
            }
        }
        // Each league made, whatever its key, names the league above it by its ID or not at all, never by a key.
        for (CLiga* liga : erzeugt) {
            // Needs a pass of its own, since the league above may stand later in the file. One
            // that was skipped for its level is not found and gives -1.
            const auto oberliga = ligen.find(liga->GetUebergeordneteLigaId());
            liga->SetUebergeordneteLigaId(oberliga == ligen.end() ? -1 : oberliga->second->GetId());
        }
        for (std::size_t i = 0; i < vereine.size(); ++i) {
            MeldeFortschritt(von + i * (bis - von) / vereine.size(), Schritt::GewaehlteLaender, land);
            auto [key, profis, amateure] = vereine[i];
            // The leagues come in file order. A club met first at level 2 (class 3) and then at
            // level 0 (class 1) is swapped, so that its first team plays at level 0. Equal classes
            // keep the file's order.
            if (amateure && Ligaklasse(*profis) > Ligaklasse(*amateure)) std::swap(profis, amateure);
            if (!ErzeugeVerein(key, profis, amateure, true)) return false;
        }
        // The country's file is still open here, so its free clubs can be read without opening it
        // again.
        if (!FuelleLandMitVereinen(land)) return false;
        // The season goals wait until the country has all its clubs.
        for (CTeam* team : land->GetTeams()) team->BerechneSaisonziel();
        return true;
    }

    // Adds clubs that play in no league, read from the land file open at the moment; callers open
    // the right one first.
    bool FuelleLandMitVereinen(const CLand* land) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> freie;
        m_Cache.ReadFreieVereine(freie);
        // Keeps the front of the list: of 40 free clubs and a limit of 12, the first 12 are
        // created. A shorter list is used whole.
        freie.resize(std::min<std::size_t>(freie.size(), FreieVereineFuer(*land)));
        // Stops at the first club that cannot be created and passes the failure on.
        return std::ranges::all_of(freie, [&](const auto& verein) {
            return ErzeugeVerein(verein.second, nullptr, nullptr, land->IstSpielbar());
        });
    }

    bool ErzeugeVerein(std::uint32_t key, CLiga* profiLiga, CLiga* amateurLiga, bool vollSimuliert) {
        SDBVerein satz;
        SDBTeam profis, amateure;
        if (!m_Cache.ReadVerein(key, satz, profis, amateure)) return false;
        // The club's own record decides its country, not the file it lies in, so a club can end up
        // in a country other than the one being imported.
        const CLand* land = CLand::GetLandByTyp(static_cast<LaenderTyp>(satz.m_iLaenderTyp));
        if (!land) return false;
        // A second team exists only in a fully simulated country and only if the record names one.
        // Otherwise its data and its league are both dropped.
        const bool zweitesTeam = vollSimuliert && satz.m_iAmateureKey != 0;
        CVerein* verein = CreateVerein();
        verein->SetLandId(land->GetId());
        verein->ErzeugeVerein(m_Kontext, satz, &profis, zweitesTeam ? &amateure : nullptr, profiLiga,
                              zweitesTeam ? amateurLiga : nullptr, zweitesTeam);
        MerkeDatenbankSponsoren(verein->GetProfisId(), satz.m_iHauptsponsor, satz.m_iAusruester,
                                satz.m_au8Nebensponsoren[0]);
        // Loans and fan relations look the club up here later. If a key comes twice, the first
        // club keeps it.
        m_VereinNachKey.emplace(satz.m_iKey, verein);
        return true;
    }

    // Opens the country's file again, for its people this time. The general records go to the
    // context for the staffing steps; youth players and club persons go straight to their clubs.
    bool LiesPersonen(const CLand* land) {
        std::vector<SDBSpielername> spielernamen;
        std::vector<SDBVereinsperson> vereinspersonen;
        if (!m_Cache.OpenLand(land->GetDatenbankId()) || !m_Cache.ReadLandEintraege(m_Kontext.m_Personen) ||
            !m_Cache.ReadSpielernamen(spielernamen) || !m_Cache.ReadVereinspersonen(vereinspersonen))
            return false;
        std::map<int, CVerein*> vereine;
        for (CVerein* verein : land->GetVereine()) vereine.emplace(verein->GetDBId(), verein);
        for (SDBSpielername& satz : spielernamen) {
            const auto verein = vereine.find(satz.m_iVereinKey);
            // Records without a known club in this country are passed over. Past this line the map
            // holds at least one club, so the random pick below has something to choose from.
            if (satz.m_iVereinKey == -1 || verein == vereine.end()) continue;
            satz.m_iVereinKey = verein->second->GetId();
            verein->second->ErzeugeJugendspielerAusDatenbank(satz);
            std::next(vereine.begin(), Zufall(vereine.size()))->second->ErzeugeJugendspielerAusDatenbank(satz);
        }
        for (SDBVereinsperson& satz : vereinspersonen) {
            const auto verein = vereine.find(satz.m_iVereinKey);
            if (verein == vereine.end()) continue;
            // The club receives the record with its registry ID in place of the database key.
            satz.m_iVereinKey = verein->second->GetId();
            verein->second->AddVereinsperson(satz);
        }
        return true;
    }

    // Hands over the records that the staffing has left, and empties the context's list on the
    // way, so that none is carried into the next country.
    void UebergibUebrigePersonen(CLand* land) {
        const bool spielbar = land->IstSpielbar();
        for (const SLandEintrag& satz : std::exchange(m_Kontext.m_Personen, {})) {
            if (spielbar && satz.m_u8Art == NPersonenArt::kBerater)
                land->AddBeraterAusDatensatz(satz);
            else if (spielbar && satz.m_u8Art == NPersonenArt::kPerson)
                land->AddPersonAusDatensatz(satz);
            else if (spielbar || satz.m_u8Art == NPersonenArt::kVerbandsperson)
                land->AddDatensatz(satz);
        }
        // A country whose data brought no adviser generates its own, playable or not.
        if (land->GetBeraterIds().empty()) land->ErzeugeBerater();
    }

    // Borrowed from the caller, so it has to outlive the import.
    CDateninitialisierung& m_Kontext;
    // Remembers the open land file: reads of leagues, free clubs and people refer to the last
    // OpenLand.
    CLumoExporter m_Cache;
    std::vector<CLand*> m_vLaender;
    // Clubs of all imported countries by database key; filled by ErzeugeVerein, read for loans and
    // fan relations.
    std::map<int, CVerein*> m_VereinNachKey;
    /// The countries whose land file has given its clubs.
    std::set<int> m_Eingelesen;
};

void WuerfleTrainingsstand() {
    for (CKader* kader : Verwaltung<CKader>()) {
        // The registry also holds squads that are no CTeam; those are skipped.
        CTeam* team = AlsKlasse<CTeam>(kader);
        if (!team) continue;
        // Gives 3, 4 or 5, as the draw runs from 0 to 2.
        team->SetTrainingsstandArt4(3 + Zufall(3));
        team->SetTrainingsstandArt8(1);
    }
}

// The place in the array is the number under which the logic keeps the specialist: competence and
// salary rise from the first to the third. A country that is not there leaves its place at -1, and
// the others keep theirs.
void ErzeugeSpezialisten() {
    const CAngestellte* aerzte[] = {ErzeugeSonderangestellten(LaenderTyp::GER, u"Dr.", u"Lindwehr", 8, 100'000),
                                    ErzeugeSonderangestellten(LaenderTyp::SUI, u"Dr.", u"Aeschbacher", 12, 200'000),
                                    ErzeugeSonderangestellten(LaenderTyp::USA, u"Dr.", u"Thornbury", 18, 300'000)};
    for (std::size_t i = 0; i < std::size(aerzte); ++i)
        GetLogik()->SetSpezialistId(i, aerzte[i] ? aerzte[i]->GetId() : -1);
}

} // namespace

// The request object carries the answer back: the receiver writes the text into it while the
// signal is being sent, so it can be read right afterwards.
std::u16string UebersetzeSchluessel(const std::string& key) {
    CLokaToolStr anfrage(key);
    GetSignal()->SendeSignal(Signal::Textanfrage, &anfrage);
    return anfrage.m_wstrText;
}

bool OeffneNamensPool() {
    return GetLogik()->GetNamenGenerator().Open(CLumoExporter().Lies("namens_pool.bin"), "namens_pool.bin");
}

bool ImportiereWelt(CDateninitialisierung& kontext, const SSpielstartDaten& einstellungen) {
    CWeltimport welt(kontext);
    MeldeFortschritt(5, Schritt::Beginn);
    // The new people's names are drawn from the pool: without it they would be nameless.
    if (!GetLogik()->GetNamenGenerator().IstOffen() && !OeffneNamensPool()) return false;
    if (!welt.ErzeugeLaender() || !welt.ErzeugeCities()) return false;
    // The international statistics must exist before the five-year ranking can be read into them.
    CStatistikManager::Instance()->CreateStatistik(StatistikTyp::International, -1);
    GetStatistikInternational()->LeseFuenfJahresWertung();
    if (!welt.ImportiereGewaehlteLaender(einstellungen) || !welt.ImportiereRestlicheLaender()) return false;
    // Both club imports are through, so each lender that has been imported at all can be found.
    welt.SchliesseLeihvertraege();

    MeldeFortschritt(56, Schritt::Verbaende);
    // The associations come first, because the staffing step resolves countries' association keys
    // and presidents.
    if (!welt.ErzeugeVerbaende() || !welt.ErzeugePersonal()) return false;
    WuerfleTrainingsstand();
    // Needs the finished club map and turns keys into IDs, so it runs exactly once, after the last
    // club import.
    welt.VerknuepfeFans();
    ErzeugeStandardsponsoren();
    welt.VollendeLaender();
    if (GetEntwicklerOptionen().m_bPokale) ErzeugePokale();
    if (GetEntwicklerOptionen().m_bMeisterschaften) ErzeugeMeisterschaften();
    if (!welt.ErzeugeWerbung()) return false;

    PlaneEreignis<NSpielkern_dll::CEreignisBoerse>(Heute() + 1);
    CSpieler::LoeseBeziehungenAuf();
    ErzeugeSpezialisten();
    GetLogik()->CreateStandardManager();
    PlaneEreignis<NSpielkern_dll::CEreignisListeKaufbarenVereine>(Heute() + 1);
    // Falls a week before the season's end date.
    PlaneEreignis<CEreignisSaisonendeEV>(GetSaisonende(false) - 7);
    CSpielplan::LadeVorlagen();
    return true;
}
