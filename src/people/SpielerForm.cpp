#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "teams/Team.h"

namespace {

/// A hard game allows lower form and gives exhausted players no help.
bool IstSchweresSpiel() { return GetLogik()->GetEinstellung1() != 0; }

/// How many players of the team are in a form run, or in a crisis.
int ZaehleFormphasen(const CKader& kader, bool krise) {
    int anzahl = 0;
    for (const std::int32_t id : kader.SpielerIds()) {
        const CSpieler* spieler = Finde<CSpieler>(id);
        if (spieler && (krise ? spieler->HatFormKrise() : spieler->HatFormLauf())) ++anzahl;
    }
    return anzahl;
}

/// Chances in percent that a phase ends this week, by its length so far.
struct SEndchancen {
    int ohneSpiel; ///< Weeks without a match, or little time on the pitch: -1 when that is not asked.
    int wenigGespielt;
    int gut;
    int mittel;
    int schlecht;
};

constexpr int kWenigeMinuten = 30;

/// A last match graded 2.5 or better counts as good; up to `mittelBis` as middling.
int Endchance(const CSpieler& spieler, const SEndchancen* chancen, int dauer, int mittelBis, bool torZaehlt) {
    if (dauer <= 1) return 0;
    const SEndchancen& zeile = chancen[dauer <= 4 ? 0 : dauer <= 13 ? 1 : 2];
    if (zeile.ohneSpiel >= 0 && spieler.GetWochenNichtGespielt() > 0) return zeile.ohneSpiel;
    if (spieler.GetLetzteMinuten() <= kWenigeMinuten) return zeile.wenigGespielt;
    if (spieler.GetLetzteNote() <= 250 || (torZaehlt && spieler.HatZuletztGetroffen())) return zeile.gut;
    return spieler.GetLetzteNote() <= mittelBis ? zeile.mittel : zeile.schlecht;
}

} // namespace

void CSpieler::SetForm(int form) {
    if (form == m_stPhysics.m_u8Form) return;
    const bool schwer = IstSchweresSpiel();
    form = std::max(form, schwer ? 40 : 60);
    form = HatFormLauf() ? std::clamp(form, 120, 150) : std::min(form, 125);
    if (HatFormKrise()) form = std::min(form, schwer ? 65 : 75);
    m_stPhysics.m_u8Form = static_cast<std::uint8_t>(form);
    MarkChanged(Feld::Physis);
}

void CSpieler::SetKondition(int kondition) {
    if (kondition == m_stPhysics.m_u8Kondition) return;
    m_stPhysics.m_u8Kondition = static_cast<std::uint8_t>(std::clamp(kondition, 1, 120));
    MarkChanged(Feld::Physis);
}

void CSpieler::SetFrische(int frische) {
    m_stPhysics.m_u8Frische = static_cast<std::uint8_t>(std::clamp(frische, 1, 120));
    MarkChanged(Feld::Physis);
}

void CSpieler::SetMotivation(int motivation) {
    // Fighters and leaders never sink low.
    const bool unverwuestlich =
        HatEigenschaft(Eigenschaft::Kaempfernatur) || HatEigenschaft(Eigenschaft::Fuehrungsspieler);
    m_stPhysics.m_u8Motivation = static_cast<std::uint8_t>(std::clamp(motivation, unverwuestlich ? 90 : 70, 120));
    MarkChanged(Feld::Physis);
}

void CSpieler::SetTrainerVerhaeltnis(int verhaeltnis) {
    // His coach is looked up once for both relations.
    if (const CTrainer* trainer = GetTrainerObjekt()) {
        const int trainerId = static_cast<const CPerson*>(trainer)->GetId();
        if (trainerId == GetBeziehung(Beziehung::Lieblingstrainer))
            verhaeltnis = std::max(verhaeltnis, 81);
        else if (trainerId == GetBeziehung(Beziehung::Hasstrainer))
            verhaeltnis = std::min(verhaeltnis, 50);
    }
    m_stMoral.m_i8TrainerVerhaeltnis = static_cast<std::int8_t>(std::clamp(verhaeltnis, 1, 100));
    MarkChanged(Feld::Moral);
}

