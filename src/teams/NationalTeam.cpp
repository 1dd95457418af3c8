#include "teams/NationalTeam.h"

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "match/System.h"
#include "people/SpielerSperre.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Spielerordnung.h"
#include "world/Land.h"

namespace {

/// By team part. One candidate more than there are places is always found or made up.
constexpr std::array<std::size_t, kAnzahlMannschaftsteile> kKaderplaetze{3, 6, 8, 5};
constexpr int kGrossesStadion = 30000;
/// How many players ahead of the one at hand a walk asks for the next one.
constexpr std::size_t kVorausGelesen = 8;

/// Asks the memory ahead for what a candidate's rating reads: his day form and his appearances. Gives his all-time
/// statistic, or null where he has none yet.
const CStatistikSpielerEwig* HoleBewertungVor(const CSpieler& spieler) {
    spieler.HoleTagesformVor();
    const CStatistikSpielerEwig* statistik = FindeStatistik<CStatistikSpielerEwig>(spieler.GetId());
    if (statistik) __builtin_prefetch(&statistik->Werte().Einsaetze);
    return statistik;
}

std::vector<CSpieler*> SpielerDesLandes(const CLand* land) {
    return land ? FindeSpieler(land->GetSpielerIds()) : std::vector<CSpieler*>{};
}

bool IstFuerLaenderspieleGesperrt(const CSpieler& spieler) {
    return std::any_of(spieler.GetSperren().begin(), spieler.GetSperren().end(), [](int id) {
        const CSpielerSperre* sperre = Finde<CSpielerSperre>(id);
        return sperre && sperre->GetGeltung() == SperrGeltung::Laenderspiele && sperre->IstAktiv();
    });
}

/// A new player of that team part; after a hundred tries, of any.
CSpieler* ErzeugeKandidaten(CLand* land, KaderTyp typ, MannschaftsteilTyp teil) {
    for (int versuch = 1;; ++versuch) {
        CSpieler* spieler = CSpieler::ErzeugeImRegister();
        spieler->Generiere(land, nullptr,
                           typ == KaderTyp::U21 ? NeuerSpieler::U21Spieler : NeuerSpieler::Nationalspieler, teil);
        if (spieler->GetMannschaftsteil() == teil || versuch == 100) return spieler;
        spieler->SetzeKannGeloeschtWerden();
    }
}

PokalTyp MeisterschaftVon(Kontinent kontinent) {
    switch (kontinent) {
    case Kontinent::Europa: return PokalTyp::Europameisterschaft;
    case Kontinent::Afrika: return PokalTyp::AfricanCupOfNations;
    case Kontinent::Asien: return PokalTyp::Asiencup;
    case Kontinent::Suedamerika: return PokalTyp::CopaAmerica;
    case Kontinent::Nordamerika: return PokalTyp::GoldCup;
    default: return PokalTyp::Keiner;
    }
}

} // namespace

CNationalTeam::CNationalTeam(const CLand* land, KaderTyp typ) : CTeam(typ), m_iLandId(land ? land->GetId() : -1) {}

CNationalTeam::CNationalTeam(LaenderTyp land, KaderTyp typ) : CNationalTeam(CLand::GetLandByTyp(land), typ) {}

CNationalTeam::CNationalTeam(CSpielstand* spielstand) { Load(spielstand); }

CNationalTeam* CNationalTeam::Erzeuge(const CLand* land, KaderTyp typ) {
    CNationalTeam* team = Verwaltung<CKader>().AddNew(std::make_unique<CNationalTeam>(land, typ));
    if (CLand* eigenes = team->GetLand()) eigenes->AddNationalteam(team->GetId());
    return team;
}

void CNationalTeam::SammleNationalteams(std::vector<CNationalTeam*>& teams, Kontinent kontinent, KaderTyp typ) {
    for (CKader* kader : Verwaltung<CKader>()) {
        CNationalTeam* team = kader->GetKaderTyp() == typ ? AlsKlasse<CNationalTeam>(kader) : nullptr;
        if (team && team->GetLand() && team->GetLand()->GetKontinent() == kontinent) teams.push_back(team);
    }
}

LaenderTyp CNationalTeam::GetLaenderTyp() const { return GetLand() ? GetLand()->GetTyp() : LaenderTyp{}; }

