#include "events/Verpflichtung.h"

#include "clubs/Verein.h"
#include "contracts/Bewertung.h"
#include "contracts/TransferLogik.h"
#include "contracts/Transfermarkt.h"
#include "contracts/Verhandlung.h"
#include "events/Stichtage.h"
#include "game/Logik.h"
#include "people/Spieler.h"
#include "teams/Team.h"

namespace {

struct SGehaltsanteile {
    int unterAlter;
    float gehalt, punktpraemie, auflaufpraemie;
};
constexpr SGehaltsanteile kAnteile[] = {
    {22, 0.7f, 0.1f, 0.2f}, {28, 0.8f, 0.07f, 0.13f}, {33, 0.65f, 0.1f, 0.25f}, {INT32_MAX, 0.55f, 0.15f, 0.3f}};

/// The shortest contract, and the draws of a hundred from which it is one and two years longer.
struct SLaufzeit {
    int jahre, abEinsMehr, abZweiMehr;
};
/// Up to 23, up to 28 and up to 31 years; for a star, a regular and a reserve.
constexpr SLaufzeit kLaufzeiten[3][3] = {{{4, 20, 100}, {3, 60, 100}, {1, 15, 80}},
                                         {{4, 40, 100}, {2, 20, 60}, {1, 25, 85}},
                                         {{3, 30, 70}, {1, 20, 70}, {1, 40, 100}}};

int WuerfleJahre(int alter, int rolle) {
    const bool star = rolle <= KaderRolle::Topspieler;
    if (rolle < 0 || rolle > KaderRolle::Ergaenzungsspieler || (alter >= 35 && !star)) return 1;
    if (alter >= 32) return (star && alter < 35 ? 2 : 1) + Zufall(2);
    const SLaufzeit laufzeit = kLaufzeiten[alter <= 23 ? 0 : alter <= 28 ? 1 : 2][star ? 0 : rolle - 1];
    const int wurf = Zufall(100);
    return laufzeit.jahre + (wurf >= laufzeit.abEinsMehr) + (wurf >= laufzeit.abZweiMehr);
}

/// A premium holds 16 bits and is worked out in 32: one beyond them is paid at their most. Cut to 16 bits before its
/// third was taken, a star's premium wrapped round to a small one.
std::uint16_t Praemie(std::uint32_t wert, float anteil) {
    return Begrenzt<std::uint16_t>(Mal<std::uint32_t>(Mal<std::uint32_t>(wert, anteil), 0.33f));
}

} // namespace

bool OhneVerein(const CSpieler& spieler) { return spieler.GetTeamId() == -1; }

bool BietetNochImmer(const CTeam* team) {
    return team && team->GetKaderKlasse() == KaderKlasse::Vereinsteam && team->GetTeamTyp() == TeamTyp::Computer;
}

bool HaeltAbloese(NVerhandlung::CVerhandlung* verhandlung) {
    return verhandlung && verhandlung->GetZahlungsbedingungen()->abloese != 0;
}

void ErstelleComputerVertrag(CSpieler& spieler, SVertragsdaten& daten, std::uint32_t wert, CTeam& team) {
    const STransferanfrage* const anfrage = CTransferLogik::Instance()->GetBesteAnfrage(spieler.GetId());
    if (!anfrage) return;
    const int alter = spieler.GetAlter();
    const SGehaltsanteile anteile =
        *std::ranges::find_if(kAnteile, [alter](const SGehaltsanteile& a) { return alter < a.unterAlter; });
    daten.grundgehalt = Mal<std::uint32_t>(wert, anteile.gehalt);
    daten.punktPraemie = Praemie(wert, anteile.punktpraemie);
    daten.auflaufPraemie = Praemie(wert, anteile.auflaufpraemie);

    const int rolle = spieler.Kaderrolle(&team);
    const bool star = rolle <= KaderRolle::Topspieler;
    daten.datumBis = CDatum(CDatum::AusJulianisch(anfrage->m_u32Datum).GetJahr() + WuerfleJahre(alter, rolle), 6, 30)
                         .GetJulianisch();
    if (star && Prozentchance(100 - 3 * alter)) {
        const auto abloese = static_cast<double>(NVerhandlung::BerechneAbloese(rolle, &spieler, &team, 0));
        daten.fixeAbloese = ZuInt<std::uint32_t>(abloese * (85 + Zufall(26)) * 0.01);
    }
    if (team.GetLigaStufe() != 0) return;
    if (team.GetSaisonziel() <= SaisonzielTyp::Spitzengruppe && team.ErmittleTransferbedarf(&spieler, true) &&
        Prozentchance((45 - alter) * 2)) {
        daten.vertragsende = NVerhandlung::VertragsEnde::BeiAbstieg;
    }
    if (team.GetSaisonziel() <= SaisonzielTyp::Meisterschaft && star && Prozentchance((40 - alter) * 2)) {
        daten.vertragsende = NVerhandlung::VertragsEnde::OhneEuropapokal;
    }
}

