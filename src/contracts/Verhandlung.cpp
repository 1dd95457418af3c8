// A human manager's talks about one player: the record, its registry, and the date on which the other side answers.

#include "contracts/Verhandlung.h"

#include "clubs/Verein.h"
#include "economy/Spielstandversion.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "people/Spieler.h"
#include "teams/Finanzlage.h"
#include "teams/Team.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace NVerhandlung {

namespace {

/// Savegames from this version on keep the core record without its padding byte.
constexpr std::uint32_t VERSION_KERN_OHNE_FUELLUNG = 6000024;
constexpr std::uint32_t VERSION_MIT_ZAHLUNGSBEDINGUNGEN = 6000004;
constexpr std::uint32_t VERSION_MIT_ANTWORTDATUM = 6000006;

/// The club of a club team, or null.
CVerein* VereinDesTeams(std::int32_t teamId) {
    const CTeam* const team = teamId == -1 ? nullptr : Finde<CTeam>(teamId);
    return team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam ? team->GetVereinObjekt() : nullptr;
}

} // namespace

// The blocks keep their unused bytes.
template <class Archiv>
void Felder(Archiv& a, SVertragsbedingungen& b) {
    a(b.bewertung, b.vertragsende, b.frei1, b.handgeld, b.option, b.jahre, b.frei2, b.fixeAbloese, b.zusatz);
}
template <class Archiv>
void Felder(Archiv& a, STransferangebot& b) {
    a(b.art, b.frei1, b.naechsteSaison, b.schnell, b.reaktion, b.interesse, b.frei2);
}
template <class Archiv>
void Felder(Archiv& a, SWechselbedingungen& b) {
    a(b.art, b.frei, b.naechsteSaison, b.schnell, b.interesse, b.kaderRolle, b.ersteMannschaft);
}
template <class Archiv>
void Felder(Archiv& a, SGehaltsangebot& b) {
    a(b.haltung, b.frei, b.gehalt, b.auflaufPraemie, b.punktPraemie);
}
template <class Archiv>
void Felder(Archiv& a, SZahlungsbedingungen& b) {
    a(b.klauseln, b.frei, b.abloese, b.nachzahlung);
}

SVerhandlungsdaten::SVerhandlungsdaten() {
    // The empty date: a week before the first calendar week of year 0.
    CDatum leer(0, 1, 1);
    leer.SetErsteKalenderwoche();
    leer -= 7;
    naechsterTermin = vorgeschlagenerTermin = abschlusstermin = leer;
}

// The registry

CVerhandlung* CreateVerhandlung(const SVerhandlungsdaten& daten) {
    CVerhandlung* const verhandlung = Verwaltung<CVerhandlung>().AddNew(std::make_unique<CVerhandlung>());
    verhandlung->MarkChanged();
    SVerhandlungsdaten& kern = *verhandlung->GetDaten();
    kern.spieler = daten.spieler;
    kern.abgebendesTeam = daten.abgebendesTeam;
    kern.aufnehmendesTeam = daten.aufnehmendesTeam;
    CVerein* const abgeber = VereinDesTeams(kern.abgebendesTeam);
    if (abgeber) abgeber->AddVerhandlung(verhandlung->GetId());
    if (CVerein* const aufnehmer = VereinDesTeams(kern.aufnehmendesTeam);
        aufnehmer && kern.aufnehmendesTeam != kern.abgebendesTeam)
        aufnehmer->AddVerhandlung(verhandlung->GetId());
    if (const CSpieler* const spieler = Finde<CSpieler>(kern.spieler); spieler && spieler->GetVerhandlungsId() != -1)
        verhandlung->SetHauptverhandlungId(spieler->GetVerhandlungsId());
    return verhandlung;
}

CVerhandlung* GetVerhandlung(std::int32_t id) { return id == -1 ? nullptr : Verwaltung<CVerhandlung>().GetById(id); }

CVerhandlung* FindVerhandlung(std::int32_t spielerId, std::int32_t teamId) {
    for (CVerhandlung* verhandlung : Verwaltung<CVerhandlung>()) {
        const SVerhandlungsdaten* const d = verhandlung->GetDaten();
        if (d->spieler == spielerId && d->aufnehmendesTeam == teamId) return verhandlung;
    }
    return nullptr;
}

std::int32_t FindHauptverhandlung(std::int32_t spielerId) {
    for (const CVerhandlung* verhandlung : Verwaltung<CVerhandlung>())
        if (verhandlung->GetDaten()->spieler == spielerId && verhandlung->GetHauptverhandlungId() == -1)
            return verhandlung->GetId();
    return -1;
}

bool LoescheVerhandlung(std::int32_t id) { return id != -1 && Verwaltung<CVerhandlung>().Remove(id); }

// The answer date

const CVerhandlung* CVerhandlung::AndereHauptverhandlung() const {
    // Talks whose main ones have ended go on as talks of their own.
    return m_iHauptverhandlung != -1 && m_iHauptverhandlung != m_iId
               ? Verwaltung<CVerhandlung>().MitId(m_iHauptverhandlung)
               : nullptr;
}

