#include "clubs/VereinsbestandteileUser.h"

#include "clubs/Hilfen.h"
#include "economy/Spielstandversion.h"
#include "events/SpieltagEreignisse.h"
#include "events/VereinsEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/Log.h"
#include "foundation/Pruefsumme.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "match/Taktik.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "platform/Dateien.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "stadium/Stadion.h"
#include "teams/Jugendcamp.h"
#include "training/Wochentrainingsplan.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Saisonkalender.h"

#include <algorithm>
#include <limits>
#include <ranges>

using namespace NVereine;
using enum GFTKategorie;
using Teile = CVereinsbestandteileUser;

bool IstMenschlicherManager(const CAngestellte& angestellter) {
    if (Finde<CUser>(angestellter.GetId())) return true;
    const std::vector<CUser*> alle = AlleUser();
    return std::ranges::any_of(alle, [&](const CUser* user) { return user->GetTrainerObjekt() == &angestellter; });
}

namespace {

/// An offence, its card, and how heavily it is fined.
struct SStrafe {
    std::int32_t eintrag;
    std::int32_t kategorie;
    std::int32_t faktor;
};
constexpr SStrafe STRAFEN[] = {{0, 1, 3},  {6, 1, 3},  {7, 1, 3},  {9, 1, 3}, {1, 1, 0},   {2, 1, 0},  {3, 1, 0},
                               {4, 1, 0},  {10, 1, 0}, {12, 1, 0}, {0, 2, 8}, {1, 2, 3},   {6, 2, 3},  {7, 2, 8},
                               {9, 2, 3},  {12, 2, 3}, {2, 2, 0},  {3, 2, 0}, {4, 2, 0},   {10, 2, 0}, {15, 3, 8},
                               {11, 3, 3}, {16, 3, 3}, {14, 3, 8}, {5, 3, 3}, {13, 3, 20}, {8, 3, 8},  {19, 0, 20},
                               {21, 0, 3}, {22, 0, 8}, {23, 0, 20}};
constexpr std::size_t BYTES_JE_OPTION = 13;

bool IstVorgemerkt(const std::vector<std::int32_t>& liste, AufgabenTyp typ) {
    return std::ranges::any_of(liste, [typ](std::int32_t id) {
        return Finde<CAngestellte>(id) && Finde<CAngestellte>(id)->GetAngestellterTyp() == typ;
    });
}

/// Whether the holder of a post makes way for a newcomer: never a human manager, nor the trainer record that stands for
/// him on the bench, and never the manager of a club that is not its owner's own, whose going hands the club to the
/// computer.
bool MachtPlatz(const CVerein& verein, const CAngestellte& bisher) {
    return !IstMenschlicherManager(bisher) &&
           (bisher.GetAngestellterTyp() != AufgabenTyp::Manager || verein.IstEigenerVereinDesBesitzers());
}

void AendereMotivation(std::int32_t spielerId, std::int32_t um) {
    if (CSpieler* const spieler = Finde<CSpieler>(spielerId)) spieler->SetMotivation(spieler->GetMotivation() + um);
}

std::optional<std::map<std::int32_t, KartenPreiseStr>> LiesKartenpreise(CBefehlsDaten daten) {
    CZornaPacket paket(daten.Daten(), daten.Groesse());
    std::uint32_t anzahl = 0;
    if (!paket.UnpackData() || !paket.Pop(anzahl)) return std::nullopt;
    std::map<std::int32_t, KartenPreiseStr> preise;
    for (std::int32_t tag = 0; anzahl > 0; --anzahl) {
        if (!paket.Pop(tag) || !paket.Pop(preise[tag])) return std::nullopt;
    }
    return preise;
}

} // namespace

template <class Archiv>
static void Felder(Archiv& a, SSpieltagseintrag& e) {
    a(e.m_iGegnerId, e.m_Datum, e.m_aiVerkauft, e.m_iEinnahmen, e.m_iZuschauerHeim, e.m_iZuschauerGast, e.m_iArt,
      e.m_iWettbewerbId, e.m_iDauerkarten);
    // Tickets sold are counts: a negative one would sell a category beyond its places and give the match a negative
    // crowd.
    a.Pruefe(e.m_iDauerkarten >= 0 && std::ranges::none_of(e.m_aiVerkauft, [](std::int32_t n) { return n < 0; }));
    if (AbVersion(a, 6000011)) a(e.m_iEinnahmenLetzterTag);
}

template <class Archiv>
static void Felder(Archiv& a, SOptionseintrag& e) {
    a(e.m_iEintrag, e.m_iKategorie, e.m_iKosten, e.m_u8Aktiv);
}

template <class Archiv>
static void Felder(Archiv& a, KartenPreiseStr& p) {
    a(p.m_i8Aufschlag, p.m_au16Preise);
}

template <class Archiv>
static void Felder(Archiv& a, SScoutbericht& b) {
    a.Bytes(&b, sizeof b);
}

template <class Archiv>
static void Felder(Archiv& a, SScoutauftrag& s) {
    a.Bytes(&s, sizeof s);
}

Teile::CVereinsbestandteileUser(SOhnePlaene) : m_pTaktik(std::make_unique<CTaktik>()) {
    for (auto& plan : m_apTrainingsplaene) plan = std::make_unique<CWochentrainingsplan>();
}

Teile::CVereinsbestandteileUser() : Teile(SOhnePlaene{}) {
    m_apTrainingsplaene[0]->ImportXML("Trainingswochen\\frische.xml");
    for (auto& plan : m_apTrainingsplaene) *plan = *m_apTrainingsplaene[0];
}

Teile::CVereinsbestandteileUser(CSpielstand* spielstand) : Teile(SOhnePlaene{}) { Load(spielstand); }

CVereinsbestandteileUser::~CVereinsbestandteileUser() = default;

template <class Archiv>
void Teile::Jugendcamps(Archiv& a) {
    m_vJugendcamps.resize(a.Anzahl(m_vJugendcamps.size()));
    for (auto& camp : m_vJugendcamps) {
        if (!camp) camp = std::make_unique<CJugendcamp>();
        a(*camp);
    }
}