const STransferanfrage* WaehleAnfrage(std::int32_t spielerId) {
    const auto& alle = CTransferLogik::Instance()->GetAnfragen();
    const auto it = alle.find(spielerId);
    if (it == alle.end()) return nullptr;
    for (const STransferanfrage& anfrage : it->second) {
        if (HaeltAbloese(NVerhandlung::FindVerhandlung(spielerId, anfrage.m_iTeamId))) return &anfrage;
    }
    return CTransferLogik::Instance()->GetBesteAnfrage(spielerId);
}

void UebernimmVereinbarung(NVerhandlung::CVerhandlung& gespraech, const CSpieler& spieler, CVerein* kaeufer,
                           STransferanfrage& anfrage, SVertragsdaten& daten) {
    const NVerhandlung::SZahlungsbedingungen& zahlung = *gespraech.GetZahlungsbedingungen();
    // A manager who let the request stand settled no fee, and his player goes at the price that was bid for him, not
    // for nothing; only a contract with fewer days left than a request asks a fee for lets him go free.
    const CSpielerVertrag* const vertrag = spieler.GetHauptvertragObjekt();
    if (HaeltAbloese(&gespraech) || (vertrag && vertrag->TageBisDatum(false) < kTageBisAbloesefrei))
        anfrage.m_u32Betrag = zahlung.abloese;
    daten.nachzahlung = static_cast<std::uint32_t>(std::max(static_cast<std::int32_t>(zahlung.nachzahlung), 0));
    daten.abloesezusatz = std::max<std::int8_t>(zahlung.GetProzente(), 0);
    daten.abloeseraten = zahlung.GetRaten();
    VereinbareRaten(kaeufer, spieler, zahlung.abloese, zahlung.GetRaten());
}

std::uint32_t Angebotswert(const CSpieler& spieler, const CTeam& team, const STransferanfrage& anfrage) {
    return static_cast<std::uint32_t>(NVerhandlung::BerechneAngebotswert(
        anfrage.m_iKaderRolle, &team, &spieler, CTransferLogik::Instance()->GetAnzahlAnfragen(spieler.GetId()) - 1));
}

CSpielerVertrag* VerpflichteFuerComputer(CSpieler& spieler, CTeam& team, const STransferanfrage& anfrage,
                                         SVertragsdaten daten, std::optional<std::uint32_t> wert) {
    // A player of no club, released since the bid, is free, and joins for nothing, now or later.
    const bool frei = OhneVerein(spieler);
    if (frei) daten.hauptzahlung = daten.nachzahlung = 0;
    // The transfer is booked and the player taken off the list before the buyer makes up his terms: a listed
    // player's release fee is worked out as that of a player no longer for sale.
    if (anfrage.m_bAbloese && !frei && spieler.GetTeamId() != team.GetId()) {
        VollzieheSpielerwechsel(spieler.GetId(), spieler.GetTeamId(), team.GetId(),
                                Begrenzt<std::int32_t>(anfrage.m_u32Betrag), WechselArt::Transfer, Heute());
        GetLogik()->Transfermarkt().RemoveSpielerCommand(spieler.GetId(), true);
    }
    CSpielerVertrag* const vertrag = CSpielerVertrag::Create();
    daten.abschlussdatum = Heute().GetJulianisch();
    daten.spielerId = spieler.GetId();
    daten.teamId = team.GetId();
    daten.vertragsende = NVerhandlung::VertragsEnde::Regulaer;
    ErstelleComputerVertrag(spieler, daten, wert ? *wert : Angebotswert(spieler, team, anfrage), team);
    vertrag->SetVertragsdaten(daten, spieler.GetVereinId());
    spieler.SetVertragNachfolgeId(vertrag->GetId());
    vertrag->SetDatumAb(anfrage.m_u32Datum);
    vertrag->SetDatumBis(daten.datumBis);
    return vertrag;
}

void VereinbareRaten(CVerein* kaeufer, const CSpieler& spieler, std::uint32_t abloese, int raten) {
    // The transfer itself books the first part; a fee in one part leaves nothing owing, and a record of none still
    // due would be paid once more at the season start. A player of no club owes no club anything.
    if (!kaeufer || raten < 2 || OhneVerein(spieler)) return;
    kaeufer->AddRatenzahlung({spieler.GetId(), spieler.GetVereinId(),
                              static_cast<std::int32_t>(abloese / static_cast<std::uint32_t>(raten)),
                              static_cast<std::uint8_t>(raten - 1)});
}
