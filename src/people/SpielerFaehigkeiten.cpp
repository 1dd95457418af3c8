/*
 * Changes skills, training progress, traits, absences and experience, holding values to their
 * limits and marking the affected fields as changed. Skill changes pass through SetFaehigkeit,
 * which refuses a skill while the player is registered in the game logic as the world's best in
 * it. Because that registration lies outside the player, granting or withdrawing a top skill works
 * only if value and registration change in the right order.
 */
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Spieler.h"

namespace {

/// A skill of 12 or better is rare: two in three attempts to reach 12 stop at 11, and one in three to reach 11 at 10.
int HoheWerteSindSchwer(int wert, int betrag) {
    // This test ignores the direction, so a fall from 13 to 12 can also end at 11; the test for 11
    // applies to gains only. Values from 13 up pass unchanged.
    if (wert == 12) return Zufall(100) < 66 ? 11 : wert;
    if (wert == 11 && betrag > 0) return Zufall(100) < 33 ? 10 : wert;
    return wert;
}

} // namespace

// Returns true only if the strengths were recomputed. False therefore covers both a refused change
// and a stored one that left the strengths alone.
bool CSpieler::SetFaehigkeit(std::int32_t faehigkeit, int wert, bool staerkenNeu) {
    // The world's best in a skill keeps his 15 until he is released from it.
    if (GetLogik()->GetSpitzenspielerFaehigkeit(faehigkeit) == m_iSpielerId) return false;
    // Clamping comes before the narrowing: a -1 cast directly to a byte would become 255.
    const auto neu = static_cast<std::uint8_t>(std::clamp(wert, 0, Faehigkeit::kHoechstwert));
    m_mapFaehigkeiten.Set(faehigkeit, neu);
    if (g_Sync.server) m_mapFaehigkeitAenderungen[faehigkeit] = neu;
    // Strengths, best position and team part follow the field skills at once, as a reload would derive them, and a
    // goalkeeper's base strength his goalkeeping skills.
    const bool neuBerechnet =
        staerkenNeu &&
        ((faehigkeit >= Faehigkeit::kErsteFeld && faehigkeit <= Faehigkeit::kLetzteFeld) ||
         (IstTorwart() && faehigkeit >= Faehigkeit::kErsteTorwart && faehigkeit <= Faehigkeit::kLetzteTorwart));
    if (neuBerechnet) BerechnePositionsstaerken();
    MarkChanged(Feld::Faehigkeiten, Feld::Staerke);
    return neuBerechnet;
}

void CSpieler::AendereFaehigkeit(std::int32_t faehigkeit, int betrag) {
    const int alt = GetFaehigkeit(faehigkeit);
    const int neu = std::clamp(alt + betrag, 0, Faehigkeit::kHoechstwert);
    // A change swallowed by the limits, such as -1 on a skill of 0, causes neither a recalculation
    // nor a mark.
    if (neu != alt) SetFaehigkeit(faehigkeit, neu);
}

// The skill that changes may differ from the one asked for; geaendert reports it. The pointer may
// be null, and its target keeps its old value on the early returns, so callers should preset it.
void CSpieler::ErhoeheFaehigkeit(std::int32_t faehigkeit, int betrag, std::int32_t* geaendert) {
    if (GetLogik()->GetSpitzenspielerFaehigkeit(faehigkeit) == m_iSpielerId) return;
    std::int32_t schwaechste = GetErsteFaehigkeit(), staerkste = GetErsteFaehigkeit();
    // The strict comparisons let the lowest skill number win a tie.
    for (std::int32_t k = GetErsteFaehigkeit(); k <= GetLetzteFaehigkeit(); ++k) {
        if (GetFaehigkeit(k) < GetFaehigkeit(schwaechste)) schwaechste = k;
        if (GetFaehigkeit(k) > GetFaehigkeit(staerkste)) staerkste = k;
    }
    // A player's skills stay within six points of each other: growth goes to the weakest, loss to the strongest.
    std::int32_t gewaehlt = faehigkeit;
    const int wert = GetFaehigkeit(faehigkeit);
    // With the weakest skill at 4, a gain meant for a skill at 10 goes to the weakest. With the
    // strongest at 11, a loss meant for a skill at 5 goes to the strongest.
    if (betrag > 0 && wert >= GetFaehigkeit(schwaechste) + 6)
        gewaehlt = schwaechste;
    else if (betrag <= 0 && wert <= GetFaehigkeit(staerkste) - 6)
        gewaehlt = staerkste;
    const int alt = GetFaehigkeit(gewaehlt);
    int neu = std::clamp(alt + betrag, 0, Faehigkeit::kHoechstwert);
    if (neu == alt) return;
    // Comes after the test for no change, so an attempt from 11 to 12 may end at 11 again and
    // still be stored and reported.
    neu = HoheWerteSindSchwer(neu, betrag);
    SetFaehigkeit(gewaehlt, neu);
    if (geaendert) *geaendert = gewaehlt;
}

