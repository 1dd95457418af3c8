// What one training unit does to one player.

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "foundation/Gleitzahl.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "people/Verletzung.h"
#include "spielkern/signale/TeamSignale.h"
#include "teams/Team.h"
#include "training/Training.h"
#include "training/Trainingslager.h"
#include "world/Land.h"

namespace {

constexpr int kAbendstunde = 18;
/// The physiotherapist's specialities.
constexpr int kVorbeugung = 21;
constexpr int kKonditionsaufbau = 22;

/// Every full hundred is a point, the rest a chance of one more.
[[gnu::always_inline]] inline int Punkte(int wert) {
    const int sicher = wert > 100 ? (wert - 1) / 100 : 0;
    const int rest = wert - 100 * sicher;
    return sicher + (rest > 0 && ZufallProzent(rest));
}

/// That percentage of a roll's value; 0 leaves it as it is, and so does a hundred, which nearly every unit has.
[[gnu::always_inline]] inline int Anteil(int wert, int prozent) {
    return prozent > 0 && prozent != 100 ? wert * prozent / 100 : wert;
}

/// The counter in which a manager's units of this kind are noted, 1 to 5; 0 for none.
int ZaehlerVon(TrainingsTyp typ) {
    using enum TrainingsTyp;
    if ((typ >= Taktikbesprechung && typ <= Abseitsfalle) || typ == Fussballtennis) return 5;
    if (typ >= Kopfball && typ <= Technik) return 4;
    return typ == Waldlauf ? 3 : typ == Zirkeltraining ? 2 : typ == Straftraining ? 1 : 0;
}

/// The group of injuries by a draw of 0 to 99.
int VerletzungsgruppeZu(int los) { return los <= 30 ? 1 : los <= 50 ? 0 : los <= 60 ? 5 : los <= 75 ? 3 : 2; }

/// Training never takes a team below thirteen fit players or its last goalkeeper.
bool IstUnentbehrlich(const CTeam& team, const CSpieler& spieler) {
    return team.ZaehleVerletzte() + 13 >= team.GetAnzahlSpieler() ||
           (spieler.IstTorwart() && team.ZaehleVerletzte(MannschaftsteilTyp::Torwart) + 1 >= team.GetAnzahlTorhueter());
}

} // namespace

/// The rolls of one unit. Their base values are percentages of a point.
class CTraining::CEinheit {
public:
    CEinheit(CTraining& training, CTeam& team, CSpieler& spieler, const SLeitung& leitung, const SRahmen& rahmen,
             SVerletzungsrisiko& risiko, std::optional<std::uint8_t> eifer)
        : m_Training(training), m_Team(team), m_Spieler(spieler), m_Leitung(leitung), m_Rahmen(rahmen),
          m_Risiko(risiko), m_bTorwart(spieler.IstTorwart()),
          m_iEifer(Zuschlag(eifer ? *eifer : spieler.GetTrainingseifer())), m_iGewinnProzent(training.m_iGewinnProzent),
          m_iVerlustProzent(training.m_iVerlustProzent), m_iTeilnehmer(training.m_u8Teilnehmer),
          m_bDritteEinheit(rahmen.dritteEinheit), m_bOhneFortschritt(training.m_bOhneFortschritt) {}

    // Inlined into its one caller: it runs once for every unit of every player.
    [[gnu::always_inline]] void Absolviere(TrainingsTyp typ);

private:
    /// What his zeal adds to each gain.
    static int Zuschlag(std::size_t eifer) {
        // Static: a local table is built anew on the stack at every call. Every zeal from 5 on adds nothing, as the
        // last entry does: read without a branch, which would follow each player's zeal in turn.
        static constexpr std::array kZuschlag{-5, -2, 0, 2, 5, 0};
        return kZuschlag[std::min(eifer, kZuschlag.size() - 1)];
    }
    int Eifer() const { return m_iEifer; }

    [[gnu::always_inline]] int Gewinn(int wert, bool frische = false) {
        wert = Anteil(wert, m_iGewinnProzent);
        wert += Eifer();
        if (frische) wert = wert * 3 / 2;
        return Punkte(m_bDritteEinheit ? wert / 2 : wert);
    }