template <class Archiv>
void Teile::Felder(Archiv& a, bool voll) {
    a.Tag(SpielstandTag::VereinsbestandteileUser);
    Jugendcamps(a);
    if (voll) {
        a(m_Finanzen, m_iVereinId, m_iId);
        // The books are the club's own: under another club's ID they would forecast, budget and grant by that club's
        // teams, book the president's money to it and stand for it among the synchronised objects.
        if constexpr (Archiv::LIEST) a.Pruefe(m_Finanzen.GetVereinsId() == m_iVereinId);
    } else if (!Archiv::LIEST)
        m_Finanzen.Pack(a.Strom());
    else if (a.Ok())
        m_Finanzen.Unpack(a.Strom());
    a(m_u8ProfisImAmateurteam, m_u8AmateureImProfiteam, m_iImagewert, m_iLetzterZuschusstag, m_au16Kartenpreise,
      m_u8Heimspieloption, m_iFanbetreuung, m_iAuswaertsfans, m_u8GelaendeFlag, m_u16Saisonstand,
      m_viAufstellungsausschluesse, m_viAufstellungsvorzuege, m_viGescouteteSpieler, m_vPaare, m_u8DauerkartenProzent);
    // Fan care is bought in units that the match pays for at their price: more than that sum holds wraps it.
    a.Pruefe(m_iFanbetreuung >= 0 && m_iFanbetreuung <= std::numeric_limits<std::int32_t>::max() / PREIS_FANBETREUUNG);
    // A season ticket discount takes off at most the whole price: beyond it the club would pay its holders.
    a.Pruefe(m_u8DauerkartenProzent <= 100);
    // The match weighs a marked player by his marker's strength, looked up by what the pair holds: a small number
    // would be taken for whoever stands at that place among the players.
    a.Pruefe(std::ranges::all_of(m_vPaare, [](const auto& paar) {
        return NichtPerPlatz<CSpieler>(paar.first) && NichtPerPlatz<CSpieler>(paar.second);
    }));
    for (auto& plan : m_apTrainingsplaene) a(*plan);
    a(m_aviTrainingsgruppen, m_vSpieltagseintraege, m_bKartenverkauf, m_mapBonusspieler, m_viBonusEntzug,
      m_iFanbetreuungSumme, m_viFrontendListe, m_au8Veranstaltungszaehler, m_vOptionen, m_viEinstellungen,
      m_viEntlassungen, m_mapKartenpreise, m_mapTexte, m_mapKenntnisstufen, m_mapScoutberichte);
    // What the club knows of a player is one of the four levels that its scouts and signings give: the front end
    // reads the level as one of them.
    a.Pruefe(std::ranges::all_of(m_mapKenntnisstufen, [](const auto& eintrag) {
        return eintrag.second >= NKenntnis::GRUNDWISSEN && eintrag.second <= NKenntnis::GENAU;
    }));
    a.Bytes(&m_stMarketingtour, sizeof m_stMarketingtour);
    a(m_mapVertragshistorie, m_mapVerhandlungstage, m_mapScoutauftraege);
    if (AbVersion(a, 6000005)) a(m_viGeschuetzteSpieler);
    if (AbVersion(a, 6000015)) a(m_iFinanztag);
    if (Archiv::LIEST) m_viFrontendListe.clear();
    // The game and the front end look the players and staff of these lists up by what the lists hold: a small number
    // would be taken for whoever stands at that place among them, so that the motivation bonus lifted another club's
    // player and the season's end hired or let go a stranger.
    if constexpr (Archiv::LIEST) {
        const auto spieler = [](const std::vector<std::int32_t>& ids) {
            return std::ranges::all_of(ids, NichtPerPlatz<CSpieler>);
        };
        const auto personal = [](const std::vector<std::int32_t>& ids) {
            return std::ranges::all_of(ids, NichtPerPlatz<CAngestellte>);
        };
        a.Pruefe(spieler(m_viAufstellungsausschluesse) && spieler(m_viAufstellungsvorzuege) &&
                 spieler(m_viGescouteteSpieler) && spieler(m_viGeschuetzteSpieler) && spieler(m_viBonusEntzug) &&
                 std::ranges::all_of(m_mapBonusspieler,
                                     [](const auto& paar) { return NichtPerPlatz<CSpieler>(paar.first); }) &&
                 personal(m_viEinstellungen) && personal(m_viEntlassungen));
    }
}

void Teile::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a, true);
    VollGeschrieben(spielstand);
}

void Teile::Load(CSpielstand* spielstand, std::int32_t vereinId) {
    CLeser a(spielstand);
    Felder(a, true);
    if (vereinId > -1) m_iVereinId = vereinId;
}

void Teile::Pack(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a, false);
}

void Teile::Unpack(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a, false);
}

IVereinskapital* Teile::GetVereinskapital() { return &m_Finanzen; }
CVerein* Teile::GetVerein() const { return Finde<CVerein>(m_iVereinId); }

void Teile::SetVereinId(std::int32_t vereinId) {
    m_iVereinId = vereinId;
    m_Finanzen.SetVereinsId(vereinId);
    SetzeStandardOptionen();
    SetzeStandardKartenpreise();
}

void Teile::FuegeHinzu(std::vector<std::int32_t>& liste, std::int32_t id) {
    if (Enthaelt(liste, id)) return;
    liste.push_back(id);
    MarkChanged();
}

void Teile::Entferne(std::vector<std::int32_t>& liste, std::int32_t id) {
    if (std::erase(liste, id) > 0) MarkChanged();
}

std::u16string Teile::GetText(std::int32_t schluessel) const { return WertOder(m_mapTexte, schluessel); }
void Teile::SetText(std::int32_t schluessel, const std::u16string& text) {
    m_mapTexte[schluessel] = text;
    MarkChanged();
}
void Teile::RemoveText(std::int32_t schluessel) {
    if (m_mapTexte.erase(schluessel) > 0) MarkChanged();
}
void Teile::SetTabellenwert(std::int32_t a, std::int32_t b, std::int32_t wert) {
    m_mapTabellenwerte[{a, b}] = std::min(wert, 150);
    MarkChanged();
}
std::int32_t Teile::GetTabellenwert(std::int32_t a, std::int32_t b) const {
    return WertOder(m_mapTabellenwerte, {a, b});
}
void Teile::ClearTabelle() {
    if (!GetLogik()->WarteAufSpeichern()) return;
    m_mapTabellenwerte.clear();
    MarkChanged();
}
void Teile::SetSaisonstand(Saisonstand stand, bool wert) {
    Setze(m_u16Saisonstand, wert ? m_u16Saisonstand | Zahl(stand) : m_u16Saisonstand & ~Zahl(stand));
}
std::uint8_t Teile::GetVeranstaltungszaehler(std::int32_t art) const {
    return IstIndex(m_au8Veranstaltungszaehler, art) ? m_au8Veranstaltungszaehler[art] : 0;
}

