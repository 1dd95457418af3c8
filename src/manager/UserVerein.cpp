// How a manager enters the game, takes a club and leaves it.

#include "economy/Ausschreibung.h"
#include "economy/Fanartikelagentur.h"
#include "manager/UserUmfeld.h"
#include "match/Aufstellungsassistent.h"
#include "network/Zorna.h"
#include "platform/Text.h"
#include "spielkern/SpielstartUser.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikManager.h"
#include "training/Training.h"
#include "world/Spielplan.h"
#include "worldgen/Weltaufbau.h"
#include "worldgen/Weltimport.h"

namespace {

// PruefeVersteckterModus stores the position in this table, not the first number of the entry: the
// second entry is stored as 1 although it carries a 2. Moving or inserting entries therefore
// changes what a stored value points to.
constexpr std::array<SVersteckterModus, 7> kModi = {{{0, u"Grunzel5 Tormevi", 0x0B},
                                                     {2, u"Rumpelkarl Tormevi", 0x10},
                                                     {3, u"OhneBall Tormevi", 0x20},
                                                     {4, u"Hoppe Tormevi", 0x02},
                                                     {5, u"RobinHoodie Tormevi", 0x01},
                                                     {6, u"Holzer Tormevi", 0x40},
                                                     {7, u"Sanftbrot Tormevi", 0x80}}};
constexpr int kVollBekannt = 4;

/// The amounts are his club's league TV money, whether or not they are booked now.
void ZahleFernsehgeld(CUser& user, const CVerband& verband, const CLiga& liga, int platz, bool buchen = true) {
    // Both fields are set even when nothing is booked, so that readers such as the mails of
    // ZahleSaisongelder find the new amounts. This first share depends on the league's size and
    // level, the second one below also on the place.
    user.m_iTVGeldBasis = verband.GetAnteil(liga.GetAnzahlTeams(), liga.GetStufe(), verband.GetModus());
    if (buchen) BucheVereinsgeld(user.GetVereinObjekt(), GFTKategorie::GFT_FERNSEHGELDER_LIGA, -1, user.m_iTVGeldBasis);
    user.m_iTVGeldPlatz =
        verband.GetPlatzierungsAnteil(platz, liga.GetAnzahlTeams(), liga.GetStufe(), verband.GetModus());
    if (buchen) BucheVereinsgeld(user.GetVereinObjekt(), GFTKategorie::GFT_FERNSEHGELDER_LIGA, -1, user.m_iTVGeldPlatz);
}

/// A promoted team is paid as the last of its new league, a relegated one as the first.
int PlatzFuerFernsehgeld(CTeam& team, const CLiga& liga) {
    // Places count from 0 here. In a league of 18, a promoted team gets 17, a relegated one 0, and
    // any other keeps its place of last season.
    return team.IstAufsteiger() ? liga.GetAnzahlTeams() - 1 : team.IstAbsteiger() ? 0 : team.GetPlatzVorsaison();
}

/// The patron's number is drawn whether or not his money is paid, so that the draws after it stay where they are.
void ZahleMaezengeld(CUser& user, CVerein* verein, const CLiga& liga, bool buchen = true) {
    // Leagues of other levels leave before the draw, so for them no random number is used at all.
    if (liga.GetStufe() != 2 && liga.GetStufe() != 3) return;
    const int stufe = verein->FinanzStufe() + Zufall(10);
    if (!buchen) return;
    // With a financial level of 6 and a draw of 4, stufe is 10: a league of level 2 brings 10 *
    // 15,000 + 365,000 = 515,000, one of level 3 brings 41 * 10,000 = 410,000.
    const int betrag = liga.GetStufe() == 2 ? stufe * 15'000 + 365'000 : (stufe + 31) * 10'000;
    BucheVereinsgeld(verein, GFTKategorie::GFT_SONSTIGES_MAEZEN, -1, betrag);
    const int praesident = verein->GetAngestellterId(AufgabenTyp::Praesident);
    user.AddEMail("EMAIL_PRAESIDENT_EINNAHME_MAEZEN", praesident, 1)->Betrag(betrag).Name(praesident);
}

/// Whether the club's books of this season hold money of one of these kinds.
bool SchonGebucht(const CVerein& verein, std::initializer_list<GFTKategorie> kategorien) {
    // A club without books counts as not yet paid. A kind counts as booked as soon as its actual
    // amount differs from 0, and one such kind is enough.
    const CVereinskapital* finanzen = GetFinanzen(&verein);
    return finanzen && std::ranges::any_of(kategorien, [finanzen](GFTKategorie kategorie) {
               return finanzen->GetBetrag(FinanzbuchTyp::FB_IST, kategorie) != 0;
           });
}

// Raises the manager's knowledge of each player in the squad to the full level. An ID that names
// no squad is passed over, so callers may hand in a club's squad IDs unchecked.
void LerneKaderKennen(CUser& user, int kaderId) {
    const CKader* kader = Finde<CKader>(kaderId);
    if (!kader || !user.GetVereinsbestandteile()) return;
    for (const int id : kader->SpielerIds()) user.GetVereinsbestandteile()->SetKenntnisstufe(id, kVollBekannt);
}

// Lets the assistants that are switched on do their work at once, so that a team just taken over
// does not wait for their next turn. The line-up comes before the tactics, and each assistant can
// be off without affecting the others.
void LassAssistentenArbeiten(CUser& user, CTeam* team) {
    if (user.IstTrainingsassistentAn())
        CTraining().WaehleWochenplan(team, Heute(), user.GetId());
    else
        team->SetWert87(0);
    if (user.IstAufstellungsassistentAn()) {
        CAufstellungsassistent::Aufstellen(team, AufstellungsModus::BesteElf, true, team->FindAktuellesSpiel());
        CAufstellungsassistent::SpielerAuswaehlen(team->GetId(), team->FindAktuellesSpiel(),
                                                  AufstellungsModus::BesteElf);
    }
    if (user.IstTaktikassistentAn()) {
        SNaechstesSpiel spiel;
        // Without a next opponent the tactics are still made, with -1 in place of the opponent's
        // ID. They are written into the manager's own m_Taktik.
        const CTeam* gegner = Konkret(team->GetNaechsterGegner(spiel, false));
        team->ErstelleAutoTaktik(&user.m_Taktik, gegner ? gegner->GetId() : -1);
    }
}

/// The exam lies in the first week with a free Monday, Wednesday or Friday, from two weeks before the next quarter.
void PlaneTrainerpruefung(CUser& user) {
    // The exam is only planned for a manager with a calendar and a trainer object that holds the
    // Fussballlehrer licence, and only if the game option allows it.
    CTermine* termine = user.GetTermineObjekt();
    const CTrainer* trainer = user.GetTrainerObjekt();
    if (!termine || !trainer || trainer->GetTrainerschein() != Trainerschein::Fussballlehrer ||
        !GetLogik()->GetOptionen()->GetTrainerpruefung())
        return;
    // The date is moved back to the start of its week, so the search can begin earlier than 14
    // days before the quarter. For a quarter starting on Wednesday, 1 April, it goes from 18 March
    // to Monday, 16 March, and tries the 16th, 18th and 20th before the next week.
    CDatum montag = Heute().NaechstesQuartal() - 14;
    // The loop has no last week: it ends only through the return below, once a free day is found.
    for (montag.SetWochenanfang();; montag += 7) {
        for (const int tag : {0, 2, 4}) {
            if (!termine->IstFrei({montag + tag}, 1)) continue;
            // The appointment is booked for the free day, but its event is planned for the Monday
            // of that week, even if the exam falls on the Wednesday or Friday.
            termine->BucheTermin({montag + tag}, TerminArt::Trainerpruefung, -1,
                                 user.Plane<CEreignisTrainerpruefung>(montag, user.GetId()));
            return;
        }
    }
}

/// Other clubs look at him after a quarter, half and all of the matchdays.
void PlaneAngebotsrunden(CUser& user, CLiga& liga) {
    const CSpielplan* plan = liga.GetSpielplan();
    const int n = liga.GetAnzahlSpieltage(false);
    // The divisions round down: 34 matchdays give the marks 8, 17 and 34. With fewer than four
    // matchdays the first mark is 0, which no matchday reaches, so that round is not planned.
    const int marken[] = {n / 4, n / 2, n};
    CDatum tag = Heute();
    // NaechsterSpieltag moves tag on with each call, and the counter starts at 1 from today. The
    // marks thus fit the league's matchdays only when this runs before the first of them, as it
    // does from Saisonstart. Without a schedule nothing is planned.
    for (int spieltag = 1; plan && spieltag <= n && plan->NaechsterSpieltag(tag, &tag); ++spieltag) {
        for (int runde = 0; runde < 3; ++runde) {
            // The event lies on the day after the matchday, and the rounds are passed on as phases
            // 1 to 3.
            if (spieltag == marken[runde])
                user.Plane<CEreignisVereinsangebotspoolErstellen>(tag + 1, user.GetId(),
                                                                  static_cast<AngebotsPhase>(runde + 1));
        }
    }
}

// Pays a club's money at the start of a season: the TV shares where the country has an
// association, then the patron's money in either case. A team that stayed in its league is paid by
// its place there, and only one that changed league goes through PlatzFuerFernsehgeld.
void ZahleSaisongelder(CUser& user, CVerein* verein, CTeam& team, const CLiga& liga) {
    if (const CVerband* verband = team.GetLand()->GetVerband()) {
        ZahleFernsehgeld(user, *verband, liga,
                         team.GetLigaIdVorsaison() == liga.GetId() ? team.GetPlatzVorsaison()
                                                                   : PlatzFuerFernsehgeld(team, liga));
        // Reads the two fields that ZahleFernsehgeld has just filled, so it has to come after that
        // call.
        const int summe = user.m_iTVGeldBasis + user.m_iTVGeldPlatz;
        const int praesident = verein->GetAngestellterId(AufgabenTyp::Praesident);
        if (team.IstAufsteiger())
            user.AddEMail("EMAIL_TVGELD_AUFSTIEG", praesident, 1)
                ->Nachname(user.GetId())
                .Betrag(summe)
                .AddParameter(EMailParameterTyp::Verband, verband->GetId())
                .Name(praesident);
        if (team.IstAbsteiger())
            user.AddEMail("EMAIL_TVGELD_ABSTIEG", praesident, 1)
                ->Nachname(user.GetId())
                .AddParameter(EMailParameterTyp::Verband, verband->GetId())
                .Betrag(summe)
                .Name(praesident);
    }
    ZahleMaezengeld(user, verein, liga);
}

} // namespace