    /// A gain, and now and then a point more in the coach's speciality.
    [[gnu::always_inline]] int BerechneTrainingspunkte(Trainingskategorie kategorie, int wert) {
        const int punkte = Gewinn(wert, kategorie == kFrische);
        // The chance is drawn for every category, whether or not the coach has a speciality.
        return punkte + (!m_bDritteEinheit && ZufallProzent(10) &&
                         FaehigkeitZuKategorie(m_Leitung.trainerFaehigkeit) == kategorie);
    }

    /// A crowded pitch wears the players out more.
    [[gnu::always_inline]] int BerechneVerlustpunkte(int wert, int faktor) const {
        wert = Anteil(wert, m_iVerlustProzent);
        if (m_iTeilnehmer > 20) wert = ImGedraenge(wert, m_iTeilnehmer);
        return Punkte(faktor * wert);
    }

    [[gnu::always_inline]] void TrainiereFaehigkeit(int faehigkeit, int wert) {
        if (m_bOhneFortschritt) return;
        const int punkte = BerechneTrainingspunkte(FaehigkeitZuKategorie(faehigkeit), wert);
        m_Spieler.SetFaehigkeitFortschritt(m_Spieler.GetFaehigkeitFortschritt(faehigkeit) + punkte, faehigkeit);
    }

    [[gnu::always_inline]] void Feld(int faehigkeit, int wert) {
        if (!m_bTorwart) TrainiereFaehigkeit(faehigkeit, wert);
    }

    [[gnu::always_inline]] void Tor(int faehigkeit, int wert) {
        if (m_bTorwart) TrainiereFaehigkeit(faehigkeit, wert);
    }

    /// The skills of defence, midfield and attack; the player's own gains more.
    [[gnu::always_inline]] void Taktik(int wert, int zuschlag) {
        const MannschaftsteilTyp teil = m_Spieler.GetMannschaftsteil();
        Feld(Faehigkeit::Stellungsspiel, wert + (teil == MannschaftsteilTyp::Abwehr ? zuschlag : 0));
        Feld(Faehigkeit::Spielintelligenz, wert + (teil == MannschaftsteilTyp::Mittelfeld ? zuschlag : 0));
        Feld(Faehigkeit::Abschluss, wert + (teil == MannschaftsteilTyp::Sturm ? zuschlag : 0));
    }

    enum class Physio {
        Ohne,
        Aufbau,
        Regeneration
    };

    /// Only a gain can be helped, and only by a physiotherapist of the matching speciality or task.
    [[gnu::always_inline]] int MitPhysio(int punkte, Physio art) const {
        const int chance = art == Physio::Aufbau         ? m_Rahmen.physioAufbau
                           : art == Physio::Regeneration ? m_Rahmen.physioRegeneration
                                                         : -1;
        if (chance < 0 || punkte == 0) return punkte;
        return punkte + ZufallProzent(chance);
    }

    void AendereKondition(int um) { m_Spieler.AendereKondition(um); }
    void AendereFrische(int um) { m_Spieler.AendereFrische(um); }

    // In line, with the physiotherapist's part known where each is asked: a unit is little more than these.
    [[gnu::always_inline]] void Staerkt(int wert, Physio physio = Physio::Aufbau) {
        AendereKondition(MitPhysio(Gewinn(wert), physio));
    }
    [[gnu::always_inline]] void Erholt(int wert, Physio physio = Physio::Regeneration) {
        AendereFrische(MitPhysio(BerechneTrainingspunkte(kFrische, wert), physio));
    }
    [[gnu::always_inline]] void Erschlafft(int wert) { AendereKondition(-BerechneVerlustpunkte(wert, 1)); }
    [[gnu::always_inline]] void Ermuedet(int wert) { AendereFrische(-BerechneVerlustpunkte(wert, 2)); }

