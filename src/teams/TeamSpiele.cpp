// A team's matches: the next and the last, what can be expected of one, and the friendlies.

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "events/EreignisSpielberechnung.h"
#include "events/SpieltagEreignisse.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/Ziehungen.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "match/SpielberechnungLogik.h"
#include "match/Spielbericht.h"
#include "people/NaechsteSpieleMerker.h"
#include "people/Spieler.h"
#include "platform/System.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

/// In thousands, by the league ranks of the team that asks and of its opponent.
constexpr std::array<std::array<int, 8>, 6> g_aiFreundschaftsspielGage{{
    {250, 200, 50, 25, 20, 15, 5, 5},
    {200, 50, 35, 20, 15, 8, 5, 5},
    {50, 35, 20, 15, 25, 5, 5, 5},
    {35, 20, 15, 8, 5, 5, 5, 5},
    {25, 15, 10, 8, 5, 5, 5, 5},
    {15, 10, 8, 5, 5, 5, 5, 5},
}};

struct SGegnerwunsch {
    enum Ort {
        Auswaerts,
        Zuhause,
        Gelost
    };
    int bisProzent;
    std::array<Gegnerklasse, 4> klasse; ///< By the own league level.
    Ort ort;
};
constexpr auto kGegnerwuensche = [] {
    using enum Gegnerklasse;
    return std::to_array<SGegnerwunsch>({
        {25, {ErsteLiga, ZweiteLiga, DritteLiga, VierteLiga}, SGegnerwunsch::Gelost},
        {35, {AuslandErsteLiga, AuslandUnterklassig, AuslandUnterklassig, AuslandUnterklassig}, SGegnerwunsch::Gelost},
        {60, {ErsteLiga, ErsteLiga, ZweiteLiga, DritteLiga}, SGegnerwunsch::Zuhause},
        {80, {ZweiteLiga, DritteLiga, VierteLiga, OhneLiga}, SGegnerwunsch::Auswaerts},
        {100, {DritteLiga, VierteLiga, OhneLiga, OhneLiga}, SGegnerwunsch::Auswaerts},
    });
}();

/// What a league's calendar says of a day.
enum Tagesart : int {
    kSpielfrei = 0,
    kPokaltag = 1,
    kEuropapokaltag = 2,
    kLigaspieltag = 3,
    kGesperrt = 4,
    kLetzteFreieArt = 7
};

int LandesKlasse(const CTeam& team) { return team.GetLand() ? team.GetLand()->GetLigaKlasse() : 0; }

int HeimstadionVon(const CTeam* team) {
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    return verein ? verein->GetStadionIdFuer(!team->IstAmateurteam()) : -1;
}

SpielKlasse KlasseVon(const CPokal* pokal) {
    return !pokal || pokal->GetLandId() == -1 ? SpielKlasse::InternationalerPokal : SpielKlasse::NationalerPokal;
}

void BeschreibeHeutigesSpiel(const CSpielbericht& bericht, int teamId, SNaechstesSpiel& spiel, bool mitSpielort) {
    spiel.m_Datum = Heute();
    spiel.m_iGegnerId = bericht.GetGegnerId(teamId);
    spiel.m_eArt = bericht.GetArt();
    spiel.m_iWettbewerbId = bericht.GetWettbewerbId();
    // The home side is told by both clubs' grounds.
    if (mitSpielort) {
        spiel.m_iStadionId = bericht.GetStadionId();
        spiel.m_eOrt = static_cast<Spielort>(bericht.GetHeimstatus(teamId));
    }
    if (spiel.m_eArt == SpielTyp::Freundschaft) {
        spiel.m_eKlasse = SpielKlasse::Freundschaftsspiel;
    } else if (spiel.m_eArt == SpielTyp::Liga) {
        const CLiga* liga = bericht.GetLigaObjekt();
        spiel.m_eKlasse = SpielKlasse::Liga;
        // Finding the team's place sorts the league's table, so it is read whether or not the code is.
        spiel.m_u8Platzierungscode =
            static_cast<std::uint8_t>(liga ? liga->GetPlatzierungsArtTeam(teamId) : TabellenArt::Haupt);
    } else if (spiel.m_eArt == SpielTyp::Pokal) {
        spiel.m_eKlasse = KlasseVon(bericht.GetPokalObjekt());
    }
}