void CUser::PruefeVersteckterModus() {
    const std::u16string name = GetVorname() + u" " + GetNachname();
    // The whole name has to match, including case and the single space between first name and
    // surname. Without a match the mode is -1.
    const auto modus = std::ranges::find_if(kModi, [&](const SVersteckterModus& m) { return name == m.m_wszName; });
    m_iVersteckterModus = modus == kModi.end() ? -1 : static_cast<int>(modus - kModi.begin());
}

const SVersteckterModus* CUser::GetVersteckterModus() const { return Element(kModi, m_iVersteckterModus); }

// The new manager is entered among the staff before his start data is filled in, because
// UebertrageSpielstart links the calendar and the statistics to his ID.
CUser* ErzeugeUser(const spielstart_user& start) {
    auto* user = static_cast<CUser*>(Verwaltung<CAngestellte>().AddNew(std::make_unique<CUser>()));
    UebertrageSpielstart(start, user);
    return user;
}

// Fills a new manager from the start data: country, trainer object, calendar, person, abilities
// and assistants. The chosen club is only read for the first values of his curves; taking it over
// is left to UebernehmeStartverein.
void UebertrageSpielstart(const spielstart_user& start, CUser* user) {
    // A home country of 0 means that none was given, and the country he starts in takes its place.
    user->m_eHeimatland = Zahl(start.m_eHeimatland) != 0 ? start.m_eHeimatland : start.m_eLand;
    CLand* land = CLand::GetLandByTyp(start.m_eLand);
    // If no country has the given type, one is drawn at random; a random number is used only in
    // that case.
    if (!land) land = Verwaltung<CLand>().GetAt(Zufall(Verwaltung<CLand>().GetAnzahl()));
    if (land) {
        user->SetLandId(land->GetId());
        // A free trainer of the country becomes the manager's trainer object and leaves the job
        // market at once, so that no club can hire him from there. If none is free, the ID is -1
        // and the trainer steps further down are skipped.
        const CAngestellte* frei = land->SucheFreienAngestellten(nullptr, AufgabenTyp::Trainer, true);
        user->m_iTrainerId = frei ? frei->GetId() : -1;
        land->RemoveFreierAngestellter(user->m_iTrainerId);
    }
    CTermine* termine = CUser::ErzeugeTermine();
    termine->SetUserId(user->GetId());
    user->m_iTermineId = termine->GetId();
    user->m_Interviews.Load(user);
    AusFeld(start.m_szKennung).copy(user->m_szKennung.data(), 15);
    user->SetVorname(AusFeld(start.m_wszVorname));
    user->SetNachname(AusFeld(start.m_wszNachname));
    // A date whose year the birth year's 16 bits do not hold is bounded to their last day: wrapped, the manager
    // would be born in another year, and his age would run backwards or lie thousands of years out.
    user->SetGeburtsdatum(std::min(start.m_lGebDatum, CPerson::LetztesGeburtsdatum()));
    user->SetVerhandlungsgeschick(start.m_u8Verhandlungsgeschick);
    user->SetTrainingsgestaltung(start.m_u8Trainingsgestaltung);
    user->SetBlickFuerSpieler(start.m_u8BlickFuerSpieler);
    user->SetPsychologie(start.m_u8Psychologie);
    user->SetAutoritaet(start.m_u8Autoritaet);
    user->SetOeffentlichkeitsarbeit(start.m_u8Oeffentlichkeitsarbeit);
    user->m_aiSprachen = start.m_aiSprachen;
    user->m_iManagerwert = start.m_iManagerwert;
    user->m_u8Managerschalter = start.m_u8Managerschalter;
    const std::u16string eigenes = UebersetzeSchluessel("BENUTZERDEFINIERT");
    for (int i = 0; i < 5; ++i) user->m_aSysteme[i].SetName(eigenes + FormatW(u" %d", i + 1));

    // The new manager takes the place of a staff member whom the job market offers, named by his ID: no club's, no
    // human manager's, nor the person that the game keeps for itself outside the market.
    const std::int32_t ersetztId = start.m_iErsetzterAngestellterId;
    const CAngestellte* ersetzt = Verwaltung<CAngestellte>().MitId(ersetztId);
    CLand* heimat = ersetzt ? ersetzt->GetLandObjekt() : nullptr;
    // Removing him from the market stands last because it changes the world: it happens only once
    // all other conditions hold, and only its success lets the person be deleted. The check
    // against m_iTrainerId spares the trainer picked above, whom the manager already refers to.
    if (heimat && ersetzt->GetVereinId() == -1 && !GetUser(ersetztId) && ersetztId != user->m_iTrainerId &&
        heimat->RemoveFreierAngestellter(ersetztId)) {
        Verwaltung<CAngestellte>().Remove(ersetztId);
    }
    if (CTrainer* trainer = user->GetTrainerObjekt()) {
        trainer->SetFaehigkeit(start.m_eFaehigkeit & 63);
        trainer->SetTrainerschein(Trainerschein::Fussballlehrer);
        // The copy comes after the manager's own values are set, so that the trainer takes them
        // over. Type and competence are set after it, so that nothing from the copy can replace
        // them.
        trainer->KopiereVon(static_cast<const CAngestellte*>(user));
        trainer->SetAngestellterTyp(AufgabenTyp::Trainer);
        trainer->SetKompetenz(start.m_u8Trainingsgestaltung);
    }
    CStatistikManager::Instance()->CreateStatistik(StatistikTyp::UserEwig, user->GetId(), true);
    CStatistikManager::Instance()->CreateStatistik(StatistikTyp::UserSaison, user->GetId());
    const CVerein* verein = Finde<CVerein>(start.m_iVereinsId);
    if (CTeam* team = verein ? Finde<CTeam>(verein->GetProfisId()) : nullptr) {
        // The curves start level at the team's present averages, the first two bounded to 0 to
        // 120, instead of rising from nothing.
        user->m_afVerlaufA.fill(std::clamp(team->GetDurchschnittFrische(true), 0.0f, 120.0f));
        user->m_afVerlaufB.fill(std::clamp(team->GetDurchschnittKondition(true), 0.0f, 120.0f));
        user->m_afVerlaufC.fill(team->GetFormTop18());
    }
    user->m_avDaten = start.m_avDaten;
    // Only the lowest two bits are replaced, bit 0 for the line-up and bit 1 for the tactics. An
    // old value of 21 with the line-up off and the tactics on becomes 20 | 0 | 2 = 22.
    user->m_u8Assistenten =
        (user->m_u8Assistenten & ~3) | start.m_bAufstellungsassistent | start.m_bTaktikassistent << 1;
    user->m_u8Assistenten2 = (user->m_u8Assistenten2 & ~1) | start.m_bTrainingsassistent;
    user->m_u8Startwert = start.m_u8Startwert;
    // Compares the full name, so it must run after both names are set.
    user->PruefeVersteckterModus();
    user->MarkChanged();
}