void CSpieler::WuerfleTrainerVerhaeltnis() {
    int min = 65, max = 85;
    if (IstSeinTrainer(Beziehung::Lieblingstrainer)) {
        min = 81;
        max = 90;
    } else if (IstSeinTrainer(Beziehung::Hasstrainer)) {
        min = 35;
        max = 50;
    }
    m_stMoral.m_i8TrainerVerhaeltnis = static_cast<std::int8_t>(GetRandom()->RandRange(min, max));
    MarkChanged(Feld::Moral);
}

void CSpieler::StarteFormkrise() {
    if (HatFormLauf() || GetKonstanz() == 1 || m_stPhysics.m_u8Form >= 95 || IstTorwart()) return;
    if (const CTeam* team = GetTeamObjekt()) {
        if (!team->IstUnterDenBesten(this) || ZaehleFormphasen(*team, true) >= 2) return;
    }
    if (GetLogik()->GetVerletzungDesSpielers(m_iSpielerId) != -1) return;
    m_stFormKriseOderLauf.Dauer = 1;
    m_stFormKriseOderLauf.FormKrise = true;
    const std::uint8_t obergrenze = IstSchweresSpiel() ? 45 : 65;
    m_stPhysics.m_u8Form = std::min(m_stPhysics.m_u8Form, obergrenze);
    MarkChanged(Feld::FormPhase, Feld::Physis);
}

void CSpieler::StarteFormLauf() {
    if (HatFormKrise() || GetKonstanz() == 1 || m_stPhysics.m_u8Form <= 105 || IstTorwart()) return;
    const CTeam* team = GetTeamObjekt();
    if (!team || !team->IstUnterDenBesten(this) || ZaehleFormphasen(*team, false) >= 2) return;
    if (GetLogik()->GetVerletzungDesSpielers(m_iSpielerId) != -1) return;
    m_stFormKriseOderLauf.Dauer = 1;
    m_stFormKriseOderLauf.FormKrise = false;
    SetForm(135);
    MarkChanged(Feld::FormPhase);
}

void CSpieler::SetFormGrund(std::int32_t grund) {
    Setze(m_stFormKriseOderLauf.Grund, MitVorzeichen<6>(grund), Feld::FormPhase);
}

void CSpieler::SetzeFormphaseFort(int endChance) {
    // Seven bits count the weeks: a phase that has lasted 127 weeks stays at 127, since one more would wrap its length
    // to 0 and end it without its draw.
    if (m_stFormKriseOderLauf.Dauer < 127) ++m_stFormKriseOderLauf.Dauer;
    if (Zufall(100) >= endChance) return;
    m_stFormKriseOderLauf.Dauer = 0;
    MarkChanged(Feld::FormPhase);
}

void CSpieler::FormLaufWoche() {
    // By the weeks so far: 2 to 4, 5 to 13, 14 and more. A good last match never ends a run.
    constexpr SEndchancen kLauf[] = {{-1, 50, 0, 25, 40}, {-1, 40, 0, 15, 30}, {25, 25, 0, 7, 15}};
    SetzeFormphaseFort(Endchance(*this, kLauf, GetFormLaufDauer(), 350, true));
}

void CSpieler::FormKriseWoche() {
    constexpr SEndchancen kKrise[] = {{20, 20, 60, 35, 0}, {10, 10, 35, 20, 0}, {4, 4, 14, 7, 0}};
    SetzeFormphaseFort(Endchance(*this, kKrise, GetFormKriseDauer(), 400, false));
}