void Teile::ZaehleVeranstaltung(std::int32_t art) {
    if (IstIndex(m_au8Veranstaltungszaehler, art))
        Setze(m_au8Veranstaltungszaehler[art], std::min(m_au8Veranstaltungszaehler[art] + 1, 255));
}

// ---- Youth camps and fines

IJugendcamp* Teile::GetJugendcamp(std::int32_t index) const {
    return IstIndex(m_vJugendcamps, index) ? m_vJugendcamps[index].get() : nullptr;
}
void Teile::GetJugendcampPreise(std::int32_t art, std::int32_t& preis, std::int32_t& unterhalt) const {
    CJugendcamp().GetBetraege(art, preis, unterhalt);
}

std::uint64_t Teile::GetJugendcampKosten() const {
    const std::uint32_t restmonate = (18 - Heute().GetMonat()) % 12 + 1;
    std::uint64_t summe = 0;
    for (const auto& camp : m_vJugendcamps) summe += static_cast<std::uint32_t>(camp->GetUnterhalt()) / restmonate;
    return summe;
}

void Teile::KaufeJugendcamp(std::int32_t art) {
    // A kind that no camp is would be a camp bought for nothing, kept and saved with the club's own.
    if (!CJugendcamp::IstArt(art)) return;
    m_vJugendcamps.push_back(std::make_unique<CJugendcamp>(art));
    BucheAusgabe(GetVerein(), GFT_JUGENDBEREICH_JUGENDCAMP_KAUF, 0, m_vJugendcamps.back()->GetPreis());
    MarkChanged();
}

void Teile::VerkaufeJugendcamp(std::int32_t art) {
    const auto camp = std::ranges::find(m_vJugendcamps, art, &CJugendcamp::GetArt);
    if (camp == m_vJugendcamps.end()) return;
    const std::int32_t erloes = (*camp)->GetPreis() / 2;
    m_vJugendcamps.erase(camp);
    BucheEinnahme(GetVerein(), GFT_JUGENDBEREICH_JUGENDCAMP_VERKAUF, 0, erloes);
    MarkChanged();
}

SOptionseintrag* Teile::FindeOption(std::int32_t eintrag, std::int32_t kategorie) {
    for (SOptionseintrag& option : m_vOptionen) {
        if (option.m_iEintrag == eintrag && option.m_iKategorie == kategorie) return &option;
    }
    return nullptr;
}

SOptionseintrag* Teile::GetOption(std::int32_t index) {
    return IstIndex(m_vOptionen, index) ? &m_vOptionen[index] : nullptr;
}
void Teile::KopiereOptionen(std::vector<SOptionseintrag>& ziel) const { ziel = m_vOptionen; }
// The setters that replace a list the savegame holds let a save being written finish first: the save thread walks
// the lists, and the savegame holds the club as it stood when the save began. On the save thread itself (a slot of
// the save's own signals) they change nothing.
void Teile::SetzeOptionen(const std::vector<SOptionseintrag>& optionen) {
    if (!GetLogik()->WarteAufSpeichern()) return;
    m_vOptionen = optionen;
    MarkChanged();
}
void Teile::AddOption(const SOptionseintrag& option) {
    m_vOptionen.push_back(option);
    MarkChanged();
}

void Teile::SetzeStandardOptionen() {
    m_vOptionen.clear();
    for (const SStrafe& strafe : STRAFEN) AddOption({strafe.eintrag, strafe.kategorie, 0, 0});
    BerechneOptionskosten(1);
}

void Teile::BerechneOptionskosten(std::uint8_t aktiv) {
    const CLiga* const liga = GetVerein() ? GetVerein()->GetLiga() : nullptr;
    if (!liga || !liga->GetLand()) return;
    const std::int32_t klasse = liga->GetLand()->GetLigaKlasse();
    const std::int32_t hoehe = (klasse >= 1 && klasse <= 3 ? klasse + 1 : 5) - liga->GetSpielklasse();
    for (SOptionseintrag& option : m_vOptionen) {
        option.m_iKosten = 0;
        for (const SStrafe& strafe : STRAFEN) {
            if (strafe.eintrag == option.m_iEintrag && strafe.kategorie == option.m_iKategorie)
                option.m_iKosten =
                    static_cast<std::int32_t>(RundeBetragSignifikant(hoehe * hoehe * 100 * strafe.faktor));
        }
        if (aktiv != 0) option.m_u8Aktiv = aktiv;
    }
    MarkChanged();
}

void Teile::SchreibeOptionsdatei(const std::string& pfad) const {
    // The mark before the entries says that the file ends with its checksum.
    std::string inhalt(reinterpret_cast<const char*>(&NPruefsumme::MARKE), sizeof NPruefsumme::MARKE);
    for (const SOptionseintrag& option : m_vOptionen)
        inhalt.append(reinterpret_cast<const char*>(&option), BYTES_JE_OPTION);
    NPlattform::SchreibeDatei(NPlattform::FreierPfadZumSchreiben(pfad), NPruefsumme::MitPruefsumme(inhalt));
}

void Teile::LeseOptionsdatei(const std::string& pfad) {
    const std::optional<std::string> datei = NPlattform::LiesDatei(NPlattform::FreierPfad(pfad));
    if (!datei) return;
    // A file written before files of options carried a checksum holds the entries alone, the first beginning with
    // its offence, which is never the mark. The entries are read over the list's, as far as both go.
    std::string_view inhalt = *datei;
    const NPruefsumme::Schluss schluss = NPruefsumme::Pruefe(inhalt);
    const bool angekuendigt = inhalt.size() >= sizeof NPruefsumme::MARKE &&
                              std::memcmp(inhalt.data(), &NPruefsumme::MARKE, sizeof NPruefsumme::MARKE) == 0;
    if (angekuendigt && schluss == NPruefsumme::Schluss::Stimmt) {
        inhalt.remove_prefix(sizeof NPruefsumme::MARKE);
        inhalt.remove_suffix(NPruefsumme::SCHLUSS);
    }
    if ((angekuendigt ? schluss != NPruefsumme::Schluss::Stimmt : schluss != NPruefsumme::Schluss::Fehlt) ||
        inhalt.size() % BYTES_JE_OPTION != 0) {
        DebugLog("The options file %s is cut or damaged; the options stay as they were", pfad);
        return;
    }
    for (std::size_t i = 0; i < std::min(m_vOptionen.size(), inhalt.size() / BYTES_JE_OPTION); ++i)
        std::memcpy(static_cast<void*>(&m_vOptionen[i]), inhalt.data() + i * BYTES_JE_OPTION, BYTES_JE_OPTION);
}

