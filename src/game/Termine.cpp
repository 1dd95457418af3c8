#include "game/Termine.h"

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "events/KalenderEreignisse.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "manager/UserUmfeld.h"

namespace {

constexpr std::int32_t kTeileProTag = 3;
/// The club events from `ErsteVeranstaltung` up to this kind take the whole day, the later ones a part of it.
constexpr int kLetzteGanztaegigeVeranstaltung = 59;

constexpr bool Zwischen(TerminArt art, int erste, int letzte) { return Zahl(art) >= erste && Zahl(art) <= letzte; }

constexpr bool IstKursabend(TerminArt art) {
    return art >= TerminArt::ErsterKursabend && art <= TerminArt::LetzterKursabend;
}

/// The kinds that the appointment event carries out; the others bring their own event, or need none.
bool BrauchtEreignis(TerminArt art) {
    using enum TerminArt;
    return IstKursabend(art) || IstEinsVon(art, Vertragsgespraech, Krankenbesuch, Vereinsangebot, StadionneubauTermin,
                                           StadionneubauKredit, Sondertermin, ZweiterSondertermin);
}

/// The type of event that an appointment of a kind has carried out: the appointment event for the kinds that need one,
/// the event that the booking plans for the others; none for the kinds that bring no event.
EreignisTyp GetEreignistyp(TerminArt art) {
    using enum TerminArt;
    if (BrauchtEreignis(art)) return EreignisTyp::Termin;
    if (art >= ErsteVeranstaltung && art <= LetzteVeranstaltung) return EreignisTyp::Veranstaltungen;
    switch (art) {
    case Spielerverhandlung:
    case Abloeseverhandlung: return EreignisTyp::Verhandlung;
    case Vereinsverhandlung: return EreignisTyp::VereinsVerhandlung;
    case Sponsorentermin: return EreignisTyp::SponsorenTermin;
    case Fanclubtreffen: return EreignisTyp::FanClubTreffen;
    case Autogrammstunde: return EreignisTyp::Autogrammstunde;
    case Trainerpruefung: return EreignisTyp::Trainerpruefung;
    // The squad's talk about its premiums stands in the calendar under this kind.
    case Probetraining: return EreignisTyp::Mannschaftspraemien;
    case Berufung: return EreignisTyp::Sportgericht;
    case Einzelgespraech: return EreignisTyp::EinzelgespraechMitSpieler;
    case JohnDoe: return EreignisTyp::JohnDoe;
    default: return EreignisTyp::Keines;
    }
}

bool IstGueltig(const STerminPosition& position) { return position.teil >= 0 && position.teil < kTeileProTag; }

void Weiter(STerminPosition& position) {
    if (++position.teil < kTeileProTag) return;
    position.teil = 0;
    ++position.datum;
}

void Zurueck(STerminPosition& position) {
    if (--position.teil >= 0) return;
    position.teil = kTeileProTag - 1;
    --position.datum;
}

CDatum Beginn(const STerminPosition& position) {
    return position.datum.MitOrdnung(STerminPosition::Stunde(position.teil));
}

STerminPosition PositionVon(std::uint32_t schluessel) {
    const int teil = static_cast<int>(schluessel % kTeileProTag);
    const int tage = static_cast<int>(schluessel / kTeileProTag);
    const int monate = tage / 32 - 1;
    return {CDatum(monate / 12, monate % 12 + 1, tage % 32, STerminPosition::Stunde(teil)), teil};
}

/// Whether a key is the slot of a day of the calendar: the day built from it, passed through its day number, gives it
/// back.
bool IstTagesplatz(std::uint32_t schluessel) {
    const STerminPosition position = PositionVon(schluessel);
    return CTermine::Schluessel({CDatum::AusJulianisch(position.datum.GetJulianisch()), position.teil}) == schluessel;
}

/// Whether a slot is a part of a day of the calendar. Entered under the key of no day, an appointment would stand on
/// another date than its own, and the calendar that holds it would no longer load.
bool IstTagesteil(const STerminPosition& position) {
    if (!IstGueltig(position)) return false;
    const std::uint32_t schluessel = CTermine::Schluessel(position);
    const CDatum& datum = position.datum;
    const CDatum& tag = PositionVon(schluessel).datum;
    return IstTagesplatz(schluessel) && tag.GetJahr() == datum.GetJahr() && tag.GetMonat() == datum.GetMonat() &&
           tag.GetTag() == datum.GetTag();
}

} // namespace

