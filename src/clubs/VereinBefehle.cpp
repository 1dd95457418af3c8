// What a manager does to his club: grounds, stadium, squads, money, staff tasks and scouts.

#include "spielkern/befehle/VereinBefehle.h"
#include "clubs/Fans.h"
#include "clubs/Hilfen.h"
#include "clubs/VereinsbestandteileUser.h"
#include "economy/Ausschreibung.h"
#include "economy/Boerse.h"
#include "economy/Vereinskapital.h"
#include "events/ScoutingEreignisse.h"
#include "game/Buchungen.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "stadium/Compound.h"
#include "stadium/Stadion.h"
#include "teams/Kader.h"
#include "world/Land.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace NVereine;

namespace {

using B = VereinBefehl;

/// How far ahead of today a match day's ticket prices may be ordered.
constexpr std::int32_t KARTENPREIS_TAGE_VORAUS = 366;

/// A facility's name from the start of the block. A name that does not end within its 512 bytes is refused.
std::optional<std::string> LiesAnlagenName(CBefehlsDaten daten) {
    const std::size_t laenge = std::min(daten.Groesse(), sizeof(SAnlagenName::m_acName));
    const auto* const anfang = reinterpret_cast<const char*>(daten.Daten());
    const void* const ende = laenge ? std::memchr(anfang, 0, laenge) : nullptr;
    if (!ende) return std::nullopt;
    return std::string(anfang, static_cast<const char*>(ende));
}

/// Builds the first stage of a facility and answers its instance name over the start of the block.
std::int32_t Baue(CCompound* gelaende, CBefehlsDaten daten) {
    const std::optional<std::string> name = LiesAnlagenName(daten);
    if (!gelaende || !name) return 0;
    std::string instanz;
    if (!gelaende->Build(name->c_str(), instanz, 0)) return 0;
    daten.Antworte(instanz.data(), instanz.size());
    return 1;
}

/// Moves a facility that the area holds; an unknown one changes nothing.
void Platziere(CCompound* gelaende, CBefehlsDaten daten) {
    const std::optional<std::string> name = LiesAnlagenName(daten);
    const auto matrix = daten.Lies<std::array<float, 16>>(sizeof(SAnlagenName));
    if (!gelaende || !name || !matrix) return;
    gelaende->Place(name->c_str(), matrix->data());
}

/// The number of a new loan or deposit: the one that the count of those held gives, or, while a running one or
/// `vergeben` holds it, the next number above that is free. A number finds its loan, so no two may share one; a
/// stadium loan never takes 0, which stands for none. None when every number is held.
template <class Satz>
std::optional<std::uint8_t> FreieNummer(const std::vector<Satz>& laufende, std::size_t gezaehlt, bool ohneNull,
                                        std::optional<std::uint8_t> vergeben = std::nullopt) {
    constexpr std::size_t kNummern = std::numeric_limits<std::uint8_t>::max() + 1;
    for (std::size_t schritt = 0; schritt < kNummern; ++schritt) {
        const auto nummer = static_cast<std::uint8_t>((gezaehlt + schritt) % kNummern);
        const bool belegt = (ohneNull && nummer == 0) || nummer == vergeben ||
                            std::ranges::any_of(laufende, [nummer](const Satz& s) { return s.m_u8Nummer == nummer; });
        if (!belegt) return nummer;
    }
    return std::nullopt;
}

/// Whether a loan for the new stadium is one that the banks offer its manager: the sum still to finance, repaid over
/// the offer's years in its monthly instalments. The front end's own field is not one of the terms.
bool IstAngebotenerStadionkredit(const CVerein& verein, const SKredit& kredit) {
    const CUser* const user = verein.GetUserObjekt();
    if (!user || user->GetVereinObjekt() != &verein) return false;
    std::vector<SKreditangebot> angebote;
    user->GetKreditangebote(angebote);
    return std::ranges::any_of(angebote, [&kredit](const SKreditangebot& angebot) {
        return kredit.m_fBetrag == angebot.m_fBetrag && kredit.m_fRate == angebot.m_fMonatsrate &&
               kredit.m_u8Monate == 12 * angebot.m_u8Jahre;
    });
}

/// What the club costs the buyer: the amount that his list of clubs for sale asks for it; none when the club is not on
/// his list.
std::optional<std::uint32_t> Kaufpreis(const CUser& kaeufer, std::int32_t vereinId) {
    std::vector<SKaufangebot> angebote;
    kaeufer.BerechneVereinsangebote(angebote);
    for (const SKaufangebot& angebot : angebote)
        if (angebot.m_iVereinId == vereinId) return angebot.m_u32Preis;
    return std::nullopt;
}

/// Whether the manager's order may send the player down to the amateur team: one who leaves the first team goes only
/// where the game's own check finds no reason against it (a full amateur squad, a first team that would run short,
/// its captain, a contract with it too new, a player too strong for the amateurs).
bool DarfZuDenAmateuren(const CVerein& verein, const CSpieler& spieler) {
    return spieler.GetTeamId() != verein.GetProfisId() || spieler.PruefeVersetzungZuAmateuren() == 0;
}

/// Whether new budgets only share out again what the board has granted, as the manager may: each within what the books
/// hold and none below nothing unless it stays as it stands (an overspent budget may be left so), and the six together
/// no more than they are now. The board sets the budgets at the season's start and raises them on request; a manager
/// who set them to sums of his own would spend money that it never granted.
bool TeiltBudgetsNeuAuf(const CVereinskapital& finanzen, const Budgets& neu) {
    std::int64_t bisher = 0;
    std::int64_t kuenftig = 0;
    for (std::size_t i = 0; i < neu.size(); ++i) {
        const std::int64_t alt = finanzen.GetBudget(static_cast<BudgetTyp>(i + 1));
        if (!CVereinskapital::BetragImRahmen(neu[i]) || (neu[i] < 0 && neu[i] != alt)) return false;
        bisher += alt;
        kuenftig += neu[i];
    }
    return kuenftig <= bisher;
}

/// A scout's speed, 1 (slowest) to 6; anything else stands for none.
std::int32_t Tempo(const CAngestellte& scout) {
    const std::int32_t tempo = scout.GetScoutKompetenzen().tempo & 0x0f;
    return tempo >= 1 && tempo <= 6 ? tempo : 0;
}

struct SDauer {
    std::int32_t tage = 0;
    std::uint8_t min = 0;
    std::uint8_t max = 0;
};

struct SSpanne {
    std::uint8_t min;
    std::uint8_t max;
};

// By the scout's speed, 1 to 6.
constexpr SSpanne SUCHE_INLAND[] = {{8, 10}, {7, 9}, {6, 8}, {5, 7}, {4, 6}, {3, 5}};
constexpr SSpanne SUCHE_AUSLAND[] = {{20, 24}, {18, 22}, {16, 20}, {14, 18}, {12, 16}, {11, 14}};
constexpr SSpanne BEOBACHTUNG[] = {{12, 16}, {10, 14}, {9, 12}, {8, 11}, {7, 10}, {6, 9}};
constexpr SSpanne INTENSIVBEOBACHTUNG[] = {{28, 35}, {24, 32}, {21, 29}, {18, 26}, {16, 23}, {14, 21}};
// A search over a region takes a multiple of these days.
constexpr std::int32_t REGION_TAGE[] = {14, 12, 10, 9, 8, 7};
constexpr std::int32_t REGION_MIN[] = {12, 10, 9, 8, 7, 6};
constexpr std::int32_t REGION_MAX[] = {16, 14, 12, 11, 10, 9};
// The multiple by region 0 to 15: the wider the region, the longer the journey.
constexpr std::int32_t REGION_FAKTOR[] = {0, 9, 8, 5, 9, 7, 5, 8, 4, 6, 3, 3, 3, 3, 7, 2};

SDauer Gezogen(const SSpanne* tabelle, std::int32_t tempo) {
    if (tempo == 0) return {};
    const SSpanne spanne = tabelle[tempo - 1];
    return {GetRandom()->RandRange(spanne.min, spanne.max), spanne.min, spanne.max};
}

SDauer Suchdauer(const CVerein& verein, const SSuchkriterien& suche, std::int32_t tempo) {
    if (suche.m_u32Region == 0) {
        const CLand* const land = Finde<CLand>(verein.GetLandId());
        const bool inland = land && Zahl(land->GetTyp()) == suche.m_iLaenderTyp;
        return Gezogen(inland ? SUCHE_INLAND : SUCHE_AUSLAND, tempo);
    }
    if (tempo == 0 || suche.m_u32Region >= std::size(REGION_FAKTOR)) return {};
    const std::int32_t faktor = REGION_FAKTOR[suche.m_u32Region];
    return {faktor * REGION_TAGE[tempo - 1], static_cast<std::uint8_t>(faktor * REGION_MIN[tempo - 1]),
            static_cast<std::uint8_t>(faktor * REGION_MAX[tempo - 1])};
}

} // namespace

