// A manager's appointments.

#include "economy/Werbevertrag.h"
#include "manager/UserUmfeld.h"
#include "match/Spielbericht.h"

namespace {

CDatum Beginn(const STerminPosition& position) {
    return position.datum.MitOrdnung(STerminPosition::Stunde(position.teil));
}

/// A slot that is free and has not begun: the calendar's event of one gone by would never come, nor would one beyond
/// the calendar's last year.
bool IstFrei(const CUser& user, const STerminPosition& position, int teile = 1) {
    return user.GetTermineObjekt() && position.teil >= 0 && position.teil <= 2 && KannTerminKommen(Beginn(position)) &&
           user.GetTermineObjekt()->IstFrei(position, teile);
}

bool IstVeranstaltung(TerminArt art) {
    return art >= TerminArt::ErsteVeranstaltung && art <= TerminArt::LetzteVeranstaltung;
}

bool IstDasselbeSpiel(const SDatumseintrag& a, const SDatumseintrag& b) {
    return a.m_iHeimTeamId == b.m_iHeimTeamId && a.m_iGastTeamId == b.m_iGastTeamId && a.m_iSpielArt == b.m_iSpielArt &&
           a.m_iWettbewerbId == b.m_iWettbewerbId && a.m_Datum - b.m_Datum == 0;
}

void SageFreundschaftsspielAb(CUser& user, int pokalId, const CDatum& datum) {
    CTeam* team = user.GetProfis();
    std::vector<SSpielTermin> spiele;
    if (team) team->GetTermine(spiele);
    const auto spiel = std::ranges::find_if(
        spiele, [&](const SSpielTermin& s) { return s.m_Datum - datum == 0 && s.m_eArt == SpielTyp::Freundschaft; });
    const CTeam* gegner = spiel == spiele.end()
                              ? nullptr
                              : Finde<CTeam>(spiel->m_iHeimId == team->GetId() ? spiel->m_iGastId : spiel->m_iHeimId);
    if (!gegner) return;
    const int absender = GeschaeftsfuehrerVon(user.GetVereinObjekt());
    user.AddEMail("EMAIL_FREUNDSCHAFTSSPIEL_ABSAGEN", absender, 0)
        ->Wettbewerb(pokalId)
        .Datum(datum)
        .AddParameter(EMailParameterTyp::Gegner, gegner->GetVereinId())
        .Name(absender);
    if (auto* teile = user.GetVereinsbestandteile())
        teile->StorniereSpieltagseintrag(datum.GetJulianisch(), SpielTyp::Freundschaft, gegner->GetId());
    team->StorniereFreundschaftsspiel(datum);
}

} // namespace

CDatum CUser::BucheVeranstaltung(const CDatum& datum, TerminArt art) {
    if (!IstVeranstaltung(art) || !GetTermineObjekt()) return datum;
    const bool tagesteil = datum.GetOrdnung() <= 2;
    const STerminPosition position{datum, tagesteil ? datum.GetOrdnung() : 0};
    const CDatum beginn = tagesteil ? Beginn(position) : datum;
    // A taken slot keeps its appointment, and the front end gets its own date back: nothing was booked. Nor is an
    // hour that no day has, or a year beyond the calendar's last: the event would set the game's clock to that
    // hour when it ran, or never come.
    if (!KannTerminKommen(beginn) || !GetTermineObjekt()->IstFrei(position, GetKalenderKategorie(art))) return datum;
    GetTermineObjekt()->BucheTermin(position, art, -1, Plane<CEreignisVeranstaltungen>(beginn, art, GetId()));
    MarkChanged();
    return beginn;
}

void CUser::BucheSpielbeobachtung(const SDatumseintrag& auftrag) {
    if (GetTermineObjekt() && auftrag.m_u8Status == SDatumseintrag::kPersoenlich) {
        // He cannot watch the match himself on a day he has booked already.
        if (!GetTermineObjekt()->IstFrei({auftrag.m_Datum}, GetKalenderKategorie(TerminArt::Spielbeobachtung))) return;
        GetTermineObjekt()->BucheTermin({auftrag.m_Datum}, TerminArt::Spielbeobachtung, auftrag.m_iWettbewerbId);
    }
    Haenge(m_vTerminEintraege, auftrag);
}

bool CUser::BucheAutogrammstunde(const STerminPosition& position) {
    if (!IstFrei(*this, position)) return false;
    GetTermineObjekt()->BucheTermin(position, TerminArt::Autogrammstunde, GetId(),
                                    Plane<CEreignisAutogrammstunde>(Beginn(position), GetId()));
    return true;
}

