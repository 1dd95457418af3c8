#include "world/WettbewerbGelbeKarten.h"

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "foundation/Archiv.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikUserSaison.h"
#include "world/Liga.h"

#include <limits>

namespace {

using enum LaenderTyp;

/// No suspension unless both are set.
struct SStrafe {
    int geltung = SperrGeltung::Keine;
    int spiele = 0;
};

/// On the British Isles cards count less as the season nears its end, and a ban holds for all competitions.
int GetBritischeSpiele(int karten) {
    if (karten == 5) return Heute().GetMonat() >= 3 && Heute().GetMonat() <= 6 ? 0 : 1;
    if (karten == 10) {
        CDatum stichtag(GetSaisonjahr() + 1, 4, 1);
        while (stichtag.GetWochentag() != SONNTAG) ++stichtag;
        return Heute() <= stichtag ? 2 : 0;
    }
    return karten > 15 && karten % 5 == 0 ? 3 : 0;
}

bool IstGrenzeErreicht(LaenderTyp land, int karten, bool liga) {
    switch (land) {
    case FRA: return karten >= 3;
    case ITA: return karten == 6 || karten == 10 || (karten >= 13 && karten % 2 == 1);
    case ESP: return karten >= (liga ? 5 : 2);
    case NED: return karten == 4 || karten >= 6;
    case AUT: return karten == 5 || karten == 9 || (karten >= 12 && (karten & 2) != 0);
    case SUI: return karten % 4 == 0;
    default: return karten >= 5;
    }
}

int GetPokalgeltung(LaenderTyp land, PokalTyp typ) {
    using enum PokalTyp;
    if (land == FRA && typ == FrankreichLigaPokal) return SperrGeltung::SonstigerPokal;
    const PokalTyp eigener = land == FRA   ? FrankreichPokal
                             : land == ITA ? ItalienPokal
                             : land == ESP ? CopaDelRey
                             : land == NED ? NationalerPokal
                             : land == AUT ? MemphisCup
                             : land == SUI ? SchweizPokal
                                           : DFBPokal;
    return IstEinsVon(typ, eigener, NationalerPokal) ? SperrGeltung::Pokal : SperrGeltung::Keine;
}

SStrafe GetNationaleStrafe(LaenderTyp land, int karten, const CLiga* liga, const CPokal* pokal) {
    if (IstEinsVon(land, ENG, IRL, SCO, NOI, WAL)) return {SperrGeltung::Land, GetBritischeSpiele(karten)};
    if (!IstGrenzeErreicht(land, karten, liga != nullptr)) return {};
    if (!liga) return {GetPokalgeltung(land, pokal->GetTyp()), 1};
    const bool alleStufen = IstEinsVon(land, FRA, ITA, ESP, NED, AUT, SUI);
    return {SperrGeltung::Liga, alleStufen || liga->GetStufe() <= 2 ? 1 : 0};
}

SStrafe GetInternationaleStrafe(PokalTyp typ, int karten) {
    if (typ >= PokalTyp::CopaLibertadores && typ <= PokalTyp::UEFAQuali)
        return {SperrGeltung::Europapokal, karten >= 3 && karten % 2 == 1 ? 1 : 0};
    if (IstMeisterschaftsTyp(typ) || IstQualifikationsTyp(typ))
        return {SperrGeltung::Laenderspiele, karten % 2 == 0 ? 1 : 0};
    return {};
}

void BucheFuerUser(const CSpieler& spieler) {
    const CVerein* verein = spieler.GetVereinObjekt();
    auto* statistik =
        verein && !verein->IstComputer() ? FindeStatistik<CStatistikUserSaison>(verein->GetUserId()) : nullptr;
    if (!statistik) return;
    statistik->AddSperreEintrag(spieler.GetId(), -1, SperrGrund::Karten, 1, Heute());
    statistik->AddSperre(spieler.GetId(), 1);
}

} // namespace

void CWettbewerbGelbeKarten::Init(CLiga* liga, Modus modus, CPokal* pokal) {
    m_pLiga = liga;
    m_eModus = modus;
    m_pPokal = pokal;
}

