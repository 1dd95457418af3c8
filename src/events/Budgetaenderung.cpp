// The board's budget reviews in mid-season, and the budgets after a flotation.

#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "cups/Pokal.h"
#include "economy/Vereinskapital.h"
#include "events/FinanzEreignisse.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Spieler.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <cstring>
#include <map>

namespace {

void SetzeText(std::array<char, 64>& feld, const char* text) {
    feld = {};
    std::strncpy(feld.data(), text, feld.size() - 1);
}

const char* TextVon(BudgetAnlass grund) {
    switch (grund) {
    case BudgetAnlass::UEFATeilnahme: return "BUDGET_AENDERUNG_UEFA_TEILNAHME";
    case BudgetAnlass::CLTeilnahme: return "BUDGET_AENDERUNG_CL_TEILNAHME";
    case BudgetAnlass::AufstiegMoeglich: return "BUDGET_AENDERUNG_AUFSTIEG_MOEGLICH_FRAGE";
    case BudgetAnlass::AbstiegMoeglich: return "BUDGET_AENDERUNG_ABSTIEG_MOEGLICH";
    case BudgetAnlass::Spielervertraege: return "BUDGET_AENDERUNG_SPIELERVERTRAEGE";
    case BudgetAnlass::Verletzung: return "BUDGET_AENDERUNG_VERLETZUNG";
    case BudgetAnlass::SchlechteSaison: return "BUDGET_AENDERUNG_SCHLECHTE_SAISON";
    case BudgetAnlass::GuteSaison: return "BUDGET_AENDERUNG_GUTE_SAISON";
    }
    return nullptr;
}

/// The club's most valuable player, capped by what a club of its means and division may spend.
std::int64_t Transferbezug(const CTeam& team, const CVereinskapital& finanzen, int spielklasse) {
    std::uint32_t hoechster = 0;
    for (const CSpieler* spieler : team.Spieler()) hoechster = std::max(hoechster, spieler->GetMarktwert(true, 0));
    const std::uint32_t l3 = static_cast<std::uint32_t>(spielklasse * spielklasse * spielklasse);
    const std::uint32_t grenze = l3 == 0 ? hoechster : finanzen.GetFinanzStufe() * 1500000u / l3;
    return std::min(hoechster, grenze);
}

std::int64_t Anteil(double faktor, std::int64_t betrag) {
    return ZuInt<std::int64_t>(faktor * static_cast<double>(betrag));
}

/// The rounds of the cup played so far. The Champions League counts from the first round of its qualification, which
/// is a competition of its own: the board reviews the budget of a club that has come through the qualification the day
/// after its last round, before the league's groups have begun.
int GespielteRunden(const CPokal& pokal) {
    const CPokal* const quali =
        pokal.GetTyp() == PokalTyp::ChampionsLeague ? CPokal::GetPokalByTyp(PokalTyp::CLQuali) : nullptr;
    return pokal.GetAktuelleRunde() + (quali ? quali->GetAktuelleRunde() : 0);
}

/// The team plays on in the cup, which has reached the round that earns the money.
bool NochImPokal(PokalTyp typ, const CTeam& team, int runde) {
    const CPokal* const pokal = CPokal::GetPokalByTyp(typ);
    return pokal && pokal->GetAusscheidungsrunde(team.GetId()) == -1 && GespielteRunden(*pokal) >= runde;
}

} // namespace