// ---- Tickets

std::uint16_t Teile::GetKartenpreis(std::int32_t kategorie, std::int32_t tag) const {
    if (!IstIndex(m_au16Kartenpreise, kategorie)) return 0;
    const KartenPreiseStr* const preise = Eintrag(m_mapKartenpreise, tag);
    if (!preise) return m_au16Kartenpreise[kategorie];
    if (preise->m_i8Aufschlag == 0) return preise->m_au16Preise[kategorie];
    return ZuInt<std::uint16_t>(std::max(preise->m_i8Aufschlag + 100.0, 0.0) * 0.01f * m_au16Kartenpreise[kategorie]);
}

void Teile::SetKartenpreise(std::int32_t tag, const KartenPreiseStr& preise) {
    if (!GetLogik()->WarteAufSpeichern()) return;
    m_mapKartenpreise[tag] = preise;
    MarkChanged();
}
void Teile::GetKartenpreise(std::map<std::int32_t, KartenPreiseStr>& ziel) const { ziel = m_mapKartenpreise; }

void Teile::SetzeStandardKartenpreise() {
    constexpr std::array<std::uint16_t, 5> NACH_LIGA[] = {
        {15, 8, 25, 12, 100}, {10, 6, 15, 8, 80}, {6, 4, 10, 6, 60}, {4, 2, 6, 4, 40}};
    const CLiga* const liga = GetVerein() ? GetVerein()->GetLiga() : nullptr;
    if (liga && IstIndex(NACH_LIGA, liga->GetStufe())) Setze(m_au16Kartenpreise, NACH_LIGA[liga->GetStufe()]);
}

// The estimates are worked in single precision, in this order: 1 % of a price of 100 over 34 matchdays is 34.
std::uint32_t Teile::GetDauerkartenpreis(std::int32_t summe, float anteil) const {
    const CLiga* const liga = GetVerein() ? GetVerein()->GetLiga() : nullptr;
    if (!liga) return 0;
    const float anteilProzent = static_cast<float>(m_u8DauerkartenProzent) * 0.01f;
    const auto spieltage = static_cast<float>(liga->GetAnzahlSpieltage(false));
    return ZuInt<std::uint32_t>(static_cast<float>(summe) * anteilProzent * spieltage * anteil);
}

std::uint32_t Teile::GetDauerkartenpreis1() const {
    return GetDauerkartenpreis(GetKartenpreis2(-1) + GetKartenpreis0(-1), 0.5f);
}
std::uint32_t Teile::GetDauerkartenpreis2() const {
    return GetDauerkartenpreis(GetKartenpreis3(-1) + GetKartenpreis1(-1), 0.5f);
}
std::uint32_t Teile::GetDauerkartenpreis3() const {
    const CLiga* const liga = GetVerein() ? GetVerein()->GetLiga() : nullptr;
    if (!liga) return 0;
    const float anteilProzent = static_cast<float>(m_u8DauerkartenProzent) * 0.01f;
    const auto spieltage = static_cast<float>(liga->GetAnzahlSpieltage(false));
    return ZuInt<std::uint32_t>(static_cast<float>(GetKartenpreis4(-1)) * (spieltage * anteilProzent));
}
SSpieltagseintrag* Teile::GetSpieltagseintrag(std::int32_t index) {
    return IstIndex(m_vSpieltagseintraege, index) ? &m_vSpieltagseintraege[index] : nullptr;
}

SSpieltagseintrag* Teile::GetNaechsterSpieltagseintrag() {
    SSpieltagseintrag* naechster = nullptr;
    for (SSpieltagseintrag& eintrag : m_vSpieltagseintraege) {
        const std::uint32_t tag = eintrag.m_Datum.GetJulianisch();
        if (tag >= Heute().GetJulianisch() && (!naechster || tag < naechster->m_Datum.GetJulianisch()))
            naechster = &eintrag;
    }
    return naechster;
}

void Teile::AddSpieltagseintrag(const SSpielTermin& spiel) {
    const CVerein* const verein = GetVerein();
    const CStadion* const stadion = verein ? verein->GetStadionFuer(true) : nullptr;
    if (!stadion) return;
    SSpieltagseintrag& eintrag = m_vSpieltagseintraege.emplace_back();
    eintrag.m_Datum = spiel.m_Datum;
    eintrag.m_iGegnerId = spiel.m_iGastId;
    eintrag.m_iArt = Zahl(spiel.m_eArt);
    eintrag.m_iWettbewerbId = spiel.m_iWettbewerbId;
    const CLiga* const liga = spiel.m_eArt == SpielTyp::Liga ? Finde<CLiga>(spiel.m_iWettbewerbId) : nullptr;
    if (liga && liga->GetPlatzierungsArtTeam(verein->GetProfisId()) == TabellenArt::Haupt)
        eintrag.m_iDauerkarten = stadion->GetDauerkartenGesamt();
    MarkChanged();
}

bool Teile::StorniereSpieltagseintrag(std::uint32_t tag, SpielTyp art, std::int32_t gegnerId) {
    const auto eintrag = std::ranges::find_if(m_vSpieltagseintraege, [&](const SSpieltagseintrag& e) {
        return e.m_Datum.GetJulianisch() == tag && e.m_iArt == Zahl(art) && e.m_iGegnerId == gegnerId;
    });
    if (eintrag == m_vSpieltagseintraege.end()) return false;
    const std::int32_t erstattung = eintrag->m_iEinnahmen;
    m_vSpieltagseintraege.erase(eintrag);
    BucheAusgabe(GetVerein(), GFT_SONSTIGES_SONSTIGES_AUFWAND, -1, erstattung);
    MarkChanged();
    return true;
}

void Teile::AddFanbetreuung(std::int32_t einheiten) {
    // Units given back are those bought; the units' price is added to the season's total in whole money.
    const std::int64_t neu = std::int64_t{m_iFanbetreuung} + einheiten;
    if (neu < 0 || neu > std::numeric_limits<std::int32_t>::max() / PREIS_FANBETREUUNG) return;
    SetFanbetreuung(static_cast<std::int32_t>(neu));
    BucheAusgabe(GetVerein(), GFT_PR_AUFWAND_FANBETREUUNG, -1, std::int64_t{PREIS_FANBETREUUNG} * einheiten);
}

