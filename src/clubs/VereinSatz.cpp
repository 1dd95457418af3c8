// The club's savegame record, its network delta and its description to the property system.

#include "clubs/Fans.h"
#include "clubs/Hilfen.h"
#include "economy/Spielstandversion.h"
#include "foundation/Archiv.h"
#include "people/Angestellte.h"
#include "world/Land.h"
#include "worldgen/WeltDaten.h"

namespace {

constexpr const char* PROPERTY_NAME = "Velka.Backend.%s.CVerein.ID_%d";
constexpr std::uint32_t VERSION_MIT_RATEN = 6000014;
constexpr std::uint32_t VERSION_MIT_SONSTIGEN_BAUTEN = 6000016;

} // namespace

// The board's trust runs from 0 to 100, and its weekly record keeps the trust of each week. One beyond would stand
// until the board's next change: a board that trusted beyond the whole would never be pleased by a win, yet would offer
// its manager a new contract and take the club to the stock exchange; a week recorded outside the range would move the
// president's rule and the dismissal of the manager by a trust that no board had.
template <class Archiv>
static void PruefeVorstandsvertrauen(Archiv& a, std::uint8_t vertrauen, const std::vector<std::int32_t>& verlauf) {
    if constexpr (Archiv::LIEST) {
        const auto imBereich = [](std::int32_t wert) { return wert >= 0 && wert <= 100; };
        a.Pruefe(imBereich(vertrauen) && std::ranges::all_of(verlauf, imBereich));
    }
}

template <class Archiv>
static void Felder(Archiv& a, SKredit& kredit) {
    a(kredit.m_u8Nummer, Fuellung(3), kredit.m_fBetrag, kredit.m_fRestschuld, kredit.m_u8Monate, Fuellung(3),
      kredit.m_fRate);
}

template <class Archiv>
static void Felder(Archiv& a, SGeldanlage& anlage) {
    a(anlage.m_u8Nummer, Fuellung(3), anlage.m_fBetrag, anlage.m_u8Monate, Fuellung(3), anlage.m_fAuszahlung);
}

template <class Archiv>
static void Felder(Archiv& a, SRatenzahlung& rate) {
    a(rate.m_iSpielerId, rate.m_iVereinId, rate.m_iRate, rate.m_u8OffeneRaten, Fuellung(3));
}

CVerein* CreateVerein() {
    CVerein* const verein = Verwaltung<CVerein>().AddNew(std::make_unique<CVerein>());
    PropertySystem().Register(PROPERTY_NAME, verein, verein->GetId());
    return verein;
}

CVerein::CVerein(CSpielstand* spielstand) : CVerein() { LadeVerein(spielstand); }

std::unique_ptr<CVerein> CVerein::CreateFromStream(CSpielstand* spielstand) {
    return std::make_unique<CVerein>(spielstand);
}

template <class Archiv>
void CVerein::Personal(Archiv& a) {
    a(m_mapAngestellte, m_aviAngestelltenListen, m_vKontaktsperren);
    if constexpr (Archiv::LIEST) {
        const auto unbekannt = [](std::int32_t id) { return Finde<CAngestellte>(id) == nullptr; };
        std::erase_if(m_mapAngestellte, [&](const auto& posten) { return unbekannt(posten.second); });
        for (std::vector<std::int32_t>& liste : m_aviAngestelltenListen) std::erase_if(liste, unbekannt);
        BaueAngestelltenIndex();
    }
}

