#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/Bewertung.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TransferLogik.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "economy/Vereinskapital.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Berater.h"
#include "people/Praesident.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "statistics/StatistikSpielerEwig.h"
#include "teams/Finanzlage.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <optional>

namespace {

double F32(float faktor) { return static_cast<double>(faktor); }

/// The basic salary that a new contract would give him at his team, at his age.
double ErwartetesGehalt(const CSpieler& spieler, const CTeam* team, int alter) {
    // His squad role at the team is judged on the way, and nothing reads it; its one lasting effect is the team's
    // class, worked out at its first reading.
    if (team) team->Teamklasse();
    const auto wert = static_cast<std::uint32_t>(NVerhandlung::BerechneGehaltsforderung(&spieler, team, true));
    const double faktor = alter < 22 ? 0.7 : alter <= 27 ? 0.8 : alter <= 32 ? 0.65 : 0.55;
    return static_cast<double>(ZuInt<std::int64_t>(wert * faktor));
}

/// Days to the end of the contract; none when it has passed, the most the count holds when it lies far ahead.
int RestTage(const CSpielerVertrag& vertrag, bool mitOption) { return vertrag.TageBisDatum(mitOption); }

int TageSeit(std::uint32_t julianisch) { return CDatum::TageZwischen(Heute().GetJulianisch(), julianisch); }

/// Whether at most five whole years (CDatum::JahreZwischen) lie between that day and today. The whole years fall as
/// the day moves later, so the days that count are those from the first one that does: found once a day, as every
/// player's weekly contract check asks.
bool HoechstensFuenfJahreSeit(std::uint32_t julianisch) {
    struct SGrenze {
        std::uint32_t heute = 0;
        std::uint32_t ersterTag = 0;
    };
    thread_local SGrenze grenze;
    const CDatum& heute = Heute();
    const auto zaehlt = [&heute](std::uint32_t tag) {
        return CDatum::JahreZwischen(heute, CDatum::AusJulianisch(tag)) <= 5;
    };
    if (grenze.heute != heute.GetJulianisch() || grenze.ersterTag == 0) {
        // Seven years of 366 days back always give six whole years or more; today gives none.
        std::uint32_t vorne = heute.GetJulianisch() - 7 * 366, hinten = heute.GetJulianisch();
        while (vorne + 1 < hinten) {
            const std::uint32_t mitte = vorne + (hinten - vorne) / 2;
            (zaehlt(mitte) ? hinten : vorne) = mitte;
        }
        grenze = {heute.GetJulianisch(), hinten};
    }
    return julianisch >= grenze.ersterTag;
}

/// The chance, in percent, that an underpaid player speaks up: he reckons in the weeks before the windows close.
int UnterbezahltChance() {
    const CDatum& heute = Heute();
    if (heute.GetMonat() == 8 || heute.GetMonat() == 9) return (heute - CDatum(heute.GetJahr(), 8, 1)) * 100 / 60;
    if (heute.GetMonat() == 2 || heute.GetMonat() == 3) return heute.GetTagImJahr() * 100 / 59;
    return 0;
}

} // namespace

