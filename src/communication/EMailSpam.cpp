/*
 * Decides by date, chance and the club's situation which unsolicited mails a manager receives, and
 * sends them through his user object. A daily and a weekly run each look up the club's
 * surroundings once and hand them to one method per kind of mail, which checks its conditions,
 * draws a text variant and appends the parameters in the order that text expects. Saved flags and
 * cooldowns stop repeats; ResetSaison clears just those that count per season. Random draws are
 * part of the behaviour: moving a draw before or after a condition changes what a given seed
 * produces later.
 */
#include "communication/EMailSpam.h"

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "contracts/SpielerVertrag.h"
#include "economy/Vereinskapital.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/Spielbericht.h"
#include "people/Spieler.h"
#include "platform/System.h"
#include "spielkern/IFans.h"
#include "statistics/StatistikLigaSaison.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

#include <array>

namespace {

/// Senders that are no persons.
enum Absender {
    // These small numbers go where other mails pass a person's ID as the sender.
    kUnbekannt = 0,
    kWerbung = 1,
    kMailserver = 2,
    kGratulant = 4,
    kFreundin1 = 5,
    kFreundin2 = 6
};

// The bound itself does not count as full trust: the users of this value treat 71 as full and 70
// as not.
constexpr int kVollesVertrauen = 70;

// Both ends are included, so Wurf(1, 4) picks one of four variants and Wurf(0, 99) has a hundred
// results. Zufall(n), by contrast, runs from 0 to n - 1, which is why callers add 1 to it for a
// variant.
int Wurf(int von, int bis) { return GetRandom()->RandRange(von, bis); }

// The variants of a mail, each with a text of its own; a variant is drawn or chosen by its number from 1.
constexpr std::array kAprilApril{"EMAIL_APRIL_APRIL_1", "EMAIL_APRIL_APRIL_2", "EMAIL_APRIL_APRIL_3",
                                 "EMAIL_APRIL_APRIL_4", "EMAIL_APRIL_APRIL_5", "EMAIL_APRIL_APRIL_6",
                                 "EMAIL_APRIL_APRIL_7", "EMAIL_APRIL_APRIL_8"};
constexpr std::array kAufsteiger{"EMAIL_AUFSTEIGER_1", "EMAIL_AUFSTEIGER_2", "EMAIL_AUFSTEIGER_3",
                                 "EMAIL_AUFSTEIGER_4"};
constexpr std::array kMotzer{"EMAIL_MOTZER_1", "EMAIL_MOTZER_2", "EMAIL_MOTZER_3", "EMAIL_MOTZER_4"};
constexpr std::array kLob{"EMAIL_LOB_1", "EMAIL_LOB_2", "EMAIL_LOB_3", "EMAIL_LOB_4"};
constexpr std::array kExCoach{"EMAIL_EXCOACH_1", "EMAIL_EXCOACH_2", "EMAIL_EXCOACH_3", "EMAIL_EXCOACH_4"};
/// Budgets kept: on course or ahead, with the board's full trust or not (1, 2), behind (3, 4). Budgets exceeded:
/// ahead (5), on course (6), behind (7).
constexpr std::array kBergfest{"EMAIL_BERGFEST_1", "EMAIL_BERGFEST_2", "EMAIL_BERGFEST_3", "EMAIL_BERGFEST_4",
                               "EMAIL_BERGFEST_5", "EMAIL_BERGFEST_6", "EMAIL_BERGFEST_7"};
constexpr std::array kSpielerFreu{"EMAIL_SPIELERFREU_1", "EMAIL_SPIELERFREU_2", "EMAIL_SPIELERFREU_3",
                                  "EMAIL_SPIELERFREU_4"};
/// By the fans' satisfaction, from the unhappiest.
constexpr std::array kFanbetreuer{"EMAIL_FANBETREUER_1", "EMAIL_FANBETREUER_2", "EMAIL_FANBETREUER_3",
                                  "EMAIL_FANBETREUER_4", "EMAIL_FANBETREUER_5", "EMAIL_FANBETREUER_6"};

template <std::size_t N>
std::string Variante(const std::array<const char*, N>& varianten, int nummer) {
    // The number must lie between 1 and N; it is not checked, and 0 would wrap round to a huge
    // index.
    return varianten[static_cast<std::size_t>(nummer - 1)];
}
// Started weeks count in full: 1 to 7 days give 1, 8 days give (8 + 6) / 7 = 2. The same day, or
// an end before the start, gives 0.
int WochenZwischen(const CDatum& von, const CDatum& bis) { return (std::max(bis - von, 0) + 6) / 7; }

} // namespace