template <class Archiv>
void CVerein::Felder(Archiv& a) {
    if (!m_pFans) m_pFans = std::make_unique<CFans>(m_iId);
    a.Tag(SpielstandTag::Verein);
    a(m_iVorstandsVertrauenAenderung, m_ucVorstandsvertrauen, m_ui8KreditFuerStadionneubau, m_iLetztePokalRunde,
      m_aucPlatzierungLetzteFuenfJahre, Fuellung(3), m_iUser, m_iVereinsbestandteileUserId, m_iVereinsBesitzer,
      m_iPhysioRehaMit, m_iPsychoEinzelgespraechMit, m_iJugendEtat, m_iAmateurEtat, m_iTransferBilanz, m_iFarbe1,
      m_iFarbe2, m_clLetzteWoche, m_clDatumJahreshauptversammlung, m_stBitset, Fuellung(2), m_stNames);
    m_stCompound.Felder(a, AbVersion(a, VERSION_MIT_SONSTIGEN_BAUTEN));
    a(m_stSquad, m_bZweiteGeige, m_bTraditionsverein, m_iLand, m_i32City, m_iId, m_iDBId, m_iRegion, m_ucLandesverband,
      m_viVorstandsvertrauenVerlauf, *m_pFans);
    // The fans are the club's own and work for the club that they name: another club's ID would have them take their
    // promotions, titles, crowd trend and fan officer from that club, and keep its name among the registered objects.
    if constexpr (Archiv::LIEST) a.Pruefe(m_pFans->GetVereinsId() == m_iId);
    Personal(a);
    a(m_mapMarketingRegionen, m_viVerhandlungen, m_ui8Grammatik, m_u32BezeichnungMehrzahl, m_u32BezeichnungEinzahl,
      m_u32BezeichnungAlternative1, m_u32BezeichnungAlternative2, m_u32BezeichnungAlternative3, m_vKredite,
      m_vGeldanlagen, m_mapSaisonbetraege, m_viZahlenliste2);
    if (AbVersion(a, VERSION_MIT_RATEN)) a(m_vRatenzahlungen);
    // What a manager who takes the club on the world's first day is given; the world database is not at hand once a
    // game is loaded.
    if (MitVersion(a, VERSION_MIT_STARTKAPITAL_UND_BEOBACHTERN)) a(m_iStartkapital);
    PruefeGeldgeschaefte(a);
    PruefeVorstandsvertrauen(a, m_ucVorstandsvertrauen, m_viVorstandsvertrauenVerlauf);
}

template <class Archiv>
void CVerein::PruefeGeldgeschaefte(Archiv& a) const {
    // A loan or a deposit that books more than a whole 32-bit amount is refused when it is taken: its monthly booking
    // would take the books past what a savegame may hold.
    if constexpr (Archiv::LIEST) {
        const auto bucht = [](const auto& satz) { return NVereine::BuchtIn32Bit(satz); };
        a.Pruefe(std::ranges::all_of(m_vKredite, bucht) && std::ranges::all_of(m_vGeldanlagen, bucht));
        // An instalment is part of a fee that the club owes to the club it bought the player from: it is never
        // less than nothing, which would take money from the seller, and never owed to the club itself.
        a.Pruefe(std::ranges::all_of(m_vRatenzahlungen, [this](const SRatenzahlung& rate) {
            return rate.m_iRate >= 0 && rate.m_iVereinId != m_iId;
        }));
    }
}

template <class Archiv>
void CVerein::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::Verein);
    a.Maske(m_u64Maske);
    a(Fuellung(4));
    a.Wenn(Feld::VertrauenAenderung, m_iVorstandsVertrauenAenderung);
    a.Wenn(Feld::Vertrauen, m_ucVorstandsvertrauen);
    a.Wenn(Feld::Stadionkredit, m_ui8KreditFuerStadionneubau);
    a.Wenn(Feld::Pokalrunde, m_iLetztePokalRunde);
    a.Wenn(Feld::Platzierungen, m_aucPlatzierungLetzteFuenfJahre);
    a.Wenn(Feld::User, m_iUser);
    a.Wenn(Feld::Bestandteile, m_iVereinsbestandteileUserId);
    // Bit 7 tells of a new owner but carries no field: the owner comes with the full record.
    a.Wenn(Feld::PhysioReha, m_iPhysioRehaMit);
    a.Wenn(Feld::Einzelgespraech, m_iPsychoEinzelgespraechMit);
    a.Wenn(Feld::JugendEtat, m_iJugendEtat);
    a.Wenn(Feld::AmateurEtat, m_iAmateurEtat);
    a.Wenn(Feld::TransferBilanz, m_iTransferBilanz);
    a.Wenn(Feld::Farbe1, m_iFarbe1);
    a.Wenn(Feld::Farbe2, m_iFarbe2);
    a.Wenn(Feld::LetzteWoche, m_clLetzteWoche);
    a.Wenn(Feld::Hauptversammlung, m_clDatumJahreshauptversammlung);
    a.Wenn(Feld::Bitset, m_stBitset);
    a.Wenn(Feld::Namen, m_stNames);
    a.Wenn(Feld::Compound, m_stCompound);
    a.Wenn(Feld::Squad, m_stSquad);
    a(m_viVorstandsvertrauenVerlauf);
    Personal(a);
    a(m_viVerhandlungen, m_vKredite, m_vGeldanlagen, m_mapSaisonbetraege, m_viZahlenliste2, m_vRatenzahlungen);
    PruefeGeldgeschaefte(a);
    PruefeVorstandsvertrauen(a, m_ucVorstandsvertrauen, m_viVorstandsvertrauenVerlauf);

    if (!m_pFans) m_pFans = std::make_unique<CFans>(m_iId);
    if constexpr (!Archiv::LIEST)
        m_pFans->Pack(a.Strom());
    else if (a.Ok())
        m_pFans->Unpack(a.Strom());
}