std::int32_t GetKalenderKategorie(TerminArt art) {
    using enum TerminArt;
    if (art == OhneEintrag) return -1;
    if (!Zwischen(art, Zahl(Ligaspiel), Zahl(JohnDoe)) || IstEinsVon(art, Vereinstermin, Erinnerung) ||
        Zwischen(art, Zahl(AufAbwertung), Zahl(Zwischenbewertung)))
        return 0;
    // Kinds 21 and 22 take the whole day too; they have no names of their own.
    const bool ganzerTag = IstEinsVon(art, Ligaspiel, Pokalspiel, Freundschaftsspiel, Verbandstagung, Spielbeobachtung,
                                      Ganztags, StadionneubauTermin) ||
                           IstEinsVon(Zahl(art), 21, 22) ||
                           Zwischen(art, Zahl(ErsteVeranstaltung), kLetzteGanztaegigeVeranstaltung);
    return ganzerTag ? kTeileProTag : 1;
}

std::uint32_t CTermine::Schluessel(const STerminPosition& position) {
    const CDatum& datum = position.datum;
    // In unsigned arithmetic: a year far out passes what a signed 32-bit key holds, and its key may wrap.
    const auto jahr = static_cast<std::uint32_t>(datum.GetJahr());
    return ((jahr * 12 + static_cast<std::uint32_t>(datum.GetMonat())) * 32 +
            static_cast<std::uint32_t>(datum.GetTag())) *
               static_cast<std::uint32_t>(kTeileProTag) +
           static_cast<std::uint32_t>(position.teil);
}

const STermin* CTermine::FindTermin(const CDatum& datum, std::int32_t teil) const {
    const auto eintrag = m_Termine.find(Schluessel({datum, teil}));
    return eintrag == m_Termine.end() || !IstGueltig({datum, teil}) ? nullptr : &eintrag->second;
}

const STermin* CTermine::FindTerminZurTageszeit() const { return FindTermin(STerminPosition::ZurStunde(Heute())); }

bool CTermine::IstFrei(const CDatum& datum, std::int32_t teil, std::int32_t anzahl) const {
    return IstFrei({datum, teil}, anzahl);
}

bool CTermine::IstFrei(const STerminPosition& position, std::int32_t anzahl) const {
    if (!IstTagesteil(position)) return false;
    for (STerminPosition naechste = position; anzahl > 0; --anzahl, Weiter(naechste)) {
        if (FindTermin(naechste)) return false;
    }
    return true;
}

STerminWoche CTermine::GetWoche(const CDatum& datum) const {
    STerminPosition position{datum};
    position.datum.SetWochenanfang();
    STerminWoche woche;
    woche.montag = position.datum.GetJulianisch();
    for (STermin& platz : woche.termine) {
        if (const STermin* termin = FindTermin(position)) platz = *termin;
        Weiter(position);
    }
    return woche;
}

bool CTermine::IstVeraenderbar(const STermin& termin, bool* absagbar) const {
    using enum TerminArt;
    const TerminArt art = termin.m_iArt;
    const bool nurAbsagen =
        IstEinsVon(art, Spielerverhandlung, Abloeseverhandlung, Verhandlung, Vereinsverhandlung, Sponsorentermin);
    if (absagbar) *absagbar = nurAbsagen;
    return !nurAbsagen && !IstEinsVon(art, Ligaspiel, Pokalspiel, Freundschaftsspiel, Jahreshauptversammlung,
                                      Verbandstagung, Trainerpruefung, Probetraining, Berufung, Pruefungsvorbereitung,
                                      StadionneubauTermin, StadionneubauKredit);
}

