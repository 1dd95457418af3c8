// The weekly development of the youth squads.

#include <numeric>

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/System.h"
#include "people/Trainer.h"
#include "spielkern/ICompound.h"
#include "spielkern/IProperty.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"

namespace {

// Time served has to exceed this: a player becomes a candidate on day 181.
constexpr int kTageBisZurFoerderung = 180;
// One draw in 26 succeeds, so at one call a week a candidate gets about two turns a year.
constexpr std::uint32_t kWochenJeTalentschub = 26;
enum Zielvorgabe : int {
    kAlleFoerdern = 0,
    kDieBestenFoerdern = 1
};

/// The base strength at which a talent of 1 to 6 stops growing.
constexpr std::array kTalentgrenze{2.5f, 3.0f, 3.6f, 4.3f, 5.1f, 6.0f};

struct SFaehigkeitszahl {
    std::uint32_t torwart;
    std::uint32_t feld;
};
/// How many skills may rise at once, by the level of the first team's league.
constexpr std::array<SFaehigkeitszahl, 5> kFaehigkeitszahl{{{8, 10}, {6, 7}, {3, 4}, {1, 2}, {1, 1}}};

std::vector<int> FaehigkeitenVon(const CSpieler& spieler) {
    std::vector<int> faehigkeiten(spieler.IstTorwart() ? 8 : 10);
    std::iota(faehigkeiten.begin(), faehigkeiten.end(),
              spieler.IstTorwart() ? Faehigkeit::kErsteTorwart : Faehigkeit::kErsteFeld);
    return faehigkeiten;
}

/// The two skills that a position teaches; none for some.
std::array<int, 2> FaehigkeitenDerPosition(IdealpositionTyp position) {
    using namespace Faehigkeit;
    switch (position) {
        using enum IdealpositionTyp;
    case Libero: return {Kopfball, Spielintelligenz};
    case Innenverteidiger: return {Kopfball, Zweikampf};
    case VerteidigerLinks:
    case VerteidigerRechts:
    case VerteidigerAussen:
    case MittelfeldLinks:
    case MittelfeldRechts:
    case MittelfeldAussen: return {Schussgenauigkeit, Schnelligkeit};
    case MittelfeldDefensiv:
    case Mittelstuermer: return {Kopfball, Schusskraft};
    case MittelfeldOffensiv: return {Schussgenauigkeit, Spielintelligenz};
    case SturmLinks:
    case SturmRechts:
    case SturmAussen: return {Technik, Schnelligkeit};
    // Both entries stay zero here. The caller tests only the first against Keine, so a position
    // must teach two skills or none.
    default: return {};
    }
}

void LerneVomTrainer(CSpieler& spieler, const CTrainer& trainer) {
    using namespace Faehigkeit;
    const int koennen = trainer.GetFaehigkeit();
    const bool fuerTorhueter = IstEinsVon(koennen, Reflexe, Paraden, Lufthoheit, Herauslaufen, Ballsicherheit);
    // Goalkeeping skills pass only to goalkeepers and the others only to field players; a matching
    // pair then has a 1 in 15 chance.
    if (koennen == 0 || fuerTorhueter != spieler.IstTorwart() || Zufall(15) != 0) return;
    if (const int faehigkeit = CTrainer::TrainierbareFaehigkeit(koennen)) spieler.AendereFaehigkeit(faehigkeit, 1);
}

// Open only to talents from 9 up with a base strength above 8. The draw from 0 to 99 must then
// exceed 50, which 49 of the 100 values do.
void ReifeZurPersoenlichkeit(CSpieler& spieler) {
    constexpr int kHoechstwert = 7;
    if (spieler.GetTalent() <= 8 || spieler.GetGrundStaerke() <= 8.0f || Zufall(100) <= 50) return;
    const int art = spieler.GetBestePosition() == IdealpositionTyp::Torwart ? 0 : Zufall(3);
    if (art == 0)
        spieler.SetPraesenz(std::min(spieler.GetPraesenz() + 1, kHoechstwert));
    else if (art == 1)
        spieler.SetInstinkt(std::min(spieler.GetInstinkt() + 1, kHoechstwert));
    else
        spieler.SetKreativitaet(std::min(spieler.GetKreativitaet() + 1, kHoechstwert));
}

// Keeps having no boarding house (0) apart from having one at stage 0 (1), which already earns 3
// points in AufwertungJugend.
int InternatsStufe(const CVerein& verein) {
    IVereinsgelaende* gelaende = verein.GetVereinsgelaende();
    const ICompound* anlagen = gelaende ? gelaende->GetCompound() : nullptr;
    return anlagen && anlagen->FindProperty(NProperty::INTERNAT) ? 1 + anlagen->GetStage(NProperty::INTERNAT) : 0;
}

} // namespace

