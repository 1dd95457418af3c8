// The association's conference and a club's general meeting.

#include "clubs/Verein.h"
#include "events/Stichtage.h"
#include "events/VereinsEreignisse.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Praesident.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Verband.h"

#include <utility>

namespace {

// Null when the league or its country is missing. A result that isn't null therefore also proves
// that the league exists, which Eroeffne relies on.
CVerband* VerbandVon(const CLiga* liga) { return liga && liga->GetLand() ? liga->GetLand()->GetVerband() : nullptr; }

/// To the managers of the list; a club of the league without one adds nobody. A list that names no manager sends
/// nothing, for a packet without recipients is one for every manager.
template <class T>
void SendeAnListe(Signal signal, const std::vector<std::int32_t>& user, const T& wert) {
    CZornaEvent paket(signal, true);
    for (const std::int32_t id : user) paket.AddEmpfaenger(id);
    if (paket.m_aiEmpfaenger.empty()) return;
    PushWert(paket, wert);
    GetSignal()->SendeSignalPaket(paket);
}

/// The first mode that is not in the list; 3 when all are.
int ErsterAusser(const std::vector<int>& modi) {
    // The modes run from 0 to 2: {0, 2} gives 1, and {0, 1, 2} gives 3, which is no mode and must
    // not be handed on as one.
    int modus = 0;
    while (modus < 3 && Enthaelt(modi, modus)) ++modus;
    return modus;
}

/// The mode by which the TV money is shared from now on.
int Abstimmung(const std::vector<int>& wuensche, int modus) {
    // A single wish for the present mode nearly always keeps it: another one comes in only with 15
    // percent of 50 percent, or 7.5 percent.
    if (wuensche.size() == 1 && wuensche[0] == modus)
        return Prozentchance(15) && Prozentchance(50) ? ErsterAusser(wuensche) : modus;
    // A single wish for a change passes with 33 percent. Of the other 67, a tenth brings the mode
    // that is neither wished for nor in force, and the rest changes nothing.
    if (wuensche.size() == 1)
        return Prozentchance(33) ? wuensche[0] : Prozentchance(10) ? ErsterAusser({wuensche[0], modus}) : modus;
    // With several wishes a draw must beat 60 to open the first round, then 40, then 20, so the
    // present mode is less likely to hold with each round. An empty list skips the loop and keeps
    // the mode.
    for (int beharren = 60; !wuensche.empty() && Zufall(100) > beharren; beharren -= 20) {
        for (std::vector<int> offen = wuensche; !offen.empty();) {
            // Each wish is taken out of the copy and gets one try per round. A mode that two
            // managers want is in the list twice and so has two tries.
            const int wunsch = ZieheHeraus(offen);
            if (Prozentchance(33)) return wunsch;
        }
        if (Prozentchance(15) && ErsterAusser(wuensche) < 3) return ErsterAusser(wuensche);
    }
    return modus;
}

// The points that the manager's word moves in the vote: 6 with the league goal reached, else 3,
// plus the years since he was hired. Four years and a reached goal make 10.
int EinflussDesUsers(CUser& user) {
    const bool zielErreicht = user.GetProfis() && user.GetProfis()->IstSaisonzielErreicht(ZielBereich::Liga, 0, false);
    return (zielErreicht ? 6 : 3) + CDatum::JahreZwischen(Heute(), user.GetAngestelltSeit());
}

SVersammlungsergebnis Vorstandsvertrauen(CVerein& verein, CUser& user, Wahlempfehlung empfehlung, int herausforderer) {
    // The entry at 0 is for a meeting without a recommendation. The highest index worked out below
    // is 1 + 6 + 3 + 2 = 12, the last entry, so the table and the formula must change together.
    constexpr int kAenderung[] = {-3, 3, 1, 0, -5, -3, -2, 4, 2, 0, -3, -2, -1};
    const bool wechsel = herausforderer > 50;
    const int anteil = wechsel ? herausforderer : 100 - herausforderer;
    SVersammlungsergebnis ergebnis{verein.GetId(), verein.GetVorstandsvertrauen()};
    if (empfehlung != Wahlempfehlung::Niemand) {
        const bool daneben = wechsel != (empfehlung == Wahlempfehlung::Herausforderer);
        // If the challenger wins with 65 and the manager backed him, this is 1 + 6 + 0 + 1 + 0 =
        // 8, a change of 2. Had he backed the other side, it would be 11, a change of -2.
        ergebnis.ausgang = 1 + 6 * wechsel + 3 * daneben + (anteil >= 60) + (anteil >= 71);
    }
    int aenderung = kAenderung[ergebnis.ausgang];
    // The penalty is looked at only when the president changes, and costs 4 more points only if
    // the manager had made a recommendation.
    if (wechsel && user.m_PraesiAktivitaeten.HatJHVStrafe()) {
        user.m_PraesiAktivitaeten.SetVersammlung(0);
        if (ergebnis.ausgang != 0) aenderung -= 4;
    }
    verein.SetVorstandsvertrauen(verein.GetVorstandsvertrauen() + aenderung);
    // Read back from the club, so that the report shows the trust it now holds.
    ergebnis.vertrauenNachher = verein.GetVorstandsvertrauen();
    return ergebnis;
}

bool TrittZurueck(CAngestellte* person) {
    return AlsKlasse<CPraesident>(person) && AlsKlasse<CPraesident>(person)->WillZuruecktreten();
}

} // namespace

