#include "Chronik.h"

#include "Text.h"

#include "spielkern/Datum.h"
#include "spielkern/IKader.h"
#include "spielkern/ILand.h"
#include "spielkern/ILiga.h"
#include "spielkern/ILogik.h"
#include "spielkern/IPerson.h"
#include "spielkern/IPokal.h"
#include "spielkern/ISpielbericht.h"
#include "spielkern/ISpieler.h"
#include "spielkern/IStatistikInternational.h"
#include "spielkern/ITabelle.h"
#include "spielkern/ITeam.h"
#include "spielkern/IVerein.h"
#include "spielkern/KaderTyp.h"
#include "spielkern/SpielEreignisse.h"

#include <algorithm>

namespace {

// Records can vanish again before they are seen; past so many missing IDs in a row the walk waits for the next
// hour.
constexpr int kLueckeBisEnde = 256;
constexpr int kTorschuetzenJeLiga = 3;
constexpr int kTeuersteTransfers = 10;

std::string Teamname(ILogik& logik, ITeam* team) {
    if (!team) return {};
    if (IVerein* verein = team->GetVerein()) return Utf8(verein->GetName());
    if (ILand* land = logik.GetLand(team->GetLandId())) return Utf8(land->GetName());
    return {};
}

std::string Teamname(ILogik& logik, int teamId) {
    return teamId < 0 ? std::string() : Teamname(logik, logik.GetKader(teamId));
}

std::string Personenname(ISpieler* spieler) {
    IPerson* person = spieler ? spieler->GetPerson() : nullptr;
    if (!person) return {};
    std::string vorname = Utf8(person->GetVorname());
    const std::string nachname = Utf8(person->GetNachname());
    return vorname.empty() ? nachname : vorname + " " + nachname;
}

/// Every player of a squad, whatever his part of the team.
std::vector<ISpieler*> AlleSpieler(const IKader& kader) {
    std::vector<ISpieler*> spieler;
    kader.GetSpielerNachMannschaftsteil(spieler, 0xFF);
    return spieler;
}

/// The mean base strength of the players in these teams; 0 for none.
double MittlereStaerke(const std::vector<ITeam*>& teams) {
    double summe = 0;
    int anzahl = 0;
    for (ITeam* team : teams) {
        IKader* kader = team ? team->GetKader() : nullptr;
        if (!kader) continue;
        for (ISpieler* spieler : AlleSpieler(*kader)) {
            summe += spieler->GetGrundStaerke();
            ++anzahl;
        }
    }
    return anzahl ? summe / anzahl : 0;
}

} // namespace

void CChronik::Beobachte() {
    for (auto it = m_Offen.begin(); it != m_Offen.end();) {
        ISpielbericht* bericht = m_Logik.GetPackedData(*it);
        if (!bericht) {
            it = m_Offen.erase(it);
        } else if (bericht->IsErgebnisFest()) {
            Zaehle(*bericht);
            it = m_Offen.erase(it);
        } else {
            ++it;
        }
    }
    for (std::int32_t id = m_iNaechsteId, luecke = 0; luecke < kLueckeBisEnde; ++id) {
        ISpielbericht* bericht = m_Logik.GetPackedData(id);
        if (!bericht || bericht->GetId() != id) {
            ++luecke;
            continue;
        }
        luecke = 0;
        m_iNaechsteId = id + 1;
        if (bericht->IsErgebnisFest())
            Zaehle(*bericht);
        else
            m_Offen.insert(id);
    }
}