/// How many teams answer a request. The day and the kind of opponent decide, so asking again gains nothing.
int LoseInteressenten(const SFreundschaftsspielAnfrage& anfrage) {
    if (anfrage.IstHeimspiel()) {
        NPlattform::srand(anfrage.m_Datum.GetJulianisch());
        return (NPlattform::rand() % 100 & 3) + 1;
    }
    NPlattform::srand(anfrage.m_Datum.GetJulianisch() + static_cast<std::uint32_t>(anfrage.m_eKlasse) + 1);
    const int los = NPlattform::rand() % 100;
    switch (anfrage.m_eKlasse) {
        using enum Gegnerklasse;
    case Topteam: return los < 20 ? 1 : 0;
    case ErsteLiga: return los < 50 ? 1 : 0;
    case AuslandErsteLiga: return los < 50 ? 1 : 2;
    case ZweiteLiga:
    case DritteLiga:
    case VierteLiga:
    case OhneLiga:
    case AuslandUnterklassig: return los < 50 ? 2 : 3;
    default: return 0;
    }
}

bool GehoertZurKlasse(const CTeam& team, Gegnerklasse klasse, int eigenesLand) {
    const int stufe = team.GetLigaStufe();
    const auto inland = [&] { return team.GetLandId() == eigenesLand; };
    switch (klasse) {
        using enum Gegnerklasse;
    case Topteam: return stufe == 0 && team.IstTopteam() && LandesKlasse(team) == 4;
    case ErsteLiga: return stufe == 0 && !team.IstTopteam() && inland();
    case ZweiteLiga: return stufe == 1 && inland();
    case DritteLiga: return stufe == 2 && inland();
    case VierteLiga: return stufe == 3 && inland();
    case OhneLiga: return !team.GetLigaObjekt() && inland();
    case AuslandErsteLiga: return stufe == 0 && !inland();
    case AuslandUnterklassig: return stufe > 0 && !inland();
    case Mitspieler: return inland() && team.GetManager() && !team.IstAmateurteam();
    }
    return false;
}

bool IstVerabredetMit(const CTeam& team, int gegnerId) {
    const std::vector<SSpielTermin>& termine = team.GetFreundschaftsspiele();
    return std::any_of(termine.begin(), termine.end(),
                       [&](const SSpielTermin& t) { return t.m_iHeimId == gegnerId || t.m_iGastId == gegnerId; });
}

/// A human manager is not pestered with requests without end.
bool HatGenugAnfragen(const CTeam& team) {
    const CUser* user = team.GetTeamTyp() == TeamTyp::UserProfis ? team.GetManager() : nullptr;
    return user && (user->m_u8ZaehlerWoche >= 3 || user->m_u8ZaehlerMonat >= 6);
}

CTermine* KalenderVon(const CTeam& team) {
    const CUser* user = team.GetTeamTyp() == TeamTyp::UserProfis ? team.GetManager() : nullptr;
    return user ? user->GetTermineObjekt() : nullptr;
}

int BewertePokalspiel(const CTeam& team, const CTeam& gegner, const CSpielbericht& spiel, int& auswaertsTore,
                      int& erlaubteGegentore) {
    const CPokal* pokal = Finde<CPokal>(spiel.GetWettbewerbId());
    const bool heim = spiel.GetTeam1Id() == team.GetId();
    // A group match is judged like a league match: by the two leagues.
    if (!pokal || pokal->IstGruppenphase())
        return team.GetLigaObjekt() && gegner.GetLigaObjekt() && team.GetLigaStufe() < gegner.GetLigaStufe() + 2;
    if (!pokal->IstRueckspiel()) {
        const bool favorit = team.GetLandId() != gegner.GetLandId() ? LandesKlasse(gegner) > LandesKlasse(team)
                                                                    : gegner.GetLigaRang() > team.GetLigaRang();
        return favorit + heim;
    }
    const CSpielbericht* hinspiel = pokal->GetHinspiel(team.GetId(), gegner.GetId());
    if (!hinspiel) return 1;
    const int tore = hinspiel->GetTore(team.GetId());
    const int sieger = hinspiel->GetSiegerId();
    if (heim)
        erlaubteGegentore = sieger == gegner.GetId() ? tore : tore - 1;
    else
        auswaertsTore = tore + (sieger == gegner.GetId() ? 2 : sieger == -1 ? 1 : 0);
    return hinspiel->GetTore(gegner.GetId()) - tore;
}

} // namespace