void Teile::AddTourergebnis(std::int32_t spielId) {
    const auto frei = std::ranges::find(m_stMarketingtour.m_aiSpielIds, -1);
    if (frei != m_stMarketingtour.m_aiSpielIds.end()) Setze(*frei, spielId);
}

// ---- Line-up, training and the club's own players

void Teile::AddAufstellungsausschluss(std::int32_t spielerId) { FuegeHinzu(m_viAufstellungsausschluesse, spielerId); }
void Teile::AddAufstellungsvorzug(std::int32_t spielerId) { FuegeHinzu(m_viAufstellungsvorzuege, spielerId); }
void Teile::RemoveAufstellungsausschluss(std::int32_t spielerId) { Entferne(m_viAufstellungsausschluesse, spielerId); }
void Teile::RemoveAufstellungsvorzug(std::int32_t spielerId) { Entferne(m_viAufstellungsvorzuege, spielerId); }

void Teile::SetAufstellungslisten(const std::vector<ISpieler*>& vorzuege, const std::vector<ISpieler*>& ausschluesse) {
    if (!GetLogik()->WarteAufSpeichern()) return;
    m_viAufstellungsvorzuege.clear();
    m_viAufstellungsausschluesse.clear();
    for (ISpieler* spieler : vorzuege) m_viAufstellungsvorzuege.push_back(Konkret(spieler)->GetId());
    for (ISpieler* spieler : ausschluesse) m_viAufstellungsausschluesse.push_back(Konkret(spieler)->GetId());
    MarkChanged();
}

void Teile::AddPaar(std::int32_t bewacherId, std::int32_t gegenspielerId) {
    m_vPaare.emplace_back(bewacherId, gegenspielerId);
    MarkChanged();
}
void Teile::RemovePaar(std::int32_t bewacherId, std::int32_t gegenspielerId) {
    // A marking given twice stands twice: taking it back once leaves the other.
    const auto paar = std::ranges::find(m_vPaare, std::pair(bewacherId, gegenspielerId));
    if (paar == m_vPaare.end()) return;
    m_vPaare.erase(paar);
    MarkChanged();
}
void Teile::LoeschePaare() {
    m_vPaare.clear();
    MarkChanged();
}
std::int32_t Teile::GetAnzahlInGruppe(std::int32_t gruppe) const {
    return IstIndex(m_aviTrainingsgruppen, gruppe) ? static_cast<std::int32_t>(m_aviTrainingsgruppen[gruppe].size())
                                                   : 0;
}
std::int32_t Teile::GetSpielerInGruppe(std::int32_t gruppe, std::int32_t index) const {
    return index >= 0 && index < GetAnzahlInGruppe(gruppe) ? m_aviTrainingsgruppen[gruppe][index] : -1;
}
IWochentrainingsplan* Teile::GetTrainingsplan(std::int32_t gruppe) const {
    return IstIndex(m_apTrainingsplaene, gruppe) ? m_apTrainingsplaene[gruppe].get() : nullptr;
}

void Teile::SetTrainingsplan(std::int32_t gruppe, const CWochentrainingsplan& plan) {
    if (!IstIndex(m_apTrainingsplaene, gruppe)) return;
    *m_apTrainingsplaene[gruppe] = plan;
    MarkChanged();
}

void Teile::AddZuTrainingsgruppe(std::int32_t gruppe, std::int32_t spielerId) {
    if (IstIndex(m_aviTrainingsgruppen, gruppe)) FuegeHinzu(m_aviTrainingsgruppen[gruppe], spielerId);
}
void Teile::RemoveAusTrainingsgruppen(std::int32_t spielerId) {
    for (auto& gruppe : m_aviTrainingsgruppen) Entferne(gruppe, spielerId);
}
bool Teile::ClearTrainingsgruppen() {
    m_aviTrainingsgruppen = {};
    MarkChanged();
    return true;
}
std::int32_t Teile::GetBonusspieler(std::uint32_t index) const {
    return index < m_mapBonusspieler.size() ? std::next(m_mapBonusspieler.begin(), index)->first : -1;
}

void Teile::AddBonusspieler(std::int32_t spielerId) {
    const CTeam* const profis = Profis(GetVerein());
    if (!profis || profis->GetAnzahlSpieler() + GetAnzahlBonusspieler() >= 30) return;
    AddZuTrainingsgruppe(STANDARDGRUPPE, spielerId);
    m_mapBonusspieler.emplace(spielerId, false);
    MarkChanged();
}

void Teile::RemoveBonusspieler(std::int32_t spielerId) {
    if (m_mapBonusspieler.erase(spielerId) == 0) return;
    FuegeHinzu(m_viBonusEntzug, spielerId);
    MarkChanged();
}

void Teile::RemoveSchwaechstenBonusspieler() {
    if (m_mapBonusspieler.empty()) return;
    RemoveBonusspieler(std::ranges::min_element(m_mapBonusspieler, {}, [](const auto& eintrag) {
                           const CSpieler* const spieler = Finde<CSpieler>(eintrag.first);
                           return spieler ? spieler->GetAktuelleStaerke() : 150.0f;
                       })->first);
}

void Teile::WendeMotivationsbonusAn() {
    for (auto& [id, erhalten] : m_mapBonusspieler) {
        if (!std::exchange(erhalten, true)) AendereMotivation(id, 10);
    }
    for (std::int32_t id : std::exchange(m_viBonusEntzug, {})) AendereMotivation(id, -10);
    MarkChanged();
}

void Teile::AddVertragshistorie(std::int32_t spielerId, std::int32_t vertragId) {
    FuegeHinzu(m_mapVertragshistorie[spielerId], vertragId);
    std::ranges::sort(m_mapVertragshistorie[spielerId]);
}

std::int32_t Teile::GetLetzteVerhandlung(std::int32_t spielerId) const {
    return WertOder(m_mapVerhandlungstage, spielerId);
}
void Teile::SetLetzteVerhandlung(std::int32_t spielerId) { Setze(m_mapVerhandlungstage[spielerId], HeutigerTag()); }
void Teile::SperreAnfragen(std::int32_t spielerId) { FuegeHinzu(m_viGeschuetzteSpieler, spielerId); }

// ---- Scouting