void CSpieler::AddDatumswert(std::int32_t julianisch, std::int32_t art) {
    // Match practice looks back a hundred days.
    const auto grenze = static_cast<std::int32_t>(Heute().GetJulianisch()) - 100;
    const auto veraltet = std::find_if(m_mapDatumswerte.begin(), m_mapDatumswerte.end(),
                                       [grenze](const auto& eintrag) { return eintrag.first >= grenze; });
    m_mapDatumswerte.erase(m_mapDatumswerte.begin(), veraltet);
    // Nearly always a day after all the others: it goes to the end without a search through the list.
    if (m_mapDatumswerte.empty() || m_mapDatumswerte.back().first < julianisch) {
        m_mapDatumswerte.emplace_back(julianisch, art);
    } else {
        const auto stelle = std::lower_bound(m_mapDatumswerte.begin(), m_mapDatumswerte.end(), julianisch,
                                             [](const auto& eintrag, std::int32_t tag) { return eintrag.first < tag; });
        if (stelle->first == julianisch)
            stelle->second = art;
        else
            m_mapDatumswerte.insert(stelle, {julianisch, art});
    }
    ZaehleSpielpraxis();
    MarkChanged(Feld::Datumswerte);
}

void CSpieler::SetzeStartfitness(bool schwer) {
    const int kondition = (schwer ? 50 : 70) + Zufall(10);
    Setze(m_stPhysics.m_u8Kondition, kondition, Feld::Physis);
    const int frische = (schwer ? 60 : 80) + Zufall(10);
    Setze(m_stPhysics.m_u8Frische, frische, Feld::Physis);
}

void CSpieler::HebeNiedrigeFitness() {
    if (IstSchweresSpiel()) return;
    if (m_stPhysics.m_u8Kondition < 45) {
        m_stPhysics.m_u8Kondition = static_cast<std::uint8_t>(m_stPhysics.m_u8Kondition + 1 + Zufall(10));
        MarkChanged(Feld::Physis);
    }
    if (m_stPhysics.m_u8Frische < 45) {
        m_stPhysics.m_u8Frische = static_cast<std::uint8_t>(m_stPhysics.m_u8Frische + 1 + Zufall(10));
        MarkChanged(Feld::Physis);
    }
}

void CSpieler::SaisonstartZuruecksetzen(bool ersteSaison) {
    m_strStatistikDieseSaison = {};
    m_u8AnzahlEinberufungenZumNationalteam = 0;
    MarkChanged(Feld::Einberufungen, Feld::Saisonstatistik);
    SetzeFlag(Flag::Erpresst, false);
    SetDieseSaisonSchonVerletzt(false);
    if (ersteSaison) {
        SetDarfWechseln(Heute().GetJahr() != CDatum::AusJulianisch(m_stContract.m_u32AngestelltSeit).GetJahr());
    } else {
        if (!DarfWechseln()) SetDarfWechseln(true);
        SetKondition((m_stPhysics.m_u8Kondition + 40) / 2);
        SetFrische((m_stPhysics.m_u8Frische + 70) / 2);
        SetForm((m_stPhysics.m_u8Form + 100) / 2);
        SetMotivation((m_stPhysics.m_u8Motivation + 100) / 2);
    }
    SetNeueAnzeigenstufe(true);
    LoescheNoten();
}

void CSpieler::AddNote(int note) {
    // A season's grades fit their sum and count many times over; where a savegame brought either near its top, a
    // grade that does not fit is left out, so that the average stays a grade instead of wrapping.
    if (m_u8NotenAnzahl == UINT8_MAX || m_u16Note + note > UINT16_MAX) return;
    m_u16Note = static_cast<std::uint16_t>(m_u16Note + note);
    ++m_u8NotenAnzahl;
    MarkChanged(Feld::Note, Feld::NotenAnzahl);
}

void CSpieler::LoescheNoten() {
    m_u16Note = 0;
    m_u8NotenAnzahl = 0;
    MarkChanged(Feld::Note, Feld::NotenAnzahl);
}
