#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "economy/Spielstandversion.h"
#include "events/EreignisSpielberechnung.h"
#include "foundation/Archiv.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "game/Logik.h"
#include "match/Aufstellung.h"
#include "match/Aufstellungsassistent.h"
#include "match/SpielberechnungLogik.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "platform/Text.h"
#include "scripting/PythonBasis.h"
#include "spielkern/Adressat.h"
#include "spielkern/AufstellungsModus.h"
#include "spielkern/SpielEreignisse.h"
#include "spielkern/SpielerTypen.h"
#include "spielkern/befehle/SpielberechnungBefehle.h"
#include "spielkern/befehle/SpielerBefehle.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/signale/SpielSignale.h"
#include "support/Altstand.h"
#include "support/Strom.h"
#include "support/Testwelt.h"
#include "teams/Team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

using namespace NSpielberechnung;

namespace {

/// A front end that shows the manager's matches live and lets them stand after a minute of its choice.
struct SLiveFrontend {
    CTestwelt& welt;
    /// The minute after which the live matches are to stand; 0 for none.
    int haltNach = 0;
    bool steht = false;

    explicit SLiveFrontend(CTestwelt& w) : welt(w) {
        welt.Befehle().Sende(Adressat::User, welt.userId, UserBefehl::SetAssistentenwert,
                             static_cast<std::int32_t>(SpielAnzeige::Live));
        welt.Antwort = [this](Signal signal, void* daten) {
            SLiveMinuteSignal gemeldet;
            if (haltNach != 0 && signal == Signal::LiveMinute && daten && CTestwelt::Paket(daten).Pop(gemeldet) &&
                gemeldet.minute == haltNach && Engine()) {
                // Pausing now lets the live matches play this minute and stand before the next one.
                welt.Befehle().Sende(Adressat::Spielberechnung, 0, LiveBefehl::Pause, SLivePause{.pause = 1});
                haltNach = 0;
                steht = true;
            }
            return false;
        };
    }
    ~SLiveFrontend() { welt.Antwort = nullptr; }

    CTeam* Profis() const { return welt.Verein() ? Finde<CTeam>(welt.Verein()->GetProfisId()) : nullptr; }
    CSpielberechnungLogik* Engine() const {
        return Profis() ? CEreignisSpielberechnung::LaufendesLivespiel(Profis()->GetId()) : nullptr;
    }
    /// Lets the game go on until the manager's live match stands after that minute; false when it did not within
    /// the days given.
    bool StehtNach(int minute, int tage) {
        haltNach = minute;
        steht = false;
        for (const std::uint32_t ende = welt.Tag() + static_cast<std::uint32_t>(tage); !steht && welt.Tag() < ende;) {
            welt.Befehle().Sende(Adressat::Spielberechnung, 0, LiveBefehl::Fortsetzen);
            welt.Stunde();
        }
        return steht;
    }
    /// The field players whom the manager's team has on the pitch of its live match.
    std::vector<int> Feldspieler() const {
        const CSpielberechnungLogik* const engine = Engine();
        std::vector<int> feld;
        if (!engine) return feld;
        const int seite = engine->GetSpielbericht()->GetTeam1Id() == Profis()->GetId() ? 0 : 1;
        for (const SSpielerSpieldaten& s : engine->GetDaten().m_setSpieler[seite])
            if (s.m_iRolle != MannschaftsteilTyp::Torwart) feld.push_back(s.m_iSpielerId);
        return feld;
    }
    struct SStand {
        int teamId = -1, er = -1, anderer = -1;
    };
    /// Lets the manager's live match stand after its 30th minute and names his team and its first two field players
    /// on the pitch; the team is -1 when no live match came within 40 days or it has fewer than two of them.
    SStand NachMinute30() {
        if (!StehtNach(30, 40)) return {};
        const std::vector<int> feld = Feldspieler();
        if (feld.size() < 2) return {};
        return {Profis()->GetId(), feld[0], feld[1]};
    }
    /// Lets the day's matches end and be applied: none of them is among the day's matches any more, whether the
    /// next day has matches of its own or not. While live matches run, the game's clock stands and each hour of the
    /// front end plays a minute of them: a match with extra time and a shoot-out is over in far fewer than 200.
    bool SpieltagVorbei() {
        std::set<int> heute;
        for (const CSpielbericht* spiel : GetLogik()->GetHeutigeSpiele()) heute.insert(spiel->GetId());
        const auto vorbei = [&heute] {
            return std::ranges::none_of(GetLogik()->GetHeutigeSpiele(), [&heute](const CSpielbericht* spiel) {
                return heute.contains(spiel->GetId());
            });
        };
        for (int stunde = 0; stunde < 200 && !vorbei(); ++stunde) {
            welt.Befehle().Sende(Adressat::Spielberechnung, 0, LiveBefehl::Fortsetzen);
            welt.Stunde();
        }
        return vorbei();
    }
};

/// Makes the manager the one of the country's most renowned club, with a board that stands by him.
bool UebernimmDenBesten(CTestwelt& welt) {
    if (!welt.Uebernimm(welt.BesterVerein(0, CTestwelt::Wahl::Renommee), false)) return false;
    welt.vorstandHaeltZuIhm = true;
    return true;
}

std::set<int> PlatzDerSeite(const CSpielberechnungLogik& engine, int seite) {
    std::set<int> ids;
    for (const SSpielerSpieldaten& spieler : engine.GetDaten().m_setSpieler[seite]) ids.insert(spieler.m_iSpielerId);
    return ids;
}

/// The players that the report's changes have taken off and brought on for that team.
std::pair<std::set<int>, std::set<int>> Wechsel(const CSpielbericht& bericht, int teamId) {
    std::set<int> raus, rein;
    for (const auto& ereignis : bericht.AlleEreignisse())
        if (ereignis->m_eTyp == SpielEreignisse_e::Auswechslung && ereignis->m_iTeamId == teamId) {
            const auto& wechsel = static_cast<const CSpielerAuswechslung&>(*ereignis);
            raus.insert(wechsel.m_iSpielerRausId);
            rein.insert(wechsel.m_iSpielerReinId);
        }
    return {raus, rein};
}

/// What the club pays to release the player: what his contract still owes him.
std::int32_t Abfindung(int spielerId) {
    return static_cast<std::int32_t>(Finde<CSpieler>(spielerId)->BerechneAbfindung(false));
}

} // namespace

// A player on the pitch of a live match plays it out for the side he started with, whatever befalls his place in its
// squad meanwhile: released by his manager, transferred to the opponent, a computer club's player sold to a third
// club, or suspended by his club. He stays in his side's eleven and on its pitch until a change of the match takes
// him off, as his manager can still do; the side's eleven changes only by the changes of the match (a computer club
// does not line its team up anew for a match being played); a game saved meanwhile loads with the match as it
// stood; and after the final whistle a player who has left the squad is neither in its eleven nor on its bench, also
// for a manager whose line-up is put back as it was before the match.
TEST(Livespiel, APlayerOnThePitchPlaysTheMatchOutForTheSideHeStartedWithWhateverBefallsHisPlaceInTheSquad) {
    CTestwelt welt({CTestwelt::kDeutschland}, 1);
    ASSERT_TRUE(UebernimmDenBesten(welt));
    SLiveFrontend frontend(welt);
    enum class Was {
        Entlassen,
        ZumGegner,
        GegnerVerkauft,
        Gesperrt
    };
    const struct {
        const char* fall;
        Was was;
    } faelle[] = {
        {"released by his manager", Was::Entlassen},
        {"transferred to the opponent", Was::ZumGegner},
        {"a computer club's player sold to a third club", Was::GegnerVerkauft},
        {"suspended by his club", Was::Gesperrt},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // The manager lines up his best eleven for each match: the places of those who have left, are hurt or are
        // banned stay empty after a match until he fills them, and a side of fewer than seven does not play.
        CAufstellungsassistent::Aufstellen(frontend.Profis(), AufstellungsModus::BesteElf, true, nullptr);
        ASSERT_TRUE(frontend.StehtNach(30, 40)) << "no live match of the manager's team";
        CSpielberechnungLogik& engine = *frontend.Engine();
        CSpielbericht& bericht = *engine.GetSpielbericht();
        CTeam* const profis = frontend.Profis();
        const int unsere = bericht.GetTeam1Id() == profis->GetId() ? 0 : 1;
        CTeam* const gegner = bericht.GetTeam(1 - unsere);
        const bool gegnerSeite = fall.was == Was::GegnerVerkauft;
        const int seite = gegnerSeite ? 1 - unsere : unsere;
        CTeam* const team = gegnerSeite ? gegner : profis;
        // A field player of the side, who stands in its eleven.
        const auto feld = std::ranges::find_if(engine.GetDaten().m_setSpieler[seite], [](const SSpielerSpieldaten& s) {
            return s.m_iRolle != MannschaftsteilTyp::Torwart;
        });
        ASSERT_NE(feld, engine.GetDaten().m_setSpieler[seite].end());
        CSpieler* const spieler = Finde<CSpieler>(feld->m_iSpielerId);
        ASSERT_TRUE(spieler && team->GetAufstellungObjekt()->IstInStartelf(spieler->GetId()));
        const std::set<int> platzVorher = PlatzDerSeite(engine, seite);
        const auto wechselVorher = Wechsel(bericht, team->GetId());
        CTeam* dritter = nullptr;
        for (const CSpielbericht* spiel : GetSpielberichte().GetBerichte())
            if (!dritter && !IstEinsVon(spiel->GetTeam1Id(), profis->GetId(), gegner->GetId()) &&
                spiel->GetTeam1()->GetKaderKlasse() == KaderKlasse::Vereinsteam)
                dritter = spiel->GetTeam1();

        switch (fall.was) {
        case Was::Entlassen:
            welt.Befehle().Sende(Adressat::Spieler, spieler->GetId(), SpielerBefehl::Abfinden,
                                 Abfindung(spieler->GetId()));
            ASSERT_FALSE(profis->EnthaeltSpieler(spieler->GetId()));
            break;
        case Was::ZumGegner:
            profis->RemoveSpieler(spieler, true);
            gegner->AddSpieler(spieler, true);
            break;
        case Was::GegnerVerkauft:
            ASSERT_TRUE(dritter);
            gegner->RemoveSpieler(spieler, true);
            dritter->AddSpieler(spieler, true);
            break;
        case Was::Gesperrt:
            welt.Befehle().Sende(Adressat::Spieler, spieler->GetId(), SpielerBefehl::MeldeVerstoss, std::int32_t{3});
            ASSERT_TRUE(spieler->GetDisziplinarVerstoss());
            welt.Befehle().Sende(Adressat::Spieler, spieler->GetId(), SpielerBefehl::VerhaengeStrafe,
                                 SDisziplinarVerstoss{.iSpiele = 2});
            ASSERT_EQ(spieler->GetWochenInterneSperre(), 2);
            break;
        }
        EXPECT_TRUE(team->GetAufstellungObjekt()->IstInStartelf(spieler->GetId())) << "just after";

        ASSERT_TRUE(frontend.StehtNach(60, 1)) << "the match did not reach minute 60";
        ASSERT_EQ(frontend.Engine(), &engine);
        const int spielerId = spieler->GetId(), teamId = team->GetId(), spielId = bericht.GetId();
        const std::array<int, 2> gespielt{profis->GetId(), gegner->GetId()};
        const std::set<int> platz = PlatzDerSeite(engine, seite);
        const auto pruefe = [&] {
            const CSpielberechnungLogik* const laufend = frontend.Engine();
            ASSERT_TRUE(laufend && laufend->GetSpielbericht()->GetId() == spielId);
            EXPECT_EQ(PlatzDerSeite(*laufend, seite), platz);
            const auto [raus, rein] = Wechsel(*laufend->GetSpielbericht(), teamId);
            const bool genommen = raus.contains(spielerId);
            if (!genommen) {
                EXPECT_TRUE(laufend->SpieltFuer(spielerId, teamId)) << "on his side's pitch";
                EXPECT_TRUE(Finde<CTeam>(teamId)->GetAufstellungObjekt()->IstInStartelf(spielerId))
                    << "in his side's eleven";
            }
            EXPECT_EQ(laufend->SeiteDesSpielers(spielerId, false), genommen ? -1 : seite);
            // Nobody came on but by a change of the match.
            for (const int id : platz)
                EXPECT_TRUE(platzVorher.contains(id) || (rein.contains(id) && !wechselVorher.second.contains(id)))
                    << id << " came on without a change";
        };
        pruefe();
        // A game saved while the match stands loads with its match as it stood.
        ASSERT_EQ(welt.Speichere(u"save\\livespiel.sav"), 0u);
        ASSERT_EQ(welt.Lade(u"save\\livespiel.sav"), 0);
        {
            SCOPED_TRACE("loaded");
            pruefe();
        }
        if (fall.was == Was::Entlassen) {
            // His manager can still take him off: a substitute from the bench takes his place.
            const CAufstellung& aufstellung = *Finde<CTeam>(teamId)->GetAufstellungObjekt();
            const int platz = aufstellung.GetIndex(spielerId);
            const CSpieler* const ersatz =
                aufstellung.BankSpieler().empty() ? nullptr : aufstellung.BankSpieler().front();
            ASSERT_TRUE(ersatz && platz != -1);
            SLiveWechsel wechsel{.spielerA = spielerId, .spielerB = ersatz->GetId(), .spielId = spielId};
            welt.Befehle().SendeBefehl(Adressat::Spielberechnung, 0, static_cast<std::uint32_t>(LiveBefehl::Wechsel),
                                       &wechsel, sizeof wechsel);
            EXPECT_EQ(wechsel.ergebnis, 0);
            EXPECT_TRUE(frontend.Engine()->SpieltFuer(ersatz->GetId(), teamId));
            EXPECT_FALSE(frontend.Engine()->SpieltFuer(spielerId, teamId));
            EXPECT_EQ(aufstellung.GetIndex(ersatz->GetId()), platz);
            EXPECT_TRUE(Wechsel(*frontend.Engine()->GetSpielbericht(), teamId).first.contains(spielerId));
        }

        ASSERT_TRUE(frontend.SpieltagVorbei());
        if (fall.was != Was::Gesperrt) {
            for (const int id : gespielt) {
                const CAufstellung& aufstellung = *Finde<CTeam>(id)->GetAufstellungObjekt();
                EXPECT_FALSE(aufstellung.IstInStartelf(spielerId) || aufstellung.IstAufBank(spielerId))
                    << "after the match, in the line-up of " << id;
            }
        }
    }
}

