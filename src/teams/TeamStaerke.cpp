// Counts, averages and strengths of a team's players, and their shirt numbers.

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

#include "foundation/Random.h"
#include "game/Logik.h"
#include "match/Aufstellung.h"
#include "match/Aufstellungsassistent.h"
#include "people/Spieler.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"

namespace {

/// The average over the available goalkeepers or field players; 0 for none.
template <class Wert>
float Durchschnitt(const CTeam& team, bool torhueter, bool ganzerKader, Wert wert) {
    std::vector<CSpieler*> spieler;
    team.GetVerfuegbareSpieler(spieler, false);
    float summe = 0;
    int anzahl = 0;
    for (const CSpieler* s : spieler) {
        if (s->IstTorwart() != torhueter || (!ganzerKader && team.GetAufstellungsplatz(s) == -1)) continue;
        summe += static_cast<float>(wert(*s));
        ++anzahl;
    }
    return anzahl == 0 ? 0.0f : summe / static_cast<float>(anzahl);
}

/// Ten times the eleven's average in a skill over some team parts, plus what the drills have added.
std::uint32_t Zusammenspiel(const CTeam& team, MannschaftsteilTyp von, MannschaftsteilTyp bis, int faehigkeit,
                            int bonus) {
    int summe = 0;
    int anzahl = 0;
    for (const CSpieler* spieler : team.GefundeneSpieler()) {
        const CPosition* position = team.GetAufstellungsposition(spieler);
        if (!position || position->GetMannschaftsteil() < von || position->GetMannschaftsteil() > bis) continue;
        summe = ZuInt(summe + 10.0 * spieler->GetFaehigkeitMitFortschritt(faehigkeit));
        ++anzahl;
    }
    // Skills fallen back below 0 can take the sum below 0, and the value below none, where it stops.
    return anzahl == 0 ? 0 : static_cast<std::uint32_t>(std::clamp(bonus + summe / anzahl, 0, 120));
}

struct SKlassischeNummern {
    IdealpositionTyp position;
    std::array<int, 2> nummern; ///< For the best player and the second best; 0 for none.
};
constexpr std::array<SKlassischeNummern, 8> kNummernDerPositionen{{
    {IdealpositionTyp::Torwart, {1, 12}},
    {IdealpositionTyp::Libero, {5, 0}},
    {IdealpositionTyp::Innenverteidiger, {4, 2}},
    {IdealpositionTyp::VerteidigerLinks, {3, 0}},
    {IdealpositionTyp::VerteidigerRechts, {7, 0}},
    {IdealpositionTyp::MittelfeldDefensiv, {6, 8}},
    {IdealpositionTyp::MittelfeldOffensiv, {10, 0}},
    {IdealpositionTyp::Mittelstuermer, {9, 11}},
}};
constexpr std::array<std::array<int, 5>, kAnzahlMannschaftsteile> kNummernDerTeile{
    {{1, 12}, {2, 3, 4, 5, 7}, {6, 8, 10}, {9, 11}}};
constexpr int kErsteFreieNummer = 13;
constexpr int kHoechsteNummer = 99;

} // namespace

