/*
 * Works out what a competition pays its clubs, books the money and writes to human managers about
 * it. Premiums go through ZahlePraemie and television money through ZahleFernsehgeld; both book
 * with BuchePraemie, which also keeps the totals per team, and then send a mail. Amounts come from
 * tables by country and round, from a split of the country's television pot, or from the appeal of
 * a home match. Several methods read the round counter, so their result depends on whether the
 * caller has already moved it on.
 */
#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "cups/PokalHilfen.h"
#include "economy/Vereinskapital.h"
#include "game/Buchungen.h"
#include "manager/User.h"
#include "world/Verband.h"

using namespace NPokal;

namespace {

/// The shares of a country's TV money by last season's place, when two to five of its clubs take part.
constexpr float FERNSEHANTEILE[4][6] = {
    {0.6f, 0.4f, 1, 1, 1, 1},
    {0.45f, 0.35f, 0.2f, 1, 1, 1},
    {0.4f, 0.3f, 0.15f, 0.15f, 1, 1},
    {0.3f, 0.25f, 0.15f, 0.15f, 0.15f, 0.15f},
};

const char* MailSchluessel(GeldMail art) {
    switch (art) {
    case GeldMail::NaechsteRunde: return "EMAIL_NAECHSTE_POKALRUNDE_ERREICHT";
    case GeldMail::Ausgeschieden: return "EMAIL_POKALAUSSCHIED";
    case GeldMail::CLVorrunde: return "EMAIL_CL_QUALIFIKATION_VORRUNDE";
    case GeldMail::CLPunktpraemie: return "EMAIL_CL_GRUPPENRUNDE_PUNKTPRAEMIE";
    case GeldMail::Achtelfinale: return "EMAIL_CL_ACHTELFINALE";
    case GeldMail::Viertelfinale: return "EMAIL_CL_VIERTELFINALE";
    case GeldMail::Halbfinale: return "EMAIL_CL_HALBFINALE";
    case GeldMail::Finale: return "EMAIL_CL_FINALE";
    case GeldMail::CLFernsehgeld: return "EMAIL_CL_TV_GELDER";
    case GeldMail::Fernsehgeld: return "EMAIL_TVGELDER_POKAL";
    }
    return nullptr;
}

int Fernsehtopf(const CTeam* team) {
    const CLand* land = LandVon(team);
    return CPokal::GetFernsehgeldBasis(land ? land->GetTyp() : LaenderTyp::Keines);
}

/// The place of the team's country in the five-year ranking, at most 7; -1 when it is not ranked.
int Laenderrang(const CTeam* team, const std::vector<CLand*>& laender) {
    const auto land = std::find(laender.begin(), laender.end(), LandVon(team));
    // The cap at 7 keeps 8 minus the rank at 1 or more, so a club from a low-ranked country still
    // counts in Einschaltwert.
    return land == laender.end() ? -1 : std::min(7, static_cast<int>(land - laender.begin()));
}

/// Rich clubs from strong countries draw the largest audience.
int Einschaltwert(const CTeam* heim, const CTeam* gast) {
    // Both teams need a club. With rank 0 at home, rank 2 away and a FinanzStufe of 10 on each
    // side, (6 * 10 + 8 * 10) / 30 + 1 gives 5, the country factor (15 - 0 - 2) / 5 + 1 gives 3,
    // and the value is 15.
    const std::vector<CLand*> laender = LaenderNachRang();
    const int rangHeim = Laenderrang(heim, laender);
    const int rangGast = Laenderrang(gast, laender);
    const int vereine =
        ((8 - rangGast) * VereinVon(gast)->FinanzStufe() + (8 - rangHeim) * VereinVon(heim)->FinanzStufe()) / 30 + 1;
    return vereine * ((15 - rangHeim - rangGast) / 5 + 1);
}

} // namespace

int CPokal::PraemieAus(std::initializer_list<int> tabelle, int runde, int letzteRunde) {
    return runde >= 0 && runde <= letzteRunde && runde < std::ssize(tabelle) ? tabelle.begin()[runde] : 0;
}

