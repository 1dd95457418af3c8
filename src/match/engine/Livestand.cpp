// A live match saved between two of its minutes, and loaded to go on from the next one.

#include "match/SpielberechnungLogik.h"

#include "clubs/VereinsbestandteileUser.h"
#include "economy/Spielstandversion.h"
#include "foundation/Archiv.h"
#include "foundation/Verwaltung.h"
#include "game/EntwicklerOptionen.h"
#include "match/Spielbericht.h"
#include "match/aftermatch/SpielberechnungNoten.h"
#include "people/Spieler.h"
#include "teams/Team.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

bool Endlich(float wert) { return std::isfinite(wert); }

/// Beyond what any match reaches: a shot weight, and the balance of possession either way.
constexpr int kAbschlussgewichtMax = 1 << 24;
constexpr int kBallbesitzSaldoMax = 40;

template <class Enum>
bool ImBereich(Enum wert, Enum von, Enum bis) {
    return Zahl(wert) >= Zahl(von) && Zahl(wert) <= Zahl(bis);
}

/// Every field of the tactic, the spared player too, which a team's record leaves out.
template <class Archiv>
void TaktikFelder(Archiv& a, CTaktik& taktik) {
    a(taktik.m_iSpielmacherId, taktik.m_iGeschonterSpielerId, taktik.m_u8Zusatzwert, taktik.m_iGrundausrichtung,
      taktik.m_iEinsatz, taktik.m_iSpielweise, taktik.m_aiAngriffsgewicht, taktik.m_iDrangphase,
      taktik.m_iRaumaufteilung, taktik.m_au8Schalter, taktik.m_bAbseitsfalle);
}

/// A player on the pitch of the side; a load fails where the record names no player of the loaded world, or one by
/// his place among the players, whose cards and goals would be another's, or a part or place that no pitch has.
template <class Archiv>
void SpielerFelder(Archiv& a, SSpielerSpieldaten& spieler, int seite) {
    bool mitSpieler = spieler.m_pSpieler != nullptr;
    a(spieler.m_iSeite, spieler.m_iSpielerId, mitSpieler, spieler.m_iSpielerteil, spieler.m_iMatchwert,
      spieler.m_iRolle, spieler.m_iIdealposition);
    if constexpr (Archiv::LIEST) {
        spieler.m_pSpieler = mitSpieler ? Finde<CSpieler>(spieler.m_iSpielerId) : nullptr;
        // The team part of his place weighs his fouls, cards and injuries: every place on the pitch has one.
        a.Pruefe(spieler.m_iSeite == seite && spieler.m_pSpieler &&
                 spieler.m_pSpieler->GetId() == spieler.m_iSpielerId &&
                 ImBereich(spieler.m_iRolle, MannschaftsteilTyp::Torwart, MannschaftsteilTyp::Sturm) &&
                 ImBereich(spieler.m_iSpielerteil, MannschaftsteilTyp::Keiner, MannschaftsteilTyp::Sturm) &&
                 ImBereich(spieler.m_iIdealposition, IdealpositionTyp::Keine, IdealpositionTyp::SturmAussen));
    }
}

/// A team by its ID, or none for -1; a load fails where the ID names no team.
template <class Archiv>
void TeamFeld(Archiv& a, CTeam*& team) {
    std::int32_t id = team ? team->GetId() : -1;
    a(id);
    if constexpr (Archiv::LIEST) {
        team = id == -1 ? nullptr : GetTeam(id);
        a.Pruefe(id == -1 || team);
    }
}

