#include "economy/Boerse.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/Pokal.h"
#include "economy/Vereinskapital.h"
#include "events/FinanzEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/Gleitzahl.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "stadium/Compound.h"
#include "stadium/Stadion.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace NSpielkern_dll {

namespace {

/// How far a listed club's professional team has come in the two big club competitions; 255 for not at all.
struct SPokalfortschritt {
    std::int32_t m_iTeamId = -1;
    std::uint8_t m_u8ChampionsLeague = 255;
    std::uint8_t m_u8UefaCup = 255;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iTeamId, m_u8ChampionsLeague, m_u8UefaCup);
    }
};

std::vector<std::unique_ptr<CBoerse>> g_Markt;

/// Each listing's club, in the market's order, written wherever the market or a listing's club changes: a club's
/// listing is asked for at every booking of its money and every reading of its teams' financial level, and this
/// short array is read in place of every listing.
std::vector<std::int32_t> g_vMarktVereine;
std::vector<SPokalfortschritt> g_Pokalfortschritt;

constexpr std::size_t VERLAUF_LAENGE[3] = {12, 20, 10};

std::uint32_t Zufallswert() { return GetRandom()->Rand(); }
std::int32_t Streuung(std::uint32_t breite, std::int32_t von) {
    return static_cast<std::int32_t>(Zufallswert() % breite) + von;
}

CTeam* Profis(const CVerein* verein) { return verein ? Finde<CTeam>(verein->GetProfisId()) : nullptr; }

std::uint64_t Marktwerte(const CKader* kader) {
    std::uint64_t summe = 0;
    if (!kader) return summe;
    // The squad's own players: one called up to the first team is a player of his own squad, and counted there.
    const std::vector<CSpieler*> spieler = kader->Spieler();
    // A player's value reads him and his contract, each somewhere else in memory: the squad's players are asked for
    // together, then their contracts' slots and then their contracts, so that the reads overlap instead of waiting
    // one after the other.
    for (const CSpieler* s : spieler) s->HoleTagesformVor();
    for (const CSpieler* s : spieler) s->HoleVertragsplaetzeVor();
    for (const CSpieler* s : spieler) s->HoleVertraegeVor();
    for (const CSpieler* s : spieler) summe += s->GetMarktwert(true, 0);
    return summe;
}

} // namespace

// Variances

void CBoerse::CVarianzRandom::NaechsterTag() { m_iWert = Streuung(11, -5); }

void CBoerse::CVarianzSpielausgang::Ausloesen(Spielausgang ausgang) {
    if (Zahl(ausgang) < 0 || Zahl(ausgang) > 2) return;
    m_eAusgang = ausgang;
    m_u8Tage = 3;
}

void CBoerse::CVarianzSpielausgang::NaechsterTag() {
    if (m_u8Tage != 0) --m_u8Tage;
    // The market reacts strongly on the day after the match, and less on the next.
    if (m_u8Tage == 2) {
        switch (m_eAusgang) {
        case Spielausgang::Sieg: m_iWert = Streuung(11, 15); return;
        case Spielausgang::Niederlage: m_iWert = Streuung(11, -25); return;
        case Spielausgang::Unentschieden: m_iWert = Streuung(31, -15); return;
        }
    } else if (m_u8Tage == 1) {
        switch (m_eAusgang) {
        case Spielausgang::Sieg: m_iWert = Streuung(11, 5); return;
        case Spielausgang::Niederlage: m_iWert = Streuung(11, -15); return;
        case Spielausgang::Unentschieden: m_iWert = Streuung(11, -5); return;
        }
    }
    m_iWert = 0;
}

// A savegame may bring the mood to the top of its range, where more transfers leave it.
void CBoerse::CVarianzTransfer::Ausloesen(bool kauf) { AddiereBegrenzt(m_iWert, kauf ? 30 : -30); }

void CBoerse::CVarianzTransfer::NaechsterTag() {
    if (m_iWert > 0) m_iWert = std::max(0, m_iWert - 2);
    if (m_iWert < 0) m_iWert = std::min(0, m_iWert + 2);
}

void CBoerse::CVarianzAusscheidung::Ausloesen() { m_iWert = static_cast<std::int32_t>(Zufallswert() & 3) - 8; }

// Worked out beyond 32 bits: a savegame may bring the value to the top of its range, which is positive and wears off.
void CBoerse::CVarianzAusscheidung::NaechsterTag() {
    m_iWert = static_cast<std::int32_t>(std::min<std::int64_t>(0, std::int64_t{m_iWert} + 2));
}

