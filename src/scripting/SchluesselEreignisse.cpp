#include "events/MeldungsEreignisse.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "platform/Text.h"
#include "scripting/PythonBasis.h"
#include "scripting/PythonHandler.h"
#include "spielkern/signale/SkriptSignale.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

namespace NSkript {
namespace {

using Stuecke = std::vector<std::u16string>;

/// The kinds 3 to 5 are the kinds 0 to 2 with one more number in front.
enum Darstellungsart {
    EINE_ANTWORT,
    ZWEI_ANTWORTEN,
    GEZAEHLTE_ANTWORTEN,
    MIT_ZUSATZ,
    MAIL = 6,
    MELDUNG
};

constexpr int STUNDEN[] = {8, 13, 18};
constexpr std::pair<const char16_t*, int> WICHTIGKEITEN[] = {{u"HOCH", 0}, {u"NORMAL", 1}, {u"NIEDRIG", 2}};
constexpr std::pair<const char16_t*, EMailParameterTyp> MAILPARAMETER[] = {
    {u"ZAHLENWERT_INT", EMailParameterTyp::Zahl},
    {u"SPIELER_VORNAME", EMailParameterTyp::SpielerVorname},
    {u"SPIELER_NACHNAME", EMailParameterTyp::SpielerNachname},
    {u"VEREIN_NAME", EMailParameterTyp::Verein},
    {u"PERSON_VORNAME", EMailParameterTyp::Vorname},
    {u"PERSON_NACHNAME", EMailParameterTyp::Nachname},
    {u"STARKER_FUSS", EMailParameterTyp::StarkerFuss},
    {u"CHARAKTER", EMailParameterTyp::Charakter},
    {u"GELDWERT", EMailParameterTyp::Betrag}};

int g_iDarstellungsUser = -1;

/// The day that many days from today. A script's number may be any int: a day beyond either end of the calendar is a
/// week short of that end, long past or far ahead, so that moving within its week keeps it there.
CDatum TageAbHeute(std::int64_t tage) {
    constexpr std::int64_t RAND = 7;
    return CDatum::AusJulianisch(
        static_cast<std::uint32_t>(std::clamp<std::int64_t>(Heute().GetJulianisch() + tage, RAND, UINT32_MAX - RAND)));
}

/// The call of the event that a script schedules under the next argument's name: empty for a name that could reach
/// another module, or whose call is longer than a savegame keeps of it, so that the event would call another after a
/// reload.
std::string GeplanterAufruf(CArgumente& argumente) {
    std::string aufruf = Aufruftext(Verengt(argumente.Wort()));
    return aufruf.size() <= UINT8_MAX ? aufruf : std::string();
}

Antwort ErzeugeEreignis(CArgumente& argumente) {
    const int nummer = argumente.Zahl();
    const bool mitAbstand = argumente.HatDoppelpunkt();
    const std::string aufruf = GeplanterAufruf(argumente);
    const std::u16string abstand = mitAbstand ? argumente.Wort() : u"egal";
    CUser* const user = GetUser(nummer);
    if (!user) return Falsch();
    // Both are drawn even for an event that was scheduled this week already, or whose name is no event's.
    const int tage = 2 * Zufall(3);
    const int stunde = STUNDEN[Zufall(3)];
    if (aufruf.empty()) return Falsch();
    const auto zaehler = user->m_mSkriptzaehlerWoche.find(aufruf);
    if (zaehler != user->m_mSkriptzaehlerWoche.end() && zaehler->second != 0) return Falsch();
    user->Plane<CEreignisWochenereignis>(TageAbHeute(abstand == u"egal" ? tage : AlsZahl(abstand)).MitOrdnung(stunde),
                                         aufruf, nummer);
    user->ZaehleSkriptEreignis(aufruf);
    return Falsch();
}

Antwort ErzeugeFolgeereignis(CArgumente& argumente) {
    const int nummer = argumente.Zahl();
    const std::string aufruf = GeplanterAufruf(argumente);
    CDatum datum = TageAbHeute(7 * std::int64_t{argumente.Zahl()});
    CUser* const user = GetUser(nummer);
    if (!user) return Falsch();
    datum.SetWochenanfang();
    datum += 2 * Zufall(3);
    datum.SetOrdnung(STUNDEN[Zufall(3)]);
    if (aufruf.empty()) return Falsch();
    user->Plane<CEreignisWochenereignis>(datum, aufruf, nummer);
    user->MarkChanged();
    return Falsch();
}

Handler Aufrufe(std::map<std::string, int> CUser::*zaehler) {
    return Mit(&CArgumente::User, [zaehler](CUser& user, CArgumente& argumente) {
        const auto it = (user.*zaehler).find(Aufruftext(Verengt(argumente.Wort())));
        return it == (user.*zaehler).end() ? 0 : it->second;
    });
}

/// The front end formats every piece but the last that is marked as money.
Stuecke LiesStuecke(CArgumente& argumente) {
    constexpr std::u16string_view GELD = u"\\GELD";
    Stuecke stuecke;
    while (argumente.HatDoppelpunkt()) {
        std::u16string& stueck = stuecke.emplace_back(argumente.Wort());
        if (stueck.find(GELD) == std::u16string::npos) continue;
        SBetragText betrag{AlsZahl(stueck.substr(GELD.size()))};
        GetSignal()->SendeSignal(Signal::BetragAlsText, &betrag);
        stueck = betrag.m_wstrText;
    }
    stuecke.push_back(argumente.Wort());
    return stuecke;
}

/// A mail's key longer than a savegame keeps of it would name another text after a reload: such a mail is refused.
int SendeMail(CUser& user, const Stuecke& stuecke) {
    if (stuecke.size() < 3 || stuecke.size() % 2 == 0 || stuecke[0].size() > UINT8_MAX) return -1;
    CEMail* const mail = user.AddEMail(Verengt(stuecke[0]), AlsZahl(stuecke[1]), WertVon(WICHTIGKEITEN, stuecke[2], 2));
    for (std::size_t i = 3; mail && i < stuecke.size(); i += 2) {
        const int typ = WertVon(MAILPARAMETER, stuecke[i], -1);
        if (typ != -1) mail->AddParameter(static_cast<EMailParameterTyp>(typ), AlsZahl(stuecke[i + 1]));
    }
    return 0;
}

/// After the count of kinds 2 and 5, the pieces are the key, the parameters, the first list's entries and the second
/// list's, in this order.
int SendeDarstellung(const CUser& user, int art, std::span<const std::u16string> stuecke) {
    std::size_t anzahlZweite = art == MELDUNG ? 0 : art % MIT_ZUSATZ + 1;
    std::size_t anzahlErste = anzahlZweite;
    if (art != MELDUNG && art % MIT_ZUSATZ == GEZAEHLTE_ANTWORTEN) {
        anzahlZweite = static_cast<std::uint32_t>(AlsZahl(stuecke[0]));
        anzahlErste = anzahlZweite + 1;
        stuecke = stuecke.subspan(1);
    }
    if (stuecke.size() < 1 + anzahlErste + anzahlZweite) return -1;

    CZornaEvent paket = Signalpaket(Signal::SkriptEreignis, user.GetId(), art);
    const auto pushSchluessel = [&paket](const std::u16string& text) {
        paket.Push(static_cast<std::uint32_t>(text.size()));
        paket.PushData(Verengt(text).data(), text.size());
    };
    pushSchluessel(stuecke[0]);
    for (const auto liste : {stuecke.last(anzahlZweite), stuecke.last(anzahlErste + anzahlZweite).first(anzahlErste)}) {
        paket.Push(static_cast<std::uint32_t>(liste.size()));
        for (const std::u16string& eintrag : liste) pushSchluessel(eintrag);
    }
    const auto parameter = stuecke.subspan(1, stuecke.size() - 1 - anzahlErste - anzahlZweite);
    paket.Push(static_cast<std::uint32_t>(parameter.size()));
    for (const std::u16string& wert : parameter) paket.PushText(wert);
    GetSignal()->PlaneSignalZurStunde(paket, static_cast<std::uint8_t>(Heute().GetOrdnung() + 1));
    return 0;
}

Antwort StelleDar(CArgumente& argumente) {
    if (!argumente.HatDoppelpunkt()) return -1;
    const int art = argumente.Zahl();
    CUser* const user = GetUser(std::exchange(g_iDarstellungsUser, -1));
    if (!user || art < EINE_ANTWORT || art > MELDUNG) return -1;
    if (art >= MIT_ZUSATZ && art < MAIL) argumente.Zahl();
    const Stuecke stuecke = LiesStuecke(argumente);
    return art == MAIL ? SendeMail(*user, stuecke) : SendeDarstellung(*user, art, stuecke);
}

} // namespace

void RegistriereEreignisse(Schluessel& s) {
    s[u"EREIGNISERZEUGEN"].Set = ErzeugeEreignis;
    s[u"FOLGEEREIGNISERZEUGEN"].Set = ErzeugeFolgeereignis;
    s[u"EREIGNISDARSTELLEN"] = {[](CArgumente&) { return -1; }, StelleDar};
    s[u"ANZAHLDERAUFRUFEDIESENSPIELSTAND"].Get = Aufrufe(&CUser::m_mSkriptzaehlerGesamt);
    s[u"ANZAHLDERAUFRUFEDIESESAISON"].Get = Aufrufe(&CUser::m_mSkriptzaehlerSaison);
    s[u"RANDOMNUMBER"].Get = [](CArgumente&) { return static_cast<int>(GetRandom()->Rand()); };
    s[u"SCHWIERIGKEITSGRAD"].Get = [](CArgumente&) { return GetLogik()->GetEinstellung1(); };
    s[u"PYTHONASSERT"] = {};
}

} // namespace NSkript

int CEreignisDarstellen::SetUser(int user) { return std::exchange(NSkript::g_iDarstellungsUser, user); }