/// The manager's club and its people, looked up for one run.
struct CEMailSpam::SUmfeld {
    // Each lookup depends on the one before, so a league that is not null proves that user, club
    // and team are there too. Without a league the two staff IDs stay -1.
    explicit SUmfeld(CUser* besitzer) : user(besitzer) {
        verein = user ? user->GetVereinObjekt() : nullptr;
        team = verein ? user->GetProfis() : nullptr;
        liga = team ? team->GetLigaObjekt() : nullptr;
        if (!liga) return;
        praesident = verein->GetAngestellterId(AufgabenTyp::Praesident);
        cotrainer = verein->GetAngestellterId(AufgabenTyp::Cotrainer);
    }

    // The weekly mails need this stricter test because president and assistant sign many of them;
    // the daily run is content with a league.
    bool IstVollstaendig() const { return liga && praesident != -1 && cotrainer != -1; }
    int Geschaeftsfuehrer() const { return GeschaeftsfuehrerVon(*verein); }
    // Static and given a club, so that Aufsteiger can also ask for the managing director of the
    // promoted club. Without one the answer is -1.
    static int GeschaeftsfuehrerVon(CVerein& verein) {
        const CAngestellte* chef = verein.GetGeschaeftsfuehrer();
        return chef ? chef->GetId() : -1;
    }
    const CSpielbericht* LetztesSpiel() const { return GetSpielberichte().GetLetztesSpiel(team->GetId()); }
    const CSpielbericht* SpielVonGestern() const {
        const CSpielbericht* spiel = LetztesSpiel();
        // Compares day numbers: a match on day 1000 is found on day 1001 and no longer on day
        // 1002. So the mails about a result have a single day on which they can be sent.
        return spiel && spiel->GetDatum() + 1 == static_cast<int>(Heute().GetJulianisch()) ? spiel : nullptr;
    }
    CEMail& Mail(const std::string& key, int absender, std::uint32_t flag = 1) const {
        // Returns the new mail itself, so that callers chain its parameters; their order must
        // follow the text behind the key.
        return *user->AddEMail(key, absender, flag);
    }
    /// A mail that begins with the manager's name.
    CEMail& Brief(const std::string& key, int absender, std::uint32_t flag = 1) const {
        return Mail(key, absender, flag).Nachname(user->GetId());
    }

    CUser* user;
    CVerein* verein = nullptr;
    CTeam* team = nullptr;
    CLiga* liga = nullptr;
    int praesident = -1;
    int cotrainer = -1;
};

// The ID is kept beside the pointer because it serves as a name parameter in several mails.
// Without a user it is -1, and both runs then end at their first check.
void CEMailSpam::SetUser(CUser* user) {
    m_pUser = user;
    m_iUserId = user ? user->GetId() : -1;
    if (user) user->MarkChanged();
}

// Clears the season's quota and its once-a-season flags. The cooldowns, the birthday flag, the
// assistant's one-time mail and the state of the superhit mails are left alone, as they reach
// beyond a season.
void CEMailSpam::ResetSaison() {
    m_u8SeltenGesendet = m_u8Reserviert = 0;
    m_bFreundinGesendet = m_bZieleAngemahnt = m_bAufsteigerGesendet = m_bFanbetreuer2Gesendet = false;
    m_iFanbetreuerVariante = -1;
    if (m_pUser) m_pUser->MarkChanged();
}

template <class Archiv>
void CEMailSpam::Felder(Archiv& a) {
    // One list serves both directions, so reading matches writing by construction. The order is
    // the save format. The user and his ID are not in it; SetUser supplies them.
    a.Tag(SpielstandTag::EMailSpam);
    a(m_u16SperreReturnToSender, m_u16SperreSexy, m_u16SperreLizenz, m_u16SperrePlatzVoll, m_bGeburtstagGesendet,
      m_u8SeltenGesendet);
    a(m_u16SperreFeierNachtrag, m_u16SperreFeier, m_u16SperreLicht, m_u16SperreSuperhit, m_u16SperreEchterSuperhit,
      m_u16SperreFeuerwehrmann);
    a(m_u8SuperhitStatus, m_u8Reserviert, m_bCotrainerMail, m_bFreundinGesendet, m_bZieleAngemahnt,
      m_bAufsteigerGesendet, m_bFanbetreuer2Gesendet, m_iFanbetreuerVariante);
}

void CEMailSpam::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CEMailSpam::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

