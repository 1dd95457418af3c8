#include "statistics/StatistikLand.h"

#include "cups/international/Europapokale.h"
#include "cups/national/Qualifikation.h"
#include "people/Angestellte.h"
#include "stadium/Stadion.h"
#include "statistics/Hilfen.h"
#include "statistics/StatistikLigaSaison.h"
#include "world/Platzierung.h"
#include "world/Tabelle.h"

using Verlauf = CStatistikPokal;

STATISTIK_FELDER(SQualifikant, e.TeamId, e.Saison, e.Punkte, e.Tordifferenz, e.Platz)
STATISTIK_FELDER(STrainerDesJahres, e.TrainerId, e.Wert1, e.Wert2, e.Produkt, e.VereinId, e.Saison)
STATISTIK_FELDER(SLandTransfer, e.Spieler, e.Datum, e.Abloese, e.AlterTeamId, e.NeuerTeamId)
STATISTIK_FELDER(SGruppenZeile, e.TeamId, e.Spiele, e.Punkte, e.Tore, e.Gegentore, e.Platz, Fuellung(3))
STATISTIK_FELDER(SPokalSpiel, e.Team1Id, e.Team2Id, e.Tore1, e.Tore2, e.Gespielt, e.Rueckspiel, e.Datum, e.Entscheidung)
STATISTIK_FELDER(SPokalRunden, e.Gruppenrunden, e.KoRunden, e.IstGruppenrunde)
STATISTIK_FELDER(SEndspiel, e.Jahr, e.Tore1, e.Tore2, e.Halbzeittore1, e.Halbzeittore2, e.Team1Id, e.Team2Id, e.LandId,
                 e.Entscheidung, e.SiegerId)

namespace {

Entscheidungsart EntscheidungVon(const CSpielbericht& s) {
    using enum Entscheidungsart;
    return s.IsVorzeitigEntschieden()                ? GoldenGoal
           : s.IsElfmeterschiessen()                 ? Elfmeterschiessen
           : s.GetMinute() < 120 && s.IsModus3Ende() ? SilverGoal
           : s.IsVerlaengerung()                     ? Verlaengerung
                                                     : Regulaer;
}

template <class T>
const T& OderLeer(const std::map<int, T>& werte, int schluessel) {
    static const T leer{};
    return werte.contains(schluessel) ? werte.at(schluessel) : leer;
}

template <class T>
T OderLeer(const std::vector<T>& liste, int index) {
    return index >= 0 && index < std::ssize(liste) ? liste[index] : T{};
}

/// The country of the final's stadium, which the stadium knows by its type.
int AustragungslandVon(const CSpielbericht& spiel) {
    const CStadion* stadion = spiel.GetStadionObjekt();
    const CLand* land = stadion ? CLand::GetLandByTyp(static_cast<LaenderTyp>(stadion->GetLandKennung())) : nullptr;
    return land ? land->GetId() : -1;
}

CPokal* Laufender(int id) {
    CPokal* pokal = Finde<CPokal>(id);
    return pokal && !pokal->WartetAufStart() && pokal->GetTyp() != PokalTyp::LigaRelegation ? pokal : nullptr;
}

} // namespace

template <class Archiv>
void CStatistikLand::Felder(Archiv& a) {
    a.Tag(SpielstandTag::StatistikLand);
    a(PokalStatistik, Endspiele, Qualifikanten, TrainerDesJahres, Transfers);
}