void CVerein::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CVerein::Pack(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Aenderungen(a);
}

void CVerein::Unpack(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Aenderungen(a);
    if (a.Ok()) SichereVorstand();
}

void CVerein::LadeVerein(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    if (!a.Ok()) return;
    SichereVorstand();
    m_u64Maske = 0;

    if (m_iVereinsbestandteileUserId == -1) {
        for (std::int32_t* jugend : {&m_stSquad.m_iAJugend, &m_stSquad.m_iBJugend}) {
            if (*jugend == -1) continue;
            // Only the club's own youth squad goes with it: an ID that names another squad would take that one away.
            const CKader* const kader = Finde<CKader>(*jugend);
            a.Pruefe(!kader || (kader->GetKaderKlasse() == KaderKlasse::Jugend && kader->GetVereinId() == m_iId));
            if (!a.Ok()) return;
            Verwaltung<CKader>().Remove(std::exchange(*jugend, -1));
        }
    }
    if (CLand* const land = Finde<CLand>(m_iLand); land && !Enthaelt(land->GetVereine(), this)) land->AddVerein(this);
    PropertySystem().Register(PROPERTY_NAME, this, m_iId);
}

void CVerein::SichereVorstand() {
    if (!g_Sync.client && !m_mapAngestellte.contains(AufgabenTyp::Praesident))
        AddAngestellten(HoleVomMarkt(AufgabenTyp::Praesident));
}