void CWettbewerbGelbeKarten::MarkiereHalter() {
    if (m_pLiga) {
        m_pLiga->MarkChanged();
    } else if (m_pPokal) {
        m_pPokal->MarkChanged();
    }
}

std::uint8_t CWettbewerbGelbeKarten::GetGelbeKarten(int spielerId) const {
    const auto eintrag = m_mapKarten.find(spielerId);
    return eintrag != m_mapKarten.end() ? eintrag->second : 0;
}

namespace {

/// The count with one more card. It stops at the top of its byte, where a savegame may put it: a count that began
/// again at nothing would forget his cards, and under a rule of even counts suspend him for none.
std::uint8_t MitKarte(std::uint8_t karten) {
    return karten < std::numeric_limits<std::uint8_t>::max() ? static_cast<std::uint8_t>(karten + 1) : karten;
}

} // namespace

void CWettbewerbGelbeKarten::AddGelbeKarte(int spielerId) {
    MarkiereHalter();
    // A savegame may bring as many carded players as the count holds: a card of one more is judged as his first, and
    // not kept, where it would end the game.
    if (m_mapKarten.size() >= m_mapKarten.max_size() && !m_mapKarten.contains(spielerId)) {
        PruefeSperre(spielerId, 1, false);
        return;
    }
    std::uint8_t& karten = m_mapKarten[spielerId];
    karten = MitKarte(karten);
    if (PruefeSperre(spielerId, karten, false)) karten = 0;
}

bool CWettbewerbGelbeKarten::WirdGesperrt(int spielerId, bool nurPruefen) const {
    return PruefeSperre(spielerId, MitKarte(GetGelbeKarten(spielerId)), nurPruefen);
}

bool CWettbewerbGelbeKarten::PruefeSperre(int spielerId, int karten, bool nurPruefen) const {
    const CLiga* liga = m_eModus == Modus::Liga ? m_pLiga : nullptr;
    const CPokal* pokal = m_eModus == Modus::Pokal ? m_pPokal : nullptr;
    if (!liga && !pokal) return false;
    // A card of the last matchday or of the final lapses with the season.
    if (liga ? liga->GetAktuellerSpieltag() + 1 == liga->GetAnzahlSpieltage(false)
             : pokal->GetAktuelleRunde() + 1 == pokal->GetAnzahlRunden())
        return false;

    const ILand* land = liga ? liga->GetLand() : pokal->GetLand();
    const SStrafe strafe = land    ? GetNationaleStrafe(land->GetTyp(), karten, liga, pokal)
                           : pokal ? GetInternationaleStrafe(pokal->GetTyp(), karten)
                                   : SStrafe();
    if (strafe.geltung == SperrGeltung::Keine || strafe.spiele == 0) return false;
    if (CSpieler* spieler = nurPruefen ? nullptr : Finde<CSpieler>(spielerId)) {
        CSpielerSperre* sperre = CSpielerSperre::Create();
        sperre->InitSpielsperre(strafe.geltung, SperrGrund::Karten, strafe.spiele,
                                liga ? liga->GetId() : pokal->GetId(), land ? land->GetId() : -1);
        spieler->AddSperre(sperre);
        if (liga) BucheFuerUser(*spieler);
    }
    return true;
}

void CWettbewerbGelbeKarten::Clear() {
    m_mapKarten.clear();
    MarkiereHalter();
}

void CWettbewerbGelbeKarten::Save(CSpielstand* spielstand) const {
    Schreibe(spielstand, SpielstandTag::WettbewerbGelbeKarten, m_eModus, m_mapKarten);
}

void CWettbewerbGelbeKarten::Load(CSpielstand* spielstand) {
    if (!spielstand->ReadTag(SpielstandTag::WettbewerbGelbeKarten)) return;
    Lies(spielstand, m_eModus, m_mapKarten);
    // A league counts by the league's rules and a cup by the cup's, once it has started: by the other's, or by none,
    // its cards would never suspend anyone.
    const Modus eigener = m_pLiga ? Modus::Liga : Modus::Pokal;
    if (spielstand->Ok() && m_eModus != Modus::NichtGestartet && m_eModus != eigener) spielstand->Beschaedigt();
}
