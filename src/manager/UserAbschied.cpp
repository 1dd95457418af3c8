// Dismissal, resignation, moves to other clubs and the end of a season.

#include "manager/UserUmfeld.h"
#include "network/Zorna.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "statistics/StatistikLigaEwig.h"
#include "statistics/StatistikLigaSaison.h"

namespace {

/// Drops every event of his own queue but his courses: booked and paid for, they go on whatever becomes of his club.
/// The trials among them will not take place, whether he is dismissed or leaves for another club: their players are
/// back, where they would stay away from their clubs for good. His scouts' reports will not come either: they are
/// back from their assignments, where they would stay away on them.
void VerwirfEreignisseAusserKursen(CUser& user) {
    user.SageProbetrainingsAb();
    for (const CEreignis* bericht : user.m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::ScoutUser))
        static_cast<const CEreignisScoutUser*>(bericht)->FaelltAus();
    std::vector<std::int32_t> hinfaellig;
    user.m_Ereignisse.FindeEreignis([&](const CEreignis& ereignis) {
        if (!IstEinsVon(ereignis.GetTyp(), CEreignisUserFortbildung::kTyp, CEreignisUserFortbildungEnde::kTyp))
            hinfaellig.push_back(ereignis.GetSerial());
        return false;
    });
    for (const std::int32_t serial : hinfaellig) user.RemoveEreignis(serial);
}

} // namespace

void CUser::LoescheVormerkungen() {
    m_aVormerkungen1 = {};
    Speichere(m_aVormerkungen2, {});
}

void CUser::SetzeVertragZugesagt(bool zugesagt) {
    if (std::exchange(m_bVertragZugesagt, zugesagt) != zugesagt) LoescheVormerkungen();
}

void CUser::SageProbetrainingsAb() const {
    for (const CEreignis* ereignis : m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::ProbetrainingComputer))
        static_cast<const CEreignisProbetrainingComputer*>(ereignis)->FaelltAus();
}

void CUser::Rausschmiss(bool gezaehlt, std::optional<CDatum> datum, bool sofort) {
    // Without a club he has no job to lose: a dismissal would be counted in his career, drop the offers waiting in
    // his queue and tell him every week that he was dismissed.
    if (!GetVereinObjekt()) return;
    const CTrainerVertrag* vertrag = GetLaufenderVertrag();
    if (vertrag && m_iTrainerVertragId != -1 && Heute() - BeginnVon(*vertrag) < 28) return;
    LoescheAktionszaehler();
    m_u8FlagA = 0;
    if (m_bRausschmissLaeuft || (gezaehlt && GetLogik()->GetByte3B5() % 2 != 0)) return;
    // A savegame may lack a league's statistics: the change is then counted nowhere.
    if (CStatistikLigaSaison* saison = gezaehlt && GetLiga() ? GetLiga()->GetStatistikLigaSaison() : nullptr)
        saison->AddTrainerwechsel(GetTrainerObjekt(), GetProfis());
    m_bRausschmissLaeuft = true;
    AddiereBegrenzt(m_aiKarrierezaehler[kEntlassungen], 1);
    VerwirfEreignisseAusserKursen(*this);
    if (sofort)
        VereinVerlassen(true);
    else
        PlaneEreignis<CEreignisRausschmiss>(
            std::max(Heute(), datum.value_or(Heute().MitOrdnung(std::min(Heute().GetOrdnung() + 2, 23)))), GetId(),
            gezaehlt);
}