void CChronik::UebernimmSpielstand() {
    // The records of the season that the game is in, which begins on 1 July; a savegame may still hold older ones.
    // A season closes in the hours after the last of 30 June, which a savegame written at its end stands in.
    const CDatum& heute = *m_Logik.GetDatum();
    const bool geschlossen = heute.GetMonat() == 6 && heute.GetTag() == 30 && heute.GetOrdnung() >= 24;
    CDatum saisonbeginn(heute.GetMonat() >= 7 || geschlossen ? heute.GetJahr() : heute.GetJahr() - 1, 7, 1);
    saisonbeginn.Normalisiere();
    std::set<std::int32_t> alle;
    std::vector<std::int32_t> ids;
    for (std::uint32_t i = 0; i < m_Logik.GetKaderAnzahl(); ++i) {
        ITeam* team = m_Logik.GetKader(static_cast<std::int32_t>(i));
        if (!team) continue;
        ids.clear();
        m_Logik.GetSpielberichtIds(ids, team->GetId());
        alle.insert(ids.begin(), ids.end());
    }
    for (const std::int32_t id : alle) {
        ISpielbericht* bericht = m_Logik.GetPackedData(id);
        if (!bericht || bericht->GetId() != id) continue;
        m_iNaechsteId = std::max(m_iNaechsteId, id + 1);
        if (static_cast<std::uint32_t>(bericht->GetDatum()) < saisonbeginn.GetJulianisch()) continue;
        if (bericht->IsErgebnisFest())
            Zaehle(*bericht);
        else
            m_Offen.insert(id);
    }
}

void CChronik::Zaehle(ISpielbericht& bericht) {
    ++m_iSpiele;
    if (bericht.IsGewertet()) ++m_iGewertet;
    const int heim = bericht.GetToreTeam1();
    const int gast = bericht.GetToreTeam2();

    ILiga* liga = bericht.GetArt() == SpielTyp::Liga ? bericht.GetLiga() : nullptr;
    // A league's figures are those of its main stage, before any second stage with groups.
    const bool zweiteRunde =
        liga && liga->GetStartZweiteRunde() >= 0 && bericht.GetRunde() >= liga->GetStartZweiteRunde();
    if (liga && zweiteRunde) m_Ligen[liga->GetId()].zweiteRunde = true;
    if (liga && !zweiteRunde) {
        SLigaZaehler& z = m_Ligen[liga->GetId()];
        ++z.spiele;
        z.tore += heim + gast;
        ++(heim > gast ? z.heimsiege : heim == gast ? z.unentschieden : z.auswaertssiege);
        z.gelbeKarten += bericht.GetAnzahlKarten(-1, -1, NSpielberechnung::KartenTyp::Gelb);
        z.zuschauer += bericht.GetZuschauer();
        std::vector<NSpielberechnung::CSpielTorchance> tore;
        bericht.GetToreListe(&tore);
        for (const auto& tor : tore) {
            if (tor.IstTor() && !tor.IstEigentor() && tor.m_iSchuetzeId >= 0)
                ++m_Tore[liga->GetId()][tor.m_iSchuetzeId];
        }
    } else if (IPokal* pokal = bericht.GetPokal()) {
        SPokalZaehler& z = m_Pokale[pokal->GetId()];
        ++z.spiele;
        const int letzte = pokal->GetAnzahlRunden() - 1;
        // A stage of a tournament that is over gives up its rounds until it starts again, which a game loaded
        // after its end finds: its matches are those of a finished competition.
        if (letzte < 0) z.beendet = true;
        if (letzte >= 0 && bericht.GetRunde() == letzte) {
            z.beendet = true;
            const int heimId = bericht.GetTeam1Id(), gastId = bericht.GetTeam2Id();
            z.letztePaare.emplace(std::min(heimId, gastId), std::max(heimId, gastId));
            if (pokal->GetRundenTyp(letzte) == RundenTyp::Finale) {
                z.siegerId = bericht.GetSiegerId();
                // A final that may end level is settled for the home side, which goes through.
                if (z.siegerId < 0 && bericht.IsUnentschiedenMoeglich()) z.siegerId = bericht.GetTeam1Id();
            }
        }
    }
}

