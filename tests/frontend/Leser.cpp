// Everything that a front end can read, called with the ids of the manager's own club, team, player, league, country
// and cup and with odd ones: none, zero, -1, 1, an id of the registries' range and a large number. Each
// reading's result is read in turn, as a front end follows it to the objects it names. What the interfaces offer to
// act is left out even where its name sounds like a question: it builds, books, asks for money, notes a talk or sets
// the switches of the fines; and so is the training camp's number drawn from the game's generator, which draws by
// what it is.

#include "Leser.h"

#include "Schnittstellen.h"
#include "foundation/Random.h"
#include "foundation/Verwaltung.h"
#include "manager/User.h"
#include "platform/System.h"
#include "world/Tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace NSpielkern_dll;
using namespace NVerhandlung;

namespace {

/// How deep the reader follows results, and how many objects of one interface it reads in one look: a front end's
/// screen shows a few of each.
constexpr int kTiefe = 4;
constexpr int kJeSchnittstelle = 40;
/// The arguments of each reading: the manager's own, then the odd ones.
constexpr int kVarianten = 6;
/// The variant whose pointers are null.
constexpr int kOhneObjekt = 2;

} // namespace

struct CAbleser {
    ILogik* logik = nullptr;
    std::set<std::pair<const void*, std::string_view>> besucht;
    std::map<std::string_view, int> jeSchnittstelle;
    /// Objects of each interface met so far, handed to the readings that ask for one.
    std::map<std::string, std::vector<void*>> beispiele;
    int tiefe = 0;
    /// The tables of the world, each with its view and the teams of its rows as they stood before the readings.
    std::vector<std::tuple<const CTabelle*, TabellenAnsicht, std::vector<int>>> tabellen;
    std::int32_t userId = -1, vereinId = -1, teamId = -1, spielerId = -1, ligaId = -1, landId = -1, pokalId = -1;

    template <class T>
    bool Besuche(T* objekt, const char* schnittstelle) {
        auto& bekannt = beispiele[typeid(T).name()];
        if (bekannt.size() < 4 && std::find(bekannt.begin(), bekannt.end(), (void*)objekt) == bekannt.end())
            bekannt.push_back((void*)objekt);
        if (tiefe >= kTiefe) return false;
        if (!besucht.insert({objekt, schnittstelle}).second) return false;
        if (jeSchnittstelle[schnittstelle]++ >= kJeSchnittstelle) return false;
        ++tiefe;
        return true;
    }
    void Verlasse() { --tiefe; }
    template <class T>
    T* Beispiel(int variante) {
        auto& bekannt = beispiele[typeid(T).name()];
        if (variante == kOhneObjekt || bekannt.empty()) return nullptr;
        return static_cast<T*>(bekannt[static_cast<std::size_t>(variante) % bekannt.size()]);
    }
    /// The manager's own id that the argument's name asks for, or an odd number.
    std::int64_t Zahl(std::string_view name, int variante) const {
        std::string klein(name);
        for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (variante == 0) {
            const auto heisst = [&](const char* wort) { return klein.find(wort) != std::string::npos; };
            if (heisst("spieler")) return spielerId;
            if (heisst("team") || heisst("kader")) return teamId;
            if (heisst("verein")) return vereinId;
            if (heisst("liga")) return ligaId;
            if (heisst("pokal") || heisst("wettbewerb")) return pokalId;
            if (heisst("land")) return landId;
            if (heisst("user")) return userId;
            return 0;
        }
        static constexpr std::int64_t kWerte[kVarianten] = {0, 0, -1, 1, 1000000000, 99999};
        return kWerte[variante];
    }
};

// Every interface's readings, one function for each interface; some interfaces no reading leads to.
#include "Lesungen.h"

namespace {

template <class T>
concept Lesbar = requires(T& t, CAbleser& s) {
    Lies(t, s);
};

/// Reads on in what a reading gave: the object it points to, or the first objects of a list of them.
template <class T>
void Folge(CAbleser& s, T& ergebnis) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_cv_t<std::remove_pointer_t<D>>;
        if constexpr (Lesbar<P>)
            if (ergebnis) Lies(*const_cast<P*>(ergebnis), s);
    } else if constexpr (requires {
                             typename D::value_type;
                             ergebnis.begin();
                         }) {
        using E = typename D::value_type;
        if constexpr (std::is_pointer_v<E>) {
            using P = std::remove_cv_t<std::remove_pointer_t<E>>;
            if constexpr (Lesbar<P>) {
                int gelesen = 0;
                for (auto* element : ergebnis)
                    if (element && gelesen++ < 3) Lies(*const_cast<P*>(element), s);
            }
        }
    }
}