template <class Archiv>
void SeitenFelder(Archiv& a, STeamSpieldaten& t) {
    TeamFeld(a, t.m_pTeam);
    a(t.m_iKartenTeiler, t.m_iFoulTeiler, t.m_fGesamtstaerke, t.m_afTeilstaerke.m_Werte, t.m_afTeilschnitt.m_Werte,
      t.m_aiTeilAnzahl.m_Werte, t.m_bEigenschaft4, t.m_iBestechungsMinute, t.m_bSabotiert, t.m_vStartspieler,
      t.m_fStaerkefaktor);
    TaktikFelder(a, t.m_Taktik);
    if constexpr (Archiv::LIEST) {
        // The takers' lists and choices point at the players' records: they are made again when next wanted.
        t.m_vSchussliste.clear();
        t.m_vGenauigkeitsliste.clear();
        t.m_vKombiliste.clear();
        t.m_u8KandidatenAktuell = 0;
        t.m_u16SchuetzenwahlAktuell = 0;
    }
}

} // namespace

template <class Archiv>
void CSpielberechnungWechsel::Zustand(Archiv& a, CSpielberechnungLogik* logik) {
    const std::size_t anzahl = a.Anzahl(m_vGeplanteWechsel.size(), 2 * sizeof(std::int32_t));
    if constexpr (Archiv::LIEST) {
        m_pLogik = logik;
        m_vGeplanteWechsel.resize(anzahl);
    }
    for (SGeplanterWechsel& wechsel : m_vGeplanteWechsel) {
        a(wechsel.seite, wechsel.minute);
        a.Pruefe(wechsel.seite == 0 || wechsel.seite == 1);
    }
    a(m_aiFrueheste);
    if constexpr (Archiv::LIEST) {
        // A side plans at most the changes that its match allows, and keeps the earliest of their minutes, which every
        // minute asks first: one kept later than its plans would hold them back past their minutes.
        const CSpielbericht* const bericht = logik->GetSpielbericht();
        for (int seite : {0, 1}) {
            std::size_t geplant = 0;
            int frueheste = kHalbzeit;
            for (const SGeplanterWechsel& wechsel : m_vGeplanteWechsel)
                if (wechsel.seite == seite) {
                    ++geplant;
                    frueheste = std::min(frueheste, wechsel.minute);
                }
            a.Pruefe(bericht && geplant <= bericht->GetMaxWechsel() && m_aiFrueheste[seite] == frueheste);
        }
    }
}

struct CSpielberechnungLogik::SWeltteil {
    std::vector<std::pair<CSpieler*, float>> tendenzen;
    std::vector<std::pair<CTaktik*, CTaktik>> taktiken;

    void Gib() const {
        for (const auto& [spieler, tendenz] : tendenzen) spieler->SetNotenTendenz(tendenz);
        for (const auto& [ziel, taktik] : taktiken) *ziel = taktik;
    }
};

