#pragma once

#include "foundation/IdIndex.h"
#include "people/Spieler.h"
#include "spielkern/ITransfermarkt.h"

#include <array>
#include <bit>
#include <map>
#include <set>
#include <span>
#include <unordered_map>

class CLand;
class CSpieler;
class CSpielstand;
class CStatistikInternational;
class CTeam;
class CTransfermarkt;

/// The transfers of the computer's clubs. In cycles of seven daily rounds they look for the players they need and bid
/// for them; events then carry the bids out.
class CTransferLogik final {
public:
    /// Player ID to the bids for him, best first.
    using Anfragen = std::map<std::int32_t, std::vector<STransferanfrage>>;

    static CTransferLogik* Instance();
    /// Forgets everything, for a new game or before loading one.
    static void Release();

    const Anfragen& GetAnfragen() const { return m_mapAnfragen; }
    /// The bidding teams, best bid first.
    std::vector<std::int32_t> GetAnfrageIds(std::int32_t spielerId) const;
    int GetAnzahlAnfragen(std::int32_t spielerId) const;
    /// Null without bids; valid until the player's bids change.
    const STransferanfrage* GetBesteAnfrage(std::int32_t spielerId) const;
    /// Removes the team's first bid for the player.
    void RemoveAnfrage(std::int32_t spielerId, std::int32_t teamId);
    void EntferneAnfragen(std::int32_t spielerId) { m_mapAnfragen.erase(spielerId); }

    /// A round of July or January, over all players within a club's reach. A new cycle drops all open bids.
    void BearbeiteTransferfenster(bool neuerZyklus);
    /// A round of the autumn, over the listed players.
    void BearbeiteTransferliste(bool neuerZyklus);

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    /// A savegame that holds the candidate pools leaves them, the squads' analyses and the players' scores as they were
    /// saved. From an older one the pools are gathered again from the loaded world and the squads' analyses restored
    /// from what they saved; nobody is analysed or scored anew, which would list players and move the game on.
    /// Run once the whole game is loaded.
    void NachDemLaden();

    /// A player and what he is worth to the squad under analysis.
    struct SKandidat {
        std::int32_t spielerId = -1;
        std::int16_t wertung = 0;
    };