void CStatistikLand::SaveDaten(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CStatistikLand::LoadDaten(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

void CStatistikLand::GetPokale(std::vector<int>& ids) const {
    for (const auto& [id, liste] : Endspiele)
        if (Finde<CPokal>(id)) ids.push_back(id);
}

IStatistikPokalendspiele* CStatistikLand::GetEndspiele(int id) {
    return Endspiele.contains(id) ? &Endspiele[id] : nullptr;
}
IStatistikPokal* CStatistikLand::GetPokalStatistik() { return &PokalStatistik; }
void CStatistikLand::GetQualifikanten(std::vector<SQualifikant>& liste) const {
    liste.insert(liste.end(), Qualifikanten.begin(),
                 Qualifikanten.begin() + std::min<std::size_t>(Qualifikanten.size(), 5));
}
void CStatistikLand::SaisonAbschluss() {
    PokalStatistik.Leeren();
    MarkChanged();
}

void CStatistikLand::SpielAuswertenLand(const CSpielbericht* spiel) {
    const CPokal* pokal = spiel->GetPokalObjekt();
    auto* land = pokal && pokal->IstFinale() && pokal->GetTyp() != PokalTyp::LigaRelegation
                     ? FindeStatistik<CStatistikLand>(pokal->GetLandId())
                     : nullptr;
    if (!land) return;
    land->Endspiele.try_emplace(pokal->GetId(), pokal->GetId()).first->second.AddSpiel(spiel);
    land->MarkChanged();
}

void CStatistikLand::BucheQualifikanten(CLiga* liga) {
    for (int i = 0; i < liga->GetAnzahlTeams(); ++i) {
        const auto art = CPlatzierung::GetPlatzierungsArt(liga->GetLandId(), liga->GetId(), i);
        if (const auto* z = liga->GetPlatzierungZeile(i);
            z && art >= PlatzierungsArt::ChampionsLeague && art <= PlatzierungsArt::Suedamerika)
            Qualifikanten.push_back(
                {z->GetTeamId(), static_cast<std::uint16_t>(GetSaisonjahr()), static_cast<std::uint8_t>(z->GetPunkte()),
                 static_cast<std::uint8_t>(z->GetTordifferenz()), static_cast<std::uint8_t>(i + 1)});
    }
    SortiereAbsteigend(Qualifikanten, [](const auto& e) { return std::pair(-e.Punkte, -e.TeamId); });
    MarkChanged();
}

void CStatistikLand::AddTrainerDesJahres(int id, std::uint8_t stimmen, std::uint8_t ligaTeams) {
    TrainerDesJahres.push_back({id, stimmen, ligaTeams, ligaTeams * 0.01f * stimmen,
                                Finde<CAngestellte>(id) ? Finde<CAngestellte>(id)->GetVereinId() : -1,
                                static_cast<std::uint16_t>(GetSaisonjahr())});
    MarkChanged();
}

void CStatistikLand::AddLandTransfer(std::uint32_t abloese, int spielerId, int alterTeamId, int neuerTeamId,
                                     const CDatum& datum) {
    if (abloese == 0) return;
    Transfers.push_back({CSpielerReferenz(spielerId), datum, abloese, alterTeamId, neuerTeamId});
    SortiereAbsteigend(
        Transfers, [](const auto& e) { return e.Abloese; }, 25);
    MarkChanged();
}

void CStatistikLand::SpieltagFortschreibenLand(int id, const std::vector<ISpielbericht*>& spiele) {
    if (const CPokal* pokal = Finde<CPokal>(id); pokal && pokal->GetLandId() == GetBesitzerId())
        PokalStatistik.SpieltagFortschreiben(id, spiele);
}

void Verlauf::Save(CSpielstand* s) {
    s->WriteTag(SpielstandTag::StatistikPokal);
    Schreibe(s, m_Pokale);
}
void Verlauf::Load(CSpielstand* s) {
    if (s->ReadTag(SpielstandTag::StatistikPokal)) Lies(s, m_Pokale);
}
const std::map<int, std::vector<SGruppenZeile>>& Verlauf::Gruppen(int id, int runde) const {
    return OderLeer(OderLeer(m_Pokale, id).Gruppenrunden, runde);
}
const std::vector<SPokalSpiel>& Verlauf::Spiele(int id, int runde) const {
    return OderLeer(OderLeer(m_Pokale, id).KoRunden, runde);
}
SGruppenZeile Verlauf::Zeile(int id, int runde, int gruppe, int zeile) const {
    return OderLeer(OderLeer(Gruppen(id, runde), gruppe), zeile);
}
SPokalSpiel Verlauf::Spiel(int id, int runde, int index) const { return OderLeer(Spiele(id, runde), index); }
int Verlauf::GetPokalId(int index) const {
    return index >= 0 && index < GetAnzahlPokale() ? std::next(m_Pokale.begin(), index)->first : -1;
}
int Verlauf::GetAnzahlRunden(int id) const { return static_cast<int>(OderLeer(m_Pokale, id).IstGruppenrunde.size()); }
bool Verlauf::IstGruppenrunde(int id, int runde) const {
    return OderLeer(OderLeer(m_Pokale, id).IstGruppenrunde, runde);
}
int Verlauf::GetAnzahlGruppen(int id, int runde) const { return static_cast<int>(Gruppen(id, runde).size()); }
int Verlauf::GetAnzahlGruppenteams(int id, int runde, int gruppe) const {
    return static_cast<int>(OderLeer(Gruppen(id, runde), gruppe).size());
}
int Verlauf::GetAnzahlSpiele(int id, int runde) const { return static_cast<int>(Spiele(id, runde).size()); }
void Verlauf::GetTorjaeger(int id, std::vector<STorschuetze>& liste) const {
    if (const CPokal* pokal = Finde<CPokal>(id)) pokal->GetTorschuetzenliste(liste);
}

void Verlauf::GetElfDerRunde(int id, SElfDesSpieltags& elf) const {
    std::vector<ISpielbericht*> spiele;
    if (const CPokal* pokal = Finde<CPokal>(id)) pokal->GetSpiele(spiele);
    CStatistikLigaSaison::BildeElfDesSpieltags(elf, spiele);
}

void Verlauf::WettbewerbFortschreiben(int id) {
    const CPokal* p = Laufender(id);
    if (!p || p->GetAnzahlRunden() == p->GetAktuelleRunde()) return;
    m_pBesitzer->MarkChanged();
    auto& r = m_Pokale[id];
    const int runde = p->GetAktuelleRunde();
    if (p->IstGruppenphase() ? !r.Gruppenrunden.try_emplace(runde).second : !r.KoRunden.try_emplace(runde).second)
        return;
    r.IstGruppenrunde[runde] = p->IstGruppenphase();
    for (int g = 0; p->IstGruppenphase() && g < p->GetAnzahlGruppenlisten(); ++g)
        for (std::uint8_t platz = 0; int team : *p->GetGruppenliste(g))
            r.Gruppenrunden[runde][g].push_back({.TeamId = team, .Platz = platz++});
    for (int j = 0; !p->IstGruppenphase() && j < p->GetAnzahlPaarungen(); ++j) {
        const SPaarung& paar = *p->GetPaarung(j);
        r.KoRunden[runde].push_back(
            {.Team1Id = paar.m_iHeimId, .Team2Id = paar.m_iGastId, .Datum = p->GetTermin(p->GetGespielteSpieltage())});
        if (p->IstHinUndRueckspiel())
            r.KoRunden[runde].push_back({.Team1Id = paar.m_iGastId,
                                         .Team2Id = paar.m_iHeimId,
                                         .Rueckspiel = true,
                                         .Datum = p->GetTermin(p->GetGespielteSpieltage() + 1)});
    }
}

void Verlauf::SpieltagFortschreiben(int id, const std::vector<ISpielbericht*>& spiele) {
    CPokal* p = Laufender(id);
    if (!p) return;
    m_pBesitzer->MarkChanged();
    auto& r = m_Pokale[id];
    const int runde = p->GetAktuelleRunde();
    if (p->IstGruppenphase() && r.Gruppenrunden.contains(runde))
        for (auto& [g, zeilen] : r.Gruppenrunden[runde]) {
            CTabelle* tabelle = g >= 0 && g < p->GetAnzahlGruppen() ? p->GetGruppe(g) : nullptr;
            if (!tabelle) continue;
            for (auto& z : zeilen) {
                z.Platz = static_cast<std::uint8_t>(tabelle->GetPlatz(z.TeamId));
                if (const auto* t = tabelle->GetZeileByTeam(z.TeamId))
                    z = {z.TeamId,
                         static_cast<std::uint8_t>(t->GetWerte().GetSpiele()),
                         static_cast<std::uint8_t>(t->GetPunkte()),
                         static_cast<std::uint8_t>(t->GetTore()),
                         static_cast<std::uint8_t>(t->GetGegentore()),
                         z.Platz};
            }
            SortiereAbsteigend(zeilen, [](const auto& z) { return -z.Platz; });
        }
    if (p->IstGruppenphase() || !r.KoRunden.contains(runde)) return;
    for (const ISpielbericht* spiel : spiele)
        for (auto& e : r.KoRunden[runde])
            if (const CSpielbericht& s = *Konkret(spiel);
                IstEinsVon(s.GetTeam1Id(), e.Team1Id, e.Team2Id) && e.Rueckspiel == (s.GetHinspielId() != -1)) {
                e = {e.Team1Id,
                     e.Team2Id,
                     static_cast<std::uint8_t>(s.GetToreMitElfmetern(e.Team1Id)),
                     static_cast<std::uint8_t>(s.GetToreMitElfmetern(e.Team2Id)),
                     true,
                     e.Rueckspiel,
                     e.Datum,
                     EntscheidungVon(s)};
                break;
            }
}

void CStatistikPokalendspiele::Save(CSpielstand* s) {
    s->WriteTag(SpielstandTag::StatistikPokalendspiele);
    Schreibe(s, m_iPokalId, m_Endspiele);
}
void CStatistikPokalendspiele::Load(CSpielstand* s) {
    if (s->ReadTag(SpielstandTag::StatistikPokalendspiele)) Lies(s, m_iPokalId, m_Endspiele);
}

void CStatistikPokalendspiele::AddSpiel(const CSpielbericht* s) {
    const CPokal* pokal = s->GetPokalObjekt();
    if (!pokal || pokal->GetId() != m_iPokalId || !pokal->IstFinale()) return;
    if (IstGrosserPokal(*pokal))
        for (int id : s->EingesetzteSpieler(s->GetVerliererId()))
            if (CSpieler* spieler = Finde<CSpieler>(id); spieler && Zufall(100) < (spieler->GetKonstanz() == 3   ? 10
                                                                                   : spieler->GetKonstanz() == 2 ? 3
                                                                                                                 : 0)) {
                spieler->StarteFormkrise();
                spieler->SetFormGrund(FormGrund::KriseNachFinale);
            }
    const SEndspiel neu{
        static_cast<std::uint16_t>(pokal->IstNationalmannschaftsWettbewerb() ? Heute().GetJahr() : GetSaisonjahr()),
        static_cast<std::uint8_t>(s->GetToreMitElfmetern(0)),
        static_cast<std::uint8_t>(s->GetToreMitElfmetern(1)),
        s->GetHalbzeittoreTeam1(),
        s->GetHalbzeittoreTeam2(),
        s->GetTeam1Id(),
        s->GetTeam2Id(),
        AustragungslandVon(*s),
        EntscheidungVon(*s),
        s->GetSiegerId()};
    for (auto& e : m_Endspiele)
        if (pokal->IstHinUndRueckspiel() && pokal->IstRueckspiel() && e.Jahr == neu.Jahr && e.Team1Id == neu.Team1Id &&
            e.Team2Id == neu.Team2Id)
            e.SiegerId = neu.SiegerId;
    m_Endspiele.push_back(neu);
}

bool Verlauf::IstWeiter(int id, int runde, int teamId) const {
    using enum PokalTyp;
    const CPokal* pokal = Finde<CPokal>(id);
    if (!pokal) return false;
    const PokalTyp typ = pokal->GetTyp();
    // A tournament's round stands in its first entry: a team that won that match is through.
    if (pokal->IstNationalmannschaftsWettbewerb() && typ >= Europameisterschaft && typ <= Confederationscup) {
        const SPokalSpiel erstes = Spiel(id, runde, 0);
        if ((erstes.Team1Id == teamId && erstes.Tore1 > erstes.Tore2) ||
            (erstes.Team2Id == teamId && erstes.Tore2 > erstes.Tore1))
            return true;
    }
    const int naechste = runde + 1;
    if (naechste == pokal->GetAnzahlRunden()) {
        if (typ == UICup) return Enthaelt(static_cast<const CUICup*>(pokal)->GetSieger(), teamId);
        // A tournament keeps its winner apart from the cups' holder.
        if (IstMeisterschaftsTyp(typ)) return pokal->GetTurnierkennzahl2() == teamId;
        if (typ >= WMQuali && typ <= AfrikaQuali) {
            const auto* quali = static_cast<const CQualifikation*>(pokal);
            return Enthaelt(quali->GetQualifizierte(), teamId) ||
                   (typ == WMQuali && static_cast<const CWMQuali*>(pokal)->GetRelegationsTeam() == teamId);
        }
        return pokal->GetTitelverteidiger() == teamId;
    }
    if (IstGruppenrunde(id, naechste)) {
        for (const auto& [gruppe, zeilen] : Gruppen(id, naechste))
            for (const auto& zeile : zeilen)
                if (zeile.TeamId == teamId) return true;
        return false;
    }
    for (const auto& spiel : Spiele(id, naechste))
        if (spiel.Team1Id == teamId || spiel.Team2Id == teamId) return true;
    return false;
}

void SammleGroessteStadien(std::vector<SGrossesStadion>& stadien, int landId) {
    std::vector<SGrossesStadion> kandidaten;
    for (const CStadion* stadion : Verwaltung<CStadion>()) {
        // A stadium lies in the country of the club that owns it.
        const CVerein* verein = stadion->GetVereinsId() == -1 ? nullptr : Finde<CVerein>(stadion->GetVereinsId());
        const int land = verein ? verein->GetLandId() : -1;
        if (verein && (landId == -1 || land == landId))
            kandidaten.push_back({stadion->GetId(), stadion->GetVereinsId(),
                                  static_cast<std::uint32_t>(stadion->GetKapazitaet(true)), land});
    }
    // The ten largest; of equal ones the older stadium.
    SortiereAbsteigend(
        kandidaten, [](const SGrossesStadion& s) { return std::pair(s.Kapazitaet, -s.StadionId); }, 10);
    stadien.insert(stadien.end(), kandidaten.begin(), kandidaten.end());
}

void CStatistikLand::GetGroessteStadien(std::vector<SGrossesStadion>& stadien) const {
    SammleGroessteStadien(stadien, GetBesitzerId());
}
