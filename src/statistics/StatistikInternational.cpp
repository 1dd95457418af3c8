#include "statistics/StatistikInternational.h"
#include "foundation/Log.h"

#include "contracts/SpielerVertrag.h"
#include "cups/Pokal.h"
#include "foundation/FileHandler.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Trainer.h"
#include "platform/Text.h"
#include "spielkern/signale/SpielSignale.h"
#include "statistics/Hilfen.h"
#include "statistics/StatistikLand.h"
#include "world/Tabelle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <utility>

using Welt = CStatistikInternational;

STATISTIK_FELDER(SLaenderWertung, e.LandId, e.Punkte, e.VorjahresPlatz)
STATISTIK_FELDER(SVereinsPunkte, e.TeamId, e.WettbewerbId, e.Runde, e.Punkte)
STATISTIK_FELDER(SVereinsSaisonwert, e.TeamId, e.LigaWert, e.PokalWert, e.EuropaWert, e.LetzterTabellenwert,
                 e.AnzahlTabellenwerte)
STATISTIK_FELDER(STrainerBilanz, e.TrainerId, e.TeamId, e.Titel, e.Trainerjahre, e.Siege, e.Unentschieden,
                 e.Niederlagen, e.Punkte)
STATISTIK_FELDER(Welt::STrainerStation, e.TrainerId, e.VereinId, e.Anzahl)
STATISTIK_FELDER(Welt::STransferEintrag, e.Spieler, e.Wert1, e.Wert2, e.Wert3)

namespace {

bool IstQuali(const CPokal& pokal) { return IstEinsVon(pokal.GetTyp(), PokalTyp::CLQuali, PokalTyp::UEFAQuali); }
bool ZaehltFuerEuropa(const CPokal* pokal) {
    return pokal && (IstQuali(*pokal) || IstEinsVon(pokal->GetTyp(), PokalTyp::ChampionsLeague, PokalTyp::UEFACup));
}

void OrdneWertung(std::vector<SLaenderWertung>& wertung, std::array<std::uint16_t, kWertungsSaisons>& jahre) {
    SortiereAbsteigend(wertung, [](const auto& w) { return std::tuple(w.Summe(), w.Punkte[0], -w.LandId); });
    for (int i = 0; i < kWertungsSaisons; ++i) jahre[i] = static_cast<std::uint16_t>(Heute().GetJahr() - i);
}

/// How much a title in the team's country is worth, from 1 to 4.
float Landesgewicht(const CTeam* team) {
    const int klasse = team && team->GetLand() ? team->GetLand()->GetLigaKlasse() : 0;
    return static_cast<float>(klasse >= 1 && klasse <= 4 ? std::max(klasse, 2) : 1);
}

/// A club's international class by its place in the club ranking, from 0: 6 for the three best, then one class less
/// for every ten places, down to 1.
int VereinsklasseAufPlatz(int platz) { return platz < 3 ? 6 : std::max(5 - platz / 10, 1); }

/// Whether a loaded ranking is one the game writes: each team once, by its ID, each with the class of its place. The
/// classes are read as they stand by the wages, the sponsors and the clubs' reckoning, which count on 1 to 6; the
/// transfer rounds take their clubs from the ranking, and a small number would be whichever team stands at that place
/// among the others, ranked besides under its own ID.
bool IstVereinsrangliste(const std::vector<std::pair<int, int>>& rangliste) {
    std::set<int> teams;
    for (int platz = 0; const auto& [teamId, klasse] : rangliste)
        if (klasse != VereinsklasseAufPlatz(platz++) || !NichtPerPlatz<CTeam>(teamId) || !teams.insert(teamId).second)
            return false;
    return true;
}

/// Whether every entry of a loaded list names its own key once, as the game keeps them: a coach once in the ranking
/// and in the records of coaches, a team once among the season values. The front end would show one twice, and the
/// game's index of the list would find only the last of them.
template <class Eintrag, class Schluessel>
bool JederEinmal(const std::vector<Eintrag>& liste, Schluessel schluessel) {
    std::set<int> gesehen;
    return std::ranges::all_of(liste,
                               [&](const Eintrag& e) { return gesehen.insert(std::invoke(schluessel, e)).second; });
}

/// Whether a loaded country ranking is one the game writes: each country once, by its ID. The cups draw the countries
/// in its order, and a country ranked twice would enter its clubs twice.
bool NenntJedesLandEinmal(const std::vector<SLaenderWertung>& wertung) {
    std::set<int> laender;
    return std::ranges::all_of(wertung, [&](const SLaenderWertung& e) {
        return NichtPerPlatz<CLand>(e.LandId) && laender.insert(e.LandId).second;
    });
}

/// Whether every season's points of a ranking are a number: a value that is none orders no list.
bool HatZahlen(const std::vector<SLaenderWertung>& wertung) {
    return std::ranges::all_of(wertung, [](const SLaenderWertung& e) {
        return std::ranges::all_of(e.Punkte, [](float p) { return std::isfinite(p); });
    });
}

/// The four kinds of international starting place, the Champions League's first.
constexpr int kStartplatzArten = Zahl(StartplatzArt::UICup) + 1;

/// The number of the largest signing fees that are kept.
constexpr std::size_t kTeuersteZahlungen = 10;

/// A coach's reputation grade from 0, the world's best, to 9; every coach starts a ranking at 9.
constexpr int kGradOhneRang = 9;

/// The grade of a coach below the world's fifteen best, by his place in his country's list, from 0. Of its three
/// best, one with three championships or more is graded 2; beyond the fiftieth the last digit of the ID decides.
int GradImLand(const CTrainer& trainer, int trainerId, int platz) {
    if (platz < 3) {
        std::vector<STrainerTitel> titel;
        trainer.GetTitel(titel);
        if (std::count_if(titel.begin(), titel.end(),
                          [](const auto& e) { return e.GetGruppe() == TitelGruppe::Meisterschaft; }) >= 3)
            return 2;
    }
    // The last place of a band and its grade.
    constexpr std::pair<int, int> kBaender[] = {{6, 3}, {13, 4}, {24, 5}, {49, 6}};
    for (const auto& [letzter, grad] : kBaender)
        if (platz <= letzter) return grad;
    const int ziffer = trainerId % 10;
    return 7 + (ziffer > 3) + (ziffer > 6);
}

/// The country in whose list a coach is looked for when graded: that of the team he coaches, a national team
/// included, or his own when he coaches none or a youth squad. A coach of another country's national team is listed
/// under his own country and so is found in neither list.
int LandDesKaders(const CTrainer& trainer) {
    CKader* kader = trainer.GetTeamId() == -1 ? nullptr : PerId<CKader>(trainer.GetTeamId());
    const CTeam* team = kader ? CTeam::Aus(kader) : nullptr;
    return team ? team->GetLandId() : trainer.GetLandId();
}

/// Orders the coaches by their value, the greatest first and equal ones in their present order, as a stable sort
/// does: a byte of the value at a time from the lowest, each pass keeping the order of the one before. Every coach
/// of the world is ranked each week, and four passes over them cost less than the comparisons of a sort.
void OrdneNachWertAbsteigend(std::vector<std::pair<int, std::uint32_t>>& wertung) {
    const std::size_t anzahl = wertung.size();
    if (anzahl < 2) return;
    // The greatest value gets the smallest key: the sign bit turned makes the order of the words that of the values.
    const auto schluessel = [](int wert) { return ~(static_cast<std::uint32_t>(wert) ^ 0x80000000U); };
    std::vector<std::pair<int, std::uint32_t>> hilfe(anzahl);
    auto* von = &wertung;
    auto* nach = &hilfe;
    for (int schicht = 0; schicht < 32; schicht += 8) {
        std::array<std::size_t, 256> beginn{};
        for (const auto& eintrag : *von) ++beginn[schluessel(eintrag.first) >> schicht & 0xFF];
        // A byte that every value shares moves nobody.
        if (std::find(beginn.begin(), beginn.end(), anzahl) != beginn.end()) continue;
        std::size_t summe = 0;
        for (std::size_t& b : beginn) summe += std::exchange(b, summe);
        for (const auto& eintrag : *von) (*nach)[beginn[schluessel(eintrag.first) >> schicht & 0xFF]++] = eintrag;
        std::swap(von, nach);
    }
    if (von != &wertung) wertung.swap(hilfe);
}

} // namespace