    /// A player of a pool, with what the round asks of him again and again.
    struct SPoolSpieler {
        std::int32_t id = -1;
        std::int32_t verein = -1; ///< His club's ID.
        /// He and his squad as a team (null for none, or a youth squad); nobody moves or goes while a round chooses.
        CSpieler* objekt = nullptr;
        CTeam* team = nullptr;
        std::int8_t teil = -1;
        /// His best position, the key of his list in nachPosition and nachPositionUndStaerke: a search for the
        /// players of a position finds those whose main position it is, not those that the squad analysis counts
        /// under it.
        std::int8_t schluessel = -1;
        /// What the buyers ask of his club team as a seller, kept by the first who asks (verkaeuferBekannt): its
        /// league level, whether it is among the first 20 of the international club ranking, and its club's
        /// country (-2 for none). Nothing of it changes while a round runs.
        mutable std::int16_t verkaeuferStufe = 0;
        float staerke = 0;
        /// His age today: the day stands while a round runs.
        std::int8_t alter = 0;
        bool imAlter = false;    ///< Not past the age at which he ends his career.
        bool angefragt = false;  ///< He has had bids since the window opened.
        bool gelistet = false;   ///< He was on the transfer list when the pool took him in (CTransferLogik::Gelistet).
        bool auslaender = false; ///< He counts as a foreigner (CSpieler::Reserviert61).
        /// His squad is a club's team (`team` then), and its manager is the computer: a squad's kind and its
        /// manager do not change while a round chooses.
        bool vereinsteam = false;
        bool computerteam = false;
        /// In a round over the listed players, whose one pool holds each player once: the test turned him away for
        /// a reason that no buyer of the round changes (a young contract, too many interested clubs, a bar of his
        /// own, a squad that cannot spare him), having asked nothing new on the way there, so that every later test
        /// of the round does the same, unless his squad has been analysed since (CTransferLogik::m_NeuAnalysiert).
        /// Set by IstKandidat; a round of the window keeps these by ID instead (CAbweisungen).
        mutable bool abgewiesen = false;
        /// As abgewiesen: his squad needs him and his contract does not make it willing to sell, so that the test
        /// turns away every buyer who does not want him as a superstar or top player, as it did one.
        mutable bool unverkaeuflich = false;
        mutable bool verkaeuferBekannt = false;
        mutable bool verkaeuferVorn = false;
        mutable std::int32_t verkaeuferLand = -2;
    };
    /// A pool of players, indexed by each one's best position.
    struct SPool {
        std::vector<SPoolSpieler> spieler;
        void Add(CSpieler& spieler, bool angefragt, bool gelistet);
        /// Takes in a player as another pool of the same round took him in (`eintrag`, as Add made it), with what
        /// may have changed since. What the tests of that pool have marked in its entry stays that pool's own.
        void Uebernimm(const SPoolSpieler& eintrag, bool angefragt, bool gelistet);
        /// The places of the players whose best position it is, in the pool's order; null where none has.
        const std::vector<std::size_t>* AnPosition(int schluessel) const;
        /// Places by each one's best position, gathered when first asked once the pool is complete (AnPosition).
        mutable std::map<int, std::vector<std::size_t>> nachPosition;
        mutable bool nachPositionGeordnet = false;
        /// Orders the places of the players whom a squad may ask for by strength, once the pool is complete.
        void OrdneNachStaerke() const;
        /// A place in the pool with its player's strength beside it, so that a walk of a band reads one list.
        struct SPlatz {
            float staerke = 0;
            /// A pool holds far fewer players than 2^24, so that a place and its verdicts share one word.
            std::uint32_t platz : 24 = 0;
            /// What the walks have found of his test that holds for the rest of the round (SUrteil), so that a later
            /// walk passes him by without reading his entry or his record. Each list keeps its own; only the pool of
            /// the listed players keeps any (CTransferLogik::m_pListe).
            mutable std::uint32_t urteil : 8 = 0;
        };
        /// Places of players who may be asked for, in each of the four team parts, by strength (then place).
        mutable std::array<std::vector<SPlatz>, kAnzahlMannschaftsteile> nachStaerke;
        /// Places of players who may be asked for, outside the four team parts or without a strength.
        mutable std::vector<std::size_t> ausserhalb;
        /// Places of players who may be asked for and have a strength, by each one's best position, by strength
        /// (then place).
        mutable std::map<int, std::vector<SPlatz>> nachPositionUndStaerke;
        mutable bool geordnet = false;
        /// The places of a list ordered by strength whose strength lies in the band, both ends included.
        /// The places whose strength less `abzug` lies in min..max.
        static std::span<const SPlatz> ImBand(const std::vector<SPlatz>& plaetze, float abzug, float min, float max);
        /// Forgets every SPlatz::urteil of the lists.
        void VergissUrteile() const;
    };

    /// The bits of SPool::SPlatz::urteil: why a test of him would change nothing, each kept only once it holds for
    /// the rest of the round.
    struct SUrteil {
        static constexpr std::uint8_t Abgewiesen = 1;     ///< BleibtAbgewiesen for every KaderRolle.
        static constexpr std::uint8_t Unverkaeuflich = 2; ///< BleibtAbgewiesen for all but a key player.
        static constexpr std::uint8_t NurLesen = 4;       ///< NurNochZuLesen.
        /// What may be kept of a player's verdicts. `imKaderDerRunde`: his squad is among the round's, whose analysis
        /// empties what the round knows of him and lifts his turning away; `analysiert`: it has been analysed.
        /// Until then nothing is kept; after it, only NurLesen, as his turning away no longer holds.
        static std::uint8_t Haltbar(bool imKaderDerRunde, bool analysiert, bool abgewiesen, bool unverkaeuflich,
                                    bool nurLesen) {
            if (imKaderDerRunde && !analysiert) return 0;
            std::uint8_t urteil = nurLesen ? NurLesen : 0;
            if (!imKaderDerRunde) {
                if (abgewiesen) urteil |= Abgewiesen;
                if (unverkaeuflich) urteil |= Unverkaeuflich;
            }
            return urteil;
        }
        /// The verdicts that leave his test out for a buyer who has him in mind in that KaderRolle, with `offen`
        /// whether any of his part and role is still to be chosen: a walk of a band asks it once, and each player's
        /// kept verdicts against it.
        static std::uint8_t Maske(std::int32_t rolle, bool offen) {
            const bool schluesselspieler = rolle == KaderRolle::Superstar || rolle == KaderRolle::Topspieler;
            return static_cast<std::uint8_t>(Abgewiesen | (schluesselspieler ? 0 : Unverkaeuflich) |
                                             (offen ? 0 : NurLesen));
        }
    };