std::uint8_t Teile::GetGespeicherteKenntnisstufe(std::int32_t spielerId) const {
    return WertOder(m_mapKenntnisstufen, spielerId);
}
void Teile::SetKenntnisstufe(std::int32_t spielerId, std::uint8_t stufe) {
    Setze(m_mapKenntnisstufen[spielerId], stufe);
}
void Teile::AddGescoutetenSpieler(std::int32_t spielerId) { FuegeHinzu(m_viGescouteteSpieler, spielerId); }
void Teile::RemoveGescoutetenSpieler(std::int32_t spielerId) { Entferne(m_viGescouteteSpieler, spielerId); }
void Teile::LeereGescouteteSpieler() {
    m_viGescouteteSpieler.clear();
    MarkChanged();
}
const SScoutbericht* Teile::GetScoutbericht(std::int32_t scoutId) const { return Eintrag(m_mapScoutberichte, scoutId); }
void Teile::NummeriereUm(const CSerialTabelle& tabelle) {
    for (auto& [scoutId, bericht] : m_mapScoutberichte)
        if (bericht.m_iEreignis != -1) bericht.m_iEreignis = tabelle.Neu(bericht.m_iEreignis, -1);
    MarkChanged();
}

void Teile::SetScoutbericht(std::int32_t scoutId, const SScoutbericht& bericht) {
    m_mapScoutberichte[scoutId] = bericht;
    MarkChanged();
}
const SScoutauftrag* Teile::GetScoutauftrag(std::int32_t spielerId) const {
    return Eintrag(m_mapScoutauftraege, spielerId);
}
void Teile::SetScoutauftrag(std::int32_t spielerId, Transferbereitschaft status) {
    m_mapScoutauftraege[spielerId] = {status, HeutigerTag()};
    MarkChanged();
}
void Teile::AddProbetrainingsbericht(const SProbetrainingsbericht& bericht) {
    m_vProbetrainingsberichte.push_back(bericht);
}

const std::vector<std::int32_t>& Teile::BereinigeGescouteteSpieler() {
    std::erase_if(m_viGescouteteSpieler, [](std::int32_t id) { return !Finde<CSpieler>(id); });
    return m_viGescouteteSpieler;
}

std::uint8_t Teile::GetKenntnisstufe(CSpieler* spieler) const {
    using namespace NKenntnis;
    std::uint8_t stufe = spieler->GetAktuelleStaerke() >= 14.0f
                             ? BEOBACHTET
                             : WertOder(m_mapKenntnisstufen, spieler->GetId(), GRUNDWISSEN);
    const CTeam* const team = spieler->GetTeamObjekt();
    const CVerein* const verein = GetVerein();
    if (!team || !verein) return stufe;
    const bool inland = team->GetLandId() == verein->GetLandId();
    stufe = std::max(stufe, inland ? GESICHTET : GRUNDWISSEN);
    const bool vorAugen =
        inland && (team->GetLigaStufe() == 0 || (Profis(verein) && team->GetLigaId() == Profis(verein)->GetLigaId()));
    const bool eigentum =
        team->GetVereinObjekt() && team->GetVereinObjekt()->GetVereinsBesitzer() == verein->GetUserId();
    return vorAugen || eigentum ? std::max(stufe, BEOBACHTET) : stufe;
}

// ---- Commands

void Teile::GibKandidatenFrei() const {
    // A candidate goes back once, and only while no club employs him: the market would list him twice, or set free a
    // man whom a club took meanwhile while it still holds him.
    for (std::int32_t kandidatId : m_viEinstellungen) {
        CAngestellte* const kandidat = Finde<CAngestellte>(kandidatId);
        CLand* const land = kandidat ? kandidat->GetLandObjekt() : nullptr;
        if (land && kandidat->GetVereinId() == -1 && !Enthaelt(land->GetFreieAngestellteIds(), kandidatId))
            land->AddFreierAngestellter(kandidat);
    }
}

std::int32_t Teile::HandleBefehl(VereinsbestandteileBefehl befehl, CBefehlsDaten daten) {
    using B = VereinsbestandteileBefehl;
    const auto setzePreis = [&](int kategorie) {
        Setze(m_au16Kartenpreise[kategorie], daten.Lies<std::uint16_t>().value_or(m_au16Kartenpreise[kategorie]));
    };
    const std::optional<std::int32_t> id = daten.Lies<std::int32_t>();
    switch (befehl) {
    case B::PreisSitzOffen: setzePreis(0); break;
    case B::PreisStehOffen: setzePreis(1); break;
    case B::PreisSitzUeberdacht: setzePreis(2); break;
    case B::PreisStehUeberdacht: setzePreis(3); break;
    case B::PreisLoge: setzePreis(4); break;
    case B::DauerkartenProzent:
        // A discount takes off at most the whole price: beyond it the club would pay its season ticket holders.
        if (const auto prozent = daten.Lies<std::uint8_t>(); prozent && *prozent <= 100)
            Setze(m_u8DauerkartenProzent, *prozent);
        break;
    case B::KandidatenFreigeben: GibKandidatenFrei(); break;
    case B::SofortEntlassen:
    case B::SofortEinstellen:
    case B::ZumSaisonendeEntlassen:
    case B::ZumSaisonendeEinstellen: return Zahl(PersonalBefehl(befehl, PerId<CAngestellte>(id.value_or(-1))));
    case B::TrainerEntlassen:
        // The record that stands for a human manager on the bench is no coach that the club lets go.
        if (CVerein* const verein = GetVerein()) {
            CAngestellte* const trainer = verein->FindAngestellter(AufgabenTyp::Trainer);
            if (trainer && !IstMenschlicherManager(*trainer)) verein->EntferneAngestellten(trainer, false);
        }
        break;
    case B::PrognoseBerechnen: m_Finanzen.BerechnePrognose(PrognoseModus::NurPrognose); break;
    case B::BonusspielerEntfernen:
        if (id) RemoveBonusspieler(*id);
        break;
    case B::BonusspielerHinzufuegen:
        // The bonus is for one of the club's own players, named by his ID, as the front end reads the list back.
        if (const CSpieler* spieler = id ? PerId<CSpieler>(*id) : nullptr;
            spieler && GetVerein() && GetVerein()->KaderMit(*spieler))
            AddBonusspieler(*id);
        break;
    case B::Kartenpreise:
        if (daten.Leer())
            SetzeStandardKartenpreise();
        else if (const auto preise = LiesKartenpreise(daten))
            m_mapKartenpreise = *preise;
        MarkChanged();
        break;
    case B::Marketingtour:
        if (const auto tour = daten.Lies<SMarketingtour>()) StarteMarketingtour(*tour);
        break;
    }
    return 0;
}

