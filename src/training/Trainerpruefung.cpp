// The coaching exam: four questions from the question files and one about the manager's own club.

#include "training/Trainerpruefung.h"
#include "foundation/Log.h"

#include "clubs/Verein.h"
#include "cups/Pokal.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "foundation/FileHandler.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "platform/Text.h"
#include "spielkern/IStadion.h"
#include "statistics/StatistikLigaSaison.h"
#include "statistics/StatistikSpielerEwig.h"
#include "statistics/StatistikUserEwig.h"
#include "statistics/StatistikUserSaison.h"
#include "teams/Team.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Tabelle.h"

#include <functional>
#include <optional>

namespace {

/// A line of 260 characters or more ends the file.
constexpr std::size_t kZeilenlaenge = 260;
// Every line carries its text from column 3 on; the columns before it hold the line's own mark,
// such as the "01" that opens a question.
constexpr std::size_t kInhalt = 3;
// Cuts a question to 64 characters when it is copied, even where the target array has room for
// more.
constexpr std::size_t kFragelaenge = 64;
constexpr std::size_t kAntwortlaenge = 255;
/// A question file whose every question fails is given up after that many draws.
constexpr int kHoechstensVersuche = 1000;

// Ties a category to the file that supplies it. LadeFragen reads this table by the index of
// m_aDateien, so it needs an entry for each slot there.
struct SQuelle {
    FragenKategorie kategorie;
    const char* datei;
};
// In the order of the slots.
constexpr SQuelle kQuellen[] = {{FragenKategorie::Spielstand, "fragen\\1 spielstand.txt"},
                                {FragenKategorie::Regeln, "fragen\\3 regeln.txt"},
                                {FragenKategorie::Historisch, "fragen\\4 historisch.txt"},
                                {FragenKategorie::Spiellogik, "fragen\\2 spiellogik.txt"}};

// A question starts at each line that begins with "01". The question text and its four answers are
// then found by their distance from this line, not by marks of their own.
bool IstKopfzeile(const std::string& zeile) { return zeile.starts_with("01"); }

// The result is a view into zeile, so the string must outlive it. A line of three characters or
// fewer has no content and gives an empty view, which also keeps substr from throwing on a shorter
// line.
std::string_view Inhalt(const std::string& zeile) {
    return zeile.size() > kInhalt ? std::string_view(zeile).substr(kInhalt) : std::string_view();
}

/// The number that begins at the content's column: blanks, a sign, digits.
std::uint16_t Kopfnummer(const std::string& zeile) {
    // Leading blanks are removed here before LiesGanzzahl sees the text, so "01  123" and "01 123"
    // both give 123.
    std::string_view text = Inhalt(zeile);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return static_cast<std::uint16_t>(LiesGanzzahl(text));
}

// Copies at most hoechstens characters and never more than N - 1, so the last element stays 0 and
// the array can be read as a C string. ErzeugeSpielstandFrage relies on that when it builds a
// std::string from data().
template <std::size_t N>
void Kopiere(std::array<char, N>& ziel, std::string_view text, std::size_t hoechstens) {
    // Clearing the whole array first removes the rest of a longer text that may have stood there.
    ziel.fill(0);
    text = text.substr(0, std::min(hoechstens, N - 1));
    std::copy(text.begin(), text.end(), ziel.begin());
}

// Without a person the name is an empty string, which as an Antwort still counts as produced.
// Generators that want to fail must return std::nullopt before they call this.
std::u16string Name(const IPerson* person) {
    return person ? person->GetVorname() + u" " + person->GetNachname() : std::u16string();
}

/// The division of a league; 0 for one below the fourth.
int Division(const CLiga& liga) { return liga.GetStufe() >= 0 && liga.GetStufe() <= 3 ? liga.GetStufe() + 1 : 0; }

/// The cup of the country's own kind for a few countries; the general national cup everywhere.
PokalTyp EigenerPokaltyp(LaenderTyp typ) {
    // A country without a case of its own gets NationalerPokal, so the cup search for it looks for
    // that one kind only.
    switch (typ) {
    case LaenderTyp::FRA: return PokalTyp::FrankreichPokal;
    case LaenderTyp::ITA: return PokalTyp::ItalienPokal;
    case LaenderTyp::ESP: return PokalTyp::CopaDelRey;
    case LaenderTyp::ENG: return PokalTyp::FACup;
    case LaenderTyp::GER: return PokalTyp::DFBPokal;
    case LaenderTyp::AUT: return PokalTyp::MemphisCup;
    default: return PokalTyp::NationalerPokal;
    }
}

/// The state that the answers of one question share.
struct SFrage {
    const CUser& user;
    CVerein& verein;
    // May be null, as may amateure and liga; each generator checks those it uses. liga is the
    // league of profis, not that of amateure.
    CTeam* profis;
    CTeam* amateure;
    CLiga* liga;
    // One entry for each answer slot, filled as the answers are produced; -1 stands for no ID. The
    // generators that pick at random ask IstVergeben so that they do not repeat an ID stored here.
    std::array<std::int32_t, 4> ids{-1, -1, -1, -1};
    // It is not reset between answers: one that chooses nobody, such as a plain number, leaves the
    // earlier ID in place, and that ID is then stored again for its slot.
    std::int32_t gewaehlt = -1; ///< The ID that the last generator chose.