void CNationalTeam::Save(CSpielstand* spielstand) {
    CTeam::Save(spielstand);
    spielstand->WriteTag(SpielstandTag::NationalTeam);
    ::Schreibe(spielstand, m_iLandId, m_eNominierung, m_iStadionId, m_viEinberufene);
}

void CNationalTeam::Load(CSpielstand* spielstand) {
    CTeam::Load(spielstand);
    if (spielstand->Ok() && spielstand->ReadTag(SpielstandTag::NationalTeam))
        Lies(spielstand, m_iLandId, m_eNominierung, m_iStadionId, m_viEinberufene);
    PruefeTeamTyp();
}

void CNationalTeam::Pack(CSpielstand* spielstand, bool) {
    CTeam::Pack(spielstand, true);
    spielstand->WriteTag(SpielstandTag::NationalTeam);
    ::Schreibe(spielstand, m_eNominierung, m_iStadionId, m_viEinberufene);
}

void CNationalTeam::Unpack(CSpielstand* spielstand) {
    CTeam::Unpack(spielstand);
    if (spielstand->Ok() && spielstand->ReadTag(SpielstandTag::NationalTeam))
        Lies(spielstand, m_eNominierung, m_iStadionId, m_viEinberufene);
    PruefeTeamTyp();
}

/// No human manager runs a national team.
void CNationalTeam::PruefeTeamTyp() {
    if (GetTeamTyp() != TeamTyp::Computer) SetTeamTyp(TeamTyp::Computer);
}

bool CNationalTeam::IstNominierbar(const CSpieler* spieler) const {
    const int alter = spieler->GetJahrgangsAlter();
    const bool imAlter =
        alter >= 18 && (GetKaderTyp() == KaderTyp::Nationalteam || (GetKaderTyp() == KaderTyp::U21 && alter <= 20));
    // The player's own marks first; his bans, injury and national team are looked up only for those they leave.
    return imAlter && spieler->GetLandId() == m_iLandId && !spieler->PruefeAnwesenheit(Anwesenheit::Abwesend) &&
           spieler->IstEinberufungMoeglich() && !spieler->KannGeloeschtWerden() &&
           !IstFuerLaenderspieleGesperrt(*spieler) && spieler->GetVerletzungWertC() == -1 &&
           spieler->GetNationalteamId() == -1;
}

namespace {

int Einsaetze(const CStatistikSpielerEwig* statistik, KaderTyp typ) {
    const EinsatzKategorie kategorie =
        typ == KaderTyp::U21 ? EinsatzKategorie::Nachwuchsnationalteam : EinsatzKategorie::Nationalteam;
    return statistik ? statistik->GetEinsaetze(kategorie) : 0;
}

} // namespace

int CNationalTeam::BewerteKandidat(CSpieler* spieler) const {
    if (!spieler) return 1;
    const CStatistikSpielerEwig* statistik = spieler->GetStatistikSpielerEwig();
    return ZuInt(spieler->GetAktuelleStaerke() + 0.03 * Einsaetze(statistik, GetKaderTyp()));
}

std::optional<int> CNationalTeam::BewerteKandidatHoechstens(CSpieler* spieler,
                                                            const CStatistikSpielerEwig* statistik) const {
    if (!spieler) return 1;
    // Read first, as the rating reads it: a player without all-time statistics gets them here.
    if (!statistik) statistik = spieler->GetStatistikSpielerEwig();
    const float staerke = spieler->GetStaerke();
    // A bound of the day form bounds the strength it scales only where that is not negative.
    if (!(staerke >= 0.0f)) return std::nullopt;
    const std::optional<float> form = spieler->TagesformHoechstens();
    if (!form) return std::nullopt;
    return ZuInt(staerke * *form / 6.0f * 0.01f + 0.03 * Einsaetze(statistik, GetKaderTyp()));
}

void CNationalTeam::ErgaenzeKandidaten(Rangfolge& folge, MannschaftsteilTyp teil) {
    // The new players are the country's own: without a country there is nobody to make up.
    if (!GetLand()) return;
    while (folge.Anzahl() <= kKaderplaetze[Zahl(teil)]) {
        CSpieler* spieler = ErzeugeKandidaten(GetLand(), GetKaderTyp(), teil);
        folge.Fuege(spieler, BewerteKandidat(spieler));
    }
}

