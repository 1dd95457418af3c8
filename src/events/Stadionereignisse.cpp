// Offers for a new stadium, moving into it, and the sale of the stadium's name.

#include "events/StadionEreignisse.h"
#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "communication/EMail.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbepartner.h"
#include "events/Stichtage.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "people/Angestellte.h"
#include "stadium/Stadion.h"
#include "stadium/Stadionnamevertrag.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kStundeNamenssuche = 8;
constexpr int kLetzteSuchwoche = 9;

/// The next Sunday after the date, never the date itself.
CDatum NaechsterSonntag(const CDatum& datum) { return WochentagAb(datum + 1, SONNTAG); }

std::vector<std::unique_ptr<CStadionangebot>> AlleVorlagen() {
    std::vector<std::unique_ptr<CStadionangebot>> angebote;
    for (std::size_t i = 0; i < GetLogik()->GetAnzahlStadionVorlagen(); ++i) {
        auto angebot = std::make_unique<CStadionangebot>();
        angebot->CopyFrom(*GetLogik()->GetStadionVorlage(i));
        angebot->SetId(static_cast<int>(i));
        angebote.push_back(std::move(angebot));
    }
    std::ranges::stable_sort(angebote, {}, [](const auto& a) { return a->GetKapazitaet(true); });
    return angebote;
}

/// Three template positions among n offers sorted by size; false for a mode that chooses none.
bool WaehleDrei(int n, int j, int kapazitaet, const std::vector<int>& groessen, NeubauGroesse modus,
                std::array<int, 3>& wahl) {
    const std::array<int, 3> groesste{n - 3, n - 2, n - 1};
    switch (modus) {
    case NeubauGroesse::Aehnlich:
        if (j + 1 >= n) {
            wahl = groesste;
        } else if (j >= 1 && kapazitaet - groessen[j - 1] < groessen[j] - kapazitaet) {
            wahl = {j - 2, j - 1, j};
        } else {
            wahl = {j - 1, j, j + 1};
        }
        // Too few smaller templates: the three smallest.
        if (wahl[0] < 0) wahl = {0, 1, 2};
        return true;
    case NeubauGroesse::VielGroesser: wahl = j + 4 >= n ? groesste : std::array<int, 3>{j, j + 2, j + 4}; return true;
    case NeubauGroesse::Groesser: wahl = j + 3 >= n ? groesste : std::array<int, 3>{j, j + 2, j + 3}; return true;
    }
    return false;
}

/// Whether the name of the stadium that the team plays in is sold beyond this season: to a contract that has been
/// signed and waits for the season start to rename it, or to one that runs on past this season. A stadium bears one
/// partner's name: a second contract would be paid for the same name, and the end of the first would take the second
/// one's name off the stadium. A contract in its last season leaves the name free for the next one.
bool IstNameVergeben(const CVerein& verein, const CTeam& team) {
    const std::int32_t stadion = verein.GetStadionIdFuer(!team.IstAmateurteam());
    for (const CStadionnamevertrag* vertrag : Verwaltung<CStadionnamevertrag>()) {
        const CVerein* const partnerverein = Finde<CVerein>(vertrag->GetVereinsId());
        const bool vergeben = vertrag->WartetAufBeginn() || vertrag->GetRestlaufzeit() > 1;
        if (vergeben && partnerverein && partnerverein->GetStadionId() == stadion) return true;
    }
    return false;
}

float Laufzeitfaktor(int jahre) {
    switch (jahre) {
    case 4: return 0.7f;
    case 6: return 0.8f;
    case 8: return 0.9f;
    case 10: return 1.0f;
    case 12: return 1.1f;
    case 15: return 1.15f;
    default: return 0.0f;
    }
}

/// The three lengths of a naming offer, in years.
constexpr std::array<std::array<std::uint8_t, 3>, 6> kLaufzeiten{{
    {4, 6, 10},
    {4, 8, 10},
    {4, 8, 12},
    {6, 8, 12},
    {6, 8, 15},
    {6, 10, 15},
}};

int Basiswert(int landklasse) {
    switch (landklasse) {
    case 1: return 20000;
    case 2: return 40000;
    case 3: return 125000;
    case 4: return 300000;
    default: return 0;
    }
}

} // namespace