CSpielbericht* CTeam::FindAktuellesSpiel() const { return GetLogik()->FindeAktuellesSpiel(GetId()); }

bool CTeam::SpieltGeradeFuerUns(int spielerId) const {
    const CSpielberechnungLogik* const engine = CEreignisSpielberechnung::LaufendesLivespiel(GetId());
    return engine && engine->SpieltFuer(spielerId, GetId());
}

ISpielbericht* CTeam::GetAktuellesSpiel() const { return FindAktuellesSpiel(); }

ISpielbericht* CTeam::GetLetztesSpiel() const { return GetSpielberichte().GetLetztesSpielAusser(-1, GetId()); }

ISpielbericht* CTeam::GetLetztesHeimspiel() const {
    if (!GetVereinObjekt()) return nullptr;
    CPackedData::Spiele spiele;
    GetSpielberichte().GetSpieleVonTeam(GetId(), spiele, true);
    const auto letztes =
        std::find_if(spiele.rbegin(), spiele.rend(), [&, stadion = HeimstadionVon(this)](const ISpielbericht* spiel) {
            return spiel->GetTeam1Id() == GetId() && spiel->GetStadionId() == stadion &&
                   spiel->GetArt() != SpielTyp::Freundschaft;
        });
    return letztes == spiele.rend() ? nullptr : *letztes;
}

void CTeam::GetFormTabelle(std::array<int, 6>& form, bool nurHeim) const {
    GetSpielberichte().GetFormTabelle(form.data(), GetId(), nurHeim, std::nullopt);
}

void CTeam::SetNaechstesLigaspiel(int gegnerId, int ligaId, bool heim, const CDatum& datum,
                                  std::uint8_t platzierungscode) {
    SNaechstesSpiel& spiel = m_stNaechstesSpiel;
    spiel.m_iGegnerId = gegnerId;
    spiel.m_iWettbewerbId = ligaId;
    spiel.m_eKlasse = gegnerId == -1 ? SpielKlasse::Keine : SpielKlasse::Liga;
    if (gegnerId != -1) {
        spiel.m_eArt = SpielTyp::Liga;
        spiel.m_Datum = datum;
        spiel.m_eOrt = heim ? Spielort::Heim : Spielort::Auswaerts;
        spiel.m_u8Platzierungscode = platzierungscode;
        spiel.m_iStadionId = HeimstadionVon(heim ? this : GetTeam(gegnerId));
    }
    MarkChanged(Feld::NaechstesSpiel);
    VergissNaechstesSpiel(GetId());
}

void CTeam::GetNaechstesSpiel(SNaechstesSpiel& spiel, bool ohneTermine) const {
    SucheNaechstesSpiel(spiel, ohneTermine, false, true);
}