template <class Archiv>
void Welt::Felder(Archiv& a, bool fuenfJahreszahlen) {
    a.Tag(SpielstandTag::StatistikInternational);
    a.Bytes(WertungsJahre.data(), fuenfJahreszahlen ? 10 : 12);
    a(FuenfJahresWertung, VereinsPunkteProLand, LaufendeWertungsJahre, LaufendeWertung, VereinsSaisonwerte,
      TrainerBilanzen, TrainerStationen);
    TeuersteTransfers.resize(a.Anzahl(TeuersteTransfers.size(), 14));
    for (auto& e : TeuersteTransfers) a(e.Spieler, e.Wert1, e.Wert2, Als<std::uint16_t>(e.Wert3));
    a(EndspieleInternational, EndspieleLaenderturniere, TransfersSaison, TransfersNaechsteSaison, PokalStatistik1,
      PokalStatistik2, PokalStatistik3, PokalStatistik4, PokalStatistik5, Vereinsrangliste, Trainerrangliste);
}

void Welt::SaveDaten(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a, false);
}

void Welt::Lade(CSpielstand* spielstand, bool fuenfJahreszahlen) {
    // A record that fails to read leaves no ranking behind.
    VereinsPunkteProLand.clear();
    FuenfJahresWertung.clear();
    LaufendeWertung.clear();
    CLeser a(spielstand);
    Felder(a, fuenfJahreszahlen);
    a.Pruefe(IstVereinsrangliste(Vereinsrangliste) && HatZahlen(FuenfJahresWertung) && HatZahlen(LaufendeWertung));
    a.Pruefe(NenntJedesLandEinmal(FuenfJahresWertung) && NenntJedesLandEinmal(LaufendeWertung));
    a.Pruefe(JederEinmal(Trainerrangliste, std::identity{}) &&
             JederEinmal(TrainerBilanzen, &STrainerBilanz::TrainerId) &&
             JederEinmal(TrainerStationen, &STrainerStation::TrainerId) &&
             JederEinmal(VereinsSaisonwerte, &SVereinsSaisonwert::TeamId));
    a.Pruefe(CStatistikPokalendspiele::JedeUnterIhremPokal(EndspieleInternational) &&
             CStatistikPokalendspiele::JedeUnterIhremPokal(EndspieleLaenderturniere));
    for (const auto& [landId, vereine] : VereinsPunkteProLand)
        a.Pruefe(std::ranges::all_of(vereine, [](const SVereinsPunkte& v) { return std::isfinite(v.Punkte); }));
    a.Pruefe(std::ranges::all_of(VereinsSaisonwerte, [](const SVereinsSaisonwert& e) {
        return std::isfinite(e.LigaWert) && std::isfinite(e.PokalWert) && std::isfinite(e.EuropaWert);
    }));
    a.Pruefe(NenntPerId() && CStatistikPokalendspiele::NennenPerId(EndspieleInternational) &&
             CStatistikPokalendspiele::NennenPerId(EndspieleLaenderturniere));
    for (const CStatistikPokal* teil :
         {&PokalStatistik1, &PokalStatistik2, &PokalStatistik3, &PokalStatistik4, &PokalStatistik5})
        a.Pruefe(teil->NenntPerId());
    m_u64StationenGeprueft = kNieGeprueft;
    m_bStationenGeordnet = false;
    BaueIndizes();
}

void Welt::LoadDaten(CSpielstand* spielstand) {
    Lade(spielstand, !spielstand->IsNetworkPackage() && GetLogik()->GetSpielstandVersion() < 6000003);
}
void Welt::LoadAenderungen(CSpielstand* spielstand) { Lade(spielstand, false); }

