// The club events that a manager arranges, and what comes of each kind.

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "contracts/SpielerVertrag.h"
#include "economy/Werbevertrag.h"
#include "events/Stichtage.h"
#include "events/VereinsEreignisse.h"
#include "game/EntwicklerOptionen.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Positionsgewichte.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>

namespace {

// A club event's kind is the kind of its calendar entry.
constexpr int kErsteArt = Zahl(TerminArt::ErsteVeranstaltung);
// Kinds outside the range from kErsteArt to this one are turned away in Execute before a counter
// is touched, because the counters are indexed by kind minus kErsteArt.
constexpr int kLetzteArt = Zahl(TerminArt::LetzteVeranstaltung);
constexpr std::int32_t kOhneArt = SVeranstaltungsbericht::kOhneArt;
constexpr int kStundeAbend = 18;
constexpr int kHoechsteAtmosphaere = 120;

// Results for an event that brings no outcome of its own. The outcomes that CAusgang reports are
// plain numbers from 4 upwards, so a new value here must not run into them. Inside CAusgang the
// name Ergebnis means the method, not this enum.
enum Ergebnis : std::int32_t {
    NichtStattgefunden = 1,
    SaisonlimitFuenf = 2,
    SaisonlimitDrei = 3,
};

/// The kinds that together may take place only a few times a season.
bool ZaehltZurGruppe(int art) { return (art >= 41 && art <= 48) || (art >= 60 && art <= 63); }

/// The club's counters hold the kinds in their order, the first kind at 0.
int Zaehler(const CVereinsbestandteileUser& teile, int art) { return teile.GetVeranstaltungszaehler(art - kErsteArt); }

// Adds up this season's counters of the twelve grouped kinds, 41 to 48 and 60 to 63. An event
// whose outcome left its counter alone is not part of the sum.
int ZaehleGruppe(const CVereinsbestandteileUser& teile) {
    int summe = 0;
    for (int art = kErsteArt; art <= kLetzteArt; ++art) {
        if (ZaehltZurGruppe(art)) summe += Zaehler(teile, art);
    }
    return summe;
}

bool Ungerade() { return (GetRandom()->Rand() & 1) != 0; }

/// Rare outcomes wait until the world has seen a season end.
bool Sonderfall() {
    // Zufall(n) yields 0 to n - 1, so two of 1001 values count as rare. The draw stands before the
    // season check and therefore uses up a random number in the first season too.
    const bool selten = Zufall(1001) <= 1 && !GetLogik()->IstErsteSaison();
    return selten || GetEntwicklerOptionen().m_bSonderveranstaltungen;
}

// Works out one event and writes it into the caller's report. The kind picks the outcome method,
// and the kind's counter tells a first event from a repeat, which mostly turns out worse. It holds
// references throughout, so it must not outlive the Execute call that creates it.
class CAusgang {
public:
    CAusgang(int art, const CDatum& datum, CUser& user, CVerein& verein, CVereinsbestandteileUser& teile, CTeam& team,
             SVeranstaltungsbericht& bericht)
        : m_iArt(art), m_Datum(datum), m_User(user), m_Verein(verein), m_Teile(teile), m_Team(team), m_Bericht(bericht),
          m_pFans(Konkret(verein.GetFans())) {}

    void Fuehre() {
        // Read before the counter can rise; afterwards the first event of a kind would look like a
        // repeat.
        const bool erstes = Zaehler(m_Teile, m_iArt) == 0;
        // Leaving here or at the next check keeps the result that Execute preset,
        // NichtStattgefunden, and Execute still sends the report. Neither the counter nor the
        // report's kind is set then.
        if (BrauchtFans() && !m_pFans) return;
        if (BrauchtLiga() && !CLiga::GetLiga(m_Team.GetLigaId())) return;
        // The report numbers the kinds from 1.
        m_Bericht.art = m_iArt - kErsteArt + 1;
        // An outcome that returns false does not use up the kind: the next event of it is handled
        // as the first again, and the season limit does not count it.
        if (Art(erstes)) m_Teile.ZaehleVeranstaltung(m_iArt - kErsteArt);
    }

private:
    // Fanclubs, kind 53, uses m_pFans without a check and relies on this list. Kinds 64 and 65 are
    // not in it and test the pointer themselves.
    bool BrauchtFans() const { return IstEinsVon(m_iArt, 53, 54, 55, 56, 57, 58); }
    // Both kinds read the league's current matchday straight from the pointer that GetLiga
    // returns, so Fuehre has to rule out null first.
    bool BrauchtLiga() const { return IstEinsVon(m_iArt, 57, 60); }

