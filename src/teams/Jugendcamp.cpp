#include "teams/Jugendcamp.h"

#include "foundation/Archiv.h"

namespace {

/// The camp kinds 1 to 6.
constexpr std::array<SJugendcampWerte, 6> kCamps{{
    {1500000, 1000000, 10},
    {700000, 550000, 7},
    {800000, 600000, 6},
    {1000000, 900000, 9},
    {600000, 850000, 6},
    {900000, 600000, 6},
}};

const SJugendcampWerte* FindeCamp(int art) {
    return art >= 1 && art <= std::ssize(kCamps) ? &kCamps[art - 1] : nullptr;
}

} // namespace

bool CJugendcamp::IstArt(int art) { return FindeCamp(art) != nullptr; }

CJugendcamp::CJugendcamp(int art) : m_iArt(art) {
    if (const SJugendcampWerte* werte = FindeCamp(art)) m_Werte = *werte;
}

void CJugendcamp::GetBetraege(int art, int& preis, int& unterhalt) const {
    if (const SJugendcampWerte* werte = FindeCamp(art)) {
        preis = werte->m_iPreis;
        unterhalt = werte->m_iUnterhalt;
    }
}

template <class Archiv>
void CJugendcamp::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Jugendcamp);
    a(m_Werte.m_iPreis, m_Werte.m_iUnterhalt, m_Werte.m_u8Stufe, Fuellung(3), m_iArt);
    // A camp costs and yields what its kind does, and a kind that is none nothing. The level is the monthly chance in
    // percent of a new youth player, the price comes half back when the camp is sold, and the running cost is shared
    // out over the months left as an unsigned amount: a camp of other amounts would bring a club players by the
    // dozen, money for nothing, or a bill of billions.
    if constexpr (Archiv::LIEST) a.Pruefe(HatWerteSeinerArt());
}

bool CJugendcamp::HatWerteSeinerArt() const {
    const CJugendcamp neu(m_iArt);
    const SJugendcampWerte& soll = neu.GetWerte();
    return m_Werte.m_iPreis == soll.m_iPreis && m_Werte.m_iUnterhalt == soll.m_iUnterhalt &&
           m_Werte.m_u8Stufe == soll.m_u8Stufe;
}

void CJugendcamp::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void CJugendcamp::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}