    /// The players whom the candidate test turned away in the running round for a reason that no buyer changes,
    /// having asked nothing new on the way there, so that every later test of the round, in whichever pool, would do
    /// the same: a young contract, too many interested clubs, a bar of his own or a squad that cannot spare him
    /// (abgewiesen), or a squad that needs him and a contract that does not make it willing to sell, which only a
    /// buyer who wants him as a superstar or top player looks past (unverkaeuflich). The reasons are what the round
    /// knows of him, and a mark is lifted wherever that is emptied: where each round begins, and for the players of
    /// a squad that the round analyses. What the test asks on the way depends on whether he is on the transfer list
    /// (CTransferLogik::Gelistet): a mark holds for a test that finds him listed, or not, as the test that made it
    /// found him.
    class CAbweisungen {
    public:
        /// Every mark is lifted.
        void NeueRunde() {
            std::fill(m_vWoerter.begin(), m_vWoerter.end(), 0);
            m_mapSonst.clear();
        }
        /// His marks are lifted: the round is to find out about him again.
        void Vergiss(std::int32_t spielerId) {
            const std::uint32_t platz = Platz(spielerId);
            if (platz / kJeWort < m_vWoerter.size())
                m_vWoerter[platz / kJeWort] &= ~(std::uint64_t{kAlle} << Verschiebung(platz));
            else if (platz >= kDichtHoechstens)
                m_mapSonst.erase(spielerId);
        }
        /// Turned away where the entry lists him as `gelistet` says; `nurSo` where the reason was asked only of an
        /// entry listed so (a bar of his own and a squad that cannot spare him are asked only of one not listed).
        void WeiseAb(std::int32_t spielerId, bool gelistet, bool nurSo) {
            Setze(spielerId, nurSo ? Abgewiesen(gelistet) : static_cast<std::uint8_t>(kAbgewiesen | kAbgewiesen << 1));
        }
        /// Unsellable as an entry listed as `gelistet` says found him: an entry that lists him comes there asking
        /// less than one that does not, so what one that does not found holds for both.
        void Unverkaeuflich(std::int32_t spielerId, bool gelistet) {
            Setze(spielerId,
                  gelistet ? Unverkaeuflich(true) : static_cast<std::uint8_t>(kUnverkaeuflich | kUnverkaeuflich << 1));
        }
        bool Abgewiesen(std::int32_t spielerId, bool gelistet) const {
            return (Marken(spielerId) & Abgewiesen(gelistet)) != 0;
        }
        bool Unverkaeuflich(std::int32_t spielerId, bool gelistet) const {
            return (Marken(spielerId) & Unverkaeuflich(gelistet)) != 0;
        }
        /// Whether the test of him, read from an entry listed as `gelistet` says, for a buyer who has him in mind in
        /// that KaderRolle, would turn him away as an earlier one did, asking nothing.
        bool Bleibt(std::int32_t spielerId, bool gelistet, std::int32_t rolle) const {
            const bool schluesselspieler = rolle == KaderRolle::Superstar || rolle == KaderRolle::Topspieler;
            const std::uint8_t gesucht =
                schluesselspieler ? Abgewiesen(gelistet)
                                  : static_cast<std::uint8_t>(Abgewiesen(gelistet) | Unverkaeuflich(gelistet));
            return (Marken(spielerId) & gesucht) != 0;
        }