// Creates the manager and puts him in his first club, then prepares the team for play. It returns
// his ID even when no club could be taken, in which case everything concerning the team is left
// out.
std::int32_t UebernehmeStartverein(const spielstart_user& start) {
    CUser* user = ErzeugeUser(start);
    if (CTrainer* trainer = user->GetTrainerObjekt()) {
        trainer->SetBevorzugtesSystem(start.m_eBevorzugtesSystem);
        trainer->SetPhilosophie(start.m_ePhilosophie);
    }
    if (const CVerein* zweiter = Finde<CVerein>(start.m_iZweitvereinId)) user->m_iKennungB = zweiter->GetId();
    CVerein* verein = Finde<CVerein>(start.m_iVereinsId);
    if (!verein) {
        // Taking a club dismisses its manager: a club that another manager runs, owns or has agreed to take over is
        // none to choose.
        for (CVerein* kandidat : Verwaltung<CVerein>()) {
            if (FuehrtEinAndererMensch(user, kandidat->GetId()) || IstEinemAnderenZugesagt(user, kandidat->GetId()))
                continue;
            // Each permitted club is remembered, but the search stops only at one run by the
            // computer that has a league. If there is none, the last permitted club is taken; if
            // no club is permitted, he starts without one.
            verein = kandidat;
            if (kandidat->IstComputer() && kandidat->GetLiga()) break;
        }
    }
    if (verein) user->VereinUebernehmen(verein->GetId());
    CTeam* team = user->GetProfis();
    // The team is also missing if VereinUebernehmen turned the take-over down, for example because
    // the developer option keeps managers without a club.
    if (!team) return user->GetId();
    for (CSpieler* spieler : team->Spieler()) {
        spieler->SetzeStartfitness(GetLogik()->GetEinstellung1() != 0);
        if (CVereinsbestandteileUser* teile = user->GetVereinsbestandteile()) {
            teile->GetFrontendListe().push_back(spieler->GetId());
            teile->MarkChanged();
        }
    }
    if (Heute() != *GetLogik()->GetDatum2()) {
        if (CVereinskapital* finanzen = user->GetFinanzen()) finanzen->InitSaison();
        user->TrageSpieltermineEin();
    }
    team->GetAufstellungsSystem()->SetSystem(start.m_eBevorzugtesSystem);
    return user->GetId();
}