std::int32_t CVerein::HandleBefehl(VereinBefehl befehl, CBefehlsDaten daten) {
    // A course books and plans by itself and leaves the club's record alone.
    if (befehl == B::Fortbildung) {
        const auto id = daten.Lies<std::int32_t>();
        return id ? Zahl(StarteFortbildung(*id)) : 0;
    }
    const std::int32_t ergebnis = FuehreBefehlAus(befehl, daten);
    MarkChanged();
    return ergebnis;
}

std::int32_t CVerein::FuehreBefehlAus(VereinBefehl befehl, CBefehlsDaten daten) {
    CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(this);
    CStadion* const stadion = Finde<CStadion>(GetStadionId());
    CStadiongelaende* const stadiongelaende = stadion ? &stadion->GetGelaende() : nullptr;
    CVereinsgelaende* const vereinsgelaende = ::GetVereinsgelaende(this);
    CInvestmentCompound* const investition = GetInvestmentCompoundObjekt(this);
    CMiscCompound* const sonstiges = GetMiscCompoundObjekt(this);
    const std::optional<std::int32_t> wert = daten.Lies<std::int32_t>();
    // A player by his ID: the registry reads a small number as a place among the players, which the club would then
    // keep as the player's ID.
    CSpieler* const gefunden = wert ? Finde<CSpieler>(*wert) : nullptr;
    CSpieler* const spieler = gefunden && gefunden->GetId() == *wert ? gefunden : nullptr;
    // One of the club's own players, or -1 for none.
    const bool eigenerOderKeiner = wert && (*wert == -1 || (spieler && KaderMit(*spieler)));
    const auto byte = daten.Lies<std::uint8_t>();

    switch (befehl) {
    case B::BaueImStadiongelaende: return Baue(stadiongelaende, daten);
    case B::BaueImVereinsgelaende: return Baue(vereinsgelaende, daten);
    case B::BaueInvestition: return Baue(investition, daten);
    case B::BaueSonstiges: return Baue(sonstiges, daten);
    case B::PlatziereImStadiongelaende: Platziere(stadiongelaende, daten); return 0;
    case B::PlatziereImVereinsgelaende: Platziere(vereinsgelaende, daten); return 0;
    case B::PlatziereInvestition: Platziere(investition, daten); return 0;
    case B::PlatziereSonstiges: Platziere(sonstiges, daten); return 0;
    case B::ErweitereAnlage: {
        // Only the area that holds the facility can upgrade it, and books the cost.
        const std::optional<std::string> name = LiesAnlagenName(daten);
        if (!name) return 0;
        if (!vereinsgelaende) return 0;
        if (vereinsgelaende->Upgrade(name->c_str())) return 1;
        if (!stadiongelaende) return 0;
        if (stadiongelaende->Upgrade(name->c_str())) return 1;
        return investition && investition->Upgrade(name->c_str()) ? 1 : 0;
    }

    // Squads
    case B::KaufeJugendcamp:
        if (teile && wert) teile->KaufeJugendcamp(*wert);
        return 0;
    case B::VerkaufeJugendcamp:
        if (teile && wert) teile->VerkaufeJugendcamp(*wert);
        return 0;
    case B::SpielerEntlassen: EntlasseSpieler(spieler); return 0;
    case B::SpielerVerschieben:
        if (const auto d = daten.Lies<SVerschiebeBefehl>()) {
            // A club's own squads only; the national teams are not the club's to fill.
            using enum KaderTyp;
            if (IstEinsVon(d->m_iZiel, Zahl(Profis), Zahl(Amateure), Zahl(AJugend), Zahl(BJugend)))
                if (CSpieler* const s = PerId<CSpieler>(d->m_iSpielerId);
                    s && (d->m_iZiel != Zahl(Amateure) || DarfZuDenAmateuren(*this, *s)))
                    VerschiebeSpieler(s, static_cast<KaderTyp>(d->m_iZiel));
        }
        return 0;
    case B::SpielerZuProfis:
    case B::SpielerZuAmateuren: {
        const bool profis = befehl == B::SpielerZuProfis;
        CKader* const kader = GetKader(profis ? KaderTyp::Profis : KaderTyp::Amateure);
        // Only a player of the club's own squads moves, and he leaves the one that held him.
        const std::int32_t bisher = spieler ? spieler->GetTeamId() : -1;
        if (!spieler || !kader || kader->EnthaeltSpieler(spieler->GetId()) ||
            (!profis && !DarfZuDenAmateuren(*this, *spieler)) || !EntferneSpieler(spieler, true))
            return 0;
        // He joins the other squad from the one he has left: a move within the club, which his form follows and which
        // starts nothing afresh as a new club would (his motivation, his offence and suspension, his career).
        spieler->SetzeTeamIdDirekt(bisher);
        kader->AddSpieler(spieler, false);
        // Counts the players whose contract does not suit their team.
        if (teile && profis && spieler->SpieltBeiAmateuren()) teile->AendereAmateureImProfiteam(1);
        if (teile && !profis && !spieler->SpieltBeiAmateuren()) teile->AendereProfisImAmateurteam(1);
        return 0;
    }
    case B::WertAJugend:
    case B::WertBJugend:
        if (CKader* const kader = GetKader(befehl == B::WertAJugend ? KaderTyp::AJugend : KaderTyp::BJugend);
            kader && wert)
            kader->SetWert(static_cast<std::uint8_t>(*wert));
        return 0;
    // The watch list and the line-up's lists hold players that exist, those for the line-up the club's own.
    case B::SpielerMerken:
        if (teile && spieler) teile->AddGescoutetenSpieler(*wert);
        return 0;
    case B::SpielerVergessen:
        if (teile && wert) teile->RemoveGescoutetenSpieler(*wert);
        return 0;
    // The club's psychologist and physiotherapist care for its own players.
    case B::PsychoEinzelgespraech:
        if (eigenerOderKeiner) SetPsychoEinzelgespraechMit(*wert);
        return 0;
    case B::PhysioReha:
        if (eigenerOderKeiner) SetPhysioRehaMit(*wert);
        return 0;
    case B::SpielerBevorzugen:
        if (teile && spieler && KaderMit(*spieler)) teile->AddAufstellungsvorzug(*wert);
        return 0;
    case B::SpielerAusschliessen:
        if (teile && spieler && KaderMit(*spieler)) teile->AddAufstellungsausschluss(*wert);
        return 0;
    case B::VorzugAufheben:
        if (teile && wert) teile->RemoveAufstellungsvorzug(*wert);
        return 0;
    case B::AusschlussAufheben:
        if (teile && wert) teile->RemoveAufstellungsausschluss(*wert);
        return 0;

    // The stock exchange
    case B::AktienVerkaufenKurz:
        if (NSpielkern_dll::CBoerse* const boerse = ::GetBoerse(this); boerse && byte) boerse->VerkaufeAnteile(*byte);
        return 0;
    case B::Boersengang: {
        // The board takes the club public only on the terms that it states when asked.
        std::vector<BoersenHindernis> gruende;
        if (KannAnBoerse(gruende)) GeheAnBoerse();
        return 0;
    }
    case B::AktienVerkaufen:
        if (NSpielkern_dll::CBoerse* const boerse = ::GetBoerse(this); boerse && wert) boerse->VerkaufeAnteile(*wert);
        return 0;
    case B::BoerseVerlassen:
        if (NSpielkern_dll::CBoerse* const boerse = ::GetBoerse(this)) boerse->Entfernen();
        return 0;

    // Money and the board
    case B::Gebot: BewirbDich(daten); return 0;
    case B::Kredit:
    case B::Stadionkredit:
    case B::Geldanlage:
    case B::BudgetAnfrageStatus:
    case B::BudgetsSetzen:
    case B::BudgetAufstocken:
    case B::JugendEtatErhoehen: GeldBefehl(befehl, daten); return 0;
    case B::VereinKaufen:
        // The club takes the buyer's ID only when the buyer exists, or it would belong to nobody, and only when his
        // private money pays the price. The club is for sale to him only while his list of clubs for sale holds it,
        // and for no less than the list asks: a buyer does not name his own price.
        if (const auto d = daten.Lies<SVereinskaufBefehl>()) {
            // The buyer is named by his ID: the registry and the list of managers would each take a small number
            // for a place of their own, and the one who paid would not be the one who came to own the club.
            CUser* const user = PerId<CUser>(d->m_iUserId);
            const std::optional<std::uint32_t> verlangt = user ? Kaufpreis(*user, m_iId) : std::nullopt;
            // A club that is already its owner's own is not for sale: the buyer pays nothing and gets nothing. Nor
            // does a man who owns a club buy a second: the first would stay his in its record only, never to be
            // given up.
            if (user && verlangt && !user->HatBesitzverein() && d->m_iPreis >= 0 &&
                static_cast<std::int64_t>(d->m_iPreis) >= static_cast<std::int64_t>(*verlangt) &&
                d->m_iPreis <= user->GetPrivatvermoegen() && !IstEigenerVereinDesBesitzers()) {
                KaufeVerein(d->m_iUserId);
                user->KaufeVerein(m_iId, d->m_iPreis);
            }
        }
        return 0;
    case B::Vorstandsvertrauen:
        // The board's confidence is its own judgement of the manager, made from his matches, his weeks, his requests
        // and his fans: the man it judges does not move it, and it decides his dismissal.
        return 0;
    case B::Budgetanfrage: BeantworteBudgetanfrage(daten); return 0;

    // The user's options and tickets
    case B::StrafenNeuBerechnen:
        if (teile) teile->BerechneOptionskosten(1);
        return 0;
    case B::StrafenLeeren:
        if (teile) teile->SetzeOptionen({});
        return 0;
    case B::StrafeHinzufuegen:
        // The catalogue holds one rule for an offence under each of the four kinds of card: the first is the one
        // that applies, and a second would only lengthen the list.
        if (const auto option = daten.Lies<SOptionseintrag>();
            teile && option && option->m_iKategorie >= 0 && option->m_iKategorie <= 3 &&
            !teile->FindeOption(option->m_iEintrag, option->m_iKategorie))
            teile->AddOption(*option);
        return 0;
    case B::Kartenpreise:
        // Prices are ordered for a match day to come, and a season's match days lie within a year from today: a day
        // gone by is never priced again.
        if (const auto d = daten.Lies<SKartenpreisBefehl>();
            teile && d && d->m_iTag >= HeutigerTag() && d->m_iTag <= HeutigerTag() + KARTENPREIS_TAGE_VORAUS)
            teile->SetKartenpreise(d->m_iTag, d->m_stPreise);
        return 0;

    // The stadium
    case B::AnlageZuruecksetzen:
    case B::AnlageBauen:
    case B::Sonderblock:
    case B::StadionWertA:
    case B::PlanungVerwerfen:
    case B::DachBauen:
    case B::DachAbreissen:
    case B::DachArt:
    case B::SektionBauen:
    case B::SektionAbreissen:
    case B::SitzplatzSetzen:
    case B::ErweiterungBauen:
    case B::SitzplaetzeUmbauen:
    case B::BlockRenovieren: return stadion ? StadionBefehl(*stadion, befehl, daten) : 0;

    // Staff and scouts
    case B::Sichtungsreise:
        if (CAngestellte* const scout = FindAngestellter(AufgabenTyp::Talentscout))
            scout->SetAufgabe(Aufgabe::Sichtungsreise);
        return 0;
    case B::Spielersuche:
    case B::Spielerbeobachtung:
    case B::Intensivbeobachtung:
    case B::Transfervorbereitung:
    case B::ScoutZurueckrufen: Scoutauftrag(befehl, daten); return 0;

    // Fans
    case B::Heimspielaktion:
        if (teile && teile->GetHeimspieloption() != 1) teile->SetHeimspieloption(1);
        return 0;
    case B::Fanaktion:
        if (wert && *wert >= Zahl(FanaktionTyp::GrosseWerbung) && *wert <= Zahl(FanaktionTyp::Rivalitaet))
            SichereFans().Fanaktion(static_cast<FanaktionTyp>(*wert));
        return 0;
    case B::Fanbetreuung:
        if (teile && wert) teile->AddFanbetreuung(*wert);
        return 0;
    case B::FanbeauftragterAufgabe:
        if (CAngestellte* const betreuer = FindAngestellter(AufgabenTyp::Fanbeauftragter); betreuer && wert)
            betreuer->SetAufgabe(*wert != 0 ? Aufgabe::Fanbetreuung : Aufgabe::Fanwerbung);
        return 0;

    case B::Fortbildung: return Zahl(StarteFortbildung(wert.value_or(-1)));
    }
    return 0;
}