void CTeam::SucheNaechstesSpiel(SNaechstesSpiel& spiel, bool ohneTermine, bool mitTeilnahmen, bool mitSpielort) const {
    const int id = GetId();
    if (const CSpielbericht* heutiges = FindAktuellesSpiel())
        return BeschreibeHeutigesSpiel(*heutiges, id, spiel, mitSpielort);

    spiel = m_stNaechstesSpiel.m_eKlasse != SpielKlasse::Keine ? m_stNaechstesSpiel : SNaechstesSpiel{};
    const auto istFrueher = [&](const CDatum& datum) {
        return spiel.m_eKlasse == SpielKlasse::Keine || datum < spiel.m_Datum;
    };

    for (const SSpielTermin& termin : m_vstTermine) {
        if (ohneTermine || !istFrueher(termin.m_Datum)) continue;
        const bool heim = termin.m_iHeimId == id;
        spiel.m_Datum = termin.m_Datum;
        spiel.m_eOrt = heim ? Spielort::Heim : Spielort::Auswaerts;
        spiel.m_iGegnerId = heim ? termin.m_iGastId : termin.m_iHeimId;
        if (mitSpielort && GetKaderKlasse() != KaderKlasse::Nationalteam)
            spiel.m_iStadionId = HeimstadionVon(GetTeam(termin.m_iHeimId));
        spiel.m_eKlasse = SpielKlasse::Freundschaftsspiel;
        spiel.m_eArt = SpielTyp::Freundschaft;
        spiel.m_iWettbewerbId = -1;
    }

    const auto frage = [&](const CPokal* pokal) {
        CDatum datum;
        if (!pokal->GetNaechsteRunde(datum, true)) return;
        if (pokal->IstSpieltag(Heute())) datum = Heute();
        if (!istFrueher(datum)) return;
        Spielort ort = spiel.m_eOrt;
        int stadion = spiel.m_iStadionId;
        const int gegner = pokal->GetNaechsterGegner(id, mitSpielort ? &ort : nullptr, mitSpielort ? &stadion : nullptr,
                                                     nullptr, &datum);
        if (gegner == -1) return;
        spiel.m_eOrt = ort;
        spiel.m_iStadionId = stadion;
        spiel.m_eKlasse = KlasseVon(pokal);
        spiel.m_eArt = SpielTyp::Pokal;
        spiel.m_Datum = datum;
        spiel.m_iGegnerId = gegner;
        spiel.m_iWettbewerbId = pokal->GetId();
    };
    // Every player's current strength asks this, so only the cups that can hold the team are searched, and on the
    // game's own thread only those that list it.
    bool viele = true;
    if (mitTeilnahmen) {
        for (const CPokal* pokal : PokaleMitTeilnahme(viele)) frage(pokal);
    }
    if (!viele) return;
    for (const CPokal* pokal : CPokal::GetPokaleFuer(GetKaderKlasse() == KaderKlasse::Nationalteam, GetLandId()))
        if (pokal->IstTeilnehmer(id)) frage(pokal);
}

std::span<const CPokal* const> CTeam::PokaleMitTeilnahme(bool& viele) const {
    const std::uint64_t stand = CPokal::GetTeilnahmeStand();
    const bool nationalteam = GetKaderKlasse() == KaderKlasse::Nationalteam;
    const int landId = GetLandId();
    SPokalTeilnahmen& t = m_Teilnahmen;
    if (t.u64Stand != stand || t.iLandId != landId || t.bNationalteam != nationalteam) {
        t = {stand, landId, nationalteam, 0, {}};
        for (const CPokal* pokal : CPokal::GetPokaleFuer(nationalteam, landId)) {
            if (!pokal->IstTeilnehmer(GetId())) continue;
            if (t.u8Anzahl == t.pokale.size()) {
                t.u8Anzahl = SPokalTeilnahmen::kViele;
                break;
            }
            t.pokale[t.u8Anzahl++] = pokal;
        }
    }
    viele = t.u8Anzahl == SPokalTeilnahmen::kViele;
    return viele ? std::span<const CPokal* const>{} : std::span<const CPokal* const>(t.pokale.data(), t.u8Anzahl);
}

ITeam* CTeam::GetNaechsterGegner(SNaechstesSpiel& spiel, bool ohneTermine) const {
    GetNaechstesSpiel(spiel, ohneTermine);
    return GegnerNachSaison(spiel);
}

bool CTeam::IstAufstellbarFuer(const CSpieler& spieler, const SNaechstesSpiel& naechstes) const {
    if (naechstes.m_iGegnerId != -1)
        return spieler.IstEinsatzbereit(naechstes.m_iWettbewerbId, naechstes.m_eArt, Zahl(GetKaderKlasse()));
    return !spieler.IstVerletzt() && spieler.PruefeAnwesenheit(Anwesenheit::Verfuegbar);
}

void CTeam::GetNaechstesSpielFuerErfahrung(SNaechstesSpiel& spiel) const {
    SucheNaechstesSpiel(spiel, false, true, false);
    LeereNachSaison(spiel);
}

void CTeam::LeereNachSaison(SNaechstesSpiel& spiel) {
    const CLiga* liga = spiel.m_eArt == SpielTyp::Liga ? Finde<CLiga>(spiel.m_iWettbewerbId) : nullptr;
    if (liga && liga->IstSaisonBeendet()) spiel = {};
}

ITeam* CTeam::GegnerNachSaison(SNaechstesSpiel& spiel) {
    LeereNachSaison(spiel);
    return GetTeam(spiel.m_iGegnerId);
}