// Moves the manager to another club, or to none with an ID that names no club. Whatever belongs to
// the old club is closed before the base class stores the new ID, and whatever needs the new club
// is opened after it.
void CUser::SetVereinId(std::int32_t vereinId) {
    m_Ereignisse.EntferneEreignisseVomTyp(CEreignisTraining::kTyp);
    m_aiWertblock = {};
    CVerein* verein = Finde<CVerein>(vereinId);
    CTeam* team = verein ? Finde<CTeam>(verein->GetProfisId()) : nullptr;
    // A reputation of 0 marks a manager who has had no club yet. This is remembered here because
    // the block below raises the value, while the image at the end still depends on the answer.
    const bool ersterVerein = team && m_u8Bekanntheit == 0;
    if (ersterVerein) {
        const int finanzen = verein->FinanzStufe();
        const int klasse = team->GetLigaStufe() <= 3 ? team->GetLigaStufe() + 1 : 1;
        // For financial level 5 in a league of level 1, klasse is 2 and basis is ((25 + 3) * 3 -
        // 4) / 2 = 40. Each of the two separate draws adds 1 to 15, giving 41 to 55.
        const int basis = ((finanzen * finanzen + 3) * 3 - 2 * klasse) / klasse;
        SetBekanntheit(basis + Zufall(15) + 1);
        SetAnsehen(basis + Zufall(15) + 1);
    }
    if (team) {
        // NaechsterMontag skips today, so on a Monday the training would begin a week late without
        // this case.
        const CDatum montag = (Heute().GetWochentag() == MONTAG ? Heute() : NaechsterMontag()).MitOrdnung(8);
        Plane<CEreignisTraining>(montag, 1, team->GetId());
        Plane<CEreignisTraining>(montag, 1, verein->GetAmateureId());
        Plane<CEreignisUserKartenverkaeufeBerechnen>(Heute() + 1, GetId());
        team->SetzeTrainingsstandZurueck();
        m_bVertragZugesagt = false;
        LoescheVormerkungen();
        if (CAngestellte* cotrainer = verein->FindAngestellter(AufgabenTyp::Cotrainer))
            cotrainer->SetAufgabe(Aufgabe::TrainingAssistieren);
        team->SetStimmung(12 - GetLogik()->GetEinstellung1());
        team->SetDisziplin(12 - GetLogik()->GetEinstellung1());
        m_i8Spieleruebereinstimmung = m_i8Systemuebereinstimmung = 6;
        m_u8Kennwert13 = 1;
        m_uiWochenImVerein = 0;
    }
    // The career station is brought up to date while the old club is still stored; after the call
    // below its ID would be gone.
    if (GetVereinId() != -1) AktualisiereKarrierestation();
    // The base class is named because this method has the same name: an unqualified call would
    // call itself without end.
    CAngestellte::SetVereinId(vereinId);
    if (verein) {
        Plane<CEreignisImageBestimmen>(Heute() + 1, vereinId);
        BeginneKarriereStation();
    } else {
        m_Ereignisse.EntferneEreignisseVomTyp(CEreignisImageBestimmen::kTyp);
    }
    // Comes after the new club is stored, so that the image is determined for a manager who
    // already has it.
    if (ersterVerein) m_iImage = BestimmeImage();
    MarkChanged();
}

