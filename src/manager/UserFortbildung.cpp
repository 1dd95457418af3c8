// The manager's own courses and his autograph sessions.

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "events/KarriereEreignisse.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "people/Trainer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

constexpr std::uint8_t kHoechsteFaehigkeit = 12;

bool IstFaehigkeitskurs(std::int32_t art) { return art >= 1 && art <= 6; }
bool IstTrainerkurs(std::int32_t art) { return art >= 7 && art <= 24; }
bool IstSprachkurs(std::int32_t art) { return art >= 26 && art <= 88; }

} // namespace

void CUser::LoescheTerminZaehler() {
    Speichere(m_datFortbildungsbeginn, Heute().MitOrdnung(0));
    m_mTermineProWoche.clear();
    MarkChanged();
}

void CUser::BeendeFortbildung() {
    MarkChanged();
    const std::int32_t art = m_iFortbildungsart;
    // Wide: three evenings a week of a course begun on the calendar's first day pass what 32 bits hold.
    const std::int64_t erwartet = 3 * std::int64_t{CDatum::WochenDifferenz(Heute(), m_datFortbildungsbeginn)} - 3;
    // Wide: the evenings attended and the chances carried over are read from the savegame, and their sums and
    // products pass what 32 bits hold.
    const std::int64_t besucht = SummiereWerte();
    std::int64_t uebertrag = 0;
    for (const auto& [kurs, chance] : m_vFehlversuche)
        if (kurs == art) uebertrag += chance;

    std::array<std::uint8_t*, 6> faehigkeiten{&m_u8Verhandlungsgeschick, &m_u8Trainingsgestaltung,
                                              &m_u8BlickFuerSpieler,     &m_u8Psychologie,
                                              &m_u8Autoritaet,           &m_u8Oeffentlichkeitsarbeit};
    std::int64_t chance = 0;
    // A course that has not lasted a week teaches nothing.
    if (erwartet > 0) {
        if (IstFaehigkeitskurs(art)) {
            const int stufe = *faehigkeiten[art - 1];
            chance = (besucht * 100 / erwartet) * (kHoechsteFaehigkeit - stufe) / kHoechsteFaehigkeit + 10;
            if (GetLogik()->GetEinstellung1() == 0) chance += 20;
        } else if (IstTrainerkurs(art) || IstSprachkurs(art)) {
            chance = besucht * 25 / erwartet;
        }
    }
    chance = std::clamp<std::int64_t>(chance + uebertrag, std::numeric_limits<std::int32_t>::min(), 100);

    const bool erfolg = static_cast<int>(Zufall(100)) < chance;
    if (erfolg) {
        std::erase_if(m_vFehlversuche, [&](const auto& versuch) { return versuch.first == art; });
        if (IstFaehigkeitskurs(art)) {
            std::uint8_t& wert = *faehigkeiten[art - 1];
            // Counted wide: an ability at the top of its byte, as a front end may set it, is raised to the highest.
            wert = static_cast<std::uint8_t>(std::min(wert + 1, int{kHoechsteFaehigkeit}));
        } else if (CTrainer* trainer = IstTrainerkurs(art) ? GetTrainerObjekt() : nullptr) {
            trainer->SetFaehigkeit(art <= 13 ? 1 : art - 6);
        } else if (IstSprachkurs(art)) {
            LerneSprache(art - 26);
        }
        AddVerdienstpunkte(5);
        MarkChanged();
    } else {
        m_vFehlversuche.emplace_back(art, static_cast<std::int32_t>(chance));
    }
    SendeAnUser(erfolg ? Signal::FortbildungBestanden : Signal::FortbildungNichtBestanden, GetId(),
                static_cast<std::uint32_t>(art));
    m_iFortbildungsart = 0;
    m_mTermineProWoche.clear();
}

void CUser::VerarbeiteAutogrammstunde() {
    const CVerein* const verein = GetVereinObjekt();
    const IFans* const fans = verein ? verein->GetFans() : nullptr;
    const int zufriedenheit = fans ? fans->GetZufriedenheit() : 0;
    const std::uint32_t stufe = zufriedenheit <= 20    ? 0
                                : zufriedenheit <= 40  ? 1
                                : zufriedenheit <= 60  ? 2
                                : zufriedenheit <= 80  ? 3
                                : zufriedenheit <= 100 ? 4
                                                       : 5;
    const int bekannter = stufe >= 4 ? 2 : stufe >= 2 ? 1 : 0;
    if (bekannter != 0) SetBekanntheit(m_u8Bekanntheit + bekannter);
    MarkChanged();
    SendeAnUser(Signal::Autogrammstunde, GetId(), stufe);
    Speichere(m_u8Privatstatus, std::uint8_t{1});
}

// What the front end books changes his money and his events, which a save being written walks: it waits for the save.
bool CUser::BucheFortbildung(std::int32_t art, CDatum& beginn, std::int32_t& preis) {
    if (!GetLogik()->WarteAufSpeichern() || m_iFortbildungsart != 0) return false;
    // Kind 0 is no course: booked, it would leave him free to book others while its days ran, and its end would end
    // the course that he booked next.
    if (art == 0) {
        preis = 0;
        beginn = CDatum();
        return false;
    }
    const std::array<std::uint8_t, 6> faehigkeiten{m_u8Verhandlungsgeschick, m_u8Trainingsgestaltung,
                                                   m_u8BlickFuerSpieler,     m_u8Psychologie,
                                                   m_u8Autoritaet,           m_u8Oeffentlichkeitsarbeit};
    if (IstFaehigkeitskurs(art)) {
        const int a = faehigkeiten[static_cast<std::size_t>(art - 1)] + 1;
        preis = a * a * 500;
    } else if (IstTrainerkurs(art)) {
        preis = 8000;
    } else if (IstSprachkurs(art) || art == 89) {
        preis = 32000;
    } else {
        preis = 0;
    }
    if (GetPrivatvermoegen() < preis) {
        beginn = CDatum();
        return false;
    }
    AddPrivatgeld(-preis);
    const CDatum start = Heute().NaechstesQuartal();
    AddEreignis(std::make_unique<CEreignisUserFortbildung>(start, GetId(), static_cast<std::uint32_t>(art)));
    m_iFortbildungsart = art;
    beginn = start;
    MarkChanged();
    return true;
}
