#include "clubs/Verein.h"
#include "contracts/SpielerTransfermarkt.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "events/KalenderEreignisse.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Spieler.h"
#include "people/SpielerGehalt.h"
#include "people/Trainer.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Finanzlage.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Tabelle.h"

#include <array>
#include <cmath>

namespace {

/// The club of the last station of his career, or null.
CVerein* VereinDerLetztenStation(const CSpieler& spieler) {
    const CStatistikSpielerEwig* statistik = spieler.GetStatistikSpielerEwig();
    if (!statistik || statistik->Stationen().empty()) return nullptr;
    return Finde<CVerein>(statistik->Stationen().back().VereinId);
}

/// A coach who loses or gains one of his best players wears a little less.
void EntlasteTrainer(const CTeam* team, const CSpieler& spieler) {
    CTrainer* trainer = team ? team->GetTrainerObjekt() : nullptr;
    if (!trainer || !team->IstUnterDenBesten(&spieler)) return;
    trainer->AddAbnutzung(-ZuInt(std::sqrt(static_cast<double>(trainer->GetAbnutzung())) * 0.25));
}

/// Whether he is strong enough for the lowest league of that country.
bool ReichtFuerUntersteLiga(const CLand* land, float staerke) {
    if (!land) return false;
    const int stufe = land->GetUntersteLigaStufe();
    if (stufe == 5) return false;
    float minimum = 0.0f, maximum = 0.0f;
    land->GetLigaNiveau(stufe, &minimum, &maximum);
    return minimum - 1.0f <= staerke;
}

} // namespace

// Joining and leaving squads.

void CSpieler::SetTeamId(std::int32_t teamId) {
    if (teamId != -1) {
        SetKannGeloeschtWerdenFlag(false);
        // Signed again after his release, he is a professional once more: his club may list him, lend him out
        // and have him back, and his contract's end is judged by his team like anyone else's.
        SetReamateurisiert(false);
    }
    if (teamId == m_stContract.m_i32TeamId) return;
    CStatistikSpielerEwig* statistik = GetStatistikSpielerEwig();
    if (teamId != -1) {
        if (statistik && !statistik->Stationen().empty()) statistik->SetStationEnde();
    } else {
        if (const CKader* kader = GetKaderObjekt()) {
            const CVerein* verein = kader->GetVereinObjekt();
            GetLogik()->SetEntlassenVon(m_iSpielerId, verein ? verein->GetAngestellterId(AufgabenTyp::Manager) : -1);
        }
        SetDarfWechseln(true);
    }

    const std::int32_t alt = m_stContract.m_i32TeamId;
    const CKader* altesTeam = alt == -1 ? nullptr : Finde<CKader>(alt);
    const CKader* neuesTeam = teamId == -1 ? nullptr : Finde<CKader>(teamId);
    bool vereinswechsel = alt == -1 || teamId == -1;
    if (alt != -1 && teamId != -1) {
        int note = GetNotenschnittImTeam(TeamArt::Verein);
        note = std::clamp(note == 0 ? kMittlereNote : note, 100, 600);
        SetForm(100 - (note - 250) / 10);
        vereinswechsel = !altesTeam || !neuesTeam || altesTeam->GetVereinId() != neuesTeam->GetVereinId();
    }
    if (vereinswechsel && alt != -1) {
        // What his club holds against him stays with the club he leaves.
        BeendeVereinsstrafen();
        // A club that put a content player on the list owes him part of the rest of his contract when he goes.
        if (HatEntschaedigung()) {
            std::uint32_t entschaedigung = 0;
            NVerhandlung::PruefeTransferliste(this, entschaedigung);
            if (entschaedigung > 0 && altesTeam)
                BucheAusgabe(altesTeam->GetVereinObjekt(), GFTKategorie::GFT_SONSTIGES_TRANSFERENTSCHAEDIGUNG,
                             m_iSpielerId, entschaedigung);
        }
        if (statistik && !statistik->Stationen().empty()) statistik->SetStationEnde();
    }
    SetEntschaedigung(false);
    Setze(m_stContract.m_i32TeamId, teamId, Feld::Vertrag);
    VergissStuermerDesKaders(alt);
    VergissStuermerDesKaders(teamId);
    MarkChanged(Feld::Flags);
    if (vereinswechsel && teamId != -1 && statistik) statistik->AktualisiereStation();
    if (teamId == -1) SetAngestelltSeit(Heute().GetJulianisch());
    if (vereinswechsel) ResetBeiVereinswechsel();
    // A released player may join another club at once; the reset for a new club must not take that away.
    if (teamId == -1) SetDarfWechseln(true);
    AktualisiereVereinslosListung(alt);
    Setze(m_stContract.m_f32StaerkeBeiVereinseintritt, GetStaerke(), Feld::Vertrag);
    MarkChanged();
}