    [[gnu::always_inline]] void Taktikbesprechung() {
        constexpr int kBesprechung = 3;
        Taktik(15, 5);
        for (int faehigkeit = Faehigkeit::kErsteTorwart; faehigkeit <= Faehigkeit::kLetzteTorwart; ++faehigkeit)
            Tor(faehigkeit, m_Leitung.kompetenz.torwart);
        if (m_Spieler.GetForm() < 100 && ZufallProzent(10)) m_Spieler.SetForm(m_Spieler.GetForm() + 1);
        m_Spieler.AddDatumswert(static_cast<std::int32_t>(Heute().GetJulianisch()), kBesprechung);
    }

    /// Works on whichever of condition and freshness is lower.
    [[gnu::always_inline]] void Aufbautraining() {
        const int zugabe = (m_Leitung.kompetenz.fitness / 2 + 25) / 4;
        if (m_Spieler.GetKondition() > m_Spieler.GetFrische()) {
            Erholt(25);
            Erholt(zugabe, Physio::Ohne);
        } else {
            Staerkt(25);
            Staerkt(zugabe, Physio::Ohne);
        }
        if (m_Spieler.GetForm() < 90) m_Spieler.SetForm(m_Spieler.GetForm() + Gewinn(15));
    }

    [[gnu::always_inline]] void Torwarttraining() {
        m_Training.m_u8Teilnehmer = 0;
        const int schwerpunkt = m_Team.GetWert87();
        const int uebrige = schwerpunkt == 0 ? m_Leitung.kompetenz.torwart + 15 : 5;
        for (int nummer = 1; nummer <= 8; ++nummer)
            Tor(Faehigkeit::kLetzteFeld + nummer, nummer == schwerpunkt ? 55 : uebrige);
    }

    [[gnu::always_inline]] void Gefahr(SVerletzungsrisiko::Modus modus, float faktor) {
        m_Risiko.m_eModus = modus;
        m_Risiko.m_fFaktor *= faktor;
    }

    static constexpr Trainingskategorie kFrische = 3;

    CTraining& m_Training;
    CTeam& m_Team;
    CSpieler& m_Spieler;
    const SLeitung& m_Leitung;
    const SRahmen& m_Rahmen;
    SVerletzungsrisiko& m_Risiko;
    const bool m_bTorwart;
    /// Worked out with the unit: the zeal neither reads nor changes anything the unit changes.
    const int m_iEifer;
    /// The session's settings for his unit, as SetzeProzente and the session left them: a unit changes none of them
    /// that it reads (the goalkeepers' unit clears the count of participants, which it does not read). Held here, they
    /// stay in registers instead of being read again after each change to the player.
    const int m_iGewinnProzent;
    const int m_iVerlustProzent;
    const int m_iTeilnehmer;
    const bool m_bDritteEinheit;
    const bool m_bOhneFortschritt;
};

