#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "foundation/IdIndex.h"
#include "foundation/Random.h"
#include "spielkern/Datum.h"
#include "spielkern/LaenderTyp.h"
#include "spielkern/Position.h"
#include "spielkern/TrainingsTyp.h"

class CAngestellte;
class CLand;
class CSpieler;
class CTeam;
class CTrainer;
class CTrainingslager;
class CUser;
class CWochentrainingsplan;

/// The ready-made weeks in the folder "Trainingswochen".
enum class Trainingswoche {
    Kondition,
    Frische,
    Abseitsfalle,
    Abwehrverhalten,
    GemischteWoche,
    Technik,
    Pressing,
    Konterspiel,
    Standards,
    Zweikampf,
    Schusskraft,
    Schussgenauigkeit,
    Spielintelligenz,
    Schnelligkeit,
    Kopfball,
    LeichteKondition,
    BrutaleKondition,
    Viererkette,
    Strafwoche,
    Passen,
};

/// The key of a gain roll: 2 condition, 3 freshness, 4 to 21 the skills.
using Trainingskategorie = int;
constexpr Trainingskategorie FaehigkeitZuKategorie(int faehigkeit) {
    return faehigkeit >= 1 && faehigkeit <= 18 ? faehigkeit + 3 : 0;
}
constexpr int KategorieZuFaehigkeit(Trainingskategorie kategorie) {
    return kategorie >= 4 && kategorie <= 21 ? kategorie - 3 : 0;
}

inline bool ZufallProzent(int prozent) { return Zufall(100) < prozent; }

/// How likely a training injury is, and of what sort.
struct SVerletzungsrisiko {
    enum class Modus {
        Normal,
        UrsacheNachChance,
        Hart,
        NurLeicht
    };
    static constexpr std::uint8_t kJedeUrsache = 9;

    float m_fFaktor = 1.0f;  ///< 0 rules an injury out.
    float m_fBasis = 600.0f; ///< One unit in factor x base ends with an injury.
    Modus m_eModus = Modus::Normal;
    int m_iChance = 0;
    std::uint8_t m_u8Ursache = kJedeUrsache;
};

/// The circumstances of a team's training sessions. It lives for one event and owns nothing.
class CTraining final {
public:
    /// Copies a ready-made week; its file is read on first use.
    static void LadeWoche(Trainingswoche woche, CWochentrainingsplan& plan);
    /// Forgets the weeks that were read.
    static void Freigeben();
    static int DurchschnittFortschritt(const CTeam* team, int faehigkeit, MannschaftsteilTyp teil);
    /// Chooses and stores the plan of the date's week. `userId` is -1 for a computer team.
    static void WaehleWochenplan(CTeam* team, const CDatum& datum, int userId);
    /// The same for the team's available players `verfuegbar` (its list of GetVerfuegbareSpieler); gives the plan
    /// that the team now holds.
    static CWochentrainingsplan& WaehleWochenplan(CTeam* team, const CDatum& datum, int userId,
                                                  std::vector<CSpieler*> verfuegbar);

    /// Looks up the club's staff, grounds, manager and country.
    void Vorbereiten(const CTeam* team);
    /// The unit of the date's hour, or null when the team has no plan for that week.
    TrainingsTyp* GetEinheitFuerDatum(CTeam* team, const CDatum& datum);
    /// The plan that GetEinheitFuerDatum or the last session found.
    CWochentrainingsplan* GetPlan() const { return m_pPlan; }
    /// One session; the date's order is its hour.
    void TrainiereMannschaft(CTeam* team, const CDatum& datum, TrainingsTyp typ);
    /// One unit for one player. With `trainerId` that coach leads it alone.
    void TrainiereSpieler(const CDatum& datum, CTeam* team, CSpieler* spieler, TrainingsTyp typ, int trainerId = -1);
    void Trainingsverletzung(CTeam* team, CSpieler* spieler, const SVerletzungsrisiko& risiko) const;
    void Torwarttraining(CTeam* team, int trainerId, const CDatum& datum);
    /// The goalkeeper coach, else the head coach or, when he is away, his assistant; -1 for nobody.
    static int GetTorwarttrainerId(const CTeam* team);
    static void PlaneTorwarttraining(const CDatum& datum, int userId);

    /// A computer team's whole week, without progress in skills.
    void SimuliereWoche(CTeam* team);
    static void KonditionFrischeOhneLiga(CTeam* team);
    /// The same for a team that `pokale` competitions list.
    static void KonditionFrischeOhneLiga(CTeam* team, int pokale);
    /// The number of competitions that list the team, from a table made at this object's first call. The object
    /// lives for one event, and the week's change of the clubs enters no team in a competition and takes none out.
    int ZaehlePokalteilnahmen(const CTeam& team);
    static void WoechentlicheVerletzung(CTeam* team);
    static void TaeglicheFormschwankung(CSpieler* spieler);
    /// The same with the player's `GetTrainingseifer`.
    static void TaeglicheFormschwankung(CSpieler* spieler, int eifer);
    static void PsychologeWoche(CTeam* team);