int CPokal::GetRundenpraemieTabelle(const ILand* land, int runde) {
    // The shift reaches at most 6250 << 5 = 200,000; a later round or a missing country pays
    // nothing.
    if (!land || runde < 0 || runde > 5) return 0;
    using enum LaenderTyp;
    const LaenderTyp typ = land->GetTyp();
    const bool reich = IstEinsVon(typ, ARG, BRA, POR, NED, BEL, TUR, GRE);
    // The richer group takes precedence in the division below. For round 3 the three groups get
    // 50,000, 25,000 and 12,500.
    const bool mittel = (land->GetKontinent() == Kontinent::Europa || IstEinsVon(typ, USA, JPN)) &&
                        !IstEinsVon(typ, FAI, AND, LUX, LIE, SMR);
    // Each round doubles the premium.
    return (6250 << runde) / (reich ? 1 : mittel ? 2 : 4);
}

int CPokal::GetRundenpraemieNachLand(int runde) const {
    return runde < m_u8AnzahlRunden ? GetRundenpraemieTabelle(GetLand(), runde) : 0;
}

int CPokal::GetRundenpraemie(int runde) const { return GetMapWert(m_mapRundenpraemie, runde, 0); }

int CPokal::GetFernsehgeld(int teamId) const { return GetMapWert(m_mapFernsehgeld, teamId, 0); }

// Spieltag empties this map and the one for television money, so both tell only what has been
// booked since the last matchday began.
int CPokal::GetPraemien(int teamId) const { return GetMapWert(m_mapPraemien, teamId, 0); }

void CPokal::SetzeRundenpraemien(std::initializer_list<int> praemien) {
    m_mapRundenpraemie.clear();
    int runde = 0;
    for (const int praemie : praemien) m_mapRundenpraemie[runde++] = praemie;
}

int CPokal::GetFernsehgeldBasis(LaenderTyp land) {
    using enum LaenderTyp;
    if (land == GER) return 25000000;
    if (land == ENG) return 20000000;
    if (IstEinsVon(land, ITA, ESP)) return 17500000;
    if (land == FRA) return 10000000;
    if (IstEinsVon(land, NED, TUR, GRE)) return 6000000;
    return IstEinsVon(land, POR, CZE, RUS, UKR, SCO) ? 2500000 : 1000000;
}

// Splits the country's pot by last season's place. A lone club, or each of more than five, gets
// the whole pot. With three English clubs, the one with place 1 takes 0.35 of 20,000,000, about
// 7,000,000.
int CPokal::GetFernsehgeldAnteil(CTeam* team) const {
    if (!team) return 0;
    int landsleute = 0;
    for (const CTeam* anderes : FindeTeams(m_vTeilnehmer)) landsleute += anderes->GetLandId() == team->GetLandId();
    if (landsleute < 2 || landsleute > 5) return Fernsehtopf(team);
    return Mal(Fernsehtopf(team), FERNSEHANTEILE[landsleute - 2][std::min<int>(team->GetPlatzVorsaison(), 5)]);
}

int CPokal::GetTVGewicht(int teamId, bool nachSpieltagen) const {
    if (nachSpieltagen) {
        CTeam* const team = FindeTeam(teamId);
        return team ? ErwarteteSpielePokal(team, const_cast<CPokal*>(this)) : 0;
    }
    // Rounds 3 and 4 have fixed weights and are tested first. Then the stored winner and
    // runner-up, which KroeneSieger overwrites at the end of an edition, count 17. The rest follow
    // the formula, so round 1 gives 6 and round 2 gives 8.
    const int runde = GetAusscheidungsrunde(teamId);
    if (runde == 3) return 6;
    if (runde == 4) return 12;
    return IstEinsVon(teamId, m_iTitelverteidiger, m_iVorjahresfinalist) ? 17 : 2 * runde + 4;
}

// Divides the pot by the summed weights of the country's entries and multiplies by the team's own.
// With 25,000,000 and weights of 17, 12 and 6, one unit is 714,285 and the first club gets
// 12,142,845.
int CPokal::BerechneTVAnteil(CTeam* team, bool nachSpieltagen) const {
    if (!team) return 0;
    int summe = 0;
    for (const auto& teilnahme : m_vTeilnahmen) {
        const CTeam* anderes = FindeTeam(teilnahme.first);
        if (anderes && anderes->GetLandId() == team->GetLandId())
            summe += GetTVGewicht(teilnahme.first, nachSpieltagen);
    }
    // Dividing first keeps the result within the pot for a team that is among the entries; the
    // remainder is dropped. A sum of 0 must be caught, as it is the divisor.
    return summe == 0 ? 0 : Fernsehtopf(team) / summe * GetTVGewicht(team->GetId(), nachSpieltagen);
}