void CUser::VereinVerlassen(bool entlassen) {
    using Ende = SKarriereStation::Ende;
    CVerein* verein = GetVereinObjekt();
    CTrainer* trainer = GetTrainerObjekt();
    const CTrainerVertrag* vertrag = GetLaufenderVertrag();
    // A drill or a shift before a match stands for that match of his team, whose end he no longer sees: its players
    // would keep it until a match of his next team, or for good.
    NimmMassnahmeZurueck();
    m_Taktik.m_iSpielmacherId = -1;
    m_Taktik.m_iGeschonterSpielerId = -1;
    m_PraesiAktivitaeten.Verwerfen();
    if (entlassen) {
        std::shift_right(m_aiEntlassendeVereine.begin(), m_aiEntlassendeVereine.end(), 1);
        m_aiEntlassendeVereine[0] = GetVereinId();
        const CTeam* team = GetProfis();
        CLiga* liga = GetLiga() || !team ? GetLiga() : Finde<CLiga>(team->GetLigaIdVorsaison());
        if (CStatistikLigaEwig* ewig = liga ? liga->GetStatistikLigaEwig() : nullptr) ewig->ZaehleTrainerwechsel(team);
    } else if (verein && m_mTitelProVerein[verein->GetId()].m_u16Saisons > 9) {
        AddAuszeichnung(EhrungTyp::Abschiedsspiel, verein->GetId());
    }
    m_mSpielertabelle.clear();
    // A question after a match of the club he leaves is no longer his to answer: its effects would land on the
    // next club.
    m_Interviews.LeereInterview();
    if (SKarriereStation* station = GetAktuelleStation())
        station->m_eEnde = entlassen                                     ? Ende::Entlassen
                           : vertrag && EndeVon(*vertrag) - Heute() == 0 ? Ende::VertragAbgelaufen
                                                                         : Ende::Gewechselt;
    if (verein) {
        verein->GetGeschaeftsfuehrer();
        verein->EntferneAngestellten(this, true);
        if (trainer) verein->EntferneAngestellten(trainer, true);
        if (CAngestellte* cotrainer = verein->FindAngestellter(AufgabenTyp::Cotrainer))
            cotrainer->SetAufgabe(Aufgabe::TrainingLeiten);
    }
    if (CZorna* zorna = GetLogik()->GetVorhandeneZorna()) zorna->FolgeVereinswechsel(GetId(), -1);
    VerwirfEreignisseAusserKursen(*this);
    if (CTermine* termine = GetTermineObjekt()) termine->EntferneVereinstermine();
    AddVerdienstpunkte(-20);
    if (trainer) {
        Verwaltung<CTrainerVertrag>().Remove(trainer->GetVertragId());
        trainer->SetVertragId(-1);
    }
    if (CVereinsbestandteileUser* teile = GetVereinsbestandteile())
        teile->HandleBefehl(VereinsbestandteileBefehl::KandidatenFreigeben, {});
}

std::int32_t CUser::StelleVertrauensfrage() {
    const CVerein* verein = GetVereinObjekt();
    // His own answer still on its way stands for his asking; another manager's answer is that manager's.
    const auto istAntwort = [this](const CEreignisSignalSenden& ereignis) {
        return ereignis.GetSignal() == Signal::Vertrauensfrage && Enthaelt(ereignis.m_aiEmpfaenger, GetId());
    };
    if (!verein || GetLogik()->GetEreignisse().FindeVonTyp<CEreignisSignalSenden>(istAntwort)) return 0;
    // How touchy a president is follows from the last digit of his ID.
    const int wesen = verein->GetAngestellterId(AufgabenTyp::Praesident) % 10;
    const int vertrauen = verein->GetVorstandsvertrauen();
    const std::int32_t antwort = vertrauen < 75 && wesen >= 8                      ? 1
                                 : vertrauen < 65 && IstEinsVon(wesen, 1, 2, 6, 7) ? 2
                                 : vertrauen < 60                                  ? 3
                                                                                   : 4;
    const CDatum datum =
        std::max(Heute(), (Heute().GetWochentag() == MONTAG ? Heute() : NaechsterMontag()) + 2 * Zufall(3));
    GetSignal()->PlaneSignal(Signalpaket(Signal::Vertrauensfrage, GetId(), antwort), datum);
    if (antwort != 4) Rausschmiss(false, datum);
    return antwort;
}

std::int32_t CUser::BitteUmVertrauen() {
    CVerein* verein = GetVereinObjekt();
    if (m_bVertrauensanfrage || !verein) return m_bVertrauensanfrage ? 0 : 3;
    Speichere(m_bVertrauensanfrage, true);
    if (verein->GetVorstandsvertrauen() >= 65) return 3;
    if (Zufall(101) > (6 - GetLogik()->GetEinstellung1()) * 15) return 2;
    verein->SetVorstandsvertrauen(verein->GetVorstandsvertrauen() + 6 + Zufall(6));
    return 1;
}

void CUser::Ruecktritt(bool hart) {
    // He resigns from a job: without one, there is nothing to give up and nothing to pay for it in standing.
    if (!GetVereinObjekt()) return;
    SetAnsehen(m_u8Ansehen - (hart ? 50 : 30));
    if (hart && m_u8Psychologie > 0) --m_u8Psychologie;
    if (hart && m_u8Autoritaet > 0) --m_u8Autoritaet;
    Rausschmiss(true);
}

void CUser::EntlasseMitAnsehensverlust() {
    Rausschmiss(false);
    SetAnsehen(m_u8Ansehen - 20);
}