void CSpieler::AktualisiereVereinslosListung(std::int32_t altesTeamId) {
    CTransfermarkt& transfermarkt = GetLogik()->Transfermarkt();
    if (m_stContract.m_i32TeamId == -1 && altesTeamId != -1) {
        SetAngestelltSeit(Heute().GetJulianisch());
        transfermarkt.AddSpieler(m_iSpielerId, nullptr, true);
    } else if (m_stContract.m_i32TeamId != -1 && altesTeamId == -1) {
        transfermarkt.RemoveSpielerCommand(m_iSpielerId, true);
    }
}

void CSpieler::SetAngestelltSeitUndStation(const CDatum& datum) {
    SetAngestelltSeit(datum.GetJulianisch());
    CStatistikSpielerEwig* statistik = GetStatistikSpielerEwig();
    if (!statistik) return;
    if (statistik->Stationen().empty()) statistik->AktualisiereStation();
    statistik->SetStationBeginn(datum);
}

// The transfer list.

bool CSpieler::SetzeAufTransferliste(std::int32_t art) {
    CSpielerTransfermarkt& vorlage = CSpielerTransfermarkt::GetArbeitskopie();
    // The terms are those of the kind set last. Setting a kind reads his value and his contract, and where his main
    // contract has gone missing the first read makes a new one, which the later reads find: only then are the terms
    // of a sale worked out first, and then set aside for the kind asked for.
    const std::int32_t haupt = m_stContract.m_i32VertragHauptId;
    if (haupt != -1 && m_stContract.m_i32TeamId != -1 && !Finde<CSpielerVertrag>(haupt)) {
        vorlage.Init(m_iSpielerId);
        vorlage.SetArt(0);
        vorlage.SetArt(art);
    } else {
        vorlage.Init(m_iSpielerId, art);
    }
    return SetzeAufTransferlisteMit(vorlage);
}

bool CSpieler::SetzeAufTransferlisteMit(const CSpielerTransfermarkt& konditionen) {
    // A listing that the list refuses is none: his club owes him nothing for it, and its manager is told so.
    if (!GetLogik()->Transfermarkt().AddSpieler(m_iSpielerId, &konditionen, true)) return false;
    std::uint32_t entschaedigung = 0;
    if (NVerhandlung::PruefeTransferliste(this, entschaedigung) == NVerhandlung::Listbar::MitEntschaedigung)
        SetEntschaedigung(true);
    return true;
}

// A front end's question: the levels and classes that the check reads are worked out, not stored.
std::int32_t CSpieler::PruefeTransferliste(std::uint32_t& entschaedigung) const {
    const CNurAngesehen nurAngesehen;
    return NVerhandlung::PruefeTransferliste(this, entschaedigung);
}

bool CSpieler::IstListbar() const {
    // Asked as the front end asks it before the command: a main contract gone missing is not made here.
    const CSpielArbeit::CBlick blick;
    std::uint32_t entschaedigung = 0;
    const std::int32_t code = PruefeTransferliste(entschaedigung);
    return code == NVerhandlung::Listbar::OhneEntschaedigung || code == NVerhandlung::Listbar::MitEntschaedigung;
}