void CTeam::BerechneTop18() const {
    // The strongest first, equal ones in squad order: sorted by insertion, which keeps equal ones in their order as a
    // stable sort does, without the sort's buffer from the heap. A squad is a few dozen players, and every team's
    // eighteen are worked out again after each of its matches.
    struct SWertung {
        float staerke;
        const CSpieler* spieler;
        std::size_t platz; ///< In the squad's list.
    };
    std::vector<SWertung> wertung;
    const std::vector<CSpieler*> kader = Spieler();
    // The places in the list hold only where the list's every ID was found, each at his ID's place.
    const bool amPlatz = GefundeneAmPlatz() != nullptr && kader.size() <= 256;
    wertung.reserve(kader.size());
    for (std::size_t platz = 0; platz < kader.size(); ++platz) {
        const SWertung eintrag{kader[platz]->GetStaerke(), kader[platz], platz};
        auto stelle = wertung.end();
        while (stelle != wertung.begin() && eintrag.staerke > std::prev(stelle)->staerke) --stelle;
        wertung.insert(stelle, eintrag);
    }
    std::array<int, kAnzahlMannschaftsteile> besetzt{};
    std::size_t anzahl = 0;
    float summe = 0;
    m_aiTop18.fill(0);
    for (const auto& [staerke, s, platz] : wertung) {
        const MannschaftsteilTyp teil = s->GetMannschaftsteil();
        if (!IstMannschaftsteil(teil) || ++besetzt[Zahl(teil)] > PlaetzeInTop18(teil)) continue;
        m_au8Top18Platz[anzahl] = static_cast<std::uint8_t>(platz);
        m_aiTop18[anzahl++] = s->GetId();
        summe += staerke;
    }
    m_u64Top18Liste = amPlatz ? GetListenstand() : ~std::uint64_t{0};
    m_f32Top18Staerke = anzahl == 0 || anzahl == m_aiTop18.size() ? summe : summe * 18.0f / static_cast<float>(anzahl);
}

void CTeam::LoescheTop18() {
    VergissTop18();
    MarkChanged();
}

std::vector<CSpieler*> CTeam::GetTop18() const {
    if (m_aiTop18[0] == 0) BerechneTop18();
    const auto ende = std::find(m_aiTop18.begin(), m_aiTop18.end(), 0);
    // The same list unchanged since the eighteen were chosen, and its players found at their places: each of the
    // eighteen is the player found at his place, as a look-up of his ID would find him.
    if (const std::vector<CSpieler*>* kader = GefundeneAmPlatz(); kader && m_u64Top18Liste == GetListenstand()) {
        std::vector<CSpieler*> spieler(static_cast<std::size_t>(ende - m_aiTop18.begin()));
        for (std::size_t i = 0; i < spieler.size(); ++i) spieler[i] = (*kader)[m_au8Top18Platz[i]];
        return spieler;
    }
    return FindeSpieler({m_aiTop18.begin(), ende});
}

void CTeam::GetTop18(std::vector<ISpieler*>& spieler) const {
    for (CSpieler* s : GetTop18()) spieler.push_back(s);
}

float CTeam::GetKaderstaerke() const {
    if (m_aiTop18[0] == 0) BerechneTop18();
    return m_f32Top18Staerke;
}

float CTeam::GetFormTop18() const {
    // The sum scaled up to eighteen and shared among eighteen: worked out exactly, that is the average.
    const std::vector<CSpieler*> spieler = GetTop18();
    int summe = 0;
    for (const CSpieler* s : spieler) summe += s->GetForm();
    return spieler.empty() ? 0.0f : std::min(static_cast<float>(summe) / static_cast<float>(spieler.size()), 150.0f);
}

void CTeam::GetFaehigkeitsband(int faehigkeit, float& schnitt, float& sehrSchwach, float& schwach, float& stark,
                               float& sehrStark) const {
    int summe = 0;
    int anzahl = 0;
    for (const CSpieler* spieler : GetTop18()) {
        summe += spieler->GetFaehigkeit(faehigkeit);
        anzahl += spieler->GetFaehigkeit(faehigkeit) != 0;
    }
    schnitt = anzahl == 0 ? 0.0f : static_cast<float>(summe) / static_cast<float>(anzahl);
    const float nah = 0.04f * (schnitt + 10.0f);
    const float fern = 0.1f * (schnitt + 10.0f);
    sehrSchwach = schnitt - fern;
    schwach = schnitt - nah;
    stark = schnitt + nah;
    sehrStark = schnitt + fern;
}

void CTeam::GetSpielerImMannschaftsteil(MannschaftsteilTyp teil, bool nachAufstellung,
                                        std::vector<ISpieler*>& spieler) const {
    for (CSpieler* s : Spieler()) {
        if (PasstZumFilter(s, teil, nachAufstellung)) spieler.push_back(s);
    }
}

