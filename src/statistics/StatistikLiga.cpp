#include "people/Angestellte.h"
#include "statistics/Hilfen.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikVereinEwig.h"
#include "world/Tabelle.h"

using Saison = CStatistikLigaSaison;
using Ewig = CStatistikLigaEwig;

STATISTIK_FELDER(STrainerwechsel, e.TeamId, e.TrainerId, e.Datum, e.Spieltag, e.Kompetenz, e.Platz, e.Alter)
STATISTIK_FELDER(STabellenzeileEwig, e.Punkte, e.Spiele, e.Tore, e.Gegentore, e.Siege, e.Unentschieden, e.Niederlagen)

namespace {

/// Where each team part begins in an eleven of the matchday or the season, a 1-4-4-2.
constexpr int kErsterPlatz[] = {0, 1, 5, 9, 11};
/// The grade that an eleven of the matchday shows for a place that nobody fills.
constexpr int kNoteLeererPlatz = 350;

} // namespace

template <class Archiv>
void Saison::Felder(Archiv& a) {
    a.Tag(SpielstandTag::StatistikLigaSaison);
    a(m_Elfen, m_Trainerwechsel);
}

void Saison::SaveDaten(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void Saison::LoadDaten(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    a.Pruefe(std::ranges::all_of(m_Elfen, NenntPerId) &&
             std::ranges::all_of(m_Trainerwechsel, [](const STrainerwechsel& wechsel) {
                 return NichtPerPlatz<CTeam>(wechsel.TeamId) && NichtPerPlatz<CAngestellte>(wechsel.TrainerId);
             }));
}

void Saison::NeueSaison() {
    m_Elfen.clear();
    m_Trainerwechsel.clear();
    MarkChanged();
}

void Saison::BildeElfDesSpieltags(SElfDesSpieltags& elf, const std::vector<ISpielbericht*>& spiele) {
    // Each graded player with his team, read once: the choice below asks for the team of every candidate again and
    // again.
    struct SKandidat {
        int note, id, teamId;
    };
    std::array<std::vector<SKandidat>, kAnzahlMannschaftsteile> teile;
    // The players of a whole matchday are read after all its matches: they are found first and read in a walk of
    // their own, where the reads of one player need not wait for those of the one before.
    // Each stands for the team he played for, also one who has left it since.
    struct SBenotet {
        const CSpieler* spieler;
        int id, note, teamId;
    };
    std::vector<SBenotet> benotet;
    std::size_t anzahl = 0;
    for (const ISpielbericht* spiel : spiele) anzahl += Konkret(spiel)->Noten().size();
    benotet.reserve(anzahl);
    for (const ISpielbericht* spiel : spiele) {
        const CSpielbericht& bericht = *Konkret(spiel);
        const std::vector<int> heim = bericht.EingesetzteSpieler(0);
        // Each by the rating the report gives him, from 100 to 600 in steps of 50: a savegame's grade beyond the
        // ratings counts as the rating it gives, and two grades of one rating tie as two such ratings do.
        for (const auto& [id, note] : bericht.Noten())
            benotet.push_back({nullptr, id, bericht.GetNote(id), bericht.GetTeamId(Enthaelt(heim, id) ? 0 : 1)});
    }
    // Their slots in the table by ID lie all over memory, and so do they: each slot is asked for some players ahead
    // of his turn, and what is read of him below as soon as he is found.
    constexpr std::size_t kVoraus = 16;
    const TRegister<CSpieler>& alle = Verwaltung<CSpieler>();
    std::size_t gefunden = 0;
    for (std::size_t i = 0; i < benotet.size(); ++i) {
        if (i + kVoraus < benotet.size()) alle.HoleEintragVor(benotet[i + kVoraus].id);
        const SBenotet eintrag = benotet[i];
        if (const CSpieler* s = PerId<CSpieler>(eintrag.id)) {
            s->HoleStaerkeVor();
            s->HoleAufstellungVor();
            benotet[gefunden++] = {s, eintrag.id, eintrag.note, eintrag.teamId};
        }
    }
    benotet.resize(gefunden);
    // A player of no team part has no place in the 1-4-4-2.
    for (const auto& [s, id, note, teamId] : benotet)
        if (const int teil = Zahl(s->GetMannschaftsteil()); teil >= 0 && teil < kAnzahlMannschaftsteile)
            teile[static_cast<std::size_t>(teil)].push_back({note, id, teamId});
    // A team provides at most three players of the eleven. Only the teams of the players already chosen count, and
    // there are at most eleven of them: a team's count is the number of chosen players with its ID, and a team is
    // full once it reaches three, which at most three teams can.
    constexpr int kProTeam = 3;
    std::array<int, std::tuple_size_v<SElfDesSpieltags>> gewaehlt{};
    std::size_t anzahlGewaehlt = 0;
    std::array<int, std::tuple_size_v<SElfDesSpieltags> / kProTeam> volleTeams{};
    std::size_t anzahlVoll = 0;
    const auto voll = [&](const SKandidat& k) {
        return std::find(volleTeams.begin(), volleTeams.begin() + anzahlVoll, k.teamId) !=
               volleTeams.begin() + anzahlVoll;
    };
    // The order of grade, then ID, as one number: the grade in the high half, the ID shifted into the unsigned range
    // in the low half, so one comparison orders two candidates as the pair of their grade and ID does.
    const auto schluessel = [](const SKandidat& k) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(k.note)) << 32 |
                                         (static_cast<std::uint32_t>(k.id) ^ 0x80000000U));
    };
    for (int teil = 0; teil < kAnzahlMannschaftsteile; ++teil) {
        auto& liste = teile[teil];
        std::sort(liste.begin(), liste.end(),
                  [&](const SKandidat& x, const SKandidat& y) { return schluessel(x) < schluessel(y); });
        int platz = kErsterPlatz[teil];
        const int ende = kErsterPlatz[teil + 1];
        const auto setze = [&](const SKandidat& k) {
            elf[platz++] = {CSpielerReferenz(k.id), k.teamId, k.note};
            gewaehlt[anzahlGewaehlt++] = k.teamId;
            if (std::count(gewaehlt.begin(), gewaehlt.begin() + anzahlGewaehlt, k.teamId) == kProTeam)
                volleTeams[anzahlVoll++] = k.teamId;
        };
        while (platz < ende) {
            std::erase_if(liste, voll);
            if (liste.empty()) {
                while (platz < ende) elf[platz++] = {{}, -1, kNoteLeererPlatz};
                break;
            }
            const auto gleichauf = static_cast<int>(
                std::find_if(liste.begin(), liste.end(), [&](const auto& k) { return k.note != liste[0].note; }) -
                liste.begin());
            std::vector<SKandidat> beste(liste.begin(), liste.begin() + gleichauf);
            liste.erase(liste.begin(), liste.begin() + gleichauf);
            if (gleichauf < ende - platz) {
                for (const auto& k : beste)
                    if (!voll(k)) setze(k);
                continue;
            }
            // More players share the best grade than places are left: the lot decides among them.
            while (platz < ende && !beste.empty()) {
                const auto gezogen = beste.begin() + Zufall(static_cast<std::uint32_t>(beste.size()));
                const auto k = *gezogen;
                beste.erase(gezogen);
                if (!voll(k)) setze(k);
            }
            liste.insert(liste.begin(), beste.begin(), beste.end());
        }
    }
}