// A front end's question, as the game asks it before a negotiation: the levels and classes that it reads are worked
// out, not stored.
bool CSpieler::KannVerhandeln() const {
    const CNurAngesehen angesehen;
    const std::int32_t wert = MeldeAnLogik();
    return NVerhandlung::PruefeVerhandlung(this, wert == -1 ? 0 : wert) == 0;
}

void CSpieler::BerechneGehaltsspanne(std::uint32_t& unten, std::uint32_t& oben) const {
    unten = oben = 0;
    const CTeam* team = GetTeamObjekt();
    if (!team) return;
    const CVerein* verein = team->GetVereinObjekt();
    float a = 0.0f, b = 0.0f;
    if (team->GetLigaObjekt()) {
        team->Staerkebereich(a, b, false);
    } else if (const CLand* land = team->GetLand()) {
        land->GetLigaNiveauSkaliert(verein, &a, &b, false);
    }
    float faktor = verein ? verein->FinanzFaktor() : 1.0f;
    // The finance factors of the five classes, as the club gives them, and what they make of a salary.
    if (faktor == 1.3f)
        faktor = 1.05f;
    else if (faktor == 1.2f)
        faktor = 1.03f;
    else if (faktor == 0.9f)
        faktor = 0.98f;
    else if (faktor == 0.8f)
        faktor = 0.97f;
    const CSpielerGehalt& tabelle = CSpielerGehalt::GetInstance();
    const CSpielerVertrag* vertrag = GetAktuellerVertrag();
    const CVerein* vertragsverein = vertrag ? vertrag->GetVereinObjekt() : nullptr;
    unten = static_cast<std::uint32_t>(
        tabelle.PasseGehaltAn(vertragsverein, static_cast<float>(tabelle.GetGehalt(team, faktor, a)), nullptr));
    oben = static_cast<std::uint32_t>(
        tabelle.PasseGehaltAn(vertragsverein, static_cast<float>(tabelle.GetGehalt(team, faktor, b)), nullptr));
}

std::int32_t CSpieler::PruefeVersetzungZuAmateuren() const {
    // A front end's look: the financial levels that it reads store nothing.
    const CNurAngesehen angesehen;
    const CVerein* verein = GetVereinObjekt();
    if (!verein) return 0;
    const CTeam* profis = Finde<CTeam>(verein->GetProfisId());
    const CKader* amateure = Finde<CKader>(verein->GetAmateureId());
    if (amateure && amateure->GetAnzahlSpieler() >= 30) return 1;
    if (profis && profis->GetAnzahlSpieler() <= 18) return 2;
    if (profis && profis->GetKapitaenId() == m_iSpielerId) return 3;
    const CSpielerVertrag* vertrag = GetAktuellerVertrag();
    // A contract that begins only later has run for fewer days still, not for the wrapped count of an unsigned
    // difference.
    if (vertrag && profis && vertrag->GetTeamId() == profis->GetId() &&
        static_cast<std::int64_t>(Heute().GetJulianisch()) - vertrag->GetDatumAb() < 185)
        return 7;
    const CKader* vertragsteam = vertrag ? Finde<CKader>(vertrag->GetTeamId()) : nullptr;
    if (vertragsteam && vertragsteam->GetKaderTyp() == KaderTyp::Amateure) return 0;
    if (!profis) return 0;
    float grenze = 0.0f;
    if (const CLiga* liga = profis->GetLigaObjekt()) {
        grenze = liga->GetNiveauMin();
    } else {
        float bis = 0.0f;
        profis->Staerkebereich(grenze, bis, false);
    }
    return GetGrundStaerke() > grenze ? 6 : 0;
}

// The change of club when a contract ends.