void CChronik::HalteFest() {
    m_Stand.ligen.clear();
    m_Stand.pruefung = {};
    PruefeVerweise();
    PruefeWettbewerbe();
    for (std::uint32_t i = 0; i < m_Logik.GetLigaAnzahl(); ++i) {
        ILiga* liga = m_Logik.GetLiga(static_cast<std::int32_t>(i));
        if (!liga) continue;
        SLigaSaison saison;
        saison.ligaId = liga->GetId();
        saison.land = liga->GetLand() ? Utf8(liga->GetLand()->GetKuerzel()) : std::string();
        saison.stufe = liga->GetStufe();
        saison.name = Utf8(liga->GetName());
        std::vector<ITeam*> teams;
        liga->GetTeams(teams);
        saison.mittlereStaerke = MittlereStaerke(teams);
        saison.zweiteRunde = liga->GetStartZweiteRunde() >= 0;
        saison.aufstiegsplaetze = liga->GetAnzahlAufstiegsplaetze();
        saison.abstiegsplaetze = liga->GetAnzahlAbstiegsplaetze();
        const auto lies = [&](const ITabelle& tabelle, std::vector<STabellenzeile>& zeilen, bool pruefen) {
            for (int platz = 0; platz < tabelle.GetAnzahlZeilen(); ++platz) {
                ITeamTabellendaten* zeile = tabelle.GetZeile(platz);
                if (!zeile) continue;
                if (pruefen && !zeile->GetTeam()) ++m_Stand.pruefung.ligaTeamsOhneTeam;
                IKader* kader = zeile->GetTeam() ? zeile->GetTeam()->GetKader() : nullptr;
                if (pruefen && kader && kader->GetAnzahlSpieler() == 0) ++m_Stand.pruefung.leereLigakader;
                zeilen.push_back({zeile->GetTeamId(), Teamname(m_Logik, zeile->GetTeam()),
                                  kader && kader->GetKaderTyp() == KaderTyp::Amateure,
                                  zeile->GetSiege() + zeile->GetUnentschieden() + zeile->GetNiederlagen(),
                                  zeile->GetPunkte(), zeile->GetTore(), zeile->GetGegentore()});
            }
        };
        if (ITabelle* tabelle = liga->GetTabelle(TabellenArt::Haupt)) lies(*tabelle, saison.tabelle, true);
        // A league that splits into groups after its first round, as the Swiss top division does, decides its title
        // in the table of group A, which starts from the first round's points, halved.
        const auto zaehler = m_Ligen.find(liga->GetId());
        const bool gruppen = saison.zweiteRunde || (zaehler != m_Ligen.end() && zaehler->second.zweiteRunde);
        if (const ITabelle* meistergruppe = gruppen ? liga->GetTabelle(TabellenArt::GruppeA) : nullptr) {
            std::vector<STabellenzeile> zeilen;
            lies(*meistergruppe, zeilen, false);
            if (!zeilen.empty() && zeilen.front().spiele > 0) saison.meistergruppe = std::move(zeilen);
        }
        m_Stand.ligen.push_back(std::move(saison));
    }

    m_Stand.spieler = 0;
    m_Stand.ausgeschiedene = 0;
    double summe = 0;
    for (std::int32_t position = 0;; ++position) {
        ISpieler* spieler = m_Logik.GetSpieler(position);
        if (!spieler) break;
        ++m_Stand.spieler;
        m_Stand.ausgeschiedene += spieler->KannGeloeschtWerden();
        summe += spieler->GetGrundStaerke();
    }
    m_Stand.mittlereStaerke = m_Stand.spieler ? summe / m_Stand.spieler : 0;
}