void CVerhandlung::SetzeAntwortdatum() {
    if (const CVerhandlung* const haupt = AndereHauptverhandlung()) return SetAntwortdatum(haupt->GetAntwortdatum());
    const std::uint32_t r = GetRandom()->Rand();
    // A closing window makes the other side hurry.
    const bool eilig = m_stTransferangebot.schnell != 0 || m_stWechselbedingungen.schnell != 0;
    const std::uint32_t tage = eilig ? 9 + r % 6 : 28 + (r & 7);
    SetAntwortdatum(static_cast<std::int32_t>(Heute().GetJulianisch() + tage));
}

// Records

template <class Archiv>
void CVerhandlung::Felder(Archiv& a, std::uint32_t version) {
    SVerhandlungsdaten& d = m_stDaten;
    a(m_iId, m_u32EreignisId, d.spieler, d.abgebendesTeam, d.aufnehmendesTeam, d.phase, d.naechsterTermin,
      d.vorgeschlagenerTermin, d.abschlusstermin, d.kaderRolle, d.schnell, d.interesse);
    if (version < VERSION_KERN_OHNE_FUELLUNG) a(Fuellung(1));
    a(d.naechsteSaison, m_stVertragsbedingungen, m_stTransferangebot, m_stWechselbedingungen);
    if (version >= VERSION_MIT_ZAHLUNGSBEDINGUNGEN) a(m_stZahlungsbedingungen, m_stGehaltsangebot);
    if (version >= VERSION_MIT_ANTWORTDATUM) a(m_iHauptverhandlung, m_iAntwortdatum);
}

void CVerhandlung::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    a.Tag(SpielstandTag::Verhandlung);
    Felder(a, CSavegameHeader::VERSION);
    VollGeschrieben(spielstand);
}

void CVerhandlung::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    a.Tag(SpielstandTag::Verhandlung);
    // A peer sends the negotiation as this game writes it; a savegame holds it as the version in its header wrote it.
    if (a.Ok())
        Felder(a, spielstand->IsNetworkPackage() ? CSavegameHeader::VERSION : GetLogik()->GetSpielstandVersion());
}

void CVerhandlung::PackData(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a, CSavegameHeader::VERSION);
}

void CVerhandlung::UnpackData(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a, CSavegameHeader::VERSION);
}

// The offer arithmetic that the front end asks while the manager edits an offer

std::int32_t CVerhandlung::BerechneZugestaendnis(std::uint32_t a, std::uint32_t b, std::uint8_t modus) const {
    constexpr std::int32_t kProzent[] = {0, 10, 25, 40, 10};
    const std::int32_t prozent = modus < std::size(kProzent) ? kProzent[modus] : 0;
    const std::uint32_t abstand = std::max(a, b) - std::min(a, b);
    return ZuInt(static_cast<double>(abstand) * prozent * static_cast<double>(0.01f));
}

// A front end's question: the player's role that the offer reads fixes no team's class.
std::int32_t CVerhandlung::BerechneNeuesAngebot(const ISpieler* spieler, const ITeam* team, std::int32_t basis,
                                                std::int32_t schritt, std::uint8_t bonus, std::int8_t abschlag) const {
    const CNurAngesehen nurAngesehen;
    return NeuesAngebot(spieler, team, basis, schritt, bonus, abschlag);
}

std::int32_t CVerhandlung::NeuesAngebot(const ISpieler* spieler, const ITeam* team, std::int32_t basis,
                                        std::int32_t schritt, std::uint8_t bonus, std::int8_t abschlag) const {
    const std::int32_t rolle = spieler ? Konkret(spieler)->Kaderrolle(team) : KaderRolle::Keine;
    // In 64 bits: a share of a fee of some ten millions passes what 32 bits hold, and an offer must not come out as
    // a fraction of itself. The offer is an amount of 32 bits: it stops at their ends.
    std::int64_t ergebnis = basis;
    if (schritt > 0) {
        // The better he would be for the team, the more of the step it gives.
        constexpr std::int64_t kAnteil[] = {100, 95, 85, 75, 0};
        if (rolle >= 0 && rolle < 5) ergebnis += rolle == 0 ? schritt : schritt * kAnteil[rolle] / 100;
    }
    const auto bonusProzent = static_cast<std::int8_t>(bonus);
    const std::int32_t alter = spieler ? Konkret(spieler)->GetAlter() : 99;
    if (bonusProzent > 0 && rolle >= 0 && rolle <= 2 && alter < 29) {
        // Young players are paid for what they may become, less so the older they are.
        std::int32_t prozent = bonusProzent;
        if (rolle == 1) prozent = Mal(prozent, 0.75f);
        if (rolle == 2) prozent /= 2;
        constexpr float kNachAlter[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
        if (alter >= 20) prozent = Mal(prozent, kNachAlter[alter - 20]);
        ergebnis += std::int64_t{prozent} * basis / 100;
    }
    if (abschlag > 0) ergebnis -= std::int64_t{abschlag} * abschlag * ergebnis / 100;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(ergebnis, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace NVerhandlung
