/*
 * Turns a finished run into a report on a stream, either as one JSON object or as text to read.
 * Both public writers walk the seasons of the chronicle by index and take the managers' results
 * from the same index of the second list. The JSON path first builds a whole tree from small
 * converters, league and cup into season, season into report, and then writes it in one go. The
 * text path writes straight to the stream, so its formatting flags carry over from one output to
 * the next.
 */
#include "Ausgabe.h"

#include <nlohmann/json.hpp>

#include <iomanip>

namespace {

using Json = nlohmann::ordered_json;

/// An amount with its thousands set apart: 4,421,636.
std::string Betrag(std::int64_t betrag) {
    // The sign is taken off first so that it can't count as a digit: -100000 would otherwise
    // become -,100,000.
    std::string ziffern = std::to_string(betrag < 0 ? -betrag : betrag);
    // Works from the right, so a comma already inserted doesn't shift the positions still to come.
    // For 4421636, i = 7 inserts at 4, i = 4 inserts at 1, and i = 1 ends the loop.
    for (std::size_t i = ziffern.size(); i > 3; i -= 3) ziffern.insert(i - 3, ",");
    return (betrag < 0 ? "-" : "") + ziffern;
}

/// The text, padded to so many characters: a column, however many bytes its letters take.
std::string Spalte(const std::string& text, std::size_t breite) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, which leaves one count per
    // code point. "Köln" has five bytes but counts as 4, so a width of 6 adds two spaces.
    // std::setw would count the bytes.
    std::size_t zeichen = 0;
    for (const unsigned char byte : text) zeichen += (byte & 0xC0) != 0x80;
    // Text that fills or exceeds the column is not cut; one space still parts it from the next
    // column, and the rest of that row moves right.
    return zeichen >= breite ? text + " " : text + std::string(breite - zeichen, ' ');
}

Json Zeilen(const std::vector<STabellenzeile>& zeilen) {
    // Starts as an array, since a default Json is null and a league without rows would be written
    // as null instead of [].
    Json tabelle = Json::array();
    for (const STabellenzeile& zeile : zeilen) {
        // The library makes an object of a list when each entry is a pair that begins with a
        // string. One entry of another shape would turn the whole row into an array.
        tabelle.push_back({{"team_id", zeile.teamId},
                           {"team", zeile.team},
                           {"reserve", zeile.reserve},
                           {"played", zeile.spiele},
                           {"points", zeile.punkte},
                           {"goals_for", zeile.tore},
                           {"goals_against", zeile.gegentore}});
    }
    return tabelle;
}

Json AlsJson(const SLigaSaison& liga) {
    // Attendance is the mean per match, with 0 for a league without matches to avoid dividing by
    // zero. Goals and cards stay totals.
    return {{"country", liga.land},
            {"level", liga.stufe},
            {"name", liga.name},
            {"matches", liga.spiele},
            {"goals", liga.tore},
            {"home_wins", liga.heimsiege},
            {"draws", liga.unentschieden},
            {"away_wins", liga.auswaertssiege},
            {"yellow_cards", liga.gelbeKarten},
            {"attendance", liga.spiele ? liga.zuschauer / liga.spiele : 0},
            {"mean_strength", liga.mittlereStaerke},
            {"second_stage", liga.zweiteRunde},
            {"promotion_places", liga.aufstiegsplaetze},
            {"relegation_places", liga.abstiegsplaetze},
            {"table", Zeilen(liga.tabelle)},
            {"championship_group", Zeilen(liga.meistergruppe)}};
}