CNationalTeam::Rangfolge CNationalTeam::GetBesteKandidaten(MannschaftsteilTyp teil) {
    Rangfolge folge;
    const std::vector<CSpieler*>& kandidaten = m_avpKandidaten[Zahl(teil)];
    folge.Reserviere(kandidaten.size() + kKaderplaetze[Zahl(teil)] + 1);
    // The statistics found while asking ahead, by place modulo the distance: the one asked for next replaces the
    // one read now. A statistic once made stays while the candidates are rated, so one found ahead is his at his
    // turn; one not found yet is made at his turn, as without the asking.
    std::array<const CStatistikSpielerEwig*, kVorausGelesen> gefunden{};
    for (std::size_t i = 0; i < kandidaten.size(); ++i) {
        const CStatistikSpielerEwig* const statistik = gefunden[i % kVorausGelesen];
        // The candidates lie far apart in memory: each one's day form and appearances are asked for a few places
        // ahead of his rating.
        if (i + kVorausGelesen < kandidaten.size())
            gefunden[i % kVorausGelesen] = HoleBewertungVor(*kandidaten[i + kVorausGelesen]);
        // Only the best few of a part are called up: the others' next matches are never asked for. Where the bound
        // needs what the rating reads, he is rated at once, in the candidates' order.
        if (const std::optional<int> hoechstens = BewerteKandidatHoechstens(kandidaten[i], statistik))
            folge.FuegeHoechstens(kandidaten[i], *hoechstens);
        else
            folge.Fuege(kandidaten[i], BewerteKandidat(kandidaten[i]));
    }
    ErgaenzeKandidaten(folge, teil);
    return folge;
}

/// Every field position of the formation gets its best specialist; the places left go to the best of the rest.
void CNationalTeam::NominiereMannschaftsteil(MannschaftsteilTyp teil) {
    Rangfolge folge = GetBesteKandidaten(teil);
    const auto bewerte = [this](CSpieler* spieler) { return BewerteKandidat(spieler); };
    // The candidates handed out so far and not called up, best first: the head of the whole order.
    std::vector<CSpieler*> kandidaten;
    const auto vorhanden = [&](std::size_t platz) {
        while (kandidaten.size() <= platz) {
            const std::optional<CSpieler*> naechster = folge.Naechster(bewerte);
            if (!naechster) return false;
            kandidaten.push_back(*naechster);
        }
        return true;
    };
    std::size_t nominierte = 0;
    const auto nominiere = [&](std::size_t platz) {
        NimmSpielerAuf(kandidaten[platz]);
        kandidaten.erase(kandidaten.begin() + static_cast<std::ptrdiff_t>(platz));
        ++nominierte;
    };
    if (teil != MannschaftsteilTyp::Torwart) {
        for (const CPosition* position : GetAufstellungsSystem()->GetPositionen(teil)) {
            for (std::size_t platz = 0; vorhanden(platz); ++platz) {
                const CSpieler* s = kandidaten[platz];
                if (s->PositionKompatibel(s->GetBestePosition(), position->GetIdealposition())) {
                    nominiere(platz);
                    break;
                }
            }
        }
    }
    while (nominierte < kKaderplaetze[Zahl(teil)] && vorhanden(0)) nominiere(0);
}

void CNationalTeam::NimmSpielerAuf(CSpieler* spieler) {
    TrageEin(spieler->GetId());
    GetLogik()->SetNationalteamDesSpielers(spieler->GetId(), GetId());
    m_viEinberufene.push_back(spieler->GetId());
    LoescheTop18();
}

void CNationalTeam::NominiereKader(NominierungTyp anlass) {
    LoescheAbstellungen();
    for (CSpieler* spieler : Spieler()) {
        GetLogik()->SetNationalteamDesSpielers(spieler->GetId(), -1);
        spieler->LoescheAbwesenheit(Anwesenheit::Nationalteam);
    }
    LeereSpielerliste();

    // Each team part rates only its own candidates: the country's players are sorted into the parts once.
    const std::vector<CSpieler*> landsleute = SpielerDesLandes(GetLand());
    for (std::size_t i = 0; i < landsleute.size(); ++i) {
        if (i + kVorausGelesen < landsleute.size()) landsleute[i + kVorausGelesen]->HoleTagesformVor();
        CSpieler* const spieler = landsleute[i];
        const int teil = Zahl(spieler->GetMannschaftsteil());
        if (teil >= 0 && teil < kAnzahlMannschaftsteile && IstNominierbar(spieler))
            m_avpKandidaten[static_cast<std::size_t>(teil)].push_back(spieler);
    }
    CSystem& system = *GetAufstellungsSystem();
    system.SetSystem(system.GetSystem());
    m_eNominierung = anlass;
    // Rating and calling up the candidates changes no fixture: each club's next match is looked up once for all
    // team parts.
    const CNaechsteSpieleMerker merker;
    for (const MannschaftsteilTyp teil : kAlleMannschaftsteile) NominiereMannschaftsteil(teil);
    for (std::vector<CSpieler*>& kandidaten : m_avpKandidaten) kandidaten = {};
}