    bool IstVergeben(std::int32_t id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

    // Finds the row of the first team in the table as ordered for the given view. Null means that
    // the team or league is missing or that the placing lies outside 0 to 39; Tabellenwert turns
    // that into a failed answer.
    const CTeamTabellendaten* Zeile(TabellenAnsicht ansicht) const {
        if (!liga || !profis) return nullptr;
        const int slot = liga->Platzierung(profis->GetId(), ansicht);
        return slot >= 0 && slot < 40 ? liga->GetPlatzierungZeile(slot, ansicht) : nullptr;
    }

    // Searches all leagues for the one at level 0 in the club's country, which need not be the
    // league the club plays in. Null when the country has none.
    CLiga* Erstliga() const {
        for (CLiga* kandidat : Verwaltung<CLiga>())
            if (kandidat->GetLandId() == verein.GetLandId() && kandidat->GetStufe() == 0) return kandidat;
        return nullptr;
    }
};

/// The value shown: the true one, or one that is `abweichung` from it and above 0 where it can be.
std::int64_t Verschoben(std::int64_t wert, std::int64_t abweichung) {
    // Downwards is tried first: 12 with an offset of 3 shows 9, while 2 with an offset of 3 would
    // fall to -1 and so shows 5. An offset of 0 gives the value itself on either branch, which is
    // how the right answer keeps its true number.
    return wert - abweichung > 0 ? wert - abweichung : wert + abweichung;
}

std::u16string Zahltext(std::int64_t wert) { return AusAnsi(std::to_string(wert)); }

using Antwort = std::optional<std::u16string>;

/// One numeric key: its value, or nothing when the world cannot give it.
using Zaehler = std::function<std::optional<std::int64_t>(SFrage&)>;
/// One key that names a person, club or place.
using Namensgeber = std::function<Antwort(SFrage&)>;

// Takes the getter as a member pointer so that one function serves all table keys. The same view
// selects the row and is handed to the getter, so a home figure is read with the home view
// throughout.
std::optional<std::int64_t> Tabellenwert(const SFrage& f, TabellenAnsicht ansicht,
                                         int (CTeamTabellendaten::*wert)(TabellenAnsicht) const) {
    const CTeamTabellendaten* zeile = f.Zeile(ansicht);
    if (!zeile) return std::nullopt;
    return (zeile->*wert)(ansicht);
}

// A null team counts as one without players and gives 0, not a failure, so keys built on this can
// always be answered.
std::int64_t Zaehle(const CTeam* team, const std::function<bool(const CSpieler&)>& passt) {
    std::int64_t anzahl = 0;
    for (const CSpieler* spieler : team ? team->Spieler() : std::vector<CSpieler*>()) anzahl += passt(*spieler);
    return anzahl;
}

std::int64_t Teilanzahl(const CTeam* team, MannschaftsteilTyp teil) {
    return Zaehle(team, [&](const CSpieler& s) { return s.GetMannschaftsteil() == teil; });
}

/// A player's appearances of this season by kind of match; none without a statistic.
TProKategorie<std::uint8_t> Einsaetze(const CSpieler& spieler) {
    const CStatistikSpielerEwig* statistik = spieler.GetStatistikSpielerEwig();
    if (!statistik) return {};
    SSpielerSaisonwerte werte;
    statistik->GetSaisonwerte(werte);
    return werte.Einsaetze;
}

/// The player of a team whose value is best, the earliest on a tie.
Antwort BesterSpieler(SFrage& f, const CTeam* team, const std::function<int(const CSpieler&)>& wert,
                      bool niedrigster = false) {
    const CSpieler* bester = nullptr;
    // The start value lies outside the expected range so that the first player replaces it: -1
    // lets a value of 0 win the search for the highest, and any value below 120 can win the search
    // for the lowest.
    int bestwert = niedrigster ? 120 : -1;
    for (const CSpieler* spieler : team ? team->Spieler() : std::vector<CSpieler*>()) {
        const int w = wert(*spieler);
        // The comparison is strict in both directions, which is what leaves the earlier player in
        // place on a tie.
        if (niedrigster ? w < bestwert : w > bestwert) {
            bester = spieler;
            bestwert = w;
        }
    }
    // Reached without a player when the team is null or empty; the answer then fails and the whole
    // question is drawn again.
    if (!bester) return std::nullopt;
    // Records the choice so that the caller can store it in ids and a later random pick avoids the
    // same player.
    f.gewaehlt = bester->GetId();
    return Name(bester);
}

Antwort Angestellter(const CVerein& verein, AufgabenTyp typ) {
    const CAngestellte* angestellter = verein.FindAngestellter(typ);
    if (!angestellter) return std::nullopt;
    return Name(angestellter);
}

Antwort Vereinsname(const CTeam* team) {
    const CVerein* verein = team ? team->GetVereinObjekt() : nullptr;
    if (!verein) return std::nullopt;
    return verein->GetName();
}

// Pairs a key, as it stands in an answer line, with the function that finds its true number. The
// offset is applied afterwards in ErzeugeAntwort, so these functions return the unshifted value.
struct SZahlenschluessel {
    const char* key;
    Zaehler wert;
};

// The counterpart for names. Offsets play no part here; a wrong answer names a different key
// instead, for example a random player.
struct SNamensschluessel {
    const char* key;
    Namensgeber name;
};

// The table is built on the first call and shared from then on. The functions in it capture
// nothing and take all state from the SFrage they are given, so they hold no pointers into the
// world. Order matters, since the first key found in a text decides.
const std::vector<SZahlenschluessel>& Zahlenschluessel() {
    using A = TabellenAnsicht;
    using Z = CTeamTabellendaten;
    static const std::vector<SZahlenschluessel> kSchluessel = {
        {"TORE", [](SFrage& f) { return Tabellenwert(f, A::Gesamt, &Z::GetTore); }},
        {"GEGENTORE", [](SFrage& f) { return Tabellenwert(f, A::Gesamt, &Z::GetGegentore); }},
        {"TORDIFFERENZ", [](SFrage& f) { return Tabellenwert(f, A::Gesamt, &Z::GetTordifferenz); }},
        {"ANZAHL_STUERMER",
         [](SFrage& f) -> std::optional<std::int64_t> { return Teilanzahl(f.profis, MannschaftsteilTyp::Sturm); }},
        {"ANZAHL_ABWEHRSPIELER",
         [](SFrage& f) -> std::optional<std::int64_t> { return Teilanzahl(f.profis, MannschaftsteilTyp::Abwehr); }},
        {"ANZAHL_MITTELFELDSPIELER",
         [](SFrage& f) -> std::optional<std::int64_t> { return Teilanzahl(f.profis, MannschaftsteilTyp::Mittelfeld); }},
        {"ANZAHL_TORHUETER",
         [](SFrage& f) -> std::optional<std::int64_t> { return Teilanzahl(f.profis, MannschaftsteilTyp::Torwart); }},
        {"ANZAHL_SPIELER_PROFIS",
         [](SFrage& f) -> std::optional<std::int64_t> {
             // The squad total includes the amateurs, so they are taken off: 25 players with 4
             // amateurs give 21.
             return f.profis ? f.profis->GetAnzahlSpieler() - f.profis->GetAnzahlAmateure() : 0;
         }},
        {"ANZAHL_SPIELER_AMATEURE",
         [](SFrage& f) -> std::optional<std::int64_t> { return f.profis ? f.profis->GetAnzahlAmateure() : 0; }},
        {"ANZAHL_EINGESETZT",
         [](SFrage& f) -> std::optional<std::int64_t> {
             // One league appearance is enough; a player used only in cup matches is not counted.
             return Zaehle(f.profis, [](const CSpieler& s) { return Einsaetze(s)[EinsatzKategorie::Liga] > 0; });
         }},
        {"ANZAHL_NATIONALSPIELER",
         [](SFrage& f) -> std::optional<std::int64_t> {
             // A national team ID of -1 means that the player belongs to none.
             return Zaehle(f.profis, [](const CSpieler& s) { return s.GetNationalteamId() != -1; });
         }},
        {"ANZAHL_NATIONEN",
         [](SFrage& f) -> std::optional<std::int64_t> {
             const CLand* land = f.profis ? f.profis->GetLand() : nullptr;
             const int landId = land ? land->GetId() : -1;
             return 1 + Zaehle(f.profis, [&](const CSpieler& s) { return s.GetLandId() != landId; });
         }},
        // Which players may not play is not settled; the right answer is always 0.
        {"ANZAHL_NICHT_SPIELBERICHTIGTE", [](SFrage&) -> std::optional<std::int64_t> { return 0; }},
        {"ANZAHL_HEIMSIEGE", [](SFrage& f) { return Tabellenwert(f, A::Heim, &Z::GetSiege); }},
        {"ANZAHL_HEIMUNENTSCHIEDEN", [](SFrage& f) { return Tabellenwert(f, A::Heim, &Z::GetUnentschieden); }},
        {"ANZAHL_HEIMNIEDERLAGEN", [](SFrage& f) { return Tabellenwert(f, A::Heim, &Z::GetNiederlagen); }},
        {"ANZAHL_AUSWAERTSSIEGE", [](SFrage& f) { return Tabellenwert(f, A::Auswaerts, &Z::GetSiege); }},
        {"ANZAHL_AUSWAERTSUNENTSCHIEDEN",
         [](SFrage& f) { return Tabellenwert(f, A::Auswaerts, &Z::GetUnentschieden); }},
        {"ANZAHL_AUSWAERTSNIEDERLAGEN", [](SFrage& f) { return Tabellenwert(f, A::Auswaerts, &Z::GetNiederlagen); }},
        {"ANZAHL_SIEGE", [](SFrage& f) { return Tabellenwert(f, A::Gesamt, &Z::GetSiege); }},
        {"ANZAHL_UNENTSCHIEDEN", [](SFrage& f) { return Tabellenwert(f, A::Gesamt, &Z::GetUnentschieden); }},
        {"ANZAHL_NIEDERLAGEN", [](SFrage& f) { return Tabellenwert(f, A::Gesamt, &Z::GetNiederlagen); }},
        {"ANZAHL_PLATZVERWEISE",
         [](SFrage& f) -> std::optional<std::int64_t> {
             const CStatistikUserSaison* saison = f.user.GetStatistikUserSaison();
             if (!saison) return std::nullopt;
             std::vector<SKartenSuender> suender;
             saison->GetKartenSuender(suender);
             std::int64_t summe = 0;
             // Both kinds of dismissal count: a player with GelbRot 1 and Rot 2 adds 3.
             for (const SKartenSuender& s : suender) summe += s.GelbRot + s.Rot;
             return summe;
         }},
        {"ANZAHL_SPIELE_ABSOLVIERT",
         [](SFrage& f) -> std::optional<std::int64_t> {
             return f.profis ? static_cast<std::int64_t>(GetSpielberichte().GetSpielIds(f.profis->GetId()).size()) : 0;
         }},
        {"ANZAHL_PUNKTE", [](SFrage& f) { return Tabellenwert(f, A::Gesamt, &Z::GetPunkte); }},
        {"STADIONKAPAZITAET",
         [](SFrage& f) -> std::optional<std::int64_t> {
             // The amateur ground is used only when the team itself is an amateur team and the
             // club has such a ground. In every other case GetStadion(true) supplies the figure.
             const bool amateure = f.profis && f.profis->IstAmateurteam() && f.verein.GetStadion(false);
             const IStadion* stadion = f.verein.GetStadion(!amateure);
             if (!stadion) return std::nullopt;
             return stadion->GetKapazitaet(true);
         }},
    };
    return kSchluessel;
}

// Built once like the number table and searched after it. ZUFALLSNAME_SPONSORENPOOL stands before
// ZUFALLSNAME because its text contains the shorter key.
const std::vector<SNamensschluessel>& Namensschluessel() {
    static const std::vector<SNamensschluessel> kSchluessel = {
        {"NAME_HAUPTSPONSOR",
         [](SFrage& f) -> Antwort {
             const CWerbevertrag* vertrag = f.profis ? f.profis->GetHauptsponsorVertragObjekt() : nullptr;
             const IWerbepartner* partner = vertrag ? vertrag->GetWerbepartner() : nullptr;
             if (!partner) return std::nullopt;
             return partner->GetName();
         }},
        {"MEISTE_EINSAETZE",
         [](SFrage& f) {
             return BesterSpieler(f, f.amateure, [](const CSpieler& s) {
                 // National cup matches do not count.
                 const TProKategorie<std::uint8_t> einsaetze = Einsaetze(s);
                 return einsaetze[EinsatzKategorie::Liga] + einsaetze[EinsatzKategorie::InternationalerPokal] +
                        einsaetze[EinsatzKategorie::Nationalteam];
             });
         }},
        {"BESTE_FORM", [](SFrage& f) { return BesterSpieler(f, f.profis, &CSpieler::GetForm); }},
        {"BESTE_AUSDAUER", [](SFrage& f) { return BesterSpieler(f, f.profis, &CSpieler::GetKondition); }},
        {"NIEDRIGSTE_AUSDAUER", [](SFrage& f) { return BesterSpieler(f, f.profis, &CSpieler::GetKondition, true); }},
        {"BESTER_KOPFBALL",
         [](SFrage& f) {
             return BesterSpieler(f, f.profis, [](const CSpieler& s) { return s.GetFaehigkeit(Faehigkeit::Kopfball); });
         }},
        {"BESTER_SCHNELLIGKEIT",
         [](SFrage& f) {
             return BesterSpieler(f, f.profis,
                                  [](const CSpieler& s) { return s.GetFaehigkeit(Faehigkeit::Schnelligkeit); });
         }},
        {"BESTER_SPIELINTELLIGENZ",
         [](SFrage& f) {
             return BesterSpieler(f, f.profis,
                                  [](const CSpieler& s) { return s.GetFaehigkeit(Faehigkeit::Spielintelligenz); });
         }},
        {"BESTER_ZWEIKAMPF",
         [](SFrage& f) {
             return BesterSpieler(f, f.profis,
                                  [](const CSpieler& s) { return s.GetFaehigkeit(Faehigkeit::Zweikampf); });
         }},
        {"BESTER_SCHUSSKRAFT",
         [](SFrage& f) {
             return BesterSpieler(f, f.profis,
                                  [](const CSpieler& s) { return s.GetFaehigkeit(Faehigkeit::Schusskraft); });
         }},
        {"BESTER_SCHUSSGENAUIGKEIT",
         [](SFrage& f) {
             return BesterSpieler(f, f.profis,
                                  [](const CSpieler& s) { return s.GetFaehigkeit(Faehigkeit::Schussgenauigkeit); });
         }},
        {"BESTER_TECHNIK",
         [](SFrage& f) {
             return BesterSpieler(f, f.profis, [](const CSpieler& s) { return s.GetFaehigkeit(Faehigkeit::Technik); });
         }},
        {"NAME_PRAESIDENT", [](SFrage& f) { return Angestellter(f.verein, AufgabenTyp::Praesident); }},
        {"NAME_COTRAINER", [](SFrage& f) { return Angestellter(f.verein, AufgabenTyp::Cotrainer); }},
        {"NAME_GESCHAEFTSFUEHRER",
         [](SFrage& f) -> Antwort {
             // The club hires one when it has none.
             return Name(f.verein.GetGeschaeftsfuehrer());
         }},
        {"ZUFALLSSPIELER",
         [](SFrage& f) -> Antwort {
             const std::vector<CSpieler*> spieler = f.profis ? f.profis->Spieler() : std::vector<CSpieler*>();
             // This test guards the loop below, which would never end if every player were already
             // taken. It also covers an empty squad, for which all_of is true, so no draw from
             // zero players takes place.
             if (std::all_of(spieler.begin(), spieler.end(),
                             [&](const CSpieler* s) { return f.IstVergeben(s->GetId()); }))
                 return std::nullopt;
             const CSpieler* wahl = nullptr;
             // Draws again until the player is not yet in ids. With few players left this may take
             // several draws, but the test above ensures that one is free.
             do wahl = spieler[Zufall(static_cast<std::uint32_t>(spieler.size()))];
             while (f.IstVergeben(wahl->GetId()));
             f.gewaehlt = wahl->GetId();
             return Name(wahl);
         }},
        {"ZUFALLSNAME_SPONSORENPOOL",
         [](SFrage&) -> Antwort {
             const int anzahl = Verwaltung<CWerbepartner>().GetAnzahl();
             // With no partner there is no index to draw, so the answer fails.
             if (anzahl == 0) return std::nullopt;
             return Verwaltung<CWerbepartner>().GetAt(Zufall(static_cast<std::uint32_t>(anzahl)))->GetName();
         }},
        {"ZUFALLSNAME",
         [](SFrage& f) -> Antwort {
             const ILand* land = f.verein.GetLand();
             // A club without a country falls back to the game's standard country, so this key can
             // still produce a name.
             const LaenderTyp typ = land ? land->GetTyp() : GetLogik()->GetStandardLandTyp();
             std::u16string vorname, nachname;
             // Two separate draws make up the name, the flag choosing between first name and
             // surname. The person need not exist in the game, so no ID is recorded.
             GetLogik()->GetNamenGenerator().GetZufallsName(typ, vorname, true);
             GetLogik()->GetNamenGenerator().GetZufallsName(typ, nachname, false);
             return vorname + u" " + nachname;
         }},
        {"POKALSIEGER",
         [](SFrage& f) -> Antwort {
             const ILand* land = f.verein.GetLand();
             if (!land) return std::nullopt;
             std::vector<IPokal*> pokale;
             land->GetPokale(pokale);
             const PokalTyp eigener = EigenerPokaltyp(land->GetTyp());
             // Takes whichever of the two accepted kinds comes first in the country's list, so the
             // order given by GetPokale decides when a country has both.
             const auto pokal = std::find_if(pokale.begin(), pokale.end(), [&](const IPokal* p) {
                 return p->GetTyp() == eigener || p->GetTyp() == PokalTyp::NationalerPokal;
             });
             if (pokal == pokale.end()) return std::nullopt;
             // The winner is read as the current title holder of the cup. Without one the answer
             // fails and another question is drawn.
             const CTeam* sieger = GetTeam((*pokal)->GetTitelverteidiger());
             if (!sieger) return std::nullopt;
             f.gewaehlt = sieger->GetId();
             return Vereinsname(sieger);
         }},
        {"POKALHALBFINALIST",
         [](SFrage& f) -> Antwort {
             const CLiga* erstliga = f.Erstliga();
             if (!erstliga) return std::nullopt;
             const std::vector<int>& teams = erstliga->GetTeamIds();
             // As with the random player, this keeps the loop below from running for ever and
             // refuses an empty league.
             if (std::all_of(teams.begin(), teams.end(), [&](int id) { return f.IstVergeben(id); }))
                 return std::nullopt;
             int wahl = -1;
             // The club is a random one from the country's top league whose ID is not yet in ids;
             // the cup itself is not consulted.
             do wahl = teams[Zufall(static_cast<std::uint32_t>(teams.size()))];
             while (f.IstVergeben(wahl));
             f.gewaehlt = wahl;
             return Vereinsname(GetTeam(wahl));
         }},
        {"MEISTE_SCORER",
         [](SFrage& f) -> Antwort {
             const CLiga* erstliga = f.Erstliga();
             const IStatistikLigaSaison* statistik = erstliga ? erstliga->GetStatistikSaison() : nullptr;
             if (!statistik) return std::nullopt;
             std::vector<IStatistikLigaSaison::SScorer> liste;
             statistik->GetScorerliste(liste, false);
             // Only the first entry is used, so the result depends on the order in which
             // GetScorerliste fills the list.
             if (liste.empty() || !liste.front().Spieler) return std::nullopt;
             f.gewaehlt = liste.front().Spieler->GetId();
             return Name(liste.front().Spieler->GetPerson());
         }},
    };
    return kSchluessel;
}

// KeinSchluessel leaves the answer's text as it came from the file, Fehlgeschlagen discards the
// whole question, and Erzeugt replaces the text of that one answer.
enum class Ergebnis {
    KeinSchluessel,
    Fehlgeschlagen,
    Erzeugt
};

/// The key that an answer names, in the order of their table, and the answer it produces.
Ergebnis ErzeugeAntwort(SFrage& f, std::string_view text, Antwort& antwort) {
    // Keys are found anywhere in the text, so an offset or other words may stand around them. For
    // the same reason a key that contains another one must be told apart from it, as is done below
    // for GEGENTORE and MEISTE_TORE.
    const auto enthaelt = [&](std::string_view key) { return text.find(key) != std::string_view::npos; };
    // Taken wide: a line may name an offset at either end of an int, and the place or division it shifts must not
    // wrap round into a value that passes the tests.
    const std::int64_t abweichung = CTrainerpruefung::LeseAbweichung(std::string(text));
    // Turns an optional answer into the result code, so that a generator returning std::nullopt
    // fails the question.
    const auto gib = [&](Antwort wert) {
        antwort = std::move(wert);
        return antwort ? Ergebnis::Erzeugt : Ergebnis::Fehlgeschlagen;
    };

    if (enthaelt("TABELLENPLATZ")) {
        if (!f.liga || !f.profis) return Ergebnis::Fehlgeschlagen;
        const int slot = f.liga->Platzierung(f.profis->GetId());
        const int platz = slot >= 0 && slot < 40 ? slot + 1 : 0;
        // Here upwards is tried first: in a league of 18, place 5 with an offset of 3 shows 8,
        // while place 17 would reach 20 and so shows 14.
        if (platz + abweichung < f.liga->GetAnzahlTeams()) return gib(Zahltext(platz + abweichung));
        if (platz - abweichung > 0) return gib(Zahltext(platz - abweichung));
        return Ergebnis::Fehlgeschlagen;
    }
    // Must come before the number table, because MEISTE_TORE contains TORE and would otherwise be
    // answered with the team's goals.
    if (enthaelt("MEISTE_TORE")) {
        const CStatistikUserEwig* ewig = f.user.GetStatistikUserEwig();
        if (!ewig) return Ergebnis::Fehlgeschlagen;
        std::array<SSerienEintrag, kAnzahlSerienarten> rekorde;
        ewig->GetRekordSerien(rekorde);
        const CSpieler* spieler = Finde<CSpieler>(static_cast<int>(rekorde[0].Spieler));
        // A value of 0 means that no record has been set, and the player behind a record may no
        // longer be found; either way the question is drawn again.
        if (rekorde[0].Wert == 0 || !spieler) return Ergebnis::Fehlgeschlagen;
        f.gewaehlt = spieler->GetId();
        const std::u16string kuenstler = spieler->GetKuenstlername();
        // A stage name takes precedence over first name and surname.
        return gib(kuenstler.empty() ? Name(spieler) : kuenstler);
    }
    for (const SZahlenschluessel& schluessel : Zahlenschluessel()) {
        if (!enthaelt(schluessel.key)) continue;
        // TORE stands first in the table and is part of GEGENTORE. Without this test a question
        // about goals conceded would get the goals scored.
        if (std::string_view(schluessel.key) == "TORE" && enthaelt("GEGENTORE")) continue;
        const std::optional<std::int64_t> wert = schluessel.wert(f);
        // The first matching key settles the answer. If its value is missing, no further key is
        // tried.
        return wert ? gib(Zahltext(Verschoben(*wert, abweichung))) : Ergebnis::Fehlgeschlagen;
    }
    if (enthaelt("LIGA_AMATEURE")) {
        const CLiga* liga = f.amateure ? f.amateure->GetLigaObjekt() : nullptr;
        if (!liga) return Ergebnis::Fehlgeschlagen;
        const int division = Division(*liga);
        // Downwards first, in contrast to the table place: division 3 with an offset of 1 shows 2,
        // and division 1 would fall to 0 and so shows 2 as well.
        if (division - abweichung > 0) return gib(Zahltext(division - abweichung));
        if (division + abweichung <= 5) return gib(Zahltext(division + abweichung));
        return Ergebnis::Fehlgeschlagen;
    }
    // What the last title and the last cup win should show is not settled: the answer keeps its text.
    if (enthaelt("LETZTE_MEISTERSCHAFT") || enthaelt("LETZTER_POKALSIEG")) return Ergebnis::KeinSchluessel;
    for (const SNamensschluessel& schluessel : Namensschluessel()) {
        if (!enthaelt(schluessel.key)) continue;
        if (std::string_view(schluessel.key) == "ZUFALLSNAME" && enthaelt("ZUFALLSNAME_SPONSORENPOOL")) continue;
        return gib(schluessel.name(f));
    }
    return Ergebnis::KeinSchluessel;
}

} // namespace

// The one object is created on the first call and lives until the program ends, so callers must
// not delete the pointer. It has questions to draw only after LadeFragen has run.
CTrainerpruefung* CTrainerpruefung::Instance() {
    static CTrainerpruefung pruefung;
    return &pruefung;
}

// Notes where each question starts and how many there are of each difficulty. It adds to what the
// entry already holds and so expects a freshly filled one.
void CTrainerpruefung::ZaehleFragen(SFragendatei& datei) {
    for (std::size_t i = 0; i < datei.zeilen.size(); ++i) {
        const std::string& zeile = datei.zeilen[i];
        if (!IstKopfzeile(zeile)) continue;
        datei.kopfzeilen.push_back(i);
        // The difficulty is the second character of the content: "01 123" is question 123 with
        // difficulty 2 and raises anzahl[1]. A header with another character there is listed in
        // kopfzeilen but enters no count.
        const char stufe = zeile.size() > 4 ? zeile[4] : 0;
        if (stufe >= '1' && stufe <= '3') ++datei.anzahl[static_cast<std::size_t>(stufe - '1')];
    }
}

// Fills each slot from its file. Lines are appended to those already held, so this is meant to run
// once.
void CTrainerpruefung::LadeFragen() {
    for (std::size_t slot = 0; slot < m_aDateien.size(); ++slot) {
        SFragendatei& datei = m_aDateien[slot];
        // Set before the file is read, so a slot whose file is missing still has its category and
        // WaehleFrage finds it, though without questions.
        datei.kategorie = kQuellen[slot].kategorie;
        const std::optional<std::string> inhalt = GetFileHandler()->ReadAll(kQuellen[slot].datei);
        if (!inhalt) continue;
        // A carriage return ends a line and line feeds are passed over.
        std::string zeile;
        for (const char zeichen : *inhalt) {
            if (zeichen == '\n') continue;
            if (zeichen != '\r') {
                zeile += zeichen;
                // Leaves the character loop, not just the line. Lines already stored are kept, and
                // the overlong one is dropped by the size test after the loop.
                if (zeile.size() >= kZeilenlaenge) break;
                continue;
            }
            datei.zeilen.push_back(std::move(zeile));
            // A moved-from string has no defined content, so it is emptied before the next line is
            // collected.
            zeile.clear();
        }
        // Keeps a last line that has no carriage return behind it.
        if (!zeile.empty() && zeile.size() < kZeilenlaenge) datei.zeilen.push_back(std::move(zeile));
        ZaehleFragen(datei);
        if (datei.kopfzeilen.empty()) DebugLog("The data file %s holds no question", kQuellen[slot].datei);
    }
}

// Draws one question and shuffles its answers. False means that no slot has the category; true
// does not promise a question, since frage stays untouched when the index finds no header.
bool CTrainerpruefung::WaehleFrage(FragenKategorie kategorie, int schwierigkeit, STrainerpruefungFrage& frage) const {
    const auto datei = std::find_if(m_aDateien.begin(), m_aDateien.end(),
                                    [&](const SFragendatei& d) { return d.kategorie == kategorie; });
    if (datei == m_aDateien.end()) return false;

    const auto [c1, c2, c3] = datei->anzahl;
    const auto ziehe = [](std::uint32_t anzahl) {
        // An empty group gives 0 without calling Zufall, so no draw is made from zero questions.
        return anzahl == 0 ? 0u : static_cast<std::uint32_t>(Zufall(anzahl));
    };
    std::uint32_t index = 0;
    if (IstEinsVon(kategorie, FragenKategorie::Historisch, FragenKategorie::Regeln)) {
        // These files list their questions by difficulty, the easiest first.
        if (schwierigkeit == 0) index = ziehe(c1);
        // With 10 questions of the first difficulty and 8 of the second, this gives an index from
        // 10 to 17. The sums match positions in kopfzeilen only if each header carries a digit
        // from 1 to 3 and the file is sorted by it.
        if (schwierigkeit == 1) index = c1 + ziehe(c2);
        if (schwierigkeit == 2) index = c1 + c2 + ziehe(c3);
    } else {
        // The difficulty is ignored for the other categories; every counted question is equally
        // open to the draw.
        index = ziehe(c1 + c2 + c3);
    }
    if (index >= datei->kopfzeilen.size()) return true;

    const std::size_t kopf = datei->kopfzeilen[index];
    const auto zeile = [&](std::size_t n) -> const std::string& {
        // Static, because the function returns a reference and Inhalt makes a view of it; a
        // temporary would be gone before the copy. Lines beyond the end of the file thus read as
        // empty.
        static const std::string kLeer;
        return kopf + n < datei->zeilen.size() ? datei->zeilen[kopf + n] : kLeer;
    };
    frage.m_eKategorie = kategorie;
    frage.m_u16Nummer = Kopfnummer(zeile(0));
    Kopiere(frage.m_acFrage, Inhalt(zeile(1)), kFragelaenge);
    std::array<bool, 4> belegt{};
    // Answer j of the file stands 2 + j lines below the header and goes to a random free place.
    // The draw is repeated until the place is free, so each of the four is filled exactly once.
    for (std::size_t j = 0; j < 4; ++j) {
        std::size_t platz = 0;
        do platz = static_cast<std::size_t>(Zufall(4));
        while (belegt[platz]);
        // The file lists the right answer first, so the place drawn for j = 0 is the one to
        // remember. If 2 is drawn, m_u8Richtig is 2.
        if (j == 0) frage.m_u8Richtig = static_cast<std::uint8_t>(platz);
        // Clears only this place's bit: for place 2 the mask is ~4, and the bits of the other
        // answers stay as they are.
        frage.m_u8Breit = static_cast<std::uint8_t>(frage.m_u8Breit & ~(1u << platz));
        Kopiere(frage.m_aacAntworten[platz], Inhalt(zeile(2 + j)), kAntwortlaenge);
        belegt[platz] = true;
    }
    return true;
}

// Adds up half steps and halves the sum at the end, rounding down. A reputation of 50 at stage 2,
// with no weeks counted and no luck either way, gives 1 + 2 = 3 and so difficulty 1.
int CTrainerpruefung::BerechneSchwierigkeit(int userId, int stufe) {
    const CUser* user = GetUser(userId);
    // In halves of a difficulty step.
    int halbe = user && user->GetAnsehen() < 60 ? 1 : 2;
    if (stufe == 1) halbe += 1;
    if (stufe == 2) halbe += 2;
    if (user) {
        // One week is taken off, so a course begun last week counts as none missed.
        const int wochen = CDatum::WochenDifferenz(Heute(), user->m_datFortbildungsbeginn) - 1;
        // Wide: a manager who never began a course counts his weeks from the first day of the calendar, and their
        // square passes what 32 bits hold.
        const std::int64_t versaeumt = (3 * std::int64_t{wochen} - user->SummiereWerte()) * wochen;
        // With a value sum of 0, 3 weeks give 27 and add nothing, 4 weeks give 48 and add one
        // half, and 17 weeks give exactly 867 and add two. A higher sum lets more weeks pass
        // before a threshold is reached.
        if (versaeumt >= 867)
            halbe += 2;
        else if (versaeumt >= 34)
            halbe += 1;
    }
    // One draw in four makes the exam harder by a half, one makes it easier, and the other two
    // change nothing.
    const int los = Zufall(4);
    if (los == 0) halbe += 1;
    if (los == 2) halbe -= 1;
    return std::clamp(halbe / 2, 0, 3);
}

// The difficulty is computed once, random part included, so all questions drawn by difficulty
// share it. The results are not checked: a question that could not be found leaves its place in
// bogen as it was.
void CTrainerpruefung::ErstelleBogen(int userId, int stufe, STrainerpruefungBogen& bogen) {
    const int schwierigkeit = BerechneSchwierigkeit(userId, stufe);
    WaehleFrage(FragenKategorie::Historisch, schwierigkeit, bogen.m_aFragen[0]);
    WaehleFrage(FragenKategorie::Regeln, schwierigkeit, bogen.m_aFragen[1]);
    WaehleFrage(FragenKategorie::Spiellogik, schwierigkeit, bogen.m_aFragen[2]);
    ErzeugeSpielstandFrage(userId, bogen.m_aFragen[3]);
    WaehleFrage(FragenKategorie::Historisch, schwierigkeit, bogen.m_aFragen[4]);
}

// Reads the number behind "+/-" and gives 0 for a text without one, which marks the true value.
// The number has to begin two characters after the first hyphen: in "TORE +/- 3" the hyphen is at
// 7 and the 3 at 9.
int CTrainerpruefung::LeseAbweichung(const std::string& antwort) {
    if (antwort.find("+/-") == std::string::npos) return 0;
    const std::size_t minus = antwort.find('-');
    if (minus == std::string::npos || minus + 2 >= antwort.size()) return 0;
    const std::string_view rest = std::string_view(antwort).substr(minus + 2);
    // Cuts the text at the next blank, so words after the number are not passed on. Without a
    // blank, find gives npos and the rest is taken whole.
    return LiesGanzzahl(rest.substr(0, rest.find(' ')));
}

// Draws a question from the game-state file and replaces the keys in its answers with values from
// the manager's club. frage is written only when all four answers succeed; true is also returned
// when every attempt has failed.
bool CTrainerpruefung::ErzeugeSpielstandFrage(int userId, STrainerpruefungFrage& frage) const {
    if (std::none_of(m_aDateien.begin(), m_aDateien.end(),
                     [](const SFragendatei& d) { return d.kategorie == FragenKategorie::Spielstand; }))
        return false;
    const CUser* user = GetUser(userId);
    CVerein* verein = user ? user->GetVereinObjekt() : nullptr;

    // Whatever the world cannot answer is asked again; a file in which everything fails is given up.
    for (int versuch = 0; versuch < kHoechstensVersuche; ++versuch) {
        // A fresh question and a fresh SFrage for each attempt keep the texts and IDs of a failed
        // one out of the next.
        STrainerpruefungFrage neu;
        // The 1 has no effect here, because this category is drawn from all its questions
        // regardless of difficulty.
        WaehleFrage(FragenKategorie::Spielstand, 1, neu);
        // Without a club nothing can be answered, so the attempts run out and frage keeps its
        // content.
        if (!verein) continue;
        CTeam* profis = Konkret(verein->GetProfis());
        SFrage f{*user, *verein, profis, Konkret(verein->GetAmateure()), profis ? profis->GetLigaObjekt() : nullptr};
        bool gelungen = true;
        for (std::size_t i = 0; i < 4 && gelungen; ++i) {
            Antwort antwort;
            // A copy of its own, since SetzeAntwort changes neu while the answers are being worked
            // through.
            const std::string text(neu.m_aacAntworten[i].data());
            switch (ErzeugeAntwort(f, text, antwort)) {
            case Ergebnis::Fehlgeschlagen: gelungen = false; break;
            case Ergebnis::Erzeugt: neu.SetzeAntwort(i, *antwort); break;
            case Ergebnis::KeinSchluessel: break;
            }
            // Stored after each answer, so the following ones see it through IstVergeben. The
            // answers are handled in their shuffled order, not in that of the file.
            f.ids[i] = f.gewaehlt;
        }
        if (!gelungen) continue;
        frage = neu;
        return true;
    }
    return true;
}