// Top scorers and dearest transfers are not carried over; they appear in the text report.
Json AlsJson(const SSaison& saison) {
    Json ligen = Json::array();
    for (const SLigaSaison& liga : saison.ligen) ligen.push_back(AlsJson(liga));
    Json pokale = Json::array();
    for (const SPokalSaison& pokal : saison.pokale) {
        pokale.push_back({{"type", pokal.typ},
                          {"name", pokal.name},
                          {"matches", pokal.spiele},
                          {"final", pokal.finale},
                          {"winner", pokal.sieger}});
    }
    // The key unfinished_competitions occurs at two depths, filled from different fields: inside
    // "unresolved" from pruefung, and beside it from the season itself.
    return {{"year", saison.jahr},
            {"seconds", saison.sekunden},
            {"matches", saison.spiele},
            {"forfeits", saison.gewertet},
            {"transfers", saison.transfers},
            {"players", saison.spieler},
            {"players_left", saison.ausgeschiedene},
            {"mean_strength", saison.mittlereStaerke},
            {"unresolved",
             {{"league_teams", saison.pruefung.ligaTeamsOhneTeam},
              {"club_staff", saison.pruefung.vereineOhnePersonal},
              {"squad_players", saison.pruefung.kaderOhneSpieler},
              {"contracts", saison.pruefung.spielerOhneVertrag},
              {"players_in_two_squads", saison.pruefung.spielerInZweiKadern},
              {"empty_league_squads", saison.pruefung.leereLigakader},
              {"unfinished_competitions", saison.pruefung.unbeendeteWettbewerbe}}},
            {"unfinished_competitions", saison.unbeendeteWettbewerbe},
            {"leagues", ligen},
            {"cups", pokale}};
}

// Mails are given here as a number. Their list, the headlines, the league and the private money
// are left to SchreibeManager.
Json AlsJson(const std::vector<SManagerSaison>& manager) {
    Json liste = Json::array();
    for (const SManagerSaison& m : manager) {
        liste.push_back({{"club", m.verein},
                         {"place", m.platz},
                         {"capital", m.kapital},
                         {"mails", m.mails},
                         {"interviews", m.interviews},
                         {"newspaper_items", m.zeitungsmeldungen},
                         {"script_events", m.skriptereignisse},
                         {"unanswered", m.unbeantwortet}});
    }
    return liste;
}

void SchreibeManager(std::ostream& aus, const std::vector<SManagerSaison>& manager) {
    for (const SManagerSaison& m : manager) {
        aus << "\nManager of " << (m.verein.empty() ? "no club" : m.verein) << ": place " << m.platz << " in " << m.liga
            << ", capital " << Betrag(m.kapital) << ", private money " << Betrag(m.privatvermoegen) << "; " << m.mails
            << " mails, " << m.interviews << " interviews, " << m.zeitungsmeldungen << " newspaper items, "
            << m.skriptereignisse << " script events, " << m.unbeantwortet << " unanswered\n";
        for (const std::string& schlagzeile : m.schlagzeilen) aus << "  headline: " << schlagzeile << "\n";
        for (const SManagerMail& mail : m.mailListe) {
            aus << "  mail " << mail.datum << " " << mail.key;
            // Each value follows the mail's key on the same line as art:wert.
            for (const auto& [art, wert] : mail.werte) aus << " " << art << ":" << wert;
            aus << "\n";
        }
    }
}

} // namespace

void SchreibeJson(std::ostream& aus, const SLauf& lauf, const CChronik& chronik, const CManagerschaft& manager) {
    Json saisons = Json::array();
    for (std::size_t i = 0; i < chronik.Saisons().size(); ++i) {
        Json saison = AlsJson(chronik.Saisons()[i]);
        // The key is left out, not written as an empty list, when there are no managers or their
        // list is shorter than the chronicle. Being added last, it also stands last, because
        // ordered_json keeps the order of insertion.
        if (!manager.Leer() && i < manager.Saisons().size()) saison["managers"] = AlsJson(manager.Saisons()[i]);
        saisons.push_back(std::move(saison));
    }
    // A loaded game of unknown seed has none.
    const Json bericht = {{"seed", lauf.geladen && lauf.seed == 0 ? Json() : Json(lauf.seed)},
                          {"loaded", lauf.geladen},
                          {"date", lauf.datum},
                          {"clubs", lauf.vereine},
                          {"players", lauf.spieler},
                          {"seasons", saisons}};
    // Without an indent, dump() puts the report on a single line. It throws if a string is not
    // valid UTF-8.
    aus << bericht.dump() << '\n';
}