void CUser::VerwerfeStadionprojekt() {
    // The planned stadium is removed first, while the manager's ID for it is still there to find
    // it. The ID becomes -1 only at the end.
    if (const CStadion* stadion = GetNeuesStadionObjekt()) Verwaltung<CStadion>().Remove(stadion->GetId());
    m_aiStadionangebote.fill(-1);
    m_iStadionneubauKosten = m_uiStadionneubauZuschuss = 0;
    Speichere(m_iNeuesStadionId, -1);
}

void CUser::PlaneStartereignisse() {
    m_Ereignisse.SetUserId(GetId());
    // The draw of 0 to 4 spreads the event from Monday to Friday of the coming week.
    Plane<CEreignisEinladungProbetraining>(NaechsterMontag() + Zufall(5), GetId());
    Plane<CEreignisWochenereignisseAnwerfen>(NaechsterMontag(), GetId());
    m_EMailSpam.SetUser(this);
    m_PraesiAktivitaeten.SetUser(this);
}

// Needs both a team and a calendar; without either nothing is entered and the manager is not
// marked as changed.
void CUser::TrageSpieltermineEin() {
    if (!GetProfis() || !GetTermineObjekt()) return;
    std::vector<SSpielTermin> spiele;
    GetProfis()->GetTermine(spiele);
    for (const SSpielTermin& spiel : spiele) {
        const int art = Zahl(spiel.m_eArt);
        // Kinds 1 and 2 are league and cup matches; every other kind is entered as a friendly.
        GetTermineObjekt()->BucheTermin({spiel.m_Datum},
                                        art == 1   ? TerminArt::Ligaspiel
                                        : art == 2 ? TerminArt::Pokalspiel
                                                   : TerminArt::Freundschaftsspiel,
                                        spiel.m_iWettbewerbId);
    }
    MarkChanged();
}