int CTeam::GetAnzahlSpielerImMannschaftsteil(MannschaftsteilTyp teil) const {
    return Zaehle(GefundeneSpieler(), [&](const CSpieler* s) { return s->GetMannschaftsteil() == teil; });
}

int CTeam::ZaehleAufgestellte(MannschaftsteilTyp teil) const {
    const std::vector<CSpieler*>& spieler = GefundeneSpieler();
    // Each player's place is found through his own team, so the count reads every player of the squad; asked for all
    // at once, those first reads overlap instead of waiting one after the other. The count reads nothing else of him.
    for (const CSpieler* s : spieler) s->HoleAufstellungVor();
    // A club team's own players stand in its own line-up, which needs no look-up of their team.
    const bool verein = GetKaderKlasse() == KaderKlasse::Vereinsteam;
    const CAufstellung* const eigene = GetAufstellungObjekt();
    return Zaehle(spieler, [&](const CSpieler* s) {
        const CPosition* position = !verein || s->GetTeamId() != GetId() ? GetAufstellungsposition(s)
                                    : eigene                             ? eigene->GetPositionVonSpieler(s->GetId())
                                                                         : nullptr;
        return position && (teil == MannschaftsteilTyp::Keiner || position->GetMannschaftsteil() == teil);
    });
}

bool CTeam::IstAufgestellt(int spielerId) const {
    const CSpieler* spieler = Finde<CSpieler>(spielerId);
    return spieler && GetAufstellungsposition(spieler);
}

std::vector<int> CTeam::GetAufgestellteIds() const {
    std::vector<int> ids = m_viSpieler;
    std::erase_if(ids, [&](int id) { return !IstAufgestellt(id); });
    return ids;
}

int CTeam::GetZufaelligenAufgestellten() const {
    const std::vector<int> ids = GetAufgestellteIds();
    return ids.empty() ? -1 : ids[Zufall(static_cast<std::uint32_t>(ids.size()))];
}

int CTeam::GetAnzahlAmateure() const {
    return Zaehle(Spieler(), [](const CSpieler* s) { return s->SpieltBeiAmateuren(); });
}

int CTeam::GetAnzahlAufgestellteAmateure() const {
    // A club team's own players stand in its own line-up, which needs no look-up of their team.
    const bool verein = GetKaderKlasse() == KaderKlasse::Vereinsteam;
    const CAufstellung* const eigene = GetAufstellungObjekt();
    // Read in place: counting changes neither the squad nor a player.
    return Zaehle(GefundeneSpieler(), [&](const CSpieler* s) {
        const bool aufgestellt = verein && s->GetTeamId() == GetId() ? eigene && eigene->GetIndex(s->GetId()) != -1
                                                                     : GetAufstellungsposition(s) != nullptr;
        return aufgestellt && s->SpieltBeiAmateuren();
    });
}

int CTeam::ZaehleAufgestellteReserviert61() const {
    if (GetKaderKlasse() == KaderKlasse::Nationalteam) return 0;
    return Zaehle(GefundeneSpieler(),
                  [&](const CSpieler* s) { return GetAufstellungsposition(s) && s->Reserviert61(); });
}

int CTeam::ZaehleFormlauf() const {
    return Zaehle(GefundeneSpieler(), [](const CSpieler* s) { return s->HatFormLauf(); });
}

int CTeam::ZaehleFormkrise() const {
    return Zaehle(GefundeneSpieler(), [](const CSpieler* s) { return s->HatFormKrise(); });
}

int CTeam::ZaehleVerletzte(MannschaftsteilTyp teil) const {
    return Zaehle(GetSpielerListe(teil), [](const CSpieler* s) { return s->GetVerletzungWertC() != -1; });
}