void CVerein::EntlasseSpieler(CSpieler* spieler) {
    // The counts of contracts that do not suit their team are the club's own: another club's player leaves them be.
    if (!spieler || !KaderMit(*spieler)) return;
    // A player under contract goes as his manager lets a player go: only where his contract may be ended, and with
    // the severance that he is then owed. Taken out of his squad alone, he kept a contract with the club that no
    // squad of it held. His manager's release counts him out of his team. One without a contract, a youth player,
    // just leaves his squad.
    const bool vertrag = spieler->GetVertragHauptId() != -1 || spieler->GetVertragLeiheId() != -1 ||
                         spieler->GetVertragNachfolgeId() != -1;
    if (vertrag) {
        CUser* const user = GetUserObjekt();
        if (user && user->GetVereinObjekt() == this) user->EntlasseSpieler(spieler->GetId());
        return;
    }
    ZaehleEntlassung(*spieler);
    EntferneSpieler(spieler, false);
}

void CVerein::ZaehleEntlassung(const CSpieler& spieler) {
    CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(this);
    if (!teile || !KaderMit(spieler)) return;
    const CTeam* const team = spieler.GetTeamObjekt();
    const bool amateurteam = team && team->GetTeamTyp() == TeamTyp::UserAmateure;
    const bool amateurvertrag = spieler.SpieltBeiAmateuren();
    if (amateurteam && !amateurvertrag) teile->AendereProfisImAmateurteam(-1);
    if (!amateurteam && amateurvertrag) teile->AendereAmateureImProfiteam(-1);
}