// A live match that a side can no longer play, with fewer than seven left on its pitch, is awarded at that minute and
// has no final whistle; its elevens are still cleared as at one, also in a game saved and loaded meanwhile: a computer
// club's player sold to a third club during the match is no longer in that club's eleven or on its bench.
TEST(Livespiel, ALiveMatchAwardedForWantOfPlayersClearsTheElevensAsAtTheFinalWhistle) {
    for (const bool gespeichert : {false, true}) {
        SCOPED_TRACE(gespeichert ? "saved and loaded" : "not saved");
        CTestwelt welt({CTestwelt::kDeutschland}, 1);
        ASSERT_TRUE(UebernimmDenBesten(welt));
        SLiveFrontend frontend(welt);
        ASSERT_TRUE(frontend.StehtNach(30, 40)) << "no live match of the manager's team";
        CSpielberechnungLogik& engine = *frontend.Engine();
        CSpielbericht& bericht = *engine.GetSpielbericht();
        CTeam* const profis = frontend.Profis();
        const int unsere = bericht.GetSeite(profis->GetId()), spielId = bericht.GetId();
        CTeam* const gegner = bericht.GetTeam(1 - unsere);
        ASSERT_NE(gegner->GetTeamTyp(), TeamTyp::UserProfis);
        const auto feld =
            std::ranges::find_if(engine.GetDaten().m_setSpieler[1 - unsere],
                                 [](const SSpielerSpieldaten& s) { return s.m_iRolle != MannschaftsteilTyp::Torwart; });
        ASSERT_NE(feld, engine.GetDaten().m_setSpieler[1 - unsere].end());
        CSpieler* const spieler = Finde<CSpieler>(feld->m_iSpielerId);
        CTeam* dritter = nullptr;
        for (const CSpielbericht* spiel : GetSpielberichte().GetBerichte())
            if (!dritter && !IstEinsVon(spiel->GetTeam1Id(), profis->GetId(), gegner->GetId()) &&
                spiel->GetTeam1()->GetKaderKlasse() == KaderKlasse::Vereinsteam)
                dritter = spiel->GetTeam1();
        ASSERT_TRUE(dritter);
        gegner->RemoveSpieler(spieler, true);
        dritter->AddSpieler(spieler, true);
        ASSERT_TRUE(gegner->GetAufstellungObjekt()->IstInStartelf(spieler->GetId()));
        // The manager takes six of his field players off without a partner: five are left on his pitch.
        const std::vector<int> unsereFeldspieler = frontend.Feldspieler();
        ASSERT_GE(unsereFeldspieler.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            SLiveWechsel wechsel{.spielerA = unsereFeldspieler[i], .spielerB = -1, .spielId = spielId, .position = -1};
            welt.Befehle().SendeBefehl(Adressat::Spielberechnung, 0, static_cast<std::uint32_t>(LiveBefehl::Wechsel),
                                       &wechsel, sizeof wechsel);
            ASSERT_EQ(wechsel.ergebnis, 0);
        }
        if (gespeichert) {
            ASSERT_EQ(welt.Speichere(u"save\\livespiel.sav"), 0u);
            ASSERT_EQ(welt.Lade(u"save\\livespiel.sav"), 0);
        }
        const int gegnerId = gegner->GetId(), spielerId = spieler->GetId();
        ASSERT_TRUE(frontend.SpieltagVorbei());
        const CSpielbericht* const gespielt = Finde<CSpielbericht>(spielId);
        ASSERT_TRUE(gespielt);
        EXPECT_TRUE(gespielt->IsGewertet()) << "not awarded";
        const CAufstellung& aufstellung = *Finde<CTeam>(gegnerId)->GetAufstellungObjekt();
        EXPECT_FALSE(aufstellung.IstInStartelf(spielerId) || aufstellung.IstAufBank(spielerId))
            << "the sold player is still in his old club's line-up";
    }
}

// A player whom a scripted event drops out for some weeks during his side's live match, the manager's or the
// computer club's, plays it out on the pitch and in the eleven, and leaves the eleven at the final whistle, also when
// his manager's line-up is put back after the match.
TEST(Livespiel, APlayerDroppedOutByAScriptedEventDuringALiveMatchPlaysItOutAndLeavesTheElevenAtTheFinalWhistle) {
    CTestwelt welt({CTestwelt::kDeutschland}, 1);
    ASSERT_TRUE(UebernimmDenBesten(welt));
    SLiveFrontend frontend(welt);
    ASSERT_TRUE(frontend.StehtNach(30, 40)) << "no live match of the manager's team";
    const CSpielbericht& bericht = *frontend.Engine()->GetSpielbericht();
    // A field player on the pitch for each side, with his team.
    std::vector<std::pair<int, int>> ausfaelle;
    for (int seite : {0, 1}) {
        const auto& platz = frontend.Engine()->GetDaten().m_setSpieler[seite];
        const auto feld = std::ranges::find_if(
            platz, [](const SSpielerSpieldaten& s) { return s.m_iRolle != MannschaftsteilTyp::Torwart; });
        ASSERT_NE(feld, platz.end());
        ausfaelle.emplace_back(feld->m_iSpielerId, bericht.GetTeam(seite)->GetId());
    }
    NSkript::Schluessel schluessel;
    NSkript::RegistriereSpieler(schluessel);
    for (const auto& [spielerId, teamId] : ausfaelle) {
        ASSERT_TRUE(Finde<CTeam>(teamId)->GetAufstellungObjekt()->IstInStartelf(spielerId));
        NSkript::CArgumente argumente(Erweitert(std::to_string(spielerId) + ":3"));
        schluessel[u"SPIELERFAELLTAUS"].Set(argumente);
        ASSERT_EQ(Finde<CSpieler>(spielerId)->GetAusfallzeit(), 3);
        ASSERT_TRUE(Finde<CSpieler>(spielerId)->PruefeAnwesenheit(Anwesenheit::Abwesend));
    }
    for (const int minute : {30, 60}) {
        SCOPED_TRACE(minute);
        if (minute != 30) {
            ASSERT_TRUE(frontend.StehtNach(minute, 1)) << "the match did not reach the minute";
        }
        for (const auto& [spielerId, teamId] : ausfaelle) {
            EXPECT_TRUE(frontend.Engine()->SpieltFuer(spielerId, teamId)) << teamId << ": on his side's pitch";
            EXPECT_TRUE(Finde<CTeam>(teamId)->GetAufstellungObjekt()->IstInStartelf(spielerId))
                << teamId << ": in his side's eleven";
        }
    }
    ASSERT_TRUE(frontend.SpieltagVorbei());
    for (const auto& [spielerId, teamId] : ausfaelle)
        EXPECT_FALSE(Finde<CTeam>(teamId)->GetAufstellungObjekt()->IstInStartelf(spielerId))
            << teamId << ": in his side's eleven after the match";
}