    private:
        /// A player's four marks lie side by side, sixteen players a word, so that the walks read them and an
        /// analysis lifts them in one word: turned away, and unsellable, each where the entry does not list him and
        /// where it does.
        static constexpr std::uint8_t kAbgewiesen = 1, kUnverkaeuflich = 4, kAlle = 15;
        static constexpr std::uint32_t kJeWort = 16;
        /// As the tables by ID: four million IDs of one registry, far beyond any world.
        static constexpr std::uint32_t kDichtHoechstens = 1u << 22;
        static std::uint8_t Abgewiesen(bool gelistet) { return static_cast<std::uint8_t>(kAbgewiesen << gelistet); }
        static std::uint8_t Unverkaeuflich(bool gelistet) {
            return static_cast<std::uint8_t>(kUnverkaeuflich << gelistet);
        }
        static std::uint32_t Platz(std::int32_t spielerId) {
            return static_cast<std::uint32_t>(spielerId) - static_cast<std::uint32_t>(CRegisterKern::ERSTE_ID);
        }
        static std::uint32_t Verschiebung(std::uint32_t platz) { return platz % kJeWort * 4; }
        std::uint8_t Marken(std::int32_t spielerId) const {
            const std::uint32_t platz = Platz(spielerId);
            if (platz / kJeWort < m_vWoerter.size())
                return static_cast<std::uint8_t>(m_vWoerter[platz / kJeWort] >> Verschiebung(platz) & kAlle);
            if (platz < kDichtHoechstens) return 0;
            const auto eintrag = m_mapSonst.find(spielerId);
            return eintrag == m_mapSonst.end() ? 0 : eintrag->second;
        }
        void Setze(std::int32_t spielerId, std::uint8_t marken) {
            const std::uint32_t platz = Platz(spielerId);
            if (platz >= kDichtHoechstens) {
                m_mapSonst[spielerId] |= marken;
                return;
            }
            if (platz / kJeWort >= m_vWoerter.size()) m_vWoerter.resize(std::size_t{platz / kJeWort} + 1, 0);
            m_vWoerter[platz / kJeWort] |= std::uint64_t{marken} << Verschiebung(platz);
        }
        std::vector<std::uint64_t> m_vWoerter;
        std::unordered_map<std::int32_t, std::uint8_t> m_mapSonst;
    };

    /// Each player's entry as the first pool of the running round took him in: the round's pools share most of their
    /// players (the top clubs', the strong ones), and what an entry holds stands while a round chooses, but for his
    /// listing (SPool::Uebernimm).
    class CVorlagen {
    public:
        /// Starts a round: no entry of an earlier one is found.
        void NeueRunde();
        /// His entry of the running round, null for none.
        const SPoolSpieler* Finde(std::int32_t spielerId) const {
            const std::uint32_t nummer = m_Nummer.Get(spielerId);
            return nummer > m_u32Basis ? m_vecEintraege[nummer - m_u32Basis - 1] : nullptr;
        }
        /// Asks the memory for what Finde reads first.
        void HoleVor(std::int32_t spielerId) const { m_Nummer.HoleVor(spielerId); }
        /// Notes his entry where the first pool of the round holds it: a round's pools keep their places until it
        /// ends, as each takes room for all its players before it takes in the first.
        void Merke(const SPoolSpieler& eintrag);

    private:
        /// By his ID the number of his entry, counted on over all rounds: m_vecEintraege[nummer - m_u32Basis - 1],
        /// where m_u32Basis is the number before the running round's first. Only the running round's entries have
        /// one, a few of all the players: a bit for each ID answers the asks for the others.
        TIdIndex<std::uint32_t, 0, true> m_Nummer;
        std::vector<const SPoolSpieler*> m_vecEintraege;
        std::uint32_t m_u32Basis = 0;
    };

    /// A team's ID and the KaderRolle that it has in mind for a player.
    using Interessent = std::pair<std::int32_t, std::int32_t>;