bool CUser::BucheVerbandstermin() {
    const STerminPosition position{*GetLogik()->GetDatum3()};
    if (position.datum.GetJulianisch() == 0 || !IstFrei(*this, position, 3)) return false;
    GetTermineObjekt()->BucheTermin(position, TerminArt::Ganztags, GetId());
    return true;
}

std::int32_t CUser::BucheGeschaeftsfuehrerTermin(const STerminPosition& position) {
    if (m_bVertragZugesagt) return 2;
    if (!GetVereinObjekt() || !IstFrei(*this, position)) return 3;
    GetTermineObjekt()->BucheTermin(position, TerminArt::Vertragsgespraech,
                                    GetVereinObjekt()->GetAngestellterId(AufgabenTyp::Geschaeftsfuehrer),
                                    Plane<CEreignisTermin>(Beginn(position), TerminArt::Vertragsgespraech, GetId()));
    return 1;
}

void CUser::StarteStadionnamenVerkauf() {
    // The board sells the name only on the terms it states when asked, once a season: a command that never asked
    // is held to them all the same.
    if (PruefeStadionnamensrechte() != 0) return;
    m_bEinmalbefehl = true;
    PlaneEreignis<CEreignisStadionnameVerkauf>((Heute() + (8 - Heute().GetWochentag())).MitOrdnung(8), GetId());
    MarkChanged();
}

void CUser::TragePokalspieleEin(std::int32_t pokalId) {
    const CPokal* pokal = Finde<CPokal>(pokalId);
    CTermine* termine = GetTermineObjekt();
    if (!pokal || !termine || !GetProfis()) return;
    std::vector<CDatum> tage;
    if (pokal->IstGruppenphase()) {
        std::vector<SSpielTermin> spiele;
        pokal->ErstelleTermine(GetProfis()->GetId(), spiele, &tage);
    } else {
        for (int i = 0; i < pokal->GetAnzahlTermine() && Anzahl(tage) < (pokal->IstHinUndRueckspiel() ? 2 : 1); ++i) {
            if (pokal->GetTermin(i) > Heute()) tage.push_back(pokal->GetTermin(i));
        }
    }
    for (const CDatum& tag : tage) {
        RaeumeTagFuerPokalspiel(pokalId, tag);
        for (int teil = 0; teil < 3; ++teil) termine->StreicheTermin({tag, teil});
        termine->BucheTermin({tag}, TerminArt::Pokalspiel, pokalId);
    }
}

void CUser::RaeumeTagFuerPokalspiel(std::int32_t pokalId, const CDatum& datum) {
    MarkChanged();
    for (int teil = 0; GetTermineObjekt() && teil < 3; ++teil) {
        const STermin* termin = GetTermineObjekt()->FindTermin(datum, teil);
        if (!termin) continue;
        if (termin->m_iArt == TerminArt::Freundschaftsspiel) return SageFreundschaftsspielAb(*this, pokalId, datum);
        if (termin->m_iArt == TerminArt::Spielbeobachtung) {
            const int absender = GeschaeftsfuehrerVon(GetVereinObjekt());
            AddEMail("EMAIL_SPIELBEOBACHTUNG_ABSAGEN", absender, 0)->Wettbewerb(pokalId).Datum(datum).Name(absender);
            StreicheEigeneBeobachtung(m_vTerminEintraege, datum);
            return;
        }
        if (termin->m_iArt == TerminArt::Pruefungsvorbereitung)
            GetTermineObjekt()->StreicheTermin({datum, teil});
        else
            VerschiebeTerminWegenPokal(pokalId, datum, teil, termin->m_iArt, true);
    }
}

bool CUser::VerschiebeTerminWegenPokal(std::int32_t pokalId, const CDatum& datum, std::int32_t teil, TerminArt art,
                                       bool aufAbend) {
    CTermine* termine = GetTermineObjekt();
    const STermin* termin = termine ? termine->FindTermin(datum, teil) : nullptr;
    bool absagbar = false;
    if (!termin) return false;
    if (!termine->IstVeraenderbar(*termin, &absagbar)) return absagbar && termine->LoescheEintrag({datum, teil});
    for (int tage = 1; tage <= 366; ++tage) {
        if (!termine->VerschiebeTermin(datum, teil, datum + tage, aufAbend ? STerminPosition::kAbend : teil)) continue;
        const int absender = GeschaeftsfuehrerVon(GetVereinObjekt());
        AddEMail("EMAIL_TERMINVERSCHIEBUNG", absender, 0)
            ->Wettbewerb(pokalId)
            .AddParameter(EMailParameterTyp::Termin, Zahl(art))
            .Datum(datum)
            .Datum(datum + tage)
            .Name(absender);
        return true;
    }
    return false;
}