void CVerein::GeldBefehl(VereinBefehl befehl, CBefehlsDaten daten) {
    CVereinskapital* const finanzen = GetFinanzen(this);
    switch (befehl) {
    case B::Kredit:
    case B::Stadionkredit: {
        auto kredit = daten.Lies<SKredit>();
        // Its principal comes in at once and its rate goes out by the month.
        if (!kredit || !BuchtIn32Bit(*kredit)) return;
        const bool stadionkredit = befehl == B::Stadionkredit;
        // The banks set the terms of a loan for the new stadium: the manager only chooses among their offers.
        if (stadionkredit && !IstAngebotenerStadionkredit(*this, *kredit)) return;
        // A loan for a new stadium is numbered from 1, so that 0 can stand for none. An ordinary loan keeps clear of
        // the stadium loan's number, by which the stadium's financing finds it.
        const auto stadion = m_ui8KreditFuerStadionneubau != 0 && !stadionkredit
                                 ? std::optional<std::uint8_t>(m_ui8KreditFuerStadionneubau)
                                 : std::nullopt;
        const auto nummer =
            FreieNummer(m_vKredite, m_vKredite.size() + (stadionkredit ? 1 : 0), stadionkredit, stadion);
        if (!nummer) return;
        kredit->m_u8Nummer = *nummer;
        daten.Antworte(&kredit->m_u8Nummer, 1);
        if (stadionkredit) SetKreditFuerStadionneubau(kredit->m_u8Nummer);
        m_vKredite.push_back(*kredit);
        if (!stadionkredit)
            BucheEinnahme(this, GFTKategorie::GFT_SONSTIGES_GELDGESCHAEFTE_ERTRAG, -1,
                          ZuInt<std::int64_t>(kredit->m_fBetrag));
        return;
    }
    case B::Geldanlage: {
        auto anlage = daten.Lies<SGeldanlage>();
        // Its amount goes out at once and its payout comes in at its end.
        if (!anlage || !BuchtIn32Bit(*anlage)) return;
        const auto nummer = FreieNummer(m_vGeldanlagen, m_vGeldanlagen.size(), false);
        if (!nummer) return;
        anlage->m_u8Nummer = *nummer;
        daten.Antworte(&anlage->m_u8Nummer, 1);
        BucheAusgabe(this, GFTKategorie::GFT_SONSTIGES_GELDGESCHAEFTE_AUFWAND, -1,
                     ZuInt<std::int64_t>(anlage->m_fBetrag));
        m_vGeldanlagen.push_back(*anlage);
        return;
    }
    case B::BudgetAnfrageStatus:
        if (const auto d = daten.Lies<SBudgetStatusBefehl>(); d && finanzen && ::GetVereinsbestandteileUser(this)) {
            // Five bits of a signed key, three of the status.
            const auto schluessel =
                static_cast<std::int32_t>(d->m_u32Budget & 0x1f) - ((d->m_u32Budget & 0x10) ? 32 : 0);
            finanzen->SetBudgetAnfrageStatus(static_cast<BudgetTyp>(schluessel), d->m_u8Status & 0x07);
        }
        return;
    case B::BudgetsSetzen:
        if (const auto budgets = daten.Lies<Budgets>(); budgets && finanzen && TeiltBudgetsNeuAuf(*finanzen, *budgets))
            for (std::int32_t i = 0; i < 6; ++i) finanzen->SetBudget(static_cast<BudgetTyp>(i + 1), (*budgets)[i]);
        return;
    case B::BudgetAufstocken:
        // What raises a budget is the board's grant on request and the half of its facilities' income that the club's
        // own week puts into building. Neither is a sum that the manager names: a raise by command would give him
        // budgets that no board granted.
        return;
    case B::JugendEtatErhoehen:
        if (const auto betrag = daten.Lies<std::int32_t>()) ErhoeheJugendEtat(*betrag);
        return;
    default: return;
    }
}