// Needs no president or assistant, just a team in a league. The order of the calls below fixes the
// order of the random draws.
void CEMailSpam::TaeglicheEMails() {
    const SUmfeld u(m_pUser);
    if (!u.liga) return;
    // The managing director is looked up before anything else, and a vacant post filled, whatever mails follow.
    u.Geschaeftsfuehrer();
    Geburtstag(u);
    ErsterApril(u);
    Aufsteiger(u);
    // From the fifth matchday on, praise and grumbling exclude each other: the league goal as it
    // stands today decides which of the two gets its chance.
    if (u.liga->GetAktuellerSpieltag() > 4) {
        if (u.team->IstSaisonzielErreicht(ZielBereich::Liga, 0, false))
            Lob(u);
        else
            Motzer(u);
    }
    ExTrainer(u);
    const CSpielbericht* spiel = u.SpielVonGestern();
    // The chance of one in a hundred is drawn last, so a draw is used up just on the day after a
    // home match. Index 0 asks for the first team's side, 1 for the second's.
    if (spiel && spiel->GetHeimstatus(spiel->GetTeam1Id() == u.team->GetId() ? 0 : 1) == Heimstatus::Heim &&
        Zufall(100) < 1)
        m_pUser->SetWertepaar(-1, -1);
}

void CEMailSpam::Geburtstag(const SUmfeld& u) {
    const CDatum geburt = CDatum::AusJulianisch(static_cast<const CPerson*>(m_pUser)->GetGeburtsdatum());
    // Day and month must both match the game's calendar; the comparison with the computer's clock
    // below happens on this game day alone.
    if (geburt.GetTag() != Heute().GetTag() || geburt.GetMonat() != Heute().GetMonat()) return;
    // The real birthday of the person at the computer has a greeting of its own.
    const NPlattform::SOrtszeit jetzt = NPlattform::Ortszeit();
    const bool tag = jetzt.tag == geburt.GetTag();
    const bool monat = jetzt.monat == geburt.GetMonat();
    // The flag lets the greeting go out once, however many game years pass while the real date
    // stays the same. It is released when both the real day and the real month differ from the
    // birthday; a match in one of them leaves it as it was.
    if (tag && monat && !m_bGeburtstagGesendet) {
        u.Mail("EMAIL_GEBURTSTAG", kGratulant).Vorname(m_iUserId);
        m_bGeburtstagGesendet = true;
    } else if (!tag && !monat) {
        m_bGeburtstagGesendet = false;
    }
    m_pUser->MarkChanged();
    // While the flag is set, including when it was set just above, the president's letter is left
    // out.
    if (m_bGeburtstagGesendet) return;

    const CPerson& person = *m_pUser;
    const auto gratuliere = [&](const char* key) { u.Brief(key, u.praesident).Name(u.praesident); };
    // This one name is tested before the age, so its bearer gets the special greeting in place of
    // the letters by age.
    if (person.GetVorname() == u"Quil" && person.GetNachname() == u"Varn") {
        u.Mail("EMAIL_GEBURTSTAG_QUIL_VARN", u.praesident).Name(u.praesident);
        return;
    }
    // The listed ages always bring a letter. At other ages one comes with a chance of 25 in 100,
    // and the board's trust chooses the text; a trust of exactly 70 gets the lower one.
    switch (person.GetAlter()) {
    case 18: gratuliere("EMAIL_GEBURTSTAG_18_JAHRE"); break;
    case 30: gratuliere("EMAIL_GEBURTSTAG_30_JAHRE"); break;
    case 65: gratuliere("EMAIL_GEBURTSTAG_65"); break;
    case 70: gratuliere("EMAIL_GEBURTSTAG_70"); break;
    case 80: u.Mail("EMAIL_GEBURTSTAG_80", u.praesident).Name(u.praesident); break;
    case 100: gratuliere("EMAIL_GEBURTSTAG_100"); break;
    default:
        if (Zufall(100) < 25)
            gratuliere(u.verein->GetVorstandsvertrauen() > kVollesVertrauen ? "EMAIL_GEBURTSTAG_GROESSER_70"
                                                                            : "EMAIL_GEBURTSTAG_KLEINER_70");
    }
}