bool CUser::IstErsterWochentermin(const CDatum& datum) const {
    const CDatum montag = NaechsterMontag() - 7;
    for (int i = 0; GetTermineObjekt() && i < 21; ++i) {
        const STermin* termin = GetTermineObjekt()->FindTermin(montag + i / 3, i % 3);
        if (termin && IstVeranstaltung(termin->m_iArt)) return datum == Beginn({montag + i / 3, i % 3});
    }
    return false;
}

SDatumseintrag* CUser::FindeEintragZuEreignis(const CSpielbericht* spiel) {
    const SDatumseintrag gesucht{spiel->GetTeam1Id(), spiel->GetTeam2Id(), Zahl(spiel->GetArt()),
                                 CDatum::AusJulianisch(spiel->GetDatum()), spiel->GetWettbewerbId()};
    const auto auftrag =
        std::ranges::find_if(m_vTerminEintraege, [&](const SDatumseintrag& e) { return IstDasselbeSpiel(e, gesucht); });
    return auftrag == m_vTerminEintraege.end() ? nullptr : &*auftrag;
}

int CUser::PruefeEintragStatus(const SDatumseintrag& spiel) const {
    int status = 0;
    for (const SDatumseintrag& auftrag : m_vTerminEintraege) {
        if (!IstDasselbeSpiel(auftrag, spiel)) continue;
        if (auftrag.m_u8Status == SDatumseintrag::kPersoenlich) return 2;
        status = GetVereinObjekt() && GetVereinObjekt()->FindAngestellter(AufgabenTyp::Spielerbeobachter);
    }
    return status;
}

std::vector<SDatumseintrag> CUser::GetVergangeneEintraege() const {
    std::vector<SDatumseintrag> liste = m_vTerminEintraege;
    std::erase_if(liste, [](const SDatumseintrag& e) { return e.m_Datum - Heute() >= 0 || e.m_iSpielId != -1; });
    return liste;
}

std::vector<SDatumseintrag> CUser::GetKommendeEintraege() const {
    std::vector<SDatumseintrag> liste = m_vTerminEintraege;
    std::erase_if(liste, [](const SDatumseintrag& e) { return e.m_Datum - Heute() < 0 || e.m_iSpielId != -1; });
    std::ranges::stable_sort(liste, {}, &SDatumseintrag::m_Datum);
    return liste;
}

bool CUser::IstVereinsflagAus() const {
    const CVerein* verein = GetVereinObjekt();
    const CFans* fans = verein ? Konkret(verein->GetFans()) : nullptr;
    return fans && !fans->GetFanclubTreffen();
}

bool CUser::BucheFanclubTreffen(const STerminPosition& position) {
    CVerein* verein = GetVereinObjekt();
    if (!verein || !IstVereinsflagAus() || !IstFrei(*this, position)) return false;
    GetTermineObjekt()->BucheTermin(position, TerminArt::Fanclubtreffen, GetId(),
                                    Plane<CEreignisFanClubTreffen>(Beginn(position), verein->GetId()));
    Konkret(verein->GetFans())->SetFanclubTreffen(true);
    return true;
}

bool CUser::PruefeVereinsinteresse(std::int32_t vereinId) {
    for (const CUser* anderer : AlleUser()) {
        if (anderer == this) continue;
        const CTrainerVertrag* vertrag = anderer->GetZugesagterVertrag();
        const CTeam* team = vertrag ? vertrag->GetTeamObjekt() : nullptr;
        if (team && team->GetVereinId() == vereinId) return false;
        // Another manager who is already booked to talk to that club keeps it.
        const bool verhandelt =
            anderer->m_Ereignisse.FindeVonTyp<CEreignisVereinsVerhandlung>(
                [&](const CEreignisVereinsVerhandlung& e) { return e.GetVereinId() == vereinId; }) != nullptr;
        if (verhandelt) return false;
    }
    const int r = Zufall(101);
    const CVerein* verein = Finde<CVerein>(vereinId);
    CTeam* anbieter = verein ? Finde<CTeam>(verein->GetProfisId()) : nullptr;
    const int chance =
        GetProfis() && anbieter ? ZuInt(CEreignisVereinsangebot::BerechneAngebotschance(GetProfis(), anbieter)) : 0;
    if (r > chance) {
        Haenge(m_viAblehnendeVereine, vereinId);
        return false;
    }
    return true;
}