void CTeam::GetTermine(std::vector<SSpielTermin>& termine) const {
    if (const CLiga* liga = GetLigaObjekt()) liga->GetTermineFuerTeam(GetId(), termine);
    CPokal::AktualisiereTeamTermine(GetId(), termine);
    termine.insert(termine.end(), m_vstTermine.begin(), m_vstTermine.end());
    std::stable_sort(termine.begin(), termine.end(), [](const SSpielTermin& a, const SSpielTermin& b) {
        return a.m_Datum.GetJulianisch() < b.m_Datum.GetJulianisch();
    });
}

int CTeam::BewerteAusgangslage(const CSpielbericht* spiel, int& auswaertsTore, int& erlaubteGegentore) const {
    auswaertsTore = erlaubteGegentore = 0;
    const CTeam* gegner =
        spiel ? GetTeam(spiel->GetTeam1Id() == GetId() ? spiel->GetTeam2Id() : spiel->GetTeam1Id()) : nullptr;
    if (!gegner) return 0;
    if (spiel->GetArt() == SpielTyp::Liga) return BewerteLigaspiel(spiel);
    if (spiel->GetArt() == SpielTyp::Pokal)
        return BewertePokalspiel(*this, *gegner, *spiel, auswaertsTore, erlaubteGegentore);
    const auto stufe = [](const CTeam& team) { return team.GetLigaObjekt() ? team.GetLigaStufe() : 3; };
    return std::clamp(stufe(*gegner) - stufe(*this) + 1, 0, 3);
}

int CTeam::BewerteLigaspiel(const CSpielbericht* spiel) const {
    const bool heim = spiel->GetTeam1Id() == GetId();
    const auto staerke = [](const CTeam* team) -> double {
        return team && team->GetKaderstaerke() != 0.0f ? team->GetKaderstaerke() : 1.0f;
    };
    const double eigene = staerke(this) * (heim ? 1.15f : 1.0f);
    const double andere = staerke(heim ? spiel->GetTeam2() : spiel->GetTeam1());
    if (1.1f * andere < eigene) return 2;
    if (1.1f * eigene >= andere) return 1;

    // With something at stake in the last matches, even the outsider must win.
    const CLiga* liga = Finde<CLiga>(spiel->GetWettbewerbId());
    if (!liga || liga->GetAnzahlSpieltage(false) - liga->GetAktuellerSpieltag() > 5) return 0;
    return IstEinsVon(PlatzStatus::Offen, liga->PruefeAbstieg(GetId()), liga->PruefeAufstieg(GetId()),
                      liga->PruefeMeisterschaft(GetId()));
}

void CTeam::ZaehleMoeglicheEinsaetze() {
    for (CSpieler* spieler : GefundeneSpieler()) spieler->ErhoeheMoeglicheEinsaetze();
}

bool CTeam::GetTermin(int index, SSpielTermin& termin) const {
    if (index < 0 || index >= GetAnzahlTermine()) return false;
    termin = m_vstTermine[index];
    return true;
}

CDatum CTeam::GetTerminDatum(int index) const {
    SSpielTermin termin;
    GetTermin(index, termin);
    return termin.m_Datum;
}

void CTeam::NummeriereUm(const CSerialTabelle& tabelle) {
    // Only a friendly's fixture keeps the serial of its event.
    for (SSpielTermin& termin : m_vstTermine)
        if (termin.m_eArt == SpielTyp::Freundschaft)
            termin.m_iEreignisSerial = tabelle.Neu(termin.m_iEreignisSerial, 0);
    MarkChanged();
}

void CTeam::AddTermin(const SSpielTermin& termin) {
    m_vstTermine.push_back(termin);
    MarkChanged();
    VergissNaechstesSpiel(GetId());
    CTermine* kalender = KalenderVon(*this);
    if (!kalender) return;
    const CDatum datum = termin.m_Datum;
    for (int teil = STerminPosition::kMorgen; teil <= STerminPosition::kAbend; ++teil)
        kalender->StreicheTermin({datum, teil});
    kalender->BucheTermin({datum, STerminPosition::kMorgen}, TerminArt::Freundschaftsspiel);
}

void CTeam::EntferneTermin(std::uint32_t julianisch) {
    const auto termin = std::find_if(m_vstTermine.begin(), m_vstTermine.end(),
                                     [&](const SSpielTermin& t) { return t.m_Datum.GetJulianisch() == julianisch; });
    if (termin == m_vstTermine.end()) return;
    m_vstTermine.erase(termin);
    MarkChanged();
    VergissNaechstesSpiel(GetId());
}