void CEMailSpam::ErsterApril(const SUmfeld& u) {
    // The roll comes after the date, so it is drawn on the first of April alone. It passes for 0
    // to 20 out of 101 values, about one year in five.
    if (Heute().GetMonat() != 4 || Heute().GetTag() != 1 || Zufall(101) > 20) return;
    const CPerson& person = *m_pUser;
    // A youth player with the manager's full name takes precedence: the B youth is searched before
    // the A youth, and the first namesake ends the method, so none of the eight drawn jokes
    // follows.
    for (IKader* jugend : {u.verein->GetBJugend(), u.verein->GetAJugend()}) {
        if (!jugend) continue;
        for (const CSpieler* spieler : Konkret(jugend)->Spieler()) {
            const CPerson& namensvetter = *spieler;
            if (namensvetter.GetVorname() != person.GetVorname() || namensvetter.GetNachname() != person.GetNachname())
                continue;
            u.Mail("EMAIL_APRIL_APRIL_9", spieler->GetId(), 0).Name(spieler->GetId());
            return;
        }
    }
    std::vector<CSpieler*> beste = u.team->Spieler();
    // Stably, so that players of equal strength keep the squad's order and a seed gives the same mail.
    std::stable_sort(beste.begin(), beste.end(), VergleicheGesamtstaerke);
    const int variante = Zufall(8) + 1;
    const std::string key = Variante(kAprilApril, variante);
    if (variante == 1) {
        if (beste.size() < 3) return;
        // One of the first three in the sorted squad is named, hence the check for at least three
        // players.
        const int star = beste[Wurf(0, 2)]->GetId();
        int rivale = u.verein->GetErzRivale();
        // Goes round again just when the manager's own team was drawn; another result ends the
        // loop. The test for more than one team is needed because a league holding just his own
        // team would keep it running forever.
        while (rivale == -1 && u.liga->GetAnzahlTeams() > 1) {
            const CTeam* anderes = u.liga->GetTeam(Wurf(0, u.liga->GetAnzahlTeams() - 1));
            if (anderes == u.team) continue;
            if (anderes) rivale = anderes->GetVereinId();
            break;
        }
        u.Brief(key, u.praesident).Name(star).Verein(rivale).Name(u.praesident);
    } else if (variante <= 6) {
        u.Brief(key, u.praesident).Name(u.praesident);
    } else if (const std::size_t genannt = variante == 7 ? 3 : 1; beste.size() >= genannt) {
        CEMail& mail = u.Brief(key, u.cotrainer);
        for (std::size_t i = 0; i < genannt; ++i) mail.Name(beste[i]->GetId());
        mail.Name(u.cotrainer);
    }
}

void CEMailSpam::Aufsteiger(const SUmfeld& u) {
    if (!u.LetztesSpiel() || Zufall(100) >= 50 || GetLogik()->IstErsteSaison()) return;
    const int woche = WochenZwischen(GetSaisonbeginn(true), Heute());
    const int stichwoche = Zufall(4) + 1;
    // Week 4 after the season's start passes regardless of the draw; weeks 1 to 3 pass when they
    // equal the drawn week, a chance of one in four on each day. Week 0 and weeks after the fourth
    // never pass.
    if (m_bAufsteigerGesendet || (woche != stichwoche && woche != 4) || u.liga->GetStufe() != 0) return;
    const ILand* land = u.verein->GetLand();
    if (!land || !land->IstTopLand() || u.liga->GetStartZweiteRunde() >= 0 || u.team->IstAufsteiger()) return;
    std::vector<CTeam*> teams;
    u.liga->GetTeams(teams);
    // The first promoted team in the league's order is the subject; if there is none, or it has no
    // club, the method ends without setting the flag.
    const auto neuling =
        std::find_if(teams.begin(), teams.end(), [](const CTeam* team) { return team && team->IstAufsteiger(); });
    CVerein* verein = neuling != teams.end() ? (*neuling)->GetVereinObjekt() : nullptr;
    if (!verein) return;

    const int chef = u.Geschaeftsfuehrer();
    const int kollege = SUmfeld::GeschaeftsfuehrerVon(*verein);
    const int variante = Wurf(1, 4);
    CEMail& mail = u.Brief(Variante(kAufsteiger, variante), chef);
    // The parameters differ by variant. 2 and 4 take the city and the other managing director's
    // name, 1 and 3 the coach's name; then comes the club, for 3 also the city, and last the
    // signature. Changing a text means changing this sequence with it.
    if (variante % 2 == 0)
        mail.AddParameter(EMailParameterTyp::Vereinsstadt, verein->GetId()).Name(kollege);
    else
        mail.Name((*neuling)->GetTrainerId());
    mail.Verein(verein->GetId());
    if (variante == 3) mail.AddParameter(EMailParameterTyp::Vereinsstadt, verein->GetId());
    mail.Name(chef);
    m_bAufsteigerGesendet = true;
    m_pUser->MarkChanged();
}

