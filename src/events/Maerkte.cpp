// The stock market, the merchandise tenders and the scouting clock.

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "economy/Ausschreibung.h"
#include "economy/Boerse.h"
#include "events/FinanzEreignisse.h"
#include "events/ScoutingEreignisse.h"
#include "events/Stichtage.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "world/Saisonkalender.h"

namespace {

// Upper bound for one category and one manager, summed over all three agency areas.
constexpr int kMaxAusschreibungen = 17;
// Measured in calendar weeks from the season's start; a difference of exactly 8 still gets a
// follow-up.
constexpr int kAusschreibungswochen = 8;

// The category is held as a plain integer, so it is checked here before it is cast to the enum.
bool IstKategorie(std::int32_t wert) { return wert >= 0 && wert <= Zahl(FanartikelKategorie::Fanbedarf); }

} // namespace

bool NSpielkern_dll::CEreignisBoerse::Execute() {
    CBoerse::Handelstag();
    // False means finished; events that wait for an answer or have further steps return true and
    // are executed again.
    return false;
}

std::unique_ptr<CEreignis> NSpielkern_dll::CEreignisBoerse::GetFolgeEreignis() {
    return std::make_unique<CEreignisBoerse>(GetDatum() + 1);
}

bool CEreignisScouting::KehrtWieder(CDatum& datum) const {
    // Any rhythm other than the two named ones counts as daily.
    const int tage = m_eTakt == ScoutingTakt::AlleSechsTage ? 6 : m_eTakt == ScoutingTakt::AlleDreiTage ? 3 : 1;
    datum = GetDatum() + tage;
    return true;
}

bool CEreignisAusschreibungStart::Execute() {
    // The tenders open for the manager in whose queue the start sits.
    if (!EreignisDesManagers(m_iUserId, *this)) return false;
    if (!IstKategorie(m_iKategorie) ||
        !CAusschreibung::Erzeuge(static_cast<FanartikelKategorie>(m_iKategorie), m_iUserId, true))
        return false;
    CUser* const user = GetUser(m_iUserId);
    const std::int32_t absender = user && user->GetVereinObjekt()
                                      ? user->GetVereinObjekt()->GetAngestellterId(AufgabenTyp::Geschaeftsfuehrer)
                                      : -1;
    // An id other than -1 also proves that user is not null, so the mail needs no further check.
    if (absender != -1)
        user->AddEMail("E_MAIL_FANARTIKEL_NEUE_AUSSCHREIBUNG", absender, 1)->Name(absender).SetMerker(true);
    return false;
}

// Two chains meet here: the start renews itself for a season's beginning, even if the manager
// check fails, and it launches the shorter chain of CEreignisAusschreibung, which ends by itself.
std::unique_ptr<CEreignis> CEreignisAusschreibungStart::GetFolgeEreignis() {
    if (CUser* user = EreignisDesManagers(m_iUserId, *this))
        user->Plane<CEreignisAusschreibung>(GetDatum() + (1 + Zufall(2)), m_iKategorie, m_iUserId);
    return std::make_unique<CEreignisAusschreibungStart>(GetSaisonbeginn(false) + (1 + Zufall(7)), m_iKategorie,
                                                         m_iUserId);
}

bool CEreignisAusschreibung::Execute() {
    // Failing here skips only this date, since the follow-up does not depend on it.
    if (!IstKategorie(m_iKategorie) || !EreignisDesManagers(m_iUserId, *this)) return false;
    const auto kategorie = static_cast<FanartikelKategorie>(m_iKategorie);
    int platz = kMaxAusschreibungen;
    for (const AgenturBereich bereich :
         {AgenturBereich::User, AgenturBereich::National, AgenturBereich::International}) {
        platz -= CAusschreibung::Zaehle(kategorie, bereich, m_iUserId);
    }
    // With 6, 5 and 5 tenders counted, 17 - 16 leaves one place; at zero or below nothing is
    // added.
    if (platz <= 0) return false;
    // The room left limits the random bound, so one free place passes 1 instead of 2.
    for (int neue = 1 + Zufall(std::min(platz, 2)); neue > 0; --neue)
        CAusschreibung::Erzeuge(kategorie, m_iUserId, false);
    return false;
}

std::unique_ptr<CEreignis> CEreignisAusschreibung::GetFolgeEreignis() {
    // With a season start in week 27, an event in week 35 is still followed, one in week 36 is
    // not.
    if (GetDatum().GetKalenderwoche() - GetSaisonbeginn().GetKalenderwoche() > kAusschreibungswochen) return nullptr;
    return std::make_unique<CEreignisAusschreibung>(GetDatum() + (1 + Zufall(2)), m_iKategorie, m_iUserId);
}

bool CEreignisAusschreibungEntwicklung::Execute() {
    // Offers are withdrawn first, so Entwickle works on what remains.
    CAusschreibung::ZieheAngeboteZurueck();
    CAusschreibung::Entwickle();
    return false;
}

std::unique_ptr<CEreignis> CEreignisAusschreibungEntwicklung::GetFolgeEreignis() {
    return std::make_unique<CEreignisAusschreibungEntwicklung>(ZufaelligerWerktag(GetDatum(), 1));
}

bool CEreignisAusschreibungEntscheidung::Execute() {
    // Club and bid travel in the event itself, fixed before the decision falls.
    CAusschreibung::Entscheide(m_iVereinId, m_Gebot);
    return false;
}
