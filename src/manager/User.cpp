// A manager's companions, private money, mails and own events.

#include "manager/User.h"

#include <cstring>
#include <limits>

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/TrainerVertrag.h"
#include "economy/Werbevertrag.h"
#include "foundation/Archiv.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "match/Spielbericht.h"
#include "people/Trainer.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikUserEwig.h"
#include "statistics/StatistikUserSaison.h"
#include "teams/Team.h"
#include "world/Land.h"

namespace {

// Also serves Spende as a table of donation steps, where the price is the amount given.
struct SLuxus {
    std::int32_t preis;
    int ansehen;
    int bekanntheit;
};
/// In the order of Statussymbol.
constexpr std::array<SLuxus, 12> kLuxus = {{{2'000'000, 2, 3},
                                            {400'000, -1, 2},
                                            {5'000'000, 3, 6},
                                            {75'000, 0, 1},
                                            {500'000, 1, 1},
                                            {750'000, 1, 2},
                                            {20'000, 0, 0},
                                            {50'000, 3, 4},
                                            {250'000, 1, 2},
                                            {100'000, 1, 3},
                                            {10'000'000, 7, 9},
                                            {25'000'000, 0, 15}}};

// The price table and the ownership bits are both indexed by the symbol's number less one. The
// guard must come before either is used, and the range has to match the table's 12 rows.
bool IstBekannt(Statussymbol symbol) { return symbol >= Statussymbol::Villa && symbol <= Statussymbol::Privatjet; }

// -1 for a missing country or missing data, the same value that marks a free language entry.
int SpracheVon(const ILand* land) { return land && land->GetLandDaten() ? land->GetLandDaten()->m_iSprache : -1; }

/// A key of one zero byte says that the lists have changed.
void MeldeEMail(int userId, std::string_view key = {"", 1}) {
    CZornaSignalPacket paket(Signal::NeueEMail);
    paket.AddEmpfaenger(userId);
    // The length precedes the bytes, so the key of one zero byte arrives as one byte and not as an
    // empty text.
    paket.Push(static_cast<std::uint32_t>(key.size()));
    paket.PushData(key.data(), key.size());
    GetSignal()->SendeSignalAnAlle(paket);
}

} // namespace

CVerein* CUser::GetVereinObjekt() const { return Finde<CVerein>(GetVereinId()); }
CVerein* CUser::GetBesitzvereinObjekt() const { return Finde<CVerein>(m_iBesitzVereinId); }
// The chain runs from club to first team to league, and a missing link gives null instead of being
// followed.
CTeam* CUser::GetProfis() const { return GetVereinObjekt() ? Finde<CTeam>(GetVereinObjekt()->GetProfisId()) : nullptr; }
CLiga* CUser::GetLiga() const { return GetProfis() ? GetProfis()->GetLigaObjekt() : nullptr; }
CVereinsbestandteileUser* CUser::GetVereinsbestandteile() const {
    return GetVereinObjekt() ? ::GetVereinsbestandteileUser(GetVereinObjekt()) : nullptr;
}
CVereinskapital* CUser::GetFinanzen() const { return GetVereinObjekt() ? ::GetFinanzen(GetVereinObjekt()) : nullptr; }
CTermine* CUser::GetTermineObjekt() const { return Finde<CTermine>(m_iTermineId); }
CTrainer* CUser::GetTrainerObjekt() const { return Finde<CTrainer>(m_iTrainerId); }
CTrainerVertrag* CUser::GetLaufenderVertrag() const {
    return GetTrainerObjekt() ? GetTrainerObjekt()->GetVertragObjekt() : nullptr;
}
CTrainerVertrag* CUser::GetZugesagterVertrag() const { return Finde<CTrainerVertrag>(m_iTrainerVertragId); }
bool CUser::IstVertragFuerIhn(const CTrainerVertrag& vertrag) const {
    const CTrainer* const trainer = GetTrainerObjekt();
    return trainer && vertrag.GetTrainerId() == trainer->GetId();
}
bool CUser::IstAngebotFuerIhn(const CTrainerVertrag& vertrag) const {
    // The running contract also names him, so it has to be excluded by its ID. The first test has
    // made sure that there is a trainer before he is used.
    return IstVertragFuerIhn(vertrag) && GetTrainerObjekt()->GetVertragId() != vertrag.GetId();
}
bool CUser::IstStelleFrei(const CTrainerVertrag& angebot) const {
    const CTeam* const team = angebot.GetTeamObjekt();
    const std::int32_t vereinId = team ? team->GetVereinId() : -1;
    // An offer whose team is gone or belongs to no club cannot be taken up.
    if (vereinId == -1) return false;
    // He himself is left out of the test: leading the club already does not block him, another
    // manager leading it does.
    const bool gefuehrt = std::ranges::any_of(
        AlleUser(), [&](const CUser* anderer) { return anderer != this && anderer->GetVereinId() == vereinId; });
    return !gefuehrt && !IstEinemAnderenZugesagt(this, vereinId);
}
CStatistikUserEwig* CUser::GetStatistikUserEwig() const { return FindeStatistik<CStatistikUserEwig>(GetId()); }
CStatistikUserSaison* CUser::GetStatistikUserSaison() const { return FindeStatistik<CStatistikUserSaison>(GetId()); }
IVerein* CUser::GetVerein() const { return GetVereinObjekt(); }
IVerein* CUser::GetBesitzverein() const { return GetBesitzvereinObjekt(); }
ITermine* CUser::GetTermine() const { return GetTermineObjekt(); }
ITrainer* CUser::GetTrainer() const { return GetTrainerObjekt(); }
ITrainerVertrag* CUser::GetTrainerVertrag() const { return GetZugesagterVertrag(); }
IWerbevertrag* CUser::GetWerbevertrag() const { return Finde<CWerbevertrag>(m_iWerbevertragId); }
ISpielbericht* CUser::GetLetztesSpiel() const { return Finde<CSpielbericht>(m_iLetztesSpielId); }
IStatistikUserEwig* CUser::GetStatistikEwig() const { return GetStatistikUserEwig(); }
IStatistikUserSaison* CUser::GetStatistikSaison() const { return GetStatistikUserSaison(); }
CTermine* CUser::ErzeugeTermine() { return Verwaltung<CTermine>().AddNew(std::make_unique<CTermine>()); }
CWerbevertrag* CUser::ErzeugeWerbevertrag() { return CWerbevertrag::Create(); }
std::int32_t CUser::GetGehalt() const { return GetLaufenderVertrag() ? GetLaufenderVertrag()->GetGrundgehalt() : 0; }
// Reads 15 characters at most, so a field filled without a closing zero byte is not read beyond
// them.
std::string CUser::GetKennung() const { return {m_szKennung.data(), strnlen(m_szKennung.data(), 15)}; }

CAngestellte* CUser::GetEigenerPraesident() {
    // The kept ID comes from the savegame: a man who is no president, or presides over a club that is not his, is not
    // the one who stands for him, and buying a club would make him its president or hand it to him as its manager.
    const CAngestellte* gehalten = Finde<CAngestellte>(m_iKennungA);
    if (gehalten && (gehalten->GetAngestellterTyp() != AufgabenTyp::Praesident ||
                     (gehalten->GetVereinId() != -1 && gehalten->GetVereinId() != m_iBesitzVereinId)))
        Speichere(m_iKennungA, -1);
    // Only without a kept ID is a free president sought in the manager's country. He takes over
    // the manager's personal data, and his ID is kept so that later calls find the same man.
    if (m_iKennungA == -1 && GetLandObjekt()) {
        if (CAngestellte* praesident =
                GetLandObjekt()->SucheFreienAngestellten(nullptr, AufgabenTyp::Praesident, true)) {
            praesident->KopiereVon(GetPerson());
            Speichere(m_iKennungA, praesident->GetId());
        }
    }
    return Finde<CAngestellte>(m_iKennungA);
}

// The lists that a save walks change only once a save being written has ended; on the save thread nothing changes.
// The front end's entry is taken whole or not at all: a savegame keeps a text of up to 32767 units.
void CUser::AddEintrag(std::int32_t nummer, std::u16string text) {
    // The length is tested first, so a text that is too long is refused without waiting for a
    // save.
    if (text.size() <= MAX_SPIELSTAND_TEXT && GetLogik()->WarteAufSpeichern())
        Haenge(m_vEintraege, {nummer, std::move(text)});
}
void CUser::LoescheMeldungen() {
    if (GetLogik()->WarteAufSpeichern()) Speichere(m_vMeldungen, {});
}

std::int32_t CUser::GetVorstandsvertrauenStufe() const {
    constexpr std::array kGrenzen = {41, 49, 55, 66, 81, 96, 106, 116};
    const int vertrauen = GetVerein() ? GetVerein()->GetVorstandsvertrauen() : 0;
    // Counts the limits that the trust has reached: 40 gives step 1, 41 gives 2, 55 gives 4, and
    // 116 or more gives 9. Without a club the trust counts as 0, which is step 1.
    return 1 + static_cast<int>(std::ranges::upper_bound(kGrenzen, vertrauen) - kGrenzen.begin());
}

std::int32_t CUser::GetManagerlevelVerlauf(std::array<std::int32_t, 12>& verlauf) const {
    verlauf = m_aiVerlaufManagerlevel;
    // The first 0 ends the history, so this is the number of entries filled, or 12 when no entry
    // is 0.
    return static_cast<std::int32_t>(std::ranges::find(verlauf, 0) - verlauf.begin());
}

std::int32_t CUser::GetZaehler(std::int32_t art, std::int32_t schluessel) const {
    const auto* zaehler = Element(m_amEreigniszaehler, art);
    // An unknown kind or key reads as 0, and asking does not create an entry.
    return zaehler && zaehler->contains(schluessel) ? zaehler->at(schluessel) : 0;
}

void CUser::ZaehleEreignis(std::int32_t art, std::int32_t schluessel) {
    // A count that a savegame brings to the top of its range stays there.
    if (auto* zaehler = Element(m_amEreigniszaehler, art)) {
        std::int32_t anzahl = GetZaehler(art, schluessel);
        AddiereBegrenzt(anzahl, 1);
        // The index operator creates the key on its first event, which GetZaehler had read as 0.
        Speichere((*zaehler)[schluessel], anzahl);
    }
}

void CUser::SetzeEinmalereignis(std::int32_t i, std::uint8_t wert) {
    if (auto* merker = Element(m_abEinmalereignisse, i)) Speichere(*merker, wert);
}

std::uint8_t CUser::GetSchluesselbyte(std::int32_t spielerId) const {
    // 70 stands in for a player about whom nothing is stored.
    return m_mSchluesselbytes.contains(spielerId) ? m_mSchluesselbytes.at(spielerId) : 70;
}

// A save being written finishes before the sequence it walks is replaced; on the save thread nothing changes.
void CUser::SetDaten(const std::vector<std::uint8_t>& daten, std::int32_t i) {
    // The index is resolved first, so a call for an entry that does not exist does not wait for a
    // save.
    if (auto* ziel = Element(m_avDaten, i); ziel && GetLogik()->WarteAufSpeichern()) Speichere(*ziel, daten);
}

const std::uint8_t* CUser::GetBild(std::uint32_t& breite) const {
    // The width is set even when there is no picture; a null result is what tells the caller so.
    breite = m_uiBildBreite;
    return Element(m_pBild, 0);
}

void CUser::GetSprachen(std::array<std::int32_t, 5>& sprachen) const {
    // The language of his nationality comes first and the four learned entries follow, with -1 in
    // the free ones.
    sprachen[0] = SpracheVon(GetLand());
    std::ranges::copy(m_aiSprachen, sprachen.begin() + 1);
}

bool CUser::SprichtSprache(std::int32_t sprache) const {
    // Without the test for -1, an unknown language would match a free entry or a country without
    // data, and he would seem to speak it.
    return sprache != -1 && (sprache == SpracheVon(GetLand()) || Enthaelt(m_aiSprachen, sprache));
}
bool CUser::SprichtLandessprache(const ILand* land) const { return SprichtSprache(SpracheVon(land)); }
bool CUser::SprichtLandesspracheDirekt(const CLand* land) const { return SprichtLandessprache(land); }

bool CUser::LerneSprache(std::int32_t sprache) {
    // -1 marks a free entry: it is no language that he could speak afterwards.
    if (sprache == -1) return false;
    // Success without using an entry, which also covers the language of his own country.
    if (SprichtSprache(sprache)) return true;
    const auto frei = std::ranges::find(m_aiSprachen, -1);
    if (frei != m_aiSprachen.end()) Speichere(*frei, sprache);
    // With all four entries taken nothing is replaced, and the caller learns that he could not
    // learn it.
    return frei != m_aiSprachen.end();
}

// Private money

bool CUser::HatStatussymbol(Statussymbol symbol) const {
    // Symbol number 3 is bit 2: the field is shifted first and then masked.
    return IstBekannt(symbol) && (m_u16Statussymbole >> (Zahl(symbol) - 1) & 1);
}
std::int32_t CUser::GetStatussymbolPreis(Statussymbol symbol) const {
    return IstBekannt(symbol) ? kLuxus[Zahl(symbol) - 1].preis : -1;
}
std::int32_t CUser::GetLebensstilBetrag() const {
    return Wert(std::array{1500, 3000, 7000, 15000, 30000}, m_iLebensstil);
}

std::int32_t CUser::BerechnePrivatvermoegen() const {
    // Summed wide and given as far as 32 bits reach: private money at the top of its range and a villa wrapped to a
    // debt, which read as no luxury life and made the fine of a found-out action pay him.
    std::int64_t summe = m_iPrivatvermoegen;
    // The shift and the mask form the condition, and the price is added only for a set bit. All
    // twelve symbols together come to 44,145,000.
    for (std::size_t i = 0; i < kLuxus.size(); ++i) summe += m_u16Statussymbole >> i & 1 ? kLuxus[i].preis : 0;
    return Auf32(summe);
}

void CUser::AddPrivatgeld(std::int32_t betrag, GFTKategorie kategorie, bool beimVereinBuchen) {
    // This unlimited balance is kept beside the stored one, because only it still shows that he
    // was overdrawn. With 3000 and a charge of 5000 it is -2000, while 0 is stored.
    const std::int64_t stand = std::int64_t{m_iPrivatvermoegen} + betrag;
    m_iPrivatvermoegen = static_cast<std::int32_t>(std::clamp<std::int64_t>(stand, 0, INT32_MAX));
    // Income counts receipts only; expenses do not reduce the total.
    if (betrag > 0) m_aiEinkommenssummen.m_iGesamt = Auf32(std::int64_t{m_aiEinkommenssummen.m_iGesamt} + betrag);
    // The old lifestyle is read and reset in one step, so the signal is planned only when there
    // was one to lose. A second overdraft right after it plans nothing.
    if (stand < 0 && std::exchange(m_iLebensstil, 0) != 0)
        GetSignal()->PlaneSignal(Signalpaket(Signal::LebensstilVerloren, GetId()), Heute() + 1);
    if (beimVereinBuchen && GetVereinObjekt())
        BucheVereinsgeld(GetVereinObjekt(), kategorie, GetId(), -std::abs(std::int64_t{betrag}));
    // Possessions count towards the two million. The lifestyle is read after a possible reset, so
    // an overdraft cannot earn the award.
    if (BerechnePrivatvermoegen() > 2'000'000 && m_iLebensstil == 4) AddAuszeichnung(EhrungTyp::Luxusleben, -1);
    MarkChanged();
}

bool CUser::HatAuszeichnung(EhrungTyp art, std::int32_t wert) const {
    return std::ranges::any_of(m_vEhrungen, [&](const SEhrung& e) { return e.m_eArt == art && e.m_iWert == wert; });
}

bool CUser::AddAuszeichnung(EhrungTyp art, std::int32_t wert) {
    // An award is the same if kind and value agree; date and club are not compared. AddPrivatgeld
    // relies on this, since it asks for the same award on each booking above the limit.
    if (HatAuszeichnung(art, wert)) return false;
    Haenge(m_vEhrungen, {art, wert, Heute(), GetVereinId()});
    return true;
}

void CUser::KaufeVerein(std::int32_t vereinId, std::int32_t preis) {
    m_iBesitzVereinId = vereinId;
    // The price is not checked against his money here: AddPrivatgeld stops at zero, so the caller
    // has to make sure that he can pay.
    AddPrivatgeld(-preis);
}

void CUser::SetStatussymbolBesitz(Statussymbol symbol) {
    // Setting a bit twice changes nothing. No money moves here; KaufeStatussymbol does the paying.
    if (IstBekannt(symbol)) m_u16Statussymbole |= 1 << (Zahl(symbol) - 1);
    MarkChanged();
}

bool CUser::KaufeStatussymbol(Statussymbol symbol) {
    // Only cash counts, not the value of the symbols he owns. A symbol already owned is refused,
    // so it can neither be paid for nor raise his reputation twice.
    if (!IstBekannt(symbol) || HatStatussymbol(symbol) || m_iPrivatvermoegen < GetStatussymbolPreis(symbol))
        return false;
    const SLuxus& luxus = kLuxus[Zahl(symbol) - 1];
    AddPrivatgeld(-luxus.preis);
    SetAnsehen(m_u8Ansehen + luxus.ansehen);
    SetBekanntheit(m_u8Bekanntheit + luxus.bekanntheit);
    SetStatussymbolBesitz(symbol);
    return true;
}

bool CUser::Spende(std::int32_t betrag) {
    constexpr SLuxus kStufen[] = {{10'000, 1, 0}, {50'000, 1, 1}, {500'000, 2, 2}, {1'000'000, 3, 2}};
    // The running totals are 32 bits: a donation that they cannot count is refused.
    if (betrag < 0 || m_iPrivatvermoegen < betrag ||
        std::max(m_iSpendenSumme, m_iSpendenSummeB) > std::numeric_limits<std::int32_t>::max() - betrag)
        return false;
    AddPrivatgeld(-betrag);
    m_iSpendenSumme += betrag;
    m_iSpendenSummeB += betrag;
    // The public only notices a habit: a season's first donation gains nothing.
    AddiereBegrenzt(m_iSpendenAnzahl, 1);
    // The chance of no effect is 100 divided by the number of donations: certain for the first, 50
    // percent for the second, 25 for the fourth. The lower bound of 1 keeps a count of zero or
    // less out of the division.
    if (Zufall(100) < 100 / std::max(m_iSpendenAnzahl, 1)) return true;
    // Starts as a step of amount 0 without gain, the lower end for donations below the first step.
    SLuxus gewinn{};
    for (const SLuxus& stufe : kStufen) {
        if (stufe.preis >= betrag) {
            // Between two steps chance decides, weighted by the distance covered. For 30,000 the
            // step of 10,000 is passed, and 20,000 * 100 / 40,000 gives 50, so about half the time
            // the gain is that of 50,000. Steps lie at most 500,000 apart, so the product fits
            // into 32 bits.
            if (Zufall(101) < (betrag - gewinn.preis) * 100 / (stufe.preis - gewinn.preis)) gewinn = stufe;
            break;
        }
        // A donation above the last step runs through the loop and gets the gain of one million
        // without a draw.
        gewinn = stufe;
    }
    SetAnsehen(m_u8Ansehen + gewinn.ansehen);
    SetBekanntheit(m_u8Bekanntheit + gewinn.bekanntheit);
    return true;
}

bool CUser::GruendeStiftung(std::int32_t betrag) {
    if (HatEinlage() || betrag < 10'000'000 || m_iPrivatvermoegen < betrag) return false;
    AddPrivatgeld(-betrag);
    m_iStiftungskapital = betrag;
    m_datStiftung = Heute();
    // Whole millions beyond the minimum: 12,900,000 gives 2, hence 12 for reputation and 9 for
    // fame. The check for ten million keeps this from going negative.
    const int weitereMillionen = betrag / 1'000'000 - 10;
    SetAnsehen(m_u8Ansehen + weitereMillionen + 10);
    SetBekanntheit(m_u8Bekanntheit + weitereMillionen + 7);
    return true;
}

bool CUser::StockeStiftungAuf() {
    constexpr std::int32_t kAufstockung = 1'000'000;
    // The capital is 32 bits: a foundation that could not count another million takes none.
    if (m_iStiftungskapital == 0 || m_iPrivatvermoegen < kAufstockung ||
        m_iStiftungskapital > std::numeric_limits<std::int32_t>::max() - kAufstockung)
        return false;
    AddPrivatgeld(-kAufstockung);
    m_iStiftungskapital += kAufstockung;
    // Another million brings as much as it would have brought at the founding: 10 million topped
    // up once equals 11 million at the start.
    SetAnsehen(m_u8Ansehen + 1);
    SetBekanntheit(m_u8Bekanntheit + 1);
    return true;
}

bool CUser::SetZusatzstatus() {
    if (!PruefeImageflag()) return false;
    Speichere(m_bStatusflag, true);
    return true;
}

void CUser::SetWertepaar(std::int32_t wert1, std::int32_t wert2) {
    m_iWertepaar1 = wert1;
    Speichere(m_iWertepaar2, wert2);
}

// Mails and own events

IEMail* CUser::GetEMail(std::int32_t i) const { return Element(m_vEMails, i) ? m_vEMails[i].get() : nullptr; }
IEMail* CUser::GetArchivEMail(std::int32_t i) const { return Element(m_vArchiv, i) ? m_vArchiv[i].get() : nullptr; }

CEMail* CUser::AddEMail(const std::string& key, int absenderId, std::uint32_t flag) {
    MeldeEMail(GetId(), key);
    MarkChanged();
    // The list may grow and move its entries, but the mail itself stays where it is, so the
    // returned pointer survives later additions.
    return m_vEMails.emplace_back(std::make_unique<CEMail>(key, absenderId, flag)).get();
}

void CUser::LoescheAlteEMails() {
    if (!GetLogik()->WarteAufSpeichern() || m_iEMailAufbewahrung == 3) return;
    // Setting 0 keeps only mails from today on, setting 1 keeps seven days and the rest 21. Under
    // setting 1 a mail that is 7 days old stays and one of 8 days goes.
    const int tage = m_iEMailAufbewahrung == 0 ? 0 : m_iEMailAufbewahrung == 1 ? 7 : 21;
    for (auto* liste : {&m_vArchiv, &m_vEMails}) {
        if (std::erase_if(*liste, [&](const auto& mail) { return Heute() - mail->GetDatum() > tage; }) > 0)
            MarkChanged();
    }
    // Sent even if no mail was old enough.
    MeldeEMail(GetId());
}

void CUser::ArchiviereAlleEMails() {
    std::ranges::move(m_vEMails, std::back_inserter(m_vArchiv));
    // Moving has left empty pointers in the inbox, so it must be cleared before anyone reads it.
    LoescheEMails(false);
}

void CUser::ArchiviereEMail(const CEMail* mail) {
    for (auto& eigene : m_vEMails) {
        // The mail keeps its address in the archive, so pointers to it stay valid; the inbox is
        // left with an empty pointer.
        if (eigene.get() == mail) m_vArchiv.push_back(std::move(eigene));
    }
    LoescheEMail(nullptr); // closes the gap that the mail has left
}

void CUser::LoescheEMail(const CEMail* mail) {
    for (auto* liste : {&m_vEMails, &m_vArchiv})
        std::erase_if(*liste, [&](const auto& eigene) { return eigene.get() == mail; });
    MarkChanged();
    MeldeEMail(GetId());
}

void CUser::LoescheEMails(bool archiv) {
    // The condition picks the list itself and not a copy, so the assignment empties the member.
    Speichere(archiv ? m_vArchiv : m_vEMails, {});
    MeldeEMail(GetId());
}

void CUser::EntferneEMailAnPosition(bool archiv, std::int32_t position) {
    // The position is turned into a mail before deletion. Later mails move up by one, so a caller
    // deleting several has to go from back to front.
    LoescheEMail(Konkret(archiv ? GetArchivEMail(position) : GetEMail(position)));
}

void CUser::TaeglicheEMails() {
    // A new day: the squad may react to new players again.
    m_u8Neuzugangsreaktionen = 0;
    // Both mail sources get their daily turn here, after the counter has been reset.
    m_EMailSpam.TaeglicheEMails();
    m_PraesiAktivitaeten.TaeglicheEMails();
    MarkChanged();
}

void CUser::AddEreignis(std::unique_ptr<CEreignis> ereignis) {
    // Ownership passes to the event list; the caller's pointer is empty afterwards.
    m_Ereignisse.AddEreignis(std::move(ereignis));
    MarkChanged();
}

void CUser::RemoveEreignis(std::int32_t serial) {
    // Marked as changed whether or not an event has this serial; the two methods below do the
    // same.
    MarkChanged();
    m_Ereignisse.EntferneEreignisMitSerial(serial);
}

bool CUser::VerschiebeEreignis(std::int32_t serial, const CDatum& datum) {
    MarkChanged();
    return m_Ereignisse.SetzeEreignisDatum(serial, datum);
}

bool CUser::RemoveEreignisAmTermin(const CDatum& datum) {
    MarkChanged();
    return m_Ereignisse.EntferneEreignisAmDatum(datum);
}