PersonalErgebnis Teile::PersonalBefehl(VereinsbestandteileBefehl befehl, CAngestellte* angestellter) {
    using B = VereinsbestandteileBefehl;
    // A human manager, and the trainer record that stands for him on the bench, are no staff that a club hires or
    // lets go: he takes a club and leaves it by his own road, which binds and ends his contract and his time there.
    if (!angestellter || IstMenschlicherManager(*angestellter)) return PersonalErgebnis::Nichts;
    // Hired is only someone whom no club employs: never another club's staff.
    const bool einstellen = befehl == B::SofortEinstellen || befehl == B::ZumSaisonendeEinstellen;
    if (einstellen && angestellter->GetVereinId() != -1) return PersonalErgebnis::Nichts;
    if (befehl == B::ZumSaisonendeEntlassen && (!GetVerein() || !GetVerein()->HatAngestellten(angestellter)))
        return PersonalErgebnis::Nichts;
    if (befehl == B::SofortEinstellen) return StelleEin(angestellter);
    std::vector<std::int32_t>& liste = befehl == B::ZumSaisonendeEinstellen ? m_viEinstellungen : m_viEntlassungen;
    if (IstVorgemerkt(liste, angestellter->GetAngestellterTyp())) return PersonalErgebnis::SchonVorgemerkt;
    if (befehl == B::SofortEntlassen) return Entlasse(angestellter);
    FuegeHinzu(liste, angestellter->GetId());
    if (CLand* const heimat = angestellter->GetLandObjekt(); heimat && befehl == B::ZumSaisonendeEinstellen)
        heimat->RemoveFreierAngestellter(angestellter->GetId());
    return PersonalErgebnis::Erledigt;
}

PersonalErgebnis Teile::StelleEin(CAngestellte* angestellter) {
    CVerein* const verein = GetVerein();
    const AufgabenTyp typ = angestellter->GetAngestellterTyp();
    const bool trainerFehlt = typ == AufgabenTyp::Trainer && verein && !verein->FindAngestellter(typ);
    if (!trainerFehlt && IstVorgemerkt(m_viEinstellungen, typ)) return PersonalErgebnis::SchonVorgemerkt;
    if (!verein) return PersonalErgebnis::Erledigt;
    // A post has one holder. The one who holds it goes as a dismissal lets him go, with his severance and not in the
    // season's last 90 days: taken over, he stayed the club's man whom it neither listed nor paid, and no other club
    // could hire him.
    if (CAngestellte* const bisher = verein->FindAngestellter(typ)) {
        if (!MachtPlatz(*verein, *bisher)) return PersonalErgebnis::Nichts;
        if (const PersonalErgebnis entlassen = Entlasse(bisher); entlassen != PersonalErgebnis::Erledigt)
            return entlassen;
    }
    verein->AddAngestellten(angestellter, CVerein::Gehaltswahl::WieGezeigt);
    if (typ == AufgabenTyp::Cotrainer) angestellter->SetAufgabe(Aufgabe::TrainingAssistieren);
    return PersonalErgebnis::Erledigt;
}

PersonalErgebnis Teile::Entlasse(CAngestellte* angestellter) {
    CVerein* const verein = GetVerein();
    if (!verein || !verein->HatAngestellten(angestellter)) return PersonalErgebnis::Nichts;
    if (GetSaisonende() - Heute() < 90) return PersonalErgebnis::ZuSpaet;
    if (angestellter->GetAngestellterTyp() == AufgabenTyp::Cotrainer) angestellter->SetAufgabe(Aufgabe::TrainingLeiten);
    // Dismissing the manager ends these parts, so nothing of them is touched from here on.
    const std::int64_t abfindung = angestellter->GetRestgehalt();
    verein->EntferneAngestellten(angestellter, false);
    BucheAusgabe(verein, GFT_SONSTIGES_ABFINDUNG, 0, abfindung);
    return PersonalErgebnis::Erledigt;
}

bool Teile::IstMarketingtourOffen() const {
    return m_stMarketingtour.m_iStartTag != 0 && m_stMarketingtour.m_iEndTag >= HeutigerTag();
}