bool CTeam::IstTerminFrei(const CDatum& datum, STerminArtMerker* merker) const {
    const CLiga* eigene = GetLigaObjekt();
    // A team without a league goes by the calendar of its country's first one.
    const CLand* land = eigene ? nullptr : GetLand();
    const CLiga* liga = eigene ? eigene : land && !land->GetLigen().empty() ? land->GetLigen().front() : nullptr;
    const auto artDesTages = [&datum](const CLiga* l) {
        return l && l->LaeuftSaison() ? l->GetTerminArt(datum) : kSpielfrei;
    };
    int art = 0;
    if (!merker) {
        art = artDesTages(liga);
    } else {
        if (!liga || merker->liga != liga) *merker = {liga, artDesTages(liga)};
        art = merker->art;
    }
    if (IstEinsVon(art, kPokaltag, kEuropapokaltag)) {
        for (const CPokal* pokal : Verwaltung<CPokal>()) {
            if (pokal->IstSpieltag(datum) && pokal->NimmtTeil(datum, const_cast<CTeam*>(this))) return false;
        }
    } else if ((art == kLigaspieltag && eigene) || art == kGesperrt || art < 0 || art > kLetzteFreieArt) {
        return false;
    }
    return std::none_of(m_vstTermine.begin(), m_vstTermine.end(),
                        [&](const SSpielTermin& t) { return t.m_Datum - datum == 0; });
}