template <class D>
constexpr bool Einfach = std::is_arithmetic_v<D> || std::is_enum_v<D> || std::is_same_v<D, std::string> ||
                         std::is_same_v<D, std::u16string> || std::is_default_constructible_v<D>;

template <class D>
D Mache(CAbleser& s, std::string_view name, int variante) {
    if constexpr (std::is_same_v<D, bool>)
        return (variante & 1) != 0;
    else if constexpr (std::is_integral_v<D>)
        return static_cast<D>(s.Zahl(name, variante));
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<D>(variante % 3 == 0 ? 0 : variante % 3 == 1 ? 1 : -1);
    else if constexpr (std::is_enum_v<D>) {
        static constexpr int kWerte[kVarianten] = {0, 1, -1, 2, 3, 99};
        return static_cast<D>(static_cast<std::underlying_type_t<D>>(kWerte[variante]));
    } else if constexpr (std::is_same_v<D, std::string>)
        return variante % 2 ? std::string("Stadion") : std::string();
    else if constexpr (std::is_same_v<D, std::u16string>)
        return variante % 2 ? std::u16string(u"Stadion") : std::u16string();
    else if constexpr (std::is_same_v<D, CDatum>)
        return variante == 0 ? *s.logik->GetDatum() : CDatum{};
    else
        return D{};
}

/// Whether the reader can make an argument of this type.
template <class T>
struct Arg {
    using D = std::remove_cvref_t<T>;
    static constexpr bool machbar = []() {
        if constexpr (std::is_pointer_v<D>) {
            using P = std::remove_cv_t<std::remove_pointer_t<D>>;
            return std::is_same_v<P, char> || std::is_same_v<P, char16_t> || std::is_polymorphic_v<P> ||
                   (std::is_default_constructible_v<P> && !std::is_void_v<P>);
        } else
            return Einfach<D> && !std::is_polymorphic_v<D>;
    }();
};

/// An argument, kept for the length of the call; what the reading wrote into it is read on afterwards.
template <class T, bool = std::is_pointer_v<std::remove_cvref_t<T>>>
struct Halter;
template <class T>
struct Halter<T, false> {
    using D = std::remove_cvref_t<T>;
    D wert;
    Halter(CAbleser& s, std::string_view name, int variante) : wert(Mache<D>(s, name, variante)) {}
    T get() { return static_cast<T>(wert); }
    void Nach(CAbleser& s) { Folge(s, wert); }
};
template <class T>
struct Halter<T, true> {
    using D = std::remove_cvref_t<T>;
    using P = std::remove_cv_t<std::remove_pointer_t<D>>;
    struct Leer {};
    using S = std::conditional_t<std::is_same_v<P, char>, std::string,
                                 std::conditional_t<std::is_same_v<P, char16_t>, std::u16string,
                                                    std::conditional_t<std::is_polymorphic_v<P>, Leer, P>>>;
    S speicher{};
    P* zeiger = nullptr;
    Halter(CAbleser& s, std::string_view name, int variante) {
        if constexpr (std::is_same_v<P, char> || std::is_same_v<P, char16_t>) {
            if (variante % 2) speicher.assign(3, static_cast<P>('A'));
        } else if constexpr (std::is_polymorphic_v<P>)
            zeiger = s.Beispiel<P>(variante);
        else
            speicher = Mache<P>(s, name, variante);
    }
    D get() {
        if constexpr (std::is_same_v<P, char> || std::is_same_v<P, char16_t>)
            return const_cast<P*>(speicher.c_str());
        else if constexpr (std::is_polymorphic_v<P>)
            return zeiger;
        else
            return &speicher;
    }
    void Nach(CAbleser& s) {
        if constexpr (!std::is_same_v<S, Leer>) Folge(s, speicher);
    }
};

/// The names of a reading's arguments, as many as it may have.
std::vector<std::string_view> Namen(const char* liste) {
    std::vector<std::string_view> namen;
    std::string_view rest(liste);
    while (true) {
        const auto komma = rest.find(',');
        namen.push_back(rest.substr(0, komma));
        if (komma == std::string_view::npos) break;
        rest.remove_prefix(komma + 1);
    }
    namen.resize(namen.size() + 8);
    return namen;
}

