// A manager's coaching courses and exam, and the courses of his staff.

#include "events/KarriereEreignisse.h"
#include "events/Stichtage.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Angestellte.h"
#include "training/Trainerpruefung.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kStundeKursende = 19;
constexpr int kKursabendeProWoche = 3;
constexpr int kBestehen = 4;
constexpr std::uint8_t kMeisterAttribut = 12;

/// The calendar kind of a course's evenings.
TerminArt Kursabend(std::uint32_t kurs) {
    if (kurs >= 1 && kurs <= 6) return static_cast<TerminArt>(Zahl(TerminArt::ErsterKursabend) + kurs - 1);
    if (kurs >= 7 && kurs <= 24) return TerminArt::KursabendAufbau;
    if (kurs >= 26 && kurs <= 88) return TerminArt::LetzterKursabend;
    return TerminArt::Keine;
}

CDatum MontagBis(const CDatum& datum) { return Wochenanfang(datum); }

/// Enters up to three course evenings on free evenings of the week that starts on `montag`.
void TrageKurswocheEin(CTermine& termine, const CDatum& montag, TerminArt art) {
    int frei = 0;
    for (int tag = 0; tag < 5; ++tag) frei += termine.IstFrei({montag + tag, STerminPosition::kAbend}, 1);
    for (int eingetragen = 0; eingetragen < std::min(frei, kKursabendeProWoche);) {
        const STerminPosition abend{montag + static_cast<int>(Zufall(5)), STerminPosition::kAbend};
        if (!termine.IstFrei(abend, 1)) continue;
        termine.BucheTermin(abend, art);
        ++eingetragen;
    }
}

bool IstMeister(const CUser& user) {
    const std::array<std::uint8_t, 6> attribute{user.GetVerhandlungsgeschick(), user.GetTrainingsgestaltung(),
                                                user.GetBlickFuerSpieler(),     user.GetPsychologie(),
                                                user.GetAutoritaet(),           user.GetOeffentlichkeitsarbeit()};
    return std::ranges::all_of(attribute, [](std::uint8_t wert) { return wert >= kMeisterAttribut; });
}

} // namespace

CDatum CEreignisUserFortbildung::GetPruefungsdatum(const CDatum& beginn) {
    CDatum datum = beginn;
    datum.AddMonate(3);
    return MontagBis(datum - 21).MitOrdnung(18);
}

bool CEreignisUserFortbildung::Execute() {
    // A manager's course, his exam and their ends sit in his own queue, where he booked them.
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    if (!user) return false;
    const CDatum ersterMontag = Wochenanfang(GetDatum()) + 7;
    const CDatum freitag = GetPruefungsdatum(GetDatum()) + 4;
    const int wochen = CDatum::WochenDifferenz(freitag, ersterMontag);
    if (CTermine* termine = user->GetTermineObjekt()) {
        for (int woche = 0; woche < wochen - 1; ++woche)
            TrageKurswocheEin(*termine, ersterMontag + 7 * woche, Kursabend(m_u32Kurs));
    }
    user->Plane<CEreignisUserFortbildungEnde>(freitag.MitOrdnung(kStundeKursende), m_iUserId);
    user->MarkChanged();
    user->LoescheTerminZaehler();
    return false;
}

bool CEreignisUserFortbildungEnde::Execute() {
    if (CUser* user = EreignisDesManagers(m_iUserId, *this)) user->BeendeFortbildung();
    return false;
}