void CVerein::Describe(NPropertySystem::CSenke& s) const {
    s("Vereinsname:string(encoding=unicode)#Name des Vereins", GetName().empty() ? std::u16string(u"NA") : GetName());
    s("m_bZweiteGeige:bool#Ist der Verein eine zweite Geige", m_bZweiteGeige);
    s("m_bTraditionsverein:bool#Ist der Verein ein Traditionsverein", m_bTraditionsverein);
    s("m_ucLandesverband:number#Landesverband", m_ucLandesverband);
    s("m_iId:number#Vereins ID", m_iId);
    s("m_iDBId:number#Datenbank ID", m_iDBId);
    s("m_iLand:number#Land ID", m_iLand);
    s("m_iRegion:number#Region", m_iRegion);
    s.Benannt("m_i32City", "m_uiStadt:number#Key in der Namensmap fuer den Namen der Stadt", m_i32City);
    s("m_ui8Grammatik:number#Grammatik Unterscheidung fuer die Zeitung", m_ui8Grammatik);
    s("m_u32BezeichnungMehrzahl:number#Key in der Namensmap", m_u32BezeichnungMehrzahl);
    s("m_u32BezeichnungEinzahl:number#Key in der Namensmap", m_u32BezeichnungEinzahl);
    s("m_u32BezeichnungAlternative1:number#Key in der Namensmap", m_u32BezeichnungAlternative1);
    s("m_u32BezeichnungAlternative2:number#Key in der Namensmap", m_u32BezeichnungAlternative2);
    s("m_u32BezeichnungAlternative3:number#Key in der Namensmap", m_u32BezeichnungAlternative3);
    s("m_iVorstandsVertrauenAenderung:number#Veraenderung des Vorstandsvertrauens", m_iVorstandsVertrauenAenderung);
    s("m_ucVorstandsvertrauen:number#aktuelles Vorstandsvertrauens", m_ucVorstandsvertrauen);
    s("m_ui8KreditFuerStadionneubau:number#Kredit fuer Stadionneubau", m_ui8KreditFuerStadionneubau);
    s("m_iLetztePokalRunde:number#Letzte teilgenommene Pokalrunde", m_iLetztePokalRunde);
    s("m_aucPlatzierungLetzteFuenfJahre_1:number#Platzierung Letzte Fuenf Jahre 1",
      m_aucPlatzierungLetzteFuenfJahre[0]);
    s("m_aucPlatzierungLetzteFuenfJahre_2:number#Platzierung Letzte Fuenf Jahre 2",
      m_aucPlatzierungLetzteFuenfJahre[1]);
    s("m_aucPlatzierungLetzteFuenfJahre_3:number#Platzierung Letzte Fuenf Jahre 3",
      m_aucPlatzierungLetzteFuenfJahre[2]);
    s("m_aucPlatzierungLetzteFuenfJahre_4:number#Platzierung Letzte Fuenf Jahre 4",
      m_aucPlatzierungLetzteFuenfJahre[3]);
    s("m_aucPlatzierungLetzteFuenfJahre_5:number#Platzierung Letzte Fuenf Jahre 5",
      m_aucPlatzierungLetzteFuenfJahre[4]);
    s("m_iUser:number#User ID", m_iUser);
    s("m_iVereinsbestandteileUserId:number#Vereinsbestandteile User ID", m_iVereinsbestandteileUserId);
    s("m_iVereinsBesitzer:number#Besitzer ID (User ID)", m_iVereinsBesitzer);
    s("m_iPhysioRehaMit:number#Spieler ID fuer Physio Reha", m_iPhysioRehaMit);
    s("m_iPsychoEinzelgespraechMit:number#Spieler ID fuer Psychologe Einzelgespraech", m_iPsychoEinzelgespraechMit);
    s("m_iJugendEtat:number#Jugendetat", m_iJugendEtat);
    s("m_iAmateurEtat:number#Amateuretat", m_iAmateurEtat);
    s("m_iTransferBilanz:number#Transferbilanz", m_iTransferBilanz);
    s("m_iFarbe1:hex#Farbe 1", m_iFarbe1);
    s("m_iFarbe2:hex#Farbe 2", m_iFarbe2);
    s("m_clLetzteWoche:number#Letzte Woche Juldate", m_clLetzteWoche);
    s("m_clDatumJahreshauptversammlung:number#Datum der Jahreshauptversammlung Juldate",
      m_clDatumJahreshauptversammlung.GetJulianisch());
    s("m_stBitset:bitfield(m_bIstComputer:1,m_bLetztesJahrAnKontinentalPokalTeilgenommen:1,"
      "m_bLetztesAuswaertsSpielMitMehrAls3TorenAbstandVerloren:1,m_bIstAnBoerse:1,m_bBoersengangLaeuft:1)#Bitfield",
      m_stBitset);
    s("m_stNames:bitfield(m_uiName:8,m_uiLogo:8,m_uiLogoSmall:8,m_u32Abkuerzung:8,m_u32Kurzform:8)#Namens Bitfield",
      m_stNames);
    s("m_stCompound:bitfield(m_iHeldenStadionId:8,m_iStadionId:8,m_iAmateurStadionId:8,m_iVereinsgelaende:8,"
      "m_iInvestCompoundID:8)#Compound Bitfield",
      m_stCompound);
    s("m_stSquad:bitfield(m_iProfis:8,m_iAmateure:8,m_iAJugend:8,m_iBJugend:8)#Squad Bitfield", m_stSquad);
}