bool CTeam::BestehtVerletzungsprobe(const CSpieler* spieler) {
    const int risiko = 15 * (spieler->HatKreuzbandriss() + spieler->HatArchillessehne() + spieler->HatKnorpelschaden());
    return Zufall(101) >= risiko;
}

int CTeam::GetSpielerRang(const CSpieler* spieler) const {
    const float staerke = spieler->GetGrundStaerke();
    return Zaehle(GefundeneSpieler(), [&](const CSpieler* s) { return s->GetGrundStaerke() > staerke; });
}

std::uint8_t CTeam::GetStaerkerang(const ISpieler* spieler) const {
    std::vector<CSpieler*> kader = Spieler();
    SortiereNachStaerke(kader);
    return static_cast<std::uint8_t>(std::find(kader.begin(), kader.end(), Konkret(spieler)) - kader.begin());
}

float CTeam::GetDurchschnittsalter() const {
    int summe = 0;
    for (const CSpieler* spieler : GefundeneSpieler()) summe += spieler->GetAlter();
    return summe == 0 ? 0.0f : static_cast<float>(summe) / static_cast<float>(GetAnzahlSpieler());
}

float CTeam::GetGrundStaerkeSumme() const {
    float summe = 0;
    for (const CSpieler* spieler : GefundeneSpieler()) summe += spieler->GetGrundStaerke();
    return summe;
}

float CTeam::GetAufstellungsstaerke() const {
    int aufgestellt = 0;
    return GetAufstellungsstaerke(aufgestellt);
}

bool CTeam::ZaehltZurAufstellungsstaerke(const CSpieler& spieler, int eigenerPlatz) const {
    return GetKaderKlasse() == KaderKlasse::Vereinsteam && spieler.GetTeamId() == GetId()
               ? eigenerPlatz != -1
               : GetAufstellungsplatz(&spieler) != -1;
}

float CTeam::GetAufstellungsstaerke(int& aufgestellt) const {
    // Asked several times for each match: the squad is read in place, in its order. A club team's own players stand
    // in its own line-up, which needs no look-up of their team (as `ZaehltZurAufstellungsstaerke` tells).
    const bool verein = GetKaderKlasse() == KaderKlasse::Vereinsteam;
    const CAufstellung* const eigene = GetAufstellungObjekt();
    // Whether a player stands in the line-up is the first read of him, and the squad's players lie spread over
    // memory: all of them are asked for before the first is read, so that the reads overlap, each only for what the
    // test reads. The squad's list of found players spares a look-up in the registry for each. The eleven are then
    // found in the squad's order, what their day forms read is asked for as each is found, and they are summed.
    const std::vector<CSpieler*>& kader = GefundeneSpieler();
    for (const CSpieler* spieler : kader) spieler->HoleAufstellungVor();
    std::array<const CSpieler*, IAufstellung::kElf> elf{};
    std::size_t anzahl = 0;
    std::vector<const CSpieler*> weitere;
    const CLogik* const logik = GetLogik();
    for (const CSpieler* spieler : kader) {
        if (verein && spieler->GetTeamId() == GetId() ? !eigene || eigene->GetIndex(spieler->GetId()) == -1
                                                      : GetAufstellungsplatz(spieler) == -1)
            continue;
        spieler->HoleTagesformVor();
        logik->HoleNationalteamDesSpielersVor(spieler->GetId());
        if (anzahl < elf.size())
            elf[anzahl++] = spieler;
        else
            weitere.push_back(spieler);
    }
    float summe = 0;
    for (std::size_t i = 0; i < anzahl; ++i) summe += elf[i]->GetAktuelleStaerke();
    for (const CSpieler* spieler : weitere) summe += spieler->GetAktuelleStaerke();
    aufgestellt = static_cast<int>(anzahl + weitere.size());
    return summe;
}

float CTeam::GetPositionsstaerkeSumme() const {
    float summe = 0;
    for (const CSpieler* spieler : Spieler()) {
        if (const CPosition* position = GetAufstellungsposition(spieler))
            summe += spieler->GetStaerkeAufPosition(position->GetIdealposition());
    }
    return summe;
}