    /// The bits of SRundenstand::wissen: for each question, whether it has been asked, and its answer.
    struct SRundenwissen {
        static constexpr std::uint8_t VertragBekannt = 1;
        static constexpr std::uint8_t VertragJung = 2; ///< His contract began less than a year ago.
        static constexpr std::uint8_t BereitBekannt = 4;
        static constexpr std::uint8_t Bereit =
            8; ///< His contract makes his club willing to sell him when it needs him.
        static constexpr std::uint8_t GesperrtBekannt = 16;
        /// A new arrival who is not greedy, or his career ends with his contract.
        static constexpr std::uint8_t Gesperrt = 32;
        static constexpr std::uint8_t EntbehrlichBekannt = 64;
        static constexpr std::uint8_t Entbehrlich = 128; ///< His computer club's squad can release him.
    };
    /// What the candidate test knows of a player, by his ID: one record, so that a candidate costs one read of it.
    /// Each field has its own lifetime and is emptied on its own (CRundenstaende::Vergiss):
    /// - interessenten: his entry of m_mapInteressenten, or none; set and emptied only beside it.
    /// - verkaufsbedarf: whether his own team needs him, as each buyer asks it of each candidate; -1 until asked.
    ///   Kept for one cycle.
    /// - wissen: what the test finds of him without looking at the buyer: bits of `SRundenwissen`, each kept once it
    ///   is known. It looks at his contracts, his stay, his career, his squad's analysis and how he rates his own
    ///   squad, none of which a round changes but the analysis of a squad that the round prepares (it may also list
    ///   players): emptied where each round begins, and for a squad's players where BereiteTeamVor analyses it.
    /// - punkte: the buyer-free part of his rating as a place in m_vecPunkte (-1 for none): kept and emptied as
    ///   wissen is.
    struct SRundenstand {
        const std::vector<Interessent>* interessenten = nullptr;
        std::int32_t punkte = -1;
        std::uint8_t wissen = 0;
        std::int8_t verkaufsbedarf = -1;
        /// Whether a rating of him asks whether the buyer has secured international football (his international
        /// experience): set with punkte and read only while it stands.
        bool fragtInternational = false;
        /// The fields (CRundenstaende::Feld) that may have been set since they were last emptied: his ID is then on
        /// their list, once.
        std::uint8_t vermerkt = 0;
    };
    /// The records by player ID. A round tests a small part of the players whose IDs the years have handed out, so
    /// each field keeps the list of the players whose field has been set since it was last emptied, and emptying it
    /// writes those records alone.
    class CRundenstaende {
    public:
        /// The fields that are emptied together, a bit each.
        enum Feld : std::uint8_t {
            Interessenten = 1,
            Verkaufsbedarf = 2,
            Rundenwissen = 4, ///< wissen and punkte.
        };
        SRundenstand Get(std::int32_t spielerId) const {
            const std::uint32_t platz = Platz(spielerId);
            if (platz < m_vDicht.size()) return m_vDicht[platz];
            if (platz < kDichtHoechstens) return {};
            const auto eintrag = m_mapSonst.find(spielerId);
            return eintrag == m_mapSonst.end() ? SRundenstand{} : eintrag->second;
        }
        /// His record, made empty where he has none. Whoever sets a field of it notes that with Vermerke.
        SRundenstand& Hole(std::int32_t spielerId) {
            const std::uint32_t platz = Platz(spielerId);
            if (platz >= kDichtHoechstens) return m_mapSonst[spielerId];
            // As far as the ID only: the array grows with the IDs asked for.
            if (platz >= m_vDicht.size()) m_vDicht.resize(std::size_t{platz} + 1);
            return m_vDicht[platz];
        }
        /// Notes that a field of his record (`stand`, as Hole gave it) is being set, so that Vergiss empties it.
        void Vermerke(std::int32_t spielerId, SRundenstand& stand, Feld feld) {
            if (stand.vermerkt & feld) return;
            stand.vermerkt = static_cast<std::uint8_t>(stand.vermerkt | feld);
            m_aVermerkt[Liste(feld)].push_back(spielerId);
        }
        /// Asks the memory for his record ahead of reading it: the tests of a buyer's candidates read the records of
        /// players far apart in the array, one after the other.
        void Vorab(std::int32_t spielerId) const {
            if (const std::uint32_t platz = Platz(spielerId); platz < m_vDicht.size())
                __builtin_prefetch(&m_vDicht[platz]);
        }
        /// Empties the field of every record.
        void Vergiss(Feld feld);
        /// The sellers' answers that are kept (verkaufsbedarf), by player ID.
        std::map<std::int32_t, std::int8_t> Verkaufsbedarfe() const;
        /// Keeps the answers as Verkaufsbedarfe gave them, over the empty field.
        void SetzeVerkaufsbedarfe(const std::map<std::int32_t, std::int8_t>& bedarfe);