    static bool IstLetzteEinheitDerWoche(const CWochentrainingsplan* plan, const CDatum& datum);
    /// The units of a kind on the earlier days of the week.
    static int ZaehleEinheitenDerWoche(const CWochentrainingsplan* plan, TrainingsTyp typ, const CDatum& datum);
    /// Without a player, `modus` says among whom the one in the worst form is chosen.
    static void FormFoerderung(CSpieler* spieler, const CTeam* team, int modus);
    static void ErmittleSpitzenform(CUser* user, const std::vector<CSpieler*>& spieler);
    static void ErmittleFormtief(CUser* user, const std::vector<CSpieler*>& spieler);
    static float BerechneLagerfaktor(const CTrainingslager& lager);
    /// The "one in so many" of an injury risk: factor x base, truncated.
    static std::uint32_t EinerVon(float faktor, float basis);
    /// A loss value on a pitch that more than twenty players share: ((n - 20)^2 / 3 + 100) x value x 0.01 + 0.5,
    /// truncated, with the single-precision hundredth; twenty or fewer leave it as it is.
    static int ImGedraenge(int wert, int teilnehmer);

private:
    class CEinheit;

    /// How well a unit is coached.
    struct SKompetenz {
        int allgemein = 0;
        int torwart = 0;
        int fitness = 0;
    };
    /// What is the same for every player of a session.
    struct SLeitung {
        int trainerFaehigkeit = 0; ///< The coach's speciality.
        SKompetenz kompetenz;
        const CTrainingslager* lager = nullptr;
    };

    /// What a unit of a kind at an hour is for every player of a session, before his own rolls.
    struct SRahmen {
        bool abends = false;        ///< An evening unit, which a camp adds to.
        bool dritteEinheit = false; ///< The third unit of the plan's day.
        WetterTyp wetter = WetterTyp::Keines;
        SVerletzungsrisiko risiko; ///< Without the dangers of the unit's kind.
        /// The physiotherapist's chance of a point more on a gain in condition (his speciality) and in freshness (his
        /// task), -1 where he adds nothing, and so draws nothing.
        int physioAufbau = -1;
        int physioRegeneration = -1;
    };

    SKompetenz GetTrainerKompetenz(const CTeam& team) const;
    SLeitung GetLeitung(const CTeam& team, const CDatum& datum, int trainerId) const;
    void TrainiereSpieler(const CDatum& datum, CTeam& team, CSpieler& spieler, TrainingsTyp typ,
                          const SLeitung& leitung);
    /// The same for a player known to be available; `eifer`, when given, is his `GetTrainingseifer`.
    void TrainiereBereiten(const CDatum& datum, CTeam& team, CSpieler& spieler, TrainingsTyp typ,
                           const SLeitung& leitung, std::optional<std::uint8_t> eifer = std::nullopt);
    /// The same in a session whose `GetRahmen` is at hand. Taken in line by the sessions, which all lie beside it.
    void TrainiereBereiten(CTeam& team, CSpieler& spieler, TrainingsTyp typ, const SLeitung& leitung,
                           const SRahmen& rahmen, std::optional<std::uint8_t> eifer = std::nullopt);
    /// A session's unit for each of the players SammleKader found who take part, and with `betreuen` the staff's
    /// work with each of them after his unit.
    void TrainiereKader(const CDatum& datum, CTeam& team, TrainingsTyp typ, const SLeitung& leitung,
                        const SRahmen& rahmen, bool betreuen);
    /// Read from the plan, staff and grounds that Vorbereiten and the session found.
    SRahmen GetRahmen(const CDatum& datum, TrainingsTyp typ, const SLeitung& leitung) const;
    void Wettereffekt(CSpieler& spieler, WetterTyp wetter) const;
    /// The rest of Trainingsverletzung after the first try's roll, `erster` telling whether it came up: that try's
    /// injury, and the second try where there is one.
    [[gnu::noinline]] void WeitereVersuche(CTeam* team, CSpieler* spieler, const SVerletzungsrisiko& risiko,
                                           std::uint32_t einerVon, bool erster, bool zweiter) const;
    /// A try whose roll has come up: which injury, and whether it happens. False when the physiotherapist's care
    /// prevents it, which ends the rolls of the unit; `ursache` carries from the first try to the second.
    bool VerletzeImTraining(CTeam* team, CSpieler* spieler, const SVerletzungsrisiko& risiko, std::uint32_t versuch,
                            std::uint8_t& ursache) const;
    static bool HatSonderschichtMit(const CTrainer* trainer, const CSpieler& spieler);
    void SetzeProzente(const CTrainer* sonderschichtTrainer, const CSpieler& spieler);
    /// What the camp m_pLager makes of the percentages.
    void SetzeLagerprozente();
    bool KannStattfinden(CTeam& team, TrainingsTyp typ) const;
    void MeldeAusfall(CTeam& team, const CDatum& datum) const;
    void TeamEffekt(const CDatum& datum, TrainingsTyp typ, CTeam& team) const;
    void BenoteAnalyse(const CTeam& team, TrainingsTyp typ) const;
    void TrainiereGruppen(const CDatum& datum, CTeam& team);
    void Wochenabschluss(const CDatum& datum, CTeam& team) const;
    /// The team's available players for Kader() and whether each may train now for Bereit(): while a week is
    /// simulated its lists, brought up to date, else m_vecKader and m_vecBereit filled anew.
    void SammleKader(const CTeam& team);
    /// The players of the session under way, as SammleKader left them.
    const std::vector<CSpieler*>& Kader() const { return m_bWoche ? m_vecWochenkader : m_vecKader; }
    const std::vector<std::uint8_t>& Bereit() const { return m_bWoche ? m_vecWochenBereit : m_vecBereit; }
    /// His zeal from the week's list, else none.
    std::optional<std::uint8_t> EiferVon(std::size_t index) const {
        return m_bWoche ? std::optional(m_vecWochenEifer[index]) : std::nullopt;
    }
    /// Whether the session's player at `index` may train now. Only a player's own units can injure him, so he is as
    /// he was when the list was made unless he was injured since (and is listed twice).
    bool IstBereit(std::size_t index) const {
        return Bereit()[index] != 0 && (m_vecVerletzte.empty() || IstNochBereit(index));
    }
    bool IstNochBereit(std::size_t index) const;
    void TrainiereTorhueter(CTeam& team, int trainerId, const CDatum& datum);
    void BetreueZumWochenende(const CDatum& datum, CTeam& team, CSpieler& spieler, const SLeitung& leitung);
    /// Whether BetreueZumWochenende can do anything for any of the team's players: a form care for one of them, the
    /// psychologist's talks, or a coach's extra shift. Nothing it does changes any of these.
    bool BetreutEinzelne(const CTeam& team) const;