float CTeam::GetDurchschnittFaehigkeit(int faehigkeit, bool ganzerKader) const {
    const bool torhueter = faehigkeit >= Faehigkeit::kErsteTorwart && faehigkeit <= Faehigkeit::kLetzteTorwart;
    return Durchschnitt(*this, torhueter, ganzerKader, [&](const CSpieler& s) {
        return ganzerKader ? s.GetFaehigkeitMitFortschritt(faehigkeit)
                           : static_cast<float>(s.GetPositionsWert(faehigkeit, Zahl(GetKaderKlasse())));
    });
}

float CTeam::GetDurchschnittFrische(bool ganzerKader) const {
    return Durchschnitt(*this, false, ganzerKader, [](const CSpieler& s) { return s.GetFrische(); });
}

float CTeam::GetDurchschnittKondition(bool ganzerKader) const {
    return Durchschnitt(*this, false, ganzerKader, [](const CSpieler& s) { return s.GetKondition(); });
}

float CTeam::GetDurchschnittMotivation(bool ganzerKader) const {
    return Durchschnitt(*this, false, ganzerKader, [](const CSpieler& s) { return s.GetMotivation(); });
}

std::uint32_t CTeam::GetDefensivwert() const {
    return Zusammenspiel(*this, MannschaftsteilTyp::Abwehr, MannschaftsteilTyp::Abwehr, Faehigkeit::Stellungsspiel,
                         m_u8TrainingsstandArt8);
}

std::uint32_t CTeam::GetOffensivwert() const {
    return Zusammenspiel(*this, MannschaftsteilTyp::Mittelfeld, MannschaftsteilTyp::Sturm, Faehigkeit::Spielintelligenz,
                         m_u8TrainingsstandArt4);
}

float CTeam::GetMannschaftsteilStaerke(MannschaftsteilTyp teil, bool mitFitness, bool nachMannschaftsteil) {
    // Nobody keeps up the line-ups of the teams outside the leagues: such a team is measured in the eleven that the
    // assistant would choose for its squad now. That eleven is not kept, nor is the squad filled up for it, and the
    // draw that the choice may make (a keeper from the eleven when none is one) is taken back, so that looking at a
    // team changes neither the team nor the rest of the game.
    if (!GetLigaObjekt() && GetAnzahlAufgestellte() < 7) {
        struct SZurueck {
            CAufstellung& aufstellung;
            const CAufstellung gemerkt = aufstellung;
            const CRandom zufall = *GetRandom();
            ~SZurueck() {
                aufstellung = gemerkt;
                *GetRandom() = zufall;
            }
        } zurueck{*m_clAufstellung};
        CAufstellungsassistent::StelleElfAuf(this, AufstellungsModus::BesteElf, true, nullptr);
        return MissMannschaftsteil(teil, mitFitness, nachMannschaftsteil);
    }
    return MissMannschaftsteil(teil, mitFitness, nachMannschaftsteil);
}

float CTeam::MannschaftsteilStaerkeMitElf(MannschaftsteilTyp teil, bool mitFitness, bool nachMannschaftsteil) {
    if (!GetLigaObjekt() && GetAnzahlAufgestellte() < 7)
        CAufstellungsassistent::Aufstellen(this, AufstellungsModus::BesteElf, true, nullptr);
    return MissMannschaftsteil(teil, mitFitness, nachMannschaftsteil);
}

float CTeam::MissMannschaftsteil(MannschaftsteilTyp teil, bool mitFitness, bool nachMannschaftsteil) const {
    if (!IstMannschaftsteil(teil)) return 0.0f;
    float summe = 0;
    int anzahl = 0;
    for (const CSpieler* spieler : Spieler()) {
        if (!PasstZumFilter(spieler, teil, !nachMannschaftsteil)) continue;
        float staerke = nachMannschaftsteil ? spieler->GetAktuelleStaerke()
                                            : spieler->GetStaerkeInAufstellung(Zahl(GetKaderKlasse()));
        if (!nachMannschaftsteil && mitFitness && spieler->GetEinsatzFitness() < 100)
            staerke -= static_cast<float>(100 - spieler->GetEinsatzFitness()) * 0.25f * staerke * 0.01f;
        summe += staerke;
        ++anzahl;
    }
    return std::max(nachMannschaftsteil && anzahl > 0 ? summe / static_cast<float>(anzahl) : summe, 0.0f);
}

