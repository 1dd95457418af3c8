// A manager's one-to-one talk with a player, and his appointments with sponsors.

#include "clubs/Verein.h"
#include "economy/Werbevertrag.h"
#include "events/FinanzEreignisse.h"
#include "events/SpielerEreignisse.h"
#include "events/Stichtage.h"
#include "foundation/PackedData.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "manager/UserUmfeld.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

/// The topics of a talk.
enum Thema : std::uint32_t {
    // Zero is left free, because VerarbeiteAntwort takes it as a refusal to talk. The numbers go
    // out with the question and come back in the answer, so both sides must agree on them.
    Form = 1,
    Charakter = 2,
    Treter = 3,
    Trainingseifer = 4,
    Leichtsinn = 5,
    Verletzung = 6,
    JungVerletzt = 7,
    Spitzenform = 8,
    GutesSpiel = 9,
    GutesSpielTorwart = 10,
    SchlechtesSpiel = 11,
    Totalausfall = 12,
    SchlechtesSpielTorwart = 13,
    JungImRahmen = 14,
    JungZuSchwach = 15,
    JungZuStark = 16,
    AltImRahmen = 17,
    AltZuSchwach = 18,
    AltZuStark = 19,
    ImRahmen = 20,
    ZuSchwach = 21,
    ZuStark = 22,
    // Must keep the highest number: FuehreGespraech turns down anything above it as unknown.
    Trainerverhaeltnis = 23,
};

/// His grade, times 100, in his team's latest match in which he has one.
std::optional<int> LetzteNote(const CSpieler& spieler, const CTeam& team, const ISpielbericht** spiel) {
    CPackedData::Spiele spiele;
    GetSpielberichte().GetSpieleVonTeam(team.GetId(), spiele, true);
    // Read from the back, so the search ends at the last match with a grade above zero. When there
    // is none, the caller's match pointer stays as it was.
    for (auto it = spiele.rbegin(); it != spiele.rend(); ++it) {
        const int note = (*it)->GetNote(spieler.GetId());
        if (note > 0) {
            *spiel = *it;
            return note;
        }
    }
    return std::nullopt;
}

// Runs twice for one talk, first to ask and then to check the answer. It therefore must not draw
// at random or change the player, or a topic that was offered could be turned down afterwards.
std::vector<std::uint32_t> ErstelleThemen(const CSpieler& spieler) {
    std::vector<std::uint32_t> themen;
    const int f = spieler.GetForm();
    const int t = spieler.GetTrainerVerhaeltnis();
    // The two topics on form leave a gap: from 85 to 95 neither comes up.
    if (f < 85) themen.push_back(Form);
    if (!spieler.HatEigenschaft(Eigenschaft::Fuehrungsspieler)) themen.push_back(Charakter);
    if (spieler.HatEigenschaft(Eigenschaft::Treter)) themen.push_back(Treter);
    if (spieler.GetTrainingseifer() == 0) themen.push_back(Trainingseifer);
    if (spieler.HatEigenschaft(Eigenschaft::Leichtsinnig)) themen.push_back(Leichtsinn);
    // The time out is counted in weeks; the topic comes up from twelve days.
    if (spieler.GetAusfallzeit() * 7 >= 12) themen.push_back(Verletzung);
    if (f > 95) themen.push_back(Spitzenform);
    if (t < 70) themen.push_back(Trainerverhaeltnis);

    const CTeam* const team = spieler.GetTeamObjekt();
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    if (liga) {
        const bool torwart = spieler.IstTorwart();
        const ISpielbericht* spiel = nullptr;
        if (const auto note = LetzteNote(spieler, *team, &spiel)) {
            // Low grades are good ones. An outfield player is praised for the grade alone, a
            // goalkeeper only if his team also won; from 250 to 450 the match gives no topic.
            if (*note < 250) {
                if (!torwart)
                    themen.push_back(GutesSpiel);
                else if (spiel->GetSiegerId() == team->GetId())
                    themen.push_back(GutesSpielTorwart);
            }
            if (*note > 450) {
                if (!torwart)
                    themen.push_back(SchlechtesSpiel);
                else if (spiel->GetVerliererId() == team->GetId())
                    themen.push_back(SchlechtesSpielTorwart);
            }
            // Comes on top of the bad game for an outfield player, since 600 is also above 450. A
            // goalkeeper whose team did not lose gets this topic alone.
            if (*note == 600) themen.push_back(Totalausfall);
        }
        float von = 0.0f;
        float bis = 0.0f;
        team->Staerkebereich(von, bis, false);
        const float s = spieler.GetAktuelleStaerke();
        const auto band = [&](Thema imRahmen, Thema zuSchwach, Thema zuStark) {
            // Both bounds belong to the range: with 6 to 8, a strength of 6 or 8 fits, 5.9 is too
            // weak and 8.1 too strong. One topic is added in each case.
            themen.push_back(s < von ? zuSchwach : s > bis ? zuStark : imRahmen);
        };
        const int alter = spieler.GetJahrgangsAlter();
        if (alter < 24) {
            const CStatistikSpielerEwig* const statistik = spieler.GetStatistikSpielerEwig();
            // A player without statistics does not count as one without a league match, so the
            // topic of the injured youngster stays away.
            const bool ohneLigaspiel = statistik && statistik->GetEinsaetze(EinsatzKategorie::Liga) == 0;
            // More than five matchdays must remain: matchday 28 of 34 leaves six and qualifies,
            // matchday 29 does not.
            if (liga->GetAnzahlSpieltage(false) - liga->GetAktuellerSpieltag() > 5 && spieler.IstVerletzt() &&
                ohneLigaspiel)
                themen.push_back(JungVerletzt);
            band(JungImRahmen, JungZuSchwach, JungZuStark);
        } else if (alter > 30) {
            band(AltImRahmen, AltZuSchwach, AltZuStark);
        } else {
            band(ImRahmen, ZuSchwach, ZuStark);
        }
    }
    // Reached only without a league, as the strength topics otherwise fill the list. It keeps the
    // question from going out empty, even for a form of 90.
    if (themen.empty()) themen.push_back(Form);
    return themen;
}

} // namespace