bool Welt::NenntPerId() const {
    const auto transfer = [](const STransferEintrag& e) {
        return NichtPerPlatz<CSpieler>(e.Spieler) && NichtPerPlatz<CTeam>(e.Wert1) && NichtPerPlatz<CTeam>(e.Wert2);
    };
    const auto trainer = [](int id) { return NichtPerPlatz<CAngestellte>(id); };
    return std::ranges::all_of(TransfersSaison, transfer) && std::ranges::all_of(TransfersNaechsteSaison, transfer) &&
           std::ranges::all_of(TeuersteTransfers,
                               [](const STransferEintrag& e) {
                                   return NichtPerPlatz<CSpieler>(e.Spieler) && NichtPerPlatz<CVerein>(e.Wert1);
                               }) &&
           std::ranges::all_of(
               TrainerBilanzen,
               [&](const STrainerBilanz& e) { return trainer(e.TrainerId) && NichtPerPlatz<CTeam>(e.TeamId); }) &&
           std::ranges::all_of(
               TrainerStationen,
               [&](const STrainerStation& e) { return trainer(e.TrainerId) && NichtPerPlatz<CVerein>(e.VereinId); }) &&
           std::ranges::all_of(VereinsSaisonwerte,
                               [](const SVereinsSaisonwert& e) { return NichtPerPlatz<CTeam>(e.TeamId); }) &&
           std::ranges::all_of(Trainerrangliste, trainer);
}

void Welt::BaueIndizes() {
    m_Vereinsplaetze.Clear();
    for (auto* index : {&m_SaisonwertIndex, &m_TrainerIndex}) index->clear();
    for (int i = 0; const auto& e : Vereinsrangliste) m_Vereinsplaetze.Set(e.first, i++);
    for (int i = 0; const auto& e : VereinsSaisonwerte) m_SaisonwertIndex[e.TeamId] = i++;
    for (int i = 0; const auto& e : TrainerBilanzen) m_TrainerIndex[e.TrainerId] = i++;
}

void Welt::SaisonAbschluss() {
    MarkChanged();
    std::erase_if(TrainerBilanzen, [](const auto& e) { return !PerId<CTrainer>(e.TrainerId); });
    TransfersSaison = std::exchange(TransfersNaechsteSaison, {});
    PokalStatistik1.Leeren();
    VereinsSaisonwerte.clear();
    BerechneVereinsranking();
    BaueIndizes();
    BerechneTrainerRanking(true);
}

SLaenderWertung Welt::Eintrag(int index, bool laufend) const {
    return index >= 0 && index < GetAnzahlLaender(laufend) ? Wertung(laufend)[index] : SLaenderWertung{};
}

int Welt::GetWertungIndex(int landId, bool laufend) const {
    for (int i = 0; i < GetAnzahlLaender(laufend); ++i)
        if (Wertung(laufend)[i].LandId == landId) return i;
    return -1;
}

float Welt::GetSaisonPunkte(int index, int saison, bool laufend) const {
    return saison >= 0 && saison < kWertungsSaisons ? Eintrag(index, laufend).Punkte[saison] : -1;
}
int Welt::GetWertungsJahr(int saison, bool laufend) const {
    return saison >= 0 && saison < kWertungsSaisons ? (laufend ? LaufendeWertungsJahre : WertungsJahre)[saison] : -1;
}

void Welt::BerechneStartplaetze(int platz, StartplatzArt art, int* erster, int* anzahl) {
    // The last ranking place of a band, then its numbers of places of each kind.
    constexpr int kBaender[][1 + kStartplatzArten] = {{3, 2, 2, 2, 2},        {6, 2, 1, 2, 2},  {8, 1, 1, 3, 2},
                                                      {9, 1, 1, 2, 2},        {15, 0, 2, 1, 2}, {21, 0, 1, 2, 2},
                                                      {INT32_MAX, 0, 1, 1, 1}};
    *erster = *anzahl = 0;
    if (platz < 1 || Zahl(art) < 0 || Zahl(art) >= kStartplatzArten) return;
    const int* band =
        *std::find_if(std::begin(kBaender), std::end(kBaender), [&](const int* b) { return platz <= b[0]; });
    *anzahl = band[Zahl(art) + 1];
    *erster = *anzahl > 0;
    for (int i = 1; i <= Zahl(art); ++i) *erster += band[i];
}

void Welt::GetStartplaetze(int landId, StartplatzArt art, int* erster, int* anzahl) const {
    BerechneStartplaetze(GetWertungIndex(landId, false) + 1, art, erster, anzahl);
}

int Welt::GetAnzahlStartplaetze(int landId) const {
    int summe = 0;
    for (int art = 0, erster = 0, anzahl = 0; art < kStartplatzArten; ++art, summe += anzahl)
        GetStartplaetze(landId, static_cast<StartplatzArt>(art), &erster, &anzahl);
    return summe;
}

void Welt::LeseFuenfJahresWertung() {
    MarkChanged();
    FuenfJahresWertung.clear();
    LaufendeWertung.clear();
    const auto datei = GetFileHandler()->Open("5jahreswertung.txt");
    if (!datei) return;
    std::string zeile;
    const auto zahl = [&] {
        return CFileHandler::ReadLine(*datei, zeile, 256) ? static_cast<float>(LiesKommazahl(zeile)) : 0.0F;
    };
    while (CFileHandler::ReadLine(*datei, zeile, 256)) {
        if (!zeile.starts_with('#')) continue;
        const CLand* land = CLand::GetLandByTyp(static_cast<LaenderTyp>(ZuInt(zahl())));
        SLaenderWertung wertung{land ? land->GetId() : -1, static_cast<std::uint8_t>(ZuInt(zahl()) - 1)};
        for (int saison = 5; saison >= 0; --saison) wertung.Punkte[saison] = zahl();
        // A country that the file ranks twice keeps its first record.
        if (land && GetWertungIndex(land->GetId(), false) == -1) FuenfJahresWertung.push_back(wertung);
    }
    if (FuenfJahresWertung.empty()) DebugLog("The data file 5jahreswertung.txt ranks no country of this world");
    OrdneWertung(FuenfJahresWertung, WertungsJahre);
    LaufendeWertung = FuenfJahresWertung;
    LaufendeWertungsJahre = WertungsJahre;
}

