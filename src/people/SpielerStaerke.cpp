#include "match/System.h"
#include "people/Positionsgewichte.h"
#include "people/Spieler.h"
#include "teams/Finanzlage.h"
#include "teams/NationalTeam.h"
#include "teams/Team.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <utility>

namespace {

/// A goalkeeper's skills 11 to 18 weigh, in tenths, towards his base strength; they sum to 8.
constexpr std::array<int, 8> kTorwartgewichte = {16, 12, 16, 12, 8, 4, 4, 8};

/// The pairs of a side and its general form, which count as the same place.
constexpr bool IstSeiteVon(IdealpositionTyp seite, IdealpositionTyp allgemein) {
    using enum IdealpositionTyp;
    switch (allgemein) {
    case VerteidigerAussen: return seite == VerteidigerLinks || seite == VerteidigerRechts;
    case MittelfeldAussen: return seite == MittelfeldLinks || seite == MittelfeldRechts;
    case OffensivAussen: return seite == OffensivLinks || seite == OffensivRechts;
    case DefensivAussen: return seite == DefensivLinks || seite == DefensivRechts;
    case SturmAussen: return seite == SturmLinks || seite == SturmRechts;
    default: return false;
    }
}

/// For each position the positions that count as the same place, one bit each: asked for every player on every open
/// place of a line-up.
constexpr auto kKompatibel = [] {
    std::array<std::uint32_t, kAnzahlIdealpositionen> zeilen{};
    for (int a = 0; a < kAnzahlIdealpositionen; ++a)
        for (int b = 0; b < kAnzahlIdealpositionen; ++b) {
            const auto x = static_cast<IdealpositionTyp>(a), y = static_cast<IdealpositionTyp>(b);
            if (a == b || IstSeiteVon(x, y) || IstSeiteVon(y, x)) zeilen[a] |= std::uint32_t{1} << b;
        }
    return zeilen;
}();

constexpr bool Kompatibel(IdealpositionTyp a, IdealpositionTyp b) {
    const auto x = static_cast<std::uint32_t>(a), y = static_cast<std::uint32_t>(b);
    return x < kAnzahlIdealpositionen && y < kAnzahlIdealpositionen ? (kKompatibel[x] >> y & 1) != 0 : a == b;
}

/// A position strength in 1/400 (the weighted skill sum in hundredths times 4, or times 3 for a flank he plays
/// on his weak side) times 256, plus the position's code. Whole numbers, so that equal strengths compare equal and
/// halves round exactly; the larger key is the stronger entry, and of equal strengths the larger code. Skills are
/// bytes and each row's weights sum to 100, so a key stays below 2^25.
struct SRohstaerke {
    std::int32_t schluessel;