    // Sets the code, and can add the mark but not take it away. A method may therefore call Flag()
    // once at its start and choose the code later.
    void Ergebnis(std::int32_t code, bool flag = false) {
        m_Bericht.ergebnis = code;
        if (flag) Flag();
    }
    void Flag() { m_Bericht.merkmale |= SVeranstaltungsbericht::kMarkiert; }
    void Stimmung(int n) { m_Team.AendereStimmung(n); }
    void Disziplin(int n) { m_Team.AendereDisziplin(n); }
    void Vorstand(int n) { m_Verein.SetVorstandsvertrauen(m_Verein.GetVorstandsvertrauen() + n); }
    void Fans(int n) {
        if (m_pFans) m_pFans->AddZufriedenheit(n);
    }
    void Ansehen(int n) { m_User.SetAnsehen(m_User.GetAnsehen() + n); }
    void MotivationAlle(int n) {
        for (CSpieler* s : m_Team.Spieler()) s->SetMotivation(s->GetMotivation() + n);
    }
    /// A player drawn from the first team; null, and no draw, when it has none.
    CSpieler* Zufallsspieler() {
        const std::vector<CSpieler*> spieler = m_Team.Spieler();
        // The squad's size is the bound of the draw, so the index runs from 0 to size - 1. The
        // empty squad is dealt with first because there is nothing to index.
        return spieler.empty() ? nullptr : spieler[Zufall(static_cast<std::uint32_t>(spieler.size()))];
    }
    // In the report -1 stands for no player, which lets callers pass on the result of an empty
    // draw unchecked.
    std::int32_t IdVon(const CSpieler* s) const { return s ? s->GetId() : -1; }
    bool HatAnderenSpieler(const CSpieler& spieler) const {
        return std::ranges::any_of(m_Team.Spieler(),
                                   [&](const CSpieler* anderer) { return anderer->GetId() != spieler.GetId(); });
    }