void CSpieler::PruefeVertragszufriedenheit(const CSpielerVertrag* gefunden) {
    const CSpielerVertrag* vertrag = gefunden ? gefunden : GetAktuellerVertrag();
    if (!vertrag) return;
    const CTeam* team = GetTeamObjekt();
    CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    // What the last test reads of his club lies somewhere else in memory: it is asked for while the tests before
    // it run.
    if (verein) verein->HoleBindungVor();
    const int tage = RestTage(*vertrag, true);
    const std::int32_t vorher = m_stContract.m_eSpielerQualitaetBeiVereinseintritt;
    // His club's records of negotiations and his open negotiations are looked up by the two branches that read them,
    // where they are read: most players are settled by the plain readings before.

    const auto speichere = [this](std::int32_t lage) {
        Setze(m_stContract.m_eSpielerQualitaetBeiVereinseintritt, lage, Feld::Vertrag);
        MarkChanged();
    };
    const int alter = GetAlter();
    if (Karriereende() || alter >= GetKarriereendeAlter()) {
        SetKarriereende(true);
        speichere(Vertragslage::Karriereende);
        return;
    }
    // Only one branch below compares the salary he would ask for. Working it out reads his team's financial level;
    // a level that builds on the stored one moves on at each reading, so it is read here whichever branch follows,
    // while a level kept for the week (CFinanzlageMerker) stays as it is and the salary waits for that branch.
    std::optional<double> erwartet;
    if (team && !team->IstFinanzlageGemerkt()) erwartet = ErwartetesGehalt(*this, team, alter);
    const auto erwartetesGehalt = [&] {
        if (!erwartet) erwartet = ErwartetesGehalt(*this, team, alter);
        return *erwartet;
    };
    const int seitEintritt = TageSeit(m_stContract.m_u32AngestelltSeit);
    // Up to three branches ask how he judges his own team, and two his sporting morale; nothing between them
    // changes the answers.
    std::optional<std::int32_t> urteil;
    const auto bewertung = [&] {
        if (!urteil) urteil = TeamUrteil(team);
        return *urteil;
    };
    // Both branches that read his sporting morale compare it with bounds that a drill-master's cap decides only for a
    // morale above 110: below that, his coach, who lies elsewhere in memory, is not read.
    std::optional<std::int8_t> sportlicheMoral;
    const auto moral = [&] {
        if (!sportlicheMoral) sportlicheMoral = SportlicheMoralOhneTrainer();
        return *sportlicheMoral;
    };
    const auto moralHoechstens110 = [&] {
        if (moral() <= 110) return true;
        const CTrainer* trainer = team ? team->GetTrainerObjekt() : nullptr;
        return trainer && trainer->GetRuf() == CTrainer::kRufSchleifer;
    };

    // Underpaid is a player who would ask for well above his salary, unless his strength fell at the last grading.
    // Working out what he would ask is the longest part of the check and changes nothing (a level that moves at each
    // reading was read above), so the plain reading of his strength goes first. The team's class, which it also
    // reads, is read here all the same: its first reading fixes it for the season.
    const auto unterbezahlt = [&] {
        if (team) team->Teamklasse();
        return m_afStaerkeLetzte5Jahre[9] >= m_afStaerkeLetzte5Jahre[8] &&
               erwartetesGehalt() > vertrag->GetGrundgehalt() * F32(1.3f);
    };

    std::int32_t lage = Vertragslage::Zufrieden;
    const CSpielerVertrag* nachfolge = GetNachfolgevertragObjekt();
    if (m_stContract.m_i32VertragLeiheId != -1) {
        lage = Vertragslage::Ausgeliehen;
    } else if (nachfolge) {
        lage = team && nachfolge->GetTeamId() == team->GetId() ? Vertragslage::Verlaengert : Vertragslage::Wechselt;
    } else if (seitEintritt < 365 && !vertrag->EndetInDieserSaison()) {
        lage = Vertragslage::NeuImVerein;
    } else if (team && seitEintritt > 730 &&
               (bewertung() == 0 || m_stMoral.m_i8TrainerVerhaeltnis < 60 || moral() < 40)) {
        lage = Vertragslage::Unzufrieden;
    } else if (const CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(verein);
               teile && teile->GetLetzteVerhandlung(m_iSpielerId) != 0 &&
               teile->GetLetzteVerhandlung(m_iSpielerId) > static_cast<int>(Heute().GetJulianisch()) - 56) {
        lage = Vertragslage::KuerzlichVerhandelt;
    } else if (const NVerhandlung::CVerhandlung* verhandlung =
                   team ? NVerhandlung::FindVerhandlung(m_iSpielerId, team->GetId()) : nullptr;
               verhandlung &&
               std::int64_t{verhandlung->GetAntwortdatum()} - 14 > static_cast<int>(Heute().GetJulianisch())) {
        lage = Vertragslage::InVerhandlung;
    } else if (tage > 180 && tage < 365 && alter < 31 &&
               ((team && Kaderrolle(team) <= KaderRolle::Topspieler && team->GetVereinsKategorie() < 11) ||
                (team && GetStaerke() > 16.0f && team->GetInternationaleKlasse() < 6))) {
        lage = Vertragslage::WillBesseresTeam;
    } else if (tage < 180 && bewertung() != 0 && CTransferLogik::Instance()->GetAnzahlAnfragen(m_iSpielerId) > 0) {
        // The nearer the end, the likelier he lets his agent speak.
        const int p = (tage - 120) * 100 / 60;
        if (static_cast<std::uint32_t>(p) >= static_cast<std::uint32_t>(Zufall(100))) return;
        if (vorher == Vertragslage::KurzeRestlaufzeit) return;
        speichere(Vertragslage::KurzeRestlaufzeit);
        SchreibeBeraterMail("EMAIL_SPIELER_KURZE_RESTLAUFZEIT");
        return;
    } else if (tage > 540 && bewertung() != 0 && unterbezahlt()) {
        const int p = UnterbezahltChance();
        if (Zufall(100) >= p) return;
        if (vorher == Vertragslage::Unterbezahlt) return;
        speichere(Vertragslage::Unterbezahlt);
        SchreibeBeraterMail("EMAIL_UNTERBEZAHLT");
        return;
    } else {
        // Every test is a plain reading: the cheap ones go first, his ties to the club (his relations, and the club's
        // record, lie elsewhere in memory) last.
        const auto bindung = [&] {
            return verein &&
                   (GetBeziehung(Beziehung::Lieblingsverein) == verein->GetId() ||
                    GetBeziehung(Beziehung::Lieblingstrainer) == verein->GetAngestellterId(AufgabenTyp::Trainer));
        };
        const bool offen = alter <= 30 && tage >= 180 && m_iSpielerId % 10 != 3 && m_iSpielerId % 10 != 8 &&
                           m_stMoral.m_i8TrainerVerhaeltnis <= 115 &&
                           HoechstensFuenfJahreSeit(m_stContract.m_u32AngestelltSeit) && moralHoechstens110() &&
                           !bindung();
        lage = offen ? Vertragslage::OffenFuerVerlaengerung : Vertragslage::Zufrieden;
    }
    speichere(lage);
}