void CSpieler::GibSpitzenfaehigkeit(std::int32_t faehigkeit) {
    // The value must come first: once the player is registered, SetFaehigkeit would refuse it.
    SetFaehigkeit(faehigkeit, Faehigkeit::kHoechstwert);
    GetLogik()->SetSpitzenspielerFaehigkeit(faehigkeit, m_iSpielerId);
}

void CSpieler::NimmSpitzenfaehigkeit() {
    const std::int32_t faehigkeit = GetSpitzenFaehigkeit();
    if (faehigkeit == 0) return;
    // The release must come first, or SetFaehigkeit would refuse the 12 and the top value would
    // remain.
    GetLogik()->SetSpitzenspielerFaehigkeit(faehigkeit, -1);
    SetFaehigkeit(faehigkeit, 12);
    MarkChanged();
}

std::int32_t CSpieler::GetSpitzenFaehigkeit() const {
    return GetLogik()->GetSpitzenfaehigkeitDesSpielers(m_iSpielerId);
}

std::int32_t CSpieler::GetHauptfaehigkeit() const {
    const std::int32_t spitze = GetSpitzenFaehigkeit();
    return spitze != 0 ? spitze : GetBesteFaehigkeit();
}

void CSpieler::SetFaehigkeitFortschritt(int wert, std::int32_t faehigkeit) {
    m_mapFaehigkeitFortschritt.Set(faehigkeit, static_cast<std::uint8_t>(std::clamp(wert, 0, 20)));
    MarkChanged(Feld::Fortschritt);
}

void CSpieler::AendereFaehigkeitFortschritt(std::int32_t faehigkeit, int betrag) {
    SetFaehigkeitFortschritt(GetFaehigkeitFortschritt(faehigkeit) + betrag, faehigkeit);
}

void CSpieler::InitFaehigkeitFortschritt() {
    // Starts at 12 to 16, within the 0 to 20 that SetFaehigkeitFortschritt enforces, so the values
    // are written directly and marked once after the loop.
    for (std::int32_t faehigkeit = GetErsteFaehigkeit(); faehigkeit <= GetLetzteFaehigkeit(); ++faehigkeit)
        m_mapFaehigkeitFortschritt.Set(faehigkeit, static_cast<std::uint8_t>(12 + Zufall(5)));
    MarkChanged(Feld::Fortschritt);
}

void CSpieler::SetEigenschaft(std::int32_t eigenschaft) {
    // Numbers outside the range are ignored. Traits are only added here; one already set stays.
    if (eigenschaft >= Eigenschaft::Ballverliebt && eigenschaft <= Eigenschaft::Treter)
        m_tBools |= Maske(FlagVon(eigenschaft));
}

// Setters of the record that do more than store.

void CSpieler::SetAbwesenheit(std::int32_t art) { SetzeAbwesenheit(art, true); }

void CSpieler::LoescheAbwesenheit(std::int32_t art) { SetzeAbwesenheit(art, false); }

void CSpieler::SetzeAbwesenheit(std::int32_t art, bool abwesend) {
    Flag flag = Flag::Abwesend;
    switch (art) {
    case Anwesenheit::Probetraining: flag = Flag::ImProbetraining; break;
    case Anwesenheit::Abwesend: flag = Flag::Abwesend; break;
    case Anwesenheit::Nationalteam: flag = Flag::AbwesendNationalteam; break;
    // An unknown kind leaves before any flag is touched.
    default: return;
    }
    SetzeFlagImmer(flag, abwesend);
}

void CSpieler::AddErfahrung(std::uint8_t& erfahrung, int betrag) {
    // The limit is tested before adding, so the last gain may pass it: 99 + 50 gives 149, and
    // later calls then add nothing. The cap of 255 keeps the sum within the byte.
    if (erfahrung >= 100) return;
    erfahrung = static_cast<std::uint8_t>(std::min(erfahrung + betrag, 255));
    MarkChanged(Feld::Erfahrung);
}

void CSpieler::AddLigaspielErfahrung(float betrag) {
    // Here too the last gain may overshoot: 119 + 24 gives 143, after which nothing more is added.
    if (m_stExperience.m_f32LigaspielErfahrung >= 120.0f) return;
    m_stExperience.m_f32LigaspielErfahrung += betrag;
    MarkChanged(Feld::Erfahrung);
}

void CSpieler::GetStaerkeLetzte5Jahre(std::array<float, 10>& staerken) {
    staerken = m_afStaerkeLetzte5Jahre;
    MarkChanged(Feld::StaerkeVerlauf);
}

void CSpieler::SetBeziehung(std::int32_t art, std::int32_t id) {
    // A second call for the same kind replaces the earlier id.
    m_mapBeziehungen[art] = id;
    MarkChanged(Feld::Beziehungen);
}