void Welt::BucheEuropapokalSpiel(const CSpielbericht& spiel) {
    if (CPokal* pokal = spiel.GetPokalObjekt(); ZaehltFuerEuropa(pokal))
        for (int seite : {0, 1})
            if (const CTeam* team = spiel.GetTeam(seite)) BucheVereinsPunkte(spiel, *team, *pokal);
}

void Welt::BucheVereinsPunkte(const CSpielbericht& spiel, const CTeam& team, CPokal& pokal) {
    float punkte = spiel.GetSiegerId() == -1 ? 1 : spiel.GetSiegerId() == team.GetId() ? 2 : 0;
    if (IstQuali(pokal))
        punkte *= 0.5f;
    else if (pokal.GetRundenTyp(pokal.GetAktuelleRunde()) >= RundenTyp::Viertelfinale)
        ++punkte;
    if (pokal.GetTyp() == PokalTyp::ChampionsLeague && pokal.GetAktuelleRunde() == 0 && pokal.GetSpieltag() == 0)
        ++punkte;
    auto& e = EintragFuer(VereinsPunkteProLand[team.GetLandId()], &SVereinsPunkte::TeamId, team.GetId());
    e = {pokal.GetId(), team.GetId(), e.Punkte + punkte, pokal.GetAktuelleRunde()};
}

void Welt::SchliesseWertungsjahr() {
    MarkChanged();
    FuenfJahresWertung = LaufendeWertung;
    WertungsJahre = LaufendeWertungsJahre;
    for (auto& [landId, vereine] : std::exchange(VereinsPunkteProLand, {})) {
        const int index = GetWertungIndex(landId, true);
        if (index == -1) continue;
        std::erase_if(vereine, [](const auto& v) { return !ZaehltFuerEuropa(PerId<CPokal>(v.WettbewerbId)); });
        float schnitt = 0;
        for (const auto& verein : vereine) schnitt += verein.Punkte;
        if (!vereine.empty()) schnitt /= static_cast<float>(vereine.size());
        const auto alt = LaufendeWertung[index].Punkte;
        LaufendeWertung[index] = {
            landId, static_cast<std::uint8_t>(index), {schnitt, schnitt, alt[1], alt[2], alt[3], alt[4]}};
    }
    OrdneWertung(LaufendeWertung, LaufendeWertungsJahre);
    MeldeStartplatzAenderungen();
    GetSignal()->PlaneSignalInStunden(CZornaEvent(Signal::FuenfJahresWertung), 1);
}

void Welt::MeldeStartplatzAenderungen() const {
    const auto landVon = [](const CUser* user) {
        return user->GetVereinObjekt() ? user->GetVereinObjekt()->GetLandId() : -1;
    };
    const auto idVon = [](PokalTyp typ) {
        return CPokal::GetPokalByTyp(typ) ? CPokal::GetPokalByTyp(typ)->GetId() : -1;
    };
    for (const CUser* user : AlleUser()) {
        const int index = GetWertungIndex(landVon(user), true);
        if (index == -1) continue;
        SStartplaetzeSignal daten{.landId = landVon(user),
                                  .alterPlatz = GetVorjahresPlatz(index, true),
                                  .neuerPlatz = static_cast<std::uint8_t>(index),
                                  .championsLeagueId = idVon(PokalTyp::ChampionsLeague),
                                  .uefaCupId = idVon(PokalTyp::UEFACup),
                                  .uiCupId = idVon(PokalTyp::UICup)};
        for (int art = 0, erster = 0, anzahl = 0; art < kStartplatzArten; ++art)
            for (bool neu : {false, true}) {
                BerechneStartplaetze((neu ? index : daten.alterPlatz) + 1, static_cast<StartplatzArt>(art), &erster,
                                     &anzahl);
                (neu ? daten.neueAnzahl : daten.alteAnzahl)[art] = static_cast<std::uint8_t>(anzahl);
            }
        if (daten.neueAnzahl == daten.alteAnzahl) continue;
        CZornaEvent paket(Signal::StartplaetzeGeaendert);
        paket.Push(daten);
        for (const CUser* anderer : AlleUser())
            if (landVon(anderer) == daten.landId) paket.AddEmpfaenger(anderer->GetId());
        GetSignal()->SendeSignalPaket(paket);
    }
}

void Welt::BerechneVereinsranking() {
    // The clients read the teams' classes from this ranking and never compute it themselves.
    const auto vorher = g_Sync.server ? std::optional(Vereinsrangliste) : std::nullopt;
    Vereinsrangliste.clear();
    for (CKader* kader : Verwaltung<CKader>())
        if (kader->GetKaderKlasse() == KaderKlasse::Vereinsteam)
            Vereinsrangliste.emplace_back(kader->GetId(), CTeam::Aus(kader)->GetRenomee());
    SortiereAbsteigend(Vereinsrangliste, [](const auto& e) { return e.second; });
    for (int i = 0; i < std::ssize(Vereinsrangliste); ++i) Vereinsrangliste[i].second = VereinsklasseAufPlatz(i);
    // The lists of season values and coaches' records change only where their indexes follow them, at a load and
    // at the season's close, so the weekly ranking indexes only itself; the coaches' list keeps every coach who is
    // still in the world and grows with the years.
    m_Vereinsplaetze.Clear();
    for (int i = 0; const auto& e : Vereinsrangliste) m_Vereinsplaetze.Set(e.first, i++);
    if (vorher && *vorher != Vereinsrangliste) MarkChanged();
}

int Welt::GetVereinsPlatz(int teamId) const {
    const int platz = m_Vereinsplaetze.Get(teamId);
    return platz != -1 ? platz : static_cast<int>(Vereinsrangliste.size());
}

int Welt::GetPlatzDifferenz(int teamA, int teamB) const {
    const auto platz = [&](int id) { return std::max(m_Vereinsplaetze.Get(id), 0); };
    return platz(teamA) - platz(teamB);
}