bool CSpieler::WechsleVerein() {
    const bool userTransfer = IstUserTransfer();
    SetUserTransfer(false);
    const std::int32_t altesTeamId = m_stContract.m_i32TeamId;

    CSpielerVertrag* haupt = Finde<CSpielerVertrag>(m_stContract.m_i32VertragHauptId);
    // A main contract that has gone missing is replaced, and the change runs as if he had none. Unless he returns
    // from a loan into it, the replacement goes again at once: left alone it would stay in the registry with no
    // player pointing at it.
    CSpielerVertrag* ersatz = nullptr;
    if (!haupt && m_stContract.m_i32VertragHauptId != -1 && altesTeamId != -1) {
        CreateHauptvertrag();
        ersatz = Finde<CSpielerVertrag>(m_stContract.m_i32VertragHauptId);
    }

    CSpielerVertrag* endet = nullptr;
    CSpielerVertrag* folgt = nullptr;
    const bool leihende = !IstReamateurisiert() && m_stContract.m_i32VertragLeiheId != -1;
    if (leihende) {
        endet = GetLeihvertragObjekt();
        folgt = haupt;
        SetVertragLeiheId(-1);
    } else if (m_stContract.m_i32VertragNachfolgeId != -1) {
        endet = haupt;
        folgt = GetNachfolgevertragObjekt();
        SetVertragNachfolgeId(-1);
    } else {
        if (ersatz) Verwaltung<CSpielerVertrag>().Remove(ersatz->GetId());
        BeendeVertrag(haupt);
        return true;
    }
    if (ersatz && !leihende) Verwaltung<CSpielerVertrag>().Remove(ersatz->GetId());
    if (!folgt) {
        if (CVerein* verein = GetVereinObjekt()) verein->EntferneSpieler(this, false);
        return true;
    }
    WechsleZu(*folgt, endet, leihende, userTransfer);
    return true;
}

void CSpieler::WechsleZu(CSpielerVertrag& folgt, CSpielerVertrag* endet, bool leihende, bool userTransfer) {
    const CKader* aktuellesTeam = GetKaderObjekt();
    const std::int32_t alterVerein =
        endet ? endet->GetVereinsId() : (aktuellesTeam ? aktuellesTeam->GetVereinId() : -1);
    const bool gleicherVerein = folgt.GetVereinsId() == alterVerein;
    SetVertragHauptId(folgt.GetId());

    if (endet) {
        const std::int8_t anteil = endet->GetAbloesezusatz();
        if (anteil > 0) {
            // Worked out in 64 bits: a share of a fee of tens of millions overflows 32.
            const auto betrag = static_cast<std::int64_t>(std::uint64_t{static_cast<std::uint8_t>(anteil)} *
                                                          folgt.GetHauptzahlung() / 100);
            CVerein* zahler = endet->GetVereinObjekt();
            CVerein* empfaenger = VereinDerLetztenStation(*this);
            if (zahler && empfaenger) {
                BucheAusgabe(zahler, GFTKategorie::GFT_TRANSFER_AUFWAND, m_iSpielerId, betrag);
                BucheEinnahme(empfaenger, GFTKategorie::GFT_TRANSFER_ERTRAG, m_iSpielerId, betrag);
            }
        }
        Verwaltung<CSpielerVertrag>().Remove(endet->GetId());
    }

    if (gleicherVerein) {
        if (folgt.GetHandgeld() != 0)
            BucheAusgabe(GetVereinObjekt(), GFTKategorie::GFT_TRANSFER_HANDGELD, m_iSpielerId, folgt.GetHandgeld());
        return;
    }

    const CTeam* altesTeam = GetTeamObjekt();
    const CVerein* alterClub = altesTeam ? altesTeam->GetVereinObjekt() : nullptr;
    CUser* alterManager = altesTeam && altesTeam->GetTeamTyp() == TeamTyp::UserProfis && alterClub
                              ? GetUser(alterClub->GetUserId())
                              : nullptr;
    if (alterManager && GetRandom()->RandRange(0, 1000) <= 5) {
        const int n = GetRandom()->RandRange(1, 4);
        static constexpr std::array<const char*, 4> kGruesse{"EMAIL_GRUSS_EXPLAYER_1", "EMAIL_GRUSS_EXPLAYER_2",
                                                             "EMAIL_GRUSS_EXPLAYER_3", "EMAIL_GRUSS_EXPLAYER_4"};
        if (CEMail* mail = alterManager->AddEMail(kGruesse[static_cast<std::size_t>(n - 1)], m_iSpielerId, 1)) {
            mail->Nachname(alterManager->GetId());
            if (n == 1) mail->AddParameter(EMailParameterTyp::Vereinsstadt, alterClub->GetId());
            mail->Name(m_iSpielerId).Verein(folgt.GetVereinsId());
        }
    }
    if (CVerein* verein = GetVereinObjekt()) verein->EntferneSpieler(this, false);

    CTeam* neuesTeam = folgt.GetTeamObjekt();
    if (altesTeam && neuesTeam && altesTeam != neuesTeam) {
        EntlasteTrainer(altesTeam, *this);
        EntlasteTrainer(neuesTeam, *this);
    }
    if (userTransfer && !leihende && neuesTeam) {
        CVerein* neuerClub = neuesTeam->GetVereinObjekt();
        CUser* user = neuerClub && !neuerClub->IstComputer() ? GetUser(neuerClub->GetUserId()) : nullptr;
        if (user) {
            const CDatum termin = Heute() + GetRandom()->RandRange(3, 25);
            user->AddEreignis(
                std::make_unique<CEreignisTermin>(termin, TerminArt::Neuzugang, user->GetId(), m_iSpielerId));
        }
    }
    if (neuesTeam) neuesTeam->AddSpieler(this, false);
    if (leihende)
        SetDarfWechseln(true);
    else
        folgt.ZahleAbloese(*this);
    MarkChanged();
}