inline void CTraining::CEinheit::Absolviere(TrainingsTyp typ) {
    using namespace Faehigkeit;
    using Modus = SVerletzungsrisiko::Modus;
    using T = TrainingsTyp;
    constexpr std::uint8_t kKopfverletzung = 4;
    const auto [g, t, f] = m_Leitung.kompetenz;

    // clang-format off
    switch (typ) {
    case T::Taktikbesprechung: Taktikbesprechung(); break;
    case T::Taktiktraining:    Taktik(g / 2 + 20, 10); break;
    case T::Pressing:          Feld(Zweikampf, 2 * g + 20); Staerkt(30 + 3 * f / 2); Ermuedet(2 * (40 - f)); break;
    case T::Spielzuege:        Staerkt(f + 10); Feld(Schussgenauigkeit, g + 10); Feld(Passspiel, g / 2 + 60); Ermuedet(10 - f / 2); break;
    case T::Konterspiel:       Staerkt(2 * f + 5); Feld(Schnelligkeit, 2 * g + 20); Feld(Zweikampf, 2 * g + 10); Ermuedet(30 - f);
                               Feld(Spielintelligenz, g / 2); break;
    case T::Viererkette:       Staerkt(f + 10); Feld(Spielintelligenz, g + 10); Feld(Stellungsspiel, g + 10); Feld(Abschluss, g + 10); break;
    case T::Abseitsfalle:      Erschlafft(m_Spieler.GetKondition() - f - 60); Feld(Stellungsspiel, g / 2); break;
    case T::Kopfball:          Feld(Kopfball, g / 2 + 90); Feld(Schussgenauigkeit, g); Ermuedet(50 - f); Tor(Lufthoheit, t); Tor(Reflexe, t + 10);
                               Gefahr(Modus::UrsacheNachChance, 0.75f); m_Risiko.m_iChance = 66; m_Risiko.m_u8Ursache = kKopfverletzung; break;
    case T::Flanken:           Feld(Schussgenauigkeit, g / 2 + 60); Feld(Passspiel, g / 2 + 10); Ermuedet(35 - f); Tor(Lufthoheit, t); break;
    case T::Passen:            Feld(Schussgenauigkeit, g / 2 + 60); Feld(Passspiel, g + 10); Ermuedet(35 - f); break;
    case T::Zweikampf:         Feld(Zweikampf, g / 2 + 85); Staerkt(f + 30); Ermuedet(30 - f); Gefahr(Modus::Normal, 0.5f); break;
    case T::HartesTrainingsspiel:
                               Feld(Zweikampf, 2 * g + 65); Staerkt(2 * f + 25); Ermuedet(35 - 2 * f); Feld(Technik, 2 * g); Gefahr(Modus::Hart, 0.33f); break;
    case T::Ballkontrolle:     Staerkt(f / 2 + 5); Feld(Technik, 2 * g); Feld(Passspiel, g); break;
    case T::Schusskraft:       Erschlafft(30 - f / 2); Tor(TorwartStellungsspiel, t); Feld(Schusskraft, g / 2 + 70); break;
    case T::Dribbling:         Staerkt(f + 10); Ermuedet(30 - f); Feld(Technik, 10 + 3 * g / 2); Feld(Zweikampf, 5 + 3 * g / 2); Tor(Herauslaufen, 3 * t); break;
    case T::Technik:           Erholt(f + 25); Erschlafft(50 - f); Feld(Technik, g / 2 + 45); Feld(Passspiel, g / 2 + 10); Tor(Ballsicherheit, 2 * t + 10); break;
    case T::Gymnastik:         Erholt(20 + 3 * f / 2); Erschlafft(30 - f); m_Team.SetFlagBit5(true); break;
    case T::Aerobic:           Staerkt(f + 30); Erholt(f + 20); Ermuedet(30 - f); break;
    case T::Sprints:           Staerkt(10); Ermuedet(25 - f); Feld(Schnelligkeit, g / 2 + 55); Tor(Herauslaufen, t); Gefahr(Modus::NurLeicht, 1.0f); break;
    case T::Krafttraining:     Staerkt(f + 35); Ermuedet(85 - f); Feld(Schusskraft, g + 25); break;
    case T::Schwimmen:         Staerkt(f + 20, Physio::Ohne); Erholt(20 + 3 * f / 2, Physio::Aufbau); Ermuedet(30 - f); Gefahr(Modus::Normal, 2.0f); break;
    case T::Dauerlauf:         Staerkt(f + 25); Ermuedet(20 - f / 2); break;
    case T::Waldlauf:          Staerkt(100); Staerkt(f / 2 + 25, Physio::Ohne); Ermuedet(35 - f / 2); Ermuedet(100); break;
    case T::Zirkeltraining:    Staerkt(100); Staerkt(f + 60, Physio::Ohne); Ermuedet(100); Ermuedet(70 - f); break;
    case T::Aufbautraining:    Aufbautraining(); break;
    case T::Stellungsspiel:    Taktik(g, 0); Erholt(f + 30); Erschlafft(40 - f); break;
    case T::Straftraining:     Staerkt(200); Ermuedet(200); m_Spieler.SetMotivation(m_Spieler.GetMotivation() - 1); break;
    case T::Elfmeter:          Erschlafft(20 - f); Erholt(f + 20); Feld(Schussgenauigkeit, 2 * g); Feld(Schusskraft, 2 * g); Tor(Reflexe, t); break;
    case T::Freistoesse:       Feld(Schusskraft, 2 * g + 15); Feld(Schussgenauigkeit, 2 * g + 10); break;
    case T::Ecken:             Erschlafft(30 - f); Erholt(f + 15); Feld(Schussgenauigkeit, 15 + 3 * g / 2); Feld(Kopfball, 25 + 3 * g / 2); Tor(Lufthoheit, t); break;
    case T::Freistossflanken:  Erschlafft(30 - f); Erholt(f + 15); Feld(Schussgenauigkeit, 2 * g + 30); Feld(Kopfball, 2 * g + 10); break;
    case T::Regeneration:      Erholt(100); Erholt(f / 2 + 25, Physio::Ohne); Erschlafft(85 - f / 2); Gefahr(Modus::Normal, 0.0f); break;
    case T::Torwarttraining:   Torwarttraining(); break;
    case T::Fussballtennis:    Feld(Technik, g); break;
    default: break;
    }
    // clang-format on
}