bool CEreignisTrainerpruefung::Execute() {
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    if (!GetLogik()->GetOptionen()->GetTrainerpruefung() || !user) return false;
    if (!m_bGefragt) {
        m_Bogen = STrainerpruefungBogen{};
        CTrainerpruefung::Instance()->ErstelleBogen(user->GetId(), static_cast<int>(m_u32Stufe), m_Bogen);
        m_bGefragt = true;
        m_bWartet = true;
        m_u32Richtige = 0;
        FrageAn(m_iUserId);
        SendeAnUser(Signal::Trainerpruefung, m_iUserId, m_Bogen);
        return true;
    }
    if (m_bWartet) {
        if (std::exchange(m_bErneutFragen, false)) SendeAnUser(Signal::Trainerpruefung, m_iUserId, m_Bogen);
        return true;
    }

    std::uint32_t ergebnis = 0;
    if (m_u32Richtige >= kBestehen) {
        user->AddVerdienstpunkte(2);
        user->MarkChanged();
        ergebnis = IstMeister(*user) ? 1 : 4;
    } else if (CTermine* termine = user->GetTermineObjekt()) {
        // Who fails prepares for the next attempt on two evenings a week.
        const CDatum quartal = Heute().NaechstesQuartal();
        const CDatum beginn = MontagBis(quartal + 6);
        CDatum ende = quartal;
        ende.AddMonate(3);
        ende = ende - 7;
        const int wochen = CDatum::WochenDifferenz(ende, beginn);
        for (int woche = 0; woche < wochen; ++woche) {
            for (const int tag : {2, 4}) {
                const CDatum abend = beginn + (7 * woche + tag);
                if (termine->IstFrei({abend, STerminPosition::kAbend}, 1))
                    termine->BucheTermin({abend, STerminPosition::kAbend}, TerminArt::Pruefungsvorbereitung);
            }
        }
    }
    SendeAnUser(Signal::TrainerpruefungErgebnis, m_iUserId, static_cast<std::uint8_t>(m_u32Richtige),
                std::array<std::uint8_t, 3>{}, ergebnis);
    return false;
}

bool CEreignisTrainerpruefung::IstBogen(const STrainerpruefungBogen& bogen) {
    constexpr std::uint8_t kAlleBreit = (1u << 4) - 1;
    return bogen.m_u32Reserviert == 0 && std::ranges::all_of(bogen.m_aFragen, [](const STrainerpruefungFrage& f) {
               const auto endet = [](const auto& text, std::size_t nullen) {
                   return std::all_of(text.end() - static_cast<std::ptrdiff_t>(nullen), text.end(),
                                      [](char c) { return c == 0; });
               };
               bool antwortenEnden = true;
               for (std::size_t i = 0; i < f.m_aacAntworten.size(); ++i)
                   antwortenEnden = antwortenEnden && endet(f.m_aacAntworten[i], (f.m_u8Breit >> i & 1u) ? 2 : 1);
               return endet(f.m_acFrage, 1) && antwortenEnden && f.m_u8Breit <= kAlleBreit &&
                      (f.m_u8Richtig < 4 || f.m_u8Richtig == STrainerpruefungFrage::kKeineAntwort) &&
                      f.m_u8Fuellung == 0 && f.m_u16Fuellung == 0 &&
                      Zahl(f.m_eKategorie) <= Zahl(FragenKategorie::Regeln);
           });
}

void CEreignisTrainerpruefung::VerarbeiteAntwort(CBefehlsDaten antwort) {
    // The sheet is handed in once; what comes after it changes no mark.
    if (!std::exchange(m_bWartet, false)) return;
    // More right answers than the sheet has questions is no count of them: the sheet counts as blank.
    const auto richtige = antwort.Lies<std::uint32_t>();
    if (richtige && *richtige <= CEreignisTrainerpruefung::kFragen) m_u32Richtige = *richtige;
}

bool CEreignisAngestellteFortbildung::Execute() {
    // Only a course that runs can end: one who is on none has nothing to learn, and no second end of the same course
    // gives him a second chance to improve. A course ends on the day it was booked to end, not before: the end sits in
    // the queue of the manager who sent him, which need not be his club's manager once he has moved, so the day he
    // carries is what tells an end from one that would cut his course short.
    CAngestellte* const angestellter = Finde<CAngestellte>(m_iAngestellterId);
    if (angestellter && angestellter->IstInFortbildung() &&
        static_cast<std::int64_t>(Heute().GetJulianisch()) >= angestellter->GetFortbildungsEnde())
        angestellter->BeendeFortbildung();
    return false;
}