// Runs in two steps: the first opens the conference and returns true, a later one counts the
// wishes and returns false.
bool CEreignisVerbandstagung::Execute() {
    if (!m_bEroeffnet) return Eroeffne();
    CVerband* const verband = VerbandVon(Finde<CLiga>(m_iLigaId));
    if (!verband) return false;
    std::vector<int> wuensche;
    for (const std::int32_t id : m_vUser) {
        // Managers who no longer exist drop out of the vote. The clamp keeps each wish a valid
        // mode, as the winner is cast to one.
        if (const CUser* user = GetUser(id)) wuensche.push_back(std::clamp(user->m_iFernsehgeldWunsch, 0, 2));
    }
    verband->SetModus(static_cast<VerteilungsModus>(Abstimmung(wuensche, Zahl(verband->GetModus()))));
    SendeAnListe(Signal::VerbandstagungEnde, m_vUser, m_iLigaId);
    return false;
}

bool CEreignisVerbandstagung::Eroeffne() {
    const CLiga* const liga = Finde<CLiga>(m_iLigaId);
    CVerband* const verband = VerbandVon(liga);
    // This also fills the list of managers that the vote uses later. Without any, the conference
    // stays unopened and ends here.
    if (!verband || !liga->GetUserTeams(&m_vUser)) return false;
    m_bEroeffnet = true;
    SVerbandstagung tagung;
    tagung.fernsehgeld = verband->GetAnteil(liga->GetAnzahlTeams(), liga->GetStufe(), verband->GetModus());
    tagung.modus = static_cast<std::uint32_t>(verband->GetModus());
    tagung.neuVerhandelt = m_bNeuVerhandeln;
    // 64 bits hold the product before the division and let the cap work before the cast. A budget
    // of 200,000,000 and a draw of 8 give 3 percent more, 206,000,000.
    const std::int64_t budget = verband->GetBudget();
    if (m_bNeuVerhandeln)
        verband->SetBudget(static_cast<std::uint32_t>(std::min<std::int64_t>(
            budget + (Zufall(11) - 5) * budget / 100, std::numeric_limits<std::uint32_t>::max())));
    // The contract is renegotiated once: a conference saved before its vote opens again when the game is loaded, and
    // must not change the TV money a second time.
    m_bNeuVerhandeln = false;
    SendeAnListe(Signal::Verbandstagung, m_vUser, tagung);
    return true;
}

bool CEreignisJahreshauptversammlung::Execute() {
    // Only the first run prepares the election. Later runs just report whether the answer is still
    // awaited.
    if (std::exchange(m_bGefragt, true)) {
        // A manager who has left the club since he was asked is asked no more, and his answer is waited for no longer.
        if (m_bWartet && !FragtManager()) m_bWartet = false;
        // The wish to ask again is cleared in any case, but the question is repeated only while an
        // answer is due.
        if (std::exchange(m_bErneutFragen, false) && m_bWartet) Frage();
        return m_bWartet;
    }
    CVerein* const verein = Finde<CVerein>(m_iVereinId);
    const CAngestellte* const gegner = verein ? verein->FindAngestellter(AufgabenTyp::Oppositionschef) : nullptr;
    if (!gegner) return false;
    // With a competence of 40 the challenger starts at 35 to 45, or at 60 to 70 when the president
    // wants to resign. The share is kept in a member because the answer may come in a later run.
    int anteil = gegner->GetKompetenz() + Zufall(11) - 5;
    if (TrittZurueck(verein->FindAngestellter(AufgabenTyp::Praesident)))
        anteil = gegner->GetKompetenz() + Zufall(11) + 20;
    m_iAnteilHerausforderer = std::max(anteil, 0);

    // The question is for the club's manager; a club that has none asks nobody and waits for no answer.
    m_bWartet = FragtManager();
    if (m_bWartet)
        Frage();
    else
        Waehle(Wahlempfehlung::Niemand);
    return m_bWartet;
}