CTraining::SKompetenz CTraining::GetTrainerKompetenz(const CTeam& team) const {
    const auto wert = [](const CTrainer* trainer, std::uint8_t (CTrainer::*kompetenz)() const, int sonst) {
        return trainer && !trainer->IstAbwesend() ? (trainer->*kompetenz)() : sonst;
    };
    const CTrainer* chef = team.GetTrainerObjekt();
    const int fitness = wert(m_pKonditionstrainer, &CTrainer::GetFitnesstraining, 0);
    if ((chef && chef->IstAbwesend()) || (m_pCotrainer && m_pCotrainer->GetAufgabe() == Aufgabe::TrainingLeiten)) {
        const int vertreter = wert(m_pCotrainer, &CTrainer::GetAllgemeineTrainingsgestaltung, 1);
        return {vertreter, wert(m_pTorwarttrainer, &CTrainer::GetTorwarttraining, 1), vertreter + fitness};
    }
    const int basis = chef ? chef->GetKompetenz() : 0;
    const int assistent = wert(m_pCotrainer, &CTrainer::GetAllgemeineTrainingsgestaltung, 0);
    return {basis + assistent, basis + wert(m_pTorwarttrainer, &CTrainer::GetTorwarttraining, 0),
            basis + fitness + assistent};
}

CTraining::SLeitung CTraining::GetLeitung(const CTeam& team, const CDatum& datum, int trainerId) const {
    SLeitung leitung;
    const CTrainer* trainer = Finde<CTrainer>(trainerId);
    if (trainerId == -1) {
        const CVerein* verein = team.GetVereinObjekt();
        if (verein)
            trainer = verein->GetAngestellterObjekt<CTrainer>(team.IstAmateurteam() ? AufgabenTyp::Amateurtrainer
                                                                                    : AufgabenTyp::Trainer);
        leitung.kompetenz = GetTrainerKompetenz(team);
    } else if (trainer) {
        leitung.kompetenz = {trainer->GetKompetenz(), trainer->GetKompetenz(), trainer->GetKompetenz()};
    }
    leitung.trainerFaehigkeit = trainer ? trainer->GetFaehigkeit() : 0;
    leitung.lager = team.FindTrainingslager(datum);
    return leitung;
}

int CTraining::ImGedraenge(int wert, int teilnehmer) {
    const int zuViele = teilnehmer - 20;
    if (zuViele <= 0) return wert;
    // x times the single-precision hundredth plus a half, exactly, truncated toward zero. The hundredth is
    // 10,737,418 / 2^30 and lies a little below a hundredth, so that a product ending in 50 gives the lower whole
    // number; with a half of 2^29 / 2^30 the sum is a whole number of 2^-30 below 2^56, held exactly in 64 bits, as
    // in extended precision.
    const std::int64_t x = (zuViele * zuViele / 3 + 100) * wert;
    const std::int64_t n = x * 10737418 + (std::int64_t{1} << 29);
    return static_cast<int>(n >= 0 ? n >> 30 : -((-n) >> 30));
}