    /// Runs the kind's outcome; false where its counter stays as it is.
    bool Art(bool erstes) {
        // Small outcomes are handled in place, the longer ones in methods of their own. Each
        // returns whether the event counts.
        switch (m_iArt) {
        case 41: return Ausflug(erstes);
        case 42:
            Ergebnis(erstes ? 6 : 7, true);
            Stimmung(erstes ? 1 : -1);
            return true;
        case 43: return Feier(erstes);
        case 44: return Trainingsspiel(erstes);
        case 45:
            Ergebnis(erstes ? 18 : 19, true);
            if (erstes) Disziplin(2);
            return true;
        case 46: return Stammtisch(erstes);
        case 47: return Probetag(erstes);
        case 48:
            // The commas in these branches join two calls into one statement. With semicolons
            // instead, the branches would need braces or the else would lose its if.
            if (!erstes)
                Ergebnis(28);
            else if (Sonderfall())
                Ergebnis(26, true), Stimmung(3);
            else
                Ergebnis(27, true), Stimmung(1);
            return true;
        case 49: return Jugendtag(erstes);
        case 50:
            Ergebnis(erstes ? 34 : 35, true);
            // A new youth player comes with the first event only, to either youth squad with equal
            // chance.
            if (erstes) NeuerJugendspieler(Ungerade() ? KaderTyp::AJugend : KaderTyp::BJugend);
            return true;
        case 51: return Jugendtraining(erstes);
        case 52:
            if (!erstes)
                Ergebnis(41);
            else if (Sonderfall())
                Ergebnis(39, true), Stimmung(3);
            else {
                Ergebnis(40, true);
                m_Bericht.spieler1 = IdVon(Zufallsspieler());
                Fans(10);
            }
            return true;
        case 53: return Fanclubs(erstes);
        case 54:
            Ergebnis(erstes ? 44 : 45, true);
            Fans(erstes ? 5 : -5);
            if (!erstes) Vorstand(-10);
            return true;
        case 55:
            Ergebnis(erstes ? 46 : 47, true);
            if (erstes) Fans(5), Ansehen(10);
            return true;
        case 56:
            // The rare result has the same two chances in 1001 as in Sonderfall, but no season
            // check, so it can come in the first season as well. It brings neither fan
            // satisfaction nor standing.
            if (!erstes)
                Ergebnis(50, true), Ansehen(-5);
            else if (Zufall(1001) <= 1 || GetEntwicklerOptionen().m_bSonderveranstaltungen)
                Ergebnis(48, true);
            else
                Ergebnis(49), Fans(5), Ansehen(5);
            return true;
        case 57:
            Flag();
            // The fans gain only while the league's matchday is still 0; once it has moved on, a
            // first event gets result 51 and changes nothing else.
            if (!erstes)
                Ergebnis(53), Vorstand(-10);
            else if (CLiga::GetLiga(m_Team.GetLigaId())->GetAktuellerSpieltag() != 0)
                Ergebnis(51);
            else
                Ergebnis(52), Fans(10);
            return true;
        case 58:
            Ergebnis(erstes ? 54 : 55, true);
            if (erstes) m_Bericht.spieler1 = IdVon(Zufallsspieler()), Fans(10);
            return true;
        case 59: return Sponsorentag(erstes);
        case 60: return Saisonziel(erstes);
        case 61: return Auslandsreise(erstes);
        case 62:
            // The event's hour decides here: a first one at 18 lifts the mood, one at another hour
            // just gets its own result.
            if (!erstes)
                Ergebnis(71, true);
            else if (m_Datum.GetOrdnung() == kStundeAbend)
                Ergebnis(70, true), Stimmung(1);
            else
                Ergebnis(69, true);
            return true;
        case 63: return Trainingslagerabend(erstes);
        case 64: return Fanclubgruendung(erstes);
        case 65:
            if (!erstes)
                Ergebnis(84, true);
            else if (Sonderfall())
                Ergebnis(82), Stimmung(3);
            else {
                Ergebnis(83, true);
                // The atmosphere runs from 1 to 120, as every other change of it keeps it.
                if (m_pFans)
                    m_pFans->SetAtmosphaereLang(static_cast<std::uint8_t>(
                        std::clamp(m_pFans->GetAtmosphaereLang() + 10, 1, kHoechsteAtmosphaere)));
                Fans(5);
            }
            return true;
        // A kind without a case keeps the preset result and does not raise its counter.
        default: return false;
        }
    }

    bool Ausflug(bool erstes) {
        Flag();
        if (!erstes) {
            Ergebnis(5);
            Stimmung(1);
            return true;
        }
        Ergebnis(4);
        const CSpieler* const erster = Zufallsspieler();
        m_Bericht.spieler1 = IdVon(erster);
        // A second, different player needs a squad of at least two. They are drawn among the players the squad finds,
        // so those are counted: an ID that names no player, or a player listed twice, is no second one to draw.
        if (erster && HatAnderenSpieler(*erster)) {
            // Draws again until the ID differs. The check above has found such a player, and the
            // squad does not change in between, so the loop can end and no draw gives null. In a
            // squad of two, each draw succeeds with a chance of one half.
            const CSpieler* zweiter = erster;
            while (zweiter->GetId() == erster->GetId()) zweiter = Zufallsspieler();
            m_Bericht.spieler2 = zweiter->GetId();
        }
        Stimmung(2);
        return true;
    }

    bool Feier(bool erstes) {
        if (!erstes) {
            Ergebnis(10);
        } else if (Sonderfall()) {
            Ergebnis(8, true);
            Stimmung(4);
            MotivationAlle(5);
        } else {
            Ergebnis(9);
            Stimmung(1);
            // Each player gets his own draw, a gain of 1 to 5, where the rare outcome gives all of
            // them 5.
            for (CSpieler* s : m_Team.Spieler()) s->SetMotivation(s->GetMotivation() + Zufall(5) + 1);
        }
        return true;
    }