bool CEreignisBudgetaenderung::Execute() {
    // The board reviews the budgets of its own manager's club, whose queue the review sits in.
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    CVereinskapital* const finanzen = verein ? GetFinanzen(verein) : nullptr;
    CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    if (!finanzen || !liga) return false;
    // Only the promotion offer waits for an answer. Any other review that a record has waiting would raise the budgets
    // again, and a yes would then take the figures of its stored block as the board's offer.
    if (m_eGrund != BudgetAnlass::AufstiegMoeglich) m_bWartet = false;

    if (m_bBegonnen && (m_bGesendet || !m_bWartet)) {
        ::GetSignal()->PlaneSignalZurStunde(Signalpaket(Signal::BudgetaenderungBestaetigt, m_iUserId, m_Block),
                                            static_cast<std::uint8_t>(Heute().GetOrdnung() + 1));
        return m_bWartet;
    }

    // A question restored from a savegame has lost its block: it is built and asked again, without a second raise.
    const bool neu = !m_bBegonnen;
    m_bBegonnen = true;
    const std::int64_t x = Transferbezug(*team, *finanzen, liga->GetSpielklasse());
    const std::int64_t f = finanzen->GetFinanzStufe();

    m_Block.merkmale &= 0xF4;
    m_Block.gehaltVorher = finanzen->GetBudget(BudgetTyp::BUDGET_GEHALT);
    m_Block.transferVorher = finanzen->GetBudget(BudgetTyp::BUDGET_TRANSFER);
    m_Block.bezugId = m_iBezugId;
    const std::int64_t s = m_Block.gehaltVorher;
    const auto erhoehe = [&](double gehaltFaktor, std::int64_t transfer) {
        finanzen->SetBudgetGehalt(Anteil(gehaltFaktor, s));
        // In full: a raise beyond 32 bits is not cut to another amount.
        finanzen->SetBudgetTransfer(finanzen->GetBudget(BudgetTyp::BUDGET_TRANSFER) + transfer);
    };

    switch (m_eGrund) {
    case BudgetAnlass::UEFATeilnahme:
        if (!NochImPokal(PokalTyp::UEFACup, *team, 1)) return false;
        erhoehe(1.05, f * f * 350000);
        break;
    case BudgetAnlass::CLTeilnahme:
        if (!NochImPokal(PokalTyp::ChampionsLeague, *team, 3)) return false;
        erhoehe(1.08, f * f * 750000);
        break;
    case BudgetAnlass::AufstiegMoeglich:
        m_Block.gehaltNachher = RundeBetragSignifikant(Anteil(1.05, s));
        m_Block.transferNachher = RundeBetragSignifikant(m_Block.transferVorher + Anteil(0.6, x));
        SetzeText(m_Block.textJa, "BUDGET_AENDERUNG_AUFSTIEG_MOEGLICH_JA");
        SetzeText(m_Block.textNein, "BUDGET_AENDERUNG_AUFSTIEG_MOEGLICH_NEIN");
        m_Block.merkmale |= SBudgetaenderung::kFrage;
        m_bWartet = true;
        break;
    case BudgetAnlass::AbstiegMoeglich: erhoehe(1.05, Anteil(0.6, x)); break;
    case BudgetAnlass::Spielervertraege:
        m_Block.merkmale |= SBudgetaenderung::kSpielervertraege;
        finanzen->SetBudgetGehalt(Anteil(1.05, s));
        break;
    case BudgetAnlass::Verletzung:
        // The board helps out after injuries once a season.
        if (neu && finanzen->IstBudgetErhoeht()) return false;
        finanzen->SetBudgetErhoeht(true);
        erhoehe(1.05, Anteil(0.8, x));
        break;
    case BudgetAnlass::SchlechteSaison: erhoehe(1.05, Anteil(0.6, x)); break;
    case BudgetAnlass::GuteSaison: erhoehe(1.05, Anteil(0.4, x)); break;
    }
    if (const char* text = TextVon(m_eGrund)) SetzeText(m_Block.text, text);

    if (!m_bWartet) {
        finanzen->SetBudgetGehalt(RundeBetragSignifikant(finanzen->GetBudget(BudgetTyp::BUDGET_GEHALT)));
        finanzen->SetBudgetTransfer(RundeBetragSignifikant(finanzen->GetBudget(BudgetTyp::BUDGET_TRANSFER)));
        m_Block.gehaltNachher = finanzen->GetBudget(BudgetTyp::BUDGET_GEHALT);
        m_Block.transferNachher = finanzen->GetBudget(BudgetTyp::BUDGET_TRANSFER);
    }
    m_bGesendet = true;
    const bool frage = m_bWartet;
    if (frage) FrageAn(m_iUserId);
    SendeAnUser(Signal::Budgetaenderung, m_iUserId, m_Block);
    // A front end may answer while the question is delivered; the event then ends here, and the answer is confirmed
    // as a later one would be.
    if (frage && !m_bWartet)
        ::GetSignal()->PlaneSignalZurStunde(Signalpaket(Signal::BudgetaenderungBestaetigt, m_iUserId, m_Block),
                                            static_cast<std::uint8_t>(Heute().GetOrdnung() + 1));
    return m_bWartet;
}