// A listing

CBoerse::CBoerse(std::int32_t vereinId) : m_iVereinId(vereinId) {
    for (std::size_t n = 0; n < m_avKurse.size(); ++n) m_avKurse[n].assign(VERLAUF_LAENGE[n], 0.0f);
}

std::uint8_t CBoerse::GetVerkaeuflicheAnteile() const {
    return static_cast<std::uint8_t>(m_u8Anteile > MINDESTANTEILE ? m_u8Anteile - MINDESTANTEILE : 0);
}

std::int64_t CBoerse::GetWertAnteile(std::uint8_t anzahl) const {
    return static_cast<std::int64_t>(GetGesamtwert() / 100 * anzahl);
}

const std::vector<float>& CBoerse::GetKursverlauf(Kursverlauf verlauf) const {
    const auto n = static_cast<std::size_t>(Zahl(verlauf));
    return m_avKurse[n < m_avKurse.size() ? n : Zahl(Kursverlauf::Tage)];
}

float CBoerse::GetAktuellerKurs() const {
    const std::vector<float>& tage = m_avKurse[Zahl(Kursverlauf::Tage)];
    return tage.empty() ? -1.0f : tage.back();
}

bool CBoerse::UnterschreitetMindestanteil(std::int32_t anzahl) const {
    // Counted in 64 bits: a front end may ask about any count, and 100 less the smallest one is no small number.
    return std::int64_t{m_u8Anteile} - anzahl < MINDESTANTEILE;
}

std::uint64_t CBoerse::BerechneKaderwert() const {
    const CVerein* verein = Finde<CVerein>(m_iVereinId);
    if (!verein) return 0;
    return Marktwerte(Finde<CKader>(verein->GetProfisId())) + Marktwerte(Finde<CKader>(verein->GetAmateureId()));
}

std::uint64_t CBoerse::BerechneGelaendewert() const {
    const CVerein* verein = Finde<CVerein>(m_iVereinId);
    if (!verein) return 0;
    std::uint64_t wert = 0;
    if (const CVereinsgelaende* gelaende = GetVereinsgelaende(verein)) wert += gelaende->GetConstructionValue();
    if (const CStadion* stadion = Finde<CStadion>(verein->GetStadionId()))
        wert += stadion->GetGelaende().GetConstructionValue();
    return wert;
}

std::uint64_t CBoerse::BerechneStadionwert() const {
    const CVerein* verein = Finde<CVerein>(m_iVereinId);
    const CStadion* stadion = verein ? Finde<CStadion>(verein->GetStadionId()) : nullptr;
    if (!stadion) return 0;
    const auto plaetze = [stadion](PlatzKategorie kategorie) {
        return static_cast<std::uint64_t>(stadion->GetKategorieKapazitaet(kategorie, -1, false));
    };
    return 2000 * plaetze(PlatzKategorie::SitzUeberdacht) + 1200 * plaetze(PlatzKategorie::StehUeberdacht) +
           1000 * plaetze(PlatzKategorie::SitzOffen) + 1200 * plaetze(PlatzKategorie::StehOffen);
}

std::uint32_t CBoerse::BerechneLigawert() const {
    const CTeam* team = Profis(Finde<CVerein>(m_iVereinId));
    const CLiga* liga = team ? team->GetLigaObjekt() : nullptr;
    if (!liga) return 0;
    const double n = liga->GetAnzahlSpieltage(false);
    if (n == 0) return 0;
    const double start = static_cast<std::int8_t>(team->GetPlatzVorsaison()) + 1;
    int platz = 0;
    liga->GetPlatzierungTeam(team->GetId(), &platz);
    const double aktuell = platz + 1;
    const double gespielt = liga->GetAktuellerSpieltag() + 1;
    // The weight moves from the place the team started from to where it stands now.
    const double x = ((n - gespielt) * start + gespielt * aktuell) / n;
    return ZuInt<std::uint32_t>(100000000.0 / std::sqrt(1 + x * x * x * x * 0.5));
}

std::uint32_t CBoerse::BerechneSportwert() const {
    const CVerein* verein = Finde<CVerein>(m_iVereinId);
    const CLand* land = verein ? Finde<CLand>(verein->GetLandId()) : nullptr;
    if (!land) return 0;
    double faktor = 1.0;
    switch (land->GetLigaKlasse()) {
    case 1: faktor = 0.1; break;
    case 2: faktor = 0.2; break;
    case 3: faktor = 0.4; break;
    default: break;
    }
    return ZuInt<std::uint32_t>(BerechneLigawert() * faktor);
}