int Welt::GetVereinsranglisteId(int index) const {
    return index >= 0 && index < std::ssize(Vereinsrangliste) ? Vereinsrangliste[index].first : -1;
}
int Welt::GetVereinsklasseAn(int index) const {
    return index >= 0 && index < std::ssize(Vereinsrangliste) ? Vereinsrangliste[index].second : 1;
}

void Welt::BerechneTrainerRanking(bool punkteAktualisieren) {
    const auto vorher = g_Sync.server ? std::optional(Trainerrangliste) : std::nullopt;
    // What the grading needs of each coach, noted while he is rated: the ranked walk visits the coaches in the order
    // of their values, each somewhere else in memory, and rating them moves no coach to another team or country.
    struct SGewertet {
        CTrainer* trainer;
        int id;
        int land;
        bool imLandGelistet;
    };
    std::vector<SGewertet> gewertet;
    std::vector<std::pair<int, std::uint32_t>> wertung;
    {
        // Rating a coach changes only the coach, so each team's cups answer once for all its coaches.
        const CEinstiegsrundenMerker merker;
        const TRegister<CAngestellte>& alle = Verwaltung<CAngestellte>();
        SGefundeneTrainer& gefunden = m_GefundeneTrainer;
        const std::uint64_t stand = alle.GetStand(), typstand = CAngestellte::GetTypstand();
        if (gefunden.stand != stand || gefunden.typstand != typstand) {
            // Some member of staff has come, gone or changed his type since the coaches were last found. Most of
            // the staff are no coaches: their post rules them out before their class is told by its type, which
            // compares the types' names for every object of another class. Each lies somewhere else in memory, so
            // the first bytes and the post of those a few places ahead are asked for early.
            gefunden.trainer.clear();
            auto voraus = alle.begin();
            for (int n = 0; n < 8 && voraus != nullptr; ++n) ++voraus;
            for (CAngestellte* person : alle) {
                if (voraus != nullptr) {
                    if (const CAngestellte* naechster = *voraus) naechster->HoleArtVor();
                    ++voraus;
                }
                if (CTrainer* t = person->CAngestellte::IstTrainer() ? AlsKlasse<CTrainer>(person) : nullptr)
                    gefunden.trainer.push_back(t);
            }
            gefunden.stand = stand;
            gefunden.typstand = typstand;
        }
        // The coaches in the registry's order, the others not read again while no member of staff comes, goes or
        // changes his type. Each lies somewhere else in memory, so what the ranking reads of a coach is asked for a
        // few coaches ahead.
        const std::vector<CTrainer*>& trainer = gefunden.trainer;
        gewertet.reserve(trainer.size());
        wertung.reserve(trainer.size());
        for (std::size_t i = 0; i < trainer.size(); ++i) {
            if (i + 8 < trainer.size()) trainer[i + 8]->HoleArtVor();
            if (i + 4 < trainer.size()) trainer[i + 4]->HoleWertungVor();
            CTrainer* t = trainer[i];
            t->SetReputation(kGradOhneRang);
            t->BerechneReputationErfolge();
            const CTeam* team = t->GetTeam();
            const bool imVerein = team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam;
            if (punkteAktualisieren && imVerein) t->SetReputationsPunkte(team->GetRenomee() & 0xFFFF);
            const int land = imVerein ? team->GetLandId() : t->GetLandId();
            wertung.emplace_back(t->GetReputationsWert(), static_cast<std::uint32_t>(gewertet.size()));
            gewertet.push_back({t, t->GetId(), land, land != -1 && land == LandDesKaders(*t)});
        }
        // Rating a coach adds, removes and retypes no member of staff; were it ever to, the list would not be the
        // staff's as they then stand, and is not kept.
        if (alle.GetStand() != stand || CAngestellte::GetTypstand() != typstand) gefunden.stand = ~std::uint64_t{0};
    }
    OrdneNachWertAbsteigend(wertung);
    Trainerrangliste.clear();
    Trainerrangliste.reserve(wertung.size());
    // The coaches counted so far in each country's list.
    TIdIndex<int, 0> imLand;
    constexpr std::size_t kVoraus = 8;
    for (std::size_t rang = 0; rang < wertung.size(); ++rang) {
        if (rang + kVoraus < wertung.size()) gewertet[wertung[rang + kVoraus].second].trainer->HoleReputationVor();
        const SGewertet& e = gewertet[wertung[rang].second];
        const int platzImLand = imLand.Get(e.land);
        imLand.Set(e.land, platzImLand + 1);
        Trainerrangliste.push_back(e.id);
        // The world's five best are graded 0, the next ten 1; the others by their place in their country.
        if (Trainerrangliste.size() <= 15) {
            e.trainer->SetReputation(Trainerrangliste.size() > 5);
        } else if (e.imLandGelistet) {
            e.trainer->SetReputation(GradImLand(*e.trainer, e.id, platzImLand));
        }
    }
    if (vorher && *vorher != Trainerrangliste) MarkChanged();
}

void Welt::SpielAuswerten(const CSpielbericht* spiel) {
    MarkChanged();
    BucheEuropapokalSpiel(*spiel);
    BucheVereinsSaisonwerte(*spiel);
    for (int seite : {0, 1}) BucheTrainerSpiel(spiel->GetTeam(seite), *spiel);
    const CPokal* pokal = spiel->GetPokalObjekt();
    if (!pokal || !pokal->IstFinale()) return;
    if (const bool laender = pokal->IstNationalmannschaftsWettbewerb();
        laender ? IstMeisterschaftsTyp(pokal->GetTyp()) : pokal->GetLandId() == -1)
        (laender ? EndspieleLaenderturniere : EndspieleInternational)
            .try_emplace(pokal->GetId(), pokal->GetId())
            .first->second.AddSpiel(spiel);
}

SVereinsSaisonwert& Welt::GetVereinsSaisonwert(int teamId) {
    const auto [eintrag, neu] = m_SaisonwertIndex.try_emplace(teamId, static_cast<int>(VereinsSaisonwerte.size()));
    if (neu) VereinsSaisonwerte.push_back({teamId});
    return VereinsSaisonwerte[eintrag->second];
}