namespace {

template <class Kader>
void SammleFreundschaftsspielGegner(Kader&& kaders, const CTeam& suchender, const SFreundschaftsspielAnfrage& anfrage,
                                    std::vector<const CTeam*>& moegliche) {
    const int landId = suchender.GetLandId();
    for (CKader* kader : kaders) {
        if (kader->GetKaderKlasse() != suchender.GetKaderKlasse() || kader->GetVereinId() == suchender.GetVereinId())
            continue;
        const CTeam& team = *CTeam::Aus(kader);
        if (team.GetAnzahlTermine() > 3 || !GehoertZurKlasse(team, anfrage.m_eKlasse, landId)) continue;
        if (team.GetLigaObjekt() && !team.GetLigaObjekt()->LaeuftSaison()) continue;
        if (anfrage.m_eKlasse != Gegnerklasse::Mitspieler && IstVerabredetMit(team, suchender.GetId())) continue;
        moegliche.push_back(&team);
    }
}

/// Whether only teams of the seeker's own country can be of that class.
bool NurInland(Gegnerklasse klasse) {
    using enum Gegnerklasse;
    return IstEinsVon(klasse, ErsteLiga, ZweiteLiga, DritteLiga, VierteLiga, OhneLiga, Mitspieler);
}

/// The squads of the world's clubs, in the registry's order: all of them, and by country. Every friendly request of
/// July and January walked every squad of the world, youth squads and national teams among them, for the few that
/// can be asked. Built again whenever a squad has been added or removed since (the registry's count of changes): a
/// club's country and a squad's type are set when the world is made.
struct SVereinsKader {
    std::uint64_t stand = 0;
    bool gebaut = false;
    std::vector<CKader*> alle;
    std::unordered_map<int, std::vector<CKader*>> nachLand;
};

const SVereinsKader& VereinsKader() {
    // Per thread, as the registries' other readers off the game's thread must not share it; on the heap, so that the
    // library's static thread storage holds a pointer, not the index.
    thread_local std::unique_ptr<SVereinsKader> eigener;
    if (!eigener) eigener = std::make_unique<SVereinsKader>();
    SVereinsKader& index = *eigener;
    const std::uint64_t stand = Verwaltung<CKader>().GetStand();
    if (!index.gebaut || index.stand != stand) {
        index.alle.clear();
        index.nachLand.clear();
        for (CKader* kader : Verwaltung<CKader>()) {
            // By its club's country, as a team's own: not every squad is a team.
            const CVerein* verein = kader->GetVereinObjekt();
            const int land = verein ? verein->GetLandId() : -1;
            if (land >= 0) index.nachLand[land].push_back(kader);
            if (kader->GetKaderKlasse() == KaderKlasse::Vereinsteam) index.alle.push_back(kader);
        }
        index.stand = stand;
        index.gebaut = true;
    }
    return index;
}

const std::vector<CKader*>* KaderDesLandes(int landId) {
    const SVereinsKader& index = VereinsKader();
    const auto eintrag = index.nachLand.find(landId);
    return eintrag == index.nachLand.end() ? nullptr : &eintrag->second;
}

/// The teams of the world that could take the request on a free day, in ID order: every test but the day's.
std::vector<const CTeam*> MoeglicheFreundschaftsspielGegner(const CTeam& suchender,
                                                            const SFreundschaftsspielAnfrage& anfrage) {
    std::vector<const CTeam*> moegliche;
    const int landId = suchender.GetLandId();
    // Only the country's own squads can pass the class's test; a seeker without a country asks them all.
    if (landId >= 0 && NurInland(anfrage.m_eKlasse)) {
        const std::vector<CKader*>* eigene = KaderDesLandes(landId);
        if (!eigene) return moegliche;
        SammleFreundschaftsspielGegner(*eigene, suchender, anfrage, moegliche);
    } else if (suchender.GetKaderKlasse() == KaderKlasse::Vereinsteam) {
        // Only a squad of its own type can pass: a club's team asks the clubs' teams.
        SammleFreundschaftsspielGegner(VereinsKader().alle, suchender, anfrage, moegliche);
    } else {
        SammleFreundschaftsspielGegner(Verwaltung<CKader>(), suchender, anfrage, moegliche);
    }
    return moegliche;
}

/// Draws the request's opponents among those free on its day. `moegliche` is filled at the first draw and kept for
/// the request's other days.
void WaehleFreundschaftsspielGegner(const CTeam& suchender, SFreundschaftsspielAnfrage& anfrage,
                                    std::vector<int>& gegner, std::optional<std::vector<const CTeam*>>& moegliche) {
    gegner.clear();
    int gesucht = LoseInteressenten(anfrage);
    if (gesucht == 0) return;

    if (!moegliche) moegliche = MoeglicheFreundschaftsspielGegner(suchender, anfrage);
    std::vector<const CTeam*> kandidaten;
    // The teams of one league follow one another.
    CTeam::STerminArtMerker merker;
    for (const CTeam* team : *moegliche)
        if (team->IstTerminFrei(anfrage.m_Datum, &merker)) kandidaten.push_back(team);

    anfrage.m_iGage = 0;
    for (; gesucht > 0 && !kandidaten.empty(); --gesucht) {
        const auto stelle = kandidaten.begin() + NPlattform::rand() % std::ssize(kandidaten);
        const CTeam& team = **stelle;
        kandidaten.erase(stelle);
        if (HatGenugAnfragen(team)) continue;
        gegner.push_back(team.GetId());
        anfrage.m_iGage = CTeam::GetFreundschaftsspielGage(team.GetLigaRang(), suchender.GetLigaRang());
    }
}

} // namespace

bool CTeam::SucheFreundschaftsspiel(const CDatum& datum, SFreundschaftsspielAnfrage& anfrage,
                                    std::vector<int>& gegner) const {
    constexpr int kAnstoss = 18;
    anfrage.m_iGage = 0;
    if (m_u8TeamTyp == TeamTyp::UserProfis) return false;
    const int los = Zufall(100);
    anfrage.m_eKlasse = Gegnerklasse::ErsteLiga;
    if (!GetLigaObjekt()) return false;

    const SGegnerwunsch& wunsch = *std::find_if(kGegnerwuensche.begin(), kGegnerwuensche.end(),
                                                [&](const SGegnerwunsch& w) { return los < w.bisProzent; });
    anfrage.m_eKlasse = wunsch.klasse[std::clamp(GetLigaStufe(), 0, 3)];
    anfrage.m_u8Flags = static_cast<std::uint8_t>(
        wunsch.ort == SGegnerwunsch::Gelost ? Zufall(2) : wunsch.ort == SGegnerwunsch::Zuhause);
    anfrage.m_iTeamId = GetId();

    // Nothing but the day changes from one date to the next, so the other tests are made once for all of them.
    std::optional<std::vector<const CTeam*>> moegliche;
    CDatum montag = datum + 6;
    montag.SetWochenanfang();
    for (int woche = 0; woche < 4; ++woche) {
        for (const int tag : {1, 3, 5}) {
            const CDatum termin = (montag + (7 * woche + tag)).MitOrdnung(kAnstoss);
            if (!IstTerminFrei(termin)) continue;
            anfrage.m_Datum = termin;
            WaehleFreundschaftsspielGegner(*this, anfrage, gegner, moegliche);
            if (!gegner.empty()) return true;
        }
    }
    return true;
}