void Teile::StarteMarketingtour(const SMarketingtour& tour) {
    constexpr float NACH_NATIONALSPIELERN[] = {0.75f, 1.0f, 1.15f, 1.4f};
    const CTeam* const team = Profis(GetVerein());
    // The tour's friendlies and its close are events of the days it names: days gone by would leave a tour that
    // never ends.
    if (!team || tour.m_iStartTag < HeutigerTag() || tour.m_iEndTag <= HeutigerTag() ||
        tour.m_iEndTag < tour.m_iStartTag)
        return;
    // One tour at a time: the close of a tour pays the fee of the plan that stands on its last day, so a tour planned
    // over one that has not closed yet would be paid by both closes, and its friendlies played beside the first's.
    if (IstMarketingtourOffen()) return;
    const auto spiele = static_cast<std::int32_t>(
        std::clamp<std::int64_t>((std::int64_t{tour.m_iEndTag} - tour.m_iStartTag) / 2 - 1, 1, 5));
    // The friendlies are played from the third day on, every second day; the last of them is still a day.
    if (std::int64_t{tour.m_iStartTag} + 3 + 2 * (spiele - 1) > std::numeric_limits<std::int32_t>::max()) return;
    m_stMarketingtour = tour;
    // The friendlies' results are the tour's to fill as they are played: results sent with the plan would count
    // other matches as the tour's wins, and leave no slot for its own.
    m_stMarketingtour.m_aiSpielIds.fill(-1);
    std::vector<CLand*> laender;
    for (auto typ : GetLaenderDerRegion(tour.m_iRegion)) laender.push_back(CLand::GetLandByTyp(typ));

    const std::int64_t basis =
        std::max((team->GetVereinsKategorie() - 7) * 300'000 + team->GetInternationaleKlasse() * 1'000'000, 0) /
        (6 - spiele);
    const auto lokalhelden = std::ranges::count_if(team->Spieler(), [&](const CSpieler* s) {
        return s->GetNationalteamId() != -1 && s->GetLandObjekt() && Enthaelt(laender, s->GetLandObjekt());
    });
    m_stMarketingtour.m_iEinnahmen = Mal<std::int32_t>(static_cast<double>(basis * (100 - Zufall(20)) / 100),
                                                       NACH_NATIONALSPIELERN[std::min<std::int64_t>(lokalhelden, 3)]);

    for (std::int32_t i = 0; i < spiele && !laender.empty(); ++i) {
        const CLand* const land = laender[Zufall(static_cast<std::uint32_t>(laender.size()))];
        if (!land || land->GetVereine().empty()) continue;
        const CVerein* const gastgeber =
            land->GetVereine()[Zufall(static_cast<std::uint32_t>(land->GetVereine().size()))];
        // A friendly needs both teams' day free, as every other friendly does: a team plays once a day, and never
        // against itself.
        const CDatum tag = CDatum::AusJulianisch(tour.m_iStartTag) + (3 + 2 * i);
        const CTeam* const gastgeberTeam = Profis(gastgeber);
        if (!gastgeberTeam || gastgeberTeam == team || !gastgeberTeam->IstTerminFrei(tag) || !team->IstTerminFrei(tag))
            continue;
        PlaneEreignis<CEreignisFreundschaftsspiel>(tag, gastgeberTeam->GetId(), team->GetId(), 0, true);
    }
    PlaneEreignis<CEreignisMarketingtour>(CDatum::AusJulianisch(tour.m_iEndTag), m_iVereinId);
    MarkChanged();
}

// ---- Results and the season end

void Teile::ZaehleSpielergebnis(CSpielbericht* spiel) {
    if (!IstEinsVon(spiel->GetArt(), SpielTyp::Liga, SpielTyp::Pokal) ||
        !IstEinsVon(m_iVereinId, spiel->GetVereinId1(), spiel->GetVereinId2()))
        return;
    const int seite = spiel->GetVereinId1() == m_iVereinId ? 0 : 1;
    const CTeam* const team = spiel->GetTeam(seite);
    CUser* const user = GetVerein() ? GetVerein()->GetUserObjekt() : nullptr;
    if (!user || !team || team->GetTeamTyp() != TeamTyp::UserProfis) return;
    const std::int32_t tore = spiel->GetToreMitElfmetern(seite);
    const std::int32_t gegentore = spiel->GetToreMitElfmetern(1 - seite);
    const std::int32_t gegner = seite == 0 ? spiel->GetTeam2Id() : spiel->GetTeam1Id();

    // The career's and the station's counts come from the savegame: at the top of their types they stay there.
    AddiereBegrenzt(user->m_aiKarrierezaehler[tore > gegentore    ? CUser::kSiege
                                              : tore == gegentore ? CUser::kUnentschieden
                                                                  : CUser::kNiederlagen],
                    1);
    if (auto* const station = user->GetAktuelleStation())
        AddiereBegrenzt(tore > gegentore    ? station->m_u16Siege
                        : tore == gegentore ? station->m_u16Unentschieden
                                            : station->m_u16Niederlagen,
                        1);
    if (tore > gegentore) user->SetzeHoechstenSieg(tore, gegentore, gegner);
    if (tore < gegentore) user->SetzeHoechsteNiederlage(gegentore, tore, gegner);
    AddiereBegrenzt(user->m_aiKarrierezaehler[CUser::kTore], tore);
    AddiereBegrenzt(user->m_aiKarrierezaehler[CUser::kGegentore], gegentore);
    user->MarkChanged();
}

void Teile::Saisonende() {
    m_au8Veranstaltungszaehler = {};
    m_u16Saisonstand = 0;
    m_vSpieltagseintraege.clear();
    m_iFanbetreuungSumme = 0;
    // A tour that runs over the season's end is closed and paid on its last day, its friendlies played: its plan
    // stays until then, and only a tour that is over is cleared.
    if (!IstMarketingtourOffen()) m_stMarketingtour = {};
    m_mapVerhandlungstage.clear();
    m_mapScoutauftraege.clear();
    m_viGeschuetzteSpieler.clear();
    MarkChanged();
    WechslePersonal(GetVerein());
}

// Dismissing the manager ends these parts, so the lists are taken out of them first.
void Teile::WechslePersonal(CVerein* verein) {
    using enum AufgabenTyp;
    const std::vector<std::int32_t> entlassungen = std::exchange(m_viEntlassungen, {});
    const std::vector<std::int32_t> einstellungen = std::exchange(m_viEinstellungen, {});
    if (!verein) return;
    std::vector<AufgabenTyp> noetig;
    for (std::int32_t id : entlassungen) {
        CAngestellte* const angestellter = Finde<CAngestellte>(id);
        // A list from a savegame may name a human manager, whom the club does not let go as staff.
        if (!angestellter || IstMenschlicherManager(*angestellter)) continue;
        // Read before he leaves: the market keeps a managing director as a manager.
        const AufgabenTyp typ = angestellter->GetAngestellterTyp();
        if (!verein->EntferneAngestellten(angestellter, false)) continue;
        if (IstEinsVon(typ, Manager, Praesident, Oppositionschef, Trainer, Cotrainer) ||
            (typ == Geschaeftsfuehrer && !verein->IstComputer()))
            noetig.push_back(typ);
    }
    // A man on the list is no club's until now: another manager's list may have named him too, and the candidates
    // released went back to the market. One whom a club has taken meanwhile stays with it.
    for (std::int32_t id : einstellungen) {
        CAngestellte* const angestellter = Finde<CAngestellte>(id);
        if (!angestellter || angestellter->GetVereinId() != -1 || IstMenschlicherManager(*angestellter)) continue;
        // The holder of the post makes way, as the staff let go at the season's end do. One who cannot leaves the
        // newcomer on the market that he was taken off for the club.
        if (CAngestellte* const bisher = verein->FindAngestellter(angestellter->GetAngestellterTyp())) {
            if (!MachtPlatz(*verein, *bisher)) {
                CLand* const heimat = angestellter->GetLandObjekt();
                if (heimat && !Enthaelt(heimat->GetFreieAngestellteIds(), id))
                    heimat->AddFreierAngestellter(angestellter);
                continue;
            }
            verein->EntferneAngestellten(bisher, false);
        }
        verein->AddAngestellten(angestellter, CVerein::Gehaltswahl::WieGezeigt);
    }
    noetig.insert(noetig.end(), {Amateurtrainer, Cotrainer});
    CLand* const land = Finde<CLand>(verein->GetLandId());
    for (AufgabenTyp typ : noetig) {
        if (!land || verein->FindAngestellter(typ)) continue;
        CAngestellte* const neuer = land->SucheFreienAngestellten(verein, typ, true);
        // The market keeps a managing director as a manager; hired, he is the managing director again.
        if (neuer && typ == Geschaeftsfuehrer) neuer->SetAngestellterTyp(Geschaeftsfuehrer);
        verein->AddAngestellten(neuer);
    }
}
