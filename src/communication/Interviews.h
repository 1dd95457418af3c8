#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "spielkern/IStatistikUserEwig.h"
#include "spielkern/Interview.h"
#include "spielkern/SpielTyp.h"

class CLiga;
class CPokal;
class CSpielbericht;
class CSpielstand;
class CTeam;
class CUser;
class CVerein;

struct SInterviewAntwort {
    std::vector<std::string> m_vecTexte; ///< The text key, then its placeholder.
    std::vector<SAuswirkung> m_vecAuswirkungen;
    std::vector<std::string> m_vecZeitungsmeldung;
};

struct SInterviewFrage {
    std::vector<std::string> m_vecTexte;           ///< The text key, then its placeholder.
    std::array<SInterviewAntwort, 5> m_aAntworten; ///< From the most adroit to the clumsiest.
};

/// A human manager's interviews: the questions by category, and the one that he has been asked.
class CInterviews final {
public:
    /// Adds the questions of "Interview.txt".
    void Load(CUser* user);
    void SetUser(CUser* user) { m_pUser = user; }
    const std::map<std::string, std::vector<SInterviewFrage>, std::less<>>& GetFragen() const { return m_mapFragen; }

    /// Chooses the interview after a league or cup match; true when it has offered one. When no question fits, an
    /// unanswered one stays.
    bool NachSpiel(CSpielbericht* bericht, SpielTyp art);
    const SInterview& GetInterview() const { return m_Interview; }
    /// Applies the effects of the offered answer 0 to 2.
    void WendeAntwortAn(int antwort);
    void LeereInterview() { m_Interview = {}; }

    void SaveInterview(CSpielstand* spielstand) const;
    void LoadInterview(CSpielstand* spielstand);

private:
    bool AddFragen(std::string_view kategorie);
    /// Asks one of the candidates, if there are any, and empties their list.
    void Frage();
    void ErstelleInterview();
    void BerechneParameter(std::vector<std::u16string>& werte, const std::vector<std::string>& texte) const;
    void AddPlatzhalter(std::vector<std::u16string>& werte, const std::string& name) const;
    /// The ID of the manager's player with the best or the worst rating of the match; -1 when none has one.
    int SpielerMitNote(bool beste) const;
    /// The club of the n-th of the other three semi-finalists (from 0), in the order of the pairings; null when
    /// the user's cup is not at its semi-finals.
    const CVerein* Halbfinalist(int n) const;
    void WendeAn(const SAuswirkung& auswirkung);

    bool UserHatGewonnen() const;
    bool GegnerHatGewonnen() const;
    int GetUserTore() const;
    int GetGegnerTore() const;
    /// The manager's current runs: won and lost in a row, without a win, without a defeat.
    SSerien::SErgebnisse GetSerien() const;

    void LigaInterview();
    bool PruefeErgebnis();
    bool PruefeSpieltag();
    bool PruefeGegnerBeziehung();
    bool PruefeFavorit();
    bool PruefeSpielverlauf();
    bool PruefeSerien();
    bool PruefePerspektiven();
    bool PruefeSaisonfinale(CLiga& liga);
    bool PruefeErsterUndPunktgleich(CLiga& liga) const;
    bool PruefeTabellensituation(CLiga& liga);
    bool PruefeNaechsterGegner(CLiga& liga);
    bool PruefeGefaehrdeterTrainer();

    void PokalInterview();
    bool PruefePokalRunde();
    bool PruefeRueckspiel();
    bool PruefeHinspiel();
    bool PruefeHinspielStaerker() { return PruefeHinspielErgebnis("USERSTAERKER"); }
    bool PruefeHinspielGleich() { return PruefeHinspielErgebnis("USERGLEICH"); }
    bool PruefeHinspielSchwaecher() { return PruefeHinspielErgebnis("USERSCHWAECHER"); }
    /// The first leg's result, for the strength group that begins the category's name.
    bool PruefeHinspielErgebnis(std::string_view gruppe);
    bool PruefePokalspielOhneRueckspiel();

    CUser* m_pUser = nullptr;
    std::map<std::string, std::vector<SInterviewFrage>, std::less<>> m_mapFragen;
    SInterview m_Interview;
    int m_iSpielerId = -1; ///< The player whom a question is about.

    // The match, while its interview is being chosen.
    std::vector<const SInterviewFrage*> m_vecKandidaten;
    bool m_bGefragt = false; ///< A question of this match has been offered.
    CSpielbericht* m_pSpielbericht = nullptr;
    CLiga* m_pLiga = nullptr;
    CPokal* m_pPokal = nullptr;
    CTeam* m_pUserTeam = nullptr;
    CTeam* m_pGegner = nullptr;
    CTeam* m_pNaechsterGegner = nullptr;
    bool m_bHeim = false;
};