void CUser::NimmVereinsangebotAn(std::int32_t vertragId, bool sofort) {
    // Only a club's offer to him binds him: another coach's contract, or one offered to another manager, would take
    // him to that club under a contract that is not his.
    const CTrainerVertrag* const angebot = Finde<CTrainerVertrag>(vertragId);
    if (!angebot || !IstAngebotFuerIhn(*angebot)) return;
    // A job that another manager has taken, or agreed to take, since it was offered is gone: taken up as well, it
    // would put two managers at one club, the later dismissing the other.
    if (!IstStelleFrei(*angebot)) {
        Verwaltung<CTrainerVertrag>().Remove(vertragId);
        return;
    }
    m_iTrainerVertragId = vertragId;
    SetzeVertragZugesagt(true);
    if (sofort) {
        CEreignisVereinsangebotspoolErstellen::FuellePool(this, AngebotsPhase{3});
        WechsleVerein();
        SetzeVertragZugesagt(false);
        return;
    }
    const CTeam* team = GetZugesagterVertrag() ? GetZugesagterVertrag()->GetTeamObjekt() : nullptr;
    LoescheWunschspieler();
    m_Wunschliste.m_iWunschspielerPlaetze =
        team && team->GetVereinObjekt() && team->GetVereinObjekt()->FinanzStufe() == 1 ? 2 : 3;
    m_Illegales.SetSchwarzgeld(0);
}

bool CUser::WechsleVerein() {
    const CTrainerVertrag* vertrag = GetZugesagterVertrag();
    const CTeam* team = vertrag ? vertrag->GetTeamObjekt() : nullptr;
    CTrainer* trainer = GetTrainerObjekt();
    if (!team || !trainer || trainer->GetVertragId() == vertrag->GetId()) return false;
    // Another manager has come to run that club since he agreed: the job is gone, and so is his agreement.
    if (!IstStelleFrei(*vertrag)) {
        Verwaltung<CTrainerVertrag>().Remove(vertrag->GetId());
        m_iTrainerVertragId = -1;
        SetzeVertragZugesagt(false);
        return false;
    }
    if (GetVereinObjekt()) StadionBloeckeAngleichen(GetVereinObjekt()->GetStadionIdFuer(true));
    VereinVerlassen(false);
    trainer->SetVertragId(vertrag->GetId());
    VereinUebernehmen(team->GetVereinId());
    SetzeVertragZugesagt(false);
    m_iTrainerVertragId = -1;
    LoescheWunschspieler();
    return true;
}

void CUser::MeldeKeineVerlaengerung() {
    const int praesident = GetVereinObjekt() ? GetVereinObjekt()->GetAngestellterId(AufgabenTyp::Praesident) : -1;
    if (m_u8FlagA != 0 || praesident == -1) return;
    AddEMail("EMAIL_VEREINSPRAESIDENT_KEINE_VERLAENGERUNG", praesident, 0)->Nachname(GetId()).Name(praesident);
    m_u8FlagA = 1;
    m_u8Sperrwochen = 12;
}

void CUser::UebernimmVertragsverlaengerung(CTrainerVertrag* vertrag) {
    const CTrainerVertrag* bisher = GetLaufenderVertrag();
    if (!vertrag || !GetTrainerObjekt()) return;
    if (bisher) vertrag->UebernimmLaufzeit(*bisher);
    if (bisher != vertrag) {
        if (bisher) Verwaltung<CTrainerVertrag>().Remove(bisher->GetId());
        GetTrainerObjekt()->SetVertragId(vertrag->GetId());
        m_iTrainerVertragId = -1;
    }
    Speichere(m_u8FlagA, 0);
}

void CUser::MerkeVerein(const IVerein* verein) {
    if (verein) Haenge(m_viVorgemerkteVereine, verein->GetId());
}

void CUser::SchliesseAngebotAus(std::int32_t teamId) {
    m_sAusgeschlosseneTeams.insert(teamId);
    MarkChanged();
}

void CUser::EntferneVereinsangebot(std::int32_t vereinId) {
    if (std::erase(m_viVereinsangebote, vereinId) > 0) MarkChanged();
}

void CUser::BereinigeJobangebote() {
    std::erase_if(m_viVereinsangebote, [](int id) {
        const CVerein* verein = Finde<CVerein>(id);
        return verein && (!verein->GetLiga() || verein->IstEigenerVereinDesBesitzers() || verein->HatUser());
    });
}