void CVerein::BewirbDich(CBefehlsDaten daten) {
    CZornaPacket paket(daten.Daten(), daten.Groesse());
    SGebot gebot;
    if (!paket.UnpackData() || !paket.Pop(gebot)) return;
    CAusschreibung::Biete(this, gebot);
}

void CVerein::BeantworteBudgetanfrage(CBefehlsDaten daten) {
    const auto art = daten.Lies<std::int32_t>();
    CVereinskapital* const finanzen = GetFinanzen(this);
    if (!art || !finanzen || !::GetVereinsbestandteileUser(this)) return;
    std::int32_t wert1 = -1;
    std::int32_t wert2 = -1;
    const auto grund = Zahl(finanzen->BeantworteBudgetanfrage(static_cast<BudgetTyp>(*art), wert1, wert2));
    // The board answers the man who runs the club: its manager, or the owner of his own club; nobody else.
    const std::int32_t empfaenger = m_iUser != -1 ? m_iUser : IstEigenerVereinDesBesitzers() ? m_iVereinsBesitzer : -1;
    if (empfaenger != -1)
        SendeAnUser(Signal::Budgetantwort, empfaenger, std::vector<std::int32_t>{*art, grund, wert1, wert2});
}

std::int32_t CVerein::StadionBefehl(CStadion& stadion, VereinBefehl befehl, CBefehlsDaten daten) {
    const auto byte = daten.Lies<std::uint8_t>();
    switch (befehl) {
    case B::AnlageZuruecksetzen: {
        // A kind that cannot be reset is answered as such, not as done.
        const auto art = daten.Lies<AnlagenArt>();
        return art ? Zahl(stadion.BauzustandZuruecksetzen(*art)) : 0;
    }
    case B::AnlageBauen: {
        const auto d = daten.Lies<SAnlageBauenBefehl>();
        return d ? Zahl(stadion.StarteAnlage(d->m_eArt, d->m_iStufe)) : 0;
    }
    case B::Sonderblock:
        if (byte) stadion.SetSonderblock(*byte);
        return 0;
    case B::StadionWertA:
        if (byte) stadion.SetWertA(*byte);
        return 0;
    case B::PlanungVerwerfen: stadion.VerwerfePlanung(); return 0;
    case B::DachBauen:
    case B::DachAbreissen: {
        const auto d = daten.Lies<SDachBefehl>();
        if (!d) return 0;
        const bool ausfuehren = d->m_u8Ausfuehren != 0;
        return Zahl(befehl == B::DachBauen ? stadion.BaueDach(d->m_u8Block, ausfuehren)
                                           : stadion.ReisseDachAb(d->m_u8Block, ausfuehren));
    }
    case B::DachArt:
        if (const auto d = daten.Lies<SDachArtBefehl>()) stadion.SetDach(d->m_iBlock, d->m_u8Dach);
        return 0;
    case B::SektionBauen: {
        // The club pays for its order and waits for the works like any other: a section for nothing, built at once
        // past the checks of a block's works, is not the front end's to ask.
        const auto d = daten.Lies<SSektionBauenBefehl>();
        return d ? Zahl(stadion.BaueSektion(d->m_u8Block, d->m_u8Rang, d->m_u8Stil, d->m_u8Sitzplaetze != 0,
                                            d->m_iPlaetze, false))
                 : 0;
    }
    case B::SektionAbreissen: {
        const auto d = daten.Lies<SSektionAbreissenBefehl>();
        return d ? Zahl(stadion.ReisseAb(d->m_u8Block, d->m_u8Sektion, d->m_u8Ecke != 0, d->m_u8NurAngebot != 0,
                                         nullptr, nullptr, d->m_u8Behalten != 0))
                 : 0;
    }
    case B::SitzplatzSetzen:
        if (const auto d = daten.Lies<SSitzplatzBefehl>())
            stadion.SetSitzplatz(d->m_u8Block, d->m_u8Sektion, d->m_u8Sitzplaetze);
        return 0;
    case B::ErweiterungBauen: {
        const auto d = daten.Lies<SErweiterungBefehl>();
        return d ? Zahl(stadion.BaueErweiterung(d->m_iBlock, d->m_iOberrang, d->m_iArt)) : 0;
    }
    case B::SitzplaetzeUmbauen: {
        const auto d = daten.Lies<SSitzplatzBefehl>();
        return d ? Zahl(stadion.BaueSitzplaetzeUm(d->m_u8Block, d->m_u8Sektion, d->m_u8Sitzplaetze != 0)) : 0;
    }
    case B::BlockRenovieren: return byte ? Zahl(stadion.RenoviereBlock(*byte)) : 0;
    default: return 0;
    }
}