/// A club taken over during a season gets what it would have got at its start, once a season: a club that keeps its
/// books between two managers, as its owner's does, has had on them what its season start or an earlier manager's
/// take-over paid, and a manager who leaves and comes back is not paid it again.
void CUser::HoleSaisongelderNach(CVerein* verein, CTeam* team, CLiga* liga) {
    using enum GFTKategorie;
    // The shares are worked out even if the club has had them, since the manager's two TV fields
    // were reset before and must show the new club's amounts. Only the booking is held back. The
    // caller has made sure that country and league exist.
    if (const CVerband* verband = team->GetLand()->GetVerband())
        ZahleFernsehgeld(*this, *verband, *liga, PlatzFuerFernsehgeld(*team, *liga),
                         !SchonGebucht(*verein, {GFT_FERNSEHGELDER_LIGA}));
    ZahleMaezengeld(*this, verein, *liga, !SchonGebucht(*verein, {GFT_SONSTIGES_MAEZEN}));
    // Season tickets, bonuses and sponsors' money are caught up only while the season is running.
    if (liga->LaeuftSaison()) {
        CStadion* stadion = Finde<CStadion>(verein->GetStadionId());
        if (stadion && !SchonGebucht(*verein, {GFT_KARTENVERKAUF_DAUERKARTEN})) stadion->DauerkartenVerkauf();
        CEreignisMannschaftspraemien::BerechnePraemien(team);
        // A board lease made with this take-over is on the books already: it tells nothing of the sponsors' money,
        // and its boards are not paid a second time.
        if (!SchonGebucht(*verein, {GFT_VERMARKTUNG_SPONSOREN_HAUPTSPONSOR, GFT_VERMARKTUNG_SPONSOREN_NEBENSPONSOR,
                                    GFT_VERMARKTUNG_SPONSOREN_AUSRUESTER}))
            team->BucheSponsorenEinnahmen(SchonGebucht(*verein, {GFT_VERMARKTUNG_SPONSOREN_BANDENWERBUNG}));
        if (CVereinskapital* finanzen = GetFinanzen()) finanzen->InitSaison();
    }
    m_PraesiAktivitaeten.SetVersammlung(0);
}