float Welt::BerechneLigaWert(const SVereinsSaisonwert& e) {
    return e.AnzahlTabellenwerte
               ? 5 * Landesgewicht(PerId<CTeam>(e.TeamId)) * e.LetzterTabellenwert / e.AnzahlTabellenwerte
               : 0;
}

void Welt::BucheVereinsSaisonwerte(const CSpielbericht& spiel) {
    const CLiga* liga = spiel.GetLigaObjekt();
    const CPokal* pokal = spiel.GetPokalObjekt();
    const CLand* land = liga ? liga->GetLand() : spiel.GetTeam1() ? spiel.GetTeam1()->GetLand() : nullptr;
    const bool europa = land && land->GetKontinent() == Kontinent::Europa;
    for (const CTeam* team : {spiel.GetTeam1(), spiel.GetTeam2()}) {
        if (!team) continue;
        const int id = team->GetId();
        if (liga && europa && liga->GetStufe() == 0 && team->GetLigaId() == liga->GetId()) {
            auto& e = GetVereinsSaisonwert(id);
            if (spiel.GetRunde() == 0) e = {id, e.LigaWert + BerechneLigaWert(e), e.PokalWert, e.EuropaWert};
            if (const ITeamTabellendaten* zeile = liga->GetPlatzierungZeile(liga->Platzierung(id))) {
                e.LetzterTabellenwert = static_cast<std::uint8_t>(zeile->GetPunkte(TabellenAnsicht::Gesamt));
                AddiereBegrenzt(e.AnzahlTabellenwerte, 1);
            }
        } else if (ZaehltFuerEuropa(pokal)) {
            const float wert = spiel.GetSiegerId() == id ? 4 : spiel.GetSiegerId() == -1 ? 2 : 0;
            const int zuschlag = (pokal->GetTyp() == PokalTyp::ChampionsLeague && pokal->GetAktuelleRunde() == 0) +
                                 (pokal->IstViertelfinale() || pokal->IstHalbfinale() || pokal->IstFinale());
            GetVereinsSaisonwert(id).EuropaWert +=
                IstQuali(*pokal) ? wert / 2 : wert + 2.0f * static_cast<float>(zuschlag);
        } else if (pokal && europa && land->GetNationalerPokal() == pokal &&
                   (pokal->IstFinale() || pokal->IstHalbfinale())) {
            // The cup names its winner only later in the day, so the deciding match is asked.
            const bool sieg = spiel.GetSiegerId() == id,
                       offen = pokal->IstHinUndRueckspiel() && spiel.GetHinspielId() == -1;
            GetVereinsSaisonwert(id).PokalWert += offen ? 0
                                                        : 7.5f * Landesgewicht(team) *
                                                              (pokal->IstFinale() ? (sieg ? 1 : 0.5f)
                                                               : sieg             ? 0
                                                                                  : 0.25f);
        }
    }
}

STrainerBilanz* Welt::GetTrainerBilanz(const CTeam* team) {
    if (!team || !team->IstProfiteam() || team->GetTrainerId() == -1) return nullptr;
    MarkChanged();
    const auto [eintrag, neu] =
        m_TrainerIndex.try_emplace(team->GetTrainerId(), static_cast<int>(TrainerBilanzen.size()));
    if (neu) TrainerBilanzen.push_back({team->GetTrainerId(), team->GetId()});
    return &TrainerBilanzen[eintrag->second];
}

void Welt::BucheTrainerSpiel(const CTeam* team, const CSpielbericht& spiel) {
    STrainerBilanz* e = GetTrainerBilanz(team);
    if (!e) return;
    const bool remis = spiel.GetSiegerId() == -1, sieg = spiel.GetSiegerId() == team->GetId();
    // A coach's record is kept for his whole career, and a savegame may bring it to the top of its fields.
    AddiereBegrenzt(remis ? e->Unentschieden : sieg ? e->Siege : e->Niederlagen, 1);
    AddiereBegrenzt(e->Punkte, remis ? spiel.GetPunkteRemis() : sieg ? spiel.GetPunkteSieg() : 0);
}

void Welt::BucheTrainerTitel(int teamId) {
    if (STrainerBilanz* e = GetTrainerBilanz(PerId<CTeam>(teamId))) AddiereBegrenzt(e->Titel, 1);
}

void Welt::ZaehleTrainerStation(int trainerId) {
    MarkChanged();
    auto& e = EintragFuer(TrainerStationen, &STrainerStation::TrainerId, trainerId);
    auto* const trainer = PerId<CAngestellte>(trainerId);
    if (e.Anzahl == 0 && trainer) e.VereinId = trainer->GetVereinId();
    AddiereBegrenzt(e.Anzahl, 1);
    std::size_t gezaehlt = static_cast<std::size_t>(&e - TrainerStationen.data());
    // The list keeps only coaches still in the world. Those it lists seldom leave it: while none has left since the
    // list was last cleared, it is walked only for a coach counted now who is not in the world.
    if (trainer) trainer->MerkeStation();
    if (!trainer || m_u64StationenGeprueft != CAngestellte::GetGegangeneMitStation())
        EntferneGegangeneTrainer(gezaehlt);
    // Only the coach counted now has moved: the rest stand in order from the last count, which is known unless the
    // list was read or had to be sorted whole since. Dropping coaches keeps the order.
    m_bStationenGeordnet = OrdneEinAbsteigend(
        TrainerStationen, gezaehlt, [](const auto& s) { return std::pair(s.Anzahl, -s.TrainerId); },
        m_bStationenGeordnet);
}