// A player released during a live match plays it out on his place, and the manager's commands that write a place of
// the eleven treat that place as the match's: only a change of the match takes him off it, recorded and counted. A
// swap of places, a player placed or put on it, the place emptied, him taken out of the eleven, a substitute sent to
// it for another or without a partner, or the line-up assistant run for the team: each is refused and leaves the
// eleven as it was; his own substitution takes him off with a record. A game is saved and loaded between his release
// and the command.
TEST(Livespiel, TheManagersCommandsLeaveThePlaceOfAPlayerWhoPlaysTheMatchOutThoughReleasedToAChangeOfTheMatch) {
    enum class Befehl {
        Tauschen,
        StelleAuf,
        Besetzen,
        Leeren,
        NimmAusElf,
        AnderenAusElf,
        AnderenPlatzBesetzen,
        AnderenPlatzLeeren,
        AnderenPlatzStelleAuf,
        AuswechselnAufSeinenPlatz,
        OhnePartnerAufAnderenPlatz,
        EinwechselnAufSeinenPlatz,
        AssistentModus,
        AssistentTeam,
        IhnAuswechseln,
    };
    const struct {
        const char* fall;
        Befehl befehl;
    } faelle[] = {
        {"his place swapped with another's", Befehl::Tauschen},
        {"a substitute placed on his place", Befehl::StelleAuf},
        {"a substitute put on his place", Befehl::Besetzen},
        {"his place emptied", Befehl::Leeren},
        {"he is taken out of the eleven", Befehl::NimmAusElf},
        {"a team-mate on the pitch taken out of the eleven", Befehl::AnderenAusElf},
        {"a substitute put on a team-mate's place", Befehl::AnderenPlatzBesetzen},
        {"a team-mate's place emptied", Befehl::AnderenPlatzLeeren},
        {"a substitute placed on a team-mate's place", Befehl::AnderenPlatzStelleAuf},
        {"a substitution for another sent to his place", Befehl::AuswechselnAufSeinenPlatz},
        {"a substitution without a partner sent to a team-mate's place", Befehl::OhnePartnerAufAnderenPlatz},
        {"a live change without a partner sent to his place", Befehl::EinwechselnAufSeinenPlatz},
        {"the line-up assistant's mode set", Befehl::AssistentModus},
        {"the line-up assistant run for the team", Befehl::AssistentTeam},
        {"his own substitution", Befehl::IhnAuswechseln},
    };
    const auto wechselZahl = [](const CSpielbericht& bericht, int teamId) {
        return std::ranges::count_if(bericht.AlleEreignisse(), [&](const auto& e) {
            return e->m_eTyp == SpielEreignisse_e::Auswechslung && e->m_iTeamId == teamId;
        });
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        CTestwelt welt({CTestwelt::kDeutschland}, 1);
        ASSERT_TRUE(UebernimmDenBesten(welt));
        SLiveFrontend frontend(welt);
        const auto [teamId, er, anderer] = frontend.NachMinute30();
        ASSERT_NE(teamId, -1) << "no live match of the manager's team with two field players on its pitch";
        welt.Befehle().Sende(Adressat::Spieler, er, SpielerBefehl::Abfinden, Abfindung(er));
        ASSERT_FALSE(frontend.Profis()->EnthaeltSpieler(er));
        ASSERT_EQ(welt.Speichere(u"save\\livebefehle.sav"), 0u);
        ASSERT_EQ(welt.Lade(u"save\\livebefehle.sav"), 0);

        CTeam* const team = Finde<CTeam>(teamId);
        CAufstellung& aufstellung = *team->GetAufstellungObjekt();
        CSpielberechnungLogik* const engine = CEreignisSpielberechnung::LaufendesLivespiel(teamId);
        ASSERT_TRUE(engine && engine->SpieltFuer(er, teamId));
        const int spielId = engine->GetSpielbericht()->GetId();
        const int seinPlatz = aufstellung.GetIndex(er), andererPlatz = aufstellung.GetIndex(anderer);
        ASSERT_TRUE(seinPlatz != -1 && andererPlatz != -1);
        ASSERT_FALSE(aufstellung.BankSpieler().empty());
        const int ersatz = aufstellung.BankSpieler().front()->GetId();
        const auto live = [&](int a, int b, int position) {
            SLiveWechsel wechsel{.spielerA = a, .spielerB = b, .spielId = spielId, .position = position};
            welt.Befehle().SendeBefehl(Adressat::Spielberechnung, 0, static_cast<std::uint32_t>(LiveBefehl::Wechsel),
                                       &wechsel, sizeof wechsel);
            return wechsel.ergebnis;
        };
        if (fall.befehl == Befehl::EinwechselnAufSeinenPlatz) {
            // Another leaves without a partner first, so that the side has a place free for one to come on.
            ASSERT_EQ(live(anderer, -1, -1), 0);
            ASSERT_FALSE(engine->SpieltFuer(anderer, teamId));
        }
        const auto elfVorher = aufstellung.Startelf();
        const auto wechselVorher = wechselZahl(*engine->GetSpielbericht(), teamId);
        const auto sende = [&](auto befehl, const auto& daten) {
            welt.Befehle().Sende(Adressat::Team, teamId, befehl, daten);
        };
        switch (fall.befehl) {
        case Befehl::Tauschen:
            sende(TeamBefehl::TauschePlaetze, STauschBefehl{.m_i16PlatzA = static_cast<std::int16_t>(seinPlatz),
                                                            .m_i16PlatzB = static_cast<std::int16_t>(andererPlatz)});
            break;
        case Befehl::StelleAuf:
            sende(TeamBefehl::StelleSpielerAuf,
                  SPositionBefehl{.m_iSpielerId = ersatz, .m_i8Platz = static_cast<std::int8_t>(seinPlatz)});
            break;
        case Befehl::Besetzen:
            sende(TeamBefehl::SetzeElfplatz,
                  SPlatzBefehl{.m_iSpielerId = ersatz, .m_i8Platz = static_cast<std::int8_t>(seinPlatz)});
            break;
        case Befehl::Leeren:
            sende(TeamBefehl::SetzeElfplatz,
                  SPlatzBefehl{.m_iSpielerId = -1, .m_i8Platz = static_cast<std::int8_t>(seinPlatz)});
            break;
        case Befehl::NimmAusElf: sende(TeamBefehl::NimmAusElf, std::int32_t{er}); break;
        case Befehl::AnderenAusElf: sende(TeamBefehl::NimmAusElf, std::int32_t{anderer}); break;
        case Befehl::AnderenPlatzBesetzen:
        case Befehl::AnderenPlatzLeeren:
            sende(TeamBefehl::SetzeElfplatz,
                  SPlatzBefehl{.m_iSpielerId = fall.befehl == Befehl::AnderenPlatzLeeren ? -1 : ersatz,
                               .m_i8Platz = static_cast<std::int8_t>(andererPlatz)});
            break;
        case Befehl::AnderenPlatzStelleAuf:
            sende(TeamBefehl::StelleSpielerAuf,
                  SPositionBefehl{.m_iSpielerId = ersatz, .m_i8Platz = static_cast<std::int8_t>(andererPlatz)});
            break;
        case Befehl::AuswechselnAufSeinenPlatz:
            sende(TeamBefehl::Auswechseln,
                  SAuswechslungBefehl{
                      .m_iRausId = anderer, .m_iReinId = ersatz, .m_iSpielberichtId = spielId, .m_iPlatz = seinPlatz});
            break;
        case Befehl::OhnePartnerAufAnderenPlatz:
            sende(TeamBefehl::Auswechseln,
                  SAuswechslungBefehl{.m_iReinId = ersatz, .m_iSpielberichtId = spielId, .m_iPlatz = andererPlatz});
            break;
        case Befehl::EinwechselnAufSeinenPlatz: EXPECT_NE(live(-1, ersatz, seinPlatz), 0); break;
        case Befehl::AssistentModus:
            welt.Befehle().Sende(Adressat::User, welt.userId, UserBefehl::AufstellungsModus,
                                 static_cast<std::int32_t>(AufstellungsModus::BesteElf));
            break;
        case Befehl::AssistentTeam:
            welt.Befehle().Sende(Adressat::User, welt.userId, UserBefehl::TeamAufstellen, std::int32_t{teamId});
            break;
        case Befehl::IhnAuswechseln:
            sende(TeamBefehl::Auswechseln,
                  SAuswechslungBefehl{.m_iRausId = er, .m_iReinId = ersatz, .m_iSpielberichtId = spielId});
            break;
        }
        const bool gewechselt = fall.befehl == Befehl::IhnAuswechseln;
        // A change sent to the team reaches the pitch at the match's next evaluation.
        const auto pruefe = [&](bool ausgewertet) {
            const CSpielberechnungLogik* const laufend = CEreignisSpielberechnung::LaufendesLivespiel(teamId);
            ASSERT_TRUE(laufend && laufend->GetSpielbericht()->GetId() == spielId);
            EXPECT_EQ(wechselZahl(*laufend->GetSpielbericht(), teamId), wechselVorher + (gewechselt ? 1 : 0));
            if (gewechselt) {
                EXPECT_TRUE(Wechsel(*laufend->GetSpielbericht(), teamId).first.contains(er));
                EXPECT_EQ(aufstellung.GetIndex(ersatz), seinPlatz);
                EXPECT_TRUE(!ausgewertet || (laufend->SpieltFuer(ersatz, teamId) && !laufend->SpieltFuer(er, teamId)));
            } else {
                EXPECT_TRUE(laufend->SpieltFuer(er, teamId)) << "on the pitch";
                EXPECT_EQ(aufstellung.Startelf(), elfVorher) << "the eleven changed";
                EXPECT_FALSE(laufend->SpieltFuer(ersatz, teamId)) << "the substitute came on";
            }
        };
        pruefe(false);
        {
            SCOPED_TRACE("minute 60");
            ASSERT_TRUE(frontend.StehtNach(60, 1)) << "the match did not reach minute 60";
            pruefe(true);
        }
        ASSERT_TRUE(frontend.SpieltagVorbei());
        const CSpielbericht* const bericht = Finde<CSpielbericht>(spielId);
        ASSERT_TRUE(bericht);
        EXPECT_TRUE(bericht->IsErgebnisFest());
        EXPECT_FALSE(aufstellung.IstInStartelf(er)) << "after the match";
    }
}