void Saison::AddElfDesSpieltags() {
    std::vector<ISpielbericht*> spiele;
    if (const CLiga* liga = PerId<CLiga>(GetBesitzerId())) liga->GetSpiele(spiele);
    BildeElfDesSpieltags(m_Elfen.emplace_back(), spiele);
    MarkChanged();
}

void Saison::AddTrainerwechsel(CAngestellte* t, const CTeam* team) {
    const CLiga* liga = PerId<CLiga>(GetBesitzerId());
    if (!liga || !team) return;
    m_Trainerwechsel.push_back({team->GetId(), t ? t->GetId() : -1, Heute(),
                                static_cast<std::uint8_t>(liga->GetAktuellerSpieltag()),
                                static_cast<std::uint8_t>(t ? t->GetKompetenz() : 0),
                                static_cast<std::uint8_t>(liga->Platzierung(team->GetId())),
                                static_cast<std::uint8_t>(t ? t->GetAlter() : 0)});
    MarkChanged();
}

bool Saison::GetElfDesSpieltags(int index, SElfDesSpieltags& elf) const {
    if (index < 0 || index >= std::ssize(m_Elfen)) return false;
    elf = m_Elfen[index];
    return true;
}

int Saison::GetAnzahlNominierungen(int spielerId) const {
    int anzahl = 0;
    for (const auto& elf : m_Elfen)
        for (const auto& platz : elf) anzahl += platz.Spieler == spielerId;
    return anzahl;
}

std::vector<CSpielbericht*> Saison::Spiele(int teamId) const {
    std::vector<ISpielbericht*> gefunden;
    if (teamId == -1)
        GetSpielberichte().GetLigaSpiele(GetBesitzerId(), gefunden);
    else
        GetSpielberichte().GetLigaSpieleVonTeam(GetBesitzerId(), teamId, gefunden);
    std::vector<CSpielbericht*> spiele;
    for (ISpielbericht* spiel : gefunden) spiele.push_back(Konkret(spiel));
    return spiele;
}