bool CUser::IstMoeglicherArbeitgeber(const CVerein* verein) const {
    return verein->GetVorstandsvertrauen() < 60 && SprichtLandessprache(verein->GetLand()) && verein->GetLiga() &&
           GetTrainerObjekt() && GetTrainerObjekt()->HatNoetigenTrainerschein(verein->GetLiga()) &&
           verein->IstComputer() && !verein->IstEigenerVereinDesBesitzers() && !verein->HatUser();
}

bool CUser::GetBewerbbareVereine(std::vector<IVerein*>& vereine) const {
    const CTrainerVertrag* vertrag = GetLaufenderVertrag();
    if (!vertrag || (vertrag->GetStatus() == Vertragsklausel::Keine && vertrag->GetLaufzeit() >= 2)) return false;
    for (CVerein* verein : Verwaltung<CVerein>()) {
        if (IstMoeglicherArbeitgeber(verein)) vereine.push_back(verein);
    }
    return true;
}

bool CUser::DarfSichBewerben(std::int32_t vereinId, std::uint8_t& ueberKlausel) const {
    const CVerein* verein = Finde<CVerein>(vereinId);
    const CTrainerVertrag* vertrag = GetLaufenderVertrag();
    if (!verein || !vertrag || verein->IstEigenerVereinDesBesitzers() || !verein->IstComputer() || verein->HatUser())
        return false;
    const int klausel = vertrag->GetStatus();
    const bool erlaubt = klausel == Vertragsklausel::Keine ? vertrag->GetLaufzeit() <= 1
                         : klausel == Vertragsklausel::Sondervertrag
                             ? verein->GetVorstandsvertrauen() < 60
                             : klausel == Vertragsklausel::HoehereLiga && verein->GetLiga() && GetProfis() &&
                                   verein->GetLiga()->GetStufe() < GetProfis()->GetLigaStufe();
    if (erlaubt) ueberKlausel = klausel != Vertragsklausel::Keine;
    return erlaubt;
}

void CUser::Saisonwechsel() {
    // The clubs close the season one after another: a club that he has just joined through his agreed move finds his
    // season closed already, and would count down his new contract and roll his counters a second time.
    if (std::exchange(m_uiTagDesSaisonwechsels, Heute().GetJulianisch()) == Heute().GetJulianisch()) return;
    m_viZusatzlisteD = m_viZusatzlisteC = m_viIdListe = {};
    m_abEinmalereignisse = {};
    m_bStimmungswarnung = false;
    m_sAusgeschlosseneTeams.clear();
    CTrainerVertrag* vertrag = WechsleVerein() ? nullptr : GetLaufenderVertrag();
    if (vertrag) {
        vertrag->SetLaufzeit(std::max(vertrag->GetLaufzeit() - 1, 0));
        if (vertrag->GetLaufzeit() < 1) {
            Rausschmiss(false);
        } else {
            std::uint16_t& saisons = m_mTitelProVerein[GetVereinId()].m_u16Saisons;
            AddiereBegrenzt(saisons, 1);
            if (saisons > 15)
                AddAuszeichnung(saisons >= 25   ? EhrungTyp::Treue25Jahre
                                : saisons >= 20 ? EhrungTyp::Treue20Jahre
                                                : EhrungTyp::Treue16Jahre,
                                GetVereinId());
        }
    }
    m_viAblehnendeVereine.clear();
    const int lebensstil = m_u8Lebensstilpunkte / 12;
    if (lebensstil == 3 || lebensstil == 4) SetBekanntheit(m_u8Bekanntheit + lebensstil - 2);
    for (int i = 0; i < 3; ++i) m_au16Zaehler[i + 3] = std::exchange(m_au16Zaehler[i], 0);
    m_u8StatusA = m_u8StatusB = m_u8StatusD = m_u8Lebensstilpunkte = m_u8Privatstatus = 0;
    m_iSpendenAnzahl = m_iSpendenSummeB = 0;
    m_bEinmalbefehl = false;
    if (m_bStatusflag) AddPrivatgeld(50'000);
    m_bKlassenerhalt = GetLiga() && GetLiga()->GetId() == m_iLigaIdSaisonstart && m_iAbstiegsplatzUebernahme != 0;
    m_iLigaIdSaisonstart = -1;
    m_iAbstiegsplatzUebernahme = 0;
    m_mSkriptzaehlerSaison.clear();
    AddiereBegrenzt(m_aiKarrierezaehler[kSaisons], 1);
    AktualisiereKarrierestation();
    if (CTermine* termine = GetTermineObjekt()) termine->EntferneVergangeneTermine();
    m_viVermittelteSpieler.clear();
    m_EigenerVerein.LeereListen();
    MarkChanged();
}