// A player who has left the pitch of a live match, taken off or gone without a partner as one sent off, does not
// come on again in it: a live change does not bring him on, he may not sit on the bench again, and a substitution
// from the bench finds him not there. A live change that the match declines, for a substitute released since the
// kick-off or for a player nobody knows, is answered as refused (1), never as done (0). A game saved after he left
// loads knowing it.
TEST(Livespiel, APlayerWhoLeftThePitchDoesNotComeOnAgainAndADeclinedChangeIsAnsweredAsRefused) {
    enum class Weg {
        Ausgewechselt,
        OhnePartner,
        ErsatzEntlassen,
        Unbekannt
    };
    enum class Zurueck {
        LiveFuerAnderen,
        LiveOhnePartner,
        AufBankUndAuswechseln,
        BankplatzUndLive,
        BankDesAssistenten
    };
    const struct {
        const char* fall;
        Weg weg;
        Zurueck zurueck;
    } faelle[] = {
        {"taken off, brought on by a live change for a team-mate", Weg::Ausgewechselt, Zurueck::LiveFuerAnderen},
        {"gone without a partner, brought on by a live change on his empty place", Weg::OhnePartner,
         Zurueck::LiveOhnePartner},
        {"taken off, put on the bench and substituted for a team-mate", Weg::Ausgewechselt,
         Zurueck::AufBankUndAuswechseln},
        {"gone without a partner, put on a bench place and brought on live", Weg::OhnePartner,
         Zurueck::BankplatzUndLive},
        {"a substitute released since the kick-off, brought on live", Weg::ErsatzEntlassen, Zurueck::LiveFuerAnderen},
        {"an unknown player, brought on live", Weg::Unbekannt, Zurueck::LiveFuerAnderen},
        {"taken off, the bench chosen anew by the assistant and brought on live", Weg::Ausgewechselt,
         Zurueck::BankDesAssistenten},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        CTestwelt welt({CTestwelt::kDeutschland}, 1);
        ASSERT_TRUE(UebernimmDenBesten(welt));
        SLiveFrontend frontend(welt);
        const auto [teamId, er, anderer] = frontend.NachMinute30();
        ASSERT_NE(teamId, -1) << "no live match of the manager's team with two field players on its pitch";
        const int spielId = frontend.Engine()->GetSpielbericht()->GetId();
        const auto bank = Finde<CTeam>(teamId)->GetAufstellungObjekt()->BankSpieler();
        ASSERT_GE(bank.size(), 2u);
        const int ersatz = bank[0]->GetId(), zweiterErsatz = bank[1]->GetId();
        const int seinPlatz = Finde<CTeam>(teamId)->GetAufstellungObjekt()->GetIndex(er);
        const auto live = [&](int a, int b, int position) {
            SLiveWechsel wechsel{.spielerA = a, .spielerB = b, .spielId = spielId, .position = position};
            welt.Befehle().SendeBefehl(Adressat::Spielberechnung, 0, static_cast<std::uint32_t>(LiveBefehl::Wechsel),
                                       &wechsel, sizeof wechsel);
            return wechsel.ergebnis;
        };
        // The player whom the change is to bring on.
        int kommt = er;
        switch (fall.weg) {
        case Weg::Ausgewechselt: ASSERT_EQ(live(er, ersatz, -1), 0); break;
        case Weg::OhnePartner: ASSERT_EQ(live(-1, er, -1), 0); break;
        case Weg::ErsatzEntlassen:
            kommt = ersatz;
            welt.Befehle().Sende(Adressat::Spieler, ersatz, SpielerBefehl::Abfinden, Abfindung(ersatz));
            ASSERT_FALSE(Finde<CTeam>(teamId)->EnthaeltSpieler(ersatz));
            break;
        case Weg::Unbekannt: kommt = 0x7ffffff0; break;
        }
        ASSERT_EQ(welt.Speichere(u"save\\livezurueck.sav"), 0u);
        ASSERT_EQ(welt.Lade(u"save\\livezurueck.sav"), 0);

        CAufstellung& aufstellung = *Finde<CTeam>(teamId)->GetAufstellungObjekt();
        CSpielberechnungLogik* const engine = CEreignisSpielberechnung::LaufendesLivespiel(teamId);
        ASSERT_TRUE(engine && !engine->SpieltFuer(kommt, teamId) && engine->SpieltFuer(anderer, teamId));
        const auto wechselVorher = Wechsel(*engine->GetSpielbericht(), teamId);
        // The place of a substitute who sits on the bench, whom the command would put aside.
        const auto bankplatz = [&] { return static_cast<std::int8_t>(aufstellung.GetErsatzIndex(zweiterErsatz)); };
        ASSERT_NE(bankplatz(), -1);
        switch (fall.zurueck) {
        case Zurueck::LiveFuerAnderen: EXPECT_EQ(live(anderer, kommt, -1), 1); break;
        case Zurueck::LiveOhnePartner: EXPECT_EQ(live(-1, kommt, seinPlatz), 1); break;
        case Zurueck::AufBankUndAuswechseln:
            welt.Befehle().Sende(Adressat::Team, teamId, TeamBefehl::SetzeAufBank,
                                 SPlatzBefehl{.m_iSpielerId = kommt, .m_i8Platz = bankplatz()});
            EXPECT_FALSE(aufstellung.IstAufBank(kommt)) << "back on the bench";
            welt.Befehle().Sende(
                Adressat::Team, teamId, TeamBefehl::Auswechseln,
                SAuswechslungBefehl{.m_iRausId = anderer, .m_iReinId = kommt, .m_iSpielberichtId = spielId});
            break;
        case Zurueck::BankplatzUndLive:
            welt.Befehle().Sende(Adressat::Team, teamId, TeamBefehl::SetzeBankplatz,
                                 SPlatzBefehl{.m_iSpielerId = kommt, .m_i8Platz = bankplatz()});
            EXPECT_FALSE(aufstellung.IstAufBank(kommt)) << "back on the bench";
            EXPECT_EQ(live(anderer, kommt, -1), 1);
            break;
        case Zurueck::BankDesAssistenten:
            welt.Befehle().Sende(Adressat::User, welt.userId, UserBefehl::ErsatzbankModus, AufstellungsModus::BesteElf);
            EXPECT_FALSE(aufstellung.IstAufBank(kommt)) << "back on the bench";
            EXPECT_GT(aufstellung.GetAnzahlErsatzspieler(), 0) << "no bench chosen";
            EXPECT_EQ(live(anderer, kommt, -1), 1);
            break;
        }
        const auto pruefe = [&] {
            const CSpielberechnungLogik* const laufend = CEreignisSpielberechnung::LaufendesLivespiel(teamId);
            ASSERT_TRUE(laufend && laufend->GetSpielbericht()->GetId() == spielId);
            EXPECT_FALSE(laufend->SpieltFuer(kommt, teamId)) << "came on again";
            EXPECT_FALSE(aufstellung.IstInStartelf(kommt)) << "in the eleven again";
            EXPECT_TRUE(laufend->SpieltFuer(anderer, teamId)) << "the team-mate left";
            EXPECT_EQ(Wechsel(*laufend->GetSpielbericht(), teamId), wechselVorher) << "a change was recorded";
        };
        pruefe();
        SCOPED_TRACE("minute 60");
        ASSERT_TRUE(frontend.StehtNach(60, 1)) << "the match did not reach minute 60";
        pruefe();
    }
}

// A live change brings on a player from the bench or the squad, never one who stands on the pitch already: one of
// the eleven named as coming on for a team-mate is refused (1), and both stay on their own places, each once in the
// eleven, with no change recorded.
TEST(Livespiel, ALiveChangeDoesNotBringOnAPlayerWhoIsOnThePitchAlready) {
    CTestwelt welt({CTestwelt::kDeutschland}, 1);
    ASSERT_TRUE(UebernimmDenBesten(welt));
    SLiveFrontend frontend(welt);
    const auto [teamId, er, anderer] = frontend.NachMinute30();
    ASSERT_NE(teamId, -1) << "no live match of the manager's team with two field players on its pitch";
    CSpielberechnungLogik* const engine = frontend.Engine();
    const CAufstellung& aufstellung = *Finde<CTeam>(teamId)->GetAufstellungObjekt();
    const auto elf = aufstellung.Startelf();
    const auto wechselVorher = Wechsel(*engine->GetSpielbericht(), teamId);
    SLiveWechsel wechsel{.spielerA = er, .spielerB = anderer, .spielId = engine->GetSpielbericht()->GetId()};
    welt.Befehle().SendeBefehl(Adressat::Spielberechnung, 0, static_cast<std::uint32_t>(LiveBefehl::Wechsel), &wechsel,
                               sizeof wechsel);
    EXPECT_EQ(wechsel.ergebnis, 1);
    EXPECT_EQ(aufstellung.Startelf(), elf) << "the eleven changed";
    EXPECT_EQ(std::ranges::count(aufstellung.Startelf(), anderer), 1);
    EXPECT_TRUE(engine->SpieltFuer(er, teamId));
    EXPECT_TRUE(engine->SpieltFuer(anderer, teamId));
    EXPECT_EQ(Wechsel(*engine->GetSpielbericht(), teamId), wechselVorher) << "a change was recorded";
}