bool CEreignisEinzelgespraechMitSpieler::IstGespraechspartner(const CSpieler& spieler) const {
    // He talks to his own players, as he booked the talk, in his own queue: another club's player does not listen.
    const CUser* const user = EreignisDesManagers(m_iUserId, *this);
    return user && IstSeinSpieler(*user, spieler);
}

// Two flags carry the talk across several runs: m_bGefragt says that the question was put,
// m_bWartet that its answer is due. The first run asks; later ones mostly report the wait, which
// VerarbeiteAntwort ends from outside by clearing m_bWartet.
bool CEreignisEinzelgespraechMitSpieler::Execute() {
    if (!m_bGefragt) {
        m_bGefragt = true;
        m_bWartet = true;
        // A player who has gone meanwhile has nothing to talk about.
        if (!Frage()) return m_bWartet = false;
    } else if (std::exchange(m_bErneutFragen, false) && m_bWartet) {
        // The request to ask again is used up even when no answer is due. The result is ignored
        // here, so a player who has left meanwhile does not end the wait.
        Frage();
    }
    return m_bWartet;
}

bool CEreignisEinzelgespraechMitSpieler::Frage() {
    const CSpieler* const spieler = Finde<CSpieler>(m_iSpielerId);
    if (!spieler || !IstGespraechspartner(*spieler)) return false;
    FrageAn(m_iUserId);
    SendeAnUser(Signal::EinzelgespraechThemen, m_iUserId, m_iSpielerId, ErstelleThemen(*spieler));
    return true;
}

void CEreignisEinzelgespraechMitSpieler::VerarbeiteAntwort(CBefehlsDaten antwort) {
    // An answer without a readable topic is dropped before m_bWartet is touched, so the question
    // stays open.
    const auto thema = antwort.Lies<std::uint32_t>();
    // One talk for one question: a second answer before the event ends holds no second talk.
    if (!thema || !std::exchange(m_bWartet, false)) return;
    m_u32Thema = *thema;
    // Zero ends the wait without a talk and without a result signal.
    if (m_u32Thema != 0) FuehreGespraech();
}