void SchreibeLesbar(std::ostream& aus, const SLauf& lauf, const CChronik& chronik, const CManagerschaft& manager) {
    // Seed 0 means unknown just for a loaded game; a new game with seed 0 is reported as "Seed 0".
    if (lauf.geladen && lauf.seed == 0)
        aus << "Loaded game of unknown seed";
    else
        aus << (lauf.geladen ? "Loaded game of seed " : "Seed ") << lauf.seed;
    aus << ", stopped on " << lauf.datum << ": " << lauf.vereine << " clubs, " << lauf.spieler << " players.\n";
    for (std::size_t nummer = 0; nummer < chronik.Saisons().size(); ++nummer) {
        const SSaison& saison = chronik.Saisons()[nummer];
        // The second year is cut to two digits and padded with a zero: 1999 gives 1999/00. The
        // fill character stays set on the stream, so it goes back to a space at once, or the
        // columns below would be padded with zeros. The width holds for one output and needs no
        // reset.
        aus << "\n=== Season " << saison.jahr << "/" << std::setw(2) << std::setfill('0') << (saison.jahr + 1) % 100
            << std::setfill(' ') << ": " << saison.spiele << " matches, " << saison.transfers << " transfers, "
            << std::fixed << std::setprecision(1) << saison.sekunden << " s ===\n";
        for (const SLigaSaison& liga : saison.ligen) {
            // Lower divisions are passed over here but are part of the JSON report.
            if (liga.stufe != 0) continue;
            aus << "\n"
                << liga.name << " (" << liga.land << "): " << liga.spiele << " matches, " << std::setprecision(2)
                << (liga.spiele ? static_cast<double>(liga.tore) / liga.spiele : 0.0) << " goals a match\n";
            // The title is decided in the championship group when the league has one.
            const bool gruppe = !liga.meistergruppe.empty();
            if (gruppe) aus << "  the championship group, which decided the title\n";
            aus << "      " << Spalte("team", 30) << "   P  goals   Pts\n";
            int platz = 0;
            // Places are counted from the order of the rows, which is taken as it comes; nothing
            // is sorted here.
            for (const STabellenzeile& zeile : gruppe ? liga.meistergruppe : liga.tabelle) {
                // Goals against are set left so that they touch the colon, as in 61:28. std::left
                // stays in force, hence std::right before the points and for the next row.
                aus << std::setw(4) << ++platz << ". " << Spalte(zeile.team, 30) << std::setw(4) << zeile.spiele
                    << std::setw(5) << zeile.tore << ":" << std::left << std::setw(4) << zeile.gegentore << std::right
                    << std::setw(4) << zeile.punkte << "\n";
            }
        }
        aus << "\nCup winners\n";
        for (const SPokalSaison& pokal : saison.pokale) {
            // A cup without a winner is dropped here, while the JSON lists it with an empty one.
            if (!pokal.sieger.empty()) aus << "  " << Spalte(pokal.name, 40) << pokal.sieger << "\n";
        }
        aus << "\nTop scorers\n";
        for (const SLigaTorschuetze& torschuetze : saison.torschuetzen) {
            aus << "  " << Spalte(torschuetze.liga, 30) << Spalte(torschuetze.name, 28) << Spalte(torschuetze.team, 28)
                << std::setw(3) << torschuetze.tore << "\n";
        }
        aus << "\nDearest transfers\n";
        for (const STransfer& transfer : saison.teuersteTransfers) {
            aus << "  " << Spalte(transfer.spieler, 28) << Spalte(transfer.von, 28) << "-> "
                << Spalte(transfer.nach, 28) << std::setw(12) << Betrag(transfer.abloese) << "\n";
        }
        // The bounds check lets the manager list be empty or shorter than the chronicle.
        if (nummer < manager.Saisons().size()) SchreibeManager(aus, manager.Saisons()[nummer]);
    }
}