    static SRohstaerke Von(IdealpositionTyp position, int vierhundertstel) {
        return {vierhundertstel * 256 + Zahl(position)};
    }
    IdealpositionTyp Position() const { return static_cast<IdealpositionTyp>(schluessel & 0xFF); }
    int Vierhundertstel() const { return schluessel >> 8; }
};

/// Room for a strength list: one entry per row, and one more for each flank row; a multiple of four, so that the
/// count of stronger entries is taken four at a time.
constexpr std::size_t kRohPlaetze = (Positionsgewichte.size() + 5 + 3) / 4 * 4;
static_assert(kRohPlaetze >= Positionsgewichte.size() + 5);

/// No entry is weaker than an empty place.
constexpr std::int32_t kLeererPlatz = -1;

/// Lanes of eight 16-bit and of four 32-bit numbers, added, multiplied and compared lane by lane.
using TAchtKurze = std::int16_t __attribute__((vector_size(16)));
using TVierWorte = std::int32_t __attribute__((vector_size(16)));

constexpr std::size_t kZeilen = Positionsgewichte.size();
static_assert(kZeilen <= 16);

/// Each field skill's weight in every row, a row in each lane, so that the rows' sums are taken a skill at a time for
/// all rows at once. A skill is a byte and a row's weights sum to 100, so no sum leaves 16 bits.
constexpr auto kSpalten = [] {
    std::array<std::array<std::int16_t, 16>, 10> spalten{};
    for (std::size_t zeile = 0; zeile < kZeilen; ++zeile)
        for (std::size_t faehigkeit = 0; faehigkeit < 10; ++faehigkeit)
            spalten[faehigkeit][zeile] = static_cast<std::int16_t>(Positionsgewichte[zeile].prozent[faehigkeit]);
    return spalten;
}();

/// The ten field skills weighed by every row, summed.
std::array<std::int16_t, 16> Gewichtet(const std::array<int, 10>& werte) {
    TAchtKurze vorne{}, hinten{};
    for (std::size_t faehigkeit = 0; faehigkeit < werte.size(); ++faehigkeit) {
        const auto w = static_cast<std::int16_t>(werte[faehigkeit]);
        const TAchtKurze wert = {w, w, w, w, w, w, w, w};
        TAchtKurze erste, zweite;
        std::memcpy(&erste, kSpalten[faehigkeit].data(), sizeof erste);
        std::memcpy(&zweite, kSpalten[faehigkeit].data() + 8, sizeof zweite);
        vorne += erste * wert;
        hinten += zweite * wert;
    }
    std::array<std::int16_t, 16> summen;
    std::memcpy(summen.data(), &vorne, sizeof vorne);
    std::memcpy(summen.data() + 8, &hinten, sizeof hinten);
    return summen;
}

} // namespace

void CSpieler::BerechnePositionsstaerken() {
    const float vorher = m_fGrundStaerke;
    RechnePositionsstaerken();
    if (m_fGrundStaerke != vorher) VergissTop18SeinerTeams();
}

void CSpieler::VergissTop18SeinerTeams() const {
    if (const CTeam* team = GetTeamObjekt()) team->VergissTop18();
    if (const CTeam* nationalteam = GetNationalteam()) nationalteam->VergissTop18();
}