bool CEreignisStadionneubauAngebote::Execute() {
    // The offers are for the manager who asked for them, in his own queue.
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    const CStadion* const stadion = verein ? verein->GetStadionFuer(true) : nullptr;
    const CAngestellte* const praesident = verein ? verein->FindAngestellter(AufgabenTyp::Praesident) : nullptr;
    const CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    const CLand* const land = verein ? Konkret(verein->GetLand()) : nullptr;
    if (!stadion || !praesident || !liga || !land || GetLogik()->GetAnzahlStadionVorlagen() < 3) return false;

    const auto angebote = AlleVorlagen();
    const int n = static_cast<int>(angebote.size());
    std::vector<int> groessen;
    for (const auto& angebot : angebote) groessen.push_back(angebot->GetKapazitaet(true));
    const int kapazitaet = stadion->GetKapazitaet(true);

    std::array<int, 3> wahl{n - 3, n - 2, n - 1};
    const bool spitzenverein = verein->FinanzStufe() == 5 && liga->GetStufe() == 0 && land->GetLigaKlasse() == 4;
    if (!spitzenverein) {
        const auto erstes = std::ranges::find_if(groessen, [&](int g) { return g > kapazitaet; });
        const int j = static_cast<int>(erstes - groessen.begin());
        if (!WaehleDrei(n, j, kapazitaet, groessen, m_eGroesse, wahl)) wahl = {-1, -1, -1};
    }
    if (wahl[0] != -1) {
        for (std::size_t i = 0; i < wahl.size(); ++i) user->m_aiStadionangebote[i] = angebote[wahl[i]]->GetId();
        user->MarkChanged();
    }

    user->AddEMail("EMAIL_STADIONNAUBAU_ANGEBOTE", praesident->GetId(), 1)
        ->Nachname(user->GetId())
        .Name(praesident->GetId());
    return false;
}

namespace {

CAngestellte* Direktor(CVerein& verein) { return verein.GetGeschaeftsfuehrer(); }

/// Season-ticket holders move with the club into the new stadium as far as it has places for them; those who find no
/// place are paid for the home matches that remain.
void Dauerkartenentschaedigung(CUser& user, CVerein& verein, CStadion& neu, const CStadion& alt) {
    const CVereinsbestandteileUser* const teile = GetVereinsbestandteileUser(&verein);
    const CTeam* const team = GetTeam(verein.GetProfisId());
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    const bool entschaedigt = teile && liga;
    const int heimspiele = entschaedigt ? (liga->GetAnzahlSpieltage(false) - liga->GetAktuellerSpieltag()) / 2 : 0;
    const float preis =
        entschaedigt
            ? static_cast<float>(CStadion::GetStandardEintrittspreis(team, PlatzKategorie::SitzOffen, false, -1))
            : 0.0f;
    const float rabatt = entschaedigt ? 1.0f - static_cast<float>(teile->GetDauerkartenProzent()) / 100.0f : 0.0f;
    float summe = 0.0f;
    for (const PlatzKategorie kategorie :
         {PlatzKategorie::StehOffen, PlatzKategorie::StehUeberdacht, PlatzKategorie::SitzOffen,
          PlatzKategorie::SitzUeberdacht, PlatzKategorie::Loge}) {
        const int plaetze = std::max(neu.GetKategorieKapazitaet(kategorie, -1, true), 0);
        const int inhaber = std::max(alt.GetDauerkarten(kategorie), 0);
        neu.SetDauerkarten(kategorie, static_cast<std::uint32_t>(std::min(inhaber, plaetze)));
        if (inhaber <= plaetze || !entschaedigt) continue;
        summe += preis * rabatt * static_cast<float>(heimspiele) * static_cast<float>(inhaber - plaetze);
    }
    if (summe <= 0.0f) return;
    const auto betrag = ZuInt<std::int32_t>(summe);
    BucheAusgabe(&verein, GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND, -1, betrag);
    if (const CAngestellte* direktor = Direktor(verein)) {
        user.AddEMail("EMAIL_STADIONNEUBAU_ENTSCHAEDIGUNG", direktor->GetId(), 0)
            ->Betrag(betrag)
            .Name(direktor->GetId());
    }
}

/// The naming partner of the old stadium gets back what he paid for the time that is left.
void SponsorRueckzahlung(CUser& user, const CStadion& alt, CVerein& verein) {
    const CStadionnamevertrag* const vertrag = Finde<CStadionnamevertrag>(alt.GetNamensvertragId());
    if (!vertrag) return;
    float rueckzahlung = 0.0f;
    // The annual amount was paid at the season's start: the months of the season still to come are repaid.
    if (vertrag->GetJahresbetrag() > 0)
        rueckzahlung = static_cast<float>(vertrag->GetJahresbetrag()) * (1.0f / 12.0f) *
                       static_cast<float>(CVereinskapital::RestMonate());
    if (vertrag->GetEinmalbetrag() > 0 && vertrag->GetLaufzeit() > 0)
        rueckzahlung += static_cast<float>(vertrag->GetEinmalbetrag()) / static_cast<float>(vertrag->GetLaufzeit()) *
                        static_cast<float>(vertrag->GetRestlaufzeit());
    const std::int32_t partner = vertrag->GetPartnerId();
    Verwaltung<CStadionnamevertrag>().Remove(vertrag->GetId());
    if (rueckzahlung <= 0.0f) return;
    const auto betrag = ZuInt<std::int32_t>(rueckzahlung);
    BucheAusgabe(&verein, GFTKategorie::GFT_SONSTIGES_SONSTIGES_AUFWAND, -1, betrag);
    if (const CAngestellte* direktor = Direktor(verein)) {
        user.AddEMail("EMAIL_STADIONNEUBAU_SPONSORRUECKZAHL", direktor->GetId(), 0)
            ->AddParameter(EMailParameterTyp::Sponsor, partner)
            .Betrag(betrag)
            .Name(direktor->GetId());
    }
}

} // namespace