std::vector<CTeam*> Saison::Teams() const {
    std::vector<CTeam*> teams;
    if (const CLiga* liga = PerId<CLiga>(GetBesitzerId())) liga->GetTeams(teams);
    return teams;
}

void Saison::GetEigentore(std::vector<SEigentore>& liste) const {
    liste.clear();
    for (CSpielbericht* spiel : Spiele())
        spiel->FuerJedesTor([&](const auto& tor) {
            if (!tor.IstEigentor()) return;
            auto& e = EintragFuer(liste, &SEigentore::SpielerId, tor.m_iSchuetzeId);
            e = {e.SpielerId, e.Anzahl + 1, tor.m_u8Minute, spiel};
        });
    SortiereAbsteigend(
        liste, [](const auto& e) { return std::pair(e.Anzahl, -e.SpielerId); }, 25);
}

void Saison::GetScorerliste(std::vector<SScorer>& liste, bool alle) const {
    std::map<int, SScorer> werte;
    for (const CSpielbericht* spiel : Spiele())
        spiel->FuerJedesTor([&](const auto& tor) {
            ++werte[tor.m_iSchuetzeId].Tore;
            ++werte[tor.m_iVorbereiterId].Vorlagen;
        });
    Rangliste(
        liste, werte, [](const auto& e) { return e.Tore + e.Vorlagen; }, alle ? SIZE_MAX : 25);
}

void Saison::GetTorjaeger(std::vector<STorjaeger>& liste, int teamId) const {
    using enum NSpielberechnung::Chancenart;
    std::map<int, STorjaeger> werte;
    for (const CSpielbericht* spiel : Spiele(teamId))
        spiel->FuerJedesTor(
            [&](const NSpielberechnung::CSpielTorchance& tor) {
                // Own goals, and goals of no known finish, make nobody a scorer.
                if (!IstEinsVon(tor.m_u8Wert1, Schuss, Kopfball, Freistoss, Elfmeter)) return;
                auto& e = werte[tor.m_iSchuetzeId];
                ++(tor.m_u8Wert1 == Kopfball           ? e.Kopfball
                   : tor.m_u8Wert1 == Elfmeter         ? e.Elfmeter
                   : tor.m_u8Wert1 == Freistoss        ? e.Freistoss
                   : (tor.m_u8Flags & tor.StarkerFuss) ? e.StarkerFuss
                                                       : e.SchwacherFuss);
            },
            teamId);
    Rangliste(
        liste, werte, [](const auto& e) { return e.Summe(); }, teamId == -1 ? 20 : SIZE_MAX);
}

void Saison::GetFairnessTabelle(std::vector<SFairness>& liste) const {
    liste.clear();
    for (const CTeam* team : Teams()) {
        auto& e = liste.emplace_back(SFairness{team->GetId()});
        for (const CSpielbericht* spiel : Spiele(e.TeamId))
            for (const auto& [anzahl, typ] : {std::pair(&e.Gelb, NSpielberechnung::KartenTyp::Gelb),
                                              std::pair(&e.GelbRot, NSpielberechnung::KartenTyp::GelbRot),
                                              std::pair(&e.Rot, NSpielberechnung::KartenTyp::Rot)})
                *anzahl += spiel->GetAnzahlKarten(e.TeamId, -1, typ);
        e.Punkte = kPunkteGelb * e.Gelb + kPunkteGelbRot * e.GelbRot + kPunkteRot * e.Rot;
        // The yellow before a second yellow counts as part of it.
        e.Gelb -= e.GelbRot;
    }
    SortiereAbsteigend(liste, [](const auto& e) { return std::pair(-e.Punkte, -e.TeamId); });
}

Ewig::CStatistikLigaEwig() = default;
Ewig::~CStatistikLigaEwig() = default;

template <class Archiv>
void Ewig::Felder(Archiv& a) {
    a.Tag(SpielstandTag::StatistikLigaEwig);
    a(m_ElfenDerSaison, m_EwigeTabelle, m_Trainerwechsel, m_Fuehrungen);
    auto anzahl = a.Anzahl(m_Tabellen.size());
    if constexpr (Archiv::LIEST) {
        m_Tabellen.clear();
        for (int saison = 0; anzahl > 0 && Lies(a.Strom(), saison); --anzahl)
            m_Tabellen[saison] = std::make_unique<CTabelleHistorisch>(a.Strom());
        MerkeErste();
    } else {
        for (const auto& [saison, tabelle] : m_Tabellen) a(saison, *tabelle);
    }
}