std::uint32_t CTraining::EinerVon(float faktor, float basis) {
    // Formed in extended precision: a camp's base is stored in single precision, a little below or above its
    // quotient, so that times a factor it can lie just below a whole number that a single-precision product reaches.
    return (SGleitzahl(faktor) * SGleitzahl(basis)).Ganzzahl<std::uint32_t>();
}

float CTraining::BerechneLagerfaktor(const CTrainingslager& lager) {
    constexpr std::array kNachAusstattung{1.2f, 1.1f, 1.05f};
    if (lager.GetSonderausstattung() == 1) return 1.1f;
    if (lager.GetProgramm() == LagerProgramm::Erholung) return 0.9f;
    const auto klasse = static_cast<std::size_t>(lager.GetAusstattung());
    return klasse < kNachAusstattung.size() ? kNachAusstattung[klasse] : 1.0f;
}

// Inline: every unit of every player asks.
inline void CTraining::Wettereffekt(CSpieler& spieler, WetterTyp wetter) const {
    if (IstEinsVon(wetter, WetterTyp::ExtremHeiss, WetterTyp::StarkerRegen) &&
        ZufallProzent(wetter == WetterTyp::ExtremHeiss ? 10 : 5))
        spieler.SetFrische(spieler.GetFrische() - 1);
}

CTraining::SRahmen CTraining::GetRahmen(const CDatum& datum, TrainingsTyp typ, const SLeitung& leitung) const {
    SRahmen rahmen;
    rahmen.abends = datum.GetOrdnung() == kAbendstunde && typ != TrainingsTyp::Torwarttraining;
    const int tag = datum.GetWochentagIndex();
    rahmen.dritteEinheit = rahmen.abends && m_pPlan && m_pPlan->GetEinheit(tag, 0) != TrainingsTyp::Frei &&
                           m_pPlan->GetEinheit(tag, 1) != TrainingsTyp::Frei;
    rahmen.wetter = m_pLand ? m_pLand->GetWetter() : WetterTyp::Keines;
    if (m_iTrainingsplatzStufe >= 1) rahmen.risiko.m_fFaktor = 1.1f;
    // Only a well-built training ground is safe in winter.
    if (IstEinsVon(rahmen.wetter, WetterTyp::Schnee, WetterTyp::ExtremKalt) && m_iTrainingsplatzStufe < 2)
        rahmen.risiko.m_fBasis = 400.0f;
    if (leitung.lager) rahmen.risiko.m_fBasis /= BerechneLagerfaktor(*leitung.lager);
    if (const CAngestellte* physio = m_pPhysiotherapeut) {
        if (physio->GetSpezialgebiet1().spezialgebiet == kKonditionsaufbau)
            rahmen.physioAufbau = physio->GetKompetenz() / 2;
        if (physio->GetAufgabe() == Aufgabe::Regeneration) rahmen.physioRegeneration = physio->GetKompetenz();
    }
    return rahmen;
}

// Inline: every unit of every player ends with it.
inline void CTraining::Trainingsverletzung(CTeam* team, CSpieler* spieler, const SVerletzungsrisiko& risiko) const {
    if (risiko.m_fFaktor == 0.0f) return;
    // The same for every player of a session's kind: turned into a number again only when it changes.
    if (!(risiko.m_fFaktor == m_fLetzterFaktor) || !(risiko.m_fBasis == m_fLetzteBasis)) {
        m_u32LetztesEinerVon = EinerVon(risiko.m_fFaktor, risiko.m_fBasis);
        m_fLetzterFaktor = risiko.m_fFaktor;
        m_fLetzteBasis = risiko.m_fBasis;
    }
    const std::uint32_t einerVon = m_u32LetztesEinerVon;
    // No risk at all is rolled for neither time.
    if (einerVon == 0) return;
    // On the setting that asks for it, a human manager's players run a second risk of half the size, of light injuries
    // only.
    const bool zweiter = m_pUser && GetLogik()->GetEinstellung1() == 1;
    const bool erster = Zufall(einerVon) == 0;
    // Nearly every unit ends here: what follows is out of line, so that the rolls of a session stay short.
    if (erster || zweiter) WeitereVersuche(team, spieler, risiko, einerVon, erster, zweiter);
}