void CChronik::FolgeTransfers() {
    IStatistikInternational* statistik = m_Logik.GetStatistikInternational();
    if (!statistik || m_Transfers.abgeschlossen) return;
    // Its entries hold counted references to players: a copy kept past this reading would keep alive players the
    // world deletes when its own list lets them go.
    std::vector<IStatistikInternational::STransferEintrag> liste;
    statistik->GetTransfersSaison(liste);
    const auto eintrag = [](const IStatistikInternational::STransferEintrag& e) {
        return std::array<std::int64_t, 4>{static_cast<int>(e.Spieler), e.Wert1, e.Wert2, e.Wert3};
    };
    // The list only grows during a season; at its end it starts again with the moves agreed for the next one.
    // What was read stays as it was, so only the moves after it are new.
    const std::size_t gelesen = m_Transfers.gelesen;
    if (gelesen > 0 && (liste.size() < gelesen || eintrag(liste.front()) != m_Transfers.erster ||
                        eintrag(liste[gelesen - 1]) != m_Transfers.letzter)) {
        m_Transfers.abgeschlossen = true;
        return;
    }
    if (liste.size() == gelesen) return;
    m_Transfers.gelesen = liste.size();
    m_Transfers.erster = eintrag(liste.front());
    m_Transfers.letzter = eintrag(liste.back());
    // The dearest so far stand before the new moves, as in the list, so that among equal fees the earlier stays
    // ahead.
    std::vector<std::array<std::int64_t, 4>>& teuerste = m_Transfers.teuerste;
    const std::size_t alt = teuerste.size();
    for (std::size_t i = gelesen; i < liste.size(); ++i) {
        const auto& e = liste[i];
        if (e.Wert2 < 0) continue;
        ++m_Transfers.transfers;
        teuerste.push_back(eintrag(e));
    }
    if (teuerste.size() == alt) return;
    std::stable_sort(teuerste.begin(), teuerste.end(), [](const auto& a, const auto& b) { return a[3] > b[3]; });
    if (teuerste.size() > kTeuersteTransfers) teuerste.resize(kTeuersteTransfers);
}

void CChronik::PruefeVerweise() {
    SPruefung& pruefung = m_Stand.pruefung;
    std::map<int, int> kaderJeSpieler;
    for (std::uint32_t i = 0; i < m_Logik.GetVereinAnzahl(); ++i) {
        IVerein* verein = m_Logik.GetVerein(static_cast<std::int32_t>(i));
        if (!verein) continue;
        if (!verein->GetTrainer() || !verein->GetManager() || !verein->GetPraesident()) ++pruefung.vereineOhnePersonal;
        const IKader* kader[] = {verein->GetProfis() ? verein->GetProfis()->GetKader() : nullptr,
                                 verein->GetAmateure() ? verein->GetAmateure()->GetKader() : nullptr,
                                 verein->GetAJugend(), verein->GetBJugend()};
        for (const IKader* k : kader) {
            if (!k) continue;
            const std::vector<ISpieler*> spielerliste = AlleSpieler(*k);
            pruefung.kaderOhneSpieler += k->GetAnzahlSpieler() - static_cast<int>(spielerliste.size());
            for (ISpieler* spieler : spielerliste) {
                if (!spieler) {
                    ++pruefung.kaderOhneSpieler;
                    continue;
                }
                if (!spieler->GetKader() || spieler->GetKader()->GetId() != k->GetId()) ++pruefung.kaderOhneSpieler;
                if (++kaderJeSpieler[spieler->GetId()] == 2) ++pruefung.spielerInZweiKadern;
                // A youth player signs his first contract only when he moves up to a team.
                const std::int32_t vertrag = spieler->GetVertragHauptId();
                const bool jugend = k == kader[2] || k == kader[3];
                if (vertrag < 0 ? !jugend : !m_Logik.GetSpielerVertrag(vertrag)) ++pruefung.spielerOhneVertrag;
            }
        }
    }
}

void CChronik::PruefeWettbewerbe() {
    // A week of grace: a round's evaluation may come a day or two after its date.
    constexpr std::uint32_t kKulanzTage = 7;
    m_Stand.unbeendeteWettbewerbe.clear();
    const std::uint32_t heute = m_Logik.GetDatum()->GetJulianisch();
    std::vector<IPokal*> pokale;
    m_Logik.GetPokalListe(pokale);
    for (IPokal* pokal : pokale) {
        if (!pokal || pokal->WartetAufStart() || pokal->GetAnzahlRunden() == 0 ||
            pokal->GetAktuelleRunde() >= pokal->GetAnzahlRunden() || pokal->GetAnzahlTermine() == 0)
            continue;
        std::uint32_t letzter = 0;
        for (int i = 0; i < pokal->GetAnzahlTermine(); ++i)
            letzter = std::max(letzter, pokal->GetTermin(i).GetJulianisch());
        if (letzter + kKulanzTage >= heute) continue;
        ++m_Stand.pruefung.unbeendeteWettbewerbe;
        m_Stand.unbeendeteWettbewerbe.push_back(
            Utf8(pokal->GetName()) + " (type " + std::to_string(static_cast<int>(pokal->GetTyp())) + ", round " +
            std::to_string(pokal->GetAktuelleRunde()) + " of " + std::to_string(pokal->GetAnzahlRunden()) + ")");
    }
}