void CVerein::Scoutauftrag(VereinBefehl befehl, CBefehlsDaten daten) {
    CVereinsbestandteileUser* const teile = ::GetVereinsbestandteileUser(this);
    CUser* const user = GetUserObjekt();
    const auto suche = daten.Lies<SSuchkriterien>();
    const auto auftrag = daten.Lies<SSpielerAuftrag>();
    const auto sondierung = daten.Lies<SBeobachtungsAuftrag>();
    std::int32_t scoutId = -1;
    if (befehl == B::Spielersuche && suche) scoutId = suche->m_iScoutId;
    if (befehl != B::Spielersuche && auftrag) scoutId = auftrag->m_iScoutId;
    if (befehl == B::Transfervorbereitung && !sondierung) scoutId = -1;
    // The club sends its own scouts only.
    CAngestellte* const scout = Finde<CAngestellte>(scoutId);
    if (!scout || !teile || scout->GetVereinId() != m_iId) return;
    // An observation and a sounding-out name their player by his ID; a number that names none, or that the registry
    // takes for a place among the players, sends the scout after nobody and would leave a mark for him in the club's
    // list of players being sounded out.
    std::int32_t zielId = -1;
    if (befehl == B::Spielerbeobachtung || befehl == B::Intensivbeobachtung) zielId = auftrag->m_iSpielerId;
    if (befehl == B::Transfervorbereitung) zielId = sondierung->m_iSpielerId;
    if (befehl != B::Spielersuche && befehl != B::ScoutZurueckrufen && !PerId<CSpieler>(zielId)) return;

    // A new order ends the one before, whose report then never comes.
    if (const SScoutbericht* const bisher = teile->GetScoutbericht(scoutId); bisher && user)
        user->RemoveEreignis(bisher->m_iEreignis);
    if (befehl == B::ScoutZurueckrufen) {
        scout->SetAufgabe(Aufgabe::ScoutZurueckgerufen);
        return;
    }

    const std::int32_t tempo = Tempo(*scout);
    SDauer dauer;
    ScoutAuftrag art = ScoutAuftrag::Spielersuche;
    SScoutbericht bericht;
    switch (befehl) {
    case B::Spielersuche:
        dauer = Suchdauer(*this, *suche, tempo);
        bericht.m_iRegion = static_cast<std::int32_t>(suche->m_u32Region);
        bericht.m_iZiel = suche->m_iLaenderTyp;
        break;
    case B::Spielerbeobachtung:
    case B::Intensivbeobachtung: {
        const bool intensiv = befehl == B::Intensivbeobachtung;
        art = intensiv ? ScoutAuftrag::Intensivbeobachtung : ScoutAuftrag::Spielerbeobachtung;
        dauer = Gezogen(intensiv ? INTENSIVBEOBACHTUNG : BEOBACHTUNG, tempo);
        bericht.m_iZiel = auftrag->m_iSpielerId;
        break;
    }
    default: {
        art = ScoutAuftrag::Transfervorbereitung;
        // The report falls due after the weeks asked for; only the record's bounds are bytes.
        const std::int32_t tage = sondierung->m_u8Wochen * 7;
        dauer = {tage, static_cast<std::uint8_t>(tage), static_cast<std::uint8_t>(tage)};
        bericht.m_iZiel = sondierung->m_iSpielerId;
        break;
    }
    }

    scout->SetAufgabe(static_cast<Aufgabe>(Zahl(art)));
    const CDatum termin = Heute() + dauer.tage;
    std::unique_ptr<CEreignis> ereignis;
    switch (art) {
    case ScoutAuftrag::Spielersuche:
        ereignis = std::make_unique<CEreignisScoutUser>(termin, art, m_iId, nullptr, &*suche, nullptr);
        break;
    case ScoutAuftrag::Transfervorbereitung:
        ereignis = std::make_unique<CEreignisScoutUser>(termin, art, m_iId, nullptr, nullptr, &*sondierung);
        break;
    default: ereignis = std::make_unique<CEreignisScoutUser>(termin, art, m_iId, &*auftrag, nullptr, nullptr); break;
    }
    bericht.m_iStartTag = HeutigerTag();
    bericht.m_u8MinTage = dauer.min;
    bericht.m_u8MaxTage = dauer.max;
    bericht.m_iEreignis = ereignis->GetSerial();
    teile->SetScoutbericht(scoutId, bericht);
    if (art == ScoutAuftrag::Transfervorbereitung)
        teile->SetScoutauftrag(sondierung->m_iSpielerId, Transferbereitschaft::WirdErkundet);
    if (user) user->AddEreignis(std::move(ereignis));
}