    private:
        static constexpr std::uint32_t kDichtHoechstens = 1u << 22;
        static std::uint32_t Platz(std::int32_t schluessel) {
            return static_cast<std::uint32_t>(schluessel) - static_cast<std::uint32_t>(CRegisterKern::ERSTE_ID);
        }
        static constexpr std::size_t Liste(Feld feld) {
            return static_cast<std::size_t>(std::countr_zero(static_cast<std::uint8_t>(feld)));
        }
        std::vector<SRundenstand> m_vDicht;
        std::unordered_map<std::int32_t, SRundenstand> m_mapSonst;
        /// By field, the IDs of the records whose field is noted (SRundenstand::vermerkt).
        std::array<std::vector<std::int32_t>, 3> m_aVermerkt;
    };
    /// What the candidate test knows of him now.
    SRundenstand GetRundenstand(std::int32_t spielerId) const { return m_Rundenstand.Get(spielerId); }

private:
    /// Candidates by KaderRolle.
    using Kandidaten = std::map<std::int32_t, std::vector<SKandidat>>;

    void LeerePools();
    /// At the start of a cycle the squads are analysed and the players' points worked out (`neu`); after loading,
    /// both were saved and only the pools are gathered again.
    void SammleSpitzenvereine(bool neu = true);
    void SammleSpielerDesLandes(const CLand& land, bool neu = true);
    void SammleAlleLaender(bool neu = true);
    /// The clubs of the international ranking whose turn it is today.
    std::vector<CTeam*> GetTeamsDerRunde();
    void BearbeiteTeams(const std::vector<CTeam*>& teams, const SPool* liste);

    // The analysis of one squad.
    bool BereiteTeamVor(CTeam* team);
    const SPool& ErmittleKandidaten();
    void ErfuelleKaderbedarf(const SPool& pool);
    void SucheKandidatenFuerPosition(int position, std::int32_t rolle, const SPool& pool);
    /// By team part and KaderRolle: whether any is still to be chosen.
    using SNochOffen = std::array<std::array<bool, KaderRolle::Keine + 1>, kAnzahlMannschaftsteile>;
    void SucheKandidatenNachRolle(const SPool& pool, const SNochOffen& nochOffen);
    /// `p` is his entry in the pool, which knows what the round does not change; `rolle` is his
    /// BerechneKaderRolle, which the search has worked out.
    /// Without `bewerten` his rating is not worked out, only asked as it asks (CSpieler::FrageWieDieWertung).
    bool IstKandidat(const SPoolSpieler& p, std::int32_t rolle, SKandidat& kandidat, bool bewerten = true);
    /// Asks the memory ahead for what the tests of the players at the places after `i` read first, in stages: a
    /// test in a round that has not yet seen his contract waits on his contract's IDs in him, its slot in the
    /// contracts' table and the contract, each read only once the one before has come; one that has not yet rated
    /// him, on his statistic and its stations, whose slot in the index is asked for with his record; one that has
    /// not yet asked his club team whether it needs him, on that squad's players.
    template <class Platz>
    void HoleTestsVor(const SPool& pool, const std::vector<Platz>& plaetze, std::size_t i) const;
    /// The squads that each stage of HoleTestsVor last asked for.
    mutable std::array<const CTeam*, 3> m_aKaderVorgeholt{};
    /// Whether the test of him, for a buyer who would not take him, would only read what earlier buyers found:
    /// then it need not be made, as it changes nothing. NurLesenFuer::DenKaeufer holds for the squad under analysis
    /// alone, whose answer on international football his rating reads where it is kept
    /// (SPunkteKaeufer::internationalSicher), as that asks nothing.
    enum class NurLesenFuer : std::uint8_t {
        Keinen,
        DenKaeufer,
        Alle
    };
    NurLesenFuer NurNochZuLesen(const SPoolSpieler& p) const;
    /// Whether his computer club's squad, which needs him (CTeam::ErmittleTransferbedarf), lets him go to the
    /// squad under analysis.
    /// `stand` is the player's record of the round, `p` his entry in the pool.
    bool IstVerkaufsbereit(const SPoolSpieler& p, CSpieler& spieler, CTeam& verkaeufer, std::int32_t rolle,
                           SRundenstand& stand);
    void WaehleKandidat(const SKandidat& kandidat, CSpieler& spieler, std::int32_t rolle);
    std::int32_t BerechneKaderRolle(float staerke) const;