void CSpieler::SchreibeBeraterMail(const char* schluessel) const {
    const CVerein* verein = GetVereinObjekt();
    CUser* user = verein ? GetUser(verein->GetUserId()) : nullptr;
    const CBerater* berater = GetBeraterObjekt();
    if (!user || !berater) return;
    if (CEMail* mail = user->AddEMail(schluessel, berater->GetId(), 0))
        mail->Nachname(user->GetId()).Spieler(m_iSpielerId).Name(berater->GetId());
}

// A front end's look at how a player judges a team keeps nothing: the classes that the judgement reads are kept for
// the season only when the game first reads them.
std::int32_t CSpieler::BewerteKader(std::int32_t teamId) const {
    const CNurAngesehen angesehen;
    return KaderUrteil(teamId);
}

std::int32_t CSpieler::BewerteTeam(const ITeam* team) const {
    const CNurAngesehen angesehen;
    return TeamUrteil(team);
}

std::int32_t CSpieler::KaderUrteil(std::int32_t teamId) const {
    const CKader* kader = Finde<CKader>(teamId);
    if (!kader || kader->GetKaderKlasse() == KaderKlasse::Jugend) return 0;
    return TeamUrteil(AlsKlasse<CTeam>(const_cast<CKader*>(kader)));
}

std::int32_t CSpieler::TeamUrteil(const ITeam* iteam) const {
    const CTeam* team = iteam ? Konkret(iteam) : nullptr;
    if (!team) return 0;
    if (Kaderrolle(team) != KaderRolle::Superstar) return 2;
    // He is a superstar by the team's bands from here on, so "outstanding at the team" is his strength, less the
    // margin, against the top of the superstar band. The band and his strength do not change while he judges.
    const float staerke = GetStaerke();
    float min = 0.0f, max = 0.0f;
    team->Klassenband(KaderRolle::Superstar, min, max);
    const float schwelle = max;
    const auto ueberragend = [staerke, schwelle](float abstand) { return staerke - abstand > schwelle; };

    const int alter = GetAlter();
    const CTeam* eigenes = GetTeamObjekt();
    // Judging his own team, he is a superstar there, and its class and place are its own.
    const bool eigenesTeam = eigenes == team;
    const bool starkesTeam = team->Teamklasse() >= 9;
    const double grenze = !starkesTeam && alter > 33 ? 2.0 : starkesTeam && alter <= 33 ? 1.0 : 1.5;
    const auto urteil = [&](double bonus) {
        if (ueberragend(static_cast<float>(std::min(bonus, grenze)))) return 0;
        return ueberragend(staerke * -0.15f) ? 1 : 2;
    };

    // The bonus lowers his strength by no more than its cap. Where he stands out even by the whole cap, or not even
    // without a bonus, the verdict does not depend on it; what its readings leave behind is still left: a career
    // statistic made, a contract repaired, a team class worked out, league tables sorted.
    if (ueberragend(static_cast<float>(grenze)) || !ueberragend(0.0f)) {
        GetStatistikSpielerEwig();
        if (eigenes && !eigenesTeam) eigenes->Teamklasse();
        GetAktuellerVertrag();
        if (eigenes && !eigenesTeam) eigenes->GetTabellenplatz();
        if (eigenes) team->GetTabellenplatz();
        if (const CLiga* liga = team->GetLigaObjekt()) liga->IstAufstiegsplatzTeam(team->GetId());
        return urteil(0.0);
    }

    const bool alt = alter > 31;
    double bonus = 0.0;
    const CVerein* verein = team->GetVereinObjekt();
    const CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(verein);
    if (teile && teile->GetGespeicherteKenntnisstufe(m_iSpielerId) == NKenntnis::BEOBACHTET) bonus = 2.0;
    const CTrainer* trainer = team->GetTrainerObjekt();
    if (trainer && GetBeziehung(Beziehung::Lieblingstrainer) == trainer->GetId()) bonus += alt ? 1.0 : 0.5;
    if (verein && GetBeziehung(Beziehung::Lieblingsverein) == verein->GetId()) bonus += alt ? 1.0 : 0.5;
    if (team->EnthaeltSpieler(GetBeziehung(Beziehung::Freund))) bonus += 0.5;
    if (const CUser* user = verein ? GetUser(verein->GetUserId()) : nullptr;
        user && user->GetSchluesselbyte(m_iSpielerId) > 90)
        bonus += 0.5;
    if (const CStatistikSpielerEwig* statistik = GetStatistikSpielerEwig(); statistik && verein) {
        const std::vector<SSpielerStation>& stationen = statistik->Stationen();
        if (!stationen.empty() && stationen.front().VereinId == verein->GetId() && alt) bonus += 0.5;
        std::uint8_t jahre = 0;
        for (const SSpielerStation& station : stationen)
            if (station.VereinId == verein->GetId() && station.Ende > station.Beginn)
                jahre = static_cast<std::uint8_t>(jahre + station.Ende - station.Beginn);
        if (jahre > 4) bonus += alt ? 1.0 : 0.5;
    }
    // Asked for every candidate of every buyer: the squad is read in place, not copied. A squad that holds him
    // holds a superstar, and a player of his league experience, so it is not walked for those.
    const bool imKader = team->EnthaeltSpieler(m_iSpielerId);
    const auto keiner = [ids = &team->SpielerIds()](auto&& trifft) {
        return std::none_of(ids->begin(), ids->end(), [&trifft](int id) {
            const CSpieler* s = Finde<CSpieler>(id);
            return s && trifft(s);
        });
    };
    if (!imKader && keiner([team](const CSpieler* s) { return s->Kaderrolle(team) == KaderRolle::Superstar; }))
        bonus += HatEigenschaft(Eigenschaft::Fuehrungsspieler) ? 1.0 : 0.5;
    if (eigenes) {
        if (eigenesTeam ? ueberragend(0.0f) : Ueberragend(eigenes, 0.0f)) bonus += 0.5;
        if (!eigenesTeam && eigenes->GetInternationaleKlasse() + 1 < team->GetInternationaleKlasse()) bonus += 0.5;
    }
    if (m_iSpielerId % 10 == 1 || m_iSpielerId % 10 == 2) bonus += 0.5;
    if (m_iSpielerId % 10 == 0) bonus += 1.0;
    if (eigenes && !eigenesTeam && Kaderrolle(eigenes) == KaderRolle::Ergaenzungsspieler && alter > 25) bonus += 0.5;
    if ((!IstTorwart() && alter > 33) || alter > 35) bonus += 0.5;
    if (const CSpielerVertrag* vertrag = GetAktuellerVertrag();
        vertrag && RestTage(*vertrag, true) < 180 && Heute().GetMonat() > 3)
        bonus += 1.0;
    if (GetErfahrungsStufe(Erfahrung::Ligaspiel) == 5 && !imKader &&
        keiner([](const CSpieler* s) { return s->GetErfahrungsStufe(Erfahrung::Ligaspiel) == 5; }))
        bonus += 0.5;
    if (eigenes && eigenesTeam)
        team->GetTabellenplatz(); // reading a place sorts the league's table, and the sorted order is saved
    else if (eigenes && eigenes->GetTabellenplatz() + 2 < team->GetTabellenplatz())
        bonus += 0.5;
    if (const CLiga* liga = team->GetLigaObjekt();
        liga && liga->IstAufstiegsplatzTeam(team->GetId()) && Heute().GetMonat() < 7)
        bonus += 1.0;
    if (!eigenes) bonus += 1.5;
    return urteil(bonus);
}

