/*
 * Cuts a script's request into arguments and resolves them to numbers or game objects. Reading
 * consumes the text, so the order of calls decides which argument each gets; on the way from
 * manager to club to first team, a missing link gives null.
 */
#include "scripting/PythonBasis.h"

#include "clubs/Verein.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "platform/Text.h"
#include "teams/Team.h"

#include <algorithm>

namespace NSkript {

std::u16string CArgumente::Wort() {
    const std::size_t doppelpunkt = m_wstrRest.find(u':');
    std::u16string wort = m_wstrRest.substr(0, doppelpunkt);
    // With "12:5" this leaves "5"; without a colon the text stays, so a further call returns "5"
    // again.
    if (doppelpunkt != std::u16string::npos) m_wstrRest.erase(0, doppelpunkt + 1);
    return wort;
}

int AlsZahl(const std::u16string& text) { return LiesGanzzahl(ZuAnsi(text)); }

int CArgumente::Zahl() { return AlsZahl(Wort()); }
CSpieler* CArgumente::Spieler() { return Finde<CSpieler>(Zahl()); }
CUser* CArgumente::User() { return GetUser(Zahl()); }

CVerein* CArgumente::Verein() {
    const CUser* const user = User();
    return user ? Finde<CVerein>(user->GetVereinsId()) : nullptr;
}

CTeam* CArgumente::Profis() {
    const CVerein* const verein = Verein();
    return verein ? Finde<CTeam>(verein->GetProfisId()) : nullptr;
}

std::string Aufruftext(const std::string& ereignis) {
    // Without an underscore, the whole name is the module.
    const std::string modul = ereignis.substr(0, ereignis.find('_'));
    const auto erlaubt = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    return std::all_of(modul.begin(), modul.end(), erlaubt) ? modul + "Ereignisse:" + ereignis : std::string();
}

} // namespace NSkript