// A player stands on one place of the line-up at a time. Put by the manager on another place of the eleven, he
// leaves his own; put on the bench while he is on the pitch, he stays where he is; put on a second bench place, he
// leaves the first; named on two places by a record, a change takes him off both. So a change that takes him off
// takes him off the pitch, and one who comes on does so once: with one of the side gone without a partner, ten stay on
// its pitch.
TEST(Livespiel, APlayerStandsOnOnePlaceOfTheLineUpAndAChangeTakesHimOffThePitch) {
    enum class Befehl {
        ElfplatzAufLeeren,
        StelleAufLeeren,
        Bankplatz,
        AufBank,
        ZweiterBankplatz,
        AusBankUndElfEinwechseln,
        ZweiterElfplatzImDatensatz
    };
    const std::pair<const char*, Befehl> faelle[] = {
        {"a team-mate on the pitch put on the empty place", Befehl::ElfplatzAufLeeren},
        {"a team-mate on the pitch placed on the empty place", Befehl::StelleAufLeeren},
        {"a team-mate on the pitch put on a bench place", Befehl::Bankplatz},
        {"a team-mate on the pitch put on the bench", Befehl::AufBank},
        {"a substitute put on a second bench place", Befehl::ZweiterBankplatz},
        {"a team-mate on the pitch and on the bench, as a record may hold him, brought on for a third",
         Befehl::AusBankUndElfEinwechseln},
        {"a team-mate on the pitch also on the empty place, as a record may hold him",
         Befehl::ZweiterElfplatzImDatensatz},
    };
    for (const auto& [fall, befehl] : faelle) {
        SCOPED_TRACE(fall);
        CTestwelt welt({CTestwelt::kDeutschland}, 1);
        ASSERT_TRUE(UebernimmDenBesten(welt));
        SLiveFrontend frontend(welt);
        const auto [teamId, er, anderer] = frontend.NachMinute30();
        ASSERT_NE(teamId, -1) << "no live match of the manager's team with two field players on its pitch";
        CSpielberechnungLogik* const engine = frontend.Engine();
        const int spielId = engine->GetSpielbericht()->GetId(), seite = engine->GetSpielbericht()->GetSeite(teamId);
        CAufstellung& aufstellung = *Finde<CTeam>(teamId)->GetAufstellungObjekt();
        ASSERT_FALSE(aufstellung.BankSpieler().empty());
        const int ersatz = aufstellung.BankSpieler().front()->GetId();
        const auto leererBankplatz = std::ranges::find(aufstellung.Bank(), -1);
        ASSERT_NE(leererBankplatz, aufstellung.Bank().end());
        const auto bankplatz = static_cast<std::int8_t>(leererBankplatz - aufstellung.Bank().begin());
        const auto live = [&](int a, int b) {
            SLiveWechsel wechsel{.spielerA = a, .spielerB = b, .spielId = spielId, .position = -1};
            welt.Befehle().SendeBefehl(Adressat::Spielberechnung, 0, static_cast<std::uint32_t>(LiveBefehl::Wechsel),
                                       &wechsel, sizeof wechsel);
            return wechsel.ergebnis;
        };
        const int seinPlatz = aufstellung.GetIndex(er);
        ASSERT_EQ(live(er, -1), 0) << "he did not leave without a partner";
        ASSERT_EQ(aufstellung.GetSpieler(seinPlatz), -1);
        const auto sende = [&](TeamBefehl code, const auto& daten) {
            welt.Befehle().Sende(Adressat::Team, teamId, code, daten);
        };
        switch (befehl) {
        case Befehl::ElfplatzAufLeeren:
            sende(TeamBefehl::SetzeElfplatz,
                  SPlatzBefehl{.m_iSpielerId = anderer, .m_i8Platz = static_cast<std::int8_t>(seinPlatz)});
            EXPECT_EQ(aufstellung.GetIndex(anderer), seinPlatz);
            break;
        case Befehl::StelleAufLeeren:
            sende(TeamBefehl::StelleSpielerAuf,
                  SPositionBefehl{.m_iSpielerId = anderer,
                                  .m_i8Platz = static_cast<std::int8_t>(seinPlatz),
                                  .m_fX = aufstellung.System().Position(seinPlatz).GetX(),
                                  .m_fY = aufstellung.System().Position(seinPlatz).GetY()});
            EXPECT_EQ(aufstellung.GetIndex(anderer), seinPlatz);
            break;
        case Befehl::Bankplatz:
        case Befehl::AufBank:
            sende(befehl == Befehl::AufBank ? TeamBefehl::SetzeAufBank : TeamBefehl::SetzeBankplatz,
                  SPlatzBefehl{.m_iSpielerId = anderer, .m_i8Platz = bankplatz});
            EXPECT_FALSE(aufstellung.IstAufBank(anderer)) << "on the bench while on the pitch";
            break;
        case Befehl::ZweiterBankplatz:
            sende(TeamBefehl::SetzeBankplatz, SPlatzBefehl{.m_iSpielerId = ersatz, .m_i8Platz = bankplatz});
            EXPECT_EQ(aufstellung.GetErsatzIndex(ersatz), bankplatz);
            break;
        case Befehl::AusBankUndElfEinwechseln: {
            aufstellung.SetErsatzspieler(bankplatz, anderer);
            const std::vector<int> feld = frontend.Feldspieler();
            const auto dritter = std::ranges::find_if(feld, [&](int id) { return id != anderer; });
            ASSERT_NE(dritter, feld.end());
            sende(TeamBefehl::Auswechseln,
                  SAuswechslungBefehl{.m_iRausId = *dritter, .m_iReinId = anderer, .m_iSpielberichtId = spielId});
            EXPECT_TRUE(aufstellung.IstInStartelf(*dritter)) << "taken off for one on the pitch";
            break;
        }
        case Befehl::ZweiterElfplatzImDatensatz: aufstellung.SetSpieler(seinPlatz, anderer); break;
        }
        if (befehl != Befehl::ZweiterElfplatzImDatensatz) {
            EXPECT_EQ(std::ranges::count(aufstellung.Startelf(), anderer), 1);
        }
        EXPECT_EQ(std::ranges::count(aufstellung.Bank(), ersatz), 1);
        ASSERT_EQ(live(anderer, ersatz), 0) << "the change was refused";
        const auto pruefe = [&] {
            EXPECT_FALSE(aufstellung.IstInStartelf(anderer)) << "taken off, still in the eleven";
            EXPECT_FALSE(aufstellung.IstAufBank(ersatz)) << "come on, still on the bench";
            EXPECT_EQ(std::ranges::count(aufstellung.Startelf(), ersatz), 1);
        };
        pruefe();
        SCOPED_TRACE("minute 60");
        ASSERT_TRUE(frontend.StehtNach(60, 1)) << "the match did not reach minute 60";
        pruefe();
        const CSpielberechnungLogik* const laufend = CEreignisSpielberechnung::LaufendesLivespiel(teamId);
        ASSERT_TRUE(laufend && laufend->GetSpielbericht()->GetId() == spielId);
        EXPECT_FALSE(laufend->SpieltFuer(anderer, teamId)) << "taken off, he plays on";
        EXPECT_TRUE(laufend->SpieltFuer(ersatz, teamId));
        EXPECT_EQ(PlatzDerSeite(*laufend, seite).size(), IAufstellung::kElf - 1u) << "players on the pitch";
    }
}

// Only a named substitute comes on: a player of the squad whom the manager left off the bench is refused (1), as one
// coming on for a team-mate and as one filling a place left free, and nothing changes; a substitute from the bench
// then fills that place.
TEST(Livespiel, ALiveChangeBringsOnOnlyAPlayerFromTheBench) {
    CTestwelt welt({CTestwelt::kDeutschland}, 1);
    ASSERT_TRUE(UebernimmDenBesten(welt));
    SLiveFrontend frontend(welt);
    const auto [teamId, er, anderer] = frontend.NachMinute30();
    ASSERT_NE(teamId, -1) << "no live match of the manager's team with two field players on its pitch";
    CSpielberechnungLogik* const engine = frontend.Engine();
    const CTeam& team = *Finde<CTeam>(teamId);
    const CAufstellung& aufstellung = *team.GetAufstellungObjekt();
    // A fit professional of the squad, neither in the eleven nor on the bench: the amateur limit does not refuse him.
    const auto kader = team.Spieler();
    const auto draussen = std::ranges::find_if(kader, [&](const CSpieler* spieler) {
        return !aufstellung.IstInStartelf(spieler->GetId()) && !aufstellung.IstAufBank(spieler->GetId()) &&
               !spieler->SpieltBeiAmateuren() && !spieler->IstVerletzt();
    });
    ASSERT_NE(draussen, kader.end()) << "every player of the squad is in the eleven or on the bench";
    const int nichtNominiert = (*draussen)->GetId();
    ASSERT_FALSE(aufstellung.BankSpieler().empty());
    const int ersatz = aufstellung.BankSpieler().front()->GetId();
    const int spielId = engine->GetSpielbericht()->GetId();
    const auto live = [&](int a, int b, int position) {
        SLiveWechsel wechsel{.spielerA = a, .spielerB = b, .spielId = spielId, .position = position};
        welt.Befehle().SendeBefehl(Adressat::Spielberechnung, 0, static_cast<std::uint32_t>(LiveBefehl::Wechsel),
                                   &wechsel, sizeof wechsel);
        return wechsel.ergebnis;
    };
    const auto abgelehnt = [&](const char* fall, int geht, int position) {
        SCOPED_TRACE(fall);
        const auto elf = aufstellung.Startelf();
        const auto wechselVorher = Wechsel(*engine->GetSpielbericht(), teamId);
        EXPECT_EQ(live(geht, nichtNominiert, position), 1);
        EXPECT_EQ(aufstellung.Startelf(), elf) << "the eleven changed";
        EXPECT_FALSE(engine->SpieltFuer(nichtNominiert, teamId)) << "he came on";
        EXPECT_EQ(Wechsel(*engine->GetSpielbericht(), teamId), wechselVorher) << "a change was recorded";
    };
    abgelehnt("for a team-mate", er, -1);
    EXPECT_TRUE(engine->SpieltFuer(er, teamId));
    const int platz = aufstellung.GetIndex(anderer);
    ASSERT_EQ(live(anderer, -1, -1), 0);
    ASSERT_EQ(aufstellung.GetSpieler(platz), -1);
    abgelehnt("on a place left free", -1, platz);
    EXPECT_EQ(live(-1, ersatz, platz), 0);
    EXPECT_EQ(aufstellung.GetSpieler(platz), ersatz);
}

// A manager who leaves his club during its live match takes nothing of the match with him: the match keeps its sides
// and their elevens, saves and loads as it stands, and is played to its end and counted.
TEST(Livespiel, AMatchGoesOnAndIsCountedWhenTheManagerLeavesTheClubDuringIt) {
    CTestwelt welt({CTestwelt::kDeutschland}, 1);
    ASSERT_TRUE(UebernimmDenBesten(welt));
    SLiveFrontend frontend(welt);
    // A manager may leave his club only once he has been in charge for four weeks.
    const std::uint32_t angetreten = welt.Tag();
    do {
        ASSERT_TRUE(frontend.StehtNach(30, 120)) << "no live match of the manager's team";
    } while (welt.Tag() < angetreten + 28 && frontend.SpieltagVorbei());
    const int teamId = frontend.Profis()->GetId();
    const CSpielberechnungLogik* engine = frontend.Engine();
    const int spielId = engine->GetSpielbericht()->GetId();
    const std::array<std::set<int>, 2> elfen{PlatzDerSeite(*engine, 0), PlatzDerSeite(*engine, 1)};
    const std::array<int, 2> seiten{engine->GetSpielbericht()->GetTeam1Id(), engine->GetSpielbericht()->GetTeam2Id()};
    welt.vorstandHaeltZuIhm = false;
    welt.Befehle().Sende(Adressat::User, welt.userId, UserBefehl::SpielVerlassen);
    ASSERT_FALSE(welt.User()->GetVereinObjekt()) << "he still has his club";
    const auto pruefe = [&] {
        const CSpielberechnungLogik* const laufend = CEreignisSpielberechnung::LaufendesLivespiel(teamId);
        ASSERT_TRUE(laufend && laufend->GetSpielbericht()->GetId() == spielId);
        for (int seite : {0, 1}) {
            EXPECT_EQ(PlatzDerSeite(*laufend, seite), elfen[seite]) << "side " << seite;
            EXPECT_EQ(laufend->GetSpielbericht()->GetTeam(seite)->GetId(), seiten[seite]);
            for (const int id : elfen[seite])
                EXPECT_TRUE(laufend->GetSpielbericht()->GetTeam(seite)->GetAufstellungObjekt()->IstInStartelf(id));
        }
    };
    pruefe();
    ASSERT_EQ(welt.Speichere(u"save\\ohnemanager.sav"), 0u);
    ASSERT_EQ(welt.Lade(u"save\\ohnemanager.sav"), 0);
    {
        SCOPED_TRACE("loaded");
        pruefe();
    }
    // The news that the match is over is for the managers of its clubs, and neither has one now.
    std::vector<std::vector<std::int32_t>> nachDemSpiel;
    welt.Antwort = [&](Signal signal, void* daten) {
        if (signal == Signal::NachDemSpiel && daten) nachDemSpiel.push_back(CTestwelt::Paket(daten).m_aiEmpfaenger);
        return false;
    };
    EXPECT_TRUE(frontend.SpieltagVorbei());
    EXPECT_TRUE(nachDemSpiel.empty()) << "sent to " << nachDemSpiel.size() << " lists, the first with "
                                      << nachDemSpiel.front().size() << " managers";
    EXPECT_FALSE(CEreignisSpielberechnung::LaufendesLivespiel(teamId));
    const CSpielbericht* const bericht = Finde<CSpielbericht>(spielId);
    ASSERT_TRUE(bericht);
    EXPECT_TRUE(bericht->IsErgebnisFest());
    EXPECT_EQ(bericht->GetTeam1Id(), seiten[0]);
    EXPECT_EQ(bericht->GetTeam2Id(), seiten[1]);
    ASSERT_EQ(welt.Speichere(u"save\\ohnemanager.sav"), 0u);
    EXPECT_EQ(welt.Lade(u"save\\ohnemanager.sav"), 0);
}