void CSpieler::RechnePositionsstaerken() {
    if (IstTorwart()) {
        // A goalkeeper has no list. His base strength, asked for as often as a field player's, is kept where their
        // best entry is, marked by the goalkeeper's place; SetFaehigkeit and every load work it out again, and a
        // change of team part (SetMannschaftsteil) forgets it.
        int zehntel = 0;
        for (int i = 0; i < 8; ++i) zehntel += GetFaehigkeit(Faehigkeit::kErsteTorwart + i) * kTorwartgewichte[i];
        // The weighted mean, rounded to the nearest half.
        m_fGrundStaerke = static_cast<float>((zehntel + 20) / 40) / 2.0f;
        m_eBestePosition = IdealpositionTyp::Torwart;
        return;
    }
    std::array<int, 10> werte{};
    for (int faehigkeit = Faehigkeit::kErsteFeld; faehigkeit <= Faehigkeit::kLetzteFeld; ++faehigkeit)
        werte[faehigkeit - 1] = GetFaehigkeit(faehigkeit);

    // Kept on the stack, as strengths are rebuilt very often.
    std::array<std::int32_t, kRohPlaetze> schluessel;
    schluessel.fill(kLeererPlatz);
    std::size_t anzahl = 0;
    const bool seitlich = m_u8StarkerFuss == StarkerFuss::Links || m_u8StarkerFuss == StarkerFuss::Rechts;
    const std::array<std::int16_t, 16> summen = Gewichtet(werte);
    for (std::size_t z = 0; z < kZeilen; ++z) {
        const SPositionsgewichte& zeile = Positionsgewichte[z];
        const int summe = summen[z];
        if (zeile.IstFlanke() && seitlich) {
            const bool links = m_u8StarkerFuss == StarkerFuss::Links;
            schluessel[anzahl++] = SRohstaerke::Von(links ? zeile.rechts : zeile.links, 3 * summe).schluessel;
            schluessel[anzahl++] = SRohstaerke::Von(links ? zeile.links : zeile.rechts, 4 * summe).schluessel;
        } else {
            schluessel[anzahl++] = SRohstaerke::Von(zeile.position, 4 * summe).schluessel;
        }
    }
    // Each place appears once, so the keys are a total order, and an entry's place in the list is the number of
    // entries stronger than it. Counted without a branch, each entry against four at a time: the comparisons of an
    // insertion, on strengths as close as a player's places, are hard to guess ahead.
    static_assert(kRohPlaetze == 5 * 4);
    const auto vierer = [&schluessel](std::size_t erster) {
        TVierWorte vier;
        std::memcpy(&vier, schluessel.data() + erster, sizeof vier);
        return vier;
    };
    const TVierWorte e0 = vierer(0), e1 = vierer(4), e2 = vierer(8), e3 = vierer(12), e4 = vierer(16);
    TVierWorte s0{}, s1{}, s2{}, s3{}, s4{};
    for (std::size_t j = 0; j < anzahl; ++j) {
        const std::int32_t k = schluessel[j];
        const TVierWorte anderer = {k, k, k, k};
        // A true comparison is -1 in its lane.
        s0 -= anderer > e0;
        s1 -= anderer > e1;
        s2 -= anderer > e2;
        s3 -= anderer > e3;
        s4 -= anderer > e4;
    }
    std::array<std::int32_t, kRohPlaetze> rang;
    std::memcpy(rang.data(), &s0, sizeof s0);
    std::memcpy(rang.data() + 4, &s1, sizeof s1);
    std::memcpy(rang.data() + 8, &s2, sizeof s2);
    std::memcpy(rang.data() + 12, &s3, sizeof s3);
    std::memcpy(rang.data() + 16, &s4, sizeof s4);
    std::array<SRohstaerke, kRohPlaetze> roh;
    for (std::size_t i = 0; i < anzahl; ++i) roh[static_cast<std::size_t>(rang[i])] = {schluessel[i]};

    // The best place is rounded to the nearest half, the others down to a half. A place that is not in the list
    // takes the first entry that counts as the same place.
    m_vecPositionsstaerken.resize(anzahl);
    std::array<std::uint8_t, kRohPlaetze> halbeVon;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const int halbe = (roh[i].Vierhundertstel() + (i == 0 ? 100 : 0)) / 200;
        m_vecPositionsstaerken[i] = {roh[i].Position(), static_cast<float>(halbe) / 2.0f};
        halbeVon[i] = halbe >= 0 && halbe < kPositionImListe ? static_cast<std::uint8_t>(halbe) : kPositionImListe;
    }
    // Written from the last entry to the first, so that each place keeps the first that counts as it.
    m_au8HalbeAufPosition.fill(kPositionImListe);
    for (std::size_t i = anzahl; i-- > 0;) {
        const auto zeile = static_cast<std::uint32_t>(Zahl(roh[i].Position()));
        for (std::uint32_t plaetze = kKompatibel[zeile]; plaetze != 0; plaetze &= plaetze - 1)
            m_au8HalbeAufPosition[static_cast<std::size_t>(std::countr_zero(plaetze))] = halbeVon[i];
    }
    m_fGrundStaerke = m_vecPositionsstaerken.front().staerke;
    m_eBestePosition = m_vecPositionsstaerken.front().position;
    SetMannschaftsteil(PositionZuMannschaftsteil(m_eBestePosition));
}

const std::vector<SPositionsstaerke>& CSpieler::GetPositionsstaerken() const {
    if (m_vecPositionsstaerken.empty()) const_cast<CSpieler*>(this)->BerechnePositionsstaerken();
    return m_vecPositionsstaerken;
}

// A field player's best position is his list's first entry: Keine while the list has not been made, and the
// goalkeeper's place while the kept value is a goalkeeper's.

IdealpositionTyp CSpieler::GetBestePosition() const {
    if (IstTorwart()) return IdealpositionTyp::Torwart;
    if (!HatFeldstaerken()) const_cast<CSpieler*>(this)->BerechnePositionsstaerken();
    return m_eBestePosition;
}