    // Half of the time the game takes a course that ignores whether it is the first and leaves the
    // counter alone. Only the other half tells first from repeat and counts.
    bool Trainingsspiel(bool erstes) {
        if (Ungerade()) {
            // The first outfield player in squad order whose shooting accuracy is below 4; null if
            // there is none, which closes result 12.
            CSpieler* schwach = nullptr;
            for (CSpieler* s : m_Team.Spieler()) {
                if (!s->IstTorwart() && s->GetFaehigkeit(Faehigkeit::Schussgenauigkeit) < 4) {
                    schwach = s;
                    break;
                }
            }
            // Of the values 0 to 35, 0 to 14 motivate everyone, 15 improves the weak shooter, 16
            // to 25 injure a player and 26 to 35 motivate one. Without a weak shooter, 15 falls
            // through to the injury.
            const int r = Zufall(36);
            if (r <= 14) {
                Ergebnis(11);
                MotivationAlle(2);
            } else if (r == 15 && schwach) {
                Ergebnis(12);
                m_Bericht.spieler1 = schwach->GetId();
                schwach->SetFaehigkeit(Faehigkeit::Schussgenauigkeit,
                                       schwach->GetFaehigkeit(Faehigkeit::Schussgenauigkeit) + 2);
                // The position strengths depend on the skills, so they are worked out anew after
                // the skill has changed.
                schwach->BerechnePositionsstaerken();
                m_Bericht.spieler2 = IdVon(m_Team.GetZufaelligenSpieler(schwach->GetId()));
            } else if (r <= 25) {
                Ergebnis(13);
                CSpieler* const verletzt = Zufallsspieler();
                m_Bericht.spieler1 = IdVon(verletzt);
                if (verletzt) verletzt->Verletzen(2, 0, false);
            } else {
                Ergebnis(14);
                CSpieler* const spieler = Zufallsspieler();
                m_Bericht.spieler1 = IdVon(spieler);
                if (spieler) spieler->SetMotivation(spieler->GetMotivation() + 3);
            }
            return false;
        }
        if (!erstes) {
            Ergebnis(17, true);
            Stimmung(-1);
        } else if (Sonderfall()) {
            Ergebnis(15, true);
            Stimmung(3);
            MotivationAlle(5);
        } else {
            Ergebnis(16, true);
            Stimmung(1);
        }
        return true;
    }

    bool Stammtisch(bool erstes) {
        Flag();
        // Drawn ahead of the branches, so a repeat names a player too.
        m_Bericht.spieler1 = IdVon(Zufallsspieler());
        if (!erstes) {
            Ergebnis(22);
        } else if (Zufall(100) >= 80 && m_Verein.GetErzRivale() != -1) {
            // Takes a draw of 80 to 99, a chance of 20 in 100, and a club that has an arch-rival.
            // Without a rival the same draw leads to result 20.
            Ergebnis(21);
            Stimmung(-2);
        } else {
            Ergebnis(20);
            Disziplin(2);
        }
        return true;
    }

    bool Probetag(bool erstes) {
        Flag();
        if (!erstes) {
            Ergebnis(25);
            Stimmung(-1);
            return true;
        }
        // One chance in 1001, and only with fewer than 25 players in the squad. The developer
        // option in the next condition sets aside both the chance and the squad limit.
        const bool selten = Zufall(1001) == 0 && m_Team.GetAnzahlSpieler() < 25;
        if (selten || GetEntwicklerOptionen().m_bSonderveranstaltungen) {
            Ergebnis(23);
            NeuerStar();
        } else {
            Ergebnis(24);
            Stimmung(1);
            Disziplin(1);
        }
        return true;
    }

    /// An old man turns up at the open day and plays for the club.
    void NeuerStar() {
        constexpr std::int32_t kGreis = 7;
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        spieler->MarkChanged();
        // Masking with 3 keeps the lowest two bits, so the part of the team is drawn evenly from
        // the values 0 to 3.
        const auto teil = static_cast<MannschaftsteilTyp>(GetRandom()->Rand() & 3);
        spieler->Generiere(CLand::GetLandByTyp(NSpielkern_dll::LaenderTyp::GER), &m_Verein, kGreis, teil);
        // The names are set after Generiere, so nothing that it fills in can replace them.
        spieler->SetVorname(u"Quendel");
        spieler->SetNachname(u"Dorn");
        spieler->SetKuenstlername(u"Papst");
        if (const CSpielerVertrag* vertrag = spieler->CreateVertrag(0, m_Team.GetId(), Heute(), 0, 0, -1))
            spieler->SetVertragHauptId(vertrag->GetId());
        m_Team.AddSpieler(spieler);
    }

    // Every type other than AJugend means the B youth squad. The result can be null, which callers
    // have to check.
    CKader* Kader(KaderTyp typ) const {
        return Finde<CKader>(typ == KaderTyp::AJugend ? m_Verein.GetAJugendId() : m_Verein.GetBJugendId());
    }