namespace {

/// The live match as its engine writes it into a savegame: every figure that its next minutes go on from.
Bytes LiveSatz(CSpielberechnungLogik& engine) {
    return Geschrieben([&engine](CSpielstand* strom) {
        CSchreiber a(strom);
        engine.SchreibeZustand(a);
    });
}

std::size_t AnzahlWechsel(const CSpielbericht& bericht, int teamId) {
    return static_cast<std::size_t>(std::ranges::count_if(bericht.AlleEreignisse(), [&](const auto& ereignis) {
        return ereignis->m_eTyp == SpielEreignisse_e::Auswechslung && ereignis->m_iTeamId == teamId;
    }));
}

} // namespace

// A game saved during a live match reads its sides after the load as the game that was not saved: a reading that
// finds nothing changed since the last one leaves the match as it stands (each reading grows the cap of the attack
// against the defence), and a change of the manager's tactic is taken in. A savegame of the version before, which
// did not keep the last reading, still loads and plays its live match on.
TEST(Livespiel, AReadingAfterALoadFindsWhatTheLastReadingBeforeTheSaveFound) {
    CTestwelt welt({CTestwelt::kDeutschland}, 1);
    ASSERT_TRUE(UebernimmDenBesten(welt));
    SLiveFrontend frontend(welt);
    const auto [teamId, er, anderer] = frontend.NachMinute30();
    ASSERT_NE(teamId, -1) << "no live match of the manager's team with two field players on its pitch";
    const auto engine = [teamId] { return CEreignisSpielberechnung::LaufendesLivespiel(teamId); };
    const auto lesen = [&welt] { welt.Befehle().Sende(Adressat::Spielberechnung, 0, LiveBefehl::TeamsAktualisieren); };
    const Bytes vorher = LiveSatz(*engine());
    ASSERT_EQ(welt.Speichere(u"save\\gelesen.sav"), 0u);
    SpeichereAlsVersion(VERSION_MIT_MANAGERSTAND - 1, "save/gelesen_alt.sav");
    lesen();
    ASSERT_EQ(LiveSatz(*engine()), vorher) << "a reading that found nothing changed changed the match";
    ASSERT_EQ(welt.Lade(u"save\\gelesen.sav"), 0);
    ASSERT_TRUE(engine());
    lesen();
    EXPECT_EQ(LiveSatz(*engine()), vorher) << "after the load, a reading that found nothing changed changed the match";
    const int einsatz = Finde<CTeam>(teamId)->GetTaktikObjekt()->m_iEinsatz;
    welt.Befehle().Sende(Adressat::Team, teamId, TeamBefehl::TaktikEinsatz, std::int32_t{einsatz == 4 ? 0 : 4});
    EXPECT_NE(LiveSatz(*engine()), vorher) << "the change of tactic was not taken in";

    ASSERT_EQ(welt.Lade(u"save\\gelesen_alt.sav"),
              static_cast<std::int32_t>(NSpielkern_dll::LoadGame_e::AeltereVersion));
    ASSERT_TRUE(engine() && engine()->SpieltFuer(er, teamId));
    const int spielId = engine()->GetSpielbericht()->GetId();
    EXPECT_TRUE(frontend.SpieltagVorbei());
    const CSpielbericht* const spiel = Finde<CSpielbericht>(spielId);
    EXPECT_TRUE(spiel && spiel->IsErgebnisFest());
}

// A manager's commands act on his live match once and while it is played. A reading of the sides that finds nothing
// changed leaves the match as it stands, however often it is asked for (each reading of the sides recomputes the
// chance rates, and with them the cap of the attack against the defence grows), while a change of his tactic is taken
// in at once; a side brings on no more players than the match allows changes (the live change is refused with 1, as
// one without room on the pitch); and a match that is over takes no change into its report or its eleven.
TEST(Livespiel, AManagersCommandsActOnceOnHisLiveMatchAndNotOnAMatchThatIsOver) {
    CTestwelt welt({CTestwelt::kDeutschland}, 1);
    ASSERT_TRUE(UebernimmDenBesten(welt));
    SLiveFrontend frontend(welt);
    const auto [teamId, er, anderer] = frontend.NachMinute30();
    ASSERT_NE(teamId, -1) << "no live match of the manager's team with two field players on its pitch";
    CSpielberechnungLogik& engine = *frontend.Engine();
    CSpielbericht& bericht = *engine.GetSpielbericht();
    CTeam& team = *Finde<CTeam>(teamId);
    const int seite = bericht.GetSeite(teamId);

    {
        SCOPED_TRACE("readings");
        const Bytes vorher = LiveSatz(engine);
        const int einsatz = team.GetTaktikObjekt()->m_iEinsatz;
        const auto einsatzBefehl = [&](int wert) {
            welt.Befehle().Sende(Adressat::Team, teamId, TeamBefehl::TaktikEinsatz, std::int32_t{wert});
        };
        for (int i = 0; i < 3; ++i) welt.Befehle().Sende(Adressat::Spielberechnung, 0, LiveBefehl::TeamsAktualisieren);
        // The tactic's command asks for a reading of its own, here with the value that the tactic holds already.
        einsatzBefehl(einsatz);
        EXPECT_EQ(LiveSatz(engine), vorher) << "a reading that found nothing changed changed the match";
        einsatzBefehl(einsatz == 4 ? 0 : 4);
        EXPECT_NE(LiveSatz(engine), vorher) << "the change of tactic was not taken in";
    }
    {
        SCOPED_TRACE("changes beyond the limit");
        const auto live = [&](int raus, int rein) {
            SLiveWechsel wechsel{.spielerA = raus, .spielerB = rein, .spielId = bericht.GetId()};
            welt.Befehle().SendeBefehl(Adressat::Spielberechnung, 0, static_cast<std::uint32_t>(LiveBefehl::Wechsel),
                                       &wechsel, sizeof wechsel);
            return wechsel.ergebnis;
        };
        std::vector<int> bank;
        for (const CSpieler* spieler : team.GetAufstellungObjekt()->BankSpieler())
            if (!spieler->SpieltBeiAmateuren()) bank.push_back(spieler->GetId());
        const std::vector<int> feld = frontend.Feldspieler();
        std::size_t naechster = 0;
        for (; bericht.KannWechseln(seite) && naechster < std::min(bank.size(), feld.size()); ++naechster)
            ASSERT_EQ(live(feld[naechster], bank[naechster]), 0);
        ASSERT_FALSE(bericht.KannWechseln(seite)) << "too few players on the bench to use up the changes";
        ASSERT_LT(naechster, std::min(bank.size(), feld.size()));
        const std::size_t gemacht = AnzahlWechsel(bericht, teamId);
        EXPECT_EQ(live(feld[naechster], bank[naechster]), 1);
        EXPECT_EQ(AnzahlWechsel(bericht, teamId), gemacht) << "a change beyond the limit was recorded";
        EXPECT_TRUE(engine.SpieltFuer(feld[naechster], teamId)) << "left the pitch";
        EXPECT_FALSE(engine.SpieltFuer(bank[naechster], teamId)) << "came on";
        // One who leaves without a partner takes no change.
        EXPECT_EQ(live(-1, feld[naechster]), 0);
        EXPECT_FALSE(engine.SpieltFuer(feld[naechster], teamId));
    }
    const auto spieltagVorbei = [&] {
        return welt.SpieleBis(
            [&] {
                welt.Befehle().Sende(Adressat::Spielberechnung, 0, LiveBefehl::Fortsetzen);
                return GetLogik()->GetHeutigeSpiele().empty();
            },
            10);
    };
    ASSERT_TRUE(spieltagVorbei());

    // The next match, played out without a change of his: its report still allows them, but it is over.
    ASSERT_NE(frontend.NachMinute30().teamId, -1) << "no second live match of the manager's team";
    const int zweitesSpiel = frontend.Engine()->GetSpielbericht()->GetId();
    ASSERT_TRUE(spieltagVorbei());
    const CSpielbericht& vorbei = *Finde<CSpielbericht>(zweitesSpiel);
    ASSERT_TRUE(vorbei.IsErgebnisFest());
    ASSERT_TRUE(vorbei.KannWechseln(teamId));
    const CAufstellung& aufstellung = *team.GetAufstellungObjekt();
    ASSERT_FALSE(aufstellung.BankSpieler().empty());
    ASSERT_NE(aufstellung.GetSpieler(1), -1);
    const auto elf = aufstellung.Startelf();
    const auto ersatz = aufstellung.BankSpieler();
    const std::size_t wechselVorher = AnzahlWechsel(vorbei, teamId);
    const std::size_t ereignisseVorher = vorbei.AlleEreignisse().size();
    welt.Befehle().Sende(Adressat::Team, teamId, TeamBefehl::Auswechseln,
                         SAuswechslungBefehl{.m_iRausId = aufstellung.GetSpieler(1),
                                             .m_iReinId = ersatz.front()->GetId(),
                                             .m_iSpielberichtId = zweitesSpiel});
    EXPECT_EQ(AnzahlWechsel(vorbei, teamId), wechselVorher) << "a change was recorded in a match that is over";
    EXPECT_EQ(vorbei.AlleEreignisse().size(), ereignisseVorher);
    EXPECT_EQ(aufstellung.Startelf(), elf) << "the eleven changed";
    EXPECT_EQ(aufstellung.BankSpieler(), ersatz) << "the bench changed";
}

// A side plays on with as many players as the referee left it: a substitute comes on without a partner only into a
// place that a player left for another reason, as one who fell out hurt, never into the place of one sent off. The
// team's command keeps the rule that the match's own changes keep.
TEST(Livespiel, ASubstituteDoesNotComeOnWithoutAPartnerForAPlayerSentOff) {
    for (const bool platzverweis : {false, true}) {
        SCOPED_TRACE(platzverweis ? "sent off" : "left without a partner");
        CTestwelt welt({CTestwelt::kDeutschland}, 1);
        ASSERT_TRUE(UebernimmDenBesten(welt));
        SLiveFrontend frontend(welt);
        const auto [teamId, er, anderer] = frontend.NachMinute30();
        ASSERT_NE(teamId, -1) << "no live match of the manager's team with two field players on its pitch";
        CSpielberechnungLogik* const engine = frontend.Engine();
        CSpielbericht& bericht = *engine->GetSpielbericht();
        const CAufstellung& aufstellung = *Finde<CTeam>(teamId)->GetAufstellungObjekt();
        const int platz = aufstellung.GetIndex(anderer);
        ASSERT_FALSE(aufstellung.BankSpieler().empty());
        const int ersatz = aufstellung.BankSpieler().front()->GetId();
        if (platzverweis) {
            CSpielerKarte karte;
            karte.m_iTeamId = teamId;
            karte.m_iSpielerId = anderer;
            karte.KarteTyp(KartenTyp::Rot);
            bericht.AddEreignis(&karte);
        }
        // He leaves the pitch as the match takes off a player sent off or hurt: with nobody for him.
        SLiveWechsel geht{.spielerA = anderer, .spielerB = -1, .spielId = bericht.GetId(), .position = -1};
        welt.Befehle().SendeBefehl(Adressat::Spielberechnung, 0, static_cast<std::uint32_t>(LiveBefehl::Wechsel), &geht,
                                   sizeof geht);
        ASSERT_EQ(geht.ergebnis, 0);
        ASSERT_EQ(aufstellung.GetSpieler(platz), -1);
        ASSERT_TRUE(bericht.KannWechseln(teamId));

        welt.Befehle().Sende(
            Adressat::Team, teamId, TeamBefehl::Auswechseln,
            SAuswechslungBefehl{.m_iReinId = ersatz, .m_iSpielberichtId = bericht.GetId(), .m_iPlatz = platz});
        EXPECT_EQ(aufstellung.GetSpieler(platz), platzverweis ? -1 : ersatz);
        EXPECT_EQ(aufstellung.IstAufBank(ersatz), platzverweis);
    }
}