std::int32_t CUser::BucheVereinsverhandlung(const STerminPosition& position, std::int32_t vereinId, bool sofort) {
    // The club is named by its ID, under which the talk is booked and another manager's booking is found.
    if (m_bRausschmissLaeuft || !PerId<CVerein>(vereinId)) return 0;
    std::uint8_t ueberKlausel = 0;
    if (!DarfSichBewerben(vereinId, ueberKlausel)) return 0;
    // The slot is looked at before the club is asked: a talk that cannot be held asks nobody, so it neither draws
    // the club's answer nor leaves the club as one that refused him.
    if (!IstFrei(*this, position)) return 2;
    if (!PruefeVereinsinteresse(vereinId)) return 1;
    if (!sofort) ueberKlausel = 0;
    GetTermineObjekt()->BucheTermin(
        position, TerminArt::Vereinsverhandlung, vereinId,
        Plane<CEreignisVereinsVerhandlung>(Beginn(position), GetId(), vereinId, ueberKlausel != 0));
    return 3;
}

std::int32_t CUser::BucheSponsorentermin(std::int32_t vertragId, const STerminPosition& position, std::int32_t wert) {
    const CTeam* team = GetProfis();
    std::int32_t ergebnis = 1;
    const IWerbevertrag* vertrag = nullptr;
    if (team)
        for (const IWerbevertrag* v :
             {team->GetHauptsponsorVertrag(), team->GetNebensponsorVertrag1(), team->GetNebensponsorVertrag2()})
            if (v && v->GetId() == vertragId) vertrag = v;
    if (!vertrag) ergebnis = 2;
    // The sponsor has had his appointment once he was visited or paid a bonus this season; a fee that he was asked
    // for counts too, or the same fee could be asked for again and again.
    else if (vertrag->HatSaisonaktion() || vertrag->IstTerminGehalten())
        ergebnis = 3;
    // Nor is a second one booked while the first waits for its day: each would ask him for the fee.
    else if (std::ranges::any_of(
                 m_Ereignisse.GetEreignisseVonTyp(EreignisTyp::SponsorenTermin), [&](const CEreignis* termin) {
                     return static_cast<const CEreignisSponsorenTermin*>(termin)->GetVertragId() == vertragId;
                 }))
        ergebnis = 3;
    else if (!IstFrei(*this, position))
        ergebnis = 4;
    else
        GetTermineObjekt()->BucheTermin(position, TerminArt::Sponsorentermin, vertragId,
                                        Plane<CEreignisSponsorenTermin>(Beginn(position), GetId(), vertragId,
                                                                        static_cast<SponsorenterminArt>(wert)));
    SendeInEinerStunde(Signal::SponsorenterminGebucht, GetId(), static_cast<std::uint32_t>(ergebnis));
    return ergebnis;
}

std::int32_t CUser::BucheProbetraining(std::int32_t spielerId) {
    // He invites a player by his ID: a number that the registry takes for a place among the players invites nobody.
    CSpieler* spieler = PerId<CSpieler>(spielerId);
    CTeam* team = GetProfis();
    if (!spieler || !team) return 0;
    const CTeam* seines = spieler->GetTeamObjekt();
    const CVerein* verein = seines ? seines->GetVereinObjekt() : nullptr;
    const int manager = verein && !verein->IstComputer() ? verein->GetUserId() : -1;
    CDatum datum = Heute();
    while (datum.GetWochentagIndex() != 2) datum = datum + 1;
    // The player answers on the coming Wednesday at the hour of the invitation: a day's step starts at midnight.
    datum = datum.MitOrdnung(Heute().GetOrdnung());
    // He is invited, not yet at a trial: that waits for his and his club's consent.
    team->AddEingeladenerSpieler(spielerId);
    AddEreignis(std::make_unique<CEreignisProbetrainingSpielerZustimmung>(datum, GetId(), spielerId, manager));
    return 0;
}

std::int32_t CUser::BucheEinzelgespraech(std::int32_t spielerId, const CDatum& datum) {
    // He talks to the players whom he lines up, named by their IDs, which the talk is booked under.
    CSpieler* spieler = PerId<CSpieler>(spielerId);
    // Nor on an hour that no day has, or in a year beyond the calendar's last: the talk would set the game's clock to
    // that hour, or never come while the player waited for it.
    if (!spieler || !IstSeinSpieler(*this, *spieler) || spieler->EinzelgespraechMitUser() || !GetTermineObjekt() ||
        !KannTerminKommen(datum))
        return 0;
    const int stunde = datum.GetOrdnung();
    const STerminPosition position{datum, stunde == 13 ? 1 : stunde == 18 ? 2 : 0};
    if (!GetTermineObjekt()->IstFrei(position, 1)) return 0;
    GetTermineObjekt()->BucheTermin(position, TerminArt::Einzelgespraech, spielerId,
                                    Plane<CEreignisEinzelgespraechMitSpieler>(datum, GetId(), spielerId));
    spieler->SetEinzelgespraechMitUser(true);
    return 1;
}