void CPokal::BuchePraemie(GFTKategorie kategorie, CTeam* team, int betrag) {
    if (!team) return;
    // A team without a club is still entered in the totals below, but no money moves.
    if (CVerein* verein = VereinVon(team)) BucheVereinsgeld(verein, kategorie, m_iId, betrag);
    if (IstEinsVon(kategorie, GFTKategorie::GFT_SPIELPRAEMIEN_NAT_POKAL, GFTKategorie::GFT_SPIELPRAEMIEN_INT_POKAL))
        m_mapPraemien[team->GetId()] += betrag;
    if (kategorie == GFTKategorie::GFT_FERNSEHGELDER_INT_POKALE) m_mapFernsehgeld[team->GetId()] += betrag;
    MarkChanged();
}

GFTKategorie CPokal::GetPraemienKategorie() const {
    return GetRegion() == PokalRegion::National ? GFTKategorie::GFT_SPIELPRAEMIEN_NAT_POKAL
                                                : GFTKategorie::GFT_SPIELPRAEMIEN_INT_POKAL;
}

// A null team passes through booking and mail without effect, so callers can hand on the result of
// FindeTeam unchecked. This form writes in the president's name, the one with a text key in that
// of the Geschaeftsfuehrer.
void CPokal::ZahlePraemie(CTeam* team, int betrag, GeldMail art) {
    BuchePraemie(GetPraemienKategorie(), team, betrag);
    SendeGeldMail(team, betrag, art);
}

void CPokal::ZahlePraemie(CTeam* team, int betrag, const char* schluessel) {
    BuchePraemie(GetPraemienKategorie(), team, betrag);
    SendePraemienMail(team, betrag, schluessel);
}

void CPokal::ZahleAntrittspraemie(const Teams& teams, int betrag) {
    for (CTeam* team : teams) ZahlePraemie(team, betrag, MAIL_ANTRITT);
}

void CPokal::ZahleFinalpraemien(const CSpielbericht* finale, int sieger, int zweiter) {
    // WeiterId and AusgeschiedenId settle a level final in favour of the home side, so a missing
    // winner does not cancel the premiums.
    ZahlePraemie(FindeTeam(WeiterId(finale)), sieger, MAIL_SIEG);
    ZahlePraemie(FindeTeam(AusgeschiedenId(finale)), zweiter, MAIL_ZWEITER);
}

// Expects the counter to stand on the next round already, hence the minus 1. While m_bRueckspiel
// is set and the edition goes on, the tie is still open and nothing is paid.
void CPokal::ZahleRundenpraemien(const Spiele& spiele) {
    const int praemie = GetRundenpraemieNachLand(m_u8AktuelleRunde - 1);
    for (const CSpielbericht* spiel : spiele) {
        if (IstBeendet())
            ZahlePraemie(FindeTeam(spiel->GetSiegerId()), praemie, MAIL_SIEG);
        else if (!m_bRueckspiel)
            ZahlePraemie(FindeTeam(spiel->GetSiegerId()), praemie, GetRundenMailArt());
    }
}

// Amount and mail follow the counter as it stands. RueckeInKoRundeVor calls this before moving it
// on when ties have two legs, and afterwards when they have one match.
void CPokal::ZahleSiegpraemien(const Spiele& spiele) {
    if (!IstAllgemeinerPokal()) return;
    const int praemie = GetRundenpraemieTabelle(GetLand(), m_u8AktuelleRunde);
    for (const CSpielbericht* spiel : spiele)
        ZahlePraemie(FindeTeam(spiel->GetSiegerId()), praemie, GetRundenMailArt());
}

void CPokal::ZahleFernsehgeld(GFTKategorie kategorie, CTeam* team, int betrag, GeldMail art) {
    // Rounded once here, so that the booked sum and the sum in the mail agree.
    const int gerundet = static_cast<int>(RundeBetragSignifikant(betrag));
    BuchePraemie(kategorie, team, gerundet);
    SendeGeldMail(team, gerundet, art);
}