void CTermine::GetTermine(std::vector<const STermin*>& termine, TerminArt art, bool abJahresbeginn) const {
    const std::uint32_t beginn = Schluessel({abJahresbeginn ? Heute().ErsterTagDesJahres() : Heute()});
    for (auto eintrag = m_Termine.upper_bound(beginn); eintrag != m_Termine.end(); ++eintrag) {
        if (eintrag->second.m_iArt == art) termine.push_back(&eintrag->second);
    }
}

const STermin* CTermine::GetNaechsterTermin(TerminArt art, STerminPosition* position) const {
    for (auto eintrag = m_Termine.lower_bound(Schluessel({Heute()})); eintrag != m_Termine.end(); ++eintrag) {
        if (eintrag->second.m_iArt != art) continue;
        if (position) *position = PositionVon(eintrag->first);
        return &eintrag->second;
    }
    return nullptr;
}

void CTermine::NaechsterFreierTermin(STerminPosition& position) const {
    // Monday and Wednesday evenings belong to the goalkeepers' training.
    const auto gesperrt = [&] {
        return position.teil == STerminPosition::kAbend && IstEinsVon(position.datum.GetWochentag(), MONTAG, MITTWOCH);
    };
    if (!IstGueltig(position)) position.teil = STerminPosition::kMorgen;
    while (gesperrt() || FindTermin(position)) Weiter(position);
    position.datum = Beginn(position);
}

CEreignisVerwaltung* CTermine::GetEreignisse() const {
    CUser* const user = GetUser(m_iUserId);
    return user ? &user->m_Ereignisse : nullptr;
}

void CTermine::TrageEin(STerminPosition position, STermin termin) {
    for (termin.m_u8Teil = 0; termin.m_u8Teil < termin.m_u8Dauer; ++termin.m_u8Teil, Weiter(position)) {
        m_Termine[Schluessel(position)] = termin;
        MarkChanged();
    }
}

void CTermine::GibFrei(STerminPosition position, const STermin& termin) {
    for (int teil = 0; teil < termin.m_u8Teil; ++teil) Zurueck(position);
    for (int teil = 0; teil < termin.m_u8Dauer; ++teil, Weiter(position)) {
        // A later appointment may have taken over one of the parts.
        const STermin* const eintrag = FindTermin(position);
        if (eintrag && eintrag->m_iArt == termin.m_iArt && eintrag->m_u8Teil == teil) LoescheEintrag(position);
    }
}

bool CTermine::AddTermin(const STerminPosition& position, TerminArt art, std::int32_t referenz, std::int32_t ereignis) {
    // The front end enters what its manager may enter by hand, and only where his calendar is free: what the game
    // books by its own rules, and the appointments already standing, are not his to write over.
    if (!DarfEintragen(art) || !IstFrei(position, GetKalenderKategorie(art))) return false;
    return BucheTermin(position, art, referenz, ereignis);
}

bool CTermine::BucheTermin(const STerminPosition& position, TerminArt art, std::int32_t referenz,
                           std::int32_t ereignis) {
    if (!IstTagesteil(position)) return false;
    // Removing or moving the appointment removes or moves the event that it names.
    if (ereignis != -1 && !NenntSeinEreignis(art, ereignis)) return false;
    if (CEreignisVerwaltung* ereignisse = GetEreignisse(); ereignisse && ereignis == -1 && BrauchtEreignis(art)) {
        auto termin = std::make_unique<CEreignisTermin>(Beginn(position), art, m_iUserId, referenz);
        ereignis = termin->GetSerial();
        // An appointment whose event the queue refuses (an hour gone by) would never take place: it is not entered.
        if (!ereignisse->AddEreignis(std::move(termin))) return false;
    }
    const auto dauer = static_cast<std::uint8_t>(std::max(GetKalenderKategorie(art), 0));
    TrageEin(position, {.m_u8Dauer = dauer, .m_iArt = art, .m_iReferenz = referenz, .m_iEreignis = ereignis});
    return true;
}