void CEMailSpam::Motzer(const SUmfeld& u) {
    const CSpielbericht* spiel = u.SpielVonGestern();
    // Grumbling follows a defeat alone: a win by the own team and a match without a winner (-1)
    // both end here. The roll then lets 3 in 100 through.
    if (!spiel || spiel->GetSiegerId() == u.team->GetId() || spiel->GetSiegerId() == -1 || Wurf(1, 100) > 3) return;
    const std::vector<CSpieler*> kader = u.team->Spieler();
    const int anzahl = static_cast<int>(kader.size());
    if (anzahl == 0) return;
    // Gives the place of the first player with either trait, or the squad's size when nobody has
    // one. Callers must therefore compare the result with anzahl before using it as an index.
    const auto erster = [&](int a, int b) {
        return static_cast<int>(
            std::find_if(kader.begin(), kader.end(),
                         [&](const CSpieler* s) { return s->HatEigenschaft(a) || s->HatEigenschaft(b); }) -
            kader.begin());
    };
    const int variante = Wurf(1, 4);
    // Both substitutes are drawn even if players with the fitting traits make them unnecessary, so
    // the number of draws does not depend on the squad's traits.
    const int los1 = Zufall(anzahl);
    const int streitlustig = erster(Eigenschaft::Skandalnudel, Eigenschaft::Hitzkopf);
    int los2 = Zufall(anzahl);
    // Keeps the second player apart from the grumbler: if 7 is drawn twice, the second becomes 6.
    if ((los2 == los1 || los2 == streitlustig) && los2 > 0) --los2;
    const int sensibel = erster(Eigenschaft::Empfindlich, Eigenschaft::Nervenschwach);
    CSpieler* motzer = kader[streitlustig < anzahl ? streitlustig : los1];

    const int chef = u.Geschaeftsfuehrer();
    CEMail& mail = u.Brief(Variante(kMotzer, variante), chef).Nachname(motzer->GetId());
    if (variante == 3) mail.Nachname(kader[sensibel < anzahl ? sensibel : los2]->GetId());
    mail.Name(chef);
    // The mail has a consequence for the grumbler himself: variant 4 brings the heavier penalty,
    // the others the lighter one.
    if (variante == 4)
        motzer->Disziplinarstrafe(2, Fehlverhalten::Mittel, 0);
    else
        motzer->Disziplinarstrafe(1, Fehlverhalten::Leicht, 0);
}

void CEMailSpam::Lob(const SUmfeld& u) {
    constexpr int kVersuche = 50;
    const CSpielbericht* spiel = u.SpielVonGestern();
    // Just a roll of 1 passes, so a win brings praise once in a hundred times.
    if (!spiel || spiel->GetSiegerId() != u.team->GetId() || Wurf(1, 100) >= 2) return;
    const std::vector<CSpieler*> kader = u.team->Spieler();
    if (kader.empty()) return;
    const int variante = Wurf(1, 4);
    const auto ziehe = [&] { return kader[Zufall(static_cast<std::uint32_t>(kader.size()))]->GetId(); };
    int gelobt = ziehe();
    // Redraws while the player has no grade above 0 from this match. The limit of 50 guarantees an
    // end when nobody has one; the player drawn last is then praised anyway.
    for (int i = 0; i < kVersuche && spiel->GetNote(gelobt) <= 0; ++i) gelobt = ziehe();
    const int chef = u.Geschaeftsfuehrer();
    u.Brief(Variante(kLob, variante), chef).Nachname(gelobt).Name(chef);
}

void CEMailSpam::ExTrainer(const SUmfeld& u) {
    const int spieltag = u.liga->GetAktuellerSpieltag();
    // Leaves out the season's start and end: with 34 matchdays, 4 to 31 pass.
    if (spieltag <= 3 || spieltag >= u.liga->GetAnzahlSpieltage(false) - 2) return;
    // A difference of 0 days means that the manager took his post today, so a former coach writes
    // on that day or not at all.
    if (static_cast<const CAngestellte*>(m_pUser)->GetAngestelltSeit() - Heute() != 0 || Zufall(100) >= 10) return;
    std::vector<STrainerwechsel> wechsel;
    if (const auto* statistik = u.liga->GetStatistikLigaSaison()) statistik->GetTrainerwechsel(wechsel);
    const STrainerwechsel* erster = nullptr;
    // Looks for the team's earliest change of coach in the league's list for the season. The
    // strict comparison keeps the first of two entries with the same date; without an entry there
    // is no mail.
    for (const STrainerwechsel& eintrag : wechsel)
        if (eintrag.TeamId == u.team->GetId() && (!erster || eintrag.Datum < erster->Datum)) erster = &eintrag;
    if (erster) u.Brief(Variante(kExCoach, Zufall(4) + 1), erster->TrainerId).Name(erster->TrainerId);
}

// The first two mails can also come in the manager's first season; the rest wait for a later one.
void CEMailSpam::WoechentlicheEMails() {
    const SUmfeld u(m_pUser);
    if (!u.IstVollstaendig()) return;
    Saisonmitte(u);
    SpielerFreutSich(u);
    if (GetLogik()->IstErsteSaison()) return;
    Fanbetreuer(u);
    Kuriositaeten(u);
    SelteneEMails(u);
    m_pUser->MarkChanged();
}