    CWochentrainingsplan* m_pPlan = nullptr;
    CTrainer* m_pTrainer = nullptr;
    CTrainer* m_pCotrainer = nullptr;
    CTrainer* m_pKonditionstrainer = nullptr;
    CTrainer* m_pTorwarttrainer = nullptr;
    CAngestellte* m_pPhysiotherapeut = nullptr;
    CAngestellte* m_pPsychologe = nullptr;
    CUser* m_pUser = nullptr;
    CLand* m_pLand = nullptr;
    CTrainingslager* m_pLager = nullptr;
    int m_iTrainingsplatzStufe = 0;
    int m_iGewinnProzent = 0; ///< 0 leaves the rolls as they are.
    int m_iVerlustProzent = 0;
    std::uint8_t m_u8Teilnehmer = 0;
    bool m_bOhneFortschritt = false;

    /// While SimuliereWoche runs, the team's available players at the start of its week, their zeal and whether each
    /// may train. Nothing in a simulated week adds a player to the squad or makes one available again (its sessions
    /// only wear players out and injure them), nor changes a player's zeal, squad, coach or absence, so each later
    /// list is this one with the players injured since asked again; SammleKader writes their answers in. Filled at the
    /// start of SimuliereWoche and emptied at its end; m_bWoche says that it is in use.
    std::vector<CSpieler*> m_vecWochenkader;
    std::vector<std::uint8_t> m_vecWochenEifer;
    std::vector<std::uint8_t> m_vecWochenBereit;
    bool m_bWoche = false;
    /// While SimuliereWoche runs, who leads its sessions and how well, from the first session on: the staff is the one
    /// looked up at the start of the week, and no session changes a coach's absence or task. Emptied with the lists
    /// above; the camp is taken afresh for each session.
    std::optional<SLeitung> m_oWochenleitung;
    /// Outside a simulated week, the players of the session under way and whether each may train: buffers kept from
    /// one session to the next. A simulated week's sessions read its own lists instead.
    std::vector<CSpieler*> m_vecKader;
    std::vector<std::uint8_t> m_vecBereit;
    /// The players injured since the session's list was made, or while a week is simulated since the week's lists
    /// last took them in: they are asked again (a player listed twice too).
    mutable std::vector<const CSpieler*> m_vecVerletzte;
    /// The factor and base of the last injury risk that Trainingsverletzung turned into its "one in so many", and
    /// that number. Keyed by the risk itself, so never out of date; NaN until the first.
    mutable float m_fLetzterFaktor = std::numeric_limits<float>::quiet_NaN();
    mutable float m_fLetzteBasis = std::numeric_limits<float>::quiet_NaN();
    mutable std::uint32_t m_u32LetztesEinerVon = 0;
    /// By team ID, the number of competitions that list the team; made by ZaehlePokalteilnahmen.
    std::optional<TIdIndex<std::uint16_t, 0>> m_Pokalteilnahmen;
};