float CSpieler::GetGrundStaerke() const {
    if (IstTorwart()) {
        if (m_eBestePosition != IdealpositionTyp::Torwart) const_cast<CSpieler*>(this)->BerechnePositionsstaerken();
        return m_fGrundStaerke;
    }
    if (!HatFeldstaerken()) const_cast<CSpieler*>(this)->BerechnePositionsstaerken();
    return HatFeldstaerken() ? m_fGrundStaerke : 0.0f;
}

namespace {

int g_iTagesformTiefe = 0;
/// The number of the outermost living merker; 0 while none lives. Each outermost one takes a new number, so that
/// values of an earlier one are never read.
std::uint32_t g_u32TagesformMerker = 0;
std::uint32_t g_u32LetzterTagesformMerker = 0;

} // namespace

CTagesformMerker::CTagesformMerker() {
    if (g_iTagesformTiefe++ > 0) return;
    if (++g_u32LetzterTagesformMerker == 0) ++g_u32LetzterTagesformMerker;
    g_u32TagesformMerker = g_u32LetzterTagesformMerker;
}

CTagesformMerker::~CTagesformMerker() {
    if (--g_iTagesformTiefe == 0) g_u32TagesformMerker = 0;
}

float CSpieler::BerechneTagesform() const {
    // His team, and its coach, are looked up once for the experience, the morale and the training factor.
    CTeam* team = GetTeamObjekt();
    const int moral =
        (SportlicheMoralBei(team ? team->GetTrainerObjekt() : nullptr) + GetVertraglicheMoral() + GetPrivateMoral()) /
        3;
    const int summe = GetEinsatzFitness() + BerechneErfahrung(nullptr, team) + moral + GetSpielpraxis() + GetForm();
    return static_cast<float>(summe) + 100.0f * TrainingsfaktorBei(team);
}

std::optional<float> CSpieler::TagesformHoechstens() const {
    if (g_u32TagesformMerker != 0 && m_u32TagesformMerker == g_u32TagesformMerker) return m_fGemerkteTagesform;
    CTeam* team = GetTeamObjekt();
    const std::optional<std::uint8_t> erfahrung = ErfahrungHoechstens(team);
    if (!erfahrung) return std::nullopt;
    // A drill-master only caps the sporting morale.
    const int moral = (SportlicheMoralOhneTrainer() + GetVertraglicheMoral() + GetPrivateMoral()) / 3;
    const int summe = GetEinsatzFitness() + *erfahrung + moral + GetSpielpraxis() + GetForm();
    return static_cast<float>(summe) + 100.0f * TrainingsfaktorBei(team);
}

float CSpieler::GetTagesform() const {
    if (g_u32TagesformMerker != 0 && m_u32TagesformMerker == g_u32TagesformMerker) return m_fGemerkteTagesform;
    const float form = BerechneTagesform();
    if (g_u32TagesformMerker != 0) {
        m_fGemerkteTagesform = form;
        m_u32TagesformMerker = g_u32TagesformMerker;
    }
    return form;
}

float CSpieler::GetStaerkeAufPosition(IdealpositionTyp position) const {
    const IdealpositionTyp beste = GetBestePosition();
    if (beste == IdealpositionTyp::Torwart) return position == IdealpositionTyp::Torwart ? GetAktuelleStaerke() : 1.0f;
    if (position == IdealpositionTyp::Torwart) return 1.0f;
    if (Kompatibel(position, beste)) return GetAktuelleStaerke();
    const auto platz = static_cast<std::uint32_t>(position);
    if (platz < kAnzahlIdealpositionen && m_au8HalbeAufPosition[platz] != kPositionImListe)
        return (static_cast<float>(m_au8HalbeAufPosition[platz]) / 2.0f + GetSummeAusnahmestaerken()) * GetTagesform() /
               6.0f * 0.01f;
    for (const SPositionsstaerke& eintrag : GetPositionsstaerken()) {
        if (Kompatibel(eintrag.position, position))
            return (eintrag.staerke + GetSummeAusnahmestaerken()) * GetTagesform() / 6.0f * 0.01f;
    }
    return 1.0f;
}