void CEMailSpam::Saisonmitte(const SUmfeld& u) {
    // Half is a whole-number division, so 34 matchdays give 17. The flag is needed because several
    // weekly runs can fall on the same matchday.
    if (m_bZieleAngemahnt || u.liga->GetAktuellerSpieltag() != u.liga->GetAnzahlSpieltage(false) / 2) return;
    Bergfest();
    std::vector<int> offen;
    u.team->GetStadionziele(offen);
    // Goals already met are dropped; of those left, the first two at most are named, and the
    // plural text is used from two on.
    std::erase_if(offen, [&](int ziel) { return u.team->IstSaisonzielErreicht(ZielBereich::Stadion, ziel, false); });
    if (!offen.empty()) {
        const bool mehrere = offen.size() > 1;
        CEMail& mail = u.Brief(
            mehrere ? "EMAIL_WEITERE_SAISONZIELE_ANMAHNUNG_2" : "EMAIL_WEITERE_SAISONZIELE_ANMAHNUNG", u.praesident, 0);
        mail.AddParameter(EMailParameterTyp::WeiteresSaisonziel, offen[0]);
        if (mehrere) mail.AddParameter(EMailParameterTyp::WeiteresSaisonziel, offen[1]);
        mail.Name(u.praesident);
    }
    // Set even when no goal was open, since it also keeps the mid-season report from being sent
    // twice.
    m_bZieleAngemahnt = true;
    m_pUser->MarkChanged();
}

void CEMailSpam::Bergfest() {
    // Takes no surroundings from its caller, so it looks them up and checks them itself.
    const SUmfeld u(m_pUser);
    if (!u.IstVollstaendig()) return;
    bool ueberzogen = false;
    if (const CVereinskapital* finanzen = GetFinanzen(u.verein)) {
        const auto ausgaben = [&](FinanzGruppe gruppe) {
            return finanzen->GetAusgabenGruppe(FinanzbuchTyp::FB_PROGNOSE, gruppe);
        };
        // Salaries as the salary budget counts them: the professionals (team premiums included) and the amateurs.
        const Budgets bedarf{ausgaben(FinanzGruppe::Profis) + ausgaben(FinanzGruppe::Amateure),
                             ausgaben(FinanzGruppe::Transfers) -
                                 finanzen->GetEinnahmenGruppe(FinanzbuchTyp::FB_PROGNOSE, FinanzGruppe::Transfers),
                             ausgaben(FinanzGruppe::Angestellte),
                             ausgaben(FinanzGruppe::Jugend),
                             ausgaben(FinanzGruppe::Bau),
                             ausgaben(FinanzGruppe::PR)};
        for (std::size_t i = 0; i < bedarf.size(); ++i) ueberzogen |= finanzen->GetBudgets()[i] < bedarf[i];
    }
    const int vorsprung = CUser::BerechneSaisonzielDifferenz(u.team);
    // Being level or ahead gives 1 with full trust and 2 without; being behind gives 3 or 4. An
    // exceeded budget replaces this: a lead of 3 is clamped to 1 and gives 6 - 1 = 5, level gives
    // 6, behind gives 7.
    int variante = (vorsprung >= 0 ? 1 : 3) + (u.verein->GetVorstandsvertrauen() <= kVollesVertrauen);
    if (ueberzogen) variante = 6 - std::clamp(vorsprung, -1, 1);
    u.Brief(Variante(kBergfest, variante), u.praesident).Name(u.praesident).Verein(u.verein->GetId());
}

void CEMailSpam::SpielerFreutSich(const SUmfeld& u) {
    // Drawn before the list is known, so the draw is used up each week even if no player is on his
    // way.
    const int wurf = Wurf(0, 99);
    SSpielerNachVertrag listen;
    u.team->SortiereSpielerNachVertrag(listen);
    if (listen.m_vKommende.empty() || wurf >= 5 || WochenZwischen(Heute(), GetSaisonende(true)) <= 4) return;
    const CSpieler* spieler = listen.m_vKommende[Zufall(static_cast<std::uint32_t>(listen.m_vKommende.size()))];
    const CSpielerVertrag* vertrag = spieler->GetNachfolgevertragObjekt();
    if (!vertrag) return;
    CDatum abschluss;
    vertrag->GetAbschlussdatum(abschluss);
    const int wochen = WochenZwischen(abschluss, Heute());
    // Four weeks after signing always passes, two or three weeks pass when the draw agrees, and
    // other distances never do. A contract signed 10 days ago counts as (10 + 6) / 7 = 2 weeks.
    if (wochen != Wurf(2, 4) && wochen != 4) return;
    u.Brief(Variante(kSpielerFreu, Wurf(1, 4)), spieler->GetId()).Name(spieler->GetId());
}

