/*
 * Builds a mail as a text key plus an ordered list of typed numbers, and saves or loads it through
 * one shared field list. Name parameters turn into name keys on adding; other kinds are stored as
 * given.
 */
#include "communication/EMail.h"

#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "people/Angestellte.h"
#include "people/Berater.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"

namespace {

// Asks the kinds of person in turn; the first hit wins, and the adviser lookup's answer is
// returned as it stands.
const CPerson* FindePerson(int id) {
    if (const CPerson* person = Finde<CSpieler>(id)) return person;
    if (const CPerson* person = Finde<CAngestellte>(id)) return person;
    if (const CPerson* person = Finde<CSchiedsrichter>(id)) return person;
    return Finde<CBerater>(id);
}

} // namespace

CEMail::CEMail(std::string key, int absenderId, std::uint32_t flag)
    : m_strKey(std::move(key)), m_iAbsenderId(absenderId), m_Datum(Heute()), m_u32Flag(flag),
      m_bMerker(Zufall(4) != 0) {}

CEMail& CEMail::AddParameter(EMailParameterTyp typ, std::int32_t wert) {
    // The name is kept rather than the person, who may leave the world before the mail is read.
    if (const CPerson* person =
            IstEinsVon(typ, EMailParameterTyp::Vorname, EMailParameterTyp::Nachname) ? FindePerson(wert) : nullptr)
        wert = typ == EMailParameterTyp::Vorname ? person->GetVornameKey() : person->GetNachnameKey();
    m_vecParameter.push_back({typ, wert});
    return *this;
}

template <class Archiv>
void CEMail::Felder(Archiv& a) {
    a.Tag(SpielstandTag::EMail);
    // Saving and loading share this order, so moving a field makes existing saves unreadable.
    a(m_u32StatusWert, m_Datum, m_u32Flag, m_u8Status, m_strKey, m_iAbsenderId, m_vecParameter, m_bMerker);
}

void CEMail::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CEMail::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}