void CKader::AufwertungJugend() {
    const CVerein* verein = GetVereinObjekt();
    if (!verein) return;
    const AufgabenTyp posten =
        m_iId == verein->GetAJugendId() ? AufgabenTyp::JugendtrainerA : AufgabenTyp::JugendtrainerB;
    CTrainer* trainer = verein->GetAngestellterObjekt<CTrainer>(posten);
    const int ziel = trainer ? trainer->GetZielvorgabe() : kAlleFoerdern;
    // Without a coach, a computer club falls back on its staff level for the post; any other club
    // gets 1.
    const int qualitaet = trainer                 ? trainer->GetUmgangMitJungenSpielern()
                          : verein->IstComputer() ? verein->AngestelltenNiveau(posten)
                                                  : 1;

    std::vector<CSpieler*> kandidaten = Spieler();
    std::erase_if(kandidaten, [](const CSpieler* s) {
        return CDatum::TageZwischen(Heute().GetJulianisch(), s->GetAngestelltSeit()) <= kTageBisZurFoerderung;
    });

    // Quality 5 and a boarding house at stage 2 give 20 + 20 + 9 = 49, the percent chance of each
    // skill drawn. The aim lifts this to 59 for all or 74 for the best three; any other aim adds
    // nothing and still takes every candidate.
    int punkte = 20 + 4 * qualitaet + 3 * InternatsStufe(*verein);
    auto anzahl = static_cast<std::uint32_t>(kandidaten.size());
    if (ziel == kAlleFoerdern) {
        punkte += 10;
    } else if (ziel == kDieBestenFoerdern) {
        // AufwertungJugendlicher takes candidates from the front, so the strongest must come
        // first. It also stops at the end of the list, so fewer than three will do.
        SortiereAbsteigend(kandidaten, [](const CSpieler* s) { return s->GetAktuelleStaerke(); });
        punkte += 25;
        anzahl = 3;
    }
    AufwertungJugendlicher(kandidaten, punkte, anzahl, trainer);
}

void CKader::AufwertungJugendlicher(const std::vector<CSpieler*>& kandidaten, int punkte, std::uint32_t anzahl,
                                    CTrainer* trainer) {
    const CVerein* verein = GetVereinObjekt();
    const CTeam* profis = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    // The class, 1 to 5, picks the row; a club without a first team counts as class 5. In class 2
    // up to 6 skills of a goalkeeper or 7 of a field player may rise, while the points stay as
    // they are.
    const SFaehigkeitszahl zahl = kFaehigkeitszahl[(profis ? profis->GetLigaKlasse() : 5) - 1];
    CUser* user = verein ? verein->GetUserObjekt() : nullptr;

    for (std::size_t i = 0; i < std::min<std::size_t>(anzahl, kandidaten.size()); ++i) {
        CSpieler& spieler = *kandidaten[i];
        if (Zufall(kWochenJeTalentschub) != 0) continue;
        const float vorher = spieler.GetGrundStaerke();
        const std::size_t talent = spieler.GetTalent();
        // Talent 3 stops at 3.6; talents outside 1 to 6 have no limit. The test precedes the
        // raises, so one turn may carry him past it. Once there, he misses the coach's and the
        // position's lessons too.
        if (talent >= 1 && talent <= kTalentgrenze.size() && vorher >= kTalentgrenze[talent - 1]) continue;

        const bool besser = ErhoeheFaehigkeiten(&spieler, FaehigkeitenVon(spieler),
                                                spieler.IstTorwart() ? zahl.torwart : zahl.feld, punkte);
        if (besser && user && trainer) {
            user->AddEMail("EMAIL_AUFWERTUNG_JUGENDSPIELER", trainer->GetId(), 1)
                ->SpielerName(spieler.GetId())
                .Name(trainer->GetId())
                .AddParameter(EMailParameterTyp::Angestelltentyp, Zahl(trainer->GetAngestellterTyp()));
        }
        if (trainer) LerneVomTrainer(spieler, *trainer);
        ErhoeheFaehigkeitNachPosition(&spieler);
        spieler.BerechnePositionsstaerken();
        // The old strength was read before the first raise, so growth through the coach or the
        // position counts here as well, even when no mail was sent.
        if (spieler.GetGrundStaerke() != vorher) ReifeZurPersoenlichkeit(spieler);
    }
}

bool CKader::ErhoeheFaehigkeiten(CSpieler* spieler, std::vector<int> faehigkeiten, std::uint32_t anzahl,
                                 std::uint32_t punkte) {
    // Each entry swaps with one at or before its own place, so the cut below leaves a random
    // choice without repeats.
    for (std::uint32_t i = 1; i < faehigkeiten.size(); ++i) std::swap(faehigkeiten[i], faehigkeiten[Zufall(i + 1)]);
    faehigkeiten.resize(std::min<std::size_t>(anzahl, faehigkeiten.size()));
    bool besser = false;
    for (const int faehigkeit : faehigkeiten) {
        // Draws run from 0 to 99: with 49 points, 0 to 48 pass, and from 100 points on every draw
        // does.
        if (static_cast<std::uint32_t>(Zufall(100)) >= punkte) continue;
        besser = true;
        spieler->AendereFaehigkeit(faehigkeit, 1);
    }
    return besser;
}

void CKader::ErhoeheFaehigkeitNachPosition(CSpieler* spieler) const {
    if (spieler->IstTorwart()) {
        if (Zufall(100) < 33) spieler->AendereFaehigkeit(Faehigkeit::kErsteTorwart + Zufall(8), 1);
        return;
    }
    if (Zufall(100) >= 50) return;
    CSystem system;
    system.SetSystem(m_i4Wert);
    // The formation's positions for his team part decide, not his own best position; where it has
    // none, he learns nothing.
    const std::vector<CPosition*> positionen = system.GetPositionen(spieler->GetMannschaftsteil());
    if (positionen.empty()) return;
    const auto faehigkeiten =
        FaehigkeitenDerPosition(positionen[Zufall(static_cast<std::uint32_t>(positionen.size()))]->GetIdealposition());
    if (faehigkeiten[0] != Faehigkeit::Keine) spieler->AendereFaehigkeit(faehigkeiten[Zufall(2)], 1);
}