std::uint64_t CBoerse::GetGesamtwert() const {
    // Summed in 64 bits: two squads of dear players, a ground of several costly facilities or the largest stadium
    // each pass what 32 bits hold.
    return BerechneKaderwert() + BerechneGelaendewert() + BerechneStadionwert() + BerechneSportwert();
}

void CBoerse::Notiere(Kursverlauf verlauf, float kurs) {
    std::vector<float>& kurse = m_avKurse[Zahl(verlauf)];
    if (!kurse.empty()) kurse.erase(kurse.begin());
    kurse.push_back(kurs);
}

float Kurs(std::uint32_t wert, std::int32_t varianz) {
    // Worked out exactly and rounded at each step as the x87 unit does with 64 binary digits, so that the price is
    // the same on every machine, whatever width its compiler gives a long double. The value times the variance is
    // a whole number below 2^63, which 64 digits hold exactly.
    if (wert == 0) return 0.0f;
    const SGleitzahl aufschlag = SGleitzahl(std::int64_t{wert} * varianz) * 0.001f;
    return ((SGleitzahl(wert) + aufschlag) * 0.0000001f).AlsFloat();
}

void CBoerse::BerechneKurs() {
    // A savegame may bring each mood to an end of its range: their sum stops at the end it passes.
    const auto varianz =
        Begrenzt<std::int32_t>(std::int64_t{m_VarianzRandom.GetWert()} + m_VarianzSpielausgang.GetWert() +
                               m_VarianzTransfer.GetWert() + m_VarianzAusscheidung.GetWert());
    // The price is worked out from a 32-bit value: a club worth more is priced as one worth the most it holds.
    const auto wert = static_cast<std::uint32_t>(std::min<std::uint64_t>(GetGesamtwert(), UINT32_MAX));
    Notiere(Kursverlauf::Tage, Kurs(wert, varianz));
    const CDatum& heute = Heute();
    if (heute.GetTag() == heute.TageImMonat()) {
        Notiere(Kursverlauf::Monate, m_avKurse[Zahl(Kursverlauf::Tage)].back());
        if (heute.GetMonat() == 12) Notiere(Kursverlauf::Jahre, m_avKurse[Zahl(Kursverlauf::Monate)].back());
    }
    MarkChanged();
}

void CBoerse::ErfassePokalrunden() {
    const CTeam* team = Profis(Finde<CVerein>(m_iVereinId));
    if (!team || team->GetId() == -1) return;
    const std::int32_t teamId = team->GetId();
    for (const CPokal* pokal : Verwaltung<CPokal>()) {
        const PokalTyp typ = pokal->GetTyp();
        if ((typ != PokalTyp::ChampionsLeague && typ != PokalTyp::UEFACup) || !pokal->GetTeilnehmer(teamId)) continue;
        const bool imFinale = pokal->GetTitelverteidiger() == teamId || pokal->GetVorjahresfinalist() == teamId;
        const auto runde =
            static_cast<std::uint8_t>(imFinale ? pokal->GetAktuelleRunde() : pokal->GetAusscheidungsrunde(teamId));
        auto eintrag = std::find_if(g_Pokalfortschritt.begin(), g_Pokalfortschritt.end(),
                                    [teamId](const SPokalfortschritt& f) { return f.m_iTeamId == teamId; });
        if (eintrag == g_Pokalfortschritt.end()) {
            g_Pokalfortschritt.push_back({teamId, 255, 255});
            eintrag = g_Pokalfortschritt.end() - 1;
        }
        (typ == PokalTyp::ChampionsLeague ? eintrag->m_u8ChampionsLeague : eintrag->m_u8UefaCup) = runde;
    }
    MarkChanged();
}

VerkaufsErgebnis CBoerse::VerkaufeAnteile(std::int32_t anzahl) {
    CVerein* verein = Finde<CVerein>(m_iVereinId);
    if (anzahl <= 0 || !verein) return VerkaufsErgebnis::Ungueltig;
    if (m_u8Anteile - anzahl < MINDESTANTEILE) return VerkaufsErgebnis::MehrheitInGefahr;
    // Without books there is nowhere for the money to go, so nothing is sold.
    CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(verein);
    if (!teile) return VerkaufsErgebnis::Ungueltig;
    CUser* user = verein->IstComputer() ? nullptr : verein->GetUserObjekt();
    if (user && m_u8Anteile == ALLE_ANTEILE)
        user->Plane<CEreignisBoersengangBudgetaufstockung>(Heute() + 5, m_iVereinId);
    const std::int64_t erloes = GetWertAnteile(static_cast<std::uint8_t>(anzahl));
    m_u8Anteile = static_cast<std::uint8_t>(m_u8Anteile - anzahl);
    MarkChanged();
    teile->GetFinanzen().Buche(FinanzbuchTyp::FB_IST, GFTKategorie::GFT_SONSTIGES_BOERSENGANG, -1, erloes);
    BerechneKurs();
    GetSignal()->SendeSignal(Signal::Vereinsgeld);
    return VerkaufsErgebnis::Verkauft;
}