void CChronik::SchliesseSaison(int jahr, double sekunden) {
    Beobachte();
    SSaison saison = std::move(m_Stand);
    m_Stand = {};
    saison.jahr = jahr;
    saison.sekunden = sekunden;
    saison.spiele = std::exchange(m_iSpiele, 0);
    saison.gewertet = std::exchange(m_iGewertet, 0);
    saison.transfers = m_Transfers.transfers;
    for (const auto& [spieler, von, nach, abloese] : m_Transfers.teuerste) {
        saison.teuersteTransfers.push_back({Personenname(m_Logik.GetSpieler(static_cast<int>(spieler))),
                                            Teamname(m_Logik, static_cast<int>(von)),
                                            Teamname(m_Logik, static_cast<int>(nach)), abloese});
    }
    m_Transfers = {};
    FolgeTransfers();

    for (SLigaSaison& liga : saison.ligen) {
        const int ligaId = liga.ligaId;
        const SLigaZaehler z = m_Ligen[ligaId];
        liga.spiele = z.spiele;
        liga.tore = z.tore;
        liga.heimsiege = z.heimsiege;
        liga.unentschieden = z.unentschieden;
        liga.auswaertssiege = z.auswaertssiege;
        liga.gelbeKarten = z.gelbeKarten;
        liga.zuschauer = z.zuschauer;
        // Once the season has ended the league no longer names its second stage; its matches still tell.
        liga.zweiteRunde = liga.zweiteRunde || z.zweiteRunde;
        if (liga.stufe != 0) continue;
        std::vector<std::pair<int, int>> tore(m_Tore[ligaId].begin(), m_Tore[ligaId].end());
        std::stable_sort(tore.begin(), tore.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        for (std::size_t i = 0; i < tore.size() && i < kTorschuetzenJeLiga; ++i) {
            ISpieler* spieler = m_Logik.GetSpieler(tore[i].first);
            saison.torschuetzen.push_back({Personenname(spieler), spieler ? Teamname(m_Logik, spieler->GetTeam()) : "",
                                           liga.name, tore[i].second});
        }
    }

    for (const auto& [pokalId, z] : m_Pokale) {
        IPokal* pokal = m_Logik.GetPokalById(pokalId);
        if (!pokal || !z.beendet) continue;
        const bool finale =
            pokal->GetRundenTyp(pokal->GetAnzahlRunden() - 1) == RundenTyp::Finale && z.letztePaare.size() == 1;
        // After its final a cup keeps its winner alone; a level final may go to the home side by the cup's rule.
        const int sieger = !finale ? -1 : pokal->GetAnzahlTeilnehmer() == 1 ? pokal->GetTeilnehmerId(0) : z.siegerId;
        // The U21 tournaments bear the names of the senior ones.
        std::string name = Utf8(pokal->GetName());
        ITeam* teilnehmer = pokal->GetAnzahlTeilnehmer() > 0 ? m_Logik.GetKader(pokal->GetTeilnehmerId(0)) : nullptr;
        if (teilnehmer && teilnehmer->GetKader() && teilnehmer->GetKader()->GetKaderTyp() == KaderTyp::U21)
            name += " (U21)";
        saison.pokale.push_back(
            {static_cast<int>(pokal->GetTyp()), std::move(name), z.spiele, finale, Teamname(m_Logik, sieger)});
    }
    m_Ligen.clear();
    m_Pokale.clear();
    m_Tore.clear();
    m_Saisons.push_back(std::move(saison));
}