bool CEreignisUserStadionneubauFertigstellung::Execute() {
    // His new stadium is finished in his own queue, where its building put the day.
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    CStadion* const alt = verein ? verein->GetStadionFuer(true) : nullptr;
    CStadion* const neu = user ? user->GetNeuesStadionObjekt() : nullptr;
    if (!alt || !neu) return false;

    const std::int32_t gutschrift = alt->GetKapazitaet(true) * 100;
    Dauerkartenentschaedigung(*user, *verein, *neu, *alt);
    SponsorRueckzahlung(*user, *alt, *verein);
    verein->SetStadionId(neu->GetId());
    neu->SetVerein(verein->GetId());
    BucheEinnahme(verein, GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG, -1, gutschrift);
    Verwaltung<CStadion>().Remove(alt->GetId());
    // What the old stadium brought in is the builder's business, not the other managers'.
    CZornaEvent fertig(Signal::StadionneubauFertig);
    fertig.AddEmpfaenger(user->GetId());
    fertig.Push(gutschrift);
    ::GetSignal()->SendeSignalPaket(fertig);
    user->m_iNeuesStadionId = -1;
    user->MarkChanged();
    return false;
}

bool CEreignisStadionnameVerkauf::Execute() {
    CUser* const user = GetUser(m_iUserId);
    CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    const CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    if (!liga) return false;

    const int r = static_cast<int>(Zufall(31));
    if (IstNameVergeben(*verein, *team)) return false;

    std::vector<std::int32_t> kandidaten;
    for (CWerbepartner* partner : Verwaltung<CWerbepartner>()) {
        const auto* sponsor = dynamic_cast<const CSponsor*>(partner);
        if (sponsor && sponsor->GetLandId() == team->GetLandId() && sponsor->GetKlasse() == 0)
            kandidaten.push_back(sponsor->GetId());
    }
    const auto platz = static_cast<std::int8_t>(liga->Platzierung(team->GetId(), TabellenAnsicht::Gesamt));
    int angebote = 0;
    if (platz <= r && r <= 22)
        angebote = 1;
    else if (r >= 29)
        angebote = 2;
    // There cannot be more offers than partners.
    for (; angebote > 0 && !kandidaten.empty(); --angebote) {
        const std::int32_t partner = ZieheHeraus(kandidaten);
        const CDatum datum = (GetDatum() + (1 + static_cast<int>(Zufall(5)))).MitOrdnung(GetDatum().GetOrdnung());
        PlaneEreignis<CEreignisStadionnameAngebot>(datum, user->GetId(), partner);
    }
    return false;
}