// Makes the manager and his trainer the club's own and replaces those who held the posts. The
// order matters: his old affairs are cleared first, then the predecessors leave, then he joins,
// and only then are money, matches and squads handled.
void CUser::VereinUebernehmen(std::int32_t vereinId) {
    CVerein* verein = Finde<CVerein>(vereinId);
    CTeam* team = verein ? Finde<CTeam>(verein->GetProfisId()) : nullptr;
    CTrainer* trainer = GetTrainerObjekt();
    // Every condition is checked before anything is changed, so a take-over that is turned down
    // leaves manager and club as they were.
    if (GetEntwicklerOptionen().m_bUserOhneVerein || !team || !team->GetLand() || !trainer) return;
    m_vTrainingslager.clear();
    m_bStadionneubauPruefung = false;
    // A course that he has booked goes on at his new club, with the evenings that he has attended: its events are
    // his own, and its end ends the course that he is counted on. One whose events are gone is over.
    m_u8StadionanfrageCountdown = m_u8FlagA = 0;
    if (m_Ereignisse.GetEreignisseVonTyp(CEreignisUserFortbildung::kTyp).empty() &&
        m_Ereignisse.GetEreignisseVonTyp(CEreignisUserFortbildungEnde::kTyp).empty()) {
        m_iFortbildungsart = 0;
        m_mTermineProWoche.clear();
    }
    LoescheEMails(false);
    LoescheEMails(true);
    VerwerfeStadionprojekt();
    // Removing and creating anew makes both statistics start empty at the new club.
    for (const StatistikTyp typ : {StatistikTyp::UserEwig, StatistikTyp::UserSaison}) {
        CStatistikManager::Instance()->RemoveStatistik(typ, GetId());
        CStatistikManager::Instance()->CreateStatistik(typ, GetId(), typ == StatistikTyp::UserEwig);
    }
    SendeInEinerStunde(Signal::Rausschmiss, GetId(), team->GetId(), std::uint8_t{0}, std::uint8_t{0});

    CLiga* liga = team->GetLigaObjekt();
    // Counted before the posts are cleared below, because the statistics need the trainer who is
    // about to go. Before or on the day of GetDatum2 a change is not counted.
    if (liga && Heute() - *GetLogik()->GetDatum2() > 0) {
        // A savegame may lack a league's statistics: the change is then counted nowhere.
        if (CStatistikLigaSaison* saison = liga->GetStatistikLigaSaison())
            saison->AddTrainerwechsel(verein->FindAngestellter(AufgabenTyp::Trainer), team);
        if (CStatistikLigaEwig* ewig = liga->GetStatistikLigaEwig()) ewig->ZaehleTrainerwechsel(team);
    }
    for (const AufgabenTyp job : {AufgabenTyp::Manager, AufgabenTyp::Trainer}) {
        if (CAngestellte* bisher = verein->FindAngestellter(job)) verein->EntferneAngestellten(bisher, false);
    }
    verein->AddAngestellten(this, CVerein::Gehaltswahl::WieGezeigt);
    verein->AddAngestellten(trainer, CVerein::Gehaltswahl::WieGezeigt);
    PlaneStartereignisse();
    m_iLigaIdSaisonstart = team->GetLigaId();
    // Noted only in the second half of the season: with 34 matchdays from the 18th on, if the team
    // then stands on a relegation place.
    m_iAbstiegsplatzUebernahme = liga && liga->GetAktuellerSpieltag() > liga->GetAnzahlSpieltage(false) / 2 &&
                                 liga->IstAbstiegsplatzTeam(team->GetId());
    // Read once here, because the answer decides several steps below: the contract's length, the
    // promise flag and whether the reservations are dropped.
    const bool zugesagt = GetZugesagterVertrag() != nullptr;
    // A contract that the trainer already holds is kept. A new one is worked out as an offer, and
    // a promised contract limits its length to 1.
    if (trainer->GetVertragId() == -1) {
        CTrainerVertrag* vertrag = CTrainerVertrag::Create();
        vertrag->BerechneAngebot(this, team->GetId(), true);
        if (zugesagt) vertrag->SetLaufzeit(1);
        trainer->SetVertragId(vertrag->GetId());
    }
    m_u8Zusatzflags &= ~1;
    m_bRausschmissLaeuft = false;
    SetzeVertragZugesagt(zugesagt);
    if (!zugesagt) LoescheVormerkungen();
    // try_emplace leaves an existing entry alone, so a manager who returns to a former club keeps
    // the titles counted there.
    m_mTitelProVerein.try_emplace(verein->GetId());
    m_iKennwert2 = 0;
    for (CStandardSituation& standard : m_aStandardsituationen) standard.Fuellen(team);
    // The TV money shown is the new club's: his old club's stays with it.
    m_iTVGeldBasis = m_iTVGeldPlatz = 0;
    // If the season has yet to start, nothing is caught up: Saisonstart will pay the same money
    // then.
    if (liga && !liga->StehtSaisonstartBevor()) HoleSaisongelderNach(verein, team, liga);
    TrageSpieltermineEin();
    m_amEreigniszaehler = {};
    if (GetEntwicklerOptionen().m_iVorstandsvertrauen > 0)
        verein->SetVorstandsvertrauen(GetEntwicklerOptionen().m_iVorstandsvertrauen);
    m_PraesiAktivitaeten.Aktualisiere();
    CFanartikelagentur::ErzeugeFuerUser(team->GetLand()->GetTyp(), GetId());
    CAusschreibung::PlaneAusschreibungen(this);
    // The players are made known before the assistants set to work on the team.
    LerneKaderKennen(*this, team->GetId());
    LassAssistentenArbeiten(*this, team);
    for (const int kader : {verein->GetAmateureId(), verein->GetAJugendId(), verein->GetBJugendId()})
        LerneKaderKennen(*this, kader);
    if (CZorna* zorna = GetLogik()->GetVorhandeneZorna()) zorna->FolgeVereinswechsel(GetId(), verein->GetId());
    MarkChanged();
}