// Checks player and manager anew, since either may have changed between question and answer; a
// failed check ends the talk without any signal. Otherwise it sets a threshold by topic, draws
// against it, changes the player on success and reports the outcome either way.
void CEreignisEinzelgespraechMitSpieler::FuehreGespraech() const {
    const CUser* const user = GetUser(m_iUserId);
    CSpieler* const spieler = Finde<CSpieler>(m_iSpielerId);
    if (!user || !spieler || !IstGespraechspartner(*spieler) || m_u32Thema > Trainerverhaeltnis) return;
    // The manager picks one of the topics that the talk offered; the list follows from the player as he stands, so
    // it is the same list again. Any other topic is as unknown as one past the last.
    const std::vector<std::uint32_t> angeboten = ErstelleThemen(*spieler);
    if (std::ranges::find(angeboten, m_u32Thema) == angeboten.end()) return;
    const int u = user->GetPsychologie();
    const int f = spieler->GetForm();
    const int m = spieler->GetMotivation();
    const int t = spieler->GetTrainerVerhaeltnis();
    CTeam* const team = spieler->GetTeamObjekt();
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;

    int schwelle = 0;
    switch (m_u32Thema) {
    // The league's level adds to the chance: with u at 7, level 0 gives 8 * (7 + 1) = 64, no
    // league gives 56.
    case Form: schwelle = 8 * (u + (liga ? liga->GetStufe() + 1 : 0)); break;
    case Charakter:
    case Treter:
    case Leichtsinn:
    case AltImRahmen:
    case AltZuSchwach:
    case AltZuStark: schwelle = 2 * u; break;
    case Trainingseifer: schwelle = u; break;
    case Verletzung:
    case Spitzenform:
    case Totalausfall: schwelle = 5 * u; break;
    case JungVerletzt:
    case JungImRahmen:
    case JungZuSchwach:
    case JungZuStark: schwelle = 4 * u; break;
    // The worse the relationship, the harder the talk for usual values: with u at 5, a t of 20
    // gives 35, 40 gives 50 and 60 gives 70.
    case Trainerverhaeltnis: schwelle = t < 30 ? 5 * (u + 2) : t < 50 ? 4 * u + 30 : 3 * u + 55; break;
    // Takes the good and bad games, those of goalkeepers included, and the three strength topics
    // of the middle age group.
    default: schwelle = 3 * u; break;
    }
    // A draw equal to the threshold still succeeds, and a threshold of 100 or more cannot fail.
    const bool erfolg = static_cast<int>(Zufall(100)) <= schwelle;
    if (erfolg) {
        switch (m_u32Thema) {
        // Closes a third of the distance to 110, rounded down: 80 becomes 90, 84 becomes 92.
        case Form: spieler->SetForm(f + (110 - f) / 3); break;
        case Charakter: spieler->SetEigenschaft(Eigenschaft::Fuehrungsspieler); break;
        case Verletzung:
            spieler->SetForm(f + 1);
            spieler->SetMotivation(m + 2);
            break;
        case JungVerletzt: spieler->SetMotivation(m + 4); break;
        case Spitzenform:
        case GutesSpiel:
        case GutesSpielTorwart: spieler->SetForm(f + 2); break;
        case SchlechtesSpiel:
        case Totalausfall:
        case JungZuStark:
        case ImRahmen:
        case ZuSchwach:
        case ZuStark: spieler->SetMotivation(m + 2); break;
        case SchlechtesSpielTorwart:
            spieler->SetForm(f + 2);
            spieler->SetMotivation(m + 2);
            break;
        case JungImRahmen:
        case JungZuSchwach: spieler->SetMotivation(m + 3); break;
        case AltImRahmen:
        case AltZuSchwach:
            if (team) team->AendereStimmung(1);
            break;
        case AltZuStark: spieler->SetForm(f + 3); break;
        // Lands above the limit of 70 under which the topic is offered, so it does not come up
        // again at once.
        case Trainerverhaeltnis: spieler->SetTrainerVerhaeltnis(ZufallVonBis(73, 79)); break;
        default: break;
        }
    }
    SendeInEinerStunde(Signal::EinzelgespraechErgebnis, m_iUserId, static_cast<std::uint8_t>(erfolg), m_iSpielerId,
                       m_u32Thema);
}

// Settles the appointment in a single run. The contract must be in one of the three sponsor slots
// of the manager's first team; otherwise nothing is changed, booked or reported.
bool CEreignisSponsorenTermin::Execute() {
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    CWerbevertrag* const vertrag = Finde<CWerbevertrag>(m_iVertragId);
    // He meets a sponsor of his own first team, as he booked it: another club's contract is not his to call on, nor
    // to be paid from.
    const CTeam* const profis = user ? user->GetProfis() : nullptr;
    // A slot may be empty, hence the test for null before the ID is compared.
    const auto istSeiner = [&](const IWerbevertrag* v) { return v && v->GetId() == m_iVertragId; };
    if (!vertrag || !profis ||
        !std::ranges::any_of(std::array{profis->GetHauptsponsorVertrag(), profis->GetNebensponsorVertrag1(),
                                        profis->GetNebensponsorVertrag2()},
                             istSeiner))
        return false;
    CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    const auto melde = [&](bool gewaehrt, float betrag) {
        CZornaEvent paket(gewaehrt ? Signal::SponsorenterminErfolg : Signal::SponsorenterminAbgelehnt, true);
        paket.AddEmpfaenger(m_iUserId);
        // The order and widths of these values are the packet's layout, so a change here must be
        // matched where it is read. Of the kind only the lowest three bits are sent.
        paket.Push(static_cast<std::uint8_t>(gewaehrt), m_iVertragId, static_cast<std::uint32_t>(m_eArt) & 7u, betrag);
        ::GetSignal()->SendeSignalPaket(paket);
    };
    switch (m_eArt) {
    case SponsorenterminArt::Besuch:
        vertrag->SetSaisonaktion(true);
        vertrag->SetSaisonwert(101);
        melde(true, 0.0f);
        break;
    case SponsorenterminArt::Zahlung: {
        std::int32_t honorar = 0;
        // The call decides on the payment and fills in the fee; only a granted fee is booked, and
        // the manager then hears the same amount.
        if (vertrag->Sponsorentermin(honorar)) {
            BucheEinnahme(verein, GFTKategorie::GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR, -1, honorar);
            melde(true, static_cast<float>(honorar));
        } else {
            melde(false, 0.0f);
        }
        break;
    }
    case SponsorenterminArt::Bonus:
        // The reason is checked first, so that Sonderzahlung is called only when there is one.
        if (vertrag->PruefeSonderzahlung() == SonderzahlungsGrund::Keiner) {
            melde(false, 0.0f);
        } else {
            melde(true, static_cast<float>(vertrag->Sonderzahlung(false)));
        }
        break;
    }
    return false;
}