std::unique_ptr<CEreignis> CEreignisStadionnameVerkauf::GetFolgeEreignis() {
    CUser* const user = GetUser(m_iUserId);
    const CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    const CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    if (m_u8Woche > kLetzteSuchwoche || !team || IstNameVergeben(*verein, *team)) return nullptr;
    return std::make_unique<CEreignisStadionnameVerkauf>((GetDatum() + 7).MitOrdnung(GetDatum().GetOrdnung()),
                                                         m_iUserId, static_cast<std::uint8_t>(m_u8Woche + 1));
}

bool CEreignisStadionnameAngebot::Execute() {
    if (m_bWartet) {
        // Asked again as it was drawn, of the manager whom it asked.
        if (std::exchange(m_bErneutFragen, false) && !m_aiEmpfaenger.empty())
            SendeAnUser(m_iVertragId == -1 ? Signal::StadionnameAngebot : Signal::StadionnameVerlaengerung,
                        m_aiEmpfaenger.front(), m_Angebot);
        return true;
    }
    if (!m_bGefragt) {
        m_bGefragt = true;
        m_bWartet = true;
        return m_iVertragId == -1 ? BieteNamenAn() : BieteVerlaengerungAn();
    }
    if (m_Angebot.wahl == SStadionnameAngebot::kAbgelehnt) {
        if (m_iVertragId != -1) {
            const CStadionnamevertrag* const vertrag = Finde<CStadionnamevertrag>(m_iVertragId);
            const CStadion* const stadion = vertrag ? Finde<CStadion>(vertrag->GetStadionId()) : nullptr;
            const CVerein* const verein = stadion ? stadion->GetVereinObjekt() : nullptr;
            if (const CUser* user = verein ? GetUser(verein->GetUserId()) : nullptr)
                PlaneEreignis<CEreignisStadionnameVerkauf>(NaechsterSonntag(GetDatum()).MitOrdnung(kStundeNamenssuche),
                                                           user->GetId());
        }
        return false;
    }
    if (m_iVertragId == -1)
        SchliesseAb();
    else
        Verlaengere();
    return false;
}

bool CEreignisStadionnameAngebot::IstGemachtesAngebot() const {
    // A renewal takes its terms from the running contract, and an offer not yet made is made anew.
    if (m_iVertragId != -1 || !m_bGefragt) return true;
    using Art = SStadionnameAngebot::Art;
    if (std::ranges::find(kLaufzeiten, m_Angebot.jahre) == kLaufzeiten.end()) return false;
    for (std::size_t option = 0; option < 3; ++option) {
        const std::int32_t jaehrlich = m_Angebot.jahresbetrag[option];
        const std::int32_t einmalig = m_Angebot.einmalbetrag[option];
        if (jaehrlich < 0 || einmalig < 0) return false;
        // The longest option pays by the year only; the other two pay once, or once and by the year.
        const Art art = m_Angebot.art[option];
        const bool passt = option == 2 ? art == Art::Jaehrlich && einmalig == 0
                                       : (art == Art::Einmalig && jaehrlich == 0) || art == Art::Gemischt;
        if (!passt) return false;
    }
    return true;
}