    void NeuerJugendspieler(KaderTyp typ) {
        CSpieler* const spieler = CSpieler::ErzeugeImRegister();
        spieler->MarkChanged();
        const auto teil = static_cast<MannschaftsteilTyp>(GetRandom()->Rand() & 3);
        spieler->Generiere(m_Team.GetLand(), &m_Verein, typ == KaderTyp::AJugend ? 4 : 5, teil);
        if (CKader* jugend = Kader(typ)) jugend->AddSpieler(spieler);
    }

    bool Jugendtag(bool erstes) {
        Flag();
        // Comes before the question of first or repeat: in 20 of 100 cases a youth player joins or
        // leaves whatever the counter says, and the counter stays as it is.
        if (Zufall(100) < 20) {
            if (Ungerade()) {
                Ergebnis(29);
                NeuerJugendspieler(KaderTyp::BJugend);
            } else {
                // Both youth squads are gathered in a list of their own, so that each player has
                // the same chance of being the one who leaves.
                std::vector<CSpieler*> jugend;
                for (const KaderTyp typ : {KaderTyp::AJugend, KaderTyp::BJugend}) {
                    if (const CKader* kader = Kader(typ))
                        std::ranges::copy(kader->Spieler(), std::back_inserter(jugend));
                }
                // The limit applies to both squads together: with three youth players one may go,
                // with two the event ends as result 31.
                if (jugend.size() > 2) {
                    Ergebnis(30);
                    CSpieler* const geht = jugend[Zufall(static_cast<std::uint32_t>(jugend.size()))];
                    if (CKader* kader = geht->GetKaderObjekt()) kader->RemoveSpieler(geht);
                } else {
                    Ergebnis(31);
                }
            }
            return false;
        }
        if (!erstes) {
            Ergebnis(33);
        } else if (Zufall(101) < 40) {
            // Reached with a draw of 0 to 39 out of 101 values, and by a first event only.
            Ergebnis(32);
            NeuerJugendspieler(KaderTyp::BJugend);
        } else {
            Ergebnis(31);
        }
        return true;
    }

    bool Jugendtraining(bool erstes) {
        Flag();
        if (!erstes) {
            Ergebnis(38);
            return true;
        }
        CKader* const a = Kader(KaderTyp::AJugend);
        CKader* const b = Kader(KaderTyp::BJugend);
        // Both squads must exist, as they are dereferenced below, and at least one must have a
        // player. The event counts even when it finds nobody to train.
        if (!a || !b || a->GetAnzahlSpieler() + b->GetAnzahlSpieler() == 0) {
            Ergebnis(37);
            return true;
        }
        Ergebnis(36);
        int gewaehlt = 0;
        std::vector<CSpieler*> auswahl;
        VerbessereJugendspieler(*a, gewaehlt, false, auswahl);
        VerbessereJugendspieler(*b, gewaehlt, false, auswahl);
        // If the draws have chosen nobody, a second pass takes the first player of each squad, so
        // at least one is coached and at most two.
        if (auswahl.empty()) {
            VerbessereJugendspieler(*a, gewaehlt, true, auswahl);
            VerbessereJugendspieler(*b, gewaehlt, true, auswahl);
        }
        for (CSpieler* spieler : auswahl) Foerdere(*spieler);
        return true;
    }

    /// Chooses the youth players who get extra coaching; all of the chosen share one count.
    static void VerbessereJugendspieler(const CKader& kader, int& gewaehlt, bool erzwungen,
                                        std::vector<CSpieler*>& auswahl) {
        constexpr int kVoll = 5;
        for (CSpieler* spieler : kader.Spieler()) {
            // Hits with 41 of 101 values. The draw is made for each player visited, even when the
            // selection is closed or forced, so the amount of random numbers used does not depend
            // on who was chosen.
            const bool trifft = Zufall(101) <= 40;
            if (erzwungen) {
                auswahl.push_back(spieler);
                return;
            }
            if (trifft && gewaehlt < kVoll) {
                auswahl.push_back(spieler);
                // Fills the shared count at one stroke, which closes the selection for the rest of
                // this squad and for the next. The unforced passes together thus choose one player
                // at most.
                gewaehlt = kVoll;
            }
        }
    }