void Welt::EntferneGegangeneTrainer(std::size_t& position) {
    // Thousands after a few seasons, spread over the staff's table: each one's slot is asked for before the first
    // is read.
    const auto& angestellte = Verwaltung<CAngestellte>();
    for (const STrainerStation& s : TrainerStationen) angestellte.HoleEintragVor(s.TrainerId);
    std::size_t bleibt = 0;
    for (std::size_t i = 0; i < TrainerStationen.size(); ++i) {
        CAngestellte* const trainer = PerId<CAngestellte>(TrainerStationen[i].TrainerId);
        if (!trainer) {
            if (i == position) position = SIZE_MAX;
            continue;
        }
        trainer->MerkeStation();
        if (i == position) position = bleibt;
        TrainerStationen[bleibt++] = TrainerStationen[i];
    }
    TrainerStationen.resize(bleibt);
    m_u64StationenGeprueft = CAngestellte::GetGegangeneMitStation();
}

CStatistikPokal* Welt::GetPokalStatistik(CPokal* pokal) {
    if (!pokal || pokal->GetLandId() != -1) return nullptr;
    MarkChanged();
    if (ZaehltFuerEuropa(pokal) ||
        IstEinsVon(pokal->GetTyp(), PokalTyp::CopaLibertadores, PokalTyp::AfricanChampionsLeague, PokalTyp::UICup))
        return &PokalStatistik1;
    const bool turnier = IstMeisterschaftsTyp(pokal->GetTyp());
    // A tournament's or qualification's squad kind decides; its continents do not.
    int kader = turnier ? pokal->GetTurnierkennzahl1() : -1, kontinent = 0, zweiterKontinent = 0;
    if (IstQualifikationsTyp(pokal->GetTyp())) pokal->GetQualifikationsDaten(kader, kontinent, zweiterKontinent);
    return kader == Zahl(KaderTyp::Nationalteam) ? (turnier ? &PokalStatistik2 : &PokalStatistik4)
           : kader == Zahl(KaderTyp::U21)        ? (turnier ? &PokalStatistik3 : &PokalStatistik5)
                                                 : nullptr;
}

void Welt::WettbewerbFortschreiben(int id) {
    CPokal* p = PerId<CPokal>(id);
    CStatistikPokal* teil = GetPokalStatistik(p);
    if (!teil) return;
    if (teil != &PokalStatistik1 &&
        ((p->GetAktuelleRunde() == 0 && p->GetSpieltag() == 0 && !p->IstRueckspiel()) || p->GetTermin(0) >= Heute()))
        teil->NeueAusgabe(id);
    teil->WettbewerbFortschreiben(id);
}

void Welt::SpieltagFortschreiben(int id, const std::vector<ISpielbericht*>& spiele) {
    if (CStatistikPokal* teil = GetPokalStatistik(PerId<CPokal>(id))) teil->SpieltagFortschreiben(id, spiele);
}

void Welt::AddTransfer(bool aktuelleSaison, int spielerId, int alterTeamId, int neuerTeamId, int abloese) {
    MarkChanged();
    (aktuelleSaison ? TransfersSaison : TransfersNaechsteSaison)
        .push_back({CSpielerReferenz(spielerId), alterTeamId, neuerTeamId, abloese});
}

void Welt::PruefeTeuerstenTransfer(CSpieler* spieler) {
    const CSpielerVertrag* vertrag = spieler->GetHauptvertragObjekt();
    // A payment beyond the list's field is listed as the most it holds, not as the negative amount it would wrap to.
    const int handgeld = vertrag && vertrag->GetVereinObjekt() ? Begrenzt<int>(vertrag->GetHandgeld()) : 0;
    if (handgeld == 0 || (TeuersteTransfers.size() == kTeuersteZahlungen && TeuersteTransfers.back().Wert2 >= handgeld))
        return;
    MarkChanged();
    TeuersteTransfers.push_back(
        {CSpielerReferenz(spieler->GetId()), vertrag->GetVereinsId(), handgeld, GetSaisonjahr()});
    SortiereAbsteigend(
        TeuersteTransfers, [](const auto& e) { return e.Wert2; }, kTeuersteZahlungen);
}

IStatistikPokalendspiele* Welt::GetEndspieleInternational(int id) {
    return EndspieleInternational.contains(id) ? &EndspieleInternational[id] : nullptr;
}
IStatistikPokalendspiele* Welt::GetEndspieleLaenderturnier(int id) {
    return EndspieleLaenderturniere.contains(id) ? &EndspieleLaenderturniere[id] : nullptr;
}

void Welt::GetSpielerMitSpitzenfaehigkeit(std::vector<SSpitzenspieler>& spieler, MannschaftsteilTyp teil) const {
    for (const CSpieler* s : Verwaltung<CSpieler>())
        if (s->GetSpitzenFaehigkeit() && (teil == MannschaftsteilTyp::Keiner || s->GetMannschaftsteil() == teil))
            spieler.push_back({s->GetId(), s->GetVereinId()});
}

void Welt::GetVereinsSaisonwertung(std::vector<SVereinsSaisonwert>& wertung) const {
    wertung = VereinsSaisonwerte;
    for (auto& e : wertung) e.LigaWert += BerechneLigaWert(e);
    SortiereAbsteigend(wertung, [](const SVereinsSaisonwert& e) {
        return std::pair(e.LigaWert + e.PokalWert + e.EuropaWert, -e.TeamId);
    });
}

void Welt::GetGroessteStadien(std::vector<SGrossesStadion>& stadien) const { SammleGroessteStadien(stadien, -1); }

void Welt::GetTrainerBilanzen(std::vector<STrainerBilanz>& bilanzen) const {
    std::vector<STrainerBilanz> kandidaten;
    for (STrainerBilanz e : TrainerBilanzen)
        if (const CTrainer* trainer = PerId<CTrainer>(e.TrainerId); trainer && e.Titel > 0) {
            e.Trainerjahre = trainer->GetTrainerjahre();
            kandidaten.push_back(e);
        }
    // A trainer without a match has no points per match, rather than a division by nothing.
    const auto schnitt = [](const STrainerBilanz& e) {
        const int spiele = e.Siege + e.Unentschieden + e.Niederlagen;
        return spiele > 0 ? static_cast<float>(e.Punkte) / static_cast<float>(spiele) : 0.0f;
    };
    SortiereAbsteigend(
        kandidaten, [&](const STrainerBilanz& e) { return std::tuple(e.Titel, schnitt(e), -e.TrainerId); }, 25);
    bilanzen.insert(bilanzen.end(), kandidaten.begin(), kandidaten.end());
}