void CSpieler::GetStaerkenAufPositionen(const IdealpositionTyp* positionen, std::size_t anzahl, float* werte,
                                        std::size_t abstand) const {
    // Each value is worked out in the steps of GetStaerkeAufPosition, so that it is the same number. His day form is
    // read only where one of the places needs it, as there: a goalkeeper's on the goal, a field player's on the field.
    const IdealpositionTyp beste = GetBestePosition();
    const bool torwart = beste == IdealpositionTyp::Torwart;
    const auto halbe = [this](IdealpositionTyp position) {
        const auto platz = static_cast<std::uint32_t>(position);
        return platz < kAnzahlIdealpositionen ? m_au8HalbeAufPosition[platz] : kPositionImListe;
    };
    bool mitForm = false;
    for (std::size_t k = 0; k < anzahl && !mitForm; ++k) {
        const IdealpositionTyp position = positionen[k];
        mitForm = torwart ? position == IdealpositionTyp::Torwart
                          : position != IdealpositionTyp::Torwart &&
                                (Kompatibel(position, beste) || halbe(position) != kPositionImListe);
    }
    const float form = mitForm ? GetTagesform() : 0.0f;
    const float aktuelle = mitForm ? GetStaerke() * form / 6.0f * 0.01f : 0.0f;
    const auto ausnahme = static_cast<float>(GetSummeAusnahmestaerken());
    for (std::size_t k = 0; k < anzahl; ++k) {
        const IdealpositionTyp position = positionen[k];
        float& wert = werte[k * abstand];
        if (torwart)
            wert = position == IdealpositionTyp::Torwart ? aktuelle : 1.0f;
        else if (position == IdealpositionTyp::Torwart)
            wert = 1.0f;
        else if (Kompatibel(position, beste))
            wert = aktuelle;
        else if (const std::uint8_t h = halbe(position); h != kPositionImListe)
            wert = (static_cast<float>(h) / 2.0f + ausnahme) * form / 6.0f * 0.01f;
        else
            wert = GetStaerkeAufPosition(position);
    }
}

bool CSpieler::PositionKompatibel(IdealpositionTyp a, IdealpositionTyp b) const { return Kompatibel(a, b); }

bool CSpieler::PasstFussZuPosition(IdealpositionTyp position) const {
    using enum IdealpositionTyp;
    if (m_u8StarkerFuss == StarkerFuss::Rechts)
        return position != VerteidigerLinks && position != MittelfeldLinks && position != SturmLinks;
    if (m_u8StarkerFuss == StarkerFuss::Links)
        return position != VerteidigerRechts && position != MittelfeldRechts && position != SturmRechts;
    return true;
}

float CSpieler::GetFaehigkeitMitFortschritt(std::int32_t faehigkeit) const {
    const float wert =
        static_cast<float>(GetFaehigkeit(faehigkeit)) + (GetFaehigkeitFortschritt(faehigkeit) - 10) * 0.1f;
    return std::min(wert, 15.0f);
}

std::int32_t CSpieler::GetSchwaechsteFaehigkeit() const {
    std::int32_t schwaechste = GetErsteFaehigkeit();
    for (std::int32_t faehigkeit = schwaechste + 1; faehigkeit <= GetLetzteFaehigkeit(); ++faehigkeit) {
        const int wert = GetFaehigkeit(faehigkeit), bisher = GetFaehigkeit(schwaechste);
        if (wert < bisher ||
            (wert == bisher && GetFaehigkeitFortschritt(faehigkeit) < GetFaehigkeitFortschritt(schwaechste)))
            schwaechste = faehigkeit;
    }
    return schwaechste;
}

std::int32_t CSpieler::GetBesteFaehigkeit() const {
    std::int32_t beste = GetErsteFaehigkeit();
    for (std::int32_t faehigkeit = beste + 1; faehigkeit <= GetLetzteFaehigkeit(); ++faehigkeit) {
        const int wert = GetFaehigkeit(faehigkeit), bisher = GetFaehigkeit(beste);
        if (wert > bisher || (wert == bisher && GetFaehigkeitFortschritt(faehigkeit) > GetFaehigkeitFortschritt(beste)))
            beste = faehigkeit;
    }
    return beste;
}