bool CTermine::Verschieben(const STerminPosition& von, const STerminPosition& nach) {
    const STermin* const eintrag = FindTermin(von);
    if (!eintrag || !IstVeraenderbar(*eintrag, nullptr) || !IstFrei(nach, eintrag->m_u8Dauer)) return false;
    const STermin termin = *eintrag;
    // An event in the past would turn the game date back.
    if (termin.m_iEreignis != -1 && Beginn(nach) < Heute()) return false;
    // The appointment's event moves with it. One that the manager's queue does not hold (the game's own, or one that
    // has taken place) would keep its day while the calendar showed another.
    CEreignisVerwaltung* const ereignisse = GetEreignisse();
    if (termin.m_iEreignis != -1 && !(ereignisse && ereignisse->FindeMitSerial(termin.m_iEreignis))) return false;

    GibFrei(von, termin);
    TrageEin(nach, termin);
    if (termin.m_iEreignis != -1) ereignisse->SetzeEreignisDatum(termin.m_iEreignis, Beginn(nach));
    return true;
}

bool CTermine::VerschiebeTermin(const CDatum& datum, std::int32_t teil, const CDatum& neuesDatum,
                                std::int32_t neuerTeil) {
    const STermin* const termin = FindTermin(datum, teil);
    return termin &&
           Verschieben({datum, teil}, {neuesDatum, termin->m_u8Dauer > 1 ? STerminPosition::kMorgen : neuerTeil});
}

bool CTermine::DarfEintragen(TerminArt art) const {
    using enum TerminArt;
    // What the game enters itself, each with the checks of its own booking: a course's evenings, which count
    // towards passing it, a talk on his contract, which waits while he has agreed to move, a visit to an injured
    // player of his, and a club's offer of a contract to him.
    const bool nurDasSpiel = IstKursabend(art) || IstEinsVon(art, Vertragsgespraech, Krankenbesuch, Vereinsangebot);
    // The fixed days (the matches, which take the place of his team's training, the meetings, the exams, the
    // stadium builders' and the bank's meetings) and the talks that he may only call off come with what the game
    // sets up behind them; and a fan-club meeting is arranged with the fans, whose arrangement its calling off undoes.
    STermin termin;
    termin.m_iArt = art;
    return GetKalenderKategorie(art) > 0 && IstVeraenderbar(termin, nullptr) && !nurDasSpiel && art != Fanclubtreffen;
}

bool CTermine::EntferneTermin(const STerminPosition& position) {
    const STermin* const termin = FindTermin(position);
    bool nurAbsagen = false;
    if (!termin) return false;
    using enum TerminArt;
    // A fixed day stays where the game set it. A meeting in transfer talks leaves his calendar, but its event
    // carries the talks on for both clubs and stays queued: they are broken off through the talks themselves.
    if (!IstVeraenderbar(*termin, &nurAbsagen) && !nurAbsagen) return false;
    // Nor does he watch a match himself on the day that he has given up for it.
    if (CUser* const user = GetUser(m_iUserId); user && termin->m_iArt == Spielbeobachtung)
        StreicheEigeneBeobachtung(user->m_vTerminEintraege, position.datum);
    if (IstEinsVon(termin->m_iArt, Spielerverhandlung, Abloeseverhandlung, Verhandlung))
        return LoescheEintrag(position);
    return StreicheTermin(position);
}

bool CTermine::StreicheTermin(const STerminPosition& position) {
    const STermin* const eintrag = FindTermin(position);
    if (!eintrag) return false;
    const STermin termin = *eintrag;
    GibFrei(position, termin);
    LoescheEintrag(position);

    CUser* const user = GetUser(m_iUserId);
    if (!user) return true;
    if (CVerein* verein = user->GetVereinObjekt();
        verein && verein->GetFans() && termin.m_iArt == TerminArt::Fanclubtreffen) {
        Konkret(verein->GetFans())->SetFanclubTreffen(false);
    }
    user->m_Ereignisse.EntferneEreignisMitSerial(termin.m_iEreignis);
    user->MarkChanged();
    return true;
}