void CEreignisBudgetaenderung::VerarbeiteAntwort(CBefehlsDaten antwort) {
    // Only the question that was sent can be answered; one restored from a savegame is asked again first.
    if (!m_bGesendet) return;
    if (const auto block = antwort.Lies<SBudgetaenderung>()) {
        // The answer says yes or no to the board's offer; the budgets are the ones the board offered, not figures
        // that an answer may carry in their place.
        const std::int64_t gehalt = m_Block.gehaltNachher;
        const std::int64_t transfer = m_Block.transferNachher;
        m_Block = *block;
        m_Block.gehaltNachher = gehalt;
        m_Block.transferNachher = transfer;
        const bool ja =
            (m_Block.merkmale & SBudgetaenderung::kAbgebrochen) == 0 && (m_Block.merkmale & SBudgetaenderung::kJa) != 0;
        CUser* const user = GetUser(m_iUserId);
        CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
        CVereinskapital* const finanzen = verein ? GetFinanzen(verein) : nullptr;
        CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
        if (ja && finanzen && team) {
            finanzen->SetBudgetGehalt(m_Block.gehaltNachher);
            finanzen->SetBudgetTransfer(m_Block.transferNachher);
            team->SetSaisonzielBits(SaisonzielTyp::Aufstieg);
            if (const CLiga* liga = team->GetLigaObjekt()) {
                team->SetReferenzziel(liga->GetAnzahlAufstiegsplaetze());
                team->MarkChanged();
            }
        }
    }
    m_bWartet = false;
}

bool CEreignisBoersengangBudgetaufstockung::Execute() {
    CVerein* const verein = Finde<CVerein>(m_iVereinId);
    CVereinskapital* const finanzen = verein ? GetFinanzen(verein) : nullptr;
    CUser* const user = verein ? GetUser(verein->GetUserId()) : nullptr;
    CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    if (!finanzen || !user || !liga) return false;
    // The raise is the reward for the first sale of a manager's own club, which queues it with him: an event that
    // names a club of another manager, or that sits in no manager's queue, raises nothing.
    if (user->FindeEigenesEreignis(GetSerial()) != this) return false;

    std::vector<CSpieler*> spieler = team->Spieler();
    const auto grundgehalt = [](const CSpieler* s) {
        const CSpielerVertrag* const vertrag = s->GetHauptvertragObjekt();
        return vertrag ? vertrag->GetGrundgehalt() : 0u;
    };
    std::ranges::stable_sort(spieler, std::greater{}, grundgehalt);

    // The club's level as it stands today, which its listing raises; the books keep the level the season was planned
    // with.
    const std::int64_t f = verein->FinanzStufe();
    const std::int64_t l = liga->GetSpielklasse();
    std::map<BudgetTyp, std::pair<std::int64_t, std::int64_t>> aenderungen;
    const auto setze = [&](BudgetTyp typ, std::int64_t nachher) {
        aenderungen[typ] = {finanzen->GetBudget(typ), nachher};
        finanzen->SetBudget(typ, nachher);
    };
    const auto mal = [&](BudgetTyp typ, double faktor) {
        return ZuInt<std::int64_t>(static_cast<double>(finanzen->GetBudget(typ)) * faktor);
    };

    setze(BudgetTyp::BUDGET_GEHALT, mal(BudgetTyp::BUDGET_GEHALT, 1.2));
    if (!spieler.empty() && l != 0) {
        const std::int64_t wert = ZuInt<std::int64_t>(spieler.front()->GetMarktwert(true, 0) * 1.2);
        const std::int64_t plus = std::min(wert, f * 5000000 / (l * l * l));
        const std::int64_t vorher = finanzen->GetBudget(BudgetTyp::BUDGET_TRANSFER);
        finanzen->AddBudgetTransfer(static_cast<std::int32_t>(plus));
        aenderungen[BudgetTyp::BUDGET_TRANSFER] = {vorher, vorher + plus};
    }
    std::int64_t jugend = std::max<std::int64_t>(finanzen->GetBudget(BudgetTyp::BUDGET_JUGEND) * 2, 500000);
    if (l != 0) jugend = std::min(jugend, f * 1000000 / l);
    setze(BudgetTyp::BUDGET_JUGEND, jugend);
    setze(BudgetTyp::BUDGET_ANGESTELLTE, mal(BudgetTyp::BUDGET_ANGESTELLTE, 1.2));
    setze(BudgetTyp::BUDGET_BAU, mal(BudgetTyp::BUDGET_BAU, 1.09));
    setze(BudgetTyp::BUDGET_PR, mal(BudgetTyp::BUDGET_PR, 1.12));

    CZornaEvent paket(Signal::BoersengangBudgets, true);
    paket.AddEmpfaenger(user->GetId());
    paket.Push(static_cast<std::uint32_t>(aenderungen.size()));
    for (const auto& [typ, werte] : aenderungen) paket.Push(static_cast<std::uint32_t>(typ), werte.first, werte.second);
    ::GetSignal()->SendeSignalPaket(paket);
    return false;
}