void CEMailSpam::Fanbetreuer(const SUmfeld& u) {
    const int betreuer = u.verein->GetAngestellterId(AufgabenTyp::Fanbeauftragter);
    const int halbzeit = u.liga->GetAnzahlSpieltage(false) / 2;
    if (betreuer == -1 || !u.verein->GetFans() || m_bFanbetreuer2Gesendet || halbzeit % 2 != 0 || Wurf(1, 100) > 50)
        return;
    SNaechstesSpiel spiel;
    u.team->GetNaechstesSpiel(spiel, true);
    if (spiel.m_iGegnerId == -1 || spiel.m_Datum.GetKalenderwoche() != Heute().GetKalenderwoche() + 1) return;
    // At most two reports go out in a season. The stored variant doubles as the mark of the first;
    // the second waits for the matchday before the halfway point.
    const bool zweiterBericht = m_iFanbetreuerVariante >= 1;
    if (zweiterBericht && u.liga->GetAktuellerSpieltag() < halbzeit - 1) return;
    const int zufriedenheit = u.verein->GetFans()->GetZufriedenheit();
    // The variants are tried upwards and the first to pass its roll is sent. A satisfaction of 50
    // fits 3, 4 and 5 (bounds 60, 80 and 100), each with 5 in 100; variant 1, up to 20, has 80 in
    // 100. The variant of the first report is passed over in the second.
    for (int variante = 1; variante <= std::ssize(kFanbetreuer); ++variante) {
        const bool passt = variante < 6 ? zufriedenheit <= 20 * variante : zufriedenheit > 100;
        if (!passt || Wurf(1, 100) > (variante == 1 ? 80 : 5) || variante == m_iFanbetreuerVariante) continue;
        u.Brief(Variante(kFanbetreuer, variante), betreuer).Name(betreuer).Verein(u.verein->GetId());
        if (zweiterBericht)
            m_bFanbetreuer2Gesendet = true;
        else
            m_iFanbetreuerVariante = variante;
        return;
    }
}

void CEMailSpam::Kuriositaeten(const SUmfeld& u) {
    // Rolls of 0 and 1 out of 1001 pass. This flag outlasts the season, so the mail comes once per
    // manager, while the next one can return each season.
    if (!m_bCotrainerMail && Wurf(0, 1000) <= 1) {
        u.Brief("EMAIL_PIMSU_EMAIL", u.cotrainer).Name(u.cotrainer);
        m_bCotrainerMail = true;
    }
    if (!m_bFreundinGesendet && Wurf(0, 1000) <= 1) {
        if (Wurf(0, 1))
            u.Mail("EMAIL_FREUNDIN_1", kFreundin1);
        else
            u.Mail("EMAIL_FREUNDIN_2", kFreundin2);
        m_bFreundinGesendet = true;
    }
}

/// Counts a cooldown down, or makes the attempt, which gives its mail when it has sent one.
template <class Versuch>
void CEMailSpam::Selten(std::uint16_t& sperre, std::uint16_t wochen, Versuch versuch) {
    constexpr int kProSaison = 2;
    // The cooldown runs on even when the season's quota is used up. The quota, shared by all the
    // rare mails, is tested before the attempt, so a full one costs no random draws. The week that
    // brings a cooldown from 1 to 0 makes no attempt yet.
    if (sperre > 0) {
        --sperre;
    } else if (m_u8SeltenGesendet < kProSaison && versuch()) {
        ++m_u8SeltenGesendet;
        sperre = wochen;
    }
}