    /// Raises one skill, chosen by what counts on his best position, until his strength moves.
    static void Foerdere(CSpieler& spieler) {
        // One raised skill need not change the overall strength, so up to ten attempts are made,
        // and the first change ends them.
        const float vorher = spieler.GetStaerke();
        for (int versuch = 0; versuch < 10 && spieler.GetStaerke() == vorher; ++versuch) {
            int faehigkeit = 0;
            if (spieler.IstTorwart()) {
                // Goalkeepers draw evenly from the eight skills 11 to 18, without weights.
                faehigkeit = 11 + static_cast<int>(GetRandom()->Rand() & 7);
            } else {
                // Each field skill by its weight on his best position.
                const SPositionsgewichte& zeile = PositionsgewichteVon(spieler.GetBestePosition());
                // Has ten places, which must cover the range from kErsteFeld to kLetzteFeld; a
                // longer range would write past the end.
                std::array<std::pair<int, int>, 10> paare{};
                int summe = 0;
                for (int f = Faehigkeit::kErsteFeld; f <= Faehigkeit::kLetzteFeld; ++f) {
                    paare[static_cast<std::size_t>(f - Faehigkeit::kErsteFeld)] = {f, zeile.Gewicht(f)};
                    summe += zeile.Gewicht(f);
                }
                // Heaviest weight first, and with equal weights the higher skill number first, so
                // that the order is fixed and a given draw leads to the same skill.
                std::ranges::sort(paare, [](const auto& x, const auto& y) {
                    return x.second != y.second ? x.second > y.second : x.first > y.first;
                });
                // Scales a draw of 0 to 99 to the sum of the weights. With a sum of 40 and a draw
                // of 50, p is 20; if the heaviest weights are 15 and 10, the running sum goes 15,
                // 25, and the second skill is taken.
                const double p = static_cast<double>(Zufall(100)) * summe * 0.01;
                int laufend = 0;
                for (const auto& [f, gewicht] : paare) {
                    laufend += gewicht;
                    if (p < laufend) {
                        faehigkeit = f;
                        break;
                    }
                }
            }
            // Happens when all weights are 0, as p is then not below the running sum. The attempt
            // is used up.
            if (faehigkeit == 0) continue;
            const int wert = spieler.GetFaehigkeit(faehigkeit);
            // Skills are not raised beyond 15. Drawing a full one also costs an attempt.
            if (wert < 15) spieler.SetFaehigkeit(faehigkeit, wert + 1);
            // Needed before the next round, as the loop's condition compares the strength that
            // results from the skills.
            spieler.BerechnePositionsstaerken();
        }
    }

    bool Fanclubs(bool erstes) {
        const int anzahl = m_pFans->GetAnzahlFanclubs();
        // With fewer than two fan clubs there is no pair to report. The report then carries no
        // kind, yet the event counts.
        if (anzahl <= 1) {
            m_Bericht.art = kOhneArt;
            return true;
        }
        const IFanClub* const offiziell = m_pFans->GetOffiziellerFanclub();
        m_Bericht.fanclub1 = offiziell ? offiziell->GetId() : -1;
        // Two clubs, so one of them is not the official one.
        const IFanClub* gezogen = nullptr;
        // Repeats while the draw hits the official fan club. A null result ends the loop as well
        // and is reported as -1.
        do {
            gezogen = m_pFans->GetFanclub(static_cast<std::int32_t>(Zufall(static_cast<std::uint32_t>(anzahl))));
        } while (gezogen && gezogen->IstOffiziell());
        m_Bericht.fanclub2 = gezogen ? gezogen->GetId() : -1;
        Ergebnis(erstes ? 42 : 43);
        Fans(erstes ? 20 : -5);
        return true;
    }

    bool Sponsorentag(bool erstes) {
        Flag();
        if (!erstes) {
            Ergebnis(58);
        } else if (Zufall(101) <= 40) {
            Ergebnis(56);
            // The special payment needs a main sponsor's contract; the board's confidence rises
            // below with or without one.
            if (CWerbevertrag* vertrag = m_Team.GetHauptsponsorVertragObjekt()) vertrag->Sonderzahlung(true);
            Vorstand(5);
        } else {
            Ergebnis(57);
        }
        return true;
    }