void Welt::GetTrainerMitMeistenStationen(std::vector<STrainerStation>& stationen) const {
    for (const auto& e : TrainerStationen) {
        if (stationen.size() >= 20) break;
        if (e.Anzahl >= 2 && PerId<CTrainer>(e.TrainerId)) stationen.push_back(e);
    }
}

void Welt::GetWertvollsteKader(std::vector<SKaderwert>& kader) const {
    std::vector<SKaderwert> werte;
    for (CKader* k : Verwaltung<CKader>()) {
        if (k->GetKaderKlasse() != KaderKlasse::Vereinsteam) continue;
        std::int64_t summe = 0;
        for (const CSpieler* s : k->Spieler()) summe += s->GetMarktwert(true, 0);
        // A squad worth more than the field holds is listed at its most, as the club's own squad value is.
        werte.push_back({k->GetId(), CTeam::Aus(k)->GetLandId(), Begrenzt<int>(summe)});
    }
    SortiereAbsteigend(
        werte, [](const SKaderwert& e) { return std::pair(e.Wert, -e.TeamId); }, 10);
    kader.insert(kader.end(), werte.begin(), werte.end());
}

void Welt::GetTopGehaelter(std::vector<SGehalt>& gehaelter) const {
    std::vector<SGehalt> werte;
    for (CSpieler* s : Verwaltung<CSpieler>()) {
        // Looked up without drawing one up: a missing main contract is replaced here once, and a valid one stays
        // when only the loan has gone missing. A client draws up none: its contracts are the server's to make, and
        // one may arrive after its player.
        const std::int32_t hauptId = s->GetVertragHauptId();
        const CSpielerVertrag* haupt = hauptId == -1 ? nullptr : PerId<CSpielerVertrag>(hauptId);
        const CSpielerVertrag* vertrag = s->GetVertragLeiheId() != -1 ? s->GetLeihvertragObjekt() : haupt;
        if (!vertrag) {
            if (!haupt && hauptId != -1 && s->GetId() != -1 && !g_Sync.client) s->CreateHauptvertrag();
            continue;
        }
        const CKader* team = s->GetTeamId() == -1 ? nullptr : PerId<CKader>(s->GetTeamId());
        werte.push_back({s->GetId(), team ? team->GetVereinId() : -1, vertrag->GetGrundgehalt()});
    }
    SortiereAbsteigend(
        werte, [](const SGehalt& e) { return std::pair(e.Grundgehalt, -e.SpielerId); }, 10);
    gehaelter.insert(gehaelter.end(), werte.begin(), werte.end());
}

void Welt::GetInternationaleWettbewerbe(std::vector<int>& wettbewerbIds) const {
    for (const auto& [id, liste] : EndspieleInternational) wettbewerbIds.push_back(id);
}

void Welt::GetLaenderturniere(std::vector<int>& wettbewerbIds) const {
    for (const auto& [id, liste] : EndspieleLaenderturniere) wettbewerbIds.push_back(id);
}

void Welt::GetWettbewerbeAmDatum(const CDatum& datum, std::vector<SWettbewerbAmTag>& wettbewerbe) const {
    wettbewerbe.clear();
    std::vector<ISpielbericht*> spiele;
    GetSpielberichte().GetSpieleAmDatum(datum, spiele);
    for (const ISpielbericht* bericht : spiele) {
        const CSpielbericht& spiel = *Konkret(bericht);
        SWettbewerbAmTag e;
        if (spiel.GetArt() == SpielTyp::Freundschaft) {
            const CTeam *a = spiel.GetTeam1(), *b = spiel.GetTeam2();
            if (a && b && a->GetLandId() == b->GetLandId()) e.Land = PerId<CLand>(a->GetLandId());
        } else if (spiel.GetArt() == SpielTyp::Liga) {
            CLiga* liga = PerId<CLiga>(spiel.GetWettbewerbId());
            if (!liga) continue;
            e = {liga->GetLand(), nullptr, liga};
        } else {
            CPokal* pokal = PerId<CPokal>(spiel.GetWettbewerbId());
            if (!pokal) continue;
            e = {spiel.GetArt() == SpielTyp::Pokal ? pokal->GetLand() : nullptr, pokal, nullptr};
        }
        if (!Enthaelt(wettbewerbe, e)) wettbewerbe.push_back(e);
    }
    // By country name, a country's leagues from the top down before its cups; entries without a country last.
    const auto schluessel = [](const SWettbewerbAmTag& e) {
        const auto* liga = e.Liga ? Konkret(e.Liga) : nullptr;
        return std::tuple(!e.Land, e.Land ? e.Land->GetName() : std::u16string(), !liga, liga ? liga->GetStufe() : 0);
    };
    std::stable_sort(wettbewerbe.begin(), wettbewerbe.end(),
                     [&](const auto& a, const auto& b) { return schluessel(a) < schluessel(b); });
}

void Welt::GetTeuersteTransfersWeltweit(std::vector<SLandTransfer>& transfers) const {
    const auto gleich = [](const SLandTransfer& a, const SLandTransfer& b) {
        return static_cast<int>(a.Spieler) == static_cast<int>(b.Spieler) && a.Datum == b.Datum &&
               a.Abloese == b.Abloese && a.AlterTeamId == b.AlterTeamId && a.NeuerTeamId == b.NeuerTeamId;
    };
    std::vector<SLandTransfer> land;
    for (const CLand* l : Verwaltung<CLand>()) {
        const auto* statistik = l->IstSpielbar() ? FindeStatistik<CStatistikLand>(l->GetId()) : nullptr;
        if (!statistik) continue;
        statistik->GetTransfers(land);
        for (const auto& e : land)
            if (std::none_of(transfers.begin(), transfers.end(), [&](const auto& t) { return gleich(t, e); }))
                transfers.push_back(e);
    }
    SortiereAbsteigend(
        transfers, [](const SLandTransfer& e) { return e.Abloese; }, 25);
}