void CEMailSpam::SelteneEMails(const SUmfeld& u) {
    constexpr std::uint16_t kZweiJahre = 104;
    constexpr std::uint16_t kFuenfJahre = 260;
    const CDatum heute = Heute();
    // Ten of 10001 values pass, close to one in a thousand per weekly run.
    const auto promille = [] { return Wurf(0, 10000) < 10; };
    // For a younger manager the two calls are skipped entirely, so their cooldowns stand still as
    // well.
    if (static_cast<const CPerson*>(m_pUser)->GetAlter() >= 16) {
        Selten(m_u16SperreReturnToSender, kFuenfJahre, [&] {
            return promille() ? &u.Mail("EMAIL_RETURN_TO_SENDER", kMailserver, 0).Datum(heute).Datum(heute) : nullptr;
        });
        Selten(m_u16SperreSexy, kFuenfJahre,
               [&] { return promille() ? &u.Mail("EMAIL_SEXY_YOLT", kWerbung) : nullptr; });
    }
    Selten(m_u16SperreLizenz, kZweiJahre, [&]() -> CEMail* {
        if (!promille() || WochenZwischen(heute, GetSaisonende(true)) >= 12) return nullptr;
        const int chef = u.Geschaeftsfuehrer();
        // Without a writer the attempt returns null, and Selten then neither sets the cooldown nor
        // counts the mail; the value set here stands and the quota stays untouched.
        m_u16SperreLizenz = kZweiJahre; // Also when there is nobody to write it.
        return chef != -1 ? &u.Mail("EMAIL_LIZENZVERFAHREN", chef).Name(m_iUserId).Name(chef) : nullptr;
    });
    Selten(m_u16SperrePlatzVoll, kZweiJahre, [&] {
        return promille() && m_pUser->GetAnzahlEMails() >= 15
                   ? &u.Mail("EMAIL_PLATZ_VOLL", kMailserver, 0).Vorname(m_iUserId)
                   : nullptr;
    });
    Selten(m_u16SperreFeierNachtrag, kZweiJahre, [&] {
        // The span crosses the new year, from 25 December to 10 January, and so needs two tests.
        const bool nachDemFest =
            (heute.GetMonat() == 12 && heute.GetTag() >= 25) || (heute.GetMonat() == 1 && heute.GetTag() <= 10);
        return Wurf(0, 99) < 2 && nachDemFest
                   ? &u.Mail("EMAIL_WEIHNACHTSFEIER_NACHTRAG", u.praesident, 0).Name(u.praesident)
                   : nullptr;
    });
    Selten(m_u16SperreFeier, kZweiJahre, [&] {
        const bool advent = heute.GetMonat() == 12 && heute.GetTag() >= 10;
        // The party is dated a week ahead: a mail of 10 December invites for the 17th.
        return Wurf(0, 1000) < 5 && advent
                   ? &u.Mail("EMAIL_WEIHNACHTSFEIER", u.praesident).Datum(heute + 7).Name(u.praesident)
                   : nullptr;
    });
    Selten(m_u16SperreLicht, kZweiJahre, [&] { return promille() ? &u.Mail("EMAIL_LICHT", kUnbekannt) : nullptr; });
    Selten(m_u16SperreFeuerwehrmann, kZweiJahre, [&] {
        if (Wurf(0, 10000) >= 5) return false;
        // The player is drawn before the letter is written, and from an empty squad too, which gives none: the
        // attempt counts all the same.
        const std::vector<CSpieler*> kader = u.team->Spieler();
        // With an empty squad the upper bound wraps to the largest 32-bit value, and the check
        // against the size then rejects whatever was drawn.
        const std::uint32_t stelle = GetRandom()->RandRangeU(0, static_cast<std::uint32_t>(kader.size()) - 1);
        if (stelle < kader.size())
            u.Brief("EMAIL_FEUERWEHRMANN", u.cotrainer).Name(kader[stelle]->GetId()).Name(u.cotrainer);
        return true;
    });
    Selten(m_u16SperreSuperhit, kZweiJahre, [&]() -> CEMail* {
        if (Wurf(0, 1000) >= 5) return nullptr;
        std::vector<ISpielbericht*> spiele;
        GetSpielberichte().GetSpieleVonTeam(u.team->GetId(), spiele, true);
        const auto frischerSieg = [&](const ISpielbericht* spiel) {
            // A match up to 7 days old counts: on day 100, day 93 still does and day 92 does not.
            return spiel->GetDatum() + 7 >= static_cast<int>(heute.GetJulianisch()) &&
                   spiel->GetSiegerId() == u.team->GetId();
        };
        if (std::none_of(spiele.begin(), spiele.end(), frischerSieg)) return nullptr;
        // Starts the countdown to the follow-up mail, which the last line of this method advances.
        m_u8SuperhitStatus = kWochenBisEchterSuperhit;
        return &u.Brief("EMAIL_SUPERHIT", u.cotrainer).Name(m_iUserId).Name(m_iUserId).Name(u.cotrainer);
    });
    Selten(m_u16SperreEchterSuperhit, kZweiJahre, [&]() -> CEMail* {
        // The follow-up waits at 0 until the team is among the first six of a league of level 0.
        // Its own cooldown and the shared quota can delay it further without losing the state.
        if (m_u8SuperhitStatus != 0 || u.liga->Platzierung(u.team->GetId()) > 6 || u.liga->GetStufe() != 0)
            return nullptr;
        m_u8SuperhitStatus = kKeinSuperhit;
        return &u.Brief("EMAIL_ECHTER_SUPERHIT", kUnbekannt);
    });
    // Runs after both attempts, so the week in which the countdown starts already counts. 0 means
    // due and the resting value means nothing pending; neither may be decremented.
    if (m_u8SuperhitStatus != kKeinSuperhit && m_u8SuperhitStatus != 0) --m_u8SuperhitStatus;
}