// Resets what a manager collects over a season and plans the dates of the new one. Without a team,
// or one without a country, he is only marked as changed.
void CUser::Saisonstart() {
    CVerein* verein = GetVereinObjekt();
    CTeam* team = GetProfis();
    CLiga* liga = GetLiga();
    MarkChanged();
    if (!team || !team->GetLand()) return;
    m_PraesiAktivitaeten.ResetSaison();
    m_bVertrauensanfrage = m_bBudgetaenderungGeplant = false;
    Plane<CEreignisTermin>(CDatum(GetSaisonjahr() + 1, 2, 1), TerminArt::Zwischenbewertung, GetId());
    m_amEreigniszaehler = {};
    m_EMailSpam.ResetSaison();
    const IFans* fans = verein->GetFans();
    if (!GetLogik()->IstErsteSaison() && fans && fans->GetZufriedenheitsStufe() == 0) {
        const IFanClub* fanclub = fans->GetOffiziellerFanclub();
        AddEMail("EMAIL_FANS_STOCKSAUER", 3, 1)
            ->Nachname(GetId())
            .AddParameter(EMailParameterTyp::Fanclub, fanclub ? fanclub->GetId() : -1);
    }
    m_aiWertblock = {};
    m_vTrainingslager.clear();
    // Slot 0 is the newest: 5, 4, 3 first becomes 5, 5, 4, then the current level overwrites the
    // front. The oldest value drops out.
    std::shift_right(m_aiVerlaufManagerlevel.begin(), m_aiVerlaufManagerlevel.end(), 1);
    m_aiVerlaufManagerlevel[0] = GetManagerlevel();
    // The event may not come about, and then nothing is added. It goes into the game's own events,
    // not the manager's.
    if (auto verlaengerung = CEreignisSpielerVertragsVerlaengerung::Erzeuge(GetId()))
        GetLogik()->GetEreignisse().AddEreignis(std::move(verlaengerung));
    m_u16Saisonzaehler = m_iTitelpunkteDieserSaison = m_u8FlagB = m_u8Dopingtests = m_u8TitelDieserSaison = 0;
    // Clears bits 1 to 4 and the promise to the team. Bit 0 stays as it is; VereinUebernehmen
    // clears that one.
    m_u8Zusatzflags &= ~(0x1E | kMannschaftsversprechenGegeben);
    PlaneTrainerpruefung(*this);
    m_datLetzteAnsprache = Heute();
    if (team->IstAufsteiger() || team->IstAbsteiger())
        Plane<CEreignisTermin>(Heute() + 7, TerminArt::Strafenkatalog, GetId());
    // The cast wraps to 8 bits, so a setting of 255 gives 0; the lower bound of 1 keeps the
    // divisions below from dividing by zero.
    const int teiler = std::max<int>(static_cast<std::uint8_t>(1 + GetLogik()->GetEinstellung1()), 1);
    const int klasse = liga ? liga->GetSpielklasse() : 0;
    // Whole numbers throughout: class 1, a value of 5 and a divisor of 2 give 5 * 3 / 2 = 7.
    m_au8Einstellungen[6] = (klasse + m_u8Psychologie - 1) * 3 / teiler;
    m_au8Einstellungen[7] = (klasse + m_u8Autoritaet - 1) * 3 / teiler;
    // This season's TV money is what his club's league pays it this season: none without a league or an association.
    m_iTVGeldBasis = m_iTVGeldPlatz = 0;
    if (liga) {
        PlaneAngebotsrunden(*this, *liga);
        ZahleSaisongelder(*this, verein, *team, *liga);
    }
    if (CVereinsbestandteileUser* teile = GetVereinsbestandteile()) teile->GetFrontendListe().clear();
    const CTeam* amateure = Finde<CTeam>(verein->GetAmateureId());
    // An amateur team without a league loses its bit among the assistants; a club without an
    // amateur team keeps it.
    if (amateure && !amateure->GetLigaObjekt()) m_u8Assistenten &= ~0x10;
    m_u8SaisonzaehlerC = 1;
    // Four separate draws each add 1 with the given chance, so the result lies between 1 and 5 and
    // averages 1 + 0.8 + 0.6 + 0.4 + 0.2 = 3.
    for (const int chance : {80, 60, 40, 20}) m_u8SaisonzaehlerC += Zufall(100) < chance;
    m_au8Saisonwerte = {};
    TrageSpieltermineEin();
    Plane<CEreignisSonderEreignis>(CDatum(Heute().GetJahr(), 12, 24), Sondertag{0}, GetId());
    Plane<CEreignisSonderEreignis>(CDatum(Heute().GetJahr(), 12, 31), Sondertag{1}, GetId());
}