// What a manager says to his team is heard once, in its moment: before the match of the team's next match, until it
// kicks off; at half-time in the break of its running live match; after the match of the latest match it played. Each
// statement (and the player it names) is heard once per match and moment; one said again, or out of its moment, or
// of a match that is not that one, changes nothing and draws nothing.
TEST(Livespiel, AManagersWordsToHisTeamAreHeardOnceAndOnlyInTheirMoment) {
    CTestwelt welt({CTestwelt::kDeutschland}, 1);
    ASSERT_TRUE(UebernimmDenBesten(welt));
    SLiveFrontend frontend(welt);
    CTeam& team = *frontend.Profis();
    const int teamId = team.GetId();
    // Discipline and mood in the middle of their range, so that a step either way shows.
    team.SetDisziplin(6);
    team.SetStimmung(6);

    struct SStand {
        std::vector<int> motivation;
        int disziplin, stimmung, markierung;
        const std::uint32_t* naechsterZug;
        std::size_t vorrat;
        bool operator==(const SStand&) const = default;
    };
    const auto stand = [&] {
        SStand s{{},
                 team.GetDisziplin(),
                 team.GetStimmung(),
                 team.GetMarkierung(),
                 GetRandom()->Vorrat().data(),
                 GetRandom()->Vorrat().size()};
        for (const CSpieler* spieler : team.Spieler()) s.motivation.push_back(spieler->GetMotivation());
        return s;
    };
    using enum TeamBefehl;
    struct SFall {
        const char* was;
        TeamBefehl art;
        int spielId, aussage, spielerId;
        /// Whether the team hears it: then it succeeds, or moves the team or draws.
        bool gehoert;
    };
    const auto sage = [&](const std::vector<SFall>& faelle) {
        for (const SFall& fall : faelle) {
            SCOPED_TRACE(fall.was);
            team.SetDisziplin(6);
            team.SetStimmung(6);
            const SStand vorher = stand();
            SAnspracheBefehl befehl{fall.spielId, fall.aussage, 0, fall.spielerId};
            const std::int32_t erfolg =
                welt.Befehle().SendeBefehl(Adressat::Team, teamId, Zahl(fall.art), &befehl, sizeof befehl);
            if (fall.gehoert) {
                EXPECT_TRUE(erfolg == 1 || !(stand() == vorher)) << "not heard";
            } else {
                EXPECT_EQ(erfolg, 0);
                EXPECT_TRUE(stand() == vorher) << "a statement not heard moved the team or drew";
            }
        }
    };

    // The team's next match, on its day before the kick-off, and one made up for days after it.
    const auto naechstesSpiel = [&]() -> const CSpielbericht* {
        const CSpielbericht* erstes = nullptr;
        for (const int id : GetSpielberichte().GetSpielIds(teamId))
            if (const CSpielbericht* spiel = Finde<CSpielbericht>(id);
                spiel && !spiel->IsErgebnisFest() && spiel->GetDatum() >= static_cast<int>(welt.Tag()) &&
                (!erstes || spiel->GetDatum() < erstes->GetDatum()))
                erstes = spiel;
        return erstes;
    };
    ASSERT_TRUE(welt.SpieleBis([&] { return naechstesSpiel() && !frontend.Engine(); }, 40)) << "no match to come";
    const int naechstes = naechstesSpiel()->GetId();
    CSpielbericht& spaeter = *GetSpielberichte().CreateSpielbericht();
    spaeter.SetDatum(static_cast<std::uint32_t>(naechstesSpiel()->GetDatum() + 3));
    spaeter.SetTeam1Id(teamId);
    spaeter.SetTeam2Id(naechstesSpiel()->GetTeamId(naechstesSpiel()->GetTeam1Id() == teamId ? 1 : 0));
    const int danach = spaeter.GetId();
    const int spieler = team.Spieler().front()->GetId(), zweiter = team.Spieler().back()->GetId();
    sage({
        {"before: a match that always suits", AnspracheVorDemSpiel, naechstes, 36, -1, true},
        {"before: the same again", AnspracheVorDemSpiel, naechstes, 36, -1, false},
        {"before: a match with a draw", AnspracheVorDemSpiel, naechstes, 35, -1, true},
        {"before: the same again", AnspracheVorDemSpiel, naechstes, 35, -1, false},
        {"before: of the match after the next", AnspracheVorDemSpiel, danach, 41, -1, false},
        {"at half-time of a match not begun", AnspracheZurHalbzeit, naechstes, 1, -1, false},
        {"after a match not played", AnspracheNachDemSpiel, naechstes, 22, -1, false},
    });

    // The break of its live match.
    const auto halbzeit = [&] {
        const CSpielberechnungLogik* engine = frontend.Engine();
        if (engine && engine->IstHalbzeit()) return true;
        welt.Befehle().Sende(Adressat::Spielberechnung, 0, LiveBefehl::Fortsetzen);
        return false;
    };
    ASSERT_TRUE(welt.SpieleBis(halbzeit, 40)) << "no half-time of a live match of the manager's team";
    const int laufend = frontend.Engine()->GetSpielbericht()->GetId();
    sage({
        {"before: a match begun", AnspracheVorDemSpiel, laufend, 37, -1, false},
        {"at half-time", AnspracheZurHalbzeit, laufend, 1, -1, true},
        {"at half-time: the same again", AnspracheZurHalbzeit, laufend, 1, -1, false},
        {"at half-time: of a player", AnspracheZurHalbzeit, laufend, 14, spieler, true},
        {"at half-time: of another player", AnspracheZurHalbzeit, laufend, 14, zweiter, true},
        {"at half-time: of the first player again", AnspracheZurHalbzeit, laufend, 14, spieler, false},
        {"at half-time: a statement of after the match", AnspracheZurHalbzeit, laufend, 22, -1, false},
        {"at half-time of the match after it", AnspracheZurHalbzeit, danach, 2, -1, false},
        {"after a match still played", AnspracheNachDemSpiel, laufend, 22, -1, false},
    });

    // Once the match is over.
    ASSERT_TRUE(welt.SpieleBis(
        [&] {
            welt.Befehle().Sende(Adressat::Spielberechnung, 0, LiveBefehl::Fortsetzen);
            return Finde<CSpielbericht>(laufend)->IsErgebnisFest() && !frontend.Engine();
        },
        10));
    sage({
        {"at half-time of a match that is over", AnspracheZurHalbzeit, laufend, 3, -1, false},
        {"before a match that is over", AnspracheVorDemSpiel, laufend, 38, -1, false},
        {"after the match", AnspracheNachDemSpiel, laufend, 22, -1, true},
        {"after the match: the same again", AnspracheNachDemSpiel, laufend, 22, -1, false},
        {"after the match: of a player", AnspracheNachDemSpiel, laufend, 34, spieler, true},
        {"after the match: of the player again", AnspracheNachDemSpiel, laufend, 34, spieler, false},
        {"after a match not played", AnspracheNachDemSpiel, danach, 17, -1, false},
    });
}

namespace {

/// Today's league or cup match of the team, if it plays one.
const CSpielbericht* PflichtspielHeute(const CTeam& team) {
    for (const CSpielbericht* spiel : GetLogik()->GetHeutigeSpiele())
        if (spiel->GetArt() != SpielTyp::Freundschaft &&
            IstEinsVon(team.GetId(), spiel->GetTeam1Id(), spiel->GetTeam2Id()))
            return spiel;
    return nullptr;
}

/// Plays on to the hour after the day's check of the line-ups, before the kick-off of a league or cup match of the
/// team.
bool SpieleBisVorAnstoss(CTestwelt& welt, const SLiveFrontend& frontend, const CTeam& team) {
    return welt.SpieleBis([&] { return PflichtspielHeute(team) && Heute().GetOrdnung() == 19 && !frontend.Engine(); },
                          60);
}

} // namespace

// Before the match's day a player hurt or away today may be fit by then: the manager lines him up ahead, and the day's
// check and the kick-off judge him on the day.
TEST(Livespiel, APlayerHurtOrAwayTodayMayBeLinedUpAheadForAMatchOnALaterDay) {
    CTestwelt welt({CTestwelt::kDeutschland}, 1);
    ASSERT_TRUE(UebernimmDenBesten(welt));
    SLiveFrontend frontend(welt);
    CTeam* const profis = frontend.Profis();
    ASSERT_TRUE(profis);
    const auto spielInTagen = [&] {
        SNaechstesSpiel naechstes;
        profis->GetNaechstesSpiel(naechstes, false);
        return naechstes.m_iGegnerId == -1 ? -1 : naechstes.m_Datum - Heute();
    };
    ASSERT_TRUE(welt.SpieleBis([&] { return spielInTagen() >= 2; }, 60)) << "no match two days ahead";
    CAufstellung& aufstellung = *profis->GetAufstellungObjekt();
    std::vector<CSpieler*> frei;
    for (CSpieler* s : profis->Spieler())
        if (s->GetMannschaftsteil() != MannschaftsteilTyp::Torwart && !aufstellung.IstInStartelf(s->GetId()) &&
            !aufstellung.IstAufBank(s->GetId()) && !s->IstVerletzt())
            frei.push_back(s);
    ASSERT_GE(frei.size(), 2u);
    frei[0]->Verletzen(1, 0, false);
    frei[1]->SetAbwesenheit(Anwesenheit::Nationalteam);
    constexpr std::int8_t kElfplatz = 6, kBankplatz = 6;
    welt.Befehle().Sende(Adressat::Team, profis->GetId(), TeamBefehl::SetzeElfplatz,
                         SPlatzBefehl{.m_iSpielerId = frei[0]->GetId(), .m_i8Platz = kElfplatz});
    welt.Befehle().Sende(Adressat::Team, profis->GetId(), TeamBefehl::SetzeBankplatz,
                         SPlatzBefehl{.m_iSpielerId = frei[1]->GetId(), .m_i8Platz = kBankplatz});
    EXPECT_EQ(aufstellung.GetSpieler(kElfplatz), frei[0]->GetId()) << "one hurt today";
    EXPECT_EQ(aufstellung.GetErsatzspieler(kBankplatz), frei[1]->GetId()) << "one away today";
}