void CSpieler::BeendeVertrag(CSpielerVertrag* vertrag) {
    const std::int32_t teamId = m_stContract.m_i32TeamId;
    SetVertragHauptId(-1);
    if (vertrag) Verwaltung<CSpielerVertrag>().Remove(vertrag->GetId());
    const CTeam* team = GetTeamObjekt();
    if (m_stContract.m_i32TeamId != -1)
        if (CVerein* verein = GetVereinObjekt()) verein->EntferneSpieler(this, false);

    const bool vermittelbar = [&] {
        if (!IstReamateurisiert() && team && (team->GetLigaId() != -1 || team->GetTeamTyp() == TeamTyp::UserAmateure))
            return true;
        if (m_stContract.m_i32TeamId != -1 || m_stContract.m_i32VerhandlungsId != -1 ||
            m_stContract.m_i32VertragNachfolgeId != -1 || m_stContract.m_i32VertragLeiheId != -1)
            return true;
        const float staerke = GetGrundStaerke();
        if (ReichtFuerUntersteLiga(GetLandObjekt(), staerke)) return true;
        if (const STransferEintrag* eintrag = GetLogik()->Transfermarkt().FindEintrag(m_iSpielerId)) {
            if (eintrag->m_iLandId != -1 && eintrag->m_iLandId != m_iLandId &&
                ReichtFuerUntersteLiga(Finde<CLand>(eintrag->m_iLandId), staerke))
                return true;
        }
        return false;
    }();
    if (vermittelbar &&
        NVerhandlung::PruefeVerhandlung(this, TransferArt::Verkauf) != NVerhandlung::Verhandelbar::Karriereende) {
        VollzieheSpielerwechsel(m_iSpielerId, teamId, -1, 0, WechselArt::Karriereende, Heute());
        return;
    }
    VerlasseVerein();
}

void CSpieler::VerlasseVerein() {
    SetReamateurisiert(true);
    SetzeKannGeloeschtWerden();
}

void CSpieler::Abfinden(std::uint32_t betrag) {
    if (CVerein* verein = GetVereinObjekt())
        BucheAusgabe(verein,
                     SpieltBeiAmateuren() ? GFTKategorie::GFT_SPIELERGEHAELTER_AMA_FESTGEHALT
                                          : GFTKategorie::GFT_SPIELERGEHAELTER_PRO_FESTGEHALT,
                     m_iSpielerId, betrag);
    SetReamateurisiert(true);
    MarkChanged(Feld::Flags);
    WechsleVerein();
}