    bool Saisonziel(bool erstes) {
        Flag();
        // Before matchday 5 the talk comes too early: it costs confidence and mood, the report
        // loses its kind, and the counter stays, so a later talk is still the first.
        if (CLiga::GetLiga(m_Team.GetLigaId())->GetAktuellerSpieltag() < 5) {
            Ergebnis(59);
            Vorstand(-5);
            Stimmung(-2);
            m_Bericht.art = kOhneArt;
            return false;
        }
        if (!erstes) {
            Ergebnis(62);
        } else if (!m_Team.IstSaisonzielErreicht(ZielBereich::Liga, 0, false)) {
            Ergebnis(60);
            Vorstand(5);
            Stimmung(1);
        } else {
            Ergebnis(61);
            Vorstand(-10);
            Stimmung(-1);
        }
        return true;
    }

    bool Auslandsreise(bool erstes) {
        // In 15 of 100 cases an incident replaces the usual result, for a first trip or a repeat
        // alike. Unlike the incidents of other kinds, it counts.
        if (Zufall(100) < 15) {
            const CLand* const heimat = Finde<CLand>(m_Verein.GetLandId());
            std::vector<CSpieler*> fremde;
            // Collects the players whose country lies on another continent than the club's. A
            // player whose country cannot be found is left out, and without the club's country the
            // list stays empty.
            for (CSpieler* s : m_Team.Spieler()) {
                const CLand* const land = Finde<CLand>(s->GetLandId());
                if (land && heimat && land->GetKontinent() != heimat->GetKontinent()) fremde.push_back(s);
            }
            // With an empty list the bound is 1, so k can only be 0 and ZieheAus below is not
            // reached. Otherwise 0, 1 and 2 are equally likely.
            const int k = static_cast<int>(Zufall(fremde.empty() ? 1 : 3));
            if (k == 0) {
                Ergebnis(63);
                for (CSpieler* s : m_Team.Spieler()) {
                    s->SetFrische(s->GetFrische() - 10);
                    s->MarkChanged();
                }
            } else {
                Ergebnis(k == 1 ? 64 : 65);
                m_Bericht.spieler1 = ZieheAus(fremde)->GetId();
                // Result 65 carries the same player in both fields.
                if (k == 2) m_Bericht.spieler2 = m_Bericht.spieler1;
            }
            return true;
        }
        if (!erstes) {
            Ergebnis(68, true);
        } else if (Sonderfall()) {
            Ergebnis(66, true);
            Vorstand(20);
            Stimmung(2);
        } else {
            Ergebnis(67, true);
            Stimmung(2);
        }
        return true;
    }

    bool Trainingslagerabend(bool erstes) {
        // Done before the incident draw, so the players keep the gain even when the evening then
        // ends without being counted.
        if (erstes) {
            for (CSpieler* s : m_Team.Spieler()) s->SetTrainerVerhaeltnis(s->GetTrainerVerhaeltnis() + 5);
        }
        if (Zufall(100) < 30) {
            // Of the values 0 to 29, 0 to 9 bring a scandal, 10 to 24 an injury and 25 to 29 a
            // wild evening with higher bonuses. If no player has the trait, a low value such as 4
            // ends as the injury.
            const int k = static_cast<int>(Zufall(30));
            std::vector<CSpieler*> skandalnudeln;
            for (CSpieler* s : m_Team.Spieler()) {
                if (s->HatEigenschaft(Eigenschaft::Skandalnudel)) skandalnudeln.push_back(s);
            }
            if (k < 10 && !skandalnudeln.empty()) {
                Ergebnis(72);
                CSpieler* const spieler = ZieheAus(skandalnudeln);
                m_Bericht.spieler1 = spieler->GetId();
                spieler->SetMotivation(spieler->GetMotivation() - 5);
            } else if (k < 25) {
                Ergebnis(73);
                CSpieler* const spieler = Zufallsspieler();
                m_Bericht.spieler1 = IdVon(spieler);
                if (spieler) spieler->Verletzen(52, 0, false);
                Stimmung(5);
            } else {
                Ergebnis(74);
                MotivationAlle(8);
                Stimmung(5);
                Vorstand(-10);
                // Raises the bonuses by a quarter, on top of the board's loss of confidence.
                m_Team.SkalierePraemien(1.25f);
            }
            return false;
        }
        if (!erstes) {
            Ergebnis(78, true);
            Disziplin(-1);
        } else if (Sonderfall()) {
            Ergebnis(75);
            Stimmung(3);
        } else if (m_Datum.GetOrdnung() == kStundeAbend) {
            Ergebnis(77, true);
            Stimmung(1);
            for (CSpieler* s : m_Team.Spieler()) {
                // Each player has his own draw, with 31 chances in 101 to gain motivation.
                if (Zufall(101) <= 30) s->SetMotivation(s->GetMotivation() + 5);
            }
        } else {
            Ergebnis(76, true);
            // The captain is named only if his ID still leads to a player; otherwise the report
            // says -1.
            m_Bericht.spieler1 = Finde<CSpieler>(m_Team.GetKapitaenId()) ? m_Team.GetKapitaenId() : -1;
        }
        return true;
    }