// A player who may not play his team's next match (banned, hurt, or away with his national team) is not put on a
// place of its eleven or of its bench by his manager's commands, also after the match day's check of the line-ups;
// one whom the line-up holds all the same at kick-off, as a savegame may bring him, neither plays the match nor sits
// on its bench. The day's check has run, and a player who may play is still put where the manager asks.
TEST(Livespiel, APlayerWhoMayNotPlayTheMatchIsNotLinedUpForItAndDoesNotPlayIt) {
    CTestwelt welt({CTestwelt::kDeutschland}, 1);
    ASSERT_TRUE(UebernimmDenBesten(welt));
    SLiveFrontend frontend(welt);
    CTeam* const profis = frontend.Profis();
    ASSERT_TRUE(profis);
    const auto pflichtspielHeute = [&] { return PflichtspielHeute(*profis); };
    ASSERT_TRUE(SpieleBisVorAnstoss(welt, frontend, *profis)) << "no league or cup match of the manager's team";
    const int spielId = pflichtspielHeute()->GetId();
    CAufstellung& aufstellung = *profis->GetAufstellungObjekt();

    // Field players of the squad who may play and hold no place: one for each reason, and one who stays fit.
    std::vector<CSpieler*> frei;
    for (CSpieler* s : profis->Spieler())
        if (s->GetMannschaftsteil() != MannschaftsteilTyp::Torwart && !aufstellung.IstInStartelf(s->GetId()) &&
            !aufstellung.IstAufBank(s->GetId()) &&
            s->IstEinsatzbereit(pflichtspielHeute()->GetWettbewerbId(), pflichtspielHeute()->GetArt(), 0))
            frei.push_back(s);
    ASSERT_GE(frei.size(), 4u);
    CSpieler* const gesperrt = frei[0];
    CSpieler* const verletzt = frei[1];
    CSpieler* const abgestellt = frei[2];
    CSpieler* const fit = frei[3];
    welt.Befehle().Sende(Adressat::Spieler, gesperrt->GetId(), SpielerBefehl::MeldeVerstoss, std::int32_t{3});
    welt.Befehle().Sende(Adressat::Spieler, gesperrt->GetId(), SpielerBefehl::VerhaengeStrafe,
                         SDisziplinarVerstoss{.iSpiele = 2});
    verletzt->Verletzen(1, 0, false);
    abgestellt->SetAbwesenheit(Anwesenheit::Nationalteam);
    for (const CSpieler* s : {gesperrt, verletzt, abgestellt})
        ASSERT_FALSE(s->IstEinsatzbereit(pflichtspielHeute()->GetWettbewerbId(), pflichtspielHeute()->GetArt(), 0));

    enum class Befehl {
        Elfplatz,
        StelleAuf,
        Bankplatz,
        AufBank
    };
    const struct {
        const char* fall;
        Befehl befehl;
    } befehle[] = {{"a place of the eleven", Befehl::Elfplatz},
                   {"a place of the formation", Befehl::StelleAuf},
                   {"a place of the bench", Befehl::Bankplatz},
                   {"the bench", Befehl::AufBank}};
    constexpr std::int8_t kElfplatz = 6, kBankplatz = 6;
    const auto sende = [&](Befehl befehl, int id) {
        const auto an = [&](auto code, const auto& daten) {
            welt.Befehle().Sende(Adressat::Team, profis->GetId(), code, daten);
        };
        switch (befehl) {
        case Befehl::Elfplatz:
            an(TeamBefehl::SetzeElfplatz, SPlatzBefehl{.m_iSpielerId = id, .m_i8Platz = kElfplatz});
            break;
        case Befehl::StelleAuf:
            an(TeamBefehl::StelleSpielerAuf,
               SPositionBefehl{.m_iSpielerId = id, .m_i8Platz = kElfplatz, .m_fX = 0.5f, .m_fY = 0.5f});
            break;
        case Befehl::Bankplatz:
            an(TeamBefehl::SetzeBankplatz, SPlatzBefehl{.m_iSpielerId = id, .m_i8Platz = kBankplatz});
            break;
        case Befehl::AufBank:
            an(TeamBefehl::SetzeAufBank, SPlatzBefehl{.m_iSpielerId = id, .m_i8Platz = kBankplatz});
            break;
        }
    };
    const auto platz = [&](Befehl befehl) {
        return befehl == Befehl::Elfplatz || befehl == Befehl::StelleAuf ? aufstellung.GetSpieler(kElfplatz)
                                                                         : aufstellung.GetErsatzspieler(kBankplatz);
    };
    for (const auto& b : befehle) {
        SCOPED_TRACE(b.fall);
        for (const CSpieler* s : {gesperrt, verletzt, abgestellt}) {
            const int vorher = platz(b.befehl);
            sende(b.befehl, s->GetId());
            EXPECT_EQ(platz(b.befehl), vorher) << s->GetId() << " was put on the place";
            EXPECT_FALSE(aufstellung.IstInStartelf(s->GetId()) || aufstellung.IstAufBank(s->GetId()));
        }
        sende(b.befehl, fit->GetId());
        EXPECT_EQ(platz(b.befehl), fit->GetId()) << "a player who may play";
        aufstellung.RemoveSpieler(fit->GetId());
        aufstellung.RemoveErsatzspieler(fit->GetId());
    }

    // Nor does one of them mark a man of the opponent.
    CVereinsbestandteileUser& teile = *profis->GetUserBestandteile();
    const CSpielbericht& heute = *pflichtspielHeute();
    const CTeam& gegner = *heute.GetTeam(heute.GetTeam1Id() == profis->GetId() ? 1 : 0);
    const auto markiert = [&](const CSpieler* bewacher, int mann) {
        return std::ranges::find(teile.GetPaare(), std::pair<std::int32_t, std::int32_t>{bewacher->GetId(), mann}) !=
               teile.GetPaare().end();
    };
    ASSERT_GE(gegner.SpielerIds().size(), 4u);
    for (std::size_t i = 0; const CSpieler* s : {gesperrt, verletzt, abgestellt, fit}) {
        const int mann = gegner.SpielerIds()[i++];
        welt.Befehle().Sende(Adressat::Team, profis->GetId(), TeamBefehl::AddManndeckung,
                             SWertepaarBefehl{.m_iErster = s->GetId(), .m_iZweiter = mann});
        EXPECT_EQ(markiert(s, mann), s == fit) << s->GetId() << " marks a man";
        teile.RemovePaar(s->GetId(), mann);
    }

    // What a savegame may bring: the line-up holds them all the same, and the banned one marks a man.
    const int seinMann = gegner.SpielerIds()[0];
    teile.AddPaar(gesperrt->GetId(), seinMann);
    aufstellung.SetSpieler(kElfplatz, gesperrt->GetId());
    aufstellung.SetSpieler(kElfplatz + 1, verletzt->GetId());
    aufstellung.SetErsatzspieler(kBankplatz, abgestellt->GetId());
    ASSERT_TRUE(frontend.StehtNach(1, 2)) << "no live match";
    ASSERT_EQ(frontend.Engine()->GetSpielbericht()->GetId(), spielId);
    const CSpielberechnungLogik& engine = *frontend.Engine();
    const int seite = engine.GetSpielbericht()->GetTeam1Id() == profis->GetId() ? 0 : 1;
    for (const CSpieler* s : {gesperrt, verletzt, abgestellt}) {
        SCOPED_TRACE(s->GetId());
        EXPECT_FALSE(PlatzDerSeite(engine, seite).contains(s->GetId())) << "on the pitch";
        EXPECT_FALSE(aufstellung.IstInStartelf(s->GetId())) << "in the eleven";
        EXPECT_FALSE(aufstellung.IstAufBank(s->GetId())) << "on the bench";
    }
    EXPECT_FALSE(markiert(gesperrt, seinMann)) << "the banned player marks a man from the stands";
}

TEST(Livespiel, AComputerTeamWhosePlayerIsBannedAfterItsLineUpWasMadePicksAgainAndPlaysWithEleven) {
    // A hearing on the match day bans a player of the computer side after its line-up was made; one of its bench is
    // hurt as well. The side lines up neither and still starts with eleven.
    CTestwelt welt({CTestwelt::kDeutschland}, 1);
    ASSERT_TRUE(UebernimmDenBesten(welt));
    SLiveFrontend frontend(welt);
    CTeam* const profis = frontend.Profis();
    ASSERT_TRUE(profis);
    ASSERT_TRUE(SpieleBisVorAnstoss(welt, frontend, *profis)) << "no league or cup match of the manager's team";
    const CSpielbericht& heute = *PflichtspielHeute(*profis);
    const int spielId = heute.GetId();
    const int seite = heute.GetTeam1Id() == profis->GetId() ? 1 : 0;
    CTeam& computer = *GetTeam(seite == 0 ? heute.GetTeam1Id() : heute.GetTeam2Id());
    ASSERT_EQ(computer.GetTeamTyp(), TeamTyp::Computer);
    const CAufstellung& aufstellung = *computer.GetAufstellungObjekt();
    ASSERT_EQ(computer.GetAnzahlAufgestellte(), CAufstellung::kElf);

    CSpieler* gesperrt = nullptr;
    for (int platz = 1; platz < CAufstellung::kElf && !gesperrt; ++platz)
        gesperrt = Finde<CSpieler>(aufstellung.GetSpieler(platz));
    CSpieler* verletzt = nullptr;
    for (int platz = 0; platz < CAufstellung::kBankplaetze && !verletzt; ++platz)
        verletzt = Finde<CSpieler>(aufstellung.GetErsatzspieler(platz));
    ASSERT_TRUE(gesperrt && verletzt);
    CSpielerSperre& sperre = *CSpielerSperre::Create();
    sperre.InitSpielsperre(SperrGeltung::Land, SperrGrund::Karten, 2, -1, computer.GetLandId());
    gesperrt->AddSperre(&sperre);
    verletzt->Verletzen(1, 0, false);
    for (const CSpieler* s : {gesperrt, verletzt})
        ASSERT_FALSE(s->IstEinsatzbereit(heute.GetWettbewerbId(), heute.GetArt(), 0)) << s->GetId();

    ASSERT_TRUE(frontend.StehtNach(1, 2)) << "no live match";
    const CSpielberechnungLogik& engine = *frontend.Engine();
    ASSERT_EQ(engine.GetSpielbericht()->GetId(), spielId);
    const std::set<int> platz = PlatzDerSeite(engine, seite);
    EXPECT_EQ(platz.size(), std::size_t{CAufstellung::kElf}) << "the computer side plays a man short";
    for (const CSpieler* s : {gesperrt, verletzt}) {
        SCOPED_TRACE(s->GetId());
        EXPECT_FALSE(platz.contains(s->GetId())) << "on the pitch";
        EXPECT_FALSE(aufstellung.IstInStartelf(s->GetId())) << "in the eleven";
        EXPECT_FALSE(aufstellung.IstAufBank(s->GetId())) << "on the bench";
    }
}