void CBoerse::Entfernen() {
    // The listing goes with its entry: nothing may use it afterwards.
    const auto eintrag = std::find_if(g_Markt.begin(), g_Markt.end(),
                                      [this](const std::unique_ptr<CBoerse>& boerse) { return boerse.get() == this; });
    if (eintrag == g_Markt.end()) return;
    g_vMarktVereine.erase(g_vMarktVereine.begin() + (eintrag - g_Markt.begin()));
    g_Markt.erase(eintrag);
}

template <class Archiv>
void CBoerse::Felder(Archiv& a) {
    a(m_iVereinId, m_u8Anteile);
    for (std::vector<float>& kurse : m_avKurse) {
        for (float& kurs : kurse) a(kurs);
    }
    a(m_VarianzRandom, m_VarianzSpielausgang, m_VarianzTransfer, m_VarianzAusscheidung);
    // A club holds from the controlling minimum up to all of its shares: a listing holding more would sell more of
    // the club than there is.
    if constexpr (Archiv::LIEST) a.Pruefe(m_u8Anteile >= MINDESTANTEILE && m_u8Anteile <= ALLE_ANTEILE);
}

void CBoerse::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CBoerse::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    for (std::size_t i = 0; i < g_Markt.size(); ++i)
        if (g_Markt[i].get() == this) g_vMarktVereine[i] = m_iVereinId;
}

// The market

CBoerse* CBoerse::Boersengang(std::int32_t vereinId) {
    if (FindByVerein(vereinId)) return nullptr;
    CBoerse* boerse = g_Markt.emplace_back(std::make_unique<CBoerse>(vereinId)).get();
    g_vMarktVereine.push_back(vereinId);
    boerse->BerechneKurs();
    boerse->MarkChanged();
    return boerse;
}

CBoerse* CBoerse::FindByVerein(std::int32_t vereinId) {
    const auto platz = std::find(g_vMarktVereine.begin(), g_vMarktVereine.end(), vereinId);
    return platz == g_vMarktVereine.end() ? nullptr
                                          : g_Markt[static_cast<std::size_t>(platz - g_vMarktVereine.begin())].get();
}

void CBoerse::Handelstag() {
    std::vector<CBoerse*> markt;
    for (const std::unique_ptr<CBoerse>& boerse : g_Markt) markt.push_back(boerse.get());
    for (CBoerse* boerse : markt) {
        boerse->ErfassePokalrunden();
        boerse->m_VarianzRandom.NaechsterTag();
        boerse->m_VarianzSpielausgang.NaechsterTag();
        boerse->m_VarianzTransfer.NaechsterTag();
        boerse->m_VarianzAusscheidung.NaechsterTag();
        boerse->BerechneKurs();
    }
}

void CBoerse::SaveAlle(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    a.Anzahl(g_Markt.size());
    for (const std::unique_ptr<CBoerse>& boerse : g_Markt) boerse->Save(spielstand);
    a(g_Pokalfortschritt);
}

void CBoerse::LoadAlle(CSpielstand* spielstand) {
    ClearAlle();
    CLeser a(spielstand);
    for (std::size_t n = a.Anzahl(0, 1 + 4 + 4 * 42 + 21); n > 0 && a.Ok(); --n) {
        auto boerse = std::make_unique<CBoerse>();
        boerse->Load(spielstand);
        // A club is listed once: a second listing would stay listed when the club leaves the market. A listing is a
        // club's of the world, whose shares it prices and sells: one of no club stood at no price and sold nothing.
        a.Pruefe(!FindByVerein(boerse->m_iVereinId) && PerId<CVerein>(boerse->m_iVereinId));
        if (!a.Ok()) continue;
        g_vMarktVereine.push_back(boerse->m_iVereinId);
        g_Markt.push_back(std::move(boerse));
    }
    a(g_Pokalfortschritt);
}

void CBoerse::ClearAlle() {
    g_Markt.clear();
    g_vMarktVereine.clear();
    g_Pokalfortschritt.clear();
}

} // namespace NSpielkern_dll