bool CEreignisJahreshauptversammlung::FragtManager() const {
    const CVerein* const verein = Finde<CVerein>(m_iVereinId);
    return verein && !verein->IstComputer() && verein->GetUserObjekt();
}

void CEreignisJahreshauptversammlung::Frage() {
    const CVerein* const verein = Finde<CVerein>(m_iVereinId);
    if (!verein) return;
    FrageAn(verein->GetUserId());
    SendeAnUser(Signal::Jahreshauptversammlung, verein->GetUserId(), m_iVereinId, std::array<std::uint32_t, 3>{});
}

void CEreignisJahreshauptversammlung::VerarbeiteAntwort(CBefehlsDaten antwort) {
    const Wahlempfehlung empfehlung = antwort.Lies<Wahlempfehlung>().value_or(Wahlempfehlung::Niemand);
    // The flag is cleared first, so a second answer has no effect and the next run ends the event.
    // An unreadable or unknown answer counts as no recommendation.
    if (std::exchange(m_bWartet, false))
        Waehle(empfehlung > Wahlempfehlung::Herausforderer ? Wahlempfehlung::Niemand : empfehlung);
}

void CEreignisJahreshauptversammlung::Waehle(Wahlempfehlung empfehlung) {
    CVerein* const verein = Finde<CVerein>(m_iVereinId);
    CUser* const user = verein ? verein->GetUserObjekt() : nullptr;
    if (!user || !verein->GetLand()) return;
    CLand& land = *Konkret(verein->GetLand());
    CAngestellte* praesident = verein->FindAngestellter(AufgabenTyp::Praesident);
    CAngestellte* const gegner = verein->FindAngestellter(AufgabenTyp::Oppositionschef);
    if (!gegner) return;
    const bool ruecktritt = TrittZurueck(praesident);
    if (ruecktritt) land.SucheFreienAngestellten(nullptr, AufgabenTyp::Oppositionschef, true);

    int anteil = m_iAnteilHerausforderer;
    // From a share of 48, an influence of 10 makes 58 for the challenger or 38 against him.
    if (empfehlung != Wahlempfehlung::Niemand)
        anteil += EinflussDesUsers(*user) * (empfehlung == Wahlempfehlung::Herausforderer ? 1 : -1);
    // A tie becomes 49 or 51, so that the report, which tests for more than 50, and the change of
    // posts below, which tests for less, agree on the winner.
    if (anteil == 50) anteil += Zufall(2) ? -1 : 1;
    // The board's trust changes at once, while the arguments are built; only the message waits.
    if (!verein->IstComputer())
        SendeInEinerStunde(Signal::JahreshauptversammlungErgebnis, user->GetId(),
                           Vorstandsvertrauen(*verein, *user, empfehlung, anteil));

    if (ruecktritt) {
        // The ID is read before the removals. Afterwards the pointer stands for the successor, or
        // is null, and the old president is not touched again.
        const std::int32_t id = praesident->GetId();
        verein->EntferneAngestellten(praesident, false);
        CLogik::EntferneAngestellten(id);
        praesident = land.SucheFreienAngestellten(verein, AufgabenTyp::Praesident, true);
    }
    if (anteil < 50) {
        // The share becomes the loser's competence, from which his next election starts.
        gegner->SetKompetenzDirekt(anteil);
        if (ruecktritt && praesident) verein->AddAngestellten(praesident);
        return;
    }
    verein->EntferneAngestellten(gegner, false);
    // A successor found above has not joined the club yet, so only a president who stayed on has
    // to be taken out.
    if (praesident && !ruecktritt) verein->EntferneAngestellten(praesident, false);
    gegner->SetAngestellterTyp(AufgabenTyp::Praesident);
    verein->AddAngestellten(gegner);
    if (praesident) {
        praesident->SetAngestellterTyp(AufgabenTyp::Oppositionschef);
        // The beaten president leads the opposition with the rest of the votes: 56 for the
        // challenger leaves him 44.
        praesident->SetKompetenzDirekt(100 - anteil);
        verein->AddAngestellten(praesident);
    }
    user->m_PraesiAktivitaeten.Aktualisiere();
}