    bool Fanclubgruendung(bool erstes) {
        if (!erstes) {
            Ergebnis(81, true);
        } else if (Zufall(1001) <= 5) {
            // Six chances in 1001. This result founds no fan club and leaves the report unmarked.
            Ergebnis(79);
            Stimmung(2);
        } else {
            Ergebnis(80, true);
            Fans(20);
            // Fuehre lets this kind through without fans, hence the check. No club is founded
            // then, though the result stands.
            const CFanClub* const neu = m_pFans ? m_pFans->GruendeFanclub() : nullptr;
            // The employee is the sender of the mail, so the mail goes out only if both he and the
            // new fan club exist.
            const CAngestellte* const absender = m_Verein.GetAngestellterNr(4);
            if (neu && absender) {
                m_User.AddEMail("EMAIL_FANCLUBNEUGRUENDUNG_STAMMTISCH", absender->GetId(), 1)
                    ->AddParameter(EMailParameterTyp::Nachname, m_User.GetId())
                    .AddParameter(EMailParameterTyp::Fanclub, neu->GetId())
                    .AddParameter(EMailParameterTyp::Nachname, absender->GetId());
            }
        }
        return true;
    }

    int m_iArt;
    const CDatum& m_Datum;
    CUser& m_User;
    CVerein& m_Verein;
    CVereinsbestandteileUser& m_Teile;
    CTeam& m_Team;
    // Execute's own report; what is written here is what the manager is sent.
    SVeranstaltungsbericht& m_Bericht;
    // May be null. Fans() does nothing then, and direct uses need a check or an entry in
    // BrauchtFans.
    CFans* m_pFans;
};

} // namespace

// Checks that the manager, club and first team are there, then the weekly rule, then the season
// limit, and only then lets CAusgang play out the event. Once the kind has proved valid, a report
// goes out in every case, also for an event that was refused.
bool CEreignisVeranstaltungen::Execute() {
    // The manager holds the events that he booked, in his own queue, for his own club.
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    CVereinsbestandteileUser* const teile = verein ? GetVereinsbestandteileUser(verein) : nullptr;
    CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    if (!teile || !team) return false;

    // Selects the season limit for the grouped kinds: 0 allows five, 1 allows three, and any other
    // value sets none.
    const std::int32_t einstellung = GetLogik()->GetEinstellung1();
    SVeranstaltungsbericht bericht;
    // Preset for the paths that write no result: the empty branch of the weekly rule and the early
    // returns in Fuehre.
    bericht.ergebnis = NichtStattgefunden;
    bericht.vereinId = verein->GetId();
    const int art = static_cast<int>(m_eArt);
    if (art < kErsteArt || art > kLetzteArt) return false;

    // Holds the event back only if more than one is counted and this is not the week's first; a
    // single one skips the second test.
    if (user->ZaehleVeranstaltungen(false) > 1 && !user->IstErsterWochentermin(GetDatum())) {
        // Only the week's first club event takes place.
    } else if (const int saison = ZaehltZurGruppe(art) ? ZaehleGruppe(*teile) : 0; saison > 4 && einstellung == 0) {
        // Refused once five have counted: at a sum of 4 the fifth still takes place. Kinds outside
        // the group have a sum of 0 and pass.
        bericht.ergebnis = SaisonlimitFuenf;
    } else if (saison > 2 && einstellung == 1) {
        // The same with three: a sum of 2 lets the third take place, a sum of 3 refuses the next.
        bericht.ergebnis = SaisonlimitDrei;
    } else {
        CAusgang(art, GetDatum(), *user, *verein, *teile, *team, bericht).Fuehre();
    }
    SendeAnUser(Signal::Veranstaltung, m_iUserId, bericht);
    return false;
}