bool CTermine::NenntSeinEreignis(TerminArt art, std::int32_t serial) const {
    if (serial == -1) return true;
    // A serial that no event has taken yet would be a later event's.
    if (serial < 1 || serial > CEreignis::GetLetzteSerial()) return false;
    const CEreignisVerwaltung* const ereignisse = GetEreignisse();
    const CEreignis* const ereignis = ereignisse ? ereignisse->FindeMitSerial(serial) : nullptr;
    return !ereignis || (ereignis->GetTyp() == GetEreignistyp(art) && GetEreignistyp(art) != EreignisTyp::Keines);
}

bool CTermine::NenntNurSeineEreignisse() const {
    return std::ranges::all_of(m_Termine, [&](const auto& eintrag) {
        return NenntSeinEreignis(eintrag.second.m_iArt, eintrag.second.m_iEreignis);
    });
}

void CTermine::NummeriereUm(const CSerialTabelle& tabelle) {
    for (auto& [platz, termin] : m_Termine)
        if (termin.m_iEreignis != -1) termin.m_iEreignis = tabelle.Neu(termin.m_iEreignis, -1);
    MarkChanged();
}

void CTermine::EntferneTermineVonArt(TerminArt art) {
    std::vector<std::uint32_t> schluessel;
    for (auto eintrag = m_Termine.lower_bound(Schluessel(STerminPosition::ZurStunde(Heute())));
         eintrag != m_Termine.end(); ++eintrag) {
        if (eintrag->second.m_iArt == art) schluessel.push_back(eintrag->first);
    }
    for (const std::uint32_t platz : schluessel) StreicheTermin(PositionVon(platz));
}

bool CTermine::LoescheEintrag(const STerminPosition& position) {
    if (m_Termine.erase(Schluessel(position)) == 0) return false;
    MarkChanged();
    return true;
}

void CTermine::EntferneVereinstermine() {
    const auto vomVerein = [](const auto& eintrag) {
        const TerminArt art = eintrag.second.m_iArt;
        return !IstKursabend(art) && !IstEinsVon(art, TerminArt::Trainerpruefung, TerminArt::Pruefungsvorbereitung);
    };
    if (std::erase_if(m_Termine, vomVerein) > 0) MarkChanged();
}

void CTermine::EntferneVergangeneTermine() {
    const auto ende = m_Termine.lower_bound(Schluessel(STerminPosition::ZurStunde(Heute())));
    if (ende == m_Termine.begin()) return;
    m_Termine.erase(m_Termine.begin(), ende);
    MarkChanged();
}

template <class Archiv>
void Felder(Archiv& a, STermin& termin) {
    a(termin.m_u8Dauer, termin.m_u8Teil, Fuellung(2), termin.m_iArt, termin.m_iReferenz, termin.m_iEreignis);
}

template <class Archiv>
void CTermine::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Termine);
    a(m_iUserId, m_iZweiteId, m_Termine);
    // Each entry is one part of an appointment as it was entered: taken off, a part beyond its duration would reach
    // back into the appointment before it.
    for (const auto& [platz, termin] : m_Termine)
        a.Pruefe(termin.m_u8Dauer == GetKalenderKategorie(termin.m_iArt) && termin.m_u8Teil < termin.m_u8Dauer);
    // Each key is the slot of a day of the calendar: one of a month's day 0 or 32, or of a month 0 or 13, is no day's,
    // and the appointment found there would be given a date that is not its own.
    if constexpr (Archiv::LIEST) {
        for (const auto& [platz, termin] : m_Termine) a.Pruefe(IstTagesplatz(platz));
    }
}

void CTermine::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CTermine::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}