void CNationalTeam::LoescheAbstellungen() {
    for (CSpieler* spieler : FindeSpieler(m_viEinberufene)) spieler->LoescheAbwesenheit(Anwesenheit::Nationalteam);
    m_viEinberufene.clear();
    MarkChanged();
}

void CNationalTeam::BerufeKaderEin() {
    LoescheAbstellungen();
    for (CSpieler* spieler : Spieler()) {
        spieler->SetAbwesenheit(Anwesenheit::Nationalteam);
        m_viEinberufene.push_back(spieler->GetId());
    }
}

void CNationalTeam::EntlasseSpieler() {
    LoescheAbstellungen();
    for (CSpieler* spieler : SpielerDesLandes(GetLand())) {
        if (spieler->PruefeAnwesenheit(Anwesenheit::Nationalteam) &&
            IstEinsVon(spieler->GetNationalteamId(), GetId(), -1))
            spieler->LoescheAbwesenheit(Anwesenheit::Nationalteam);
    }
}

void CNationalTeam::ZaehleEinberufungen() {
    for (CSpieler* spieler : Spieler()) spieler->ErhoeheEinberufungen();
}

bool CNationalTeam::HatTurnierGewonnen() const {
    PokalTyp typ = PokalTyp::Keiner;
    if (m_eNominierung == NominierungTyp::Weltmeisterschaft) typ = PokalTyp::Weltmeisterschaft;
    if (m_eNominierung == NominierungTyp::Konfoederationenpokal) typ = PokalTyp::Confederationscup;
    if (m_eNominierung == NominierungTyp::Kontinentalmeisterschaft && GetLand())
        typ = MeisterschaftVon(GetLand()->GetKontinent());
    const CPokal* turnier = typ != PokalTyp::Keiner ? CPokal::GetPokalByTyp(typ) : nullptr;
    return turnier && turnier->GetTitelverteidiger() == GetId();
}

void CNationalTeam::TurnierBeendet() {
    EntlasseSpieler();
    if (m_eNominierung == NominierungTyp::Einzelspiel) return;
    for (CSpieler* spieler : SpielerDesLandes(GetLand())) {
        if (spieler->GetJahrgangsAlter() >= spieler->GetKarriereendeAlter() && spieler->GetNationalteamId() != GetId())
            spieler->SetEinberufungMoeglich(false);
    }
    // Champions leave on a high, and so earlier.
    const int ruecktrittsalter = HatTurnierGewonnen() ? 30 : 32;
    for (CSpieler* spieler : Spieler()) {
        if (spieler->GetJahrgangsAlter() < ruecktrittsalter) continue;
        spieler->SetEinberufungMoeglich(false);
        RemoveSpieler(spieler);
    }
    m_eNominierung = NominierungTyp::Keine;
    MarkChanged();
}

/// The country's two teams keep out of each other's stadium, unless there is no other.
void CNationalTeam::EntferneBelegtesStadion(std::vector<CStadion*>& stadien) const {
    for (const KaderTyp typ : {KaderTyp::Nationalteam, KaderTyp::U21}) {
        const CNationalTeam* team = GetLand() ? AlsKlasse<CNationalTeam>(GetLand()->GetNationalTeam(typ)) : nullptr;
        if (team && stadien.size() > 1)
            std::erase_if(stadien, [&](const CStadion* stadion) { return stadion->GetId() == team->GetStadionId(); });
    }
}