void CSpieler::SucheSchwaechsteUndStaerksteFaehigkeit(std::int32_t& schwaechste, std::int32_t& staerkste,
                                                      int& hoechsterWert, int& niedrigsterWert) const {
    niedrigsterWert = 999;
    hoechsterWert = -999;
    for (std::int32_t faehigkeit = GetErsteFaehigkeit(); faehigkeit <= GetLetzteFaehigkeit(); ++faehigkeit) {
        const int wert = GetFaehigkeit(faehigkeit);
        if (wert < niedrigsterWert) {
            niedrigsterWert = wert;
            schwaechste = faehigkeit;
        }
        if (wert > hoechsterWert) {
            hoechsterWert = wert;
            staerkste = faehigkeit;
        }
    }
}

int CSpieler::GetFaehigkeitImMannschaftsteil(int wert, MannschaftsteilTyp teil, std::int32_t faehigkeit) const {
    using namespace Faehigkeit;
    // What a player does out of his part is derived from other skills, but never beyond a middling 10.
    const auto hoechstens10 = [](int x) { return std::min(x, 10); };
    const MannschaftsteilTyp eigener = GetMannschaftsteil();
    if (teil == eigener) return wert;
    if (IstTorwart()) {
        switch (faehigkeit) {
        case Schnelligkeit:
        case Zweikampf: return hoechstens10(GetFaehigkeit(Herauslaufen) / 2);
        case Spielintelligenz: return hoechstens10(GetFaehigkeit(Ballsicherheit) / 3);
        case Kopfball: return hoechstens10(GetFaehigkeit(Herauslaufen) / 3);
        case Schussgenauigkeit:
        case Schusskraft:
        case Technik: return hoechstens10(GetFaehigkeit(Ballsicherheit) / 2);
        default: return wert;
        }
    }
    if (teil == MannschaftsteilTyp::Torwart) {
        switch (faehigkeit) {
        case Reflexe:
        case Paraden: return 10;
        case Lufthoheit: return hoechstens10(GetFaehigkeit(Kopfball) / 3);
        case Herauslaufen: return hoechstens10(GetFaehigkeit(Schnelligkeit) / 2);
        case Ballsicherheit: return hoechstens10(GetFaehigkeit(Technik));
        default: return wert;
        }
    }
    if (faehigkeit == Schnelligkeit || faehigkeit == Schusskraft) return wert;
    return ZuInt(0.7f * static_cast<float>(wert) + 0.5f);
}

int CSpieler::GetEffektiveFaehigkeit(std::int32_t faehigkeit, MannschaftsteilTyp teil) const {
    return GetFaehigkeitImMannschaftsteil(ZuInt(GetFaehigkeitMitFortschritt(faehigkeit)), teil, faehigkeit);
}

float CSpieler::GetTrainingsfaktor() const { return TrainingsfaktorBei(GetTeamObjekt()); }

float CSpieler::TrainingsfaktorBei(const CTeam* team) const {
    if (!team || team->GetTeamTyp() == TeamTyp::Computer) return 1.0f;
    float abweichung = 0.0f;
    if (IstTorwart()) {
        int summe = 0;
        for (int faehigkeit = Faehigkeit::kErsteTorwart; faehigkeit <= Faehigkeit::kLetzteTorwart; ++faehigkeit)
            summe += GetFaehigkeitFortschritt(faehigkeit) - 10;
        abweichung = static_cast<float>(summe) / 8.0f;
    } else {
        const SPositionsgewichte& zeile = PositionsgewichteVon(GetBestePosition());
        int summe = 0, anzahl = 0;
        for (int faehigkeit = Faehigkeit::kErsteFeld; faehigkeit <= Faehigkeit::kLetzteFeld; ++faehigkeit) {
            if (!m_mapFaehigkeitFortschritt.Hat(faehigkeit)) continue;
            summe += (GetFaehigkeitFortschritt(faehigkeit) - 10) * zeile.Gewicht(faehigkeit);
            ++anzahl;
        }
        // Weights are in tenths.
        abweichung = anzahl <= 1 ? 4.47f : static_cast<float>(summe) / 10.0f / static_cast<float>(anzahl);
    }
    return abweichung < 0.0f ? (100.0f + 5.0f * abweichung) / 100.0f : (100.0f + 3.0f * abweichung) / 100.0f;
}