void CTeam::SucheFreundschaftsspielGegner(SFreundschaftsspielAnfrage& anfrage, std::vector<int>& gegner) const {
    std::optional<std::vector<const CTeam*>> moegliche;
    WaehleFreundschaftsspielGegner(*this, anfrage, gegner, moegliche);
}

int CTeam::GetFreundschaftsspielGage(int gegnerRang, int rang) {
    return g_aiFreundschaftsspielGage[std::clamp(rang, 0, 5)][std::clamp(gegnerRang, 0, 7)] * 1000;
}

// A front end's list for a manager's friendly request: the lots of the opponents, and the C generator that they
// seed by the date, are given back, so that looking leaves the game's random numbers as they were.
void CTeam::GetFreundschaftsspielKandidaten(SFreundschaftsspielAnfrage& anfrage, std::vector<int>& teamIds) const {
    const CZiehungenZurueck ziehungen;
    std::vector<int> kandidaten;
    SucheFreundschaftsspielGegner(anfrage, kandidaten);
    if (anfrage.m_eKlasse != Gegnerklasse::Mitspieler) {
        for (const int spielId : GetSpielberichte().GetSpielIds(GetId())) {
            if (const CSpielbericht* spiel = Finde<CSpielbericht>(spielId))
                std::erase(kandidaten, spiel->GetGegnerId(GetId()));
        }
    }
    // The list begins with another team every week.
    for (std::size_t i = 1; i <= kandidaten.size(); ++i)
        teamIds.push_back(kandidaten[(Heute().GetKalenderwoche() + i) % kandidaten.size()]);
}

bool CTeam::BucheFreundschaftsspiel(SFreundschaftsspielAnfrage& anfrage) {
    const int heim = anfrage.IstHeimspiel() ? anfrage.m_iTeamId : anfrage.m_iGegnerId;
    const int gast = anfrage.IstHeimspiel() ? anfrage.m_iGegnerId : anfrage.m_iTeamId;
    anfrage.m_u32EreignisSerial = static_cast<std::uint32_t>(
        PlaneEreignis<CEreignisFreundschaftsspiel>(anfrage.m_Datum, heim, gast, anfrage.m_iGage));
    return true;
}

bool CTeam::StorniereFreundschaftsspiel(const CDatum& datum) {
    const auto termin = std::find_if(m_vstTermine.begin(), m_vstTermine.end(),
                                     [&](const SSpielTermin& t) { return t.m_Datum - datum == 0; });
    if (termin == m_vstTermine.end()) return false;
    const int serial = termin->m_iEreignisSerial;
    const CDatum tag = termin->m_Datum;
    CTermine* kalender = KalenderVon(*this);
    const STermin* eintrag = kalender ? kalender->FindTermin(tag, STerminPosition::kMorgen) : nullptr;
    if (eintrag && eintrag->m_iArt == TerminArt::Freundschaftsspiel) {
        for (int teil = STerminPosition::kMorgen; teil <= STerminPosition::kAbend; ++teil)
            kalender->StreicheTermin({tag, teil});
    }
    // The event takes the fixture out of both teams' lists as it goes. Only the friendly of this team on that day is
    // called off: a fixture whose serial names another event, as a savegame may hold, would call off that event
    // instead, another club's friendly or one that keeps the seasons going.
    CEreignisVerwaltung& ereignisse = GetLogik()->GetEreignisse();
    const auto diesesSpiel = [&](const CEreignisFreundschaftsspiel& spiel) {
        return spiel.GetSerial() == serial && spiel.GetDatum() - tag == 0 &&
               (spiel.GetHeimId() == GetId() || spiel.GetGastId() == GetId());
    };
    if (ereignisse.FindeVonTyp<CEreignisFreundschaftsspiel>(diesesSpiel)) ereignisse.EntferneEreignisMitSerial(serial);
    return true;
}