template <class Archiv>
void CSpielberechnungLogik::Zustand(Archiv& a, SWeltteil* welt) {
    CSpielberechnungData& d = m_Daten;
    for (int seite : {0, 1}) {
        // A side's eleven, ordered by the players' IDs.
        std::vector<SSpielerSpieldaten>& elf = d.m_setSpieler[seite];
        const std::size_t anzahl = a.Anzahl(elf.size(), 6 * sizeof(std::int32_t));
        a.Pruefe(anzahl <= IAufstellung::kElf);
        if constexpr (Archiv::LIEST) elf.resize(a.Ok() ? anzahl : 0);
        for (SSpielerSpieldaten& s : elf) SpielerFelder(a, s, seite);
        a.Pruefe(std::ranges::is_sorted(elf, {}, &SSpielerSpieldaten::m_iSpielerId));
    }
    for (STeamSpieldaten& seite : d.m_aTeam) SeitenFelder(a, seite);
    a(d.m_iFehlentscheidungsbasis, d.m_iSchiedsrichterKompetenz, d.m_iLigaKlasse, d.m_iStimmungsbasis,
      d.m_bTaktikwirkung, d.m_bNeutralerOrt, d.m_u8Stadionwert, d.m_iAuslastung, d.m_aiDrangMinuten, d.m_Zufall);
    for (CTeam*& team : m_apTeam) TeamFeld(a, team);
    if constexpr (Archiv::LIEST) {
        // The engine plays its match's two teams, each on its side: the tactics that it gives back after the final
        // whistle and the tendencies that it sets belong to them.
        for (int seite : {0, 1}) {
            CTeam* const team = m_pSpielbericht ? m_pSpielbericht->GetTeam(seite) : nullptr;
            a.Pruefe(m_apTeam[seite] == team && (!d.m_aTeam[seite].m_pTeam || d.m_aTeam[seite].m_pTeam == team));
        }
        // A side's eleven comes from its team's squad, but a player may leave the squad while he is on the pitch (he
        // is released, or a transfer or loan completes during the match, also one to the opponent): he stays on the
        // side's pitch until the side is next evaluated. What no match can have is a player on both pitches.
        a.Pruefe(std::ranges::none_of(d.m_setSpieler[0], [&d](const SSpielerSpieldaten& heim) {
            return std::ranges::binary_search(d.m_setSpieler[1], heim.m_iSpielerId, {},
                                              &SSpielerSpieldaten::m_iSpielerId);
        }));
        // Every strength and rate that a match works out is a number.
        const auto endlich = [](const auto& werte) { return std::ranges::all_of(werte, Endlich); };
        a.Pruefe(std::ranges::all_of(d.m_aTeam, [&endlich](const STeamSpieldaten& t) {
            return Endlich(t.m_fGesamtstaerke) && Endlich(t.m_fStaerkefaktor) && endlich(t.m_afTeilstaerke.m_Werte) &&
                   endlich(t.m_afTeilschnitt.m_Werte);
        }));
    }
    // Each player's tendency of his grade, which every rating carries on from the last; it moves within a bound
    // either way. It is kept for the side's squad and for a player of its eleven who has left the squad since.
    for (int s : {0, 1}) {
        const STeamSpieldaten& seite = d.m_aTeam[s];
        const auto aufDemPlatz = [&elf = d.m_setSpieler[s]](std::int32_t id) {
            return std::ranges::any_of(elf,
                                       [id](const SSpielerSpieldaten& spieler) { return spieler.m_iSpielerId == id; });
        };
        std::vector<std::pair<std::int32_t, float>> tendenzen;
        if constexpr (!Archiv::LIEST)
            if (seite.m_pTeam) {
                for (const CSpieler* spieler : seite.m_pTeam->Spieler())
                    tendenzen.emplace_back(spieler->GetId(), spieler->GetNotenTendenz());
                for (const SSpielerSpieldaten& spieler : d.m_setSpieler[s])
                    if (spieler.m_pSpieler && !seite.m_pTeam->EnthaeltSpieler(spieler.m_iSpielerId))
                        tendenzen.emplace_back(spieler.m_iSpielerId, spieler.m_pSpieler->GetNotenTendenz());
            }
        a(tendenzen);
        if constexpr (Archiv::LIEST) {
            // Sorted once: a savegame's squad and its tendencies may each be thousands long.
            std::vector<std::int32_t> kader;
            if (seite.m_pTeam)
                for (const CSpieler* spieler : seite.m_pTeam->Spieler()) kader.push_back(spieler->GetId());
            std::ranges::sort(kader);
            for (const auto& [id, tendenz] : tendenzen) {
                CSpieler* const spieler = Finde<CSpieler>(id);
                a.Pruefe(spieler != nullptr &&
                         (std::ranges::binary_search(kader, id) || (seite.m_pTeam && aufDemPlatz(id))) &&
                         std::fabs(tendenz) <= kNotenTendenzGrenze);
                if (a.Ok()) welt->tendenzen.emplace_back(spieler, tendenz);
            }
        }
    }
    // A manager's tactic as it stood at the kick-off, which his team and he take up again after the final whistle.
    for (const STeamSpieldaten& seite : d.m_aTeam) {
        CVereinsbestandteileUser* const teile = seite.m_pTeam && seite.m_pTeam->GetTeamTyp() == TeamTyp::UserProfis
                                                    ? seite.m_pTeam->GetUserBestandteile()
                                                    : nullptr;
        bool mitTaktik = teile != nullptr;
        a(mitTaktik);
        a.Pruefe(!mitTaktik || teile);
        if (!mitTaktik || !a.Ok()) continue;
        if constexpr (Archiv::LIEST) {
            CTaktik taktik = *teile->GetTaktik();
            TaktikFelder(a, taktik);
            welt->taktiken.emplace_back(teile->GetTaktik(), taktik);
        } else {
            TaktikFelder(a, *teile->GetTaktik());
        }
    }
    // The managers' settings as the sides were last read for them: a reading after the load that finds nothing changed
    // since leaves the match as it stands, and one after a change reads the sides again, as in the game not saved.
    // An older savegame's engine reads its sides afresh at the first reading.
    if (MitVersion(a, VERSION_MIT_MANAGERSTAND)) {
        bool gelesen = m_Managerstand.has_value();
        a(gelesen);
        if constexpr (Archiv::LIEST) {
            if (gelesen)
                m_Managerstand.emplace();
            else
                m_Managerstand.reset();
        }
        if (gelesen && m_Managerstand) a(*m_Managerstand);
    }
    m_Wechsel.Zustand(a, this);
    a(m_Konstanten.m_fAbwehrdeckel, m_u8Minute, m_u8Spielminute, m_u8Minutenschritt, m_u8Nachspielzeit, m_afChancenrate,
      m_afAufstellungsstaerke, m_abStaerkeAktuell, m_au8Staerkeklasse, m_au8Geheimeffekte, m_abDrangphase,
      m_aiKartenMinute, m_bSchnellrechnung, m_bBeendet, m_bPause, m_ePhase, m_eNachPhase, m_afZufallsfaktor,
      m_fStaerkeverhaeltnis, m_iBallbesitzSaldo, m_aiAbschlussgewicht, m_bElfmeterschiessenNeu, m_aiElfmeterSchuesse,
      m_aiNaechsterSchuetze, m_aiElfmeterTore, m_avElfmeterSchuetzen, m_iStimmungsprozent);
    if constexpr (Archiv::LIEST) {
        a.Pruefe(Endlich(m_Konstanten.m_fAbwehrdeckel) && Endlich(m_fStaerkeverhaeltnis) &&
                 std::ranges::all_of(m_afChancenrate, Endlich) &&
                 std::ranges::all_of(m_afAufstellungsstaerke, Endlich) &&
                 std::ranges::all_of(m_afZufallsfaktor, Endlich));
        // A side's kicks of the shoot-out are taken by its own players: none of its takers stands on the other side.
        for (int seite : {0, 1})
            a.Pruefe(std::ranges::none_of(m_avElfmeterSchuetzen[seite], [this, seite](int id) {
                const SSpielerSpieldaten* const spieler = FindeSpielerSpieldaten(id);
                return spieler && spieler->m_iSeite != seite;
            }));
        // The home side kicks first and the sides take turns, each scoring at most once a kick: from any other count
        // the shoot-out would be decided wrongly, or only after as many kicks as the count lay below none.
        const auto [heim, gast] = m_aiElfmeterSchuesse;
        a.Pruefe(gast >= 0 && heim >= gast && heim - gast <= 1 &&
                 std::ranges::all_of(std::array{0, 1}, [this](int seite) {
                     return m_aiElfmeterTore[seite] >= 0 && m_aiElfmeterTore[seite] <= m_aiElfmeterSchuesse[seite];
                 }));
        // Stoppage time lasts from one to five minutes and leads to the end of a period: with none left its count
        // would run on through a byte's worth of minutes, and from a period that no stoppage ends it would start again.
        a.Pruefe(m_ePhase != Phase::Nachspielzeit ||
                 (m_u8Nachspielzeit >= 1 && m_u8Nachspielzeit <= 5 &&
                  IstEinsVon(m_eNachPhase, Phase::Halbzeitpause, Phase::Entscheidung, Phase::EndeErsteVerlaengerung,
                             Phase::EndeVerlaengerung)));
        // Each side's shots weigh from one up: the share of possession divides by their sum, taken in whole numbers.
        // A shot adds three, so no match takes a weight past a few thousand.
        a.Pruefe(std::ranges::all_of(m_aiAbschlussgewicht,
                                     [](int gewicht) { return gewicht >= 1 && gewicht <= kAbschlussgewichtMax; }));
        // The balance of possession moves by one at most in every fourth running minute, so no match takes it 40 away
        // from even; from further the home side's share of possession that it gives would leave 0 to 100, which the
        // report's own record refuses.
        a.Pruefe(m_iBallbesitzSaldo >= -kBallbesitzSaldoMax && m_iBallbesitzSaldo <= kBallbesitzSaldoMax);
        // A match that goes on has drawn its three factors of easing off, each two to four in halves, and keeps its
        // strength ratio within its bounds: a leading side's attack is multiplied by the ratio over a factor, which
        // from a factor near none or a ratio beyond its bounds takes it past any whole number.
        const auto istFaktor = [](float faktor) {
            return faktor >= 2 && faktor <= 4 && faktor * 2 == std::trunc(faktor * 2);
        };
        a.Pruefe(m_bBeendet || (std::ranges::all_of(m_afZufallsfaktor, istFaktor) &&
                                m_fStaerkeverhaeltnis >= SSpielKonstanten::m_fVerhaeltnisMin &&
                                m_fStaerkeverhaeltnis <= SSpielKonstanten::m_fVerhaeltnisMax));
        // The shoot-out's first kick lists the takers of both sides, and only the shoot-out's phase kicks: until then
        // the shoot-out is new, and from then on a side with players on its pitch has takers. Without any, each of
        // its kicks would be a miss, and a shoot-out of two such sides would never be decided.
        a.Pruefe(m_bElfmeterschiessenNeu || (IstEinsVon(m_ePhase, Phase::Elfmeterschiessen, Phase::Abpfiff) &&
                                             std::ranges::all_of(std::array{0, 1}, [this, &d](int seite) {
                                                 return !m_avElfmeterSchuetzen[seite].empty() ||
                                                        d.m_setSpieler[seite].empty();
                                             })));
        // A match halts only under the developer's option, in the step before the one that ends it: halted in any
        // other game, or at any other minute, no step would ever end it.
        a.Pruefe(m_ePhase != Phase::Angehalten ||
                 (GetEntwicklerOptionen().m_bGodmode && m_u8Minute == 46 && m_u8Spielminute < 5));
    }
    const auto phase = [](Phase p) {
        return p == Phase::Angehalten || (p >= Phase::ErsteHalbzeit && p <= Phase::Abpfiff);
    };
    a.Pruefe(phase(m_ePhase) && phase(m_eNachPhase));
}

void CSpielberechnungLogik::SchreibeZustand(CSchreiber& a) { Zustand(a); }

void CSpielberechnungLogik::LiesZustand(CLeser& a, CSpielbericht* bericht) {
    m_pSpielbericht = m_Daten.m_pSpielbericht = bericht;
    SWeltteil welt;
    Zustand(a, &welt);
    // A match that lost a side is over from its start; every other one plays both. The final whistle, like a match
    // that is abandoned or awarded, fixes the report's result in the same step: an engine that plays on belongs to a
    // match whose result is open, and one that is over to a match whose result is fixed.
    a.Pruefe(bericht &&
             (m_bBeendet || (m_apTeam[0] && m_apTeam[1] && m_Daten.m_aTeam[0].m_pTeam && m_Daten.m_aTeam[1].m_pTeam)) &&
             m_bBeendet == bericht->IsErgebnisFest());
    if (a.Ok()) welt.Gib();
    // What is kept only to spare work starts afresh: each of them is made again from the fields above as it was.
    m_Noten.Vergiss();
    m_Stimmungslage = {};
    for (SAngriffswahl& wahl : m_aAngriffswahl) wahl = {};
    m_pTagesform.reset();
}