float CSpieler::GetStaerkeInAufstellung(std::int32_t teamArt) const {
    const CPosition* position = GetPositionObjekt(teamArt);
    return GetStaerkeAufPosition(position ? position->GetIdealposition() : GetBestePosition());
}

// Judging him against a team, or through an observer's eyes.

// A front end's look at how a player stands in a team keeps nothing: the team's class is kept for the season only
// when the game first reads it.
std::int32_t CSpieler::BerechneKaderRolle(const ITeam* team) const {
    const CNurAngesehen angesehen;
    return Kaderrolle(team);
}

bool CSpieler::IstUeberragend(const ITeam* team, float abstand) const {
    const CNurAngesehen angesehen;
    return Ueberragend(team, abstand);
}

std::int32_t CSpieler::Kaderrolle(const ITeam* team) const {
    if (!team) return KaderRolle::Keine;
    const int klasse = Konkret(team)->Teamklasse();
    if (klasse < 1 || klasse > 12) return KaderRolle::Keine;
    return Konkret(team)->KaderRolleBei(GetStaerke());
}

bool CSpieler::Ueberragend(const ITeam* team, float abstand) const {
    if (!team) return false;
    const float staerke = GetStaerke() - abstand;
    if (Kaderrolle(team) != KaderRolle::Superstar) return false;
    const int klasse = Konkret(team)->Teamklasse();
    if (klasse < 1 || klasse > 12) return false;
    // Above the top of the class's superstar band, the class offset left out.
    float min = 0.0f, max = 0.0f;
    Konkret(team)->Klassenband(KaderRolle::Superstar, min, max);
    return staerke > max;
}

std::uint8_t CSpieler::GeschaetztesTalent(std::int32_t spielerId, int talent, std::int32_t beobachterId) {
    // A negative sum leaves a byte of 156 or more, which the last row takes. The sum of two IDs is taken in 32 bits,
    // wrapping past the top, as their own width holds it.
    const auto summe =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(spielerId) + static_cast<std::uint32_t>(beobachterId));
    const auto rest = static_cast<std::uint8_t>(summe % 100);
    if (rest < 50) return static_cast<std::uint8_t>(talent);
    if (rest < 67) return static_cast<std::uint8_t>(talent + 1);
    if (rest < 85) return static_cast<std::uint8_t>(std::max(talent - 1, 1));
    if (rest < 92) return static_cast<std::uint8_t>(std::min(talent + 2, 10));
    return static_cast<std::uint8_t>(std::max(talent - 2, 1));
}

float CSpieler::GetGeschaetzteStaerke(std::int32_t beobachterId) const {
    float staerke = GetStaerke();
    const int talent = GetGeschaetztesTalent(beobachterId);
    if (talent < 5) staerke -= 0.5f;
    if (talent > 7) staerke += 0.5f;
    const int alter = GetAlter();
    if (alter < 23) return staerke + 0.5f;
    if (alter > 31) return staerke - 0.5f;
    return staerke;
}

std::int32_t CSpieler::GetStaerkeKlasse(float staerke) const {
    if (staerke > 10.2f && staerke < 11.0f) return 3;
    if (staerke > 10.9f && staerke < 11.7f) return 4;
    if (staerke > 11.6f && staerke < 12.0f) return 5;
    if (staerke > 11.9f) return 6;
    return 17;
}

bool CSpieler::StaerkeImBereich(float min, float max, bool genau) const {
    // Fixed per player, up to 10 % more.
    if (!genau) max *= 1.0f + static_cast<float>(m_iSpielerId & 7) / 70.0f;
    const float staerke = GetGrundStaerke();
    if (staerke > max) return false;
    if (staerke >= min || min == 0.0f) return true;
    const int alter = GetAlter();
    if (alter < 22) return staerke >= 0.7f * min;
    if (alter <= 24) return staerke >= 0.8f * min;
    return false;
}