template <class R, class... A, class F>
void RufeAlle(CAbleser& s, const char* argumente, F&& lies) {
    if constexpr ((Arg<A>::machbar && ...)) {
        const auto namen = Namen(argumente);
        const int varianten = sizeof...(A) == 0 ? 1 : kVarianten;
        for (int variante = 0; variante < varianten; ++variante) {
            auto halter = [&]<std::size_t... I>(std::index_sequence<I...>) {
                return std::tuple<Halter<A>...>{Halter<A>(s, namen[I], variante)...};
            }
            (std::index_sequence_for<A...>{});
            if constexpr (std::is_void_v<R>)
                std::apply([&](auto&... a) { lies(a.get()...); }, halter);
            else {
                decltype(auto) ergebnis = std::apply([&](auto&... a) -> R { return lies(a.get()...); }, halter);
                Folge(s, ergebnis);
            }
            std::apply([&](auto&... a) { (a.Nach(s), ...); }, halter);
        }
    }
}

/// A reading draws no random number of the game's generator or of the C generator, and sorts no table in place: a
/// table stands in the view and order it had. What a reading changed is reported under its name, and the next
/// reading is judged from there.
template <class F>
void Pruefe(CAbleser& s, const char* name, F&& lies) {
    const CRandom::SPosition spiel = GetRandom()->GetPosition();
    const std::uint32_t c = NPlattform::RandZustand();
    lies();
    EXPECT_TRUE(spiel == GetRandom()->GetPosition() && c == NPlattform::RandZustand()) << name << " drew";
    for (auto& [tabelle, ansicht, teams] : s.tabellen) {
        if (tabelle->GetAnsicht() == ansicht && tabelle->GetZeilenTeams() == teams) continue;
        ADD_FAILURE() << name << " sorted table " << tabelle->GetId();
        ansicht = tabelle->GetAnsicht();
        teams = tabelle->GetZeilenTeams();
    }
}

template <class C, class R, class... A>
void Rufe(CAbleser& s, C& x, R (C::*f)(A...) const, int, const char* name, const char* argumente) {
    Pruefe(s, name, [&] {
        RufeAlle<R, A...>(s, argumente, [&](auto&&... a) -> R { return (x.*f)(std::forward<decltype(a)>(a)...); });
    });
}
template <class C, class R, class... A>
void Rufe(CAbleser& s, C& x, R (C::*f)(A...), int, const char* name, const char* argumente) {
    Pruefe(s, name, [&] {
        RufeAlle<R, A...>(s, argumente, [&](auto&&... a) -> R { return (x.*f)(std::forward<decltype(a)>(a)...); });
    });
}

} // namespace

#include "Lesungen.inc"

void LiesAlles(ILogik& logik, int wer) {
    CAbleser s;
    s.logik = &logik;
    for (const CTabelle* tabelle : Verwaltung<CTabelle>())
        s.tabellen.emplace_back(tabelle, tabelle->GetAnsicht(), tabelle->GetZeilenTeams());
    IUser* user = logik.GetUser(wer % static_cast<std::int32_t>(std::max<std::uint32_t>(1, logik.GetUserAnzahl())));
    if (user) {
        s.userId = static_cast<CUser*>(user)->GetId();
        if (IVerein* verein = user->GetVerein()) {
            s.vereinId = verein->GetId();
            s.landId = verein->GetLand() ? verein->GetLand()->GetId() : -1;
            if (ITeam* team = verein->GetProfis()) {
                s.teamId = team->GetId();
                s.ligaId = team->GetLiga() ? team->GetLiga()->GetId() : -1;
                if (team->GetAnzahlSpieler() > 0 && team->GetSpieler(0)) s.spielerId = team->GetSpieler(0)->GetId();
            }
        }
    }
    std::vector<IPokal*> pokale;
    logik.GetPokalListe(pokale);
    if (!pokale.empty()) s.pokalId = pokale[static_cast<std::size_t>(wer) % pokale.size()]->GetId();
    for (std::int32_t i = 0; IUser* manager = logik.GetUser(i); ++i) {
        Lies(*manager, s);
        IVerein* verein = manager->GetVerein();
        if (!verein) continue;
        Lies(*verein, s);
        for (ITeam* team : {verein->GetProfis(), verein->GetAmateure()}) {
            if (!team) continue;
            Lies(*team, s);
            for (int k = 0; k < team->GetAnzahlSpieler(); ++k)
                if (ISpieler* spieler = team->GetSpieler(static_cast<std::uint32_t>(k))) Lies(*spieler, s);
        }
    }
    Lies(logik, s);
    for (std::uint32_t i = 0; i < logik.GetLigaAnzahl(); ++i)
        if (ILiga* liga = logik.GetLiga(static_cast<std::int32_t>(i))) Lies(*liga, s);
    for (IPokal* pokal : pokale) Lies(*pokal, s);
    for (std::uint32_t i = 0; i < logik.GetLandAnzahl(); ++i)
        if (ILand* land = logik.GetLand(static_cast<std::int32_t>(i))) Lies(*land, s);
}