    void VergissAnfragenOhneVollzug();
    void ErzeugeTransferanfragen();
    void ErzeugeAnfragen(std::int32_t spielerId, const std::vector<Interessent>& interessenten);

    // The pools hold player IDs.
    std::map<std::int32_t, std::map<std::int32_t, std::vector<std::int32_t>>>
        m_mapLandSpieler; ///< By country ID and league level.
    std::vector<std::int32_t> m_vecStarkeSpieler;
    std::map<std::int32_t, std::vector<std::int32_t>> m_mapUserSpieler; ///< By the type of the club's country.
    std::vector<std::int32_t> m_vecTopVereinsSpieler;
    /// Who wants which player in the running round.
    std::map<std::int32_t, std::vector<Interessent>> m_mapInteressenten;
    /// The same lists are kept by player ID in m_Rundenstand, for the test of every candidate; written only beside
    /// m_mapInteressenten.
    Anfragen m_mapAnfragen;
    /// The players who have had bids since the last transfer window opened, in order, and a mark by ID for each of
    /// them; the mark is written wherever the list is.
    std::vector<std::int32_t> m_vecAngefragt;
    CIdMarken m_Angefragt;
    void MarkiereAngefragte() {
        m_Angefragt.Clear();
        for (const std::int32_t id : m_vecAngefragt) m_Angefragt.Setze(id);
    }
    bool IstAngefragt(std::int32_t spielerId) const { return m_Angefragt.Hat(spielerId); }
    std::int32_t m_iRundenTag = 0;
    /// The savegame just loaded held the pools, which the load then leaves as they were.
    bool m_bPoolsGeladen = false;
    /// The last day that lies a full year or more before the day of the round: a contract or a stay that began
    /// after it is younger than a year. Set when a round begins; the date stands while it runs.
    std::uint32_t m_u32VorEinemJahr = 0;
    /// What the candidate test knows of each player (SRundenstand).
    CRundenstaende m_Rundenstand;
    void VergissInteressenten() { m_Rundenstand.Vergiss(CRundenstaende::Interessenten); }
    void VergissVerkaufsbedarf() { m_Rundenstand.Vergiss(CRundenstaende::Verkaufsbedarf); }
    void VergissRundenwissen() { m_Rundenstand.Vergiss(CRundenstaende::Rundenwissen); }
    std::vector<CSpieler::SPunkteGrundlage> m_vecPunkte;
    /// Marks each player whose squad BereiteTeamVor has analysed in the running round, which empties what the round
    /// knew of him. Emptied where each round begins.
    CIdMarken m_NeuAnalysiert;
    /// The players whom the test turned away in the running round of the window, asking nothing new on the way: its
    /// pools, one for each country and league level, share most of their players. A round over the listed players
    /// has one pool, whose entries keep their marks (SPoolSpieler::abgewiesen).
    CAbweisungen m_Abweisungen;
    /// Whether he is on the transfer list now. His pool's entry says what held when it took him in; the analysis of
    /// his squad in the running round may have listed him since, and the list is then read.
    bool Gelistet(const SPoolSpieler& p) const;
    /// The transfer list, while a round chooses.
    const CTransfermarkt* m_pMarkt = nullptr;
    /// Whether the test of him, for a buyer who has him in mind in that KaderRolle, can be left out because it would
    /// turn him away as an earlier one did, asking nothing.
    bool BleibtAbgewiesen(const SPoolSpieler& p, std::int32_t rolle) const {
        if (!m_pListe) return m_Abweisungen.Bleibt(p.id, Gelistet(p), rolle);
        if (!p.abgewiesen && !p.unverkaeuflich) return false;
        const bool abgewiesen = p.abgewiesen || (rolle != KaderRolle::Superstar && rolle != KaderRolle::Topspieler);
        return abgewiesen && !m_NeuAnalysiert.Hat(p.id);
    }
    /// Marks each player of the squads of the running round over the listed players, whose analysis (BereiteTeamVor)
    /// empties what the round knows of them: until it has run, no verdict of theirs is kept. Marked where each such
    /// round begins.
    CIdMarken m_KaderDerRunde;
    /// The verdicts of him that may be kept (SUrteil::Haltbar); `nurLesen` is NurNochZuLesen holding for every
    /// buyer (NurLesenFuer::Alle), asked only where it is wanted.
    std::uint8_t HaltbaresUrteil(const SPoolSpieler& p, bool nurLesen) const {
        return SUrteil::Haltbar(m_KaderDerRunde.Hat(p.id), m_NeuAnalysiert.Hat(p.id), p.abgewiesen, p.unverkaeuflich,
                                nurLesen);
    }
    /// The pool of the running round's listed players, null in a round of the window.
    const SPool* m_pListe = nullptr;