void CTeam::VergibRueckennummern() {
    const CNaechsteSpieleMerker merker;
    std::vector<CSpieler*> spieler = Spieler();
    for (CSpieler* s : spieler) s->SetRueckennummer(0);
    SortiereAbsteigend(spieler, [](const CSpieler* s) { return s->GetAktuelleStaerke(); });
    for (const auto& [position, nummern] : kNummernDerPositionen) {
        std::size_t vergeben = 0;
        for (CSpieler* s : spieler) {
            if (vergeben == nummern.size() || nummern[vergeben] == 0) break;
            if (s->GetBestePosition() == position && s->GetAktuelleStaerke() > 0.0f)
                s->SetRueckennummer(nummern[vergeben++]);
        }
    }
    VergibFreieRueckennummern();
}

void CTeam::VergibFreieRueckennummern() {
    std::bitset<kHoechsteNummer + 1> vergeben;
    std::vector<CSpieler*> spieler = Spieler();
    spieler.resize(std::min(spieler.size(), vergeben.size()));
    std::vector<CSpieler*> ohneNummer;
    for (CSpieler* s : spieler) {
        const int nummer = s->GetRueckennummer();
        if (nummer == 0 || nummer > kHoechsteNummer || vergeben[nummer])
            ohneNummer.push_back(s);
        else
            vergeben.set(nummer);
    }
    int nummer = kErsteFreieNummer;
    for (CSpieler* s : ohneNummer) {
        while (vergeben[nummer] && nummer < kHoechsteNummer) ++nummer;
        vergeben.set(nummer);
        s->SetRueckennummer(nummer);
    }
}

int CTeam::GetFreieRueckennummer(MannschaftsteilTyp teil) const {
    if (!IstMannschaftsteil(teil)) return 0;
    const std::vector<CSpieler*> spieler = Spieler();
    int frei = 0;
    for (const int nummer : kNummernDerTeile[Zahl(teil)]) {
        const auto traegtSie = [&](const CSpieler* s) {
            return s->GetMannschaftsteil() == teil && s->GetRueckennummer() == nummer;
        };
        if (nummer != 0 && Zaehle(spieler, traegtSie) == 0) frei = nummer;
    }
    return frei;
}

const std::vector<const CSpieler*>& CTeam::GefundeneStuermer() const {
    const std::vector<CSpieler*>& kader = GefundeneSpieler();
    if (StuermerGelten()) return m_vStuermer;
    // Every player lies somewhere else in memory: each is asked for first, so that the reads of his part of the team
    // and his team overlap.
    for (const CSpieler* spieler : kader) spieler->HoleTeilVor();
    const auto istStuermer = [](const CSpieler* spieler) {
        return spieler->GetMannschaftsteil() == MannschaftsteilTyp::Sturm;
    };
    std::vector<const CSpieler*>& stuermer = m_vStuermer;
    stuermer.clear();
    // Counted first, so that the list is made once instead of growing by doubling.
    stuermer.reserve(static_cast<std::size_t>(std::ranges::count_if(kader, istStuermer)));
    for (const CSpieler* spieler : kader)
        if (istStuermer(spieler)) stuermer.push_back(spieler);
    // A player of another team ID would tell that squad of his changes, not this one.
    const int id = GetId();
    SetzeStuermerGelten(
        std::ranges::all_of(kader, [id](const CSpieler* spieler) { return spieler->GetTeamId() == id; }));
    return stuermer;
}