bool CEreignisStadionnameAngebot::BieteNamenAn() {
    CUser* const user = GetUser(m_iUserId);
    const auto* const partner = dynamic_cast<const CSponsor*>(Verwaltung<CWerbepartner>().MitId(m_iPartnerId));
    const CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    const CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    if (!partner || !liga) return m_bWartet = false;

    // Below the top division a name is worth a quarter, in every division down.
    const double teiler = liga->GetStufe() == 0 ? 1.0 : 4.0;
    const double f = verein->FinanzStufe();
    const IFans* const fans = verein->GetFans();
    const double t = fans ? fans->GetAufkommen() : 0;
    const CLand* const land = Konkret(verein->GetLand());
    const int r = ZufallVonBis(0, 30);
    const double wert = (100 - r) * 0.01 * t * f / teiler * Basiswert(land ? land->GetLigaKlasse() : 0);

    const auto& laufzeiten = kLaufzeiten[ZufallVonBis(0, 5)];
    for (std::size_t option = 0; option < 3; ++option) {
        const int jahre = laufzeiten[option];
        m_Angebot.jahre[option] = laufzeiten[option];
        const bool einmalig = option < 2 && (GetRandom()->Rand() & 1) != 0;
        if (option == 2) {
            m_Angebot.art[option] = SStadionnameAngebot::Art::Jaehrlich;
            m_Angebot.jahresbetrag[option] = ZuInt<std::int32_t>(wert / jahre);
            m_Angebot.einmalbetrag[option] = 0;
        } else if (einmalig) {
            m_Angebot.art[option] = SStadionnameAngebot::Art::Einmalig;
            m_Angebot.einmalbetrag[option] = ZuInt<std::int32_t>(Laufzeitfaktor(jahre) * wert * 0.8);
            m_Angebot.jahresbetrag[option] = 0;
        } else {
            m_Angebot.art[option] = SStadionnameAngebot::Art::Gemischt;
            m_Angebot.einmalbetrag[option] = ZuInt<std::int32_t>(Laufzeitfaktor(jahre) * wert * 0.41666666);
            m_Angebot.jahresbetrag[option] = ZuInt<std::int32_t>(wert / (2 * jahre));
        }
    }
    m_Angebot.partnerId = m_iPartnerId;
    // The stadium takes the partner's name.
    m_Angebot.name = {};
    const std::u16string& name = partner->GetName();
    std::copy_n(name.begin(), std::min(name.size(), m_Angebot.name.size() - 1), m_Angebot.name.begin());
    FrageAn(user->GetId());
    SendeAnUser(Signal::StadionnameAngebot, user->GetId(), m_Angebot);
    return true;
}

bool CEreignisStadionnameAngebot::BieteVerlaengerungAn() {
    const CStadionnamevertrag* const vertrag = Finde<CStadionnamevertrag>(m_iVertragId);
    const CStadion* const stadion = vertrag ? Finde<CStadion>(vertrag->GetStadionId()) : nullptr;
    const CVerein* const verein = stadion ? stadion->GetVereinObjekt() : nullptr;
    const CUser* const user = verein ? GetUser(verein->GetUserId()) : nullptr;
    if (!user) return m_bWartet = false;
    m_Angebot.verlaengerung |= 1;
    m_Angebot.partnerId = vertrag->GetPartnerId();
    m_Angebot.jahresbetrag[0] = vertrag->GetJahresbetrag();
    m_Angebot.einmalbetrag[0] = vertrag->GetEinmalbetrag();
    m_Angebot.vertragsjahre = static_cast<std::uint8_t>(vertrag->GetLaufzeit());
    FrageAn(user->GetId());
    SendeAnUser(Signal::StadionnameVerlaengerung, user->GetId(), m_Angebot);
    return true;
}

void CEreignisStadionnameAngebot::SchliesseAb() const {
    CUser* const user = GetUser(m_iUserId);
    const CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    const CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    // Of two partners' offers the first one taken has the name; so has a contract that still runs.
    if (!team || m_Angebot.wahl > 2 || IstNameVergeben(*verein, *team)) return;
    const std::size_t c = m_Angebot.wahl;
    const std::u16string name(m_Angebot.name.data(), std::ranges::find(m_Angebot.name, u'\0') - m_Angebot.name.begin());
    CStadionnamevertrag::Create()->Abschliessen(verein, m_Angebot.jahresbetrag[c], m_Angebot.einmalbetrag[c],
                                                m_Angebot.partnerId, name, m_Angebot.jahre[c]);
}

void CEreignisStadionnameAngebot::Verlaengere() const {
    if (CStadionnamevertrag* vertrag = Finde<CStadionnamevertrag>(m_iVertragId)) vertrag->Verlaengern();
}

void CEreignisStadionnameAngebot::VerarbeiteAntwort(CBefehlsDaten antwort) {
    const auto wahl = antwort.Lies<std::uint8_t>();
    if (!wahl) return;
    m_Angebot.wahl = *wahl;
    m_bWartet = false;
}