void CTraining::TrainiereSpieler(const CDatum& datum, CTeam* team, CSpieler* spieler, TrainingsTyp typ, int trainerId) {
    TrainiereSpieler(datum, *team, *spieler, typ, GetLeitung(*team, datum, trainerId));
}

void CTraining::TrainiereSpieler(const CDatum& datum, CTeam& team, CSpieler& spieler, TrainingsTyp typ,
                                 const SLeitung& leitung) {
    if (spieler.PruefeAnwesenheit(Anwesenheit::Verfuegbar)) TrainiereBereiten(datum, team, spieler, typ, leitung);
}

bool CTraining::HatSonderschichtMit(const CTrainer* trainer, const CSpieler& spieler) {
    return trainer && trainer->HatSonderschicht() && trainer->GetSonderschichtSpielerId() == spieler.GetId();
}

void CTraining::SetzeProzente(const CTrainer* sonderschichtTrainer, const CSpieler& spieler) {
    m_iGewinnProzent = 100;
    m_iVerlustProzent = 100;
    if (HatSonderschichtMit(sonderschichtTrainer, spieler)) {
        m_iGewinnProzent += 2 * sonderschichtTrainer->GetKompetenz() + 70;
        m_iVerlustProzent -= 40;
    }
    if (m_pLager) SetzeLagerprozente();
}

void CTraining::SetzeLagerprozente() {
    constexpr std::array kNachAusstattung{0.8f, 1.0f, 1.1f, 1.2f};
    const auto klasse = static_cast<std::size_t>(m_pLager->GetAusstattung());
    if (m_pLager->GetProgramm() == LagerProgramm::Erholung) m_iVerlustProzent /= 2;
    if (klasse < kNachAusstattung.size()) m_iGewinnProzent = Mal(m_iGewinnProzent, kNachAusstattung[klasse]);
}

[[gnu::always_inline]] inline void CTraining::TrainiereBereiten(CTeam& team, CSpieler& spieler, TrainingsTyp typ,
                                                                const SLeitung& leitung, const SRahmen& rahmen,
                                                                std::optional<std::uint8_t> eifer) {
    if (m_pLager && rahmen.abends) {
        spieler.SetKondition(spieler.GetKondition() + (m_pLager->GetSonderausstattung() == 1) +
                             (m_pLager->GetProgramm() == LagerProgramm::Kondition));
        spieler.SetFrische(spieler.GetFrische() + (m_pLager->GetProgramm() == LagerProgramm::Erholung));
    }
    SVerletzungsrisiko risiko = rahmen.risiko;
    Wettereffekt(spieler, rahmen.wetter);

    if (const int zaehler = m_pUser ? ZaehlerVon(typ) : 0) {
        // A count of player-units stops at the top of its 16 bits, where one more would wrap it to nought: long
        // squads' units fill a season's count, and the last two counts are never set back.
        AddiereBegrenzt(zaehler <= 3 ? m_pUser->m_au16Zaehler[zaehler - 1] : m_pUser->m_au16WerteA[zaehler - 4], 1);
        m_pUser->MarkChanged();
    }
    CEinheit(*this, team, spieler, leitung, rahmen, risiko, eifer).Absolviere(typ);

    if (team.HatVerletzungsschutz()) risiko.m_fFaktor *= 1.2f;
    if (rahmen.dritteEinheit) risiko.m_fFaktor *= 0.75f;
    Trainingsverletzung(&team, &spieler, risiko);
}

void CTraining::TrainiereBereiten(const CDatum& datum, CTeam& team, CSpieler& spieler, TrainingsTyp typ,
                                  const SLeitung& leitung, std::optional<std::uint8_t> eifer) {
    TrainiereBereiten(team, spieler, typ, leitung, GetRahmen(datum, typ, leitung), eifer);
}