// A front end's question: the team's class and financial level that the judgement and the market values read are
// kept for the season only when the game first reads them. The day of the talks that the club records is kept.
std::int32_t CSpieler::PruefeVerlaengerungsgespraech(std::int32_t teamId) {
    const CNurAngesehen angesehen;
    CKader* kader = Finde<CKader>(teamId);
    const CTeam* team = kader && kader->GetKaderKlasse() != KaderKlasse::Jugend ? AlsKlasse<CTeam>(kader) : nullptr;
    CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(verein);
    if (!teile) return 0;

    const std::int32_t urteil = KaderUrteil(teamId);
    if (urteil == 0) return 1;
    if (m_stContract.m_i32VertragLeiheId != -1) return 2;
    const CSpielerVertrag* vertrag = GetAktuellerVertrag();
    if (vertrag && CDatum::JahreZwischen(Heute(), CDatum::AusJulianisch(m_stContract.m_u32AngestelltSeit)) < 1)
        return 3;
    if (m_stContract.m_i32VertragNachfolgeId != -1) return 4;
    if (Karriereende()) return 5;
    if (teile->GetLetzteVerhandlung(m_iSpielerId) != 0) return 6;
    if (NVerhandlung::FindVerhandlung(m_iSpielerId, teamId)) return 7;
    if (const CLiga* liga = team->GetLigaObjekt(); urteil == 1 && liga) {
        const int rest = liga->GetAnzahlSpieltage(false) - liga->GetAktuellerSpieltag();
        if (rest < 8 && liga->Platzierung(teamId) > 2 * (liga->GetAnzahlTeams() / 3)) {
            teile->SetLetzteVerhandlung(m_iSpielerId);
            return 8;
        }
    }
    if (vertrag && RestTage(*vertrag, false) > 200) {
        double wert = GetMarktwert(true, 0);
        if (GetLogik()->IstAufTransferliste(m_iSpielerId)) wert *= F32(0.65f);
        const CPraesident* praesident = verein->GetAngestellterObjekt<CPraesident>(AufgabenTyp::Praesident);
        static constexpr std::array<float, 5> kBereitschaft{1.25f, 1.1f, 1.0f, 0.75f, 0.5f};
        static constexpr std::array<float, 5> kRahmen{0.3f, 0.4f, 0.5f, 0.75f, 1.0f};
        const int klasse = praesident ? std::clamp(praesident->GetCharakterwert2(), 1, 5) : 3;
        wert *= F32(kBereitschaft[static_cast<std::size_t>(klasse - 1)]);
        wert *= 0.5;
        const CVereinskapital* kapital = GetFinanzen(verein);
        const std::int64_t kontostand = kapital ? kapital->GetKontostand() : 0;
        if (static_cast<double>(kontostand) < wert) return 9;

        std::vector<CSpieler*> spieler = team->Spieler();
        std::stable_sort(spieler.begin(), spieler.end(), VergleicheMarktwert);
        const std::uint32_t dritter =
            spieler.empty() ? 0 : spieler[std::min<std::size_t>(2, spieler.size() - 1)]->GetMarktwert(true, 0);
        const double basis = std::min<double>(static_cast<std::uint32_t>(kontostand), dritter);
        const double rahmen = basis * F32(kRahmen[static_cast<std::size_t>(klasse - 1)]) + basis;
        const std::int64_t gehaelter =
            kapital ? kapital->GetAusgabenGruppe(static_cast<FinanzbuchTyp>(0), static_cast<FinanzGruppe>(10)) : 0;
        if (static_cast<double>(gehaelter) > rahmen) return 10;
    }
    if (team->GetAnzahlSpieler() > 28) return 11;
    const int monat = Heute().GetMonat();
    if (vertrag && vertrag->EndetInDieserSaison() && monat > 6) return 12;
    if (!vertrag || (vertrag->EndetInDieserSaison() && monat <= 6)) return 13;
    if (vertrag->GetFixeAbloese() > 0) return 14;
    if (RestTage(*vertrag, true) > 190) return 15;
    return 0;
}