    // The squad under analysis.
    CTeam* m_pTeam = nullptr;
    /// The ID of its club, -1 when it has none.
    std::int32_t m_iEigenerVerein = -1;
    /// Its league level (CTeam::GetLigaStufe).
    int m_iEigeneStufe = 0;
    /// The country of its club (CTeam::GetLand).
    const CLand* m_pEigenesLand = nullptr;
    /// The ID of its club's country, -1 when it has no club.
    std::int32_t m_iEigenesVereinsland = -1;
    /// What rating a player reads of it: nothing in it changes while it chooses.
    CSpieler::SPunkteKaeufer m_stKaeufer;
    /// The international statistics, found where a round begins (null without them); a round makes or removes none.
    const CStatistikInternational* m_pStatistik = nullptr;
    /// Its place in the international club ranking, when there is one; the ranking stands while a round runs.
    int m_iEigenerPlatzInternational = 0;
    std::uint8_t m_u8TeamKlasse = 0;
    /// Whether its class has strength bands, and so roles; false while no squad is under analysis.
    bool m_bRollen = false;
    float m_fTeamStaerke = 0;
    std::uint8_t m_u8AuslaenderImKader = 0;
    float m_fDurchschnittsalter = 0;
    std::vector<std::int32_t> m_vecGewaehlt;
    /// By team part and KaderRolle.
    std::map<std::int32_t, Kandidaten> m_mapAuswahl;
    /// The candidates found, by KaderRolle; the lists keep their room from one squad to the next.
    std::array<std::vector<SKandidat>, KaderRolle::Keine + 1> m_aKandidaten;
    /// Null for a value that is no KaderRolle, which no candidate is found for.
    std::vector<SKandidat>* KandidatenDerRolle(std::int32_t rolle);
    /// Per team part: how many players the squad under analysis has, and how many it may have.
    std::array<std::pair<int, int>, 4> m_aTeilBesetzung{};
    /// The search by role's places found in the pool, a bit each, their roles by place, and the places in the pool's
    /// order; kept for their room.
    std::vector<std::uint64_t> m_vecTreffer;
    std::vector<std::uint32_t> m_vecTrefferPlaetze;
    std::vector<std::int8_t> m_vecTrefferRollen;
    /// The search for a position's places found in the pool; kept for its room.
    std::vector<std::size_t> m_vecPositionsTreffer;
    /// The strength band of each KaderRolle in the squad under analysis, without its class offset (m_fTeamStaerke).
    std::array<std::pair<float, float>, 4> m_aBaender{};
    /// By KaderRolle: its band meets no stronger role's band, so every strength in it has that role.
    std::array<bool, 4> m_aBandFuerSich{};
    /// The players taken into the pool being built, by ID: a pool takes each player once. Emptied where each pool
    /// begins.
    CIdMarken m_ImPool;
    CVorlagen m_Vorlagen;
    /// The pools of a round by country and league level: the same for all squads there.
    std::map<std::pair<std::int32_t, int>, SPool> m_mapPoolCache;
};

/// The higher amount first; then the higher team ID.
bool VergleicheAnfragen(const STransferanfrage& a, const STransferanfrage& b);