void CTraining::TrainiereKader(const CDatum& datum, CTeam& team, TrainingsTyp typ, const SLeitung& leitung,
                               const SRahmen& rahmen, bool betreuen) {
    const std::vector<CSpieler*>& kader = Kader();
    for (std::size_t i = 0; i < kader.size(); ++i) {
        CSpieler& spieler = *kader[i];
        SetzeProzente(m_pCotrainer, spieler);
        if (typ == TrainingsTyp::Torwarttraining && !spieler.IstTorwart()) continue;
        if (IstBereit(i)) TrainiereBereiten(team, spieler, typ, leitung, rahmen, EiferVon(i));
        if (betreuen) BetreueZumWochenende(datum, team, spieler, leitung);
    }
}

void CTraining::TrainiereTorhueter(CTeam& team, int trainerId, const CDatum& datum) {
    m_pLager = team.FindTrainingslager(datum);
    const SLeitung leitung = GetLeitung(team, datum, trainerId);
    const SRahmen rahmen = GetRahmen(datum, TrainingsTyp::Torwarttraining, leitung);
    SammleKader(team);
    const std::vector<CSpieler*>& kader = Kader();
    for (std::size_t i = 0; i < kader.size(); ++i) {
        CSpieler& spieler = *kader[i];
        if (!spieler.IstTorwart()) continue;
        SetzeProzente(m_pTorwarttrainer, spieler);
        if (IstBereit(i)) TrainiereBereiten(team, spieler, TrainingsTyp::Torwarttraining, leitung, rahmen, EiferVon(i));
    }
}

void CTraining::WeitereVersuche(CTeam* team, CSpieler* spieler, const SVerletzungsrisiko& risiko,
                                std::uint32_t einerVon, bool erster, bool zweiter) const {
    std::uint8_t ursache = risiko.m_u8Ursache;
    if (erster && !VerletzeImTraining(team, spieler, risiko, 1, ursache)) return;
    if (zweiter && Zufall(einerVon * 2) == 0) VerletzeImTraining(team, spieler, risiko, 2, ursache);
}

bool CTraining::VerletzeImTraining(CTeam* team, CSpieler* spieler, const SVerletzungsrisiko& risiko,
                                   std::uint32_t versuch, std::uint8_t& ursache) const {
    using Modus = SVerletzungsrisiko::Modus;
    constexpr int kKopfballgruppe = 5;
    constexpr int kSchwereWochen = 6;
    int gruppe = VerletzungsgruppeZu(Zufall(100));
    if (risiko.m_eModus == Modus::NurLeicht) gruppe = VerletzungsgruppeZu(0);
    if (risiko.m_eModus == Modus::UrsacheNachChance) {
        if (ZufallProzent(risiko.m_iChance))
            gruppe = kKopfballgruppe;
        else
            ursache = SVerletzungsrisiko::kJedeUrsache;
    }
    const CAngestellte* physio = m_pPhysiotherapeut;
    if (gruppe == VerletzungsgruppeZu(0) && physio && physio->GetSpezialgebiet1().spezialgebiet == kVorbeugung &&
        ZufallProzent(physio->GetKompetenz()))
        return false;

    const int typ = CVerletzung::WaehleTyp(ursache, gruppe, false);
    // The team he trains with decides, whichever squad he belongs to: a bonus player or a training group's player
    // from another squad is held against the guard of the team whose session it is, and reported as its player.
    if (typ == -1 || (versuch == 2 && CVerletzung::GetTypWochen(typ) >= kSchwereWochen) ||
        IstUnentbehrlich(*team, *spieler))
        return true;
    spieler->Verletzen(typ, 1, false);
    m_vecVerletzte.push_back(spieler);
    if (!m_pUser || team->IstAmateurteam()) return true;

    const int absender = m_pCotrainer ? m_pCotrainer->GetId() : -1;
    m_pUser->AddEMail("VERLETZUNG_SPIELER_EMAIL", absender, 1)
        ->SpielerName(spieler->GetId())
        .AddParameter(EMailParameterTyp::Verletzung, typ)
        .Zahl(spieler->GetAusfallzeit())
        .Name(absender);
    SendeInEinerStunde(
        Signal::Trainingsverletzung, m_pUser->GetId(),
        STrainingsverletzungSignal{spieler->GetId(), spieler->GetAusfallzeit(), static_cast<std::uint8_t>(typ)});
    return true;
}