void Ewig::SaveDaten(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void Ewig::LoadDaten(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // The all-time table and the leaderships count for the teams of their IDs.
    const auto perId = [](const auto& eintrag) { return NichtPerPlatz<CTeam>(eintrag.first); };
    a.Pruefe(std::ranges::all_of(m_ElfenDerSaison, [](const auto& elf) { return NenntPerId(elf.second); }) &&
             std::ranges::all_of(m_EwigeTabelle, perId) && std::ranges::all_of(m_Fuehrungen, perId));
}

int Ewig::GetAnzahlSaisons() const { return std::max(static_cast<int>(m_ElfenDerSaison.size()), 1); }
int Ewig::GetSaisonJahr(int index) const {
    return index >= 0 && index < std::ssize(m_ElfenDerSaison) ? std::next(m_ElfenDerSaison.begin(), index)->first
                                                              : GetSaisonjahr();
}
void Ewig::GetTrainerwechselProSaison(std::vector<std::pair<int, int>>& wechsel) const {
    wechsel.assign(m_Trainerwechsel.begin(), m_Trainerwechsel.end());
}
const std::vector<SHistorischeZeile>* Ewig::GetHistorischeTabelle(int saison, TabellenArt art) const {
    const auto tabelle = m_Tabellen.find(saison);
    return tabelle != m_Tabellen.end() ? tabelle->second->GetTabelle(art) : nullptr;
}

int Ewig::GetErsterImEndstand(int saison) const {
    const auto eintrag = std::lower_bound(m_vErsteImEndstand.begin(), m_vErsteImEndstand.end(), saison,
                                          [](const std::pair<int, int>& e, int gesucht) { return e.first < gesucht; });
    return eintrag != m_vErsteImEndstand.end() && eintrag->first == saison ? eintrag->second : -1;
}

void Ewig::MerkeErste() {
    m_u64Stand = ++s_u64LetzterStand;
    m_vErsteImEndstand.clear();
    for (const auto& [saison, tabelle] : m_Tabellen) {
        const std::vector<SHistorischeZeile>* endstand = tabelle->GetTabelle(TabellenArt::Endstand);
        m_vErsteImEndstand.emplace_back(saison, endstand && !endstand->empty() ? endstand->front().m_iTeamId : -1);
    }
}

bool Ewig::GetElfDerSaison(int saison, SElfDesSpieltags& elf) const {
    if (saison == GetSaisonjahr())
        BildeElfDerSaison(elf);
    else if (m_ElfenDerSaison.contains(saison))
        elf = m_ElfenDerSaison.at(saison);
    else
        return false;
    return true;
}

std::vector<int> Ewig::GetSaisonsMitElf() const {
    std::vector<int> saisons;
    saisons.reserve(m_ElfenDerSaison.size() + 1);
    for (const auto& [saison, elf] : m_ElfenDerSaison) saisons.push_back(saison);
    const int laufende = GetSaisonjahr();
    const auto stelle = std::lower_bound(saisons.begin(), saisons.end(), laufende);
    if (stelle == saisons.end() || *stelle != laufende) saisons.insert(stelle, laufende);
    return saisons;
}

void Ewig::BildeElfDerSaison(SElfDesSpieltags& elf) const {
    std::map<int, Saison::SSpielerwert> werte;
    if (const auto* saison = FindeStatistik<Saison>(GetBesitzerId()))
        for (const auto& spieltag : saison->Elfen())
            for (const auto& platz : spieltag) ++werte[platz.Spieler].Wert;
    std::vector<Saison::SSpielerwert> liste;
    Rangliste(
        liste, werte, [](const auto& e) { return e.Wert; }, SIZE_MAX);
    elf = {};
    int frei[] = {kErsterPlatz[0], kErsterPlatz[1], kErsterPlatz[2], kErsterPlatz[3]};
    for (const auto& [s, wert] : liste)
        if (const int teil = Zahl(s->GetMannschaftsteil());
            teil >= 0 && teil < kAnzahlMannschaftsteile && frei[teil] < kErsterPlatz[teil + 1])
            elf[frei[teil]++] = {CSpielerReferenz(s->GetId()), s->GetTeamId(), wert};
}

void Ewig::ArchiviereSaison(int saison) {
    BildeElfDerSaison(m_ElfenDerSaison[saison]);
    SpeichereTabelle(saison);
}
void Ewig::SpeichereTabelle(int saison) {
    m_Tabellen[saison] = std::make_unique<CTabelleHistorisch>(PerId<CLiga>(GetBesitzerId()));
    MerkeErste();
    MarkChanged();
}

void Ewig::AddTabellenwerte(int teamId, int spiele, int punkte, int tore, int gegentore) {
    // The all-time rows are 16 bits, which a great club's points and goals fill in some centuries: there they stop,
    // where they would wrap to the bottom of the table.
    auto& z = m_EwigeTabelle[teamId];
    AddiereBegrenzt(z.Spiele, spiele);
    AddiereBegrenzt(z.Punkte, punkte);
    AddiereBegrenzt(z.Tore, tore);
    AddiereBegrenzt(z.Gegentore, gegentore);
    MarkChanged();
}

void Ewig::NachSpieltag() {
    CLiga* liga = PerId<CLiga>(GetBesitzerId());
    if (!liga) return;
    AddSpieltagTabelle(*liga);
    ZaehleTabellenfuehrung(*liga);
}

void Ewig::AddSpieltagTabelle(CLiga& liga) {
    std::vector<CSpielbericht*> spiele;
    liga.GetSpiele(spiele);
    for (const CSpielbericht* spiel : spiele)
        for (int seite : {0, 1}) {
            const int id = spiel->GetTeamId(seite), sieger = spiel->GetSiegerId();
            AddTabellenwerte(id, 1, sieger == id ? spiel->GetPunkteSieg() : sieger == -1, spiel->GetTore(seite),
                             spiel->GetTore(1 - seite));
            auto& z = m_EwigeTabelle[id];
            AddiereBegrenzt(sieger == id ? z.Siege : sieger == -1 ? z.Unentschieden : z.Niederlagen, 1);
        }
}

void Ewig::ZaehleTabellenfuehrung(CLiga& liga) {
    if (const int id = liga.TeamIdAufPlatzierung(0); id != -1) {
        AddiereBegrenzt(m_Fuehrungen[id].Spieltage, 1);
        AddiereBegrenzt(m_Fuehrungen[id].Titel, liga.GetAktuellerSpieltag() == liga.GetAnzahlSpieltage(false) - 1);
    }
    MarkChanged();
}

void Ewig::ZaehleTrainerwechsel(const CTeam* team) {
    AddiereBegrenzt(m_Trainerwechsel[GetSaisonjahr()], 1);
    if (auto* verein = team ? FindeStatistik<CStatistikVereinEwig>(team->GetVereinId()) : nullptr)
        verein->ErhoeheTrainerwechsel(team->IstAmateurteam());
    MarkChanged();
}

void Ewig::GetEwigeTabelle(bool nachPunkten, std::vector<SZeile>& tabelle) const {
    tabelle.clear();
    for (const auto& [id, werte] : m_EwigeTabelle)
        if (CTeam* team = PerId<CTeam>(id)) {
            SZeile& zeile = tabelle.emplace_back();
            static_cast<STabellenzeileEwig&>(zeile) = werte;
            zeile.Team = team;
        }
    const auto id = [](const SZeile& z) { return -z.Team->GetId(); };
    if (nachPunkten)
        SortiereAbsteigend(tabelle,
                           [&](const SZeile& z) { return std::tuple(z.Punkte, z.Tore - z.Gegentore, z.Tore, id(z)); });
    else
        SortiereAbsteigend(tabelle, [&](const SZeile& z) {
            return std::tuple(z.Spiele > 0 ? static_cast<double>(z.Punkte) / z.Spiele : 0.0, z.Spiele, id(z));
        });
    // Only the best fifty are shown.
    if (tabelle.size() > 50) tabelle.resize(50);
}

void Ewig::GetTrainerwechselProTeam(std::vector<STrainerverschleiss>& wechsel) const {
    wechsel.clear();
    const CLiga* liga = PerId<CLiga>(GetBesitzerId());
    if (!liga) return;
    std::vector<CTeam*> teams;
    liga->GetTeams(teams);
    for (CTeam* team : teams)
        if (const auto* verein = FindeStatistik<CStatistikVereinEwig>(team->GetVereinId()))
            if (const int anzahl = verein->GetTrainerwechsel(team->IstAmateurteam()); anzahl != 0)
                wechsel.push_back({team, team->GetTrainer(), anzahl});
}

void Ewig::GetTabellenfuehrungen(std::vector<STabellenfuehrung>& fuehrungen) const {
    fuehrungen.clear();
    for (const auto& [id, f] : m_Fuehrungen) fuehrungen.push_back({PerId<CTeam>(id), f.Spieltage, f.Titel});
}