/// The stadiums whose club lies in the team's country, in the registry's (ID) order. A club's stadiums are the ones it
/// names (its own, its amateurs', its heroes'): a stadium gets its club only where the club takes it as one of these,
/// so the country's clubs give them all without a walk of every stadium of the world.
std::vector<CStadion*> CNationalTeam::StadienDesLandes() const {
    std::vector<CStadion*> stadien;
    const auto gehoertZumLand = [&](const CStadion* stadion) {
        const CVerein* verein = stadion->GetVereinObjekt();
        return verein && verein->GetLandId() == m_iLandId;
    };
    const CLand* land = GetLand();
    if (!land) {
        for (CStadion* stadion : Verwaltung<CStadion>())
            if (gehoertZumLand(stadion)) stadien.push_back(stadion);
        return stadien;
    }
    for (const CVerein* verein : land->GetVereine()) {
        if (verein->GetLandId() != m_iLandId) continue;
        for (const std::int32_t id :
             {verein->GetStadionId(), verein->GetAmateurStadionId(), verein->GetHeldenStadionId()}) {
            CStadion* stadion = Finde<CStadion>(id);
            if (stadion && stadion->GetVereinsId() == verein->GetId()) stadien.push_back(stadion);
        }
    }
    std::sort(stadien.begin(), stadien.end(),
              [](const CStadion* a, const CStadion* b) { return a->GetId() < b->GetId(); });
    stadien.erase(std::unique(stadien.begin(), stadien.end()), stadien.end());
    return stadien;
}

bool CNationalTeam::IstBelegt(const CStadion& stadion) const {
    for (const KaderTyp typ : {KaderTyp::Nationalteam, KaderTyp::U21}) {
        const CNationalTeam* team = GetLand() ? AlsKlasse<CNationalTeam>(GetLand()->GetNationalTeam(typ)) : nullptr;
        if (team && stadion.GetId() == team->GetStadionId()) return true;
    }
    return false;
}

int CNationalTeam::WaehleStadion() {
    const std::vector<CStadion*> stadien = StadienDesLandes();
    // Counting a stadium's places reads all its blocks, so each is counted only when the choice asks for it.
    std::vector<int> gezaehlt(stadien.size(), -1);
    const auto kapazitaetVon = [&](std::size_t i) {
        if (gezaehlt[i] < 0) gezaehlt[i] = stadien[i]->GetKapazitaet(true);
        return gezaehlt[i];
    };
    // The first big stadium not used before is taken. Of those, the ones the country's teams play in are given up
    // as long as another is left, so the first one that neither plays in is the choice whenever there is one, and
    // the stadiums after it need not be counted.
    for (std::size_t i = 0; i < stadien.size(); ++i) {
        CStadion* stadion = stadien[i];
        if (stadion->HatWertE() || kapazitaetVon(i) < kGrossesStadion || IstBelegt(*stadion)) continue;
        stadion->SetWertE(true);
        return stadion->GetId();
    }

    std::vector<CStadion*> frische;
    std::vector<CStadion*> benutzte;
    std::vector<CStadion*> kleine;
    // Each small stadium's capacity, in the list's order, for the choice of the biggest.
    std::vector<int> kleineKapazitaet;
    for (std::size_t i = 0; i < stadien.size(); ++i) {
        CStadion* stadion = stadien[i];
        const int kapazitaet = kapazitaetVon(i);
        if (kapazitaet < kGrossesStadion) {
            kleine.push_back(stadion);
            kleineKapazitaet.push_back(kapazitaet);
        } else {
            (stadion->HatWertE() ? benutzte : frische).push_back(stadion);
        }
    }
    const std::vector<CStadion*> kleineAlle = kleine;
    for (std::vector<CStadion*>* liste : {&frische, &kleine, &benutzte}) EntferneBelegtesStadion(*liste);

    CStadion* wahl = nullptr;
    if (!frische.empty()) {
        wahl = frische.front();
    } else if (!benutzte.empty()) {
        wahl = benutzte[Zufall(static_cast<std::uint32_t>(benutzte.size()))];
    } else if (!kleine.empty()) {
        // The list kept its order through the removals, so the capacities are found by walking both together; the
        // first of equal capacities wins.
        int groesste = -1;
        std::size_t j = 0;
        for (CStadion* stadion : kleine) {
            while (kleineAlle[j] != stadion) ++j;
            if (kleineKapazitaet[j] > groesste) {
                groesste = kleineKapazitaet[j];
                wahl = stadion;
            }
        }
    } else if (const CLand* land = GetLand()) {
        wahl = Finde<CStadion>(land->GetErsatzstadion());
        if (!wahl) wahl = CLand::ErzeugeNationalstadion(land->GetTyp());
    }
    if (!wahl) return -1;
    wahl->SetWertE(true);
    return wahl->GetId();
}