// Pays only clubs with a human manager whose next match is at home. With an Einschaltwert of 15, a
// grundbetrag of 100,000 and a teiler of 2 the sum is 750,000; in a country of LigaKlasse 2 about
// 300,000 of it remains before rounding.
void CPokal::ZahleHeimspielFernsehgeld(GFTKategorie kategorie, int grundbetrag, double teiler) {
    constexpr float ANTEIL_KLEINER_LAENDER[] = {0.2f, 0.4f, 0.7f};
    for (CTeam* team : FindeTeams(m_vTeilnehmer)) {
        if (!UserVon(team)) continue;
        Spielort wo = Spielort::Unbekannt;
        const CTeam* gegner = FindeTeam(GetNaechsterGegner(team->GetId(), &wo, nullptr, nullptr, nullptr));
        if (!VereinVon(gegner) || wo != Spielort::Heim) continue;
        int betrag = ZuInt(Einschaltwert(team, gegner) * grundbetrag / teiler);
        const int klasse = LandVon(team) ? LandVon(team)->GetLigaKlasse() : 0;
        if (klasse >= 1 && klasse <= 3) betrag = Mal(betrag, ANTEIL_KLEINER_LAENDER[klasse - 1]);
        ZahleFernsehgeld(kategorie, team, betrag, GeldMail::Fernsehgeld);
    }
}

// Counts the rounds still to play, including the one the counter stands on: with 6 rounds, counter
// 2 leaves 4 and names the Achtelfinale, counter 5 leaves 1 and names the Finale.
GeldMail CPokal::GetRundenMailArt() const {
    switch (m_u8AnzahlRunden - m_u8AktuelleRunde) {
    case 1: return GeldMail::Finale;
    case 2: return GeldMail::Halbfinale;
    case 3: return GeldMail::Viertelfinale;
    case 4: return GeldMail::Achtelfinale;
    default: return GeldMail::NaechsteRunde;
    }
}

void CPokal::SendeGeldMail(CTeam* team, int betrag, GeldMail art) const {
    CUser* const user = IstUserProfis(team) ? UserVon(team) : nullptr;
    const CLand* land = LandVon(team);
    const char* schluessel = MailSchluessel(art);
    // The payment methods book before they call this, so a missing piece here or below costs only
    // the mail.
    if (!user || !land || !schluessel) return;
    const CAngestellte* praesident = VereinVon(team)->FindAngestellter(AufgabenTyp::Praesident);
    const IVerband* verband = IstInternational() ? land->GetZweitverband() : land->GetVerband();
    if (!praesident || !verband) return;

    const bool wettbewerbZuletzt = IstEinsVon(art, GeldMail::CLPunktpraemie, GeldMail::CLFernsehgeld);
    CEMail& mail = user->AddEMail(schluessel, praesident->GetId(), 0)->Nachname(user->GetId());
    if (!wettbewerbZuletzt) mail.Wettbewerb(m_iId);
    mail.AddParameter(EMailParameterTyp::Verband, verband->GetId()).Betrag(betrag);
    if (wettbewerbZuletzt) mail.Wettbewerb(m_iId);
    mail.Name(praesident->GetId());
}

void CPokal::SendePraemienMail(CTeam* team, int betrag, const char* schluessel, bool mitUefaCup) const {
    CUser* const user = IstUserProfis(team) ? UserVon(team) : nullptr;
    const CAngestellte* absender = user ? VereinVon(team)->GetGeschaeftsfuehrer() : nullptr;
    if (!absender) return;
    CEMail& mail = user->AddEMail(schluessel, absender->GetId(), 0)->Wettbewerb(m_iId);
    if (mitUefaCup) {
        const CPokal* uefaCup = GetPokalByTyp(PokalTyp::UEFACup);
        mail.Wettbewerb(uefaCup ? uefaCup->GetId() : -1);
    }
    mail.Betrag(betrag).Name(absender->GetId());
}

void CPokal::SendePokalsiegMail(int teamId) const {
    const CTeam* team = FindeTeam(teamId);
    CUser* const user = UserVon(team);
    const IVerband* verband = user && LandVon(team) ? LandVon(team)->GetVerband() : nullptr;
    if (!verband || !verband->GetPraesident()) return;

    // The lot is drawn only for an international win and only after the checks above, so other
    // cases use up no random number. The short text gets no competition as a parameter.
    const bool kurz = IstInternational() && Zufall(2) == 1;
    const char* schluessel = kurz                 ? "EMAIL_INT_POKALSIEG"
                             : IstInternational() ? "EMAIL_GLUECKWUNSCH_INT_POKALSIEG"
                                                  : "EMAIL_GLUECKWUNSCH_NAT_POKAL";
    CEMail& mail = user->AddEMail(schluessel, verband->GetPraesidentId(), 0)->Nachname(user->GetId());
    if (!kurz) mail.Wettbewerb(m_iId);
    mail.Name(verband->GetPraesidentId()).AddParameter(EMailParameterTyp::Verband, verband->GetId());
}
